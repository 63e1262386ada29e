#pragma once

// Rounding shared by the slab cores (internal to the cores).

#include <cmath>

namespace zirta::slabs {

// The nearest integer, a half going to the even neighbour: the strip count n Ly/Lx and the middle
// node of a polygonal slab's grid, a channel of a flat-slab map's colour.
inline int arredondaPar(double v) { return static_cast<int>(std::nearbyint(v)); }

}  // namespace zirta::slabs
