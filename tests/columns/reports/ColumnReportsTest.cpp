// The eight column-section reports: fixed lines from the fields as they stand, one line per bar layer
// read from the layer grid, paged by the report window's rule (38 counted lines a page, the heading
// counted from line 7).
#include "columns/reports/ColumnReports.h"

#include "program/ProgramTest.h"
#include "report/ReportTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "app/ModuleWindow.h"
#include "columns/windows/ColumnSectionWindow.h"
#include "columns/windows/LayerGridWindow.h"
#include "report/FormImprimir.h"
#include "toolkit/Driver.h"

namespace zirta::columns {
namespace {

// Golden files of tests/golden/columns.
void expectGolden(const std::string& name, const std::string& actual)
{
    zirta::report::testing::expectGoldenIn("columns", name, actual);
}

// The helpers run in order: open a window, fill its boxes and grid, then ask for the preview. Text
// typed after the preview has been drawn is not in the lines read back.
struct ColumnReport : program::testing::ProgramTest {
    ColumnSectionWindow& open(const std::string& name)
    {
        // The window must be shown before find can return it. The cast is to a reference, so a
        // name belonging to another kind of window throws std::bad_cast instead of handing back a
        // null pointer.
        app.show(name);
        return dynamic_cast<ColumnSectionWindow&>(*app.find(name));
    }
    // n layers of 3 bars in the layer field and the grid.
    void layers(ColumnSectionWindow& w, int n)
    {
        // The layer count lives in the section window's box and the bars in the separate grid
        // window, so both are filled to agree. RowsTheGridLacksPrintNoBars breaks this agreement
        // on purpose.
        w.box(w.fields().n)->setText(std::to_string(n));
        auto& grid = dynamic_cast<LayerGridWindow&>(*app.find(w.fields().layerWindow)).Grade1;
        // Row 0 is not a layer, so n layers need n + 1 rows; for n = 2 the data rows are 1 and 2.
        grid.setRows(n + 1);
        for (int i = 1; i <= n; ++i)
            grid.setTextMatrix(i, 1, "3");
    }
    // The key is the window's own name, and the title "P1" comes back on the heading line
    // "Denominação: P1".
    report::FormImprimir& preview(const std::string& key)
    {
        app::pedeRelatorio(app, key);
        return report::testing::previewTitled(app, d, "P1");
    }
    std::vector<std::string> lines() { return report::testing::shownLines(app); }
    std::vector<std::string> page(int p) { return report::testing::pageLines(app, d, p); }
};

struct PagingCase {
    // Used both to open the window and as the key of its report.
    const char* window;
    int layers;
    int pages;
    const char* lastLine;  // the only report line of the last page, "" when one page
};

TEST_F(ColumnReport, PagesFollowTheLayerCount)
{
    // Page 1 takes 32 report lines, and each window prints a fixed number plus one per layer: 22
    // for Form12, 23 for Form12d, 20 for Form13 and 21 for Form13e. So Form12 fills the page at 10
    // layers (22 + 10 = 32), and the eleventh pushes one line to page 2. A line added to a report
    // shifts these limits.
    const PagingCase cases[] = {
        {"Form12", 10, 1, ""},
        {"Form12", 11, 2, "SOLUÇÃO:      barras de  mm"},
        {"Form12", 300, 9, ""},
        {"Form12d", 9, 1, ""},
        {"Form12d", 10, 2, "SOLUÇÃO:      barras de  mm"},
        {"Form12d", 300, 9, ""},
        {"Form13", 12, 1, ""},
        {"Form13", 13, 2, "Momento fletor de ruína de cálculo: Md=  kNm"},
        {"Form13", 300, 9, ""},
        {"Form13e", 11, 1, ""},
        {"Form13e", 12, 2, "Momento fletor de ruína de cálculo: Md=  kNm"},
        {"Form13e", 300, 9, ""},
    };
    for (const PagingCase& c : cases) {
        SCOPED_TRACE(std::string(c.window) + " " + std::to_string(c.layers));
        ColumnSectionWindow& w = open(c.window);
        layers(w, c.layers);
        report::FormImprimir& f = preview(c.window);
        if (c.pages == 1) {
            // 7 heading lines and 32 report lines at most.
            EXPECT_LE(lines().size(), 7u + 32u);
        }
        // One line too many leaves page 1 exactly full, 39 lines with the heading. The nine-page
        // cases skip both size checks and are judged by the page count.
        if (c.pages == 2) {
            EXPECT_EQ(lines().size(), 7u + 32u);
        }
        EXPECT_EQ(f.NumeroPaginas, c.pages);
        EXPECT_EQ(f.Text22.text(), std::to_string(c.pages));
        // Command5 turns to the next page, so it must be disabled when there is only one.
        EXPECT_EQ(f.Command5.enabled(), c.pages > 1);
        if (*c.lastLine) {
            // A later page opens with a blank line before its report lines, hence two entries for
            // a single line carried over.
            EXPECT_EQ(page(c.pages), (std::vector<std::string>{"", c.lastLine}));
        }
        // The next case may use the same window, so the preview is closed and the window started
        // anew before its count is typed.
        app.unload("FormImprimir");
        w.Novo();
    }
}

// These windows get no layers here, so the line count does not depend on any input and always fits
// page 1: the longest is 22 of 32 lines.
TEST_F(ColumnReport, CircularReportsHaveTheirFixedLineCounts)
{
    const struct {
        const char* window;
        std::size_t lines;
    } cases[] = {{"Form14", 22}, {"Form14c", 22}, {"Form15", 20}, {"Form25", 19}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.window);
        ColumnSectionWindow& w = open(c.window);
        report::FormImprimir& f = preview(c.window);
        // Form25 gives 7 + 19 = 26, the size AnnulusCheckAndBoxDesignLines relies on for its
        // indexes.
        EXPECT_EQ(lines().size(), 7u + c.lines);
        EXPECT_EQ(f.NumeroPaginas, 1);
        app.unload("FormImprimir");
        w.Novo();
    }
}

TEST_F(ColumnReport, CheckOfTheRectanglePrintsTheFieldsUnchanged)
{
    ColumnSectionWindow& w = open("Form13");
    // Text3 is left empty and Text10 holds one blank. The difference shows in the output: "Es=
    // GPa" has two spaces and "Md=   kNm" three, since field texts are printed without trimming.
    for (auto [name, text] : {std::pair{"Text1", "25"}, {"Text3", ""}, {"Text4", "20"}, {"Text5", "40"},
                              {"Text6", "4"}, {"Text8", "1120"}, {"Text10", " "}})
        w.box(name)->setText(text);
    layers(w, 2);
    auto& grid = dynamic_cast<LayerGridWindow&>(*app.find("Form13b"));
    // The leading blank does not reach the page: " 12" prints with the same two spaces as "3",
    // because bar counts are read as numbers, unlike the field texts.
    grid.Grade1.setTextMatrix(2, 1, " 12");
    // The steel area of this report comes from the grid window's box, not from the section window.
    grid.Text1.setText("12.06");
    report::FormImprimir& f = preview("Form13");
    // fyk, Gamac and Gamas are not typed in this test, so 500, 1.4 and 1.15 are the values the
    // window starts with.
    EXPECT_EQ(lines(), (std::vector<std::string>{
                           "",
                           "",
                           "RELATÓRIO DE CÁLCULO - ZIRTA",
                           "Módulo: Flexo-Compressão Normal: Verificação de Seção retangular maciça",
                           "Denominação: P1",
                           "",
                           "",
                           "Propriedades dos materiais:",
                           "Concreto: fck= 25 MPa",
                           "Aço: fyk= 500 MPa     Es=  GPa",
                           "",
                           "Coeficientes parciais de segurança:",
                           "Gamac= 1.4     Gamas= 1.15",
                           "",
                           "Dimensões da seção transversal:",
                           "Largura b= 20 cm     Altura h= 40 cm     d'= 4 cm",
                           "",
                           "Número de camadas de armadura= 2",
                           "Camada=  1 \tNúmero de barras=  3",
                           "Camada=  2 \tNúmero de barras=  12",
                           "",
                           "Área total de aço: As= 12.06 cm2",
                           "",
                           "Esforço normal de cálculo: Nd= 1120 kN",
                           "",
                           "",
                           "RESULTADO:",
                           "",
                           "Momento fletor de ruína de cálculo: Md=   kNm",
                       }));
    // "Número de barras= " at print column 30; the grid's current cell left on the last cell read.
    const ui::PrintedLine& layer = f.Picture1.canvas().printedLines()[18];
    // Index 18 is the line of layer 1. The joined text shows the jump only as a tab, so the column
    // number has to be checked on the print item itself.
    ASSERT_GE(layer.items.size(), 3u);
    EXPECT_EQ(layer.items[2].kind, ui::PrintItem::Kind::Column);
    EXPECT_EQ(layer.items[2].count, 30);
    EXPECT_EQ(grid.Grade1.row(), 2);
    expectGolden("check_rect/page1.txt", f.Picture1.canvas().dump());
}

// The number of layer lines follows the count box, not the grid: with 3 in the box and two layers
// in the grid, a third line is still printed, with 0 bars.
TEST_F(ColumnReport, RowsTheGridLacksPrintNoBars)
{
    ColumnSectionWindow& w = open("Form12d");
    layers(w, 2);
    w.box("Text7")->setText("3");  // raised after the calculation
    preview("Form12d");
    const std::vector<std::string> l = lines();
    EXPECT_NE(std::find(l.begin(), l.end(), "Camada=  3 \tNúmero de barras=  0"), l.end());
}

TEST_F(ColumnReport, AnnulusCheckAndBoxDesignLines)
{
    ColumnSectionWindow& a = open("Form25");
    for (auto [name, text] : {std::pair{"Text1", "30"}, {"Text4", "80"}, {"Text11", "50"}, {"Text5", "4"},
                              {"Text6", "12"}, {"Text7", "14.73"}, {"Text8", "4200"}, {"Text9", "433.38"}})
        a.box(name)->setText(text);
    report::FormImprimir& f = preview("Form25");
    const std::vector<std::string> l = lines();
    // Fatal on purpose: the fixed indexes below, up to 25, would read past the end of a shorter
    // page.
    ASSERT_EQ(l.size(), 26u);
    EXPECT_EQ(l[3], "Módulo: Flexo-Compressão Normal: Verificação de Seção circular vazada");
    EXPECT_EQ(l[15], "Diâmetro externo h= 80 cm     Diâmetro interno ho= 50 cm     d'= 4 cm");
    EXPECT_EQ(l[17], "Número de barras de aço= 12");
    EXPECT_EQ(l[19], "Área total de aço: As= 14.73 cm2");
    EXPECT_EQ(l[20], "Esforço normal de cálculo: Nd= 4200 kN");
    EXPECT_EQ(l[25], "Momento fletor de ruína de cálculo: Md= 433.38 kNm");
    expectGolden("check_annulus/page1.txt", f.Picture1.canvas().dump());
    app.unload("FormImprimir");
    a.Novo();

    ColumnSectionWindow& b = open("Form12d");
    for (auto [name, text] : {std::pair{"Text12", "15"}, {"Text6", "15"}, {"Text8", "3000"}, {"Text9", "300"},
                              {"Text10", "14.73"}, {"Text11", "13.2"}, {"Text17", "12"}, {"Text18", "12.5"}})
        b.box(name)->setText(text);
    layers(b, 4);
    preview("Form12d");
    const std::vector<std::string> m = lines();
    EXPECT_EQ(m[3], "Módulo: Flexo-Compressão Normal: Seção retangular vazada");
    // The design report adds Gamaf, which the check report of the rectangle leaves out.
    EXPECT_EQ(m[12], "Gamac= 1.4     Gamas= 1.15     Gamaf= 1.4");
    EXPECT_EQ(m[16], "Largura das nervuras bw= 15 cm     Espessura das mesas hf= 15 cm");
    EXPECT_EQ(m.back(), "SOLUÇÃO:     12 barras de 12.5 mm");
    // Lines after the layer list are counted from the end, because each layer moves them down by
    // one; from the end their places hold for any layer count that stays on one page.
    EXPECT_EQ(m[m.size() - 5], "Área de aço calculada: As= 14.73 cm2");
    EXPECT_EQ(m[m.size() - 3], "Armadura mínima= 13.2 cm2");
    EXPECT_EQ(m[m.size() - 9], "Esforço normal Nk= 3000 kN     Momento fletor Mk= 300 kNm");
}

} // namespace
} // namespace zirta::columns
