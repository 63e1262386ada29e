#include "slabs/core/RectangularSlab.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

namespace zirta::slabs {
namespace {

using Id = SlabMessageId;
constexpr double kNo = std::numeric_limits<double>::quiet_NaN();  // value the case does not write
constexpr double kSentinel = -12345;                              // what an unwritten value held

// g 5, q 2 kN/m2, h 10 cm, Ecs 25000 MPa, phi 2: D = 2170.14 kNm.
RectangularSlabData slab(double lx, double ly) {
  RectangularSlabInput in;
  in.ecs = 25000;
  in.phi = 2;
  in.g = 5;
  in.q = 2;
  in.lx = lx;
  in.ly = ly;
  in.h = 10;
  return dadosLajeRetangular(in);
}

RectangularSlabResults sentinel() {
  RectangularSlabResults r;
  r.Mx = r.My = r.Mxe = r.Mye = r.Rx = r.Ry = r.Rxe = r.Rye = kSentinel;
  return r;
}

struct Row {
  int caso;
  double mx, my, mxe, mye, rx, ry, rxe, rye, w;
};

void expectRow(MetodoLaje metodo, double lx, double ly, const Row& e, double tol) {
  RectangularSlabResults r = sentinel();
  calculaLajeRetangular(metodo, e.caso, slab(lx, ly), r);
  const std::string at = "case " + std::to_string(e.caso) + " " + std::to_string(lx) + "x" + std::to_string(ly);
  auto check = [&](const char* name, double got, double want) {
    if (std::isnan(want))
      EXPECT_EQ(got, kSentinel) << at << " " << name << " must keep its value";
    else
      EXPECT_NEAR(got, want, tol) << at << " " << name;
  };
  check("Mx", r.Mx, e.mx);
  check("My", r.My, e.my);
  check("Mxe", r.Mxe, e.mxe);
  check("Mye", r.Mye, e.mye);
  check("Rx", r.Rx, e.rx);
  check("Ry", r.Ry, e.ry);
  check("Rxe", r.Rxe, e.rxe);
  check("Rye", r.Rye, e.rye);
  check("FlechaFinal", r.FlechaFinal, e.w);
  EXPECT_NEAR(r.FlechaAdmissivel, std::min(lx, ly) / 250 * 1000, 1e-12) << at;
}

TEST(RectangularSlab, PlateRigidity) { EXPECT_NEAR(rigidezPlaca(slab(3, 4.5)), 2170.14, 5e-3); }

// Worked sets of the plate coefficients: two fitted orientations and one one-way slab.
TEST(RectangularSlab, PlateTheoryWorkedTables) {
  const std::vector<Row> shorterX = {
      {1, 4.9269, 2.6815, kNo, kNo, 5.5803, 6.7788, kNo, kNo, 4.8285},
      {2, 3.3294, 1.4854, -6.9972, kNo, 3.4932, 5.9236, kNo, 10.4423, 2.6376},
      {3, 2.5135, 0.8894, -5.1848, kNo, 2.0356, 9.1498, kNo, kNo, 1.5344},
      {4, 3.0167, 1.5645, -6.4455, -4.8594, 3.3369, 4.759, 7.3501, 9.088, 2.3762},
      {5, 2.3869, 0.9627, -4.9506, -3.5905, 2.1, 8.0155, 5.4064, kNo, 1.4449},
      {6, 2.2403, 1.0681, -4.7016, -3.5643, 5.1999, 7.0275, kNo, kNo, 1.3652}};
  const std::vector<Row> shorterY = {
      {1, 2.6815, 4.9269, kNo, kNo, 6.7788, 5.5803, kNo, kNo, 4.8285},
      {2, 2.6315, 4.1574, -7.0313, kNo, 5.1928, 5.4898, kNo, 10.4541, 4.0364},
      {3, 2.5875, 3.4964, -6.5566, kNo, 3.6353, 10.2932, kNo, kNo, 3.3465},
      {4, 1.5645, 3.0167, -4.8594, -6.4455, 4.759, 3.3369, 9.088, 7.3501, 2.3762},
      {5, 1.6608, 2.709, -4.7359, -6.0243, 3.6309, 7.1664, 7.8044, kNo, 2.1202},
      {6, 1.0681, 2.2403, -3.5643, -4.7016, 7.0275, 5.1999, kNo, kNo, 1.3652}};
  const std::vector<Row> oneWay = {
      {1, 7.875, 1.575, kNo, kNo, 5.25, 8.25, kNo, kNo, 8.1643},
      {2, 4.4302, 0.886, -7.875, kNo, 3.8433, 6.4808, kNo, 11.225, 3.2657},
      {3, 2.6252, 0.525, -5.2498, kNo, 3.0311, 9.201, kNo, kNo, 1.6329},
      {4, 4.4302, 0.886, -7.875, 0, 3.8433, 6.4808, 3.8433, 11.225, 3.2657},
      {5, 2.6252, 0.525, -5.2498, 0, 3.0311, 9.201, 3.0311, kNo, 1.6329},
      {6, 2.6252, 0.525, -5.2498, 0, 3.0311, 9.201, kNo, kNo, 1.6329}};
  for (const Row& e : shorterX) expectRow(MetodoLaje::TeoriaPlacas, 3, 4.5, e, 1e-4);
  for (const Row& e : shorterY) expectRow(MetodoLaje::TeoriaPlacas, 4.5, 3, e, 1e-4);
  for (const Row& e : oneWay) expectRow(MetodoLaje::TeoriaPlacas, 3, 7, e, 1e-4);
}

TEST(RectangularSlab, GridWorkedTables) {
  const std::vector<Row> elastic = {
      {1, 6.576, 2.9227, kNo, kNo, 2.5979, 8.768, kNo, kNo, 6.818},
      {2, 4.106, 1.2975, -7.2983, kNo, 1.1533, 7.2983, kNo, 12.1639, 3.0268},
      {3, 2.5252, 0.6734, -5.0505, kNo, 0.5986, 10.101, kNo, kNo, 1.5709},
      {4, 3.6996, 1.6443, -6.576, -2.9227, 1.9485, 6.576, 3.2474, 10.9601, 2.7272},
      {5, 2.389, 0.896, -4.7781, -1.5927, 1.0618, 9.5562, 1.7697, kNo, 1.4862},
      {6, 2.192, 0.9742, -4.384, -1.9485, 2.5979, 8.768, kNo, kNo, 1.3636}};
  const std::vector<Row> redistributed = {
      {1, 6.576, 2.9227, kNo, kNo, 2.5979, 8.768, kNo, kNo, 6.818},
      {2, 4.6937, 1.8775, -4.6937, kNo, 1.6689, 7.8228, kNo, 10.952, 4.3798},
      {3, 3.6492, 1.2975, -3.6492, kNo, 1.1533, 9.7311, kNo, kNo, 3.0268},
      {4, 4.384, 1.9485, -4.384, -1.9485, 2.1649, 7.3067, 3.0309, 10.2294, 4.0908},
      {5, 3.4793, 1.3745, -3.4793, -1.3745, 1.5273, 9.2782, 2.1382, kNo, 2.8859},
      {6, 3.288, 1.4613, -3.288, -1.4613, 2.5979, 8.768, kNo, kNo, 2.7272}};
  for (const Row& e : elastic) expectRow(MetodoLaje::Grelhas, 3, 4.5, e, 1e-4);
  for (const Row& e : redistributed) expectRow(MetodoLaje::GrelhasRedistribuicao, 3, 4.5, e, 1e-4);
}

// The share of the load on the x strip, kx = p_x / p, read back from Mx of a case.
double shareX(MetodoLaje m, int caso, double lx, double ly) {
  RectangularSlabResults r;
  const RectangularSlabData d = slab(lx, ly);
  calculaLajeRetangular(m, caso, d, r);
  // x strip: Ry (+ Rye) carries kx p lx.
  const double p = 7;
  const double carried = (caso == 2 || caso == 4) ? r.Ry + r.Rye : 2 * r.Ry;
  return carried / (p * lx);
}

TEST(RectangularSlab, GridLoadShares) {
  const double elastic[] = {0.8351, 0.9268, 0.9620, 0.8351, 0.9101, 0.8351};
  const double redist[] = {0.8351, 0.8940, 0.9268, 0.8351, 0.8836, 0.8351};
  const double elasticSquare[] = {0.5, 5.0 / 7, 5.0 / 6, 0.5, 2.0 / 3, 0.5};
  const double redistSquare[] = {0.5, 5.0 / 8, 5.0 / 7, 0.5, 3.0 / 5, 0.5};
  for (int c = 1; c <= 6; ++c) {
    EXPECT_NEAR(shareX(MetodoLaje::Grelhas, c, 3, 4.5), elastic[c - 1], 5e-5) << c;
    EXPECT_NEAR(shareX(MetodoLaje::GrelhasRedistribuicao, c, 3, 4.5), redist[c - 1], 5e-5) << c;
    EXPECT_NEAR(shareX(MetodoLaje::Grelhas, c, 4, 4), elasticSquare[c - 1], 1e-12) << c;
    EXPECT_NEAR(shareX(MetodoLaje::GrelhasRedistribuicao, c, 4, 4), redistSquare[c - 1], 1e-12) << c;
  }
}

// Equal spans, closed forms of the strips: case 1 Mx = My = p l^2 / 16, Rx = Ry = p l / 4; the
// redistributed fixed ends carry the span moment (case 2: 5 p l^2 / 96); redistributed case 1 is the
// elastic case 1; the 14.22 divisor of the fixed-pinned strip.
TEST(RectangularSlab, GridClosedForms) {
  const double l = 4, p = 7;
  RectangularSlabResults r;
  CalculaGrelhaCaso1(slab(l, l), r);
  EXPECT_NEAR(r.Mx, p * l * l / 16, 1e-12);
  EXPECT_NEAR(r.My, p * l * l / 16, 1e-12);
  EXPECT_NEAR(r.Rx, p * l / 4, 1e-12);
  EXPECT_NEAR(r.Ry, p * l / 4, 1e-12);
  CalculaGrelhaRedistCaso2(slab(l, l), r);
  EXPECT_NEAR(r.Mx, 5 * p * l * l / 96, 1e-12);
  EXPECT_NEAR(r.Mxe, -r.Mx, 1e-12);
  CalculaGrelhaCaso2(slab(l, l), r);
  EXPECT_NEAR(r.Mx, 5.0 / 7 * p * l * l / 14.22, 1e-12);
  EXPECT_NEAR(r.Mxe, -5.0 / 7 * p * l * l / 8, 1e-12);

  for (double ly : {2.0, 4.5, 13.0}) {
    RectangularSlabResults a, b;
    CalculaGrelhaCaso1(slab(4, ly), a);
    CalculaGrelhaRedistCaso1(slab(4, ly), b);
    EXPECT_EQ(a.Mx, b.Mx);
    EXPECT_EQ(a.My, b.My);
    EXPECT_EQ(a.Rx, b.Rx);
    EXPECT_EQ(a.Ry, b.Ry);
    EXPECT_EQ(a.FlechaFinal, b.FlechaFinal);
    for (int c = 2; c <= 6; ++c) {
      RectangularSlabResults s;
      calculaLajeRetangular(MetodoLaje::GrelhasRedistribuicao, c, slab(4, ly), s);
      EXPECT_NEAR(s.Mxe, -s.Mx, 1e-12) << c;
      if (saidasCaso(c).mye) {
        EXPECT_NEAR(s.Mye, -s.My, 1e-12) << c;
      }
    }
  }
  // Equilibrium of the grid: the edge reactions carry the whole load p lx ly (each strip's share over
  // its edges), whatever the case.
  for (MetodoLaje m : {MetodoLaje::Grelhas, MetodoLaje::GrelhasRedistribuicao})
    for (int c = 1; c <= 6; ++c) {
      RectangularSlabResults s = sentinel();
      calculaLajeRetangular(m, c, slab(3, 4.5), s);
      const CaseOutputs o = saidasCaso(c);
      const double ystrip = o.rxe ? s.Rx + s.Rxe : 2 * s.Rx;
      const double xstrip = o.rye ? s.Ry + s.Rye : 2 * s.Ry;
      EXPECT_NEAR(ystrip / 4.5 + xstrip / 3, p, 1e-12) << c;
    }
}

// Plate edge cases of the fitted and one-way regimes (coefficients, 1000 times).
TEST(RectangularSlab, PlateCoefficientEdges) {
  const double s = std::sqrt(3.0);
  // 4 x 5, case 1, and the same slab turned.
  {
    RectangularSlabResults r;
    CalculaPlacaCaso1(slab(4, 5), r);
    EXPECT_NEAR(r.Mx, 7.048, 5e-4);
    EXPECT_NEAR(r.My, 5.015, 5e-4);
    EXPECT_NEAR(r.Rx, 7.308, 5e-4);
    EXPECT_NEAR(r.Ry, 8.162, 5e-4);
    EXPECT_NEAR(r.FlechaFinal, 11.975, 5e-4);
    EXPECT_NEAR(r.FlechaAdmissivel, 16, 1e-12);
    RectangularSlabResults t;
    CalculaPlacaCaso1(slab(5, 4), t);
    EXPECT_NEAR(t.Mx, r.My, 1e-12);
    EXPECT_NEAR(t.My, r.Mx, 1e-12);
    EXPECT_NEAR(t.Rx, r.Ry, 1e-12);
    EXPECT_NEAR(t.Ry, r.Rx, 1e-12);
    EXPECT_NEAR(t.FlechaFinal, r.FlechaFinal, 1e-12);
    EXPECT_NEAR(t.FlechaAdmissivel, 16, 1e-12);
  }
  // Square: symmetric cases averaged (not the deflection), case 2 not.
  {
    const PlateCoefficients c1 = coeficientesPlaca(1, 1, true, true, s);
    EXPECT_NEAR(c1.mx, 44.051, 5e-4);
    EXPECT_EQ(c1.mx, c1.my);
    EXPECT_NEAR(c1.rx, 250.080, 5e-4);
    EXPECT_EQ(c1.rx, c1.ry);
    EXPECT_NEAR(c1.w, 4.06054, 5e-6);
    const PlateCoefficients c2 = coeficientesPlaca(2, 1, true, true, s);
    EXPECT_NEAR(c2.mx, 36.527, 5e-4);
    EXPECT_NEAR(c2.my, 30.901, 5e-4);
    for (int caso : {4, 6}) {
      const PlateCoefficients c = coeficientesPlaca(caso, 1, true, true, s);
      EXPECT_EQ(c.mxe, c.mye) << caso;
      EXPECT_EQ(c.rx, c.ry) << caso;
      if (caso == 4) {
        EXPECT_EQ(c.rxe, c.rye);
      }
    }
  }
  // Case 5 shorter along x: Rx held at 100 up to 0.75.
  EXPECT_EQ(coeficientesPlaca(5, 0.5, true, false, s).rx, 100);
  EXPECT_EQ(coeficientesPlaca(5, 0.75, true, false, s).rx, 100);
  EXPECT_NEAR(coeficientesPlaca(5, 0.76, true, false, s).rx, 100.25, 5e-3);
  // The strict switch at 0.5.
  {
    const PlateCoefficients under = coeficientesPlaca(1, std::nextafter(0.5, 0.0), true, false, s);
    EXPECT_EQ(under.mx, 125);
    EXPECT_EQ(under.rx, 250);
    const PlateCoefficients at = coeficientesPlaca(1, 0.5, true, false, s);
    EXPECT_NEAR(at.mx, 100.30, 5e-3);
    EXPECT_NEAR(at.my, 36.78, 5e-3);
  }
  // Case 3, shorter along x, lambda 0.4: 60-degree shares.
  {
    RectangularSlabResults r;
    CalculaPlacaCaso3(slab(2, 5), r);
    const double p = 7, l = 2;
    EXPECT_NEAR(r.Mxe, -0.08333 * p * l * l, 1e-12);
    EXPECT_NEAR(r.Rx, 0.25 / s * p * l, 1e-12);
    EXPECT_NEAR(r.Rx, 0.14434 * p * l, 1e-5 * p * l);
    EXPECT_NEAR(r.Ry, (0.5 - 0.4 * 0.25 / s) * p * l, 1e-12);
  }
  // Case 2 shorter along y, one-way: no edge moment, the clamped short edge takes a quarter.
  {
    RectangularSlabResults r;
    CalculaPlacaCaso2(slab(7, 3), r);
    EXPECT_EQ(r.Mxe, 0);
    EXPECT_NEAR(r.Rye, 0.25 * 7 * 3, 1e-12);
    EXPECT_NEAR(r.Ry, 0.25 * 7 * 3, 1e-12);
  }
  // No creep: the elastic deflection under g + 0.3 q.
  {
    RectangularSlabData d = slab(4, 5);
    d.CoeficienteFluencia = 0;
    RectangularSlabResults r;
    CalculaPlacaCaso1(d, r);
    EXPECT_NEAR(r.FlechaFinal, 11.975 / 3, 5e-4);
  }
}

// ---------------------------------------------------------------------------------------------------
// Independent check of the plate coefficients: the Navier double series of a simply supported
// rectangular plate a x b under a uniform load q (Timoshenko & Woinowsky-Krieger, ch. 5):
//   w = 16 q / (pi^6 D) sum_{m,n odd} sin(m pi x/a) sin(n pi y/b) / (m n (m^2/a^2 + n^2/b^2)^2)
// and the moments M = -D (w,xx + nu w,yy) at the centre.
struct Navier {
  double w, mx, my;  // w in q a^4 / D, moments in q a^2
};

Navier navier(double a, double b, double nu) {
  const double pi = std::numbers::pi;
  double w = 0, wxx = 0, wyy = 0;
  for (int m = 1; m <= 601; m += 2)
    for (int n = 1; n <= 601; n += 2) {
      const double sign = (((m - 1) / 2 + (n - 1) / 2) % 2 == 0) ? 1.0 : -1.0;  // sin(m pi/2) sin(n pi/2)
      const double den = m * n * std::pow(m * m / (a * a) + n * n / (b * b), 2);
      w += sign / den;
      wxx -= sign * (m * pi / a) * (m * pi / a) / den;
      wyy -= sign * (n * pi / b) * (n * pi / b) / den;
    }
  const double k = 16 / std::pow(pi, 6);  // q = D = 1
  return {k * w / std::pow(a, 4), -k * (wxx + nu * wyy) / (a * a), -k * (wyy + nu * wxx) / (a * a)};
}

TEST(RectangularSlabNavier, ReproducesTimoshenkoSquare) {
  const Navier n = navier(1, 1, 0.3);
  EXPECT_NEAR(n.w, 0.00406, 5e-6);
  EXPECT_NEAR(n.mx, 0.0479, 5e-5);
}

TEST(RectangularSlabNavier, SimplySupportedCaseWithinOnePercent) {
  const double s = std::sqrt(3.0);
  for (double lambda = 0.5; lambda <= 1.0 + 1e-9; lambda += 0.05) {
    // Shorter span a along x, b = a / lambda.
    const Navier n = navier(1, 1 / lambda, 0.2);
    const bool square = std::abs(lambda - 1) < 1e-9;
    const PlateCoefficients cx = coeficientesPlaca(1, lambda, true, square, s);
    EXPECT_NEAR(0.001 * cx.w, n.w, 0.01 * n.w) << lambda;
    EXPECT_NEAR(0.001 * cx.mx, n.mx, 0.01 * n.mx) << lambda;
    EXPECT_NEAR(0.001 * cx.my, n.my, 0.01 * n.my) << lambda;
    // Shorter span along y: the same plate turned.
    const PlateCoefficients cy = coeficientesPlaca(1, lambda, false, square, s);
    EXPECT_NEAR(0.001 * cy.w, n.w, 0.01 * n.w) << lambda;
    EXPECT_NEAR(0.001 * cy.my, n.mx, 0.01 * n.mx) << lambda;
    EXPECT_NEAR(0.001 * cy.mx, n.my, 0.01 * n.my) << lambda;
  }
  const Navier half = navier(1, 2, 0.2);
  EXPECT_NEAR(half.w * 1000, 10.129, 5e-3);
  EXPECT_NEAR(half.mx * 1000, 99.94, 5e-2);
  EXPECT_NEAR(half.my * 1000, 36.70, 5e-2);
}

// Clamped square plate (Timoshenko & Woinowsky-Krieger, table 35): w = 0.00126 q a^4 / D at the centre,
// M = -0.0513 q a^2 at the middle of an edge.
TEST(RectangularSlabNavier, ClampedSquareAgainstPublishedValues) {
  const PlateCoefficients c = coeficientesPlaca(6, 1, true, true, std::sqrt(3.0));
  EXPECT_NEAR(0.001 * c.w, 0.00126, 0.01 * 0.00126);
  EXPECT_NEAR(0.001 * c.mxe, -0.0513, 0.02 * 0.0513);
  EXPECT_NEAR(0.001 * c.mye, -0.0513, 0.02 * 0.0513);
}

// ---------------------------------------------------------------------------------------------------
// Checks of the data.

RectangularSlabInput valid() {
  RectangularSlabInput in;
  in.fck = 20;
  in.ecs = 25757;
  in.phi = 2.5;
  in.g = 5;
  in.q = 2;
  in.lx = 4;
  in.ly = 5;
  in.h = 10;
  return in;
}

TEST(RectangularSlabChecks, OrderTextsAndFocus) {
  struct Case {
    const char* name;
    void (*edit)(RectangularSlabInput&);
    std::vector<Id> ids;
    std::vector<std::string> focus;
  };
  const std::vector<Case> cases = {
      {"valid", [](RectangularSlabInput&) {}, {}, {}},
      {"fck 15", [](RectangularSlabInput& i) { i.fck = 15; }, {Id::FckBelow20}, {""}},
      {"fck 95", [](RectangularSlabInput& i) { i.fck = 95; }, {Id::FckAbove90}, {"Text1"}},
      {"Ecs 0", [](RectangularSlabInput& i) { i.ecs = 0; }, {Id::EcsNotPositive}, {"Text2"}},
      {"Ecs 18000", [](RectangularSlabInput& i) { i.ecs = 18000; }, {Id::EcsOutOfRange}, {"Text2"}},
      {"Ecs 34000", [](RectangularSlabInput& i) { i.ecs = 34000; }, {Id::EcsOutOfRange}, {"Text2"}},
      {"Ecs 18031", [](RectangularSlabInput& i) { i.ecs = 18031; }, {}, {}},
      {"Ecs 33485", [](RectangularSlabInput& i) { i.ecs = 33485; }, {}, {}},
      {"phi 5", [](RectangularSlabInput& i) { i.phi = 5; }, {}, {}},
      {"phi 0", [](RectangularSlabInput& i) { i.phi = 0; }, {}, {}},
      {"phi 5.5", [](RectangularSlabInput& i) { i.phi = 5.5; }, {Id::CreepTooHigh}, {"Text3"}},
      {"g 0", [](RectangularSlabInput& i) { i.g = 0; }, {Id::GNotPositive}, {"Text4"}},
      {"q 0", [](RectangularSlabInput& i) { i.q = 0; }, {Id::QNotPositive}, {"Text5"}},
      {"lx 0", [](RectangularSlabInput& i) { i.lx = 0; }, {Id::LxNotPositive}, {"Text6"}},
      {"ly -1", [](RectangularSlabInput& i) { i.ly = -1; }, {Id::LyNotPositive}, {"Text7"}},
      {"h 0", [](RectangularSlabInput& i) { i.h = 0; }, {Id::ThicknessNotPositive}, {"Text8"}},
      {"h 6", [](RectangularSlabInput& i) { i.h = 6; }, {Id::ThicknessBelowMinimum}, {"Text8"}},
      {"h 7", [](RectangularSlabInput& i) { i.h = 7; }, {}, {}},
      {"questions then a stop",
       [](RectangularSlabInput& i) { i.ecs = 50000, i.phi = 6, i.g = 0; },
       {Id::EcsOutOfRange, Id::CreepTooHigh, Id::GNotPositive},
       {"Text2", "Text3", "Text4"}},
  };
  for (const Case& c : cases) {
    RectangularSlabInput in = valid();
    c.edit(in);
    const CheckList l = verificaLajeRetangular(in);
    ASSERT_EQ(l.stops.size(), c.ids.size()) << c.name;
    for (std::size_t i = 0; i < c.ids.size(); ++i) {
      EXPECT_EQ(l.stops[i].id, c.ids[i]) << c.name;
      EXPECT_EQ(l.stops[i].focus, c.focus[i]) << c.name;
    }
  }
  const Message h = makeMessage(Id::ThicknessBelowMinimum);
  EXPECT_EQ(h.style, kStyleOkCancel);
  EXPECT_NE(h.text.find("casos.   Clique"), std::string::npos);
  EXPECT_EQ(makeMessage(Id::GNotPositive).text, "Forneça um valor positivo para a carga permanente.");
  EXPECT_EQ(makeMessage(Id::LxNotPositive).text, "Forneça um valor positivo para o vão lx.");
}

TEST(RectangularSlabChecks, DataAsTheRoutinesReadThem) {
  RectangularSlabInput in = valid();
  in.lx = 6;  // lx longer than ly is taken as typed
  in.h = 6;
  const RectangularSlabData d = dadosLajeRetangular(in);
  EXPECT_EQ(d.Lx, 6);
  EXPECT_EQ(d.Ly, 5);
  EXPECT_EQ(d.Ecs, 25757000);
  EXPECT_EQ(d.Espessura, 6);
  EXPECT_EQ(d.Poisson, 0.2);
  EXPECT_EQ(d.RaizDeTres, std::sqrt(3.0));
  RectangularSlabResults r;
  CalculaPlacaCaso1(d, r);
  EXPECT_EQ(d.Espessura, 6);  // the thickness stays in cm
  EXPECT_TRUE(std::isfinite(r.FlechaFinal));
}

}  // namespace
}  // namespace zirta::slabs

