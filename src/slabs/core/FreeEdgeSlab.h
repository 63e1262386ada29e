#pragma once

// Rectangular solid slab with one free edge (y = ly) under a uniform load, four support cases:
//   1 no clamped edge; 2 y = 0 clamped; 3 x = 0 and x = lx clamped; 4 x = 0, x = lx and y = 0 clamped.
// Moments, reactions and deflections from coefficients fitted as polynomials of gamma = ly / lx, valid
// for 0.3 <= gamma <= 2; a ratio outside is brought to the nearer bound.
//
// Units: spans m, loads kN/m2, thickness cm, modulus kN/m2; moments kNm/m, reactions kN/m,
// deflections mm.

#include <optional>

#include "slabs/core/RectangularSlab.h"
#include "slabs/core/SlabMessages.h"

namespace zirta::slabs {

inline constexpr int kCasosBordoLivre = 4;

// What a case operation reads (the window writes it from the accepted data).
struct FreeEdgeSlabData {
  double Lx = 0, Ly = 0;           // m
  double Ecs = 0;                  // kN/m2
  double CoeficienteFluencia = 0;  // -
  double CargaPermanente = 0;      // kN/m2
  double CargaAcidental = 0;       // kN/m2
  double Espessura = 0;            // cm, as typed
  double Poisson = 0.2;
};

// What a case operation writes; a value the case does not compute keeps what it held.
struct FreeEdgeSlabResults {
  double Mx = 0, My = 0;  // kNm/m at the centre
  double Mxo = 0;         // kNm/m, free edge, x direction
  double Mxe = 0;         // kNm/m, middle of the clamped edges x = 0, x = lx (cases 3, 4)
  double Mxeo = 0;        // kNm/m, those edges at the free edge (cases 3, 4)
  double Mye = 0;         // kNm/m, clamped edge y = 0 (cases 2, 4)
  double Rx = 0;          // kN/m, edge y = 0
  double Ry = 0;          // kN/m, each of the edges x = 0 and x = lx
  double Wtot = 0;        // mm, centre, creep included
  double Wtoto = 0;       // mm, free edge, creep included
  double Wadm = 0;        // mm, shorter typed span / 250
};

// Which bound the ratio was brought to.
enum class AjusteRelacao { Nenhum, Elevada03, Reduzida2 };

// The message that tells the user the ratio was brought to a bound, if it was.
std::optional<Message> mensagemAjusteRelacao(AjusteRelacao ajuste);

// The quantities of the fitted table.
enum class GrandezaBordoLivre { Mx, My, Mxo, Mxe, Mxeo, Mye, Rx, Ry, Wtot, Wtoto };

// The fitted coefficient of a quantity of a case at gamma (already within 0.3..2). Of two rows the
// first applies up to and including its bound. NaN when the case has no such quantity.
double coeficienteBordoLivre(int caso, GrandezaBordoLivre g, double gamma);

AjusteRelacao CalculaBordoLivreCaso1(const FreeEdgeSlabData& d, FreeEdgeSlabResults& r);
AjusteRelacao CalculaBordoLivreCaso2(const FreeEdgeSlabData& d, FreeEdgeSlabResults& r);
AjusteRelacao CalculaBordoLivreCaso3(const FreeEdgeSlabData& d, FreeEdgeSlabResults& r);
AjusteRelacao CalculaBordoLivreCaso4(const FreeEdgeSlabData& d, FreeEdgeSlabResults& r);
AjusteRelacao calculaLajeBordoLivre(int caso, const FreeEdgeSlabData& d, FreeEdgeSlabResults& r);

// The window's numbers are those of the four-edge slab window (boxes Text1..Text8 in the same order),
// so the same checks apply.
inline CheckList verificaLajeBordoLivre(const RectangularSlabInput& in) { return verificaLajeRetangular(in); }
FreeEdgeSlabData dadosLajeBordoLivre(const RectangularSlabInput& in);
// A result a box cannot show in plain digits refuses the calculation (focus on the thickness box).
std::optional<Message> verificaResultadoBordoLivre(const FreeEdgeSlabResults& r);

// The clamped edges of a case, in the report's words.
const char* ladosEngastadosBordoLivre(int caso);

}  // namespace zirta::slabs
