#pragma once
// Helpers of the report window tests: a program with the report window, a report routine that
// prints a given number of counted lines, and golden files.

#include "report/FormImprimir.h"

#include "toolkit/Driver.h"
#include "toolkit/Toolkit.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace zirta::report::testing {

// Registers a routine under a key for the life of a test, restoring what was there before.
class ScopedReport {
public:
    ScopedReport(std::string key, ReportRoutine routine) : key_(std::move(key)), previous_(registeredReport(key_))
    {
        registerReport(key_, std::move(routine));
    }
    ~ScopedReport()
    {
        if (previous_)
            registerReport(key_, previous_);
        else
            unregisterReport(key_);
    }
    ScopedReport(const ScopedReport&) = delete;
    ScopedReport& operator=(const ScopedReport&) = delete;

private:
    std::string key_;
    ReportRoutine previous_;
};

// A window that asks for reports, standing in for a module window.
class AskingForm : public ui::Form {
public:
    explicit AskingForm(ui::Application& app) : ui::Form(app) { setCaption(" ZIRTA"); }
};

// A program with the report window and a module window "Form5" that asks for its report.
struct ReportProgram : ::testing::Test {
    ui::Application app;
    ui::Driver d{app};

    ReportProgram()
    {
        app.registerForm<FormImprimir>("FormImprimir");
        app.registerForm("Form5", [](ui::Application& a) { return std::make_unique<AskingForm>(a); });
    }
    // The request of a module window: show the report window, write the own name into Text3,
    // disable itself.
    FormImprimir& ask(const std::string& key = "Form5", const std::string& asking = "Form5")
    {
        app.show(asking);
        app.show("FormImprimir");
        auto& f = app.form<FormImprimir>();
        f.Text3.setText(key);
        app.find(asking)->setEnabled(false);
        return f;
    }
};

// A paged report of `lines` counted lines "Linha 1" ... "Linha n".
inline ReportRoutine countedReport(int lines, std::string title = "Módulo de teste")
{
    return [lines, title](FormImprimir& f) {
        f.TituloExemplo = f.Text2.text();
        f.TituloModulo = title;
        std::int16_t linha = 0, pagina = 0;
        f.IniciaRelatorio(linha, pagina);
        for (int i = 1; i <= lines; ++i)
            f.reportLine(linha, pagina, {"Linha ", numero(i)});
        f.endReport(pagina);
    };
}

// The joined text of every line printed on a canvas.
inline std::vector<std::string> lines(const ui::Canvas& c)
{
    std::vector<std::string> out;
    for (const ui::PrintedLine& l : c.printedLines())
        out.push_back(l.joined());
    return out;
}

// The texts drawn on a printed page, one a line, in drawing order, with their place in cm.
inline std::string pageTexts(const ui::CanvasImage& page)
{
    std::ostringstream out;
    for (const ui::DrawOp& op : page.ops) {
        if (op.type != ui::DrawOp::Type::Text)
            continue;
        out << op.text << "\n";
    }
    return out.str();
}

// Every line printed into a picture, its items joined as drawn (the same as `lines`, for a test
// whose own variable is named so).
inline std::vector<std::string> joinedLines(const ui::Canvas& c) { return lines(c); }

// The report window of a program as a user reads it: "Visualizar" pressed with `title` typed, the
// lines of the page on show, and those of page p reached by "Avançar" or "Voltar".
inline FormImprimir& previewTitled(ui::Application& app, ui::Driver& d, const std::string& title)
{
    EXPECT_TRUE(d.type("FormImprimir.Text2", title));
    EXPECT_TRUE(d.click("FormImprimir.Command1"));
    return app.form<FormImprimir>();
}

inline std::vector<std::string> shownLines(ui::Application& app)
{
    return lines(app.form<FormImprimir>().Picture1.canvas());
}

inline std::vector<std::string> pageLines(ui::Application& app, ui::Driver& d, int p)
{
    FormImprimir& f = app.form<FormImprimir>();
    while (f.PaginaAtual != p) {
        const int before = f.PaginaAtual;
        const ui::Status turned = d.click(before < p ? "FormImprimir.Command5" : "FormImprimir.Command4");
        if (!turned || f.PaginaAtual == before) {
            ADD_FAILURE() << "page " << p << " not reached from page " << before << " " << turned.reason();
            break;
        }
    }
    return shownLines(app);
}

// Compares a text with a golden file of tests/golden/<folder>; with ZIRTA_UPDATE_GOLDEN=1 in the
// environment the file is written instead.
inline void expectGoldenIn(const std::string& folder, const std::string& name, const std::string& actual)
{
    const std::filesystem::path path = std::filesystem::path(ZIRTA_TEST_GOLDEN_DIR) / folder / name;
    if (const char* update = std::getenv("ZIRTA_UPDATE_GOLDEN"); update && std::string(update) == "1") {
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << actual;
        return;
    }
    std::ifstream in(path, std::ios::binary);
    ASSERT_TRUE(in) << "missing golden file " << path << " (run with ZIRTA_UPDATE_GOLDEN=1)";
    std::stringstream expected;
    expected << in.rdbuf();
    EXPECT_EQ(expected.str(), actual) << "golden file " << path;
}

// The same for the golden files of the report window, tests/golden/report.
inline void expectGolden(const std::string& name, const std::string& actual)
{
    expectGoldenIn("report", name, actual);
}

} // namespace zirta::report::testing
