#include "columns/core/CompressionBending.h"
#include "columns/SweepSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace zirta::columns {
namespace {

using varredura::abaixoDoMenor;

using enum ColumnCheckId;

double shown(double x) { return std::nearbyint(100 * x) / 100; }

CompressionBendingInput rect(double nk, double mk) {
  CompressionBendingInput in;
  in.fck = 25;
  in.fyk = 500;
  in.es = 210;
  in.b = 20;
  in.h = 40;
  in.dPrime = 4;
  in.n = 2;
  in.gridRows = 3;
  in.layerBars = {3, 3};
  in.nk = nk;
  in.mk = mk;
  in.nd = 1.4 * nk;
  return in;
}

CompressionBendingInput box() {
  CompressionBendingInput in;
  in.fck = 30;
  in.fyk = 500;
  in.es = 210;
  in.b = 60;
  in.h = 80;
  in.bw = 15;
  in.hf = 15;
  in.dPrime = 5;
  in.n = 4;
  in.gridRows = 5;
  in.layerBars = {4, 2, 2, 4};
  return in;
}

CompressionBendingInput circle(double h, double ho, int n) {
  CompressionBendingInput in;
  in.fck = ho > 0 ? 30 : 25;
  in.fyk = 500;
  in.es = 210;
  in.h = h;
  in.ho = ho;
  in.dPrime = 4;
  in.n = n;
  return in;
}

struct DesignCase {
  const char* what;
  ColumnWindow w;
  CompressionBendingInput in;
  double as, asMin;
  int bars;
  double diameter, asEf;
  std::vector<ColumnCheckId> messages;
  bool showBars;
};

TEST(CompressionBendingTest, DesignExamples) {
  auto withForces = [](CompressionBendingInput in, double nk, double mk) {
    in.nk = nk;
    in.mk = mk;
    return in;
  };
  const DesignCase cases[] = {
      {"rectangle", ColumnWindow::Form12, rect(800, 60), 10.58, 3.86, 6, 16, 12.06, {}, true},
      {"pure compression", ColumnWindow::Form12, rect(800, 0), 0, 3.86, 6, 10, 4.71, {}, true},
      {"heavy", ColumnWindow::Form12, rect(2000, 60), 48.55, 9.66, 0, 0, 0,
       {RatioAbove4, DiameterAbove25}, false},
      {"circle", ColumnWindow::Form14, withForces(circle(40, 0, 8), 1200, 80), 22.04, 5.8, 8, 20, 25.13,
       {}, true},
      // The search's root, 13.64, carries 419.97 kNm of Md 420 by the converged equilibrium: the least
      // area that carries, rounded up to the cent.
      {"annulus", ColumnWindow::Form14c, withForces(circle(80, 50, 12), 3000, 300), 13.65, 14.49, 12,
       12.5, 14.73, {}, true},
      {"box", ColumnWindow::Form12d, withForces(box(), 3000, 400), 0, 14.49, 12, 12.5, 14.73, {}, true},
  };
  for (const DesignCase& c : cases) {
    SCOPED_TRACE(c.what);
    EstadoSecao e;
    ASSERT_TRUE(checkCompressionBending(c.w, c.in, e).stops.empty());
    const DesignResult r = dimensionaPilar(c.w, c.in, e);
    std::vector<ColumnCheckId> ids;
    for (const auto& m : r.messages) ids.push_back(m.id);
    EXPECT_EQ(ids, c.messages);
    EXPECT_TRUE(r.showAreas);
    EXPECT_EQ(shown(r.asMostrada), c.as);
    EXPECT_EQ(shown(r.asMin), c.asMin);
    EXPECT_EQ(r.showBars, c.showBars);
    EXPECT_EQ(r.complete, c.showBars);
    if (c.showBars) {
      EXPECT_EQ(r.bars, c.bars);
      EXPECT_EQ(r.diameter, c.diameter);
      EXPECT_EQ(shown(r.asEf), c.asEf);
    }
  }
}

TEST(CompressionBendingTest, DesignMatchesTheCheckOfItsOwnSteel) {
  // The steel found for Nd and Md carries Nd with a moment of failure close to Md (the search stops
  // at |F| <= 0.001, so not exactly).
  EstadoSecao e;
  CompressionBendingInput in = rect(800, 60);
  const DesignResult d = dimensionaPilar(ColumnWindow::Form12, in, e);
  in.as = d.asMostrada;
  in.nd = 1120;
  const CheckResult c = verificaPilar(ColumnWindow::Form13, in, e);
  ASSERT_TRUE(c.complete);
  EXPECT_NEAR(c.md, 84, 0.5);
}

struct CheckCase {
  const char* what;
  ColumnWindow w;
  CompressionBendingInput in;
  double as, nd;
  double md;  // < 0: the capacity message
};

TEST(CompressionBendingTest, CheckExamples) {
  CompressionBendingInput solidBox = rect(0, 0);
  solidBox.bw = 10;
  solidBox.hf = 20;
  const CheckCase cases[] = {
      {"rectangle", ColumnWindow::Form13, rect(0, 0), 12.06, 1120, 92.45},
      {"rectangle, designed steel", ColumnWindow::Form13, rect(0, 0), 10.58, 1120, 83.95},
      {"beyond capacity", ColumnWindow::Form13, rect(0, 0), 12.06, 2000, -1},
      {"no steel", ColumnWindow::Form13, rect(0, 0), 0, 500, 58.82},
      {"pure bending", ColumnWindow::Form13, rect(0, 0), 12.06, 0, 86.11},
      {"no steel, no force", ColumnWindow::Form13, rect(0, 0), 0, 0, 0},
      {"solid box", ColumnWindow::Form13e, solidBox, 12.06, 1120, 92.45},
      {"box", ColumnWindow::Form13e, box(), 14.73, 4200, 726.6},
      {"circle", ColumnWindow::Form15, circle(40, 0, 8), 25.13, 1680, 123.76},
      {"annulus without hole", ColumnWindow::Form25, circle(40, 0, 8), 25.13, 1680, 123.76},
      {"annulus", ColumnWindow::Form25, circle(80, 50, 12), 14.73, 4200, 433.38},
      // The steel designed for Md = 420 kNm: the search stops as soon as |f| <= 0.001, at 418.71
      // (the fully converged root gives 419.97, see below).
      {"annulus, designed steel", ColumnWindow::Form25, circle(80, 50, 12), 13.64, 4200, 418.71},
  };
  for (const CheckCase& c : cases) {
    SCOPED_TRACE(c.what);
    CompressionBendingInput in = c.in;
    in.as = c.as;
    in.nd = c.nd;
    EstadoSecao e;
    ASSERT_TRUE(checkCompressionBending(c.w, in, e).stops.empty());
    const CheckResult r = verificaPilar(c.w, in, e);
    if (c.md < 0) {
      ASSERT_EQ(r.messages.size(), 1u);
      EXPECT_EQ(r.messages[0].id, SectionCannotCarryNd);
      EXPECT_EQ(r.messages[0].focus, "");
      EXPECT_FALSE(r.complete);
      continue;
    }
    EXPECT_TRUE(r.complete);
    EXPECT_EQ(shown(r.md), c.md);
  }
  // Without steel the block alone carries Nd: Md = Nd (h − Nd/(b σcd))/2, in kNm.
  const double sigmaCd = 0.85 * 2.5 / 1.4;
  EXPECT_NEAR(500 * (40 - 500 / (20 * sigmaCd)) / 200, 58.82, 0.005);
}

TEST(CompressionBendingTest, ConvergedRootOfTheAnnulusGivesTheDesignMoment) {
  // Bisection to the machine on the same residual: the designed steel carries Md = 420 kNm.
  CompressionBendingInput in = circle(80, 50, 12);
  in.as = 13.64;
  in.nd = 4200;
  EstadoSecao e;
  const CheckResult r = verificaPilar(ColumnWindow::Form25, in, e);
  double lo = 0.5, hi = 1.5;
  for (int i = 0; i < 200; ++i) {
    const double m = (lo + hi) / 2;
    (EquilibrioVerificacao(e, r.omega, m).F > 0 ? lo : hi) = m;
  }
  const Avaliacao a = EquilibrioVerificacao(e, r.omega, lo);
  const double mu = 0.5 * e.nu - a.A * a.B - r.omega * a.S2 / (e.ntot * e.fyd);
  EXPECT_NEAR(mu * r.ac * 80 * e.sigmaCd / 100, 420, 0.1);
}

TEST(CompressionBendingTest, NuEqualToNuMaxGivesZeroWithoutSearch) {
  CompressionBendingInput in = rect(0, 0);
  in.as = 0;
  EstadoSecao e;
  e.setMaterials(parametrosMateriais(25));
  in.nd = 20 * 40 * 0.85 * 2.5 / 1.4;  // ν = 1 = νmax without steel
  const CheckResult r = verificaPilar(ColumnWindow::Form13, in, e);
  if (e.nu == r.nuMax) {
    EXPECT_TRUE(r.complete);
    EXPECT_EQ(r.md, 0);
  }
  in.nd *= 1.000001;
  EXPECT_FALSE(verificaPilar(ColumnWindow::Form13, in, e).complete);
}

struct StopCase {
  const char* what;
  ColumnWindow w;
  void (*change)(CompressionBendingInput&);
  std::vector<ColumnCheckId> ids;
  std::string focus;  // of the last stop
};

TEST(CompressionBendingTest, ChecksStopInOrderWithTheirFocus) {
  const StopCase cases[] = {
      {"fck 19", ColumnWindow::Form12, [](auto& in) { in.fck = 19; }, {FckBelow20}, ""},
      {"fck 91", ColumnWindow::Form13, [](auto& in) { in.fck = 91; }, {FckAbove90}, "Text1"},
      {"fyk 550", ColumnWindow::Form12, [](auto& in) { in.fyk = 550; }, {FykUnusual}, "Text2"},
      {"Es 205", ColumnWindow::Form15, [](auto& in) { in.es = 205; }, {EsUnusual}, "Text3"},
      {"d' = h", ColumnWindow::Form12, [](auto& in) { in.dPrime = 40; }, {DPrimeNotBelowH}, "Text6"},
      {"d' = h/2", ColumnWindow::Form13, [](auto& in) { in.dPrime = 20; }, {DPrimeNotBelowHalfH}, "Text6"},
      {"d' = h/2 circle", ColumnWindow::Form14, [](auto& in) { in.dPrime = 20; },
       {DPrimeNotBelowHalfDiameter}, "Text5"},
      {"grid not opened", ColumnWindow::Form13, [](auto& in) { in.gridRows = 1; }, {LayerGridOutdated},
       "Command3"},
      {"empty cell", ColumnWindow::Form12, [](auto& in) { in.layerBars = {3, 0}; }, {LayerBarsBelow2},
       "Command3"},
      {"too many bars", ColumnWindow::Form12,
       [](auto& in) {
         in.n = 300;
         in.gridRows = 301;
         in.layerBars.assign(300, 999);
       },
       {TotalBarsAboveLimit}, "Command3"},
      {"7 bars", ColumnWindow::Form15, [](auto& in) { in.n = 7; }, {BarsOdd}, "Text6"},
      {"301 bars", ColumnWindow::Form14, [](auto& in) { in.n = 301; }, {BarsOdd}, "Text6"},
      {"302 bars", ColumnWindow::Form14, [](auto& in) { in.n = 302; }, {BarsAbove300}, "Text6"},
      {"ho = h", ColumnWindow::Form25, [](auto& in) { in.ho = in.h; }, {InnerDiameterNotBelowOuter},
       "Text11"},
      {"As < 0 rect", ColumnWindow::Form13, [](auto& in) { in.as = -1; }, {AsNegative}, "Command3"},
      {"As < 0 circle", ColumnWindow::Form25, [](auto& in) { in.as = -1; }, {AsNegative}, "Text7"},
      {"gamma_f", ColumnWindow::Form14c, [](auto& in) { in.gammaF = 0.9; }, {GammaBelow1}, "Text15"},
      {"b 30 h 12", ColumnWindow::Form12,
       [](auto& in) {
         in.b = 30;
         in.h = 12;
         in.dPrime = 3;
       },
       {DimensionBelow14, DimensionBelow19Gammaf}, "Text15"},
      {"b 13 check", ColumnWindow::Form13e,
       [](auto& in) {
         in.b = 13;
         in.bw = 6;
         in.hf = 10;
         in.dPrime = 2;
       },
       {DimensionBelow14, DimensionBelow19Nd}, "Text10"},
  };
  for (const StopCase& c : cases) {
    SCOPED_TRACE(c.what);
    const ColumnFields& f = columnFields(c.w);
    CompressionBendingInput in = f.shape == ColumnShape::Box       ? box()
                                 : f.shape == ColumnShape::Rectangle ? rect(800, 60)
                                 : f.shape == ColumnShape::Circle    ? circle(40, 0, 8)
                                                                     : circle(80, 50, 12);
    in.nd = 1000;
    in.as = 10;
    c.change(in);
    EstadoSecao e;
    const ColumnCheckList list = checkCompressionBending(c.w, in, e);
    std::vector<ColumnCheckId> ids;
    for (const auto& m : list.stops) ids.push_back(m.id);
    EXPECT_EQ(ids, c.ids);
    ASSERT_FALSE(list.stops.empty());
    EXPECT_EQ(list.stops.back().focus, c.focus);
  }
}

TEST(CompressionBendingTest, MessagesKeepTheirExactTextsAndTitles) {
  EXPECT_EQ(columnMessageText(BarsOdd), "O número de barras dever ser par.");
  EXPECT_EQ(columnMessageText(HfAboveHalfH), "A espessura da mesa,hf, não pode ser maior que h/2.");
  EXPECT_NE(std::string(columnMessageText(DimensionBelow19Gammaf)).find("1,95-bmin/20.      VOCÊ"),
            std::string::npos);
  EXPECT_EQ(columnMessageStyle(DimensionBelow14), kStyleQuestion);
  // Only the annulus check titles its odd-bars box differently.
  for (ColumnWindow w : {ColumnWindow::Form14, ColumnWindow::Form14c, ColumnWindow::Form15,
                         ColumnWindow::Form25}) {
    CompressionBendingInput in = circle(80, w == ColumnWindow::Form14c || w == ColumnWindow::Form25 ? 50 : 0, 7);
    EstadoSecao e;
    const ColumnCheckList list = checkCompressionBending(w, in, e);
    ASSERT_EQ(list.stops.size(), 1u);
    EXPECT_EQ(list.stops[0].title, w == ColumnWindow::Form25 ? "Flexo-compressão normal" : "ZIRTA");
  }
  // The material parameters are replaced as soon as fck passed its range test.
  EstadoSecao e;
  CompressionBendingInput in = rect(800, 60);
  in.fck = 55;
  in.fyk = 0;
  checkCompressionBending(ColumnWindow::Form12, in, e);
  EXPECT_DOUBLE_EQ(e.lambda, 0.7875);
  in.fck = 19;
  EstadoSecao untouched;
  checkCompressionBending(ColumnWindow::Form12, in, untouched);
  EXPECT_DOUBLE_EQ(untouched.lambda, 0.8);
}

}  // namespace
}  // namespace zirta::columns

