/*
 * Exercises the moment check of rectangular and T sections, from the input stops through the
 * search for the neutral axis to its refusal. Two small builders turn a list of layers into an
 * input; the stop tables alter one such input per case, while the moment tests hand it to the
 * solver and compare the printed moment, the neutral axis depth and the steel stresses. The tests
 * share no state, as each builds its own input. Expected moments depend on where the iterative
 * search stops, so changing its tolerance can move their last digits.
 */
#include "beams/core/SectionCheck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "Shown.h"
#include "Stops.h"
#include "beams/core/SectionDesign.h"

namespace zirta::beams {
namespace {

using test::shown;

struct Layer {
  double area, depth;
};

// The grid needs one row more than the layer count, so two layers give 3 rows; any other count
// would stop with LayerGridOutdated. Fields not set here keep the defaults of the input type,
// which the expected numbers rely on.
RectangularCheckInput rectCheck(const std::vector<Layer>& layers) {
  RectangularCheckInput in;
  in.n = static_cast<int>(layers.size());
  in.gridRows = in.n + 1;
  for (const Layer& l : layers) {
    in.areas.push_back(l.area);
    in.depths.push_back(l.depth);
  }
  return in;
}

// Same row rule as the rectangular builder. The T tests rely on the default flange and web sizes,
// so a changed default shifts their moments.
TSectionCheckInput teeCheck(const std::vector<Layer>& layers) {
  TSectionCheckInput in;
  in.n = static_cast<int>(layers.size());
  in.gridRows = in.n + 1;
  for (const Layer& l : layers) {
    in.areas.push_back(l.area);
    in.depths.push_back(l.depth);
  }
  return in;
}

// Runs the checks first, so an input that would raise even a question fails the test. A refusal
// comes back as its text, which then shows up in the failed comparison instead of ending in an
// access to a missing result.
std::string rectMoment(const RectangularCheckInput& in) {
  EXPECT_TRUE(checkRectangularSectionInputs(in).stops.empty());
  const auto r = verificaSecaoRetangular(in);
  if (!r.ok()) return r.refusal().text;
  return shown(r->md);
}

TEST(VerificaSecaoRetangular, WorkedMoments) {
  // By hand, the steel gives 3 x 43.48 = 130.4 kN and the concrete 0.85 x 1.4286 x 0.8 x 20 =
  // 19.43 kN per cm of x, so x is 6.71 cm. The moment is 130.4 x (45 - 0.4 x 6.71), about 5519 kN
  // cm.
  EXPECT_EQ(rectMoment(rectCheck({{3, 45}})), "55.17");  // not the exact root's 55.19
  EXPECT_EQ(rectMoment(rectCheck({{3, 45}, {2, 40}})), "83.73");
  EXPECT_EQ(rectMoment(rectCheck({{3, 45}, {2, 40}, {1, 4}})), "85.1");

  // Enough steel to push the neutral axis out of domain 2: x is about 19.9 cm for a depth of 35,
  // and the steel strain of about 2.7 per mille is still past yield.
  RectangularCheckInput deep = rectCheck({{10, 35}});
  deep.fck = 30;
  deep.es = 210;
  deep.b = 15;
  EXPECT_EQ(rectMoment(deep), "117.57");
  const auto d = verificaSecaoRetangular(deep);
  EXPECT_FALSE(d->domain2);
  // Tension is negative in the stresses, hence the minus sign.
  EXPECT_DOUBLE_EQ(d->stresses[0], -d->fyd);  // the steel yields

  RectangularCheckInput c90 = rectCheck({{3, 45}});
  c90.fck = 90;
  EXPECT_EQ(rectMoment(c90), "57.6");
}

TEST(VerificaSecaoRetangular, StopsAtTheResidualTolerance) {
  const auto r = verificaSecaoRetangular(rectCheck({{3, 45}}));
  ASSERT_TRUE(r.ok());
  EXPECT_NEAR(r->x, 6.71, 0.005);
  EXPECT_TRUE(r->domain2);
  EXPECT_LT(r->steps, 20);
  // The equilibrium function writes one stress per layer into this vector, so it must already have
  // the layer count as its size.
  std::vector<double> stresses(1);
  // Evaluates the force balance again at the returned x, with the block factors for fck 20 written
  // out, to see the residual the search accepted.
  const Equilibrium e = FuncaoEquilibrioRetangular(20, r->x, r->areas, r->depths, r->fcd, r->fyd, r->es,
                                                   0.85, 0.8, 3.5, stresses);
  EXPECT_LE(std::abs(e.f), kResidualTolerance);
  EXPECT_GT(std::abs(e.f), 1e-6);  // the search stopped short of the exact root
  EXPECT_DOUBLE_EQ(stresses[0], r->stresses[0]);
}

TEST(VerificaSecaoRetangular, LayerOrderDoesNotMatter) {
  std::vector<Layer> layers = {{3, 45}, {2, 40}, {1, 4}};
  // next_permutation visits all six orders only when it starts from the sorted one, and both calls
  // must use the same comparison.
  std::sort(layers.begin(), layers.end(), [](auto a, auto b) { return a.depth < b.depth; });
  do {
    EXPECT_EQ(rectMoment(rectCheck(layers)), "85.1");
  } while (std::next_permutation(layers.begin(), layers.end(),
                                 [](auto a, auto b) { return a.depth < b.depth; }));
}

TEST(VerificaSecaoRetangular, UnreachableEquilibriumIsRefusedAtTheBound) {
  RectangularCheckInput in = rectCheck({{9999999999, 45}, {9999999999, 20}});
  in.b = 0.001;
  const CheckList list = checkRectangularSectionInputs(in);
  ASSERT_EQ(list.stops.size(), 1u);  // only the width question, answered No
  EXPECT_EQ(list.stops[0].id, CheckId::C9);
  // The input checks cannot foresee this case, so the refusal has to come from the search itself,
  // as a result that carries an id, a text and an empty focus.
  const auto r = verificaSecaoRetangular(in);
  ASSERT_FALSE(r.ok());
  EXPECT_EQ(r.refusal().id, CheckId::NeutralAxisNotFound);
  EXPECT_EQ(r.refusal().text, "Não é possível encontrar a linha neutra.");
  EXPECT_EQ(r.refusal().focus, "");
}

TEST(VerificaSecaoRetangular, RoundTripWithTheDesign) {
  RectangularDesignInput design;
  design.classe = 1;
  design.mk = 50;
  const auto as = designRectangularSection(design);
  ASSERT_TRUE(as.ok());
  // The layer sits at 36 cm, the effective depth of the design, otherwise the two moments could
  // not agree. The design takes the characteristic moment of 50 and the check returns the design
  // moment.
  const auto r = verificaSecaoRetangular(rectCheck({{as->steel.as, 36}}));
  ASSERT_TRUE(r.ok());
  EXPECT_EQ(shown(r->md), "69.99");  // gamma_f x Mk = 70 within the tolerance of the search
}

TEST(VerificaSecaoT, WorkedMoments) {
  // The block is 0.8 x 4.48 = 3.6 cm deep and stays inside the 9 cm flange, so the section works
  // as a rectangle of the flange width.
  auto r = verificaSecaoT(teeCheck({{6, 36}}));
  ASSERT_TRUE(r.ok());
  EXPECT_EQ(shown(r->md), "89.24");
  EXPECT_NEAR(r->x, 4.4757, 1e-3);
  EXPECT_TRUE(r->domain2);

  r = verificaSecaoT(teeCheck({{20, 36}}));
  ASSERT_TRUE(r.ok());
  EXPECT_EQ(shown(r->md), "237.07");
  EXPECT_NEAR(r->x, 22.99, 0.01);
  EXPECT_GT(r->block.lambda * r->x, 9);  // the block reaches into the web
  // The strain follows from the geometry: 3.5 x (36 - 22.99) / 22.99 = 1.98 per mille. Dividing
  // the stress by Es gives the same value only while the steel has not yielded.
  EXPECT_NEAR(-r->stresses[0] / r->es * 1000, 1.98, 0.01);  // the steel stays elastic
}

TEST(VerificaSecaoT, LayerOrderDoesNotMatterAndUnreachableIsRefused) {
  const auto a = verificaSecaoT(teeCheck({{3, 36}, {2, 30}, {1, 4}}));
  const auto b = verificaSecaoT(teeCheck({{1, 4}, {3, 36}, {2, 30}}));
  ASSERT_TRUE(a.ok() && b.ok());
  EXPECT_EQ(shown(a->md), shown(b->md));

  TSectionCheckInput in = teeCheck({{9999999999, 36}, {9999999999, 20}});
  in.bw = 0.001;
  // Keeps the flange wider than the web even at these tiny widths.
  in.bf = 0.002;
  const auto r = verificaSecaoT(in);
  ASSERT_FALSE(r.ok());
  EXPECT_EQ(r.refusal().id, CheckId::NeutralAxisNotFound);
}

TEST(OrdenaCamadas, DeepestFirstAreasFollow) {
  std::vector<double> areas = {1, 2, 3, 4};
  std::vector<double> depths = {4, 40, 45, 40};
  // Both vectors are reordered in place and stay paired. The two layers at 40 keep their input
  // order, so area 2 still precedes area 4.
  ordenaCamadas(areas, depths);
  EXPECT_EQ(depths, (std::vector<double>{45, 40, 40, 4}));
  EXPECT_EQ(areas, (std::vector<double>{3, 2, 4, 1}));
}

using test::Stop;
using test::expectStops;

TEST(RectangularSectionChecks, OrderMessagesAndFocus) {
  // Blocking stops end the list, while questions let it go on, which is why 400 with 150 yields
  // two entries. Layers are checked row by row: a bad depth in the first row hides the bad area in
  // the second.
  const struct {
    const char* name;
    std::function<void(RectangularCheckInput&)> change;
    std::vector<Stop> stops;
  } cases[] = {
      {"fck 19", [](auto& i) { i.fck = 19; }, {{CheckId::C1, ""}}},
      {"fck 91", [](auto& i) { i.fck = 91; }, {{CheckId::C2, "Text1"}}},
      {"fyk 0", [](auto& i) { i.fyk = 0; }, {{CheckId::C5, "Text2"}}},
      {"Es 0", [](auto& i) { i.es = 0; }, {{CheckId::C6, "Text3"}}},
      {"fyk and Es ask", [](auto& i) { i.fyk = 400, i.es = 150; },
       {{CheckId::C7, "Text2"}, {CheckId::C8, "Text3"}}},
      {"b 0", [](auto& i) { i.b = 0; }, {{CheckId::BNotPositive, "Text4"}}},
      {"b 11 asks", [](auto& i) { i.b = 11; }, {{CheckId::C9, "Text4"}}},
      {"n 0", [](auto& i) { i.n = 0; }, {{CheckId::LayerCountNotPositive, "Text6"}}},
      {"n 301", [](auto& i) { i.n = 301; }, {{CheckId::LayerCountAboveLimit, "Text6"}}},
      {"grid never opened", [](auto& i) { i.gridRows = 1; }, {{CheckId::LayerGridOutdated, "Command3"}}},
      {"blank area", [](auto& i) { i.areas[1] = 0; }, {{CheckId::LayerAreaNotPositive, "Command3"}}},
      {"depth of an earlier row first",
       [](auto& i) { i.depths[0] = -1, i.areas[1] = 0; },
       {{CheckId::LayerDepthNotPositive, "Command3"}}},
      {"gamma_c", [](auto& i) { i.gammaC = 0.9; }, {{CheckId::C10, "Text13"}}},
      {"gamma_s", [](auto& i) { i.gammaS = 0.9; }, {{CheckId::C10, "Text14"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RectangularCheckInput in = rectCheck({{3, 45}, {2, 40}});
    c.change(in);
    const CheckList list = checkRectangularSectionInputs(in);
    expectStops(list, c.stops);
    // Ties each stop's wording to the shared message table.
    for (const Message& m : list.stops) EXPECT_EQ(m.text, messageText(m.id));
  }
  // Three hundred layers are accepted.
  std::vector<Layer> many(300, Layer{1, 30});
  EXPECT_TRUE(checkRectangularSectionInputs(rectCheck(many)).stops.empty());
}

TEST(TSectionChecks, OrderMessagesAndFocus) {
  // The limits are strict: a flange as wide as the 12 cm web is refused, and so is a deepest layer
  // at 9 cm, level with the underside of the flange. Setting n to 3 leaves the grid at the 3 rows
  // that belong to two layers.
  const struct {
    const char* name;
    std::function<void(TSectionCheckInput&)> change;
    std::vector<Stop> stops;
  } cases[] = {
      {"bf 0", [](auto& i) { i.bf = 0; }, {{CheckId::BfNotPositive, "Text4"}}},
      {"hf 0", [](auto& i) { i.hf = 0; }, {{CheckId::HfNotPositive, "Text5"}}},
      {"bw 0", [](auto& i) { i.bw = 0; }, {{CheckId::BwNotPositive, "Text6"}}},
      {"bf equal to bw", [](auto& i) { i.bf = 12; }, {{CheckId::FlangeNotWiderThanWeb, "Text6"}}},
      {"bw 11 asks", [](auto& i) { i.bw = 11; }, {{CheckId::C9, "Text6"}}},
      {"n 0", [](auto& i) { i.n = 0; }, {{CheckId::LayerCountNotPositive, "Text8"}}},
      {"n 301", [](auto& i) { i.n = 301; }, {{CheckId::LayerCountAboveLimit, "Text8"}}},
      {"grid changed", [](auto& i) { i.n = 3; }, {{CheckId::LayerGridOutdated, "Command4"}}},
      {"area", [](auto& i) { i.areas[0] = 0; }, {{CheckId::LayerAreaNotPositive, "Command4"}}},
      {"d1 equal to hf", [](auto& i) { i.depths = {9, 4}; },
       {{CheckId::DeepestLayerNotBelowFlange, "Command4"}}},
      {"gamma_s", [](auto& i) { i.gammaS = 0; }, {{CheckId::C10, "Text14"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TSectionCheckInput in = teeCheck({{6, 36}, {1, 4}});
    c.change(in);
    expectStops(checkTSectionInputs(in), c.stops);
  }
  EXPECT_TRUE(checkTSectionInputs(teeCheck({{6, 36}, {1, 4}})).stops.empty());
}

TEST(CheckLayerCountForGrid, BeforeTheLayerWindowOpens) {
  // The caller passes the control to focus, because the count field is Text6 for the rectangle and
  // Text8 for the T section.
  auto m = checkLayerCountForGrid(0, "Text6");
  ASSERT_TRUE(m.has_value());
  EXPECT_EQ(m->text, "Entre com um valor positivo para n");
  EXPECT_EQ(m->focus, "Text6");
  m = checkLayerCountForGrid(301, "Text8");
  ASSERT_TRUE(m.has_value());
  EXPECT_EQ(m->text, "Este programa está limitado a 300 camadas de armadura.");
  EXPECT_EQ(m->focus, "Text8");
  EXPECT_FALSE(checkLayerCountForGrid(300, "Text6").has_value());
}

}  // namespace
}  // namespace zirta::beams
