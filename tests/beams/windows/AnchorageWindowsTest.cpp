/*
 * Drives the three anchorage windows through the running program and checks their opening state,
 * the materials copied from the start-up window, the decimal filter, the help document and one
 * splice calculation. The tests get a window by name through the shared fixture, act on it through
 * the driver or its controls, and read the boxes back. Where a test goes through several windows
 * in a row, it closes each with "Novo" before opening the next, so no inputs carry over.
 */
#include "beams/windows/AnchorageWindow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Form7TestSupport.h"
#include "app/FormAjuda.h"
#include "beams/windows/Form36.h"
#include "beams/windows/Form37.h"
#include "beams/windows/Form38.h"

namespace zirta::beams {
namespace {

using testing::DesignProgram;

struct AnchorageWindows : DesignProgram {
    // ZIRTA_SOURCE_DIR has to be a string literal macro, because it is joined to "/data" at
    // compile time.
    AnchorageWindows() { app.dataDirectory().setPath(ZIRTA_SOURCE_DIR "/data"); }

    // The name must be that of an anchorage window: the found form is dereferenced unchecked, and
    // the cast throws std::bad_cast for another type. The reference is dead once Novo has run,
    // since that unloads the window.
    AnchorageWindow& open(const std::string& name)
    {
        app.show(name);
        return dynamic_cast<AnchorageWindow&>(*app.find(name));
    }

