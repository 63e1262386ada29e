// The Tab order of every window of the program as it first opens, written out as a user reads each
// window: the random user takes a window's expected order from the window itself (its reading order,
// or the order its design lays down with setDesignTabOrder), so two entries swapped in a design order
// would pass its check while a keyboard user types g, Tab, q into the wrong boxes. The table names the
// Tab stops (what Tab goes through: shown, enabled, one option button of a group, a grid with a row
// below its captions) in the order Tab takes them from the first; a window with none (drawings,
// banners) stands with an empty order.
#include "explore/KeyboardChecks.h"

#include "program/EveryWindow.h"
#include "program/ProgramTest.h"
#include "toolkit/Toolkit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace zirta {
namespace {

const std::map<std::string, std::string>& tabOrders()
{
    static const std::map<std::string, std::string> kOrders{
        {"Form0", ""},
        {"Form0Help", "List1 Command2 Command3"},
        {"Form0Metodo", "RichTextBox1"},
        {"Form0b", ""},
        {"Form0entra", ""},
        {"Form10", "Text1 Text2 Text3 Text13 Text14 Text15 Text4 Text5 Text6 Text7 Text8 Text9 Text10 List2 List3 "
                   "List6 Text11 Text12 Command3"},
        {"Form10b", "Text1 Text2 Command2 Command1 Command6 List1 List4 List2 List5 List3 List6 Text3 Text5 Text9 "
                    "Text6 Text8 Text10"},
        {"Form10c", "Text2 Text4 Text7 Text9 Text12 Text14 Command1 Command2"},
        {"Form11", "Text1 Text2 Text3 Text13 Text14 Text4 Text5 Text6 Text8 Command4 Text9 Command3"},
        {"Form11b", "Grade1 Command2"},
        {"Form12", "Text1 Text2 Text3 Text16 Text14 Text15 Text4 Text5 Text6 Text7 Text8 Text9 Command3 Command5 "
                   "Command4"},
        {"Form12b", "Grade1 Command2"},
        {"Form12c", ""},
        {"Form12d", "Text1 Text2 Text3 Text16 Text14 Text15 Text4 Text5 Text12 Text6 Text13 Text7 Text8 Text9 "
                    "Command3 Command5 Command4"},
        {"Form12e", "Grade1 Command2"},
        {"Form13", "Text1 Text2 Text3 Text13 Text14 Text4 Text5 Text6 Text7 Text8 Command3 Command5 Command4"},
        {"Form13b", "Grade1 Text1 Command2"},
        {"Form13c", ""},
        {"Form13e", "Text1 Text2 Text3 Text8 Text14 Text4 Text5 Text12 Text13 Text6 Text7 Text10 Command3 Command5 "
                    "Command4"},
        {"Form13f", "Grade1 Text1 Command2"},
        {"Form14", "Text1 Text2 Text3 Text16 Text14 Text15 Text4 Text5 Text6 Text7 Text8 Command5 Command6"},
        {"Form14c", "Text1 Text2 Text3 Text16 Text14 Text15 Text4 Text11 Text5 Text6 Text7 Text8 Command5 Command6"},
        {"Form15", "Text1 Text2 Text3 Text10 Text14 Text4 Text5 Text6 Text9 Text7 Command5 Command4"},
        {"Form16", "Text1 Text2 Text3 Text13 Text14 Text15 Text4 Text5 Text6 Text7 Text8 Text9 Text10 Text11 Text12 "
                   "Text19 Command3 Command5 Command4"},
        {"Form16b", "Grade1 Grade2 Command2"},
        {"Form18", "Text1 Text2 Text3 Text13 Text14 Text15 Text4 Text5 Text6 Text7 Text8 Text9 List2 List3 Text10 "
                   "Text11 Command6"},
        {"Form19", "Text1 Text2 Text3 Text13 Text14 Text15 Text4 Text5 Text6 Text7 Text8 Text9 Command6 Text10"},
        {"Form20", "Text1 Text2 Text3 Text13 Text14 Text15 Text4 Text5 List1 Text6 List2 List3 List6 Text7 Text8 "
                   "Text9 Command1"},
        {"Form21", "Text1 Text5 Text15 Text2 Text3 List1 Command1 Text6 Text7 Text4"},
        {"Form22", "Text1 Text2 Text3 Option1 Text4 Text5 Text6 Text7 Text8 Command1 Command2 Command3"},
        {"Form22b", "Text5 Text6 Command1 Command7"},
        {"Form22c", "Text5 Text6 Command1 Command7"},
        {"Form22d", "Text8 Text9 Text7 Text4 Text5 Text6 Text12 Text16 Command1 Command7"},
        // the concrete, the spans and h, the concentrated load (ax, ay, P), "&CALCULAR", the load type.
        {"Form23", "Text1 Text2 Text3 Text4 Text5 Text6 Text7 Text8 Text9 Command1 Option1"},
        {"Form23b", "Text1 Text2 Text3 Text4 Command1 Command7"},
        // the concrete, the support case, the loads g and q, the spans lx and ly, h, "&CALCULAR".
        {"Form24", "Text1 Text2 Text3 Option1 Text4 Text5 Text6 Text7 Text8 Command1"},
        {"Form24b", "Text5 Text19 Text6 Command1 Command7"},
        {"Form24c", "Text5 Text19 Text6 Command1 Command7"},
        // the concrete, the loads g and q, R, h, "&CALCULAR", the support condition.
        {"Form24d", "Text1 Text2 Text3 Text6 Text8 Text4 Text5 Command1 Option1"},
        {"Form24e", "Text8 Text9 Command1 Command7"},
        // the concrete (fck, Ecs, φ), the grid (vertices, mesh, K/K1), the loads g and q, h, the buttons.
        {"Form24f", "Text1 Text2 Text3 Text6 List1 Text8 Text4 Text5 Text7 Command4 Command7"},
        {"Form24g", "Grade1 Grade2 Command5 Command2"},
        {"Form24h", ""},
        {"Form24j", ""},
        {"Form25", "Text1 Text2 Text3 Text10 Text14 Text4 Text11 Text5 Text6 Text7 Text8 Command5 Command4"},
        {"Form30", "Text1 Text2 Text3 Text4 Option1 Command8 Text11 Text12"},
        {"Form30b", "Grade1 Grade2 Command3 Command4 Command1 Command5 Command2"},
        {"Form30c", "Grade1 Grade2 Command4 Command3 Command5 Command1 Command2"},
        {"Form30d", ""},
        {"Form31", "Text1 Text2 Option1 Text3 Command8 Text11 Text12 Text4"},
        {"Form31b", "Grade1 Command1 Command5 Command2"},
        {"Form32", "Text1 Text2 Text3 Text4 Command8 Command4"},
        {"Form32b", "Grade1 Text1 Text2 Text3 Command2"},
        {"Form32c", "Text1 Text2 Text3 List1 List2 Text4 Option1 List3 List4 Command2"},
        {"Form33", "Text3 Text4 Text1 Text2 Text7 Command8"},
        {"Form33b", "Grade1 Command3 Command1 Grade2 Command4 Command5 Command2"},
        {"Form33c", "Grade1 Command3 Command4 Grade2 Command1 Command5 Grade3 Command7 Command6 Command2"},
        {"Form33d", "Grade1 Command3 Command4 Grade2 Command1 Command5 Option2 Command12 Command2"},
        {"Form33e", "Grade1 List1 Command1 Grade2 List2 Command3 Text1 Text3 Grade3 Text2 Grade4 Command2"},
        {"Form33f", ""},
        {"Form33g", ""},
        {"Form33h", ""},
        {"Form33i", "Option1 Command2"},
        {"Form34", "Text3 Text4 Text5 Text6 Text7 Text1 Text2 Text8 Command8"},
        {"Form34b", "Grade1 Command4 Command5 Grade2 Command1 Command2"},
        {"Form34b2", ""},
        {"Form34c", "Grade1 Grade2 Grade3 Command1 Command2"},
        {"Form34c2", ""},
        {"Form34d", "Grade1 Grade3 Grade2 Grade4 Command2"},
        {"Form34e", "Grade1 Grade2 Command2"},
        {"Form34f", "Grade1 Command2"},
        {"Form34g", "Command2"},
        {"Form35", "Text1 Text2 Text17 Option1 Text3 Text4 Text8 Text9 Text5 Text6 Command8 Command3 Text10 Text11 "
                   "Text12 Text13 Text14"},
        {"Form35b", ""},
        {"Form35c", "Text1 Text12 Text13 Text2 Text3 Text5 Text6 Text7 Text8 Text10 Text11 Grade1 Command1"},
        {"Form35d", "Command1"},
        {"Form36", "Text1 Text2 List1 List2 Text3 Text4 Option1 Command1 Text6 Text7"},
        {"Form37", "Text1 Text2 List1 List2 Text3 Text5 Command1 Text6 Text7"},
        {"Form38", "Text1 Text2 List1 List2 Option3 Option1 Command1 List3 Text3 Text4 Text6 Text7"},
        // fck, Ecs, Es, φ, εcs, the load counts, the span, the rectangular section (b, h, d', d'', As, A's, its bars).
        {"Form39", "Text1 Text2 Text5 Text3 Text4 Text6 Text7 Text8 Text9 Text10 Text11 Text14 Text13 Text12 List1 "
                   "Command8 Command3 Option1"},
        {"Form39b", "Text1 Text2 Grade1 Grade2 Command1 Command2"},
        {"Form39b2", ""},
        {"Form39c", "Text8 Text1 Text2 Text3 Text7 Text4 Text5 Text6 Command2"},
        // the concrete (fck, Ecs, φ), the slab (h, lx, ly, columns), the loads g and q, the buttons.
        {"Form40", "Text1 Text2 Text3 Text4 Text5 Text6 Text7 Text8 Text9 Command1 Command3 Command5 Command2"},
        {"Form40b", "Grade1 Grade2 Command2 Command5 Command1 Command3"},
        {"Form40c", "Grade1 Text1 Text3 Text4 Text2 Command1"},
        {"Form40d", "Command3 Command4 Command5 Command6 Command1 Command15 Command2"},
        {"Form5", "Text1 Text2 Text13 Text14 Text15 Text3 Text4 List1 Text5 Command1 Text6 Text7 Text8 Text9"},
        {"Form6", "Text1 Text2 Text3 Text4 Text5 Text6 Text7 Text8 Text9 List1 Text10 Text11 Text12 List2 List3 "
                  "Command1"},
        {"Form6b", "Text1 Text2 Text3 Text7 Text8 Command7 Command2 Text4 Text5 Text6 Text9 Text10 Text11"},
        {"Form7", "Text1 Text2 Text9 Text13 Text14 Text15 Text3 Text4 Text5 Text10 Text6 List2 List3 List6 Text7 "
                  "Text8 Command1"},
        {"Form8", "Text1 Text2 Command2 Command1 Command6 List1 List4 List2 List5 List3 List6 Text3 Text5 Text9 "
                  "Text6 Text8 Text10"},
        {"Form8b", "Text2 Text4 Text7 Text9 Text12 Text14 Command1 Command2"},
        {"Form9", "Text1 Text2 Text3 Text13 Text14 Text4 Text6 Command3 Text7 Command4"},
        {"Form9b", "Grade1 Command2"},
        {"FormAbout", "cmdOK cmdSysInfo"},
        {"FormAbrir", "Drive1 Dir1 File1 Text1 Text2 Command2"},
        {"FormAjuda", "RichTextBox1"},
        {"FormAviso", "List1 List4 List2 List3 List5 Command1 Command2"},
        // the title, the copies, "Visualizar", "Im&primir", "&Cancelar", "&Salvar".
        {"FormImprimir", "Text2 Text1 Command1 Command2 Command3 Command7"},
        {"FormSAIDA", ""},
        {"FormSalvar", "Drive1 Dir1 File1 Text1 Text2 Command2"},
        {"FormSalvarPic", "Drive1 Dir1 File1 Text1 Text2 Command2"},
        {"FormTip", "Command1"},
    };
    return kOrders;
}

std::string tabStopNames(const std::vector<ui::Control*>& controls)
{
    std::string s;
    for (const ui::Control* c : controls)
        s += (s.empty() ? "" : " ") + c->name();
    return s;
}

TEST(TabOrders, EveryWindowAsItOpensKeepsTheOrderWrittenHere)
{
    const std::vector<std::string> opened = program::testing::everyWindowAsItOpens([](ui::Application&, ui::Form& f) {
        // A grid with no row below its captions is no Tab stop (Tab passes over it); the data windows
        // open so, before their module lays their rows out: each such grid is given a row, so that its
        // place in the order is checked too.
        for (ui::Control* c : f.controls())
            if (auto* g = dynamic_cast<ui::Grid*>(c); g && g->rows() <= g->fixedRows())
                g->setRows(g->fixedRows() + 1);
        const auto it = tabOrders().find(f.name());
        ASSERT_NE(it, tabOrders().end()) << f.name() << " has no Tab order written here: "
                                         << tabStopNames(explore::tabStopsInTabOrder(f));
        EXPECT_EQ(tabStopNames(explore::tabStopsInTabOrder(f)), it->second);
    });
    for (const auto& [name, order] : tabOrders()) {
        EXPECT_NE(std::find(opened.begin(), opened.end(), name), opened.end()) << name << " no longer opens";
    }
}

// A window that lays its Tab order down again as the user changes it: the slab loads' window as each
// load type is chosen, its fields (the line load's ax and p, the reduced area's ax, ay, Bx, By, p) in
// the order the frame shows them. (The serviceability window's second section is held by its own test.)
struct TabOrdersAfterOpening : program::testing::ProgramTest {
};

TEST_F(TabOrdersAfterOpening, AnOrderSetAgainKeepsTheOrderWrittenHere)
{
    const struct {
        const char* janela;
        const char* opcao; // the option button clicked
        const char* ordem;
    } casos[] = {
        {"Form23", "Form23.Option2", "Text1 Text2 Text3 Text4 Text5 Text6 Text10 Text11 Command1 Option2"},
        {"Form23", "Form23.Option3", "Text1 Text2 Text3 Text4 Text5 Text6 Text12 Text13 Text14 Text15 Text16 Command1 Option3"},
        {"Form23", "Form23.Option1", "Text1 Text2 Text3 Text4 Text5 Text6 Text7 Text8 Text9 Command1 Option1"},
    };
    for (const auto& c : casos) {
        app.show(c.janela);
        ok(d.option(c.opcao));
        EXPECT_EQ(tabStopNames(explore::tabStopsInTabOrder(app.load(c.janela))), c.ordem) << c.opcao;
    }
}

} // namespace
} // namespace zirta
