/*
 * Exercises the design of reinforcement for rectangular and T sections, first the ordered input
 * checks and then the steel areas and refusals. Each case starts from a default input with a class
 * and a moment, changes a few fields and passes it to the check or straight to the design, so the
 * design's own refusals are tested without the checks in front. The walk over the stops is tested
 * with callbacks that play the user's answers. Expected areas are compared as printed text and
 * intermediate values as numbers, which helps to tell a wrong formula from a rounding change.
 */
#include "beams/core/SectionDesign.h"

#include <gtest/gtest.h>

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

// The class is set because a class of 0 stops with C3 before later fields are looked at. The
// moment is the characteristic one, in kN m; the design multiplies it by gamma_f.
RectangularDesignInput rect(double mk) {
  RectangularDesignInput in;
  in.classe = 1;
  in.mk = mk;
  return in;
}

// Unlike the rectangle, the T section checks refuse a negative moment, so callers pass positive
// values.
TSectionDesignInput tee(double mk) {
  TSectionDesignInput in;
  in.classe = 1;
  in.mk = mk;
  return in;
}

struct RectCheckCase {
  const char* name;
  std::function<void(RectangularDesignInput&)> change;
  std::vector<Stop> stops;
};

TEST(RectangularDesignChecks, OrderMessagesAndFocus) {
  // Each row changes only what it needs, so the expected list also proves that the remaining
  // defaults raise nothing. Pairs of rows fix both sides of a limit: class 2 stops at fck 20 and
  // passes at 25, and a width of 10 asks while 12 passes.
  const std::vector<RectCheckCase> cases = {
      {"defaults pass", [](auto&) {}, {}},
      {"fck 19", [](auto& i) { i.fck = 19; }, {{CheckId::C1, ""}}},
      {"fck 91", [](auto& i) { i.fck = 91; }, {{CheckId::C2, "Text1"}}},
      {"fck 90 in class 1", [](auto& i) { i.fck = 90; }, {}},
      {"no class", [](auto& i) { i.classe = 0; }, {{CheckId::C3, "List6"}}},
      {"class 2 with fck 20", [](auto& i) { i.classe = 2; }, {{CheckId::C4, "Text1"}}},
      {"class 2 with fck 25", [](auto& i) { i.classe = 2, i.fck = 25; }, {}},
      {"fyk 0", [](auto& i) { i.fyk = 0; }, {{CheckId::C5, "Text2"}}},
      {"Es 0", [](auto& i) { i.es = 0; }, {{CheckId::C6, "Text9"}}},
      {"fyk 499.99 asks", [](auto& i) { i.fyk = 499.99; }, {{CheckId::C7, "Text2"}}},
      {"fyk 600 and Es 210", [](auto& i) { i.fyk = 600, i.es = 210; }, {}},
      {"Es 205 asks", [](auto& i) { i.es = 205; }, {{CheckId::C8, "Text9"}}},
      {"three questions in order",
       [](auto& i) { i.fyk = 450, i.es = 205, i.b = 10; },
       {{CheckId::C7, "Text2"}, {CheckId::C8, "Text9"}, {CheckId::C9, "Text3"}}},
      {"b 0", [](auto& i) { i.b = 0; }, {{CheckId::BNotPositive, "Text3"}}},
      {"b 12 passes", [](auto& i) { i.b = 12; }, {}},
      {"question before h", [](auto& i) { i.b = 10, i.h = 0; },
       {{CheckId::C9, "Text3"}, {CheckId::HNotPositive, "Text4"}}},
      {"d 0", [](auto& i) { i.d = 0; }, {{CheckId::DNotPositive, "Text5"}}},
      {"d equal to h", [](auto& i) { i.d = 40; }, {{CheckId::DNotBelowH, "Text5"}}},
      {"Mk 0", [](auto& i) { i.mk = 0; }, {{CheckId::MkZero, "Text6"}}},
      {"Mk negative passes", [](auto& i) { i.mk = -100; }, {}},
      {"d' 0", [](auto& i) { i.dPrime = 0; }, {{CheckId::DPrimeNotPositive, "Text10"}}},
      {"d' equal to d", [](auto& i) { i.dPrime = 36; }, {{CheckId::DPrimeNotBelowD, "Text10"}}},
      {"gamma_c", [](auto& i) { i.gammaC = 0.99; }, {{CheckId::C10, "Text13"}}},
      {"gamma_s", [](auto& i) { i.gammaS = 0.5; }, {{CheckId::C10, "Text14"}}},
      {"gamma_f", [](auto& i) { i.gammaF = 0; }, {{CheckId::C10, "Text15"}}},
      {"gamma 1 passes", [](auto& i) { i.gammaC = i.gammaS = i.gammaF = 1; }, {}},
      {"balanced with Beta 0.95", [](auto& i) { i.criterio = "Balanceada", i.beta = 0.95; },
       {{CheckId::C11, "List2"}}},
      {"CEB with Beta 0.75", [](auto& i) { i.beta = 0.75; }, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Built afresh for each row, so changes do not carry over to the next.
    RectangularDesignInput in = rect(50);
    c.change(in);
    expectStops(checkRectangularDesignInputs(in), c.stops);
  }
}

TEST(RectangularDesignChecks, ClassIsReportedOnceTheClassStepIsReached) {
  RectangularDesignInput in = rect(50);
  in.fck = 19;
  // A blocking stop on fck ends the checks before the class step, so there is no class to report.
  EXPECT_FALSE(checkRectangularDesignInputs(in).classReached);

  in = rect(50);
  in.classe = 0;
  auto list = checkRectangularDesignInputs(in);
  EXPECT_TRUE(list.classReached);
  EXPECT_EQ(list.classe, 0);

  in.classe = 2;  // fck 20 is below class 2's minimum: the class is written all the same
  list = checkRectangularDesignInputs(in);
  EXPECT_TRUE(list.classReached);
  EXPECT_EQ(list.classe, 2);
  EXPECT_TRUE(list.blocked());
}

TEST(WalkStops, QuestionsAnsweredNoGoOn) {
  RectangularDesignInput in = rect(50);
  in.fyk = 450;
  in.es = 205;
  in.b = 10;
  const CheckList list = checkRectangularDesignInputs(in);
  std::vector<CheckId> shownIds;
  // Records each message it is shown, which lets the test compare the order as well as the final
  // outcome.
  auto answerNo = [&](const Message& m) {
    shownIds.push_back(m.id);
    return m.isQuestion() ? kAnswerNo : kAnswerOk;
  };
  // A null result means that the walk reached the end and the calculation may go on.
  EXPECT_EQ(walkStops(list.stops, answerNo), nullptr);
  EXPECT_EQ(shownIds, (std::vector<CheckId>{CheckId::C7, CheckId::C8, CheckId::C9}));

  // Yes means that the user wants to correct the value, so the walk ends there and returns the
  // question, whose focus names the field to go back to.
  auto yesToEs = [](const Message& m) { return m.id == CheckId::C8 ? kAnswerYes : kAnswerNo; };
  const Message* end = walkStops(list.stops, yesToEs);
  ASSERT_NE(end, nullptr);
  EXPECT_EQ(end->id, CheckId::C8);
  EXPECT_EQ(end->focus, "Text9");

  in.h = 0;  // the question comes first, then the exclamation ends it
  const CheckList blocked = checkRectangularDesignInputs(in);
  // This callback answers No even to a message that is not a question. The walk still ends there,
  // so a blocking stop cannot be answered away.
  const Message* stop = walkStops(blocked.stops, [](const Message&) { return kAnswerNo; });
  ASSERT_NE(stop, nullptr);
  EXPECT_EQ(stop->id, CheckId::HNotPositive);
}

struct DesignCase {
  double mk;
  const char* as;
  const char* asPrime;
};

TEST(RectangularDesign, WorkedResults) {
  // A moment of -100 gives the same steel as 100, so only the magnitude counts for the rectangle.
  const DesignCase cases[] = {{50, "5.13", "0"}, {100, "10.62", "3.38"}, {-100, "10.62", "3.38"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mk);
    const auto r = designRectangularSection(rect(c.mk));
    ASSERT_TRUE(r.ok()) << r.refusal().text;
    EXPECT_EQ(shown(r->steel.as), c.as);
    EXPECT_EQ(shown(r->steel.asPrime), c.asPrime);
  }
  const auto r = designRectangularSection(rect(50));
  EXPECT_NEAR(r->values.sigmaCd, 1.2143, 1e-4);
  EXPECT_NEAR(r->values.fyd, 43.478, 1e-3);
  // Stored in kN cm: 1.4 x 50 x 100 = 7000.
  EXPECT_NEAR(r->values.md, 7000, 1e-9);
  // 7000 / (20 x 36 x 36 x 1.2143) = 0.2224, below the limit 0.8 x 0.45 x (1 - 0.4 x 0.45) =
  // 0.2952, so tension steel alone is enough.
  EXPECT_NEAR(r->design.mu, 0.2224, 1e-4);
  EXPECT_NEAR(r->design.muLim, 0.2952, 1e-4);

  // Doubling the moment gives a reduced moment of 0.4448, above the limit of 0.2952. Compression
  // steel takes the difference with a lever arm of 36 - 4 = 32 cm, which yields the 3.38 cm2 in
  // the table.
  const auto dbl = designRectangularSection(rect(100));
  EXPECT_TRUE(dbl->design.doubleReinforced);
  EXPECT_NEAR(dbl->design.sigmaSPrime, dbl->values.fyd, 1e-12);  // the compression steel yields
}

TEST(RectangularDesign, Refusals) {
  // CEB/90, fck 40, Beta 0.80: xi_lim 0.19 lies in domain 2.
  RectangularDesignInput in = rect(100);
  // The limit comes from 0.8 x 0.80 - 0.45 = 0.19. The refusal sends the user to Text4, the height
  // field of this window.
  in.fck = 40;
  in.classe = 3;
  in.beta = 0.80;
  auto r = designRectangularSection(in);
  ASSERT_FALSE(r.ok());
  EXPECT_EQ(r.refusal().id, CheckId::R1);
  EXPECT_EQ(r.refusal().focus, "Text4");

  in = rect(100);
  in.dPrime = 17;  // 17/36 > 0.45
  r = designRectangularSection(in);
  ASSERT_FALSE(r.ok());
  EXPECT_EQ(r.refusal().id, CheckId::R2);
  EXPECT_EQ(r.refusal().focus, "Text4");

  // About 31 cm2 of tension steel and 23 cm2 of compression steel would be needed in a section of
  // 800 cm2. No single field is to blame, so the focus is empty.
  r = designRectangularSection(rect(300));
  ASSERT_FALSE(r.ok());
  EXPECT_EQ(r.refusal().id, CheckId::R3);
  EXPECT_EQ(r.refusal().focus, "");
}

// d'/d equal to xi_lim as decimal numbers stops with R2, also where the binary quotient and the binary
// limit miss each other by a few units in the last place; a d' just below does not.
TEST(RectangularDesign, CompressionSteelAtTheLimitDepth) {
  // The first four cases sit on the limit, for example 16.2 / 36 = 0.45 and 4.2 / 12 = 0.35. A
  // plain comparison of doubles could let some of them through.
  struct Case {
    double fck, d, dPrime;
    bool r2;
  };
  // xi_lim = 0.8 - 0.35 (fck 20) or 0.8 - 0.45 (fck 40, CEB/90).
  for (const Case& c : {Case{20, 36, 16.2, true}, Case{20, 20, 9, true}, Case{40, 20, 7, true},
                        Case{40, 12, 4.2, true}, Case{20, 36, 16.1, false}, Case{40, 20, 6.9, false}}) {
    SCOPED_TRACE(std::to_string(c.fck) + " " + std::to_string(c.d) + " " + std::to_string(c.dPrime));
    // Without compression steel its depth does not matter and R2 could not arise, so the moment
    // must exceed the limit moment.
    RectangularDesignInput in = rect(c.fck == 20 ? 100 : 40);  // double reinforcement in every case
    in.fck = c.fck;
    in.classe = 1;
    in.d = c.d;
    in.dPrime = c.dPrime;
    const auto r = designRectangularSection(in);
    if (c.r2) {
      ASSERT_FALSE(r.ok());
      EXPECT_EQ(r.refusal().id, CheckId::R2);
      EXPECT_EQ(r.refusal().focus, "Text4");
    } else if (!r.ok()) {
      // Just inside the limit the design may still fail for another reason, so only R2 is ruled
      // out here.
      EXPECT_NE(r.refusal().id, CheckId::R2);
    }
  }
  // The T section refuses the same way in its web branch.
  TSectionDesignInput t = tee(200);
  t.dPrime = 16.2;
  const auto r = designTSection(t);
  ASSERT_FALSE(r.ok());
  EXPECT_EQ(r.refusal().id, CheckId::R2);
}

TEST(RectangularDesign, BalancedCriterion) {
  RectangularDesignInput in = rect(100);
  in.criterio = "Balanceada";
  // With Es 210 the yield strain is 43.478 / 21 = 2.07 per mille, so the limit is 3.5 / (3.5 +
  // 2.07) = 0.6283.
  in.es = 210;
  const auto r = designRectangularSection(in);
  ASSERT_TRUE(r.ok());
  EXPECT_NEAR(r->values.xiLim, 0.6283, 1e-4);
  // Without the checks, redistribution under the balanced criterion is still refused.
  in.beta = 0.9;
  const auto refused = designRectangularSection(in);
  ASSERT_FALSE(refused.ok());
  EXPECT_EQ(refused.refusal().id, CheckId::C11);
  EXPECT_EQ(refused.refusal().focus, "List2");
}

TEST(RectangularDesign, MinimumReinforcementGoverns) {
  // This moment needs only about 0.09 cm2 for strength, so the minimum of 0.15 % of the 20 x 40
  // section takes over.
  const auto r = designRectangularSection(rect(1));
  ASSERT_TRUE(r.ok());
  EXPECT_NEAR(r->values.rhoMin, 0.0015, 1e-15);
  EXPECT_NEAR(r->steel.as, 0.0015 * 800, 1e-12);
  EXPECT_EQ(shown(r->steel.as), "1.2");
}

struct TCheckCase {
  const char* name;
  std::function<void(TSectionDesignInput&)> change;
  std::vector<Stop> stops;
};

TEST(TSectionDesignChecks, OrderMessagesAndFocus) {
  // Only the first blocking stop is listed: with hf equal to h, the effective depth also lies
  // inside the flange, yet one entry is expected. A negative moment stops here, although the
  // rectangle accepts it.
  const std::vector<TCheckCase> cases = {
      {"defaults pass", [](auto&) {}, {}},
      {"fck 19", [](auto& i) { i.fck = 19; }, {{CheckId::C1, ""}}},
      {"no class", [](auto& i) { i.classe = 0; }, {{CheckId::C3, "List6"}}},
      {"Es 0", [](auto& i) { i.es = 0; }, {{CheckId::C6, "Text3"}}},
      {"Es 199 asks", [](auto& i) { i.es = 199; }, {{CheckId::C8, "Text3"}}},
      {"bf 0", [](auto& i) { i.bf = 0; }, {{CheckId::BfNotPositive, "Text4"}}},
      {"hf 0", [](auto& i) { i.hf = 0; }, {{CheckId::HfNotPositive, "Text5"}}},
      {"bw 0", [](auto& i) { i.bw = 0; }, {{CheckId::BwNotPositive, "Text6"}}},
      {"bf equal to bw", [](auto& i) { i.bf = 12; }, {{CheckId::FlangeNotWiderThanWeb, "Text6"}}},
      {"bw 11 asks", [](auto& i) { i.bw = 11; }, {{CheckId::C9, "Text6"}}},
      {"h 0", [](auto& i) { i.h = 0; }, {{CheckId::HNotPositive, "Text7"}}},
      {"d 0", [](auto& i) { i.d = 0; }, {{CheckId::DNotPositive, "Text8"}}},
      {"hf equal to h", [](auto& i) { i.hf = 40; }, {{CheckId::HNotAboveHf, "Text5"}}},
      {"d equal to h", [](auto& i) { i.d = 40; }, {{CheckId::DNotBelowH, "Text8"}}},
      {"d equal to hf", [](auto& i) { i.d = 9; }, {{CheckId::DNotAboveHf, "Text8"}}},
      {"d' 0", [](auto& i) { i.dPrime = 0; }, {{CheckId::DPrimeNotPositive, "Text9"}}},
      {"d' equal to d", [](auto& i) { i.dPrime = 36; }, {{CheckId::DPrimeNotBelowD, "Text9"}}},
      {"Mk 0", [](auto& i) { i.mk = 0; }, {{CheckId::MkNotPositive, "Text10"}}},
      {"Mk negative", [](auto& i) { i.mk = -5; }, {{CheckId::MkNotPositive, "Text10"}}},
      {"gamma_f", [](auto& i) { i.gammaF = 0.9; }, {{CheckId::C10, "Text15"}}},
      {"balanced with Beta 0.8", [](auto& i) { i.criterio = "Balanceada", i.beta = 0.8; },
       {{CheckId::C11, "List2"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TSectionDesignInput in = tee(100);
    c.change(in);
    expectStops(checkTSectionDesignInputs(in), c.stops);
  }
}

// The four cases cover the branches by reduced moment, taken with the flange width of 60 cm. 100
// gives 0.148, below the flange capacity of 0.219; 150 gives 0.222, between that and the limit of
// 0.234; 200 gives 0.297, above the limit.
TEST(TSectionDesign, WorkedResults) {
  struct {
    double hf, mk;
    const char* as;
    const char* asPrime;
  } const cases[] = {
      {9, 100, "9.73", "0"},       // block in the flange
      {9, 150, "15.38", "0"},      // block reaching into the web
      {9, 200, "20.65", "4.24"},   // compression reinforcement
      {20, 250, "26.84", "5.12"},  // the limit block stays in a 20 cm flange: rectangle of width bf
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mk);
    TSectionDesignInput in = tee(c.mk);
    // With the 20 cm flange the limit block is only 0.8 x 0.45 x 36 = 12.96 cm deep, so the
    // rectangular limit of 0.2952 applies and 250 kN m, at 0.371, needs compression steel.
    in.hf = c.hf;
    const auto r = designTSection(in);
    ASSERT_TRUE(r.ok()) << r.refusal().text;
    EXPECT_EQ(shown(r->steel.as), c.as);
    EXPECT_EQ(shown(r->steel.asPrime), c.asPrime);
  }
  const auto r = designTSection(tee(100));
  // The flange terms are ratios: 9 / 36 = 0.25 for the thickness and 12 / 60 = 0.2 for the web
  // width. The flange capacity is then 0.25 x (1 - 0.125) = 0.21875.
  EXPECT_NEAR(r->design.betaF, 0.25, 1e-12);
  EXPECT_NEAR(r->design.k, 0.2, 1e-12);
  EXPECT_NEAR(r->design.muF, 0.21875, 1e-12);
  // Web share 0.2 x 0.2952 = 0.05904 plus overhang share 0.8 x 0.21875 = 0.175.
  EXPECT_NEAR(r->design.muLim, 0.23404, 1e-5);
  EXPECT_NEAR(r->design.mu, 0.1483, 1e-4);
  EXPECT_FALSE(r->design.blockInWeb);
  EXPECT_TRUE(designTSection(tee(150))->design.blockInWeb);
  TSectionDesignInput thick = tee(250);
  thick.hf = 20;
  EXPECT_TRUE(designTSection(thick)->design.rectangularAtLimit);
  // 60 x 9 for the flange plus 12 x 31 for the web below it; the minimum steel is 0.15 % of this
  // area.
  EXPECT_NEAR(r->values.ac, 912, 1e-12);
  EXPECT_NEAR(r->values.asMin, 1.368, 1e-12);
}

TEST(TSectionDesign, Refusals) {
  TSectionDesignInput in = tee(200);
  // 17 / 36 = 0.47 exceeds the 0.45 limit. The focus is Text7 because that is the height field of
  // the T window.
  in.dPrime = 17;
  auto r = designTSection(in);
  ASSERT_FALSE(r.ok());
  EXPECT_EQ(r.refusal().id, CheckId::R2);
  EXPECT_EQ(r.refusal().focus, "Text7");

  in = tee(200);
  in.fck = 40;
  in.classe = 3;
  in.beta = 0.8;
  r = designTSection(in);
  ASSERT_FALSE(r.ok());
  EXPECT_EQ(r.refusal().id, CheckId::R1);
  EXPECT_EQ(r.refusal().focus, "Text7");

  // As + A's above 4 % of 912 cm2 = 36.48 cm2.
  r = designTSection(tee(400));
  // The design would need about 41 cm2 of tension steel and 24 cm2 of compression steel, far above
  // that limit.
  ASSERT_FALSE(r.ok());
  EXPECT_EQ(r.refusal().id, CheckId::R3);
  EXPECT_EQ(r.refusal().focus, "");
}

}  // namespace
}  // namespace zirta::beams
