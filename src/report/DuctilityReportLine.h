#pragma once
// The ductility criterion line of the design reports that carry a redistribution coefficient and
// a ductility list (beam bending, tie under tension-bending): the criterion's text and xlim/d
// formed again from the fields as they stand.

#include <optional>
#include <string_view>
#include <vector>

#include "toolkit/Toolkit.h"

namespace zirta::report {

// xlim/d as the reports print it, from the numbers of the fields as they stand (fck, fyk in MPa,
// Es in GPa). CEB/90 and NBR-6118 unrounded; the balanced limit rounded to three decimals, with no
// value when gamma_s or Es reads zero. A criterion text other than the three items has no value.
std::optional<double> limiteDuctilidadeRelatorio(std::string_view criterio, double beta, double fck,
                                                 double fyk, double esGpa, double gammaS);

// The line: the text of the chosen item, then xlim/d in the report number format (nothing after
// the text when the value cannot be formed).
std::vector<ui::PrintItem> criterionLine(std::string_view criterio, std::optional<double> xlim);

} // namespace zirta::report
