#pragma once

namespace zirta::ui {
class Application;
}

namespace zirta::slabs {

// Registers the windows (by name) and report routines (by key) of this area: solid, rectangular, circular, polygonal and flat slabs.
void registerWindows(ui::Application& app);

} // namespace zirta::slabs
