#pragma once

namespace zirta::ui {
class Application;
}

namespace zirta::program {

// Registers every window of the program by name and every report routine by its key. The frame
// registers first (with stand-in windows for the modules that are not built), the modules after it,
// so that a module's own window replaces its stand-in.
void registerProgram(ui::Application& app);

} // namespace zirta::program
