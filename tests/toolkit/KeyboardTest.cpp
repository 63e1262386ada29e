// Typing into boxes: KeyPress first, the box's own action only for a key that survives it.
#include "TestForms.h"

#include <gtest/gtest.h>

namespace zirta::ui {
namespace {

using testing::EntryForm;

struct Typed {
    const char* start;   // text of the box before
    const char* keys;    // typed characters (Windows-1252 via UTF-8)
    const char* expect;  // text after
    int beeps;
};

class FilteredBox : public ::testing::TestWithParam<Typed> {};

TEST_P(FilteredBox, KeysGoThroughTheFilterFirst)
{
    const Typed& t = GetParam();
    Application app;
    testing::registerTestForms(app);
    Driver d(app);
    app.show("EntryForm");
    app.form<EntryForm>().Decimal.setText(t.start);
    Status s = d.type("EntryForm.Decimal", t.keys);
    ASSERT_TRUE(s) << s.reason();
    EXPECT_EQ(app.form<EntryForm>().Decimal.text(), t.expect);
    EXPECT_EQ(d.beeps(), t.beeps);
}

INSTANTIATE_TEST_SUITE_P(Table, FilteredBox,
                         ::testing::Values(Typed{"", "12.5", "12.5", 0},      //
                                           Typed{"", "12,5", "12.5", 0},      // comma becomes a point
                                           Typed{"", "1a2", "12", 1},         // letter dropped with a beep
                                           Typed{"", "-3", "3", 1},           // no sign in this filter
                                           Typed{"12", "\b", "12", 1},        // Backspace is a key too: dropped
                                           Typed{"", "\x16", "", 1},          // Ctrl+V dropped: no paste
                                           Typed{"", "1234567", "123456", 1}, // MaxLength 6 refuses the 7th, with a beep
                                           Typed{"", "é", "", 1}));           // a non-ASCII letter

TEST(Keyboard, UnfilteredBoxEditsNatively)
{
    Application app;
    testing::registerTestForms(app);
    Driver d(app);
    app.show("EntryForm");
    auto& f = app.form<EntryForm>();
    ASSERT_TRUE(d.type("EntryForm.Plain", "abc"));
    EXPECT_EQ(f.Plain.text(), "abc");
    EXPECT_EQ(f.Plain.selStart(), 3);
    ASSERT_TRUE(d.key("EntryForm.Plain", "Backspace"));
    EXPECT_EQ(f.Plain.text(), "ab");
    EXPECT_EQ(d.beeps(), 0);
    // Backspace with nothing before the caret deletes nothing: refused with a beep.
    f.Plain.setSelStart(0);
    ASSERT_TRUE(app.userKeyPress(f.Plain, chars::Backspace));
    EXPECT_EQ(f.Plain.text(), "ab");
    EXPECT_EQ(d.beeps(), 1);
    // type puts the caret at the end again.
    ASSERT_TRUE(d.type("EntryForm.Plain", "çã"));
    EXPECT_EQ(f.Plain.text(), "abçã");
    EXPECT_EQ(f.Plain.length(), 4);
}

TEST(Keyboard, DeleteIsAKeyDownAndNotTheTypedPoint)
{
    Application app;
    testing::registerTestForms(app);
    Driver d(app);
    app.show("EntryForm");
    auto& f = app.form<EntryForm>();
    std::vector<std::pair<int, int>> downs;
    std::vector<int> presses;
    f.Decimal.KeyDown = [&](int code, int shift) { downs.push_back({code, shift}); };
    f.Decimal.KeyPress = [&](int& k) { presses.push_back(k); };

    ASSERT_TRUE(d.type("EntryForm.Decimal", "2."));
    EXPECT_EQ(presses, (std::vector<int>{'2', 46}));
    EXPECT_TRUE(downs.empty());
    EXPECT_EQ(f.Decimal.text(), "2.");

    ASSERT_TRUE(d.key("EntryForm.Decimal", "Home"));
    ASSERT_TRUE(d.key("EntryForm.Decimal", "Delete"));
    EXPECT_EQ(f.Decimal.text(), ".");
    ASSERT_EQ(downs.size(), 2u);
    EXPECT_EQ(downs[1].first, keys::Delete);
    EXPECT_EQ(presses.size(), 2u); // Delete sends no KeyPress
}

TEST(Keyboard, HandlerMayReplaceTheKey)
{
    Application app;
    testing::registerTestForms(app);
    Driver d(app);
    app.show("EntryForm");
    auto& f = app.form<EntryForm>();
    // A name box that turns every control character into "_".
    f.Plain.KeyPress = [](int& k) {
        if (k < 32)
            k = '_';
    };
    ASSERT_TRUE(d.type("EntryForm.Plain", "ab"));
    ASSERT_TRUE(d.key("EntryForm.Plain", "Backspace"));
    EXPECT_EQ(f.Plain.text(), "ab_");
}

TEST(Keyboard, ArrowsAndSelection)
{
    Application app;
    testing::registerTestForms(app);
    Driver d(app);
    app.show("EntryForm");
    auto& f = app.form<EntryForm>();
    ASSERT_TRUE(d.type("EntryForm.Plain", "12345"));
    ASSERT_TRUE(d.key("EntryForm.Plain", "Left"));
    ASSERT_TRUE(d.key("EntryForm.Plain", "Left"));
    EXPECT_EQ(f.Plain.selStart(), 3);
    ASSERT_TRUE(d.key("EntryForm.Plain", "Delete"));
    EXPECT_EQ(f.Plain.text(), "1235");
    f.Plain.setSelStart(1);
    f.Plain.setSelLength(2);
    EXPECT_EQ(f.Plain.selText(), "23");
    ASSERT_TRUE(app.userKeyPress(f.Plain, 'x'));
    EXPECT_EQ(f.Plain.text(), "1x5");
    EXPECT_EQ(f.Plain.selStart(), 2);
    ASSERT_TRUE(app.userKey(f.Plain, Key::End));
    EXPECT_EQ(f.Plain.selStart(), 3);
}

TEST(Keyboard, TypingReplacesTheSelectionEvenAtMaxLength)
{
    Application app;
    testing::registerTestForms(app);
    Driver d(app);
    app.show("EntryForm");
    auto& f = app.form<EntryForm>();
    ASSERT_TRUE(d.type("EntryForm.Decimal", "123456"));
    f.Decimal.setSelStart(0);
    f.Decimal.setSelLength(6);
    ASSERT_TRUE(app.userKeyPress(f.Decimal, '9'));
    EXPECT_EQ(f.Decimal.text(), "9");
    ASSERT_TRUE(d.clear("EntryForm.Decimal"));
    EXPECT_EQ(f.Decimal.text(), "");
}

// A key that the box's length leaves no room for is refused with a beep, as the desktop's boxes
// refuse it (it was dropped unheard); a key the filter lets through before that goes in silently.
TEST(Keyboard, AFullBoxRefusesAKeyWithABeep)
{
    Application app;
    testing::registerTestForms(app);
    Driver d(app);
    app.show("EntryForm");
    auto& f = app.form<EntryForm>();
    ASSERT_TRUE(d.type("EntryForm.Decimal", "123456"));
    EXPECT_EQ(d.beeps(), 0);
    ASSERT_TRUE(d.type("EntryForm.Decimal", "78"));
    EXPECT_EQ(f.Decimal.text(), "123456");
    EXPECT_EQ(d.beeps(), 2);
    f.Plain.setMaxLength(3);
    ASSERT_TRUE(d.type("EntryForm.Plain", "abc"));
    app.clipboard().setText("d");
    ASSERT_TRUE(app.userKeyPress(f.Plain, chars::CtrlV));
    EXPECT_EQ(f.Plain.text(), "abc");
    EXPECT_EQ(d.beeps(), 3) << "a paste with no room is refused alike";
}

TEST(Keyboard, ClipboardKeysInAnUnfilteredBox)
{
    Application app;
    testing::registerTestForms(app);
    Driver d(app);
    app.show("EntryForm");
    auto& f = app.form<EntryForm>();
    ASSERT_TRUE(d.type("EntryForm.Plain", "abcdef"));
    f.Plain.setSelStart(1);
    f.Plain.setSelLength(3);
    ASSERT_TRUE(app.userKeyPress(f.Plain, chars::CtrlX));
    EXPECT_EQ(f.Plain.text(), "aef");
    EXPECT_EQ(app.clipboard().text(), "bcd");
    ASSERT_TRUE(app.userKeyPress(f.Plain, chars::CtrlV)); // back where it was cut from
    EXPECT_EQ(f.Plain.text(), "abcdef");
    // Pasting into a six-character box keeps what fits.
    f.Decimal.KeyPress = nullptr;
    app.clipboard().setText("98765432");
    f.Decimal.setText("1");
    f.Decimal.setSelStart(1);
    ASSERT_TRUE(app.userKeyPress(f.Decimal, chars::CtrlV));
    EXPECT_EQ(f.Decimal.text(), "198765");
}

TEST(Keyboard, ChangeFiresOnEveryTextChangeOnly)
{
    Application app;
    testing::registerTestForms(app);
    Driver d(app);
    app.show("EntryForm");
    auto& f = app.form<EntryForm>();
    f.decimalChanges = 0;
    f.Decimal.setText("1");           // programmatic: fires
    f.Decimal.setText("1");           // same text: no change
    ASSERT_TRUE(d.type("EntryForm.Decimal", "2x")); // one typed change, one dropped key
    ASSERT_TRUE(d.key("EntryForm.Decimal", "Right")); // caret move only
    EXPECT_EQ(f.decimalChanges, 2);
    f.Decimal.setText("1234567890");  // code writes are cut to MaxLength too
    EXPECT_EQ(f.Decimal.text(), "123456");
}

TEST(Keyboard, LockedBoxRunsKeyPressButDoesNotEdit)
{
    Application app;
    testing::registerTestForms(app);
    Driver d(app);
    app.show("EntryForm");
    auto& f = app.form<EntryForm>();
    int seen = 0;
    f.Plain.KeyPress = [&](int&) { ++seen; };
    f.Plain.setText("fixo");
    f.Plain.setLocked(true);
    ASSERT_TRUE(d.type("EntryForm.Plain", "ab"));
    ASSERT_TRUE(d.key("EntryForm.Plain", "Delete"));
    EXPECT_EQ(f.Plain.text(), "fixo");
    EXPECT_EQ(seen, 2);
}

// Enter and Esc: the default and cancel buttons take them before the box.
struct WindowKey {
    const char* key;
    bool withDefault;
    bool withCancel;
    const char* journal; // what happened
    int keyPresses;      // KeyPress events the box saw
    int beeps;           // a key no button took is refused by the one-line box with a beep
};

class DefaultAndCancel : public ::testing::TestWithParam<WindowKey> {};

TEST_P(DefaultAndCancel, ButtonsTakeEnterAndEscape)
{
    const WindowKey& w = GetParam();
    Application app;
    testing::registerTestForms(app);
    Driver d(app);
    app.show("EntryForm");
    auto& f = app.form<EntryForm>();
    if (!w.withDefault)
        f.setDefaultButton(nullptr);
    if (!w.withCancel)
        f.setCancelButton(nullptr);
    int presses = 0;
    f.Plain.KeyPress = [&](int&) { ++presses; };
    ASSERT_TRUE(d.type("EntryForm.Plain", "x"));
    testing::journal().clear();
    ASSERT_TRUE(d.key("EntryForm.Plain", w.key));
    std::string happened;
    for (const auto& e : testing::journal())
        if (e.find("Click") != std::string::npos)
            happened += e;
    EXPECT_EQ(happened, w.journal);
    EXPECT_EQ(presses - 1, w.keyPresses);
    EXPECT_EQ(f.Plain.text(), "x");
    EXPECT_EQ(d.beeps(), w.beeps);
    EXPECT_TRUE(f.Plain.hasFocus()); // pressing by key does not move the focus
}

INSTANTIATE_TEST_SUITE_P(Table, DefaultAndCancel,
                         ::testing::Values(WindowKey{"Enter", true, true, "Command1.Click", 0, 0},
                                           WindowKey{"Enter", false, true, "", 1, 1},
                                           WindowKey{"Escape", true, true, "Command2.Click", 0, 0},
                                           WindowKey{"Escape", true, false, "", 1, 1}));

TEST(Keyboard, EnterOnADisabledDefaultButtonReachesTheBox)
{
    Application app;
    testing::registerTestForms(app);
    Driver d(app);
    app.show("EntryForm");
    auto& f = app.form<EntryForm>();
    f.Command1.setEnabled(false);
    int presses = 0;
    f.Plain.KeyPress = [&](int& k) { presses += k == 13; };
    ASSERT_TRUE(d.key("EntryForm.Plain", "Enter"));
    EXPECT_EQ(f.calculations, 0);
    EXPECT_EQ(presses, 1);
}

TEST(Keyboard, EnterOnAFocusedButtonPressesThatButton)
{
    Application app;
    testing::registerTestForms(app);
    Driver d(app);
    app.show("EntryForm");
    auto& f = app.form<EntryForm>();
    testing::journal().clear();
    ASSERT_TRUE(d.key("EntryForm.Command2", "Enter"));
    EXPECT_EQ(testing::journal().back(), "Command2.Click");
    EXPECT_EQ(f.calculations, 0);
}

TEST(Keyboard, TabFollowsTabIndex)
{
    Application app;
    testing::registerTestForms(app);
    Driver d(app);
    app.show("EntryForm");
    auto& f = app.form<EntryForm>();
    f.Plain.setTabIndex(0);
    f.Decimal.setTabIndex(1);
    EXPECT_EQ(f.Plain.tabIndex(), 0);
    EXPECT_EQ(f.Decimal.tabIndex(), 1);
    ASSERT_TRUE(d.key("EntryForm.Plain", "Tab"));
    EXPECT_TRUE(d.hasFocus("EntryForm.Decimal"));
    // Labels and frames are skipped, so is a disabled control.
    f.Option1.setEnabled(false);
    ASSERT_TRUE(d.key("EntryForm.Decimal", "Tab"));
    EXPECT_EQ(f.activeControl(), &f.Option2);
}

TEST(Keyboard, HiddenOrDisabledTargetsRefuseKeys)
{
    Application app;
    testing::registerTestForms(app);
    Driver d(app);
    app.show("EntryForm");
    auto& f = app.form<EntryForm>();
    f.Plain.setVisible(false);
    Status s = d.type("EntryForm.Plain", "a");
    EXPECT_FALSE(s);
    EXPECT_EQ(s.reason(), "EntryForm.Plain is hidden");
    f.Plain.setVisible(true);
    f.setEnabled(false);
    s = d.type("EntryForm.Plain", "a");
    EXPECT_EQ(s.reason(), "window EntryForm is disabled");
    f.setEnabled(true);
    f.Frame1.setEnabled(false);
    s = d.option("EntryForm.Option1");
    EXPECT_EQ(s.reason(), "EntryForm.Option1 is inside a disabled container");
    EXPECT_EQ(f.Plain.text(), "");
}

} // namespace
} // namespace zirta::ui
