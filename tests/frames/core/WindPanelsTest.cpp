/*
 * Checks the sharing of the wind load on one floor among the panels that brace it.
 * CalculaForcasPaineis takes the plan, panels and wind data and gives a list of stops and, unless
 * a refusal blocks it, a result. The tests follow the result from wind speed and pressure through
 * drag forces and the moment about the plan origin to floor displacements and panel forces.
 * Expected values come from hand formulas, symmetry, equilibrium or a separate 3 x 3 solution. The
 * remaining tests fix the order of the refusals, the floors that cannot be solved, and the
 * questions that let the calculation go on.
 */
#include "frames/core/WindPanels.h"

#include "frames/core/WindDragCoefficients.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace zirta::frames {
namespace {

// Four equal panels on the facades of a 10 m x 20 m plan: two along x at y = 0 and y = B, two along y
// at x = 0 and x = A.
WindPanelsInput fourFacadePanels() {
  WindPanelsInput in;
  in.n = 4;
  in.A = 10;
  in.B = 20;
  in.H = 30;
  // The values are K, x, y and alfa in degrees. A panel with alfa 0 resists along x and one with
  // 90 along y, so the first two carry Fx and the last two Fy.
  in.rows = {{1000, 5, 0, 0}, {1000, 5, 20, 0}, {1000, 0, 10, 90}, {1000, 10, 10, 90}};
  in.Z = 10;
  in.hi = 3;
  in.hs = 3;
  in.Vo = 40;
  in.theta = 30;
  in.S1 = 1;
  in.S3 = 1;
  in.category = 2;
  in.buildingClass = "B";
  return in;
}

// Returns the id at the end of the list, or nothing when the list is empty. A refusal closes the
// list behind any questions, so for a blocked run this is the check that refused it.
std::optional<WindCheck> firstStop(const WindPanelsRun& run) {
  if (run.stops.empty()) return std::nullopt;
  return run.stops.back().id;
}

TEST(WindPanels, SpeedAndPressureAtTheFloor) {
  const WindPanelsRun run = CalculaForcasPaineis(fourFacadePanels());
  ASSERT_TRUE(run.result);
  // S2 = b Fr (Z/10)^p = 1.00 x 0.98 x 1; Vk = 40 x 0.98; q = 0.613 Vk^2.
  EXPECT_NEAR(run.result->S2, 0.98, 1e-12);
  // At Z = 10 the height term is 1 whatever its exponent, which leaves 40 x 0.98 = 39.2 m/s and
  // 0.613 x 39.2^2 = 941.96 N/m2.
  EXPECT_NEAR(run.result->Vk, 39.2, 1e-10);
  EXPECT_NEAR(run.result->q, 941.96, 0.005);
  // Cax from (l1 = B, l2 = A), Cay from (A, B), each checked here against a direct chart reading.
  double cax = 0, cay = 0;
  int erro = 0;
  CoeficienteArrastoBaixaTurbulencia(20, 10, 30, cax, erro);
  CoeficienteArrastoBaixaTurbulencia(10, 20, 30, cay, erro);
  // Exact equality is meant: the module has to pass the same arguments to the same chart function.
  // The facade facing the wind comes first, B for wind along x and A for wind along y, so swapping
  // them would read another point of the chart.
  EXPECT_EQ(run.result->Cax, cax);
  EXPECT_EQ(run.result->Cay, cay);
}

// The force along an axis is the full drag times the squared cosine or sine, with the sign of the
// cosine or sine itself. At 135 degrees cos = -0.707, so Fx is -0.5 of the full value and Fy is
// +0.5. Squaring alone would lose the direction.
TEST(WindPanels, DragForcesByDirection) {
  struct Case {
    double theta;
    int signFx;  // 0: practically zero
    int signFy;
  };
  const Case cases[] = {{0, 1, 0}, {45, 1, 1}, {90, 0, 1}, {135, -1, 1}, {180, -1, 0},
                        {225, -1, -1}, {270, 0, -1}, {315, 1, -1}, {360, 1, 0}};
  for (const Case& c : cases) {
    WindPanelsInput in = fourFacadePanels();
    in.theta = c.theta;
    const WindPanelsRun run = CalculaForcasPaineis(in);
    ASSERT_TRUE(run.result) << c.theta;
    const WindPanelsResult& r = *run.result;
    // Height of facade that loads the floor, with 3 m storeys below and above it.
    const double L = 3.0;
    // Pressure is in N/m2 and the forces in kN, hence the division by 1000.
    const double fullX = r.Cax * r.q * in.B * L / 1000.0;
    const double fullY = r.Cay * r.q * in.A * L / 1000.0;
    auto check = [&](double f, double full, int sign, const char* what) {
      if (sign == 0) {
        // In floating point cos 90 degrees is tiny but not zero, so the bound is relative to the
        // full drag instead of an exact 0.
        EXPECT_LT(std::abs(f), 1e-6 * full) << what << " theta " << c.theta;
      } else {
        EXPECT_GT(f * sign, 0.0) << what << " theta " << c.theta;
      }
    };
    check(r.Fx, fullX, c.signFx, "Fx");
    check(r.Fy, fullY, c.signFy, "Fy");
    const double t = c.theta * M_PI / 180.0;
    EXPECT_NEAR(std::abs(r.Fx), fullX * std::cos(t) * std::cos(t), 1e-6 * fullX);
    EXPECT_NEAR(std::abs(r.Fy), fullY * std::sin(t) * std::sin(t), 1e-6 * fullY);
    // Without eccentricity the forces pass through the plan centre, and the moment about the
    // origin is x Fy - y Fx, here 5 Fy - 10 Fx.
    EXPECT_NEAR(r.Mz, r.Fy * in.A / 2 - r.Fx * in.B / 2, 1e-9 * (fullX + fullY) * in.B);
  }
}

// The load passes through the centre of stiffness, so the floor moves without turning and two
// equal panels in the same direction split the force evenly. This holds at oblique angles too,
// because the x and y pairs do not affect each other.
TEST(WindPanels, SymmetricFacadePanelsTakeHalfEach) {
  for (double theta : {0.0, 30.0, 90.0, 200.0}) {
    WindPanelsInput in = fourFacadePanels();
    in.theta = theta;
    const WindPanelsRun run = CalculaForcasPaineis(in);
    ASSERT_TRUE(run.result);
    const WindPanelsResult& r = *run.result;
    const double tol = 1e-9 * (std::abs(r.Fx) + std::abs(r.Fy));
    EXPECT_NEAR(r.panelForces[0], r.Fx / 2, tol) << theta;
    EXPECT_NEAR(r.panelForces[1], r.Fx / 2, tol) << theta;
    EXPECT_NEAR(r.panelForces[2], r.Fy / 2, tol) << theta;
    EXPECT_NEAR(r.panelForces[3], r.Fy / 2, tol) << theta;
    if (theta == 0.0) {
      EXPECT_NEAR(r.displacement[2], 0.0, 1e-15) << "the floor does not turn";
    }
  }
}

TEST(WindPanels, EccentricityTurnsTheFloor) {
  WindPanelsInput in = fourFacadePanels();
  in.theta = 0;
  in.ebPercent = 10;  // Fx along y = B/2 + 0.1 B
  const WindPanelsRun run = CalculaForcasPaineis(in);
  ASSERT_TRUE(run.result);
  const WindPanelsResult& r = *run.result;
  // 10 percent of B = 20 m is 2 m, so Fx acts at y = 12 and turns clockwise about the origin,
  // which makes the moment negative: -12 Fx.
  EXPECT_NEAR(r.Mz, -r.Fx * (10 + 2), 1e-9 * r.Fx);
  // Lever arm of the eccentric load about the floor centre: the pair of x panels 20 m apart takes the
  // moment Fx x 2 m, the pair of y panels 10 m apart the rest by their share of the torsional stiffness.
  EXPECT_GT(r.panelForces[1], r.panelForces[0]);
  // Turning adds to one panel what it takes from the other. About the centre the torsional
  // stiffness is 1000 x (2 x 10^2 + 2 x 5^2) = 250 000, so the moment 2 Fx shifts 1000 x 10 x 2 Fx
  // / 250 000 = 0.08 Fx: the panels carry 0.42 and 0.58 of Fx.
  EXPECT_NEAR(r.panelForces[0] + r.panelForces[1], r.Fx, 1e-9 * r.Fx);
}

// Closed form of a 3 x 3 solve by Cramer's rule, independent of the band factorisation.
std::array<double, 3> cramer(const std::array<std::array<double, 3>, 3>& k, const std::array<double, 3>& f) {
  auto det = [](const std::array<std::array<double, 3>, 3>& m) {
    return m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) - m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
           m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
  };
  // The determinant must not be zero. The caller meets this by passing only matrices of floors
  // that gave a result.
  const double d = det(k);
  std::array<double, 3> x{};
  for (int c = 0; c < 3; ++c) {
    // Column c is replaced in a fresh copy, so the columns replaced in earlier rounds are back in
    // place.
    auto m = k;
    for (int r = 0; r < 3; ++r) m[r][c] = f[r];
    x[c] = det(m) / d;
  }
  return x;
}

