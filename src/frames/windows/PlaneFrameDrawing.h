#pragma once
// The frame picture shared by the geometry drawing (Form33f) and the horizontal-load drawing (Form33g):
// bars, fixed supports, spans under the frame and storey heights at its right, each set of figures with
// its dimension line. Twips, origin at the top left of the picture, y downwards; pen widths in pixels.

#include <string>
#include <vector>

#include "toolkit/Toolkit.h"

namespace zirta::frames {

// Length of the larger side of the frame on the drawing and the centre of its bounding box (twips).
inline constexpr double kLadoDesenho = 5214;
inline constexpr double kCentroXGeometria = 3427;
inline constexpr double kCentroXCargas = 3788;
inline constexpr double kCentroY = 2767;

// Text size (points) and character width c (twips) of the figures, by the number of levels.
struct LetraDesenho {
    double pontos = 8;
    double c = 850.0 / 9.0;
};
LetraDesenho letraDesenho(int v);

// Width estimate of a figure of the value L: 4c below 10, 5c below 100, 6c below 1000, 7c beyond.
double larguraFigura(double L, double c);

// A figure as drawn: display rounding (two decimals) with the blank of the sign.
std::string figura(double x);

// Where the frame stands on the drawing: a frame point (x, y) in m is drawn at (x0 + x S, y0 - y S).
struct EscalaDesenho {
    double S = 0, x0 = 0, y0 = 0, w = 0, h = 0;
};
// The scale of a frame of these storey heights and bay spans (m), centred at (cx, kCentroY).
EscalaDesenho escalaDesenho(const std::vector<double>& alturas, const std::vector<double>& vaos, double cx);

// Draws the frame picture of the storeys given (heights from the lowest drawn) and the bays; the
// supports only when the drawing starts at the base. Leaves the pen width at 2.
EscalaDesenho desenhaPortico(ui::Canvas& canvas, const std::vector<double>& alturas,
                             const std::vector<double>& vaos, double cx, bool daBase, double c);

}  // namespace zirta::frames