    // Call this before open: the choices are expected in the boxes of a window opened afterwards.
    void chooseMaterials(const char* fck, const char* steel)
    {
        ui::Form& form0 = app.load("Form0");
        auto* fckList = form0.control("List1")->as<ui::ListBox>();
        auto* steelList = form0.control("List3")->as<ui::ListBox>();
        fckList->setListIndex(fckList->findItem(fck));
        steelList->setListIndex(steelList->findItem(steel));
    }
};

const std::vector<std::string> kWindows = {"Form36", "Form37", "Form38"};

TEST_F(AnchorageWindows, CommonFrameAsTheWindowOpens)
{
    for (const std::string& name : kWindows) {
        SCOPED_TRACE(name);
        AnchorageWindow& w = open(name);
        EXPECT_EQ(w.caption(), " ZIRTA");
        EXPECT_EQ(w.Text1.text(), "20");
        EXPECT_EQ(w.Text1.maxLength(), 2);
        EXPECT_EQ(w.Text2.text(), "500");
        EXPECT_EQ(w.Text2.maxLength(), 3);
        EXPECT_EQ(w.List1.items(), (std::vector<std::string>{"Nervurado", "Entalhado", "Liso"}));
        // -1 means no item is chosen, so the bar type and diameter must be picked by the user.
        EXPECT_EQ(w.List1.listIndex(), -1);
        EXPECT_EQ(w.List2.items(),
                  (std::vector<std::string>{"6.3", "8.0", "10", "12.5", "16", "20", "25", "32"}));
        EXPECT_EQ(w.List2.listIndex(), -1);
        EXPECT_EQ(w.Command1.caption(), "&CALCULAR");
        for (ui::TextBox* box : {&w.Text6, &w.Text7}) {
            EXPECT_EQ(box->text(), "");
            EXPECT_TRUE(box->font().bold);
        }
        // Printing stays disabled until there is a result; the compression test finds it enabled
        // after "&CALCULAR".
        EXPECT_FALSE(w.Toolbar1.button("Imprimir").enabled());
        EXPECT_TRUE(app.find("Form0b") && app.find("Form0b")->visible());
        // substr(4) drops "Form", so "Form36" gives Ajuda36.rtf.
        EXPECT_EQ(w.helpDocument(), "C:/zirta/ajuda/Ajuda" + name.substr(4) + ".rtf");
        EXPECT_EQ(w.reportKey(), name);
        // Novo comes last because w refers to a window that no longer exists after it.
        w.Novo();
        EXPECT_EQ(app.find(name), nullptr);
    }
}

TEST_F(AnchorageWindows, OwnInputsAndOptionsAsTheWindowOpens)
{
    auto& f36 = dynamic_cast<Form36&>(open("Form36"));
    EXPECT_EQ(f36.Text3.text(), "3");
    EXPECT_EQ(f36.Text3.maxLength(), 5);
    EXPECT_EQ(f36.Text4.text(), "");
    EXPECT_EQ(f36.Text4.maxLength(), 5);
    EXPECT_TRUE(f36.Option1.value());
    EXPECT_FALSE(f36.Option2.value());
    EXPECT_EQ(f36.Label1.caption(), "  ANCORAGEM AO LONGO DO VÃO DE UMA VIGA");
    f36.Novo();

    auto& f37 = dynamic_cast<Form37&>(open("Form37"));
    EXPECT_EQ(f37.Text3.text(), "3");
    EXPECT_EQ(f37.Text3.maxLength(), 5);
    EXPECT_EQ(f37.Text5.text(), "");
    EXPECT_EQ(f37.Text5.maxLength(), 5);
    EXPECT_EQ(f37.Label1.caption(), " ANCORAGEM EM APOIOS DE EXTREMIDADE");
    f37.Novo();

    auto& f38 = dynamic_cast<Form38&>(open("Form38"));
    // Option3 and Option1 are both on at once, so the four options form two independent pairs.
    EXPECT_TRUE(f38.Option3.value());
    EXPECT_FALSE(f38.Option4.value());
    EXPECT_TRUE(f38.Option1.value());
    EXPECT_FALSE(f38.Option2.value());
    EXPECT_EQ(f38.List3.items(), (std::vector<std::string>{"<=20%", "25%", "33%", "50%", ">50%"}));
    EXPECT_EQ(f38.List3.listIndex(), -1);
    EXPECT_EQ(f38.Text3.text(), "3");
    EXPECT_EQ(f38.Text4.text(), "");
    EXPECT_EQ(f38.Label1.caption(), "  EMENDAS DAS BARRAS DA ARMADURA");
}

TEST_F(AnchorageWindows, StartUpChoicesCopied)
{
    chooseMaterials("35", "CA-60");
    for (const std::string& name : kWindows) {
        SCOPED_TRACE(name);
        AnchorageWindow& w = open(name);
        EXPECT_EQ(w.Text1.text(), "35");
        // The steel's name becomes its strength in MPa: "CA-60" gives 600, in place of the default
        // 500.
        EXPECT_EQ(w.Text2.text(), "600");
        w.Novo();
    }
}

TEST_F(AnchorageWindows, EveryInputBoxFiltersDecimals)
{
    // Each row holds the window's name first and then its boxes, which is why the inner loop
    // starts at 1.
    const std::vector<std::vector<std::string>> boxes = {
        {"Form36", "Text1", "Text2", "Text3", "Text4"},
        {"Form37", "Text1", "Text2", "Text3", "Text5"},
        {"Form38", "Text1", "Text2", "Text3", "Text4"},
    };
    for (const auto& window : boxes) {
        open(window[0]);
        for (std::size_t i = 1; i < window.size(); ++i) {
            const std::string target = window[0] + "." + window[i];
            SCOPED_TRACE(target);
            retype(target, "");
            // The beep counter runs on over all boxes, so only the difference is compared.
            const int beeps = d.beeps();
            // The comma is turned into a point, while "x" and "-" are refused with one beep each:
            // "1,x-" leaves "1." and two beeps. The two characters just fit Text1, the shortest
            // box.
            ASSERT_TRUE(d.type(target, "1,x-"));
            EXPECT_EQ(shown(target), "1.");
            EXPECT_EQ(d.beeps(), beeps + 2);
        }
        dynamic_cast<app::ModuleWindow&>(*app.find(window[0])).Novo();
    }
}

TEST_F(AnchorageWindows, HelpLoadsTheWindowsDocument)
{
    for (const std::string& name : kWindows) {
        SCOPED_TRACE(name);
        open(name);
        ASSERT_TRUE(d.toolbar(name, "Ajuda"));
        auto* ajuda = app.find<app::FormAjuda>();
        ASSERT_NE(ajuda, nullptr);
        EXPECT_TRUE(ajuda->visible());
        EXPECT_FALSE(ajuda->RichTextBox1.fileName().empty());
        // A help window can open and still hold only a not-found notice, so its text is checked
        // too.
        EXPECT_EQ(ajuda->RichTextBox1.text().find("não foi encontrado"), std::string::npos);
        // "Novo" on the toolbar must close the help window along with the window that opened it.
        ASSERT_TRUE(d.toolbar(name, "Novo"));
        EXPECT_EQ(app.find<app::FormAjuda>(), nullptr);
        EXPECT_EQ(app.find(name), nullptr);
    }
}

// In compression the splice has no hooked length: the box keeps the blank of the start.
TEST_F(AnchorageWindows, CompressionLeavesTheHookedBoxBlank)
{
    auto& w = dynamic_cast<Form38&>(open("Form38"));
    retype("Form38.Text1", "25");
    ASSERT_TRUE(d.select("Form38.List1", "Nervurado"));
    ASSERT_TRUE(d.select("Form38.List2", "16"));
    ASSERT_TRUE(d.select("Form38.List3", "50%"));
    retype("Form38.Text3", "6");
    retype("Form38.Text4", "8");
    ASSERT_TRUE(d.click("Form38.Command1"));
    // First run with the options as the window opens: 82 straight and 57 hooked.
    EXPECT_EQ(w.Text6.text(), "82");
    EXPECT_EQ(w.Text7.text(), "57");
    EXPECT_EQ(w.PorcentagemEmendas, "50%");
    EXPECT_EQ(w.TipoAco, "Nervurado");
    // Only this option changes before the second calculation, so the fall from 82 to 45 comes from
    // it alone.
    ASSERT_TRUE(d.option("Form38.Option4"));
    ASSERT_TRUE(d.click("Form38.Command1"));
    EXPECT_EQ(w.Text6.text(), "45");
    // A single space, not an empty text: the 57 of the first run must not stay beside the new
    // length.
    EXPECT_EQ(w.Text7.text(), " ");
    EXPECT_TRUE(w.Toolbar1.button("Imprimir").enabled());
    EXPECT_EQ(d.uncheckedMessages(), 0);
}

} // namespace
} // namespace zirta::beams
