/*
 * Holds one line series with its titles and axis settings and turns them into ranges, tick values
 * and positioned texts for a renderer. Setters store their values and report through changed();
 * nothing derived is kept, so ranges and layouts are worked out anew from the current state. In
 * layout() the order matters: titles take their margins first, then the width of the vertical
 * labels fixes the plot's left edge, on which the fit of the horizontal labels depends.
 */
#include "toolkit/Chart.h"

#include "toolkit/ClassicText.h"
#include "toolkit/TextMetrics.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zirta::ui {

double niceStep(double span)
{
    if (!std::isfinite(span) || span <= 0)
        return 1;
    const double raw = span / 10;
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    const double m = raw / magnitude;
    // Rounding up keeps the step at a tenth of the span or more: a span of 44 gives raw 4.4,
    // magnitude 1, factor 5, so step 5.
    const double factor = m <= 1 ? 1 : m <= 2 ? 2 : m <= 5 ? 5 : 10;
    return factor * magnitude;
}

Chart::Chart(Container& parent, std::string name) : Control(parent, std::move(name))
{
    setBackColor(colors::white);
    setForeColor(colors::black);
}

void Chart::setTitle(std::string v)
{
    if (title_ == v)
        return;
    title_ = std::move(v);
    changed(chartprop::Title);
}

void Chart::setTitleFont(Font f)
{
    if (titleFont_ == f)
        return;
    titleFont_ = std::move(f);
    changed(chartprop::Title);
}

void Chart::setAxisTitle(ChartAxisId id, std::string v)
{
    axisRef(id).title = std::move(v);
    changed(chartprop::Axes);
}

void Chart::setAxisTitleFont(ChartAxisId id, Font f)
{
    if (axisRef(id).titleFont == f)
        return;
    axisRef(id).titleFont = std::move(f);
    changed(chartprop::Axes);
}

void Chart::setAxisRange(ChartAxisId id, double minimum, double maximum)
{
    ChartAxis& a = axisRef(id);
    // The bounds are stored as given; reversed or equal ones are put right in shownRange(), which
    // falls back to the data when either is not finite.
    a.autoRange = false;
    a.minimum = minimum;
    a.maximum = maximum;
    changed(chartprop::Axes);
}

void Chart::setAxisMinimum(ChartAxisId id, double v)
{
    ChartAxis& a = axisRef(id);
    if (a.autoRange) // the first manual bound keeps the other one as now shown
        a.maximum = shownRange(id).second;
    setAxisRange(id, v, a.maximum);
}

void Chart::setAxisMaximum(ChartAxisId id, double v)
{
    ChartAxis& a = axisRef(id);
    if (a.autoRange)
        a.minimum = shownRange(id).first;
    setAxisRange(id, a.minimum, v);
}

void Chart::setAxisAuto(ChartAxisId id)
{
    axisRef(id).autoRange = true;
    changed(chartprop::Axes);
}

void Chart::setAxisMajorStep(ChartAxisId id, double step)
{
    // A step that is zero, negative or not finite counts as unset wherever it is read.
    axisRef(id).majorStep = step;
    changed(chartprop::Axes);
}

void Chart::setAxisScale(ChartAxisId id, ChartScale s)
{
    axisRef(id).scale = s;
    changed(chartprop::Axes);
}

void Chart::setUniformAxis(bool v)
{
    uniformAxis_ = v;
    changed(chartprop::Axes);
}

void Chart::setData(std::vector<ChartPoint> points)
{
    data_ = std::move(points);
    changed(chartprop::Data);
}

void Chart::setData(const std::vector<std::array<double, 2>>& rows)
{
    std::vector<ChartPoint> points;
    points.reserve(rows.size());
    for (const auto& r : rows)
        points.push_back({r[0], r[1]});
    setData(std::move(points));
}

