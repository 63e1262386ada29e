// The random user's check that a key typed into a data grid lands in a cell the user sees: the spans
// grid of the continuous beam, shown with its first data cell current, passes; left scrolled to its
// last rows (the scroll of its last showing) or to its last column it is found; a grid whose window
// takes no typed keys (a result grid) and a grid without the focus are not judged.
#include "explore/KeyboardChecks.h"

#include "program/TestProgram.h"
#include "toolkit/Toolkit.h"

#include <gtest/gtest.h>

namespace zirta {
namespace {

TEST(CellInSightCheck, FindsTheCellAKeyLandsInOutOfSight)
{
    program::testing::FreshProgram app;
    ui::Form& dados = app.show("Form34b");
    auto* g = dynamic_cast<ui::Grid*>(dados.control("Grade1"));
    ASSERT_NE(g, nullptr);
    g->setRows(21); // twenty spans, twelve shown
    ASSERT_TRUE(g->setFocus());
    g->setRow(1);
    g->setCol(1);
    EXPECT_EQ(explore::badCellOutOfSight(app), std::nullopt);
    g->setTopRow(9);
    EXPECT_EQ(explore::badCellOutOfSight(app).value_or("nothing"),
              "a key typed into Form34b.Grade1 lands in the cell (1, 1), out of sight: it shows the rows from 9 "
              "and the columns from 1 on");
    g->setTopRow(1);
    g->setRow(12);
    EXPECT_EQ(explore::badCellOutOfSight(app), std::nullopt) << "the last row shown whole";
    g->setTopRow(2);
    g->setRow(13);
    EXPECT_EQ(explore::badCellOutOfSight(app), std::nullopt);

    // Narrowed to one column of values beside the span numbers: the inertia column, scrolled away.
    g->setWidth(2400);
    g->setCol(2);
    EXPECT_EQ(g->leftCol(), 2);
    EXPECT_EQ(explore::badCellOutOfSight(app), std::nullopt);
    g->setLeftCol(1);
    EXPECT_EQ(explore::badCellOutOfSight(app).value_or("nothing"),
              "a key typed into Form34b.Grade1 lands in the cell (13, 2), out of sight: it shows the rows from 2 "
              "and the columns from 1 on");

    // Without the focus the grid takes no key.
    ASSERT_TRUE(dados.control("Command2")->setFocus());
    EXPECT_EQ(explore::badCellOutOfSight(app), std::nullopt);

    // A result grid takes no typed key wherever its current cell is.
    ui::Form& resultados = app.show("Form34d");
    auto* r = dynamic_cast<ui::Grid*>(resultados.control("Grade1"));
    ASSERT_NE(r, nullptr);
    r->setRows(21);
    ASSERT_TRUE(r->setFocus());
    r->setRow(1);
    r->setTopRow(r->maxTopRow());
    ASSERT_GT(r->topRow(), 1);
    EXPECT_EQ(explore::badCellOutOfSight(app), std::nullopt);
}

} // namespace
} // namespace zirta
