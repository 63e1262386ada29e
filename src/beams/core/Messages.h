#pragma once

// Messages of the beam-bending calculations: every input check, every refusal of a design or an
// arrangement and every warning is described by one Message value (which check, its exact text, the
// message-box style and the control that receives the focus). The windows show it; the cores never
// touch a window.

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace zirta::beams {

// Message-box style codes of the classic runtime.
inline constexpr int kStyleExclamation = 48;  // OK button, exclamation icon
inline constexpr int kStyleQuestion = 36;     // Yes and No buttons, question icon, Yes preselected
inline constexpr int kStyleOkCancel = 1;      // OK and Cancel buttons, no icon, OK preselected
// Message-box results.
inline constexpr int kAnswerOk = 1;
inline constexpr int kAnswerCancel = 2;
inline constexpr int kAnswerYes = 6;
inline constexpr int kAnswerNo = 7;
// Every message box of the beam-bending windows carries this title.
inline constexpr std::string_view kMessageTitle = "ZIRTA";

enum class CheckId {
  // Shared checks of the bending windows.
  C1,   // fck below 20 MPa
  C2,   // fck above 90 MPa
  C3,   // no exposure class chosen
  C4,   // fck below the minimum of the exposure class
  C5,   // fyk not positive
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
  ShearFykNotPositive,
  ShearBwNotPositive,
  ShearNarrowWeb,  // web below 12 cm: OK corrects it, Cancel goes on
  ShearDNotPositive,
  ShearVkNotPositive,
  ShearNoStirrupDiameter,
  ShearStrutCrushing,
  // Stirrup arrangement (shear and torsion): more legs than the arrangement can count.
  StirrupLegsExcessive,
  // Anchorage and lap-splice windows.
  AnchorageFykNotPositive,  // fyk not positive (their text has no final stop)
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

struct Message {
  CheckId id{};
  std::string text;       // exact text of the box, UTF-8
  int style = kStyleExclamation;
  std::string focus;      // control that gets the focus ("" leaves it); for a question, on Yes or OK

  // A question lets the calculation go on when answered No (Yes/No) or Cancel (OK/Cancel).
  bool isQuestion() const { return style == kStyleQuestion || style == kStyleOkCancel; }
};

// The fixed text and style of each check.
std::string_view messageText(CheckId id);
int messageStyle(CheckId id);
Message makeMessage(CheckId id, std::string focus = {});

// The checks of one calculate button, in the order the window runs them: the questions that were raised
// (each answered Yes ends the calculation, No goes on), then at most one exclamation that ends it.
struct CheckList {
  std::vector<Message> stops;
  // Design windows: the exposure-class step was reached, so the window writes the program-wide class
  // variables (class number, and the covers when the class is 1 to 4) before it shows the stops.
  bool classReached = false;
  int classe = 0;

  // True when the list ends with an exclamation: the calculation cannot go on whatever the answers.
  bool blocked() const { return !stops.empty() && !stops.back().isQuestion(); }
};

// Shows the stops in order through `show`, which returns the message-box result. Returns the stop that
// ends the calculation (an exclamation, or a question answered neither No nor Cancel), or nullptr when
// every question was answered No or Cancel and the calculation goes on.
const Message* walkStops(const std::vector<Message>& stops,
                         const std::function<int(const Message&)>& show);

// The result of a calculation, or the message that refused it.
template <class T>
class Outcome {
 public:
  Outcome(T value) : value_(std::move(value)) {}
  Outcome(Message refusal) : value_(std::move(refusal)) {}

  bool ok() const { return value_.index() == 0; }
  explicit operator bool() const { return ok(); }
  const T& value() const { return std::get<0>(value_); }
  T& value() { return std::get<0>(value_); }
  const T& operator*() const { return value(); }
  const T* operator->() const { return &value(); }
  const Message& refusal() const { return std::get<1>(value_); }
  Message& refusal() { return std::get<1>(value_); }

 private:
  std::variant<T, Message> value_;
};

}  // namespace zirta::beams
