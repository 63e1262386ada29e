#include "explore/Explorer.h"

#include "explore/Actions.h"
#include "explore/DataFiles.h"
#include "explore/Dice.h"
#include "explore/OkCells.h"
#include "explore/RecordedUses.h"
#include "explore/Session.h"
#include "explore/StepChecks.h"
#include "explore/StepWatch.h"
#include "files/FileDialogs.h"
#include "scenario/Script.h"
#include "scenario/Steps.h"
#include "scenario/TestForms.h"
#include "scenario/Text.h"
#include "toolkit/Toolkit.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <random>
#include <set>
#include <sstream>
#include <system_error>
#include <utility>
#include <vector>

namespace zirta::explore {

namespace fs = std::filesystem;

namespace {

// The scenario line that checks a box shown: with its title when that is not the program's name.
std::string expectMsgLine(const ui::MessageBoxRecord& box)
{
    // Appended, not "expect-msg " + ...: GCC 12 at -O3 warns of an overlapping copy (-Wrestrict) in
    // the string's insert at the front, which a Release build with warnings as errors stops on.
    std::string line = "expect-msg ";
    line.append(scenario::inQuotes(box.text));
    if (box.title != "ZIRTA")
        line.append(" ").append(scenario::inQuotes(box.title));
    return line;
}

// ---------------------------------------------------------------------------------------------
// The trace of a run: every action as the scenario lines that replay it.
struct ActionRecord {
    std::vector<std::string> lines; // answers queued, the action, the message boxes it showed
};

// The replay of actions[from...]: the episode's start (`start` or `start dialog`), then the
// actions' lines.
std::string scenarioText(const std::vector<ActionRecord>& actions, std::size_t from, const std::string& header,
                         const std::string& startLine)
{
    std::string out = header + startLine + "\n";
    for (std::size_t i = from; i < actions.size(); ++i)
        for (const std::string& l : actions[i].lines)
            out += l + "\n";
    return out;
}

// The trace of the running action for a crash report (set while an exploration runs).
const std::vector<ActionRecord>* liveTrace = nullptr;
const std::string* liveLine = nullptr;
const Options* liveOptions = nullptr;
std::string liveHeader;
std::string liveStart;

// Where episodes begin and how far they go.
constexpr int kRecordedStartPercent = 75; // of the episodes start from a recorded use
constexpr int kWholeUsePercent = 50;      // of those replay the whole file
constexpr int kMutatedUsePercent = 40;    // of those change typed values
constexpr int kMutatedStepPercent = 25;   // of the typed values of such an episode
constexpr std::uint64_t kEpisodeActions = 3000; // at most, drawn at random per episode

class Explorer {
public:
    explicit Explorer(const Options& options)
        : options_(options), rng_(options.seed), frontRng_(options.seed ^ 0x5157u), dice_(rng_)
    {
        scenario::registerBuiltinSteps(steps_);
        scenario::registerFileSteps(steps_);
        scenario::registerTestSteps(steps_); // `write-file` of the damaged data files
        if (options_.registerExtraSteps)
            options_.registerExtraSteps(steps_);
        // The program's own uses, each cut before the first step a user cannot take.
        if (!options_.scenarios.empty())
            uses_ = readRecordedUses(options_.scenarios);
        if (!options_.scenarios.empty())
            keyRules_ = readKeyRules(options_.scenarios);
    }


