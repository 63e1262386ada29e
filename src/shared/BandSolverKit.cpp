#include "shared/BandSolverKit.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>

// Every product is rounded before it is subtracted: the factor and the solution must not depend
// on whether the target has fused multiply-add instructions.
#if defined(__clang__)
#pragma clang fp contract(off)
#elif defined(__GNUC__)
#pragma GCC optimize("fp-contract=off")
#endif

namespace zirta::shared {

std::size_t KitMatrix::index(int i, int j) const {
  if (i < 1 || i > rows_ || j < 1 || j > cols_) {
    throw std::out_of_range("KitMatrix index out of range");
  }
  return static_cast<std::size_t>(i - 1) * static_cast<std::size_t>(cols_) +
         static_cast<std::size_t>(j - 1);
}

namespace {

constexpr int kStride = BandSolverKit::kMaxBand;  // doubles from one band row to the next

// Four neighbouring entries handled as one value: element-wise products and differences, each
// rounded as the scalar operation would be, so the results are those of the plain loop to the
// last bit. Compilers without vector types get the plain loop.
#if defined(__GNUC__)
#define ZIRTA_BAND_LANES 1
// The lane helpers are always inlined, also without optimisation: a call that passed a vector value
// between the 256-bit build of a routine and the baseline helper would not agree on where it lies.
#pragma GCC diagnostic ignored "-Wpsabi"
typedef double Lanes __attribute__((vector_size(4 * sizeof(double))));
constexpr int kLanes = 4;

[[gnu::always_inline]] inline Lanes loadLanes(const double* p) {
  Lanes v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

[[gnu::always_inline]] inline void storeLanes(double* p, Lanes v) { std::memcpy(p, &v, sizeof v); }
#endif

// The factorisation and the substitution are compiled twice on x86-64: for the processor's
// 256-bit vector registers and for the baseline; the loader picks the one the processor runs.
// Both perform the same operations in the same order (no fused multiply-add: see above).
#if defined(__GNUC__) && !defined(__clang__) && defined(__x86_64__)
#define ZIRTA_BAND_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define ZIRTA_BAND_CLONES
#endif

// The system size and half bandwidth of the band routines.
BandStatus checkSystem(int n, int nb) {
  if (n < 2) {
    return BandStatus::TooFewEquations;
  }
  if (n > BandSolverKit::kMaxEquations) {
    return BandStatus::TooManyEquations;
  }
  if (nb < 1 || nb > BandSolverKit::kMaxBand) {
    return BandStatus::BandOutOfRange;
  }
  return BandStatus::Ok;
}

BandStatus checkElementShape(int nne, int ndof) {
  if (nne < 1 || ndof < 1 || nne * ndof > BandSolverKit::kMaxElementDof) {
    return BandStatus::ElementOutOfRange;
  }
  return BandStatus::Ok;
}

}  // namespace

BandStatus BandSolverKit::CalculaSemiBanda(int& nb, int nne, int ne, int ndof) const {
  if (nne < 1 || ndof < 1) {
    return BandStatus::ElementOutOfRange;
  }
  if (ne >= 1 && static_cast<long long>(ne) * nne > kMaxIncidences) {
    return BandStatus::IncidencesOutOfRange;
  }
  const std::int16_t* incidence = IncidenciaBarras.data();
  long long dmax = 0;
  for (int e = 1; e <= ne; ++e) {
    const std::int16_t* nodes = incidence + static_cast<std::ptrdiff_t>(e - 1) * nne;
    const auto [lo, hi] = std::minmax_element(nodes, nodes + nne);
    dmax = std::max<long long>(dmax, static_cast<long long>(*hi) - *lo);
  }
  const long long width = (dmax + 1) * ndof;
  nb = static_cast<int>(std::min<long long>(width, 1 << 30));
  return width > kMaxBand ? BandStatus::BandOutOfRange : BandStatus::Ok;
}

BandStatus BandSolverKit::AcumulaMatrizBarra(int e, int nne, int ndof) {
  if (const BandStatus shape = checkElementShape(nne, ndof); shape != BandStatus::Ok) {
    return shape;
  }
  if (e < 1 || static_cast<long long>(e) * nne > kMaxIncidences) {
    return BandStatus::IncidencesOutOfRange;
  }
  const std::int16_t* nodes = IncidenciaBarras.data() + static_cast<std::ptrdiff_t>(e - 1) * nne;
  // Every degree of freedom of the element must be an equation of the band, and every pair of
  // its nodes must fall within the stored band columns.
  const auto [lo, hi] = std::minmax_element(nodes, nodes + nne);
  if (*lo < 1 || static_cast<long long>(*hi) * ndof > kMaxEquations ||
      (static_cast<long long>(*hi) - *lo + 1) * ndof > kMaxBand) {
    return BandStatus::NodeOutOfRange;
  }

  double* band = MatrizRigidezGlobal.row(1);
  const double* element = MatrizBarra.row(1);
  const int elementStride = MatrizBarra.cols();
  auto K = [band](int row, int column) -> double& {
    return band[static_cast<std::ptrdiff_t>(row - 1) * kStride + (column - row)];
  };
  auto B = [element, elementStride](int i, int j) {
    return element[(i - 1) * elementStride + (j - 1)];
  };
  for (int i = 1; i <= nne; ++i) {
    const int ni = nodes[i - 1];
    for (int j = i; j <= nne; ++j) {
      const int nj = nodes[j - 1];
      for (int k = 1; k <= ndof; ++k) {
        if (ni <= nj) {
          const int row = (ni - 1) * ndof + k;
          const int m0 = ni == nj ? k : 1;
          for (int m = m0; m <= ndof; ++m) {
            const int column = (nj - 1) * ndof + m;
            K(row, column) += B((i - 1) * ndof + k, (j - 1) * ndof + m);
          }
        } else {
          // Nodes numbered against the global order: the term of the element's upper part
          // goes to the mirrored global position (the element matrix is symmetric).
          const int row = (nj - 1) * ndof + k;
          for (int m = 1; m <= ndof; ++m) {
            const int column = (ni - 1) * ndof + m;
            K(row, column) += B((i - 1) * ndof + m, (j - 1) * ndof + k);
          }
        }
      }
    }
  }
  return BandStatus::Ok;
}

BandStatus BandSolverKit::ImpoeApoios(int n, int nr, int nb, int ndof) {
  if (const BandStatus system = checkSystem(n, nb); system != BandStatus::Ok) {
    return system;
  }
  if (nr < 0 || nr > kMaxRestraints) {
    return BandStatus::RestraintsOutOfRange;
  }
  if (ndof < 1) {
    return BandStatus::ElementOutOfRange;
  }
  const std::int16_t* node = NoApoio.data();
  const std::int16_t* component = CodigoApoio.data();
  for (int r = 0; r < nr; ++r) {
    const long long d = (static_cast<long long>(node[r]) - 1) * ndof + component[r];
    if (d < 1 || d > n) {
      return BandStatus::NodeOutOfRange;
    }
  }

  double* band = MatrizRigidezGlobal.row(1);
  for (int r = 0; r < nr; ++r) {
    const int d = (node[r] - 1) * ndof + component[r];
    // Column d above the diagonal: entries (i, d - i + 1).
    for (int i = std::max(1, d - nb + 1); i <= d; ++i) {
      band[static_cast<std::ptrdiff_t>(i - 1) * kStride + (d - i)] = 0.0;
    }
    // Row d right of the diagonal.
    double* rowD = band + static_cast<std::ptrdiff_t>(d - 1) * kStride;
    const int last = std::min(d + nb - 1, n);
    for (int j = d + 1; j <= last; ++j) {
      rowD[j - d] = 0.0;
    }
    rowD[0] = 1.0;
  }
  return BandStatus::Ok;
}

// Row-oriented (left-looking) factorisation. Entry (i, j) of U is
//   (A(i, j) - sum over k of U(k, i) U(k, j)) / U(i, i),   k increasing,
// and the diagonal sqrt(A(i, i) - sum over k of U(k, i)^2). Row i is gathered in a scratch row:
// the rows k above it are swept in increasing k, each subtracting its products from every entry
// of the scratch row at once (contiguous in both rows, two entries per step), four rows k at
// a time so that an entry is loaded and stored once per four subtractions. Each entry still
// receives its products one by one in increasing k, then the single division.
ZIRTA_BAND_CLONES BandStatus BandSolverKit::DecomposicaoCholeskyBanda(int n, int nb) {
  if (const BandStatus system = checkSystem(n, nb); system != BandStatus::Ok) {
    return system;
  }
  double* const band = MatrizRigidezGlobal.row(1);
  auto rowOf = [band](int i) { return band + static_cast<std::ptrdiff_t>(i - 1) * kStride; };

  // Row 1 has nothing above it; all nb stored columns are scaled.
  {
    double* row1 = rowOf(1);
    if (!(row1[0] > 0.0)) {
      return BandStatus::Singular;
    }
    row1[0] = std::sqrt(row1[0]);
    for (int c = 1; c < nb; ++c) {
      row1[c] = row1[c] / row1[0];
    }
  }

  alignas(64) double scratch[kStride];
  for (int i = 2; i <= n; ++i) {
    double* rowI = rowOf(i);
    const int width = std::min(i + nb - 1, n) - i + 1;  // entries j = i .. i + width - 1
    double* __restrict t = scratch;
    for (int c = 0; c < width; ++c) {
      t[c] = rowI[c];
    }
    // Row k reaches entry j of row i while j <= k + nb - 1: in scratch terms, offsets
    // 0 .. reach(k) with reach(k) = min(k + nb - 1 - i, width - 1).
    auto reach = [&](int k) { return std::min(k + nb - 1 - i, width - 1); };
    // Row k seen from row i: offset c holds U(k, i + c).
    auto view = [&](int k) -> const double* { return rowOf(k) + (i - k); };

    int k = std::max(1, i - nb + 1);
    for (; k + 3 <= i - 1; k += 4) {
      const double* __restrict b0 = view(k);
      const double* __restrict b1 = view(k + 1);
      const double* __restrict b2 = view(k + 2);
      const double* __restrict b3 = view(k + 3);
      const double a0 = b0[0];
      const double a1 = b1[0];
      const double a2 = b2[0];
      const double a3 = b3[0];
      const int r0 = reach(k);
      int c = 0;
#ifdef ZIRTA_BAND_LANES
      for (; c + kLanes - 1 <= r0; c += kLanes) {
        Lanes s = loadLanes(t + c);
        s -= a0 * loadLanes(b0 + c);
        s -= a1 * loadLanes(b1 + c);
        s -= a2 * loadLanes(b2 + c);
        s -= a3 * loadLanes(b3 + c);
        storeLanes(t + c, s);
      }
#endif
      for (; c <= r0; ++c) {
        double s = t[c];
        s -= a0 * b0[c];
        s -= a1 * b1[c];
        s -= a2 * b2[c];
        s -= a3 * b3[c];
        t[c] = s;
      }
      // Entries beyond the reach of row k get only the rows of the group that reach them
      // (the reach grows by one entry per row).
      const int r1 = reach(k + 1);
      const int r2 = reach(k + 2);
      const int r3 = reach(k + 3);
      for (int c = r0 + 1; c <= r1; ++c) {
        t[c] = t[c] - a1 * b1[c] - a2 * b2[c] - a3 * b3[c];
      }
      for (int c = r1 + 1; c <= r2; ++c) {
        t[c] = t[c] - a2 * b2[c] - a3 * b3[c];
      }
      for (int c = r2 + 1; c <= r3; ++c) {
        t[c] = t[c] - a3 * b3[c];
      }
    }
    for (; k <= i - 1; ++k) {
      const double* __restrict b = view(k);
      const double a = b[0];
      const int r = reach(k);
      int c = 0;
#ifdef ZIRTA_BAND_LANES
      for (; c + kLanes - 1 <= r; c += kLanes) {
        storeLanes(t + c, loadLanes(t + c) - a * loadLanes(b + c));
      }
#endif
      for (; c <= r; ++c) {
        t[c] -= a * b[c];
      }
    }

    if (!(t[0] > 0.0)) {
      return BandStatus::Singular;  // row i and the rows below keep their entries
    }
    const double pivot = std::sqrt(t[0]);
    rowI[0] = pivot;
    for (int c = 1; c < width; ++c) {
      rowI[c] = t[c] / pivot;
    }
  }
  return BandStatus::Ok;
}

ZIRTA_BAND_CLONES BandStatus BandSolverKit::SubstituicaoCholeskyBanda(int n, int nb) {
  if (const BandStatus system = checkSystem(n, nb); system != BandStatus::Ok) {
    return system;
  }
  const double* const band = MatrizRigidezGlobal.row(1);
  auto rowOf = [band](int i) { return band + static_cast<std::ptrdiff_t>(i - 1) * kStride; };
  double* const f = VetorCargas.data();  // f[i - 1] is F(i)

  // Forward, U^T y = F: once y(k) is final it is subtracted, scaled by row k of U, from the
  // entries below it. Entry i thus receives its products in increasing k before its division.
  for (int k = 1; k <= n; ++k) {
    const double* rowK = rowOf(k);
    const double yk = f[k - 1] / rowK[0];
    f[k - 1] = yk;
    const int last = std::min(k + nb - 1, n);  // entries i = k + 1 .. last
    double* __restrict below = f + k;          // below[c - 1] is F(k + c)
    int c = 1;
#ifdef ZIRTA_BAND_LANES
    for (; c + kLanes - 1 <= last - k; c += kLanes) {
      storeLanes(below + c - 1, loadLanes(below + c - 1) - loadLanes(rowK + c) * yk);
    }
#endif
    for (; c <= last - k; ++c) {
      below[c - 1] -= rowK[c] * yk;
    }
  }

  // Back, U x = y: row i of U against the entries already solved, in increasing j.
  for (int i = n; i >= 1; --i) {
    const double* rowI = rowOf(i);
    const int last = std::min(i + nb - 1, n);
    double s = f[i - 1];
    for (int c = 1; c <= last - i; ++c) {
      s -= rowI[c] * f[i - 1 + c];
    }
    f[i - 1] = s / rowI[0];
  }
  return BandStatus::Ok;
}

void BandSolverKit::clear() {
  MatrizRigidezGlobal.fill(0.0);
  VetorCargas.fill(0.0);
  MatrizBarra.fill(0.0);
  IncidenciaBarras.fill(0);
  NoApoio.fill(0);
  CodigoApoio.fill(0);
  CoordenadaX.fill(0.0);
  CoordenadaY.fill(0.0);
}

namespace {
std::unique_ptr<BandSolverKit>& programKit() {
  static std::unique_ptr<BandSolverKit> kit;
  return kit;
}
}  // namespace

BandSolverKit& bandSolverKit() {
  auto& kit = programKit();
  if (!kit) {
    kit = std::make_unique<BandSolverKit>();
  }
  return *kit;
}

void resetBandSolverKit() {
  if (auto& kit = programKit()) {
    kit->clear();
  }
}

}  // namespace zirta::shared
