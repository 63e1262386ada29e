#pragma once
// Calculation reports of the two bending design windows: one page with the materials, the partial
// coefficients, the section, the service moment, the redistribution coefficient, the ductility
// limit xlim/d of the chosen criterion and the reinforcement found.

#include <optional>
#include <string_view>
#include <vector>

#include "report/DuctilityReportLine.h"
#include "toolkit/Toolkit.h"

namespace zirta::report {
class FormImprimir;
}

namespace zirta::beams {

class Form7;
class Form10;

// The fields of a design window that the bending and arrangement reports print, as they stand.
struct DesignReportFields {
    const ui::TextBox& fck;
    const ui::TextBox& fyk;
    const ui::TextBox& es;
    const ui::TextBox& gammaC;
    const ui::TextBox& gammaS;
    const ui::TextBox& gammaF;
    const ui::TextBox& mk;
    const ui::ListBox& beta;
    const ui::ListBox& criterio;
    const ui::TextBox& as;
    const ui::TextBox& asPrime;
};

// The design data at the head of those reports: materials, partial coefficients, the section lines
// of the window (`dimensions`) and the service moment, each block followed by a blank line.
void printDesignData(report::FormImprimir& f, const DesignReportFields& w,
                     const std::vector<std::vector<ui::PrintItem>>& dimensions);
// The section lines of those reports: b, h, d, d' of the rectangular design window; bf, hf, bw, h,
// d, d' of the T-section one.
std::vector<std::vector<ui::PrintItem>> dimensionLines(const Form7& w);
std::vector<std::vector<ui::PrintItem>> dimensionLines(const Form10& w);

// Report of the rectangular section design window (key "Form7").
void ImprimeFlexaoRetangular(report::FormImprimir& f);
// Report of the T-section design window (key "Form10").
void ImprimeFlexaoSecaoT(report::FormImprimir& f);

// xlim/d as the reports print it, from the fields as they stand (shared with the tie reports).
using report::limiteDuctilidadeRelatorio;

} // namespace zirta::beams
