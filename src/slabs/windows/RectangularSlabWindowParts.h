#pragma once
// Pieces of the rectangular-slab windows: the plan sketches of the six support cases (clamped edges
// hatched, lx below, ly at the right, moment and reaction names at their edges with the names of the
// x direction in blue and of the y direction in red), the result frames of a case with their
// labelled boxes, and the table of which box of which result window shows each result.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "slabs/core/RectangularSlab.h"
#include "toolkit/Toolkit.h"

namespace zirta::slabs::rectwindow {

// The result quantities of a case.
enum class Quantidade { Mx, My, Mxe, Mye, Rx, Ry, Rxe, Rye };

struct Campo {
  Quantidade q;
  const char* box;      // text box of the result window
  const char* caption;  // its label
};

// Where a case shows its results: the result window, its moments frame and reactions frame, and the
// boxes of each frame in the order they are laid out.
struct CasoJanela {
  const char* janela;
  const char* frameMomentos;
  const char* frameReacoes;
  std::vector<Campo> momentos;
  std::vector<Campo> reacoes;
};
const CasoJanela& casoJanela(int caso);

double valor(const RectangularSlabResults& r, Quantidade q);

// Which edges a case clamps: x = 0 (left), x = lx (right), y = 0 (bottom), y = ly (top).
struct Engastes {
  bool esquerda, direita, inferior, superior;
};
Engastes engastes(int caso);

// The small plan of a support case beside its option: outline, hatch strokes outside the clamped
// edges, "lx" below and "ly" at the right. The canvas is w x h twips.
void desenhaCasoApoio(ui::Canvas& c, double w, double h, int caso);
// The plan of a result frame with the names of the moments (momentos) or of the reactions at the
// places where they act.
void desenhaPlanoResultados(ui::Canvas& c, double w, double h, int caso, bool momentos);

// Height of a case frame, twips (its width is that of every slab case frame, CaseFrame::kWidth).
inline constexpr double kAlturaFrameCaso = 3660;

}  // namespace zirta::slabs::rectwindow
