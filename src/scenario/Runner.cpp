/*
 * Runs scenario scripts, each against a newly built program, and writes one line for the first
 * failure it meets in a script. File text is read whole, parsed, and then its steps are carried
 * out in order through handlers looked up by their first word. The program, driver, context and
 * temporary working directory are built anew for each script, so runs of one Runner share just its
 * options and registered steps. After each step and again at the end of the script, message boxes
 * and hooks such as the pending file dialog answers are checked, and a script passes only if
 * nothing is left over.
 */
#include "scenario/Runner.h"

#include "program/FreshProgram.h"
#include "scenario/Script.h"
#include "scenario/Text.h"
#include "toolkit/Toolkit.h"

#include <cstdlib>
#include <exception>
#include <fstream>
#include <memory>
#include <ostream>
#include <sstream>
#include <system_error>

#include <unistd.h>

namespace zirta::scenario {

namespace fs = std::filesystem;
using ui::Status;

namespace {

// A fresh temporary directory that is the process's working directory while it lives.
class WorkingDirectory {
public:
    WorkingDirectory()
    {
        // Nothing here throws on a file system error; callers must ask ok() before relying on the
        // directory. mkdtemp replaces the X characters in place, so the pattern has to be a
        // writable string.
        std::error_code ec;
        previous_ = fs::current_path(ec);
        std::string pattern = (fs::temp_directory_path(ec) / "zirta-scenario-XXXXXX").string();
        if (char* made = ::mkdtemp(pattern.data())) {
            path_ = made;
            fs::current_path(path_, ec);
            // The call above resets ec, so only the move into the new folder decides this, not an
            // earlier failure to read the previous directory.
            entered_ = !ec;
        }
    }
    ~WorkingDirectory()
    {
        std::error_code ec;
        // The process leaves the folder before it is deleted, or it would be left standing in a
        // directory that no longer exists.
        if (entered_ && !previous_.empty())
            fs::current_path(previous_, ec);
        // Tests path_ rather than entered_, so a folder that was made but could not be entered is
        // removed too.
        if (!path_.empty())
            fs::remove_all(path_, ec);
    }
    // A copy would delete the same folder a second time, possibly while it is still in use.
    WorkingDirectory(const WorkingDirectory&) = delete;
    WorkingDirectory& operator=(const WorkingDirectory&) = delete;

