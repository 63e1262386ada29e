#include "columns/core/ObliqueBending.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "columns/core/AreaMostrada.h"

#include "shared/DesignRules.h"
#include "shared/MaterialChecks.h"
#include "shared/ResultRange.h"
#include "shared/SteelStress.h"

namespace zirta::columns {

namespace {
// π of the angle iterations (nine decimals, as the arc cosine returns it for −1).
constexpr double kPi = kPiArea;

// Length of a moment vector (kNcm). The squares overflow from about 1.3E+154 on, long before the
// length does (a moment of 1E+300 kNm read from a file): then the length is taken without them.
double comprimento(double mx, double my) {
  const double m = std::sqrt(mx * mx + my * my);
  return std::isinf(m) ? std::hypot(mx, my) : m;
}
}  // namespace

double fatorTensaoBlocoObliquo(double fckMpa) {
  if (fckMpa <= shared::kFckPowerLawLimit) return 0.8;
  return 0.95 * parametrosMateriais(fckMpa).alphaC;
}

void SecaoObliqua::carrega(const std::vector<double>& x, const std::vector<double>& y,
                           const std::vector<double>& bx, const std::vector<double>& by) {
  nv = static_cast<int>(std::min(x.size(), y.size()));
  nb = static_cast<int>(std::min(bx.size(), by.size()));
  xv.assign(nv + 2, 0.0);
  yv.assign(nv + 2, 0.0);
  for (int i = 1; i <= nv; ++i) {
    xv[i] = x[i - 1];
    yv[i] = y[i - 1];
  }
  if (nv > 0) {
    xv[nv + 1] = xv[1];
    yv[nv + 1] = yv[1];
  }
  xb.assign(nb + 1, 0.0);
  yb.assign(nb + 1, 0.0);
  for (int j = 1; j <= nb; ++j) {
    xb[j] = bx[j - 1];
    yb[j] = by[j - 1];
  }
  xvg.assign(nv + 2, 0.0);
  yvg.assign(nv + 2, 0.0);
  xbg.assign(nb + 1, 0.0);
  ybg.assign(nb + 1, 0.0);
  profundidade.assign(nb + 1, 0.0);
  tensaoBarra.assign(nb + 1, 0.0);
}

namespace {
// Area and static moments ∫∫x dA, ∫∫y dA of a closed point list (last point = first), by Green's
// theorem edge by edge; positive for a counter-clockwise outline.
struct Momentos {
  double a = 0, qx = 0, qy = 0;
};
Momentos momentosPoligono(const double* x, const double* y, int pontos) {
  Momentos m;
  for (int i = 0; i + 1 < pontos; ++i) {
    const double dx = x[i + 1] - x[i];
    const double dy = y[i + 1] - y[i];
    m.a += (2 * x[i] + dx) * (0.5 * dy);
    m.qy += (3 * x[i] * x[i + 1] + dx * dx) * dy / 6;
    m.qx -= (3 * y[i] * y[i + 1] + dy * dy) * dx / 6;
  }
  return m;
}
}  // namespace

bool CalculaPropriedadesSecao(SecaoObliqua& s) {
  const Momentos m = momentosPoligono(&s.xv[1], &s.yv[1], s.nv + 1);
  s.area = m.a;
  if (!(m.a > 0)) return false;
  const double xc = m.qy / m.a;
  const double yc = m.qx / m.a;
  for (int i = 1; i <= s.nv + 1; ++i) {
    s.xv[i] -= xc;
    s.yv[i] -= yc;
  }
  for (int j = 1; j <= s.nb; ++j) {
    s.xb[j] -= xc;
    s.yb[j] -= yc;
  }
  return true;
}

bool VerificaSimetria(const SecaoObliqua& s) {
  double sx = 0, sy = 0;
  for (int j = 1; j <= s.nb; ++j) {
    sx += s.xb[j];
    sy += s.yb[j];
  }
  return std::abs(sx) <= 1e-9 && std::abs(sy) <= 1e-9;
}

void GiraCoordenadas(SecaoObliqua& s, double angulo) {
  const double sn = std::sin(angulo);
  const double c = std::cos(angulo);
  for (int i = 1; i <= s.nv + 1; ++i) {
    s.xvg[i] = c * s.xv[i] + sn * s.yv[i];
    s.yvg[i] = -sn * s.xv[i] + c * s.yv[i];
  }
  for (int j = 1; j <= s.nb; ++j) {
    s.xbg[j] = c * s.xb[j] + sn * s.yb[j];
    s.ybg[j] = -sn * s.xb[j] + c * s.yb[j];
  }
}

void CalculaExtremosSecao(SecaoObliqua& s) {
  s.ordenadaMaxima = s.ordenadaMinima = s.yvg[1];
  for (int i = 2; i <= s.nv; ++i) {
    if (s.yvg[i] > s.ordenadaMaxima) s.ordenadaMaxima = s.yvg[i];
    if (s.yvg[i] < s.ordenadaMinima) s.ordenadaMinima = s.yvg[i];
  }
  s.alturaGirada = s.ordenadaMaxima - s.ordenadaMinima;
  for (int j = 1; j <= s.nb; ++j) s.profundidade[j] = s.ordenadaMaxima - s.ybg[j];
  s.alturaUtil = s.profundidade[1];
  for (int j = 2; j <= s.nb; ++j)
    if (s.profundidade[j] > s.alturaUtil) s.alturaUtil = s.profundidade[j];
}

double CalculaEsforcosInternos(SecaoObliqua& s, double as, double angulo, double x) {
  const double d = s.alturaUtil;
  const double h = s.alturaGirada;
  const double x23 = d * s.epsCu / (s.epsCu + 10);
  double soma = 0, somaX = 0, somaY = 0;
  for (int j = 1; j <= s.nb; ++j) {
    const double dj = s.profundidade[j];
    double eps;
    if (x <= x23)
      eps = 0.01 * (x - dj) / (d - x);  // domain 2: 10 per mil at the farthest bar
    else if (x <= h)
      eps = (s.epsCu / 1000) * (x - dj) / x;  // domains 3 and 4: εcu at the top fibre
    else
      eps = (s.epsC2 / 1000) * (x - dj) / (x - s.kappa * h);  // domain 5: εc2 at depth κh
    const double sigma = shared::tensaoAco(s.es, eps, s.fyd);
    s.tensaoBarra[j] = sigma;
    soma += sigma;
    somaX += s.xb[j] * sigma;
    somaY += s.yb[j] * sigma;
  }

  // Compressed zone above the cut line ylim of the turned section. The point lists grow with the
  // cut points: each edge may add one.
  const double ylim = s.ordenadaMaxima - s.lambda * x;
  std::vector<double> px, py;
  px.reserve(2 * s.nv + 3);
  py.reserve(2 * s.nv + 3);
  if (s.lambda * x >= h) {
    for (int i = 1; i <= s.nv + 1; ++i) {
      px.push_back(s.xvg[i]);
      py.push_back(s.yvg[i]);
    }
  } else {
    px.push_back(s.xvg[1]);
    py.push_back(s.yvg[1]);
    for (int i = 1; i <= s.nv; ++i) {
      const double xi = s.xvg[i], yi = s.yvg[i];
      const double dx = s.xvg[i + 1] - xi;
      const double dy = s.yvg[i + 1] - yi;
      if (dy != 0) {
        const double xc = (ylim - yi) * dx / dy + xi;
        if (xc >= std::min(xi, s.xvg[i + 1]) && xc <= std::max(xi, s.xvg[i + 1])) {
          px.push_back(xc);
          py.push_back(ylim);
        }
      }
      px.push_back(s.xvg[i + 1]);
      py.push_back(s.yvg[i + 1]);
    }
  }
  const double sn = std::sin(angulo);
  const double c = std::cos(angulo);
  std::vector<double> zx, zy;
  zx.reserve(px.size() + 1);
  zy.reserve(px.size() + 1);
  for (std::size_t k = 0; k < px.size(); ++k) {
    if (py[k] >= ylim) {
      zx.push_back(c * px[k] - sn * py[k]);
      zy.push_back(c * py[k] + sn * px[k]);
    }
  }
  Momentos m;
  if (!zx.empty()) {
    zx.push_back(zx.front());
    zy.push_back(zy.front());
    m = momentosPoligono(zx.data(), zy.data(), static_cast<int>(zx.size()));
  }
  const double sigmaCd = s.fatorBloco * s.fcd;
  s.resultanteConcreto = sigmaCd * m.a;
  s.momentoXConcreto = sigmaCd * m.qy;
  s.momentoYConcreto = sigmaCd * m.qx;
  const double asBar = as / s.nb;
  s.momentoXResistente = somaX * asBar + s.momentoXConcreto;
  s.momentoYResistente = somaY * asBar + s.momentoYConcreto;
  return (s.nd - s.resultanteConcreto - soma * asBar) / (s.area * s.fcd);
}

void ProcuraLinhaNeutra(SecaoObliqua& s, double as, double angulo) {
  GiraCoordenadas(s, angulo);
  CalculaExtremosSecao(s);
  double xa = 0;
  double xb = 1000 * s.alturaGirada;
  double fa = CalculaEsforcosInternos(s, as, angulo, xa);
  if (std::abs(fa) < kObliqueTolerance) return;
  double fb = CalculaEsforcosInternos(s, as, angulo, xb);
  if (std::abs(fb) < kObliqueTolerance) return;
  for (int k = 0; fa * fb > 0; ++k) {
    // Beyond the last widening the strains no longer change: the last evaluation, the section
    // fully compressed, stands.
    if (k == kObliqueDepthWidenings) return;
    xa = xb;
    fa = fb;
    xb = 10 * xb;
    fb = CalculaEsforcosInternos(s, as, angulo, xb);
  }
  double fc = 1;
  for (int n = 0; std::abs(fc) > kObliqueTolerance && n <= kObliqueFalsePositionLimit; ++n) {
    const double xc = (xa * fb - xb * fa) / (fb - fa);
    fc = CalculaEsforcosInternos(s, as, angulo, xc);
    if (fc * fa < 0) {
      xb = xc;
      fb = fc;
    } else {
      xa = xc;
      fa = fc;
    }
  }
}

double CalculaErroMomento(SecaoObliqua& s, double as) {
  const double md = comprimento(s.mxd, s.myd);
  // A design moment beyond the number range (a service moment near 1E+308 kNm): any resisting moment
  // falls short of it by the whole of it.
  if (std::isinf(md)) return -1;
  auto resistente = [&] { return comprimento(s.momentoYResistente, s.momentoXResistente); };
  if (s.myd == 0) {
    ProcuraLinhaNeutra(s, as, -kPi / 2);
    return (resistente() - md) / md;
  }
  if (s.mxd == 0) {
    ProcuraLinhaNeutra(s, as, 0);
    return (resistente() - md) / md;
  }
  const double betaD = ArcoCosseno(s.mxd / md);
  double angulo = betaD - kPi / 2;
  double mr = 0;
  for (int n = 0; n <= kObliqueAngleLimit; ++n) {
    ProcuraLinhaNeutra(s, as, angulo);
    mr = resistente();
    const double betaR = mr == 0 ? 0 : ArcoCosseno(s.momentoXResistente / mr);
    const double e = std::abs(betaD - betaR) / kPi;
    if (e <= kObliqueTolerance) break;
    if (betaR > betaD)
      angulo = (kPi / 2 + angulo) * betaD / betaR - kPi / 2;
    else
      angulo = (kPi / 2 - betaD) * angulo / (kPi / 2 - betaR);
  }
  return (mr - md) / md;
}

namespace {
// Rounds of a bracketed search: far more than the false position with halved stale ends needs to
// part two neighbouring doubles.
constexpr int kRodadasConvergidas = 400;

// The root of a function falling through zero in [a, b] (f(a) > 0 > f(b)), by false position whose
// stale end is halved (the Illinois rule), to neighbouring doubles; the end that leaves f <= 0.
template <class F>
double raizDecrescente(F&& f, double a, double fa, double b, double fb) {
  int lado = 0;
  for (int k = 0; k < kRodadasConvergidas; ++k) {
    double c = (a * fb - b * fa) / (fb - fa);
    if (!(c > a && c < b)) c = 0.5 * (a + b);
    if (!(c > a && c < b)) break;
    const double fc = f(c);
    if (fc == 0) return c;
    if (fc > 0) {
      a = c;
      fa = fc;
      if (lado == 1) fb /= 2;
      lado = 1;
    } else if (fc < 0) {
      b = c;
      fb = fc;
      if (lado == -1) fa /= 2;
      lado = -1;
    } else {
      return std::numeric_limits<double>::quiet_NaN();
    }
  }
  return b;
}

// The depth of axial equilibrium of `as` at `angulo` to the last bit, its evaluation left in `s`;
// false where none balances Nd.
bool profundidadeConvergida(SecaoObliqua& s, double as, double angulo) {
  GiraCoordenadas(s, angulo);
  CalculaExtremosSecao(s);
  auto residuo = [&](double x) { return CalculaEsforcosInternos(s, as, angulo, x); };
  const double fa = residuo(0);
  if (fa == 0) return true;
  if (!(fa > 0)) return false;
  double xa = 0;
  double xb = s.alturaGirada;
  double fb = residuo(xb);
  // The same bound as the design's depth search: beyond it the strains no longer change.
  for (int k = 0; !(fb <= 0); ++k) {
    if (k > kObliqueDepthWidenings + 3 || !(fb == fb)) return false;
    xa = xb;
    xb = 10 * xb;
    fb = residuo(xb);
  }
  if (fb == 0) return true;
  const double x = raizDecrescente(residuo, xa, residuo(xa), xb, fb);
  if (!(x == x)) return false;
  residuo(x);
  return true;
}
}  // namespace

double momentoResistenteConvergido(SecaoObliqua& s, double as) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double md = comprimento(s.mxd, s.myd);
  if (!(md > 0) || std::isinf(md)) return md == 0 ? 0 : nan;
  auto projetado = [&] { return (s.momentoXResistente * s.mxd + s.momentoYResistente * s.myd) / md; };
  if (s.myd == 0 || s.mxd == 0) {
    if (!profundidadeConvergida(s, as, s.myd == 0 ? -kPi / 2 : 0)) return nan;
    return projetado();
  }
  // The direction of the resisting moment turns from the x axis (compression towards +x, the
  // inclination −π/2) to the y axis (towards +y, the inclination 0): the inclination whose moment
  // lies along the design moment is bracketed between them.
  const double betaD = ArcoCosseno(s.mxd / md);
  bool achou = true;
  auto desvio = [&](double angulo) {
    if (!profundidadeConvergida(s, as, angulo)) {
      achou = false;
      return 0.0;
    }
    const double mr = comprimento(s.momentoYResistente, s.momentoXResistente);
    return (mr == 0 ? 0 : ArcoCosseno(s.momentoXResistente / mr)) - betaD;
  };
  // The deviation rises with the inclination: its negative is the falling function of the search.
  const double angulo = raizDecrescente([&](double a) { return -desvio(a); }, -kPi / 2, betaD, 0, betaD - kPi / 2);
  if (!achou || !(angulo == angulo) || !profundidadeConvergida(s, as, angulo)) return nan;
  return projetado();
}

