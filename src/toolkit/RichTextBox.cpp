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
    if (document_.text() != before)
        Change();
}

} // namespace zirta::ui