// A fixed seed makes a failing trial repeatable. The sets have 3 to 12 panels, three being the
// fewest that can hold a floor with two displacements and a rotation.
TEST(WindPanels, RandomPanelSetsBalanceTheLoadAndMatchCramer) {
  std::mt19937 gen(2026);
  std::uniform_real_distribution<double> stiffness(100, 50000);
  std::uniform_real_distribution<double> coordinate(0, 30);
  std::uniform_real_distribution<double> angle(0, 90);
  std::uniform_real_distribution<double> direction(0, 360);
  int solved = 0;
  for (int trial = 0; trial < 200; ++trial) {
    WindPanelsInput in = fourFacadePanels();
    in.A = 30;
    in.B = 30;
    in.theta = direction(gen);
    in.eaPercent = 7.5;
    in.ebPercent = -10;
    const int n = 3 + trial % 10;
    in.n = n;
    in.rows.clear();
    for (int i = 0; i < n; ++i) in.rows.push_back({stiffness(gen), coordinate(gen), coordinate(gen), angle(gen)});
    const WindPanelsRun run = CalculaForcasPaineis(in);
    // A set without a result is skipped. The count after the loop demands more than 150 solved
    // trials, so the test cannot pass by skipping.
    if (!run.result) continue;
    ++solved;
    const WindPanelsResult& r = *run.result;
    // The floor's equilibrium: the panel forces along g balance (Fx, Fy, Mz).
    std::array<double, 3> sum{};
    for (int i = 0; i < n; ++i) {
      const WindPanelRow& p = in.rows[i];
      const double a = p.alfa * kWindPi / 180.0;  // the module's own degree factor
      // Share of a unit panel force in Fx, Fy and Mz. A panel with alfa 0 at y = 20 gives (1, 0,
      // -20), the last term being its lever arm about the origin.
      const double g[3] = {std::cos(a), std::sin(a), p.x * std::sin(a) - p.y * std::cos(a)};
      for (int j = 0; j < 3; ++j) sum[j] += r.panelForces[i] * g[j];
    }
    // Dividing the moment by the 30 m side brings it to the unit of the forces, so one scale
    // serves all three equations; the moment check multiplies by 30 again.
    const double scale = std::abs(r.Fx) + std::abs(r.Fy) + std::abs(r.Mz) / 30.0;
    EXPECT_NEAR(sum[0], r.Fx, 1e-9 * scale);
    EXPECT_NEAR(sum[1], r.Fy, 1e-9 * scale);
    EXPECT_NEAR(sum[2], r.Mz, 1e-9 * scale * 30.0);
    const std::array<double, 3> d = cramer(r.floorMatrix, {r.Fx, r.Fy, r.Mz});
    for (int j = 0; j < 3; ++j) {
      // The rotation is multiplied by 30 m to compare with the two translations as a length.
      EXPECT_NEAR(r.displacement[j], d[j], 1e-8 * (std::abs(d[0]) + std::abs(d[1]) + 30 * std::abs(d[2])));
    }
  }
  EXPECT_GT(solved, 150);
}

