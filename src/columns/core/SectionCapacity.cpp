#include "columns/core/SectionCapacity.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

#include "shared/SteelStress.h"

namespace zirta::columns {

namespace {

// The stress of every bar at the uniform strain εc2, kN/cm2.
double tensaoUniforme(const EstadoSecao& e) { return shared::tensaoAco(e.Es, e.epsC2 / 1000, e.fyd); }

// The relative moment about mid-depth of the section uniformly strained at εc2 with the ratio ω: the
// bars' own, none where they stand symmetric about mid-depth. It is the moment of failure on the
// pure-compression bound itself, and the limit of M+(ν) as ν reaches the bound.
double momentoUniforme(const EstadoSecao& e, double omega) {
  if (omega == 0 || camadasSimetricas(e)) return 0;
  // Layers i and nc + 1 − i lie at equal distances below and above mid-depth: each pair adds the
  // difference of its bars at the arm of layer i, so that the section turned over gives exactly the
  // opposite moment, bit for bit.
  double soma = 0;
  for (int i = 1; 2 * i < e.nc + 1; ++i) {
    const auto k = static_cast<std::size_t>(i);
    const auto oposta = static_cast<std::size_t>(e.nc + 1 - i);
    soma += (e.ni[k] - e.ni[oposta]) * (0.5 - e.beta[k]);
  }
  return omega * tensaoUniforme(e) / (e.ntot * e.fyd) * soma;
}

// The same section turned over: the bars of layer i in layer nc + 1 − i, under the moment turned with
// it (μ to −μ). A circle turned over is itself.
EstadoSecao secaoInvertida(const EstadoSecao& e) {
  EstadoSecao v = e;
  for (int i = 1; i <= e.nc; ++i)
    v.ni[static_cast<std::size_t>(i)] = e.ni[static_cast<std::size_t>(e.nc + 1 - i)];
  v.mu = -e.mu;
  return v;
}

// The moment of failure by the neutral-axis search with its stop rule |f| <= 0.001 (bracket [0, 1000]
// widened tenfold, then false position): μ = 0.5 ν − A B − ω S2/(ntot fyd) at the last depth, the
// force sum replaced by ν. Near the pure-compression bound the residual hardly changes with the depth,
// so the rule may stop far from the root and this moment may be far from the section's.
MomentoRuina momentoRegraDeParada(const EstadoSecao& e, double omega) {
  MomentoRuina m;
  const ResultadoBusca b =
      BuscaLinhaNeutra([&e, omega](double xi) { return EquilibrioVerificacao(e, omega, xi); });
  m.status = b.status;
  m.xi = b.xi;
  if (!b.ok()) return m;
  const Avaliacao& a = b.ultima;
  // Moment about mid-depth, with the force sum replaced by ν, which it equals within the tolerance.
  m.mu = 0.5 * e.nu - a.A * a.B - omega * a.S2 / (e.ntot * e.fyd);
  return m;
}

// The moment of failure under the state's ν for the ratio ω with the force equilibrium solved to
// convergence, by a search of its own: the depth bracketed between ξ = 0 (every bar in tension, the
// residual not negative) and an upper end doubled from 1 until the residual is negative; the bracket
// closed by Brent's method (interpolation where it lands well inside, halving otherwise) and then
// bisected if need be, until the ends are 10^-6 relative apart and the moment μ = A (0.5 − B) +
// ω (0.5 S1 − S2)/(ntot fyd) at both agrees to 10^-12 relative, or the ends are neighbouring
// numbers. Nothing of the stop rule |f| <= 0.001: near the pure-compression bound, where the
// residual hardly changes with the depth (ξ in the thousands or beyond), only the doublings that
// reach the root cost more. The smaller of the two moments is returned with the depth where it was
// found. NoBracket when ν is so close to the pure-compression bound that no upper end up to
// ξ = 2^1000 turns the residual negative; NotANumber on a residual that is not a number.
MomentoRuina momentoConvergido(const EstadoSecao& e, double omega) {
  MomentoRuina m;
  const double aco = omega / (e.ntot * e.fyd);
  // The section's own moment about mid-depth at a depth: the block and the bars.
  auto momento = [aco](const Avaliacao& a) { return a.A * (0.5 - a.B) + aco * (0.5 * a.S1 - a.S2); };
  auto avalia = [&e, omega](double xi) { return EquilibrioVerificacao(e, omega, xi); };
  auto naoNumero = [](const Avaliacao& a) { return a.F != a.F; };
  auto raiz = [&m, &momento](double xi, const Avaliacao& a) {
    m.xi = xi;
    m.mu = momento(a);
    return m;
  };
  // At ξ = 0 every bar is in tension and there is no block: the residual is ν or more.
  double lo = 0;
  Avaliacao aLo = avalia(lo);
  if (naoNumero(aLo)) return m.status = StatusBusca::NotANumber, m;
  if (aLo.F <= 0) return raiz(lo, aLo);
  // The residual tends to ν − νmax < 0 as the depth grows: double an upper end until it is negative.
  double hi = 1;
  Avaliacao aHi = avalia(hi);
  for (int i = 0; aHi.F > 0; ++i) {
    if (i == 1000) return m.status = StatusBusca::NoBracket, m;
    lo = hi;
    aLo = aHi;
    hi *= 2;
    aHi = avalia(hi);
  }
  if (naoNumero(aHi)) return m.status = StatusBusca::NotANumber, m;
  if (aHi.F == 0) return raiz(hi, aHi);
  // Brent's method closes the bracket: inverse quadratic or linear interpolation on the residual
  // where it lands well inside and shrinks the bracket fast, halving otherwise, so that the root
  // is isolated to a few units of the last place in a dozen evaluations or so, and the ends keep
  // the signs of their residuals (positive at lo, negative at hi, lo below hi).
  {
    double xa = lo, xb = hi;
    Avaliacao fa = aLo, fb = aHi;
    double xc = xa;
    Avaliacao fc = fa;
    double d = xb - xa;
    double passoAnterior = d;
    for (int passo = 0; passo < 200; ++passo) {
      if ((fb.F > 0) == (fc.F > 0)) {
        // The contrapoint is the last point on the other side of the root.
        xc = xa;
        fc = fa;
        d = passoAnterior = xb - xa;
      }
      if (std::abs(fc.F) < std::abs(fb.F)) {
        xa = xb, fa = fb;
        xb = xc, fb = fc;
        xc = xa, fc = fa;
      }
      const double tol = 2 * std::numeric_limits<double>::epsilon() * std::abs(xb);
      const double meia = 0.5 * (xc - xb);
      if (std::abs(meia) <= tol || fb.F == 0) break;
      if (std::abs(passoAnterior) >= tol && std::abs(fa.F) > std::abs(fb.F)) {
        const double s = fb.F / fa.F;
        double p, q;
        if (xa == xc) {
          p = 2 * meia * s;
          q = 1 - s;
        } else {
          const double qa = fa.F / fc.F;
          const double r = fb.F / fc.F;
          p = s * (2 * meia * qa * (qa - r) - (xb - xa) * (r - 1));
          q = (qa - 1) * (r - 1) * (s - 1);
        }
        if (p > 0) q = -q;
        p = std::abs(p);
        if (2 * p < std::min(3 * meia * q - std::abs(tol * q), std::abs(passoAnterior * q))) {
          passoAnterior = d;
          d = p / q;
        } else {
          d = meia;
          passoAnterior = d;
        }
      } else {
        d = meia;
        passoAnterior = d;
      }
      xa = xb;
      fa = fb;
      xb += std::abs(d) > tol ? d : std::copysign(tol, meia);
      fb = avalia(xb);
      if (naoNumero(fb)) return m.status = StatusBusca::NotANumber, m;
    }
    if (fb.F == 0) return raiz(xb, fb);
    // The bracket: the end whose residual is positive lies below the root.
    if (fb.F > 0) {
      lo = xb, aLo = fb, hi = xc, aHi = fc;
    } else {
      lo = xc, aLo = fc, hi = xb, aHi = fb;
    }
  }
  // Bisection until the ends are close and their moments agree, or the ends are neighbouring
  // numbers. Closeness first: two far ends may have equal moments with another one between them.
  for (;;) {
    const double muLo = momento(aLo);
    const double muHi = momento(aHi);
    const double meio = lo + (hi - lo) / 2;
    const bool perto = hi - lo <= 1e-6 * hi;
    if ((perto && std::abs(muLo - muHi) <= 1e-12 * std::max(std::abs(muLo), std::abs(muHi))) ||
        meio <= lo || meio >= hi)
      return muLo <= muHi ? raiz(lo, aLo) : raiz(hi, aHi);
    const Avaliacao a = avalia(meio);
    if (naoNumero(a)) return m.status = StatusBusca::NotANumber, m;
    if (a.F == 0) return raiz(meio, a);
    if (a.F > 0) {
      lo = meio;
      aLo = a;
    } else {
      hi = meio;
      aHi = a;
    }
  }
}

// M+(ν) by the converged equilibrium up to the pure-compression bound: where the force approaches ν
// from below as the section tends to the uniform strain εc2 and never reaches it at a finite depth
// (ν on the bound, or within its last bits), the limit, the uniformly strained section's moment. A
// layer of bars above the pivot of domain 5 may keep the force above ν at a finite depth even on the
// bound itself: that depth's moment. NoBracket beyond the bound.
MomentoRuina momentoProprio(const EstadoSecao& e, double omega) {
  MomentoRuina m;
  if (e.nu > nuMaximo(e, omega, e.epsC2)) return m.status = StatusBusca::NoBracket, m;
  m = momentoConvergido(e, omega);
  if (m.status == StatusBusca::NoBracket) {
    m.status = StatusBusca::Found;
    m.xi = std::numeric_limits<double>::infinity();
    m.mu = momentoUniforme(e, omega);
  }
  return m;
}

// By how much the section with the ratio ω carries the state's ν and μ on the side the state is
// turned to, in units of μ: M+(ν) − μ; minus infinity beyond the bound or where the equilibrium is not
// found. The one margin of the module: not negative exactly where the side carries.
double folgaLado(const EstadoSecao& e, double omega) {
  const MomentoRuina m = momentoProprio(e, omega);
  return m.ok() ? m.mu - e.mu : -std::numeric_limits<double>::infinity();
}

// Steps of the base grid of the least-ratio search between no steel and 8 % of Ac.
inline constexpr int kPassosBase = 64;
// How far beyond the three values of an interval the margin may rise inside it, in units of their
// deviation from a straight line: a parabola through them rises at most once that deviation above
// the middle one; four times it allows for kinks (a layer yielding) and steeper bends.
inline constexpr double kFolgaCurvatura = 4;
// Narrowest interval the search splits, relative to the ceiling: a window of ratios narrower than
// that is below 10^-9 of 8 % of Ac.
inline constexpr double kLarguraMinima = 1e-9;
// Evaluations of a search at most (a few hundred as a rule).
inline constexpr int kMaxAvaliacoes = 20000;

// The least ratio ω that carries the state's ν and μ by the converged equilibrium, both ways where
// the layers are unequal (M−(ν) ≤ μ ≤ M+(ν)), or none. The margin (the smaller of M+ − μ and
// μ − M−) need not grow with the ratio: with a heavy layer at the far face it may rise, fall and rise
// again, and a window of carrying ratios may be far narrower than any fixed step. The search follows
// the curve: [start, end] is halved down to steps of 1/64 of the ceiling, and further wherever the
// three values of an interval, raised by four times their deviation from a straight line, could
// reach zero, so that it looks closely only where the margin comes near zero or bends; it takes the
// intervals from the left, and the first that carries is bisected from the last ratio below it that
// does not, to 10^-6 relative. The start is no steel, or for ν above 1 the ratio whose
// pure-compression bound is ν, where the margin tends to U − μ (U the bars' own moment there; both
// ways, the smaller of that and −U + μ of the section turned over).
class BuscaMenorRazao {
 public:
  BuscaMenorRazao(const EstadoSecao& e, bool dosDoisLados, double teto)
      : e_(e), teto_(teto), dosDoisLados_(dosDoisLados) {
    if (dosDoisLados_) oposta_ = secaoInvertida(e);
  }

