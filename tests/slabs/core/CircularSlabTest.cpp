#include "slabs/core/CircularSlab.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace zirta::slabs {
namespace {

using Id = SlabMessageId;

CircularSlabInput example() {
  CircularSlabInput in;
  in.fck = 20;
  in.ecs = 25757;
  in.fi = 2.5;
  in.g = 5;
  in.q = 2;
  in.R = 2;
  in.h = 10;
  return in;
}

LajeCircular state(const CircularSlabInput& in, double nu = kPoissonLajeCircular) {
  LajeCircular s;
  aplicaEntradas(s, in);
  s.nu = nu;
  return s;
}

TEST(CircularSlab, WorkedExamples) {
  LajeCircular a = state(example());
  a.Mer = 123;  // the supported routine leaves it alone
  CalculaLajeCircularApoiada(a);
  EXPECT_NEAR(a.Mr, 5.6, 1e-12);
  EXPECT_NEAR(a.Mc, 5.6, 1e-12);
  EXPECT_NEAR(a.Mres, 7.92, 0.005);
  EXPECT_NEAR(a.W, 9.50, 0.005);
  EXPECT_NEAR(a.Wadm, 16.0, 1e-12);
  EXPECT_EQ(a.Mer, 123);

  LajeCircular e = state(example());
  CalculaLajeCircularEngastada(e);
  EXPECT_NEAR(e.Mr, 2.1, 1e-12);
  EXPECT_NEAR(e.Mc, 2.1, 1e-12);
  EXPECT_NEAR(e.Mres, 2.97, 0.005);
  EXPECT_NEAR(e.Mer, -3.5, 1e-12);
  EXPECT_NEAR(e.W, 2.19, 0.005);
  EXPECT_NEAR(e.Wadm, 16.0, 1e-12);
}

// The textbook thin-plate solutions of a uniformly loaded circular plate, written out here in their
// usual form: centre moments (3 + nu) p R^2 / 16 and (1 + nu) p R^2 / 16, clamped-edge moment
// -p R^2 / 8, centre deflections (5 + nu) p R^4 / (64 (1 + nu) D) and p R^4 / (64 D).
TEST(CircularSlab, ClosedForms) {
  struct Case {
    double nu, R, g, q, h, ecs, fi;
  };
  const std::vector<Case> cases = {
      {0.2, 2, 5, 2, 10, 25757, 2.5},
      {0.3, 2, 5, 2, 10, 25757, 2.5},
      {0.3, 3.5, 6.25, 4, 14, 30000, 0},
      {0.2, 0.8, 3, 1.5, 7, 21000, 1.2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nu);
    SCOPED_TRACE(c.R);
    CircularSlabInput in{25, c.ecs, c.fi, c.g, c.q, c.R, c.h};
    const double p = c.g + c.q;
    const double pqp = c.g + 0.3 * c.q;
    const double t = c.h / 100;
    const double D = c.ecs * 1000 * t * t * t / (12 * (1 - c.nu * c.nu));
    const double creep = (1 + c.fi) * 1000;  // m to mm with creep

    LajeCircular a = state(in, c.nu);
    CalculaLajeCircularApoiada(a);
    const double ma = (3 + c.nu) * p * c.R * c.R / 16;
    EXPECT_NEAR(a.Mr, ma, 1e-12 * ma);
    EXPECT_NEAR(a.Mc, ma, 1e-12 * ma);
    EXPECT_NEAR(a.Mres, 2 * ma / std::sqrt(2.0), 1e-8 * ma);
    const double wa = (5 + c.nu) * pqp * std::pow(c.R, 4) / (64 * (1 + c.nu) * D) * creep;
    EXPECT_NEAR(a.W, wa, 1e-12 * wa);
    EXPECT_NEAR(a.Wadm, 2 * c.R * 1000 / 250, 1e-12);

    LajeCircular e = state(in, c.nu);
    CalculaLajeCircularEngastada(e);
    const double me = (1 + c.nu) * p * c.R * c.R / 16;
    EXPECT_NEAR(e.Mr, me, 1e-12 * me);
    EXPECT_NEAR(e.Mc, me, 1e-12 * me);
    EXPECT_NEAR(e.Mres, 2 * me / std::sqrt(2.0), 1e-8 * me);
    EXPECT_NEAR(e.Mer, -p * c.R * c.R / 8, 1e-12 * p * c.R * c.R);
    const double we = pqp * std::pow(c.R, 4) / (64 * D) * creep;
    EXPECT_NEAR(e.W, we, 1e-12 * we);
  }
}

// Finite-difference solution of the axisymmetric plate equation written for the slope
// phi = dw/dr (w downwards):  phi'' + phi'/r - phi/r^2 = p r / (2 D),  phi(0) = 0, and at r = R
// phi = 0 (clamped) or Mr = -D (phi' + nu phi / r) = 0 (simply supported, by a ghost node).
// Moments Mr = -D (phi' + nu phi / r), Mc = -D (phi / r + nu phi'); w(0) = -integral of phi.
struct PlateFd {
  double mCentre = 0;  // Mr = Mc at the centre, kNm/m
  double mEdge = 0;    // Mr at the edge, kNm/m
  double wCentre = 0;  // deflection at the centre, m
};

PlateFd solveByFiniteDifferences(double R, double p, double D, double nu, bool clamped) {
  const int n = 400;
  const double dr = R / n;
  // Unknowns phi_1 .. phi_m; m = n - 1 when clamped (phi_n = 0), n when supported.
  const int m = clamped ? n - 1 : n;
  std::vector<double> lo(m + 1, 0), di(m + 1, 0), up(m + 1, 0), rhs(m + 1, 0);
  for (int i = 1; i <= m; ++i) {
    const double r = i * dr;
    lo[i] = 1 / (dr * dr) - 1 / (2 * dr * r);
    di[i] = -2 / (dr * dr) - 1 / (r * r);
    up[i] = 1 / (dr * dr) + 1 / (2 * dr * r);
    rhs[i] = p * r / (2 * D);
  }
  if (!clamped) {
    // Ghost node from (phi_{n+1} - phi_{n-1}) / (2 dr) + nu phi_n / R = 0.
    lo[n] += up[n];
    di[n] += up[n] * (-2 * dr * nu / R);
    up[n] = 0;
  }
  // Thomas algorithm.
  for (int i = 2; i <= m; ++i) {
    const double f = lo[i] / di[i - 1];
    di[i] -= f * up[i - 1];
    rhs[i] -= f * rhs[i - 1];
  }
  std::vector<double> phi(n + 1, 0);
  phi[m] = rhs[m] / di[m];
  for (int i = m - 1; i >= 1; --i) phi[i] = (rhs[i] - up[i] * phi[i + 1]) / di[i];

  PlateFd out;
  // phi is odd in r: phi = c1 r + c3 r^3 near the centre, c1 = (8 phi_1 - phi_2) / (6 dr).
  const double slope0 = (8 * phi[1] - phi[2]) / (6 * dr);
  out.mCentre = -D * (1 + nu) * slope0;
  const double slopeR = (3 * phi[n] - 4 * phi[n - 1] + phi[n - 2]) / (2 * dr);
  out.mEdge = -D * (slopeR + nu * phi[n] / R);
  double integral = 0;
  for (int i = 0; i < n; ++i) integral += (phi[i] + phi[i + 1]) * dr / 2;
  out.wCentre = -integral;
  return out;
}

TEST(CircularSlab, AgreesWithFiniteDifferenceSolution) {
  for (const double nu : {0.2, 0.3}) {
    SCOPED_TRACE(nu);
    const CircularSlabInput in = example();
    const double p = in.g + in.q;
    const double pqp = in.g + 0.3 * in.q;
    const double t = in.h / 100;
    const double D = in.ecs * 1000 * t * t * t / (12 * (1 - nu * nu));
    const double toMm = (1 + in.fi) * 1000;

    LajeCircular a = state(in, nu);
    CalculaLajeCircularApoiada(a);
    const PlateFd fa = solveByFiniteDifferences(in.R, p, D, nu, false);
    EXPECT_NEAR(fa.mCentre, a.Mr, 1e-4 * a.Mr);
    EXPECT_NEAR(fa.mCentre, a.Mc, 1e-4 * a.Mc);
    EXPECT_NEAR(fa.mEdge, 0, 1e-4 * a.Mr);
    const PlateFd fa_w = solveByFiniteDifferences(in.R, pqp, D, nu, false);
    EXPECT_NEAR(fa_w.wCentre * toMm, a.W, 1e-4 * a.W);

    LajeCircular e = state(in, nu);
    CalculaLajeCircularEngastada(e);
    const PlateFd fe = solveByFiniteDifferences(in.R, p, D, nu, true);
    EXPECT_NEAR(fe.mCentre, e.Mr, 1e-4 * e.Mr);
    EXPECT_NEAR(fe.mEdge, e.Mer, 1e-4 * std::abs(e.Mer));
    const PlateFd fe_w = solveByFiniteDifferences(in.R, pqp, D, nu, true);
    EXPECT_NEAR(fe_w.wCentre * toMm, e.W, 1e-4 * e.W);
  }
}

TEST(CircularSlab, ChecksInOrder) {
  struct Case {
    const char* what;
    CircularSlabInput in;
    std::vector<Id> stops;
    std::vector<std::string> focus;
  };
  auto with = [](auto change) {
    CircularSlabInput in = example();
    change(in);
    return in;
  };
  const std::vector<Case> cases = {
      {"valid", example(), {}, {}},
      {"fck 15", with([](auto& i) { i.fck = 15; }), {Id::FckBelow20}, {""}},
      {"fck 95", with([](auto& i) { i.fck = 95; }), {Id::FckAbove90}, {"Text1"}},
      {"Ecs 0", with([](auto& i) { i.ecs = 0; }), {Id::EcsNotPositive}, {"Text2"}},
      {"Ecs far", with([](auto& i) { i.ecs = 40000; }), {Id::EcsOutOfRange}, {"Text2"}},
      {"Ecs low", with([](auto& i) { i.ecs = 15000; }), {Id::EcsOutOfRange}, {"Text2"}},
      {"creep 5.5", with([](auto& i) { i.fi = 5.5; }), {Id::CreepTooHigh}, {"Text3"}},
      {"creep 5", with([](auto& i) { i.fi = 5; }), {}, {}},
      {"g 0", with([](auto& i) { i.g = 0; }), {Id::CircularGNotPositive}, {"Text4"}},
      {"q 0", with([](auto& i) { i.q = 0; }), {Id::CircularQNotPositive}, {"Text5"}},
      {"R 0", with([](auto& i) { i.R = 0; }), {Id::CircularRadiusNotPositive}, {"Text6"}},
      {"h 0", with([](auto& i) { i.h = 0; }), {Id::CircularThicknessNotPositive}, {"Text8"}},
      {"h 6", with([](auto& i) { i.h = 6; }), {Id::ThicknessBelowMinimum}, {"Text8"}},
      {"h 7", with([](auto& i) { i.h = 7; }), {}, {}},
      {"questions then a stop",
       with([](auto& i) { i.ecs = 99999; i.fi = 9; i.q = 0; }),
       {Id::EcsOutOfRange, Id::CreepTooHigh, Id::CircularQNotPositive},
       {"Text2", "Text3", "Text5"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const CheckList list = verificaLajeCircular(c.in);
    ASSERT_EQ(list.stops.size(), c.stops.size());
    for (std::size_t k = 0; k < c.stops.size(); ++k) {
      EXPECT_EQ(list.stops[k].id, c.stops[k]);
      EXPECT_EQ(list.stops[k].focus, c.focus[k]);
    }
  }
  EXPECT_EQ(messageText(Id::CircularRadiusNotPositive), "Forneça um valor positivo para o raio.");
  EXPECT_EQ(messageText(Id::CircularQNotPositive), "Forneça um valor positivo para a carga acidental.");
  EXPECT_EQ(messageStyle(Id::ThicknessBelowMinimum), kStyleOkCancel);
}

}  // namespace
}  // namespace zirta::slabs
