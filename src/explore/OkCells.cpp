/*
 * Reads every data cell of a window's grids just before a step clicks its OK button and reads them
 * again just after, to report a number that changed while no message was shown. before() fills the
 * snapshot and after() compares and empties it, so the two must run as a pair around one step. The
 * set of typed numbers lives on across steps and excuses a change to a cell whose old number it
 * holds.
 */
#include "explore/OkCells.h"

#include <cmath>

#include "scenario/Text.h"
#include "toolkit/ClassicText.h"
#include "toolkit/Driver.h"
#include "toolkit/Grid.h"
#include "toolkit/Toolkit.h"

namespace zirta::explore {

namespace {

bool isOk(const ui::Control* c)
{
    // The cast gives null for a null control as well as for one of another class, so before()
    // passes its lookup on unchecked.
    const auto* b = dynamic_cast<const ui::CommandButton*>(c);
    return b && (b->caption() == "&OK" || b->caption() == "OK");
}

} // namespace

void OkCellWatch::before(ui::Application&, ui::Driver& driver, const std::vector<std::string>& words)
{
    window_.clear();
    cells_.clear();
    if (words.size() < 2 || words[0] != "click")
        return;
    const ui::Control* button = driver.control(words[1]);
    if (!isOk(button) || !button->form().visible())
        return;
    window_ = button->form().name();
    for (ui::Control* c : button->form().controls())
        if (auto* g = dynamic_cast<ui::Grid*>(c))
            for (int r = g->fixedRows(); r < g->rows(); ++r)
                for (int k = g->fixedCols(); k < g->cols(); ++k) {
                    const std::string& t = g->textMatrix(r, k);
                    // The place is kept as path, row and column, not as a pointer, because the
                    // click may unload the window or shrink the grid; after() looks each one up
                    // again.
                    cells_.push_back({c->path(), r, k, t, ui::val(t)});
                }
}

std::optional<std::string> OkCellWatch::after(ui::Application& app, ui::Driver& driver,
                                              const std::vector<std::string>& words, bool boxes)
{
    // A typed cell: its number may be cut at "&OK", as may the program's copies of it ("Repetir a
    // última linha" writes the same number in another form).
    if (words.size() >= 2 && (words[0] == "type" || words[0] == "key"))
        if (auto* g = dynamic_cast<ui::Grid*>(driver.control(words[1])); g && g->row() < g->rows() && g->col() < g->cols()) {
            if (typed_.size() > 4000)
                typed_.clear();
            // Read back from the grid's current cell after the step, so this is the number the
            // cell kept, not the word of the step.
            typed_.insert(ui::val(g->textMatrix(g->row(), g->col())));
        }
    std::optional<std::string> finding;
    if (!window_.empty() && !boxes && app.find(window_))
        for (const Cell& cell : cells_) {
            auto* g = dynamic_cast<ui::Grid*>(driver.control(cell.grid));
            if (!g || cell.row >= g->rows() || cell.col >= g->cols())
                continue;
            const std::string& now = g->textMatrix(cell.row, cell.col);
            const double v = ui::val(now);
            // NaN is not equal to itself, so two of them need their own test. The typed numbers
            // are searched for the old number, not the new one.
            if (v == cell.number || (std::isnan(v) && std::isnan(cell.number)) || typed_.count(cell.number))
                continue;
            finding = "\"&OK\" of " + window_ + " changed the number of " + cell.grid + " row " + std::to_string(cell.row) +
                      " column " + std::to_string(cell.col) + " without a message: " + scenario::inQuotes(cell.text) +
                      " became " + scenario::inQuotes(now);
            break;
        }
    window_.clear();
    cells_.clear();
    return finding;
}

} // namespace zirta::explore
