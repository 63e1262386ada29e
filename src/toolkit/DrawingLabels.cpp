#include "toolkit/DrawingLabels.h"

#include "toolkit/TextMetrics.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace zirta::ui {

namespace {

// The length of (dx, dy), twips: the plain root of the sum of squares, which a drawing's coordinates
// are far from overflowing, and std::hypot only where they do (a value beyond any real model's,
// read from a file). std::hypot's guard against overflow, taken every time, cost a sixth of a
// crowded diagram's placing.
inline double lengthOf(double dx, double dy)
{
    const double squares = dx * dx + dy * dy;
    return std::isfinite(squares) ? std::sqrt(squares) : std::hypot(dx, dy);
}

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
constexpr double kTwipsPerScreenPixel = 15;
// How far the ink of a line of a pixel reaches beside the line it is drawn along: half a pixel. A
// line whose centre lies just above a value's minus band shows its ink inside it, a minus set high.
// Below the baseline, a line whose ink reaches up to it reads as an underline.
constexpr double kPenReach = kTwipsPerScreenPixel / 2;

// The characters a label's items draw on its one row.
std::string labelText(const std::vector<PrintItem>& items)
{
    std::string text;
    for (const PrintItem& it : items) {
        if (it.kind == PrintItem::Kind::Text || it.kind == PrintItem::Kind::Number)
            text += it.text;
        else if (it.kind == PrintItem::Kind::Blanks)
            text.append(static_cast<std::size_t>(it.count), ' ');
    }
    return text;
}

// Where a text's ink runs along its row, twips from its start: after its leading blanks, to its
// last character that draws; nullopt for a text of blanks alone.
std::optional<std::pair<double, double>> inkAlongRow(const TextMetrics& m, const Font& f, std::string_view t)
{
    const std::string_view ink = withoutTrailingBlanks(t);
    const std::size_t first = ink.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return std::nullopt;
    return std::pair{m.textWidth(f, ink.substr(0, first)), m.textWidth(f, ink)};
}

// Two extents overlap by more than the rounding of the scale (abutting ones do not).
bool overlap(double lo1, double hi1, double lo2, double hi2)
{
    return lo1 < hi2 - kEdgeSlack && lo2 < hi1 - kEdgeSlack;
}

// A straight stroke, twips, as the drawings' checks and the painter read it.
using Segment = StrokeSegment;

// The figures of an Arial-compatible face stand 1466 units of its 2288 (ascent and descent), from
// the baseline at 1854 units below the top of the line up to the height of a capital.
constexpr double kFiguresTop = (ArialMetrics::ascent - 1466.0) / (ArialMetrics::ascent + ArialMetrics::descent);
constexpr double kBaseline = double(ArialMetrics::ascent) / (ArialMetrics::ascent + ArialMetrics::descent);

} // namespace

MinusBand minusBand(double lineHeight)
{
    const double top = lineHeight * kFiguresTop, base = lineHeight * kBaseline;
    return {top + (base - top) / 3 - kPenReach, base};
}

bool startsWithFigure(std::string_view t)
{
    const std::size_t first = t.find_first_not_of(' ');
    return first != std::string_view::npos && std::string_view("0123456789.,").find(t[first]) != std::string_view::npos;
}

namespace {

// The height at which a stroke runs on beneath a value's patch through its left side, `left`: the
// stroke lies on both sides of it, so that on a knock-out its visible part stops there, a blank
// before the first figure; nullopt where it does not cross that side's line.
std::optional<double> entersFromLeft(const Segment& s, double left)
{
    const double a = s.x1 - left, b = s.x2 - left;
    if (!((a < -kEdgeSlack && b > kEdgeSlack) || (b < -kEdgeSlack && a > kEdgeSlack)))
        return std::nullopt;
    return s.y1 + (s.y2 - s.y1) * a / (a - b);
}

// Where a stroke (as far as its pen reaches) shows as a minus sign before a value whose patch starts
// at `left`, within its minus band `lo` to `hi` (twips down the picture): it runs on beneath the
// value through that side, or, lying more along the row than across it, it ends within a blank's
// width before that side (" 14.4" on a beam's axis that stops a blank short of it reads "-14.4").
// The place where it shows, or nullopt.
std::optional<std::pair<double, double>> showsAsMinus(const Segment& s, double left, double blank, double lo, double hi)
{
    if (const auto y = entersFromLeft(s, left); y && *y > lo && *y < hi)
        return std::pair{left, *y};
    if (std::fabs(s.x2 - s.x1) < std::fabs(s.y2 - s.y1))
        return std::nullopt;
    for (const auto& [x, y] : {std::pair{s.x1, s.y1}, std::pair{s.x2, s.y2}})
        if (x > left - blank && x <= left + kEdgeSlack && y > lo && y < hi)
            return std::pair{x, y};
    return std::nullopt;
}

// A stroke with the width of its pen, pixels.
struct PenSegment {
    Segment s;
    int width;
};

// Where strokes that stand a pixel or two apart, none lying along the row nor ending before the
// value as `showsAsMinus` reads one, show together as a minus before a value whose patch starts at
// `left`: on a row of pixels (`pixel` twips square) within its minus band `lo` to `hi`, the pixels
// two strokes or more set make one run of four pixels or more along the row, visible before the
// patch, that ends a blank or less before it (the two arms of a V over a short span meet just
// before " 22.71" as a dash). The place where it shows, or nullopt.
std::optional<std::pair<double, double>> runShowsAsMinus(const std::vector<PenSegment>& strokes, double left,
                                                         double blank, double lo, double hi, double pixel)
{
    if (strokes.size() < 2)
        return std::nullopt;
    // The pixels of the window: four beyond the blank before the patch, to its left side.
    const long first = static_cast<long>(std::floor((left - blank) / pixel)) - 4;
    const long last = static_cast<long>(std::ceil(left / pixel)) - 1;
    if (last < first)
        return std::nullopt;
    const auto n = static_cast<std::size_t>(last - first + 1);
    std::vector<int> owner(n);       // the stroke that sets each pixel of the row, -2 where several do
    std::vector<double> farthest(n); // the farthest along the row the strokes setting it reach
    for (long row = static_cast<long>(std::floor(lo / pixel)); row * pixel < hi; ++row) {
        const double top = std::max(lo, row * pixel), bottom = std::min(hi, (row + 1) * pixel);
        std::fill(owner.begin(), owner.end(), -1);
        std::fill(farthest.begin(), farthest.end(), -std::numeric_limits<double>::infinity());
        for (std::size_t k = 0; k < strokes.size(); ++k) {
            const Segment& g = strokes[k].s;
            // The stretch of the stroke within the row, along it.
            double t0 = 0, t1 = 1;
            if (g.y1 != g.y2) {
                t0 = (top - g.y1) / (g.y2 - g.y1);
                t1 = (bottom - g.y1) / (g.y2 - g.y1);
                if (t0 > t1)
                    std::swap(t0, t1);
                t0 = std::max(t0, 0.0);
                t1 = std::min(t1, 1.0);
                if (t0 >= t1)
                    continue;
            } else if (g.y1 <= lo || g.y1 >= hi || g.y1 < top || g.y1 > bottom) {
                // Within the band, as `showsAsMinus` reads a stroke: one along its edge stands clear.
                continue;
            }
            const double xa = g.x1 + (g.x2 - g.x1) * t0, xb = g.x1 + (g.x2 - g.x1) * t1;
            // Half its pen's width either side of its middle pixel.
            const double side = (strokes[k].width - 1) / 2.0;
            const long from = static_cast<long>(std::floor(std::min(xa, xb) / pixel - side));
            const long to = static_cast<long>(std::floor(std::max(xa, xb) / pixel + side));
            for (long c = std::max(from, first); c <= std::min(to, last); ++c) {
                const auto i = static_cast<std::size_t>(c - first);
                owner[i] = owner[i] == -1 ? static_cast<int>(k) : -2;
                farthest[i] = std::max({farthest[i], xa, xb});
            }
        }
        for (std::size_t i = 0; i < n;) {
            if (owner[i] == -1) {
                ++i;
                continue;
            }
            std::size_t j = i;
            bool several = false;
            double end = -std::numeric_limits<double>::infinity();
            for (; j < n && owner[j] != -1; ++j) {
                several = several || owner[j] == -2 || owner[j] != owner[i];
                end = std::max(end, farthest[j]);
            }
            if (j - i >= 4 && several && end > left - blank)
                return std::pair{std::min(end, left), (top + bottom) / 2};
            i = j;
        }
    }
    return std::nullopt;
}

// A run of pixels before a value whose line `height` high stands at `top` (`runShowsAsMinus`), on
// the rows of its own minus band and to a blank before its patch: the rows and columns its figures
// are read by, where the screen sets the pixels of strokes a pixel or two apart (the reach kept
// beyond the band for a stroke's own end, `setMinusBandReach`, would take the pixels of strokes
// beside a value's figures, which no reader takes for a dash: 26 values of the examples' full
// heights went to their bands for it).
std::optional<std::pair<double, double>> runBefore(const std::vector<PenSegment>& near, double left, double top,
                                                   double height, double blank, double pixel)
{
    const MinusBand band = minusBand(height);
    return runShowsAsMinus(near, left, blank, top + band.top, top + band.bottom, pixel);
}

// A stroke as far as its pen reaches: half the pen's width beyond either end, and half a twip for
// the rounding of the scale, so that a line whose end touches a value's patch reaches into it as one
// that runs on beneath it does (its visible end a blank before the first figure either way).
Segment reaching(const Segment& s, int width)
{
    const double len = lengthOf(s.x2 - s.x1, s.y2 - s.y1);
    if (len <= 0)
        return s;
    const double by = std::max(1, width) * kTwipsPerScreenPixel / 2 + 0.5;
    const double ux = (s.x2 - s.x1) / len * by, uy = (s.y2 - s.y1) / len * by;
    return {s.x1 - ux, s.y1 - uy, s.x2 + ux, s.y2 + uy};
}

// Whether a segment passes through the inside of a box (Liang and Barsky's clipping: the part of
// the segment within each pair of the box's sides, narrowed in turn).
bool crosses(const Segment& s, double left, double top, double right, double bottom)
{
    const double dx = s.x2 - s.x1, dy = s.y2 - s.y1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {s.x1 - left, right - s.x1, s.y1 - top, bottom - s.y1};
    double t0 = 0, t1 = 1;
    for (int k = 0; k < 4; ++k) {
        if (p[k] == 0) {
            if (q[k] <= 0)
                return false;
            continue;
        }
        const double r = q[k] / p[k];
        if (p[k] < 0)
            t0 = std::max(t0, r);
        else
            t1 = std::min(t1, r);
        if (t0 > t1)
            return false;
    }
    return true;
}

// How near a line of a pen `width` pixels wide a leader (one pixel wide) lies along it, its centre
// to the line's: a pixel or less between their strokes reads as one line.
double besideLine(int width) { return kTwipsPerScreenPixel * (0.5 + std::max(1, width) / 2.0 + 1); }

// The part of a leader within `reach` twips of a segment (inside the segment widened by `reach`
// every way, which is convex), as fractions of its length from its start; empty when first > second.
std::pair<double, double> nearPart(const Segment& l, const Segment& s, double reach)
{
    const double dx = l.x2 - l.x1, dy = l.y2 - l.y1;
    double t0 = 2, t1 = -1;
    auto add = [&](double a, double b) {
        if (a <= b) {
            t0 = std::min(t0, a);
            t1 = std::max(t1, b);
        }
    };
    // The discs round the segment's ends.
    const double a = dx * dx + dy * dy;
    if (a <= 0)
        return {t0, t1};
    for (const auto& [cx, cy] : {std::pair{s.x1, s.y1}, std::pair{s.x2, s.y2}}) {
        const double b = dx * (l.x1 - cx) + dy * (l.y1 - cy);
        const double c = (l.x1 - cx) * (l.x1 - cx) + (l.y1 - cy) * (l.y1 - cy) - reach * reach;
        const double disc = b * b - a * c;
        if (disc >= 0)
            add((-b - std::sqrt(disc)) / a, (-b + std::sqrt(disc)) / a);
    }
    // The band along the segment: its length along it, `reach` either side across it.
    const double sl = lengthOf(s.x2 - s.x1, s.y2 - s.y1);
    if (sl > 0) {
        const double ex = (s.x2 - s.x1) / sl, ey = (s.y2 - s.y1) / sl;
        double lo = -1e300, hi = 1e300;
        bool empty = false;
        // u(t) = u0 + t du within [uLo, uHi], for the coordinate along and the one across.
        auto within = [&](double u0, double du, double uLo, double uHi) {
            if (std::fabs(du) < 1e-12) {
                empty = empty || u0 < uLo || u0 > uHi;
                return;
            }
            const double p = (uLo - u0) / du, q = (uHi - u0) / du;
            lo = std::max(lo, std::min(p, q));
            hi = std::min(hi, std::max(p, q));
        };
        within((l.x1 - s.x1) * ex + (l.y1 - s.y1) * ey, dx * ex + dy * ey, 0, sl);
        within(-(l.x1 - s.x1) * ey + (l.y1 - s.y1) * ex, -dx * ey + dy * ex, -reach, reach);
        if (!empty)
            add(lo, hi);
    }
    return {std::max(t0, 0.0), std::min(t1, 1.0)};
}

// How a leader shows: its length beyond `hidden` twips of its start (beneath its mark), and how
// much of that lies along the lines of its drawing, within a pixel of one (the parts near each
// line joined, so that a stretch beside two lines counts once).
struct Showing {
    double shown = 0, along = 0;
};
// A leader turned by 30 degrees at least from a line it crosses (the sine of that angle) crosses it
// plainly: the reader sees it pass over the line, not run along it.
const double kLeastCross = std::sin(std::numbers::pi / 6);

// Whether an end or a corner of a drawing's lines lies within `reach` twips of (x, y).
using EndNear = std::function<bool(double x, double y, double reach)>;

class AlongLines {
public:
    // The parts found before (fractions of its length from its start) go on counting.
    AlongLines(const Segment& leader, double hidden, std::vector<std::pair<double, double>> parts = {})
        : l_(leader), len_(lengthOf(leader.x2 - leader.x1, leader.y2 - leader.y1)),
          from_(len_ > 0 ? std::min(1.0, std::max(hidden, 0.0) / len_) : 1.0), parts_(std::move(parts))
    {
    }
    const std::vector<std::pair<double, double>>& parts() const { return parts_; }
    // A line of a pen `width` pixels wide; the length of the leader beside it (twips). `endNear`
    // (for a piece of the drawing's lines) finds their ends and corners (`drawingEnds`): a line
    // drawn in pieces (a diagram's slope, a curve) runs on through the joints of its pieces, and a
    // leader crossing it near a joint crosses it there; without it, the piece's ends are the line's.
    double add(const Segment& s, int width, const EndNear* endNear = nullptr)
    {
        const double reach = besideLine(width);
        if (from_ >= 1 || std::max(s.x1, s.x2) < std::min(l_.x1, l_.x2) - reach ||
            std::min(s.x1, s.x2) > std::max(l_.x1, l_.x2) + reach ||
            std::max(s.y1, s.y2) < std::min(l_.y1, l_.y2) - reach || std::min(s.y1, s.y2) > std::max(l_.y1, l_.y2) + reach)
            return 0;
        // A line it crosses plainly, beyond its mark and away from the line's ends, it does not lie
        // along: the stretch beside the line round the crossing (a pen's width over the sine of
        // the angle) is a crossing a reader sees, however many lines it crosses so (the dashed
        // lines of a grid, the lines a leader from a point shut in crosses).
        const double lx = l_.x2 - l_.x1, ly = l_.y2 - l_.y1, sx = s.x2 - s.x1, sy = s.y2 - s.y1;
        const double sl = lengthOf(sx, sy), den = lx * sy - ly * sx;
        if (len_ > 0 && sl > 0 && std::fabs(den) / (len_ * sl) >= kLeastCross) {
            const double t = ((s.x1 - l_.x1) * sy - (s.y1 - l_.y1) * sx) / den; // along the leader
            const double u = ((s.x1 - l_.x1) * ly - (s.y1 - l_.y1) * lx) / den; // along the line
            if (t > from_ && t < 1 &&
                ((u * sl >= reach && (1 - u) * sl >= reach) ||
                 (endNear && u * sl > -reach && (1 - u) * sl > -reach &&
                  !(*endNear)(s.x1 + u * sx, s.y1 + u * sy, reach))))
                return 0;
        }
        const auto [a, b] = nearPart(l_, s, reach);
        if (std::max(a, from_) >= b)
            return 0;
        parts_.emplace_back(std::max(a, from_), b);
        return len_ * (b - std::max(a, from_));
    }
    Showing showing()
    {
        // Joined, so that they stay few however many lines are added.
        std::sort(parts_.begin(), parts_.end());
        std::vector<std::pair<double, double>> joined;
        for (const auto& [a, b] : parts_)
            if (!joined.empty() && a <= joined.back().second)
                joined.back().second = std::max(joined.back().second, b);
            else
                joined.emplace_back(a, b);
        parts_ = std::move(joined);
        double along = 0;
        for (const auto& [a, b] : parts_)
            along += b - a;
        return {len_ * (1 - from_), len_ * along};
    }
    // A leader lies along the lines of its drawing, where a reader cannot see it, when it runs
    // within a pixel of one over more than a short stretch (`stretch`: two fifths of its label's
    // line, where it leaves its mark beside a line of the diagram), or over more than leaves it
    // showing clear of every line by such a stretch.
    bool laidAlong(double stretch)
    {
        const Showing s = showing();
        return s.along > stretch + kEdgeSlack || (s.along > kEdgeSlack && s.shown - s.along < stretch - kEdgeSlack);
    }

private:
    Segment l_;
    double len_, from_;
    std::vector<std::pair<double, double>> parts_;
};

// A leader turns off every line that meets its point by 20 degrees at least (the cosine of that
// angle between the leader and the way the line runs on beyond the point): at less, the leader
// reads as that line running on to the value, which seems to reach it. At 20 degrees the leader's
// far end stands a third of its length off the line's run, a turn a reader sees at once. The 30
// degrees from which two strokes of a diagram read as a corner (`drawingMarks`) would leave some
// values no way out at all where a jump meets a steep line of a narrow storey or bay (a column
// diagram's top moment between its storey's closing line and the diagram's line, the end moments
// of a beam level of narrow bays): those would be left out, or printed untied.
const double kLeastTurn = std::cos(std::numbers::pi / 9);

// The ways a stroke runs on beyond a point (px, py), as unit vectors, added to `out`: a stroke that
// ends there (within `reach` twips: beneath its point symbol, or within a pixel) runs on straight
// beyond its end, one that passes through it runs on both ways. A piece wholly within `reach`
// (of a curve drawn in short pieces) leaves the point by the pieces beyond it.
void runsOnBeyond(const Segment& s, double px, double py, double reach, std::vector<std::pair<double, double>>& out)
{
    if (std::max(s.x1, s.x2) < px - reach || std::min(s.x1, s.x2) > px + reach || std::max(s.y1, s.y2) < py - reach ||
        std::min(s.y1, s.y2) > py + reach)
        return;
    const double len = lengthOf(s.x2 - s.x1, s.y2 - s.y1);
    if (len <= kEdgeSlack)
        return;
    const double ux = (s.x2 - s.x1) / len, uy = (s.y2 - s.y1) / len;
    const double t = std::clamp((px - s.x1) * ux + (py - s.y1) * uy, 0.0, len);
    if (lengthOf(s.x1 + t * ux - px, s.y1 + t * uy - py) > reach)
        return;
    const bool atStart = lengthOf(s.x1 - px, s.y1 - py) <= reach, atEnd = lengthOf(s.x2 - px, s.y2 - py) <= reach;
    if (atStart && atEnd)
        return;
    if (!atEnd)
        out.emplace_back(-ux, -uy); // on beyond its start, or back along it through the point
    if (!atStart)
        out.emplace_back(ux, uy);
}

// Whether a leader from (x1, y1) towards (x2, y2) runs on one of the ways `onward` (`runsOnBeyond`)
// within `kLeastTurn`.
bool continuesOne(double x1, double y1, double x2, double y2, const std::vector<std::pair<double, double>>& onward)
{
    const double len = lengthOf(x2 - x1, y2 - y1);
    if (len <= kEdgeSlack)
        return false;
    for (const auto& [dx, dy] : onward)
        if (((x2 - x1) * dx + (y2 - y1) * dy) / len > kLeastTurn)
            return true;
    return false;
}

// The strokes an operation draws, as straight segments, and what it is (defined with the checks).
const char* strokes(const DrawOp& op, std::vector<Segment>& out);
// Whether an operation draws a point symbol (a dot, a small full circle, a small filled box), as
// `drawingMarks` counts them: a point, not a line.
bool pointSymbol(const DrawOp& op);

} // namespace

