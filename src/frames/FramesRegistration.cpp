#include "frames/FramesRegistration.h"

#include "frames/reports/WindPanelsReport.h"
#include "frames/windows/Form32.h"
#include "frames/windows/Form32b.h"
#include "frames/windows/Form32c.h"
#include "report/FormImprimir.h"
#include "toolkit/Application.h"

namespace zirta::frames {

void registerWindows(ui::Application& app)
{
    app.registerForm<Form32>("Form32");
    app.registerForm<Form32b>("Form32b");
    app.registerForm<Form32c>("Form32c");

    report::registerReport("Form32", &ImprimeVentoPaineis);
}

} // namespace zirta::frames
