#include "report/DuctilityReportLine.h"

#include <cmath>

#include "report/FormImprimir.h"
#include "shared/DesignRules.h"
#include "toolkit/ClassicText.h"

namespace zirta::report {

std::optional<double> limiteDuctilidadeRelatorio(std::string_view criterio, double beta, double fck,
                                                 double fyk, double esGpa, double gammaS)
{
    // The report makes no check: a balanced criterion with Beta below 1 still prints the balanced
    // value, so the limits are formed here rather than through the design's refusal.
    if (criterio == shared::kCriterioCeb)
        return fck <= 35 ? 0.8 * beta - 0.35 : 0.8 * beta - 0.45;
    if (criterio == shared::kCriterioNbr)
        return fck <= 50 ? 0.8 * beta - 0.35 : 0.8 * beta - 0.45;
    if (criterio != shared::kCriterioBalanceada)
        return std::nullopt;
    // Balanced section: concrete at 3.5 per mil when the steel reaches its yield strain
    // eps_yd = fyd / Es, fyd = 0.1 fyk / gamma_s in kN/cm2 and Es in kN/cm2. A coefficient or
    // modulus emptied or zeroed after the calculation leaves the quotient undefined: no value.
    const double es = esGpa * 100;
    if (gammaS == 0 || es == 0)
        return std::nullopt;
    const double fyd = 0.1 * fyk / gammaS;
    const double xlim = shared::limiteBalanceado(fyd, es);
    if (!std::isfinite(xlim))
        return std::nullopt;
    return ui::arredondaValor(xlim, 1000);
}

std::vector<ui::PrintItem> criterionLine(std::string_view criterio, std::optional<double> xlim)
{
    std::vector<ui::PrintItem> line;
    if (criterio == shared::kCriterioCeb)
        line.push_back("Critério de ductilidade: CEB/90.  xlim/d = ");
    else if (criterio == shared::kCriterioNbr)
        line.push_back("Critério de ductilidade: NBR-6118.  xlim/d = ");
    else
        line.push_back("Critério de ductilidade: Condição balanceada. xlim / d = ");
    if (xlim)
        line.push_back(numero(*xlim));
    return line;
}

} // namespace zirta::report
