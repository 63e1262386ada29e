#pragma once
// The program as a user starts it, for every tool and test that opens its windows outside `zirta`:
// the program-wide variables at their start values (a window opened earlier in the same process,
// by another test or another picture, leaves nothing behind) and every window and report registered.
//
//     program::FreshProgram app;          // or FreshProgram app(screen) for the Qt front end's screen
//     app.show("Form12");

#include "program/Program.h"
#include "toolkit/Application.h"

#include <optional>
#include <string>
#include <vector>

namespace zirta::program {

class FreshProgram : public ui::Application {
public:
    // `screen`: the screen the windows are laid out for, when not the application's own.
    explicit FreshProgram(const std::optional<ui::ScreenMetrics>& screen = std::nullopt);
};

// The name of every window the program registers.
std::vector<std::string> everyWindow();

} // namespace zirta::program