void printLabel(Canvas& c, double x, double y, const std::vector<PrintItem>& items)
{
    if (c.surfaceWidth() > 0 && c.surfaceHeight() > 0) {
        const std::string text = labelText(items);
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
    // On a knock-out: no line of the drawing, before or after, runs through the value.
    const bool knockOut = c.knockOutTexts();
    c.setKnockOutTexts(true);
    c.print(items);
    c.setKnockOutTexts(knockOut);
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

LabelsApart::LabelsApart(Canvas& c) : c_(c), minusReach_(c.twipsPerPixel()) { keep(0); }

void LabelsApart::fixed(double x, double y, const std::vector<PrintItem>& items)
{
    const std::size_t before = c_.ops().size();
    if (room_ && c_.surfaceWidth() > 0) {
        // Inside its panel, as at the picture's edge.
        if (const auto ink = inkAlongRow(c_.textMetrics(), c_.font(), labelText(items))) {
            const double tx = c_.toTwipsX(x);
            const double nx = insideRoomX(tx, ink->first, ink->second,
                                          c_.textMetrics().textWidth(c_.font(), withoutTrailingBlanks(labelText(items))));
            if (nx != tx)
                x = c_.fromTwipsX(nx);
        }
    }
    printLabel(c_, x, y, items);
    keep(before);
}

void LabelsApart::mark(double x, double y, double radius)
{
    const double rx = std::fabs(c_.toTwipsX(x + radius) - c_.toTwipsX(x));
    const double ry = std::fabs(c_.toTwipsY(y + radius) - c_.toTwipsY(y));
    const double tx = c_.toTwipsX(x), ty = c_.toTwipsY(y);
    named_.push_back({tx - rx, ty - ry, tx + rx, ty + ry});
}

void LabelsApart::valueMark(double x, double y, double radius)
{
    mark(x, y, radius);
    values_.push_back(named_.back());
}

void LabelsApart::setRoom(double left, double right)
{
    double a = c_.toTwipsX(left), b = c_.toTwipsX(right);
    if (a > b)
        std::swap(a, b);
    room_ = std::pair{a, b};
}

// Where a label starting at `tx` twips starts inside the surface and, with its patch, inside the room.
double LabelsApart::insideRoomX(double tx, double inkFrom, double inkTo, double width) const
{
    double t = tx;
    if (room_) {
        const double margin = labelMargin(c_.textMetrics(), c_.font());
        const double lo = room_->first + margin - inkFrom, hi = room_->second - margin - inkTo;
        if (t > hi)
            t = hi;
        if (t < lo)
            t = lo;
    }
    return insideRoom(t, width, c_.surfaceWidth());
}

// Keeps the boxes of the texts drawn from operation `fromOp` on.
void LabelsApart::keep(std::size_t fromOp)
{
    const TextMetrics& m = c_.textMetrics();
    for (std::size_t i = fromOp; i < c_.ops().size(); ++i) {
        const DrawOp& op = c_.ops()[i];
        if (op.type != DrawOp::Type::Text)
            continue;
        if (const auto ink = inkAlongRow(m, op.font, op.text))
            kept_.push_back({op.x1 + ink->first, op.y1, op.x1 + ink->second, op.y1 + m.lineHeight(op.font)});
    }
}

// The marks of the drawing as it stands, found again when a line, a circle or a box was drawn since
// (a polyline's joint is an end until the next segment continues it).
void LabelsApart::refreshMarks()
{
    const std::vector<DrawOp>& ops = c_.ops();
    bool drawn = ops.size() < marksOf_;
    for (std::size_t i = marksOf_; !drawn && i < ops.size(); ++i)
        drawn = ops[i].type != DrawOp::Type::Text;
    marksOf_ = ops.size();
    if (!drawn)
        return;
    marks_.clear();
    points_.clear();
    for (const DrawingMark& k : drawingMarks(ops)) {
        marks_.push_back({k.box.left, k.box.top, k.box.right, k.box.bottom});
        if (std::string_view(k.what) == "point")
            points_.push_back(marks_.back());
    }
}

// Each stroke drawn so far (point symbols' too), as far as its pen reaches, where it reaches into
// the window, its left side moved out by the reach a line's end is kept beyond a value's blanks
// and the four pixels a run of them may begin before them (`stopsAgainst`).
std::vector<LabelsApart::Leader> LabelsApart::strokesWithin(double left, double top, double right, double bottom) const
{
    left -= minusReach_ + 4 * c_.twipsPerPixel();
    std::vector<Leader> near;
    for (const Stroke& q : lines_) {
        const Segment g = reaching({q.x1, q.y1, q.x2, q.y2}, q.width);
        if (std::max(g.x1, g.x2) > left && std::min(g.x1, g.x2) < right && std::max(g.y1, g.y2) > top &&
            std::min(g.y1, g.y2) < bottom)
            near.push_back({g.x1, g.y1, g.x2, g.y2, q.width});
    }
    return near;
}

bool LabelsApart::stopsAgainstAValue(const Leader& s) const
{
    // As far as its pen of a pixel reaches, as `marksUnderValues` reads it: a leader whose end a
    // pixel short of its own label lies a blank before another value is a stub of that value too.
    const Segment pen = reaching({s.x1, s.y1, s.x2, s.y2}, 1);
    const std::vector<Leader> stroke{{pen.x1, pen.y1, pen.x2, pen.y2}};
    const TextMetrics& m = c_.textMetrics();
    for (const DrawOp& op : c_.ops())
        if (op.type == DrawOp::Type::Text && op.knockOut && startsWithFigure(op.text))
            if (const auto p = labelPatch(op, m); p && (stopsAgainst(stroke, p->left, p->top, p->bottom - p->top,
                                                                  labelMargin(m, op.font)) ||
                                                      joinsARunAgainst(stroke.front(), p->left, p->top,
                                                                       p->bottom - p->top, labelMargin(m, op.font))))
                return true;
    return false;
}

// Whether a leader, with the strokes drawn before a value whose patch starts at `left`, sets a run
// of pixels on a row of its minus band that reads as its minus, where those strokes alone set none
// (`runShowsAsMinus`): a leader a pixel or two beside the rays of a diagram, down to its own label's
// corner, joined them in a dash before " 1 ".
bool LabelsApart::joinsARunAgainst(const Leader& leader, double left, double top, double height, double blank) const
{
    const double pixel = c_.twipsPerPixel();
    const MinusBand band = minusBand(height);
    const double lo = top + band.top, hi = top + band.bottom;
    if (std::max(leader.x1, leader.x2) < left - blank - 4 * pixel || std::min(leader.x1, leader.x2) > left ||
        std::max(leader.y1, leader.y2) < lo || std::min(leader.y1, leader.y2) > hi)
        return false;
    std::vector<PenSegment> near;
    for (const Leader& g : strokesWithin(left - blank, lo, left + kEdgeSlack, hi))
        near.push_back({{g.x1, g.y1, g.x2, g.y2}, g.width});
    if (runBefore(near, left, top, height, blank, pixel))
        return false;
    near.push_back({{leader.x1, leader.y1, leader.x2, leader.y2}, 1});
    return runBefore(near, left, top, height, blank, pixel).has_value();
}

MinusBand LabelsApart::keptBand(double height) const
{
    const MinusBand band = minusBand(height);
    return {band.top - minusReach_, band.bottom + minusReach_};
}

// A stroke that runs on beneath a label through the left side of its patch within its minus band
// stops there, on a knock-out, a blank before its first figure (" 335.8" on a floor's jump line read
// "-335.8"), and one that ends a blank or less before that side shows the same dash: such a place is
// not clear for a value that starts with a figure.
bool LabelsApart::stopsAgainst(const std::vector<Leader>& strokes, double left, double top, double height,
                               double blank) const
{
    const MinusBand band = keptBand(height);
    const double lo = top + band.top, hi = top + band.bottom;
    // A line's end is kept as much farther along the row: the screen sets its last pixel up to a
    // pixel nearer the figure too.
    blank += minusReach_;
    const double pixel = c_.twipsPerPixel();
    std::vector<PenSegment> near;
    for (const Leader& g : strokes) {
        // Only a stroke that reaches the side's line, or a blank before it, within the band can
        // show there (a twip's room either way for the rounding of its crossing); a run of pixels
        // begins up to four pixels farther.
        if (std::max(g.x1, g.x2) < left - blank - 4 * pixel || std::min(g.x1, g.x2) > left + kEdgeSlack + 1 ||
            std::max(g.y1, g.y2) < lo - 1 || std::min(g.y1, g.y2) > hi + 1)
            continue;
        near.push_back({{g.x1, g.y1, g.x2, g.y2}, g.width});
        if (std::max(g.x1, g.x2) >= left - blank - 1 && showsAsMinus(near.back().s, left, blank, lo, hi))
            return true;
    }
    return runBefore(near, left, top, height, blank - minusReach_, pixel).has_value();
}

// The strokes of the drawing as it stands, each operation's once (a canvas cleared since starts
// them again).
void LabelsApart::refreshLines()
{
    const std::vector<DrawOp>& ops = c_.ops();
    if (ops.size() < linesOf_) {
        lines_.clear();
        linesOf_ = 0;
    }
    const std::size_t known = lines_.size();
    std::vector<Segment> segments;
    for (std::size_t i = linesOf_; i < ops.size(); ++i) {
        if (!strokes(ops[i], segments))
            continue;
        const bool point = pointSymbol(ops[i]);
        for (const Segment& s : segments)
            lines_.push_back({s.x1, s.y1, s.x2, s.y2, ops[i].width, ops[i].style == 0, point, i});
    }
    linesOf_ = ops.size();
    // The leaders drawn before learn of the lines drawn since (the later leaders among them).
    for (Tie& t : leaders_) {
        AlongLines along(Segment{t.line.x1, t.line.y1, t.line.x2, t.line.y2}, t.hidden, std::move(t.along));
        for (std::size_t k = known; k < lines_.size(); ++k)
            if (lines_[k].op != t.op && !lines_[k].point)
                along.add({lines_[k].x1, lines_[k].y1, lines_[k].x2, lines_[k].y2}, lines_[k].width);
        along.showing();
        t.along = along.parts();
    }
}

std::optional<LabelsApart::Measured> LabelsApart::measured(double x, double y, const std::vector<PrintItem>& items)
{
    const std::string text = labelText(items);
    const TextMetrics& m = c_.textMetrics();
    const auto ink = inkAlongRow(m, c_.font(), text);
    if (!ink || c_.surfaceWidth() <= 0 || c_.surfaceHeight() <= 0) {
        printLabel(c_, x, y, items);
        return std::nullopt;
    }
    const double width = m.textWidth(c_.font(), withoutTrailingBlanks(text));
    const double height = m.lineHeight(c_.font());
    // A label wider or higher than the picture cannot stand whole anywhere on it: printed at its
    // place, its drawing does not stand whole and its values are refused (`standsWhole`), rather than
    // the value left out unseen.
    if (width > c_.surfaceWidth() + kEdgeSlack || height > c_.surfaceHeight() + kEdgeSlack) {
        printLabel(c_, x, y, items);
        return std::nullopt;
    }
    refreshMarks();
    refreshLines();
    // The rule's place, moved inwards at the edge as printLabel moves it (and into its panel).
    return Measured{ink->first, ink->second, width, height,
                    insideRoomX(c_.toTwipsX(x), ink->first, ink->second, width),
                    insideRoom(c_.toTwipsY(y), height, c_.surfaceHeight()), startsWithFigure(text)};
}

bool LabelsApart::print(double x, double y, const std::vector<PrintItem>& items, LabelAxis axis, double least,
                        double most)
{
    const std::optional<Measured> at = measured(x, y, items);
    if (!at)
        return true;
    // Twips from here on.
    const double tx = at->tx, ty = at->ty, width = at->width, height = at->height;
    const double inkL = at->inkL, inkR = at->inkR;
    const bool vertical = axis == LabelAxis::Vertical;
    // Along the axis of the move: the label's start, its ink from its start; across it, its ink.
    const double start = vertical ? ty : tx;
    const double inkFrom = vertical ? 0 : inkL, inkTo = vertical ? height : inkR;
    const double acrossLo = vertical ? tx + inkL : ty, acrossHi = vertical ? tx + inkR : ty + height;
    // Where the label may start along the axis: whole on the surface, and with its patch in its room.
    double firstStart = 0, lastStart = (vertical ? c_.surfaceHeight() : c_.surfaceWidth()) - (vertical ? height : width);
    // The room a label keeps along its row: its patch reaches a blank beyond its ink.
    const double blank = labelMargin(c_.textMetrics(), c_.font());
    if (!vertical && room_) {
        firstStart = std::max(firstStart, room_->first + blank - inkL);
        lastStart = std::min(lastStart, room_->second - blank - inkR);
    }
    // The offsets allowed, in twips (a scale may run either way).
    double lo = vertical ? c_.toTwipsY(y + least) - c_.toTwipsY(y) : c_.toTwipsX(x + least) - c_.toTwipsX(x);
    double hi = vertical ? c_.toTwipsY(y + most) - c_.toTwipsY(y) : c_.toTwipsX(x + most) - c_.toTwipsX(x);
    if (lo > hi)
        std::swap(lo, hi);
    lo = std::min(lo, 0.0);
    hi = std::max(hi, 0.0);

    // Along a row the label's patch, a blank beyond its ink either side, meets neither another
    // label's ink ("-4641.02-5006.91" reads as one figure) nor a mark of the drawing (a support's
    // dot, a diagram's peak, a tick, an arrow's tail that would read as a minus sign). Lines one
    // above the other need nothing between them (a line's height holds its leading).
    std::vector<const Box*> across;
    for (const std::vector<Box>* boxes : {&kept_, &marks_, &named_})
        for (const Box& b : *boxes)
            if (vertical ? overlap(acrossLo - blank, acrossHi + blank, b.left, b.right)
                         : overlap(acrossLo, acrossHi, b.top, b.bottom))
                across.push_back(&b);
    const double before = vertical ? 0 : blank; // room kept before and after the label along the move
    // Nor does a stroke stop against its first figure (`stopsAgainst`): the strokes its patch's left
    // side may meet, where that side starts at `s` along a row or stands at the label's place.
    const double side = inkL - blank;
    const std::vector<Leader> lines =
        !at->figureFirst ? std::vector<Leader>{}
        : vertical ? strokesWithin(tx + side - blank - kEdgeSlack, ty + lo - minusReach_, tx + side + kEdgeSlack,
                                   ty + hi + height + minusReach_)
                   : strokesWithin(tx + lo + side - blank, ty - minusReach_, tx + hi + side, ty + height + minusReach_);
    // Nor does it stand on a leader drawn before it (of a value placed away from its mark in the
    // same drawing), which would then seem to tie this one: the stretch of each leader within the
    // label's band across the move, as it runs along it.
    // Its patch's band across the move: along a column the ink and a blank either side, along a row
    // the line.
    const double bandLo = vertical ? acrossLo - blank : acrossLo, bandHi = vertical ? acrossHi + blank : acrossHi;
    std::vector<std::pair<double, double>> ties;
    for (const Tie& t : leaders_) {
        const double a1 = vertical ? t.line.x1 : t.line.y1, a2 = vertical ? t.line.x2 : t.line.y2;
        const double b1 = vertical ? t.line.y1 : t.line.x1, b2 = vertical ? t.line.y2 : t.line.x2;
        double t0 = 0, t1 = 1;
        if (a1 == a2) {
            if (a1 <= bandLo || a1 >= bandHi)
                continue;
        } else {
            t0 = std::max(0.0, std::min((bandLo - a1) / (a2 - a1), (bandHi - a1) / (a2 - a1)));
            t1 = std::min(1.0, std::max((bandLo - a1) / (a2 - a1), (bandHi - a1) / (a2 - a1)));
            if (t0 >= t1)
                continue;
        }
        ties.emplace_back(std::min(b1 + (b2 - b1) * t0, b1 + (b2 - b1) * t1),
                          std::max(b1 + (b2 - b1) * t0, b1 + (b2 - b1) * t1));
    }
    auto clear = [&](double s) {
        for (const Box* b : across)
            if (vertical ? overlap(s + inkFrom, s + inkTo, b->top, b->bottom)
                         : overlap(s + inkFrom - before, s + inkTo + before, b->left, b->right))
                return false;
        for (const auto& [a, b] : ties)
            if (overlap(s + inkFrom - before, s + inkTo + before, a, b))
                return false;
        return !stopsAgainst(lines, (vertical ? tx : s) + side, vertical ? s : ty, height, blank);
    };
    // The nearest clear place lies at the rule's place or against a kept box, a mark or a leader,
    // or where a stroke meets its patch's left side just off its mid-height.
    std::vector<double> tries{start};
    for (const Box* b : across) {
        tries.push_back((vertical ? b->top : b->left) - inkTo - before);
        tries.push_back((vertical ? b->bottom : b->right) - inkFrom + before);
    }
    for (const auto& [a, b] : ties) {
        tries.push_back(a - inkTo - before);
        tries.push_back(b - inkFrom + before);
    }
    const auto [midLo, midHi] = keptBand(height);
    for (const Leader& g : lines) {
        if (vertical) {
            if (const auto yc = entersFromLeft({g.x1, g.y1, g.x2, g.y2}, tx + side)) {
                tries.push_back(*yc - midLo);
                tries.push_back(*yc - midHi);
            }
            for (const double ye : {g.y1, g.y2}) {
                tries.push_back(ye - midLo);
                tries.push_back(ye - midHi);
            }
            continue;
        }
        // Along a row: where the stroke lies within the minus band of the row, its patch starts
        // before it, at it, or a blank and the reach past it.
        double t0 = 0, t1 = 1;
        if (g.y1 != g.y2) {
            t0 = (ty + midLo - g.y1) / (g.y2 - g.y1);
            t1 = (ty + midHi - g.y1) / (g.y2 - g.y1);
            if (t0 > t1)
                std::swap(t0, t1);
            t0 = std::max(t0, 0.0);
            t1 = std::min(t1, 1.0);
        }
        if (t0 <= t1)
            for (const double t : {t0, t1}) {
                tries.push_back(g.x1 + (g.x2 - g.x1) * t - side);
                tries.push_back(g.x1 + (g.x2 - g.x1) * t + blank + minusReach_ - side);
            }
    }
    std::optional<double> best;
    for (const double s : tries) {
        const double shift = s - start;
        if (shift < lo - kEdgeSlack || shift > hi + kEdgeSlack)
            continue;
        if (s != start && (s < firstStart - kEdgeSlack || s > lastStart + kEdgeSlack))
            continue;
        if (!clear(s))
            continue;
        if (!best || std::fabs(shift) < std::fabs(*best - start) - kEdgeSlack)
            best = s;
    }
    if (!best)
        return false;
    const double nx = vertical ? tx : *best, ny = vertical ? *best : ty;
    kept_.push_back({nx + inkL, ny, nx + inkR, ny + height});
    // A label already at its place keeps its coordinates exactly (no round trip through twips).
    printLabel(c_, nx == c_.toTwipsX(x) ? x : c_.fromTwipsX(nx), ny == c_.toTwipsY(y) ? y : c_.fromTwipsY(ny), items);
    return true;
}

bool LabelsApart::printFanned(double x, double y, const std::vector<PrintItem>& items, bool above, LabelMark mark)
{
    // 160 seeded continuous beams: values far from their points untied 56 where 61 at the rows'
    // places alone, leaders running on 34 where 37.
    mark.atRuleAlone = true;
    const double half = c_.textWidth(labelText(items)) / 2;
    const double line = c_.fromTwipsY(c_.textMetrics().lineHeight(c_.font())) - c_.fromTwipsY(0);
    return print(x, y, items,
                 LabelRange{LabelAxis::Vertical, above ? -line : 0, above ? 0 : line, -half, half, mark});
}

namespace {

// The straight distance from a point to a box (0 inside it).
double distanceToBox(double x, double y, double left, double top, double right, double bottom)
{
    const double dx = std::max({left - x, 0.0, x - right});
    const double dy = std::max({top - y, 0.0, y - bottom});
    // Beside the box or above or below it, the distance across it alone, as exact and cheaper.
    if (dx == 0 || dy == 0)
        return dx + dy;
    return lengthOf(dx, dy);
}

// Whether a leader from (ax, ay) to (bx, by) meets the segment (cx, cy)-(dx, dy) beyond its mark
// (`hidden` twips round its start, where lines may leave it or pass beneath its point symbol, and
// nothing of the leader shows): crossing it, or through one of its ends (a leader through the joint
// of two lines of a polyline crosses the polyline).
bool segmentsCross(double ax, double ay, double bx, double by, double cx, double cy, double dx, double dy,
                   double hidden = 0)
{
    // Segments whose boxes lie apart meet nowhere (most of a drawing's lines, for each leader tried).
    const double slack = 2 * kEdgeSlack;
    if (std::max(cx, dx) < std::min(ax, bx) - slack || std::min(cx, dx) > std::max(ax, bx) + slack ||
        std::max(cy, dy) < std::min(ay, by) - slack || std::min(cy, dy) > std::max(ay, by) + slack)
        return false;
    const double len = lengthOf(bx - ax, by - ay);
    if (len <= 0)
        return false;
    // The part of the leader beyond its mark, as a fraction of its length.
    const double from = std::max(hidden, kEdgeSlack) / len;
    auto side = [](double px, double py, double qx, double qy, double rx, double ry) {
        return (qx - px) * (ry - py) - (qy - py) * (rx - px);
    };
    auto along = [&](double ex, double ey) { return ((ex - ax) * (bx - ax) + (ey - ay) * (by - ay)) / (len * len); };
    const double d1 = side(cx, cy, dx, dy, ax, ay), d2 = side(cx, cy, dx, dy, bx, by);
    const double d3 = side(ax, ay, bx, by, cx, cy), d4 = side(ax, ay, bx, by, dx, dy);
    if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0)) &&
        d1 / (d1 - d2) > from)
        return true;
    // An end of the segment on the leader.
    for (const auto& [ex, ey, d] : {std::tuple{cx, cy, d3}, std::tuple{dx, dy, d4}}) {
        if (std::fabs(d) / len > kEdgeSlack)
            continue;
        const double t = along(ex, ey);
        if (t > from && t <= 1 + kEdgeSlack / len)
            return true;
    }
    return false;
}