bool resisteObliqua(SecaoObliqua& s, double as) {
  const double sigmaCd = s.fatorBloco * s.fcd;
  const double sigmaS2 = shared::tensaoAco(s.es, s.epsC2 / 1000, s.fyd);
  if (!(s.nd <= sigmaCd * s.area + as * sigmaS2)) return false;
  const double md = comprimento(s.mxd, s.myd);
  if (md == 0) return true;
  return momentoResistenteConvergido(s, as) >= md;
}

int contagemObliqua(double typed) {
  if (!(typed == typed)) return 0;
  if (typed > 32767) return 32768;    // beyond a 16-bit count: fails the upper limit
  if (typed < -32768) return -32769;  // fails the lower limit
  return static_cast<int>(std::nearbyint(typed));
}

double bminObliquo(const ObliqueInput& in) {
  const int nv = std::min({contagemObliqua(in.nv), static_cast<int>(in.xv.size()), static_cast<int>(in.yv.size())});
  if (nv < 1) return 0;
  const auto [xmin, xmax] = std::minmax_element(in.xv.begin(), in.xv.begin() + nv);
  const auto [ymin, ymax] = std::minmax_element(in.yv.begin(), in.yv.begin() + nv);
  return std::min(*xmax - *xmin, *ymax - *ymin);
}

