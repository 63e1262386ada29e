#include "shared/ConcreteModulus.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using namespace zirta::shared;

TEST(ConcreteModulus, TwelveStrengthsBothFormulas) {
  struct Case {
    double fck;
    double ceb;
    double nbr;
  };
  // Published to two decimals.
  const std::vector<Case> cases = {
      {20, 25757.88, 21287.37}, {25, 27207.92, 24150.00}, {30, 28517.97, 26838.41},
      {35, 29717.59, 29402.92}, {40, 30827.46, 31875.76}, {45, 31862.71, 34278.92},
      {50, 32834.73, 36628.13}, {55, 33752.37, 38092.93}, {60, 34622.65, 39531.33},
      {70, 36242.84, 42357.25}, {80, 37729.84, 45132.12}, {90, 39108.04, 46703.18},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(ecsInicial(c.fck, FormulaModulo::Ceb90), c.ceb, 0.005) << c.fck;
    EXPECT_NEAR(ecsInicial(c.fck, FormulaModulo::Nbr6118), c.nbr, 0.005) << c.fck;
  }
}

TEST(ConcreteModulus, FormulaBranchesAndReductionFactor) {
  // Up to 50 MPa the square-root formula, with alpha_i = 0.8 + 0.2 fck / 80.
  EXPECT_EQ(ecsInicial(50, FormulaModulo::Nbr6118), 0.925 * 5600.0 * std::sqrt(50.0));
  EXPECT_EQ(ecsInicial(25, FormulaModulo::Nbr6118), 24150.0);  // 0.8625 x 5600 x 5
  // Above 50 MPa the cube-root formula; alpha_i reaches 1 at 80 and is cut to 1 at 90.
  EXPECT_EQ(ecsInicial(80, FormulaModulo::Nbr6118), 21500.0 * std::pow(9.25, 1.0 / 3.0));
  EXPECT_EQ(ecsInicial(90, FormulaModulo::Nbr6118), 21500.0 * std::pow(10.25, 1.0 / 3.0));
  // Defaults of the start-up dialog: fck 20 with CEB/90.
  EXPECT_EQ(ecsInicial(20, FormulaModulo::Ceb90), 18275.0 * std::pow(2.8, 1.0 / 3.0));
}

TEST(ConcreteModulus, FormulaFromListText) {
  EXPECT_EQ(formulaModuloDoTexto("NBR-6118"), FormulaModulo::Nbr6118);
  EXPECT_EQ(formulaModuloDoTexto("CEB/90"), FormulaModulo::Ceb90);
  EXPECT_EQ(formulaModuloDoTexto(""), std::nullopt);
  EXPECT_EQ(formulaModuloDoTexto("ceb/90"), std::nullopt);
}

}  // namespace
