// The driver's own refusals: names, keys and characters it cannot deliver.
#include "TestForms.h"

#include <gtest/gtest.h>

namespace zirta::ui {
namespace {

using testing::EntryForm;

// One row of the table below: `step` selects a branch in the test body, and `reason` is the full
// text the driver must answer with.
struct Refused {
    const char* step;
    const char* reason;
};

class DriverRefuses : public ::testing::TestWithParam<Refused> {};

// Each row runs against a fresh application. A new row needs its own branch in the chain, since a
// step that matches none never calls the driver and leaves `s` as constructed.
TEST_P(DriverRefuses, WithAReason)
{
    Application app;
    testing::registerTestForms(app);
    Driver d(app);
    // Only this window is shown, so LifeForm stays unloaded for the "type not loaded" row, while
    // the EntryForm rows get past that check to their own refusal.
    app.show("EntryForm");
    // Held as a std::string so that == compares the text; two const char* would compare addresses.
    const std::string step = GetParam().step;
    Status s;
    if (step == "type unknown window")
        s = d.type("Form99.Text1", "1");
    else if (step == "type no dot")
        s = d.type("EntryForm", "1");
    else if (step == "type not loaded")
        s = d.type("LifeForm.Text1", "1");
    else if (step == "type omega")
        s = d.type("EntryForm.Plain", "Ω");
    else if (step == "type label")
        s = d.type("EntryForm.Label1", "1");
    else if (step == "key name")
        s = d.key("EntryForm.Plain", "F13");
    else if (step == "clear list")
        s = d.clear("EntryForm.List1");
    else if (step == "select box")
        s = d.select("EntryForm.Plain", "x");
    else if (step == "option button")
        s = d.option("EntryForm.Command1");
    else if (step == "toolbar none")
        s = d.toolbar("EntryForm", "Novo");
    else if (step == "menu none")
        s = d.menu("EntryForm", {"Vigas"});
    else if (step == "advance back")
        s = d.advance(-1);
    EXPECT_FALSE(s);
    EXPECT_EQ(s.reason(), GetParam().reason);
}

// The omega row expects the code point, not the bytes: UTF-8 CE A9 gives 0x0E * 64 + 0x29 = 0x3A9.
INSTANTIATE_TEST_SUITE_P(
    Table, DriverRefuses,
    ::testing::Values(Refused{"type unknown window", "there is no window named Form99"},
                      Refused{"type no dot", "\"EntryForm\" does not name a control (Window.Control)"},
                      Refused{"type not loaded", "window LifeForm is not loaded"},
                      Refused{"type omega", "character U+03A9 cannot be typed (not in Windows-1252)"},
                      Refused{"type label", "EntryForm.Label1 cannot take the focus"},
                      Refused{"key name", "unknown key name \"F13\""},
                      Refused{"clear list", "EntryForm.List1 is not a text box"},
                      Refused{"select box", "EntryForm.Plain is not a list box"},
                      Refused{"option button", "EntryForm.Command1 is not an option button"},
                      Refused{"toolbar none", "window EntryForm has no toolbar"},
                      Refused{"menu none", "no menu entry \"Vigas\""},
                      Refused{"advance back", "time cannot go back"}));

TEST(Driver, ReadsWhatControlsShowAndWhereTheFocusIs)
{
    Application app;
    testing::registerTestForms(app);
    Driver d(app);
    app.show("EntryForm");
    auto& f = app.form<EntryForm>();
    f.Label1.setCaption("Resultado");
    f.Command1.setCaption("&CALCULAR");
    EXPECT_EQ(*d.shown("EntryForm.Label1"), "Resultado");
    // The caption comes back as it was set, with the & of its access key still in it.
    EXPECT_EQ(*d.shown("EntryForm.Command1"), "&CALCULAR");
    std::string why;
    // A failed read has no Status to carry the reason, so it goes into the optional second
    // argument.
    EXPECT_FALSE(d.shown("LifeForm.Text1", &why));
    EXPECT_EQ(why, "window LifeForm is not loaded");
    EXPECT_EQ(d.focusPath(), "EntryForm.Decimal");
    ASSERT_TRUE(d.click("EntryForm.Label1")); // labels click but take no focus
    EXPECT_EQ(d.focusPath(), "EntryForm.Decimal");
    // Hiding leaves the window loaded, so the click below is refused as "hidden", not "not
    // loaded", and no focus path is reported meanwhile.
    f.hide();
    EXPECT_EQ(d.focusPath(), "");
    EXPECT_EQ(d.click("EntryForm.Command1").reason(), "window EntryForm is hidden");
}

} // namespace
} // namespace zirta::ui
