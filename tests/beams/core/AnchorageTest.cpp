/*
 * Compares the anchorage and lap splice lengths with hand-worked tables, then exercises the input
 * checks of the three windows that use them. The table tests for span, support and splice share
 * one path: fill an input struct, confirm that the verifica function lets it through, call the
 * matching calcula function, then compare raw centimetres and the rounded text. The check tests
 * start from a base input that passes, change it for one row at a time, and compare the stops
 * raised, in order. Nothing is shared between tests except these helpers and row types, but the
 * bases lean on the default values of the input structs.
 */
#include "beams/core/Anchorage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "Stops.h"

namespace zirta::beams {
namespace {

// Reference values below were worked by hand from the bond and anchorage rules of NBR-6118 (fcd,
// fbd, fyd to three decimals, lengths to two), so they check the code from outside.

struct BasicCase {
  const char* name;
  // Strengths are in MPa and the diameter in mm, while lb below is in cm; the bond coefficients
  // are given directly, so this table does not depend on the text lookups.
  double fck, fyk, eta1, eta2, phiMm;
  double fcd, fbd, fyd, lb;
};

// Traced for the first row: fcd = 25 / 1.4 = 17.857, fyd = 500 / 1.15 = 434.783, and lb = (1 cm /
// 4) x 434.783 / 2.869 = 37.88 cm. Poor bond scales fbd by 0.7, so lb grows to 54.12.
TEST(AnchorageBasic, BondStrengthAndLength) {
  const std::vector<BasicCase> cases = {
      {"ribbed, good bond", 25, 500, 1.0, 1.0, 10, 17.857, 2.869, 434.783, 37.88},
      {"ribbed, poor bond", 25, 500, 1.0, 0.7, 10, 17.857, 2.009, 434.783, 54.12},
      // 23.86 cm from the bond is raised to the 25 phi floor.
      {"fck 50, floor 25 phi", 50, 500, 1.0, 1.0, 10, 35.714, 4.555, 434.783, 25.00},
      // Above 50 MPa the logarithmic law: 2.4 ln(1 + 0.15 x 39.286) = 4.633 MPa; 23.46 < 25.
      {"fck 55, logarithmic law", 55, 500, 1.0, 1.0, 10, 39.286, 4.633, 434.783, 25.00},
      {"plain bar, poor bond, 32 mm", 20, 500, 0.44, 0.7, 32, 14.286, 0.762, 434.783, 456.70},
      {"indented, CA-60", 25, 600, 0.62, 1.0, 10, 17.857, 1.779, 521.739, 73.32},
  };
  for (const BasicCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The basic calculation takes the diameter in cm, unlike the window inputs further down, whose
    // diametro is in mm. Without the division by 10 every lb would come out ten times too long.
    const AncoragemBasica r = CalculaAncoragemBasica(c.fck, c.fyk, c.eta1, c.eta2, c.phiMm / 10);
    // Each tolerance is half a unit in the last decimal of the hand figure: 0.0005 for three
    // decimals, 0.005 for two.
    EXPECT_NEAR(r.fcd, c.fcd, 0.0005);
    EXPECT_NEAR(r.fbd, c.fbd, 0.0005);
    EXPECT_NEAR(r.fyd, c.fyd, 0.0005);
    EXPECT_NEAR(r.lb, c.lb, 0.005);
  }
}

TEST(AnchorageBasic, LawChangesAboveFck50) {
  // fck 50 still takes the power law; a hair above takes the logarithm, which is lower there.
  EXPECT_NEAR(CalculaAncoragemBasica(50, 500, 1, 1, 1).fbd, 0.42 * std::pow(50 / 1.4, 2.0 / 3.0), 1e-12);
  // The bond strength drops at the change of law: 4.555 MPa at fck 50, about 4.459 MPa at 50.5. A
  // bar of 1 cm and coefficients of 1 leave fbd as the bare law.
  EXPECT_NEAR(CalculaAncoragemBasica(50.5, 500, 1, 1, 1).fbd, 2.4 * std::log(1 + 0.15 * 50.5 / 1.4), 1e-12);
}

// Both lookups match the whole text, case included. Text that matches nothing takes the
// unfavourable end, 0.44 for bond and 2.0 for laps, so "20%" without its "<=" gives 2.0 and not
// 1.2.
TEST(AnchorageBasic, CoefficientsByExactText) {
  struct Case {
    const char* text;
    double eta1;
  };
  for (const Case& c : std::vector<Case>{
           {"Nervurado", 1.0}, {"Entalhado", 0.62}, {"Liso", 0.44}, {"", 0.44}, {"nervurado", 0.44}}) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(coeficienteConformacao(c.text), c.eta1);
  }
  struct Share {
    const char* text;
    double alpha;
  };
  for (const Share& c : std::vector<Share>{{"<=20%", 1.2}, {"25%", 1.4}, {"33%", 1.6}, {"50%", 1.8},
                                           {">50%", 2.0}, {"", 2.0}, {"20%", 2.0}}) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(coeficienteEmendas(c.text), c.alpha);
  }
}

