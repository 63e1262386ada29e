// The section check windows Form9 / Form11 and their layer windows Form9b / Form11b: what the
// scenarios cannot see (window frames, the toolbar's "Imprimir", the order in which the module's
// windows close, the working arrays of the last calculation).
#include "beams/windows/Form9.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "beams/windows/Form11.h"
#include "beams/windows/Form11b.h"
#include "beams/windows/Form9b.h"
#include "program/ProgramTest.h"
#include "toolkit/Driver.h"
#include "toolkit/Observer.h"

namespace zirta::beams {
namespace {

struct CheckWindows : program::testing::ProgramTest {
    // The text of the oldest message box not yet checked, marked checked.
    std::string message() { return nextMessage("<none>"); }

    // Types the layers (area, depth) into the layer window of `window` for a count of their number.
    void layers(const std::string& window, const std::string& count, const std::string& open,
                const std::string& layerWindow, const std::vector<std::pair<const char*, const char*>>& rows)
    {
        ok(d.clear(window + "." + count));
        ok(d.type(window + "." + count, std::to_string(rows.size())));
        ok(d.click(window + "." + open));
        auto* grid = dynamic_cast<ui::Grid*>(d.control(layerWindow + ".Grade1"));
        ASSERT_NE(grid, nullptr);
        int r = 1;
        for (const auto& [area, depth] : rows) {
            ok(grid->userClickCell(r, 1));
            ok(d.key(layerWindow + ".Grade1", "Delete"));
            ok(d.type(layerWindow + ".Grade1", area));
            ok(d.key(layerWindow + ".Grade1", "Right"));
            ok(d.key(layerWindow + ".Grade1", "Delete"));
            ok(d.type(layerWindow + ".Grade1", depth));
            ++r;
        }
        ok(d.click(layerWindow + ".Command2"));
    }
};

TEST_F(CheckWindows, LayerWindowsHaveNoControlBoxAndLoadHiddenWithTheHeaderOnly)
{
    for (const char* name : {"Form9", "Form11"}) {
        SCOPED_TRACE(name);
        app.show(name);
        auto* layer = dynamic_cast<LayerWindow*>(app.find(std::string(name) + "b"));
        ASSERT_NE(layer, nullptr);
        EXPECT_FALSE(layer->visible());
        EXPECT_FALSE(layer->controlBox());
        EXPECT_FALSE(layer->minButton());
        EXPECT_FALSE(layer->maxButton());
        EXPECT_EQ(layer->Grade1.rows(), 1);
        EXPECT_EQ(layer->Grade1.cols(), 3);
        EXPECT_EQ(layer->Command2.caption(), "&OK");
    }
    EXPECT_EQ(app.form<Form9b>().defaultButton(), nullptr);
    EXPECT_EQ(app.form<Form11b>().defaultButton(), &app.form<Form11b>().Command2);
    EXPECT_EQ(app.form<Form9>().defaultButton(), &app.form<Form9>().Command4);
    EXPECT_EQ(app.form<Form11>().defaultButton(), &app.form<Form11>().Command3);
}

// "Imprimir" starts disabled, is enabled by a result and stays enabled after a check that stops.
TEST_F(CheckWindows, ImprimirFollowsTheFirstResult)
{
    app.show("Form9");
    Form9& w = app.form<Form9>();
    EXPECT_FALSE(w.Toolbar1.button("Imprimir").enabled());
    ok(d.click("Form9.Command4"));
    EXPECT_EQ(message(), "Atualize os dados das camadas.");
    EXPECT_FALSE(w.Toolbar1.button("Imprimir").enabled());
    layers("Form9", "Text6", "Command3", "Form9b", {{"3", "45"}});
    ok(d.click("Form9.Command4"));
    EXPECT_EQ(*d.shown("Form9.Text7"), "55.17");
    EXPECT_TRUE(w.Toolbar1.button("Imprimir").enabled());
    ok(d.clear("Form9.Text4"));
    ok(d.click("Form9.Command4"));
    EXPECT_EQ(message(), "Forneça um valor positivo para b.");
    EXPECT_EQ(*d.shown("Form9.Text7"), " ");
    EXPECT_TRUE(w.Toolbar1.button("Imprimir").enabled());
    ok(d.toolbar("Form9", "Imprimir"));
    EXPECT_FALSE(w.enabled());
    EXPECT_EQ(*d.shown("FormImprimir.Text3"), "Form9");
}

// The working arrays hold the layers sorted deepest first, with their stresses at the neutral axis
// found: the tension layers yield in domain 3 of the T section, the compressed one is in compression.
TEST_F(CheckWindows, WorkingArraysHoldTheSortedLayersAndTheirStresses)
{
    app.show("Form11");
    layers("Form11", "Text8", "Command4", "Form11b", {{"1", "4"}, {"2", "30"}, {"6", "36"}});
    ok(d.click("Form11.Command3"));
    ASSERT_EQ(d.uncheckedMessages(), 0);
    const Form11& w = app.form<Form11>();
    EXPECT_EQ(*d.shown("Form11.Text9"), "111.77");
    EXPECT_DOUBLE_EQ(w.AlturaUtilCamada[1], 36);
    EXPECT_DOUBLE_EQ(w.AreaCamada[1], 6);
    EXPECT_DOUBLE_EQ(w.AlturaUtilCamada[2], 30);
    EXPECT_DOUBLE_EQ(w.AlturaUtilCamada[3], 4);
    EXPECT_DOUBLE_EQ(w.AreaCamada[3], 1);
    const double fyd = 50 / 1.15;
    EXPECT_NEAR(w.TensaoCamada[1], -fyd, 1e-9);
    EXPECT_NEAR(w.TensaoCamada[2], -fyd, 1e-9);
    EXPECT_GT(w.TensaoCamada[3], 0);
    // The grid keeps the typed order.
    EXPECT_EQ(app.form<Form11b>().Grade1.textMatrix(1, 2), " 4");
}

// "Novo" closes the layer window with its module: Form9b after the help viewer, Form11b first.
TEST_F(CheckWindows, ModuleWindowsCloseInTheirOrder)
{
    struct Case {
        const char* window;
        std::vector<std::string> order;
    };
    const Case cases[] = {
        {"Form9", {"FormAjuda", "Form9b", "Form9", "Form0b"}},
        {"Form11", {"Form11b", "FormAjuda", "Form11", "Form0b"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        app.show(c.window);
        ok(d.toolbar(c.window, "Ajuda"));
        EXPECT_EQ(unloadedBy([&] { ok(d.toolbar(c.window, "Novo")); }), c.order);
        EXPECT_TRUE(app.find("Form0")->visible());
    }
}

// While the layer window is open, the check window takes no input; "&OK" gives it back.
TEST_F(CheckWindows, CheckWindowIsDisabledWhileTheLayersAreTyped)
{
    app.show("Form11");
    ok(d.type("Form11.Text8", "2"));
    ok(d.click("Form11.Command4"));
    EXPECT_FALSE(app.form<Form11>().enabled());
    EXPECT_FALSE(d.click("Form11.Command3"));
    EXPECT_FALSE(d.close("Form11b"));
    EXPECT_TRUE(app.form<Form11b>().visible());
    ok(d.click("Form11b.Command2"));
    EXPECT_TRUE(app.form<Form11>().enabled());
    EXPECT_FALSE(app.form<Form11b>().visible());
}

} // namespace
} // namespace zirta::beams
