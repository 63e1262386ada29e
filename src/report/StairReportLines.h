#pragma once
// Lines shared by the two stair reports: the concrete of the stair, the direction of ascent and
// the end conditions, the six internal forces of a section of the stair, and the closing block of
// support reactions and maximum deflection.

#include <cstdint>

namespace zirta::report {

class FormImprimir;
class WindowFields;

// "Propriedades do concreto:" and fck, Ecs and the creep coefficient fi (boxes Text1 to Text3).
void imprimeConcretoEscada(FormImprimir& f, std::int16_t& linha, std::int16_t& pagina, const WindowFields& w);
// The direction of ascent (Option1 clockwise, Option2 counter-clockwise), a blank line and the end
// conditions (Option3 fixed, Option4 simply supported). The line of an option that is not
// selected is neither drawn nor counted.
void imprimeOpcoesEscada(FormImprimir& f, std::int16_t& linha, std::int16_t& pagina, const WindowFields& w);
// The force lines of section j: N, Vy, Vz (kN), T, My, Mz (kNm).
void imprimeEsforcosSecao(FormImprimir& f, std::int16_t& linha, std::int16_t& pagina, int secao);
// The support reactions at the base (section `secaoBase`) and at the top (the next section), each
// after a blank line and its heading, then a blank line and the maximum deflection read from Text13
// of the module's second window.
void imprimeReacoesEFlecha(FormImprimir& f, std::int16_t& linha, std::int16_t& pagina, int secaoBase,
                           const WindowFields& segundaJanela);

} // namespace zirta::report
