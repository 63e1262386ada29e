#include "slabs/core/RectangularSlab.h"

#include <cmath>
#include <utility>

#include "shared/ConcreteModulus.h"

namespace zirta::slabs {

namespace {

// ---------------------------------------------------------------------------------------------------
// Plate coefficients. Between lambda = 0.5 and 1 each coefficient is a polynomial fitted to the plate
// solution; below 0.5 the slab works one way across the shorter span.

struct Poly {
  int n = 0;  // number of terms (0: the case does not produce the value)
  std::array<double, 6> c{};
  double at(double x) const {
    double v = 0, p = 1;
    for (int i = 0; i < n; ++i) {
      v += c[static_cast<std::size_t>(i)] * p;
      p *= x;
    }
    return v;
  }
};

template <typename... T>
constexpr Poly P(T... v) {
  return Poly{static_cast<int>(sizeof...(T)), {static_cast<double>(v)...}};
}

struct FittedTable {
  Poly w, mx, my, mxe, mye, rx, ry, rxe, rye;
};

// Shorter span along x (lambda = lx/ly).
const FittedTable kC1x{P(20.0238, -23.5297, 7.56644), P(186.632, -202.704, 60.0932),
                       P(-0.65943, 105.02, -60.2797), {}, {}, P(258.063, 50.6572, -58.7412),
                       P(524.606, -359.273, 84.8486), {}, {}};
const FittedTable kC2x{P(6.5611, -3.02559, -0.759908), P(76.1051, -25.4993, -14.0792),
                       P(-9.87388, 68.9804, -28.2051), P(-141.588, 21.0113, 37.1561), {},
                       P(186.49, -48.8672, 27.9721), P(388.366, -172.797, 20.0467), {},
                       P(601.343, -132.825, -34.9649)};
const FittedTable kC2y{P(21.8835, -31.3376, 12.2518), P(-25.3967, 232.558, -252.517, 82.2067),
                       P(206.638, -281.056, 105.128), P(-138.585, 10.8141, 44.4755), {},
                       P(529.41, -545.035, 182.751), P(258.054, 61.3006, -84.3822), {},
                       P(346.317, 891.888, -1379.25, 573.426)};
const FittedTable kC3x{P(2.75387, 0.263917, -1.08625), P(38.5821, 20.0293, -27.0862),
                       P(-5.05291, 32.7329, -5.96736), P(-76.1091, -40.7999, 47.2727), {},
                       P(111.044, -44.7833, 35.4313), P(484.317, -48.0562, -37.2959), {}, {}};
const FittedTable kC3y{P(23.3322, -38.2471, 16.8811), P(-37.7354, 308.487, -378.345, 139.394),
                       P(220.562, -345.031, 146.154), P(-160.427, 70.9498, 20.3729), {},
                       P(532.797, -758.643, 328.671), P(613.837, -122.742, -94.1723), {}, {}};
const FittedTable kC4x{P(7.74697, -6.50182, 0.848485), P(88.4758, -61.2909, 0.606078),
                       P(-14.2403, 91.028, -48.6247), P(-159.852, 72.9483, 20.0466),
                       P(-65.2897, -48.6896, 46.387), P(184.48, -131.562, 198.835, -88.5781),
                       P(393.319, -287.035, 55.4779), P(352.317, -37.3428, 106.76, -83.9161),
                       P(648.732, -350.686, 40.0934)};
const FittedTable kC5x{P(2.7811, 0.276223, -1.48718), P(43.8277, 9.02237, -26.8998),
                       P(13.6884, -49.4779, 119.138, -62.0047), P(-82.5599, -28.7483, 52.0746),
                       P(-127.117, 425.336, -923.524, 854.539, -284.38),
                       P(-206.888, 1090.21, -1296.82, 518.518), P(496.536, -155.175, -25.6409),
                       P(515.935, -1499.71, 3096.6, -2733.47, 885.774), {}};
const FittedTable kC5y{P(8.86005, -10.0614, 2.76457), P(-27.1422, 143.775, -104.499, 13.8306),
                       P(101.142, -101.229, 21.0257), P(-66.6093, -52.7203, 59.8135),
                       P(-59.2784, -383.669, 706.107, -318.57), P(427.543, -501.93, 179.953),
                       P(499.802, -923.973, 2044.5, -1958.02, 652.673), P(660.364, -505.818, 109.091), {}};
const FittedTable kC6x{P(3.2035, -0.737623, -1.2028), P(51.1056, -9.3315, -20.979),
                       P(-17.562, 77.5692, -38.6946), P(-92.2851, -4.50211, 46.4802),
                       P(-132.819, 455.015, -969.611, 871.325, -275.057),
                       P(1540.47, -8935.85, 23937.9, -31327.5, 20163.2, -5128.21),
                       P(532.394, -324.909, 42.4244), {}, {}};

// Case 5, shorter span along x: up to this ratio the Rx coefficient is held at 100.
constexpr double kCaso5LambdaRxConstante = 0.75;
constexpr double kCaso5RxConstante = 100;

// One-way regime: the share of the load on an edge, from 45-degree lines (250, A) or a 60-degree line
// from a clamped edge (B, C, s C, E, F).
enum class Share { None, Q250, A, B, C, SC, E, F };

struct OneWayRow {
  double w, mx, my, mxe, mye;
  Share rx, ry, rxe, rye;
};

// Strip values: 5/384, 2/384, 1/384 for the deflection, 1/8, 9/128, 1/24 for the span moment, 1/8 and
// 1/12 at a fixed end, and 0.2 times the span moment across the strips, as rounded here.
// Index [caso - 1][0 shorter along x, 1 shorter along y].
const OneWayRow kOneWay[kCasosApoio][2] = {
    {{13.02, 125, 25, 0, 0, Share::Q250, Share::A, Share::None, Share::None},
     {13.02, 25, 125, 0, 0, Share::A, Share::Q250, Share::None, Share::None}},
    {{5.208, 70.32, 14.064, -125, 0, Share::B, Share::C, Share::None, Share::SC},
     {13.02, 25, 125, 0, 0, Share::A, Share::Q250, Share::None, Share::Q250}},
    {{2.604, 41.67, 8.334, -83.33, 0, Share::E, Share::F, Share::None, Share::None},
     {13.02, 25, 125, 0, 0, Share::A, Share::Q250, Share::None, Share::None}},
    {{5.208, 70.32, 14.064, -125, 0, Share::B, Share::C, Share::B, Share::SC},
     {5.208, 14.064, 70.32, 0, -125, Share::C, Share::B, Share::SC, Share::B}},
    {{2.604, 41.67, 8.334, -83.33, 0, Share::E, Share::F, Share::E, Share::None},
     {5.208, 14.064, 70.32, 0, -125, Share::C, Share::B, Share::SC, Share::None}},
    {{2.604, 41.67, 8.334, -83.33, 0, Share::E, Share::F, Share::None, Share::None},
     {2.604, 8.334, 41.67, 0, -83.33, Share::F, Share::E, Share::None, Share::None}},
};

double share(Share s, double lambda, double raiz) {
  switch (s) {
    case Share::None: return 0;
    case Share::Q250: return 250;
    case Share::A: return (2 - lambda) * 250;
    case Share::B: return 500 / (raiz + 1);
    case Share::C: return (1 - lambda / (raiz + 1)) * 1000 / (raiz + 1);
    case Share::SC: return raiz * (1 - lambda / (raiz + 1)) * 1000 / (raiz + 1);
    case Share::E: return 250 / raiz;
    case Share::F: return (2 - lambda / raiz) * 250;
  }
  return 0;
}

// Cases symmetric in x and y use the rows of the shorter span along x with x and y exchanged.
bool casoSimetrico(int caso) { return caso == 1 || caso == 4 || caso == 6; }

const FittedTable& tabelaAjustada(int caso, bool menorEmX) {
  switch (caso) {
    case 1: return kC1x;
    case 2: return menorEmX ? kC2x : kC2y;
    case 3: return menorEmX ? kC3x : kC3y;
    case 4: return kC4x;
    case 5: return menorEmX ? kC5x : kC5y;
    default: return kC6x;
  }
}

void trocaXY(PlateCoefficients& c) {
  std::swap(c.mx, c.my);
  std::swap(c.mxe, c.mye);
  std::swap(c.rx, c.ry);
  std::swap(c.rxe, c.rye);
}

// Final deflection, mm: the elastic deflection of the quasi-permanent load g + 0.3 q times 1 + phi.
double flechaFinal(double coefW, double l, const RectangularSlabData& d) {
  const double pd = d.CargaPermanente + 0.3 * d.CargaAcidental;
  return std::pow(l, 4) * (coefW * pd) / rigidezPlaca(d) * (1 + d.CoeficienteFluencia) * 1000;
}

double vaoMenor(const RectangularSlabData& d) { return d.Lx <= d.Ly ? d.Lx : d.Ly; }

// NBR-6118 visual limit of the deflection: l / 250 of the shorter span, mm.
double flechaAdmissivel(const RectangularSlabData& d) { return vaoMenor(d) / 250 * 1000; }

// Coefficients to values: moments times p l^2 / 1000, reactions times p l / 1000.
void escreve(int caso, const PlateCoefficients& c, double momento, double reacao, RectangularSlabResults& r) {
  const CaseOutputs o = saidasCaso(caso);
  r.Mx = c.mx * momento;
  r.My = c.my * momento;
  r.Rx = c.rx * reacao;
  r.Ry = c.ry * reacao;
  if (o.mxe) r.Mxe = c.mxe * momento;
  if (o.mye) r.Mye = c.mye * momento;
  if (o.rxe) r.Rxe = c.rxe * reacao;
  if (o.rye) r.Rye = c.rye * reacao;
}

void calculaPlaca(int caso, const RectangularSlabData& d, RectangularSlabResults& r) {
  const bool menorEmX = d.Lx <= d.Ly;
  const double l = menorEmX ? d.Lx : d.Ly;
  const double lambda = menorEmX ? d.Lx / d.Ly : d.Ly / d.Lx;
  const PlateCoefficients c = coeficientesPlaca(caso, lambda, menorEmX, d.Lx == d.Ly, d.RaizDeTres);
  const double p = d.CargaPermanente + d.CargaAcidental;
  escreve(caso, c, 0.001 * p * l * l, 0.001 * p * l, r);
  r.FlechaFinal = flechaFinal(0.001 * c.w, l, d);
  r.FlechaAdmissivel = flechaAdmissivel(d);
}

// ---------------------------------------------------------------------------------------------------
// Grid of two crossing unit strips. A strip of span l under w per metre:

enum class Strip { PinnedPinned, FixedPinned, FixedFixed };

struct StripConstants {
  double vao;            // span moment w l^2 / vao
  double engaste;        // fixed-end moment w l^2 / engaste (0: no fixed end)
  double reacaoApoio;    // reaction at a pinned end, times w l (fixed-pinned); w l / 2 otherwise
  double reacaoEngaste;  // reaction at the fixed end, times w l (fixed-pinned)
  double flecha;         // centre deflection times 384 EI / (w l^4)
};

// Elastic strips. The fixed-pinned span moment 9/128 w l^2 is taken as w l^2 / 14.22.
constexpr StripConstants kElastica[3] = {
    {8, 0, 0.5, 0.5, 5}, {14.22, 8, 3.0 / 8, 5.0 / 8, 2}, {24, 12, 0.5, 0.5, 1}};
// Strips whose fixed ends carry a redistributed moment equal to the span moment.
constexpr StripConstants kRedistribuida[3] = {
    {8, 0, 0.5, 0.5, 5}, {12, 12, 5.0 / 12, 7.0 / 12, 3}, {16, 16, 0.5, 0.5, 2}};

// End conditions of the x strip and the y strip of each case.
constexpr std::pair<Strip, Strip> kFaixas[kCasosApoio] = {
    {Strip::PinnedPinned, Strip::PinnedPinned}, {Strip::FixedPinned, Strip::PinnedPinned},
    {Strip::FixedFixed, Strip::PinnedPinned},   {Strip::FixedPinned, Strip::FixedPinned},
    {Strip::FixedFixed, Strip::FixedPinned},    {Strip::FixedFixed, Strip::FixedFixed}};

void calculaGrelha(const StripConstants* tabela, int caso, const RectangularSlabData& d,
                   RectangularSlabResults& r) {
  const auto [fx, fy] = kFaixas[caso - 1];
  const StripConstants& sx = tabela[static_cast<int>(fx)];
  const StripConstants& sy = tabela[static_cast<int>(fy)];
  // The load is split so that the two strips deflect alike at the centre:
  // kx = a L^4 / (a L^4 + b), a and b the deflection numerators of the y and x strips.
  const double L = d.Ly / d.Lx;
  const double L4 = std::pow(L, 4);
  const double kx = sy.flecha * L4 / (sy.flecha * L4 + sx.flecha);
  const double ky = 1 - kx;
  const double p = d.CargaPermanente + d.CargaAcidental;
  const double wx = kx * p, wy = ky * p;

  r.Mx = wx * d.Lx * d.Lx / sx.vao;
  if (sx.engaste > 0) r.Mxe = -(wx * d.Lx * d.Lx) / sx.engaste;
  if (fx == Strip::FixedPinned) {
    r.Ry = sx.reacaoApoio * wx * d.Lx;
    r.Rye = sx.reacaoEngaste * wx * d.Lx;
  } else {
    r.Ry = wx * d.Lx / 2;
  }

  r.My = wy * d.Ly * d.Ly / sy.vao;
  if (sy.engaste > 0) r.Mye = -(wy * d.Ly * d.Ly) / sy.engaste;
  if (fy == Strip::FixedPinned) {
    r.Rx = sy.reacaoApoio * wy * d.Ly;
    r.Rxe = sy.reacaoEngaste * wy * d.Ly;
  } else {
    r.Rx = wy * d.Ly / 2;
  }

  // Deflection of the x strip.
  r.FlechaFinal = flechaFinal(sx.flecha / 384 * kx, d.Lx, d);
  r.FlechaAdmissivel = flechaAdmissivel(d);
}

}  // namespace

PlateCoefficients coeficientesPlaca(int caso, double lambda, bool menorEmX, bool vaosIguais, double raizDeTres) {
  PlateCoefficients c;
  if (lambda < 0.5) {
    const OneWayRow& o = kOneWay[caso - 1][menorEmX ? 0 : 1];
    c.w = o.w;
    c.mx = o.mx;
    c.my = o.my;
    c.mxe = o.mxe;
    c.mye = o.mye;
    c.rx = share(o.rx, lambda, raizDeTres);
    c.ry = share(o.ry, lambda, raizDeTres);
    c.rxe = share(o.rxe, lambda, raizDeTres);
    c.rye = share(o.rye, lambda, raizDeTres);
    return c;
  }
  const bool simetrico = casoSimetrico(caso);
  const FittedTable& t = tabelaAjustada(caso, menorEmX);
  c.w = t.w.at(lambda);
  c.mx = t.mx.at(lambda);
  c.my = t.my.at(lambda);
  c.mxe = t.mxe.at(lambda);
  c.mye = t.mye.at(lambda);
  c.rx = t.rx.at(lambda);
  c.ry = t.ry.at(lambda);
  c.rxe = t.rxe.at(lambda);
  c.rye = t.rye.at(lambda);
  if (caso == 5 && menorEmX && lambda <= kCaso5LambdaRxConstante) c.rx = kCaso5RxConstante;
  if (simetrico && !menorEmX) trocaXY(c);
  if (simetrico && vaosIguais) {
    // Equal spans: the x and y values of a symmetric case are the same; the fit gives two slightly
    // different numbers, so take their mean (the deflection has one value and is kept).
    c.mx = c.my = (c.mx + c.my) / 2;
    c.rx = c.ry = (c.rx + c.ry) / 2;
    if (caso == 4 || caso == 6) c.mxe = c.mye = (c.mxe + c.mye) / 2;
    if (caso == 4) c.rxe = c.rye = (c.rxe + c.rye) / 2;
  }
  return c;
}

CaseOutputs saidasCaso(int caso) {
  switch (caso) {
    case 1: return {false, false, false, false};
    case 2: return {true, false, false, true};
    case 3: return {true, false, false, false};
    case 4: return {true, true, true, true};
    case 5: return {true, true, true, false};
    default: return {true, true, false, false};
  }
}

const char* ladosEngastados(int caso) {
  switch (caso) {
    case 1: return "Nenhum lado é engastado";
    case 2: return "Lado com x = 0";
    case 3: return "Lados com x = 0 e x = lx";
    case 4: return "Lados com x = 0 e y = 0";
    case 5: return "Lados com x = 0, x = lx e y = 0";
    default: return "Todos os lados são engastados";
  }
}

RectangularSlabData dadosLajeRetangular(const RectangularSlabInput& in) {
  RectangularSlabData d;
  d.Lx = in.lx;
  d.Ly = in.ly;
  d.Ecs = 1000 * in.ecs;
  d.CoeficienteFluencia = in.phi;
  d.CargaPermanente = in.g;
  d.CargaAcidental = in.q;
  d.Espessura = in.h;
  d.RaizDeTres = std::sqrt(3.0);
  d.Poisson = 0.2;
  return d;
}

CheckList verificaLajeRetangular(const RectangularSlabInput& in) {
  using enum SlabMessageId;
  CheckList list;
  if (checkFck(list, in.fck, "Text1")) return list;
  const double ecs = 1000 * in.ecs;  // kN/m2
  if (ecs <= 0) return list.stop(EcsNotPositive, "Text2"), list;
  // A typed modulus outside 0.7 to 1.3 times the CEB/90 secant modulus of fck is probably a slip.
  const double eRef = shared::ecsInicial(in.fck, shared::FormulaModulo::Ceb90);  // MPa
  if (ecs < 700 * eRef || ecs > 1300 * eRef) list.ask(EcsOutOfRange, "Text2");
  if (in.phi > 5) list.ask(CreepTooHigh, "Text3");
  if (in.g <= 0) return list.stop(GNotPositive, "Text4"), list;
  if (in.q <= 0) return list.stop(QNotPositive, "Text5"), list;
  if (in.lx <= 0) return list.stop(LxNotPositive, "Text6"), list;
  if (in.ly <= 0) return list.stop(LyNotPositive, "Text7"), list;
  if (in.h <= 0) return list.stop(ThicknessNotPositive, "Text8"), list;
  if (in.h < 7) list.ask(ThicknessBelowMinimum, "Text8");
  return list;
}

std::optional<Message> verificaResultadoLajeRetangular(int caso, const RectangularSlabResults& r) {
  const CaseOutputs o = saidasCaso(caso);
  const double valores[] = {r.FlechaFinal, r.FlechaAdmissivel, r.Mx, r.My, r.Rx, r.Ry,
                            o.mxe ? r.Mxe : 0, o.mye ? r.Mye : 0, o.rxe ? r.Rxe : 0, o.rye ? r.Rye : 0};
  shared::FaixaResultados faixa = shared::faixaEmDigitos();
  for (double v : valores) faixa.add(v);
  if (!faixa.mostravel()) return makeMessage(SlabMessageId::ResultTooLarge, "Text8");
  return std::nullopt;
}

double rigidezPlaca(const RectangularSlabData& d) {
  const double t = d.Espessura / 100;  // m
  return d.Ecs * t * t * t / (12 * (1 - d.Poisson * d.Poisson));
}

void CalculaPlacaCaso1(const RectangularSlabData& d, RectangularSlabResults& r) { calculaPlaca(1, d, r); }
void CalculaPlacaCaso2(const RectangularSlabData& d, RectangularSlabResults& r) { calculaPlaca(2, d, r); }
void CalculaPlacaCaso3(const RectangularSlabData& d, RectangularSlabResults& r) { calculaPlaca(3, d, r); }
void CalculaPlacaCaso4(const RectangularSlabData& d, RectangularSlabResults& r) { calculaPlaca(4, d, r); }
void CalculaPlacaCaso5(const RectangularSlabData& d, RectangularSlabResults& r) { calculaPlaca(5, d, r); }
void CalculaPlacaCaso6(const RectangularSlabData& d, RectangularSlabResults& r) { calculaPlaca(6, d, r); }
void CalculaGrelhaCaso1(const RectangularSlabData& d, RectangularSlabResults& r) { calculaGrelha(kElastica, 1, d, r); }
void CalculaGrelhaCaso2(const RectangularSlabData& d, RectangularSlabResults& r) { calculaGrelha(kElastica, 2, d, r); }
void CalculaGrelhaCaso3(const RectangularSlabData& d, RectangularSlabResults& r) { calculaGrelha(kElastica, 3, d, r); }
void CalculaGrelhaCaso4(const RectangularSlabData& d, RectangularSlabResults& r) { calculaGrelha(kElastica, 4, d, r); }
void CalculaGrelhaCaso5(const RectangularSlabData& d, RectangularSlabResults& r) { calculaGrelha(kElastica, 5, d, r); }
void CalculaGrelhaCaso6(const RectangularSlabData& d, RectangularSlabResults& r) { calculaGrelha(kElastica, 6, d, r); }
void CalculaGrelhaRedistCaso1(const RectangularSlabData& d, RectangularSlabResults& r) { calculaGrelha(kRedistribuida, 1, d, r); }
void CalculaGrelhaRedistCaso2(const RectangularSlabData& d, RectangularSlabResults& r) { calculaGrelha(kRedistribuida, 2, d, r); }
void CalculaGrelhaRedistCaso3(const RectangularSlabData& d, RectangularSlabResults& r) { calculaGrelha(kRedistribuida, 3, d, r); }
void CalculaGrelhaRedistCaso4(const RectangularSlabData& d, RectangularSlabResults& r) { calculaGrelha(kRedistribuida, 4, d, r); }
void CalculaGrelhaRedistCaso5(const RectangularSlabData& d, RectangularSlabResults& r) { calculaGrelha(kRedistribuida, 5, d, r); }
void CalculaGrelhaRedistCaso6(const RectangularSlabData& d, RectangularSlabResults& r) { calculaGrelha(kRedistribuida, 6, d, r); }

CaseRoutine rotinaCaso(MetodoLaje metodo, int caso) {
  static constexpr CaseRoutine kRotinas[3][kCasosApoio] = {
      {CalculaPlacaCaso1, CalculaPlacaCaso2, CalculaPlacaCaso3, CalculaPlacaCaso4, CalculaPlacaCaso5,
       CalculaPlacaCaso6},
      {CalculaGrelhaCaso1, CalculaGrelhaCaso2, CalculaGrelhaCaso3, CalculaGrelhaCaso4, CalculaGrelhaCaso5,
       CalculaGrelhaCaso6},
      {CalculaGrelhaRedistCaso1, CalculaGrelhaRedistCaso2, CalculaGrelhaRedistCaso3, CalculaGrelhaRedistCaso4,
       CalculaGrelhaRedistCaso5, CalculaGrelhaRedistCaso6}};
  if (caso < 1 || caso > kCasosApoio) return nullptr;
  return kRotinas[static_cast<int>(metodo)][caso - 1];
}

void calculaLajeRetangular(MetodoLaje metodo, int caso, const RectangularSlabData& d, RectangularSlabResults& r) {
  if (CaseRoutine f = rotinaCaso(metodo, caso)) f(d, r);
}

}  // namespace zirta::slabs
