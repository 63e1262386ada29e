#pragma once

// Colour maps of the flat-slab result field: the colour scale and the geometry of one map (the slab
// turned by 45 degrees and compressed vertically, as a plate seen above its corner x = 0, y = 0).
// Screen lengths in twips, x to the right and y downwards from the top left corner of the area.

#include <array>
#include <string>
#include <vector>

#include "slabs/core/FlatSlabAnalysis.h"

namespace zirta::slabs {

struct CorRgb {
  int r = 0, g = 0, b = 0;
  bool operator==(const CorRgb&) const = default;
};

// Colour of v on the scale vmin .. vmin + faixa: red at the bottom, light green in the middle, blue
// at the top (green = 255 sin(3.1416 t), clipped at 0). A scale of zero width (a field of zeros)
// paints every value at its bottom, red.
CorRgb CorDaEscala(double v, double vmin, double faixa);

struct PontoTela {
  double x = 0, y = 0;
};

struct CelulaMapa {
  PontoTela a, b;  // opposite corners of the filled rectangle
  CorRgb cor;
};

struct MapaLajeLisa {
  std::array<PontoTela, 5> contorno{};  // C1..C4 and C1 again: the dashed blue outline
  std::vector<CelulaMapa> celulas;      // in the order of the points of the field
  double vmin = 0, vmax = 0, faixa = 0; // the scale always holds zero
  std::array<double, 7> legenda{};      // vmin, vmin + faixa/6, ..., vmax
  std::array<CorRgb, 7> coresLegenda{};
  PontoTela origem, pontaX, pontaY;     // the axes, from the corner x = 0, y = 0
};

enum class CampoMapa { Mx, My, Mxy, Flecha };

// The map of one field of `campo` on an area of w x h twips. The outline is that of the slab the
// field belongs to (its own spans, 42 steps of it), not of spans edited since.
MapaLajeLisa DesenhaMapa(const CampoLajeLisa& campo, CampoMapa qual, double w, double h);

}  // namespace zirta::slabs
