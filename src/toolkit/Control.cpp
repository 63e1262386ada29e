/*
 * Behaviour shared by the controls: registration with container and form, property setters,
 * reachability checks, tab order and focus. A setter that finds a new value stores it, runs the
 * baseChanged hook so that the control can adjust itself, and then tells the observers, who hear
 * nothing until the form is announced. Showing, hiding, enabling and disabling are passed on to
 * the form as well, since it holds the focus and the tab order that these methods edit.
 */
#include "toolkit/Control.h"

#include "toolkit/Application.h"
#include "toolkit/Controls.h"
#include "toolkit/Form.h"

#include <algorithm>

namespace zirta::ui {

namespace {
template <class T>
void eraseValue(std::vector<T*>& v, T* p)
{
    v.erase(std::remove(v.begin(), v.end(), p), v.end());
}
} // namespace

Control::Control(Container& parent, std::string name)
    : name_(std::move(name)), form_(&parent.containerForm()), container_(&parent)
{
    // Container and form keep plain pointers, so both must outlive the control; its destructor
    // takes the entries out again.
    parent.children_.push_back(this);
    form_->controls_.push_back(this);
    form_->tabOrder_.push_back(this);
}

Control::~Control()
{
    eraseValue(container_->children_, this);
    eraseValue(form_->controls_, this);
    eraseValue(form_->tabOrder_, this);
    // Cleared directly, not through setActiveControl(), because the control is already being
    // destroyed.
    if (form_->activeControl_ == this)
        form_->activeControl_ = nullptr;
    if (static_cast<Control*>(form_->defaultButton_) == this)
        form_->defaultButton_ = nullptr;
    if (static_cast<Control*>(form_->cancelButton_) == this)
        form_->cancelButton_ = nullptr;
}

std::string Control::path() const { return form_->name() + "." + name_; }

Application& Control::app() const { return form_->app(); }

void Control::changed(std::string_view property)
{
    if (!form_->announced_)
        return;
    app().notify([&](Observer& o) { o.controlChanged(*this, property); });
}

// With no entry left, tabIndex() reports -1 and setTabIndex() does nothing.
void Control::excludeFromTabOrder() { eraseValue(form_->tabOrder_, this); }

void Control::setLeft(double v) { move(v, top_, width_, height_); }
void Control::setTop(double v) { move(left_, v, width_, height_); }
void Control::setWidth(double v) { move(left_, top_, v, height_); }
void Control::setHeight(double v) { move(left_, top_, width_, v); }
void Control::move(double left, double top) { move(left, top, width_, height_); }

void Control::move(double left, double top, double width, double height)
{
    // Negative sizes become 0 before the comparison, so a width of -5 given to a control already 0
    // wide counts as no change.
    if (width < 0)
        width = 0;
    if (height < 0)
        height = 0;
    if (left == left_ && top == top_ && width == width_ && height == height_)
        return;
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    baseChanged(prop::Geometry);
    changed(prop::Geometry);
}

void Control::setEnabled(bool v)
{
    if (enabled_ == v)
        return;
    enabled_ = v;
    baseChanged(prop::Enabled);
    changed(prop::Enabled);
    // The form is told last, when the hook has run and the new state can be read from the control.
    if (!v)
        form_->controlHiddenOrDisabled(*this);
    else
        form_->controlShownOrEnabled();
}

void Control::mayTakeTypingNow()
{
    if (hasFocus()) {
        // tookFocus() may move the current cell, so takesTyping() is asked only after it.
        tookFocus();
        if (!takesTyping())
            form_->focusedControlStoppedTakingTyping(*this);
    } else if (takesTyping())
        form_->controlCameToTakeTyping(*this);
}

void Control::setVisible(bool v)
{
    if (visible_ == v)
        return;
    visible_ = v;
    baseChanged(prop::Visible);
    changed(prop::Visible);
    if (!v)
        form_->controlHiddenOrDisabled(*this);
    else
        form_->controlShownOrEnabled();
}

bool Control::effectiveEnabled() const { return enabled_ && container_->containerEnabled(); }

bool Control::effectiveVisible() const { return visible_ && container_->containerVisible(); }

bool Control::acceptsInput(std::string* why) const
{
    auto refuse = [&](std::string reason) {
        if (why)
            *why = std::move(reason);
        return false;
    };
    // The checks go from the window inwards, and the control's own flag is tested before its
    // container is named as the reason.
    if (!form_->loaded())
        return refuse("window " + form_->name() + " is not loaded");
    if (!form_->visible())
        return refuse("window " + form_->name() + " is hidden");
    if (!form_->enabled())
        return refuse("window " + form_->name() + " is disabled");
    if (!effectiveVisible()) {
        if (!visible_)
            return refuse(path() + " is hidden");
        return refuse(path() + " is inside a hidden container");
    }
    if (!effectiveEnabled()) {
        if (!enabled_)
            return refuse(path() + " is disabled");
        return refuse(path() + " is inside a disabled container");
    }
    return true;
}

int Control::tabIndex() const
{
    const auto& order = form_->tabOrder_;
    auto it = std::find(order.begin(), order.end(), this);
    return it == order.end() ? -1 : static_cast<int>(it - order.begin());
}

void Control::setTabIndex(int index)
{
    auto& order = form_->tabOrder_;
    auto it = std::find(order.begin(), order.end(), this);
    if (it == order.end())
        return;
    order.erase(it);
    // Clamped after the removal: with 5 controls in the order 4 remain, so index 9 becomes 4 and
    // the control goes last.
    index = std::clamp(index, 0, static_cast<int>(order.size()));
    order.insert(order.begin() + index, this);
    changed(prop::TabIndex);
}

void Control::setTabStop(bool v)
{
    tabStop_ = v;
    changed(prop::TabIndex);
}

// True means that the request was passed to the form. A caller that depends on the focus having
// stayed here asks hasFocus() afterwards, as the option buttons do.
bool Control::setFocus()
{
    if (!canFocus() || !form_->loaded() || !form_->visible() || !form_->enabled())
        return false;
    if (!effectiveVisible() || !effectiveEnabled())
        return false;
    // Counted before the focus moves, so whatever the move sets off already sees the new count.
    ++form_->focusSetByCode_;
    form_->setActiveControl(this);
    return true;
}

bool Control::hasFocus() const { return form_->activeControl() == this; }

void Control::setToolTipText(std::string v)
{
    if (toolTipText_ == v)
        return;
    toolTipText_ = std::move(v);
    changed(prop::ToolTipText);
}

void Control::setFont(const Font& f)
{
    if (font_ == f)
        return;
    font_ = f;
    baseChanged(prop::Font);
    changed(prop::Font);
}

void Control::setFontName(std::string name)
{
    // The change is made on a copy and handed to setFont(), whose comparison of the whole font
    // decides whether anyone is told.
    Font f = font_;
    f.name = std::move(name);
    setFont(f);
}

void Control::setFontSize(double points)
{
    Font f = font_;
    f.size = points;
    setFont(f);
}

void Control::setFontBold(bool v)
{
    Font f = font_;
    f.bold = v;
    setFont(f);
}

void Control::setFontItalic(bool v)
{
    Font f = font_;
    f.italic = v;
    setFont(f);
}

void Control::setFontUnderline(bool v)
{
    Font f = font_;
    f.underline = v;
    setFont(f);
}

void Control::setForeColor(Color c)
{
    if (foreColor_ == c)
        return;
    foreColor_ = c;
    baseChanged(prop::ForeColor);
    changed(prop::ForeColor);
}

void Control::setBackColor(Color c)
{
    if (backColor_ == c)
        return;
    backColor_ = c;
    baseChanged(prop::BackColor);
    changed(prop::BackColor);
}

void Control::userClick() { Click(); }

} // namespace zirta::ui
