#pragma once
// What the seeded sweeps over beam designs share: the ductility criteria, the display rounding of an
// area, the check windows' cores (Form9, Form11) on the layers a design or an arrangement gives, and
// the dice. A design's areas, typed into the check of its section, must carry Md less the display
// rounding's share and the check's stop rule.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstddef>
#include <random>
#include <vector>

#include "beams/core/SectionCheck.h"
#include "shared/DisplayRounding.h"

namespace zirta::beams::sweep {

inline constexpr const char* kCriterios[] = {"CEB/90", "NBR-6118", "Balanceada"};

// An area, a depth or a moment as a result box shows it (two decimals).
inline double mostrada(double v) { return shared::arredondaExibicao(v, 100); }

// The materials and coefficients the check windows take (MPa, GPa).
struct CheckMaterial {
  double fck = 20, fyk = 500, es = 200, gammaC = 1.4, gammaS = 1.15;
};

// One layer of bars: its area (cm2) and its depth from the compressed face (cm).
struct Layer {
  double area, depth;
};

// What the check gives: the resisting moment (kNm) and the share of its stop rule in it (the force
// residual it accepts, times the depth of its deepest layer, kNm).
struct Checked {
  double md = 0;
  double share = 0;
};

// The layers with bars, as a user types them into the check window's grid.
template <class In>
In checkInput(const CheckMaterial& m, const std::vector<Layer>& layers) {
  In in;
  in.fck = m.fck;
  in.fyk = m.fyk;
  in.es = m.es;
  in.gammaC = m.gammaC;
  in.gammaS = m.gammaS;
  for (const Layer& l : layers) {
    if (l.area <= 0) continue;
    in.areas.push_back(l.area);
    in.depths.push_back(l.depth);
  }
  in.n = static_cast<int>(in.areas.size());
  in.gridRows = in.n + 1;
  return in;
}

// The rectangular check window's core (Form9).
inline Checked form9(const CheckMaterial& m, double b, const std::vector<Layer>& layers) {
  auto in = checkInput<RectangularCheckInput>(m, layers);
  in.b = b;
  EXPECT_TRUE(checkRectangularSectionInputs(in).stops.empty());
  const auto r = verificaSecaoRetangular(in);
  EXPECT_TRUE(r.ok());
  if (!r.ok()) return {};
  std::vector<double> st(r->areas.size());
  const auto e = FuncaoEquilibrioRetangular(b, r->x, r->areas, r->depths, r->fcd, r->fyd, r->es, r->block.alphaC,
                                            r->block.lambda, r->block.epsCu, st);
  const double d1 = r->depths[0];
  return {r->md, std::abs(e.f) * d1 * b * r->sigmaCd * d1 / 100};
}

// The T-section check window's core (Form11).
inline Checked form11(const CheckMaterial& m, double bf, double hf, double bw, const std::vector<Layer>& layers) {
  auto in = checkInput<TSectionCheckInput>(m, layers);
  in.bf = bf;
  in.hf = hf;
  in.bw = bw;
  EXPECT_TRUE(checkTSectionInputs(in).stops.empty());
  const auto r = verificaSecaoT(in);
  EXPECT_TRUE(r.ok());
  if (!r.ok()) return {};
  std::vector<double> st(r->areas.size());
  const auto e = FuncaoEquilibrioSecaoT(bf, hf, bw, r->x, r->areas, r->depths, r->fcd, r->fyd, r->es,
                                        r->block.alphaC, r->block.lambda, r->block.epsCu, st);
  const double d1 = r->depths[0];
  return {r->md, std::abs(e.f) * d1 * bf * r->sigmaCd * d1 / 100};
}

// Seeded draws of values.
class Dice {
 public:
  explicit Dice(unsigned seed) : g_(seed) {}
  double real(double a, double b) { return std::uniform_real_distribution<double>(a, b)(g_); }
  int integer(int a, int b) { return std::uniform_int_distribution<int>(a, b)(g_); }
  double tenth(double a, double b) { return std::round(10 * real(a, b)) / 10; }
  template <class T, std::size_t N>
  T pick(const std::array<T, N>& items) {
    return items[static_cast<std::size_t>(integer(0, static_cast<int>(N) - 1))];
  }

 private:
  std::mt19937 g_;
};

}  // namespace zirta::beams::sweep
