/*
 * Judges the program's state around a step and words the first thing wrong as a finding, with
 * nullopt standing for nothing found. The checks of windows and folder are chained by
 * `keptAfterStep` and look at the state the step left behind. Printed pages are gone by then, so
 * `CheckingPrinter` judges them while they print and holds its problem until `take()` collects it.
 * A failed save or a refused open can be judged only against a state captured beforehand, so
 * `maySave` and `mayOpenAFile` have to be asked before the step runs.
 */
#include "explore/StepChecks.h"

#include "explore/DrawingChecks.h"
#include "explore/KeyboardChecks.h"
#include "explore/Session.h"
#include "explore/TextChecks.h"
#include "files/FileDialogs.h"
#include "report/FormImprimir.h"
#include "scenario/Text.h"
#include "toolkit/Grid.h"
#include "toolkit/Toolkit.h"

#include <algorithm>
#include <system_error>
#include <utility>

namespace zirta::explore {

namespace fs = std::filesystem;

bool CheckingPrinter::print(const ui::PrintDocument& doc)
{
    // Counts null pages too, so the number in a finding is the page's position in the document.
    int page = 0;
    for (const auto& p : doc.pages) {
        ++page;
        if (!p)
            continue;
        // Only the first problem is kept until `take()` empties the list; later bad pages are
        // still examined but add nothing.
        if (auto bad = badImage(*p, metrics_, "printed page " + std::to_string(page),
                                [this](const std::string& t) { return user_.spans(t); });
            bad && problems_.empty())
            problems_.push_back(*bad);
        for (const ui::DrawOp& op : p->ops) {
            if (op.type != ui::DrawOp::Type::Text)
                continue;
            // The exemption is asked for the number together with the text it stands in, not for
            // the number alone.
            if (auto bad = badNumber(op.text); bad && !user_.typed(*bad, op.text) && problems_.empty())
                problems_.push_back("printed page " + std::to_string(page) + " shows " + scenario::inQuotes(*bad) +
                                    " in " + scenario::inQuotes(op.text));
        }
    }
    // The program is told that printing succeeded even when a problem was noted, so its own flow
    // goes on as usual.
    return true;
}

// `page` is only a suffix for the wording of the finding, empty when the preview on show is
// judged.
std::optional<std::string> belowCountedLines(const report::FormImprimir& f, const std::string& page)
{
    if (!f.Picture1.effectiveVisible())
        return std::nullopt;
    const ui::Canvas& c = f.Picture1.canvas();
    const double rows = 1 + report::FormImprimir::kLinhasPorPagina;
    for (const ui::DrawOp& op : c.ops()) {
        if (op.type != ui::DrawOp::Type::Text || op.text == "... Continua")
            continue;
        const double h = c.textMetrics().lineHeight(op.font);
        // The limit is measured in the text's own line height. With 38 counted lines, `rows` is
        // 39: at a height of 10 the limit is 390, so a text starting at 380 ends exactly there and
        // passes, while one starting at 390 ends at 400 and is reported. The small tolerance
        // absorbs rounding in the sums.
        if (op.y1 + h > rows * h + 1e-6)
            return "FormImprimir.Picture1" + page + " writes " + scenario::inQuotes(op.text) + " below its " +
                   std::to_string(report::FormImprimir::kLinhasPorPagina) + " counted lines";
    }
    return std::nullopt;
}

std::optional<std::string> belowCountedLines(ui::Application& app)
{
    // The cast of a null pointer is null as well, so a preview that is not loaded simply gives no
    // finding.
    const auto* f = dynamic_cast<const report::FormImprimir*>(app.find("FormImprimir"));
    return f ? belowCountedLines(*f) : std::nullopt;
}

namespace {

constexpr std::string_view kBackdrop = "Form0b"; // the picture behind the modules' windows

// What these controls list are names of drives, folders and files, so `badTexts` leaves them out
// of the number check.
bool isFileList(const ui::Control& c)
{
    return c.kind() == "DriveListBox" || c.kind() == "DirListBox" || c.kind() == "FileListBox";
}

// Goes through the visible controls window by window and stops at the first bad text; a control of
// a kind not listed here is passed over.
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
                // The loops test `!bad` as well, because the next good item would otherwise
                // overwrite the finding with nullopt.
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
    // Walks from the front window to the back one. With A behind B, a disabled A passes if B is
    // enabled, since B was met first; an enabled A behind a disabled B does not help, and B is
    // reported.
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
        // Reached, for example, when the backdrop is the only window on show and is enabled, which
        // the loop above accepts. The names come from all loaded windows, so hidden ones are
        // listed too.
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
    // Looks at the direct entries of the root only, not inside the working folder. With the error
    // code, a root that can't be opened gives an empty loop instead of an exception.
    for (const auto& e : fs::directory_iterator(folder.root(), ec))
        if (e.path().filename() != kWorkFolder)
            return "a file was written outside the working folder: " + e.path().string();
    const fs::path cwd = fs::current_path(ec);
    // Paths are compared as spelled, with no links resolved, so `work()` has to be in the form
    // `current_path` returns.
    if (!ec && cwd != folder.work())
        return "the working directory changed to " + cwd.string();
    return std::nullopt;
}

} // namespace

