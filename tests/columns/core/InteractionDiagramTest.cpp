#include "columns/core/InteractionDiagram.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "columns/SecaoAParte.h"
#include "shared/SteelStress.h"

namespace zirta::columns {
namespace {

using enum ColumnCheckId;

CompressionBendingInput rect(double as) {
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
  in.as = as;
  return in;
}

CompressionBendingInput box(double as) {
  CompressionBendingInput in = rect(as);
  in.fck = 30;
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

CompressionBendingInput circleWithSteel(double h, double ho, int n, double as) {
  CompressionBendingInput in;
  in.fck = ho > 0 ? 30 : 25;
  in.fyk = 500;
  in.es = 210;
  in.h = h;
  in.ho = ho;
  in.dPrime = 4;
  in.n = n;
  in.as = as;
  return in;
}

struct PointCase {
  const char* what;
  ColumnWindow w;
  CompressionBendingInput in;
  double nuMax;
  int k;
  double n, m;
};

TEST(InteractionDiagramTest, PointsOfTheExamples) {
  const PointCase cases[] = {
      {"rectangle, point 1", ColumnWindow::Form13, rect(12.06), 1.417134, 1, 0, 86.1090},
      {"rectangle, point 50", ColumnWindow::Form13, rect(12.06), 1.417134, 50, 851.7119, 118.9066},
      // Near pure compression the search's stop rule stopped at 5.1974, 8 % short of the section.
      {"rectangle, point 99", ColumnWindow::Form13, rect(12.06), 1.417134, 99, 1703.4238, 5.6336},
      {"rectangle, point 100", ColumnWindow::Form13, rect(12.06), 1.417134, 100, 1720.8057, 0},
      {"rectangle without steel", ColumnWindow::Form13, rect(0), 1, 50, 601.0101, 60.7081},
      {"circle", ColumnWindow::Form15, circleWithSteel(40, 0, 8, 25.13), 1.587936, 50, 1410.9306, 146.5004},
      {"annulus", ColumnWindow::Form25, circleWithSteel(80, 50, 12, 14.73), 1.117819, 50, 2905.1594, 660.9894},
      {"box", ColumnWindow::Form13e, box(14.73), 1.102926, 50, 3281.2055, 838.2393},
  };
  for (const PointCase& c : cases) {
    SCOPED_TRACE(c.what);
    EstadoSecao e;
    const DiagramaInteracao d = CalculaDiagramaInteracao(c.w, c.in, e);
    ASSERT_TRUE(d.ok());
    EXPECT_NEAR(d.nuMax, c.nuMax, 5e-7);
    EXPECT_NEAR(d.pontos[static_cast<std::size_t>(c.k)][0], c.n, 5e-5);
    EXPECT_NEAR(d.pontos[static_cast<std::size_t>(c.k)][1], c.m, 5e-5);
  }
}

TEST(InteractionDiagramTest, ExtremesAndAxesOfTheRectangle) {
  EstadoSecao e;
  const DiagramaInteracao d = CalculaDiagramaInteracao(ColumnWindow::Form13, rect(12.06), e);
  ASSERT_TRUE(d.ok());
  EXPECT_NEAR(d.mMax, 143.9656, 5e-5);
  EXPECT_EQ(d.pontoMMax, 32);
  EXPECT_EQ(d.nMin, 0);
  EXPECT_EQ(d.mMin, 0);
  EXPECT_NEAR(d.eixoNMin(), -86.0403, 5e-5);
  EXPECT_NEAR(d.eixoNMax(), 1806.8460, 5e-5);
  EXPECT_NEAR(d.eixoMMin(), -7.1983, 5e-5);
  EXPECT_NEAR(d.eixoMMax(), 151.1638, 5e-5);
  // Rows in increasing N, no negative moment, 100 rows for the chart.
  for (int k = 2; k <= kPontosDiagrama; ++k) EXPECT_GT(d.pontos[k][0], d.pontos[k - 1][0]);
  for (int k = 1; k <= kPontosDiagrama; ++k) EXPECT_GE(d.pontos[k][1], 0);
  EXPECT_EQ(d.linhas().size(), 100u);
}

// Pure compression and the balanced point, worked out by hand from the section without any search.
TEST(InteractionDiagramTest, IndependentPoints) {
  EstadoSecao e;
  const CompressionBendingInput in = rect(12.06);
  const DiagramaInteracao d = CalculaDiagramaInteracao(ColumnWindow::Form13, in, e);
  ASSERT_TRUE(d.ok());
  const double sigmaCd = 0.85 * 2.5 / 1.4;
  const double fyd = 50 / 1.15;
  const double ac = 20 * 40;
  // Pure compression: block over the whole section, both layers at Es · 2 per mil = 42 kN/cm2.
  EXPECT_NEAR(d.pontos[100][0], ac * sigmaCd + 12.06 * std::min(21000 * 0.002, fyd), 1e-9);

  // Balanced point: εcu 3.5 per mil at the top, εyd at the bottom layer (d = 36 cm); the top layer
  // (d' = 4) yields in compression, so the steel forces cancel: N is the block's alone and M is
  // the block's moment plus the two layers' couple about mid-depth.
  const double eyd = fyd / 21000 * 1000;
  const double x = 3.5 / (3.5 + eyd) * 36;
  const double nb = 0.8 * x * 20 * sigmaCd;
  const double mb = (nb * (20 - 0.4 * x) + 2 * 6.03 * fyd * 16) / 100;
  // The curve through the two points bracketing Nb, linearly interpolated.
  int k = 1;
  while (d.pontos[k + 1][0] < nb) ++k;
  const double t = (nb - d.pontos[k][0]) / (d.pontos[k + 1][0] - d.pontos[k][0]);
  const double m = d.pontos[k][1] + t * (d.pontos[k + 1][1] - d.pontos[k][1]);
  // The search stops at |f| <= 0.001 of ν, which moves μ by up to about 0.001: in kNm that is
  // 0.001 Ac h σcd/100 = 0.49 kNm here, on a moment of 144 kNm.
  EXPECT_NEAR(m, mb, 0.001 * ac * 40 * sigmaCd / 100);

  // Pure bending: point 1 is the moment of the check core under Nd = 0 (86.11 on screen).
  EstadoSecao e2;
  CompressionBendingInput zero = in;
  zero.nd = 0;
  EXPECT_NEAR(verificaPilar(ColumnWindow::Form13, zero, e2).md, d.pontos[1][1], 1e-9);
}

TEST(InteractionDiagramTest, WithoutSteelTheRectangleFollowsTheBlockParabola) {
  EstadoSecao e;
  const CompressionBendingInput in = rect(0);
  const DiagramaInteracao d = CalculaDiagramaInteracao(ColumnWindow::Form13, in, e);
  ASSERT_TRUE(d.ok());
  EXPECT_EQ(d.nuMax, 1);
  EXPECT_EQ(d.pontos[1][0], 0);
  EXPECT_EQ(d.pontos[1][1], 0);
  const double sigmaCd = 0.85 * 2.5 / 1.4;
  const double ac = 800;
  for (int k = 1; k < kPontosDiagrama; ++k) {
    const double nu = d.pontos[k][0] / (ac * sigmaCd);
    const double closed = 0.5 * nu * (1 - nu) * ac * 40 * sigmaCd / 100;
    // The search stops at |f| <= 0.001 of ν: the moment within 0.001 · Ac h σcd/100 · (1/2).
    EXPECT_NEAR(d.pontos[k][1], closed, 0.0005 * ac * 40 * sigmaCd / 100) << k;
  }
}

struct RoundTrip {
  const char* what;
  ColumnWindow w;
  CompressionBendingInput in;
};

// Every point fed back to the check core as Nd, with the diagram's constants, returns its moment.
TEST(InteractionDiagramTest, PointsRoundTripThroughTheCheck) {
  CompressionBendingInput rect60 = rect(12.06);
  rect60.fck = 60;
  const RoundTrip cases[] = {
      {"rectangle", ColumnWindow::Form13, rect(12.06)},
      {"rectangle fck 60", ColumnWindow::Form13, rect60},
      {"box", ColumnWindow::Form13e, box(14.73)},
      {"circle", ColumnWindow::Form15, circleWithSteel(40, 0, 8, 25.13)},
      {"annulus", ColumnWindow::Form25, circleWithSteel(80, 50, 12, 14.73)},
  };
  for (const RoundTrip& c : cases) {
    SCOPED_TRACE(c.what);
    EstadoSecao e;
    const DiagramaInteracao d = CalculaDiagramaInteracao(c.w, c.in, e);
    ASSERT_TRUE(d.ok());
    for (int k = 1; k < kPontosDiagrama; ++k) {
      CompressionBendingInput in = c.in;
      in.nd = d.pontos[k][0];
      EstadoSecao e2;
      const CheckResult r = verificaPilar(c.w, in, e2, constantesDiagrama(c.w));
      ASSERT_TRUE(r.complete) << k;
      const double m = d.pontos[k][1];
      EXPECT_NEAR(r.md, m, m == 0 ? 1e-6 : 1e-6 * m) << k;
    }
  }
}

// Every point is the section's moment of failure under its axial force, with the diagram's own
// stress of the block (0.85 fcd, 0.80 fcd for the circles), as worked out apart: within 0.5 % where
// the search's stop rule stands, and the section's own to the last digits where the stop rule lies
// farther off, near pure compression above all (point 99 of the rectangle: the stop rule 5.20 kNm).
TEST(InteractionDiagramTest, PointsAreTheSectionsMomentOfFailure) {
  CompressionBendingInput desigual = rect(40);
  desigual.n = 4;
  desigual.gridRows = 5;
  desigual.layerBars = {2, 2, 4, 12};
  CompressionBendingInput alta = box(120);
  alta.fck = 80;
  alta.layerBars = {2, 9, 2, 3};
  const RoundTrip cases[] = {
      {"rectangle", ColumnWindow::Form13, rect(12.06)},
      {"rectangle, 12 bars at the compressed face", ColumnWindow::Form13, desigual},
      {"box", ColumnWindow::Form13e, box(14.73)},
      {"box, fck 80", ColumnWindow::Form13e, alta},
      {"circle", ColumnWindow::Form15, circleWithSteel(40, 0, 8, 25.13)},
      {"annulus", ColumnWindow::Form25, circleWithSteel(80, 50, 12, 14.73)},
  };
  int convergidos = 0;
  for (const RoundTrip& c : cases) {
    SCOPED_TRACE(c.what);
    EstadoSecao e;
    const DiagramaInteracao d = CalculaDiagramaInteracao(c.w, c.in, e);
    ASSERT_TRUE(d.ok());
    const ColumnShape forma = columnFields(c.w).shape;
    const aparte::Secao s(forma, c.in, constantesDiagrama(c.w).fatorTensao);
    for (int k = 1; k <= kPontosDiagrama; ++k) {
      const double aParte = std::max(0.0, s.momentoRuina(d.pontos[k][0]) / 100);
      const double m = d.pontos[k][1];
      EXPECT_LE(std::abs(m - aParte), 0.005 * aParte + 1e-9) << k;
      if (std::abs(m - aParte) <= 1e-7 * aParte + 1e-9) ++convergidos;
    }
  }
  // Some points keep the stop rule's value, others are the converged ones.
  EXPECT_GT(convergidos, 0);
  EXPECT_LT(convergidos, 6 * 100);
}

// With the check's own constants the rectangle and the box up to fck 50 still lie on their curve;
// the circles do not (0.765 fcd in the check against 0.80 fcd in the diagram).
TEST(InteractionDiagramTest, CheckOwnConstantsAgreeForRectanglesOnly) {
  for (auto [w, in] : {std::pair{ColumnWindow::Form13, rect(12.06)},
                       std::pair{ColumnWindow::Form13e, box(14.73)}}) {
    EstadoSecao e;
    const DiagramaInteracao d = CalculaDiagramaInteracao(w, in, e);
    for (int k = 1; k < kPontosDiagrama; ++k) {
      CompressionBendingInput c = in;
      c.nd = d.pontos[k][0];
      EstadoSecao e2;
      const double m = d.pontos[k][1];
      EXPECT_NEAR(verificaPilar(w, c, e2).md, m, m == 0 ? 1e-6 : 1e-6 * m) << k;
    }
  }
  CompressionBendingInput in = circleWithSteel(40, 0, 8, 25.13);
  EstadoSecao e;
  const DiagramaInteracao d = CalculaDiagramaInteracao(ColumnWindow::Form15, in, e);
  EXPECT_NEAR(d.pontos[50][0], 1410.93, 0.005);
  EXPECT_NEAR(d.pontos[50][1], 146.50, 0.005);
  in.nd = 1410.93;
  EstadoSecao e2;
  EXPECT_NEAR(verificaPilar(ColumnWindow::Form15, in, e2).md, 140.7, 0.05);
}

// The material parameters come from the fck read now, not from the last calculation.
TEST(InteractionDiagramTest, MaterialsFollowTheFckRead) {
  EstadoSecao stale;
  stale.setMaterials(parametrosMateriais(90));
  EstadoSecao fresh;
  const DiagramaInteracao a = CalculaDiagramaInteracao(ColumnWindow::Form13, rect(12.06), stale);
  const DiagramaInteracao b = CalculaDiagramaInteracao(ColumnWindow::Form13, rect(12.06), fresh);
  EXPECT_EQ(stale.lambda, 0.8);
  EXPECT_EQ(stale.epsCu, 3.5);
  for (int k = 1; k <= kPontosDiagrama; ++k) EXPECT_EQ(a.pontos[k], b.pontos[k]);
}

struct DiagramRefusalCase {
  const char* what;
  ColumnWindow w;
  std::function<void(CompressionBendingInput&)> change;
  ColumnCheckId id;
  std::string focus;
};

TEST(InteractionDiagramTest, RefusalsInOrderWithTheirFocus) {
  const DiagramRefusalCase cases[] = {
      {"fck 0", ColumnWindow::Form13, [](auto& in) { in.fck = 0; }, FckNotPositive, "Text1"},
      {"fyk 0", ColumnWindow::Form13, [](auto& in) { in.fyk = 0; }, FykNotPositive, "Text2"},
      {"Es 0", ColumnWindow::Form15, [](auto& in) { in.es = 0; }, EsNotPositive, "Text3"},
      {"bw > b/2", ColumnWindow::Form13e, [](auto& in) { in.bw = 31; }, BwAboveHalfB, "Text12"},
      {"hf > h/2", ColumnWindow::Form13e, [](auto& in) { in.hf = 41; }, HfAboveHalfH, "Text13"},
      {"d' = h", ColumnWindow::Form13, [](auto& in) { in.dPrime = 40; }, DPrimeNotBelowH, "Text6"},
      {"d' = h/2", ColumnWindow::Form13, [](auto& in) { in.dPrime = 20; }, DPrimeNotBelowHalfH, "Text6"},
      {"n 0", ColumnWindow::Form13, [](auto& in) { in.n = 0; }, LayersNotPositive, "Text7"},
      {"n 301", ColumnWindow::Form13e, [](auto& in) { in.n = 301; }, LayersAbove300, "Text7"},
      {"n 1", ColumnWindow::Form13,
       [](auto& in) {
         in.n = 1;
         in.gridRows = 2;
       },
       LayerGridOutdated, "Command3"},
      {"grid outdated", ColumnWindow::Form13, [](auto& in) { in.gridRows = 1; }, LayerGridOutdated,
       "Command3"},
      {"layer of 1 bar", ColumnWindow::Form13, [](auto& in) { in.layerBars = {3, 1}; }, LayerBarsBelow2,
       "Command3"},
      {"too many bars", ColumnWindow::Form13,
       [](auto& in) {
         in.n = 300;
         in.gridRows = 301;
         in.layerBars.assign(300, 999);
       },
       TotalBarsAboveLimit, "Command3"},
      {"Nd < 0 box", ColumnWindow::Form13e, [](auto& in) { in.nd = -1; }, NdNegative, "Text10"},
      {"As < 0 rectangle", ColumnWindow::Form13, [](auto& in) { in.as = -1; }, AsNegativeLayers,
       "Command3"},
      {"γc box", ColumnWindow::Form13e, [](auto& in) { in.gammaC = 0.9; }, GammaBelow1, "Text8"},
      {"γs", ColumnWindow::Form13, [](auto& in) { in.gammaS = 0.9; }, GammaBelow1, "Text14"},
      {"diameter 0", ColumnWindow::Form15, [](auto& in) { in.h = 0; }, DiameterNotPositive, "Text4"},
      {"outer 0", ColumnWindow::Form25, [](auto& in) { in.h = 0; }, OuterDiameterNotPositive, "Text4"},
      {"ho = h", ColumnWindow::Form25, [](auto& in) { in.ho = 80; }, InnerDiameterNotBelowOuter, "Text11"},
      {"d' > wall/2", ColumnWindow::Form25, [](auto& in) { in.dPrime = 7.6; }, DPrimeAboveHalfWall, "Text5"},
      {"circle d' = h/2", ColumnWindow::Form15, [](auto& in) { in.dPrime = 20; }, DPrimeNotBelowHalfDiameter,
       "Text5"},
      {"7 bars", ColumnWindow::Form15, [](auto& in) { in.n = 7; }, BarsOdd, "Text6"},
      {"302 bars", ColumnWindow::Form25, [](auto& in) { in.n = 302; }, BarsAbove300, "Text6"},
      {"As < 0 annulus", ColumnWindow::Form25, [](auto& in) { in.as = -1; }, AsNegative, "Text7"},
      {"Nd beyond νmax", ColumnWindow::Form15, [](auto& in) { in.nd = 3000; }, SectionCannotCarryNd, ""},
  };
  for (const DiagramRefusalCase& c : cases) {
    SCOPED_TRACE(c.what);
    const ColumnShape s = columnFields(c.w).shape;
    CompressionBendingInput in = s == ColumnShape::Rectangle ? rect(12.06)
                                 : s == ColumnShape::Box     ? box(14.73)
                                 : s == ColumnShape::Circle  ? circleWithSteel(40, 0, 8, 25.13)
                                                             : circleWithSteel(80, 50, 12, 14.73);
    c.change(in);
    EstadoSecao e;
    const DiagramaInteracao d = CalculaDiagramaInteracao(c.w, in, e);
    ASSERT_EQ(d.stops.size(), 1u);
    EXPECT_EQ(d.stops[0].id, c.id);
    EXPECT_EQ(d.stops[0].focus, c.focus);
    EXPECT_EQ(d.stops[0].title, "ZIRTA");
  }
  EXPECT_EQ(columnMessageText(FckNotPositive), "Forneça um valor positivo para fck.");
  EXPECT_EQ(columnMessageText(LayersNotPositive), "Forneça um valor positivo para n.");
  EXPECT_EQ(columnMessageText(AsNegativeLayers), "Forneça um valor positivo para a área de aço.");
}

// What the diagram accepts that the calculate button questions or refuses, and the exact limit.
TEST(InteractionDiagramTest, AcceptsWhatOnlyTheCalculationRefuses) {
  CompressionBendingInput low = rect(12.06);
  low.fck = 10;
  low.fyk = 420;
  low.b = 12;
  EstadoSecao e;
  EXPECT_TRUE(CalculaDiagramaInteracao(ColumnWindow::Form13, low, e).ok());
  // Rectangle: Nd only has to be non-negative; two Nd give the same curve.
  CompressionBendingInput a = rect(12.06), b = rect(12.06);
  b.nd = 5000;
  EstadoSecao ea, eb;
  EXPECT_EQ(CalculaDiagramaInteracao(ColumnWindow::Form13, a, ea).pontos,
            CalculaDiagramaInteracao(ColumnWindow::Form13, b, eb).pontos);
  // Circle: νd = νmax passes.
  CompressionBendingInput c = circleWithSteel(40, 0, 8, 25.13);
  EstadoSecao ec;
  const DiagramaInteracao d = CalculaDiagramaInteracao(ColumnWindow::Form15, c, ec);
  c.nd = d.pontos[100][0];
  EstadoSecao ed;
  EXPECT_TRUE(CalculaDiagramaInteracao(ColumnWindow::Form15, c, ed).ok());
}

}  // namespace
}  // namespace zirta::columns
