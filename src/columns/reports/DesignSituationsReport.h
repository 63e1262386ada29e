#pragma once
// Calculation report of the column design situations: the data of the module window and the results
// of its result window as they stand (type, slenderness, eccentricities of both directions and the
// total eccentricities of every design situation), on two pages.

namespace zirta::report {
class FormImprimir;
}

namespace zirta::columns {

// Report key "Form35".
void ImprimeSituacoesPilares(report::FormImprimir& f);

} // namespace zirta::columns
