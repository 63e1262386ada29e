// Message boxes: recorded, questions answered from a queue, unanswered questions reported.
#include "TestForms.h"

#include <gtest/gtest.h>

namespace zirta::ui {
namespace {

using testing::EntryForm;

TEST(MessageBoxes, ButtonsAndDefaults)
{
    // The icon bits combined into a style must not affect the button list: Exclamation added to
    // OkOnly still leaves just Ok, and Question adds nothing to Yes and No.
    EXPECT_EQ(messageBoxButtons(mb::OkOnly + mb::Exclamation), (std::vector<int>{mb::Ok}));
    EXPECT_EQ(messageBoxButtons(mb::OkCancel), (std::vector<int>{mb::Ok, mb::Cancel}));
    EXPECT_EQ(messageBoxButtons(mb::YesNo + mb::Question), (std::vector<int>{mb::Yes, mb::No}));
    EXPECT_EQ(messageBoxDefault(mb::YesNo + mb::Question), mb::Yes);
    // With no default flag the first button is the default, so the line above gives Yes;
    // DefaultButton2 moves it to the second button of the same list, here No.
    EXPECT_EQ(messageBoxDefault(mb::YesNo + mb::Question + mb::DefaultButton2), mb::No);
    EXPECT_EQ(messageBoxDefault(mb::YesNoCancel + mb::DefaultButton3), mb::Cancel);
}

// One row of the table: the answers queued beforehand, then the value show must return and whether
// the box set must then hold an error.
struct Asked {
    int style;
    std::vector<int> queued;
    int result;
    bool error;
};

class Responder : public ::testing::TestWithParam<Asked> {};

TEST_P(Responder, AnswersFromTheQueue)
{
    const Asked& a = GetParam();
    ScriptedMessageBoxes boxes;
    // Answers go in before the box is shown, because show takes its answer from the queue and
    // returns it at once.
    for (int q : a.queued)
        boxes.queueAnswer(q);
    EXPECT_EQ(boxes.show("texto", a.style, "ZIRTA"), a.result);
    EXPECT_EQ(boxes.hasErrors(), a.error);
    // A record is kept in the error rows too, and its result is the value the caller received,
    // fallback included.
    ASSERT_EQ(boxes.records().size(), 1u);
    EXPECT_EQ(boxes.records()[0].text, "texto");
    EXPECT_EQ(boxes.records()[0].style, a.style);
    EXPECT_EQ(boxes.records()[0].title, "ZIRTA");
    EXPECT_EQ(boxes.records()[0].result, a.result);
}

// A question without a usable answer still returns its default button, with the error set. For 36
// + 256 and an empty queue that is No; for style 1 with Yes queued, Yes is not among Ok and
// Cancel, so Ok comes back.
INSTANTIATE_TEST_SUITE_P(Table, Responder,
                         ::testing::Values(Asked{48, {}, mb::Ok, false},             // informs: no answer needed
                                           Asked{48, {mb::Yes}, mb::Ok, false},      // ... and none consumed
                                           Asked{36, {mb::No}, mb::No, false},       // Yes/No question
                                           Asked{36, {}, mb::Yes, true},             // unanswered: error
                                           Asked{36 + 256, {}, mb::No, true},        // default second button
                                           Asked{1, {mb::Cancel}, mb::Cancel, false},  // OK/Cancel
                                           Asked{1, {mb::Yes}, mb::Ok, true}));      // not one of its buttons

TEST(MessageBoxes, AnInformingBoxLeavesTheQueueAlone)
{
    ScriptedMessageBoxes boxes;
    boxes.queueAnswer(mb::No);
    boxes.show("aviso", mb::Exclamation, "ZIRTA");
    EXPECT_EQ(boxes.pendingAnswers(), 1u);
    // The default here would be Yes, so getting No shows that the queued answer outlived the first
    // box.
    EXPECT_EQ(boxes.show("pergunta?", mb::YesNo + mb::Question, "ZIRTA"), mb::No);
}

TEST(MessageBoxes, TheDriverReportsAnUnansweredQuestion)
{
    Application app;
    testing::registerTestForms(app);
    Driver d(app);
    app.show("EntryForm");
    auto& f = app.form<EntryForm>();
    int answer = 0;
    // Each click shows two boxes, and just the second one needs an answer.
    f.Command1.Click = [&] {
        f.app().msgBox("Valor fora do usual.", mb::Exclamation, "ZIRTA");
        answer = f.app().msgBox("VOCÊ QUER ALTERAR O VALOR DE fyk?", mb::YesNo + mb::Question, "ZIRTA");
    };
    Status s = d.click("EntryForm.Command1");
    EXPECT_FALSE(s);
    EXPECT_EQ(s.reason(), "message box \"VOCÊ QUER ALTERAR O VALOR DE fyk?\" asked a question and no answer was queued");

    ASSERT_TRUE(d.answer("no"));
    ASSERT_TRUE(d.click("EntryForm.Command1"));
    EXPECT_EQ(answer, mb::No);
    EXPECT_EQ(d.answer("maybe").reason(), "unknown answer \"maybe\" (yes, no, ok, cancel)");

    // Two clicks with two boxes each make four records; the click that failed left its two as
    // well.
    ASSERT_EQ(d.messages().size(), 4u);
    EXPECT_EQ(d.uncheckedMessages(), 4);
    EXPECT_EQ(d.nextUncheckedMessage()->text, "Valor fora do usual.");
    // Checking goes from the oldest record on: marking the notice brings up the first click's
    // question and leaves three unchecked.
    d.markMessageChecked();
    EXPECT_EQ(d.nextUncheckedMessage()->style, mb::YesNo + mb::Question);
    EXPECT_EQ(d.uncheckedMessages(), 3);
}

TEST(MessageBoxes, DefaultTitleIsTheApplicationTitle)
{
    Application app;
    app.setTitle("ZIRTA");
    // A call without a title takes the application's; the next call's explicit title overrides it.
    app.msgBox("a");
    app.msgBox("b", mb::OkOnly, "VE VIRUZU");
    ASSERT_EQ(app.scriptedMessageBoxes()->records().size(), 2u);
    EXPECT_EQ(app.scriptedMessageBoxes()->records()[0].title, "ZIRTA");
    EXPECT_EQ(app.scriptedMessageBoxes()->records()[1].title, "VE VIRUZU");
}

} // namespace
} // namespace zirta::ui
