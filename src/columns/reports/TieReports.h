#pragma once
// One-page calculation reports of the tie windows: the materials, partial coefficients, section
// and service forces as the fields stand, then the areas of the last calculation (blank after a
// run that stopped). Form18 adds the redistribution coefficient and the ductility limit.

namespace zirta::report {
class FormImprimir;
}

namespace zirta::columns {

// Report of the asymmetric tie window (key "Form18").
void ImprimeFlexoTracaoAssimetrica(report::FormImprimir& f);
// Report of the symmetric tie window (key "Form19").
void ImprimeFlexoTracaoSimetrica(report::FormImprimir& f);

} // namespace zirta::columns
