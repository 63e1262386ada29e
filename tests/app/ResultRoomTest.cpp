// Results written where they cannot stand whole are refused at the calculate button (docs/decisions.md,
// "Texts that cannot stand whole"). The measure is the program's own (app::cabeNaCelula,
// app::cabeNaCaixa): every result place a calculation measures holds the widest result of realistic
// size whole, so that no realistic calculation is refused, and none holds one thirty digits longer.
#include "app/ModuleWindow.h"
#include "program/Program.h"
#include "shared/ProgramState.h"
#include "toolkit/Toolkit.h"

#include <gtest/gtest.h>

#include <cctype>
#include <sstream>
#include <string>
#include <vector>

namespace zirta {
namespace {

// The realistic extremes of the layout test ("Result widths").
constexpr const char* force = "-53441.18";
constexpr const char* slab = "-5344.18";
constexpr const char* measure = "-123.45";
constexpr const char* displacement = "-123.456";
constexpr const char* stiffness = "12345678901.2345";
constexpr const char* inertia = "0.00123456789012345";
constexpr const char* totalLoad = "123456.5";
constexpr const char* bars = "120";

struct Place {
    const char* window;
    const char* controls; // "Text7", or "Grade1:2" for column 2 of a grid
    const char* text;     // the widest realistic result
};

class ResultRoom : public ::testing::TestWithParam<Place> {};

TEST_P(ResultRoom, HoldsTheWidestRealisticResultAndNoAbsurdOne)
{
    const Place& k = GetParam();
    shared::programState().reset();
    {
        ui::Application app;
        program::registerProgram(app);
        ui::Form& f = app.load(k.window);
        const std::string absurd = std::string(k.text) + std::string(30, '9');
        std::istringstream names(k.controls);
        for (std::string c; names >> c;) {
            const auto colon = c.find(':');
            ui::Control* control = f.control(c.substr(0, colon));
            ASSERT_NE(control, nullptr) << k.window << "." << c;
            if (colon == std::string::npos) {
                auto* box = dynamic_cast<ui::TextBox*>(control);
                ASSERT_NE(box, nullptr) << k.window << "." << c;
                EXPECT_TRUE(app::cabeNaCaixa(*box, k.text)) << k.window << "." << c << " " << k.text;
                EXPECT_FALSE(app::cabeNaCaixa(*box, absurd)) << k.window << "." << c;
            } else {
                auto* grid = dynamic_cast<ui::Grid*>(control);
                ASSERT_NE(grid, nullptr) << k.window << "." << c;
                const int col = std::stoi(c.substr(colon + 1));
                EXPECT_TRUE(app::cabeNaCelula(*grid, col, k.text)) << k.window << "." << c << " " << k.text;
                EXPECT_FALSE(app::cabeNaCelula(*grid, col, absurd)) << k.window << "." << c;
            }
        }
    }
    shared::programState().reset();
}

INSTANTIATE_TEST_SUITE_P(
    Measured, ResultRoom,
    ::testing::Values(
        Place{"Form33e", "Grade1:2 Grade1:3 Grade1:4 Grade2:2 Grade2:3 Grade2:4 Grade2:5 Grade4:1 Grade4:2 Grade4:3", force},
        Place{"Form33e", "Grade3:1 Text2", displacement}, Place{"Form33e", "Text1 Text3", measure},
        Place{"Form33", "Text7", totalLoad}, Place{"Form32", "Grade1:1", force},
        Place{"Form32", "Text5 Text6 Text7 Text8 Text9", measure}, Place{"Form30", "Text11", stiffness},
        Place{"Form30", "Text12", inertia}, Place{"Form31", "Text11", stiffness},
        Place{"Form31", "Text12 Text4", inertia},
        Place{"Form34d", "Grade1:1 Grade1:2 Grade2:1 Grade2:2 Grade3:1 Grade3:2 Grade3:3 Grade4:1 Grade4:2 Grade4:4",
              force},
        Place{"Form24f", "Grade2:1 Grade2:2 Grade2:3 Grade1:1", slab}, Place{"Form40c", "Grade1:1", force},
        Place{"Form40c", "Text1 Text2 Text3 Text4", slab},
        Place{"Form39c", "Text1 Text2 Text3 Text4 Text5 Text6 Text7 Text8", slab},
        Place{"Form16", "Text9 Text10 Text19", measure},
        // Beam design and checks: areas and spacing in cm2 and cm, moments of failure in kNm.
        Place{"Form5", "Text6 Text7 Text8 Text9", measure}, Place{"Form7", "Text7 Text8", measure},
        Place{"Form10", "Text11 Text12", measure}, Place{"Form9", "Text7", force}, Place{"Form11", "Text9", force},
        Place{"Form34e", "Grade1:1 Grade1:2 Grade2:1", measure},
        // Columns: areas, bars and diameters of the design windows, Md of the check windows.
        Place{"Form12", "Text10 Text11 Text17", measure}, Place{"Form12", "Text12 Text13", bars},
        Place{"Form12d", "Text10 Text11 Text19", measure}, Place{"Form12d", "Text17 Text18", bars},
        Place{"Form14", "Text9 Text10 Text19", measure}, Place{"Form14", "Text12 Text13", bars},
        Place{"Form14c", "Text9 Text10 Text19", measure}, Place{"Form14c", "Text12 Text13", bars},
        Place{"Form13", "Text10", force}, Place{"Form13e", "Text11", force}, Place{"Form15", "Text8", force},
        Place{"Form25", "Text9", force}, Place{"Form18", "Text10 Text11", measure},
        Place{"Form19", "Text10", measure},
        Place{"Form35c", "Text2 Text3 Text5 Text6 Text7 Text8 Text10 Text11 Text12 Text13 Grade1:1 Grade1:2",
              measure},
        // Slabs: moments and reactions per metre, deflections in mm.
        Place{"Form22b", "Text1 Text2 Text3 Text4 Text7 Text8 Text9 Text10 Text11 Text12 Text13 Text14 Text15 "
                         "Text17 Text18",
              slab},
        Place{"Form22c", "Text1 Text2 Text3 Text4 Text7 Text8 Text9 Text11 Text12 Text13 Text14 Text15 Text16 "
                         "Text17 Text18",
              slab},
        Place{"Form22d", "Text4 Text7 Text8 Text9 Text12 Text16", slab},
        Place{"Form22b", "Text5 Text6", measure}, Place{"Form23b", "Text1 Text2", slab},
        Place{"Form23b", "Text3 Text4", measure}, Place{"Form20", "Text7", measure},
        Place{"Form21", "Text6 Text7", measure}),
    [](const auto& info) {
        std::string n = std::string(info.param.window) + "_" + info.param.controls;
        for (char& ch : n)
            if (!std::isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return n;
    });

} // namespace
} // namespace zirta
