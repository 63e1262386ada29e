#pragma once

// Equivalent bending stiffness of bracing members: a regular multi-storey plane frame, and a column
// of prismatic segments stacked on a fixed base. Each is modelled with plane beam-column bars on the
// band solver kit, loaded horizontally, and replaced by the prismatic cantilever of the same height
// with the same top displacement:
//   concentrated load P at the top:  EIeq = P H^3 / (3 delta)
//   uniform load q over the height:  EIeq = q H^4 / (8 delta)
// Units: E in kN/m2 (1000 x Ecs in MPa), lengths in m, areas typed in cm2 and inertias in cm4 and
// converted here to m2 and m4; EIeq in kNm2, Ieq in m4, Aeq in m2.
//
// The bar element is the rigid-jointed bar of the plane-frame analysis (no rotation reduction):
// R K R^T, so the models count x to the right, y downward and rotations clockwise; horizontal
// displacements under horizontal loads are those of the usual convention.
//
// The cores check their data in the order the windows run the checks and stop at the first failing
// one with its message; they never let the kit refuse a call: every limit of the kit is checked
// before the model is built.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shared/Messages.h"

namespace zirta::shared {
struct BandSolverKit;
}

namespace zirta::frames::stiffness {

// Message-box style of every message of the two modules: exclamation icon, OK button, title "ZIRTA";
// the modulus question has Yes and No (the codes of shared/Messages.h, under the names the windows use).
inline constexpr int kStiffnessStyle = shared::kStyleExclamation;
inline constexpr int kStiffnessQuestionStyle = shared::kStyleQuestion;
inline constexpr std::string_view kStiffnessTitle = shared::kMessageTitle;

// Reference loads (the results do not depend on them: the model is linear).
inline constexpr double kCargaConcentrada = 1000.0;  // kN at the top
inline constexpr double kCargaUniforme = 10.0;       // kN/m over the height

// Model limits.
inline constexpr int kMaxPilares = 40;      // column lines of a frame
inline constexpr int kMaxVigas = 100;       // beam levels of a frame
inline constexpr int kMaxNosPortico = 500;  // nodes of a frame (coordinate tables of the kit)
inline constexpr int kMinSegmentos = 2;     // segments of a variable-section column
inline constexpr int kMaxSegmentos = 40;

enum class StiffnessCheck {
  // Frame: counts and data windows.
  TooManyBeamLevels,       // v > 100
  TooManyColumnLines,      // p > 40
  ColumnDataOutdated,      // storey or column-section grid not laid out for v and p
  BeamDataOutdated,        // span or beam-section grid not laid out for p and v
  TooManyNodes,            // p (v + 1) > 500
  StoreyHeightZero,
  ColumnAreaZero,
  ColumnInertiaZero,
  SpanZero,
  BeamAreaZero,
  BeamInertiaZero,
  Singular,                // a pivot that is not positive
  // Frame: the lower limits of the data windows.
  TooFewColumnLines,       // p < 2
  TooFewBeamLevels,        // v < 1
  // Variable-section column.
  SegmentDataOutdated,     // n differs from the data rows of the segment grid
  SegmentHeightZero,
  SegmentAreaZero,
  SegmentInertiaZero,
  // Concrete data and counts, checked before a data window opens.
  FckBelow20,              // focus left where it is
  FckAbove90,
  EcsNotPositive,
  EcsOutOfRange,           // question: Yes corrects the modulus, No goes on
  TooFewSegments,          // n < 2
  TooManySegments,         // n > 40
  // Both calculations.
  ResultTooLarge,          // a result that is not finite (absurd data read from a file)
};

using StiffnessMessage = shared::Message<StiffnessCheck>;

std::string_view stiffnessMessageText(StiffnessCheck id);
std::string_view stiffnessMessageFocus(StiffnessCheck id);
StiffnessMessage makeStiffnessMessage(StiffnessCheck id);

// Answer of a Yes/No question that lets the checks go on.
inline constexpr int kStiffnessAnswerNo = shared::kAnswerNo;

// The stops of a button that opens a data window, in the order they are shown: at most the modulus
// question, then at most one exclamation that ends the handler. Empty: the window opens.
// fck and Ecs in MPa; the reference modulus is 18275 ((fck + 8) / 10)^(1/3), and an Ecs outside
// 0.7 to 1.3 times it is questioned.
std::vector<StiffnessMessage> verificaDadosPortico(double fck, double ecs, int p, int v);       // "Pilares"
std::vector<StiffnessMessage> verificaDadosPilarVariavel(double fck, double ecs, int n);       // "Entrar com dados"
// "Vigas": the upper limits of v and p, then the lower ones (a grid without data rows is refused).
std::optional<StiffnessMessage> verificaVigasPortico(int p, int v);

enum class ModeloCarga { Concentrada, Uniforme };

// A plane model of two-node bars with three degrees of freedom per node, nodes and bars numbered
// from 1 (entry 0 is node or bar 1).
struct ModeloBarras {
  std::vector<double> x, y;               // node coordinates, m
  std::vector<int> no1, no2;              // first and second node of each bar
  std::vector<double> EA, EI;             // kN, kNm2
  std::vector<int> noApoio, codigoApoio;  // restraint r fixes component codigoApoio of node noApoio
  std::vector<double> cargas;             // 3 per node: x force (kN), y force downward (kN),
                                          // moment clockwise (kNm)

