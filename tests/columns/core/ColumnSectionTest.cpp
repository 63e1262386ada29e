#include "columns/core/ColumnSection.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "shared/SteelStress.h"

namespace zirta::columns {
namespace {

struct ParamCase {
  double fck;
  double lambda, alphaC, epsCu, epsC2, kappa;
  double tol;
};

TEST(ColumnSectionTest, MaterialParametersFollowTheConcreteClass) {
  const ParamCase cases[] = {
      {20, 0.8, 0.85, 3.5, 2.0, 1 - 2.0 / 3.5, 1e-15},
      {50, 0.8, 0.85, 3.5, 2.0, 1 - 2.0 / 3.5, 1e-15},  // fck 50 takes the lower range
      {55, 0.7875, 0.82875, 3.12521875, 2.199468, 0.2962, 5e-5},
      {90, 0.7, 0.68, 2.6, 2.6005, -0.000191, 5e-5},     // pivot of domain 5 just above the face
  };
  for (const ParamCase& c : cases) {
    SCOPED_TRACE(c.fck);
    const MaterialParameters m = parametrosMateriais(c.fck);
    EXPECT_NEAR(m.lambda, c.lambda, 1e-15);
    EXPECT_NEAR(m.alphaC, c.alphaC, 1e-15);
    EXPECT_NEAR(m.epsCu, c.epsCu, c.tol > 1e-10 ? 1e-12 : 1e-15);
    EXPECT_NEAR(m.epsC2, c.epsC2, c.tol);
    EXPECT_NEAR(m.kappa, c.kappa, c.tol);
    EXPECT_DOUBLE_EQ(m.kappa, 1 - m.epsC2 / m.epsCu);
  }
  EXPECT_NEAR(parametrosMateriais(90).kappa, -0.000191, 1e-6);
}

TEST(ColumnSectionTest, RectangularLayersAreEvenlySpaced) {
  EstadoSecao s;
  camadasRetangulares(s, 3, 0.1);
  EXPECT_EQ(s.nc, 3);
  EXPECT_DOUBLE_EQ(s.beta[1], 0.9);
  EXPECT_DOUBLE_EQ(s.beta[2], 0.5);
  EXPECT_DOUBLE_EQ(s.beta[3], 0.1);
}

TEST(ColumnSectionTest, CircularLayersGroupBarsAtTheSameDepth) {
  EstadoSecao s;
  const double d = 0.1;
  camadasCirculares(s, 6, d);
  ASSERT_EQ(s.nc, 4);
  EXPECT_EQ(s.ntot, 6);
  const int bars[] = {0, 1, 2, 2, 1};
  const double depth[] = {0, 1 - d, 0.75 - 0.5 * d, 0.25 + 0.5 * d, d};
  for (int i = 1; i <= 4; ++i) {
    EXPECT_EQ(s.ni[i], bars[i]) << i;
    EXPECT_NEAR(s.beta[i], depth[i], 1e-15) << i;
  }
  camadasCirculares(s, 300, d);
  EXPECT_EQ(s.nc, 151);
  int total = 0;
  for (int i = 1; i <= s.nc; ++i) total += s.ni[i];
  EXPECT_EQ(total, 300);
  EXPECT_NEAR(s.beta[1], 1 - d, 1e-15);
  EXPECT_NEAR(s.beta[151], d, 1e-15);
}

// The layer sums take each layer's stress by the steel law of the program (TensaoAco), bit for bit,
// in every domain, on both sides of the yield strain, in tension and compression.
TEST(ColumnSectionTest, LayerSumsTakeEachLayersStressByTheSteelLaw) {
  std::mt19937 g(17);
  std::uniform_real_distribution<double> u(0, 1);
  for (int caso = 0; caso < 200; ++caso) {
    EstadoSecao s;
    s.setMaterials(parametrosMateriais(20 + 70 * u(g)));
    s.Es = u(g) < 0.5 ? 20000 : 21000;
    s.fyd = 30 + 30 * u(g);
    camadasRetangulares(s, 2 + static_cast<int>(20 * u(g)), 0.02 + 0.2 * u(g));
    for (int i = 1; i <= s.nc; ++i) s.ni[static_cast<std::size_t>(i)] = 2 + static_cast<int>(10 * u(g));
    const double xi = caso % 4 == 0 ? 0.05 * u(g) : caso % 4 == 1 ? u(g) : 1 + 100 * u(g);
    const double phi = curvaturaRelativa(s, xi);
    double s1 = 0, s2 = 0;
    for (int i = 1; i <= s.nc; ++i) {
      const auto k = static_cast<std::size_t>(i);
      const double sigma = shared::tensaoAco(s.Es, (xi - s.beta[k]) * phi, s.fyd);
      s1 += s.ni[k] * sigma;
      s2 += s.ni[k] * s.beta[k] * sigma;
    }
    const Avaliacao a = somasCamadas(s, xi);
    EXPECT_EQ(a.S1, s1) << caso;
    EXPECT_EQ(a.S2, s2) << caso;
  }
}

TEST(ColumnSectionTest, ArcCosineIsClampedAndExactAtTheEnds) {
  const struct {
    double x, expected;
  } cases[] = {{1, 0}, {-1, kPiArea}, {0, std::acos(0.0)}, {0.5, std::acos(0.5)},
               {-0.3, std::acos(-0.3)}, {1.0000001, 0}, {-1.5, kPiArea}};
  for (const auto& c : cases) EXPECT_NEAR(ArcoCosseno(c.x), c.expected, 1e-14) << c.x;
}

TEST(ColumnSectionTest, StrainDomainsMeetAtTheirBoundaries) {
  EstadoSecao s;
  s.setMaterials(parametrosMateriais(25));
  camadasRetangulares(s, 2, 0.1);
  const double xi23 = s.epsCu * s.beta[1] / (s.epsCu + 10);
  // ξ = 0: layer 1 at exactly 10 per mil in tension.
  EXPECT_NEAR((0 - s.beta[1]) * curvaturaRelativa(s, 0), -0.01, 1e-17);
  // ξ23 takes domain 2; the next domain gives the same curvature there, and at ξ = 1.
  EXPECT_DOUBLE_EQ(curvaturaRelativa(s, xi23), 0.01 / (s.beta[1] - xi23));
  EXPECT_NEAR(curvaturaRelativa(s, xi23), s.epsCu / (1000 * xi23), 1e-15);
  EXPECT_DOUBLE_EQ(curvaturaRelativa(s, 1), s.epsCu / 1000);
  EXPECT_NEAR(curvaturaRelativa(s, std::nextafter(1.0, 2.0)), s.epsCu / 1000, 1e-15);
}

TEST(ColumnSectionTest, RectangularBlockCoversTheSectionFromOneOverLambda) {
  const struct {
    double xi, A, B;
  } cases[] = {{0, 0, 0}, {0.5, 0.4, 0.2}, {1, 0.8, 0.4}, {1.25, 1, 0.5}, {7, 1, 0.5}};
  for (const auto& c : cases) {
    const Zona z = zonaRetangular(0.8, c.xi);
    EXPECT_DOUBLE_EQ(z.A, c.A) << c.xi;
    EXPECT_DOUBLE_EQ(z.B, c.B) << c.xi;
  }
  const Zona circle = zonaCircular(0.8, 1.25);
  EXPECT_NEAR(circle.A, 1, 1e-9);
  EXPECT_NEAR(circle.B, 0.5, 1e-9);
  const Zona none = zonaCircular(0.8, 0);
  EXPECT_EQ(none.A, 0);
  EXPECT_EQ(none.B, 0);
}

TEST(ColumnSectionTest, BoxWithFullWallsIsTheRectangleAndAnnulusWithoutHoleIsTheCircle) {
  for (double xi : {0.0, 0.05, 0.2, 0.4, 0.6, 0.9, 1.1, 1.2, 1.25, 2.0}) {
    SCOPED_TRACE(xi);
    const Zona rect = zonaRetangular(0.8, xi);
    const Zona hfHalf = zonaCaixao(0.8, xi, 3.0, 0.5);  // hf = h/2
    const Zona bwHalf = zonaCaixao(0.8, xi, 2.0, 0.2);  // bw = b/2
    EXPECT_NEAR(hfHalf.A, rect.A, 1e-15);
    EXPECT_NEAR(hfHalf.B, rect.B, 1e-15);
    EXPECT_NEAR(bwHalf.A, rect.A, 1e-15);
    EXPECT_NEAR(bwHalf.B, rect.B, 1e-15);
    const Zona circle = zonaCircular(0.8, xi);
    const Zona annulus = zonaAnelar(0.8, xi, 0);
    EXPECT_DOUBLE_EQ(annulus.A, circle.A);
    EXPECT_DOUBLE_EQ(annulus.B, circle.B);
  }
}

// ---------------------------------------------------------------------------------------------
// Independent cross-check: the area and first moment of the uniform stress block of depth y = λξ
// (in units of h), integrated numerically over each shape by Gauss-Legendre quadrature.

double gauss(double a, double b, const auto& g) {
  static const double x[] = {0.1488743389816312, 0.4333953941292472, 0.6794095682990244,
                             0.8650633666889845, 0.9739065285171717};
  static const double wt[] = {0.2955242247147529, 0.2692667193099963, 0.2190863625159820,
                              0.1494513491505806, 0.0666713443086881};
  if (b <= a) return 0;
  const int pieces = 64;
  double sum = 0;
  const double hstep = (b - a) / pieces;
  for (int k = 0; k < pieces; ++k) {
    const double m = a + (k + 0.5) * hstep;
    for (int i = 0; i < 5; ++i)
      sum += wt[i] * (g(m - 0.5 * hstep * x[i]) + g(m + 0.5 * hstep * x[i]));
  }
  return sum * 0.5 * hstep;
}

struct Integral {
  double area = 0;
  double moment = 0;  // first moment about the compressed face
};

// Circle of diameter D with its top at depth t0, cut at depth y: strips of width 2 sqrt(t (D − t)),
// in the smooth variable t = t0 + D (1 − cos φ)/2.
Integral circleBlock(double D, double t0, double y) {
  Integral r;
  if (y <= t0 || D <= 0) return r;
  const double c = std::max(-1.0, 1 - 2 * (y - t0) / D);
  const double phiY = std::acos(c);
  const double R = D / 2;
  auto width = [&](double phi) { return 2 * R * std::sin(phi); };
  auto dt = [&](double phi) { return R * std::sin(phi); };
  auto depth = [&](double phi) { return t0 + R * (1 - std::cos(phi)); };
  r.area = gauss(0, phiY, [&](double p) { return width(p) * dt(p); });
  r.moment = gauss(0, phiY, [&](double p) { return width(p) * dt(p) * depth(p); });
  return r;
}

Integral boxBlock(double p, double w, double y) {
  // Widths in units of bw: p over the flanges, 2 (both webs) between them.
  Integral r;
  auto add = [&](double a, double b, double width) {
    b = std::min(b, y);
    if (b <= a) return;
    r.area += gauss(a, b, [&](double) { return width; });
    r.moment += gauss(a, b, [&](double t) { return width * t; });
  };
  add(0, w, p);
  add(w, 1 - w, 2);
  add(1 - w, 1, p);
  return r;
}

void expectZone(const Zona& z, const Integral& block, const Integral& whole) {
  const double A = block.area / whole.area;
  if (A < 1e-3) {
    EXPECT_NEAR(z.A, A, 1e-12);
    EXPECT_NEAR(z.A * z.B, block.moment / whole.area, 1e-12);
    return;
  }
  const double B = block.moment / block.area;
  EXPECT_NEAR(z.A, A, 1e-9 * A);
  EXPECT_NEAR(z.B, B, 1e-9 * B);
}

TEST(ColumnSectionTest, CompressedZonesMatchNumericalIntegrationOfTheBlock) {
  std::mt19937 rng(20261212);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  for (int k = 0; k < 300; ++k) {
    const double lambda = 0.7 + 0.1 * unit(rng);
    const double xi = 1.4 / lambda * unit(rng);
    const double y = std::min(lambda * xi, 1.0);
    SCOPED_TRACE(testing::Message() << "case " << k << " xi " << xi << " lambda " << lambda);

    const double p = 2 + 8 * unit(rng);
    const double w = 0.01 + 0.49 * unit(rng);
    expectZone(zonaCaixao(lambda, xi, p, w), boxBlock(p, w, y), boxBlock(p, w, 1));

    expectZone(zonaCircular(lambda, xi), circleBlock(1, 0, y), circleBlock(1, 0, 1));

    const double r = 0.95 * unit(rng);
    const double t0 = 0.5 - r / 2;
    Integral ring = circleBlock(1, 0, y);
    const Integral hole = circleBlock(r, t0, y);
    ring.area -= hole.area;
    ring.moment -= hole.moment;
    Integral whole = circleBlock(1, 0, 1);
    const Integral wholeHole = circleBlock(r, t0, 1);
    whole.area -= wholeHole.area;
    expectZone(zonaAnelar(lambda, xi, r), ring, whole);
  }
}

TEST(ColumnSectionTest, ParabolaRectangleBlockGivesAboutTheSameSteel) {
  // A different concrete model: the design charts of the parabola-rectangle diagram give ω ≈ 0.38
  // for ν = 0.8, μ = 0.2, δ = 0.1 (two equal layers, CA-50). The rectangular block lands near it,
  // not on it.
  EstadoSecao s;
  s.setMaterials(parametrosMateriais(25));
  s.fyd = 50 / 1.15;
  s.Es = 21000;
  s.nu = 0.8;
  s.mu = 0.2;
  camadasRetangulares(s, 2, 0.1);
  s.ni[1] = s.ni[2] = 1;
  s.ntot = 2;
  const ResultadoBusca b = BuscaLinhaNeutra([&](double xi) { return EquilibrioDimensionamento(s, xi); });
  ASSERT_TRUE(b.ok());
  const double omega = s.ntot * s.fyd * (s.nu - b.ultima.A) / b.ultima.S1;
  EXPECT_NEAR(omega, 0.38, 0.02);
}

// ---------------------------------------------------------------------------------------------

Avaliacao linear(double root, double xi) {
  Avaliacao a;
  a.F = xi - root;
  a.A = xi;  // marks the evaluation
  return a;
}

TEST(ColumnSectionTest, SearchFindsRootsAndReportsItsBounds) {
  // A root inside [0, 1000].
  ResultadoBusca r = BuscaLinhaNeutra([](double xi) { return linear(0.7, xi); });
  ASSERT_TRUE(r.ok());
  EXPECT_NEAR(r.xi, 0.7, 1e-3);
  EXPECT_EQ(r.ultima.A, r.xi);
  // A root found by widening.
  r = BuscaLinhaNeutra([](double xi) { return linear(5e5, xi); });
  ASSERT_TRUE(r.ok());
  EXPECT_NEAR(r.xi, 5e5, 1e-3);
  // Residual exactly zero at ξ = 0: the solution, with its own evaluation.
  r = BuscaLinhaNeutra([](double xi) { return linear(0, xi); });
  ASSERT_TRUE(r.ok());
  EXPECT_EQ(r.xi, 0);
  EXPECT_EQ(r.passos, 0);
  // Zero at the upper end.
  r = BuscaLinhaNeutra([](double xi) { return linear(1000, xi); });
  ASSERT_TRUE(r.ok());
  EXPECT_EQ(r.xi, 1000);
  // Zero everywhere: no 0/0.
  r = BuscaLinhaNeutra([](double) { return Avaliacao{}; });
  ASSERT_TRUE(r.ok());
  EXPECT_EQ(r.xi, 0);
  // Same sign up to 10^13: the widening bound.
  int calls = 0;
  r = BuscaLinhaNeutra([&](double xi) {
    ++calls;
    return linear(-1, xi);
  });
  EXPECT_EQ(r.status, StatusBusca::NoBracket);
  EXPECT_EQ(calls, 12);
  EXPECT_EQ(r.xi, 1e13);
  // A residual that is not a number is a failure, never a convergence.
  r = BuscaLinhaNeutra([](double xi) {
    Avaliacao a;
    a.F = xi > 1 ? std::numeric_limits<double>::quiet_NaN() : -1;
    return a;
  });
  EXPECT_EQ(r.status, StatusBusca::NotANumber);
  r = BuscaLinhaNeutra([](double xi) {
    Avaliacao a;
    a.F = xi < 1 ? -1 : (xi == 1000 ? 1 : std::numeric_limits<double>::quiet_NaN());
    return a;
  });
  EXPECT_EQ(r.status, StatusBusca::NotANumber);
  // A residual that jumps across zero never gets within the tolerance: the step bound.
  r = BuscaLinhaNeutra([](double xi) {
    Avaliacao a;
    a.F = xi < 1 ? -1 : 1;
    return a;
  });
  EXPECT_EQ(r.status, StatusBusca::TooManySteps);
  EXPECT_EQ(r.passos, kMaxPassosBusca);
}

}  // namespace
}  // namespace zirta::columns
