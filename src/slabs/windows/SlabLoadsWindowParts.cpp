/*
 * Draws the slab plan for each load type and the plan of a slab with a free edge. Both functions
 * clear the canvas through prepara, derive an outline from the canvas size less fixed margins, and
 * place lines and names relative to it. Pen style and width, like the text colour, are canvas
 * state that outlasts a call, so each change is set back once its lines are drawn.
 */
#include "slabs/windows/SlabLoadsWindowParts.h"

#include <string>

namespace zirta::slabs::loadswindow {

namespace {

void texto(ui::Canvas& c, double x, double y, const std::string& s, ui::Color cor = ui::colors::black) {
  c.setForeColor(cor);
  c.setCurrentX(x);
  c.setCurrentY(y);
  c.print({s});
  c.setForeColor(ui::colors::black);
}

void prepara(ui::Canvas& c) {
  c.setAutoRedraw(true);
  c.cls();
  c.setFontName("Arial");
  c.setFontSize(8);
}

// Hatch strokes outside an edge; (nx, ny) points outwards.
void hachura(ui::Canvas& c, double x1, double y1, double x2, double y2, double nx, double ny) {
  const double passo = 110;
  // No absolute values here: the edge must run left to right or top to bottom, since a reversed
  // one makes the length negative and loses its strokes. An edge of 780 gives n = 7, so 8 strokes
  // about 111 apart.
  const double len = (x2 - x1) + (y2 - y1);
  const int n = static_cast<int>(len / passo);
  for (int i = 0; i <= n; ++i) {
    const double f = n > 0 ? static_cast<double>(i) / n : 0;
    const double x = x1 + f * (x2 - x1), y = y1 + f * (y2 - y1);
    c.line(x, y, x + nx * 90 + (ny != 0 ? 50 : 0), y + ny * 90 + (nx != 0 ? 50 : 0));
  }
}

}  // namespace

void desenhaCarga(ui::Canvas& c, double w, double h, TipoCargaLaje tipo) {
  prepara(c);
  const double x0 = 300, y0 = 150, x1 = w - 600, y1 = h - 450;
  c.line(x0, y0, x1, y1, std::nullopt, ui::LineKind::Box);
  texto(c, (x0 + x1) / 2 - 60, y1 + 150, "lx");
  texto(c, x1 + 200, (y0 + y1) / 2 - 90, "ly");
  // The load sits at a fixed illustrative spot, not at the user's ax and ay. A 1900 x 1600 canvas
  // has the outline (300, 150)-(1300, 1150) and the load at (700, 700).
  const double px = x0 + 0.4 * (x1 - x0), py = y1 - 0.45 * (y1 - y0);
  switch (tipo) {
    case TipoCargaLaje::Concentrada:
      c.circle(px, py, 45, ui::colors::red);
      texto(c, px + 90, py - 250, "P", ui::colors::red);
      c.setDrawStyle(2);
      c.line(x0, py, px, py);
      c.line(px, py, px, y1);
      c.setDrawStyle(0);
      texto(c, (x0 + px) / 2 - 60, py - 200, "ax");
      texto(c, px + 60, (py + y1) / 2 - 90, "ay");
      break;
    case TipoCargaLaje::Linear:
      c.setDrawWidth(2);
      // The line load runs over the whole of ly, so only its distance ax from the left edge is
      // named.
      c.line(px, y0, px, y1, ui::colors::red);
      c.setDrawWidth(1);
      texto(c, px + 90, y0 + 60, "p", ui::colors::red);
      texto(c, (x0 + px) / 2 - 60, (y0 + y1) / 2 - 90, "ax");
      break;
    case TipoCargaLaje::AreaReduzida: {
      const double bx = 0.3 * (x1 - x0), by = 0.3 * (y1 - y0);
      c.line(px - bx / 2, py - by / 2, px + bx / 2, py + by / 2, ui::colors::red, ui::LineKind::Box);
      texto(c, px - 60, py - 90, "p", ui::colors::red);
      texto(c, px - 60, py - by / 2 - 210, "Bx");
      texto(c, px + bx / 2 + 40, py - 90, "By");
      c.setDrawStyle(2);
      // Both dimension lines end at the centre of the patch, px and py, but are drawn 60 clear of
      // its sides so that they do not cross it.
      c.line(x0, py + by / 2 + 60, px, py + by / 2 + 60);
      c.line(px - bx / 2 - 60, py, px - bx / 2 - 60, y1);
      c.setDrawStyle(0);
      // Each name beside its own dimension line: "ax" above the horizontal one, left of the
      // vertical ay line; "ay" right of the vertical one, under the ax line.
      const double linhaAx = py + by / 2 + 60, linhaAy = px - bx / 2 - 60;
      texto(c, (x0 + linhaAy) / 2 - 90, linhaAx - 200, "ax");
      texto(c, linhaAy + 60, (linhaAx + y1) / 2 - 90, "ay");
      break;
    }
  }
}

void desenhaBordoLivre(ui::Canvas& c, double w, double h, int caso, bool nomes, bool momentos) {
  prepara(c);
  const double x0 = nomes ? 600 : 180, y0 = nomes ? 390 : 150;
  const double x1 = w - (nomes ? 900 : 360), y1 = h - (nomes ? 480 : 390);
  // Supported edges solid, the free edge y = ly (top) dashed.
  c.line(x0, y0, x0, y1);
  c.line(x0, y1, x1, y1);
  c.line(x1, y1, x1, y0);
  c.setDrawStyle(2);
  c.line(x0, y0, x1, y0);
  c.setDrawStyle(0);
  // Case 1 clamps nothing, 2 the bottom, 3 left and right, 4 those three; the free top edge is
  // never hatched.
  const bool ladosX = caso == 3 || caso == 4, baixo = caso == 2 || caso == 4;
  if (ladosX) {
    hachura(c, x0, y0, x0, y1, -1, 0);
    hachura(c, x1, y0, x1, y1, 1, 0);
  }
  if (baixo) hachura(c, x0, y1, x1, y1, 0, 1);
  texto(c, (x0 + x1) / 2 - 60, y1 + 120, "lx");
  texto(c, x1 + 150, (y0 + y1) / 2 + 30, "ly");
  // Without names, momentos has no effect.
  if (!nomes) return;
  const double xm = (x0 + x1) / 2, ym = (y0 + y1) / 2;
  if (momentos) {
    texto(c, xm - 480, ym - 90, "Mx", ui::colors::blue);
    texto(c, xm + 150, ym - 90, "My", ui::colors::red);
    texto(c, xm - 180, y0 - 300, "Mxo", ui::colors::blue);
    if (ladosX) {
      texto(c, x0 - 570, ym - 90, "Mxe", ui::colors::blue);
      texto(c, x1 + 150, ym - 300, "Mxe", ui::colors::blue);
      // Mxeo above the top (free-edge) end of both clamped edges, clear of the Mxe names beside
      // the short edges and of Mxo above the middle.
      texto(c, x0 - 250, y0 - 300, "Mxeo", ui::colors::blue);
      texto(c, x1 - 150, y0 - 300, "Mxeo", ui::colors::blue);
    }
    if (baixo) texto(c, xm + 300, y1 + 120, "Mye", ui::colors::red);
    return;
  }
  // The free edge has no support, so no reaction is named at the top; the names are the same for
  // each case.
  texto(c, xm + 300, y1 + 120, "Rx", ui::colors::blue);
  texto(c, x0 - 450, ym - 90, "Ry", ui::colors::red);
  texto(c, x1 + 150, ym - 300, "Ry", ui::colors::red);
}

}  // namespace zirta::slabs::loadswindow
