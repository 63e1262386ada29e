/*
 * Carries traffic both ways between a model control and its Qt widget. Model changes enter through
 * sync(), which applies one property, or all of them for an empty name, while the widget's signals
 * are blocked. User input enters through an InputFilter installed by watch(), goes to filter() and
 * its handlers, and reaches the application as key calls run under the bridge's guard. An adapter
 * must be built before it can sync, and after detach() it neither syncs nor forwards input.
 */
#include "qtbridge/Adapters.h"

#include "qtbridge/AdapterKinds.h"
#include "qtbridge/Bridge.h"

#include "toolkit/Application.h"
#include "toolkit/Control.h"
#include "toolkit/Form.h"

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

namespace zirta::qt {

namespace {
// Routes the events of one widget to its adapter. The adapter may go before the widget (the
// window deletes its widgets later): it then clears the pointer.
class InputFilter : public QObject {
public:
    // The parent is the watched widget, so Qt deletes the filter together with it.
    InputFilter(ControlAdapter* adapter, QObject* parent) : QObject(parent), adapter_(adapter) {}
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        return adapter_ ? adapter_->filter(watched, event) : false;
    }
    void forget() { adapter_ = nullptr; }

private:
    ControlAdapter* adapter_;
};

// Registry of the installed filters, shared by all adapters. The guarded pointer turns null when a
// widget takes its filter with it, so an entry can outlast its filter.
std::vector<std::pair<ControlAdapter*, QPointer<InputFilter>>>& filters()
{
    static std::vector<std::pair<ControlAdapter*, QPointer<InputFilter>>> all;
    return all;
}
} // namespace

// No widget yet: create() is pure virtual here and cannot be called from the base constructor, so
// build() does it later.
ControlAdapter::ControlAdapter(Bridge& bridge, ui::Control& control) : control_(&control), bridge_(bridge) {}

ControlAdapter::~ControlAdapter()
{
    auto& all = filters();
    // One adapter may watch several widgets, so the search goes on after a match. Without
    // forget(), a widget that outlives its adapter would send its next event to a dangling
    // pointer.
    for (auto it = all.begin(); it != all.end();) {
        if (it->first == this) {
            if (it->second)
                it->second->forget();
            it = all.erase(it);
        } else {
            ++it;
        }
    }
}

ui::Application& ControlAdapter::app() const { return bridge_.app(); }

void ControlAdapter::build(QWidget* parent)
{
    widget_ = create(parent);
    if (widget_) {
        widget_->setObjectName(qstr(control_->path()));
        // The model owns the focus: Qt never moves it by itself (Tab and clicks go to the model).
        widget_->setFocusPolicy(Qt::NoFocus);
    }
    // Does nothing if create() returned null, as sync() checks for the widget.
    syncAll();
}

void ControlAdapter::watch(QWidget* w)
{
    auto* f = new InputFilter(this, w);
    w->installEventFilter(f);
    filters().emplace_back(this, f);
}

void ControlAdapter::sync(std::string_view property)
{
    if (!control_ || !widget_)
        return;
    // Blocked signals keep a change coming from the model from returning to it as if the user had
    // made it.
    applying([&] { apply(property); });
}

void ControlAdapter::syncAll() { sync({}); }

void ControlAdapter::apply(std::string_view p)
{
    const bool all = p.empty();
    if (all || p == ui::prop::Geometry)
        applyGeometry();
    if (all || p == ui::prop::Visible)
        widget_->setVisible(control_->visible());
    if (all || p == ui::prop::Enabled)
        widget_->setEnabled(control_->enabled());
    if (all || p == ui::prop::Font)
        applyFont(widget_);
    // Either colour rewrites both, because applyColors() fills the whole palette at once.
    if (all || p == ui::prop::ForeColor || p == ui::prop::BackColor)
        applyColors(widget_, true);
    if (all || p == ui::prop::ToolTipText)
        applyToolTip(widget_);
}

void ControlAdapter::applyGeometry()
{
    const ui::Control& c = *control_;
    widget_->setGeometry(px(c.left()), px(c.top()), px(c.width()), px(c.height()));
}

void ControlAdapter::applyFont(QWidget* w) { w->setFont(qfont(control_->font(), w->logicalDpiY())); }

void ControlAdapter::applyColors(QWidget* w, bool background)
{
    QPalette pal = w->palette();
    const QColor fore = qcolor(control_->foreColor());
    // Disabled is left out here, so a disabled widget keeps the style's own text colour; the
    // background below includes it, so the surface does not change when the control is disabled.
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        pal.setColor(group, QPalette::WindowText, fore);
        pal.setColor(group, QPalette::Text, fore);
        pal.setColor(group, QPalette::ButtonText, fore);
    }
    if (background) {
        const QColor back = qcolor(control_->backColor());
        for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            pal.setColor(group, QPalette::Window, back);
            pal.setColor(group, QPalette::Base, back);
            pal.setColor(group, QPalette::Button, back);
        }
    }
    w->setPalette(pal);
}

void ControlAdapter::applyToolTip(QWidget* w) { w->setToolTip(qstr(control_->toolTipText())); }

