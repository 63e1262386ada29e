#include "beams/core/Torsion.h"

#include <algorithm>
#include <cmath>

#include "beams/core/CheckSteps.h"
#include "shared/DesignRules.h"

namespace zirta::beams {
namespace {

using steps::Steps;

// The limits of stirrups and torsion bars (fywd at most 435 MPa, fywk at most 500 MPa) and the C50
// switch of the strength laws are design rules of shared/DesignRules.h.
using shared::kFckPowerLawLimit;
using shared::kFywdMax;
using shared::kFywkMax;
// Largest total longitudinal ratio (As + A's + Asl) / (b h).
constexpr double kRhoTotMax = 0.04;
// Sections up to 40 x 40 cm keep the torsion bars in the corners.
constexpr double kCornerBarsOnlyLimit = 40;

}  // namespace

CheckList checkTorsionInputs(const TorsionInput& in) {
  Steps s;
  if (in.fck < 20) return s.end(CheckId::C1);
  if (in.fck > 90) return s.end(CheckId::C2, "Text1");
  if (in.fyk <= 0) return s.end(CheckId::C5, "Text2");
  if (steps::unusualFyk(in.fyk)) s.ask(CheckId::C7, "Text2");
  if (in.es <= 0) return s.end(CheckId::C6, "Text3");
  // Compared in kN/cm2, as the design uses it.
  if (in.es * 100 != 20000 && in.es * 100 != 21000) s.ask(CheckId::C8, "Text3");
  if (in.gammaC < 1) return s.end(CheckId::C10, "Text4");
  if (in.gammaS < 1) return s.end(CheckId::C10, "Text5");
  if (in.gammaF < 1) return s.end(CheckId::C10, "Text6");
  if (in.b <= 0) return s.end(CheckId::BNotPositive, "Text7");
  if (in.b < steps::kMinimumWidth) s.ask(CheckId::C9, "Text7");
  if (in.h <= 0) return s.end(CheckId::HNotPositive, "Text8");
  if (in.dPrime <= 0) return s.end(CheckId::TorsionDPrimeNotPositive, "Text9");
  if (in.dPrime >= in.h / 2) return s.end(CheckId::TorsionDPrimeNotBelowHalfH, "Text9");
  // At d' = b/2 the wall of the thin-walled section is b - 2 d' = 0 and the torsion stress divides by
  // zero; beyond it the wall and the enclosed area are negative.
  if (in.dPrime >= in.b / 2) return s.end(CheckId::TorsionDPrimeNotBelowHalfB, "Text9");
  if (in.diameter == 0) return s.end(CheckId::ShearNoStirrupDiameter, "List1");
  if (in.tk == 0) return s.end(CheckId::TorsionTkZero, "Text12");
  // A hogging moment needs its steel at the top face, which this design does not place.
  if (in.mk < 0) return s.end(CheckId::MkNotPositive, "Text10");
  return s.list;
}

Outcome<TorsionBending> CalculaArmaduraFlexao(const TorsionInput& in) {
  TorsionBending r;
  const double es = in.es * 100;  // GPa to kN/cm2
  // The balanced limit takes its yield strain from 0.1 fyk / gamma_s (kN/cm2).
  auto xiLim = LimiteDuctilidade(in.criterio, in.beta, in.fck, 0.1 * in.fyk / in.gammaS, es);
  if (!xiLim) {
    xiLim.refusal().focus = "List2";
    return xiLim.refusal();
  }
  r.xiLim = *xiLim;
  r.block = ParametrosBloco(in.fck);

  r.d = in.h - in.dPrime;
  r.fcd = in.fck / 10 / in.gammaC;
  r.fyd = in.fyk / 10 / in.gammaS;
  r.sigmaCd = r.block.alphaC * r.fcd;
  // A negative Mk is refused by the checks; the sense of the shear force and of the torque does not
  // change the steel, so their magnitudes are designed. The moments are taken to kNcm before the
  // coefficient is applied: (1.4 * 3) * 100 is 419.99999999999994, 1.4 * 300 is 420, and a torsion
  // stirrup of exactly 2.415 cm2/m must show 2.42, not 2.41.
  r.md = in.gammaF * (in.mk * 100);
  r.vd = in.gammaF * std::abs(in.vk);
  r.td = in.gammaF * (std::abs(in.tk) * 100);

  if (r.md != 0) {
    auto design = DimensionaRetangular(r.md, in.b, r.d, in.dPrime, r.sigmaCd, r.fyd, es, r.block.lambda,
                                       r.block.epsCu, r.xiLim);
    if (!design) {
      design.refusal().focus = "Text8";
      return design.refusal();
    }
    r.designed = true;
    r.design = *design;
    r.as = design->as;
    r.asPrime = design->asPrime;
  }

  // Minimum tension steel over the whole section b h, with fyd = fyk / gamma_s in MPa (not limited);
  // it also applies when there is no moment.
  r.rhoMin = TaxaMinimaArmadura(in.fck, in.fyk / in.gammaS);
  r.asMin = r.rhoMin * in.b * in.h;
  if (r.as < r.asMin) r.as = r.asMin;
  return r;
}

HollowSection SecaoVazadaEquivalente(double b, double h, double dPrime) {
  HollowSection s;
  s.areaOverPerimeter = b * h / (2 * (b + h));
  if (2 * dPrime <= s.areaOverPerimeter) {
    // The centre line of the wall lies he/2 inside the faces.
    s.he = s.areaOverPerimeter;
    s.ae = (h - s.he) * (b - s.he);
    s.ue = 2 * ((h + b) - 2 * s.he);
  } else {
    // The corner bars lie deeper than he/2: the centre line goes through them, and the wall may not be
    // thicker than the width left between the two lines of bars.
    s.he = std::min(s.areaOverPerimeter, b - 2 * dPrime);
    s.ae = (h - 2 * dPrime) * (b - 2 * dPrime);
    s.ue = 2 * ((h + b) - 4 * dPrime);
  }
  return s;
}

Outcome<TorsionDesign> CalculaArmaduraTorcao(const TorsionStageInput& in) {
  TorsionDesign r;
  r.fywd = std::min(in.fyd, kFywdMax);
  // kN / cm2 to MPa.
  r.tauWd = 10 * in.vd / (in.d * in.b);
  r.alphaV2 = 1 - in.fck / 250;
  r.tauWu = 0.27 * r.alphaV2 * in.fcd;

  r.section = SecaoVazadaEquivalente(in.b, in.h, in.dPrime);
  const HollowSection& t = r.section;
  // Bredt: the shear flow Td / (2 Ae) over the wall he; kNcm / cm3 to MPa.
  r.tauTd = 10 * in.td / (2 * t.ae * t.he);
  r.tauTu = 0.25 * r.alphaV2 * in.fcd;

  // The struts carry shear and torsion together. Written so that an undefined ratio (from absurd
  // inputs) is refused as well.
  r.interaction = r.tauWd / r.tauWu + r.tauTd / r.tauTu;
  if (!(r.interaction <= 1)) return makeMessage(CheckId::ShearStrutCrushing);

  const bool powerLaw = in.fck <= kFckPowerLawLimit;
  const double fck23 = std::pow(in.fck, 2.0 / 3.0);
  const double logLaw = std::log(1 + 0.11 * in.fck);
  // Concrete contribution Vc0 = 0.6 fctd b d with fctd = 0.7 fctm / gamma_c, as a stress.
  r.tauC = powerLaw ? 0.126 * fck23 / in.gammaC : 0.8904 * logLaw / in.gammaC;
  // 1.11 = 1 / (0.9 (sin 45 + cos 45) sin 45): the lever arm 0.9 d of the truss.
  r.tauD = 1.11 * (r.tauWd - r.tauC);
  if (r.tauD < 0) r.tauD = 0;
  r.aswV = 100 * in.b * r.tauD / r.fywd;

  // Torsion truss at 45 degrees: stirrup of one face per metre and longitudinal bars of the perimeter,
  // Td / (2 Ae fywd) each; 2 Ae fywd in MPa cm2 divided by 10 gives kN.
  const double twiceAeFywd = 2 * t.ae * r.fywd / 10;
  r.aswT = 100 * in.td / twiceAeFywd;
  r.aslCalc = t.ue * in.td / twiceAeFywd;

  r.fywk = std::min(in.fyk, kFywkMax);
  r.fctm = powerLaw ? 0.3 * fck23 : 2.12 * logLaw;
  r.rhoSwMin = 0.2 * r.fctm / r.fywk;
  r.aswTot = 2 * r.aswT + r.aswV;
  // Only the total is raised: the shear and torsion parts are shown as computed.
  if (r.aswTot < 100 * r.rhoSwMin * in.b) r.aswTot = 100 * r.rhoSwMin * in.b;

  r.aslMin = 0.5 * r.rhoSwMin * t.ue * in.b;
  r.asl = r.aslCalc;
  if (r.asl > 0 && r.asl < r.aslMin) r.asl = r.aslMin;

  r.rhoTot = (in.asPrime + in.as + r.asl) / (in.b * in.h);
  if (!(r.rhoTot <= kRhoTotMax)) return makeMessage(CheckId::R3);
  return r;
}

FaceSteel DistribuiArmaduraLongitudinal(double b, double h, double he, double ue, double as, double asPrime,
                                        double asl) {
  FaceSteel f;
  if (b <= kCornerBarsOnlyLimit && h <= kCornerBarsOnlyLimit) {
    f.as1 = as + asl / 2;
    f.as2 = asPrime + asl / 2;
    f.as3 = 0;
    return f;
  }
  // Steel per cm of the centre line of the wall.
  const double q = asl / ue;
  f.as1 = as + (b - he) * q;
  f.as2 = asPrime + (b - he) * q;
  f.as3 = (h - he) * q;
  return f;
}

TorsionNumbers numerosTorcao(const TorsionResult& r, double diameter) {
  return {r.bending.as, r.bending.asPrime, r.torsion.asl, r.faces.as1, r.faces.as2, r.faces.as3,
          r.torsion.aswV, r.torsion.aswT, diameter, r.stirrups.s, r.stirrups.legs};
}

Outcome<TorsionResult> DimensionaTorcao(const TorsionInput& in) {
  TorsionResult r;
  auto bending = CalculaArmaduraFlexao(in);
  if (!bending) return bending.refusal();
  r.bending = *bending;
  const TorsionBending& f = r.bending;

  TorsionStageInput t;
  t.b = in.b;
  t.h = in.h;
  t.dPrime = in.dPrime;
  t.d = f.d;
  t.fck = in.fck;
  t.fyk = in.fyk;
  t.fcd = 10 * f.fcd;  // kN/cm2 to MPa
  t.fyd = 10 * f.fyd;
  t.gammaC = in.gammaC;
  t.vd = f.vd;
  t.td = f.td;
  t.as = f.as;
  t.asPrime = f.asPrime;
  auto torsion = CalculaArmaduraTorcao(t);
  if (!torsion) return torsion.refusal();
  r.torsion = *torsion;

  const HollowSection& s = r.torsion.section;
  r.faces = DistribuiArmaduraLongitudinal(in.b, in.h, s.he, s.ue, f.as, f.asPrime, r.torsion.asl);
  // Struts working hard (interaction above 0.67) call for the closer spacing.
  r.smax = EspacamentoMaximoEstribos(r.torsion.interaction, 1, f.d);
  auto stirrups = ArranjaEstribos(r.torsion.aswTot, in.diameter, r.smax);
  if (!stirrups) return stirrups.refusal();
  r.stirrups = *stirrups;
  return r;
}

}  // namespace zirta::beams
