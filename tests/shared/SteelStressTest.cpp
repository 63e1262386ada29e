#include "shared/SteelStress.h"

#include <gtest/gtest.h>

#include <vector>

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

}  // namespace
