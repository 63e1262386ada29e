#include "explore/KeyboardChecks.h"

#include "toolkit/Application.h"
#include "toolkit/Encoding.h"
#include "toolkit/Services.h"
#include "toolkit/Controls.h"
#include "toolkit/FileLists.h"
#include "toolkit/Form.h"
#include "toolkit/Grid.h"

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

std::vector<ui::Control*> readInside(const ui::Form& form, const ui::Container& k)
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
            b.stops = readInside(form, *frame);
        else if (form.isTabStop(*c))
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
// control's identity and kind, whether it is shown, enabled, takes a Tab stop and offers the keys
// something (a grid with rows below its captions), an option's choice
// and place in tab order (a group's Tab stop is its chosen option, else its first in tab order), and
// its place.
void appendLayout(const ui::Container& k, std::vector<std::uint64_t>& out)
{
    for (ui::Control* c : k.children()) {
        out.push_back(reinterpret_cast<std::uintptr_t>(c));
        out.push_back(typeid(*c).hash_code());
        const auto* option = dynamic_cast<const ui::OptionButton*>(c);
        out.push_back((c->visible() ? 1u : 0u) | (c->tabStop() ? 2u : 0u) | (c->canFocus() ? 4u : 0u) |
                      (c->enabled() ? 8u : 0u) | (option && option->value() ? 16u : 0u) |
                      (c->offersInput() ? 32u : 0u));
        if (option)
            out.push_back(static_cast<std::uint64_t>(option->tabIndex()));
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
    for (const ui::Control* c : form.designTabOrder())
        layout.push_back(reinterpret_cast<std::uintptr_t>(c));
    Remembered& r = remembered[form.name()];
    if (!r.known || r.layout != layout) {
        r.expected = expectedTabOrder(form);
        r.layout = std::move(layout);
        r.known = true;
    }
    return r.expected;
}

// The entries a list's keys reach from `from`, each key applied again from every entry reached.
template <class List>
std::set<int> reachedByKeys(const List& list, int from)
{
    static constexpr int moves[] = {ui::keys::Up,   ui::keys::Down, ui::keys::Left,   ui::keys::Right,
                                    ui::keys::Home, ui::keys::End,  ui::keys::PageUp, ui::keys::PageDown};
    std::set<int> reached{from};
    std::vector<int> todo{from};
    while (!todo.empty()) {
        const int at = todo.back();
        todo.pop_back();
        for (int key : moves)
            if (const int next = list.indexAfterKey(at, key); reached.insert(next).second)
                todo.push_back(next);
    }
    return reached;
}

} // namespace

std::optional<std::string> badFirstFocusRule(const ui::Form& form)
{
    const ui::Control* first = form.firstTabStop();
    if (!first || first->takesTyping())
        return std::nullopt;
    for (ui::Control* c : form.tabOrder())
        if (form.isTabStop(*c) && c->takesTyping())
            return "the first focus of " + form.name() + " goes to " + first->name() + ", though " + c->name() +
                   " takes typing";
    return std::nullopt;
}

std::optional<std::string> badFirstFocus(const ui::Form& form)
{
    if (auto rule = badFirstFocusRule(form))
        return rule;
    const ui::Control* first = form.firstTabStop();
    if (!first)
        return std::nullopt;
    const ui::Control* focus = form.activeControl();
    if (!focus)
        return "the showing of " + form.name() + " leaves no control holding the keys, though " + first->name() +
               " could";
    if (focus != first && !focus->takesTyping())
        return "the showing of " + form.name() + " leaves the focus on " + focus->name() + ", not on " +
               first->name() + " where typing goes";
    if (auto cell = badCurrentCell(form))
        return cell;
    // A data grid that the showing gives the first keys starts them in its first data cell, not in
    // the cell typed last before the window was hidden.
    if (const auto* g = dynamic_cast<const ui::Grid*>(focus);
        g && focus == first && g->takesTyping() && (g->row() != g->fixedRows() || g->col() != g->fixedCols()))
        return "the showing of " + form.name() + " starts " + g->name() + " in the cell (" + std::to_string(g->row()) +
               ", " + std::to_string(g->col()) + "), not in its first data cell (" + std::to_string(g->fixedRows()) +
               ", " + std::to_string(g->fixedCols()) + ")";
    return std::nullopt;
}

std::optional<std::string> badCurrentCell(const ui::Form& form)
{
    const auto* g = dynamic_cast<const ui::Grid*>(form.activeControl());
    if (!g || !g->offersInput() || (g->row() >= g->fixedRows() && g->col() >= g->fixedCols()))
        return std::nullopt;
    return g->path() + " holds the focus on the caption cell (" + std::to_string(g->row()) + ", " +
           std::to_string(g->col()) + ")";
}

