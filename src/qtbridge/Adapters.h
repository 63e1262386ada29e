#pragma once
// One adapter per control kind. An adapter owns (through Qt's parent) the widget of one control,
// applies the control's properties to it with the widget's signals blocked, and forwards the
// user's input on that widget to the model. Adapters decide nothing: what a key or a click does is
// the model's business, and the widget then shows what the model holds.

#include "qtbridge/Convert.h"

#include <QPointer>
#include <QWidget>

#include <memory>
#include <string_view>
#include <vector>

class QEvent;
class QKeyEvent;
class QMouseEvent;
class QWheelEvent;

namespace zirta::ui {
class Application;
class Control;
class Form;
} // namespace zirta::ui

namespace zirta::qt {

class Bridge;

class ControlAdapter {
public:
    ControlAdapter(Bridge& bridge, ui::Control& control);
    virtual ~ControlAdapter();
    ControlAdapter(const ControlAdapter&) = delete;
    ControlAdapter& operator=(const ControlAdapter&) = delete;

    // Builds the widget under `parent` and applies every property.
    void build(QWidget* parent);
    // The control, or nullptr once its form has been unloaded.
    ui::Control* control() const { return control_; }
    QWidget* widget() const { return widget_; }
    // Where the control's children go (a frame's inside).
    virtual QWidget* childParent() { return widget_; }
    // The widget that takes the keyboard focus for the control.
    virtual QWidget* focusWidget() { return widget_; }
    // Drawn on its container's surface, below every windowed control (labels, images, lines,
    // shapes), as the classic runtime draws them.
    virtual bool lightweight() const { return false; }

    // A property of the control changed (ui::prop names); applies it to the widget.
    void sync(std::string_view property);
    void syncAll();
    // The form was unloaded: the control is gone, the widget goes with its window.
    virtual void detach() { control_ = nullptr; }
    // The container's inside changed size (a toolbar follows the window's width).
    virtual void containerResized() {}
    // The model has just moved its window's focus to this control (from another control or none).
    virtual void focusArrived() {}

    // Event filter of the adapter's widgets (installed by watch()).
    bool filter(QObject* watched, QEvent* event);

protected:
    Bridge& bridge() const { return bridge_; }
    ui::Application& app() const;

    virtual QWidget* create(QWidget* parent) = 0;
    // Applies one property; `all` is true while applying every property after creation.
    virtual void apply(std::string_view property);
    // Forwards input; return true to keep the event from the widget's own handling.
    virtual bool keyPress(QKeyEvent* e);
    virtual bool mousePress(QObject* watched, QMouseEvent* e);
    virtual bool mouseRelease(QObject* watched, QMouseEvent* e);
    virtual bool mouseDoubleClick(QObject* watched, QMouseEvent* e);
    virtual bool mouseMove(QObject* watched, QMouseEvent* e);
    virtual bool wheel(QObject* watched, QWheelEvent* e);

    // Routes the key, mouse and input-method events of `w` through filter().
    void watch(QWidget* w);
    // Sends key inputs to the model, stopping when the control goes away.
    void forwardKeys(const std::vector<KeyInput>& keys);
    // Runs `fn` with the widget's signals blocked and the applying flag set.
    template <class Fn>
    void applying(Fn&& fn);
    bool isApplying() const { return applying_ > 0; }

    // Common look: geometry from twips, visibility, enabled state, font, colours, tool tip.
    virtual void applyGeometry();
    void applyFont(QWidget* w);
    void applyColors(QWidget* w, bool background);
    void applyToolTip(QWidget* w);

    ui::Control* control_;

private:
    Bridge& bridge_;
    QPointer<QWidget> widget_;
    int applying_ = 0;
};

template <class Fn>
void ControlAdapter::applying(Fn&& fn)
{
    ++applying_;
    const bool blocked = widget_ ? widget_->blockSignals(true) : false;
    fn();
    if (widget_)
        widget_->blockSignals(blocked);
    --applying_;
}

// The adapter of a control kind, or nullptr for kinds without a widget (timers, menu items).
std::unique_ptr<ControlAdapter> makeAdapter(Bridge& bridge, ui::Control& control);

} // namespace zirta::qt
