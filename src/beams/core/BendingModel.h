#pragma once

// Reinforced-concrete sections under simple bending to NBR-6118 (CEB/90 offered as an alternative
// ductility criterion). Units of the calculation: kN and cm; stresses in kN/cm2; strains of the stress
// block in per mil. Every function is pure.

#include <optional>
#include <string_view>

#include "beams/core/Messages.h"
#include "shared/DesignRules.h"
#include "shared/ProgramState.h"

namespace zirta::beams {

// Area of one reinforcing bar of diameter phi (mm), in cm2.
double areaBarra(double phi);

// The rules shared with the slab design (stress block, ductility limits, minimum ratio, exposure
// classes) live in shared/DesignRules.h; their names are used here as they always were.
using shared::StressBlock;
using shared::ParametrosBloco;
using shared::kCriterioCeb;
using shared::kCriterioNbr;
using shared::kCriterioBalanceada;
using shared::limiteBalanceado;
using shared::TaxaMinimaArmadura;
using shared::ExposureClassData;
using shared::DadosClasseAgressividade;
using shared::escreveClasseAgressividade;

// Relative neutral-axis depth at the border of domains 2 and 3 (steel at 10 per mil).
double xi23(double epsCu);

// xlim/d of the chosen criterion (shared::LimiteDuctilidade): fck in MPa, fyd and Es in kN/cm2. Refused with C11 (no focus set)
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
  double sigmaS = 0;         // stress of the tension steel at that depth, kN/cm2 (fyd while it yields)
  double sigmaSPrime = 0;    // stress of the compression steel, kN/cm2 (0 when none)
};
// Md in kNcm; lengths in cm; stresses in kN/cm2; epsCu per mil. Both steels carry the stress of their
// strain at the depth designed (shared::tensaoAcoTracionado, the compression steel by the same law):
// the balanced limit keeps 3.5 per mil above C50, where eps_cu is lower, so the tension steel at that
// depth may stay below its yield strain. Refusals R1 and R2 carry no focus: the window sets its height
// box.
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
  double xi = 0;             // x/d of the design; xi_lim when compression steel is added
  double sigmaS = 0;         // stress of the tension steel at that depth, kN/cm2 (fyd while it yields)
};
Outcome<TSectionDesign> DimensionaSecaoT(double md, double bf, double hf, double bw, double d,
                                         double dPrime, double sigmaCd, double fyd, double es,
                                         double lambda, double epsCu, double xiLim);

// Raises As to rho_min Ac and refuses with R3 (no focus) when (As + A's) / Ac exceeds 4 %.
Outcome<Reinforcement> limitaArmadura(Reinforcement steel, double ac, double rhoMin);

}  // namespace zirta::beams
