// The random user's check of the first focus, on every showing of a window: the save dialog shown
// again opens in its name box and passes; left on "Cancelar" (as it reopened after a "Cancelar") it is
// found, and so is a data grid holding the focus on its caption row or, given the first keys, on a
// cell other than its first data cell (the one typed last); a window hidden and shown again
// is held to the check again, not only at its first showing.
#include "explore/KeyboardChecks.h"

#include "program/TestProgram.h"
#include "toolkit/Toolkit.h"

#include <gtest/gtest.h>

namespace zirta {
namespace {

TEST(FirstFocusCheck, FindsAShowingThatLeavesTheKeysOffTheirPlace)
{
    program::testing::FreshProgram app;
    ui::Form& f = app.show("FormSalvar");
    EXPECT_EQ(explore::badFirstFocus(f), std::nullopt);
    ASSERT_TRUE(f.control("Command2")->setFocus());
    EXPECT_EQ(explore::badFirstFocus(f).value_or("nothing"),
              "the showing of FormSalvar leaves the focus on Command2, not on Text1 where typing goes");

    ui::Form& colunas = app.show("Form40b");
    auto* g = dynamic_cast<ui::Grid*>(colunas.control("Grade2"));
    ASSERT_NE(g, nullptr);
    g->setRows(3);
    ASSERT_TRUE(g->setFocus());
    EXPECT_EQ(explore::badFirstFocus(colunas), std::nullopt);
    g->setRow(0);
    EXPECT_EQ(explore::badFirstFocus(colunas).value_or("nothing"),
              "Form40b.Grade2 holds the focus on the caption cell (0, 1)");
    // Shown with the first keys in a data cell other than the first: the cell typed last.
    g->setRow(2);
    g->setCol(2);
    EXPECT_EQ(explore::badFirstFocus(colunas).value_or("nothing"),
              "the showing of Form40b starts Grade2 in the cell (2, 2), not in its first data cell (1, 1)");
}

TEST(FirstFocusCheck, HoldsEveryShowingToIt)
{
    program::testing::FreshProgram app;
    explore::Showings showings(app);
    ui::Form& f = app.show("FormSalvar");
    EXPECT_EQ(showings.badFirstFocusOfShown(), std::nullopt);
    ASSERT_TRUE(f.control("Command2")->setFocus());
    EXPECT_EQ(showings.badFirstFocusOfShown(), std::nullopt) << "asked once a showing";
    f.hide();
    app.show(f);
    ASSERT_TRUE(f.control("Command2")->setFocus()); // where the showing left the keys before
    EXPECT_EQ(showings.badFirstFocusOfShown().value_or("nothing"),
              "the showing of FormSalvar leaves the focus on Command2, not on Text1 where typing goes");
}

} // namespace
} // namespace zirta
