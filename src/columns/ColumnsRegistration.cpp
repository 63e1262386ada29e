#include "columns/ColumnsRegistration.h"

#include "columns/reports/ColumnReports.h"
#include "columns/reports/ObliqueBendingReport.h"
#include "columns/reports/TieReports.h"
#include "columns/windows/ColumnSectionWindow.h"
#include "columns/windows/InteractionDiagramWindow.h"
#include "columns/reports/DesignSituationsReport.h"
#include "columns/windows/ColumnSectionWindow.h"
#include "columns/windows/DesignSituationsWindows.h"
#include "columns/windows/LayerGridWindow.h"
#include "columns/windows/ObliqueBendingWindows.h"
#include "columns/windows/SectionDrawingWindow.h"
#include "columns/windows/TieWindows.h"
#include "report/FormImprimir.h"
#include "toolkit/Application.h"

namespace zirta::columns {

void registerWindows(ui::Application& app)
{
    // Column sections under normal compression-bending: design and check windows, layer grids.
    app.registerForm<Form12>("Form12");
    app.registerForm<Form12d>("Form12d");
    app.registerForm<Form14>("Form14");
    app.registerForm<Form14c>("Form14c");
    app.registerForm<Form13>("Form13");
    app.registerForm<Form13e>("Form13e");
    app.registerForm<Form15>("Form15");
    app.registerForm<Form25>("Form25");
    app.registerForm<Form12b>("Form12b");
    app.registerForm<Form12e>("Form12e");
    app.registerForm<Form13b>("Form13b");
    app.registerForm<Form13f>("Form13f");
    // Section drawing and interaction diagram.
    app.registerForm<Form12c>("Form12c");
    app.registerForm<Form13c>("Form13c");
    // The eight calculation reports.
    registerColumnReports();

    // Tie sections under tension-bending: asymmetric and symmetric reinforcement.
    app.registerForm<Form18>("Form18");
    app.registerForm<Form19>("Form19");
    report::registerReport("Form18", &ImprimeFlexoTracaoAssimetrica);
    report::registerReport("Form19", &ImprimeFlexoTracaoSimetrica);
    // Design situations of a column: module, section types, results, diagram; report "Form35".
    app.registerForm<Form35>("Form35");
    app.registerForm<Form35b>("Form35b");
    app.registerForm<Form35c>("Form35c");
    app.registerForm<Form35d>("Form35d");
    report::registerReport("Form35", &ImprimeSituacoesPilares);

    // Oblique compression-bending of doubly symmetric polygonal sections.
    app.registerForm<Form16>("Form16");
    app.registerForm<Form16b>("Form16b");
    report::registerReport("Form16", &ImprimeFlexaoObliquaSimetrica);
}

} // namespace zirta::columns
