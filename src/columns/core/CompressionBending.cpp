#include "columns/core/CompressionBending.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <optional>

#include "shared/SteelStress.h"

namespace zirta::columns {

namespace {

using enum ColumnCheckId;

const ColumnFields kFields[] = {
    // name, shape, design, layer window, b, h, bw, hf, ho, d', n, Nk, Mk, Nd, As, γc, γs, γf,
    // As, As,min, bars, diameter, As,ef, Md, calculate
    {"Form12", ColumnShape::Rectangle, true, "Form12b", "Text4", "Text5", "", "", "", "Text6", "Text7",
     "Text8", "Text9", "", "", "Text16", "Text14", "Text15", "Text10", "Text11", "Text12", "Text13",
     "Text17", "", "Command4"},
    {"Form12d", ColumnShape::Box, true, "Form12e", "Text4", "Text5", "Text12", "Text6", "", "Text13",
     "Text7", "Text8", "Text9", "", "", "Text16", "Text14", "Text15", "Text10", "Text11", "Text17",
     "Text18", "Text19", "", "Command4"},
    {"Form14", ColumnShape::Circle, true, "", "", "Text4", "", "", "", "Text5", "Text6", "Text7",
     "Text8", "", "", "Text16", "Text14", "Text15", "Text9", "Text10", "Text12", "Text13", "Text19", "",
     "Command6"},
    {"Form14c", ColumnShape::Annulus, true, "", "", "Text4", "", "", "Text11", "Text5", "Text6", "Text7",
     "Text8", "", "", "Text16", "Text14", "Text15", "Text9", "Text10", "Text12", "Text13", "Text19", "",
     "Command6"},
    {"Form13", ColumnShape::Rectangle, false, "Form13b", "Text4", "Text5", "", "", "", "Text6", "Text7",
     "", "", "Text8", "", "Text13", "Text14", "", "", "", "", "", "", "Text10", "Command4"},
    {"Form13e", ColumnShape::Box, false, "Form13f", "Text4", "Text5", "Text12", "Text13", "", "Text6",
     "Text7", "", "", "Text10", "", "Text8", "Text14", "", "", "", "", "", "", "Text11", "Command4"},
    {"Form15", ColumnShape::Circle, false, "", "", "Text4", "", "", "", "Text5", "Text6", "", "", "Text7",
     "Text9", "Text10", "Text14", "", "", "", "", "", "", "Text8", "Command4"},
    {"Form25", ColumnShape::Annulus, false, "", "", "Text4", "", "", "Text11", "Text5", "Text6", "", "",
     "Text8", "Text7", "Text10", "Text14", "", "", "", "", "", "", "Text9", "Command4"},
};

// The button that opens the layer grid: the focus of the checks of the grid.
constexpr const char* kLayerButton = "Command3";

bool rectangular(ColumnShape s) { return s == ColumnShape::Rectangle || s == ColumnShape::Box; }
bool circular(ColumnShape s) { return !rectangular(s); }

// Section checks of the rectangle and the box; true when one ends the calculation.
bool checkLayers(ColumnSteps& s, const ColumnFields& f, const CompressionBendingInput& in) {
  if (in.n < 2) return s.stop(LayersBelow2, f.n);
  if (in.n > kMaxLayers) return s.stop(LayersAbove300, f.n);
  if (in.gridRows != in.n + 1 || in.layerBars.size() < static_cast<std::size_t>(in.n))
    return s.stop(LayerGridOutdated, kLayerButton);
  long total = 0;
  for (int i = 0; i < in.n; ++i) {
    const int bars = in.layerBars[static_cast<std::size_t>(i)];
    if (bars < 2) return s.stop(LayerBarsBelow2, kLayerButton);
    total += bars;
  }
  // Up to 300 layers of 999 bars: the total must stay a 16-bit count.
  if (total > kMaxTotalBars) return s.stop(TotalBarsAboveLimit, kLayerButton);
  return false;
}

bool checkBarCount(ColumnSteps& s, const ColumnFields& f, int n, bool annulusCheck) {
  if (n < 6) return s.stop(BarsBelow6, f.n);
  if (n % 2 != 0) {
    ColumnMessage m = makeColumnMessage(BarsOdd, f.n);
    if (annulusCheck) m.title = "Flexo-compressão normal";
    s.push(std::move(m));
    return true;
  }
  if (n > kMaxBars) return s.stop(BarsAbove300, f.n);
  return false;
}

bool checkSection(ColumnSteps& s, ColumnWindow w, const ColumnFields& f,
                  const CompressionBendingInput& in) {
  const double h = in.h;
  const double dp = in.dPrime;
  switch (f.shape) {
    case ColumnShape::Rectangle:
      if (in.b <= 0) return s.stop(BNotPositive, f.b);
      if (h <= 0) return s.stop(HNotPositive, f.h);
      if (dp <= 0) return s.stop(DPrimeNotPositive, f.dPrime);
      if (dp >= h) return s.stop(DPrimeNotBelowH, f.dPrime);
      // From h/2 on the layers would mirror and domain 2 would pivot on the wrong layer.
      if (dp >= h / 2) return s.stop(DPrimeNotBelowHalfH, f.dPrime);
      return checkLayers(s, f, in);
    case ColumnShape::Box:
      if (in.b <= 0) return s.stop(BNotPositive, f.b);
      if (h <= 0) return s.stop(HNotPositive, f.h);
      if (in.bw <= 0) return s.stop(BwNotPositive, f.bw);
      if (in.bw > in.b / 2) return s.stop(BwAboveHalfB, f.bw);
      if (in.hf <= 0) return s.stop(HfNotPositive, f.hf);
      if (in.hf > h / 2) return s.stop(HfAboveHalfH, f.hf);
      if (dp <= 0) return s.stop(DPrimeNotPositive, f.dPrime);
      if (dp > in.hf / 2) return s.stop(DPrimeAboveHalfHf, f.dPrime);
      if (dp > in.bw / 2) return s.stop(DPrimeAboveHalfBw, f.dPrime);
      return checkLayers(s, f, in);
    case ColumnShape::Circle:
      if (h <= 0) return s.stop(DiameterNotPositive, f.h);
      if (dp <= 0) return s.stop(DPrimeNotPositive, f.dPrime);
      if (dp >= h) return s.stop(DPrimeNotBelowDiameter, f.dPrime);
      if (dp >= h / 2) return s.stop(DPrimeNotBelowHalfDiameter, f.dPrime);
      return checkBarCount(s, f, in.n, false);
    case ColumnShape::Annulus:
      if (h <= 0) return s.stop(OuterDiameterNotPositive, f.h);
      if (in.ho < 0) return s.stop(InnerDiameterNegative, f.ho);
      if (in.ho >= h) return s.stop(InnerDiameterNotBelowOuter, f.ho);
      if (dp <= 0) return s.stop(DPrimeNotPositive, f.dPrime);
      if (dp > (h - in.ho) / 4) return s.stop(DPrimeAboveHalfWall, f.dPrime);
      return checkBarCount(s, f, in.n, w == ColumnWindow::Form25);
  }
  return false;
}

double menorDimensao(ColumnShape shape, const CompressionBendingInput& in) {
  return rectangular(shape) ? std::min(in.b, in.h) : in.h;
}

// Design values and section quantities common to design and check.
void preparaEstado(const ColumnFields& f, const CompressionBendingInput& in, EstadoSecao& e) {
  e.shape = f.shape;
  e.setMaterials(parametrosMateriais(in.fck));
  e.fck = in.fck / 10;
  e.fcd = e.fck / in.gammaC;
  e.fyd = in.fyk / 10 / in.gammaS;
  e.Es = in.es * 100;
  // Circular sections: 0.9 of the stress, the block width shrinking towards the neutral axis.
  e.sigmaCd = (circular(f.shape) ? 0.9 : 1.0) * e.alphaC * e.fcd;
}

void camadas(const ColumnFields& f, const CompressionBendingInput& in, EstadoSecao& e) {
  const double delta = in.dPrime / in.h;
  if (rectangular(f.shape)) {
    camadasRetangulares(e, in.n, delta);
    for (int i = 1; i <= in.n; ++i)
      e.ni[static_cast<std::size_t>(i)] = in.layerBars[static_cast<std::size_t>(i - 1)];
  } else {
    camadasCirculares(e, in.n, delta);
  }
}

int totalBarras(const ColumnFields& f, const CompressionBendingInput& in) {
  if (!rectangular(f.shape)) return in.n;
  int total = 0;
  for (int i = 0; i < in.n; ++i) total += in.layerBars[static_cast<std::size_t>(i)];
  return total;
}

void razoesForma(const ColumnFields& f, const CompressionBendingInput& in, EstadoSecao& e) {
  if (f.shape == ColumnShape::Box) {
    e.p = in.b / in.bw;
    e.w = in.hf / in.h;
  } else if (f.shape == ColumnShape::Annulus) {
    e.r = in.ho / in.h;
  }
}

// Largest steel ratio of a column section, % of Ac (NBR-6118).
inline constexpr double kTaxaMaxima = 8;

// The least ratio ω in (lo, hi] that carries the state's ν and μ by the converged equilibrium, hi
// carrying and lo not: bisection until the two are 10^-6 relative apart. The ratio returned lies one
// bracket width above hi (never above `teto`), so that the answer does not hang on the last bits of
// the converged moment, nor on those of the area written out, whose ratio differs from ω in its last
// bits; it stays within 2·10^-6 of the least ratio that carries.
double menorRazaoResistente(const EstadoSecao& e, double lo, double hi, double teto) {
  for (int i = 0; i < 200 && hi - lo > 1e-6 * hi; ++i) {
    const double meio = lo + (hi - lo) / 2;
    (secaoResisteConvergida(e, meio) ? hi : lo) = meio;
  }
  const double acima = std::min(hi + (hi - lo), teto);
  return secaoResisteConvergida(e, acima) ? acima : hi;
}

// Whether the layers of the rectangle or the box, evenly spaced, hold equal bars at equal distances
// above and below mid-depth.
bool camadasSimetricas(const EstadoSecao& e) {
  for (int i = 1; i <= e.nc; ++i)
    if (e.ni[static_cast<std::size_t>(i)] != e.ni[static_cast<std::size_t>(e.nc + 1 - i)]) return false;
  return true;
}

// By how much the converged moment of failure under the state's ν with the ratio ω passes μ; minus
// infinity where ν is beyond the pure-compression bound or the equilibrium is not found. Not negative
// exactly where `secaoResisteConvergida` says the section carries, but at ν on the bound itself.
double folgaConvergida(const EstadoSecao& e, double omega) {
  constexpr double kNada = -std::numeric_limits<double>::infinity();
  if (e.nu >= nuMaximo(e, omega, e.epsC2)) return kNada;
  const MomentoRuina m = momentoRuinaConvergido(e, omega);
  return m.ok() ? m.mu - e.mu : kNada;
}

// Steps of the scan of ratios from 0 to 8 % of Ac: 0.2 % of Ac each.
inline constexpr int kPassosVarredura = 40;

// The least ratio ω in [0, teto] that carries the state's ν and μ by the converged equilibrium, or
// none. With unequal layers the moment of failure under ν does not always grow with the ratio: a
// layer at the far face much heavier than the rest under ν near 1 makes it rise, peak at a small
// ratio and fall again, so that the ceiling may not carry where a small ratio does, and a bisection
// between a ratio that does not carry and one that does finds where the answer turns, not
// necessarily the least ratio. The ceiling, when it carries, is bisected from 0 as before; then the
// ratios of a scan in steps of teto/40 below the answer are tried, and the first that carries is
// bisected from the step below it. When no step carries, the largest moment is sought between the
// steps beside the best one (golden section): a peak narrower than a step that carries is bisected
// from the step below it. Nothing carrying: none.
std::optional<double> menorRazaoAte(const EstadoSecao& e, double teto) {
  if (secaoResisteConvergida(e, 0)) return 0.0;
  auto passo = [teto](int k) { return k == kPassosVarredura ? teto : teto * k / kPassosVarredura; };
  std::optional<double> achada;
  double limite = teto;
  if (secaoResisteConvergida(e, teto)) limite = *(achada = menorRazaoResistente(e, 0, teto, teto));
  int melhor = 0;
  double folgaMelhor = -std::numeric_limits<double>::infinity();
  for (int k = 1; k < kPassosVarredura && passo(k) < limite; ++k) {
    if (secaoResisteConvergida(e, passo(k))) return menorRazaoResistente(e, passo(k - 1), passo(k), teto);
    const double f = folgaConvergida(e, passo(k));
    if (f > folgaMelhor) folgaMelhor = f, melhor = k;
  }
  if (melhor == 0) return achada;
  // Golden section for the largest moment between the steps beside the best (below the ceiling's
  // answer); a ratio whose margin is not negative carries.
  constexpr double kAureo = 0.6180339887498949;
  const double baixo = passo(melhor - 1);
  auto menor = [&](double x) {
    const double m = menorRazaoResistente(e, baixo, x, teto);
    return achada ? std::min(m, *achada) : m;
  };
  double a = baixo;
  double b = std::min(passo(melhor + 1), limite);
  double x1 = b - kAureo * (b - a);
  double x2 = a + kAureo * (b - a);
  double f1 = folgaConvergida(e, x1);
  double f2 = folgaConvergida(e, x2);
  for (int i = 0; i < 100 && b - a > 1e-9 * teto; ++i) {
    if (f1 >= 0) return menor(x1);
    if (f2 >= 0) return menor(x2);
    if (f1 >= f2) {
      b = x2, x2 = x1, f2 = f1;
      x1 = b - kAureo * (b - a);
      f1 = folgaConvergida(e, x1);
    } else {
      a = x1, x1 = x2, f1 = f2;
      x2 = a + kAureo * (b - a);
      f2 = folgaConvergida(e, x2);
    }
  }
  return achada;
}

// The relative moment about mid-depth of the section uniformly strained at εc2 with the ratio ω:
// the bars' own, none where they stand symmetric about mid-depth.
double momentoUniforme(const EstadoSecao& e, double omega) {
  if (omega == 0 || camadasSimetricas(e)) return 0;
  const double sigma2 = shared::tensaoAco(e.Es, e.epsC2 / 1000, e.fyd);
  double soma = 0;
  for (int i = 1; i <= e.nc; ++i)
    soma += e.ni[static_cast<std::size_t>(i)] * (0.5 - e.beta[static_cast<std::size_t>(i)]);
  return omega * sigma2 / (e.ntot * e.fyd) * soma;
}

// ν within the pure-compression bound at εc2 and the moment of failure under ν, found by `momento`,
// not below μ. At the bound itself the section is uniformly strained and carries the bars' own
// moment about mid-depth only (none with symmetric bars).
template <class Momento>
bool resiste(const EstadoSecao& e, double omega, Momento&& momento) {
  const double nuMax = nuMaximo(e, omega, e.epsC2);
  if (e.nu > nuMax) return false;
  if (e.nu == nuMax) return e.mu <= momentoUniforme(e, omega);
  const MomentoRuina m = momento(e, omega);
  return m.ok() && m.mu >= e.mu;
}

// By how much the section with the ratio ω carries the state's ν and μ on the side the state is
// turned to, in units of μ: M+(ν) − μ by the converged equilibrium; on the pure-compression bound
// itself the uniformly strained section's moment less μ; minus infinity beyond the bound or where the
// equilibrium is not found. Not negative exactly where `secaoResisteConvergida` says it carries.
double folgaLado(const EstadoSecao& e, double omega) {
  constexpr double kNada = -std::numeric_limits<double>::infinity();
  const double nuMax = nuMaximo(e, omega, e.epsC2);
  if (e.nu > nuMax) return kNada;
  if (e.nu == nuMax) return momentoUniforme(e, omega) - e.mu;
  const MomentoRuina m = momentoRuinaConvergido(e, omega);
  return m.ok() ? m.mu - e.mu : kNada;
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
// pure-compression bound is ν, where the margin tends to −|U − μ| (U the bars' own moment there).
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
    const double sigma2 = shared::tensaoAco(e_.Es, e_.epsC2 / 1000, e_.fyd);
    // Below this ratio ν is beyond the pure-compression bound.
    const double inicio = e_.nu > 1 ? (e_.nu - 1) * e_.fyd / sigma2 : 0;
    if (!(inicio <= ate)) return std::nullopt;
    double gInicio;
    if (e_.nu > 1) {
      const double u = momentoUniforme(e_, inicio);
      gInicio = dosDoisLados_ ? -std::abs(u - e_.mu) : u - e_.mu;
      if (gInicio >= 0 && resiste(inicio)) return inicio;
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

// Relative difference below which a ratio found by the search does not replace the one it was given:
// the two stand in the same window of carrying ratios, a few bracket widths of 10^-6 apart.
inline constexpr double kMesmaJanela = 1e-5;

// The least ratio that carries the state's ν and μ up to the ceiling, both ways where the layers are
// unequal, given the ratio that an earlier rule found (none: it found nothing up to the ceiling).
// That ratio is kept, to the last bit, where it carries and no ratio 10^-5 below it or less does
// (the search's own answer would differ from it only in the bisection's last steps); otherwise the
// least found by the search. `naoResistia`: the earlier ratio was none or did not carry.
std::optional<double> menorRazao(const EstadoSecao& e, bool dosDoisLados, double teto,
                                 std::optional<double> achada, bool* naoResistia) {
  BuscaMenorRazao busca(e, dosDoisLados, teto);
  const bool resistia = achada && *achada <= teto && busca.resiste(*achada);
  *naoResistia = !resistia;
  if (!resistia) return busca.menorAte(teto);
  const std::optional<double> abaixo = busca.menorAte(*achada * (1 - kMesmaJanela));
  return abaixo ? abaixo : achada;
}

// A message of the design, over the results written so far.
void avisa(DesignResult& r, ColumnCheckId id) {
  r.messages.push_back(makeColumnMessage(id));
  r.telas.push_back({false, r.showAreas, r.showBars});
}

// Ac below 360 cm2 is not admitted by NBR-6118 for columns; the user is warned and the run goes on.
inline constexpr double kAreaMinima = 360;

}  // namespace

const ColumnFields& columnFields(ColumnWindow w) { return kFields[static_cast<int>(w)]; }

const std::vector<ColumnWindow>& allColumnWindows() {
  static const std::vector<ColumnWindow> all{ColumnWindow::Form12, ColumnWindow::Form12d,
                                             ColumnWindow::Form14, ColumnWindow::Form14c,
                                             ColumnWindow::Form13, ColumnWindow::Form13e,
                                             ColumnWindow::Form15, ColumnWindow::Form25};
  return all;
}

double areaConcreto(ColumnShape shape, const CompressionBendingInput& in) {
  switch (shape) {
    case ColumnShape::Rectangle:
      return in.b * in.h;
    case ColumnShape::Box:
      return 2 * (in.b * in.hf + (in.h - 2 * in.hf) * in.bw);
    case ColumnShape::Circle:
      return kPiArea * in.h * in.h / 4;
    case ColumnShape::Annulus:
      return kPiArea * (in.h * in.h - in.ho * in.ho) / 4;
  }
  return 0;
}

ColumnCheckList checkCompressionBending(ColumnWindow w, const CompressionBendingInput& in,
                                        EstadoSecao& estado) {
  const ColumnFields& f = columnFields(w);
  ColumnSteps s;
  if (in.fck < 20 && s.stop(FckBelow20)) return s.list;
  if (in.fck > 90 && s.stop(FckAbove90, "Text1")) return s.list;
  estado.setMaterials(parametrosMateriais(in.fck));
  if (in.fyk <= 0 && s.stop(FykNotPositive, "Text2")) return s.list;
  if (in.es <= 0 && s.stop(EsNotPositive, "Text3")) return s.list;
  // Steel grades CA-50 and CA-60; moduli of NBR-6118 (210 GPa) and CEB/90 (200 GPa).
  if (in.fyk / 10 != 50 && in.fyk / 10 != 60) s.ask(FykUnusual, "Text2");
  if (in.es * 100 != 20000 && in.es * 100 != 21000) s.ask(EsUnusual, "Text3");
  if (checkSection(s, w, f, in)) return s.list;
  if (f.design) {
    if (in.nk < 0 && s.stop(NkNegative, f.nk)) return s.list;
    if (in.mk < 0 && s.stop(MkNegative, f.mk)) return s.list;
  } else {
    if (in.nd < 0 && s.stop(NdNegative, f.nd)) return s.list;
    if (in.as < 0 && s.stop(AsNegative, rectangular(f.shape) ? kLayerButton : f.as)) return s.list;
  }
  if (in.gammaC < 1 && s.stop(GammaBelow1, f.gammaC)) return s.list;
  if (in.gammaS < 1 && s.stop(GammaBelow1, f.gammaS)) return s.list;
  if (f.design && in.gammaF < 1 && s.stop(GammaBelow1, f.gammaF)) return s.list;
  const double bmin = menorDimensao(f.shape, in);
  // The question names the first dimension field, whichever dimension is the smaller.
  if (bmin < 14) s.ask(DimensionBelow14, "Text4");
  // The factor 1.95 − bmin/20 is the user's to apply: the calculation uses the values as typed.
  if (bmin < 19) {
    if (f.design)
      s.ask(DimensionBelow19Gammaf, f.gammaF);
    else
      s.ask(DimensionBelow19Nd, f.nd);
  }
  return s.list;
}

DesignResult dimensionaPilar(ColumnWindow w, const CompressionBendingInput& in, EstadoSecao& e) {
  const ColumnFields& f = columnFields(w);
  DesignResult r;
  preparaEstado(f, in, e);
  e.ntot = totalBarras(f, in);
  e.delta = in.dPrime / in.h;
  const double nd = in.gammaF * in.nk;
  const double md = 100 * in.gammaF * in.mk;  // kNcm
  const double ac = areaConcreto(f.shape, in);
  r.nd = nd;
  r.md = md;
  r.ac = ac;
  if (ac < kAreaMinima) avisa(r, AreaBelow360);
  e.nu = nd / (ac * e.sigmaCd);
  e.mu = md / (in.h * ac * e.sigmaCd);
  camadas(f, in, e);

  // Bars not symmetric about mid-depth (rectangle and box): M−(Nd) may be positive, and a ratio
  // carries the forces only with M−(Nd) ≤ Md ≤ M+(Nd).
  const bool desiguais = rectangular(f.shape) && !camadasSimetricas(e);
  double omega;
  // Pure compression by the closed formula only where the bars stand symmetric about mid-depth (the
  // circles always): then the section uniformly strained carries Nd at mid-depth. Unequal layers put
  // the steel's resultant off mid-depth, so that area carries Nd only eccentrically.
  if (e.mu == 0 && (circular(f.shape) || camadasSimetricas(e))) {
    // Pure compression: the whole section at εc2, every bar at the stress of that strain.
    const double sigma2 = shared::tensaoAco(e.Es, e.epsC2 / 1000, e.fyd);
    omega = (e.nu - 1) * e.fyd / sigma2;
  } else {
    razoesForma(f, in, e);
    // Mk = 0 on layers not symmetric about mid-depth: the least ratio that carries Nd with no moment
    // at mid-depth by the converged equilibrium, as below.
    bool semRaiz = e.mu == 0;
    if (!semRaiz) {
      const ResultadoBusca b =
          BuscaLinhaNeutra([&e](double xi) { return EquilibrioDimensionamento(e, xi); });
      const Avaliacao& a = b.ultima;
      r.xi = b.xi;
      // The larger of the two sums divides: the force and the moment equation agree at the solution.
      const bool forca = std::abs(a.S2) <= std::abs(a.S1);
      const double divisor = forca ? a.S1 : a.S2;
      semRaiz = !b.ok() || divisor == 0;
      if (!semRaiz) {
        omega = forca ? e.ntot * e.fyd * (e.nu - a.A) / a.S1
                      : e.ntot * e.fyd * (0.5 * e.nu - e.mu - a.A * a.B) / a.S2;
        // A root with ω < 0 balances the forces only with bars pulling where they push; it stands
        // for "no steel needed" only when the concrete alone carries ν and μ, by the check's search
        // and by the converged equilibrium alike (where the two differ, the rule below decides by
        // the latter and gives the depth of its equilibrium). Otherwise (a heavy layer near the
        // compressed face under a small eccentricity, pure bending of such a section) the depth
        // found is no neutral axis of a real section.
        semRaiz = omega < 0 && !(secaoResiste(e, 0) && secaoResisteConvergida(e, 0));
      }
    }
    if (semRaiz) {
      // Unequal layers may leave the design residual one sign from ξ = 0 to 10^13, or give only
      // roots with ω < 0: the steel is then the least ratio that carries ν and μ by the section's
      // equilibrium solved to convergence (not by the check's search, whose stop at |f| <= 0.001
      // leaves the moment of a flat residual several per cent off), up to the ratio of 8 % of Ac
      // (the largest the design admits). No steel when the concrete alone carries the forces.
      const double omega8 = kTaxaMaxima / 100 * e.fyd / e.sigmaCd;
      r.pelaVerificacao = true;
      // The ratio of the scan in fixed steps is kept where it carries both ways and no ratio
      // below it does; the search that follows the margin finds a narrower first window.
      bool naoResistia = false;
      const std::optional<double> menor =
          menorRazao(e, desiguais, omega8, menorRazaoAte(e, omega8), &naoResistia);
      r.pelosDoisLados = desiguais && naoResistia;
      if (!menor) {
        r.omega = omega8;
        r.rho = kTaxaMaxima;
        avisa(r, RatioAbove8);
        return r;
      }
      omega = *menor;
      // The depth of that converged equilibrium.
      r.xi = momentoRuinaConvergido(e, omega).xi;
    }
  }
  if (omega < 0) omega = 0;
  if (e.mu != 0 && e.nu > nuMaximo(e, omega, e.epsC2)) {
    // A depth in domain 5 whose bars above the pivot are strained beyond εc2 carries more than the
    // uniformly strained section when the steel yields only beyond εc2 (CA-60, or CA-50 with a
    // small γs): the check of these bars would refuse ν by its pure-compression bound. The steel is
    // raised to the least ratio that carries ν and μ by the converged equilibrium.
    double lo = omega;
    double hi = std::max(2 * omega, 1e-6);
    for (int i = 0; i < 60 && !secaoResisteConvergida(e, hi); ++i) lo = hi, hi *= 2;
    omega = menorRazaoResistente(e, lo, hi, std::numeric_limits<double>::infinity());
    r.elevada = true;
    r.xi = momentoRuinaConvergido(e, omega).xi;
  }
  const double omega8 = kTaxaMaxima / 100 * e.fyd / e.sigmaCd;
  if (desiguais && !r.pelaVerificacao && omega <= omega8) {
    // A root (or a root raised to the pure-compression bound) on unequal layers carries Md ≤ M+(Nd)
    // by the search and its stop rule; it is kept where it also carries the forces turned the other
    // way, M−(Nd) ≤ Md. Otherwise the least ratio that carries both ways, up to 8 % of Ac. A root
    // above 8 % is refused as before: as a rule M+(Nd) grows with the ratio up to it and M−(Nd)
    // falls, so that no smaller ratio carries (the sweeps found none).
    if (folgaLado(secaoInvertida(e), omega) < 0) {
      r.pelosDoisLados = true;
      const std::optional<double> menor = BuscaMenorRazao(e, true, omega8).menorAte(omega8);
      if (!menor) {
        r.omega = omega8;
        r.rho = kTaxaMaxima;
        avisa(r, RatioAbove8);
        return r;
      }
      omega = *menor;
      r.xi = momentoRuinaConvergido(e, omega).xi;
    }
  }
  r.omega = omega;
  r.as = omega * ac * e.sigmaCd / e.fyd;
  r.rho = 100 * r.as / ac;
  // Without a usable root the ratio found is never above that of 8 % of Ac, which carries by then;
  // the area computed back from it may pass 8 % in its last bits only.
  if (r.rho > kTaxaMaxima && !r.pelaVerificacao && !r.pelosDoisLados) {
    avisa(r, RatioAbove8);
    return r;
  }
  if (r.rho > 4) avisa(r, RatioAbove4);
  // Minimum steel of NBR-6118: 0.15 Nd/fyd, and not less than 0.4 % of the concrete area.
  r.asMin = ac * std::max(0.15 * nd / (ac * e.fyd), 0.004);
  r.showAreas = true;

  const double ase = r.as >= r.asMin ? r.as : r.asMin;
  const double phi = 10 * std::sqrt(4 * ase / (e.ntot * kPiBar));  // mm
  double escolhido = 0;
  for (double d : kDiametros)
    if (phi <= d) {
      escolhido = d;
      break;
    }
  if (escolhido == 0) {
    avisa(r, DiameterAbove25);
    return r;
  }
  r.bars = e.ntot;
  r.diameter = escolhido;
  r.showBars = true;
  // Longitudinal bars of columns no thicker than one eighth of the smallest dimension.
  if (escolhido > 10 * menorDimensao(f.shape, in) / 8) {
    avisa(r, rectangular(f.shape) ? DiameterAboveBmin8 : DiameterAboveH8);
    return r;
  }
  r.asEf = e.ntot * kPiBar * (escolhido / 10) * (escolhido / 10) / 4;
  r.showAsEf = true;
  r.complete = true;
  return r;
}

double preparaVerificacao(ColumnWindow w, const CompressionBendingInput& in, EstadoSecao& e,
                          const ConstantesVerificacao& c) {
  const ColumnFields& f = columnFields(w);
  e.ntot = totalBarras(f, in);
  e.delta = in.dPrime / in.h;
  preparaEstado(f, in, e);
  if (c.fatorTensao > 0) e.sigmaCd = c.fatorTensao * e.fcd;
  camadas(f, in, e);
  razoesForma(f, in, e);
  return in.as * e.fyd / (areaConcreto(f.shape, in) * e.sigmaCd);
}

double nuMaximo(const EstadoSecao& e, double omega, double deformacaoLimite) {
  const double sigma2 = shared::tensaoAco(e.Es, deformacaoLimite / 1000, e.fyd);
  return 1 + omega * sigma2 / e.fyd;
}

MomentoRuina momentoRuina(const EstadoSecao& e, double omega) {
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

bool secaoResiste(const EstadoSecao& e, double omega) { return resiste(e, omega, momentoRuina); }

MomentoRuina momentoRuinaConvergido(const EstadoSecao& e, double omega) {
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

bool secaoResisteConvergida(const EstadoSecao& e, double omega) {
  return resiste(e, omega, momentoRuinaConvergido);
}

EstadoSecao secaoInvertida(const EstadoSecao& e) {
  EstadoSecao v = e;
  for (int i = 1; i <= e.nc; ++i)
    v.ni[static_cast<std::size_t>(i)] = e.ni[static_cast<std::size_t>(e.nc + 1 - i)];
  v.mu = -e.mu;
  return v;
}

MomentoRuina momentoRuinaOposto(const EstadoSecao& e, double omega) {
  MomentoRuina m = momentoRuinaConvergido(secaoInvertida(e), omega);
  m.mu = -m.mu;
  return m;
}

bool secaoResisteDosDoisLados(const EstadoSecao& e, double omega) {
  return folgaLado(e, omega) >= 0 && folgaLado(secaoInvertida(e), omega) >= 0;
}

CheckResult verificaPilar(ColumnWindow w, const CompressionBendingInput& in, EstadoSecao& e) {
  return verificaPilar(w, in, e, ConstantesVerificacao{});
}

CheckResult verificaPilar(ColumnWindow w, const CompressionBendingInput& in, EstadoSecao& e,
                          const ConstantesVerificacao& c) {
  const ColumnFields& f = columnFields(w);
  CheckResult r;
  const double omega = preparaVerificacao(w, in, e, c);
  const double ac = areaConcreto(f.shape, in);
  r.ac = ac;
  if (ac < kAreaMinima) r.messages.push_back(makeColumnMessage(AreaBelow360));
  e.nu = in.nd / (ac * e.sigmaCd);
  r.omega = omega;
  // Largest axial force: the whole section at the limit strain, every bar at the stress of that strain.
  r.nuMax = nuMaximo(e, omega, c.deformacaoLimite > 0 ? c.deformacaoLimite : e.epsC2);
  if (e.nu > r.nuMax) {
    r.messages.push_back(makeColumnMessage(SectionCannotCarryNd));
    return r;
  }
  if (e.nu == r.nuMax) {
    r.md = 0;
    r.complete = true;
    return r;
  }
  const MomentoRuina m = momentoRuina(e, omega);
  if (!m.ok()) {
    r.messages.push_back(makeColumnMessage(NeutralAxisNotFound));
    return r;
  }
  r.xi = m.xi;
  e.mu = m.mu;
  const double md = e.mu * ac * in.h * e.sigmaCd / 100;  // kNm
  r.md = md < 0 ? 0 : md;
  r.complete = true;
  return r;
}

}  // namespace zirta::columns
