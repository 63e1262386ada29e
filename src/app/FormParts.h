#pragma once
// The look of the boxes, labels and sketches that every module window shares, written once: the title
// line, captions, numeric input and result boxes, the gamma of a partial coefficient, the pieces of the
// static sketches, and the key filter of a numeric box. Twips; the areas bring these in by name.

#include <string_view>

#include "toolkit/Toolkit.h"

namespace zirta::app {

// Runs a key filter of a numeric box and sounds the beep the filter asks for.
void filterKey(ui::Application& app, int& keyAscii, bool (*filter)(int&));
// Makes `box` a count box: its keys pass FiltraInteiro (digits only, the beep for any other key), and
// the box says so (ui::TextBox::digitsOnly), so that a data file gives it digits only.
void caixaDeContagem(ui::TextBox& box);
// The bold, centred title line at the top of a module window.
void titleLabel(ui::Label& title, double width, const char* caption);
// A centred numeric input box with its form default.
void inputBox(ui::TextBox& box, double left, double top, double width, int maxLength, const char* text);
// A right-aligned caption before a box.
void fieldLabel(ui::Label& label, double left, double top, double width, const char* caption);
// A result box: centred text on pale cyan (its length limited when maxLength is above 0).
void resultBox(ui::TextBox& box, double left, double top, double width, int maxLength = 0);
// The gamma of a partial coefficient (a symbol-like font), its index in small type and "=".
void gammaLabel(ui::Label& gamma, ui::Label& index, ui::Label& equals, double left, double top,
                std::string_view letter);
// A transparent label of a sketch.
void sketchLabel(ui::Label& label, double left, double top, double width, const char* caption);
// A line of a sketch (solid, or dotted for extension lines).
void sketchLine(ui::Line& line, double x1, double y1, double x2, double y2, bool dotted = false);
// A bar of a section sketch: a black filled circle of `diameter` centred at x, y.
void sketchBar(ui::Shape& shape, double x, double y, double diameter = 150);

} // namespace zirta::app
