// The grid control: shape from the format text, row counts that keep texts, the current cell,
// cells by position, keys through the window's handlers, arrow navigation, clicks and scrolling.

#include "toolkit/Grid.h"

#include "toolkit/Driver.h"
#include "toolkit/Toolkit.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace zirta::ui {
namespace {

// A layer window as the section checks build it: the grid appends digits, point and comma (as a
// point) to the current cell, beeps at anything else, and writes one blank on Delete.
class LayerForm : public Form {
public:
    explicit LayerForm(Application& app) : Form(app)
    {
        setCaption(" ZIRTA ");
        move(0, 0, 6000, 5000);
        Grade1.move(120, 120, 5000, 15 + 15 + 240 * 5); // header and four data rows
        Command2.setCaption("&OK");
        setDefaultButton(&Command2);
        Grade1.KeyPress = [this](int& k) {
            log.push_back("KeyPress " + std::to_string(k) + " at " + std::to_string(Grade1.row()) + "," +
                          std::to_string(Grade1.col()));
            if (k == ',')
                k = '.';
            if ((k < '0' || k > '9') && k != '.') {
                this->app().beep();
                k = 0;
                return;
            }
            Grade1.setText(Grade1.text() + static_cast<char>(k));
        };
        Grade1.KeyDown = [this](int code, int) {
            log.push_back("KeyDown " + std::to_string(code) + " at " + std::to_string(Grade1.row()) + "," +
                          std::to_string(Grade1.col()));
            if (code == keys::Delete)
                Grade1.setText(" ");
        };
        Grade1.Click = [this] {
            log.push_back("Click at " + std::to_string(Grade1.row()) + "," + std::to_string(Grade1.col()));
        };
        Command2.Click = [this] { log.push_back("OK"); };
    }

    // Lays the grid out for n layers as the opener does.
    void layOut(int n)
    {
        Grade1.setFormatString("Camada| Área (cm2) |Altura útil d (cm)");
        Grade1.setRows(n + 1);
        for (int c = 0; c < 3; ++c)
            Grade1.setColAlignment(c, GridAlignment::Center);
        for (int i = 1; i <= n; ++i)
            Grade1.setTextMatrix(i, 0, std::to_string(i));
        Grade1.setRow(1);
        Grade1.setCol(1);
    }

    Grid Grade1{*this, "Grade1"};
    CommandButton Command2{*this, "Command2"};
    std::vector<std::string> log;
};

class GridTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        app.registerForm<LayerForm>("Form9b");
        app.show("Form9b");
        form = &app.form<LayerForm>();
    }
    Grid& grid() { return form->Grade1; }
    std::vector<std::string> column(int c)
    {
        std::vector<std::string> out;
        for (int r = 0; r < grid().rows(); ++r)
            out.push_back(grid().textMatrix(r, c));
        return out;
    }

    Application app;
    Driver d{app};
    LayerForm* form = nullptr;
};

TEST_F(GridTest, FormatTextGivesCaptionsColumnCountAndWidths)
{
    Grid& g = grid();
    g.setFormatString("Camada| Área (cm2) |Altura útil d (cm)");
    EXPECT_EQ(g.cols(), 3);
    EXPECT_EQ(g.textMatrix(0, 0), "Camada");
    EXPECT_EQ(g.textMatrix(0, 1), " Área (cm2) ");
    EXPECT_EQ(g.textMatrix(0, 2), "Altura útil d (cm)");

    // Blanks around a caption widen its column.
    g.setFormatString("Andar|H (m)");
    const double narrow = g.colWidth(1);
    g.setFormatString("Andar|     H (m)     ");
    EXPECT_EQ(g.cols(), 2);
    EXPECT_GT(g.colWidth(1), narrow);
    EXPECT_EQ(g.textMatrix(0, 2), ""); // the third column is gone

    // Alignment marks set the column's alignment and are not shown.
    g.setFormatString("<Nó|^Força|>Momento");
    EXPECT_EQ(g.textMatrix(0, 0), "Nó");
    EXPECT_EQ(g.colAlignment(0), GridAlignment::Left);
    EXPECT_EQ(g.colAlignment(1), GridAlignment::Center);
    EXPECT_EQ(g.colAlignment(2), GridAlignment::Right);
}

