/*
 * Checks the continuous beam calculation against textbook results, an independent matrix solve and
 * the refusals expected for bad input. Test beams are built as snapshots whose counts follow their
 * rows, then loaded through setLoads and run through calculaVigaContinua with the band solver kit.
 * Accepted beams yield a model and results; the random comparison feeds that same model to a dense
 * solver written here and compares displacements, end forces and reactions. Refused beams yield a
 * text, a window and a focus, which tables of edits to one good beam check. VerificaCarregamento
 * is run on the same good beam, with expectations of its own.
 */
#include "beams/core/ContinuousBeam.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "beams/core/ContinuousBeamFixtures.h"
#include "shared/BandSolverKit.h"

namespace zirta::beams {
namespace {

// A beam with every count matching its grids (E = 10^7 kN/m2), its loads and its calculation.
ContinuousBeamSnapshot beam(std::vector<std::array<double, 2>> spans, std::vector<std::array<double, 3>> supports) {
  return testing::continuousBeam(std::move(spans), std::move(supports));
}
using testing::setLoads;
ContinuousBeamCalculation calculate(const ContinuousBeamSnapshot& s) { return testing::calculated(s); }

// The mirror of calculate: here acceptance is the failure. An accepted beam records the failure
// and returns an empty refusal, so the calling test goes on through its comparisons instead of
// throwing on a missing variant alternative.
ContinuousBeamRefusal refusal(const ContinuousBeamSnapshot& s) {
  auto out = calculaVigaContinua(s, shared::bandSolverKit());
  if (auto* r = std::get_if<ContinuousBeamRefusal>(&out)) return *r;
  ADD_FAILURE() << "accepted";
  return {};
}

// ------------------------------------------------------------------------------------------------
// Closed forms of elementary beams.

struct ClosedForm {
  // Shown through SCOPED_TRACE, so a failed comparison inside the shared loop tells which beam it
  // belongs to.
  const char* name;
  ContinuousBeamSnapshot s;
  // Bending moments as the diagram signs them, negative over a support that the loads bend
  // upwards. Both ends of a span clamped under a uniform load are therefore negative.
  std::vector<std::array<double, 2>> endMoments;  // Ma, Mb per span
  // Upward reactions, in the order of the support rows and not of the nodes. A free node has no
  // row and so no entry here.
  std::vector<double> reactionForces;             // per support row
  double tol;
};

// The order matters to one caller: CentralForceGivesHalfShearsAndQuarterMoment takes element 0 by
// position, so the central force case has to stay first.
std::vector<ClosedForm> closedForms() {
  std::vector<ClosedForm> cases;
  {  // Simple span, central force P = 20 kN, L = 6.25 m (steps of L / 100 exact in binary): shears +-P/2,
     // midspan moment P L / 4 = 31.25.
    ClosedForm c{"central force", beam({{6.25, 100000}}, {{1, 1, 0}, {2, 1, 0}}), {{0, 0}}, {10, 10}, 1e-9};
    // A bar load row holds span, distance from the left end, force and moment. Here L / 100 =
    // 0.0625, a power of two, so point 50 falls exactly on the force at 3.125 m and the sides of
    // the shear jump can be told apart.
    setLoads(c.s, {}, {{1, 3.125, 20, 0}}, {});
    cases.push_back(c);
  }
  {  // Both ends clamped, uniform p = 12 over L = 5: end moments -p L^2 / 12 = -25.
    ClosedForm c{"clamped uniform", beam({{5, 100000}}, {{1, 2, 0}, {2, 2, 0}}), {{-25, -25}}, {30, 30}, 1e-9};
    // A segment row holds span, start, length and load per metre. The reactions are half the load
    // each: 12 x 5 / 2 = 30.
    setLoads(c.s, {}, {}, {{1, 0, 5, 12}});
    cases.push_back(c);
  }
  {  // Two equal spans of 5 m, q = 10: -q L^2 / 8 over the middle support; 3/8, 10/8, 3/8 of q L.
    ClosedForm c{"two spans", beam({{5, 80000}, {5, 80000}}, {{1, 1, 0}, {2, 1, 0}, {3, 1, 0}}),
                 {{0, -31.25}, {-31.25, 0}}, {18.75, 62.5, 18.75}, 1e-9};
    // With q L = 50 and q L^2 = 250, the middle moment is -250 / 8 = -31.25 and the reactions are
    // 18.75, 62.5 and 18.75, which add up to the load of 100.
    setLoads(c.s, {}, {}, {{1, 0, 5, 10}, {2, 0, 5, 10}});
    cases.push_back(c);
  }
  {  // Three equal spans of 5 m, q = 10: -0.1 q L^2 over the interior supports; 0.4, 1.1, 1.1, 0.4 q L.
    ClosedForm c{"three spans",
                 beam({{5, 80000}, {5, 80000}, {5, 80000}}, {{1, 1, 0}, {2, 1, 0}, {3, 1, 0}, {4, 1, 0}}),
                 {{0, -25}, {-25, -25}, {-25, 0}},
                 {20, 55, 55, 20},
                 1e-9};
    // With q L = 50 and q L^2 = 250, the interior moments are -25 and the reactions are 20, 55, 55
    // and 20, which add up to 150.
    setLoads(c.s, {}, {}, {{1, 0, 5, 10}, {2, 0, 5, 10}, {3, 0, 5, 10}});
    cases.push_back(c);
  }
  {  // Propped cantilever of 6 m, q = 10: -q L^2 / 8 at the clamp, 5/8 and 3/8 of q L.
    ClosedForm c{"propped cantilever", beam({{6, 50000}}, {{1, 2, 0}, {2, 1, 0}}), {{-45, 0}}, {37.5, 22.5}, 1e-9};
    // With q L = 60, the clamp carries 37.5 and the simple support 22.5; the clamp moment is -10 x
    // 36 / 8 = -45.
    setLoads(c.s, {}, {}, {{1, 0, 6, 10}});
    cases.push_back(c);
  }
  {  // Cantilever of 3 m, tip force 4 at the free node: -12 at the clamp.
    ClosedForm c{"cantilever", beam({{3, 50000}}, {{1, 2, 0}}), {{-12, 0}}, {4}, 1e-9};
    // A nodal row holds node, force and moment, a positive force acting downwards. Node 2 has no
    // support, so the whole force of 4 goes to the clamp, with a moment of 4 x 3 = 12.
    setLoads(c.s, {{2, 4, 0}}, {}, {});
    cases.push_back(c);
  }
  return cases;
}

TEST(ContinuousBeam, ClosedForms) {
  for (const ClosedForm& c : closedForms()) {
    SCOPED_TRACE(c.name);
    const auto calc = calculate(c.s);
    // The size checks are assertions because the loops below index the results by the expected
    // counts; going on with a shorter vector would read past its end.
    ASSERT_EQ(calc.results.vaos.size(), c.endMoments.size());
    for (size_t i = 0; i < c.endMoments.size(); ++i) {
      EXPECT_NEAR(calc.results.vaos[i].Ma, c.endMoments[i][0], c.tol);
      EXPECT_NEAR(calc.results.vaos[i].Mb, c.endMoments[i][1], c.tol);
    }
    ASSERT_EQ(calc.results.reacoes.size(), c.reactionForces.size());
    for (size_t k = 0; k < c.reactionForces.size(); ++k)
      EXPECT_NEAR(calc.results.reacoes[k].force, c.reactionForces[k], c.tol);
  }
}

TEST(ContinuousBeam, CentralForceGivesHalfShearsAndQuarterMoment) {
  const auto calc = calculate(closedForms()[0].s);
  const ContinuousSpanResult& v = calc.results.vaos[0];
  EXPECT_NEAR(v.Va, 10, 1e-9);
  // Vb is the internal shear at the right end, not the reaction: the support there pushes up with
  // 10 while the shear is -10.
  EXPECT_NEAR(v.Vb, -10, 1e-9);
  EXPECT_NEAR(v.MomentoPositivo, 31.25, 1e-9);  // P L / 4
  EXPECT_NEAR(v.AbscissaMomentoMaximo, 3.125, 1e-9);
  // The point at the force takes the moment and shear of its left side.
  EXPECT_NEAR(v.cortantes[50], 10, 1e-9);
  // The next point, 0.0625 m further on, is already past the force, so the shear has dropped by
  // the full 20.
  EXPECT_NEAR(v.cortantes[51], -10, 1e-9);
  EXPECT_NEAR(v.CortanteMaximo, 10, 1e-9);
  EXPECT_TRUE(v.zeros.empty());  // the moment vanishes at the ends only
}

TEST(ContinuousBeam, PlantedMomentsAndDiagramLayout) {
  // Unequal spans make the diagram offsets distinguishable: the total length is 10, the first span
  // ends at 4, and the middle moment is -10 x (64 + 216) / (8 x 10) = -35.
  auto s = beam({{4, 50000}, {6, 50000}}, {{1, 1, 0}, {2, 1, 0}, {3, 1, 0}});
  setLoads(s, {}, {}, {{1, 0, 4, 10}, {2, 0, 6, 10}});
  const auto calc = calculate(s);
  const ContinuousBeamResults& r = calc.results;
  // Three leading entries (0, total length, 0), then 101 points for each of the two spans, then
  // one closing entry: 206 in all. Span 1 takes indexes 3 to 103, span 2 takes 104 to 204, and the
  // closing entry is 205.
  ASSERT_EQ(r.AbscissaDiagrama.size(), 101u * 2 + 4);
  EXPECT_EQ(r.AbscissaDiagrama[0], 0);
  EXPECT_EQ(r.AbscissaDiagrama[1], 10);
  EXPECT_EQ(r.AbscissaDiagrama[2], 0);
  EXPECT_NEAR(r.AbscissaDiagrama[3 + 100], 4, 1e-9);  // last point of span 1
  EXPECT_NEAR(r.AbscissaDiagrama[3 + 101], 4, 1e-9);  // first point of span 2, same abscissa
  EXPECT_NEAR(r.AbscissaDiagrama.back(), 10, 1e-9);
  EXPECT_EQ(r.MomentoDiagrama.back(), 0);
  EXPECT_NEAR(r.MomentoDiagrama[3 + 100], r.vaos[0].Mb, 1e-9);
  // Each span has one zero-moment point inside it, placed in the middle of the interval of the sign change.
  ASSERT_EQ(r.vaos[0].zeros.size(), 1u);
  // The left reaction of span 1 is 20 - 35 / 4 = 11.25, so the moment 11.25 x - 5 x^2 vanishes at
  // x = 2.25. With steps of 0.04 that lies between 2.24 and 2.28, whose middle is 2.26, and 2.26 /
  // 0.04 - 0.5 = 56, a whole number.
  const double z = r.vaos[0].zeros[0];
  EXPECT_NEAR(std::fmod(z / 0.04 - 0.5, 1.0), 0, 1e-6);
  // Three supports: clamped analysis, span 1 clamped at node 2 (propped cantilever): 9 q L^2 / 128, read
  // at the nearest of the 101 points (3 L / 8 lies between two of them).
  EXPECT_TRUE(r.engastadoCalculado);
  // The exact peak is 11.25 at 1.5 m, while the nearest points are at 1.48 and 1.52 m and give
  // 11.248. The tolerance of 0.01 covers that sampling gap.
  EXPECT_NEAR(r.vaos[0].MomentoPositivoEngastado, 9.0 * 10 * 16 / 128, 0.01);
}

// ------------------------------------------------------------------------------------------------
// An independent dense stiffness solve: full matrix, equivalent loads by Gauss integration of the
// Hermite shape functions, restrained rows and columns struck out, Gaussian elimination.

struct Dense {
  // Two values per node, the downward displacement and then the clockwise rotation; node j starts
  // at index 2 (j - 1). Restrained entries stay 0.
  std::vector<double> d;                 // displacements
  // This order differs from the element order used in the solve, which takes force and moment of
  // the left node and then those of the right node.
  std::vector<std::array<double, 4>> f;  // Va, Vb, Ma, Mb per span
  // In the order of the model's restraint list, because the comparison with reacoesRestricao goes
  // by index.
  std::vector<double> reactions;         // per restraint of the model
};

// Values at x of the four cubic shapes, ordered as left displacement, left rotation, right
// displacement, right rotation. A force times these values gives its equivalent nodal loads: at
// midspan they are 1/2, L/8, 1/2 and -L/8, so P gives the familiar P / 2 and P L / 8.
std::array<double, 4> hermite(double L, double x) {
  const double t = x / L;
  return {1 - 3 * t * t + 2 * t * t * t, L * (t - 2 * t * t + t * t * t), 3 * t * t - 2 * t * t * t,
          L * (-t * t + t * t * t)};
}
// Derivatives of the hermite shapes with respect to x, in the same order. A concentrated moment
// does work through the rotation of the beam, so its equivalent nodal loads come from the slopes
// and not from the values.
std::array<double, 4> hermiteSlope(double L, double x) {
  const double t = x / L;
  return {(-6 * t + 6 * t * t) / L, 1 - 4 * t + 3 * t * t, (6 * t - 6 * t * t) / L, -2 * t + 3 * t * t};
}

// Solves the model with a full matrix and no use of the band solver, so agreement is evidence for
// both. Since the model itself comes from the calculation, the comparison covers the solution and
// the forces drawn from it, not the reading of the snapshot. The restraints must leave no
// mechanism, because the elimination divides by its pivots without testing them for zero.
Dense denseSolve(const ContinuousBeamModel& m) {
  const int n = m.NumeroVaos;
  const auto neq = static_cast<size_t>(2 * (n + 1));
  std::vector<std::vector<double>> K(neq, std::vector<double>(neq, 0.0));
  // A copy, to which the span loads are added below. It is left untouched by the elimination,
  // because the reactions need the complete load vector afterwards.
  std::vector<double> F = m.CargasNodais;
  // Equivalent loads are kept per span as well as summed into F, because the end forces of a span
  // must subtract its own share and not that of its neighbour.
  std::vector<std::array<double, 4>> eq(static_cast<size_t>(n), std::array<double, 4>{});
  for (int i = 0; i < n; ++i) {
    const double L = m.ComprimentoVao[static_cast<size_t>(i)];
    const double EI = m.E * m.InerciaVao[static_cast<size_t>(i)];
    const double ke[4][4] = {{12 / (L * L * L), 6 / (L * L), -12 / (L * L * L), 6 / (L * L)},
                             {6 / (L * L), 4 / L, -6 / (L * L), 2 / L},
                             {-12 / (L * L * L), -6 / (L * L), 12 / (L * L * L), -6 / (L * L)},
                             {6 / (L * L), 2 / L, -6 / (L * L), 4 / L}};
    // Span i starts at equation 2 i and fills four of them, so neighbours overlap in the two
    // equations of their common node. Their stiffnesses add there, which is what makes the beam
    // continuous.
    for (size_t a = 0; a < 4; ++a)
      for (size_t b = 0; b < 4; ++b) K[2 * static_cast<size_t>(i) + a][2 * static_cast<size_t>(i) + b] += EI * ke[a][b];
  }
  // Five-point Gauss rule on [-1, 1]. It integrates polynomials up to degree 9 exactly, and a
  // uniform load times a cubic shape is of degree 3, so the equivalent loads carry rounding error
  // only.
  static const double gx[5] = {-0.9061798459386640, -0.5384693101056831, 0.0, 0.5384693101056831,
                               0.9061798459386640};
  static const double gw[5] = {0.2369268850561891, 0.4786286704993665, 0.5688888888888889, 0.4786286704993665,
                               0.2369268850561891};
  for (const ContinuousBarLoad& c : m.cargasBarras) {
    const double L = m.ComprimentoVao[static_cast<size_t>(c.span - 1)];
    const auto N = hermite(L, c.a);
    const auto dN = hermiteSlope(L, c.a);
    for (size_t k = 0; k < 4; ++k) eq[static_cast<size_t>(c.span - 1)][k] += c.force * N[k] + c.moment * dN[k];
  }
  for (const ContinuousSegment& g : m.segmentos) {
    const double L = m.ComprimentoVao[static_cast<size_t>(g.span - 1)];
    for (int q = 0; q < 5; ++q) {
      // Maps the Gauss point from [-1, 1] to the loaded length, from b to b + c; the matching
      // factor c / 2 appears in the sum below. A segment of length 0 thus adds nothing.
      const double x = g.b + g.c / 2 * (1 + gx[q]);
      const auto N = hermite(L, x);
      for (size_t k = 0; k < 4; ++k) eq[static_cast<size_t>(g.span - 1)][k] += g.p * N[k] * gw[q] * g.c / 2;
    }
  }
  for (int i = 0; i < n; ++i)
    for (size_t k = 0; k < 4; ++k) F[2 * static_cast<size_t>(i) + k] += eq[static_cast<size_t>(i)][k];
  // A rotational spring adds E x ig to the diagonal of the node's rotation equation, 2 node - 1
  // counted from zero. Supports with ig = 0 add nothing, so no case distinction is needed.
  for (const ContinuousSupport& a : m.apoios) K[static_cast<size_t>(2 * a.node - 1)][static_cast<size_t>(2 * a.node - 1)] += m.E * a.ig;

  std::vector<bool> held(neq, false);
  // Code 1 holds the vertical displacement and code 2 the rotation: node 3 gives equations 4 and
  // 5. Marking flags instead of collecting indexes makes a repeated restraint harmless.
  for (const ContinuousRestraint& r : m.restricoes) held[static_cast<size_t>(2 * (r.node - 1) + r.code - 1)] = true;
  std::vector<size_t> freeDof;
  for (size_t q = 0; q < neq; ++q)
    if (!held[q]) freeDof.push_back(q);
  const size_t nf = freeDof.size();
  // One extra column carries the right-hand side, so row swaps and eliminations act on it together
  // with the matrix.
  std::vector<std::vector<double>> A(nf, std::vector<double>(nf + 1));
  for (size_t a = 0; a < nf; ++a) {
    // Held displacements are zero, so their columns can be dropped without moving a term to the
    // right-hand side.
    for (size_t b = 0; b < nf; ++b) A[a][b] = K[freeDof[a]][freeDof[b]];
    A[a][nf] = F[freeDof[a]];
  }
  for (size_t c = 0; c < nf; ++c) {  // elimination with partial pivoting
    size_t p = c;
    for (size_t r = c + 1; r < nf; ++r)
      if (std::abs(A[r][c]) > std::abs(A[p][c])) p = r;
    std::swap(A[c], A[p]);
    for (size_t r = c + 1; r < nf; ++r) {
      const double f = A[r][c] / A[c][c];
      for (size_t k = c; k <= nf; ++k) A[r][k] -= f * A[c][k];
    }
  }
  std::vector<double> x(nf);
  // The test comes before the decrement, so the unsigned index runs from nf - 1 down to 0 without
  // wrapping, and the loop is skipped when nf is 0, as for a beam with all its nodes clamped.
  for (size_t c = nf; c-- > 0;) {
    double v = A[c][nf];
    for (size_t k = c + 1; k < nf; ++k) v -= A[c][k] * x[k];
    x[c] = v / A[c][c];
  }
  Dense out;
  out.d.assign(neq, 0.0);
  for (size_t a = 0; a < nf; ++a) out.d[freeDof[a]] = x[a];

  for (int i = 0; i < n; ++i) {
    const auto i0 = static_cast<size_t>(i);
    const double L = m.ComprimentoVao[i0];
    const double EI = m.E * m.InerciaVao[i0];
    // Forces of the nodes on the span (downward, clockwise): element stiffness times its
    // displacements less the equivalent loads.
    std::array<double, 4> g{};
    const double ke[4][4] = {{12 / (L * L * L), 6 / (L * L), -12 / (L * L * L), 6 / (L * L)},
                             {6 / (L * L), 4 / L, -6 / (L * L), 2 / L},
                             {-12 / (L * L * L), -6 / (L * L), 12 / (L * L * L), -6 / (L * L)},
                             {6 / (L * L), 2 / L, -6 / (L * L), 4 / L}};
    for (size_t a = 0; a < 4; ++a) {
      for (size_t b = 0; b < 4; ++b) g[a] += EI * ke[a][b] * out.d[2 * i0 + b];
      // Without this the forces would be those of the displaced nodes alone. For a clamped span
      // the displacements are zero and the whole result comes from here.
      g[a] -= eq[i0][a];
    }
    const double ma0 = m.MomentoInicialA[i0], mb0 = m.MomentoInicialB[i0];
    const double dv = (mb0 - ma0) / L;  // shear of the superposed linear moment
    // Turns nodal forces into diagram signs: upward at the left end is positive shear, and at the
    // right end downward is. For p = 12 over 5 m clamped, g is {-30, -25, -30, 25}, which gives Va
    // = 30, Vb = -30 and Ma = Mb = -25. The initial moments are added last, since they do not
    // enter the stiffness equations.
    out.f.push_back({-g[0] + dv, g[2] + dv, g[1] + ma0, -g[3] + mb0});
  }
  for (const ContinuousRestraint& r : m.restricoes) {
    const auto q = static_cast<size_t>(2 * (r.node - 1) + r.code - 1);
    double kd = 0;
    for (size_t b = 0; b < neq; ++b) kd += K[q][b] * out.d[b];
    // The struck-out row of the full system gives the reaction as what is missing between the load
    // and the stiffness forces. Loads applied straight at a supported node are in F and so reach
    // the reaction.
    double v = F[q] - kd;  // upward reaction, anticlockwise reaction moment
    // The superposed initial moments add their end shears and moments to the node.
    if (r.node <= n) {
      // The span to the right of the node, absent at the last node. Initial moments of 0 and 10
      // over 5 m have a shear of 2, which adds 2 to the reaction at the left node and takes 2 from
      // the one at the right, so the sum of the reactions does not change.
      const auto i0 = static_cast<size_t>(r.node - 1);
      const double L = m.ComprimentoVao[i0];
      v += r.code == 1 ? (m.MomentoInicialB[i0] - m.MomentoInicialA[i0]) / L : -m.MomentoInicialA[i0];
    }
    if (r.node >= 2) {
      // The span to the left of the node, absent at the first one. An interior node goes through
      // both branches, and equal initial moments on its two sides cancel in the reaction moment.
      const auto i0 = static_cast<size_t>(r.node - 2);
      const double L = m.ComprimentoVao[i0];
      v += r.code == 1 ? -(m.MomentoInicialB[i0] - m.MomentoInicialA[i0]) / L : m.MomentoInicialB[i0];
    }
    out.reactions.push_back(v);
  }
  return out;
}

// A deterministic pseudo-random beam: n spans, supports on a random choice of nodes (springs on some),
// cantilevers at the ends now and then, nodal loads, bar loads, segments and initial moments.
ContinuousBeamSnapshot randomBeam(int n, std::uint32_t seed) {
  // Linear congruential generator on 32-bit unsigned arithmetic, which wraps by definition. The
  // low 8 bits are dropped and the other 24 scaled to [0, 1). The state is captured by reference,
  // so every draw shifts the later ones: adding or moving a call changes the beams of all seeds.
  auto next = [&seed]() {
    seed = seed * 1664525u + 1013904223u;
    return (seed >> 8) / static_cast<double>(1u << 24);
  };
  std::vector<std::array<double, 2>> spans;
  for (int i = 0; i < n; ++i) spans.push_back({1 + 7 * next(), 20000 + 400000 * next()});
  std::vector<std::array<double, 3>> supports;
  // Starting at node 2 leaves span 1 overhanging on the left, and ending at node n does the same
  // on the right.
  const int first = next() < 0.3 ? 2 : 1;
  const int last = next() < 0.3 ? n : n + 1;
  for (int j = first; j <= last; ++j) {
    // The outermost supports are kept, and the short circuit means they use no draw here. Interior
    // nodes are skipped in about three cases out of ten, which leaves nodes free to deflect
    // between supports.
    if (j != first && j != last && next() < 0.3) continue;
    const double type = next() < 0.3 ? 2 : 1;
    const double ig = next() < 0.3 ? 1000 + 50000 * next() : 0;
    supports.push_back({static_cast<double>(j), type, ig});
  }
  // Fewer than two supports could leave the beam free to turn, so a clamp is added, which holds it
  // alone. With one span and both overhangs drawn, first is 2 and last is 1, the loop does not
  // run, and this clamp is the sole support. It may also share a node with an existing support.
  if (supports.size() < 2) supports.push_back({static_cast<double>(last), 2, 0});
  auto s = beam(spans, supports);
  std::vector<std::array<double, 3>> nodal;
  for (int j = 1; j <= n + 1; ++j) nodal.push_back({static_cast<double>(j), 40 * next() - 10, 20 * next() - 10});
  std::vector<std::array<double, 4>> bar;
  for (int i = 1; i <= n; ++i) {
    const double L = spans[static_cast<size_t>(i - 1)][0];
    // The position stays between 5 and 95 percent of the span, because a bar load at a node is
    // refused.
    bar.push_back({static_cast<double>(i), L * (0.05 + 0.9 * next()), 50 * next() - 10, 20 * next() - 10});
  }
  std::vector<std::array<double, 4>> seg;
  for (int i = 1; i <= n; ++i) {
    const double L = spans[static_cast<size_t>(i - 1)][0];
    for (int k = 0; k < 2; ++k) {
      const double b = L * 0.5 * next();
      // The length is a share of what is left after b, so the segment ends inside its span and is
      // not refused. The two segments of a span may overlap, and their loads then add.
      const double c = (L - b) * next();
      seg.push_back({static_cast<double>(i), b, c, 30 * next() - 5});
    }
  }
  setLoads(s, nodal, bar, seg);
  // The rows already exist, because the fixture sizes them with the spans; here they are just
  // overwritten.
  for (auto& row : s.initialMoments) row = {20 * next() - 10, 20 * next() - 10};
  return s;
}

// The scale is the largest value of the whole beam and not b, because single entries can be zero
// or nearly so and would turn rounding error into a large ratio.
double relErr(double a, double b, double scale) { return std::abs(a - b) / scale; }

TEST(ContinuousBeam, MatchesDenseSolve) {
  for (int n : {1, 2, 3, 5, 8, 13, 20}) {
    for (std::uint32_t seed : {1u, 7u, 42u}) {
      SCOPED_TRACE("spans " + std::to_string(n) + " seed " + std::to_string(seed));
      // The offset by the span count gives each pair of count and seed its own starting state:
      // 1001, 1007 and 1042 for one span, 2001 and so on for two.
      const auto s = randomBeam(n, seed + static_cast<std::uint32_t>(n) * 1000u);
      const auto calc = calculate(s);
      const Dense dense = denseSolve(calc.model);
      // Small floors keep the division in relErr defined if every value is zero. Displacements and
      // forces have separate scales because their sizes differ by orders of magnitude.
      double dScale = 1e-12, fScale = 1e-9;
      for (double v : dense.d) dScale = std::max(dScale, std::abs(v));
      for (const auto& f : dense.f)
        for (double v : f) fScale = std::max(fScale, std::abs(v));
      for (double v : dense.reactions) fScale = std::max(fScale, std::abs(v));
      for (size_t q = 0; q < dense.d.size(); ++q)
        EXPECT_LT(relErr(calc.results.Deslocamentos[q], dense.d[q], dScale), 1e-9) << "dof " << q + 1;
      for (size_t i = 0; i < dense.f.size(); ++i) {
        const ContinuousSpanResult& v = calc.results.vaos[i];
        EXPECT_LT(relErr(v.Va, dense.f[i][0], fScale), 1e-9) << "Va span " << i + 1;
        EXPECT_LT(relErr(v.Vb, dense.f[i][1], fScale), 1e-9) << "Vb span " << i + 1;
        EXPECT_LT(relErr(v.Ma, dense.f[i][2], fScale), 1e-9) << "Ma span " << i + 1;
        EXPECT_LT(relErr(v.Mb, dense.f[i][3], fScale), 1e-9) << "Mb span " << i + 1;
      }
      // Both lists follow the model's restraints, so equal sizes are enough for the comparison by
      // index.
      ASSERT_EQ(calc.results.reacoesRestricao.size(), dense.reactions.size());
      for (size_t k = 0; k < dense.reactions.size(); ++k)
        EXPECT_LT(relErr(calc.results.reacoesRestricao[k], dense.reactions[k], fScale), 1e-9) << "restraint " << k + 1;
    }
  }
}

TEST(ContinuousBeam, PointsIntegrateTheLoadsBetweenTheEnds) {
  // The moment at the right end of the 101 points equals Mb and the shear there Vb: the point formulas and
  // the end forces agree for every load kind.
  const auto calc = calculate(randomBeam(6, 99));
  for (const ContinuousSpanResult& v : calc.results.vaos) {
    // The 1 makes the tolerance absolute where the end moment is near zero, as at a simple end,
    // and relative where it is large.
    EXPECT_NEAR(v.momentos[100], v.Mb, 1e-6 * (1 + std::abs(v.Mb)));
    EXPECT_NEAR(v.cortantes[100], v.Vb, 1e-6 * (1 + std::abs(v.Vb)));
  }
}

// ------------------------------------------------------------------------------------------------
// Supports, restraints and the clamped analysis.

TEST(ContinuousBeam, SupportKindsAndSprings) {
  struct Case {
    std::array<double, 3> support;
    bool rotationFree;
    double ig;
  } cases[] = {
      {{1, 2, 0}, false, 0},       // clamp
      {{1, 2, 3000}, true, 3e-3},  // clamp with Ig: a rotational spring
      {{1, 1, 3000}, true, 3e-3},  // simple support with Ig: the same spring
      {{1, 1, 0}, true, 0},
  };
  for (const Case& c : cases) {
    auto s = beam({{5, 80000}}, {c.support, {2, 1, 0}});
    setLoads(s, {}, {}, {{1, 0, 5, 10}});
    const auto calc = calculate(s);
    EXPECT_EQ(calc.model.apoios[0].rotacaoLivre, c.rotationFree);
    // The ig of 3000 in the snapshot is 3e-3 in the model, a factor of 10^-6, whereas the span
    // inertia of 80000 becomes 8e-4, a factor of 10^-8.
    EXPECT_DOUBLE_EQ(calc.model.apoios[0].ig, c.ig);
    // Two vertical restraints, one per support, plus the rotation at node 1 when it is rigidly
    // clamped. A spring acts through the stiffness and is not counted.
    EXPECT_EQ(calc.model.restricoes.size(), c.rotationFree ? 2u : 3u);
  }
  // A spring of stiffness k at the left end of a span under uniform load: Ma = -q L^2/8 x k / (k + 3 E I / L).
  auto s = beam({{5, 80000}}, {{1, 2, 3000}, {2, 1, 0}});
  setLoads(s, {}, {}, {{1, 0, 5, 10}});
  const auto calc = calculate(s);
  // k = 30000 and E I = 8000, so 3 E I / L = 4800 and Ma = -31.25 x 30000 / 34800, about -26.94.
  // As k grows this tends to the propped cantilever's -31.25, and with k = 0 it vanishes.
  const double k = 1e7 * 3e-3, ei = 1e7 * 8e-4;
  EXPECT_NEAR(calc.results.vaos[0].Ma, -31.25 * k / (k + 3 * ei / 5), 1e-9);
}

TEST(ContinuousBeam, TwoSupportsOnOneNodeReportEachComponentOnce) {
  // Two equal spans, q = 10; node 2 carries a simple support and then a clamp.
  auto s = beam({{5, 80000}, {5, 80000}}, {{1, 1, 0}, {2, 1, 0}, {2, 2, 0}, {3, 1, 0}});
  setLoads(s, {}, {}, {{1, 0, 5, 10}, {2, 0, 5, 10}});
  const auto calc = calculate(s);
  const auto& r = calc.results.reacoes;
  ASSERT_EQ(r.size(), 4u);
  // Two propped cantilevers: 3/8 q L at the ends, 2 x 5/8 q L and no net moment at node 2 (symmetry).
  EXPECT_NEAR(r[0].force, 18.75, 1e-9);
  EXPECT_NEAR(r[1].force, 62.5, 1e-9);
  EXPECT_NEAR(r[1].moment, 0, 1e-9);
  EXPECT_EQ(r[2].node, 2);
  EXPECT_EQ(r[2].force, 0);  // already reported on the first row at the node
  EXPECT_NEAR(r[2].moment, 0, 1e-9);
  EXPECT_NEAR(r[3].force, 18.75, 1e-9);
  // Equilibrium: the reactions take the whole load.
  double total = 0;
  // Summed over the rows, not the nodes, so a force reported again on the second row of node 2
  // would bring the total above 100.
  for (const auto& row : r) total += row.force;
  EXPECT_NEAR(total, 100, 1e-9);
}

TEST(ContinuousBeam, TwoNodalRowsOnOneNodeBothLoadIt) {
  auto s = beam({{5, 80000}}, {{1, 1, 0}, {2, 1, 0}});
  setLoads(s, {{2, 3, 0}, {2, 4, 0}}, {{1, 2.5, 10, 0}}, {});
  const auto calc = calculate(s);
  // The loads at the supported node go straight into its reaction: 5 + 3 + 4.
  EXPECT_NEAR(calc.results.reacoes[1].force, 12, 1e-9);
  // Index 2 is the vertical load of node 2. The rows add up to 3 + 4 instead of the second
  // replacing the first, and small whole numbers let the tolerance be 0.
  EXPECT_NEAR(calc.model.CargasNodais[2], 7, 0);
}

TEST(ContinuousBeam, ClampedAnalysisClampsSupportsBetweenTheOutermostNodes) {
  // Supports typed on nodes 1, 3, 2: node 2 lies between the outermost supported nodes 1 and 3.
  auto s = beam({{4, 80000}, {4, 80000}}, {{1, 1, 0}, {3, 1, 0}, {2, 1, 0}});
  setLoads(s, {}, {}, {{1, 0, 4, 10}, {2, 0, 4, 10}});
  const auto calc = calculate(s);
  // Each span propped and clamped at node 2: largest moment 9 q L^2 / 128 = 11.25.
  // (3 L / 8 lies between two of the 101 points.)
  for (const auto& v : calc.results.vaos) EXPECT_NEAR(v.MomentoPositivoEngastado, 11.25, 0.01);
  // Design moment: the larger of the continuous (9 q L^2 / 128 as well here) and the clamped one.
  EXPECT_NEAR(*calc.results.dimensionamento[0].positive, 11.25, 0.01);
  // In the design table the negative moments follow the support rows as typed, while the positive
  // ones follow the spans, so one row can join a span with a support elsewhere on the beam.
  EXPECT_NEAR(*calc.results.dimensionamento[0].negative, 0, 1e-9);    // row 1 on node 1: Ma of span 1
  EXPECT_NEAR(*calc.results.dimensionamento[1].negative, 0, 1e-9);    // row 2 on node 3: Mb of span 2
  EXPECT_NEAR(*calc.results.dimensionamento[2].negative, -20, 1e-9);  // row 3 on node 2: -q L^2 / 8
}

TEST(ContinuousBeam, TwoSupportsHaveNoClampedAnalysis) {
  auto s = beam({{6, 50000}}, {{1, 2, 0}, {2, 1, 0}});
  setLoads(s, {}, {}, {{1, 0, 6, 10}});
  const auto calc = calculate(s);
  // With two supports there is no support between the outermost ones to clamp, so the clamped
  // moment stays 0 and the design value comes from the continuous analysis alone.
  EXPECT_FALSE(calc.results.engastadoCalculado);
  EXPECT_EQ(calc.results.vaos[0].MomentoPositivoEngastado, 0);
  EXPECT_NEAR(*calc.results.dimensionamento[0].positive, 9.0 * 360 / 128, 0.01);  // 9 q L^2 / 128
  EXPECT_NEAR(*calc.results.dimensionamento[0].negative, -45, 1e-9);
}

TEST(ContinuousBeam, CantileverHasNoPositiveMoment) {
  auto s = beam({{3, 50000}}, {{1, 2, 0}});
  setLoads(s, {}, {}, {{1, 0, 3, 2}});
  const auto calc = calculate(s);
  // The moment runs from -2 x 9 / 2 = -9 at the clamp to 0 at the tip, so its largest value is not
  // positive. The design table then shows exactly 0 and not a negative number.
  EXPECT_LE(calc.results.vaos[0].MomentoPositivo, 0);
  EXPECT_EQ(*calc.results.dimensionamento[0].positive, 0);
}

TEST(ContinuousBeam, DesignTableLongerThanTheSpanList) {
  auto s = beam({{5, 80000}}, {{1, 1, 0}, {2, 1, 0}, {2, 2, 0}});
  setLoads(s, {}, {}, {{1, 0, 5, 10}});
  const auto calc = calculate(s);
  // The table takes the larger of the two counts, here 3 supports against 1 span. The surplus rows
  // leave the span columns empty, so those fields must be tested before they are read.
  ASSERT_EQ(calc.results.dimensionamento.size(), 3u);
  EXPECT_FALSE(calc.results.dimensionamento[2].span.has_value());
  EXPECT_FALSE(calc.results.dimensionamento[2].shear.has_value());
  EXPECT_EQ(*calc.results.dimensionamento[2].support, 3);
}

TEST(ContinuousBeam, MechanismsAreSingular) {
  struct Case {
    const char* name;
    // The first case has two supports and so gets past the count of supports, yet both sit on node
    // 1 and the beam can turn about it; only the solution finds that out. In the third, the ig of
    // 1 resists that rotation, and even a weak spring makes the system solvable.
    std::vector<std::array<double, 3>> supports;
    double ecs;
    bool singular;
  } cases[] = {
      {"two simple supports on one node", {{1, 1, 0}, {1, 1, 0}}, 25000, true},
      {"no modulus", {{1, 1, 0}, {3, 1, 0}}, 0, true},
      {"cantilever on a weak spring", {{1, 1, 1}, {1, 1, 0}}, 25000, false},
      {"two spans", {{1, 1, 0}, {3, 1, 0}}, 25000, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto s = beam({{5, 80000}, {5, 80000}}, c.supports);
    // Set after the beam is built, because the fixture fills in 25000.
    s.ecs = c.ecs;
    setLoads(s, {}, {}, {{1, 0, 5, 10}});
    auto out = calculaVigaContinua(s, shared::bandSolverKit());
    if (c.singular) {
      ASSERT_TRUE(std::holds_alternative<ContinuousBeamRefusal>(out));
      EXPECT_EQ(std::get<ContinuousBeamRefusal>(out).text, vigamsg::Singular);
      // A singular system cannot be blamed on one field, so the refusal names no control to return
      // to.
      EXPECT_EQ(std::get<ContinuousBeamRefusal>(out).focus, "");
    } else {
      EXPECT_TRUE(std::holds_alternative<ContinuousBeamCalculation>(out));
    }
  }
}

// ------------------------------------------------------------------------------------------------
// Checks of the calculation, in their order.

ContinuousBeamSnapshot goodBeam() {
  // One row in each load grid, and a support on each of the three nodes, so an edit can spoil a
  // single field while the rest stays valid. Node 4 and span 3 are the first ones that do not
  // exist.
  auto s = beam({{4, 50000}, {6, 50000}}, {{1, 1, 0}, {2, 1, 0}, {3, 1, 0}});
  setLoads(s, {{2, 10, 0}}, {{1, 2, 5, 0}}, {{2, 0, 6, 10}});
  return s;
}

TEST(ContinuousBeam, FillChecks) {
  struct Case {
    const char* name;
    // A plain function pointer, so the edits must be lambdas without captures.
    void (*edit)(ContinuousBeamSnapshot&);
    // Where an edit breaks two rules, the text also fixes which check runs first: a span with
    // neither inertia nor length reports the inertia.
    const char* text;
    const char* focus;
  } cases[] = {
      {"spans grid out of date", [](ContinuousBeamSnapshot& s) { s.vaos = 3; }, vigamsg::AtualizeViga, "Command8"},
      {"initial moments out of date", [](ContinuousBeamSnapshot& s) { s.initialMoments.pop_back(); },
       vigamsg::AtualizeCarregamento, "Command4"},
      {"supports out of date", [](ContinuousBeamSnapshot& s) { s.apoios = 2; }, vigamsg::AtualizeViga, "Command8"},
      {"loads out of date", [](ContinuousBeamSnapshot& s) { s.segmentos = 2; }, vigamsg::AtualizeDadosCarregamento,
       "Command4"},
      {"inertia before length", [](ContinuousBeamSnapshot& s) { s.spans[0] = {0, 0}; }, vigamsg::InerciaNula, "Command8"},
      {"length", [](ContinuousBeamSnapshot& s) { s.spans[1][0] = 0; }, vigamsg::ComprimentoNulo, "Command8"},
      {"nodal node", [](ContinuousBeamSnapshot& s) { s.nodalLoads[0][0] = 4; }, vigamsg::NoInexistente, "Command4"},
      {"huge node", [](ContinuousBeamSnapshot& s) { s.nodalLoads[0][0] = 1e12; }, vigamsg::NoInexistente, "Command4"},
      {"nodal sum", [](ContinuousBeamSnapshot& s) { s.nodalLoads[0] = {2, 0, 0}; }, vigamsg::SemCargaNodal, "Command4"},
      {"bar span", [](ContinuousBeamSnapshot& s) { s.barLoads[0][0] = 0.4; }, vigamsg::VaoInexistenteConcentrada,
       "Command4"},
      {"bar at node", [](ContinuousBeamSnapshot& s) { s.barLoads[0][1] = 4; }, vigamsg::ConcentradaForaLimites,
       "Command4"},
      {"bar sum", [](ContinuousBeamSnapshot& s) { s.barLoads[0][2] = 0; }, vigamsg::SemConcentradaCalculo, "Command4"},
      {"segment span", [](ContinuousBeamSnapshot& s) { s.segments[0][0] = 3; }, vigamsg::VaoInexistenteDistribuida,
       "Command4"},
      {"segment start", [](ContinuousBeamSnapshot& s) { s.segments[0][1] = 6.5; }, vigamsg::DistribuidaForaLimites,
       "Command4"},
      {"segment length", [](ContinuousBeamSnapshot& s) { s.segments[0][2] = -1; }, vigamsg::DistribuidaComprimento,
       "Command4"},
      {"segment past its span", [](ContinuousBeamSnapshot& s) { s.segments[0] = {2, 3, 3.1, 10}; },
       vigamsg::DistribuidaComprimento, "Command4"},
      {"segment sum", [](ContinuousBeamSnapshot& s) { s.segments[0][3] = 0; }, vigamsg::SemDistribuida, "Command4"},
      {"support node", [](ContinuousBeamSnapshot& s) { s.supports[2][0] = 4; }, vigamsg::ApoioNoInexistente, "Command8"},
      {"support type", [](ContinuousBeamSnapshot& s) { s.supports[1][1] = 3; }, vigamsg::TipoApoioErrado, "Command8"},
      {"one simple support",
       [](ContinuousBeamSnapshot& s) {
         s.supports = {{1, 1, 0}};
         // The count has to follow the shortened list, or the beam would be refused as out of date
         // before the check on stability is reached.
         s.apoios = 1;
       },
       vigamsg::Hipostatica, "Command8"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto s = goodBeam();
    c.edit(s);
    const auto r = refusal(s);
    EXPECT_EQ(r.text, c.text);
    EXPECT_EQ(r.window, "Form34");
    EXPECT_EQ(r.focus, c.focus);
  }
}

TEST(ContinuousBeam, FillAcceptsTheEdges) {
  struct Case {
    const char* name;
    void (*edit)(ContinuousBeamSnapshot&);
  } cases[] = {
      {"segment starting at the right node, length 0", [](ContinuousBeamSnapshot& s) { s.segments.push_back({2, 6, 0, 5}); }},
      {"segment ending at its node up to the tolerance",
       [](ContinuousBeamSnapshot& s) { s.segments.push_back({2, 0.1 + 0.2, 6 - 0.3, 5}); }},
      {"node 2.5 reads 2", [](ContinuousBeamSnapshot& s) { s.nodalLoads[0][0] = 2.5; }},
      {"counts of 0 skip their grids",
       [](ContinuousBeamSnapshot& s) {
         // Clearing the rows and the counts together keeps them matching; no nodal or bar loads
         // are then a valid state, not an omission.
         s.nodalLoads.clear();
         s.nodais = 0;
         s.barLoads.clear();
         s.barras = 0;
       }},
      {"a lone clamp", [](ContinuousBeamSnapshot& s) {
         s.supports = {{1, 2, 0}};
         s.apoios = 1;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto s = goodBeam();
    c.edit(s);
    // Some edits add a segment without touching its count. It is brought up to date here for all
    // cases, so that what is tested is the segment itself.
    s.segmentos = static_cast<double>(s.segments.size());
    auto out = calculaVigaContinua(s, shared::bandSolverKit());
    // The message is evaluated only when the expectation fails, so std::get does not throw for an
    // accepted beam.
    EXPECT_TRUE(std::holds_alternative<ContinuousBeamCalculation>(out))
        << std::get<ContinuousBeamRefusal>(out).text;
  }
}

TEST(ContinuousBeam, TwentySpansAllClampedGiveFortyTwoRestraints) {
  std::vector<std::array<double, 2>> spans(20, {3, 50000});
  std::vector<std::array<double, 3>> supports;
  for (int j = 1; j <= 21; ++j) supports.push_back({static_cast<double>(j), 2, 0});
  auto s = beam(spans, supports);
  // The load sits on span 10, whose two nodes are clamped, so it behaves as a single clamped span
  // and its neighbours stay unloaded.
  setLoads(s, {}, {}, {{10, 0, 3, 10}});
  const auto calc = calculate(s);
  // 21 nodes with both displacement and rotation held, which leaves no free equation at all.
  EXPECT_EQ(calc.model.restricoes.size(), 42u);
  EXPECT_NEAR(calc.results.vaos[9].Ma, -7.5, 1e-9);  // q L^2 / 12
}

// ------------------------------------------------------------------------------------------------
// Checks of "Ver carregamento".

TEST(ContinuousBeam, LoadChecks) {
  struct Case {
    const char* name;
    void (*edit)(ContinuousBeamSnapshot&);
    const char* text;
    const char* focus;
    // The grid cell to return to: rows count from 1 and columns from 0. A bar load wrongly placed
    // at a = 0 points to row 1, column 1. Refusals that concern the beam and not a load grid carry
    // 0, 0.
    int row, col;
  } cases[] = {
      {"beam counts changed", [](ContinuousBeamSnapshot& s) { s.vaos = 3; }, vigamsg::AtualizeViga, "Command2", 0, 0},
      {"support count changed", [](ContinuousBeamSnapshot& s) { s.apoios = 2; }, vigamsg::AtualizeViga, "Command2", 0,
       0},
      {"length 0", [](ContinuousBeamSnapshot& s) { s.spans[1][0] = 0; }, vigamsg::RetorneComprimento, "Command2", 0, 0},
      {"support node", [](ContinuousBeamSnapshot& s) { s.supports[0][0] = 0; }, vigamsg::RetorneNos, "Command2", 0, 0},
      {"support type", [](ContinuousBeamSnapshot& s) { s.supports[0][1] = 0; }, vigamsg::RetorneTipos, "Command2", 0,
       0},
      {"one simple support",
       [](ContinuousBeamSnapshot& s) {
         s.supports = {{1, 1, 0}};
         s.apoios = 1;
       },
       vigamsg::Hipostatica, "Command2", 0, 0},
      {"nodal node", [](ContinuousBeamSnapshot& s) { s.nodalLoads[0][0] = 4; }, vigamsg::NoInexistente, "Grade1", 1, 0},
      {"nodal sum", [](ContinuousBeamSnapshot& s) { s.nodalLoads[0] = {3, 0, 0}; }, vigamsg::SemCargaNodal, "Grade1", 1,
       2},
      {"bar span 0.4", [](ContinuousBeamSnapshot& s) { s.barLoads[0][0] = 0.4; }, vigamsg::VaoInexistenteConcentrada,
       "Grade2", 1, 0},
      {"bar at a = 0", [](ContinuousBeamSnapshot& s) { s.barLoads[0][1] = 0; }, vigamsg::ConcentradaForaLimites,
       "Grade2", 1, 1},
      {"bar sum", [](ContinuousBeamSnapshot& s) { s.barLoads[0][2] = 0; }, vigamsg::SemConcentradaVerificacao, "Grade2",
       1, 3},
      {"segment span", [](ContinuousBeamSnapshot& s) { s.segments[0][0] = 3; }, vigamsg::VaoInexistenteDistribuida,
       "Grade3", 1, 0},
      {"segment start", [](ContinuousBeamSnapshot& s) { s.segments[0][1] = -1; }, vigamsg::DistribuidaForaLimites,
       "Grade3", 1, 1},
      {"segment past its span", [](ContinuousBeamSnapshot& s) { s.segments[0] = {2, 1, 5.5, 10}; },
       vigamsg::DistribuidaComprimento, "Grade3", 1, 2},
      {"segment sum", [](ContinuousBeamSnapshot& s) { s.segments[0][3] = 0; }, vigamsg::SemDistribuida, "Grade3", 1, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto s = goodBeam();
    c.edit(s);
    const auto r = VerificaCarregamento(s);
    // An assertion, because the lines below dereference the optional.
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->text, c.text);
    EXPECT_EQ(r->window, "Form34c");
    EXPECT_EQ(r->focus, c.focus);
    EXPECT_EQ(r->row, c.row);
    EXPECT_EQ(r->col, c.col);
  }
  // The unedited beam passes, so each refusal above is due to its edit.
  EXPECT_FALSE(VerificaCarregamento(goodBeam()).has_value());
  auto s = goodBeam();
  // Just inside the span, next to the refused a = 0.
  s.barLoads[0][1] = 0.001;
  s.nodalLoads[0][0] = 3;  // node n + 1
  EXPECT_FALSE(VerificaCarregamento(s).has_value());
}

TEST(ContinuousBeam, FixedEndForcesOfAUniformLoadOverTheSpan) {
  // Arguments are span length, start, length and load; the result is force and moment at the left
  // end, then at the right. Both end moments are positive here, 12 x 25 / 12 = 25, unlike the
  // hermite loads above, whose right moment is negative.
  const auto f = engastamentoSegmento(5, 0, 5, 12);
  EXPECT_NEAR(f[0], 30, 1e-12);
  EXPECT_NEAR(f[1], 25, 1e-12);
  EXPECT_NEAR(f[2], 30, 1e-12);
  EXPECT_NEAR(f[3], 25, 1e-12);
  // With a = 2 and b = 4 the nearer, left end takes 9 x 16 x 10 / 216 = 6.67 of the force and a
  // moment of 288 / 36 = 8. An off-centre load would reveal a swap of a and b, which a central one
  // would hide.
  const auto p = engastamentoCargaConcentrada(6, 2, 9, 0);  // P b^2 (3a + b) / L^3, P a b^2 / L^2
  EXPECT_NEAR(p[0], 9 * 16 * (6 + 4) / 216.0, 1e-12);
  EXPECT_NEAR(p[1], 9 * 2 * 16 / 36.0, 1e-12);
}

}  // namespace
}  // namespace zirta::beams
