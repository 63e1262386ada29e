#pragma once
// Calculation reports of the anchorage and lap-splice windows: one page each with the data and the
// lengths exactly as the window's boxes, lists and options hold them.

namespace zirta::report {
class FormImprimir;
}

namespace zirta::beams {

// Anchorage along the span (key "Form36").
void ImprimeAncoragemVao(report::FormImprimir& f);
// Anchorage at an end support (key "Form37").
void ImprimeAncoragemApoio(report::FormImprimir& f);
// Lap splices (key "Form38").
void ImprimeEmendas(report::FormImprimir& f);

} // namespace zirta::beams
