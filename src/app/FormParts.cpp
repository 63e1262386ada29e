/*
 * Applies a fixed look and a key check to controls that the caller owns. Nothing is stored here:
 * callers choose place, width and text, while heights and fonts come from the helpers. The one
 * lasting link is the KeyPress handler that caixaDeContagem installs, which sends each key through
 * filterKey.
 */
#include "app/FormParts.h"

#include "shared/KeyFilters.h"

#include <string>

namespace zirta::app {

void filterKey(ui::Application& app, int& keyAscii, bool (*filter)(int&))
{
    // The filter takes the key by reference and may change it; a refused key comes back as 0, so
    // callers must test keyAscii again afterwards.
    if (filter(keyAscii))
        app.beep();
}

void caixaDeContagem(ui::TextBox& box)
{
    box.setDigitsOnly(true);
    box.KeyPress = [&box](int& k) { filterKey(box.app(), k, shared::FiltraInteiro); };
}

void titleLabel(ui::Label& title, double width, const char* caption)
{
    title.move(120, 540, width, 300);
    title.setCaption(caption);
    title.setAlignment(ui::Alignment::Center);
    title.setFontName("Arial");
    title.setFontSize(10);
    title.setFontBold(true);
}

void inputBox(ui::TextBox& box, double left, double top, double width, int maxLength, const char* text)
{
    box.move(left, top, width, 315);
    box.setAlignment(ui::Alignment::Center);
    box.setMaxLength(maxLength);
    box.setText(text);
}

void fieldLabel(ui::Label& label, double left, double top, double width, const char* caption)
{
    label.move(left, top, width, 255);
    label.setCaption(caption);
    label.setAlignment(ui::Alignment::Right);
}

void resultBox(ui::TextBox& box, double left, double top, double width, int maxLength)
{
    box.move(left, top, width, 315);
    box.setAlignment(ui::Alignment::Center);
    box.setBackColor(ui::rgb(192, 255, 255));
    // With the default of 0 the box keeps the length limit it already had.
    if (maxLength > 0)
        box.setMaxLength(maxLength);
}

void gammaLabel(ui::Label& gamma, ui::Label& index, ui::Label& equals, double left, double top,
                std::string_view letter)
{
    gamma.setCaption("γ");
    gamma.setFontName("Arial");
    gamma.setFontSize(11);
    gamma.setBackStyle(0);
    // With left = 1000 the three labels start at 1000, 1210 and 1375; the index top lies 120 twips
    // below gamma's, which makes it read as a subscript.
    gamma.move(left, top - 30, 210, 315);
    index.setCaption(std::string(letter));
    index.setFontName("Arial");
    index.setFontSize(7);
    index.setBackStyle(0);
    index.move(left + 210, top + 90, 150, 195);
    equals.setCaption("=");
    equals.setBackStyle(0);
    equals.move(left + 375, top, 150, 255);
}

void sketchLabel(ui::Label& label, double left, double top, double width, const char* caption)
{
    label.move(left, top, width, 255);
    label.setCaption(caption);
    label.setBackStyle(0);
}

void sketchLine(ui::Line& line, double x1, double y1, double x2, double y2, bool dotted)
{
    line.setPoints(x1, y1, x2, y2);
    line.setBorderStyle(dotted ? 3 : 1);
}

void sketchBar(ui::Shape& shape, double x, double y, double diameter)
{
    shape.setShape(ui::Shape::Circle);
    shape.setFillStyle(0);
    shape.setFillColor(ui::colors::black);
    // The shape is placed by its upper left corner, hence the half diameter: a centre at x = 1000
    // with the default 150 puts the left edge at 925.
    shape.move(x - diameter / 2, y - diameter / 2, diameter, diameter);
}

} // namespace zirta::app
