// Tie sections under tension-bending: the checks, the asymmetric and symmetric designs, the
// minimum steel. The equilibrium solutions are checked against the lever rule and against the
// force and moment equations of the section written here from the strains.

#include "columns/core/TensionBending.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <variant>

namespace zirta::columns {
namespace {

// The window defaults: b 20, h 40, d 36, d' 4, fck 20, CA-50, Es 200, gammas 1.4/1.15/1.4.
TieInput defaults(double mk, double nk) {
  TieInput in;
  in.fck = 20;
  in.fyk = 500;
  in.es = 200;
  in.gammaC = 1.4;
  in.gammaS = 1.15;
  in.gammaF = 1.4;
  in.b = 20;
  in.h = 40;
  in.d = 36;
  in.dPrime = 4;
  in.mk = mk;
  in.nk = nk;
  return in;
}

AsymmetricTieInput asymmetric(double mk, double nk, const char* criterio = "CEB/90", double beta = 1) {
  AsymmetricTieInput in;
  static_cast<TieInput&>(in) = defaults(mk, nk);
  in.criterio = criterio;
  in.beta = beta;
  return in;
}

// ---- Checks ------------------------------------------------------------------------------------

struct TieCheckCase {
  const char* name;
  void (*edit)(TieInput&);
  std::vector<ColumnCheckId> ids;  // questions raised, then the stop (if any)
  std::string focus;               // focus of the last one
};

TEST(TieChecks, EveryCheckInScreenOrderWithItsFocus) {
  using enum ColumnCheckId;
  const TieCheckCase cases[] = {
      {"fck 19 keeps the focus", [](TieInput& i) { i.fck = 19; }, {FckBelow20}, ""},
      {"fck 20 passes", [](TieInput& i) { i.fck = 20; }, {}, ""},
      {"fck 90 passes", [](TieInput& i) { i.fck = 90; }, {}, ""},
      {"fck 91", [](TieInput& i) { i.fck = 91; }, {FckAbove90}, "Text1"},
      {"fyk 0", [](TieInput& i) { i.fyk = 0; }, {FykNotPositive}, "Text2"},
      {"Es 0", [](TieInput& i) { i.es = 0; }, {EsNotPositive}, "Text3"},
      {"fyk 550 asks", [](TieInput& i) { i.fyk = 550; }, {FykUnusual}, "Text2"},
      {"Es 205 asks", [](TieInput& i) { i.es = 205; }, {EsUnusual}, "Text3"},
      {"Es 210 passes", [](TieInput& i) { i.es = 210; }, {}, ""},
      {"both questions then b", [](TieInput& i) { i.fyk = 550; i.es = 205; i.b = 0; },
       {FykUnusual, EsUnusual, BNotPositive}, "Text4"},
      {"h 0", [](TieInput& i) { i.h = 0; }, {HNotPositive}, "Text5"},
      {"d 0", [](TieInput& i) { i.d = 0; }, {TieDNotPositive}, "Text6"},
      {"d = h", [](TieInput& i) { i.d = 40; }, {TieDNotBelowH}, "Text6"},
      {"d' 0", [](TieInput& i) { i.dPrime = 0; }, {DPrimeNotPositive}, "Text7"},
      {"d' = d", [](TieInput& i) { i.dPrime = 36; }, {TieDPrimeNotBelowD}, "Text7"},
      {"Mk negative", [](TieInput& i) { i.mk = -1; }, {TieMkNegative}, "Text8"},
      {"Mk 0 passes", [](TieInput& i) { i.mk = 0; }, {}, ""},
      {"Nk 0 (empty)", [](TieInput& i) { i.nk = 0; }, {TieNkNotPositive}, "Text9"},
      {"gamma_c", [](TieInput& i) { i.gammaC = 0.99; }, {GammaBelow1}, "Text13"},
      {"gamma_s", [](TieInput& i) { i.gammaS = 0.5; }, {GammaBelow1}, "Text14"},
      {"gamma_f", [](TieInput& i) { i.gammaF = 0; }, {GammaBelow1}, "Text15"},
      {"gammas of 1 pass", [](TieInput& i) { i.gammaC = i.gammaS = i.gammaF = 1; }, {}, ""},
  };
  for (const TieCheckCase& c : cases) {
    TieInput in = defaults(10, 100);
    c.edit(in);
    const ColumnCheckList list = checkTieInputs(in);
    ASSERT_EQ(list.stops.size(), c.ids.size()) << c.name;
    for (std::size_t k = 0; k < c.ids.size(); ++k) EXPECT_EQ(list.stops[k].id, c.ids[k]) << c.name;
    if (!c.ids.empty()) {
      EXPECT_EQ(list.stops.back().focus, c.focus) << c.name;
      EXPECT_EQ(list.stops.back().title, "ZIRTA");
    }
  }
}

TEST(TieChecks, TextsAndStyles) {
  TieInput in = defaults(10, 100);
  in.fyk = 550;
  in.nk = 0;
  const ColumnCheckList list = checkTieInputs(in);
  ASSERT_EQ(list.stops.size(), 2u);
  EXPECT_EQ(list.stops[0].text,
            "O valor de fyk não corresponde aos aços CA-50 ou CA-60. VOCÊ QUER ALTERAR O VALOR DE fyk?");
  EXPECT_TRUE(list.stops[0].isQuestion());
  EXPECT_EQ(list.stops[1].text, "Forneça um valor positivo para Nk.");
  EXPECT_EQ(list.stops[1].style, kStyleExclamation);
  EXPECT_EQ(columnMessageText(ColumnCheckId::TieMkNegative), "Forneça um valor positivo (ou nulo) para Mk.");
  EXPECT_EQ(columnMessageText(ColumnCheckId::TieDoubleSteelInDomain2),
            "Resultou armadura dupla no domínio 2. Aumente as dimensões da seção transversal");
}

// ---- Block parameters and ductility ----------------------------------------------------------

TEST(TieDesign, BlockOfFck60) {
  TieInput in = defaults(10, 100);
  in.fck = 60;
  const TieDesignValues v = tieDesignValues(in);
  EXPECT_NEAR(v.block.lambda, 0.775, 1e-12);
  EXPECT_NEAR(v.block.alphaC, 0.8075, 1e-12);
  EXPECT_NEAR(v.block.epsCu, 2.8835, 1e-12);
  EXPECT_NEAR(v.block.epsCu / (v.block.epsCu + 10), 0.224, 5e-4);
}

TEST(TieDesign, DuctilityLimitByCriterion) {
  struct Case {
    const char* criterio;
    double fck;
    double beta;
    double xlim;
  } cases[] = {
      {"CEB/90", 35, 1, 0.45}, {"CEB/90", 40, 1, 0.35}, {"NBR-6118", 50, 1, 0.45},
      {"NBR-6118", 55, 1, 0.35}, {"CEB/90", 20, 0.9, 0.37},
  };
  for (const Case& c : cases) {
    AsymmetricTieInput in = asymmetric(10, 100, c.criterio, c.beta);
    in.fck = c.fck;
    const auto r = designAsymmetricTie(in);
    ASSERT_TRUE(std::holds_alternative<AsymmetricTieResult>(r)) << c.criterio << c.fck;
    EXPECT_NEAR(std::get<AsymmetricTieResult>(r).xlim, c.xlim, 1e-12) << c.criterio << c.fck;
  }
  // Balanced: 0.0035 / (0.0035 + 43.478/21000) with Es 210.
  AsymmetricTieInput bal = asymmetric(10, 100, "Balanceada", 1);
  bal.es = 210;
  const auto r = designAsymmetricTie(bal);
  ASSERT_TRUE(std::holds_alternative<AsymmetricTieResult>(r));
  EXPECT_NEAR(std::get<AsymmetricTieResult>(r).xlim, 0.0035 / (0.0035 + 50 / 1.15 / 21000), 1e-12);
  EXPECT_NEAR(std::get<AsymmetricTieResult>(r).xlim, 0.628, 5e-4);
}

TEST(TieDesign, BalancedRefusesRedistributionWithFocusOnTheList) {
  const auto r = designAsymmetricTie(asymmetric(10, 100, "Balanceada", 0.95));
  ASSERT_TRUE(std::holds_alternative<ColumnMessage>(r));
  const ColumnMessage& m = std::get<ColumnMessage>(r);
  EXPECT_EQ(m.id, ColumnCheckId::TieBalancedWithRedistribution);
  EXPECT_EQ(m.focus, "List2");
  EXPECT_EQ(m.text,
            "Na condição Balanceada não há redistribuição de momentos. Neste caso, deve-se adotar Beta=1.");
}

TEST(TieDesign, DoubleSteelInDomain2IsRefused) {
  // fck 40, beta 0.75, CEB: xlim = 0.15 < xi23 = 0.259, and Mk 150 needs compression steel.
  AsymmetricTieInput in = asymmetric(150, 10, "CEB/90", 0.75);
  in.fck = 40;
  const auto r = designAsymmetricTie(in);
  ASSERT_TRUE(std::holds_alternative<ColumnMessage>(r));
  EXPECT_EQ(std::get<ColumnMessage>(r).id, ColumnCheckId::TieDoubleSteelInDomain2);
  EXPECT_EQ(std::get<ColumnMessage>(r).focus, "");
  // xlim not above delta: the compression steel would sit outside the compressed zone.
  const auto e = CalculaArmaduraAssimetrica(0.3, 0.35, 0.1, 0.6, 43.48, 20000, shared::ParametrosBloco(20));
  ASSERT_TRUE(std::holds_alternative<ColumnMessage>(e));
  EXPECT_EQ(std::get<ColumnMessage>(e).id, ColumnCheckId::TieEnlargeSection);
}

// ---- Asymmetric results ----------------------------------------------------------------------

TEST(TieDesign, AsymmetricAndSymmetricResultsOfTheDefaults) {
  // The areas as the windows write them: never below the area the forces require (A's 0.6004 of
  // Mk 10 shows 0.61, the symmetric 2.5709 per face shows 2.58).
  struct Case {
    double mk, nk, as, asPrime, perFace;
  } cases[] = {
      {10, 100, 2.62, 0.61, 2.58},
      {50, 100, 6.54, 0.00, 6.51},
      {100, 50, 11.43, 2.58, 10.76},
      {0, 100, 2.64, 2.64, 2.64},
  };
  for (const Case& c : cases) {
    const auto a = designAsymmetricTie(asymmetric(c.mk, c.nk));
    ASSERT_TRUE(std::holds_alternative<AsymmetricTieResult>(a));
    EXPECT_EQ(std::get<AsymmetricTieResult>(a).asMostrada, c.as) << c.mk << " " << c.nk;
    EXPECT_EQ(std::get<AsymmetricTieResult>(a).asLinhaMostrada, c.asPrime) << c.mk << " " << c.nk;
    const auto s = designSymmetricTie(defaults(c.mk, c.nk));
    ASSERT_TRUE(std::holds_alternative<SymmetricTieResult>(s));
    EXPECT_EQ(std::get<SymmetricTieResult>(s).asMostrada, c.perFace) << c.mk << " " << c.nk;
  }
}

TEST(TieDesign, CentredTensionSharesRhoTEqually) {
  // Mk = 0: omega = omega' = nu / 2, the sum raised to rho_t b h.
  const auto a = std::get<AsymmetricTieResult>(designAsymmetricTie(asymmetric(0, 100)));
  EXPECT_TRUE(a.ratios.tracaoTotal);
  EXPECT_NEAR(a.ratios.omega, a.values.nu / 2, 1e-15);
  EXPECT_NEAR(a.ratios.omegaPrime, a.values.nu / 2, 1e-15);
  const double rhoT = 0.39 * std::pow(20.0, 2.0 / 3.0) / (500 / 1.15);
  EXPECT_NEAR(a.asCalculada + a.asLinhaCalculada, rhoT * 20 * 40, 1e-12);
  EXPECT_DOUBLE_EQ(a.asCalculada, a.asLinhaCalculada);
}

TEST(TieDesign, ForceOnASteelLayerIsStillSmallEccentricity) {
  const shared::StressBlock block = shared::ParametrosBloco(20);
  const double delta = 0.1, nu = 0.4;
  const double e0 = 0.5 * (1 - delta) * nu;
  const auto r = std::get<AsymmetricRatios>(CalculaArmaduraAssimetrica(0.45, delta, nu, e0, 43.48, 20000, block));
  EXPECT_TRUE(r.tracaoTotal);
  EXPECT_DOUBLE_EQ(r.omegaPrime, 0);
  EXPECT_NEAR(r.omega, nu, 1e-15);
  // The interpolated minimum there is rho_f.
  const TieMinimumRatios rho = taxasMinimasTirante(20, 434.78);
  EXPECT_DOUBLE_EQ(taxaMinimaTracaoTotal(rho, e0, e0), rho.rhoF);
  EXPECT_DOUBLE_EQ(taxaMinimaTracaoTotal(rho, 0, e0), rho.rhoT);
}

TEST(TieDesign, LargeEccentricityRaisesAsToRhoFAndKeepsAsPrime) {
  // Mk 5, Nk 2: simple reinforcement far below rho_f b h.
  const auto a = std::get<AsymmetricTieResult>(designAsymmetricTie(asymmetric(5, 2)));
  EXPECT_FALSE(a.ratios.tracaoTotal);
  // 0.078 x 20^(2/3) / 434.78 = 0.00132, raised to the floor 0.0015.
  EXPECT_DOUBLE_EQ(a.asCalculada, 0.0015 * 20 * 40);
  EXPECT_DOUBLE_EQ(a.asLinhaCalculada, 0);
  // Minimum ratios above C50: the logarithmic forms; rho_f floored at 0.0015.
  const TieMinimumRatios hi = taxasMinimasTirante(60, 434.78);
  EXPECT_NEAR(hi.rhoT, 2.756 * std::log(1 + 6.6) / 434.78, 1e-15);
  EXPECT_NEAR(hi.rhoF, std::max(0.0015, 0.5512 * std::log(1 + 6.6) / 434.78), 1e-15);
  EXPECT_DOUBLE_EQ(taxasMinimasTirante(20, 2000).rhoF, 0.0015);
}

// Small eccentricity against the lever rule: As fyd = Nd (z/2 + e)/z, A's fyd = Nd (z/2 - e)/z.
TEST(TieDesign, SmallEccentricityMatchesTheLeverRule) {
  std::mt19937 gen(23);
  std::uniform_real_distribution<double> u(0, 1);
  for (int k = 0; k < 200; ++k) {
    TieInput in = defaults(0, 0);
    in.b = 12 + 40 * u(gen);
    in.h = 20 + 60 * u(gen);
    in.dPrime = 2 + 4 * u(gen);
    in.d = in.h - in.dPrime;
    in.nk = 10 + 1000 * u(gen);
    const double z = in.d - in.dPrime;
    const double nd = 1.4 * in.nk;
    const double e = (z / 2) * u(gen);  // between the layers
    in.mk = e * nd / 1.4 / 100;
    const TieDesignValues v = tieDesignValues(in);
    const auto r = std::get<AsymmetricRatios>(
        CalculaArmaduraAssimetrica(0.45, v.delta, v.nu, v.mu, v.fyd, v.es, v.block));
    ASSERT_TRUE(r.tracaoTotal);
    const double toArea = in.b * in.d * v.sigmaCd / v.fyd;
    const double ed = v.md / v.nd;
    EXPECT_NEAR(r.omega * toArea * v.fyd, v.nd * (z / 2 + ed) / z, 1e-9 * v.nd);
    EXPECT_NEAR(r.omegaPrime * toArea * v.fyd, v.nd * (z / 2 - ed) / z, 1e-9 * v.nd);
  }
}

// Large eccentricity: from the depth returned, As fyd = Rc + A's s's + Nd and
// Md - Nd (d - d')/2 = Rc (d - lambda x / 2) + A's s's (d - d').
TEST(TieDesign, LargeEccentricitySatisfiesTheSectionEquations) {
  std::mt19937 gen(7);
  std::uniform_real_distribution<double> u(0, 1);
  int doubles = 0;
  for (int k = 0; k < 300; ++k) {
    TieInput in = defaults(0, 0);
    in.fck = 20 + 70 * u(gen);
    in.b = 12 + 30 * u(gen);
    in.h = 25 + 50 * u(gen);
    in.dPrime = 2.5 + 3 * u(gen);
    in.d = in.h - in.dPrime;
    in.nk = 5 + 300 * u(gen);
    in.mk = (in.d - in.dPrime) / 2 * in.nk / 100 * (1.05 + 6 * u(gen)) + 80 * u(gen);
    const TieDesignValues v = tieDesignValues(in);
    const auto res = CalculaArmaduraAssimetrica(0.45 - (in.fck > 35 ? 0.1 : 0), v.delta, v.nu, v.mu, v.fyd, v.es,
                                                v.block);
    if (!std::holds_alternative<AsymmetricRatios>(res)) continue;
    const AsymmetricRatios r = std::get<AsymmetricRatios>(res);
    ASSERT_FALSE(r.tracaoTotal);
    const double toArea = in.b * in.d * v.sigmaCd / v.fyd;
    const double as = r.omega * toArea, asp = r.omegaPrime * toArea;
    const double x = r.xi * in.d;
    const double rc = v.block.lambda * x * in.b * v.sigmaCd;
    // Compression steel stress from its own strain at the concrete's ultimate strain.
    double sp = 0;
    if (asp > 0) {
      ++doubles;
      const double eps = v.block.epsCu / 1000 * (x - in.dPrime) / x;
      sp = std::min(eps * v.es, v.fyd);
    }
    const double scale = v.md + v.nd * in.d;
    EXPECT_NEAR(as * v.fyd, rc + asp * sp + v.nd, 1e-9 * (v.nd + rc + as * v.fyd));
    EXPECT_NEAR(v.md - v.nd * (in.d - in.dPrime) / 2,
                rc * (in.d - v.block.lambda * x / 2) + asp * sp * (in.d - in.dPrime), 1e-9 * scale);
  }
  EXPECT_GT(doubles, 10);
}

// ---- Symmetric -------------------------------------------------------------------------------

// Steel stresses of the two layers written from the strains of the ultimate state at depth xi:
// the layer at d at 10 per mil up to the 2-3 boundary, the concrete at eps_cu beyond.
struct Stresses {
  double s1;  // layer at d, tension positive
  double s2;  // layer at d', compression positive
};
Stresses layerStresses(double xi, double delta, double fyd, double es, double epsCuPerMil) {
  const double ecu = epsCuPerMil / 1000;
  auto law = [&](double eps) { return std::clamp(eps * es, -fyd, fyd); };
  if (xi <= ecu / (ecu + 0.01)) {
    const double curvature = 0.01 / (1 - xi);  // per d
    return {law(0.01), law(curvature * (xi - delta))};
  }
  return {law(ecu * (1 - xi) / xi), law(ecu * (xi - delta) / xi)};
}

void expectSymmetricEquilibrium(const TieInput& in, const SymmetricRatio& r) {
  const TieDesignValues v = tieDesignValues(in);
  const double as = r.omega * in.b * in.d * v.sigmaCd / v.fyd;
  ASSERT_GE(as, 0);
  const Stresses s = layerStresses(r.xi, v.delta, v.fyd, v.es, v.block.epsCu);
  const double x = r.xi * in.d;
  const double rc = x > 0 ? v.block.lambda * x * in.b * v.sigmaCd : 0;
  // The force is balanced to the search tolerance on the residual: |f| <= 0.001 means a force
  // error of at most 0.001 b d sigma_cd / |sigma| (sigma the stress the area was divided by).
  const double sigma = std::max(std::abs(s.s1), std::abs(s.s2));
  const double minSigma = std::min(std::abs(s.s1), std::abs(s.s2));
  const double forceTol = kTieResidualTolerance * in.b * in.d * v.sigmaCd / std::max(minSigma, 1e-3) + 1e-9;
  (void)sigma;
  EXPECT_NEAR(as * s.s1, rc + as * s.s2 + v.nd, forceTol);
  EXPECT_NEAR(v.md - v.nd * (in.d - in.dPrime) / 2,
              rc * (in.d - v.block.lambda * x / 2) + as * s.s2 * (in.d - in.dPrime),
              1e-4 * (v.md + v.nd * in.d) + forceTol * in.d);
}

TEST(TieSymmetric, EquilibriumOnRandomSections) {
  std::mt19937 gen(11);
  std::uniform_real_distribution<double> u(0, 1);
  for (int k = 0; k < 300; ++k) {
    TieInput in = defaults(0, 0);
    in.fck = 20 + 70 * u(gen);
    in.b = 12 + 30 * u(gen);
    in.h = 25 + 50 * u(gen);
    in.dPrime = 2.5 + 3 * u(gen);
    in.d = in.h - in.dPrime;
    in.nk = 5 + 800 * u(gen);
    in.mk = 200 * u(gen) * u(gen);
    const TieDesignValues v = tieDesignValues(in);
    const auto r = CalculaArmaduraSimetrica(v.delta, v.nu, v.mu, v.fyd, v.es, v.block);
    ASSERT_TRUE(r) << k;
    EXPECT_LE(std::abs(FuncaoEquilibrio(v.delta, v.nu, v.mu, v.fyd, v.es, r->xi, v.block).f),
              kTieResidualTolerance);
    expectSymmetricEquilibrium(in, *r);
  }
}

TEST(TieSymmetric, CentredTensionEndsAtTheLowerEndWithoutHanging) {
  // Mk = 0 with b 15, h 30, d 27, d' 3, gamma_f 1, Nk 600: f(-1000) rounds to a hair above zero.
  TieInput in = defaults(0, 600);
  in.b = 15;
  in.h = 30;
  in.d = 27;
  in.dPrime = 3;
  in.gammaF = 1.0;
  const auto r = std::get<SymmetricTieResult>(designSymmetricTie(in));
  EXPECT_EQ(r.ratio.xi, -1000);
  EXPECT_TRUE(r.ratio.tracaoTotal);
  EXPECT_NEAR(r.ratio.omega, r.values.nu / 2, 1e-12);
  EXPECT_EQ(r.asMostrada, 6.9);
}

TEST(TieSymmetric, SmallMomentNeedsManyFalsePositionRounds) {
  // Plain false position creeps here; the answer is still one with |f| <= 0.001.
  TieInput in = defaults(1, 800);
  in.b = 30;
  in.h = 60;
  in.d = 56;
  in.dPrime = 4;
  const auto r = std::get<SymmetricTieResult>(designSymmetricTie(in));
  EXPECT_GT(r.ratio.steps, 1000);
  EXPECT_LT(r.ratio.xi, 0);
  const TieDesignValues& v = r.values;
  EXPECT_LE(std::abs(FuncaoEquilibrio(v.delta, v.nu, v.mu, v.fyd, v.es, r.ratio.xi, v.block).f),
            kTieResidualTolerance);
  EXPECT_GE(2 * r.asMostrada, r.asMin);
  expectSymmetricEquilibrium(in, r.ratio);
}

TEST(TieSymmetric, CompressionLayerNearMidDepthTakesTheRootInsideTheSection) {
  // d' = d / 2: the ends of [-1000, 1] agree in sign; the root beyond the section has a negative
  // area. Equilibrium needs 1.7915 cm2 per face: 1.8 written (1.79 carries 0.694 kNm of Md 0.7).
  TieInput in = defaults(0.5, 100);
  in.b = 100;
  in.h = 8;
  in.d = 6;
  in.dPrime = 3;
  const auto r = std::get<SymmetricTieResult>(designSymmetricTie(in));
  EXPECT_GT(r.ratio.xi, 0);
  EXPECT_LT(r.ratio.xi, 1);
  EXPECT_EQ(r.asMostrada, 1.8);
  expectSymmetricEquilibrium(in, r.ratio);
}

TEST(TieSymmetric, LargeMomentDepthInsideTheSectionUsesRhoFPerFace) {
  const auto r = std::get<SymmetricTieResult>(designSymmetricTie(defaults(100, 50)));
  EXPECT_FALSE(r.ratio.tracaoTotal);
  EXPECT_GT(r.ratio.xi, 0);
  EXPECT_DOUBLE_EQ(r.asMin, shared::TaxaMinimaArmadura(20, 500 / 1.15) * 20 * 40);
  expectSymmetricEquilibrium(defaults(100, 50), r.ratio);
}

}  // namespace
}  // namespace zirta::columns
