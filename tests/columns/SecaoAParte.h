#pragma once

// A column section under normal compression-bending worked out apart from the program's section
// model, for the tests: the stress block integrated over the section's own widths (the bands of the
// rectangle and the box; the circle and the annulus by Gauss-Legendre quadrature over the angle of
// the circular segment), each bar placed where it lies and strained by the pivot of its domain, and
// the moment of failure under an axial force found by a bisection on the depth of the neutral axis
// to the last bits. Nothing of the program's normalised equilibrium, compressed-zone ratios, layer
// sums or searches. Units: kN, cm, kN/cm2, kNcm.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <utility>
#include <vector>

#include "columns/core/CompressionBending.h"

namespace zirta::columns::aparte {

// Nodes and weights of the 16-point Gauss-Legendre rule on [−1, 1], by Newton's method on the
// Legendre polynomial.
struct GaussLegendre {
  static constexpr int kPontos = 16;
  std::array<double, kPontos> x{}, w{};
  GaussLegendre() {
    constexpr double kPi = 3.141592653589793;
    for (int i = 0; i < kPontos; ++i) {
      double z = std::cos(kPi * (i + 0.75) / (kPontos + 0.5));
      double dp = 0;
      for (int it = 0; it < 100; ++it) {
        double p0 = 1, p1 = z;
        for (int k = 2; k <= kPontos; ++k) {
          const double p2 = ((2 * k - 1) * z * p1 - (k - 1) * p0) / k;
          p0 = p1;
          p1 = p2;
        }
        dp = kPontos * (z * p1 - p0) / (z * z - 1);
        const double z1 = z - p1 / dp;
        if (std::abs(z1 - z) < 1e-16) {
          z = z1;
          break;
        }
        z = z1;
      }
      double p0 = 1, p1 = z;
      for (int k = 2; k <= kPontos; ++k) {
        const double p2 = ((2 * k - 1) * z * p1 - (k - 1) * p0) / k;
        p0 = p1;
        p1 = p2;
      }
      dp = kPontos * (z * p1 - p0) / (z * z - 1);
      x[static_cast<std::size_t>(i)] = z;
      w[static_cast<std::size_t>(i)] = 2 / ((1 - z * z) * dp * dp);
    }
  }
  // The integral of f over [a, b], in two panels.
  template <class F>
  double integral(F&& f, double a, double b) const {
    double soma = 0;
    const double meio = (a + b) / 2;
    for (auto [p, q] : {std::pair{a, meio}, std::pair{meio, b}}) {
      const double c = (p + q) / 2, r = (q - p) / 2;
      for (int i = 0; i < kPontos; ++i)
        soma += w[static_cast<std::size_t>(i)] * r * f(c + r * x[static_cast<std::size_t>(i)]);
    }
    return soma;
  }
};

inline const GaussLegendre& quadratura() {
  static const GaussLegendre g;
  return g;
}

struct Secao {
  ColumnShape forma = ColumnShape::Rectangle;
  double b = 0, h = 0, bw = 0, hf = 0, ho = 0, dLinha = 0;
  std::vector<int> camadas;  // rectangle, box: bars of layers 1 (the far face) to n (the compressed face)
  int barras = 0;            // circle, annulus: bars on the circle
  double sigmaCd = 0, fyd = 0, es = 0;      // kN/cm2
  double lambda = 0, epsCu = 0, epsC2 = 0;  // pure numbers
  double as = 0;                            // cm2

  // The section of a window's fields. `fatorTensao`: the block's stress over fcd; 0 takes the
  // standard's αc (0.9 αc for the circle and the annulus, whose compressed width shrinks towards
  // the neutral axis).
  Secao(ColumnShape f, const CompressionBendingInput& in, double fatorTensao = 0) : forma(f) {
    b = in.b;
    h = in.h;
    bw = in.bw;
    hf = in.hf;
    ho = in.ho;
    dLinha = in.dPrime;
    camadas = in.layerBars;
    barras = in.n;
    as = in.as;
    const double fck = in.fck;
    const bool alta = fck > 50;
    lambda = alta ? 0.8 - (fck - 50) / 400 : 0.8;
    const double alphaC = alta ? 0.85 * (1 - (fck - 50) / 200) : 0.85;
    epsCu = (alta ? 2.6 + 35 * std::pow((90 - fck) / 100, 4) : 3.5) / 1000;
    epsC2 = (alta ? 2.0 + 0.085 * std::pow(fck - 50, 0.53) : 2.0) / 1000;
    const bool circulo = f == ColumnShape::Circle || f == ColumnShape::Annulus;
    const double fator = fatorTensao > 0 ? fatorTensao : (circulo ? 0.9 : 1.0) * alphaC;
    sigmaCd = fator * fck / 10 / in.gammaC;
    fyd = in.fyk / 10 / in.gammaS;
    es = 100 * in.es;
  }

