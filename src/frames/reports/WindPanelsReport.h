#pragma once
// Calculation report of the wind module: the building, the panels, the floor and the wind data as
// typed, then the drag coefficients, the drag forces and the force of each panel of the last
// calculation; 36 + 3n lines over two to six pages.

namespace zirta::report {
class FormImprimir;
}

namespace zirta::frames {

// Report key "Form32".
void ImprimeVentoPaineis(report::FormImprimir& f);

}  // namespace zirta::frames