  // The margin at ω: not negative exactly where the section carries.
  double folga(double omega) {
    ++avaliacoes_;
    const double mais = folgaLado(e_, omega);
    return dosDoisLados_ ? std::min(mais, folgaLado(oposta_, omega)) : mais;
  }
  bool resiste(double omega) { return folga(omega) >= 0; }

  // The least ratio in [start, ate] that carries, or none.
  std::optional<double> menorAte(double ate) {
    // Below this ratio ν is beyond the pure-compression bound.
    const double inicio = razaoDoLimite(e_);
    if (!(inicio <= ate)) return std::nullopt;
    double gInicio;
    if (e_.nu > 1) {
      // The uniformly strained section's margin on each side, each from its own layers, so that the
      // same column typed with its layers in the other order meets the same numbers.
      gInicio = momentoUniforme(e_, inicio) - e_.mu;
      if (dosDoisLados_) gInicio = std::min(gInicio, momentoUniforme(oposta_, inicio) - oposta_.mu);
      // Carrying at the start itself (the bars' own moment there within μ both ways): the start
      // taken one bracket width of 10^-6 above, as any bracket is closed, so that the last bits of
      // ν and of the area written out do not put Nd beyond the bound.
      if (gInicio >= 0 && resiste(inicio)) {
        const double acima = std::min(inicio * (1 + 1e-6), ate);
        return acima > inicio && resiste(acima) ? acima : inicio;
      }
      // Carrying at the start only by the last bit of ν: not a carrying end.
      gInicio = std::min(gInicio, -std::numeric_limits<double>::min());
    } else {
      gInicio = folga(inicio);
      if (gInicio >= 0) return inicio;
    }
    if (ate == inicio) return std::nullopt;
    return procura(inicio, gInicio, ate, folga(ate));
  }

