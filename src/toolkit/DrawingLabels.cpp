#include "toolkit/DrawingLabels.h"

#include "toolkit/TextMetrics.h"

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

namespace zirta::ui {

namespace {

// A text's box ends at its last character that draws (trailing blanks draw nothing).
std::string_view withoutTrailingBlanks(std::string_view t)
{
    while (!t.empty() && t.back() == ' ')
        t.remove_suffix(1);
    return t;
}

// Where a box of `extent` twips starting at `start` lies whole on [0, room]: pushed back from the
// far edge first, then from the near one, so that a box wider than the room starts at 0.
double insideRoom(double start, double extent, double room)
{
    if (start + extent > room)
        start = room - extent;
    return start < 0 ? 0 : start;
}

constexpr double kEdgeSlack = 1e-6; // twips: rounding of the scale, not a visible overlap

} // namespace

void printLabel(Canvas& c, double x, double y, const std::vector<PrintItem>& items)
{
    if (c.surfaceWidth() > 0 && c.surfaceHeight() > 0) {
        std::string text;
        for (const PrintItem& it : items) {
            if (it.kind == PrintItem::Kind::Text || it.kind == PrintItem::Kind::Number)
                text += it.text;
            else if (it.kind == PrintItem::Kind::Blanks)
                text.append(static_cast<std::size_t>(it.count), ' ');
        }
        const std::string_view ink = withoutTrailingBlanks(text);
        if (!ink.empty()) {
            const TextMetrics& m = c.textMetrics();
            // A label already inside keeps its coordinates exactly (no round trip through twips).
            const double tx = c.toTwipsX(x), ty = c.toTwipsY(y);
            const double nx = insideRoom(tx, m.textWidth(c.font(), ink), c.surfaceWidth());
            const double ny = insideRoom(ty, m.lineHeight(c.font()), c.surfaceHeight());
            if (nx != tx)
                x = c.fromTwipsX(nx);
            if (ny != ty)
                y = c.fromTwipsY(ny);
        }
    }
    c.setCurrentX(x);
    c.setCurrentY(y);
    c.print(items);
}

namespace {

std::vector<std::string> textsPast(const std::vector<DrawOp>& ops, const TextMetrics& m, double width, double height)
{
    std::vector<std::string> past;
    for (const DrawOp& op : ops) {
        if (op.type != DrawOp::Type::Text)
            continue;
        const std::string_view ink = withoutTrailingBlanks(op.text);
        if (ink.empty())
            continue;
        const double w = m.textWidth(op.font, ink);
        const double h = m.lineHeight(op.font);
        if (op.x1 < -kEdgeSlack || op.y1 < -kEdgeSlack || op.x1 + w > width + kEdgeSlack ||
            op.y1 + h > height + kEdgeSlack)
            past.push_back(op.text);
    }
    return past;
}

} // namespace

std::vector<std::string> textsPastEdge(const Canvas& c)
{
    return textsPast(c.ops(), c.textMetrics(), c.surfaceWidth(), c.surfaceHeight());
}

std::vector<std::string> textsPastEdge(const CanvasImage& image, const TextMetrics& metrics)
{
    return textsPast(image.ops, metrics, image.width, image.height);
}

std::vector<std::string> placesNotFinite(const Canvas& c) { return placesNotFinite(c.ops()); }

std::vector<std::string> placesNotFinite(const std::vector<DrawOp>& ops)
{
    std::vector<std::string> bad;
    for (const DrawOp& op : ops) {
        bool finite = std::isfinite(op.x1) && std::isfinite(op.y1);
        switch (op.type) {
        case DrawOp::Type::Line:
        case DrawOp::Type::Box:
        case DrawOp::Type::Picture:
            finite = finite && std::isfinite(op.x2) && std::isfinite(op.y2);
            break;
        case DrawOp::Type::Circle:
            finite = finite && std::isfinite(op.radius) && std::isfinite(op.aspect) &&
                     (!op.arcStart || std::isfinite(*op.arcStart)) && (!op.arcEnd || std::isfinite(*op.arcEnd));
            break;
        case DrawOp::Type::Clear:
            finite = true;
            break;
        default:
            break;
        }
        if (finite)
            continue;
        switch (op.type) {
        case DrawOp::Type::Line: bad.push_back("line"); break;
        case DrawOp::Type::Box: bad.push_back("box"); break;
        case DrawOp::Type::Circle: bad.push_back("circle"); break;
        case DrawOp::Type::Point: bad.push_back("point"); break;
        case DrawOp::Type::Text: bad.push_back("text \"" + op.text + "\""); break;
        case DrawOp::Type::Picture: bad.push_back("picture"); break;
        case DrawOp::Type::Clear: break;
        }
    }
    return bad;
}

bool standsWhole(const Canvas& c) { return placesNotFinite(c).empty() && textsPastEdge(c).empty(); }

std::unique_ptr<Canvas> trialCanvas(const Canvas& like)
{
    auto t = std::make_unique<Canvas>(&like.textMetrics());
    t->setSurfaceSize(like.surfaceWidth(), like.surfaceHeight());
    t->setTwipsPerPixel(like.twipsPerPixel());
    if (like.scaleMode() == scaleMode::User) {
        t->scale(like.scaleLeft(), like.scaleTop(), like.scaleLeft() + like.scaleWidth(),
                 like.scaleTop() + like.scaleHeight());
    } else {
        t->setScaleMode(like.scaleMode());
    }
    t->setColumnOrigin(like.columnOrigin());
    t->setForeColor(like.foreColor());
    t->setFillColor(like.fillColor());
    t->setFillStyle(like.fillStyle());
    t->setDrawWidth(like.drawWidth());
    t->setDrawStyle(like.drawStyle());
    t->setFont(like.font());
    t->setCurrentX(like.currentX());
    t->setCurrentY(like.currentY());
    return t;
}

bool drawingStandsWhole(const Canvas& like, const std::function<void(Canvas&)>& draw)
{
    auto t = trialCanvas(like);
    draw(*t);
    return standsWhole(*t);
}

bool textStandsWhole(const TextMetrics& metrics, const Font& font, std::string_view text, double width,
                     double marginPixels, double twipsPerPixel)
{
    const std::string_view ink = withoutTrailingBlanks(text);
    return metrics.textWidth(font, ink) + 2 * marginPixels * twipsPerPixel <= width + kEdgeSlack;
}

} // namespace zirta::ui
