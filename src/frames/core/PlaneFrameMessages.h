#pragma once

// Messages of the plane-frame calculation: every input check, every stop of the analysis and every
// warning is one PlaneFrameMessage value (which check, its exact text, the message-box style and the
// control of the module window that receives the focus). The window shows them; the core never touches
// a window.

#include <string_view>

#include "shared/Messages.h"

namespace zirta::frames {

using namespace shared::messagecodes;

enum class PlaneFrameCheck {
  // Frame size and consistency of the data windows with it.
  TooManyLevels,             // v > 100
  TooManyColumnLines,        // p > 40
  StoreyGridOutdated,        // storey-height grid not laid out for v
  ColumnSectionGridOutdated, // column-section grid not laid out for p
  BayGridOutdated,           // bay-span grid not laid out for p
  BeamSectionGridOutdated,   // beam-section grid not laid out for v
  LoadGridOutdated,          // horizontal-force grid not laid out for v
  RotationGridOutdated,      // rotation-reduction grid not laid out for v
  PanelGridOutdated,         // panel grid not laid out for p and v
  TooManyNodes,              // (v + 1) p > 500
  // Values, row by row.
  StoreyHeightNotPositive,
  ColumnAreaNotPositive,
  ColumnInertiaNotPositive,
  BaySpanNotPositive,
  BeamAreaNotPositive,
  BeamInertiaNotPositive,
  RotationReductionAbove90,
  MasonryModulusZero,
  MasonryStrengthZero,
  WallThicknessZero,
  TooManyElements,           // frame bars plus struts > 950
  // Masonry panels.
  WallTooSlender,            // h'/t > 24
  PanelWithoutClearDimensions,
  PanelOutsideFrame,         // a panel row naming a level or bay the frame does not have
  // Analysis.
  SingularMatrix,
  NoConvergence,             // warning: P-delta iteration stopped at 50 solutions
  NoPanelLeft,               // warning: every panel dropped by the strut checks
  ResultTooLarge,            // a result that is not finite (absurd data read from a file)
  // Module window, before a data window opens.
  FckBelow20,                // fck < 20 MPa (no focus)
  FckAbove90,                // fck > 90 MPa
  EcsNotPositive,            // Ecs <= 0
  EcsOutOfRange,             // question: Ecs outside 0.7 E .. 1.3 E
  TooFewColumnLines,         // p < 2
  NoLevel,                   // v < 1
};

// Every plane-frame message is an exclamation with an OK button, but the modulus question.
using PlaneFrameMessage = shared::Message<PlaneFrameCheck>;

std::string_view planeFrameMessageText(PlaneFrameCheck id);
// The control that gets the focus ("Command8" "Pilares", "Command4" "Vigas", "Command10" "Cargas",
// "Command1" "Alvenaria", "Text3" p, "Text4" v), or "" for none.
std::string_view planeFrameMessageFocus(PlaneFrameCheck id);
PlaneFrameMessage makePlaneFrameMessage(PlaneFrameCheck id);

}  // namespace zirta::frames
