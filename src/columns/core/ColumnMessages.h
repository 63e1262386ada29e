#pragma once

// Messages of the column calculations: every input check, every refusal and every warning is one
// ColumnMessage value (which check, its exact text, the message-box style and title, and the control
// that receives the focus). The windows show them; the cores never touch a window. Modules of this
// area add their checks at the end of ColumnCheckId and of the text table.

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace zirta::columns {

// Message-box style codes of the classic runtime.
inline constexpr int kStyleExclamation = 48;  // OK button, exclamation icon
inline constexpr int kStyleQuestion = 36;     // Yes and No buttons, question icon, Yes preselected
// Message-box results.
inline constexpr int kAnswerOk = 1;
inline constexpr int kAnswerYes = 6;
inline constexpr int kAnswerNo = 7;
// The usual title of the program's message boxes.
inline constexpr std::string_view kMessageTitle = "ZIRTA";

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
};

struct ColumnMessage {
  ColumnCheckId id{};
  std::string text;  // exact text of the box, UTF-8
  int style = kStyleExclamation;
  std::string title{kMessageTitle};
  std::string focus;  // control that gets the focus ("" leaves it where it is); for a question, on Yes

  bool isQuestion() const { return style == kStyleQuestion; }
};

// The fixed text and style of each check.
std::string_view columnMessageText(ColumnCheckId id);
int columnMessageStyle(ColumnCheckId id);
ColumnMessage makeColumnMessage(ColumnCheckId id, std::string focus = {});

// The checks of one calculate button in the order the window runs them: the questions raised (each
// answered Yes ends the calculation, No goes on), then at most one exclamation that ends it.
struct ColumnCheckList {
  std::vector<ColumnMessage> stops;
  bool blocked() const { return !stops.empty() && !stops.back().isQuestion(); }
};

// Builds a check list step by step: ask() records a question and goes on; stop() records the
// exclamation that ends the calculation and returns true, so that `if (s.stop(...)) return s.list;`
// reads as the check it is.
class ColumnSteps {
 public:
  ColumnCheckList list;
  bool stop(ColumnCheckId id, std::string focus = {}) {
    list.stops.push_back(makeColumnMessage(id, std::move(focus)));
    return true;
  }
  void ask(ColumnCheckId id, std::string focus) {
    list.stops.push_back(makeColumnMessage(id, std::move(focus)));
  }
  void push(ColumnMessage m) { list.stops.push_back(std::move(m)); }
};

// Shows the stops in order through `show`, which returns the message-box result. Returns the stop that
// ends the calculation (an exclamation, or a question not answered No), or nullptr when every question
// was answered No and the calculation goes on.
const ColumnMessage* walkColumnStops(const std::vector<ColumnMessage>& stops,
                                     const std::function<int(const ColumnMessage&)>& show);

}  // namespace zirta::columns
