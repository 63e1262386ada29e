/*
 * Tests the design of a beam section for bending, shear and torsion, from the input checks of the
 * window to the numbers in its result boxes. A case takes the inputs of validTorsion(), changes a
 * few fields through a lambda and runs one stage: the checks, the bending stage, the torsion
 * stage, or DimensionaTorcao, whose result holds the bending, torsion, face and stirrup values
 * together. A stage gives either a result or a refusal with a message id and the box to focus.
 * Expected values come from hand calculation, from equilibrium or from a limit met exactly.
 */
#include "beams/core/Torsion.h"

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

// The window's defaults with loads Mk 50, Vk 80, Tk 10 and a 6.3 mm stirrup.
TorsionInput validTorsion() {
  // The fields left alone keep the defaults that the worked numbers rest on: a 25 x 40 cm section
  // with d' 4, fck 20 and fyk 500. Changing such a default shifts expected values throughout these
  // tests.
  TorsionInput in;
  in.mk = 50;
  in.vk = 80;
  in.tk = 10;
  in.diameter = 6.3;
  return in;
}

struct TorsionCheckCase {
  const char* name;
  std::function<void(TorsionInput&)> change;
  // The stops in walking order; an empty list means that the inputs pass without a message or a
  // question.
  std::vector<Stop> stops;
};

// A refusal ends the walk, so inputs wrong in two ways give one stop: d' 20 reaches both h/2 = 20
// and b/2 = 12.5, yet just the h/2 message is expected. A question does not end it: fyk 550 with
// Es 0 gives C7 and then C6. The pairs of wrong inputs thus fix the order of the checks: the
// diameter, then Tk, then Mk.
TEST(TorsionChecks, OrderMessagesAndFocus) {
  const std::vector<TorsionCheckCase> cases = {
      {"defaults pass", [](auto&) {}, {}},
      {"fck 19 moves no focus", [](auto& i) { i.fck = 19; }, {{CheckId::C1, ""}}},
      {"fck 20 and 90 pass", [](auto& i) { i.fck = 90; }, {}},
      {"fck 90.5", [](auto& i) { i.fck = 90.5; }, {{CheckId::C2, "Text1"}}},
      {"fyk 0", [](auto& i) { i.fyk = 0; }, {{CheckId::C5, "Text2"}}},
      {"fyk 600 asks nothing", [](auto& i) { i.fyk = 600; }, {}},
      {"fyk 550 asks", [](auto& i) { i.fyk = 550; }, {{CheckId::C7, "Text2"}}},
      {"Es 0", [](auto& i) { i.es = 0; }, {{CheckId::C6, "Text3"}}},
      {"Es 210 asks nothing", [](auto& i) { i.es = 210; }, {}},
      {"Es 205 asks", [](auto& i) { i.es = 205; }, {{CheckId::C8, "Text3"}}},
      {"fyk question before Es 0", [](auto& i) { i.fyk = 550, i.es = 0; },
       {{CheckId::C7, "Text2"}, {CheckId::C6, "Text3"}}},
      {"gamma c", [](auto& i) { i.gammaC = 0.99; }, {{CheckId::C10, "Text4"}}},
      {"gamma s", [](auto& i) { i.gammaS = 0.99; }, {{CheckId::C10, "Text5"}}},
      {"gamma f", [](auto& i) { i.gammaF = 0.99; }, {{CheckId::C10, "Text6"}}},
      {"coefficients of 1 pass", [](auto& i) { i.gammaC = i.gammaS = i.gammaF = 1; }, {}},
      {"b 0", [](auto& i) { i.b = 0; }, {{CheckId::BNotPositive, "Text7"}}},
      {"b 12 passes", [](auto& i) { i.b = 12; }, {}},
      {"b 10 asks", [](auto& i) { i.b = 10; }, {{CheckId::C9, "Text7"}}},
      {"h 0", [](auto& i) { i.h = 0; }, {{CheckId::HNotPositive, "Text8"}}},
      {"d' 0", [](auto& i) { i.dPrime = 0; }, {{CheckId::TorsionDPrimeNotPositive, "Text9"}}},
      {"d' 20 is h/2", [](auto& i) { i.dPrime = 20; }, {{CheckId::TorsionDPrimeNotBelowHalfH, "Text9"}}},
      {"d' 19.9 is below h/2 but not b/2", [](auto& i) { i.dPrime = 19.9; },
       {{CheckId::TorsionDPrimeNotBelowHalfB, "Text9"}}},
      {"d' 19.9 passes in a wide section", [](auto& i) { i.dPrime = 19.9, i.b = 40; }, {}},
      {"b 20, h 40, d' 10 is b/2", [](auto& i) { i.b = 20, i.h = 40, i.dPrime = 10; },
       {{CheckId::TorsionDPrimeNotBelowHalfB, "Text9"}}},
      {"b 20, h 40, d' 9.9 passes", [](auto& i) { i.b = 20, i.h = 40, i.dPrime = 9.9; }, {}},
      {"no diameter", [](auto& i) { i.diameter = 0; }, {{CheckId::ShearNoStirrupDiameter, "List1"}}},
      {"Tk 0 even with the rest valid", [](auto& i) { i.tk = 0; }, {{CheckId::TorsionTkZero, "Text12"}}},
      {"Mk and Vk 0 pass", [](auto& i) { i.mk = 0, i.vk = 0; }, {}},
      {"negative Mk", [](auto& i) { i.mk = -50; }, {{CheckId::MkNotPositive, "Text10"}}},
      {"negative Vk and Tk pass", [](auto& i) { i.vk = -80, i.tk = -10; }, {}},
      {"Tk 0 before a negative Mk", [](auto& i) { i.tk = 0, i.mk = -1; }, {{CheckId::TorsionTkZero, "Text12"}}},
      {"the diameter before Tk", [](auto& i) { i.tk = 0, i.diameter = 0; },
       {{CheckId::ShearNoStirrupDiameter, "List1"}}},
  };
  for (const TorsionCheckCase& c : cases) {
    SCOPED_TRACE(c.name);
    TorsionInput in = validTorsion();
    c.change(in);
    expectStops(checkTorsionInputs(in), c.stops);
  }
}

