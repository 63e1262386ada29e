/*
 * Drives the solid slab windows Form20 and Form21 inside a running program and checks what the
 * user would meet there: menu and help routing, the shared exposure-class state, when printing is
 * allowed, and the values a window opens with. The fixture tests show Form0 or Form20 first, then
 * act through the driver and read results from the form objects or the program state. Boxes raised
 * by a calculation stay unchecked until messages() drains them, so it is called after a press to
 * keep one press's texts out of the next comparison. The text formatting test needs no window at
 * all.
 */
#include "slabs/windows/Form20.h"
#include "program/ProgramTest.h"
#include "slabs/windows/Form21.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/FormAjuda.h"
#include "shared/ProgramState.h"
#include "toolkit/Driver.h"
#include "toolkit/Toolkit.h"

namespace zirta::slabs {
namespace {

struct SlabProgram : program::testing::ProgramTest {
    // Reads every message box shown so far.
    std::vector<std::string> messages()
    {
        std::vector<std::string> out;
        // Marking the record as checked is what moves the loop on; without it the same message
        // would come back forever. The text is copied out first.
        while (const ui::MessageBoxRecord* m = d.nextUncheckedMessage()) {
            out.push_back(m->text);
            d.markMessageChecked();
        }
        return out;
    }
    // The boxes of the worked example.
    void workedExample()
    {
        // Form20 must be showing already. Callers retype single boxes afterwards to steer the
        // calculation into the branch they want.
        retype("Form20.Text1", "25");
        retype("Form20.Text2", "500");
        retype("Form20.Text3", "210");
        retype("Form20.Text4", "10");
        retype("Form20.Text5", "7");
        retype("Form20.Text6", "8");
        // A failed ASSERT leaves only this helper, not the test that called it, so the caller goes
        // on with the selection missing.
        ASSERT_TRUE(d.select("Form20.List1", "10.0"));
        ASSERT_TRUE(d.select("Form20.List6", "1"));
    }
};

TEST_F(SlabProgram, MenuOpensTheModuleWindows)
{
    struct Case {
        std::vector<std::string> menu;
        const char* window;
        const char* help;
    };
    for (const Case& c : {Case{{"Lajes maciças", "Flexão simples"}, "Form20", "Lajes maciças - Flexão simples"},
                          Case{{"Lajes maciças", "Cisalhamento"}, "Form21", "Lajes maciças - Cisalhamento"}}) {
        SCOPED_TRACE(c.window);
        app.show("Form0");
        ASSERT_TRUE(d.menu("Form0", c.menu));
        ui::Form* w = app.find(c.window);
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(w->visible());
        EXPECT_NE(dynamic_cast<app::ModuleWindow*>(w), nullptr);
        auto& module = static_cast<app::ModuleWindow&>(*w);
        EXPECT_FALSE(module.Toolbar1.button("Imprimir").enabled());
        // Its help document is in the data folder: "Ajuda" shows it, not the missing-file notice.
        ASSERT_TRUE(d.toolbar(c.window, "Ajuda"));
        auto* ajuda = app.find<app::FormAjuda>();
        ASSERT_NE(ajuda, nullptr);
        // rfind with start 0 matches at the beginning only, so this is a "starts with" check.
        EXPECT_EQ(ajuda->RichTextBox1.text().rfind(c.help, 0), 0u) << ajuda->RichTextBox1.text();
        // "Novo" unloads the window rather than hiding it, so the lookup by name no longer counts
        // it as loaded.
        ASSERT_TRUE(d.toolbar(c.window, "Novo"));
        EXPECT_FALSE(app.isLoaded(c.window));
    }
}

TEST_F(SlabProgram, HelpIndexShowsTheSlabDocuments)
{
    app.show("Form0");
    ASSERT_TRUE(d.menu("Form0", {"Ajuda", "Ajuda do ZIRTA"}));
    // The first topic at once, then the shear topic.
    ASSERT_TRUE(d.click("Form0Help.Command2"));
    auto* ajuda = app.find<app::FormAjuda>();
    ASSERT_NE(ajuda, nullptr);
    EXPECT_EQ(ajuda->RichTextBox1.text().rfind("Lajes maciças - Flexão simples\n", 0), 0u);
    ASSERT_TRUE(d.select("Form0Help.List1", "Laje maciça - Cisalhamento"));
    ASSERT_TRUE(d.click("Form0Help.Command2"));
    // The window pointer from the first topic is still used: the second topic replaces the text in
    // the same help window.
    EXPECT_EQ(ajuda->RichTextBox1.text().rfind("Lajes maciças - Cisalhamento\n", 0), 0u);
}

// The exposure-class variables are written as soon as the class list is read, before its checks,
// and only by a calculation that gets that far.
TEST_F(SlabProgram, ClassVariablesWrittenAtTheClassStep)
{
    struct Case {
        const char* name;
        const char* fck;
        int classe;  // 0: no selection
        int classeAfter;
        double lajeAfter;
        double vigaAfter;
    };
    const std::vector<Case> cases = {
        {"class 4 with C35 stops at its minimum fck", "35", 4, 4, 4.5, 5.0},
        {"no class writes 0 and keeps the covers", "25", 0, 0, 9.0, 9.5},
        {"class 2 goes through", "25", 2, 2, 2.5, 3.0},
        {"fck above 90 stops before the class", "95", 3, 7, 9.0, 9.5},
    };
    app.show("Form20");
    auto& w = app.form<Form20>();
    workedExample();
    retype("Form20.Text5", "6");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& state = shared::programState();
        // Marker values that no case writes. Finding 7, 9.0 and 9.5 afterwards proves the class
        // step was not reached; 0 with 9.0 and 9.5 proves it ran but had no class to take covers
        // from.
        state.ClasseAgressividade = 7;
        state.CobrimentoLaje = 9.0;
        state.CobrimentoViga = 9.5;
        retype("Form20.Text1", c.fck);
        // Classes count from 1 and list rows from 0: class 4 is row 3, and 0 becomes -1, which
        // clears the selection.
        w.List6.setListIndex(c.classe - 1);
        ASSERT_TRUE(d.click("Form20.Command1"));
        messages();
        EXPECT_EQ(state.ClasseAgressividade, c.classeAfter);
        EXPECT_EQ(state.CobrimentoLaje, c.lajeAfter);
        EXPECT_EQ(state.CobrimentoViga, c.vigaAfter);
    }
}

TEST_F(SlabProgram, ImprimirEnabledByASuccessOnly)
{
    app.show("Form20");
    auto& w = app.form<Form20>();
    auto& imprimir = w.Toolbar1.button("Imprimir");
    workedExample();
    retype("Form20.Text6", "20");  // double reinforcement
    ASSERT_TRUE(d.click("Form20.Command1"));
    EXPECT_EQ(messages(), std::vector<std::string>{"Está resultando armadura dupla. Aumente a espessura da laje."});
    EXPECT_FALSE(imprimir.enabled());
    // A spacing below 7 cm writes As yet is no success.
    retype("Form20.Text2", "600");
    retype("Form20.Text5", "7.5");
    retype("Form20.Text6", "10");
    ASSERT_TRUE(d.select("Form20.List1", "5.0"));
    ASSERT_TRUE(d.click("Form20.Command1"));
    messages();
    // A 5 mm bar has 0.196 cm2, so 3.93 cm2/m needs one every 5.0 cm, under the 7 cm limit.
    EXPECT_EQ(w.Text7.text(), "3.93");
    EXPECT_FALSE(imprimir.enabled());
    // The positive-moment question enables it with either answer.
    ASSERT_TRUE(d.select("Form20.List1", "8.0"));
    retype("Form20.Text5", "7");
    retype("Form20.Text6", "4");
    // The answer is set before the click because the question comes up while the click is being
    // handled.
    d.answer(ui::mb::No);
    ASSERT_TRUE(d.click("Form20.Command1"));
    EXPECT_EQ(messages(), std::vector<std::string>{"Você está dimensionando armadura principal para momento positivo?"});
    // An 8 mm bar has 0.503 cm2: 0.503 / 1.60 x 100 = 31.4 cm, and the box keeps three characters.
    EXPECT_EQ(w.Text9.text(), "31.");  // CA-60: As = 1.60 cm2/m
    EXPECT_TRUE(imprimir.enabled());
    // Once enabled, the button stays enabled through a later press, whatever boxes that press
    // raises.
    retype("Form20.Text1", "15");
    ASSERT_TRUE(d.click("Form20.Command1"));
    messages();
    EXPECT_TRUE(imprimir.enabled());

    app.show("Form21");
    auto& s = app.form<Form21>();
    EXPECT_FALSE(s.Toolbar1.button("Imprimir").enabled());
    retype("Form21.Text5", "20");
    retype("Form21.Text3", "1.5");
    ASSERT_TRUE(d.click("Form21.Command1"));
    messages();
    EXPECT_FALSE(s.Toolbar1.button("Imprimir").enabled());
    // The List1 choice is the only change since the last press, so its absence is what kept
    // printing off.
    ASSERT_TRUE(d.select("Form21.List1", "menor que 50%"));
    ASSERT_TRUE(d.click("Form21.Command1"));
    EXPECT_TRUE(messages().empty());
    EXPECT_TRUE(s.Toolbar1.button("Imprimir").enabled());
    EXPECT_EQ(s.PorcentagemArmadura, "menor que 50%");
}

TEST(SolidSlabTexts, DiameterAndSpacingAsTheirBoxesShowThem)
{
    struct Case {
        double value;
        const char* diameter;
        const char* spacing;
    };
    // The diameter keeps all its digits, while the spacing is cut to three characters, the point
    // included. It is cut and not rounded: 19.5918 gives "19.", not "20".
    for (const Case& c : {Case{5, "5", "5"}, Case{6.3, "6.3", "6.3"}, Case{10, "10", "10"},
                          Case{12.5, "12.5", "12."}, Case{12.566, "12.566", "12."}, Case{8.73, "8.73", "8.7"},
                          Case{20, "20", "20"}, Case{19.5918, "19.5918", "19."}}) {
        EXPECT_EQ(textoDiametro(c.value), c.diameter) << c.value;
        EXPECT_EQ(textoEspacamento(c.value), c.spacing) << c.value;
    }
}

TEST_F(SlabProgram, StartUpSteelOfSlabBars)
{
    // The slab bars take the steel of stirrups and slabs (List2), not that of the other bars.
    app.show("Form0");
    ui::Form& main = *app.find("Form0");
    auto* stirrups = main.control("List2")->as<ui::ListBox>();
    auto* others = main.control("List3")->as<ui::ListBox>();
    auto* modulus = main.control("List5")->as<ui::ListBox>();
    auto* fck = main.control("List1")->as<ui::ListBox>();
    ASSERT_TRUE(stirrups && others && modulus && fck);
    // The two lists get different steels on purpose: 500 in Form20 can then come only from List2,
    // since CA-60 would give 600.
    stirrups->setListIndex(stirrups->findItem("CA-50"));
    others->setListIndex(others->findItem("CA-60"));
    modulus->setListIndex(modulus->findItem("NBR-6118"));
    fck->setListIndex(fck->findItem("35"));
    app.show("Form20");
    auto& w = app.form<Form20>();
    EXPECT_EQ(w.Text1.text(), "35");
    EXPECT_EQ(w.Text2.text(), "500");
    EXPECT_EQ(w.Text3.text(), "210");
    EXPECT_EQ(w.List2.text(), "CEB/90");
    EXPECT_EQ(w.List3.text(), "1.00");
    // -1 is no selection: neither the bar diameter nor the exposure class is chosen for the user.
    EXPECT_EQ(w.List1.listIndex(), -1);
    EXPECT_EQ(w.List6.listIndex(), -1);
    app.show("Form21");
    EXPECT_EQ(app.form<Form21>().Text1.text(), "35");
    EXPECT_EQ(app.form<Form21>().List1.listIndex(), -1);
}

} // namespace
} // namespace zirta::slabs
