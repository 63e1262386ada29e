#include "report/ReportRegistration.h"

#include "report/FormImprimir.h"

#include "toolkit/Application.h"

namespace zirta::report {

void registerWindows(ui::Application& app)
{
    app.registerForm<FormImprimir>("FormImprimir");
}

} // namespace zirta::report
