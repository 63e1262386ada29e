/*
 * Checks the neutral-axis limit under three ductility criteria, including the one that gives no
 * value, and the storing of an aggressiveness class with its covers.
 */
#include "shared/DesignRules.h"

#include <gtest/gtest.h>

namespace zirta::shared {
namespace {

TEST(DesignRules, BalancedLimitAndItsRefusal) {
  // Yield strain of CA-50 with gamma_s 1.15 and Es 210 GPa: 43.478 / 21000.
  const double fyd = 50 / 1.15;
  EXPECT_NEAR(*LimiteDuctilidade("Balanceada", 1, 20, fyd, 21000), 0.0035 / (0.0035 + fyd / 21000), 1e-15);
  // A ratio of 0.95 yields an empty result, so test it before dereferencing.
  EXPECT_FALSE(LimiteDuctilidade("Balanceada", 0.95, 20, fyd, 21000).has_value());
  // The other two criteria admit redistribution.
  EXPECT_NEAR(*LimiteDuctilidade("CEB/90", 0.9, 36, fyd, 21000), 0.8 * 0.9 - 0.45, 1e-15);
  EXPECT_NEAR(*LimiteDuctilidade("NBR-6118", 0.9, 36, fyd, 21000), 0.8 * 0.9 - 0.35, 1e-15);
}

TEST(DesignRules, ClassWrittenWithItsCovers) {
  ProgramState state;
  escreveClasseAgressividade(2, state);
  EXPECT_EQ(state.ClasseAgressividade, 2);
  EXPECT_EQ(state.CobrimentoLaje, 2.5);
  EXPECT_EQ(state.CobrimentoViga, 3.0);
  // Class 0 is stored, but the covers of class 2 stay.
  escreveClasseAgressividade(0, state);
  EXPECT_EQ(state.ClasseAgressividade, 0);
  EXPECT_EQ(state.CobrimentoLaje, 2.5);
}

}  // namespace
}  // namespace zirta::shared
