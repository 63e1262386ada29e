#include "columns/core/InteractionDiagram.h"

#include <cstddef>

namespace zirta::columns {

namespace {

using enum ColumnCheckId;

bool retangular(ColumnShape s) { return s == ColumnShape::Rectangle || s == ColumnShape::Box; }

bool checaCamadas(ColumnSteps& s, const ColumnFields& f, const CompressionBendingInput& in) {
  if (in.n <= 0) return s.stop(LayersNotPositive, f.n);
  if (in.n > kMaxLayers) return s.stop(LayersAbove300, f.n);
  // A single layer is refused by the grid's own check: the grid window never holds fewer than two.
  return checkLayerGrid(s, in);
}

}  // namespace

ConstantesVerificacao constantesDiagrama(ColumnWindow w) {
  ConstantesVerificacao c;
  c.fatorTensao = retangular(columnFields(w).shape) ? kFatorTensaoRetangular : kFatorTensaoCircular;
  c.deformacaoLimite = kDeformacaoLimiteDiagrama;
  return c;
}

ColumnCheckList checkDiagrama(ColumnWindow w, const CompressionBendingInput& in) {
  const ColumnFields& f = columnFields(w);
  ColumnSteps s;
  const double h = in.h;
  const double dp = in.dPrime;
  auto fim = [&] { return s.list; };
  if (in.fck <= 0 && s.stop(FckNotPositive, "Text1")) return fim();
  if (in.fyk <= 0 && s.stop(FykNotPositive, "Text2")) return fim();
  if (in.es <= 0 && s.stop(EsNotPositive, "Text3")) return fim();
  if (retangular(f.shape)) {
    if (in.b <= 0 && s.stop(BNotPositive, f.b)) return fim();
    if (h <= 0 && s.stop(HNotPositive, f.h)) return fim();
    if (f.shape == ColumnShape::Box) {
      if (in.bw <= 0 && s.stop(BwNotPositive, f.bw)) return fim();
      if (in.bw > in.b / 2 && s.stop(BwAboveHalfB, f.bw)) return fim();
      if (in.hf <= 0 && s.stop(HfNotPositive, f.hf)) return fim();
      if (in.hf > h / 2 && s.stop(HfAboveHalfH, f.hf)) return fim();
    }
    if (dp <= 0 && s.stop(DPrimeNotPositive, f.dPrime)) return fim();
    if (dp >= h && s.stop(DPrimeNotBelowH, f.dPrime)) return fim();
    // From h/2 on the layers would cross over and the pivot of domain 2 would be the wrong layer.
    if (dp >= h / 2 && s.stop(DPrimeNotBelowHalfH, f.dPrime)) return fim();
    if (checaCamadas(s, f, in)) return fim();
    if (in.nd < 0 && s.stop(NdNegative, f.nd)) return fim();
    if (in.as < 0 && s.stop(AsNegativeLayers, kLayerButton)) return fim();
  } else {
    const bool anel = f.shape == ColumnShape::Annulus;
    if (h <= 0 && s.stop(anel ? OuterDiameterNotPositive : DiameterNotPositive, f.h)) return fim();
    if (anel) {
      if (in.ho < 0 && s.stop(InnerDiameterNegative, f.ho)) return fim();
      if (in.ho >= h && s.stop(InnerDiameterNotBelowOuter, f.ho)) return fim();
    }
    if (dp <= 0 && s.stop(DPrimeNotPositive, f.dPrime)) return fim();
    if (anel) {
      if (dp > (h - in.ho) / 4 && s.stop(DPrimeAboveHalfWall, f.dPrime)) return fim();
    } else {
      if (dp >= h && s.stop(DPrimeNotBelowDiameter, f.dPrime)) return fim();
      if (dp >= h / 2 && s.stop(DPrimeNotBelowHalfDiameter, f.dPrime)) return fim();
    }
    if (in.n < 6 && s.stop(BarsBelow6, f.n)) return fim();
    if (in.n % 2 != 0 && s.stop(BarsOdd, f.n)) return fim();
    if (in.n > kMaxBars && s.stop(BarsAbove300, f.n)) return fim();
    if (in.nd < 0 && s.stop(NdNegative, f.nd)) return fim();
    if (in.as < 0 && s.stop(AsNegative, f.as)) return fim();
  }
  if (in.gammaC < 1 && s.stop(GammaBelow1, f.gammaC)) return fim();
  if (in.gammaS < 1 && s.stop(GammaBelow1, f.gammaS)) return fim();
  return fim();
}

std::vector<std::array<double, 2>> DiagramaInteracao::linhas() const {
  return {pontos.begin() + 1, pontos.end()};
}

DiagramaInteracao CalculaDiagramaInteracao(ColumnWindow w, const CompressionBendingInput& in,
                                           EstadoSecao& e) {
  DiagramaInteracao d;
  ColumnCheckList checks = checkDiagrama(w, in);
  if (!checks.stops.empty()) {
    d.stops = std::move(checks.stops);
    return d;
  }
  const ColumnFields& f = columnFields(w);
  const ConstantesVerificacao c = constantesDiagrama(w);
  // Materials from this fck (preparaVerificacao), stress σcd = factor · fcd.
  const double omega = preparaVerificacao(w, in, e, c);
  const double ac = areaConcreto(f.shape, in);
  d.omega = omega;
  d.ac = ac;
  d.sigmaCd = e.sigmaCd;
  d.nuMax = nuMaximo(e, omega, c.deformacaoLimite);
  if (!retangular(f.shape) && in.nd / (ac * e.sigmaCd) > d.nuMax) {
    d.stops.push_back(makeColumnMessage(SectionCannotCarryNd));
    return d;
  }
  const double dnu = d.nuMax / (kPontosDiagrama - 1);
  double nu = -dnu;
  for (int k = 1; k < kPontosDiagrama; ++k) {
    // Repeated addition: point 1 at ν = 0, point 99 at 98 νmax/99.
    nu += dnu;
    e.nu = nu;
    const MomentoRuina m = momentoMostrado(e, omega);
    if (!m.ok()) {
      d.stops.push_back(makeColumnMessage(NeutralAxisNotFound));
      return d;
    }
    e.mu = m.mu;
    const double M = m.mu * ac * in.h * e.sigmaCd / 100;  // kNm
    d.pontos[static_cast<std::size_t>(k)] = {ac * nu * e.sigmaCd, M < 0 ? 0 : M};
  }
  // Point 100, pure compression: the section's moment of failure there too, as at every point. It
  // is 0 for bars symmetric about mid-depth; with more bars towards one face the uniformly strained
  // section keeps the bars' own moment, and bars above the pivot of domain 5 strained beyond εc2
  // may keep the force at νmax at a finite depth with a moment of its own.
  e.nu = d.nuMax;
  const MomentoRuina m100 = momentoMostrado(e, omega);
  if (!m100.ok()) {
    d.stops.push_back(makeColumnMessage(NeutralAxisNotFound));
    return d;
  }
  e.mu = m100.mu;
  const double m100kNm = m100.mu * ac * in.h * e.sigmaCd / 100;  // kNm
  d.pontos[kPontosDiagrama] = {ac * d.nuMax * e.sigmaCd, m100kNm < 0 ? 0 : m100kNm};
  // Extremes from row 1, replaced only by a strictly smaller or larger value.
  d.nMin = d.nMax = d.pontos[1][0];
  d.mMin = d.mMax = d.pontos[1][1];
  d.pontoMMax = 1;
  for (int k = 2; k <= kPontosDiagrama; ++k) {
    const auto& p = d.pontos[static_cast<std::size_t>(k)];
    if (p[0] < d.nMin) d.nMin = p[0];
    if (p[0] > d.nMax) d.nMax = p[0];
    if (p[1] < d.mMin) d.mMin = p[1];
    if (p[1] > d.mMax) {
      d.mMax = p[1];
      d.pontoMMax = k;
    }
  }
  return d;
}

}  // namespace zirta::columns
