#pragma once

namespace zirta::ui {
class Application;
}

namespace zirta::report {

// Registers the windows (by name) and report routines (by key) of this area.
void registerWindows(ui::Application& app);

} // namespace zirta::report
