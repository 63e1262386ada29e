// The internal-force diagrams: where their values stand (by the closed forms of the panel geometry),
// which moments are printed, the storey list, and a golden dump of a beam level's diagrams.
#include "frames/windows/Form33h.h"

#include "report/ReportTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "frames/windows/Form33.h"
#include "frames/windows/Form33e.h"
#include "frames/windows/PlaneFrameDataWindows.h"
#include "program/Program.h"
#include "shared/ProgramState.h"
#include "toolkit/Driver.h"
#include "toolkit/DrawingLabels.h"

namespace zirta::frames {
namespace {

// Golden files of tests/golden/frames.
void expectGolden(const std::string& name, const std::string& actual)
{
    zirta::report::testing::expectGoldenIn("frames", name, actual);
}

struct Diagrams : ::testing::Test {
    ui::Application app;
    ui::Driver d{app};
    Diagrams()
    {
        shared::programState().reset();
        program::registerProgram(app);
    }
    ~Diagrams() override { shared::programState().reset(); }
    void ok(const ui::Status& s) { ASSERT_TRUE(s) << s.reason(); }
    void set(const std::string& target, const std::string& text)
    {
        ok(d.clear(target));
        ok(d.type(target, text));
    }
    // Three column lines (spans 6 and 3 m), storeys of 4, 3 and 3 m, calculated under 10 kN a level.
    void frame(const std::vector<const char*>& heights = {"4", "3", "3"}, const char* forca = "10")
    {
        const int v = static_cast<int>(heights.size());
        app.show("Form33");
        set("Form33.Text1", "20");
        set("Form33.Text2", "25000");
        set("Form33.Text3", "3");
        set("Form33.Text4", std::to_string(v));
        ok(d.click("Form33.Command8"));
        auto& b = app.form<Form33b>();
        for (int i = 1; i <= v; ++i)
            b.Grade1.setTextMatrix(i, 1, heights[static_cast<std::size_t>(i - 1)]);
        for (int j = 1; j <= 3; ++j) {
            b.Grade2.setTextMatrix(j, 1, "1600");
            b.Grade2.setTextMatrix(j, 2, "200000");
        }
        ok(d.click("Form33b.Command2"));
        ok(d.click("Form33.Command4"));
        auto& c = app.form<Form33c>();
        c.Grade1.setTextMatrix(1, 1, "6");
        c.Grade1.setTextMatrix(2, 1, "3");
        for (int i = 1; i <= v; ++i) {
            c.Grade2.setTextMatrix(i, 1, "1000");
            c.Grade2.setTextMatrix(i, 2, "200000");
        }
        ok(d.click("Form33c.Command2"));
        ok(d.click("Form33.Command10"));
        for (int i = 1; i <= v; ++i)
            app.form<Form33d>().Grade1.setTextMatrix(i, 1, forca);
        ok(d.click("Form33d.Command2"));
        ok(d.click("Form33.Command1"));
        ok(d.click("Form33i.Command2"));
        ok(d.click("Form33.Command3"));
        ASSERT_EQ(d.uncheckedMessages(), 0);
    }
    std::vector<const ui::DrawOp*> texts(ui::Color color = ui::rgb(0, 0, 0))
    {
        std::vector<const ui::DrawOp*> out;
        for (const ui::DrawOp& op : app.form<Form33h>().Picture1.canvas().ops())
            if (op.type == ui::DrawOp::Type::Text && op.color == color)
                out.push_back(&op);
        return out;
    }
};

TEST_F(Diagrams, BeamShearOfTheSecondBayStandsAtTheColumnBetweenTheBays)
{
    frame();
    ok(d.click("Form33e.Command1"));
    ASSERT_TRUE(app.form<Form33h>().visible());
    // Span 6 then 3: the label of bay 2 at a(2) - L(1)/2 = 9 - 3 = 6 m, x = 946.5 + 5681 x 6 / 9.
    const double x2 = 946.5 + 5681.0 * 6 / 9;
    const std::string v2 = app.form<Form33e>().Grade1.textMatrix(2, 4);
    bool found = false;
    for (const ui::DrawOp* t : texts())
        if (std::fabs(t->x1 - x2) < 1e-6 && t->y1 > 3015)
            found = true;
    EXPECT_TRUE(found) << v2;
    expectGolden("beam_level1.txt", app.form<Form33h>().Picture1.canvas().dump());
    // "&Voltar" closes the diagrams.
    ok(d.click("Form33e.Command2"));
    EXPECT_FALSE(app.isLoaded("Form33h"));
}

// Under horizontal forces of 5344.18 kN a level the foundation moments and forces reach the widest
// realistic text ("-53441.18" long): every value of the beam and column diagrams lies whole inside
// the picture.
TEST_F(Diagrams, ValuesOfRealisticSizeLieWholeInsideThePicture)
{
    frame({"4", "3", "3"}, "5344.18");
    for (const char* botao : {"Form33e.Command1", "Form33e.Command3"}) {
        SCOPED_TRACE(botao);
        ok(d.click(botao));
        const ui::Canvas& c = app.form<Form33h>().Picture1.canvas();
        EXPECT_FALSE(texts().empty());
        EXPECT_TRUE(ui::textsPastEdge(c).empty()) << ::testing::PrintToString(ui::textsPastEdge(c));
    }
}

TEST_F(Diagrams, ColumnValuesAndStoreyNumbersStandWhereTheRulesPutThem)
{
    frame();
    ok(d.click("Form33e.Command3"));
    auto Y = [](double z) { return 5360.3 - 5200 * z / 10; };
    // Shear and axial values of storeys 2 and 3 at 7 - 2 = 5 m and 8 m; storey numbers at 2, 5.5, 8.5 m.
    std::vector<double> shearYs;
    for (const ui::DrawOp* t : texts())
        if (t->x1 > 2525 && t->x1 < 5050 && t->y1 < 5600)
            shearYs.push_back(t->y1);
    std::sort(shearYs.begin(), shearYs.end());
    ASSERT_EQ(shearYs.size(), 3u);
    EXPECT_NEAR(shearYs[0], Y(8), 1e-6);
    EXPECT_NEAR(shearYs[1], Y(5), 1e-6);
    EXPECT_NEAR(shearYs[2], Y(2), 1e-6);
    std::vector<double> numberYs;
    for (const ui::DrawOp* t : texts(ui::rgb(255, 0, 0)))
        if (t->x1 < 2525)
            numberYs.push_back(t->y1);
    ASSERT_EQ(numberYs.size(), 3u);
    EXPECT_NEAR(numberYs[0], Y(2), 1e-6);
    EXPECT_NEAR(numberYs[1], Y(5.5), 1e-6);
    EXPECT_NEAR(numberYs[2], Y(8.5), 1e-6);
    EXPECT_FALSE(app.form<Form33h>().List1.visible());
}

TEST_F(Diagrams, ColumnMomentsPrintOnlyBeyondAFifthOfTheSmallerExtreme)
{
    frame();
    // Line 1: moments from -10 to 50; the smaller extreme magnitude is 10, so only |M| > 2 print.
    auto& e = app.form<Form33e>();
    const char* moments[][2] = {{"-10", "1.5"}, {"2", "2.5"}, {"-2.5", "50"}};
    for (int i = 0; i < 3; ++i) {
        e.Grade2.setTextMatrix(i + 1, 3, moments[i][0]);
        e.Grade2.setTextMatrix(i + 1, 4, moments[i][1]);
    }
    ok(d.click("Form33e.Command3"));
    std::vector<std::string> printed;
    for (const ui::DrawOp* t : texts())
        if (t->x1 < 2525 && t->y1 < 5600)
            printed.push_back(t->text);
    std::sort(printed.begin(), printed.end());
    EXPECT_EQ(printed, (std::vector<std::string>{" 2.5", " 50", "-10", "-2.5"}));
}

TEST_F(Diagrams, StoreyListAndBandsOfTallLines)
{
    frame(std::vector<const char*>(10, "3"));
    ok(d.click("Form33e.Command3"));
    auto& h = app.form<Form33h>();
    EXPECT_EQ(h.List1.items(), (std::vector<std::string>{"1", "10"}));
    EXPECT_EQ(h.List1.listIndex(), 0);
    EXPECT_TRUE(h.Command1.visible());
    EXPECT_TRUE(texts(ui::rgb(255, 0, 0)).empty());  // no storey numbers over the full height of 10
    ok(d.select("Form33h.List1", "10"));
    ok(d.click("Form33h.Command1"));
    std::vector<std::string> numbers;
    for (const ui::DrawOp* t : texts(ui::rgb(255, 0, 0)))
        numbers.push_back(t->text);
    EXPECT_EQ(numbers, (std::vector<std::string>{" 10", " 10", " 10"}));
    // The font size set by the columns stays for a beam level drawn after them.
    ok(d.click("Form33e.Command1"));
    for (const ui::DrawOp* t : texts())
        EXPECT_EQ(t->font.size, 8);
}

TEST(DiagramRange, ZeroStationsAndTheSmallestRange)
{
    EXPECT_DOUBLE_EQ(faixaDiagrama({{0, 0}, {1, 0}}).R, 0.00001);
    const FaixaDiagrama f = faixaDiagrama({{0, 0}, {0, 3}, {1, 5}, {1, 0}});
    EXPECT_EQ(f.min, 0);
    EXPECT_EQ(f.max, 5);
    EXPECT_EQ(f.R, 5);
}

}  // namespace
}  // namespace zirta::frames
