#pragma once

// Small plane frames for the tests, given as the window would read them.

#include <vector>

#include "frames/core/PlaneFrameElements.h"
#include "frames/core/PlaneFrameModel.h"

namespace zirta::frames::test {

// A bar's local stiffness matrix written out in closed form, the oracle of the element and analysis
// tests: every bending term carries (1 - alpha), the released ends adding their share.
inline Matrix6 closedFormLocal(double L, double EA, double EI, double a) {
  Matrix6 k{};
  const double r = 1.0 - a;
  const double t22 = r * (12.0 + 3.0 * a) * EI / (L * L * L);
  const double t23 = r * (6.0 + 1.5 * a) * EI / (L * L);
  const double t33 = r * (4.0 + 1.5 * a) * EI / L;
  const double t36 = r * 2.0 * EI / L;
  k[0][0] = k[3][3] = EA / L;
  k[0][3] = k[3][0] = -EA / L;
  k[1][1] = k[4][4] = t22;
  k[1][4] = k[4][1] = -t22;
  k[1][2] = k[2][1] = k[1][5] = k[5][1] = t23;
  k[2][4] = k[4][2] = k[4][5] = k[5][4] = -t23;
  k[2][2] = k[5][5] = t33;
  k[2][5] = k[5][2] = t36;
  return k;
}

// A regular frame with every grid laid out for p and v: storeys of 3 m, bays of 4 m, columns
// 1200 cm2 / 160 000 cm4, beams 1000 cm2 / 200 000 cm4, Ecs 25 000 MPa, 10 kN at every level,
// no vertical load, no masonry.
inline PlaneFrameInput regularFrame(int p, int v) {
  PlaneFrameInput in;
  in.ecs = 25000.0;
  in.p = p;
  in.v = v;
  in.rowsStoreyHeights = v + 1;
  in.rowsColumnSections = p + 1;
  in.rowsBaySpans = p;
  in.rowsBeamSections = v + 1;
  in.rowsHorizontalForces = v + 1;
  in.rowsRotationReduction = v + 1;
  in.rowsPanels = (p - 1) * v + 1;
  in.storeyHeights.assign(static_cast<std::size_t>(v), 3.0);
  in.columnAreas.assign(static_cast<std::size_t>(p), 1200.0);
  in.columnInertias.assign(static_cast<std::size_t>(p), 160000.0);
  in.baySpans.assign(static_cast<std::size_t>(p - 1), 4.0);
  in.beamAreas.assign(static_cast<std::size_t>(v), 1000.0);
  in.beamInertias.assign(static_cast<std::size_t>(v), 200000.0);
  in.rotationReductions.assign(static_cast<std::size_t>(v), 0.0);
  in.horizontalForces.assign(static_cast<std::size_t>(v), 10.0);
  in.verticalLoads.assign(static_cast<std::size_t>(v), 0.0);
  for (int i = 1; i <= v; ++i) {
    for (int j = 1; j <= p - 1; ++j) in.panels.push_back({double(i), double(j), 0.0});
  }
  in.masonryModulus = 2000.0;
  in.masonryStrength = 4.0;
  in.wallThickness = 14.0;
  in.mortar = "1,5 a 3,4";
  return in;
}

// The portal of the worked example: 5 m bay, 3 m storey, columns 1600 cm2 / 200 000 cm4, beam
// 1000 cm2 / 200 000 cm4, 20 kN and 1500 kN at the level.
inline PlaneFrameInput portal() {
  PlaneFrameInput in = regularFrame(2, 1);
  in.baySpans = {5.0};
  in.columnAreas = {1600.0, 1600.0};
  in.columnInertias = {200000.0, 200000.0};
  in.horizontalForces = {20.0};
  in.verticalLoads = {1500.0};
  return in;
}

// The one-panel frame of the masonry example: 4 m bay, 3 m storey, 100 kN at the level, masonry on with
// every panel taken.
inline PlaneFrameInput infilledPanel() {
  PlaneFrameInput in = regularFrame(2, 1);
  in.horizontalForces = {100.0};
  in.masonry = true;
  in.allPanels = true;
  return in;
}

}  // namespace zirta::frames::test
