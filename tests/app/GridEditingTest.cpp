// Cell editing of the data grids: which keys reach the current cell, what Delete leaves, which
// cells take keys, and the cut of long cells on "&OK".
#include "app/GridEditing.h"
#include "shared/KeyFilters.h"

#include "toolkit/Driver.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace zirta::app {
namespace {

// A grid with a caption row and one fixed label column: "N|A|B", rows 0..3.
class FormGrade : public ui::Form {
public:
    explicit FormGrade(ui::Application& a) : ui::Form(a)
    {
        setClientSize(6000, 3000);
        Grade1.move(120, 120, 4800, 1800);
        Grade1.setFormatString("N|A|B");
        Grade1.setFixedCols(1);
        Grade1.setRows(4);
    }
    ui::Grid Grade1{*this, "Grade1"};
};

bool soZeroUmDois(int& k)
{
    if (k == '0' || k == '1' || k == '2')
        return false;
    k = 0;
    return true;
}

struct CasoEdicao {
    const char* nome;
    CellEditing how;
    int rows;            // rows of the grid, the caption row included
    int row, col;        // the current cell
    const char* before;  // its text before the keys
    const char* keys;    // typed text, or "<Delete>"
    const char* after;   // its text after them
    int beeps;
};

const CasoEdicao kCasos[] = {
    {"decimal appends, comma as point, letter beeps", {.filter = shared::FiltraDecimal}, 4, 1, 1, "",
     "1,5x", "1.5", 1},
    {"keys go after the text already there", {.filter = shared::FiltraInteiro}, 4, 2, 2, "12", "3", "123", 0},
    {"integer refuses the point with a beep", {.filter = shared::FiltraInteiro}, 4, 1, 1, "", "2.5", "25", 1},
    {"signed decimal takes the minus", {.filter = shared::FiltraDecimalComSinal}, 4, 1, 2, "", "-3", "-3", 0},
    {"own filter: 0, 1 and 2 only", {.filter = soZeroUmDois}, 4, 1, 1, "", "1392", "12", 2},
    {"Delete leaves one blank", {.filter = shared::FiltraDecimal}, 4, 1, 1, "25.5", "<Delete>", " ", 0},
    {"Delete leaves what the window says", {.filter = shared::FiltraDecimal, .deleted = ""}, 4, 1, 1, "25.5",
     "<Delete>", "", 0},
    {"a full cell refuses more keys with a beep", {.filter = shared::FiltraDecimal, .maxChars = 3}, 4, 1, 1,
     "1", "2345", "123", 2},
    {"a full cell still beeps a refused key", {.filter = shared::FiltraDecimal, .maxChars = 2}, 4, 1, 1,
     "12", "x", "12", 1},
    // A caption row is the grid's heading, not data: whatever the cells a window edits, a key is
    // refused there with a beep, whether the filter passes it or not, and Delete leaves it.
    {"a caption cell is kept", {.filter = shared::FiltraDecimal}, 4, 0, 1, "A", "7", "A", 1},
    {"a caption cell is kept from Delete", {.filter = shared::FiltraDecimal}, 4, 0, 2, "B", "<Delete>", "B", 0},
    {"the fixed corner is kept", {.filter = shared::FiltraDecimal}, 4, 0, 0, "N", "7", "N", 1},
    {"a refused key on a caption still beeps", {.filter = shared::FiltraDecimal}, 4, 0, 1, "A", "x", "A", 1},
    {"Backspace on a caption beeps and changes nothing", {.filter = shared::FiltraDecimal}, 4, 0, 1, "A",
     "\b", "A", 1},
    {"paste on a caption beeps and changes nothing", {.filter = shared::FiltraDecimal}, 4, 0, 1, "A", "\x16",
     "A", 1},
    {"no data row: the caption is kept", {.filter = shared::FiltraDecimal}, 1, 0, 1, "A", "7", "A", 1},
    {"no data row: Delete keeps the caption", {.filter = shared::FiltraDecimal}, 1, 0, 2, "B", "<Delete>", "B", 0},
    {"the window's own filter: a caption kept", {.filter = soZeroUmDois}, 4, 0, 1, "A", "1", "A", 1},
    {"with a cell length, a caption kept", {.filter = shared::FiltraDecimal, .maxChars = 5}, 4, 0, 1, "A", "7",
     "A", 1},
    {"a label cell below the captions is written", {.filter = shared::FiltraDecimal}, 4, 2, 0, "", "7", "7", 0},
    {"DataOnly: a caption cell is kept", {.filter = shared::FiltraDecimal, .cells = EditableCells::DataOnly},
     4, 0, 1, "A", "7", "A", 1},
    {"DataOnly: a label cell refuses a key with a beep",
     {.filter = shared::FiltraDecimal, .cells = EditableCells::DataOnly}, 4, 2, 0, "2", "7", "2", 1},
    {"DataOnly: a label cell is kept from Delete",
     {.filter = shared::FiltraDecimal, .cells = EditableCells::DataOnly}, 4, 2, 0, "2", "<Delete>", "2", 0},
    {"DataOnly: a refused key still beeps", {.filter = shared::FiltraDecimal, .cells = EditableCells::DataOnly},
     4, 0, 1, "A", "x", "A", 1},
    {"DataOnly: a data cell is written", {.filter = shared::FiltraDecimal, .cells = EditableCells::DataOnly}, 4,
     1, 1, "", "7", "7", 0},
};

TEST(GridEditing, KeysAndDeleteReachTheCellAsTheWindowSays)
{
    for (const CasoEdicao& caso : kCasos) {
        SCOPED_TRACE(caso.nome);
        ui::Application app;
        app.registerForm<FormGrade>("FormGrade");
        ui::Driver d(app);
        app.show("FormGrade");
        auto& f = app.form<FormGrade>();
        f.Grade1.setRows(caso.rows);
        editCells(f.Grade1, caso.how);
        f.Grade1.setRow(caso.row);
        f.Grade1.setCol(caso.col);
        f.Grade1.setText(caso.before);
        const std::string keys = caso.keys;
        const ui::Status s = keys == "<Delete>" ? d.key("FormGrade.Grade1", "Delete")
                                                : d.type("FormGrade.Grade1", keys);
        ASSERT_TRUE(s) << s.reason();
        EXPECT_EQ(f.Grade1.textMatrix(caso.row, caso.col), caso.after);
        EXPECT_EQ(d.beeps(), caso.beeps);
        // Only the current cell changes.
        EXPECT_EQ(f.Grade1.row(), caso.row);
        EXPECT_EQ(f.Grade1.col(), caso.col);
    }
}

struct CasoCorte {
    const char* nome;
    int firstCol, limit;
    std::optional<int> keep;
    const char* cell;   // the text of cell (1, 2)
    const char* after;
};

const CasoCorte kCortes[] = {
    {"at the limit stays", 1, 10, {}, "1234567890", "1234567890"},
    {"beyond it keeps the limit", 1, 10, {}, "123456789012", "1234567890"},
    {"characters, not bytes", 1, 3, {}, "áéíóú", "áéí"},
    {"cut shorter than the limit", 1, 9, 8, "1234567890", "12345678"},
    {"at that limit stays whole", 1, 9, 8, "123456789", "123456789"},
    {"kept longer than the limit", 1, 7, 8, "123456789", "12345678"},
    {"one over that limit stays", 1, 7, 8, "12345678", "12345678"},
    {"columns before firstCol stay", 3, 2, {}, "12345", "12345"},
};

TEST(GridEditing, LongCellsAreCutOnLeaving)
{
    for (const CasoCorte& caso : kCortes) {
        SCOPED_TRACE(caso.nome);
        ui::Application app;
        app.registerForm<FormGrade>("FormGrade");
        auto& g = app.form<FormGrade>().Grade1;
        g.setTextMatrix(0, 2, "caption longer than any limit");
        g.setTextMatrix(1, 0, "label longer than any limit");
        g.setTextMatrix(1, 2, caso.cell);
        g.setTextMatrix(3, 2, caso.cell);
        cutCells(g, caso.firstCol, caso.limit, caso.keep);
        EXPECT_EQ(g.textMatrix(1, 2), caso.after);
        EXPECT_EQ(g.textMatrix(3, 2), caso.after);  // every data row
        EXPECT_EQ(g.textMatrix(0, 2), "caption longer than any limit");
        EXPECT_EQ(g.textMatrix(1, 0), "label longer than any limit");

    }
}

// A key lands in a cell the user sees: where the user scrolled the current cell away (the scroll
// bar, the wheel), a typed key, a refused one too, or Delete brings it back into sight first.
TEST(GridEditing, AKeyBringsTheCurrentCellBackIntoSight)
{
    for (const char* keys : {"5", "x", "<Delete>"}) {
        SCOPED_TRACE(keys);
        ui::Application app;
        app.registerForm<FormGrade>("FormGrade");
        ui::Driver d(app);
        app.show("FormGrade");
        auto& g = app.form<FormGrade>().Grade1;
        layOutRows(g, 20, 3);
        editCells(g, {.filter = shared::FiltraDecimal});
        g.setRow(2);
        g.setCol(1);
        ASSERT_TRUE(d.focus("FormGrade.Grade1"));
        g.setTopRow(12);
        const ui::Status s = std::string(keys) == "<Delete>" ? d.key("FormGrade.Grade1", "Delete")
                                                             : d.type("FormGrade.Grade1", keys);
        ASSERT_TRUE(s) << s.reason();
        EXPECT_EQ(g.topRow(), 2);
        EXPECT_EQ(g.row(), 2);
    }
}

TEST(GridEditing, RowsAreLaidOutForTheDataCount)
{
    struct Caso {
        int n, centred;
        bool numbered;
        int rows;
        const char* label2;  // column 0 of row 2
        const char* value2;  // column 1 of row 2, typed before the new layout
    };
    const Caso casos[] = {
        {3, 3, true, 4, "2", "7"},      // more rows: the kept row keeps its value, labels written
        {1, 3, true, 2, "", ""},        // fewer rows: row 2 goes
        {3, 2, false, 4, "x", "7"},     // unnumbered: column 0 left as it was
        {0, 3, true, 1, "", ""},        // no data row: the caption row alone
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.n);
        ui::Application app;
        app.registerForm<FormGrade>("FormGrade");
        auto& g = app.form<FormGrade>().Grade1;
        layOutRows(g, 2, 0, false);
        g.setTextMatrix(2, 0, "x");
        g.setTextMatrix(2, 1, "7");
        layOutRows(g, c.n, c.centred, c.numbered);
        EXPECT_EQ(g.rows(), c.rows);
        EXPECT_EQ(g.textMatrix(0, 1), "A");
        if (c.rows > 2) {
            EXPECT_EQ(g.textMatrix(2, 0), c.label2);
            EXPECT_EQ(g.textMatrix(2, 1), c.value2);
            EXPECT_EQ(g.textMatrix(3, 1), "");
        }
        for (int col = 0; col < 3; ++col)
            EXPECT_EQ(g.colAlignment(col) == ui::GridAlignment::Center, col < c.centred) << col;
    }
}

