#include "explore/Explorer.h"

#include "explore/DataFiles.h"
#include "explore/DrawingChecks.h"
#include "explore/FrontEnd.h"
#include "explore/KeyboardChecks.h"
#include "explore/OkCells.h"
#include "explore/RecordedUses.h"
#include "explore/SavedState.h"
#include "explore/TextChecks.h"
#include "files/DataFileState.h"
#include "files/FileDialogs.h"
#include "program/Program.h"
#include "report/FormImprimir.h"
#include "scenario/Runner.h"
#include "scenario/Script.h"
#include "scenario/Steps.h"
#include "scenario/TestForms.h"
#include "scenario/Text.h"
#include "shared/ProgramState.h"
#include "toolkit/ClassicText.h"
#include "toolkit/Encoding.h"
#include "toolkit/FileLists.h"
#include "toolkit/Grid.h"
#include "toolkit/Toolkit.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <map>
#include <ostream>
#include <random>
#include <set>
#include <sstream>
#include <system_error>
#include <vector>

#include <unistd.h>

namespace zirta::explore {

namespace fs = std::filesystem;
using ui::Status;

namespace {

constexpr std::string_view kMainWindow = "Form0";
constexpr std::string_view kOpenDialog = "FormAbrir";
constexpr std::string_view kSaveDialog = "FormSalvar";
constexpr std::string_view kWorkFolder = "work";
constexpr std::string_view kBackdrop = "Form0b"; // the picture behind the modules' windows

// ---------------------------------------------------------------------------------------------
// The temporary folder of one program run: root/work is the working directory and the home
// folder (so the file dialogs' drives are "/" and that folder); nothing may appear in root besides
// it.
class TempFolder {
public:
    TempFolder()
    {
        std::error_code ec;
        previousCwd_ = fs::current_path(ec);
        if (const char* h = std::getenv("HOME"))
            previousHome_ = h;
        std::string pattern = (fs::temp_directory_path(ec) / "zirta-explore-XXXXXX").string();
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
    ~TempFolder()
    {
        std::error_code ec;
        if (!previousCwd_.empty())
            fs::current_path(previousCwd_, ec);
        if (previousHome_)
            ::setenv("HOME", previousHome_->c_str(), 1);
        else
            ::unsetenv("HOME");
        if (!root_.empty())
            fs::remove_all(root_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    bool ok() const { return ok_; }
    const fs::path& root() const { return root_; }
    const fs::path& work() const { return work_; }

private:
    fs::path previousCwd_;
    std::optional<std::string> previousHome_;
    fs::path root_;
    fs::path work_;
    bool ok_ = false;
};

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

// The scenario line that checks a box shown: with its title when that is not the program's name.
std::string expectMsgLine(const ui::MessageBoxRecord& box)
{
    std::string line = "expect-msg " + scenario::inQuotes(box.text);
    if (box.title != "ZIRTA")
        line += " " + scenario::inQuotes(box.title);
    return line;
}

// Answers questions at random (when no answer is queued, as in a replay) and records the words
// chosen, so that the action's lines in the trace queue the same answers.
class RandomAnswers : public ui::ScriptedMessageBoxes {
public:
    RandomAnswers(std::mt19937_64* rng, int budget) : rng_(rng), budget_(budget) {}

    int show(const std::string& text, int style, const std::string& title) override
    {
        if (++boxesThisAction_ > budget_)
            throw ui::DispatchBudgetExceeded("an event did not finish: " + std::to_string(boxesThisAction_ - 1) +
                                             " message boxes in one action");
        if (rng_ && pendingAnswers() == 0) {
            std::vector<int> sayable;
            for (int b : ui::messageBoxButtons(style))
                if (!answerWord(b).empty())
                    sayable.push_back(b);
            if (ui::messageBoxButtons(style).size() > 1 && !sayable.empty()) {
                // Mostly the last button (No, Cancel): questions are mostly "are you sure?", and a
                // user who always says yes ends the program every few dozen actions.
                const int r = (*rng_)() % 100 < 70 ? sayable.back() : sayable[(*rng_)() % sayable.size()];
                queueAnswer(r);
                chosen_.push_back(answerWord(r));
            }
        }
        return ScriptedMessageBoxes::show(text, style, title);
    }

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

// Texts a user put on the screen (typed into boxes and cells): they may hold anything, so the
// number checks leave them alone.
class UserTexts {
public:
    void add(const std::string& t)
    {
        if (t.empty())
            return;
        if (texts_.size() > 4000)
            texts_.clear();
        texts_.insert(t);
        // A printed line drops its trailing blanks: "NaN 084 " typed is printed "... NaN 084".
        if (const auto last = t.find_last_not_of(' '); last != std::string::npos && last + 1 < t.size())
            texts_.insert(t.substr(0, last + 1));
    }
    // Whether the bad number `piece` found in `text` comes from what a user typed: the text is
    // a typed one (a box still shows what was typed into it), or the piece is a number with an
    // exponent that was typed (a report may echo a typed "1e5" inside a line), or a whole typed
    // text stands in the line. A NaN or an infinity in any other text is the program's own, even
    // when a user once typed "nan".
    bool typed(const std::string& piece, const std::string& text) const
    {
        if (texts_.count(text) > 0)
            return true;
        const bool word = std::any_of(piece.begin(), piece.end(), [](char c) {
            return (c >= 'a' && c <= 'z' && c != 'e') || (c >= 'A' && c <= 'Z' && c != 'E') || c == '#';
        });
        if (word) {
            // A typed text echoed whole inside a longer line: the report's "Denominação: " followed
            // by the title the user typed into the report window.
            const auto endsWith = [&text](const std::string& t) {
                return text.size() >= t.size() && text.compare(text.size() - t.size(), t.size(), t) == 0;
            };
            for (const std::string& t : texts_)
                if (t.find(piece) != std::string::npos &&
                    (t.size() > piece.size() ? text.find(t) != std::string::npos : endsWith(t)))
                    return true;
            // A typed text cut to the length its cell or box keeps, more than the word alone:
            // "inf920345." left of "inf920345.131" typed after a file's "inf".
            if (text.size() > piece.size())
                if (auto it = texts_.upper_bound(text); it != texts_.end() && it->starts_with(text))
                    return true;
            // A box or a grid cell that still shows what was typed into it (or what a file the
            // user wrote put there), printed as it stands inside a line (a report prints the
            // result boxes as they are: "As= inf cm2" after a user typed "inf" over the result;
            // a panel's stiffness "NaN" read from a file).
            auto shownTyped = [&](const std::string& shown) {
                return shown.find(piece) != std::string::npos && texts_.count(shown) > 0 &&
                       text.find(shown) != std::string::npos;
            };
            if (app_)
                for (ui::Form* f : app_->forms())
                    for (ui::Control* c : f->controls()) {
                        if (auto* b = dynamic_cast<ui::TextBox*>(c); b && shownTyped(b->text()))
                            return true;
                        if (auto* g = dynamic_cast<ui::Grid*>(c))
                            for (int r = 0; r < g->rows(); ++r)
                                for (int k = 0; k < g->cols(); ++k)
                                    if (shownTyped(g->textMatrix(r, k)))
                                        return true;
                    }
            return false;
        }
        std::string bare = piece;
        if (!bare.empty() && (bare[0] == '-' || bare[0] == '+'))
            bare.erase(0, 1); // the sign may be the program's: "-1e5" shown for a typed "1e5"
        for (const std::string& t : texts_)
            if (t.find(bare) != std::string::npos)
                return true;
        // The value of a typed exponent number written again in the program's own form: "5.80792E-87"
        // drawn for a typed "580792e-92".
        double shown = 0;
        const auto [end, ec] = std::from_chars(bare.data(), bare.data() + bare.size(), shown);
        if (ec != std::errc() || shown == 0)
            return false;
        for (const std::string& t : texts_)
            if (t.find_first_of("eE") != std::string::npos) {
                const double v = std::fabs(ui::val(t));
                if (std::fabs(v - shown) <= 1e-9 * shown)
                    return true;
            }
        return false;
    }

    // The program whose boxes may still show typed texts.
    void setApp(ui::Application* app) { app_ = app; }

    // The pieces of a drawn text that are a long text typed or read from the user's file (a title,
    // a cell typed past its box and printed as it stands): only these may pass a picture's or a
    // page's edge. The rest of the text, and the other texts of its row, are the program's.
    std::vector<TextSpan> spans(const std::string& text) const
    {
        std::vector<TextSpan> out;
        for (const std::string& t : texts_)
            if (t.size() >= kLongEcho)
                for (auto at = text.find(t); at != std::string::npos; at = text.find(t, at + 1))
                    out.emplace_back(at, at + t.size());
        // A long typed number written again in the program's own digits: a report prints an end
        // moment typed as "1195596747014834875800196694548649339318399150645" with the digits of its
        // value, which differ from the typed ones past the seventeenth.
        for (std::size_t i = 0; i < text.size();) {
            const std::size_t from = text.find_first_of("0123456789", i);
            if (from == std::string::npos)
                break;
            const std::size_t to = std::min(text.size(), text.find_first_not_of("0123456789.", from));
            i = to;
            if (to - from < kLongEcho)
                continue;
            const double shown = ui::val(text.substr(from, to - from));
            if (!std::isfinite(shown) || shown == 0)
                continue;
            for (const std::string& t : texts_)
                if (t.size() >= kLongEcho) {
                    const double v = std::fabs(ui::val(t));
                    if (std::isfinite(v) && std::fabs(v - shown) <= 1e-12 * shown) {
                        out.emplace_back(from, to);
                        break;
                    }
                }
        }
        return out;
    }
    static constexpr std::size_t kLongEcho = 8;

private:
    std::set<std::string> texts_;
    ui::Application* app_ = nullptr;
};

// A preview page holds its opening blank row and 38 counted rows of report lines: a text below them
// belongs to a line the report did not count (a line that took two rows counted as one), which a
// few more such lines push past the page's foot. Below them stands only the note "... Continua"
// that a report places itself at the foot of a page it ends early.
std::optional<std::string> belowCountedLines(const report::FormImprimir& f, const std::string& page = "")
{
    if (!f.Picture1.effectiveVisible())
        return std::nullopt;
    const ui::Canvas& c = f.Picture1.canvas();
    const double rows = 1 + report::FormImprimir::kLinhasPorPagina;
    for (const ui::DrawOp& op : c.ops()) {
        if (op.type != ui::DrawOp::Type::Text || op.text == "... Continua")
            continue;
        const double h = c.textMetrics().lineHeight(op.font);
        if (op.y1 + h > rows * h + 1e-6)
            return "FormImprimir.Picture1" + page + " writes " + scenario::inQuotes(op.text) + " below its " +
                   std::to_string(report::FormImprimir::kLinhasPorPagina) + " counted lines";
    }
    return std::nullopt;
}

std::optional<std::string> belowCountedLines(ui::Application& app)
{
    const auto* f = dynamic_cast<const report::FormImprimir*>(app.find("FormImprimir"));
    return f ? belowCountedLines(*f) : std::nullopt;
}

// Prints to nowhere, checking every text drawn on every page.
class CheckingPrinter : public ui::PrinterBackend {
public:
    CheckingPrinter(const UserTexts& user, const ui::TextMetrics& metrics) : user_(user), metrics_(metrics) {}
    bool print(const ui::PrintDocument& doc) override
    {
        int page = 0;
        for (const auto& p : doc.pages) {
            ++page;
            if (!p)
                continue;
            if (auto bad = badImage(*p, metrics_, "printed page " + std::to_string(page),
                                    [this](const std::string& t) { return user_.spans(t); });
                bad && problems_.empty())
                problems_.push_back(*bad);
            for (const ui::DrawOp& op : p->ops) {
                if (op.type != ui::DrawOp::Type::Text)
                    continue;
                if (auto bad = badNumber(op.text); bad && !user_.typed(*bad, op.text) && problems_.empty())
                    problems_.push_back("printed page " + std::to_string(page) + " shows " + scenario::inQuotes(*bad) +
                                        " in " + scenario::inQuotes(op.text));
            }
        }
        return true;
    }
    std::vector<std::string> take() { return std::exchange(problems_, {}); }

private:
    const UserTexts& user_;
    const ui::TextMetrics& metrics_;
    std::vector<std::string> problems_;
};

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

// ---------------------------------------------------------------------------------------------
// One program run: a fresh Application in a fresh temporary folder, driven through the steps of
// the scenario language.
std::atomic<std::uint64_t> stepCounter{0};

class Session {
public:
    // `frontRng` draws which steps go in through the front end; without it (a replay) all do.
    Session(const Options& options, const scenario::StepRegistry& steps, std::mt19937_64* rng,
            std::mt19937_64* frontRng = nullptr)
        : steps_(steps), ctxHolder_(), front_(options.frontEnd), frontRng_(frontRng),
          frontPercent_(options.frontEndInputPercent)
    {
        shared::programState().reset();
        app_.setScreen(ui::ScreenMetrics{});
        app_.dataDirectory().setPath(scenario::Runner::dataDirectory());
        app_.random().setFixedSeed(1u); // as the scenario runner: replays draw the same tips
        program::registerProgram(app_);
        if (options.registerExtraWindows)
            options.registerExtraWindows(app_);
        user_.setApp(&app_);
        auto answers = std::make_unique<RandomAnswers>(rng, options.messageBoxBudget);
        answers_ = answers.get();
        app_.setMessageBoxes(std::move(answers));
        auto printer = std::make_unique<CheckingPrinter>(user_, app_.textMetrics());
        printer_ = printer.get();
        app_.setPrinterBackend(std::move(printer));
        ctxHolder_.emplace(app_, driver_, folder_.work());
        for (const auto& setup : steps_.setups())
            setup(*ctxHolder_);
        if (front_)
            front_->attach(app_);
    }
    ~Session()
    {
        if (front_)
            front_->detach();
    }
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
        Status status;                       // the step's own result (a refusal is no finding)
        std::optional<std::string> finding;  // an exception or a runaway event
    };

    Outcome run(const std::string& line, int number, std::uint64_t dispatchBudget)
    {
        ++stepCounter;
        Outcome out;
        std::string error;
        auto words = scenario::splitWords(line, &error);
        if (!words || words->empty()) {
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
        if (ui::ScriptedMessageBoxes* s = app_.scriptedMessageBoxes())
            s->takeErrors();
        ui::DispatchScope::setBudget(dispatchBudget);
        // A number that is not finite handed to the number-to-text routines throws; this also finds
        // one whose exception a handler on the way caught (a save reporting a failed write).
        const std::uint64_t notFiniteBefore = ui::naoFinitosEscritos();
        try {
            std::optional<Status> sent;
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
        ui::DispatchScope::setBudget(0);
        if (!out.finding && ui::naoFinitosEscritos() != notFiniteBefore)
            out.finding = "a number that is not finite was to be written as text";
        if (front_)
            if (auto what = front_->check(); what && !out.finding)
                out.finding = "the front end: " + *what;
        if (ui::ScriptedMessageBoxes* s = app_.scriptedMessageBoxes()) {
            auto errors = s->takeErrors();
            if (!errors.empty() && out.status)
                out.status = Status::fail(errors.front());
        }
        return out;
    }

private:
    TempFolder folder_; // first: the working directory exists before the program starts
    const scenario::StepRegistry& steps_;
    ui::Application app_;
    ui::Driver driver_{app_};
    UserTexts user_;
    RandomAnswers* answers_ = nullptr;
    CheckingPrinter* printer_ = nullptr;
    std::optional<scenario::Context> ctxHolder_;
    FrontEnd* front_;
    std::mt19937_64* frontRng_;
    int frontPercent_;
};

// ---------------------------------------------------------------------------------------------
// The invariants, checked after every action.

bool isFileList(const ui::Control& c)
{
    return c.kind() == "DriveListBox" || c.kind() == "DirListBox" || c.kind() == "FileListBox";
}

std::optional<std::string> badTexts(ui::Application& app, const UserTexts& user)
{
    auto check = [&](const ui::Control& c, const std::string& text,
                     const std::string& where) -> std::optional<std::string> {
        if (auto bad = badNumber(text); bad && !user.typed(*bad, text))
            return c.path() + where + " shows " + scenario::inQuotes(*bad) + " in " + scenario::inQuotes(text);
        return std::nullopt;
    };
    for (ui::Form* f : app.zOrder()) {
        for (ui::Control* c : f->controls()) {
            if (!c->effectiveVisible() || isFileList(*c))
                continue;
            std::optional<std::string> bad;
            if (auto* t = dynamic_cast<ui::TextBox*>(c))
                bad = check(*c, t->text(), "");
            else if (auto* l = dynamic_cast<ui::Label*>(c))
                bad = check(*c, l->caption(), "");
            else if (auto* list = dynamic_cast<ui::ListBox*>(c)) {
                for (int i = 0; i < list->listCount() && !bad; ++i)
                    bad = check(*c, list->list(i), " item " + std::to_string(i));
            } else if (auto* g = dynamic_cast<ui::Grid*>(c)) {
                for (int r = 0; r < g->rows() && !bad; ++r)
                    for (int k = 0; k < g->cols() && !bad; ++k)
                        bad = check(*c, g->textMatrix(r, k),
                                    " cell " + std::to_string(r) + " " + std::to_string(k));
            } else if (auto* p = dynamic_cast<ui::PictureBox*>(c)) {
                for (const ui::PrintedLine& line : p->canvas().printedLines()) {
                    if ((bad = check(*c, line.joined(), " printed line")))
                        break;
                }
            }
            if (bad)
                return bad;
        }
    }
    return std::nullopt;
}

std::optional<std::string> unanswering(ui::Application& app)
{
    if (app.formCount() == 0)
        return std::nullopt; // the program ended
    const std::vector<ui::Form*> z = app.zOrder();
    if (z.empty()) {
        std::string names;
        for (ui::Form* f : app.forms())
            names += (names.empty() ? "" : ", ") + f->name();
        return "no window is visible while windows are loaded (" + names + ")";
    }
    // A disabled window waits for one in front of it to enable it again.
    bool enabledInFront = false;
    for (auto it = z.rbegin(); it != z.rend(); ++it) {
        ui::Form* f = *it;
        if (f->enabled())
            enabledInFront = true;
        else if (!enabledInFront)
            return "window " + f->name() + " is disabled and no window in front of it takes input";
    }
    // The backdrop only covers the screen: with nothing else shown and enabled the user has
    // nothing to act on and must kill the program.
    if (std::none_of(z.begin(), z.end(), [](ui::Form* f) { return f->enabled() && f->name() != kBackdrop; })) {
        std::string names;
        for (ui::Form* f : app.forms())
            names += (names.empty() ? "" : ", ") + f->name();
        return "no visible, enabled window but the backdrop " + std::string(kBackdrop) + " (loaded: " + names + ")";
    }
    return std::nullopt;
}

std::optional<std::string> filesOutside(const TempFolder& folder)
{
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(folder.root(), ec))
        if (e.path().filename() != kWorkFolder)
            return "a file was written outside the working folder: " + e.path().string();
    const fs::path cwd = fs::current_path(ec);
    if (!ec && cwd != folder.work())
        return "the working directory changed to " + cwd.string();
    return std::nullopt;
}

// After a save that reported failure every file of the working folder is as it was before it: the
// first one changed or removed, said as a finding.
std::optional<std::string> changedByFailedSave(const std::map<fs::path, std::string>& before,
                                               const std::map<fs::path, std::string>& after)
{
    for (const auto& [path, content] : before) {
        auto it = after.find(path);
        if (it == after.end() || it->second != content)
            return "a save that failed changed or removed " + path.string();
    }
    return std::nullopt;
}

// What the windows on show and the working folder must keep after every step, checked alike by a
// run and by a replay: no bad number shown, no drawing at a place that is not finite or past its
// edge, a report's lines within its counted rows, Tab in reading order and the keys held, some window
// taking input, nothing written outside the working folder.
std::optional<std::string> keptAfterStep(Session& s)
{
    if (auto bad = badTexts(s.app(), s.user()))
        return bad;
    if (auto drawn = badPictures(s.app(), [&s](const std::string& t) { return s.user().spans(t); }))
        return drawn;
    if (auto chart = badChartLabels(s.app()))
        return chart;
    if (auto below = belowCountedLines(s.app()))
        return below;
    if (auto keys = badKeyboardWays(s.app()))
        return keys;
    if (auto stuck = unanswering(s.app()))
        return stuck;
    return filesOutside(s.folder());
}

// ---------------------------------------------------------------------------------------------
// Random user input.

const std::vector<std::string>& limitTexts()
{
    static const std::vector<std::string> v{
        "0",     "-0",    "0.0",   "00",     "1",      "-1",         "0.0001", "0.001",   "1E-10",  "1e308",
        "1e309", "-1e309", "99999", "999999999", "2147483648", "32767", "32768", "-32769", "65536", "4.9E-324",
        "1.7976931348623157E+308", "5", "10", "12", "15", "20", "25", "30", "35", "40", "45", "50", "60", "100",
        "150",   "200",   "250",   "500",    "1000",   "3000",       "0.5",    "0,5",     "1.5.5",  "--1",
        "+5",    "5-",    ".5",    "5.",     "e5",     "5e",         ".",      "-",       "+",      "e",
        "1000000", "0.00001", "-100", "-0.5", "12.5", "7.5", "10000", "90", "89.9", "0.01"};
    return v;
}

const std::vector<std::string>& wordTexts()
{
    static const std::vector<std::string> v{"abc", "x", "ção", "Ãé", "ç", "São Paulo", "ªº°", "€", "NaN", "inf",
                                            "Viga V1", "ü", "ñ", "A", "z z"};
    return v;
}

const std::vector<std::string>& keyNames()
{
    static const std::vector<std::string> v{"Enter", "Escape", "Tab", "Delete", "Backspace", "Left",
                                            "Right", "Up",     "Down", "Home",  "End",       "Space"};
    return v;
}

// The keys that choose an option button: Space chooses it, the arrows the next or previous one.
const std::vector<std::string>& optionKeyNames()
{
    static const std::vector<std::string> v{"Space", "Down", "Right", "Up", "Left"};
    return v;
}

class Dice {
public:
    explicit Dice(std::mt19937_64& rng) : rng_(rng) {}
    std::size_t below(std::size_t n) { return n == 0 ? 0 : static_cast<std::size_t>(rng_() % n); }
    bool chance(int percent) { return static_cast<int>(below(100)) < percent; }
    template <class T>
    const T& pick(const std::vector<T>& v) { return v[below(v.size())]; }
    std::string digits(std::size_t n)
    {
        std::string s;
        for (std::size_t i = 0; i < n; ++i)
            s.push_back(static_cast<char>('0' + below(10)));
        return s;
    }

    std::string text()
    {
        switch (below(13)) {
        case 0:
        case 1:
        case 2:
        case 3: {
            std::string s;
            if (chance(20))
                s += chance(50) ? "-" : "+";
            s += digits(below(6) + (chance(90) ? 1 : 0));
            if (chance(40))
                s += "." + digits(below(6));
            if (chance(10))
                s += std::string(chance(50) ? "e" : "E") + (chance(50) ? "-" : "") + digits(below(3) + 1);
            return s;
        }
        case 4:
        case 5:
        case 6: return pick(limitTexts());
        case 7: return digits(20 + below(40));                       // very long
        case 8: return std::string(1, "0123456789.-+e, "[below(16)]); // very short
        case 9: return " " + digits(below(3) + 1) + (chance(50) ? " " : "");
        case 10: return pick(wordTexts());
        case 11: return huge();
        default: {
            std::string s;
            const std::size_t n = below(8) + 1;
            for (std::size_t i = 0; i < n; ++i)
                s.push_back("0123456789.,-+eE "[below(17)]);
            return s;
        }
        }
    }

    // A value far beyond any dimension or load, up to 1E+310: a power of ten written with an
    // exponent, or in full digits (which a box takes when its length allows), so that results
    // grow past the range that plain decimals can show, and now and then past the range of
    // numbers itself, which the checks must refuse.
    std::string huge()
    {
        const std::size_t power = 6 + below(305);
        const std::string lead(1, static_cast<char>('1' + below(9)));
        switch (below(3)) {
        case 0: return lead + (chance(50) ? "E+" : "e") + std::to_string(power);
        case 1: return lead + std::string(std::min<std::size_t>(power, 60), '0');
        default: return lead + std::string(power, '0');
        }
    }

private:
    std::mt19937_64& rng_;
};

std::string word(const std::string& w) { return scenarioWord(w); }

// ---------------------------------------------------------------------------------------------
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

// The messages of an open refused: the file is another module's, empty, unreadable or damaged.
bool refusedOpen(const std::string& text)
{
    return text == files::msgArquivoDanificado || text == files::msgArquivoVazio || text == files::msgOutroModulo ||
           text == files::msgArquivoNaoAbre;
}

// Whether a step may open a data file: the open dialog is on show (the step may answer it), the
// step queues an answer to it, or it presses "Abrir". A refused open is judged around such a step.
bool mayOpenAFile(ui::Application& app, const std::vector<std::string>& words)
{
    if (const ui::Form* dialog = app.find(kOpenDialog); dialog && dialog->visible())
        return true;
    return (words.size() > 1 && words[0] == "file" && words[1] == "open") ||
           (words.size() > 2 && words[0] == "toolbar" && words[2] == "Abrir");
}

// ---------------------------------------------------------------------------------------------
// Checks of one step against the state just before it, run after every step of an action and of
// a replay alike:
// - a data file the program saved, opened by "Abrir" of a fresh copy of its module (its window
//   closed since the save and loaded again, with nothing done in it since but answering the open
//   dialog) with the same bytes, is read without a refusal and gives
//   back every text, cell, list choice and option of the windows that were loaded at the save;
//   the file is the one the step's answer to the dialog gave, the oldest answer queued;
// - Tab never takes a window away, and a key that a scenario file states a window stays on
//   (`KeyRule`) does not take it away from any control of the same kind in it.
class StepWatch {
public:
    explicit StepWatch(const std::vector<KeyRule>* rules) : rules_(rules) {}

    struct Saved {
        std::string name;    // the file, in the working folder
        std::string content; // its bytes as saved
        WindowTexts state;   // what the windows held at the save
        bool closed = false; // the module window was unloaded after the save
        bool fresh = false;  // and loaded again since, untouched
    };

    void before(Session& s, const std::vector<std::string>& w)
    {
        armed_.clear();
        keyWindow_.clear();
        keyRule_ = nullptr;
        saving_ = false;
        loadedBefore_.clear();
        for (const auto& [module, saved] : saved_)
            if (s.app().find(module))
                loadedBefore_.insert(module);
        // Steps that leave a freshly loaded module as it is: checks, queued answers, files written.
        neutral_ = w.empty() || w[0].starts_with("expect") || w[0] == "answer" || w[0] == "file" ||
                   w[0] == "write-file" || (w[0] == "toolbar" && w.size() > 2 && w[2] == "Abrir");
        // The answers to the file dialogs queued before the step, and the one the step queues: the
        // answers the step gives are the oldest of these (an answer waits in the queue until a
        // dialog of its kind is on show at its turn, so it may be older than the step's own).
        answersBefore_ = s.context().fileAnswers();
        if (w.size() > 2 && w[0] == "file" && (w[1] == "open" || w[1] == "save") && !w[2].empty()) {
            scenario::FileAnswer a;
            a.kind = w[1] == "open" ? scenario::FileAnswer::Kind::Open : scenario::FileAnswer::Kind::Save;
            a.path = s.context().resolve(w[2]);
            answersBefore_.push_back(std::move(a));
        }
        openingModule_.clear();
        if (w.empty())
            return;
        // The module whose open dialog the step answers: the one whose "Abrir" it presses, or the
        // one the dialog on show asks for (its key box).
        const ui::Form* openDialog = s.app().find(kOpenDialog);
        if (w[0] == "toolbar" && w.size() > 2 && w[2] == "Abrir")
            openingModule_ = w[1];
        else if (openDialog && openDialog->visible())
            if (ui::Control* key = s.driver().control(std::string(kOpenDialog) + ".Text3"))
                openingModule_ = key->shownText();
        const ui::Form* dialog = s.app().find(kSaveDialog);
        saving_ = (w[0] == "toolbar" && w.size() > 2 && w[2] == "Salvar") ||
                  (dialog && dialog->visible() && w[0] != "write-file");
        if (saving_)
            folderBefore_ = snapshot(s.folder().work());
        if (w[0] == "key" && w.size() > 2) {
            if (ui::Control* c = s.driver().control(w[1]); c && c->form().visible()) {
                keyWindow_ = c->form().name();
                keyControl_ = w[1];
                keyName_ = w[2];
                // The rules for this key in a control of this kind of the window (looked up now:
                // the key may unload the window). Enter on a button presses it: no rule.
                keyRule_ = nullptr;
                if (rules_ && !dynamic_cast<ui::CommandButton*>(c))
                    for (const KeyRule& r : *rules_) {
                        const auto dot = r.control.find('.');
                        if (r.key != keyName_ || r.control.substr(0, dot) != keyWindow_)
                            continue;
                        if (const ui::Control* rc = c->form().control(r.control.substr(dot + 1)); rc && rc->kind() == c->kind()) {
                            keyRule_ = &r;
                            break;
                        }
                    }
            }
        }
    }

    // `boxes`: the texts of the message boxes the step showed.
    std::optional<std::string> after(Session& s, const std::vector<std::string>& boxes)
    {
        ui::Application& app = s.app();
        justSaved_.reset();
        std::optional<std::string> what;
        armOnAnswerGiven(s);
        if (!armed_.empty()) {
            const Saved& saved = saved_[armed_];
            for (const std::string& text : boxes)
                if (refusedOpen(text) && !what)
                    what = "the file " + armed_ + " had saved (" + saved.name + ") was refused by a fresh " + armed_ +
                           ": " + scenario::inQuotes(text) + "; the file begins " +
                           scenario::inQuotes(saved.content.substr(0, 400));
            if (!what)
                if (auto diff = files::janelasDoArquivo(armed_)
                                    ? firstDifference(saved.state, files::estadoDoArquivo(app, armed_))
                                    : firstDifferenceOnCommonWindows(saved.state, dataTexts(app)))
                    what = "the file " + armed_ + " had saved (" + saved.name + "), opened in a fresh " + armed_ +
                           ", differs: " + *diff;
        }
        if (!armed_.empty())
            saved_[armed_].fresh = false; // opened: no longer the fresh copy
        for (auto& [module, saved] : saved_) {
            if (!app.find(module)) {
                saved.closed = true;
                saved.fresh = false;
            } else if (saved.closed && !loadedBefore_.count(module)) {
                saved.fresh = true; // loaded again by this step (the menu)
            } else if (!neutral_) {
                saved.fresh = false;
            }
        }
        if (saving_ && std::none_of(boxes.begin(), boxes.end(), [](const std::string& t) { return t == files::msgNaoGravou; })) {
            for (const auto& [path, content] : snapshot(s.folder().work())) {
                auto it = folderBefore_.find(path);
                if (it != folderBefore_.end() && it->second == content)
                    continue;
                const std::string key = dataFileKey(content);
                if (key.empty() || !app.find(key))
                    continue;
                // The module's own list of what its file holds; for a module without one, what
                // the windows show of the file's fields.
                saved_[key] = Saved{path.filename().string(), content,
                                    files::janelasDoArquivo(key) ? files::estadoDoArquivo(app, key)
                                                                 : savedTexts(app, content)};
                justSaved_ = key;
            }
        }
        if (!keyWindow_.empty() && !what) {
            const ui::Form* f = app.find(keyWindow_);
            if (!f || !f->visible()) {
                if (keyName_ == "Tab")
                    what = "window " + keyWindow_ + " went away on Tab in " + keyControl_;
                else if (keyRule_)
                    what = "window " + keyWindow_ + " went away on " + keyName_ + " in " + keyControl_ + ", which " +
                           keyRule_->file + " keeps it on (" + keyRule_->control + ")";
            }
        }
        return what;
    }

    // The module whose file the last step saved, if any.
    const std::optional<std::string>& justSaved() const { return justSaved_; }
    const Saved* saved(const std::string& module) const
    {
        auto it = saved_.find(module);
        return it == saved_.end() ? nullptr : &it->second;
    }

private:
    // Arms the round-trip check when the step gave the open dialog of a module, closed since its
    // save and loaded again untouched, a file with the bytes that module saved. The file is the
    // one of the answer the step actually gave, the oldest queued: not always the one its own
    // `file open` names (an answer left in the queue by a dialog closed some other way, or by
    // a dialog answered by hand, comes first).
    void armOnAnswerGiven(Session& s)
    {
        const auto& left = s.context().fileAnswers();
        const std::size_t given = answersBefore_.size() > left.size() ? answersBefore_.size() - left.size() : 0;
        const scenario::FileAnswer* opened = nullptr;
        for (std::size_t i = 0; i < given; ++i)
            if (answersBefore_[i].kind == scenario::FileAnswer::Kind::Open)
                opened = &answersBefore_[i];
        if (!opened)
            return;
        const ui::Form* dialog = s.app().find(kOpenDialog);
        if (dialog && dialog->visible())
            return; // the dialog still waits for a file: nothing was opened
        std::string module = openingModule_;
        if (dialog)
            if (ui::Control* key = s.driver().control(std::string(kOpenDialog) + ".Text3"))
                module = key->shownText(); // the module whose request the dialog answered
        auto it = saved_.find(module);
        if (it == saved_.end() || !it->second.fresh)
            return;
        std::ifstream in(opened->path, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        if (in && bytes.str() == it->second.content)
            armed_ = module;
    }

    const std::vector<KeyRule>* rules_;
    std::map<std::string, Saved> saved_; // by module key
    std::deque<scenario::FileAnswer> answersBefore_; // queued before the step, with the step's own
    std::string openingModule_;          // the module whose open dialog the step answers
    std::set<std::string> loadedBefore_; // saved modules loaded before the step
    bool neutral_ = false;               // the step leaves a fresh module as it is
    std::string armed_;                  // the module whose round trip this step completes
    bool saving_ = false;
    std::map<fs::path, std::string> folderBefore_;
    std::optional<std::string> justSaved_;
    std::string keyWindow_, keyControl_, keyName_;
    const KeyRule* keyRule_ = nullptr; // the rule the pressed key falls under
};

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
        const bool saving = s.app().find(kSaveDialog) != nullptr ||
                            std::any_of(lines.begin(), lines.end(), [](const std::string& l) { return l.starts_with("file save"); });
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
                if (auto bad = badNumber(box.text); bad && !boxProblem && !s.user().typed(*bad, box.text))
                    boxProblem = "a message box shows " + scenario::inQuotes(*bad) + " in " + scenario::inQuotes(box.text);
            }
            s.answers().clearRecords();
            if (refused && opening && !refusedChange)
                if (auto changed = firstDifference(shownBefore, windowTexts(s.app())))
                    refusedChange = "an open that was refused changed the windows: " + *changed;
            rememberUserText(line);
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

    // On a module window with data files: save the data, or open a file the program saved, as it
    // is or damaged, or another module's file, or an empty one. Nothing when the window has none.
    std::optional<std::vector<std::string>> dataFileAction(ui::Form& f)
    {
        if (!dataModules_.count(f.name()) || !f.enabled())
            return std::nullopt;
        auto enabled = [&](const std::string& key) {
            for (ui::Control* c : f.controls())
                if (auto* tb = dynamic_cast<ui::Toolbar*>(c)) {
                    for (ui::ToolbarButton* b : tb->buttons())
                        if (b->key() == key)
                            return b->enabled() && b->visible() && tb->effectiveVisible() && tb->effectiveEnabled();
                    return false; // the step presses buttons of the first toolbar only
                }
            return false;
        };
        if (dice_.chance(30)) {
            if (!enabled("Salvar"))
                return std::nullopt;
            return std::vector<std::string>{"file save " + word(dice_.pick(saveNames())), "toolbar " + f.name() + " Salvar"};
        }
        if (!enabled("Abrir"))
            return std::nullopt;
        const auto own = savedFiles_.find(f.name());
        std::vector<const std::string*> others;
        for (const auto& [key, content] : savedFiles_)
            if (key != f.name())
                others.push_back(&content);
        Damage how = static_cast<Damage>(dice_.below(kDamageKinds));
        if (own == savedFiles_.end() && how != Damage::Empty)
            how = Damage::OtherModule;
        if (how == Damage::OtherModule && others.empty())
            how = Damage::Empty;
        const std::string other = others.empty() ? std::string() : *dice_.pick(others);
        const std::string bytes =
            how == Damage::OtherModule ? other : own == savedFiles_.end() ? std::string() : damaged(own->second, other, how, rng_);
        const std::string name = how == Damage::None ? "salvo.zrt" : "dano.zrt";
        return std::vector<std::string>{"write-file " + name + " " + hexBytes(bytes), "file open " + name,
                                        "toolbar " + f.name() + " Abrir"};
    }

    // Texts the action typed stay exempt from the number checks wherever they show up.
    void rememberUserText(const std::string& line)
    {
        auto words = scenario::splitWords(line);
        if (!words || words->size() < 2)
            return;
        const std::string& verb = (*words)[0];
        if (verb == "write-file" && words->size() > 2)
            for (const std::string& t : fileFieldTexts(bytesOfHex((*words)[2])))
                session_->user().add(t);
        if (verb != "type" && verb != "key" && verb != "clear")
            return;
        if (verb == "type" && words->size() > 2)
            session_->user().add((*words)[2]);
        if (ui::Control* c = session_->driver().control((*words)[1]))
            session_->user().add(c->shownText());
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
                return {"toolbar " + *module + " Novo", menuTo_[*module], "file open " + word(saved->name),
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
            return {"file save " + word(dice_.pick(saveNames()))};
        if (f->name() == kOpenDialog && dice_.chance(30)) {
            auto files = existingFiles();
            if (!files.empty())
                return {"file open " + word(dice_.pick(files))};
        }
        if (dice_.chance(3))
            return {"advance " + std::to_string(dice_.pick(std::vector<int>{10, 100, 500, 1000, 1800, 5000}))};
        if (dice_.chance(4))
            if (auto a = dataFileAction(*f))
                return *a;

        for (int attempt = 0; attempt < 20; ++attempt)
            if (auto a = actionIn(*f); a && !a->empty())
                return *a;
        return {"advance 100"};
    }

    // Values inside the usual ranges of dimensions (cm), forces, moments and material grades.
    static const std::vector<std::string>& usualValues()
    {
        static const std::vector<std::string> v{"20", "25", "30", "40", "50", "60", "12", "15", "0.5", "1.5", "2",
                                                "3",  "5",  "8",  "10", "100", "200", "300", "500", "1000", "4", "45"};
        return v;
    }

    static const std::vector<std::string>& saveNames()
    {
        // The save dialog's button takes a name from its second typed character on: one name of a
        // single character tries that, the others are saved and read back.
        static const std::vector<std::string> v{"a.zrt", "bb.zrt", "viga 1.zrt", "cc", "dados.zrt", "laje.zrt"};
        return v;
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

    // Now and then a typed value is closed as a user closes it: Enter, Tab or Escape in the same
    // control.
    std::vector<std::string> withEndingKey(std::vector<std::string> lines, const std::string& control)
    {
        if (dice_.chance(25))
            lines.push_back("key " + control + " " + dice_.pick(std::vector<std::string>{"Enter", "Tab", "Escape"}));
        return lines;
    }

    // A value that ends exactly where another one shown does: c = L - b, with L a number some
    // loaded window shows (a span, a side, a height) and b the cell left of the one typed (or
    // another box of the window): a load that ends at the support, a part that fills a side.
    std::optional<std::vector<std::string>> exactFit(const std::vector<ui::Grid*>& grids,
                                                     const std::vector<ui::TextBox*>& boxes)
    {
        std::vector<double> shown;
        auto note = [&shown](const std::string& t) {
            const double v = ui::val(t);
            if (std::isfinite(v) && v > 0 && v < 1e7 && t.find_first_of("eE") == std::string::npos)
                shown.push_back(v);
        };
        for (ui::Form* f : session_->app().forms())
            for (ui::Control* c : f->controls()) {
                if (auto* t = dynamic_cast<ui::TextBox*>(c))
                    note(t->text());
                else if (auto* g = dynamic_cast<ui::Grid*>(c))
                    for (int r = g->fixedRows(); r < g->rows(); ++r)
                        for (int k = g->fixedCols(); k < g->cols(); ++k)
                            note(g->textMatrix(r, k));
            }
        if (shown.empty())
            return std::nullopt;
        const double whole = dice_.pick(shown);
        using Lines = std::vector<std::string>;
        if (!grids.empty() && (boxes.size() < 2 || dice_.chance(70))) {
            ui::Grid* g = dice_.pick(grids);
            if (g->rows() <= g->fixedRows() || g->cols() <= g->fixedCols() + 1)
                return std::nullopt;
            const int r = g->fixedRows() + static_cast<int>(dice_.below(g->rows() - g->fixedRows()));
            const int k = g->fixedCols() + 1 + static_cast<int>(dice_.below(g->cols() - g->fixedCols() - 1));
            const double part = ui::val(g->textMatrix(r, k - 1));
            if (!std::isfinite(part) || part < 0 || part >= whole)
                return std::nullopt;
            return Lines{"cell " + g->path() + " " + std::to_string(r) + " " + std::to_string(k),
                         "key " + g->path() + " Delete", "type " + g->path() + " " + word(fitText(whole - part))};
        }
        if (boxes.size() < 2)
            return std::nullopt;
        ui::TextBox* target = dice_.pick(boxes);
        ui::TextBox* other = dice_.pick(boxes);
        const double part = ui::val(other->text());
        if (other == target || !std::isfinite(part) || part < 0 || part >= whole)
            return std::nullopt;
        return Lines{"clear " + target->path(), "type " + target->path() + " " + word(fitText(whole - part))};
    }

    // The difference as a user writes it: a plain decimal of at most 6 places.
    static std::string fitText(double v)
    {
        return ui::plainText(std::round(v * 1e6) / 1e6);
    }

    std::optional<std::vector<std::string>> actionIn(ui::Form& f)
    {
        std::vector<ui::TextBox*> boxes;
        std::vector<ui::Control*> clickables; // buttons and check boxes
        std::vector<ui::Control*> pictures;   // labels, pictures, images: clickable, rarely useful
        std::vector<ui::OptionButton*> options;
        std::vector<ui::ListBox*> lists;
        std::vector<ui::Grid*> grids;
        std::vector<ui::Control*> focusables;
        std::vector<std::pair<ui::Toolbar*, ui::ToolbarButton*>> toolbarButtons;
        bool firstToolbar = true;
        for (ui::Control* c : f.controls()) {
            if (dynamic_cast<ui::MenuItem*>(c) || !c->acceptsInput())
                continue;
            if (c->kind() == "DriveListBox" || c->kind() == "DirListBox")
                continue; // the folder stays the working folder
            if (auto* t = dynamic_cast<ui::TextBox*>(c))
                boxes.push_back(t);
            else if (auto* o = dynamic_cast<ui::OptionButton*>(c))
                options.push_back(o);
            else if (auto* l = dynamic_cast<ui::ListBox*>(c)) {
                if (l->listCount() > 0)
                    lists.push_back(l);
            } else if (auto* g = dynamic_cast<ui::Grid*>(c))
                grids.push_back(g);
            else if (auto* tb = dynamic_cast<ui::Toolbar*>(c)) {
                if (firstToolbar) // the toolbar step presses buttons of a window's first toolbar
                    for (ui::ToolbarButton* b : tb->buttons())
                        if (!b->isSeparator() && b->enabled() && b->visible() && !b->key().empty())
                            toolbarButtons.emplace_back(tb, b);
            } else if (dynamic_cast<ui::CommandButton*>(c) || dynamic_cast<ui::CheckBox*>(c))
                clickables.push_back(c);
            else if (dynamic_cast<ui::Label*>(c) || dynamic_cast<ui::PictureBox*>(c) || dynamic_cast<ui::Image*>(c))
                pictures.push_back(c);
            if (dynamic_cast<ui::Toolbar*>(c))
                firstToolbar = false;
            if (c->canFocus())
                focusables.push_back(c);
        }
        const auto menus = menuEntries(f);

        enum Kind { Type, Retype, Fill, Clear, Key, Click, Picture, Option, Select, Cell, Fit, Toolbar, Menu, Close };
        std::vector<std::pair<Kind, int>> weights;
        if (!boxes.empty()) {
            weights.push_back({Type, 20});
            weights.push_back({Retype, 15});
            weights.push_back({Fill, 10});
            weights.push_back({Clear, 5});
        }
        if (!pictures.empty())
            weights.push_back({Picture, 3});
        if (!focusables.empty())
            weights.push_back({Key, 12});
        if (!clickables.empty())
            weights.push_back({Click, 20});
        if (!options.empty())
            weights.push_back({Option, 6});
        if (!lists.empty())
            weights.push_back({Select, 6});
        if (!grids.empty())
            weights.push_back({Cell, 8});
        if (!grids.empty() || boxes.size() > 1)
            weights.push_back({Fit, 4});
        if (!toolbarButtons.empty())
            weights.push_back({Toolbar, 6});
        if (!menus.empty())
            weights.push_back({Menu, boxes.empty() ? 40 : 8});
        if (f.controlBox() && f.borderStyle() != ui::BorderStyle::None)
            weights.push_back({Close, 3});
        int total = 0;
        for (auto& w : weights)
            total += w.second;
        if (total == 0)
            return std::nullopt;
        int roll = static_cast<int>(dice_.below(static_cast<std::size_t>(total)));
        Kind kind = weights.front().first;
        for (auto& w : weights) {
            if (roll < w.second) {
                kind = w.first;
                break;
            }
            roll -= w.second;
        }

        using Lines = std::vector<std::string>;
        switch (kind) {
        case Type: {
            const std::string box = dice_.pick(boxes)->path();
            return withEndingKey(Lines{"type " + box + " " + word(dice_.text())}, box);
        }
        case Retype: {
            // Over what the box held, as a user who selects it and types anew.
            const std::string box = dice_.pick(boxes)->path();
            return Lines{"clear " + box, "type " + box + " " + word(dice_.chance(60) ? dice_.pick(usualValues()) : dice_.text())};
        }
        case Fill: {
            // Usual values in every box, then a button: the way to the results and reports.
            // Empty boxes get a value, filled ones (the window's defaults) now and then another;
            // every list gets an item.
            Lines out;
            for (ui::TextBox* b : boxes) {
                if (!b->text().empty() && !dice_.chance(25))
                    continue;
                out.push_back("clear " + b->path());
                out.push_back("type " + b->path() + " " + word(dice_.chance(90) ? dice_.pick(usualValues()) : dice_.text()));
            }
            for (ui::ListBox* l : lists)
                if (l->listIndex() < 0 || dice_.chance(30))
                    out.push_back("select " + l->path() + " " +
                                  word(l->list(static_cast<int>(dice_.below(l->listCount())))));
            if (!options.empty() && dice_.chance(50))
                out.push_back("option " + dice_.pick(options)->path());
            if (!clickables.empty())
                out.push_back("click " + dice_.pick(clickables)->path());
            return out;
        }
        case Clear: return Lines{"clear " + dice_.pick(boxes)->path()};
        case Key: {
            // An option button gets, more often than any key, one of the keys that choose by keyboard.
            const ui::Control* c = dice_.pick(focusables);
            const bool option = c->kind() == "OptionButton" && dice_.chance(60);
            // Now and then a key beyond the named ones (Page Up and Down, Ctrl+Home and Ctrl+End,
            // Shift+Tab) through the scenario tool's `press`: lists and help texts paged, a window
            // gone through backwards.
            if (!option && dice_.chance(15))
                return Lines{"press " + c->path() + " " + dice_.pick(ui::Driver::extraKeyNames())};
            return Lines{"key " + c->path() + " " + dice_.pick(option ? optionKeyNames() : keyNames())};
        }
        case Click: return Lines{"click " + dice_.pick(clickables)->path()};
        case Picture: return Lines{"click " + dice_.pick(pictures)->path()};
        case Option: return Lines{"option " + dice_.pick(options)->path()};
        case Select: {
            ui::ListBox* l = dice_.pick(lists);
            const std::string item = l->list(static_cast<int>(dice_.below(l->listCount())));
            // A first letter typed finds an item as a click does (a letter no item begins with,
            // now and then).
            if (dice_.chance(20) && !item.empty()) {
                const std::string first = dice_.chance(80) ? ui::codePointToUtf8(ui::utf8ToUtf32(item).front())
                                                          : ui::codePointToUtf8(ui::utf8ToUtf32(dice_.pick(wordTexts())).front());
                return Lines{"type " + l->path() + " " + word(first)};
            }
            return Lines{"select " + l->path() + " " + word(item)};
        }
        case Cell: {
            ui::Grid* g = dice_.pick(grids);
            if (g->hasFocus() && dice_.chance(60))
                return withEndingKey(
                    Lines{"type " + g->path() + " " + word(dice_.chance(50) ? dice_.pick(usualValues()) : dice_.text())},
                    g->path());
            // Fixed cells (headers) cannot be made current: a click there is refused.
            if (g->rows() <= g->fixedRows() || g->cols() <= g->fixedCols())
                return std::nullopt;
            const int r = g->fixedRows() + static_cast<int>(dice_.below(g->rows() - g->fixedRows()));
            const int k = g->fixedCols() + static_cast<int>(dice_.below(g->cols() - g->fixedCols()));
            return Lines{"cell " + g->path() + " " + std::to_string(r) + " " + std::to_string(k)};
        }
        case Fit: return exactFit(grids, boxes);
        case Toolbar: {
            auto [tb, b] = dice_.pick(toolbarButtons);
            return Lines{"toolbar " + f.name() + " " + word(b->key())};
        }
        case Menu: {
            std::string out = "menu";
            for (const std::string& caption : dice_.pick(menus))
                out += " " + word(caption);
            return Lines{out};
        }
        case Close: return Lines{"close " + f.name()};
        }
        return std::nullopt;
    }

    // Every menu path a user can pick on the window (leaf entries, parents included in the
    // path). Only the main window's menu can be written in a scenario.
    std::vector<std::vector<std::string>> menuEntries(ui::Form& f) const
    {
        std::vector<std::vector<std::string>> out;
        if (f.name() != kMainWindow)
            return out;
        std::vector<std::string> path;
        std::function<void(const std::vector<ui::MenuItem*>&)> walk = [&](const std::vector<ui::MenuItem*>& items) {
            // The step picks the first entry with a caption: later namesakes cannot be reached.
            std::set<std::string> seen;
            for (ui::MenuItem* m : items) {
                const std::string caption = m->plainCaption();
                if (caption.empty() || caption == "-" || !seen.insert(caption).second)
                    continue;
                if (!m->effectiveVisible() || !m->effectiveEnabled())
                    continue;
                path.push_back(caption);
                if (m->items().empty())
                    out.push_back(path);
                else
                    walk(m->items());
                path.pop_back();
            }
        };
        walk(f.menus());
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

namespace {

// A `type` step of a replay with long inputs: its number typed as long as its control keeps it,
// with the same value (Options::longInputs).
void typeLonger(scenario::Step& step, ui::Driver& driver)
{
    if (step.words.size() < 3 || step.words[0] != "type")
        return;
    std::size_t length = kLongInputLength;
    auto* box = dynamic_cast<ui::TextBox*>(driver.control(step.words[1]));
    const bool limited = box && box->maxLength() > 0;
    if (limited)
        length = static_cast<std::size_t>(box->maxLength());
    // Zeros before a whole number only where the box keeps every character up to its length: a
    // grid cell cut to its first characters would keep the zeros alone.
    if (const auto longer = sameValueLonger(step.words[2], length, limited)) {
        step.words[2] = *longer;
        step.text = "type " + step.words[1] + " " + scenario::inQuotes(*longer);
    }
}

// Every page of the report on show in the preview, drawn and checked, then the report printed to
// the checking printer; the preview is left on the page it showed.
std::optional<std::string> everyReportPage(Session& s)
{
    auto* f = dynamic_cast<report::FormImprimir*>(s.app().find("FormImprimir"));
    if (!f || !f->Picture1.visible())
        return std::nullopt;
    const std::int16_t shown = f->PaginaAtual;
    auto spans = [&s](const std::string& t) { return s.user().spans(t); };
    std::optional<std::string> bad;
    for (std::int16_t p = 1; p >= 1 && p <= f->NumeroPaginas && !bad; p = static_cast<std::int16_t>(p + 1)) {
        f->PaginaAtual = p;
        f->GeraRelatorio();
        bad = badImage(*f->Picture1.canvas().image(), f->Picture1.canvas().textMetrics(),
                       "FormImprimir.Picture1 (page " + std::to_string(p) + ")", spans);
        if (!bad)
            bad = belowCountedLines(*f, " (page " + std::to_string(p) + ")");
    }
    f->PaginaAtual = shown;
    f->GeraRelatorio();
    if (!bad && ui::val(f->Text1.text()) >= 1) {
        f->Command2_Click();
        if (auto p = s.printer().take(); !p.empty())
            bad = p.front();
    }
    return bad;
}

} // namespace

std::optional<std::string> replay(std::string_view scenarioText, const std::string& name, const Options& options,
                                  std::ostream& log)
{
    const scenario::Script script = scenario::parseScript(scenarioText, name);
    if (script.error) {
        log << name << ':' << script.error->line << ": " << script.error->text << ": " << script.error->reason << '\n';
        return std::nullopt;
    }
    scenario::StepRegistry steps;
    scenario::registerBuiltinSteps(steps);
    scenario::registerFileSteps(steps);
    scenario::registerTestSteps(steps);
    if (options.registerExtraSteps)
        options.registerExtraSteps(steps);
    auto session = std::make_unique<Session>(options, steps, nullptr);
    if (!session->ok())
        return std::string("no temporary working folder could be made");
    bool afterStartDone = false;
    std::size_t boxesSeen = 0;
    // The key rules of the scenario folder, read again only when its files changed: reading them
    // parses every scenario file, and a run replays each of those files in turn.
    struct FolderRules {
        std::string files; // every file's name, size and time of its last change
        std::vector<KeyRule> rules;
    };
    static std::map<fs::path, FolderRules> rulesOfFolder;
    static const std::vector<KeyRule> noRules;
    const std::vector<KeyRule>* rulesRead = &noRules;
    if (!options.scenarios.empty()) {
        std::string files;
        std::error_code ec;
        for (auto it = fs::recursive_directory_iterator(options.scenarios, ec); !ec && it != fs::end(it);
             it.increment(ec)) {
            std::error_code e;
            if (!it->is_regular_file(e))
                continue;
            files += it->path().string() + '|' + std::to_string(it->file_size(e)) + '|' +
                     std::to_string(it->last_write_time(e).time_since_epoch().count()) + '\n';
        }
        FolderRules& known = rulesOfFolder[options.scenarios];
        if (known.files != files || files.empty()) {
            known.rules = readKeyRules(options.scenarios);
            known.files = std::move(files);
        }
        rulesRead = &known.rules;
    }
    const std::vector<KeyRule>& rules = *rulesRead;
    StepWatch watch(&rules);
    OkCellWatch okCells;
    for (scenario::Step step : script.steps) {
        if (options.longInputs) {
            if (step.words[0].starts_with("expect"))
                continue;
            typeLonger(step, session->driver());
        }
        session->answers().newAction(); // the message-box budget is one step's, as in a run
        watch.before(*session, step.words);
        okCells.before(session->app(), session->driver(), step.words);
        const bool opening = mayOpenAFile(session->app(), step.words);
        const WindowTexts shownBefore = opening ? windowTexts(session->app()) : WindowTexts{};
        // A step that may save: the save dialog on show, or the step answers it or presses "Salvar".
        const bool saving = session->app().find(kSaveDialog) != nullptr ||
                            (step.words.size() > 1 && step.words[0] == "file" && step.words[1] == "save") ||
                            (step.words.size() > 2 && step.words[0] == "toolbar" && step.words[2] == "Salvar");
        const std::map<fs::path, std::string> filesBefore =
            saving ? snapshot(session->folder().work()) : std::map<fs::path, std::string>{};
        auto outcome = session->run(step.text, step.line, options.dispatchBudget);
        if (step.words[0] == "start" && options.afterStart && !afterStartDone) {
            options.afterStart(session->app());
            afterStartDone = true;
        }
        if (!outcome.status && !outcome.finding)
            log << name << ':' << step.line << ": " << step.text << ": " << outcome.status.reason() << '\n';
        if (step.words[0] == "write-file" && step.words.size() > 2)
            for (const std::string& t : fileFieldTexts(bytesOfHex(step.words[2])))
                session->user().add(t);
        if (step.words[0] == "type" || step.words[0] == "key" || step.words[0] == "clear") {
            if (step.words.size() > 2 && step.words[0] == "type")
                session->user().add(step.words[2]);
            if (ui::Control* c = session->driver().control(step.words.size() > 1 ? step.words[1] : ""))
                session->user().add(c->shownText());
        }
        std::optional<std::string> what = outcome.finding;
        {
            std::vector<std::string> shown;
            for (std::size_t i = boxesSeen; i < session->answers().records().size(); ++i)
                shown.push_back(session->answers().records()[i].text);
            if (auto w = watch.after(*session, shown); w && !what)
                what = w;
            if (auto w = okCells.after(session->app(), session->driver(), step.words, !shown.empty()); w && !what)
                what = w;
        }
        if (!what)
            if (auto p = session->printer().take(); !p.empty())
                what = p.front();
        for (std::size_t i = boxesSeen; i < session->answers().records().size() && !what; ++i) {
            const std::string& text = session->answers().records()[i].text;
            if (auto bad = badNumber(text); bad && !session->user().typed(*bad, text))
                what = "a message box shows " + scenario::inQuotes(*bad) + " in " + scenario::inQuotes(text);
            if (opening && refusedOpen(text) && !what)
                if (auto changed = firstDifference(shownBefore, windowTexts(session->app())))
                    what = "an open that was refused changed the windows: " + *changed;
            if (saving && text == files::msgNaoGravou && !what)
                what = changedByFailedSave(filesBefore, snapshot(session->folder().work()));
        }
        boxesSeen = session->answers().records().size();
        if (!what)
            what = keptAfterStep(*session);
        if (!what && options.longInputs && step.words.size() > 1 && step.words[0] == "click" &&
            step.words[1] == "FormImprimir.Command1")
            what = everyReportPage(*session);
        if (what) {
            log << name << ':' << step.line << ": " << step.text << ": " << *what << '\n';
            return what;
        }
    }
    return std::nullopt;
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

std::uint64_t stepsStarted() { return stepCounter.load(); }

} // namespace zirta::explore
