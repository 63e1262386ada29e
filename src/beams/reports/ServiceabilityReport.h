#pragma once
// Calculation report of the serviceability module: materials, section, span, every load of the load
// window, the deflections and the crack widths as the results window shows them. It runs over up to
// three pages, breaking every 38 counted lines from the loads on.

namespace zirta::report {
class FormImprimir;
}

namespace zirta::beams {

// Report of the serviceability window (key "Form39").
void ImprimeEstadosUtilizacao(report::FormImprimir& f);

} // namespace zirta::beams
