#include "report/FormImprimir.h"

#include "ReportTestSupport.h"
#include "toolkit/DrawingLabels.h"

#include <gtest/gtest.h>

#include <cmath>

namespace zirta::report {
namespace {

using testing::ReportProgram;
using testing::ScopedReport;

constexpr double kCm = 1440.0 / 2.54; // twips

struct Printing : ReportProgram {
    const std::vector<ui::PrintDocument>& docs() { return app.keptPrints()->documents(); }

    // The texts of one printed page joined row by row (texts at the same height make one row).
    static std::vector<std::string> rows(const ui::CanvasImage& page)
    {
        std::vector<std::string> out;
        double y = -1;
        for (const ui::DrawOp& op : page.ops) {
            if (op.type != ui::DrawOp::Type::Text)
                continue;
            if (out.empty() || std::fabs(op.y1 - y) > 1e-6)
                out.emplace_back();
            out.back() += op.text;
            y = op.y1;
        }
        return out;
    }
    static const ui::DrawOp* firstText(const ui::CanvasImage& page, std::string_view text)
    {
        for (const ui::DrawOp& op : page.ops)
            if (op.type == ui::DrawOp::Type::Text && op.text == text)
                return &op;
        return nullptr;
    }
};

TEST_F(Printing, OnePageWithItsHeader)
{
    ScopedReport r("Form5", testing::countedReport(2));
    ask();
    ASSERT_TRUE(d.type("FormImprimir.Text2", "Exemplo 1"));
    ASSERT_TRUE(d.clear("FormImprimir.Text1"));
    ASSERT_TRUE(d.type("FormImprimir.Text1", "3"));
    ASSERT_TRUE(d.click("FormImprimir.Command2"));
    ASSERT_EQ(docs().size(), 1u);
    const ui::PrintDocument& doc = docs()[0];
    EXPECT_EQ(doc.copies, 3);
    EXPECT_EQ(doc.paperSize, 9);
    EXPECT_EQ(doc.orientation, 1);
    ASSERT_EQ(doc.pages.size(), 1u);
    const ui::CanvasImage& page = *doc.pages[0];
    EXPECT_EQ(rows(page), (std::vector<std::string>{" 1 ", "RELATÓRIO DE CÁLCULO - ZIRTA", "Módulo: Módulo de teste",
                                                    "Denominação: Exemplo 1", "Linha  1 ", "Linha  2 "}));
    const ui::DrawOp* number = firstText(page, " 1 ");
    ASSERT_NE(number, nullptr);
    EXPECT_NEAR(number->x1, 10 * kCm, 1e-6);
    EXPECT_NEAR(number->y1, 1 * kCm, 1e-6);
    EXPECT_EQ(number->font.size, 10);
    EXPECT_FALSE(number->font.bold);
    const ui::DrawOp* title = firstText(page, "RELATÓRIO DE CÁLCULO - ZIRTA");
    ASSERT_NE(title, nullptr);
    EXPECT_NEAR(title->x1, 2 * kCm, 1e-6);
    EXPECT_NEAR(title->y1, 2 * kCm, 1e-6);
    EXPECT_EQ(title->font.size, 12);
    EXPECT_TRUE(title->font.bold);
    EXPECT_EQ(title->font.name, "Arial");
    const ui::DrawOp* line = firstText(page, "Linha ");
    ASSERT_NE(line, nullptr);
    EXPECT_FALSE(line->font.bold);
    EXPECT_EQ(line->font.size, 12);
    EXPECT_NEAR(line->x1, 2 * kCm, 1e-6);
    testing::expectGolden("printed_one_page.txt", ui::Canvas::dump(page));
}

TEST_F(Printing, FirstPageHoldsFortyEightLinesLaterPagesFiftyThree)
{
    struct Case {
        int lines;
        std::size_t pages;
    };
    for (const Case& c : {Case{48, 1}, Case{49, 2}, Case{101, 2}, Case{102, 3}}) {
        ScopedReport r("Form5", testing::countedReport(c.lines));
        app.keptPrints();
        const std::size_t before = docs().size();
        ask();
        ASSERT_TRUE(d.click("FormImprimir.Command2"));
        ASSERT_EQ(docs().size(), before + 1);
        const ui::PrintDocument& doc = docs().back();
        ASSERT_EQ(doc.pages.size(), c.pages) << c.lines;
        // Page 1: page number, three header rows, then 48 report lines at most.
        auto first = rows(*doc.pages[0]);
        EXPECT_EQ(first.size(), 4u + std::min(c.lines, 48)) << c.lines;
        ASSERT_FALSE(first.empty());
        EXPECT_EQ(first.back(), "Linha  " + std::to_string(std::min(c.lines, 48)) + " ");
        if (c.pages >= 2) {
            auto second = rows(*doc.pages[1]);
            ASSERT_GE(second.size(), 2u);
            EXPECT_EQ(second.front(), " 2 ");
            EXPECT_EQ(second[1], "Linha  49 ");
            EXPECT_EQ(second.size(), 1u + std::min(c.lines - 48, 53)) << c.lines;
            const ui::DrawOp* l49 = firstText(*doc.pages[1], " 49 ");
            ASSERT_NE(l49, nullptr);
            EXPECT_NEAR(l49->y1, 2 * kCm, 1e-6);
            const ui::DrawOp* number = firstText(*doc.pages[1], " 2 ");
            ASSERT_NE(number, nullptr);
            EXPECT_NEAR(number->x1, 10 * kCm, 1e-6);
            EXPECT_NEAR(number->y1, 1 * kCm, 1e-6);
        }
        if (c.pages == 3) {
            EXPECT_EQ(rows(*doc.pages[2]), (std::vector<std::string>{" 3 ", "Linha  102 "}));
        }
        ASSERT_TRUE(d.click("FormImprimir.Command3"));
    }
}

TEST_F(Printing, BreakAtExactlyFiftyThree)
{
    auto& f = ask();
    app.printer().killDoc();
    std::int16_t linha = 0, pagina = 0;
    f.IniciaRelatorioImpressora(linha, pagina);
    EXPECT_EQ(linha, 5);
    EXPECT_EQ(pagina, 1);
    for (std::int16_t l : {0, 1, 52, 54, 100}) {
        linha = l;
        f.QuebraPaginaImpressora(linha, pagina);
        EXPECT_EQ(linha, l);
        EXPECT_EQ(pagina, 1);
    }
    linha = 53;
    f.QuebraPaginaImpressora(linha, pagina);
    EXPECT_EQ(linha, 0);
    EXPECT_EQ(pagina, 2);
    EXPECT_EQ(app.printer().pages().size(), 1u);
    app.printer().killDoc();
}

TEST_F(Printing, EveryPreviewPageInOnePass)
{
    ScopedReport r("Form5", testing::countedReport(80));
    auto& f = ask();
    ASSERT_TRUE(d.click("FormImprimir.Command1"));
    ASSERT_TRUE(d.click("FormImprimir.Command5"));
    const std::string page2 = f.Picture1.canvas().dump();
    ASSERT_TRUE(d.click("FormImprimir.Command6"));
    ASSERT_TRUE(d.click("FormImprimir.Command2"));
    ASSERT_EQ(docs().size(), 1u);
    const auto& pages = docs()[0].pages;
    ASSERT_EQ(pages.size(), 2u);
    std::vector<std::string> all;
    for (const auto& p : pages)
        for (const std::string& row : rows(*p))
            if (row.rfind("Linha", 0) == 0)
                all.push_back(row);
    ASSERT_EQ(all.size(), 80u);
    for (int i = 1; i <= 80; ++i)
        EXPECT_EQ(all[static_cast<std::size_t>(i - 1)], "Linha  " + std::to_string(i) + " ");
    // The window is back as it was: setup mode, page 1, the preview page untouched.
    EXPECT_EQ(f.PaginaAtual, 1);
    EXPECT_EQ(f.Picture1.canvas().dump(), page2);
    EXPECT_FALSE(f.printing());
    EXPECT_TRUE(f.Command1.visible());
}

TEST_F(Printing, NoCopiesPrintsNothing)
{
    ScopedReport r("Form5", testing::countedReport(3));
    for (const char* copies : {"0", "", "00"}) {
        ask();
        ASSERT_TRUE(d.clear("FormImprimir.Text1"));
        if (*copies) {
            ASSERT_TRUE(d.type("FormImprimir.Text1", copies));
        }
        ASSERT_TRUE(d.click("FormImprimir.Command2"));
        EXPECT_TRUE(docs().empty()) << copies;
        const ui::MessageBoxRecord* m = d.nextUncheckedMessage();
        ASSERT_NE(m, nullptr) << copies;
        EXPECT_EQ(m->text, "O número de cópias é zero. Nada foi impresso.");
        EXPECT_EQ(m->style, 48);
        EXPECT_EQ(m->title, "ZIRTA");
        d.markMessageChecked();
        ASSERT_TRUE(d.click("FormImprimir.Command3"));
    }
}

TEST_F(Printing, UnknownKeyPrintsNothing)
{
    ask("Form99");
    ASSERT_TRUE(d.click("FormImprimir.Command2"));
    EXPECT_TRUE(docs().empty());
    EXPECT_EQ(d.uncheckedMessages(), 0);
}

// A report that places its two pages itself, with a note at the foot of page 1 and a drawing on
// page 2, as the reports of the bar arrangements do.
void twoFixedPages(FormImprimir& f)
{
    f.TituloExemplo = f.Text2.text();
    f.TituloModulo = "Detalhamento";
    std::int16_t linha = 0, pagina = 0;
    f.IniciaRelatorio(linha, pagina);
    if (f.PaginaAtual == 1) {
        f.printLine({"Primeira página"});
        f.printAt(6500, 7800, "... Continua");
    }
    if (f.PaginaAtual == 2) {
        f.printLine({" "});
        f.printLine({"SOLUÇÃO FINAL:"});
        ui::Canvas drawing;
        drawing.setSurfaceSize(5895, 3015);
        drawing.line(0, 0, 5895, 3015);
        f.paintPicture(drawing);
        f.printLine({"Depois do desenho"});
    }
    f.endReport(2);
}

TEST_F(Printing, PicturesKeepTheirPlaceInTheFlow)
{
    ScopedReport r("Form5", &twoFixedPages);
    auto& f = ask();
    ASSERT_TRUE(d.click("FormImprimir.Command1"));
    EXPECT_TRUE(f.Picture1.canvas().hasPrintedLine("... Continua"));
    ASSERT_TRUE(d.click("FormImprimir.Command5"));
    const ui::Canvas& preview = f.Picture1.canvas();
    const ui::DrawOp* pic = nullptr;
    for (const ui::DrawOp& op : preview.ops())
        if (op.type == ui::DrawOp::Type::Picture)
            pic = &op;
    ASSERT_NE(pic, nullptr);
    EXPECT_NEAR(preview.fromTwipsX(pic->x1), FormImprimir::kMargem, 1e-6);
    EXPECT_NEAR(pic->x2, 5895, 1e-6);
    testing::expectGolden("two_fixed_pages_page2.txt", preview.dump());
    ASSERT_TRUE(d.click("FormImprimir.Command6"));

    ASSERT_TRUE(d.click("FormImprimir.Command2"));
    ASSERT_EQ(docs().size(), 1u);
    ASSERT_EQ(docs()[0].pages.size(), 1u);
    const ui::CanvasImage& page = *docs()[0].pages[0];
    EXPECT_EQ(rows(page), (std::vector<std::string>{" 1 ", "RELATÓRIO DE CÁLCULO - ZIRTA", "Módulo: Detalhamento",
                                                    "Denominação: ", "Primeira página", " ", "SOLUÇÃO FINAL:",
                                                    "Depois do desenho"}));
    const ui::DrawOp* before = firstText(page, "SOLUÇÃO FINAL:");
    const ui::DrawOp* after = firstText(page, "Depois do desenho");
    const ui::DrawOp* picture = nullptr;
    for (const ui::DrawOp& op : page.ops)
        if (op.type == ui::DrawOp::Type::Picture)
            picture = &op;
    ASSERT_TRUE(before && after && picture);
    EXPECT_NEAR(picture->x1, 2 * kCm, 1e-6);
    EXPECT_GT(picture->y1, before->y1);
    EXPECT_GE(after->y1, picture->y1 + picture->y2);
    testing::expectGolden("printed_two_fixed_pages.txt", ui::Canvas::dump(page));
}

// The blank lines that step over a drawing on the preview (where the drawing leaves the print
// position where it was) are not printed: on paper the drawing has moved the position below itself,
// and the continuous-beam diagram page left a third of a sheet empty. A blank line beyond the
// drawing's preview rows still prints.
TEST_F(Printing, BlankLinesThatStepOverADrawingOnScreenAreNotPrinted)
{
    ScopedReport r("Form5", [](FormImprimir& f) {
        std::int16_t linha = 0, pagina = 0;
        f.IniciaRelatorio(linha, pagina);
        f.printLine({"Antes do desenho"});
        ui::Canvas drawing;
        drawing.setSurfaceSize(5775, 2775); // 15.5 preview rows of Arial 8
        drawing.line(0, 0, 5775, 2775);
        f.paintPicture(drawing);
        for (int k = 0; k < 17; ++k)
            f.printLine({" "});
        f.printLine({"Depois do desenho"});
        f.endReport(1);
    });
    ask();
    ASSERT_TRUE(d.click("FormImprimir.Command2"));
    ASSERT_EQ(docs().size(), 1u);
    const ui::CanvasImage& page = *docs()[0].pages[0];
    const ui::DrawOp* after = firstText(page, "Depois do desenho");
    const ui::DrawOp* picture = nullptr;
    for (const ui::DrawOp& op : page.ops)
        if (op.type == ui::DrawOp::Type::Picture)
            picture = &op;
    ASSERT_TRUE(after && picture);
    const double line = app.printer().textMetrics().lineHeight(after->font);
    // Below the drawing's rows, after the one blank line beyond the sixteen that step over it.
    EXPECT_GE(after->y1, picture->y1 + picture->y2);
    EXPECT_LT(after->y1, picture->y1 + picture->y2 + 3 * line);
}

// A drawing that does not fit in the rows left on a sheet goes whole onto the next one.
TEST_F(Printing, PictureThatDoesNotFitStartsANewSheet)
{
    ScopedReport r("Form5", [](FormImprimir& f) {
        std::int16_t linha = 0, pagina = 0;
        f.IniciaRelatorio(linha, pagina);
        for (int i = 1; i <= 45; ++i)
            f.printLine({"Linha ", numero(i)});
        ui::Canvas drawing;
        drawing.setSurfaceSize(5895, 3015);
        drawing.line(0, 0, 5895, 3015);
        f.paintPicture(drawing);
        f.printLine({"Depois do desenho"});
        f.endReport(1);
    });
    ask();
    ASSERT_TRUE(d.click("FormImprimir.Command2"));
    ASSERT_EQ(docs().size(), 1u);
    const auto& pages = docs()[0].pages;
    ASSERT_EQ(pages.size(), 2u);
    const ui::DrawOp* picture = nullptr;
    for (const ui::DrawOp& op : pages[1]->ops)
        if (op.type == ui::DrawOp::Type::Picture)
            picture = &op;
    ASSERT_NE(picture, nullptr);
    EXPECT_NEAR(picture->y1, 2 * kCm, 1e-6);
    const ui::DrawOp* after = firstText(*pages[1], "Depois do desenho");
    ASSERT_NE(after, nullptr);
    EXPECT_GE(after->y1, picture->y1 + picture->y2);
}

// The heading and units lines declared as a drawing's caption go onto the next sheet with the
// drawing when the two do not fit on the rest of the sheet; when they fit, or when no drawing
// follows them, they print where they stand. The caption takes 4 rows of Arial 12 and the drawing
// 11; 32 lines of report and the blank before the caption leave 15 rows on sheet 1, 33 lines 14.
TEST_F(Printing, ACaptionGoesOntoTheNextSheetWithItsDrawing)
{
    struct Case {
        int lines;
        bool drawing;
        std::size_t sheet; // where the heading stands (from 0)
    };
    for (const Case& c : {Case{32, true, 0}, Case{33, true, 1}, Case{44, true, 1}, Case{44, false, 0}}) {
        SCOPED_TRACE(std::to_string(c.lines) + (c.drawing ? " lines, drawing" : " lines, no drawing"));
        ScopedReport r("Form5", [c](FormImprimir& f) {
            std::int16_t linha = 0, pagina = 0;
            f.IniciaRelatorio(linha, pagina);
            for (int i = 1; i <= c.lines; ++i)
                f.printLine({"Linha ", numero(i)});
            f.printLine({" "});
            f.printCaption({"DIAGRAMA:"});
            f.printCaption({" "});
            f.printCaption({"Unidades: kN", ui::tab(30), "m"});
            f.printCaption({" "});
            if (c.drawing) {
                ui::Canvas drawing;
                drawing.setSurfaceSize(5775, 2775);
                drawing.line(0, 0, 5775, 2775);
                f.paintPicture(drawing);
            }
            f.printLine({"Depois"});
            f.endReport(1);
        });
        app.keptPrints();
        const std::size_t before = docs().size();
        ask();
        ASSERT_TRUE(d.click("FormImprimir.Command2"));
        ASSERT_EQ(docs().size(), before + 1);
        const auto& pages = docs().back().pages;
        std::size_t sheet = pages.size();
        for (std::size_t k = 0; k < pages.size(); ++k)
            if (firstText(*pages[k], "DIAGRAMA:"))
                sheet = k;
        ASSERT_EQ(sheet, c.sheet);
        const ui::CanvasImage& page = *pages[sheet];
        const ui::DrawOp* heading = firstText(page, "DIAGRAMA:");
        const ui::DrawOp* units = firstText(page, "Unidades: kN");
        ASSERT_TRUE(heading && units);
        EXPECT_GT(units->y1, heading->y1);
        if (c.sheet == 1) {
            EXPECT_NEAR(heading->y1, 2 * kCm, 1e-6);
            // The blank line before the caption stays at the foot of sheet 1, under the last line.
            EXPECT_EQ(rows(*pages[0]).back(), " ");
        }
        const ui::DrawOp* picture = nullptr;
        for (const ui::DrawOp& op : page.ops)
            if (op.type == ui::DrawOp::Type::Picture)
                picture = &op;
        EXPECT_EQ(picture != nullptr, c.drawing);
        if (picture) {
            EXPECT_GT(picture->y1, units->y1);
        }
        // The line after the drawing follows below it, on its sheet or on the next.
        const ui::DrawOp* after = firstText(page, "Depois");
        if (after) {
            EXPECT_GT(after->y1, picture ? picture->y1 : units->y1);
        } else {
            ASSERT_GT(pages.size(), sheet + 1);
            EXPECT_NE(firstText(*pages[sheet + 1], "Depois"), nullptr);
        }
        ASSERT_TRUE(d.click("FormImprimir.Command3"));
    }
}

// On screen a caption line is an ordinary line.
TEST_F(Printing, ACaptionOnScreenIsAnOrdinaryLine)
{
    auto run = [this](bool caption) {
        ScopedReport r("Form5", [caption](FormImprimir& f) {
            std::int16_t linha = 0, pagina = 0;
            f.IniciaRelatorio(linha, pagina);
            f.printLine({"Antes"});
            if (caption) {
                f.printCaption({"DIAGRAMA:"});
                f.printCaption({"Unidades: kN", ui::tab(30), "m"});
            } else {
                f.printLine({"DIAGRAMA:"});
                f.printLine({"Unidades: kN", ui::tab(30), "m"});
            }
            ui::Canvas drawing;
            drawing.setSurfaceSize(5775, 2775);
            drawing.line(0, 0, 5775, 2775);
            f.paintPicture(drawing);
            f.endReport(1);
        });
        auto& f = ask();
        EXPECT_TRUE(d.click("FormImprimir.Command1"));
        const std::string page = f.Picture1.canvas().dump();
        EXPECT_TRUE(d.click("FormImprimir.Command6"));
        EXPECT_TRUE(d.click("FormImprimir.Command3"));
        return page;
    };
    const std::string lines = run(false);
    EXPECT_NE(lines.find("DIAGRAMA:"), std::string::npos);
    EXPECT_EQ(run(true), lines);
}

// A line that takes two rows on paper counts two: a column jump past its column, or a text that
// would pass the sheet's right edge and begins the next row at the margin (85 "x" of Arial 12 are
// 18.0 cm: they fit the 19 cm from the margin to the edge, not after "Largura: ", 1.7 cm). The
// header's five rows, the two of the line and 46 more fill the first sheet; line 48 opens the next.
TEST_F(Printing, AWrappedLineCountsTwoRows)
{
    const std::vector<ui::PrintItem> cases[] = {
        {std::string(60, 'x'), ui::tab(10), "fim"},
        {"Largura: ", std::string(85, 'x'), " cm"},
    };
    for (const auto& primeira : cases) {
        SCOPED_TRACE(primeira.front().text);
        ScopedReport r("Form5", [&primeira](FormImprimir& f) {
            std::int16_t linha = 0, pagina = 0;
            f.IniciaRelatorio(linha, pagina);
            f.printLine(primeira);
            for (int i = 2; i <= 48; ++i)
                f.printLine({"Linha ", numero(i)});
            f.endReport(1);
        });
        const std::size_t antes = docs().size();
        ask();
        ASSERT_TRUE(d.click("FormImprimir.Command2"));
        ASSERT_EQ(docs().size(), antes + 1);
        const ui::PrintDocument& doc = docs().back();
        ASSERT_EQ(doc.pages.size(), 2u);
        EXPECT_EQ(rows(*doc.pages[1]), (std::vector<std::string>{" 2 ", "Linha  48 "}));
        EXPECT_TRUE(ui::textsPastEdge(*doc.pages[0], app.printer().textMetrics()).empty());
        ASSERT_TRUE(d.click("FormImprimir.Command3"));
    }
}

// A line whose text ends a few blanks before its column on screen keeps a gap before that column
// on paper, where the face is larger and the line starts further in: the aggregate and vibrator
// line of the bar-arrangement report ran together on the sheet.
TEST_F(Printing, ATextShortOfItsColumnOnScreenIsShortOfItOnPaper)
{
    ScopedReport r("Form5", [](FormImprimir& f) {
        std::int16_t linha = 0, pagina = 0;
        f.IniciaRelatorio(linha, pagina);
        f.printLine({"Diâmetro máximo dos agregados = ", "19", " mm", ui::tab(55),
                     "Espaço livre para o vibrador = ", "4", " cm"});
        f.endReport(1);
    });
    ask();
    ASSERT_TRUE(d.click("FormImprimir.Command2"));
    ASSERT_EQ(docs().size(), 1u);
    const ui::CanvasImage& page = *docs()[0].pages[0];
    const ui::DrawOp* mm = firstText(page, " mm");
    const ui::DrawOp* vibrador = firstText(page, "Espaço livre para o vibrador = ");
    ASSERT_TRUE(mm && vibrador);
    EXPECT_EQ(mm->y1, vibrador->y1);
    const ui::TextMetrics& m = app.printer().textMetrics();
    const double fim = mm->x1 + m.textWidth(mm->font, mm->text);
    // At least two average characters between them, as on screen (three there).
    EXPECT_GE(vibrador->x1 - fim, 2 * m.averageCharWidth(vibrador->font));
}

} // namespace
} // namespace zirta::report
