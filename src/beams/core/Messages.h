#pragma once

// Messages of the beam-bending calculations: every input check, every refusal of a design or an
// arrangement and every warning is described by one Message value (which check, its exact text, the
// message-box style and the control that receives the focus). The windows show it; the cores never
// touch a window.

#include <string>
#include <string_view>

#include "shared/Messages.h"

namespace zirta::beams {

using namespace shared::messagecodes;

enum class CheckId {
  // Shared checks of the bending windows.
  C1,   // fck below 20 MPa
  C2,   // fck above 90 MPa
  C3,   // no exposure class chosen
  C4,   // fck below the minimum of the exposure class
  C5,   // fyk not positive
  FykNotPositiveNoStop,  // the same, as the shear and anchorage windows write it (no final stop)
  C6,   // Es not positive
  C7,   // fyk neither 500 nor 600 (question)
  C8,   // Es neither 200 nor 210 GPa (question)
  C9,   // beam or web width below 12 cm (question)
  C10,  // partial safety coefficient below 1
  C11,  // balanced criterion with moment redistribution
  // Refusals of the design.
  R1,  // double reinforcement in domain 2
  R2,  // compression steel at or below the neutral-axis limit
  R3,  // total reinforcement ratio above 4 %
  // Section dimensions and moment of the design and check windows.
  BNotPositive,
  HNotPositive,
  DNotPositive,
  DNotBelowH,
  MkZero,
  MkNotPositive,
  DPrimeNotPositive,
  DPrimeNotBelowD,
  BfNotPositive,
  HfNotPositive,
  BwNotPositive,
  FlangeNotWiderThanWeb,
  HNotAboveHf,
  DNotAboveHf,
  // Preliminary solution of the bar arrangement.
  NoReinforcementToDetail,
  NoTensionDiameter,
  NoCompressionDiameter,
  NoStirrupDiameter,
  CoverClassII,
  CoverClassIII,
  CoverClassIV,
  NoAggregateSize,
  NoVibratorRoom,
  AggregateOverBeamWidth,
  AggregateOverWebWidth,
  AggregateOverCover,
  TwoBarsTopFace,
  TwoBarsBottomFace,
  TwoBarsWeb,
  NoRoomForVibrator,
  NoRoomForVibratorInWeb,
  // Arrangement in layers ("Ver seção").
  NoPreliminarySolution,
  NoVibratorGapSecondLayer,
  MoreThanTenLayersBottom,
  MoreThanTenLayersTop,
  CompressionBarsDoNotFit,
  CentroidBeyondTenthOfH,
  RedesignNeeded,
  // Check of sections with bar layers.
  LayerCountNotPositiveOnOpen,
  LayerCountNotPositive,
  LayerCountAboveLimit,
  LayerGridOutdated,
  LayerAreaNotPositive,
  LayerDepthNotPositive,
  DeepestLayerNotBelowFlange,
  NeutralAxisNotFound,
  // Shear design of beams (stirrups).
  ShearBwNotPositive,
  ShearNarrowWeb,  // web below 12 cm: OK corrects it, Cancel goes on
  ShearDNotPositive,
  ShearVkNotPositive,
  ShearNoStirrupDiameter,
  ShearStrutCrushing,
  // Stirrup arrangement (shear and torsion): more legs than the arrangement can count.
  StirrupLegsExcessive,
  // Anchorage and lap-splice windows.
  NoSteelType,
  NoBarDiameter,
  AnchorageNoAsCal,
  AnchorageNoAse,
  AnchorageAseBelowAsCal,
  SupportNoAse,
  SupportNoVd,
  SupportAseInsufficient,
  NoSpliceShare,
  // Checks of the serviceability module (its texts are kept with its checks).
  ServiceabilityCheck,
  // Torsion with bending and shear of rectangular sections.
  TorsionDPrimeNotPositive,
  TorsionDPrimeNotBelowHalfH,
  TorsionDPrimeNotBelowHalfB,  // the thin-walled section would have no wall left
  TorsionTkZero,
};

using Message = shared::Message<CheckId>;
using CheckList = shared::CheckList<CheckId>;
template <class T>
using Outcome = shared::Outcome<T, Message>;
using shared::makeMessage;
using shared::walkStops;

// The fixed text and style of each check (the table of the beam area).
std::string_view messageText(CheckId id);
int messageStyle(CheckId id);

}  // namespace zirta::beams
