#pragma once

// Secant modulus of elasticity of the concrete, in MPa, from its characteristic strength fck
// in MPa.

#include <optional>
#include <string_view>

namespace zirta::shared {

// The two formulas offered to the user.
enum class FormulaModulo {
  Nbr6118,  // "NBR-6118": alpha_i x 5600 sqrt(fck) up to 50 MPa, alpha_i x 21500 ((fck+12.5)/10)^(1/3) above
  Ceb90,    // "CEB/90": 18275 ((fck + 8) / 10)^(1/3)
};

// The formula named by a list item text ("NBR-6118" or "CEB/90"); nothing for any other text.
std::optional<FormulaModulo> formulaModuloDoTexto(std::string_view text);

// The secant modulus Ecs (MPa). alpha_i = 0.8 + 0.2 fck / 80, at most 1, reduces the modulus
// of the NBR-6118 formulas for the lower strengths.
double ecsInicial(double fck, FormulaModulo formula);

}  // namespace zirta::shared