std::optional<std::string> changedByFailedSave(const std::map<fs::path, std::string>& before,
                                               const std::map<fs::path, std::string>& after)
{
    for (const auto& [path, content] : before) {
        auto it = after.find(path);
        // The test for a missing file comes first, since the end iterator must not be
        // dereferenced. Files found only in `after` are not reported.
        if (it == after.end() || it->second != content)
            return "a save that failed changed or removed " + path.string();
    }
    return std::nullopt;
}

std::optional<std::string> badMessageBox(const std::string& text, const UserTexts& user)
{
    if (auto bad = badNumber(text); bad && !user.typed(*bad, text))
        return "a message box shows " + scenario::inQuotes(*bad) + " in " + scenario::inQuotes(text);
    return std::nullopt;
}

std::optional<std::string> changedByRefusedOpen(const WindowTexts& before, ui::Application& app)
{
    if (auto changed = firstDifference(before, windowTexts(app)))
        return "an open that was refused changed the windows: " + *changed;
    return std::nullopt;
}

// The first finding ends the chain, so the order decides which of several problems is told. When
// the program has ended with no window loaded, `unanswering` passes and the folder is still
// checked.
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
    if (auto sight = badCellOutOfSight(s.app()))
        return sight;
    if (auto keys = badKeyboardWays(s.app()))
        return keys;
    if (auto stuck = unanswering(s.app()))
        return stuck;
    return filesOutside(s.folder());
}

bool refusedOpen(const std::string& text)
{
    // The whole text must equal one of the messages; one with anything added does not count as a
    // refusal.
    return text == files::msgArquivoDanificado || text == files::msgArquivoVazio || text == files::msgOutroModulo ||
           text == files::msgArquivoNaoAbre;
}

// Whether a step may open a data file: the open dialog is on show (the step may answer it), the
// step queues an answer to it, or it presses "Abrir". A refused open is judged around such a step.
bool mayOpenAFile(ui::Application& app, const std::vector<std::string>& words)
{
    // Ask this before the step, as the step's answer may close the dialog. A dialog loaded but
    // hidden does not count here, unlike the save dialog in `maySave`.
    if (const ui::Form* dialog = app.find(kOpenDialog); dialog && dialog->visible())
        return true;
    return (words.size() > 1 && words[0] == "file" && words[1] == "open") ||
           (words.size() > 2 && words[0] == "toolbar" && words[2] == "Abrir");
}

bool maySave(ui::Application& app, const std::deque<scenario::FileAnswer>& queued,
             const std::vector<std::string>& words)
{
    // Decided first, so that a loaded save dialog or a waiting answer can't turn this step into a
    // save.
    if (!words.empty() && words[0] == "write-file")
        return false;
    // An answer queued by an earlier step counts too, since this step may be the one that shows
    // the dialog and uses it up.
    const bool answerWaits = std::any_of(queued.begin(), queued.end(), [](const scenario::FileAnswer& a) {
        return a.kind == scenario::FileAnswer::Kind::Save;
    });
    // Errs on the side of true: `StepWatch` takes its snapshot of the folder only then, and a save
    // in a step judged false would not be recorded for the round trip.
    return app.find(kSaveDialog) != nullptr || answerWaits ||
           (words.size() > 1 && words[0] == "file" && words[1] == "save") ||
           (words.size() > 2 && words[0] == "toolbar" && words[2] == "Salvar");
}

} // namespace zirta::explore
