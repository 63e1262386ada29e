#pragma once
// Reports of the simply supported slab under a point, line or patch load (key "Form23b": one page,
// the data of Form23 and the results of Form23b) and of the slab with a free edge (keys "Form24b" and
// "Form24c": two fixed pages, the data and the deflections and moments of the case on the first, the
// reactions on the second).

namespace zirta::report {
class FormImprimir;
}

namespace zirta::slabs {

void ImprimeLajesCargasDiversas(report::FormImprimir& f);
void ImprimeLajesBordoLivre(report::FormImprimir& f);

} // namespace zirta::slabs
