// The serviceability window: defaults at load, both section frames with their tab orders, and the
// load window's grids laid out from the counts.
#include "beams/windows/Form39.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "beams/windows/Form39b.h"
#include "program/ProgramTest.h"
#include "toolkit/Driver.h"

namespace zirta::beams {
namespace {

// Adds nothing to ProgramTest, so each test has to show Form39 itself before reading its controls.
struct ServiceWindow : program::testing::ProgramTest {
};

TEST_F(ServiceWindow, TabOrdersOfBothSections)
{
    app.show("Form39");
    Form39& w = app.form<Form39>();
    // These eight boxes hold tab indexes 0 to 7 in both sections, so the controls of the chosen
    // section start at 8.
    const std::vector<std::string> common{"Text1", "Text2", "Text5", "Text3", "Text4", "Text6", "Text7", "Text8"};
    const struct {
        const char* option;
        std::vector<std::string> section;
        bool rectVisible;
    } cases[] = {
        {"Form39.Option2",
         {"Text15", "Text16", "Text17", "Text18", "Text19", "Text20", "Text21", "Text22", "List2", "Command8", "Command3"},
         false},
        {"Form39.Option1",
         {"Text9", "Text10", "Text11", "Text14", "Text13", "Text12", "List1", "Command8", "Command3"},
         true},
    };
    // Option1 is the choice at load, so taking Option2 first makes both passes a real change of
    // section.
    for (const auto& c : cases) {
        ASSERT_TRUE(d.option(c.option));
        EXPECT_EQ(w.Frame4.visible(), c.rectVisible) << c.option;
        EXPECT_EQ(w.Frame5.visible(), !c.rectVisible) << c.option;
        std::vector<std::string> want = common;
        want.insert(want.end(), c.section.begin(), c.section.end());
        // The position in the joined list is the expected tab index. Command8 and Command3 belong
        // to both sections and must be renumbered on each switch: 17 and 18 after the eleven
        // controls of Option2, 15 and 16 after the nine of Option1.
        for (std::size_t i = 0; i < want.size(); ++i) {
            const ui::Control* ctl = w.control(want[i]);
            ASSERT_NE(ctl, nullptr) << want[i];
            EXPECT_EQ(ctl->tabIndex(), static_cast<int>(i)) << c.option << " " << want[i];
        }
    }
}

TEST_F(ServiceWindow, DefaultsAndLists)
{
    app.show("Form39");
    Form39& w = app.form<Form39>();
    EXPECT_EQ(w.caption(), " ZIRTA");
    EXPECT_EQ(w.Label1.caption(), " ESTADOS LIMITES DE UTILIZAÇÃO EM VIGAS DE CONCRETO ARMADO");
    EXPECT_TRUE(w.Option1.value());
    EXPECT_EQ(w.List1.items(), (std::vector<std::string>{"6.3", "8.0", "10", "12.5", "16", "20", "22", "25", "32"}));
    // This list has no 22, so from index 6 on the same index means different diameters in the two
    // lists: 22 in List1, 25 here.
    EXPECT_EQ(w.List2.items(), (std::vector<std::string>{"6.3", "8.0", "10", "12.5", "16", "20", "25", "32"}));
    EXPECT_EQ(w.List1.listIndex(), -1);
    const struct {
        const ui::TextBox& box;
        int maxLength;
    } boxes[] = {{w.Text1, 2}, {w.Text2, 5}, {w.Text5, 3}, {w.Text3, 3}, {w.Text4, 7},
                 {w.Text6, 2}, {w.Text7, 2}, {w.Text8, 5}, {w.Text9, 5}, {w.Text22, 5}};
    for (const auto& b : boxes)
        EXPECT_EQ(b.box.maxLength(), b.maxLength) << b.box.name();
    EXPECT_FALSE(w.Toolbar1.button("Imprimir").enabled());
    Form39b& cargas = app.form<Form39b>();
    EXPECT_FALSE(cargas.visible());
    EXPECT_FALSE(cargas.controlBox());
    // With no counts entered yet, each grid has a single row.
    EXPECT_EQ(cargas.Grade1.rows(), 1);
    EXPECT_EQ(cargas.Grade2.rows(), 1);
    EXPECT_EQ(cargas.Grade1.fixedCols(), 0);
}

}  // namespace
}  // namespace zirta::beams
