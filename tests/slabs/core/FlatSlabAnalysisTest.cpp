#include "slabs/core/FlatSlabAnalysis.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace zirta::slabs {
namespace {

// 5 x 5 m, h 16 cm, g 5, q 3 kN/m2, Ecs 25757 MPa, phi 2.5.
DadosLajeLisa laje(std::vector<PilarLajeLisa> pilares = {}) {
  DadosLajeLisa d;
  d.ecs = 25757;
  d.phi = 2.5;
  d.h = 16;
  d.lx = 5;
  d.ly = 5;
  d.g = 5;
  d.q = 3;
  d.pilares = std::move(pilares);
  return d;
}

std::size_t ponto(int r, int c) { return static_cast<std::size_t>((r - 1) * 43 + (c - 1)); }

double somaReacoes(const ResultadoLajeLisa& r) {
  double s = r.r1 + r.r2 + r.r3 + r.r4;
  for (double v : r.reacoes) s += v;
  return s;
}

// Independent of the module's code: the flexibility matrix built term by term with the machine pi,
// the full (unsymmetric) matrix symmetrised, and solved by Gauss elimination with partial pivoting.
std::vector<double> reacoesDensas(const DadosLajeLisa& d) {
  const double pi = std::numbers::pi;
  const double lx = 100 * d.lx, ly = 100 * d.ly;
  const double e = d.ecs / 10 / (1 + d.phi);
  const double dd = e * std::pow(d.h, 3) / (12 * (1 - 0.04));
  const double p = (d.g + d.q) / 1e4;
  const int n = static_cast<int>(d.pilares.size());
  auto k = [&](int m, int j) { return std::pow(pi, 4) * dd * std::pow(std::pow(m / lx, 2) + std::pow(j / ly, 2), 2); };
  auto carga = [&](const PilarLajeLisa& c, int m, int j) {
    const double x = 100 * c.x, y = 100 * c.y;
    return 16 * std::sin(m * pi * x / lx) * std::sin(j * pi * y / ly) * std::sin(m * pi * c.hx / (2 * lx)) *
           std::sin(j * pi * c.hy / (2 * ly)) / (pi * pi * m * j * c.hx * c.hy);
  };
  std::vector<std::vector<double>> a(n, std::vector<double>(n + 1, 0.0));
  for (int i = 0; i < n; ++i) {
    const double xi = 100 * d.pilares[i].x, yi = 100 * d.pilares[i].y;
    for (int m = 1; m <= 21; ++m)
      for (int j = 1; j <= 21; ++j) {
        const double s = std::sin(m * pi * xi / lx) * std::sin(j * pi * yi / ly) / k(m, j);
        if (m % 2 && j % 2) a[i][n] += 16 * p / (pi * pi * m * j) * s;
        for (int c = 0; c < n; ++c) a[i][c] += carga(d.pilares[c], m, j) * s;
      }
  }
  for (int i = 0; i < n; ++i)
    for (int c = i + 1; c < n; ++c) a[i][c] = a[c][i] = 0.5 * (a[i][c] + a[c][i]);
  for (int c = 0; c < n; ++c) {
    int piv = c;
    for (int i = c + 1; i < n; ++i)
      if (std::abs(a[i][c]) > std::abs(a[piv][c])) piv = i;
    std::swap(a[c], a[piv]);
    for (int i = c + 1; i < n; ++i) {
      const double f = a[i][c] / a[c][c];
      for (int j = c; j <= n; ++j) a[i][j] -= f * a[c][j];
    }
  }
  std::vector<double> r(n);
  for (int i = n - 1; i >= 0; --i) {
    double s = a[i][n];
    for (int j = i + 1; j < n; ++j) s -= a[i][j] * r[j];
    r[i] = s / a[i][i];
  }
  return r;
}

// The slab without columns is the simply supported plate: Navier's values for a square plate at
// nu = 0.2 (deflection 0.00406 q a^4/D, centre moment 0.0442 q a^2, corner twist 0.0325 (1 - nu)/0.7 q a^2).
TEST(FlatSlabAnalysis, WithoutColumnsMatchesTheSimplySupportedPlate) {
  auto r = analisaLajeLisa(laje());
  ASSERT_FALSE(r.singular);
  EXPECT_TRUE(r.reacoes.empty());
  for (double edge : {r.r1, r.r2, r.r3, r.r4}) EXPECT_NEAR(edge, 50.0, 0.005);
  const double e = 2575.7 / 3.5;
  const double d = e * 16 * 16 * 16 / 11.52;
  const double a = 500, pqp = 5.9e-4, p = 8e-4;
  const auto& c = r.campo;
  ASSERT_EQ(c.numPontos, 1849);
  EXPECT_NEAR(c.flecha[ponto(22, 22)], 0.00406 * pqp * std::pow(a, 4) / d, 0.005 * 0.5722);
  EXPECT_NEAR(c.flecha[ponto(22, 22)], 0.5725, 0.0005);
  EXPECT_NEAR(c.mx[ponto(22, 22)], 0.0442 * p * a * a, 0.005 * 8.84);
  EXPECT_NEAR(c.my[ponto(22, 22)], c.mx[ponto(22, 22)], 1e-9);
  EXPECT_NEAR(std::abs(c.mxy[ponto(1, 1)]), 0.0325 * 0.8 / 0.7 * p * a * a, 0.005 * 7.43);
}

// A column at the centre of a square slab: the point-supported plate takes 0.00406/0.0116 q a^2 = 70.0 kN
// (Timoshenko's central deflection under a load and under a point force); a small section tends to it.
TEST(FlatSlabAnalysis, CentralColumnTendsToThePointSupport) {
  const double pontual = 0.00406 / 0.0116 * 8 * 25;
  auto pequeno = analisaLajeLisa(laje({{2.5, 2.5, 1, 1}}));
  ASSERT_FALSE(pequeno.singular);
  ASSERT_EQ(pequeno.reacoes.size(), 1u);
  EXPECT_NEAR(pequeno.reacoes[0], pontual, 0.005 * pontual);

  auto r = analisaLajeLisa(laje({{2.5, 2.5, 30, 30}}));
  ASSERT_FALSE(r.singular);
  EXPECT_NEAR(r.reacoes[0], 70.62, 0.005);
  for (double edge : {r.r1, r.r2, r.r3, r.r4}) EXPECT_NEAR(edge, 32.34, 0.005);
  // The slab does not deflect at the column centre (field point 22, 22).
  EXPECT_NEAR(r.campo.flecha[ponto(22, 22)], 0.0, 1e-9);
}

struct Layout {
  const char* nome;
  std::vector<PilarLajeLisa> pilares;
};

std::vector<PilarLajeLisa> grelha40() {
  std::vector<PilarLajeLisa> v;
  for (int i = 0; i < 8; ++i)
    for (int j = 0; j < 5; ++j) v.push_back({0.4 + 0.6 * i, 0.5 + 1.0 * j, 25, 30});
  return v;
}

class FlatSlabLayouts : public ::testing::TestWithParam<Layout> {};

TEST_P(FlatSlabLayouts, EquilibriumDenseSolveOrderAndCompatibility) {
  const auto d = laje(GetParam().pilares);
  auto r = analisaLajeLisa(d);
  ASSERT_FALSE(r.singular);
  ASSERT_EQ(r.reacoes.size(), d.pilares.size());
  // Equilibrium with the whole load.
  EXPECT_NEAR(somaReacoes(r), 8.0 * 25, 1e-9 * 200);
  // The reactions of an independent dense solve.
  const auto denso = reacoesDensas(d);
  for (std::size_t i = 0; i < denso.size(); ++i) EXPECT_NEAR(r.reacoes[i], denso[i], 1e-6 * (1 + std::abs(denso[i])));
  // Typed in reverse order: the same reactions.
  auto inv = d;
  std::reverse(inv.pilares.begin(), inv.pilares.end());
  auto ri = analisaLajeLisa(inv);
  ASSERT_FALSE(ri.singular);
  for (std::size_t i = 0; i < denso.size(); ++i)
    EXPECT_NEAR(r.reacoes[i], ri.reacoes[denso.size() - 1 - i], 1e-9 * (1 + std::abs(r.reacoes[i])));
  // Equal sections: no net deflection at any column centre (series of the net amplitudes).
  const bool iguais = std::all_of(d.pilares.begin(), d.pilares.end(), [&](const PilarLajeLisa& c) {
    return c.hx == d.pilares[0].hx && c.hy == d.pilares[0].hy;
  });
  if (iguais) {
    for (const auto& c : d.pilares) {
      double w = 0;
      for (int m = 1; m <= 21; ++m)
        for (int n = 1; n <= 21; ++n)
          w += r.w[m - 1][n - 1] * std::sin(m * std::numbers::pi * c.x / 5) * std::sin(n * std::numbers::pi * c.y / 5);
      EXPECT_NEAR(w, 0.0, 1e-7);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, FlatSlabLayouts,
    ::testing::Values(Layout{"two", {{1.5, 2.0, 20, 20}, {3.5, 3.0, 20, 20}}},
                      Layout{"unequal", {{2.5, 2.5, 20, 20}, {3.5, 2.5, 80, 80}}},
                      Layout{"three", {{1.0, 1.0, 30, 40}, {2.5, 3.2, 30, 40}, {4.0, 1.7, 30, 40}}},
                      Layout{"close", {{2.0, 2.0, 20, 20}, {2.3, 2.0, 20, 20}, {2.0, 2.4, 20, 20}}},
                      Layout{"forty", grelha40()}),
    [](const ::testing::TestParamInfo<Layout>& i) { return std::string(i.param.nome); });

TEST(FlatSlabAnalysis, FieldGridAndEdges) {
  auto d = laje({{1.2, 3.1, 20, 30}});
  d.lx = 4.2;
  d.ly = 6.3;
  auto r = analisaLajeLisa(d);
  ASSERT_FALSE(r.singular);
  const auto& c = r.campo;
  EXPECT_DOUBLE_EQ(c.passoX, 420.0 / 42);
  EXPECT_DOUBLE_EQ(c.passoY, 630.0 / 42);
  EXPECT_EQ(c.x[0], 0.0);
  EXPECT_EQ(c.y[0], 0.0);
  EXPECT_DOUBLE_EQ(c.x[1], 420.0 / 42);
  EXPECT_DOUBLE_EQ(c.y[43], 630.0 / 42);
  for (int i = 1; i <= 43; ++i) {
    for (std::size_t k : {ponto(1, i), ponto(i, 1)}) {
      EXPECT_EQ(c.flecha[k], 0.0);
      EXPECT_EQ(c.mx[k], 0.0);
      EXPECT_EQ(c.my[k], 0.0);
    }
  }
  // g = q: the deflection under g + 0.3 q is 0.65 of that under g + q.
  d.g = d.q = 4;
  auto r2 = analisaLajeLisa(d);
  double wNet = 0;
  const double x = c.x[ponto(10, 30)], y = c.y[ponto(10, 30)];
  for (int m = 1; m <= 21; ++m)
    for (int n = 1; n <= 21; ++n)
      wNet += r2.w[m - 1][n - 1] * std::sin(m * kLajeLisaPi * x / 420) * std::sin(n * kLajeLisaPi * y / 630);
  EXPECT_NEAR(r2.campo.flecha[ponto(10, 30)], 0.65 * wNet, 1e-12 + 1e-9 * std::abs(wNet));
}

TEST(FlatSlabAnalysis, NonPositiveFlexibilityIsSingular) {
  for (auto pilares : {std::vector<PilarLajeLisa>{{2.5, 2.5, 30, 30}},
                       std::vector<PilarLajeLisa>{{1.5, 2.5, 30, 30}, {3.5, 2.5, 30, 30}}}) {
    auto d = laje(pilares);
    d.ecs = -25757;  // a stiffness below zero: every flexibility is negative
    EXPECT_TRUE(analisaLajeLisa(d).singular);
  }
}

}  // namespace
}  // namespace zirta::slabs
