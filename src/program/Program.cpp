/*
 * Passes one application through each module's registration in turn; the order of the calls
 * matters.
 */
#include "program/Program.h"

#include "app/AppRegistration.h"
#include "beams/BeamsRegistration.h"
#include "columns/ColumnsRegistration.h"
#include "files/FilesRegistration.h"
#include "frames/FramesRegistration.h"
#include "report/ReportRegistration.h"
#include "slabs/SlabsRegistration.h"

namespace zirta::program {

void registerProgram(ui::Application& app)
{
    app::registerWindows(app);
    report::registerWindows(app);
    files::registerWindows(app);
    beams::registerWindows(app);
    columns::registerWindows(app);
    frames::registerWindows(app);
    slabs::registerWindows(app);
}

} // namespace zirta::program
