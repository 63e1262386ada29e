#pragma once
// Drawings of the continuous-beam data: the beam with its supports (the sketch window Form34b2) and
// the beam with its loads (the loading window Form34c2). Both scale the whole beam to a fixed width
// whatever its length and read the values of a snapshot of the data windows.

#include "beams/core/ContinuousBeam.h"
#include <string>
#include <vector>

#include "toolkit/Canvas.h"

namespace zirta::beams {

// Size of the picture of Form34b2 and of Form34c2, twips.
inline constexpr double kLarguraDesenhoViga = 6855;
inline constexpr double kAlturaDesenhoViga = 3375;
inline constexpr double kLarguraDesenhoCarregamento = 7575;
inline constexpr double kAlturaDesenhoCarregamento = 3375;

// The beam axis from x = 514 to 6340 at y = 1687, red supports (a triangle for a simple support, a
// bar 5 pixels wide for a clamp), the span lengths and the dimension line with its node dots. Reads
// the first `vaos` span rows and the first `apoios` support rows of the snapshot.
void desenhaVigaApoios(ui::Canvas& c, const ContinuousBeamSnapshot& s);

// How the values of the loading drawing are printed: as report numbers (the drawing of the
// calculation, copied into the report) or as plain number texts (the drawing of "Ver carregamento").
enum class FormaValor { Numero, Texto };

// DesenhaCarregamento: the beam axis from x = 874 to 6700 at y = 2400, black supports, blue uniform
// loads (block height proportional to |p|, 200 twips at least), red forces and moments on the
// reference line y = 1200, the dimension line and the span lengths.
void DesenhaCarregamento(ui::Canvas& c, const ContinuousBeamSnapshot& s, FormaValor forma);

// The fixed sketches beside the load grids of Form34c (no values: the meaning of the columns), on
// pictures of kLarguraEsboco x kAlturaEsboco twips. Each shows the span from "Nó i" to "Nó i+1"
// above its dimension line:
// - EsbocoCargaNaBarra: the force "F" (red arrow, downward) and the moment "M" (red arc, clockwise)
//   at the distance "a" from node i;
// - EsbocoCargaUniforme: the span "Vão" carrying the load "p" (blue block of arrows) over the
//   length "c" that starts at the distance "b" from node i.
inline constexpr double kLarguraEsboco = 3840;
inline constexpr double kAlturaEsboco = 1320;
void EsbocoCargaNaBarra(ui::Canvas& c);
void EsbocoCargaUniforme(ui::Canvas& c);

// Size of the pictures of the diagrams (Form34e) and of the deflected shape (Form34g), twips.
inline constexpr double kLarguraDiagrama = 5775;
inline constexpr double kAlturaDiagrama = 2775;
inline constexpr double kLarguraDeformada = 9615;
inline constexpr double kAlturaDeformada = 2775;

// The end values of a span as the result window shows them: rounded to two decimals by the display
// rounding and read back, so that a label of a diagram and its table cell read alike.
struct ValoresExtremidadeVao {
    double Ma = 0, Mb = 0; // kNm
    double Va = 0, Vb = 0; // kN
};
ValoresExtremidadeVao valoresExtremidade(const ContinuousSpanResult& v);

// Texts of the tables of points of a span (m from its left node, display rounding): the first two
// zero-moment points, " " where there are fewer; the abscissa of the largest positive moment, " "
// when the span has none.
std::vector<std::string> textosPontosMomentoNulo(const ContinuousSpanResult& v);
std::string textoPontoMomentoMaximo(const ContinuousSpanResult& v);

// DesenhaDiagramas: the bending-moment diagram on `momentos` and the shear diagram on `cortantes`,
// each scaled so that its range fills y = 207.65 to 2427.65 twips, the beam from x = 586 to 5188;
// sagging moments below the axis, positive shears above it. Labels: support moments below -0.1 kNm,
// the largest positive moment of each span, the end shears other than 0.
void DesenhaDiagramas(ui::Canvas& momentos, ui::Canvas& cortantes, const ContinuousBeamModel& modelo,
                      const ContinuousBeamResults& resultados);

// DesenhaDeformada: integrates the deflected shape (CalculaDeformada) and draws it, the beam from
// x = 721 to 8893 twips, the deflections scaled to fill y = 693.5 to 2080.5 (downward below the
// axis), red nodes on the axis and the largest deflection of each span (mm, one decimal) below the
// curve. Returns the points drawn.
ContinuousDeflection DesenhaDeformada(ui::Canvas& c, const ContinuousBeamModel& modelo,
                                      const ContinuousBeamResults& resultados);

} // namespace zirta::beams
