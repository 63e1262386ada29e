#include "app/AppRegistration.h"

namespace zirta::app {

void registerWindows(ui::Application& app)
{
    (void)app;
}

} // namespace zirta::app
