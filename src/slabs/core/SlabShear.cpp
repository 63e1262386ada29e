#include "slabs/core/SlabShear.h"

#include <cmath>

#include "shared/DesignRules.h"

namespace zirta::slabs {

double tensaoReferenciaCisalhamento(double fck) {
  return fck <= shared::kFckPowerLawLimit ? 0.0375 * std::pow(fck, 2.0 / 3.0) : 0.265 * std::log(1 + 0.11 * fck);
}

SlabShearCheck verificaCisalhamentoLaje(const SlabShearInput& in) {
  using Id = SlabMessageId;
  SlabShearCheck r;
  CheckList& c = r.checks;
  if (checkFck(c, in.fck, "Text1")) return r;
  if (in.vk <= 0) { c.stop(Id::VkNotPositive, "Text5"); return r; }
  if (in.gammaF < 1) { c.stop(Id::GammaBelowOne, "Text15"); return r; }
  if (in.d <= 0) { c.stop(Id::ShearDNotPositive, "Text2"); return r; }
  if (in.as <= 0) { c.stop(Id::ShearAsNotPositive, "Text3"); return r; }
  if (in.parcela.empty()) { c.stop(Id::NoShareReachingSupport, "List1"); return r; }

  // Shear stress on the 100 cm strip: kN/cm2 times 10 gives MPa.
  r.vd = in.gammaF * in.vk;
  r.tauWd = 10 * r.vd / (100 * in.d);
  r.tauRd = tensaoReferenciaCisalhamento(in.fck);
  r.rho1 = in.as / (100 * in.d);
  if (r.rho1 > kTaxaLongitudinalMaxima) r.rho1 = kTaxaLongitudinalMaxima;
  // Size effect: 1.6 - d (d in m) when at least half of the bottom steel is anchored at the
  // support, never below 1; no benefit otherwise.
  if (in.parcela == kMenorQue50) {
    r.k = 1;
  } else {
    r.k = 1.6 - in.d / 100;
    if (r.k < 1) r.k = 1;
  }
  r.tauWu1 = r.tauRd * r.k * (1.2 + 40 * r.rho1);
  r.armaduraObrigatoria = r.tauWd > r.tauWu1;
  r.completed = true;
  return r;
}

}  // namespace zirta::slabs
