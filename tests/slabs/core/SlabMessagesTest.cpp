/*
 * Exercises the shared message rules: how a list of collected stops is walked with the user's
 * answers, and how the common fck check fills such a list. Messages are built directly and a
 * lambda plays the user, so no window is needed. The walk returns a pointer into the caller's
 * vector, which is why results are compared by address.
 */
#include "slabs/core/SlabMessages.h"

#include <gtest/gtest.h>

#include <vector>

namespace zirta::slabs {
namespace {

using Id = SlabMessageId;

TEST(SlabMessages, WalkStopsByStyleAndAnswer) {
  struct Case {
    const char* name;
    std::vector<int> answers;  // one per box shown
    int shown;
    const Message* (*expected)(const std::vector<Message>&);
  };
  // A Yes/No question, an OK/Cancel box, then an exclamation.
  const std::vector<Message> stops = {makeMessage(Id::FykUnusual, "Text2"), makeMessage(Id::HBelowMinimum, "Text4"),
                                      makeMessage(Id::DNotBelowH, "Text5")};
  const std::vector<Case> cases = {
      {"Yes ends", {kAnswerYes}, 1, [](const std::vector<Message>& s) { return &s[0]; }},
      {"No, then OK ends", {kAnswerNo, kAnswerOk}, 2, [](const std::vector<Message>& s) { return &s[1]; }},
      {"No, Cancel, exclamation", {kAnswerNo, kAnswerCancel, kAnswerOk}, 3,
       [](const std::vector<Message>& s) { return &s[2]; }},
  };
  for (const Case& c : cases) {
    int shown = 0;
    // A walk that shows more boxes than the case scripts makes at() throw instead of reading past
    // the answers.
    const Message* end = walkStops(stops, [&](const Message&) { return c.answers.at(shown++); });
    EXPECT_EQ(shown, c.shown) << c.name;
    EXPECT_EQ(end, c.expected(stops)) << c.name;
  }
  // No to the only question leaves nothing to stop on, so the walk runs off the end and returns
  // null.
  const std::vector<Message> questions = {makeMessage(Id::PositiveMoment, "Text9")};
  EXPECT_EQ(walkStops(questions, [](const Message&) { return kAnswerNo; }), nullptr);
}

TEST(SlabMessages, SharedConcreteChecks) {
  struct Case {
    double fck;
    std::vector<Id> ids;
    const char* focus;
  };
  // Both bounds are accepted: 20 and 90 add no stop.
  for (const Case& c : {Case{15, {Id::FckBelow20}, ""}, Case{20, {}, ""}, Case{90, {}, ""},
                        Case{95, {Id::FckAbove90}, "Text1"}}) {
    CheckList list;
    EXPECT_EQ(checkFck(list, c.fck, "Text1"), !c.ids.empty()) << c.fck;
    std::vector<Id> got;
    for (const Message& m : list.stops) got.push_back(m.id);
    EXPECT_EQ(got, c.ids) << c.fck;
    if (!list.stops.empty()) {
      EXPECT_EQ(list.stops[0].focus, c.focus);
    }
  }
  EXPECT_EQ(messageStyle(Id::ThicknessBelowMinimum), kStyleOkCancel);
  EXPECT_EQ(messageStyle(Id::EcsOutOfRange), kStyleQuestion);
}

}  // namespace
}  // namespace zirta::slabs