    Result run(std::ostream* progress)
    {
        Result result;
        result.recordedUses = uses_.size();
        liveTrace = &trace_;
        liveOptions = &options_;
        while (result.actions < options_.actions && !result.finding) {
            trace_.clear();
            session_.reset();
            watch_ = StepWatch(&keyRules_);
            okCells_ = OkCellWatch();
            roundTrip_.reset();
            session_ = std::make_unique<Session>(options_, steps_, &rng_, &frontRng_);
            if (!session_->ok()) {
                result.finding = Finding{"no temporary working folder could be made", result.actions, {}, false, {}};
                break;
            }
            ++result.starts;
            liveHeader = "# zirta-explore --seed " + std::to_string(options_.seed) + ": program start " +
                         std::to_string(result.starts) + "\n";
            const std::vector<std::string> use = recordedSteps();
            startLine_ = use.empty() ? "start" : use.front(); // `start` or `start dialog`
            std::size_t next = 1;
            liveStart = startLine_;
            liveLine = &startLine_;
            auto started = session_->run(startLine_, 1, options_.dispatchBudget);
            if (started.finding || !started.status) {
                result.finding = Finding{"the program did not start: " +
                                             (started.finding ? *started.finding : started.status.reason()),
                                         result.actions, startLine_ + "\n", false, startLine_ + "\n"};
                break;
            }
            session_->answers().clearRecords();
            if (options_.log)
                *options_.log << startLine_ << "\n";
            if (options_.afterStart)
                options_.afterStart(session_->app());

            // The recorded use up to its cut, then random actions until the episode's end.
            std::uint64_t left = 1 + dice_.below(kEpisodeActions);
            while (result.actions < options_.actions && left > 0 &&
                   session_->app().formCount() > 0) {
                ++result.actions;
                if (progress && result.actions % 10000 == 0)
                    *progress << "zirta-explore: seed " << options_.seed << ", " << result.actions << " actions, "
                              << result.starts << " program starts" << std::endl;
                std::optional<std::vector<std::string>> recorded;
                if (next < use.size())
                    recorded = std::vector<std::string>{use[next++]};
                else
                    --left;
                if (auto what = step(result.actions, recorded)) {
                    result.finding = makeFinding(*what, result.actions);
                    break;
                }
                if (recorded && !lastActionDone_)
                    next = use.size(); // a recorded step refused (a changed value): on at random
            }
        }
        liveTrace = nullptr;
        liveLine = nullptr;
        session_.reset();
        return result;
    }

private:
    // The steps of a recorded use cut at a random point, some typed values changed; nothing for an
    // episode that starts from the program's start.
    std::vector<std::string> recordedSteps()
    {
        if (uses_.empty() || !dice_.chance(kRecordedStartPercent))
            return {};
        const RecordedUse& use = dice_.pick(uses_);
        std::vector<std::string> out = use.steps;
        if (!dice_.chance(kWholeUsePercent)) {
            out.resize(1 + dice_.below(out.size()));
            // An answer queued for a dialog that the cut leaves unopened would wait for the
            // next dialog of its kind and answer it in place of the random user's own answer.
            while (out.size() > 1 && out.back().starts_with("file "))
                out.pop_back();
        }
        if (dice_.chance(kMutatedUsePercent))
            for (std::string& line : out)
                if (line.starts_with("type ") && dice_.chance(kMutatedStepPercent))
                    line = mutateStep(line, rng_);
        return out;
    }

