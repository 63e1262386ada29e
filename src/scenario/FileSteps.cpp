// Answers to the open/save dialogs of module data files in scenarios: `file open PATH` and
// `file save PATH` queue an answer; after every step the oldest answer is given, as a user
// would give it, as soon as its dialog is on the screen.
#include "scenario/Steps.h"

#include "files/FileNameRules.h"
#include "toolkit/Encoding.h"
#include "toolkit/FileLists.h"
#include "toolkit/Toolkit.h"

#include <string>
#include <string_view>
#include <system_error>

namespace zirta::scenario {

using ui::Status;

namespace {

constexpr std::string_view kOpenDialog = "FormAbrir";
constexpr std::string_view kSaveDialog = "FormSalvar";

std::string describe(const FileAnswer& a)
{
    return std::string("file ") + (a.kind == FileAnswer::Kind::Open ? "open " : "save ") + a.path.string() +
           " (line " + std::to_string(a.line) + ")";
}

std::string_view dialogOf(const FileAnswer& a)
{
    return a.kind == FileAnswer::Kind::Open ? kOpenDialog : kSaveDialog;
}

std::string control(std::string_view dialog, std::string_view name)
{
    return std::string(dialog) + "." + std::string(name);
}

// Whether `path` lies inside the folder `base` (both normal absolute paths).
bool inside(const std::string& path, const std::string& base)
{
    if (base == "/")
        return path.size() > 1 && path.front() == '/';
    return path.size() > base.size() && path.starts_with(base) && path[base.size()] == '/';
}

// Opens `folder` in the dialog's folder list as a user does: a double click on the folder above
// that holds it, then on each folder down to it.
Status chooseFolder(Context& ctx, std::string_view dialog, const std::filesystem::path& folder)
{
    const std::string listName = control(dialog, "Dir1");
    ui::Control* c = ctx.driver().control(listName);
    auto* dirs = c ? c->as<ui::DirListBox>() : nullptr;
    if (!dirs)
        return Status::fail(listName + " is not a folder list");
    const std::string target = ui::normalFolderPath(folder.string());
    // Each double click moves one folder nearer; a path has fewer levels than this.
    for (int guard = 0; guard < 4096 && dirs->path() != target; ++guard) {
        const std::string open = dirs->path();
        int entry = 0;
        if (inside(target, open)) {
            const std::size_t from = open == "/" ? 1 : open.size() + 1;
            const std::size_t end = target.find('/', from);
            const std::string next = target.substr(0, end);
            entry = -1;
            for (int i = 0; i < dirs->listCount(); ++i)
                if (dirs->list(i) == next)
                    entry = i;
            if (entry < 0)
                return Status::fail("expected the folder \"" + next.substr(from) + "\" in " + listName + " (" + open +
                                    ") / found it missing");
        } else {
            entry = -(dirs->depth() + 1); // the root holds every folder
            for (int k = 2; k <= dirs->depth() + 1; ++k) {
                const std::string above = dirs->list(-k);
                if (above == target || inside(target, above)) {
                    entry = -k;
                    break;
                }
            }
        }
        if (Status s = dirs->userOpen(entry); !s)
            return s;
        if (dirs->path() == open)
            return Status::fail("expected " + listName + " to open " + dirs->list(entry) + " / found it still at " + open);
    }
    return Status::done();
}

// Types `name` into the name box over whatever it shows, as a user selecting the box's text and
// typing.
Status typeName(Context& ctx, std::string_view dialog, std::string_view name)
{
    const std::string box = control(dialog, "Text1");
    if (Status s = ctx.driver().focus(box); !s)
        return s;
    ui::Control* c = ctx.driver().control(box);
    auto* text = c ? c->as<ui::TextBox>() : nullptr;
    if (!text)
        return Status::fail(box + " is not a text box");
    text->setSelStart(0);
    text->setSelLength(text->length());
    for (char32_t c : ui::utf8ToUtf32(name)) {
        const int code = ui::unicodeToCp1252(c);
        if (code < 0)
            return Status::fail("the character U+" + std::to_string(static_cast<unsigned>(c)) +
                                " of the name cannot be typed");
        if (Status s = ctx.app().userKeyPress(*text, code); !s)
            return s;
    }
    return Status::done();
}

Status answerOpen(Context& ctx, const FileAnswer& a)
{
    const std::filesystem::path path = a.path.lexically_normal();
    if (Status s = chooseFolder(ctx, kOpenDialog, path.parent_path()); !s)
        return s;
    const std::string name = path.filename().string();
    if (Status s = ctx.driver().select(control(kOpenDialog, "File1"), name); !s)
        return Status::fail("expected the file \"" + name + "\" in the file list of " + std::string(kOpenDialog) +
                            " / found it missing (" + s.reason() + ")");
    return ctx.driver().click(control(kOpenDialog, "Command1"));
}

Status answerSave(Context& ctx, const FileAnswer& a)
{
    const std::filesystem::path path = a.path.lexically_normal();
    if (Status s = chooseFolder(ctx, kSaveDialog, path.parent_path()); !s)
        return s;
    const std::string name = path.filename().string();
    ui::Control* c = ctx.driver().control(control(kSaveDialog, "File1"));
    auto* list = c ? c->as<ui::ListBox>() : nullptr;
    if (list && list->findItem(name) >= 0) {
        // An existing file is chosen in the list and overwritten under its own name.
        if (Status s = ctx.driver().select(control(kSaveDialog, "File1"), name); !s)
            return s;
    } else {
        // A new file: its name is typed; the dialog appends the extension.
        std::string typed = name;
        if (typed.size() > files::extensaoDados.size() && typed.ends_with(files::extensaoDados))
            typed.resize(typed.size() - files::extensaoDados.size());
        if (static_cast<int>(ui::utf8Length(typed)) > files::maxNomeDigitado)
            return Status::fail("expected a name of at most " + std::to_string(files::maxNomeDigitado) +
                                " characters to type / found \"" + typed + "\"");
        if (Status s = typeName(ctx, kSaveDialog, typed); !s)
            return s;
    }
    return ctx.driver().click(control(kSaveDialog, "Command1"));
}

bool dialogOnScreen(ui::Application& app, std::string_view name)
{
    const ui::Form* f = app.find(name);
    return f && f->visible() && f->enabled();
}

Status answerPending(Context& ctx, const Step&)
{
    auto& answers = ctx.fileAnswers();
    while (!answers.empty() && dialogOnScreen(ctx.app(), dialogOf(answers.front()))) {
        const FileAnswer a = answers.front();
        answers.pop_front();
        const Status s = a.kind == FileAnswer::Kind::Open ? answerOpen(ctx, a) : answerSave(ctx, a);
        if (!s)
            return Status::fail(describe(a) + ": " + s.reason());
    }
    return Status::done();
}

Status noAnswerLeft(Context& ctx)
{
    if (ctx.fileAnswers().empty())
        return Status::done();
    const FileAnswer& a = ctx.fileAnswers().front();
    return Status::fail(describe(a) + ": expected the " + std::string(dialogOf(a)) +
                        " dialog to be shown / found it never shown");
}

} // namespace

void registerFileSteps(StepRegistry& steps)
{
    steps.addSetup([](Context& ctx) {
        ctx.addAfterStep(answerPending);
        ctx.addAtEnd(noAnswerLeft);
    });
}

} // namespace zirta::scenario
