/*
 * Checks the plane-frame analysis against statics, closed-form sways, fixed reference figures and
 * a dense solver written here for comparison. Tests take an input from the fixtures, change the
 * fields they need and pass it through calculate, which builds a model and, if that succeeds,
 * analyses it with one solver kit. expectEquilibrium and expectDenseAgreement then judge the
 * results; both get their loads from lastLoads, so a P-delta run is held to the forces of its
 * final solution and not just to the applied ones. The kit is shared by the tests, so what it
 * holds belongs to the latest calculation.
 */
#include "frames/core/PlaneFrameAnalysis.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "frames/core/PlaneFrameFixtures.h"

namespace zirta::frames {
namespace {

using test::infilledPanel;
using test::portal;
using test::regularFrame;

// The kit is created on the first call and the same object comes back on later calls. A test can
// therefore call testKit() itself and read what calculate() left in it.
shared::BandSolverKit& testKit() {
  static auto kit = std::make_unique<shared::BandSolverKit>();
  return *kit;
}

// Runs the two stages separately so that an observer can be handed to the second. If no model
// could be built, its stop becomes the only message and the analysis is never called; the stop is
// dereferenced unchecked, so a build without a model has to supply one.
PlaneFrameOutcome calculate(const PlaneFrameInput& in, const PlaneFramePassObserver& observer = {}) {
  PlaneFrameModelOutcome built = buildPlaneFrameModel(in);
  if (!built.model) {
    PlaneFrameOutcome out;
    out.messages.push_back(*built.stop);
    return out;
  }
  return analisaPortico(*built.model, testKit(), observer);
}

// An absent gammaZ or q counts as finite, because leaving them out is a valid outcome; only a
// value that is present can fail here.
bool allFinite(const PlaneFrameResults& r) {
  auto fin = [](double x) { return std::isfinite(x); };
  for (const auto& b : r.beams) {
    if (!fin(b.ma) || !fin(b.mb) || !fin(b.v)) return false;
  }
  for (const auto& c : r.columns) {
    if (!fin(c.n) || !fin(c.mBase) || !fin(c.mTopo) || !fin(c.v)) return false;
  }
  for (const auto& f : r.foundations) {
    if (!fin(f.n) || !fin(f.v) || !fin(f.m)) return false;
  }
  for (double u : r.displacements) {
    if (!fin(u)) return false;
  }
  return fin(r.meanDisplacementCm) && (!r.gammaZ || fin(*r.gammaZ)) && (!r.q || fin(*r.q));
}

// The horizontal loads of the last solution: the level forces, plus the fictitious P-delta forces built
// from the solution before it.
std::vector<double> lastLoads(const PlaneFrameModel& m, const PlaneFrameResults& r) {
  // The model's own forces stay untouched: the fictitious ones are added to this copy, which is
  // all a first-order run or a single solution needs.
  std::vector<double> f = m.horizontalForces;
  if (m.pDelta && r.lastPassIterates.size() >= 2) {
    // The last iterate is the answer, so the one before it produced its loads. For the portal,
    // with iterates 0.0007550, 0.0007693 and 0.0007696, the second is used: 0.0007693 * 1500 / 3 =
    // 0.385, which raises the level force from 20 to about 20.385.
    const std::vector<double>& prev = r.lastPassIterates[r.lastPassIterates.size() - 2];
    for (int i = 1; i <= m.v; ++i) {
      f[i - 1] = prev[i - 1] * m.verticalLoads[i - 1] / m.levelHeight(i) + f[i - 1];
    }
  }
  return f;
}

// Statics of the whole frame and of every bar, from the results alone, to `tol` relative.
void expectEquilibrium(const PlaneFrameModel& m, const PlaneFrameResults& r, double tol = 1e-9) {
  // The absolute sums next to the signed ones set the scale of the tolerances. Forces that cancel,
  // such as 10 and -10, have a signed sum of zero, and a tolerance relative to that would reject
  // plain rounding.
  const std::vector<double> loads = lastLoads(m, r);
  double sumF = 0.0, sumAbsF = 0.0, sumFz = 0.0, sumAbsFz = 0.0;
  for (int i = 1; i <= m.v; ++i) {
    sumF += loads[i - 1];
    sumAbsF += std::abs(loads[i - 1]);
    sumFz += loads[i - 1] * m.levelHeight(i);
    sumAbsFz += std::abs(loads[i - 1] * m.levelHeight(i));
  }
  double sumV = 0.0, sumN = 0.0, sumM = 0.0, scaleN = sumAbsF;
  for (int c = 1; c <= m.p; ++c) {
    const PlaneFrameFoundation& f = r.foundations[c - 1];
    sumV += f.v;
    sumN += f.n;
    // Moments are taken about the origin, so each foundation adds its own moment and its axial
    // force times its x. In the portal that is 18.48 + 18.08 + 4.69 * 5 = 60.01, against an
    // overturning moment of 20 * 3 = 60.
    sumM += f.m + f.n * m.x[c - 1];
    // The scale starts from the horizontal loads and grows to the largest foundation force, so the
    // vertical balance is still judged sensibly when the axial forces are tiny.
    scaleN = std::max(scaleN, std::abs(f.n));
  }
  // The 1e-300 terms keep a tolerance above zero when all loads are zero; the reactions must then
  // vanish for practical purposes.
  EXPECT_NEAR(sumV, sumF, tol * std::max(sumAbsF, 1e-300) + 1e-300);
  EXPECT_NEAR(sumN, 0.0, tol * scaleN + 1e-300);
  EXPECT_NEAR(sumM, sumFz, tol * std::max(sumAbsFz, 1e-300) * 10 + 1e-300);

  // One moment scale serves the whole frame. A bar whose own moments are close to zero still
  // carries rounding from the rest of the solution, and a scale of its own would be too strict.
  double scaleM = 0.0;
  for (const auto& b : r.beams) scaleM = std::max({scaleM, std::abs(b.ma), std::abs(b.mb)});
  for (const auto& c : r.columns) scaleM = std::max({scaleM, std::abs(c.mBase), std::abs(c.mTopo)});
  for (const auto& b : r.beams) {
    const double L = m.baySpans[b.bay - 1];
    // No load acts between the ends of a bar, so its moment varies linearly and the shear is the
    // slope. Portal beam: 11.8 - 4.69 * 5 = -11.65, which matches -11.64 within the rounding of
    // the quoted figures.
    EXPECT_NEAR(b.mb, b.ma + b.v * L, tol * scaleM + 1e-300);
  }
  for (const auto& c : r.columns) {
    const double h = m.storeyHeights[c.storey - 1];
    EXPECT_NEAR(c.mTopo, c.mBase + c.v * h, tol * scaleM + 1e-300);
  }
  EXPECT_TRUE(allFinite(r));
}

TEST(PlaneFrameAnalysis, PortalFirstOrder) {
  const PlaneFrameOutcome out = calculate(portal());
  ASSERT_TRUE(out.ok());
  EXPECT_TRUE(out.messages.empty());
  const PlaneFrameResults& r = *out.results;
  EXPECT_NEAR(r.displacements[0], 0.0007550, 5e-8);
  EXPECT_NEAR(r.meanDisplacementCm, 0.0755, 5e-4);
  ASSERT_EQ(r.beams.size(), 1u);
  EXPECT_NEAR(r.beams[0].ma, 11.8, 0.005);
  EXPECT_NEAR(r.beams[0].mb, -11.64, 0.005);
  EXPECT_NEAR(r.beams[0].v, -4.69, 0.005);
  ASSERT_EQ(r.columns.size(), 2u);
  // Each row lists n, mBase, mTopo and v of one column. The foundation under it must repeat n and
  // v and show mBase with the opposite sign, so 18.48 for -18.48.
  const double col[2][4] = {{-4.69, -18.48, 11.8, 10.09}, {4.69, -18.08, 11.64, 9.91}};
  for (int c = 0; c < 2; ++c) {
    EXPECT_EQ(r.columns[c].line, c + 1);
    EXPECT_EQ(r.columns[c].storey, 1);
    EXPECT_NEAR(r.columns[c].n, col[c][0], 0.005);
    EXPECT_NEAR(r.columns[c].mBase, col[c][1], 0.005);
    EXPECT_NEAR(r.columns[c].mTopo, col[c][2], 0.005);
    EXPECT_NEAR(r.columns[c].v, col[c][3], 0.005);
    EXPECT_NEAR(r.foundations[c].n, col[c][0], 0.005);
    EXPECT_NEAR(r.foundations[c].v, col[c][3], 0.005);
    EXPECT_NEAR(r.foundations[c].m, -col[c][1], 0.005);
  }
  ASSERT_TRUE(r.gammaZ.has_value());
  // Both indices follow from one ratio: 1500 * 0.000755 / (20 * 3) = 0.0189. That rounds to 0.02
  // for q, and 1 / (1 - 0.0189) = 1.019 rounds to 1.02 for gammaZ.
  EXPECT_NEAR(*r.gammaZ, 1.02, 0.005);
  ASSERT_TRUE(r.q.has_value());
  EXPECT_NEAR(*r.q, 0.02, 0.005);
  EXPECT_EQ(r.totalVerticalLoad, 1500.0);
  EXPECT_EQ(r.passes, 1);
  EXPECT_EQ(r.solutionsPerPass, std::vector<int>{1});
  expectEquilibrium(*out.model, r);
}

TEST(PlaneFrameAnalysis, PortalWithPDelta) {
  PlaneFrameInput in = portal();
  in.pDelta = true;
  const PlaneFrameOutcome out = calculate(in);
  ASSERT_TRUE(out.ok());
  EXPECT_TRUE(out.messages.empty());
  const PlaneFrameResults& r = *out.results;
  ASSERT_EQ(r.lastPassIterates.size(), 3u);
  EXPECT_EQ(r.solutionsPerPass, std::vector<int>{3});
  const double u1 = r.lastPassIterates[0][0], u2 = r.lastPassIterates[1][0], u3 = r.lastPassIterates[2][0];
  EXPECT_NEAR(u1, 0.0007550, 5e-8);
  EXPECT_NEAR(u2, 0.0007693, 5e-8);
  EXPECT_NEAR(u3, 0.0007696, 5e-8);
  // These two relative changes explain the three solutions: 0.0185 is above the 0.01 limit, so
  // another solution is made, and 0.00035 is below it, so the iteration ends.
  EXPECT_NEAR((u2 - u1) / u2, 0.0185, 5e-5);
  EXPECT_NEAR((u3 - u2) / u3, 0.00035, 5e-6);
  // Exact equality is meant: the reported sway has to be the last iterate itself, not a value
  // computed again or extrapolated from the sequence.
  EXPECT_EQ(r.displacements[0], u3);
  EXPECT_NEAR(r.beams[0].ma, 12.02, 0.005);
  EXPECT_FALSE(r.gammaZ.has_value());
  EXPECT_FALSE(r.q.has_value());
  expectEquilibrium(*out.model, r);

  // Without vertical load the second solution repeats the first.
  in.verticalLoads = {0.0};
  // The fictitious forces are zero here, so the relative change is zero as well. Two solutions are
  // still the minimum, since there is no change to measure before the second.
  const PlaneFrameOutcome none = calculate(in);
  ASSERT_TRUE(none.ok());
  EXPECT_EQ(none.results->solutionsPerPass, std::vector<int>{2});
  EXPECT_EQ(none.results->lastPassIterates[1], none.results->lastPassIterates[0]);
}

// A sway frame is linear in its level forces, so with a single loaded node the P-delta sequence is
// u(n+1) = u1 + theta u(n), theta = P u1 / (H h), which tends to u1 / (1 - theta).
TEST(PlaneFrameAnalysis, PDeltaSequenceFollowsTheAmplification) {
  // The loads give theta of about 0.019, 0.19 and 0.755, from quick to slow convergence, all below
  // 1 so that the sequence has a limit.
  for (const double load : {1500.0, 15000.0, 60000.0}) {
    PlaneFrameInput in = portal();
    in.pDelta = true;
    in.verticalLoads = {load};
    const PlaneFrameOutcome out = calculate(in);
    ASSERT_TRUE(out.ok());
    const auto& it = out.results->lastPassIterates;
    const double u1 = it[0][0];
    const double theta = load * u1 / (20.0 * 3.0);
    if (load == 1500.0) {
      EXPECT_NEAR(theta, 0.01888, 5e-6);
    }
    for (std::size_t k = 1; k < it.size(); ++k) {
      // The tolerance is relative to the iterate, so the recurrence is checked to rounding at each
      // step and not only at the end.
      EXPECT_NEAR(it[k][0], u1 + theta * it[k - 1][0], 1e-12 * it[k][0]) << load;
    }
    const double limit = u1 / (1.0 - theta);
    const double last = it.back()[0];
    // For this recurrence the remaining error is theta / (1 - theta) times the last change, and
    // the last change is at most 1 % of the sway. With theta 0.755 the bound is 0.01 * 3.08, so a
    // converged result may still lie about 3 % from the limit.
    EXPECT_LT(std::abs(last - limit) / limit, 0.01 * theta / (1.0 - theta) + 1e-12) << load;
    const std::size_t n = it.size();
    EXPECT_LE(std::abs((it[n - 1][0] - it[n - 2][0]) / it[n - 1][0]), 0.01);
    // The iteration must not run on after it has converged: the change before the last one still
    // had to exceed the limit. With two solutions there is no earlier change to look at.
    if (n > 2) {
      EXPECT_GT(std::abs((it[n - 2][0] - it[n - 3][0]) / it[n - 2][0]), 0.01);
    }
    expectEquilibrium(*out.model, *out.results);
  }
}

TEST(PlaneFrameAnalysis, PDeltaThatDivergesStopsAtFiftySolutionsWithAWarning) {
  PlaneFrameInput in = portal();
  in.pDelta = true;
  in.verticalLoads = {1.0e6};  // theta about 12: the sway grows without bound
  const PlaneFrameOutcome out = calculate(in);
  // Running out of solutions is a warning and not a stop, so results are still delivered, together
  // with the message.
  ASSERT_TRUE(out.ok());
  ASSERT_EQ(out.messages.size(), 1u);
  EXPECT_EQ(out.messages[0].id, PlaneFrameCheck::NoConvergence);
  EXPECT_EQ(out.results->solutionsPerPass, std::vector<int>{50});
  ASSERT_EQ(out.results->lastPassIterates.size(), 50u);
  EXPECT_EQ(out.results->displacements[0], out.results->lastPassIterates[49][0]);
  // Equilibrium holds even without convergence, because each solution balances the loads it was
  // given, and lastLoads rebuilds those from iterate 49.
  expectEquilibrium(*out.model, *out.results);

  // A sway that leaves the range of the numbers ends the iteration on the last finite solution.
  in.ecs = 0.001;
  in.verticalLoads = {1.0e9};
  const PlaneFrameOutcome over = calculate(in);
  ASSERT_TRUE(over.ok());
  ASSERT_EQ(over.messages.size(), 1u);
  EXPECT_EQ(over.messages[0].id, PlaneFrameCheck::NoConvergence);
  const int solutions = over.results->solutionsPerPass.at(0);
  EXPECT_LT(solutions, 50);
  // These assertions come before the element accesses below, since back() or [0] on an empty
  // vector is undefined and would end the whole test program.
  ASSERT_GT(solutions, 0);
  ASSERT_EQ(over.results->lastPassIterates.size(), static_cast<std::size_t>(solutions));
  ASSERT_FALSE(over.results->displacements.empty());
  ASSERT_FALSE(over.results->lastPassIterates.back().empty());
  EXPECT_EQ(over.results->displacements[0], over.results->lastPassIterates.back()[0]);
  EXPECT_TRUE(allFinite(*over.results));
}

// Fixed-base portal with rigid bars in the axial sense: H h^3 / (24 E Ic) (6k + 4) / (6k + 1),
// k = (Ib / L) / (Ic / h).
TEST(PlaneFrameAnalysis, PortalMatchesTheClosedFormWhenBarsAreAxiallyRigid) {
  PlaneFrameInput in = portal();
  in.columnAreas = {1600.0e6, 1600.0e6};
  in.beamAreas = {1000.0e6};
  const PlaneFrameOutcome out = calculate(in);
  ASSERT_TRUE(out.ok());
  const double E = 25.0e6, Ic = 0.002, Ib = 0.002, h = 3.0, L = 5.0, H = 20.0;
  // Worked through: k = 0.0004 / 0.000667 = 0.6, the sway factor is 7.6 / 4.6 = 1.652, and 20 * 27
  // / (24 * 25e6 * 0.002) = 0.00045, giving 0.0007435. The ordinary portal sways 0.000755; the
  // difference is the axial shortening that the huge areas remove here.
  const double k = (Ib / L) / (Ic / h);
  const double expected = H * h * h * h / (24.0 * E * Ic) * (6.0 * k + 4.0) / (6.0 * k + 1.0);
  EXPECT_NEAR(expected, 0.0007435, 5e-8);
  EXPECT_NEAR(out.results->displacements[0], expected, 1e-6 * expected);
  // Axial stiffnesses a billion times the sway stiffness cost about nine digits of the solution.
  expectEquilibrium(*out.model, *out.results, 1e-6);
}

// Two cantilever columns tied by pin-like links (beams of negligible bending and very large axial
// stiffness): the pair is one cantilever of inertia 2 Ic under the level forces.
TEST(PlaneFrameAnalysis, TiedCantileverColumnsMatchTheBeamDeflection) {
  PlaneFrameInput in = regularFrame(2, 3);
  in.storeyHeights = {3.0, 4.0, 2.5};
  in.beamAreas.assign(3, 1.0e8);
  in.beamInertias.assign(3, 1.0e-6);
  in.horizontalForces = {10.0, -4.0, 7.0};
  const PlaneFrameOutcome out = calculate(in);
  ASSERT_TRUE(out.ok());
  // The links carry practically no moment but force equal sways, so the two columns share the load
  // by bending alone and their inertias add: EI = 25e6 * 0.0032 = 80000.
  const double EI = 25.0e6 * 2.0 * 0.0016;
  // Heights above the base, summed from the storey heights 3, 4 and 2.5.
  const double z[3] = {3.0, 7.0, 9.5};
  for (int i = 0; i < 3; ++i) {
    double u = 0.0;
    for (int k = 0; k < 3; ++k) {
      const double a = z[k], x = z[i], P = in.horizontalForces[k];
      // Superposes the three level forces. Up to the loaded height the column bends, and above it
      // the column stays straight, hence the two formulas, which agree at x = a. The force 7 at
      // 9.5 moves the top by 7 * 9.5^3 / (3 * 80000) = 0.0250.
      u += x <= a ? P * x * x * (3 * a - x) / (6 * EI) : P * a * a * (3 * x - a) / (6 * EI);
    }
    EXPECT_NEAR(out.results->displacements[i], u, 1e-6 * std::abs(u)) << "level " << i + 1;
  }
  // The stiff links cost digits of the solution (axial over bending stiffness about 1e6 to 1e9).
  expectEquilibrium(*out.model, *out.results, 1e-6);
}

// ---- An independent dense solution: standard rotation T^T k T, Gaussian elimination with pivoting.

struct DenseSolution {
  std::vector<double> d;  // every degree of freedom, bases included
};

// Copies the fixture's closed-form matrix into nested vectors, so that bars and struts can share
// one element type.
std::vector<std::vector<double>> denseLocal(double L, double EA, double EI, double a) {
  std::vector<std::vector<double>> k;
  for (const auto& row : test::closedFormLocal(L, EA, EI, a)) k.emplace_back(row.begin(), row.end());
  return k;
}

// The nodes are numbered from 1, and c and s are the cosine and sine of the direction from n1 to
// n2. Swapping the nodes would reverse the local axes and with them the meaning of the end forces.
struct DenseElement {
  int n1, n2;
  std::vector<std::vector<double>> k;  // local
  double c, s;
};

// Bars come first, in the model's order, and struts after them; expectDenseAgreement computes bar
// positions from that order. There must be a factor for each strut, at the same index.
std::vector<DenseElement> denseElements(const PlaneFrameModel& m, const std::vector<double>& factors) {
  std::vector<DenseElement> out;
  auto geometry = [&](int n1, int n2, double& L, double& c, double& s) {
    const double dx = m.x[n2 - 1] - m.x[n1 - 1], dy = m.y[n2 - 1] - m.y[n1 - 1];
    L = std::hypot(dx, dy);
    c = dx / L;
    s = dy / L;
  };
  for (const PlaneFrameBar& b : m.bars) {
    double L, c, s;
    geometry(b.startNode, b.endNode, L, c, s);
    out.push_back({b.startNode, b.endNode, denseLocal(L, m.E * b.area, m.E * b.inertia, b.alpha), c, s});
  }
  for (std::size_t i = 0; i < m.struts.size(); ++i) {
    const PlaneFrameStrut& st = m.struts[i];
    double L, c, s;
    geometry(st.startNode, st.endNode, L, c, s);
    // A strut resists only along its axis, so the four axial terms are the only ones set and its
    // ends transfer no shear or moment. A panel factor of zero leaves the whole matrix zero, which
    // equals having no strut.
    std::vector<std::vector<double>> k(6, std::vector<double>(6, 0.0));
    const double axial = m.masonryModulus * m.wallThickness * st.width * factors[i] / L;
    k[0][0] = k[3][3] = axial;
    k[0][3] = k[3][0] = -axial;
    out.push_back({st.startNode, st.endNode, k, c, s});
  }
  return out;
}

// Turns global components into local ones, with the same 3 by 3 block for each end; rotations are
// unchanged. For a column going up, c = 0 and s = 1, so local axial is global y and local
// transverse is minus global x.
std::vector<std::vector<double>> transform(double c, double s) {
  std::vector<std::vector<double>> t(6, std::vector<double>(6, 0.0));
  for (int b = 0; b < 6; b += 3) {
    t[b][b] = c;
    t[b][b + 1] = s;
    t[b + 1][b] = -s;
    t[b + 1][b + 1] = c;
    t[b + 2][b + 2] = 1.0;
  }
  return t;
}

// Solves for the free degrees of freedom only, as full rows without using symmetry or bandwidth.
// The free matrix has to be nonsingular, since the pivots are divided by without a test.
DenseSolution denseSolve(const PlaneFrameModel& m, const std::vector<DenseElement>& elements,
                         const std::vector<double>& levelLoads) {
  const int n = m.equations();
  const int fixed = 3 * m.p;  // the base nodes come first
  const int nf = n - fixed;
  // The extra column holds the loads, so row swaps and eliminations treat both sides of the
  // equations together. A portal has 12 equations, 6 of them fixed, leaving 6 rows of 7 entries.
  std::vector<std::vector<double>> K(nf, std::vector<double>(nf + 1, 0.0));
  for (const DenseElement& e : elements) {
    const auto t = transform(e.c, e.s);
    double kg[6][6];
    for (int i = 0; i < 6; ++i) {
      for (int j = 0; j < 6; ++j) {
        double sum = 0.0;
        for (int a = 0; a < 6; ++a) {
          // One entry of the global matrix, T^T k T: the first factor is read with its indices
          // exchanged, which is the transpose.
          for (int b = 0; b < 6; ++b) sum += t[a][i] * e.k[a][b] * t[b][j];
        }
        kg[i][j] = sum;
      }
    }
    const int dof[6] = {3 * (e.n1 - 1), 3 * (e.n1 - 1) + 1, 3 * (e.n1 - 1) + 2,
                        3 * (e.n2 - 1), 3 * (e.n2 - 1) + 1, 3 * (e.n2 - 1) + 2};
    for (int i = 0; i < 6; ++i) {
      for (int j = 0; j < 6; ++j) {
        // Rows and columns of the bases are left out. Their displacements are zero, so they would
        // add nothing to the free equations.
        if (dof[i] >= fixed && dof[j] >= fixed) K[dof[i] - fixed][dof[j] - fixed] += kg[i][j];
      }
    }
  }
  // Sway equations are numbered from 1 over all degrees of freedom, hence both subtractions:
  // equation 7 of a portal is row 7 - 1 - 6 = 0.
  for (int i = 1; i <= m.v; ++i) K[m.swayEquation(i) - 1 - fixed][nf] = levelLoads[i - 1];
  for (int col = 0; col < nf; ++col) {
    int piv = col;
    for (int r = col + 1; r < nf; ++r) {
      if (std::abs(K[r][col]) > std::abs(K[piv][col])) piv = r;
    }
    // Bringing the largest remaining entry to the diagonal keeps the factors f at most 1 in size,
    // which limits the growth of rounding errors.
    std::swap(K[col], K[piv]);
    for (int r = col + 1; r < nf; ++r) {
      const double f = K[r][col] / K[col][col];
      if (f == 0.0) continue;
      for (int c = col; c <= nf; ++c) K[r][c] -= f * K[col][c];
    }
  }
  DenseSolution sol;
  sol.d.assign(static_cast<std::size_t>(n), 0.0);
  // Solves from the last row upwards, since each row needs the unknowns to its right. The base
  // entries keep the zeros they were assigned.
  for (int r = nf - 1; r >= 0; --r) {
    double sum = K[r][nf];
    for (int c = r + 1; c < nf; ++c) sum -= K[r][c] * sol.d[c + fixed];
    sol.d[r + fixed] = sum / K[r][r];
  }
  return sol;
}

// Takes the global end displacements, turns them into local axes and multiplies by the local
// stiffness. The result is axial force, shear and moment at n1 in 0 to 2 and the same at n2 in 3
// to 5.
std::vector<double> denseForces(const DenseElement& e, const DenseSolution& s) {
  const auto t = transform(e.c, e.s);
  double dg[6], dl[6];
  for (int c = 0; c < 3; ++c) {
    dg[c] = s.d[3 * (e.n1 - 1) + c];
    dg[c + 3] = s.d[3 * (e.n2 - 1) + c];
  }
  for (int i = 0; i < 6; ++i) {
    dl[i] = 0.0;
    for (int j = 0; j < 6; ++j) dl[i] += t[i][j] * dg[j];
  }
  std::vector<double> f(6, 0.0);
  for (int i = 0; i < 6; ++i) {
    for (int j = 0; j < 6; ++j) f[i] += e.k[i][j] * dl[j];
  }
  return f;
}

// Results against the dense solution of the unmirrored frame: sway and axial forces alike, the bending
// results by the sign rules (bottom face or face towards increasing x in tension).
void expectDenseAgreement(const PlaneFrameModel& m, const PlaneFrameResults& r) {
  // The factors in the results are those of the last pass, so the dense frame has the same
  // weakened struts as the solution it is compared with.
  const auto elements = denseElements(m, r.panelFactors);
  const DenseSolution sol = denseSolve(m, elements, lastLoads(m, r));
  double scaleU = 0.0, scaleF = 0.0;
  for (int i = 1; i <= m.v; ++i) scaleU = std::max(scaleU, std::abs(sol.d[m.swayEquation(i) - 1]));
  for (const auto& e : elements) {
    for (double f : denseForces(e, sol)) scaleF = std::max(scaleF, std::abs(f));
  }
  for (int i = 1; i <= m.v; ++i) {
    EXPECT_NEAR(r.displacements[i - 1], sol.d[m.swayEquation(i) - 1], 1e-9 * scaleU) << "level " << i;
  }
  // Forces and moments share one tolerance taken from the largest end force of any element, so
  // entries near zero are not held to their own size.
  const double tol = 1e-8 * scaleF;
  std::size_t row = 0;
  for (int i = 1; i <= m.v; ++i) {
    for (int j = 1; j <= m.p - 1; ++j, ++row) {
      // Each storey takes 2p - 1 elements: p columns, then p - 1 beams. With p = 4, the first beam
      // of level 2 is at 1 * 7 + 4 + 0 = 11. The beam results run along a level before going up.
      const auto f = denseForces(elements[(i - 1) * (2 * m.p - 1) + m.p + j - 1], sol);
      EXPECT_NEAR(r.beams[row].ma, -f[2], tol);
      EXPECT_NEAR(r.beams[row].mb, f[5], tol);
      EXPECT_NEAR(r.beams[row].v, f[1], tol);
    }
  }
  row = 0;
  for (int c = 1; c <= m.p; ++c) {
    for (int k = 1; k <= m.v; ++k, ++row) {
      const auto f = denseForces(elements[(2 * m.p - 1) * (k - 1) + c - 1], sol);
      EXPECT_NEAR(r.columns[row].n, f[0], tol);
      EXPECT_NEAR(r.columns[row].mBase, -f[2], tol);
      EXPECT_NEAR(r.columns[row].mTopo, f[5], tol);
      EXPECT_NEAR(r.columns[row].v, f[1], tol);
    }
  }
}

TEST(PlaneFrameAnalysis, IrregularFrameAgreesWithADenseSolution) {
  struct Case {
    const char* name;
    bool masonry;
    bool pDelta;
  };
  for (const Case& c : {Case{"bare, first order", false, false}, Case{"infilled, first order", true, false},
                        Case{"infilled with P-delta", true, true}}) {
    // Storeys, bays, sections and rotation reductions all differ, so a result taken from the wrong
    // row or column would show up as a wrong number; a regular frame could hide it.
    PlaneFrameInput in = regularFrame(4, 6);
    in.storeyHeights = {4.0, 3.2, 3.0, 3.0, 2.8, 3.5};
    in.baySpans = {5.0, 3.5, 6.0};
    in.columnAreas = {1600.0, 2400.0, 2000.0, 1200.0};
    in.columnInertias = {213333.0, 320000.0, 666667.0, 160000.0};
    in.beamAreas = {1200.0, 1200.0, 1000.0, 1000.0, 800.0, 800.0};
    in.beamInertias = {360000.0, 360000.0, 200000.0, 200000.0, 110000.0, 110000.0};
    in.rotationReductions = {0.0, 20.0, 0.0, 50.0, 90.0, 10.0};
    in.horizontalForces = {48.0, 60.0, 62.0, 72.0, 84.0, 36.0};
    in.verticalLoads = {2500.0, 2400.0, 2400.0, 2300.0, 2300.0, 1800.0};
    in.pDelta = c.pDelta;
    in.masonry = c.masonry;
    in.masonryModulus = 1500.0;
    in.wallThickness = 19.0;
    in.masonryStrength = 6.0;
    in.mortar = "1,5 a 3,4";
    // The panels are marked in the bare case too. Its storey-shear check below would fail if
    // struts took part of the force, so it also shows that the masonry flag decides.
    for (const std::size_t k : {0u, 2u, 4u, 7u, 10u, 17u}) in.panels[k].value = 1;
    const PlaneFrameOutcome out = calculate(in);
    ASSERT_TRUE(out.ok()) << c.name;
    if (c.masonry) {
      EXPECT_EQ(out.model->struts.size(), 6u);
      // The panels are weakened over several passes, but none is dropped.
      EXPECT_GT(out.results->passes, 1);
      for (double f : out.results->panelFactors) {
        EXPECT_GT(f, 0.0);
        EXPECT_LT(f, 1.0);
      }
    }
    SCOPED_TRACE(c.name);
    if (c.pDelta) {
      EXPECT_GE(out.results->lastPassIterates.size(), 3u);
    }
    expectDenseAgreement(*out.model, *out.results);
    expectEquilibrium(*out.model, *out.results);
    // Without struts or P-delta the column shears of a storey carry the forces above it.
    if (!c.masonry && !c.pDelta) {
      for (int k = 1; k <= 6; ++k) {
        double shear = 0.0, applied = 0.0;
        for (const auto& col : out.results->columns) {
          if (col.storey == k) shear += col.v;
        }
        // Storey k carries level k and those above: 84 + 36 = 120 in storey 5 and the full 362 in
        // storey 1.
        for (int i = k; i <= 6; ++i) applied += in.horizontalForces[i - 1];
        EXPECT_NEAR(shear, applied, 1e-9 * applied);
      }
    }
  }
}

TEST(PlaneFrameAnalysis, OneStoreySigns) {
  const PlaneFrameOutcome out = calculate(regularFrame(2, 1));
  ASSERT_TRUE(out.ok());
  const PlaneFrameResults& r = *out.results;
  // The level force pushes towards increasing x, so it lifts the left column, which is in tension
  // and negative, and compresses the right one, which is positive.
  EXPECT_LT(r.columns[0].n, 0.0);
  EXPECT_LT(r.columns[0].mBase, 0.0);
  EXPECT_GT(r.columns[0].mTopo, 0.0);
  EXPECT_GT(r.columns[0].v, 0.0);
  EXPECT_GT(r.columns[1].n, 0.0);
  EXPECT_NEAR(r.columns[0].v + r.columns[1].v, 10.0, 1e-9);
  EXPECT_GT(r.beams[0].ma, 0.0);
  EXPECT_LT(r.beams[0].mb, 0.0);
  EXPECT_NEAR(r.beams[0].v, (r.beams[0].mb - r.beams[0].ma) / 4.0, 1e-9);
  EXPECT_GT(r.foundations[0].m, 0.0);
  EXPECT_GT(r.foundations[1].m, 0.0);
}

// The masonry worked example: one panel that fails in shear for twelve passes and holds at factor 0.40.
TEST(PlaneFrameAnalysis, PanelDegradesUntilItsChecksHold) {
  std::vector<std::vector<PlaneFrameStrutCheck>> passes;
  const PlaneFrameOutcome out = calculate(
      infilledPanel(), [&](int pass, const std::vector<PlaneFrameStrutCheck>& c) {
        // The observer is called once per pass with numbers from 1. Copying the checks keeps the
        // history, since the results offer only the first and the last pass.
        EXPECT_EQ(pass, static_cast<int>(passes.size()) + 1);
        passes.push_back(c);
      });
  ASSERT_TRUE(out.ok());
  EXPECT_TRUE(out.messages.empty());
  const PlaneFrameResults& r = *out.results;
  ASSERT_EQ(r.passes, 13);
  ASSERT_EQ(passes.size(), 13u);
  const PlaneFrameStrutCheck& first = r.firstPassChecks.at(0);
  EXPECT_NEAR(first.nrd, 165.44, 0.005);
  EXPECT_NEAR(first.n, 61.26, 0.005);
  EXPECT_NEAR(first.tau, 100.14, 0.005);
  EXPECT_NEAR(first.fvd, 68.38, 0.005);
  EXPECT_EQ(first.factor, 1.0);
  EXPECT_FALSE(first.compressionFails);
  EXPECT_TRUE(first.shearFails);
  for (int k = 0; k < 12; ++k) {
    // Each shear failure takes 0.05 off, so pass 13 is the first at 1 - 12 * 0.05 = 0.40. There
    // 56.92 is below 60.45, whereas the first pass had 100.14 against 68.38.
    EXPECT_NEAR(passes[k][0].factor, 1.0 - 0.05 * k, 1e-12);
    EXPECT_TRUE(passes[k][0].shearFails);
    EXPECT_FALSE(passes[k][0].compressionFails);
  }
  const PlaneFrameStrutCheck& last = r.lastPassChecks.at(0);
  EXPECT_NEAR(last.factor, 0.40, 1e-12);
  // The factor after twelve subtractions is 0.40 only to rounding, and the quoted figures are rounded
  // from one another (cos(theta) 34.82 / (L' t) is 56.93): a hundredth of tolerance.
  EXPECT_NEAR(last.n, 34.82, 0.01);
  EXPECT_NEAR(last.tau, 56.92, 0.01);
  EXPECT_NEAR(last.fvd, 60.45, 0.01);
  EXPECT_FALSE(last.shearFails);
  EXPECT_NEAR(r.panelFactors.at(0), 0.40, 1e-12);
  const PlaneFrameModel& m = *out.model;
  expectEquilibrium(m, r);
  expectDenseAgreement(m, r);
  // The first-storey strut pushes its foundation (the right-hand column) down and towards increasing x.
  EXPECT_GT(r.foundations[1].n, r.columns[1].n);
  // The strut's direction has a cosine of 0.8 and a sine of 0.6, so 34.82 adds about 20.89 to the
  // vertical and 27.86 to the horizontal foundation force. The column's own forces do not include
  // this share.
  EXPECT_NEAR(r.foundations[1].n - r.columns[1].n, 0.6 * last.n, 1e-9);
  EXPECT_NEAR(r.foundations[1].v - r.columns[1].v, 0.8 * last.n, 1e-9);
}

TEST(PlaneFrameAnalysis, PanelLosesAFactorStepPerFailedCheck) {
  struct Case {
    const char* name;
    const char* mortar;
    double fk;
    int passes;          // analysis passes
    double secondFactor; // factor of the second pass
  };
  // With one failed check per pass, the factors 1.0 down to 0.05 take twenty passes and zero takes
  // the twenty-first. A pass count of 0 in a row means that the count is not compared.
  const Case cases[] = {
      // Compression fails in every pass, shear never: 1.0, 0.95, ... 0.05, 0, and a last pass.
      {"compression only", "acima de 7,0", 0.001, 21, 0.95},
      // Both fail in the first pass: 0.10 at once.
      {"both", "1,5 a 3,4", 0.001, 0, 0.90},
  };
  for (const Case& c : cases) {
    PlaneFrameInput in = infilledPanel();
    in.mortar = c.mortar;
    in.masonryStrength = c.fk;
    std::vector<double> factors;
    const PlaneFrameOutcome out =
        calculate(in, [&](int, const std::vector<PlaneFrameStrutCheck>& ch) { factors.push_back(ch[0].factor); });
    ASSERT_TRUE(out.ok()) << c.name;
    ASSERT_GE(factors.size(), 2u);
    EXPECT_NEAR(factors[1], c.secondFactor, 1e-12) << c.name;
    if (c.passes > 0) {
      EXPECT_EQ(out.results->passes, c.passes) << c.name;
    }
    // Every panel dropped: one warning after the last pass, the bare frame's results.
    EXPECT_EQ(out.results->panelFactors[0], 0.0);
    ASSERT_EQ(out.messages.size(), 1u) << c.name;
    EXPECT_EQ(out.messages[0].id, PlaneFrameCheck::NoPanelLeft);
    PlaneFrameInput bare = infilledPanel();
    bare.masonry = false;
    const PlaneFrameOutcome b = calculate(bare);
    ASSERT_TRUE(b.ok());
    // A strut with factor zero adds no stiffness, so the frame must give the bare frame's values
    // to within a few units in the last place.
    EXPECT_DOUBLE_EQ(out.results->displacements[0], b.results->displacements[0]);
    for (int k = 0; k < 2; ++k) {
      EXPECT_DOUBLE_EQ(out.results->foundations[k].n, b.results->foundations[k].n);
      EXPECT_DOUBLE_EQ(out.results->foundations[k].v, b.results->foundations[k].v);
    }
    expectEquilibrium(*out.model, *out.results);
  }
}

// A strength below zero (the window lets no minus sign through) fails the compression check even
// without force: the panel is dropped once and the passes end.
TEST(PlaneFrameAnalysis, PanelsAtZeroEndThePasses) {
  PlaneFrameInput in = infilledPanel();
  in.masonryStrength = -4.0;
  const PlaneFrameOutcome out = calculate(in);
  ASSERT_TRUE(out.ok());
  EXPECT_EQ(out.results->panelFactors[0], 0.0);
  // Twenty-one is the longest possible run, twenty steps of 0.05 and the pass at zero, so the
  // bound holds whichever checks fail.
  EXPECT_LE(out.results->passes, 21);
  ASSERT_EQ(out.messages.size(), 1u);
  EXPECT_EQ(out.messages[0].id, PlaneFrameCheck::NoPanelLeft);
}

// The P-delta warning comes once per pass, in the order it arose, before the masonry warning.
TEST(PlaneFrameAnalysis, WarningsTravelInTheOrderTheyArose) {
  PlaneFrameInput in = infilledPanel();
  in.masonryStrength = 0.001;
  in.mortar = "acima de 7,0";
  in.pDelta = true;
  in.verticalLoads = {1.0e7};
  const PlaneFrameOutcome out = calculate(in);
  ASSERT_TRUE(out.ok());
  const int passes = out.results->passes;
  ASSERT_GT(passes, 1);
  // Each pass iterates afresh and fails to converge under this load, so there is one warning per
  // pass and a final one for the lost panel.
  ASSERT_EQ(out.messages.size(), static_cast<std::size_t>(passes) + 1);
  for (int k = 0; k < passes; ++k) EXPECT_EQ(out.messages[k].id, PlaneFrameCheck::NoConvergence);
  EXPECT_EQ(out.messages.back().id, PlaneFrameCheck::NoPanelLeft);
  // Warnings alone do not make a stop, however many there are.
  EXPECT_EQ(out.stop(), nullptr);
}

TEST(PlaneFrameAnalysis, SingularMatrixStopsWithoutResults) {
  PlaneFrameInput in = portal();
  // The model is still built with a zero modulus, so this stop comes from the solution stage and
  // not from an input check.
  in.ecs = 0.0;  // no stiffness at all
  const PlaneFrameOutcome out = calculate(in);
  EXPECT_FALSE(out.ok());
  ASSERT_NE(out.stop(), nullptr);
  EXPECT_EQ(out.stop()->id, PlaneFrameCheck::SingularMatrix);
  EXPECT_EQ(out.stop()->text, "A matriz de rigidez é singular. Revise os dados.");
  EXPECT_EQ(out.stop()->focus, "");
  // An input check is a stop too, with no model.
  PlaneFrameInput bad = portal();
  bad.storeyHeights = {0.0};
  // calculaPortico does both stages in one call, so the stop of the input check must come through
  // it with the model left empty.
  const PlaneFrameOutcome checked = calculaPortico(bad, testKit());
  ASSERT_NE(checked.stop(), nullptr);
  EXPECT_EQ(checked.stop()->id, PlaneFrameCheck::StoreyHeightNotPositive);
  EXPECT_FALSE(checked.model.has_value());
}

// Forces that vanish or cancel leave gamma-z without a value and keep Q finite; nothing divides by 0.
TEST(PlaneFrameAnalysis, StabilityIndicesWithoutMeaning) {
  struct Case {
    const char* name;
    std::vector<double> forces;
    std::vector<double> loads;
    bool pDelta;
    bool gammaZ;
    double q;  // expected Q, < 0 for "not checked"
  };
  // Level heights decide the moment cases: 20 * 3 - 10 * 6 = 0 cancels, while 10 * 3 - 10 * 6 =
  // -30 does not, so gammaZ has a value there although storey 1 carries no shear.
  const Case cases[] = {
      {"no force, first order", {0.0, 0.0}, {100.0, 100.0}, false, false, 0.0},
      {"overturning moments cancel", {20.0, -10.0}, {100.0, 100.0}, false, false, -1.0},
      {"no shear in storey 1", {10.0, -10.0}, {100.0, 100.0}, false, true, -1.0},
      {"second-order moment above the first", {10.0, 10.0}, {1.0e9, 1.0e9}, false, false, -1.0},
      {"no force, P-delta", {0.0, 0.0}, {100.0, 100.0}, true, false, -1.0},
  };
  for (const Case& c : cases) {
    PlaneFrameInput in = regularFrame(3, 2);
    in.horizontalForces = c.forces;
    in.verticalLoads = c.loads;
    in.pDelta = c.pDelta;
    const PlaneFrameOutcome out = calculate(in);
    ASSERT_TRUE(out.ok()) << c.name;
    EXPECT_TRUE(out.messages.empty()) << c.name;
    const PlaneFrameResults& r = *out.results;
    EXPECT_EQ(r.gammaZ.has_value(), c.gammaZ) << c.name;
    EXPECT_EQ(r.q.has_value(), !c.pDelta) << c.name;
    if (r.q) {
      EXPECT_GE(*r.q, 0.0) << c.name;
    }
    if (c.q >= 0.0) {
      EXPECT_EQ(*r.q, c.q) << c.name;
    }
    EXPECT_TRUE(allFinite(r)) << c.name;
    if (c.pDelta) {
      // With no force both solutions are zero, and the relative change has no sway to divide by;
      // the iteration must still count this as converged after the second.
      EXPECT_EQ(r.solutionsPerPass, std::vector<int>{2});
      for (double u : r.displacements) EXPECT_EQ(u, 0.0);
      for (const auto& b : r.beams) EXPECT_EQ(b.ma, 0.0);
    }
    expectEquilibrium(*out.model, r);
  }
}

TEST(PlaneFrameAnalysis, KitHoldsTheModelAfterTheCalculation) {
  shared::BandSolverKit& kit = testKit();
  const PlaneFrameOutcome out = calculate(regularFrame(2, 1));
  ASSERT_TRUE(out.ok());
  // Node numbers are stored in pairs, so bar b has its start at 2b - 1 and its end at 2b. Bar 1 is
  // the column from 1 to 3, and positions 5 and 6 are bar 3, the beam from 3 to 4.
  EXPECT_EQ(kit.IncidenciaBarras(1), 1);
  EXPECT_EQ(kit.IncidenciaBarras(2), 3);
  EXPECT_EQ(kit.IncidenciaBarras(5), 3);
  EXPECT_EQ(kit.IncidenciaBarras(6), 4);
  for (int r = 1; r <= 6; ++r) {
    // Each base node has three restraints in a row: r = 5 gives node 2 and code 2.
    EXPECT_EQ(kit.NoApoio(r), (r - 1) / 3 + 1);
    EXPECT_EQ(kit.CodigoApoio(r), (r - 1) % 3 + 1);
  }
  EXPECT_EQ(kit.CoordenadaX(4), 4.0);
  EXPECT_EQ(kit.CoordenadaY(4), 3.0);
  // Solving overwrites the load vector with the displacements, so position 7, the first free
  // equation after the six base ones, holds the sway and no longer the force.
  EXPECT_EQ(kit.VetorCargas(7), out.results->displacements[0]);
}

}  // namespace
}  // namespace zirta::frames
