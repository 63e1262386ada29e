#pragma once

// Wind drag forces on one storey of a building with a rectangular plan (NBR-6123) and their sharing
// among the vertical bracing panels of the storey through a floor rigid in its own plane.
//
// Plan axes: x along the facade of length A, y along the facade of length B, origin at a corner. The
// floor has three degrees of freedom d = (u, v, phi): translations along x and y (m) and the rotation
// about the vertical axis (rad, positive from x towards y). Panel i is a spring of stiffness K (kN/m)
// acting along its direction alpha from the x axis through its centre (x, y); a unit of each degree of
// freedom moves the centre along the panel by g = (cos a, sin a, x sin a - y cos a). The floor matrix is
// sum K g g^T, the load (Fx, Fy, Mz about the origin) and the panel force P = K g . d (kN, positive when
// the floor pushes the panel centre along alpha).

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "frames/core/WindMessages.h"

namespace zirta::frames {

inline constexpr int kMaxWindPanels = 50;
inline constexpr double kWindPi = 3.141592654;  // the degree factor of the module
// A pivot of the floor factorisation not above this fraction of its diagonal entry before factorising
// means the panels cannot hold the floor in all three degrees of freedom (parallel panels, panel lines
// through one point), even when rounding leaves the pivot slightly positive.
inline constexpr double kWindPivotTolerance = 1e-10;

enum class DragCoefficientSource { LowTurbulence, HighTurbulence, Typed };

struct WindPanelRow {
  double K = 0.0;      // kN/m
  double x = 0.0;      // m
  double y = 0.0;      // m
  double alfa = 0.0;   // degrees
};

// The data of the three windows, each number read from its text by the leading-number rule.
struct WindPanelsInput {
  double n = 0.0;                  // number of panels as read, not yet rounded
  std::vector<WindPanelRow> rows;  // data rows of the panel grid (its row count minus the header)
  double A = 0.0;                  // m
  double B = 0.0;                  // m
  double H = 0.0;                  // m
  double Z = 0.0;                  // m, floor under study above the ground
  double hi = 0.0;                 // m, storey below the floor
  double hs = 0.0;                 // m, storey above the floor
  double Vo = 0.0;                 // m/s
  double theta = 0.0;              // degrees from x towards y
  double S1 = 0.0;
  double S3 = 0.0;
  int category = 0;                // 1 to 5, 0 when none is chosen
  std::string buildingClass;       // "A", "B", "C", "" when none is chosen
  DragCoefficientSource source = DragCoefficientSource::LowTurbulence;
  double typedCax = 0.0;
  double typedCay = 0.0;
  double eaPercent = 0.0;          // ea/A, %
  double ebPercent = 0.0;          // eb/B, %
};

struct WindPanelsResult {
  int n = 0;
  double S2 = 0.0;
  double Vk = 0.0;   // m/s
  double q = 0.0;    // N/m2
  double Cax = 0.0;
  double Cay = 0.0;
  double Fx = 0.0;   // kN
  double Fy = 0.0;   // kN
  double Mz = 0.0;   // kNm about the origin
  std::array<std::array<double, 3>, 3> floorMatrix{};  // sum K g g^T
  std::array<double, 3> displacement{};                // u (m), v (m), phi (rad)
  std::vector<double> panelForces;                     // kN, one per panel
};

// A run: the questions raised (each answered No lets it go on), then at most one exclamation that ends
// it. `result` is present exactly when no exclamation was raised, computed for the questions answered
// No; the window writes it only when the walk of the stops lets the calculation go on.
struct WindPanelsRun {
  std::vector<WindMessage> stops;
  std::optional<WindPanelsResult> result;

  bool blocked() const { return !stops.empty() && !stops.back().isQuestion(); }
};

// Parameters b and p of the factor S2 and the gust factor Fr, for category 1..5 and class "A".."C".
struct S2Parameters {
  double b;
  double p;
  double Fr;
};
S2Parameters parametrosS2(int category, int classIndex);  // classIndex 0 = A, 1 = B, 2 = C

WindPanelsRun CalculaForcasPaineis(const WindPanelsInput& in);

}  // namespace zirta::frames
