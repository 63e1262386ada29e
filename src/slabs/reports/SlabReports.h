#pragma once
// Calculation reports of the solid-slab windows, one page each, the fields printed as they stand:
// the bending design of a 1 m strip (key "Form20") and the check of the need of shear reinforcement
// (key "Form21").

namespace zirta::report {
class FormImprimir;
}

namespace zirta::slabs {

// Report of the solid-slab bending design (key "Form20").
void ImprimeLajesMacicas(report::FormImprimir& f);
// Report of the slab shear check (key "Form21").
void ImprimeEstribosLajes(report::FormImprimir& f);

} // namespace zirta::slabs
