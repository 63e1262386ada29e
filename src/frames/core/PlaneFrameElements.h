#pragma once

// Stiffness of the elements of the plane-frame model, 6 x 6, in the order horizontal displacement,
// vertical displacement and rotation of the start node, then the same of the end node. Units: kN, m, rad.
//
// Frame bars are plane beam-column elements whose end rotations may be partly released by the rotation
// reduction alpha of their level (0 <= alpha <= 0.9; the columns have none). Masonry struts are
// pin-ended axial bars.
//
// Rotation convention: with c and s the direction cosines of the element (start to end node), the
// rotation matrix R has the node blocks [c s 0; -s c 0; 0 0 1], the global matrix is R K R^T and the
// local end displacements are R^T times the global ones. That pair solves the frame mirrored about its
// base line: horizontal displacements and axial forces are those of the frame, vertical displacements,
// rotations, transverse end forces and end moments come out with the opposite sign. The result rules of
// the analysis account for it.

#include <array>

namespace zirta::frames {

using Matrix6 = std::array<std::array<double, 6>, 6>;

// Local matrix of a frame bar of length L with axial stiffness EA and bending stiffness EI, the rotation
// reduction alpha applied to both ends: the mean of the bar with its start rotation partly released and
// the bar with its end rotation partly released, each (1 - alpha) K_rigid + alpha K_released, where the
// released bar's bending terms carry the factor (1 - alpha) too.
Matrix6 MatrizRigidezBarra(double L, double EA, double EI, double alpha);

// Rotation matrix R of an element with direction cosines c and s.
Matrix6 MatrizRotacao(double c, double s);

// R K R^T of a frame bar from (x1, y1) to (x2, y2).
Matrix6 MatrizRigidezGlobalBarra(double x1, double y1, double x2, double y2, double EA, double EI,
                                 double alpha);

// Local matrix of a strut: k = Ea t w factor / L on the axial terms only.
Matrix6 MatrizRigidezEscora(double L, double Ea, double t, double width, double factor);

// R K R^T of a strut from (x1, y1) to (x2, y2).
Matrix6 MatrizRigidezGlobalEscora(double x1, double y1, double x2, double y2, double Ea, double t,
                                  double width, double factor);

// End forces in local axes from the global end displacements: K_local (R^T d). Entry 0 is the axial
// force, positive in compression.
std::array<double, 6> esforcoLocal(const Matrix6& localStiffness, const Matrix6& rotation,
                                   const std::array<double, 6>& globalDisplacements);

}  // namespace zirta::frames
