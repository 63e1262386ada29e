#pragma once
// Texts a user put on the screen (typed into boxes and cells, or the fields of a file the user
// wrote): they may hold anything, so the number checks leave them alone, and only they may pass a
// picture's or a page's edge.

#include "explore/DrawingChecks.h"

#include <cstddef>
#include <set>
#include <string>
#include <vector>

namespace zirta::ui {
class Application;
}

namespace zirta::explore {

class UserTexts {
public:
    void add(const std::string& t);
    // Whether the bad number `piece` found in `text` comes from what a user typed: the text is
    // a typed one (a box still shows what was typed into it), or the piece is a number with an
    // exponent that was typed (a report may echo a typed "1e5" inside a line), or a whole typed
    // text stands in the line. A NaN or an infinity in any other text is the program's own, even
    // when a user once typed "nan".
    bool typed(const std::string& piece, const std::string& text) const;

    // The program whose boxes may still show typed texts.
    void setApp(ui::Application* app) { app_ = app; }

    // The pieces of a drawn text that are a long text typed or read from the user's file (a title,
    // a cell typed past its box and printed as it stands): only these may pass a picture's or a
    // page's edge. The rest of the text, and the other texts of its row, are the program's.
    std::vector<TextSpan> spans(const std::string& text) const;
    static constexpr std::size_t kLongEcho = 8;

private:
    std::set<std::string> texts_;
    ui::Application* app_ = nullptr;
};

} // namespace zirta::explore
