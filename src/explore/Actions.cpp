#include "explore/Actions.h"

#include "explore/DataFiles.h"
#include "explore/RecordedUses.h"
#include "toolkit/ClassicText.h"
#include "toolkit/Driver.h"
#include "toolkit/Encoding.h"
#include "toolkit/Grid.h"
#include "toolkit/Toolkit.h"

#include <cmath>
#include <functional>
#include <string_view>
#include <utility>

namespace zirta::explore {

namespace {

constexpr std::string_view kMainWindow = "Form0";

const std::vector<std::string>& keyNames()
{
    static const std::vector<std::string> v{"Enter", "Escape", "Tab", "Delete", "Backspace", "Left",
                                            "Right", "Up",     "Down", "Home",  "End",       "Space"};
    return v;
}

// The keys that choose an option button: Space chooses it, the arrows the next or previous one.
const std::vector<std::string>& optionKeyNames()
{
    static const std::vector<std::string> v{"Space", "Down", "Right", "Up", "Left"};
    return v;
}

std::string word(const std::string& w) { return scenarioWord(w); }

using Lines = std::vector<std::string>;

// Values inside the usual ranges of dimensions (cm), forces, moments and material grades.
const std::vector<std::string>& usualValues()
{
    static const std::vector<std::string> v{"20", "25", "30", "40", "50", "60", "12", "15", "0.5", "1.5", "2",
                                            "3",  "5",  "8",  "10", "100", "200", "300", "500", "1000", "4", "45"};
    return v;
}

// Now and then a typed value is closed as a user closes it: Enter, Tab or Escape in the same
// control.
std::vector<std::string> withEndingKey(Dice& dice, std::vector<std::string> lines, const std::string& control)
{
    if (dice.chance(25))
        lines.push_back("key " + control + " " + dice.pick(std::vector<std::string>{"Enter", "Tab", "Escape"}));
    return lines;
}

// The difference as a user writes it: a plain decimal of at most 6 places.
std::string fitText(double v)
{
    return ui::plainText(std::round(v * 1e6) / 1e6);
}

// A value that ends exactly where another one shown does: c = L - b, with L a number some
// loaded window shows (a span, a side, a height) and b the cell left of the one typed (or
// another box of the window): a load that ends at the support, a part that fills a side.
std::optional<std::vector<std::string>> exactFit(ui::Application& app, Dice& dice,
                                                 const std::vector<ui::Grid*>& grids,
                                                 const std::vector<ui::TextBox*>& boxes)
{
    std::vector<double> shown;
    auto note = [&shown](const std::string& t) {
        const double v = ui::val(t);
        if (std::isfinite(v) && v > 0 && v < 1e7 && t.find_first_of("eE") == std::string::npos)
            shown.push_back(v);
    };
    for (ui::Form* f : app.forms())
        for (ui::Control* c : f->controls()) {
            if (auto* t = dynamic_cast<ui::TextBox*>(c))
                note(t->text());
            else if (auto* g = dynamic_cast<ui::Grid*>(c))
                for (int r = g->fixedRows(); r < g->rows(); ++r)
                    for (int k = g->fixedCols(); k < g->cols(); ++k)
                        note(g->textMatrix(r, k));
        }
    if (shown.empty())
        return std::nullopt;
    const double whole = dice.pick(shown);
    if (!grids.empty() && (boxes.size() < 2 || dice.chance(70))) {
        ui::Grid* g = dice.pick(grids);
        if (g->rows() <= g->fixedRows() || g->cols() <= g->fixedCols() + 1)
            return std::nullopt;
        const int r = g->fixedRows() + static_cast<int>(dice.below(g->rows() - g->fixedRows()));
        const int k = g->fixedCols() + 1 + static_cast<int>(dice.below(g->cols() - g->fixedCols() - 1));
        const double part = ui::val(g->textMatrix(r, k - 1));
        if (!std::isfinite(part) || part < 0 || part >= whole)
            return std::nullopt;
        return Lines{"cell " + g->path() + " " + std::to_string(r) + " " + std::to_string(k),
                     "key " + g->path() + " Delete", "type " + g->path() + " " + word(fitText(whole - part))};
    }
    if (boxes.size() < 2)
        return std::nullopt;
    ui::TextBox* target = dice.pick(boxes);
    ui::TextBox* other = dice.pick(boxes);
    const double part = ui::val(other->text());
    if (other == target || !std::isfinite(part) || part < 0 || part >= whole)
        return std::nullopt;
    return Lines{"clear " + target->path(), "type " + target->path() + " " + word(fitText(whole - part))};
}

// Every menu path a user can pick on the window (leaf entries, parents included in the
// path). Only the main window's menu can be written in a scenario.
std::vector<std::vector<std::string>> menuEntries(ui::Form& f)
{
    std::vector<std::vector<std::string>> out;
    if (f.name() != kMainWindow)
        return out;
    std::vector<std::string> path;
    std::function<void(const std::vector<ui::MenuItem*>&)> walk = [&](const std::vector<ui::MenuItem*>& items) {
        // The step picks the first entry with a caption: later namesakes cannot be reached.
        std::set<std::string> seen;
        for (ui::MenuItem* m : items) {
            const std::string caption = m->plainCaption();
            if (caption.empty() || caption == "-" || !seen.insert(caption).second)
                continue;
            if (!m->effectiveVisible() || !m->effectiveEnabled())
                continue;
            path.push_back(caption);
            if (m->items().empty())
                out.push_back(path);
            else
                walk(m->items());
            path.pop_back();
        }
    };
    walk(f.menus());
    return out;
}

// The controls of a window that a user can act on, by kind.
struct Targets {
    std::vector<ui::TextBox*> boxes;
    std::vector<ui::Control*> clickables; // buttons and check boxes
    std::vector<ui::Control*> pictures;   // labels, pictures, images: clickable, rarely useful
    std::vector<ui::OptionButton*> options;
    std::vector<ui::ListBox*> lists;
    std::vector<ui::Grid*> grids;
    std::vector<ui::Control*> focusables;
    std::vector<std::pair<ui::Toolbar*, ui::ToolbarButton*>> toolbarButtons;
    std::vector<std::vector<std::string>> menus;
};

Targets targetsOf(ui::Form& f)
{
    Targets found;
    bool firstToolbar = true;
    for (ui::Control* c : f.controls()) {
        if (dynamic_cast<ui::MenuItem*>(c) || !c->acceptsInput())
            continue;
        if (c->kind() == "DriveListBox" || c->kind() == "DirListBox")
            continue; // the folder stays the working folder
        if (auto* t = dynamic_cast<ui::TextBox*>(c))
            found.boxes.push_back(t);
        else if (auto* o = dynamic_cast<ui::OptionButton*>(c))
            found.options.push_back(o);
        else if (auto* l = dynamic_cast<ui::ListBox*>(c)) {
            if (l->listCount() > 0)
                found.lists.push_back(l);
        } else if (auto* g = dynamic_cast<ui::Grid*>(c))
            found.grids.push_back(g);
        else if (auto* tb = dynamic_cast<ui::Toolbar*>(c)) {
            if (firstToolbar) // the toolbar step presses buttons of a window's first toolbar
                for (ui::ToolbarButton* b : tb->buttons())
                    if (!b->isSeparator() && b->enabled() && b->visible() && !b->key().empty())
                        found.toolbarButtons.emplace_back(tb, b);
        } else if (dynamic_cast<ui::CommandButton*>(c) || dynamic_cast<ui::CheckBox*>(c))
            found.clickables.push_back(c);
        else if (dynamic_cast<ui::Label*>(c) || dynamic_cast<ui::PictureBox*>(c) || dynamic_cast<ui::Image*>(c))
            found.pictures.push_back(c);
        if (dynamic_cast<ui::Toolbar*>(c))
            firstToolbar = false;
        if (c->canFocus())
            found.focusables.push_back(c);
    }
    found.menus = menuEntries(f);
    return found;
}

enum class ActionKind {
    Type, Retype, Fill, Clear, Key, Click, Picture, Option, Select, Cell, Fit, Toolbar, Menu, Close
};

// The kind of action, drawn by weight among those the window offers; nullopt when it offers none.
std::optional<ActionKind> drawKind(const Targets& t, const ui::Form& f, Dice& dice)
{
    using enum ActionKind;
    std::vector<std::pair<ActionKind, int>> weights;
    if (!t.boxes.empty()) {
        weights.push_back({Type, 20});
        weights.push_back({Retype, 15});
        weights.push_back({Fill, 10});
        weights.push_back({Clear, 5});
    }
    if (!t.pictures.empty())
        weights.push_back({Picture, 3});
    if (!t.focusables.empty())
        weights.push_back({Key, 12});
    if (!t.clickables.empty())
        weights.push_back({Click, 20});
    if (!t.options.empty())
        weights.push_back({Option, 6});
    if (!t.lists.empty())
        weights.push_back({Select, 6});
    if (!t.grids.empty())
        weights.push_back({Cell, 8});
    if (!t.grids.empty() || t.boxes.size() > 1)
        weights.push_back({Fit, 4});
    if (!t.toolbarButtons.empty())
        weights.push_back({Toolbar, 6});
    if (!t.menus.empty())
        weights.push_back({Menu, t.boxes.empty() ? 40 : 8});
    if (f.controlBox() && f.borderStyle() != ui::BorderStyle::None)
        weights.push_back({Close, 3});
    int total = 0;
    for (auto& w : weights)
        total += w.second;
    if (total == 0)
        return std::nullopt;
    int roll = static_cast<int>(dice.below(static_cast<std::size_t>(total)));
    ActionKind kind = weights.front().first;
    for (auto& w : weights) {
        if (roll < w.second) {
            kind = w.first;
            break;
        }
        roll -= w.second;
    }
    return kind;
}

Lines typing(Dice& dice, const std::vector<ui::TextBox*>& boxes)
{
    const std::string box = dice.pick(boxes)->path();
    return withEndingKey(dice, Lines{"type " + box + " " + word(dice.text())}, box);
}

Lines retyping(Dice& dice, const std::vector<ui::TextBox*>& boxes)
{
    // Over what the box held, as a user who selects it and types anew.
    const std::string box = dice.pick(boxes)->path();
    return Lines{"clear " + box, "type " + box + " " + word(dice.chance(60) ? dice.pick(usualValues()) : dice.text())};
}

Lines filling(Dice& dice, const std::vector<ui::TextBox*>& boxes, const std::vector<ui::ListBox*>& lists,
              const std::vector<ui::OptionButton*>& options, const std::vector<ui::Control*>& clickables)
{
    // Usual values in every box, then a button: the way to the results and reports.
    // Empty boxes get a value, filled ones (the window's defaults) now and then another;
    // every list gets an item.
    Lines out;
    for (ui::TextBox* b : boxes) {
        if (!b->text().empty() && !dice.chance(25))
            continue;
        out.push_back("clear " + b->path());
        out.push_back("type " + b->path() + " " + word(dice.chance(90) ? dice.pick(usualValues()) : dice.text()));
    }
    for (ui::ListBox* l : lists)
        if (l->listIndex() < 0 || dice.chance(30))
            out.push_back("select " + l->path() + " " +
                          word(l->list(static_cast<int>(dice.below(l->listCount())))));
    if (!options.empty() && dice.chance(50))
        out.push_back("option " + dice.pick(options)->path());
    if (!clickables.empty())
        out.push_back("click " + dice.pick(clickables)->path());
    return out;
}

Lines keyPress(Dice& dice, const std::vector<ui::Control*>& focusables)
{
    // An option button gets, more often than any key, one of the keys that choose by keyboard.
    const ui::Control* c = dice.pick(focusables);
    const bool option = c->kind() == "OptionButton" && dice.chance(60);
    // Now and then a key beyond the named ones (Page Up and Down, Ctrl+Home and Ctrl+End,
    // Shift+Tab) through the scenario tool's `press`: lists and help texts paged, a window
    // gone through backwards.
    if (!option && dice.chance(15))
        return Lines{"press " + c->path() + " " + dice.pick(ui::Driver::extraKeyNames())};
    return Lines{"key " + c->path() + " " + dice.pick(option ? optionKeyNames() : keyNames())};
}

Lines listChoice(Dice& dice, const std::vector<ui::ListBox*>& lists)
{
    ui::ListBox* l = dice.pick(lists);
    const std::string item = l->list(static_cast<int>(dice.below(l->listCount())));
    // Characters typed find an item as a click does (a letter no item begins with, now and
    // then). Half of the time an item's first characters or all of it are typed, as a user types
    // a file's name or a number ("25" in a list of strengths); else one first letter.
    if (dice.chance(20) && !item.empty()) {
        if (dice.chance(50)) {
            const std::u32string chars = ui::utf8ToUtf32(item);
            const std::size_t n = 1 + dice.below(chars.size());
            return Lines{"type " + l->path() + " " + word(ui::utf32ToUtf8(chars.substr(0, n)))};
        }
        const std::string first = dice.chance(80) ? ui::codePointToUtf8(ui::utf8ToUtf32(item).front())
                                                  : ui::codePointToUtf8(ui::utf8ToUtf32(dice.pick(wordTexts())).front());
        return Lines{"type " + l->path() + " " + word(first)};
    }
    return Lines{"select " + l->path() + " " + word(item)};
}

std::optional<Lines> cellAction(Dice& dice, const std::vector<ui::Grid*>& grids)
{
    ui::Grid* g = dice.pick(grids);
    if (g->hasFocus() && dice.chance(60))
        return withEndingKey(dice,
            Lines{"type " + g->path() + " " + word(dice.chance(50) ? dice.pick(usualValues()) : dice.text())},
            g->path());
    // Fixed cells (headers) cannot be made current: a click there is refused.
    if (g->rows() <= g->fixedRows() || g->cols() <= g->fixedCols())
        return std::nullopt;
    const int r = g->fixedRows() + static_cast<int>(dice.below(g->rows() - g->fixedRows()));
    const int k = g->fixedCols() + static_cast<int>(dice.below(g->cols() - g->fixedCols()));
    return Lines{"cell " + g->path() + " " + std::to_string(r) + " " + std::to_string(k)};
}

Lines menuPick(Dice& dice, const std::vector<std::vector<std::string>>& menus)
{
    std::string out = "menu";
    for (const std::string& caption : dice.pick(menus))
        out += " " + word(caption);
    return Lines{out};
}

} // namespace

const std::vector<std::string>& saveNames()
{
    // The save dialog's button takes a name from its second typed character on: one name of a
    // single character tries that, the others are saved and read back.
    static const std::vector<std::string> v{"a.zrt", "bb.zrt", "viga 1.zrt", "cc", "dados.zrt", "laje.zrt"};
    return v;
}

std::optional<std::vector<std::string>> actionIn(ui::Form& f, ui::Application& app, Dice& dice)
{
    const Targets t = targetsOf(f);
    const std::optional<ActionKind> kind = drawKind(t, f, dice);
    if (!kind)
        return std::nullopt;
    using enum ActionKind;
    switch (*kind) {
    case Type: return typing(dice, t.boxes);
    case Retype: return retyping(dice, t.boxes);
    case Fill: return filling(dice, t.boxes, t.lists, t.options, t.clickables);
    case Clear: return Lines{"clear " + dice.pick(t.boxes)->path()};
    case Key: return keyPress(dice, t.focusables);
    case Click: return Lines{"click " + dice.pick(t.clickables)->path()};
    case Picture: return Lines{"click " + dice.pick(t.pictures)->path()};
    case Option: return Lines{"option " + dice.pick(t.options)->path()};
    case Select: return listChoice(dice, t.lists);
    case Cell: return cellAction(dice, t.grids);
    case Fit: return exactFit(app, dice, t.grids, t.boxes);
    case Toolbar: {
        auto [tb, b] = dice.pick(t.toolbarButtons);
        return Lines{"toolbar " + f.name() + " " + word(b->key())};
    }
    case Menu: return menuPick(dice, t.menus);
    case Close: return Lines{"close " + f.name()};
    }
    return std::nullopt;
}

std::optional<std::vector<std::string>> dataFileAction(ui::Form& f, Dice& dice, std::mt19937_64& rng,
                                                       const std::set<std::string>& dataModules,
                                                       const std::map<std::string, std::string>& savedFiles)
{
    if (!dataModules.count(f.name()) || !f.enabled())
        return std::nullopt;
    auto enabled = [&](const std::string& key) {
        for (ui::Control* c : f.controls())
            if (auto* tb = dynamic_cast<ui::Toolbar*>(c)) {
                for (ui::ToolbarButton* b : tb->buttons())
                    if (b->key() == key)
                        return b->enabled() && b->visible() && tb->effectiveVisible() && tb->effectiveEnabled();
                return false; // the step presses buttons of the first toolbar only
            }
        return false;
    };
    if (dice.chance(30)) {
        if (!enabled("Salvar"))
            return std::nullopt;
        return std::vector<std::string>{"file save " + word(dice.pick(saveNames())), "toolbar " + f.name() + " Salvar"};
    }
    if (!enabled("Abrir"))
        return std::nullopt;
    const auto own = savedFiles.find(f.name());
    std::vector<const std::string*> others;
    for (const auto& [key, content] : savedFiles)
        if (key != f.name())
            others.push_back(&content);
    Damage how = static_cast<Damage>(dice.below(kDamageKinds));
    if (own == savedFiles.end() && how != Damage::Empty)
        how = Damage::OtherModule;
    if (how == Damage::OtherModule && others.empty())
        how = Damage::Empty;
    const std::string other = others.empty() ? std::string() : *dice.pick(others);
    const std::string bytes =
        how == Damage::OtherModule ? other : own == savedFiles.end() ? std::string() : damaged(own->second, other, how, rng);
    const std::string name = how == Damage::None ? "salvo.zrt" : "dano.zrt";
    return std::vector<std::string>{"write-file " + name + " " + hexBytes(bytes), "file open " + name,
                                    "toolbar " + f.name() + " Abrir"};
}

} // namespace zirta::explore
