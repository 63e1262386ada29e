#include "slabs/core/SlabLoads.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace zirta::slabs {
namespace {

using Id = SlabMessageId;

// Ecs 25757 MPa, phi 2.5, h 10 cm, nu 0.2.
SlabLoadsState estado(double lx, double ly, double nu = 0.2, double phi = 2.5) {
  SlabLoadsState s;
  s.Lx = lx;
  s.Ly = ly;
  s.Ecs = 25757e3;
  s.CoeficienteFluencia = phi;
  s.Espessura = 10;
  s.Poisson = nu;
  return s;
}

double rigidez(const SlabLoadsState& s) {
  return s.Ecs * 0.1 * 0.1 * 0.1 / (12 * (1 - s.Poisson * s.Poisson));
}

double duasCasas(double x) { return std::nearbyint(100 * x) / 100; }

TEST(SlabLoads, WorkedExamples) {
  struct Caso {
    const char* nome;
    double lx, ly;
    int tipo;  // 0 point, 1 line, 2 patch
    double mx, my, w;
  };
  const std::vector<Caso> casos = {
      {"patch over the whole slab", 4, 4, 2, 7.07, 7.07, 16.28},
      {"point load at the centre", 4, 5, 0, 4.58, 4.24, 3.49},
      {"line load at the middle", 4, 5, 1, 6.00, 3.24, 9.86},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    SlabLoadsState s = estado(c.lx, c.ly);
    if (c.tipo == 0) CalculaCargaConcentrada(s, 2, 2.5, 10);
    if (c.tipo == 1) CalculaCargaLinear(s, 2, 10);
    if (c.tipo == 2) CalculaCargaAreaReduzida(s, 2, 2, 4, 4, 10);
    EXPECT_DOUBLE_EQ(duasCasas(s.Mx), c.mx);
    EXPECT_DOUBLE_EQ(duasCasas(s.My), c.my);
    EXPECT_DOUBLE_EQ(duasCasas(s.W), c.w);
    EXPECT_DOUBLE_EQ(s.Wadm, 16);
  }
}

// Navier's closed tables for the square plate (Timoshenko & Woinowsky-Krieger, tables 8 and 23).
TEST(SlabLoads, SquarePlateAgainstPublishedCoefficients) {
  const double a = 4;
  {  // uniform load over the whole plate, nu 0.3: w = 0.00406 q a^4 / D, M = 0.0479 q a^2
    SlabLoadsState s = estado(a, a, 0.3, 0);
    CalculaCargaAreaReduzida(s, a / 2, a / 2, a, a, 10);
    const double wD = s.W / 1000 * rigidez(s);
    EXPECT_NEAR(wD / (10 * a * a * a * a), 0.004062, 5e-6);
    EXPECT_NEAR(s.Mx / (10 * a * a), 0.04789, 5e-5);
    EXPECT_NEAR(s.My, s.Mx, 1e-9);
  }
  {  // the same with nu 0.2: M = (0.0368 + 0.2 x 0.0368) q a^2 = 0.04420 q a^2
    SlabLoadsState s = estado(a, a, 0.2, 0);
    CalculaCargaAreaReduzida(s, a / 2, a / 2, a, a, 10);
    EXPECT_NEAR(s.Mx / (10 * a * a), 0.04420, 5e-5);
  }
  {  // central point load: w = 0.01160 P a^2 / D
    SlabLoadsState s = estado(a, a, 0.3, 0);
    CalculaCargaConcentrada(s, a / 2, a / 2, 10);
    const double wD = s.W / 1000 * rigidez(s);
    EXPECT_NEAR(wD / (10 * a * a), 0.01160, 5e-6);
    EXPECT_TRUE(std::isfinite(s.Mx));
  }
}

// The Levy line-load solution against a Navier double series of the same line load, written here
// from the load's own Fourier coefficients: q_mn = 8 p sin(m pi ax / a) / (a n pi), n odd.
TEST(SlabLoads, LineLoadMatchesNavierDoubleSeries) {
  const double a = 4, b = 5, ax = 2, p = 10, nu = 0.2;
  const double pi = std::numbers::pi;
  double w = 0, tx = 0, ty = 0;
  for (int m = 1; m <= 61; ++m) {
    for (int n = 1; n < 4000; n += 2) {  // 2000 terms across
      const double qmn = 8 * p * std::sin(m * pi * ax / a) / (a * n * pi);
      const double am = m * pi / a, bn = n * pi / b;
      const double t = qmn / ((am * am + bn * bn) * (am * am + bn * bn)) * std::sin(am * a / 2) * std::sin(bn * b / 2);
      w += t;
      tx += am * am * t;
      ty += bn * bn * t;
    }
  }
  EXPECT_NEAR(w, 6.2977, 1e-4);
  SlabLoadsState s = estado(a, b, nu, 0);
  CalculaCargaLinear(s, ax, p);
  EXPECT_NEAR(s.W / 1000 * rigidez(s), w, 1e-4);
  EXPECT_NEAR(s.Mx, tx + nu * ty, 1e-4);
  EXPECT_NEAR(s.My, nu * tx + ty, 1e-4);
  EXPECT_NEAR(s.Mx, 6.0012, 1e-4);
  EXPECT_NEAR(s.My, 3.2364, 1e-4);
}

TEST(SlabLoads, SwappingSpansSwapsMoments) {
  SlabLoadsState s1 = estado(4, 5), s2 = estado(5, 4);
  CalculaCargaConcentrada(s1, 1.5, 2, 10);
  CalculaCargaConcentrada(s2, 2, 1.5, 10);
  EXPECT_NEAR(s1.Mx, s2.My, 1e-9);
  EXPECT_NEAR(s1.My, s2.Mx, 1e-9);
  EXPECT_NEAR(s1.W, s2.W, 1e-9);
  SlabLoadsState s3 = estado(4, 5), s4 = estado(5, 4);
  CalculaCargaAreaReduzida(s3, 1.5, 2, 1, 2, 10);
  CalculaCargaAreaReduzida(s4, 2, 1.5, 2, 1, 10);
  EXPECT_NEAR(s3.Mx, s4.My, 1e-9);
  EXPECT_NEAR(s3.My, s4.Mx, 1e-9);
  EXPECT_NEAR(s3.W, s4.W, 1e-9);
}

TEST(SlabLoads, SpanLimitComputesOnTheShortenedRectangle) {
  const auto v10 = limitaVaos(60, 5, 10), v5 = limitaVaos(60, 5, 5);
  EXPECT_DOUBLE_EQ(v10.a, 50);
  EXPECT_DOUBLE_EQ(v10.b, 5);
  EXPECT_DOUBLE_EQ(v5.a, 25);
  EXPECT_DOUBLE_EQ(limitaVaos(5, 60, 10).b, 50);
  // 60 x 5 computes as 50 x 5 with the load at the same place; Wadm from the typed spans.
  SlabLoadsState s = estado(60, 5), r = estado(50, 5);
  CalculaCargaConcentrada(s, 25, 2.5, 10);
  CalculaCargaConcentrada(r, 25, 2.5, 10);
  EXPECT_DOUBLE_EQ(s.Mx, r.Mx);
  EXPECT_DOUBLE_EQ(s.W, r.W);
  EXPECT_DOUBLE_EQ(s.Wadm, 20);
  SlabLoadsState l = estado(60, 5), lr = estado(25, 5);
  CalculaCargaLinear(l, 12.5, 10);
  CalculaCargaLinear(lr, 12.5, 10);
  EXPECT_DOUBLE_EQ(l.My, lr.My);
  EXPECT_DOUBLE_EQ(l.Wadm, 20);
  // A line beyond the limited span contributes nothing (lx 30, ly 5, a = 25, line at 28); through
  // the centre of the limited span it gives the full deflection.
  SlabLoadsState fora = estado(30, 5), centro = estado(30, 5);
  CalculaCargaLinear(fora, 28, 10);
  CalculaCargaLinear(centro, 12.5, 10);
  EXPECT_EQ(fora.W, 0);
  EXPECT_NEAR(centro.W, 19.86, 0.01);
  // Creep: phi 0 gives the elastic deflection, (1 + phi) times it otherwise.
  SlabLoadsState e = estado(4, 5, 0.2, 0);
  CalculaCargaLinear(e, 2, 10);
  SlabLoadsState f = estado(4, 5, 0.2, 2.5);
  CalculaCargaLinear(f, 2, 10);
  EXPECT_NEAR(f.W, 3.5 * e.W, 1e-9);
}

// A load beyond the computation span (the longer span cut to k times the shorter at its far end,
// x = a or y = b) lies more than k/2 shorter spans from the centre: it contributes nothing, where the
// sine series alone would take it as a mirrored load of the other sign (the line at 28 gave W -0.35).
TEST(SlabLoads, LoadsBeyondTheComputationSpanContributeNothing) {
  struct Caso {
    const char* nome;
    double lx, ly;
    void (*calcula)(SlabLoadsState&);
  };
  const std::vector<Caso> casos = {
      {"line at 28 of 30 (a = 25)", 30, 5, [](SlabLoadsState& s) { CalculaCargaLinear(s, 28, 10); }},
      {"point at 55 of 60 (a = 50)", 60, 5, [](SlabLoadsState& s) { CalculaCargaConcentrada(s, 55, 2.5, 10); }},
      {"point at y 55 of 60 (b = 50)", 5, 60, [](SlabLoadsState& s) { CalculaCargaConcentrada(s, 2.5, 55, 10); }},
      {"patch 52..58 of 60", 60, 5, [](SlabLoadsState& s) { CalculaCargaAreaReduzida(s, 55, 2.5, 6, 5, 10); }},
      {"patch starting at a", 60, 5, [](SlabLoadsState& s) { CalculaCargaAreaReduzida(s, 52, 2.5, 4, 2, 10); }},
      {"patch in y 51..59", 5, 60, [](SlabLoadsState& s) { CalculaCargaAreaReduzida(s, 2.5, 55, 5, 8, 10); }},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    SlabLoadsState s = estado(c.lx, c.ly);
    s.W = s.Mx = s.My = -1;  // overwritten
    c.calcula(s);
    EXPECT_EQ(s.W, 0);
    EXPECT_EQ(s.Mx, 0);
    EXPECT_EQ(s.My, 0);
    EXPECT_FALSE(std::signbit(s.W) || std::signbit(s.Mx) || std::signbit(s.My));  // never shown as -0
    EXPECT_DOUBLE_EQ(s.Wadm, 20);
  }
}

// A patch across the end of the computation span counts its inside part only. Checked by superposition,
// which the patch series obey term by term (each coefficient is an integral over the patch): the part
// [46, 50] is the patch [40, 50] less the patch [40, 46], both wholly inside. And it equals the same
// part typed as its own load, digit for digit.
TEST(SlabLoads, PatchAcrossTheComputationSpanCountsItsInsidePart) {
  struct Caso {
    const char* nome;
    bool emY;  // the long span along y: lx 5, ly 60, positions swapped
  };
  for (const Caso& c : {Caso{"along x", false}, Caso{"along y", true}}) {
    SCOPED_TRACE(c.nome);
    auto patch = [&](double centro, double lado) {
      SlabLoadsState s = c.emY ? estado(5, 60) : estado(60, 5);
      if (c.emY) CalculaCargaAreaReduzida(s, 2.5, centro, 2, lado, 1e5);
      else CalculaCargaAreaReduzida(s, centro, 2.5, lado, 2, 1e5);
      return s;
    };
    const SlabLoadsState atravessa = patch(49, 6);  // 46..52, a = 50
    const SlabLoadsState parte = patch(48, 4);      // 46..50 typed by hand
    const SlabLoadsState todo = patch(45, 10), resto = patch(43, 6);  // 40..50 and 40..46
    EXPECT_EQ(atravessa.W, parte.W);
    EXPECT_EQ(atravessa.Mx, parte.Mx);
    EXPECT_EQ(atravessa.My, parte.My);
    EXPECT_GT(std::abs(parte.W), 0);
    EXPECT_NEAR(parte.W, todo.W - resto.W, 1e-9 * std::abs(todo.W));
    EXPECT_NEAR(parte.Mx, todo.Mx - resto.Mx, 1e-9 * std::abs(todo.Mx));
    EXPECT_NEAR(parte.My, todo.My - resto.My, 1e-9 * std::abs(todo.My));
  }
  // Ending exactly at the computation span, a patch is computed as typed: the same bits as on a slab
  // that the limit does not cut.
  SlabLoadsState cortada = estado(60, 5), inteira = estado(50, 5);
  CalculaCargaAreaReduzida(cortada, 47.5, 2.5, 5, 2, 10);
  CalculaCargaAreaReduzida(inteira, 47.5, 2.5, 5, 2, 10);
  EXPECT_EQ(cortada.W, inteira.W);
  EXPECT_EQ(cortada.Mx, inteira.Mx);
}

TEST(SlabLoads, InsidePartOfALoadAlongOneAxis) {
  struct Caso {
    double centro, largura, vao;
    bool dentro;
    double c, l;
  };
  const std::vector<Caso> casos = {
      {25, 0, 50, true, 25, 0},        // a point inside
      {50, 0, 50, true, 50, 0},        // on the end of the span
      {50.5, 0, 50, false, 0, 0},      // beyond
      {48, 4, 50, true, 48, 4},        // ends at the span
      {49, 6, 50, true, 48, 4},        // across: 46..50
      {52, 4, 50, false, 0, 0},        // starts at the span
      {2.49, 2.22, 3.6, true, 2.49, 2.22},  // 3.6000000000000005 in binary: inside as typed
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.centro);
    const auto r = parteNoVaoCalculo(c.centro, c.largura, c.vao);
    ASSERT_EQ(r.has_value(), c.dentro);
    if (!r) continue;
    EXPECT_EQ(r->centro, c.c);
    EXPECT_EQ(r->largura, c.l);
  }
}

