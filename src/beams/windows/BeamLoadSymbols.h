#pragma once
// Symbols of the beam loading drawings (the continuous beams and the single span of the
// serviceability module), in twips of the picture (y downward):
//  - simbolos: the force arrow, the arrowhead alone and the concentrated-moment arc, with the
//    arrowhead's one shape (two arms of `kBracoSeta` across and along the shaft);
//  - loading: the labelled loads of the drawings built on them (beam axis, simple supports,
//    uniform-load arrows scaled by their value, concentrated forces and applied moments at a fixed
//    size, the span dimension and the labels of the loads).

#include <optional>
#include <string>
#include <vector>

#include "toolkit/Canvas.h"
#include "toolkit/DrawingLabels.h"
#include "toolkit/Toolkit.h"

namespace zirta::beams::simbolos {

// Arm of an arrowhead, across and along the shaft, twips.
inline constexpr double kBracoSeta = 80;

// A vertical force arrow at x: the shaft from (x, yBaixo) up to (x, yCima), the head at the bottom
// end for a downward force and at the top end for an upward one.
void setaVertical(ui::Canvas& c, double x, double yBaixo, double yCima, bool paraBaixo, ui::Color cor);

// The arrowhead alone at (x, yPonta), pointing down when `paraBaixo`, up otherwise.
void pontaSeta(ui::Canvas& c, double x, double yPonta, bool paraBaixo, ui::Color cor);

// A concentrated moment: the upper half of a circle of radius r centred at (x, y), from its right
// end over the top to its left end, with the arrowhead at the right end for a clockwise moment and
// at the left end for an anticlockwise one.
void arcoMomento(ui::Canvas& c, double x, double y, double r, bool horario, ui::Color cor);

} // namespace zirta::beams::simbolos

namespace zirta::beams::loading {

// Colours: beam, supports and dimensions black; uniform loads blue; forces and moments red.
inline const ui::Color kBeamColour = ui::colors::black;
inline const ui::Color kUniformColour = ui::rgb(0, 0, 255);
inline const ui::Color kPointColour = ui::rgb(255, 0, 0);

// Sizes, twips.
inline constexpr double kArrowHead = simbolos::kBracoSeta; // each stroke of a head, along x and along y
inline constexpr double kSupportHalfBase = 120; // the triangle's base half-width and its height
inline constexpr double kMomentRadius = 250;    // half circle of an applied moment
inline constexpr double kLabelRise = 220;       // label above the tails of a uniform load
inline constexpr double kLargestUniform = 800;  // arrow of the largest |p|
inline constexpr double kShortestUniform = 200; // no uniform arrow shorter than this

// The value a load label shows: one decimal by the display rounding (ties to even), so 0.05 shows
// 0 and 0.15 shows 0.2. A load whose label value is 0 is not drawn.
double valorRotulo(double v);
// A label as printed on the drawing: the decimal text of the value held in a text of 10 characters
// (cut, or completed with blanks).
std::string textoRotulo(double rounded);
// Whether a rounded label value reads true in its 10 characters: finite, without an exponent and not
// cut (a 61-digit end moment would show "1.08E+62", an 11-digit one only its first ten digits).
bool rotuloCabe(double rounded);
// Prints a label with its top left corner at (x, y) in the current colour, clear of the labels of
// the drawing before it (`rotulos`): moved up by at most `acima` or down by at most `abaixo` twips,
// and left out when there is no room there (two forces a few centimetres apart).
void rotulo(ui::LabelsApart& rotulos, double x, double y, const std::string& text, double acima, double abaixo);

// A label of a loading drawing, kept until every line of the drawing is drawn: the symbols draw their
// lines and leave their labels here, and the drawing prints them after its last line, so that each
// label moves clear of every arrow, arc, support and dimension (a load drawn after a label would run
// under it). A fixed label (the span's dimension) stands at its place.
struct RotuloPendente {
    double x = 0, y = 0;
    std::string text;
    ui::Color cor;
    double acima = 0, abaixo = 0;
    bool fixo = false;
};
using RotulosPendentes = std::vector<RotuloPendente>;
// Prints the labels left by the symbols, in their order, each in its colour.
void escreveRotulos(ui::Canvas& c, ui::LabelsApart& rotulos, const RotulosPendentes& pendentes);

// The beam axis from x1 to x2 at y, 2 pixels wide (the pen is left at 1 pixel).
void eixoViga(ui::Canvas& c, double x1, double x2, double y);
// A simple support: triangle with its apex on the axis.
void apoioSimples(ui::Canvas& c, double x, double y);

// A uniform load over [x1, x2] (drawn abscissas) with arrows of length h above the axis at y: three
// arrows (start, middle, end), the line joining their tails, and its label left in `rotulos`. `value` is the rounded
// label value (not 0): positive downward, heads on the axis; negative upward, heads at the tails.
void cargaUniforme(ui::Canvas& c, RotulosPendentes& rotulos, double x1, double x2, double y, double h, double value);
// The arrow length of a uniform load of intensity |p| when the largest |p| drawn is pmax.
double alturaUniforme(double p, double pmax);

// A concentrated force between yBottom and yTop at x (value rounded, not 0): downward with the head at
// yBottom, upward with the head at yTop; its label at (x, yLabel).
void forcaConcentrada(ui::Canvas& c, RotulosPendentes& rotulos, double x, double yTop, double yBottom, double yLabel, double value);

// An applied moment: the upper half circle centred at (x, yc), the head at its right end for a
// clockwise (positive) value and at its left end for a counter-clockwise one, the label at that end.
void momentoAplicado(ui::Canvas& c, RotulosPendentes& rotulos, double x, double yc, double value);

// The span dimension at y: the line, extension lines from yExt down to y + 50, the end dots 4 pixels
// wide and the label at (xLabel, yLabel) in black.
void cotaVao(ui::Canvas& c, RotulosPendentes& rotulos, double x1, double x2, double y, double yExt, double xLabel, double yLabel,
             const std::string& text);

} // namespace zirta::beams::loading
