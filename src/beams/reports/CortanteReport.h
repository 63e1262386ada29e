#pragma once
// Calculation report of the shear design window: one page with the materials, the partial
// coefficients, the section, the service shear force and the stirrups found, each printed as its box
// shows it.

namespace zirta::report {
class FormImprimir;
}

namespace zirta::beams {

// Report key "Form5".
void ImprimeCortante(report::FormImprimir& f);

} // namespace zirta::beams
