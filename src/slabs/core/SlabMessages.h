#pragma once

// Messages of the slab calculations: every input check, refusal and question of a slab module is one
// Message value (which check, its exact text, the message-box style and the control that gets the
// focus). The windows show it; the cores never touch a window. The checks that every slab module
// shares (concrete strength, secant modulus, creep coefficient, minimum thickness) are here too, so
// that each slab window asks them with the same texts.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zirta::slabs {

// Message-box style codes of the classic runtime.
inline constexpr int kStyleExclamation = 48;  // OK button, exclamation icon
inline constexpr int kStyleQuestion = 36;     // Yes and No buttons, question icon
inline constexpr int kStyleOkCancel = 1;      // OK and Cancel buttons, no icon
// Message-box results.
inline constexpr int kAnswerOk = 1;
inline constexpr int kAnswerCancel = 2;
inline constexpr int kAnswerYes = 6;
inline constexpr int kAnswerNo = 7;
// Every message box of the slab windows carries this title.
inline constexpr std::string_view kMessageTitle = "ZIRTA";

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

struct Message {
  SlabMessageId id{};
  std::string text;             // exact text of the box, UTF-8
  int style = kStyleExclamation;
  std::string focus;            // control that gets the focus ("" leaves it); for a question, on Yes or OK

  bool isQuestion() const { return style != kStyleExclamation; }
};

// The fixed text and style of each message.
std::string_view messageText(SlabMessageId id);
int messageStyle(SlabMessageId id);
Message makeMessage(SlabMessageId id, std::string focus = {});

// The checks of one calculate button, in the order the window runs them: the questions raised (a
// question answered Yes, or OK on an OK/Cancel box, ends the calculation; No or Cancel goes on), then
// at most one exclamation that ends it.
struct CheckList {
  std::vector<Message> stops;
  // The exposure-class step was reached: the window writes the program-wide class variables (class
  // number, and the covers when the class is 1 to 4) before it shows the stops.
  bool classReached = false;
  int classe = 0;

  // True when the list ends with an exclamation: the calculation cannot go on whatever the answers.
  bool blocked() const { return !stops.empty() && !stops.back().isQuestion(); }
  bool stop(SlabMessageId id, std::string focus = {});
  void ask(SlabMessageId id, std::string focus);
};

// Whether the answer to a question ends the calculation (Yes on Yes/No, OK on OK/Cancel).
bool answerEnds(const Message& question, int answer);

// Shows the stops in order through `show`, which returns the message-box result. Returns the stop that
// ends the calculation, or nullptr when every question was answered so that the calculation goes on.
const Message* walkStops(const std::vector<Message>& stops, const std::function<int(const Message&)>& show);

// Concrete strength admitted by NBR-6118, the first check of every slab module: below 20 MPa (the
// focus is not moved), above 90 MPa (focus on `fckBox`). Returns true when the list was stopped.
bool checkFck(CheckList& list, double fck, const std::string& fckBox);

}  // namespace zirta::slabs
