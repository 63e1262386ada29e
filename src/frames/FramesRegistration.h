#pragma once

namespace zirta::ui {
class Application;
}

namespace zirta::frames {

// Registers the windows (by name) and report routines (by key) of this area: frame stiffness, wind forces and plane frames.
void registerWindows(ui::Application& app);

} // namespace zirta::frames
