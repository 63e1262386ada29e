#pragma once
// Drawings of the continuous-beam data: the beam with its supports (the sketch window Form34b2) and
// the beam with its loads (the loading window Form34c2). Both scale the whole beam to a fixed width
// whatever its length and read the values of a snapshot of the data windows.

#include "beams/core/ContinuousBeam.h"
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

} // namespace zirta::beams
