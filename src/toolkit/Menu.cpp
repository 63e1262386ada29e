/*
 * Links menu items into a tree of plain pointers that owns nothing: a sub-item adds itself to its
 * parent's list when built and takes itself out when destroyed. Setters store the value, then
 * notify through changed(). The effective state of an item is found by walking up parent_ to the
 * top and then asking the form.
 */
#include "toolkit/Menu.h"

#include "toolkit/Captions.h"
#include "toolkit/Form.h"

#include <algorithm>

namespace zirta::ui {

MenuItem::MenuItem(Form& form, std::string name) : Control(form, std::move(name)) { excludeFromTabOrder(); }

MenuItem::MenuItem(MenuItem& parent, std::string name) : Control(parent.form(), std::move(name)), parent_(&parent)
{
    excludeFromTabOrder();
    parent.items_.push_back(this);
}

MenuItem::~MenuItem()
{
    if (parent_)
        parent_->items_.erase(std::remove(parent_->items_.begin(), parent_->items_.end(), this), parent_->items_.end());
    // Children that outlive this item become parentless, so their own destructors and upward walks
    // don't follow a dangling pointer.
    for (MenuItem* child : items_)
        child->parent_ = nullptr;
}

void MenuItem::setCaption(std::string v)
{
    if (caption_ == v)
        return;
    caption_ = std::move(v);
    changed(prop::Caption);
}

void MenuItem::setChecked(bool v)
{
    if (checked_ == v)
        return;
    checked_ = v;
    changed(prop::Value);
}

void MenuItem::setShortcut(std::string v)
{
    shortcut_ = std::move(v);
    changed(prop::Caption);
}

std::string MenuItem::plainCaption() const { return plainCaption(caption_); }

std::string MenuItem::plainCaption(std::string_view caption)
{
    const std::string out = captionAsDrawn(caption);
    const auto first = out.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    // A non-blank character exists here, so last is valid: "  Novo " gives first 2, last 5 and
    // length 4.
    const auto last = out.find_last_not_of(' ');
    return out.substr(first, last - first + 1);
}

bool MenuItem::effectiveEnabled() const
{
    for (const MenuItem* m = this; m; m = m->parent_)
        if (!m->enabled())
            return false;
    return form().enabled();
}

bool MenuItem::effectiveVisible() const
{
    for (const MenuItem* m = this; m; m = m->parent_)
        if (!m->visible())
            return false;
    return form().visible();
}

} // namespace zirta::ui
