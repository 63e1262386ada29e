/*
 * Checks that the program state is one shared object which reset() returns to zero, and that the
 * stair table takes indices from 1 and throws outside 6 by 20.
 */
#include "shared/ProgramState.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "shared/BandSolverKit.h"

namespace {

using namespace zirta::shared;

TEST(ProgramState, StartsAtZeroAndResetReturnsThere) {
  ProgramState& state = programState();
  state.reset();
  state.EcsInicial = 25757.88;
  state.ClasseAgressividade = 3;
  state.CobrimentoLaje = 3.5;
  state.CobrimentoViga = 4.0;
  // The last and first cells are filled, so a reset that misses either end of the table shows up.
  state.ResultadosEscada(6, 20) = -12.5;
  state.ResultadosEscada(1, 1) = 7.0;
  // The solver kit has its own accessor, yet state.reset() must clear it too.
  bandSolverKit().VetorCargas(5) = 1.0;
  EXPECT_EQ(&programState(), &state);

  state.reset();
  EXPECT_EQ(state.EcsInicial, 0.0);
  EXPECT_EQ(state.ClasseAgressividade, 0);
  EXPECT_EQ(state.CobrimentoLaje, 0.0);
  EXPECT_EQ(state.CobrimentoViga, 0.0);
  for (int component = 1; component <= 6; ++component) {
    for (int section = 1; section <= 20; ++section) {
      EXPECT_EQ(state.ResultadosEscada(component, section), 0.0);
    }
  }
  EXPECT_EQ(bandSolverKit().VetorCargas(5), 0.0);
}

TEST(ProgramState, StairTableIsOneBasedAndChecked) {
  TabelaEscada table;
  table(2, 9) = 3.0;
  EXPECT_EQ(table(2, 9), 3.0);
  // The four neighbours must stay 0, which exposes an index mapped to the wrong cell.
  EXPECT_EQ(table(1, 9), 0.0);
  EXPECT_EQ(table(2, 8), 0.0);
  EXPECT_EQ(table(2, 10), 0.0);
  EXPECT_EQ(table(3, 9), 0.0);
  EXPECT_THROW(table(0, 1), std::out_of_range);
  EXPECT_THROW(table(7, 1), std::out_of_range);
  EXPECT_THROW(table(1, 0), std::out_of_range);
  EXPECT_THROW(table(1, 21), std::out_of_range);
}

}  // namespace
