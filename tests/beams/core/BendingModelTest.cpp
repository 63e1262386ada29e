/*
 * Pins the numbers and refusals of the bending design of rectangular concrete sections, from
 * material limits to limited steel areas. The design step takes a block factor, an ultimate strain
 * and a neutral axis limit, the quantities that ParametrosBloco and LimiteDuctilidade return. The
 * tests pass these as literals, so a fault in one function does not spread to the tests of the
 * next. Functions that can refuse return either a value or a refusal with an id and a text, so
 * ok() is asserted before either side is read.
 */
#include "beams/core/BendingModel.h"

#include <gtest/gtest.h>

#include <cmath>

#include "Shown.h"

namespace zirta::beams {
namespace {

using test::shown;

// 0.125 and 0.375 are exact in binary, so both are true ties and go to the even digit: 0.12 down,
// 0.38 up. Rounding half up would give 0.13. Trailing zeros and a bare decimal point are dropped.
TEST(ShownHelper, RoundsLikeTheResultBoxes) {
  EXPECT_EQ(shown(0.125), "0.12");
  EXPECT_EQ(shown(0.375), "0.38");
  EXPECT_EQ(shown(400.004), "400");
  EXPECT_EQ(shown(12.5), "12.5");
  EXPECT_EQ(shown(0), "0");
}

struct BlockCase {
  double fck, lambda, alphaC, epsCu;
};

TEST(ParametrosBloco, FollowsTheFckTable) {
  // Up to 50 the values are constant. At 55, lambda is 0.8 - 5/400 = 0.7875, alphaC is 0.85 * (1 -
  // 5/200) = 0.82875, and 0.35 in epsCu is (90 - 55)/100. Strains are per thousand.
  const BlockCase cases[] = {
      {20, 0.8, 0.85, 3.5},
      {50, 0.8, 0.85, 3.5},
      {55, 0.7875, 0.82875, 2.6 + 35 * std::pow(0.35, 4)},
      {90, 0.7, 0.68, 2.6},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fck);
    const StressBlock b = ParametrosBloco(c.fck);
    EXPECT_NEAR(b.lambda, c.lambda, 1e-12);
    EXPECT_NEAR(b.alphaC, c.alphaC, 1e-12);
    EXPECT_NEAR(b.epsCu, c.epsCu, 1e-12);
  }
  EXPECT_NEAR(ParametrosBloco(55).epsCu, 3.1252, 1e-4);
  // The limit between domains 2 and 3 pairs epsCu with a steel strain of 10 per thousand: 3.5 /
  // (3.5 + 10) = 0.2593.
  EXPECT_NEAR(xi23(3.5), 0.2593, 1e-4);
}

struct XiCase {
  const char* criterio;
  double beta, fck, xiLim;
};

TEST(LimiteDuctilidade, FollowsCriterionThresholdAndBeta) {
  const double fyd = 50 / 1.15;  // CA-50, kN/cm2
  // The same fck of 40 gives 0.35 under CEB/90 but still uses the higher limit under NBR-6118.
  // Redistribution lowers the limit: 0.8 * 0.75 - 0.35 = 0.25 at fck 20, and 0.8 * 0.75 - 0.45 =
  // 0.15 at fck 90.
  const XiCase cases[] = {
      {"CEB/90", 1.00, 35, 0.45},   {"CEB/90", 1.00, 40, 0.35},   {"NBR-6118", 1.00, 50, 0.45},
      {"NBR-6118", 1.00, 55, 0.35}, {"CEB/90", 0.75, 20, 0.25},   {"CEB/90", 0.75, 90, 0.15},
      {"NBR-6118", 0.80, 40, 0.29}, {"Balanceada", 1.00, 20, 0.6283}, {"Balanceada", 1.00, 90, 0.6283},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.criterio) + " " + std::to_string(c.fck));
    const auto xi = LimiteDuctilidade(c.criterio, c.beta, c.fck, fyd, 21000);
    ASSERT_TRUE(xi.ok());
    EXPECT_NEAR(*xi, c.xiLim, 1e-4);
  }
  // The balanced limit follows the steel only.
  EXPECT_NEAR(*LimiteDuctilidade("Balanceada", 1, 20, fyd, 20000), 0.0035 / (0.0035 + fyd / 20000), 1e-15);
}

TEST(LimiteDuctilidade, BalancedWithRedistributionIsRefusedWithC11) {
  const auto xi = LimiteDuctilidade("Balanceada", 0.95, 20, 43.48, 21000);
  ASSERT_FALSE(xi.ok());
  EXPECT_EQ(xi.refusal().id, CheckId::C11);
  EXPECT_EQ(xi.refusal().text,
            "Na condição Balanceada não há redistribuição de momentos. Neste caso, deve-se adotar Beta=1.");
  EXPECT_EQ(xi.refusal().style, kStyleExclamation);
}

TEST(TaxaMinimaArmadura, FormulaAboveTheFloor) {
  // In MPa here, ten times the kN/cm2 figure given to LimiteDuctilidade; mixing the two would
  // scale the ratio by ten.
  const double fyd = 500 / 1.15;  // CA-50, MPa
  // Up to C50 the power law, above it the logarithmic law; never below 0.15 %.
  const struct {
    double fck, rho;
  } cases[] = {{20, 0.0015},    {25, 0.0015338}, {30, 0.0017321}, {45, 0.0022697},
               {50, 0.0024348}, {55, 0.0024760}, {70, 0.0027426}, {90, 0.0030284}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fck);
    EXPECT_NEAR(TaxaMinimaArmadura(c.fck, fyd), c.rho, 1e-7);
  }
  EXPECT_NEAR(0.078 * std::pow(20.0, 2.0 / 3.0) / fyd, 0.001322, 1e-6);  // the floor governs at C20
}

