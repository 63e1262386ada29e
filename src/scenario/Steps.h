#pragma once
// The steps of scenario files and the way to add more.
//
// Every step line is dispatched on its first word to a StepHandler of a StepRegistry. A handler
// gets the scenario's Context (the fresh Application, the Driver on it, the working directory)
// and the parsed Step, and returns ui::Status: done, or a failure whose reason is printed as
// "FILE:LINE: step: reason". Write reasons as "expected ... / found ..." when a check differs.
//
// Extension point (used by the open/save dialog steps):
//   - `registerFileSteps(StepRegistry&)`, defined in FileSteps.cpp beside this file, is called
//     once when the runner builds its registry, after the built-in steps; it may add or replace
//     handlers (`steps.add("word", handler)`).
//   - The built-in `file open PATH` / `file save PATH` only queues a FileAnswer
//     (Context::fileAnswers(), PATH made absolute against the working directory). Whoever drives
//     the dialogs adds a per-file set-up (`steps.addSetup(...)`, run on each file's fresh
//     Context before its first step) that installs an after-step hook (`ctx.addAfterStep(...)`):
//     it runs after every step that succeeded (the `file` step included), so it sees the dialog
//     as soon as a step has opened it and can answer it with the oldest queued FileAnswer
//     through ctx.driver(). A failing hook fails that step.
//   - `ctx.addAtEnd(...)` hooks run when a file's steps have all passed (e.g. to fail a file
//     that left a queued answer unused); the runner's own check that every message box was
//     checked runs after them.

#include "toolkit/Application.h"
#include "toolkit/Driver.h"
#include "toolkit/Types.h"

#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace zirta::scenario {

// One step line of a scenario file.
struct Step {
    std::string file;               // the file as named on the command line
    int line = 0;                   // 1-based
    std::string text;               // the line as written, without surrounding blanks
    std::vector<std::string> words; // words[0] is the step name; quotes and escapes resolved
    // Number of words after the step name.
    std::size_t argc() const { return words.empty() ? 0 : words.size() - 1; }
    // Word i after the step name (1-based); "" when missing.
    const std::string& arg(std::size_t i) const;
};

// An answer queued by `file open PATH` / `file save PATH` for the next open/save dialog.
struct FileAnswer {
    enum class Kind { Open, Save };
    Kind kind = Kind::Open;
    std::filesystem::path path; // absolute (relative paths taken from the working directory)
    int line = 0;               // line of the `file` step that queued it
};

class Context;
using StepHandler = std::function<ui::Status(Context&, const Step&)>;

// A check of `expect-at-msg`: a step run at the moment a message box is shown, before the box is
// answered, while the window behind it stands as the program left it.
struct MessageCheck {
    Step check;                         // the step run then (an `expect...` step)
    StepHandler handler;                // its handler
    std::optional<std::string> boxText; // only at a box with exactly this text; any box when empty
    int line = 0;                       // line of the `expect-at-msg` step
};
using StepHook = std::function<ui::Status(Context&, const Step&)>;
using EndHook = std::function<ui::Status(Context&)>;

// What the table of steps (`zirta-scenario --help`) says of a step.
struct StepHelp {
    std::string form;    // how it is written: `type W.C "text"`; a usage failure names it
    std::string meaning; // what it does, in one line
};

class StepRegistry {
public:
    // Adds a handler for steps whose first word is `name` (replacing one already there), with what
    // the table of steps says of it (a step of a test alone may go without).
    void add(std::string name, StepHandler handler, StepHelp help = {});
    const StepHandler* find(std::string_view name) const;
    // The step names, in alphabetical order.
    std::vector<std::string> names() const;
    // What the table says of the step `name`; nullptr for a name no step has.
    const StepHelp* help(std::string_view name) const;
    // The table of steps, in the order they were added: each step's form on a line, its meaning on
    // the next, indented.
    void writeTable(std::ostream& out) const;

    // Adds a set-up run on every scenario file's fresh Context before its first step.
    void addSetup(std::function<void(Context&)> setup) { setups_.push_back(std::move(setup)); }
    const std::vector<std::function<void(Context&)>>& setups() const { return setups_; }

private:
    std::map<std::string, StepHandler, std::less<>> handlers_;
    std::map<std::string, StepHelp, std::less<>> help_;
    std::vector<std::string> order_; // the names, as first added
    std::vector<std::function<void(Context&)>> setups_;
};

// What a step handler works on: one scenario file's fresh program.
class Context {
public:
    Context(ui::Application& app, ui::Driver& driver, std::filesystem::path workDir);

    ui::Application& app() const { return app_; }
    ui::Driver& driver() const { return driver_; }
    // The file's fresh temporary working directory (also the process's current directory).
    const std::filesystem::path& workDir() const { return workDir_; }
    // A path of a step made absolute against the working directory.
    std::filesystem::path resolve(std::string_view path) const;

    // Answers for open/save dialogs, oldest first.
    std::deque<FileAnswer>& fileAnswers() { return fileAnswers_; }

    // Checks made when the next message box (with their text) is shown, oldest first. The runner
    // watches the boxes of its program (`watchMessageBoxes`); elsewhere nothing runs them.
    std::deque<MessageCheck>& messageChecks() { return messageChecks_; }
    bool messageBoxesWatched() const { return messageBoxesWatched_; }
    void watchMessageBoxes() { messageBoxesWatched_ = true; }
    // Runs, and removes, the checks due at a box showing `boxText`; the first failure is kept.
    void runMessageChecks(const std::string& boxText);
    // The failure kept since the last call, as the reason of the step that showed the box.
    std::optional<std::string> takeMessageCheckFailure();

    // Runs after every step that succeeded, in the order added.
    void addAfterStep(StepHook hook) { afterStep_.push_back(std::move(hook)); }
    // Runs once after the last step of a file that passed, in the order added.
    void addAtEnd(EndHook hook) { atEnd_.push_back(std::move(hook)); }

    // Used by the runner.
    ui::Status runAfterStep(const Step& step);
    ui::Status runAtEnd();

private:
    ui::Application& app_;
    ui::Driver& driver_;
    std::filesystem::path workDir_;
    std::deque<FileAnswer> fileAnswers_;
    std::deque<MessageCheck> messageChecks_;
    bool messageBoxesWatched_ = false;
    std::optional<std::string> messageCheckFailure_;
    std::vector<StepHook> afterStep_;
    std::vector<EndHook> atEnd_;
};

// The scripted message boxes of the runner's program, which first run the checks of
// `expect-at-msg` due at each box shown.
class WatchedMessageBoxes : public ui::ScriptedMessageBoxes {
public:
    void setContext(Context* context) { context_ = context; }
    int show(const std::string& text, int style, const std::string& title) override;

private:
    Context* context_ = nullptr;
};

// Adds the steps of the scenario language (start, menu, type, key, ... expect-beeps).
void registerBuiltinSteps(StepRegistry& steps);

// Adds what answers the open/save dialogs of module data files (FileSteps.cpp).
void registerFileSteps(StepRegistry& steps);

} // namespace zirta::scenario