TEST(WindPanels, FloorsThePanelsCannotHoldAreSingular) {
  struct Case {
    const char* what;
    std::vector<WindPanelRow> rows;
  };
  // Parallel panels leave one direction without stiffness. Panels whose lines meet in one point
  // leave the rotation about that point free, at the origin or elsewhere. Away from the origin,
  // rounding keeps the last pivot from being exactly zero, so the solver has to judge it relative
  // to the diagonal entry.
  const Case cases[] = {
      {"all parallel", {{1000, 0, 0, 0}, {1000, 0, 5, 0}, {1000, 3, 9, 0}}},
      {"two at the origin", {{1000, 0, 0, 0}, {1000, 0, 0, 90}}},
      // Lines through one point (5.1, 5.1): the last pivot comes out near 1e-15 of its diagonal entry.
      {"concurrent lines", {{1000, 0, 5.1, 0}, {1000, 5.1, 0, 90}, {1000, 5.1, 5.1, 45}}},
  };
  for (const Case& c : cases) {
    WindPanelsInput in = fourFacadePanels();
    in.rows = c.rows;
    // Must agree with the rows, or the run would stop earlier with PanelDataOutdated.
    in.n = static_cast<double>(c.rows.size());
    const WindPanelsRun run = CalculaForcasPaineis(in);
    EXPECT_EQ(firstStop(run), WindCheck::SingularFloor) << c.what;
    EXPECT_FALSE(run.result) << c.what;
    ASSERT_FALSE(run.stops.empty());
    EXPECT_EQ(run.stops.back().text, "A matriz de rigidez é singular. Revise os dados.");
    EXPECT_EQ(run.stops.back().focus, "Command8");
  }
}

