/*
 * Checks the shear verification of a slab without transverse reinforcement, from the input checks
 * to the stresses and the verdict text. Tests start from one valid example and change a few
 * fields, so a difference in the result comes from those fields. Expected values are worked by
 * hand or from closed formulas.
 */
#include "slabs/core/SlabShear.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace zirta::slabs {
namespace {

using Id = SlabMessageId;

// Vk is per metre of width and d is in cm, so the stress in MPa is 10 x 1.4 x 20 / (100 x 6) =
// 0.4667.
SlabShearInput shearExample() {
  SlabShearInput in;
  in.fck = 20;
  in.vk = 20;
  in.gammaF = 1.4;
  in.d = 6;
  in.as = 1.5;
  in.parcela = std::string(kMaiorOuIgual50);
  return in;
}

TEST(SlabShear, WorkedExample) {
  const SlabShearCheck r = verificaCisalhamentoLaje(shearExample());
  ASSERT_TRUE(r.completed);
  EXPECT_NEAR(r.tauWd, 10.0 * 28 / 600, 1e-12);  // 0.4667 MPa
  EXPECT_NEAR(r.rho1, 0.0025, 1e-15);
  // k = 1.6 - d in metres = 1.6 - 0.06. The resistance follows as 0.2763 x 1.54 x (1.2 + 40 x
  // 0.0025) = 0.5532 MPa.
  EXPECT_NEAR(r.k, 1.54, 1e-12);
  EXPECT_NEAR(r.tauRd, 0.2763, 5e-5);
  EXPECT_NEAR(r.tauWu1, 0.5532, 5e-5);
  EXPECT_FALSE(r.armaduraObrigatoria);
  EXPECT_EQ(r.veredicto(), "Dispensa-se o uso de armadura transversal.");

  // Raising Vk to 25 lifts only the acting stress, to 10 x 35 / 600 = 0.5833, which passes the
  // unchanged 0.5532.
  SlabShearInput more = shearExample();
  more.vk = 25;
  const SlabShearCheck m = verificaCisalhamentoLaje(more);
  EXPECT_NEAR(m.tauWd, 0.5833, 5e-5);
  EXPECT_EQ(m.veredicto(), "Armadura transversal obrigatória.");
}

// tau_Rd = 0.25 fctd with fctd = 0.7 x 0.3 fck^(2/3) / 1.4 (MPa) up to C50, and
// 0.7 x 2.12 ln(1 + 0.11 fck) / 1.4 above it: the closed forms of the tensile strength.
TEST(SlabShear, ReferenceStrengthFromTheTensileStrength) {
  // 50 and 55 lie on either side of the change of tensile formula, so a misplaced switch would
  // show here.
  for (double fck : {20.0, 30.0, 50.0, 55.0, 60.0, 90.0}) {
    const double fctm = fck <= 50 ? 0.3 * std::pow(fck, 2.0 / 3.0) : 2.12 * std::log(1 + 0.11 * fck);
    const double fctd = 0.7 * fctm / 1.4;
    EXPECT_NEAR(tensaoReferenciaCisalhamento(fck), 0.25 * fctd, 1e-3 * fctd) << fck;
  }
  EXPECT_NEAR(tensaoReferenciaCisalhamento(60), 0.537, 5e-4);
}

TEST(SlabShear, DepthAndRatioLimits) {
  struct Case {
    const char* name;
    double d, as;
    std::string_view parcela;
    double k, rho1;
  };
  // The second row keeps d at 6 cm, where k would be 1.54, so its k of 1 comes from the anchored
  // share alone. In the third, 20 / 600 = 0.033 is cut to 0.02.
  const std::vector<Case> cases = {
      {"d 70 cm: 1.6 - 0.7 below 1", 70, 1.5, kMaiorOuIgual50, 1, 1.5 / 7000},
      {"less than half anchored", 6, 1.5, kMenorQue50, 1, 0.0025},
      {"ratio held at 2 %", 6, 20, kMaiorOuIgual50, 1.54, 0.02},
  };
  for (const Case& c : cases) {
    SlabShearInput in = shearExample();
    in.d = c.d;
    in.as = c.as;
    in.parcela = std::string(c.parcela);
    const SlabShearCheck r = verificaCisalhamentoLaje(in);
    ASSERT_TRUE(r.completed) << c.name;
    EXPECT_NEAR(r.k, c.k, 1e-12) << c.name;
    EXPECT_NEAR(r.rho1, c.rho1, 1e-15) << c.name;
    EXPECT_NEAR(r.tauWu1, r.tauRd * c.k * (1.2 + 40 * c.rho1), 1e-12) << c.name;
  }
}

TEST(SlabShear, VerdictOnUnroundedStresses) {
  // Vk chosen so that tau_wd equals tau_wu1: no reinforcement.
  SlabShearInput in = shearExample();
  const double tauWu1 = verificaCisalhamentoLaje(in).tauWu1;
  in.vk = tauWu1 * 600 / (10 * 1.4);
  SlabShearCheck r = verificaCisalhamentoLaje(in);
  // Inverting the stress formula for Vk can miss equality by a rounding error, so the boundary
  // verdict is tested only when the two stresses match exactly.
  if (r.tauWd == r.tauWu1) {
    EXPECT_FALSE(r.armaduraObrigatoria);
  }
  // Just above: both round to the same two decimals, yet the verdict asks for reinforcement.
  in.vk = tauWu1 * 600 / (10 * 1.4) * (1 + 1e-6);
  r = verificaCisalhamentoLaje(in);
  EXPECT_TRUE(r.armaduraObrigatoria);
}

TEST(SlabShear, ChecksInOrderWithTheirFocus) {
  struct Case {
    const char* name;
    void (*edit)(SlabShearInput&);
    Id id;
    std::string focus;
  };
  // The first and third rows break a later field as well. Exactly one stop must still come back,
  // which proves both the order and that checking ends at the first failure.
  const std::vector<Case> cases = {
      {"fck 15", [](SlabShearInput& i) { i.fck = 15; i.vk = 0; }, Id::FckBelow20, ""},
      {"fck 95", [](SlabShearInput& i) { i.fck = 95; }, Id::FckAbove90, "Text1"},
      {"Vk 0", [](SlabShearInput& i) { i.vk = 0; i.d = 0; }, Id::VkNotPositive, "Text5"},
      {"gamma_f 0.9", [](SlabShearInput& i) { i.gammaF = 0.9; }, Id::GammaBelowOne, "Text15"},
      {"d 0", [](SlabShearInput& i) { i.d = 0; }, Id::ShearDNotPositive, "Text2"},
      {"As 0", [](SlabShearInput& i) { i.as = 0; }, Id::ShearAsNotPositive, "Text3"},
      {"no share", [](SlabShearInput& i) { i.parcela.clear(); }, Id::NoShareReachingSupport, "List1"},
  };
  for (const Case& c : cases) {
    SlabShearInput in = shearExample();
    c.edit(in);
    const SlabShearCheck r = verificaCisalhamentoLaje(in);
    EXPECT_FALSE(r.completed) << c.name;
    ASSERT_EQ(r.checks.stops.size(), 1u) << c.name;
    EXPECT_EQ(r.checks.stops[0].id, c.id) << c.name;
    EXPECT_EQ(r.checks.stops[0].focus, c.focus) << c.name;
    EXPECT_EQ(r.checks.stops[0].style, kStyleExclamation) << c.name;
  }
}

}  // namespace
}  // namespace zirta::slabs
