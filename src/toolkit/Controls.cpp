/*
 * The standard controls: labels, text boxes, buttons, lists, drawn elements and timers, which keep
 * their own state and report changes through changed(). User input arrives in userClick(),
 * nativeKeyPress() and nativeKeyDown(), which lead to the same setters and editing steps that
 * program code uses. Those store the new state, tell the observers and then raise Change or Click
 * where the control has such an event, so handlers run inside the call and find the state
 * complete. Labels size themselves from text metrics, lists look up typed letters through a timed
 * search, and timers enter themselves in the virtual clock.
 */
#include "toolkit/Controls.h"

#include "toolkit/Application.h"
#include "toolkit/Captions.h"
#include "toolkit/Encoding.h"
#include "toolkit/Form.h"
#include "toolkit/TextMetrics.h"

#include <algorithm>
#include <stdexcept>

namespace zirta::ui {

// ---------------------------------------------------------------------------------------------
// Label

Label::Label(Container& parent, std::string name) : Control(parent, std::move(name))
{
    setForeColor(colors::buttonText);
    setBackColor(colors::buttonFace);
}

void Label::setCaption(std::string v)
{
    if (caption_ == v)
        return;
    caption_ = std::move(v);
    // The size is settled before the caption is announced, so an observer that reads the label
    // then finds both in step.
    fit();
    changed(prop::Caption);
}

void Label::setAlignment(Alignment a)
{
    if (alignment_ == a)
        return;
    alignment_ = a;
    changed(prop::Style);
}

void Label::setAutoSize(bool v)
{
    if (autoSize_ == v)
        return;
    autoSize_ = v;
    fit();
    changed(prop::Style);
}

void Label::setWordWrap(bool v)
{
    if (wordWrap_ == v)
        return;
    wordWrap_ = v;
    fit();
    changed(prop::Style);
}

void Label::setBackStyle(int v)
{
    if (backStyle_ == v)
        return;
    backStyle_ = v;
    changed(prop::Style);
}

void Label::setBorderStyle(int v)
{
    if (borderStyle_ == v)
        return;
    borderStyle_ = v;
    fit();
    changed(prop::Style);
}

std::string Label::displayCaption() const { return captionAsDrawn(caption_); }

void Label::baseChanged(std::string_view property)
{
    // Geometry is not answered here, because fit() itself calls move(), which reports through this
    // same hook.
    if (property == prop::Font)
        fit();
}

void Label::fit()
{
    if (!autoSize_)
        return;
    const TextMetrics& m = app().textMetrics();
    const std::string shown = displayCaption();
    // Room for both edges: with a border and 15 twips per pixel this is 30 twips, added to the
    // measured size.
    const double border = borderStyle_ ? 2 * app().screen().twipsPerPixelX : 0;
    const double lineH = m.lineHeight(font());
    if (!wordWrap_) {
        // One row per line of the caption; the width of the widest.
        double w = 0;
        int rows = 0;
        std::size_t start = 0;
        while (true) {
            // The caption "A\r\nBC" gives the rows "A" and "BC", the carriage return being cut off
            // before measuring. An empty caption still counts as one row, so the label keeps the
            // height of a line.
            std::size_t nl = shown.find('\n', start);
            std::string row = shown.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
            if (!row.empty() && row.back() == '\r')
                row.pop_back();
            w = std::max(w, m.textWidth(font(), row));
            ++rows;
            if (nl == std::string::npos)
                break;
            start = nl + 1;
        }
        move(left(), top(), w + border, rows * lineH + border);
        return;
    }
    // Word wrap: the width stays, the height grows to hold the wrapped rows.
    const double avail = width() - border;
    int rows = 0;
    std::string row;
    std::size_t i = 0;
    // i equals the size when the caption ends in a separator; searching and cutting from that
    // position is valid and gives an empty last word.
    while (i <= shown.size()) {
        std::size_t sp = shown.find_first_of(" \n", i);
        std::string word = shown.substr(i, sp == std::string::npos ? std::string::npos : sp - i);
        std::string candidate = row.empty() ? word : row + " " + word;
        // A row is broken only when it already holds something, so a single word wider than the
        // label still gets a row of its own. With room for 10 characters of equal width, "alpha
        // beta gamma" becomes "alpha beta" and "gamma".
        if (!row.empty() && m.textWidth(font(), candidate) > avail) {
            ++rows;
            row = word;
        } else {
            row = candidate;
        }
        if (sp == std::string::npos)
            break;
        // A line break closes the row in hand. The last row has no separator after it, which is
        // why it is counted after the loop.
        if (shown[sp] == '\n') {
            ++rows;
            row.clear();
        }
        i = sp + 1;
    }
    ++rows;
    move(left(), top(), width(), rows * lineH + border);
}

// ---------------------------------------------------------------------------------------------
// TextBox

TextBox::TextBox(Container& parent, std::string name) : Control(parent, std::move(name))
{
    setForeColor(colors::windowText);
    setBackColor(colors::windowBackground);
}

int TextBox::length() const { return static_cast<int>(chars_.size()); }

// Replaces the characters, their UTF-8 copy and the selection together. chars_ holds one element
// per character, so caret positions count characters and not bytes. Change comes last, when text
// and caret agree; an edit that yields the same text still moves the caret but raises no Change.
void TextBox::assign(std::u32string chars, int caret)
{
    const bool differs = chars != chars_;
    chars_ = std::move(chars);
    text_ = utf32ToUtf8(chars_);
    selStart_ = std::clamp(caret, 0, length());
    selLength_ = 0;
    if (differs)
        changed(prop::Text);
    changed(prop::Selection);
    if (differs)
        Change();
}

void TextBox::setText(std::string v)
{
    std::u32string chars = utf8ToUtf32(v);
    // A maxLength_ of 0 sets no limit. The cut comes before the comparison, so with a limit of 3
    // the text "abcd" written over "abc" changes nothing and leaves the caret where it was.
    if (!writtenInFull_ && maxLength_ > 0 && static_cast<int>(chars.size()) > maxLength_)
        chars.resize(static_cast<std::size_t>(maxLength_));
    if (chars == chars_)
        return;
    assign(std::move(chars), 0);
}

void TextBox::setMaxLength(int n)
{
    // The present text is not shortened; the new limit counts from the next write or insertion.
    maxLength_ = n < 0 ? 0 : n;
    changed(prop::Style);
}

void TextBox::setAlignment(Alignment a)
{
    if (alignment_ == a)
        return;
    alignment_ = a;
    changed(prop::Style);
}

void TextBox::setLocked(bool v)
{
    if (locked_ == v)
        return;
    locked_ = v;
    changed(prop::Style);
}

void TextBox::setMultiLine(bool v)
{
    if (multiLine_ == v)
        return;
    multiLine_ = v;
    changed(prop::Style);
}

void TextBox::setPasswordChar(std::string v)
{
    passwordChar_ = std::move(v);
    changed(prop::Style);
}

void TextBox::setBorderStyle(int v)
{
    borderStyle_ = v;
    changed(prop::Style);
}

void TextBox::setSelStart(int v)
{
    // Moving the start drops the selected length, so a selection has to be set start first, length
    // second.
    selStart_ = std::clamp(v, 0, length());
    selLength_ = 0;
    changed(prop::Selection);
}

void TextBox::setSelLength(int v)
{
    // Held to the characters after the start: in a text of 5 with the start at 3, a length of 9
    // becomes 2.
    selLength_ = std::clamp(v, 0, length() - selStart_);
    changed(prop::Selection);
}

std::string TextBox::selText() const
{
    return utf32ToUtf8(std::u32string_view(chars_).substr(static_cast<std::size_t>(selStart_),
                                                          static_cast<std::size_t>(selLength_)));
}

void TextBox::setSelText(const std::string& v) { replaceSelection(utf8ToUtf32(v), false); }

// Puts the given characters in place of the selection, or at the caret when nothing is selected,
// and leaves the caret behind them. Typing, pasting, deleting and setSelText() all end here;
// typing and pasting ask for the length limit, the others do not.
void TextBox::replaceSelection(const std::u32string& with, bool respectMaxLength)
{
    std::u32string insert = with;
    if (respectMaxLength && maxLength_ > 0) {
        // Selected characters give up their places: a limit of 10 with 10 characters, 3 of them
        // selected, leaves room for 3, so a paste of 5 keeps its first 3.
        const int room = maxLength_ - (length() - selLength_);
        if (room <= 0 && !insert.empty()) {
            // Full: the key is refused with a beep, as the desktop's boxes refuse a key past
            // their length, so that a key typed into a full box is not lost unheard.
            app().beep();
            return;
        }
        if (static_cast<int>(insert.size()) > room)
            insert.resize(static_cast<std::size_t>(room));
    }
    std::u32string next = chars_.substr(0, static_cast<std::size_t>(selStart_));
    next += insert;
    next += chars_.substr(static_cast<std::size_t>(selStart_ + selLength_));
    assign(std::move(next), selStart_ + static_cast<int>(insert.size()));
}

namespace {

// Whether a typed key writes into a box that takes it: a character, Backspace, Enter (a line break in
// a box of several lines) and the Ctrl+V of paste.
bool writesIntoBox(int keyAscii)
{
    return keyAscii == chars::Backspace || keyAscii == chars::Enter || keyAscii == chars::CtrlV ||
           (keyAscii >= chars::Space && keyAscii <= 255 && keyAscii != 127);
}

} // namespace

void TextBox::nativeKeyPress(int keyAscii)
{
    if (locked_ && writesIntoBox(keyAscii)) {
        // A locked box shows what the program writes there (a result, the name chosen in a list, a
        // pattern); it can still hold the focus, and a key that would write into it is refused with
        // a beep rather than lost unheard.
        app().beep();
        return;
    }
    switch (keyAscii) {
    case chars::Backspace:
        if (selLength_ > 0) {
            replaceSelection({}, false);
        } else if (selStart_ > 0) {
            // With nothing selected, the character before the caret is selected and then replaced
            // by nothing: "abc" with the caret at 2 becomes "ac" with the caret at 1.
            --selStart_;
            selLength_ = 1;
            replaceSelection({}, false);
        } else {
            app().beep(); // nothing before the caret to delete
        }
        return;
    case chars::CtrlC:
        if (selLength_ > 0)
            app().clipboard().setText(selText());
        return;
    // In a locked box cutting still copies the selection; just the deletion is left out.
    case chars::CtrlX:
        if (selLength_ > 0) {
            app().clipboard().setText(selText());
            if (!locked_)
                replaceSelection({}, false);
        }
        return;
    case chars::CtrlV: {
        std::u32string pasted = utf8ToUtf32(app().clipboard().text());
        if (!multiLine_) {
            // A one-line box takes the clipboard up to its first line break.
            auto nl = pasted.find_first_of(U"\r\n");
            if (nl != std::u32string::npos)
                pasted.resize(nl);
        }
        // An empty clipboard, or an empty first line in a one-line box, replaces nothing, so the
        // selection survives.
        if (!pasted.empty())
            replaceSelection(pasted, true);
        return;
    }
    // The line break goes in as two characters, and both count towards maxLength_.
    case chars::Enter:
        // A one-line box takes no line break; Enter that no default button took is refused with a
        // beep, as Escape that no cancel button took.
        if (multiLine_)
            replaceSelection(U"\r\n", true);
        else
            app().beep();
        return;
    case chars::Escape:
        app().beep();
        return;
    default:
        break;
    }
    // Control codes not handled above, and 127, write nothing. Any other key is one Windows-1252
    // code and becomes exactly one character.
    if (keyAscii < 32 || keyAscii > 255 || keyAscii == 127)
        return;
    replaceSelection(std::u32string(1, cp1252ToUnicode(keyAscii)), true);
}

void TextBox::nativeKeyDown(int keyCode, int shift)
{
    const bool extend = (shift & keys::ShiftMask) != 0;
    switch (keyCode) {
    case keys::Delete:
        if (locked_) {
            app().beep(); // refused as every key that would write into a locked box
            return;
        }
        if (selLength_ > 0) {
            replaceSelection({}, false);
        } else if (selStart_ < length()) {
            // The same device as for Backspace, but the character after the caret is selected, so
            // the caret stays in place.
            selLength_ = 1;
            replaceSelection({}, false);
        }
        return;
    case keys::Left:
        if (extend) {
            if (selStart_ > 0) {
                --selStart_;
                ++selLength_;
            }
        } else if (selLength_ > 0) {
            // A plain Left with a selection only drops it, leaving the caret at its start; a plain
            // Right goes to its end.
            selLength_ = 0;
        } else if (selStart_ > 0) {
            --selStart_;
        }
        break;
    case keys::Right:
        if (extend) {
            if (selStart_ + selLength_ < length())
                ++selLength_;
        } else if (selLength_ > 0) {
            selStart_ += selLength_;
            selLength_ = 0;
        } else if (selStart_ < length()) {
            ++selStart_;
        }
        break;
    case keys::Home:
        // selStart_ has to be used before it is set to 0 below: with Shift, start 3 and length 2
        // become start 0 and length 5.
        if (extend)
            selLength_ += selStart_;
        else
            selLength_ = 0;
        selStart_ = 0;
        break;
    case keys::End:
        if (extend)
            selLength_ = length() - selStart_;
        else {
            selStart_ = length();
            selLength_ = 0;
        }
        break;
    // Other keys leave without a notice. Delete also returns early, since its notices come from
    // assign().
    default:
        return;
    }
    changed(prop::Selection);
}

// ---------------------------------------------------------------------------------------------
// CommandButton

CommandButton::CommandButton(Container& parent, std::string name) : Control(parent, std::move(name)) {}

void CommandButton::setCaption(std::string v)
{
    if (caption_ == v)
        return;
    caption_ = std::move(v);
    changed(prop::Caption);
}

void CommandButton::setStyle(int v)
{
    style_ = v;
    changed(prop::Style);
}

void CommandButton::setPicture(std::string v)
{
    picture_ = std::move(v);
    changed(prop::Picture);
}

// The role is one pointer held by the form, so at most one button of a form is its default.
bool CommandButton::isDefault() const { return form().defaultButton() == this; }
bool CommandButton::isCancel() const { return form().cancelButton() == this; }

void CommandButton::press() { Click(); }

void CommandButton::nativeKeyPress(int keyAscii)
{
    // Space presses the button; other characters, Enter included, do nothing here.
    if (keyAscii == keys::Space)
        Click();
}

// ---------------------------------------------------------------------------------------------
// OptionButton

OptionButton::OptionButton(Container& parent, std::string name) : Control(parent, std::move(name)) {}

void OptionButton::setCaption(std::string v)
{
    if (caption_ == v)
        return;
    caption_ = std::move(v);
    changed(prop::Caption);
}

void OptionButton::setAlignment(Alignment a)
{
    alignment_ = a;
    changed(prop::Style);
}

void OptionButton::setValue(bool v)
{
    if (value_ == v)
        return;
    value_ = v;
    // The options of one container form a group, so a frame keeps its choice apart from the rest
    // of the form. The others are cleared before this one is announced and clicked; they report
    // Value but raise no Click. Setting an option to false clears nothing else and may leave the
    // group without a choice.
    if (v) {
        for (Control* c : container().children()) {
            if (c == this)
                continue;
            if (auto* o = dynamic_cast<OptionButton*>(c); o && o->value_) {
                o->value_ = false;
                o->changed(prop::Value);
            }
        }
    }
    changed(prop::Value);
    if (v)
        Click();
}

void OptionButton::userClick()
{
    // A click on the option already chosen changes no value, yet its Click handler still runs.
    if (value_)
        Click();
    else
        setValue(true);
}

void OptionButton::nativeKeyPress(int keyAscii)
{
    if (keyAscii == keys::Space)
        userClick();
}

void OptionButton::nativeKeyDown(int keyCode, int shift)
{
    if (shift & keys::AltMask)
        return; // Alt combinations belong to the menus
    bool backwards = false;
    switch (keyCode) {
    case keys::Down:
    case keys::Right: break;
    case keys::Up:
    case keys::Left: backwards = true; break;
    default: return;
    }
    // The arrow keys move focus and choice together: the neighbour takes the focus first and is
    // clicked only if it got it.
    OptionButton* next = neighbour(backwards);
    if (!next || !next->setFocus())
        return;
    // A LostFocus handler of this option may have moved the focus on, or closed the window.
    if (next->hasFocus() && next->acceptsInput())
        next->userClick();
}

// The group follows the tab order, not the order of creation. This option is included even if it
// cannot hold the focus itself, because its place is where the step starts from. Null means that
// there is nowhere to go: no second option, or this one is not in the tab order.
OptionButton* OptionButton::neighbour(bool backwards) const
{
    std::vector<OptionButton*> group;
    for (Control* c : form().tabOrder())
        if (auto* o = dynamic_cast<OptionButton*>(c); o && (o == this || (&o->container() == &container() &&
                                                                          form().canHoldFocus(*o))))
            group.push_back(o);
    const auto n = group.size();
    const auto at = static_cast<std::size_t>(std::find(group.begin(), group.end(), this) - group.begin());
    if (n < 2 || at == n)
        return nullptr;
    // n is added before the subtraction because the index is unsigned: of 3 options, back from 0
    // is (0 + 3 - 1) % 3 = 2, and forward from 2 is 0.
    return group[backwards ? (at + n - 1) % n : (at + 1) % n];
}

// ---------------------------------------------------------------------------------------------
// CheckBox

CheckBox::CheckBox(Container& parent, std::string name) : Control(parent, std::move(name)) {}

void CheckBox::setCaption(std::string v)
{
    if (caption_ == v)
        return;
    caption_ = std::move(v);
    changed(prop::Caption);
}

void CheckBox::setValue(int v)
{
    // Out-of-range values are pulled to the nearest end, so 7 is stored as 2. A change in either
    // direction raises Click, unlike an option button, which raises it only when it becomes
    // chosen.
    v = std::clamp(v, 0, 2);
    if (value_ == v)
        return;
    value_ = v;
    changed(prop::Value);
    Click();
}

// A click takes 0 and 2 to 1, and 1 to 0, so it does not produce the value 2.
void CheckBox::userClick() { setValue(value_ == 1 ? 0 : 1); }

void CheckBox::nativeKeyPress(int keyAscii)
{
    if (keyAscii == keys::Space)
        userClick();
}

// ---------------------------------------------------------------------------------------------
// ListBox

ListBox::ListBox(Container& parent, std::string name) : Control(parent, std::move(name))
{
    setForeColor(colors::windowText);
    setBackColor(colors::windowBackground);
}

void ListBox::addItem(std::string item, int index)
{
    if (index < 0) {
        items_.push_back(std::move(item));
    } else {
        // An index equal to the count is accepted and inserts at the end.
        if (index > listCount())
            throw std::out_of_range("ListBox::addItem: index " + std::to_string(index) + " beyond the list");
        items_.insert(items_.begin() + index, std::move(item));
        if (listIndex_ >= index)
            ++listIndex_; // the selection stays on its item
    }
    changed(prop::Items);
}

void ListBox::removeItem(int index)
{
    if (index < 0 || index >= listCount())
        throw std::out_of_range("ListBox::removeItem: no item " + std::to_string(index));
    items_.erase(items_.begin() + index);
    // Removing the selected item leaves nothing selected. Removing an earlier one lowers the
    // index, so with item 4 selected, taking out item 1 makes it 3, still the same text. No Click
    // is raised in either case.
    if (listIndex_ == index)
        listIndex_ = -1;
    else if (listIndex_ > index)
        --listIndex_;
    changed(prop::Items);
    changed(prop::ListIndex);
}

void ListBox::clear()
{
    // The letters typed so far were matched against the old items, so the next key begins a new
    // search.
    search_.reset();
    items_.clear();
    listIndex_ = -1;
    topIndex_ = 0;
    changed(prop::Items);
    changed(prop::ListIndex);
}

// Reading outside the list gives an empty text, where setList() and removeItem() throw. The static
// string gives the returned reference something that outlives the call; a reference to an item
// holds only until the list changes.
const std::string& ListBox::list(int index) const
{
    static const std::string empty;
    if (index < 0 || index >= listCount())
        return empty;
    return items_[static_cast<std::size_t>(index)];
}

void ListBox::setList(int index, std::string item)
{
    if (index < 0 || index >= listCount())
        throw std::out_of_range("ListBox::setList: no item " + std::to_string(index));
    items_[static_cast<std::size_t>(index)] = std::move(item);
    changed(prop::Items);
}

int ListBox::findItem(std::string_view item) const
{
    // The comparison is exact, case and accents included, and the first of several equal items
    // wins.
    for (int i = 0; i < listCount(); ++i)
        if (items_[static_cast<std::size_t>(i)] == item)
            return i;
    return -1;
}

void ListBox::setListIndex(int index)
{
    // -1 is valid and means that nothing is selected; changing to it raises Click like any other
    // change.
    if (index < -1 || index >= listCount())
        throw std::out_of_range(path() + ".ListIndex: invalid index " + std::to_string(index));
    if (index == listIndex_)
        return;
    // The list scrolls by as little as needed: with 5 rows in sight from item 0, choosing item 7
    // sets the top to 7 - 5 + 1 = 3, so items 3 to 7 show.
    listIndex_ = index;
    // The selected item stays in sight.
    if (index >= 0 && index < topIndex_)
        topIndex_ = index;
    else if (index >= 0 && index >= topIndex_ + visibleItems())
        topIndex_ = index - visibleItems() + 1;
    changed(prop::ListIndex);
    Click();
}

int ListBox::visibleItems() const
{
    const double border = 2 * app().screen().twipsPerPixelY;
    const double line = app().textMetrics().lineHeight(font());
    if (line <= 0)
        return 1;
    // Only whole rows count, and at least 1, so that scrolling and paging still work in a very low
    // list. At 15 twips per pixel, a height of 1000 and rows of 200 give (1000 - 60) / 200, hence
    // 4.
    return std::max(1, static_cast<int>((height() - 2 * border) / line));
}

std::string ListBox::text() const { return listIndex_ < 0 ? std::string() : items_[static_cast<std::size_t>(listIndex_)]; }

void ListBox::setTopIndex(int v)
{
    // Scrolling is reported as ListIndex although the selection stays where it is, and it raises
    // no Click.
    topIndex_ = std::clamp(v, 0, std::max(0, listCount() - 1));
    changed(prop::ListIndex);
}

void ListBox::userSelect(int index)
{
    // setListIndex() ignores an unchanged index, so a click on the selected item raises Click from
    // here.
    if (index == listIndex_)
        Click();
    else
        setListIndex(index);
}

void ListBox::nativeKeyDown(int keyCode, int shift)
{
    if (items_.empty() || (shift & keys::AltMask))
        return;
    const int last = listCount() - 1;
    // A page is one row less than what is visible, so that one row of the old view remains: with 5
    // rows, PageDown from item 2 goes to item 6.
    const int page = std::max(1, visibleItems() - 1);
    // With nothing selected this is -1; Up and Down then both lead to item 0, while PageDown
    // counts from item 0.
    int target = listIndex_;
    switch (keyCode) {
    case keys::Up: target = listIndex_ <= 0 ? 0 : listIndex_ - 1; break;
    case keys::Down: target = std::min(listIndex_ + 1, last); break;
    case keys::Home: target = 0; break;
    case keys::End: target = last; break;
    case keys::PageUp: target = std::max(listIndex_ - page, 0); break;
    case keys::PageDown: target = std::min(std::max(listIndex_, 0) + page, last); break;
    default: return;
    }
    // At either end of the list the target is the present item, and the key passes without a
    // Click.
    if (target != listIndex_)
        setListIndex(target);
}

// Folds case and accents for the search, so that "c", "C" and "ç" compare equal. The two tables
// run in parallel: the position in the first picks the plain capital in the second, so an entry
// added to one needs its partner at the same place in the other. Characters in neither group are
// returned unchanged.
char32_t listSearchLetter(char32_t c)
{
    static const std::u32string_view from = U"àáâãäåçèéêëìíîïñòóôõöùúûüýÿÀÁÂÃÄÅÇÈÉÊËÌÍÎÏÑÒÓÔÕÖÙÚÛÜÝ";
    static const std::u32string_view to = U"AAAAAACEEEEIIIINOOOOOUUUUYYAAAAAACEEEEIIIINOOOOOUUUUY";
    if (const auto at = from.find(c); at != std::u32string_view::npos)
        return to[at];
    if (c >= U'a' && c <= U'z')
        return c - U'a' + U'A';
    return c;
}

bool beginsWithTyped(std::string_view item, std::u32string_view typed)
{
    // Decoded first, since an accented letter takes more than one byte in UTF-8 and the comparison
    // goes character by character. Typing "agua" fits "Água fria"; an empty run fits nothing.
    const std::u32string chars = utf8ToUtf32(item);
    if (typed.empty() || chars.size() < typed.size())
        return false;
    for (std::size_t i = 0; i < typed.size(); ++i)
        if (listSearchLetter(chars[i]) != listSearchLetter(typed[i]))
            return false;
    return true;
}

// The blank is left out here because it counts only in the middle of a run, which
// TypedSearch::searches() decides.
bool searchesTyped(int keyAscii) { return keyAscii > chars::Space && keyAscii <= 255 && keyAscii != 127; }

// ---------------------------------------------------------------------------------------------
// TypedSearch

namespace {

// The next name after `chosen` (round the end, from the first with none chosen) that begins with
// `typed`.
std::optional<int> nextBeginningWith(const std::vector<std::string>& names, int chosen, std::u32string_view typed)
{
    const int n = static_cast<int>(names.size());
    // With 4 names and item 2 chosen the order is 3, 0, 1, 2, so the chosen name comes last and is
    // found again if no other fits. With none chosen, -1 + 1 starts at 0. An empty list skips the
    // loop and thereby the division by n.
    for (int step = 1; step <= n; ++step) {
        const int i = (std::max(chosen, -1) + step) % n;
        if (beginsWithTyped(names[static_cast<std::size_t>(i)], typed))
            return i;
    }
    return std::nullopt;
}

// A single character steps on from the chosen name, while a longer run is looked up from the top
// and so may stay on the name already found. The run must hold at least one character, which
// runWith() ensures by appending the key.
std::optional<int> findTyped(const std::vector<std::string>& names, int chosen, const std::u32string& run)
{
    if (run.size() == 1)
        return nextBeginningWith(names, chosen, run);
    for (std::size_t i = 0; i < names.size(); ++i)
        if (beginsWithTyped(names[i], run))
            return static_cast<int>(i);
    // One letter typed again and again that no name begins with so repeated steps through the
    // names that begin with it.
    const char32_t first = listSearchLetter(run.front());
    // With "Sand" and "Steel", the run "ss" fits neither, so from "Sand" the choice moves on to
    // "Steel". The letters are compared folded, so "sS" counts as a repetition too.
    if (std::all_of(run.begin(), run.end(), [first](char32_t c) { return listSearchLetter(c) == first; }))
        return nextBeginningWith(names, chosen, std::u32string_view(run).substr(0, 1));
    return std::nullopt;
}

} // namespace

// A new run starts before any key was typed, after a pause of kPause or longer, and also when the
// clock reads earlier than at the last key.
bool TypedSearch::afresh(std::int64_t now) const { return !last_ || now < *last_ || now - *last_ >= kPause; }

bool TypedSearch::searches(int keyAscii, std::int64_t now) const
{
    // A blank joins a run that is still going, so that a name of two words can be typed; at the
    // start of a run it is not a search key.
    return searchesTyped(keyAscii) || (keyAscii == chars::Space && !run_.empty() && !afresh(now));
}

// Builds the run as it would be with this key and stores nothing, so find() can look ahead and
// type() can decide what to keep.
std::u32string TypedSearch::runWith(int keyAscii, std::int64_t now) const
{
    return (afresh(now) ? std::u32string() : run_) + cp1252ToUnicode(keyAscii);
}

std::optional<int> TypedSearch::find(const std::vector<std::string>& names, int chosen, int keyAscii,
                                     std::int64_t now) const
{
    return findTyped(names, chosen, runWith(keyAscii, now));
}

std::optional<int> TypedSearch::type(const std::vector<std::string>& names, int chosen, int keyAscii,
                                     std::int64_t now)
{
    std::u32string run = runWith(keyAscii, now);
    const std::optional<int> found = findTyped(names, chosen, run);
    // A longer run that fits nothing is not stored and the earlier one stays: after "sa", a
    // refused "x" leaves "sa", and "n" then looks for "san".
    if (found)
        run_ = std::move(run);
    else if (run.size() == 1)
        run_.clear(); // a first character refused: the next one starts afresh
    // A refused key counts as typing too, so the pause is measured from it.
    last_ = now;
    return found;
}

void TypedSearch::reset()
{
    run_.clear();
    last_.reset();
}

// Tells which item the key would lead to, or none, while selection and typed run stay as they are.
std::optional<int> ListBox::indexAfterTyping(int keyAscii) const
{
    return search_.find(items_, listIndex_, keyAscii, app().clock().now());
}

void ListBox::nativeKeyPress(int keyAscii)
{
    // The time is read once, so that both calls below judge the pause by the same moment.
    const std::int64_t now = app().clock().now();
    if (search_.searches(keyAscii, now)) {
        if (const std::optional<int> i = search_.type(items_, listIndex_, keyAscii, now)) {
            // A key that leads to the item already selected is accepted, with neither a beep nor a
            // Click.
            if (*i != listIndex_)
                setListIndex(*i);
            return;
        }
    }
    // No item fits, or a key the list takes nothing from (Enter, Backspace, a blank after a pause, a
    // control key): the key is refused, as every key a control cannot take.
    app().beep();
}

// ---------------------------------------------------------------------------------------------
// Frame

Frame::Frame(Container& parent, std::string name) : Control(parent, std::move(name)) {}

void Frame::setCaption(std::string v)
{
    if (caption_ == v)
        return;
    caption_ = std::move(v);
    changed(prop::Caption);
}

void Frame::setBorderStyle(int v)
{
    borderStyle_ = v;
    changed(prop::Style);
}

// ---------------------------------------------------------------------------------------------
// Image

Image::Image(Container& parent, std::string name) : Control(parent, std::move(name)) { excludeFromTabOrder(); }

void Image::setPicture(std::string v)
{
    if (picture_ == v)
        return;
    picture_ = std::move(v);
    changed(prop::Picture);
}

void Image::setStretch(bool v)
{
    stretch_ = v;
    changed(prop::Style);
}

void Image::setBorderStyle(int v)
{
    borderStyle_ = v;
    changed(prop::Style);
}

// ---------------------------------------------------------------------------------------------
// Line

Line::Line(Container& parent, std::string name) : Control(parent, std::move(name)) { excludeFromTabOrder(); }

// The end points are kept apart from the control's own left, top, width and height, which stay
// untouched here. The setters for single coordinates pass through this method, so each reports
// Geometry once.
void Line::setPoints(double x1, double y1, double x2, double y2)
{
    x1_ = x1;
    y1_ = y1;
    x2_ = x2;
    y2_ = y2;
    changed(prop::Geometry);
}

void Line::setX1(double v) { setPoints(v, y1_, x2_, y2_); }
void Line::setY1(double v) { setPoints(x1_, v, x2_, y2_); }
void Line::setX2(double v) { setPoints(x1_, y1_, v, y2_); }
void Line::setY2(double v) { setPoints(x1_, y1_, x2_, v); }

void Line::setBorderWidth(int v)
{
    // Widths below 1 are stored as 1.
    borderWidth_ = std::max(1, v);
    changed(prop::Style);
}

void Line::setBorderColor(Color c)
{
    borderColor_ = c;
    changed(prop::Style);
}

void Line::setBorderStyle(int v)
{
    borderStyle_ = v;
    changed(prop::Style);
}

// ---------------------------------------------------------------------------------------------
// Shape

Shape::Shape(Container& parent, std::string name) : Control(parent, std::move(name)) { excludeFromTabOrder(); }

void Shape::setShape(int v)
{
    shape_ = v;
    changed(prop::Style);
}

void Shape::setBorderWidth(int v)
{
    // Held to at least 1, as for a line.
    borderWidth_ = std::max(1, v);
    changed(prop::Style);
}

void Shape::setBorderColor(Color c)
{
    borderColor_ = c;
    changed(prop::Style);
}

void Shape::setBorderStyle(int v)
{
    borderStyle_ = v;
    changed(prop::Style);
}

void Shape::setFillStyle(int v)
{
    fillStyle_ = v;
    changed(prop::Style);
}

void Shape::setFillColor(Color c)
{
    fillColor_ = c;
    changed(prop::Style);
}

void Shape::setBackStyle(int v)
{
    backStyle_ = v;
    changed(prop::Style);
}

// ---------------------------------------------------------------------------------------------
// Timer

Timer::Timer(Container& parent, std::string name) : Control(parent, std::move(name)) { excludeFromTabOrder(); }

// The clock keeps a plain pointer to a running timer, so it must be taken out before the object is
// gone. The form and the application have to be alive at this point, because the clock is reached
// through them.
Timer::~Timer() { app().clock().stop(*this); }

void Timer::setInterval(int ms)
{
    // A negative interval is stored as 0, which leaves the timer stopped. Setting the same
    // interval again is not ignored: the count begins anew.
    interval_ = ms < 0 ? 0 : ms;
    restart();
    changed(prop::Interval);
}

bool Timer::running() const { return app().clock().isRunning(*this); }

// Ends with the timer either stopped or counting a full interval from now. A timer enabled before
// its form is loaded stays stopped until this runs again after loading. The interval must be above
// 0 because the clock books the next firing at now plus interval: with 0 the timer would be due
// again at once and advanceTo() would not come to an end.
void Timer::restart()
{
    VirtualClock& clock = app().clock();
    clock.stop(*this);
    if (enabled() && interval_ > 0 && form().loaded())
        clock.start(*this);
}

void Timer::baseChanged(std::string_view property)
{
    // setEnabled() reaches this hook only on a real change, so enabling a timer that is already
    // enabled does not restart its count.
    if (property == prop::Enabled)
        restart();
}

} // namespace zirta::ui
