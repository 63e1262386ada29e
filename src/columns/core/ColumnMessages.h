#pragma once

// Messages of the column calculations: every input check, every refusal and every warning is one
// ColumnMessage value (which check, its exact text, the message-box style and title, and the control
// that receives the focus). The windows show them; the cores never touch a window. Modules of this
// area add their checks at the end of ColumnCheckId and of the text table.

#include <string>
#include <string_view>

#include "shared/Messages.h"

namespace zirta::columns {

using namespace shared::messagecodes;

enum class ColumnCheckId {
  // Materials and partial coefficients.
  FckBelow20,
  FckAbove90,
  FykNotPositive,
  EsNotPositive,
  FykUnusual,   // question
  EsUnusual,    // question
  // Rectangle and box.
  BNotPositive,
  HNotPositive,
  DPrimeNotPositive,
  DPrimeNotBelowH,
  DPrimeNotBelowHalfH,
  LayersBelow2,
  LayersAbove300,
  LayerGridOutdated,
  LayerBarsBelow2,
  TotalBarsAboveLimit,
  BwNotPositive,
  BwAboveHalfB,
  HfNotPositive,
  HfAboveHalfH,
  DPrimeAboveHalfHf,
  DPrimeAboveHalfBw,
  // Circle and annulus.
  DiameterNotPositive,
  DPrimeNotBelowDiameter,
  DPrimeNotBelowHalfDiameter,
  BarsBelow6,
  BarsOdd,
  BarsAbove300,
  OuterDiameterNotPositive,
  InnerDiameterNegative,
  InnerDiameterNotBelowOuter,
  DPrimeAboveHalfWall,
  // Forces and coefficients.
  NkNegative,
  MkNegative,
  NdNegative,
  AsNegative,
  GammaBelow1,
  DimensionBelow14,        // question
  DimensionBelow19Gammaf,  // question (design)
  DimensionBelow19Nd,      // question (check)
  // Calculation.
  AreaBelow360,            // warning, the calculation goes on
  RatioAbove8,
  RatioAbove4,             // warning, the calculation goes on
  DiameterAbove25,
  DiameterAboveBmin8,
  DiameterAboveH8,
  SectionCannotCarryNd,
  NeutralAxisNotFound,
  // Interaction diagram.
  FckNotPositive,
  LayersNotPositive,
  AsNegativeLayers,
  // Tension members (tension-bending of a rectangular tie section).
  TieDNotPositive,
  TieDNotBelowH,
  TieDPrimeNotBelowD,
  TieMkNegative,
  TieNkNotPositive,
  TieBalancedWithRedistribution,
  TieDoubleSteelInDomain2,
  TieEnlargeSection,
  // Design situations of a column (slenderness and eccentricities).
  EcsNotPositive,
  EcsUnusual,                 // question
  CreepAbove5,                // question
  SituationHxNotPositive,     // after the 14 cm question answered No
  SituationHyNotPositive,
  InertiaZero,
  SectionAreaZero,
  LexZero,
  LeyZero,
  FkZero,
  SlenderColumn,              // no focus
  FkNotBelowCriticalLoad,
  FkNearCriticalLoad,
  // Oblique compression-bending of a polygonal section.
  ObliqueVerticesBelow3,
  ObliqueVerticesAbove299,
  ObliqueBarsNotPositive,
  ObliqueBarsAbove299,
  ObliqueVertexGridOutdated,
  ObliqueBarGridOutdated,
  ObliqueMxkNegative,
  ObliqueMykNegative,
  ObliqueVerticesInvalid,
  ObliqueNotSymmetric,
  ResultsTooLarge,  // every column window: results too large to be shown; no focus
};

using ColumnMessage = shared::Message<ColumnCheckId>;
using ColumnCheckList = shared::CheckList<ColumnCheckId>;
// Builds a check list step by step: `if (s.stop(...)) return s.list;`, s.ask(...), s.push(...).
using ColumnSteps = shared::CheckSteps<ColumnCheckId>;

// The fixed text and style of each check (the table of the column area).
std::string_view messageText(ColumnCheckId id);
int messageStyle(ColumnCheckId id);
inline std::string_view columnMessageText(ColumnCheckId id) { return messageText(id); }
inline int columnMessageStyle(ColumnCheckId id) { return messageStyle(id); }
inline ColumnMessage makeColumnMessage(ColumnCheckId id, std::string focus = {}) {
  return shared::makeMessage(id, std::move(focus));
}

// What a design window shows when one of the messages of its run appears: the run writes its results
// step by step, so each box stands over the results written before it.
struct TelaNaMensagem {
  bool aguarde = false;  // the progress caption "Calculando... Aguarde." on show
  bool areas = false;    // As and As,min written
  bool barras = false;   // the number of bars and the diameter written
  bool operator==(const TelaNaMensagem&) const = default;
};

}  // namespace zirta::columns
