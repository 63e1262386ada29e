#pragma once
// The ordinary controls: Label, TextBox, CommandButton, OptionButton, CheckBox, ListBox, Frame,
// Image, Line, Shape and Timer.

#include "toolkit/Control.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zirta::ui {

// Text alignment of labels and boxes: classic 0 left, 1 right, 2 centre.
enum class Alignment { Left = 0, Right = 1, Center = 2 };

// ---------------------------------------------------------------------------------------------
class Label : public Control {
public:
    Label(Container& parent, std::string name);
    std::string_view kind() const override { return "Label"; }

    const std::string& caption() const { return caption_; }
    void setCaption(std::string v);
    Alignment alignment() const { return alignment_; }
    void setAlignment(Alignment a);
    // AutoSize: the label takes the size of its caption (in its font, by the text metrics).
    bool autoSize() const { return autoSize_; }
    void setAutoSize(bool v);
    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool v);
    // BackStyle: 0 transparent, 1 opaque (default).
    int backStyle() const { return backStyle_; }
    void setBackStyle(int v);
    // BorderStyle: 0 none (default), 1 fixed single.
    int borderStyle() const { return borderStyle_; }
    void setBorderStyle(int v);

    std::string shownText() const override { return caption_; }
    // The caption as drawn: "&&" shows one "&", a single "&" marks the mnemonic and is not drawn.
    std::string displayCaption() const;

private:
    void fit();
    void baseChanged(std::string_view property) override;
    std::string caption_;
    Alignment alignment_ = Alignment::Left;
    bool autoSize_ = false;
    bool wordWrap_ = false;
    int backStyle_ = 1;
    int borderStyle_ = 0;
};

// ---------------------------------------------------------------------------------------------
// A text box. Text is UTF-8; positions (SelStart, SelLength, MaxLength) count characters.
class TextBox : public Control {
public:
    TextBox(Container& parent, std::string name);
    std::string_view kind() const override { return "TextBox"; }
    bool canFocus() const override { return true; }
    bool takesTyping() const override { return !locked(); }

    const std::string& text() const { return text_; }
    // Sets the text (cut to MaxLength when one is set); the caret goes to the start. Fires Change
    // when the text differs from the old one.
    void setText(std::string v);
    // MaxLength in characters; 0 is no limit.
    int maxLength() const { return maxLength_; }
    void setMaxLength(int n);
    // A box written in full: the program may write it a text longer than the box is wide or than its
    // MaxLength (an unrounded modulus, a load total, an equivalent stiffness in 15 digits). Its
    // MaxLength then binds typing only, and the box holds the text whole as any text box does: the
    // caret, the selection and the scrolling reach all of it. A box not written in full cuts a
    // program text to its MaxLength, its results are measured against its width before they are
    // written, and a data file may give it no text longer than its MaxLength.
    bool writtenInFull() const { return writtenInFull_; }
    void setWrittenInFull(bool v) { writtenInFull_ = v; }
    // A count box: its key filter lets digits only through, so it holds digits only, or nothing, and a
    // data file may give it nothing else. Set with the filter (app::caixaDeContagem); the toolkit
    // itself filters no key by it.
    bool digitsOnly() const { return digitsOnly_; }
    void setDigitsOnly(bool v) { digitsOnly_ = v; }
    Alignment alignment() const { return alignment_; }
    void setAlignment(Alignment a);
    bool locked() const { return locked_; }
    void setLocked(bool v);
    bool multiLine() const { return multiLine_; }
    void setMultiLine(bool v);
    // PasswordChar: empty for none.
    const std::string& passwordChar() const { return passwordChar_; }
    void setPasswordChar(std::string v);
    // BorderStyle: 0 none, 1 fixed single (default).
    int borderStyle() const { return borderStyle_; }
    void setBorderStyle(int v);

    // Caret and selection, in characters. SelStart is also the caret.
    int selStart() const { return selStart_; }
    int selLength() const { return selLength_; }
    void setSelStart(int v);
    void setSelLength(int v);
    std::string selText() const;
    // Replaces the selection by `v` (as typing it would, but without KeyPress and MaxLength).
    void setSelText(const std::string& v);
    int length() const; // characters

    std::string shownText() const override { return text_; }

