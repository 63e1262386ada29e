// Life cycle of forms: loading by touch, finding without loading, unloading and its deferral,
// showing, geometry.
#include "TestForms.h"

#include <gtest/gtest.h>

namespace zirta::ui {
namespace {

using testing::EntryForm;
using testing::journal;
using testing::LifeForm;
using testing::PlainForm;

// Both lookups, by type and by name, return null for a registered form that is not loaded. Only
// form<T>() builds it, and later calls hand back that same instance.
TEST(Forms, TouchingLoadsFindingDoesNot)
{
    Application app;
    testing::registerTestForms(app);
    EXPECT_EQ(app.find<EntryForm>(), nullptr);
    EXPECT_EQ(app.find("EntryForm"), nullptr);
    EXPECT_EQ(app.find<EntryForm>(), nullptr); // still not loaded
    auto& f = app.form<EntryForm>();
    EXPECT_TRUE(f.loaded());
    EXPECT_FALSE(f.visible());                   // loaded hidden
    EXPECT_EQ(app.find<EntryForm>(), &f);
    EXPECT_EQ(&app.form<EntryForm>(), &f);      // the same instance
    EXPECT_EQ(f.name(), "EntryForm");
}

TEST(Forms, LoadRunsFormLoadOnceAndShowBringsToFront)
{
    Application app;
    testing::registerTestForms(app);
    app.show("LifeForm");
    app.show("PlainForm");
    EXPECT_EQ(app.activeForm()->name(), "PlainForm");
    app.show("LifeForm");
    EXPECT_EQ(app.activeForm()->name(), "LifeForm");
    // The second showing of LifeForm adds just another Form_Activate: Form_Load and the first
    // Form_Resize belong to the first showing. The whole journal is compared without a clear, so
    // it has to be empty once the forms are registered.
    EXPECT_EQ(journal(), (std::vector<std::string>{"LifeForm.Form_Load", "LifeForm.Form_Resize",
                                                    "LifeForm.Form_Activate", "LifeForm.Form_Activate"}));
    std::vector<std::string> names;
    for (Form* f : app.forms())
        names.push_back(f->name());
    EXPECT_EQ(names, (std::vector<std::string>{"LifeForm", "PlainForm"})); // load order
}

TEST(Forms, UnloadDiscardsTheInstanceAndItsState)
{
    Application app;
    testing::registerTestForms(app);
    auto& f = app.form<LifeForm>();
    f.Text1.setText("typed by the user");
    // No handler is running, so the instance is destroyed before unload returns. The reference f
    // dangles from here on, and the form must be fetched again through app.
    EXPECT_TRUE(app.unload("LifeForm"));
    EXPECT_EQ(app.find<LifeForm>(), nullptr);
    EXPECT_EQ(journal().back(), "LifeForm destroyed");
    EXPECT_EQ(app.form<LifeForm>().Text1.text(), "designed"); // a fresh instance
}

TEST(Forms, UnloadingAFormThatIsNotLoadedDoesNothing)
{
    Application app;
    testing::registerTestForms(app);
    // Unloading must not load the form first just to close it, hence the false result, the empty
    // journal and the count of 0.
    EXPECT_FALSE(app.unload("LifeForm"));
    EXPECT_TRUE(journal().empty());
    EXPECT_EQ(app.formCount(), 0);
}

// One row of the unload table: query and unload go into the form's two cancel fields, where a
// nonzero value refuses at that stage. events leaves out the final destroyed entry, and unloaded
// is both the expected result of unload and the opposite of isLoaded afterwards.
struct Cancel {
    int query;
    int unload;
    std::vector<std::string> events;
    bool unloaded;
};

class UnloadCancel : public ::testing::TestWithParam<Cancel> {};

TEST_P(UnloadCancel, HandlersMayKeepTheForm)
{
    const Cancel& c = GetParam();
    Application app;
    testing::registerTestForms(app);
    auto& f = app.form<LifeForm>();
    f.cancelQuery = c.query;
    f.cancelUnload = c.unload;
    // Drops what loading wrote, so that the comparison sees the unloading alone.
    journal().clear();
    EXPECT_EQ(app.unload("LifeForm"), c.unloaded);
    // A copy, so that taking off the last entry leaves the shared journal untouched. That entry
    // exists only when the unload went through.
    auto j = journal();
    if (c.unloaded)
        j.pop_back(); // "destroyed"
    EXPECT_EQ(j, c.events);
    EXPECT_EQ(app.isLoaded("LifeForm"), !c.unloaded);
}

// A refused query ends the unload before Form_Unload runs, while a refusal in Form_Unload comes
// after both events. Either way the form stays loaded.
INSTANTIATE_TEST_SUITE_P(
    Table, UnloadCancel,
    ::testing::Values(Cancel{0, 0, {"LifeForm.Form_QueryUnload 1", "LifeForm.Form_Unload"}, true},
                      Cancel{1, 0, {"LifeForm.Form_QueryUnload 1"}, false},
                      Cancel{0, 1, {"LifeForm.Form_QueryUnload 1", "LifeForm.Form_Unload"}, false}));

TEST(Forms, AFormUnloadingItselfInAHandlerLivesUntilTheEventEnds)
{
    Application app;
    testing::registerTestForms(app);
    Driver d(app);
    app.show("LifeForm");
    journal().clear();
    ASSERT_TRUE(d.click("LifeForm.Command1"));
    // Both unload events run nested inside the click handler, which can still read Text1
    // afterwards. Destruction waits until the handler has returned, but is done by the time click
    // returns.
    EXPECT_EQ(journal(), (std::vector<std::string>{"LifeForm: closing itself", "LifeForm.Form_QueryUnload 1",
                                                    "LifeForm.Form_Unload", "LifeForm: after unload, Text1 = designed",
                                                    "LifeForm destroyed"}));
    EXPECT_FALSE(app.isLoaded("LifeForm"));
    EXPECT_EQ(app.activeForm(), nullptr);
}

TEST(Forms, UnloadingInsideAnotherFormsHandlerIsDeferredToo)
{
    Application app;
    testing::registerTestForms(app);
    Driver d(app);
    app.show("LifeForm");
    app.show("EntryForm");
    auto& entry = app.form<EntryForm>();
    bool aliveDuringHandler = false;
    entry.Command1.Click = [&] {
        app.unload("LifeForm");
        // Looked up while the handler is still running, because after the click the old instance
        // may already be gone.
        aliveDuringHandler = std::find(journal().begin(), journal().end(), "LifeForm destroyed") == journal().end();
        // Touching the window again builds a fresh instance at once.
        EXPECT_EQ(app.form<LifeForm>().Text1.text(), "designed");
    };
    ASSERT_TRUE(d.click("EntryForm.Command1"));
    EXPECT_TRUE(aliveDuringHandler);
    // The name now belongs to the instance built inside the handler. Disposing of the old one must
    // not take the new one with it.
    EXPECT_TRUE(app.isLoaded("LifeForm"));
    EXPECT_GE(LifeForm::built, 2);
}

TEST(Forms, ClosingFromTheTitleBar)
{
    Application app;
    testing::registerTestForms(app);
    Driver d(app);
    app.show("LifeForm");
    journal().clear();
    ASSERT_TRUE(d.close("LifeForm"));
    // Form_QueryUnload gets 0 for a close from the title bar and 1 for an unload by code, as the
    // tests above show.
    EXPECT_EQ(journal().front(), "LifeForm.Form_QueryUnload 0");
    EXPECT_FALSE(app.isLoaded("LifeForm"));

    app.show("PlainForm");
    app.form<PlainForm>().setControlBox(false);
    Status s = d.close("PlainForm");
    EXPECT_EQ(s.reason(), "window PlainForm has no close button");
    // The close button comes back first, so that being disabled is the one reason left to refuse.
    app.form<PlainForm>().setControlBox(true);
    app.form<PlainForm>().setEnabled(false);
    EXPECT_EQ(d.close("PlainForm").reason(), "window PlainForm is disabled");
    // LifeForm was closed above, so it is registered but not loaded, which gives a different
    // reason from a name that was never registered.
    EXPECT_EQ(d.close("LifeForm").reason(), "window LifeForm is not loaded");
    EXPECT_EQ(d.close("Nothing").reason(), "there is no window named Nothing");
}

TEST(Forms, AUnknownNameIsAnError)
{
    Application app;
    EXPECT_THROW(app.load("Form99"), std::invalid_argument);
    struct Unregistered : Form {
        using Form::Form;
    };
    // std::invalid_argument derives from std::logic_error, so this check would accept it too; the
    // one for the unknown name is the stricter.
    EXPECT_THROW(app.form<Unregistered>(), std::logic_error);
}

TEST(Forms, GeometryCentreClientSizeAndMaximise)
{
    Application app;
    testing::registerTestForms(app);
    auto& f = app.form<PlainForm>();
    f.move(100, 200, 4000, 3000);
    // Centring replaces the position and keeps the size. On the 12000 by 9000 screen, left becomes
    // (12000 - 4000) / 2 = 4000 and top (9000 - 3000) / 2 = 3000.
    f.centre();
    EXPECT_EQ(f.left(), 4000);
    EXPECT_EQ(f.top(), 3000);

    f.setBorderStyle(BorderStyle::FixedSingle);
    f.setCaption(" ZIRTA");
    // Sets the inner area; the outer size grows by the border and, in height, by the caption as
    // well, which is why more than 300 is expected on top of 5850.
    f.setClientSize(7200, 5850);
    EXPECT_DOUBLE_EQ(f.clientWidth(), 7200);
    EXPECT_DOUBLE_EQ(f.clientHeight(), 5850);
    EXPECT_GT(f.width(), 7200);
    EXPECT_GT(f.height(), 5850 + 300);

    f.setBorderStyle(BorderStyle::None);
    EXPECT_DOUBLE_EQ(f.clientWidth(), f.width());

    f.setWindowState(WindowState::Maximized);
    EXPECT_EQ(f.left(), 0);
    EXPECT_EQ(f.width(), 12000);
    EXPECT_EQ(f.height(), 9000);
    // Going back to Normal must bring back a position away from the left edge, not keep the 0 of
    // the maximised window.
    f.setWindowState(WindowState::Normal);
    EXPECT_GT(f.left(), 0);
}

TEST(Forms, ResizeFiresAfterTheFirstShowing)
{
    Application app;
    testing::registerTestForms(app);
    auto& f = app.form<LifeForm>();
    f.setWidth(5000); // not shown yet: the first showing reports the size
    f.setWindowState(WindowState::Maximized);
    EXPECT_EQ(std::count(journal().begin(), journal().end(), "LifeForm.Form_Resize"), 0);
    f.show();
    f.setWindowState(WindowState::Normal);
    f.setHeight(2000);
    f.move(10, 10); // a move is no resize
    // Three in all: the first showing, the return from Maximized and the new height. The width and
    // state set before the showing add none of their own.
    EXPECT_EQ(std::count(journal().begin(), journal().end(), "LifeForm.Form_Resize"), 3);
}

// Turns each notification into one line of text in order of arrival, so a test can compare the
// whole history, order included, with a single list.
class RecordingObserver : public Observer {
public:
    std::vector<std::string> events;
    void formCreated(Form& f) override { events.push_back("created " + f.name()); }
    void formLoaded(Form& f) override { events.push_back("loaded " + f.name()); }
    void formUnloaded(Form& f) override { events.push_back("unloaded " + f.name()); }
    void formShown(Form& f) override { events.push_back("shown " + f.name()); }
    void formHidden(Form& f) override { events.push_back("hidden " + f.name()); }
    void controlChanged(Control& c, std::string_view p) override
    {
        events.push_back("changed " + c.path() + " " + std::string(p));
    }
};

TEST(Forms, ObserversHearChangesOfAnnouncedForms)
{
    Application app;
    testing::registerTestForms(app);
    RecordingObserver rec;
    app.addObserver(&rec);
    app.show("PlainForm");
    app.form<PlainForm>().Label1.setCaption("x");
    app.hide("PlainForm");
    app.unload("PlainForm");
    // rec is declared after app and so is destroyed before it. It has to be removed while alive,
    // or app would be left with the address of a dead object.
    app.removeObserver(&rec);
    // The form was hidden before the unload, so hidden appears once and unloading adds no second
    // entry.
    EXPECT_EQ(rec.events, (std::vector<std::string>{"created PlainForm", "loaded PlainForm", "shown PlainForm",
                                                     "changed PlainForm.Label1 Caption", "hidden PlainForm",
                                                     "unloaded PlainForm"}));
}

} // namespace
} // namespace zirta::ui
