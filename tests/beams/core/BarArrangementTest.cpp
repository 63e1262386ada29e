#include "beams/core/BarArrangement.h"

#include <gtest/gtest.h>

#include <limits>

#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "Shown.h"
#include "beams/core/BendingModel.h"
#include "beams/core/SectionDesign.h"

namespace zirta::beams {
namespace {

using test::shown;

// Tension 20 mm, compression 8.0, stirrups 5.0, cover 2.5, aggregate 19, vibrator 4.
DetailingChoices rectChoices() { return {20, 8, 5, 2.5, 19, 4}; }

struct PreliminaryCase {
  const char* name;
  std::function<void(DetailingChoices&, double& as, double& b, int& classe, double& cover)> change;
  CheckId id;
  const char* focus;
};

TEST(CalculaSolucaoPreliminar, ChecksInOrder) {
  const std::vector<PreliminaryCase> cases = {
      {"blank As", [](auto&, double& as, auto&, auto&, auto&) { as = 0; },
       CheckId::NoReinforcementToDetail, ""},
      {"no tension diameter", [](DetailingChoices& c, auto&, auto&, auto&, auto&) { c.phiT = 0; },
       CheckId::NoTensionDiameter, "List1"},
      {"no compression diameter", [](DetailingChoices& c, auto&, auto&, auto&, auto&) { c.phiC = 0; },
       CheckId::NoCompressionDiameter, "List2"},
      {"no stirrups", [](DetailingChoices& c, auto&, auto&, auto&, auto&) { c.phiSt = 0; },
       CheckId::NoStirrupDiameter, "List3"},
      {"class II cover",
       [](DetailingChoices&, auto&, auto&, int& k, double& cov) { k = 2, cov = 3.0; },
       CheckId::CoverClassII, "List4"},
      {"class III cover",
       [](DetailingChoices& c, auto&, auto&, int& k, double& cov) { k = 3, cov = 4.0, c.c = 3; },
       CheckId::CoverClassIII, "List4"},
      {"class IV cover",
       [](DetailingChoices& c, auto&, auto&, int& k, double& cov) { k = 4, cov = 5.0, c.c = 4; },
       CheckId::CoverClassIV, "List4"},
      {"class 1 without cover reaches the aggregate check",
       [](DetailingChoices& c, auto&, auto&, auto&, auto&) { c.c = 0; },
       CheckId::AggregateOverCover, "List5"},
      {"no aggregate", [](DetailingChoices& c, auto&, auto&, auto&, auto&) { c.dmax = 0; },
       CheckId::NoAggregateSize, "List5"},
      {"no vibrator room", [](DetailingChoices& c, auto&, auto&, auto&, auto&) { c.vib = 0; },
       CheckId::NoVibratorRoom, "List6"},
      {"aggregate over a quarter of b",
       [](DetailingChoices& c, auto&, double& b, auto&, auto&) { b = 12, c.dmax = 38; },
       CheckId::AggregateOverBeamWidth, "List5"},
      {"aggregate over 1.2 c", [](DetailingChoices& c, auto&, auto&, auto&, auto&) { c.c = 3, c.dmax = 38; },
       CheckId::AggregateOverCover, "List5"},
      {"two bars on top",
       [](DetailingChoices& c, auto&, double& b, auto&, auto&) { b = 12, c.phiC = 20, c.phiT = 8; },
       CheckId::TwoBarsTopFace, ""},
      {"two bars at the bottom", [](DetailingChoices&, auto&, double& b, auto&, auto&) { b = 12; },
       CheckId::TwoBarsBottomFace, ""},
      {"vibrator", [](DetailingChoices& c, auto&, double& b, auto&, auto&) { b = 13, c.vib = 6; },
       CheckId::NoRoomForVibrator, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    DetailingChoices ch = rectChoices();
    double as = 15, b = 20, cover = 2.5;
    int classe = 1;
    c.change(ch, as, b, classe, cover);
    const auto r = CalculaSolucaoPreliminar(as, 0, b, 100, ch, classe, cover);
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.refusal().id, c.id);
    EXPECT_EQ(r.refusal().focus, c.focus);
    EXPECT_EQ(r.refusal().style, kStyleExclamation);
  }
}

TEST(CalculaSolucaoPreliminar, EqualitiesPass) {
  DetailingChoices ch = rectChoices();
  // A cover equal to the class's passes.
  EXPECT_TRUE(CalculaSolucaoPreliminar(15, 0, 20, 100, {20, 8, 5, 3, 19, 4}, 2, 3.0).ok());
  // Cover 4 with aggregate 38 passes (1.2 c = 48 mm).
  ch.c = 4;
  ch.dmax = 38;
  EXPECT_TRUE(CalculaSolucaoPreliminar(15, 0, 20, 100, ch, 1, 2.5).ok());
  // b / 4 exactly equal to dmax passes that check (and stops at the next one).
  ch = rectChoices();
  ch.dmax = 25;
  const auto r = CalculaSolucaoPreliminar(15, 0, 10, 100, ch, 1, 2.5);
  ASSERT_FALSE(r.ok());
  EXPECT_NE(r.refusal().id, CheckId::AggregateOverBeamWidth);
}

TEST(CalculaSolucaoPreliminar, RowsFollowTheSignOfTheMoment) {
  const auto pos = CalculaSolucaoPreliminar(15, 0, 20, 100, rectChoices(), 1, 2.5);
  ASSERT_TRUE(pos.ok());
  EXPECT_EQ(pos->inferior.barras, 5);
  EXPECT_EQ(pos->inferior.diametro, 20);
  EXPECT_EQ(shown(pos->inferior.area), "15.71");
  // A's = 0 still gives two compression bars.
  EXPECT_EQ(pos->superior.barras, 2);
  EXPECT_EQ(pos->superior.diametro, 8);
  EXPECT_EQ(shown(pos->superior.area), "1.01");

  const auto neg = CalculaSolucaoPreliminar(15, 0, 20, -100, rectChoices(), 1, 2.5);
  ASSERT_TRUE(neg.ok());
  EXPECT_EQ(neg->superior.barras, 5);
  EXPECT_EQ(neg->superior.diametro, 20);
  EXPECT_EQ(neg->inferior.barras, 2);
  EXPECT_EQ(neg->inferior.diametro, 8);
}

TEST(CalculaSolucaoPreliminar, CountsRoundUp) {
  const double bar = areaBarra(20);
  const auto whole = CalculaSolucaoPreliminar(3 * bar, 0, 20, 100, rectChoices(), 1, 2.5);
  EXPECT_EQ(whole->inferior.barras, 3);
  const auto more = CalculaSolucaoPreliminar(3 * bar + 0.01, 7 * areaBarra(8) + 0.001, 20, 100,
                                             rectChoices(), 1, 2.5);
  EXPECT_EQ(more->inferior.barras, 4);
  EXPECT_EQ(more->superior.barras, 8);
}

DetailingChoices teeChoices() { return {12.5, 5, 5, 2.5, 19, 3}; }

TEST(CalculaSolucaoPreliminarSecaoT, WorkedRows) {
  const auto r = CalculaSolucaoPreliminarSecaoT(5, 0, 12, teeChoices(), 1, 2.5);
  ASSERT_TRUE(r.ok());
  EXPECT_EQ(r->inferior.barras, 5);
  EXPECT_EQ(r->inferior.diametro, 12.5);
  EXPECT_EQ(shown(r->inferior.area), "6.14");
  EXPECT_EQ(r->superior.barras, 2);
  EXPECT_EQ(r->superior.diametro, 5);
  EXPECT_EQ(shown(r->superior.area), "0.39");
}

TEST(CalculaSolucaoPreliminarSecaoT, ChecksOfTheWeb) {
  const struct {
    const char* name;
    double bw;
    DetailingChoices ch;
    int classe;
    double cover;
    CheckId id;
    const char* focus;
  } cases[] = {
      {"cover of class 2", 12, teeChoices(), 2, 3.0, CheckId::CoverClassII, "List4"},
      {"aggregate 38 in a 12 cm web", 12, {12.5, 5, 5, 5, 38, 3}, 1, 2.5, CheckId::AggregateOverWebWidth,
       "List5"},
      {"aggregate 38 with cover 3", 20, {12.5, 5, 5, 3, 38, 3}, 1, 2.5, CheckId::AggregateOverCover, "List5"},
      {"two bars in the web", 12, {25, 5, 5, 2.5, 19, 3}, 1, 2.5, CheckId::TwoBarsWeb, ""},
      {"vibrator in the web", 12, {12.5, 5, 5, 2.5, 19, 6}, 1, 2.5, CheckId::NoRoomForVibratorInWeb, ""},
      {"blank As", 12, teeChoices(), 1, 2.5, CheckId::NoReinforcementToDetail, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const double as = c.id == CheckId::NoReinforcementToDetail ? 0 : 5;
    const auto r = CalculaSolucaoPreliminarSecaoT(as, 0, c.bw, c.ch, c.classe, c.cover);
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.refusal().id, c.id);
    EXPECT_EQ(r.refusal().focus, c.focus);
  }
  // bw 10 with aggregate 25 passes the web check (equality).
  const auto edge = CalculaSolucaoPreliminarSecaoT(5, 0, 10, {6.3, 5, 5, 2.5, 25, 3}, 1, 2.5);
  if (!edge.ok()) {
    EXPECT_NE(edge.refusal().id, CheckId::AggregateOverWebWidth);
  }
}

TEST(CheckPreliminarySolutionStands, BlankRowsSendTheUserBack) {
  const auto m = checkPreliminarySolutionStands(" ", "8", 0, 8);
  ASSERT_TRUE(m.has_value());
  EXPECT_EQ(m->id, CheckId::NoPreliminarySolution);
  EXPECT_EQ(m->text, "Altere os dados e clique em CALCULAR.");
  EXPECT_EQ(m->focus, "Command2");
  EXPECT_TRUE(checkPreliminarySolutionStands("20", " ", 20, 0).has_value());
  EXPECT_FALSE(checkPreliminarySolutionStands("20", "8", 20, 8).has_value());
  // A diameter typed over the solution beyond the range of numbers stands for no bar either.
  const double inf = std::numeric_limits<double>::infinity();
  EXPECT_TRUE(checkPreliminarySolutionStands("20", "1e999", 20, inf).has_value());
  EXPECT_TRUE(checkPreliminarySolutionStands("1e999", "8", inf, 8).has_value());
}

// Width inside the stirrups of the 20 cm beam with cover 2.5 and 5 mm stirrups.
constexpr double kBInt = 14;
constexpr double kAh = 2.28;  // aggregate 19 governs

std::vector<long long> layersOf(const ArranjoFace& f) {
  return std::vector<long long>(f.barras.begin(), f.barras.begin() + f.camadas);
}

TEST(DistribuiCamadas, BottomFace) {
  const struct {
    long long n;
    std::vector<long long> layers;
  } cases[] = {
      {2, {2}}, {3, {3}}, {4, {3, 2}}, {5, {3, 2}}, {6, {3, 2, 2}}, {21, {3, 2, 2, 2, 2, 2, 2, 2, 2, 2}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.n);
    const auto f = DistribuiCamadas(c.n, 20, kBInt, kAh, 4, FaceKind::Inferior);
    ASSERT_TRUE(f.ok());
    EXPECT_EQ(layersOf(*f), c.layers);
    long long total = 0;
    for (long long b : c.layers) total += b;
    EXPECT_EQ(f->total, total);
    EXPECT_EQ(f->n, c.n);
  }
  const auto eleven = DistribuiCamadas(22, 20, kBInt, kAh, 4, FaceKind::Inferior);
  ASSERT_FALSE(eleven.ok());
  EXPECT_EQ(eleven.refusal().id, CheckId::MoreThanTenLayersBottom);
}

TEST(DistribuiCamadas, TopFaceKeepsTheGapInEveryLayer) {
  // With 12.5 mm bars three fit beside a 3 cm gap in 14 cm: (14 + 4.56 - 3) / 3.53 = 4.4 -> 4.
  const struct {
    long long n;
    std::vector<long long> layers;
  } cases[] = {
      {3, {3}}, {4, {4}}, {5, {4, 2}}, {7, {4, 4}}, {9, {4, 4, 2}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.n);
    const auto f = DistribuiCamadas(c.n, 12.5, kBInt, kAh, 3, FaceKind::Superior);
    ASSERT_TRUE(f.ok());
    EXPECT_EQ(layersOf(*f), c.layers);
  }
  // Three bars beside the gap in a single layer stay three; more bars give even layers.
  const auto three = DistribuiCamadas(3, 20, kBInt, kAh, 4, FaceKind::Superior);  // 3 fit beside
  ASSERT_TRUE(three.ok());
  EXPECT_EQ(layersOf(*three), (std::vector<long long>{3}));
  const auto five = DistribuiCamadas(5, 20, kBInt, kAh, 4, FaceKind::Superior);
  ASSERT_TRUE(five.ok());
  EXPECT_EQ(layersOf(*five), (std::vector<long long>{2, 2, 2}));
  EXPECT_EQ(five->total, 6);
  // Ten layers of two are accepted, eleven refused.
  EXPECT_TRUE(DistribuiCamadas(20, 20, kBInt, kAh, 4, FaceKind::Superior).ok());
  const auto eleven = DistribuiCamadas(21, 20, kBInt, kAh, 4, FaceKind::Superior);
  ASSERT_FALSE(eleven.ok());
  EXPECT_EQ(eleven.refusal().id, CheckId::MoreThanTenLayersTop);
}

TEST(DistribuiCamadas, ChoicesChangedSinceTheCountsNeverDivideByZero) {
  // A vibrator room that leaves one bar beside the gap (evened to none) refuses the second bottom layer.
  const auto gap = DistribuiCamadas(6, 20, kBInt, kAh, 12, FaceKind::Inferior);
  ASSERT_FALSE(gap.ok());
  EXPECT_EQ(gap.refusal().id, CheckId::NoVibratorGapSecondLayer);
  EXPECT_EQ(gap.refusal().text,
            "Não há espaço para o vibrador na segunda camada da face inferior. Revise o seu projeto.");
  // No room at all beside the gap (a negative count).
  EXPECT_EQ(DistribuiCamadas(6, 20, kBInt, kAh, 30, FaceKind::Inferior).refusal().id,
            CheckId::NoVibratorGapSecondLayer);
  // A first layer of one bar.
  const auto one = DistribuiCamadas(3, 20, 5, kAh, 4, FaceKind::Inferior);
  ASSERT_FALSE(one.ok());
  EXPECT_EQ(one.refusal().id, CheckId::TwoBarsBottomFace);
  EXPECT_EQ(DistribuiCamadas(3, 20, 5, kAh, 4, FaceKind::NervuraT).refusal().id, CheckId::TwoBarsWeb);
  // No pair of bars beside the vibrator on the top face.
  const auto top = DistribuiCamadas(3, 20, kBInt, kAh, 12, FaceKind::Superior);
  ASSERT_FALSE(top.ok());
  EXPECT_EQ(top.refusal().id, CheckId::NoRoomForVibrator);
  // A count below two (only an edited row can hold one).
  EXPECT_EQ(DistribuiCamadas(1, 20, kBInt, kAh, 4, FaceKind::Inferior).refusal().id,
            CheckId::TwoBarsBottomFace);
  EXPECT_EQ(DistribuiCamadas(0, 20, kBInt, kAh, 4, FaceKind::Superior).refusal().id,
            CheckId::TwoBarsTopFace);
}

// The design windows as they open, class 1, with the section and the moment given.
RectangularDesignInput rectDesign(double b, double mk, double h = 40, double d = 36) {
  RectangularDesignInput in;
  in.b = b;
  in.h = h;
  in.d = d;
  in.mk = mk;
  in.classe = 1;
  return in;
}
TSectionDesignInput teeDesign(double bf, double hf, double bw, double mk, double h = 40, double d = 36) {
  TSectionDesignInput in;
  in.bf = bf;
  in.hf = hf;
  in.bw = bw;
  in.h = h;
  in.d = d;
  in.mk = mk;
  in.classe = 1;
  return in;
}

RectangularArrangementInput rectInput(double bottomBars) {
  RectangularArrangementInput in;
  in.design = rectDesign(20, 100, 50, 45);
  in.diametroInferior = 20;
  in.barrasInferior = bottomBars;
  in.diametroSuperior = 8;
  in.barrasSuperior = 2;
  in.phiSt = 5;
  in.c = 2.5;
  in.dmax = 19;
  in.vib = 4;
  return in;
}

TEST(ArranjaSecaoRetangular, WorkedArrangement) {
  const auto r = ArranjaSecaoRetangular(rectInput(5));
  ASSERT_TRUE(r.ok()) << r.refusal().text;
  EXPECT_DOUBLE_EQ(r->bInt, 14);
  EXPECT_DOUBLE_EQ(r->inferior.ah, 2.28);
  EXPECT_EQ(layersOf(r->inferior), (std::vector<long long>{3, 2}));
  EXPECT_DOUBLE_EQ(r->inferior.profundidade[0], 46);
  EXPECT_DOUBLE_EQ(r->inferior.profundidade[1], 42);
  EXPECT_DOUBLE_EQ(r->inferior.y1, 4);
  EXPECT_DOUBLE_EQ(r->inferior.passo, 4);
  EXPECT_EQ(shown(r->alturas.d), "44.4");
  EXPECT_NEAR(r->alturas.e, 1.6, 1e-12);
  EXPECT_DOUBLE_EQ(r->alturas.dPrime, 3.4);
  EXPECT_EQ(r->superior.total, 2);
  EXPECT_DOUBLE_EQ(r->superior.profundidade[0], 3.4);
  EXPECT_TRUE(r->centroidWithinLimit);
  ASSERT_TRUE(r->recheck.has_value());
  EXPECT_TRUE(r->recheck->ok);
  EXPECT_FALSE(r->warning.has_value());

  // Four bottom bars: the last layer is raised to two, five bars in the final solution.
  const auto four = ArranjaSecaoRetangular(rectInput(4));
  ASSERT_TRUE(four.ok());
  EXPECT_EQ(layersOf(four->inferior), (std::vector<long long>{3, 2}));
  EXPECT_EQ(four->inferior.total, 5);
}

TEST(ArranjaSecaoRetangular, NegativeMomentMeasuresFromTheBottom) {
  RectangularArrangementInput in = rectInput(2);
  in.design.mk = -100;
  in.diametroSuperior = 20;
  in.barrasSuperior = 5;
  in.diametroInferior = 8;
  const auto r = ArranjaSecaoRetangular(in);
  ASSERT_TRUE(r.ok());
  // Top face: layers of two beside the vibrator, at 4, 8, 12 from the top.
  EXPECT_EQ(layersOf(r->superior), (std::vector<long long>{2, 2, 2}));
  EXPECT_DOUBLE_EQ(r->superior.profundidade[2], 12);
  EXPECT_DOUBLE_EQ(r->alturas.d, 50 - 8);
  EXPECT_DOUBLE_EQ(r->alturas.e, 4);
  EXPECT_DOUBLE_EQ(r->alturas.dPrime, 3.4);
  EXPECT_DOUBLE_EQ(r->asProv, 6 * areaBarra(20));
  EXPECT_DOUBLE_EQ(r->asPrimeProv, 2 * areaBarra(8));
}

TEST(ArranjaSecaoRetangular, WarningsKeepTheResults) {
  RectangularArrangementInput in = rectInput(5);
  in.design.h = 15;  // e = 1.6 > 1.5: no re-check
  in.design.d = 12;
  auto r = ArranjaSecaoRetangular(in);
  ASSERT_TRUE(r.ok());
  EXPECT_FALSE(r->centroidWithinLimit);
  EXPECT_FALSE(r->recheck.has_value());
  ASSERT_TRUE(r->warning.has_value());
  EXPECT_EQ(r->warning->id, CheckId::CentroidBeyondTenthOfH);

  in = rectInput(5);
  in.design.mk = 150;  // 2 bars of 8 mm do not cover the compression steel now needed
  r = ArranjaSecaoRetangular(in);
  ASSERT_TRUE(r.ok());
  ASSERT_TRUE(r->recheck.has_value());
  EXPECT_FALSE(r->recheck->ok);
  EXPECT_TRUE(r->recheck->doubleReinforced);
  EXPECT_LT(r->recheck->asReq, r->asProv);
  EXPECT_GT(r->recheck->asPrimeReq, r->asPrimeProv);
  ASSERT_TRUE(r->warning.has_value());
  EXPECT_EQ(r->warning->id, CheckId::RedesignNeeded);
  EXPECT_EQ(r->warning->text,
            "É necessário refazer o dimensionamento com os valores corretos da altura útil (d) e da "
            "distância (d').");
}

TEST(ArranjaSecaoRetangular, AbandonsWithTheFaceMessage) {
  RectangularArrangementInput in = rectInput(22);
  EXPECT_EQ(ArranjaSecaoRetangular(in).refusal().id, CheckId::MoreThanTenLayersBottom);
  in = rectInput(5);
  in.diametroSuperior = 20;
  in.barrasSuperior = 21;
  EXPECT_EQ(ArranjaSecaoRetangular(in).refusal().id, CheckId::MoreThanTenLayersTop);
}

TEST(VerificaDimensionamentoCorrigido, CompressionSteelAtOrBelowTheLimitFails) {
  const double fyd = 500 / 10 / 1.15;
  const double xiLim = 0.0035 / (0.0035 + fyd / 20000);
  // d'/d exactly at the limit: the compression steel would carry no stress.
  auto r = VerificaDimensionamentoCorrigido(rectDesign(20, 10), 1, xiLim, 1e6, 1e6);
  EXPECT_TRUE(r.doubleReinforced);
  EXPECT_TRUE(r.compressionSteelIneffective);
  EXPECT_FALSE(r.ok);
  // Beyond it the required compression area would be negative: it must not pass.
  r = VerificaDimensionamentoCorrigido(rectDesign(20, 200), 10, 7, 1e6, 1e6);
  EXPECT_TRUE(r.compressionSteelIneffective);
  EXPECT_FALSE(r.ok);
  // Equal areas pass.
  r = VerificaDimensionamentoCorrigido(rectDesign(20, 50), 36, 4, 0, 0);
  const auto same = VerificaDimensionamentoCorrigido(rectDesign(20, 50), 36, 4, r.asReq, r.asPrimeReq);
  EXPECT_TRUE(same.ok);
  // The sign of the moment does not matter.
  EXPECT_DOUBLE_EQ(VerificaDimensionamentoCorrigido(rectDesign(20, -50), 36, 4, 0, 0).asReq, r.asReq);
}

TArrangementInput teeInput() {
  TArrangementInput in;
  in.design = teeDesign(60, 9, 12, 50);
  in.diametroTracionada = 12.5;
  in.barrasTracionada = 5;
  in.diametroComprimida = 5;
  in.barrasComprimida = 2;
  in.phiSt = 5;
  in.c = 2.5;
  in.dmax = 19;
  in.vib = 3;
  return in;
}

TEST(ArranjaSecaoT, WorkedArrangement) {
  const auto r = ArranjaSecaoT(teeInput());
  ASSERT_TRUE(r.ok()) << r.refusal().text;
  const ArranjoFace& t = r->layers.tracionada;
  EXPECT_DOUBLE_EQ(r->layers.bInt, 6);
  EXPECT_DOUBLE_EQ(t.ah, 2.28);
  EXPECT_EQ(layersOf(t), (std::vector<long long>{2, 2, 2}));
  EXPECT_EQ(t.total, 6);
  EXPECT_DOUBLE_EQ(t.profundidade[0], 36.375);
  EXPECT_DOUBLE_EQ(t.profundidade[1], 33.125);
  EXPECT_DOUBLE_EQ(t.profundidade[2], 29.875);
  EXPECT_DOUBLE_EQ(t.y1, 3.625);
  EXPECT_DOUBLE_EQ(t.passo, 3.25);
  EXPECT_EQ(shown(r->alturas.d), "33.12");
  EXPECT_EQ(shown(r->alturas.dPrime), "3.25");
  EXPECT_DOUBLE_EQ(r->alturas.e, 3.25);
  EXPECT_TRUE(r->centroidWithinLimit);
  const CompressionLayerT& c = r->layers.compressao;
  EXPECT_FALSE(c.naMesa);
  EXPECT_DOUBLE_EQ(c.vao, 3.5);
  EXPECT_EQ(c.esquerda, 1);
  EXPECT_EQ(c.direita, 1);
  EXPECT_EQ(r->layers.comprimida.total, 2);
  EXPECT_DOUBLE_EQ(r->asProv, 6 * areaBarra(12.5));
  EXPECT_DOUBLE_EQ(r->asPrimeProv, 2 * areaBarra(5));
  ASSERT_TRUE(r->recheck.has_value());
  EXPECT_TRUE(r->recheck->ok);
}

TEST(ArranjaSecaoT, CentroidLimitIsInclusive) {
  TArrangementInput in = teeInput();
  in.design.h = 32.5;  // e = 3.25 = 0.1 h: passes to the re-check
  in.design.d = 29;
  auto r = ArranjaSecaoT(in);
  ASSERT_TRUE(r.ok());
  EXPECT_TRUE(r->centroidWithinLimit);
  EXPECT_TRUE(r->recheck.has_value());
  in.design.h = 32.4;
  r = ArranjaSecaoT(in);
  ASSERT_TRUE(r.ok());
  EXPECT_FALSE(r->recheck.has_value());
  ASSERT_TRUE(r->warning.has_value());
  EXPECT_EQ(r->warning->id, CheckId::CentroidBeyondTenthOfH);
}

TEST(ArranjaSecaoT, CompressionBarsInWebFlangeOrNowhere) {
  TArrangementInput in = teeInput();
  in.barrasComprimida = 3;  // L = 1 x 2.78 + 3 + 0.5 = 6.28 > 5.5: in the flange
  auto r = ArranjaSecaoT(in);
  ASSERT_TRUE(r.ok());
  EXPECT_TRUE(r->layers.compressao.naMesa);
  EXPECT_EQ(r->layers.compressao.esquerda, 2);
  EXPECT_EQ(r->layers.compressao.direita, 1);
  EXPECT_DOUBLE_EQ(r->alturas.dPrime, 3.25);

  in.barrasComprimida = 22;  // 20 x 2.78 + 3.5 = 59.1 > 60 - 6.5
  r = ArranjaSecaoT(in);
  ASSERT_FALSE(r.ok());
  EXPECT_EQ(r.refusal().id, CheckId::CompressionBarsDoNotFit);
  EXPECT_EQ(r.refusal().text, "Aumente o diâmetro da armadura de compressão.");
}

TEST(ArranjaSecaoT, TensionRefusals) {
  TArrangementInput in = teeInput();
  in.barrasTracionada = 2 + 9 * 2 + 1;  // eleven layers
  EXPECT_EQ(ArranjaSecaoT(in).refusal().id, CheckId::MoreThanTenLayersBottom);
  in.barrasTracionada = 2 + 9 * 2;  // exactly ten
  EXPECT_TRUE(ArranjaSecaoT(in).ok());
  in = teeInput();
  in.vib = 5;  // (6 + 4.56 - 5) / 3.53 = 1.6 -> 1 -> 0 bars beside the gap
  EXPECT_EQ(ArranjaSecaoT(in).refusal().id, CheckId::NoVibratorGapSecondLayer);
  in = teeInput();
  in.c = 4;  // b_int 3: one bar in the first layer
  EXPECT_EQ(ArranjaSecaoT(in).refusal().id, CheckId::TwoBarsWeb);
}

// A value the design window refuses sends the user back to it whatever the centroid: against an h
// emptied (it reads 0), or below the bars, the rule of 0.1 h says nothing.
TEST(ArranjaSecaoRetangular, ARefusedValueSendsBackWhateverTheCentroid) {
  for (const double h : {0.0, 5.0}) {
    SCOPED_TRACE(h);
    RectangularArrangementInput in = rectInput(5);  // two layers: e = 1.6
    in.design.h = h;
    in.design.d = 4;
    auto r = ArranjaSecaoRetangular(in);
    ASSERT_TRUE(r.ok());
    EXPECT_FALSE(r->centroidWithinLimit);
    ASSERT_TRUE(r->recheck.has_value());
    EXPECT_TRUE(r->recheck->designRefusal.has_value());
    EXPECT_FALSE(r->recheck->ok);
    ASSERT_TRUE(r->warning.has_value());
    EXPECT_EQ(r->warning->id, CheckId::RedesignNeeded);
  }
  TArrangementInput in = teeInput();  // three layers: e = 3.25
  in.design.h = 0;
  const auto t = ArranjaSecaoT(in);
  ASSERT_TRUE(t.ok());
  EXPECT_FALSE(t->centroidWithinLimit);
  ASSERT_TRUE(t->warning.has_value());
  EXPECT_EQ(t->warning->id, CheckId::RedesignNeeded);
}

TEST(VerificaDimensionamentoCorrigidoSecaoT, FailsWhenTheBarsFallShort) {
  // Mk 100 at the corrected d = 33.125: the block reaches into the web.
  const auto need = VerificaDimensionamentoCorrigidoSecaoT(teeDesign(60, 9, 12, 100), 33.125, 3.25, 0, 0);
  EXPECT_FALSE(need.doubleReinforced);
  EXPECT_GT(need.asReq, 7.36);  // the six 12.5 mm bars of the worked arrangement fall short
  auto r = VerificaDimensionamentoCorrigidoSecaoT(teeDesign(60, 9, 12, 100), 33.125, 3.25, need.asReq, 0);
  EXPECT_TRUE(r.ok);
  r = VerificaDimensionamentoCorrigidoSecaoT(teeDesign(60, 9, 12, 100), 33.125, 3.25, 7.36, 0.39);
  EXPECT_FALSE(r.ok);
  // Compression steel needed with d'/d above the limit never passes.
  r = VerificaDimensionamentoCorrigidoSecaoT(teeDesign(60, 9, 12, 400), 12, 9, 1e6, 1e6);
  EXPECT_TRUE(r.compressionSteelIneffective);
  EXPECT_FALSE(r.ok);
}

// Widths, spacings and depths that are equal as decimal numbers are equal here too, although their
// binary values may differ in the last place: equality passes where the rules let it pass, and bars
// that fit a width exactly are counted.
TEST(DecimalEqualities, EqualLengthsPass) {
  // Vibrator of 3 cm in a top clear width of 10.2 - 5 - 2.2 = 3 cm.
  EXPECT_TRUE(CalculaSolucaoPreliminar(2, 0, 10.2, 10, {6.3, 5, 6, 2.5, 12.5, 3}, 1, 2.5).ok());
  // a_h 2 in a top clear width of 9.6 - 5 - 2.6 = 2 cm passes; the 3 cm vibrator then does not fit.
  EXPECT_EQ(CalculaSolucaoPreliminar(2, 0, 9.6, 10, {6.3, 8, 5, 2.5, 12.5, 3}, 1, 2.5).refusal().id,
            CheckId::NoRoomForVibrator);
  // The same widths in the web of a T section.
  EXPECT_TRUE(CalculaSolucaoPreliminarSecaoT(2, 0, 10.2, {6.3, 5, 6, 2.5, 12.5, 3}, 1, 2.5).ok());
  EXPECT_EQ(CalculaSolucaoPreliminarSecaoT(2, 0, 9.6, {8, 5, 5, 2.5, 12.5, 3}, 1, 2.5).refusal().id,
            CheckId::NoRoomForVibratorInWeb);
}

TEST(DecimalEqualities, BarsThatFitExactlyAreCounted) {
  // 16 mm bars, a_h 2, inside 20 - 2 (2.5 + 0.8) = 13.4 cm: (13.4 + 4 - 3) / 3.6 = 4 beside a 3 cm gap.
  const double bInt = 20 - 2 * (2.5 + 8.0 / 10);
  const auto bottom = DistribuiCamadas(8, 16, bInt, 2, 3, FaceKind::Inferior);
  ASSERT_TRUE(bottom.ok());
  EXPECT_EQ(layersOf(*bottom), (std::vector<long long>{4, 4}));
  const auto top = DistribuiCamadas(4, 16, bInt, 2, 3, FaceKind::Superior);
  ASSERT_TRUE(top.ok());
  EXPECT_EQ(layersOf(*top), (std::vector<long long>{4}));
}

TEST(DecimalEqualities, CentroidAtATenthOfTheHeightPasses) {
  // b 12, h 28: three layers of two 8 mm bars 2.8 cm apart put the centroid 2.8 cm = 0.1 h above
  // the first layer.
  RectangularArrangementInput in;
  in.design = rectDesign(12, 10, 28, 24);
  in.diametroInferior = 8;
  in.barrasInferior = 5;
  in.diametroSuperior = 5;
  in.barrasSuperior = 2;
  in.phiSt = 5;
  in.c = 2.5;
  in.dmax = 12.5;
  in.vib = 3;
  const auto r = ArranjaSecaoRetangular(in);
  ASSERT_TRUE(r.ok()) << r.refusal().text;
  EXPECT_EQ(layersOf(r->inferior), (std::vector<long long>{2, 2, 2}));
  EXPECT_TRUE(r->centroidWithinLimit);
  EXPECT_TRUE(r->recheck.has_value());
}

TEST(DecimalEqualities, CompressionBarsSpanningTheWebExactlyStayInIt) {
  // Two 8 mm bars, stirrups 7.0, cover 3, room 3: L = 3 + 0.8 = 3.8 = 12 - 2 x 4.1.
  TArrangementInput in = teeInput();
  in.diametroTracionada = 6.3;
  in.diametroComprimida = 8;
  in.phiSt = 7;
  in.c = 3;
  in.dmax = 12.5;
  const auto r = ArranjaSecaoT(in);
  ASSERT_TRUE(r.ok()) << r.refusal().text;
  EXPECT_FALSE(r->layers.compressao.naMesa);
}

// With the balanced criterion the design window holds the neutral axis at the re-check's own limit,
// so at the design's d and d' the re-check asks for the very areas the design found (before the
// minimum), whatever the concrete class and the coefficients: the same block, eps_cu, coefficients
// and steel stresses, by another path. Rectangles and T sections, the block at the limit in the web
// and in the flange, with and without compression steel.
TEST(VerificaDimensionamentoCorrigido, AsksWhatTheBalancedDesignAsks) {
  struct Coefficients {
    double c, s, f;
  };
  int compared = 0, elastic = 0, withCompression = 0, flange = 0;
  for (double fck : {20.0, 35.0, 50.0, 55.0, 70.0, 90.0})
    for (const Coefficients g : {Coefficients{1.4, 1.15, 1.4}, Coefficients{1.5, 1.2, 1.6}, Coefficients{1, 1, 1},
                                 Coefficients{2, 1.3, 1.5}})
      for (double fyk : {500.0, 600.0})
        for (double factor : {0.3, 0.7, 0.95, 1.1, 1.3}) {
          const auto block = ParametrosBloco(fck);
          const double sigmaCd = block.alphaC * fck / 10 / g.c;
          const double xiLim = limiteBalanceado(fyk / 10 / g.s, 21000);
          const double muLim = block.lambda * xiLim * (1 - 0.5 * block.lambda * xiLim);
          RectangularDesignInput in;
          in.fck = fck, in.fyk = fyk, in.es = 210, in.gammaC = g.c, in.gammaS = g.s, in.gammaF = g.f;
          in.b = 25, in.h = 60, in.d = 55, in.dPrime = 4, in.criterio = "Balanceada", in.classe = 1;
          in.mk = factor * muLim * in.b * in.d * in.d * sigmaCd / g.f / 100;
          const auto rect = designRectangularSection(in);
          if (rect.ok()) {
            const auto r = VerificaDimensionamentoCorrigido(in, in.d, in.dPrime, 0, 0);
            EXPECT_NEAR(r.asReq, rect->design.as, 1e-9 * rect->design.as) << fck << " " << factor;
            EXPECT_NEAR(r.asPrimeReq, rect->design.asPrime, 1e-9 * rect->design.as) << fck << " " << factor;
            EXPECT_DOUBLE_EQ(r.sigmaS, rect->design.sigmaS) << fck << " " << factor;
            ++compared;
            if (r.sigmaS < rect->values.fyd) ++elastic;
            if (r.doubleReinforced) ++withCompression;
          }
          // T sections: a slab flange, and a flange that holds the block at the limit.
          for (double hf : {8.0, 35.0}) {
            TSectionDesignInput t;
            t.fck = fck, t.fyk = fyk, t.es = 210, t.gammaC = g.c, t.gammaS = g.s, t.gammaF = g.f;
            t.bf = 80, t.hf = hf, t.bw = 25, t.h = 60, t.d = 55, t.dPrime = 4, t.criterio = "Balanceada";
            t.classe = 1;
            t.mk = factor * (hf > 30 ? muLim : 0.3) * t.bf * t.d * t.d * sigmaCd / g.f / 100;
            const auto tee = designTSection(t);
            if (!tee.ok()) continue;
            const auto r = VerificaDimensionamentoCorrigidoSecaoT(t, t.d, t.dPrime, 0, 0);
            EXPECT_NEAR(r.asReq, tee->design.as, 1e-9 * tee->design.as) << fck << " " << factor << " hf " << hf;
            EXPECT_NEAR(r.asPrimeReq, tee->design.asPrime, 1e-9 * tee->design.as) << fck << " " << factor;
            ++compared;
            if (tee->design.rectangularAtLimit) ++flange;
            if (r.doubleReinforced) ++withCompression;
          }
        }
  EXPECT_GE(compared, 400);
  EXPECT_GE(elastic, 10);
  EXPECT_GE(withCompression, 50);
  EXPECT_GE(flange, 100);
}

// The re-check asks the design window's own checks which values they refuse, and passes no bars
// with one: first the window's values as its boxes and lists stand, then the section the bars make,
// the corrected d and d' in place of the typed ones. Their questions (an fyk or Es of no standard, a
// narrow beam or web), which the user may answer to go on, refuse nothing. The bars below carry any
// moment, so a refusal alone fails them.
TEST(VerificaDimensionamentoCorrigido, RefusesWhatTheDesignWindowRefuses) {
  struct Case {
    const char* what;
    std::function<void(RectangularDesignInput&, TSectionDesignInput&)> change;
    double d, dPrime;  // corrected by the bars
    std::optional<CheckId> rect, tee;
  };
  using R = RectangularDesignInput;
  using T = TSectionDesignInput;
  const std::optional<CheckId> none;
  const std::vector<Case> cases = {
      {"as designed", [](R&, T&) {}, 33, 4, none, none},
      {"Mk negative", [](R& r, T& t) { r.mk = t.mk = -50; }, 33, 4, none, CheckId::MkNotPositive},
      {"Mk 0, as an emptied box reads", [](R& r, T& t) { r.mk = t.mk = 0; }, 33, 4, CheckId::MkZero,
       CheckId::MkNotPositive},
      {"fck 19.9", [](R& r, T& t) { r.fck = t.fck = 19.9; }, 33, 4, CheckId::C1, CheckId::C1},
      {"fck 90.1", [](R& r, T& t) { r.fck = t.fck = 90.1; }, 33, 4, CheckId::C2, CheckId::C2},
      {"fck 90", [](R& r, T& t) { r.fck = t.fck = 90; }, 33, 4, none, none},
      {"no class", [](R& r, T& t) { r.classe = t.classe = 0; }, 33, 4, CheckId::C3, CheckId::C3},
      {"fck below the class", [](R& r, T& t) { r.classe = t.classe = 4; }, 33, 4, CheckId::C4, CheckId::C4},
      {"fyk 0", [](R& r, T& t) { r.fyk = t.fyk = 0; }, 33, 4, CheckId::C5, CheckId::C5},
      {"fyk of no standard, a question", [](R& r, T& t) { r.fyk = t.fyk = 450; }, 33, 4, none, none},
      {"Es 0", [](R& r, T& t) { r.es = t.es = 0; }, 33, 4, CheckId::C6, CheckId::C6},
      {"Es of no standard, a question", [](R& r, T& t) { r.es = t.es = 205; }, 33, 4, none, none},
      {"gamma_c 0.99", [](R& r, T& t) { r.gammaC = t.gammaC = 0.99; }, 33, 4, CheckId::C10, CheckId::C10},
      {"gamma_s 0.5", [](R& r, T& t) { r.gammaS = t.gammaS = 0.5; }, 33, 4, CheckId::C10, CheckId::C10},
      {"gamma_f 0", [](R& r, T& t) { r.gammaF = t.gammaF = 0; }, 33, 4, CheckId::C10, CheckId::C10},
      {"gammas 1", [](R& r, T& t) { r.gammaC = r.gammaS = r.gammaF = t.gammaC = t.gammaS = t.gammaF = 1; }, 33,
       4, none, none},
      {"balanced criterion with Beta 0.9",
       [](R& r, T& t) {
         r.criterio = t.criterio = "Balanceada";
         r.beta = t.beta = 0.9;
       },
       33, 4, CheckId::C11, CheckId::C11},
      {"narrow beam or web, a question", [](R& r, T& t) { r.b = t.bw = 10; }, 33, 4, none, none},
      {"b 0", [](R& r, T&) { r.b = 0; }, 33, 4, CheckId::BNotPositive, none},
      {"bf 0", [](R&, T& t) { t.bf = 0; }, 33, 4, none, CheckId::BfNotPositive},
      {"hf 0", [](R&, T& t) { t.hf = 0; }, 33, 4, none, CheckId::HfNotPositive},
      {"bw 0", [](R&, T& t) { t.bw = 0; }, 33, 4, none, CheckId::BwNotPositive},
      {"bf as bw", [](R&, T& t) { t.bf = 12; }, 33, 4, none, CheckId::FlangeNotWiderThanWeb},
      {"h 0, as an emptied box reads", [](R& r, T& t) { r.h = t.h = 0; }, 33, 4, CheckId::HNotPositive,
       CheckId::HNotPositive},
      {"h below the typed d", [](R& r, T& t) { r.h = t.h = 35; }, 33, 4, CheckId::DNotBelowH, CheckId::DNotBelowH},
      {"hf as h", [](R&, T& t) { t.hf = 40; }, 33, 4, none, CheckId::HNotAboveHf},
      {"hf between the typed d and h", [](R&, T& t) { t.hf = 37; }, 33, 4, none, CheckId::DNotAboveHf},
      {"typed d 0", [](R& r, T& t) { r.d = t.d = 0; }, 33, 4, CheckId::DNotPositive, CheckId::DNotPositive},
      {"typed d' 0", [](R& r, T& t) { r.dPrime = t.dPrime = 0; }, 33, 4, CheckId::DPrimeNotPositive,
       CheckId::DPrimeNotPositive},
      {"typed d' as d", [](R& r, T& t) { r.dPrime = t.dPrime = 36; }, 33, 4, CheckId::DPrimeNotBelowD,
       CheckId::DPrimeNotBelowD},
      // The section the bars make.
      {"the bars' d not positive", [](R&, T&) {}, -0.8, 4, CheckId::DNotPositive, CheckId::DNotPositive},
      {"the bars' d 0", [](R&, T&) {}, 0, 4, CheckId::DNotPositive, CheckId::DNotPositive},
      {"the bars' d' as their d", [](R&, T&) {}, 33, 33, CheckId::DPrimeNotBelowD, CheckId::DPrimeNotBelowD},
      {"hf between the bars' d and the typed d", [](R&, T& t) { t.hf = 34; }, 33, 4, none, CheckId::DNotAboveHf},
      {"the bars' d as hf", [](R&, T&) {}, 9, 4, none, CheckId::DNotAboveHf},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RectangularDesignInput rect = rectDesign(20, 50);
    TSectionDesignInput tee = teeDesign(60, 9, 12, 50);
    c.change(rect, tee);
    const auto r = VerificaDimensionamentoCorrigido(rect, c.d, c.dPrime, 1e6, 1e6);
    EXPECT_EQ(r.designRefusal, c.rect);
    EXPECT_EQ(r.ok, !c.rect);
    const auto t = VerificaDimensionamentoCorrigidoSecaoT(tee, c.d, c.dPrime, 1e6, 1e6);
    EXPECT_EQ(t.designRefusal, c.tee);
    EXPECT_EQ(t.ok, !c.tee);
  }
  // A value that is not a number, which no box reads and no check refuses, asks for a requirement
  // that is not a number: no bars pass either.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_FALSE(VerificaDimensionamentoCorrigido(rectDesign(20, nan), 33, 4, 1e6, 1e6).ok);
  EXPECT_FALSE(VerificaDimensionamentoCorrigidoSecaoT(teeDesign(60, 9, 12, nan), 33, 4, 1e6, 1e6).ok);
}

}  // namespace
}  // namespace zirta::beams
