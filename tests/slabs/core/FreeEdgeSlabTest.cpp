/*
 * Checks the coefficient fits for rectangular slabs with a free edge, through the results of four
 * support cases. Inputs are built by dados and passed either to a case's own function or to
 * calculaLajeBordoLivre, which picks the case by number and returns whether the span ratio was
 * adjusted. Results are compared with a table, between cases, at the ends and break points of the
 * ratio, and by scaling laws. Result structs are often filled with a marker first, because a case
 * writes only the quantities it has.
 */
#include "slabs/core/FreeEdgeSlab.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

namespace zirta::slabs {
namespace {

using G = GrandezaBordoLivre;
constexpr double kNaoEscrito = -12345;  // what a value the case does not write held before

// lx 4, g 5, q 2 kN/m2, h 12 cm, Ecs 25000 MPa, phi 2.5: p 7, pqp 5.6, D 3750 kNm.
FreeEdgeSlabData dados(double lx, double ly) {
  // Goes through RectangularSlabInput and its conversion, so the tests use the same route from
  // input to analysis data.
  RectangularSlabInput in;
  in.fck = 20, in.ecs = 25000, in.phi = 2.5, in.g = 5, in.q = 2, in.lx = lx, in.ly = ly, in.h = 12;
  return dadosLajeBordoLivre(in);
}

FreeEdgeSlabResults sentinela() {
  FreeEdgeSlabResults r;
  // Every compared field gets the marker, so a field still holding it afterwards was not written
  // by the case.
  r.Mx = r.My = r.Mxo = r.Mxe = r.Mxeo = r.Mye = r.Rx = r.Ry = r.Wtot = r.Wtoto = r.Wadm = kNaoEscrito;
  return r;
}

// Dividing the rounded integer by 100 gives the same double as the two-decimal literal in the
// table, so the values can be compared closely: 8.70 is 870 / 100.
double r2(double x) { return std::nearbyint(100 * x) / 100; }

struct Linha {
  int caso;
  double mx, my, mxo, mxe, mxeo, mye, rx, ry, wtot, wtoto, wadm;
};

// Both arrays must list the quantities in the same order; the traced index i is the position in
// that order.
void confere(const Linha& e, const FreeEdgeSlabResults& r) {
  const double got[] = {r.Mx, r.My, r.Mxo, r.Mxe, r.Mxeo, r.Mye, r.Rx, r.Ry, r.Wtot, r.Wtoto, r.Wadm};
  const double want[] = {e.mx, e.my, e.mxo, e.mxe, e.mxeo, e.mye, e.rx, e.ry, e.wtot, e.wtoto, e.wadm};
  for (int i = 0; i < 11; ++i) {
    SCOPED_TRACE(i);
    // The marker in the table means the case must leave the field alone, which needs an exact
    // match without rounding.
    if (want[i] == kNaoEscrito) {
      EXPECT_EQ(got[i], kNaoEscrito);
    } else {
      EXPECT_DOUBLE_EQ(r2(got[i]), want[i]);
    }
  }
}

TEST(FreeEdgeSlab, ReferenceTableSquareSlab) {
  const double N = kNaoEscrito;
  const std::vector<Linha> tabela = {
      {1, 8.70, 4.08, 11.41, N, N, N, 7.00, 10.53, 10.37, 14.29, 16.00},
      {2, 6.05, 3.02, 9.91, N, N, -13.18, 12.12, 7.88, 7.36, 12.48, 16.00},
      {3, 4.10, 1.72, 4.70, -8.61, -9.44, N, 4.03, 11.98, 3.05, 3.32, 16.00},
      {4, 3.34, 1.64, 4.63, -7.45, -9.72, -6.30, 7.00, 10.53, 2.53, 3.44, 16.00},
  };
  for (const Linha& e : tabela) {
    SCOPED_TRACE(e.caso);
    FreeEdgeSlabResults r = sentinela();
    EXPECT_EQ(calculaLajeBordoLivre(e.caso, dados(4, 4), r), AjusteRelacao::Nenhum);
    confere(e, r);
  }
}

TEST(FreeEdgeSlab, RatioBroughtToTheBounds) {
  // ly 1 (gamma 0.25): the values of ly 1.2 but Wadm from the typed span, 4 mm.
  FreeEdgeSlabResults r = sentinela();
  // The ratio 1 / 4 = 0.25 is raised to 0.3, as if ly were 1.2, and the return value reports it.
  EXPECT_EQ(CalculaBordoLivreCaso1(dados(4, 1), r), AjusteRelacao::Elevada03);
  confere({1, 1.38, 1.32, 2.20, kNaoEscrito, kNaoEscrito, kNaoEscrito, 5.88, 4.07, 1.66, 3.03, 4.00}, r);
  for (int caso = 1; caso <= kCasosBordoLivre; ++caso) {
    SCOPED_TRACE(caso);
    FreeEdgeSlabResults a = sentinela(), b = sentinela(), c = sentinela(), d = sentinela();
    calculaLajeBordoLivre(caso, dados(4, 1), a);
    calculaLajeBordoLivre(caso, dados(4, 1.2), b);
    // Only Mx and Wtoto are compared here because Wadm follows the typed span: 4 mm for ly 1 and
    // 4.8 mm for ly 1.2.
    EXPECT_EQ(a.Mx, b.Mx);
    EXPECT_EQ(a.Wtoto, b.Wtoto);
    EXPECT_DOUBLE_EQ(b.Wadm, 4.8);
    EXPECT_EQ(calculaLajeBordoLivre(caso, dados(4, 10), c), AjusteRelacao::Reduzida2);
    EXPECT_EQ(calculaLajeBordoLivre(caso, dados(4, 8), d), AjusteRelacao::Nenhum);
    const double vc[] = {c.Mx, c.My, c.Mxo, c.Mxe, c.Mxeo, c.Mye, c.Rx, c.Ry, c.Wtot, c.Wtoto, c.Wadm};
    const double vd[] = {d.Mx, d.My, d.Mxo, d.Mxe, d.Mxeo, d.Mye, d.Rx, d.Ry, d.Wtot, d.Wtoto, d.Wadm};
    // Above the upper bound all eleven values agree, Wadm included, since lx = 4 is the shorter
    // span for both ly 10 and ly 8. Unwritten fields agree through the marker.
    for (int i = 0; i < 11; ++i) EXPECT_EQ(vc[i], vd[i]);
    EXPECT_DOUBLE_EQ(c.Wadm, 16);
    // Exactly at the bounds: no message.
    EXPECT_EQ(calculaLajeBordoLivre(caso, dados(10, 3), a), AjusteRelacao::Nenhum);
    EXPECT_EQ(calculaLajeBordoLivre(caso, dados(2, 4), a), AjusteRelacao::Nenhum);
  }
  // The result is optional and must hold a message before its text is read.
  ASSERT_TRUE(mensagemAjusteRelacao(AjusteRelacao::Elevada03));
  EXPECT_EQ(mensagemAjusteRelacao(AjusteRelacao::Elevada03)->text, "Valores calculados para relação ly/lx=0,3.");
  EXPECT_EQ(mensagemAjusteRelacao(AjusteRelacao::Reduzida2)->text, "Valores calculados para relação ly/lx=2.");
  EXPECT_EQ(mensagemAjusteRelacao(AjusteRelacao::Reduzida2)->style, kStyleExclamation);
  EXPECT_FALSE(mensagemAjusteRelacao(AjusteRelacao::Nenhum));
}

TEST(FreeEdgeSlab, BreakPointsTakeTheFirstRow) {
  struct Caso {
    int caso;
    G g;
    double gamma, primeira, depois;  // value at the bound, value of the second row
  };
  const std::vector<Caso> casos = {
      {1, G::Rx, 0.5, 250.000, 250},   {2, G::Rx, 0.85, 432.676, 433},  {3, G::Mxeo, 1, -84.259, -84.295},
      {3, G::Ry, 1.5, 452.368, 452},   {4, G::Mye, 1.3, -55.776, -55.6}, {4, G::Mxo, 1.3, 41.495, 41.7},
      {4, G::Wtoto, 1.2, 2.599, 2.59},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.gamma);
    EXPECT_NEAR(coeficienteBordoLivre(c.caso, c.g, c.gamma), c.primeira, 5e-4);
    // The next double above the break point already belongs to the second row. The smallest jump
    // between differing rows is 2.599 - 2.59 = 0.009, well over the tolerance; case 1 Rx is
    // continuous, 250 on both sides.
    EXPECT_NEAR(coeficienteBordoLivre(c.caso, c.g, std::nextafter(c.gamma, 3.0)), c.depois, 5e-4);
  }
  // Fits that turn negative are kept as they are.
  EXPECT_NEAR(coeficienteBordoLivre(2, G::My, 0.4), -2.327, 5e-4);
  EXPECT_NEAR(coeficienteBordoLivre(2, G::Mx, 0.3), -0.366, 5e-4);
  FreeEdgeSlabResults r;
  // The ratio 4 / 10 = 0.4 has a negative My coefficient, and its sign must survive into the
  // result.
  CalculaBordoLivreCaso2(dados(10, 4), r);
  EXPECT_LT(r.My, 0);
  // Quantities a case does not have.
  EXPECT_TRUE(std::isnan(coeficienteBordoLivre(1, G::Mye, 1)));
  // NaN compares unequal to everything, itself included, so isnan is the usable test.
  EXPECT_TRUE(std::isnan(coeficienteBordoLivre(2, G::Mxe, 1)));
}

TEST(FreeEdgeSlab, SharedAndConstantReactions) {
  // With lx = 4 these give the ratios 0.3, 0.5, 0.85, 1, 1.5 and 2, which include both bounds and
  // the break points of the reactions.
  for (double ly : {1.2, 2.0, 3.4, 4.0, 6.0, 8.0}) {
    SCOPED_TRACE(ly);
    FreeEdgeSlabResults a, b, c;
    CalculaBordoLivreCaso1(dados(4, ly), a);
    CalculaBordoLivreCaso4(dados(4, ly), b);
    CalculaBordoLivreCaso3(dados(4, ly), c);
    EXPECT_EQ(a.Rx, b.Rx);
    EXPECT_EQ(a.Ry, b.Ry);
    // A constant coefficient times p lx: 0.144 x 7 x 4 = 4.032, at every ratio tried.
    EXPECT_DOUBLE_EQ(c.Rx, 0.144 * 7 * 4);
    EXPECT_DOUBLE_EQ(a.Wadm, std::min(4.0, ly) / 250 * 1000);
  }
}

// Independent of the fits: the deflection scales as pqp lx^4 (1 + phi) / (Ecs h^3) and the moments as
// p lx^2 at a fixed ratio.
TEST(FreeEdgeSlab, ScalingWithLoadSpanAndStiffness) {
  FreeEdgeSlabData d = dados(4, 4);
  FreeEdgeSlabResults a;
  CalculaBordoLivreCaso2(d, a);
  FreeEdgeSlabData e = dados(8, 8);
  // The loads, lx and h double and phi drops to 0, while the ratio stays 1 so the coefficients
  // cancel in the quotients below.
  e.CargaPermanente = 10, e.CargaAcidental = 4, e.Espessura = 24, e.CoeficienteFluencia = 0;
  FreeEdgeSlabResults b;
  CalculaBordoLivreCaso2(e, b);
  EXPECT_NEAR(b.Mx / a.Mx, 2 * 4, 1e-12);
  EXPECT_NEAR(b.Rx / a.Rx, 2 * 2, 1e-12);
  // Load x 2, span^4 x 16, h^3 dividing by 8 and 1 + phi dividing by 3.5 give about 1.143.
  EXPECT_NEAR(b.Wtot / a.Wtot, 2 * 16 / 8.0 / 3.5, 1e-12);
}

}  // namespace
}  // namespace zirta::slabs

namespace zirta::slabs {
namespace {

TEST(FreeEdgeSlab, ResultsTooLargeToShowAreRefused)
{
    FreeEdgeSlabData d = dados(4, 4);
    FreeEdgeSlabResults r;
    CalculaBordoLivreCaso1(d, r);
    EXPECT_FALSE(verificaResultadoBordoLivre(r));
    // The stiffness falls by 250000 through Ecs and by 12000^3 through the thickness, so the
    // deflections grow about 4.3e17 times while the moments do not depend on either.
    d.Ecs = 0.1, d.Espessura = 0.001;
    CalculaBordoLivreCaso1(d, r);
    const auto m = verificaResultadoBordoLivre(r);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->focus, "Text8");
}

}  // namespace
}  // namespace zirta::slabs
