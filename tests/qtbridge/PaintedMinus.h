// A drawing as the screen paints it, read as a reader reads a value's sign.
#pragma once

#include "qtbridge/CanvasPainter.h"
#include "qtbridge/Convert.h"
#include "toolkit/Canvas.h"
#include "toolkit/DrawingLabels.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace zirta::qt::testing {

// The values of a view that read with a minus they have not, on the screen's pixels: a value that
// starts with a figure, with a stroke of the drawing showing two blanks or less before its first
// figure, on a row from a third of the way down its figures (as painted) to their last row: a run
// of four pixels or more along the row, or the end of a line lying along it, whose tip nearest the
// figure lies on those rows too (a slope rising out of them ends beside the figures' top).
inline std::vector<std::string> minusesRead(const ui::Canvas& cv, double width, double height, const std::string& where)
{
    const double tp = cv.twipsPerPixel();
    QImage img(static_cast<int>(std::ceil(width / tp)), static_cast<int>(std::ceil(height / tp)), QImage::Format_RGB32);
    img.setDotsPerMeterX(3780);
    img.setDotsPerMeterY(3780);
    img.fill(Qt::white);
    // The strokes painted red, the texts black: each pixel says what it belongs to.
    std::vector<ui::DrawOp> ops = cv.ops();
    for (ui::DrawOp& op : ops)
        if (op.type == ui::DrawOp::Type::Text)
            op.color = ui::rgb(0, 0, 0);
        else if (op.type != ui::DrawOp::Type::Clear && op.type != ui::DrawOp::Type::Picture)
            op.color = op.fillColor = ui::rgb(255, 0, 0);
    {
        QPainter p(&img);
        qt::PaintTarget t;
        t.scale = 1.0 / tp;
        t.dpi = 96;
        t.metrics = &cv.textMetrics();
        qt::paintOps(p, ops, t);
    }
    auto inside = [&](int x, int y) { return x >= 0 && y >= 0 && x < img.width() && y < img.height(); };
    auto stroke = [&](int x, int y) {
        return inside(x, y) && img.pixelColor(x, y).red() - img.pixelColor(x, y).green() > 90;
    };
    auto ink = [&](int x, int y) {
        if (!inside(x, y))
            return false;
        const QColor c = img.pixelColor(x, y);
        return c.red() < 160 && std::abs(c.red() - c.green()) < 40;
    };
    std::vector<std::pair<int, int>> ends; // of the lines lying along the row
    for (const ui::DrawOp& op : cv.ops())
        if (op.type == ui::DrawOp::Type::Line && std::fabs(op.y2 - op.y1) < 0.35 * std::fabs(op.x2 - op.x1))
            for (const auto& [x, y] : {std::pair{op.x1, op.y1}, std::pair{op.x2, op.y2}})
                ends.emplace_back(static_cast<int>(std::floor(x / tp)), static_cast<int>(std::floor(y / tp)));
    const ui::TextMetrics& m = cv.textMetrics();
    std::vector<std::string> read;
    for (const ui::DrawOp& op : cv.ops()) {
        if (op.type != ui::DrawOp::Type::Text || !op.knockOut || !ui::startsWithFigure(op.text))
            continue;
        const ui::InkBox b = *ui::inkBox(op, m);
        const int x0 = static_cast<int>(std::ceil(b.left / tp - 0.25));
        const int digit = static_cast<int>(std::ceil(m.textWidth(op.font, "0") / tp));
        // The first figure's rows: the longest run of rows inked in its columns, a row or two of
        // faint ink (a slope's antialiased pixels) inside it.
        std::vector<int> inked;
        for (int y = static_cast<int>(std::floor(b.top / tp)); y <= static_cast<int>(std::ceil(b.bottom / tp)); ++y)
            for (int x = x0; x < x0 + digit; ++x)
                if (ink(x, y)) {
                    inked.push_back(y);
                    break;
                }
        int first = 0, last = -1;
        for (std::size_t i = 0, j = 0; i < inked.size(); i = ++j) {
            while (j + 1 < inked.size() && inked[j + 1] - inked[j] <= 3)
                ++j;
            if (inked[j] - inked[i] > last - first)
                first = inked[i], last = inked[j];
        }
        if (last - first < 2)
            continue;
        const int reach = static_cast<int>(std::floor(2 * ui::labelMargin(m, op.font) / tp + 1));
        bool shown = false;
        const int third = first + (last - first + 1) / 3;
        for (int y = third; y <= last && !shown; ++y)
            for (int x = x0 - 1; x >= x0 - reach && !shown; --x) {
                if (!stroke(x, y))
                    continue;
                int run = 1;
                while (stroke(x - run, y))
                    ++run;
                // Its tip, nearest the figure: a slope that rises or falls out of those rows before
                // it reaches the figure ends beside their top or foot, not as a dash (a line along
                // the row runs on to its tip there).
                int tx = x, ty = y;
                for (bool on = true; on && tx < x0 - 1;) {
                    on = false;
                    for (const int dy : {0, -1, 1})
                        if (!on && stroke(tx + 1, ty + dy))
                            ++tx, ty += dy, on = true;
                }
                shown = (run >= 4 || std::find(ends.begin(), ends.end(), std::pair{x, y}) != ends.end()) && ty >= third &&
                        ty <= last;
            }
        if (shown)
            read.push_back(where + ": \"" + op.text + "\"");
    }
    return read;
}

} // namespace zirta::qt::testing
