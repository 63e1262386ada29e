#pragma once
// Report of the plane-frame module (key "Form33"): the data as the windows hold them (concrete,
// frame, sections, spans, rotation release, forces and loads, analysis and masonry options) and the
// results of the last calculation as the results window shows them.

namespace zirta::report {
class FormImprimir;
}

namespace zirta::frames {

void ImprimePorticoVento(report::FormImprimir& f);

}  // namespace zirta::frames
