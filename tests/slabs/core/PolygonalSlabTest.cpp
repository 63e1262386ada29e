/*
 * Checks the grid model of a polygonal slab from outline to results. geraMalhaPoligonal turns
 * vertices and a division count into nodes, bars and boundary nodes, or a refusal;
 * calculaLajePoligonal takes that mesh with loads and side types and returns results or a message.
 * The bar matrix and the support rotation are tested alone, then the whole analysis against
 * equilibrium, a dense solve and the Navier series. Node, bar-end and side numbers start at 1
 * while the arrays start at 0, hence the many subtractions of one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <variant>

#include "shared/BandSolverKit.h"
#include "slabs/core/PolygonalSlab.h"

namespace zirta::slabs {
namespace {

using V = std::vector<VerticePoligonal>;

MalhaPoligonal malhaOk(const V& v, int n) {
  auto r = geraMalhaPoligonal(v, n);
  // EXPECT is used because ASSERT cannot return from a function with a value. A refusal is
  // recorded with its text, and the empty mesh returned below spares the caller an exception from
  // std::get.
  EXPECT_TRUE(std::holds_alternative<MalhaPoligonal>(r)) << (std::holds_alternative<RecusaMalha>(r) ? std::get<RecusaMalha>(r).mensagem.text : "");
  return std::holds_alternative<MalhaPoligonal>(r) ? std::get<MalhaPoligonal>(r) : MalhaPoligonal{};
}

// Counterclockwise from the origin, the sense the outline check accepts. Sides 1 to 4 are bottom,
// right, top and left.
V quadrado(double a) { return {{0, 0}, {a, 0}, {a, a}, {0, a}}; }

V rodado(V v, size_t k) {
  // Vertex k becomes the first one while the order around the outline is kept, so the shape and
  // its sense do not change.
  std::rotate(v.begin(), v.begin() + static_cast<long>(k), v.end());
  return v;
}

// Every bar joins two nodes not both on the outline, and its midpoint lies inside the outline.
bool dentro(const V& v, double x, double y) {
  // Even-odd rule: a ray from the point towards larger x flips the flag at each side it crosses.
  // Only sides whose ends lie on different sides of y are taken, which also keeps the division
  // away from horizontal sides. Starting j at the last vertex includes the closing side.
  bool in = false;
  for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i++)
    if ((v[i].y > y) != (v[j].y > y) && x < (v[j].x - v[i].x) * (y - v[i].y) / (v[j].y - v[i].y) + v[i].x) in = !in;
  return in;
}

void barrasDentro(const MalhaPoligonal& m) {
  for (const BarraGrelha& b : m.barras) {
    // In an outline with notches a bar could join two valid nodes across a gap; its midpoint would
    // then fall outside.
    const double xm = (m.xNo[b.inicial - 1] + m.xNo[b.final - 1]) / 2;
    const double ym = (m.yNo[b.inicial - 1] + m.yNo[b.final - 1]) / 2;
    EXPECT_TRUE(dentro(m.vertices, xm, ym)) << "bar " << b.inicial << "-" << b.final;
    EXPECT_FALSE(m.indicadorContorno[b.inicial - 1] && m.indicadorContorno[b.final - 1]);
  }
}

struct CasoMalha {
  const char* nome;
  V v;
  int n;
  // A count of -1 marks a quantity the case does not check.
  int nos, nosContorno, barrasX, barrasY, nx, ny;
};

TEST(PolygonalSlabMesh, GeometryCases) {
  const CasoMalha casos[] = {
      {"square Grossa", quadrado(4), 4, 32, 16, 20, 20, 4, 4},
      {"rectangle 10 x 1", {{0, 0}, {10, 0}, {10, 1}, {0, 1}}, 4, 52, 22, 35, 36, 6, 5},
      {"triangle", {{0, 0}, {4, 0}, {0, 3}}, 4, 15, 10, -1, -1, 4, 3},
      {"L Media", {{0, 0}, {6, 0}, {6, 3}, {3, 3}, {3, 6}, {0, 6}}, 5, 51, -1, -1, -1, 6, 6},
      {"C Grossa", {{0, 0}, {6, 0}, {6, 2}, {2, 2}, {2, 4}, {6, 4}, {6, 6}, {0, 6}}, 4, 32, 22, 14, 17, 4, 4},
      {"8 x 4 at 23", {{0, 0}, {8, 0}, {8, 4}, {0, 4}}, 23, 346, -1, -1, -1, 23, 12},
  };
  for (const CasoMalha& c : casos) {
    SCOPED_TRACE(c.nome);
    const MalhaPoligonal m = malhaOk(c.v, c.n);
    // For a rectangle the counts follow from the strips, with grid lines at mid-strip. The 4 x 4
    // square has 16 crossings and 16 boundary nodes, 32 in all, and each of its 4 lines per
    // direction is cut into 5 bars, 20 each way.
    EXPECT_EQ(m.numeroNos(), c.nos);
    if (c.nosContorno >= 0) { EXPECT_EQ(static_cast<int>(m.contorno.size()), c.nosContorno); }
    if (c.barrasX >= 0) { EXPECT_EQ(m.barrasX, c.barrasX); }
    if (c.barrasY >= 0) { EXPECT_EQ(m.barrasY, c.barrasY); }
    // The strip counts can exceed the requested divisions: the 10 x 1 rectangle asked for 4 and
    // gets 6 by 5.
    EXPECT_EQ(m.nx, c.nx);
    EXPECT_EQ(m.ny, c.ny);
    barrasDentro(m);
  }
  EXPECT_EQ(malhaOk({{0, 0}, {4, 0}, {0, 3}}, 4).numeroBarras(), 15);
  EXPECT_EQ(malhaOk({{0, 0}, {6, 0}, {6, 3}, {3, 3}, {3, 6}, {0, 6}}, 5).numeroBarras(), 66);
  // With 23 by 12 strips, 12 lines of 24 bars and 23 lines of 13 bars make 288 + 299 = 587.
  EXPECT_EQ(malhaOk({{0, 0}, {8, 0}, {8, 4}, {0, 4}}, 23).numeroBarras(), 587);
  const MalhaPoligonal q21 = malhaOk(quadrado(4), 21);
  EXPECT_EQ(q21.numeroNos(), 525);
  EXPECT_EQ(q21.numeroBarras(), 924);
}

TEST(PolygonalSlabMesh, SquareTablesAndHypotenuseNode) {
  const MalhaPoligonal m = malhaOk(quadrado(4), 4);
  // The first line is at half a strip, 0.5 m. Numbering runs by rows from the bottom: nodes 1 to 4
  // lie on y = 0, and node 5 starts the row y = 0.5 on the left side.
  EXPECT_DOUBLE_EQ(m.xNo[0], 0.5);
  EXPECT_DOUBLE_EQ(m.yNo[0], 0);
  EXPECT_DOUBLE_EQ(m.xNo[4], 0);
  EXPECT_DOUBLE_EQ(m.yNo[4], 0.5);
  // Each inner row takes six numbers, its ends on the left and right sides: 5 and 10, 11 and 16,
  // and so on, before 29 to 32 on the top.
  const int apoio[] = {1, 2, 3, 4, 5, 10, 11, 16, 17, 22, 23, 28, 29, 30, 31, 32};
  const int lado[] = {1, 1, 1, 1, 4, 2, 4, 2, 4, 2, 4, 2, 3, 3, 3, 3};
  ASSERT_EQ(m.contorno.size(), 16u);
  for (size_t k = 0; k < 16; ++k) {
    EXPECT_EQ(m.contorno[k].no, apoio[k]);
    EXPECT_EQ(m.contorno[k].lado, lado[k]);
  }
  EXPECT_EQ(m.nosDoLado[0], (std::vector<int>{1, 2, 3, 4}));
  const MalhaPoligonal t = malhaOk({{0, 0}, {4, 0}, {0, 3}}, 4);
  // The node is found by position. At y = 0.5 the hypotenuse is at x = 4 (1 - 0.5 / 3) = 10 / 3,
  // and it must be flagged as a boundary node.
  bool achou = false;
  for (int k = 0; k < t.numeroNos(); ++k)
    if (std::fabs(t.xNo[k] - 10.0 / 3) < 1e-9 && std::fabs(t.yNo[k] - 0.5) < 1e-12) achou = t.indicadorContorno[k] == 1;
  EXPECT_TRUE(achou);
}

TEST(PolygonalSlabMesh, Refusals) {
  struct Caso {
    const char* nome;
    V v;
    int n;
    SlabMessageId id;
    int divisoes;
  };
  const Caso casos[] = {
      {"square 22", quadrado(4), 22, SlabMessageId::PolygonalCannotRefine, 6},
      {"8 x 4 at 24", {{0, 0}, {8, 0}, {8, 4}, {0, 4}}, 24, SlabMessageId::PolygonalUnstableMesh, 24},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    auto r = geraMalhaPoligonal(c.v, c.n);
    ASSERT_TRUE(std::holds_alternative<RecusaMalha>(r));
    EXPECT_EQ(std::get<RecusaMalha>(r).mensagem.id, c.id);
    // A refusal brings its own division count: 6 when the square cannot be refined to 22, but the
    // requested 24 for the unstable mesh.
    EXPECT_EQ(std::get<RecusaMalha>(r).divisoesMalha, c.divisoes);
  }
  EXPECT_TRUE(std::get<RecusaMalha>(geraMalhaPoligonal(quadrado(4), 22)).desabilitaCalcular);
  // Outline and vertex-count checks.
  EXPECT_EQ(VerificaPoligonal({{0, 0}, {0, 4}, {4, 4}, {4, 0}})->id, SlabMessageId::PolygonalBadOutline);
  // Three points on one line enclose no area, so they have no sense of rotation.
  EXPECT_EQ(VerificaPoligonal({{0, 0}, {2, 0}, {4, 0}})->id, SlabMessageId::PolygonalBadOutline);
  EXPECT_EQ(VerificaPoligonal({{0, 0}, {4, 0}, {4, 4}, {4, 0}, {0, 4}})->id, SlabMessageId::PolygonalRepeatedVertices);
  // This outline repeats (4, 0) but its signed area is still +8, counterclockwise, so the sense
  // check alone accepts it and the repeated vertex needs its own check.
  EXPECT_FALSE(VerificaSentidoPoligonal({{0, 0}, {4, 0}, {4, 4}, {4, 0}, {0, 4}}).has_value());
  EXPECT_EQ(VerificaPoligonal({{0, 0}, {4, 0}, {4, 4}, {4, 0}, {0, 4}})->focus, "Command4");
  EXPECT_EQ(verificaNumeroVertices(2)->id, SlabMessageId::PolygonalTooFewVertices);
  EXPECT_EQ(verificaNumeroVertices(30)->id, SlabMessageId::PolygonalTooManyVertices);
  // The accepted vertex count ends at 29; 30 is refused above.
  EXPECT_FALSE(verificaNumeroVertices(29).has_value());
  EXPECT_EQ(std::get<Message>(divisoesDaFinura(FinuraMalha::RefinarMais, 0)).id, SlabMessageId::PolygonalRefineWithoutStart);
  // Refining means one division more than the last mesh, so it needs a previous count; 0 stands
  // for none.
  EXPECT_EQ(std::get<int>(divisoesDaFinura(FinuraMalha::RefinarMais, 6)), 7);
  EXPECT_EQ(std::get<Message>(divisoesDaFinura(FinuraMalha::Nenhuma, 0)).id, SlabMessageId::PolygonalNoFineness);
}

// A comb: crossings paired along each grid line, so the mesh does not depend on the first vertex.
TEST(PolygonalSlabMesh, NonConvexMeshIndependentOfStart) {
  // Four teeth, each 1 m wide, stand on a strip 1 m high. A line at y = 3 crosses the outline at x
  // = 0, 1, ..., 7, and the pairs 0-1, 2-3, 4-5 and 6-7 are the slab; any shifted pairing would
  // put bars in the gaps.
  const V pente = {{0, 0}, {7, 0}, {7, 5}, {6, 5}, {6, 1}, {5, 1}, {5, 5}, {4, 5},
                   {4, 1}, {3, 1}, {3, 5}, {2, 5}, {2, 1}, {1, 1}, {1, 5}, {0, 5}};
  for (size_t k = 0; k < pente.size(); ++k) {
    SCOPED_TRACE(k);
    const MalhaPoligonal m = malhaOk(rodado(pente, k), 4);
    EXPECT_EQ(m.numeroNos(), 14);
    EXPECT_EQ(m.numeroBarras(), 13);
    barrasDentro(m);
  }
  // 18 strips would need 142 boundary nodes, beyond the table.
  auto r = geraMalhaPoligonal(pente, 18);
  ASSERT_TRUE(std::holds_alternative<RecusaMalha>(r));
  EXPECT_EQ(std::get<RecusaMalha>(r).mensagem.id, SlabMessageId::PolygonalCannotRefine);
}

TEST(PolygonalSlabMesh, SideMembershipOnCollinearSidesAndU) {
  // The vertex (2, 0) splits the bottom edge into two sides in line. The nodes at 0.5 and 1.5
  // belong to side 1, those at 2.5 and 3.5 to side 2, so being on the line is not enough to decide
  // the side.
  const MalhaPoligonal m = malhaOk({{0, 0}, {2, 0}, {4, 0}, {4, 4}, {0, 4}}, 4);
  EXPECT_EQ(m.contorno[0].lado, 1);
  EXPECT_EQ(m.contorno[1].lado, 1);
  EXPECT_EQ(m.nosDoLado[0], (std::vector<int>{1, 2}));
  EXPECT_EQ(m.nosDoLado[1], (std::vector<int>{3, 4}));
  // Every boundary node lies on its side.
  const V u = {{0, 0}, {6, 0}, {6, 6}, {4, 6}, {4, 2}, {2, 2}, {2, 6}, {0, 6}};
  const MalhaPoligonal mu = malhaOk(u, 4);
  for (const NoContorno& e : mu.contorno) {
    // The remainder closes the outline: side 8 runs from vertex 8 back to vertex 1.
    const VerticePoligonal a = u[e.lado - 1], b = u[e.lado % u.size()];
    const double px = mu.xNo[e.no - 1], py = mu.yNo[e.no - 1];
    // The cross product is zero when the node is on the line of its side. The parameter t below is
    // its position along the side, 0 at the start and 1 at the end, and the strict limits also
    // exclude the vertices.
    EXPECT_NEAR((b.x - a.x) * (py - a.y) - (b.y - a.y) * (px - a.x), 0, 1e-9) << "node " << e.no;
    const double t = ((px - a.x) * (b.x - a.x) + (py - a.y) * (b.y - a.y)) / ((b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y));
    EXPECT_GT(t, 0);
    EXPECT_LT(t, 1);
  }
}

TEST(PolygonalSlabMesh, RefineTriangleUntilSideTableIsFull) {
  const V tri = {{0, 0}, {10, 0}, {0, 9.3}};
  int n = 6;
  int maxLado = 0;
  for (;;) {
    auto r = geraMalhaPoligonal(tri, n);
    if (std::holds_alternative<RecusaMalha>(r)) {
      EXPECT_EQ(std::get<RecusaMalha>(r).mensagem.id, SlabMessageId::PolygonalCannotRefine);
      break;
    }
    const MalhaPoligonal& m = std::get<MalhaPoligonal>(r);
    for (const auto& l : m.nosDoLado) maxLado = std::max(maxLado, static_cast<int>(l.size()));
    // The next request starts from the strips actually made, since these can exceed the number
    // asked for. Asking for n + 1 alone could return the same mesh again.
    n = std::max(m.nx, m.ny) + 1;
    // Ends the loop with a failure if no refusal ever comes.
    ASSERT_LT(n, 30);
  }
  // The last accepted mesh fills a side with exactly 29 nodes, so the refusal comes at the limit
  // and not early.
  EXPECT_EQ(maxLado, 29);
}

// ---- Bar matrices -----------------------------------------------------------------------------

TEST(PolygonalSlabGrid, BarMatrixCases) {
  const double L = 2, EI = 3, GJ = 5;
  const Matriz6 local = matrizLocalBarraGrelha(L, GJ, EI);
  // A bar from left to right along x has its local axes along the global ones, so the rotation
  // must change nothing.
  const Matriz6 k = MatrizRigidezBarraGrelha(0, 0, L, 0, GJ, EI);
  for (int i = 0; i < 6; ++i)
    for (int j = 0; j < 6; ++j) EXPECT_NEAR(k[i][j], local[i][j], 1e-12);
  // Swapping the ends turns the local axis round, which changes the sign of the terms that couple
  // deflection and bending rotation.
  const Matriz6 inv = MatrizRigidezBarraGrelha(L, 0, 0, 0, GJ, EI);
  EXPECT_NEAR(inv[1][2], -6 * EI / (L * L), 1e-12);
  EXPECT_NEAR(inv[4][5], 6 * EI / (L * L), 1e-12);
  // Each node has the unknowns rotation about x, deflection and rotation about y, in that order.
  // For a bar along y the bending terms therefore move to the first unknown and the torsion GJ / L
  // to the third.
  const Matriz6 y = MatrizRigidezBarraGrelha(0, 0, 0, L, GJ, EI);
  EXPECT_NEAR(y[0][0], 4 * EI / L, 1e-12);
  EXPECT_NEAR(y[0][1], -6 * EI / (L * L), 1e-12);
  EXPECT_NEAR(y[0][3], 2 * EI / L, 1e-12);
  EXPECT_NEAR(y[0][4], 6 * EI / (L * L), 1e-12);
  EXPECT_NEAR(y[1][1], 12 * EI / (L * L * L), 1e-12);
  EXPECT_NEAR(y[2][2], GJ / L, 1e-12);
  EXPECT_NEAR(y[2][5], -GJ / L, 1e-12);
  // Rigid plane motion w = a + b x + d y gives no end forces, whatever the bar's direction.
  const double pts[][4] = {{0, 0, 2, 0}, {1, 1, 1, 3}, {0.5, -1, 2, 1.5}, {3, 2, -1, 0}};
  for (const auto& p : pts) {
    const Matriz6 kk = MatrizRigidezBarraGrelha(p[0], p[1], p[2], p[3], GJ, EI);
    const double a = 0.3, b = -0.7, d = 1.1;
    // The rotations that go with the plane are -dw/dy = -d about x and dw/dx = b about y. A wrong
    // sign in the rotation of axes would show up as end forces on the sloping bars.
    const double u[6] = {-d, a + b * p[0] + d * p[1], b, -d, a + b * p[2] + d * p[3], b};
    for (int i = 0; i < 6; ++i) {
      double f = 0;
      for (int j = 0; j < 6; ++j) f += kk[i][j] * u[j];
      EXPECT_NEAR(f, 0, 1e-12);
    }
  }
}

TEST(PolygonalSlabGrid, SimpleSupportRestrainsSlopeAlongSide) {
  // One node alone (nb = 3): the block after GiraEixosNoContorno equals P B P + t t^T.
  struct Caso { double c, s; };
  const Caso casos[] = {{1, 0}, {0, 1}, {std::sqrt(0.5), std::sqrt(0.5)}, {-std::sqrt(0.5), -std::sqrt(0.5)}};
  for (const Caso& cs : casos) {
    // The kit is a shared object and the rotation changes it in place, so the matrix and loads are
    // written again for each case.
    shared::BandSolverKit& kit = shared::bandSolverKit();
    const double B[3][3] = {{4, 1, 0.5}, {1, 5, 0.2}, {0.5, 0.2, 6}};
    // Only the upper half is stored: the row is the equation and the column the distance from the
    // diagonal plus one, so the diagonal is column 1.
    for (int i = 0; i < 3; ++i)
      for (int j = i; j < 3; ++j) kit.MatrizRigidezGlobal(i + 1, j - i + 1) = B[i][j];
    kit.VetorCargas(1) = 1; kit.VetorCargas(2) = 2; kit.VetorCargas(3) = 3;
    GiraEixosNoContorno(kit, 1, cs.c, cs.s, 3, 1);
    // The direction of the slope along the side, for a side with cosine c and sine s. For a side
    // along x it is the third unknown, the rotation about y.
    const double t[3] = {-cs.s, 0, cs.c};
    double P[3][3];
    // P removes the component along t and leaves the rest. The product t t^T then puts a unit
    // stiffness in that direction, which keeps the restrained system solvable.
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) P[i][j] = (i == j) - t[i] * t[j];
    for (int i = 0; i < 3; ++i)
      for (int j = i; j < 3; ++j) {
        double e = t[i] * t[j];
        for (int a = 0; a < 3; ++a)
          for (int b = 0; b < 3; ++b) e += P[i][a] * B[a][b] * P[b][j];
        EXPECT_NEAR(kit.MatrizRigidezGlobal(i + 1, j - i + 1), e, 1e-12);
      }
    // The load component along the slope is gone; the moment about the side stays.
    const double f = -cs.s * kit.VetorCargas(1) + cs.c * kit.VetorCargas(3);
    EXPECT_NEAR(f, 0, 1e-12);
    EXPECT_NEAR(cs.c * kit.VetorCargas(1) + cs.s * kit.VetorCargas(3), cs.c * 1 + cs.s * 3, 1e-12);
  }
}

// ---- Analysis ---------------------------------------------------------------------------------

DadosLajePoligonal dadosQuadrado(double tipo, int nv = 4) {
  // Side type 0 is simply supported, 1 clamped and 2 free. There must be one type for each side of
  // the outline, hence the count nv.
  DadosLajePoligonal d;
  d.fck = 25; d.ecs = 25757; d.phi = 2.5; d.g = 5; d.q = 2; d.h = 10; d.rigidezTorcao = 1;
  d.tipoLado.assign(static_cast<size_t>(nv), tipo);
  return d;
}

ResultadosLajePoligonal calculaOk(const MalhaPoligonal& m, const DadosLajePoligonal& d) {
  auto r = calculaLajePoligonal(m, d);
  EXPECT_TRUE(std::holds_alternative<ResultadosLajePoligonal>(r)) << (std::holds_alternative<Message>(r) ? std::get<Message>(r).text : "");
  return std::holds_alternative<ResultadosLajePoligonal>(r) ? std::get<ResultadosLajePoligonal>(r) : ResultadosLajePoligonal{};
}

TEST(PolygonalSlabAnalysis, SquareReferenceValues) {
  struct Caso { int n; double tipo; double mMax, mMin, mCentro, w; double reacao; };
  // A value of -1 is not checked. The reaction 7 kN/m follows from equilibrium: 7 kN/m2 x 16 m2
  // over a perimeter of 16 m.
  const Caso casos[] = {
      {4, 0, 4.53, 0, 4.53, 9.35, 7},
      {6, 0, 4.59, 0, -1, 9.79, -1},
      {6, 1, 1.98, -5.62, -1, 2.74, -1},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.n * 10 + c.tipo);
    const ResultadosLajePoligonal r = calculaOk(malhaOk(quadrado(4), c.n), dadosQuadrado(c.tipo));
    // The expected values have two decimals and are met as such, because the displayed results are
    // already rounded.
    EXPECT_DOUBLE_EQ(r.mxMax, c.mMax);
    EXPECT_DOUBLE_EQ(r.myMax, c.mMax);
    EXPECT_DOUBLE_EQ(r.mxMin, c.mMin);
    if (c.mCentro >= 0) { EXPECT_DOUBLE_EQ(r.mxCentro, c.mCentro); }
    EXPECT_DOUBLE_EQ(r.flecha, c.w);
    if (c.reacao >= 0) {
      // The reaction of a side is optional; value_or turns a missing one into a failed comparison.
      for (const auto& rs : r.reacaoLado) EXPECT_DOUBLE_EQ(rs.value_or(-1), c.reacao);
    }
  }
}

TEST(PolygonalSlabAnalysis, AllSidesFreeIsSingularAndNoBarToo) {
  // With no side supported the slab can move as a rigid body, so the stiffness matrix has no
  // unique solution.
  auto r = calculaLajePoligonal(malhaOk(quadrado(4), 4), dadosQuadrado(2));
  ASSERT_TRUE(std::holds_alternative<Message>(r));
  EXPECT_EQ(std::get<Message>(r).id, SlabMessageId::PolygonalSingular);
  MalhaPoligonal vazia = malhaOk(quadrado(4), 4);
  vazia.barras.clear();
  // The bar counts are cleared with the bars so that the mesh stays consistent; without bars no
  // node has any stiffness.
  vazia.barrasX = vazia.barrasY = 0;
  auto s = calculaLajePoligonal(vazia, dadosQuadrado(0));
  ASSERT_TRUE(std::holds_alternative<Message>(s));
  EXPECT_EQ(std::get<Message>(s).id, SlabMessageId::PolygonalSingular);
}

// Every bar's load reaches the supports: sum of side reactions times side lengths = (g + q) A.
TEST(PolygonalSlabAnalysis, ReactionsBalanceTheLoad) {
  struct Caso { V v; std::vector<double> tipos; int n; };
  const Caso casos[] = {
      {quadrado(4), {0, 0, 0, 0}, 4},
      {quadrado(4), {0, 1, 2, 0}, 6},
      {{{0, 0}, {6, 0}, {6, 3}, {3, 3}, {3, 6}, {0, 6}}, {1, 0, 2, 0, 1, 0}, 5},
      {{{0, 0}, {2, 0}, {4, 0}, {4, 4}, {0, 4}}, {0, 0, 0, 0, 0}, 4},
      {{{0, 0}, {10, 0}, {0, 9.3}}, {0, 1, 0}, 6},
  };
  for (const Caso& c : casos) {
    DadosLajePoligonal d = dadosQuadrado(0);
    d.tipoLado = c.tipos;
    const MalhaPoligonal m = malhaOk(c.v, c.n);
    const ResultadosLajePoligonal r = calculaOk(m, d);
    double soma = 0;
    for (size_t s = 0; s < c.v.size(); ++s) {
      const auto a = c.v[s], b = c.v[(s + 1) % c.v.size()];
      // The raw reactions are used, since rounded ones could not meet the tolerance of 1e-8 of the
      // load. For the L shape the total is 7 x 27 = 189 kN.
      soma += r.reacaoLadoBruta[s] * std::hypot(b.x - a.x, b.y - a.y);
    }
    EXPECT_NEAR(soma, (d.g + d.q) * areaPoligonal(c.v), 1e-8 * soma);
    for (size_t s = 0; s < c.tipos.size(); ++s)
      if (c.tipos[s] == 2 && r.reacaoLado[s]) { EXPECT_NEAR(*r.reacaoLado[s], 0, 1e-9); }
  }
}

// The banded grid solve against a dense assembly of the same bars solved by Gaussian elimination,
// with the supports applied as plain restraints of the global unknowns (slope along an x or y side).
TEST(PolygonalSlabAnalysis, BandSolveMatchesDenseSolve) {
  for (double tipo : {0.0, 1.0}) {
    const MalhaPoligonal m = malhaOk({{0, 0}, {5, 0}, {5, 3}, {0, 3}}, 5);
    const DadosLajePoligonal d = dadosQuadrado(tipo);
    const ResultadosLajePoligonal r = calculaOk(m, d);
    // Three unknowns per node: rotation about x, deflection, rotation about y.
    const int neq = 3 * m.numeroNos();
    std::vector<std::vector<double>> K(neq, std::vector<double>(neq, 0));
    std::vector<double> F(neq, 0);
    const double h = d.h / 100, E = d.ecs * 1000;
    for (const BarraGrelha& b : m.barras) {
      const double xi = m.xNo[b.inicial - 1], yi = m.yNo[b.inicial - 1];
      const double xj = m.xNo[b.final - 1], yj = m.yNo[b.final - 1];
      const double L = std::hypot(xj - xi, yj - yi);
      // A bar stands for the strip of slab around it: a horizontal bar is dy wide and a vertical
      // one dx.
      const double larg = std::fabs(yi - yj) < 1e-10 ? m.dy : m.dx;
      const double EI = E * larg * h * h * h / (12 * 0.96);
      // The divisor 0.96 is 1 - 0.2^2 and the torsional stiffness is 0.8 = 1 - 0.2 of EI, matching
      // a full rigidezTorcao of 1 and a Poisson ratio of 0.2.
      const Matriz6 k = MatrizRigidezBarraGrelha(xi, yi, xj, yj, 0.8 * EI, EI);
      const int dofs[6] = {3 * (b.inicial - 1), 3 * (b.inicial - 1) + 1, 3 * (b.inicial - 1) + 2,
                           3 * (b.final - 1), 3 * (b.final - 1) + 1, 3 * (b.final - 1) + 2};
      for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 6; ++j) K[dofs[i]][dofs[j]] += k[i][j];
      // Uniform bar load: nodal forces p L/2, moments +-p L^2/12 about the axis across the bar.
      const double p = r.cargaBarra, c = (xj - xi) / L, s = (yj - yi) / L;
      F[dofs[1]] += p * L / 2;
      F[dofs[4]] += p * L / 2;
      const double mm = p * L * L / 12;
      // The end moment is resolved into the two global rotations and has opposite signs at the two
      // ends. A bar along x, with s = 0, loads only the rotation about y.
      F[dofs[0]] += -s * mm; F[dofs[2]] += c * mm;
      F[dofs[3]] -= -s * mm; F[dofs[5]] -= c * mm;
    }
    std::vector<bool> fixo(neq, false);
    for (const NoContorno& e : m.contorno) {
      const int base = 3 * (e.no - 1);
      // The deflection is zero on every boundary node. A clamped side also fixes both rotations, a
      // simple one only the rotation that matches the slope along the side.
      fixo[base + 1] = true;
      if (tipo == 1) fixo[base] = fixo[base + 2] = true;
      else if (std::fabs(e.seno) < 1e-12) fixo[base + 2] = true;  // side along x: theta_y
      else fixo[base] = true;                                      // side along y: theta_x
    }
    // Dropping the fixed unknowns leaves a matrix that can be solved directly; livres maps its
    // rows back to the global numbering used for the comparison.
    std::vector<int> livres;
    for (int i = 0; i < neq; ++i) if (!fixo[i]) livres.push_back(i);
    const size_t nf = livres.size();
    std::vector<std::vector<double>> A(nf, std::vector<double>(nf + 1));
    for (size_t i = 0; i < nf; ++i) {
      for (size_t j = 0; j < nf; ++j) A[i][j] = K[livres[i]][livres[j]];
      A[i][nf] = F[livres[i]];
    }
    for (size_t c = 0; c < nf; ++c) {
      size_t p = c;
      for (size_t i = c + 1; i < nf; ++i) if (std::fabs(A[i][c]) > std::fabs(A[p][c])) p = i;
      std::swap(A[c], A[p]);
      // Eliminates above the diagonal as well as below, so each unknown is later a single division
      // and needs no back substitution.
      for (size_t i = 0; i < nf; ++i) {
        if (i == c) continue;
        const double f = A[i][c] / A[c][c];
        for (size_t j = c; j <= nf; ++j) A[i][j] -= f * A[c][j];
      }
    }
    double maxDif = 0, maxW = 0;
    for (size_t i = 0; i < nf; ++i) {
      const double x = A[i][nf] / A[i][i];
      maxDif = std::max(maxDif, std::fabs(x - r.deslocamentos[livres[i]]));
      maxW = std::max(maxW, std::fabs(x));
    }
    for (int i = 0; i < neq; ++i) if (fixo[i]) { EXPECT_NEAR(r.deslocamentos[i], 0, 1e-15); }
    // The difference is measured against the largest unknown, because many displacements are close
    // to zero.
    EXPECT_LT(maxDif, 1e-9 * maxW);
  }
}

// NavierPlaca series of a simply supported square plate a x a under a uniform load p: centre deflection
// and moment; with the twisting term alone (no nu coupling) for the grid's limit plate.
struct NavierPlaca { double m, w; };
NavierPlaca navier(double a, double p, double D, double nu, double torcao) {
  // Plate equation D (w_xxxx + 2 torcao w_xxyy + w_yyyy) = p, torcao = 1 for the isotropic plate.
  double w = 0, m = 0;
  // Even terms vanish under a uniform load, so only odd ones are summed.
  for (int i = 1; i < 200; i += 2)
    for (int j = 1; j < 200; j += 2) {
      const double ai = i * std::numbers::pi / a, bj = j * std::numbers::pi / a;
      const double pij = 16 * p / (std::numbers::pi * std::numbers::pi * i * j);
      const double wij = pij / (D * (ai * ai * ai * ai + 2 * torcao * ai * ai * bj * bj + bj * bj * bj * bj));
      // For i = j = 1 the sign is +1 and for i = 1, j = 3 it is -1, which is sin(pi/2) sin(3
      // pi/2).
      const double sgn = ((i + j) / 2 - 1) % 2 == 0 ? 1 : -1;  // sin(i pi/2) sin(j pi/2)
      w += wij * sgn;
      m += D * wij * (ai * ai + nu * bj * bj) * sgn;
    }
  return {m, w};
}

TEST(PolygonalSlabAnalysis, ConvergesToTheGridLimitPlateAndStaysNearNavier) {
  const double a = 4, p = 7, nu = 0.2, h = 0.1, E = 25757e3;
  const double D = E * h * h * h / (12 * (1 - nu * nu));
  const NavierPlaca placa = navier(a, p, D, nu, 1);
  // The limit of the grid has no coupling between the two bending directions and only 1 - nu = 0.8
  // of the twisting term. It is the plate the refined grid should approach, rather than the
  // isotropic one.
  const NavierPlaca limite = navier(a, p, D, 0, 1 - nu);
  EXPECT_NEAR(placa.m, 4.95, 0.01);
  EXPECT_NEAR(placa.w * 1000, 3.26, 0.01);
  EXPECT_NEAR(limite.m, 4.620, 0.005);
  EXPECT_NEAR(limite.w * 1000, 3.624, 0.005);
  double erroAnterior = 1e9;
  // Odd counts put a grid line through the middle: with 5 strips of 0.8 m the lines are at 0.4,
  // 1.2 and 2.0. The largest deflection is then taken at the centre, where the series is
  // evaluated.
  for (int n = 5; n <= 21; n += 2) {
    SCOPED_TRACE(n);
    DadosLajePoligonal d = dadosQuadrado(0);
    d.phi = 0;
    d.q = 1e-12;  // g alone: the deflection shown is the elastic one under p
    d.g = p;
    const MalhaPoligonal m = malhaOk(quadrado(a), n);
    const ResultadosLajePoligonal r = calculaOk(m, d);
    // Moment of the central bar pair (not display-rounded) and the largest deflection.
    double wmax = 0;
    for (int k = 0; k < m.numeroNos(); ++k) wmax = std::max(wmax, r.deslocamentos[3 * k + 1]);
    double mc = 0;
    // The moment of a bar covers its whole strip, and dividing by the width gives it per metre. On
    // this square mesh dx and dy are equal, so dy serves both directions.
    for (size_t j = 0; j < r.barras.size(); ++j) mc = std::max(mc, r.momentoMaximoBarra[j] / m.dy);
    // The bounds leave room for the limit plate, which has 4.620 / 4.95 = 0.93 of the moment and
    // 3.624 / 3.26 = 1.11 of the deflection of the isotropic one.
    EXPECT_LT(mc, placa.m);
    EXPECT_GT(mc, 0.93 * placa.m);
    EXPECT_GT(wmax, placa.w);
    EXPECT_LT(wmax, 1.17 * placa.w);
    const double erro = std::fabs(mc - limite.m) / limite.m + std::fabs(wmax - limite.w) / limite.w;
    // The sum of the two relative errors must fall at every refinement, not only be small at the
    // end.
    EXPECT_LT(erro, erroAnterior);
    erroAnterior = erro;
    if (n >= 13) {
      EXPECT_LT(std::fabs(mc - limite.m) / limite.m, 0.01);
      EXPECT_LT(std::fabs(wmax - limite.w) / limite.w, 0.01);
    }
  }
}

TEST(PolygonalSlabAnalysis, InputChecks) {
  struct Caso { double fck, ecs, phi, g, q, h, jr; SlabMessageId id; bool pergunta; };
  const Caso casos[] = {
      {19.9, 25757, 2.5, 5, 2, 10, 1, SlabMessageId::FckBelow20, false},
      {25, 25757, 2.5, 5, 0, 10, 1, SlabMessageId::QNotPositive, false},
      {25, 25757, 2.5, 5, 2, 6.9, 1, SlabMessageId::ThicknessBelowMinimum, true},
      {25, 25757, 2.5, 5, 2, 10, 0, SlabMessageId::PolygonalTorsionNotPositive, false},
      {25, 25757, 2.5, 5, 2, 10, 1.01, SlabMessageId::PolygonalTorsionAboveOne, false},
  };
  for (const Caso& c : casos) {
    DadosLajePoligonal d = dadosQuadrado(0);
    d.fck = c.fck; d.ecs = c.ecs; d.phi = c.phi; d.g = c.g; d.q = c.q; d.h = c.h; d.rigidezTorcao = c.jr;
    const CheckList l = verificaLajePoligonal(d);
    ASSERT_FALSE(l.stops.empty());
    // The other values of each case are valid, so the stop of the altered one is the last in the
    // list. Only the thickness of 6.9 is put as a question; the others are plain messages.
    EXPECT_EQ(l.stops.back().id, c.id);
    EXPECT_EQ(l.stops.back().isQuestion(), c.pergunta);
  }
  // A torsion factor of exactly 1 is accepted, which closes the range that 0 and 1.01 lie outside.
  EXPECT_TRUE(verificaLajePoligonal(dadosQuadrado(0)).stops.empty());
}

}  // namespace
}  // namespace zirta::slabs
