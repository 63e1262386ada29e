/*
 * Ties form classes to text names in the application, and report routines to text keys, so that
 * the windows and printouts of this area can be reached by name. One call of registerWindows does
 * it all, group by group: plane frames under horizontal forces, wind on panels, then equivalent
 * stiffness.
 */
#include "frames/FramesRegistration.h"

#include "frames/reports/PlaneFrameReport.h"
#include "frames/windows/Form33.h"
#include "frames/windows/Form33e.h"
#include "frames/windows/Form33h.h"
#include "frames/windows/PlaneFrameDataWindows.h"
#include "frames/windows/PlaneFrameDrawingWindows.h"
#include "frames/reports/WindPanelsReport.h"
#include "frames/windows/Form32.h"
#include "frames/windows/Form32b.h"
#include "frames/windows/Form32c.h"
#include "frames/reports/FrameStiffnessReports.h"
#include "frames/windows/FrameStiffnessWindows.h"
#include "frames/windows/VariableColumnWindows.h"
#include "report/FormImprimir.h"
#include "toolkit/Application.h"

namespace zirta::frames {

void registerWindows(ui::Application& app)
{
    // Plane frames under horizontal forces: module window, data windows, results.
    app.registerForm<Form33>("Form33");
    app.registerForm<Form33b>("Form33b");
    app.registerForm<Form33c>("Form33c");
    app.registerForm<Form33d>("Form33d");
    app.registerForm<Form33i>("Form33i");
    app.registerForm<Form33e>("Form33e");
    app.registerForm<Form33f>("Form33f");
    app.registerForm<Form33g>("Form33g");
    app.registerForm<Form33h>("Form33h");
    report::registerReport("Form33", &ImprimePorticoVento);
    app.registerForm<Form32>("Form32");
    app.registerForm<Form32b>("Form32b");
    app.registerForm<Form32c>("Form32c");

    // The key is the same text as the name of this group's first window, as with Form33 above;
    // renaming one string does not change the other.
    report::registerReport("Form32", &ImprimeVentoPaineis);
    // Equivalent stiffness of plane frames and of variable-section columns.
    app.registerForm<Form30>("Form30");
    app.registerForm<Form30b>("Form30b");
    app.registerForm<Form30c>("Form30c");
    app.registerForm<Form30d>("Form30d");
    app.registerForm<Form31>("Form31");
    app.registerForm<Form31b>("Form31b");
    // The stiffness reports register through their own function, so no report key for Form30 or
    // Form31 appears here.
    registerFrameStiffnessReports();
}

} // namespace zirta::frames
