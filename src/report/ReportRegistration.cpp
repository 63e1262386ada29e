#include "report/ReportRegistration.h"

namespace zirta::report {

void registerWindows(ui::Application& app)
{
    (void)app;
}

} // namespace zirta::report