std::optional<std::string> badCellOutOfSight(ui::Application& app)
{
    for (const ui::Form* f : app.zOrder()) {
        const auto* g = dynamic_cast<const ui::Grid*>(f->activeControl());
        if (!f->visible() || !g || !g->effectiveVisible() || !g->KeyPress || f->name().starts_with("Teste"))
            continue; // no grid there where a typed key lands in a cell (not the scenario tool's own)
        // The room below the fixed rows and right of the fixed columns, inside the one-pixel border;
        // a scrollable row (column) is in sight from the top row (left column) to where the room
        // ends, the first one always, whatever its size. A fixed row or column is always in sight.
        const ui::ScreenMetrics& screen = app.screen();
        double height = g->height() - 2 * screen.twipsPerPixelY;
        for (int r = 0; r < g->fixedRows(); ++r)
            height -= g->rowHeight(r);
        double width = g->width() - 2 * screen.twipsPerPixelX;
        for (int c = 0; c < g->fixedCols(); ++c)
            width -= g->colWidth(c);
        bool rowInSight = g->row() < g->fixedRows() || g->row() == g->topRow();
        for (int r = g->topRow(); !rowInSight && r <= g->row() && height >= g->rowHeight(r); ++r) {
            height -= g->rowHeight(r);
            rowInSight = r == g->row();
        }
        bool colInSight = g->col() < g->fixedCols() || g->col() == g->leftCol();
        for (int c = g->leftCol(); !colInSight && c <= g->col() && width >= g->colWidth(c); ++c) {
            width -= g->colWidth(c);
            colInSight = c == g->col();
        }
        if (!rowInSight || !colInSight)
            return "a key typed into " + g->path() + " lands in the cell (" + std::to_string(g->row()) + ", " +
                   std::to_string(g->col()) + "), out of sight: it shows the rows from " +
                   std::to_string(g->topRow()) + " and the columns from " + std::to_string(g->leftCol()) + " on";
    }
    return std::nullopt;
}

Showings::Showings(ui::Application& app) : app_(app) { app_.addObserver(this); }

Showings::~Showings() { app_.removeObserver(this); }

void Showings::formShown(ui::Form& f)
{
    std::erase(shown_, &f);
    shown_.push_back(&f);
}

void Showings::formUnloaded(ui::Form& f) { std::erase(shown_, &f); }

std::optional<std::string> Showings::badFirstFocusOfShown()
{
    for (ui::Form* f : take())
        if (f->loaded() && f->visible() && !f->name().starts_with("Teste")) // not the scenario tool's own
            if (auto bad = badFirstFocus(*f))
                return bad;
    return std::nullopt;
}

TypedKeys::TypedKeys(ui::Application& app) : app_(app) { app_.addObserver(this); }

TypedKeys::~TypedKeys() { app_.removeObserver(this); }

std::size_t TypedKeys::messages() const
{
    const ui::ScriptedMessageBoxes* boxes = app_.scriptedMessageBoxes();
    return boxes ? boxes->records().size() : 0;
}

namespace {

bool isList(const ui::Control& c)
{
    return dynamic_cast<const ui::ListBox*>(&c) || dynamic_cast<const ui::DirListBox*>(&c) ||
           dynamic_cast<const ui::DriveListBox*>(&c);
}

// Whether a key typed into a control that holds the focus, but that no search nor typing takes, is
// judged as a box's key: it must change something or beep. A list's own keys below Space (Enter,
// Backspace, Escape with no button taking it), which open a folder, press a window's action or are
// refused; every key that would write into a locked box (a result, the name chosen in a file list,
// a pattern shown), which can hold the focus by Tab or a click and is refused with a beep; and in
// every box the keys below Space that edit or are refused: Backspace, Escape, a one-line box's Enter.
bool judgedAsABoxKey(const ui::Control& c, int keyAscii)
{
    if (isList(c))
        return keyAscii < ui::chars::Space;
    const auto* box = dynamic_cast<const ui::TextBox*>(&c);
    if (!box)
        return false;
    // Enter (in a one-line box) and Escape that no default or cancel button took, and Backspace, in
    // every box: each edits, or is refused with a beep.
    if (keyAscii == ui::chars::Escape || keyAscii == ui::chars::Backspace ||
        (keyAscii == ui::chars::Enter && !box->multiLine()))
        return true;
    return box->locked() && (keyAscii >= ui::chars::Space || keyAscii == ui::chars::Enter);
}

// A typed key as a finding names it: a character in quotes, a control key by its name.
std::string typedKeyName(int keyAscii)
{
    switch (keyAscii) {
    case ui::chars::Enter: return "Enter";
    case ui::chars::Backspace: return "Backspace";
    case ui::chars::Escape: return "Escape";
    default: break;
    }
    if (keyAscii < ui::chars::Space)
        return "Ctrl+" + std::string(1, static_cast<char>('A' + keyAscii - 1));
    return "\"" + ui::codePointToUtf8(ui::cp1252ToUnicode(keyAscii)) + "\"";
}

} // namespace