// expectStops takes its expected text and style from messageText and messageStyle themselves, so
// it would pass with a wrong wording. The literal texts and styles here pin the catalogue down,
// including the run of three blanks in C9.
TEST(TorsionChecks, MessageTexts) {
  struct Case {
    CheckId id;
    const char* text;
  };
  const std::vector<Case> cases = {
      {CheckId::TorsionDPrimeNotPositive, "Forneça um valor positivo para a distância d'."},
      {CheckId::TorsionDPrimeNotBelowHalfH, "A distância d' tem que ser menor que h/2."},
      {CheckId::TorsionDPrimeNotBelowHalfB, "A distância d' tem que ser menor que b/2."},
      {CheckId::TorsionTkZero, "O momento torçor tem que ser diferente de zero."},
      {CheckId::MkNotPositive, "Forneça um valor positivo para o momento fletor Mk."},
      {CheckId::C5, "Forneça um valor positivo para fyk."},
      {CheckId::C9, "Segundo a NBR-6118, a largura mínima das vigas é igual a 12cm.   VOCÊ QUER CORRIGIR A "
                    "LARGURA?"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(messageText(c.id), c.text);
  }
  EXPECT_EQ(messageStyle(CheckId::TorsionDPrimeNotBelowHalfB), kStyleExclamation);
  EXPECT_EQ(messageStyle(CheckId::TorsionTkZero), kStyleExclamation);
}

// Bending stage: worked values, and the stops of the ductility limit and of double reinforcement.
struct BendingCase {
  const char* name;
  std::function<void(TorsionInput&)> change;
  double xiLim;
  double as, asPrime;   // after the minimum
  // A tolerance of 0 marks a case that compares xiLim alone; its as and asPrime are then not read.
  double tol;
};

// The limits 0.45 and 0.25 agree with 0.8 beta - 0.35 for beta 1 and 0.75. At Mk 50 the neutral
// axis lies at xi = 0.247, below both, so the steel stays 4.962 cm2 whichever of the two applies.
TEST(TorsionBendingCases, WorkedExamples) {
  const std::vector<BendingCase> cases = {
      {"Mk 50: single", [](auto& i) { i.mk = 50; }, 0.45, 4.962, 0, 0.0006},
      {"Mk 120: double", [](auto& i) { i.mk = 120; }, 0.45, 12.776, 3.727, 0.0006},
      {"Mk 50, beta 0.75: single, no domain check", [](auto& i) { i.mk = 50, i.beta = 0.75; }, 0.25, 4.962, 0,
       0.0006},
      {"Balanceada, fck 25", [](auto& i) { i.criterio = "Balanceada", i.fck = 25; },
       0.0035 / (0.0035 + 43.478 / 20000), 0, 0, 0},
      {"fck 60, h 50, Mk 10: the logarithmic minimum", [](auto& i) { i.fck = 60, i.h = 50, i.mk = 10; },
       0.8 - 0.45, 3.214, 0, 0.0006},
      {"Mk 0: the minimum only", [](auto& i) { i.mk = 0; }, 0.45, 1.5, 0, 1e-12},
  };
  for (const BendingCase& c : cases) {
    SCOPED_TRACE(c.name);
    TorsionInput in = validTorsion();
    c.change(in);
    const auto r = CalculaArmaduraFlexao(in);
    ASSERT_TRUE(r.ok());
    EXPECT_NEAR(r->xiLim, c.xiLim, 0.00005);
    if (c.tol > 0) {
      EXPECT_NEAR(r->as, c.as, c.tol);
      EXPECT_NEAR(r->asPrime, c.asPrime, c.tol);
    }
  }
  // Intermediate values of the same cases, worked by hand.
  const auto m50 = CalculaArmaduraFlexao(validTorsion());
  EXPECT_DOUBLE_EQ(m50->d, 36);
  // Md = 1.4 x 50 kNm = 7000 kNcm. Divided by b d2 = 32400 cm3 and by sigma_cd = 0.85 x 20 / 1.4 /
  // 10 = 1.214 kN/cm2 it gives mu = 0.178, below mu_lim = 0.8 x 0.45 x (1 - 0.4 x 0.45) = 0.2952,
  // hence no compression steel.
  EXPECT_NEAR(m50->design.muLim, 0.2952, 0.00005);
  EXPECT_NEAR(m50->design.mu, 0.1779, 0.00005);
  EXPECT_NEAR(m50->asMin, 1.5, 1e-12);
  TorsionInput in = validTorsion();
  in.mk = 120;
  const auto m120 = CalculaArmaduraFlexao(in);
  // 0.0035 / (0.0035 + 0.010) = 0.2593. The limit 0.45 of this case lies above that depth, while
  // the 0.25 of beta 0.75 lies below it, which is why the same moment is refused with R1 in the
  // Stops test.
  EXPECT_NEAR(xi23(m120->block.epsCu), 0.2593, 0.00005);
  EXPECT_NEAR(m120->design.sigmaSPrime, 50 / 1.15, 1e-9);
  in = validTorsion();
  in.fck = 60, in.h = 50, in.mk = 10;
  // 0.002571 x 25 x 50 = 3.214 cm2, the As that the table expects for this section.
  EXPECT_NEAR(CalculaArmaduraFlexao(in)->rhoMin, 0.002571, 0.0000005);
}

// These inputs are refused by the bending stage itself, with a box to focus. In the last case d is
// 40 - 16.2 = 23.8 cm, so the neutral axis at the limit is 0.45 x 23.8 = 10.7 cm deep, above the
// top bars at 16.2 cm: they would not be in compression.
TEST(TorsionBendingCases, Stops) {
  struct Case {
    const char* name;
    std::function<void(TorsionInput&)> change;
    CheckId id;
    const char* focus;
  };
  const std::vector<Case> cases = {
      {"Mk 120, beta 0.75: domain 2", [](auto& i) { i.mk = 120, i.beta = 0.75; }, CheckId::R1, "Text8"},
      {"Balanceada, beta 0.90", [](auto& i) { i.criterio = "Balanceada", i.beta = 0.9; }, CheckId::C11, "List2"},
      {"compression steel at the limit depth", [](auto& i) { i.mk = 300, i.h = 40, i.dPrime = 16.2, i.b = 40; },
       CheckId::R2, "Text8"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TorsionInput in = validTorsion();
    c.change(in);
    const auto r = CalculaArmaduraFlexao(in);
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.refusal().id, c.id);
    EXPECT_EQ(r.refusal().focus, c.focus);
    EXPECT_EQ(r.refusal().text, messageText(c.id));
  }
}

// Equilibrium of the section, independent of the design formulas: the stress block b (lambda x)
// sigma_cd at lambda x / 2 from the top, A's at d' with its stress, As at d with fyd.
TEST(TorsionBendingCases, EquilibriumOfTheSection) {
  for (double mk : {10.0, 50.0, 80.0, 120.0, 150.0}) {
    SCOPED_TRACE(mk);
    TorsionInput in = validTorsion();
    in.mk = mk;
    const auto r = CalculaArmaduraFlexao(in);
    ASSERT_TRUE(r.ok());
    ASSERT_TRUE(r->designed);
    const double x = r->design.xi * r->d;
    const double y = r->block.lambda * x;
    const double fc = in.b * y * r->sigmaCd;
    const double fsPrime = r->design.asPrime * r->design.sigmaSPrime;
    // design.as is the steel before the minimum, unlike r->as. At Mk 10 the moment needs about
    // 0.91 cm2 and the minimum is 1.5, so the balance would fail with r->as.
    const double fs = r->design.as * r->fyd;
    EXPECT_NEAR(fc + fsPrime, fs, 1e-9 * fs);
    // Moments are taken about As, whose own force then drops out. Forces in kN and arms in cm give
    // kNcm, the unit of md.
    const double moment = fc * (r->d - y / 2) + fsPrime * (r->d - in.dPrime);
    EXPECT_NEAR(moment, r->md, 1e-9 * r->md);
  }
}

// The thin-walled section: both rules, checked on the geometry of the wall.
TEST(TorsionSection, HollowSectionCases) {
  struct Case {
    const char* name;
    double b, h, dPrime;
    double he, ae, ue;
  };
  const std::vector<Case> cases = {
      {"25 x 40, d' 4: through the bars, wall A/u", 25, 40, 4, 1000.0 / 130, 544, 98},
      {"40 x 40, d' 3: wall A/u", 40, 40, 3, 10, 900, 120},
      {"40 x 40, d' 5: 2 d' = A/u keeps the wall rule", 40, 40, 5, 10, 900, 120},
      {"30 x 60, d' 4: A/u = 10", 30, 60, 4, 10, 1000, 140},
      {"20 x 30, d' 5: through the bars", 20, 30, 5, 6, 200, 60},
      {"12 x 100, d' 4: wall b - 2d'", 12, 100, 4, 4, 368, 192},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const HollowSection s = SecaoVazadaEquivalente(c.b, c.h, c.dPrime);
    EXPECT_NEAR(s.he, c.he, 1e-9);
    EXPECT_NEAR(s.ae, c.ae, 1e-9);
    EXPECT_NEAR(s.ue, c.ue, 1e-9);
    // The centre line is a rectangle: its perimeter and its area are those of the same sides.
    const double inset = 2 * c.dPrime <= s.areaOverPerimeter ? s.he : 2 * c.dPrime;
    EXPECT_NEAR(s.ae, (c.b - inset) * (c.h - inset), 1e-9);
    EXPECT_NEAR(s.ue, 2 * ((c.b - inset) + (c.h - inset)), 1e-9);
  }
  const HollowSection first = SecaoVazadaEquivalente(25, 40, 4);
  EXPECT_NEAR(first.he, 7.692, 0.0005);
  EXPECT_NEAR(first.ae, 544, 1e-9);  // 2 d' = 8 is above A/u: the bars' rule
  EXPECT_NEAR(first.ue, 98, 1e-9);
}

TEST(TorsionSection, FacesOfTheSection) {
  struct Case {
    const char* name;
    double b, h;
    double as1, as2, as3;
  };
  // As 5, A's 1, Asl 4 on a centre line of 100 cm with he 5.
  const std::vector<Case> cases = {
      {"40 x 40: corners", 40, 40, 7, 3, 0},
      {"40.1 x 40: spread", 40.1, 40, 5 + 35.1 * 0.04, 1 + 35.1 * 0.04, 35 * 0.04},
      {"30 x 60: spread", 30, 60, 5 + 25 * 0.04, 1 + 25 * 0.04, 55 * 0.04},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Up to 40 x 40 the longitudinal steel goes to the corners, half to the bottom and half to the
    // top: 5 + 2 and 1 + 2. With a side above 40 it is spread at 4 / 100 = 0.04 cm2 per cm over
    // sides of b - he and h - he. The 100 is fixed for the three sections, so the shares need not
    // add up to 4.
    const FaceSteel f = DistribuiArmaduraLongitudinal(c.b, c.h, 5, 100, 5, 1, 4);
    EXPECT_NEAR(f.as1, c.as1, 1e-12);
    EXPECT_NEAR(f.as2, c.as2, 1e-12);
    EXPECT_NEAR(f.as3, c.as3, 1e-12);
  }
}

// The worked cases of the window: the eleven numbers as the result window shows them.
struct WorkedCase {
  const char* name;
  std::function<void(TorsionInput&)> change;
  std::vector<std::string> shownBoxes;  // Text1 to Text11
};

std::vector<std::string> shownNumbers(const TorsionResult& r, double diameter) {
  // The order is that of the boxes Text1 to Text11. The spacing is cut down to whole centimetres,
  // since rounding it up would leave less stirrup steel per metre than was calculated.
  const TorsionNumbers n = numerosTorcao(r, diameter);
  return {shown(n.as),   shown(n.asPrime), shown(n.asl),
          shown(n.as1),  shown(n.as2),     shown(n.as3),
          shown(n.aswV), shown(n.aswT),    shown(n.diameter),
          std::to_string(static_cast<long>(std::floor(n.spacing))), std::to_string(n.legs)};
}

// shown() writes fixed text ("6.30"); the boxes hold plain text ("6.3").
std::string plain(std::string s) {
  // A text without a point is left as it is, or the "10" of a spacing would become "1". The point
  // also stops the loop below from running past the decimals.
  if (s.find('.') == std::string::npos) return s;
  while (s.back() == '0') s.pop_back();
  if (s.back() == '.') s.pop_back();
  return s;
}

// With Tk 1 the calculated Asl of about 0.29 is raised to the minimum 1.08, half of which goes to
// each of As1 and As2, while Asw,T stays at its calculated 0.3.
TEST(TorsionDesignCases, WorkedExamples) {
  const std::vector<WorkedCase> cases = {
      {"defaults 50/80/10, 6.3", [](auto&) {},
       {"4.96", "0", "2.9", "6.41", "1.45", "0", "3.71", "2.96", "6.3", "10", "4"}},
      {"fck 30, Es 210, 30 x 60, NBR-6118, 150/150/20, 8.0",
       [](auto& i) {
         i.fck = 30, i.es = 210, i.b = 30, i.h = 60, i.criterio = "NBR-6118";
         i.mk = 150, i.vk = 150, i.tk = 20, i.diameter = 8;
       },
       {"9.23", "0", "4.51", "9.87", "0.64", "1.61", "2.92", "3.22", "8", "10", "2"}},
      {"Tk 1: Asl raised, Asw,T not", [](auto& i) { i.tk = 1; },
       {"4.96", "0", "1.08", "5.5", "0.54", "0", "3.71", "0.3", "6.3", "14", "2"}},
  };
  for (const WorkedCase& c : cases) {
    SCOPED_TRACE(c.name);
    TorsionInput in = validTorsion();
    c.change(in);
    ASSERT_TRUE(checkTorsionInputs(in).stops.empty());
    const auto r = DimensionaTorcao(in);
    ASSERT_TRUE(r.ok()) << r.refusal().text;
    std::vector<std::string> boxes = shownNumbers(*r, in.diameter);
    for (std::string& s : boxes) s = plain(s);
    EXPECT_EQ(boxes, c.shownBoxes);
  }
}

// The first worked case step by step, each value worked by hand.
TEST(TorsionDesignCases, DefaultsStepByStep) {
  const auto r = DimensionaTorcao(validTorsion());
  ASSERT_TRUE(r.ok());
  const TorsionDesign& t = r->torsion;
  EXPECT_NEAR(t.fywd, 434.78, 0.005);
  EXPECT_NEAR(t.tauWd, 1.244, 0.0005);
  EXPECT_NEAR(t.tauWu, 3.549, 0.0005);
  EXPECT_NEAR(t.tauTd, 1.673, 0.0005);
  EXPECT_NEAR(t.tauTu, 3.286, 0.0005);
  // The interaction is the sum of the two ratios: 1.244 / 3.549 + 1.673 / 3.286 = 0.351 + 0.509.
  EXPECT_NEAR(t.interaction, 0.860, 0.0005);
  EXPECT_NEAR(t.tauD, 0.645, 0.0005);
  EXPECT_NEAR(t.aswV, 3.710, 0.0005);
  EXPECT_NEAR(t.aswT, 2.960, 0.0005);
  EXPECT_NEAR(t.asl, 2.900, 0.0005);
  EXPECT_NEAR(t.aslMin, 1.083, 0.0005);
  // Asw,V counts the legs together and Asw,T a single face, so the total is 3.710 + 2 x 2.960.
  // Four legs of 6.3 mm, 1.247 cm2, then give a spacing of 12.95 cm.
  EXPECT_NEAR(t.aswTot, 9.629, 0.0005);
  EXPECT_NEAR(t.rhoTot, 0.0079, 0.00005);
  EXPECT_NEAR(r->faces.as1, 6.412, 0.0005);
  EXPECT_NEAR(r->faces.as2, 1.450, 0.0005);
  EXPECT_NEAR(r->smax, 10.8, 1e-12);
  EXPECT_EQ(r->stirrups.pairs, 2);
  EXPECT_NEAR(r->stirrups.s, 10.8, 1e-12);  // 12.95 cut to smax
  // The torsion truss at 45 degrees: the stirrup force of one face per unit length equals the shear
  // flow Td / (2 Ae), and so does the longitudinal force per unit length of the centre line.
  const double flow = r->bending.td / (2 * t.section.ae);  // kN/cm
  // Here 1400 / (2 x 544) = 1.287 kN/cm. Dividing by 100 turns cm2/m into cm2/cm, and dividing by
  // 10 turns MPa into kN/cm2.
  EXPECT_NEAR(t.aswT / 100 * t.fywd / 10, flow, 1e-12);
  EXPECT_NEAR(t.aslCalc * t.fywd / 10 / t.section.ue, flow, 1e-12);
}

TEST(TorsionDesignCases, SmallAndNarrowSections) {
  // 20 x 30, d' 5, Mk 0, Vk 20, Tk 3, 5.0 mm: no shear steel, spacing cut to smax 7.5.
  TorsionInput in = validTorsion();
  in.b = 20, in.h = 30, in.dPrime = 5, in.mk = 0, in.vk = 20, in.tk = 3, in.diameter = 5;
  auto r = DimensionaTorcao(in);
  ASSERT_TRUE(r.ok());
  EXPECT_NEAR(r->bending.as, 0.9, 1e-12);
  EXPECT_EQ(r->torsion.aswV, 0);
  EXPECT_NEAR(r->torsion.aswT, 2.415, 0.0005);
  EXPECT_NEAR(r->torsion.interaction, 0.690, 0.0005);
  EXPECT_NEAR(r->smax, 7.5, 1e-12);
  EXPECT_EQ(r->stirrups.pairs, 1);
  // Two legs of 5 mm, 0.393 cm2, over 2 x 2.415 cm2/m would allow 8.1 cm.
  EXPECT_NEAR(r->stirrups.s, 7.5, 1e-12);
  EXPECT_EQ(std::floor(r->stirrups.s), 7);

  // 12 x 100, d' 4, 20/20/1: the wall is b - 2 d', Asl 0.840 raised to 1.019, spread on the faces.
  in = validTorsion();
  in.b = 12, in.h = 100, in.mk = 20, in.vk = 20, in.tk = 1, in.diameter = 5;
  r = DimensionaTorcao(in);
  ASSERT_TRUE(r.ok());
  EXPECT_NEAR(r->torsion.section.he, 4, 1e-12);
  EXPECT_NEAR(r->torsion.aslCalc, 0.840, 0.0005);
  EXPECT_NEAR(r->torsion.asl, 1.019, 0.0005);
  // The side share is 1.019 x (100 - 4) / 192: it uses h - he, not h - 2d'.
  EXPECT_NEAR(r->faces.as3, 0.509, 0.0005);
}

// The sense of the shear force and of the torque does not change the steel.
TEST(TorsionDesignCases, SignsOfShearAndTorque) {
  struct Case {
    double vk, tk;
  };
  const auto reference = DimensionaTorcao(validTorsion());
  ASSERT_TRUE(reference.ok());
  const std::vector<std::string> expected = shownNumbers(*reference, 6.3);
  // The comparison is made on the shown texts, so it covers the eleven boxes, spacing and legs
  // included.
  for (const Case& c : std::vector<Case>{{80, -10}, {-80, 10}, {-80, -10}}) {
    SCOPED_TRACE(c.vk);
    SCOPED_TRACE(c.tk);
    TorsionInput in = validTorsion();
    in.vk = c.vk, in.tk = c.tk;
    const auto r = DimensionaTorcao(in);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(shownNumbers(*r, 6.3), expected);
    EXPECT_GT(r->torsion.asl, 0);
    EXPECT_GT(r->torsion.aswT, 0);
  }
}

// These stops come after the bending stage and leave the focus empty, unlike the bending refusals.
TEST(TorsionDesignCases, Stops) {
  struct Case {
    const char* name;
    std::function<void(TorsionInput&)> change;
    CheckId id;
  };
  const std::vector<Case> cases = {
      {"fck 25, 50/200/30: crushing", [](auto& i) { i.fck = 25, i.vk = 200, i.tk = 30; },
       CheckId::ShearStrutCrushing},
      {"250/50/5: 4 %", [](auto& i) { i.mk = 250, i.vk = 50, i.tk = 5; }, CheckId::R3},
      // A wall 160 m wide of a weak steel kept after the question: 0.85 of the strut capacity in
      // shear needs about 100000 cm2/m of stirrups, more legs than can be counted.
      {"b 16000, h 32000, fyk 40 kept: too many legs",
       [](auto& i) {
         i.b = 16000, i.h = 32000, i.fyk = 40, i.gammaS = 1, i.mk = 0, i.vk = 1.097e8, i.tk = 1, i.diameter = 5;
       },
       CheckId::StirrupLegsExcessive},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TorsionInput in = validTorsion();
    c.change(in);
    const auto r = DimensionaTorcao(in);
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.refusal().id, c.id);
    EXPECT_EQ(r.refusal().focus, "");
  }
  TorsionInput in = validTorsion();
  in.fck = 25, in.vk = 200, in.tk = 30;
  const auto bending = CalculaArmaduraFlexao(in);
  // The values are matched to the fields by position, so a field added to or moved in
  // TorsionStageInput must be followed here. Strengths are in MPa, while the bending results are
  // in kN and cm.
  TorsionStageInput t{in.b, in.h, in.dPrime, bending->d, 25, 500, 25 / 1.4, 500 / 1.15, 1.4,
                      bending->vd, bending->td, bending->as, bending->asPrime};
  EXPECT_FALSE(CalculaArmaduraTorcao(t).ok());
  in = validTorsion();
  in.mk = 250, in.vk = 50, in.tk = 5;
  const auto doubled = CalculaArmaduraFlexao(in);
  // Bending alone passes here: 16.81 + 25.86 = 42.67 cm2 in 1000 cm2 is already above 4 %, but
  // that limit is checked in the torsion stage.
  EXPECT_NEAR(doubled->asPrime, 16.81, 0.005);
  EXPECT_NEAR(doubled->as, 25.86, 0.005);
}

