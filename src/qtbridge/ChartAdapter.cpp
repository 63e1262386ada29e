// Adapter of the chart: title, linear axes with their labelled ticks and titles, and the line of
// the series.

#include "qtbridge/AdapterKinds.h"
#include "qtbridge/Bridge.h"

#include "toolkit/Chart.h"
#include "toolkit/ClassicText.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace zirta::qt {

namespace {

// Chart: title, linear axes with their labelled ticks and titles, and the line of the series.
class ChartAdapter : public ControlAdapter {
public:
    using ControlAdapter::ControlAdapter;

protected:
    ui::Chart& chart() const { return static_cast<ui::Chart&>(*control_); }

    class ChartWidget : public QWidget {
    public:
        ChartWidget(QWidget* parent, ChartAdapter& a) : QWidget(parent), adapter_(a) {}

    protected:
        void paintEvent(QPaintEvent*) override
        {
            if (!adapter_.control())
                return;
            QPainter p(this);
            adapter_.paint(p, rect());
        }

    private:
        ChartAdapter& adapter_;
    };

    QWidget* create(QWidget* parent) override
    {
        auto* w = new ChartWidget(parent, *this);
        w->setAutoFillBackground(true);
        watch(w);
        return w;
    }

    void apply(std::string_view p) override
    {
        ControlAdapter::apply(p);
        widget()->update();
    }

public:
    void paint(QPainter& p, const QRect& area)
    {
        const ui::Chart& ch = chart();
        p.setRenderHint(QPainter::Antialiasing, true);
        QFont font = widget()->font();
        const QFontMetrics fm(font);
        const int line = fm.height();

        auto range = [&](ui::ChartAxisId id) { return ch.shownRange(id); };
        auto xr = range(ui::ChartAxisId::X);
        auto yr = range(ui::ChartAxisId::Y);
        std::vector<double> xt = ch.ticks(ui::ChartAxisId::X);
        std::vector<double> yt = ch.ticks(ui::ChartAxisId::Y);
        if (ch.uniformAxis()) {
            // Both axes on one scale: the range that holds both.
            const double lo = std::min(xr.first, yr.first), hi = std::max(xr.second, yr.second);
            xr = yr = {lo, hi};
            const double step = ui::niceStep(hi - lo);
            xt.clear();
            for (double v = std::ceil(lo / step) * step; v <= hi + step * 1e-9 && xt.size() < 101; v += step)
                xt.push_back(std::fabs(v) < step * 1e-9 ? 0.0 : v);
            yt = xt;
        }
        auto label = [](double v) { return QString::fromStdString(ui::plainText(v)); };

        // Title at the top, axis titles below and at the left, each in its own font.
        QRect plot = area.adjusted(8, 6, -12, -6);
        p.setPen(qcolor(ch.foreColor()));
        const double dpi = widget()->logicalDpiY();
        if (!ch.title().empty()) {
            p.setFont(qfont(ch.titleFont(), dpi));
            const int h = QFontMetrics(p.font()).height();
            p.drawText(QRect(plot.left(), plot.top(), plot.width(), h + 4), Qt::AlignCenter, qstr(ch.title()));
            plot.setTop(plot.top() + h + 8);
        }
        const ui::ChartAxis& xAxis = ch.axis(ui::ChartAxisId::X);
        const ui::ChartAxis& yAxis = ch.axis(ui::ChartAxisId::Y);
        if (!xAxis.title.empty()) {
            p.setFont(qfont(xAxis.titleFont, dpi));
            const int h = QFontMetrics(p.font()).height();
            p.drawText(QRect(plot.left(), plot.bottom() - h, plot.width(), h), Qt::AlignCenter, qstr(xAxis.title));
            plot.setBottom(plot.bottom() - h - 4);
        }
        if (!yAxis.title.empty()) {
            p.setFont(qfont(yAxis.titleFont, dpi));
            const int h = QFontMetrics(p.font()).height();
            p.save();
            p.translate(plot.left() + h, plot.center().y());
            p.rotate(-90);
            p.drawText(QRect(-plot.height() / 2, -h, plot.height(), h), Qt::AlignCenter, qstr(yAxis.title));
            p.restore();
            plot.setLeft(plot.left() + h + 4);
        }
        // Tick labels in the control's font.
        p.setFont(font);
        int labelWidth = 0;
        for (double v : yt)
            labelWidth = std::max(labelWidth, fm.horizontalAdvance(label(v)));
        plot.setLeft(plot.left() + labelWidth + 6);
        plot.setBottom(plot.bottom() - line - 4);
        if (plot.width() < 10 || plot.height() < 10)
            return;

        auto X = [&](double x) { return plot.left() + (x - xr.first) / (xr.second - xr.first) * plot.width(); };
        auto Y = [&](double y) { return plot.bottom() - (y - yr.first) / (yr.second - yr.first) * plot.height(); };

        // Grid lines and labels.
        p.setPen(QPen(QColor(200, 200, 200), 1));
        for (double v : xt)
            p.drawLine(QPointF(X(v), plot.top()), QPointF(X(v), plot.bottom()));
        for (double v : yt)
            p.drawLine(QPointF(plot.left(), Y(v)), QPointF(plot.right(), Y(v)));
        p.setPen(qcolor(ch.foreColor()));
        p.drawRect(plot);
        // An x label is centred under its tick, moved in to end at the chart's edge when the last
        // tick's text is wider than the margin beside the plot (a normal force of "60000" kN).
        for (double v : xt) {
            const double w = fm.horizontalAdvance(label(v));
            const double left = std::max<double>(area.left(), std::min<double>(X(v) - w / 2, area.right() + 1 - w));
            p.drawText(QRectF(left, plot.bottom() + 2, w, line), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, label(v));
        }
        for (double v : yt)
            p.drawText(QRectF(plot.left() - labelWidth - 6, Y(v) - line / 2.0, labelWidth + 2, line),
                       Qt::AlignRight | Qt::AlignVCenter, label(v));
        // Axes through zero when it lies inside.
        if (xr.first < 0 && xr.second > 0)
            p.drawLine(QPointF(X(0), plot.top()), QPointF(X(0), plot.bottom()));
        if (yr.first < 0 && yr.second > 0)
            p.drawLine(QPointF(plot.left(), Y(0)), QPointF(plot.right(), Y(0)));

        // The series.
        QPainterPath path;
        bool started = false;
        for (const ui::ChartPoint& pt : ch.data()) {
            if (!std::isfinite(pt.x) || !std::isfinite(pt.y)) {
                started = false;
                continue;
            }
            const QPointF q(X(pt.x), Y(pt.y));
            if (started)
                path.lineTo(q);
            else
                path.moveTo(q);
            started = true;
        }
        p.setClipRect(plot.adjusted(-1, -1, 1, 1));
        p.setPen(QPen(QColor(0, 0, 160), 2));
        p.drawPath(path);
    }
};

} // namespace

std::unique_ptr<ControlAdapter> makeChartAdapter(Bridge& b, ui::Control& c) { return std::make_unique<ChartAdapter>(b, c); }

} // namespace zirta::qt