// How far a leader stops short of the label's patch: a pixel, so that its end (a mark reaching
// half its pen either way) lies clear of the patch whichever way it comes in.
constexpr double kLeaderGap = kTwipsPerScreenPixel;

// A leader crosses a solid line of its drawing only from a point shut in (`shutIn`), and then
// plainly across it: turned by 30 degrees at least from the line (`kLeastCross`), a pixel and a
// half at least from either end of it and from the leader's own end, where a reader sees the leader
// pass over the line rather than meet it, run along it, turn into it or end on it.
constexpr double kCrossFromEnds = 1.5 * kTwipsPerScreenPixel;
// How far a straight way out of a point must run clear for the point to be open: two lines of its
// label, as far as a leader that shows (two fifths of a line) and the label at its end need.
constexpr double kWayOutLines = 2;

// Whether a leader that crosses the segment `s` (as `segmentsCross` finds) crosses it plainly. A
// line drawn in pieces (a diagram's slope, a curve) runs on through the joints of its pieces: near
// a piece's end the crossing is plain unless `endNear` finds an end or a corner of the drawing's
// lines within a pixel and a half of it (`drawingEnds`).
bool crossesPlainly(const Segment& leader, const Segment& s, const EndNear& endNear)
{
    const double lx = leader.x2 - leader.x1, ly = leader.y2 - leader.y1, sx = s.x2 - s.x1, sy = s.y2 - s.y1;
    const double ll = lengthOf(lx, ly), sl = lengthOf(sx, sy);
    if (ll <= kEdgeSlack || sl <= kEdgeSlack)
        return false;
    const double den = lx * sy - ly * sx;
    if (std::fabs(den) / (ll * sl) < kLeastCross)
        return false;
    // Where along `s` the leader meets it, and where along the leader, as fractions of their lengths:
    // the leader passes on beyond the line as far as from the line's ends, rather than ending on it.
    const double u = ((s.x1 - leader.x1) * ly - (s.y1 - leader.y1) * lx) / den;
    const double t = ((s.x1 - leader.x1) * sy - (s.y1 - leader.y1) * sx) / den;
    if ((1 - t) * ll < kCrossFromEnds)
        return false;
    if (u * sl >= kCrossFromEnds && (1 - u) * sl >= kCrossFromEnds)
        return true;
    return !endNear(s.x1 + u * sx, s.y1 + u * sy, kCrossFromEnds);
}

// The ends and corners of the lines of `ops` (`drawingMarks`), leaders and texts aside (`skip`):
// where a line a leader crosses stops or turns. Their centres, twips.
std::vector<std::pair<double, double>> drawingEnds(const std::vector<DrawOp>& ops, const std::vector<bool>& skip)
{
    std::vector<DrawOp> lines;
    for (std::size_t i = 0; i < ops.size(); ++i)
        if (ops[i].type != DrawOp::Type::Text && ops[i].type != DrawOp::Type::Picture && !(i < skip.size() && skip[i]))
            lines.push_back(ops[i]);
    std::vector<std::pair<double, double>> ends;
    for (const DrawingMark& k : drawingMarks(lines))
        if (std::string_view(k.what) == "end" || std::string_view(k.what) == "corner")
            ends.emplace_back((k.box.left + k.box.right) / 2, (k.box.top + k.box.bottom) / 2);
    return ends;
}

bool endWithin(const std::vector<std::pair<double, double>>& ends, double x, double y, double reach)
{
    for (const auto& [ex, ey] : ends)
        if (lengthOf(ex - x, ey - y) < reach)
            return true;
    return false;
}

