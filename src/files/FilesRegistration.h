#pragma once

namespace zirta::ui {
class Application;
}

namespace zirta::files {

// Registers the windows (by name) and report routines (by key) of this area.
void registerWindows(ui::Application& app);

} // namespace zirta::files
