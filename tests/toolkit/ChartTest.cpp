// The XY chart: titles, manual and automatic linear axes, major steps and ticks, data in row order.

#include "toolkit/Chart.h"

#include "toolkit/DrawingLabels.h"
#include "toolkit/Toolkit.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

namespace zirta::ui {
namespace {

class DiagramForm : public Form {
public:
    explicit DiagramForm(Application& app) : Form(app)
    {
        setCaption(" ZIRTA");
        setBorderStyle(BorderStyle::FixedSingle);
        setClientSize(6465, 6465);
        MSChart1.move(825, 825, 4815, 4815);
        MSChart1.setTitle("Diagrama de interação na flexo-compressão normal");
        MSChart1.setAxisTitle(ChartAxisId::X, "Esforço normal de cálculo (kN)");
        MSChart1.setAxisTitle(ChartAxisId::Y, "Momento fletor de cálculo (kNm)");
    }
    Chart MSChart1{*this, "MSChart1"};
};

struct Recorder : Observer {
    std::vector<std::string> seen;
    void controlChanged(Control& c, std::string_view property) override
    {
        seen.push_back(c.name() + " " + std::string(property));
    }
};

TEST(ChartTest, InteractionDiagramSetUp)
{
    Application app;
    app.registerForm<DiagramForm>("Form13c");
    app.show("Form13c");
    Chart& chart = app.form<DiagramForm>().MSChart1;
    Recorder rec;
    app.addObserver(&rec);

    // A parabola-like curve of 100 points, as the check windows hand over.
    std::vector<std::array<double, 2>> rows;
    for (int k = 0; k < 99; ++k) {
        const double nu = k / 99.0;
        rows.push_back({1000 * nu, 200 * nu * (1 - nu)});
    }
    rows.push_back({1000, 0});
    double nMin = rows[0][0], nMax = nMin, mMin = rows[0][1], mMax = mMin;
    for (const auto& r : rows) {
        nMin = std::min(nMin, r[0]);
        nMax = std::max(nMax, r[0]);
        mMin = std::min(mMin, r[1]);
        mMax = std::max(mMax, r[1]);
    }
    chart.setAxisRange(ChartAxisId::X, nMin - 0.05 * (nMax - nMin), nMax + 0.05 * (nMax - nMin));
    chart.setAxisRange(ChartAxisId::Y, mMin - 0.05 * (mMax - mMin), mMax + 0.05 * (mMax - mMin));
    chart.setAxisScale(ChartAxisId::X, ChartScale::Linear);
    chart.setAxisScale(ChartAxisId::Y, ChartScale::Linear);
    chart.setUniformAxis(false);
    chart.setData(rows);

    EXPECT_EQ(chart.title(), "Diagrama de interação na flexo-compressão normal");
    EXPECT_EQ(chart.axis(ChartAxisId::X).title, "Esforço normal de cálculo (kN)");
    EXPECT_EQ(chart.axis(ChartAxisId::Y).title, "Momento fletor de cálculo (kNm)");
    EXPECT_FALSE(chart.uniformAxis());
    ASSERT_EQ(chart.data().size(), 100u);
    EXPECT_EQ(chart.data().front(), (ChartPoint{0, 0}));
    EXPECT_EQ(chart.data().back(), (ChartPoint{1000, 0}));
    EXPECT_EQ(chart.data()[50].x, rows[50][0]); // row order kept

    // The manual ranges are shown as given: the horizontal axis from -0.05 Nmax to 1.05 Nmax.
    EXPECT_EQ(chart.shownRange(ChartAxisId::X), (std::pair<double, double>{-50, 1050}));
    const auto [yLo, yHi] = chart.shownRange(ChartAxisId::Y);
    EXPECT_DOUBLE_EQ(yLo, -0.05 * mMax);
    EXPECT_DOUBLE_EQ(yHi, 1.05 * mMax);
    EXPECT_EQ(chart.ticks(ChartAxisId::X), (std::vector<double>{0, 200, 400, 600, 800, 1000}));

    // A second press replaces the data; every change reached the observers.
    chart.setData(std::vector<ChartPoint>{{0, 0}, {10, 5}});
    EXPECT_EQ(chart.data().size(), 2u);
    EXPECT_GE(std::count(rec.seen.begin(), rec.seen.end(), "MSChart1 Data"), 2);
    app.removeObserver(&rec);
}

TEST(ChartTest, TitleFontsAreTheChartsOwnAndReachTheObservers)
{
    Application app;
    app.registerForm<DiagramForm>("Form13c");
    app.show("Form13c");
    Chart& chart = app.form<DiagramForm>().MSChart1;
    // Unset, every title takes the classic control font.
    EXPECT_EQ(chart.titleFont(), Font{});
    EXPECT_EQ(chart.axis(ChartAxisId::X).titleFont, Font{});
    EXPECT_EQ(chart.axis(ChartAxisId::Y).titleFont, Font{});
    Recorder rec;
    app.addObserver(&rec);
    const Font title{.name = "MS Sans Serif", .size = 12, .bold = true};
    const Font axis{.name = "MS Sans Serif", .size = 9.75};
    chart.setTitleFont(title);
    chart.setAxisTitleFont(ChartAxisId::Y, axis);
    EXPECT_EQ(chart.titleFont(), title);
    EXPECT_EQ(chart.axis(ChartAxisId::Y).titleFont, axis);
    EXPECT_EQ(chart.axis(ChartAxisId::X).titleFont, Font{});
    // The control's own font, that of the tick labels, is another one.
    EXPECT_EQ(chart.font(), Font{});
    EXPECT_EQ(rec.seen, (std::vector<std::string>{"MSChart1 Title", "MSChart1 Axes"}));
    // Setting the same font again notifies nothing.
    chart.setTitleFont(title);
    chart.setAxisTitleFont(ChartAxisId::Y, axis);
    EXPECT_EQ(rec.seen.size(), 2u);
    app.removeObserver(&rec);
}

TEST(ChartTest, AutomaticRangesStepsAndTicks)
{
    struct Case {
        std::vector<ChartPoint> data;
        double step; // manual major step of X, 0 for automatic
        std::pair<double, double> range;
        std::vector<double> ticks;
    };
    const std::vector<Case> cases = {
        {{{0, 0}, {37, 1}}, 0, {0, 40}, {0, 5, 10, 15, 20, 25, 30, 35, 40}},
        {{{-3, 0}, {12, 1}}, 0, {-4, 12}, {-4, -2, 0, 2, 4, 6, 8, 10, 12}},
        {{{0, 0}, {37, 1}}, 10, {0, 40}, {0, 10, 20, 30, 40}},
        {{{5, 0}}, 0, {4.5, 5.5}, {4.5, 4.6, 4.7, 4.8, 4.9, 5, 5.1, 5.2, 5.3, 5.4, 5.5}}, // one point: 10 % around it
        {{}, 0, {0, 1}, {0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1}}, // no data
        {{{NAN, 0}, {2, 1}, {INFINITY, 2}, {4, 3}}, 0, {2, 4}, {2, 2.2, 2.4, 2.6, 2.8, 3, 3.2, 3.4, 3.6, 3.8, 4}},
    };
    Application app;
    app.registerForm<DiagramForm>("Form13c");
    Chart& chart = app.form<DiagramForm>().MSChart1;
    for (const Case& c : cases) {
        chart.setData(c.data);
        chart.setAxisMajorStep(ChartAxisId::X, c.step);
        const auto [lo, hi] = chart.shownRange(ChartAxisId::X);
        EXPECT_NEAR(lo, c.range.first, 1e-9) << c.data.size() << " points";
        EXPECT_NEAR(hi, c.range.second, 1e-9) << c.data.size() << " points";
        const auto ticks = chart.ticks(ChartAxisId::X);
        ASSERT_EQ(ticks.size(), c.ticks.size()) << c.data.size() << " points";
        for (std::size_t k = 0; k < ticks.size(); ++k)
            EXPECT_NEAR(ticks[k], c.ticks[k], 1e-9);
    }
}

TEST(ChartTest, ManualBoundsAndStep)
{
    Application app;
    app.registerForm<DiagramForm>("Form13c");
    Chart& chart = app.form<DiagramForm>().MSChart1;
    chart.setData(std::vector<ChartPoint>{{0, 0}, {37, 1}});

    chart.setAxisMinimum(ChartAxisId::X, -10); // the maximum stays where the automatic range had it
    EXPECT_FALSE(chart.axis(ChartAxisId::X).autoRange);
    EXPECT_EQ(chart.shownRange(ChartAxisId::X), (std::pair<double, double>{-10, 40}));
    chart.setAxisMaximum(ChartAxisId::X, 90);
    chart.setAxisMajorStep(ChartAxisId::X, 25);
    EXPECT_EQ(chart.ticks(ChartAxisId::X), (std::vector<double>{0, 25, 50, 75}));

    chart.setAxisRange(ChartAxisId::X, 8, 2); // reversed bounds are drawn in order
    EXPECT_EQ(chart.shownRange(ChartAxisId::X), (std::pair<double, double>{2, 8}));
    chart.setAxisRange(ChartAxisId::X, 0, 0); // an empty range is widened
    EXPECT_EQ(chart.shownRange(ChartAxisId::X), (std::pair<double, double>{-1, 1}));
    chart.setAxisAuto(ChartAxisId::X);
    chart.setAxisMajorStep(ChartAxisId::X, 0);
    EXPECT_EQ(chart.shownRange(ChartAxisId::X), (std::pair<double, double>{0, 40}));

    EXPECT_EQ(niceStep(1), 0.1);
    EXPECT_EQ(niceStep(15), 2);
    EXPECT_EQ(niceStep(275), 50);
    EXPECT_EQ(niceStep(0), 1);
}

// The labels of a chart laid out for its size stand apart: no two texts on one spot (the check the
// random user runs), the labels under the horizontal axis a blank apart, every text inside the chart.
// Every chart of the program is the interaction diagram (Form13c, 4815 twips square); it is laid out
// here at its size, smaller and larger, on realistic ranges (the normal force of a column of 1.86 m
// that printed "5000100001500020000250003000035000 40000", moments of a small section, forces of
// 60000 kN) and absurd ones (a span of 1E-7, spans of 1E+300, a manual step of 1 over 60000), each
// axis independent and on one scale.
struct ChartRangeCase {
    const char* what;
    std::pair<double, double> x, y;
    double xStep = 0; // a manual major step, 0 for the automatic one
};

TEST(ChartLayoutTest, LabelsStandABlankApartOnEveryRangeAndSize)
{
    const std::vector<ChartRangeCase> ranges = {
        {"the large circular column's normal force", {-2318.6, 43950.5}, {-10, 16820.4}},
        {"a small section", {-86.0403, 1684.2}, {-7.2, 151.1638}},
        {"sixty thousand kN", {0, 60000}, {0, 10}},
        {"negative thousands", {-61234.5, -1234.5}, {-99999, 99999}},
        {"a span of 1E-7", {1e-7, 2e-7}, {0.1234567, 0.1234568}},
        {"a long figure near a whole one", {123456789, 123456790}, {0, 1}},
        {"spans of 1E+300", {-1e300, 1e300}, {-1e300, 1e300}},
        {"a manual step of 1 over 60000", {0, 60000}, {0, 100}, 1},
    };
    const std::vector<std::pair<double, double>> sizes = {{4815, 4815}, {2400, 2400}, {1500, 4815}, {15000, 9000}};
    Application app;
    app.registerForm<DiagramForm>("Form13c");
    Chart& chart = app.form<DiagramForm>().MSChart1;
    chart.setFont({.name = "MS Sans Serif", .size = 8.25});
    chart.setTitleFont({.name = "MS Sans Serif", .size = 8.25, .bold = true});
    const TextMetrics& m = app.textMetrics();
    const double blank = m.textWidth(chart.font(), " ");
    for (const bool uniform : {false, true})
        for (const auto& [w, h] : sizes)
            for (const ChartRangeCase& r : ranges) {
                SCOPED_TRACE(std::string(r.what) + (uniform ? ", one scale, " : ", ") + std::to_string(int(w)) + " x " +
                             std::to_string(int(h)));
                chart.move(0, 0, w, h);
                chart.setUniformAxis(uniform);
                chart.setAxisRange(ChartAxisId::X, r.x.first, r.x.second);
                chart.setAxisRange(ChartAxisId::Y, r.y.first, r.y.second);
                chart.setAxisMajorStep(ChartAxisId::X, r.xStep);
                const ChartLayout l = chart.layout(m);
                const auto pairs = overlappingTexts(l.texts, m);
                EXPECT_TRUE(pairs.empty()) << pairs.front().second << " over " << pairs.front().first;
                CanvasImage image;
                image.width = w;
                image.height = h;
                image.ops = l.texts;
                // The titles, wider than the narrow charts, start at their left edge and are cut at
                // the right one; no label passes an edge.
                for (const std::string& past : textsPastEdge(image, m))
                    EXPECT_TRUE(past == chart.title() || past == chart.axis(ChartAxisId::X).title) << past;
                if (!l.plotted)
                    continue;
                EXPECT_FALSE(l.xTicks.empty());
                EXPECT_FALSE(l.yTicks.empty());
                // The row under the plot, left to right.
                std::vector<const DrawOp*> row;
                for (const DrawOp& op : l.texts)
                    if (op.y1 > l.plotBottom && op.text != chart.axis(ChartAxisId::X).title)
                        row.push_back(&op);
                ASSERT_EQ(row.size(), l.xTicks.size());
                for (std::size_t i = 1; i < row.size(); ++i)
                    EXPECT_GE(row[i]->x1 - (row[i - 1]->x1 + m.textWidth(chart.font(), row[i - 1]->text)), blank - 1e-9)
                        << row[i - 1]->text << " then " << row[i]->text;
            }
}

// The step is widened only as far as the labels need: on the interaction diagram's own size the normal
// force of the large column is labelled every 10000 kN, where 5000 ran the labels together, and a
// chart twice as wide keeps the 5000.
TEST(ChartLayoutTest, TheStepWidensOnlyAsFarAsTheLabelsNeed)
{
    Application app;
    app.registerForm<DiagramForm>("Form13c");
    Chart& chart = app.form<DiagramForm>().MSChart1;
    chart.setFont({.name = "MS Sans Serif", .size = 8.25});
    chart.setUniformAxis(false);
    chart.setAxisRange(ChartAxisId::X, -2318.6, 43950.5);
    chart.setAxisRange(ChartAxisId::Y, -10, 16820.4);
    EXPECT_EQ(chart.shownMajorStep(ChartAxisId::X), 5000);
    EXPECT_EQ(chart.layout(app.textMetrics()).xTicks, (std::vector<double>{0, 10000, 20000, 30000, 40000}));
    chart.move(0, 0, 9630, 4815);
    EXPECT_EQ(chart.layout(app.textMetrics()).xTicks.size(), 9u);
}

} // namespace
} // namespace zirta::ui
