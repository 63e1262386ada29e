#pragma once
// The Qt front end of the window toolkit. The bridge observes the application: every loaded form
// gets a top-level Qt window and every control an adapter that owns its widget. Model changes are
// applied to the widgets with their signals blocked; user input (keys, clicks, menu picks, close
// requests) goes back to the model through the Application's user*() entry points, and the model
// decides. The bridge also drives the model's virtual clock from a real timer.
//
//     ui::Application app;
//     qt::installServices(app);
//     qt::Bridge bridge(app);
//     app.show("Form0entra");
//     return qapp.exec();

#include "toolkit/Observer.h"

#include <QElapsedTimer>
#include <QTimer>

#include <functional>
#include <map>
#include <memory>
#include <string>

class QWidget;

namespace zirta::ui {
class Application;
class Form;
class Control;
} // namespace zirta::ui

namespace zirta::qt {

class FormWindow;
class ControlAdapter;

class Bridge : public ui::Observer {
public:
    // Attaches to the application and builds windows for the forms already loaded.
    explicit Bridge(ui::Application& app);
    ~Bridge() override;
    Bridge(const Bridge&) = delete;
    Bridge& operator=(const Bridge&) = delete;

    ui::Application& app() const { return app_; }

    // Called (once, from the event loop) when the last form has been unloaded.
    std::function<void()> onLastFormUnloaded;
    // When set, a fault of the program caught by guard() goes here instead of to a message box
    // (the random user reports it as a finding).
    std::function<void(const std::string&)> onFault;

    // Whether the model's virtual clock follows real time (the default). Off, time passes only
    // when the model is told so (the random user's `advance`), so that its runs replay alike.
    void setRealTimeClock(bool on);

    // The window of a loaded form, or nullptr.
    FormWindow* window(const ui::Form& form) const;
    QWidget* windowWidget(const ui::Form& form) const;
    // The widget of a control of a loaded form, or nullptr (timers and menu items have none).
    QWidget* widget(const ui::Control& control) const;
    ControlAdapter* adapter(const ui::Control& control) const;
    // The window of the model's front-most enabled form (where dialogs stand), or nullptr.
    QWidget* activeWindow() const;

    // --- the windows against the window manager ---------------------------------------------
    // The user pressed a mouse button on a window, or the window manager activated it (Alt+Tab,
    // its window list), and raised it. When the window takes no input (the backdrop, a window with
    // nothing to act on, a disabled window) and the model keeps a window that takes input in front
    // of it, the model's stacking is put back. Nothing while the program is minimised.
    void windowTaken(const FormWindow& w);
    // Raises the visible windows in the model's order, back to front, and activates the front-most
    // window that takes input (or the open message box or print dialog over them).
    void restack();
    // The window manager minimised a window: every visible window goes with it, so that no window
    // is left on screen that waits for one that went away.
    void minimiseProgram();
    // One of the windows is on screen again: all come back, in the model's order.
    void restoreProgram();
    bool programMinimised() const { return programMinimised_; }

    // Runs a call into the model; an exception it throws is reported instead of escaping into
    // Qt's event loop.
    void guard(const std::function<void()>& fn) const;

    // Lets the virtual clock catch up with real time now (due timers fire).
    void catchUpClock();
    // A key of the user is about to reach the model: while the clock follows real time it catches
    // up first, so that the model sees the time the user let pass between two keys (a file list's
    // search starts afresh after a pause). Without timers running the clock stands still otherwise.
    void keyArrives();

    // --- ui::Observer ------------------------------------------------------------------------
    void formCreated(ui::Form&) override;
    void formUnloaded(ui::Form&) override;
    void formShown(ui::Form&) override;
    void formHidden(ui::Form&) override;
    void formChanged(ui::Form&, std::string_view property) override;
    void zOrderChanged(ui::Form& front) override;
    void controlChanged(ui::Control&, std::string_view property) override;
    void focusChanged(ui::Form&, ui::Control* focused) override;
    void timersChanged() override;
    void beeped() override;

private:
    // Runs `act` on every window of a form, those that an earlier call unloads left out.
    void forEachWindow(void (FormWindow::*act)());
    friend class FormWindow;
    void registerAdapter(const ui::Control& c, ControlAdapter* a);
    void scheduleClock();
    std::int64_t realNow() const;

    ui::Application& app_;
    std::map<const ui::Form*, FormWindow*> windows_;
    std::map<const ui::Control*, ControlAdapter*> adapters_;
    QTimer clockTimer_;
    QElapsedTimer elapsed_;
    std::int64_t clockBase_ = 0;
    bool advancing_ = false;
    bool realTime_ = true;
    bool programMinimised_ = false;
};

} // namespace zirta::qt
