/*
 * Holds one set of program-wide values that callers reach by reference and change in place. The
 * stair table maps its 1-based pairs onto a flat array through one checked index.
 */
#include "shared/ProgramState.h"

#include <stdexcept>

#include "shared/BandSolverKit.h"

namespace zirta::shared {

namespace {
std::size_t indexOf(int component, int section) {
  if (component < 1 || component > TabelaEscada::kComponents || section < 1 ||
      section > TabelaEscada::kSections) {
    throw std::out_of_range("ResultadosEscada index out of range");
  }
  // Sections run fastest: component 2, section 3 falls at 1 x 20 + 2 = 22, and the last pair (6,
  // 20) at 119.
  return static_cast<std::size_t>(component - 1) * TabelaEscada::kSections +
         static_cast<std::size_t>(section - 1);
}
}  // namespace

double& TabelaEscada::operator()(int component, int section) {
  return values_[indexOf(component, section)];
}

double TabelaEscada::operator()(int component, int section) const {
  return values_[indexOf(component, section)];
}

void ProgramState::reset() {
  EcsInicial = 0.0;
  ClasseAgressividade = 0;
  CobrimentoLaje = 0.0;
  CobrimentoViga = 0.0;
  ResultadosEscada.clear();
  resetBandSolverKit();
}

ProgramState& programState() {
  static ProgramState state;
  return state;
}

}  // namespace zirta::shared
