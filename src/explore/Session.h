#pragma once
// One program run, of the random user or of a replay: a fresh Application in a fresh temporary
// folder, driven through the steps of the scenario language, its questions answered at random and
// what it prints checked.

#include "explore/Explorer.h"
#include "explore/KeyboardChecks.h"
#include "explore/StepChecks.h"
#include "explore/UserTexts.h"
#include "program/FreshProgram.h"
#include "scenario/Steps.h"
#include "toolkit/Driver.h"
#include "toolkit/Toolkit.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace zirta::explore {

class FrontEnd;

// The working folder's name inside a run's temporary folder.
inline constexpr std::string_view kWorkFolder = "work";

// The temporary folder of one program run: root/work is the working directory and the home
// folder (so the file dialogs' drives are "/" and that folder); nothing may appear in root besides
// it.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    bool ok() const { return ok_; }
    const std::filesystem::path& root() const { return root_; }
    const std::filesystem::path& work() const { return work_; }

private:
    std::filesystem::path previousCwd_;
    std::optional<std::string> previousHome_;
    std::filesystem::path root_;
    std::filesystem::path work_;
    bool ok_ = false;
};

// The bytes of every file under `folder`, by path.
std::map<std::filesystem::path, std::string> snapshot(const std::filesystem::path& folder);

// Answers questions at random (when no answer is queued, as in a replay) and records the words
// chosen, so that the action's lines in the trace queue the same answers.
class RandomAnswers : public ui::ScriptedMessageBoxes {
public:
    RandomAnswers(std::mt19937_64* rng, int budget) : rng_(rng), budget_(budget) {}

    int show(const std::string& text, int style, const std::string& title) override;

    void newAction()
    {
        boxesThisAction_ = 0;
        chosen_.clear();
    }
    const std::vector<std::string>& chosen() const { return chosen_; }

private:
    std::mt19937_64* rng_;
    int budget_;
    int boxesThisAction_ = 0;
    std::vector<std::string> chosen_;
};

// One program run: a fresh Application in a fresh temporary folder, driven through the steps of
// the scenario language.
class Session {
public:
    // `frontRng` draws which steps go in through the front end; without it (a replay) all do.
    Session(const Options& options, const scenario::StepRegistry& steps, std::mt19937_64* rng,
            std::mt19937_64* frontRng = nullptr);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    bool ok() const { return folder_.ok(); }
    ui::Application& app() { return app_; }
    ui::Driver& driver() { return driver_; }
    const TempFolder& folder() const { return folder_; }
    RandomAnswers& answers() { return *answers_; }
    UserTexts& user() { return user_; }
    CheckingPrinter& printer() { return *printer_; }
    // The scenario context the steps run on (its queue of answers to the file dialogs).
    scenario::Context& context() { return *ctxHolder_; }

    struct Outcome {
        ui::Status status;                   // the step's own result (a refusal is no finding)
        std::optional<std::string> finding;  // an exception, a runaway event, a showing missing typing
    };

    Outcome run(const std::string& line, int number, std::uint64_t dispatchBudget);

    // After a step (its words): the texts it typed, and the fields of a file it wrote, stay exempt
    // from the number checks wherever they show up.
    void rememberUserTexts(const std::vector<std::string>& words);

private:
    TempFolder folder_; // first: the working directory exists before the program starts
    const scenario::StepRegistry& steps_;
    program::FreshProgram app_{ui::ScreenMetrics{}}; // the program started afresh, as a scenario file's
    ui::Driver driver_{app_};
    Showings showings_{app_}; // the windows each step shows, held to their first focus after it
    TypedKeys typedKeys_{app_}; // every character typed changes something or beeps
    UserTexts user_;
    RandomAnswers* answers_ = nullptr;
    CheckingPrinter* printer_ = nullptr;
    std::optional<scenario::Context> ctxHolder_;
    FrontEnd* front_;
    std::mt19937_64* frontRng_;
    int frontPercent_;
};

} // namespace zirta::explore