ColumnCheckList checkObliqueBending(const ObliqueInput& in) {
  using enum ColumnCheckId;
  ColumnSteps s;
  if (shared::checkFck(s.list, in.fck, "Text1")) return s.list;
  if (in.fyk <= 0 && s.stop(FykNotPositive, "Text2")) return s.list;
  if (in.es <= 0 && s.stop(EsNotPositive, "Text3")) return s.list;
  if (shared::unusualFyk(in.fyk)) s.ask(FykUnusual, "Text2");
  if (shared::unusualEs(in.es)) s.ask(EsUnusual, "Text3");
  const int nv = contagemObliqua(in.nv);
  const int nb = contagemObliqua(in.nb);
  if (nv < 3 && s.stop(ObliqueVerticesBelow3, "Text4")) return s.list;
  if (nv > kObliqueMaxVertices && s.stop(ObliqueVerticesAbove299, "Text4")) return s.list;
  if (nb <= 0 && s.stop(ObliqueBarsNotPositive, "Text5")) return s.list;
  if (nb > kObliqueMaxBars && s.stop(ObliqueBarsAbove299, "Text5")) return s.list;
  if (in.vertexGridRows != nv + 1 && s.stop(ObliqueVertexGridOutdated, "Command3")) return s.list;
  if (in.barGridRows != nb + 1 && s.stop(ObliqueBarGridOutdated, "Command3")) return s.list;
  if (in.nk < 0 && s.stop(NkNegative)) return s.list;
  if (in.mxk < 0 && s.stop(ObliqueMxkNegative)) return s.list;
  if (in.myk < 0 && s.stop(ObliqueMykNegative)) return s.list;
  if (in.gammaC < 1 && s.stop(GammaBelow1, "Text13")) return s.list;
  if (in.gammaS < 1 && s.stop(GammaBelow1, "Text14")) return s.list;
  if (in.gammaF < 1 && s.stop(GammaBelow1, "Text15")) return s.list;
  const double bmin = bminObliquo(in);
  if (bmin < 14) s.ask(DimensionBelow14, "Text4");
  if (bmin < 19) s.ask(DimensionBelow19Gammaf, "Text15");
  return s.list;
}

