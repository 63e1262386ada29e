/*
 * Pins down how buildPlaneFrameModel turns a PlaneFrameInput into either a numbered frame or one
 * stop message. The tests take a fixture frame that passes the checks, edit a few cells and look
 * at which side of the outcome is filled. Some fix the message table and the order in which checks
 * fire, since an input with several faults must report the earliest. Others sit on the exact edges
 * of the node and element limits. The rest fix the numbering of nodes, bars, equations and struts,
 * and the conversion from centimetres and megapascals to metres and kilonewtons.
 */
#include "frames/core/PlaneFrameModel.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "frames/core/PlaneFrameFixtures.h"

namespace zirta::frames {
namespace {

using test::regularFrame;

// The table gives text and focus for a selection of the ids. The loop after it runs through the
// whole range from 0, so ids absent from the table are still looked up once. It ends at
// NoPanelLeft, so an id added behind that one is not reached unless the bound moves too.
TEST(PlaneFrameModel, EveryMessageHasItsTextStyleAndFocus) {
  struct Case {
    PlaneFrameCheck id;
    // Holds the beginning of the text, not necessarily all of it: the TooManyNodes entry breaks
    // off in the middle of a sentence.
    const char* start;
    const char* focus;
  };
  const Case cases[] = {
      {PlaneFrameCheck::TooManyLevels, "Este programa está limitado a um máximo de 100 vigas.", "Text4"},
      {PlaneFrameCheck::TooManyColumnLines, "Este programa está limitado a um máximo de 40 pilares.", "Text3"},
      {PlaneFrameCheck::StoreyGridOutdated, "Atualize os dados dos pilares.", "Command8"},
      {PlaneFrameCheck::BayGridOutdated, "Atualize os dados das vigas.", "Command4"},
      {PlaneFrameCheck::LoadGridOutdated, "Atualize o carregamento.", "Command10"},
      {PlaneFrameCheck::PanelGridOutdated, "Atualize os dados das alvenarias.", "Command1"},
      {PlaneFrameCheck::TooManyNodes, "O número de nós é maior que 500. O programa", ""},
      {PlaneFrameCheck::MasonryStrengthZero,
       "Você está fornecendo um valor nulo para a resistência à comprssão da alvenaria. Corrija esse dado.",
       "Command1"},
      {PlaneFrameCheck::RotationReductionAbove90,
       "O percentual de redução da rigidez rotacional das vigas não deve ser maior que 90%.", "Command4"},
      {PlaneFrameCheck::TooManyElements, "O número de barras é maior que 950.", ""},
      {PlaneFrameCheck::WallTooSlender, "Há paredes com índice de esbeltez h/t superior a 24", ""},
      {PlaneFrameCheck::PanelWithoutClearDimensions,
       "Há painéis de alvenaria sem dimensões livres positivas. Revise as seções ou desconsidere esses "
       "painéis.",
       ""},
      {PlaneFrameCheck::PanelOutsideFrame, "Atualize os dados das alvenarias.", "Command1"},
      {PlaneFrameCheck::SingularMatrix, "A matriz de rigidez é singular. Revise os dados.", ""},
      {PlaneFrameCheck::NoConvergence,
       "Não convergiu em 50 iterações. Os resultados correspondem à última iteração realizada.", ""},
      {PlaneFrameCheck::NoPanelLeft, "A alvenaria não pode ser considerada em nenhum painel.", ""},
  };
  for (const Case& c : cases) {
    const PlaneFrameMessage m = makePlaneFrameMessage(c.id);
    EXPECT_EQ(m.id, c.id);
    // With start position 0, rfind can match at index 0 alone, which makes this a starts-with
    // test; a plain find would also accept the phrase further on.
    EXPECT_EQ(m.text.rfind(c.start, 0), 0u) << m.text;
    EXPECT_EQ(m.focus, c.focus) << c.start;
    EXPECT_EQ(m.style, 48);
  }
  // Every id has an entry of its own.
  for (int id = 0; id <= static_cast<int>(PlaneFrameCheck::NoPanelLeft); ++id) {
    EXPECT_EQ(makePlaneFrameMessage(static_cast<PlaneFrameCheck>(id)).id, static_cast<PlaneFrameCheck>(id));
  }
}

// Each check in table order, provoked on an otherwise valid frame; the first failing check wins.
TEST(PlaneFrameModel, ChecksInTableOrder) {
  using Edit = std::function<void(PlaneFrameInput&)>;
  struct Case {
    const char* name;
    Edit edit;
    PlaneFrameCheck expected;
  };
  const Case cases[] = {
      {"v 101 with p 41", [](PlaneFrameInput& in) { in.v = 101; in.p = 41; }, PlaneFrameCheck::TooManyLevels},
      {"v 100.5 rounds to 100, grids for 3",
       [](PlaneFrameInput& in) { in.v = 100.5; }, PlaneFrameCheck::StoreyGridOutdated},
      {"p 41", [](PlaneFrameInput& in) { in.p = 41; }, PlaneFrameCheck::TooManyColumnLines},
      {"v changed", [](PlaneFrameInput& in) { in.v = 4; }, PlaneFrameCheck::StoreyGridOutdated},
      {"p changed", [](PlaneFrameInput& in) { in.p = 4; }, PlaneFrameCheck::ColumnSectionGridOutdated},
      {"bay grid", [](PlaneFrameInput& in) { in.rowsBaySpans = 4; }, PlaneFrameCheck::BayGridOutdated},
      {"beam grid", [](PlaneFrameInput& in) { in.rowsBeamSections = 2; }, PlaneFrameCheck::BeamSectionGridOutdated},
      {"load grid", [](PlaneFrameInput& in) { in.rowsHorizontalForces = 5; }, PlaneFrameCheck::LoadGridOutdated},
      {"rotation grid", [](PlaneFrameInput& in) { in.rowsRotationReduction = 1; }, PlaneFrameCheck::RotationGridOutdated},
      {"panel grid, masonry off", [](PlaneFrameInput& in) { in.rowsPanels = 1; }, PlaneFrameCheck::PanelGridOutdated},
      {"height 0 in row 2, a bad section later",
       [](PlaneFrameInput& in) { in.storeyHeights[1] = 0; in.columnAreas[0] = 0; },
       PlaneFrameCheck::StoreyHeightNotPositive},
      {"height row missing", [](PlaneFrameInput& in) { in.storeyHeights.resize(2); },
       PlaneFrameCheck::StoreyHeightNotPositive},
      {"inertia of line 1 before the area of line 2",
       [](PlaneFrameInput& in) { in.columnInertias[0] = -1; in.columnAreas[1] = 0; },
       PlaneFrameCheck::ColumnInertiaNotPositive},
      {"column area", [](PlaneFrameInput& in) { in.columnAreas[2] = 0; }, PlaneFrameCheck::ColumnAreaNotPositive},
      {"bay span", [](PlaneFrameInput& in) { in.baySpans[1] = 0; }, PlaneFrameCheck::BaySpanNotPositive},
      {"beam area", [](PlaneFrameInput& in) { in.beamAreas[2] = 0; }, PlaneFrameCheck::BeamAreaNotPositive},
      {"beam inertia", [](PlaneFrameInput& in) { in.beamInertias[0] = 0; }, PlaneFrameCheck::BeamInertiaNotPositive},
      {"reduction 90.01", [](PlaneFrameInput& in) { in.rotationReductions[1] = 90.01; },
       PlaneFrameCheck::RotationReductionAbove90},
      {"Ea 0", [](PlaneFrameInput& in) { in.masonry = true; in.masonryModulus = 0; }, PlaneFrameCheck::MasonryModulusZero},
      {"fk 0", [](PlaneFrameInput& in) { in.masonry = true; in.masonryStrength = 0; }, PlaneFrameCheck::MasonryStrengthZero},
      {"t 0", [](PlaneFrameInput& in) { in.masonry = true; in.wallThickness = 0; }, PlaneFrameCheck::WallThicknessZero},
      {"panel grid laid out for another frame of the same size",
       [](PlaneFrameInput& in) { in.masonry = true; in.panels[5] = {4.0, 1.0, 1.0}; },
       PlaneFrameCheck::PanelOutsideFrame},
      {"a missing panel row with every panel taken",
       [](PlaneFrameInput& in) { in.masonry = true; in.allPanels = true; in.panels.resize(3); },
       PlaneFrameCheck::PanelOutsideFrame},
      {"slender wall", [](PlaneFrameInput& in) { in.masonry = true; in.allPanels = true; in.wallThickness = 10; },
       PlaneFrameCheck::WallTooSlender},
      {"beam deeper than the storey",
       [](PlaneFrameInput& in) { in.masonry = true; in.allPanels = true; in.beamInertias[0] = 1e9; },
       PlaneFrameCheck::PanelWithoutClearDimensions},
      {"columns wider than the bay",
       [](PlaneFrameInput& in) { in.masonry = true; in.panels[0].value = 1; in.columnInertias[1] = 5e8; },
       PlaneFrameCheck::PanelWithoutClearDimensions},
  };
  for (const Case& c : cases) {
    // A new frame for each case keeps one edit from leaking into the next. With p = 3 and v = 3
    // the row counts are 4 for storeys and 7 for panels, one more than the data they hold. The 6
    // panels run level by level, so panels[5] is level 3, bay 2, and overwriting it with level 4
    // points outside the frame.
    PlaneFrameInput in = regularFrame(3, 3);
    c.edit(in);
    const PlaneFrameModelOutcome out = buildPlaneFrameModel(in);
    ASSERT_TRUE(out.stop.has_value()) << c.name;
    EXPECT_FALSE(out.model.has_value());
    EXPECT_EQ(out.stop->id, c.expected) << c.name;
  }
}

// The counterpart of the ordered checks: values right at a limit, or odd but allowed, that must
// still give a model. A reduction of 90 passes where 90.01 stops, and a panel row outside the
// frame passes as long as its value is 0.
TEST(PlaneFrameModel, AcceptedLimits) {
  struct Case {
    const char* name;
    std::function<void(PlaneFrameInput&)> edit;
  };
  const Case cases[] = {
      {"reduction 90", [](PlaneFrameInput& in) { in.rotationReductions[0] = 90; }},
      {"Ea 0.001", [](PlaneFrameInput& in) { in.masonry = true; in.masonryModulus = 0.001; }},
      {"negative forces and loads", [](PlaneFrameInput& in) { in.horizontalForces[0] = -5; in.verticalLoads[1] = -3; }},
      {"selection value 10 or 11 takes the panel",
       [](PlaneFrameInput& in) { in.masonry = true; in.panels[0].value = 10; in.panels[1].value = 11; }},
      {"rows outside the frame are harmless when not taken",
       [](PlaneFrameInput& in) { in.masonry = true; in.panels[2] = {7.0, 9.0, 0.0}; }},
  };
  for (const Case& c : cases) {
    PlaneFrameInput in = regularFrame(3, 3);
    c.edit(in);
    const PlaneFrameModelOutcome out = buildPlaneFrameModel(in);
    // The stop's text is printed on failure, so the log shows which check refused the case.
    EXPECT_TRUE(out.model.has_value()) << c.name << ": " << (out.stop ? out.stop->text : "");
  }
}

// A frame has p(v + 1) nodes, the base included, and v(2p - 1) bars, the columns and beams of its
// levels. For p = 40 and v = 11 that is 40 x 12 = 480 nodes and 440 + 429 = 869 bars.
TEST(PlaneFrameModel, NodeLimit) {
  // 480 nodes and 869 frame bars pass.
  const PlaneFrameModelOutcome a = buildPlaneFrameModel(regularFrame(40, 11));
  ASSERT_TRUE(a.model.has_value());
  EXPECT_EQ(a.model->nodes(), 480);
  EXPECT_EQ(a.model->frameBars(), 869);
  // 520 nodes stop before any cell is read (there are none).
  PlaneFrameInput b = regularFrame(40, 12);
  // Empty cells prove the order: a missing height row has its own message,
  // StoreyHeightNotPositive, which would come out here if cells were read before the nodes are
  // counted.
  b.storeyHeights.clear();
  b.columnAreas.clear();
  const PlaneFrameModelOutcome bo = buildPlaneFrameModel(b);
  ASSERT_TRUE(bo.stop.has_value());
  EXPECT_EQ(bo.stop->id, PlaneFrameCheck::TooManyNodes);
  // Exactly 500 nodes, 936 frame bars.
  const PlaneFrameModelOutcome c = buildPlaneFrameModel(regularFrame(20, 24));
  // 500 is the last accepted count, as the limit refuses only what is greater: 20 x 25 nodes, with
  // 480 columns and 456 beams.
  ASSERT_TRUE(c.model.has_value());
  EXPECT_EQ(c.model->nodes(), 500);
  EXPECT_EQ(c.model->frameBars(), 936);
}

// Nodes are numbered from 1, left to right and from the base up, so node = level x p + line: the
// base has 1 and 2, level 1 has 3 and 4. Columns come before beams in the bar list, and columns
// run upwards.
TEST(PlaneFrameModel, NumberingOfTheSmallestFrame) {
  PlaneFrameInput in = regularFrame(2, 1);
  in.rotationReductions = {25.0};
  const PlaneFrameModelOutcome out = buildPlaneFrameModel(in);
  ASSERT_TRUE(out.model.has_value());
  const PlaneFrameModel& m = *out.model;
  EXPECT_EQ(m.nodes(), 4);
  ASSERT_EQ(m.bars.size(), 3u);
  EXPECT_EQ(m.bars[0].startNode, 1);
  EXPECT_EQ(m.bars[0].endNode, 3);
  EXPECT_EQ(m.bars[1].startNode, 2);
  EXPECT_EQ(m.bars[1].endNode, 4);
  EXPECT_EQ(m.bars[2].startNode, 3);
  EXPECT_EQ(m.bars[2].endNode, 4);
  // The reduction belongs to beams: 25 percent typed for the level arrives as 0.25 on the beam,
  // and the column keeps 0.
  EXPECT_EQ(m.bars[0].alpha, 0.0);
  EXPECT_EQ(m.bars[2].alpha, 0.25);
  // Areas go from cm2 to m2, 1200 / 10^4 = 0.12, and inertias from cm4 to m4, 200 000 / 10^8 =
  // 0.002.
  EXPECT_DOUBLE_EQ(m.bars[0].area, 0.12);
  EXPECT_DOUBLE_EQ(m.bars[2].inertia, 0.002);
  // Each node owns three consecutive equations, counted from 1. The first node of level 1 is node
  // 3, whose horizontal displacement is equation 3 x 2 + 1 = 7. The six restraints are the three
  // equations of both base nodes.
  EXPECT_EQ(m.swayEquation(1), 7);
  EXPECT_EQ(m.equations(), 12);
  EXPECT_EQ(m.restraints(), 6);
  EXPECT_EQ(m.E, 25000000.0);
  // The coordinate arrays count from 0 while node numbers count from 1: x[1] belongs to node 2 and
  // y[3] to node 4.
  EXPECT_EQ(m.x[1], 4.0);
  EXPECT_EQ(m.y[3], 3.0);
}

TEST(PlaneFrameModel, StrutOfTheWorkedPanel) {
  PlaneFrameInput in = test::infilledPanel();
  const PlaneFrameModelOutcome out = buildPlaneFrameModel(in);
  ASSERT_TRUE(out.model.has_value());
  const PlaneFrameModel& m = *out.model;
  ASSERT_EQ(m.struts.size(), 1u);
  const PlaneFrameStrut& s = m.struts[0];
  // The strut runs from the lower right corner to the upper left one: start = (level - 1)p + bay +
  // 1 and end = level x p + bay, here 2 and 3.
  EXPECT_EQ(s.startNode, 2);
  EXPECT_EQ(s.endNode, 3);
  EXPECT_NEAR(s.clearHeight, 2.5860, 5e-5);
  EXPECT_NEAR(s.clearSpan, 3.5219, 5e-5);
  // Follows from the clear dimensions and not from the axes: atan(2.5860 / 3.5219) = 0.6333 rad,
  // whereas the 3 m by 4 m axes would give 0.6435.
  EXPECT_NEAR(s.angle, 0.63334, 5e-6);
  EXPECT_NEAR(s.contactHeight, 1.7523, 5e-5);
  EXPECT_NEAR(s.contactLength, 3.5219, 5e-5);  // 4.0032 before the cap at L'
  EXPECT_NEAR(s.width, 0.6554, 5e-5);          // 0.15 of the clear diagonal 4.3693
  // Half of the typed strength: 4 MPa is 4000 kN/m2, and 2000 remains for design.
  EXPECT_DOUBLE_EQ(m.designStrength, 2000.0);
  EXPECT_DOUBLE_EQ(m.wallThickness, 0.14);
  EXPECT_DOUBLE_EQ(m.masonryModulus, 2.0e6);

  // The same panel in storey 2, beams of level 1 like those of level 2.
  PlaneFrameInput two = regularFrame(2, 2);
  two.masonry = true;
  // With a single bay per level, index 1 is level 2, bay 1.
  two.panels[1].value = 1;
  const PlaneFrameModelOutcome out2 = buildPlaneFrameModel(two);
  ASSERT_TRUE(out2.model.has_value());
  ASSERT_EQ(out2.model->struts.size(), 1u);
  EXPECT_EQ(out2.model->struts[0].level, 2);
  EXPECT_EQ(out2.model->struts[0].startNode, 4);
  EXPECT_EQ(out2.model->struts[0].endNode, 5);
  // An upper storey loses height to the beam below as well as to the one above: 3 - 2 x 0.4140 =
  // 2.172, against 3 - 0.4140 = 2.586 in storey 1.
  EXPECT_NEAR(out2.model->struts[0].clearHeight, 2.1719, 5e-5);
}

// 936 frame bars leave room for 14 struts; the 15th taken panel stops while it is numbered, before its
// own slenderness is looked at.
TEST(PlaneFrameModel, ElementLimitWhileStrutsAreNumbered) {
  struct Case {
    const char* name;
    int taken;           // panels taken among the first 14 of storey 1
    bool tallPanel;      // also take the first panel of storey 2, 10 m high
    // Compared when ok is false; the accepted case leaves it value-initialised.
    PlaneFrameCheck expected;
    bool ok;
  };
  const Case cases[] = {
      {"14 panels", 14, false, {}, true},
      {"15th panel slender", 14, true, PlaneFrameCheck::TooManyElements, false},
      {"14th panel slender", 13, true, PlaneFrameCheck::WallTooSlender, false},
  };
  for (const Case& c : cases) {
    PlaneFrameInput in = regularFrame(20, 24);
    in.masonry = true;
    // Storey 2 is tall in all three cases, but that matters just where a panel there is taken,
    // since slenderness is checked on taken panels.
    in.storeyHeights[1] = 10.0;
    for (int k = 0; k < c.taken; ++k) in.panels[static_cast<std::size_t>(k)].value = 1;
    // A level has 19 bays, so index 19 is the first panel of storey 2, numbered after those taken
    // in storey 1. After 14 panels it would be element 951 and the count stops it; after 13 it is
    // element 950, so its height of 10 m against a 0.14 m wall is what stops it.
    if (c.tallPanel) in.panels[19].value = 1;
    const PlaneFrameModelOutcome out = buildPlaneFrameModel(in);
    if (c.ok) {
      ASSERT_TRUE(out.model.has_value()) << c.name;
      EXPECT_EQ(out.model->elements(), 950);
    } else {
      ASSERT_TRUE(out.stop.has_value()) << c.name;
      EXPECT_EQ(out.stop->id, c.expected) << c.name;
    }
  }
  // 19 x 24 = 456 panels would bring the total to 1392, so allPanels obeys the same limit as
  // panels chosen one by one.
  PlaneFrameInput all = regularFrame(20, 24);
  all.masonry = true;
  all.allPanels = true;
  const PlaneFrameModelOutcome out = buildPlaneFrameModel(all);
  ASSERT_TRUE(out.stop.has_value());
  EXPECT_EQ(out.stop->id, PlaneFrameCheck::TooManyElements);
}

TEST(PlaneFrameModel, PanelSelection) {
  PlaneFrameInput in = regularFrame(3, 2);
  in.masonry = true;
  const PlaneFrameModelOutcome none = buildPlaneFrameModel(in);
  ASSERT_TRUE(none.model.has_value());
  // Masonry switched on with no panel taken still builds a model, with an empty strut list.
  EXPECT_TRUE(none.model->struts.empty());
  in.panels[3].value = 1;  // level 2, bay 2
  // Any nonzero value tried here takes the panel, fractions included. Unlike v, where 100.5
  // becomes 100, the 0.5 is not rounded away to 0.
  in.panels[0].value = 0.5;
  const PlaneFrameModelOutcome some = buildPlaneFrameModel(in);
  ASSERT_TRUE(some.model.has_value());
  ASSERT_EQ(some.model->struts.size(), 2u);
  // Struts follow the order of the panels, level first and then bay, whatever order the values
  // were set in.
  EXPECT_EQ(some.model->struts[0].level, 1);
  EXPECT_EQ(some.model->struts[0].bay, 1);
  EXPECT_EQ(some.model->struts[1].level, 2);
  EXPECT_EQ(some.model->struts[1].bay, 2);
  EXPECT_EQ(some.model->struts[1].startNode, 1 * 3 + 2 + 1);
  EXPECT_EQ(some.model->struts[1].endNode, 2 * 3 + 2);
  // Each of the two levels brings 3 columns and 2 beams, and the two struts are added on top.
  EXPECT_EQ(some.model->elements(), 5 * 2 + 2);
}

}  // namespace
}  // namespace zirta::frames
