#pragma once
// Replays a canvas's display list (lines, boxes, circles, points, texts, pictures; coordinates in
// twips from the surface's top-left corner) with a QPainter.

#include "toolkit/Canvas.h"
#include "toolkit/TextMetrics.h"

#include <QImage>

#include <vector>

class QPainter;

namespace zirta::qt {

struct PaintTarget {
    // Device pixels per twip along each axis: 1/15 on screen, the printer's resolution / 1440 on
    // paper.
    double scale = 1.0 / 15.0;
    // Logical dots per inch of the device, for the font sizes.
    double dpi = 96;
    // Device pixels of one classic pen pixel (DrawWidth counts screen pixels).
    double penPixel = 1.0;
    // The widths the model laid the texts out with (default: the toolkit's Arial widths). Each
    // text is drawn exactly as wide, so that the items of a report line meet where the model put
    // them even where the screen font is a fraction of a pixel larger or smaller.
    const ui::TextMetrics* metrics = nullptr;
};

// Draws the operations (without the surface's background) with the painter's current origin at
// the surface's top-left corner.
void paintOps(QPainter& painter, const std::vector<ui::DrawOp>& ops, const PaintTarget& target);
void paintCanvas(QPainter& painter, const ui::CanvasImage& image, const PaintTarget& target);

// The brush pattern of a classic FillStyle (0 solid, 1 none, 2 to 7 the hatchings), for the
// drawings and for the shapes alike.
Qt::BrushStyle brushStyle(int fillStyle);

// The image on a white-or-background surface at 15 twips per pixel.
QImage renderCanvas(const ui::CanvasImage& image);

} // namespace zirta::qt
