// The steps of the scenario language, each on top of the toolkit's Driver.
#include "scenario/Steps.h"

#include "scenario/Text.h"
#include "toolkit/Grid.h"
#include "toolkit/Toolkit.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <stdexcept>
#include <utility>

namespace zirta::scenario {

using ui::Status;

namespace {

// The program's start: the start-up window, its timer, the material dialog and its confirmation.
constexpr std::string_view kStartWindow = "Form0entra";
// Time on the virtual clock between showing the start-up window and looking for the material
// dialog. The help line of "start" spells out the same 1800, so change both together.
constexpr std::int64_t kStartDelayMs = 1800;
constexpr std::string_view kMaterialDialog = "FormAviso";
// Compared with the button's caption exactly, ampersand included.
constexpr std::string_view kMaterialDialogOk = "&OK";
constexpr std::string_view kMainWindow = "Form0";
constexpr std::string_view kMessageTitle = "ZIRTA";

// The steps of the language: how each is written (the form its usage failure names) and what it does,
// in the order of the table of steps (`zirta-scenario --help`).
struct BuiltinHelp {
    // The key of the lookup; it must equal the name under which the step is registered, since
    // usage failures search by the step's first word.
    std::string_view name;
    std::string_view form;
    std::string_view meaning;
};
// A step added to registerBuiltinSteps needs an entry here too, or registration throws.
constexpr BuiltinHelp kBuiltinHelp[] = {
    {"start", "start or start dialog",
     "the program's start: the start-up window, 1800 ms, then \"&OK\" of the material dialog (with "
     "\"dialog\": the dialog left open)"},
    {"menu", "menu \"caption\" ...",
     "clicks the main window's menu entries with these captions, top level first (\"&\" and outer "
     "blanks aside)"},
    {"type", "type W.C \"text\"",
     "focuses the control as a click would (caret at the end of a box's text), then types each character"},
    {"key", "key W.C NAME",
     "one named key to the control, focused first: Delete, Backspace, Enter, Escape, Tab, Left, Right, Up, "
     "Down, Home, End, Space"},
    {"clear", "clear W.C", "selects the whole text of a box and presses Delete"},
    {"select", "select W.C \"item\"", "a user's click on the list item with exactly this text"},
    {"option", "option W.C", "a user's click on this option button"},
    {"click", "click W.C", "a user's click on a button or other clickable control (not hidden, not disabled)"},
    {"toolbar", "toolbar W \"Key\"",
     "a user's click on the toolbar button with this key (\"Novo\", \"Início\", \"Abrir\", \"Salvar\", "
     "\"Imprimir\", \"Ajuda\", \"Sair\")"},
    {"cell", "cell W.C ROW COL", "a user's click on that grid cell, making it the current cell"},
    {"close", "close W", "the user closes the window from its title bar"},
    {"answer", "answer yes, answer no, answer ok or answer cancel",
     "queues the answer to the next message box that asks a question"},
    {"file", "file open PATH or file save PATH",
     "answers the next open or save dialog of a data file with this path (relative to the working folder)"},
    {"advance", "advance MS", "lets MS milliseconds pass on the virtual clock; due timers fire"},
    {"expect", "expect W.C \"text\"",
     "the control shows exactly this text (a box's text, a caption, a list's item, a grid's current cell); "
     "with W alone, the window's caption"},
    {"expect-cell", "expect-cell W.C ROW COL \"text\"",
     "the grid cell holds exactly this text (the current cell stays)"},
    {"expect-msg", "expect-msg \"text\" or expect-msg \"text\" \"title\"",
     "the oldest message box not yet checked showed exactly this text, titled \"ZIRTA\" or the title given"},
    {"expect-no-msg", "expect-no-msg", "no message box is left unchecked"},
    {"expect-focus", "expect-focus W.C", "the control has the focus"},
    {"expect-enabled", "expect-enabled W.C yes or no",
     "the control and every frame it stands in (with W alone, the window) are enabled, or not"},
    {"expect-visible", "expect-visible W.C yes or no",
     "the control and every frame it stands in (with W alone, the window) are visible, or not"},
    {"expect-loaded", "expect-loaded W yes or no", "the window is loaded, or not"},
    {"expect-print", "expect-print W.C \"text\"",
     "a line printed into the picture box equals this text (column jumps as \\t, trailing blanks aside)"},
    {"expect-beeps", "expect-beeps N", "N beeps since the scenario started"},
    {"expect-at-msg", "expect-at-msg [\"box text\"] W.C \"text\" or expect-at-msg [\"box text\"] STEP ...",
     "the check (expect, or expect-cell, -enabled, -visible, -focus written in full) made when the next "
     "message box (with that text) shows, before it is answered"},
};

// Linear search by exact name. Registration calls it for each built-in step, so a missing entry
// shows up there and not first at a badly written scenario line.
const BuiltinHelp& builtinHelp(std::string_view name)
{
    for (const BuiltinHelp& h : kBuiltinHelp)
        if (h.name == name)
            return h;
    throw std::logic_error("scenario step without a line in the table of steps: " + std::string(name));
}

// The step's words after its name are not what its form asks.
Status usage(const Step& step)
{
    // Relies on words[0] being a name in the help table. A "key" step with one word gives:
    // expected key W.C NAME / found 1 word after "key".
    return Status::fail("expected " + std::string(builtinHelp(step.words[0]).form) + " / found " +
                        std::to_string(step.argc()) + (step.argc() == 1 ? " word" : " words") + " after \"" +
                        step.words[0] + "\"");
}

// The step takes exactly `n` words after its name.
bool arity(const Step& step, std::size_t n) { return step.argc() == n; }

// Accepts the two lower-case words exactly; anything else gives nullopt, so that the caller can
// quote the word it found.
std::optional<bool> yesNo(std::string_view w)
{
    if (w == "yes")
        return true;
    if (w == "no")
        return false;
    return std::nullopt;
}

// Reads the whole word as a decimal number of type Int, or gives nullopt. The callers apply their
// own limits, such as refusing negatives.
template <class Int>
std::optional<Int> integer(std::string_view w)
{
    Int v{};
    const char* first = w.data();
    const char* last = w.data() + w.size();
    // std::from_chars takes a minus sign but no plus sign, so a leading "+" is stepped over first:
    // "+5" reads as 5.
    if (first != last && *first == '+')
        ++first;
    auto [p, ec] = std::from_chars(first, last, v);
    // A number followed by other text ("12x" stops at the x, so p != last), a value too large for
    // Int, an empty word and a lone "+" are all refused.
    if (ec != std::errc() || p != last || first == last)
        return std::nullopt;
    return v;
}

// The dot separates window from control: "Form0" is a window, "Form0.Text1" a control. Steps that
// accept both forms branch on this.
bool isWindowName(std::string_view target) { return target.find('.') == std::string_view::npos; }

// A control's own Enabled (or Visible), and that of every frame (or parent menu item) it stands
// in; the window's own state is asked with the window's name alone.
bool ownAndFrames(const ui::Control& c, bool (ui::Control::*state)() const)
{
    // The state is passed as a pointer to member, so one walk serves both Enabled and Visible. The
    // first false on the way up settles the answer.
    if (!(c.*state)())
        return false;
    // Menu items are nested through parentItem and not through frames; an item without a parent is
    // at the top, and its own state, tested above, is the answer.
    if (auto* m = dynamic_cast<const ui::MenuItem*>(&c))
        return !m->parentItem() || ownAndFrames(*m->parentItem(), state);
    // Recursion climbs frame by frame and ends at a container that is not a frame. A visible box
    // in a visible frame inside a hidden frame therefore yields false.
    if (auto* f = dynamic_cast<const ui::Frame*>(&c.container()))
        return ownAndFrames(*f, state);
    return true;
}

std::string yesNoWord(bool v) { return v ? "yes" : "no"; }

// ---------------------------------------------------------------------------------------------
Status stepStart(Context& ctx, const Step& step)
{
    // Just the bare step and the single word "dialog" are accepted; another word, or more words,
    // is a usage failure before any window is shown.
    bool stopAtDialog = false;
    if (arity(step, 1) && step.arg(1) == "dialog")
        stopAtDialog = true;
    else if (!arity(step, 0))
        return usage(step);

    ui::Application& app = ctx.app();
    // Tested before show, so that a program without this window gives a failed step with a clear
    // text.
    if (!app.isRegistered(kStartWindow))
        return Status::fail("there is no window named " + std::string(kStartWindow));
    app.show(kStartWindow);
    if (ui::ScriptedMessageBoxes* boxes = app.scriptedMessageBoxes()) {
        // The driver's next action forgets earlier responder errors: report them here.
        auto errors = boxes->takeErrors();
        if (!errors.empty())
            return Status::fail(errors.front());
    }
    // The dialog is looked for after this call, because the timer that leads to it fires while the
    // clock advances.
    if (Status s = ctx.driver().advance(kStartDelayMs); !s)
        return s;

    // Fails when the dialog is not loaded by now, and says whether it is unknown to the
    // application or merely not open.
    ui::Form* dialog = app.find(kMaterialDialog);
    if (!dialog)
        return Status::fail("expected the material dialog " + std::string(kMaterialDialog) + " open " +
                            std::to_string(kStartDelayMs) + " ms after the start / found it " +
                            (app.isRegistered(kMaterialDialog) ? "not loaded" : "not registered"));
    if (stopAtDialog)
        return Status::done();
    // Searches by caption and not by control name; the first matching button is clicked through
    // the driver by its path, as the "click" step would do.
    for (ui::Control* c : dialog->controls())
        if (auto* b = dynamic_cast<ui::CommandButton*>(c); b && b->caption() == kMaterialDialogOk)
            return ctx.driver().click(b->path());
    return Status::fail("expected a button " + inQuotes(kMaterialDialogOk) + " on " + std::string(kMaterialDialog) +
                        " / found none");
}

Status stepMenu(Context& ctx, const Step& step)
{
    // Menus may be of any depth, so this asks for at least one caption instead of an exact count.
    if (step.argc() == 0)
        return usage(step);
    std::vector<std::string> captions(step.words.begin() + 1, step.words.end());
    return ctx.driver().menu(kMainWindow, captions);
}

// Like the other thin steps below, this checks just the number of words; whether the target exists
// and accepts the action is left to the driver, whose Status becomes the result of the step.
Status stepType(Context& ctx, const Step& step)
{
    if (!arity(step, 2))
        return usage(step);
    return ctx.driver().type(step.arg(1), step.arg(2));
}

Status stepKey(Context& ctx, const Step& step)
{
    if (!arity(step, 2))
        return usage(step);
    return ctx.driver().key(step.arg(1), step.arg(2));
}

Status stepClear(Context& ctx, const Step& step)
{
    if (!arity(step, 1))
        return usage(step);
    return ctx.driver().clear(step.arg(1));
}

Status stepSelect(Context& ctx, const Step& step)
{
    if (!arity(step, 2))
        return usage(step);
    return ctx.driver().select(step.arg(1), step.arg(2));
}

Status stepOption(Context& ctx, const Step& step)
{
    if (!arity(step, 1))
        return usage(step);
    return ctx.driver().option(step.arg(1));
}

Status stepClick(Context& ctx, const Step& step)
{
    if (!arity(step, 1))
        return usage(step);
    return ctx.driver().click(step.arg(1));
}

Status stepToolbar(Context& ctx, const Step& step)
{
    if (!arity(step, 2))
        return usage(step);
    return ctx.driver().toolbar(step.arg(1), step.arg(2));
}

// The grid named by a step and the cell (ROW, COL) of its words 2 and 3.
Status gridCell(Context& ctx, const Step& step, ui::Grid*& grid, int& row, int& col)
{
    std::string why;
    // On failure the driver writes the reason into why, which becomes the text of the failed step.
    ui::Control* c = ctx.driver().control(step.arg(1), &why);
    if (!c)
        return Status::fail(why);
    grid = dynamic_cast<ui::Grid*>(c);
    if (!grid)
        return Status::fail(c->path() + " is not a grid");
    // Parsed after the grid is found, so a wrong target is reported ahead of a wrong number. The
    // values are not compared with the grid's size here.
    const auto r = integer<int>(step.arg(2));
    const auto k = integer<int>(step.arg(3));
    if (!r || !k)
        return Status::fail("expected a row and a column as whole numbers / found " + inQuotes(step.arg(2)) + " " +
                            inQuotes(step.arg(3)));
    // The row and column reach the caller on success alone, whereas grid may already be set when a
    // number is refused.
    row = *r;
    col = *k;
    return Status::done();
}

Status stepCell(Context& ctx, const Step& step)
{
    if (!arity(step, 3))
        return usage(step);
    ui::Grid* grid = nullptr;
    int row = 0, col = 0;
    if (Status s = gridCell(ctx, step, grid, row, col); !s)
        return s;
    return grid->userClickCell(row, col);
}

Status stepClose(Context& ctx, const Step& step)
{
    if (!arity(step, 1))
        return usage(step);
    return ctx.driver().close(step.arg(1));
}

Status stepAnswer(Context& ctx, const Step& step)
{
    if (!arity(step, 1))
        return usage(step);
    return ctx.driver().answer(step.arg(1));
}

// Opens nothing by itself: it appends an answer to the context's queue, so the step must stand
// before the action that brings up the dialog.
Status stepFile(Context& ctx, const Step& step)
{
    if (!arity(step, 2) || (step.arg(1) != "open" && step.arg(1) != "save"))
        return usage(step);
    // Refused before resolve is called, so an empty word never becomes a queued path.
    if (step.arg(2).empty())
        return Status::fail("expected a path / found \"\"");
    FileAnswer a;
    a.kind = step.arg(1) == "open" ? FileAnswer::Kind::Open : FileAnswer::Kind::Save;
    a.path = ctx.resolve(step.arg(2));
    // Keeps the scenario line that gave this answer together with the path.
    a.line = step.line;
    ctx.fileAnswers().push_back(std::move(a));
    return Status::done();
}

Status stepAdvance(Context& ctx, const Step& step)
{
    if (!arity(step, 1))
        return usage(step);
    // Zero is valid, while "-5" parses as a number and is then refused by the sign test.
    auto ms = integer<std::int64_t>(step.arg(1));
    if (!ms || *ms < 0)
        return Status::fail("expected a whole number of milliseconds, 0 or more / found " + inQuotes(step.arg(1)));
    return ctx.driver().advance(*ms);
}

// ---------------------------------------------------------------------------------------------
Status stepExpect(Context& ctx, const Step& step)
{
    if (!arity(step, 2))
        return usage(step);
    std::string why;
    // A window name is compared with the caption, and a target with a dot with what the driver
    // says the control shows. Both comparisons are exact, with case and blanks included.
    if (isWindowName(step.arg(1))) {
        // A window shows its caption.
        ui::Form* f = ctx.driver().form(step.arg(1), &why);
        if (!f)
            return Status::fail(why);
        if (f->caption() != step.arg(2))
            return Status::fail("expected the caption " + inQuotes(step.arg(2)) + " / found " + inQuotes(f->caption()));
        return Status::done();
    }
    auto shown = ctx.driver().shown(step.arg(1), &why);
    if (!shown)
        return Status::fail(why);
    if (*shown != step.arg(2))
        return Status::fail("expected " + inQuotes(step.arg(2)) + " / found " + inQuotes(*shown));
    return Status::done();
}

Status stepExpectCell(Context& ctx, const Step& step)
{
    if (!arity(step, 4))
        return usage(step);
    ui::Grid* grid = nullptr;
    int row = 0, col = 0;
    if (Status s = gridCell(ctx, step, grid, row, col); !s)
        return s;
    // Valid indices run from 0 to rows() - 1 and cols() - 1: with 3 rows, row 2 is accepted and
    // row 3 fails. gridCell lets such numbers through, so this must come before the cell is read.
    if (row < 0 || row >= grid->rows() || col < 0 || col >= grid->cols())
        return Status::fail("expected a cell (" + std::to_string(row) + ", " + std::to_string(col) + ") / found " +
                            grid->path() + " has " + std::to_string(grid->rows()) + " rows and " +
                            std::to_string(grid->cols()) + " columns");
    const std::string& text = grid->textMatrix(row, col);
    if (text != step.arg(4))
        return Status::fail("expected " + inQuotes(step.arg(4)) + " / found " + inQuotes(text));
    return Status::done();
}

// The text of the oldest unchecked box, and its title: the one given, or the program's name.
Status stepExpectMsg(Context& ctx, const Step& step)
{
    if (!arity(step, 1) && !arity(step, 2))
        return usage(step);
    // An explicit title replaces the default completely, so an empty second word asks for an
    // untitled box.
    const std::string title = arity(step, 2) ? step.arg(2) : std::string(kMessageTitle);
    ui::Driver& d = ctx.driver();
    const ui::MessageBoxRecord* box = d.nextUncheckedMessage();
    if (!box)
        return Status::fail("expected a message box " + inQuotes(step.arg(1)) + " / found no unchecked message box");
    // Compares with the oldest unchecked box alone and does not search further, so a scenario must
    // check its boxes in the order they appeared.
    if (box->text != step.arg(1))
        return Status::fail("expected a message box " + inQuotes(step.arg(1)) + " / found " + inQuotes(box->text));
    if (box->title != title)
        return Status::fail("expected the title " + inQuotes(title) + " on the message box " + inQuotes(box->text) +
                            " / found " + inQuotes(box->title));
    // Reached when both text and title match; after a mismatch the box stays unchecked.
    d.markMessageChecked();
    return Status::done();
}

Status stepExpectNoMsg(Context& ctx, const Step& step)
{
    if (!arity(step, 0))
        return usage(step);
    // Looks without marking anything. With three boxes unchecked, the failure quotes the oldest
    // and adds "and 2 more".
    const ui::MessageBoxRecord* box = ctx.driver().nextUncheckedMessage();
    if (box)
        return Status::fail("expected no unchecked message box / found " + inQuotes(box->text) +
                            (ctx.driver().uncheckedMessages() > 1
                                 ? " and " + std::to_string(ctx.driver().uncheckedMessages() - 1) + " more"
                                 : std::string()));
    return Status::done();
}

Status stepExpectFocus(Context& ctx, const Step& step)
{
    if (!arity(step, 1))
        return usage(step);
    std::string why;
    ui::Control* c = ctx.driver().control(step.arg(1), &why);
    if (!c)
        return Status::fail(why);
    ui::Form& f = c->form();
    // Focus within the form is not enough: a control may be the focused one of a window that is
    // hidden, and that counts as a failure.
    if (c->hasFocus() && f.visible())
        return Status::done();
    std::string found;
    // The hidden window is named first, since in that case the control may well hold the focus and
    // naming it would not explain the failure.
    if (!f.visible())
        found = "window " + f.name() + " hidden";
    else if (ui::Control* active = f.activeControl())
        found = "the focus on " + active->path();
    else
        found = "no control of " + f.name() + " with the focus";
    return Status::fail("expected the focus on " + c->path() + " / found " + found);
}

// One body for expect-enabled and expect-visible; the flag picks the property queried and the word
// used in the failure text. The lambdas in the tables below supply it.
Status stepExpectState(Context& ctx, const Step& step, bool visible)
{
    const char* what = visible ? "visible" : "enabled";
    if (!arity(step, 2))
        return usage(step);
    const auto want = yesNo(step.arg(2));
    if (!want)
        return Status::fail("expected yes or no / found " + inQuotes(step.arg(2)));
    std::string why;
    bool is;
    // For a window its own state is the answer; for a control the frames around it count too, so
    // an enabled box in a disabled frame is found "no".
    if (isWindowName(step.arg(1))) {
        ui::Form* f = ctx.driver().form(step.arg(1), &why);
        if (!f)
            return Status::fail(why);
        is = visible ? f->visible() : f->enabled();
    } else {
        ui::Control* c = ctx.driver().control(step.arg(1), &why);
        if (!c)
            return Status::fail(why);
        is = ownAndFrames(*c, visible ? &ui::Control::visible : &ui::Control::enabled);
    }
    if (is != *want)
        return Status::fail("expected " + step.arg(1) + " " + what + " " + yesNoWord(*want) + " / found " +
                            yesNoWord(is));
    return Status::done();
}

Status stepExpectLoaded(Context& ctx, const Step& step)
{
    if (!arity(step, 2))
        return usage(step);
    const auto want = yesNo(step.arg(2));
    if (!want)
        return Status::fail("expected yes or no / found " + inQuotes(step.arg(2)));
    const std::string& name = step.arg(1);
    if (!isWindowName(name))
        return Status::fail("\"" + name + "\" does not name a window");
    // An unregistered name fails even when "no" is expected; otherwise a misspelt window would
    // pass as one that is not loaded.
    if (!ctx.app().isRegistered(name))
        return Status::fail("there is no window named " + name);
    // Asks the application directly, because a window that is not loaded is a valid finding here
    // and not an error.
    const bool is = ctx.app().isLoaded(name);
    if (is != *want)
        return Status::fail("expected " + name + " loaded " + yesNoWord(*want) + " / found " + yesNoWord(is));
    return Status::done();
}

Status stepExpectPrint(Context& ctx, const Step& step)
{
    if (!arity(step, 2))
        return usage(step);
    std::string why;
    ui::Control* c = ctx.driver().control(step.arg(1), &why);
    if (!c)
        return Status::fail(why);
    auto* pic = dynamic_cast<ui::PictureBox*>(c);
    if (!pic)
        return Status::fail(c->path() + " is not a picture box");
    // Trailing blanks are removed from both sides of the comparison; leading and inner ones still
    // count.
    const std::string wanted = withoutTrailingBlanks(step.arg(2));
    const auto& lines = pic->canvas().printedLines();
    // One equal line anywhere is enough; its position and the number of repeats do not matter.
    for (const ui::PrintedLine& line : lines)
        if (withoutTrailingBlanks(line.joined()) == wanted)
            return Status::done();
    std::string found = lines.empty() ? "nothing printed" : std::to_string(lines.size()) + " printed lines";
    // The closest line helps to see what differs: the one sharing the longest start with it.
    const ui::PrintedLine* best = nullptr;
    // Length of the common start of the best line so far. With "Nd= 12" wanted, "Nd= 15" shares 5
    // characters and "Mxd= 3" none, so the first is quoted.
    std::size_t bestCommon = 0;
    for (const ui::PrintedLine& line : lines) {
        const std::string j = line.joined();
        std::size_t k = 0;
        while (k < j.size() && k < wanted.size() && j[k] == wanted[k])
            ++k;
        // The test for no best yet accepts the first line even with nothing in common, and the
        // strict > keeps the earliest line on a tie.
        if (!best || k > bestCommon) {
            best = &line;
            bestCommon = k;
        }
    }
    if (best)
        found += ", the closest " + inQuotes(best->joined());
    return Status::fail("expected a printed line " + inQuotes(wanted) + " / found " + found);
}

Status stepExpectBeeps(Context& ctx, const Step& step)
{
    if (!arity(step, 1))
        return usage(step);
    auto n = integer<int>(step.arg(1));
    if (!n || *n < 0)
        return Status::fail("expected a count of beeps, 0 or more / found " + inQuotes(step.arg(1)));
    // A running total that this step does not reset: after two beeps already checked, one more is
    // expected as 3.
    const int beeps = ctx.driver().beeps();
    if (beeps != *n)
        return Status::fail("expected " + std::to_string(*n) + " beeps / found " + std::to_string(beeps));
    return Status::done();
}

// The steps `expect-at-msg` may run at a message box, with the number of words each takes.
struct CheckAtBox {
    std::string_view name;
    // Counts the words after the name, as arity does; the name itself is not included.
    std::size_t words;
    StepHandler handler;
};
// Built on the first call and kept until the program ends, so the pointers that checkAtBox returns
// into it stay valid. A name listed here is also what tells a check from a box text in
// stepExpectAtMsg.
const std::vector<CheckAtBox>& checksAtBox()
{
    static const std::vector<CheckAtBox> all{
        {"expect", 2, stepExpect},
        {"expect-cell", 4, stepExpectCell},
        {"expect-enabled", 2, [](Context& c, const Step& s) { return stepExpectState(c, s, false); }},
        {"expect-visible", 2, [](Context& c, const Step& s) { return stepExpectState(c, s, true); }},
        {"expect-focus", 1, stepExpectFocus},
    };
    return all;
}
// A null result is an ordinary answer, meaning that the word is not the name of a check.
const CheckAtBox* checkAtBox(std::string_view name)
{
    for (const CheckAtBox& c : checksAtBox())
        if (c.name == name)
            return &c;
    return nullptr;
}

// expect-at-msg ["box text"] W.C "text"  or  expect-at-msg ["box text"] STEP WORDS...: the check
// (`expect W.C "text"`, or one of the steps above written in full) is made when the next message box
// (with exactly that text) is shown, before it is answered. Several checks may wait for one box.
Status stepExpectAtMsg(Context& ctx, const Step& step)
{
    MessageCheck c;
    c.line = step.line;
    std::size_t first = 1; // first word of the check
    // The first word is a box text when it names no check and either the second word does or there
    // are exactly three words. So "Erro" Form0.Text1 "5" has box text "Erro", while Form0.Text1
    // "5" has none. A box text spelt like a check name is read as the check.
    if (step.argc() >= 1 && !checkAtBox(step.arg(1)) &&
        ((step.argc() >= 2 && checkAtBox(step.arg(2))) || step.argc() == 3)) {
        c.boxText = step.arg(1);
        first = 2;
    }
    std::vector<std::string> words(step.words.begin() + static_cast<std::ptrdiff_t>(std::min(first, step.words.size())),
                                   step.words.end());
    // The short form gets its step name here: Form0.Text1 "5" becomes expect Form0.Text1 "5". With
    // no words left, the lone "expect" then fails the count below.
    if (words.empty() || !checkAtBox(words[0]))
        words.insert(words.begin(), "expect");
    // Never null: words[0] is either a name just found in the table or the inserted "expect",
    // which is in the table too.
    const CheckAtBox* kind = checkAtBox(words[0]);
    if (words.size() != kind->words + 1)
        return usage(step);
    // A queued check depends on the runner seeing the box, so the step fails at once when
    // something else answers the boxes.
    if (!ctx.messageBoxesWatched())
        return Status::fail("expected message boxes the runner watches / found another answerer of the boxes");
    // The check becomes a step of its own, carrying the file and line of the expect-at-msg that
    // asked for it. Its words start with the check's name, because the handlers read their
    // arguments from index 1 on.
    c.check.file = step.file;
    c.check.line = step.line;
    c.check.words = std::move(words);
    // Joins the words with single blanks and without the quotes of the scenario text.
    for (const std::string& w : c.check.words)
        c.check.text += (c.check.text.empty() ? "" : " ") + w;
    c.handler = kind->handler;
    // Done means queued, not passed: the handler has not run yet. Appending keeps several checks
    // in the order they were written.
    ctx.messageChecks().push_back(std::move(c));
    return Status::done();
}

} // namespace

// Ties each name to its handler and its help line, and adds the three together to the registry.
void registerBuiltinSteps(StepRegistry& steps)
{
    const std::pair<std::string_view, StepHandler> handlers[] = {
        {"start", stepStart},
        {"menu", stepMenu},
        {"type", stepType},
        {"key", stepKey},
        {"clear", stepClear},
        {"select", stepSelect},
        {"option", stepOption},
        {"click", stepClick},
        {"toolbar", stepToolbar},
        {"cell", stepCell},
        {"close", stepClose},
        {"answer", stepAnswer},
        {"file", stepFile},
        {"advance", stepAdvance},
        {"expect", stepExpect},
        {"expect-cell", stepExpectCell},
        {"expect-msg", stepExpectMsg},
        {"expect-no-msg", stepExpectNoMsg},
        {"expect-focus", stepExpectFocus},
        {"expect-enabled", [](Context& c, const Step& s) { return stepExpectState(c, s, false); }},
        {"expect-visible", [](Context& c, const Step& s) { return stepExpectState(c, s, true); }},
        {"expect-loaded", stepExpectLoaded},
        {"expect-print", stepExpectPrint},
        {"expect-beeps", stepExpectBeeps},
        {"expect-at-msg", stepExpectAtMsg},
    };
    // The help line is looked up before add, so a name without one throws and is not added; the
    // steps ahead of it in the array are already in the registry by then.
    for (const auto& [name, handler] : handlers) {
        const BuiltinHelp& h = builtinHelp(name);
        steps.add(std::string(name), handler, {std::string(h.form), std::string(h.meaning)});
    }
}

} // namespace zirta::scenario
