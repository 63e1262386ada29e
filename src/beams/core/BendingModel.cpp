#include "beams/core/BendingModel.h"

#include <cmath>

#include "shared/SteelStress.h"

namespace zirta::beams {

using shared::tensaoAco;
using shared::tensaoAcoTracionado;

double areaBarra(double phi) {
  constexpr double pi = 3.141592654;  // the value the bar tables of the program are built with
  const double diameterCm = phi / 10;
  return pi * diameterCm * diameterCm / 4;
}

double xi23(double epsCu) { return epsCu / (epsCu + 10); }

namespace {

// True when the compression steel (at d'/d) lies at or above the limit depth of the neutral axis, where
// it would take no compression. xi_lim (0.8 Beta - 0.35, ...) and d'/d are decimal ratios whose binary
// values can miss each other by a few units in the last place (16.2 / 36 against 0.8 - 0.35), so two
// ratios closer than 1e-12 are taken as equal; otherwise the steel would be given a stress of the order
// of 1e-15 kN/cm2 and an absurd area.
bool comprimidaAcimaDoLimite(double xiLim, double delta) { return xiLim - delta <= 1e-12; }

}  // namespace

Outcome<double> LimiteDuctilidade(std::string_view criterio, double beta, double fck, double fyd,
                                  double es) {
  if (const auto xi = shared::LimiteDuctilidade(criterio, beta, fck, fyd, es)) return *xi;
  return makeMessage(CheckId::C11);
}

Outcome<RectangularDesign> DimensionaRetangular(double md, double bc, double d, double dPrime,
                                                double sigmaCd, double fyd, double es, double lambda,
                                                double epsCu, double xiLim) {
  RectangularDesign r;
  r.mu = md / (bc * d * d * sigmaCd);
  r.muLim = lambda * xiLim * (1 - 0.5 * lambda * xiLim);
  if (r.mu <= r.muLim) {
    r.xi = (1 - std::sqrt(1 - 2 * r.mu)) / lambda;
    r.sigmaS = tensaoAcoTracionado(es, r.xi, epsCu, fyd);
    r.as = lambda * r.xi * bc * d * sigmaCd / r.sigmaS;
    r.asPrime = 0;
    return r;
  }
  // Neutral axis held at the ductility limit; the excess moment goes to a steel couple.
  if (xiLim < xi23(epsCu)) return makeMessage(CheckId::R1);
  const double delta = dPrime / d;
  if (comprimidaAcimaDoLimite(xiLim, delta)) return makeMessage(CheckId::R2);
  const double epsSPrime = (xiLim - delta) * epsCu / xiLim / 1000;
  r.sigmaSPrime = tensaoAco(es, epsSPrime, fyd);
  r.sigmaS = tensaoAcoTracionado(es, xiLim, epsCu, fyd);
  r.doubleReinforced = true;
  r.xi = xiLim;
  r.asPrime = (r.mu - r.muLim) * bc * d * sigmaCd / ((1 - delta) * r.sigmaSPrime);
  r.as = ((r.mu - r.muLim) / (1 - delta) + lambda * xiLim) * bc * d * sigmaCd / r.sigmaS;
  return r;
}

Outcome<TSectionDesign> DimensionaSecaoT(double md, double bf, double hf, double bw, double d,
                                         double dPrime, double sigmaCd, double fyd, double es,
                                         double lambda, double epsCu, double xiLim) {
  TSectionDesign t;
  t.mu = md / (bf * d * d * sigmaCd);
  t.betaF = hf / d;
  t.k = bw / bf;
  t.muF = t.betaF * (1 - 0.5 * t.betaF);
  const double blockAtLimit = lambda * xiLim;
  if (blockAtLimit <= t.betaF) {
    // The block at the limit never leaves the flange: a rectangle of width bf.
    auto rect = DimensionaRetangular(md, bf, d, dPrime, sigmaCd, fyd, es, lambda, epsCu, xiLim);
    if (!rect) return rect.refusal();
    t.rectangularAtLimit = true;
    t.xi = rect->xi;
    t.sigmaS = rect->sigmaS;
    t.muLim = rect->muLim;
    t.doubleReinforced = rect->doubleReinforced;
    t.as = rect->as;
    t.asPrime = rect->asPrime;
    const double unit = bf * d * sigmaCd / fyd;
    t.omega = t.as / unit;
    t.omegaPrime = t.asPrime / unit;
    return t;
  }
  const double omegaLim = t.betaF + t.k * (blockAtLimit - t.betaF);
  t.muLim = t.muF + t.k * (blockAtLimit - t.betaF) * (1 - 0.5 * (blockAtLimit + t.betaF));
  if (t.mu <= t.muLim) {
    // blockDepth: depth of the stress block / d, lambda xi.
    double blockDepth = 0;
    if (t.mu <= t.muF) {
      t.omega = 1 - std::sqrt(1 - 2 * t.mu);
      blockDepth = t.omega;
    } else {
      // Flange overhangs take their full force; the web works as a rectangle of width bw.
      const double muWeb = (t.mu - t.muF) / t.k + t.muF;
      blockDepth = 1 - std::sqrt(1 - 2 * muWeb);
      t.omega = t.k * blockDepth + (1 - t.k) * t.betaF;
      t.blockInWeb = true;
    }
    t.omegaPrime = 0;
    t.xi = blockDepth / lambda;
  } else {
    if (xiLim < xi23(epsCu)) return makeMessage(CheckId::R1);
    const double delta = dPrime / d;
    if (comprimidaAcimaDoLimite(xiLim, delta)) return makeMessage(CheckId::R2);
    const double epsSPrime = (xiLim - delta) * epsCu / xiLim / 1000;
    const double sigmaSPrime = tensaoAco(es, epsSPrime, fyd);
    t.doubleReinforced = true;
    t.blockInWeb = true;
    t.xi = xiLim;
    t.omegaPrime = (t.mu - t.muLim) * fyd / ((1 - delta) * sigmaSPrime);
    t.omega = (t.mu - t.muLim) / (1 - delta) + omegaLim;
  }
  // omega is the force of the tension steel over bf d sigma_cd; the steel carries it at the stress
  // of its strain at the depth xi d (below fyd past the yield depth of the concrete class's eps_cu).
  t.sigmaS = tensaoAcoTracionado(es, t.xi, epsCu, fyd);
  t.as = t.omega * bf * d * sigmaCd / t.sigmaS;
  t.asPrime = t.omegaPrime * bf * d * sigmaCd / fyd;
  return t;
}

Outcome<Reinforcement> limitaArmadura(Reinforcement steel, double ac, double rhoMin) {
  const double asMin = rhoMin * ac;
  if (steel.as < asMin) steel.as = asMin;
  const double rho = (steel.as + steel.asPrime) / ac;
  if (rho > 0.04) return makeMessage(CheckId::R3);
  return steel;
}

}  // namespace zirta::beams