void TypedKeys::keyTyping(ui::Control& c, int keyAscii)
{
    judged_.reset();
    if (c.form().name().starts_with("Teste")) // not the scenario tool's own
        return;
    Judged j{&c, true, std::nullopt, changes_, beeps_, messages()};
    if (judgedAsABoxKey(c, keyAscii))
        j.list = false;
    else if (!ui::searchesTyped(keyAscii))
        return;
    else if (const auto* list = dynamic_cast<const ui::ListBox*>(&c))
        j.chooses = list->indexAfterTyping(keyAscii);
    else if (const auto* dirs = dynamic_cast<const ui::DirListBox*>(&c))
        j.chooses = dirs->indexAfterTyping(keyAscii);
    else if (const auto* drives = dynamic_cast<const ui::DriveListBox*>(&c))
        j.chooses = drives->indexAfterTyping(keyAscii);
    else if (c.takesTyping() || (dynamic_cast<const ui::Grid*>(&c) && c.KeyPress))
        j.list = false;
    else
        return;
    judged_ = j;
}

void TypedKeys::keyTyped(ui::Control& c, int keyAscii)
{
    if (!judged_ || judged_->control != &c || finding_)
        return;
    const Judged j = *std::exchange(judged_, std::nullopt);
    const bool beeped = beeps_ > j.beeps;
    const std::string key = "the key " + typedKeyName(keyAscii) + " typed into " + c.path();
    if (!j.list) {
        if (!beeped && changes_ == j.changes && messages() == j.messages)
            finding_ = key + " changed nothing and did not beep";
        return;
    }
    int chosen = -1;
    if (const auto* list = dynamic_cast<const ui::ListBox*>(&c))
        chosen = list->listIndex();
    else if (const auto* dirs = dynamic_cast<const ui::DirListBox*>(&c))
        chosen = dirs->listIndex();
    else if (const auto* drives = dynamic_cast<const ui::DriveListBox*>(&c))
        chosen = drives->listIndex();
    if (!j.chooses) {
        if (!beeped)
            finding_ = key + " fits no entry and did not beep";
    } else if (beeped || chosen != *j.chooses)
        finding_ = key + " chooses the entry " + std::to_string(*j.chooses) + ", but the list " +
                   (beeped ? "beeped" : "holds the entry " + std::to_string(chosen));
}

std::optional<std::string> badFolderKeys(const ui::Control& c)
{
    if (const auto* dirs = dynamic_cast<const ui::DirListBox*>(&c)) {
        const std::set<int> reached = reachedByKeys(*dirs, dirs->listIndex());
        for (int i = -(dirs->depth() + 1); i < dirs->listCount(); ++i) {
            if (!reached.contains(i))
                return "the keys of " + c.path() + " cannot reach " + dirs->list(i);
            if (i != -1 && dirs->folderOpenedBy(i, ui::chars::Enter) != dirs->list(i))
                return "the keys of " + c.path() + " cannot open " + dirs->list(i);
        }
        if (dirs->depth() > 0 && dirs->folderOpenedBy(dirs->listIndex(), ui::chars::Backspace) != dirs->list(-2))
            return "the keys of " + c.path() + " cannot go up to " + dirs->list(-2);
    } else if (const auto* drives = dynamic_cast<const ui::DriveListBox*>(&c)) {
        const std::set<int> reached = reachedByKeys(*drives, drives->listIndex());
        const std::string here = ui::normalFolderPath(".");
        bool home = false;
        for (int i = 0; i < drives->listCount(); ++i) {
            if (!reached.contains(i))
                return "the keys of " + c.path() + " cannot reach " + drives->list(i);
            home = home || drives->folder(i) == here;
        }
        if (!home)
            return "no drive of " + c.path() + " leads back to the working folder " + here;
    }
    return std::nullopt;
}

std::vector<ui::Control*> readingOrder(const ui::Form& form) { return readInside(form, form); }

std::vector<ui::Control*> tabStopsInTabOrder(const ui::Form& form)
{
    std::vector<ui::Control*> out;
    for (ui::Control* c : form.tabOrder())
        if (form.isTabStop(*c))
            out.push_back(c);
    return out;
}

std::vector<ui::Control*> expectedTabOrder(const ui::Form& form)
{
    std::vector<ui::Control*> order = readingOrder(form);
    std::vector<ui::Control*> fixed;
    for (ui::Control* c : form.designTabOrder())
        if (std::find(order.begin(), order.end(), c) != order.end())
            fixed.push_back(c);
    auto next = fixed.begin();
    for (ui::Control*& c : order)
        if (std::find(fixed.begin(), fixed.end(), c) != fixed.end())
            c = *next++;
    return order;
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
        if (auto first = badFirstFocusRule(*f))
            return first;
        if (auto cell = badCurrentCell(*f))
            return cell;
        for (const ui::Control* c : f->controls())
            if (c->effectiveVisible())
                if (auto folders = badFolderKeys(*c))
                    return folders;
    }
    if (ui::Form* front = app.activeForm(); front && front->enabled() && !front->activeControl())
        if (ui::Control* could = front->firstTabStop())
            return "no control of " + front->name() + " holds the keys, though " + could->name() + " could";
    return std::nullopt;
}

} // namespace zirta::explore
