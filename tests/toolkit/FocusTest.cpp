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

// A hidden window keeps its focused control while hidden; its next showing, like its first, puts
// the focus on its first Tab stop, the window disabled or not; a window on show brought to the front
// keeps its focus.
TEST(Focus, EveryShowingFocusesTheFirstControlAnew)
{
    Application app;
    testing::registerTestForms(app);
    Driver d(app);
    app.show("EntryForm");
    auto& f = app.form<EntryForm>();
    Control* first = f.activeControl();
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(d.focus("EntryForm.List1"));
    app.show("EntryForm");
    EXPECT_EQ(f.activeControl(), &f.List1);
    f.hide();
    EXPECT_EQ(f.activeControl(), &f.List1);
    f.setEnabled(false);
    app.show("EntryForm");
    EXPECT_EQ(f.activeControl(), first);
    f.setEnabled(true);
    EXPECT_EQ(f.activeControl(), first);
}

// A data window in the shape of the continuous beam's loads: a drawing that only illustrates, a grid
// of nodal loads, a grid of span loads, a box and a button.
class LoadsForm : public Form {
public:
    explicit LoadsForm(Application& app) : Form(app)
    {
        setCaption("Cargas");
        move(0, 0, 6000, 4000);
        Grade1.setFormatString("Nó|Força");
        Grade2.setFormatString("Vão|Carga");
        Grade1.setFixedCols(0);
        Grade2.setFixedCols(0);
        // Typed keys go into the cells, as the data windows wire their grids.
        for (Grid* g : {&Grade1, &Grade2})
            g->KeyPress = [g](int& k) { g->setText(g->text() + static_cast<char>(k)); };
    }
    PictureBox Picture1{*this, "Picture1"};
    Grid Grade1{*this, "Grade1"};
    Grid Grade2{*this, "Grade2"};
    TextBox Text1{*this, "Text1"};
    CommandButton Command1{*this, "Command1"};
};

// The loads window registered in `app` and loaded, not yet shown.
LoadsForm& loadedLoads(Application& app)
{
    app.registerForm<LoadsForm>("Cargas");
    return static_cast<LoadsForm&>(app.load("Cargas"));
}

// The first focus goes to the first Tab stop that takes typing, else to the first Tab stop: a drawing
// takes no Tab stop, nor does a grid of captions only (no row below them, or no column beside the
// fixed ones: a key would only be refused there), and a grid whose window writes no typed key into it
// (a grid of results) is passed by when a box after it takes typing. With nothing else on show the
// window holds no focus rather than one on captions.
struct FirstFocusCase {
    int rows1, fixedCols1; // nodal-load grid: rows (caption included) and fixed columns
    int rows2;             // span-load grid rows
    bool others;           // the box and the button on show
    const char* expected;
    bool typedInto = true; // the grids take typed keys into their cells
};

class FirstFocus : public ::testing::TestWithParam<FirstFocusCase> {};

TEST_P(FirstFocus, GoesWhereAKeyHasSomewhereToGo)
{
    const FirstFocusCase& t = GetParam();
    Application app;
    auto& f = loadedLoads(app);
    f.Grade1.setRows(t.rows1);
    f.Grade1.setFixedCols(t.fixedCols1);
    f.Grade2.setRows(t.rows2);
    f.Text1.setVisible(t.others);
    f.Command1.setVisible(t.others);
    if (!t.typedInto)
        for (Grid* g : {&f.Grade1, &f.Grade2})
            g->KeyPress = nullptr;
    app.show("Cargas");
    EXPECT_EQ(f.activeControl() ? f.activeControl()->name() : "", t.expected);
}

// A window whose grids get their rows just after it is shown (the plane frame's data windows, the
// polygonal slab's vertices) opened on the button the showing's first focus found: the grid that comes
// to take typing takes that focus, in its first data cell; not once a user has moved the focus.
TEST(Focus, AGridLaidOutJustAfterTheShowingTakesTheFirstFocus)
{
    for (const bool userMoved : {false, true}) {
        Application app;
        auto& f = loadedLoads(app);
        f.Text1.setVisible(false);
        f.Grade1.setFixedCols(1);
        f.Grade1.setRows(1); // captions only, as the data windows load
        f.Grade2.setRows(1);
        app.show("Cargas");
        ASSERT_EQ(f.activeControl(), &f.Command1);
        if (userMoved) {
            ASSERT_TRUE(f.Grade2.setFocus());
            ASSERT_TRUE(f.Command1.setFocus());
        }
        f.Grade1.setRows(4); // the opener lays the rows out once the window is on show
        EXPECT_EQ(f.activeControl(), userMoved ? static_cast<Control*>(&f.Command1) : &f.Grade1) << userMoved;
        if (!userMoved) {
            EXPECT_EQ(f.Grade1.row(), 1);
            EXPECT_EQ(f.Grade1.col(), 1);
        }
    }
}

