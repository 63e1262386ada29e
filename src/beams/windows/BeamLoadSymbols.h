#pragma once
// Load symbols of the beam loading drawings (continuous beams and the serviceability beam): a force
// arrow and a concentrated-moment arc, in twips of the picture (y downward). Both drawings share
// the arrowhead's shape: two arms of `kBracoSeta` across and along the shaft.

#include "toolkit/Canvas.h"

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
