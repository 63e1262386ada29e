#pragma once
// The Qt front end under the random user (zirta-explore --qt). It starts Qt (on the off-screen
// platform unless QT_QPA_PLATFORM names another), puts a Bridge on each program run, and after
// every step compares what the windows show with what the model holds: every loaded window shown
// or hidden, enabled, its title, the active window; every control of the shown windows shown,
// enabled, its text (boxes, labels, buttons, list items and selection, grid cells, options and
// check boxes, toolbar buttons); the Qt focus widget against the active form's active control. It
// also sends a user's keys and clicks as Qt events to the widgets, where the adapters hand them to
// the model.
//
// The model's own services stay (the scripted message boxes, the printer, the screen): Qt only
// shows the windows and carries the input. The header holds no Qt type, so that the explorer's
// tool can use it without Qt's headers.
//
//     qt::FrontEndCheck qt(argc, argv);
//     qt.attach(app);                     // after the program's windows are registered
//     driver-or-qt: if (auto s = qt.send(driver, words)) ... else driver step
//     if (auto what = qt.differences()) report(*what);
//     qt.detach();                        // before the application goes

#include "toolkit/Types.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zirta::ui {
class Application;
class Driver;
} // namespace zirta::ui

namespace zirta::qt {

class FrontEndCheck {
public:
    // Starts the Qt application (one per process), or takes up the one already started.
    FrontEndCheck(int& argc, char** argv);
    ~FrontEndCheck();
    FrontEndCheck(const FrontEndCheck&) = delete;
    FrontEndCheck& operator=(const FrontEndCheck&) = delete;

    // A Bridge on the application (its windows built for the forms already loaded), with the
    // virtual clock left to the model; detach() removes it and deletes its windows.
    void attach(ui::Application& app);
    void detach();

    // The step (its words, as the scenario language has them) sent through Qt: `key`, `type` and
    // `clear` as key events to the Qt focus widget (the focus moved as a click gives it by the
    // model first when the control has not got it), `click` and `option` as a mouse click on a
    // button, a check box, a label or a picture, `select`, `cell` and `toolbar` as a click on the
    // item, the cell or the toolbar button. nullopt when the step has no Qt form here (another
    // step, a control the model refuses, an item scrolled out of sight): the caller then runs it
    // on the model.
    std::optional<ui::Status> send(ui::Driver& driver, const std::vector<std::string>& words);

    // Lets Qt handle its pending events (deferred deletes too), then returns the first place
    // where Qt does not show what the model holds, or where input sent through Qt was lost or
    // raised a fault; nullopt when all agree.
    std::optional<std::string> differences();

private:
    struct Impl;
    std::unique_ptr<Impl> d_;
};

} // namespace zirta::qt
