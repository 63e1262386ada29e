/*
 * Registers the report window by name and binds three window names to their report routines;
 * registerReport throws for a key outside its list.
 */
#include "report/ReportRegistration.h"

#include "report/FormImprimir.h"
#include "report/OutsideReports.h"

#include "toolkit/Application.h"

namespace zirta::report {

void registerWindows(ui::Application& app)
{
    app.registerForm<FormImprimir>("FormImprimir");
    registerReport("Form17", &ImprimeFlexaoObliquaArbitraria);
    registerReport("Form41", &ImprimeEscadaHelicoidal);
    registerReport("Form42", &ImprimeEscadaAutoportante);
}

} // namespace zirta::report