bool ControlAdapter::filter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        // After detach() the widget can still receive events until Qt deletes it. Swallowing them
        // here lets the handlers count on a non-null control_.
        if (!control_)
            return true;
        return keyPress(static_cast<QKeyEvent*>(event));
    case QEvent::KeyRelease:
        // The model gets no key releases, and the widget must not act on them alone.
        return true;
    case QEvent::InputMethod: {
        // Dead keys and compose sequences arrive as committed text: typed characters like any other.
        auto* im = static_cast<QInputMethodEvent*>(event);
        // Text still being composed has an empty commit string and is dropped; just the finished
        // characters are forwarded.
        if (control_ && !im->commitString().isEmpty())
            forwardKeys(translateText(im->commitString()));
        return true;
    }
    case QEvent::MouseButtonPress:
        if (!control_)
            return true;
        return mousePress(watched, static_cast<QMouseEvent*>(event));
    case QEvent::MouseButtonRelease:
        if (!control_)
            return true;
        return mouseRelease(watched, static_cast<QMouseEvent*>(event));
    case QEvent::MouseButtonDblClick:
        if (!control_)
            return true;
        return mouseDoubleClick(watched, static_cast<QMouseEvent*>(event));
    case QEvent::MouseMove:
        if (!control_)
            return true;
        return mouseMove(watched, static_cast<QMouseEvent*>(event));
    case QEvent::Wheel:
        if (!control_)
            return true;
        return wheel(watched, static_cast<QWheelEvent*>(event));
    // The widget's own context menu or a drop could change its content without the model knowing.
    case QEvent::ContextMenu:
    case QEvent::Drop:
    case QEvent::DragEnter:
    case QEvent::DragMove:
        return true;
    default:
        return false;
    }
}

bool ControlAdapter::keyPress(QKeyEvent* e)
{
    // F10 belongs to the window's menu bar, where there is one (as a lone Alt does): the key goes
    // to the window first, and reaches the control (KeyDown 121) only when the window leaves it.
    if (e->key() == Qt::Key_F10 && e->modifiers() == Qt::NoModifier && widget_ && widget_->window() != widget_) {
        // Accepted beforehand so that the flag read below is the window's answer: a window that
        // does not use the key ignores it, and the key then goes on to the control.
        e->accept();
        QCoreApplication::sendEvent(widget_->window(), e);
        if (e->isAccepted())
            return true;
    }
    forwardKeys(translateKey(*e));
    return true;
}

// By default mouse events stay with the widget; an adapter that forwards them overrides these
// handlers.
bool ControlAdapter::mousePress(QObject*, QMouseEvent*) { return false; }
bool ControlAdapter::mouseRelease(QObject*, QMouseEvent*) { return false; }
bool ControlAdapter::mouseDoubleClick(QObject*, QMouseEvent*) { return false; }
bool ControlAdapter::mouseMove(QObject*, QMouseEvent*) { return false; }
bool ControlAdapter::wheel(QObject*, QWheelEvent*) { return false; }

void ControlAdapter::forwardKeys(const std::vector<KeyInput>& keys)
{
    // With the real-time clock on, this first runs the timers already due, so their effects come
    // before the key's.
    if (!keys.empty())
        bridge_.keyArrives();
    for (const KeyInput& k : keys) {
        // Checked for each key because the one before, or a timer run above, may have unloaded the
        // form. If the first of two characters closes the window, the second is dropped.
        if (!control_)
            return;
        ui::Control& c = *control_;
        // An exception from one key is reported by the guard and does not stop the keys after it.
        bridge_.guard([&] {
            switch (k.kind) {
            case KeyInput::Kind::Press: app().userKeyPress(c, k.code); break;
            case KeyInput::Kind::Down: app().userKeyDown(c, k.code, k.shift); break;
            case KeyInput::Kind::BackTab: app().userBackTab(c); break;
            }
        });
    }
}

std::unique_ptr<ControlAdapter> makeAdapter(Bridge& bridge, ui::Control& c)
{
    const std::string_view kind = c.kind();
    // Null means a kind with no widget, so callers must test for it; an unknown kind gets a
    // placeholder instead.
    if (kind == "Timer" || kind == "Menu")
        return nullptr;
    if (kind == "Label")
        return makeLabelAdapter(bridge, c);
    if (kind == "TextBox")
        return makeTextBoxAdapter(bridge, c);
    if (kind == "CommandButton")
        return makeButtonAdapter(bridge, c);
    if (kind == "OptionButton")
        return makeOptionAdapter(bridge, c);
    if (kind == "CheckBox")
        return makeCheckAdapter(bridge, c);
    if (kind == "ListBox" || kind == "FileListBox")
        return makeListAdapter(bridge, c);
    if (kind == "DriveListBox")
        return makeDriveAdapter(bridge, c);
    if (kind == "DirListBox")
        return makeDirAdapter(bridge, c);
    if (kind == "Frame")
        return makeFrameAdapter(bridge, c);
    if (kind == "PictureBox")
        return makePictureAdapter(bridge, c);
    if (kind == "Image")
        return makeImageAdapter(bridge, c);
    if (kind == "Line")
        return makeLineAdapter(bridge, c);
    if (kind == "Shape")
        return makeShapeAdapter(bridge, c);
    if (kind == "Toolbar")
        return makeToolbarAdapter(bridge, c);
    if (kind == "Grid")
        return makeGridAdapter(bridge, c);
    if (kind == "RichTextBox")
        return makeRichTextAdapter(bridge, c);
    if (kind == "Chart")
        return makeChartAdapter(bridge, c);
    return makePlaceholderAdapter(bridge, c);
}

} // namespace zirta::qt
