#include "beams/core/Shear.h"

#include <algorithm>
#include <cmath>

#include "beams/core/CheckSteps.h"
#include "shared/DesignRules.h"

namespace zirta::beams {
namespace {

using steps::Steps;

// The stirrup limits (fyd at most 435 MPa, fywk at most 500 MPa) and the C50 switch of the strength
// laws are design rules of shared/DesignRules.h.
constexpr double kFydMax = shared::kFywdMax;
using shared::kFckPowerLawLimit;
using shared::kFywkMax;
// The spacing rule keeps the pairs of legs more than 7 cm apart before the limit smax.
constexpr double kMinimumPairSpacing = 7;
// Twice 3.141592654: the area of the two legs of a stirrup is phi * (2 pi) * phi / 4.
constexpr double kTwoPi = 6.283185308;

}  // namespace

CheckList checkShearInputs(const ShearInput& in) {
  Steps s;
  if (in.fck < 20) return s.end(CheckId::C1);
  if (in.fck > 90) return s.end(CheckId::C2, "Text1");
  if (in.fyk <= 0) return s.end(CheckId::FykNotPositiveNoStop, "Text2");
  if (steps::unusualFyk(in.fyk)) s.ask(CheckId::C7, "Text2");
  if (in.bw <= 0) return s.end(CheckId::ShearBwNotPositive, "Text3");
  if (in.bw < steps::kMinimumWidth) s.ask(CheckId::ShearNarrowWeb, "Text3");
  if (in.d <= 0) return s.end(CheckId::ShearDNotPositive, "Text4");
  if (in.vk <= 0) return s.end(CheckId::ShearVkNotPositive, "Text5");
  if (in.diameter == 0) return s.end(CheckId::ShearNoStirrupDiameter, "List1");
  if (in.gammaC < 1) return s.end(CheckId::C10, "Text13");
  if (in.gammaS < 1) return s.end(CheckId::C10, "Text14");
  if (in.gammaF < 1) return s.end(CheckId::C10, "Text15");
  return s.list;
}

Outcome<ShearDesign> DimensionaCortante(double fck, double fyk, double bw, double d, double vk, double gammaC,
                                        double gammaS, double gammaF) {
  ShearDesign r;
  r.vsd = gammaF * vk;
  r.fcd = fck / gammaC;
  r.fyd = fyk / gammaS;
  if (r.fyd > kFydMax) r.fyd = kFydMax;
  // kN / cm2 to MPa.
  r.tauWd = 10 * r.vsd / (bw * d);
  r.alphaV2 = 1 - fck / 250;
  r.tauWu = 0.27 * r.alphaV2 * r.fcd;
  if (r.tauWd > r.tauWu) return makeMessage(CheckId::ShearStrutCrushing);

  const bool powerLaw = fck <= kFckPowerLawLimit;
  const double fck23 = std::pow(fck, 2.0 / 3.0);
  const double logLaw = std::log(1 + 0.11 * fck);
  // Concrete contribution Vc0 = 0.6 fctd bw d with fctd = 0.7 fctm / gamma_c, written as a stress.
  r.tauC = powerLaw ? 0.126 * fck23 / gammaC : 0.8904 * logLaw / gammaC;
  // 1.11 = 1 / (0.9 (sin 45 + cos 45) sin 45): the lever arm 0.9 d of the truss.
  r.tauD = 1.11 * (r.tauWd - r.tauC);
  if (r.tauD < 0) r.tauD = 0;
  r.asw = 100 * bw * r.tauD / r.fyd;

  r.fywk = fyk > kFywkMax ? kFywkMax : fyk;
  r.fctm = powerLaw ? 0.3 * fck23 : 2.12 * logLaw;
  r.rhoSwMin = 0.2 * r.fctm / r.fywk;
  r.aswMin = 100 * r.rhoSwMin * bw;
  // Written so that an undefined area (an infinite width read from a box of hundreds of digits times a
  // zero stress) also takes the minimum.
  if (!(r.asw >= r.aswMin)) r.asw = r.aswMin;
  return r;
}

double EspacamentoMaximoEstribos(double demand, double capacity, double d) {
  if (demand > 0.67 * capacity) return std::min(0.3 * d, 20.0);
  return std::min(0.6 * d, 30.0);
}

Outcome<StirrupArrangement> ArranjaEstribos(double asw, double phi, double smax) {
  StirrupArrangement r;
  const double phiCm = phi / 10;
  r.a2 = phiCm * kTwoPi * phiCm / 4;
  if (!(asw > 0)) {
    // Nothing to carry: one pair at the largest spacing.
    r.pairs = 1;
    r.legs = 2;
    r.s = smax;
    return r;
  }
  r.x = kMinimumPairSpacing * asw / (100 * r.a2);
  // Count in floating point first: the legs must stay within the integer of the screen and the
  // module data, and an absurd area (a tiny fyk kept after the question) must not overflow.
  const double pairs = std::floor(r.x) + 1;
  if (!(2 * pairs <= kMaxStirrupLegs)) return makeMessage(CheckId::StirrupLegsExcessive);
  r.pairs = static_cast<std::int32_t>(pairs);
  r.legs = 2 * r.pairs;
  r.s = r.pairs * 100 * r.a2 / asw;
  if (r.s > smax) r.s = smax;
  return r;
}

}  // namespace zirta::beams
