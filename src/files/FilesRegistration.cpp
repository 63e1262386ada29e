#include "files/FilesRegistration.h"

namespace zirta::files {

void registerWindows(ui::Application& app)
{
    (void)app;
}

} // namespace zirta::files
