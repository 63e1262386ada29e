#pragma once

// Continuous beams of up to 20 spans (cantilevers included) by the displacement method.
//
// Structure and conventions (units kN, m, rad):
//  - n spans, n + 1 nodes numbered 1 to n + 1 from the left; span i joins node i and node i + 1.
//  - Each node has a deflection (degree of freedom 2j - 1) and a rotation (2j); at most 42 equations.
//  - Loads and deflections are positive downward, applied moments and rotations positive clockwise.
//  - Results use the beam convention: a bending moment is positive when it sags, a shear is positive when
//    the resultant of the forces on the left of the section acts upward, a reaction force positive upward.
//  - Inertias are typed in cm4 and the support term Ig in cm3; the concrete enters with the long-term
//    modulus E = Ecs x 1000 / (1 + phi) in kN/m2 (Ecs in MPa, phi the creep coefficient).
//
// The core works on a snapshot of what the windows hold: every box and cell is passed as the number its
// text begins with (the window reads the texts; a whole number such as a node is rounded here, a tie
// going to the even neighbour, and compared with its range as a real number, so no typed value can
// overflow). Every list below is 0-based: entry 0 is span 1, support row 1, load row 1.
//
// Three steps, each a value:
//   preencheModelo      the model, or the first check that fails (message and focus);
//   analisa             first analysis, end forces, points, reactions, clamped analysis, design table;
//   VerificaCarregamento the checks of "Ver carregamento" on the same snapshot.
// The band solver kit of the program is passed by reference and used as working storage.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace zirta::shared {
struct BandSolverKit;
}

namespace zirta::beams {

inline constexpr int kMaxContinuousSpans = 20;
inline constexpr int kMaxContinuousNodalLoads = 21;      // one row per node at most
inline constexpr int kMaxContinuousBarLoads = 20;
inline constexpr int kMaxContinuousSegments = 40;
inline constexpr int kContinuousPointsPerSpan = 101;

// The numbers of the windows at the moment of a calculation or a check.
struct ContinuousBeamSnapshot {
  // Form34 boxes.
  double fck = 0;      // Text1, MPa
  double ecs = 0;      // Text2, MPa
  double phi = 0;      // Text8, creep coefficient
  double vaos = 0;     // Text3, number of spans
  double apoios = 0;   // Text4, number of supports
  double nodais = 0;   // Text5, nodal-load rows
  double barras = 0;   // Text6, concentrated loads on the spans
  double segmentos = 0;  // Text7, uniform-load segments
  // Data rows of the grids (row 0, the header, left out), columns as typed.
  std::vector<std::array<double, 2>> spans;          // Form34b.Grade1: length m, inertia cm4
  std::vector<std::array<double, 3>> supports;       // Form34b.Grade2: node, type, Ig cm3
  std::vector<std::array<double, 3>> nodalLoads;     // Form34c.Grade1: node, force kN, moment kNm
  std::vector<std::array<double, 4>> barLoads;       // Form34c.Grade2: span, a m, force kN, moment kNm
  std::vector<std::array<double, 4>> segments;       // Form34c.Grade3: span, b m, c m, p kN/m
  std::vector<std::array<double, 2>> initialMoments;  // Form34f.Grade1: Ma, Mb kNm
};

// A refused calculation or check: the message (exclamation box, OK, title "ZIRTA") and where the
// focus goes: a control of `window`; for a grid, the current cell (row, col) it is left on.
struct ContinuousBeamRefusal {
  std::string text;
  std::string window;  // "Form34" or "Form34c"
  std::string focus;   // "Command8", "Command4", "Command2", "Grade1", ...; "" leaves the focus
  int row = 0;         // grid row (1-based data row) when the focus is a grid
  int col = 0;
};

struct ContinuousSupport {
  int node = 0;              // 1 to n + 1
  int type = 0;              // 1 simple support, 2 clamp
  double ig = 0;             // m3 (cm3 / 10^6); > 0 adds a rotational spring E Ig, kNm/rad
  bool flechaLivre = false;  // always false: every support holds the deflection
  bool rotacaoLivre = false;  // true for a simple support and for any support with a spring
};

struct ContinuousRestraint {
  int node = 0;
  int code = 0;    // 1 deflection, 2 rotation
  int support = 0; // 0-based row of the support that imposes it
};

struct ContinuousNodalLoad {
  int node = 0;
  double force = 0;   // kN, downward
  double moment = 0;  // kNm, clockwise
};

struct ContinuousBarLoad {
  int span = 0;
  double a = 0;       // m from the span's left node, 0 < a < L
  double force = 0;   // kN
  double moment = 0;  // kNm
};

struct ContinuousSegment {
  int span = 0;
  double b = 0;  // m, start from the span's left node
  double c = 0;  // m, length
  double p = 0;  // kN/m
};

// The beam as filled from a snapshot.
struct ContinuousBeamModel {
  int NumeroVaos = 0;
  int NumeroApoios = 0;
  int NumeroCargasNodais = 0;
  int NumeroCargasBarras = 0;
  int NumeroSegmentos = 0;
  double ComprimentoTotal = 0;  // m
  int NumeroPontos = 0;         // 101 n + 4
  double E = 0;                 // kN/m2, long-term modulus
  std::vector<double> ComprimentoVao;  // m, per span
  std::vector<double> InerciaVao;      // m4, per span
  std::vector<ContinuousSupport> apoios;
  std::vector<ContinuousRestraint> restricoes;  // deflection before rotation, support by support
  std::vector<ContinuousNodalLoad> cargasNodais;
  std::vector<ContinuousBarLoad> cargasBarras;
  std::vector<ContinuousSegment> segmentos;
  std::vector<double> MomentoInicialA, MomentoInicialB;  // kNm per span, sagging positive
  std::vector<double> CargasNodais;  // kN, kNm by degree of freedom (index 0 = dof 1): the nodal loads

