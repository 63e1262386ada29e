#pragma once
// Report of the rectangular slab on four edges under a uniform load (keys "Form22b", "Form22c" and
// "Form22d"): one page with the support case, the data of Form22 and the results of the case as the
// result window shows them.

namespace zirta::report {
class FormImprimir;
}

namespace zirta::slabs {

void ImprimeLajesQuatroLados(report::FormImprimir& f);

} // namespace zirta::slabs