namespace zirta::slabs {
namespace {

// Ecs and h of thousandths (both questions overridden) with the longest spans and largest loads the
// boxes hold: the deflection would need an exponent, so the calculation is refused; ordinary data pass.
TEST(RectangularSlabChecks, ResultsBeyondPlainDigitsAreRefused) {
  RectangularSlabInput in = valid();
  in.ecs = 0.0001;
  in.h = 0.001;
  in.lx = 9999;
  in.ly = 9999;
  in.g = 99999;
  in.q = 99999;
  in.phi = 999;
  const RectangularSlabData d = dadosLajeRetangular(in);
  for (MetodoLaje m : {MetodoLaje::TeoriaPlacas, MetodoLaje::Grelhas, MetodoLaje::GrelhasRedistribuicao})
    for (int c = 1; c <= 6; ++c) {
      RectangularSlabResults r;
      calculaLajeRetangular(m, c, d, r);
      const auto refusal = verificaResultadoLajeRetangular(c, r);
      ASSERT_TRUE(refusal.has_value()) << c;
      EXPECT_EQ(refusal->id, Id::ResultTooLarge);
      EXPECT_EQ(refusal->focus, "Text8");
      RectangularSlabResults ok;
      calculaLajeRetangular(m, c, dadosLajeRetangular(valid()), ok);
      EXPECT_FALSE(verificaResultadoLajeRetangular(c, ok).has_value()) << c;
    }
  // A value the case does not write is not looked at.
  RectangularSlabResults r;
  CalculaPlacaCaso1(dadosLajeRetangular(valid()), r);
  r.Mxe = std::numeric_limits<double>::infinity();
  EXPECT_FALSE(verificaResultadoLajeRetangular(1, r).has_value());
}

}  // namespace
}  // namespace zirta::slabs
