#include "shared/SteelStress.h"

#include <gtest/gtest.h>

#include <vector>

#include "shared/DesignRules.h"

namespace {

using namespace zirta::shared;

TEST(SteelStress, ElasticPerfectlyPlasticInBothDirections) {
  const double Es = 21000.0;
  const double fyd = 43.48;
  struct Case {
    double eps;
    double sigma;
  };
  const std::vector<Case> cases = {
      {0.001, 21.0},    {-0.001, -21.0},   {0.01, 43.48},     {-0.0035, -43.48},
      {0.0, 0.0},       {fyd / Es, 43.48}, {-fyd / Es, -43.48}, {0.5, 43.48},
      {0.002, 42.0},    {-0.00207, -43.47},
  };
  for (const auto& c : cases) {
    double sigma = 999.0;
    TensaoAco(Es, c.eps, fyd, sigma);
    EXPECT_DOUBLE_EQ(sigma, c.sigma) << c.eps;
    EXPECT_DOUBLE_EQ(tensaoAco(Es, c.eps, fyd), c.sigma) << c.eps;
  }
}

TEST(SteelStress, YieldStrainItselfGivesExactlyFyd) {
  // MPa units, CA-60 with gamma_s 1.15.
  const double Es = 210000.0;
  const double fyd = 600.0 / 1.15;
  EXPECT_EQ(tensaoAco(Es, fyd / Es, fyd), fyd);
  EXPECT_EQ(tensaoAco(Es, -(fyd / Es), fyd), -fyd);
  EXPECT_LT(tensaoAco(Es, fyd / Es * 0.999, fyd), fyd);
}

TEST(SteelStress, TensionSteelAtTheBalancedDepthYieldsExactly) {
  // The balanced depth of 3.5 per mil puts the steel at its yield strain by construction: fyd to the
  // bit whatever the rounding of the quotient (kN/cm2; the limit takes fyd as 0.1 fyk / gamma_s).
  int cases = 0;
  for (double fyk = 250; fyk <= 700; fyk += 10)
    for (double gammaS : {1.0, 1.1, 1.15, 1.2})
      for (double es : {20000.0, 21000.0}) {
        const double fyd = fyk / 10 / gammaS;
        const double xi = limiteBalanceado(0.1 * fyk / gammaS, es);
        EXPECT_EQ(tensaoAcoTracionado(es, xi, 3.5, fyd), fyd) << fyk << " " << gammaS << " " << es;
        ++cases;
      }
  EXPECT_EQ(cases, 46 * 8);
}

TEST(SteelStress, TensionSteelByTheStrainsOfTheCheck) {
  const double es = 20000;
  const double fyd = 60 / 1.15;  // CA-60, yield strain 2.609 per mil
  struct Case {
    double xi, epsCu, sigma;
  };
  const std::vector<Case> cases = {
      {0.2, 3.5, fyd},                             // domain 2: 10 per mil
      {0.5, 2.656, 2.656 / 1000 * es},             // the face at eps_cu: d at 2.656 per mil, yields
      {0.6, 2.656, 2.656 * 0.4 / 0.6 / 1000 * es}, // 1.771 per mil, elastic
      {0.6, 3.5, 3.5 * 0.4 / 0.6 / 1000 * es},     // 2.333 per mil, elastic
  };
  for (const Case& c : cases)
    EXPECT_NEAR(tensaoAcoTracionado(es, c.xi, c.epsCu, fyd), std::min(c.sigma, fyd), 1e-9) << c.xi;
  // A steel whose yield strain lies beyond 10 per mil is at 10 per mil in domain 2.
  EXPECT_DOUBLE_EQ(tensaoAcoTracionado(20000, 0.1, 3.5, 300), 200);
}

}  // namespace