TEST_F(GridTest, RowCountKeepsRemainingTextsAddsEmptyRowsDropsTheRest)
{
    Grid& g = grid();
    form->layOut(3);
    g.setTextMatrix(1, 1, "3");
    g.setTextMatrix(2, 1, "2");
    g.setTextMatrix(3, 1, "1.5");
    g.setTextMatrix(3, 2, "40");

    struct Step {
        int rows;
        std::vector<std::string> col1;
        std::vector<std::string> col2;
    };
    const std::vector<Step> steps = {
        {4, {" Área (cm2) ", "3", "2", "1.5"}, {"Altura útil d (cm)", "", "", "40"}},
        {3, {" Área (cm2) ", "3", "2"}, {"Altura útil d (cm)", "", ""}},       // last row dropped
        {4, {" Área (cm2) ", "3", "2", ""}, {"Altura útil d (cm)", "", "", ""}}, // comes back empty
        {1, {" Área (cm2) "}, {"Altura útil d (cm)"}},                          // header row only
        {0, {" Área (cm2) "}, {"Altura útil d (cm)"}},                          // never below the header
        {3, {" Área (cm2) ", "", ""}, {"Altura útil d (cm)", "", ""}},
    };
    for (const Step& s : steps) {
        g.setRows(s.rows);
        EXPECT_EQ(g.rows(), static_cast<int>(s.col1.size())) << "rows " << s.rows;
        EXPECT_EQ(column(1), s.col1) << "rows " << s.rows;
        EXPECT_EQ(column(2), s.col2) << "rows " << s.rows;
        EXPECT_LT(g.row(), g.rows()) << "current row follows the count down";
    }
}

TEST_F(GridTest, CurrentCellTextAndCellsByPosition)
{
    Grid& g = grid();
    form->layOut(3);
    g.setRow(2);
    g.setCol(2);
    g.setText("45");
    EXPECT_EQ(g.textMatrix(2, 2), "45");
    EXPECT_EQ(g.textMatrix(2, 1), "");
    EXPECT_EQ(g.textMatrix(1, 2), "");

    // Writing and reading by position leaves the current cell where it was.
    g.setTextMatrix(3, 1, "2.5");
    EXPECT_EQ(g.textMatrix(3, 1), "2.5");
    EXPECT_EQ(g.row(), 2);
    EXPECT_EQ(g.col(), 2);
    EXPECT_EQ(g.text(), "45");
    EXPECT_EQ(d.shown("Form9b.Grade1"), "45");

    // The fixed cells can be made current by code (the header text is read that way).
    g.setRow(0);
    EXPECT_EQ(g.text(), "Altura útil d (cm)");

    // Positions outside the grid: reading gives "", moving or writing throws.
    EXPECT_EQ(g.textMatrix(4, 1), "");
    EXPECT_EQ(g.textMatrix(1, 3), "");
    EXPECT_EQ(g.textMatrix(-1, 0), "");
    EXPECT_THROW(g.setRow(4), std::out_of_range);
    EXPECT_THROW(g.setCol(3), std::out_of_range);
    EXPECT_THROW(g.setTextMatrix(4, 1, "x"), std::out_of_range);
    EXPECT_EQ(g.row(), 0);
}

TEST_F(GridTest, ReadingByMovingTheCurrentCellLeavesItThere)
{
    Grid& g = grid();
    form->layOut(3);
    g.setTextMatrix(1, 1, "3");
    g.setTextMatrix(2, 1, "2");
    g.setTextMatrix(3, 1, "1");
    std::vector<std::string> read;
    for (int i = 1; i <= 5; ++i) // a report that asks for more rows than the grid holds
        read.push_back(g.cellText(i, 1));
    EXPECT_EQ(read, (std::vector<std::string>{"3", "2", "1", "", ""}));
    EXPECT_EQ(g.row(), 3); // the last row that exists
    EXPECT_EQ(g.col(), 1);
}

