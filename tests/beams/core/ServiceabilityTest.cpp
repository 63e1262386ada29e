// Serviceability of a simply supported span: moments, closed-form section properties, the layered
// section analysis, the integration of curvatures, the four deflection methods and the crack widths.
// Every integration and every section property is checked against an independent closed form.
#include "beams/core/Serviceability.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "beams/core/Shown.h"

namespace zirta::beams {
namespace {

using test::shown;

// ------------------------------------------------------------------------------------------------
// Moments along the span.

struct MomentCase {
  const char* what;
  ServiceLoading loads;
  int point;        // 0-based point of the row
  double atPoint;   // kN cm
  double mmax;      // kN cm
};

TEST(CalculaMomentos, TableOfLoadings) {
  const MomentCase cases[] = {
      {"moment at a point: value before the jump", {{{200, 0, 100}}, {}, 0, 0}, 8, -50, 43.75},
      {"moment at a point: the next point", {{{200, 0, 100}}, {}, 0, 0}, 9, 43.75, 43.75},
      {"one force", {{{100, 10, 0}}, {}, 0, 0}, 4, 750, 750},
      {"uniform over the span", {{}, {{0, 400, 0.1}}, 0, 0}, 8, 2000, 2000},
      {"segment 100 + 100 at midspan", {{}, {{100, 100, 0.1}}, 0, 0}, 8, 750, 812.5},
      {"segment 100 + 100 at its peak", {{}, {{100, 100, 0.1}}, 0, 0}, 6, 812.5, 812.5},
      {"segment 100 + 100 second peak point", {{}, {{100, 100, 0.1}}, 0, 0}, 7, 812.5, 812.5},
      {"end moments only", {{}, {}, -1000, 1000}, 5, -1000, 0},
      {"segment of length 0", {{}, {{100, 0, 0.1}}, 0, 0}, 8, 0, 0},
  };
  for (const MomentCase& c : cases) {
    std::vector<double> m;
    const double mmax = CalculaMomentos(c.loads, 400, kServicePoints, m);
    ASSERT_EQ(m.size(), 17u) << c.what;
    EXPECT_NEAR(m[static_cast<std::size_t>(c.point)], c.atPoint, 1e-9) << c.what;
    EXPECT_NEAR(mmax, c.mmax, 1e-9) << c.what;
  }
}

// Statics of the whole row: a mixed loading against the moments obtained from the free-body diagram
// of the part left of each point (reaction from the moment equilibrium about the right support).
TEST(CalculaMomentos, MixedLoadingMatchesFreeBody) {
  ServiceLoading q;
  q.forces = {{130, 12, 0}, {310, -4, 250}};
  q.segments = {{40, 200, 0.08}, {0, 400, 0.02}};
  q.Xa = -800;
  q.Xb = 600;
  const double l = 400;
  std::vector<double> m;
  CalculaMomentos(q, l, kServicePoints, m);
  // Left reaction: sum of moments about the right end, clockwise applied moments and end moments.
  double ra = 0;
  for (auto& f : q.forces) ra += (f.P * (l - f.a) - f.M) / l;
  for (auto& s : q.segments) ra += s.p * s.c * (l - s.b - s.c / 2) / l;
  ra += (-q.Xa - q.Xb) / l;
  for (int i = 0; i < 17; ++i) {
    const double x = 25.0 * i;
    double M = -q.Xa * -1 + ra * x;  // +Xa at the left end
    for (auto& f : q.forces)
      if (x > f.a) M += -f.P * (x - f.a) + f.M;
    for (auto& s : q.segments) {
      const double loaded = std::clamp(x - s.b, 0.0, s.c);
      M -= s.p * loaded * (x - s.b - loaded / 2);
    }
    EXPECT_NEAR(m[static_cast<std::size_t>(i)], M, 1e-7) << "point " << i;
  }
}

// ------------------------------------------------------------------------------------------------
// Integration of curvatures against closed forms of simply supported beams.

TEST(CalculaFlecha, ClosedForms) {
  const double l = 500;
  const double EI = 3.7e8;
  // Constant curvature: kappa l^2 / 8.
  {
    const std::vector<double> k(17, 2e-6);
    EXPECT_NEAR(CalculaFlecha(k, l), 2e-6 * l * l / 8, 1e-15);
  }
  // Uniform load q: 5 q l^4 / (384 EI).
  {
    const double q = 0.2;
    std::vector<double> k;
    for (int i = 0; i < 17; ++i) {
      const double x = l / 16 * i;
      k.push_back(q * x * (l - x) / 2 / EI);
    }
    EXPECT_NEAR(CalculaFlecha(k, l), 5 * q * std::pow(l, 4) / (384 * EI), 1e-13);
  }
  // Central force P: P l^3 / (48 EI).
  {
    const double P = 30;
    std::vector<double> k;
    for (int i = 0; i < 17; ++i) {
      const double x = l / 16 * i;
      k.push_back(P / 2 * std::min(x, l - x) / EI);
    }
    EXPECT_NEAR(CalculaFlecha(k, l), P * l * l * l / (48 * EI), 1e-13);
  }
  // Equal end moments M (hogging): constant curvature -M/EI, upward -M l^2 / (8 EI).
  {
    std::vector<double> m;
    CalculaMomentos(ServiceLoading{{}, {}, -1000, 1000}, l, 17, m);
    std::vector<double> k;
    for (double M : m) k.push_back(M / EI);
    EXPECT_NEAR(CalculaFlecha(k, l), -1000 * l * l / (8 * EI), 1e-13);
  }
}

// ------------------------------------------------------------------------------------------------
// Closed-form section properties.

SectionPropertiesInput propertiesCase() {
  SectionPropertiesInput p;
  p.b = 20;
  p.d = 45;
  p.delta = 0.1;
  p.rho = 0.01;
  p.rhoPrime = 0.002;
  p.phi = 2.5;
  p.Es = 21000;
  p.Ecs = 2575.7;
  p.fct = 0.22;
  return p;
}

TEST(PropriedadesSecao, WorkedValues) {
  const SectionProperties p = PropriedadesSecao(propertiesCase());
  const struct {
    const char* what;
    double got, want, tol;
  } rows[] = {
      {"n", p.n, 8.153, 5e-4},          {"xi1", p.xi1, 0.57450, 5e-6},
      {"i1", p.i1, 0.13001, 5e-6},      {"Mr", p.Mr, 2204.36, 5e-3},
      {"xi2", p.xi2, 0.32156, 5e-6},    {"i2", p.i2, 0.049411, 5e-7},
      {"kphi1", p.kPhi1, 0.68342, 5e-6}, {"kphi2", p.kPhi2, 0.17118, 5e-6},
      {"kcs1", p.kcs1, 0.42180, 5e-6},  {"kcs2", p.kcs2, 0.908, 5e-4},
      {"xi1phi", p.xi1Phi, 0.61319, 5e-6}, {"i1phi", p.i1Phi, 0.16479, 5e-6},
      {"xi2phi", p.xi2Phi, 0.47142, 5e-6}, {"i2phi", p.i2Phi, 0.11001, 5e-6},
      {"nphi", p.nPhi, 24.459, 5e-4},
  };
  for (const auto& r : rows) EXPECT_NEAR(r.got, r.want, r.tol) << r.what;
}

// The closed forms equal the transformed sections computed directly: concrete of depth 1 + delta and
// the two steel areas weighted by n (uncracked), the compressed zone and the steel (cracked).
TEST(PropriedadesSecao, EqualTransformedSections) {
  for (double rhoP : {0.0, 0.002, 0.01}) {
    for (double n : {6.0, 8.153, 15.0}) {
      SectionPropertiesInput in = propertiesCase();
      in.rhoPrime = rhoP;
      in.Es = n * in.Ecs;
      in.phi = 0;
      const SectionProperties p = PropriedadesSecao(in);
      const double eta = 1 + in.delta, dl = in.delta;
      const double area = eta + n * (in.rho + rhoP);
      const double first = eta * eta / 2 + n * (in.rho * 1 + rhoP * dl);
      const double xi = first / area;
      const double inertia = eta * eta * eta / 12 + eta * (xi - eta / 2) * (xi - eta / 2) +
                             n * in.rho * (1 - xi) * (1 - xi) + n * rhoP * (xi - dl) * (xi - dl);
      EXPECT_NEAR(p.xi1, xi, 1e-12);
      EXPECT_NEAR(p.i1, inertia, 1e-12) << "n " << n << " rho' " << rhoP;
      // Cracked: the first moments balance about the neutral axis.
      const double x2 = p.xi2;
      EXPECT_NEAR(x2 * x2 / 2 + n * rhoP * (x2 - dl) - n * in.rho * (1 - x2), 0, 1e-12);
      const double i2 = x2 * x2 * x2 / 3 + n * in.rho * (1 - x2) * (1 - x2) + n * rhoP * (x2 - dl) * (x2 - dl);
      EXPECT_NEAR(p.i2, i2, 1e-12) << "n " << n << " rho' " << rhoP;
      // Without creep the long-term sections are the short-term ones.
      EXPECT_DOUBLE_EQ(p.xi1Phi, p.xi1);
      EXPECT_DOUBLE_EQ(p.i2Phi, p.i2);
    }
  }
}

// ------------------------------------------------------------------------------------------------
// Layered section analysis.

LayeredSectionInput layeredRect() {
  LayeredSectionInput s;
  s.b = 20;
  s.h = 50;
  s.d = 45;
  s.dSecond = 5;
  s.As = 9;
  s.AsPrime = 1.8;
  s.Ecs = 2575.7;
  s.Es = 21000;
  s.phi = 2.5;
  s.epsCs = 0.0005;
  s.fct = 0.22;
  return s;
}

LayeredSectionInput layeredTee() {
  LayeredSectionInput s;
  s.tee = true;
  s.bf = 80;
  s.hf = 10;
  s.bw = 20;
  s.h = 50;
  s.d = 45;
  s.dSecond = 4;
  s.As = 10;
  s.AsPrime = 0;
  s.Ecs = 2575.7;
  s.Es = 21000;
  s.phi = 2;
  s.epsCs = 0.0004;
  s.fct = 0.25;
  return s;
}

TEST(AnalisaSecao, WorkedRectangle) {
  const auto a = AnalisaSecao(layeredRect());
  ASSERT_TRUE(a);
  EXPECT_NEAR(a->EcEf, 735.914, 5e-4);
  EXPECT_NEAR(a->Ic, 20.0 * 50 * 50 * 50 / 12, 1e-6);
  EXPECT_NEAR(a->xc, 25.0, 1e-9);
  EXPECT_NEAR(a->x1, 28.141, 5e-4);
  EXPECT_NEAR(a->EI1 / 1e8, 2.34537, 5e-6);
  EXPECT_NEAR(a->Mr, 3207.6, 0.05);
  EXPECT_NEAR(a->x2, 22.259, 5e-4);
  EXPECT_NEAR(a->EI2 / 1e8, 1.6311, 5e-5);
  EXPECT_NEAR(a->n, 28.536, 5e-4);
  EXPECT_NEAR(a->kcs1 / 1e-6, 4.928, 5e-4);
  EXPECT_NEAR(a->kcs2 / 1e-5, 1.1176, 5e-5);
}

TEST(AnalisaSecao, WorkedTee) {
  const auto a = AnalisaSecao(layeredTee());
  ASSERT_TRUE(a);
  // The gross T section: area 1600 cm2, centroid (800 * 5 + 800 * 30) / 1600 = 17.5 cm.
  const double xc = (80.0 * 10 * 5 + 20.0 * 40 * 30) / (80 * 10 + 20 * 40);
  const double ic = 80.0 * 1000 / 12 + 800 * (xc - 5) * (xc - 5) + 20.0 * 64000 / 12 + 800 * (30 - xc) * (30 - xc);
  EXPECT_NEAR(a->xc, 17.5, 1e-9);
  EXPECT_NEAR(a->xc, xc, 1e-9);
  EXPECT_NEAR(a->Ic, ic, 1e-9 * ic);
  EXPECT_NEAR(a->Ic / 1e5, 3.633, 5e-4);
  EXPECT_NEAR(a->x1, 21.147, 5e-4);
  EXPECT_NEAR(a->Mr, 4538.3, 0.05);
  EXPECT_NEAR(a->x2, 14.198, 5e-4);
}

// Uncracked stiffness and neutral axis against the transformed section, cracked ones within a layer
// of the cracked transformed section, and the axial force recomputed by hand at each returned depth.
struct LayeredCase {
  const char* what;
  LayeredSectionInput s;
};

double handForce(const LayeredSectionInput& s, double ecef, double x, bool cracked) {
  // Integral of the linear stress over each part of the section in closed form.
  auto part = [&](double top, double bottom, double w) {
    double lo = top, hi = bottom;
    if (cracked) hi = std::min(hi, x);
    if (hi <= lo) return 0.0;
    // integral of ecef (x - y) w dy from lo to hi
    return ecef * w * (x * (hi - lo) - (hi * hi - lo * lo) / 2);
  };
  double n = s.tee ? part(0, s.hf, s.bf) + part(s.hf, s.h, s.bw) : part(0, s.h, s.b);
  n += s.Es * ((x - s.dSecond) * s.AsPrime - (s.d - x) * s.As);
  return n;
}

TEST(AnalisaSecao, AgainstTransformedSections) {
  LayeredSectionInput noCreep = layeredRect();
  noCreep.phi = 0;
  LayeredSectionInput noTop = layeredRect();
  noTop.AsPrime = 0;
  LayeredSectionInput lightWide = layeredRect();
  lightWide.b = 60;
  lightWide.h = 100;
  lightWide.d = 95;
  lightWide.As = 0.8;
  lightWide.AsPrime = 0;
  const LayeredCase cases[] = {
      {"worked rectangle", layeredRect()},
      {"no creep", noCreep},
      {"no compression steel", noTop},
      {"wide, 0.8 cm2 in 60 x 100", lightWide},
      {"tee", layeredTee()},
  };
  for (const LayeredCase& c : cases) {
    const LayeredSectionInput& s = c.s;
    const auto a = AnalisaSecao(s);
    ASSERT_TRUE(a) << c.what;
    const double E = a->EcEf, n = s.Es / E;
    // Gross and uncracked transformed sections (steel weighted by n, no hole deducted).
    double area = 0, first = 0, second = 0;
    auto add = [&](double w, double top, double bottom) {
      const double A = w * (bottom - top), y = (top + bottom) / 2;
      area += A;
      first += A * y;
      second += w * (bottom * bottom * bottom - top * top * top) / 3;
    };
    if (s.tee) {
      add(s.bf, 0, s.hf);
      add(s.bw, s.hf, s.h);
    } else {
      add(s.b, 0, s.h);
    }
    const double xc = first / area, ic = second - area * xc * xc;
    EXPECT_NEAR(a->xc, xc, 1e-9 * s.h) << c.what;
    EXPECT_NEAR(a->Ic, ic, 1e-9 * ic) << c.what;
    const double x1 = (first + n * (s.As * s.d + s.AsPrime * s.dSecond)) / (area + n * (s.As + s.AsPrime));
    const double i1 = second - 2 * x1 * first + x1 * x1 * area + n * s.As * (s.d - x1) * (s.d - x1) +
                      n * s.AsPrime * (x1 - s.dSecond) * (x1 - s.dSecond);
    EXPECT_NEAR(a->x1, x1, 1e-9 * s.h) << c.what;
    EXPECT_NEAR(a->EI1, E * i1, 1e-9 * E * i1) << c.what;
    // Cracked transformed section: root of the first moments, from a fine bisection of the closed
    // form of the force.
    double lo = 0, hi = s.h;
    for (int i = 0; i < 200; ++i) {
      const double mid = (lo + hi) / 2;
      (handForce(s, E, mid, true) > 0 ? hi : lo) = mid;
    }
    const double x2 = lo;
    const double layer = s.tee && x2 > s.hf ? (s.h - s.hf) / 30 : (s.tee ? s.hf / 30 : s.h / 60);
    EXPECT_NEAR(a->x2, x2, layer) << c.what;
    double i2 = 0;
    if (s.tee && x2 > s.hf)
      i2 = s.bf * (std::pow(x2, 3) - std::pow(x2 - s.hf, 3)) / 3 + s.bw * std::pow(x2 - s.hf, 3) / 3;
    else
      i2 = (s.tee ? s.bf : s.b) * x2 * x2 * x2 / 3;
    i2 += n * s.As * (s.d - x2) * (s.d - x2) + n * s.AsPrime * (x2 - s.dSecond) * (x2 - s.dSecond);
    EXPECT_NEAR(a->EI2, E * i2, 1e-3 * E * i2) << c.what;
    // The axial force at each returned depth, recomputed from the layers' trapezoids.
    const ConcreteLayers layers = camadasSecao(s);
    for (const auto& [x, cracked] : {std::pair{a->x1, false}, std::pair{a->x2, true}}) {
      double N = 0;
      for (std::size_t k = 0; k < 60; ++k) {
        const double top = E * (x - (layers.depth[k] - layers.thickness[k] / 2));
        const double bottom = E * (x - (layers.depth[k] + layers.thickness[k] / 2));
        double mean = (top + bottom) / 2;
        if (cracked && mean < 0) mean = 0;
        N += mean * layers.thickness[k] * layers.width[k];
      }
      N += s.Es * ((x - s.dSecond) * s.AsPrime - (s.d - x) * s.As);
      EXPECT_LT(std::abs(N), kAxialForceTolerance) << c.what;
    }
  }
}

// A wide, lightly reinforced section makes plain false position creep with one end stuck; the search
// still converges well inside its bound.
TEST(ProcuraLinhaNeutra, LightlyReinforcedConverges) {
  for (double as : {0.8, 0.3, 2.0}) {
    LayeredSectionInput s = layeredRect();
    s.b = 60;
    s.h = 100;
    s.d = 95;
    s.As = as;
    s.AsPrime = 0;
    for (double phi : {0.0, 2.5}) {
      const double E = s.Ecs / (1 + phi);
      const auto r = ProcuraLinhaNeutra(camadasSecao(s), s, E, s.As, 0, true);
      ASSERT_TRUE(r) << as;
      EXPECT_LE(std::abs(r->N), kAxialForceTolerance);
      EXPECT_LE(r->steps, 60);
    }
  }
}

// A steel modulus of 0 (a question the user may answer No) leaves the cracked section without
// stiffness: the calculation is refused rather than dividing by it.
TEST(CalculaEstadosUtilizacao, SteelWithoutModulusIsRefused) {
  LayeredSectionInput s = layeredRect();
  s.Es = 0;
  const auto a = AnalisaSecao(s);
  ASSERT_FALSE(a);
  EXPECT_EQ(a.refusal().text, "Não é possível encontrar a linha neutra.");
  EXPECT_EQ(a.refusal().focus, "");
}

TEST(CurvaturaEurocode, InterpolatesAboveCrackingMoment) {
  const std::vector<double> m{-100, 0, 500, 1000, 2000};
  const auto k = CurvaturaEurocode(m, 1e8, 5e7, 1e-6, 2e-6, 1000);
  EXPECT_DOUBLE_EQ(k[0], -100 / 1e8 + 1e-6);
  EXPECT_DOUBLE_EQ(k[1], 1e-6);
  EXPECT_DOUBLE_EQ(k[3], 1000 / 1e8 + 1e-6);  // at Mr: uncracked
  const double zeta = 1 - 0.5 * 0.25;
  EXPECT_DOUBLE_EQ(k[4], (1 - zeta) * (2000 / 1e8 + 1e-6) + zeta * (2000 / 5e7 + 2e-6));
}

// ------------------------------------------------------------------------------------------------
// Crack widths.

TEST(CalculaAberturaFissuras, WorkedValues) {
  LayeredSectionInput s = layeredRect();
  s.Ecs = 2720.8;
  s.fct = resistenciaTracao(25);
  EXPECT_NEAR(s.fct, 0.25650, 5e-6);
  const struct {
    double M;
    double wCeb, wNbr;
    const char *ceb, *nbr;
    bool stabilised;
  } cases[] = {
      {6250, 0.1371, 0.0916, "0.14", "0.09", true},
      {1000, 0.0545, 0.0024, "0.05", "0", false},
  };
  for (const auto& c : cases) {
    const auto w = CalculaAberturaFissuras(s, 20, 16, c.M);
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->computed);
    EXPECT_EQ(w->stabilised, c.stabilised) << c.M;
    EXPECT_NEAR(w->wCeb, c.wCeb, 5e-5) << c.M;
    EXPECT_NEAR(w->wNbr, c.wNbr, 5e-5) << c.M;
    EXPECT_EQ(shown(w->wCeb), c.ceb);
    EXPECT_EQ(shown(w->wNbr), c.nbr);
  }
  const auto w = CalculaAberturaFissuras(s, 20, 16, 6250);
  EXPECT_NEAR(w->x2, 14.187, 5e-4);
  EXPECT_NEAR(w->sigmaS2, 17.251, 5e-4);
  EXPECT_NEAR(w->sigmaS, 22.501, 5e-4);
  EXPECT_NEAR(w->hef, 11.938, 5e-4);
  EXPECT_NEAR(w->sigmaSr, 8.784, 5e-4);
  EXPECT_NEAR(w->w1, 0.0943, 5e-5);
  EXPECT_NEAR(w->w2, 0.0916, 5e-5);
  // No sagging moment: nothing computed.
  const auto none = CalculaAberturaFissuras(s, 20, 16, 0);
  EXPECT_FALSE(none->computed);
  EXPECT_EQ(none->wCeb, 0);
  EXPECT_EQ(none->wNbr, 0);
}

// ------------------------------------------------------------------------------------------------
// The whole calculation.

ServiceInput workedRect() {
  ServiceInput in;
  in.fck = 25;
  in.Ecs = 2720.8;
  in.Es = 21000;
  in.phi = 2.5;
  in.epsCs = 0.0005;
  in.l = 500;
  in.b = 20;
  in.h = 50;
  in.dPrime = 5;
  in.dSecond = 5;
  in.As = 9;
  in.AsPrime = 1.8;
  in.diametro = 16;
  in.cargas.segments = {{0, 500, 0.2}};
  return in;
}

ServiceInput workedTee() {
  ServiceInput in = workedRect();
  in.tee = true;
  in.bf = 80;
  in.hf = 10;
  in.bw = 20;
  in.dSecond = 4;
  in.As = 10;
  in.AsPrime = 0;
  return in;
}

TEST(CalculaEstadosUtilizacao, WorkedRectangle) {
  const auto r = calculaEstadosUtilizacao(workedRect());
  ASSERT_TRUE(r);
  EXPECT_NEAR(r->Ma, 6250, 1e-9);
  EXPECT_NEAR(r->W1, 0.8261, 5e-5);
  EXPECT_NEAR(r->W2, 1.305, 5e-4);
  EXPECT_NEAR(r->propriedades.Mr, 2573.5, 0.05);
  EXPECT_NEAR(r->zeta, 0.7941, 5e-5);
  EXPECT_NEAR(r->W0, 0.28714, 5e-6);
  EXPECT_EQ(r->kApoio, 1.0);
  EXPECT_NEAR(r->longoPrazo.Mr, 3654.9, 0.05);
  EXPECT_EQ(shown(*r->wBilinear), "12.07");
  EXPECT_EQ(shown(*r->wCeb90), "12.75");
  EXPECT_EQ(shown(r->wo), "5.83");
  EXPECT_EQ(shown(r->wtot), "12.82");
  EXPECT_EQ(shown(r->wEurocode), "11.91");
  EXPECT_EQ(shown(r->fissuras.wCeb), "0.14");
  EXPECT_EQ(shown(r->fissuras.wNbr), "0.09");
  EXPECT_EQ(shown(r->wadm), "20");
  // Method C under a uniform load is the closed form 5 Ma l^2 / (48 Ecs Ieq).
  EXPECT_NEAR(r->wo / 10, 5 * r->Ma * 500 * 500 / (48 * 2720.8 * r->Ieq), 1e-12);
  // The crack widths ran short-term and left the creep coefficient at 0.
  EXPECT_EQ(r->campos.phi, 0);
  EXPECT_NEAR(r->campos.n, 21000 / 2720.8, 1e-12);
}

TEST(CalculaEstadosUtilizacao, WorkedTee) {
  const auto r = calculaEstadosUtilizacao(workedTee());
  ASSERT_TRUE(r);
  EXPECT_FALSE(r->wBilinear);
  EXPECT_FALSE(r->wCeb90);
  EXPECT_EQ(shown(r->wEurocode), "7.96");
  EXPECT_NEAR(r->MrNbr, 3441.0, 0.05);
  EXPECT_EQ(shown(r->wo), "3.74");
  EXPECT_EQ(shown(r->wtot), "8.68");
  EXPECT_EQ(shown(r->wadm), "20");
  EXPECT_EQ(r->campos.phi, 0);
}

TEST(CalculaEstadosUtilizacao, EndMomentsOnly) {
  ServiceInput in = workedRect();
  in.cargas.segments.clear();
  in.cargas.Xa = -5000;
  in.cargas.Xb = 5000;
  const auto r = calculaEstadosUtilizacao(in);
  ASSERT_TRUE(r);
  for (double m : r->momentos) EXPECT_NEAR(m, -5000, 1e-9);
  EXPECT_EQ(r->Ma, 0);
  EXPECT_EQ(r->zeta, 0);
  EXPECT_EQ(r->Ieq, r->Ic);
  EXPECT_EQ(r->kApoio, 0.5);
  EXPECT_EQ(shown(r->fissuras.wCeb), "0");
  EXPECT_EQ(shown(r->fissuras.wNbr), "0");
  // No sagging moment: the crack widths leave the creep coefficient as typed, and Eurocode 2 left
  // its cracking moment.
  EXPECT_EQ(r->campos.phi, 2.5);
  EXPECT_DOUBLE_EQ(r->campos.Mr, r->longoPrazo.Mr);
  // Upward deflection with its sign.
  EXPECT_LT(r->wo, 0);
}

TEST(CalculaEstadosUtilizacao, SupportFactorAndCompressionSteelLimit) {
  const struct {
    double Xa, Xb, k;
  } supports[] = {{0, 0, 1.0}, {-100, 0, 0.7}, {0, 100, 0.7}, {-100, 100, 0.5}};
  for (const auto& s : supports) {
    ServiceInput in = workedRect();
    in.cargas.Xa = s.Xa;
    in.cargas.Xb = s.Xb;
    EXPECT_EQ(calculaEstadosUtilizacao(in)->kApoio, s.k);
  }
  // Above 5 % of compression steel the practical formula has no value.
  ServiceInput in = workedRect();
  in.AsPrime = 0.051 * 20 * 45;
  const auto r = calculaEstadosUtilizacao(in);
  ASSERT_TRUE(r);
  EXPECT_FALSE(r->wCeb90);
  EXPECT_TRUE(r->wBilinear);
  in.AsPrime = 0.05 * 20 * 45;
  EXPECT_TRUE(calculaEstadosUtilizacao(in)->wCeb90);
}

TEST(CalculaEstadosUtilizacao, EquivalentInertiaCappedAtGross) {
  // Heavy reinforcement: the cracked inertia exceeds the gross one, and Ic is used.
  ServiceInput in = workedRect();
  in.As = 60;
  in.AsPrime = 40;
  in.Es = 21000;
  in.cargas.segments = {{0, 500, 2}};
  const auto r = calculaEstadosUtilizacao(in);
  ASSERT_TRUE(r);
  ASSERT_GT(r->I2, r->Ic);
  EXPECT_EQ(r->Ieq, r->Ic);
}

}  // namespace
}  // namespace zirta::beams
