#pragma once
// Labels of drawings: the values a drawing writes beside its lines (a support moment, a span, a
// bar count) stand where the drawing puts them, unless the text would pass the picture's edge; then
// it is moved inwards just enough to lie whole on the surface, on screen and on a printed page
// alike (the text metrics are the same on both). The display list then holds every label whole,
// which `textsPastEdge` checks.

#include "toolkit/Canvas.h"

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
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
// The same for an image (a printed page) measured with `metrics`.
std::vector<std::string> textsPastEdge(const CanvasImage& image, const TextMetrics& metrics);

// The operations of the canvas's image placed where no point is (a coordinate, a radius or a size
// that is not finite: a value beyond the range of numbers, or a scale that overflowed), described
// one a line in drawing order ("line", "text \"12\"").
std::vector<std::string> placesNotFinite(const Canvas& c);
std::vector<std::string> placesNotFinite(const std::vector<DrawOp>& ops);

// A drawing stands whole on its canvas when every operation has a place and every text lies whole
// on the surface. printLabel moves a label inwards, so a label that still passes an edge is wider
// (or higher) than the picture itself: its value cannot be written there without losing digits
// (a storey height of 1E+308 read from a file, a 309-digit figure).
bool standsWhole(const Canvas& c);

// A canvas to try a drawing on before it is shown: the surface, scale, text metrics and drawing
// state of `like`, and an empty image. A drawing button draws on it first and refuses, with its
// module's "too large" message, values whose drawing does not stand whole.
std::unique_ptr<Canvas> trialCanvas(const Canvas& like);

// Draws on a trial canvas like `like` and tells whether the drawing stands whole.
bool drawingStandsWhole(const Canvas& like, const std::function<void(Canvas&)>& draw);

// Whether a one-row control `width` twips wide, which draws its text `marginPixels` in from each
// side (a grid cell 3, a one-line box 4: its frame and margins), holds `text` whole in `font`: a
// result written where it cannot stand whole is elided and shows another number.
bool textStandsWhole(const TextMetrics& metrics, const Font& font, std::string_view text, double width,
                     double marginPixels, double twipsPerPixel = 15);

} // namespace zirta::ui
