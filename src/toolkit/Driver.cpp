/*
 * Plays user actions such as typing, clicking and choosing menu entries against an Application,
 * and reads back what its windows show. Targets are text paths, resolved by form() and control(),
 * which explain a failed lookup through an optional string. The actions on windows, and the
 * passing of time, go through run(), which turns an error collected by the scripted message boxes
 * during the step into a failed Status. Answers to message boxes are queued ahead of the step that
 * opens the box. The recorded messages are read in order through a cursor, checkedMessages_, that
 * moves only when the caller marks one as checked.
 */
#include "toolkit/Driver.h"

#include "toolkit/Controls.h"
#include "toolkit/Encoding.h"
#include "toolkit/Menu.h"
#include "toolkit/Toolbar.h"

#include <cstdio>

namespace zirta::ui {

Driver::Driver(Application& app) : app_(app) {}

// Wraps one step: the error list is emptied first, so that whatever it holds afterwards came from
// fn. Without scripted message boxes the result of fn passes through unchanged.
template <class Fn>
Status Driver::run(Fn&& fn)
{
    if (ScriptedMessageBoxes* s = app_.scriptedMessageBoxes())
        s->takeErrors(); // errors of earlier steps were reported there
    Status result = fn();
    if (ScriptedMessageBoxes* s = app_.scriptedMessageBoxes()) {
        auto errors = s->takeErrors();
        // A failure from the step itself wins over collected errors. If the step succeeded, the
        // first error becomes the result and the others are dropped, since takeErrors() has
        // already handed them over.
        if (!errors.empty() && result.ok())
            return Status::fail(errors.front());
    }
    return result;
}

// Returns null if the window can't be found, and writes *why only then. The text tells a window
// that is registered but not loaded from a name that is unknown.
Form* Driver::form(std::string_view name, std::string* why) const
{
    Form* f = app_.find(name);
    if (!f && why)
        *why = app_.isRegistered(name) ? "window " + std::string(name) + " is not loaded"
                                       : "there is no window named " + std::string(name);
    return f;
}

Control* Driver::control(std::string_view path, std::string* why) const
{
    // The split is at the first dot: "Main.Grid.Cell" means control "Grid.Cell" in window "Main".
    const auto dot = path.find('.');
    if (dot == std::string_view::npos) {
        // Appended, not "\"" + std::string(path): GCC 12 at -O3 warns of an overlapping copy
        // (-Wrestrict) in the string's insert at the front, which a Release build with warnings as
        // errors stops on.
        if (why)
            *why = std::string("\"").append(path).append("\" does not name a control (Window.Control)");
        return nullptr;
    }
    // form() fills *why itself, so a missing window needs no text here.
    Form* f = form(path.substr(0, dot), why);
    if (!f)
        return nullptr;
    Control* c = f->control(path.substr(dot + 1));
    if (!c && why)
        *why = "window " + f->name() + " has no control " + std::string(path.substr(dot + 1));
    return c;
}

namespace {
// Moves the focus to a control as a click would; a text box gets its caret at the end.
Status focusLikeClick(Application& app, Control& c)
{
    if (!c.canFocus()) {
        // acceptsInput() is asked for its reason first, as that says more than the general message
        // below.
        std::string why;
        if (!c.acceptsInput(&why))
            return Status::fail(why);
        return Status::fail(c.path() + " cannot take the focus");
    }
    Status s = app.userFocus(c);
    if (!s)
        return s;
    // The length is read after userFocus(), so text changed while the focus moved is counted.
    if (auto* tb = dynamic_cast<TextBox*>(&c))
        tb->setSelStart(tb->length());
    return Status::done();
}
} // namespace

// Sends the text one character at a time as key presses. The first failure ends the step, and
// characters already sent stay typed.
Status Driver::type(std::string_view target, std::string_view utf8)
{
    return run([&]() -> Status {
        std::string why;
        Control* c = control(target, &why);
        if (!c)
            return Status::fail(why);
        if (Status s = focusLikeClick(app_, *c); !s)
            return s;
        for (char32_t ch : utf8ToUtf32(utf8)) {
            // A negative code marks a character outside Windows-1252. For example, U+00E9 is sent
            // as 233, while U+4E2D fails with "U+4E2D" in the message.
            const int code = unicodeToCp1252(ch);
            if (code < 0) {
                char buf[16];
                std::snprintf(buf, sizeof buf, "U+%04X", static_cast<unsigned>(ch));
                return Status::fail(std::string("character ") + buf + " cannot be typed (not in Windows-1252)");
            }
            if (Status s = app_.userKeyPress(*c, code); !s)
                return s;
        }
        return Status::done();
    });
}

Status Driver::key(std::string_view target, std::string_view keyName)
{
    Key k;
    if (!keyFromName(keyName, k))
        return Status::fail("unknown key name \"" + std::string(keyName) + "\"");
    return key(target, k);
}

// Shared path of key() and press(): finds the control, makes sure it has the focus, then hands it
// to send, whose Status becomes the result of the step.
template <class Send>
Status Driver::keyTo(std::string_view target, Send&& send)
{
    return run([&]() -> Status {
        std::string why;
        Control* c = control(target, &why);
        if (!c)
            return Status::fail(why);
        // A control that has the focus keeps its caret; another gets the focus as a click gives it.
        if (!c->hasFocus() || !c->acceptsInput()) {
            // A focused control that no longer accepts input also comes here, so focusLikeClick()
            // can refuse it with a reason instead of the key being sent.
            if (Status s = focusLikeClick(app_, *c); !s)
                return s;
        }
        return send(*c);
    });
}

Status Driver::key(std::string_view target, Key k)
{
    return keyTo(target, [&](Control& c) { return app_.userKey(c, k); });
}

namespace {
// The keys of press(): a KeyDown with its Shift/Ctrl bits, or Shift+Tab (key code 0).
struct ExtraKey {
    std::string_view name;
    int keyCode;
    int shift;
};
constexpr ExtraKey kExtraKeys[] = {
    {"PageUp", keys::PageUp, 0},
    {"PageDown", keys::PageDown, 0},
    {"Ctrl+Home", keys::Home, keys::CtrlMask},
    {"Ctrl+End", keys::End, keys::CtrlMask},
    {"Shift+Tab", 0, keys::ShiftMask},
};
} // namespace

// Built from kExtraKeys on the first call, in table order, so a key added to the table shows up
// here as well. The returned reference stays valid until the program ends.
const std::vector<std::string>& Driver::extraKeyNames()
{
    static const std::vector<std::string> names = [] {
        std::vector<std::string> v;
        for (const ExtraKey& k : kExtraKeys)
            v.emplace_back(k.name);
        return v;
    }();
    return names;
}

Status Driver::press(std::string_view target, std::string_view extraKeyName)
{
    const ExtraKey* key = nullptr;
    for (const ExtraKey& k : kExtraKeys)
        if (k.name == extraKeyName)
            key = &k;
    if (!key)
        return Status::fail("unknown key name \"" + std::string(extraKeyName) + "\"");
    return keyTo(target, [&](Control& c) {
        // Key code 0 selects userBackTab(), and the entry's shift value is then unused. "Ctrl+End"
        // instead becomes a key down of keys::End with keys::CtrlMask.
        return key->keyCode == 0 ? app_.userBackTab(c) : app_.userKeyDown(c, key->keyCode, key->shift);
    });
}

// Empties a text box by selecting its whole text and pressing Delete, so the change takes the same
// route as a key from the user.
Status Driver::clear(std::string_view target)
{
    return run([&]() -> Status {
        std::string why;
        Control* c = control(target, &why);
        if (!c)
            return Status::fail(why);
        auto* tb = dynamic_cast<TextBox*>(c);
        if (!tb)
            return Status::fail(c->path() + " is not a text box");
        if (Status s = focusLikeClick(app_, *c); !s)
            return s;
        // Must follow focusLikeClick(), which puts the caret at the end. With five characters the
        // caret goes from 5 to 0, and the selection then covers all 5.
        tb->setSelStart(0);
        tb->setSelLength(tb->length());
        return app_.userKeyDown(*c, keys::Delete, 0);
    });
}

Status Driver::select(std::string_view target, std::string_view item)
{
    return run([&]() -> Status {
        std::string why;
        Control* c = control(target, &why);
        if (!c)
            return Status::fail(why);
        auto* list = dynamic_cast<ListBox*>(c);
        if (!list)
            return Status::fail(c->path() + " is not a list box");
        const int index = list->findItem(item);
        // findItem() reports a missing item with a negative index, which must not reach
        // userSelect().
        if (index < 0)
            return Status::fail(c->path() + " has no item \"" + std::string(item) + "\"");
        return app_.userSelect(*list, index);
    });
}

Status Driver::option(std::string_view target)
{
    return run([&]() -> Status {
        std::string why;
        Control* c = control(target, &why);
        if (!c)
            return Status::fail(why);
        // The type check is all that sets this apart from click(): a path to another kind of
        // control fails instead of being clicked.
        if (!dynamic_cast<OptionButton*>(c))
            return Status::fail(c->path() + " is not an option button");
        return app_.userClick(*c);
    });
}

Status Driver::click(std::string_view target)
{
    return run([&]() -> Status {
        std::string why;
        Control* c = control(target, &why);
        if (!c)
            return Status::fail(why);
        return app_.userClick(*c);
    });
}

Status Driver::dblClick(std::string_view target)
{
    return run([&]() -> Status {
        std::string why;
        Control* c = control(target, &why);
        if (!c)
            return Status::fail(why);
        return app_.userDblClick(*c);
    });
}

Status Driver::focus(std::string_view target)
{
    return run([&]() -> Status {
        std::string why;
        Control* c = control(target, &why);
        if (!c)
            return Status::fail(why);
        return focusLikeClick(app_, *c);
    });
}

Status Driver::toolbar(std::string_view window, std::string_view key)
{
    return run([&]() -> Status {
        std::string why;
        Form* f = form(window, &why);
        if (!f)
            return Status::fail(why);
        for (Control* c : f->controls()) {
            auto* tb = dynamic_cast<Toolbar*>(c);
            if (!tb)
                continue;
            ToolbarButton* b = tb->findButton(key);
            // The first toolbar among the form's controls decides: if it lacks the key, the step
            // fails and no later toolbar is searched.
            if (!b)
                return Status::fail(tb->path() + " has no button \"" + std::string(key) + "\"");
            return app_.userToolbarClick(*tb, *b);
        }
        return Status::fail("window " + f->name() + " has no toolbar");
    });
}

// Walks down the menu one caption per level and clicks each entry on the way, parents included. If
// a later caption isn't found, the earlier clicks have already happened.
Status Driver::menu(std::string_view window, const std::vector<std::string>& captions)
{
    return run([&]() -> Status {
        std::string why;
        Form* f = form(window, &why);
        if (!f)
            return Status::fail(why);
        if (captions.empty())
            return Status::fail("no menu entry given");
        std::vector<MenuItem*> level = f->menus();
        std::string trail;
        for (const std::string& caption : captions) {
            // Both sides are compared in plain form, so the caller's caption may be written either
            // way. Among equal captions on one level the first wins.
            const std::string wanted = MenuItem::plainCaption(caption);
            MenuItem* found = nullptr;
            for (MenuItem* m : level)
                if (m->plainCaption() == wanted) {
                    found = m;
                    break;
                }
            if (!found)
                return Status::fail("no menu entry \"" + wanted + "\"" + (trail.empty() ? "" : " under " + trail));
            if (Status s = app_.userMenuClick(*found); !s)
                return s;
            // Kept for the error text: after "File" and "Recent" it reads "File" > "Recent", and a
            // missing third entry is reported as being under that.
            trail += (trail.empty() ? "\"" : " > \"") + wanted + "\"";
            // Read only after the click, so entries that the click added or removed are taken into
            // account.
            level = found->items();
        }
        return Status::done();
    });
}

Status Driver::close(std::string_view window)
{
    return run([&]() -> Status {
        std::string why;
        Form* f = form(window, &why);
        if (!f)
            return Status::fail(why);
        return app_.userClose(*f);
    });
}

// Without scripted message boxes the answer is silently dropped; the overload taking a word
// reports that case as a failure.
void Driver::answer(int result)
{
    if (ScriptedMessageBoxes* s = app_.scriptedMessageBoxes())
        s->queueAnswer(result);
}

Status Driver::answer(std::string_view word)
{
    int r;
    if (word == "yes")
        r = mb::Yes;
    else if (word == "no")
        r = mb::No;
    else if (word == "ok")
        r = mb::Ok;
    else if (word == "cancel")
        r = mb::Cancel;
    else
        return Status::fail("unknown answer \"" + std::string(word) + "\" (yes, no, ok, cancel)");
    if (!app_.scriptedMessageBoxes())
        return Status::fail("message boxes are not scripted");
    answer(r);
    return Status::done();
}

Status Driver::advance(std::int64_t ms)
{
    return run([&]() -> Status {
        // Zero is allowed. Errors collected while the time advances fail this step through run().
        if (ms < 0)
            return Status::fail("time cannot go back");
        app_.advance(ms);
        return Status::done();
    });
}

// An empty optional means the control was not found; a control that shows no text still gives a
// string.
std::optional<std::string> Driver::shown(std::string_view target, std::string* why) const
{
    Control* c = control(target, why);
    if (!c)
        return std::nullopt;
    return c->shownText();
}

// A path that can't be resolved gives false, the same as a control without the focus.
bool Driver::hasFocus(std::string_view target) const
{
    Control* c = control(target);
    return c && c->hasFocus();
}

std::string Driver::focusPath() const
{
    Form* f = app_.activeForm();
    if (!f || !f->activeControl())
        return {};
    return f->activeControl()->path();
}

const std::vector<MessageBoxRecord>& Driver::messages() const
{
    // Static because the function returns a reference, which must outlive the call when there are
    // no scripted boxes.
    static const std::vector<MessageBoxRecord> none;
    ScriptedMessageBoxes* s = app_.scriptedMessageBoxes();
    return s ? s->records() : none;
}

// checkedMessages_ is the index of the first unchecked record: with 3 records and 1 checked, this
// gives the one at index 1. The pointer leads into the vector from messages(), so it may dangle
// once that vector grows.
const MessageBoxRecord* Driver::nextUncheckedMessage() const
{
    const auto& all = messages();
    return checkedMessages_ < all.size() ? &all[checkedMessages_] : nullptr;
}

void Driver::markMessageChecked()
{
    // The cursor stops at the end, so a surplus call doesn't skip a message recorded later.
    if (checkedMessages_ < messages().size())
        ++checkedMessages_;
}

int Driver::uncheckedMessages() const
{
    // The min() keeps the unsigned subtraction from wrapping if the list is shorter than the
    // cursor: 2 checked and 0 records give 0.
    return static_cast<int>(messages().size() - std::min(checkedMessages_, messages().size()));
}

} // namespace zirta::ui