TEST(WindPanels, ChecksInOrderWithTheirFocus) {
  struct Case {
    const char* what;
    void (*change)(WindPanelsInput&);
    WindCheck id;
    const char* focus;
  };
  // Rows with two faults fix the order. A comes before B, and H before Z. Panels are checked row
  // by row, stiffness before angle: an angle of 91 in the first row is reported ahead of K = 0 in
  // the second, but after K = 0 in its own row. In the plan case B/A = 4 is still accepted and A/B
  // = 0.25 is refused. In the height case 200 / 20 = 10 exceeds the limit of 6 of the high
  // turbulence chart.
  const Case cases[] = {
      {"n 0", [](WindPanelsInput& in) { in.n = 0.4; }, WindCheck::NoPanels, "Text1"},
      {"n stale", [](WindPanelsInput& in) { in.n = 5; }, WindCheck::PanelDataOutdated, "Command8"},
      {"n beyond 16 bits", [](WindPanelsInput& in) { in.n = 70000; }, WindCheck::PanelDataOutdated, "Command8"},
      {"A", [](WindPanelsInput& in) { in.A = 0; in.B = 0; }, WindCheck::FacadeANotPositive, "Text2"},
      {"B", [](WindPanelsInput& in) { in.B = 0; }, WindCheck::FacadeBNotPositive, "Text3"},
      {"H", [](WindPanelsInput& in) { in.H = 0; in.Z = 0; }, WindCheck::HeightNotPositive, "Text4"},
      {"K", [](WindPanelsInput& in) { in.rows[1].K = 0; in.rows[0].alfa = 91; }, WindCheck::PanelAngleAbove90,
       "Command8"},
      {"K first", [](WindPanelsInput& in) { in.rows[0].K = 0; in.rows[0].alfa = 91; },
       WindCheck::PanelStiffnessZero, "Command8"},
      {"Z", [](WindPanelsInput& in) { in.Z = 0; }, WindCheck::FloorLevelNotPositive, "Command8"},
      {"hi", [](WindPanelsInput& in) { in.hi = 0; }, WindCheck::LowerStoreyNotPositive, "Command8"},
      {"hs", [](WindPanelsInput& in) { in.hs = 0; }, WindCheck::UpperStoreyNotPositive, "Command8"},
      {"hi > Z", [](WindPanelsInput& in) { in.hi = 10.5; }, WindCheck::LowerStoreyAboveFloor, "Command8"},
      {"Vo", [](WindPanelsInput& in) { in.Vo = 0; }, WindCheck::BasicSpeedNotPositive, "Command4"},
      {"theta", [](WindPanelsInput& in) { in.theta = 360.5; }, WindCheck::WindAngleAbove360, "Command4"},
      {"S1", [](WindPanelsInput& in) { in.S1 = 0; }, WindCheck::S1NotPositive, "Command4"},
      {"S3", [](WindPanelsInput& in) { in.S3 = 0; }, WindCheck::S3NotPositive, "Command4"},
      {"category", [](WindPanelsInput& in) { in.category = 0; }, WindCheck::NoCategory, "Command4"},
      {"class", [](WindPanelsInput& in) { in.buildingClass = ""; }, WindCheck::NoBuildingClass, "Command4"},
      {"A/B low", [](WindPanelsInput& in) { in.A = 10; in.B = 40; in.H = 30; }, WindCheck::ChartRatioPlan, ""},
      {"H/A high",
       [](WindPanelsInput& in) { in.source = DragCoefficientSource::HighTurbulence; in.H = 200; },
       WindCheck::ChartRatioHeight, ""},
      {"typed Cay 0",
       [](WindPanelsInput& in) { in.source = DragCoefficientSource::Typed; in.typedCax = 1.2; },
       WindCheck::TypedCoefficientZero, "Command4"},
  };
  for (const Case& c : cases) {
    WindPanelsInput in = fourFacadePanels();
    c.change(in);
    const WindPanelsRun run = CalculaForcasPaineis(in);
    EXPECT_TRUE(run.blocked()) << c.what;
    EXPECT_FALSE(run.result) << c.what;
    EXPECT_EQ(firstStop(run), c.id) << c.what;
    if (!run.stops.empty()) {
      EXPECT_EQ(run.stops.back().focus, c.focus) << c.what;
    }
  }
}

