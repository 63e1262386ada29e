#pragma once
// Report of the polygonal slab by grid analogy (key "Form24f"): data of the slab, its vertices and the
// support of each side, and the results as the module window's grids show them.

namespace zirta::report {
class FormImprimir;
}

namespace zirta::slabs {

void ImprimeLajesPoligonais(report::FormImprimir& f);

} // namespace zirta::slabs
