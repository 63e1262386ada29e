// Writes an off-screen picture of every registered window: zirta-screens OUTPUT_FOLDER [NAME...].
// (zirta-screens --icon FILE.png writes the program's icon at 256 pixels, as packaging/ holds it.)
//
// Without names, the windows a user meets with results or drawings are pictured as they stand
// after a worked example: each shot of the table below runs a scenario file of tests/scenarios in
// a fresh program (the scenario tool's runner, with its headless message-box answers), stops at
// its end or as soon as a given window shows, and grabs the windows it names as the bridge draws
// them. A report window that is still in its setup mode is first turned to its preview
// ("Visualizar"), so the picture is the report's first page (FormImprimir-KEY.png, KEY the report
// key). Every other window is pictured empty, shown alone in a program started afresh
// (program::FreshProgram, the tests' set-up), as a user meets it first. It also writes the
// flat-slab map as "Im&primir" prints it, through the Qt printer into a PDF file as the print
// dialog's "print to file" does (MapaImpresso.pdf; turn it into a picture with
// `pdftoppm -png -r 60`), the worked two-span continuous beam's report as it prints
// (RelatorioVigaContinuaImpresso.pdf) and that of twenty spans of 20 m
// (RelatorioVigaVinteVaosImpresso.pdf), and the print dialog itself.
//
// zirta-screens --shot OUTPUT_FOLDER FILE.scn [WINDOW] pictures every visible window after one
// scenario file (or as soon as WINDOW shows): the way to choose a shot for the table.

#include "program/FreshProgram.h"
#include "qtbridge/Bridge.h"
#include "qtbridge/Icons.h"
#include "qtbridge/Services.h"
#include "qtbridge/Translations.h"
#include "scenario/Runner.h"
#include "scenario/TestForms.h"
#include "toolkit/Application.h"
#include "toolkit/Driver.h"
#include "toolkit/Toolkit.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QPrintDialog>
#include <QPrinter>
#include <QWidget>

#include <clocale>
#include <cstdlib>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

using namespace zirta;

