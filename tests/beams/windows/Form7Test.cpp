/*
 * Drives the Form7 design window through its controls, as a user would, and checks what comes out:
 * messages, result boxes, button states and the shared program state. The fixture opens the
 * window, the test driver types, selects and clicks, and the expectations read the controls or the
 * state behind them. The later tests follow the results out of the window, with a small receiving
 * form registered under the name of the real arrangement window, and then the closing of the
 * module. The last one goes the other way, from the start-up dialog into Form7.
 */
#include "beams/windows/Form7.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Form7TestSupport.h"
#include "shared/ProgramState.h"

namespace zirta::beams {
namespace {

using testing::DesignProgram;
using testing::ReceivingForm;

// GoogleTest builds a new fixture for each test, so every test on this type starts with a newly
// shown Form7. A test that must prepare something before the window opens has to use DesignProgram
// directly.
struct Form7Window : DesignProgram {
    Form7Window() { app.show("Form7"); }
};

// The exposure-class variables are written as soon as the class list is read, before any later
// check, and only by a calculation that gets that far.
TEST_F(Form7Window, ClassVariablesWrittenAtTheClassCheck)
{
    struct Case {
        const char* name;
        const char* fck;
        const char* classe; // "" for no selection
        const char* message;
        // The three expected values equal the seeds 7, 9.0 and 9.5 where the calculation must
        // leave the variable alone.
        int classeAfter;
        double lajeAfter;
        double vigaAfter;
    };
    const std::vector<Case> cases = {
        {"class 2 stops at its minimum fck", "20", "2",
         "A resistência à compressão escolhida é menor do que a mínima exigida para essa classe de agressividade "
         "ambiental. Aumente o valor de fck.",
         2, 2.5, 3.0},
        {"class 3 stops later, at the moment", "30", "3", "Forneça um valor não nulo para Mk.", 3, 3.5, 4.0},
        {"class 4 stops at its minimum fck", "35", "4",
         "A resistência à compressão escolhida é menor do que a mínima exigida para essa classe de agressividade "
         "ambiental. Aumente o valor de fck.",
         4, 4.5, 5.0},
        {"no class writes 0 and keeps the covers", "20", "", "Escolha a classe de agressividade ambiental.", 0, 9.0,
         9.5},
        {"fck below 20 stops before the class", "19", "2",
         "A menor resistência admitida na NBR-6118 é igual a 20 MPa. Aumente o valor de fck.", 7, 9.0, 9.5},
    };
    auto& w = app.form<Form7>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& state = shared::programState();
        // The seeds differ from every value a class writes, so an untouched variable can be told
        // from a rewritten one. They are set again for each case because the state outlives the
        // iteration.
        state.ClasseAgressividade = 7;
        state.CobrimentoLaje = 9.0;
        state.CobrimentoViga = 9.5;
        retype("Form7.Text1", c.fck);
        // With the moment empty, even a case that passes the class check ends in a message: class
        // 3 with fck 30 gets past its minimum and stops at Mk.
        retype("Form7.Text6", "");
        if (*c.classe)
            ASSERT_TRUE(d.select("Form7.List6", c.classe));
        else
            w.List6.setListIndex(-1);
        // The window stays open between cases, so the list would otherwise keep the class of the
        // case before; index -1 clears it.
        ASSERT_TRUE(d.click("Form7.Command1"));
        ASSERT_NE(d.nextUncheckedMessage(), nullptr);
        EXPECT_EQ(d.nextUncheckedMessage()->text, c.message);
        EXPECT_EQ(d.nextUncheckedMessage()->title, "ZIRTA");
        EXPECT_EQ(d.nextUncheckedMessage()->style, 48);
        // Without this the next case would read this message again instead of its own.
        d.markMessageChecked();
        EXPECT_EQ(state.ClasseAgressividade, c.classeAfter);
        EXPECT_EQ(state.CobrimentoLaje, c.lajeAfter);
        EXPECT_EQ(state.CobrimentoViga, c.vigaAfter);
    }
}

TEST_F(Form7Window, ResultsAndButtonsOfASuccessfulCalculation)
{
    auto& w = app.form<Form7>();
    // Both buttons start disabled, so finding them enabled below shows that the calculation did
    // it.
    EXPECT_FALSE(w.Command3.enabled());
    EXPECT_FALSE(w.Toolbar1.button("Imprimir").enabled());
    ASSERT_TRUE(d.select("Form7.List6", "1"));
    ASSERT_TRUE(d.type("Form7.Text6", "100"));
    ASSERT_TRUE(d.click("Form7.Command1"));
    EXPECT_EQ(d.uncheckedMessages(), 0);
    EXPECT_EQ(w.Text7.text(), "10.62");
    EXPECT_EQ(w.Text8.text(), "3.38");
    EXPECT_TRUE(w.Command3.enabled());
    EXPECT_TRUE(w.Toolbar1.button("Imprimir").enabled());
    EXPECT_EQ(shared::programState().ClasseAgressividade, 1);
    EXPECT_EQ(shared::programState().CobrimentoViga, 2.5);
}

TEST_F(Form7Window, KeyFiltersOfTheBoxes)
{
    // The moment takes a sign; the other boxes refuse it with a beep. A comma becomes a point.
    ASSERT_TRUE(d.type("Form7.Text6", "-12,5"));
    EXPECT_EQ(shown("Form7.Text6"), "-12.5");
    EXPECT_EQ(d.beeps(), 0);
    retype("Form7.Text4", "");
    // The minus and the letter are refused with one beep each, which leaves "40" and a count of 2.
    // The count runs on through the test, so the Backspace below brings it to 3.
    ASSERT_TRUE(d.type("Form7.Text4", "-4a0"));
    EXPECT_EQ(shown("Form7.Text4"), "40");
    EXPECT_EQ(d.beeps(), 2);
    // Backspace is refused too, with a beep.
    ASSERT_TRUE(d.key("Form7.Text4", "Backspace"));
    EXPECT_EQ(shown("Form7.Text4"), "40");
    EXPECT_EQ(d.beeps(), 3);
    // Maximum lengths.
    struct Box {
        const char* name;
        int maxLength;
    };
    for (const Box& b : std::vector<Box>{{"Text1", 2}, {"Text2", 3}, {"Text9", 3}, {"Text13", 4}, {"Text14", 4},
                                         {"Text15", 4}, {"Text3", 6}, {"Text4", 6}, {"Text5", 6}, {"Text10", 4},
                                         {"Text6", 8}}) {
        SCOPED_TRACE(b.name);
        const std::string target = std::string("Form7.") + b.name;
        retype(target, "");
        // Ten digits exceed the longest limit, 8, and none is refused by the key filter, so only
        // the length cuts the text: a limit of 3 leaves "123".
        ASSERT_TRUE(d.type(target, "1234567890"));
        EXPECT_EQ(shown(target), std::string("1234567890").substr(0, b.maxLength));
    }
}

TEST_F(Form7Window, DetalhamentoHandsTheShownTextsToTheArrangementWindow)
{
    // Must come before Command3 is clicked, since that click loads whatever is registered as
    // "Form8".
    app.registerForm("Form8", [](ui::Application& a) { return std::make_unique<ReceivingForm>(a); });
    // The help window is opened only so that the handover can be seen to hide it.
    ASSERT_TRUE(d.toolbar("Form7", "Ajuda"));
    ASSERT_TRUE(app.find("FormAjuda") && app.find("FormAjuda")->visible());
    ASSERT_TRUE(d.select("Form7.List6", "1"));
    ASSERT_TRUE(d.type("Form7.Text6", "100"));
    ASSERT_TRUE(d.click("Form7.Command1"));
    ASSERT_TRUE(d.click("Form7.Command3"));
    auto* form8 = dynamic_cast<ReceivingForm*>(app.find("Form8"));
    ASSERT_NE(form8, nullptr);
    EXPECT_TRUE(form8->visible());
    // The member starts as "not loaded", so an empty string also proves that Form_Load ran.
    EXPECT_EQ(form8->text1AtLoad, "");  // written after its load
    EXPECT_EQ(form8->Text1.text(), "10.62");
    EXPECT_EQ(form8->Text2.text(), "3.38");
    EXPECT_FALSE(app.find("Form7")->visible());
    EXPECT_FALSE(app.find("FormAjuda")->visible());
    EXPECT_TRUE(app.find("Form0b")->visible());
}

TEST_F(Form7Window, DetalhamentoAfterAStopHandsBlanks)
{
    app.registerForm("Form8", [](ui::Application& a) { return std::make_unique<ReceivingForm>(a); });
    ASSERT_TRUE(d.select("Form7.List6", "1"));
    ASSERT_TRUE(d.type("Form7.Text6", "50"));
    // This first, successful calculation enables Command3. The second stops at the empty moment
    // but leaves the button usable, so the click hands over what the stop left in the boxes, not
    // the earlier results.
    ASSERT_TRUE(d.click("Form7.Command1"));
    retype("Form7.Text6", "");
    ASSERT_TRUE(d.click("Form7.Command1"));
    d.markMessageChecked();
    ASSERT_TRUE(d.click("Form7.Command3"));
    auto* form8 = dynamic_cast<ReceivingForm*>(app.find("Form8"));
    ASSERT_NE(form8, nullptr);
    // A blank is a single space here, not an empty string.
    EXPECT_EQ(form8->Text1.text(), " ");
    EXPECT_EQ(form8->Text2.text(), " ");
}

TEST_F(Form7Window, ClosingUnloadsTheModuleWindowsInOrder)
{
    app.registerForm("Form8", [](ui::Application& a) { return std::make_unique<ReceivingForm>(a); });
    // Loaded but never shown: closing Form7 has to unload it all the same.
    app.load("Form8");
    ASSERT_TRUE(d.close("Form7"));
    EXPECT_FALSE(app.isLoaded("Form7"));
    EXPECT_FALSE(app.isLoaded("Form8"));
    EXPECT_FALSE(app.isLoaded("Form0b"));
    EXPECT_TRUE(app.find("Form0") && app.find("Form0")->visible());
}

// The material boxes start from the choices of the start-up dialog.
TEST_F(DesignProgram, Form7CopiesTheMaterialChoices)
{
    // Form0 is loaded and its lists are set before Form7 is shown, because the choices are
    // expected in the boxes as soon as it opens.
    ui::Form& form0 = app.load("Form0");
    auto list = [&](const char* name) { return form0.control(name)->as<ui::ListBox>(); };
    list("List1")->setListIndex(list("List1")->findItem("35"));
    list("List3")->setListIndex(list("List3")->findItem("CA-60"));
    list("List5")->setListIndex(list("List5")->findItem("NBR-6118"));
    app.show("Form7");
    EXPECT_EQ(shown("Form7.Text1"), "35");
    // CA-60 arrives as 600, ten times the number in its name.
    EXPECT_EQ(shown("Form7.Text2"), "600");
    EXPECT_EQ(shown("Form7.Text9"), "210");
    EXPECT_EQ(shown("Form7.List2"), "CEB/90");
    EXPECT_EQ(shown("Form7.List3"), "1.00");
    // The class has no default here, so the user still has to choose one before calculating.
    EXPECT_EQ(shown("Form7.List6"), "");
}

} // namespace
} // namespace zirta::beams
