#pragma once

// The checks of the materials that every calculation window asks with the same texts: the concrete
// strength admitted by NBR-6118, fyk and Es not positive, and the questions on an fyk or an Es that
// no standard gives. The texts are written here once; an area's text table returns them for its own
// ids of these checks.

#include <string>
#include <string_view>

#include "shared/Messages.h"

namespace zirta::shared {

inline constexpr std::string_view kTextFckBelow20 =
    "A menor resistência admitida na NBR-6118 é igual a 20 MPa. Aumente o valor de fck.";
inline constexpr std::string_view kTextFckAbove90 =
    "A maior resistência admitida na NBR-6118 é igual a 90 MPa. Os modelos de cálculo não se aplicam ao "
    "concreto considerado.";
inline constexpr std::string_view kTextFykNotPositive = "Forneça um valor positivo para fyk.";
// The same request without the final stop, as the shear, torsion and anchorage windows show it.
inline constexpr std::string_view kTextFykNotPositiveNoStop = "Forneça um valor positivo para fyk";
inline constexpr std::string_view kTextEsNotPositive = "Forneça um valor positivo para o módulo de elasticidade do aço.";
inline constexpr std::string_view kTextFykUnusual =
    "O valor de fyk não corresponde aos aços CA-50 ou CA-60. VOCÊ QUER ALTERAR O VALOR DE fyk?";
inline constexpr std::string_view kTextEsUnusual =
    "O valor de Es não é indicado pela NBR-6118 ou pelo CEB. VOCÊ QUER ALTERAR O VALOR DE Es?";
inline constexpr std::string_view kTextGammaBelow1 = "O coeficiente parcial de segurança não pode ser menor que 1.";
inline constexpr std::string_view kTextEcsOutOfRange =
    "O módulo secante do concreto está fora dos limites razoáveis. VOCÊ QUER CORRIGIR O MÓDULO?";
inline constexpr std::string_view kTextEcsNotPositive = "Forneça um valor positivo para Ecs.";

// Steel grades CA-50 and CA-60 (MPa), compared exactly as typed.
inline bool unusualFyk(double fyk) { return fyk != 500 && fyk != 600; }
// Moduli of NBR-6118 (210 GPa) and CEB/90 (200 GPa), compared exactly as typed.
inline bool unusualEs(double esGPa) { return esGPa != 200 && esGPa != 210; }

// The concrete strength admitted by NBR-6118, the first check of most calculate buttons: below 20 MPa
// (the focus is not moved), above 90 MPa (focus on `fckBox`). The area's ids are named FckBelow20 and
// FckAbove90. Returns true when the list was stopped.
template <class Id>
bool checkFck(CheckList<Id>& list, double fck, const std::string& fckBox) {
  if (fck < 20) return list.stop(Id::FckBelow20);
  if (fck > 90) return list.stop(Id::FckAbove90, fckBox);
  return false;
}

}  // namespace zirta::shared
