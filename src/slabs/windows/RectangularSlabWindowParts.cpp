/*
 * Draws plan sketches of a slab for a numbered support case and holds the tables that go with it.
 * Both drawing functions clear the canvas, fix an outline box inside margins, let contorno hatch
 * the edges that engastes reports, then place names at fixed offsets. kCasos, engastes and the
 * reaction flags at the end encode the same cases, so a case changed in one has to be changed in
 * the others, or a sketch will name results that have no box.
 */
#include "slabs/windows/RectangularSlabWindowParts.h"

#include <cmath>

#include "slabs/windows/SlabWindowParts.h"

namespace zirta::slabs::rectwindow {

namespace {

using Q = Quantidade;

// Row i holds case i + 1. A box name is unique only within its janela: Text1 is Mx for case 1 in
// Form22b but Mye for case 4 in Form22c.
const CasoJanela kCasos[kCasosApoio] = {
    {"Form22b", "Frame1", "Frame2",
     {{Q::Mx, "Text1", "Mx ="}, {Q::My, "Text2", "My ="}},
     {{Q::Rx, "Text3", "Rx = "}, {Q::Ry, "Text4", "Ry = "}}},
    {"Form22b", "Frame4", "Frame5",
     {{Q::Mx, "Text8", "Mx ="}, {Q::My, "Text7", "My ="}, {Q::Mxe, "Text11", "Mxe ="}},
     {{Q::Rx, "Text10", "Rx = "}, {Q::Ry, "Text9", "Ry = "}, {Q::Rye, "Text12", "Rye = "}}},
    {"Form22b", "Frame6", "Frame7",
     {{Q::Mx, "Text14", "Mx ="}, {Q::My, "Text15", "My ="}, {Q::Mxe, "Text13", "Mxe ="}},
     {{Q::Rx, "Text17", "Rx = "}, {Q::Ry, "Text18", "Ry = "}}},
    {"Form22c", "Frame1", "Frame2",
     {{Q::Mx, "Text14", "Mx ="}, {Q::My, "Text15", "My ="}, {Q::Mxe, "Text13", "Mxe ="}, {Q::Mye, "Text1", "Mye ="}},
     {{Q::Rx, "Text17", "Rx = "}, {Q::Ry, "Text18", "Ry = "}, {Q::Rxe, "Text2", "Rxe ="}, {Q::Rye, "Text3", "Rye = "}}},
    {"Form22c", "Frame4", "Frame5",
     {{Q::Mx, "Text8", "Mx ="}, {Q::My, "Text9", "My ="}, {Q::Mxe, "Text7", "Mxe ="}, {Q::Mye, "Text4", "Mye ="}},
     {{Q::Rx, "Text12", "Rx = "}, {Q::Ry, "Text16", "Ry = "}, {Q::Rxe, "Text11", "Rxe ="}}},
    {"Form22d", "Frame1", "Frame2",
     {{Q::Mx, "Text8", "Mx ="}, {Q::My, "Text9", "My ="}, {Q::Mxe, "Text7", "Mxe ="}, {Q::Mye, "Text4", "Mye ="}},
     {{Q::Rx, "Text12", "Rx = "}, {Q::Ry, "Text16", "Ry = "}}},
};

// Short strokes at 45 degrees outside an edge from (x1, y1) to (x2, y2); (nx, ny) points outwards.
void hachura(ui::Canvas& c, double x1, double y1, double x2, double y2, double nx, double ny, double passo) {
  const double dx = x2 - x1, dy = y2 - y1;
  // The sum is the length only because the edges passed in are horizontal or vertical. n is
  // rounded down and the strokes are spread again over the full edge so that both corners get one:
  // 780 twips at passo 90 gives n = 8, thus 9 strokes 97.5 apart.
  const double len = std::abs(dx) + std::abs(dy);
  const int n = static_cast<int>(len / passo);
  const double t = passo * 0.8;
  for (int i = 0; i <= n; ++i) {
    const double f = n > 0 ? static_cast<double>(i) / n : 0;
    const double x = x1 + f * dx, y = y1 + f * dy;
    // Stroke leaning along the edge while leaving it.
    c.line(x, y, x + nx * t + (dx != 0 ? t : 0) * 0.6, y + ny * t + (dy != 0 ? t : 0) * 0.6);
  }
}

void texto(ui::Canvas& c, double x, double y, const std::string& s, ui::Color cor) {
  c.setForeColor(cor);
  c.setCurrentX(x);
  c.setCurrentY(y);
  c.print({s});
  c.setForeColor(ui::colors::black);
}

// Outline of the slab in the box (x0, y0)-(x1, y1) with its clamped edges hatched.
void contorno(ui::Canvas& c, double x0, double y0, double x1, double y1, int caso, double passo) {
  c.setForeColor(ui::colors::black);
  c.line(x0, y0, x1, y1, std::nullopt, ui::LineKind::Box);
  const Engastes e = engastes(caso);
  if (e.esquerda) hachura(c, x0, y0, x0, y1, -1, 0, passo);
  if (e.direita) hachura(c, x1, y0, x1, y1, 1, 0, passo);
  // Canvas y grows downwards, so the slab's bottom edge y = 0 lies at y1 and its outward normal is
  // +1.
  if (e.inferior) hachura(c, x0, y1, x1, y1, 0, 1, passo);
  if (e.superior) hachura(c, x0, y0, x1, y0, 0, -1, passo);
}

void preparaCanvas(ui::Canvas& c) {
  c.setAutoRedraw(true);
  c.cls();
  c.setFontName("Arial");
  c.setFontSize(8);
}

}  // namespace

// A number outside the table falls back to case 1, so the index stays valid.
const CasoJanela& casoJanela(int caso) { return kCasos[(caso < 1 || caso > kCasosApoio ? 1 : caso) - 1]; }

double valor(const RectangularSlabResults& r, Quantidade q) {
  switch (q) {
    case Q::Mx: return r.Mx;
    case Q::My: return r.My;
    case Q::Mxe: return r.Mxe;
    case Q::Mye: return r.Mye;
    case Q::Rx: return r.Rx;
    case Q::Ry: return r.Ry;
    case Q::Rxe: return r.Rxe;
    case Q::Rye: return r.Rye;
  }
  return 0;
}

// Case 1 clamps nothing, 2 left, 3 left and right, 4 left and bottom, 5 all but the top, 6 all
// four.
Engastes engastes(int caso) {
  return {caso >= 2, caso == 3 || caso == 5 || caso == 6, caso >= 4, caso == 6};
}

void desenhaCasoApoio(ui::Canvas& c, double w, double h, int caso) {
  preparaCanvas(c);
  // The margins leave room for the hatching and for lx and ly; a 1560 x 1320 canvas puts the
  // outline at (180, 150)-(1200, 930).
  const double x0 = 180, y0 = 150, x1 = w - 360, y1 = h - 390;
  contorno(c, x0, y0, x1, y1, caso, 90);
  texto(c, (x0 + x1) / 2 - 90, y1 + 90, "lx", ui::colors::black);
  texto(c, x1 + 120, (y0 + y1) / 2 - 90, "ly", ui::colors::black);
}

void desenhaPlanoResultados(ui::Canvas& c, double w, double h, int caso, bool momentos) {
  preparaCanvas(c);
  // Wider margins than in the small plan, because edge names stand outside the outline: 3360 x
  // 1440 gives (600, 390)-(2460, 960), and Mxe on the left starts at x = 30.
  const double x0 = 600, y0 = 390, x1 = w - 900, y1 = h - 480;
  contorno(c, x0, y0, x1, y1, caso, 120);
  // Span names clear of the edge names: lx under the left part, ly under the right edge's name.
  texto(c, x0 + 150, y1 + 120, "lx", ui::colors::black);
  texto(c, x1 + 180, (y0 + y1) / 2 + 30, "ly", ui::colors::black);
  const double xm = (x0 + x1) / 2, ym = (y0 + y1) / 2;
  const Engastes e = engastes(caso);
  if (momentos) {
    texto(c, xm - 480, ym - 90, "Mx", ui::colors::blue);
    texto(c, xm + 150, ym - 90, "My", ui::colors::red);
    if (e.esquerda) texto(c, x0 - 570, ym - 90, "Mxe", ui::colors::blue);
    if (e.direita) texto(c, x1 + 180, ym - 300, "Mxe", ui::colors::blue);
    if (e.inferior) texto(c, xm - 180, y1 + 120, "Mye", ui::colors::red);
    if (e.superior) texto(c, xm - 180, y0 - 330, "Mye", ui::colors::red);
    return;
  }
  // Reactions: on the sides of length lx (top, bottom) Rx or Rxe where the opposite side is simply
  // supported; on the sides of length ly (left, right) Ry or Rye likewise.
  const bool rxe = caso == 4 || caso == 5;
  // True where only one of the two opposite sides is clamped: left but not right in cases 2 and 4.
  // Cases 3, 5 and 6 clamp both, so both sides carry plain Ry.
  const bool rye = caso == 2 || caso == 4;
  texto(c, xm - 120, y0 - 330, "Rx", ui::colors::blue);
  texto(c, xm - 180, y1 + 120, rxe ? "Rxe" : "Rx", ui::colors::blue);
  texto(c, x0 - 570, ym - 90, rye ? "Rye" : "Ry", ui::colors::red);
  texto(c, x1 + 180, ym - 300, "Ry", ui::colors::red);
}

}  // namespace zirta::slabs::rectwindow
