#pragma once

// Geometry of the section drawing of the eight column-section windows: the section to scale in a
// picture of 4935 x 3015 twips, its outline (and the void of a hollow section) and one circle for every
// bar. The longer outer side of a rectangle or box, and the outer diameter of a circle or annulus, is
// drawn 2560 twips long about the picture's centre (2467, 1507); every bar is a circle of 0.8 cm at the
// section's scale, whatever its diameter. Pure numbers: the window replays the figures on its picture.

#include <string>
#include <vector>

#include "columns/core/ColumnMessages.h"
#include "columns/core/ColumnSection.h"
#include "columns/core/CompressionBending.h"

namespace zirta::columns {

inline constexpr double kDesenhoVao = 2560;      // twips: longer outer side or outer diameter
inline constexpr double kDesenhoCentroX = 2467;  // twips: middle of the picture
inline constexpr double kDesenhoCentroY = 1507;
inline constexpr double kRaioBarraCm = 0.8;      // cm: radius of every drawn bar

struct FiguraSecao {
  enum class Tipo { Retangulo, Circulo };
  Tipo tipo = Tipo::Retangulo;
  bool cheia = false;  // a bar: drawn with the solid fill
  // Rectangle: corners (x0, y0) and (x1, y1). Circle: centre (x0, y0), radius r.
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0, r = 0;
};

struct DesenhoSecao {
  // The refusal that ends the click (empty when the section was drawn).
  std::vector<ColumnMessage> stops;
  double escala = 0;  // twips per cm
  std::vector<FiguraSecao> contornos;  // drawn with the transparent fill
  std::vector<FiguraSecao> barras;     // layer 1 (bottom) to nc, drawn with the solid fill
  bool ok() const { return stops.empty(); }
};

// The checks of "Ver seção" in order, then the layers written into `estado` (counts, δ, βi) and the
// figures. A refused section has no figures.
DesenhoSecao desenhaSecao(ColumnWindow w, const CompressionBendingInput& in, EstadoSecao& estado);

// Text dump of the figures, one a line ("retangulo x0 y0 x1 y1", "barra x y r"), numbers to 0.1 twip.
std::string listaDesenho(const DesenhoSecao& d);

}  // namespace zirta::columns
