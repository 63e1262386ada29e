#pragma once

// Polygonal slab under a uniform load, analysed by grid analogy.
//
// The outline (3 to 29 vertices, counter-clockwise, side s from vertex s to vertex s+1) is covered by
// a grid of bars laid on the strip centres of its bounding box; every bar stands for the strip of
// slab around it (bending stiffness of a plate strip, torsional stiffness (1 - nu) EI J/J1). Nodes
// carry (theta_x, w, theta_y); a simply supported side restrains w and the slope along the side, a
// clamped side all three, a free side nothing. Lengths in m, loads in kN/m2, moments in kNm/m,
// deflections in mm. Pure: no window, no toolkit.

#include <array>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "slabs/core/SlabMessages.h"

namespace zirta::shared {
struct BandSolverKit;
}

namespace zirta::slabs {

// Table limits of the grid: every run stops before any of them is passed.
inline constexpr int kPoligonalMaxVertices = 29;
inline constexpr int kPoligonalMaxCruzamentos = 160;
inline constexpr int kPoligonalMaxNos = 600;
inline constexpr int kPoligonalMaxNosContorno = 120;
inline constexpr int kPoligonalMaxNosPorLado = 29;
inline constexpr int kPoligonalMaxBarras = 1000;
inline constexpr int kPoligonalMaxDivisoes = 23;  // longer-side strips beyond which the mesh is refused
inline constexpr int kPoligonalMaxSemiBanda = 199;
inline constexpr double kPoligonalTolerancia = 1e-10;  // m

struct VerticePoligonal {
  double x = 0;
  double y = 0;
};

// Mesh fineness of the list: initial strip count of the longer side, or one more than the last mesh.
enum class FinuraMalha { Nenhuma, Grossa, Media, Fina, RefinarMais };

struct NoContorno {
  int no = 0;          // node number (1-based)
  int lado = 0;        // side (1-based)
  double cosseno = 0;  // direction of the side, from its first vertex to its second
  double seno = 0;
};

struct BarraGrelha {
  int inicial = 0;  // node numbers, inicial < final
  int final = 0;
};

struct MalhaPoligonal {
  std::vector<VerticePoligonal> vertices;  // nv vertices (not closed)
  std::vector<double> xNo, yNo;            // node coordinates, index k - 1 for node k
  std::vector<int> indicadorContorno;      // 1 on the outline
  std::vector<NoContorno> contorno;        // in increasing node number
  std::vector<std::vector<int>> nosDoLado; // per side, its boundary nodes in increasing order
  std::vector<BarraGrelha> barras;         // x bars first, then y bars
  int barrasX = 0;
  int barrasY = 0;
  int nx = 0, ny = 0;
  double dx = 0, dy = 0;