// Whether a point (px, py) is shut in: every straight way out of it, from `start` (beyond the mark
// that hides it) out to `reach` twips, that turns off each way a line meeting there runs on
// (`onward`, by `kLeastTurn`) and off each solid line that ends there (back along it), and, where
// the label's size is given, leaves room at its end for it (`w` by `h` twips beyond it: clear of
// the boxes, and with `roomClearOfLines` of the lines too), crosses a segment of `lines` (a solid
// line of its drawing, a leader) or passes through a box of `boxes` (a value printed round it,
// another point's symbol). The ways are tried two degrees apart.
bool shutIn(double px, double py, double start, double reach, const std::vector<std::pair<double, double>>& onward,
            const std::vector<Segment>& lines, const std::vector<InkBox>& boxes, double w, double h,
            bool roomClearOfLines)
{
    const bool room = w > 0 && h > 0;
    std::vector<const Segment*> nearLines, roomLines;
    for (const Segment& s : lines) {
        if (std::max(s.x1, s.x2) >= px - reach && std::min(s.x1, s.x2) <= px + reach &&
            std::max(s.y1, s.y2) >= py - reach && std::min(s.y1, s.y2) <= py + reach)
            nearLines.push_back(&s);
        if (room && roomClearOfLines && std::max(s.x1, s.x2) >= px - reach - w &&
            std::min(s.x1, s.x2) <= px + reach + w && std::max(s.y1, s.y2) >= py - reach - h &&
            std::min(s.y1, s.y2) <= py + reach + h)
            roomLines.push_back(&s);
    }
    std::vector<const InkBox*> nearBoxes;
    for (const InkBox& b : boxes)
        if (b.right >= px - reach - w && b.left <= px + reach + w && b.bottom >= py - reach - h &&
            b.top <= py + reach + h)
            nearBoxes.push_back(&b);
    // The ways back along the lines that end at the point (beneath its mark): a way out along one
    // lies along it, which no leader may.
    std::vector<std::pair<double, double>> back;
    for (const Segment* s : nearLines)
        for (const auto& [nx, ny, fx, fy] :
             {std::tuple{s->x1, s->y1, s->x2, s->y2}, std::tuple{s->x2, s->y2, s->x1, s->y1}}) {
            const double len = lengthOf(fx - px, fy - py);
            if (lengthOf(nx - px, ny - py) <= start && len > start)
                back.emplace_back((fx - px) / len, (fy - py) / len);
        }
    constexpr int kWays = 180;
    for (int k = 0; k < kWays; ++k) {
        const double a = k * 2 * std::numbers::pi / kWays, ux = std::cos(a), uy = std::sin(a);
        const double ex = px + ux * reach, ey = py + uy * reach;
        if (continuesOne(px, py, ex, ey, onward) || continuesOne(px, py, ex, ey, back))
            continue;
        bool blocked = false;
        for (const Segment* s : nearLines)
            if ((blocked = segmentsCross(px, py, ex, ey, s->x1, s->y1, s->x2, s->y2, start)))
                break;
        const Segment way{px + ux * start, py + uy * start, ex, ey};
        for (std::size_t j = 0; j < nearBoxes.size() && !blocked; ++j)
            blocked = crosses(way, nearBoxes[j]->left, nearBoxes[j]->top, nearBoxes[j]->right, nearBoxes[j]->bottom);
        // A way out leads somewhere only where the label finds room at its end, beyond it (a way
        // between the labels of a spot's other situations, that ends against one, does not).
        const double l = ux > 0.3 ? ex : ux < -0.3 ? ex - w : ex - w / 2;
        const double t = uy > 0.3 ? ey : uy < -0.3 ? ey - h : ey - h / 2;
        for (std::size_t j = 0; j < nearBoxes.size() && !blocked && room; ++j)
            blocked = overlap(l, l + w, nearBoxes[j]->left, nearBoxes[j]->right) &&
                      overlap(t, t + h, nearBoxes[j]->top, nearBoxes[j]->bottom);
        // Nor where a line of the drawing passes through it: a label there would stand over it.
        for (std::size_t j = 0; j < roomLines.size() && !blocked; ++j)
            blocked = crosses(*roomLines[j], l, t, l + w, t + h);
        if (!blocked)
            return false;
    }
    return true;
}

} // namespace

