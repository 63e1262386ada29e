/*
 * Keeps a canvas in step with the control that holds it. Changes of geometry, font and colours
 * arrive in baseChanged and are copied to the canvas, while drawing on the canvas comes back
 * through onChanged as an Image change. The surface is the control's size less its borders.
 */
#include "toolkit/PictureBox.h"

#include "toolkit/Application.h"
#include "toolkit/Form.h"

namespace zirta::ui {

PictureBox::PictureBox(Container& parent, std::string name)
    : Control(parent, std::move(name)), canvas_(&parent.containerForm().app().textMetrics())
{
    setBackColor(colors::buttonFace);
    canvas_.setBackColor(colors::buttonFace);
    canvas_.setForeColor(foreColor());
    canvas_.setFont(font());
    canvas_.setTwipsPerPixel(app().screen().twipsPerPixelX);
    // The callback captures this, so it is valid only while the box stays at the same address.
    canvas_.onChanged = [this] { changed(prop::Image); };
    resizeSurface();
    setTabStop(false);
}

void PictureBox::setPicture(std::string v)
{
    picture_ = std::move(v);
    changed(prop::Picture);
}

void PictureBox::setBorderStyle(int v)
{
    borderStyle_ = v;
    // Resized before the notification, so observers already find the new surface.
    resizeSurface();
    changed(prop::Style);
}

double PictureBox::clientWidth() const
{
    // b is one border: at 15 twips per pixel it is 30, so a width of 1000 leaves 940, and 60 or
    // less leaves 0.
    const double b = borderStyle_ ? 2 * app().screen().twipsPerPixelX : 0;
    return width() > 2 * b ? width() - 2 * b : 0;
}

double PictureBox::clientHeight() const
{
    const double b = borderStyle_ ? 2 * app().screen().twipsPerPixelY : 0;
    return height() > 2 * b ? height() - 2 * b : 0;
}

void PictureBox::setWidth(double v) { Control::setWidth(v); }
void PictureBox::setHeight(double v) { Control::setHeight(v); }

void PictureBox::resizeSurface() { canvas_.setSurfaceSize(clientWidth(), clientHeight()); }

void PictureBox::baseChanged(std::string_view property)
{
    if (property == prop::Geometry)
        resizeSurface();
    else if (property == prop::Font)
        canvas_.setFont(font());
    else if (property == prop::ForeColor)
        canvas_.setForeColor(foreColor());
    else if (property == prop::BackColor)
        canvas_.setBackColor(backColor());
}

} // namespace zirta::ui