 private:
  // The least ratio in (a, b] that carries, the margin at a negative; b may carry or not.
  std::optional<double> procura(double a, double ga, double b, double gb) {
    if (gb >= 0 && b - a <= 1e-6 * b) return final(a, b);
    if (b - a <= kLarguraMinima * teto_ || avaliacoes_ >= kMaxAvaliacoes)
      return gb >= 0 ? std::optional<double>(final(a, b)) : std::nullopt;
    const double m = a + (b - a) / 2;
    const double gm = folga(m);
    if (gb < 0 && gm < 0 && b - a <= teto_ / kPassosBase) {
      // Neither end nor the middle carries: a window can lie between them only where the margin
      // comes near zero or bends.
      const double topo = std::max({ga, gm, gb});
      if (topo == -std::numeric_limits<double>::infinity()) return std::nullopt;
      const double desvio = std::abs(gm - (ga + gb) / 2);
      if (topo + kFolgaCurvatura * desvio < 0) return std::nullopt;
    }
    if (std::optional<double> r = procura(a, ga, m, gm)) return r;
    if (gm >= 0) return final(a, m);  // reached only when the evaluations ran out
    return procura(m, gm, b, gb);
  }

  // The bracket (lo not carrying, hi carrying) closed: the ratio one bracket width above hi (never
  // above the ceiling), so that neither the last bits of the converged moment nor those of the area
  // written out change the answer.
  double final(double lo, double hi) {
    const double acima = std::min(hi + (hi - lo), teto_);
    return acima > hi && resiste(acima) ? acima : hi;
  }

