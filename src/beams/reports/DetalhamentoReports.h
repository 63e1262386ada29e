#pragma once
// Reports of the two bar arrangements: two fixed pages, the first with the design data and the
// detailing choices, the second with the final solution and the drawing of the section.

namespace zirta::report {
class FormImprimir;
}

namespace zirta::beams {

// Report of the rectangular arrangement (key "Form8b"): Form7, Form8 and Form8b as they stand.
void ImprimeDetalhamentoFlexaoRetangular(report::FormImprimir& f);
// Report of the T-section arrangement (key "Form10c"): Form10, Form10b and Form10c as they stand.
void ImprimeDetalhamentoFlexaoSecaoT(report::FormImprimir& f);

} // namespace zirta::beams
