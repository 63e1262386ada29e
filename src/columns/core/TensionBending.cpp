#include "columns/core/TensionBending.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "columns/core/AreaMostrada.h"
#include "shared/DesignRules.h"
#include "shared/MaterialChecks.h"
#include "shared/SteelStress.h"

namespace zirta::columns {

ColumnCheckList checkTieInputs(const TieInput& in) {
  using enum ColumnCheckId;
  ColumnSteps s;
  // fck below 20 MPa ends the run with the focus where it is.
  if (shared::checkFck(s.list, in.fck, "Text1")) return s.list;
  if (in.fyk <= 0 && s.stop(FykNotPositive, "Text2")) return s.list;
  if (in.es <= 0 && s.stop(EsNotPositive, "Text3")) return s.list;
  // Steel other than CA-50/CA-60 or a modulus other than 200/210 GPa: asked, not refused.
  if (shared::unusualFyk(in.fyk)) s.ask(FykUnusual, "Text2");
  if (shared::unusualEs(in.es)) s.ask(EsUnusual, "Text3");
  if (in.b <= 0 && s.stop(BNotPositive, "Text4")) return s.list;
  if (in.h <= 0 && s.stop(HNotPositive, "Text5")) return s.list;
  if (in.d <= 0 && s.stop(TieDNotPositive, "Text6")) return s.list;
  if (in.d >= in.h && s.stop(TieDNotBelowH, "Text6")) return s.list;
  if (in.dPrime <= 0 && s.stop(DPrimeNotPositive, "Text7")) return s.list;
  if (in.dPrime >= in.d && s.stop(TieDPrimeNotBelowD, "Text7")) return s.list;
  if (in.mk < 0 && s.stop(TieMkNegative, "Text8")) return s.list;
  if (in.nk <= 0 && s.stop(TieNkNotPositive, "Text9")) return s.list;
  if (in.gammaC < 1 && s.stop(GammaBelow1, "Text13")) return s.list;
  if (in.gammaS < 1 && s.stop(GammaBelow1, "Text14")) return s.list;
  if (in.gammaF < 1 && s.stop(GammaBelow1, "Text15")) return s.list;
  return s.list;
}

TieDesignValues tieDesignValues(const TieInput& in) {
  TieDesignValues v;
  v.block = shared::ParametrosBloco(in.fck);
  // kN and cm: MPa / 10 = kN/cm2, GPa x 100 = kN/cm2, kNm x 100 = kNcm.
  v.fcd = in.fck / 10 / in.gammaC;
  v.fyd = in.fyk / 10 / in.gammaS;
  v.es = in.es * 100;
  v.sigmaCd = v.block.alphaC * v.fcd;
  v.md = in.gammaF * in.mk * 100;
  v.nd = in.gammaF * in.nk;
  v.delta = in.dPrime / in.d;
  v.nu = v.nd / (in.b * in.d * v.sigmaCd);
  v.mu = v.md / (in.b * in.d * in.d * v.sigmaCd);
  return v;
}

TieMinimumRatios taxasMinimasTirante(double fck, double fyd) {
  TieMinimumRatios r;
  r.rhoF = shared::TaxaMinimaArmadura(fck, fyd);
  r.rhoT = fck <= shared::kFckPowerLawLimit ? 0.39 * std::pow(fck, 2.0 / 3.0) / fyd : 2.756 * std::log(1 + 0.11 * fck) / fyd;
  return r;
}

double taxaMinimaTracaoTotal(const TieMinimumRatios& r, double mu, double e0) {
  return r.rhoF + (r.rhoT - r.rhoF) * (e0 - mu) / e0;
}

std::variant<AsymmetricRatios, ColumnMessage> CalculaArmaduraAssimetrica(
    double xlim, double delta, double nu, double mu, double fyd, double es, const shared::StressBlock& block) {
  AsymmetricRatios r;
  const double lambda = block.lambda;
  // e0: the relative moment at which the force sits on a steel layer.
  const double e0 = 0.5 * (1 - delta) * nu;
  if (mu <= e0) {
    // Small eccentricity: no concrete, both layers yield; moments of the force about each layer.
    r.omegaPrime = (e0 - mu) / (1 - delta);
    r.omega = (e0 + mu) / (1 - delta);
    r.sigmaS = fyd;
    r.tracaoTotal = true;
    return r;
  }
  // Large eccentricity: a beam under the moment reduced to the tension steel, plus the force.
  const double muS = mu - e0;
  const double muLim = lambda * xlim * (1 - 0.5 * lambda * xlim);
  // The tension steel carries its force at the stress of its strain (as a ratio of fyd: 1 while it
  // yields, and the ratios stay as they were); below fyd where the balanced limit of a class above C50
  // lets the neutral axis pass the yield depth of the class's eps_cu.
  if (muS <= muLim) {
    const double xi = (1 - std::sqrt(1 - 2 * muS)) / lambda;
    r.sigmaS = shared::tensaoAcoTracionado(es, xi, block.epsCu, fyd);
    r.omega = (lambda * xi + nu) / (r.sigmaS / fyd);
    r.omegaPrime = 0;
    r.xi = xi;
    return r;
  }
  // Double reinforcement with the neutral axis at the ductility limit.
  const double xi23 = block.epsCu / (block.epsCu + 10);
  if (xlim < xi23) return makeColumnMessage(ColumnCheckId::TieDoubleSteelInDomain2);
  if (xlim <= delta) return makeColumnMessage(ColumnCheckId::TieEnlargeSection);
  const double epsPrime = (xlim - delta) * block.epsCu / xlim / 1000;
  const double sigmaPrime = shared::tensaoAco(es, epsPrime, fyd);
  r.xi = xlim;
  r.sigmaPrime = sigmaPrime;
  r.sigmaS = shared::tensaoAcoTracionado(es, xlim, block.epsCu, fyd);
  r.omegaPrime = (muS - muLim) * fyd / ((1 - delta) * sigmaPrime);
  r.omega = ((muS - muLim) / (1 - delta) + lambda * xlim + nu) / (r.sigmaS / fyd);
  return r;
}

TieEquilibrium FuncaoEquilibrio(double delta, double nu, double mu, double fyd, double es, double xi,
                                const shared::StressBlock& block) {
  TieEquilibrium q;
  const double epsCu = block.epsCu / 1000;
  const double epsYd = fyd / es;
  const double xiLim = epsCu / (epsYd + epsCu);
  const double xi23 = block.epsCu / (block.epsCu + 10);
  if (xi <= xi23) {
    // Domain 2 (and the whole section in tension): 10 per mil at d.
    q.sigmaS1 = fyd;
    q.sigmaS2 = shared::tensaoAco(es, 0.01 * (xi - delta) / (1 - xi), fyd);
  } else if (xi <= xiLim) {
    // Domain 3: the concrete at eps_cu, the steel at d yielding.
    q.sigmaS1 = fyd;
    q.sigmaS2 = shared::tensaoAco(es, epsCu * (xi - delta) / xi, fyd);
  } else {
    q.sigmaS2 = shared::tensaoAco(es, epsCu * (xi - delta) / xi, fyd);
    q.sigmaS1 = shared::tensaoAco(es, epsCu * (1 - xi) / xi, fyd);
  }
  if (xi > 0) {
    q.a = block.lambda * xi;
    q.bArm = 1 - 0.5 * block.lambda * xi;
  } else {
    q.a = 0;
    q.bArm = 1;
  }
  // Moments about the layer at d: the tension acts half-way between the layers.
  q.w = (mu - 0.5 * nu * (1 - delta) - q.a * q.bArm) / (1 - delta);
  q.f = (q.a + nu) * q.sigmaS2 + (q.sigmaS2 - q.sigmaS1) * q.w;
  return q;
}

namespace {

// Bounds of the search. Plain false position creeps on small moments (random ordinary sections
// were seen to need up to some 1.4 x 10^5 rounds), so the bound is far above that; the widening of the bracket stops at
// a depth of 10^15 d, where no section of this program has its equilibrium.
constexpr long kMaxFalsePositionSteps = 2'000'000;
constexpr int kMaxWidenings = 15;

struct Root {
  double xi = 0;
  TieEquilibrium q;
};

// The ratio of each face at an equilibrium state: the force of the layer at d' divided by the
// larger of the two stresses.
double faceRatio(const TieEquilibrium& q, double nu, double fyd) {
  if (std::abs(q.sigmaS1) <= std::abs(q.sigmaS2)) return q.w * fyd / q.sigmaS2;
  return (q.w + q.a + nu) * fyd / q.sigmaS1;
}

}  // namespace

std::optional<SymmetricRatio> CalculaArmaduraSimetrica(double delta, double nu, double mu, double fyd,
                                                       double es, const shared::StressBlock& block) {
  auto eq = [&](double xi) { return FuncaoEquilibrio(delta, nu, mu, fyd, es, xi, block); };
  long steps = 0;

  // A root accepted: its area is a number and not negative.
  auto accept = [&](double xi, const TieEquilibrium& q) -> std::optional<SymmetricRatio> {
    const double omega = faceRatio(q, nu, fyd);
    if (!std::isfinite(omega) || !std::isfinite(xi) || omega < 0) return std::nullopt;
    return SymmetricRatio{omega, xi, xi < 0, steps};
  };

  // Plain false position on [x1, x2] with f1 f2 <= 0, ends within the tolerance taken as roots.
  auto falsePosition = [&](double x1, TieEquilibrium q1, double x2, TieEquilibrium q2) -> std::optional<Root> {
    if (std::abs(q1.f) <= kTieResidualTolerance) return Root{x1, q1};
    if (std::abs(q2.f) <= kTieResidualTolerance) return Root{x2, q2};
    double f1 = q1.f;
    double f2 = q2.f;
    for (long n = 0; n < kMaxFalsePositionSteps; ++n) {
      const double x3 = (f2 * x1 - f1 * x2) / (f2 - f1);
      const TieEquilibrium q3 = eq(x3);
      ++steps;
      if (!std::isfinite(x3) || !std::isfinite(q3.f)) return std::nullopt;
      if (std::abs(q3.f) <= kTieResidualTolerance) return Root{x3, q3};
      if (q3.f * f1 < 0) {
        x2 = x3;
        f2 = q3.f;
      } else {
        x1 = x3;
        f1 = q3.f;
      }
    }
    return std::nullopt;
  };

  auto tryBracket = [&](double x1, const TieEquilibrium& q1, double x2,
                        const TieEquilibrium& q2) -> std::optional<SymmetricRatio> {
    if (!(q1.f * q2.f <= 0) && std::abs(q1.f) > kTieResidualTolerance &&
        std::abs(q2.f) > kTieResidualTolerance)
      return std::nullopt;
    if (const auto root = falsePosition(x1, q1, x2, q2)) return accept(root->xi, root->q);
    return std::nullopt;
  };

  // 1. The bracket [-1000, 1]: from a section wholly in tension to the neutral axis at d.
  const TieEquilibrium qLow = eq(-1000);
  const TieEquilibrium qHigh = eq(1);
  if (!std::isfinite(qLow.f) || !std::isfinite(qHigh.f)) return std::nullopt;
  if (const auto r = tryBracket(-1000, qLow, 1, qHigh)) return r;

  // 2. The ends agree in sign (or gave a negative area): the residual may still cross zero an
  //    even number of times inside the section (a compression layer close to mid-depth under
  //    small forces). Sample the range and take the first crossing whose area is not negative.
  std::array<double, 106> samples{};
  std::size_t n = 0;
  for (double x : {-1000.0, -100.0, -10.0, -3.0, -1.0}) samples[n++] = x;
  for (int k = 1; k <= 100; ++k) samples[n++] = -1.0 + 0.02 * k;
  samples[n++] = 1.0;
  TieEquilibrium qPrev = eq(samples[0]);
  for (std::size_t i = 1; i < n; ++i) {
    if (samples[i] <= samples[i - 1]) continue;
    const TieEquilibrium q = eq(samples[i]);
    if (!std::isfinite(q.f)) return std::nullopt;
    if (qPrev.f * q.f <= 0)
      if (const auto r = tryBracket(samples[i - 1], qPrev, samples[i], q)) return r;
    qPrev = q;
  }

  // 3. No depth within the section: widen upwards, [1, 10], [10, 100], ...
  double x1 = 1;
  TieEquilibrium q1 = qHigh;
  double x2 = 10;
  for (int k = 0; k < kMaxWidenings; ++k) {
    const TieEquilibrium q2 = eq(x2);
    if (!std::isfinite(q2.f)) return std::nullopt;
    if (q1.f * q2.f <= 0 || std::abs(q2.f) <= kTieResidualTolerance) return tryBracket(x1, q1, x2, q2);
    x1 = x2;
    q1 = q2;
    x2 *= 10;
  }
  return std::nullopt;
}

ResultantesTirante resultantesTirante(double delta, double omega, double omegaLinha, double fyd, double es,
                                      double xi, const shared::StressBlock& block) {
  const TieEquilibrium q = FuncaoEquilibrio(delta, 0, 0, fyd, es, xi, block);
  const double braco = 0.5 * (1 - delta);  // each layer from the mid-point between them, over d
  ResultantesTirante r;
  r.n = q.a + (omegaLinha * q.sigmaS2 - omega * q.sigmaS1) / fyd;
  r.m = q.a * (q.bArm - braco) + (omegaLinha * q.sigmaS2 + omega * q.sigmaS1) / fyd * braco;
  return r;
}

namespace {
// Depths tried: from 10^15 d above the compressed face (both layers stretched alike to the last bit)
// to 10^15 d below it.
constexpr double kProfundidadeExtrema = 1e15;
// Rounds of a bisection: enough to part two neighbouring doubles anywhere in the range.
constexpr int kRodadasBissecao = 2200;
}  // namespace

EquilibrioTirante equilibrioTirante(double delta, double nu, double mu, double omega, double omegaLinha,
                                    double fyd, double es, const shared::StressBlock& block) {
  auto forca = [&](double xi) { return resultantesTirante(delta, omega, omegaLinha, fyd, es, xi, block).n; };
  EquilibrioTirante e;
  double baixo = -kProfundidadeExtrema;
  const double nBaixo = forca(baixo);
  if (!std::isfinite(nBaixo) || nBaixo > -nu) return e;  // the layers cannot pull nu
  double alto = 1;
  while (!(forca(alto) >= -nu)) {
    if (alto >= kProfundidadeExtrema) return e;
    alto *= 10;
  }
  // The least depth whose force reaches -nu: the force never falls as the depth grows.
  for (int k = 0; k < kRodadasBissecao; ++k) {
    const double meio = 0.5 * (baixo + alto);
    if (!(meio > baixo && meio < alto)) break;
    if (forca(meio) >= -nu)
      alto = meio;
    else
      baixo = meio;
  }
  const double xi = nBaixo == -nu ? baixo : alto;
  const double m = resultantesTirante(delta, omega, omegaLinha, fyd, es, xi, block).m;
  e.xi = xi == -kProfundidadeExtrema ? -std::numeric_limits<double>::infinity() : xi;
  e.carrega = m >= mu;
  return e;
}

std::optional<RazaoSimetricaConvergida> menorRazaoSimetricaQueResiste(double delta, double nu, double mu,
                                                                      double fyd, double es,
                                                                      const shared::StressBlock& block) {
  auto carrega = [&](double omega) { return equilibrioTirante(delta, nu, mu, omega, omega, fyd, es, block); };
  // No steel pulls nothing: nu > 0 is never carried by the concrete alone.
  double baixo = 0;
  double alto = std::max(0.5 * nu, std::numeric_limits<double>::min());
  EquilibrioTirante e = carrega(alto);
  while (!e.carrega) {
    baixo = alto;
    alto *= 2;
    if (!std::isfinite(alto)) return std::nullopt;
    e = carrega(alto);
  }
  for (int k = 0; k < kRodadasBissecao; ++k) {
    const double meio = 0.5 * (baixo + alto);
    if (!(meio > baixo && meio < alto)) break;
    const EquilibrioTirante m = carrega(meio);
    if (m.carrega) {
      alto = meio;
      e = m;
    } else {
      baixo = meio;
    }
  }
  return RazaoSimetricaConvergida{alto, e.xi};
}

std::variant<AsymmetricTieResult, ColumnMessage> designAsymmetricTie(const AsymmetricTieInput& in) {
  AsymmetricTieResult r;
  // The ductility limit comes first (fyd and Es in kN/cm2).
  const auto xlim = shared::LimiteDuctilidade(in.criterio, in.beta, in.fck, in.fyk / 10 / in.gammaS, in.es * 100);
  if (!xlim) return makeColumnMessage(ColumnCheckId::TieBalancedWithRedistribution, "List2");
  r.xlim = *xlim;
  r.values = tieDesignValues(in);
  const TieDesignValues& v = r.values;
  auto ratios = CalculaArmaduraAssimetrica(r.xlim, v.delta, v.nu, v.mu, v.fyd, v.es, v.block);
  if (auto* refusal = std::get_if<ColumnMessage>(&ratios)) return *refusal;
  r.ratios = std::get<AsymmetricRatios>(ratios);
  const double toArea = in.b * in.d * v.sigmaCd / v.fyd;
  const double as = r.ratios.omega * toArea;
  const double asLinha = r.ratios.omegaPrime * toArea;
  r.asCalculada = as;
  r.asLinhaCalculada = asLinha;

  // Minimum reinforcement on the gross section b h (fck and fyd in MPa).
  const TieMinimumRatios rho = taxasMinimasTirante(in.fck, v.fyd * 10);
  if (!r.ratios.tracaoTotal) {
    r.asMin = rho.rhoF * in.b * in.h;
    if (r.asCalculada < r.asMin) r.asCalculada = r.asMin;  // A's stays as computed
  } else {
    const double e0 = 0.5 * (1 - v.delta) * v.nu;
    r.asMin = taxaMinimaTracaoTotal(rho, v.mu, e0) * in.b * in.h;
    const double total = as + asLinha;  // = nu b d sigma_cd / fyd > 0
    if (total < r.asMin) {
      // The minimum holds for the sum; the share of each face is kept.
      const double k = r.asMin / total;
      r.asCalculada *= k;
      r.asLinhaCalculada *= k;
    }
  }
  // The areas the forces require, never written below; a minimum that governs, as written.
  r.asMostrada = std::max(areaFechadaMostrada(as), areaEscrita(r.asCalculada));
  r.asLinhaMostrada = std::max(areaFechadaMostrada(asLinha), areaEscrita(r.asLinhaCalculada));
  return r;
}

std::variant<SymmetricTieResult, ColumnMessage> designSymmetricTie(const TieInput& in) {
  SymmetricTieResult r;
  r.values = tieDesignValues(in);
  const TieDesignValues& v = r.values;
  const auto ratio = CalculaArmaduraSimetrica(v.delta, v.nu, v.mu, v.fyd, v.es, v.block);
  if (!ratio) return makeColumnMessage(ColumnCheckId::NeutralAxisNotFound);
  r.ratio = *ratio;
  const auto convergida = menorRazaoSimetricaQueResiste(v.delta, v.nu, v.mu, v.fyd, v.es, v.block);
  if (!convergida) return makeColumnMessage(ColumnCheckId::NeutralAxisNotFound);
  r.convergida = *convergida;
  const double toArea = in.b * in.d * v.sigmaCd / v.fyd;
  r.asNecessaria = r.convergida.omega * toArea;
  auto carrega = [&](double as) {
    const double omega = as / toArea;
    return equilibrioTirante(v.delta, v.nu, v.mu, omega, omega, v.fyd, v.es, v.block).carrega;
  };
  // The search's root as written where it carries; otherwise the least cent that does.
  const auto forcas = areaMostrada(r.ratio.omega * toArea, r.asNecessaria, kAreaMaximaTentada, carrega);
  if (!forcas) return makeColumnMessage(ColumnCheckId::NeutralAxisNotFound);

  const TieMinimumRatios rho = taxasMinimasTirante(in.fck, v.fyd * 10);
  double minimoDaFace = 0;
  if (!r.convergida.tracaoTotal()) {
    r.asMin = rho.rhoF * in.b * in.h;  // each face
    minimoDaFace = r.asMin;
  } else {
    const double e0 = 0.5 * (1 - v.delta) * v.nu;
    r.asMin = taxaMinimaTracaoTotal(rho, v.mu, e0) * in.b * in.h;  // both faces together
    minimoDaFace = r.asMin / 2;
  }
  r.asMostrada = std::max(*forcas, areaEscrita(minimoDaFace));
  return r;
}

}  // namespace zirta::columns
