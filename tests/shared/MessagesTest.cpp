/*
 * Exercises the shared message templates through a small set of ids. makeMessage gathers the text,
 * style and title that belong to an id, CheckSteps and checkFck collect messages into a list, and
 * walkStops shows such a list until an answer ends it. The last tests cover the steel values taken
 * as usual and Outcome, which holds either a value or the message that refused it.
 */
#include "shared/Messages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shared/MaterialChecks.h"

namespace zirta::shared {

// A small area of its own, as a module writes it: ids, texts, styles and one other title.
namespace sample {

// checkFck is passed no ids, yet it puts FckBelow20 and FckAbove90 into the list, so an area that
// uses it needs enumerators with these names.
enum class Id { FckBelow20, FckAbove90, Unusual, Thin, Refused, Titled };

// This function and the two below must stay in the namespace of Id: they are declared after the
// header's templates, which find them by argument-dependent lookup.
std::string_view messageText(Id id) {
  switch (id) {
    case Id::FckBelow20: return kTextFckBelow20;
    case Id::FckAbove90: return kTextFckAbove90;
    case Id::Unusual: return "Unusual? VOCÊ QUER ALTERAR?";
    case Id::Thin: return "Thin. Clique em OK para corrigir.";
    case Id::Refused: return "Refused.";
    case Id::Titled: return "Other title.";
  }
  return {};
}

int messageStyle(Id id) {
  switch (id) {
    case Id::Unusual: return kStyleQuestion;
    case Id::Thin: return kStyleOkCancel;
    // An id not listed above becomes an exclamation, which ends a walk whatever the answer.
    default: return kStyleExclamation;
  }
}

std::string_view messageTitle(Id id) { return id == Id::Titled ? "VE VIRUZU" : kMessageTitle; }

}  // namespace sample

namespace {

using sample::Id;
using M = Message<Id>;

TEST(SharedMessages, MakeMessageTakesTheAreaTable) {
  const M m = makeMessage(Id::Thin, "Text4");
  EXPECT_EQ(m.id, Id::Thin);
  EXPECT_EQ(m.text, "Thin. Clique em OK para corrigir.");
  EXPECT_EQ(m.style, kStyleOkCancel);
  EXPECT_EQ(m.title, "ZIRTA");
  EXPECT_EQ(m.focus, "Text4");
  EXPECT_TRUE(m.isQuestion());
  EXPECT_EQ(makeMessage(Id::Titled).title, "VE VIRUZU");
  EXPECT_FALSE(makeMessage(Id::Refused).isQuestion());
}

// No or Cancel lets a question go on; any other answer ends it; an exclamation always ends.
TEST(SharedMessages, WalkStopsByStyleAndAnswer) {
  const std::vector<M> stops = {makeMessage(Id::Unusual, "Text2"), makeMessage(Id::Thin, "Text4"),
                                makeMessage(Id::Refused, "Text5")};
  struct Case {
    const char* name;
    std::vector<int> answers;  // one per box shown
    std::size_t shown;
    int end;  // index of the stop that ends, -1 for none
  };
  const std::vector<Case> cases = {
      {"Yes ends", {kAnswerYes}, 1, 0},
      {"No, then OK ends", {kAnswerNo, kAnswerOk}, 2, 1},
      {"No, Cancel, the exclamation ends", {kAnswerNo, kAnswerCancel, kAnswerOk}, 3, 2},
  };
  for (const Case& c : cases) {
    std::size_t shown = 0;
    // at() throws if the walk shows more boxes than the case has answers, so a walk that runs on
    // fails the test.
    const M* end = walkStops(stops, [&](const M&) { return c.answers.at(shown++); });
    EXPECT_EQ(shown, c.shown) << c.name;
    // The result is compared by address: walkStops returns a pointer into the caller's vector,
    // which must outlive it.
    EXPECT_EQ(end, c.end < 0 ? nullptr : &stops[static_cast<std::size_t>(c.end)]) << c.name;
  }
  const std::vector<M> questions = {makeMessage(Id::Unusual, "Text2"), makeMessage(Id::Thin, "Text4")};
  EXPECT_EQ(walkStops(questions, [](const M& m) { return m.style == kStyleQuestion ? kAnswerNo : kAnswerCancel; }),
            nullptr);
}

TEST(SharedMessages, CheckStepsRecordQuestionsThenOneStop) {
  CheckSteps<Id> s;
  s.ask(Id::Unusual, "Text2");
  EXPECT_FALSE(s.list.blocked());
  EXPECT_TRUE(s.stop(Id::Refused, "Text5"));
  EXPECT_TRUE(s.list.blocked());
  // end() adds its own message, without a focus, after the question and the stop, which makes
  // three entries.
  const CheckList<Id> list = s.end(Id::Refused);
  ASSERT_EQ(list.stops.size(), 3u);
  EXPECT_EQ(list.stops[0].focus, "Text2");
  EXPECT_EQ(list.stops[2].focus, "");
}

TEST(SharedMessages, ConcreteStrengthOfTheStandard) {
  struct Case {
    double fck;
    std::vector<Id> ids;
    const char* focus;
  };
  // The limits 20 and 90 themselves pass. Below 20 the focus stays empty although "Text1" is
  // handed in.
  for (const Case& c : {Case{19.99, {Id::FckBelow20}, ""}, Case{20, {}, ""}, Case{90, {}, ""},
                        Case{90.01, {Id::FckAbove90}, "Text1"}}) {
    CheckList<Id> list;
    EXPECT_EQ(checkFck(list, c.fck, "Text1"), !c.ids.empty()) << c.fck;
    std::vector<Id> got;
    for (const M& m : list.stops) got.push_back(m.id);
    EXPECT_EQ(got, c.ids) << c.fck;
    if (!list.stops.empty()) {
      EXPECT_EQ(list.stops[0].focus, c.focus) << c.fck;
    }
  }
}

TEST(SharedMessages, UsualSteelValuesAreExact) {
  for (double fyk : {500.0, 600.0}) EXPECT_FALSE(unusualFyk(fyk)) << fyk;
  for (double fyk : {0.0, 499.99, 500.01, 250.0, 650.0}) EXPECT_TRUE(unusualFyk(fyk)) << fyk;
  for (double es : {200.0, 210.0}) EXPECT_FALSE(unusualEs(es)) << es;
  // The comparison is with 200 and 210 exactly, so 21000 counts as unusual.
  for (double es : {205.0, 199.99, 21000.0}) EXPECT_TRUE(unusualEs(es)) << es;
}

TEST(SharedMessages, OutcomeHoldsAValueOrItsRefusal) {
  const Outcome<int, M> ok = 7;
  ASSERT_TRUE(ok);
  EXPECT_EQ(*ok, 7);
  const Outcome<int, M> refused = makeMessage(Id::Refused, "Text1");
  ASSERT_FALSE(refused);
  EXPECT_EQ(refused.refusal().focus, "Text1");
}

}  // namespace
}  // namespace zirta::shared
