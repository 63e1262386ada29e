#pragma once

// Reinforced-concrete sections under simple bending to NBR-6118 (CEB/90 offered as an alternative
// ductility criterion). Units of the calculation: kN and cm; stresses in kN/cm2; strains of the stress
// block in per mil. Every function is pure.

#include <optional>
#include <string_view>

#include "beams/core/Messages.h"
#include "shared/ProgramState.h"

namespace zirta::beams {

// Area of one reinforcing bar of diameter phi (mm), in cm2.
double areaBarra(double phi);

// Rectangular stress block of the concrete for fck in MPa.
struct StressBlock {
  double lambda = 0.8;   // depth of the block / depth of the neutral axis
  double alphaC = 0.85;  // factor on fcd of the uniform stress of the block
  double epsCu = 3.5;    // ultimate compressive strain, per mil
};
StressBlock ParametrosBloco(double fck);

// Relative neutral-axis depth at the border of domains 2 and 3 (steel at 10 per mil).
double xi23(double epsCu);

// Texts of the ductility criteria of the design windows.
inline constexpr std::string_view kCriterioCeb = "CEB/90";
inline constexpr std::string_view kCriterioNbr = "NBR-6118";
inline constexpr std::string_view kCriterioBalanceada = "Balanceada";

// Balanced neutral-axis depth 0.0035 / (eps_yd + 0.0035), fyd and Es in one stress unit.
double limiteBalanceado(double fyd, double es);

// xlim/d of the chosen criterion: fck in MPa, fyd and Es in kN/cm2. Refused with C11 (no focus set)
// when the balanced criterion is chosen with a redistribution coefficient below 1. A text that is none
// of the three criteria is taken as the balanced one.
Outcome<double> LimiteDuctilidade(std::string_view criterio, double beta, double fck, double fyd,
                                  double es);

struct Reinforcement {
  double as = 0;       // tension steel, cm2
  double asPrime = 0;  // compression steel, cm2
};

// Design of a section whose compressed zone is a rectangle of width bc.
struct RectangularDesign : Reinforcement {
  double mu = 0;
  double muLim = 0;
  bool doubleReinforced = false;
  double xi = 0;             // x/d of the simple case; xi_lim when compression steel is added
  double sigmaSPrime = 0;    // stress of the compression steel, kN/cm2 (0 when none)
};
// Md in kNcm; lengths in cm; stresses in kN/cm2; epsCu per mil. Refusals R1 and R2 carry no focus:
// the window sets its height box.
Outcome<RectangularDesign> DimensionaRetangular(double md, double bc, double d, double dPrime,
                                                double sigmaCd, double fyd, double es, double lambda,
                                                double epsCu, double xiLim);

// Design of a T section with the flange in compression (normalised on bf d^2 sigma_cd).
struct TSectionDesign : Reinforcement {
  double mu = 0;
  double betaF = 0;          // hf / d
  double k = 0;              // bw / bf
  double muF = 0;            // moment of the full flange
  double muLim = 0;
  double omega = 0;
  double omegaPrime = 0;
  bool rectangularAtLimit = false;  // the block at the limit stays in the flange: designed as bf x h
  bool blockInWeb = false;          // simple reinforcement with the block reaching into the web
  bool doubleReinforced = false;
};
Outcome<TSectionDesign> DimensionaSecaoT(double md, double bf, double hf, double bw, double d,
                                         double dPrime, double sigmaCd, double fyd, double es,
                                         double lambda, double epsCu, double xiLim);

// Minimum ratio of tension steel; fck and fyd in MPa.
double TaxaMinimaArmadura(double fck, double fyd);

// Raises As to rho_min Ac and refuses with R3 (no focus) when (As + A's) / Ac exceeds 4 %.
Outcome<Reinforcement> limitaArmadura(Reinforcement steel, double ac, double rhoMin);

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
void escreveClasseAgressividade(int classe, shared::ProgramState& state);

}  // namespace zirta::beams
