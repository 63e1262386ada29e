#pragma once

// Longitudinal reinforcement of a rectangular tie section b x h under a service tensile force Nk
// and a service moment Mk (tension-bending, NBR-6118 ultimate limit state): with two different
// areas (As at the face nearer to the force, A's at the other face) or with the same area on both
// faces. Inputs in the window's units (MPa, GPa, cm, kNm, kN); the calculation runs in kN and cm.
// Pure: checks and refusals come back as values, the windows show them.

#include <optional>
#include <string>
#include <variant>

#include "columns/core/ColumnMessages.h"
#include "shared/DesignRules.h"

namespace zirta::columns {

// The boxes of both tie windows, read as numbers (an empty box reads 0).
struct TieInput {
  double fck = 0;     // MPa
  double fyk = 0;     // MPa
  double es = 0;      // GPa
  double gammaC = 0;
  double gammaS = 0;
  double gammaF = 0;
  double b = 0;       // cm
  double h = 0;       // cm
  double d = 0;       // cm, effective depth to the layer nearer to the force
  double dPrime = 0;  // cm, from the opposite face to the other layer
  double mk = 0;      // kNm
  double nk = 0;      // kN, tension positive
};

// The asymmetric window adds its ductility criterion and redistribution coefficient.
struct AsymmetricTieInput : TieInput {
  std::string criterio;  // "CEB/90", "NBR-6118" or "Balanceada"
  double beta = 1;
};

// The seventeen checks of "&CALCULAR" in screen order (fck, fyk, Es, the two questions, b, h, d,
// d', Mk, Nk, the three gammas). The fck-below-20 stop leaves the focus where it is.
ColumnCheckList checkTieInputs(const TieInput& in);

// Design values formed once the checks pass (kN, cm).
struct TieDesignValues {
  shared::StressBlock block;  // lambda, alpha_c, eps_cu (per mil) of fck
  double fcd = 0;             // kN/cm2
  double fyd = 0;             // kN/cm2
  double es = 0;              // kN/cm2
  double sigmaCd = 0;         // alpha_c fcd, kN/cm2
  double md = 0;              // kNcm
  double nd = 0;              // kN
  double delta = 0;           // d'/d
  double nu = 0;              // Nd / (b d sigma_cd)
  double mu = 0;              // Md / (b d^2 sigma_cd)
};
TieDesignValues tieDesignValues(const TieInput& in);

// Minimum ratios of a tie, fck and fyd in MPa: bending rho_f (never below 0.0015) and centred
// tension rho_t (no lower bound).
struct TieMinimumRatios {
  double rhoF = 0;
  double rhoT = 0;
};
TieMinimumRatios taxasMinimasTirante(double fck, double fyd);
// Minimum ratio of a section wholly in tension: a straight line from rho_t under centred tension
// (mu = 0) to rho_f when the force reaches a steel layer (mu = e0 = 0.5 (1 - delta) nu).
double taxaMinimaTracaoTotal(const TieMinimumRatios& r, double mu, double e0);

// --- Asymmetric reinforcement ---------------------------------------------------------------

struct AsymmetricRatios {
  double omega = 0;        // mechanical ratio of As
  double omegaPrime = 0;   // mechanical ratio of A's
  bool tracaoTotal = false;  // small eccentricity: the force lies between the layers
  double xi = 0;             // large eccentricity: relative depth of the neutral axis
  double sigmaPrime = 0;     // stress of A's under double reinforcement, kN/cm2
  double sigmaS = 0;         // stress of As, kN/cm2 (fyd while it yields)
};
// Mechanical ratios of the two areas (force / (b d sigma_cd) in units of fyd: an area is omega b d
// sigma_cd / fyd); xlim = xlim/d of the ductility criterion; fyd and Es in kN/cm2. Both layers carry
// the stress of their strain at the depth designed, the concrete at the class's eps_cu. A double
// reinforcement that the section cannot take is refused (no focus).
std::variant<AsymmetricRatios, ColumnMessage> CalculaArmaduraAssimetrica(
    double xlim, double delta, double nu, double mu, double fyd, double es, const shared::StressBlock& block);

// --- Symmetric reinforcement ----------------------------------------------------------------

// Equilibrium of the section at the relative neutral-axis depth xi (from the face the moment
// compresses; negative when the whole section is in tension).
struct TieEquilibrium {
  double a = 0;        // stress-block force / (b d sigma_cd)
  double bArm = 1;     // its lever arm about the layer at d / d
  double sigmaS2 = 0;  // layer at d', kN/cm2, compression positive
  double sigmaS1 = 0;  // layer at d, kN/cm2, tension positive
  double w = 0;        // force of the layer at d' / (b d sigma_cd), from the moments about d
  double f = 0;        // force residual, zero at equilibrium
};
TieEquilibrium FuncaoEquilibrio(double delta, double nu, double mu, double fyd, double es, double xi,
                                const shared::StressBlock& block);

// Residual accepted as equilibrium (kN/cm2 times a ratio).
inline constexpr double kTieResidualTolerance = 0.001;

struct SymmetricRatio {
  double omega = 0;          // mechanical ratio of each face
  double xi = 0;             // depth found
  bool tracaoTotal = false;  // xi < 0: the whole section in tension
  long steps = 0;            // false-position rounds run
};
// The depth of equilibrium and the ratio of each face; nothing when no depth of the section
// balances the forces with a non-negative area (or the arithmetic gives no number).
std::optional<SymmetricRatio> CalculaArmaduraSimetrica(double delta, double nu, double mu, double fyd,
                                                       double es, const shared::StressBlock& block);

// --- The converged equilibrium ---------------------------------------------------------------

// The resultants of the section at the relative depth xi with the mechanical ratio `omega` in the
// layer at d and `omegaLinha` in the layer at d', over b d sigma_cd, by the strains and stresses of
// `FuncaoEquilibrio`: the force (compression positive) and the moment about the mid-point between the
// layers (positive where it compresses the face of d').
struct ResultantesTirante {
  double n = 0;
  double m = 0;
};
ResultantesTirante resultantesTirante(double delta, double omega, double omegaLinha, double fyd, double es,
                                      double xi, const shared::StressBlock& block);

// Whether the two ratios carry the tension nu with the moment mu: the depth where the section's force
// equals -nu, found by bisection on xi to the last bit (the force never falls as the depth grows),
// and the moment there not below mu. `xi` is that depth (-inf where the force is reached only with
// both layers stretched alike).
struct EquilibrioTirante {
  bool carrega = false;
  double xi = 0;
};
EquilibrioTirante equilibrioTirante(double delta, double nu, double mu, double omega, double omegaLinha,
                                    double fyd, double es, const shared::StressBlock& block);

// The least ratio of each face that carries nu and mu with equal faces by the converged equilibrium
// (bisection on the ratio), with the depth of its equilibrium; none when no ratio of the number range
// does.
struct RazaoSimetricaConvergida {
  double omega = 0;
  double xi = 0;
  bool tracaoTotal() const { return xi < 0; }
};
std::optional<RazaoSimetricaConvergida> menorRazaoSimetricaQueResiste(double delta, double nu, double mu,
                                                                      double fyd, double es,
                                                                      const shared::StressBlock& block);

// --- The calculate runs ---------------------------------------------------------------------

// Areas are kept twice: as computed, to the last bit, and as the window writes them and the report
// prints them, to the cent. A required area is never rounded down: the written area keeps the
// design's own digits where they are not below the area its equilibrium requires, otherwise it is the
// cent above; a minimum steel that governs keeps its display rounding.
struct AsymmetricTieResult {
  TieDesignValues values;
  double xlim = 0;
  AsymmetricRatios ratios;
  double asCalculada = 0;       // cm2, As after the minimum
  double asLinhaCalculada = 0;  // cm2, A's after the minimum
  double asMostrada = 0;        // cm2, As as written
  double asLinhaMostrada = 0;   // cm2, A's as written
  double asMin = 0;             // cm2, the minimum that applied (rho_min b h)
};
// The run after the checks: the ductility limit (the balanced criterion refuses beta < 1, focus on
// the criterion list "List2"), the ratios and the minimum reinforcement. The ratios are closed forms
// of the section's equilibrium, each steel at the stress of its strain: they are the areas required.
std::variant<AsymmetricTieResult, ColumnMessage> designAsymmetricTie(const AsymmetricTieInput& in);

struct SymmetricTieResult {
  TieDesignValues values;
  SymmetricRatio ratio;                // the search's root, stopped by its residual tolerance
  RazaoSimetricaConvergida convergida; // the least ratio that carries, and its neutral axis
  double asNecessaria = 0;  // cm2 per face, the least that carries the forces by the converged equilibrium
  double asMostrada = 0;    // cm2 per face, as written, the minimum included
  double asMin = 0;         // cm2: per face, or both faces together where the whole section is in tension
};
// The minimum steel follows the converged neutral axis (wholly in tension or not), not the root
// accepted by the search's stop rule.
std::variant<SymmetricTieResult, ColumnMessage> designSymmetricTie(const TieInput& in);

}  // namespace zirta::columns
