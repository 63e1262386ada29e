// The random user's check of a chart's texts: the interaction diagram of the large circular column
// (whose normal force was once labelled "5000100001500020000250003000035000 40000") passes, a chart
// too small for its titles is found writing one over the other.
#include "explore/TextChecks.h"

#include "program/TestProgram.h"
#include "program/Program.h"
#include "toolkit/Toolkit.h"

#include <gtest/gtest.h>

namespace zirta {
namespace {

TEST(ChartCheck, SeesTheTextsAsTheChartLaysThemOut)
{
    program::testing::FreshProgram app;
    ui::Form& f = app.show("Form13c");
    auto* chart = dynamic_cast<ui::Chart*>(f.control("MSChart1"));
    ASSERT_NE(chart, nullptr);
    chart->setUniformAxis(false);
    chart->setAxisRange(ui::ChartAxisId::X, -2318.6, 43950.5);
    chart->setAxisRange(ui::ChartAxisId::Y, -10, 16820.4);
    chart->setData(std::vector<ui::ChartPoint>{{-2200, 0}, {20000, 16000}, {43000, 0}});
    EXPECT_EQ(explore::badChartLabels(app), std::nullopt);
    chart->move(825, 825, 4815, 400);
    EXPECT_EQ(explore::badChartLabels(app).value_or("nothing"),
              "Form13c.MSChart1 writes \"Esforço normal de cálculo (kN)\" over \"Diagrama de interação na "
              "flexo-compressão normal\"");
}

} // namespace
} // namespace zirta
