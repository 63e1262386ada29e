#pragma once
// What a keyboard user relies on in every window on show: Tab goes through the controls in reading
// order (unless the window's design gives its own order), a window's first focus is where typing
// goes, the folder lists take a keyboard user wherever a mouse user goes, and the window in front
// that takes input has a control holding the keys whenever one can hold them.

#include "toolkit/Observer.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zirta::ui {
class Application;
class Container;
class Control;
class Form;
} // namespace zirta::ui

namespace zirta::explore {

// The Tab stops of a window on show (`Form::isTabStop`: an option group counts once, at the option
// Tab enters it by) in reading order: the window is cut, where a gap runs right across it, into rows
// read top to bottom; a row that cannot be so cut is cut where a gap runs down it, and its first
// column is read before the rest, which is cut again the same way; what cannot be cut either way is
// read by top edge, then left edge. Every shown control (labels, pictures, lines and frames too)
// stands in the way of a cut, and a frame is read whole where it stands, its inside cut in the same
// way.
std::vector<ui::Control*> readingOrder(const ui::Form& form);

// The same Tab stops in the window's tab order.
std::vector<ui::Control*> tabStopsInTabOrder(const ui::Form& form);

// The Tab stops in the order Tab must visit them: reading order, with the controls whose order the
// window's design gives (`Form::designTabOrder`) taking the places that reading order gives them, in
// the design's order.
std::vector<ui::Control*> expectedTabOrder(const ui::Form& form);

// The first-focus rule of a window on show chooses where typing goes: its choice (`Form::firstTabStop`)
// takes typing whenever a Tab stop does, said as a finding otherwise.
std::optional<std::string> badFirstFocusRule(const ui::Form& form);

// A window just shown, by its first showing or any later one, holds the focus where typing goes: on
// the rule's choice, or on a control taking typing where the window's own code put it, and never on
// no control while one could hold the keys; the rule's choice as `badFirstFocusRule` says; the fault
// said as a finding.
std::optional<std::string> badFirstFocus(const ui::Form& form);

// A grid holding the focus has its current cell in a data cell whenever it has one: a key typed on a
// caption is dropped. Said as a finding of the window's focused grid.
std::optional<std::string> badCurrentCell(const ui::Form& form);

// A key typed into a data grid lands in a cell the user sees: in every window on show, a grid
// holding the focus that takes typed keys (its window handles KeyPress) has its current cell in
// sight, below the fixed rows from the top row and right of the fixed columns from the left column,
// within the room the grid's height and width leave them. The first grid at fault said as a finding.
std::optional<std::string> badCellOutOfSight(ui::Application& app);

// The windows shown since it was last asked, each once, in the order of their latest showing: the
// random user holds each to `badFirstFocus` after the step that showed it.
class Showings : public ui::Observer {
public:
    explicit Showings(ui::Application& app);
    ~Showings() override;
    Showings(const Showings&) = delete;
    Showings& operator=(const Showings&) = delete;
    std::vector<ui::Form*> take() { return std::exchange(shown_, {}); }
    // The first window shown since it was last asked, still on show, that `badFirstFocus` finds at
    // fault, said as a finding.
    std::optional<std::string> badFirstFocusOfShown();

    void formShown(ui::Form& f) override;
    void formUnloaded(ui::Form& f) override;

private:
    ui::Application& app_;
    std::vector<ui::Form*> shown_;
};

// A character typed where the focus is either changes something or beeps: no key is lost unheard.
// Judged for the visible characters above Space typed into a box that takes typing, a grid whose
// window edits its cells (whether or not the grid has a row below its captions) and every kind of
// list, and for every key that would write into a locked box (a character, Enter, Backspace): a box
// or a grid must change something the windows show (a text, a cell, a choice, the focus, a window, a
// message) or beep; a list must choose the entry it says the key chooses (`indexAfterTyping`), and
// beep when it says none fits, and a key below Space that reaches it (Enter, Backspace) must change
// something or beep. The first key at fault said as a finding.
class TypedKeys : public ui::Observer {
public:
    explicit TypedKeys(ui::Application& app);
    ~TypedKeys() override;
    TypedKeys(const TypedKeys&) = delete;
    TypedKeys& operator=(const TypedKeys&) = delete;
    // The first key at fault since it was last asked.
    std::optional<std::string> take() { return std::exchange(finding_, std::nullopt); }

    void keyTyping(ui::Control& c, int keyAscii) override;
    void keyTyped(ui::Control& c, int keyAscii) override;
    void formLoaded(ui::Form&) override { ++changes_; }
    void formUnloaded(ui::Form&) override { ++changes_; }
    void formShown(ui::Form&) override { ++changes_; }
    void formHidden(ui::Form&) override { ++changes_; }
    void formChanged(ui::Form&, std::string_view) override { ++changes_; }
    void zOrderChanged(ui::Form&) override { ++changes_; }
    void controlChanged(ui::Control&, std::string_view) override { ++changes_; }
    void focusChanged(ui::Form&, ui::Control*) override { ++changes_; }
    void beeped() override { ++beeps_; }

private:
    std::size_t messages() const;

    ui::Application& app_;
    std::optional<std::string> finding_;
    long changes_ = 0;
    long beeps_ = 0;
    // The key being typed, when it is judged.
    struct Judged {
        const ui::Control* control;
        bool list;                  // judged by the entry it chooses
        std::optional<int> chooses; // a list's entry for the key; nullopt: refused
        long changes, beeps;
        std::size_t messages;
    };
    std::optional<Judged> judged_;
};

// A list of folders or drives reaches by keys every folder that a click or a double click reaches:
// its keys move the choice to every entry from the one chosen, Enter opens each entry but the open
// folder (a folder above it too), Backspace goes up; the drive list reaches every drive, and one of
// them leads back to the working folder (the program's current directory). The first fault said as a
// finding; nullopt for any other control.
std::optional<std::string> badFolderKeys(const ui::Control& c);

// The first window on show whose Tab order differs from the expected one, whose first-focus rule
// misses typing, whose focused grid rests on a caption, or whose folder lists keys cannot take
// through, said as a finding; or the front window taking input without a control holding the keys
// while one could; nullopt when all is well.
std::optional<std::string> badKeyboardWays(ui::Application& app);

} // namespace zirta::explore
