#include "frames/FramesRegistration.h"

#include "report/FormImprimir.h"
#include "toolkit/Application.h"

namespace zirta::frames {

void registerWindows(ui::Application& app)
{
    (void)app;
}

} // namespace zirta::frames
