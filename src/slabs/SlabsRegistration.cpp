#include "slabs/SlabsRegistration.h"

#include "report/FormImprimir.h"
#include "slabs/reports/FlatSlabReport.h"
#include "slabs/reports/RectangularSlabReport.h"
#include "slabs/reports/SlabReports.h"
#include "slabs/windows/Form20.h"
#include "slabs/windows/Form21.h"
#include "slabs/windows/Form22.h"
#include "slabs/windows/Form22b.h"
#include "slabs/windows/Form40.h"
#include "slabs/windows/Form40b.h"
#include "slabs/windows/Form40d.h"
#include "toolkit/Application.h"

namespace zirta::slabs {

void registerWindows(ui::Application& app)
{
    app.registerForm<Form20>("Form20");
    app.registerForm<Form21>("Form21");
    app.registerForm<Form22>("Form22");
    app.registerForm<Form22b>("Form22b");
    app.registerForm<Form22c>("Form22c");
    app.registerForm<Form22d>("Form22d");
    app.registerForm<Form40>("Form40");
    app.registerForm<Form40b>("Form40b");
    app.registerForm<Form40c>("Form40c");
    app.registerForm<Form40d>("Form40d");

    report::registerReport("Form20", &ImprimeLajesMacicas);
    report::registerReport("Form21", &ImprimeEstribosLajes);
    for (const char* key : {"Form22b", "Form22c", "Form22d"})
        report::registerReport(key, &ImprimeLajesQuatroLados);
    report::registerReport("Form40", &ImprimeLajesLisas);
}

} // namespace zirta::slabs
