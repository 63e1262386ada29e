// The plane-frame report: its lines for the portal (golden dump), its page counts for larger frames,
// and its reading of rows that p or v no longer call for.
#include "frames/reports/PlaneFrameReport.h"

#include "program/ProgramTest.h"
#include "report/ReportTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "frames/windows/Form33.h"
#include "frames/windows/Form33e.h"
#include "frames/windows/PlaneFrameDataWindows.h"
#include "report/FormImprimir.h"
#include "toolkit/Driver.h"

namespace zirta::frames {
namespace {

using zirta::report::testing::joinedLines;

// Golden files of tests/golden/frames.
void expectGolden(const std::string& name, const std::string& actual)
{
    zirta::report::testing::expectGoldenIn("frames", name, actual);
}

struct PlaneFrameReport : program::testing::ProgramTest {

    // A regular frame: storeys of 3 m, bays of 5 m, columns 1600 cm2 / 200 000 cm4, beams 1000 cm2 /
    // 200 000 cm4, 20 kN and 1500 kN at every level; calculated, then back from the results.
    void frame(int p, int v, bool rotation = false, bool masonry = false)
    {
        app.show("Form33");
        set("Form33.Text1", "20");
        set("Form33.Text2", "25000");
        set("Form33.Text3", std::to_string(p));
        set("Form33.Text4", std::to_string(v));
        ok(d.click("Form33.Command8"));
        auto& b = app.form<Form33b>();
        for (int i = 1; i <= v; ++i)
            b.Grade1.setTextMatrix(i, 1, "3");
        for (int j = 1; j <= p; ++j) {
            b.Grade2.setTextMatrix(j, 1, "1600");
            b.Grade2.setTextMatrix(j, 2, "200000");
        }
        ok(d.click("Form33b.Command2"));
        ok(d.click("Form33.Command4"));
        auto& c = app.form<Form33c>();
        for (int j = 1; j <= p - 1; ++j)
            c.Grade1.setTextMatrix(j, 1, "5");
        for (int i = 1; i <= v; ++i) {
            c.Grade2.setTextMatrix(i, 1, "1000");
            c.Grade2.setTextMatrix(i, 2, "200000");
        }
        if (rotation)
            c.Grade3.setTextMatrix(1, 1, "10");
        ok(d.click("Form33c.Command2"));
        ok(d.click("Form33.Command10"));
        auto& l = app.form<Form33d>();
        for (int i = 1; i <= v; ++i) {
            l.Grade1.setTextMatrix(i, 1, "20");
            l.Grade2.setTextMatrix(i, 1, "1500");
        }
        ok(d.click("Form33d.Command2"));
        ok(d.click("Form33.Command1"));
        if (masonry) {
            ok(d.option("Form33i.Option2"));
            set("Form33i.Text1", "2000");
            set("Form33i.Text2", "4");
        }
        ok(d.click("Form33i.Command2"));
        ok(d.click("Form33.Command3"));
        ASSERT_EQ(d.uncheckedMessages(), 0);
        ok(d.click("Form33e.Command2"));
    }
    report::FormImprimir& preview(const std::string& title)
    {
        EXPECT_TRUE(d.toolbar("Form33", "Imprimir"));
        EXPECT_TRUE(d.type("FormImprimir.Text2", title));
        EXPECT_TRUE(d.click("FormImprimir.Command1"));
        return app.form<report::FormImprimir>();
    }
    // The body lines of each page (page 1 without its seven header lines, the others without the blank
    // line every page starts with).
    std::vector<std::size_t> pageSizes(report::FormImprimir& f)
    {
        std::vector<std::size_t> sizes;
        for (int page = 1; page <= f.NumeroPaginas; ++page) {
            if (page > 1) {
                EXPECT_TRUE(d.click("FormImprimir.Command5"));
            }
            const std::size_t lines = f.Picture1.canvas().printedLines().size();
            sizes.push_back(page == 1 ? lines - 7 : lines - 1);  // every page opens with a blank line
        }
        return sizes;
    }
};

TEST_F(PlaneFrameReport, PortalLinesAndPages)
{
    frame(2, 1);
    auto& f = preview("Pórtico P1");
    EXPECT_EQ(f.NumeroPaginas, 3);
    EXPECT_EQ(f.Text22.text(), "3");
    EXPECT_TRUE(f.Command5.enabled());
    const std::vector<std::string> lines = joinedLines(f.Picture1.canvas());
    ASSERT_GE(lines.size(), 12u);
    EXPECT_EQ(lines[3], "Módulo: Esforços em Pórticos Planos Devidos ao Vento");
    EXPECT_EQ(lines[7], "Propriedades do concreto:");
    EXPECT_EQ(lines[8], "Resistência característica fck= 20 MPa");
    EXPECT_EQ(lines[13], "Número de prumadas de pilares=  2");
    expectGolden("portal_page1.txt", f.Picture1.canvas().dump());
    // 80 lines counted 7 to 86: 32, 38 and 10.
    EXPECT_EQ(pageSizes(f), (std::vector<std::size_t>{32, 38, 10}));
    const std::vector<std::string> last = joinedLines(f.Picture1.canvas());
    ASSERT_EQ(last.size(), 11u);  // the opening blank line and 10 lines
    EXPECT_EQ(last[6], "6) Esforços nas fundações:");
    EXPECT_EQ(last[8], "Pilar \tN (kN)\tV (kN)\tM (kNm)");
    EXPECT_EQ(last[9], " 1 \t-4.69 \t 10.09 \t 18.48");
    EXPECT_EQ(last[10].substr(0, 3), " 2 ");
    expectGolden("portal_page3.txt", f.Picture1.canvas().dump());
}

// p = 3, v = 8: 195 lines; with one rotation release (eight rows in section E instead of one) and the
// masonry on (six more lines) 208.
TEST_F(PlaneFrameReport, PageCountsOfALargerFrame)
{
    frame(3, 8);
    EXPECT_EQ(pageSizes(preview("P")), (std::vector<std::size_t>{32, 38, 38, 38, 38, 11}));
}

TEST_F(PlaneFrameReport, PageCountsWithRotationReleaseAndMasonry)
{
    frame(3, 8, true, true);
    EXPECT_EQ(pageSizes(preview("P")), (std::vector<std::size_t>{32, 38, 38, 38, 38, 24}));
}

TEST_F(PlaneFrameReport, ItemsAndRowsThatAreGone)
{
    frame(2, 1, false, true);
    // Foundation moments as numbers: 0.35 and -0.35 print as " .35 " and "-.35 " (the joined line
    // drops the trailing blank).
    auto& e = app.form<Form33e>();
    e.Grade4.setTextMatrix(1, 3, "0.35");
    e.Grade4.setTextMatrix(2, 3, "-0.35");
    // p grows after the calculation: the rows asked for that are gone print empty.
    set("Form33.Text3", "3");
    auto& f = preview("P");
    std::vector<std::string> all;
    for (int page = 1; page <= f.NumeroPaginas; ++page) {
        if (page > 1)
            ok(d.click("FormImprimir.Command5"));
        for (const std::string& s : joinedLines(f.Picture1.canvas()))
            all.push_back(s);
    }
    auto has = [&](const std::string& s) { return std::find(all.begin(), all.end(), s) != all.end(); };
    EXPECT_TRUE(has("Espessura =  12  cm"));
    EXPECT_TRUE(has("Resistência da argamassa entre 1,5 MPa e 3,4 MPa"));
    EXPECT_TRUE(has("Pilar=  3 \tAndar\tNa base\tNo topo"));
    EXPECT_TRUE(has("Pilar=  3 \tÁrea (cm2)= \tInércia (cm4)="));
    bool foundNeg = false, foundPos = false;
    for (const std::string& s : all) {
        if (s.size() >= 5 && s.substr(s.size() - 5) == "\t-.35")
            foundNeg = true;
        if (s.size() >= 5 && s.substr(s.size() - 5) == "\t .35")
            foundPos = true;
    }
    EXPECT_TRUE(foundNeg);
    EXPECT_TRUE(foundPos);
}

}  // namespace
}  // namespace zirta::frames
