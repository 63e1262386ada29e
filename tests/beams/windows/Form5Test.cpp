/*
 * Checks the Form5 window by typing a load, choosing a diameter and pressing Command1, then
 * comparing the boxes with the core shear functions called directly. The tests share a fixture
 * that opens the window, and gtest builds a new one for each test, so no typed value or enabled
 * button carries over. Messages raised on purpose are marked as checked, which lets a final count
 * of zero reveal unexpected ones.
 */
#include "beams/windows/Form5.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Form7TestSupport.h"
#include "app/FormAjuda.h"
#include "beams/core/Shear.h"
#include "toolkit/ClassicText.h"

namespace zirta::beams {
namespace {

using testing::DesignProgram;

struct Form5Window : DesignProgram {
    Form5Window() { app.show("Form5"); }
    Form5& w() { return app.form<Form5>(); }
    bool imprimir() { return w().Toolbar1.button("Imprimir").enabled(); }
};

TEST_F(Form5Window, OpensCentredWithPrintingOff)
{
    const auto& screen = app.screen();
    // A tolerance of 1 absorbs rounding of the centred position.
    EXPECT_NEAR(w().left(), (screen.width - w().width()) / 2, 1);
    EXPECT_NEAR(w().top(), (screen.height - w().height()) / 2, 1);
    EXPECT_FALSE(imprimir());
    EXPECT_EQ(w().List1.listIndex(), -1);
    EXPECT_EQ(w().List1.listCount(), 6);
    EXPECT_EQ(w().List1.toolTipText(), "Consulte a Ajuda para ver os diâmetros comerciais");
    EXPECT_EQ(w().Command1.toolTipText(), "Realizar o dimensionamento");
    EXPECT_EQ(w().reportKey(), "Form5");
}

// "Imprimir" is enabled by the first calculation that ends with results and never disabled again,
// whatever stops a later one.
TEST_F(Form5Window, PrintingStaysOnOnceEnabled)
{
    ASSERT_TRUE(d.type("Form5.Text5", "300"));
    ASSERT_TRUE(d.select("Form5.List1", "5.0"));
    ASSERT_TRUE(d.click("Form5.Command1"));  // the strut crushes
    d.markMessageChecked();
    EXPECT_FALSE(imprimir());
    // Only the load changes here; the diameter chosen above stays selected for every later click.
    retype("Form5.Text5", "100");
    ASSERT_TRUE(d.click("Form5.Command1"));
    EXPECT_TRUE(imprimir());
    // Two different stops are tried after a success: an empty load and the crushing load from the
    // start.
    for (const char* vk : {"", "300"}) {
        SCOPED_TRACE(vk);
        retype("Form5.Text5", vk);
        ASSERT_TRUE(d.click("Form5.Command1"));
        d.markMessageChecked();
        EXPECT_TRUE(imprimir());
        // A stopped calculation leaves a single space in the box, not an empty string, and the
        // earlier result is gone.
        EXPECT_EQ(shown("Form5.Text6"), " ");
    }
    EXPECT_EQ(d.uncheckedMessages(), 0);
}

// The screen shows what the design gives: the boxes agree with the core for every diameter.
TEST_F(Form5Window, BoxesFollowTheCore)
{
    ASSERT_TRUE(d.type("Form5.Text5", "120"));
    // Only the 120 was typed in the window. The other arguments must equal the values Form5 opens
    // with, so a changed default there has to be changed here as well.
    const auto design = DimensionaCortante(20, 600, 20, 36, 120, 1.4, 1.15, 1.4);
    ASSERT_TRUE(design.ok());
    // The spacing limit does not depend on the diameter, so it is computed once, before the loop.
    const double smax = EspacamentoMaximoEstribos(design->tauWd, design->tauWu, 36);
    for (const char* item : {"5.0", "6.0", "6.3", "7.0", "8.0", "9.5"}) {
        SCOPED_TRACE(item);
        ASSERT_TRUE(d.select("Form5.List1", item));
        ASSERT_TRUE(d.click("Form5.Command1"));
        const auto a = ArranjaEstribos(design->asw, ui::val(item), smax);
        ASSERT_TRUE(a.ok());
        EXPECT_EQ(shown("Form5.Text6"), ui::ArredondaResultado(design->asw));
        EXPECT_EQ(shown("Form5.Text7"), ui::plainText(ui::val(item)));
        // The cast drops the fraction, so a spacing of 12.7 would show as 12; rounding up would
        // show a wider spacing than the one calculated.
        EXPECT_EQ(shown("Form5.Text8"), std::to_string(static_cast<int>(a->s)));
        EXPECT_EQ(shown("Form5.Text9"), std::to_string(a->legs));
        EXPECT_EQ(a->legs % 2, 0);
    }
    EXPECT_EQ(d.uncheckedMessages(), 0);
}

TEST_F(Form5Window, HelpDocumentIsThere)
{
    ASSERT_TRUE(d.toolbar("Form5", "Ajuda"));
    auto* ajuda = app.find<app::FormAjuda>();
    ASSERT_NE(ajuda, nullptr);
    EXPECT_TRUE(ajuda->visible());
    EXPECT_FALSE(ajuda->RichTextBox1.fileName().empty());
    // The viewer could be visible with only a notice in it, so the text is searched for a word of
    // the topic and for the absence of the not-found wording.
    EXPECT_NE(ajuda->RichTextBox1.text().find("estribos"), std::string::npos);
    EXPECT_EQ(ajuda->RichTextBox1.text().find("não foi encontrado"), std::string::npos);
}

} // namespace
} // namespace zirta::beams