    // One action (the next of a recorded use, or a random one) and the checks after it; returns
    // the failed invariant.
    std::optional<std::string> step(std::uint64_t number, const std::optional<std::vector<std::string>>& recorded)
    {
        Session& s = *session_;
        const std::vector<std::string> lines = recorded ? *recorded : nextAction();
        liveLine = &lines.front();
        const bool saving = std::any_of(lines.begin(), lines.end(), [&s](const std::string& l) {
            const auto words = scenario::splitWords(l).value_or(std::vector<std::string>{});
            return maySave(s.app(), s.context().fileAnswers(), words);
        });
        std::map<fs::path, std::string> before;
        if (saving)
            before = snapshot(s.folder().work());

        ActionRecord rec;
        Session::Outcome outcome;
        bool failedSave = false;
        // What a refused open changed, line by line: an action may close and reload its module
        // before it opens (the round trip), which is no change of the refused open's.
        std::optional<std::string> refusedChange;
        lastActionDone_ = true;
        std::optional<std::string> boxProblem;
        std::optional<std::string> watchProblem;
        for (const std::string& line : lines) {
            liveLine = &line;
            s.answers().newAction();
            const std::vector<std::string> words = scenario::splitWords(line).value_or(std::vector<std::string>{});
            const bool opening = mayOpenAFile(s.app(), words);
            const WindowTexts shownBefore = opening ? windowTexts(s.app()) : WindowTexts{};
            bool refused = false;
            watch_.before(s, words);
            okCells_.before(s.app(), s.driver(), words);
            std::set<std::string> loadedBefore;
            if (!words.empty() && words[0] == "menu")
                for (ui::Form* f : s.app().forms())
                    loadedBefore.insert(f->name());
            outcome = s.run(line, static_cast<int>(trace_.size()) + 2, options_.dispatchBudget);
            if (!words.empty() && words[0] == "menu" && outcome.status)
                for (ui::Form* f : s.app().forms())
                    if (!loadedBefore.count(f->name()))
                        menuTo_[f->name()] = line;
            {
                std::vector<std::string> shown;
                for (const ui::MessageBoxRecord& box : s.answers().records())
                    shown.push_back(box.text);
                if (auto w = watch_.after(s, shown); w && !watchProblem)
                    watchProblem = w;
                if (auto w = okCells_.after(s.app(), s.driver(), words, !shown.empty()); w && !watchProblem)
                    watchProblem = w;
                if (watch_.justSaved())
                    roundTrip_ = watch_.justSaved();
            }
            for (const std::string& a : s.answers().chosen())
                rec.lines.push_back("answer " + a);
            rec.lines.push_back(line);
            if (!outcome.status && !outcome.finding) {
                rec.lines.back() += "  # refused: " + oneLine(outcome.status.reason());
                lastActionDone_ = false;
            }
            for (const ui::MessageBoxRecord& box : s.answers().records()) {
                rec.lines.push_back(expectMsgLine(box));
                failedSave = failedSave || box.text == files::msgNaoGravou;
                refused = refused || refusedOpen(box.text);
                if (!boxProblem)
                    boxProblem = badMessageBox(box.text, s.user());
            }
            s.answers().clearRecords();
            if (refused && opening && !refusedChange)
                refusedChange = changedByRefusedOpen(shownBefore, s.app());
            s.rememberUserTexts(words);
            if (outcome.finding || s.app().formCount() == 0)
                break;
        }
        if (options_.log)
            for (const std::string& l : rec.lines)
                *options_.log << l << '\n';
        trace_.push_back(std::move(rec));
        liveLine = nullptr;

        if (outcome.finding)
            return outcome.finding;
        if (auto p = s.printer().take(); !p.empty())
            return p.front();
        if (boxProblem)
            return boxProblem;
        if (watchProblem)
            return watchProblem;
        if (auto kept = keptAfterStep(s))
            return kept;
        if (refusedChange)
            return refusedChange;
        if (auto dialog = s.app().find(kOpenDialog); dialog && dialog->visible())
            if (ui::Control* key = s.driver().control(std::string(kOpenDialog) + ".Text3"))
                dataModules_.insert(key->shownText());
        if (saving) {
            const auto after = snapshot(s.folder().work());
            if (failedSave)
                if (auto changed = changedByFailedSave(before, after))
                    return changed;
            // A file the program has just written (not one the random user wrote): a valid data
            // file of its module, to open again and to damage.
            const bool planted = std::any_of(lines.begin(), lines.end(),
                                             [](const std::string& l) { return l.starts_with("write-file"); });
            for (const auto& [path, content] : planted ? decltype(after){} : after) {
                auto it = before.find(path);
                if (it != before.end() && it->second == content)
                    continue;
                if (const std::string key = dataFileKey(content); !key.empty()) {
                    savedFiles_[key] = content;
                    dataModules_.insert(key);
                }
            }
        }
        return std::nullopt;
    }


    // --- choosing the next action ----------------------------------------------------------
    std::vector<ui::Form*> windowsTakingInput() const
    {
        std::vector<ui::Form*> out;
        for (ui::Form* f : session_->app().zOrder())
            if (f->enabled() && f->visible())
                out.push_back(f);
        return out;
    }

    std::vector<std::string> nextAction()
    {
        ui::Application& app = session_->app();
        const auto windows = windowsTakingInput();
        if (windows.empty())
            return {"advance " + std::to_string(100 * (dice_.below(20) + 1))};
        // After a save: close the module ("Novo"), open it again from the menu and read the file
        // back, so that the next checks compare the fresh module with what was saved.
        if (auto module = std::exchange(roundTrip_, std::nullopt)) {
            const ui::Form* m = app.find(*module);
            const StepWatch::Saved* saved = watch_.saved(*module);
            if (m && m->visible() && m->enabled() && saved && menuTo_.count(*module))
                return {"toolbar " + *module + " Novo", menuTo_[*module], "file open " + scenarioWord(saved->name),
                        "toolbar " + *module + " Abrir"};
        }
        ui::Form* front = app.activeForm();
        ui::Form* f = (front && front->enabled() && dice_.chance(80)) ? front : dice_.pick(windows);

        // The close box of any window that has one, not only of the front one.
        if (dice_.chance(2)) {
            std::vector<ui::Form*> closable;
            for (ui::Form* w : windows)
                if (w->controlBox() && w->borderStyle() != ui::BorderStyle::None)
                    closable.push_back(w);
            if (!closable.empty())
                return {"close " + dice_.pick(closable)->name()};
        }

        // A file dialog is answered with a file of the working folder, or left to the random user
        // (who may type a name, pick a file, cancel or close it), never pointed at another folder.
        if (f->name() == kSaveDialog && dice_.chance(30))
            return {"file save " + scenarioWord(dice_.pick(saveNames()))};
        if (f->name() == kOpenDialog && dice_.chance(30)) {
            auto files = existingFiles();
            if (!files.empty())
                return {"file open " + scenarioWord(dice_.pick(files))};
        }
        if (dice_.chance(3))
            return {"advance " + std::to_string(dice_.pick(std::vector<int>{10, 100, 500, 1000, 1800, 5000}))};
        if (dice_.chance(4))
            if (auto a = dataFileAction(*f, dice_, rng_, dataModules_, savedFiles_))
                return *a;

        for (int attempt = 0; attempt < 20; ++attempt)
            if (auto a = actionIn(*f, app, dice_); a && !a->empty())
                return *a;
        return {"advance 100"};
    }