namespace {

// One picture session: a scenario file run to its end, or until the window `stopAt` shows, or
// (stopAt "@N") through the step on line N; then, after a click on `click` when given (for a
// drawing that no scenario opens), the named windows grabbed. A name "Window:suffix" writes
// Window-suffix.png, for a second state of a window pictured by another shot. No names: every
// visible window but the backdrop.
struct Shot {
    const char* scenario;
    const char* stopAt;
    std::vector<const char*> windows;
    const char* click = nullptr;
};

// Result and drawing windows after the worked examples, and the first page of every report.
const std::vector<Shot>& shots()
{
    static const std::vector<Shot> table = {
        // Beams: design, bar arrangement and section drawings, checks, shear, anchorage, splices.
        {"beams/design_rect_results.scn", "@26", {"Form7"}},
        {"beams/design_tee_results.scn", "", {"Form10"}},
        {"beams/acceptance_arrangement_rect_section.scn", "@17", {"Form8"}},
        {"beams/acceptance_arrangement_rect_section.scn", "", {"Form8b"}},
        {"beams/acceptance_arrangement_tee_section.scn", "@15", {"Form10b"}},
        {"beams/acceptance_arrangement_tee_section.scn", "", {"Form10c"}},
        {"beams/check_rect_results.scn", "@36", {"Form9"}},
        {"beams/check_tee_results.scn", "", {"Form11"}},
        {"beams/shear_results.scn", "", {"Form5"}},
        {"beams/anchorage_span.scn", "@22", {"Form36"}},
        {"beams/anchorage_support.scn", "@31", {"Form37"}},
        {"beams/acceptance_anchorage_lengths.scn", "", {"Form38"}},
        {"beams/torsion_results.scn", "", {"Form6b"}},
        // Continuous beams: the drawings of spans and loads, results, diagrams, deflected shape.
        {"beams/acceptance_continuous_report.scn", "@95", {"Form34", "Form34b2", "Form34c2"}},
        {"beams/continuous_two_spans.scn", "Form34d", {"Form34d"}},
        {"beams/continuous_two_spans.scn", "Form34e", {"Form34e"}},
        {"beams/continuous_two_spans.scn", "Form34f", {"Form34f"}},
        {"beams/continuous_two_spans.scn", "Form34g", {"Form34g"}},
        {"beams/continuous_twenty_spans_labels.scn", "@16", {"Form34e:vinte"}}, // end shear at the edge
        // Serviceability: the loading drawing and the results.
        {"beams/serviceability_rect_results.scn", "@42", {"Form39"}},
        {"beams/serviceability_rect_results.scn", "", {"Form39c"}},
        {"beams/serviceability_toolbar.scn", "Form39b2", {"Form39b2"}},
        // Frames: plane frame results, drawings and diagrams; wind on panels; equivalent stiffness.
        {"frames/acceptance_plane_frame_two_storeys.scn", "@56", {"Form33"}}, // every datum typed
        {"frames/acceptance_plane_frame_two_storeys.scn", "@56", {"Form33f"}, "Form33.Command12"},
        {"frames/acceptance_plane_frame_two_storeys.scn", "@53", {"Form33g"}, "Form33d.Command12"},
        {"frames/acceptance_plane_frame_two_storeys.scn", "Form33e", {"Form33e"}},
        {"frames/plane_frame_thirty_levels.scn", "", {"Form33e:trinta"}}, // forces of four digits
        {"frames/acceptance_plane_frame_two_storeys.scn", "Form33h", {"Form33h"}},
        {"frames/acceptance_wind_panels_eleven.scn", "", {"Form32"}},
        {"frames/frame_stiffness.scn", "@84", {"Form30", "Form30d"}},
        {"frames/variable_column.scn", "@88", {"Form31"}},
        // Slabs.
        {"slabs/solid_design_results.scn", "@45", {"Form20"}},
        {"slabs/shear_check_report.scn", "", {"Form21"}},
        {"slabs/rectangular_results.scn", "@22", {"Form22"}}, // the data typed
        {"slabs/rectangular_results.scn", "Form22b", {"Form22b"}},
        {"slabs/rectangular_results.scn", "Form22c", {"Form22c"}},
        {"slabs/rectangular_results.scn", "Form22d", {"Form22d"}},
        {"slabs/various_loads.scn", "@163", {"Form23"}}, // the load on a reduced area typed
        {"slabs/various_loads.scn", "Form23b", {"Form23b"}},
        {"slabs/free_edge.scn", "Form24b", {"Form24b"}},
        {"slabs/free_edge.scn", "Form24c", {"Form24c"}},
        {"slabs/circular_slab.scn", "Form24e", {"Form24e"}},
        {"slabs/polygonal_slab.scn", "@76", {"Form24h"}}, // the mesh generated
        {"slabs/polygonal_slab.scn", "@87", {"Form24f"}}, // the results
        {"slabs/polygonal_slab.scn", "Form24j", {"Form24j"}},
        {"slabs/flat_slab.scn", "@24", {"Form40"}},
        {"slabs/flat_slab.scn", "Form40c", {"Form40c"}},
        {"slabs/flat_slab_maps_report.scn", "@21", {"Form40d"}}, // a map drawn
        // Columns: designs and checks, section drawings, the interaction diagram, ties, situations.
        {"columns/design_rect_examples.scn", "", {"Form12"}},
        {"columns/design_circular_and_edges.scn", "", {"Form12d"}},
        {"columns/drawing_and_diagram.scn", "@30", {"Form13"}},
        {"columns/drawing_and_diagram.scn", "@41", {"Form13c"}},
        {"columns/drawing_and_diagram.scn", "@26", {"Form12c"}}, // the section with its layers
        {"columns/acceptance_section_check_reports.scn", "@79", {"Form13e"}},
        {"columns/acceptance_section_design_reports.scn", "@146", {"Form14"}},
        {"columns/acceptance_section_design_reports.scn", "@183", {"Form14c"}},
        {"columns/check_windows_examples.scn", "@86", {"Form15"}},
        {"columns/check_windows_examples.scn", "", {"Form25"}},
        {"columns/oblique_design.scn", "@152", {"Form16"}}, // reopened from its file and designed,
        {"columns/tie_asymmetric_checks.scn", "", {"Form18"}},
        {"columns/tie_results.scn", "", {"Form19"}},
        {"columns/acceptance_situations_corner.scn", "@31", {"Form35", "Form35c"}},
        {"columns/situations_example.scn", "Form35d", {"Form35d"}},

        // The first preview page of every report.
        {"beams/design_report_rect.scn", "FormImprimir", {"FormImprimir"}},
        {"beams/acceptance_design_report_tee.scn", "FormImprimir", {"FormImprimir"}},
        {"beams/acceptance_arrangement_rect_report.scn", "FormImprimir", {"FormImprimir"}},
        {"beams/acceptance_arrangement_tee_report.scn", "FormImprimir", {"FormImprimir"}},
        {"beams/check_report_rect.scn", "FormImprimir", {"FormImprimir"}},
        {"beams/check_report_tee.scn", "FormImprimir", {"FormImprimir"}},
        {"beams/shear_report.scn", "FormImprimir", {"FormImprimir"}},
        {"beams/anchorage_span.scn", "FormImprimir", {"FormImprimir"}},
        {"beams/anchorage_support.scn", "FormImprimir", {"FormImprimir"}},
        {"beams/acceptance_splice_report.scn", "FormImprimir", {"FormImprimir"}},
        {"beams/acceptance_torsion_flow.scn", "FormImprimir", {"FormImprimir"}},
        {"beams/acceptance_continuous_report.scn", "FormImprimir", {"FormImprimir"}},
        {"beams/acceptance_serviceability_end_moments.scn", "FormImprimir", {"FormImprimir"}},
        {"frames/acceptance_plane_frame_masonry.scn", "FormImprimir", {"FormImprimir"}},
        {"frames/acceptance_wind_panels_eleven.scn", "FormImprimir", {"FormImprimir"}},
        {"frames/frame_stiffness.scn", "FormImprimir", {"FormImprimir"}},
        {"frames/variable_column.scn", "FormImprimir", {"FormImprimir"}},
        {"slabs/solid_design_report.scn", "FormImprimir", {"FormImprimir"}},
        {"slabs/shear_check_report.scn", "FormImprimir", {"FormImprimir"}},
        {"slabs/acceptance_rectangular_methods.scn", "FormImprimir", {"FormImprimir"}},
        {"slabs/various_loads_report.scn", "FormImprimir", {"FormImprimir"}},
        {"slabs/free_edge.scn", "FormImprimir", {"FormImprimir"}},
        {"slabs/acceptance_circular_slab_examples.scn", "FormImprimir", {"FormImprimir"}},
        {"slabs/polygonal_slab.scn", "FormImprimir", {"FormImprimir"}},
        {"slabs/flat_slab_maps_report.scn", "FormImprimir", {"FormImprimir"}},
        {"columns/acceptance_section_design_reports.scn", "@21", {"FormImprimir"}},
        {"columns/acceptance_section_box_pages.scn", "FormImprimir", {"FormImprimir"}},
        {"columns/acceptance_section_design_reports.scn", "@147", {"FormImprimir"}},
        {"columns/acceptance_section_design_reports.scn", "@184", {"FormImprimir"}},
        {"columns/acceptance_section_check_reports.scn", "@27", {"FormImprimir"}},
        {"columns/acceptance_section_check_reports.scn", "@82", {"FormImprimir"}},
        {"columns/acceptance_section_check_reports.scn", "@111", {"FormImprimir"}},
        {"columns/acceptance_section_check_reports.scn", "@157", {"FormImprimir"}},
        {"columns/oblique_checks.scn", "FormImprimir", {"FormImprimir"}},
        {"columns/tie_reports.scn", "FormImprimir", {"FormImprimir"}},
        {"columns/acceptance_tie_symmetric.scn", "FormImprimir", {"FormImprimir"}},
        {"columns/acceptance_situations_corner.scn", "FormImprimir", {"FormImprimir"}},
    };
    return table;
}

bool grabTo(QWidget* w, const QString& file)
{
    return w && w->grab().save(file);
}

// Grabs the windows of a shot from the program as the scenario left it. Returns the files
// written; `missing` gets the names that were not loaded.
std::vector<std::string> pictureProgram(ui::Application& app, ui::Driver& driver, const Shot& shot,
                                        const QString& out, std::vector<std::string>& missing)
{
    if (shot.click && !driver.click(shot.click))
        std::cerr << shot.scenario << ": the click on " << shot.click << " failed\n";
    // A report still asking for its title and copies: show its first page, as "Visualizar" does.
    if (ui::Form* report = app.find("FormImprimir"); report && report->visible()) {
        auto* preview = dynamic_cast<ui::CommandButton*>(report->control("Command1"));
        if (preview && preview->visible() && preview->enabled())
            (void)driver.click("FormImprimir.Command1");
    }
    qt::Bridge bridge(app);
    QApplication::processEvents();

    std::vector<std::string> names;
    if (shot.windows.empty()) {
        for (ui::Form* f : app.zOrder())
            if (f->name() != "Form0b")
                names.push_back(f->name());
    } else {
        for (const char* n : shot.windows)
            names.emplace_back(n);
    }
    std::vector<std::string> written;
    for (const std::string& entry : names) {
        const auto colon = entry.find(':');
        const std::string name = entry.substr(0, colon);
        std::string file = name;
        if (colon != std::string::npos)
            file += "-" + entry.substr(colon + 1);
        ui::Form* f = app.find(name);
        if (!f) {
            missing.push_back(name);
            continue;
        }
        if (name == "FormImprimir")
            if (auto* key = dynamic_cast<ui::TextBox*>(f->control("Text3")); key && !key->text().empty())
                file += "-" + key->text();
        const QString path = out + QLatin1Char('/') + QString::fromStdString(file) + QStringLiteral(".png");
        if (grabTo(bridge.windowWidget(*f), path))
            written.push_back(path.toStdString());
        else
            missing.push_back(name);
    }
    return written;
}

// Runs one shot; returns the number of failures (a window not pictured, a scenario that stopped
// before its pictures).
int runShot(const Shot& shot, const std::string& scenarioDir, const QString& out, std::set<std::string>* pictured)
{
    const std::string file = scenarioDir + "/" + shot.scenario;
    bool taken = false;
    std::vector<std::string> missing;
    std::vector<std::string> written;
    scenario::Runner runner;
    scenario::registerTestSteps(runner.steps()); // write-file: a data file a scenario opens
    auto take = [&](scenario::Context& ctx) {
        written = pictureProgram(ctx.app(), ctx.driver(), shot, out, missing);
        taken = true;
    };
    runner.steps().addSetup([&](scenario::Context& ctx) {
        ctx.addAfterStep([&](scenario::Context& c, const scenario::Step& step) {
            if (taken || !*shot.stopAt)
                return ui::Status::done();
            if (shot.stopAt[0] == '@') {
                if (step.line < std::atoi(shot.stopAt + 1))
                    return ui::Status::done();
            } else {
                ui::Form* f = c.app().find(shot.stopAt);
                if (!f || !f->visible())
                    return ui::Status::done();
            }
            take(c);
            // Stops the file here: what follows is not pictured.
            return ui::Status::fail("stopped for the pictures");
        });
        ctx.addAtEnd([&](scenario::Context& c) {
            if (!taken)
                take(c);
            return ui::Status::done();
        });
    });
    std::ostringstream log;
    runner.runFile(file, log);
    int failures = 0;
    if (!taken) {
        std::cerr << shot.scenario << ": no pictures taken: " << log.str();
        return 1;
    }
    for (const std::string& name : missing) {
        std::cerr << shot.scenario << ": " << name << " could not be pictured\n";
        ++failures;
    }
    for (const std::string& w : written) {
        std::cout << w << " (" << shot.scenario << ")\n";
        if (pictured)
            pictured->insert(QFileInfo(QString::fromStdString(w)).completeBaseName().toStdString());
    }
    return failures;
}

// A report as "Im&primir" prints it, through the Qt printer into a PDF file: the scenario file runs
// through its step on line `line` (the report window back in its setup mode), then "Im&primir" is
// pressed.
bool printReport(const std::string& scenarioFile, int line, const QString& pdf)
{
    bool printed = false;
    scenario::Runner runner;
    scenario::registerTestSteps(runner.steps()); // write-file: a data file a scenario opens
    runner.steps().addSetup([&](scenario::Context& ctx) {
        ctx.addAfterStep([&](scenario::Context& c, const scenario::Step& step) {
            if (printed || step.line < line)
                return ui::Status::done();
            c.app().setPrinterBackend(std::make_unique<qt::QtPrinterBackend>([&pdf](QPrinter& printer) {
                printer.setOutputFormat(QPrinter::PdfFormat);
                printer.setOutputFileName(pdf);
                return true;
            }));
            printed = static_cast<bool>(c.driver().click("FormImprimir.Command2"));
            return ui::Status::fail("stopped for the printed report");
        });
    });
    std::ostringstream log;
    runner.runFile(scenarioFile, log);
    return printed && QFileInfo(pdf).size() > 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::cerr << "usage: zirta-screens OUTPUT_FOLDER [NAME...]\n"
                     "       zirta-screens --shot OUTPUT_FOLDER FILE.scn [WINDOW]\n";
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qapp(argc, argv);
    QLocale::setDefault(QLocale::c());
    std::setlocale(LC_NUMERIC, "C");
    qt::installPortugueseTranslations(qapp);
    if (std::string(argv[1]) == "--icon" && argc == 3)
        return qt::appIconPixmap(256).save(QString::fromLocal8Bit(argv[2]), "PNG") ? 0 : 1;
    if (std::string(argv[1]) == "--shot" && (argc == 4 || argc == 5)) {
        // Absolute: a scenario runs in a temporary working directory of its own.
        const QString out = QDir().absoluteFilePath(QString::fromLocal8Bit(argv[2]));
        QDir().mkpath(out);
        const Shot shot{argv[3], argc == 5 ? argv[4] : "", {}};
        return runShot(shot, QDir::currentPath().toStdString(), out, nullptr) == 0 ? 0 : 1;
    }
    const QString out = QDir().absoluteFilePath(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(out);

    std::vector<std::string> names;
    for (int i = 2; i < argc; ++i)
        names.emplace_back(argv[i]);
    int failures = 0;
    const bool everything = names.empty();
    if (everything) {
        // The print dialog that "Imprimir" of the report window opens, drawn by Qt itself.
        QPrinter printer;
        QPrintDialog dialog(&printer);
        dialog.setWindowTitle(QStringLiteral("Imprimir"));
        dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
        dialog.show();
        QApplication::processEvents();
        const QString file = out + QStringLiteral("/DialogoImpressao.png");
        if (dialog.grab().save(file))
            std::cout << file.toStdString() << "\n";
        else
            ++failures;
        dialog.hide();
    }
    if (everything) {
        // The flat slab of 5 m x 5 m under 5 + 3 kN/m2, its Mx map printed.
        program::FreshProgram app(qt::screenMetrics());
        qt::Bridge bridge(app);
        const QString pdf = out + QStringLiteral("/MapaImpresso.pdf");
        app.setPrinterBackend(std::make_unique<qt::QtPrinterBackend>([&pdf](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            return true;
        }));
        ui::Driver d(app);
        app.show("Form40");
        const bool printed = d.type("Form40.Text8", "5") && d.type("Form40.Text9", "3") &&
                             d.click("Form40.Command3") && d.click("Form40.Command2") &&
                             d.click("Form40d.Command3") && d.click("Form40d.Command1");
        if (printed && QFileInfo(pdf).size() > 0)
            std::cout << pdf.toStdString() << "\n";
        else {
            std::cerr << "the printed map: nothing written to " << pdf.toStdString() << "\n";
            ++failures;
        }
    }
    if (everything) {
        // The worked two spans, their report printed (the drawings on paper, with their headings), and
        // twenty spans of 20 m, whose end shear ends at the edge of its diagram.
        struct Printed {
            const char* scenario;
            int line;
            const char* pdf;
        };
        for (const Printed& r : {Printed{"/beams/acceptance_continuous_report.scn", 141, "/RelatorioVigaContinuaImpresso.pdf"},
                                 Printed{"/beams/continuous_twenty_spans_labels.scn", 24, "/RelatorioVigaVinteVaosImpresso.pdf"}}) {
            const QString pdf = out + QString::fromLatin1(r.pdf);
            QFile::remove(pdf);
            if (printReport(std::string(ZIRTA_SCENARIO_DIR) + r.scenario, r.line, pdf))
                std::cout << pdf.toStdString() << "\n";
            else {
                std::cerr << "the printed continuous-beam report: nothing written to " << pdf.toStdString() << "\n";
                ++failures;
            }
        }
    }
    std::set<std::string> pictured;
    if (everything) {
        for (const Shot& shot : shots())
            failures += runShot(shot, ZIRTA_SCENARIO_DIR, out, &pictured);
        names = program::everyWindow();
    }

    for (const std::string& name : names) {
        // Pictured after a worked example above: that is the picture to look at.
        if (pictured.count(name))
            continue;
        program::FreshProgram app(qt::screenMetrics());
        qt::Bridge bridge(app);
        try {
            app.show(name);
        } catch (const std::exception& e) {
            std::cerr << name << ": " << e.what() << "\n";
            ++failures;
            continue;
        }
        QApplication::processEvents();
        ui::Form* f = app.find(name);
        if (!f) {
            std::cout << name << ": unloaded itself while showing\n";
            continue;
        }
        const QString file = out + QLatin1Char('/') + QString::fromStdString(name) + QStringLiteral(".png");
        if (!grabTo(bridge.windowWidget(*f), file)) {
            std::cerr << name << ": could not write " << file.toStdString() << "\n";
            ++failures;
            continue;
        }
        std::cout << file.toStdString() << (f->visible() ? "" : " (hidden by its own load)") << "\n";
    }
    return failures == 0 ? 0 : 1;
}
