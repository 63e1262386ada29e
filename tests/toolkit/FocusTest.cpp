// Focus belongs to the model: SetFocus rules, event order, first focus, focus moving away from a
// control that is hidden or disabled.
#include "TestForms.h"

#include <gtest/gtest.h>

namespace zirta::ui {
namespace {

using testing::EntryForm;
using testing::journal;

TEST(Focus, FirstShowFocusesTheFirstControlInTabOrder)
{
    Application app;
    testing::registerTestForms(app);
    auto& f = app.form<EntryForm>(); // loaded, not shown: no focus yet
    EXPECT_EQ(f.activeControl(), nullptr);
    f.Plain.setTabIndex(0);
    app.show("EntryForm");
    EXPECT_EQ(f.activeControl(), &f.Plain);
    EXPECT_EQ(journal(), (std::vector<std::string>{"Plain.GotFocus"}));
}

struct Refusal {
    const char* what;
    void (*prepare)(EntryForm&);
};

class SetFocusRefused : public ::testing::TestWithParam<Refusal> {};

TEST_P(SetFocusRefused, NothingHappens)
{
    Application app;
    testing::registerTestForms(app);
    auto& f = app.form<EntryForm>();
    app.show("EntryForm");
    ASSERT_TRUE(f.Decimal.hasFocus());
    GetParam().prepare(f);
    journal().clear();
    Control* target = f.control("Option1");
    if (std::string(GetParam().what) == "label")
        target = &f.Label1;
    EXPECT_FALSE(target->setFocus()) << GetParam().what;
    EXPECT_TRUE(journal().empty());
    EXPECT_NE(f.activeControl(), target);
}

INSTANTIATE_TEST_SUITE_P(Table, SetFocusRefused,
                         ::testing::Values(Refusal{"hidden", [](EntryForm& f) { f.Option1.setVisible(false); }},
                                           Refusal{"disabled", [](EntryForm& f) { f.Option1.setEnabled(false); }},
                                           Refusal{"frame hidden", [](EntryForm& f) { f.Frame1.setVisible(false); }},
                                           Refusal{"frame disabled", [](EntryForm& f) { f.Frame1.setEnabled(false); }},
                                           Refusal{"form hidden", [](EntryForm& f) { f.hide(); }},
                                           Refusal{"form disabled", [](EntryForm& f) { f.setEnabled(false); }},
                                           Refusal{"label", [](EntryForm&) {}}));

TEST(Focus, LostFocusBeforeGotFocus)
{
    Application app;
    testing::registerTestForms(app);
    auto& f = app.form<EntryForm>();
    app.show("EntryForm");
    journal().clear();
    EXPECT_TRUE(f.Plain.setFocus());
    EXPECT_TRUE(f.Plain.setFocus()); // already there: no events
    EXPECT_EQ(journal(), (std::vector<std::string>{"Decimal.LostFocus", "Plain.GotFocus"}));
    EXPECT_EQ(f.activeControl(), &f.Plain);
}

TEST(Focus, ClickingAButtonFocusesItBeforeItsClick)
{
    Application app;
    testing::registerTestForms(app);
    Driver d(app);
    app.show("EntryForm");
    journal().clear();
    ASSERT_TRUE(d.click("EntryForm.Command1"));
    EXPECT_EQ(journal(), (std::vector<std::string>{"Decimal.LostFocus", "Command1.GotFocus", "Command1.Click"}));
    EXPECT_TRUE(d.hasFocus("EntryForm.Command1"));
    EXPECT_EQ(d.focusPath(), "EntryForm.Command1");
}

TEST(Focus, AHandlerMovingTheFocusWins)
{
    Application app;
    testing::registerTestForms(app);
    Driver d(app);
    app.show("EntryForm");
    auto& f = app.form<EntryForm>();
    // A calculate button whose check puts the focus on the offending field.
    f.Command1.Click = [&f] { f.Plain.setFocus(); };
    ASSERT_TRUE(d.click("EntryForm.Command1"));
    EXPECT_TRUE(d.hasFocus("EntryForm.Plain"));
}

TEST(Focus, HidingOrDisablingTheFocusedControlMovesTheFocusOn)
{
    Application app;
    testing::registerTestForms(app);
    Driver d(app);
    app.show("EntryForm");
    auto& f = app.form<EntryForm>();
    ASSERT_TRUE(d.click("EntryForm.Option1"));
    f.Frame1.setVisible(false); // the focused option is inside the frame
    EXPECT_EQ(f.activeControl(), &f.Option3);
    f.Option3.setEnabled(false);
    EXPECT_EQ(f.activeControl(), &f.List1);
}

TEST(Focus, HiddenFormKeepsItsFocusedControl)
{
    Application app;
    testing::registerTestForms(app);
    Driver d(app);
    app.show("EntryForm");
    auto& f = app.form<EntryForm>();
    ASSERT_TRUE(d.focus("EntryForm.List1"));
    f.hide();
    f.setEnabled(false);
    app.show("EntryForm");
    EXPECT_EQ(f.activeControl(), &f.List1);
    f.setEnabled(true);
    EXPECT_TRUE(d.hasFocus("EntryForm.List1"));
}

} // namespace
} // namespace zirta::ui
