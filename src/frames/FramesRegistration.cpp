#include "frames/FramesRegistration.h"

#include "frames/reports/FrameStiffnessReports.h"
#include "frames/windows/FrameStiffnessWindows.h"
#include "frames/windows/VariableColumnWindows.h"
#include "report/FormImprimir.h"
#include "toolkit/Application.h"

namespace zirta::frames {

void registerWindows(ui::Application& app)
{
    // Equivalent stiffness of plane frames and of variable-section columns.
    app.registerForm<Form30>("Form30");
    app.registerForm<Form30b>("Form30b");
    app.registerForm<Form30c>("Form30c");
    app.registerForm<Form30d>("Form30d");
    app.registerForm<Form31>("Form31");
    app.registerForm<Form31b>("Form31b");
    registerFrameStiffnessReports();
}

} // namespace zirta::frames
