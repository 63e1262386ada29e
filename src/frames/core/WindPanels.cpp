#include "frames/core/WindPanels.h"

#include <cmath>
#include <tuple>

#include "frames/core/WindDragCoefficients.h"
#include "shared/BandSolverKit.h"
#include "shared/ResultRange.h"

namespace zirta::frames {

namespace {

// NBR-6123 factor S2 = b Fr (z/10)^p: b and p by category (rows) and class (columns A, B, C).
constexpr double kB[5][3] = {{1.10, 1.11, 1.12}, {1.00, 1.00, 1.00}, {0.94, 0.94, 0.93},
                             {0.86, 0.85, 0.84}, {0.74, 0.73, 0.71}};
constexpr double kP[5][3] = {{0.06, 0.065, 0.07}, {0.085, 0.09, 0.10}, {0.10, 0.105, 0.115},
                             {0.12, 0.125, 0.135}, {0.15, 0.16, 0.175}};
constexpr double kFr[3] = {1.00, 0.98, 0.95};

int classIndexOf(const std::string& letter) {
  if (letter == "A") return 0;
  if (letter == "B") return 1;
  if (letter == "C") return 2;
  return -1;
}

}  // namespace

S2Parameters parametrosS2(int category, int classIndex) {
  return S2Parameters{kB[category - 1][classIndex], kP[category - 1][classIndex], kFr[classIndex]};
}

WindPanelsRun CalculaForcasPaineis(const WindPanelsInput& in) {
  WindPanelsRun run;
  auto stop = [&run](WindCheck id) {
    run.stops.push_back(makeWindMessage(id));
    return run;
  };

  // Number of panels: nearest integer, ties to even. A count beyond 16 bits cannot match the grid.
  const double nRounded = std::nearbyint(in.n);
  if (!(nRounded > 0.0)) return stop(WindCheck::NoPanels);
  if (nRounded > 32767.0 || nRounded != static_cast<double>(in.rows.size())) {
    return stop(WindCheck::PanelDataOutdated);
  }
  const int n = static_cast<int>(nRounded);
  if (!(in.A > 0.0)) return stop(WindCheck::FacadeANotPositive);
  if (!(in.B > 0.0)) return stop(WindCheck::FacadeBNotPositive);
  if (!(in.H > 0.0)) return stop(WindCheck::HeightNotPositive);
  for (const WindPanelRow& row : in.rows) {
    if (!(row.K > 0.0)) return stop(WindCheck::PanelStiffnessZero);
    if (row.alfa > 90.0) return stop(WindCheck::PanelAngleAbove90);
  }
  if (!(in.Z > 0.0)) return stop(WindCheck::FloorLevelNotPositive);
  if (!(in.hi > 0.0)) return stop(WindCheck::LowerStoreyNotPositive);
  if (!(in.hs > 0.0)) return stop(WindCheck::UpperStoreyNotPositive);
  if (in.hi > in.Z) return stop(WindCheck::LowerStoreyAboveFloor);
  if (!(in.Vo > 0.0)) return stop(WindCheck::BasicSpeedNotPositive);
  if (in.theta > 360.0) return stop(WindCheck::WindAngleAbove360);
  if (!(in.S1 > 0.0)) return stop(WindCheck::S1NotPositive);
  if (in.S1 < 0.9) run.stops.push_back(makeWindMessage(WindCheck::S1BelowMinimum));
  if (!(in.S3 > 0.0)) return stop(WindCheck::S3NotPositive);
  if (in.S3 < 0.83) run.stops.push_back(makeWindMessage(WindCheck::S3BelowMinimum));
  if (in.category < 1 || in.category > 5) return stop(WindCheck::NoCategory);
  const int cls = classIndexOf(in.buildingClass);
  if (cls < 0) return stop(WindCheck::NoBuildingClass);

  WindPanelsResult r;
  r.n = n;

  // Speed and dynamic pressure at the height of the floor.
  const S2Parameters s2 = parametrosS2(in.category, cls);
  r.S2 = s2.b * s2.Fr * std::pow(in.Z / 10.0, s2.p);
  r.Vk = in.Vo * in.S1 * r.S2 * in.S3;
  r.q = 0.613 * r.Vk * r.Vk;

  // Drag coefficients: Cax for the wind along x, which strikes the facade of length B.
  if (in.source == DragCoefficientSource::Typed) {
    r.Cax = in.typedCax;
    r.Cay = in.typedCay;
    if (r.Cax == 0.0 || r.Cay == 0.0) return stop(WindCheck::TypedCoefficientZero);
  } else {
    auto chart = in.source == DragCoefficientSource::LowTurbulence ? &CoeficienteArrastoBaixaTurbulencia
                                                                    : &CoeficienteArrastoAltaTurbulencia;
    int erro = 0;
    for (auto [l1, l2, ca] : {std::tuple{in.B, in.A, &r.Cax}, std::tuple{in.A, in.B, &r.Cay}}) {
      chart(l1, l2, in.H, *ca, erro);
      if (erro == 1) return stop(WindCheck::ChartRatioPlan);
      if (erro == 2) return stop(WindCheck::ChartRatioHeight);
    }
  }

  // Drag forces on the influence height L = (hi + hs)/2, kN, signed by the quadrant of theta.
  const double L = (in.hi + in.hs) / 2.0;
  const double t = in.theta * kWindPi / 180.0;
  const double c = std::cos(t);
  const double s = std::sin(t);
  r.Fx = r.Cax * r.q * in.B * L * c * c / 1000.0;
  r.Fy = r.Cay * r.q * in.A * L * s * s / 1000.0;
  if (in.theta > 90.0 && in.theta <= 270.0) r.Fx = -r.Fx;
  if (in.theta > 180.0) r.Fy = -r.Fy;

  // Fx acts along y = B/2 + eb, Fy along x = A/2 + ea; Mz about the origin.
  const double ea = in.A * in.eaPercent / 100.0;
  const double eb = in.B * in.ebPercent / 100.0;
  r.Mz = r.Fy * (in.A / 2.0 + ea) - r.Fx * (in.B / 2.0 + eb);

  // Floor stiffness: sum of K g g^T over the panels.
  std::vector<std::array<double, 3>> g(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    const WindPanelRow& p = in.rows[static_cast<std::size_t>(i)];
    const double a = p.alfa * kWindPi / 180.0;
    g[i] = {std::cos(a), std::sin(a), p.x * std::sin(a) - p.y * std::cos(a)};
    for (int j = 0; j < 3; ++j) {
      for (int k = 0; k < 3; ++k) r.floorMatrix[j][k] += p.K * g[i][j] * g[i][k];
    }
  }

  shared::BandSolverKit& kit = shared::bandSolverKit();
  for (int i = 1; i <= 3; ++i) {
    for (int j = 1; j <= 3; ++j) kit.MatrizRigidezGlobal(i, j) = 0.0;
  }
  for (int i = 1; i <= 3; ++i) {
    for (int j = i; j <= 3; ++j) kit.MatrizRigidezGlobal(i, j - i + 1) = r.floorMatrix[i - 1][j - 1];
  }
  kit.VetorCargas(1) = r.Fx;
  kit.VetorCargas(2) = r.Fy;
  kit.VetorCargas(3) = r.Mz;
  if (kit.DecomposicaoCholeskyBanda(3, 3) != shared::BandStatus::Ok) return stop(WindCheck::SingularFloor);
  // The factor holds sqrt(pivot) on its diagonal.
  for (int i = 1; i <= 3; ++i) {
    const double u = kit.MatrizRigidezGlobal(i, 1);
    if (!(u * u > kWindPivotTolerance * r.floorMatrix[i - 1][i - 1])) return stop(WindCheck::SingularFloor);
  }
  if (kit.SubstituicaoCholeskyBanda(3, 3) != shared::BandStatus::Ok) return stop(WindCheck::SingularFloor);
  r.displacement = {kit.VetorCargas(1), kit.VetorCargas(2), kit.VetorCargas(3)};

  r.panelForces.resize(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    const WindPanelRow& p = in.rows[static_cast<std::size_t>(i)];
    r.panelForces[i] =
        p.K * (g[i][0] * r.displacement[0] + g[i][1] * r.displacement[1] + g[i][2] * r.displacement[2]);
  }
  // Finite results of any size are written in full; one that is not finite has no digits to show.
  if (!shared::FaixaResultados().add({in.Z, r.Cax, r.Cay, r.Fx, r.Fy}).add(r.panelForces).mostravel())
    return stop(WindCheck::ResultTooLarge);
  run.result = std::move(r);
  return run;
}

}  // namespace zirta::frames
