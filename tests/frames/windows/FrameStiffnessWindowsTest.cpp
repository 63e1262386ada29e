// Windows and reports of the equivalent-stiffness modules: drawing layout and labels, the editing
// buttons of the data grids, the data file limits and the paging of both reports.
#include "frames/windows/FrameStiffnessWindows.h"
#include "frames/windows/FrameStiffnessWindowParts.h"
#include "frames/windows/VariableColumnWindows.h"

#include <gtest/gtest.h>

#include "app/GridEditing.h"

#include <filesystem>
#include <string>
#include <vector>

#include "app/ModuleWindow.h"
#include "app/ResultStaging.h"
#include "files/ModuleDataFile.h"
#include "program/TestProgram.h"
#include "program/Program.h"
#include "program/ProgramTest.h"
#include "report/FormImprimir.h"
#include "report/ReportTestSupport.h"
#include "toolkit/Driver.h"
#include "toolkit/DrawingLabels.h"

namespace zirta::frames {
namespace {

TEST(FrameStiffnessDrawing, ScaleCentreAndLabels)
{
    // 12 m wide, 30 m high: the height is drawn 5214 twips, the width 2085.6.
    const DesenhoPortico tall = layoutDesenhoPortico(std::vector<double>(10, 3.0), {6, 6});
    EXPECT_NEAR(tall.Hd, 5214, 1e-9);
    EXPECT_NEAR(tall.W, 2085.6, 1e-9);
    EXPECT_NEAR(tall.x0 + tall.W / 2, 3427, 1e-9);
    EXPECT_NEAR(tall.y0 - tall.Hd / 2, 2767, 1e-9);
    EXPECT_EQ(tall.fontSize, 8);
    const DesenhoPortico wide = layoutDesenhoPortico({3, 3}, {10, 10});
    EXPECT_NEAR(wide.W, 5214, 1e-9);

    struct Case {
        double value;
        const char* text;
    };
    for (const Case& c : {Case{5, " 5 "}, Case{5.125, " 5.12 "}, Case{5.375, " 5.38 "}, Case{0.75, " .75 "}})
        EXPECT_EQ(textoCota(c.value), c.text) << c.value;
    // A span below 10 m is centred with four characters.
    const DesenhoPortico one = layoutDesenhoPortico({3}, {5});
    EXPECT_NEAR(one.vaos[0].x, one.X(2.5) - 4 * 850.0 / 9 / 2, 1e-9);
    EXPECT_NEAR(one.vaos[0].y, one.y0 + 300, 1e-9);
    // Type size by the number of levels.
    for (auto [v, size] : {std::pair{10, 8.0}, {11, 7.0}, {25, 6.0}, {31, 5.0}})
        EXPECT_EQ(layoutDesenhoPortico(std::vector<double>(static_cast<std::size_t>(v), 3.0), {5}).fontSize, size) << v;
}

TEST(FrameStiffnessGrids, RepeatAndClearTheLastRow)
{
    using namespace stiffnesswindow;
    EXPECT_EQ(app::textoRepetido("0.75"), " .75");
    EXPECT_EQ(app::textoRepetido("2.5"), " 2.5");
    EXPECT_EQ(app::textoRepetido(" "), " 0");

    ui::Application app;
    ui::Form form(app);
    ui::Grid g(form, "G");
    g.setFormatString("Pilar|  Área (cm2)  | Inércia (cm4)");
    preparaGrade(g, 3);
    // Frame windows: nothing without a source; the source is searched from row n - 1.
    repeteLinhaRigidez(g, 3, 2, false, false);
    EXPECT_EQ(g.textMatrix(2, 1), "");
    g.setTextMatrix(1, 1, "0.75");
    repeteLinhaRigidez(g, 3, 2, false, false);
    EXPECT_EQ(g.textMatrix(2, 1), " .75");
    EXPECT_EQ(g.textMatrix(2, 2), " 0");
    repeteLinhaRigidez(g, 3, 2, false, false);
    repeteLinhaRigidez(g, 3, 2, false, false);
    EXPECT_EQ(g.textMatrix(3, 1), " .75");
    // Clear: a row holding 0 is passed over; with no value left nothing changes in the frame windows.
    g.setTextMatrix(3, 1, "0");
    g.setTextMatrix(3, 2, "");
    limpaUltimaLinha(g, 3, 2, false);
    EXPECT_EQ(g.textMatrix(2, 1), " ");
    EXPECT_EQ(g.textMatrix(3, 1), "0");
    // The column grid: plain text and row 1 as the fallback.
    ui::Grid c(form, "C");
    c.setFormatString("Segmento| Altura H (m) |  Área (cm2)  | Inércia (cm4)");
    preparaGrade(c, 4);
    repeteLinhaRigidez(c, 4, 3, true, true);
    EXPECT_EQ(c.textMatrix(2, 1), "0");
    c.setTextMatrix(1, 1, "2.50");
    limpaUltimaLinha(c, 4, 3, true);
    EXPECT_EQ(c.textMatrix(1, 1), " ");
    // A count larger than the grid never reaches a missing row.
    repeteLinhaRigidez(c, 40, 3, true, true);
    limpaUltimaLinha(c, 40, 3, true);
    // Cut on "&OK": more than 10 characters keep 10.
    c.setTextMatrix(1, 1, "123456789012");
    c.setTextMatrix(2, 1, "1234567890");
    cortaCelulas(c);
    EXPECT_EQ(c.textMatrix(1, 1), "1234567890");
    EXPECT_EQ(c.textMatrix(2, 1), "1234567890");
}

struct StiffnessProgram : program::testing::ProgramTest {
    // The report lines below the heading over all pages, and the page count.
    std::pair<int, int> reportLines(const std::string& key)
    {
        app::pedeRelatorio(app, key);
        EXPECT_TRUE(d.click("FormImprimir.Command1"));
        report::FormImprimir& f = app.form<report::FormImprimir>();
        int total = static_cast<int>(f.Picture1.canvas().printedLines().size()) - 7;
        const int pages = f.NumeroPaginas;
        while (f.PaginaAtual < pages) {
            EXPECT_TRUE(d.click("FormImprimir.Command5"));
            total += static_cast<int>(f.Picture1.canvas().printedLines().size()) - 1;
        }
        return {total, pages};
    }
    std::vector<std::string> currentPage() { return report::testing::shownLines(app); }

