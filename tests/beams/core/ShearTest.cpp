/*
 * Tests the shear design of a beam from typed input to stirrup arrangement. The first group feeds
 * inputs to checkShearInputs and compares the ordered stops, their texts and the answers that end
 * the walk. The second follows the design chain: DimensionaCortante turns strengths, section and
 * shear force into stresses and a steel area, EspacamentoMaximoEstribos takes the two strut
 * stresses and gives the spacing limit, and ArranjaEstribos combines area, diameter and limit into
 * pairs, legs and spacing. Design and arrangement may return a refusal instead of a value, so the
 * tests assert ok() before reading a result.
 */
#include "beams/core/Shear.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "Shown.h"
#include "Stops.h"

namespace zirta::beams {
namespace {

using test::shown;

using test::Stop;
using test::expectStops;

// Sets only the force and the stirrup diameter and leaves the other fields at their defaults. The
// "defaults pass" case proves that this input raises no stop, so a stop in another case comes from
// what that case changed.
ShearInput validShear() {
  ShearInput in;
  in.vk = 100;
  in.diameter = 5;
  return in;
}

// One change to the valid input and the stops it must produce, in order, each with the field that
// receives the focus. An empty list means the input passes.
struct ShearCheckCase {
  const char* name;
  std::function<void(ShearInput&)> change;
  std::vector<Stop> stops;
};

// Questions and plain errors behave differently in the list. A question lets checking go on, so
// fyk 550, bw 10 and d 0 give three stops. An error ends it: with Vk 0 and no diameter only the Vk
// stop appears. The cases with two faults therefore fix the order of the checks.
TEST(ShearChecks, OrderMessagesAndFocus) {
  const std::vector<ShearCheckCase> cases = {
      {"defaults pass", [](auto&) {}, {}},
      {"fck 19 moves no focus", [](auto& i) { i.fck = 19; }, {{CheckId::C1, ""}}},
      {"fck 20 passes", [](auto& i) { i.fck = 20; }, {}},
      {"fck 90 passes", [](auto& i) { i.fck = 90; }, {}},
      {"fck 95", [](auto& i) { i.fck = 95; }, {{CheckId::C2, "Text1"}}},
      {"fyk 0", [](auto& i) { i.fyk = 0; }, {{CheckId::FykNotPositiveNoStop, "Text2"}}},
      {"fyk 500 asks nothing", [](auto& i) { i.fyk = 500; }, {}},
      {"fyk 550 asks", [](auto& i) { i.fyk = 550; }, {{CheckId::C7, "Text2"}}},
      {"bw 0", [](auto& i) { i.bw = 0; }, {{CheckId::ShearBwNotPositive, "Text3"}}},
      {"bw 12 passes", [](auto& i) { i.bw = 12; }, {}},
      {"bw 10 asks OK/Cancel", [](auto& i) { i.bw = 10; }, {{CheckId::ShearNarrowWeb, "Text3"}}},
      {"both questions, then d", [](auto& i) { i.fyk = 550, i.bw = 10, i.d = 0; },
       {{CheckId::C7, "Text2"}, {CheckId::ShearNarrowWeb, "Text3"}, {CheckId::ShearDNotPositive, "Text4"}}},
      {"d 0", [](auto& i) { i.d = 0; }, {{CheckId::ShearDNotPositive, "Text4"}}},
      {"Vk 0", [](auto& i) { i.vk = 0; }, {{CheckId::ShearVkNotPositive, "Text5"}}},
      {"no diameter", [](auto& i) { i.diameter = 0; }, {{CheckId::ShearNoStirrupDiameter, "List1"}}},
      {"Vk before the diameter", [](auto& i) { i.vk = 0, i.diameter = 0; },
       {{CheckId::ShearVkNotPositive, "Text5"}}},
      {"diameter before the coefficients", [](auto& i) { i.diameter = 0, i.gammaC = 0.9; },
       {{CheckId::ShearNoStirrupDiameter, "List1"}}},
      {"gamma c", [](auto& i) { i.gammaC = 0.99; }, {{CheckId::C10, "Text13"}}},
      {"gamma s", [](auto& i) { i.gammaS = 0.99; }, {{CheckId::C10, "Text14"}}},
      {"gamma f", [](auto& i) { i.gammaF = 0.99; }, {{CheckId::C10, "Text15"}}},
      {"coefficients of 1 pass", [](auto& i) { i.gammaC = i.gammaS = i.gammaF = 1; }, {}},
  };
  for (const ShearCheckCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh input for each case keeps one change from leaking into the next.
    ShearInput in = validShear();
    c.change(in);
    expectStops(checkShearInputs(in), c.stops);
  }
}

// Compares texts and styles literally, accents included. Style 1 belongs to the narrow web
// message, the one that offers OK and Cancel.
TEST(ShearChecks, MessageTextsAndStyles) {
  struct Case {
    CheckId id;
    const char* text;
    int style;
  };
  const std::vector<Case> cases = {
      {CheckId::FykNotPositiveNoStop, "Forneça um valor positivo para fyk", kStyleExclamation},
      {CheckId::ShearBwNotPositive, "Forneça um valor positivo para bw", kStyleExclamation},
      {CheckId::ShearNarrowWeb,
       "Segundo a NBR-6118, a largura mínima das vigas é igual a 12cm. Clique em OK para corrigir a largura. "
       "Clique em CANCELAR para continuar.",
       1},
      {CheckId::ShearDNotPositive, "Forneça um valor positivo para d", kStyleExclamation},
      {CheckId::ShearVkNotPositive, "Forneça um valor positivo para Vk", kStyleExclamation},
      {CheckId::ShearNoStirrupDiameter, "Escolha um diâmetro para os estribos.", kStyleExclamation},
      {CheckId::ShearStrutCrushing,
       "Esmagamento da biela de compressão. Aumente as dimensões da seção transversal.", kStyleExclamation},
      {CheckId::StirrupLegsExcessive, "O número de ramos dos estribos é excessivo. Revise os dados.",
       kStyleExclamation},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(messageText(c.id), c.text);
    EXPECT_EQ(messageStyle(c.id), c.style);
  }
}

// The OK/Cancel question: OK ends the calculation with its focus, Cancel goes on like No.
TEST(ShearChecks, OkCancelQuestionWalk) {
  // These two values raise both questions and no error, so the list is not blocked and the answers
  // alone decide the outcome.
  ShearInput in = validShear();
  in.fyk = 550;
  in.bw = 10;
  const CheckList list = checkShearInputs(in);
  ASSERT_FALSE(list.blocked());
  // Picks the reply by message style: the Yes/No value for a question, the OK/Cancel value for
  // anything else.
  const auto answer = [](int yesNo, int okCancel) {
    return [=](const Message& m) { return m.style == kStyleQuestion ? yesNo : okCancel; };
  };
  // A null result means the walk passed all the stops; otherwise it points to the message that
  // ended it.
  EXPECT_EQ(walkStops(list.stops, answer(kAnswerNo, kAnswerCancel)), nullptr);
  const Message* end = walkStops(list.stops, answer(kAnswerNo, kAnswerOk));
  ASSERT_NE(end, nullptr);
  EXPECT_EQ(end->id, CheckId::ShearNarrowWeb);
  EXPECT_EQ(end->focus, "Text3");
  // Yes to the fyk question ends the walk there, so the Cancel prepared for the narrow web is
  // never used.
  end = walkStops(list.stops, answer(kAnswerYes, kAnswerCancel));
  ASSERT_NE(end, nullptr);
  EXPECT_EQ(end->id, CheckId::C7);
}

// Worked cases of the design, checked against hand calculations of NBR-6118 model I.
struct ShearDesignCase {
  // Strengths and stresses are in MPa, bw and d in cm, vk in kN, phi in mm and asw in cm2 per
  // metre. For example, Vk 100 gives 1.4 x 100 / (20 x 36) = 0.1944 kN/cm2, which is tauWd = 1.944
  // MPa.
  const char* name;
  double fck, fyk, bw, d, vk, phi;
  double tauWd, tauWu, tauC, fctm, asw, smax, x;
  int pairs, legs;
  const char* aswShown;
  const char* sShown;
};

TEST(ShearDesignCases, WorkedExamples) {
  const std::vector<ShearDesignCase> cases = {
      {"defaults, Vk 100", 20, 600, 20, 36, 100, 5, 1.944, 3.549, 0.663, 2.210, 6.539, 21.6, 1.166, 2, 4, "6.54",
       "12"},
      {"defaults, Vk 10: minimum steel", 20, 600, 20, 36, 10, 5, 0.1944, 3.549, 0.663, 2.210, 1.768, 21.6, 0.315, 1,
       2, "1.77", "21"},
      {"fck 25, d 45, Vk 150", 25, 500, 20, 45, 150, 6.3, 2.333, 4.339, 0.769, 2.565, 7.985, 27, 0.897, 1, 2, "7.98",
       "7"},
      {"fck 40, Vk 350: smax 0.3 d", 40, 500, 20, 50, 350, 6.3, 4.90, 6.48, 1.053, 3.509, 19.64, 15, 2.206, 3, 6,
       "19.64", "9"},
      {"fck 60: logarithmic laws", 60, 500, 20, 45, 300, 8, 4.667, 8.794, 1.290, 4.300, 17.24, 27, 1.201, 2, 4,
       "17.24", "11"},
  };
  for (const ShearDesignCase& c : cases) {
    SCOPED_TRACE(c.name);
    const auto design = DimensionaCortante(c.fck, c.fyk, c.bw, c.d, c.vk, 1.4, 1.15, 1.4);
    ASSERT_TRUE(design.ok());
    EXPECT_NEAR(design->tauWd, c.tauWd, 0.0006);
    EXPECT_NEAR(design->tauWu, c.tauWu, 0.0006);
    EXPECT_NEAR(design->tauC, c.tauC, 0.0006);
    EXPECT_NEAR(design->fctm, c.fctm, 0.0006);
    EXPECT_NEAR(design->asw, c.asw, 0.005);  // published to two decimals in part of the cases
    EXPECT_EQ(shown(design->asw), c.aswShown);
    // The limit depends on the ratio of the two stresses. With Vk 350 it is 4.90 / 6.48 = 0.76,
    // above 0.67, so smax is 0.3 x 50 = 15 cm.
    const double smax = EspacamentoMaximoEstribos(design->tauWd, design->tauWu, c.d);
    EXPECT_NEAR(smax, c.smax, 1e-9);
    const auto arrangement = ArranjaEstribos(design->asw, c.phi, smax);
    ASSERT_TRUE(arrangement.ok());
    EXPECT_NEAR(arrangement->x, c.x, 0.0006);
    EXPECT_EQ(arrangement->pairs, c.pairs);
    EXPECT_EQ(arrangement->legs, c.legs);
    // The spacing is cut to whole centimetres, not rounded: in the fck 25 case 7.81 cm becomes 7.
    // Rounding up to 8 would provide less steel than asw asks for.
    EXPECT_EQ(std::to_string(static_cast<long>(std::floor(arrangement->s))), c.sShown);
  }
}

// The first case step by step, each value from its own formula of the standard.
TEST(ShearDesignCases, DefaultsStepByStep) {
  const auto r = DimensionaCortante(20, 600, 20, 36, 100, 1.4, 1.15, 1.4);
  ASSERT_TRUE(r.ok());
  EXPECT_DOUBLE_EQ(r->vsd, 140);
  EXPECT_DOUBLE_EQ(r->fyd, 435);  // 600 / 1.15 = 521.7 cut
  // 1 - 20 / 250 = 0.92, the reduction that enters tauWu = 0.27 x 0.92 x 20 / 1.4 = 3.549 MPa.
  EXPECT_DOUBLE_EQ(r->alphaV2, 0.92);
  EXPECT_NEAR(r->tauD, 1.422, 0.0006);
  EXPECT_DOUBLE_EQ(r->fywk, 500);
  // Minimum steel is 20 x bw x fctm / fywk = 20 x 20 x 2.210 / 500 = 1.768, using fywk cut at 500
  // and not the typed 600.
  EXPECT_NEAR(r->aswMin, 1.768, 0.0006);
  // tau_d = 1.11 (tau_wd - tau_c) and Asw = 100 bw tau_d / fyd, from the stresses.
  EXPECT_NEAR(r->asw, 100 * 20 * 1.11 * (140.0 / 72 - 0.126 * std::cbrt(400.0) / 1.4) / 435, 1e-12);
  const auto a = ArranjaEstribos(r->asw, 5, 21.6);
  ASSERT_TRUE(a.ok());
  // Area of one pair of 5 mm legs: 2 x pi x 0.5 x 0.5 / 4 cm2. Two pairs over 6.539 cm2 per metre
  // then give s = 2 x 100 x 0.3927 / 6.539 = 12.01 cm.
  EXPECT_NEAR(a->a2, 0.3927, 0.00005);
  EXPECT_NEAR(a->s, 12.01, 0.005);
}

// fyd is cut at 435 MPa only above it; below, fyk / gamma_s is kept.
TEST(ShearDesignCases, SteelStrengthCut) {
  EXPECT_DOUBLE_EQ(DimensionaCortante(20, 600, 20, 36, 100, 1.4, 1.15, 1.4)->fyd, 435);
  // 500 / 1.15 = 434.8 lies just under the cut, so a limit applied too early would show here.
  EXPECT_DOUBLE_EQ(DimensionaCortante(20, 500, 20, 36, 100, 1.4, 1.15, 1.4)->fyd, 500 / 1.15);
  EXPECT_DOUBLE_EQ(DimensionaCortante(20, 500, 20, 36, 100, 1.4, 1.25, 1.4)->fyd, 400);
  EXPECT_DOUBLE_EQ(DimensionaCortante(20, 400, 20, 36, 100, 1.4, 1.0, 1.4)->fywk, 400);
}

TEST(ShearDesignCases, StrutCrushing) {
  // tauWd is 1.4 x 300 / 720 x 10 = 5.83 MPa against a capacity of 3.549. The refusal names no
  // field to focus.
  const auto crushed = DimensionaCortante(20, 600, 20, 36, 300, 1.4, 1.15, 1.4);
  ASSERT_FALSE(crushed.ok());
  EXPECT_EQ(crushed.refusal().id, CheckId::ShearStrutCrushing);
  EXPECT_EQ(crushed.refusal().focus, "");
  // tau_wd equal to tau_wu passes: fck 25 with gamma_c 1 gives tau_wu = 0.27 x 0.9 x 25 = 6.075 MPa,
  // and 60.75 kN on 10 x 10 cm gives tau_wd = 6.075 MPa.
  const auto equal = DimensionaCortante(25, 500, 10, 10, 60.75, 1, 1.15, 1);
  ASSERT_TRUE(equal.ok());
  // Exact equality is intended: it proves the comparison sits on the boundary, and 0.01 kN more
  // must then be refused.
  EXPECT_EQ(equal->tauWd, equal->tauWu);
  EXPECT_FALSE(DimensionaCortante(25, 500, 10, 10, 60.76, 1, 1.15, 1).ok());
}

// The power laws hold up to fck 50; the logarithmic laws take over above, and both meet closely there.
TEST(ShearDesignCases, StrengthLaws) {
  const auto at50 = DimensionaCortante(50, 500, 20, 50, 100, 1.4, 1.15, 1.4);
  const auto at55 = DimensionaCortante(55, 500, 20, 50, 100, 1.4, 1.15, 1.4);
  ASSERT_TRUE(at50.ok() && at55.ok());
  EXPECT_NEAR(at50->fctm, 0.3 * std::pow(50, 2.0 / 3.0), 1e-12);
  EXPECT_NEAR(at55->fctm, 2.12 * std::log(1 + 0.11 * 55), 1e-12);
  // 0.8904 is 0.42 x 2.12, so tauC stays 0.42 fctm / gammaC, the same ratio as 0.126 to 0.3 in the
  // power law.
  EXPECT_NEAR(at55->tauC, 0.8904 * std::log(1 + 0.11 * 55) / 1.4, 1e-12);
  EXPECT_GT(at55->fctm, at50->fctm);
}

TEST(StirrupSpacing, LimitsByStrutStress) {
  // Only demand / capacity matters for the choice of factor, so most rows use a capacity of 1 and
  // state the ratio directly.
  struct Case {
    double demand, capacity, d, smax;
  };
  const std::vector<Case> cases = {
      {0.67, 1, 40, 24},     // equal to 0.67: 0.6 d
      {0.6701, 1, 40, 12},   // above: 0.3 d
      {0.5, 1, 60, 30},      // 0.6 x 60 = 36 cut to 30
      {0.9, 1, 80, 20},      // 0.3 x 80 = 24 cut to 20
      {4.9, 6.48, 50, 15},   // shear stresses in MPa
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(EspacamentoMaximoEstribos(c.demand, c.capacity, c.d), c.smax);
}

TEST(StirrupArrangement, PairsLegsAndSpacing) {
  // Area in cm2 of two 5 mm legs. Since x = 7 asw / (100 a2), an area written as 100 a2 / 7 gives
  // x = 1.
  const double a2 = 0.5 * 6.283185308 * 0.5 / 4;
  struct Case {
    const char* name;
    double asw, phi, smax;
    int pairs;
    double s;
  };
  // The number of pairs is the whole part of x plus one, and s is pairs x 100 a2 / asw, limited by
  // smax. An area of 0 has no such quotient and must still yield smax.
  const std::vector<Case> cases = {
      // x exactly 1: a pair 7 cm apart is not enough, two pairs at 14 cm.
      {"x = 1", 100 * a2 / 7, 5, 30, 2, 14},
      {"x just below 1", 100 * a2 / 7 * 0.999, 5, 30, 1, 7 / 0.999},
      {"spacing cut to smax", 1, 5, 20, 1, 20},
      {"no area: one pair at smax", 0, 5, 20, 1, 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto r = ArranjaEstribos(c.asw, c.phi, c.smax);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r->pairs, c.pairs);
    EXPECT_EQ(r->legs, 2 * c.pairs);
    EXPECT_NEAR(r->s, c.s, 1e-9);
  }
}

// The count of legs is bounded: 16383 pairs (32766 legs) pass, one more pair is refused, and so are
// the absurd areas of a tiny fyk kept after the question.
TEST(StirrupArrangement, ExcessiveLegsRefused) {
  const double a2 = 0.5 * 6.283185308 * 0.5 / 4;
  // x = 16382.5 gives 16383 pairs, the last count accepted.
  const auto most = ArranjaEstribos(16382.5 * 100 * a2 / 7, 5, 20);
  ASSERT_TRUE(most.ok());
  EXPECT_EQ(most->pairs, 16383);
  EXPECT_EQ(most->legs, 32766);
  // 16383.5 needs 16384 pairs. The huge values do not fit an integer, so the bound has to be
  // tested on the floating-point x before any conversion.
  for (double x : {16383.5, 1e12, 1e300}) {
    SCOPED_TRACE(x);
    const auto r = ArranjaEstribos(x * 100 * a2 / 7, 5, 20);
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.refusal().id, CheckId::StirrupLegsExcessive);
    EXPECT_EQ(r.refusal().focus, "");
  }
  // The strut check does not involve fyk, so the design succeeds with an area near 327,000 cm2 per
  // metre. That makes x about 58,300, and the refusal comes from the arrangement.
  const auto tinyFyk = DimensionaCortante(20, 0.01, 20, 36, 100, 1.4, 1.15, 1.4);
  ASSERT_TRUE(tinyFyk.ok());
  EXPECT_FALSE(ArranjaEstribos(tinyFyk->asw, 5, 21.6).ok());
}

}  // namespace
}  // namespace zirta::beams
