/*
 * Runs the torsion design through Form6 and reads the answer in Form6b, the result window that the
 * calculation brings up. Form6 is hidden while the results are shown, so a test that calculates
 * repeatedly leaves Form6b through Command2 before entering the next loads. Expected values come
 * from calling the core with the same loads and applying the display rounding. Printing from Form6
 * has to stay off throughout, even after a successful calculation.
 */
#include "beams/windows/Form6.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Form7TestSupport.h"
#include "beams/core/Torsion.h"
#include "beams/windows/Form6b.h"
#include "toolkit/ClassicText.h"

namespace zirta::beams {
namespace {

using testing::DesignProgram;

struct Form6Window : DesignProgram {
    Form6Window() { app.show("Form6"); }
    Form6& w() { return app.form<Form6>(); }
    bool imprimir() { return w().Toolbar1.button("Imprimir").enabled(); }
    // An ASSERT that fails in this helper returns from the helper only, and the calling test
    // carries on with its next statement.
    void loads(const char* mk, const char* vk, const char* tk, const char* phi)
    {
        retype("Form6.Text10", mk);
        retype("Form6.Text11", vk);
        retype("Form6.Text12", tk);
        ASSERT_TRUE(d.select("Form6.List1", phi));
    }
};

TEST_F(Form6Window, OpensCentredWithPrintingOffForGood)
{
    const auto& screen = app.screen();
    EXPECT_NEAR(w().left(), (screen.width - w().width()) / 2, 1);
    EXPECT_NEAR(w().top(), (screen.height - w().height()) / 2, 1);
    EXPECT_EQ(w().List1.listIndex(), -1);
    // The second and third lists open with their first item chosen, so only the diameter in List1
    // has to be selected before calculating.
    EXPECT_EQ(w().List2.listIndex(), 0);
    EXPECT_EQ(w().List3.listIndex(), 0);
    EXPECT_EQ(w().List1.toolTipText(), "Consulte a Ajuda para ver os diâmetros comerciais");
    EXPECT_EQ(w().List2.toolTipText(), "Critério de ductilidade. Consulte a Ajuda.");
    EXPECT_EQ(w().List3.toolTipText(), "Coeficiente de redistribuição de momentos. Consulte a Ajuda.");
    EXPECT_EQ(w().Command1.caption(), "&CALCULAR");
    EXPECT_EQ(w().helpDocument(), "C:/zirta/ajuda/Ajuda6.rtf");
    EXPECT_EQ(w().unloadOrder(), (std::vector<std::string>{"FormAjuda", "Form6b", "Form6", "Form0b"}));
    EXPECT_FALSE(imprimir());

    loads("50", "80", "10", "6.3");
    ASSERT_TRUE(d.click("Form6.Command1"));
    ASSERT_EQ(d.uncheckedMessages(), 0);
    // Going back from the results is the moment when the button could have been enabled, so its
    // state is read again afterwards.
    ASSERT_TRUE(d.click("Form6b.Command2"));
    EXPECT_FALSE(imprimir());
    // Even pressed from code, the button asks for no report.
    w().Toolbar1.ButtonClick(w().Toolbar1.button("Imprimir"));
    EXPECT_FALSE(app.find("FormImprimir"));
    EXPECT_TRUE(w().enabled());
}

// The result window shows what the core gives, box by box, rounded for display.
TEST_F(Form6Window, ResultBoxesAgreeWithTheCore)
{
    struct Case {
        const char *mk, *vk, *tk, *phi;
    };
    // The third case has torsion alone, with zero moment and zero shear, and must still give
    // results without a message. The first load differs in every case, so it is enough to identify
    // a failure in the trace.
    for (const Case& c : std::vector<Case>{{"50", "80", "10", "6.3"}, {"120", "30", "4", "5.0"},
                                           {"0", "0", "2", "9.5"}, {"80", "120", "6", "8.0"}}) {
        SCOPED_TRACE(c.mk);
        loads(c.mk, c.vk, c.tk, c.phi);
        ASSERT_TRUE(d.click("Form6.Command1"));
        ASSERT_EQ(d.uncheckedMessages(), 0);
        // Only the loads and the diameter are set; the remaining fields keep their defaults, which
        // therefore have to agree with what Form6 opens with.
        TorsionInput in;
        in.mk = ui::val(c.mk);
        in.vk = ui::val(c.vk);
        in.tk = ui::val(c.tk);
        in.diameter = ui::val(c.phi);
        const auto r = DimensionaTorcao(in);
        ASSERT_TRUE(r.ok());
        const TorsionNumbers n = numerosTorcao(*r, in.diameter);
        // The order here is the order of the boxes: entry 0 belongs to Text1 and entry 10, the
        // legs, to Text11. The spacing is floored, so 14.9 would be expected as 14.
        const std::vector<std::string> expected{
            ui::ArredondaResultado(n.as),  ui::ArredondaResultado(n.asPrime), ui::ArredondaResultado(n.asl),
            ui::ArredondaResultado(n.as1), ui::ArredondaResultado(n.as2),     ui::ArredondaResultado(n.as3),
            ui::ArredondaResultado(n.aswV), ui::ArredondaResultado(n.aswT),   ui::plainText(n.diameter),
            std::to_string(static_cast<long>(std::floor(n.spacing))),         std::to_string(n.legs)};
        for (int i = 0; i < 11; ++i)
            EXPECT_EQ(shown("Form6b.Text" + std::to_string(i + 1)), expected[i]) << "Text" << i + 1;
        EXPECT_FALSE(w().visible());
        ASSERT_TRUE(d.click("Form6b.Command2"));
    }
}

// The result window, loaded by the first result, centres itself and puts the help viewer away.
TEST_F(Form6Window, ResultWindowLoad)
{
    // The help viewer must be open before the first calculation, otherwise finding it hidden at
    // the end would prove nothing.
    ASSERT_TRUE(d.toolbar("Form6", "Ajuda"));
    ASSERT_NE(app.find("FormAjuda"), nullptr);
    ASSERT_TRUE(app.find("FormAjuda")->visible());
    loads("50", "80", "10", "6.3");
    ASSERT_TRUE(d.click("Form6.Command1"));
    auto& r = app.form<Form6b>();
    const auto& screen = app.screen();
    EXPECT_NEAR(r.left(), (screen.width - r.width()) / 2, 1);
    EXPECT_NEAR(r.top(), (screen.height - r.height()) / 2, 1);
    // The viewer is hidden but still loaded, since find has to return it for this check.
    EXPECT_FALSE(app.find("FormAjuda")->visible());
    EXPECT_EQ(r.Command7.caption(), "Im&primir");
    EXPECT_EQ(r.Command2.caption(), "&Voltar");
}

} // namespace
} // namespace zirta::beams
