#include "toolkit/Form.h"

#include "toolkit/Application.h"
#include "toolkit/Controls.h"
#include "toolkit/Menu.h"

#include <algorithm>

namespace zirta::ui {

namespace {
// Whether a control could hold the focus if its form were shown and enabled: it can take the
// focus, and it and every frame it stands in are visible and enabled.
bool focusableInForm(const Control* c, const Form& form)
{
    if (!c->canFocus())
        return false;
    const Control* x = c;
    while (true) {
        if (!x->visible() || !x->enabled())
            return false;
        const Container* k = &x->container();
        if (k == &form)
            return true;
        x = dynamic_cast<const Control*>(k);
        if (!x)
            return true;
    }
}
} // namespace

Form::Form(Application& app) : app_(&app), name_(app.constructingName_) {}

Form::Form(Application& app, std::string name) : app_(&app), name_(std::move(name)) {}

Form::~Form() = default;

void Form::changed(std::string_view property)
{
    if (!announced_)
        return;
    app_->notify([&](Observer& o) { o.formChanged(*this, property); });
}

void Form::setCaption(std::string v)
{
    if (caption_ == v)
        return;
    caption_ = std::move(v);
    changed(prop::Caption);
}

double Form::left() const { return windowState_ == WindowState::Maximized ? 0 : left_; }
double Form::top() const { return windowState_ == WindowState::Maximized ? 0 : top_; }
double Form::width() const { return windowState_ == WindowState::Maximized ? app_->screen().width : width_; }
double Form::height() const { return windowState_ == WindowState::Maximized ? app_->screen().height : height_; }

void Form::setLeft(double v) { move(v, top_, width_, height_); }
void Form::setTop(double v) { move(left_, v, width_, height_); }
void Form::setWidth(double v) { move(left_, top_, v, height_); }
void Form::setHeight(double v) { move(left_, top_, width_, v); }
void Form::move(double left, double top) { move(left, top, width_, height_); }

void Form::move(double left, double top, double width, double height)
{
    width = std::max(0.0, width);
    height = std::max(0.0, height);
    const bool sized = width != width_ || height != height_;
    if (!sized && left == left_ && top == top_)
        return;
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    changed(prop::Geometry);
    if (sized && windowState_ == WindowState::Normal)
        resized();
}

namespace {
double borderOf(BorderStyle s, const FrameMetrics& m)
{
    switch (s) {
    case BorderStyle::None: return 0;
    case BorderStyle::Sizable:
    case BorderStyle::SizableToolWindow: return m.sizableBorder;
    default: return m.fixedBorder;
    }
}
} // namespace

// Height of the title bar: none without a border, nor when there is neither caption nor close box.
static double captionOf(const Form& f, const FrameMetrics& m)
{
    if (f.borderStyle() == BorderStyle::None)
        return 0;
    if (f.caption().empty() && !f.controlBox())
        return 0;
    if (f.borderStyle() == BorderStyle::FixedToolWindow || f.borderStyle() == BorderStyle::SizableToolWindow)
        return m.toolCaptionHeight;
    return m.captionHeight;
}

double Form::clientWidth() const
{
    return std::max(0.0, width() - 2 * borderOf(borderStyle_, app_->frameMetrics()));
}

double Form::clientHeight() const
{
    const FrameMetrics& m = app_->frameMetrics();
    return std::max(0.0, height() - captionOf(*this, m) - 2 * borderOf(borderStyle_, m));
}

void Form::setClientSize(double width, double height)
{
    const FrameMetrics& m = app_->frameMetrics();
    const double b = borderOf(borderStyle_, m);
    move(left_, top_, width + 2 * b, height + captionOf(*this, m) + 2 * b);
}

void Form::centre()
{
    const ScreenMetrics& s = app_->screen();
    move((s.width - width_) / 2, (s.height - height_) / 2);
}

void Form::setEnabled(bool v)
{
    if (enabled_ == v)
        return;
    enabled_ = v;
    changed(prop::Enabled);
    if (v)
        controlShownOrEnabled();
}

void Form::setVisible(bool v)
{
    if (v)
        show();
    else
        hide();
}

void Form::setWindowState(WindowState s)
{
    if (windowState_ == s)
        return;
    windowState_ = s;
    changed(prop::WindowState);
    changed(prop::Geometry);
    resized();
}

void Form::setBorderStyle(BorderStyle s)
{
    borderStyle_ = s;
    changed(prop::Style);
}

void Form::setControlBox(bool v)
{
    controlBox_ = v;
    changed(prop::Style);
}

void Form::setMinButton(bool v)
{
    minButton_ = v;
    changed(prop::Style);
}

void Form::setMaxButton(bool v)
{
    maxButton_ = v;
    changed(prop::Style);
}

void Form::setBackColor(Color c)
{
    if (backColor_ == c)
        return;
    backColor_ = c;
    changed(prop::BackColor);
}

void Form::setForeColor(Color c)
{
    if (foreColor_ == c)
        return;
    foreColor_ = c;
    changed(prop::ForeColor);
}

void Form::setFont(const Font& f)
{
    font_ = f;
    changed(prop::Font);
}

void Form::setIcon(std::string v)
{
    icon_ = std::move(v);
    changed(prop::Picture);
}

void Form::setDefaultButton(CommandButton* b)
{
    defaultButton_ = b;
    changed(prop::Style);
}

void Form::setCancelButton(CommandButton* b)
{
    cancelButton_ = b;
    changed(prop::Style);
}

void Form::show() { app_->show(*this); }
void Form::hide() { app_->hide(*this); }
bool Form::unload() { return app_->unload(*this); }

Control* Form::control(std::string_view name) const
{
    for (Control* c : controls_)
        if (c->name() == name)
            return c;
    return nullptr;
}

std::vector<MenuItem*> Form::menus() const
{
    std::vector<MenuItem*> out;
    for (Control* c : controls_)
        if (auto* m = dynamic_cast<MenuItem*>(c); m && !m->parentItem())
            out.push_back(m);
    return out;
}

void Form::setTabOrder(std::initializer_list<Control*> controls)
{
    int index = 0;
    for (Control* c : controls)
        c->setTabIndex(index++);
}

void Form::setDesignTabOrder(std::initializer_list<Control*> controls)
{
    setDesignTabOrder(std::vector<Control*>(controls));
}

void Form::setDesignTabOrder(const std::vector<Control*>& controls)
{
    int index = 0;
    for (Control* c : controls)
        c->setTabIndex(index++);
    designTabOrder_ = controls;
}

bool Form::canHoldFocus(const Control& c) const { return focusableInForm(&c, *this); }

bool Form::isTabStop(const Control& c) const
{
    // A control that offers the keys nothing now (a grid with no cell below its captions) is passed
    // over, both ways: a key typed there would only be refused.
    if (!c.tabStop() || !focusableInForm(&c, *this) || !c.offersInput())
        return false;
    const auto* option = dynamic_cast<const OptionButton*>(&c);
    if (!option)
        return true;
    // A group is one Tab stop: its chosen option, else its first one that can take the focus.
    const OptionButton* first = nullptr;
    for (Control* x : tabOrder_) {
        auto* o = dynamic_cast<OptionButton*>(x);
        if (!o || &o->container() != &c.container() || !o->tabStop() || !focusableInForm(o, *this))
            continue;
        if (o->value())
            return o == option;
        if (!first)
            first = o;
    }
    return first == option;
}

Control* Form::nextInTabOrder(Control* from, bool backwards) const
{
    const int n = static_cast<int>(tabOrder_.size());
    if (n == 0)
        return nullptr;
    int start = -1;
    for (int i = 0; i < n; ++i)
        if (tabOrder_[static_cast<std::size_t>(i)] == from)
            start = i;
    if (start < 0)
        start = backwards ? 0 : n - 1;
    const Container* fromGroup = dynamic_cast<OptionButton*>(from) ? &from->container() : nullptr;
    for (int step = 1; step <= n; ++step) {
        int i = backwards ? (start - step + n * 2) % n : (start + step) % n;
        Control* c = tabOrder_[static_cast<std::size_t>(i)];
        if (c == from || !isTabStop(*c))
            continue;
        if (fromGroup && dynamic_cast<OptionButton*>(c) && &c->container() == fromGroup)
            continue; // Tab leaves the group it is in
        return c;
    }
    return nullptr;
}

Control* Form::firstTabStop() const
{
    if (firstFocus_ && isTabStop(*firstFocus_))
        return firstFocus_;
    Control* first = nullptr;
    for (Control* c : tabOrder_) {
        if (!isTabStop(*c))
            continue;
        if (c->takesTyping())
            return c;
        if (!first)
            first = c;
    }
    return first;
}

void Form::setActiveControl(Control* c)
{
    focusByFirstRule_ = false;
    if (activeControl_ == c)
        return; // a current cell a window put on a caption of its focused grid stays
    Control* old = activeControl_;
    activeControl_ = c;
    if (announced_)
        app_->notify([&](Observer& o) { o.focusChanged(*this, c); });
    DispatchScope scope;
    if (c)
        c->tookFocus();
    if (old)
        old->LostFocus();
    if (c && activeControl_ == c)
        c->GotFocus();
}

void Form::resized()
{
    if (!loaded_ || !everShown_)
        return;
    DispatchScope scope;
    Form_Resize();
}

void Form::controlHiddenOrDisabled(Control& c)
{
    if (!activeControl_)
        return;
    // Is the focused control c, or inside c?
    bool affected = false;
    for (Control* x = activeControl_; x;) {
        if (x == &c) {
            affected = true;
            break;
        }
        Container* k = &x->container();
        if (k == this)
            break;
        x = dynamic_cast<Control*>(k);
    }
    if (!affected || focusableInForm(activeControl_, *this))
        return;
    // The focus moves on to the next control in tab order, as it does on screen.
    Control* next = nextInTabOrder(activeControl_);
    setActiveControl(next);
}

// A window on show that takes input keeps a control with the focus while one can hold it: when its
// focused control went away with nothing after it (the report window's setup boxes and buttons,
// hidden for the preview), the first control that comes back or is shown takes the focus, so that
// the keys reach the window again.
void Form::controlShownOrEnabled()
{
    if (activeControl_ || !loaded_ || !visible_ || !enabled_ || !everShown_ || inLoad_)
        return;
    if (Control* c = firstTabStop())
        setActiveControl(c);
}

// The focus of a window laid out just after it is shown (the plane frame's data grids get their rows
// from the module window once on show, the polygonal slab's vertices likewise) rests where the
// first-focus rule put it on the layout it was shown with; a grid that comes to take typing while no
// one has moved the focus since, and that the rule now puts first, takes it, so that what a user
// types at once goes into the first data cell of the window as laid out.
void Form::controlCameToTakeTyping(Control& c)
{
    if (!focusByFirstRule_ || !activeControl_ || activeControl_ == &c || &c != firstTabStop())
        return;
    setActiveControl(&c);
    if (activeControl_ == &c)
        focusByFirstRule_ = true;
}

// The reverse: a grid that held the focus by the first-focus rule, laid out again with no data row
// just after the showing (the plane frame's bays grid of a one-column frame, shown again after a
// frame of more columns), takes no typing any more; the focus goes where the rule puts it now (the
// next grid that takes typing, or the first control that offers the keys something when no grid
// has a row), so that what a user types at once is not lost on a grid with no cell.
void Form::focusedControlStoppedTakingTyping(Control& c)
{
    if (!focusByFirstRule_ || activeControl_ != &c || c.takesTyping())
        return;
    Control* first = firstTabStop();
    if (!first || first == &c)
        return;
    setActiveControl(first);
    if (activeControl_ == first)
        focusByFirstRule_ = true;
}

} // namespace zirta::ui
