/*
 * Runs single step lines against an application of its own, inside a temporary folder, and gathers
 * what went wrong. The constructor puts the message boxes, the printer and the step context in
 * place; run() then takes a line from its words through the front end or the step's handler to an
 * Outcome. There, the status tells whether the step could be carried out, and the finding tells of
 * misbehaviour seen during it. The first finding stays, while later checks still run to empty
 * their records.
 */
#include "explore/Session.h"

#include "explore/DataFiles.h"
#include "explore/FrontEnd.h"
#include "explore/TextChecks.h"
#include "scenario/Runner.h"
#include "scenario/Script.h"
#include "toolkit/ClassicText.h"

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <system_error>

#include <unistd.h>

namespace zirta::explore {

namespace fs = std::filesystem;
using ui::Status;

// The old directory and HOME are noted before anything changes, for the destructor to put back.
// Both belong to the whole process, so two of these folders alive together must end in reverse
// order. ok_ is set only once the new folder is the current one.
TempFolder::TempFolder()
{
    std::error_code ec;
    previousCwd_ = fs::current_path(ec);
    if (const char* h = std::getenv("HOME"))
        previousHome_ = h;
    std::string pattern = (fs::temp_directory_path(ec) / "zirta-explore-XXXXXX").string();
    // mkdtemp writes the final name over the X's in `pattern`. It returns null on failure, and
    // root_ then stays empty, so the destructor removes nothing.
    if (char* made = ::mkdtemp(pattern.data())) {
        root_ = made;
        work_ = root_ / kWorkFolder;
        fs::create_directory(work_, ec);
        if (!ec) {
            fs::current_path(work_, ec);
            ok_ = !ec;
            ::setenv("HOME", work_.c_str(), 1);
        }
    }
}

TempFolder::~TempFolder()
{
    std::error_code ec;
    // Goes back before the removal, so that the process does not stand in a folder that is being
    // deleted.
    if (!previousCwd_.empty())
        fs::current_path(previousCwd_, ec);
    // A HOME that was not set before is removed again, not left as an empty text.
    if (previousHome_)
        ::setenv("HOME", previousHome_->c_str(), 1);
    else
        ::unsetenv("HOME");
    if (!root_.empty())
        fs::remove_all(root_, ec);
}

// Keeps each file's whole content under its path, so comparing two snapshots shows files added,
// removed or changed. An error in the walk ends it, and what was read until then is returned.
std::map<fs::path, std::string> snapshot(const fs::path& folder)
{
    std::map<fs::path, std::string> out;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        if (!it->is_regular_file(ec))
            continue;
        std::ifstream in(it->path(), std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        out[it->path()] = s.str();
    }
    return out;
}

namespace {

// An empty word means that the button is none of these four; show() leaves such buttons out of its
// draw.
std::string answerWord(int result)
{
    switch (result) {
    case ui::mb::Yes: return "yes";
    case ui::mb::No: return "no";
    case ui::mb::Ok: return "ok";
    case ui::mb::Cancel: return "cancel";
    default: return {};
    }
}

} // namespace

int RandomAnswers::show(const std::string& text, int style, const std::string& title)
{
    // Counted before the box is answered: with a budget of 3, the fourth box throws and the text
    // names 3. The exception breaks a handler that keeps opening boxes, and run() makes a finding
    // of it.
    if (++boxesThisAction_ > budget_)
        throw ui::DispatchBudgetExceeded("an event did not finish: " + std::to_string(boxesThisAction_ - 1) +
                                         " message boxes in one action");
    // Without a generator, as in a replay, or with answers already queued, nothing is drawn here.
    if (rng_ && pendingAnswers() == 0) {
        std::vector<int> sayable;
        for (int b : ui::messageBoxButtons(style))
            if (!answerWord(b).empty())
                sayable.push_back(b);
        // The second draw can hit the last button too: with yes and no, the last one comes up in
        // 70 percent of cases plus half of the other 30, so 85.
        if (ui::messageBoxButtons(style).size() > 1 && !sayable.empty()) {
            // Mostly the last button (No, Cancel): questions are mostly "are you sure?", and a
            // user who always says yes ends the program every few dozen actions.
            const int r = (*rng_)() % 100 < 70 ? sayable.back() : sayable[(*rng_)() % sayable.size()];
            // Queued rather than returned, so that a drawn answer goes through the base class as a
            // scripted one does.
            queueAnswer(r);
            chosen_.push_back(answerWord(r));
        }
    }
    return ScriptedMessageBoxes::show(text, style, title);
}

namespace {
// The steps every session has started (stepsStarted: a watchdog thread sees whether the program moves).
std::atomic<std::uint64_t> stepCounter{0};
} // namespace

Session::Session(const Options& options, const scenario::StepRegistry& steps, std::mt19937_64* rng,
                 std::mt19937_64* frontRng)
    : steps_(steps), ctxHolder_(), front_(options.frontEnd), frontRng_(frontRng),
      frontPercent_(options.frontEndInputPercent)
{
    app_.dataDirectory().setPath(scenario::Runner::dataDirectory());
    app_.random().setFixedSeed(1u); // as the scenario runner: replays draw the same tips
    if (options.registerExtraWindows)
        options.registerExtraWindows(app_);
    user_.setApp(&app_);
    // The application takes ownership; the plain pointer kept here, like the one to the printer
    // below, is good only while the application holds the object.
    auto answers = std::make_unique<RandomAnswers>(rng, options.messageBoxBudget);
    answers_ = answers.get();
    app_.setMessageBoxes(std::move(answers));
    auto printer = std::make_unique<CheckingPrinter>(user_, app_.textMetrics());
    printer_ = printer.get();
    app_.setPrinterBackend(std::move(printer));
    // Built only now, so that the setups receive an application whose message boxes and printer
    // are in place.
    ctxHolder_.emplace(app_, driver_, folder_.work());
    for (const auto& setup : steps_.setups())
        setup(*ctxHolder_);
    if (front_)
        front_->attach(app_);
}

// The body runs before the members are destroyed, so the front end lets go of the application
// while it still exists.
Session::~Session()
{
    if (front_)
        front_->detach();
}

Session::Outcome Session::run(const std::string& line, int number, std::uint64_t dispatchBudget)
{
    ++stepCounter;
    Outcome out;
    std::string error;
    auto words = scenario::splitWords(line, &error);
    if (!words || words->empty()) {
        // A line that cannot be read, or whose verb is unknown, fails by status alone: it says
        // nothing about the program, so there is no finding.
        out.status = Status::fail("cannot read the step: " + error);
        return out;
    }
    scenario::Step step;
    step.file = "explore";
    step.line = number;
    step.text = line;
    step.words = std::move(*words);
    const scenario::StepHandler* handler = steps_.find(step.words[0]);
    if (!handler) {
        out.status = Status::fail("there is no step \"" + step.words[0] + "\"");
        return out;
    }
    // Drops errors left from before, so that those taken at the end belong to this step.
    if (ui::ScriptedMessageBoxes* s = app_.scriptedMessageBoxes())
        s->takeErrors();
    showings_.take(); // a window shown between steps (a test's own setup) is no step's showing
    typedKeys_.take();
    ui::DispatchScope::setBudget(dispatchBudget);
    // A number that is not finite handed to the number-to-text routines throws; this also finds
    // one whose exception a handler on the way caught (a save reporting a failed write).
    const std::uint64_t notFiniteBefore = ui::naoFinitosEscritos();
    try {
        std::optional<Status> sent;
        // With no generator every step is offered to the front end; with one, a percentage of 30
        // lets the draws 0 to 29 through. If send() gives no status, the handler runs the step
        // instead.
        if (front_ && (!frontRng_ || static_cast<int>((*frontRng_)() % 100) < frontPercent_))
            sent = front_->send(driver_, step.words);
        out.status = sent ? *sent : (*handler)(*ctxHolder_, step);
        if (out.status)
            out.status = ctxHolder_->runAfterStep(step);
    } catch (const ui::DispatchBudgetExceeded& e) {
        out.finding = e.what();
    } catch (const std::exception& e) {
        out.finding = std::string("an exception escaped an event: ") + e.what();
    } catch (...) {
        out.finding = "an exception of unknown type escaped an event";
    }
    // Reached after an exception too, since the clauses above catch everything; the step's budget
    // must not stay set for code that runs between steps.
    ui::DispatchScope::setBudget(0);
    if (!out.finding && ui::naoFinitosEscritos() != notFiniteBefore)
        out.finding = "a number that is not finite was to be written as text";
    // Every showing of a window, its first or a later one, as the step leaves it.
    if (auto focus = showings_.badFirstFocusOfShown(); focus && !out.finding)
        out.finding = focus;
    // take() comes before the test of out.finding, so the record is emptied even when an earlier
    // finding wins.
    if (auto key = typedKeys_.take(); key && !out.finding)
        out.finding = key;
    if (front_)
        if (auto what = front_->check(); what && !out.finding)
            out.finding = "the front end: " + *what;
    if (ui::ScriptedMessageBoxes* s = app_.scriptedMessageBoxes()) {
        auto errors = s->takeErrors();
        // Replaces only a good status, so a step that failed by itself keeps its own reason.
        if (!errors.empty() && out.status)
            out.status = Status::fail(errors.front());
    }
    return out;
}

// Collects the texts that came from the user, so that checks using user_ can tell them from the
// program's own.
void Session::rememberUserTexts(const std::vector<std::string>& words)
{
    if (words.size() < 2)
        return;
    const std::string& verb = words[0];
    if (verb == "write-file" && words.size() > 2)
        for (const std::string& t : fileFieldTexts(bytesOfHex(words[2])))
            user_.add(t);
    if (verb != "type" && verb != "key" && verb != "clear")
        return;
    if (verb == "type" && words.size() > 2)
        user_.add(words[2]);
    // The control's text is added besides the typed word, since a control may hold it cut or in
    // another form; for `key` and `clear` it is the only source.
    if (ui::Control* c = driver_.control(words[1]))
        user_.add(c->shownText());
}

std::uint64_t stepsStarted() { return stepCounter.load(); }

} // namespace zirta::explore
