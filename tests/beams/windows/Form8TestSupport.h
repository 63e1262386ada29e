#pragma once
// Helpers of the bar-arrangement window tests: a fresh program, the design windows filled and
// handed over, the lists chosen, and golden files of tests/golden/beams.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "program/ProgramTest.h"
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

// Compares a text with a golden file of tests/golden/beams; with ZIRTA_UPDATE_GOLDEN=1 in the
// environment the file is written instead.
inline void expectGolden(const std::string& name, const std::string& actual)
{
    const std::filesystem::path path = std::filesystem::path(ZIRTA_TEST_GOLDEN_DIR) / "beams" / name;
    if (const char* update = std::getenv("ZIRTA_UPDATE_GOLDEN"); update && std::string(update) == "1") {
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << actual;
        return;
    }
    std::ifstream in(path, std::ios::binary);
    ASSERT_TRUE(in) << "missing golden file " << path << " (run with ZIRTA_UPDATE_GOLDEN=1)";
    std::stringstream expected;
    expected << in.rdbuf();
    EXPECT_EQ(expected.str(), actual) << "differs from " << path;
}

} // namespace zirta::beams::testing
