// Writes an off-screen picture of every registered window: zirta-screens OUTPUT_FOLDER [NAME...].
// (zirta-screens --icon FILE.png writes the program's icon at 256 pixels, as packaging/ holds it.)
// Each window is shown in a fresh program (its load may show other windows, which are not
// pictured) and grabbed as the bridge draws it. Message boxes are answered by the headless
// responder, so nothing waits for a user. Without names it also writes the flat-slab map as
// "Im&primir" prints it, through the Qt printer into a PDF file as the print dialog's "print to
// file" does (MapaImpresso.pdf); turn it into a picture with `pdftoppm -png -r 60`.

#include "program/Program.h"
#include "toolkit/Driver.h"
#include "qtbridge/Bridge.h"
#include "qtbridge/Icons.h"
#include "qtbridge/Services.h"
#include "qtbridge/Translations.h"
#include "toolkit/Application.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QPrintDialog>
#include <QPrinter>
#include <QWidget>

#include <clocale>
#include <iostream>
#include <string>
#include <vector>

using namespace zirta;

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::cerr << "usage: zirta-screens OUTPUT_FOLDER [NAME...]\n";
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qapp(argc, argv);
    QLocale::setDefault(QLocale::c());
    std::setlocale(LC_NUMERIC, "C");
    qt::installPortugueseTranslations(qapp);
    if (std::string(argv[1]) == "--icon" && argc == 3)
        return qt::appIconPixmap(256).save(QString::fromLocal8Bit(argv[2]), "PNG") ? 0 : 1;
    const QString out = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(out);

    std::vector<std::string> names;
    for (int i = 2; i < argc; ++i)
        names.emplace_back(argv[i]);
    int failures = 0;
    if (names.empty()) {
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
    if (names.empty()) {
        // The flat slab of 5 m x 5 m under 5 + 3 kN/m2, its Mx map printed.
        ui::Application app;
        app.setScreen(qt::screenMetrics());
        program::registerProgram(app);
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
    if (names.empty()) {
        ui::Application probe;
        program::registerProgram(probe);
        names = probe.registeredNames();
    }

    for (const std::string& name : names) {
        ui::Application app;
        app.setScreen(qt::screenMetrics());
        program::registerProgram(app);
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
        QWidget* w = bridge.windowWidget(*f);
        const QString file = out + QLatin1Char('/') + QString::fromStdString(name) + QStringLiteral(".png");
        if (!w || !w->grab().save(file)) {
            std::cerr << name << ": could not write " << file.toStdString() << "\n";
            ++failures;
            continue;
        }
        std::cout << file.toStdString() << (f->visible() ? "" : " (hidden by its own load)") << "\n";
    }
    return failures == 0 ? 0 : 1;
}
