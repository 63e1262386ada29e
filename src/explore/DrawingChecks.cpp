#include "explore/DrawingChecks.h"

#include "scenario/Text.h"
#include "toolkit/Application.h"
#include "toolkit/DrawingLabels.h"
#include "toolkit/Form.h"
#include "toolkit/PictureBox.h"
#include "toolkit/TextMetrics.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace zirta::explore {

namespace {

constexpr double kEdgeSlack = 1e-6; // twips, as ui::textsPastEdge

// Whether a text that passes its surface's edge passes it only with the user's own text: it lies
// between the top and the bottom edge and starts inside the left one, and every character of it
// that draws and is not the user's ends inside the right edge. A unit or a number of the
// program's after a long typed text, on its row or in the same text, is the program's and counts.
bool onlyTheUserPasses(const ui::DrawOp& op, const ui::TextMetrics& m, double width, double height,
                       const std::vector<TextSpan>& spans)
{
    if (spans.empty())
        return false;
    if (op.x1 < -kEdgeSlack || op.y1 < -kEdgeSlack || op.y1 + m.lineHeight(op.font) > height + kEdgeSlack)
        return false;
    const std::string& t = op.text;
    std::vector<bool> users(t.size(), false);
    for (const auto& [from, to] : spans)
        for (std::size_t i = from; i < std::min(to, t.size()); ++i)
            users[i] = true;
    // The right end of the last character of the program's own that draws.
    std::size_t end = 0;
    for (std::size_t i = 0; i < t.size(); ++i)
        if (!users[i] && t[i] != ' ')
            end = i + 1;
    return op.x1 + m.textWidth(op.font, std::string_view(t).substr(0, end)) <= width + kEdgeSlack;
}

// A label of a plotted point that a reader pairs with another point: the situations diagram writes
// each situation's label " i ", "(R=", " r ", ")" on one row by the i-th point it draws (a full
// circle), within a line of it (of as many lines as points share its spot) and plainly nearer it
// than any other point (by two fifths of a line), or tied to it by a leader (a line from the
// point's centre to within two pixels of the label). Points whose marks meet (centres nearer than
// twice their reach, the circle's radius and its pen's half width) share a spot.
std::optional<std::string> labelAwayFromItsPoint(const ui::CanvasImage& image, const ui::TextMetrics& metrics,
                                                 const std::string& where)
{
    struct Point {
        double x, y, reach;
    };
    std::vector<Point> points;
    for (const ui::DrawOp& op : image.ops)
        if (op.type == ui::DrawOp::Type::Circle && op.filled && !op.arcStart && !op.arcEnd && op.radius > 0 &&
            op.radius <= 150)
            points.push_back({op.x1, op.y1, op.radius + std::max(1, op.width) * 7.5});
    const auto& ops = image.ops;
    for (std::size_t k = 0; k + 1 < ops.size(); ++k) {
        const ui::DrawOp& op = ops[k];
        if (op.type != ui::DrawOp::Type::Text || ops[k + 1].type != ui::DrawOp::Type::Text || ops[k + 1].text != "(R=")
            continue;
        std::string number = op.text;
        number.erase(0, number.find_first_not_of(' '));
        number.erase(number.find_last_not_of(' ') + 1);
        if (number.empty() || number.find_first_not_of("0123456789") != std::string::npos || number.size() > 3)
            continue;
        const std::size_t i = static_cast<std::size_t>(std::stoi(number));
        auto box = ui::inkBox(op, metrics);
        if (i == 0 || i > points.size() || !box)
            continue;
        for (std::size_t j = k + 1; j < ops.size() && j <= k + 3 && ops[j].type == ui::DrawOp::Type::Text; ++j)
            if (const auto more = ui::inkBox(ops[j], metrics))
                box->right = std::max(box->right, more->right);
        const Point& own = points[i - 1];
        const double line = box->bottom - box->top, plainly = ui::kPlainlyApart * line;
        const double d = ui::distanceToBox(own.x, own.y, *box);
        int spot = 0;
        std::size_t nearer = 0;
        for (std::size_t j = 0; j < points.size(); ++j) {
            const double apart = std::hypot(points[j].x - own.x, points[j].y - own.y);
            if (apart < std::max(2 * own.reach, plainly))
                ++spot;
            else if (!nearer && ui::distanceToBox(points[j].x, points[j].y, *box) <= d + plainly)
                nearer = j + 1;
        }
        if (!nearer && d <= spot * line + kEdgeSlack)
            continue;
        const ui::InkBox patch{box->left - ui::labelMargin(metrics, op.font), box->top,
                               box->right + ui::labelMargin(metrics, op.font), box->bottom};
        bool tied = false;
        for (const ui::DrawOp& l : ops)
            tied = tied || (l.type == ui::DrawOp::Type::Line && std::hypot(l.x1 - own.x, l.y1 - own.y) <= kEdgeSlack &&
                            ui::distanceToBox(l.x2, l.y2, patch) <= 30);
        if (tied)
            continue;
        return where + " writes " + scenario::inQuotes(op.text) +
               (nearer ? " nearer the point of situation " + std::to_string(nearer) + " than its own"
                       : " farther than a line from its point, with no leader");
    }
    return std::nullopt;
}

// A label tied to its mark by a leader across a solid line of its drawing (another situation's ray,
// the beam's axis): the leader reads as a stroke of the drawing, and the line as a leader; or by a
// leader laid along a line (up a shear diagram's jump, along the axis its point stands on), which
// no reader sees: the label stands untied; or by a leader that runs on straight from a line ending
// at its mark (up from the top of a jump, on along a situation's ray): the line seems to reach the
// value.
std::optional<std::string> leaderAcross(const ui::CanvasImage& image, const ui::TextMetrics& metrics,
                                        const std::string& where)
{
    const auto found = ui::leadersAcrossLines(image.ops, metrics);
    if (found.empty())
        return labelAwayFromItsPoint(image, metrics, where);
    const std::string& what = found.front().second;
    const std::string along = "along ", continues = "continues ";
    return where + " ties " + scenario::inQuotes(found.front().first) + " to its mark by a leader " +
           (what.starts_with(along)       ? "laid along a " + what.substr(along.size())
            : what.starts_with(continues) ? "that runs on from a " + what.substr(continues.size())
                                          : "across a " + what) +
           " of its drawing";
}

// A value of the image whose patch hides a mark of its drawing (a support's dot, a plotted point, a
// diagram's peak, a tick) or stands against a line's end (an arrow's tail before "34.58" reads
// "-34.58"), or with a line that runs on beneath it stopping against its first figure (" 335.8" on
// a floor's jump line read "-335.8"): what the reader needs is gone, or a sign is read that is not
// there.
std::optional<std::string> covering(const ui::CanvasImage& image, const ui::TextMetrics& metrics,
                                    const std::string& where)
{
    const auto found = ui::marksUnderValues(image.ops, metrics);
    if (found.empty())
        return leaderAcross(image, metrics, where);
    const std::string what = found.front().second;
    if (what == "stub")
        return where + " writes " + scenario::inQuotes(found.front().first) +
               " with a line of its drawing stopping against its first figure";
    return where + " writes " + scenario::inQuotes(found.front().first) + (what == "end" ? " over an " : " over a ") +
           what + " of its drawing";
}

// A value of the image with a line of its own drawing through its figures: "-173.81" with a jump
// line over its sign reads as a positive shear, "-1157.62" with an axis through it "-1|57.62".
std::optional<std::string> struck(const ui::CanvasImage& image, const ui::TextMetrics& metrics,
                                  const std::string& where)
{
    const auto found = ui::linesThroughValues(image.ops, metrics);
    if (!found.empty())
        return where + " draws a " + found.front().second + " through " + scenario::inQuotes(found.front().first);
    return covering(image, metrics, where);
}

// Two texts of the image on one spot: neither can be read.
std::optional<std::string> overlapping(const ui::CanvasImage& image, const ui::TextMetrics& metrics,
                                       const std::string& where)
{
    const auto pairs = ui::overlappingTexts(image.ops, metrics);
    if (!pairs.empty())
        return where + " writes " + scenario::inQuotes(pairs.front().second) + " over " +
               scenario::inQuotes(pairs.front().first);
    return struck(image, metrics, where);
}

} // namespace

