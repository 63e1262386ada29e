/*
 * Checks which messages the flat-slab input raises and in what order, and how an analysed field
 * becomes colours, a legend and an outline. The message cases start from one valid input, change a
 * value or the columns, pass it to verificaLajeLisa and compare the ids of its stops and the focus
 * of the last one. The column rules are also tried alone, close to their tolerances. The map test
 * runs analisaLajeLisa first and draws its field, then a copy with known moments.
 */
#include "slabs/core/FlatSlabChecks.h"
#include "slabs/core/FlatSlabMaps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace zirta::slabs {
namespace {

using Id = SlabMessageId;

EntradaLajeLisa entrada(std::vector<PilarLajeLisa> pilares = {}) {
  EntradaLajeLisa in{25, 25757, 2.5, 16, 5, 5, 5, 3, 0, 0, {}};
  // The size is read before pilares is moved from. The two counts agree here, so a case that wants
  // a mismatch has to change one of them afterwards.
  in.n = in.linhasGrade = static_cast<int>(pilares.size());
  in.pilares = std::move(pilares);
  return in;
}

std::vector<Id> idsDe(const CheckList& l) {
  // Keeps the order of the stops, so comparing with an expected vector checks the sequence as well
  // as the set.
  std::vector<Id> v;
  for (const auto& m : l.stops) v.push_back(m.id);
  return v;
}

struct CasoCalculo {
  const char* nome;
  EntradaLajeLisa in;
  std::vector<Id> esperado;
  std::string foco;  // of the last message
};

std::vector<CasoCalculo> casos() {
  std::vector<CasoCalculo> v;
  // Builds the valid input first and then lets the case alter it, so a failing case differs from a
  // good one only in what its lambda sets.
  auto com = [](auto f, std::vector<PilarLajeLisa> p = {}) {
    auto in = entrada(std::move(p));
    f(in);
    return in;
  };
  v.push_back({"ok", entrada(), {}, ""});
  v.push_back({"fck15", com([](auto& i) { i.fck = 15; }), {Id::FckBelow20}, ""});
  v.push_back({"fck95", com([](auto& i) { i.fck = 95; }), {Id::FckAbove90}, "Text1"});
  v.push_back({"ecs0", com([](auto& i) { i.ecs = 0; }), {Id::EcsNotPositive}, "Text2"});
  v.push_back({"h12", com([](auto& i) { i.h = 12; }), {Id::FlatThicknessBelow16}, "Text4"});
  // The creep stop does not end the list: the checks go on to lx, and the focus belongs to that
  // second stop.
  v.push_back({"askThenLx", com([](auto& i) { i.phi = 6; i.lx = 0; }), {Id::CreepTooHigh, Id::LxNotPositive}, "Text5"});
  v.push_back({"q0", com([](auto& i) { i.q = 0; }), {Id::QNotPositive}, "Text9"});
  // Four columns are given but n is set to 5 while linhasGrade stays at 4, which is the
  // disagreement being reported.
  v.push_back({"nChanged", com([](auto& i) { i.n = 5; }, {{1, 1, 20, 20}, {2, 2, 20, 20}, {3, 3, 20, 20}, {4, 4, 20, 20}}),
               {Id::FlatColumnCountChanged}, ""});
  v.push_back({"onEdge", entrada({{0, 1, 20, 20}}), {Id::FlatColumnOutsideSlab}, ""});
  // The section, not only the centre, lies on the 5 x 5 m slab (centres in m, sides in cm).
  v.push_back({"acrossX0", entrada({{0.05, 1.5, 40, 40}}), {Id::FlatColumnOutsideSlab}, ""});
  // The right face lies at 4.85 + 0.20 = 5.05 m, beyond lx = 5, although the centre is inside.
  v.push_back({"acrossLx", entrada({{4.85, 2, 40, 20}}), {Id::FlatColumnOutsideSlab}, ""});
  v.push_back({"acrossLy", entrada({{2, 4.9, 20, 30}}), {Id::FlatColumnOutsideSlab}, ""});
  // The first column fits; the second reaches 0.19 - 0.20 = -0.01 m, so the check must look past
  // row one.
  v.push_back({"acrossY0", entrada({{2, 2, 20, 20}, {3, 0.19, 20, 40}}), {Id::FlatColumnOutsideSlab}, ""});
  // Faces exactly on the slab edge are accepted: 0.2 - 0.2 = 0 and 4.8 + 0.2 = 5.
  v.push_back({"exactFit", entrada({{0.2, 4.8, 40, 40}, {4.9, 0.1, 20, 20}}), {}, ""});
  v.push_back({"same", entrada({{2, 2, 20, 20}, {2.005, 2.005, 20, 20}}), {Id::FlatColumnsSamePosition}, ""});
  // A shift of 0.01 m is enough to count as another position, so the later overlap message appears
  // instead.
  v.push_back({"overlap", entrada({{2, 2, 20, 20}, {2.01, 2, 20, 20}}), {Id::FlatColumnsOverlap}, ""});
  v.push_back({"touching", entrada({{2, 2, 20, 20}, {2.2, 2, 20, 20}}), {}, ""});
  // Side 17 is below 19 and the area 20 x 17 = 340 is below 360; both are reported, the side
  // first.
  v.push_back({"20x17", entrada({{2, 2, 20, 17}}), {Id::FlatColumnSideBelow19, Id::FlatColumnAreaBelow360}, ""});
  // Row 1 has a short side but an area of 18 x 25 = 450, so it gives one message before row 3
  // gives the zero side.
  v.push_back({"zeroRow3", entrada({{1, 1, 18, 25}, {2, 2, 20, 20}, {3, 3, 0, 20}}),
               {Id::FlatColumnSideBelow19, Id::FlatColumnZeroSide}, ""});
  return v;
}

TEST(FlatSlabChecks, CalculateButtonOrder) {
  for (const auto& c : casos()) {
    SCOPED_TRACE(c.nome);
    const auto l = verificaLajeLisa(c.in);
    EXPECT_EQ(idsDe(l), c.esperado);
    if (!l.stops.empty()) {
      EXPECT_EQ(l.stops.back().focus, c.foco);
    }
  }
}

TEST(FlatSlabChecks, PositionToleranceAndTitles) {
  // 0.01 m apart in one direction (2.01 - 2 is just below 0.01 in binary) is accepted; 0.009 is not.
  EXPECT_FALSE(pilaresNaMesmaPosicao({2, 2, 20, 20}, {2.01, 2, 20, 20}));
  EXPECT_TRUE(pilaresNaMesmaPosicao({2, 2, 20, 20}, {2.009, 2.009, 20, 20}));
  EXPECT_FALSE(pilaresSobrepostos({2, 2, 20, 20}, {2.2, 2, 20, 20}));
  EXPECT_TRUE(pilaresSobrepostos({2, 2, 20, 20}, {2.19, 2.19, 20, 20}));
  // Called directly, the column check reports FlatColumnNotInterior where verificaLajeLisa reports
  // FlatColumnOutsideSlab for the same kind of position.
  const auto ok = verificaPilaresLajeLisa(5, 5, {{5, 1, 20, 20}});
  ASSERT_EQ(idsDe(ok), std::vector<Id>{Id::FlatColumnNotInterior});
  EXPECT_EQ(idsDe(verificaPilaresLajeLisa(5, 3, {{0.05, 1.5, 40, 40}})), std::vector<Id>{Id::FlatColumnNotInterior});
  EXPECT_EQ(idsDe(verificaPilaresLajeLisa(5, 3, {{0.2, 2.8, 40, 40}})), std::vector<Id>{});
  EXPECT_EQ(tituloMensagemLajeLisa(Id::FlatColumnsSamePosition), "VE VIRUZU");
  EXPECT_EQ(tituloMensagemLajeLisa(Id::FlatColumnsOverlap), "VE VIRUZU");
  EXPECT_EQ(tituloMensagemLajeLisa(Id::FlatColumnZeroSide), "VE VIRUZU");
  EXPECT_EQ(tituloMensagemLajeLisa(Id::FlatColumnOutsideSlab), "ZIRTA");
  EXPECT_EQ(messageStyle(Id::FlatColumnSideBelow19), kStyleOkCancel);
  EXPECT_EQ(messageStyle(Id::FlatColumnsOverlap), kStyleExclamation);
}

TEST(FlatSlabMaps, ColourScale) {
  struct {
    double t;
    CorRgb cor;
  } tabela[] = {{0, {255, 0, 0}}, {0.5, {128, 255, 128}}, {1, {0, 0, 255}}};
  // The arguments are value, minimum and span, not maximum: with minimum -2 and span 4, t = 0.5
  // asks for the colour of 0.
  for (const auto& c : tabela) EXPECT_EQ(CorDaEscala(-2 + 4 * c.t, -2, 4), c.cor);
  // A zero span has no ratio to take, and the first colour of the scale is expected.
  EXPECT_EQ(CorDaEscala(0, 0, 0), (CorRgb{255, 0, 0}));  // a field of zeros
}

TEST(FlatSlabMaps, MapOfTheSimplySupportedSlab) {
  DadosLajeLisa d{25757, 2.5, 16, 5, 5, 5, 3, {}};
  const auto r = analisaLajeLisa(d);
  ASSERT_FALSE(r.singular);
  const auto m = DesenhaMapa(r.campo, CampoMapa::Flecha, 9000, 7200);
  ASSERT_EQ(m.celulas.size(), 1849u);
  // Deflections are all downwards: the scale starts at zero (the far edges, reached by adding 42
  // steps, keep a deflection of the order of 1e-10 cm).
  EXPECT_NEAR(m.vmin, 0.0, 1e-9);
  EXPECT_NEAR(m.vmax, 0.5725, 0.0005);
  EXPECT_NEAR(m.legenda[6], m.vmax, 1e-12);
  EXPECT_EQ(m.coresLegenda[0], (CorRgb{255, 0, 0}));
  EXPECT_EQ(m.coresLegenda[6], (CorRgb{0, 0, 255}));
  // A field from -3 to +3: seven legend values in equal steps, the fourth at zero, light green.
  CampoLajeLisa linear = r.campo;
  // Index 0 gives -3 and index 1848, the last of 43 x 43 points, gives +3.
  for (std::size_t k = 0; k < linear.mx.size(); ++k) linear.mx[k] = -3.0 + 6.0 * static_cast<double>(k) / 1848;
  const auto ml = DesenhaMapa(linear, CampoMapa::Mx, 9000, 7200);
  for (int k = 0; k < 7; ++k) EXPECT_NEAR(ml.legenda[k], -3.0 + k, 1e-12);
  EXPECT_EQ(ml.coresLegenda[3], (CorRgb{128, 255, 128}));
  EXPECT_EQ(ml.celulas.front().cor, (CorRgb{255, 0, 0}));
  EXPECT_EQ(ml.celulas.back().cor, (CorRgb{0, 0, 255}));
  // A diamond 0.9 H wide, compressed to 0.3876 of it in height; the corner x = 0, y = 0 lowest.
  double xa = 1e9, xb = -1e9, ya = 1e9, yb = -1e9;
  for (const auto& p : m.contorno) {
    xa = std::min(xa, p.x);
    xb = std::max(xb, p.x);
    ya = std::min(ya, p.y);
    yb = std::max(yb, p.y);
  }
  // The width is 0.9 x 7200 = 6480 and the height about 0.3876 x 6480 = 2512, each within one
  // unit.
  EXPECT_NEAR(xb - xa, 0.9 * 7200, 1);
  EXPECT_NEAR(yb - ya, 0.9 * 7200 * (1 - std::cos(kLajeLisaPi / 6) * std::sin(kLajeLisaPi / 4)), 1);
  EXPECT_NEAR(m.contorno[0].y, yb, 1e-6);
}

}  // namespace
}  // namespace zirta::slabs
