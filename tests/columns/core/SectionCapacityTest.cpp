// The moment of failure that the check windows show, against the section worked out apart
// (columns/SecaoAParte.h): under a heavy axial force the search with its stop rule |f| <= 0.001 may
// stop far from the root, on the residual's flat tail near the uniformly strained section, or near
// the root where the moment still changes fast; the window shows the section's own moment of failure.

#include "columns/core/SectionCapacity.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "columns/SecaoAParte.h"
#include "columns/core/CompressionBending.h"

namespace zirta::columns {
namespace {

CompressionBendingInput secao(double fck, double fyk, double es, double b, double h, double dPrime,
                              std::vector<int> camadas) {
  CompressionBendingInput in;
  in.fck = fck;
  in.fyk = fyk;
  in.es = es;
  in.b = b;
  in.h = h;
  in.dPrime = dPrime;
  in.n = static_cast<int>(camadas.size());
  in.gridRows = in.n + 1;
  in.layerBars = std::move(camadas);
  return in;
}

CompressionBendingInput caixao(CompressionBendingInput in, double bw, double hf, double gammaC, double gammaS) {
  in.bw = bw;
  in.hf = hf;
  in.gammaC = gammaC;
  in.gammaS = gammaS;
  return in;
}

CompressionBendingInput circulo(double fck, double fyk, double es, double h, double ho, double dPrime, int n) {
  CompressionBendingInput in;
  in.fck = fck;
  in.fyk = fyk;
  in.es = es;
  in.h = h;
  in.ho = ho;
  in.dPrime = dPrime;
  in.n = n;
  return in;
}

struct MomentoCase {
  const char* what;
  ColumnWindow w;
  CompressionBendingInput in;
  double as, nd;
  // kNm, the value a session worked out apart (within half a cent); 0: none given.
  double esperado;
  // The search's stop rule stands: within 0.5 % of the section's moment, its digits are kept.
  bool regraDeParada;
};

// Each section as typed and, for the rectangle and the box, with its layers typed in reverse order
// (the section turned over, whose moment of failure is −M−): the moment shown lies within 0.5 % of
// the moment of failure worked out apart, and where the search's stop rule is farther off than that
// it is the section's own to the last digits.
TEST(SectionCapacityTest, CheckWindowsShowTheSectionsMomentOfFailure) {
  const MomentoCase cases[] = {
      // The check of a design of 303.74 cm2 for Md 8508.62 kNm: the stop rule showed 6377.39.
      {"box, 2/17/17 bars, nu 1.21", ColumnWindow::Form13e,
       caixao(secao(43, 600, 210, 250, 250, 5.01, {2, 17, 17}), 13.515, 15.689, 1.4, 1.15), 303.8, 48664.38,
       9275.01, false},
      // The stop rule overstated the section by 9 %: 1964.92.
      {"box, six layers, fck 83", ColumnWindow::Form13e,
       caixao(secao(83, 500, 200, 250, 250, 5.9, {16, 18, 11, 9, 3, 20}), 17.563, 23.314, 1.45, 1.5), 367.2,
       85741.49, 1798.78, false},
      // The stop rule: 718.44.
      {"rectangle, 10/20 bars", ColumnWindow::Form13, secao(30, 500, 210, 138, 38, 3.8, {10, 20}), 337.5, 23724.47,
       0, false},
      // The stop rule: 0 (a negative moment at its last depth).
      {"circle, 26 bars", ColumnWindow::Form15, circulo(50, 600, 210, 121, 0, 4.5, 26), 772.5, 63838.61, 0, false},
      // The stop rule: 128.24.
      {"annulus, 40 bars", ColumnWindow::Form25, circulo(35, 500, 200, 129, 95, 3.1, 40), 435.2, 28770.07, 0, false},
      // The worked values keep their digits: the stop rule within 0.5 % of the section's moment
      // (419.97 kNm for the annulus, the 420 its steel was designed for).
      {"annulus, designed steel", ColumnWindow::Form25, circulo(30, 500, 210, 80, 50, 4, 12), 13.64, 4200, 418.71,
       true},
      {"rectangle, worked example", ColumnWindow::Form13, secao(25, 500, 210, 20, 40, 4, {3, 3}), 12.06, 1120, 92.45,
       true},
  };
  for (const MomentoCase& c : cases) {
    const ColumnShape forma = columnFields(c.w).shape;
    const bool camadas = forma == ColumnShape::Rectangle || forma == ColumnShape::Box;
    for (const bool invertida : {false, true}) {
      if (invertida && !camadas) continue;
      SCOPED_TRACE(std::string(c.what) + (invertida ? ", layers reversed" : ""));
      CompressionBendingInput in = c.in;
      if (invertida) std::reverse(in.layerBars.begin(), in.layerBars.end());
      in.as = c.as;
      in.nd = c.nd;
      EstadoSecao e;
      ASSERT_FALSE(checkCompressionBending(c.w, in, e).blocked());
      const CheckResult r = verificaPilar(c.w, in, e);
      ASSERT_TRUE(r.complete);
      const aparte::Secao s(forma, in);
      ASSERT_LT(c.nd, s.forcaMaxima());
      const double aParte = std::max(0.0, s.momentoRuina(c.nd) / 100);  // kNm
      EXPECT_LE(std::abs(r.md - aParte), 0.005 * aParte);
      if (!c.regraDeParada) {
        EXPECT_NEAR(r.md, aParte, 1e-7 * aParte + 1e-9);
      }
      if (c.esperado > 0 && !invertida) {
        EXPECT_NEAR(r.md, c.esperado, 0.005);
      }
    }
  }
}

// On the pure-compression bound itself: with the heavier layer towards the far face the force
// reaches ν only as the section tends to the uniform strain εc2, and the moment of failure there is
// the bars' own about mid-depth; with the heavier layer towards the compressed face those bars,
// strained beyond εc2 above the pivot of domain 5, keep the force above ν from a finite depth on,
// and the moment of failure is that depth's. Both as worked out apart.
TEST(SectionCapacityTest, OnThePureCompressionBound) {
  const struct {
    std::vector<int> camadas;
    double as;
    bool profundidadeFinita;  // the force reaches ν at a finite depth
  } cases[] = {
      {{9, 3, 2}, 40, false},
      // Here the residual's limit, summed over the layers, lies a last bit above ν on the bound: no
      // depth turns it negative, and the moment is the limit's.
      {{9, 3, 2}, 14.43, false},
      {{2, 3, 9}, 40, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.camadas.front()) + " bars at the far face, As " + std::to_string(c.as));
    CompressionBendingInput in = secao(25, 500, 210, 30, 60, 5, c.camadas);
    in.as = c.as;
    EstadoSecao e;
    const double omega = preparaVerificacao(ColumnWindow::Form13, in, e);
    const double ac = areaConcreto(ColumnShape::Rectangle, in);
    e.nu = nuMaximo(e, omega, e.epsC2);
    const MomentoRuina m = momentoMostrado(e, omega);
    ASSERT_TRUE(m.ok());
    const double kNcm = m.mu * ac * 60 * e.sigmaCd;
    const aparte::Secao s(ColumnShape::Rectangle, in);
    EXPECT_NEAR(kNcm, s.momentoRuina(e.nu * ac * e.sigmaCd), 1e-6 * std::abs(kNcm));
    // The bars at 2 per mil (42 kN/cm2, below fyd 43.48), each layer at its arm about mid-depth.
    double proprio = 0;
    int total = 0;
    for (const auto& [y, k] : s.posicoes()) total += k;
    for (const auto& [y, k] : s.posicoes()) proprio += k * in.as / total * 42 * (30 - y);
    if (c.profundidadeFinita) {
      EXPECT_GT(kNcm, proprio * 1.05);
    } else {
      EXPECT_LT(proprio, 0);
      EXPECT_NEAR(kNcm, proprio, 1e-9 * std::abs(proprio));
    }
    // Whether the ratio carries a moment on the bound asks the same moment of failure: one between the
    // uniformly strained section's and the finite depth's carries; one a hair above it does not.
    EstadoSecao pedido = e;
    pedido.mu = c.profundidadeFinita ? (m.mu + proprio / (ac * 60 * e.sigmaCd)) / 2 : m.mu;
    EXPECT_TRUE(resiste(pedido, omega));
    pedido.mu = m.mu + 1e-6 * std::abs(m.mu);
    EXPECT_FALSE(resiste(pedido, omega));
    // The check window with an Nd that puts ν on the bound to the last bit shows that moment (none
    // below 0), not a 0 of its own.
    double nd = e.nu * ac * e.sigmaCd;
    bool noLimite = false;
    for (int passo = 0; passo < 200 && !noLimite; ++passo) {
      in.nd = nd;
      EstadoSecao ek;
      const CheckResult r = verificaPilar(ColumnWindow::Form13, in, ek);
      if (ek.nu == r.nuMax) {
        noLimite = true;
        ASSERT_TRUE(r.complete);
        EXPECT_NEAR(r.md, std::max(0.0, kNcm / 100), 1e-9 * std::abs(kNcm));
      }
      nd = std::nextafter(nd, ek.nu < r.nuMax ? 2 * nd : 0.0);
    }
    EXPECT_TRUE(noLimite);
  }
}

}  // namespace
}  // namespace zirta::columns
