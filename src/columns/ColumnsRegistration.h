#pragma once

namespace zirta::ui {
class Application;
}

namespace zirta::columns {

// Registers the windows (by name) and report routines (by key) of this area: column sections, oblique bending, tension members and design situations.
void registerWindows(ui::Application& app);

} // namespace zirta::columns
