#pragma once
// Pieces shared by the slab module windows: showing the messages of a calculation, filtering keys,
// and the look of their boxes, labels and titles.

#include <functional>
#include <string>
#include <string_view>

#include "slabs/core/SlabMessages.h"
#include "toolkit/Toolkit.h"

namespace zirta::slabs::slabwindow {

// Moves the focus to the window's control of that name ("" moves none).
void focusNamed(ui::Form& form, const std::string& name);
// One "ZIRTA" box of a message; returns the answer.
int showMessage(ui::Form& form, const Message& m);
// Shows the stops of a calculate button in order; returns true when one of them ends the calculation
// (its focus then set). `before` runs just before each box is shown (a result written before a message).
bool showStops(ui::Form& form, const CheckList& checks,
               const std::function<void(const Message&)>& before = {});
// Runs a key filter of a numeric box and sounds the beep the filter asks for.
void filterKey(ui::Application& app, int& keyAscii, bool (*filter)(int&));

// The bold, centred title line at the top of a window.
void titleLabel(ui::Label& title, double width, const char* caption);
// A centred numeric input box with its form default.
void inputBox(ui::TextBox& box, double left, double top, double width, int maxLength, const char* text);
// A right-aligned caption before a box.
void fieldLabel(ui::Label& label, double left, double top, double width, const char* caption);
// A result box: centred text on pale cyan.
void resultBox(ui::TextBox& box, double left, double top, double width, int maxLength = 0);
// The gamma of a partial coefficient with its index and "=".
void gammaLabel(ui::Label& gamma, ui::Label& index, ui::Label& equals, double left, double top,
                std::string_view letter);
// A transparent label of a sketch.
void sketchLabel(ui::Label& label, double left, double top, double width, const char* caption);
// A line of a sketch (solid, or dotted for extension lines).
void sketchLine(ui::Line& line, double x1, double y1, double x2, double y2, bool dotted = false);
// A bar of a sketch: a filled circle centred at x, y.
void sketchBar(ui::Shape& shape, double x, double y);

}  // namespace zirta::slabs::slabwindow
