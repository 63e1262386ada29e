#pragma once
// Lines shared by the two stair reports: the six internal forces of a section of the stair and the
// six support reactions, each a value of ResultadosEscada between its label and its unit.

#include <cstdint>

namespace zirta::report {

class FormImprimir;

// The force lines of section j: N, Vy, Vz (kN), T, My, Mz (kNm).
void imprimeEsforcosSecao(FormImprimir& f, std::int16_t& linha, std::int16_t& pagina, int secao);
// The reaction lines of section j: Rx, Ry, Rz (kN), Mxe, Mye, Mze (kNm).
void imprimeReacoesSecao(FormImprimir& f, std::int16_t& linha, std::int16_t& pagina, int secao);

} // namespace zirta::report
