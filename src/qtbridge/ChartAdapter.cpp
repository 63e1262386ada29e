// Adapter of the chart: title, linear axes with their labelled ticks and titles, and the line of
// the series.

#include "qtbridge/AdapterKinds.h"
#include "qtbridge/Bridge.h"
#include "qtbridge/CanvasPainter.h"

#include "toolkit/Application.h"
#include "toolkit/Chart.h"
#include "toolkit/Form.h"

#include <QPainter>
#include <QPainterPath>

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
    // Draws what the toolkit laid out (ui::Chart::layout): the grid, the plot's frame, the axes through
    // zero, the series, and the texts where the layout put them, each as wide as the toolkit's metrics
    // measured it, so that the labels kept apart there stand apart here.
    void paint(QPainter& p, const QRect& area)
    {
        const ui::Chart& ch = chart();
        const ui::TextMetrics& metrics = ch.form().app().textMetrics();
        const ui::ChartLayout l = ch.layout(metrics, twipsPerPixel);
        const double s = 1.0 / twipsPerPixel;
        p.save();
        p.translate(area.topLeft());
        PaintTarget target;
        target.dpi = widget()->logicalDpiY();
        target.metrics = &metrics;
        paintOps(p, l.texts, target);
        if (!l.yTitle.text.empty()) {
            // The vertical axis's title, a quarter turn anticlockwise about its middle.
            ui::DrawOp title = l.yTitle;
            const double tw = metrics.textWidth(title.font, title.text), th = metrics.lineHeight(title.font);
            p.save();
            p.translate(title.x1 * s, title.y1 * s);
            p.rotate(-90);
            title.x1 = -tw / 2;
            title.y1 = -th / 2;
            paintOps(p, {title}, target);
            p.restore();
        }
        if (!l.plotted) {
            p.restore();
            return;
        }
        p.setRenderHint(QPainter::Antialiasing, true);
        const QRectF plot(QPointF(l.plotLeft * s, l.plotTop * s), QPointF(l.plotRight * s, l.plotBottom * s));
        auto X = [&](double v) { return l.x(v) * s; };
        auto Y = [&](double v) { return l.y(v) * s; };
        p.setPen(QPen(QColor(200, 200, 200), 1));
        for (double v : l.xTicks)
            p.drawLine(QPointF(X(v), plot.top()), QPointF(X(v), plot.bottom()));
        for (double v : l.yTicks)
            p.drawLine(QPointF(plot.left(), Y(v)), QPointF(plot.right(), Y(v)));
        p.setPen(qcolor(ch.foreColor()));
        p.drawRect(plot);
        // Axes through zero when it lies inside.
        if (l.xRange.first < 0 && l.xRange.second > 0)
            p.drawLine(QPointF(X(0), plot.top()), QPointF(X(0), plot.bottom()));
        if (l.yRange.first < 0 && l.yRange.second > 0)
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
        p.restore();
    }
};

} // namespace

std::unique_ptr<ControlAdapter> makeChartAdapter(Bridge& b, ui::Control& c) { return std::make_unique<ChartAdapter>(b, c); }

} // namespace zirta::qt
