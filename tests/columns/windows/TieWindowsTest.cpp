// The tie windows: what the scenarios cannot see ("Imprimir" of the toolbar, the typing order, the
// box lengths, the help document and report key, the closing order).
#include "columns/windows/TieWindows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "program/Program.h"
#include "shared/ProgramState.h"
#include "toolkit/Driver.h"

namespace zirta::columns {
namespace {

struct TieWindows : ::testing::Test {
    ui::Application app;
    ui::Driver d{app};

    TieWindows()
    {
        shared::programState().reset();
        program::registerProgram(app);
    }
    ~TieWindows() override { shared::programState().reset(); }

    void ok(const ui::Status& s) { ASSERT_TRUE(s) << s.reason(); }
    void set(const std::string& target, const std::string& text)
    {
        ok(d.clear(target));
        ok(d.type(target, text));
    }
};

TEST_F(TieWindows, ImprimirDisabledAtLoadEnabledBySuccessOnly)
{
    for (const char* name : {"Form18", "Form19"}) {
        SCOPED_TRACE(name);
        app.show(name);
        auto& w = dynamic_cast<TieWindow&>(*app.find(name));
        EXPECT_FALSE(w.Toolbar1.button("Imprimir").enabled());
        EXPECT_EQ(w.reportKey(), name);
        EXPECT_EQ(w.helpDocument(), std::string("C:/zirta/ajuda/Ajuda") + (name + 4) + ".rtf");
        const std::string form = name;
        // A stopped run leaves it disabled ...
        ok(d.click(form + ".Command6"));
        EXPECT_EQ(d.uncheckedMessages(), 1);
        d.markMessageChecked();
        EXPECT_FALSE(w.Toolbar1.button("Imprimir").enabled());
        // ... a successful one enables it, and a later stop does not disable it.
        set(form + ".Text9", "100");
        ok(d.click(form + ".Command6"));
        EXPECT_EQ(d.uncheckedMessages(), 0);
        EXPECT_TRUE(w.Toolbar1.button("Imprimir").enabled());
        set(form + ".Text1", "19");
        ok(d.click(form + ".Command6"));
        d.markMessageChecked();
        EXPECT_TRUE(w.Toolbar1.button("Imprimir").enabled());
        EXPECT_EQ(*d.shown(form + ".Text10"), " ");
        ok(d.close(name));
    }
}

TEST_F(TieWindows, TypingOrderAndBoxLengths)
{
    app.show("Form18");
    auto& w = dynamic_cast<Form18&>(*app.find("Form18"));
    const struct {
        const char* name;
        int maxLength;
    } order[] = {{"Text1", 2},  {"Text2", 3}, {"Text3", 3}, {"Text13", 4}, {"Text14", 4}, {"Text15", 4},
                 {"Text4", 6},  {"Text5", 6}, {"Text6", 6}, {"Text7", 4},  {"Text8", 8},  {"Text9", 8},
                 {"List2", 0},  {"List3", 0}, {"Text10", 0}, {"Text11", 0}, {"Command6", 0}};
    int last = -1;
    for (const auto& c : order) {
        const ui::Control* control = w.control(c.name);
        ASSERT_NE(control, nullptr) << c.name;
        EXPECT_GT(control->tabIndex(), last) << c.name;
        last = control->tabIndex();
        if (const auto* box = dynamic_cast<const ui::TextBox*>(control)) {
            EXPECT_EQ(box->maxLength(), c.maxLength) << c.name;
        }
    }
    EXPECT_EQ(w.List2.items(), (std::vector<std::string>{"CEB/90", "NBR-6118", "Balanceada"}));
    EXPECT_EQ(w.List3.items(), (std::vector<std::string>{"1.00", "0.95", "0.90", "0.85", "0.80", "0.75"}));
    EXPECT_EQ(w.List2.toolTipText(), "Critério de ductilidade. Consulte a Ajuda.");
    EXPECT_EQ(w.List3.toolTipText(), "Coeficiente de redistribuição de momentos. Consulte a Ajuda.");
    EXPECT_EQ(w.Command6.toolTipText(), "Realizar o dimensionamento");
}

TEST_F(TieWindows, ClosingShowsTheMainWindowAgain)
{
    for (const char* name : {"Form18", "Form19"}) {
        SCOPED_TRACE(name);
        app.show("Form0");
        ok(d.menu("Form0", {"Tirantes", name == std::string("Form18") ? "Armaduras assimétricas"
                                                                      : "Armaduras simétricas"}));
        EXPECT_TRUE(app.find(name) && app.find(name)->visible());
        ok(d.toolbar(name, "Novo"));
        EXPECT_EQ(app.find(name), nullptr);
        EXPECT_FALSE(app.find("Form0b") && app.find("Form0b")->visible());
        EXPECT_TRUE(app.find("Form0")->visible());
    }
}

} // namespace
} // namespace zirta::columns
