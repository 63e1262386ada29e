#pragma once
// Calculation report of the torsion design: two pages with the data of Form6 (materials, partial
// coefficients, section, service forces, redistribution coefficient and ductility limit) and the
// results of Form6b (longitudinal steel and its arrangement, stirrups and the stirrup proposal),
// each printed as its box shows it.

namespace zirta::report {
class FormImprimir;
}

namespace zirta::beams {

// Report key "Form6b".
void ImprimeTorcao(report::FormImprimir& f);

} // namespace zirta::beams
