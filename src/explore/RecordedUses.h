#pragma once
// Recorded uses: the scenario files we wrote, read once, as starting points of the random user's
// episodes. An episode replays the steps of one file up to a random point, without its checks
// (the `expect` steps), sometimes with some typed values changed into almost right ones, and acts
// at random from there.

#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace zirta::explore {

struct RecordedUse {
    std::string name;               // the file, relative to the folder it was read from
    std::vector<std::string> steps; // the step lines, `expect` steps left out
};

// Every scenario file under `folder` (recursively, in name order) that starts the program, each
// with its steps but the checks, cut before its first step that a user cannot take (`show` of one
// of the scenario tool's test windows, or a step on such a window) and before the `file` answers
// right before that step. Files that cannot be read or parsed, and files whose steps do not begin
// with `start` (once cut: the files that test the tool's own test windows), are left out.
std::vector<RecordedUse> readRecordedUses(const std::filesystem::path& folder);

// What a scenario file states about a window and a key: `key W.C KEY` followed, before the next
// action, by `expect-visible W yes`. The window must stay on that key wherever the random user
// presses it in a control of the same kind (a grid, a text box) of that window.
struct KeyRule {
    std::string control; // "W.C", as the file names it
    std::string key;     // "Enter", "Escape", "Tab" ...
    std::string file;    // the file that states it, relative to the folder
};

// Every such rule of the scenario files under `folder` (recursively, in name order), once each.
std::vector<KeyRule> readKeyRules(const std::filesystem::path& folder);

// A word of a scenario line: as it is, or in double quotes with its escapes when it holds a
// blank, a quote or a backslash or starts with "#".
std::string scenarioWord(const std::string& w);

// A typed text made almost right: a boundary value (zero, negative, one more or less, a tenth or
// ten times), a huge value, many digits, blanks, the other decimal separator, nothing, a letter.
std::string mutateTyped(const std::string& text, std::mt19937_64& rng);

// The step line with its typed text mutated (`type W.C "text"`); other lines as they are.
std::string mutateStep(const std::string& line, std::mt19937_64& rng);

} // namespace zirta::explore
