#pragma once
// Drives the headless program as a user would, for C++ tests and the scenario runner. Controls are
// named "Window.Control" ("Form7.Text6"), windows by name. Every action returns a Status: done, or
// refused with a reason to print (a hidden or disabled target, an unknown name, a message box that
// asked a question with no answer queued ...). Nothing aborts.

#include "toolkit/Application.h"
#include "toolkit/Types.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zirta::ui {

class Driver {
public:
    explicit Driver(Application& app);

    Application& app() const { return app_; }

    // --- finding ---------------------------------------------------------------------------
    // The loaded form of that name (never loads), or nullptr with the reason.
    Form* form(std::string_view name, std::string* why = nullptr) const;
    // The control "Window.Control" of a loaded form, or nullptr with the reason.
    Control* control(std::string_view path, std::string* why = nullptr) const;

    // --- acting ----------------------------------------------------------------------------
    // Focus as a click gives it (a text box gets its caret at the end, nothing selected), then
    // each character as a typed key: KeyPress with its Windows-1252 code, then the native action.
    Status type(std::string_view target, std::string_view utf8);
    // One named key ("Delete", "Backspace", "Enter", "Escape", "Tab", "Left", "Right", "Up",
    // "Down", "Home", "End") to the control, the focus moved there first (as a click, unless the
    // control has the focus already: then its caret stays where it is).
    Status key(std::string_view target, std::string_view keyName);
    Status key(std::string_view target, Key key);
    // A key of a test beyond the named keys ("PageUp", "PageDown", "Ctrl+Home", "Ctrl+End",
    // "Shift+Tab"; extraKeyNames()), to the control, the focus moved there first as for key().
    Status press(std::string_view target, std::string_view extraKeyName);
    static const std::vector<std::string>& extraKeyNames();
    // Selects the whole text of a box and presses Delete.
    Status clear(std::string_view target);
    // A click on the list item with exactly this text.
    Status select(std::string_view target, std::string_view item);
    // A click on an option button.
    Status option(std::string_view target);
    // A click on a button or any other clickable control.
    Status click(std::string_view target);
    Status dblClick(std::string_view target);
    // Moves the focus to the control as a click would.
    Status focus(std::string_view target);
    // A click on the toolbar button with this key (the window's first toolbar).
    Status toolbar(std::string_view window, std::string_view key);
    // Picks the menu entries of the window with these captions, top level first; captions are
    // compared without "&" and without leading and trailing blanks.
    Status menu(std::string_view window, const std::vector<std::string>& captions);
    // Closes the window from its title bar.
    Status close(std::string_view window);

    // Queues the answer to the next message box that asks a question.
    void answer(int result);
    // "yes", "no", "ok", "cancel".
    Status answer(std::string_view word);
    // Lets time pass on the virtual clock (due timers fire).
    Status advance(std::int64_t ms);

    // --- reading ---------------------------------------------------------------------------
    // What the control shows (Control::shownText), or nullopt with the reason.
    std::optional<std::string> shown(std::string_view target, std::string* why = nullptr) const;
    // Whether the control is its form's active control.
    bool hasFocus(std::string_view target) const;
    // "Form7.Text1" of the active form's active control; "" when none.
    std::string focusPath() const;

    const std::vector<MessageBoxRecord>& messages() const;
    // The oldest message box not yet checked, or nullptr.
    const MessageBoxRecord* nextUncheckedMessage() const;
    // Marks the oldest unchecked box as checked.
    void markMessageChecked();
    int uncheckedMessages() const;
    int beeps() const { return app_.beepCount(); }

private:
    // Runs an action and turns message-box errors raised meanwhile into a failure.
    template <class Fn>
    Status run(Fn&& fn);
    // Sends a key to the control: given the focus first as a click gives it, unless it has it (and
    // keeps its caret).
    template <class Send>
    Status keyTo(std::string_view target, Send&& send);
    Application& app_;
    std::size_t checkedMessages_ = 0;
};

} // namespace zirta::ui
