#include "explore/DrawingChecks.h"

#include "scenario/Text.h"
#include "toolkit/Application.h"
#include "toolkit/DrawingLabels.h"
#include "toolkit/Form.h"
#include "toolkit/PictureBox.h"

#include <map>

namespace zirta::explore {

std::optional<std::string> badImage(const ui::CanvasImage& image, const ui::TextMetrics& metrics,
                                    const std::string& where, const TypedEcho& typed)
{
    if (const auto nowhere = ui::placesNotFinite(image.ops); !nowhere.empty())
        return where + " draws a " + nowhere.front() + " at a place that is not finite";
    // A surface of no size (a picture box never laid out) has no edge to pass.
    if (image.width <= 0 || image.height <= 0)
        return std::nullopt;
    const auto past = ui::textsPastEdge(image, metrics);
    if (past.empty())
        return std::nullopt;
    // A text pushed past the edge by a long typed text before it on its row (a report line printing
    // a typed box "7000...0" and then its unit " cm") is the user's too: the row is judged whole.
    std::map<double, std::string> rows;
    for (const ui::DrawOp& op : image.ops)
        if (op.type == ui::DrawOp::Type::Text)
            rows[op.y1] += op.text;
    for (const std::string& t : past) {
        bool echoed = typed(t);
        for (const ui::DrawOp& op : image.ops)
            if (!echoed && op.type == ui::DrawOp::Type::Text && op.text == t)
                echoed = typed(rows[op.y1]);
        if (!echoed)
            return where + " writes " + scenario::inQuotes(t) + " past its edge";
    }
    return std::nullopt;
}

std::optional<std::string> badPictures(ui::Application& app, const TypedEcho& typed)
{
    for (ui::Form* f : app.zOrder())
        for (ui::Control* c : f->controls()) {
            auto* p = dynamic_cast<ui::PictureBox*>(c);
            if (!p || !c->effectiveVisible())
                continue;
            if (auto bad = badImage(*p->canvas().image(), p->canvas().textMetrics(), c->path(), typed))
                return bad;
        }
    return std::nullopt;
}

} // namespace zirta::explore
