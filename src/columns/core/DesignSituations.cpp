#include "columns/core/DesignSituations.h"

#include <algorithm>
#include <cmath>

#include "shared/DesignRules.h"
#include "shared/MaterialChecks.h"

namespace zirta::columns {

namespace {

// Lower and upper factors on the CEB secant modulus within which a typed Ecs is taken as reasonable.
constexpr double kEcsLowFactor = 0.7;
constexpr double kEcsHighFactor = 1.3;
// Largest creep coefficient accepted without a question.
constexpr double kPhiMax = 5;
// Smallest column dimension (cm) and section area (cm2) of NBR-6118.
constexpr double kMinDimension = 14;
constexpr double kMinArea = 360;
// Slenderness above which the simplified method does not apply, and above which creep is counted.
constexpr double kLambdaMax = 90;
constexpr double kLambdaCreep = 50;
// A creep factor above a million means a service force at the critical load for any practical
// purpose: the eccentricities would be meaningless (and soon overflow).
constexpr double kMaxCreepFactor = 1e6;

double ecsCeb(double fck) { return 18275.0 * std::cbrt((fck + 8.0) / 10.0); }

// The values of one direction that do not depend on the moments: le and h in cm, i in cm4, ecs in
// kN/cm2.
DirecaoSituacoes direcao(double le, double h, double inertia, double area, double nu, double ecs,
                         double phi, double fk)
{
  DirecaoSituacoes d;
  d.lambda = le / std::sqrt(inertia / area);
  d.ea = le / 400.0;
  d.e1min = 1.5 + 0.03 * h;
  // le²/10 times the curvature 0.005/((ν + 0.5) h).
  d.e2 = 0.005 * le * le / (10.0 * (nu + 0.5) * h);
  if (d.lambda > kLambdaCreep) {
    d.ne = kPiSquaredSituacoes * ecs * inertia / (le * le);
    if (d.ne > fk) d.kphi = std::exp(phi * fk / (d.ne - fk)) - 1.0;
  }
  return d;
}

// Free direction: first order max(ea, e1,min), creep on ea.
void direcaoLivre(DirecaoSituacoes& d)
{
  d.ec = d.lambda > kLambdaCreep ? d.ea * d.kphi : 0.0;
  d.etot = std::max(d.ea, d.e1min) + d.e2 + d.ec;
}

// Loaded direction: intermediate section on eC + ea; creep on eC + ea. The edge column compares the
// total with the end-section value; the corner column does not.
void direcaoCarregada(DirecaoSituacoes& d, const ExcentricidadesExtremidade& e, bool comExtremidade)
{
  const double e1 = std::max(e.eC + d.ea, d.e1min);
  d.ec = d.lambda > kLambdaCreep ? (e.eC + d.ea) * d.kphi : 0.0;
  d.etot = e1 + d.e2 + d.ec;
  if (comExtremidade) d.etot = std::max(d.etot, std::max(e.eA + d.ea, d.e1min));
}

}  // namespace

ColumnCheckList checkSituacoesInputs(const SituacoesInput& in)
{
  using enum ColumnCheckId;
  ColumnSteps s;
  if (shared::checkFck(s.list, in.fck, "Text1")) return s.list;
  if (in.ecs <= 0 && s.stop(EcsNotPositive, "Text2")) return s.list;
  const double eref = ecsCeb(in.fck);
  if (in.ecs < kEcsLowFactor * eref || in.ecs > kEcsHighFactor * eref) s.ask(EcsUnusual, "Text2");
  if (in.phi > kPhiMax) s.ask(CreepAbove5, "Text17");
  if (in.gammaC < 1 && s.stop(GammaBelow1, "Text3")) return s.list;
  if (in.gammaF < 1 && s.stop(GammaBelow1, "Text4")) return s.list;
  if (in.hx < kMinDimension) s.ask(DimensionBelow14, "Text5");
  if (in.hy < kMinDimension) s.ask(DimensionBelow14, "Text6");
  // A dimension of 0 let through by No: it divides the second-order eccentricity and the diagram.
  if (in.hx <= 0 && s.stop(SituationHxNotPositive, "Text5")) return s.list;
  if (in.hy <= 0 && s.stop(SituationHyNotPositive, "Text6")) return s.list;
  const PropriedadesSecao p = propriedadesSecao(in);
  if (p.ix == 0 && s.stop(InertiaZero, "Text15")) return s.list;
  if (p.iy == 0 && s.stop(InertiaZero, "Text16")) return s.list;
  if (p.ac == 0 && s.stop(SectionAreaZero, "Text7")) return s.list;
  if (p.ac < kMinArea) s.push(makeColumnMessage(AreaBelow360, "Text5"));
  if (in.lex == 0 && s.stop(LexZero, "Text8")) return s.list;
  if (in.ley == 0 && s.stop(LeyZero, "Text9")) return s.list;
  if (in.fk == 0 && s.stop(FkZero, "Text14")) return s.list;
  return s.list;
}

bool isSituacoesWarning(const ColumnMessage& m) { return m.id == ColumnCheckId::AreaBelow360; }

int tipoPilar(const SituacoesInput& in)
{
  const bool momentosX = in.max != 0 || in.mbx != 0;
  const bool momentosY = in.may != 0 || in.mby != 0;
  if (momentosX && momentosY) return 4;
  if (momentosY) return 3;
  if (momentosX) return 2;
  return 1;
}

std::string_view textoTipoPilar(int tipo)
{
  switch (tipo) {
    case 1:
      return "PILAR INTERMEDIÁRIO";
    case 2:
    case 3:
      return "PILAR DE EXTREMIDADE";
    default:
      return "PILAR DE CANTO";
  }
}

int numeroSituacoes(int tipo) { return tipo == 4 ? 6 : 2; }

PropriedadesSecao propriedadesSecao(const SituacoesInput& in)
{
  if (in.outraSecao) return {in.ac, in.ix, in.iy};
  return {in.hx * in.hy, in.hx * in.hx * in.hx * in.hy / 12.0, in.hy * in.hy * in.hy * in.hx / 12.0};
}

ExcentricidadesExtremidade ordenaExtremidades(double eAd, double eBd)
{
  ExcentricidadesExtremidade e;
  e.eA = std::max(std::abs(eAd), std::abs(eBd));
  e.eB = std::min(std::abs(eAd), std::abs(eBd));
  if (eAd != 0 && eBd != 0 && ((eAd < 0) != (eBd < 0))) e.eB = -e.eB;
  e.eC = std::max(0.6 * e.eA + 0.4 * e.eB, 0.4 * e.eA);
  return e;
}

SituacoesRun DeterminaSituacoesCalculo(const SituacoesInput& in)
{
  using enum ColumnCheckId;
  SituacoesRun run;
  run.tipo = tipoPilar(in);
  SituacoesResult& r = run.result;
  r.tipo = run.tipo;

  // kN and cm from here on.
  const PropriedadesSecao p = propriedadesSecao(in);
  const double nd = in.gammaF * in.fk;
  const double fcd = in.fck / 10.0 / in.gammaC;
  const double ecs = in.ecs / 10.0;
  const double lex = in.lex * 100.0;
  const double ley = in.ley * 100.0;
  r.nu = std::max(nd / (p.ac * fcd), 0.5);
  r.x = direcao(lex, in.hx, p.ix, p.ac, r.nu, ecs, in.phi, in.fk);
  r.y = direcao(ley, in.hy, p.iy, p.ac, r.nu, ecs, in.phi, in.fk);

  if (r.y.lambda > kLambdaMax || r.x.lambda > kLambdaMax) {
    run.refusal = makeColumnMessage(SlenderColumn);
    return run;
  }
  // The creep factor needs a service force below the critical load of the direction.
  for (const DirecaoSituacoes* d : {&r.x, &r.y}) {
    if (d->lambda <= kLambdaCreep) continue;
    if (!(d->ne > in.fk)) {
      run.refusal = makeColumnMessage(FkNotBelowCriticalLoad, "Text14");
      return run;
    }
    if (!(d->kphi <= kMaxCreepFactor)) {
      run.refusal = makeColumnMessage(FkNearCriticalLoad, "Text14");
      return run;
    }
  }

  // End eccentricities (cm) from the initial service moments.
  const double eAx = 100.0 * in.max / in.fk;
  const double eBx = 100.0 * in.mbx / in.fk;
  const double eAy = 100.0 * in.may / in.fk;
  const double eBy = 100.0 * in.mby / in.fk;

  switch (run.tipo) {
    case 1:
      direcaoLivre(r.x);
      direcaoLivre(r.y);
      r.situacoes = {{r.x.etot, 0.0}, {0.0, r.y.etot}};
      break;
    case 2:
      direcaoCarregada(r.x, ordenaExtremidades(eAx, eBx), true);
      direcaoLivre(r.y);
      r.situacoes = {{r.x.etot, 0.0}, {0.0, r.y.etot}};
      break;
    case 3:
      direcaoLivre(r.x);
      direcaoCarregada(r.y, ordenaExtremidades(eAy, eBy), true);
      r.situacoes = {{0.0, r.y.etot}, {r.x.etot, 0.0}};
      break;
    default: {
      const ExcentricidadesExtremidade ox = ordenaExtremidades(eAx, eBx);
      const ExcentricidadesExtremidade oy = ordenaExtremidades(eAy, eBy);
      direcaoCarregada(r.x, ox, false);
      direcaoCarregada(r.y, oy, false);
      // End sections: the moments as typed, the accidental eccentricity of one direction at a time.
      r.situacoes = {
          {std::max(std::abs(eAx) + r.x.ea, r.x.e1min), std::abs(eAy)},
          {std::abs(eAx), std::max(std::abs(eAy) + r.y.ea, r.y.e1min)},
          {std::max(std::abs(eBx) + r.x.ea, r.x.e1min), std::abs(eBy)},
          {std::abs(eBx), std::max(std::abs(eBy) + r.y.ea, r.y.e1min)},
          {r.x.etot, oy.eC},
          {ox.eC, r.y.etot},
      };
      break;
    }
  }
  return run;
}

std::optional<double> ecsSituacoes(double fck, std::string_view formula)
{
  if (formula == "CEB/90") return ecsCeb(fck);
  if (formula == "NBR-6118") return fck <= shared::kFckPowerLawLimit ? 4760.0 * std::sqrt(fck) : ecsCeb(fck);
  return std::nullopt;
}

}  // namespace zirta::columns
