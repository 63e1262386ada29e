#include "columns/core/ObliqueBending.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <tuple>

#include "shared/SteelStress.h"

namespace zirta::columns {
namespace {

// A rectangle b (along x) by h (along y), counter-clockwise from the corner (0, 0), with bars at
// x ∈ bx and y ∈ by.
ObliqueInput rectangle(double b, double h, std::vector<double> bx, std::vector<double> by) {
  ObliqueInput in;
  in.xv = {0, b, b, 0};
  in.yv = {0, 0, h, h};
  in.nv = 4;
  in.vertexGridRows = 5;
  for (double x : bx)
    for (double y : by) {
      in.xb.push_back(x);
      in.yb.push_back(y);
    }
  in.nb = static_cast<double>(in.xb.size());
  in.barGridRows = static_cast<int>(in.nb) + 1;
  return in;
}

ObliqueInput sample() {
  ObliqueInput in = rectangle(20, 50, {4, 16}, {4, 25, 46});
  in.fck = 25;
  in.fyk = 500;
  in.es = 210;
  in.nk = 1000;
  return in;
}

double round2(double v) { return std::round(v * 100) / 100; }

TEST(ObliqueBendingTest, RecomputedDesignsOfTheSampleColumn) {
  struct Case {
    double mxk, myk;
    double as, asMin;
    double diameter, asEf;
  };
  const Case cases[] = {
      {0, 50, 7.5, 4.83, 16, 12.06},
      {50, 0, 25.9, 4.83, 25, 29.45},
      {30, 30, 15.45, 4.83, 20, 18.85},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.mxk << " " << c.myk);
    ObliqueInput in = sample();
    in.mxk = c.mxk;
    in.myk = c.myk;
    EXPECT_TRUE(checkObliqueBending(in).stops.empty());
    const ObliqueResult r = dimensionaFlexaoObliqua(in);
    EXPECT_TRUE(r.messages.empty());
    ASSERT_TRUE(r.complete);
    EXPECT_DOUBLE_EQ(r.ac, 1000);
    EXPECT_DOUBLE_EQ(r.asMostrada, c.as);
    EXPECT_DOUBLE_EQ(round2(r.asMin), c.asMin);
    EXPECT_EQ(r.bars, 6);
    EXPECT_DOUBLE_EQ(r.diameter, c.diameter);
    EXPECT_DOUBLE_EQ(round2(r.asEf), c.asEf);
  }
}


// Runs the checks with every question answered No and returns the ids shown.
std::vector<ColumnCheckId> ids(const ColumnCheckList& l) {
  std::vector<ColumnCheckId> v;
  for (const ColumnMessage& m : l.stops) v.push_back(m.id);
  return v;
}

TEST(ObliqueBendingTest, ChecksRunInScreenOrderWithTheirFocus) {
  using enum ColumnCheckId;
  struct Case {
    const char* what;
    void (*edit)(ObliqueInput&);
    std::vector<ColumnCheckId> shown;
    const char* lastFocus;
  };
  const Case cases[] = {
      {"fck 20 passes", [](ObliqueInput& in) { in.fck = 20; }, {}, ""},
      {"fck 90 passes", [](ObliqueInput& in) { in.fck = 90; }, {}, ""},
      {"fck 19", [](ObliqueInput& in) { in.fck = 19; }, {FckBelow20}, ""},
      {"fck 91", [](ObliqueInput& in) { in.fck = 91; }, {FckAbove90}, "Text1"},
      {"fyk 0", [](ObliqueInput& in) { in.fyk = 0; }, {FykNotPositive}, "Text2"},
      {"Es 0", [](ObliqueInput& in) { in.es = 0; }, {EsNotPositive}, "Text3"},
      {"fyk 550", [](ObliqueInput& in) { in.fyk = 550; }, {FykUnusual}, "Text2"},
      {"Es 205", [](ObliqueInput& in) { in.es = 205; }, {EsUnusual}, "Text3"},
      {"nv 2", [](ObliqueInput& in) { in.nv = 2; }, {ObliqueVerticesBelow3}, "Text4"},
      {"nv 300", [](ObliqueInput& in) { in.nv = 300; }, {ObliqueVerticesAbove299}, "Text4"},
      {"nv 40000", [](ObliqueInput& in) { in.nv = 40000; }, {ObliqueVerticesAbove299}, "Text4"},
      {"nb 0", [](ObliqueInput& in) { in.nb = 0; }, {ObliqueBarsNotPositive}, "Text5"},
      {"nb 40000", [](ObliqueInput& in) { in.nb = 40000; }, {ObliqueBarsAbove299}, "Text5"},
      {"stale vertex grid", [](ObliqueInput& in) { in.vertexGridRows = 4; }, {ObliqueVertexGridOutdated},
       "Command3"},
      {"stale bar grid", [](ObliqueInput& in) { in.barGridRows = 3; }, {ObliqueBarGridOutdated}, "Command3"},
      {"Nk < 0", [](ObliqueInput& in) { in.nk = -1; }, {NkNegative}, ""},
      {"Mxk < 0", [](ObliqueInput& in) { in.mxk = -1; }, {ObliqueMxkNegative}, ""},
      {"Myk < 0", [](ObliqueInput& in) { in.myk = -1; }, {ObliqueMykNegative}, ""},
      {"gc", [](ObliqueInput& in) { in.gammaC = 0.9; }, {GammaBelow1}, "Text13"},
      {"gs", [](ObliqueInput& in) { in.gammaS = 0.9; }, {GammaBelow1}, "Text14"},
      {"gf", [](ObliqueInput& in) { in.gammaF = 0.9; }, {GammaBelow1}, "Text15"},
      {"12 x 30", [](ObliqueInput& in) { in.xv = {0, 12, 12, 0}; in.yv = {0, 0, 30, 30}; },
       {DimensionBelow14, DimensionBelow19Gammaf}, "Text15"},
      {"14 x 30", [](ObliqueInput& in) { in.xv = {0, 14, 14, 0}; in.yv = {0, 0, 30, 30}; },
       {DimensionBelow19Gammaf}, "Text15"},
      {"19 x 30", [](ObliqueInput& in) { in.xv = {0, 19, 19, 0}; in.yv = {0, 0, 30, 30}; }, {}, ""},
      // An octagon entered from an edge midpoint: the bounding rectangle is 40 x 40.
      {"octagon", [](ObliqueInput& in) {
         in.xv = {20, 40, 40, 20, 0, -20, -20, 0};
         in.yv = {0, 20, 40, 60, 60, 40, 20, 0};
         in.nv = 8;
         in.vertexGridRows = 9;
       }, {}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ObliqueInput in = sample();
    c.edit(in);
    const ColumnCheckList l = checkObliqueBending(in);
    EXPECT_EQ(ids(l), c.shown);
    if (!l.stops.empty()) {
      EXPECT_EQ(l.stops.back().focus, c.lastFocus);
    }
  }
  ObliqueInput in = sample();
  in.gammaS = 0.5;
  EXPECT_EQ(checkObliqueBending(in).stops.back().text,
            "O coeficiente parcial de segurança não pode ser menor que 1.");
}

TEST(ObliqueBendingTest, AreaAndCentroidMatchTheShoelaceFormulas) {
  std::mt19937 gen(7);
  std::uniform_real_distribution<double> r(0.5, 3.0), off(-20, 20);
  for (int t = 0; t < 50; ++t) {
    // A star-shaped polygon with vertices at increasing angles is simple and counter-clockwise.
    const int n = 3 + t % 20;
    std::vector<double> x, y;
    const double cx = off(gen), cy = off(gen);
    for (int i = 0; i < n; ++i) {
      const double a = 2 * 3.141592653589793 * (i + 0.3 * (t % 3) / 3.0) / n;
      const double rad = 10 * r(gen);
      x.push_back(cx + rad * std::cos(a));
      y.push_back(cy + rad * std::sin(a));
    }
    double a2 = 0, sx = 0, sy = 0;
    for (int i = 0; i < n; ++i) {
      const int k = (i + 1) % n;
      const double cr = x[i] * y[k] - x[k] * y[i];
      a2 += cr;
      sx += (x[i] + x[k]) * cr;
      sy += (y[i] + y[k]) * cr;
    }
    const double area = a2 / 2, xc = sx / (3 * a2), yc = sy / (3 * a2);
    SecaoObliqua s;
    s.carrega(x, y, {xc + 1, xc - 1}, {yc + 2, yc - 2});
    ASSERT_TRUE(CalculaPropriedadesSecao(s));
    EXPECT_NEAR(s.area, area, 1e-9 * area);
    EXPECT_NEAR(s.xv[1], x[0] - xc, 1e-9);
    EXPECT_NEAR(s.yv[n + 1], y[0] - yc, 1e-9);
    EXPECT_TRUE(VerificaSimetria(s));
  }
}

TEST(ObliqueBendingTest, OutlineAndSymmetryRefusals) {
  SecaoObliqua ccw;
  ccw.carrega({0, 20, 20, 0}, {0, 0, 50, 50}, {4, 16, 4, 16}, {4, 4, 46, 46});
  ASSERT_TRUE(CalculaPropriedadesSecao(ccw));
  EXPECT_DOUBLE_EQ(ccw.area, 1000);
  EXPECT_DOUBLE_EQ(ccw.xv[1], -10);
  EXPECT_DOUBLE_EQ(ccw.yv[1], -25);
  EXPECT_TRUE(VerificaSimetria(ccw));

  SecaoObliqua cw;
  cw.carrega({0, 0, 20, 20}, {0, 50, 50, 0}, {10}, {25});
  EXPECT_FALSE(CalculaPropriedadesSecao(cw));
  EXPECT_DOUBLE_EQ(cw.xv[1], 0);  // nothing moved

  SecaoObliqua collinear;
  collinear.carrega({0, 10, 20}, {0, 10, 20}, {10}, {10});
  EXPECT_FALSE(CalculaPropriedadesSecao(collinear));

  SecaoObliqua moved;
  moved.carrega({0, 20, 20, 0}, {0, 0, 50, 50}, {4, 16, 4, 16, 4, 16}, {4, 4, 25, 25, 46, 46.01});
  ASSERT_TRUE(CalculaPropriedadesSecao(moved));
  EXPECT_FALSE(VerificaSimetria(moved));

  SecaoObliqua lone;
  lone.carrega({0, 20, 20, 0}, {0, 0, 50, 50}, {10}, {25});
  ASSERT_TRUE(CalculaPropriedadesSecao(lone));
  EXPECT_TRUE(VerificaSimetria(lone));

  // The design run refuses them with the focus on the coordinates button.
  ObliqueInput in = sample();
  in.xv = {0, 0, 20, 20};
  in.yv = {0, 50, 50, 0};
  ObliqueResult r = dimensionaFlexaoObliqua(in);
  ASSERT_EQ(r.messages.size(), 1u);
  EXPECT_EQ(r.messages[0].text, "Erro!   Verifique as coordenadas dos vértices da seção.");
  EXPECT_EQ(r.messages[0].focus, "Command3");
  EXPECT_FALSE(r.showAs);
  in = sample();
  in.yb[5] = 46.01;
  r = dimensionaFlexaoObliqua(in);
  ASSERT_EQ(r.messages.size(), 1u);
  EXPECT_EQ(r.messages[0].text, "Falta a dupla simetria. Verifique as coordenadas.");
  EXPECT_EQ(r.messages[0].focus, "Command3");
}

TEST(ObliqueBendingTest, TurnedAxesAndArcCosine) {
  SecaoObliqua s;
  s.carrega({-10, 10, 10, -10}, {-25, -25, 25, 25}, {6}, {-21});
  GiraCoordenadas(s, 0);
  EXPECT_EQ(s.yvg[3], 25);
  EXPECT_EQ(s.xbg[1], 6);
  GiraCoordenadas(s, -3.141592653589793 / 2);
  for (int i = 1; i <= 5; ++i) EXPECT_NEAR(s.yvg[i], s.xv[i], 1e-12);
  CalculaExtremosSecao(s);
  EXPECT_NEAR(s.alturaGirada, 20, 1e-12);
  EXPECT_NEAR(s.alturaUtil, 4, 1e-12);

  EXPECT_EQ(ArcoCosseno(1), 0);
  EXPECT_EQ(ArcoCosseno(-1), 3.141592654);
  EXPECT_DOUBLE_EQ(ArcoCosseno(0), 3.141592653589793 / 2);
  EXPECT_EQ(ArcoCosseno(1 + 1e-15), 0);  // rounding beyond ±1 is clamped
  EXPECT_EQ(ArcoCosseno(-1 - 1e-15), 3.141592654);
}

TEST(ObliqueBendingTest, DiagramParametersAboveFiftyMegapascals) {
  EXPECT_EQ(fatorTensaoBlocoObliquo(50), 0.8);
  EXPECT_NEAR(fatorTensaoBlocoObliquo(60), 0.767125, 1e-12);
  EXPECT_NEAR(fatorTensaoBlocoObliquo(50.0001), 0.8075, 1e-5);  // the jump above 50 MPa
  const MaterialParameters m = parametrosMateriais(60);
  EXPECT_NEAR(m.lambda, 0.775, 1e-12);
  EXPECT_NEAR(m.kappa, 0.20651, 5e-6);
}

// Internal forces of a b x h rectangle bent about one axis in closed form: the block b·min(λx, h)
// and the layer strains of the three domains.
struct Rect {
  double b, h;
  std::vector<double> depth;  // bar depths from the compressed face
  double as;
};
struct Forces {
  double n, m;  // resultant (compression +) and moment about the centroid, compressed face positive
};
Forces rectangleForces(const Rect& r, double x, const SecaoObliqua& mat) {
  const double sigmaCd = mat.fatorBloco * mat.fcd;
  const double y = std::min(mat.lambda * x, r.h);
  double n = sigmaCd * r.b * y;
  double m = n * (r.h / 2 - y / 2);
  double d = 0;
  for (double dj : r.depth) d = std::max(d, dj);
  const double x23 = d * mat.epsCu / (mat.epsCu + 10);
  for (double dj : r.depth) {
    double eps;
    if (x <= x23)
      eps = 0.01 * (x - dj) / (d - x);
    else if (x <= r.h)
      eps = mat.epsCu / 1000 * (x - dj) / x;
    else
      eps = mat.epsC2 / 1000 * (x - dj) / (x - mat.kappa * r.h);
    const double f = shared::tensaoAco(mat.es, eps, mat.fyd) * r.as / r.depth.size();
    n += f;
    m += f * (r.h / 2 - dj);
  }
  return {n, m};
}

SecaoObliqua sampleMaterials() {
  SecaoObliqua s;
  s.fcd = 2.5 / 1.4;
  s.fyd = 50 / 1.15;
  s.es = 21000;
  s.nd = 1400;
  return s;
}

TEST(ObliqueBendingTest, InternalForcesOfARectangleMatchTheClosedForm) {
  SecaoObliqua s = sampleMaterials();
  s.carrega({0, 20, 20, 0}, {0, 0, 50, 50}, {4, 16, 4, 16, 4, 16}, {4, 4, 25, 25, 46, 46});
  ASSERT_TRUE(CalculaPropriedadesSecao(s));
  const double pi = 3.141592653589793;
  // Depths in every domain: 2, 3-4 and 5, and beyond the block covering the section.
  for (double angulo : {0.0, -pi / 2}) {
    const bool alongY = angulo == 0;
    const Rect r = alongY ? Rect{20, 50, {4, 4, 25, 25, 46, 46}, 12} : Rect{50, 20, {4, 4, 4, 16, 16, 16}, 12};
    GiraCoordenadas(s, angulo);
    CalculaExtremosSecao(s);
    for (double xi : {0.0, 0.05, 0.2, 0.5, 0.9, 1.0, 1.1, 1.3, 3.0}) {
      SCOPED_TRACE(testing::Message() << angulo << " " << xi);
      const double x = xi * r.h;
      const double res = CalculaEsforcosInternos(s, r.as, angulo, x);
      const Forces f = rectangleForces(r, x, s);
      EXPECT_NEAR(res, (s.nd - f.n) / (1000 * s.fcd), 1e-9);
      const double m = alongY ? s.momentoYResistente : s.momentoXResistente;
      EXPECT_NEAR(m, f.m, 1e-9 * std::max(1.0, std::abs(f.m)));
      EXPECT_NEAR(alongY ? s.momentoXResistente : s.momentoYResistente, 0, 1e-9);
    }
  }
}

// Stress-block resultant and moments of an inclined cut of an octagon by midpoint integration over a
// fine grid of cells with a point-in-polygon test: independent of the cut-polygon routine.
TEST(ObliqueBendingTest, CompressedZoneMatchesNumericalIntegrationOverThePolygon) {
  const std::vector<double> x = {20, 40, 40, 20, 0, -20, -20, 0};
  const std::vector<double> y = {0, 20, 40, 60, 60, 40, 20, 0};
  SecaoObliqua s = sampleMaterials();
  s.carrega(x, y, {10}, {30});
  ASSERT_TRUE(CalculaPropriedadesSecao(s));  // centroid (10, 30)
  auto inside = [&](double px, double py) {
    bool in = false;
    for (std::size_t i = 0, k = x.size() - 1; i < x.size(); k = i++) {
      const double xi = x[i] - 10, yi = y[i] - 30, xk = x[k] - 10, yk = y[k] - 30;
      if ((yi > py) != (yk > py) && px < (xk - xi) * (py - yi) / (yk - yi) + xi) in = !in;
    }
    return in;
  };
  const double sigmaCd = s.fatorBloco * s.fcd;
  for (double angulo : {0.3, -0.9, -2.0}) {
    GiraCoordenadas(s, angulo);
    CalculaExtremosSecao(s);
    const double x0 = 0.6 * s.alturaGirada;
    CalculaEsforcosInternos(s, 0, angulo, x0);
    const double ylim = s.ordenadaMaxima - s.lambda * x0;
    const double sn = std::sin(angulo), c = std::cos(angulo);
    const int n = 1200;
    const double cell = 60.0 / n;
    double a = 0, qx = 0, qy = 0;
    for (int i = 0; i < n; ++i)
      for (int k = 0; k < n; ++k) {
        const double px = -30 + (i + 0.5) * cell, py = -30 + (k + 0.5) * cell;
        if (!inside(px, py) || -sn * px + c * py < ylim) continue;
        a += cell * cell;
        qy += px * cell * cell;
        qx += py * cell * cell;
      }
    SCOPED_TRACE(angulo);
    EXPECT_NEAR(s.resultanteConcreto / sigmaCd, a, 2e-3 * 2800);
    EXPECT_NEAR(s.momentoXConcreto / sigmaCd, qy, 2e-3 * 2800 * 30);
    EXPECT_NEAR(s.momentoYConcreto / sigmaCd, qx, 2e-3 * 2800 * 30);
  }
  // The block over the whole section: Rc = σcd Ac.
  GiraCoordenadas(s, 0.4);
  CalculaExtremosSecao(s);
  CalculaEsforcosInternos(s, 0, 0.4, 2 * s.alturaGirada);
  EXPECT_NEAR(s.resultanteConcreto, sigmaCd * 2800, 1e-9 * sigmaCd * 2800);
}

// Independent uniaxial design of the 20 x 50 sample bent about its strong axis: bisection on the
// depth for the axial force, bisection on the area for the moment, both to full precision.
double independentRectangleDesign(const SecaoObliqua& mat, double md) {
  const Rect base{20, 50, {4, 4, 25, 25, 46, 46}, 0};
  auto momentAt = [&](double as) {
    Rect r = base;
    r.as = as;
    double lo = 0, hi = 1e6;
    for (int k = 0; k < 200; ++k) {
      const double mid = 0.5 * (lo + hi);
      (rectangleForces(r, mid, mat).n < mat.nd ? lo : hi) = mid;
    }
    return rectangleForces(r, 0.5 * (lo + hi), mat).m;
  };
  double lo = 0, hi = 200;
  for (int k = 0; k < 100; ++k) {
    const double mid = 0.5 * (lo + hi);
    (momentAt(mid) < md ? lo : hi) = mid;
  }
  return 0.5 * (lo + hi);
}

TEST(ObliqueBendingTest, DesignAgreesWithAnIndependentRectangleDesign) {
  SecaoObliqua mat = sampleMaterials();
  for (double myk : {50.0, 80.0, 120.0}) {
    SCOPED_TRACE(myk);
    ObliqueInput in = sample();
    in.myk = myk;
    const ObliqueResult r = dimensionaFlexaoObliqua(in);
    ASSERT_TRUE(r.showAs);
    const double ref = independentRectangleDesign(mat, 1.4 * myk * 100);
    EXPECT_NEAR(r.asCalculada, ref, 0.01 * ref);
  }
}

// The area written is looked for up to 8 % of Ac. Where the search's own area, within its stop rule,
// lies below that bound and does not carry, while the least area that carries lies above it, no area
// the window may write carries the forces: the design refuses with the 8 % message and writes no
// area (no number of a failed search is shown). The sample bent about its strong axis under Myk
// 371.5 kNm (Md 52010 kNcm): the search ends near 79.98 cm2; the rectangle designed apart needs more
// than 80 cm2, 8 % of its 1000 cm2. Bent obliquely, Mxk = Myk = 112.75: the search ends near 79.94
// cm2, and 80 cm2 falls short by the converged equilibrium.
TEST(ObliqueBendingTest, WhereNoAreaUpTo8PercentCarriesTheDesignRefusesAndWritesNone) {
  using enum ColumnCheckId;
  for (auto [mxk, myk] : {std::pair{0.0, 371.5}, std::pair{112.75, 112.75}}) {
    SCOPED_TRACE(testing::Message() << mxk << " " << myk);
    ObliqueInput in = sample();
    in.mxk = mxk;
    in.myk = myk;
    EXPECT_TRUE(checkObliqueBending(in).stops.empty());
    const ObliqueResult r = dimensionaFlexaoObliqua(in);
    // The search's own area: below the bound, and short of the forces as written.
    EXPECT_LT(r.asCalculada, 80);
    SecaoObliqua secao = r.secao;
    EXPECT_FALSE(resisteObliqua(secao, 80));
    ASSERT_EQ(r.messages.size(), 1u);
    EXPECT_EQ(r.messages.back().id, RatioAbove8);
    EXPECT_FALSE(r.showAs);
    EXPECT_FALSE(r.showBars);
    EXPECT_FALSE(r.complete);
    EXPECT_EQ(r.asMostrada, 0);
  }
  EXPECT_GT(independentRectangleDesign(sampleMaterials(), 1.4 * 371.5 * 100), 80);
}

TEST(ObliqueBendingTest, SameSteelWhateverTheOutlineStartsFrom) {
  for (auto [mx, my] : {std::pair{30.0, 30.0}, std::pair{50.0, 0.0}, std::pair{10.0, 40.0}}) {
    ObliqueInput a = sample();
    a.mxk = mx;
    a.myk = my;
    ObliqueInput b = a;
    // Edge midpoints added, starting from the middle of the top edge.
    b.xv = {10, 0, 0, 0, 10, 20, 20, 20};
    b.yv = {50, 50, 25, 0, 0, 0, 25, 50};
    b.nv = 8;
    b.vertexGridRows = 9;
    const double asA = dimensionaFlexaoObliqua(a).asCalculada;
    const double asB = dimensionaFlexaoObliqua(b).asCalculada;
    EXPECT_NEAR(asA, asB, 1e-6 * asA);
  }
}

TEST(ObliqueBendingTest, ResultsAndRefusalsOfTheRun) {
  using enum ColumnCheckId;
  // No load: As = 0 without search, the minimum 0.004 Ac gives the bars.
  ObliqueInput in = sample();
  in.nk = 0;
  ObliqueResult r = dimensionaFlexaoObliqua(in);
  EXPECT_TRUE(r.complete);
  EXPECT_EQ(r.asMostrada, 0);
  EXPECT_DOUBLE_EQ(r.asMin, 4);
  EXPECT_EQ(r.diameter, 10);

  // Axial force only: the closed form of the fully compressed section.
  in = sample();
  in.nk = 2000;
  r = dimensionaFlexaoObliqua(in);
  const double sigmaS2 = shared::tensaoAco(21000, 0.002, 50 / 1.15);
  EXPECT_DOUBLE_EQ(r.asCalculada, (2800 - 0.8 * 2.5 / 1.4 * 1000) / sigmaS2);

  // A lone central bar adds no moment: the doubling stops at 8 % of Ac.
  in = sample();
  in.xb = {10};
  in.yb = {25};
  in.nb = 1;
  in.barGridRows = 2;
  in.mxk = 100;
  r = dimensionaFlexaoObliqua(in);
  ASSERT_FALSE(r.messages.empty());
  EXPECT_EQ(r.messages.back().id, RatioAbove8);
  EXPECT_FALSE(r.showAs);
  EXPECT_FALSE(r.complete);

  // Four bars carrying 30 cm2 need 30.9 mm bars.
  in = rectangle(30, 30, {4, 26}, {4, 26});
  in.nk = 3000;
  in.fck = 25;
  r = dimensionaFlexaoObliqua(in);
  ASSERT_FALSE(r.messages.empty());
  EXPECT_EQ(r.messages.back().id, DiameterAbove25);
  EXPECT_TRUE(r.showAs);
  EXPECT_FALSE(r.showBars);

  // 25 mm bars: allowed with bmin 20, refused with bmin 19.
  for (auto [b, mxk, refused] : {std::tuple{20.0, 50.0, false}, std::tuple{19.0, 40.0, true}}) {
    in = rectangle(b, 50, {4, b - 4}, {4, 25, 46});
    in.nk = 1000;
    in.mxk = mxk;
    r = dimensionaFlexaoObliqua(in);
    EXPECT_EQ(r.diameter, 25);
    EXPECT_EQ(r.complete, !refused);
    if (refused) {
      EXPECT_EQ(r.messages.back().id, DiameterAboveBmin8);
    }
  }

  // A small section warns of its area and goes on.
  in = rectangle(15, 20, {3, 12}, {3, 17});
  in.nk = 100;
  r = dimensionaFlexaoObliqua(in);
  ASSERT_FALSE(r.messages.empty());
  EXPECT_EQ(r.messages.front().id, AreaBelow360);
  EXPECT_TRUE(r.complete);
}

TEST(ObliqueBendingTest, DrawingScaleAndCentre) {
  struct Case {
    double b, h, width, height;
  };
  for (const Case& c : {Case{40, 40, 2560, 2560}, Case{20, 80, 640, 2560}}) {
    ObliqueInput in = rectangle(c.b, c.h, {4, c.b - 4}, {4, c.h - 4});
    const DesenhoObliquo d = desenhaSecaoObliqua(in);
    ASSERT_TRUE(d.ok());
    double xmin = 1e9, xmax = -1e9, ymin = 1e9, ymax = -1e9;
    for (const LinhaDesenho& l : d.contorno) {
      xmin = std::min({xmin, l.x0, l.x1});
      xmax = std::max({xmax, l.x0, l.x1});
      ymin = std::min({ymin, l.y0, l.y1});
      ymax = std::max({ymax, l.y0, l.y1});
    }
    EXPECT_NEAR(xmax - xmin, c.width, 1e-9);
    EXPECT_NEAR(ymax - ymin, c.height, 1e-9);
    EXPECT_NEAR(0.5 * (xmin + xmax), 2467, 1e-9);
    EXPECT_NEAR(0.5 * (ymin + ymax), 1507, 1e-9);
    ASSERT_EQ(d.barras.size(), 4u);
    EXPECT_NEAR(d.barras[0].r, 0.8 * 2560 / c.h, 1e-9);
    // Bar (4, 4) is at the bottom left: y grows upwards in the section, downwards on screen.
    EXPECT_NEAR(d.barras[0].x0, xmin + 4 * d.escala, 1e-9);
    EXPECT_NEAR(d.barras[0].y0, ymax - 4 * d.escala, 1e-9);
  }
  ObliqueInput in = sample();
  in.vertexGridRows = 1;
  EXPECT_EQ(desenhaSecaoObliqua(in).stops.at(0).id, ColumnCheckId::ObliqueVertexGridOutdated);
  in = sample();
  in.nv = 2;
  EXPECT_EQ(desenhaSecaoObliqua(in).stops.at(0).focus, "Text4");
}

}  // namespace
}  // namespace zirta::columns
