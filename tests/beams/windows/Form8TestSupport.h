#pragma once
// Helpers of the bar-arrangement window tests: a fresh program, the design windows filled and
// handed over, the lists chosen, and golden files of tests/golden/beams.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "program/ProgramTest.h"
#include "report/ReportTestSupport.h"
#include "toolkit/Driver.h"
#include "toolkit/Toolkit.h"

namespace zirta::beams::testing {

struct ArrangementProgram : program::testing::ProgramTest {
    std::string shown(const std::string& target) const { return d.shown(target).value_or("<none>"); }

    // Chooses the six lists of an arrangement window ("Form8" or "Form10b"), List1 to List6.
    void choose(const std::string& window, const std::vector<std::string>& items)
    {
        for (std::size_t i = 0; i < items.size(); ++i) {
            const auto s = d.select(window + ".List" + std::to_string(i + 1), items[i]);
            ASSERT_TRUE(s) << s.reason();
        }
    }
    void click(const std::string& target)
    {
        const auto s = d.click(target);
        ASSERT_TRUE(s) << s.reason();
    }
    // The worked rectangular arrangement: b 20, h 50, fck 30, balanced limit with Es 200, class 1,
    // Mk 160; five bars of 20 mm at the bottom (layers at 46 and 42 cm), two of 8 mm at the top.
    void arrangeRectangular()
    {
        app.show("Form7");
        retype("Form7.Text1", "30");
        retype("Form7.Text4", "50");
        retype("Form7.Text5", "45");
        ASSERT_TRUE(d.select("Form7.List2", "Balanceada"));
        ASSERT_TRUE(d.select("Form7.List6", "1"));
        retype("Form7.Text6", "160");
        arrangeFrom("Form7.Command1", "Form7.Command3", "Form8", {"20", "8.0", "5.0", "2.5", "19", "4"});
    }
    // The worked T arrangement: the section as the design window opens, class 1, Mk 54, Beta as
    // the list opens unless `beta` is given; bars of 12.5 mm, stirrups of 5.0 mm, vibrator room 3 cm.
    void arrangeTSection(const char* beta = nullptr)
    {
        app.show("Form10");
        if (beta) {
            ASSERT_TRUE(d.select("Form10.List3", beta));
        }
        ASSERT_TRUE(d.select("Form10.List6", "1"));
        retype("Form10.Text10", "54");
        arrangeFrom("Form10.Command3", "Form10.Command4", "Form10b", {"12.5", "5.0", "5.0", "2.5", "19", "3"});
    }
    // The design's "&CALCULAR" and "Detalhamento" pressed, the arrangement window's lists chosen, its
    // preliminary solution computed and the section shown, without a message.
    void arrangeFrom(const std::string& calculate, const std::string& detail, const std::string& arrangement,
                     const std::vector<std::string>& lists)
    {
        click(calculate);
        click(detail);
        choose(arrangement, lists);
        click(arrangement + ".Command2");
        click(arrangement + ".Command3");
        ASSERT_EQ(nextMessage(), "");
    }
};

// The circles of a display list (bars and dimension end marks), in drawing order.
inline std::vector<ui::DrawOp> circles(const ui::Canvas& c)
{
    std::vector<ui::DrawOp> out;
    for (const ui::DrawOp& op : c.ops())
        if (op.type == ui::DrawOp::Type::Circle)
            out.push_back(op);
    return out;
}

// Compares a text with a golden file of tests/golden/beams (ZIRTA_UPDATE_GOLDEN=1 writes it).
inline void expectGolden(const std::string& name, const std::string& actual)
{
    report::testing::expectGoldenIn("beams", name, actual);
}

} // namespace zirta::beams::testing
