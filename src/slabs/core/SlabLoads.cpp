#include "slabs/core/SlabLoads.h"

#include <cmath>

#include "shared/ConcreteModulus.h"
#include "shared/LoadExtent.h"
#include "slabs/core/RectangularSlab.h"

namespace zirta::slabs {

namespace {

constexpr double kPi = kPiSeries;

double rigidez(const SlabLoadsState& s) {
  const double t = s.Espessura / 100;  // m
  return t * t * t * s.Ecs / ((1 - s.Poisson * s.Poisson) * 12);
}

// Elastic deflection times D (kN m) over D (kNm) is the elastic deflection in m; creep and mm here,
// and the admissible deflection from the typed spans.
void fechaFlecha(SlabLoadsState& s, double wD) {
  s.W = wD / rigidez(s) * (s.CoeficienteFluencia + 1) * 1000;
  s.Wadm = (s.Lx <= s.Ly ? s.Lx : s.Ly) / 250 * 1000;
}

void fechaMomentos(SlabLoadsState& s, double tx, double ty) {
  s.Mx = tx + s.Poisson * ty;
  s.My = s.Poisson * tx + ty;
}

// A load wholly beyond the computation span: nothing at the centre, the admissible deflection as ever.
void semCarga(SlabLoadsState& s) {
  fechaMomentos(s, 0, 0);
  fechaFlecha(s, 0);
}

}  // namespace

VaosCalculo limitaVaos(double lx, double ly, double k) {
  double a = lx, b = ly;
  if (k * b < a) a = k * b;
  if (k * a < b) b = k * a;
  return {a, b};
}

std::optional<ExtensaoCarga> parteNoVaoCalculo(double centro, double largura, double vao) {
  // Inside (edge included, within the tolerance of the typed edges): the load as typed, bit for bit.
  if (shared::fimDentroDoLimite(centro + largura / 2, vao)) return ExtensaoCarga{centro, largura};
  const double inicio = centro - largura / 2;
  if (inicio >= vao) return std::nullopt;
  return ExtensaoCarga{(inicio + vao) / 2, vao - inicio};
}

void CalculaCargaConcentrada(SlabLoadsState& s, double ax, double ay, double P) {
  const auto [a, b] = limitaVaos(s.Lx, s.Ly, 10);
  if (!parteNoVaoCalculo(ax, 0, a) || !parteNoVaoCalculo(ay, 0, b)) return semCarga(s);
  const double xc = a / 2, yc = b / 2;
  double s0 = 0, sx = 0, sy = 0;
  for (int m = 1; m <= kTermosSerie; ++m) {
    for (int n = 1; n <= kTermosSerie; ++n) {
      const double r = (m / a) * (m / a) + (n / b) * (n / b);
      const double d = r * r;
      const double t = std::sin(m * kPi * ax / a) * std::sin(n * kPi * ay / b) / d * std::sin(m * kPi * xc / a) *
                       std::sin(n * kPi * yc / b);
      s0 += t;
      sx += (m * kPi / a) * (m * kPi / a) * t;
      sy += (n * kPi / b) * (n * kPi / b) * t;
    }
  }
  const double c = 4 * P / (kPi * kPi * kPi * kPi * a * b);
  fechaMomentos(s, c * sx, c * sy);
  fechaFlecha(s, c * s0);
}

void CalculaCargaAreaReduzida(SlabLoadsState& s, double axTipo, double ayTipo, double BxTipo, double ByTipo,
                              double p) {
  const auto [a, b] = limitaVaos(s.Lx, s.Ly, 10);
  const auto emX = parteNoVaoCalculo(axTipo, BxTipo, a), emY = parteNoVaoCalculo(ayTipo, ByTipo, b);
  if (!emX || !emY) return semCarga(s);
  const double ax = emX->centro, Bx = emX->largura, ay = emY->centro, By = emY->largura;
  const double xc = a / 2, yc = b / 2;
  double s0 = 0, sx = 0, sy = 0;
  for (int m = 1; m <= kTermosSerie; ++m) {
    for (int n = 1; n <= kTermosSerie; ++n) {
      const double r = (m / a) * (m / a) + (n / b) * (n / b);
      const double d = r * r * m * n;
      const double t = std::sin(m * kPi * ax / a) * std::sin(n * kPi * ay / b) * std::sin(0.5 * m * kPi * Bx / a) *
                       std::sin(0.5 * n * kPi * By / b) / d * std::sin(m * kPi * xc / a) * std::sin(n * kPi * yc / b);
      s0 += t;
      sx += (m * kPi / a) * (m * kPi / a) * t;
      sy += (n * kPi / b) * (n * kPi / b) * t;
    }
  }
  const double pi2 = kPi * kPi;
  const double c = 16 * p / (pi2 * pi2 * pi2);
  fechaMomentos(s, c * sx, c * sy);
  fechaFlecha(s, c * s0);
}

void CalculaCargaLinear(SlabLoadsState& s, double ax, double p) {
  // y measured from the middle of the span b: the evaluation point lies on the centre line y = 0,
  // where cosh u = 1 and u sinh u = 0.
  const auto [a, b] = limitaVaos(s.Lx, s.Ly, 5);
  if (!parteNoVaoCalculo(ax, 0, a)) return semCarga(s);
  const double xc = a / 2;
  double s0 = 0, sx = 0, sy = 0;
  for (int m = 1; m <= kTermosSerie; ++m) {
    const double qm = (p + p) / a * std::sin(m * kPi * ax / a);
    const double alfa = m * kPi * b / (a + a);  // at most 61 pi 5 / 2, about 479: exp stays finite
    const double ep = std::exp(alfa), em = std::exp(-alfa);
    const double sh = (ep - em) / 2, ch = (ep + em) / 2, th = sh / ch;
    const double A = (alfa * th + 2) / (ch + ch);
    const double u = 0;
    const double chu = (std::exp(u) + std::exp(-u)) / 2;
    const double B = u * ((std::exp(u) - std::exp(-u)) / 2) / (ch + ch);
    const double Y = 1 - chu * A + B;             // shape across the span
    const double Y2 = -A * chu + B + chu / ch;    // its second derivative in u
    const double sn = std::sin(xc * m * kPi / a);
    const double m4 = double(m) * m * m * m;
    const double k2 = (m * kPi / a) * (m * kPi / a);
    s0 += qm / m4 * Y * sn;
    sx += k2 * qm / m4 * Y * sn;
    sy -= k2 * qm / m4 * Y2 * sn;
  }
  const double a4 = a * a * a * a, pi4 = kPi * kPi * kPi * kPi;
  const double tx = a4 * sx / pi4, ty = a4 * sy / pi4;
  s.Mx = ty * s.Poisson + tx;
  s.My = tx * s.Poisson + ty;
  fechaFlecha(s, a4 * s0 / pi4);
}

CheckList verificaLajeCargasDiversas(const SlabLoadsInput& in) {
  using enum SlabMessageId;
  CheckList list;
  if (checkFck(list, in.fck, "Text1")) return list;
  const double ecs = 1000 * in.ecs;  // kN/m2
  if (ecs <= 0) return list.stop(EcsNotPositive, "Text2"), list;
  // A typed modulus outside 0.7 to 1.3 times the CEB/90 secant modulus of fck is probably a slip.
  const double eRef = shared::ecsInicial(in.fck, shared::FormulaModulo::Ceb90);  // MPa
  if (ecs < 700 * eRef || ecs > 1300 * eRef) list.ask(EcsOutOfRange, "Text2");
  if (in.phi > 5) list.ask(CreepTooHigh, "Text3");
  if (in.lx <= 0) return list.stop(LxNotPositive, "Text4"), list;
  if (in.ly <= 0) return list.stop(LyNotPositive, "Text5"), list;
  if (in.h <= 0) return list.stop(ThicknessNotPositive, "Text6"), list;
  if (in.h < 7) list.ask(ThicknessBelowMinimum, "Text6");
  switch (in.tipo) {
    case TipoCargaLaje::Concentrada:
      // A point load on a support goes straight into it: strictly inside only.
      if (in.pontoAx <= 0 || in.pontoAx >= in.lx) return list.stop(LoadOutsideAx, "Text7"), list;
      if (in.pontoAy <= 0 || in.pontoAy >= in.ly) return list.stop(LoadOutsideAy, "Text8"), list;
      if (in.pontoP == 0) return list.stop(LoadValueMissing, "Text9"), list;
      break;
    case TipoCargaLaje::Linear:
      if (in.linhaAx <= 0 || in.linhaAx >= in.lx) return list.stop(LoadOutsideAx, "Text10"), list;
      if (in.linhaP == 0) return list.stop(LoadValueMissing, "Text11"), list;
      break;
    case TipoCargaLaje::AreaReduzida: {
      if (in.areaAx <= 0) return list.stop(LoadCentreMissing, "Text12"), list;
      if (in.areaAy <= 0) return list.stop(LoadCentreMissing, "Text13"), list;
      if (in.areaBx <= 0) return list.stop(LoadSizeMissing, "Text14"), list;
      if (in.areaBy <= 0) return list.stop(LoadSizeMissing, "Text15"), list;
      // The patch may touch the edges: its edges are binary sums of the typed centre and half side.
      auto dentro = [](double centro, double lado, double vao) {
        return shared::inicioDentroDoLimite(centro - lado / 2, 0) && shared::fimDentroDoLimite(centro + lado / 2, vao);
      };
      if (!dentro(in.areaAx, in.areaBx, in.lx)) return list.stop(LoadOutsideSlab, "Text12"), list;
      if (!dentro(in.areaAy, in.areaBy, in.ly)) return list.stop(LoadOutsideSlab, "Text13"), list;
      if (in.areaP == 0) return list.stop(LoadValueMissing, "Text16"), list;
      break;
    }
  }
  return list;
}

SlabLoadsState calculaLajeCargasDiversas(const SlabLoadsInput& in) {
  SlabLoadsState s;
  s.Lx = in.lx;
  s.Ly = in.ly;
  s.Ecs = in.ecs * 1000;
  s.CoeficienteFluencia = in.phi;
  s.Espessura = in.h;
  s.Poisson = 0.2;
  switch (in.tipo) {
    case TipoCargaLaje::Concentrada: CalculaCargaConcentrada(s, in.pontoAx, in.pontoAy, in.pontoP); break;
    case TipoCargaLaje::Linear: CalculaCargaLinear(s, in.linhaAx, in.linhaP); break;
    case TipoCargaLaje::AreaReduzida:
      CalculaCargaAreaReduzida(s, in.areaAx, in.areaAy, in.areaBx, in.areaBy, in.areaP);
      break;
  }
  return s;
}

std::optional<Message> verificaResultadoCargasDiversas(const SlabLoadsState& s) {
  if (!shared::faixaEmDigitos().add({s.W, s.Wadm, s.Mx, s.My}).mostravel())
    return makeMessage(SlabMessageId::ResultTooLarge, "Text6");
  return std::nullopt;
}

}  // namespace zirta::slabs