  int numeroNos() const { return static_cast<int>(xNo.size()); }
  int numeroBarras() const { return static_cast<int>(barras.size()); }
};

struct RecusaMalha {
  Message mensagem;
  int divisoesMalha = 0;          // what `DivisoesMalha` holds after the refusal
  bool desabilitaCalcular = false; // "Impossível refinar mais." disables the calculation
  bool ocultaResultados = false;   // the instability stop hides the result frames
};

// Signed area of the closed outline (positive counter-clockwise), m2.
double areaPoligonal(const std::vector<VerticePoligonal>& v);

// The outline's drawing places each vertex at the picture's size times its share of the bounding box:
// a coordinate or a side of the box from shared::faixaDesenhavel on (a vertex of 1E+308 or 1E+309 read
// from a file) has no place, and every vertex of the picture would fall on one or two points or none.
// Refused with the module's "too large" message, the focus on `focus`.
std::optional<Message> verificaFaixaPoligonal(const std::vector<VerticePoligonal>& v, const std::string& focus);

// Outline drawn from the vertex window: refused when a vertex cannot be placed
// (verificaFaixaPoligonal) or its signed area is not positive (no focus moved).
std::optional<Message> VerificaSentidoPoligonal(const std::vector<VerticePoligonal>& v);

// Outline accepted by the mesh generator: every vertex placed, positive area, no repeated vertex
// (focus on Command4).
std::optional<Message> VerificaPoligonal(const std::vector<VerticePoligonal>& v);

// Number of vertices typed: 3..29, else its message with the focus on Text6.
std::optional<Message> verificaNumeroVertices(int nv);

// The strip count to mesh with, from the fineness and the count of the last mesh; or the refusal.
std::variant<int, Message> divisoesDaFinura(FinuraMalha finura, int divisoesMalha);

// Builds the grid for the outline with n strips along the longer side of its bounding box.
// `divisoesMalha` receives the strip count of the longer side of the last pass (6 after the
// table-overflow refusal).
std::variant<MalhaPoligonal, RecusaMalha> geraMalhaPoligonal(const std::vector<VerticePoligonal>& v, int n);

// Grid bar matrices (degrees of freedom per node: theta_x, w, theta_y in global axes; phi, w, theta in
// bar axes). R turns bar displacements into global ones.
using Matriz6 = std::array<std::array<double, 6>, 6>;
Matriz6 MatrizRotacao(double c, double s);
Matriz6 matrizLocalBarraGrelha(double L, double GJ, double EI);
Matriz6 MatrizRigidezBarraGrelha(double xi, double yi, double xj, double yj, double GJ, double EI);

// Restrains the support of every boundary entry in the band (upper band, half band nb) and the load
// vector of the kit. Codes compared exactly: 0 simple support, 1 clamped, anything else free.
void ImpoeCondicoesContorno(shared::BandSolverKit& kit, const MalhaPoligonal& m,
                            const std::vector<double>& tipoLado, int neq, int nb);
// At a node of a simply supported side: restrains the slope along the side, (-s theta_x + c theta_y).
void GiraEixosNoContorno(shared::BandSolverKit& kit, int no, double c, double s, int nb, int nn);

struct DadosLajePoligonal {
  double fck = 0;   // MPa
  double ecs = 0;   // MPa
  double phi = 0;   // creep coefficient
  double g = 0;     // kN/m2
  double q = 0;     // kN/m2
  double h = 0;     // cm
  double rigidezTorcao = 0;  // J/J1
  std::vector<double> tipoLado;  // per side
};

// Input checks of the calculation in order (questions, then at most one exclamation).
CheckList verificaLajePoligonal(const DadosLajePoligonal& d);

struct ResultadosLajePoligonal {
  std::vector<VerticePoligonal> vertices;      // outline of this calculation
  std::vector<double> xNo, yNo;                // node coordinates of this calculation
  std::vector<BarraGrelha> barras;
  int barrasX = 0;
  std::vector<double> deslocamentos;           // 3 per node: theta_x, w (m), theta_y
  std::vector<std::array<double, 6>> esforcos;        // per bar: T, V, M at start, T, V, M at end
  std::vector<std::array<double, 6>> esforcosMedios;  // averaged at the joints
  std::vector<double> momentoMaximoBarra;
  std::optional<int> barraMomentoMaximoX, barraMomentoMaximoY;  // 1-based; none without a positive moment
  std::vector<double> reacaoNodal;             // kN, per node
  double cargaBarra = 0;                       // kN/m
  double mxMax = 0, mxMin = 0, mxCentro = 0;   // kNm/m, display-rounded
  double myMax = 0, myMin = 0, myCentro = 0;
  double flecha = 0;                           // mm, display-rounded
  std::vector<std::optional<double>> reacaoLado;  // kN/m, display-rounded; none for a side without nodes
  std::vector<double> reacaoLadoBruta;            // the same before rounding (0 without nodes)
  double passoX = 0, passoY = 0;
};

// Runs the grid analysis on the program's band kit. Refusals: "Impossível resolver com essa malha..."
// (half band over 199, focus on List1) and "A matriz de rigidez é singular..." (no bar, or a pivot
// below 1e-10 of its diagonal: a mechanism).
std::variant<ResultadosLajePoligonal, Message> calculaLajePoligonal(const MalhaPoligonal& m,
                                                                    const DadosLajePoligonal& d);

// Two decimals, ties to even below 327.66 in magnitude, rounded down beyond.
double arredondaExibicaoPoligonal(double x);

}  // namespace zirta::slabs
