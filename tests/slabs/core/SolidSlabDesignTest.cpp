/*
 * Tests the bending design of a solid slab per metre of width: input checks, neutral axis limit,
 * steel area, minimum area and bar spacing. Most tests edit one worked example and run the whole
 * design, then read the figures and the list of stops from the same result. Questions and
 * OK/Cancel boxes are recorded and the design goes on, whereas exclamations end it, so a list can
 * hold several stops. The last test covers the separate function that gives the neutral axis limit
 * for the report.
 */
#include "slabs/core/SolidSlabDesign.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace zirta::slabs {
namespace {

using Id = SlabMessageId;

// The worked example: C25, CA-50, Es 210 GPa, h 10 cm, d 7 cm, Mk 8 kNm/m, bars of 10 mm, class 1.
SolidSlabInput solidSlabExample() {
  // The partial factors stay at the defaults of the struct. The cover sits exactly on its minimum,
  // so an edit that raises d or phi alone adds a cover stop.
  SolidSlabInput in;
  in.fck = 25;
  in.fyk = 500;
  in.es = 210;
  in.h = 10;
  in.d = 7;
  in.mk = 8;
  in.phi = 10;
  in.criterio = "CEB/90";
  in.beta = 1;
  in.classe = 1;
  return in;
}

// Reduces the stops to their ids, in the order they were raised, so that a whole list can be
// compared at once.
std::vector<Id> ids(const CheckList& list) {
  std::vector<Id> out;
  for (const Message& m : list.stops) out.push_back(m.id);
  return out;
}

TEST(SolidSlabDesign, WorkedExample) {
  const SolidSlabDesign r = dimensionaLajeMacica(solidSlabExample());
  EXPECT_TRUE(r.checks.stops.empty());  // the cover 10 - 7 - 1.0 equals the class I minimum
  ASSERT_TRUE(r.completed);
  EXPECT_NEAR(r.xlimD, 0.45, 1e-12);
  // mu = 1.4 x 800 / (100 x 7^2 x 1.518) = 0.1506, with the moment in kNcm and the concrete stress
  // 0.85 x 2.5 / 1.4 in kN/cm2. It stays below muLim = 0.8 x 0.45 x (1 - 0.4 x 0.45) = 0.2952, so
  // single reinforcement is enough.
  EXPECT_NEAR(r.mu, 0.1506, 5e-5);
  EXPECT_NEAR(r.muLim, 0.2952, 5e-5);
  EXPECT_NEAR(r.xi, 0.2051, 5e-5);
  EXPECT_NEAR(r.as, 4.01, 5e-3);
  EXPECT_NEAR(r.asMin, 1.53, 5e-3);
  // One 10 mm bar has 0.785 cm2, so the spacing is 100 x 0.785 / 4.01 = 19.59 cm, just inside the
  // 20 cm limit. That is why no question about the moment is asked.
  EXPECT_NEAR(r.s, 19.59, 5e-3);
  EXPECT_EQ(r.sMax, 20);
  EXPECT_FALSE(r.askPositiveMoment);
}

// Independent of the design formulas: the block force balances the steel force, and the couple of
// the two about the steel equals the design moment.
TEST(SolidSlabDesign, SectionIsInEquilibrium) {
  for (double mk : {3.0, 8.0, 11.0}) {
    SolidSlabInput in = solidSlabExample();
    in.mk = mk;
    const SolidSlabDesign r = dimensionaLajeMacica(in);
    ASSERT_TRUE(r.asReached) << mk;
    // When the minimum area governs there is more steel than the block force needs, and the
    // balance below does not apply. Mk 3 ends here: equilibrium asks for about 1.42 cm2/m against
    // a minimum of 1.53.
    if (r.as == r.asMin) continue;
    const double x = r.xi * in.d;
    const double blockForce = r.sigmaCd * 100 * r.lambda * x;  // kN
    const double steelForce = r.as * r.fyd;                     // kN
    EXPECT_NEAR(blockForce, steelForce, 1e-9 * steelForce) << mk;
    // The block force acts at half the block depth, lambda x / 2 from the compressed face. The
    // factor 100 on the next line turns kNm into kNcm.
    const double couple = blockForce * (in.d - r.lambda * x / 2);  // kNcm
    EXPECT_NEAR(couple, 100 * in.gammaF * mk, 1e-9 * couple) << mk;
  }
}

// The first moment still needs more than the minimum area, 1.92 against 1.53 cm2/m. Its spacing of
// 26.25 cm passes the 20 cm limit, which raises the question without adding a stop.
TEST(SolidSlabDesign, SmallMomentTakesTheMinimumAndAsksForTheSpacing) {
  SolidSlabInput in = solidSlabExample();
  in.mk = 4;
  in.phi = 8;
  const SolidSlabDesign r = dimensionaLajeMacica(in);
  EXPECT_TRUE(r.checks.stops.empty());
  EXPECT_NEAR(r.as, 1.92, 5e-3);
  EXPECT_NEAR(r.s, 26.25, 5e-3);
  EXPECT_TRUE(r.askPositiveMoment);

  // A very small moment: As = rho_min 100 h, and a spacing above 33 cm is held at 33.
  in.mk = 0.1;
  in.phi = 12.5;
  in.d = 6.5;
  const SolidSlabDesign m = dimensionaLajeMacica(in);
  // A 12.5 mm bar has 1.227 cm2, so the minimum of 1.53 cm2/m alone would allow about 80 cm
  // between bars.
  EXPECT_EQ(m.as, m.asMin);
  EXPECT_EQ(m.s, 33);
  EXPECT_TRUE(m.askPositiveMoment);
}

TEST(SolidSlabDesign, HighStrengthConcrete) {
  struct Case {
    const char* criterio;
    double xlim;
  };
  for (const Case c : {Case{"CEB/90", 0.35}, Case{"NBR-6118", 0.35}}) {
    SolidSlabInput in = solidSlabExample();
    in.fck = 60;
    in.criterio = c.criterio;
    const SolidSlabDesign r = dimensionaLajeMacica(in);
    ASSERT_TRUE(r.completed) << c.criterio;
    // Above C50 the block shrinks with strength: lambda = 0.8 - (60 - 50) / 400 = 0.775, and
    // alphaC = 0.85 x (1 - (60 - 50) / 200) = 0.8075.
    EXPECT_NEAR(r.lambda, 0.775, 1e-12);
    EXPECT_NEAR(r.alphaC, 0.8075, 1e-12);
    EXPECT_NEAR(r.xlimD, c.xlim, 1e-12) << c.criterio;
    // 0.5512 ln(1 + 0.11 fck) / fyd, fyd = 500 / 1.15 MPa.
    EXPECT_NEAR(r.rhoMin, 0.00257, 5e-6);
  }
}

TEST(SolidSlabDesign, MinimumRatioFloor) {
  SolidSlabInput in = solidSlabExample();
  in.fck = 20;
  in.fyk = 600;
  in.phi = 8;
  in.mk = 0.5;
  const SolidSlabDesign r = dimensionaLajeMacica(in);
  ASSERT_TRUE(r.completed);
  EXPECT_EQ(r.rhoMin, 0.0015);  // 0.078 20^(2/3) / 521.7 = 0.0011 is raised to the floor
  EXPECT_NEAR(r.asMin, 0.15 * in.h, 1e-12);
}

TEST(SolidSlabDesign, ChecksInOrderWithTheirFocus) {
  struct Case {
    const char* name;
    void (*edit)(SolidSlabInput&);
    std::vector<Id> stops;
    std::string focus;  // of the last stop
  };
  // Some rows edit extra fields to isolate one stop: classes III and IV raise fck to satisfy the
  // class minimum, and the 5 mm bar takes d 7.5 to keep the cover at 2 cm. Rows with several ids
  // show the design continuing past questions, as with h 6, where the cover 6 - 4 - 1 = 1 cm then
  // fails. Mk 20 gives mu = 0.376, above the limit of 0.2952, hence double reinforcement.
  const std::vector<Case> cases = {
      {"fck 15", [](SolidSlabInput& i) { i.fck = 15; }, {Id::FckBelow20}, ""},
      {"fck 95", [](SolidSlabInput& i) { i.fck = 95; }, {Id::FckAbove90}, "Text1"},
      {"no class", [](SolidSlabInput& i) { i.classe = 0; }, {Id::NoExposureClass}, "List6"},
      {"class 4 at C35", [](SolidSlabInput& i) { i.classe = 4; i.fck = 35; }, {Id::FckBelowClassMinimum}, "Text1"},
      {"fyk 0", [](SolidSlabInput& i) { i.fyk = 0; }, {Id::FykNotPositive}, "Text2"},
      {"Es 0", [](SolidSlabInput& i) { i.es = 0; }, {Id::EsNotPositive}, "Text3"},
      {"fyk 550, Es 205", [](SolidSlabInput& i) { i.fyk = 550; i.es = 205; },
       {Id::FykUnusual, Id::EsUnusual, Id::DiameterOfCa50}, "Text2"},
      {"h 0", [](SolidSlabInput& i) { i.h = 0; }, {Id::HNotPositive}, "Text4"},
      {"h 6", [](SolidSlabInput& i) { i.h = 6; i.d = 4; }, {Id::HBelowMinimum, Id::CoverClassI}, "Text5"},
      {"d 0", [](SolidSlabInput& i) { i.d = 0; }, {Id::DNotPositive}, "Text5"},
      {"d = h", [](SolidSlabInput& i) { i.d = 10; }, {Id::DNotBelowH}, "Text5"},
      {"Mk 0", [](SolidSlabInput& i) { i.mk = 0; }, {Id::MkNotPositive}, "Text6"},
      {"no diameter", [](SolidSlabInput& i) { i.phi = 0; }, {Id::NoBarDiameter}, "List1"},
      {"gamma_c", [](SolidSlabInput& i) { i.gammaC = 0.9; }, {Id::GammaBelowOne}, "Text13"},
      {"gamma_s", [](SolidSlabInput& i) { i.gammaS = 0.9; }, {Id::GammaBelowOne}, "Text14"},
      {"gamma_f", [](SolidSlabInput& i) { i.gammaF = 0.9; }, {Id::GammaBelowOne}, "Text15"},
      {"6.3 with CA-60", [](SolidSlabInput& i) { i.fyk = 600; i.phi = 6.3; }, {Id::DiameterOfCa50}, "Text2"},
      {"5.0 with CA-50", [](SolidSlabInput& i) { i.phi = 5; i.d = 7.5; i.mk = 2; }, {Id::DiameterOfCa60}, "Text2"},
      {"8.0 either steel", [](SolidSlabInput& i) { i.phi = 8; i.fyk = 600; }, {}, ""},
      {"cover class I", [](SolidSlabInput& i) { i.d = 8; }, {Id::CoverClassI}, "Text5"},
      {"cover class II", [](SolidSlabInput& i) { i.classe = 2; }, {Id::CoverClassII}, "Text5"},
      {"cover class III", [](SolidSlabInput& i) { i.classe = 3; i.fck = 30; }, {Id::CoverClassIII}, "Text5"},
      {"cover class IV", [](SolidSlabInput& i) { i.classe = 4; i.fck = 40; }, {Id::CoverClassIV}, "Text5"},
      {"balanced with 0.95", [](SolidSlabInput& i) { i.criterio = "Balanceada"; i.beta = 0.95; },
       {Id::BalancedWithRedistribution}, "List2"},
      {"double reinforcement", [](SolidSlabInput& i) { i.mk = 20; }, {Id::DoubleReinforcement}, "Text4"},
      {"spacing below 7", [](SolidSlabInput& i) { i.phi = 5; i.fyk = 600; i.d = 7.5; i.mk = 10; },
       {Id::SpacingBelow7}, "List1"},
  };
  for (const Case& c : cases) {
    SolidSlabInput in = solidSlabExample();
    c.edit(in);
    const SolidSlabDesign r = dimensionaLajeMacica(in);
    EXPECT_EQ(ids(r.checks), c.stops) << c.name;
    // back() on an empty list is undefined, so the focus is read only for rows that expect a stop.
    if (!c.stops.empty()) {
      EXPECT_EQ(r.checks.stops.back().focus, c.focus) << c.name;
    }
  }
}

// classReached tells whether the checks got as far as reading the class, not whether it was
// accepted. It is true for a class that fails and for none chosen, but false when fck 95 stops the
// checks earlier.
TEST(SolidSlabDesign, ClassIsReadBeforeItIsTested) {
  SolidSlabInput in = solidSlabExample();
  in.classe = 4;
  in.fck = 35;
  SolidSlabDesign r = dimensionaLajeMacica(in);
  EXPECT_TRUE(r.checks.classReached);
  EXPECT_EQ(r.checks.classe, 4);
  in.classe = 0;
  r = dimensionaLajeMacica(in);
  EXPECT_TRUE(r.checks.classReached);
  EXPECT_EQ(r.checks.classe, 0);
  in.fck = 95;
  r = dimensionaLajeMacica(in);
  EXPECT_FALSE(r.checks.classReached);
}

TEST(SolidSlabDesign, SpacingStopKeepsTheArea) {
  SolidSlabInput in = solidSlabExample();
  in.phi = 5;
  in.fyk = 600;
  in.d = 7.5;
  in.mk = 10;
  const SolidSlabDesign r = dimensionaLajeMacica(in);
  // The area, about 3.93 cm2/m, is already known when the spacing of 5 mm bars comes out near 5
  // cm. The stop therefore leaves asReached set while completed stays false.
  EXPECT_TRUE(r.asReached);
  EXPECT_FALSE(r.completed);
  EXPECT_LT(r.s, 7);
  EXPECT_GT(r.as, 0);
}

TEST(SolidSlabDesign, MessageStylesAndTexts) {
  SolidSlabInput in = solidSlabExample();
  in.h = 6;
  in.d = 4;
  const SolidSlabDesign r = dimensionaLajeMacica(in);
  ASSERT_FALSE(r.checks.stops.empty());
  // The list also holds a later cover stop, so the thickness box has to be taken from the front.
  const Message& box = r.checks.stops.front();
  EXPECT_EQ(box.style, kStyleOkCancel);
  EXPECT_EQ(box.focus, "Text4");
  EXPECT_EQ(box.text,
            "Segundo a NBR-6118, a espessura mínima das lajes maciças é 7 cm, em todos os casos. Clique em OK "
            "para corrigir a espessura. Clique em CANCELAR para continuar.");
  EXPECT_EQ(messageStyle(Id::FykUnusual), kStyleQuestion);
  EXPECT_EQ(messageStyle(Id::PositiveMoment), kStyleQuestion);
  EXPECT_EQ(messageStyle(Id::CoverClassIII), kStyleExclamation);
  EXPECT_EQ(messageText(Id::CoverClassIII),
            "O cobrimento calculado é inferior ao mínimo de 3,5 cm, exigido para a classe de agressividade III. "
            "Reduza a altura útil d.");
}

TEST(XlimRelatorio, CriteriaAndRounding) {
  struct Case {
    const char* criterio;
    double beta, fck, fyk, es, gammaS;
    std::optional<double> xlim;
  };
  // The strength switch differs by criterion: CEB/90 drops to 0.35 between 35 and 40, NBR-6118
  // between 50 and 55. Balanced follows the steel strain: 500 / 1.15 / 210 = 2.070 per mille gives
  // 3.5 / (3.5 + 2.070) = 0.628. A zero Es or gammaS, or an empty criterion, yields no value.
  const std::vector<Case> cases = {
      {"CEB/90", 1, 35, 500, 210, 1.15, 0.45},
      {"CEB/90", 1, 40, 500, 210, 1.15, 0.35},
      {"NBR-6118", 1, 50, 500, 210, 1.15, 0.45},
      {"NBR-6118", 1, 55, 500, 210, 1.15, 0.35},
      {"CEB/90", 0.95, 20, 500, 210, 1.15, 0.8 * 0.95 - 0.35},
      {"Balanceada", 1, 20, 500, 210, 1.15, 0.628},
      {"Balanceada", 1, 20, 600, 200, 1.15, 0.573},
      {"Balanceada", 0.9, 20, 600, 200, 1.15, 0.573},  // Beta plays no part
      {"Balanceada", 1, 20, 500, 0, 1.15, std::nullopt},
      {"Balanceada", 1, 20, 500, 210, 0, std::nullopt},
      {"", 1, 20, 500, 210, 1.15, std::nullopt},
  };
  for (const Case& c : cases) {
    const auto x = xlimRelatorio(c.criterio, c.beta, c.fck, c.fyk, c.es, c.gammaS);
    ASSERT_EQ(x.has_value(), c.xlim.has_value()) << c.criterio << " " << c.fck;
    // The two linear limits print as .45 or .35 in 15 significant digits; the balanced one is rounded.
    if (x) {
      // The tolerance is tight enough to demand the balanced value already rounded to three
      // decimals, since the unrounded 0.6283 would fail.
      EXPECT_NEAR(*x, *c.xlim, 1e-15) << c.criterio << " " << c.fck;
    }
  }
}

}  // namespace
}  // namespace zirta::slabs
