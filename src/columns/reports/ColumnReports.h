#pragma once
// Calculation reports of the eight column-section windows (keys "Form12", "Form12d", "Form14",
// "Form14c" for the designs; "Form13", "Form13e", "Form15", "Form25" for the checks). Each prints the
// texts of the window's fields as they stand (nothing converted, nothing computed) and, for the
// rectangle and the box, one line per bar layer read from the layer grid window.

namespace zirta::report {
class FormImprimir;
}

namespace zirta::columns {

void ImprimeFlexoCompressaoRetangularMacica(report::FormImprimir& f);
void ImprimeFlexoCompressaoRetangularVazada(report::FormImprimir& f);
void ImprimeFlexoCompressaoCircularMacica(report::FormImprimir& f);
void ImprimeFlexoCompressaoCircularVazada(report::FormImprimir& f);
void ImprimeVerificacaoFlexoCompressaoRetangularMacica(report::FormImprimir& f);
void ImprimeVerificacaoFlexoCompressaoRetangularVazada(report::FormImprimir& f);
void ImprimeVerificacaoFlexoCompressaoCircularMacica(report::FormImprimir& f);
void ImprimeVerificacaoFlexoCompressaoCircularVazada(report::FormImprimir& f);

// Registers the eight routines under their keys.
void registerColumnReports();

} // namespace zirta::columns
