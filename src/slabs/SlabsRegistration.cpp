#include "slabs/SlabsRegistration.h"

#include "report/FormImprimir.h"
#include "slabs/reports/CircularSlabReport.h"
#include "slabs/reports/SlabReports.h"
#include "slabs/windows/Form20.h"
#include "slabs/windows/Form21.h"
#include "slabs/windows/Form24d.h"
#include "slabs/windows/Form24e.h"
#include "toolkit/Application.h"

namespace zirta::slabs {

void registerWindows(ui::Application& app)
{
    app.registerForm<Form20>("Form20");
    app.registerForm<Form21>("Form21");
    app.registerForm<Form24d>("Form24d");
    app.registerForm<Form24e>("Form24e");

    report::registerReport("Form20", &ImprimeLajesMacicas);
    report::registerReport("Form21", &ImprimeEstribosLajes);
    report::registerReport("Form24e", &ImprimeLajesCirculares);
}

} // namespace zirta::slabs