// A grid laid out while its window was hidden keeps its current cell on the caption row; the window's
// showing moves it to the first data cell, so that the first key typed goes into a cell (both a first
// showing and a later one, and only off a caption: a current data cell stays).
TEST(Focus, AGridShownWithTheFocusTakesTheFirstKeyInADataCell)
{
    Application app;
    Driver d(app);
    auto& f = loadedLoads(app);
    f.Grade1.setFixedCols(1);
    f.Grade1.setRows(3);
    app.show("Cargas");
    ASSERT_EQ(f.activeControl(), &f.Grade1);
    EXPECT_EQ(f.Grade1.row(), 1);
    EXPECT_EQ(f.Grade1.col(), 1);
    ASSERT_TRUE(d.type("Cargas.Grade1", "2.5"));
    EXPECT_EQ(f.Grade1.textMatrix(1, 1), "2.5");
    f.Grade1.setRow(2);
    f.hide();
    app.show("Cargas");
    EXPECT_EQ(f.Grade1.row(), 2) << "a data cell stays current";
    f.hide();
    f.Grade1.setRows(1);
    f.Grade1.setRows(4);
    app.show("Cargas");
    EXPECT_EQ(f.Grade1.row(), 1);
    EXPECT_EQ(f.Grade1.col(), 1);
}

INSTANTIATE_TEST_SUITE_P(Table, FirstFocus,
                         ::testing::Values(FirstFocusCase{3, 0, 3, true, "Grade1"},  // loads at the nodes
                                           FirstFocusCase{1, 0, 3, true, "Grade2"},  // none: captions only
                                           FirstFocusCase{3, 2, 3, true, "Grade2"},  // no column to type in
                                           FirstFocusCase{1, 0, 1, true, "Text1"},   // neither grid has a row
                                           FirstFocusCase{1, 0, 1, false, ""},   // captions only, nothing else
                                           FirstFocusCase{3, 0, 3, true, "Text1", false},  // grids of results
                                           FirstFocusCase{3, 0, 3, false, "Grade1", false})); // none takes typing

TEST(Focus, ADrawingTakesNoTabStopButAClickFocusesIt)
{
    Application app;
    Driver d(app);
    auto& f = loadedLoads(app);
    f.Grade1.setRows(2);
    f.Grade2.setRows(2);
    app.show("Cargas");
    EXPECT_EQ(f.activeControl(), &f.Grade1);
    EXPECT_FALSE(f.Picture1.tabStop());
    ASSERT_TRUE(d.key("Cargas.Command1", "Tab"));
    EXPECT_EQ(f.activeControl(), &f.Grade1); // round the end, past the drawing
    ASSERT_TRUE(d.click("Cargas.Picture1"));
    EXPECT_EQ(f.activeControl(), &f.Picture1);
    ASSERT_TRUE(d.key("Cargas.Picture1", "Tab"));
    EXPECT_EQ(f.activeControl(), &f.Grade1);
}

// A window shown again opens where typing goes, as on its first showing, whatever held the focus
// when it was hidden: the button that hid it, or the control the focus moved on to when that button
// was disabled (the file dialogs opened again on "Arquivo do tipo", the data windows on "&OK").
TEST(Focus, AWindowShownAgainOpensWhereTypingGoes)
{
    for (const bool disabled : {false, true}) {
        Application app;
        auto& f = loadedLoads(app);
        f.Grade1.setRows(3);
        f.Grade2.setRows(3);
        app.show("Cargas");
        ASSERT_TRUE(f.Command1.setFocus());
        if (disabled)
            f.Command1.setEnabled(false); // the focus moves on, round to the first grid
        ASSERT_TRUE(f.Grade2.setFocus());
        f.hide();
        f.Command1.setEnabled(true);
        app.show("Cargas");
        EXPECT_EQ(f.activeControl(), &f.Grade1) << disabled;
        EXPECT_EQ(f.Grade1.row(), 1);
        f.hide();
        f.Grade1.setRows(1); // no row left to type in: the next Tab stop that takes typing
        app.show("Cargas");
        EXPECT_EQ(f.activeControl(), &f.Grade2) << disabled;
    }
}

// A window whose own handlers give the focus while it is being shown keeps that focus, on every
// showing, as it does on the first.
class ActivatedForm : public LoadsForm {
public:
    using LoadsForm::LoadsForm;
    void Form_Activate() override { Text1.setFocus(); }
};

TEST(Focus, AShowingKeepsTheFocusItsHandlersGive)
{
    Application app;
    app.registerForm<ActivatedForm>("Ativada");
    auto& f = static_cast<ActivatedForm&>(app.load("Ativada"));
    f.Grade1.setRows(3);
    for (int showing = 0; showing < 2; ++showing) {
        app.show("Ativada");
        EXPECT_EQ(f.activeControl(), &f.Text1) << showing;
        ASSERT_TRUE(f.Command1.setFocus());
        f.hide();
    }
}

