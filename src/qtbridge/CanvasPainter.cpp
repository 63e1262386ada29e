#include "qtbridge/CanvasPainter.h"

#include "qtbridge/Convert.h"
#include "toolkit/DrawingLabels.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <optional>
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

// `baseline`: for a text, the device row edge its baseline is set on, where the caller chose one.
void paintOp(QPainter& p, const ui::DrawOp& op, const PaintTarget& t, std::optional<int> baseline = std::nullopt)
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
        if (baseline) {
            // Onto the row edge chosen, along the device's vertical (a text is never turned).
            const QTransform d = p.deviceTransform();
            if (d.m22() != 0)
                p.translate(0, (*baseline - d.map(QPointF(0, 0)).y()) / d.m22());
        }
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

// A stroke of the image lying more along the row than across it, in device pixels: its ends, left
// first, and its pen.
struct RowLine {
    double x1, y1, x2, y2;
    int pen;
};

// Every such stroke: the lines, the sides of the boxes and the chords of the circles and arcs, as the
// drawings' checks read them (a box's top side or an arc's crown shows a dash before a value as a
// line does).
std::vector<RowLine> rowLines(QPainter& p, const std::vector<ui::DrawOp>& ops, const PaintTarget& t)
{
    std::vector<RowLine> lines;
    const QTransform d = p.deviceTransform();
    const double s = t.scale;
    for (const ui::DrawOp& op : ops) {
        const int pen = std::max(1, static_cast<int>(std::lround(std::max(1.0, op.width * t.penPixel) * d.m22())));
        for (const ui::StrokeSegment& g : ui::drawnStrokes(op)) {
            QPointF a = d.map(QPointF(g.x1 * s, g.y1 * s)), b = d.map(QPointF(g.x2 * s, g.y2 * s));
            if (a.x() > b.x())
                std::swap(a, b);
            if (std::fabs(b.y() - a.y()) >= b.x() - a.x())
                continue;
            lines.push_back({a.x(), a.y(), b.x(), b.y(), pen});
        }
    }
    return lines;
}

// The device row edge a knocked-out value that starts with a figure has its baseline set on, where
// the one its place rounds to would show a line of its drawing as a minus sign the value has not.
// The drawing placed it so that no line runs on beneath it, or ends along its row a blank or less
// before its patch, anywhere from a third of the way down its figures to their baseline
// (`ui::minusBand`, half a pixel of ink beside each line). The device sets a line of a pixel on the
// row its place falls in, and the baseline on a row's edge: each up to half a pixel from its place,
// so a line a pixel from the band may show on the figures' last row or across their third
// (" 21.2" read "-21.2" with the beam's axis 9 twips above the band, " 31.77" with it 4 twips below
// the baseline). The baseline then goes to the next edge up or down, less than a pixel and a half
// from its place, its figures on the pixels its patch knocks out, where that shows no such line.
std::optional<int> baselineClearOfLines(QPainter& p, const ui::DrawOp& text, const ui::InkBox& patch,
                                        const std::vector<RowLine>& lines, const PaintTarget& t)
{
    if (!ui::startsWithFigure(text.text))
        return std::nullopt;
    const QTransform d = p.deviceTransform();
    if (d.m12() != 0 || d.m21() != 0 || d.m22() <= 0 || d.m11() <= 0)
        return std::nullopt;
    const double s = t.scale;
    const QFont f = qfont(text.font, t.dpi, t.scale);
    const QFontMetricsF m(f, p.device());
    const double at = d.map(QPointF(0, text.y1 * s + m.ascent())).y();
    const double figures = m.capHeight() * d.m22();
    const ui::TextMetrics& metrics = t.metrics ? *t.metrics : ui::defaultTextMetrics();
    const double blank = ui::labelMargin(metrics, text.font) * s * d.m11();
    const double left = d.map(QPointF(patch.left * s, 0)).x();
    // The rows of pixels the lines near the patch's left side are set on there: each line lying more
    // along the row than across it that reaches from two blanks before that side to it.
    std::vector<int> rows;
    for (const RowLine& l : lines) {
        if (l.x2 < left - 2 * blank || l.x1 > left)
            continue;
        const double x = std::clamp(left, l.x1, l.x2);
        const double y = l.x2 > l.x1 ? l.y1 + (l.y2 - l.y1) * (x - l.x1) / (l.x2 - l.x1) : l.y1;
        for (int k = 0; k < l.pen; ++k)
            rows.push_back(static_cast<int>(std::floor(y - (l.pen - 1) / 2.0)) + k);
    }
    if (rows.empty())
        return std::nullopt;
    // Whether a row edge for the baseline shows one of those rows from a third of the way down the
    // figures set on it to their last row.
    auto shows = [&](int edge) {
        const double third = edge - figures * 2 / 3;
        return std::any_of(rows.begin(), rows.end(), [&](int r) { return r + 1 > third && r < edge; });
    };
    const int nearest = static_cast<int>(std::lround(at));
    if (!shows(nearest))
        return nearest;
    // The edges a pixel or so either way, the nearest first, that keep the figures on the pixels
    // their patch knocks out, where no line of the drawing reaches (the line's leading above the
    // capitals, its descent below the baseline: two pixels at 8 points).
    const double top = d.map(QPointF(0, patch.top * s)).y(), bottom = d.map(QPointF(0, patch.bottom * s)).y();
    std::vector<int> edges;
    for (int e = nearest - 2; e <= nearest + 2; ++e)
        if (e != nearest && e - figures >= std::ceil(top) && e <= std::floor(bottom) && std::fabs(e - at) < 1.5)
            edges.push_back(e);
    std::stable_sort(edges.begin(), edges.end(), [&](int a, int b) { return std::fabs(a - at) < std::fabs(b - at); });
    for (const int e : edges)
        if (!shows(e))
            return e;
    return std::nullopt;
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
    const auto patches = ui::knockOutPatches(ops, metrics);
    for (const auto& [op, box] : patches) {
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
    const std::vector<RowLine> lines = rowLines(p, ops, t);
    std::size_t withPatch = 0;
    for (const ui::DrawOp* op : knockedOut) {
        std::optional<int> baseline;
        if (withPatch < patches.size() && patches[withPatch].first == op)
            baseline = baselineClearOfLines(p, *op, patches[withPatch++].second, lines, t);
        paintOp(p, *op, t, baseline);
    }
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
