#include "explore/KeyboardChecks.h"

#include "toolkit/Application.h"
#include "toolkit/Controls.h"
#include "toolkit/Form.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <map>
#include <set>
#include <typeinfo>

namespace zirta::explore {

namespace {

// A block of the layout: a control, or a frame with the Tab stops of its inside already in order.
struct Block {
    double left, top, right, bottom;
    std::vector<ui::Control*> stops;
};

// Shown, and every frame it stands in shown (the window itself aside).
bool shownInWindow(const ui::Control& c)
{
    for (const ui::Control* x = &c; x; x = dynamic_cast<const ui::Control*>(&x->container()))
        if (!x->visible())
            return false;
    return true;
}

bool isTabStop(const ui::Control& c) { return c.tabStop() && c.canFocus() && shownInWindow(c); }

// Cuts the blocks into their first part and the rest where a gap runs right across them (rows) or
// down them (columns); one part when there is no such gap.
std::vector<std::vector<Block>> cut(std::vector<Block> blocks, bool rows)
{
    std::stable_sort(blocks.begin(), blocks.end(), [rows](const Block& a, const Block& b) {
        return rows ? std::pair(a.top, a.left) < std::pair(b.top, b.left)
                    : std::pair(a.left, a.top) < std::pair(b.left, b.top);
    });
    std::vector<std::vector<Block>> parts;
    double edge = 0;
    for (Block& b : blocks) {
        const double start = rows ? b.top : b.left;
        const double end = rows ? b.bottom : b.right;
        if (parts.empty() || start >= edge) {
            parts.emplace_back();
            edge = end;
        }
        edge = std::max(edge, end);
        parts.back().push_back(std::move(b));
    }
    return parts;
}

std::vector<Block> read(std::vector<Block> blocks)
{
    if (blocks.size() <= 1)
        return blocks;
    for (bool rows : {true, false}) {
        std::vector<std::vector<Block>> parts = cut(blocks, rows);
        if (parts.size() < 2)
            continue;
        // The first row (column) is read before the rest, which is cut anew: a column beside a
        // grid of frames leaves the grid to be read row by row.
        std::vector<Block> rest;
        for (std::size_t i = 1; i < parts.size(); ++i)
            for (Block& b : parts[i])
                rest.push_back(std::move(b));
        std::vector<Block> out = read(std::move(parts.front()));
        for (Block& b : read(std::move(rest)))
            out.push_back(std::move(b));
        return out;
    }
    std::stable_sort(blocks.begin(), blocks.end(),
                     [](const Block& a, const Block& b) { return std::pair(a.top, a.left) < std::pair(b.top, b.left); });
    return blocks;
}

std::vector<ui::Control*> readInside(const ui::Container& k)
{
    std::vector<Block> blocks;
    for (ui::Control* c : k.children()) {
        if (!c->visible() || c->kind() == "Menu" || c->kind() == "Timer")
            continue;
        if (auto* line = dynamic_cast<ui::Line*>(c)) {
            blocks.push_back({std::min(line->x1(), line->x2()), std::min(line->y1(), line->y2()),
                              std::max(line->x1(), line->x2()), std::max(line->y1(), line->y2()), {}});
            continue;
        }
        Block b{c->left(), c->top(), c->left() + c->width(), c->top() + c->height(), {}};
        if (auto* frame = dynamic_cast<ui::Frame*>(c))
            b.stops = readInside(*frame);
        else if (isTabStop(*c))
            b.stops.push_back(c);
        blocks.push_back(std::move(b));
    }
    std::vector<ui::Control*> out;
    for (const Block& b : read(std::move(blocks)))
        out.insert(out.end(), b.stops.begin(), b.stops.end());
    return out;
}

std::string names(const std::vector<ui::Control*>& v)
{
    std::string out;
    for (const ui::Control* c : v)
        out += (out.empty() ? "" : " ") + c->name();
    return out;
}

// What a window's reading order is read from, control by control in the order it reads them: each
// control's identity and kind, whether it is shown and takes a Tab stop, and its place.
void appendLayout(const ui::Container& k, std::vector<std::uint64_t>& out)
{
    for (ui::Control* c : k.children()) {
        out.push_back(reinterpret_cast<std::uintptr_t>(c));
        out.push_back(typeid(*c).hash_code());
        out.push_back((c->visible() ? 1u : 0u) | (c->tabStop() ? 2u : 0u) | (c->canFocus() ? 4u : 0u));
        if (auto* line = dynamic_cast<ui::Line*>(c))
            for (double v : {line->x1(), line->y1(), line->x2(), line->y2()})
                out.push_back(std::bit_cast<std::uint64_t>(v));
        for (double v : {c->left(), c->top(), c->width(), c->height()})
            out.push_back(std::bit_cast<std::uint64_t>(v));
        if (auto* frame = dynamic_cast<ui::Frame*>(c)) {
            out.push_back(~std::uint64_t{0}); // the frame's inside, between marks
            appendLayout(*frame, out);
            out.push_back(~std::uint64_t{0});
        }
    }
}

// The expected Tab order of a window on show, read anew only when its layout changed since the last
// time it was asked for: the random user asks after every action, and reading the layout is most of
// the check's cost while most actions move nothing.
const std::vector<ui::Control*>& expectedTabOrderNow(const ui::Form& form)
{
    struct Remembered {
        std::vector<std::uint64_t> layout;
        std::vector<ui::Control*> expected;
        bool known = false;
    };
    static std::map<std::string, Remembered, std::less<>> remembered;
    std::vector<std::uint64_t> layout;
    layout.reserve(256);
    appendLayout(form, layout);
    Remembered& r = remembered[form.name()];
    if (!r.known || r.layout != layout) {
        r.expected = expectedTabOrder(form, givenTabOrder(form.name()));
        r.layout = std::move(layout);
        r.known = true;
    }
    return r.expected;
}

} // namespace

std::vector<ui::Control*> readingOrder(const ui::Form& form) { return readInside(form); }

std::vector<ui::Control*> tabStopsInTabOrder(const ui::Form& form)
{
    std::vector<ui::Control*> out;
    for (ui::Control* c : form.tabOrder())
        if (isTabStop(*c))
            out.push_back(c);
    return out;
}

std::vector<ui::Control*> expectedTabOrder(const ui::Form& form, const std::vector<std::string>& given)
{
    std::vector<ui::Control*> order = readingOrder(form);
    std::vector<ui::Control*> fixed;
    for (const std::string& name : given)
        if (ui::Control* c = form.control(name); c && std::find(order.begin(), order.end(), c) != order.end())
            fixed.push_back(c);
    auto next = fixed.begin();
    for (ui::Control*& c : order)
        if (std::find(fixed.begin(), fixed.end(), c) != fixed.end())
            c = *next++;
    return order;
}

const std::vector<std::string>& givenTabOrder(const std::string& window)
{
    static const std::map<std::string, std::vector<std::string>, std::less<>> given = {
        // The report window's setup mode.
        {"FormImprimir", {"Text2", "Text1", "Command1", "Command2", "Command3", "Command7"}},
        // Serviceability: materials and loads 0 to 7, the fields of the section shown, the list,
        // "Cargas", "&CALCULAR"; the section options after them.
        {"Form39", {"Text1",  "Text2",  "Text5",  "Text3",  "Text4",  "Text6",    "Text7",    "Text8",
                    "Text9",  "Text10", "Text11", "Text14", "Text13", "Text12",   "List1",    "Text15",
                    "Text16", "Text17", "Text18", "Text19", "Text20", "Text21",   "Text22",   "List2",
                    "Command8", "Command3", "Option1", "Option2"}},
        // Various loads: the common fields, those of the load frame shown, "&CALCULAR"; the load
        // options after them.
        {"Form23", {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Text7", "Text8", "Text9", "Text10",
                    "Text11", "Text12", "Text13", "Text14", "Text15", "Text16", "Command1", "Option1", "Option2",
                    "Option3"}},
        // Free edge, polygonal and flat slabs: their fields.
        {"Form24", {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Text7", "Text8"}},
        {"Form24f", {"Text1", "Text2", "Text3", "Text6", "List1", "Text8", "Text4", "Text5", "Text7", "Command4",
                     "Command7", "Command1", "Command10"}},
        {"Form40", {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Text7", "Text8", "Text9"}},
    };
    static const std::vector<std::string> none;
    const auto it = given.find(window);
    return it == given.end() ? none : it->second;
}

std::optional<std::string> badKeyboardWays(ui::Application& app)
{
    for (ui::Form* f : app.zOrder()) {
        if (f->name().starts_with("Teste"))
            continue; // the scenario tool's own test windows
        const std::vector<ui::Control*> now = tabStopsInTabOrder(*f);
        const std::vector<ui::Control*>& expected = expectedTabOrderNow(*f);
        if (now != expected)
            return "Tab goes through " + f->name() + " as " + names(now) + ", not in reading order " + names(expected);
    }
    if (ui::Form* front = app.activeForm(); front && front->enabled() && !front->activeControl())
        if (ui::Control* could = front->firstTabStop())
            return "no control of " + front->name() + " holds the keys, though " + could->name() + " could";
    return std::nullopt;
}

} // namespace zirta::explore
