#pragma once
// The state a module data file stands for, seen from the windows: what a save wrote, to compare
// with what opening that file in a fresh copy of the module gives back.

#include "explore/DataFiles.h"

#include <optional>
#include <string>

namespace zirta::explore {

// What a user typed or chose in the loaded windows: every text box, grid cell (and the grid's size),
// list choice, option and check box, keyed as windowTexts does; labels and captions are left out
// (the program writes those).
WindowTexts dataTexts(ui::Application& app);

// What of dataTexts a data file holds, as it was when the file was written: every option, check
// box and list choice; a text box whose text (without its blanks) is a field of the file, or is
// blank, unless it is a result field (locked, on the light cyan of the result boxes, or hidden); a grid (its size and every cell) whose cells outside the fixed rows and columns are each
// blank or a field of the file, one at least not blank. Result boxes and grids, which the module
// computes and does not save, are so left out.
WindowTexts savedTexts(ui::Application& app, const std::string& fileContent);

// The first control of `saved` whose window is loaded again and whose text differs there (a blank
// and an empty text count the same), described.
std::optional<std::string> firstDifferenceOnCommonWindows(const WindowTexts& saved, const WindowTexts& reopened);

} // namespace zirta::explore
