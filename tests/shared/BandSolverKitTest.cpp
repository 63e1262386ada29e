/*
 * Checks a banded Cholesky solver from element assembly through restraints and factorisation to
 * substitution. Two references judge it: a plain band algorithm that must agree in every bit, and
 * a dense solver that must agree within a tolerance. The data stay in the kit's own arrays between
 * calls, so order matters: incidences, half bandwidth, element matrices, restraints,
 * factorisation, substitution. Factorisation replaces the band by its factor, and substitution
 * replaces the loads by the solution. Small systems worked by hand, singular matrices and calls at
 * or beyond the array limits complete the checks.
 */
#include "shared/BandSolverKit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <random>
#include <vector>

// The plain algorithm below rounds every product before subtracting it, as the kit does.
#if defined(__clang__)
#pragma clang fp contract(off)
#elif defined(__GNUC__)
#pragma GCC optimize("fp-contract=off")
#endif

namespace {

using namespace zirta::shared;

// Tests count on a new kit reading zero wherever they wrote nothing, such as the load at the held
// node in the restraint test.
std::unique_ptr<BandSolverKit> newKit() { return std::make_unique<BandSolverKit>(); }

// ---------------------------------------------------------------------------------------------
// A word-for-word band factorisation and substitution, written as plainly as possible: 1-based
// arrays, one sum per entry, products subtracted in increasing order. The kit must agree with it
// to the last bit.
struct PlainBand {
  int n;
  int nb;
  // Column c of row i holds the matrix entry (i, i + c - 1), so c = 1 is the diagonal and entry
  // (k, i) is found at K[k][i - k + 1]. Only the upper half is stored.
  std::vector<std::vector<double>> K;  // K[i][c], 1-based
  std::vector<double> F;               // F[i], 1-based

  // Copies the full width of each row, not just nb columns, so that a later comparison also
  // catches writes outside the band. It has to run before the kit factorises, since that
  // overwrites the matrix.
  PlainBand(const BandSolverKit& kit, int n_, int nb_) : n(n_), nb(nb_) {
    K.assign(n + 1, std::vector<double>(BandSolverKit::kMaxBand + 1, 0.0));
    F.assign(n + 1, 0.0);
    for (int i = 1; i <= n; ++i) {
      for (int c = 1; c <= BandSolverKit::kMaxBand; ++c) {
        K[i][c] = kit.MatrizRigidezGlobal(i, c);
      }
      F[i] = kit.VetorCargas(i);
    }
  }

  // Replaces K by the upper factor U, where K = U^T U, one row at a time from the top. It needs n
  // >= 2: with a single equation the block for row n would take the root of row 1 again. On false,
  // the failing pivot keeps its old value.
  bool factorise() {
    // Written as a negation so that a NaN pivot is refused too; K[1][1] <= 0 would let it through.
    if (!(K[1][1] > 0)) {
      return false;
    }
    K[1][1] = std::sqrt(K[1][1]);
    // This loop is not cut off at row n. With n = 2 and nb = 5, columns 3 to 5 are divided as
    // well, although they lie outside the matrix, and the comparison of whole rows expects the kit
    // to do the same.
    for (int c = 2; c <= nb; ++c) {
      K[1][c] = K[1][c] / K[1][1];
    }
    for (int i = 2; i <= n - 1; ++i) {
      double s = K[i][1];
      // Starts at the first row whose band still reaches column i: for i = 10 and nb = 4 that is
      // row 7, whose fourth column is entry (7, 10).
      for (int k = std::max(1, i - nb + 1); k <= i - 1; ++k) {
        s = s - K[k][i - k + 1] * K[k][i - k + 1];
      }
      if (!(s > 0)) {
        return false;
      }
      K[i][1] = std::sqrt(s);
      for (int j = i + 1; j <= std::min(i + nb - 1, n); ++j) {
        s = K[i][j - i + 1];
        // The farther column j sets the start here. For nb = 4, i = 10 and j = 12 only row 9
        // contributes, since row 8 ends at column 11.
        for (int k = std::max(1, j - nb + 1); k <= i - 1; ++k) {
          s = s - K[k][i - k + 1] * K[k][j - k + 1];
        }
        K[i][j - i + 1] = s / K[i][1];
      }
    }
    // The last row has no entries to its right, so only its pivot remains to be computed.
    double s = K[n][1];
    for (int k = std::max(1, n - nb + 1); k <= n - 1; ++k) {
      s = s - K[k][n - k + 1] * K[k][n - k + 1];
    }
    if (!(s > 0)) {
      return false;
    }
    K[n][1] = std::sqrt(s);
    return true;
  }

