#pragma once
// An XY chart of one line series: the points in the order given, joined by a line, with a chart
// title, axis titles and linear axes whose range and major step are either set by the window or
// chosen from the data.
//
//     MSChart1.setTitle("Diagrama de interação na flexo-compressão normal");
//     MSChart1.setAxisTitle(ui::ChartAxisId::X, "Esforço normal de cálculo (kN)");
//     MSChart1.setTitleFont({.name = "MS Sans Serif", .size = 8.25, .bold = true});
//     MSChart1.setAxisRange(ui::ChartAxisId::X, nMin - 0.05 * (nMax - nMin), nMax + 0.05 * (nMax - nMin));
//     MSChart1.setUniformAxis(false);
//     MSChart1.setData(points);   // rows of (x, y)

#include "toolkit/Canvas.h"
#include "toolkit/Control.h"
#include "toolkit/Types.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace zirta::ui {

// The classic axis numbers: 0 horizontal, 1 vertical.
enum class ChartAxisId { X = 0, Y = 1 };
// Axis scale type; linear is the only one the program draws.
enum class ChartScale { Linear };

struct ChartPoint {
    double x = 0;
    double y = 0;
    friend bool operator==(const ChartPoint&, const ChartPoint&) = default;
};

struct ChartAxis {
    std::string title;
    // Font of the axis title.
    Font titleFont;
    // Manual range: set by setAxisRange (the classic Minimum / Maximum, which turn Auto off).
    bool autoRange = true;
    double minimum = 0;
    double maximum = 0;
    // Major step between labelled ticks; 0 chooses one from the range.
    double majorStep = 0;
    ChartScale scale = ChartScale::Linear;
};

// What a renderer draws of a chart, laid out by the toolkit with its text metrics, in twips from the
// chart's top-left corner. Every text but the vertical axis's title is a Text operation at its
// top-left corner (the title, the horizontal axis's title, the tick labels), so that the check of two
// texts on one spot (`overlappingTexts`) reads them as it reads a picture's.
struct ChartLayout {
    double plotLeft = 0, plotTop = 0, plotRight = 0, plotBottom = 0;
    // The ranges shown and the labelled tick values, one grid line each.
    std::pair<double, double> xRange{0, 1}, yRange{0, 1};
    std::vector<double> xTicks, yTicks;
    std::vector<DrawOp> texts;
    // The vertical axis's title, turned a quarter turn anticlockwise: its text and font, and the
    // point its middle stands on (x1, y1); no text when it has none.
    DrawOp yTitle;
    // Whether the plot has room to be drawn (false: a chart too small, only its titles are drawn).
    bool plotted = false;

    double x(double v) const { return plotLeft + (v - xRange.first) / (xRange.second - xRange.first) * (plotRight - plotLeft); }
    double y(double v) const { return plotBottom - (v - yRange.first) / (yRange.second - yRange.first) * (plotBottom - plotTop); }
};

// Properties a chart reports to observers, besides the common ones.
namespace chartprop {
constexpr std::string_view Data = "Data";
constexpr std::string_view Axes = "Axes"; // ranges, steps, scales, titles, uniform axis
constexpr std::string_view Title = "Title";
} // namespace chartprop

class Chart : public Control {
public:
    Chart(Container& parent, std::string name);
    std::string_view kind() const override { return "Chart"; }

    const std::string& title() const { return title_; }
    void setTitle(std::string v);
    // Font of the chart title (the classic control font unless set); the tick labels use the
    // control's own font.
    const Font& titleFont() const { return titleFont_; }
    void setTitleFont(Font f);

    const ChartAxis& axis(ChartAxisId id) const { return axes_[static_cast<std::size_t>(id)]; }
    void setAxisTitle(ChartAxisId id, std::string v);
    void setAxisTitleFont(ChartAxisId id, Font f);
    // Sets Minimum and Maximum and turns the automatic range off.
    void setAxisRange(ChartAxisId id, double minimum, double maximum);
    void setAxisMinimum(ChartAxisId id, double v);
    void setAxisMaximum(ChartAxisId id, double v);
    // Back to a range chosen from the data.
    void setAxisAuto(ChartAxisId id);
    void setAxisMajorStep(ChartAxisId id, double step);
    void setAxisScale(ChartAxisId id, ChartScale s);

    // Whether both axes share one scale (true by default, as the classic plot).
    bool uniformAxis() const { return uniformAxis_; }
    void setUniformAxis(bool v);

    // The series: one point per row, in row order.
    const std::vector<ChartPoint>& data() const { return data_; }
    void setData(std::vector<ChartPoint> points);
    // Rows of two columns: column 1 the abscissa, column 2 the ordinate.
    void setData(const std::vector<std::array<double, 2>>& rows);

    // --- what a renderer draws ------------------------------------------------------------------
    // The range shown on an axis: the manual one when set; otherwise the finite data range widened
    // to whole major steps ([0, 1] without data). Never empty: a zero-width range is widened.
    std::pair<double, double> shownRange(ChartAxisId id) const;
    // The major step in use: the manual one when positive, else 1, 2 or 5 times a power of ten
    // giving about five to ten steps over the range.
    double shownMajorStep(ChartAxisId id) const;
    // The labelled tick values inside the shown range (at most 101).
    std::vector<double> ticks(ChartAxisId id) const;

    // The chart laid out for its size with `metrics` (`twipsPerPixel` twips to a screen pixel): the
    // title at the top, the horizontal axis's title at the bottom, the vertical one's at the left, the
    // tick labels in the control's font beside the plot. The labels of an axis keep a blank between
    // them: when those of the major step do not, the step is widened to 2, 5, 10, 20 ... times it
    // (on both axes alike when they share one scale), so that fewer labels stand apart rather than
    // run into one figure ("5000100001500020000"). A label under the horizontal axis is centred on
    // its tick, moved in to end at the chart's edge; that row stands half a line below the plot, clear
    // of the lowest label of the vertical axis at the corner.
    ChartLayout layout(const TextMetrics& metrics, double twipsPerPixel = 15) const;

private:
    ChartAxis& axisRef(ChartAxisId id) { return axes_[static_cast<std::size_t>(id)]; }
    std::pair<double, double> dataRange(ChartAxisId id) const;
    std::string title_;
    Font titleFont_;
    std::array<ChartAxis, 2> axes_;
    bool uniformAxis_ = true;
    std::vector<ChartPoint> data_;
};

// 1, 2 or 5 times a power of ten: the step giving about five to ten steps over `span`.
double niceStep(double span);

} // namespace zirta::ui
