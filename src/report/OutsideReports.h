#pragma once
// Report routines of three modules whose windows are not part of this program: the helical stair
// (window "Form41"), the two-flight self-supporting stair ("Form42") and oblique bending of
// arbitrary polygonal sections ("Form17"). They reach those windows by name:
// - "Form41" / "Form42": input boxes Text1 ... and the options Option1 to Option4 (direction of
//   ascent, end conditions); their second windows "Form41b" / "Form42b" hold the maximum deflection
//   in Text13; the internal forces come from ResultadosEscada of the program state.
// - "Form17": boxes Text1 to Text14; its data window "Form17b" holds the vertex coordinates in the
//   grid Grade1 and the bar coordinates in Grade2 (X in column 1, Y in column 2, from row 1).
// A window that is not open reads as empty boxes and unselected options.

namespace zirta::report {

class FormImprimir;

// Names of the second windows of the outside modules.
inline constexpr const char* kSegundaJanelaEscadaHelicoidal = "Form41b";
inline constexpr const char* kSegundaJanelaEscadaAutoportante = "Form42b";
inline constexpr const char* kJanelaDadosSecaoArbitraria = "Form17b";

void ImprimeEscadaHelicoidal(FormImprimir& f);
void ImprimeEscadaAutoportante(FormImprimir& f);
void ImprimeFlexaoObliquaArbitraria(FormImprimir& f);

} // namespace zirta::report
