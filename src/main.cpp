// The zirta executable: answers --help and --version before any window system starts, then
// runs the program on the Qt front end. The program starts by loading its start-up window and
// ends when its last window has been unloaded.
#include <charconv>
#include <clocale>
#include <cstring>
#include <iostream>
#include <string>
#include <string_view>

#ifdef ZIRTA_WITH_GUI
#include "program/Program.h"
#include "qtbridge/Bridge.h"
#include "qtbridge/Icons.h"
#include "qtbridge/Services.h"
#include "qtbridge/Translations.h"
#include "toolkit/Application.h"
#include "toolkit/ClassicText.h"

#include <QApplication>
#include <QLocale>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#endif

namespace {

void printHelp()
{
    std::cout << "Uso: zirta [--help] [--version]\n"
                 "ZIRTA: dimensionamento e verificação de elementos de concreto armado (NBR-6118).\n";
}

// Options kept out of the help text: used by the smoke test.
struct TestOptions {
    int quitAfterMs = -1;        // --quit-after MS: ends the program after MS milliseconds
    std::string screenshot;      // --screenshot FILE: the screen saved as PNG just before
};

bool parseInt(std::string_view s, int& out)
{
    const auto res = std::from_chars(s.data(), s.data() + s.size(), out);
    return res.ec == std::errc() && res.ptr == s.data() + s.size() && out >= 0;
}

} // namespace

int main(int argc, char** argv)
{
    TestOptions test;
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        if (a == "--help" || a == "-h") {
            printHelp();
            return 0;
        }
        if (a == "--version") {
            std::cout << "zirta " << ZIRTA_VERSION << "\n";
            return 0;
        }
        if (a == "--quit-after" && i + 1 < argc) {
            if (!parseInt(argv[++i], test.quitAfterMs)) {
                std::cerr << "zirta: --quit-after needs a number of milliseconds\n";
                return 2;
            }
        } else if (a == "--screenshot" && i + 1 < argc) {
            test.screenshot = argv[++i];
        }
    }

#ifdef ZIRTA_WITH_GUI
    QApplication qapp(argc, argv);
    QApplication::setApplicationName(QStringLiteral("zirta"));
    QApplication::setDesktopFileName(QStringLiteral("zirta"));
    QApplication::setWindowIcon(zirta::qt::appIcon());
    // One look on every desktop: the windows were laid out for it.
    QApplication::setStyle(QStringLiteral("Fusion"));
    // Qt's own dialogs and menus in Portuguese, as every other text of the program.
    zirta::qt::installPortugueseTranslations(qapp);
    // The windows decide when the program ends: when the last of them is unloaded.
    QApplication::setQuitOnLastWindowClosed(false);
    // Numbers never follow the user's locale: the point is the decimal separator everywhere.
    // (QApplication has just read the locale from the environment; this undoes it for numbers.)
    QLocale::setDefault(QLocale::c());
    std::setlocale(LC_NUMERIC, "C");
    // A number that is not finite reaching a window would stop the checked runs; a user's session
    // goes on and sees its text instead.
    zirta::ui::setNaoFinitoFalha(false);

    int status = 0;
    {
        zirta::ui::Application app;
        zirta::program::registerProgram(app);
        zirta::qt::Bridge bridge(app);
        zirta::qt::installServices(app, &bridge);
        bridge.onLastFormUnloaded = [] { QCoreApplication::exit(0); };

        if (test.quitAfterMs >= 0) {
            QTimer::singleShot(test.quitAfterMs, [&test, &app] {
                // The windows on screen, back to front, for the smoke test to check.
                std::cout << "windows:";
                for (const zirta::ui::Form* f : app.zOrder())
                    std::cout << ' ' << f->name();
                std::cout << std::endl;
                if (!test.screenshot.empty())
                    if (QScreen* s = QGuiApplication::primaryScreen())
                        if (!s->grabWindow(0).save(QString::fromStdString(test.screenshot), "PNG"))
                            std::cerr << "zirta: could not write " << test.screenshot << "\n";
                QCoreApplication::exit(0);
            });
        }

        const char* start = "Form0entra";
        if (!app.isRegistered(start)) {
            std::cerr << "zirta: the start-up window " << start << " is not registered\n";
            return 1;
        }
        try {
            app.show(start);
        } catch (const std::exception& e) {
            std::cerr << "zirta: " << e.what() << "\n";
            return 1;
        }
        if (app.formCount() > 0)
            status = QApplication::exec();
    }
    return status;
#else
    (void)test;
    std::cout << "ZIRTA " << ZIRTA_VERSION << ": construído sem a interface gráfica (ZIRTA_GUI=OFF).\n";
    return 0;
#endif
}