  int numeroNos() const { return static_cast<int>(x.size()); }
  int numeroBarras() const { return static_cast<int>(no1.size()); }
  int numeroEquacoes() const { return 3 * numeroNos(); }
};

// Half bandwidth of the model as the kit counts it: 3 x (largest node difference within a bar + 1).
int semiBanda(const ModeloBarras& modelo);

// Assembles and solves the model on the kit: the displacements of every equation (3 per node), or
// nothing when a pivot is not positive. The model must lie within the kit's limits (checked by the
// callers).
std::optional<std::vector<double>> resolveModelo(shared::BandSolverKit& kit, const ModeloBarras& modelo);

// ---- Plane frame ------------------------------------------------------------------------------

struct DadosPortico {
  double ecs = 0.0;  // MPa
  int p = 0;         // column lines
  int v = 0;         // beam levels (storeys)
  ModeloCarga carga = ModeloCarga::Concentrada;
  // Grid contents, one entry per data row as the grids stand (their sizes are checked against p, v).
  std::vector<double> alturas;                      // storey heights from the base up, m
  std::vector<double> areaPilar, inerciaPilar;      // per column line from the left, cm2 and cm4
  std::vector<double> vaos;                         // span between lines j and j + 1, m
  std::vector<double> areaViga, inerciaViga;        // per level from the first floor, cm2 and cm4
};

struct ResultadoPortico {
  double EIeq = 0.0;  // kNm2
  double Ieq = 0.0;   // m4
  double H = 0.0;     // total height, m
  double delta = 0.0; // top displacement of column line 1, m
  int numeroNos = 0, numeroBarras = 0, numeroEquacoes = 0, semiBanda = 0;
};

struct CalculoPortico {
  std::optional<StiffnessMessage> recusa;
  ResultadoPortico resultado;
  bool ok() const { return !recusa; }
};

// The checks of the counts and of the data, in the window's order, up to the first that fails.
std::optional<StiffnessMessage> verificaPortico(const DadosPortico& dados);

// The bar model of a checked frame (nodes level by level, bars storey by storey: columns, then
// beams; fixed bases; lumped reference loads at column line 1).
ModeloBarras modeloPortico(const DadosPortico& dados);

CalculoPortico CalculaRigidezPortico(shared::BandSolverKit& kit, const DadosPortico& dados);

// ---- Column of variable section -----------------------------------------------------------------

struct DadosPilarVariavel {
  double ecs = 0.0;  // MPa
  int n = 0;         // segments as counted by the window
  ModeloCarga carga = ModeloCarga::Concentrada;
  // Grid rows, segment 1 on the base: height (m), area (cm2), inertia (cm4).
  std::vector<double> alturas, areas, inercias;
};

struct ResultadoPilarVariavel {
  double EIeq = 0.0;  // kNm2
  double Ieq = 0.0;   // m4
  double Aeq = 0.0;   // m2, height-weighted harmonic mean of the areas
  double H = 0.0, delta = 0.0;
};

struct CalculoPilarVariavel {
  std::optional<StiffnessMessage> recusa;
  ResultadoPilarVariavel resultado;
  bool ok() const { return !recusa; }
};

std::optional<StiffnessMessage> verificaPilarVariavel(const DadosPilarVariavel& dados);

// The cantilever of a checked column: node 1 on the fixed base, bar i from node i up to node i + 1,
// consistent nodal loads of the uniform load (forces and end moments).
ModeloBarras modeloPilarVariavel(const DadosPilarVariavel& dados);

CalculoPilarVariavel CalculaRigidezPilarVariavel(shared::BandSolverKit& kit, const DadosPilarVariavel& dados);

}  // namespace zirta::frames::stiffness
