#include "program/Program.h"

#include "app/AppRegistration.h"
#include "beams/BeamsRegistration.h"
#include "files/FilesRegistration.h"
#include "report/ReportRegistration.h"

namespace zirta::program {

void registerProgram(ui::Application& app)
{
    app::registerWindows(app);
    report::registerWindows(app);
    files::registerWindows(app);
    beams::registerWindows(app);
}

} // namespace zirta::program
