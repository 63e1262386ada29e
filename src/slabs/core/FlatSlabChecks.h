#pragma once

// Checks of the flat slab on rigid edge beams: those of the calculate button and those of the
// "&OK" of the column-data window, as message values in the order the window shows them.

#include <string_view>
#include <vector>

#include "slabs/core/FlatSlabAnalysis.h"
#include "slabs/core/SlabMessages.h"

namespace zirta::slabs {

// Title of a flat-slab message box: the column position and section refusals carry their own.
inline std::string_view tituloMensagemLajeLisa(SlabMessageId id) { return messageTitle(id); }

// Numbers as read from the main window (fck MPa, Ecs MPa, phi, h cm, lx ly m, g q kN/m2) and the
// number of columns n (already rounded), the data rows the column grids hold (their row count less
// the header) and the columns read from rows 1..n of the grids.
struct EntradaLajeLisa {
  double fck = 0;
  double ecs = 0;
  double phi = 0;
  double h = 0;
  double lx = 0;
  double ly = 0;
  double g = 0;
  double q = 0;
  int n = 0;
  int linhasGrade = 0;
  std::vector<PilarLajeLisa> pilares;
};

// Two centres closer than 1 cm in both directions are one column typed twice. The 1e-9 m of slack
// keeps a distance typed as 0.01 m (2.01 - 2 is 0.00999999999999979 in binary) accepted.
bool pilaresNaMesmaPosicao(const PilarLajeLisa& a, const PilarLajeLisa& b);
// Sections that share area (centres in m, sides in cm): the flexibility matrix of such columns is
// nearly singular and the reactions meaningless.
bool pilaresSobrepostos(const PilarLajeLisa& a, const PilarLajeLisa& b);

// The calculate button: concrete, modulus, creep, thickness, spans, loads, the column count against
// the grids, then the columns (inside, position, overlap, then per column sides and area).
CheckList verificaLajeLisa(const EntradaLajeLisa& in);

// The "&OK" of the column-data window: the columns of rows 1..n only.
CheckList verificaPilaresLajeLisa(double lx, double ly, const std::vector<PilarLajeLisa>& pilares);

}  // namespace zirta::slabs
