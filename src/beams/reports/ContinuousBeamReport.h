#pragma once
// Report of the continuous beams (key "Form34"): the data of the beam, a page with its loading, a
// page with the moment and shear diagrams, the results (points of zero and largest moment, design
// forces) and a page with the deflected shape.

namespace zirta::report {
class FormImprimir;
}

namespace zirta::beams {

// The data lines print the boxes of Form34 and the cells of Form34b and Form34f as they stand; the
// results and the four pictures come from the last successful calculation kept by Form34 (drawn
// anew on canvases of the pictures' sizes), so no result window is read or loaded.
void ImprimeVigasContinuas(report::FormImprimir& f);

} // namespace zirta::beams
