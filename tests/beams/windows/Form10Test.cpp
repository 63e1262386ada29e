/*
 * Drives the Form10 window through a test driver and checks what it writes to the shared program
 * state, what it hands to its follow-up windows and what it leaves loaded on closing. Tests on the
 * Form10Window fixture start with Form10 already shown. The last test uses the plain DesignProgram
 * instead, because its choices must be set in Form0 before Form10 opens. Where a follow-up window
 * is needed, a ReceivingForm is registered under that window's name first.
 */
#include "beams/windows/Form10.h"

#include <gtest/gtest.h>

#include <string>

#include "Form7TestSupport.h"
#include "shared/ProgramState.h"

namespace zirta::beams {
namespace {

using testing::DesignProgram;
using testing::ReceivingForm;

struct Form10Window : DesignProgram {
    Form10Window() { app.show("Form10"); }
};

TEST_F(Form10Window, ClassVariablesWrittenBeforeTheSectionChecks)
{
    auto& state = shared::programState();
    ASSERT_TRUE(d.select("Form10.List6", "2"));
    retype("Form10.Text1", "25");
    // The flange check rejects equality too: 60 against 60 is enough to raise the message.
    retype("Form10.Text6", "60");  // bw equal to bf
    ASSERT_TRUE(d.click("Form10.Command3"));
    ASSERT_NE(d.nextUncheckedMessage(), nullptr);
    EXPECT_EQ(d.nextUncheckedMessage()->text, "A largura da mesa deve ser maior que a largura da nervura.");
    d.markMessageChecked();
    EXPECT_TRUE(d.hasFocus("Form10.Text6"));
    // The click ended in an error, yet class 2 and its covers of 2.5 and 3.0 are already in the
    // shared state.
    EXPECT_EQ(state.ClasseAgressividade, 2);
    EXPECT_EQ(state.CobrimentoLaje, 2.5);
    EXPECT_EQ(state.CobrimentoViga, 3.0);
    EXPECT_FALSE(app.form<Form10>().Command4.enabled());
}

TEST_F(Form10Window, DetalhamentoHandsTheShownTextsToTheArrangementWindow)
{
    app.registerForm("Form10b", [](ui::Application& a) { return std::make_unique<ReceivingForm>(a); });
    ASSERT_TRUE(d.select("Form10.List6", "1"));
    ASSERT_TRUE(d.type("Form10.Text10", "200"));
    ASSERT_TRUE(d.click("Form10.Command3"));
    EXPECT_EQ(d.uncheckedMessages(), 0);
    EXPECT_TRUE(app.form<Form10>().Toolbar1.button("Imprimir").enabled());
    ASSERT_TRUE(d.click("Form10.Command4"));
    auto* form10b = dynamic_cast<ReceivingForm*>(app.find("Form10b"));
    ASSERT_NE(form10b, nullptr);
    EXPECT_TRUE(form10b->visible());
    // Text1 is still empty while the window loads; the results arrive afterwards, so a load
    // handler cannot rely on them.
    EXPECT_EQ(form10b->text1AtLoad, "");
    EXPECT_EQ(form10b->Text1.text(), "20.65");
    EXPECT_EQ(form10b->Text2.text(), "4.24");
    EXPECT_FALSE(app.find("Form10")->visible());
}

TEST_F(Form10Window, ClosingUnloadsTheModuleWindowsInOrder)
{
    app.registerForm("Form10b", [](ui::Application& a) { return std::make_unique<ReceivingForm>(a); });
    app.registerForm("Form10c", [](ui::Application& a) { return std::make_unique<ReceivingForm>(a); });
    app.load("Form10c");
    app.load("Form10b");
    ASSERT_TRUE(d.toolbar("Form10", "Novo"));
    for (const char* name : {"Form10c", "Form10b", "FormAjuda", "Form10", "Form0b"})
        EXPECT_FALSE(app.isLoaded(name)) << name;
    EXPECT_TRUE(app.find("Form0") && app.find("Form0")->visible());
}

TEST_F(DesignProgram, Form10CopiesTheMaterialChoices)
{
    ui::Form& form0 = app.load("Form0");
    auto list = [&](const char* name) { return form0.control(name)->as<ui::ListBox>(); };
    // Items are looked up by their text, so the test does not depend on their position in the
    // list.
    list("List1")->setListIndex(list("List1")->findItem("90"));
    list("List3")->setListIndex(list("List3")->findItem("CA-50"));
    list("List5")->setListIndex(list("List5")->findItem("CEB/90"));
    app.show("Form10");
    EXPECT_EQ(shown("Form10.Text1"), "90");
    EXPECT_EQ(shown("Form10.Text2"), "500");
    EXPECT_EQ(shown("Form10.Text3"), "200");
    EXPECT_EQ(shown("Form10.Text10"), "");
}

} // namespace
} // namespace zirta::beams
