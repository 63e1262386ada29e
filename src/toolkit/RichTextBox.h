#pragma once
// A rich-text viewer: shows a document of styled paragraphs read from a file (the help pages) or
// a plain text. It is read-only: typed keys reach the window's handlers and change nothing here.
//
//     if (!RichTextBox1.loadFile("C:/zirta/ajuda/Ajuda9.rtf"))
//         app().msgBox(...);   // missing or unreadable: the viewer is left empty

#include "toolkit/Control.h"
#include "toolkit/RichText.h"

#include <string>
#include <string_view>

namespace zirta::ui {

// What a key asks of a rich-text viewer: the text moves one line, one page, or to either end.
enum class RichTextScroll { LineUp, LineDown, PageUp, PageDown, Top, Bottom };

namespace richtextprop {
// A key asked the viewer to scroll (RichTextBox::lastScroll() says how). The text laid out, and so
// the amount, is the renderer's.
constexpr std::string_view Scroll = "Scroll";
} // namespace richtextprop

class RichTextBox : public Control {
public:
    RichTextBox(Container& parent, std::string name);
    std::string_view kind() const override { return "RichTextBox"; }
    bool canFocus() const override { return true; }

    // Loads a document. The fixed help-folder names ("C:/zirta/ajuda/X") are found in the data
    // directory; other names are paths. A file beginning with "{\rtf" is read as rich text, any
    // other as plain text. Returns false when the file is missing or cannot be read: the viewer is
    // then emptied and fileName() is "". Fires Change when the shown text changes.
    bool loadFile(std::string_view name);
    // The name last loaded successfully, as given to loadFile.
    const std::string& fileName() const { return fileName_; }

    const RichDocument& document() const { return document_; }
    // The plain text: paragraphs joined by "
    // ".
    std::string text() const { return document_.text(); }
    // Shows a plain text (one paragraph per line); fires Change when it differs.
    void setText(std::string_view utf8);

    std::string shownText() const override { return text(); }

    // The keys of a reader: Up and Down scroll one line, Page Up and Page Down one page, Home and
    // End (with Ctrl or without) to the start and the end of the document. Other keys do nothing.
    void nativeKeyDown(int keyCode, int shift) override;
    // The last scroll a key asked for, and how many it asked since the viewer was built.
    RichTextScroll lastScroll() const { return lastScroll_; }
    int scrollCount() const { return scrollCount_; }

private:
    void replace(RichDocument doc);
    RichDocument document_;
    std::string fileName_;
    RichTextScroll lastScroll_ = RichTextScroll::Top;
    int scrollCount_ = 0;
};

} // namespace zirta::ui
