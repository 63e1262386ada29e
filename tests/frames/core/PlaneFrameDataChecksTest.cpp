/*
 * Tests the input checks of the plane-frame data through tables of cases, one row per call with
 * the stop it should give. Rows at the edge of a range fix its limits, and rows that break two
 * rules at once fix the order, since a check reports the first stop it meets. Only the check of
 * the columns data can return two stops, one for the material and one for the size. The loops
 * compare presence before they read a stop, so a missing one ends the test and is not
 * dereferenced.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "frames/core/PlaneFrameDataChecks.h"

namespace zirta::frames {
namespace {

// The reference modulus by the closed form 18275 ((fck + 8) / 10)^(1/3), checked against a published
// value of the CEB formula for fck = 20 MPa: 25 757.88 MPa.
TEST(PlaneFrameDataChecks, ReferenceModulus) {
  // For 20 the formula gives 18275 * 2.8^(1/3) = 18275 * 1.40946, about 25757.9.
  EXPECT_NEAR(planeFrameReferenceModulus(20.0), 25757.88, 0.01);
  EXPECT_NEAR(planeFrameReferenceModulus(30.0), 18275.0 * std::pow(3.8, 1.0 / 3.0), 0.01);
}

// The two expected stops are separate because they are judged independently: a bad modulus with a
// single column line must give both.
struct PilaresCase {
  double fck, ecs;
  int p, v;
  std::optional<PlaneFrameCheck> material;
  std::optional<PlaneFrameCheck> size;
};

TEST(PlaneFrameDataChecks, ColumnsButtonInOrder) {
  using enum PlaneFrameCheck;
  // The modulus rows lie on either side of 0.7 and 1.3 times 25757.88, that is 18030.5 and
  // 33485.2: 18031 and 33485 pass, 18030 and 33486 do not. The last row breaks both size minimums,
  // and the column lines are reported first.
  const PilaresCase cases[] = {
      {19, 25000, 3, 8, FckBelow20, std::nullopt},
      {20, 25000, 3, 8, std::nullopt, std::nullopt},
      {90, 40000, 3, 8, std::nullopt, std::nullopt},
      {91, 40000, 3, 8, FckAbove90, std::nullopt},
      {20, 0, 3, 8, EcsNotPositive, std::nullopt},
      {20, 18031, 3, 8, std::nullopt, std::nullopt},
      {20, 33485, 3, 8, std::nullopt, std::nullopt},
      {20, 18030, 3, 8, EcsOutOfRange, std::nullopt},
      {20, 33486, 1, 8, EcsOutOfRange, TooFewColumnLines},
      {20, 25000, 1, 8, std::nullopt, TooFewColumnLines},
      {20, 25000, 41, 8, std::nullopt, TooManyColumnLines},
      {20, 25000, 40, 99, std::nullopt, std::nullopt},
      {20, 25000, 2, 0, std::nullopt, NoLevel},
      {20, 25000, 2, 101, std::nullopt, TooManyLevels},
      {20, 25000, 0, 0, std::nullopt, TooFewColumnLines},
  };
  for (const PilaresCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "fck " << c.fck << " Ecs " << c.ecs << " p " << c.p << " v " << c.v);
    const PlaneFrameColumnsCheck r = checaPilares(c.fck, c.ecs, c.p, c.v);
    ASSERT_EQ(r.materialStop.has_value(), c.material.has_value());
    if (c.material) {
      EXPECT_EQ(r.materialStop->id, *c.material);
    }
    ASSERT_EQ(r.sizeStop.has_value(), c.size.has_value());
    if (c.size) {
      EXPECT_EQ(r.sizeStop->id, *c.size);
    }
  }
  // A modulus out of range is put as a question, unlike a plain refusal, and points to its own
  // field. Too low an fck gives no focus at all, while too high an fck does.
  const PlaneFrameColumnsCheck q = checaPilares(20, 18030, 3, 8);
  EXPECT_EQ(q.materialStop->style, kStyleQuestion);
  EXPECT_EQ(q.materialStop->focus, "Text2");
  EXPECT_EQ(checaPilares(19, 25000, 3, 8).materialStop->focus, "");
  EXPECT_EQ(checaPilares(91, 25000, 3, 8).materialStop->focus, "Text1");
}

TEST(PlaneFrameDataChecks, BeamsAndLoadsButtons) {
  using enum PlaneFrameCheck;
  EXPECT_FALSE(checaVigas(1, 0));  // the minimums are not tested here
  EXPECT_EQ(checaVigas(41, 101)->id, TooManyLevels);  // v before p
  EXPECT_EQ(checaVigas(41, 8)->id, TooManyColumnLines);

  struct Case {
    int p, v, rH, rC, rS, rB;
    std::optional<PlaneFrameCheck> stop;
    const char* focus;
  };
  // The first row is consistent for p = 3 and v = 8: rH and rB are v + 1, rC is p + 1 and rS is p.
  // Changing p alone upsets both rC and rS, and the column sections are reported; changing v alone
  // upsets rH and rB, and the storeys are reported.
  const Case cases[] = {
      {3, 8, 9, 4, 3, 9, std::nullopt, ""},
      {3, 101, 9, 4, 3, 9, TooManyLevels, "Text4"},
      {4, 8, 9, 4, 3, 9, ColumnSectionGridOutdated, "Command8"},
      {3, 7, 9, 4, 3, 9, StoreyGridOutdated, "Command8"},
      {3, 8, 9, 4, 4, 9, BayGridOutdated, "Command4"},
      {3, 8, 9, 4, 3, 8, BeamSectionGridOutdated, "Command4"},
      {41, 8, 9, 42, 41, 9, std::nullopt, ""},  // "Cargas" does not test p > 40
  };
  for (const Case& c : cases) {
    const auto r = checaCargas(c.p, c.v, c.rH, c.rC, c.rS, c.rB);
    ASSERT_EQ(r.has_value(), c.stop.has_value());
    if (c.stop) {
      EXPECT_EQ(r->id, *c.stop);
      EXPECT_EQ(r->focus, c.focus);
    }
  }
  EXPECT_EQ(checaCargas(4, 8, 9, 4, 3, 9)->text, "Atualize os dados dos pilares.");
}

}  // namespace
}  // namespace zirta::frames

namespace zirta::frames {
namespace {

TEST(PlaneFrameDataChecks, DrawingButtonInOrder) {
  using enum PlaneFrameCheck;
  struct Case {
    int p, v, rH, rC, rS, rB;
    std::vector<double> h, l;
    std::optional<PlaneFrameCheck> stop;
  };
  // Nodes number p * (v + 1): 20 * 25 = 500 passes and 40 * 13 = 520 does not. Rows that stop
  // earlier leave the heights and spans empty, which shows that those are looked at last. In the
  // last row three column lines need two spans but only one is given, and the absent one counts as
  // not positive.
  const Case cases[] = {
      {2, 1, 2, 3, 2, 2, {3}, {5}, std::nullopt},
      {41, 101, 102, 42, 41, 102, {}, {}, TooManyLevels},
      {41, 8, 9, 42, 41, 9, {}, {}, TooManyColumnLines},
      {3, 8, 8, 4, 3, 9, {}, {}, StoreyGridOutdated},
      {3, 8, 9, 5, 3, 9, {}, {}, ColumnSectionGridOutdated},
      {3, 8, 9, 4, 4, 9, {}, {}, BayGridOutdated},
      {3, 8, 9, 4, 3, 8, {}, {}, BeamSectionGridOutdated},
      {20, 24, 25, 21, 20, 25, std::vector<double>(24, 3.0), std::vector<double>(19, 5.0), std::nullopt},
      {40, 12, 13, 41, 40, 13, {}, {}, TooManyNodes},
      {3, 3, 4, 4, 3, 4, {3, 3, 0}, {0, 0}, StoreyHeightNotPositive},  // heights before spans
      {3, 3, 4, 4, 3, 4, {3, 3, 3}, {5}, BaySpanNotPositive},
  };
  for (const Case& c : cases) {
    const auto r = checaDesenho(c.p, c.v, c.rH, c.rC, c.rS, c.rB, c.h, c.l);
    ASSERT_EQ(r.has_value(), c.stop.has_value()) << c.p << " " << c.v;
    if (c.stop) {
      EXPECT_EQ(r->id, *c.stop) << c.p << " " << c.v;
    }
  }
}

}  // namespace
}  // namespace zirta::frames