TEST_F(GridTest, KeysReachTheWindowHandlersWhichEditTheCurrentCell)
{
    form->layOut(3);
    ASSERT_TRUE(d.type("Form9b.Grade1", "2,5"));
    EXPECT_EQ(grid().textMatrix(1, 1), "2.5");
    ASSERT_TRUE(d.type("Form9b.Grade1", "a"));
    EXPECT_EQ(grid().textMatrix(1, 1), "2.5");
    EXPECT_EQ(d.beeps(), 1);

    // Delete writes one blank; digits typed afterwards follow it.
    ASSERT_TRUE(d.key("Form9b.Grade1", "Delete"));
    ASSERT_TRUE(d.type("Form9b.Grade1", "3"));
    EXPECT_EQ(grid().textMatrix(1, 1), " 3");
    // Backspace is a typed character 8: the handler refuses it, the grid does nothing of its own.
    ASSERT_TRUE(d.key("Form9b.Grade1", "Backspace"));
    EXPECT_EQ(grid().textMatrix(1, 1), " 3");
    EXPECT_EQ(d.beeps(), 2);
    // Enter presses the window's default button.
    ASSERT_TRUE(d.key("Form9b.Grade1", "Enter"));
    EXPECT_EQ(form->log.back(), "OK");
    EXPECT_TRUE(d.hasFocus("Form9b.Grade1"));
}

TEST_F(GridTest, ArrowsMoveWithinTheNonFixedCellsAfterKeyDown)
{
    form->layOut(3);
    struct Case {
        const char* key;
        int row, col;
    };
    // From (1, 1): the fixed row 0 and column 0 are never reached by the keys.
    const std::vector<Case> cases = {
        {"Up", 1, 1},   {"Left", 1, 1}, {"Right", 1, 2}, {"Right", 1, 2}, {"Down", 2, 2},
        {"Down", 3, 2}, {"Down", 3, 2}, {"Home", 3, 1},  {"End", 3, 2},   {"Left", 3, 1},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(d.key("Form9b.Grade1", c.key));
        EXPECT_EQ(grid().row(), c.row) << c.key;
        EXPECT_EQ(grid().col(), c.col) << c.key;
    }
    // KeyDown saw the cell before the move.
    form->log.clear();
    ASSERT_TRUE(d.key("Form9b.Grade1", "Up"));
    EXPECT_EQ(form->log, (std::vector<std::string>{"KeyDown 38 at 3,1"}));
    EXPECT_EQ(grid().row(), 2);

    // From a fixed cell set by code, an arrow enters the non-fixed area.
    grid().setRow(0);
    grid().setCol(0);
    ASSERT_TRUE(d.key("Form9b.Grade1", "Down"));
    EXPECT_EQ(grid().row(), 1);
    EXPECT_EQ(grid().col(), 1);

    // With the header row only there is nowhere to go.
    grid().setRows(1);
    ASSERT_TRUE(d.key("Form9b.Grade1", "Down"));
    EXPECT_EQ(grid().row(), 0);
}

TEST_F(GridTest, ClickOnACellMakesItCurrentThenFiresClick)
{
    form->layOut(3);
    ASSERT_TRUE(grid().userClickCell(3, 2));
    EXPECT_EQ(grid().row(), 3);
    EXPECT_EQ(grid().col(), 2);
    EXPECT_EQ(form->log.back(), "Click at 3,2");
    EXPECT_TRUE(d.hasFocus("Form9b.Grade1"));

    EXPECT_FALSE(grid().userClickCell(0, 1)); // header
    EXPECT_FALSE(grid().userClickCell(2, 0)); // layer number column
    EXPECT_FALSE(grid().userClickCell(4, 1)); // no such row
    EXPECT_EQ(grid().row(), 3);

    grid().setEnabled(false);
    const Status s = grid().userClickCell(1, 1);
    EXPECT_FALSE(s);
    EXPECT_NE(s.reason().find("disabled"), std::string::npos) << s.reason();
}

