#pragma once

// Messages of the slab calculations: every input check, refusal and question of a slab module is one
// Message value (which check, its exact text, the message-box style and the control that gets the
// focus). The windows show it; the cores never touch a window. The checks that every slab module
// shares (concrete strength, secant modulus, creep coefficient, minimum thickness) are here too, so
// that each slab window asks them with the same texts.

#include <string>
#include <string_view>

#include "shared/MaterialChecks.h"
#include "shared/Messages.h"

namespace zirta::slabs {

using namespace shared::messagecodes;

enum class SlabMessageId {
  // Concrete strength, shared by every slab module.
  FckBelow20,             // no focus moved
  FckAbove90,
  // Bending design of a 1 m strip.
  NoExposureClass,
  FckBelowClassMinimum,
  FykNotPositive,
  EsNotPositive,
  FykUnusual,             // question
  EsUnusual,              // question
  HNotPositive,
  HBelowMinimum,          // OK / Cancel
  DNotPositive,
  DNotBelowH,
  MkNotPositive,
  NoBarDiameter,
  GammaBelowOne,
  DiameterOfCa50,         // question
  DiameterOfCa60,         // question
  CoverClassI,
  CoverClassII,
  CoverClassIII,
  CoverClassIV,
  BalancedWithRedistribution,
  DoubleReinforcement,
  SpacingBelow7,
  PositiveMoment,         // question after the design: Yes shows the maximum spacing
  // Need of shear reinforcement.
  VkNotPositive,
  ShearDNotPositive,
  ShearAsNotPositive,
  NoShareReachingSupport,
  // Further checks shared by the slab analysis modules.
  EcsNotPositive,
  EcsOutOfRange,          // question
  CreepTooHigh,           // question
  ThicknessBelowMinimum,  // OK / Cancel, text of the analysis windows
  // Rectangular slab on four edges.
  GNotPositive,
  QNotPositive,
  LxNotPositive,
  LyNotPositive,
  ThicknessNotPositive,
  ResultTooLarge,         // a result beyond what a result box can show in plain digits
  // Circular slab: loads, radius and thickness.
  CircularGNotPositive,
  CircularQNotPositive,
  CircularRadiusNotPositive,
  CircularThicknessNotPositive,
  // Polygonal slab by grid analogy.
  PolygonalNoFineness,
  PolygonalRefineWithoutStart,
  PolygonalTooFewVertices,
  PolygonalTooManyVertices,
  PolygonalUpdateVertices,
  PolygonalBadOutline,
  PolygonalRepeatedVertices,
  PolygonalUnstableMesh,
  PolygonalCannotRefine,
  PolygonalBadSideType,
  PolygonalBandTooWide,
  PolygonalSingular,
  PolygonalTorsionNotPositive,
  PolygonalTorsionAboveOne,
  // Simply supported slab under a point, line or patch load.
  LoadOutsideAx,          // point or line load not strictly inside 0 < ax < lx
  LoadOutsideAy,          // point load not strictly inside 0 < ay < ly
  LoadValueMissing,       // load value zero or empty
  LoadCentreMissing,      // patch centre not positive
  LoadSizeMissing,        // patch side not positive
  LoadOutsideSlab,        // patch crosses an edge of the slab
  // Slab with one free edge: span ratio brought into the range of the fitted coefficients.
  RatioRaisedTo03,
  RatioLoweredTo2,
  // Flat slab on rigid edge beams.
  FlatThicknessBelow16,       // OK / Cancel
  FlatColumnCountChanged,
  FlatColumnOutsideSlab,      // text of the calculate button
  FlatColumnNotInterior,      // text of the column-data window
  FlatColumnsSamePosition,    // title "VE VIRUZU"
  FlatColumnsOverlap,         // title "VE VIRUZU"
  FlatColumnZeroSide,         // title "VE VIRUZU"
  FlatColumnSideBelow19,      // OK / Cancel
  FlatColumnAreaBelow360,     // OK / Cancel
  FlatNoColumns,
  FlatTooManyColumns,
  FlatNotCalculated,
  FlatSingular,
};

using Message = shared::Message<SlabMessageId>;
using CheckList = shared::CheckList<SlabMessageId>;
using shared::makeMessage;
using shared::walkStops;

// The fixed text and style of each message (the table of the slab area).
std::string_view messageText(SlabMessageId id);
int messageStyle(SlabMessageId id);
// "VE VIRUZU" for the refusals of the flat slab's column positions, "ZIRTA" for every other box.
std::string_view messageTitle(SlabMessageId id);

// Concrete strength admitted by NBR-6118, the first check of every slab module: below 20 MPa (the
// focus is not moved), above 90 MPa (focus on `fckBox`). Returns true when the list was stopped.
using shared::checkFck;

}  // namespace zirta::slabs
