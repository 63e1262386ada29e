#include "frames/core/WindDragCoefficients.h"

#include <gtest/gtest.h>

#include <cmath>

namespace zirta::frames {
namespace {

enum Chart { Low, High };

struct ChartCase {
  Chart chart;
  double l1, l2, h;
  double expected;   // read from the NBR-6123 chart
  double tolerance;
};

double read(Chart chart, double l1, double l2, double h, int& erro, double start = -1.0) {
  double ca = start;
  if (chart == Low) {
    CoeficienteArrastoBaixaTurbulencia(l1, l2, h, ca, erro);
  } else {
    CoeficienteArrastoAltaTurbulencia(l1, l2, h, ca, erro);
  }
  return ca;
}

// Values read by eye from the two charts of NBR-6123 (to two decimals), which the digitised curves
// must reproduce, including the points reached through each branch of the walk along the ray.
TEST(WindDragCoefficients, ReproducesValuesReadFromTheCharts) {
  const ChartCase cases[] = {
      {Low, 20, 20, 60, 1.30, 0.005},   {High, 20, 20, 60, 1.00, 0.005},
      {Low, 10, 10, 10, 1.12, 0.005},   {High, 10, 10, 10, 0.90, 0.005},
      {Low, 30, 10, 45, 1.37, 0.005},   // the ray misses curve 1.4: vertical interpolation
      {High, 30, 10, 45, 1.20, 0.005},
      {High, 40, 10, 100, 1.42, 0.005}, // between curve 1.4 and the straight line 1.5
      {High, 40, 10, 240, 1.62, 0.01},  // beyond the last curve, at the closed limit h/l1 = 6
      {Low, 20, 10, 800, 2.20, 0.01},   // beyond the last curve, at h/l1 = 40
      {Low, 10, 39, 5.1, 0.70, 1e-12},  // before the first curve
      {High, 10, 39, 5.1, 0.70, 1e-12},
  };
  for (const ChartCase& c : cases) {
    int erro = -1;
    const double ca = read(c.chart, c.l1, c.l2, c.h, erro);
    EXPECT_EQ(erro, 0) << c.l1 << " " << c.l2 << " " << c.h;
    EXPECT_NEAR(ca, c.expected, c.tolerance) << (c.chart == Low ? "low " : "high ") << c.l1 << " " << c.l2
                                             << " " << c.h;
  }
}

TEST(WindDragCoefficients, BeyondTheLastCurveStaysJustAboveIt) {
  int erro = -1;
  const double low = read(Low, 20, 10, 800, erro);
  EXPECT_GT(low, 2.2);
  EXPECT_LT(low, 2.25);
  const double high = read(High, 40, 10, 240, erro);
  EXPECT_GT(high, 1.6);
  EXPECT_LT(high, 1.65);
}

// A point on a curve gives that curve's Ca: pick x, put y on the curve of Ca 1.2 (low chart) and read.
TEST(WindDragCoefficients, PointOnACurveGivesItsCoefficient) {
  const double X = std::log(1.5);
  const double Y = 0.490984 - 2.10736 * X + 0.951438 * X * X;
  const double l2 = 10.0;
  const double l1 = 1.5 * l2;
  const double h = std::exp(Y) * l1;
  int erro = -1;
  EXPECT_NEAR(read(Low, l1, l2, h, erro), 1.2, 1e-9);
  EXPECT_EQ(erro, 0);
}

TEST(WindDragCoefficients, LimitsOpenBelowClosedAbovePlanRatioFirst) {
  struct Limit {
    Chart chart;
    double l1, l2, h;
    int erro;
  };
  const Limit cases[] = {
      {Low, 2.5, 10, 10, 1},   // l1/l2 = 0.25 refused
      {High, 2.5, 10, 10, 1},
      {Low, 40, 10, 100, 0},   // l1/l2 = 4 accepted
      {Low, 41, 10, 100, 1},
      {Low, 10, 10, 5, 2},     // h/l1 = 0.5 refused
      {High, 10, 10, 5, 2},
      {Low, 10, 10, 400, 0},   // h/l1 = 40 accepted in the low chart
      {Low, 10, 10, 401, 2},
      {High, 10, 10, 60, 0},   // h/l1 = 6 accepted in the high chart
      {High, 10, 10, 60.1, 2}, // 6.01 refused in the high chart
      {Low, 10, 10, 60.1, 0},  // and accepted in the low one
      {Low, 50, 10, 2500, 1},  // both out of range: the plan ratio is reported
      {High, 50, 10, 2500, 1},
  };
  for (const Limit& c : cases) {
    int erro = -1;
    const double ca = read(c.chart, c.l1, c.l2, c.h, erro, 123.0);
    EXPECT_EQ(erro, c.erro) << c.l1 << " " << c.l2 << " " << c.h;
    if (c.erro != 0) {
      EXPECT_EQ(ca, 123.0) << "Ca unchanged on error";
    } else {
      EXPECT_TRUE(ca > 0.69 && ca < 2.3) << ca;
    }
  }
}

// Along a vertical of the chart Ca grows with the height ratio, without jumps between the branches.
TEST(WindDragCoefficients, GrowsWithHeightAcrossTheChart) {
  for (Chart chart : {Low, High}) {
    for (double r : {0.3, 0.5, 1.0, 2.0, 3.9}) {
      double previous = 0.0;
      const double top = chart == Low ? 40.0 : 6.0;
      for (double s = 0.51; s <= top; s *= 1.05) {
        int erro = -1;
        const double ca = read(chart, r * 10.0, 10.0, s * r * 10.0, erro);
        ASSERT_EQ(erro, 0);
        EXPECT_GE(ca, previous - 0.02) << r << " " << s;
        EXPECT_TRUE(std::isfinite(ca));
        previous = ca;
      }
    }
  }
}

}  // namespace
}  // namespace zirta::frames
