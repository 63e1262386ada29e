#pragma once
// Calculation report of the flat slab on rigid edge beams (key "Form40"): the data of Form40, the
// columns of Form40b and the reactions of Form40c as their controls show them, pages counted.

namespace zirta::report {
class FormImprimir;
}

namespace zirta::slabs {

void ImprimeLajesLisas(report::FormImprimir& f);

} // namespace zirta::slabs
