#include "beams/BeamsRegistration.h"

namespace zirta::beams {

void registerWindows(ui::Application& app)
{
    (void)app;
}

} // namespace zirta::beams