namespace {
// Rows 1..n of a grid column, blank cells reading 0.
std::vector<double> linhas(const std::vector<double>& v, int n) {
  std::vector<double> r(static_cast<std::size_t>(std::max(n, 0)), 0.0);
  for (int i = 0; i < n && i < static_cast<int>(v.size()); ++i) r[i] = v[i];
  return r;
}
}  // namespace

ObliqueResult dimensionaFlexaoObliqua(const ObliqueInput& in) {
  using enum ColumnCheckId;
  ObliqueResult r;
  SecaoObliqua& s = r.secao;
  const int nv = contagemObliqua(in.nv);
  const int nb = contagemObliqua(in.nb);
  s.carrega(linhas(in.xv, nv), linhas(in.yv, nv), linhas(in.xb, nb), linhas(in.yb, nb));
  r.bmin = bminObliquo(in);

  const MaterialParameters m = parametrosMateriais(in.fck);
  s.lambda = m.lambda;
  s.epsCu = m.epsCu;
  s.epsC2 = m.epsC2;
  s.kappa = m.kappa;
  s.fatorBloco = fatorTensaoBlocoObliquo(in.fck);
  s.fcd = in.fck / 10 / in.gammaC;
  s.fyd = in.fyk / 10 / in.gammaS;
  s.es = in.es * 100;
  s.nd = in.gammaF * in.nk;
  s.mxd = in.gammaF * in.mxk * 100;
  s.myd = in.gammaF * in.myk * 100;
  const double sigmaCd = s.fatorBloco * s.fcd;
  const double md = comprimento(s.myd, s.mxd);
  // Each message over the results written so far. The progress caption is shown once the section
  // is accepted and hidden when the area search ends; without a moment there is no search, and the
  // caption stays up until the end of the run.
  bool aguarde = false;
  auto avisa = [&r, &aguarde](ColumnCheckId id, std::string focus = {}) {
    r.messages.push_back(makeColumnMessage(id, std::move(focus)));
    r.telas.push_back({aguarde, r.showAs, r.showBars});
  };

  if (!CalculaPropriedadesSecao(s)) {
    avisa(ObliqueVerticesInvalid, "Command3");
    return r;
  }
  if (!VerificaSimetria(s)) {
    avisa(ObliqueNotSymmetric, "Command3");
    return r;
  }
  const double ac = s.area;
  r.ac = ac;
  if (ac < 360) avisa(AreaBelow360);
  r.waitShown = true;
  aguarde = true;

  const double sigmaS2 = shared::tensaoAco(s.es, s.epsC2 / 1000, s.fyd);
  double as0 = std::max(0.0, (s.nd - sigmaCd * ac) / sigmaS2);
  double as = as0;
  if (md != 0) {
    // The search ends at or above the steel that Nd alone needs: beyond 8 % of Ac (an Nd beyond the
    // number range among such) it is refused as such before it starts.
    if (as0 > kObliqueMaxRatio * ac) {
      aguarde = false;
      avisa(RatioAbove8);
      r.rho = 100 * as0 / ac;
      return r;
    }
    if (s.nd == 0) as0 = 0.01 * ac * s.fcd / s.fyd;
    double fa = CalculaErroMomento(s, as0);
    if (fa >= 0) {
      as = as0;
    } else {
      double asb = std::max(ac * s.fcd / s.fyd, 2 * as0);
      double fb = CalculaErroMomento(s, asb);
      while (fa * fb > 0) {
        // An area beyond 8 % of Ac that still falls short is refused as such: bars that add no
        // moment (a lone central bar) would otherwise double the area for ever.
        if (asb > kObliqueMaxRatio * ac) {
          aguarde = false;
          avisa(RatioAbove8);
          r.rho = 100 * asb / ac;
          return r;
        }
        as0 = asb;
        fa = fb;
        asb = 2 * asb;
        fb = CalculaErroMomento(s, asb);
      }
      double fc = 1;
      double asc = asb;
      for (int n = 0; std::abs(fc) > kObliqueTolerance && n <= kObliqueFalsePositionLimit; ++n) {
        asc = (fb * as0 - fa * asb) / (fb - fa);
        fc = CalculaErroMomento(s, asc);
        if (fa * fc < 0) {
          asb = asc;
          fb = fc;
        } else {
          as0 = asc;
          fa = fc;
        }
      }
      as = asc;
    }
  }

  if (md != 0) aguarde = false;
  r.asCalculada = as;
  // The area written: the search's digits where they carry the forces by the converged equilibrium,
  // otherwise the least cent that does, looked for up to 8 % of Ac: an area above it is refused
  // whether it carries or not. Where none up to there carries (the search's area, within its stop
  // rule, may lie below 8 % while the least area that carries lies above), the design refuses by
  // name, as where its search passes 8 %: no area is written.
  double mostrada = as;
  if (std::isfinite(as)) {
    SecaoObliqua prova = s;
    const double teto = kObliqueMaxRatio * ac;
    const auto achada =
        areaMostrada(as, areaEscrita(as), teto, [&prova](double a) { return resisteObliqua(prova, a); });
    if (!achada) {
      avisa(RatioAbove8);
      r.rho = 100 * kObliqueMaxRatio;  // the bound below which no area carries
      return r;
    }
    mostrada = *achada;
  }
  r.rho = 100 * mostrada / ac;
  if (r.rho > 8) {
    avisa(RatioAbove8);
    return r;
  }
  const double nu = s.nd / (ac * s.fcd);
  const double rhoMin = std::max(0.15 * s.fcd * nu / s.fyd, 0.004);
  const double asMin = rhoMin * ac;
  // Sections of absurd size (coordinates near 1E+150 cm read from a file) overflow the internal
  // forces or the relative moment error of the area search: what is not a number is never written.
  // Finite areas of any size are written in full.
  if (!shared::FaixaResultados().add({mostrada, asMin}).mostravel()) {
    avisa(ResultsTooLarge);
    return r;
  }
  if (r.rho > 4) avisa(RatioAbove4);
  r.asMostrada = mostrada;
  r.asMin = asMin;
  r.showAs = true;

  const double ase = std::max(mostrada, r.asMin);
  const double phi = 10 * std::sqrt(4 * ase / (nb * kPiBar));
  double diameter = 0;
  for (double dn : {10.0, 12.5, 16.0, 20.0, 25.0}) {
    if (dn >= phi) {
      diameter = dn;
      break;
    }
  }
  if (phi > 25) {
    avisa(DiameterAbove25);
    return r;
  }
  r.bars = nb;
  r.diameter = diameter;
  r.showBars = true;
  if (diameter > 10 * r.bmin / 8) {
    avisa(DiameterAboveBmin8);
    return r;
  }
  const double phiCm = diameter / 10;
  r.asEf = nb * kPiBar * phiCm * phiCm / 4;
  r.showAsEf = true;
  r.complete = true;
  return r;
}

