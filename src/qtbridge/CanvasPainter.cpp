#include "qtbridge/CanvasPainter.h"

#include "qtbridge/Convert.h"
#include "toolkit/DrawingLabels.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <numbers>

namespace zirta::qt {

Qt::BrushStyle brushStyle(int fillStyle)
{
    switch (fillStyle) {
    case 0: return Qt::SolidPattern;
    case 2: return Qt::HorPattern;
    case 3: return Qt::VerPattern;
    case 4: return Qt::BDiagPattern;
    case 5: return Qt::FDiagPattern;
    case 6: return Qt::CrossPattern;
    case 7: return Qt::DiagCrossPattern;
    default: return Qt::NoBrush;
    }
}

namespace {

Qt::PenStyle penStyle(int style, int width)
{
    // Dashed and dotted styles exist only for one-pixel pens, as on the classic surface.
    if (style == 5)
        return Qt::NoPen;
    if (width > 1)
        return Qt::SolidLine;
    switch (style) {
    case 1: return Qt::DashLine;
    case 2: return Qt::DotLine;
    case 3: return Qt::DashDotLine;
    case 4: return Qt::DashDotDotLine;
    default: return Qt::SolidLine;
    }
}

QPen pen(const ui::DrawOp& op, const PaintTarget& t)
{
    QPen p(qcolor(op.color));
    p.setWidthF(std::max(1.0, op.width * t.penPixel));
    p.setStyle(penStyle(op.style, op.width));
    p.setCapStyle(Qt::SquareCap);
    p.setJoinStyle(Qt::MiterJoin);
    return p;
}

QBrush brush(const ui::DrawOp& op)
{
    if (!op.filled)
        return Qt::NoBrush;
    return QBrush(qcolor(op.fillColor), brushStyle(op.fillStyle));
}

// Fills whole pixels of the device, whatever the painter's transform (a drawing painted on a report
// page stands at a fraction of a pixel) and the device's pixel ratio: aliased strokes are placed in
// device pixels too. The cells are found through the painter's device transform: its transformation,
// the redirection of a widget into its window's backing store (at a fraction of a device pixel on a
// screen of ratio 1.25 or 1.5) and the pixel ratio (a logical pixel is two device pixels wide at 2).
// A reset keeps the part of that transform that is the device's own (redirection and ratio), so the
// cells reach the device through that part's inverse.
void fillDevicePixels(QPainter& p, const QRect& cells, const QColor& color)
{
    if (cells.isEmpty())
        return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.resetTransform();
    p.setWorldTransform(p.deviceTransform().inverted());
    p.fillRect(cells, color);
    p.restore();
}

double degrees16(double radians) { return radians * 180.0 / std::numbers::pi * 16.0; }

void paintCircle(QPainter& p, const ui::DrawOp& op, const PaintTarget& t)
{
    // The radius runs along the longer axis: x when the aspect (height / width) is below 1.
    double rx = op.radius, ry = op.radius;
    if (op.aspect < 1.0)
        ry = op.radius * op.aspect;
    else if (op.aspect > 1.0)
        rx = op.radius / op.aspect;
    const QPointF c(op.x1 * t.scale, op.y1 * t.scale);
    const QRectF box(c.x() - rx * t.scale, c.y() - ry * t.scale, 2 * rx * t.scale, 2 * ry * t.scale);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(pen(op, t));
    if (!op.arcStart && !op.arcEnd) {
        p.setBrush(brush(op));
        p.drawEllipse(box);
        return;
    }
    // Arcs: angles counter-clockwise from three o'clock; a negative angle also draws the radius
    // to that end of the arc, and with both negative the closed sector is filled.
    const double start = op.arcStart.value_or(0.0);
    const double end = op.arcEnd.value_or(2 * std::numbers::pi);
    const double a = std::fabs(start), b = std::fabs(end);
    double span = b - a;
    if (span <= 0)
        span += 2 * std::numbers::pi;
    const int a16 = static_cast<int>(std::lround(degrees16(a)));
    const int s16 = static_cast<int>(std::lround(degrees16(span)));
    if (start < 0 && end < 0) {
        p.setBrush(brush(op));
        p.drawPie(box, a16, s16);
        return;
    }
    p.setBrush(Qt::NoBrush);
    p.drawArc(box, a16, s16);
    auto spoke = [&](double angle) {
        p.drawLine(c, QPointF(c.x() + rx * t.scale * std::cos(angle), c.y() - ry * t.scale * std::sin(angle)));
    };
    if (start < 0)
        spoke(a);
    if (end < 0)
        spoke(b);
}

void paintOpList(QPainter& p, const std::vector<ui::DrawOp>& ops, const PaintTarget& t);

void paintOp(QPainter& p, const ui::DrawOp& op, const PaintTarget& t)
{
    const double s = t.scale;
    switch (op.type) {
    case ui::DrawOp::Type::Clear:
        p.fillRect(p.window(), qcolor(op.color));
        break;
    case ui::DrawOp::Type::Line:
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(pen(op, t));
        p.drawLine(QPointF(op.x1 * s, op.y1 * s), QPointF(op.x2 * s, op.y2 * s));
        break;
    case ui::DrawOp::Type::Box: {
        p.setRenderHint(QPainter::Antialiasing, false);
        const QRectF r = QRectF(QPointF(op.x1 * s, op.y1 * s), QPointF(op.x2 * s, op.y2 * s)).normalized();
        if (op.filled) {
            // The inside, corners included.
            const QRect cells(QPoint(static_cast<int>(std::lround(r.left())), static_cast<int>(std::lround(r.top()))),
                              QPoint(static_cast<int>(std::lround(r.right())), static_cast<int>(std::lround(r.bottom()))));
            p.fillRect(cells, brush(op));
        }
        p.setPen(pen(op, t));
        p.setBrush(Qt::NoBrush);
        p.drawRect(r);
        break;
    }
    case ui::DrawOp::Type::Circle: paintCircle(p, op, t); break;
    case ui::DrawOp::Type::Point: {
        // The w x w device pixels around the one the point falls in, as a stroke of that width
        // covers them (the pixel a one-pixel line through the point paints is among them): the pen's
        // width in device pixels, two of them for a pen pixel on a screen of pixel ratio 2.
        const QTransform device = p.deviceTransform();
        const double across = std::max(1.0, op.width * t.penPixel) * std::sqrt(std::fabs(device.determinant()));
        const int w = std::max(1, static_cast<int>(std::lround(across)));
        const QPointF c = device.map(QPointF(op.x1 * s, op.y1 * s));
        const QPoint from(static_cast<int>(std::floor(c.x() - (w - 1) / 2.0)),
                          static_cast<int>(std::floor(c.y() - (w - 1) / 2.0)));
        fillDevicePixels(p, QRect(from, QSize(w, w)), qcolor(op.color));
        break;
    }
    case ui::DrawOp::Type::Text: {
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setRenderHint(QPainter::TextAntialiasing, true);
        const QFont f = qfont(op.font, t.dpi, t.scale);
        p.setFont(f);
        p.setPen(qcolor(op.color));
        const QFontMetricsF m(f, p.device());
        const QString text = shownText(op.text, op.font);
        const ui::TextMetrics& metrics = t.metrics ? *t.metrics : ui::defaultTextMetrics();
        const double wanted = metrics.textWidth(op.font, op.text) * s;
        const double drawn = m.horizontalAdvance(text);
        p.save();
        p.translate(op.x1 * s, op.y1 * s + m.ascent());
        if (wanted > 0 && drawn > 0)
            p.scale(wanted / drawn, 1.0);
        p.drawText(QPointF(0, 0), text);
        p.restore();
        break;
    }
    case ui::DrawOp::Type::Picture: {
        if (!op.picture)
            break;
        const QRectF r(op.x1 * s, op.y1 * s, op.x2 * s, op.y2 * s);
        p.save();
        p.setClipRect(r, Qt::IntersectClip);
        p.fillRect(r, qcolor(op.picture->backColor));
        p.translate(r.topLeft());
        paintOpList(p, op.picture->ops, t);
        p.restore();
        break;
    }
    }
}

// The operations in their order, the knocked-out texts (a drawing's values) left for last: first
// every patch, so that none hides a part of another value, then the values on them. So no line,
// arrow or separator of the image runs through a value, whether drawn before it or after.
void paintOpList(QPainter& p, const std::vector<ui::DrawOp>& ops, const PaintTarget& t)
{
    std::vector<const ui::DrawOp*> knockedOut;
    for (const ui::DrawOp& op : ops) {
        if (op.type == ui::DrawOp::Type::Text && op.knockOut)
            knockedOut.push_back(&op);
        else
            paintOp(p, op, t);
    }
    if (knockedOut.empty())
        return;
    const ui::TextMetrics& metrics = t.metrics ? *t.metrics : ui::defaultTextMetrics();
    p.setRenderHint(QPainter::Antialiasing, false);
    for (const auto& [op, box] : ui::knockOutPatches(ops, metrics)) {
        // The device pixels wholly inside the patch, inwards in every direction: a stroke drawn
        // outside the patch paints the pixel its middle falls in, which is never one of these, so a
        // line or a mark between two values less than a pixel apart (a diagram's jump between the
        // end values of two members, side by side or one above the other) keeps its pixels, and a
        // beam drawn just clear of a storey number keeps its joint. The patch's room around the
        // figures (a blank of the font along the row, the line's leading above the capitals and its
        // descent below the baseline: at least 1.2 pixels at 5 points) is wider than the pixel
        // given back, so no stroke reaches a figure.
        const QRectF r(QPointF(box.left * t.scale, box.top * t.scale), QPointF(box.right * t.scale, box.bottom * t.scale));
        const QRectF d = p.deviceTransform().mapRect(r);
        const QRect cells(QPoint(static_cast<int>(std::ceil(d.left())), static_cast<int>(std::ceil(d.top()))),
                          QPoint(static_cast<int>(std::floor(d.right())) - 1, static_cast<int>(std::floor(d.bottom())) - 1));
        fillDevicePixels(p, cells, qcolor(*op->knockOut));
    }
    for (const ui::DrawOp* op : knockedOut)
        paintOp(p, *op, t);
}

} // namespace

void paintOps(QPainter& painter, const std::vector<ui::DrawOp>& ops, const PaintTarget& target)
{
    painter.save();
    paintOpList(painter, ops, target);
    painter.restore();
}

void paintCanvas(QPainter& painter, const ui::CanvasImage& image, const PaintTarget& target)
{
    paintOps(painter, image.ops, target);
}

QImage renderCanvas(const ui::CanvasImage& image)
{
    const int w = std::max(1, px(image.width));
    const int h = std::max(1, px(image.height));
    QImage out(w, h, QImage::Format_RGB32);
    // 96 dots per inch: one pixel is 15 twips.
    out.setDotsPerMeterX(3780);
    out.setDotsPerMeterY(3780);
    out.fill(qcolor(image.backColor));
    QPainter p(&out);
    PaintTarget t;
    t.dpi = out.logicalDpiY();
    paintCanvas(p, image, t);
    return out;
}

} // namespace zirta::qt
