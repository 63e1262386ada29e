#include "toolkit/Chart.h"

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

std::vector<double> Chart::ticks(ChartAxisId id) const
{
    const auto [lo, hi] = shownRange(id);
    const double step = shownMajorStep(id);
    std::vector<double> out;
    const double tolerance = step * 1e-9;
    const double first = std::ceil((lo - tolerance) / step);
    for (int k = 0; k <= 100; ++k) {
        double v = (first + k) * step;
        if (v > hi + tolerance)
            break;
        if (std::abs(v) < tolerance)
            v = 0;
        out.push_back(v);
    }
    return out;
}

} // namespace zirta::ui