// A grid takes the keys in a data cell however it comes to hold the focus (Tab, Shift+Tab, code), and
// keeps them there while its rows are laid out again: its current cell, left on a caption by a
// layout with no data row, moves to its first data cell. A cell a user chose stays.
TEST(Focus, AGridHoldingTheFocusHasADataCellCurrent)
{
    Application app;
    Driver d(app);
    auto& f = loadedLoads(app);
    f.Grade1.setRows(3);
    f.Grade2.setFixedCols(1);
    f.Grade2.setRows(1); // the caption row only: the current cell rests on it
    f.Grade2.setRows(3);
    app.show("Cargas");
    ASSERT_EQ(f.activeControl(), &f.Grade1);
    ASSERT_EQ(f.Grade2.row(), 0);
    ASSERT_TRUE(d.key("Cargas.Grade1", "Tab"));
    ASSERT_EQ(f.activeControl(), &f.Grade2);
    EXPECT_EQ(f.Grade2.row(), 1);
    EXPECT_EQ(f.Grade2.col(), 1);
    ASSERT_TRUE(d.type("Cargas.Grade2", "30"));
    EXPECT_EQ(f.Grade2.textMatrix(1, 1), "30");

    ASSERT_TRUE(f.Grade2.userClickCell(2, 1));
    f.Grade2.setRows(1); // laid out anew while it holds the focus
    f.Grade2.setRows(4);
    EXPECT_EQ(f.activeControl(), &f.Grade2);
    EXPECT_EQ(f.Grade2.row(), 1);
    ASSERT_TRUE(f.Grade2.userClickCell(2, 1));
    f.Grade2.setRows(5);
    EXPECT_EQ(f.Grade2.row(), 2) << "a data cell stays current";
}

// Tab and Shift+Tab pass over a grid of captions only (the continuous beam's loads window without
// loads at the nodes, the plane frame's bays of a one-column frame): its focus rested on a caption,
// where a digit typed vanished. Once it has rows again it is a Tab stop again.
TEST(Focus, TabPassesOverAGridWithNoCellBelowItsCaptions)
{
    Application app;
    Driver d(app);
    auto& f = loadedLoads(app);
    f.Grade1.setRows(1);
    f.Grade2.setRows(3);
    app.show("Cargas");
    ASSERT_EQ(f.activeControl(), &f.Grade2);
    ASSERT_TRUE(d.press("Cargas.Grade2", "Shift+Tab"));
    EXPECT_EQ(f.activeControl(), &f.Command1) << "back round the end, past the captions";
    ASSERT_TRUE(d.key("Cargas.Command1", "Tab"));
    EXPECT_EQ(f.activeControl(), &f.Grade2) << "on round the end, past the captions";
    f.Grade1.setRows(2);
    ASSERT_TRUE(d.press("Cargas.Grade2", "Shift+Tab"));
    EXPECT_EQ(f.activeControl(), &f.Grade1);
}

// The design may give the first keys to a Tab stop after others in reading order (the open dialog's
// file list after its drive and folder lists): every showing focuses it while it can take the focus.
TEST(Focus, TheDesignsFirstFocusIsTakenOnEveryShowing)
{
    Application app;
    auto& f = loadedLoads(app);
    f.Grade1.setRows(3);
    f.Grade2.setRows(3);
    f.setFirstFocus(f.Command1);
    app.show("Cargas");
    EXPECT_EQ(f.activeControl(), &f.Command1);
    ASSERT_TRUE(f.Text1.setFocus());
    f.hide();
    app.show("Cargas");
    EXPECT_EQ(f.activeControl(), &f.Command1);
    f.hide();
    f.Command1.setVisible(false);
    app.show("Cargas");
    EXPECT_EQ(f.activeControl(), &f.Grade1);
}

// When the focused control goes away with nothing after it that can take the focus (the report
// window's setup boxes and buttons hidden for its preview), the first control that comes on show
// and can take it gets it, so the keys reach the window again; not while the window is hidden or
// disabled (it then gets it when it is enabled), and a control shown while another has the focus
// takes nothing.
TEST(Focus, AWindowLeftWithoutFocusGetsItBackWhenAControlCanTakeIt)
{
    Application app;
    auto& f = loadedLoads(app);
    f.Grade1.setRows(2);
    f.Grade2.setRows(2);
    f.Text1.setVisible(false);
    f.Command1.setVisible(false);
    app.show("Cargas");
    f.Grade2.setVisible(false);
    f.Grade1.setVisible(false);
    EXPECT_EQ(f.activeControl(), nullptr);
    f.Command1.setEnabled(false);
    f.Command1.setVisible(true); // shown, but disabled: it cannot take the focus
    EXPECT_EQ(f.activeControl(), nullptr);
    f.Command1.setEnabled(true);
    EXPECT_EQ(f.activeControl(), &f.Command1);
    f.Text1.setVisible(true); // before the button in tab order, but the button has the focus
    EXPECT_EQ(f.activeControl(), &f.Command1);

    f.Text1.setVisible(false);
    f.Command1.setVisible(false);
    EXPECT_EQ(f.activeControl(), nullptr);
    f.setEnabled(false);
    f.Text1.setVisible(true);
    EXPECT_EQ(f.activeControl(), nullptr);
    f.setEnabled(true);
    EXPECT_EQ(f.activeControl(), &f.Text1);
}

} // namespace
} // namespace zirta::ui