  // Area of the section above depth c (from the compressed face) and its first moment about that
  // face.
  std::pair<double, double> bloco(double c) const {
    double area = 0, momento = 0;
    auto faixa = [&](double largura, double de, double ate) {
      ate = std::min(ate, c);
      if (ate <= de) return;
      area += largura * (ate - de);
      momento += largura * (ate * ate - de * de) / 2;
    };
    // A circle of radius R centred at mid-depth, over the angle u from its top: depth
    // h/2 − R cos u, width 2 R sin u, so that the integrands are smooth.
    auto circulo = [&](double R, double sinal) {
      if (R <= 0 || c <= h / 2 - R) return;
      const double t = c >= h / 2 + R ? 3.141592653589793 : std::acos((h / 2 - c) / R);
      const GaussLegendre& g = quadratura();
      area += sinal * g.integral([R](double u) { return 2 * R * R * std::sin(u) * std::sin(u); }, 0, t);
      momento += sinal * g.integral(
                             [R, this](double u) {
                               return (h / 2 - R * std::cos(u)) * 2 * R * R * std::sin(u) * std::sin(u);
                             },
                             0, t);
    };
    switch (forma) {
      case ColumnShape::Rectangle:
        faixa(b, 0, h);
        break;
      case ColumnShape::Box:
        faixa(b, 0, hf);
        faixa(2 * bw, hf, h - hf);
        faixa(b, h - hf, h);
        break;
      case ColumnShape::Circle:
        circulo(h / 2, 1);
        break;
      case ColumnShape::Annulus:
        circulo(h / 2, 1);
        circulo(ho / 2, -1);
        break;
    }
    return {area, momento};
  }
  double areaConcreto() const { return bloco(2 * h).first; }

  // Depths (cm) and numbers of the bars.
  std::vector<std::pair<double, int>> posicoes() const {
    std::vector<std::pair<double, int>> v;
    if (forma == ColumnShape::Rectangle || forma == ColumnShape::Box) {
      const int nc = static_cast<int>(camadas.size());
      for (int i = 0; i < nc; ++i)
        v.push_back({h - dLinha - (h - 2 * dLinha) * i / (nc - 1), camadas[static_cast<std::size_t>(i)]});
    } else {
      for (int k = 0; k < barras; ++k)
        v.push_back({h / 2 - (h / 2 - dLinha) * std::cos(2 * 3.141592653589793 * k / barras), 1});
    }
    return v;
  }

  // Force (kN) and moment about mid-depth (kNcm, positive compressing the top face) with the neutral
  // axis at depth x (cm) below the top face: 10 per mil of tension at the deepest bar (domain 2), εcu
  // at the top face (3 to 4a), εc2 at depth (1 − εc2/εcu) h (5).
  std::pair<double, double> esforcos(double x) const {
    const double d = h - dLinha;
    auto deformacao = [&](double y) {
      if (x <= epsCu / (epsCu + 0.010) * d) return 0.010 * (x - y) / (d - x);
      if (x <= h) return epsCu * (x - y) / x;
      return epsC2 * (x - y) / (x - (1 - epsC2 / epsCu) * h);
    };
    const auto [area, momento] = bloco(std::min(lambda * x, h));
    double n = sigmaCd * area;
    double m = sigmaCd * (area * h / 2 - momento);
    const auto v = posicoes();
    int total = 0;
    for (const auto& p : v) total += p.second;
    for (const auto& [y, k] : v) {
      const double sigma = std::clamp(es * deformacao(y), -fyd, fyd);
      const double f = k * (as / total) * sigma;
      n += f;
      m += f * (h / 2 - y);
    }
    return {n, m};
  }
  // Force of the whole section at εc2 (kN).
  double forcaMaxima() const { return sigmaCd * areaConcreto() + as * std::min(es * epsC2, fyd); }
  // Moment of failure (kNcm) under nd (kN), below the force of the whole section at εc2: the depth
  // bracketed between 0 and h doubled until the force reaches nd, then bisected to the last bits.
  double momentoRuina(double nd) const {
    double lo = 0, hi = h;
    for (int i = 0; i < 1000 && esforcos(hi).first < nd; ++i) lo = hi, hi *= 2;
    for (int i = 0; i < 400; ++i) {
      const double meio = lo + (hi - lo) / 2;
      if (meio <= lo || meio >= hi) break;
      (esforcos(meio).first < nd ? lo : hi) = meio;
    }
    return esforcos(hi).second;
  }
  // The same section turned over: its layers in reverse order (a circle turned over is itself).
  Secao invertida() const {
    Secao s = *this;
    std::reverse(s.camadas.begin(), s.camadas.end());
    return s;
  }
};

}  // namespace zirta::columns::aparte
