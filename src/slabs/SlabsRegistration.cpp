/*
 * Makes the slab windows and their printing routines available by name to the rest of the program.
 * One function does it in a single pass: window types go into the application object it is given,
 * while print routines go into the report registry, which is reached without that object. The two
 * are tied only by text, since each report key repeats the name of a window registered here.
 */
#include "slabs/SlabsRegistration.h"

#include "report/FormImprimir.h"
#include "slabs/reports/PolygonalSlabReport.h"
#include "slabs/reports/FlatSlabReport.h"
#include "slabs/reports/RectangularSlabReport.h"
#include "slabs/reports/SlabReports.h"
#include "slabs/windows/Form20.h"
#include "slabs/windows/Form21.h"
#include "slabs/windows/Form22.h"
#include "slabs/windows/Form22b.h"
#include "slabs/reports/CircularSlabReport.h"
#include "slabs/reports/SlabReports.h"
#include "slabs/windows/Form20.h"
#include "slabs/windows/Form21.h"
#include "slabs/windows/Form24d.h"
#include "slabs/windows/Form24e.h"
#include "slabs/windows/Form24f.h"
#include "slabs/windows/Form23.h"
#include "slabs/windows/Form23b.h"
#include "slabs/windows/Form24.h"
#include "slabs/windows/Form24b.h"
#include "slabs/reports/SlabLoadsReport.h"
#include "slabs/windows/Form40.h"
#include "slabs/windows/Form40b.h"
#include "slabs/windows/Form40d.h"
#include "toolkit/Application.h"

namespace zirta::slabs {

void registerWindows(ui::Application& app)
{
    // The type and the string are independent arguments, so the compiler does not notice a name
    // that differs from its class; change both together when renaming a window.
    app.registerForm<Form20>("Form20");
    app.registerForm<Form21>("Form21");
    app.registerForm<Form22>("Form22");
    app.registerForm<Form22b>("Form22b");
    app.registerForm<Form22c>("Form22c");
    app.registerForm<Form22d>("Form22d");
    app.registerForm<Form24f>("Form24f");
    app.registerForm<Form24g>("Form24g");
    app.registerForm<Form24h>("Form24h");
    app.registerForm<Form24j>("Form24j");
    app.registerForm<Form23>("Form23");
    app.registerForm<Form23b>("Form23b");
    app.registerForm<Form24>("Form24");
    app.registerForm<Form24b>("Form24b");
    app.registerForm<Form24c>("Form24c");
    app.registerForm<Form40>("Form40");
    app.registerForm<Form40b>("Form40b");
    app.registerForm<Form40c>("Form40c");
    app.registerForm<Form40d>("Form40d");

    report::registerReport("Form20", &ImprimeLajesMacicas);
    report::registerReport("Form21", &ImprimeEstribosLajes);
    // One routine serves the three keys, so a change to it reaches the reports of all three
    // windows. Form22 gets a window above but no report key here.
    for (const char* key : {"Form22b", "Form22c", "Form22d"})
        report::registerReport(key, &ImprimeLajesQuatroLados);
    app.registerForm<Form24d>("Form24d");
    app.registerForm<Form24e>("Form24e");

    report::registerReport("Form20", &ImprimeLajesMacicas);
    report::registerReport("Form21", &ImprimeEstribosLajes);
    report::registerReport("Form24e", &ImprimeLajesCirculares);
    report::registerReport("Form24f", &ImprimeLajesPoligonais);
    report::registerReport("Form23b", &ImprimeLajesCargasDiversas);
    // Form24b and Form24c share a routine in the same way; Form24 itself is given no key.
    for (const char* key : {"Form24b", "Form24c"})
        report::registerReport(key, &ImprimeLajesBordoLivre);
    report::registerReport("Form40", &ImprimeLajesLisas);
}

} // namespace zirta::slabs
