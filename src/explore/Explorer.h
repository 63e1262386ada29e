#pragma once
// A random user for the headless program. It starts the program as the scenario step `start`
// does, then repeats: pick a window that takes input (the front one most of the time), pick
// something a user could do there (a menu entry, typing, a named key, a click, a list item, a
// grid cell, a toolbar button, closing the window, time passing) and do it through the scenario
// steps, answering message boxes and file dialogs at random. Windows and controls are found
// through the toolkit (the loaded forms and their controls), so every window a menu entry opens
// is covered without a list to keep.
//
// Most episodes start from a recorded use (a scenario file of Options::scenarios replayed up to
// a random point) and end after a few thousand actions or when the program ends. Module data
// files are saved and opened again, and damaged copies of them (bytes changed, cut short, records
// left out or repeated, numbers replaced, counts raised, another module's file, an empty file) are
// written into the temporary folder and opened: each must be read or refused with the program's
// message, a refusal leaving every window's texts as they were.
//
// With a front end (Options::frontEnd, the Qt windows of `zirta-explore --qt`) a share of the
// input goes in through it, and after every step it must show what the model holds.
//
// After every action the invariants are checked: no exception escaped, no event ran away (the
// dispatch watchdog), no visible text and no printed line shows NaN, an infinity or a number
// with an exponent, some window takes input and no window is left disabled with nothing in front
// of it, nothing was written outside the temporary folder and a failed save left the old file.
// The first failure ends the run with a Finding whose replay is a scenario file.
//
// The parts, each in a file of its own in this folder: one program run (Session), the texts a user
// put on the screen (UserTexts), the dice and the actions drawn with them (Dice, Actions), the checks
// after every step (StepChecks, StepWatch, OkCells, and the text, drawing and keyboard checks), the
// recorded uses the episodes start from (RecordedUses), the damaged data files and what a saved one
// stands for (DataFiles, SavedState), the explorer itself (Explorer.cpp) and the replay (Replay.cpp).
//
//     explore::Options o;
//     o.seed = 7;
//     o.actions = 5000;
//     explore::Result r = explore::run(o, &std::cerr);
//     if (r.finding) std::cout << r.finding->replay;

#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace zirta::ui {
class Application;
}
namespace zirta::scenario {
class StepRegistry;
}

namespace zirta::explore {

class FrontEnd;

struct Options {
    std::uint64_t seed = 1;
    std::uint64_t actions = 1000;
    // Actions of the replay printed with a finding (after its `start`).
    int replayActions = 30;
    // Dispatches one action may start before the watchdog calls it endless.
    std::uint64_t dispatchBudget = 200000;
    // Message boxes one action may show before the watchdog calls it an endless loop.
    int messageBoxBudget = 200;
    // Windows registered after the program's own (tests plant faulty windows here).
    std::function<void(ui::Application&)> registerExtraWindows;
    // Steps added to the scenario language (the scenario tool's `show` of its test windows).
    std::function<void(scenario::StepRegistry&)> registerExtraSteps;
    // Run right after each `start` (tests show their planted window here).
    std::function<void(ui::Application&)> afterStart;
    // When given, every step run is written there (one scenario line each).
    std::ostream* log = nullptr;
    // A folder of scenario files (searched recursively): most episodes then start by replaying
    // one of them, without its checks and up to a random point, sometimes with typed values
    // changed. Empty: every episode starts from the program's start.
    std::filesystem::path scenarios;
    // When given, attached to every program run: a share of the keys and clicks (`key`, `type`,
    // `clear`, `click`, `option`, `select`, `cell`, `toolbar`) go in through it, every one of them
    // in a replay, and its check runs after every step; a difference is a finding.
    FrontEnd* frontEnd = nullptr;
    int frontEndInputPercent = 25;
    // Replays only: every number a `type` step types is typed as long as its box keeps it, with
    // the same value (sameValueLonger: to the box's MaxLength; a decimal number also to
    // kLongInputLength into a box that sets none and into a grid cell, whose window keeps what
    // its cells hold); `expect` steps, which read the texts typed, are passed over. After every "Visualizar" each page of
    // the report is drawn and checked, and the report is printed to the checking printer.
    bool longInputs = false;
};

// The length a number is typed to into a box without a MaxLength or a grid cell (longInputs).
constexpr std::size_t kLongInputLength = 20;

struct Finding {
    std::string what;          // the invariant that failed, with what was seen
    std::uint64_t action = 0;  // 1-based number of the action of the run that failed
    std::string replay;        // a scenario file: `start` and the actions before the failure
    bool replays = false;      // the replay, run alone in a fresh program, fails an invariant too
    std::string fullTrace;     // the scenario of the whole program run (every action since `start`)
};

struct Result {
    std::uint64_t actions = 0;  // actions done
    std::uint64_t starts = 0;   // program starts (episodes)
    std::size_t recordedUses = 0; // scenario files read as starting points
    std::optional<Finding> finding;
};

// Explores with the options' seed; writes a progress line every 10000 actions to `progress`
// when given.
Result run(const Options& options, std::ostream* progress = nullptr);

// Runs a scenario text step by step in a fresh program with the invariants checked after each
// step. A step that fails (a refusal, an expect that differs) is written to `log` and the run
// goes on. Returns what failed first, or nullopt.
std::optional<std::string> replay(std::string_view scenarioText, const std::string& name, const Options& options,
                                  std::ostream& log);

// The replay of the action running now (for a crash: the sanitizer's death callback prints it).
// Empty when no exploration runs.
std::string replayOfRunningAction();

// Counts the steps run by run() and replay() (a watchdog thread sees whether the program moves).
std::uint64_t stepsStarted();

} // namespace zirta::explore