    std::vector<std::string> existingFiles() const
    {
        std::vector<std::string> out;
        std::error_code ec;
        for (const auto& e : fs::directory_iterator(session_->folder().work(), ec))
            if (e.is_regular_file(ec))
                out.push_back(e.path().filename().string());
        std::sort(out.begin(), out.end()); // directory order is not the same from run to run
        return out;
    }

    // --- reporting -------------------------------------------------------------------------
    Finding makeFinding(const std::string& what, std::uint64_t action)
    {
        Finding fd;
        fd.what = what;
        fd.action = action;
        const std::string header = "# zirta-explore --seed " + std::to_string(options_.seed) + ", action " +
                                   std::to_string(action) + ": " + oneLine(what) + "\n";
        fd.fullTrace = scenarioText(trace_, 0, header, startLine_);
        const std::size_t keep = static_cast<std::size_t>(std::max(1, options_.replayActions));
        const std::size_t from = trace_.size() > keep ? trace_.size() - keep : 0;
        fd.replay = scenarioText(trace_, from, header, startLine_);
        session_.reset(); // the replay runs in a program of its own
        std::ostringstream quiet;
        Options alone = options_;
        fd.replays = replay(fd.replay, "replay", alone, quiet).has_value();
        if (!fd.replays && from > 0) {
            // The last actions alone do not lead there: the whole run is the replay.
            if (replay(fd.fullTrace, "replay", alone, quiet)) {
                fd.replay = fd.fullTrace;
                fd.replays = true;
            }
        }
        return fd;
    }

    static std::string oneLine(std::string s)
    {
        std::replace(s.begin(), s.end(), '\n', ' ');
        std::replace(s.begin(), s.end(), '\r', ' ');
        return s;
    }

    Options options_;
    std::mt19937_64 rng_;
    std::mt19937_64 frontRng_; // which steps go in through the front end (apart: the same runs without it)
    Dice dice_;
    scenario::StepRegistry steps_;
    std::unique_ptr<Session> session_;
    std::vector<ActionRecord> trace_;
    std::vector<RecordedUse> uses_;
    std::string startLine_ = "start";            // the episode's first step
    bool lastActionDone_ = true;                  // every step of the last action was done
    std::map<std::string, std::string> savedFiles_; // the last file each module saved, by key
    std::set<std::string> dataModules_;           // windows whose "Abrir" opens a data file
    std::vector<KeyRule> keyRules_;               // keys the scenario files keep windows on
    StepWatch watch_{&keyRules_};
    OkCellWatch okCells_; // the numbers of a data window's cells at its "&OK"
    std::optional<std::string> roundTrip_;        // a module that has just saved its file
    std::map<std::string, std::string> menuTo_;   // the menu step that loaded each window
};

} // namespace

Result run(const Options& options, std::ostream* progress)
{
    Explorer explorer(options);
    return explorer.run(progress);
}

std::string replayOfRunningAction()
{
    if (!liveTrace)
        return {};
    const std::size_t keep = static_cast<std::size_t>(std::max(1, liveOptions ? liveOptions->replayActions : 30));
    const std::size_t from = liveTrace->size() > keep ? liveTrace->size() - keep : 0;
    std::string out = scenarioText(*liveTrace, from, liveHeader, liveStart);
    if (liveLine)
        out += *liveLine + "\n";
    return out;
}

} // namespace zirta::explore