namespace zirta::columns {
namespace {

TEST(CompressionBendingTest, LimitsThemselvesAreAccepted) {
  const struct {
    const char* what;
    ColumnWindow w;
    void (*change)(CompressionBendingInput&);
  } cases[] = {
      {"fck 20", ColumnWindow::Form12, [](auto& in) { in.fck = 20; }},
      {"fck 90", ColumnWindow::Form13, [](auto& in) { in.fck = 90; }},
      {"bw = b/2, hf = h/2", ColumnWindow::Form13e,
       [](auto& in) {
         in.bw = in.b / 2;
         in.hf = in.h / 2;
       }},
      {"d' = hf/2", ColumnWindow::Form12d, [](auto& in) { in.dPrime = in.hf / 2; }},
      {"d' = (h - ho)/4", ColumnWindow::Form14c, [](auto& in) { in.dPrime = (in.h - in.ho) / 4; }},
      {"ho = 0", ColumnWindow::Form25, [](auto& in) { in.ho = 0; }},
      {"6 bars", ColumnWindow::Form15, [](auto& in) { in.n = 6; }},
      {"300 bars", ColumnWindow::Form14, [](auto& in) { in.n = 300; }},
      {"Nd 0, As 0", ColumnWindow::Form15,
       [](auto& in) {
         in.nd = 0;
         in.as = 0;
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const ColumnShape shape = columnFields(c.w).shape;
    CompressionBendingInput in;
    in.fck = 30;
    in.fyk = 500;
    in.es = 210;
    in.b = 60;
    in.h = 80;
    in.bw = 15;
    in.hf = 15;
    in.ho = 50;
    in.dPrime = 5;
    in.n = shape == ColumnShape::Rectangle || shape == ColumnShape::Box ? 2 : 8;
    in.gridRows = 3;
    in.layerBars = {2, 2};
    in.nk = 1000;
    in.mk = 100;
    in.nd = 1000;
    in.as = 10;
    c.change(in);
    EstadoSecao e;
    EXPECT_TRUE(checkCompressionBending(c.w, in, e).stops.empty());
  }
}


// Whether the section of the check window `check` with the steel area `as` (cm2) and the concrete
// area `ac` (cm2) carries Nd = γf Nk and the design moment `md` (kNcm) by its equilibrium solved to
// convergence, both ways: M−(Nd) ≤ Md ≤ M+(Nd).
bool carregaPorEquilibrio(ColumnWindow check, const CompressionBendingInput& in, double ac, double as, double md) {
  CompressionBendingInput k = in;
  k.as = as;
  k.nd = in.gammaF * in.nk;
  EstadoSecao ek;
  const double omega = preparaVerificacao(check, k, ek);
  ek.nu = k.nd / (ac * ek.sigmaCd);
  ek.mu = md / (in.h * ac * ek.sigmaCd);
  return resiste(ek, omega, Sentido::DosDoisLados);
}

// Sections whose design residual keeps one sign from ξ = 0 to 10^13 (or has only roots with ω < 0):
// unequal layers under a small eccentricity. The design is then the least steel that carries Nd and
// Md by the section's equilibrium solved to convergence (As = 0 when the concrete alone carries
// them), raised to As,min; only when 8 % of Ac does not carry them, the 8 % refusal.
struct SemRaizCase {
  const char* what;
  ColumnWindow design, check;
  CompressionBendingInput in;
  double as;     // < 0: the 8 % refusal
  double asMin;
  int bars;
  double diameter, asEf;
};

TEST(CompressionBendingTest, DesignWithoutAUsableRootIsTheLeastSteelThatCarries) {
  auto rectangulo = [](double b, double h, std::vector<int> camadas, double nk, double mk) {
    CompressionBendingInput in;
    in.b = b;
    in.h = h;
    in.dPrime = 4;
    in.n = static_cast<int>(camadas.size());
    in.gridRows = in.n + 1;
    in.layerBars = std::move(camadas);
    in.nk = nk;
    in.mk = mk;
    return in;
  };
  auto caixao = [&](double b, double h, double bw, double hf, std::vector<int> camadas, double nk,
                    double mk) {
    CompressionBendingInput in = rectangulo(b, h, std::move(camadas), nk, mk);
    in.bw = bw;
    in.hf = hf;
    return in;
  };
  CompressionBendingInput fck80 = rectangulo(19, 19, {2, 2, 6, 2, 2, 2, 2, 2, 2}, 137.7, 12.15);
  fck80.fck = 80;
  fck80.dPrime = 4.4;
  CompressionBendingInput forte = caixao(81, 103, 28, 23, {2, 13, 2, 10}, 54070.5, 627.06);
  forte.fck = 65;
  forte.fyk = 600;
  forte.dPrime = 4.6;
  const std::vector<int> pesadaEmBaixo{12, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2};
  const SemRaizCase cases[] = {
      {"heavy layer on the tensioned face", ColumnWindow::Form12, ColumnWindow::Form13,
       rectangulo(40, 80, pesadaEmBaixo, 1000, 100), 0, 12.8, 32, 10, 25.13},
      {"box, heavy layer on the tensioned face", ColumnWindow::Form12d, ColumnWindow::Form13e,
       caixao(50, 100, 10, 30, {10, 2, 2, 2, 2, 2}, 2300, 40), 0, 15.2, 20, 10, 15.71},
      // No bracket, and the concrete alone does not carry Md: a little steel does. The moment
      // grows slowly with so little steel: the check's stop rule, 0.08 kNm over the converged
      // moment here, would accept 0.09 cm2.
      {"box, no bracket, the concrete does not carry", ColumnWindow::Form12d, ColumnWindow::Form13e,
       caixao(60, 100, 25, 50, {4, 12, 2, 2}, 800, 340), 0.1, 24, 20, 12.5, 24.54},
      {"fck 80, no bracket", ColumnWindow::Form12, ColumnWindow::Form13, fck80, 0.34, 1.44, 22, 10, 17.28},
      // A root with ω < 0 under ν far above 1 (a heavy layer near the compressed face). The 76.5 cm2
      // (5.5 %) shown before put Nd on the pure-compression bound: the bars' own moment there, some
      // 400 kNm, left the section carrying Nd only with a moment between 401 and 494 kNm, Md being
      // 42. Both ways it needs 150.67 cm2 (10.76 % of Ac).
      {"root with negative steel beyond the concrete's force", ColumnWindow::Form12, ColumnWindow::Form13,
       rectangulo(20, 70, {2, 2, 2, 12, 8}, 3400, 30), -1, 0, 0, 0, 0},
      {"no bracket, 8 % does not carry", ColumnWindow::Form12d, ColumnWindow::Form13e, forte, -1, 0, 0, 0, 0},
  };
  for (const SemRaizCase& c : cases) {
    SCOPED_TRACE(c.what);
    EstadoSecao e;
    ASSERT_FALSE(checkCompressionBending(c.design, c.in, e).blocked());
    const DesignResult r = dimensionaPilar(c.design, c.in, e);
    // The other side: the section of the check window with a given steel area, under Nd and Md,
    // its equilibrium solved to convergence.
    auto carrega = [&](double as) { return carregaPorEquilibrio(c.check, c.in, r.ac, as, 140 * c.in.mk); };
    if (c.as < 0) {
      EXPECT_FALSE(carrega(0.08 * r.ac));
      ASSERT_EQ(r.messages.size(), 1u);
      EXPECT_EQ(r.messages[0].id, RatioAbove8);
      EXPECT_FALSE(r.showAreas);
      continue;
    }
    for (const ColumnMessage& m : r.messages) EXPECT_EQ(m.id, RatioAbove4);
    EXPECT_TRUE(r.complete);
    EXPECT_EQ(shown(r.asMostrada), c.as);
    EXPECT_EQ(shown(r.asMin), c.asMin);
    EXPECT_EQ(r.bars, c.bars);
    EXPECT_EQ(r.diameter, c.diameter);
    EXPECT_EQ(shown(r.asEf), c.asEf);
    // The steel found carries Md, and 0.1 % less does not (unless none is needed).
    EXPECT_TRUE(carrega(r.asMostrada));
    if (r.asMostrada > 0) {
      EXPECT_FALSE(carrega(abaixoDoMenor(r.asMostrada)));
    }
  }
}

TEST(CompressionBendingTest, TheSameLoadsWithEqualLayersOrTheHeavyLayerOnTop) {
  // The fixture's loads need only the minimum whichever way the bars lie: with equal layers, or with
  // the heavy layer on the compressed face, the search finds its root and ω < 0 becomes 0.
  for (std::vector<int> camadas : {std::vector<int>(11, 2),
                                   std::vector<int>{2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 12}}) {
    CompressionBendingInput in;
    in.b = 40;
    in.h = 80;
    in.dPrime = 4;
    in.n = 11;
    in.gridRows = 12;
    in.layerBars = camadas;
    in.nk = 1000;
    in.mk = 100;
    EstadoSecao e;
    const DesignResult r = dimensionaPilar(ColumnWindow::Form12, in, e);
    EXPECT_TRUE(r.complete);
    EXPECT_EQ(r.asMostrada, 0);
    EXPECT_EQ(shown(r.asMin), 12.8);
  }
}

}  // namespace
}  // namespace zirta::columns

namespace zirta::columns {
namespace {

// The force (kN) and the moment about mid-depth (kNcm) that a section takes at a given depth of the
// neutral axis, worked out here apart from the section model: the stress block integrated over the
// section's own width, the bars placed where they lie, each strained by the pivot of its domain.
struct Esforcos {
  double n = 0;
  double m = 0;
};

// Area and first moment about the compressed face of the part of the section above depth c (cm).
struct Faixa {
  double area = 0;
  double momento = 0;
};

// Midpoint rule with many steps on a smooth integrand.
template <class F>
double integral(F&& f, double a, double b) {
  constexpr int kPassos = 20000;
  const double d = (b - a) / kPassos;
  double soma = 0;
  for (int i = 0; i < kPassos; ++i) soma += f(a + (i + 0.5) * d);
  return soma * d;
}

// A band of constant width w from depth a to depth b, cut at c.
Faixa banda(double w, double a, double b, double c) {
  b = std::min(b, c);
  if (b <= a) return {};
  return {w * (b - a), w * (b * b - a * a) / 2};
}

// The part above c of a circle of radius R centred at depth y0, integrated over the angle t from
// its top (depth y0 − R cos t, width 2 R sin t): smooth, unlike the width itself.
Faixa circulo(double R, double y0, double c) {
  const double t = c <= y0 - R ? 0 : c >= y0 + R ? 3.141592653589793 : std::acos((y0 - c) / R);
  const double area = integral([R](double u) { return 2 * R * R * std::sin(u) * std::sin(u); }, 0, t);
  const double mom = integral(
      [R, y0](double u) { return (y0 - R * std::cos(u)) * 2 * R * R * std::sin(u) * std::sin(u); }, 0,
      t);
  return {area, mom};
}

Faixa comprimida(ColumnShape forma, const CompressionBendingInput& in, double c) {
  const double h = in.h;
  Faixa f;
  auto soma = [&f](Faixa g, double sinal = 1) {
    f.area += sinal * g.area;
    f.momento += sinal * g.momento;
  };
  switch (forma) {
    case ColumnShape::Rectangle:
      soma(banda(in.b, 0, h, c));
      break;
    case ColumnShape::Box:
      soma(banda(in.b, 0, in.hf, c));
      soma(banda(2 * in.bw, in.hf, h - in.hf, c));
      soma(banda(in.b, h - in.hf, h, c));
      break;
    case ColumnShape::Circle:
      soma(circulo(h / 2, h / 2, c));
      break;
    case ColumnShape::Annulus:
      soma(circulo(h / 2, h / 2, c));
      soma(circulo(in.ho / 2, h / 2, c), -1);
      break;
  }
  return f;
}

// Depths (cm) and numbers of the bars of the section.
std::vector<std::pair<double, int>> barras(ColumnShape forma, const CompressionBendingInput& in) {
  std::vector<std::pair<double, int>> v;
  const double h = in.h;
  const double dp = in.dPrime;
  if (forma == ColumnShape::Rectangle || forma == ColumnShape::Box) {
    // Layer 1 at the bottom, the last at the top, evenly spaced.
    for (int i = 0; i < in.n; ++i)
      v.push_back({h - dp - (h - 2 * dp) * i / (in.n - 1), in.layerBars[static_cast<std::size_t>(i)]});
  } else {
    for (int k = 0; k < in.n; ++k)
      v.push_back({h / 2 - (h / 2 - dp) * std::cos(2 * 3.141592653589793 * k / in.n), 1});
  }
  return v;
}

Esforcos esforcosA(ColumnShape forma, const CompressionBendingInput& in, double x) {
  const MaterialParameters m = parametrosMateriais(in.fck);
  const double h = in.h;
  const double fcd = in.fck / 10 / in.gammaC;
  const double sigmaCd = (forma == ColumnShape::Circle || forma == ColumnShape::Annulus ? 0.9 : 1.0) *
                         m.alphaC * fcd;
  const double fyd = in.fyk / 10 / in.gammaS;
  const double es = 100 * in.es;
  const double d = h - in.dPrime;  // the bottom bar
  const double epsCu = m.epsCu / 1000;
  const double epsC2 = m.epsC2 / 1000;
  // Strain at depth y, compression positive: 10 per mil at the bottom bar (domain 2), εcu at the top
  // face (3 to 4a), εc2 at depth (1 − εc2/εcu) h (domain 5).
  auto deformacao = [&](double y) {
    if (x <= epsCu / (epsCu + 0.010) * d) return 0.010 * (x - y) / (d - x);
    if (x <= h) return epsCu * (x - y) / x;
    return epsC2 * (x - y) / (x - (1 - epsC2 / epsCu) * h);
  };
  Esforcos r;
  const Faixa f = comprimida(forma, in, m.lambda * x);
  r.n = sigmaCd * f.area;
  r.m = sigmaCd * (f.area * h / 2 - f.momento);
  const auto v = barras(forma, in);
  int total = 0;
  for (const auto& [y, k] : v) total += k;
  for (const auto& [y, k] : v) {
    const double sigma = std::clamp(es * deformacao(y), -fyd, fyd);
    const double forca = k * in.as / total * sigma;
    r.n += forca;
    r.m += forca * (h / 2 - y);
  }
  return r;
}

TEST(CompressionBendingTest, ConvergedEquilibriumMatchesTheSectionWorkedOutApart) {
  // Each shape at depths in domain 2, 3, 4 and 5 (and the block in the flanges and the webs of the
  // box): the axial force taken at that depth, given as Nd, brings the converged search back to it,
  // with the moment taken there.
  CompressionBendingInput retangulo = rect(0, 0);
  retangulo.n = 3;
  retangulo.gridRows = 4;
  retangulo.layerBars = {2, 2, 6};
  retangulo.as = 15;
  CompressionBendingInput caixao = box();
  caixao.as = 14.73;
  CompressionBendingInput circ = circle(40, 0, 8);
  circ.as = 25.13;
  CompressionBendingInput anel = circle(80, 50, 12);
  anel.as = 14.73;
  anel.fyk = 600;  // yielding beyond εc2: bars above the pivot of domain 5 are elastic
  const struct {
    ColumnWindow w;
    CompressionBendingInput in;
  } secoes[] = {{ColumnWindow::Form13, retangulo},
                {ColumnWindow::Form13e, caixao},
                {ColumnWindow::Form15, circ},
                {ColumnWindow::Form25, anel}};
  for (const auto& s : secoes) {
    const ColumnShape forma = columnFields(s.w).shape;
    for (double xi : {0.15, 0.5, 0.9, 1.1, 1.4}) {
      SCOPED_TRACE(std::string(columnFields(s.w).name) + " at xi " + std::to_string(xi));
      const Esforcos alvo = esforcosA(forma, s.in, xi * s.in.h);
      EstadoSecao e;
      const double omega = preparaVerificacao(s.w, s.in, e);
      const double ac = areaConcreto(forma, s.in);
      e.nu = alvo.n / (ac * e.sigmaCd);
      const MomentoRuina m = momentoRuina(e, omega);
      ASSERT_TRUE(m.ok());
      EXPECT_NEAR(m.xi, xi, 1e-6);
      EXPECT_NEAR(m.mu * ac * s.in.h * e.sigmaCd, alvo.m, 1e-6 * std::abs(alvo.m));
    }
  }
}

// Where the design's search has no usable root, the steel is the least area that carries Nd and Md
// by the section's equilibrium solved to convergence, not by the check's search, which stops at
// |f| <= 0.001 where a flat residual leaves its moment several per cent off: a box whose check
// accepts 65.87 cm2 though it carries 0.2 % less moment than asked, and a rectangle refused at 8 %
// though 7.98 % carries.
TEST(CompressionBendingTest, WithoutAUsableRootTheSteelCarriesByTheConvergedEquilibrium) {
  CompressionBendingInput caixao;
  caixao.fck = 78;
  caixao.fyk = 600;
  caixao.es = 210;
  caixao.gammaC = 1;
  caixao.b = 186;
  caixao.h = 58;
  caixao.bw = 66.6;
  caixao.hf = 6.8;
  caixao.dPrime = 2.4;
  caixao.n = 5;
  caixao.gridRows = 6;
  caixao.layerBars = {33, 2, 2, 2, 2};
  caixao.nk = 11021.56;
  caixao.mk = 3048.08;
  CompressionBendingInput retangulo;
  retangulo.fck = 80;
  retangulo.fyk = 500;
  retangulo.es = 200;
  retangulo.gammaC = 1;
  retangulo.b = 73;
  retangulo.h = 148;
  retangulo.dPrime = 16.3;
  retangulo.n = 2;
  retangulo.gridRows = 3;
  retangulo.layerBars = {2, 15};
  retangulo.nk = 69764.23;
  retangulo.mk = 12756.69;
  const struct {
    const char* what;
    ColumnWindow design, check;
    CompressionBendingInput in;
    double as, asMin;
    std::vector<ColumnCheckId> messages;
  } cases[] = {
      {"box", ColumnWindow::Form12d, ColumnWindow::Form13e, caixao, 66.55, 44.36, {}},
      {"rectangle at 7.98 %", ColumnWindow::Form12, ColumnWindow::Form13, retangulo, 862.48, 336.96,
       {RatioAbove4, DiameterAbove25}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EstadoSecao e;
    ASSERT_FALSE(checkCompressionBending(c.design, c.in, e).blocked());
    const DesignResult r = dimensionaPilar(c.design, c.in, e);
    std::vector<ColumnCheckId> ids;
    for (const auto& m : r.messages) ids.push_back(m.id);
    EXPECT_EQ(ids, c.messages);
    ASSERT_TRUE(r.showAreas);
    EXPECT_EQ(shown(r.asMostrada), c.as);
    EXPECT_EQ(shown(r.asMin), c.asMin);
    // The area carries by the converged equilibrium and 0.1 % less does not.
    auto carrega = [&](double as) { return carregaPorEquilibrio(c.check, c.in, r.ac, as, r.md); };
    EXPECT_TRUE(carrega(r.asMostrada));
    EXPECT_FALSE(carrega(abaixoDoMenor(r.asMostrada)));
  }
}


// The moment of failure (kNcm, about mid-depth) of the section with its steel `in.as` under the
// axial force `nd` (kN), worked out apart: the depth of the neutral axis at which the integrated
// section takes nd, bisected on the force, which grows with the depth.
double momentoRuinaAParte(ColumnShape forma, const CompressionBendingInput& in, double nd) {
  double lo = 0;
  double hi = in.h;
  while (esforcosA(forma, in, hi).n < nd) lo = hi, hi *= 2;
  for (int i = 0; i < 200 && hi - lo > 1e-12 * hi; ++i) {
    const double meio = lo + (hi - lo) / 2;
    (esforcosA(forma, in, meio).n < nd ? lo : hi) = meio;
  }
  return esforcosA(forma, in, hi).m;
}

CompressionBendingInput retanguloDesigual(double fck, double fyk, double es, double gammaC,
                                          double gammaS, double gammaF, double b, double h,
                                          double dPrime, std::vector<int> camadas, double nk, double mk) {
  CompressionBendingInput in;
  in.fck = fck;
  in.fyk = fyk;
  in.es = es;
  in.gammaC = gammaC;
  in.gammaS = gammaS;
  in.gammaF = gammaF;
  in.b = b;
  in.h = h;
  in.dPrime = dPrime;
  in.n = static_cast<int>(camadas.size());
  in.gridRows = in.n + 1;
  in.layerBars = std::move(camadas);
  in.nk = nk;
  in.mk = mk;
  return in;
}

struct MenorAcoCase {
  const char* what;
  ColumnWindow design, check;
  CompressionBendingInput in;
  double as;  // < 0: the 8 % refusal
};

// Checks the design of the case by the converged equilibrium and by the section worked out apart:
// the area shown carries Nd and Md and 0.1 % less does not; a refusal has 8 % of Ac not carrying.
void confereMenorAco(const MenorAcoCase& c) {
  SCOPED_TRACE(c.what);
  EstadoSecao e;
  ASSERT_FALSE(checkCompressionBending(c.design, c.in, e).blocked());
  const DesignResult r = dimensionaPilar(c.design, c.in, e);
  auto carrega = [&](double as) { return carregaPorEquilibrio(c.check, c.in, r.ac, as, r.md); };
  const ColumnShape forma = columnFields(c.check).shape;
  auto aParte = [&](double as) {
    CompressionBendingInput k = c.in;
    k.as = as;
    return momentoRuinaAParte(forma, k, r.nd);
  };
  if (c.as < 0) {
    ASSERT_EQ(r.messages.size(), 1u);
    EXPECT_EQ(r.messages[0].id, RatioAbove8);
    EXPECT_FALSE(r.showAreas);
    for (int k = 0; k <= 100; ++k) EXPECT_FALSE(carrega(0.08 * r.ac * k / 100)) << k;
    return;
  }
  ASSERT_TRUE(r.showAreas);
  EXPECT_EQ(shown(r.asMostrada), c.as);
  EXPECT_TRUE(carrega(r.asMostrada));
  EXPECT_FALSE(carrega(abaixoDoMenor(r.asMostrada)));
  EXPECT_GE(aParte(r.asMostrada), r.md * (1 - 1e-7));
  EXPECT_LT(aParte(abaixoDoMenor(r.asMostrada)), r.md);
}

// `DesignResult::pelaBusca` marks a ratio that the least-ratio search gave, and no other: the sweeps
// take the designs of that search by it. The closed formula of pure compression on symmetric bars
// and the design search's root are not the search's where their area as written carries.
TEST(CompressionBendingTest, OnlyARatioTheLeastRatioSearchGaveIsMarkedAsItsOwn) {
  CompressionBendingInput circulo = circle(40, 0, 8);
  circulo.nk = 1500;
  const struct {
    const char* what;
    ColumnWindow w;
    CompressionBendingInput in;
    bool pelaBusca;
  } casos[] = {
      {"the closed formula, the concrete alone", ColumnWindow::Form12, rect(800, 0), false},
      {"the closed formula", ColumnWindow::Form14, circulo, false},
      {"the search's root", ColumnWindow::Form12, rect(800, 60), false},
      {"unequal layers under Mk 0", ColumnWindow::Form12,
       retanguloDesigual(59, 600, 190, 1, 1.1, 1, 95.9, 241.8, 3.8, {3, 2, 3, 2}, 179703.8, 0), true},
      {"a root whose area as written does not carry", ColumnWindow::Form12,
       retanguloDesigual(59, 600, 190, 1, 1.1, 1, 95.9, 241.8, 3.8, {3, 2, 3, 2}, 179703.8, 0.01), true},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.what);
    EstadoSecao e;
    ASSERT_FALSE(checkCompressionBending(c.w, c.in, e).blocked());
    const DesignResult r = dimensionaPilar(c.w, c.in, e);
    ASSERT_TRUE(r.showAreas);
    EXPECT_EQ(r.pelaBusca, c.pelaBusca);
  }
}

// With the layer at the far face far heavier than the rest and Nd near the concrete's, the moment of
// failure under Nd rises with the steel, peaks at a small ratio and falls again: 8 % of Ac may not
// carry where far less does. The design looks below 8 % before it refuses.
TEST(CompressionBendingTest, LeastSteelWhereTheMomentOfFailureFallsAsTheSteelGrows) {
  const CompressionBendingInput exemplo = retanguloDesigual(30, 600, 210, 1, 1.2, 1.5, 88.2, 206.6, 5.7,
                                                            {503, 2, 2}, 30780.43, 216.4389);
  // The converged moment of failure of the example at no steel, 1 % and 8 % of Ac, against Md.
  const double ac = 88.2 * 206.6;
  const double md = 150 * 216.4389;
  const struct {
    double taxa, momento;  // % of Ac, kNm
  } pontos[] = {{0, 303.58}, {1, 390.10}, {8, 173.66}};
  for (const auto& p : pontos) {
    SCOPED_TRACE(p.taxa);
    CompressionBendingInput k = exemplo;
    k.as = p.taxa / 100 * ac;
    EstadoSecao ek;
    const double omega = preparaVerificacao(ColumnWindow::Form13, k, ek);
    ek.nu = 1.5 * exemplo.nk / (ac * ek.sigmaCd);
    const MomentoRuina m = momentoRuina(ek, omega);
    ASSERT_TRUE(m.ok());
    const double kNm = m.mu * ac * k.h * ek.sigmaCd / 100;
    EXPECT_EQ(shown(kNm), p.momento);
    EXPECT_NEAR(momentoRuinaAParte(ColumnShape::Rectangle, k, 1.5 * exemplo.nk) / 100, kNm, 1e-6 * kNm);
    EXPECT_EQ(100 * kNm >= md, p.taxa == 1);
  }
  CompressionBendingInput caixao = retanguloDesigual(75, 500, 200, 1, 1.15, 1.5, 98, 221, 2.7, {526, 2, 2},
                                                     64189.98, 165.3724);
  caixao.bw = 12;
  caixao.hf = 81;
  // 8 % of Ac carries, and so do 0.25-0.37 % of Ac, between two steps of the design's scan, and
  // nothing else below 7.37 % (405.83 cm2, where a bisection from 0 to 8 % lands).
  CompressionBendingInput janela = retanguloDesigual(20, 600, 210, 1.4, 1.15, 1.4, 35, 175, 1.8, {875, 8, 2, 2},
                                                     4735.88, 40.2201);
  janela.bw = 10;
  janela.hf = 67;
  const MenorAcoCase cases[] = {
      {"rectangle, 503 bars at the far face", ColumnWindow::Form12, ColumnWindow::Form13, exemplo, 19.96},
      {"rectangle, two layers", ColumnWindow::Form12, ColumnWindow::Form13,
       retanguloDesigual(45, 500, 210, 1.4, 1.2, 1.4, 89, 243, 6.9, {338, 2}, 42170.64, 67.6499), 24.95},
      {"box", ColumnWindow::Form12d, ColumnWindow::Form13e, caixao, 88.27},
      {"box, a narrow window of ratios below 8 %", ColumnWindow::Form12d, ColumnWindow::Form13e, janela, 13.61},
  };
  for (const MenorAcoCase& c : cases) confereMenorAco(c);
}

// Mk = 0 on layers not symmetric about mid-depth: the area of pure compression carries Nd only off
// mid-depth, so the design takes the least ratio that carries Nd with no moment at mid-depth, as
// the smallest moment typed would. Symmetric layers and the circles keep the formula.
TEST(CompressionBendingTest, PureCompressionOnUnequalLayersIsTheLeastSteelThatCarries) {
  const CompressionBendingInput exemplo = retanguloDesigual(59, 600, 190, 1, 1.1, 1, 95.9, 241.8, 3.8,
                                                            {3, 2, 3, 2}, 179703.8, 0);
  CompressionBendingInput caixao = retanguloDesigual(25, 500, 200, 1, 1.15, 1.5, 95, 185, 1.5, {16, 2, 2, 2},
                                                     20601.91, 0);
  caixao.bw = 8;
  caixao.hf = 70;
  const MenorAcoCase cases[] = {
      // 1589.94 by the formula: 7 % short.
      {"rectangle, layers 3, 2, 3, 2", ColumnWindow::Form12, ColumnWindow::Form13, exemplo, 1712.92},
      // 27.76 by the formula.
      {"box, 16 bars at the far face", ColumnWindow::Form12d, ColumnWindow::Form13e, caixao, 74.38},
      // 8.3 by the formula: 24 times short.
      {"rectangle, 104 bars at the far face", ColumnWindow::Form12, ColumnWindow::Form13,
       retanguloDesigual(25, 600, 210, 1.4, 1.15, 1.5, 109, 70, 3.9, {104, 2}, 7953.12, 0), 197.71},
      // 15.57 by the formula (0.19 % of Ac); no ratio up to 8 % carries Nd at mid-depth.
      {"rectangle, 8 % does not carry", ColumnWindow::Form12, ColumnWindow::Form13,
       retanguloDesigual(70, 600, 210, 1.4, 1.15, 1.4, 35, 232, 6.9, {189, 2, 2}, 22749.17, 0), -1},
  };
  for (const MenorAcoCase& c : cases) confereMenorAco(c);
  // Symmetric layers and the circles: the whole section at εc2, As = (Nd − Ac σcd)/σ2 as before.
  CompressionBendingInput retangulo = rect(2000, 0);
  CompressionBendingInput caixaoSimetrico = box();
  caixaoSimetrico.nk = 5000;
  CompressionBendingInput circulo = circle(40, 0, 8);
  circulo.nk = 1500;
  CompressionBendingInput anel = circle(80, 50, 12);
  anel.nk = 4000;
  const struct {
    ColumnWindow w;
    CompressionBendingInput in;
    double as;
  } simetricas[] = {{ColumnWindow::Form12, retangulo, 37.76},
                    {ColumnWindow::Form12d, caixaoSimetrico, 23.56},
                    {ColumnWindow::Form14, circulo, 9.13},
                    {ColumnWindow::Form14c, anel, 13.79}};
  for (const auto& c : simetricas) {
    SCOPED_TRACE(columnFields(c.w).name);
    EstadoSecao ek;
    const DesignResult r = dimensionaPilar(c.w, c.in, ek);
    const double sigma2 = std::min(ek.Es * ek.epsC2 / 1000, ek.fyd);
    EXPECT_EQ(shown(r.asMostrada), c.as);
    EXPECT_EQ(shown(r.asMostrada), std::ceil(100 * std::max(0.0, (r.nd - r.ac * ek.sigmaCd) / sigma2)) / 100);
  }
  // The smallest moment typed gives the same area: the root of the design search with its stop rule
  // (1712.8987 cm2, which the window would cut to 1712.89) does not carry the forces.
  CompressionBendingInput momento = exemplo;
  momento.mk = 0.01;
  EstadoSecao e;
  EXPECT_EQ(dimensionaPilar(ColumnWindow::Form12, momento, e).asMostrada, 1712.92);
}

// The margin (kNcm) by which the section of `in` with the steel area `as` carries Nd (kN) and Md
// (kNcm) both ways, worked out apart: the smaller of M+(Nd) − Md and Md − M−(Nd), M+ the moment of
// failure under Nd, M− minus that of the same section with its layers in reverse order; minus
// infinity where Nd is not below the force of the whole section strained at εc2.
double margemDosDoisLadosAParte(ColumnShape forma, CompressionBendingInput in, double as, double nd,
                                double md) {
  in.as = as;
  const MaterialParameters m = parametrosMateriais(in.fck);
  const double fcd = in.fck / 10 / in.gammaC;
  const double fyd = in.fyk / 10 / in.gammaS;
  const double nMax = m.alphaC * fcd * comprimida(forma, in, in.h).area +
                      as * std::min(100 * in.es * m.epsC2 / 1000, fyd);
  if (nd >= nMax) return -std::numeric_limits<double>::infinity();
  const double mais = momentoRuinaAParte(forma, in, nd);
  std::reverse(in.layerBars.begin(), in.layerBars.end());
  const double menos = -momentoRuinaAParte(forma, in, nd);
  return std::min(mais - md, md - menos);
}

struct DoisLadosCase {
  const char* what;
  ColumnWindow design;
  CompressionBendingInput in;
  double as;           // cm2 shown; < 0: the 8 % refusal
  double asInvertida;  // the same with the layers typed in reverse order
  // A refusal: the least area in cents that carries both ways (the order typed first), above 8 %
  // of Ac; 0 where not checked.
  double menorAcimaDe8 = 0;
};

// With more bars towards the face that the moment compresses (layer n) and ν above 1, the section
// carries Nd only with a moment between M−(Nd) > 0 and M+(Nd): a smaller moment, a load nearer the
// centre, fails it by turning it the other way. The design takes the least ratio that carries both
// ways, and the same column gets the same steel under a centred load whichever order its layers are
// typed in. Each area is checked by the section worked out apart: it carries both ways and 0.1 % less
// does not (unless no steel is needed); a refusal has 8 % of Ac not carrying.
TEST(CompressionBendingTest, UnequalLayersTakeTheLeastSteelThatCarriesBothWays) {
  auto caixao = [](CompressionBendingInput in, double bw, double hf) {
    in.bw = bw;
    in.hf = hf;
    return in;
  };
  const DoisLadosCase cases[] = {
      // Shown 72.25 (that area carries Nd = 8542.38 kN only between 135.88 and 157.84 kNm).
      {"rectangle, 6/9/10 bars, Mk 0", ColumnWindow::Form12,
       retanguloDesigual(20, 500, 210, 1.4, 1.15, 1.4, 72, 63, 3.5, {6, 9, 10}, 6101.7, 0), 86.22, 86.22},
      // Shown 24.6.
      {"rectangle, 2/9/10 bars, Mk 0", ColumnWindow::Form12,
       retanguloDesigual(25, 600, 210, 1.4, 1.15, 1.4, 22, 118, 4.5, {2, 9, 10}, 3552.5, 0), 39.08, 39.08},
      // Shown 38.49.
      {"box, eight layers, Mk 0", ColumnWindow::Form12d,
       caixao(retanguloDesigual(35, 500, 210, 1.5, 1.15, 1.3, 75, 59, 3, {2, 2, 2, 4, 2, 2, 10, 9}, 6064.7, 0),
              10, 18),
       66.83, 66.83},
      // Shown 96.2; reversed, the search's root carries both ways and is kept.
      {"rectangle, 2/3/7/9 bars, e/h 0.0005", ColumnWindow::Form12,
       retanguloDesigual(35, 500, 210, 1.4, 1.15, 1.4, 29, 109, 3.5, {2, 3, 7, 9}, 7684, 2.6669), 174.59, 175.3},
      // Shown 88.84; the least area that carries both ways is 262.07 cm2, 11.2 % of Ac.
      {"rectangle, 2/10 bars, fck 85", ColumnWindow::Form12,
       retanguloDesigual(85, 500, 210, 1.4, 1.15, 1.4, 26, 90, 2.5, {2, 10}, 9875.4, 29.1058), -1, -1, 262.08},
      // A root with negative steel under ν far above 1; 76.5 shown once, on the pure-compression
      // bound, where the bars' own moment is some 400 kNm against Md 42 kNm.
      {"rectangle, 2/2/2/12/8 bars, e/h 0.0126", ColumnWindow::Form12,
       retanguloDesigual(20, 500, 200, 1.4, 1.15, 1.4, 20, 70, 4, {2, 2, 2, 12, 8}, 3400, 30), -1, -1, 150.67},
      // Shown 1589.94 (the formula of pure compression); the other order was mended before.
      {"rectangle, 2/3/2/3 bars, Mk 0", ColumnWindow::Form12,
       retanguloDesigual(59, 600, 190, 1, 1.1, 1, 95.9, 241.8, 3.8, {2, 3, 2, 3}, 179703.8, 0), 1712.92, 1712.92},
      // A far-face layer of hundreds of bars under ν near 1: the moment of failure rises, falls and
      // rises again with the ratio, and the first window of carrying ratios is narrower than a step
      // of 0.2 % of Ac. Shown 290.47, 755.33 and 764.81, the second rise.
      {"rectangle, 578 bars at the far face", ColumnWindow::Form12,
       retanguloDesigual(25, 600, 210, 1.4, 1.15, 1.4, 60.1, 172.6, 4.4, {578, 5, 4, 2}, 10976.7, 243.6304),
       72.06, 0.28},
      {"box, 488 bars at the far face", ColumnWindow::Form12d,
       caixao(retanguloDesigual(25, 600, 210, 1.2, 1, 1, 158.8, 103.8, 9.1, {488, 3}, 23493.8, 17.632), 45.7,
              26.2),
       405.48, 180.67},
      {"box, 716 bars at the far face", ColumnWindow::Form12d,
       caixao(retanguloDesigual(25, 600, 200, 1.2, 1.1, 1, 83.8, 208.8, 3.7, {716, 3, 4, 3}, 25406.3, 1595.373),
              26.3, 68.5),
       3.58, 0.01},
      // The bars near mid-depth (d'/h 0.41 and 0.33) and a layer of hundreds of bars at the
      // compressed face: the moment of failure falls as steel is added, and the design search finds
      // a second crossing far above 8 % of Ac (1816.97 cm2 for the first, 20.7 %), while no steel
      // (M+ = −M− = 7579.09 kNm against Md 7565.31) or 1.98 % of Ac carries. Both used to get the
      // 8 % message.
      {"rectangle, 325 bars at the compressed face, d'/h 0.41", ColumnWindow::Form12,
       retanguloDesigual(90, 500, 210, 1.4, 1.15, 1.4, 53.795, 162.77, 66.451, {8, 4, 10, 325}, 11431.61, 5403.794),
       0, 0},
      {"rectangle, 920 bars at the compressed face, d'/h 0.33", ColumnWindow::Form12,
       retanguloDesigual(90, 600, 200, 1.4, 1.15, 1.4, 32, 105, 34.7, {7, 920}, 4232.47, 1357.6187), 66.61, 23.93},
      // The search's root lands on the pure-compression bound itself (15.405 cm2), where M+ is the
      // bars' own moment, 1848.6 kNcm, below Md 1888.7: it is tested both ways like every kept root
      // (and a ratio a hair above the bound carries).
      {"rectangle, root on the pure-compression bound", ColumnWindow::Form12,
       retanguloDesigual(40, 600, 200, 1.5, 1.1, 1, 39, 42, 3.5, {2, 9, 9, 5, 10}, 4329, 18.8869), 15.41, 20.16},
      // Mk 0: the same column in both orders. The least area both ways is 1448.0586 cm2; the two
      // orders used to give 1448.0600 and 1448.0613 (the window, which cuts areas to the cent from
      // 327.66 on, showed 1448.05 and 1448.06), the first keeping the bits of a scan made on one
      // side only.
      {"box, seven layers, Mk 0", ColumnWindow::Form12d,
       caixao(retanguloDesigual(42, 500, 210, 1.79, 1.13, 1.67, 210.03, 104.64, 7.97, {17, 3, 3, 3, 2, 4, 19},
                                58453.34, 0),
              23.645, 42.654),
       1448.06, 1448.06},
      // Mk 0, ν above 1 and bars whose own moment about mid-depth vanishes (the outer layers differ
      // by one bar at the full arm, the next ones by two the other way at half of it): the
      // uniformly strained section carries Nd at
      // mid-depth, and the least ratio lies on the pure-compression bound itself. The area is taken
      // a bracket width of 10^-6 above it, as any bracket is closed, so that Nd stays within the
      // bound beyond the last bits.
      {"box, 4/7/3/9/3 bars, Mk 0", ColumnWindow::Form12d,
       caixao(retanguloDesigual(20, 600, 200, 1.2, 1.15, 1.4, 70, 157, 6.8, {4, 7, 3, 9, 3}, 13660.5, 0), 35, 66),
       88.89, 88.89},
  };
  for (const DoisLadosCase& c : cases) {
    double primeira = -1;  // the area of the order typed first
    for (const bool invertida : {false, true}) {
      CompressionBendingInput in = c.in;
      if (invertida) std::reverse(in.layerBars.begin(), in.layerBars.end());
      SCOPED_TRACE(std::string(c.what) + (invertida ? ", layers reversed" : ""));
      const double esperada = invertida ? c.asInvertida : c.as;
      EstadoSecao e;
      ASSERT_FALSE(checkCompressionBending(c.design, in, e).blocked());
      const DesignResult r = dimensionaPilar(c.design, in, e);
      const ColumnShape forma = columnFields(c.design).shape;
      auto margem = [&](double as) { return margemDosDoisLadosAParte(forma, in, as, r.nd, r.md); };
      // The converged moments leave a margin of their last bits only: 10^-9 of Nd h.
      const double tolerancia = 1e-9 * r.nd * in.h;
      if (esperada < 0) {
        ASSERT_FALSE(r.showAreas);
        ASSERT_EQ(r.messages.size(), 1u);
        EXPECT_EQ(r.messages[0].id, RatioAbove8);
        for (int k = 0; k <= 100; ++k) EXPECT_LT(margem(0.08 * r.ac * k / 100), 0) << k;
        // The least area that carries both ways lies above 8 % of Ac.
        if (!invertida && c.menorAcimaDe8 > 0) {
          EXPECT_GE(margem(c.menorAcimaDe8), 0);
          EXPECT_LT(margem(c.menorAcimaDe8 - 0.01), 0);
        }
        continue;
      }
      ASSERT_TRUE(r.showAreas);
      EXPECT_EQ(shown(r.asMostrada), esperada);
      // Under Mk 0 the two orders are the same column: the same area to the last bit, so the same
      // text whatever the rounding of the window.
      if (invertida && c.in.mk == 0) {
        EXPECT_EQ(r.omega, primeira);
      }
      primeira = r.omega;
      EXPECT_GE(margem(r.asMostrada), -tolerancia);
      if (r.asMostrada > 0) {
        EXPECT_LT(margem(abaixoDoMenor(r.asMostrada)), 0);
      }
      EXPECT_TRUE(resiste(e, r.omega, Sentido::DosDoisLados));
    }
  }
}

// M−(Nd) is minus the moment of failure of the section turned over; for bars symmetric about
// mid-depth it is −M+(Nd), and the design of such sections and of the circles keeps its values.
TEST(CompressionBendingTest, TheMomentTurnedTheOtherWayOfSymmetricBarsIsMinusTheMomentOfFailure) {
  CompressionBendingInput in = box();
  in.as = 14.73;
  in.nd = 4200;
  EstadoSecao e;
  const double omega = preparaVerificacao(ColumnWindow::Form13e, in, e);
  e.nu = in.nd / (areaConcreto(ColumnShape::Box, in) * e.sigmaCd);
  const MomentoRuina mais = momentoRuina(e, omega);
  const MomentoRuina menos = momentoRuina(e, omega, Lado::Oposto);
  ASSERT_TRUE(mais.ok());
  ASSERT_TRUE(menos.ok());
  EXPECT_EQ(menos.mu, -mais.mu);
  // Unequal layers: the section turned over is the same section with its layers in reverse order.
  in.layerBars = {4, 2, 2, 8};
  preparaVerificacao(ColumnWindow::Form13e, in, e);
  EstadoSecao invertida = e;
  in.layerBars = {8, 2, 2, 4};
  preparaVerificacao(ColumnWindow::Form13e, in, invertida);
  invertida.nu = e.nu;
  EXPECT_EQ(momentoRuina(e, omega, Lado::Oposto).mu, -momentoRuina(invertida, omega).mu);
  EXPECT_EQ(momentoRuina(invertida, omega, Lado::Oposto).mu, -momentoRuina(e, omega).mu);
}


// The area a design window shows, typed into the check window of the same section as its box of five
// characters takes it (rounded up), with Nd = γf Nk: the check accepts it and shows a moment of
// failure not below Md but for its own 0.5 % allowance and the display's cent. Designs on the
// pure-compression bound (Mk 0 on bars symmetric about mid-depth, and a root raised to the bound)
// showed the bound's area cut or rounded below it; roots of the search's stop rule met away from the
// root, and areas rounded down to the cent, carried less than Md.
TEST(CompressionBendingTest, TheAreaShownIsAcceptedByItsCheckWindowAndCarriesMd) {
  CompressionBendingInput circulo = circle(185.97, 0, 8);
  circulo.nk = 23642.4;
  circulo.fck = 29, circulo.fyk = 600, circulo.es = 200, circulo.dPrime = 21.015;
  circulo.gammaC = 1.6, circulo.gammaS = 1.15, circulo.gammaF = 1.6;
  CompressionBendingInput anel = circle(190.8, 110.44, 20);
  anel.nk = 72742.98, anel.mk = 11.5627;
  anel.fck = 90, anel.fyk = 500, anel.es = 210, anel.dPrime = 3.2357;
  anel.gammaC = 1.4, anel.gammaS = 1, anel.gammaF = 1.4;
  CompressionBendingInput caixao = retanguloDesigual(71, 600, 210, 1.4, 1.4, 2, 152.91, 133.75, 4.2054,
                                                     {4, 7, 17, 14, 9, 19, 12, 7}, 29250.95, 2.0502);
  caixao.bw = 52.123, caixao.hf = 12.455;
  CompressionBendingInput pequeno = circle(26, 0, 14);
  pequeno.nk = 2966.34;
  pequeno.fck = 90, pequeno.fyk = 600, pequeno.es = 210, pequeno.dPrime = 7.5;
  pequeno.gammaC = 1.5, pequeno.gammaS = 1.15, pequeno.gammaF = 1.4;
  const struct {
    const char* what;
    ColumnWindow design, check;
    CompressionBendingInput in;
    double mostrada;  // the area shown, cm2
    double nd = 0;    // kN, Nd as typed into the check window where not γf Nk to the last bit
  } cases[] = {
      // The bound's area 4.12056, shown 4.12.
      {"circle, Mk 0", ColumnWindow::Form14, ColumnWindow::Form15, circulo, 4.13},
      // A root raised to the bound, 22.93046, shown 22.93.
      {"rectangle, raised root", ColumnWindow::Form12, ColumnWindow::Form13,
       retanguloDesigual(44, 600, 200, 1.4, 1.15, 1.4, 44.944, 122.4, 12.143, {6, 13, 2, 16, 12, 15, 75, 4},
                         11152.24, 172.6935),
       22.94},
      // The stop rule met at ξ 10.9366 (the root 10.9322): 541.13 carried 15.69 of Md 16.19 kNm; the
      // least that carries is 541.14117.
      {"annulus, the stop rule away from the root", ColumnWindow::Form14c, ColumnWindow::Form25, anel, 541.15},
      // The stop rule met at ξ 1.39625 (the root 1.38874): 0.92 carried 4.02 of Md 4.10 kNm.
      {"box, the stop rule away from the root", ColumnWindow::Form12d, ColumnWindow::Form13e, caixao, 0},
      // γf Nk = 4152.876 kN typed to the cent: the least cent on the bound, 42.23, refused 4152.88.
      {"circle, Mk 0, Nd typed to the cent", ColumnWindow::Form14, ColumnWindow::Form15, pequeno, 42.24, 4152.88},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EstadoSecao e;
    ASSERT_FALSE(checkCompressionBending(c.design, c.in, e).blocked());
    const DesignResult r = dimensionaPilar(c.design, c.in, e);
    ASSERT_TRUE(r.showAreas);
    if (c.mostrada > 0) {
      EXPECT_EQ(r.asMostrada, c.mostrada);
    }
    // Typed back, rounded up to what the box of five characters takes.
    CompressionBendingInput k = c.in;
    k.as = r.asMostrada;
    for (int casas = 2; casas >= 0; --casas) {
      const double f = std::pow(10.0, casas);
      const double acima = std::ceil(r.asMostrada * f - 1e-9) / f;
      char texto[64];
      std::snprintf(texto, sizeof texto, "%.*f", casas, acima);
      std::string t = texto;
      if (casas > 0) {
        while (t.back() == '0') t.pop_back();
        if (t.back() == '.') t.pop_back();
      }
      if (t.size() <= 5) {
        k.as = acima;
        break;
      }
    }
    k.nd = c.nd > 0 ? c.nd : c.in.gammaF * c.in.nk;
    EstadoSecao ek;
    ASSERT_FALSE(checkCompressionBending(c.check, k, ek).blocked());
    const CheckResult v = verificaPilar(c.check, k, ek);
    if (!v.complete) {
      ADD_FAILURE() << "the check refuses As " << k.as;
      continue;
    }
    const double md = c.in.gammaF * c.in.mk;
    EXPECT_GE(v.md, md * (1 - kDesvioRegraDeParada) - 0.01) << "As " << k.as;
  }
}

}  // namespace
}  // namespace zirta::columns
