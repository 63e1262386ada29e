// The design situations report: how many lines it prints with each section option and column type,
// where page 2 begins, and the moments in the report number format.
#include "columns/reports/DesignSituationsReport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "columns/windows/DesignSituationsWindows.h"
#include "program/ProgramTest.h"
#include "report/FormImprimir.h"
#include "toolkit/Driver.h"

namespace zirta::columns {
namespace {

// Every test starts with Form35 already shown. The flow is then the user's: type, calculate,
// print, turn the page, with page() reading whatever page is on display at that moment.
struct SituationsReport : program::testing::ProgramTest {
    SituationsReport()
    {
        app.show("Form35");
    }


    // The report lines of one page: the page's printed lines after the header (page 1: from
    // "Propriedades do concreto:"; later pages: after the blank line that opens them), without the
    // continuation note of the report window.
    std::vector<std::string> page()
    {
        const auto& lines = app.form<report::FormImprimir>().Picture1.canvas().printedLines();
        std::vector<std::string> out;
        bool in = app.form<report::FormImprimir>().PaginaAtual > 1;
        for (std::size_t i = in ? 1 : 0; i < lines.size(); ++i) {
            const std::string t = lines[i].joined();
            // Tested before the push below, so the marker line itself counts as the first report
            // line.
            if (t == "Propriedades do concreto:")
                in = true;
            if (in && t != "... Continua")
                out.push_back(t);
        }
        return out;
    }
};

TEST_F(SituationsReport, LinesAndPagesBySectionAndColumnType)
{
    struct Case {
        bool other;
        const char* max;
        const char* may;
        std::size_t lines;
        const char* firstOfPage2;
    };
    // Page 1 always holds 32 lines, which leaves 13, 9 and 11 for page 2. With the moments blank
    // the first eccentricity is zero, so ecy falls to 1 · 8.35 = 8.35.
    const Case cases[] = {
        {false, "15", "-10", 45, "Excentricidade de fluência: ecy= 13.36 cm"},  // (eCy + eay)·kφ = (0.6 + 1)·8.35
        {false, "", "", 41, "Excentricidade de fluência: ecy= 8.35 cm"},
        {true, "", "", 43, "Excentricidade de primeira ordem mínima: e1y,min= 2.1 cm"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines);
        // Nothing switches the option back, so the case that uses it has to stay last in the
        // table.
        if (c.other) {
            ok(d.option("Form35.Option2"));
            set("Form35.Text15", "13333.3333");
            set("Form35.Text16", "13333.3333");
            set("Form35.Text7", "400");
        }
        set("Form35.Text14", "1000");
        set("Form35.Text10", c.max);
        set("Form35.Text12", c.may);
        ok(d.click("Form35.Command3"));
        // Stops here if the calculation raised a message, since the report would then not describe
        // the typed data.
        ASSERT_EQ(d.uncheckedMessages(), 0);
        ok(d.toolbar("Form35", "Imprimir"));
        ok(d.type("FormImprimir.Text2", "P1"));
        ok(d.click("FormImprimir.Command1"));
        auto& f = app.form<report::FormImprimir>();
        const std::vector<std::string> p1 = page();
        EXPECT_EQ(p1.size(), 32u);
        EXPECT_EQ(f.NumeroPaginas, 2);
        EXPECT_TRUE(f.Command5.enabled());
        ok(d.click("FormImprimir.Command5"));
        const std::vector<std::string> p2 = page();
        ASSERT_FALSE(p2.empty());
        EXPECT_EQ(p2.front(), c.firstOfPage2);
        // Together with the full first page this pins the total, so a line lost or repeated at the
        // page break is caught.
        EXPECT_EQ(p1.size() + p2.size(), c.lines);
        EXPECT_EQ(p2.back(), "Utilize o módulo apropriado para dimensionamento: flexo-compressão normal ou oblíqua.");
        // Leaves the drawn page and the report window, so the next case can type into Form35 and
        // print again.
        ok(d.click("FormImprimir.Command6"));
        ok(d.click("FormImprimir.Command3"));
    }
}

// Numbers print with a leading place for the sign and a trailing space: -15 gives "Max= -15  kNm",
// while 2.5 gives "Mbx=  2.5  kNm".
TEST_F(SituationsReport, MomentsInTheReportNumberFormat)
{
    set("Form35.Text14", "1000");
    set("Form35.Text10", "-15");
    set("Form35.Text11", "2.5");
    set("Form35.Text13", ".5");
    ok(d.click("Form35.Command3"));
    ASSERT_EQ(d.uncheckedMessages(), 0);
    ok(d.toolbar("Form35", "Imprimir"));
    ok(d.click("FormImprimir.Command1"));
    const std::vector<std::string> p1 = page();
    EXPECT_NE(std::find(p1.begin(), p1.end(), "Momentos iniciais na direção x: Max= -15  kNm     Mbx=  2.5  kNm"),
              p1.end());
    // The untouched May box prints as 0, and .5 keeps no zero before the point.
    EXPECT_NE(std::find(p1.begin(), p1.end(), "Momentos iniciais na direção y: May=  0  kNm     Mby=  .5  kNm"),
              p1.end());
    // Moments are given in both directions, and the report names this a corner column.
    EXPECT_NE(std::find(p1.begin(), p1.end(), "Tipo de pilar: PILAR DE CANTO"), p1.end());
    ok(d.click("FormImprimir.Command5"));
    const std::vector<std::string> p2 = page();
    // The six situations, numbered by the loop: 1 to 6.
    int situacoes = 0;
    const std::string prefixo = "Situação de cálculo = ";
    for (const std::string& l : p2) {
        if (l.rfind(prefixo, 0) == 0) {
            // The three characters after the prefix are the sign place, the digit and the trailing
            // space, as in " 1 ". The counter rises once per matching line, so a skipped or
            // swapped number fails.
            EXPECT_EQ(l.substr(prefixo.size(), 3), " " + std::to_string(++situacoes) + " ");
        }
    }
    // Without this count the loop would pass even if no line matched.
    EXPECT_EQ(situacoes, 6);
}

} // namespace
} // namespace zirta::columns
