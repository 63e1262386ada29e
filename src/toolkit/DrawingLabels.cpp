#include "toolkit/DrawingLabels.h"

#include "toolkit/TextMetrics.h"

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

std::vector<std::string> textsPastEdge(const Canvas& c)
{
    std::vector<std::string> past;
    const TextMetrics& m = c.textMetrics();
    for (const DrawOp& op : c.ops()) {
        if (op.type != DrawOp::Type::Text)
            continue;
        const std::string_view ink = withoutTrailingBlanks(op.text);
        if (ink.empty())
            continue;
        const double w = m.textWidth(op.font, ink);
        const double h = m.lineHeight(op.font);
        if (op.x1 < -kEdgeSlack || op.y1 < -kEdgeSlack || op.x1 + w > c.surfaceWidth() + kEdgeSlack ||
            op.y1 + h > c.surfaceHeight() + kEdgeSlack)
            past.push_back(op.text);
    }
    return past;
}

} // namespace zirta::ui
