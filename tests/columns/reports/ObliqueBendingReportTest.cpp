// The paged report of the oblique compression-bending window: 25 lines plus one per vertex and per
// bar, the counter rising twice before the first vertex and the first bar line, and only the grid
// rows that exist listed.
#include "columns/reports/ObliqueBendingReport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ModuleWindow.h"
#include "columns/windows/ObliqueBendingWindows.h"
#include "program/ProgramTest.h"
#include "report/FormImprimir.h"
#include "report/ReportTestSupport.h"
#include "toolkit/Driver.h"

namespace zirta::columns {
namespace {

struct ObliqueReport : program::testing::ProgramTest {
    std::vector<std::string> lines() { return report::testing::shownLines(app); }
};

TEST_F(ObliqueReport, PagesFollowTheVertexAndBarCounts)
{
    const struct {
        int nv, nb;        // counts in the boxes
        int rowsV, rowsB;  // data rows of the grids
        int reportLines;   // lines after the heading, all pages
        int pages;
        std::vector<std::string> lastPage;  // the report lines of the last page, when two
    } cases[] = {
        {3, 2, 3, 2, 30, 1, {}},
        {4, 4, 4, 4, 33, 2, {"Armadura mínima=  cm2", "", "SOLUÇÃO:      barras de  mm"}},
        {20, 12, 20, 12, 57, 2, {}},
        // The count box says more than the grid holds: only the rows that exist are listed.
        {10, 4, 4, 4, 33, 2, {"Armadura mínima=  cm2", "", "SOLUÇÃO:      barras de  mm"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.nv) + " + " + std::to_string(c.nb));
        app.show("Form16");
        auto& w = app.form<Form16>();
        auto& g = app.form<Form16b>();
        w.Text4.setText(std::to_string(c.nv));
        w.Text5.setText(std::to_string(c.nb));
        Form16b::numera(g.Grade1, c.rowsV);
        Form16b::numera(g.Grade2, c.rowsB);
        for (int i = 1; i <= c.rowsV; ++i)
            g.Grade1.setTextMatrix(i, 1, "12.5");
        app::pedeRelatorio(app, "Form16");
        ASSERT_TRUE(d.click("FormImprimir.Command1"));
        auto& f = app.form<report::FormImprimir>();
        std::size_t total = 0;
        std::vector<std::string> page;
        for (int p = 1; p <= f.NumeroPaginas; ++p) {
            if (p > 1) {
                ASSERT_TRUE(d.click("FormImprimir.Command5"));
            }
            page = lines();
            // The first page carries the 7-line heading; the page-number line of later pages is blank.
            const std::size_t heading = p == 1 ? 7 : 1;
            ASSERT_GE(page.size(), heading);
            total += page.size() - heading;
            if (p > 1)
                page.erase(page.begin());
        }
        EXPECT_EQ(f.NumeroPaginas, c.pages);
        EXPECT_EQ(f.Text22.text(), std::to_string(c.pages));
        EXPECT_EQ(total, static_cast<std::size_t>(c.reportLines));
        if (!c.lastPage.empty()) {
            EXPECT_EQ(page, c.lastPage);
        }
        if (c.nv == 20) {
            EXPECT_EQ(page.front(), "");  // page 2 opens with the blank line after the vertices
        }
        app.unload("FormImprimir");
        w.Novo();
    }
}

} // namespace
} // namespace zirta::columns
