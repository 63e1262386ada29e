#pragma once
// A data window's "&OK" keeps the numbers of its cells: it cuts a cell longer than the window keeps
// (a text a user typed, which the window cuts by design), but a number that came from anywhere
// else (a data file, the program's own copy of another value) must not change there silently.

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace zirta::ui {
class Application;
class Driver;
} // namespace zirta::ui

namespace zirta::explore {

class OkCellWatch {
public:
    // Before a step (its words): when it presses a data window's "&OK", the numbers of the window's
    // grid cells.
    void before(ui::Application& app, ui::Driver& driver, const std::vector<std::string>& words);
    // After the step: a cell whose number changed without a message box (`boxes`: the step showed
    // some), and whose number was not typed, is the finding. A typing step's cell is remembered.
    std::optional<std::string> after(ui::Application& app, ui::Driver& driver, const std::vector<std::string>& words,
                                     bool boxes);

private:
    struct Cell {
        std::string grid; // Window.Grid
        int row = 0;
        int col = 0;
        std::string text;
        double number = 0;
    };
    std::string window_;      // the window whose "&OK" the step presses
    std::vector<Cell> cells_; // its cells before the step
    std::set<double> typed_;  // numbers a user typed into a cell
};

} // namespace zirta::explore
