/*
 * Turns the typed dimensions and bar counts of a column window into outline and bar figures in
 * twips. The shape picks one of two check routines, and the first check that fails ends the work
 * with its message and no figures. Once the checks pass, the layer depths go into the caller's
 * state, and the bars are then placed from those stored depths. One scale serves both directions,
 * and a text dump prints the finished figures.
 */
#include "columns/core/SectionDrawing.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>

namespace zirta::columns {

namespace {

using enum ColumnCheckId;

// Checks of the rectangle and the box; true when one ends the click. The counts read are stored as
// they are read, as the calculation reads them again before it uses them.
bool checaRetangular(ColumnSteps& s, const ColumnFields& f, const CompressionBendingInput& in,
                     EstadoSecao& e) {
  const bool caixao = f.shape == ColumnShape::Box;
  const double h = in.h;
  const double dp = in.dPrime;
  if (in.b <= 0) return s.stop(BNotPositive, f.b);
  if (h <= 0) return s.stop(HNotPositive, f.h);
  if (caixao) {
    if (in.bw <= 0) return s.stop(BwNotPositive, f.bw);
    // Equality passes here and for the flanges: b = 40 with bw = 20 leaves a void of zero width.
    if (in.bw > in.b / 2) return s.stop(BwAboveHalfB, f.bw);
    if (in.hf <= 0) return s.stop(HfNotPositive, f.hf);
    if (in.hf > h / 2) return s.stop(HfAboveHalfH, f.hf);
  }
  if (dp <= 0) return s.stop(DPrimeNotPositive, f.dPrime);
  if (caixao) {
    if (dp > in.hf / 2) return s.stop(DPrimeAboveHalfHf, f.dPrime);
    if (dp > in.bw / 2) return s.stop(DPrimeAboveHalfBw, f.dPrime);
  } else {
    // The wider test goes first because it picks the message: with h = 40, d' = 45 stops here and
    // d' = 25 at the next test.
    if (dp >= h) return s.stop(DPrimeNotBelowH, f.dPrime);
    // From h/2 on the layers would cross over: the same refusal as the calculation.
    if (dp >= h / 2) return s.stop(DPrimeNotBelowHalfH, f.dPrime);
  }
  // Stored before the count is judged, so a refused count still reaches the state, held within 0
  // to kMaxLayers: -3 is kept as 0.
  e.nc = std::clamp(in.n, 0, kMaxLayers);
  if (in.n < 2) return s.stop(LayersBelow2, f.n);
  if (in.n > kMaxLayers) return s.stop(LayersAbove300, f.n);
  return checkLayerGrid(s, in, &e);
}

// Same contract as the rectangular checks: true ends the click, and the clamped bar count is
// stored even when it is then refused.
bool checaCircular(ColumnSteps& s, const ColumnFields& f, const CompressionBendingInput& in,
                   EstadoSecao& e) {
  const bool anel = f.shape == ColumnShape::Annulus;
  const double h = in.h;
  const double dp = in.dPrime;
  if (h <= 0) return s.stop(DiameterNotPositive, f.h);
  if (anel) {
    if (in.ho < 0) return s.stop(InnerDiameterNegative, f.ho);
    if (in.ho >= h) return s.stop(InnerDiameterNotBelowOuter, f.ho);
  }
  if (dp <= 0) return s.stop(DPrimeNotPositive, f.dPrime);
  if (anel) {
    // The wall is (h - ho) / 2 thick, so this is half of it: h = 60 and ho = 40 give a wall of 10
    // and a largest d' of 5.
    if (dp > (h - in.ho) / 4) return s.stop(DPrimeAboveHalfWall, f.dPrime);
  } else {
    if (dp >= h) return s.stop(DPrimeNotBelowDiameter, f.dPrime);
    if (dp >= h / 2) return s.stop(DPrimeNotBelowHalfDiameter, f.dPrime);
  }
  e.ntot = std::clamp(in.n, 0, kMaxBars);
  if (in.n < 6) return s.stop(BarsBelow6, f.n);
  // Bars are drawn as mirrored left and right pairs with one bar at the bottom and one at the top,
  // which needs an even count.
  if (in.n % 2 != 0) return s.stop(BarsOdd, f.n);
  if (in.n > kMaxBars) return s.stop(BarsAbove300, f.n);
  return false;
}

FiguraSecao retangulo(double x0, double y0, double x1, double y1) {
  FiguraSecao f;
  f.x0 = x0;
  f.y0 = y0;
  f.x1 = x1;
  f.y1 = y1;
  return f;
}

FiguraSecao circulo(double x, double y, double r, bool cheia) {
  FiguraSecao f;
  f.tipo = FiguraSecao::Tipo::Circulo;
  f.cheia = cheia;
  f.x0 = x;
  f.y0 = y;
  f.r = r;
  return f;
}

}  // namespace

// On a refusal only what the checks stored has changed in `e`; its shape, delta and layer depths
// are written after they pass.
DesenhoSecao desenhaSecao(ColumnWindow w, const CompressionBendingInput& in, EstadoSecao& e) {
  const ColumnFields& f = columnFields(w);
  DesenhoSecao d;
  ColumnSteps s;
  const bool retangular = f.shape == ColumnShape::Rectangle || f.shape == ColumnShape::Box;
  if (retangular ? checaRetangular(s, f, in, e) : checaCircular(s, f, in, e)) {
    d.stops = std::move(s.list.stops);
    return d;
  }
  e.shape = f.shape;
  const double h = in.h;
  const double delta = in.dPrime / h;
  e.delta = delta;
  if (retangular) {
    camadasRetangulares(e, in.n, delta);
    // Layers count from 1 in the state but from 0 in the input, hence the shift.
    for (int i = 1; i <= in.n; ++i)
      e.ni[static_cast<std::size_t>(i)] = in.layerBars[static_cast<std::size_t>(i - 1)];
  } else {
    camadasCirculares(e, in.n, delta);
    e.ntot = in.n;
  }

  // The longer side fills the span: b = 20 and h = 40 give 64 twips per cm, so x runs from 1827 to
  // 3107 and y from 227 to 2787.
  const double L = retangular ? std::max(in.b, h) : h;
  const double k = kDesenhoVao / L;
  const double rb = kRaioBarraCm * k;
  d.escala = k;
  if (retangular) {
    const double x0 = kDesenhoCentroX - in.b * k / 2;
    const double y0 = kDesenhoCentroY - h * k / 2;
    const double x1 = x0 + in.b * k;
    const double y1 = y0 + h * k;
    d.contornos.push_back(retangulo(x0, y0, x1, y1));
    if (f.shape == ColumnShape::Box)
      d.contornos.push_back(
          retangulo(x0 + in.bw * k, y0 + in.hf * k, x1 - in.bw * k, y1 - in.hf * k));
    // Every layer, also one between the flanges of a box, spreads from d' inside the left face to
    // d' inside the right face.
    for (int i = 1; i <= e.nc; ++i) {
      const double yi = y0 + e.beta[static_cast<std::size_t>(i)] * h * k;
      const int ni = e.ni[static_cast<std::size_t>(i)];
      // ni bars leave ni - 1 gaps: b = 20, d' = 4 and 3 bars give 6 cm, with bars at 4, 10 and 16
      // cm from the left face.
      const double si = (in.b - 2 * in.dPrime) / (ni - 1);
      for (int j = 1; j <= ni; ++j)
        d.barras.push_back(circulo(x0 + (in.dPrime + (j - 1) * si) * k, yi, rb, true));
    }
  } else {
    d.contornos.push_back(circulo(kDesenhoCentroX, kDesenhoCentroY, kDesenhoVao / 2, false));
    if (f.shape == ColumnShape::Annulus)
      d.contornos.push_back(circulo(kDesenhoCentroX, kDesenhoCentroY, in.ho * k / 2, false));
    const int n = in.n;
    for (int i = 1; i <= e.nc; ++i) {
      // Angle from the top bar, zero at layer nc and growing by one bar spacing per layer
      // downwards.
      const double ai = 2 * kPiAngle * (e.nc - i) / n;
      const double yi = (kDesenhoCentroY - kDesenhoVao / 2) + kDesenhoVao * e.beta[static_cast<std::size_t>(i)];
      // Half the distance between the pair, on the bar circle of radius h/2 - d'. With h = 60, d'
      // = 5 and n = 8, layer nc - 2 is a quarter turn round, so ci is 25 cm, about 1066.7 twips.
      const double ci = (h / 2 - in.dPrime) * std::sin(ai) * k;
      // Both of the pair; the bottom and the top bar fall on one point.
      d.barras.push_back(circulo(kDesenhoCentroX - ci, yi, rb, true));
      d.barras.push_back(circulo(kDesenhoCentroX + ci, yi, rb, true));
    }
  }
  return d;
}

std::string listaDesenho(const DesenhoSecao& d) {
  std::string out;
  char buf[128];
  // Values that would print as zero become plain 0, so -0.04 gives "0.0" and not "-0.0".
  auto num = [](double v) { return std::abs(v) < 0.05 ? 0.0 : v; };
  for (const auto* lista : {&d.contornos, &d.barras})
    for (const FiguraSecao& f : *lista) {
      // Only circles look at the fill, which tells a bar from an outline.
      if (f.tipo == FiguraSecao::Tipo::Retangulo)
        std::snprintf(buf, sizeof buf, "retangulo %.1f %.1f %.1f %.1f\n", num(f.x0), num(f.y0), num(f.x1),
                      num(f.y1));
      else
        std::snprintf(buf, sizeof buf, "%s %.1f %.1f %.1f\n", f.cheia ? "barra" : "circulo", num(f.x0),
                      num(f.y0), num(f.r));
      out += buf;
    }
  return out;
}

}  // namespace zirta::columns
