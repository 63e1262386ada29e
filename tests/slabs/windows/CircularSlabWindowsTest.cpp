#include "slabs/windows/Form24d.h"
#include "slabs/windows/Form24e.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/FormAjuda.h"
#include "program/ProgramTest.h"
#include "shared/ProgramState.h"
#include "toolkit/Driver.h"
#include "toolkit/ClassicText.h"
#include "toolkit/Toolkit.h"

namespace zirta::slabs {
namespace {

struct CircularSlabProgram : program::testing::ProgramTest {
    CircularSlabProgram() { shared::programState().EcsInicial = 25757.9; }

    void retype(const std::string& target, const std::string& text)
    {
        ASSERT_TRUE(d.clear(target));
        ASSERT_TRUE(d.type(target, text));
    }
};

TEST_F(CircularSlabProgram, OpensFromTheMenuWithItsDefaults)
{
    app.show("Form0");
    ASSERT_TRUE(d.menu("Form0", {"Lajes maciças", "Lajes circulares"}));
    auto* w = app.find<Form24d>();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->visible());
    EXPECT_EQ(w->caption(), " ZIRTA");
    EXPECT_EQ(w->Label1.caption(), "LAJES CIRCULARES - CARGA UNIFORME");
    // The five-character box keeps the integer part of the modulus.
    EXPECT_EQ(w->Text2.text(), "25757");
    EXPECT_EQ(w->Text3.text(), "2.5");
    EXPECT_TRUE(w->Option1.value());
    EXPECT_FALSE(w->Option2.value());
    struct Limit {
        ui::TextBox* box;
        int length;
    };
    for (const Limit& l : {Limit{&w->Text1, 2}, Limit{&w->Text2, 5}, Limit{&w->Text3, 3}, Limit{&w->Text4, 5},
                           Limit{&w->Text5, 5}, Limit{&w->Text6, 4}, Limit{&w->Text8, 4}})
        EXPECT_EQ(l.box->maxLength(), l.length) << l.box->name();
    EXPECT_FALSE(w->Toolbar1.button("Imprimir").enabled());
    EXPECT_EQ(w->unloadOrder(), (std::vector<std::string>{"Form24e", "FormAjuda", "Form24d", "Form0b"}));

    // Its help document is in the data folder.
    ASSERT_TRUE(d.toolbar("Form24d", "Ajuda"));
    auto* ajuda = app.find<app::FormAjuda>();
    ASSERT_NE(ajuda, nullptr);
    EXPECT_EQ(ajuda->RichTextBox1.text().rfind("Lajes circulares - Carga uniforme", 0), 0u)
        << ajuda->RichTextBox1.text();
}

TEST_F(CircularSlabProgram, ResultWindowAndPrintButton)
{
    app.show("Form24d");
    retype("Form24d.Text1", "20");
    retype("Form24d.Text4", "5");
    retype("Form24d.Text5", "2");
    retype("Form24d.Text6", "2");
    retype("Form24d.Text8", "10");
    ASSERT_TRUE(d.toolbar("Form24d", "Ajuda"));
    ASSERT_TRUE(d.click("Form24d.Command1"));
    ASSERT_EQ(d.uncheckedMessages(), 0);
    // The calculation hides the help viewer.
    auto* ajuda = app.find<app::FormAjuda>();
    ASSERT_NE(ajuda, nullptr);
    EXPECT_FALSE(ajuda->visible());

    auto& w = app.form<Form24d>();
    auto* r = app.find<Form24e>();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->caption(), "ZIRTA");
    EXPECT_TRUE(r->visible());
    EXPECT_FALSE(w.enabled());
    EXPECT_TRUE(w.visible());
    EXPECT_FALSE(w.Toolbar1.button("Imprimir").enabled());
    // The module state as the calculation left it: inputs in its units, Mer untouched.
    EXPECT_DOUBLE_EQ(w.Laje.Ecs, 25757000);
    EXPECT_DOUBLE_EQ(w.Laje.nu, 0.2);
    EXPECT_DOUBLE_EQ(w.Laje.Mer, 0);
    EXPECT_NEAR(w.Laje.Mres, 7.92, 0.005);
    for (ui::TextBox* box : {&r->Text1, &r->Text2, &r->Text3, &r->Text8, &r->Text9})
        EXPECT_TRUE(box->locked()) << box->name();

    ASSERT_TRUE(d.click("Form24e.Command1"));
    EXPECT_TRUE(w.enabled());
    EXPECT_FALSE(r->visible());
    EXPECT_FALSE(r->Frame1.visible());
    EXPECT_FALSE(r->Frame3.visible());
    EXPECT_FALSE(w.Toolbar1.button("Imprimir").enabled());
}

// Absurd data admitted after the questions: the deflection is far beyond 1E+21 mm. Written in plain
// decimal digits (never with an exponent) it would take more than thirty characters, which its box
// cannot hold whole and the report would print past the page's edge: the calculation is refused with
// the slabs' "too large" message, the result window not shown and the module's state unchanged.
TEST_F(CircularSlabProgram, HugeDeflectionThatCannotStandWholeIsRefused)
{
    app.show("Form24d");
    retype("Form24d.Text1", "20");
    retype("Form24d.Text2", "1");
    retype("Form24d.Text3", "999");
    retype("Form24d.Text4", "99999");
    retype("Form24d.Text5", "99999");
    retype("Form24d.Text6", "9999");
    retype("Form24d.Text8", ".001");
    for (const char* option : {"Form24d.Option1", "Form24d.Option2"}) {
        SCOPED_TRACE(option);
        for (const char* a : {"no", "no", "cancel"})
            ASSERT_TRUE(d.answer(a));
        ASSERT_TRUE(d.option(option));
        const double antes = app.form<Form24d>().Laje.W;
        ASSERT_TRUE(d.click("Form24d.Command1"));
        ASSERT_FALSE(d.messages().empty());
        EXPECT_EQ(d.messages().back().text,
                  "Os dados fornecidos levam a resultados grandes demais para serem mostrados. Verifique os dados da laje.");
        EXPECT_FALSE(app.isLoaded("Form24e") && app.form<Form24e>().visible());
        EXPECT_EQ(app.form<Form24d>().Laje.W, antes);
        EXPECT_TRUE(app.form<Form24d>().Text8.hasFocus());
    }
}

}  // namespace
}  // namespace zirta::slabs
