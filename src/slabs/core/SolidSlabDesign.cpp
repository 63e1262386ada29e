#include "slabs/core/SolidSlabDesign.h"

#include <cmath>

#include "shared/DesignRules.h"
#include "shared/DisplayRounding.h"
#include "shared/SteelStress.h"

namespace zirta::slabs {
namespace {

using Id = SlabMessageId;

// Steel grades CA-50 and CA-60, compared exactly as typed.
using shared::unusualFyk;
// Moduli of NBR-6118 (210 GPa) and CEB/90 (200 GPa), in kN/cm2.
bool unusualEs(double esKnCm2) { return esKnCm2 != 20000 && esKnCm2 != 21000; }
// Commercial diameters (mm) rolled in CA-50 and drawn in CA-60; 8.0 mm exists in both.
bool diameterOfCa50(double phi) { return phi == 6.3 || phi == 10.0 || phi == 12.5; }
bool diameterOfCa60(double phi) { return phi == 5.0 || phi == 6.0 || phi == 7.0 || phi == 9.5; }

Id coverMessage(int classe) {
  switch (classe) {
    case 1: return Id::CoverClassI;
    case 2: return Id::CoverClassII;
    case 3: return Id::CoverClassIII;
    default: return Id::CoverClassIV;
  }
}

// The checks of "&CALCULAR" up to the ductility limit; returns true when one ends the calculation.
bool checks(CheckList& list, const SolidSlabInput& in) {
  if (checkFck(list, in.fck, "Text1")) return true;
  // The class variables are written as soon as the class is read, before it is tested.
  list.classReached = true;
  list.classe = in.classe;
  const auto cls = shared::DadosClasseAgressividade(in.classe);
  if (!cls) return list.stop(Id::NoExposureClass, "List6");
  if (in.fck < cls->fckMin) return list.stop(Id::FckBelowClassMinimum, "Text1");
  if (in.fyk <= 0) return list.stop(Id::FykNotPositive, "Text2");
  const double es = 100 * in.es;
  if (es <= 0) return list.stop(Id::EsNotPositive, "Text3");
  if (unusualFyk(in.fyk)) list.ask(Id::FykUnusual, "Text2");
  if (unusualEs(es)) list.ask(Id::EsUnusual, "Text3");
  if (in.h <= 0) return list.stop(Id::HNotPositive, "Text4");
  if (in.h < kEspessuraMinimaLaje) list.ask(Id::HBelowMinimum, "Text4");
  if (in.d <= 0) return list.stop(Id::DNotPositive, "Text5");
  if (in.d >= in.h) return list.stop(Id::DNotBelowH, "Text5");
  if (in.mk <= 0) return list.stop(Id::MkNotPositive, "Text6");
  if (in.phi == 0) return list.stop(Id::NoBarDiameter, "List1");
  if (in.gammaC < 1) return list.stop(Id::GammaBelowOne, "Text13");
  if (in.gammaS < 1) return list.stop(Id::GammaBelowOne, "Text14");
  if (in.gammaF < 1) return list.stop(Id::GammaBelowOne, "Text15");
  if (diameterOfCa50(in.phi) && in.fyk != 500) list.ask(Id::DiameterOfCa50, "Text2");
  if (diameterOfCa60(in.phi) && in.fyk != 600) list.ask(Id::DiameterOfCa60, "Text2");
  // Cover under the bars, cm: the mean effective depth lies where the two crossing layers of bars
  // touch, one whole diameter above the cover.
  const double cover = in.h - in.d - in.phi / 10;
  if (cover < cls->cobrimentoLaje) return list.stop(coverMessage(in.classe), "Text5");
  if (in.criterio != shared::kCriterioCeb && in.criterio != shared::kCriterioNbr && in.beta < 1)
    return list.stop(Id::BalancedWithRedistribution, "List2");
  return false;
}

}  // namespace

SolidSlabDesign dimensionaLajeMacica(const SolidSlabInput& in) {
  SolidSlabDesign r;
  if (checks(r.checks, in)) return r;

  const double es = 100 * in.es;       // kN/cm2
  r.fyd = in.fyk / (10 * in.gammaS);   // kN/cm2
  r.xlimD = *shared::LimiteDuctilidade(in.criterio, in.beta, in.fck, r.fyd, es);
  const shared::StressBlock block = shared::ParametrosBloco(in.fck);
  r.lambda = block.lambda;
  r.alphaC = block.alphaC;
  r.fcd = in.fck / (10 * in.gammaC);
  r.sigmaCd = r.alphaC * r.fcd;
  r.md = 100 * in.gammaF * in.mk;

  // Simple reinforcement while the neutral axis stays above its ductility limit.
  r.mu = r.md / (kLarguraFaixa * in.d * in.d * r.sigmaCd);
  r.muLim = r.lambda * r.xlimD * (1 - 0.5 * r.lambda * r.xlimD);
  if (r.mu > r.muLim) {
    r.checks.stop(Id::DoubleReinforcement, "Text4");
    return r;
  }
  r.xi = (1 - std::sqrt(1 - 2 * r.mu)) / r.lambda;
  // The steel at the stress of its strain: below fyd where the balanced limit of a class above C50
  // lets the neutral axis pass the yield depth of the class's eps_cu.
  r.sigmaS = shared::tensaoAcoTracionado(es, r.xi, block.epsCu, r.fyd);
  r.as = r.lambda * r.xi * kLarguraFaixa * in.d * r.sigmaCd / r.sigmaS;

  // Minimum reinforcement on the gross section of the strip (fck and fyd in MPa).
  r.rhoMin = shared::TaxaMinimaArmadura(in.fck, in.fyk / in.gammaS);
  r.asMin = r.rhoMin * kLarguraFaixa * in.h;
  if (r.as < r.asMin) r.as = r.asMin;
  r.asReached = true;

  // Spacing of bars of diameter phi (cm) giving As per metre.
  const double phiCm = in.phi / 10;
  r.s = 314.1592654 * phiCm * phiCm / (4 * r.as);
  if (r.s > kEspacamentoMaximoBarras) r.s = kEspacamentoMaximoBarras;
  if (r.s < kEspacamentoMinimoBarras) {
    r.checks.stop(Id::SpacingBelow7, "List1");
    return r;
  }
  r.sMax = 2 * in.h;
  if (r.sMax > kEspacamentoMaximoPrincipal) r.sMax = kEspacamentoMaximoPrincipal;
  r.askPositiveMoment = r.s > r.sMax;
  r.completed = true;
  return r;
}

std::optional<double> xlimRelatorio(std::string_view criterio, double beta, double fck, double fyk,
                                    double esGpa, double gammaS) {
  if (const auto xlim = shared::limiteRedistribuicao(criterio, beta, fck)) return xlim;
  if (criterio != shared::kCriterioBalanceada) return std::nullopt;
  // Balanced section, whatever Beta: concrete at 3.5 per mil when the steel reaches
  // eps_yd = fyd / Es (fyd = 0.1 fyk / gamma_s and Es in kN/cm2). A coefficient or modulus emptied
  // after the calculation leaves the quotient undefined: no value.
  const double es = 100 * esGpa;
  if (gammaS == 0 || es == 0) return std::nullopt;
  const double xlim = shared::limiteBalanceado(0.1 * fyk / gammaS, es);
  if (!std::isfinite(xlim)) return std::nullopt;
  // Three decimals, as the display rounds them.
  return shared::arredondaExibicao(xlim, 1000);
}

}  // namespace zirta::slabs
