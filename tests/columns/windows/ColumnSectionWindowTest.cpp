// The column-section windows: what the scenarios cannot see (captions, tab order, the toolbar's
// "Imprimir", the closing order, the section state of the last run, the odd-bars box title).
#include "columns/windows/ColumnSectionWindow.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "columns/windows/LayerGridWindow.h"
#include "program/ProgramTest.h"
#include "toolkit/ClassicText.h"
#include "toolkit/Driver.h"
#include "toolkit/Observer.h"

namespace zirta::columns {
namespace {

// Drives the eight column-section windows through the program fixture, in which `app` opens and
// finds windows by name and `d` clicks and reads them as a user would. The table-driven tests open
// a window, inspect it and end it with "Novo", which unloads it, so a pointer to it must not be
// used afterwards. The run tests type a section, calculate, and follow which buttons and which
// section state the run leaves behind. A message has to be marked as checked before the next one
// is looked for. The closing test needs no window and compares two rounding functions directly.
struct ColumnWindows : program::testing::ProgramTest {
};

TEST_F(ColumnWindows, EveryWindowOpensWithItsDefaultsAndDisabledButtons)
{
    const struct {
        const char* name;
        const char* caption;
        const char* calculate;
        const char* dPrime;
        const char* dPrimeText;
    } cases[] = {
        {"Form12", " ZIRTA ", "Command4", "Text6", "4"},   {"Form12d", " ZIRTA ", "Command4", "Text13", "4"},
        {"Form14", " ZIRTA ", "Command6", "Text5", ""},    {"Form14c", " ZIRTA", "Command6", "Text5", ""},
        {"Form13", " ZIRTA ", "Command4", "Text6", ""},    {"Form13e", " ZIRTA", "Command4", "Text6", ""},
        {"Form15", " ZIRTA", "Command4", "Text5", ""},     {"Form25", " ZIRTA", "Command4", "Text5", "4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        app.show(c.name);
        auto* w = dynamic_cast<ColumnSectionWindow*>(app.find(c.name));
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->caption(), c.caption);
        // There is nothing to print before a run, so the button starts disabled; the design test
        // below shows a completed run enabling it.
        EXPECT_FALSE(w->Toolbar1.button("Imprimir").enabled());
        EXPECT_EQ(w->defaultButton(), w->button(c.calculate));
        EXPECT_EQ(w->button(c.calculate)->caption(), "&CALCULAR");
        // Only Form12, Form12d and Form25 start with 4 here; the others start blank, so a test
        // that runs one of those must type the value first.
        EXPECT_EQ(w->box(c.dPrime)->text(), c.dPrimeText);
        EXPECT_EQ(w->box("Text1")->maxLength(), 2);
        EXPECT_EQ(w->activeControl(), w->box("Text1"));
        // In Form14 and Form14c, Command6 is the calculate button and must start enabled, so the
        // disabled state is expected of the check windows only.
        if (!w->fields().design) {
            EXPECT_FALSE(w->button("Command6")->enabled());
        }
        // `layerWindow` is a C string whose first character is tested: an empty name means a
        // window without a layer grid, and a null pointer would not be allowed here.
        if (*w->fields().layerWindow) {
            // The grid is already loaded when its section window opens, but hidden and without a
            // control box.
            auto* grid = dynamic_cast<LayerGridWindow*>(app.find(w->fields().layerWindow));
            ASSERT_NE(grid, nullptr);
            EXPECT_FALSE(grid->visible());
            EXPECT_FALSE(grid->controlBox());
            EXPECT_EQ(grid->Grade1.rows(), 1);
            EXPECT_EQ(grid->defaultButton(), &grid->Command2);
        }
        w->Novo();
        EXPECT_EQ(app.find(c.name), nullptr);
    }
}

TEST_F(ColumnWindows, SectionSketchNamesEverySymbolWhereItBelongs)
{
    // The fixed sketch of the frame "Seção": the symbols of the fields, "bw" in each side wall and
    // "hf" in the top and the bottom wall of the box, "d'" at the top and the bottom bar.
    const struct {
        const char* name;
        // A multiset, because "d'", "bw" and "hf" each stand twice in a sketch and a plain set
        // would not notice a missing second one.
        std::multiset<std::string> symbols;
    } cases[] = {
        {"Form12", {"b", "h", "d'", "d'", "camada n", "camada i", "camada 1"}},
        {"Form13", {"b", "h", "d'", "d'", "camada n", "camada i", "camada 1"}},
        {"Form12d", {"b", "h", "bw", "bw", "hf", "hf", "d'", "d'", "camada n", "camada i", "camada 1"}},
        {"Form13e", {"b", "h", "bw", "bw", "hf", "hf", "d'", "d'", "camada n", "camada i", "camada 1"}},
        {"Form14", {"h", "d'", "d'"}},
        {"Form15", {"h", "d'", "d'"}},
        {"Form14c", {"h", "ho", "d'", "d'"}},
        {"Form25", {"h", "ho", "d'", "d'"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        app.show(c.name);
        auto& w = dynamic_cast<ColumnSectionWindow&>(*app.find(c.name));
        auto* frame = dynamic_cast<ui::Frame*>(w.control("Frame3"));
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->caption(), "Seção");
        std::multiset<std::string> symbols;
        std::vector<const ui::Label*> labels;
        std::vector<const ui::Shape*> outlines;
        // The order of the frame's children matters: the box check below takes the first wide
        // shape as the outer outline and the second as the inner one. Shapes up to 200 wide are
        // passed over.
        for (const ui::Control* k : frame->children()) {
            if (auto* l = dynamic_cast<const ui::Label*>(k)) {
                symbols.insert(l->caption());
                labels.push_back(l);
            } else if (auto* sh = dynamic_cast<const ui::Shape*>(k); sh && sh->width() > 200) {
                outlines.push_back(sh);
            }
        }
        EXPECT_EQ(symbols, c.symbols);
        // Each wall label lies inside its wall: between the outer and the inner outline.
        if (c.symbols.count("bw")) {
            // Stops the test here if an outline is missing, since both are indexed next.
            ASSERT_EQ(outlines.size(), 2u);
            const ui::Shape& outer = *outlines[0];
            const ui::Shape& inner = *outlines[1];
            int left = 0, right = 0, top = 0, bottom = 0;
            for (const ui::Label* l : labels) {
                const double r = l->left() + l->width(), b = l->top() + l->height();
                if (l->caption() == "bw") {
                    // Each comparison adds 0 or 1. With two "bw" labels, a count of 1 on each side
                    // means one lies wholly in each wall; two in the left wall would give 2 and 0,
                    // and one straddling an outline would count for neither.
                    left += l->left() >= outer.left() && r <= inner.left();
                    right += l->left() >= inner.left() + inner.width() && r <= outer.left() + outer.width();
                } else if (l->caption() == "hf") {
                    top += l->top() >= outer.top() && b <= inner.top();
                    bottom += l->top() >= inner.top() + inner.height() && b <= outer.top() + outer.height();
                }
            }
            EXPECT_EQ(left, 1);
            EXPECT_EQ(right, 1);
            EXPECT_EQ(top, 1);
            EXPECT_EQ(bottom, 1);
        }
        // Circles: one d' in the upper half of the outline, one in the lower half.
        if (c.symbols.count("camada 1") == 0) {
            ASSERT_FALSE(outlines.empty());
            // Tops grow downwards, so a label whose top is smaller than the middle is in the upper
            // half.
            const double middle = outlines[0]->top() + outlines[0]->height() / 2;
            int upper = 0, lower = 0;
            for (const ui::Label* l : labels)
                if (l->caption() == "d'")
                    (l->top() < middle ? upper : lower) += 1;
            EXPECT_EQ(upper, 1);
            EXPECT_EQ(lower, 1);
        }
        w.Novo();
    }
}

TEST_F(ColumnWindows, TabOrderFollowsTheFields)
{
    app.show("Form25");
    auto& w = dynamic_cast<ColumnSectionWindow&>(*app.find("Form25"));
    std::vector<std::string> order;
    for (const char* name : {"Text1", "Text2", "Text3", "Text10", "Text14", "Text4", "Text11", "Text5", "Text6",
                             "Text7", "Text8", "Command5", "Command4", "Command6", "Text9"})
        order.push_back(name);
    // Starting at -1 lets the first field have index 0. The indices must rise strictly but may
    // leave gaps for other controls.
    int last = -1;
    for (const std::string& name : order) {
        const ui::Control* c = w.control(name);
        ASSERT_NE(c, nullptr) << name;
        EXPECT_GT(c->tabIndex(), last) << name;
        last = c->tabIndex();
    }
}

TEST_F(ColumnWindows, DesignEnablesImprimirAndCheckOnlyTheDiagramButton)
{
    app.show("Form14");
    auto& design = dynamic_cast<ColumnSectionWindow&>(*app.find("Form14"));
    set("Form14.Text1", "25");
    set("Form14.Text3", "210");
    set("Form14.Text4", "40");
    set("Form14.Text5", "4");
    set("Form14.Text6", "8");
    set("Form14.Text7", "1200");
    set("Form14.Text8", "80");
    ok(d.click("Form14.Command6"));
    EXPECT_EQ(d.uncheckedMessages(), 0);
    EXPECT_TRUE(design.Toolbar1.button("Imprimir").enabled());
    // A later run that stops leaves it enabled.
    set("Form14.Text6", "4");
    // Only Text6 changed, from 8 to 4, and that alone stops the run with one message.
    ok(d.click("Form14.Command6"));
    EXPECT_EQ(d.uncheckedMessages(), 1);
    d.markMessageChecked();
    EXPECT_TRUE(design.Toolbar1.button("Imprimir").enabled());
    ok(d.toolbar("Form14", "Imprimir"));
    // The print window holds the design window disabled while it is open, and its Text3 carries
    // the name of the window that called it.
    EXPECT_FALSE(design.enabled());
    EXPECT_EQ(*d.shown("FormImprimir.Text3"), "Form14");
    ok(d.click("FormImprimir.Command3"));

    app.show("Form15");
    auto& check = dynamic_cast<ColumnSectionWindow&>(*app.find("Form15"));
    set("Form15.Text1", "25");
    set("Form15.Text3", "210");
    set("Form15.Text4", "40");
    set("Form15.Text5", "4");
    set("Form15.Text6", "8");
    set("Form15.Text9", "25.13");
    set("Form15.Text7", "1680");
    ok(d.click("Form15.Command4"));
    EXPECT_EQ(*d.shown("Form15.Text8"), "123.76");
    // A check run enables its diagram button but, unlike a design run, leaves "Imprimir" disabled.
    EXPECT_TRUE(check.button("Command6")->enabled());
    EXPECT_FALSE(check.Toolbar1.button("Imprimir").enabled());
    // The section state of the last run: the circle of 8 bars in 5 layers.
    EXPECT_EQ(check.estado().nc, 5);
    EXPECT_EQ(check.estado().ntot, 8);
    EXPECT_DOUBLE_EQ(check.estado().lambda, 0.8);
}

TEST_F(ColumnWindows, OddBarsOfTheAnnulusCheckHaveTheirOwnTitle)
{
    // Only the bar count is typed: the odd number is reported although other fields were not
    // filled in.
    app.show("Form25");
    set("Form25.Text6", "7");
    ok(d.click("Form25.Command4"));
    const ui::MessageBoxRecord* m = d.nextUncheckedMessage();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->text, "O número de barras dever ser par.");
    EXPECT_EQ(m->title, "Flexo-compressão normal");
    d.markMessageChecked();
    // Text5 starts blank in this window, unlike in Form25, so it is typed before the odd bar count
    // is tried.
    app.show("Form14c");
    set("Form14c.Text5", "4");
    set("Form14c.Text6", "7");
    ok(d.click("Form14c.Command6"));
    m = d.nextUncheckedMessage();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->title, "ZIRTA");
    d.markMessageChecked();
}

// "Novo" closes the layer window, the help viewer, the module and the backdrop, in that order.
TEST_F(ColumnWindows, ModuleWindowsCloseInTheirOrder)
{
    const struct {
        const char* window;
        std::vector<std::string> order;
    } cases[] = {
        {"Form13", {"Form13b", "FormAjuda", "Form13", "Form0b"}},
        {"Form12d", {"Form12e", "FormAjuda", "Form12d", "Form0b"}},
        {"Form25", {"FormAjuda", "Form25", "Form0b"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.window);
        app.show(c.window);
        // Opens the help viewer first, so that its place in the closing order can be seen.
        ok(d.toolbar(c.window, "Ajuda"));
        // The whole list is compared, so an extra, missing or misplaced window fails. The layer
        // window is unloaded too, though it was never shown here; Form25 has none.
        EXPECT_EQ(unloadedBy([&] { ok(d.toolbar(c.window, "Novo")); }), c.order);
        EXPECT_TRUE(app.find("Form0")->visible());
    }
}


// The design compares the digits its ratio would show with the forces: its own statement of the
// window's rounding of a result to the cent gives the window's digits, half-cents and the cut from
// 327.66 on included.
TEST(ColumnDesignRounding, TheDesignsDigitsAreTheWindows)
{
    // Most decimal half-cents have no exact binary form, so they may lie slightly to either side
    // of the tie; 1e7 + 0.125 is exact and is a true tie. The values around 327.66 straddle the
    // cut.
    std::vector<double> areas{0, 0.005, 0.015, 0.025, 4.12056, 22.93046, 327.655, 327.66, 327.665, 541.14117,
                              1712.8987, 99999.995, 1e7 + 0.125};
    // Steps of 0.0125 meet a half-cent at every fourth value (0.025, 0.075, ...), and the two
    // remainders shift it by -4e-9 to +6e-9: i = 2 stays at 0.025, i = 6 gives 0.075 + 5e-9, i =
    // 14 gives 0.175 - 4e-9. The sweep ends near 250, so only the listed values reach the cut.
    for (int i = 0; i < 20000; ++i)
        areas.push_back(i * 0.0125 + (i % 7) * 1e-9 - (i % 5) * 1e-9);
    // The results are compared for exact equality, with no tolerance: a difference in the last bit
    // counts as a different digit.
    for (double a : areas)
        EXPECT_EQ(areaEscrita(a), ui::arredondaValor(a, 100.0)) << a;
}

} // namespace
} // namespace zirta::columns
