#pragma once
// A picture box: a control that owns a canvas (its persistent image). Draw through `canvas()`:
// `Picture1.canvas().line(0, 0, 100, 100);` or hand `Picture1.canvas()` to a report routine.

#include "toolkit/Canvas.h"
#include "toolkit/Control.h"

#include <string>

namespace zirta::ui {

// A picture box here only illustrates (no window handles its keys): it takes no Tab stop, so Tab
// and a window's first focus pass it by. A click still gives it the focus, as on the desktop.
class PictureBox : public Control {
public:
    PictureBox(Container& parent, std::string name);
    std::string_view kind() const override { return "PictureBox"; }
    bool canFocus() const override { return true; }

    Canvas& canvas() { return canvas_; }
    const Canvas& canvas() const { return canvas_; }

    // Picture: a named picture file loaded into the box (drawn below the image).
    const std::string& picture() const { return picture_; }
    void setPicture(std::string v);
    // BorderStyle: 0 none, 1 fixed single (default; 2 pixels of the size go to each border).
    int borderStyle() const { return borderStyle_; }
    void setBorderStyle(int v);
    bool autoRedraw() const { return canvas_.autoRedraw(); }
    void setAutoRedraw(bool v) { canvas_.setAutoRedraw(v); }

    // Inside of the box in twips (the canvas's surface).
    double clientWidth() const;
    double clientHeight() const;

    void setWidth(double v) override;
    void setHeight(double v) override;

protected:
    void baseChanged(std::string_view property) override;

private:
    void resizeSurface();
    Canvas canvas_;
    std::string picture_;
    int borderStyle_ = 1;
};

} // namespace zirta::ui
