#pragma once

// The messages of every calculation core, written once. A check, a refusal or a warning is one
// Message value: which check (the area's own id), its exact text, the message-box style and title, and
// the control of the window that receives the focus. The cores build them and never touch a window;
// the windows show them through one path (app/ModuleWindow.h: showMessage, showStops, showRefusal).
//
// An area writes only what is its own: an id enum, and beside it in its namespace
//
//     std::string_view messageText(AreaId id);   // the exact text of each id
//     int messageStyle(AreaId id);               // kStyleExclamation unless a question
//     std::string_view messageTitle(AreaId id);  // only where a box has another title than "ZIRTA"
//
// and then uses Message<AreaId>, CheckList<AreaId>, makeMessage(id, focus) and walkStops as they are.
// The checks of the materials that every area asks with the same texts are in MaterialChecks.h.

#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace zirta::shared {

// The message-box codes of the classic runtime. An area brings them in with
// `using namespace shared::messagecodes;`.
inline namespace messagecodes {
inline constexpr int kStyleExclamation = 48;  // OK button, exclamation icon
inline constexpr int kStyleQuestion = 36;     // Yes and No buttons, question icon, Yes preselected
inline constexpr int kStyleOkCancel = 1;      // OK and Cancel buttons, no icon, OK preselected
// Message-box results.
inline constexpr int kAnswerOk = 1;
inline constexpr int kAnswerCancel = 2;
inline constexpr int kAnswerYes = 6;
inline constexpr int kAnswerNo = 7;
// The title of the program's message boxes.
inline constexpr std::string_view kMessageTitle = "ZIRTA";
}  // namespace messagecodes

// What a window needs to show a message, whatever its area.
struct MessageBox {
  std::string text;  // exact text of the box, UTF-8
  int style = kStyleExclamation;
  std::string title{kMessageTitle};
  std::string focus;  // control that gets the focus ("" leaves it); for a question, on Yes or OK

  // A question lets the calculation go on when answered No (Yes/No) or Cancel (OK/Cancel).
  bool isQuestion() const { return style == kStyleQuestion || style == kStyleOkCancel; }
  // Whether the answer lets the calculation go on: an exclamation ends it whatever the answer.
  bool goesOn(int answer) const { return isQuestion() && (answer == kAnswerNo || answer == kAnswerCancel); }
};

template <class Id>
struct Message : MessageBox {
  Id id{};
};

template <class Id>
Message<Id> message(Id id, std::string_view text, int style, std::string focus = {}) {
  Message<Id> m;
  m.id = id;
  m.text = std::string(text);
  m.style = style;
  m.focus = std::move(focus);
  return m;
}

// The message of an id from its area's table (messageText and messageStyle, found beside the id; an
// area whose boxes do not all carry the usual title also declares std::string_view messageTitle(Id)).
template <class Id>
Message<Id> makeMessage(Id id, std::string focus = {}) {
  Message<Id> m = message(id, messageText(id), messageStyle(id), std::move(focus));
  if constexpr (requires { messageTitle(id); }) m.title = std::string(messageTitle(id));
  return m;
}

// Shows the stops in order through `show` (a message in, the message-box answer out). Returns the stop
// that ends the calculation (an exclamation, or a question answered neither No nor Cancel), or nullptr
// when every question was answered No or Cancel and the calculation goes on.
template <class M, class Show>
const M* walkStops(const std::vector<M>& stops, Show&& show) {
  for (const M& stop : stops) {
    if (!stop.goesOn(show(stop))) return &stop;
  }
  return nullptr;
}

// The checks of one calculate button, in the order the window runs them: the questions that were
// raised (each answered Yes or OK ends the calculation, No or Cancel goes on), then at most one
// exclamation that ends it.
template <class Id>
struct CheckList {
  std::vector<Message<Id>> stops;
  // Design windows: the exposure-class step was reached, so the window writes the program-wide class
  // variables (class number, and the covers when the class is 1 to 4) before it shows the stops.
  bool classReached = false;
  int classe = 0;

  // True when the list ends with an exclamation: the calculation cannot go on whatever the answers.
  bool blocked() const { return !stops.empty() && !stops.back().isQuestion(); }
  // Records the exclamation that ends the calculation; true, so that `if (...) return list.stop(...)`
  // reads as the check it is.
  bool stop(Id id, std::string focus = {}) {
    stops.push_back(makeMessage(id, std::move(focus)));
    return true;
  }
  // Records a question and goes on.
  void ask(Id id, std::string focus) { stops.push_back(makeMessage(id, std::move(focus))); }
  void push(Message<Id> m) { stops.push_back(std::move(m)); }
};

// Builds a check list step by step: ask() records a question and goes on; stop() records the
// exclamation that ends the calculation and returns true (`if (s.stop(...)) return s.list;`), end()
// records it and returns the list (`return s.end(...);`).
template <class Id>
class CheckSteps {
 public:
  CheckList<Id> list;
  bool stop(Id id, std::string focus = {}) { return list.stop(id, std::move(focus)); }
  CheckList<Id> end(Id id, std::string focus = {}) {
    list.stop(id, std::move(focus));
    return list;
  }
  void ask(Id id, std::string focus) { list.ask(id, std::move(focus)); }
  void push(Message<Id> m) { list.push(std::move(m)); }
};

// The result of a calculation, or the message that refused it.
template <class T, class M>
class Outcome {
 public:
  Outcome(T value) : value_(std::move(value)) {}
  Outcome(M refusal) : value_(std::move(refusal)) {}

  bool ok() const { return value_.index() == 0; }
  explicit operator bool() const { return ok(); }
  const T& value() const { return std::get<0>(value_); }
  T& value() { return std::get<0>(value_); }
  const T& operator*() const { return value(); }
  const T* operator->() const { return &value(); }
  const M& refusal() const { return std::get<1>(value_); }
  M& refusal() { return std::get<1>(value_); }

 private:
  std::variant<T, M> value_;
};

}  // namespace zirta::shared
