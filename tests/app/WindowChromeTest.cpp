// The title-bar close box and the Enter and Esc buttons of every window of the program, in one table,
// so that a window added or changed later cannot leave the user stranded by its close box or lose a
// half-typed grid to Enter.
#include "program/EveryWindow.h"
#include "scenario/Runner.h"
#include "toolkit/Toolkit.h"

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <set>
#include <sstream>
#include <string>

namespace zirta {
namespace {

// Windows without a close box: data windows whose own "&OK" gives the opener back its state (the
// opener is hidden or disabled meanwhile), the deflected shape of the continuous beams and the results
// window of the plane frame (same reason), the material dialog, the report window, and the frame's
// start-up, backdrop, tip and exit windows.
const std::set<std::string> kSemCaixaFechar = {
    "Form0entra", "Form0b", "FormAviso", "FormTip", "FormSAIDA", "FormImprimir",
    "Form9b", "Form11b", "Form39b",
    "Form34b", "Form34c", "Form34f", "Form34g",
    "Form12b", "Form12e", "Form13b", "Form13f", "Form16b",
    "Form30b", "Form30c", "Form31b", "Form32b", "Form32c",
    "Form33b", "Form33c", "Form33d", "Form33i", "Form33e",
    "Form24g", "Form40b", "Form40c",
};

// Enter and Esc: the window's default and cancel buttons by name ("" none). A window not listed has
// neither. Every "&CALCULAR" is its window's default button and every "&Voltar" its cancel button (the
// captions' test below holds that on every window); the other buttons that Enter or Esc press are those
// of the frame's boxes (about, help index, report setup) and the "&OK" of the layer windows and of the
// plane frame's data windows. The data windows whose grids refuse Enter by their key filter (Form9b,
// Form16b, Form30b, Form30c, Form31b, Form34b, Form34c, Form34f, ...) have no default button, so a
// half-typed grid is not left by Enter; neither have the result windows without "&Voltar".
struct Botoes {
    std::string enter;
    std::string esc;
    bool operator==(const Botoes&) const = default;
    friend void PrintTo(const Botoes& b, std::ostream* os) { *os << "Enter \"" << b.enter << "\", Esc \"" << b.esc << "\""; }
};
const std::map<std::string, Botoes> kBotoes = {
    // The frame.
    {"FormAbout", {"cmdOK", "cmdOK"}},
    {"Form0Help", {"Command2", ""}},
    {"FormImprimir", {"Command1", ""}},
    // Beams: shear, torsion, bending, arrangement, check, anchorage, serviceability, continuous beams.
    {"Form5", {"Command1", ""}},
    {"Form6", {"Command1", ""}},
    {"Form6b", {"", "Command2"}},
    {"Form7", {"Command1", ""}},
    {"Form8", {"Command2", "Command1"}},
    {"Form8b", {"", "Command1"}},
    {"Form9", {"Command4", ""}},
    {"Form10", {"Command3", ""}},
    {"Form10b", {"Command2", "Command1"}},
    {"Form10c", {"", "Command1"}},
    {"Form11", {"Command3", ""}},
    {"Form11b", {"Command2", ""}},
    {"Form36", {"Command1", ""}},
    {"Form37", {"Command1", ""}},
    {"Form38", {"Command1", ""}},
    {"Form39", {"Command3", ""}},
    {"Form39c", {"", "Command2"}},
    {"Form34", {"Command3", ""}},
    // Columns and ties.
    {"Form12", {"Command4", ""}},
    {"Form12d", {"Command4", ""}},
    {"Form13", {"Command4", ""}},
    {"Form13e", {"Command4", ""}},
    {"Form14", {"Command6", ""}},
    {"Form14c", {"Command6", ""}},
    {"Form15", {"Command4", ""}},
    {"Form25", {"Command4", ""}},
    {"Form12b", {"Command2", ""}},
    {"Form12e", {"Command2", ""}},
    {"Form13b", {"Command2", ""}},
    {"Form13f", {"Command2", ""}},
    {"Form16", {"Command4", ""}},
    {"Form18", {"Command6", ""}},
    {"Form19", {"Command6", ""}},
    {"Form35", {"Command3", ""}},
    // Frames: stiffness, variable columns, wind on bracing panels, plane frames.
    {"Form30", {"Command3", ""}},
    {"Form31", {"Command3", ""}},
    {"Form32", {"Command3", ""}},
    {"Form33", {"Command3", ""}},
    {"Form33b", {"Command2", ""}},
    {"Form33c", {"Command2", ""}},
    {"Form33d", {"Command2", ""}},
    {"Form33i", {"Command2", ""}},
    {"Form33e", {"", "Command2"}},
    // Slabs: solid slabs, four edges, various loads, free edge, circular, polygonal, flat slabs.
    {"Form20", {"Command1", ""}},
    {"Form21", {"Command1", ""}},
    {"Form22b", {"", "Command1"}},
    {"Form22c", {"", "Command1"}},
    {"Form22d", {"", "Command1"}},
    {"Form23", {"Command1", ""}},
    {"Form23b", {"", "Command1"}},
    {"Form24", {"Command1", ""}},
    {"Form24b", {"", "Command1"}},
    {"Form24c", {"", "Command1"}},
    {"Form24d", {"Command1", ""}},
    {"Form24e", {"", "Command1"}},
    {"Form24f", {"Command1", ""}},
    {"Form40", {"Command3", ""}},
};

std::string nomeDe(const ui::CommandButton* b) { return b ? b->name() : ""; }

TEST(WindowChrome, CloseBoxAndEnterEscButtonsOfEveryWindow)
{
    std::set<std::string> vistas;
    for (const std::string& name : program::testing::everyWindow()) {
        program::testing::FreshProgram app;
        ui::Form& f = app.load(name);
        vistas.insert(name);
        EXPECT_EQ(f.controlBox(), kSemCaixaFechar.count(name) == 0) << name;
        const auto it = kBotoes.find(name);
        const Botoes esperados = it == kBotoes.end() ? Botoes{} : it->second;
        const Botoes achados{nomeDe(f.defaultButton()), nomeDe(f.cancelButton())};
        EXPECT_EQ(achados, esperados) << name;
    }
    for (const std::string& name : kSemCaixaFechar)
        EXPECT_TRUE(vistas.count(name)) << name << " is not a window of the program";
    for (const auto& [name, b] : kBotoes)
        EXPECT_TRUE(vistas.count(name)) << name << " is not a window of the program";
}

// The program's convention on its captions: Enter presses every "&CALCULAR" and Esc every "&Voltar",
// in whichever window they stand, a window added later included.
TEST(WindowChrome, EveryCalculateIsTheDefaultAndEveryBackTheCancelButton)
{
    int calcular = 0;
    int voltar = 0;
    for (const std::string& name : program::testing::everyWindow()) {
        program::testing::FreshProgram app;
        ui::Form& f = app.load(name);
        for (ui::Control* c : f.controls()) {
            const auto* b = dynamic_cast<const ui::CommandButton*>(c);
            if (b && b->caption() == "&CALCULAR") {
                ++calcular;
                EXPECT_EQ(f.defaultButton(), b) << name << "." << b->name();
            }
            if (b && b->caption() == "&Voltar") {
                ++voltar;
                EXPECT_EQ(f.cancelButton(), b) << name << "." << b->name();
            }
        }
    }
    // Every one of them seen: a caption read otherwise would leave the rule unchecked.
    EXPECT_EQ(calcular, 36);
    EXPECT_EQ(voltar, 14);
}

// The span and support window stands in the place of the hidden main window of the continuous
// beams: its title bar cannot close it (which would unload the spans typed and leave only the
// backdrop on screen); "&OK" is the way back.
TEST(WindowChrome, SpanWindowOfContinuousBeamsCannotBeClosedFromItsTitleBar)
{
    scenario::Runner runner;
    std::ostringstream out;
    const bool passou = runner.runText("start\n"
                                       "menu \"Vigas\" \"Esforços\"\n"
                                       "click Form34.Command8\n"
                                       "close Form34b\n",
                                       "continuous.scn", out);
    EXPECT_FALSE(passou);
    EXPECT_NE(out.str().find("continuous.scn:4: close Form34b: window Form34b has no close button"),
              std::string::npos)
        << out.str();
}

} // namespace
} // namespace zirta
