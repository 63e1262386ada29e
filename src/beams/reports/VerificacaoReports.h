#pragma once
// Calculation reports of the two section-check windows: the materials, the partial coefficients,
// the section, every layer of bars in the order of the layer grid, and the resisting moment shown
// by the window. The fields are printed as they stand when the page is drawn.

namespace zirta::report {
class FormImprimir;
}

namespace zirta::beams {

// Report of the rectangular section check (key "Form9").
void ImprimeVerificacaoFlexaoRetangular(report::FormImprimir& f);
// Report of the T-section check (key "Form11").
void ImprimeVerificacaoFlexaoSecaoT(report::FormImprimir& f);

} // namespace zirta::beams