SlabLoadsInput entrada(TipoCargaLaje tipo) {
  SlabLoadsInput in;
  in.fck = 20;
  in.ecs = 25757;
  in.phi = 2.5;
  in.lx = 4;
  in.ly = 5;
  in.h = 10;
  in.tipo = tipo;
  in.pontoAx = 2, in.pontoAy = 2.5, in.pontoP = 10;
  in.linhaAx = 2, in.linhaP = 10;
  in.areaAx = 2, in.areaAy = 2.5, in.areaBx = 1, in.areaBy = 1, in.areaP = 10;
  return in;
}

TEST(SlabLoads, ChecksInOrderWithFocus) {
  using T = TipoCargaLaje;
  struct Caso {
    const char* nome;
    T tipo;
    void (*muda)(SlabLoadsInput&);
    std::vector<Id> ids;
    std::string focoUltimo;
  };
  const std::vector<Caso> casos = {
      {"accepted", T::Concentrada, [](SlabLoadsInput&) {}, {}, ""},
      {"fck 15", T::Concentrada, [](SlabLoadsInput& i) { i.fck = 15; }, {Id::FckBelow20}, ""},
      {"fck 95", T::Concentrada, [](SlabLoadsInput& i) { i.fck = 95; }, {Id::FckAbove90}, "Text1"},
      {"Ecs 0", T::Concentrada, [](SlabLoadsInput& i) { i.ecs = 0; }, {Id::EcsNotPositive}, "Text2"},
      {"Ecs 18000", T::Concentrada, [](SlabLoadsInput& i) { i.ecs = 18000; }, {Id::EcsOutOfRange}, "Text2"},
      {"phi 5", T::Concentrada, [](SlabLoadsInput& i) { i.phi = 5; }, {}, ""},
      {"phi 5.1", T::Concentrada, [](SlabLoadsInput& i) { i.phi = 5.1; }, {Id::CreepTooHigh}, "Text3"},
      {"lx 0", T::Concentrada, [](SlabLoadsInput& i) { i.lx = 0; }, {Id::LxNotPositive}, "Text4"},
      {"ly 0", T::Concentrada, [](SlabLoadsInput& i) { i.ly = 0; }, {Id::LyNotPositive}, "Text5"},
      {"h 0", T::Concentrada, [](SlabLoadsInput& i) { i.h = 0; }, {Id::ThicknessNotPositive}, "Text6"},
      {"h 6", T::Concentrada, [](SlabLoadsInput& i) { i.h = 6; }, {Id::ThicknessBelowMinimum}, "Text6"},
      {"point ax = lx", T::Concentrada, [](SlabLoadsInput& i) { i.pontoAx = 4; }, {Id::LoadOutsideAx}, "Text7"},
      {"point ay 0", T::Concentrada, [](SlabLoadsInput& i) { i.pontoAy = 0; }, {Id::LoadOutsideAy}, "Text8"},
      {"point P 0", T::Concentrada, [](SlabLoadsInput& i) { i.pontoP = 0; }, {Id::LoadValueMissing}, "Text9"},
      {"line ax 0", T::Linear, [](SlabLoadsInput& i) { i.linhaAx = 0; }, {Id::LoadOutsideAx}, "Text10"},
      {"line p 0", T::Linear, [](SlabLoadsInput& i) { i.linhaP = 0; }, {Id::LoadValueMissing}, "Text11"},
      {"patch ax 0", T::AreaReduzida, [](SlabLoadsInput& i) { i.areaAx = 0; }, {Id::LoadCentreMissing}, "Text12"},
      {"patch ay 0", T::AreaReduzida, [](SlabLoadsInput& i) { i.areaAy = 0; }, {Id::LoadCentreMissing}, "Text13"},
      {"patch Bx 0", T::AreaReduzida, [](SlabLoadsInput& i) { i.areaBx = 0; }, {Id::LoadSizeMissing}, "Text14"},
      {"patch By 0", T::AreaReduzida, [](SlabLoadsInput& i) { i.areaBy = 0; }, {Id::LoadSizeMissing}, "Text15"},
      {"patch beyond x", T::AreaReduzida, [](SlabLoadsInput& i) { i.areaAx = 3.6; }, {Id::LoadOutsideSlab}, "Text12"},
      {"patch beyond y", T::AreaReduzida, [](SlabLoadsInput& i) { i.areaAy = 0.4; }, {Id::LoadOutsideSlab}, "Text13"},
      {"patch p 0", T::AreaReduzida, [](SlabLoadsInput& i) { i.areaP = 0; }, {Id::LoadValueMissing}, "Text16"},
      // Touching both edges as typed, although ax + Bx/2 is 3.6000000000000005 in binary.
      {"patch on both edges", T::AreaReduzida,
       [](SlabLoadsInput& i) { i.lx = 3.6, i.areaAx = 2.49, i.areaBx = 2.22, i.areaAy = 2.5, i.areaBy = 5; }, {}, ""},
      {"patch ax = Bx/2, ax + Bx/2 = lx", T::AreaReduzida,
       [](SlabLoadsInput& i) { i.areaAx = 2, i.areaBx = 4; }, {}, ""},
      {"point ignored under the line load", T::Linear, [](SlabLoadsInput& i) { i.pontoAx = 0; }, {}, ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    SlabLoadsInput in = entrada(c.tipo);
    c.muda(in);
    const CheckList l = verificaLajeCargasDiversas(in);
    std::vector<Id> ids;
    for (const Message& m : l.stops) ids.push_back(m.id);
    EXPECT_EQ(ids, c.ids);
    if (!l.stops.empty()) { EXPECT_EQ(l.stops.back().focus, c.focoUltimo); }
  }
  EXPECT_EQ(messageText(Id::LoadOutsideAx), "A carga está fora da laje. Revise a posição ax.");
  EXPECT_EQ(messageText(Id::LoadOutsideSlab), "A carga está fora da laje.");
  EXPECT_EQ(messageStyle(Id::LoadValueMissing), kStyleExclamation);
}

TEST(SlabLoads, CalculationFromTheWindowNumbers) {
  SlabLoadsInput in = entrada(TipoCargaLaje::Linear);
  const SlabLoadsState s = calculaLajeCargasDiversas(in);
  EXPECT_DOUBLE_EQ(s.Ecs, 25757e3);
  EXPECT_DOUBLE_EQ(s.Poisson, 0.2);
  EXPECT_DOUBLE_EQ(duasCasas(s.Mx), 6.00);
  EXPECT_DOUBLE_EQ(duasCasas(s.W), 9.86);
}

}  // namespace
}  // namespace zirta::slabs

namespace zirta::slabs {
namespace {

// Modulus and thickness of the smallest typable sizes (questions overridden) give deflections beyond plain digits.
TEST(SlabLoads, ResultsTooLargeToShowAreRefused)
{
    SlabLoadsInput in = entrada(TipoCargaLaje::Concentrada);
    EXPECT_FALSE(verificaResultadoCargasDiversas(calculaLajeCargasDiversas(in)));
    in.ecs = 0.0001;
    in.h = 0.0001;
    const auto m = verificaResultadoCargasDiversas(calculaLajeCargasDiversas(in));
    ASSERT_TRUE(m);
    EXPECT_EQ(m->id, SlabMessageId::ResultTooLarge);
    EXPECT_EQ(m->focus, "Text6");
}

}  // namespace
}  // namespace zirta::slabs