bool LabelsApart::print(double x, double y, const std::vector<PrintItem>& items, const LabelRange& r)
{
    lastRanOn_ = false;
    lastCrossed_ = false;
    lastStacked_ = false;
    lastFarUntied_ = false;
    if (!r.by && r.acrossLeast == 0 && r.acrossMost == 0)
        return print(x, y, items, r.axis, r.least, r.most);
    const std::optional<Measured> at = measured(x, y, items);
    if (!at)
        return true;
    // Twips from here on: the rule's place, the ink from the label's start, the blank its patch keeps
    // either side along its row.
    const double tx = at->tx, ty = at->ty, width = at->width, height = at->height;
    const double inkL = at->inkL, inkR = at->inkR;
    const double blank = labelMargin(c_.textMetrics(), c_.font());
    double xFirst = 0, xLast = c_.surfaceWidth() - width;
    const double yFirst = 0, yLast = c_.surfaceHeight() - height;
    if (room_) {
        xFirst = std::max(xFirst, room_->first + blank - inkL);
        xLast = std::min(xLast, room_->second - blank - inkR);
    }
    // The offsets allowed from the rule's place, in twips (a scale may run either way).
    auto offsets = [&](double least, double most, bool alongX) {
        double lo = alongX ? c_.toTwipsX(x + least) - c_.toTwipsX(x) : c_.toTwipsY(y + least) - c_.toTwipsY(y);
        double hi = alongX ? c_.toTwipsX(x + most) - c_.toTwipsX(x) : c_.toTwipsY(y + most) - c_.toTwipsY(y);
        if (lo > hi)
            std::swap(lo, hi);
        return std::pair{std::min(lo, 0.0), std::max(hi, 0.0)};
    };
    const bool vertical = r.axis == LabelAxis::Vertical;
    const auto [dxLo, dxHi] = vertical ? offsets(r.acrossLeast, r.acrossMost, true) : offsets(r.least, r.most, true);
    const auto [dyLo, dyHi] = vertical ? offsets(r.least, r.most, false) : offsets(r.acrossLeast, r.acrossMost, false);

    // The mark the label stands by, and the other marks values stand by (one on its own spot, a
    // second situation of the same eccentricities, is no other).
    std::optional<Box> own;
    double px = 0, py = 0;
    std::vector<const Box*> others;
    int onSpot = 1; // the values that stand by the label's spot, its own included
    double spotReach = 0; // marks whose centres lie nearer are drawn on the label's spot
    if (r.by) {
        px = c_.toTwipsX(r.by->x);
        py = c_.toTwipsY(r.by->y);
        const double rx = std::fabs(c_.toTwipsX(r.by->x + r.by->reach) - px);
        const double ry = std::fabs(c_.toTwipsY(r.by->y + r.by->reach) - py);
        own = Box{px - rx, py - ry, px + rx, py + ry};
        // Two points whose marks meet (centres within twice a reach), or that lie nearer than a
        // label can tell apart (two fifths of a line: the two corners of a small jump of a shear
        // diagram), stand on one spot.
        int spot = 0;
        spotReach = std::max(2 * std::max(rx, ry), kPlainlyApart * height);
        for (const Box& v : values_)
            if (lengthOf((v.left + v.right) / 2 - px, (v.top + v.bottom) / 2 - py) >= spotReach)
                others.push_back(&v);
            else
                ++spot;
        if (r.by->stacksOnSpot)
            onSpot = std::max(onSpot, spot);
        // By their centres from left to right: a place is judged against the marks near it alone.
        std::sort(others.begin(), others.end(),
                  [](const Box* a, const Box* b) { return a->left + a->right < b->left + b->right; });
    }

    // The boxes that may be in the way: those near the places the label may take.
    double wl = tx + dxLo, wr = tx + dxHi + width, wt = ty + dyLo, wb = ty + dyHi + height;
    if (own) {
        wl = std::min(wl, own->left - height - width - blank);
        wr = std::max(wr, own->right + height + width + blank);
        wt = std::min(wt, own->top - 2 * height);
        wb = std::max(wb, own->bottom + 2 * height);
    }
    std::vector<Box> near;
    auto gather = [&](std::vector<Box>& out) {
        for (const std::vector<Box>* boxes : {&kept_, &marks_, &named_})
            for (const Box& b : *boxes)
                if (overlap(wl - blank, wr + blank, b.left, b.right) && overlap(wt, wb, b.top, b.bottom))
                    out.push_back(b);
    };
    gather(near);
    if (own)
        near.push_back(*own);
    // The strokes that may stop against its first figure (`stopsAgainst`).
    std::vector<Leader> lines =
        at->figureFirst ? strokesWithin(wl - 2 * blank, wt, wr + blank, wb) : std::vector<Leader>{};
    auto clear = [&](double sx, double sy) {
        const double l = sx + inkL - blank, rt = sx + inkR + blank, t = sy, b = sy + height;
        for (const Box& k : near)
            if (overlap(l, rt, k.left, k.right) && overlap(t, b, k.top, k.bottom))
                return false;
        for (const Tie& s : leaders_)
            if (crosses(Segment{s.line.x1, s.line.y1, s.line.x2, s.line.y2}, l, t, rt, b))
                return false;
        return !stopsAgainst(lines, l, t, height, blank);
    };

    // Where the nearest clear place may start: at the rule's place, against a box in the way on
    // either side, or round the mark (beside it, centred on it, above or below it).
    std::vector<double> xs{tx}, ys{ty};
    for (const Box& b : near) {
        xs.push_back(b.left - blank - inkR);
        xs.push_back(b.right + blank - inkL);
        ys.push_back(b.top - height);
        ys.push_back(b.bottom);
    }
    if (own) {
        xs.push_back(own->right + blank - inkL);
        xs.push_back(own->left - blank - inkR);
        xs.push_back(px - (inkL + inkR) / 2);
        ys.push_back(own->bottom);
        ys.push_back(own->top - height);
        ys.push_back(py - height / 2);
    }
    std::sort(xs.begin(), xs.end());
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
    std::sort(ys.begin(), ys.end());
    ys.erase(std::unique(ys.begin(), ys.end()), ys.end());

    struct Place {
        bool bare;     // no leader needed: by its own mark (or no mark)
        bool nearest;  // nearer its own mark than any other labelled mark
        double d;      // distance from its mark, or its move
        double across; // its move across the axis
        double sx, sy;
    };
    // How a place stands to the mark: its distance, and whether a reader pairs it with the mark
    // alone (`bare`): within a line of it (within as many lines as values stand by its spot, where
    // they stack: their labels stacked round one point are read as that point's), and plainly nearer to it than to
    // any other mark a value stands by, by two fifths of a line (5 pixels at 8 points): a label a
    // pixel or two nearer its own point than another, both touching it, is read as the other's as
    // often. A place as near as that to another mark (a label touching another point, leader or
    // not, is read as that point's) is no place for it (`fit`).
    const double plainly = kPlainlyApart * height;
    struct Verdict {
        bool fit, bare, nearest; // nearest: nearer its own mark than any other, if not plainly
        double d;
    };
    auto judge = [&](double sx, double sy) {
        const double l = sx + inkL, rt = sx + inkR, t = sy, b = sy + height;
        if (!own)
            return Verdict{true, true, true, lengthOf(sx - tx, sy - ty)};
        const double d = distanceToBox(px, py, l, t, rt, b);
        Verdict v{true, d <= onSpot * height + kEdgeSlack, true, d};
        // A mark farther off along either axis than what could still change the verdict leaves it
        // as it stands (its straight distance is no less): most of the picture's marks, for the
        // places tried far out. Those farther off across than what is still to be settled are not
        // looked at: first whether it fits (the marks within two fifths of a line), then, while it
        // may still stand by its mark alone or nearer it than any other, the marks within its
        // distance and two fifths of a line.
        auto within = [&](double reach, bool fitToo) {
            const auto first = std::lower_bound(others.begin(), others.end(), 2 * (l - reach),
                                                [](const Box* o, double x2) { return o->left + o->right < x2; });
            for (auto it = first; it != others.end() && (*it)->left + (*it)->right <= 2 * (rt + reach); ++it) {
                const Box* o = *it;
                const double ox = (o->left + o->right) / 2, oy = (o->top + o->bottom) / 2;
                const double least = std::max({l - ox, ox - rt, t - oy, oy - b});
                if ((!v.bare || least > d + plainly) && (!v.nearest || least > d) && (!fitToo || least >= plainly))
                    continue;
                const double e = distanceToBox(ox, oy, l, t, rt, b);
                v.bare = v.bare && e > d + plainly;
                v.fit = v.fit && (!fitToo || e >= plainly);
                v.nearest = v.nearest && e > d;
                if (!fitToo && !v.bare && !v.nearest)
                    return;
            }
        };
        within(plainly, true);
        if (v.bare || v.nearest)
            within(d + plainly, false);
        return v;
    };
    // The ways the lines drawn so far that meet at the mark run on beyond it (a diagram's line that
    // ends at its point, an axis through it, a leader of a value of its spot): a leader that leaves
    // the mark along one of them, within `kLeastTurn`, reads as that line reaching the value.
    std::vector<std::pair<double, double>> onward;
    if (own) {
        const double reach = std::max(std::min(own->right - px, own->bottom - py), kTwipsPerScreenPixel);
        for (const Stroke& q : lines_)
            if (!q.point)
                runsOnBeyond({q.x1, q.y1, q.x2, q.y2}, px, py, reach, onward);
    }
    std::vector<std::pair<double, double>> by; // the ways the leader tried runs on beyond an earlier one's mark
    // Whether a leader from the mark towards (nx, ny) runs on from a line that meets there, or,
    // passing by the mark of a leader drawn before (of a value of its spot), makes that leader run
    // on from it.
    auto runsOn = [&](double nx, double ny) {
        if (continuesOne(px, py, nx, ny, onward))
            return true;
        for (const Tie& q : leaders_) {
            by.clear();
            runsOnBeyond({px, py, nx, ny}, q.line.x1, q.line.y1, std::max(q.hidden, kTwipsPerScreenPixel), by);
            if (continuesOne(q.line.x1, q.line.y1, q.line.x2, q.line.y2, by))
                return true;
        }
        return false;
    };
    bool turnFree = false;  // a leader may run on from a line: the last resort of a point shut in
    bool crossFree = false; // a leader may cross a line plainly: the resort of a point shut in
    // Whether the leader found crosses a solid line of the drawing (`lastCrossed`).
    auto acrossALine = [&](const Tie& t) {
        for (const Stroke& q : lines_)
            if (q.solid && !q.point &&
                segmentsCross(t.line.x1, t.line.y1, t.line.x2, t.line.y2, q.x1, q.y1, q.x2, q.y2, t.hidden))
                return true;
        return false;
    };
    // Whether an end or a corner of the drawing's lines (its leaders aside) lies near a point:
    // found once for this label, where a leader first crosses a line near the joint of two of its
    // pieces. Only the last resort of a value that would be left out (`setLeftOutMayJoin`) crosses
    // a line at a joint of its pieces (`piecesJoin`); the leaders across from a point shut in keep
    // clear of every piece's ends otherwise, as the placings of the drawings that need no more were
    // found with.
    bool piecesJoin = false;
    std::optional<std::vector<bool>> leaderOps; // the operations that draw a leader, found once
    auto leadersDrawn = [&]() -> const std::vector<bool>& {
        if (!leaderOps) {
            leaderOps.emplace(c_.ops().size(), false);
            for (const Tie& q : leaders_)
                if (q.op < leaderOps->size())
                    (*leaderOps)[q.op] = true;
        }
        return *leaderOps;
    };
    auto leaderOp = [&](std::size_t op) { return op < leadersDrawn().size() && leadersDrawn()[op]; };
    std::optional<std::vector<std::pair<double, double>>> ends;
    const EndNear endNear = [&](double x, double y, double reach) {
        if (!ends)
            ends = drawingEnds(c_.ops(), leadersDrawn());
        return endWithin(*ends, x, y, reach);
    };
    const EndNear everyPieceEnds = [](double, double, double) { return true; };
    // The leader from the mark to a pixel short of the patch, when it crosses no other value, mark
    // or leader.
    auto leaderToPoint = [&](double nx, double ny) -> std::optional<Tie> {
        // A leader shows beyond its mark by two fifths of a line at least: a shorter one, hidden by
        // the point it starts from, ties nothing.
        const double len = lengthOf(nx - px, ny - py);
        if (len - std::max(own->right - px, own->bottom - py) < plainly)
            return std::nullopt;
        // It turns off every line that meets at the mark.
        if (!turnFree && runsOn(nx, ny))
            return std::nullopt;
        const Leader s{px, py, nx - (nx - px) / len * kLeaderGap, ny - (ny - py) / len * kLeaderGap};
        // Beneath its own mark nothing of it shows: a line there (another situation's ray passing
        // beneath the point) is not crossed.
        const double hidden = std::min(own->right - px, own->bottom - py);
        // Its pen reaches half a pixel beside it, and its end is a mark as far either way.
        const Segment seg{s.x1, s.y1, s.x2, s.y2};
        const double pen = kTwipsPerScreenPixel / 2;
        // It may pass beneath the label of a value on its own spot (a stack of labels round one
        // point, each tied to it), never beneath another's, and never ends beneath one.
        auto ofSpot = [&](const Box& k) {
            for (const ByMark& b : byMarks_)
                if (b.label.left == k.left && b.label.top == k.top && b.label.right == k.right &&
                    b.label.bottom == k.bottom && lengthOf(b.x - px, b.y - py) < spotReach)
                    return true;
            return false;
        };
        for (const Box& k : kept_) {
            const double l2 = k.left - blank - pen, t2 = k.top - pen, r2 = k.right + blank + pen, b2 = k.bottom + pen;
            if (crosses(seg, l2, t2, r2, b2) &&
                (!ofSpot(k) || (s.x2 > l2 && s.x2 < r2 && s.y2 > t2 && s.y2 < b2)))
                return std::nullopt;
        }
        // It passes beside another point, not over it.
        for (const Box* o : others)
            if (crosses(seg, o->left - pen, o->top - pen, o->right + pen, o->bottom + pen))
                return std::nullopt;
        for (const Tie& q : leaders_)
            if (segmentsCross(s.x1, s.y1, s.x2, s.y2, q.line.x1, q.line.y1, q.line.x2, q.line.y2, hidden))
                return std::nullopt;
        // Nor does it cross a solid line of the drawing (an axis, a diagram's own strokes, a ray, a
        // box's side, an arc): a leader across the beam's axis reads as a mark of the diagram. Dashed
        // lines (a grid) it may cross. The drawing draws its lines before its labels, so that every
        // line is known here (`leadersAcrossLines` finds a leader across a line drawn after).
        // From a point shut in, it may cross them plainly (`crossFree`).
        for (const Stroke& q : lines_)
            if (q.solid && !q.point && segmentsCross(s.x1, s.y1, s.x2, s.y2, q.x1, q.y1, q.x2, q.y2, hidden) &&
                (!crossFree || !crossesPlainly(seg, Segment{q.x1, q.y1, q.x2, q.y2}, piecesJoin ? endNear : everyPieceEnds)))
                return std::nullopt;
        // Nor, passing beneath a value of its own spot, does it stop against its first figure.
        if (stopsAgainstAValue(s))
            return std::nullopt;
        // Nor does it lie along a line, solid or dashed, or another leader (the leaders drawn are
        // lines of the drawing by now), where a reader cannot see it (a leader up a shear
        // diagram's jump): beyond a short stretch where it leaves its mark beside a line, it runs
        // more than a pixel from every line; nor does it lay another leader along itself.
        AlongLines along(seg, hidden);
        for (const Stroke& q : lines_)
            if (!q.point)
                along.add({q.x1, q.y1, q.x2, q.y2}, q.width, piecesJoin && !leaderOp(q.op) ? &endNear : nullptr);
        if (along.laidAlong(plainly))
            return std::nullopt;
        for (const Tie& q : leaders_) {
            AlongLines other(Segment{q.line.x1, q.line.y1, q.line.x2, q.line.y2}, q.hidden, q.along);
            if (other.add(seg, 1) > 0 && other.laidAlong(q.stretch))
                return std::nullopt;
        }
        along.showing();
        return Tie{s, hidden, plainly, 0, along.parts()};
    };
    // The leader to the nearest point of the patch (`elsewhere` false); else to the ends or the
    // middle of the patch's sides that face the mark, the shortest first, where its end stands
    // clear of the patch (where that one may not be drawn: it would run up the line its mark
    // stands on).
    const MinusBand band = keptBand(height);
    auto leader = [&](double sx, double sy, bool elsewhere) -> std::optional<Tie> {
        const double l = sx + inkL - blank, rt = sx + inkR + blank, t = sy, b = sy + height;
        const double nearestX = std::clamp(px, l, rt), nearestY = std::clamp(py, t, b);
        // Nor does it come in to the left side of a value that starts with a figure within its
        // minus band, along the row: its end, a pixel short of the patch, reads as a minus sign;
        // nor, a pixel or two beside the lines before it, does it set a run with them there.
        auto leaderTo = [&](double nx, double ny) -> std::optional<Tie> {
            std::optional<Tie> tie = leaderToPoint(nx, ny);
            if (!tie || !at->figureFirst)
                return tie;
            const Segment pen = reaching({tie->line.x1, tie->line.y1, tie->line.x2, tie->line.y2}, 1);
            if (showsAsMinus(pen, l, blank, t + band.top, t + band.bottom) ||
                joinsARunAgainst({pen.x1, pen.y1, pen.x2, pen.y2}, l, t, height, blank))
                return std::nullopt;
            return tie;
        };
        if (!elsewhere)
            return leaderTo(nearestX, nearestY);
        std::vector<std::pair<double, double>> ends;
        if (py < t || py > b)
            for (const double ex : {l, rt, (l + rt) / 2})
                ends.emplace_back(ex, py < t ? t : b);
        if (px < l || px > rt)
            for (const double ey : {t, b, (t + b) / 2})
                ends.emplace_back(px < l ? l : rt, ey);
        auto length = [&](const std::pair<double, double>& e) { return lengthOf(e.first - px, e.second - py); };
        std::stable_sort(ends.begin(), ends.end(), [&](const auto& e, const auto& f) { return length(e) < length(f); });
        const double pen = kTwipsPerScreenPixel / 2;
        for (std::size_t k = 0; k < ends.size(); ++k) {
            const auto [ex, ey] = ends[k];
            const double len = length(ends[k]);
            // Tried already: the nearest point, or a corner shared by two sides.
            auto same = [&](double x, double y) { return lengthOf(ex - x, ey - y) <= kEdgeSlack; };
            bool tried = same(nearestX, nearestY) || len <= kLeaderGap;
            for (std::size_t j = 0; j < k && !tried; ++j)
                tried = same(ends[j].first, ends[j].second);
            if (tried)
                continue;
            // Its end, a pixel short of the patch along it, reaches half a pixel either way.
            const double x2 = ex - (ex - px) / len * kLeaderGap, y2 = ey - (ey - py) / len * kLeaderGap;
            if (overlap(x2 - pen, x2 + pen, l, rt) && overlap(y2 - pen, y2 + pen, t, b))
                continue;
            if (auto tie = leaderTo(ex, ey))
                return tie;
        }
        return std::nullopt;
    };

    // The boxes and strokes near a place tried away from the rule's place and the mark (`near`,
    // `lines`), for `clear` to judge it by.
    auto nearPlace = [&](double sx, double sy) {
        wl = sx + inkL - blank;
        wr = sx + inkR + blank;
        wt = sy;
        wb = sy + height;
        near.clear();
        gather(near);
        near.push_back(*own);
        if (at->figureFirst)
            lines = strokesWithin(wl - 2 * blank, wt, wr + blank, wb);
    };
    // The places stacked against the label of a value of its spot that a leader ties: on the row
    // above that label or below it (the upper corner's value above first), its ink starting where
    // that label's does or ending where it ends; else on that label's row, after it or before it,
    // a patch's blanks between them. The first clear one that touches no other mark a value stands
    // by.
    auto stackedOnTiedMate = [&]() -> std::optional<Place> {
        for (auto b = byMarks_.rbegin(); b != byMarks_.rend(); ++b) {
            if (lengthOf(b->x - px, b->y - py) >= spotReach)
                continue;
            const Box& m = b->label;
            const Box patch{m.left - blank, m.top, m.right + blank, m.bottom};
            bool tied = false;
            for (const Tie& q : leaders_)
                tied = tied || (lengthOf(q.line.x1 - b->x, q.line.y1 - b->y) <= kEdgeSlack &&
                                distanceToBox(q.line.x2, q.line.y2, patch.left, patch.top, patch.right, patch.bottom) <=
                                    2 * kLeaderGap);
            if (!tied)
                continue;
            const bool aboveFirst = py <= b->y;
            std::vector<std::pair<double, double>> stacks;
            for (const double sy : {aboveFirst ? m.top - height : m.bottom, aboveFirst ? m.bottom : m.top - height})
                for (const double sx : {m.left - inkL, m.right - inkR})
                    stacks.emplace_back(sx, sy);
            stacks.emplace_back(m.right + 2 * blank - inkL, m.top);
            stacks.emplace_back(m.left - 2 * blank - inkR, m.top);
            for (const auto& [sx, sy] : stacks) {
                if (sx < xFirst - kEdgeSlack || sx > xLast + kEdgeSlack || sy < yFirst - kEdgeSlack ||
                    sy > yLast + kEdgeSlack)
                    continue;
                nearPlace(sx, sy);
                if (!clear(sx, sy) || !judge(sx, sy).fit)
                    continue;
                return Place{false, false, distanceToBox(px, py, sx + inkL, sy, sx + inkR, sy + height), 0, sx, sy};
            }
        }
        return std::nullopt;
    };
    std::optional<Place> best, untied;
    std::optional<Tie> tie;
    if (own && r.by->atRuleAlone) {
        // A place the drawing chose, or the nearest to it within the range, a pixel apart: taken
        // where nothing is in the way, touching no other mark, and tied to its mark where a reader
        // would not pair it with that mark alone.
        std::vector<std::pair<double, double>> moves;
        for (double dx = std::ceil(dxLo / kTwipsPerScreenPixel) * kTwipsPerScreenPixel; dx <= dxHi + kEdgeSlack;
             dx += kTwipsPerScreenPixel)
            for (double dy = std::ceil(dyLo / kTwipsPerScreenPixel) * kTwipsPerScreenPixel; dy <= dyHi + kEdgeSlack;
                 dy += kTwipsPerScreenPixel)
                if (tx + dx >= xFirst - kEdgeSlack && tx + dx <= xLast + kEdgeSlack && ty + dy >= yFirst - kEdgeSlack &&
                    ty + dy <= yLast + kEdgeSlack)
                    moves.emplace_back(dx, dy);
        std::stable_sort(moves.begin(), moves.end(), [](const auto& a, const auto& b) {
            return lengthOf(a.first, a.second) < lengthOf(b.first, b.second);
        });
        for (const auto& [dx, dy] : moves) {
            const double sx = tx + dx, sy = ty + dy;
            nearPlace(sx, sy);
            const Verdict v = judge(sx, sy);
            if (!clear(sx, sy) || !v.fit)
                continue;
            if (!v.bare && !(tie = leader(sx, sy, false)) && !(tie = leader(sx, sy, true)))
                continue;
            best = Place{v.bare, v.nearest, v.d, std::fabs(dx), sx, sy};
            break;
        }
        if (!best)
            return false;
    }
    // The rule's place where nothing is in the way, and a reader pairs it with its mark.
    if (!best && clear(tx, ty) && judge(tx, ty).bare)
        best = Place{true, true, 0, 0, tx, ty};
    if (!best) {
        // Beside those, for a label that stands by a mark, places out from the mark in sixteen
        // directions at one to six lines: where a crowd of points leaves no room near them, a
        // leader finds its way out between them.
        std::vector<std::pair<double, double>> starts;
        for (const double sx : xs)
            for (const double sy : ys)
                starts.emplace_back(sx, sy);
        // Out from the mark in `directions` directions at each of `distances` lines.
        auto round = [&](int directions, std::initializer_list<double> distances) {
            for (const double lines : distances)
                for (int k = 0; k < directions; ++k) {
                    const double a = k * 2 * std::numbers::pi / directions, cx = std::cos(a), cy = std::sin(a);
                    const double ex = px + cx * ((own->right - own->left) / 2 + lines * height);
                    const double ey = py + cy * ((own->bottom - own->top) / 2 + lines * height);
                    const double l = cx > 0.3 ? ex + blank : cx < -0.3 ? ex - blank - (inkR - inkL) : ex - (inkR - inkL) / 2;
                    const double t = cy > 0.3 ? ey : cy < -0.3 ? ey - height : ey - height / 2;
                    starts.emplace_back(l - inkL, t);
                }
        };
        // And, where no leader finds its way from those, in 32 directions at more distances.
        auto roundMore = [&] { round(32, {1.0, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0, 3.5, 4.0, 5.0, 6.0}); };
        if (own)
            round(16, {1.0, 1.5, 2.0, 3.0, 4.0, 6.0});
        const std::vector<std::pair<double, double>> startsFirst = starts;
        auto placesOf = [&](const std::vector<std::pair<double, double>>& at) {
            std::vector<Place> places;
            for (const auto& [sx, sy] : at) {
                const bool rule = sx == tx && sy == ty;
                if (!rule && (sx < xFirst - kEdgeSlack || sx > xLast + kEdgeSlack || sy < yFirst - kEdgeSlack ||
                              sy > yLast + kEdgeSlack))
                    continue;
                const bool inRange = sx - tx >= dxLo - kEdgeSlack && sx - tx <= dxHi + kEdgeSlack &&
                                     sy - ty >= dyLo - kEdgeSlack && sy - ty <= dyHi + kEdgeSlack;
                if (!inRange)
                    continue;
                // Never touching another labelled mark, leader or not.
                const Verdict v = judge(sx, sy);
                if (!v.fit)
                    continue;
                places.push_back({v.bare, v.nearest, v.d, std::fabs(vertical ? sx - tx : sy - ty), sx, sy});
            }
            // By the mark alone first, then the nearest; of two as near, the one that moves least
            // across its axis. A label without a mark moves along its axis where it can (its
            // drawing's axis says which member or storey it belongs to) and beside it only where it
            // cannot.
            const bool alongFirst = !own;
            std::sort(places.begin(), places.end(), [alongFirst](const Place& a, const Place& b) {
                if (a.bare != b.bare)
                    return a.bare;
                if (alongFirst && (a.across > kEdgeSlack) != (b.across > kEdgeSlack))
                    return a.across <= kEdgeSlack;
                if (std::fabs(a.d - b.d) > kEdgeSlack)
                    return a.d < b.d;
                return a.across < b.across - kEdgeSlack;
            });
            return places;
        };
        // Each place with its leader to the nearest point of its patch first. Where no leader may
        // be drawn so (each would run along a line of the drawing, cross one, or run on from one),
        // places round the mark in 32 directions at more distances too, each with its leader to the
        // nearest point of its patch or to another point of the side that faces the mark; last,
        // the places at the far ends of its range across, on the rows of those tried first; only
        // where none finds its way either may a label stand untied.
        std::size_t firstStarts = 0; // the places tried first
        for (int pass = 0; pass < (own ? 3 : 1) && !best; ++pass) {
            if (pass == 1) {
                firstStarts = starts.size();
                roundMore();
            }
            if (pass == 2) {
                // On the rows of the places tried first, the places as far either way as its
                // range and its picture allow: from a point on a jump or an axis a leader to a
                // value out there turns off the line where one to a nearer value above or below
                // would run on from it, and by a point near the picture's edge a value may stand
                // there by it.
                std::vector<double> rows;
                for (std::size_t k = 0; k < firstStarts; ++k)
                    rows.push_back(starts[k].second);
                std::sort(rows.begin(), rows.end());
                rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
                starts.clear();
                for (const double sy : rows)
                    for (const double sx : {std::max(xFirst, tx + dxLo), std::min(xLast, tx + dxHi)})
                        starts.emplace_back(sx, sy);
            }
            for (const Place& p : placesOf(starts)) {
                if (!clear(p.sx, p.sy))
                    continue;
                if (own && !p.bare) {
                    tie = leader(p.sx, p.sy, pass > 0);
                    if (!tie) {
                        // A row of values too crowded for leaders (the end moments of twenty short
                        // spans) may leave a label untied, at the nearest place nearer its own mark
                        // than any other and touching none; never nearer another, where a reader
                        // pairs it with that one: with no such place it is left out.
                        if (pass == 0 && !r.by->tiedWhenFar && p.nearest && !untied)
                            untied = p;
                        continue;
                    }
                }
                best = p;
                break;
            }
        }
        // Where no leader finds its way from those (a point shut in by the lines round it, where
        // every leader to a place near it crosses one or runs on from one, or by the values of the
        // points round it), the places of its picture within `kLastReach` lines of its mark, half a
        // line apart either way, beyond its range too, the nearest first: the value moves to the
        // nearest one a leader reaches, rather than standing far from its point untied or being
        // left out. Of those, the nearest few dozen clear ones are tried where it may stand untied
        // nearer its point than any other (a value farther off is read as its point's no better,
        // leader or not), a few hundred where it would be left out (a crowd of twenty equal spans
        // of 20 m under 150 kN/m, its shears 600 twips wide over spans of 230).
        constexpr double kLastReach = 10;
        double lastReach = kLastReach;
        std::vector<std::pair<double, std::pair<double, double>>> far;
        std::vector<std::optional<Verdict>> farVerdicts; // each of those places, once judged
        auto farPlace = [&](int tries) {
            if (far.empty()) {
                const double reach = lastReach * height, step = height / 2;
                wl = px - reach - width - blank;
                wr = px + reach + width + blank;
                wt = py - reach - height;
                wb = py + reach + height;
                near.clear();
                gather(near);
                near.push_back(*own);
                if (at->figureFirst)
                    lines = strokesWithin(wl - 2 * blank, wt, wr + blank, wb);
                const double x0 = std::max(xFirst, px - reach - (inkR - inkL)), x1 = std::min(xLast, px + reach);
                const double y0 = std::max(yFirst, py - reach - height), y1 = std::min(yLast, py + reach);
                for (double sy = y0; sy <= y1 + kEdgeSlack; sy += step)
                    for (double sx = x0; sx <= x1 + kEdgeSlack; sx += step) {
                        const double ax = std::min(sx, x1), ay = std::min(sy, y1);
                        far.push_back({distanceToBox(px, py, ax + inkL, ay, ax + inkR, ay + height), {ax, ay}});
                    }
                std::stable_sort(far.begin(), far.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
                farVerdicts.assign(far.size(), std::nullopt);
            }
            int tried = 0;
            for (std::size_t i = 0; i < far.size(); ++i) {
                const auto [sx, sy] = far[i].second;
                // Judged once for every search of these places: neither the marks nor what may be
                // in the way change while this label is placed.
                if (!farVerdicts[i]) {
                    const Verdict w = judge(sx, sy);
                    farVerdicts[i] = w.fit && clear(sx, sy) ? w : Verdict{false, false, false, 0};
                }
                const Verdict v = *farVerdicts[i];
                if (!v.fit)
                    continue;
                if (++tried > tries)
                    break;
                if ((tie = leader(sx, sy, true))) {
                    best = Place{false, v.nearest, v.d, 0, sx, sy};
                    return;
                }
                // Where no leader is reached either, a drawing of crowded rows lets it stand
                // untied at the nearest of them nearer its own point than any other.
                if (!r.by->tiedWhenFar && v.nearest && !untied)
                    untied = Place{false, true, v.d, 0, sx, sy};
            }
        };
        // The same, over the whole picture, every clear place tried.
        auto farPlaceAnywhere = [&] {
            far.clear();
            lastReach = std::max(c_.surfaceWidth(), c_.surfaceHeight()) / height;
            farPlace(std::numeric_limits<int>::max());
        };
        if (!best && own)
            farPlace(untied ? 40 : 400);
        // Where the point is shut in (`shutIn`: every straight way out of it, turned off the lines
        // that meet there, crosses a line, a value or a point within two lines), its value is tied
        // by a leader that crosses the lines in its way plainly (`crossesPlainly`), to the first
        // place round its mark one reaches, else among the places farther off, rather than standing
        // farther than a line from its point untied, or running on from a line, or left out.
        if (!best && own && mayCross_ && (!untied || untied->d > height)) {
            std::vector<Segment> solid;
            for (const Stroke& q : lines_)
                if (q.solid && !q.point)
                    solid.push_back({q.x1, q.y1, q.x2, q.y2});
            std::vector<InkBox> values;
            for (const Box& k : kept_)
                values.push_back({k.left, k.top, k.right, k.bottom});
            // The point symbols round it close its ways out as well: no leader passes over one.
            for (const Box& k : points_)
                if (!(px >= k.left && px <= k.right && py >= k.top && py <= k.bottom))
                    values.push_back({k.left, k.top, k.right, k.bottom});
            const double start = std::max(std::min(own->right - px, own->bottom - py), kTwipsPerScreenPixel);
            // Shut in: no way leads out at all, or, for a value with no place nearer its point than
            // any other to stand at untied, none leads to room for its label (the ways between its
            // neighbours' values end against them). Taken for every value, the wider measure put
            // the values of twenty spans of 20 m under 150 kN/m apart along the vertical, untied:
            // the crossings of values that would have stood untied by their points left another
            // out. The check lets a leader across pass where no way leads to room (`leadersAcross`),
            // so that every leader drawn across passes it.
            const double reach = start + kWayOutLines * height;
            if (shutIn(px, py, start, reach, onward, solid, values, 0, 0, false) ||
                (!untied && shutIn(px, py, start, reach, onward, solid, values, inkR - inkL + 2 * blank, height,
                                   roomClearOfLines_))) {
                crossFree = true;
                starts = startsFirst;
                roundMore();
                for (const Place& p : placesOf(starts)) {
                    if (!clear(p.sx, p.sy) || p.bare)
                        continue;
                    if (!(tie = leader(p.sx, p.sy, false)) && !(tie = leader(p.sx, p.sy, true)))
                        continue;
                    best = p;
                    break;
                }
                if (!best)
                    farPlace(400);
                crossFree = false;
                lastCrossed_ = best && tie && acrossALine(*tie);
            }
        }
        if (!best && !untied && own && mayRunOn_) {
            // A point shut in where every leader that finds its way out runs on from a line (three
            // situations on one spot among the rays that reach it): its value is tied by one of
            // those, the first found round its mark, else among the places farther off, rather than
            // left out.
            turnFree = true;
            starts = startsFirst;
            roundMore();
            for (const Place& p : placesOf(starts)) {
                if (!clear(p.sx, p.sy))
                    continue;
                if (!p.bare && !(tie = leader(p.sx, p.sy, false)) && !(tie = leader(p.sx, p.sy, true)))
                    continue;
                best = p;
                break;
            }
            if (!best)
                farPlace(400);
            if (!best && mayReachFar_) {
                // Where none of those reaches it either (a point inside a run of short spans, its
                // neighbours' values and leaders all round it), the places of the whole picture,
                // the nearest first, its leader crossing the lines in its way plainly or running on
                // from one: a value tied from afar is read, one left out is not.
                crossFree = true;
                farPlaceAnywhere();
                // Last of all, where the drawing allows it, the same with a leader that crosses
                // a line near the joint of two of its pieces (a diagram's slope drawn in pieces
                // runs on through them, and the leader passes over it there as anywhere along it).
                if (!best && mayJoin_) {
                    piecesJoin = true;
                    farPlaceAnywhere();
                    piecesJoin = false;
                }
                crossFree = false;
                lastCrossed_ = best && tie && acrossALine(*tie);
            }
            lastRanOn_ = tie && runsOn(tie->line.x2, tie->line.y2);
        }
        if (!best && !untied && own && mayReachFar_ && mayJoin_) {
            // Where no leader reaches its mark from anywhere (the two corners of a jump inside a
            // run of short spans, the one's leader taking the only way out between its
            // neighbours'), a value whose spot holds a value tied by a leader stands stacked
            // against that value's label, on the row above or below it (the upper corner's value
            // above) or beside it: the leader ties the pair, as a stack round a point without
            // one is read as that point's values. No other mark, value or leader touches it.
            tie.reset();
            best = stackedOnTiedMate();
            lastStacked_ = best.has_value();
        }
        if (!best && untied && untied->d > height + kEdgeSlack && own && farUntiedMayReachFar_) {
            // A value that would stand farther than a line from its point untied (no leader
            // reaches it from the places within ten lines of its point) takes the nearest place
            // of the whole picture one reaches, turned off every line and crossing none: a value
            // tied from afar is read as its point's, one standing off untied as the nearest
            // point's.
            turnFree = false;
            farPlaceAnywhere();
        }
        if (!best)
            best = untied;
    }
    if (!best)
        return false;
    const double nx = best->sx, ny = best->sy;
    if (tie) {
        const int w = c_.drawWidth(), st = c_.drawStyle();
        c_.setDrawWidth(1);
        c_.setDrawStyle(0);
        c_.line(c_.fromTwipsX(tie->line.x1), c_.fromTwipsY(tie->line.y1), c_.fromTwipsX(tie->line.x2),
                c_.fromTwipsY(tie->line.y2), c_.foreColor());
        c_.setDrawWidth(w);
        c_.setDrawStyle(st);
        tie->op = c_.ops().size() - 1;
        leaders_.push_back(std::move(*tie));
    }
    kept_.push_back({nx + inkL, ny, nx + inkR, ny + height});
    if (own) {
        byMarks_.push_back({kept_.back(), px, py});
        lastFarUntied_ = !tie && !lastStacked_ &&
                         distanceToBox(px, py, nx + inkL, ny, nx + inkR, ny + height) > onSpot * height + kEdgeSlack;
    }
    printLabel(c_, nx == c_.toTwipsX(x) ? x : c_.fromTwipsX(nx), ny == c_.toTwipsY(y) ? y : c_.fromTwipsY(ny), items);
    return true;
}

std::vector<std::optional<std::pair<double, double>>> fannedOutPlaces(const Canvas& c,
                                                                      const std::vector<FannedLabel>& labels,
                                                                      int linesClear, double top, double bottom,
                                                                      int rows)
{
    std::vector<std::optional<std::pair<double, double>>> places(labels.size());
    if (labels.empty())
        return places;
    const double height = c.textMetrics().lineHeight(c.font());
    const double blank = labelMargin(c.textMetrics(), c.font());
    rows = std::max(rows, 1);
    // Twips from here on.
    auto px = [&](std::size_t i) { return c.toTwipsX(labels[i].px); };
    for (const bool above : {true, false}) {
        std::vector<std::size_t> side; // indices of `labels`
        for (std::size_t i = 0; i < labels.size(); ++i)
            if (labels[i].above == above)
                side.push_back(i);
        std::stable_sort(side.begin(), side.end(), [&](std::size_t a, std::size_t b) { return px(a) < px(b); });
        // The labels taken in turn, in the order of their points, into the rows from the drawing
        // out; each row a line farther than the one inside it over every stretch they share.
        struct Placed {
            double left, right, top; // twips
        };
        std::vector<Placed> inside; // the labels of the rows inside
        for (int tier = 0; tier < rows; ++tier) {
            std::vector<std::size_t> row;
            for (std::size_t j = static_cast<std::size_t>(tier); j < side.size(); j += static_cast<std::size_t>(rows))
                row.push_back(side[j]);
            if (row.empty())
                continue;
            // Each label's width, its start wanted (centred on its point), and the widths and blanks of
            // those before it in the row.
            std::vector<double> width, wanted, before;
            double sum = 0;
            for (const std::size_t i : row) {
                width.push_back(c.widthToTwips(c.textWidth(labels[i].text)));
                wanted.push_back(px(i) - width.back() / 2);
                before.push_back(sum);
                sum += width.back() + 2 * blank;
            }
            // Pooled means of the starts wanted less what comes before each: the least moves that keep
            // the order and the room between them.
            struct Block {
                double mean;
                std::size_t n;
            };
            std::vector<Block> blocks;
            for (std::size_t j = 0; j < row.size(); ++j) {
                blocks.push_back({wanted[j] - before[j], 1});
                while (blocks.size() >= 2 && blocks[blocks.size() - 2].mean > blocks.back().mean) {
                    const Block b = blocks.back();
                    blocks.pop_back();
                    Block& a = blocks.back();
                    a.mean = (a.mean * static_cast<double>(a.n) + b.mean * static_cast<double>(b.n)) /
                             static_cast<double>(a.n + b.n);
                    a.n += b.n;
                }
            }
            std::vector<double> start;
            std::vector<std::size_t> blockOf;
            for (std::size_t b = 0; b < blocks.size(); ++b)
                for (std::size_t j = 0; j < blocks[b].n; ++j) {
                    start.push_back(blocks[b].mean + before[start.size()]);
                    blockOf.push_back(b);
                }
            // Inside the picture: the row moved in whole where it passes an edge.
            const double wide = c.surfaceWidth();
            if (start.back() + width.back() > wide)
                for (double& x : start)
                    x -= start.back() + width.back() - wide;
            if (start.front() < 0)
                for (double& x : start)
                    x -= start.front();
            // Each block of labels moved together stands clear of every line over the stretch from its
            // first point or label to its last.
            for (std::size_t b = 0; b < blocks.size(); ++b) {
                double from = std::numeric_limits<double>::max(), to = std::numeric_limits<double>::lowest();
                for (std::size_t j = 0; j < row.size(); ++j)
                    if (blockOf[j] == b) {
                        from = std::min({from, px(row[j]), start[j]});
                        to = std::max({to, px(row[j]), start[j] + width[j]});
                    }
                std::optional<double> edge;
                for (const DrawOp& op : c.ops()) {
                    if (op.type != DrawOp::Type::Line || std::max(op.y1, op.y2) < top ||
                        std::min(op.y1, op.y2) > bottom)
                        continue;
                    const double x1 = std::min(op.x1, op.x2), x2 = std::max(op.x1, op.x2);
                    if (x2 < from || x1 > to)
                        continue;
                    auto yAt = [&](double x) {
                        return op.x2 == op.x1 ? (above ? std::min(op.y1, op.y2) : std::max(op.y1, op.y2))
                                              : op.y1 + (op.y2 - op.y1) * (x - op.x1) / (op.x2 - op.x1);
                    };
                    for (const double x : {std::max(x1, from), std::min(x2, to)}) {
                        const double y = yAt(x);
                        edge = !edge ? y : above ? std::min(*edge, y) : std::max(*edge, y);
                    }
                }
                if (!edge)
                    continue;
                double y = above ? *edge - (linesClear + 1) * height : *edge + linesClear * height;
                for (std::size_t j = 0; j < row.size(); ++j)
                    if (blockOf[j] == b)
                        for (const Placed& q : inside)
                            if (q.left < start[j] + width[j] && q.right > start[j])
                                y = above ? std::min(y, q.top - height) : std::max(y, q.top + height);
                y = std::clamp(y, top, std::max(top, bottom - height));
                for (std::size_t j = 0; j < row.size(); ++j)
                    if (blockOf[j] == b)
                        places[row[j]] = std::pair{c.fromTwipsX(start[j]), c.fromTwipsY(y)};
            }
            for (std::size_t j = 0; j < row.size(); ++j)
                if (places[row[j]])
                    inside.push_back({start[j], start[j] + width[j], c.toTwipsY(places[row[j]]->second)});
        }
    }
    return places;
}

std::vector<std::size_t> runMates(const Canvas& c, const std::vector<FannedLabel>& labels,
                                  const std::vector<std::size_t>& fanned)
{
    std::vector<std::size_t> out = fanned;
    for (const bool above : {true, false}) {
        double from = 0, to = 0;
        bool any = false;
        for (const std::size_t k : fanned) {
            const FannedLabel& l = labels[k];
            if (l.above != above)
                continue;
            const double w = c.textWidth(l.text);
            from = any ? std::min(from, l.px - w) : l.px - w;
            to = any ? std::max(to, l.px + w) : l.px + w;
            any = true;
        }
        for (std::size_t k = 0; any && k < labels.size(); ++k)
            if (labels[k].above == above && labels[k].px >= std::min(from, to) && labels[k].px <= std::max(from, to) &&
                std::find(out.begin(), out.end(), k) == out.end())
                out.push_back(k);
    }
    return out;
}

std::vector<std::pair<std::string, std::string>> overlappingTexts(const std::vector<DrawOp>& ops,
                                                                  const TextMetrics& metrics)
{
    struct Ink {
        const DrawOp* op;
        double left, top, right, bottom;
    };
    std::vector<Ink> inks;
    for (const DrawOp& op : ops) {
        if (op.type != DrawOp::Type::Text)
            continue;
        if (const auto ink = inkAlongRow(metrics, op.font, op.text))
            inks.push_back({&op, op.x1 + ink->first, op.y1, op.x1 + ink->second, op.y1 + metrics.lineHeight(op.font)});
    }
    // Swept from the top: a text meets only those that start above its bottom (the checks run after
    // every action of the random user, on drawings of a thousand labels).
    std::stable_sort(inks.begin(), inks.end(), [](const Ink& a, const Ink& b) { return a.top < b.top; });
    std::vector<std::pair<std::size_t, std::size_t>> found; // indices of the ops, drawing order
    for (std::size_t i = 0; i < inks.size(); ++i)
        for (std::size_t j = i + 1; j < inks.size() && inks[j].top < inks[i].bottom - kEdgeSlack; ++j)
            if (overlap(inks[i].left, inks[i].right, inks[j].left, inks[j].right)) {
                const auto a = static_cast<std::size_t>(inks[i].op - ops.data());
                const auto b = static_cast<std::size_t>(inks[j].op - ops.data());
                found.emplace_back(std::min(a, b), std::max(a, b));
            }
    std::sort(found.begin(), found.end());
    std::vector<std::pair<std::string, std::string>> pairs;
    for (const auto& [a, b] : found)
        pairs.emplace_back(ops[a].text, ops[b].text);
    return pairs;
}

std::vector<std::pair<std::string, std::string>> overlappingTexts(const Canvas& c)
{
    return overlappingTexts(c.ops(), c.textMetrics());
}

double distanceToBox(double x, double y, const InkBox& b) { return distanceToBox(x, y, b.left, b.top, b.right, b.bottom); }

std::optional<InkBox> inkBox(const DrawOp& text, const TextMetrics& metrics)
{
    if (text.type != DrawOp::Type::Text)
        return std::nullopt;
    const auto ink = inkAlongRow(metrics, text.font, text.text);
    if (!ink)
        return std::nullopt;
    return InkBox{text.x1 + ink->first, text.y1, text.x1 + ink->second, text.y1 + metrics.lineHeight(text.font)};
}

double labelMargin(const TextMetrics& metrics, const Font& font) { return metrics.textWidth(font, " "); }

std::optional<InkBox> labelPatch(const DrawOp& text, const TextMetrics& metrics)
{
    auto box = inkBox(text, metrics);
    if (box) {
        const double margin = labelMargin(metrics, text.font);
        box->left -= margin;
        box->right += margin;
    }
    return box;
}

std::vector<std::pair<const DrawOp*, InkBox>> knockOutPatches(const std::vector<DrawOp>& ops,
                                                             const TextMetrics& metrics)
{
    std::vector<std::pair<const DrawOp*, InkBox>> patches;
    const DrawOp* before = nullptr; // the knocked-out text drawn just before, with its ink's end
    double inkEnd = 0;
    for (const DrawOp& op : ops) {
        if (op.type != DrawOp::Type::Text || !op.knockOut) {
            before = nullptr;
            continue;
        }
        // A text continues the one before when it starts where that one's advance ends, on its row.
        const bool continues = before && before->y1 == op.y1 && before->font == op.font &&
                               std::fabs(before->x1 + metrics.textWidth(before->font, before->text) - op.x1) <= kEdgeSlack;
        if (auto box = labelPatch(op, metrics)) {
            if (continues)
                box->left = std::min(box->left, inkEnd);
            patches.emplace_back(&op, *box);
            inkEnd = inkBox(op, metrics)->right;
        } else if (!continues) {
            before = nullptr; // blanks that lead a label: nothing to join
            continue;
        }
        before = &op;
    }
    return patches;
}

namespace {

// The strokes an operation draws, as straight segments (a circle or an arc as chords no further
// than 2 twips from the curve), and what it is.
const char* strokes(const DrawOp& op, std::vector<Segment>& out)
{
    out.clear();
    if (op.style == 5)
        return nullptr; // a transparent pen draws no stroke
    switch (op.type) {
    case DrawOp::Type::Line: out.push_back({op.x1, op.y1, op.x2, op.y2}); return "line";
    case DrawOp::Type::Box:
        out.push_back({op.x1, op.y1, op.x2, op.y1});
        out.push_back({op.x2, op.y1, op.x2, op.y2});
        out.push_back({op.x2, op.y2, op.x1, op.y2});
        out.push_back({op.x1, op.y2, op.x1, op.y1});
        return "box";
    case DrawOp::Type::Circle: {
        // As the renderer: the radius along the longer axis; angles counter-clockwise from three
        // o'clock, a negative one drawing its radius too.
        double rx = op.radius, ry = op.radius;
        if (op.aspect < 1.0)
            ry = op.radius * op.aspect;
        else if (op.aspect > 1.0)
            rx = op.radius / op.aspect;
        const bool arc = op.arcStart || op.arcEnd;
        const double a = std::fabs(op.arcStart.value_or(0.0));
        const double b = std::fabs(op.arcEnd.value_or(2 * std::numbers::pi));
        double span = arc ? b - a : 2 * std::numbers::pi;
        if (span <= 0)
            span += 2 * std::numbers::pi;
        const double r = std::max({std::fabs(rx), std::fabs(ry), 2.0});
        const double step = 2 * std::acos(std::max(-1.0, 1 - 2 / r));
        const int n = std::clamp(static_cast<int>(std::ceil(span / step)), 8, 4096);
        auto at = [&](double t) { return std::pair{op.x1 + rx * std::cos(t), op.y1 - ry * std::sin(t)}; };
        auto prev = at(a);
        for (int i = 1; i <= n; ++i) {
            const auto next = at(a + span * i / n);
            out.push_back({prev.first, prev.second, next.first, next.second});
            prev = next;
        }
        if (op.arcStart && *op.arcStart < 0) {
            const auto e = at(a);
            out.push_back({op.x1, op.y1, e.first, e.second});
        }
        if (op.arcEnd && *op.arcEnd < 0) {
            const auto e = at(b);
            out.push_back({op.x1, op.y1, e.first, e.second});
        }
        return arc ? "arc" : "circle";
    }
    default: return nullptr;
    }
}

} // namespace

std::vector<StrokeSegment> drawnStrokes(const DrawOp& op)
{
    std::vector<StrokeSegment> out;
    strokes(op, out);
    return out;
}

namespace {

// What strikes each value of one image (its operations' order, nullptr where nothing does), the
// pictures painted on it aside.
std::vector<const char*> strikes(const std::vector<DrawOp>& ops, const TextMetrics& m)
{
    struct Figures {
        std::size_t op;
        double left, top, right, bottom;
    };
    std::vector<Figures> values;
    double tallest = 0;
    for (std::size_t i = 0; i < ops.size(); ++i) {
        const DrawOp& op = ops[i];
        if (op.type != DrawOp::Type::Text || op.knockOut ||
            op.text.find_first_of("0123456789") == std::string::npos)
            continue;
        if (const auto box = inkBox(op, m)) {
            const double h = box->bottom - box->top;
            values.push_back({i, box->left, box->top + h * kFiguresTop, box->right, box->top + h * kBaseline});
            tallest = std::max(tallest, values.back().bottom - values.back().top);
        }
    }
    std::vector<const char*> struck(ops.size(), nullptr);
    if (!values.empty()) {
        std::stable_sort(values.begin(), values.end(), [](const Figures& a, const Figures& b) { return a.top < b.top; });
        std::vector<Segment> segments;
        for (const DrawOp& op : ops) {
            const char* what = strokes(op, segments);
            if (!what)
                continue;
            // The pen's half width around the stroke's centre, less the rounding of the scale.
            const double pen = std::max(1, op.width) * kTwipsPerScreenPixel / 2 - kEdgeSlack;
            for (const Segment& s : segments) {
                const double lo = std::min(s.y1, s.y2) - pen, hi = std::max(s.y1, s.y2) + pen;
                const double xlo = std::min(s.x1, s.x2) - pen, xhi = std::max(s.x1, s.x2) + pen;
                auto v = std::lower_bound(values.begin(), values.end(), lo - tallest,
                                          [](const Figures& f, double y) { return f.top < y; });
                for (; v != values.end() && v->top < hi; ++v)
                    if (!struck[v->op] && v->bottom > lo && v->right > xlo && v->left < xhi &&
                        crosses(s, v->left - pen, v->top - pen, v->right + pen, v->bottom + pen))
                        struck[v->op] = what;
            }
        }
    }
    return struck;
}

// The values of an image and of every picture painted on it that `find` marks, as (text, what
// marks it), in drawing order: a picture's values where the picture is painted.
using ValueVerdicts = std::vector<const char*> (*)(const std::vector<DrawOp>&, const TextMetrics&);
void eachImage(const std::vector<DrawOp>& ops, const TextMetrics& m, ValueVerdicts find,
               std::vector<std::pair<std::string, std::string>>& found)
{
    const std::vector<const char*> marked = find(ops, m);
    for (std::size_t i = 0; i < ops.size(); ++i) {
        if (marked[i])
            found.emplace_back(ops[i].text, marked[i]);
        if (ops[i].type == DrawOp::Type::Picture && ops[i].picture)
            eachImage(ops[i].picture->ops, m, find, found);
    }
}

} // namespace

std::vector<std::pair<std::string, std::string>> linesThroughValues(const std::vector<DrawOp>& ops,
                                                                    const TextMetrics& metrics)
{
    std::vector<std::pair<std::string, std::string>> found;
    eachImage(ops, metrics, strikes, found);
    return found;
}

std::vector<std::pair<std::string, std::string>> linesThroughValues(const Canvas& c)
{
    return linesThroughValues(c.ops(), c.textMetrics());
}

namespace {

// A full circle up to this radius is a point symbol (a support's dot, a node, a plotted situation,
// a bar of a section); a larger one is an outline, which runs on without ends.
constexpr double kPointRadius = 150;
// Two lines meeting end to end turn at a corner by 30 degrees or more; by less, a curve runs on
// through their joint, unless both leave it on one side (upwards, downwards, leftwards or
// rightwards): the joint is the curve's peak.
const double kBend = -std::cos(std::numbers::pi / 6);

InkBox around(double x, double y, double rx, double ry) { return {x - rx, y - ry, x + rx, y + ry}; }

double halfPen(int width) { return std::max(1, width) * kTwipsPerScreenPixel / 2; }

} // namespace

namespace {

// Line ends within a sixty-fourth of a twip of one another meet there: one mark, placed at any one
// of them (a leader drawn from a diagram's point, its start a rounding off the diagram's vertex,
// may stand for it once drawn).
constexpr double kJoint = 1.0 / 64;

} // namespace

std::vector<DrawingMark> drawingMarks(const std::vector<DrawOp>& ops)
{
    std::vector<DrawingMark> marks;
    // Each end of each line, with the direction the line leaves it in.
    struct End {
        long long kx, ky;
        double x, y, dx, dy, pen;
    };
    std::vector<End> ends;
    auto addEnd = [&ends](double x, double y, double dx, double dy, double pen) {
        ends.push_back({std::llround(x / kJoint), std::llround(y / kJoint), x, y, dx, dy, pen});
    };
    for (const DrawOp& op : ops) {
        if (op.style == 5 && op.type != DrawOp::Type::Point)
            continue; // a transparent pen draws nothing
        const double pen = halfPen(op.width);
        switch (op.type) {
        case DrawOp::Type::Point: marks.push_back({around(op.x1, op.y1, pen, pen), "point"}); break;
        case DrawOp::Type::Line: {
            const double dx = op.x2 - op.x1, dy = op.y2 - op.y1;
            const double len = lengthOf(dx, dy);
            if (len <= kEdgeSlack) {
                // A dot of a thick pen marks a place; a thin pen's is lost in its line.
                if (op.width >= 3)
                    marks.push_back({around(op.x1, op.y1, pen, pen), "point"});
                break;
            }
            addEnd(op.x1, op.y1, dx / len, dy / len, pen);
            addEnd(op.x2, op.y2, -dx / len, -dy / len, pen);
            break;
        }
        case DrawOp::Type::Box: {
            const double w = std::fabs(op.x2 - op.x1), h = std::fabs(op.y2 - op.y1);
            if (op.filled && w <= 2 * kPointRadius && h <= 2 * kPointRadius) {
                marks.push_back({around((op.x1 + op.x2) / 2, (op.y1 + op.y2) / 2, w / 2 + pen, h / 2 + pen), "point"});
                break;
            }
            for (const double x : {op.x1, op.x2})
                for (const double y : {op.y1, op.y2})
                    marks.push_back({around(x, y, pen, pen), "corner"});
            break;
        }
        case DrawOp::Type::Circle: {
            double rx = op.radius, ry = op.radius;
            if (op.aspect < 1.0)
                ry = op.radius * op.aspect;
            else if (op.aspect > 1.0)
                rx = op.radius / op.aspect;
            rx = std::fabs(rx);
            ry = std::fabs(ry);
            if (!op.arcStart && !op.arcEnd) {
                if (std::max(rx, ry) <= kPointRadius)
                    marks.push_back({around(op.x1, op.y1, rx + pen, ry + pen), "point"});
                break;
            }
            const double a = std::fabs(op.arcStart.value_or(0.0));
            const double b = std::fabs(op.arcEnd.value_or(2 * std::numbers::pi));
            for (const double t : {a, b})
                marks.push_back({around(op.x1 + rx * std::cos(t), op.y1 - ry * std::sin(t), pen, pen), "end"});
            if ((op.arcStart && *op.arcStart < 0) || (op.arcEnd && *op.arcEnd < 0))
                marks.push_back({around(op.x1, op.y1, pen, pen), "corner"});
            break;
        }
        default: break;
        }
    }
    std::sort(ends.begin(), ends.end(),
              [](const End& p, const End& q) { return p.kx != q.kx ? p.kx < q.kx : p.ky < q.ky; });
    for (std::size_t i = 0; i < ends.size();) {
        std::size_t j = i + 1;
        double pen = ends[i].pen;
        while (j < ends.size() && ends[j].kx == ends[i].kx && ends[j].ky == ends[i].ky)
            pen = std::max(pen, ends[j++].pen);
        const std::size_t n = j - i;
        const char* what = n == 1 ? "end" : "corner";
        if (n == 2) {
            const End& p = ends[i];
            const End& q = ends[i + 1];
            // The cosine of the angle between the two lines leaving the point: -1 straight on.
            const double cosine = p.dx * q.dx + p.dy * q.dy;
            const bool straight = std::fabs(p.dx * q.dy - p.dy * q.dx) <= 1e-9 && cosine < 0;
            if (straight)
                what = nullptr; // a straight line drawn in pieces
            else if (cosine < kBend)
                what = p.dy * q.dy >= 0 || p.dx * q.dx >= 0 ? "peak" : nullptr;
        }
        if (what)
            marks.push_back({around(ends[i].x, ends[i].y, pen, pen), what});
        i = j;
    }
    return marks;
}

namespace {

// Marks each knocked-out value of one image (its operations' order) not marked yet as "stub" where
// a stroke of its drawing runs on beneath it through the left side of its patch within its minus
// band (`minusBand`), or ends with its pen touching that side or a blank or less before it there:
// the stroke's visible part stops a blank or two before the first figure, and reads as a minus sign (" 335.8" standing on its floor's jump line read
// "-335.8"). Where another patch hides that end, nothing shows.
void stubs(const std::vector<DrawOp>& ops, const TextMetrics& m, std::vector<const char*>& under)
{
    struct Side {
        std::size_t op;
        double left, lo, hi; // the patch's left side, its minus band
        double blank;        // its font's blank
    };
    std::vector<Side> sides;
    std::vector<InkBox> patches;
    double tallest = 0;
    for (const auto& [op, patch] : knockOutPatches(ops, m)) {
        patches.push_back(patch);
        const auto i = static_cast<std::size_t>(op - ops.data());
        if (under[i] || !startsWithFigure(op->text))
            continue;
        const MinusBand band = minusBand(patch.bottom - patch.top);
        sides.push_back({i, patch.left, patch.top + band.top, patch.top + band.bottom, labelMargin(m, op->font)});
        tallest = std::max(tallest, band.bottom - band.top);
    }
    if (sides.empty())
        return;
    std::stable_sort(sides.begin(), sides.end(), [](const Side& a, const Side& b) { return a.lo < b.lo; });
    auto shows = [&](double x, double y) {
        for (const InkBox& p : patches)
            if (x > p.left && x < p.right && y > p.top && y < p.bottom)
                return false;
        return true;
    };
    // The strokes near each side, for the runs of pixels several of them make (`runShowsAsMinus`).
    std::vector<std::vector<PenSegment>> near(sides.size());
    std::vector<Segment> segments;
    for (const DrawOp& op : ops) {
        if (!strokes(op, segments))
            continue;
        for (const Segment& drawn : segments) {
            const Segment s = reaching(drawn, op.width);
            const double top = std::min(s.y1, s.y2), bottom = std::max(s.y1, s.y2);
            auto v = std::lower_bound(sides.begin(), sides.end(), top - tallest,
                                      [](const Side& a, double y) { return a.lo < y; });
            for (; v != sides.end() && v->lo < bottom; ++v) {
                if (under[v->op])
                    continue;
                const auto at = showsAsMinus(s, v->left, v->blank, v->lo + kEdgeSlack, v->hi - kEdgeSlack);
                if (at && shows(at->first - kEdgeSlack, at->second))
                    under[v->op] = "stub";
                else if (std::max(s.x1, s.x2) > v->left - v->blank - 4 * kTwipsPerScreenPixel &&
                         std::min(s.x1, s.x2) < v->left && bottom > v->lo && top < v->hi)
                    near[static_cast<std::size_t>(v - sides.begin())].push_back({s, op.width});
            }
        }
    }
    for (std::size_t k = 0; k < sides.size(); ++k) {
        const Side& v = sides[k];
        if (under[v.op])
            continue;
        const auto at = runShowsAsMinus(near[k], v.left, v.blank, v.lo + kEdgeSlack, v.hi - kEdgeSlack,
                                        kTwipsPerScreenPixel);
        if (at && shows(at->first - kEdgeSlack, at->second))
            under[v.op] = "stub";
    }
}

// What mark each value of one image hides (its operations' order, nullptr where none), or which
// stands with a stroke stopping against its first figure, the pictures painted on it aside.
std::vector<const char*> hidden(const std::vector<DrawOp>& ops, const TextMetrics& m)
{
    struct Value {
        std::size_t op;
        InkBox patch;
    };
    std::vector<Value> values;
    double tallest = 0;
    for (std::size_t i = 0; i < ops.size(); ++i) {
        const DrawOp& op = ops[i];
        if (op.type != DrawOp::Type::Text || op.text.find_first_of("0123456789") == std::string::npos)
            continue;
        if (const auto p = labelPatch(op, m)) {
            values.push_back({i, *p});
            tallest = std::max(tallest, p->bottom - p->top);
        }
    }
    std::vector<const char*> under(ops.size(), nullptr);
    if (!values.empty()) {
        std::stable_sort(values.begin(), values.end(),
                         [](const Value& a, const Value& b) { return a.patch.top < b.patch.top; });
        for (const DrawingMark& k : drawingMarks(ops)) {
            auto v = std::lower_bound(values.begin(), values.end(), k.box.top - tallest,
                                      [](const Value& a, double y) { return a.patch.top < y; });
            // A mark stands where the ends meeting there put it, to a sixty-fourth of a twip
            // (`kJoint`): a value placed against it as it stood before a leader was drawn from the
            // same joint does not cover it now.
            const InkBox b{k.box.left + kJoint, k.box.top + kJoint, k.box.right - kJoint, k.box.bottom - kJoint};
            for (; v != values.end() && v->patch.top < b.bottom - kEdgeSlack; ++v)
                if (!under[v->op] && overlap(v->patch.top, v->patch.bottom, b.top, b.bottom) &&
                    overlap(v->patch.left, v->patch.right, b.left, b.right))
                    under[v->op] = k.what;
        }
    }
    stubs(ops, m, under);
    return under;
}

} // namespace

std::vector<std::pair<std::string, std::string>> marksUnderValues(const std::vector<DrawOp>& ops,
                                                                  const TextMetrics& metrics)
{
    std::vector<std::pair<std::string, std::string>> found;
    eachImage(ops, metrics, hidden, found);
    return found;
}

std::vector<std::pair<std::string, std::string>> marksUnderValues(const Canvas& c)
{
    return marksUnderValues(c.ops(), c.textMetrics());
}

namespace {

bool pointSymbol(const DrawOp& op)
{
    switch (op.type) {
    case DrawOp::Type::Point: return true;
    case DrawOp::Type::Line: return lengthOf(op.x2 - op.x1, op.y2 - op.y1) <= kEdgeSlack;
    case DrawOp::Type::Box:
        return op.filled && std::fabs(op.x2 - op.x1) <= 2 * kPointRadius && std::fabs(op.y2 - op.y1) <= 2 * kPointRadius;
    case DrawOp::Type::Circle: {
        double rx = op.radius, ry = op.radius;
        if (op.aspect < 1.0)
            ry = op.radius * op.aspect;
        else if (op.aspect > 1.0)
            rx = op.radius / op.aspect;
        return !op.arcStart && !op.arcEnd && std::max(std::fabs(rx), std::fabs(ry)) <= kPointRadius;
    }
    default: return false;
    }
}

// Past the texts of the label whose first text is `label`: the knocked-out texts that continue it on
// its row (the items of one label: " 4 ", "(R=", " 10.06 ", ")").
std::size_t labelEnd(const std::vector<DrawOp>& ops, std::size_t label)
{
    std::size_t end = label + 1;
    while (end < ops.size() && ops[end].type == DrawOp::Type::Text && ops[end].knockOut &&
           ops[end].y1 == ops[label].y1 && ops[end].x1 >= ops[label].x1)
        ++end;
    return end;
}

// The leaders of one image, as (the line's operation, the first text of the label it ties): a solid
// line one pixel wide drawn just before a label (a knocked-out text with ink, and the texts that
// continue it on its row), ending outside the label's patch, a pixel short of it, pointing at it.
std::vector<std::pair<std::size_t, std::size_t>> leadersOf(const std::vector<DrawOp>& ops, const TextMetrics& m)
{
    std::vector<std::pair<std::size_t, std::size_t>> found;
    for (std::size_t k = 0; k + 1 < ops.size(); ++k) {
        const DrawOp& l = ops[k];
        const DrawOp& t = ops[k + 1];
        if (l.type != DrawOp::Type::Line || l.width != 1 || l.style != 0 || t.type != DrawOp::Type::Text ||
            !t.knockOut)
            continue;
        auto patch = labelPatch(t, m);
        const double len = lengthOf(l.x2 - l.x1, l.y2 - l.y1);
        if (!patch || len <= kEdgeSlack)
            continue;
        for (std::size_t j = k + 2, end = labelEnd(ops, k + 1); j < end; ++j)
            if (const auto more = labelPatch(ops[j], m))
                patch->right = std::max(patch->right, more->right);
        const double ex = l.x2 + (l.x2 - l.x1) / len * kLeaderGap, ey = l.y2 + (l.y2 - l.y1) / len * kLeaderGap;
        if (distanceToBox(l.x2, l.y2, patch->left, patch->top, patch->right, patch->bottom) > kEdgeSlack &&
            distanceToBox(ex, ey, patch->left, patch->top, patch->right, patch->bottom) <= 1)
            found.emplace_back(k, k + 1);
    }
    return found;
}

// What solid line each leader of one image crosses, at the first text of its label (its operations'
// order, nullptr where none), the pictures painted on it aside; a way out of a point ends where it
// finds no room where the label's place there meets another text's patch, and with
// `roomClearOfLines` where a line passes through it.
std::vector<const char*> leadersAcrossBy(const std::vector<DrawOp>& ops, const TextMetrics& m, bool roomClearOfLines)
{
    std::vector<const char*> across(ops.size(), nullptr);
    const auto leaders = leadersOf(ops, m);
    if (leaders.empty())
        return across;
    std::vector<bool> isLeader(ops.size(), false);
    for (const auto& [line, label] : leaders)
        isLeader[line] = true;
    // Where the drawing's lines stop or turn, found where a leader first crosses one near the joint
    // of two of its pieces (`crossesPlainly`, `AlongLines`).
    std::optional<std::vector<std::pair<double, double>>> ends;
    const EndNear endNear = [&](double x, double y, double reach) {
        if (!ends)
            ends = drawingEnds(ops, isLeader);
        return endWithin(*ends, x, y, reach);
    };
    // How far round each leader's start its mark hides it: the point symbol drawn there, else the
    // pen of the lines meeting at the point (half a pixel).
    std::vector<double> hidden(ops.size(), kTwipsPerScreenPixel / 2);
    for (const DrawingMark& k : drawingMarks(ops)) {
        if (std::string_view(k.what) != "point")
            continue;
        for (const auto& [line, label] : leaders) {
            const double x = ops[line].x1, y = ops[line].y1;
            if (x >= k.box.left && x <= k.box.right && y >= k.box.top && y <= k.box.bottom)
                hidden[line] = std::max(hidden[line], std::min({x - k.box.left, k.box.right - x, y - k.box.top,
                                                                k.box.bottom - y}));
        }
    }
    // How each leader lies along the lines, dashed ones too, and along which kind the most.
    std::vector<AlongLines> along;
    std::vector<std::pair<double, const char*>> mostAlong(leaders.size(), {0.0, nullptr});
    for (const auto& [line, label] : leaders) {
        const DrawOp& l = ops[line];
        along.emplace_back(Segment{l.x1, l.y1, l.x2, l.y2}, hidden[line]);
    }
    // Which line, dashed or solid, each leader runs on from where it meets the leader's point
    // (`kLeastTurn`).
    std::vector<const char*> continues(leaders.size(), nullptr);
    std::vector<const char*> crossed(leaders.size(), nullptr); // a line it crosses plainly
    std::vector<std::pair<double, double>> onward;
    std::vector<Segment> segments;
    for (std::size_t i = 0; i < ops.size(); ++i) {
        const char* what = !pointSymbol(ops[i]) ? strokes(ops[i], segments) : nullptr;
        if (!what)
            continue;
        for (std::size_t n = 0; n < leaders.size(); ++n) {
            const auto& [line, label] = leaders[n];
            if (line == i)
                continue;
            if (!continues[n]) {
                const DrawOp& l = ops[line];
                onward.clear();
                for (const Segment& s : segments)
                    runsOnBeyond(s, l.x1, l.y1, std::max(hidden[line], kTwipsPerScreenPixel), onward);
                if (continuesOne(l.x1, l.y1, l.x2, l.y2, onward)) {
                    const std::string_view kind(what);
                    continues[n] = isLeader[i]      ? "continues leader"
                                   : kind == "line" ? "continues line"
                                   : kind == "box"  ? "continues box"
                                   : kind == "arc"  ? "continues arc"
                                                    : "continues circle";
                }
            }
            for (const Segment& s : segments) {
                const double part = along[n].add(s, ops[i].width, isLeader[i] ? nullptr : &endNear);
                if (part > mostAlong[n].first)
                    mostAlong[n] = {part, isLeader[i] ? "along leader" : what == std::string_view("line") ? "along line"
                                                                      : what == std::string_view("box") ? "along box"
                                                                      : what == std::string_view("arc") ? "along arc"
                                                                                                         : "along circle"};
            }
            if (across[label] || ops[i].style != 0)
                continue;
            const DrawOp& l = ops[line];
            // Two leaders cross where the crossing lies beyond both their marks. A line crossed
            // plainly is a fault only where the leader's point is not shut in (below).
            for (const Segment& s : segments)
                if (segmentsCross(l.x1, l.y1, l.x2, l.y2, s.x1, s.y1, s.x2, s.y2, hidden[line]) &&
                    (!isLeader[i] || segmentsCross(s.x1, s.y1, s.x2, s.y2, l.x1, l.y1, l.x2, l.y2, hidden[i]))) {
                    if (!isLeader[i] && crossesPlainly(Segment{l.x1, l.y1, l.x2, l.y2}, s, endNear)) {
                        if (!crossed[n])
                            crossed[n] = what;
                        continue;
                    }
                    across[label] = isLeader[i] ? "leader" : what;
                    break;
                }
        }
    }
    // A leader that crosses lines plainly, each of them, from a point that is not shut in (a straight
    // way out of it, turned off the lines that meet there and not back along one that ends there,
    // runs two lines of its label clear of every solid line, leader, value and point symbol but its
    // own, to room for the label beyond it): it could have found its way without crossing.
    for (std::size_t n = 0; n < leaders.size(); ++n) {
        const auto& [line, label] = leaders[n];
        if (across[label] || !crossed[n])
            continue;
        const std::size_t own = labelEnd(ops, label); // past the texts of its own label
        std::vector<Segment> solid, pieces;
        std::vector<std::pair<double, double>> ways;
        std::vector<InkBox> values;
        const DrawOp& l = ops[line];
        const double start = std::max(hidden[line], kTwipsPerScreenPixel);
        for (std::size_t i = 0; i < ops.size(); ++i) {
            if (i >= label && i < own)
                continue;
            if (ops[i].type == DrawOp::Type::Text) {
                if (const auto patch = labelPatch(ops[i], m))
                    values.push_back(*patch);
                continue;
            }
            if (i == line)
                continue;
            // Another point's symbol closes the ways out over it; the leader's own point hides its start.
            if (pointSymbol(ops[i])) {
                for (const DrawingMark& k : drawingMarks({ops[i]}))
                    if (std::string_view(k.what) == "point" &&
                        !(l.x1 >= k.box.left && l.x1 <= k.box.right && l.y1 >= k.box.top && l.y1 <= k.box.bottom))
                        values.push_back(k.box);
                continue;
            }
            pieces.clear();
            if (!strokes(ops[i], pieces))
                continue;
            for (const Segment& s : pieces) {
                runsOnBeyond(s, l.x1, l.y1, start, ways);
                if (ops[i].style == 0)
                    solid.push_back(s);
            }
        }
        InkBox patch{0, 0, 0, 0};
        for (std::size_t j = label; j < own; ++j)
            if (const auto p = labelPatch(ops[j], m))
                patch = j == label ? *p : InkBox{std::min(patch.left, p->left), std::min(patch.top, p->top),
                                                 std::max(patch.right, p->right), std::max(patch.bottom, p->bottom)};
        if (!shutIn(l.x1, l.y1, start, start + kWayOutLines * m.lineHeight(ops[label].font), ways, solid, values,
                    patch.right - patch.left, patch.bottom - patch.top, roomClearOfLines))
            across[label] = crossed[n];
    }
    // A leader laid along the lines: its stretch beside them measured against two fifths of its
    // label's line; else one that runs on from a line.
    for (std::size_t n = 0; n < leaders.size(); ++n) {
        const auto& [line, label] = leaders[n];
        if (!across[label] && along[n].laidAlong(kPlainlyApart * m.lineHeight(ops[label].font)))
            across[label] = mostAlong[n].second;
        if (!across[label])
            across[label] = continues[n];
    }
    return across;
}

// The two measures of room, as `eachImage` takes them.
std::vector<const char*> leadersAcross(const std::vector<DrawOp>& ops, const TextMetrics& m)
{
    return leadersAcrossBy(ops, m, true);
}
std::vector<const char*> leadersAcrossRoomAmongValues(const std::vector<DrawOp>& ops, const TextMetrics& m)
{
    return leadersAcrossBy(ops, m, false);
}

} // namespace

std::vector<std::pair<std::string, std::string>> leadersAcrossLines(const std::vector<DrawOp>& ops,
                                                                    const TextMetrics& metrics, bool roomClearOfLines)
{
    std::vector<std::pair<std::string, std::string>> found;
    eachImage(ops, metrics, roomClearOfLines ? leadersAcross : leadersAcrossRoomAmongValues, found);
    return found;
}

std::vector<std::pair<std::string, std::string>> leadersAcrossLines(const Canvas& c, bool roomClearOfLines)
{
    return leadersAcrossLines(c.ops(), c.textMetrics(), roomClearOfLines);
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

bool textStandsWhole(const TextMetrics& metrics, const Font& font, std::string_view text, double width,
                     double marginPixels, double twipsPerPixel)
{
    const std::string_view ink = withoutTrailingBlanks(text);
    return metrics.textWidth(font, ink) + 2 * marginPixels * twipsPerPixel <= width + kEdgeSlack;
}

} // namespace zirta::ui