TEST_F(GridTest, TopRowScrollsAsFarAsTheHeightAllows)
{
    Grid& g = grid();
    form->layOut(8); // 8 data rows, 4 fit below the header
    ASSERT_EQ(g.defaultRowHeight(), 240);
    EXPECT_EQ(g.visibleScrollableRows(), 4);
    EXPECT_EQ(g.topRow(), 1);
    EXPECT_EQ(g.maxTopRow(), 5);

    g.setTopRow(g.topRow() + 1);
    EXPECT_EQ(g.topRow(), 2);
    g.setTopRow(9);
    EXPECT_EQ(g.topRow(), 5); // as far as it can scroll
    g.setTopRow(0);
    EXPECT_EQ(g.topRow(), 1); // never onto the fixed row

    // Moving down past the last visible row scrolls one row at a time.
    g.setTopRow(1);
    g.setRow(4);
    ASSERT_TRUE(d.key("Form9b.Grade1", "Down"));
    EXPECT_EQ(g.topRow(), 2);
    ASSERT_TRUE(d.key("Form9b.Grade1", "Up"));
    EXPECT_EQ(g.topRow(), 2);
    g.setRow(2);
    ASSERT_TRUE(d.key("Form9b.Grade1", "Up"));
    EXPECT_EQ(g.topRow(), 1);

    // Dropping rows brings the top row back; with every row visible there is no scrolling.
    g.setTopRow(5);
    g.setRows(4);
    EXPECT_EQ(g.topRow(), 1);
    g.setTopRow(2);
    EXPECT_EQ(g.topRow(), 1);
    // A taller grid shows more rows.
    g.setRows(9);
    g.setTopRow(5);
    g.setHeight(15 + 15 + 240 * 9);
    EXPECT_EQ(g.topRow(), 1);
}