  const EstadoSecao& e_;
  EstadoSecao oposta_;
  double teto_;
  bool dosDoisLados_;
  int avaliacoes_ = 0;
};

}  // namespace

double nuMaximo(const EstadoSecao& e, double omega, double deformacaoLimite) {
  const double sigma2 = shared::tensaoAco(e.Es, deformacaoLimite / 1000, e.fyd);
  return 1 + omega * sigma2 / e.fyd;
}

double razaoDoLimite(const EstadoSecao& e) { return e.nu > 1 ? (e.nu - 1) * e.fyd / tensaoUniforme(e) : 0; }

bool camadasSimetricas(const EstadoSecao& e) {
  for (int i = 1; i <= e.nc; ++i)
    if (e.ni[static_cast<std::size_t>(i)] != e.ni[static_cast<std::size_t>(e.nc + 1 - i)]) return false;
  return true;
}

MomentoRuina momentoRuina(const EstadoSecao& e, double omega, Lado lado) {
  if (lado == Lado::Proprio) return momentoProprio(e, omega);
  MomentoRuina m = momentoProprio(secaoInvertida(e), omega);
  m.mu = -m.mu;
  return m;
}

MomentoRuina momentoMostrado(const EstadoSecao& e, double omega) {
  const MomentoRuina m = momentoProprio(e, omega);
  if (!m.ok() || std::isinf(m.xi)) return m;
  // The stop rule's moment stands where it is as good as the converged one for the digits shown.
  const MomentoRuina regra = momentoRegraDeParada(e, omega);
  if (regra.ok() && std::abs(regra.mu - m.mu) <= kDesvioRegraDeParada * std::abs(m.mu)) return regra;
  return m;
}

bool resiste(const EstadoSecao& e, double omega, Sentido sentido) {
  if (folgaLado(e, omega) < 0) return false;
  return sentido == Sentido::UmLado || folgaLado(secaoInvertida(e), omega) >= 0;
}

std::optional<double> menorRazaoQueResiste(const EstadoSecao& e, Sentido sentido, double teto) {
  return BuscaMenorRazao(e, sentido == Sentido::DosDoisLados, teto).menorAte(teto);
}

}  // namespace zirta::columns
