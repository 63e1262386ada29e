#pragma once
// Paged calculation report of the oblique compression-bending window (key "Form16"): materials,
// partial coefficients, the counts, every vertex and bar as typed in the coordinate grids, the
// service forces and the results as the fields stand. 25 lines plus one per vertex and per bar.

namespace zirta::report {
class FormImprimir;
}

namespace zirta::columns {

void ImprimeFlexaoObliquaSimetrica(report::FormImprimir& f);

} // namespace zirta::columns