DesenhoObliquo desenhaSecaoObliqua(const ObliqueInput& in) {
  using enum ColumnCheckId;
  DesenhoObliquo d;
  const int nv = contagemObliqua(in.nv);
  const int nb = contagemObliqua(in.nb);
  auto stop = [&](ColumnCheckId id, const char* focus) {
    d.stops.push_back(makeColumnMessage(id, focus));
    return d;
  };
  if (nv < 3) return stop(ObliqueVerticesBelow3, "Text4");
  if (nv > kObliqueMaxVertices) return stop(ObliqueVerticesAbove299, "Text4");
  if (nb <= 0) return stop(ObliqueBarsNotPositive, "Text5");
  if (nb > kObliqueMaxBars) return stop(ObliqueBarsAbove299, "Text5");
  if (in.vertexGridRows != nv + 1) return stop(ObliqueVertexGridOutdated, "Command3");
  if (in.barGridRows != nb + 1) return stop(ObliqueBarGridOutdated, "Command3");
  SecaoObliqua s;
  s.carrega(linhas(in.xv, nv), linhas(in.yv, nv), linhas(in.xb, nb), linhas(in.yb, nb));
  if (!CalculaPropriedadesSecao(s)) return stop(ObliqueVerticesInvalid, "Command3");
  if (!VerificaSimetria(s)) return stop(ObliqueNotSymmetric, "Command3");

  double xmin = s.xv[1], xmax = s.xv[1], ymin = s.yv[1], ymax = s.yv[1];
  for (int i = 2; i <= nv + 1; ++i) {
    xmin = std::min(xmin, s.xv[i]);
    xmax = std::max(xmax, s.xv[i]);
    ymin = std::min(ymin, s.yv[i]);
    ymax = std::max(ymax, s.yv[i]);
  }
  const double bx = std::abs(xmax - xmin);
  const double by = std::abs(ymax - ymin);
  const double e = kDesenhoVao / std::max(bx, by);
  d.escala = e;
  const double x0 = kDesenhoCentroX - 0.5 * bx * e;
  const double y0 = kDesenhoCentroY - 0.5 * by * e;
  auto px = [&](double x) { return x0 + (x - xmin) * e; };
  auto py = [&](double y) { return y0 + (ymax - y) * e; };
  for (int i = 1; i <= nv; ++i)
    d.contorno.push_back({px(s.xv[i]), py(s.yv[i]), px(s.xv[i + 1]), py(s.yv[i + 1])});
  for (int j = 1; j <= nb; ++j) {
    FiguraSecao f;
    f.tipo = FiguraSecao::Tipo::Circulo;
    f.cheia = true;
    f.x0 = px(s.xb[j]);
    f.y0 = py(s.yb[j]);
    f.r = kRaioBarraCm * e;
    d.barras.push_back(f);
  }
  return d;
}

std::string listaDesenhoObliquo(const DesenhoObliquo& d) {
  std::string out;
  char buf[160];
  for (const LinhaDesenho& l : d.contorno) {
    std::snprintf(buf, sizeof buf, "linha %.1f %.1f %.1f %.1f\n", l.x0, l.y0, l.x1, l.y1);
    out += buf;
  }
  for (const FiguraSecao& f : d.barras) {
    std::snprintf(buf, sizeof buf, "barra %.1f %.1f %.1f\n", f.x0, f.y0, f.r);
    out += buf;
  }
  return out;
}

}  // namespace zirta::columns
