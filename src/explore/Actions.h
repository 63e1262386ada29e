#pragma once
// What a random user can do on a window, as the scenario lines that do it: type into a box (a number
// of any form, a usual value, a value that ends exactly where another one shown does), press a key,
// click, choose an option or a list item, go to a grid cell, press a toolbar button, pick a menu
// entry, close the window; and on a module window with data files, save them or open one, as it is
// or damaged.

#include "explore/Dice.h"

#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace zirta::ui {
class Application;
class Form;
} // namespace zirta::ui

namespace zirta::explore {

// The names files are saved under.
const std::vector<std::string>& saveNames();

// An action on the window `f` of `app`, of a kind drawn by weight among those the window offers;
// nullopt (or no line) when the window offers none or the kind drawn found nothing to do.
std::optional<std::vector<std::string>> actionIn(ui::Form& f, ui::Application& app, Dice& dice);

// On a module window with data files: save the data, or open a file the program saved, as it
// is or damaged, or another module's file, or an empty one. Nothing when the window has none.
// `dataModules`: the windows whose "Abrir" opens a data file; `savedFiles`: the last file each
// module saved, by key; `rng` damages the file.
std::optional<std::vector<std::string>> dataFileAction(ui::Form& f, Dice& dice, std::mt19937_64& rng,
                                                       const std::set<std::string>& dataModules,
                                                       const std::map<std::string, std::string>& savedFiles);

} // namespace zirta::explore
