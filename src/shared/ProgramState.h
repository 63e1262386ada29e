#pragma once

// Program-wide variables of the frame, shared by the windows of every module.

#include <array>

namespace zirta::shared {

// Internal forces of the stair models, by component and section of the stair: component 1 to
// 6 (1 N or Rx, 2 Vy or Ry, 3 Vz or Rz, in kN; 4 T or Mxe, 5 My or Mye, 6 Mz or Mze, in kNm),
// section 1 to 20. Indices are 1-based; access out of range throws std::out_of_range.
class TabelaEscada {
 public:
  static constexpr int kComponents = 6;
  static constexpr int kSections = 20;

  double& operator()(int component, int section);
  double operator()(int component, int section) const;
  void clear() { values_.fill(0.0); }

 private:
  std::array<double, kComponents * kSections> values_{};
};

struct ProgramState {
  // Secant modulus of the concrete (MPa) from the start-up material dialog; 0 until the dialog
  // is first confirmed.
  double EcsInicial = 0.0;
  // Environmental exposure class (1 to 4) written by the last design calculation that reached
  // its class check; 0 at start and when that calculation found no class chosen.
  int ClasseAgressividade = 0;
  // Nominal covers of that class, cm (slabs and beams); 0 at start.
  double CobrimentoLaje = 0.0;
  double CobrimentoViga = 0.0;
  TabelaEscada ResultadosEscada;

  // Back to the values at program start (the band solver kit is cleared too).
  void reset();
};

// The program's one instance.
ProgramState& programState();

}  // namespace zirta::shared
