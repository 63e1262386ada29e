/*
 * Ties the text names of the beam windows to their form classes, and some of those names to the
 * functions that print their reports. One call fills both tables: first the application gets the
 * forms, then the report registry gets function addresses under the same texts. The name is thus
 * the only link between a window and its report, and no form is created and no report function is
 * called directly here.
 */
#include "beams/BeamsRegistration.h"

#include "beams/reports/CortanteReport.h"
#include "beams/reports/ContinuousBeamReport.h"
#include "beams/reports/AnchorageReports.h"
#include "beams/reports/DetalhamentoReports.h"
#include "beams/reports/FlexaoReports.h"
#include "beams/reports/ServiceabilityReport.h"
#include "beams/reports/TorcaoReport.h"
#include "beams/reports/VerificacaoReports.h"
#include "beams/windows/Form10.h"
#include "beams/windows/Form10b.h"
#include "beams/windows/Form10c.h"
#include "beams/windows/Form11.h"
#include "beams/windows/Form11b.h"
#include "beams/windows/Form5.h"
#include "beams/windows/Form36.h"
#include "beams/windows/Form37.h"
#include "beams/windows/Form38.h"
#include "beams/windows/Form34.h"
#include "beams/windows/Form34b.h"
#include "beams/windows/Form34b2.h"
#include "beams/windows/Form34c.h"
#include "beams/windows/Form34c2.h"
#include "beams/windows/Form34d.h"
#include "beams/windows/Form34e.h"
#include "beams/windows/Form34f.h"
#include "beams/windows/Form34g.h"
#include "beams/windows/Form39.h"
#include "beams/windows/Form39b.h"
#include "beams/windows/Form39b2.h"
#include "beams/windows/Form39c.h"
#include "beams/windows/Form6.h"
#include "beams/windows/Form6b.h"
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
    // The class and the text are separate arguments: the compiler checks that the class exists but
    // not that the text matches it, so a new form needs both written alike.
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
    app.registerForm<Form5>("Form5");
    app.registerForm<Form36>("Form36");
    app.registerForm<Form37>("Form37");
    app.registerForm<Form38>("Form38");
    app.registerForm<Form34>("Form34");
    app.registerForm<Form34b>("Form34b");
    app.registerForm<Form34b2>("Form34b2");
    app.registerForm<Form34c>("Form34c");
    app.registerForm<Form34c2>("Form34c2");
    app.registerForm<Form34d>("Form34d");
    app.registerForm<Form34e>("Form34e");
    app.registerForm<Form34f>("Form34f");
    app.registerForm<Form34g>("Form34g");
    app.registerForm<Form39>("Form39");
    app.registerForm<Form39b>("Form39b");
    app.registerForm<Form39b2>("Form39b2");
    app.registerForm<Form39c>("Form39c");
    app.registerForm<Form6>("Form6");
    app.registerForm<Form6b>("Form6b");

    // Each key repeats a name registered above. A misspelt key would still compile, and the report
    // would then sit under a name that no form here has.
    report::registerReport("Form7", &ImprimeFlexaoRetangular);
    report::registerReport("Form10", &ImprimeFlexaoSecaoT);
    // The detailing reports hang on the later window of their group: this one on Form8b rather
    // than Form8, and the T-section one on Form10c rather than Form10b.
    report::registerReport("Form8b", &ImprimeDetalhamentoFlexaoRetangular);
    report::registerReport("Form10c", &ImprimeDetalhamentoFlexaoSecaoT);
    report::registerReport("Form9", &ImprimeVerificacaoFlexaoRetangular);
    report::registerReport("Form11", &ImprimeVerificacaoFlexaoSecaoT);
    report::registerReport("Form5", &ImprimeCortante);
    report::registerReport("Form36", &ImprimeAncoragemVao);
    report::registerReport("Form37", &ImprimeAncoragemApoio);
    report::registerReport("Form38", &ImprimeEmendas);
    report::registerReport("Form39", &ImprimeEstadosUtilizacao);
    // Keyed to Form6b; Form6 gets no report here.
    report::registerReport("Form6b", &ImprimeTorcao);
    // Of the Form34 group only Form34 itself has a report; the lettered forms are registered as
    // windows alone.
    report::registerReport("Form34", &ImprimeVigasContinuas);
}

} // namespace zirta::beams