    void frame(int p, int v)
    {
        app.show("Form30");
        auto& w = dynamic_cast<Form30&>(*app.find("Form30"));
        w.Text3.setText(std::to_string(p));
        w.Text4.setText(std::to_string(v));
        auto& b = dynamic_cast<FrameDataWindow&>(*app.find("Form30b"));
        auto& c = dynamic_cast<FrameDataWindow&>(*app.find("Form30c"));
        b.Grade1.setRows(v + 1);
        b.Grade2.setRows(p + 1);
        c.Grade1.setRows(p);
        c.Grade2.setRows(v + 1);
    }
    void column(int n)
    {
        app.show("Form31");
        auto& w = dynamic_cast<Form31&>(*app.find("Form31"));
        w.Text3.setText(std::to_string(n));
        dynamic_cast<Form31b&>(*app.find("Form31b")).Grade1.setRows(n + 1);
    }
};

TEST_F(StiffnessProgram, FrameReportPaging)
{
    struct Case {
        int p, v, lines, pages;
    };
    for (const Case& c : {Case{2, 1, 30, 2}, Case{4, 20, 72, 3}}) {
        frame(c.p, c.v);
        EXPECT_EQ(reportLines("Form30"), std::make_pair(c.lines, c.pages)) << c.p << " x " << c.v;
        if (c.p == 2) {
            const auto last = currentPage();
            ASSERT_EQ(last.size(), 3u);
            EXPECT_EQ(last[1], "Rigidez equivalente EIeq=  kNm2");
            EXPECT_EQ(last[2], "Inércia equivalente Ieq=  m4");
        }
        app.unload("FormImprimir");
    }
    // Counts raised after the grids were sized: only the rows present are listed.
    frame(2, 1);
    auto& w = dynamic_cast<Form30&>(*app.find("Form30"));
    w.Text3.setText("9");
    w.Text4.setText("9");
    EXPECT_EQ(reportLines("Form30").first, 30);
}

TEST_F(StiffnessProgram, ColumnReportPaging)
{
    struct Case {
        int n, lines, pages;
    };
    for (const Case& c : {Case{3, 20, 1}, Case{14, 31, 1}, Case{15, 32, 2}}) {
        column(c.n);
        EXPECT_EQ(reportLines("Form31"), std::make_pair(c.lines, c.pages)) << c.n;
        app.unload("FormImprimir");
    }
    column(3);
    dynamic_cast<Form31&>(*app.find("Form31")).Text3.setText("30");
    EXPECT_EQ(reportLines("Form31").first, 20);
}

// Spans and storey heights of 123.45 m beside ordinary ones, a wide and a tall frame: every figure
// of "Ver desenho" lies whole inside the picture, apart from the others and off the dimension lines'
// dots (the figure of a 5 m bay beside one of 123.45 m hid the dot of its column line).
TEST_F(StiffnessProgram, FiguresOfRealisticSizeLieWholeInsideTheDrawingAndApart)
{
    struct Caso {
        std::vector<const char*> alturas, vaos;
        bool todas = true;  // every figure printed
    };
    // The last a tall frame, 60 storeys of 3 m drawn 87 twips high at 5 points: its storey figures
    // stand clear of each other, those with no room left out.
    const std::vector<Caso> casos = {{{"3", "3"}, {"5", "123.45"}},
                                     {{"3", "123.45"}, {"5"}},
                                     {{"123.45"}, {"123.45"}},
                                     {std::vector<const char*>(60, "3"), {"6", "6"}, false}};
    for (const Caso& k : casos) {
        SCOPED_TRACE(std::string(k.alturas.back()) + " / " + k.vaos.back());
        const int v = static_cast<int>(k.alturas.size()), p = static_cast<int>(k.vaos.size()) + 1;
        frame(p, v);
        auto& b = dynamic_cast<FrameDataWindow&>(*app.find("Form30b"));
        auto& c = dynamic_cast<FrameDataWindow&>(*app.find("Form30c"));
        for (int i = 1; i <= v; ++i) {
            b.Grade1.setTextMatrix(i, 1, k.alturas[static_cast<std::size_t>(i - 1)]);
            c.Grade2.setTextMatrix(i, 1, "1000");
            c.Grade2.setTextMatrix(i, 2, "200000");
        }
        for (int j = 1; j <= p; ++j) {
            b.Grade2.setTextMatrix(j, 1, "1600");
            b.Grade2.setTextMatrix(j, 2, "200000");
        }
        for (int j = 1; j < p; ++j)
            c.Grade1.setTextMatrix(j, 1, k.vaos[static_cast<std::size_t>(j - 1)]);
        // The grids filled from code: the button enabled as "OK" of the beam window enables it.
        dynamic_cast<Form30&>(*app.find("Form30")).Command10.setEnabled(true);
        const ui::Status s = d.click("Form30.Command10");
        ASSERT_TRUE(s) << s.reason();
        EXPECT_EQ(d.uncheckedMessages(), 0);
        const ui::Canvas& desenho = dynamic_cast<Form30d&>(*app.find("Form30d")).Picture1.canvas();
        if (k.todas) {
            EXPECT_EQ(desenho.printedLines().size(), static_cast<std::size_t>(v + p - 1));
        }
        EXPECT_TRUE(ui::textsPastEdge(desenho).empty()) << ::testing::PrintToString(ui::textsPastEdge(desenho));
        EXPECT_TRUE(ui::overlappingTexts(desenho).empty()) << ::testing::PrintToString(ui::overlappingTexts(desenho));
        // No figure hides the dot of a column line or of a level.
        EXPECT_TRUE(ui::marksUnderValues(desenho).empty()) << ::testing::PrintToString(ui::marksUnderValues(desenho));
    }
}

// The results are written to 15 significant digits; every result box of the column window shows
// the worked example's values whole at its own font (a border and a margin of 4 pixels a side).
TEST_F(StiffnessProgram, ColumnResultsShowWhole)
{
    app.show("Form31");
    auto& w = app.form<Form31>();
    const struct {
        ui::TextBox* box;
        const char* text;
    } cases[] = {{&w.Text11, "282352.94117647"}, {&w.Text12, "0.0112941176470588"}, {&w.Text4, "0.266666666666667"}};
    for (const auto& c : cases) {
        c.box->setText(c.text);
        EXPECT_LE(app.textMetrics().textWidth(c.box->font(), c.text) + 120, c.box->width()) << c.box->name();
    }
}

// The column's results are written in full: a uniform column is its own equivalent, so its Ieq is the
// inertia of its segments (cm4 / 10^8 m4) and its EIeq that times Ecs (25000 MPa = 25E+6 kN/m2). A text
// of 15 significant digits longer than the box is wide stands whole (the box scrolls); a value so small that its digits would take
// more than a report line leaves it is written with the display rounding; one so large is refused with
// the module's too-large message, the boxes left blank. The report prints the boxes whole on its page.
TEST_F(StiffnessProgram, ColumnResultsWrittenInFull)
{
    const std::string grandes =
        "Os dados fornecidos levam a resultados grandes demais para serem mostrados. Verifique os dados.";
    const struct {
        const char* inercia; // cm4, as typed or read from a file
        double ieq;          // m4
        double eieq;         // kNm2
        bool recusa;
    } casos[] = {
        {"100", 1e-6, 25, false},
        {"0.00000001", 1e-16, 2.5e-9, false},
        {"1E-40", 0, 0, false},
        {"1E+50", 0, 0, true},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.inercia);
        app.scriptedMessageBoxes()->clearRecords();
        column(2);
        auto& w = app.form<Form31>();
        w.Text2.setText("25000");
        auto& b = dynamic_cast<Form31b&>(*app.find("Form31b"));
        for (int r = 1; r <= 2; ++r) {
            b.Grade1.setTextMatrix(r, 1, "3");
            b.Grade1.setTextMatrix(r, 2, "1");
            b.Grade1.setTextMatrix(r, 3, k.inercia);
        }
        w.Command3.setEnabled(true);
        ASSERT_TRUE(d.click("Form31.Command3"));
        const auto& caixas = app.scriptedMessageBoxes()->records();
        EXPECT_EQ(caixas.size(), k.recusa ? 1u : 0u) << (caixas.empty() ? "" : caixas[0].text);
        if (k.recusa) {
            if (!caixas.empty()) {
                EXPECT_EQ(caixas[0].text, grandes);
            }
            EXPECT_EQ(w.Text12.text(), " ");
            EXPECT_EQ(w.Text11.text(), " ");
            continue;
        }
        // The display rounding writes a vanishing value "0"; any other in plain digits, no exponent.
        for (const auto& [caixa, valor] : {std::pair{&w.Text12, k.ieq}, std::pair{&w.Text11, k.eieq}}) {
            EXPECT_EQ(caixa->text().find_first_of("eE"), std::string::npos) << caixa->text();
            if (valor == 0) {
                EXPECT_EQ(caixa->text(), "0");
            } else {
                EXPECT_NEAR(ui::val(caixa->text()), valor, 1e-12 * valor) << caixa->text();
            }
        }
        app::pedeRelatorio(app, "Form31");
        ASSERT_TRUE(d.click("FormImprimir.Command1"));
        const ui::Canvas& pagina = app.form<report::FormImprimir>().Picture1.canvas();
        EXPECT_TRUE(ui::textsPastEdge(pagina).empty()) << ::testing::PrintToString(ui::textsPastEdge(pagina));
        app.unload("FormImprimir");
    }
}

// The longest text a box written in full holds (app::kCaracteresPorExtenso characters) prints whole on
// the report's line, on the preview page of the smallest screen and on paper: the frame and column
// stiffness (EIeq, Ieq, Aeq) and the plane frame's load total.
TEST_F(StiffnessProgram, ReportsPrintTheLongestTextWrittenInFullWhole)
{
    const std::string longo = "-0." + std::string(app::kCaracteresPorExtenso - 18, '0') + "123456789012345";
    ASSERT_EQ(longo.size(), static_cast<std::size_t>(app::kCaracteresPorExtenso));
    const struct {
        const char* janela;
        std::vector<const char*> caixas;
    } casos[] = {{"Form30", {"Text11", "Text12"}}, {"Form31", {"Text11", "Text12", "Text4"}}, {"Form33", {"Text7"}}};
    for (const auto& k : casos) {
        SCOPED_TRACE(k.janela);
        if (std::string(k.janela) == "Form30")
            frame(2, 1);
        else if (std::string(k.janela) == "Form31")
            column(2);
        else
            app.show(k.janela);
        for (const char* caixa : k.caixas) {
            auto& box = dynamic_cast<ui::TextBox&>(*app.find(k.janela)->control(caixa));
            ASSERT_TRUE(box.writtenInFull()) << caixa;
            box.setText(longo);
        }
        app::pedeRelatorio(app, k.janela);
        auto& f = app.form<report::FormImprimir>();
        ASSERT_TRUE(d.click("FormImprimir.Command2"));
        ASSERT_TRUE(app.keptPrints() && !app.keptPrints()->documents().empty());
        for (const auto& pagina : app.keptPrints()->documents().back().pages)
            EXPECT_TRUE(ui::textsPastEdge(*pagina, app.textMetrics()).empty())
                << ::testing::PrintToString(ui::textsPastEdge(*pagina, app.textMetrics()));
        ASSERT_TRUE(d.click("FormImprimir.Command1"));
        bool achou = false;
        for (int pagina = 1;; ++pagina) {
            const ui::Canvas& c = f.Picture1.canvas();
            EXPECT_TRUE(ui::textsPastEdge(c).empty())
                << pagina << ": " << ::testing::PrintToString(ui::textsPastEdge(c));
            for (const ui::PrintedLine& l : c.printedLines())
                achou = achou || l.joined().find(longo) != std::string::npos;
            if (f.PaginaAtual >= f.NumeroPaginas)
                break;
            ASSERT_TRUE(d.click("FormImprimir.Command5"));
        }
        EXPECT_TRUE(achou) << "the report prints no box written in full";
        app.unload("FormImprimir");
        app.unload(k.janela);
    }
}

TEST(FrameStiffnessFile, RowCountsBeyondTheBoxesMeanDamaged)
{
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "zirta_frame_file_test";
    std::filesystem::create_directories(dir);
    // The boxes are the module window's own, read by their rules.
    program::testing::FreshProgram app;
    const CaixasArquivoPortico caixas = app.form<Form30>().caixasDoArquivo();
    const auto write = [&](const char* name, double count) {
        const auto path = dir / name;
        EXPECT_FALSE(files::gravaArquivoDados(path, "Form30", [&](files::ModuleDataWriter& out) {
            out.registro({std::string("20"), std::string("25757"), std::string("2"), std::string("1"), 1.0});
            out.registro({count});
            for (int r = 0; r < static_cast<int>(count); ++r)
                out.registro({std::string("3")});
            for (int g = 0; g < 3; ++g)
                out.registro({0.0});
        }));
        return path;
    };
    struct Case {
        const char* name;
        double count;
        bool damaged;
    };
    for (const Case& c : {Case{"ok.zrt", 99, false}, Case{"many.zrt", 100, true}, Case{"neg.zrt", -1, true},
                          Case{"frac.zrt", 1.5, true}}) {
        DadosArquivoPortico lido;
        const files::LeituraArquivo r = files::leArquivoDados(write(c.name, c.count), "Form30",
                                                              [&](files::ModuleDataReader& in) {
                                                                  lido = leArquivoPortico(in, caixas);
                                                                  return files::MostraRegistros();
                                                              });
        EXPECT_EQ(r.situacao == files::LeituraArquivo::Situacao::Danificado, c.damaged) << c.name;
        if (!c.damaged) {
            EXPECT_EQ(lido.caixas, (std::vector<std::string>{"20", "25757", "2", "1"}));
            EXPECT_TRUE(lido.concentrada);
            ASSERT_EQ(lido.grades[0].size(), 99u);
            EXPECT_EQ(lido.grades[0][98], std::vector<std::string>{"3"});
        }
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace zirta::frames
