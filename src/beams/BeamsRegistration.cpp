#include "beams/BeamsRegistration.h"

#include "beams/reports/DetalhamentoReports.h"
#include "beams/reports/FlexaoReports.h"
#include "beams/reports/ServiceabilityReport.h"
#include "beams/reports/VerificacaoReports.h"
#include "beams/windows/Form10.h"
#include "beams/windows/Form10b.h"
#include "beams/windows/Form10c.h"
#include "beams/windows/Form11.h"
#include "beams/windows/Form11b.h"
#include "beams/windows/Form39.h"
#include "beams/windows/Form39b.h"
#include "beams/windows/Form39b2.h"
#include "beams/windows/Form39c.h"
#include "beams/windows/Form7.h"
#include "beams/windows/Form8.h"
#include "beams/windows/Form8b.h"
#include "beams/windows/Form9.h"
#include "beams/windows/Form9b.h"
#include "report/FormImprimir.h"
#include "toolkit/Application.h"

namespace zirta::beams {

void registerWindows(ui::Application& app)
{
    app.registerForm<Form7>("Form7");
    app.registerForm<Form10>("Form10");
    app.registerForm<Form8>("Form8");
    app.registerForm<Form8b>("Form8b");
    app.registerForm<Form10b>("Form10b");
    app.registerForm<Form10c>("Form10c");
    app.registerForm<Form9>("Form9");
    app.registerForm<Form9b>("Form9b");
    app.registerForm<Form11>("Form11");
    app.registerForm<Form11b>("Form11b");
    app.registerForm<Form39>("Form39");
    app.registerForm<Form39b>("Form39b");
    app.registerForm<Form39b2>("Form39b2");
    app.registerForm<Form39c>("Form39c");

    report::registerReport("Form7", &ImprimeFlexaoRetangular);
    report::registerReport("Form10", &ImprimeFlexaoSecaoT);
    report::registerReport("Form8b", &ImprimeDetalhamentoFlexaoRetangular);
    report::registerReport("Form10c", &ImprimeDetalhamentoFlexaoSecaoT);
    report::registerReport("Form9", &ImprimeVerificacaoFlexaoRetangular);
    report::registerReport("Form11", &ImprimeVerificacaoFlexaoSecaoT);
    report::registerReport("Form39", &ImprimeEstadosUtilizacao);
}

} // namespace zirta::beams
