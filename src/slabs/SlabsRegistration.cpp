#include "slabs/SlabsRegistration.h"

#include "report/FormImprimir.h"
#include "toolkit/Application.h"

namespace zirta::slabs {

void registerWindows(ui::Application& app)
{
    (void)app;
}

} // namespace zirta::slabs
