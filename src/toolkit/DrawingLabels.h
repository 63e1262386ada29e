#pragma once
// Labels of drawings: the values a drawing writes beside its lines (a support moment, a span, a
// bar count) stand where the drawing puts them, unless the text would pass the picture's edge; then
// it is moved inwards just enough to lie whole on the surface, on screen and on a printed page
// alike (the text metrics are the same on both). The display list then holds every label whole,
// which `textsPastEdge` checks.

#include "toolkit/Canvas.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace zirta::ui {

// Prints a label (one row, as Canvas::print) with its top-left corner at (x, y) in the canvas's
// scale, moved inwards just enough to lie whole on the surface: a label that would pass the right
// or the bottom edge ends at it, one that would start before the left or the top edge starts at it
// (a label wider than the surface starts at the left edge). Its box is its text less the trailing
// blanks, which draw nothing, one line high. A surface of no size moves nothing.
void printLabel(Canvas& c, double x, double y, const std::vector<PrintItem>& items);
inline void printLabel(Canvas& c, double x, double y, std::initializer_list<PrintItem> items)
{
    printLabel(c, x, y, std::vector<PrintItem>(items));
}

// The texts of the canvas's image that do not lie whole on its surface (each text's box as
// printLabel takes it), in drawing order.
std::vector<std::string> textsPastEdge(const Canvas& c);

} // namespace zirta::ui
