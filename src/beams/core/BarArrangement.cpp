#include "beams/core/BarArrangement.h"

#include <algorithm>
#include <cmath>

#include "beams/core/BendingModel.h"
#include "shared/SteelStress.h"

namespace zirta::beams {

using shared::tensaoAco;
using shared::tensaoAcoTracionado;
namespace {

// Counts are kept within a range where every sum and product of them stays exact; far larger counts
// are refused anyway (more than 10 layers).
constexpr double kCountLimit = 1e15;

long long clampToCount(double v) {
  if (!(v > -kCountLimit)) return static_cast<long long>(-kCountLimit);
  if (v > kCountLimit) return static_cast<long long>(kCountLimit);
  return static_cast<long long>(v);
}

// Largest integer not above v (the classic Int).
long long intPart(double v) { return clampToCount(std::floor(v)); }

// Lengths come from typed boxes and list items with a few decimals. Two of them that are equal as
// decimal numbers may differ in the last binary place after a few sums (10.2 - 5 - 2.2 gives
// 2.999999999999999), while lengths that truly differ do so by far more than this (in cm; for a
// quotient that counts bars, in bars).
constexpr double kFolga = 1e-9;

// a is greater than b by more than the rounding of the arithmetic: equal lengths pass.
bool excede(double a, double b) { return a - b > kFolga; }

// Bars of centre distance `pitch` that fit a width as the quotient width / pitch: bars that fit
// exactly are counted.
long long barrasQueCabem(double largura, double pitch) { return intPart(largura / pitch + kFolga); }

// Nearest integer, a tie going to the even one.
long long roundCount(double v) {
  const double lower = std::floor(v);
  const double diff = v - lower;
  double r = lower;
  if (diff > 0.5 || (diff == 0.5 && std::fmod(lower, 2.0) != 0)) r = lower + 1;
  return clampToCount(r);
}

// Bars of diameter phi that cover an area: the quotient rounded up, at least two.
long long barCount(double area, double phi) {
  const double q = area / areaBarra(phi);
  long long n = intPart(q);
  if (q != static_cast<double>(n) && n < static_cast<long long>(kCountLimit)) n += 1;
  return std::max<long long>(n, 2);
}

BarRow row(long long n, double phi) { return BarRow{n, phi, static_cast<double>(n) * areaBarra(phi)}; }

// Clear width between the two corner bars of a layer.
double clearWidth(double b, double c, double phiSt, double phi) { return b - 2 * c - 2 * (phiSt + phi) / 10; }

// The cover check of the exposure class: a cover below the class's is refused for classes 2 to 4;
// class 1 asks 2.5 cm, the smallest item, so it only lets a missing choice through.
std::optional<Message> coverCheck(double c, int classe, double cobrimentoViga) {
  if (!excede(cobrimentoViga, c)) return std::nullopt;
  switch (classe) {
    case 2: return makeMessage(CheckId::CoverClassII, "List4");
    case 3: return makeMessage(CheckId::CoverClassIII, "List4");
    case 4: return makeMessage(CheckId::CoverClassIV, "List4");
    default: return std::nullopt;
  }
}

// Checks of the list choices common to both windows, up to the aggregate size against the cover.
std::optional<Message> choiceChecks(double as, const DetailingChoices& ch, double width, int classe,
                                    double cobrimentoViga, CheckId aggregateOverWidth) {
  // A design that ended with a message hands blanks over: there is nothing to arrange.
  if (!(as > 0)) return makeMessage(CheckId::NoReinforcementToDetail);
  if (ch.phiT == 0) return makeMessage(CheckId::NoTensionDiameter, "List1");
  if (ch.phiC == 0) return makeMessage(CheckId::NoCompressionDiameter, "List2");
  if (ch.phiSt == 0) return makeMessage(CheckId::NoStirrupDiameter, "List3");
  if (auto m = coverCheck(ch.c, classe, cobrimentoViga)) return m;
  if (ch.dmax == 0) return makeMessage(CheckId::NoAggregateSize, "List5");
  if (ch.vib == 0) return makeMessage(CheckId::NoVibratorRoom, "List6");
  // The aggregate must pass between the bars and the forms: at most a quarter of the width (width in
  // cm, dmax in mm) and at most 1.2 times the cover.
  if (excede(ch.dmax, 10 * width / 4)) return makeMessage(aggregateOverWidth, "List5");
  if (excede(ch.dmax, 12 * ch.c)) return makeMessage(CheckId::AggregateOverCover, "List5");
  return std::nullopt;
}

long long ceilDiv(long long a, long long b) { return (a + b - 1) / b; }

void fillDepthsFromBottom(ArranjoFace& f, double h) {
  f.profundidade[0] = h - f.y1;
  for (int j = 1; j < f.camadas; ++j) f.profundidade[j] = f.profundidade[j - 1] - f.passo;
}

void fillDepthsFromTop(ArranjoFace& f) {
  for (int j = 0; j < f.camadas; ++j) f.profundidade[j] = f.y1 + j * f.passo;
}

// Centroid depth of the bars of a face, from the top face.
double centroid(const ArranjoFace& f) {
  double sum = 0;
  for (int j = 0; j < f.camadas; ++j) sum += static_cast<double>(f.barras[j]) * f.profundidade[j];
  return sum / static_cast<double>(f.total);
}

// Face geometry that follows from the choices: y1 and the pitch (with a_v).
void setFaceGeometry(ArranjoFace& f, double c, double phiSt, double dmax) {
  f.y1 = offsetPrimeiraCamada(c, phiSt, f.diametro);
  f.passo = f.diametro / 10 + espacamentoVertical(f.diametro, dmax);
}

}  // namespace

double espacamentoHorizontal(double phi, double dmax) {
  double ah = std::max(2.0, 1.2 * dmax / 10);
  if (phi / 10 > ah) ah = phi / 10;
  return ah;
}

double espacamentoVertical(double phi, double dmax) {
  double av = std::max(2.0, 0.5 * dmax / 10);
  if (phi / 10 > av) av = phi / 10;
  return av;
}

double offsetPrimeiraCamada(double c, double phiSt, double phi) { return c + phiSt / 10 + phi / 20; }

Outcome<SolucaoPreliminar> CalculaSolucaoPreliminar(double as, double asPrime, double b, double mk,
                                                    const DetailingChoices& ch, int classe,
                                                    double cobrimentoViga) {
  if (auto m = choiceChecks(as, ch, b, classe, cobrimentoViga, CheckId::AggregateOverBeamWidth))
    return *m;
  const bool negative = mk < 0;
  const double phiBottom = negative ? ch.phiC : ch.phiT;
  const double phiTop = negative ? ch.phiT : ch.phiC;
  const double clearTop = clearWidth(b, ch.c, ch.phiSt, phiTop);
  if (excede(espacamentoHorizontal(phiTop, ch.dmax), clearTop)) return makeMessage(CheckId::TwoBarsTopFace);
  const double clearBottom = clearWidth(b, ch.c, ch.phiSt, phiBottom);
  if (excede(espacamentoHorizontal(phiBottom, ch.dmax), clearBottom))
    return makeMessage(CheckId::TwoBarsBottomFace);
  // The vibrator enters from the top, between the corner bars of the top face.
  if (excede(ch.vib, clearTop)) return makeMessage(CheckId::NoRoomForVibrator);
  const long long nT = barCount(as, ch.phiT);
  const long long nC = barCount(asPrime, ch.phiC);
  SolucaoPreliminar s;
  s.inferior = negative ? row(nC, ch.phiC) : row(nT, ch.phiT);
  s.superior = negative ? row(nT, ch.phiT) : row(nC, ch.phiC);
  return s;
}

Outcome<SolucaoPreliminar> CalculaSolucaoPreliminarSecaoT(double as, double asPrime, double bw,
                                                          const DetailingChoices& ch, int classe,
                                                          double cobrimentoViga) {
  if (auto m = choiceChecks(as, ch, bw, classe, cobrimentoViga, CheckId::AggregateOverWebWidth))
    return *m;
  if (excede(espacamentoHorizontal(ch.phiT, ch.dmax), clearWidth(bw, ch.c, ch.phiSt, ch.phiT)))
    return makeMessage(CheckId::TwoBarsWeb);
  if (excede(ch.vib, clearWidth(bw, ch.c, ch.phiSt, ch.phiC)))
    return makeMessage(CheckId::NoRoomForVibratorInWeb);
  SolucaoPreliminar s;
  s.inferior = row(barCount(as, ch.phiT), ch.phiT);
  s.superior = row(barCount(asPrime, ch.phiC), ch.phiC);
  return s;
}

std::optional<Message> checkPreliminarySolutionStands(std::string_view textoInferior, std::string_view textoSuperior,
                                                      double diametroInferior, double diametroSuperior) {
  auto blank = [](std::string_view t) { return t.find_first_not_of(' ') == std::string_view::npos; };
  // A diameter typed over the solution beyond the range of numbers is no bar of it either.
  if (blank(textoInferior) || blank(textoSuperior) || !std::isfinite(diametroInferior) ||
      !std::isfinite(diametroSuperior))
    return makeMessage(CheckId::NoPreliminarySolution, "Command2");
  return std::nullopt;
}

Outcome<ArranjoFace> DistribuiCamadas(long long n, double phi, double bInt, double ah, double vib,
                                      FaceKind kind) {
  ArranjoFace f;
  f.diametro = phi;
  f.n = n;
  f.ah = ah;
  const double pitch = phi / 10 + ah;  // centre distance of neighbouring bars in a layer
  // Bars in a layer that keeps a free gap of width vib in its middle: n bars, n - 2 spacings and the gap.
  const long long beside = barrasQueCabem(bInt + 2 * ah - vib, pitch);
  const CheckId twoBars = kind == FaceKind::Superior ? CheckId::TwoBarsTopFace
                          : kind == FaceKind::Inferior ? CheckId::TwoBarsBottomFace
                                                        : CheckId::TwoBarsWeb;
  // A face always has two bars at least; a smaller count can only come from an edited row.
  if (n < 2) return makeMessage(twoBars);

  if (kind == FaceKind::Superior) {
    if (n <= beside) {
      f.camadas = 1;
      f.barras[0] = n;
    } else {
      long long m = beside;
      if (m % 2 != 0) m -= 1;
      // No pair of bars beside the vibrator: the vibrator does not fit between the corner bars.
      if (m <= 0) return makeMessage(CheckId::NoRoomForVibrator);
      const long long k = ceilDiv(n - m, m);
      if (k + 1 > kMaxLayers) return makeMessage(CheckId::MoreThanTenLayersTop);
      f.camadas = static_cast<int>(k + 1);
      for (long long j = 0; j < k; ++j) f.barras[j] = m;
      long long rest = n - k * m;
      if (rest < 2) rest = 2;
      if (rest % 2 != 0) rest += 1;
      f.barras[k] = rest;
    }
  } else {
    // First layer: no gap, clear spacings of at least a_h.
    const long long n1 = barrasQueCabem(bInt + ah, pitch);
    if (n <= n1) {
      f.camadas = 1;
      f.barras[0] = n;
    } else {
      if (n1 < 2) return makeMessage(twoBars);
      long long m = beside;
      if (m % 2 != 0) m -= 1;
      if (m <= 0) return makeMessage(CheckId::NoVibratorGapSecondLayer);
      const long long k = ceilDiv(n - n1, m);
      if (k + 1 > kMaxLayers) return makeMessage(CheckId::MoreThanTenLayersBottom);
      f.camadas = static_cast<int>(k + 1);
      f.barras[0] = n1;
      for (long long j = 1; j < k; ++j) f.barras[j] = m;
      long long rest = n - n1 - (k - 1) * m;
      if (rest % 2 != 0) rest += 1;
      if (rest < 2) rest = 2;
      f.barras[k] = rest;
    }
  }
  for (int j = 0; j < f.camadas; ++j) f.total += f.barras[j];
  return f;
}

AlturasCorretas CalculaAlturasCorretas(double h, const ArranjoFace& inferior,
                                       const ArranjoFace& superior, bool momentoNegativo) {
  AlturasCorretas a;
  const double zBottom = centroid(inferior);
  const double zTop = centroid(superior);
  if (!momentoNegativo) {
    a.d = zBottom;
    a.dPrime = zTop;
    a.e = inferior.profundidade[0] - a.d;
  } else {
    a.d = h - zTop;
    a.dPrime = h - zBottom;
    a.e = zTop - superior.profundidade[0];
  }
  return a;
}

namespace {

// The design window's values in kN and cm, and the re-check's neutral-axis limit.
struct RecheckValues {
  StressBlock block;  // of the concrete class: lambda, alpha_c, eps_cu (per mil)
  double fyd, sigmaCd, es, md, xiLim;
};

template <class In>
RecheckValues recheckValues(const In& in) {
  RecheckValues v;
  v.block = ParametrosBloco(in.fck);
  const double fcd = in.fck / 10 / in.gammaC;
  v.fyd = in.fyk / 10 / in.gammaS;
  v.es = in.es * 100;
  v.sigmaCd = v.block.alphaC * fcd;
  v.md = in.gammaF * 100 * std::abs(in.mk);
  // The balanced depth with 3.5 per mil at every fck, as the design windows' balanced criterion; above
  // C50 the tension steel at that depth does not yield and gets the stress of its strain (below).
  v.xiLim = limiteBalanceado(v.fyd, v.es);
  return v;
}

// The exclamation that ends a calculate button's checks; none when only questions were raised.
std::optional<CheckId> refusalOf(const CheckList& checks) {
  if (!checks.blocked()) return std::nullopt;
  return checks.stops.back().id;
}

// The design window's own checks on its values as they stand, then on the section the bars make: its
// d and d' replaced by the corrected ones. One list of bounds serves the design and the re-check.
template <class In>
std::optional<CheckId> designWindowRefusal(In design, CheckList (*checks)(const In&), double d, double dPrime) {
  if (auto id = refusalOf(checks(design))) return id;
  design.d = d;
  design.dPrime = dPrime;
  return refusalOf(checks(design));
}

// Strain of the compression steel at d'/d = delta with the neutral axis at xi d and the compressed face
// at the class's eps_cu.
double deformacaoComprimida(const RecheckValues& v, double xi, double delta) {
  return v.block.epsCu / 1000 * (xi - delta) / xi;
}

void settle(VerificacaoCorrigida& r, double asProv, double asPrimeProv) {
  // Equal areas pass; a requirement that is not a number fails.
  r.ok = !r.designRefusal && !r.compressionSteelIneffective && asPrimeProv >= r.asPrimeReq &&
         asProv >= r.asReq;
}

// Stress of the tension steel with the neutral axis at xi d: the stress of its strain, below fyd
// past the yield depth of the class's eps_cu.
double tensaoTracionada(const RecheckValues& v, double xi) {
  return tensaoAcoTracionado(v.es, xi, v.block.epsCu, v.fyd);
}

// The warning of an arranged section. Bars whose centroid lies beyond 0.1 h of their outermost
// layer are not re-checked, unless the design window refuses the values read: then the rule of the
// centroid against an h it refuses says nothing, and the user is sent back to it as by every failed
// re-check.
template <class Arrangement>
void settleArrangement(Arrangement& r, const VerificacaoCorrigida& recheck) {
  if (!r.centroidWithinLimit && !recheck.designRefusal) {
    r.warning = makeMessage(CheckId::CentroidBeyondTenthOfH);
    return;
  }
  r.recheck = recheck;
  if (!recheck.ok) r.warning = makeMessage(CheckId::RedesignNeeded);
}

}  // namespace

VerificacaoCorrigida VerificaDimensionamentoCorrigido(const RectangularDesignInput& design, double d,
                                                      double dPrime, double asProv, double asPrimeProv) {
  const RecheckValues v = recheckValues(design);
  const double lambda = v.block.lambda;
  const double b = design.b;
  VerificacaoCorrigida r;
  r.designRefusal = designWindowRefusal(design, checkRectangularDesignInputs, d, dPrime);
  r.xiLim = v.xiLim;
  const double blockLim = lambda * v.xiLim;  // depth of the stress block at the limit / d
  r.muLim = blockLim * (1 - 0.5 * blockLim);
  r.mu = v.md / (b * d * d * v.sigmaCd);
  if (r.mu <= r.muLim) {
    const double xi = (1 - std::sqrt(1 - 2 * r.mu)) / lambda;
    r.sigmaS = tensaoTracionada(v, xi);
    r.asReq = lambda * xi * b * d * v.sigmaCd / r.sigmaS;
  } else {
    r.doubleReinforced = true;
    const double delta = dPrime / d;
    if (delta >= v.xiLim) {
      r.compressionSteelIneffective = true;
    } else {
      r.sigmaS = tensaoTracionada(v, v.xiLim);
      const double sigmaSPrime = tensaoAco(v.es, deformacaoComprimida(v, v.xiLim, delta), v.fyd);
      r.asPrimeReq = (r.mu - r.muLim) * b * d * v.sigmaCd / ((1 - delta) * sigmaSPrime);
      r.asReq = ((r.mu - r.muLim) / (1 - delta) + blockLim) * b * d * v.sigmaCd / r.sigmaS;
    }
  }
  settle(r, asProv, asPrimeProv);
  return r;
}

VerificacaoCorrigida VerificaDimensionamentoCorrigidoSecaoT(const TSectionDesignInput& design, double d,
                                                            double dPrime, double asProv, double asPrimeProv) {
  const RecheckValues v = recheckValues(design);
  const double lambda = v.block.lambda;
  const double bf = design.bf, hf = design.hf, bw = design.bw;
  VerificacaoCorrigida r;
  r.designRefusal = designWindowRefusal(design, checkTSectionDesignInputs, d, dPrime);
  r.xiLim = v.xiLim;
  r.mu = v.md / (bf * d * d * v.sigmaCd);
  const double betaF = hf / d;
  const double k = bw / bf;
  const double blockLim = lambda * v.xiLim;  // depth of the stress block at the limit / d
  const double muF = betaF * (1 - 0.5 * betaF);
  // The block at the limit reaches into the web, or stays in the flange: then the compressed zone is a
  // rectangle of width bf at every depth up to the limit.
  const bool blockInFlange = blockLim <= betaF;
  const double omegaLim = blockInFlange ? blockLim : (blockLim - betaF) * k + betaF;
  r.muLim = blockInFlange ? blockLim * (1 - 0.5 * blockLim)
                          : muF + (1 - 0.5 * blockLim - 0.5 * betaF) * (blockLim - betaF) * k;
  double omega = 0;
  double omegaPrime = 0;
  double xi = v.xiLim;  // depth of the neutral axis / d
  if (r.mu <= r.muLim) {
    double blockDepth = 0;  // depth of the stress block / d
    if (r.mu <= muF) {
      omega = 1 - std::sqrt(1 - 2 * r.mu);
      blockDepth = omega;
    } else {
      const double muWeb = (r.mu - muF) / k + muF;
      blockDepth = 1 - std::sqrt(1 - 2 * muWeb);
      omega = blockDepth * k + (1 - k) * betaF;
    }
    xi = blockDepth / lambda;
  } else {
    r.doubleReinforced = true;
    const double delta = dPrime / d;
    if (delta >= v.xiLim) {
      r.compressionSteelIneffective = true;
    } else {
      const double sigmaSPrime = tensaoAco(v.es, deformacaoComprimida(v, v.xiLim, delta), v.fyd);
      omegaPrime = (r.mu - r.muLim) * v.fyd / ((1 - delta) * sigmaSPrime);
      omega = (r.mu - r.muLim) / (1 - delta) + omegaLim;
    }
  }
  // omega is the force of the tension steel over bf d sigma_cd, carried at the stress of its strain.
  if (!r.compressionSteelIneffective) {
    r.sigmaS = tensaoTracionada(v, xi);
    r.asReq = omega * bf * d * v.sigmaCd / r.sigmaS;
    r.asPrimeReq = omegaPrime * bf * d * v.sigmaCd / v.fyd;
  }
  settle(r, asProv, asPrimeProv);
  return r;
}

Outcome<RectangularArrangement> ArranjaSecaoRetangular(const RectangularArrangementInput& in) {
  RectangularArrangement r;
  const RectangularDesignInput& design = in.design;
  r.bInt = design.b - 2 * (in.c + in.phiSt / 10);
  const double ahBottom = espacamentoHorizontal(in.diametroInferior, in.dmax);
  const double ahTop = espacamentoHorizontal(in.diametroSuperior, in.dmax);

  auto bottom = DistribuiCamadas(roundCount(in.barrasInferior), in.diametroInferior, r.bInt, ahBottom,
                                 in.vib, FaceKind::Inferior);
  if (!bottom) return bottom.refusal();
  auto top = DistribuiCamadas(roundCount(in.barrasSuperior), in.diametroSuperior, r.bInt, ahTop, in.vib,
                              FaceKind::Superior);
  if (!top) return top.refusal();
  r.inferior = *bottom;
  r.superior = *top;
  setFaceGeometry(r.inferior, in.c, in.phiSt, in.dmax);
  setFaceGeometry(r.superior, in.c, in.phiSt, in.dmax);
  fillDepthsFromBottom(r.inferior, design.h);
  fillDepthsFromTop(r.superior);

  const bool negative = design.mk < 0;
  r.alturas = CalculaAlturasCorretas(design.h, r.inferior, r.superior, negative);
  const double areaBottom = static_cast<double>(r.inferior.total) * areaBarra(r.inferior.diametro);
  const double areaTop = static_cast<double>(r.superior.total) * areaBarra(r.superior.diametro);
  r.asProv = negative ? areaTop : areaBottom;
  r.asPrimeProv = negative ? areaBottom : areaTop;

  // NBR-6118 lets the tension steel be taken at its centroid only while the bars lie close to it.
  r.centroidWithinLimit = !excede(r.alturas.e, 0.1 * design.h);
  settleArrangement(r, VerificaDimensionamentoCorrigido(design, r.alturas.d, r.alturas.dPrime, r.asProv,
                                                        r.asPrimeProv));
  return r;
}

Outcome<TLayers> DistribuiCamadasSecaoT(long long n, long long nPrime, double phiT, double phiC,
                                        double phiSt, double c, double dmax, double vib, double bw,
                                        double bf, double h) {
  TLayers t;
  t.bInt = bw - 2 * (c + phiSt / 10);
  auto tension =
      DistribuiCamadas(n, phiT, t.bInt, espacamentoHorizontal(phiT, dmax), vib, FaceKind::NervuraT);
  if (!tension) return tension.refusal();
  t.tracionada = *tension;
  setFaceGeometry(t.tracionada, c, phiSt, dmax);
  fillDepthsFromBottom(t.tracionada, h);

  // The compression bars form one layer: two groups with the vibrator room between them, in the web
  // when they fit between its corners, otherwise spread symmetrically in the flange.
  ArranjoFace& comp = t.comprimida;
  comp.diametro = phiC;
  comp.n = nPrime;
  comp.camadas = 1;
  comp.barras[0] = nPrime;
  comp.total = nPrime;
  comp.ah = espacamentoHorizontal(phiC, dmax);
  setFaceGeometry(comp, c, phiSt, dmax);
  comp.profundidade[0] = comp.y1;
  CompressionLayerT& layer = t.compressao;
  layer.passo = phiC / 10 + comp.ah;
  layer.esquerda = intPart(static_cast<double>(nPrime + 1) / 2);  // the left group takes an odd bar
  layer.direita = nPrime - layer.esquerda;
  layer.vao = static_cast<double>(nPrime - 2) * layer.passo + vib + phiC / 10;
  if (!excede(layer.vao, bw - 2 * comp.y1)) {
    layer.naMesa = false;
  } else if (!excede(layer.vao, bf - 2 * comp.y1)) {
    layer.naMesa = true;
  } else {
    return makeMessage(CheckId::CompressionBarsDoNotFit);
  }
  return t;
}

Outcome<TArrangement> ArranjaSecaoT(const TArrangementInput& in) {
  const TSectionDesignInput& design = in.design;
  auto layers = DistribuiCamadasSecaoT(roundCount(in.barrasTracionada), roundCount(in.barrasComprimida),
                                       in.diametroTracionada, in.diametroComprimida, in.phiSt, in.c,
                                       in.dmax, in.vib, design.bw, design.bf, design.h);
  if (!layers) return layers.refusal();
  TArrangement r;
  r.layers = *layers;
  const ArranjoFace& tension = r.layers.tracionada;
  const ArranjoFace& comp = r.layers.comprimida;
  r.alturas.d = centroid(tension);
  r.alturas.dPrime = comp.y1;
  r.alturas.e = tension.profundidade[0] - r.alturas.d;
  r.asProv = static_cast<double>(tension.total) * areaBarra(tension.diametro);
  r.asPrimeProv = static_cast<double>(comp.total) * areaBarra(comp.diametro);

  r.centroidWithinLimit = !excede(r.alturas.e, 0.1 * design.h);
  settleArrangement(r, VerificaDimensionamentoCorrigidoSecaoT(design, r.alturas.d, r.alturas.dPrime, r.asProv,
                                                              r.asPrimeProv));
  return r;
}

}  // namespace zirta::beams
