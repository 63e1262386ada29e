// The plane-frame windows: what the scenarios cannot see (the toolbar's "Salvar" and "Imprimir", the
// scrolling of the grids, the closing order, the row buttons on grids laid out for another size).
#include "frames/windows/Form33.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "frames/windows/Form33e.h"
#include "frames/windows/PlaneFrameDataWindows.h"
#include "frames/windows/PlaneFrameGrid.h"
#include "program/ProgramTest.h"
#include "shared/ProgramState.h"
#include "toolkit/Driver.h"
#include "toolkit/Observer.h"

namespace zirta::frames {
namespace {

struct PlaneFrameWindows : program::testing::ProgramTest {
    void cell(const std::string& grid, int r, int c, const std::string& text)
    {
        const auto dot = grid.find('.');
        auto* g = dynamic_cast<ui::Grid*>(app.find(grid.substr(0, dot))->control(grid.substr(dot + 1)));
        ASSERT_NE(g, nullptr) << grid;
        ok(g->userClickCell(r, c));
        ok(d.type(grid, text));
    }
    bool toolbarEnabled(const char* key) { return app.form<Form33>().Toolbar1.button(key).enabled(); }

    // The portal of 5 m by 3 m under 20 kN, typed through every data window.
    void portal()
    {
        app.show("Form33");
        set("Form33.Text1", "20");
        set("Form33.Text2", "25000");
        set("Form33.Text3", "2");
        set("Form33.Text4", "1");
        ok(d.click("Form33.Command8"));
        cell("Form33b.Grade1", 1, 1, "3");
        cell("Form33b.Grade2", 1, 1, "1600");
        cell("Form33b.Grade2", 1, 2, "200000");
        cell("Form33b.Grade2", 2, 1, "1600");
        cell("Form33b.Grade2", 2, 2, "200000");
        ok(d.click("Form33b.Command2"));
        ok(d.click("Form33.Command4"));
        cell("Form33c.Grade1", 1, 1, "5");
        cell("Form33c.Grade2", 1, 1, "1000");
        cell("Form33c.Grade2", 1, 2, "200000");
        ok(d.click("Form33c.Command2"));
        ok(d.click("Form33.Command10"));
        cell("Form33d.Grade1", 1, 1, "20");
        cell("Form33d.Grade2", 1, 1, "1500");
        ok(d.click("Form33d.Command2"));
        ok(d.click("Form33.Command1"));
        ok(d.click("Form33i.Command2"));
    }
};

TEST_F(PlaneFrameWindows, SaveAndPrintWaitForTheWayBackFromTheResults)
{
    portal();
    EXPECT_FALSE(toolbarEnabled("Salvar"));
    EXPECT_FALSE(toolbarEnabled("Imprimir"));
    ok(d.click("Form33.Command3"));
    ASSERT_TRUE(app.form<Form33e>().visible());
    EXPECT_FALSE(toolbarEnabled("Salvar"));
    EXPECT_FALSE(toolbarEnabled("Imprimir"));
    ok(d.click("Form33e.Command2"));
    EXPECT_TRUE(toolbarEnabled("Salvar"));
    EXPECT_TRUE(toolbarEnabled("Imprimir"));
    // A new load of the module starts again from the first state.
    app.form<Form33>().Novo();
    app.show("Form33");
    EXPECT_FALSE(toolbarEnabled("Salvar"));
    EXPECT_FALSE(toolbarEnabled("Imprimir"));
    EXPECT_FALSE(app.form<Form33>().Command4.enabled());
    EXPECT_EQ(app.form<Form33b>().Grade1.rows(), 1);
}

// "Abrir" reads the masonry window's boxes through a window loaded for the trial, found by its type:
// a window of another type under its name is a fault of the program that says so, not a null
// reference read into.
TEST_F(PlaneFrameWindows, OpeningAFileFindsTheMasonryWindowByItsType)
{
    struct OutraJanela : ui::Form {
        using ui::Form::Form;
    };
    app.registerForm("Form33i", [](ui::Application& a) { return std::unique_ptr<ui::Form>(new OutraJanela(a)); });
    namespace fs = std::filesystem;
    const fs::path pasta = fs::temp_directory_path() / ("zirta-form33-" + std::to_string(::getpid()));
    fs::create_directories(pasta);
    const fs::path antes = fs::current_path();
    fs::current_path(pasta);
    // The frame's boxes, its eight grids without rows and its three options: the masonry boxes follow.
    std::ofstream(pasta / "p.zrt", std::ios::binary)
        << "\"Form33\"\r\n\"20\",\"25000\",\"2\",\"1\",\"0\"\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n"
           "0,0,0\r\n\"10\",\"1\",\"1\",\"3,5 a 7,0\"\r\n";
    app.show("Form33");
    ok(d.toolbar("Form33", "Abrir"));
    ok(d.select("FormAbrir.File1", "p.zrt"));
    try {
        (void)d.click("FormAbrir.Command1");
        ADD_FAILURE() << "no fault";
    } catch (const std::logic_error& e) {
        EXPECT_NE(std::string(e.what()).find("'Form33i' is not of the requested type"), std::string::npos) << e.what();
    }
    fs::current_path(antes);
    fs::remove_all(pasta);
}

TEST_F(PlaneFrameWindows, ClosingUnloadsTheModuleWindowsInOrder)
{
    portal();
    ok(d.click("Form33.Command3"));
    EXPECT_EQ(unloadedBy([&] { app.form<Form33>().Novo(); }), (std::vector<std::string>{"Form33e", "Form33d", "Form33c", "Form33b", "Form33", "Form0b",
                                                   "Form33i"}));
}

TEST_F(PlaneFrameWindows, ProgramTextsStandWholeInTheLimitedBoxes)
{
    shared::programState().EcsInicial = 25757.8768656972;
    app.show("Form33");
    EXPECT_EQ(app.form<Form33>().Text2.text(), "25757.8768656972");
    portal();
    ok(d.click("Form33.Command3"));
    EXPECT_EQ(app.form<Form33>().Text7.text(), "1500");
    ok(d.click("Form33e.Command2"));
    // Typing still stops at the box's limit.
    set("Form33.Text2", "1234567");
    EXPECT_EQ(app.form<Form33>().Text2.text(), "12345");
}

// The row buttons on a grid of 8 data rows showing five: repeat scrolls down, clear up; with n beyond
// the rows the grid has (p or v changed after the layout) they visit only the existing rows.
TEST_F(PlaneFrameWindows, RowButtonsScrollAndStayInsideTheGrid)
{
    app.show("Form33");
    set("Form33.Text1", "20");
    set("Form33.Text2", "25000");
    ok(d.click("Form33.Command8"));
    auto& g = app.form<Form33b>().Grade1;
    ASSERT_EQ(g.rows(), 9);
    ASSERT_GT(g.maxTopRow(), 2);
    g.setTextMatrix(1, 1, "3.0");
    g.setTextMatrix(2, 1, "2.8");
    EXPECT_EQ(g.topRow(), 1);
    ok(d.click("Form33b.Command1"));
    EXPECT_EQ(g.textMatrix(3, 1), " 2.8");
    EXPECT_EQ(g.topRow(), 2);
    ok(d.click("Form33b.Command3"));
    EXPECT_EQ(g.textMatrix(3, 1), " ");
    EXPECT_EQ(g.topRow(), 1);

    struct Case {
        int n;
        const char* row8;
    };
    for (const Case& c : {Case{8, " 7"}, Case{12, " 7"}, Case{40, " 7"}}) {
        for (int r = 1; r <= 8; ++r)
            g.setTextMatrix(r, 1, r <= 7 ? std::to_string(r) : "");
        gridwindow::repeteLinhaPortico(g, c.n, {1});
        EXPECT_EQ(g.textMatrix(8, 1), c.row8) << c.n;
        gridwindow::limpaLinhaPortico(g, c.n, {1});
        EXPECT_EQ(g.textMatrix(8, 1), " ") << c.n;
        EXPECT_EQ(g.rows(), 9);
    }
    // A grid with its header alone: nothing happens.
    ui::Grid& empty = app.form<Form33c>().Grade1;
    ASSERT_EQ(empty.rows(), 1);
    gridwindow::repeteLinhaPortico(empty, 5, {1}, true);
    gridwindow::limpaLinhaPortico(empty, 5, {1}, true);
    EXPECT_EQ(empty.rows(), 1);
}

}  // namespace
}  // namespace zirta::frames
