/*
 * Turns the typed dimensions, materials and moment of a design window into bar areas. The checks
 * gather questions and end at the first stop; the design functions assume they passed and do not
 * test the ranges again. Both sections go through the same chain: designValues for units and
 * limits, a sizing routine for the section shape, then limitaArmadura with the gross concrete area
 * and the minimum ratio. A refusal at any stage ends the design.
 */
#include "beams/core/SectionDesign.h"

#include <cmath>

#include "beams/core/CheckSteps.h"

namespace zirta::beams {
namespace {

using steps::Steps;
using steps::unusualEs;
using steps::unusualFyk;

// Material and class steps common to both design windows (steps 1 to 7); returns true when stopped.
template <class In>
bool materialSteps(Steps& s, const In& in, const char* esBox) {
  if (in.fck < 20) return s.stop(CheckId::C1);
  if (in.fck > 90) return s.stop(CheckId::C2, "Text1");
  // Recorded once fck is in range and before the class is looked up, so the list carries the
  // chosen class even if C3 or C4 stops the steps.
  s.list.classReached = true;
  s.list.classe = in.classe;
  const auto cls = DadosClasseAgressividade(in.classe);
  if (!cls) return s.stop(CheckId::C3, "List6");
  if (in.fck < cls->fckMin) return s.stop(CheckId::C4, "Text1");
  if (in.fyk <= 0) return s.stop(CheckId::C5, "Text2");
  if (in.es <= 0) return s.stop(CheckId::C6, esBox);
  if (unusualFyk(in.fyk)) s.ask(CheckId::C7, "Text2");
  if (unusualEs(in.es)) s.ask(CheckId::C8, esBox);
  return false;
}

bool coefficientSteps(Steps& s, double gammaC, double gammaS, double gammaF) {
  if (gammaC < 1) return s.stop(CheckId::C10, "Text13");
  if (gammaS < 1) return s.stop(CheckId::C10, "Text14");
  if (gammaF < 1) return s.stop(CheckId::C10, "Text15");
  return false;
}

bool ductilitySteps(Steps& s, const std::string& criterio, double beta) {
  // A beta below 1 is refused only for a criterion other than these two, matched by their exact
  // text; the focus goes to the criterion list, not to the beta list.
  if (criterio != kCriterioCeb && criterio != kCriterioNbr && beta < 1)
    return s.stop(CheckId::C11, "List2");
  return false;
}

template <class In>
Outcome<DesignValues> designValues(const In& in, double ac) {
  DesignValues v;
  v.block = ParametrosBloco(in.fck);
  const double fck = in.fck / 10;
  const double fyk = in.fyk / 10;
  v.es = in.es * 100;
  v.fcd = fck / in.gammaC;
  v.fyd = fyk / in.gammaS;
  v.sigmaCd = v.block.alphaC * v.fcd;
  // The sign is dropped here and kNm become kNcm: mk = -50 with gammaF = 1.4 gives 7000.
  v.md = in.gammaF * (std::abs(in.mk) * 100);
  // The balanced limit takes its yield strain from 0.1 fyk / gamma_s.
  auto xiLim = LimiteDuctilidade(in.criterio, in.beta, in.fck, 0.1 * in.fyk / in.gammaS, v.es);
  if (!xiLim) {
    xiLim.refusal().focus = "List2";
    return xiLim.refusal();
  }
  v.xiLim = *xiLim;
  v.ac = ac;
  // Takes both strengths in MPa, so fyk = 500 and gammaS = 1.15 go in as 434.8 and not as the
  // 43.48 of v.fyd.
  v.rhoMin = TaxaMinimaArmadura(in.fck, in.fyk / in.gammaS);
  v.asMin = v.rhoMin * ac;
  return v;
}

}  // namespace

CheckList checkRectangularDesignInputs(const RectangularDesignInput& in) {
  Steps s;
  if (materialSteps(s, in, "Text9")) return s.list;
  if (in.b <= 0) return s.end(CheckId::BNotPositive, "Text3");
  if (in.b < steps::kMinimumWidth) s.ask(CheckId::C9, "Text3");
  if (in.h <= 0) return s.end(CheckId::HNotPositive, "Text4");
  if (in.d <= 0) return s.end(CheckId::DNotPositive, "Text5");
  if (in.d >= in.h) return s.end(CheckId::DNotBelowH, "Text5");
  // A negative moment passes, as designValues takes its absolute value; the T section below asks
  // for a positive one.
  if (in.mk == 0) return s.end(CheckId::MkZero, "Text6");
  if (in.dPrime <= 0) return s.end(CheckId::DPrimeNotPositive, "Text10");
  if (in.dPrime >= in.d) return s.end(CheckId::DPrimeNotBelowD, "Text10");
  if (coefficientSteps(s, in.gammaC, in.gammaS, in.gammaF)) return s.list;
  ductilitySteps(s, in.criterio, in.beta);
  return s.list;
}

CheckList checkTSectionDesignInputs(const TSectionDesignInput& in) {
  Steps s;
  if (materialSteps(s, in, "Text3")) return s.list;
  if (in.bf <= 0) return s.end(CheckId::BfNotPositive, "Text4");
  if (in.hf <= 0) return s.end(CheckId::HfNotPositive, "Text5");
  if (in.bw <= 0) return s.end(CheckId::BwNotPositive, "Text6");
  if (in.bf <= in.bw) return s.end(CheckId::FlangeNotWiderThanWeb, "Text6");
  if (in.bw < steps::kMinimumWidth) s.ask(CheckId::C9, "Text6");
  if (in.h <= 0) return s.end(CheckId::HNotPositive, "Text7");
  if (in.d <= 0) return s.end(CheckId::DNotPositive, "Text8");
  if (in.h <= in.hf) return s.end(CheckId::HNotAboveHf, "Text5");
  if (in.d >= in.h) return s.end(CheckId::DNotBelowH, "Text8");
  // Puts the tension steel below the flange, inside the web: with hf = 9 a depth of 9 is still
  // refused, as it lies on the flange's lower edge.
  if (in.d <= in.hf) return s.end(CheckId::DNotAboveHf, "Text8");
  if (in.dPrime <= 0) return s.end(CheckId::DPrimeNotPositive, "Text9");
  if (in.dPrime >= in.d) return s.end(CheckId::DPrimeNotBelowD, "Text9");
  if (in.mk <= 0) return s.end(CheckId::MkNotPositive, "Text10");
  if (coefficientSteps(s, in.gammaC, in.gammaS, in.gammaF)) return s.list;
  ductilitySteps(s, in.criterio, in.beta);
  return s.list;
}

Outcome<RectangularDesignResult> designRectangularSection(const RectangularDesignInput& in) {
  RectangularDesignResult r;
  auto values = designValues(in, in.b * in.h);
  if (!values) return values.refusal();
  r.values = *values;
  const DesignValues& v = r.values;
  auto design = DimensionaRetangular(v.md, in.b, in.d, in.dPrime, v.sigmaCd, v.fyd, v.es, v.block.lambda,
                                     v.block.epsCu, v.xiLim);
  if (!design) {
    design.refusal().focus = "Text4";
    return design.refusal();
  }
  r.design = *design;
  auto steel = limitaArmadura(r.design, v.ac, v.rhoMin);
  // Unlike the refusal above, this one keeps the focus it came with.
  if (!steel) return steel.refusal();
  r.steel = *steel;
  return r;
}

Outcome<TSectionDesignResult> designTSection(const TSectionDesignInput& in) {
  TSectionDesignResult r;
  // Flange plus the web below it, so the overlap is not counted twice: the default sizes give 60 *
  // 9 + 12 * (40 - 9) = 912 cm2.
  auto values = designValues(in, in.bf * in.hf + in.bw * (in.h - in.hf));
  if (!values) return values.refusal();
  r.values = *values;
  const DesignValues& v = r.values;
  auto design = DimensionaSecaoT(v.md, in.bf, in.hf, in.bw, in.d, in.dPrime, v.sigmaCd, v.fyd, v.es,
                                 v.block.lambda, v.block.epsCu, v.xiLim);
  if (!design) {
    // The height box of this window; in the rectangular one it is Text4.
    design.refusal().focus = "Text7";
    return design.refusal();
  }
  r.design = *design;
  auto steel = limitaArmadura(r.design, v.ac, v.rhoMin);
  if (!steel) return steel.refusal();
  r.steel = *steel;
  return r;
}

}  // namespace zirta::beams
