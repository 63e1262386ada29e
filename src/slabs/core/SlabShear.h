#pragma once

// Whether a solid slab needs shear reinforcement near a support (NBR-6118): the design shear stress
// of a strip 1 m wide against the resistance of the slab without shear reinforcement, which depends
// on fck, the effective depth, the longitudinal steel reaching the support and whether at least half
// of the bottom steel reaches it. Inputs as the window reads them: MPa, kN/m, cm, cm2/m.

#include <string>
#include <string_view>

#include "slabs/core/SlabMessages.h"

namespace zirta::slabs {

// Items of the list of the share of bottom steel reaching the support.
inline constexpr std::string_view kMenorQue50 = "menor que 50%";
inline constexpr std::string_view kMaiorOuIgual50 = "maior ou igual a 50%";
// The two verdicts.
inline constexpr std::string_view kArmaduraObrigatoria = "Armadura transversal obrigatória.";
inline constexpr std::string_view kDispensaArmadura = "Dispensa-se o uso de armadura transversal.";
// Largest longitudinal ratio that the resistance counts.
inline constexpr double kTaxaLongitudinalMaxima = 0.02;

struct SlabShearInput {
  double fck = 20;      // Text1, MPa
  double vk = 0;        // Text5, kN/m
  double gammaF = 1.4;  // Text15
  double d = 6;         // Text2, cm
  double as = 0;        // Text3, cm2/m
  std::string parcela;  // List1 text ("" when nothing is chosen)
};

struct SlabShearCheck {
  // The exclamation that ends the calculation, if any (the checks raise no question).
  CheckList checks;
  bool completed = false;

  double vd = 0;       // design shear force, kN/m
  double tauWd = 0;    // design shear stress, MPa
  double tauRd = 0;    // reference shear strength, MPa
  double rho1 = 0;     // longitudinal ratio, at most 0.02
  double k = 0;        // depth coefficient, at least 1
  double tauWu1 = 0;   // resistance without shear reinforcement, MPa
  bool armaduraObrigatoria = false;  // tauWd > tauWu1, on the unrounded values

  std::string_view veredicto() const { return armaduraObrigatoria ? kArmaduraObrigatoria : kDispensaArmadura; }
};

SlabShearCheck verificaCisalhamentoLaje(const SlabShearInput& in);

// Reference shear strength tau_Rd of NBR-6118 in MPa for fck in MPa (0.25 fctd with the class law
// of the tensile strength, logarithmic above C50).
double tensaoReferenciaCisalhamento(double fck);

}  // namespace zirta::slabs
