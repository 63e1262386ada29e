#pragma once
// Calculation reports of the two bending design windows: one page with the materials, the partial
// coefficients, the section, the service moment, the redistribution coefficient, the ductility
// limit xlim/d of the chosen criterion and the reinforcement found.

#include <optional>
#include <string_view>

namespace zirta::report {
class FormImprimir;
}

namespace zirta::beams {

// Report of the rectangular section design window (key "Form7").
void ImprimeFlexaoRetangular(report::FormImprimir& f);
// Report of the T-section design window (key "Form10").
void ImprimeFlexaoSecaoT(report::FormImprimir& f);

// xlim/d as the reports print it, from the numbers of the fields as they stand (fck, fyk in MPa,
// Es in GPa). The balanced limit is rounded to three decimals; it has no value when gamma_s or Es
// reads zero. A criterion text other than the three items has no value either.
std::optional<double> limiteDuctilidadeRelatorio(std::string_view criterio, double beta, double fck,
                                                 double fyk, double esGpa, double gammaS);

} // namespace zirta::beams