    // A typed character replaces the selection; one that MaxLength leaves no room for (a full box)
    // is refused with a beep. A locked box refuses with a beep every key that would write into it (a
    // character, Backspace, Enter, the Ctrl+V of paste, Delete); its text can still be copied.
    void nativeKeyPress(int keyAscii) override;
    void nativeKeyDown(int keyCode, int shift) override;

private:
    void replaceSelection(const std::u32string& with, bool respectMaxLength);
    void assign(std::u32string chars, int caret);
    std::string text_;
    std::u32string chars_;
    int maxLength_ = 0;
    bool writtenInFull_ = false;
    bool digitsOnly_ = false;
    Alignment alignment_ = Alignment::Left;
    bool locked_ = false;
    bool multiLine_ = false;
    std::string passwordChar_;
    int borderStyle_ = 1;
    int selStart_ = 0;
    int selLength_ = 0;
};

// ---------------------------------------------------------------------------------------------
class CommandButton : public Control {
public:
    CommandButton(Container& parent, std::string name);
    std::string_view kind() const override { return "CommandButton"; }
    bool canFocus() const override { return true; }

    // Caption with "&" before the mnemonic letter ("&OK").
    const std::string& caption() const { return caption_; }
    void setCaption(std::string v);
    // Style: 0 standard, 1 graphical (shows its picture).
    int style() const { return style_; }
    void setStyle(int v);
    // Name of the picture shown on a graphical button (a file of the data directory, or an icon
    // name the renderer knows).
    const std::string& picture() const { return picture_; }
    void setPicture(std::string v);
    // Whether this is its form's default (Enter) or cancel (Esc) button; set on the form.
    bool isDefault() const;
    bool isCancel() const;
    // Pressing the button in code (classic `Value = True`): fires Click.
    void press();

    std::string shownText() const override { return caption_; }
    void nativeKeyPress(int keyAscii) override;

private:
    std::string caption_;
    int style_ = 0;
    std::string picture_;
};

// ---------------------------------------------------------------------------------------------
// An option button; the option buttons of one container exclude each other.
class OptionButton : public Control {
public:
    OptionButton(Container& parent, std::string name);
    std::string_view kind() const override { return "OptionButton"; }
    bool canFocus() const override { return true; }

    const std::string& caption() const { return caption_; }
    void setCaption(std::string v);
    bool value() const { return value_; }
    // True clears the other options of the container and, when the value changed, fires Click.
    // False only clears this one.
    void setValue(bool v);
    Alignment alignment() const { return alignment_; }
    void setAlignment(Alignment a);

    std::string shownText() const override { return caption_; }
    // A user's click sets the option and fires Click (also when it was already set).
    void userClick() override;
    // Space chooses the option as a click does.
    void nativeKeyPress(int keyAscii) override;
    // Down and Right move the focus to the next option button of the same container (Up and Left
    // to the previous one, round the end) and choose it as a click does.
    void nativeKeyDown(int keyCode, int shift) override;

private:
    // The option button of the same container that follows (or precedes) this one in tab order
    // and can take the focus now, round the end; nullptr when there is none besides this one.
    OptionButton* neighbour(bool backwards) const;

    std::string caption_;
    bool value_ = false;
    Alignment alignment_ = Alignment::Left;
};

// ---------------------------------------------------------------------------------------------
class CheckBox : public Control {
public:
    CheckBox(Container& parent, std::string name);
    std::string_view kind() const override { return "CheckBox"; }
    bool canFocus() const override { return true; }

    const std::string& caption() const { return caption_; }
    void setCaption(std::string v);
    // 0 unchecked, 1 checked, 2 greyed. A change fires Click.
    int value() const { return value_; }
    void setValue(int v);

    std::string shownText() const override { return caption_; }
    // A user's click toggles between unchecked and checked.
    void userClick() override;
    void nativeKeyPress(int keyAscii) override;

private:
    std::string caption_;
    int value_ = 0;
};

// ---------------------------------------------------------------------------------------------
// The letter a list's search by typed keys compares: upper case, the accents of the Windows-1252
// code page taken off, so that "e", "E" and "É" find the same items.
char32_t listSearchLetter(char32_t c);
// Whether `item` begins with the typed letters `typed` (each compared as listSearchLetter says).
bool beginsWithTyped(std::string_view item, std::u32string_view typed);
// Whether a typed character (Windows-1252 code) searches a list: a visible character above Space.
bool searchesTyped(int keyAscii);