// Whatever makes a cell current scrolls it into sight, rows and columns alike, by the least scroll;
// a fixed row or column is always in sight and scrolls nothing. Ten layers, four shown below the
// heading; five columns of 2000 twips beside a fixed one of 600, two shown.
TEST_F(GridTest, MakingACellCurrentScrollsItIntoSight)
{
    Grid& g = grid();
    struct Case {
        const char* what;
        int top, left;                        // the scroll before, the current cell at (1, 1)
        std::function<void(Grid&)> make;      // what makes a cell current
        int shownTop, shownLeft;              // the scroll after
    };
    const std::vector<Case> cases = {
        {"a row below the rows shown", 1, 1, [](Grid& x) { x.setRow(8); }, 5, 1},
        {"a row above them", 6, 1, [](Grid& x) { x.setRow(2); }, 2, 1},
        {"a row shown stays", 2, 1, [](Grid& x) { x.setRow(4); }, 2, 1},
        {"the current row again, scrolled away", 6, 1, [](Grid& x) { x.setRow(1); }, 1, 1},
        {"the fixed row", 6, 1, [](Grid& x) { x.setRow(0); }, 6, 1},
        {"a column right of the columns shown", 1, 1, [](Grid& x) { x.setCol(4); }, 1, 3},
        {"a column left of them", 1, 3, [](Grid& x) { x.setCol(1); }, 1, 1},
        {"the current column again, scrolled away", 1, 3, [](Grid& x) { x.setCol(1); }, 1, 1},
        {"the fixed column", 6, 3, [](Grid& x) { x.setCol(0); }, 1, 3},
        {"a report's reading", 1, 1, [](Grid& x) { x.cellText(9, 3); }, 6, 2},
        {"rows dropped under the current cell", 1, 1,
         [](Grid& x) {
             x.setRow(10);
             x.setTopRow(1);
             x.setRows(8);
         },
         4, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        form->layOut(10);
        g.setFormatString("Camada|A|B|C|D|E");
        g.setColWidth(0, 600);
        for (int k = 1; k <= 5; ++k)
            g.setColWidth(k, 2000);
        ASSERT_EQ(g.visibleScrollableRows(), 4);
        ASSERT_EQ(g.visibleScrollableCols(), 2);
        g.setRow(1);
        g.setCol(1);
        g.setTopRow(c.top);
        g.setLeftCol(c.left);
        c.make(g);
        EXPECT_EQ(g.topRow(), c.shownTop);
        EXPECT_EQ(g.leftCol(), c.shownLeft);
    }
}

// LeftCol keeps within the columns as TopRow within the rows, and the grid taking the focus (Tab,
// a showing of its window) brings a current cell scrolled away back into sight.
TEST_F(GridTest, LeftColumnRangeAndTheFocusBringingTheCurrentCellBack)
{
    Grid& g = grid();
    form->layOut(10);
    g.setFormatString("Camada|A|B|C|D|E");
    g.setColWidth(0, 600);
    for (int k = 1; k <= 5; ++k)
        g.setColWidth(k, 2000);
    EXPECT_EQ(g.maxLeftCol(), 4);
    g.setLeftCol(9);
    EXPECT_EQ(g.leftCol(), 4);
    g.setLeftCol(0);
    EXPECT_EQ(g.leftCol(), 1); // never onto the fixed column
    g.setColWidth(5, 500);
    EXPECT_EQ(g.maxLeftCol(), 4);
    g.setWidth(30000);
    EXPECT_EQ(g.maxLeftCol(), 1); // every column fits: no scrolling
    g.setWidth(5000);

    ASSERT_TRUE(form->Command2.setFocus());
    g.setRow(2);
    g.setCol(2);
    g.setTopRow(7);
    g.setLeftCol(4);
    ASSERT_TRUE(d.key("Form9b.Command2", "Tab"));
    ASSERT_TRUE(d.hasFocus("Form9b.Grade1"));
    EXPECT_EQ(g.topRow(), 2);
    EXPECT_EQ(g.leftCol(), 2);
}

TEST_F(GridTest, AlignmentOfColumnsAndGeneralCells)
{
    Grid& g = grid();
    form->layOut(2);
    EXPECT_EQ(g.colAlignment(1), GridAlignment::Center);
    g.setColAlignment(2, GridAlignment::General);
    g.setTextMatrix(1, 2, " 12.5");
    g.setTextMatrix(2, 2, "abc");
    EXPECT_EQ(g.cellAlignment(1, 2), GridAlignment::Right);
    EXPECT_EQ(g.cellAlignment(2, 2), GridAlignment::Left);
    EXPECT_EQ(g.cellAlignment(1, 1), GridAlignment::Center);
    EXPECT_THROW(g.setColAlignment(3, GridAlignment::Center), std::out_of_range);
}

// A grid taking the focus with its current cell on a caption puts it on the nearest cell a key can
// edit: under two caption columns (a node's and a bar's number, say), in the first column of values,
// and below the caption row; a current cell already among the values stays where it is.
TEST_F(GridTest, TakingTheFocusOnACaptionMovesTheCurrentCellToTheValues)
{
    Grid& g = grid();
    g.setFormatString("Nó|Barra|N (kN)|M (kNm)");
    g.setRows(4);
    g.setFixedCols(2);
    struct Case {
        int row, col;         // the current cell before the focus
        int takenRow, takenCol; // where the focus puts it
    };
    for (const Case& c : {Case{1, 0, 1, 2}, Case{3, 1, 3, 2}, Case{0, 1, 1, 2}, Case{0, 3, 1, 3}, Case{2, 3, 2, 3}}) {
        SCOPED_TRACE(std::to_string(c.row) + "," + std::to_string(c.col));
        ASSERT_TRUE(form->Command2.setFocus());
        g.setRow(c.row);
        g.setCol(c.col);
        ASSERT_TRUE(g.setFocus());
        EXPECT_EQ(g.row(), c.takenRow);
        EXPECT_EQ(g.col(), c.takenCol);
    }
}

TEST_F(GridTest, ColumnsAndFixedCounts)
{
    Grid& g = grid();
    g.setFormatString("Nó | Força (kN) | Momento (kNm) ");
    g.setFixedCols(0);
    g.setRows(3);
    g.setTextMatrix(2, 2, "5");
    g.setRow(2);
    g.setCol(2);
    // Without a fixed column the arrows reach column 0.
    ASSERT_TRUE(d.key("Form9b.Grade1", "Home"));
    EXPECT_EQ(g.col(), 0);
    EXPECT_TRUE(g.userClickCell(1, 0));

    g.setCol(2);
    g.setCols(2); // the current column goes back inside
    EXPECT_EQ(g.col(), 1);
    EXPECT_EQ(g.textMatrix(2, 2), "");
    g.setCols(3);
    EXPECT_EQ(g.textMatrix(2, 2), "");
    g.setFixedRows(9);
    EXPECT_EQ(g.fixedRows(), 3);
}

} // namespace
} // namespace zirta::ui