std::optional<std::string> badImage(const ui::CanvasImage& image, const ui::TextMetrics& metrics,
                                    const std::string& where, const UserSpans& user)
{
    if (const auto nowhere = ui::placesNotFinite(image.ops); !nowhere.empty())
        return where + " draws a " + nowhere.front() + " at a place that is not finite";
    // A surface of no size (a picture box never laid out) has no edge to pass.
    if (image.width <= 0 || image.height <= 0)
        return std::nullopt;
    if (ui::textsPastEdge(image, metrics).empty())
        return overlapping(image, metrics, where);
    for (const ui::DrawOp& op : image.ops) {
        if (op.type != ui::DrawOp::Type::Text)
            continue;
        ui::CanvasImage one;
        one.width = image.width;
        one.height = image.height;
        one.ops.push_back(op);
        if (ui::textsPastEdge(one, metrics).empty())
            continue;
        if (!onlyTheUserPasses(op, metrics, image.width, image.height, user(op.text)))
            return where + " writes " + scenario::inQuotes(op.text) + " past its edge";
    }
    return overlapping(image, metrics, where);
}

std::optional<std::string> badPictures(ui::Application& app, const UserSpans& user)
{
    for (ui::Form* f : app.zOrder())
        for (ui::Control* c : f->controls()) {
            auto* p = dynamic_cast<ui::PictureBox*>(c);
            if (!p || !c->effectiveVisible())
                continue;
            if (auto bad = badImage(*p->canvas().image(), p->canvas().textMetrics(), c->path(), user))
                return bad;
        }
    return std::nullopt;
}

} // namespace zirta::explore
