#include "columns/ColumnsRegistration.h"

#include "report/FormImprimir.h"
#include "toolkit/Application.h"

namespace zirta::columns {

void registerWindows(ui::Application& app)
{
    (void)app;
}

} // namespace zirta::columns
