/*
 * Keeps the document a viewer shows and records which scroll a key asked for. loadFile() and
 * setText() both end in replace(), which swaps the document and sends the notices; the file name
 * is updated before that, so a Change handler already sees the name that goes with the new text.
 */
#include "toolkit/RichTextBox.h"

#include "toolkit/Application.h"
#include "toolkit/Form.h"

namespace zirta::ui {

RichTextBox::RichTextBox(Container& parent, std::string name) : Control(parent, std::move(name))
{
    setForeColor(colors::windowText);
    setBackColor(colors::windowBackground);
}

bool RichTextBox::loadFile(std::string_view name)
{
    std::optional<RichDocument> doc = readRichTextFile(app().dataDirectory().resolve(name));
    if (!doc) {
        fileName_.clear();
        // A failed load also clears the old document, so text from an earlier file can't pass for
        // the requested one.
        replace(RichDocument{});
        return false;
    }
    fileName_ = std::string(name);
    replace(std::move(*doc));
    return true;
}

void RichTextBox::setText(std::string_view utf8)
{
    fileName_.clear();
    replace(plainTextDocument(utf8));
}

void RichTextBox::replace(RichDocument doc)
{
    const std::string before = document_.text();
    document_ = std::move(doc);
    changed(prop::Text);
    // Only the plain text is compared: the same words in another style give the property notice
    // above but no Change.
    if (document_.text() != before)
        Change();
}

void RichTextBox::nativeKeyDown(int keyCode, int shift)
{
    if (shift & keys::AltMask)
        return; // Alt combinations belong to the menus
    switch (keyCode) {
    case keys::Up: lastScroll_ = RichTextScroll::LineUp; break;
    case keys::Down: lastScroll_ = RichTextScroll::LineDown; break;
    case keys::PageUp: lastScroll_ = RichTextScroll::PageUp; break;
    case keys::PageDown: lastScroll_ = RichTextScroll::PageDown; break;
    case keys::Home: lastScroll_ = RichTextScroll::Top; break;
    case keys::End: lastScroll_ = RichTextScroll::Bottom; break;
    default: return;
    }
    // Counting lets the same key pressed twice be told apart, since lastScroll_ alone would look
    // unchanged.
    ++scrollCount_;
    changed(richtextprop::Scroll);
}

} // namespace zirta::ui
