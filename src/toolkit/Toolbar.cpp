/*
 * Keeps a toolbar's row of buttons and separators and turns user clicks into events. The add and
 * insert calls all end in one private insert, which checks the position, takes ownership and
 * reports the change. Buttons hold a pointer back to their toolbar, through which their setters
 * report under the single property name Buttons. Positions count from 1 in the interface and from
 * 0 in the vector.
 */
#include "toolkit/Toolbar.h"

#include <stdexcept>

namespace zirta::ui {

ToolbarButton::ToolbarButton(Toolbar& toolbar, std::string key, int style)
    : toolbar_(&toolbar), key_(std::move(key)), style_(style)
{
}

// Searches the row for this object's address, so the result follows later insertions: found at i =
// 2, it gives 3. A button not yet in the row gives 0.
int ToolbarButton::index() const
{
    const auto& all = toolbar_->buttons_;
    for (std::size_t i = 0; i < all.size(); ++i)
        if (all[i].get() == this)
            return static_cast<int>(i) + 1;
    return 0;
}

void ToolbarButton::setCaption(std::string v)
{
    caption_ = std::move(v);
    toolbar_->changed(prop::Buttons);
}

void ToolbarButton::setToolTipText(std::string v)
{
    toolTipText_ = std::move(v);
    toolbar_->changed(prop::Buttons);
}

void ToolbarButton::setImage(std::string v)
{
    image_ = std::move(v);
    toolbar_->changed(prop::Buttons);
}

void ToolbarButton::setEnabled(bool v)
{
    // An unchanged flag returns early, so observers hear only real changes; the text setters
    // report every call.
    if (enabled_ == v)
        return;
    enabled_ = v;
    toolbar_->changed(prop::Buttons);
}

void ToolbarButton::setVisible(bool v)
{
    if (visible_ == v)
        return;
    visible_ = v;
    toolbar_->changed(prop::Buttons);
}

void ToolbarButton::setValue(bool v)
{
    if (value_ == v)
        return;
    value_ = v;
    toolbar_->changed(prop::Buttons);
}

// ---------------------------------------------------------------------------------------------

Toolbar::Toolbar(Container& parent, std::string name) : Control(parent, std::move(name)) { setTabStop(false); }

ToolbarButton& Toolbar::addButton(std::string key, std::string toolTipText, std::string image)
{
    return insertButton(buttonCount() + 1, std::move(key), std::move(toolTipText), std::move(image));
}

ToolbarButton& Toolbar::addSeparator() { return insertSeparator(buttonCount() + 1); }

ToolbarButton& Toolbar::insertButton(int index, std::string key, std::string toolTipText, std::string image)
{
    auto b = std::make_unique<ToolbarButton>(*this, std::move(key), ToolbarButton::Default);
    // Written straight to the fields, not through the setters, so observers get one notice, from
    // insert, when the button is already in the row.
    b->toolTipText_ = std::move(toolTipText);
    b->image_ = std::move(image);
    return insert(index, std::move(b));
}

ToolbarButton& Toolbar::insertSeparator(int index)
{
    return insert(index, std::make_unique<ToolbarButton>(*this, std::string(), ToolbarButton::Separator));
}

ToolbarButton& Toolbar::insert(int index, std::unique_ptr<ToolbarButton> b)
{
    // Checked before the iterator arithmetic, which is undefined outside the vector. With 7
    // entries, 1 to 8 pass, and 8 appends.
    if (index < 1 || index > buttonCount() + 1)
        throw std::out_of_range(path() + ": no place " + std::to_string(index) + " for a button");
    // The vector moves only the owning pointers, so references to buttons stay valid as the row
    // grows.
    ToolbarButton& added = **buttons_.insert(buttons_.begin() + (index - 1), std::move(b));
    changed(prop::Buttons);
    return added;
}

ToolbarButton& Toolbar::button(int index)
{
    if (index < 1 || index > buttonCount())
        throw std::out_of_range(path() + ": no button " + std::to_string(index));
    return *buttons_[static_cast<std::size_t>(index - 1)];
}

ToolbarButton& Toolbar::button(std::string_view key)
{
    if (ToolbarButton* b = findButton(key))
        return *b;
    throw std::out_of_range(path() + ": no button with key '" + std::string(key) + "'");
}

ToolbarButton* Toolbar::findButton(std::string_view key)
{
    // Duplicate keys are not refused on insertion; the first in row order wins. Separators are
    // skipped, so an empty key cannot match one.
    for (auto& b : buttons_)
        if (!b->isSeparator() && b->key() == key)
            return b.get();
    return nullptr;
}

std::vector<ToolbarButton*> Toolbar::buttons() const
{
    std::vector<ToolbarButton*> out;
    for (const auto& b : buttons_)
        out.push_back(b.get());
    return out;
}

Status Toolbar::userButtonClick(ToolbarButton& button)
{
    const std::string label = "toolbar button \"" + button.key() + "\" of " + path();
    if (&button.toolbar() != this)
        return Status::fail(label + " belongs to another toolbar");
    if (button.isSeparator())
        return Status::fail("a separator of " + path() + " is not a button");
    if (!button.visible())
        return Status::fail(label + " is hidden");
    if (!button.enabled())
        return Status::fail(label + " is disabled");
    // Toggled before the event, so the handler already reads the new pressed state.
    if (button.style() == ToolbarButton::Check)
        button.setValue(!button.value());
    ButtonClick(button);
    return Status::done();
}

} // namespace zirta::ui
