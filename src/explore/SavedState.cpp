/*
 * Turns the loaded windows into a map from names to texts, reduces that map to what a data file
 * accounts for, and finds the first place where two such maps disagree. The keys tie the steps
 * together: a bare window name marks a loaded window, a control's path holds its state or a grid's
 * size, and the path with "[row,column]" holds one cell. savedTexts filters the result of
 * dataTexts, and the comparison takes the window back out of each key.
 */
#include "explore/SavedState.h"

#include "explore/TextChecks.h"

#include "scenario/Text.h"
#include "toolkit/Grid.h"
#include "toolkit/Toolkit.h"

#include <set>

namespace zirta::explore {

WindowTexts dataTexts(ui::Application& app)
{
    WindowTexts out;
    for (ui::Form* f : app.forms()) {
        const std::string& name = f->name();
        if (name == "FormAbrir" || name == "FormSalvar" || name == "FormSalvarPic" || name.starts_with("Teste"))
            continue;
        out[name] = "loaded";
        for (ui::Control* c : f->controls()) {
            if (auto* g = dynamic_cast<ui::Grid*>(c)) {
                // The size has its own entry, so a grid that comes back with another number of
                // rows differs even if the added cells are blank. A grid of 3 rows and 2 columns
                // gives "3 x 2" and six cell entries.
                out[c->path()] = std::to_string(g->rows()) + " x " + std::to_string(g->cols());
                for (int r = 0; r < g->rows(); ++r)
                    for (int k = 0; k < g->cols(); ++k)
                        out[c->path() + "[" + std::to_string(r) + "," + std::to_string(k) + "]"] = g->textMatrix(r, k);
            } else if (auto* o = dynamic_cast<ui::OptionButton*>(c)) {
                out[c->path()] = o->value() ? "selected" : "";
            } else if (auto* l = dynamic_cast<ui::ListBox*>(c)) {
                // The index is tested first, so list() is not asked for an item below zero. The
                // quotes keep an item's text apart from "nothing chosen".
                out[c->path()] = l->listIndex() < 0 ? std::string("nothing chosen") : "\"" + l->list(l->listIndex()) + "\" chosen";
            } else if (auto* k = dynamic_cast<ui::CheckBox*>(c)) {
                out[c->path()] = std::to_string(k->value());
            } else if (auto* t = dynamic_cast<ui::TextBox*>(c)) {
                out[c->path()] = t->text();
            }
        }
    }
    return out;
}

namespace {

// Takes off spaces only, not tabs. For two spaces, "12" and a space, the first kept position is 2
// and the last is 3, which gives a length of 2.
std::string trimmed(const std::string& t)
{
    const auto a = t.find_first_not_of(' ');
    if (a == std::string::npos)
        return {};
    return t.substr(a, t.find_last_not_of(' ') - a + 1);
}

} // namespace

WindowTexts savedTexts(ui::Application& app, const std::string& fileContent)
{
    std::set<std::string> fields;
    // Trimmed like the control texts below, so that padding on either side does not hide a match.
    for (const std::string& f : fileFieldTexts(fileContent))
        fields.insert(trimmed(f));
    const WindowTexts all = dataTexts(app);
    WindowTexts out;
    for (ui::Form* f : app.forms()) {
        // Leaves out the same windows as dataTexts, without a second list of their names.
        if (!all.count(f->name()))
            continue;
        out[f->name()] = "loaded";
        for (ui::Control* c : f->controls()) {
            const std::string path = c->path();
            if (auto* g = dynamic_cast<ui::Grid*>(c)) {
                bool data = true;
                bool filled = false;
                // The first cell that is neither blank nor a field ends both loops. A grid of
                // blanks alone gets through with `data` still true, which is why `filled` is
                // tracked too.
                for (int r = g->fixedRows(); r < g->rows() && data; ++r)
                    for (int k = g->fixedCols(); k < g->cols() && data; ++k) {
                        const std::string t = trimmed(g->textMatrix(r, k));
                        filled = filled || !t.empty();
                        data = t.empty() || fields.count(t) > 0;
                    }
                if (!data || !filled)
                    continue;
                const std::string prefix = path + "[";
                for (auto it = all.lower_bound(path); it != all.end() && (it->first == path || it->first.starts_with(prefix)); ++it)
                    out[it->first] = it->second;
            } else if (auto* t = dynamic_cast<ui::TextBox*>(c)) {
                // Result fields: locked, on the light cyan of the program's result boxes, or
                // hidden for good (a store of the calculation).
                if (t->locked() || t->backColor() == ui::rgb(192, 255, 255) || !t->visible())
                    continue;
                const std::string v = trimmed(t->text());
                // A blank box is kept, so that a text which turns up in it after reopening counts
                // as a difference. The text is stored with its blanks; only the match ignores
                // them.
                if (v.empty() || fields.count(v))
                    out[path] = t->text();
            } else if (auto it = all.find(path); it != all.end()) {
                out[path] = it->second; // options, check boxes, lists
            }
        }
    }
    return out;
}

std::optional<std::string> firstDifferenceOnCommonWindows(const WindowTexts& saved, const WindowTexts& reopened)
{
    auto windowOf = [](const std::string& key) { return key.substr(0, key.find('.')); };
    for (const auto& [where, text] : saved) {
        // Skips the window marks, which have no dot, and controls of windows that are not loaded
        // again. The key "W.G[0,1]" gives the window "W".
        if (where.find('.') == std::string::npos || !reopened.count(windowOf(where)))
            continue;
        auto it = reopened.find(where);
        if (it == reopened.end())
            return where + " (" + scenario::inQuotes(text) + ") is missing";
        // Trimming serves only to treat blank and empty as equal: "5" and "5 " still differ.
        if (it->second != text && !(trimmed(it->second).empty() && trimmed(text).empty()))
            return where + " was " + scenario::inQuotes(text) + " and is " + scenario::inQuotes(it->second);
    }
    return std::nullopt;
}

} // namespace zirta::explore
