#include "explore/StepWatch.h"

#include "explore/Session.h"
#include "explore/SavedState.h"
#include "explore/StepChecks.h"
#include "files/DataFileState.h"
#include "files/FileDialogs.h"
#include "scenario/Text.h"
#include "toolkit/Toolkit.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace zirta::explore {

void StepWatch::before(Session& s, const std::vector<std::string>& w)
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
    saving_ = maySave(s.app(), s.context().fileAnswers(), w);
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

std::optional<std::string> StepWatch::after(Session& s, const std::vector<std::string>& boxes)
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

void StepWatch::armOnAnswerGiven(Session& s)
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

} // namespace zirta::explore
