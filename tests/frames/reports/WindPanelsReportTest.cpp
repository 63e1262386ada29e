#include "frames/reports/WindPanelsReport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frames/windows/Form32.h"
#include "frames/windows/Form32b.h"
#include "frames/windows/Form32c.h"
#include "program/ProgramTest.h"
#include "report/FormImprimir.h"
#include "toolkit/Driver.h"

namespace zirta::frames {
namespace {

std::vector<std::string> bodyLines(const ui::Canvas& c, int page = 1)
{
    // The header takes the first seven printed rows of page 1; later pages open with one blank row.
    std::vector<std::string> out;
    const auto& lines = c.printedLines();
    for (std::size_t i = page == 1 ? 7 : 1; i < lines.size(); ++i)
        out.push_back(lines[i].joined());
    return out;
}

struct WindReport : program::testing::ProgramTest {
    WindReport()
    {
        app.show("Form32");
    }

    // n panels in both grids as a calculation leaves them, then the preview of page 1.
    report::FormImprimir& preview(int n, int resultRows)
    {
        auto& w = app.form<Form32>();
        auto& b = app.form<Form32b>();
        w.Text1.setText(std::to_string(n));
        b.Grade1.setRows(n + 1);
        for (int r = 1; r <= n; ++r) {
            b.Grade1.setTextMatrix(r, 1, "1000");
            b.Grade1.setTextMatrix(r, 2, "5");
            b.Grade1.setTextMatrix(r, 3, "2.5");
            b.Grade1.setTextMatrix(r, 4, "90");
        }
        w.Grade1.setRows(resultRows + 1);
        for (int r = 1; r <= resultRows; ++r)
            w.Grade1.setTextMatrix(r, 1, std::to_string(r));
        w.Text6.setText("1.3");
        w.Text7.setText("1.1");
        w.Toolbar1.button("Imprimir").setEnabled(true);
        EXPECT_TRUE(d.toolbar("Form32", "Imprimir"));
        EXPECT_TRUE(d.click("FormImprimir.Command1"));
        return app.form<report::FormImprimir>();
    }
};

// 36 + 3n lines from line 7 of page 1, 38 counted lines a page: the page count of a table of n.
TEST_F(WindReport, PagesByNumberOfPanels)
{
    struct Case {
        int n;
        int pages;
    };
    for (const Case c : {Case{1, 2}, Case{10, 2}, Case{11, 3}, Case{23, 3}, Case{24, 4}, Case{48, 5}, Case{50, 6}}) {
        auto& f = preview(c.n, c.n);
        EXPECT_EQ(f.NumeroPaginas, c.pages) << c.n;
        EXPECT_EQ(f.Text22.text(), std::to_string(c.pages)) << c.n;
        EXPECT_TRUE(f.Command5.enabled()) << c.n;
        // Every line of the report once over all pages: 36 + 3n.
        std::size_t total = 0;
        for (int p = 1; p <= c.pages; ++p) {
            if (p > 1) {
                EXPECT_TRUE(d.click("FormImprimir.Command5"));
            }
            total += bodyLines(f.Picture1.canvas(), p).size();
        }
        EXPECT_EQ(total, static_cast<std::size_t>(36 + 3 * c.n)) << c.n;
        EXPECT_TRUE(d.click("FormImprimir.Command6"));
        EXPECT_TRUE(d.click("FormImprimir.Command3"));
    }
}

TEST_F(WindReport, OnePanelPageTwoOpensWithTheCoefficients)
{
    auto& f = preview(1, 1);
    const std::vector<std::string> page1 = bodyLines(f.Picture1.canvas());
    ASSERT_FALSE(page1.empty());
    EXPECT_EQ(page1[0], "Dimensões do edifício em planta:");
    EXPECT_EQ(page1[8], "Painel=  1 \tRigidez K= 1000 kN/m\tInclinação = 90 graus");
    EXPECT_EQ(page1[9], "\tCentro x= 5 m\tCentro y = 2.5 m");
    ASSERT_GE(page1.size(), 2u);
    EXPECT_EQ(page1[page1.size() - 2], "RESSULTADOS:");
    ASSERT_TRUE(d.click("FormImprimir.Command5"));
    const std::vector<std::string> page2 = bodyLines(f.Picture1.canvas(), 2);
    ASSERT_FALSE(page2.empty());
    EXPECT_EQ(page2[0], "Coeficientes de arrasto: Cax= 1.3     Cay= 1.1");
    EXPECT_EQ(page2.back(), "Painel=  1 \tForça = 1 kN");
}

// n raised after the calculation: only the rows that both grids hold are printed.
TEST_F(WindReport, RaisedCountPrintsOnlyTheExistingRows)
{
    auto& f = preview(3, 3);
    auto& w = app.form<Form32>();
    w.Text1.setText("7");
    ASSERT_TRUE(d.click("FormImprimir.Command6"));
    ASSERT_TRUE(d.click("FormImprimir.Command1"));
    std::size_t total = 0;
    for (int p = 1; p <= f.NumeroPaginas; ++p) {
        if (p > 1) {
            EXPECT_TRUE(d.click("FormImprimir.Command5"));
        }
        total += bodyLines(f.Picture1.canvas(), p).size();
    }
    EXPECT_EQ(total, static_cast<std::size_t>(36 + 3 * 3));
}

}  // namespace
}  // namespace zirta::frames