// The search of a list by the characters typed into it, as desktop lists search, one rule for every
// list of the program (list boxes, the file dialogs' file, folder and drive lists): characters typed
// one after another, each less than `kPause` after the one before, choose the first entry (in the
// order shown) that begins with all of them, so that a name or a number typed whole chooses it
// whatever was chosen before ("25" chooses 25 among 20, 25, 30 ... 50). After a pause a character
// starts the search afresh with itself alone, which chooses the next entry after the chosen one that
// begins with it, round the end: the same letter again steps through the entries that begin with it,
// also when typed at once again and again and no entry begins with it repeated. A character that
// leaves no entry is refused (the list beeps) and the characters before it stand; one that starts
// afresh and fits nothing leaves no search standing, so the next character starts afresh too. The
// visible characters search (`searchesTyped`), and a blank does inside a name being typed
// ("viga 1.zrt"); a blank after a pause is the list's own key. Letter case and the accents of
// Windows-1252 aside (`listSearchLetter`). Time is the program's clock (`VirtualClock`), so tests and
// scenarios make the pause with `advance`.
class TypedSearch {
public:
    // Milliseconds between two keys from which the second starts the search afresh.
    static constexpr std::int64_t kPause = 1000;

    // The position among `names` (in the order shown) that a character typed at `now` chooses, with
    // the entry at `chosen` chosen now (-1 for none); nullopt when no name fits.
    std::optional<int> find(const std::vector<std::string>& names, int chosen, int keyAscii, std::int64_t now) const;
    // The same, taking the character into the search: the characters typed before it within the
    // pause stand with it for the next one when it chooses an entry.
    std::optional<int> type(const std::vector<std::string>& names, int chosen, int keyAscii, std::int64_t now);
    // Whether a character typed at `now` searches.
    bool searches(int keyAscii, std::int64_t now) const;
    // The next key starts afresh (the list was read again).
    void reset();

private:
    bool afresh(std::int64_t now) const;
    std::u32string runWith(int keyAscii, std::int64_t now) const;
    std::u32string run_;
    std::optional<std::int64_t> last_;
};

// ---------------------------------------------------------------------------------------------
// A list box. Indices count from 0; ListIndex -1 is no selection.
class ListBox : public Control {
public:
    ListBox(Container& parent, std::string name);
    std::string_view kind() const override { return "ListBox"; }
    bool canFocus() const override { return true; }

    // Adds an item at the end, or before position `index`.
    void addItem(std::string item, int index = -1);
    void removeItem(int index);
    // Removes every item; ListIndex becomes -1 (no Click). The list is read anew: the next typed
    // character starts its search afresh.
    void clear();
    int listCount() const { return static_cast<int>(items_.size()); }
    const std::string& list(int index) const;
    void setList(int index, std::string item);
    const std::vector<std::string>& items() const { return items_; }
    // The first index whose item equals `item` exactly, or -1.
    int findItem(std::string_view item) const;

    int listIndex() const { return listIndex_; }
    // Selects an item (-1 for none). A change fires Click; an index outside -1..count-1 throws
    // std::out_of_range.
    void setListIndex(int index);
    // The selected item's text; "" when nothing is selected.
    std::string text() const;
    int topIndex() const { return topIndex_; }
    void setTopIndex(int v);
    // How many whole items the list shows: its inside (less a 2-pixel border a side) over the
    // height of a line of its font; at least 1.
    int visibleItems() const;

    std::string shownText() const override { return text(); }
    // Up, Down, Home and End select the item before, after, first and last; Page Up and Page Down
    // move the selection a page less one item (the item the page starts or ends with stays in
    // sight), as the desktop's lists do.
    void nativeKeyDown(int keyCode, int shift) override;
    // Typed characters search the items as `TypedSearch` says: "25" typed selects the item "25",
    // a letter after a pause the next item that begins with it. A character no item fits, and any
    // other typed key (Enter, Backspace, a blank after a pause), is refused with a beep and leaves
    // the selection.
    void nativeKeyPress(int keyAscii) override;
    // The item a character typed now selects (the one selected already, when the search finds it
    // again), or nullopt when no item fits and the key is refused with a beep. Only the characters
    // that search (`searchesTyped`) are asked about.
    std::optional<int> indexAfterTyping(int keyAscii) const;

    // A user's click on an item: selects it and fires Click (also when it was selected already).
    void userSelect(int index);

private:
    std::vector<std::string> items_;
    int listIndex_ = -1;
    int topIndex_ = 0;
    TypedSearch search_;
};

// ---------------------------------------------------------------------------------------------
// A frame: a captioned container. Hiding or disabling it hides or disables what it holds.
class Frame : public Control, public Container {
public:
    Frame(Container& parent, std::string name);
    std::string_view kind() const override { return "Frame"; }

    const std::string& caption() const { return caption_; }
    void setCaption(std::string v);
    // BorderStyle: 0 none, 1 fixed single (default).
    int borderStyle() const { return borderStyle_; }
    void setBorderStyle(int v);

    std::string shownText() const override { return caption_; }