// Halves go to the even neighbour: 44.5 gives 44 but 45.5 gives 46. A small negative must print
// "0", without a minus sign. Beyond the limit the rounding is towards minus infinity on the
// negative side too: -32766.5 gives -32767, where the even rule would give -32766.
TEST(AnchorageBasic, LengthTextInWholeCentimetres) {
  struct Case {
    double x;
    const char* text;
  };
  const std::vector<Case> cases = {
      {28.41, "28"}, {19.89, "20"}, {44.5, "44"}, {45.5, "46"}, {0.5, "0"}, {1.5, "2"}, {-0.4, "0"},
      {-2.5, "-2"},  {10, "10"},    {456.7, "457"}, {32765.5, "32766"},
      // From 32766 on the length is rounded down.
      {32766.9, "32766"}, {40000.99, "40000"}, {-32766.5, "-32767"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    EXPECT_EQ(ArredondaComprimento(c.x), c.text);
  }
}

// --- Anchorage along the span -------------------------------------------------------------

struct SpanCase {
  const char* name;
  const char* tipo;
  bool boa;
  double phiMm, asCal, ase;
  double lb, lbMin;
  // The straight and hooked lengths are kept as text because they are compared after rounding to
  // whole centimetres.
  const char* reta;
  const char* gancho;
};

// The minimum is the largest of 0.3 lb, 10 phi and 10 cm, and it applies to both ends. The hooked
// length is 0.7 of lb,nec before that: 0.7 x 28.41 = 19.89.
TEST(AnchorageSpan, WorkedCases) {
  const std::vector<SpanCase> cases = {
      // lb,nec 28.41, hooked 19.89; lb,min 11.36.
      {"ribbed, good bond", "Nervurado", true, 10, 3, 4, 37.88, 11.36, "28", "20"},
      // 4.74 and 3.31 both raised to lb,min.
      {"small As,cal", "Nervurado", true, 10, 0.5, 4, 37.88, 11.36, "11", "11"},
      {"plain, poor bond", "Liso", false, 10, 3, 4, 122.99, 36.90, "92", "65"},
      // 0.3 lb = 7.16 and 10 phi = 6.3 below the 10 cm floor.
      {"6.3 mm", "Nervurado", true, 6.3, 3, 4, 23.87, 10.00, "18", "13"},
      // Ase equal to As,cal: lb,nec = lb.
      {"Ase equal to As,cal", "Nervurado", true, 10, 3, 3, 37.88, 11.36, "38", "27"},
  };
  for (const SpanCase& c : cases) {
    SCOPED_TRACE(c.name);
    EntradaAncoragemVao in;
    in.fck = 25;
    in.fyk = 500;
    in.tipoAco = c.tipo;
    in.diametro = c.phiMm;
    in.asCal = c.asCal;
    in.ase = c.ase;
    in.boaAderencia = c.boa;
    EXPECT_TRUE(verificaAncoragemVao(in).stops.empty());
    const AncoragemVao r = calculaAncoragemVao(in);
    EXPECT_NEAR(r.basica.lb, c.lb, 0.005);
    EXPECT_NEAR(r.lbMin, c.lbMin, 0.005);
    // lbNec is the length before the minimum is applied. In the small As,cal row it stays at 37.88
    // x 0.5 / 4 = 4.74 although the straight length becomes 11.
    EXPECT_NEAR(r.lbNec, c.lb * c.asCal / c.ase, 0.005);
    EXPECT_EQ(ArredondaComprimento(r.reta), c.reta);
    EXPECT_EQ(ArredondaComprimento(r.gancho), c.gancho);
  }
}

// --- Anchorage at an end support ----------------------------------------------------------

struct SupportCase {
  const char* name;
  double fyk, phiMm, ase, vd;
  // These are expected results: the calculated area is not typed at a support but follows from Vd,
  // as Vd / fyd. For 100 kN and fyk 500 that is 100 / 43.478 = 2.30 cm2.
  double asCal, lb, raio, minimo;
  const char* reta;
  const char* gancho;
};

// The hooked end has its own minimum here, the larger of r + 5.5 phi and 6 cm, and lb,min does not
// apply to it. The CA-60 row shows this: the hook stays at 10 cm although 0.3 x 45.46 = 13.64.
TEST(AnchorageSupport, WorkedCases) {
  const std::vector<SupportCase> cases = {
      // lb,nec 36.30; hooked 25.41 above r + 5.5 phi = 10.0.
      {"12.5 mm", 500, 12.5, 3, 100, 2.30, 47.35, 3.125, 10.0, "36", "25"},
      // 20 mm is not below 20 mm: r = 4 phi = 8 cm, minimum 19 cm.
      {"20 mm takes 4 phi", 500, 20, 5, 100, 2.30, 75.76, 8.0, 19.0, "35", "24"},
      {"CA-60 takes 3 phi", 600, 10, 3, 50, 0.96, 45.46, 3.0, 8.5, "15", "10"},
      // lb,min 10 cm governs the straight end; 5.04 cm is raised to 6 cm.
      {"6.3 mm", 500, 6.3, 3, 20, 0.46, 23.87, 1.575, 6.0, "10", "6"},
      // A fyk of 550 kept after the question bends with 3 phi.
      {"fyk 550", 550, 12.5, 3, 100, 2.09, 52.09, 3.75, 10.625, "36", "25"},
  };
  for (const SupportCase& c : cases) {
    SCOPED_TRACE(c.name);
    EntradaAncoragemApoio in;
    in.fck = 25;
    in.fyk = c.fyk;
    in.tipoAco = "Nervurado";
    in.diametro = c.phiMm;
    in.ase = c.ase;
    in.vd = c.vd;
    const CheckList checks = verificaAncoragemApoio(in);
    // The test asks for no blocking stop rather than an empty list, because the row with fyk 550
    // raises a question that the user may answer to go on.
    EXPECT_FALSE(checks.blocked());
    const auto r = calculaAncoragemApoio(in);
    // The support calculation can refuse, so the result must be known to hold a value before the
    // lines below dereference it.
    ASSERT_TRUE(r.ok());
    EXPECT_NEAR(r->asCal, c.asCal, 0.005);
    EXPECT_NEAR(r->basica.lb, c.lb, 0.005);
    EXPECT_NEAR(r->raio, c.raio, 1e-9);
    EXPECT_NEAR(r->minimoGancho, c.minimo, 1e-9);
    EXPECT_EQ(ArredondaComprimento(r->reta), c.reta);
    EXPECT_EQ(ArredondaComprimento(r->gancho), c.gancho);
  }
}

// The diameter is in cm. Under fyk 550 the factor is 2.5 below 2 cm and 4 from 2 cm on; from 550
// it is 3 for both diameters tried, so 3.2 cm gives 9.6 and not 12.8. The row at 549.9 pins the
// edge between the two rules.
TEST(AnchorageSupport, BendRadius) {
  struct Case {
    double fyk, phi, r;
  };
  for (const Case& c : std::vector<Case>{{500, 1.6, 4.0}, {500, 2.0, 8.0}, {549.9, 2.5, 10.0},
                                         {550, 1.0, 3.0}, {600, 3.2, 9.6}}) {
    SCOPED_TRACE(c.fyk);
    EXPECT_NEAR(raioDobramentoGancho(c.fyk, c.phi), c.r, 1e-12);
  }
}

TEST(AnchorageSupport, InsufficientSteelRefused) {
  // Vd 200 needs 4.60 cm2.
  EXPECT_NEAR(areaAncoragemApoio(500, 200), 4.60, 0.005);
  // Calling the calculation directly, with no check before it, shows that it refuses short steel
  // by itself: 3 cm2 against 4.60. The refusal carries the same id and focus as the window's
  // check.
  const auto r = CalculaAncoragemApoio(25, 500, 1.0, 1.25, 3, 200);
  ASSERT_FALSE(r.ok());
  EXPECT_EQ(r.refusal().id, CheckId::SupportAseInsufficient);
  EXPECT_EQ(r.refusal().focus, "Text3");
  // Vd 69 kN needs exactly 1.587 cm2 in double arithmetic: equal passes, a thousandth less does not.
  ASSERT_EQ(areaAncoragemApoio(500, 69), 1.587);
  // Both calls rest on the exact equality asserted just before. If the area formula is reordered
  // and its last bit changes, that assertion stops the test first. Any tolerance added to the
  // comparison must stay below 0.001 cm2.
  EXPECT_TRUE(CalculaAncoragemApoio(25, 500, 1.0, 1.0, 1.587, 69).ok());
  EXPECT_FALSE(CalculaAncoragemApoio(25, 500, 1.0, 1.0, 1.586, 69).ok());
}

// --- Lap splices --------------------------------------------------------------------------

struct SpliceCase {
  const char* name;
  bool tracao;
  const char* share;
  double phiMm, asCal, ase;
  // lo is the length before the minimum; loMin is the minimum, applied afterwards to the straight
  // and hooked lengths.
  double lo, loMin;
  const char* reta;
  const char* gancho;  // "" in compression: no hooked length
};

// In tension lo = alpha x lb,nec, so 50 % gives 1.8 x 45.46 = 81.82, and the minimum is the
// largest of 0.3 alpha lb, 15 phi and 20 cm: 0.3 x 1.8 x 60.61 = 32.73. In compression lo is
// lb,nec itself and 0.6 lb takes the place of 0.3 alpha lb.
TEST(LapSplice, WorkedCases) {
  const std::vector<SpliceCase> cases = {
      // lb 60.61, lb,nec 45.46; hooked 57.28.
      {"tension 50 %", true, "50%", 16, 6, 8, 81.82, 32.73, "82", "57"},
      // 15 phi = 24 cm replaces 20 cm, 0.6 lb = 36.37 governs.
      {"compression", false, "", 16, 6, 8, 45.46, 36.37, "45", ""},
      {"compression ignores the share", false, "50%", 16, 6, 8, 45.46, 36.37, "45", ""},
      {"tension <= 20 %", true, "<=20%", 10, 3, 4, 34.09, 20.00, "34", "24"},
      {"tension > 50 %", true, ">50%", 10, 3, 4, 56.82, 22.73, "57", "40"},
      // 6.63 cm and the hooked 4.64 cm are both raised to 20 cm.
      {"tension 25 %, small As,cal", true, "25%", 10, 0.5, 4, 6.63, 20.00, "20", "20"},
  };
  for (const SpliceCase& c : cases) {
    SCOPED_TRACE(c.name);
    EntradaEmenda in;
    in.fck = 25;
    in.fyk = 500;
    in.tipoAco = "Nervurado";
    in.diametro = c.phiMm;
    in.tracao = c.tracao;
    in.porcentagem = c.share;
    in.asCal = c.asCal;
    in.ase = c.ase;
    EXPECT_TRUE(verificaEmenda(in).stops.empty());
    const EmendaTraspasse r = calculaEmenda(in);
    EXPECT_NEAR(r.lo, c.lo, 0.005);
    EXPECT_NEAR(r.loMin, c.loMin, 0.005);
    EXPECT_EQ(ArredondaComprimento(r.reta), c.reta);
    // The empty text in the table only marks the compression rows; there the hooked length must be
    // exactly 0, so it is compared as a number.
    if (c.tracao)
      EXPECT_EQ(ArredondaComprimento(r.gancho), c.gancho);
    else
      EXPECT_EQ(r.gancho, 0);
  }
}

// --- Checks -------------------------------------------------------------------------------

using test::Stop;
using test::expectStops;

// One row of a check table: an edit to a passing input and the stops it must raise, in the order
// raised. An empty list means that the edited input still passes.
template <class In>
struct CheckCase {
  const char* name;
  std::function<void(In&)> change;
  std::vector<Stop> stops;
};

// Sets only what the three inputs have in common. The other fields keep their defaults, so each
// test must still fill whatever its own window needs in order to pass.
template <class In>
void common(In& in) {
  in.fck = 25;
  in.fyk = 500;
  in.tipoAco = "Nervurado";
  in.diametro = 10;
}

// The six common checks, the same for the three windows.
template <class In>
std::vector<CheckCase<In>> commonCases() {
  // The checks run in the order fck, fyk, steel type, diameter, and a refusal ends them: with
  // neither type nor diameter only the type is reported. A question does not end them, so fyk 550
  // without a type yields two stops. An emptied box reads 0 and meets the same check as a value
  // too low.
  return {
      {"fck 20 passes", [](In& i) { i.fck = 20; }, {}},
      {"fck 90 passes", [](In& i) { i.fck = 90; }, {}},
      {"fck 19 leaves the focus", [](In& i) { i.fck = 19; }, {{CheckId::C1, ""}}},
      {"empty fck", [](In& i) { i.fck = 0; }, {{CheckId::C1, ""}}},
      {"fck 95", [](In& i) { i.fck = 95; }, {{CheckId::C2, "Text1"}}},
      // The empty fyk stops before the question.
      {"empty fyk", [](In& i) { i.fyk = 0; }, {{CheckId::FykNotPositiveNoStop, "Text2"}}},
      {"fyk 600", [](In& i) { i.fyk = 600; }, {}},
      {"fyk 550 asks", [](In& i) { i.fyk = 550; }, {{CheckId::C7, "Text2"}}},
      {"question, then no type",
       [](In& i) { i.fyk = 550, i.tipoAco = ""; },
       {{CheckId::C7, "Text2"}, {CheckId::NoSteelType, "List1"}}},
      {"no type", [](In& i) { i.tipoAco = ""; }, {{CheckId::NoSteelType, "List1"}}},
      {"no diameter", [](In& i) { i.diametro = 0; }, {{CheckId::NoBarDiameter, "List2"}}},
      {"no type before no diameter",
       [](In& i) { i.tipoAco = "", i.diametro = 0; },
       {{CheckId::NoSteelType, "List1"}}},
  };
}

template <class In>
void runCases(const std::vector<CheckCase<In>>& cases, CheckList (*verify)(const In&), const In& base) {
  for (const CheckCase<In>& c : cases) {
    SCOPED_TRACE(c.name);
    // Each row edits a fresh copy, so no change carries over to the next row.
    In in = base;
    c.change(in);
    expectStops(verify(in), c.stops);
  }
}

TEST(AnchorageChecks, SpanWindow) {
  EntradaAncoragemVao base;
  common(base);
  // Ase starts empty, so without this value the rows expected to pass would stop for lack of it.
  // As,cal keeps its default of 3, which the 2.99 and 3 rows below are measured against.
  base.ase = 4;
  runCases(commonCases<EntradaAncoragemVao>(), &verificaAncoragemVao, base);
  runCases<EntradaAncoragemVao>(
      {
          {"As,cal 0", [](auto& i) { i.asCal = 0; }, {{CheckId::AnchorageNoAsCal, "Text3"}}},
          // As the window opens: "3" and an empty Ase.
          {"Ase empty", [](auto& i) { i.ase = 0; }, {{CheckId::AnchorageNoAse, "Text4"}}},
          {"Ase below", [](auto& i) { i.ase = 2.99; }, {{CheckId::AnchorageAseBelowAsCal, "Text4"}}},
          {"Ase equal", [](auto& i) { i.ase = 3; }, {}},
          {"poor bond has no check", [](auto& i) { i.boaAderencia = false; }, {}},
      },
      &verificaAncoragemVao, base);
}

TEST(AnchorageChecks, SupportWindow) {
  EntradaAncoragemApoio base;
  common(base);
  // 50 kN needs 1.15 cm2 at fyk 500, well under the default Ase of 3, so the common rows are not
  // disturbed by the area check. At 200 kN the need is 4.60, and still 4.18 with fyk 550, so both
  // those rows fail it.
  base.vd = 50;
  runCases(commonCases<EntradaAncoragemApoio>(), &verificaAncoragemApoio, base);
  runCases<EntradaAncoragemApoio>(
      {
          {"Ase 0", [](auto& i) { i.ase = 0; }, {{CheckId::SupportNoAse, "Text3"}}},
          {"Vd empty", [](auto& i) { i.vd = 0; }, {{CheckId::SupportNoVd, "Text5"}}},
          {"Ase before Vd", [](auto& i) { i.ase = 0, i.vd = 0; }, {{CheckId::SupportNoAse, "Text3"}}},
          {"Vd 200 with Ase 3", [](auto& i) { i.vd = 200; }, {{CheckId::SupportAseInsufficient, "Text3"}}},
          {"Ase exactly the area", [](auto& i) { i.vd = 69, i.ase = 1.587; }, {}},
          {"Ase a hair short", [](auto& i) { i.vd = 69, i.ase = 1.586; },
           {{CheckId::SupportAseInsufficient, "Text3"}}},
          // With the typed fyk kept after the question, the area follows it.
          {"fyk 550 kept", [](auto& i) { i.fyk = 550, i.vd = 200; },
           {{CheckId::C7, "Text2"}, {CheckId::SupportAseInsufficient, "Text3"}}},
      },
      &verificaAncoragemApoio, base);
}

TEST(AnchorageChecks, SpliceWindow) {
  EntradaEmenda base;
  common(base);
  // A splice starts in tension, where the share is compulsory and is checked before As,cal; the
  // base therefore needs one. Compression skips that check.
  base.porcentagem = "50%";
  base.ase = 4;
  runCases(commonCases<EntradaEmenda>(), &verificaEmenda, base);
  runCases<EntradaEmenda>(
      {
          {"tension needs the share", [](auto& i) { i.porcentagem = ""; }, {{CheckId::NoSpliceShare, "List3"}}},
          {"compression does not", [](auto& i) { i.porcentagem = "", i.tracao = false; }, {}},
          {"share before As,cal", [](auto& i) { i.porcentagem = "", i.asCal = 0; },
           {{CheckId::NoSpliceShare, "List3"}}},
          {"As,cal 0", [](auto& i) { i.asCal = 0; }, {{CheckId::AnchorageNoAsCal, "Text3"}}},
          {"Ase empty", [](auto& i) { i.ase = 0; }, {{CheckId::AnchorageNoAse, "Text4"}}},
          {"Ase below", [](auto& i) { i.ase = 2; }, {{CheckId::AnchorageAseBelowAsCal, "Text4"}}},
          {"Ase equal", [](auto& i) { i.ase = 3; }, {}},
      },
      &verificaEmenda, base);
}

// Pins the wording shown to the user, accents included, so any edit to these texts must be made
// here too.
TEST(AnchorageChecks, MessageTexts) {
  EXPECT_EQ(messageText(CheckId::FykNotPositiveNoStop), "Forneça um valor positivo para fyk");
  EXPECT_EQ(messageText(CheckId::SupportAseInsufficient),
            "A área de aço existente no apoio é insuficiente para ancorar a força Rsd=Vd.");
  // The question style goes with the stop that lets the checks continue; the exclamation style
  // goes with one that ends them.
  EXPECT_EQ(messageStyle(CheckId::C7), kStyleQuestion);
  EXPECT_EQ(messageStyle(CheckId::NoSpliceShare), kStyleExclamation);
}

}  // namespace
}  // namespace zirta::beams