  int numeroEquacoes() const { return 2 * (NumeroVaos + 1); }
  double rigidezVao(int span0) const { return E * InerciaVao[static_cast<std::size_t>(span0)]; }
};

// End forces and points of one span.
struct ContinuousSpanResult {
  double Va = 0, Vb = 0;  // kN, shears just inside the left and right ends
  double Ma = 0, Mb = 0;  // kNm, bending moments at the ends (sagging positive)
  std::array<double, 4> engastamento{};  // fixed-end forces VA, MA, VB, MB of the span loads
  std::array<double, kContinuousPointsPerSpan> momentos{};   // kNm at x = k L / 100
  std::array<double, kContinuousPointsPerSpan> cortantes{};  // kN
  double CortanteMaximo = 0;         // largest |V|
  double MomentoPositivo = 0;        // largest M over the 101 points (may be 0 or negative)
  double AbscissaMomentoMaximo = 0;  // m from the left node
  std::vector<double> zeros;         // zero-moment abscissas, m from the left node (at most 20)
  double MomentoPositivoEngastado = 0;  // largest M with the interior supports clamped (0 if none)
};

// One row of the reactions table (one per support row).
struct ContinuousReactionRow {
  int node = 0;
  double force = 0;   // kN, upward
  double moment = 0;  // kNm
};

// One row of the design table (max(n, supports) rows).
struct ContinuousDesignRow {
  std::optional<int> span;        // column 0
  std::optional<double> shear;    // column 1, kN
  std::optional<double> positive;  // column 2, kNm
  std::optional<int> support;     // column 3
  std::optional<double> negative;  // column 4, kNm
};

struct ContinuousBeamResults {
  std::vector<double> CopiaCargas;    // nodal plus equivalent loads by degree of freedom, before restraints
  std::vector<double> Deslocamentos;  // m, rad by degree of freedom (index 0 = dof 1)
  std::vector<double> EsforcosExtremidades;  // per span: Va, -Ma, -Vb, Mb (entries 4i to 4i + 3)
  std::vector<ContinuousSpanResult> vaos;
  // Diagram points (index 0 = point 1): points 1 to 3 the axis, 101 per span, the closing point.
  std::vector<double> AbscissaDiagrama, MomentoDiagrama, CortanteDiagrama;
  std::vector<double> reacoesRestricao;  // kN or kNm, one per restraint of the model, in list order
  std::vector<ContinuousReactionRow> reacoes;
  bool engastadoCalculado = false;  // the clamped analysis ran (3 supports or more)
  // The clamped analysis found a singular matrix: the results above stand, the design table is empty.
  std::optional<ContinuousBeamRefusal> falhaEngastada;
  std::vector<ContinuousDesignRow> dimensionamento;
};

// Fills the model; the first failing check is returned.
std::variant<ContinuousBeamModel, ContinuousBeamRefusal> preencheModelo(const ContinuousBeamSnapshot& s);

// Both analyses and the results: the first analysis, then EsforcosNasBarras, CalculaReacoes,
// MomentosVaosEngastados (three supports or more) and TabelaDimensionamento. Refused only by a
// singular stiffness matrix in the first analysis; a singular clamped analysis is reported in
// `falhaEngastada`.
std::variant<ContinuousBeamResults, ContinuousBeamRefusal> analisa(const ContinuousBeamModel& model,
                                                                   shared::BandSolverKit& kit);

// The steps of `analisa` after the first solution (`Deslocamentos` and the fixed-end forces of each
// span filled):
// end forces, the 101 moments and shears of each span, the diagram points, the zero-moment points and
// the largest moments;
void EsforcosNasBarras(const ContinuousBeamModel& model, ContinuousBeamResults& r);
// the reactions per restraint and per support row (needs EsforcosNasBarras);
void CalculaReacoes(const ContinuousBeamModel& model, ContinuousBeamResults& r);
// the clamped analysis and the largest moment of each span with the supports between the outermost
// supported nodes clamped; false when its matrix is singular;
bool MomentosVaosEngastados(const ContinuousBeamModel& model, shared::BandSolverKit& kit, ContinuousBeamResults& r);
// the design values per span and per support.
void TabelaDimensionamento(const ContinuousBeamModel& model, ContinuousBeamResults& r);

// The deflected shape: points of every span integrated from the nodal displacements of the analysis.
// Entry k (0-based) is point p = k mod 101 + 1 of span k / 101 + 1; 101 n entries.
struct ContinuousDeflection {
  std::vector<double> AbscissaDeformada;  // m from the left end of the beam
  std::vector<double> FlechaDeformada;    // mm, positive downward
};

// Integrates w'' = -M / EI span by span over the 100 steps of the diagram points. Each span starts
// from the deflection and rotation of its left node; a step takes the moment as linear, ending at the
// point's M with slope V (the point's shear), which gives w exactly for that moment, and the end slope
// of the cubic through w, theta, w' with curvature -M / EI at its end. The diagram moments carry the
// span's initial end moments, which the analysis leaves out of the node rotations: the start rotation
// takes in addition the left-end rotation those moments alone give a simply supported span of the
// same EI, L (2 Ma0 + Mb0) / (6 EI), so the curve reaches the next node at its analysed deflection.
ContinuousDeflection CalculaDeformada(const ContinuousBeamModel& model, const ContinuousBeamResults& r);

// Fill and analysis together: the calculation of "&CALCULAR".
struct ContinuousBeamCalculation {
  ContinuousBeamModel model;
  ContinuousBeamResults results;
};
std::variant<ContinuousBeamCalculation, ContinuousBeamRefusal> calculaVigaContinua(
    const ContinuousBeamSnapshot& s, shared::BandSolverKit& kit);

// The checks of "Ver carregamento"; nothing when they pass.
std::optional<ContinuousBeamRefusal> VerificaCarregamento(const ContinuousBeamSnapshot& s);

// The values the beam drawing ("Ver desenho" of the spans) and, with `cargas`, the load drawing place
// or write, typed or read from a file: the span lengths and their total, placed along the picture,
// and the uniform loads, whose blocks take their share of the largest one (shared::faixaDesenhavel:
// about 1.8E+304 and more has no place), and the nodal forces and moments and the concentrated loads,
// written beside arrows of a fixed size (finite); every label of the screen drawings (spans, loads)
// held in 10 characters without losing a digit before its point. The first that
// fails (a number beyond the range of numbers, "1E+309" in a file) is refused with ResultadosGrandes
// (no focus).
std::optional<ContinuousBeamRefusal> VerificaValoresDesenhados(const ContinuousBeamSnapshot& s, bool cargas);

// Fixed-end forces VA, MA, VB, MB (kN, kNm; VA, VB upward on the span, MA clockwise at the left end,
// MB anticlockwise at the right end) of one load on a span of length L.
std::array<double, 4> engastamentoCargaConcentrada(double L, double a, double P, double C);
std::array<double, 4> engastamentoSegmento(double L, double b, double c, double p);

// The whole number a cell stands for: rounded to the nearest integer, a tie to the even one.
double inteiroLido(double v);

// Texts of the messages.
namespace vigamsg {
inline constexpr const char* AtualizeViga = "Atualize os dados da viga.";
inline constexpr const char* AtualizeCarregamento = "Atualize o carregamento.";
inline constexpr const char* AtualizeDadosCarregamento = "Atualize os dados do carregamento.";
inline constexpr const char* InerciaNula =
    "Você está fornecendo uma inércia nula para a seção da viga. Revise os dados.";
inline constexpr const char* ComprimentoNulo =
    "Você está fornecendo um comprimento nulo para um vão da viga. Revise os dados.";
inline constexpr const char* NoInexistente =
    "Você está fornecendo carga nodal aplicada em um nó inexistente. Revise os dados.";
inline constexpr const char* SemCargaNodal = "Nenhum valor de carga nodal foi fornecido. Revise os dados.";
inline constexpr const char* VaoInexistenteConcentrada =
    "Você está fornecendo carga concentrada aplicada em um vão inexistente. Revise os dados.";
inline constexpr const char* ConcentradaForaLimites =
    "Uma ou mais cargas concentradas nas barras estão aplicadas fora dos limites da barra ou são cargas "
    "nodais. Revise os dados.";
inline constexpr const char* SemConcentradaCalculo =
    "Nenhum valor de carga concentrada nas barras foi fornecido. Revise os dados.";
inline constexpr const char* SemConcentradaVerificacao =
    "Nenhum valor de carga aplicada nas barras foi fornecido. Revise os dados.";
inline constexpr const char* VaoInexistenteDistribuida =
    "Você está fornecendo carga distribuída aplicada em um vão inexistente. Revise os dados.";
inline constexpr const char* DistribuidaForaLimites =
    "Uma ou mais cargas distribuídas estão aplicadas fora dos limites da barra. Revise os dados.";
inline constexpr const char* DistribuidaComprimento =
    "Uma ou mais cargas distribuídas apresentam comprimento fora dos limites. Revise os dados.";
inline constexpr const char* SemDistribuida = "Nenhum valor de carga distribuída foi fornecido. Revise os dados.";
inline constexpr const char* ApoioNoInexistente = "Você está colocando apoio em um nó inexistente. Revise os dados.";
inline constexpr const char* TipoApoioErrado = "Você está fornecendo um tipo errado para os apoios. Revise os dados.";
inline constexpr const char* Hipostatica = "A viga é hipostática.";
inline constexpr const char* Singular = "A matriz de rigidez é singular. Revise os dados.";
inline constexpr const char* ResultadosGrandes =
    "Os dados fornecidos levam a resultados grandes demais para serem mostrados. Verifique os dados da viga.";
inline constexpr const char* RetorneComprimento = "Retorne e forneça o comprimento de todos os vãos.";
inline constexpr const char* RetorneNos = "Retorne e revise os números dos nós de apoio.";
inline constexpr const char* RetorneTipos = "Retorne e revise os tipos de apoio.";
}  // namespace vigamsg

// A pivot below this fraction of its diagonal (before factorising) marks a mechanism.
inline constexpr double kRelativePivotLimit = 1e-10;

}  // namespace zirta::beams