    Form& containerForm() override { return form(); }
    bool containerEnabled() const override { return effectiveEnabled(); }
    bool containerVisible() const override { return effectiveVisible(); }

private:
    std::string caption_;
    int borderStyle_ = 1;
};

// ---------------------------------------------------------------------------------------------
// A picture shown from a named file (relative to the data directory) or built-in picture name.
class Image : public Control {
public:
    Image(Container& parent, std::string name);
    std::string_view kind() const override { return "Image"; }

    const std::string& picture() const { return picture_; }
    void setPicture(std::string v);
    bool stretch() const { return stretch_; }
    void setStretch(bool v);
    // BorderStyle: 0 none (default), 1 fixed single.
    int borderStyle() const { return borderStyle_; }
    void setBorderStyle(int v);

private:
    std::string picture_;
    bool stretch_ = false;
    int borderStyle_ = 0;
};

// ---------------------------------------------------------------------------------------------
// A straight line drawn on the form or frame, end points in twips of the container.
class Line : public Control {
public:
    Line(Container& parent, std::string name);
    std::string_view kind() const override { return "Line"; }

    double x1() const { return x1_; }
    double y1() const { return y1_; }
    double x2() const { return x2_; }
    double y2() const { return y2_; }
    void setPoints(double x1, double y1, double x2, double y2);
    void setX1(double v);
    void setY1(double v);
    void setX2(double v);
    void setY2(double v);
    // BorderWidth in pixels, BorderColor, BorderStyle (0 transparent, 1 solid, 2 dash, 3 dot,
    // 4 dash-dot, 5 dash-dot-dot, 6 inside solid).
    int borderWidth() const { return borderWidth_; }
    void setBorderWidth(int v);
    Color borderColor() const { return borderColor_; }
    void setBorderColor(Color c);
    int borderStyle() const { return borderStyle_; }
    void setBorderStyle(int v);

private:
    double x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
    int borderWidth_ = 1;
    Color borderColor_ = colors::windowText;
    int borderStyle_ = 1;
};

// ---------------------------------------------------------------------------------------------
// A shape drawn on the form or frame within its rectangle.
class Shape : public Control {
public:
    // Classic Shape values.
    enum Kind { Rectangle = 0, Square = 1, Oval = 2, Circle = 3, RoundedRectangle = 4, RoundedSquare = 5 };

    Shape(Container& parent, std::string name);
    std::string_view kind() const override { return "Shape"; }

    int shape() const { return shape_; }
    void setShape(int v);
    int borderWidth() const { return borderWidth_; }
    void setBorderWidth(int v);
    Color borderColor() const { return borderColor_; }
    void setBorderColor(Color c);
    int borderStyle() const { return borderStyle_; }
    void setBorderStyle(int v);
    // FillStyle: 0 solid, 1 transparent (default), 2.. hatches.
    int fillStyle() const { return fillStyle_; }
    void setFillStyle(int v);
    Color fillColor() const { return fillColor_; }
    void setFillColor(Color c);
    // BackStyle: 0 transparent (default), 1 opaque (filled with BackColor).
    int backStyle() const { return backStyle_; }
    void setBackStyle(int v);

private:
    int shape_ = Rectangle;
    int borderWidth_ = 1;
    Color borderColor_ = colors::windowText;
    int borderStyle_ = 1;
    int fillStyle_ = 1;
    Color fillColor_ = colors::black;
    int backStyle_ = 0;
};

// ---------------------------------------------------------------------------------------------
// A timer on the application's clock. While it is enabled, its interval is positive and its form
// is loaded, Tick fires every Interval milliseconds. (The classic event is named Timer; a member
// cannot share its class's name, so the slot is `Tick`: `Timer1.Tick = [this] { Timer1_Timer(); };`.)
class Timer : public Control {
public:
    Timer(Container& parent, std::string name);
    ~Timer() override;
    std::string_view kind() const override { return "Timer"; }

    // Milliseconds; setting it restarts the count.
    int interval() const { return interval_; }
    void setInterval(int ms);
    // Enabled (inherited) starts / stops the timer; enabling restarts the count.

    Event<void()> Tick;

    // Clock bookkeeping (used by the Application).
    bool running() const;
    std::int64_t dueAt() const { return dueAt_; }
    void restart();

protected:
    void baseChanged(std::string_view property) override;

private:
    friend class Application;
    friend class VirtualClock;
    int interval_ = 0;
    std::int64_t dueAt_ = 0;
    std::uint64_t sequence_ = 0; // tie-break among timers due at the same moment
    bool started_ = false;
};

} // namespace zirta::ui
