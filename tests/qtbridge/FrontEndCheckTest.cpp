// The front-end check of the random user (zirta-explore --qt) reads a grid's scroll from the table
// on screen: a table that shows another first row below its fixed rows, or another first column
// right of its fixed columns, than the model's TopRow and LeftCol is a finding.

#include "QtTestSupport.h"

#include "qtbridge/Convert.h"
#include "qtbridge/FrontEndCheck.h"

#include <QScrollBar>
#include <QTableView>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

using namespace zirta;
using namespace zirta::qt::testing;

namespace {

// A way the table on screen comes apart from its grid, the grid scrolled first as `topRow` and
// `leftCol` say, and the words of the finding it gives.
struct ScrolledApart {
    const char* name;
    int topRow, leftCol;
    std::function<void(QTableView&)> plant;
    const char* finding;
};

const ScrolledApart kApart[] = {
    {"RowsAboveTheTopRowShown", 10, 1,
     [](QTableView& t) {
         for (int r = 1; r < 10; ++r)
             t.setRowHidden(r, false);
     },
     "Entry.Grade1 shows the top row 10 in the model, 1 in Qt"},
    {"TheTopRowHidden", 1, 1, [](QTableView& t) { t.setRowHidden(1, true); },
     "Entry.Grade1 shows the top row 1 in the model, 2 in Qt"},
    // The table's own scroll bar, which the grid keeps at its start: the fixed row goes with it.
    {"TheTableScrolledByItsOwnBar", 5, 1, [](QTableView& t) { t.verticalScrollBar()->setValue(3); },
     "Entry.Grade1 shows the top row 5 in the model, "},
    {"AColumnLeftOfTheLeftColumnShown", 1, 2, [](QTableView& t) { t.setColumnHidden(1, false); },
     "Entry.Grade1 shows the left column 2 in the model, 1 in Qt"},
    {"TheLeftColumnHidden", 1, 1, [](QTableView& t) { t.setColumnHidden(1, true); },
     "Entry.Grade1 shows the left column 1 in the model, 2 in Qt"},
};

void PrintTo(const ScrolledApart& c, std::ostream* os) { *os << c.name; }

class FrontEndCheckOfAGrid : public ::testing::TestWithParam<ScrolledApart> {
protected:
    FrontEndCheckOfAGrid()
    {
        app.registerForm<EntryForm>("Entry");
        check.attach(app);
    }
    ~FrontEndCheckOfAGrid() override { check.detach(); }

    // The table the bridge shows the grid in.
    QTableView* table() const
    {
        for (QWidget* w : QApplication::allWidgets())
            if (auto* t = qobject_cast<QTableView*>(w); t && t->isVisible())
                return t;
        return nullptr;
    }

    QApplication& qapp = qtApp(); // before any widget, and the check's application
    int argc = 1;
    char name[16] = "test_qtbridge";
    char* argv[2] = {name, nullptr};
    qt::FrontEndCheck check{argc, argv};
    ui::Application app;
};

TEST_P(FrontEndCheckOfAGrid, FindsTheTableScrolledApartFromItsGrid)
{
    const ScrolledApart& c = GetParam();
    auto& f = static_cast<EntryForm&>(app.show("Entry"));
    // Forty rows, and room for one scrollable column of the two: the grid scrolls both ways.
    f.Grade1.setRows(40);
    f.Grade1.setWidth(f.Grade1.colWidth(0) + f.Grade1.colWidth(2) + 2 * qt::twipsPerPixel);
    ASSERT_EQ(f.Grade1.visibleScrollableCols(), 1);
    f.Grade1.setTopRow(c.topRow);
    f.Grade1.setLeftCol(c.leftCol);
    ASSERT_EQ(f.Grade1.topRow(), c.topRow);
    ASSERT_EQ(f.Grade1.leftCol(), c.leftCol);
    ASSERT_EQ(check.differences(), std::nullopt);

    QTableView* t = table();
    ASSERT_NE(t, nullptr);
    c.plant(*t);
    const std::optional<std::string> found = check.differences();
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->rfind(c.finding, 0), 0u) << *found;
}

INSTANTIATE_TEST_SUITE_P(EveryWayApart, FrontEndCheckOfAGrid, ::testing::ValuesIn(kApart),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
