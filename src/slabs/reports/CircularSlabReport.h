#pragma once
// Calculation report of the circular slab (key "Form24e"), one page: the data of Form24d and the
// results of the moment frame of the chosen edge condition in Form24e, every value as its field holds
// it.

namespace zirta::report {
class FormImprimir;
}

namespace zirta::slabs {

void ImprimeLajesCirculares(report::FormImprimir& f);

} // namespace zirta::slabs