  // Solves U^T y = F downwards and then U x = y upwards, both within F. Each step reads entries of
  // F that the same sweep has already replaced, so the directions cannot be swapped.
  void substitute() {
    F[1] = F[1] / K[1][1];
    for (int i = 2; i <= n; ++i) {
      double s = F[i];
      for (int k = std::max(1, i - nb + 1); k <= i - 1; ++k) {
        s = s - K[k][i - k + 1] * F[k];
      }
      F[i] = s / K[i][1];
    }
    // F[n] is divided by the pivot a second time, once for each of the two triangular systems.
    F[n] = F[n] / K[n][1];
    for (int i = n - 1; i >= 1; --i) {
      double s = F[i];
      for (int j = i + 1; j <= std::min(i + nb - 1, n); ++j) {
        s = s - K[i][j - i + 1] * F[j];
      }
      F[i] = s / K[i][1];
    }
  }
};

// Fills rows 1..n of the band with a random symmetric positive-definite matrix of half bandwidth
// nb (diagonally dominant); the stored entries beyond the band or beyond row n get noise that
// the routines must ignore.
void fillRandomBand(BandSolverKit& kit, int n, int nb, std::mt19937& random) {
  std::uniform_real_distribution<double> off(-1.0, 1.0);
  std::uniform_real_distribution<double> load(-10.0, 10.0);
  std::vector<double> rowSum(n + 1, 0.0);
  // The noise goes over the whole array first, and the real band is then written on top of it. At
  // up to 1e6 against band entries of at most 1, a stray read would show in the result.
  for (int i = 1; i <= BandSolverKit::kMaxEquations; ++i) {
    for (int c = 1; c <= BandSolverKit::kMaxBand; ++c) {
      kit.MatrizRigidezGlobal(i, c) = 1e6 * off(random);
    }
  }
  for (int i = 1; i <= n; ++i) {
    for (int c = 2; c <= nb && i + c - 1 <= n; ++c) {
      const double v = off(random);
      kit.MatrizRigidezGlobal(i, c) = v;
      // An off-diagonal entry is stored once but belongs to two rows of the symmetric matrix, so
      // it counts in both sums.
      rowSum[i] += std::fabs(v);
      rowSum[i + c - 1] += std::fabs(v);
    }
  }
  for (int i = 1; i <= n; ++i) {
    // The diagonal exceeds the sum of the other absolute values in its row by at least 0.5, which
    // makes the matrix positive definite and the factorisation certain to succeed.
    kit.MatrizRigidezGlobal(i, 1) = rowSum[i] + 0.5 + std::fabs(off(random));
    kit.VetorCargas(i) = load(random);
  }
}

void expectSameBits(double a, double b, const char* what, int i, int c) {
  // Comparing bytes is stricter than ==, which would accept 0.0 against -0.0.
  EXPECT_EQ(std::memcmp(&a, &b, sizeof a), 0) << what << " (" << i << ", " << c << "): " << a
                                              << " vs " << b;
}

void expectKitEqualsPlain(const BandSolverKit& kit, const PlainBand& plain) {
  for (int i = 1; i <= plain.n; ++i) {
    for (int c = 1; c <= BandSolverKit::kMaxBand; ++c) {
      // HasFailure covers the whole running test, so one wrong entry ends the comparison here and
      // for the sizes that follow, instead of printing a message for each later entry.
      if (::testing::Test::HasFailure()) {
        return;
      }
      expectSameBits(kit.MatrizRigidezGlobal(i, c), plain.K[i][c], "K", i, c);
    }
    expectSameBits(kit.VetorCargas(i), plain.F[i], "F", i, 0);
  }
}

TEST(BandSolverKit, FactorAndSolutionMatchThePlainAlgorithmBitForBit) {
  std::mt19937 random(20240611);
  struct Size {
    int n;
    int nb;
  };
  // The fixed sizes include a purely diagonal matrix (nb = 1), a full one (nb = n) and bands wider
  // than the matrix (nb > n), where the limits at row n take effect.
  std::vector<Size> sizes = {{2, 1}, {2, 2}, {2, 5}, {3, 3}, {5, 8}, {7, 4},  {8, 5},
                             {9, 6}, {17, 3}, {40, 40}, {64, 13}, {150, 37}, {300, 200}};
  for (int extra = 0; extra < 12; ++extra) {
    sizes.push_back({std::uniform_int_distribution<int>(2, 400)(random),
                     std::uniform_int_distribution<int>(1, 200)(random)});
  }
  sizes.push_back({BandSolverKit::kMaxEquations, BandSolverKit::kMaxBand});
  auto kit = newKit();
  for (const auto& size : sizes) {
    SCOPED_TRACE(::testing::Message() << "n " << size.n << " nb " << size.nb);
    fillRandomBand(*kit, size.n, size.nb, random);
    // Taken before the kit's factorisation, so both start from the same numbers.
    PlainBand plain(*kit, size.n, size.nb);
    ASSERT_TRUE(plain.factorise());
    ASSERT_EQ(kit->DecomposicaoCholeskyBanda(size.n, size.nb), BandStatus::Ok);
    plain.substitute();
    ASSERT_EQ(kit->SubstituicaoCholeskyBanda(size.n, size.nb), BandStatus::Ok);
    expectKitEqualsPlain(*kit, plain);
    // Rows beyond n keep what they held.
    if (size.n < BandSolverKit::kMaxEquations) {
      EXPECT_NE(kit->MatrizRigidezGlobal(size.n + 1, 1), 0.0);
    }
  }
}

// ---------------------------------------------------------------------------------------------
// Structures assembled from elements, against a dense Cholesky solution of the same system.

struct Element {
  // Node numbers count from 1. The matrix follows the order of this list: component p of the node
  // at position a is local row a * ndof + p, both counted from 0.
  std::vector<int> nodes;
  std::vector<double> matrix;  // (nne ndof)^2, row by row, symmetric positive definite
};

std::vector<double> randomSpdMatrix(int size, std::mt19937& random) {
  std::uniform_real_distribution<double> value(-1.0, 1.0);
  std::vector<double> g(size * size);
  for (auto& v : g) {
    v = value(random);
  }
  std::vector<double> m(size * size, 0.0);
  for (int i = 0; i < size; ++i) {
    for (int j = 0; j < size; ++j) {
      for (int k = 0; k < size; ++k) {
        // This forms G^T G, which is symmetric and never negative definite; the 0.1 added to the
        // diagonal below makes it strictly positive definite.
        m[i * size + j] += g[k * size + i] * g[k * size + j];
      }
    }
    m[i * size + i] += 0.1;
  }
  return m;
}

// The same element with its nodes listed in reverse order and its matrix renumbered to match.
Element reversed(const Element& e, int ndof) {
  const int nne = static_cast<int>(e.nodes.size());
  const int size = nne * ndof;
  Element r;
  r.nodes.assign(e.nodes.rbegin(), e.nodes.rend());
  r.matrix.assign(size * size, 0.0);
  // Moves a local index to the mirrored node but keeps its component. With two nodes and ndof = 3,
  // index 1 (first node, second component) becomes (2 - 1 - 0) * 3 + 1 = 4.
  auto mapped = [&](int local) {
    const int node = local / ndof;
    return (nne - 1 - node) * ndof + local % ndof;
  };
  for (int i = 0; i < size; ++i) {
    for (int j = 0; j < size; ++j) {
      r.matrix[mapped(i) * size + mapped(j)] = e.matrix[i * size + j];
    }
  }
  return r;
}

// Incidences have a place for each element, but MatrizBarra holds one element at a time. A later
// call replaces the matrix, so it has to be loaded again just before that element is accumulated.
void putElement(BandSolverKit& kit, int e, const Element& element, int ndof) {
  const int nne = static_cast<int>(element.nodes.size());
  for (int i = 0; i < nne; ++i) {
    // With three nodes per element, element 2 takes entries 4 to 6.
    kit.IncidenciaBarras((e - 1) * nne + i + 1) = static_cast<std::int16_t>(element.nodes[i]);
  }
  const int size = nne * ndof;
  for (int i = 0; i < size; ++i) {
    for (int j = 0; j < size; ++j) {
      kit.MatrizBarra(i + 1, j + 1) = element.matrix[i * size + j];
    }
  }
}

// Solves the dense system by Cholesky; rows in `fixed` are removed (zero displacement).
std::vector<double> denseSolve(std::vector<double> a, std::vector<double> f,
                               const std::vector<bool>& fixed) {
  const int n = static_cast<int>(f.size());
  // Maps an index of the reduced system to its place in the full one; the factor and y use reduced
  // indices, a and f full ones.
  std::vector<int> free;
  for (int i = 0; i < n; ++i) {
    if (!fixed[i]) {
      free.push_back(i);
    }
  }
  const int m = static_cast<int>(free.size());
  std::vector<double> l(m * m, 0.0);
  for (int j = 0; j < m; ++j) {
    // Builds the lower factor column by column. The pivot is not tested, so the caller must pass a
    // positive definite matrix.
    double d = a[free[j] * n + free[j]];
    for (int k = 0; k < j; ++k) {
      d -= l[j * m + k] * l[j * m + k];
    }
    d = std::sqrt(d);
    l[j * m + j] = d;
    for (int i = j + 1; i < m; ++i) {
      double s = a[free[i] * n + free[j]];
      for (int k = 0; k < j; ++k) {
        s -= l[i * m + k] * l[j * m + k];
      }
      l[i * m + j] = s / d;
    }
  }
  std::vector<double> y(m);
  for (int i = 0; i < m; ++i) {
    double s = f[free[i]];
    for (int k = 0; k < i; ++k) {
      s -= l[i * m + k] * y[k];
    }
    y[i] = s / l[i * m + i];
  }
  // The back substitution needs the transpose of the factor, so it reads column i of l below the
  // diagonal and overwrites y from the end.
  for (int i = m - 1; i >= 0; --i) {
    double s = y[i];
    for (int k = i + 1; k < m; ++k) {
      s -= l[k * m + i] * y[k];
    }
    y[i] = s / l[i * m + i];
  }
  // Removed rows are not visited below and keep the zero given here.
  std::vector<double> x(n, 0.0);
  for (int i = 0; i < m; ++i) {
    x[free[i]] = y[i];
  }
  return x;
}

TEST(BandSolverKit, AssembledStructuresMatchADenseSolution) {
  std::mt19937 random(7);
  auto kit = newKit();
  for (int trial = 0; trial < 24; ++trial) {
    const int ndof = std::uniform_int_distribution<int>(1, 4)(random);
    // Keeps nne * ndof within the 12 rows of MatrizBarra: with ndof = 4 an element has at most
    // three nodes.
    const int nne = std::uniform_int_distribution<int>(2, 12 / ndof)(random);
    const int nodes = std::uniform_int_distribution<int>(nne + 1, 60)(random);
    // The span is at least nne - 1, so that enough distinct nodes can be drawn, and at most nodes
    // - 1, so that a first node exists for it.
    const int span =
        std::uniform_int_distribution<int>(nne - 1, std::min(nodes - 1, std::max(nne - 1, 8)))(random);
    const int ne = std::uniform_int_distribution<int>(1, std::min(2000 / nne, 80))(random);
    const int n = nodes * ndof;
    SCOPED_TRACE(::testing::Message() << "trial " << trial << " ndof " << ndof << " nne " << nne
                                      << " nodes " << nodes << " ne " << ne);
    // One kit serves all trials, and assembly adds to what the band holds, so the previous trial's
    // factor has to go first.
    kit->clear();
    std::vector<double> dense(n * n, 0.0);
    int dmax = 0;
    // Elements: random distinct nodes within the span, half of them given in reverse order.
    // Every node is also tied by a chain of elements so that the structure is connected, and
    // each element matrix is positive definite, so the whole stiffness is positive definite.
    std::vector<Element> elements;
    for (int e = 0; e < ne; ++e) {
      const int first = std::uniform_int_distribution<int>(1, nodes - span)(random);
      std::vector<int> pool;
      for (int k = 0; k <= span; ++k) {
        pool.push_back(first + k);
      }
      std::shuffle(pool.begin(), pool.end(), random);
      Element element;
      element.nodes.assign(pool.begin(), pool.begin() + nne);
      element.matrix = randomSpdMatrix(nne * ndof, random);
      elements.push_back(element);
    }
    for (const auto& element : elements) {
      // The node numbers are shuffled, so the width comes from the smallest and largest, not from
      // the first and last.
      const auto [lo, hi] = std::minmax_element(element.nodes.begin(), element.nodes.end());
      dmax = std::max(dmax, *hi - *lo);
      for (int a = 0; a < nne; ++a) {
        for (int b = 0; b < nne; ++b) {
          for (int p = 0; p < ndof; ++p) {
            for (int q = 0; q < ndof; ++q) {
              const int row = (element.nodes[a] - 1) * ndof + p;
              const int col = (element.nodes[b] - 1) * ndof + q;
              // The dense matrix takes both halves, while the kit stores only the upper one. It is
              // filled before any element is reversed, so reversal must not change the structure.
              dense[row * n + col] += element.matrix[(a * ndof + p) * nne * ndof + b * ndof + q];
            }
          }
        }
      }
    }
    // Springs to ground at every degree of freedom keep the matrix definite where elements
    // leave nodes out.
    std::vector<double> springs(n);
    for (int d = 0; d < n; ++d) {
      springs[d] = 0.5 + std::uniform_real_distribution<double>(0.0, 1.0)(random);
      dense[d * n + d] += springs[d];
    }

    // Every other element is given with its nodes in reverse order (and its matrix renumbered).
    for (int e = 1; e <= ne; ++e) {
      if (e % 2 == 0) {
        elements[e - 1] = reversed(elements[e - 1], ndof);
      }
      // This first pass is needed for the incidences: the half bandwidth depends on all elements.
      // The matrices are loaded again in the second pass.
      putElement(*kit, e, elements[e - 1], ndof);
    }
    int nb = 0;
    ASSERT_EQ(kit->CalculaSemiBanda(nb, nne, ne, ndof), BandStatus::Ok);
    EXPECT_EQ(nb, (dmax + 1) * ndof);
    for (int e = 1; e <= ne; ++e) {
      putElement(*kit, e, elements[e - 1], ndof);
      ASSERT_EQ(kit->AcumulaMatrizBarra(e, nne, ndof), BandStatus::Ok);
    }
    for (int d = 1; d <= n; ++d) {
      kit->MatrizRigidezGlobal(d, 1) += springs[d - 1];
    }

    // Loads, and restraints at a few degrees of freedom (zero load there).
    std::vector<double> f(n);
    for (auto& v : f) {
      v = std::uniform_real_distribution<double>(-5.0, 5.0)(random);
    }
    std::vector<bool> fixed(n, false);
    const int nr = std::uniform_int_distribution<int>(0, std::min(n - 1, 10))(random);
    for (int r = 1; r <= nr; ++r) {
      // The same degree of freedom may be drawn twice, so imposing a restraint again must do no
      // harm.
      const int node = std::uniform_int_distribution<int>(1, nodes)(random);
      const int component = std::uniform_int_distribution<int>(1, ndof)(random);
      kit->NoApoio(r) = static_cast<std::int16_t>(node);
      kit->CodigoApoio(r) = static_cast<std::int16_t>(component);
      fixed[(node - 1) * ndof + component - 1] = true;
    }
    for (int d = 0; d < n; ++d) {
      if (fixed[d]) {
        // ImpoeApoios does not change the loads. The row it leaves has 1 on the diagonal, so any
        // load kept here would come out as a displacement.
        f[d] = 0.0;
      }
      kit->VetorCargas(d + 1) = f[d];
    }
    ASSERT_EQ(kit->ImpoeApoios(n, nr, nb, ndof), BandStatus::Ok);
    ASSERT_EQ(kit->DecomposicaoCholeskyBanda(n, nb), BandStatus::Ok);
    ASSERT_EQ(kit->SubstituicaoCholeskyBanda(n, nb), BandStatus::Ok);

    const std::vector<double> x = denseSolve(dense, f, fixed);
    double scale = 0.0;
    for (const double v : x) {
      scale = std::max(scale, std::fabs(v));
    }
    for (int d = 0; d < n; ++d) {
      if (fixed[d]) {
        // Exact zero is expected, as a restrained row is decoupled and carries no load. Elsewhere
        // the two solvers round differently, so the tolerance follows the largest displacement.
        EXPECT_EQ(kit->VetorCargas(d + 1), 0.0) << "restrained dof " << d + 1;
      } else {
        EXPECT_NEAR(kit->VetorCargas(d + 1), x[d], 1e-9 * scale) << "dof " << d + 1;
      }
    }
  }
}

TEST(BandSolverKit, ReversedElementGivesTheSameBand) {
  std::mt19937 random(3);
  const int ndof = 3;
  Element element;
  // With three components a node, node 3 owns rows 7 to 9 and node 7 rows 19 to 21, which is why
  // the loop below ends at 21.
  element.nodes = {3, 7};
  element.matrix = randomSpdMatrix(6, random);
  auto forward = newKit();
  auto backward = newKit();
  putElement(*forward, 1, element, ndof);
  putElement(*backward, 1, reversed(element, ndof), ndof);
  // Confirms that the second kit really received the nodes in the opposite order.
  EXPECT_EQ(backward->IncidenciaBarras(1), 7);
  ASSERT_EQ(forward->AcumulaMatrizBarra(1, 2, ndof), BandStatus::Ok);
  ASSERT_EQ(backward->AcumulaMatrizBarra(1, 2, ndof), BandStatus::Ok);
  int touched = 0;
  for (int i = 1; i <= 21; ++i) {
    for (int c = 1; c <= BandSolverKit::kMaxBand; ++c) {
      EXPECT_EQ(forward->MatrizRigidezGlobal(i, c), backward->MatrizRigidezGlobal(i, c))
          << i << ", " << c;
      // Adds 1 for each non-zero entry; the total shows that each coupling is stored once, in the
      // upper half.
      touched += forward->MatrizRigidezGlobal(i, c) != 0.0;
    }
  }
  // Two node blocks of 6 upper entries each and one full 3 x 3 coupling block.
  EXPECT_EQ(touched, 6 + 6 + 9);
  EXPECT_EQ(forward->MatrizRigidezGlobal(7, 13), element.matrix[0 * 6 + 3]);  // rows 7, col 19
}

TEST(BandSolverKit, HalfBandwidth) {
  auto kit = newKit();
  int nb = -1;
  kit->IncidenciaBarras(1) = 3;
  kit->IncidenciaBarras(2) = 7;
  EXPECT_EQ(kit->CalculaSemiBanda(nb, 2, 1, 3), BandStatus::Ok);
  // (7 - 3 + 1) * 3 = 15, whichever node comes first.
  EXPECT_EQ(nb, 15);
  kit->IncidenciaBarras(1) = 7;
  kit->IncidenciaBarras(2) = 3;
  EXPECT_EQ(kit->CalculaSemiBanda(nb, 2, 1, 3), BandStatus::Ok);
  EXPECT_EQ(nb, 15);
  // Without elements the width falls back to one node's own block, ndof columns, and the earlier
  // 15 is overwritten.
  EXPECT_EQ(kit->CalculaSemiBanda(nb, 2, 0, 3), BandStatus::Ok);
  EXPECT_EQ(nb, 3);
  // Three-node elements: the widest element decides.
  const std::int16_t nodes[] = {1, 2, 3, 9, 4, 5, 10, 11, 12};
  for (int k = 0; k < 9; ++k) {
    kit->IncidenciaBarras(k + 1) = nodes[k];
  }
  EXPECT_EQ(kit->CalculaSemiBanda(nb, 3, 3, 2), BandStatus::Ok);
  // The second element, {9, 4, 5}, is the widest. Its extremes stand first and second, so
  // comparing only the first and last node would give 5 - 9 and miss it.
  EXPECT_EQ(nb, (9 - 4 + 1) * 2);
}

TEST(BandSolverKit, TwoByTwoExample) {
  auto kit = newKit();
  kit->MatrizRigidezGlobal(1, 1) = 4;
  kit->MatrizRigidezGlobal(1, 2) = 2;
  kit->MatrizRigidezGlobal(2, 1) = 3;
  kit->VetorCargas(1) = 2;
  kit->VetorCargas(2) = 1;
  // Row 1 becomes 2 and 2 / 2 = 1, and the second pivot sqrt(3 - 1 * 1). For the loads [2, 1], the
  // forward sweep gives [1, 0] and the backward sweep [0.5, 0].
  ASSERT_EQ(kit->DecomposicaoCholeskyBanda(2, 2), BandStatus::Ok);
  EXPECT_EQ(kit->MatrizRigidezGlobal(1, 1), 2.0);
  EXPECT_EQ(kit->MatrizRigidezGlobal(1, 2), 1.0);
  EXPECT_EQ(kit->MatrizRigidezGlobal(2, 1), std::sqrt(2.0));
  ASSERT_EQ(kit->SubstituicaoCholeskyBanda(2, 2), BandStatus::Ok);
  EXPECT_EQ(kit->VetorCargas(1), 0.5);
  EXPECT_EQ(kit->VetorCargas(2), 0.0);
  // The factor serves a second load vector: [4, 2] gives [1, 0].
  kit->VetorCargas(1) = 4;
  kit->VetorCargas(2) = 2;
  ASSERT_EQ(kit->SubstituicaoCholeskyBanda(2, 2), BandStatus::Ok);
  EXPECT_EQ(kit->VetorCargas(1), 1.0);
  EXPECT_EQ(kit->VetorCargas(2), 0.0);
}

TEST(BandSolverKit, RestraintGivesZeroDisplacementAndTheReducedSolution) {
  // Three springs in series 1-2-3 (stiffness 2, 3) plus ground springs of 1 at each node;
  // node 2 held. The free nodes then decouple: (2 + 1) x1 = 6, (3 + 1) x3 = 8.
  auto kit = newKit();
  auto& K = kit->MatrizRigidezGlobal;
  K(1, 1) = 2 + 1;
  K(1, 2) = -2;
  K(2, 1) = 2 + 3 + 1;
  K(2, 2) = -3;
  K(3, 1) = 3 + 1;
  kit->VetorCargas(1) = 6;
  kit->VetorCargas(3) = 8;
  kit->NoApoio(1) = 2;
  kit->CodigoApoio(1) = 1;
  ASSERT_EQ(kit->ImpoeApoios(3, 1, 2, 1), BandStatus::Ok);
  // The held node's couplings lie in two places: entry (1, 2) in the row above and entry (2, 3),
  // which is K(2, 2), in its own row. Both are cleared and the diagonal becomes 1.
  EXPECT_EQ(K(1, 2), 0.0);
  EXPECT_EQ(K(2, 2), 0.0);
  EXPECT_EQ(K(2, 1), 1.0);
  EXPECT_EQ(kit->VetorCargas(1), 6.0);  // loads untouched
  ASSERT_EQ(kit->DecomposicaoCholeskyBanda(3, 2), BandStatus::Ok);
  ASSERT_EQ(kit->SubstituicaoCholeskyBanda(3, 2), BandStatus::Ok);
  // The pivot is sqrt(3), so dividing by it twice may miss 2 by a rounding error.
  EXPECT_DOUBLE_EQ(kit->VetorCargas(1), 2.0);
  EXPECT_EQ(kit->VetorCargas(2), 0.0);
  EXPECT_DOUBLE_EQ(kit->VetorCargas(3), 2.0);
}

TEST(BandSolverKit, SingularMatrixIsReportedAndTheFailingRowKept) {
  struct Case {
    const char* what;
    double k11, k12, k22;
    // The value expected at the second diagonal entry after the refusal: the one put in, not the
    // reduced pivot. In the mechanism case that pivot is 1 - 1 * 1 = 0, and with k12 = 2 it is 1 -
    // 2 * 2 = -3, yet the entry stays 1.
    double k22After;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const std::vector<Case> cases = {
      {"zero first pivot", 0.0, 0.0, 1.0, 1.0},
      {"negative first pivot", -1.0, 0.0, 1.0, 1.0},
      {"not a number", nan, 0.0, 1.0, 1.0},
      {"mechanism", 1.0, 1.0, 1.0, 1.0},
      {"negative second pivot", 1.0, 2.0, 1.0, 1.0},
      {"second pivot not a number", 1.0, 0.0, nan, nan},
  };
  for (const auto& c : cases) {
    auto kit = newKit();
    kit->MatrizRigidezGlobal(1, 1) = c.k11;
    kit->MatrizRigidezGlobal(1, 2) = c.k12;
    kit->MatrizRigidezGlobal(2, 1) = c.k22;
    kit->VetorCargas(1) = 3;
    kit->VetorCargas(2) = 4;
    EXPECT_EQ(kit->DecomposicaoCholeskyBanda(2, 2), BandStatus::Singular) << c.what;
    const double k22 = kit->MatrizRigidezGlobal(2, 1);
    // NaN is not equal to itself, so that case needs its own test.
    EXPECT_TRUE(k22 == c.k22After || (std::isnan(k22) && std::isnan(c.k22After))) << c.what;
    EXPECT_EQ(kit->VetorCargas(1), 3.0) << c.what;
    EXPECT_EQ(kit->VetorCargas(2), 4.0) << c.what;
  }
  // A singular row in the middle of a larger system: the rows above are factorised, the
  // failing row and those below keep their entries.
  auto kit = newKit();
  for (int i = 1; i <= 6; ++i) {
    kit->MatrizRigidezGlobal(i, 1) = 4.0;
  }
  kit->MatrizRigidezGlobal(3, 2) = 2.0;
  kit->MatrizRigidezGlobal(4, 1) = 1.0;  // 1 - (2 / 2)^2 = 0
  kit->MatrizRigidezGlobal(4, 2) = 0.5;
  // Row 4 is neither first nor last, so the failure arises in the general step, which the
  // two-equation cases above do not reach.
  EXPECT_EQ(kit->DecomposicaoCholeskyBanda(6, 2), BandStatus::Singular);
  EXPECT_EQ(kit->MatrizRigidezGlobal(3, 1), 2.0);
  EXPECT_EQ(kit->MatrizRigidezGlobal(3, 2), 1.0);
  EXPECT_EQ(kit->MatrizRigidezGlobal(4, 1), 1.0);
  EXPECT_EQ(kit->MatrizRigidezGlobal(4, 2), 0.5);
  EXPECT_EQ(kit->MatrizRigidezGlobal(5, 1), 4.0);
}

// A refused call writes nothing: every array compares equal before and after.
void expectUnchanged(const BandSolverKit& before, const BandSolverKit& after) {
  // Compares the band and the loads. The caller rewrites incidences, restraints and the element
  // matrix between its calls, so those cannot match a copy taken at the start.
  for (int i = 1; i <= BandSolverKit::kMaxEquations; ++i) {
    for (int c = 1; c <= BandSolverKit::kMaxBand; ++c) {
      if (before.MatrizRigidezGlobal(i, c) != after.MatrizRigidezGlobal(i, c)) {
        ADD_FAILURE() << "band changed at " << i << ", " << c;
        return;
      }
    }
    if (before.VetorCargas(i) != after.VetorCargas(i)) {
      ADD_FAILURE() << "loads changed at " << i;
      return;
    }
  }
}

TEST(BandSolverKit, CallsBeyondTheArrayLimitsAreRefused) {
  std::mt19937 random(11);
  auto kit = newKit();
  fillRandomBand(*kit, 20, 5, random);
  // A known value for the single-equation check: factorised twice, 16 would become 4 and then 2.
  kit->MatrizRigidezGlobal(1, 1) = 16.0;
  // The copy follows the last change to the band, so any later difference comes from a call under
  // test.
  auto before = std::make_unique<BandSolverKit>(*kit);

  // One equation is refused rather than factorised twice.
  EXPECT_EQ(kit->DecomposicaoCholeskyBanda(1, 1), BandStatus::TooFewEquations);
  EXPECT_EQ(kit->SubstituicaoCholeskyBanda(1, 1), BandStatus::TooFewEquations);
  EXPECT_EQ(kit->DecomposicaoCholeskyBanda(0, 1), BandStatus::TooFewEquations);
  EXPECT_EQ(kit->MatrizRigidezGlobal(1, 1), 16.0);

  struct SystemCase {
    int n;
    int nb;
    BandStatus expected;
  };
  const std::vector<SystemCase> systems = {
      {2407, 5, BandStatus::TooManyEquations}, {-3, 5, BandStatus::TooFewEquations},
      {20, 0, BandStatus::BandOutOfRange},     {20, 201, BandStatus::BandOutOfRange},
      {20, -1, BandStatus::BandOutOfRange},
  };
  for (const auto& s : systems) {
    EXPECT_EQ(kit->DecomposicaoCholeskyBanda(s.n, s.nb), s.expected) << s.n << " " << s.nb;
    EXPECT_EQ(kit->SubstituicaoCholeskyBanda(s.n, s.nb), s.expected) << s.n << " " << s.nb;
    // Even with no restraints to impose, the sizes have to be checked.
    EXPECT_EQ(kit->ImpoeApoios(s.n, 0, s.nb, 1), s.expected) << s.n << " " << s.nb;
  }

  // Restraints: too many, or a degree of freedom outside the equations (checked before any is
  // imposed).
  EXPECT_EQ(kit->ImpoeApoios(20, 121, 5, 2), BandStatus::RestraintsOutOfRange);
  EXPECT_EQ(kit->ImpoeApoios(20, -1, 5, 2), BandStatus::RestraintsOutOfRange);
  // This first restraint is valid and stays in place for the refusals below. Were it imposed
  // before the second is checked, row 3 of the band would change and the final comparison would
  // show it.
  kit->NoApoio(1) = 2;
  kit->CodigoApoio(1) = 1;
  kit->NoApoio(2) = 11;  // (11 - 1) x 2 + 1 = 21 > n
  kit->CodigoApoio(2) = 1;
  EXPECT_EQ(kit->ImpoeApoios(20, 2, 5, 2), BandStatus::NodeOutOfRange);
  kit->NoApoio(2) = 0;
  EXPECT_EQ(kit->ImpoeApoios(20, 2, 5, 2), BandStatus::NodeOutOfRange);
  kit->NoApoio(2) = 10;
  kit->CodigoApoio(2) = 3;  // (10 - 1) x 2 + 3 = 21 > n
  EXPECT_EQ(kit->ImpoeApoios(20, 2, 5, 2), BandStatus::NodeOutOfRange);

  // Elements: shape, element number, nodes.
  kit->IncidenciaBarras(1) = 1;
  kit->IncidenciaBarras(2) = 2;
  EXPECT_EQ(kit->AcumulaMatrizBarra(1, 2, 7), BandStatus::ElementOutOfRange);  // 14 > 12
  EXPECT_EQ(kit->AcumulaMatrizBarra(1, 0, 3), BandStatus::ElementOutOfRange);
  EXPECT_EQ(kit->AcumulaMatrizBarra(1, 2, 0), BandStatus::ElementOutOfRange);
  // Elements count from 1, and two-node element 1001 would need incidence entries 2001 and 2002,
  // past the last one, 2000.
  EXPECT_EQ(kit->AcumulaMatrizBarra(0, 2, 3), BandStatus::IncidencesOutOfRange);
  EXPECT_EQ(kit->AcumulaMatrizBarra(1001, 2, 3), BandStatus::IncidencesOutOfRange);
  struct NodeCase {
    int a;
    int b;
    int ndof;
  };
  const std::vector<NodeCase> nodeCases = {
      {0, 2, 3},      // node 0
      {-4, 2, 3},     // negative node
      {1, 803, 3},    // 803 x 3 = 2409 > 2406 equations
      {1, 68, 3},     // (68 - 1 + 1) x 3 = 204 > 200 band columns
      {68, 1, 3},     // the same, reversed
      {1, 201, 1},
  };
  for (const auto& c : nodeCases) {
    kit->IncidenciaBarras(1) = static_cast<std::int16_t>(c.a);
    kit->IncidenciaBarras(2) = static_cast<std::int16_t>(c.b);
    // Ones everywhere, so that even a partial accumulation would alter the band.
    kit->MatrizBarra.fill(1.0);
    EXPECT_EQ(kit->AcumulaMatrizBarra(1, 2, c.ndof), BandStatus::NodeOutOfRange)
        << c.a << " " << c.b << " " << c.ndof;
  }
  // Half bandwidth: computed, and refused beyond 200.
  int nb = 0;
  kit->IncidenciaBarras(1) = 1;
  kit->IncidenciaBarras(2) = 68;
  EXPECT_EQ(kit->CalculaSemiBanda(nb, 2, 1, 3), BandStatus::BandOutOfRange);
  // The width is still handed back when it is refused: (68 - 1 + 1) * 3 = 204.
  EXPECT_EQ(nb, 204);
  EXPECT_EQ(kit->CalculaSemiBanda(nb, 2, 1001, 3), BandStatus::IncidencesOutOfRange);
  EXPECT_EQ(kit->CalculaSemiBanda(nb, 0, 1, 3), BandStatus::ElementOutOfRange);
  EXPECT_EQ(kit->CalculaSemiBanda(nb, 2, 1, 0), BandStatus::ElementOutOfRange);

  expectUnchanged(*before, *kit);

  // Just inside the limits everything is accepted: the last node of the last equation, a band
  // of 198 columns, the last incidence entries, 120 restraints.
  kit->IncidenciaBarras(2) = 2;
  kit->IncidenciaBarras(1999) = 737;
  kit->IncidenciaBarras(2000) = 802;  // 802 x 3 = 2406
  EXPECT_EQ(kit->CalculaSemiBanda(nb, 2, 1000, 3), BandStatus::Ok);
  EXPECT_EQ(nb, (802 - 737 + 1) * 3);
  kit->MatrizBarra.fill(0.0);
  // Row 6 is the third component of the second node, node 802: equation 801 * 3 + 3 = 2406, the
  // last one.
  kit->MatrizBarra(6, 6) = 2.5;
  EXPECT_EQ(kit->AcumulaMatrizBarra(1000, 2, 3), BandStatus::Ok);
  EXPECT_EQ(kit->MatrizRigidezGlobal(2406, 1), before->MatrizRigidezGlobal(2406, 1) + 2.5);
  for (int r = 1; r <= 120; ++r) {
    kit->NoApoio(r) = static_cast<std::int16_t>(r);
    kit->CodigoApoio(r) = 1;
  }
  EXPECT_EQ(kit->ImpoeApoios(2406, 120, 200, 3), BandStatus::Ok);
  // (120 - 1) * 3 + 1 = 358.
  EXPECT_EQ(kit->MatrizRigidezGlobal(358, 1), 1.0);  // node 120, component 1
}

TEST(BandSolverKit, ArrayAccessIsCheckedAndOneBased) {
  auto kit = newKit();
  kit->MatrizRigidezGlobal(2406, 200) = 1.0;
  kit->VetorCargas(2406) = 2.0;
  kit->IncidenciaBarras(2000) = 3;
  kit->NoApoio(120) = 4;
  kit->CoordenadaY(500) = 5.0;
  // row() takes a row number counted from 1, but the row it returns is indexed from 0, so column
  // 200 is at [199].
  EXPECT_EQ(kit->MatrizRigidezGlobal.row(2406)[199], 1.0);
  // From here on an index lies one past the end or at zero, and each array has to refuse it by its
  // own size.
  EXPECT_THROW(kit->MatrizRigidezGlobal(2407, 1), std::out_of_range);
  EXPECT_THROW(kit->MatrizRigidezGlobal(1, 201), std::out_of_range);
  EXPECT_THROW(kit->MatrizRigidezGlobal(0, 1), std::out_of_range);
  EXPECT_THROW(kit->VetorCargas(0), std::out_of_range);
  EXPECT_THROW(kit->VetorCargas(2407), std::out_of_range);
  EXPECT_THROW(kit->IncidenciaBarras(2001), std::out_of_range);
  EXPECT_THROW(kit->CodigoApoio(121), std::out_of_range);
  EXPECT_THROW(kit->MatrizBarra(13, 1), std::out_of_range);
  EXPECT_THROW(kit->CoordenadaX(501), std::out_of_range);
}

}  // namespace
