/*
 * Checks how a column section is turned into a display list of outlines and bars, and which
 * sections are refused instead. Helpers build a section as typed, desenhaSecao lays it out and
 * fills an EstadoSecao with its layers, and listaDesenho writes the result as text for comparison.
 * Accepted sections are compared coordinate by coordinate and through the stored layer data.
 * Refused ones must give a single stop and leave the drawing empty. The values on the limits are
 * tried separately.
 */
#include "columns/core/SectionDrawing.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace zirta::columns {
namespace {

using enum ColumnCheckId;

// Rectangular section with d' 4. The fields bw and hf are left alone, so a box has to set them
// afterwards.
CompressionBendingInput rect(double b, double h, std::vector<int> layers) {
  CompressionBendingInput in;
  in.b = b;
  in.h = h;
  in.dPrime = 4;
  in.n = static_cast<int>(layers.size());
  // The grid must have one row more than there are layers: the refusal case that sets gridRows to
  // 1 is stopped as outdated.
  in.gridRows = in.n + 1;
  // The move comes last because n is taken from the size of the vector, which may be empty
  // afterwards.
  in.layerBars = std::move(layers);
  return in;
}

// Serves the circle and the annulus alike: the window chosen decides the shape, and ho 0 is valid
// for both. Here n counts bars, not layers.
CompressionBendingInput circularSection(double h, double ho, int n) {
  CompressionBendingInput in;
  in.h = h;
  in.ho = ho;
  in.dPrime = 4;
  in.n = n;
  return in;
}

struct GoldenCase {
  const char* what;
  ColumnWindow w;
  CompressionBendingInput in;
  std::string golden;
};

// The larger side spans 2560 units centred on (2467, 1507). A 40 x 40 section has scale 2560 / 40
// = 64, so d' 4 puts the bars 256 inside the outline (1187 + 256 = 1443); with b 80 the scale is
// 32 and the inset 128.
TEST(SectionDrawingTest, GoldenDisplayLists) {
  CompressionBendingInput boxHalf = rect(60, 80, {2, 2});
  boxHalf.bw = 30;
  boxHalf.hf = 15;
  boxHalf.dPrime = 5;
  const GoldenCase cases[] = {
      {"square", ColumnWindow::Form12, rect(40, 40, {2, 2}),
       "retangulo 1187.0 227.0 3747.0 2787.0\n"
       "barra 1443.0 2531.0 51.2\nbarra 3491.0 2531.0 51.2\n"
       "barra 1443.0 483.0 51.2\nbarra 3491.0 483.0 51.2\n"},
      {"b = 2h", ColumnWindow::Form13, rect(80, 40, {2, 2}),
       "retangulo 1187.0 867.0 3747.0 2147.0\n"
       "barra 1315.0 2019.0 25.6\nbarra 3619.0 2019.0 25.6\n"
       "barra 1315.0 995.0 25.6\nbarra 3619.0 995.0 25.6\n"},
      {"20 x 40, 3 + 3", ColumnWindow::Form12, rect(20, 40, {3, 3}),
       "retangulo 1827.0 227.0 3107.0 2787.0\n"
       "barra 2083.0 2531.0 51.2\nbarra 2467.0 2531.0 51.2\nbarra 2851.0 2531.0 51.2\n"
       "barra 2083.0 483.0 51.2\nbarra 2467.0 483.0 51.2\nbarra 2851.0 483.0 51.2\n"},
      // The void of bw = b/2 collapses to a line; the bars still run across the whole width.
      {"box bw = b/2", ColumnWindow::Form12d, boxHalf,
       "retangulo 1507.0 227.0 3427.0 2787.0\n"
       "retangulo 2467.0 707.0 2467.0 2307.0\n"
       "barra 1667.0 2627.0 25.6\nbarra 3267.0 2627.0 25.6\n"
       "barra 1667.0 387.0 25.6\nbarra 3267.0 387.0 25.6\n"},
      {"circularSection n 6", ColumnWindow::Form14, circularSection(40, 0, 6),
       "circulo 2467.0 1507.0 1280.0\n"
       "barra 2467.0 2531.0 51.2\nbarra 2467.0 2531.0 51.2\n"
       "barra 1580.2 2019.0 51.2\nbarra 3353.8 2019.0 51.2\n"
       "barra 1580.2 995.0 51.2\nbarra 3353.8 995.0 51.2\n"
       "barra 2467.0 483.0 51.2\nbarra 2467.0 483.0 51.2\n"},
      {"annulus ho 0", ColumnWindow::Form25, circularSection(40, 0, 6),
       "circulo 2467.0 1507.0 1280.0\ncirculo 2467.0 1507.0 0.0\n"
       "barra 2467.0 2531.0 51.2\nbarra 2467.0 2531.0 51.2\n"
       "barra 1580.2 2019.0 51.2\nbarra 3353.8 2019.0 51.2\n"
       "barra 1580.2 995.0 51.2\nbarra 3353.8 995.0 51.2\n"
       "barra 2467.0 483.0 51.2\nbarra 2467.0 483.0 51.2\n"},
  };
  for (const GoldenCase& c : cases) {
    SCOPED_TRACE(c.what);
    EstadoSecao e;
    const DesenhoSecao d = desenhaSecao(c.w, c.in, e);
    ASSERT_TRUE(d.ok());
    // Exact text comparison: a change in number format or in the order of the outlines and bars
    // fails here, even where the picture would look the same.
    EXPECT_EQ(listaDesenho(d), c.golden);
  }
}

TEST(SectionDrawingTest, TallRectangleAndStoredLayers) {
  EstadoSecao e;
  const DesenhoSecao d = desenhaSecao(ColumnWindow::Form13, rect(20, 40, {3, 2, 4}), e);
  ASSERT_TRUE(d.ok());
  EXPECT_DOUBLE_EQ(d.escala, 64);
  // The width follows the scale set by the height: 20 x 64 = 1280, half of the 2560.
  EXPECT_DOUBLE_EQ(d.contornos[0].x1 - d.contornos[0].x0, 2560.0 * 20 / 40);
  EXPECT_EQ(e.nc, 3);
  // Layers are stored from index 1, in the order typed.
  EXPECT_EQ(e.ni[1], 3);
  EXPECT_EQ(e.ni[3], 4);
  EXPECT_DOUBLE_EQ(e.delta, 0.1);
  // Depths are fractions of h, and layer 1 is the deepest: (40 − 4) / 40 = 0.9, then the middle,
  // then 4 / 40 = 0.1.
  EXPECT_DOUBLE_EQ(e.beta[1], 0.9);
  EXPECT_DOUBLE_EQ(e.beta[2], 0.5);
  EXPECT_DOUBLE_EQ(e.beta[3], 0.1);
  EXPECT_EQ(d.barras.size(), 9u);
  // Circles: n/2 + 1 layers.
  EstadoSecao c;
  ASSERT_TRUE(desenhaSecao(ColumnWindow::Form15, circularSection(40, 0, 8), c).ok());
  EXPECT_EQ(c.nc, 5);
  // The total counts real bars. The display list can be longer: the circle with n 6 lists eight,
  // since the single bars at the top and bottom are each written twice.
  EXPECT_EQ(c.ntot, 8);
}

struct RefusalCase {
  const char* what;
  ColumnWindow w;
  // Applied to a valid rectangle, box or circle, this alters just what the case is about, so the
  // expected stop comes from that change.
  std::function<void(CompressionBendingInput&)> change;
  ColumnCheckId id;
  std::string focus;
};

TEST(SectionDrawingTest, RefusedSectionsAreNotDrawn) {
  // The order of the checks matters: 301 bars are refused as odd before the upper limit is looked
  // at, so 302 is needed to reach BarsAbove300. Likewise the layer count is judged before the
  // grid, whose rows no longer match it in those cases.
  const RefusalCase cases[] = {
      {"b 0", ColumnWindow::Form12, [](auto& in) { in.b = 0; }, BNotPositive, "Text4"},
      {"h 0", ColumnWindow::Form13, [](auto& in) { in.h = 0; }, HNotPositive, "Text5"},
      {"bw > b/2", ColumnWindow::Form12d, [](auto& in) { in.bw = 11; }, BwAboveHalfB, "Text12"},
      {"hf 0", ColumnWindow::Form13e, [](auto& in) { in.hf = 0; }, HfNotPositive, "Text13"},
      {"box d' > hf/2", ColumnWindow::Form12d, [](auto& in) { in.dPrime = 5.5; }, DPrimeAboveHalfHf,
       "Text13"},
      {"rectangle d' = h/2", ColumnWindow::Form12, [](auto& in) { in.dPrime = 20; }, DPrimeNotBelowHalfH,
       "Text6"},
      {"one layer", ColumnWindow::Form13, [](auto& in) { in.n = 1; }, LayersBelow2, "Text7"},
      {"301 layers", ColumnWindow::Form13, [](auto& in) { in.n = 301; }, LayersAbove300, "Text7"},
      {"grid never entered", ColumnWindow::Form12, [](auto& in) { in.gridRows = 1; }, LayerGridOutdated,
       "Command3"},
      {"empty cell", ColumnWindow::Form12, [](auto& in) { in.layerBars = {3, 0}; }, LayerBarsBelow2,
       "Command3"},
      {"too many bars", ColumnWindow::Form12,
       [](auto& in) {
         // 300 layers and 301 rows are both accepted, which leaves the total of 300 x 999 = 299700
         // bars as the reason to stop.
         in.n = 300;
         in.gridRows = 301;
         in.layerBars.assign(300, 999);
       },
       TotalBarsAboveLimit, "Command3"},
      {"diameter 0", ColumnWindow::Form25, [](auto& in) { in.h = 0; }, DiameterNotPositive, "Text4"},
      {"ho < 0", ColumnWindow::Form14c, [](auto& in) { in.ho = -1; }, InnerDiameterNegative, "Text11"},
      {"circularSection d' = h/2", ColumnWindow::Form14, [](auto& in) { in.dPrime = 20; }, DPrimeNotBelowHalfDiameter,
       "Text5"},
      {"annulus d' > wall/2", ColumnWindow::Form14c, [](auto& in) { in.dPrime = 2.6; }, DPrimeAboveHalfWall,
       "Text5"},
      {"5 bars", ColumnWindow::Form15, [](auto& in) { in.n = 5; }, BarsBelow6, "Text6"},
      {"7 bars", ColumnWindow::Form15, [](auto& in) { in.n = 7; }, BarsOdd, "Text6"},
      {"301 bars", ColumnWindow::Form14, [](auto& in) { in.n = 301; }, BarsOdd, "Text6"},
      {"302 bars", ColumnWindow::Form14, [](auto& in) { in.n = 302; }, BarsAbove300, "Text6"},
  };
  for (const RefusalCase& c : cases) {
    SCOPED_TRACE(c.what);
    const ColumnShape s = columnFields(c.w).shape;
    // The annulus 40/30 has a wall of 5, so half of it is 2.5, and the helper's d' 4 already
    // exceeds that. An annulus case aimed at a later check would have to lower d' as well.
    CompressionBendingInput in = s == ColumnShape::Circle    ? circularSection(40, 0, 8)
                                 : s == ColumnShape::Annulus ? circularSection(40, 30, 8)
                                                             : rect(20, 40, {3, 3});
    if (s == ColumnShape::Box) {
      in.bw = 10;
      in.hf = 10;
    }
    // Runs after the box defaults, which would otherwise overwrite a case's own bw or hf.
    c.change(in);
    EstadoSecao e;
    const DesenhoSecao d = desenhaSecao(c.w, in, e);
    // Asserted, not just expected, because the lines below read stops[0].
    ASSERT_EQ(d.stops.size(), 1u);
    EXPECT_EQ(d.stops[0].id, c.id);
    EXPECT_EQ(d.stops[0].focus, c.focus);
    EXPECT_EQ(d.stops[0].title, "ZIRTA");
    EXPECT_TRUE(d.contornos.empty());
    EXPECT_TRUE(d.barras.empty());
  }
}

// The limits themselves are drawn.
TEST(SectionDrawingTest, LimitsAreAccepted) {
  // Here bw is exactly b/2 and hf exactly h/2, so the limits themselves must pass; d' 5 stays
  // below hf/2 = 10.
  CompressionBendingInput box = rect(20, 40, {2, 2});
  box.bw = 10;
  box.hf = 20;
  box.dPrime = 5;
  EstadoSecao e;
  EXPECT_TRUE(desenhaSecao(ColumnWindow::Form13e, box, e).ok());
  // A wall of (40 − 24) / 2 = 8 makes the helper's d' 4 exactly half of it.
  CompressionBendingInput ann = circularSection(40, 24, 6);
  EXPECT_TRUE(desenhaSecao(ColumnWindow::Form25, ann, e).ok());  // d' = (h − ho)/4
}

}  // namespace
}  // namespace zirta::columns