    bool ok() const { return entered_; }
    const fs::path& path() const { return path_; }

private:
    fs::path previous_;
    fs::path path_;
    bool entered_ = false;
};

// Errors the message-box responder kept (a question with no answer queued ...), as a failure.
Status responderErrors(ui::Application& app)
{
    if (ui::ScriptedMessageBoxes* s = app.scriptedMessageBoxes()) {
        // Only the first error is reported; having no scripted responder counts as success.
        auto errors = s->takeErrors();
        if (!errors.empty())
            return Status::fail(errors.front());
    }
    return Status::done();
}

// A check of expect-at-msg that failed at a box shown by the step, as the step's failure.
Status messageCheckFailure(Context& ctx)
{
    if (auto why = ctx.takeMessageCheckFailure())
        return Status::fail(*why);
    return Status::done();
}

void report(std::ostream& out, const std::string& file, int line, std::string_view step, const std::string& why)
{
    out << file << ':' << line << ": " << step << ": " << why << '\n';
}

} // namespace

Runner::Runner(RunnerOptions options) : options_(std::move(options))
{
    registerBuiltinSteps(steps_);
    registerFileSteps(steps_);
}

fs::path Runner::dataDirectory()
{
    // A variable that is set but empty counts as unset.
    if (const char* env = std::getenv("ZIRTA_DATA_DIR"); env && *env)
        return fs::path(env);
    return fs::path(ZIRTA_SOURCE_DATA_DIR);
}

bool Runner::runFile(const std::string& file, std::ostream& out)
{
    // A folder opens like a file on some systems and then reads as empty, which would pass.
    std::error_code ec;
    // If the path cannot be examined this is false, and the open below reports the failure.
    if (fs::is_directory(file, ec)) {
        report(out, file, 0, "read", "expected a readable scenario file / found a folder");
        return false;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        report(out, file, 0, "read", "expected a readable scenario file / found it cannot be opened");
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) {
        report(out, file, 0, "read", "expected a readable scenario file / found a read error");
        return false;
    }
    return runText(text.str(), file, out);
}

bool Runner::runText(std::string_view text, const std::string& name, std::ostream& out)
{
    const Script script = parseScript(text, name);
    if (script.error) {
        report(out, name, script.error->line, script.error->text, script.error->reason);
        return false;
    }

    // Declared before the program, driver and context, so it is destroyed after them and the
    // folder outlives everything that may use it.
    WorkingDirectory work;
    if (!work.ok()) {
        report(out, name, 0, "start-up", "expected a fresh temporary working directory / found none could be made");
        return false;
    }

    // The program as it starts: nothing loaded, program-wide variables at their start values.
    program::FreshProgram app(ui::ScreenMetrics{});
    app.dataDirectory().setPath(dataDirectory());
    app.random().setFixedSeed(1u); // the same tips and random draws in every run
    if (options_.registerExtraWindows)
        options_.registerExtraWindows(app);

    auto boxes = std::make_unique<WatchedMessageBoxes>();
    // The reference is taken before the move empties the pointer; the object itself stays put when
    // the program takes ownership. Its context can only be set once ctx exists.
    WatchedMessageBoxes& watched = *boxes;
    app.setMessageBoxes(std::move(boxes));
    ui::Driver driver(app);
    Context ctx(app, driver, work.path());
    watched.setContext(&ctx);
    ctx.watchMessageBoxes();
    // Hooks belong to this new context, so they must be added before the first step runs.
    for (const auto& setup : steps_.setups())
        setup(ctx);

    for (const Step& step : script.steps) {
        Status result;
        const StepHandler* handler = steps_.find(step.words[0]);
        if (!handler) {
            result = Status::fail("there is no step \"" + step.words[0] + "\"");
        } else {
            // The box checks run twice because the after-step hooks act on the program too:
            // answering a save dialog clicks its button, and a box shown by that click is charged
            // to this same step. The first failure skips the remaining checks.
            try {
                result = (*handler)(ctx, step);
                if (result)
                    result = responderErrors(app);
                if (result)
                    result = messageCheckFailure(ctx);
                if (result)
                    result = ctx.runAfterStep(step);
                if (result)
                    result = responderErrors(app);
                if (result)
                    result = messageCheckFailure(ctx);
            } catch (const std::exception& e) {
                result = Status::fail(std::string("the program failed: ") + e.what());
            }
        }
        if (!result) {
            report(out, name, step.line, step.text, result.reason());
            return false;
        }
    }

    const int lastLine = script.lineCount;
    Status end;
    try {
        // This is where a file answer whose dialog never appeared becomes a failure.
        end = ctx.runAtEnd();
    } catch (const std::exception& e) {
        end = Status::fail(std::string("the program failed: ") + e.what());
    }
    if (end)
        end = messageCheckFailure(ctx);
    if (end && !ctx.messageChecks().empty()) {
        // A check at a box that never came would otherwise pass unseen.
        const MessageCheck& c = ctx.messageChecks().front();
        end = Status::fail("expected " +
                           (c.boxText ? "the message box " + inQuotes(*c.boxText) : std::string("a message box")) +
                           " for expect-at-msg of line " + std::to_string(c.line) + " / found none shown after it");
    }
    if (!end) {
        report(out, name, lastLine, "end of file", end.reason());
        return false;
    }
    if (const ui::MessageBoxRecord* box = driver.nextUncheckedMessage()) {
        // Leaves out the box named in the message: a count of 3 adds "(and 2 more)", a count of 1
        // adds nothing.
        const int more = driver.uncheckedMessages() - 1;
        report(out, name, lastLine, "end of file",
               "expected every message box checked with expect-msg / found " + inQuotes(box->text) + " unchecked" +
                   (more > 0 ? " (and " + std::to_string(more) + " more)" : std::string()));
        return false;
    }
    return true;
}

int Runner::runFiles(const std::vector<std::string>& files, std::ostream& out)
{
    int passed = 0;
    int failed = 0;
    // A failed file does not stop the rest. Relative names keep working because each run restores
    // the previous working directory when it ends.
    for (const std::string& file : files) {
        if (runFile(file, out))
            ++passed;
        else
            ++failed;
    }
    out << passed << " passed, " << failed << " failed" << std::endl;
    // The result is 0 or 1, not the number of failures; an empty list gives 0.
    return failed > 0 ? 1 : 0;
}

} // namespace zirta::scenario
