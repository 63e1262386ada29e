/*
 * Computes section design limits from material strengths and looks up the covers of an exposure
 * class. The ductility limit tries the redistribution criteria first and falls back to the
 * balanced depth; the class writer copies covers from the table into the program state.
 */
#include "shared/DesignRules.h"

#include <cmath>

namespace zirta::shared {

StressBlock ParametrosBloco(double fck) {
  if (fck <= kFckPowerLawLimit) return {0.8, 0.85, 3.5};
  const double r = (90 - fck) / 100;
  // At fck = 90, r is 0 and the result is 0.7, 0.68 and 2.6.
  return {0.8 - (fck - 50) / 400, 0.85 * (1 - (fck - 50) / 200), 2.6 + 35 * std::pow(r, 4)};
}

double limiteBalanceado(double fyd, double es) {
  const double epsYield = fyd / es;
  return 0.0035 / (epsYield + 0.0035);
}

std::optional<double> limiteRedistribuicao(std::string_view criterio, double beta, double fck) {
  // With beta = 1 and fck = 40 this gives 0.35, while the NBR criterion still gives 0.45.
  if (criterio == kCriterioCeb) return fck <= 35 ? 0.8 * beta - 0.35 : 0.8 * beta - 0.45;
  if (criterio == kCriterioNbr) return fck <= kFckPowerLawLimit ? 0.8 * beta - 0.35 : 0.8 * beta - 0.45;
  return std::nullopt;
}

std::optional<double> LimiteDuctilidade(std::string_view criterio, double beta, double fck, double fyd,
                                        double es) {
  // Returning here first means beta below 1 is refused only for the remaining texts.
  if (const auto xlim = limiteRedistribuicao(criterio, beta, fck)) return xlim;
  if (beta < 1) return std::nullopt;
  return limiteBalanceado(fyd, es);
}

double TaxaMinimaArmadura(double fck, double fyd) {
  double rho = fck <= kFckPowerLawLimit ? 0.078 * std::pow(fck, 2.0 / 3.0) / fyd
                         : 0.5512 * std::log(1 + 0.11 * fck) / fyd;
  // fck = 20 with fyd = 435 gives about 0.00132, raised here to 0.0015.
  if (rho < 0.0015) rho = 0.0015;
  return rho;
}

std::optional<ExposureClassData> DadosClasseAgressividade(int classe) {
  switch (classe) {
    case 1: return ExposureClassData{20, 2.0, 2.5};
    case 2: return ExposureClassData{25, 2.5, 3.0};
    case 3: return ExposureClassData{30, 3.5, 4.0};
    case 4: return ExposureClassData{40, 4.5, 5.0};
    default: return std::nullopt;
  }
}

void escreveClasseAgressividade(int classe, ProgramState& state) {
  state.ClasseAgressividade = classe;
  if (const auto data = DadosClasseAgressividade(classe)) {
    state.CobrimentoLaje = data->cobrimentoLaje;
    state.CobrimentoViga = data->cobrimentoViga;
  }
}

}  // namespace zirta::shared
