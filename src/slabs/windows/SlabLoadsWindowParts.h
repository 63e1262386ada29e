#pragma once
// Plan sketches of the slab windows of this module group: the slab under each load type, and the
// slab with a free edge in its support cases and result frames.

#include "slabs/core/SlabLoads.h"
#include "toolkit/Toolkit.h"

namespace zirta::slabs::loadswindow {

// The slab with the load of the type and the names of its quantities; canvas w x h twips.
void desenhaCarga(ui::Canvas& c, double w, double h, TipoCargaLaje tipo);
// The slab with its free edge (top, dashed) and clamped edges of a free-edge case; the names of the
// moments (momentos) or the reactions when `nomes`.
void desenhaBordoLivre(ui::Canvas& c, double w, double h, int caso, bool nomes, bool momentos);

}  // namespace zirta::slabs::loadswindow
