/*
 * Finds the neutral-axis depth and resisting moment of a section whose bars are already chosen.
 * The input checks gather questions and end at the first stop; the verifica functions expect
 * inputs that passed them. There, prepare converts units and sorts the layers, buscaLinhaNeutra
 * tries depths against a force residual, and the moment functions read the block force and
 * stresses left by the last trial. Reading depths[0] as the deepest layer relies on that sort.
 */
#include "beams/core/SectionCheck.h"

#include <algorithm>
#include <utility>

#include "beams/core/CheckSteps.h"
#include "shared/SteelStress.h"

namespace zirta::beams {

using shared::tensaoAco;

using steps::Steps;

// Exchange sort in place over the pairs both spans share. Depths 4, 36, 20 become 36, 4, 20 after
// the first pass and 36, 20, 4 after the second.
void ordenaCamadas(std::span<double> areas, std::span<double> depths) {
  const std::size_t n = std::min(areas.size(), depths.size());
  for (std::size_t i = 0; i + 1 < n; ++i) {
    for (std::size_t j = i + 1; j < n; ++j) {
      if (depths[j] > depths[i]) {
        std::swap(depths[i], depths[j]);
        std::swap(areas[i], areas[j]);
      }
    }
  }
}

namespace {

// Strain per unit of depth below the neutral axis (per cm). In domain 2 the deepest layer is at 10 per
// mil of tension; beyond it the compressed face is at the ultimate strain eps_cu.
double curvature(double x, double d1, double epsCu) {
  // Border of domains 2 and 3, where both strain limits hold at once; epsCu is in per mil. With d1
  // = 36 and epsCu = 3.5 it lies at 36 * 3.5 / 13.5 = 9.33 cm.
  const double x23 = d1 * epsCu / (epsCu + 10);
  // The two forms meet at the border (0.000375 per cm in that example), so the residual has no
  // jump there. The split also keeps both divisors away from zero: x = 0 is handled here and x =
  // d1 by the next line.
  if (x <= x23) return 0.01 / (d1 - x);
  return epsCu / (1000 * x);
}

// Adds the forces of the layers to `force` and writes their stresses.
double addSteelForces(double force, double x, double k, std::span<const double> areas,
                      std::span<const double> depths, double fyd, double es, std::span<double> stresses) {
  for (std::size_t i = 0; i < areas.size(); ++i) {
    const double eps = (x - depths[i]) * k;
    stresses[i] = tensaoAco(es, eps, fyd);
    force += stresses[i] * areas[i];
  }
  return force;
}

}  // namespace

Equilibrium FuncaoEquilibrioRetangular(double b, double x, std::span<const double> areas,
                                       std::span<const double> depths, double fcd, double fyd,
                                       double es, double alphaC, double lambda, double epsCu,
                                       std::span<double> stresses) {
  const double sigmaCd = alphaC * fcd;
  const double d1 = depths[0];
  const double k = curvature(x, d1, epsCu);
  Equilibrium e;
  // Uniform block of depth lambda x over the whole width; the bars inside it are not deducted.
  e.rc = b * lambda * x * sigmaCd;
  // At x = 0 the block vanishes and the layers are in tension; at x = d1 none is. That sign change
  // is what lets buscaLinhaNeutra bracket a root.
  const double force = addSteelForces(e.rc, x, k, areas, depths, fyd, es, stresses);
  // Dividing by a reference force makes the tolerance independent of the section size: d1 = 36, b
  // = 20 and sigmaCd = 1.2 give 864 kN, so 0.0001 allows about 0.09 kN.
  e.f = force / (d1 * b * sigmaCd);
  return e;
}

Equilibrium FuncaoEquilibrioSecaoT(double bf, double hf, double bw, double x,
                                   std::span<const double> areas, std::span<const double> depths,
                                   double fcd, double fyd, double es, double alphaC, double lambda,
                                   double epsCu, std::span<double> stresses) {
  const double sigmaCd = alphaC * fcd;
  const double d1 = depths[0];
  const double k = curvature(x, d1, epsCu);
  Equilibrium e;
  // With hf = 9 and lambda = 0.8 the limit is x = 11.25; at x = 15 the block is 12 cm deep and
  // takes 3 cm of web. At the limit both branches give bf * hf, so the force stays continuous.
  if (hf / lambda < x) {
    // The block reaches below the flange: the whole flange plus a strip of the web.
    e.rc = (bf * hf + bw * (lambda * x - hf)) * sigmaCd;
  } else {
    e.rc = bf * lambda * x * sigmaCd;
  }
  const double force = addSteelForces(e.rc, x, k, areas, depths, fyd, es, stresses);
  e.f = force / (d1 * bf * sigmaCd);
  return e;
}

namespace {

// Adds the layers to the concrete moment passed in md. The deepest layer has no lever arm and
// drops out; a tensioned layer higher up lowers the sum.
double steelMoment(double md, std::span<const double> areas, std::span<const double> depths,
                   std::span<const double> stresses) {
  const double d1 = depths[0];
  for (std::size_t i = 0; i < areas.size(); ++i) md += stresses[i] * areas[i] * (d1 - depths[i]);
  return md;
}

}  // namespace

double momentoResistenteRetangular(double x, double rc, double lambda, std::span<const double> areas,
                                   std::span<const double> depths, std::span<const double> stresses) {
  const double d1 = depths[0];
  return steelMoment(rc * (d1 - 0.5 * lambda * x), areas, depths, stresses);
}

double momentoResistenteSecaoT(double bf, double hf, double bw, double x, double rc, double sigmaCd,
                               double lambda, std::span<const double> areas,
                               std::span<const double> depths, std::span<const double> stresses) {
  const double d1 = depths[0];
  double md;
  // Must stay the same test as in FuncaoEquilibrioSecaoT, or the moment would belong to another
  // block shape than the balanced force.
  if (hf / lambda < x) {
    // Flange and web strip have separate arms, so rc alone is not enough here. The strip's centre
    // lies midway between hf and lambda * x: 9 and 12 give 10.5.
    md = (bf * hf * (d1 - hf / 2) + bw * (lambda * x - hf) * (d1 - (lambda * x + hf) / 2)) * sigmaCd;
  } else {
    md = (d1 - lambda * x / 2) * rc;
  }
  return steelMoment(md, areas, depths, stresses);
}

std::optional<Message> checkLayerCountForGrid(int n, const char* countBox) {
  if (n <= 0) return makeMessage(CheckId::LayerCountNotPositiveOnOpen, countBox);
  if (n > kMaxCheckLayers) return makeMessage(CheckId::LayerCountAboveLimit, countBox);
  return std::nullopt;
}

namespace {

template <class In>
bool materialSteps(Steps& s, const In& in) {
  if (in.fck < 20) return s.stop(CheckId::C1);
  if (in.fck > 90) return s.stop(CheckId::C2, "Text1");
  if (in.fyk <= 0) return s.stop(CheckId::C5, "Text2");
  if (in.es <= 0) return s.stop(CheckId::C6, "Text3");
  if (steps::unusualFyk(in.fyk)) s.ask(CheckId::C7, "Text2");
  if (steps::unusualEs(in.es)) s.ask(CheckId::C8, "Text3");
  return false;
}

// Layer count, grid and cells; the cells are read row by row, area before depth.
template <class In>
bool layerSteps(Steps& s, const In& in, const char* countBox, const char* layerButton) {
  if (in.n <= 0) return s.stop(CheckId::LayerCountNotPositive, countBox);
  if (in.n > kMaxCheckLayers) return s.stop(CheckId::LayerCountAboveLimit, countBox);
  // The grid has a header row, so n = 3 needs 4 rows. Tested before the cells, since after a
  // change of count they may still belong to the old one.
  if (in.gridRows != in.n + 1) return s.stop(CheckId::LayerGridOutdated, layerButton);
  // A missing cell reads as 0 and is then refused, so after a pass both columns hold at least n
  // values.
  auto cell = [](const std::vector<double>& column, int i) {
    return static_cast<std::size_t>(i) < column.size() ? column[static_cast<std::size_t>(i)] : 0.0;
  };
  for (int i = 0; i < in.n; ++i) {
    if (cell(in.areas, i) <= 0) return s.stop(CheckId::LayerAreaNotPositive, layerButton);
    if (cell(in.depths, i) <= 0) return s.stop(CheckId::LayerDepthNotPositive, layerButton);
  }
  return false;
}

bool coefficientSteps(Steps& s, double gammaC, double gammaS) {
  if (gammaC < 1) return s.stop(CheckId::C10, "Text13");
  if (gammaS < 1) return s.stop(CheckId::C10, "Text14");
  return false;
}

template <class In>
SectionCheckResult prepare(const In& in) {
  SectionCheckResult r;
  // A negative n must become 0 before the cast, which would otherwise turn it into a huge unsigned
  // count.
  const std::size_t n =
      std::min({static_cast<std::size_t>(std::max(in.n, 0)), in.areas.size(), in.depths.size()});
  r.areas.assign(in.areas.begin(), in.areas.begin() + static_cast<std::ptrdiff_t>(n));
  r.depths.assign(in.depths.begin(), in.depths.begin() + static_cast<std::ptrdiff_t>(n));
  ordenaCamadas(r.areas, r.depths);
  r.block = ParametrosBloco(in.fck);
  // MPa to kN/cm2: fck = 20 and gammaC = 1.4 give 1.43. The modulus comes in GPa, so 200 becomes
  // 20000.
  r.fcd = in.fck / 10 / in.gammaC;
  r.fyd = in.fyk / 10 / in.gammaS;
  r.es = in.es * 100;
  r.sigmaCd = r.block.alphaC * r.fcd;
  return r;
}

void finish(SectionCheckResult& r, const NeutralAxis& axis) {
  r.x = axis.x;
  r.rc = axis.rc;
  r.steps = axis.steps;
  r.stresses = axis.stresses;
  // Same border as in curvature; block and depths must already be filled by prepare.
  r.domain2 = r.x <= r.depths[0] * r.block.epsCu / (r.block.epsCu + 10);
}

}  // namespace

CheckList checkRectangularSectionInputs(const RectangularCheckInput& in) {
  Steps s;
  if (materialSteps(s, in)) return s.list;
  if (in.b <= 0) return s.end(CheckId::BNotPositive, "Text4");
  if (in.b < steps::kMinimumWidth) s.ask(CheckId::C9, "Text4");
  if (layerSteps(s, in, "Text6", "Command3")) return s.list;
  coefficientSteps(s, in.gammaC, in.gammaS);
  return s.list;
}

CheckList checkTSectionInputs(const TSectionCheckInput& in) {
  Steps s;
  if (materialSteps(s, in)) return s.list;
  if (in.bf <= 0) return s.end(CheckId::BfNotPositive, "Text4");
  if (in.hf <= 0) return s.end(CheckId::HfNotPositive, "Text5");
  if (in.bw <= 0) return s.end(CheckId::BwNotPositive, "Text6");
  if (in.bf <= in.bw) return s.end(CheckId::FlangeNotWiderThanWeb, "Text6");
  if (in.bw < steps::kMinimumWidth) s.ask(CheckId::C9, "Text6");
  if (layerSteps(s, in, "Text8", "Command4")) return s.list;
  double d1 = 0;
  // The grid is still in typed order, so the deepest layer has to be searched for.
  for (int i = 0; i < in.n; ++i) d1 = std::max(d1, in.depths[static_cast<std::size_t>(i)]);
  if (d1 <= in.hf) return s.end(CheckId::DeepestLayerNotBelowFlange, "Command4");
  coefficientSteps(s, in.gammaC, in.gammaS);
  return s.list;
}

Outcome<SectionCheckResult> verificaSecaoRetangular(const RectangularCheckInput& in) {
  SectionCheckResult r = prepare(in);
  // The residual reads depths[0], so an empty list has to leave before the search.
  if (r.depths.empty()) return makeMessage(CheckId::NeutralAxisNotFound);
  const double d1 = r.depths[0];
  auto axis = buscaLinhaNeutra(d1, r.areas.size(), [&](double x, std::span<double> stresses) {
    return FuncaoEquilibrioRetangular(in.b, x, r.areas, r.depths, r.fcd, r.fyd, r.es, r.block.alphaC,
                                      r.block.lambda, r.block.epsCu, stresses);
  });
  if (!axis) return axis.refusal();
  // Fills x, rc and the stresses, which the moment below reads; the division by 100 turns kNcm
  // into kNm.
  finish(r, *axis);
  r.md = momentoResistenteRetangular(r.x, r.rc, r.block.lambda, r.areas, r.depths, r.stresses) / 100;
  return r;
}

Outcome<SectionCheckResult> verificaSecaoT(const TSectionCheckInput& in) {
  SectionCheckResult r = prepare(in);
  if (r.depths.empty()) return makeMessage(CheckId::NeutralAxisNotFound);
  const double d1 = r.depths[0];
  auto axis = buscaLinhaNeutra(d1, r.areas.size(), [&](double x, std::span<double> stresses) {
    return FuncaoEquilibrioSecaoT(in.bf, in.hf, in.bw, x, r.areas, r.depths, r.fcd, r.fyd, r.es,
                                  r.block.alphaC, r.block.lambda, r.block.epsCu, stresses);
  });
  if (!axis) return axis.refusal();
  finish(r, *axis);
  r.md = momentoResistenteSecaoT(in.bf, in.hf, in.bw, r.x, r.rc, r.sigmaCd, r.block.lambda, r.areas,
                                 r.depths, r.stresses) /
         100;
  return r;
}

}  // namespace zirta::beams
