#pragma once

// Design situations of a reinforced-concrete column by the simplified method of NBR-6118: from the
// concrete, the partial coefficients, the section, the two buckling lengths, the service normal force
// Fk and the four initial service end moments, the slenderness of each direction, the accidental,
// minimum first-order, second-order and creep eccentricities, the column type (intermediate, edge or
// corner, from which moments are not zero) and the total eccentricities (ex, ey) of its 2 or 6 design
// situations. Numbers in (MPa, m, cm, kN, kNm as typed), numbers and messages out; values unrounded.

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "columns/core/ColumnMessages.h"

namespace zirta::columns {

// π² of the critical load, from π = 3.141592654.
inline constexpr double kPiSquaredSituacoes = 9.869604403666765;

// The fields of the module window as numbers (an empty field reads 0).
struct SituacoesInput {
  double fck = 20;       // MPa
  double ecs = 25757;    // MPa
  double phi = 2.5;      // creep coefficient
  double gammaC = 1.4;
  double gammaF = 1.4;
  double hx = 20;        // cm
  double hy = 20;        // cm
  bool outraSecao = false;  // false: rectangle hx × hy; true: the typed Ac, Ix, Iy
  double ac = 0;         // cm2
  double ix = 0;         // cm4, bending in direction x (about y)
  double iy = 0;         // cm4, bending in direction y (about x)
  double lex = 4;        // m
  double ley = 4;        // m
  double max = 0;        // kNm, end A, direction x, with sign
  double mbx = 0;        // kNm, end B, direction x
  double may = 0;        // kNm, end A, direction y
  double mby = 0;        // kNm, end B, direction y
  double fk = 0;         // kN, service compression
};

// The input checks in the window's order: the questions (Yes ends the run, No goes on), the warning on
// an area below 360 cm2 (shown, focus on hx, the run goes on) and at most one stop at the end.
ColumnCheckList checkSituacoesInputs(const SituacoesInput& in);

// Whether a message of the list only warns (the run goes on after it).
bool isSituacoesWarning(const ColumnMessage& m);

// 1 intermediate (no moment), 2 edge with moments in x only, 3 edge with moments in y only, 4 corner.
// The moments are compared exactly with 0.
int tipoPilar(const SituacoesInput& in);
std::string_view textoTipoPilar(int tipo);
int numeroSituacoes(int tipo);  // 6 for a corner column, else 2

// Section properties by the option: the rectangle hx × hy or the typed values (cm2, cm4).
struct PropriedadesSecao {
  double ac = 0;
  double ix = 0;
  double iy = 0;
};
PropriedadesSecao propriedadesSecao(const SituacoesInput& in);

// End eccentricities of one direction ordered: eA the larger magnitude, eB the smaller, negative when
// both are non-zero and of opposite signs (double curvature); eC = max(0.6 eA + 0.4 eB, 0.4 eA), the
// first-order eccentricity of the intermediate section (cm).
struct ExcentricidadesExtremidade {
  double eA = 0;
  double eB = 0;
  double eC = 0;
};
ExcentricidadesExtremidade ordenaExtremidades(double eAd, double eBd);

// The values of one direction (cm, kN).
struct DirecaoSituacoes {
  double lambda = 0;
  double ea = 0;      // accidental, le/400
  double e1min = 0;   // minimum first-order, 1.5 + 0.03 h
  double e2 = 0;      // second order
  double ec = 0;      // creep (0 for λ ≤ 50)
  double etot = 0;    // total of the intermediate section (edge column: at least the end-section value)
  double ne = 0;      // critical load Ne (λ > 50 only)
  double kphi = 0;    // creep factor exp(φ Fk/(Ne − Fk)) − 1 (λ > 50 only)
};

struct SituacoesResult {
  int tipo = 1;
  double nu = 0.5;  // relative normal force, at least 0.5
  DirecaoSituacoes x;
  DirecaoSituacoes y;
  std::vector<std::array<double, 2>> situacoes;  // (ex, ey) cm of situations 1..n
};

// The run after the input checks passed. `tipo` is always set (the grid is sized before the
// slenderness limit); `refusal` holds the stop of the slenderness limit (λ > 90 in a direction) or of
// a service force not clearly below the critical load of a direction with λ > 50; otherwise the
// results. Expects inputs that passed checkSituacoesInputs (with its questions answered No).
struct SituacoesRun {
  int tipo = 1;
  std::optional<ColumnMessage> refusal;
  SituacoesResult result;
};
SituacoesRun DeterminaSituacoesCalculo(const SituacoesInput& in);

// Secant modulus written by the window at load from the main window's fck and formula text: "CEB/90"
// 18275 ((fck + 8)/10)^(1/3); "NBR-6118" 4760 √fck up to 50 MPa, above it the CEB formula; nothing for
// any other text (MPa).
std::optional<double> ecsSituacoes(double fck, std::string_view formula);

}  // namespace zirta::columns
