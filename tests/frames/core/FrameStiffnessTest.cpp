/*
 * Checks the equivalent bending stiffness EIeq of plane frames and stepped columns: the EI of a
 * uniform cantilever of the same height that has the same top displacement under the same load.
 * Input data goes through CalculaRigidezPortico or CalculaRigidezPilarVariavel, with the band
 * solver kit passed in, and comes back as either a result or a refusal; r.ok() tells which.
 * Expected values come from closed forms, a separate dense solve and integrated curvature. Further
 * tests fix the element signs, the node numbering, the size limits and the order of the data
 * checks.
 */
#include "frames/core/FrameStiffness.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "frames/core/PlaneFrameElements.h"
#include "shared/BandSolverKit.h"

namespace zirta::frames::stiffness {
namespace {

using shared::BandSolverKit;

// A regular frame with the same section in every column line and every level.
DadosPortico regularFrame(int p, int v, double h, double L, double Ac, double Ic, double Ab, double Ib,
                          ModeloCarga carga = ModeloCarga::Concentrada, double ecs = 25757.0) {
  // Heights and spans are in m, areas in cm2, inertias in cm4 and ecs in MPa; the tests convert
  // with 1e4, 1e8 and 1000 to get kN and m. The vector lengths must agree with p and v or the
  // calculation refuses the data. p must be at least 1 here, since p - 1 = -1 would turn into a
  // huge size_t.
  DadosPortico d;
  d.ecs = ecs;
  d.p = p;
  d.v = v;
  d.carga = carga;
  d.alturas.assign(static_cast<std::size_t>(v), h);
  d.areaPilar.assign(static_cast<std::size_t>(p), Ac);
  d.inerciaPilar.assign(static_cast<std::size_t>(p), Ic);
  d.vaos.assign(static_cast<std::size_t>(p - 1), L);
  d.areaViga.assign(static_cast<std::size_t>(v), Ab);
  d.inerciaViga.assign(static_cast<std::size_t>(v), Ib);
  return d;
}

// ---- The bar element -----------------------------------------------------------------------------

TEST(FrameStiffnessElement, HorizontalBarIsTheLocalMatrixAndVerticalBarsFollowTheClockwiseSense) {
  // With these numbers a = 5e5, k1 = 5625, k2 = 11250 and k3 = 30000, all different, so a term put
  // in the wrong cell shows up.
  const double L = 4.0, EA = 2.0e6, EI = 3.0e4;
  const double a = EA / L, k1 = 12 * EI / (L * L * L), k2 = 6 * EI / (L * L), k3 = 4 * EI / L;
  const Matrix6 K = {{{a, 0, 0, -a, 0, 0},
                      {0, k1, k2, 0, -k1, k2},
                      {0, k2, k3, 0, -k2, k3 / 2},
                      {-a, 0, 0, a, 0, 0},
                      {0, -k1, -k2, 0, k1, -k2},
                      {0, k2, k3 / 2, 0, -k2, k3}}};
  // For a vertical bar the axial term a moves to the vertical displacements and k1 to the
  // horizontal ones. The positive k2 at (1,3) fixes the clockwise sense: the anticlockwise element
  // in denseStiffness gives -k2 there for the same upward bar.
  const Matrix6 up = {{{k1, 0, k2, -k1, 0, k2},
                       {0, a, 0, 0, -a, 0},
                       {k2, 0, k3, -k2, 0, k3 / 2},
                       {-k1, 0, -k2, k1, 0, -k2},
                       {0, -a, 0, 0, a, 0},
                       {k2, 0, k3 / 2, -k2, 0, k3}}};
  Matrix6 down = up;  // nodes given top first: (1,3), (1,6), (3,4), (4,6) and mirrors change sign
  // Reversing the bar changes the sign of the terms that link horizontal displacement to rotation.
  // Each one is changed together with its mirror, so the matrix stays symmetric.
  for (auto [i, j] : {std::pair{0, 2}, {0, 5}, {2, 3}, {3, 5}}) {
    down[i][j] = -down[i][j];
    down[j][i] = -down[j][i];
  }
  struct Case {
    const char* name;
    double x1, y1, x2, y2;
    const Matrix6& expected;
  };
  const Case cases[] = {{"horizontal", 1, 2, 1 + L, 2, K}, {"upward", 3, 0, 3, L, up}, {"downward", 3, L, 3, 0, down}};
  for (const Case& c : cases) {
    const Matrix6 m = MatrizRigidezGlobalBarra(c.x1, c.y1, c.x2, c.y2, EA, EI, 0.0);
    for (int i = 0; i < 6; ++i) {
      for (int j = 0; j < 6; ++j) {
        // The tolerance follows the largest entry: 1e-9 * 5e5 = 5e-4, applied to the zero cells as
        // well.
        EXPECT_NEAR(m[i][j], c.expected[i][j], 1e-9 * a) << c.name << " (" << i + 1 << "," << j + 1 << ")";
      }
    }
  }
}

// ---- Plane frame: the model and the checks --------------------------------------------------------

TEST(FrameStiffnessFrame, OneBayOneStoreyModel) {
  // Nodes are numbered level by level from the base, left to right: 1 and 2 are the supports, 3
  // and 4 the roof. Columns come before beams in the bar list, hence 1-3, 2-4 and then 3-4.
  const DadosPortico d = regularFrame(2, 1, 3, 6, 1000, 100000, 1000, 100000);
  const ModeloBarras m = modeloPortico(d);
  EXPECT_EQ(m.numeroNos(), 4);
  EXPECT_EQ(m.numeroEquacoes(), 12);
  // A column joins nodes p apart, the widest gap in the numbering, so the half band is 3 * (p +
  // 1): 3 * 3 = 9 here and 3 * 41 = 123 for 40 column lines.
  EXPECT_EQ(semiBanda(m), 9);
  EXPECT_EQ(m.noApoio.size(), 6u);
  EXPECT_EQ(m.no1, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(m.no2, (std::vector<int>{3, 4, 4}));
  // Equation 7 is the horizontal one of node 3, 3 * (3 - 1) + 1, so the whole point load sits on
  // the first roof node.
  for (int i = 1; i <= 12; ++i) EXPECT_EQ(m.cargas[i - 1], i == 7 ? 1000.0 : 0.0) << "equation " << i;
}

TEST(FrameStiffnessFrame, SizeLimits) {
  struct Case {
    int p, v;
    std::optional<StiffnessCheck> stop;
    int halfBand;
  };
  // The node count is p * (v + 1). 40 x 11 gives 480 and 5 x 99 gives exactly 500, both accepted;
  // 5 x 100 gives 505 and is refused. The cases 41 x 1 and 2 x 101 have only 82 and 204 nodes, so
  // there the limit on lines or levels must be what stops them.
  const Case cases[] = {
      {40, 11, std::nullopt, 123},
      {40, 12, StiffnessCheck::TooManyNodes, 0},
      {5, 99, std::nullopt, 18},
      {6, 99, StiffnessCheck::TooManyNodes, 0},
      {41, 1, StiffnessCheck::TooManyColumnLines, 0},
      {2, 101, StiffnessCheck::TooManyBeamLevels, 0},
      {5, 100, StiffnessCheck::TooManyNodes, 0},  // v = 100 is within the level tables
      {1, 3, StiffnessCheck::TooFewColumnLines, 0},
      {3, 0, StiffnessCheck::TooFewBeamLevels, 0},
  };
  // One kit serves all the cases, so a result must not depend on what an earlier frame of another
  // size left in it.
  BandSolverKit& kit = shared::bandSolverKit();
  for (const Case& c : cases) {
    const DadosPortico d = regularFrame(c.p, c.v, 3, 5, 1600, 200000, 1200, 300000);
    const CalculoPortico r = CalculaRigidezPortico(kit, d);
    if (c.stop) {
      ASSERT_FALSE(r.ok()) << c.p << " x " << c.v;
      EXPECT_EQ(r.recusa->id, *c.stop) << c.p << " x " << c.v;
    } else {
      ASSERT_TRUE(r.ok()) << c.p << " x " << c.v << ": " << r.recusa->text;
      EXPECT_EQ(r.resultado.numeroNos, c.p * (c.v + 1));
      // Each of the v levels adds p columns and p - 1 beams, which makes v * (2p - 1) bars.
      EXPECT_EQ(r.resultado.numeroBarras, c.v * (2 * c.p - 1));
      EXPECT_EQ(r.resultado.semiBanda, c.halfBand);
      EXPECT_GT(r.resultado.EIeq, 0.0);
    }
  }
}

TEST(FrameStiffnessFrame, DataChecksInTheWindowsOrder) {
  struct Case {
    const char* name;
    void (*spoil)(DadosPortico&);
    StiffnessCheck stop;
    const char* focus;
  };
  // Each entry spoils a valid frame of 3 column lines and 2 levels. Sections are removed as area
  // and inertia together so that the two vectors still match each other and only the count against
  // p or v is wrong. The entry with two faults shows that heights are checked before beam
  // sections.
  const Case cases[] = {
      {"storey grid for another v", [](DadosPortico& d) { d.alturas.push_back(3); }, StiffnessCheck::ColumnDataOutdated, "Command8"},
      {"column grid for another p", [](DadosPortico& d) { d.areaPilar.pop_back(); d.inerciaPilar.pop_back(); }, StiffnessCheck::ColumnDataOutdated, "Command8"},
      {"span grid for another p", [](DadosPortico& d) { d.vaos.push_back(4); }, StiffnessCheck::BeamDataOutdated, "Command4"},
      {"beam grid for another v", [](DadosPortico& d) { d.areaViga.pop_back(); d.inerciaViga.pop_back(); }, StiffnessCheck::BeamDataOutdated, "Command4"},
      {"zero height", [](DadosPortico& d) { d.alturas[1] = 0; }, StiffnessCheck::StoreyHeightZero, "Command8"},
      {"empty column area", [](DadosPortico& d) { d.areaPilar[2] = 0; }, StiffnessCheck::ColumnAreaZero, "Command8"},
      {"column inertia", [](DadosPortico& d) { d.inerciaPilar[0] = -1; }, StiffnessCheck::ColumnInertiaZero, "Command8"},
      {"zero span", [](DadosPortico& d) { d.vaos[1] = 0; }, StiffnessCheck::SpanZero, "Command4"},
      {"beam area", [](DadosPortico& d) { d.areaViga[0] = 0; }, StiffnessCheck::BeamAreaZero, "Command4"},
      {"beam inertia", [](DadosPortico& d) { d.inerciaViga[1] = 0; }, StiffnessCheck::BeamInertiaZero, "Command4"},
      {"height before section", [](DadosPortico& d) { d.inerciaViga[1] = 0; d.alturas[0] = 0; }, StiffnessCheck::StoreyHeightZero, "Command8"},
      {"Ecs zero", [](DadosPortico& d) { d.ecs = 0; }, StiffnessCheck::Singular, ""},
  };
  for (const Case& c : cases) {
    DadosPortico d = regularFrame(3, 2, 3, 5, 1600, 200000, 1200, 300000);
    c.spoil(d);
    const CalculoPortico r = CalculaRigidezPortico(shared::bandSolverKit(), d);
    // Must stop the test on failure, because recusa is dereferenced right after and holds a
    // message only when the calculation was refused.
    ASSERT_FALSE(r.ok()) << c.name;
    EXPECT_EQ(r.recusa->id, c.stop) << c.name;
    EXPECT_EQ(r.recusa->focus, c.focus) << c.name;
    EXPECT_EQ(r.recusa->text, stiffnessMessageText(c.stop)) << c.name;
    EXPECT_EQ(r.recusa->style, 48) << c.name;
  }
  EXPECT_EQ(makeStiffnessMessage(StiffnessCheck::ColumnDataOutdated).text, "Atualize os dados dos pilares.");
  EXPECT_EQ(makeStiffnessMessage(StiffnessCheck::Singular).text, "A matriz de rigidez é singular. Revise os dados.");
}

// ---- Plane frame: closed forms ------------------------------------------------------------------

// Fixed-base portal under a top force: EIeq = 8 E Ic (12 rho + 1) / (12 rho + 4), rho = (Ib/L) / (2 Ic/h),
// axial strains neglected (areas very large).
TEST(FrameStiffnessFrame, FixedBasePortalMatchesTheClosedForm) {
  const double ecs = 25757.0, E = 1000 * ecs, h = 3, L = 6;
  struct Case {
    double Ic, Ib;  // cm4
    double tolerance;
  };
  // The three cases give rho = 0.5, 0.25 and about 0.83. For the first, (400000 / 6) / (2 * 200000
  // / 3) = 66667 / 133333 = 0.5, the same ratio as in the published figure checked at the end of
  // the test.
  const Case cases[] = {{200000, 400000, 1e-3}, {200000, 2.0e5, 1e-3}, {300000, 1.0e6, 1e-3}};
  for (const Case& c : cases) {
    const DadosPortico d = regularFrame(2, 1, h, L, 100000, c.Ic, 100000, c.Ib, ModeloCarga::Concentrada, ecs);
    const CalculoPortico r = CalculaRigidezPortico(shared::bandSolverKit(), d);
    ASSERT_TRUE(r.ok());
    const double Ic = c.Ic / 1e8, Ib = c.Ib / 1e8;
    const double rho = (Ib / L) / (2 * Ic / h);
    const double closed = 8 * E * Ic * (12 * rho + 1) / (12 * rho + 4);
    // Comparing the quotient with 1 makes the tolerance relative. It is as wide as 1e-3 because
    // areas of 100000 cm2, or 10 m2, still shorten a little, while the closed form has no axial
    // strain at all.
    EXPECT_NEAR(r.resultado.EIeq / closed, 1.0, c.tolerance) << c.Ic << " " << c.Ib;
    EXPECT_NEAR(r.resultado.Ieq, r.resultado.EIeq / E, 1e-15);
  }
  // The published figure of the example: 288478.4 kNm2.
  const double rho = 0.5;
  EXPECT_NEAR(8 * 25757000.0 * 0.002 * (12 * rho + 1) / (12 * rho + 4), 288478.4, 0.05);
}

TEST(FrameStiffnessFrame, LimitsOfTheBeamStiffness) {
  // Both limits agree with the portal formula above: rho near 0 gives 8 * 1 / 4 = 2 E Ic, and a
  // very large rho gives 8 E Ic. The areas of 1e7 cm2 keep axial strain from hiding the effect of
  // the beam.
  const double ecs = 30000.0, E = 1000 * ecs, Ic = 250000.0 / 1e8;
  // Beams of negligible inertia: two free-standing cantilevers, E sum Ic.
  const DadosPortico flexible = regularFrame(2, 1, 3, 6, 1e7, 250000, 1e7, 1e-6, ModeloCarga::Concentrada, ecs);
  const CalculoPortico f = CalculaRigidezPortico(shared::bandSolverKit(), flexible);
  ASSERT_TRUE(f.ok());
  EXPECT_NEAR(f.resultado.EIeq / (2 * E * Ic), 1.0, 1e-6);
  // A very stiff beam: both columns fixed at both ends, 8 E Ic.
  const DadosPortico stiff = regularFrame(2, 1, 3, 6, 1e7, 250000, 1e7, 1e12, ModeloCarga::Concentrada, ecs);
  const CalculoPortico s = CalculaRigidezPortico(shared::bandSolverKit(), stiff);
  ASSERT_TRUE(s.ok());
  EXPECT_NEAR(s.resultado.EIeq / (8 * E * Ic), 1.0, 1e-4);
  // Same frame, other load shape: another equivalent stiffness.
  DadosPortico uniform = regularFrame(3, 4, 3, 6, 2000, 250000, 1500, 400000, ModeloCarga::Uniforme, ecs);
  DadosPortico point = uniform;
  point.carga = ModeloCarga::Concentrada;
  const double eu = CalculaRigidezPortico(shared::bandSolverKit(), uniform).resultado.EIeq;
  const double ep = CalculaRigidezPortico(shared::bandSolverKit(), point).resultado.EIeq;
  // EIeq depends on the load shape because a frame does not deflect like a uniform cantilever.
  // Equality here would mean that carga is being ignored.
  EXPECT_GT(std::abs(eu - ep), 1e-3 * ep);
}

// A frame of one column line is not accepted; a one-column cantilever is checked through the column
// module instead, whatever its number of segments: delta = P H^3 / (3 E I).
TEST(FrameStiffnessColumn, CantileverTopDisplacementWhateverTheSegments) {
  // The height stays 12 m for every n, so only the subdivision changes. Cubic beam elements are
  // exact for loads at the nodes, which is why the tolerance can be 1e-10 even with 2 segments.
  // carga keeps its default, and the formula holds only if that is the point load of 1000 at the
  // top.
  for (int n : {2, 3, 7, 40}) {
    DadosPilarVariavel d;
    d.ecs = 21000;
    d.n = n;
    d.alturas.assign(static_cast<std::size_t>(n), 12.0 / n);
    d.areas.assign(static_cast<std::size_t>(n), 2500);
    d.inercias.assign(static_cast<std::size_t>(n), 520833);
    const CalculoPilarVariavel r = CalculaRigidezPilarVariavel(shared::bandSolverKit(), d);
    ASSERT_TRUE(r.ok());
    const double EI = 21000e3 * 520833e-8;
    EXPECT_NEAR(r.resultado.delta / (1000.0 * 12 * 12 * 12 / (3 * EI)), 1.0, 1e-10) << n;
  }
}

// ---- Plane frame: a dense solve with the textbook element -----------------------------------------

// Global matrix of the usual convention (y up, rotations anticlockwise): R^T K R with R = [c s 0; -s c 0; 0 0 1].
std::vector<std::vector<double>> denseStiffness(const ModeloBarras& m) {
  const int n = m.numeroEquacoes();
  std::vector<std::vector<double>> A(static_cast<std::size_t>(n), std::vector<double>(static_cast<std::size_t>(n), 0.0));
  for (int b = 0; b < m.numeroBarras(); ++b) {
    // Node numbers in the model start at 1, while the coordinates and the equations built from
    // them here start at 0.
    const int a = m.no1[b] - 1, c = m.no2[b] - 1;
    const double dx = m.x[c] - m.x[a], dy = m.y[c] - m.y[a], L = std::hypot(dx, dy);
    const double cs = dx / L, sn = dy / L, EA = m.EA[b], EI = m.EI[b];
    double K[6][6] = {};
    K[0][0] = K[3][3] = EA / L;
    K[0][3] = K[3][0] = -EA / L;
    const double k1 = 12 * EI / (L * L * L), k2 = 6 * EI / (L * L), k3 = 4 * EI / L;
    // Maps the 4 x 4 bending block to its places in the 6 x 6 matrix; positions 0 and 3 belong to
    // the axial terms filled in above.
    const int s[4] = {1, 2, 4, 5};
    const double kb[4][4] = {{k1, k2, -k1, k2}, {k2, k3, -k2, k3 / 2}, {-k1, -k2, k1, -k2}, {k2, k3 / 2, -k2, k3}};
    for (int i = 0; i < 4; ++i)
      for (int j = 0; j < 4; ++j) K[s[i]][s[j]] = kb[i][j];
    double R[6][6] = {};
    for (int o = 0; o < 6; o += 3) {
      R[o][o] = cs, R[o][o + 1] = sn, R[o + 1][o] = -sn, R[o + 1][o + 1] = cs, R[o + 2][o + 2] = 1;
    }
    double G[6][6] = {};
    // Written out as four nested loops to stay independent of the module's own element. Its
    // vertical displacements and rotations have the opposite sign to the module's, but the
    // horizontal displacements compared later are the same in both conventions.
    for (int i = 0; i < 6; ++i)
      for (int j = 0; j < 6; ++j)
        for (int k = 0; k < 6; ++k)
          for (int l = 0; l < 6; ++l) G[i][j] += R[k][i] * K[k][l] * R[l][j];
    const int dof[6] = {3 * a, 3 * a + 1, 3 * a + 2, 3 * c, 3 * c + 1, 3 * c + 2};
    // Bars that share a node add up in the same cells, so this has to accumulate. Nothing is
    // restrained yet: the matrix stays singular until the caller drops the base equations.
    for (int i = 0; i < 6; ++i)
      for (int j = 0; j < 6; ++j) A[dof[i]][dof[j]] += G[i][j];
  }
  return A;
}

// Gaussian elimination with row exchange, followed by back substitution. Both arguments are copies
// because the elimination overwrites them. The matrix must be nonsingular, since no pivot is
// tested for zero before the division.
std::vector<double> gaussSolve(std::vector<std::vector<double>> A, std::vector<double> b) {
  const int n = static_cast<int>(b.size());
  for (int k = 0; k < n; ++k) {
    int piv = k;
    // Taking the largest entry of the column as pivot keeps every factor f at 1 or below in size,
    // which limits the growth of rounding errors.
    for (int i = k + 1; i < n; ++i)
      if (std::abs(A[i][k]) > std::abs(A[piv][k])) piv = i;
    std::swap(A[k], A[piv]);
    std::swap(b[k], b[piv]);
    for (int i = k + 1; i < n; ++i) {
      const double f = A[i][k] / A[k][k];
      for (int j = k; j < n; ++j) A[i][j] -= f * A[k][j];
      b[i] -= f * b[k];
    }
  }
  std::vector<double> x(static_cast<std::size_t>(n));
  // Runs from the last unknown upwards: row i needs every x[j] with j > i to be final already.
  for (int i = n - 1; i >= 0; --i) {
    double s = b[i];
    for (int j = i + 1; j < n; ++j) s -= A[i][j] * x[j];
    x[i] = s / A[i][i];
  }
  return x;
}

// The fixed seed repeats the same frames in every run with the same library. The dense solve
// shares only modeloPortico with the code under test, so it checks the element, the supports and
// the band solution, but not the numbering or the loads of the model.
TEST(FrameStiffnessFrame, RoofDisplacementMatchesADenseSolveOnRandomFrames) {
  std::mt19937 rng(20261212);
  std::uniform_real_distribution<double> u(0.0, 1.0);
  for (int trial = 0; trial < 12; ++trial) {
    DadosPortico d;
    d.ecs = 20000 + 20000 * u(rng);
    // Gives 2 to 5 column lines and, on the next line, 1 to 5 levels: at most 30 nodes, or 90
    // equations, which is cheap even for a dense solve.
    d.p = 2 + static_cast<int>(u(rng) * 4);
    d.v = 1 + static_cast<int>(u(rng) * 5);
    d.carga = trial % 2 ? ModeloCarga::Uniforme : ModeloCarga::Concentrada;
    for (int i = 0; i < d.v; ++i) {
      d.alturas.push_back(2.5 + 2 * u(rng));
      d.areaViga.push_back(800 + 3000 * u(rng));
      d.inerciaViga.push_back(50000 + 800000 * u(rng));
    }
    for (int j = 0; j < d.p; ++j) {
      d.areaPilar.push_back(800 + 3000 * u(rng));
      d.inerciaPilar.push_back(30000 + 500000 * u(rng));
    }
    for (int j = 0; j + 1 < d.p; ++j) d.vaos.push_back(3 + 5 * u(rng));
    const CalculoPortico r = CalculaRigidezPortico(shared::bandSolverKit(), d);
    ASSERT_TRUE(r.ok());

    // Dense system without the restrained equations of the base.
    const ModeloBarras m = modeloPortico(d);
    const auto A = denseStiffness(m);
    // The p base nodes come first, so their 3p equations form the leading block, and leaving it
    // out fixes the base. With p = 3 and v = 2 there are 27 equations, first is 9 and 18 remain.
    const int first = 3 * d.p, n = m.numeroEquacoes(), nf = n - first;
    std::vector<std::vector<double>> Af(static_cast<std::size_t>(nf), std::vector<double>(static_cast<std::size_t>(nf)));
    std::vector<double> bf(static_cast<std::size_t>(nf));
    for (int i = 0; i < nf; ++i) {
      bf[i] = m.cargas[first + i];
      for (int j = 0; j < nf; ++j) Af[i][j] = A[first + i][first + j];
    }
    const std::vector<double> x = gaussSolve(Af, bf);
    // Horizontal displacement of the first roof node, shifted by the equations left out. With p =
    // 3 and v = 2 that is node 7, equation index 18, found at x[18 - 9].
    const double delta = x[3 * d.v * d.p - first];
    EXPECT_NEAR(r.resultado.delta / delta, 1.0, 1e-9) << "trial " << trial;
  }
}

// ---- Column of variable section -----------------------------------------------------------------

DadosPilarVariavel column(std::vector<double> h, std::vector<double> A, std::vector<double> I, ModeloCarga carga,
                          double ecs = 25000.0) {
  DadosPilarVariavel d;
  d.ecs = ecs;
  // n is taken from the heights alone. Vectors of other lengths pass through unchanged, to be
  // judged by the calculation itself.
  d.n = static_cast<int>(h.size());
  d.carga = carga;
  d.alturas = std::move(h);
  d.areas = std::move(A);
  d.inercias = std::move(I);
  return d;
}

TEST(FrameStiffnessColumn, EqualSegmentsGiveTheSectionForEveryCountAndLoad) {
  for (ModeloCarga carga : {ModeloCarga::Concentrada, ModeloCarga::Uniforme}) {
    for (int n = 2; n <= 40; ++n) {
      const std::size_t s = static_cast<std::size_t>(n);
      // With equal segments the equivalent section must be the section itself, whatever the load:
      // 900000 cm4 is 0.009 m4 and 3000 cm2 is 0.3 m2. At n = 40 the 41 nodes give the 123
      // equations mentioned below.
      const auto d = column(std::vector<double>(s, 2.75), std::vector<double>(s, 3000), std::vector<double>(s, 900000), carga);
      const CalculoPilarVariavel r = CalculaRigidezPilarVariavel(shared::bandSolverKit(), d);
      ASSERT_TRUE(r.ok());
      EXPECT_NEAR(r.resultado.EIeq / (25000e3 * 0.009), 1.0, 1e-8) << n;  // rounding of 123 equations
      EXPECT_NEAR(r.resultado.Ieq / 0.009, 1.0, 1e-8) << n;
      EXPECT_NEAR(r.resultado.Aeq / 0.3, 1.0, 1e-12) << n;
    }
  }
}

TEST(FrameStiffnessColumn, TwoStepColumnsMatchTheirClosedForms) {
  const double A1 = 4000, I1 = 1.2e6, E = 25000e3, EI1 = E * I1 / 1e8;
  struct Case {
    std::vector<double> A, I;
    ModeloCarga carga;
    double ratio;
  };
  // The first segment is the lower one. Under the point load the flexibility integral of (H - x)^2
  // splits into 7/8 below and 1/8 above; halving the upper inertia gives 7/8 + 2/8 = 9/8, so the
  // ratio is 8/9. The uniform load integrates (H - x)^3, split 15/16 and 1/16, and gives 16/17.
  // With the weak half below, the sums are 15/8 and 31/16.
  const Case cases[] = {
      {{A1, A1 / 2}, {I1, I1 / 2}, ModeloCarga::Concentrada, 8.0 / 9.0},
      {{A1, A1 / 2}, {I1, I1 / 2}, ModeloCarga::Uniforme, 16.0 / 17.0},
      {{A1 / 2, A1}, {I1 / 2, I1}, ModeloCarga::Concentrada, 8.0 / 15.0},
      {{A1 / 2, A1}, {I1 / 2, I1}, ModeloCarga::Uniforme, 16.0 / 31.0},
  };
  for (const Case& c : cases) {
    const CalculoPilarVariavel r = CalculaRigidezPilarVariavel(shared::bandSolverKit(), column({3.5, 3.5}, c.A, c.I, c.carga));
    ASSERT_TRUE(r.ok());
    EXPECT_NEAR(r.resultado.EIeq / (c.ratio * EI1), 1.0, 1e-12);
    EXPECT_NEAR(r.resultado.Ieq, r.resultado.EIeq / E, 1e-15);
    // Axial flexibilities add up: 2h / (h / A1 + 2h / A1) = 2/3 A1, about 2667 cm2 or 0.267 m2.
    // The order of the two segments makes no difference to this value, unlike EIeq.
    EXPECT_NEAR(r.resultado.Aeq / (2.0 / 3.0 * A1 / 1e4), 1.0, 1e-12);
  }
}

// Top displacement by integration of the curvature M / EI against the unit-load moment (H - x):
// three-point Gauss-Legendre on every segment, exact for the quartic integrand of the uniform load.
double integratedTopDisplacement(const DadosPilarVariavel& d) {
  double H = 0;
  for (double h : d.alturas) H += h;
  // Points and weights belong to the interval -1 to 1; the weights add up to 2, which the factor h
  // / 2 below turns into the segment length. Three points are exact for polynomials up to degree
  // five.
  const double gx[3] = {-std::sqrt(0.6), 0.0, std::sqrt(0.6)}, gw[3] = {5.0 / 9, 8.0 / 9, 5.0 / 9};
  double delta = 0, y0 = 0;
  for (int i = 0; i < d.n; ++i) {
    // Integrating segment by segment is required, because EI jumps at the joints and the rule is
    // exact only where it is constant.
    const double h = d.alturas[i], EI = 1000 * d.ecs * d.inercias[i] / 1e8;
    for (int g = 0; g < 3; ++g) {
      const double x = y0 + h / 2 * (1 + gx[g]);
      const double arm = H - x;
      // Moment at height x: 1000 * arm for the point load at the top, 10 * arm^2 / 2 for a uniform
      // load of 10 per metre. These must match the loads used by the module, because delta itself
      // is compared and not a ratio of stiffnesses.
      const double M = d.carga == ModeloCarga::Concentrada ? 1000 * arm : 10 * arm * arm / 2;
      delta += gw[g] * h / 2 * M * arm / EI;
    }
    y0 += h;
  }
  return delta;
}

TEST(FrameStiffnessColumn, SteppedColumnsMatchTheIntegratedCurvature) {
  std::mt19937 rng(1212);
  std::uniform_real_distribution<double> u(0.0, 1.0);
  for (int trial = 0; trial < 20; ++trial) {
    // Between 2 and 40 segments, the range accepted for n, with inertias that may differ about a
    // hundredfold within one column.
    const int n = 2 + static_cast<int>(u(rng) * 39);
    std::vector<double> h, A, I;
    for (int i = 0; i < n; ++i) {
      h.push_back(0.5 + 4 * u(rng));
      A.push_back(500 + 5000 * u(rng));
      I.push_back(2e4 + 2e6 * u(rng));
    }
    const auto d = column(h, A, I, trial % 2 ? ModeloCarga::Uniforme : ModeloCarga::Concentrada, 21000 + 10000 * u(rng));
    const CalculoPilarVariavel r = CalculaRigidezPilarVariavel(shared::bandSolverKit(), d);
    ASSERT_TRUE(r.ok());
    EXPECT_NEAR(r.resultado.delta / integratedTopDisplacement(d), 1.0, 1e-8) << "trial " << trial;
    double sh = 0, sha = 0;
    for (int i = 0; i < n; ++i) sh += h[i], sha += h[i] / (A[i] / 1e4);
    // Aeq is the height divided by the sum of h / A, a harmonic mean in which thin segments weigh
    // more than in a plain average. Areas are converted from cm2 to m2 first.
    EXPECT_NEAR(r.resultado.Aeq, sh / sha, 1e-12 * r.resultado.Aeq);
  }
}

TEST(FrameStiffnessColumn, ChecksInTheWindowsOrder) {
  struct Case {
    const char* name;
    DadosPilarVariavel d;
    StiffnessCheck stop;
    const char* focus;
  };
  const ModeloCarga c = ModeloCarga::Concentrada;
  // column always sets n to the number of heights, so a count that disagrees with the rows has to
  // be forced afterwards.
  auto counted = [](DadosPilarVariavel d, int n) {
    d.n = n;
    return d;
  };
  // The second entry has its zero height in the last row and its zero area in the first, so the
  // expected stop proves that all the heights are checked before any area. The fourth has both
  // values zero in one row, where the area is reported first. A zero or negative Ecs passes the
  // data checks and is stopped as singular.
  const Case cases[] = {
      {"grid for another n", counted(column({3, 3}, {1, 1}, {1, 1}, c), 3), StiffnessCheck::SegmentDataOutdated, "Command8"},
      {"heights before areas", column({3, 3, 0}, {0, 1, 1}, {1, 1, 1}, c), StiffnessCheck::SegmentHeightZero, "Command8"},
      {"area", column({3, 3, 3}, {1, 0, 1}, {1, 1, 1}, c), StiffnessCheck::SegmentAreaZero, "Command8"},
      {"area of a row before its inertia", column({3, 3}, {1, 0}, {1, 0}, c), StiffnessCheck::SegmentAreaZero, "Command8"},
      {"inertia", column({3, 3}, {1, 1}, {1, -2}, c), StiffnessCheck::SegmentInertiaZero, "Command8"},
      {"Ecs zero", column({3, 3}, {1, 1}, {1, 1}, c, 0.0), StiffnessCheck::Singular, ""},
      {"Ecs negative", column({3, 3}, {1, 1}, {1, 1}, ModeloCarga::Uniforme, -5.0), StiffnessCheck::Singular, ""},
  };
  for (const Case& k : cases) {
    const CalculoPilarVariavel r = CalculaRigidezPilarVariavel(shared::bandSolverKit(), k.d);
    ASSERT_FALSE(r.ok()) << k.name;
    EXPECT_EQ(r.recusa->id, k.stop) << k.name;
    EXPECT_EQ(r.recusa->focus, k.focus) << k.name;
  }
  EXPECT_EQ(stiffnessMessageText(StiffnessCheck::SegmentInertiaZero),
            "Você está fornecendo uma inércia nula para a seção do segmentos. Revise os dados.");
}

}  // namespace
}  // namespace zirta::frames::stiffness

namespace zirta::frames::stiffness {
namespace {

TEST(FrameStiffnessInput, DataWindowChecksInOrder) {
  // Reference modulus for fck = 25, about 27208. The accepted band from 0.7 to 1.3 times this
  // value runs from about 19046 to 35370, and the cases step 1e-6 to either side of its edges.
  const double eref25 = 18275.0 * std::cbrt(3.3);
  struct Case {
    const char* name;
    std::vector<StiffnessMessage> stops;
    std::vector<StiffnessCheck> expected;
  };
  // An Ecs of 0 ends the checks: the 50 segments of that case go unreported. An Ecs outside the
  // band does not, so the case with n = 1 yields two messages, in that order. Comparing whole
  // lists also catches surplus messages, and an empty list means accepted.
  const Case cases[] = {
      {"fck 15", verificaDadosPilarVariavel(15, 25000, 2), {StiffnessCheck::FckBelow20}},
      {"fck 95", verificaDadosPortico(95, 25000, 3, 2), {StiffnessCheck::FckAbove90}},
      {"Ecs 0", verificaDadosPilarVariavel(25, 0, 50), {StiffnessCheck::EcsNotPositive}},
      {"Ecs just above 0.7 Eref", verificaDadosPilarVariavel(25, 0.7 * eref25 + 1e-6, 3), {}},
      {"Ecs just below 0.7 Eref", verificaDadosPilarVariavel(25, 0.7 * eref25 - 1e-6, 3), {StiffnessCheck::EcsOutOfRange}},
      {"Ecs above 1.3 Eref, then n", verificaDadosPilarVariavel(25, 1.3 * eref25 + 1e-6, 1),
       {StiffnessCheck::EcsOutOfRange, StiffnessCheck::TooFewSegments}},
      {"n 41", verificaDadosPilarVariavel(25, eref25, 41), {StiffnessCheck::TooManySegments}},
      {"n 40", verificaDadosPilarVariavel(25, eref25, 40), {}},
      {"p 1", verificaDadosPortico(25, eref25, 1, 3), {StiffnessCheck::TooFewColumnLines}},
      {"p 41", verificaDadosPortico(25, eref25, 41, 3), {StiffnessCheck::TooManyColumnLines}},
      {"v 0", verificaDadosPortico(25, eref25, 40, 0), {StiffnessCheck::TooFewBeamLevels}},
      {"p 40 v 1", verificaDadosPortico(25, eref25, 40, 1), {}},
  };
  for (const Case& c : cases) {
    std::vector<StiffnessCheck> got;
    for (const StiffnessMessage& m : c.stops) got.push_back(m.id);
    EXPECT_EQ(got, c.expected) << c.name;
  }
  const StiffnessMessage q = makeStiffnessMessage(StiffnessCheck::EcsOutOfRange);
  EXPECT_EQ(q.style, 36);
  EXPECT_EQ(q.focus, "Text2");
  EXPECT_EQ(makeStiffnessMessage(StiffnessCheck::FckBelow20).focus, "");
  // "Vigas": limits of the tables first, then counts that leave a grid without data rows.
  EXPECT_EQ(verificaVigasPortico(41, 101)->id, StiffnessCheck::TooManyBeamLevels);
  // With 41 and 101 both limits are exceeded and the levels win; with 3 levels the same 41 column
  // lines are reported. The result is empty when the counts are acceptable, as in the last check,
  // so each -> here relies on a message being present.
  EXPECT_EQ(verificaVigasPortico(41, 3)->id, StiffnessCheck::TooManyColumnLines);
  EXPECT_EQ(verificaVigasPortico(1, 3)->text, "O número mínimo de pilares é igual a 2.");
  EXPECT_EQ(verificaVigasPortico(3, 0)->text, "O número mínimo de vigas é igual a 1.");
  EXPECT_FALSE(verificaVigasPortico(3, 2));
}

}  // namespace
}  // namespace zirta::frames::stiffness

namespace zirta::frames::stiffness {
namespace {

// Absurd data (read from a file or typed with many digits): the results are either finite, to be written
// in full digits, or refused; never a value without digits ("Inf", "NaN").
TEST(FrameStiffnessColumn, ResultsBeyondTheNumberRangeAreRefused) {
  // The extreme inertia must be accepted and the extreme height refused, so the limit is whether
  // the result can be represented and not whether the input is plausible.
  struct Case {
    const char* what;
    double h, A, I;
    ModeloCarga carga;
    bool refused;
  } cases[] = {
      {"usual", 2.75, 3000, 900000, ModeloCarga::Concentrada, false},
      {"inertia of 1E+30 cm4: EIeq of 1E+33, shown in full", 2.75, 3000, 1e30, ModeloCarga::Concentrada, false},
      {"heights of 1E+77 m: the fourth power overflows", 1e77, 3000, 900000, ModeloCarga::Uniforme, true},
  };
  for (const Case& c : cases) {
    // Two equal segments double the height, and that decides the last case: 1e77 to the fourth
    // power is 1e308 and still fits a double, but the total of 2e77 gives 1.6e309, beyond the
    // maximum of about 1.8e308.
    const auto d = column({c.h, c.h}, {c.A, c.A}, {c.I, c.I}, c.carga);
    const CalculoPilarVariavel r = CalculaRigidezPilarVariavel(shared::bandSolverKit(), d);
    if (c.refused) {
      ASSERT_FALSE(r.ok()) << c.what;
      EXPECT_EQ(r.recusa->id, StiffnessCheck::ResultTooLarge) << c.what;
      // rfind with start position 0 can match only at the beginning, so this tests the prefix and
      // leaves the rest of the message free to change.
      EXPECT_EQ(r.recusa->text.rfind("Os dados fornecidos levam a resultados grandes demais", 0), 0u);
    } else {
      ASSERT_TRUE(r.ok()) << c.what;
      EXPECT_TRUE(std::isfinite(r.resultado.EIeq) && std::isfinite(r.resultado.Ieq)) << c.what;
    }
  }
}

}  // namespace
}  // namespace zirta::frames::stiffness
