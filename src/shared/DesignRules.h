#pragma once

// Rules of NBR-6118 (CEB/90 offered as the alternative ductility criterion) shared by the design of
// beam and slab sections under simple bending: the rectangular stress block, the limit depth of the
// neutral axis, the minimum ratio of tension steel and the environmental exposure classes. Every
// function is pure but escreveClasseAgressividade, which writes the program-wide class variables.

#include <optional>
#include <string_view>

#include "shared/ProgramState.h"

namespace zirta::shared {

// Up to C50 the strength laws of the concrete (tensile strength, bond, stress block, ductility limit)
// are power laws of fck; above, logarithmic.
inline constexpr double kFckPowerLawLimit = 50;  // MPa
// Design strength of stirrups and torsion bars is limited to 435 MPa.
inline constexpr double kFywdMax = 435;  // MPa
// The minimum stirrup ratio takes fywk at most 500 MPa.
inline constexpr double kFywkMax = 500;  // MPa

// Rectangular stress block of the concrete for fck in MPa.
struct StressBlock {
  double lambda = 0.8;   // depth of the block / depth of the neutral axis
  double alphaC = 0.85;  // factor on fcd of the uniform stress of the block
  double epsCu = 3.5;    // ultimate compressive strain, per mil
};
StressBlock ParametrosBloco(double fck);

// Texts of the ductility criteria of the design windows.
inline constexpr std::string_view kCriterioCeb = "CEB/90";
inline constexpr std::string_view kCriterioNbr = "NBR-6118";
inline constexpr std::string_view kCriterioBalanceada = "Balanceada";

// Balanced neutral-axis depth 0.0035 / (eps_yd + 0.0035), fyd and Es in one stress unit. The
// ultimate strain 0.0035 is kept at every fck, as the design windows use it.
double limiteBalanceado(double fyd, double es);

// xlim/d of the criteria with redistribution, CEB/90 and NBR-6118, for the coefficient beta; nothing
// for any other text.
std::optional<double> limiteRedistribuicao(std::string_view criterio, double beta, double fck);

// xlim/d of the chosen criterion: fck in MPa, fyd and Es in kN/cm2. CEB/90 lowers the limit above
// C35, NBR-6118 above C50. No value when the balanced criterion is chosen with a redistribution
// coefficient below 1 (a balanced section admits no redistribution). A text that is none of the
// three criteria is taken as the balanced one.
std::optional<double> LimiteDuctilidade(std::string_view criterio, double beta, double fck, double fyd,
                                        double es);

// Minimum ratio of tension steel; fck and fyd in MPa; never below 0.0015.
double TaxaMinimaArmadura(double fck, double fyd);

// Environmental exposure class: minimum fck (MPa) and nominal covers (cm).
struct ExposureClassData {
  double fckMin = 0;
  double cobrimentoLaje = 0;
  double cobrimentoViga = 0;
};
// Classes 1 to 4; nothing for any other number.
std::optional<ExposureClassData> DadosClasseAgressividade(int classe);

// What a design calculation writes when it reads the class list: the class number, and the covers of
// the class when it is 1 to 4 (otherwise the covers keep their values).
void escreveClasseAgressividade(int classe, ProgramState& state);

}  // namespace zirta::shared