// The two limits pass when met exactly: interaction 1 and a total ratio of 0.04.
TEST(TorsionDesignCases, LimitsMetExactly) {
  // Only torsion, with tau_tu chosen so that tau_td / tau_tu is 1: fck 25, gamma_c 1 gives
  // tau_tu = 0.25 * 0.9 * 25 = 5.625 MPa; b = h = 40, d' 4: A/u = 10 > 8, he = 10, Ae = 900.
  TorsionStageInput t{40, 40, 4, 36, 25, 500, 25, 500, 1, 0, 0, 0, 0};
  // tau_td = Td / (2 Ae he) solved for Td, with MPa turned into kN/cm2: 10125 kNcm. Vd is 0, so
  // shear adds nothing to the interaction.
  t.td = 5.625 / 10 * 2 * 900 * 10;  // kNcm
  auto r = CalculaArmaduraTorcao(t);
  ASSERT_TRUE(r.ok());
  EXPECT_DOUBLE_EQ(r->interaction, 1);
  t.td *= 1.0001;
  EXPECT_FALSE(CalculaArmaduraTorcao(t).ok());

  // Total ratio: As chosen so that As + Asl is 0.04 b h.
  t.td = 1000;
  r = CalculaArmaduraTorcao(t);
  ASSERT_TRUE(r.ok());
  // The limit is 0.04 x 1600 = 64 cm2. Asl does not depend on As, so the value of the previous
  // call still holds for the next one.
  t.as = 0.04 * 1600 - r->asl;
  r = CalculaArmaduraTorcao(t);
  ASSERT_TRUE(r.ok());
  // Not compared for equality: the subtraction and the sum may round. The 0.001 cm2 added next
  // exceeds the limit by less than one part in 60000, so the check has hardly any slack.
  EXPECT_LE(r->rhoTot, 0.04);
  t.as += 0.001;
  r = CalculaArmaduraTorcao(t);
  ASSERT_FALSE(r.ok());
  EXPECT_EQ(r.refusal().id, CheckId::R3);
}

}  // namespace
}  // namespace zirta::beams