TEST(DadosClasseAgressividade, ClassTable) {
  const struct {
    int classe;
    double fckMin, laje, viga;
  } cases[] = {{1, 20, 2.0, 2.5}, {2, 25, 2.5, 3.0}, {3, 30, 3.5, 4.0}, {4, 40, 4.5, 5.0}};
  for (const auto& c : cases) {
    const auto d = DadosClasseAgressividade(c.classe);
    ASSERT_TRUE(d.has_value());
    EXPECT_EQ(d->fckMin, c.fckMin);
    EXPECT_EQ(d->cobrimentoLaje, c.laje);
    EXPECT_EQ(d->cobrimentoViga, c.viga);
  }
  EXPECT_FALSE(DadosClasseAgressividade(0).has_value());
  EXPECT_FALSE(DadosClasseAgressividade(5).has_value());
}

TEST(EscreveClasseAgressividade, ClassAndCoversOrClassAlone) {
  // One state serves both calls on purpose: the covers written for class 3 are what the call with
  // class 0 has to leave alone.
  shared::ProgramState state;
  escreveClasseAgressividade(3, state);
  EXPECT_EQ(state.ClasseAgressividade, 3);
  EXPECT_EQ(state.CobrimentoLaje, 3.5);
  EXPECT_EQ(state.CobrimentoViga, 4.0);
  // No class chosen: the class becomes 0 and the covers keep their values.
  escreveClasseAgressividade(0, state);
  EXPECT_EQ(state.ClasseAgressividade, 0);
  EXPECT_EQ(state.CobrimentoViga, 4.0);
}

// The diameter is in mm and the area in cm2: 20 mm is 2 cm, so the area equals pi itself. The
// tolerance is tighter than the gap of about 4e-10 between this rounded pi and the full constant,
// so swapping the constant fails here.
TEST(AreaBarra, UsesTheProgramsPi) {
  EXPECT_NEAR(areaBarra(20), 3.141592654, 1e-12);
  EXPECT_NEAR(areaBarra(12.5), 3.141592654 * 1.5625 / 4, 1e-12);
}

TEST(DimensionaRetangular, MuEqualToMuLimStaysSimple) {
  const double lambda = 0.8, xiLim = 0.45;
  // Unit dimensions and strengths make the moment equal to mu: 0.36 * (1 - 0.18) = 0.2952.
  // Reordering this expression could change its last bit and tip the comparison at the limit.
  const double muLim = lambda * xiLim * (1 - 0.5 * lambda * xiLim);
  const auto r = DimensionaRetangular(muLim, 1, 1, 0.1, 1, 1, 20000, lambda, 3.5, xiLim);
  ASSERT_TRUE(r.ok());
  EXPECT_FALSE(r->doubleReinforced);
  EXPECT_EQ(r->asPrime, 0);
  EXPECT_NEAR(r->as, lambda * xiLim, 1e-12);  // the block at the limit
}

TEST(DimensionaRetangular, RefusalsOfDoubleReinforcement) {
  // d'/d exactly equal to xi_lim stops with R2.
  const double xiLim = 0.45;
  // A moment of 1 is far above the limit of 0.2952, so compression steel is needed and its depth
  // matters.
  const auto r2 = DimensionaRetangular(1, 1, 1, xiLim, 1, 1, 20000, 0.8, 3.5, xiLim);
  ASSERT_FALSE(r2.ok());
  EXPECT_EQ(r2.refusal().id, CheckId::R2);
  EXPECT_EQ(r2.refusal().text, "Aumente as dimensões da seção transversal");
  // A limit inside domain 2 (CEB/90, fck 40, Beta 0.80: 0.19 < 0.2593) stops with R1.
  const auto r1 = DimensionaRetangular(1, 1, 1, 0.1, 1, 1, 20000, 0.8, 3.5, 0.8 * 0.8 - 0.45);
  ASSERT_FALSE(r1.ok());
  EXPECT_EQ(r1.refusal().id, CheckId::R1);
  EXPECT_EQ(r1.refusal().text,
            "Resultou armadura dupla no domínio 2. Aumente as dimensões da seção transversal");
  EXPECT_TRUE(r1.refusal().focus.empty());
}

TEST(LimitaArmadura, MinimumRaisesAsAndFourPerCentIsTheCeiling) {
  // The minimum is 0.0015 * 912 = 1.368, above the 1.0 supplied. Only the tension steel is raised;
  // asPrime passes through unchanged.
  const auto raised = limitaArmadura({1.0, 0.5}, 912, 0.0015);
  ASSERT_TRUE(raised.ok());
  EXPECT_NEAR(raised->as, 1.368, 1e-12);
  EXPECT_EQ(raised->asPrime, 0.5);

  // The ceiling applies to the sum of both areas, (3.0 + 1.0) / 100, and reaching it is still
  // accepted.
  EXPECT_TRUE(limitaArmadura({3.0, 1.0}, 100, 0.0015).ok());  // exactly 0.04
  const auto over = limitaArmadura({3.01, 1.0}, 100, 0.0015);  // 0.0401
  ASSERT_FALSE(over.ok());
  EXPECT_EQ(over.refusal().id, CheckId::R3);
  EXPECT_EQ(over.refusal().text,
            "A taxa de armadura total é superior a 4%...Aumente as dimensões da seção transversal.");
  EXPECT_TRUE(over.refusal().focus.empty());
}

}  // namespace
}  // namespace zirta::beams