TEST(GridEditing, OneCellIsCutAlone)
{
    ui::Application app;
    app.registerForm<FormGrade>("FormGrade");
    auto& g = app.form<FormGrade>().Grade1;
    g.setTextMatrix(1, 1, "123456");
    g.setTextMatrix(1, 2, "123456");
    cutCell(g, 1, 2, 3);
    cutCell(g, 1, 1, 3, 2);
    EXPECT_EQ(g.textMatrix(1, 2), "123");
    EXPECT_EQ(g.textMatrix(1, 1), "12");
    cutCell(g, 1, 1, 3, 2);  // now within the limit: kept
    EXPECT_EQ(g.textMatrix(1, 1), "12");
}

} // namespace
} // namespace zirta::app

// "Repetir a última linha" copies a cell's number in the window's form; a number beyond the range
// of numbers has no digits, so its text is copied as it stands.
TEST(GridEditing, ARepeatedCellBeyondTheRangeOfNumbersKeepsItsText)
{
    const std::string huge = "7" + std::string(310, '0');
    const struct {
        std::string cell;
        std::string (*form)(double);
        std::string expected;
        std::size_t keeps = 10; // what the cell keeps at its window's "&OK"
    } cases[] = {
        {"0.75", zirta::ui::signedNumber, " .75"},
        {"-2.50", zirta::ui::signedNumber, "-2.5"},
        {"1e25", zirta::ui::signedNumber, "1e25"}, // 27 characters written: a cell keeps 10
        {"1234567.89", zirta::ui::signedNumber, "1234567.89"},
        {"123456.89", zirta::ui::signedNumber, " 123456.89"},
        {"5e999", zirta::ui::signedNumber, "5e999"},
        {huge, zirta::ui::signedNumber, huge},
        {"-" + huge, zirta::ui::plainText, "-" + huge},
        {"12.5", zirta::ui::plainText, "12.5"},
        // The plane frame's percentages keep 6 characters.
        {"123.45", zirta::ui::signedNumber, "123.45", 6},
        {"12.5", zirta::ui::signedNumber, " 12.5", 6},
        {"-12.45", zirta::ui::signedNumber, "-12.45", 6},
    };
    for (const auto& c : cases)
        EXPECT_EQ(zirta::app::textoRepetido(c.cell, c.form, c.keeps), c.expected) << c.cell;
}
