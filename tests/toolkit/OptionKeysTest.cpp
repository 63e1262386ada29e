// Option buttons from the keyboard: Space chooses the focused option with the Click a mouse click
// gives; the arrows move to the next or previous option of the same container that can take the
// focus, round the end, and choose it; Tab and Shift+Tab enter a group once, at its chosen option.
#include "TestForms.h"

#include <gtest/gtest.h>

namespace zirta::ui {
namespace {

using testing::journal;

// Three options in a frame, one on the window beside a box.
class GroupForm : public Form {
public:
    explicit GroupForm(Application& app) : Form(app)
    {
        setCaption("Grupo");
        move(0, 0, 6000, 4000);
        for (OptionButton* o : {&Option1, &Option2, &Option3, &Option4}) {
            o->Click = [o] { journal().push_back(o->name() + ".Click"); };
            o->GotFocus = [o] { journal().push_back(o->name() + ".GotFocus"); };
        }
        Option1.setValue(true);
    }
    TextBox Text1{*this, "Text1"};
    Frame Frame1{*this, "Frame1"};
    OptionButton Option1{Frame1, "Option1"};
    OptionButton Option2{Frame1, "Option2"};
    OptionButton Option3{Frame1, "Option3"};
    OptionButton Option4{*this, "Option4"};
};

struct ArrowCase {
    const char* from;     // the option with the focus
    const char* key;      // the key pressed on it
    const char* off;      // an option hidden ("-" none)
    const char* dimmed;   // an option disabled ("-" none)
    const char* expected; // the option that then has the focus and is chosen
};

class OptionArrows : public ::testing::TestWithParam<ArrowCase> {};

TEST_P(OptionArrows, MoveToTheNeighbourOfTheGroupAndChooseIt)
{
    const ArrowCase& t = GetParam();
    Application app;
    app.registerForm<GroupForm>("Grupo");
    Driver d(app);
    auto& f = static_cast<GroupForm&>(app.show("Grupo"));
    if (std::string(t.off) != "-")
        f.control(t.off)->setVisible(false);
    if (std::string(t.dimmed) != "-")
        f.control(t.dimmed)->setEnabled(false);
    ASSERT_TRUE(d.focus(std::string("Grupo.") + t.from));
    journal().clear();
    ASSERT_TRUE(d.key(std::string("Grupo.") + t.from, t.key));
    ASSERT_NE(f.activeControl(), nullptr);
    EXPECT_EQ(f.activeControl()->name(), t.expected);
    auto* chosen = f.control(t.expected)->as<OptionButton>();
    ASSERT_NE(chosen, nullptr);
    const std::string to = t.expected;
    if (to == t.from) {
        EXPECT_TRUE(journal().empty()); // nowhere to go: nothing happens
        EXPECT_TRUE(f.Option1.value()); // the choice stays
    } else {
        EXPECT_TRUE(chosen->value());
        // The focus arrives first, then the Click of the choice.
        EXPECT_EQ(journal(), (std::vector<std::string>{to + ".GotFocus", to + ".Click"}));
        for (OptionButton* o : {&f.Option1, &f.Option2, &f.Option3})
            EXPECT_EQ(o->value(), o == chosen) << o->name();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, OptionArrows,
    ::testing::Values(ArrowCase{"Option1", "Down", "-", "-", "Option2"},          //
                      ArrowCase{"Option1", "Right", "-", "-", "Option2"},         //
                      ArrowCase{"Option2", "Up", "-", "-", "Option1"},            //
                      ArrowCase{"Option2", "Left", "-", "-", "Option1"},          //
                      ArrowCase{"Option3", "Down", "-", "-", "Option1"},          // round the end
                      ArrowCase{"Option1", "Up", "-", "-", "Option3"},            // round the start
                      ArrowCase{"Option1", "Down", "Option2", "-", "Option3"},    // a hidden one skipped
                      ArrowCase{"Option1", "Down", "-", "Option2", "Option3"},    // a disabled one skipped
                      ArrowCase{"Option3", "Up", "Option1", "Option2", "Option3"}, // alone: stays
                      ArrowCase{"Option4", "Down", "-", "-", "Option4"}));         // the window's only option

TEST(OptionKeys, SpaceChoosesWithTheClickOfAMouseClick)
{
    Application app;
    app.registerForm<GroupForm>("Grupo");
    Driver d(app);
    auto& f = static_cast<GroupForm&>(app.show("Grupo"));
    journal().clear();
    ASSERT_TRUE(d.key("Grupo.Option3", "Space"));
    EXPECT_TRUE(f.Option3.value());
    EXPECT_FALSE(f.Option1.value());
    EXPECT_EQ(journal(), (std::vector<std::string>{"Option3.GotFocus", "Option3.Click"}));
    // On the option already chosen, Space fires its Click again, as a click does.
    journal().clear();
    ASSERT_TRUE(d.key("Grupo.Option3", "Space"));
    EXPECT_EQ(journal(), (std::vector<std::string>{"Option3.Click"}));
    // Space in a box is a typed blank, nothing more.
    ASSERT_TRUE(d.key("Grupo.Text1", "Space"));
    EXPECT_EQ(f.Text1.text(), " ");
    EXPECT_TRUE(f.Option3.value());
}

TEST(OptionKeys, TheArrowsChooseNothingWhenTheFocusIsTakenElsewhere)
{
    Application app;
    app.registerForm<GroupForm>("Grupo");
    Driver d(app);
    auto& f = static_cast<GroupForm&>(app.show("Grupo"));
    // A LostFocus handler that sends the focus back to the box: the arrow chooses nothing.
    f.Option1.LostFocus = [&f] { f.Text1.setFocus(); };
    ASSERT_TRUE(d.focus("Grupo.Option1"));
    ASSERT_TRUE(d.key("Grupo.Option1", "Down"));
    EXPECT_EQ(f.activeControl(), &f.Text1);
    EXPECT_TRUE(f.Option1.value());
    EXPECT_FALSE(f.Option2.value());
    // Alt with an arrow belongs to the menus.
    f.Option1.LostFocus = nullptr;
    ASSERT_TRUE(d.focus("Grupo.Option1"));
    ASSERT_TRUE(app.userKeyDown(f.Option1, keys::Down, keys::AltMask));
    EXPECT_EQ(f.activeControl(), &f.Option1);
    EXPECT_FALSE(f.Option2.value());
}

// Tab enters a group (the options of one container) once, at its chosen option, and the next Tab
// leaves it: the other options are reached with the arrows. Shift+Tab likewise, backwards.
struct TabCase {
    const char* from;     // the control with the focus
    const char* key;      // "Tab" or "Shift+Tab"
    const char* chosen;   // the frame's option chosen before ("-" none)
    const char* dimmed;   // an option disabled ("-" none)
    const char* expected; // the control that then has the focus
};

class GroupTab : public ::testing::TestWithParam<TabCase> {};

TEST_P(GroupTab, EntersAGroupAtItsChoiceAndLeavesIt)
{
    const TabCase& t = GetParam();
    Application app;
    app.registerForm<GroupForm>("Grupo");
    Driver d(app);
    auto& f = static_cast<GroupForm&>(app.show("Grupo"));
    f.Option1.setValue(false);
    if (std::string(t.chosen) != "-")
        f.control(t.chosen)->as<OptionButton>()->setValue(true);
    if (std::string(t.dimmed) != "-")
        f.control(t.dimmed)->setEnabled(false);
    ASSERT_TRUE(f.control(t.from)->setFocus());
    const std::string key = t.key;
    ASSERT_TRUE(key == "Tab" ? d.key(std::string("Grupo.") + t.from, "Tab")
                             : d.press(std::string("Grupo.") + t.from, "Shift+Tab"));
    ASSERT_NE(f.activeControl(), nullptr);
    EXPECT_EQ(f.activeControl()->name(), t.expected);
    // Tab chooses nothing.
    for (OptionButton* o : {&f.Option1, &f.Option2, &f.Option3})
        EXPECT_EQ(o->value(), o->name() == t.chosen) << o->name();
}

INSTANTIATE_TEST_SUITE_P(
    Table, GroupTab,
    ::testing::Values(TabCase{"Text1", "Tab", "Option1", "-", "Option1"},        // at the choice
                      TabCase{"Text1", "Tab", "Option3", "-", "Option3"},        // wherever it stands
                      TabCase{"Text1", "Tab", "-", "-", "Option1"},              // none chosen: the first
                      TabCase{"Text1", "Tab", "Option1", "Option1", "Option2"},  // the choice disabled
                      TabCase{"Text1", "Tab", "-", "Option1", "Option2"},        // the first disabled
                      TabCase{"Option1", "Tab", "Option1", "-", "Option4"},      // out of the group
                      TabCase{"Option2", "Tab", "Option1", "-", "Option4"},      // from any of its options
                      TabCase{"Option2", "Tab", "Option3", "-", "Option4"},      // past its choice
                      TabCase{"Option4", "Tab", "Option2", "-", "Text1"},        // round the end
                      TabCase{"Text1", "Shift+Tab", "Option2", "-", "Option4"},  // the window's lone option
                      TabCase{"Option4", "Shift+Tab", "Option3", "-", "Option3"}, // backwards, at the choice
                      TabCase{"Option3", "Shift+Tab", "Option3", "-", "Text1"})); // backwards, out of it

TEST(OptionKeys, AWindowOpeningOnAGroupFocusesItsChoice)
{
    Application app;
    app.registerForm<GroupForm>("Grupo");
    auto& f = static_cast<GroupForm&>(app.load("Grupo"));
    f.Text1.setVisible(false);
    f.Option2.setValue(true);
    app.show("Grupo");
    EXPECT_EQ(f.activeControl(), &f.Option2);
}

} // namespace
} // namespace zirta::ui
