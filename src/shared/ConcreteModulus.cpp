#include "shared/ConcreteModulus.h"

#include <cmath>

#include "shared/DesignRules.h"

namespace zirta::shared {

std::optional<FormulaModulo> formulaModuloDoTexto(std::string_view text) {
  if (text == "NBR-6118") {
    return FormulaModulo::Nbr6118;
  }
  if (text == "CEB/90") {
    return FormulaModulo::Ceb90;
  }
  return std::nullopt;
}

double ecsInicial(double fck, FormulaModulo formula) {
  // The cube root is a power whose exponent is the double quotient 1/3 (not cbrt), so that
  // every module that copies this value works with the same last digits.
  const double oneThird = 1.0 / 3.0;
  if (formula == FormulaModulo::Ceb90) {
    return 18275.0 * std::pow((fck + 8.0) / 10.0, oneThird);
  }
  double alphaI = 0.8 + 0.2 * fck / 80.0;
  if (alphaI > 1.0) {
    alphaI = 1.0;
  }
  if (fck <= kFckPowerLawLimit) {
    return alphaI * 5600.0 * std::sqrt(fck);
  }
  return alphaI * 21500.0 * std::pow((fck + 12.5) / 10.0, oneThird);
}

}  // namespace zirta::shared