// The same 10 by 40 plan is refused when a chart is read, so a result here shows that typed values
// bypass the charts and their limits.
TEST(WindPanels, TypedCoefficientsAreUsedAsGiven) {
  WindPanelsInput in = fourFacadePanels();
  in.source = DragCoefficientSource::Typed;
  in.typedCax = 1.25;
  in.typedCay = 0.95;
  in.A = 10;
  in.B = 40;  // outside the charts, but no chart is read
  const WindPanelsRun run = CalculaForcasPaineis(in);
  ASSERT_TRUE(run.result);
  EXPECT_EQ(run.result->Cax, 1.25);
  EXPECT_EQ(run.result->Cay, 0.95);
}

// Low factors raise questions, not refusals, and the result is computed alongside them. Vk uses
// the factors as typed, 40 x 0.8 x 0.98 x 0.5 = 15.68 m/s, without lifting them to a minimum.
TEST(WindPanels, MinimumFactorsAskAndGoOnWhenAnsweredNo) {
  WindPanelsInput in = fourFacadePanels();
  in.S1 = 0.8;
  in.S3 = 0.5;
  const WindPanelsRun run = CalculaForcasPaineis(in);
  ASSERT_EQ(run.stops.size(), 2u);
  EXPECT_EQ(run.stops[0].id, WindCheck::S1BelowMinimum);
  EXPECT_EQ(run.stops[1].id, WindCheck::S3BelowMinimum);
  EXPECT_TRUE(run.stops[0].isQuestion());
  EXPECT_FALSE(run.blocked());
  ASSERT_TRUE(run.result);
  EXPECT_NEAR(run.result->Vk, 40 * 0.8 * 0.98 * 0.5, 1e-10);

  int asked = 0;
  // Answering no to both questions walks the whole list and returns null, meaning that nothing
  // holds the run back.
  const WindMessage* no = shared::walkStops(run.stops, [&](const WindMessage&) { ++asked; return kAnswerNo; });
  EXPECT_EQ(no, nullptr);
  EXPECT_EQ(asked, 2);
  // The first yes ends the walk and returns that message, whose focus tells where to correct the
  // value.
  const WindMessage* yes = shared::walkStops(run.stops, [](const WindMessage&) { return kAnswerYes; });
  ASSERT_NE(yes, nullptr);
  EXPECT_EQ(yes->id, WindCheck::S1BelowMinimum);
  EXPECT_EQ(yes->focus, "Command4");

  // A question before a refusal: the refusal ends the list.
  in.category = 0;
  const WindPanelsRun blocked = CalculaForcasPaineis(in);
  EXPECT_TRUE(blocked.blocked());
  EXPECT_EQ(blocked.stops.size(), 3u);
}

}  // namespace
}  // namespace zirta::frames
