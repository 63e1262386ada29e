/*
 * Checks the eccentricities and design situations of rectangular or custom column sections against
 * values worked out by hand. Most tests start from one shared example, change a few inputs, run
 * the calculation and compare the eccentricity pairs, column type or refusal it returns. Input
 * checking is a separate call that returns an ordered list of messages, so a run can still refuse
 * for slenderness or critical load. Lengths of the section and eccentricities are in cm, column
 * lengths in m, forces in kN and moments in kNm.
 */
#include "columns/core/DesignSituations.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace zirta::columns {
namespace {

// The worked example: 20 × 20 cm, lex = ley = 4 m, fck 20 MPa, Ecs 25757 MPa, φ 2.5, γc = γf = 1.4,
// Fk 1000 kN, no moments.
SituacoesInput exemplo()
{
  // Only Fk is set here, so the rest of the example comes from the default values of
  // SituacoesInput. Changing one of those defaults shifts the expected numbers across these tests.
  SituacoesInput in;
  in.fk = 1000;
  return in;
}

// The creep factor of the example written out by hand: Ne = π² Ecs I / le² with Ecs 2575.7 kN/cm2,
// I = 20⁴/12 cm4, le = 400 cm.
double kphiExemplo()
{
  // The rounding of pi matters: using more digits would move the factor by about 1e-8, more than
  // the 1e-9 tolerance of the comparisons below.
  const double pi = 3.141592654;
  const double ne = pi * pi * 2575.7 * (20.0 * 20 * 20 * 20 / 12) / (400.0 * 400);
  // The exponent is φ·Fk / (Ne − Fk), here 2500 / 1118.4 = 2.235, which gives e^2.235 − 1 = 8.35.
  // It grows without bound as Fk nears Ne.
  return std::exp(2.5 * 1000 / (ne - 1000)) - 1;
}

TEST(DesignSituations, WorkedExampleIntermediateColumn)
{
  const SituacoesInput in = exemplo();
  EXPECT_TRUE(checkSituacoesInputs(in).stops.empty());
  const SituacoesRun run = DeterminaSituacoesCalculo(in);
  // ASSERT rather than EXPECT, because the result is only worth reading when the run was not
  // refused.
  ASSERT_FALSE(run.refusal);
  const SituacoesResult& r = run.result;
  EXPECT_EQ(run.tipo, 1);
  EXPECT_EQ(textoTipoPilar(run.tipo), "PILAR INTERMEDIÁRIO");
  EXPECT_NEAR(r.nu, 1400.0 / (400 * 2.0 / 1.4), 1e-12);  // 2.45
  for (const DirecaoSituacoes* d : {&r.x, &r.y}) {
    EXPECT_NEAR(d->lambda, 400 / std::sqrt(400.0 / 12), 1e-9);  // 69.28
    EXPECT_NEAR(d->ea, 1.0, 1e-12);
    EXPECT_NEAR(d->e1min, 2.1, 1e-12);
    // From 0.005·le² / (10·(ν + 0.5)·h): 800 / (200·2.95) = 800 / 590.
    EXPECT_NEAR(d->e2, 800.0 / 590.0, 1e-12);  // 1.36
    EXPECT_NEAR(d->ne, 2118.4, 0.05);
    // Creep multiplies the first-order eccentricity plus ea. With no moments that sum is 0 + 1 cm,
    // so ec equals the bare factor.
    EXPECT_NEAR(d->ec, kphiExemplo(), 1e-9);  // 8.35
    EXPECT_NEAR(d->ec, 8.35, 0.005);
    // The total takes the minimum 2.1 in place of the smaller ea, then adds e2 and the creep part.
    EXPECT_NEAR(d->etot, 2.1 + 800.0 / 590.0 + kphiExemplo(), 1e-9);  // 11.81
  }
  ASSERT_EQ(r.situacoes.size(), 2u);
  // Each situation is an (x, y) pair. Without moments, each direction is loaded in turn while the
  // other stays at zero.
  EXPECT_NEAR(r.situacoes[0][0], 11.81, 0.005);
  EXPECT_EQ(r.situacoes[0][1], 0.0);
  EXPECT_EQ(r.situacoes[1][0], 0.0);
  EXPECT_NEAR(r.situacoes[1][1], 11.81, 0.005);
}

// Type 1 has no moments, 2 has them in x only, 3 in y only and 4 in both. One nonzero end is
// enough, whatever its sign, and there is no tolerance: 1e-9 already changes the type.
TEST(DesignSituations, ColumnTypeFromExactZeroMoments)
{
  struct Case {
    double max, mbx, may, mby;
    int tipo;
    const char* texto;
  };
  const std::vector<Case> cases = {
      {0, 0, 0, 0, 1, "PILAR INTERMEDIÁRIO"},  {0, 1e-9, 0, 0, 2, "PILAR DE EXTREMIDADE"},
      {-5, 0, 0, 0, 2, "PILAR DE EXTREMIDADE"}, {0, 0, 0, 3, 3, "PILAR DE EXTREMIDADE"},
      {0, 0, -3, 0, 3, "PILAR DE EXTREMIDADE"}, {0, 20, 10, -10, 4, "PILAR DE CANTO"},
      {1, 0, 0, 1, 4, "PILAR DE CANTO"},
  };
  for (const Case& c : cases) {
    SituacoesInput in = exemplo();
    in.max = c.max;
    in.mbx = c.mbx;
    in.may = c.may;
    in.mby = c.mby;
    EXPECT_EQ(tipoPilar(in), c.tipo) << c.max << " " << c.mbx << " " << c.may << " " << c.mby;
    EXPECT_EQ(textoTipoPilar(c.tipo), c.texto);
    // Moments in both directions raise the count from 2 to 6.
    EXPECT_EQ(numeroSituacoes(c.tipo), c.tipo == 4 ? 6 : 2);
    const SituacoesRun run = DeterminaSituacoesCalculo(in);
    ASSERT_FALSE(run.refusal);
    EXPECT_EQ(run.result.situacoes.size(), static_cast<std::size_t>(numeroSituacoes(c.tipo)));
  }
}

// The end with the larger magnitude becomes eA and is made positive, and eB keeps its sign
// relative to it, so −3 and −2 become 3 and 2. Then eC = max(0.6·eA + 0.4·eB, 0.4·eA).
TEST(DesignSituations, OrderedEndEccentricities)
{
  struct Case {
    double a, b, eA, eB, eC;
  };
  const std::vector<Case> cases = {
      {3.0, -2.0, 3.0, -2.0, 1.2},  // double curvature: max(1.8 − 0.8, 1.2)
      {3.0, 2.0, 3.0, 2.0, 2.6},    // single curvature: 0.6·3 + 0.4·2
      {-2.0, 3.0, 3.0, -2.0, 1.2},  // the larger magnitude is eA whatever its end
      {-3.0, -2.0, 3.0, 2.0, 2.6},
      {0.0, -2.0, 2.0, 0.0, 1.2},   // one end without moment: eB stays 0
      {3.0, -3.0, 3.0, -3.0, 1.2},  // equal and opposite: the floor 0.4 eA
  };
  for (const Case& c : cases) {
    const ExcentricidadesExtremidade e = ordenaExtremidades(c.a, c.b);
    EXPECT_DOUBLE_EQ(e.eA, c.eA) << c.a << " " << c.b;
    EXPECT_DOUBLE_EQ(e.eB, c.eB) << c.a << " " << c.b;
    EXPECT_NEAR(e.eC, c.eC, 1e-12) << c.a << " " << c.b;
  }
  // The moments of the window: Max 30, Mbx −20 kNm with Fk 1000 kN.
  const ExcentricidadesExtremidade e = ordenaExtremidades(100.0 * 30 / 1000, 100.0 * -20 / 1000);
  // The factor 100 turns kNm over kN into cm, giving 3 and −2. Here 1.8 − 0.8 = 1.0 falls below
  // the floor of 1.2.
  EXPECT_NEAR(e.eC, 1.2, 1e-12);
}

TEST(DesignSituations, EdgeColumnTakesItsEndSectionValue)
{
  // 40 × 40, 1 m: a stocky column whose end section governs. eA = 10, eB = −10, eC = 4 cm.
  SituacoesInput in = exemplo();
  in.hx = in.hy = 40;
  in.lex = in.ley = 1;
  in.max = 100;
  in.mbx = -100;
  const SituacoesRun run = DeterminaSituacoesCalculo(in);
  ASSERT_FALSE(run.refusal);
  EXPECT_EQ(run.tipo, 2);
  const double nu = 1400.0 / (1600 * 2.0 / 1.4);
  const double e2 = 0.005 * 100 * 100 / (10 * (nu + 0.5) * 40);
  EXPECT_NEAR(run.result.x.e2, e2, 1e-12);
  EXPECT_LT(4.25 + e2, 10.25);  // the intermediate section is below the end section
  // The end section gives eA + ea = 10 + 0.25, with ea = 100 / 400 cm. The intermediate section
  // reaches only about 4.36, and the larger of the two is kept.
  EXPECT_NEAR(run.result.x.etot, 10.25, 1e-12);
  EXPECT_EQ(run.result.x.ec, 0.0);  // λ = 8.66
  // The free direction y: max(ea, e1,min) = 2.7 plus its e2.
  EXPECT_NEAR(run.result.situacoes[1][1], 2.7 + e2, 1e-12);
  EXPECT_EQ(run.result.situacoes[0][1], 0.0);

  // The same moments in y: the y situation comes first.
  std::swap(in.max, in.may);
  // With the moments moved to y, the loaded direction still comes first, so the pair order flips
  // as well as the coordinates.
  std::swap(in.mbx, in.mby);
  const SituacoesRun y = DeterminaSituacoesCalculo(in);
  EXPECT_EQ(y.tipo, 3);
  EXPECT_NEAR(y.result.situacoes[0][1], 10.25, 1e-12);
  EXPECT_EQ(y.result.situacoes[0][0], 0.0);
  EXPECT_NEAR(y.result.situacoes[1][0], 2.7 + e2, 1e-12);
}

// The situations come in pairs: end A, end B, then the intermediate section. Within a pair, first
// x and then y takes ea and the minimum eccentricity, while the other direction keeps its plain
// first-order value.
TEST(DesignSituations, CornerColumnSixSituations)
{
  // Max = 0, Mbx 20, May 10, Mby −10 kNm on the worked example: eAx 0, eBx 2, eAy 1, eBy −1 cm.
  SituacoesInput in = exemplo();
  in.mbx = 20;
  in.may = 10;
  in.mby = -10;
  const SituacoesRun run = DeterminaSituacoesCalculo(in);
  ASSERT_FALSE(run.refusal);
  EXPECT_EQ(run.tipo, 4);
  const double k = kphiExemplo();
  const double e2 = 800.0 / 590.0;
  // eCx = max(0.6·2, 0.4·2) = 1.2; eCy = max(0.6 − 0.4, 0.4) = 0.4.
  const double etotX = std::max(1.2 + 1, 2.1) + e2 + (1.2 + 1) * k;
  // Creep uses the actual 0.4 + 1 = 1.4 even where the minimum 2.1 governs the first term, so the
  // total is 2.1 + 1.36 + 11.69, about 15.1 cm.
  const double etotY = std::max(0.4 + 1, 2.1) + e2 + (0.4 + 1) * k;
  const std::vector<std::array<double, 2>> expected = {
      {2.1, 1.0}, {0.0, 2.1}, {3.0, 1.0}, {2.0, 2.1}, {etotX, 0.4}, {1.2, etotY}};
  ASSERT_EQ(run.result.situacoes.size(), 6u);
  for (std::size_t i = 0; i < 6; ++i) {
    EXPECT_NEAR(run.result.situacoes[i][0], expected[i][0], 1e-9) << "situation " << i + 1;
    EXPECT_NEAR(run.result.situacoes[i][1], expected[i][1], 1e-9) << "situation " << i + 1;
  }
  // The boxes show the values of situations 5 and 6.
  EXPECT_NEAR(run.result.x.ec, 2.2 * k, 1e-9);
  EXPECT_NEAR(run.result.y.ec, 1.4 * k, 1e-9);
}

TEST(DesignSituations, NuFloorAndSlendernessLimits)
{
  // Another section with Ac 400, Ix = Iy = 40000: radius of gyration 10 cm, λ = 10·le(m).
  struct Case {
    double lex;
    bool stops;
    // Zero expects no creep eccentricity; the −1 only marks that a positive value is expected.
    double ecx;
  };
  for (const Case& c : std::vector<Case>{{5.0, false, 0.0}, {9.0, false, -1}, {9.01, true, 0}}) {
    SituacoesInput in = exemplo();
    in.outraSecao = true;
    in.ac = 400;
    in.ix = in.iy = 40000;
    // The small force also stays far below the critical load, about 1255 kN at 9 m, so slenderness
    // alone decides the refusal.
    in.fk = 100;  // ν = 140/(400·1.4286) = 0.245, raised to 0.5
    in.lex = c.lex;
    const SituacoesRun run = DeterminaSituacoesCalculo(in);
    EXPECT_EQ(run.tipo, 1);
    if (c.stops) {
      ASSERT_TRUE(run.refusal);
      EXPECT_EQ(run.refusal->id, ColumnCheckId::SlenderColumn);
      // A slenderness refusal names no input field, unlike the critical load refusals, which point
      // to Text14.
      EXPECT_EQ(run.refusal->focus, "");
      continue;
    }
    ASSERT_FALSE(run.refusal) << c.lex;
    EXPECT_DOUBLE_EQ(run.result.nu, 0.5);
    EXPECT_NEAR(run.result.x.lambda, c.lex * 10, 1e-9);
    const double le = c.lex * 100;
    // The floor makes ν + 0.5 equal 1.0, and h is still the example's 20 cm although the section
    // is custom. For 5 m this gives 1250 / 200 = 6.25 cm.
    EXPECT_NEAR(run.result.x.e2, 0.005 * le * le / (10 * 1.0 * 20), 1e-12);
    if (c.ecx == 0) {
      EXPECT_EQ(run.result.x.ec, 0.0);
    } else {
      EXPECT_GT(run.result.x.ec, 0.0);
    }
  }
  // λ just above 90 in y alone stops too.
  SituacoesInput in = exemplo();
  // Solves λ = le·√12 / h for the length, about 5.2 m, while x keeps λ = 69.28.
  in.ley = 90.01 * std::sqrt(400.0 / 12) / 100;
  EXPECT_TRUE(DeterminaSituacoesCalculo(in).refusal);
}

// At 5 m λ is 86.6, below the limit of 90, so the load check is what stops the run. A force just
// under Ne gets its own refusal: at 1355.7 the creep exponent is in the tens of thousands, and its
// exponential would overflow a double.
TEST(DesignSituations, ServiceForceAtOrAboveCriticalLoadStops)
{
  // 20 × 20, 5 m: Ne = π²·2575.7·13333/250000 ≈ 1356 kN.
  struct Case {
    double fk;
    ColumnCheckId id;
  };
  for (const Case& c : std::vector<Case>{{1500, ColumnCheckId::FkNotBelowCriticalLoad},
                                         {1355.7, ColumnCheckId::FkNearCriticalLoad}}) {
    SituacoesInput in = exemplo();
    in.lex = in.ley = 5;
    in.fk = c.fk;
    const SituacoesRun run = DeterminaSituacoesCalculo(in);
    ASSERT_TRUE(run.refusal) << c.fk;
    EXPECT_EQ(run.refusal->id, c.id);
    EXPECT_EQ(run.refusal->focus, "Text14");
  }
  SituacoesInput in = exemplo();
  in.lex = in.ley = 5;
  in.fk = 1000;
  const SituacoesRun run = DeterminaSituacoesCalculo(in);
  ASSERT_FALSE(run.refusal);
  EXPECT_NEAR(run.result.x.ne, 1355.79, 0.01);
  EXPECT_TRUE(std::isfinite(run.result.x.etot));
}

struct SituationCheckCase {
  const char* what;
  std::function<void(SituacoesInput&)> edit;
  std::vector<std::pair<ColumnCheckId, std::string>> stops;  // ids and focus, in order
};

TEST(DesignSituations, InputChecksInOrderWithFocus)
{
  using enum ColumnCheckId;
  // Messages accumulate in check order: 15 × 15 gives 225 cm2 and an area message, and lex is
  // still checked after it. A zero hx ends the list before the area is judged. The limits
  // themselves pass, as with fck 90, φ 5, side 14 and area 360. Ecs is compared with
  // 18275·cbrt(fck/10 + 0.8), which is why the fck 90 case raises Ecs too.
  const std::vector<SituationCheckCase> cases = {
      {"fck 19.9", [](SituacoesInput& i) { i.fck = 19.9; }, {{FckBelow20, ""}}},
      {"fck 90", [](SituacoesInput& i) { i.fck = 90; i.ecs = 18275 * std::cbrt(9.8); }, {}},
      {"fck 90.5", [](SituacoesInput& i) { i.fck = 90.5; }, {{FckAbove90, "Text1"}}},
      {"Ecs 0", [](SituacoesInput& i) { i.ecs = 0; }, {{EcsNotPositive, "Text2"}}},
      {"Ecs low", [](SituacoesInput& i) { i.ecs = 10000; }, {{EcsUnusual, "Text2"}}},
      {"Ecs at 1.3 Eref", [](SituacoesInput& i) { i.ecs = 1.3 * 18275 * std::cbrt(2.8); }, {}},
      {"φ 5", [](SituacoesInput& i) { i.phi = 5; }, {}},
      {"φ 5.1", [](SituacoesInput& i) { i.phi = 5.1; }, {{CreepAbove5, "Text17"}}},
      {"γc", [](SituacoesInput& i) { i.gammaC = 0.9; }, {{GammaBelow1, "Text3"}}},
      {"γf", [](SituacoesInput& i) { i.gammaF = 0.9; }, {{GammaBelow1, "Text4"}}},
      {"hx 14", [](SituacoesInput& i) { i.hx = 14; i.hy = 30; }, {}},
      {"hx 13, hy 13",
       [](SituacoesInput& i) { i.hx = 13; i.hy = 13; i.fk = 100; },
       {{DimensionBelow14, "Text5"}, {DimensionBelow14, "Text6"}, {AreaBelow360, "Text5"}}},
      {"hx 0 let through",
       [](SituacoesInput& i) { i.hx = 0; },
       {{DimensionBelow14, "Text5"}, {SituationHxNotPositive, "Text5"}}},
      {"hy 0 other section",
       [](SituacoesInput& i) { i.hy = 0; i.outraSecao = true; i.ac = 400; i.ix = i.iy = 1e4; },
       {{DimensionBelow14, "Text6"}, {SituationHyNotPositive, "Text6"}}},
      {"Ix 0", [](SituacoesInput& i) { i.outraSecao = true; i.ac = 400; i.iy = 1e4; }, {{InertiaZero, "Text15"}}},
      {"Iy 0", [](SituacoesInput& i) { i.outraSecao = true; i.ac = 400; i.ix = 1e4; }, {{InertiaZero, "Text16"}}},
      {"Ac 0", [](SituacoesInput& i) { i.outraSecao = true; i.ix = i.iy = 1e4; }, {{SectionAreaZero, "Text7"}}},
      {"Ac 359", [](SituacoesInput& i) { i.outraSecao = true; i.ac = 359; i.ix = i.iy = 1e4; },
       {{AreaBelow360, "Text5"}}},
      {"Ac 360", [](SituacoesInput& i) { i.outraSecao = true; i.ac = 360; i.ix = i.iy = 1e4; }, {}},
      {"lex 0", [](SituacoesInput& i) { i.lex = 0; }, {{LexZero, "Text8"}}},
      {"ley 0", [](SituacoesInput& i) { i.ley = 0; }, {{LeyZero, "Text9"}}},
      {"Fk 0", [](SituacoesInput& i) { i.fk = 0; }, {{FkZero, "Text14"}}},
      {"warning then stop",
       [](SituacoesInput& i) { i.hx = 15; i.hy = 15; i.lex = 0; },
       {{AreaBelow360, "Text5"}, {LexZero, "Text8"}}},
  };
  for (const SituationCheckCase& c : cases) {
    SituacoesInput in = exemplo();
    c.edit(in);
    const ColumnCheckList list = checkSituacoesInputs(in);
    // The sizes must match before the loop indexes both lists. A mismatch ends the whole test, so
    // later cases do not run.
    ASSERT_EQ(list.stops.size(), c.stops.size()) << c.what;
    for (std::size_t k = 0; k < c.stops.size(); ++k) {
      EXPECT_EQ(list.stops[k].id, c.stops[k].first) << c.what;
      EXPECT_EQ(list.stops[k].focus, c.stops[k].second) << c.what;
      EXPECT_EQ(list.stops[k].title, "ZIRTA");
    }
  }
  // Only the area warning lets the run go on.
  EXPECT_TRUE(isSituacoesWarning(makeColumnMessage(ColumnCheckId::AreaBelow360)));
  EXPECT_FALSE(isSituacoesWarning(makeColumnMessage(ColumnCheckId::LexZero)));
  EXPECT_TRUE(makeColumnMessage(ColumnCheckId::EcsUnusual).isQuestion());
  EXPECT_TRUE(makeColumnMessage(ColumnCheckId::CreepAbove5).isQuestion());
}

TEST(DesignSituations, SecantModulusAtLoad)
{
  EXPECT_NEAR(*ecsSituacoes(20, "CEB/90"), 25757.8768656972, 1e-9);
  EXPECT_NEAR(*ecsSituacoes(25, "NBR-6118"), 23800, 1e-9);
  EXPECT_NEAR(*ecsSituacoes(50, "NBR-6118"), 4760 * std::sqrt(50.0), 1e-9);
  // The square root law holds up to and including fck 50. Above it the value follows
  // 18275·cbrt(fck/10 + 0.8), here with cbrt(6.8).
  EXPECT_NEAR(*ecsSituacoes(60, "NBR-6118"), 34622.654069145, 1e-8);
  EXPECT_FALSE(ecsSituacoes(20, ""));
  // The name must match exactly, including letter case; otherwise no modulus is returned, so
  // callers must test before dereferencing.
  EXPECT_FALSE(ecsSituacoes(20, "nbr-6118"));
}

}  // namespace
}  // namespace zirta::columns