std::pair<double, double> Chart::dataRange(ChartAxisId id) const
{
    // The inverted start lets the first finite value set both ends; lo stays above hi when there
    // is none. Each coordinate is judged alone, so a point with a NaN y still counts for the x
    // range.
    double lo = std::numeric_limits<double>::infinity();
    double hi = -lo;
    for (const ChartPoint& p : data_) {
        const double v = id == ChartAxisId::X ? p.x : p.y;
        if (!std::isfinite(v))
            continue;
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    if (lo > hi)
        return {0, 1};
    return {lo, hi};
}

namespace {
// A range that can be drawn: ordered, finite, of positive width.
std::pair<double, double> drawable(double lo, double hi)
{
    if (lo > hi)
        std::swap(lo, hi);
    if (hi - lo <= 0 || !std::isfinite(hi - lo)) {
        // Equal bounds open by a tenth of their size, 50 to 45 and 55, while zero, which has no
        // size to go by, opens to -1 and 1.
        const double d = lo == 0 ? 1 : std::abs(lo) * 0.1;
        lo -= d;
        hi += d;
    }
    return {lo, hi};
}
} // namespace

std::pair<double, double> Chart::shownRange(ChartAxisId id) const
{
    const ChartAxis& a = axis(id);
    if (!a.autoRange && std::isfinite(a.minimum) && std::isfinite(a.maximum))
        return drawable(a.minimum, a.maximum);
    auto [lo, hi] = dataRange(id);
    std::tie(lo, hi) = drawable(lo, hi);
    // The step comes from the data's own span, before widening: 3 to 47 spans 44, so step 5 and a
    // range of 0 to 50. A manual step of 20 gives 0 to 60.
    const double step = a.majorStep > 0 && std::isfinite(a.majorStep) ? a.majorStep : niceStep(hi - lo);
    // Whole steps around the data (a quotient a rounding error away from a whole number is whole).
    return {std::floor(lo / step + 1e-9) * step, std::ceil(hi / step - 1e-9) * step};
}

double Chart::shownMajorStep(ChartAxisId id) const
{
    const ChartAxis& a = axis(id);
    if (a.majorStep > 0 && std::isfinite(a.majorStep))
        return a.majorStep;
    const auto [lo, hi] = shownRange(id);
    return niceStep(hi - lo);
}

namespace {

// The multiples of `step` from lo to hi (at most 101), a value a rounding error away from zero taken
// as zero.
std::vector<double> multiplesInside(double lo, double hi, double step)
{
    std::vector<double> out;
    const double tolerance = step * 1e-9;
    // Index of the first multiple; the tolerance keeps a tick that rounding puts just outside an
    // end. From -3 to 12 by 5 the values are 0, 5 and 10.
    const double first = std::ceil((lo - tolerance) / step);
    for (int k = 0; k <= 100; ++k) {
        // Multiplied out from the index rather than summed, so rounding errors do not build up
        // along the axis.
        double v = (first + k) * step;
        if (v > hi + tolerance)
            break;
        if (std::abs(v) < tolerance)
            v = 0;
        out.push_back(v);
    }
    return out;
}

// The labelled values of a step the layout tries; none for a step that is no positive number.
std::vector<double> ticksOf(double lo, double hi, double step)
{
    // Written as a negation so that NaN is turned away too.
    if (!(step > 0) || !std::isfinite(step))
        return {};
    return multiplesInside(lo, hi, step);
}

// The widening factors of a step: 1, 2, 5, 10, 20, 50 ...
double widening(int k)
{
    static constexpr double f[] = {1, 2, 5};
    // The integer division adds a power of ten after every third factor: k = 4 gives 2 * 10 = 20.
    return f[k % 3] * std::pow(10.0, k / 3);
}

DrawOp textOp(std::string text, const Font& font, Color color, double x, double y)
{
    DrawOp op;
    op.type = DrawOp::Type::Text;
    op.text = std::move(text);
    op.font = font;
    op.color = color;
    op.x1 = x;
    op.y1 = y;
    return op;
}

} // namespace

std::vector<double> Chart::ticks(ChartAxisId id) const
{
    // Takes the axis by itself, without the shared scale or the widening of crowded labels, so
    // layout() can give other ticks.
    const auto [lo, hi] = shownRange(id);
    return multiplesInside(lo, hi, shownMajorStep(id));
}

ChartLayout Chart::layout(const TextMetrics& m, double tpp) const
{
    ChartLayout out;
    const double w = width(), h = height();
    const Font& labelFont = font();
    const double line = m.lineHeight(labelFont);
    const double blank = m.textWidth(labelFont, " ");
    // Fifteen significant digits hide binary noise: 3 * 0.1 is labelled "0.3".
    auto label = [](double v) { return plainText(v); };

    out.xRange = shownRange(ChartAxisId::X);
    out.yRange = shownRange(ChartAxisId::Y);
    double xStep = shownMajorStep(ChartAxisId::X), yStep = shownMajorStep(ChartAxisId::Y);
    if (uniformAxis_) {
        // Both axes on one scale: the range that holds both.
        const double lo = std::min(out.xRange.first, out.yRange.first);
        const double hi = std::max(out.xRange.second, out.yRange.second);
        out.xRange = out.yRange = {lo, hi};
        // The shared range gets a fresh step in place of both axes' own, manual ones included: 0
        // to 50 with -10 to 20 becomes -10 to 50, step 10.
        xStep = yStep = niceStep(hi - lo);
    }

    // Margins: 8 pixels left, 12 right, 6 above and below.
    double left = 8 * tpp, right = w - 12 * tpp, top = 6 * tpp, bottom = h - 6 * tpp;
    if (!title_.empty()) {
        const double th = m.lineHeight(titleFont_);
        const double tw = m.textWidth(titleFont_, title_);
        // A title wider than the room between the margins starts at the left margin instead of
        // running off that side.
        out.texts.push_back(textOp(title_, titleFont_, foreColor(), std::max(left, (left + right - tw) / 2), top + 2 * tpp));
        top += th + 8 * tpp;
    }
    const ChartAxis& xAxis = axis(ChartAxisId::X);
    const ChartAxis& yAxis = axis(ChartAxisId::Y);
    if (!xAxis.title.empty()) {
        const double th = m.lineHeight(xAxis.titleFont);
        const double tw = m.textWidth(xAxis.titleFont, xAxis.title);
        out.texts.push_back(textOp(xAxis.title, xAxis.titleFont, foreColor(), std::max(left, (left + right - tw) / 2), bottom - th));
        bottom -= th + 4 * tpp;
    }
    // Comes after the other two titles, since it is centred on the height they leave.
    if (!yAxis.title.empty()) {
        const double th = m.lineHeight(yAxis.titleFont);
        out.yTitle = textOp(yAxis.title, yAxis.titleFont, foreColor(), left + th / 2, (top + bottom) / 2);
        left += th + 4 * tpp;
    }
    // The tick labels of the vertical axis stand centred on their ticks: the plot starts half a line
    // below the top and ends a line and a half above the row of the horizontal axis's labels.
    out.plotTop = top + line / 2;
    // Leaves exactly the row drawn at the end: with bottom 3000, a line of 240 and 15 twips a
    // pixel, the plot ends at 2625 and the labels run from 2760 to 3000.
    out.plotBottom = bottom - line - line / 2 - tpp;
    out.plotRight = right;
    const double plotHeight = out.plotBottom - out.plotTop;

    // Whether the labels of a step keep apart: on the vertical axis a line apart, on the horizontal
    // one a blank apart once placed.
    auto yFits = [&](double step) {
        const auto t = ticksOf(out.yRange.first, out.yRange.second, step);
        // A lone tick has no neighbour to touch. Over 0 to 50 on a height of 2000, step 5 puts
        // labels 200 apart, too close for a line of 240, and step 10 puts them 400 apart.
        return t.size() < 2 || (step / (out.yRange.second - out.yRange.first)) * plotHeight >= line;
    };
    auto yLabelWidth = [&](const std::vector<double>& t) {
        double lw = 0;
        for (double v : t)
            lw = std::max(lw, m.textWidth(labelFont, label(v)));
        return lw;
    };
    auto xPlaced = [&](const std::vector<double>& t, double plotLeft) {
        std::vector<std::pair<double, double>> spans;
        for (double v : t) {
            const double lw = m.textWidth(labelFont, label(v));
            // Same mapping as ChartLayout::x(), but with the left edge being tried, since
            // out.plotLeft may not be settled yet.
            const double at = plotLeft + (v - out.xRange.first) / (out.xRange.second - out.xRange.first) * (right - plotLeft);
            // The outer max wins, so a label wider than the chart starts at its left edge.
            const double l = std::max(0.0, std::min(at - lw / 2, w - lw));
            spans.push_back({l, l + lw});
        }
        return spans;
    };
    auto xFits = [&](double step, double plotLeft) {
        const auto spans = xPlaced(ticksOf(out.xRange.first, out.xRange.second, step), plotLeft);
        // Comparing neighbours is enough because the ticks rise from left to right.
        for (std::size_t i = 1; i < spans.size(); ++i)
            if (spans[i].first - spans[i - 1].second < blank)
                return false;
        return true;
    };
    // Of these 6 pixels, 4 separate the labels from the plot and 2 keep the widest one off the
    // margin or title.
    auto plotLeftFor = [&](double step) { return left + yLabelWidth(ticksOf(out.yRange.first, out.yRange.second, step)) + 6 * tpp; };

    // The narrowest widening of each step (one for both on one scale) whose labels keep apart.
    double xs = xStep, ys = yStep;
    // Starts at the major step itself; if no widening fits, the last one tried stays in use.
    for (int k = 0; k < 60; ++k) {
        ys = yStep * widening(k);
        if (uniformAxis_)
            xs = ys;
        // On a shared scale a wider step also changes the vertical labels' width, so the left edge
        // is worked out again for each try.
        if (yFits(ys) && (!uniformAxis_ || xFits(xs, plotLeftFor(ys))))
            break;
    }
    // Settled before separate horizontal steps are tried, because their label positions depend on
    // it.
    out.plotLeft = plotLeftFor(ys);
    if (!uniformAxis_)
        for (int k = 0; k < 60; ++k) {
            xs = xStep * widening(k);
            if (xFits(xs, out.plotLeft))
                break;
        }
    out.yTicks = ticksOf(out.yRange.first, out.yRange.second, ys);
    out.xTicks = ticksOf(out.xRange.first, out.xRange.second, xs);
    out.plotted = out.plotRight - out.plotLeft >= 10 * tpp && plotHeight >= 10 * tpp;
    // The ranges and ticks are already filled in here, but no tick label has been added to the
    // texts.
    if (!out.plotted)
        return out;

    for (double v : out.yTicks) {
        const std::string t = label(v);
        // Right-aligned against the plot and centred on the tick; out.y() needs the plot's top and
        // bottom and the range set above.
        out.texts.push_back(textOp(t, labelFont, foreColor(), out.plotLeft - 4 * tpp - m.textWidth(labelFont, t), out.y(v) - line / 2));
    }
    // Placed by the same function that tested the fit, so the labels are drawn where they were
    // found to keep apart.
    const auto spans = xPlaced(out.xTicks, out.plotLeft);
    for (std::size_t i = 0; i < out.xTicks.size(); ++i)
        out.texts.push_back(textOp(label(out.xTicks[i]), labelFont, foreColor(), spans[i].first, out.plotBottom + line / 2 + tpp));
    return out;
}

} // namespace zirta::ui
