#include "frames/core/PlaneFrameElements.h"

#include <gtest/gtest.h>

#include <cmath>

#include "frames/core/PlaneFrameFixtures.h"

namespace zirta::frames {
namespace {

using test::closedFormLocal;

TEST(PlaneFrameElements, LocalBarMatrixOfTheWorkedExample) {
  const Matrix6 k = MatrizRigidezBarra(3.0, 1000.0, 10.0, 0.3);
  EXPECT_NEAR(k[0][0], 333.3333, 5e-5);
  EXPECT_NEAR(k[0][3], -333.3333, 5e-5);
  EXPECT_NEAR(k[1][1], 3.3444, 5e-5);
  EXPECT_NEAR(k[1][2], 5.0167, 5e-5);
  EXPECT_NEAR(k[2][2], 10.3833, 5e-5);
  EXPECT_NEAR(k[2][5], 4.6667, 5e-5);
}

TEST(PlaneFrameElements, LocalBarMatrixEqualsTheClosedFormForEveryReduction) {
  struct Case {
    double L, EA, EI, alpha;
  };
  const Case cases[] = {{3.0, 1000.0, 10.0, 0.0},  {3.0, 1000.0, 10.0, 0.3}, {5.0, 4e6, 5e4, 0.9},
                        {2.5, 7.0e5, 1.2e3, 0.45}, {6.0, 1.0, 1.0, 0.05}};
  for (const Case& c : cases) {
    const Matrix6 k = MatrizRigidezBarra(c.L, c.EA, c.EI, c.alpha);
    const Matrix6 e = closedFormLocal(c.L, c.EA, c.EI, c.alpha);
    for (int i = 0; i < 6; ++i) {
      for (int j = 0; j < 6; ++j) {
        EXPECT_NEAR(k[i][j], e[i][j], 1e-12 * (1.0 + std::abs(e[i][j]))) << "alpha " << c.alpha << " (" << i << "," << j << ")";
        EXPECT_EQ(k[i][j], k[j][i]);
      }
    }
  }
  // alpha 0.9 keeps a tenth of the rigid bending stiffness with the released shares: 1.47 EI/L^3 and
  // 0.2 EI/L.
  const Matrix6 k = MatrizRigidezBarra(2.0, 1.0, 8.0, 0.9);
  EXPECT_NEAR(k[1][1], 1.47 * 8.0 / 8.0, 1e-12);
  EXPECT_NEAR(k[2][5], 0.2 * 8.0 / 2.0, 1e-12);
  // alpha 0 is the rigid-jointed bar exactly.
  const Matrix6 r = MatrizRigidezBarra(2.0, 3.0, 8.0, 0.0);
  EXPECT_EQ(r[1][1], 12.0 * 8.0 / 8.0);
  EXPECT_EQ(r[1][2], 6.0 * 8.0 / 4.0);
  EXPECT_EQ(r[2][2], 4.0 * 8.0 / 2.0);
  EXPECT_EQ(r[2][5], 2.0 * 8.0 / 2.0);
}

TEST(PlaneFrameElements, GlobalMatricesOfHorizontalAndVerticalBars) {
  const double EA = 2.0e6, EI = 3.0e4, L = 4.0;
  // A horizontal beam: global equals local.
  const Matrix6 beam = MatrizRigidezGlobalBarra(1.0, 3.0, 1.0 + L, 3.0, EA, EI, 0.2);
  const Matrix6 local = MatrizRigidezBarra(L, EA, EI, 0.2);
  for (int i = 0; i < 6; ++i) {
    for (int j = 0; j < 6; ++j) EXPECT_NEAR(beam[i][j], local[i][j], 1e-9 * (1.0 + std::abs(local[i][j])));
  }
  // A column straight up (c = 0, s = 1), the frame mirrored about its base line: the rotation couples
  // with the sway with a positive sign.
  const Matrix6 col = MatrizRigidezGlobalBarra(0.0, 0.0, 0.0, L, EA, EI, 0.0);
  EXPECT_NEAR(col[0][0], 12.0 * EI / (L * L * L), 1e-9);
  EXPECT_NEAR(col[1][1], EA / L, 1e-9);
  EXPECT_NEAR(col[0][2], 6.0 * EI / (L * L), 1e-9);
  EXPECT_NEAR(col[0][5], 6.0 * EI / (L * L), 1e-9);
  EXPECT_NEAR(col[2][2], 4.0 * EI / L, 1e-9);
  EXPECT_NEAR(col[0][1], 0.0, 1e-9);
}

TEST(PlaneFrameElements, StrutMatrices) {
  // From the lower right to the upper left corner of a 4 m x 3 m bay: c = -0.8, s = 0.6, L = 5 m;
  // Ea t w factor = 500 kN gives k = 100 kN/m.
  const Matrix6 g = MatrizRigidezGlobalEscora(4.0, 0.0, 0.0, 3.0, 1000.0, 0.5, 2.0, 0.5);
  const double expected[2][2] = {{64.0, 48.0}, {48.0, 36.0}};
  for (int i = 0; i < 2; ++i) {
    for (int j = 0; j < 2; ++j) {
      EXPECT_NEAR(g[i][j], expected[i][j], 1e-9);
      EXPECT_NEAR(g[i + 3][j + 3], expected[i][j], 1e-9);
      EXPECT_NEAR(g[i][j + 3], -expected[i][j], 1e-9);
    }
    EXPECT_EQ(g[2][i], 0.0);
    EXPECT_EQ(g[5][i + 3], 0.0);
  }
  const Matrix6 l = MatrizRigidezEscora(5.0, 1000.0, 0.5, 2.0, 0.5);
  EXPECT_EQ(l[0][0], 100.0);
  EXPECT_EQ(l[0][3], -100.0);
  EXPECT_EQ(l[1][1], 0.0);
  // A panel dropped to factor 0 adds nothing.
  const Matrix6 zero = MatrizRigidezGlobalEscora(4.0, 0.0, 0.0, 3.0, 1000.0, 0.5, 2.0, 0.0);
  for (const auto& row : zero) {
    for (double x : row) EXPECT_EQ(x, 0.0);
  }
}

TEST(PlaneFrameElements, RecoveryOfAStrutIsItsStiffnessTimesTheShortening) {
  // The upper left end moves 1 mm towards increasing x: the strut from (4, 0) to (0, 3) shortens by
  // 0.8 mm; with k = 100 kN/m it carries 0.08 kN of compression.
  const Matrix6 k = MatrizRigidezEscora(5.0, 1000.0, 0.5, 2.0, 0.5);
  const Matrix6 r = MatrizRotacao(-0.8, 0.6);
  const auto f = esforcoLocal(k, r, {0.0, 0.0, 0.0, 0.001, 0.0, 0.0});
  EXPECT_NEAR(f[0], 0.08, 1e-12);
  EXPECT_NEAR(f[3], -0.08, 1e-12);
}

}  // namespace
}  // namespace zirta::frames
