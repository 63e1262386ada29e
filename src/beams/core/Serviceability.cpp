#include "beams/core/Serviceability.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "shared/DesignRules.h"

namespace zirta::beams {

double CalculaMomentos(const ServiceLoading& cargas, double l, int n, std::vector<double>& momentos) {
  n = std::clamp(n, 2, kMaxServicePoints);
  momentos.assign(static_cast<std::size_t>(n), 0.0);
  const double delta = l / (n - 1);
  // The abscissa is accumulated, so the last point lands on l up to the rounding of the sums.
  double x = -delta;
  for (int i = 0; i < n; ++i) {
    x += delta;
    double M = 0;
    for (const ConcentratedLoad& q : cargas.forces) {
      // Left reaction of the force and of the applied moment on the simply supported span.
      const double R = ((l - q.a) * q.P - q.M) / l;
      if (x <= q.a)
        M += R * x;
      else
        M += R * x - (x - q.a) * q.P + q.M;
    }
    for (const UniformSegment& s : cargas.segments) {
      const double R = (l - s.b - s.c + s.c / 2) * (s.c * s.p) / l;
      if (x <= s.b)
        M += R * x;
      else if (x <= s.b + s.c)
        M += R * x - (x - s.b) * (x - s.b) * s.p / 2;
      else
        M += R * x - (x - s.b - s.c / 2) * s.c * s.p;
    }
    // The end moments vary linearly: +Xa at the left support, -Xb at the right one.
    M = (1 - x / l) * cargas.Xa + M - x * cargas.Xb / l;
    momentos[static_cast<std::size_t>(i)] = M;
  }
  double mmax = 0;
  for (double M : momentos)
    if (M > mmax) mmax = M;
  return mmax;
}

namespace {

struct Stage {
  double xi = 0;
  double i = 0;
};

// Uncracked section: concrete of depth eta and both steel areas weighted by the modular ratio.
Stage uncracked(double n, double eta, double delta, double rho, double rhoP) {
  Stage s;
  s.xi = (eta * eta + 2 * n * (rho + rhoP * delta)) / (2 * (eta + n * (rho + rhoP)));
  s.i = (3 * s.xi * (1 - delta * delta) + 2 * delta * delta * delta + 3 * delta * delta - 1) / 6 +
        n * rhoP * (s.xi - delta) * (1 - delta);
  return s;
}

// Cracked section: the compressed concrete above the neutral axis and both steel areas.
Stage cracked(double n, double delta, double rho, double rhoP) {
  Stage s;
  const double a = n * (rho + rhoP);
  s.xi = -a + std::sqrt(a * a + 2 * n * (rho + rhoP * delta));
  s.i = s.xi * s.xi * (3 - s.xi) / 6 + n * rhoP * (s.xi - delta) * (1 - delta);
  return s;
}

}  // namespace

SectionProperties PropriedadesSecao(const SectionPropertiesInput& in) {
  SectionProperties p;
  p.n = in.Es / in.Ecs;
  const double eta = 1 + in.delta;
  const Stage s1 = uncracked(p.n, eta, in.delta, in.rho, in.rhoPrime);
  p.xi1 = s1.xi;
  p.i1 = s1.i;
  // Tensile strength reached at the bottom fibre of the uncracked section.
  p.Mr = in.fct * p.i1 * in.b * in.d * in.d / (eta - p.xi1);
  const Stage s2 = cracked(p.n, in.delta, in.rho, in.rhoPrime);
  p.xi2 = s2.xi;
  p.i2 = s2.i;
  // Long-term sections: the concrete creeps, the steel weighs n (1 + 0.8 phi).
  p.nPhi = p.n * (1 + 0.8 * in.phi);
  const Stage s1p = uncracked(p.nPhi, eta, in.delta, in.rho, in.rhoPrime);
  const Stage s2p = cracked(p.nPhi, in.delta, in.rho, in.rhoPrime);
  p.xi1Phi = s1p.xi;
  p.i1Phi = s1p.i;
  p.xi2Phi = s2p.xi;
  p.i2Phi = s2p.i;
  const double x1 = p.xi1, x1p = p.xi1Phi, x2 = p.xi2, x2p = p.xi2Phi;
  p.kPhi1 = (x1 * x1 * (3 * x1p - x1) + (eta - x1) * (eta - x1) * (3 * (eta - x1p) - (eta - x1))) /
            (6 * p.i1Phi);
  p.kPhi2 = x2 * x2 * (3 * x2p - x2) / (6 * p.i2Phi);
  p.kcs1 = eta * (x1p - eta / 2) / p.i1Phi;
  p.kcs2 = x2 * (x2p - x2 / 2) / p.i2Phi;
  return p;
}

StageCurvatures CalculaRigidezes(const SectionPropertiesInput& in, const SectionProperties& p,
                                 double epsCs, const std::vector<double>& momentos) {
  StageCurvatures k;
  const double d3 = in.d * in.d * in.d;
  for (double M : momentos) {
    const double k1 = M / (in.Ecs * in.b * p.i1 * d3);
    k.estadioI.push_back(k1 + in.phi * p.kPhi1 * k1 + epsCs * p.kcs1 / in.d);
    const double k2 = M / (in.Ecs * in.b * p.i2 * d3);
    k.estadioII.push_back(k2 + p.kPhi2 * in.phi * k2 + epsCs * p.kcs2 / in.d);
  }
  return k;
}

namespace {

// Composite Simpson rule over points 0..last (last even) of f(x_i) with spacing h.
template <class F>
double simpson(int last, double h, F&& f) {
  double s = 0;
  for (int i = 0; i + 2 <= last; i += 2)
    s += h / 3 * (f(i) + 4 * f(i + 1) + f(i + 2));
  return s;
}

}  // namespace

double CalculaFlecha(const std::vector<double>& curvatura, double l) {
  const int n = static_cast<int>(curvatura.size());
  if (n < 3) return 0;
  const double h = l / (n - 1);
  auto k = [&curvatura](int i) { return curvatura[static_cast<std::size_t>(i)]; };
  // Rotation of the left end from the condition of no deflection at the right support.
  const double theta = simpson(n - 1, h, [&](int i) { return k(i) * (l - i * h); }) / l;
  const int m = (n - 1) / 2;  // the midspan point
  return theta * l / 2 - simpson(m, h, [&](int i) { return k(i) * (l / 2 - i * h); });
}

// ------------------------------------------------------------------------------------------------

ConcreteLayers camadasSecao(const LayeredSectionInput& in) {
  ConcreteLayers c;
  constexpr int half = kServiceLayers / 2;
  for (int k = 0; k < kServiceLayers; ++k) {
    const auto i = static_cast<std::size_t>(k);
    if (in.tee) {
      if (k < half) {
        c.thickness[i] = in.hf / half;
        c.depth[i] = (k + 0.5) * in.hf / half;
        c.width[i] = in.bf;
      } else {
        c.thickness[i] = (in.h - in.hf) / half;
        c.depth[i] = in.hf + (k - half + 0.5) * (in.h - in.hf) / half;
        c.width[i] = in.bw;
      }
    } else {
      c.thickness[i] = in.h / kServiceLayers;
      c.depth[i] = (k + 0.5) * in.h / kServiceLayers;
      c.width[i] = in.b;
    }
  }
  return c;
}

LayerState EsforcosCamadas(const ConcreteLayers& camadas, const LayeredSectionInput& in, double EcEf,
                           double As, double AsPrime, bool cracked, double x) {
  LayerState s;
  double N = 0;
  for (std::size_t k = 0; k < static_cast<std::size_t>(kServiceLayers); ++k) {
    const double y = camadas.depth[k];
    const double t = camadas.thickness[k];
    const double w = camadas.width[k];
    const double top = (x - (y - t / 2)) * EcEf;
    const double bottom = (x - (y + t / 2)) * EcEf;
    double sm = (top + bottom) / 2;
    // Height of the resultant of the trapezoidal stress block above the layer's bottom edge.
    const double e = std::abs(sm) > 1e-9 ? t * (2 * top + bottom) / (6 * sm) : 0.0;
    // A cracked layer carries no tension; a layer whose mean is compressive counts whole.
    if (cracked && sm < 0) sm = 0;
    s.stress[k] = sm;
    s.moment[k] = t * w * sm * (in.d - y - t / 2 + e);
    N += w * t * sm;
  }
  s.N = N + in.Es * ((x - in.dSecond) * AsPrime - (in.d - x) * As);
  return s;
}

namespace {

double stiffness(const LayerState& s, const LayeredSectionInput& in, double x, double AsPrime) {
  double EI = 0;
  for (double m : s.moment) EI += m;
  // The moments are taken about the level of As, which therefore adds nothing.
  return EI + in.Es * AsPrime * (x - in.dSecond) * (in.d - in.dSecond);
}

}  // namespace

Outcome<NeutralAxisResult> ProcuraLinhaNeutra(const ConcreteLayers& camadas, const LayeredSectionInput& in,
                                              double EcEf, double As, double AsPrime, bool cracked) {
  auto force = [&](double x) { return EsforcosCamadas(camadas, in, EcEf, As, AsPrime, cracked, x); };
  NeutralAxisResult r;
  double xLo = 0;
  LayerState sLo = force(xLo);
  double nLo = sLo.N;
  // A section that bends with no stiffness (a steel modulus of 0 leaves the cracked section nothing)
  // has no usable neutral axis either.
  auto found = [&r]() -> Outcome<NeutralAxisResult> {
    if (!(r.EI > 0) || !std::isfinite(r.EI)) return makeMessage(CheckId::NeutralAxisNotFound);
    return r;
  };
  if (std::abs(nLo) < kAxialForceTolerance) {
    r.x = 0;
    r.N = nLo;
    r.EI = stiffness(sLo, in, 0, AsPrime);
    return found();
  }
  double xHi = in.h;
  LayerState sHi = force(xHi);
  double nHi = sHi.N;
  if (std::abs(nHi) < kAxialForceTolerance) {
    r.x = xHi;
    r.N = nHi;
    r.EI = stiffness(sHi, in, xHi, AsPrime);
    return found();
  }
  if (!(nLo * nHi < 0)) return makeMessage(CheckId::NeutralAxisNotFound);

  // False position keeps one end fixed when the force is strongly curved (a wide, lightly reinforced
  // cracked section), and then creeps towards the root. The Illinois correction halves the force kept
  // at an end that stays twice in a row, and a halving of the bracket is taken whenever two steps did
  // not shrink it by half: the bracket always closes.
  int side = 0;  // end replaced by the last step: -1 lower, +1 upper
  double widthBefore = xHi - xLo;
  int sinceCheck = 0;
  for (int step = 1; step <= kMaxNeutralAxisSteps; ++step) {
    double x;
    if (sinceCheck == 2) {
      sinceCheck = 0;
      if (xHi - xLo > 0.5 * widthBefore)
        x = 0.5 * (xLo + xHi);
      else
        x = (xLo * nHi - nLo * xHi) / (nHi - nLo);
      widthBefore = xHi - xLo;
    } else {
      x = (xLo * nHi - nLo * xHi) / (nHi - nLo);
    }
    ++sinceCheck;
    const LayerState s = force(x);
    r.steps = step;
    r.x = x;
    r.N = s.N;
    if (!(std::abs(s.N) > kAxialForceTolerance)) {
      if (std::isnan(s.N)) break;
      r.EI = stiffness(s, in, x, AsPrime);
      return found();
    }
    if (s.N * nLo < 0) {
      xHi = x;
      nHi = s.N;
      if (side == +1) nLo /= 2;
      side = +1;
    } else {
      xLo = x;
      nLo = s.N;
      if (side == -1) nHi /= 2;
      side = -1;
    }
  }
  return makeMessage(CheckId::NeutralAxisNotFound);
}

Outcome<SectionAnalysis> AnalisaSecao(const LayeredSectionInput& in) {
  SectionAnalysis a;
  a.EcEf = in.Ecs / (1 + in.phi);
  const ConcreteLayers camadas = camadasSecao(in);

  const auto gross = ProcuraLinhaNeutra(camadas, in, a.EcEf, 0, 0, false);
  if (!gross) return gross.refusal();
  a.xc = gross->x;
  a.Ic = gross->EI / a.EcEf;

  const auto stage1 = ProcuraLinhaNeutra(camadas, in, a.EcEf, in.As, in.AsPrime, false);
  if (!stage1) return stage1.refusal();
  a.x1 = stage1->x;
  a.EI1 = stage1->EI;
  a.Mr = in.fct * a.EI1 / (a.EcEf * (in.h - a.x1));

  const auto stage2 = ProcuraLinhaNeutra(camadas, in, a.EcEf, in.As, in.AsPrime, true);
  if (!stage2) return stage2.refusal();
  a.x2 = stage2->x;
  a.EI2 = stage2->EI;
  a.steps = std::max({gross->steps, stage1->steps, stage2->steps});

  a.n = in.Es / a.EcEf;
  // Shrinkage of the concrete restrained by the steel: first moment of the steel about each axis.
  const double S1 = (in.d - a.x1) * in.As - (a.x1 - in.dSecond) * in.AsPrime;
  const double S2 = (in.d - a.x2) * in.As - (a.x2 - in.dSecond) * in.AsPrime;
  a.kcs1 = a.n * in.epsCs * S1 / (a.EI1 / a.EcEf);
  a.kcs2 = in.epsCs * a.n * S2 / (a.EI2 / a.EcEf);
  return a;
}

std::vector<double> CurvaturaEurocode(const std::vector<double>& momentos, double EI1, double EI2,
                                      double kcs1, double kcs2, double Mr) {
  std::vector<double> k;
  k.reserve(momentos.size());
  for (double M : momentos) {
    const double k1 = M / EI1 + kcs1;
    const double k2 = M / EI2 + kcs2;
    const double zeta = M <= Mr ? 0.0 : 1 - 0.5 * (Mr / M) * (Mr / M);
    k.push_back((1 - zeta) * k1 + zeta * k2);
  }
  return k;
}

// ------------------------------------------------------------------------------------------------

Outcome<CrackWidths> CalculaAberturaFissuras(const LayeredSectionInput& in, double bw, double diametro,
                                             double M) {
  CrackWidths w;
  if (M <= 0) return w;
  LayeredSectionInput shortTerm = in;
  shortTerm.phi = 0;
  const auto a = AnalisaSecao(shortTerm);
  if (!a) return a.refusal();
  w.computed = true;
  w.analise = *a;
  w.x2 = a->x2;
  const double Es = in.Es, fct = in.fct, eps = in.epsCs, h = in.h, d = in.d;
  // Steel stress of the cracked section, then with the shrinkage of the concrete around the bars.
  w.sigmaS2 = M * Es * (d - a->x2) / a->EI2;
  w.sigmaS = w.sigmaS2 + 0.5 * Es * eps;
  const double n = Es / in.Ecs;

  // CEB/90: effective tension area around the bars.
  w.hef = std::min(2.5 * (h - d), (h - a->x2) / 3);
  w.rhoR = in.As / (bw * w.hef);
  const double rr = w.rhoR;
  w.sigmaSr = fct * (1 + n * rr) / rr;
  if (w.sigmaS < w.sigmaSr) {
    // Crack formation: the bond over the transfer length sets the crack spacing.
    const double tauBk = 1.35 * fct;
    const double de = std::max(0.0, w.sigmaS / Es - 0.6 * fct * (1 + n * rr) / (rr * Es));
    w.wCeb = (de + 0.5 * eps) * w.sigmaS * diametro / (2 * tauBk * (1 + n * rr));
  } else {
    w.stabilised = true;
    const double de = std::max(0.0, w.sigmaS / Es - 0.38 * fct * (1 + n * rr) / (rr * Es));
    w.wCeb = (de + 0.5 * eps) * diametro / (3.6 * rr);
  }

  // NBR-6118, ribbed bars (eta1 = 2.25): concrete within 7.5 diameters of the bars; diameter in mm,
  // so 0.75 diametro is in cm.
  const double acr = bw * ((h - d) + 0.75 * diametro);
  const double rhoR = in.As / acr;
  const double s2 = w.sigmaS2;
  w.w1 = diametro * s2 * 3 * s2 / (28.125 * Es * fct);
  w.w2 = diametro * s2 * (4 / rhoR + 45) / (28.125 * Es);
  w.wNbr = w.w1 <= w.w2 ? w.w1 : w.w2;
  return w;
}

double resistenciaTracao(double fck) {
  const double mpa = fck <= shared::kFckPowerLawLimit ? 0.3 * std::pow(fck, 2.0 / 3.0) : 2.12 * std::log(1 + 0.11 * fck);
  return mpa / 10;
}

// ------------------------------------------------------------------------------------------------

namespace {

// NBR-6118 immediate deflection with Branson's equivalent inertia, and the long-term total.
void metodoNbr(ServiceResult& r, double Ecs, double l, double Mr, double Ic, double I2, double rhoPrime) {
  r.MrNbr = Mr;
  r.Ic = Ic;
  r.I2 = I2;
  if (r.Ma <= Mr) {
    r.Ieq = Ic;
  } else {
    const double q = std::pow(Mr / r.Ma, 3);
    r.Ieq = q * Ic + (1 - q) * I2;
  }
  if (r.Ieq > Ic) r.Ieq = Ic;
  std::vector<double> k;
  for (double M : r.momentos) k.push_back(M / (Ecs * r.Ieq));
  const double wo = CalculaFlecha(k, l);
  r.wo = 10 * wo;
  r.wtot = 10 * wo * (1 + 1.32 / (1 + 50 * rhoPrime));
}

}  // namespace

Outcome<ServiceResult> calculaEstadosUtilizacao(const ServiceInput& in) {
  ServiceResult r;
  r.fct = resistenciaTracao(in.fck);
  r.Ma = CalculaMomentos(in.cargas, in.l, kServicePoints, r.momentos);
  const double d = in.h - in.dPrime;
  r.campos.phi = in.phi;

  LayeredSectionInput sec;
  sec.tee = in.tee;
  sec.b = in.b;
  sec.bf = in.bf;
  sec.hf = in.hf;
  sec.bw = in.bw;
  sec.h = in.h;
  sec.d = d;
  sec.dSecond = in.dSecond;
  sec.As = in.As;
  sec.AsPrime = in.AsPrime;
  sec.fct = r.fct;
  sec.Ecs = in.Ecs;
  sec.Es = in.Es;
  sec.phi = in.phi;
  sec.epsCs = in.epsCs;

  auto eurocode = [&]() -> std::optional<Message> {
    sec.phi = r.campos.phi;
    const auto a = AnalisaSecao(sec);
    if (!a) return a.refusal();
    r.longoPrazo = *a;
    r.campos.Mr = a->Mr;
    r.campos.n = a->n;
    const auto k = CurvaturaEurocode(r.momentos, a->EI1, a->EI2, a->kcs1, a->kcs2, r.campos.Mr);
    r.wEurocode = 10 * CalculaFlecha(k, in.l);
    return std::nullopt;
  };
  auto fissuras = [&]() -> std::optional<Message> {
    sec.phi = r.campos.phi;
    const auto w = CalculaAberturaFissuras(sec, in.tee ? in.bw : in.b, in.diametro, r.Ma);
    if (!w) return w.refusal();
    r.fissuras = *w;
    if (w->computed) {
      // The short-term analysis leaves its fields behind.
      r.campos.phi = 0;
      sec.phi = 0;
      r.campos.Mr = w->analise.Mr;
      r.campos.n = in.Es / in.Ecs;
    }
    return std::nullopt;
  };

  if (!in.tee) {
    SectionPropertiesInput p;
    p.b = in.b;
    p.d = d;
    p.delta = in.dSecond / d;
    p.rho = in.As / (in.b * d);
    p.rhoPrime = in.AsPrime / (in.b * d);
    p.fct = r.fct;
    p.Ecs = in.Ecs;
    p.Es = in.Es;
    p.phi = in.phi;
    r.campos.rhoPrime = p.rhoPrime;

    // A. Bilinear method of the CEB: the deflections of the wholly uncracked and the wholly cracked
    // span, mixed by the distribution coefficient of the largest moment.
    r.propriedades = PropriedadesSecao(p);
    r.campos.Mr = r.propriedades.Mr;
    r.campos.n = r.propriedades.n;
    const StageCurvatures k = CalculaRigidezes(p, r.propriedades, in.epsCs, r.momentos);
    r.W1 = CalculaFlecha(k.estadioI, in.l);
    r.W2 = CalculaFlecha(k.estadioII, in.l);
    r.zeta = r.Ma <= r.campos.Mr ? 0.0 : 1 - 0.5 * r.campos.Mr / r.Ma;
    r.wBilinear = 10 * ((1 - r.zeta) * r.W1 + r.zeta * r.W2);

    // B. Practical formula of the CEB/90 on the elastic deflection of the gross section, plus the
    // shrinkage curvature of the cracked section with the support factor.
    const double Ig = in.b * in.h * in.h * in.h / 12;
    std::vector<double> kg;
    for (double M : r.momentos) kg.push_back(M / (in.Ecs * Ig));
    r.W0 = CalculaFlecha(kg, in.l);
    const int free = (in.cargas.Xa == 0 ? 1 : 0) + (in.cargas.Xb == 0 ? 1 : 0);
    r.kApoio = free == 2 ? 1.0 : free == 1 ? 0.7 : 0.5;
    // The compression-steel factor 1 - 20 rho' turns negative beyond 5 % of compression steel, where
    // the formula has no meaning: no value is given then.
    if (p.rhoPrime <= 0.05) {
      const double hd = in.h / d;
      const double w = (1 - 20 * p.rhoPrime) * 0.09547 * std::pow(p.rho, -0.71186) * hd * hd * hd * r.W0 +
                       r.propriedades.kcs2 * in.epsCs * in.l * in.l * r.kApoio / (8 * d);
      r.wCeb90 = 10 * w;
    }

    // C. NBR-6118: cracking moment with the factor 1.5 of rectangular sections.
    const double mr = r.fct * in.b * in.h * in.h / 4;
    r.campos.Mr = mr;
    metodoNbr(r, in.Ecs, in.l, mr, Ig, r.propriedades.i2 * in.b * d * d * d, p.rhoPrime);

    // E. Eurocode 2 with the creep coefficient as typed.
    if (auto m = eurocode()) return *m;
    if (auto m = fissuras()) return *m;
  } else {
    if (auto m = eurocode()) return *m;
    // D. NBR-6118 for a T section, short-term layered analysis; factor 1.2 of T sections.
    r.campos.phi = 0;
    sec.phi = 0;
    const auto a = AnalisaSecao(sec);
    if (!a) return a.refusal();
    r.curtoPrazo = *a;
    r.campos.n = a->n;
    const double mr = 1.2 * r.fct * a->Ic / (in.h - a->xc);
    r.campos.Mr = mr;
    r.campos.rhoPrime = in.AsPrime / (in.bw * d);
    metodoNbr(r, in.Ecs, in.l, mr, a->Ic, a->EI2 / in.Ecs, r.campos.rhoPrime);
    if (auto m = fissuras()) return *m;
  }
  // F. Admissible deflection l/250.
  r.wadm = 10 * in.l / 250;
  return r;
}

}  // namespace zirta::beams
