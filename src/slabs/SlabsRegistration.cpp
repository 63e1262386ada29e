#include "slabs/SlabsRegistration.h"

#include "report/FormImprimir.h"
#include "slabs/reports/SlabReports.h"
#include "slabs/windows/Form20.h"
#include "slabs/windows/Form21.h"
#include "toolkit/Application.h"

namespace zirta::slabs {

void registerWindows(ui::Application& app)
{
    app.registerForm<Form20>("Form20");
    app.registerForm<Form21>("Form21");

    report::registerReport("Form20", &ImprimeLajesMacicas);
    report::registerReport("Form21", &ImprimeEstribosLajes);
}

} // namespace zirta::slabs
