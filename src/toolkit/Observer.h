#pragma once
// What a renderer (the Qt bridge, a test recorder) hears from the model. Every method has an empty
// default; override what you need and attach with Application::addObserver.

#include "toolkit/Types.h"

#include <string_view>

namespace zirta::ui {

class Form;
class Control;

class Observer {
public:
    virtual ~Observer() = default;

    // A form instance was built (its controls exist; Form_Load has not run yet).
    virtual void formCreated(Form&) {}
    // Form_Load has run.
    virtual void formLoaded(Form&) {}
    // The form is being unloaded: it is no longer in the list of loaded forms and is about to be
    // destroyed (now or when the current event ends); Application::formCount() no longer counts it,
    // so a renderer may end the program when the count reaches 0. Drop every pointer into it.
    virtual void formUnloaded(Form&) {}
    virtual void formShown(Form&) {}
    virtual void formHidden(Form&) {}
    // Caption, geometry, enabled, window state, colours, border ... of a form.
    virtual void formChanged(Form&, std::string_view property) {}
    // The stacking order of the visible forms changed; `front` is now on top.
    virtual void zOrderChanged(Form& front) {}
    // A property of a control changed (names in ui::prop, or a control kind's own).
    virtual void controlChanged(Control&, std::string_view property) {}
    // The focused control of a form changed (nullptr: none).
    virtual void focusChanged(Form&, Control* focused) {}
    // A timer was started, stopped or fired: the next due time of the clock may have moved.
    virtual void timersChanged() {}
    virtual void beeped() {}
    // A character typed by the user reaches the control's KeyPress (`keyTyping`) and has been
    // handled, by KeyPress and the control's own action (`keyTyped`): a checker hears what the key
    // changed in between. Enter, Esc and Tab that a button or the Tab order takes are not typed.
    virtual void keyTyping(Control&, int /*keyAscii*/) {}
    virtual void keyTyped(Control&, int /*keyAscii*/) {}
};

} // namespace zirta::ui
