#include "qtbridge/Bridge.h"

#include "qtbridge/Adapters.h"
#include "qtbridge/Convert.h"
#include "qtbridge/FormWindow.h"

#include "toolkit/Application.h"
#include "toolkit/Form.h"
#include "toolkit/Menu.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPointer>
#include <QWindow>

#include <algorithm>
#include <iostream>

namespace zirta::qt {

Bridge::Bridge(ui::Application& app) : app_(app)
{
    elapsed_.start();
    clockBase_ = app_.clock().now();
    clockTimer_.setSingleShot(true);
    clockTimer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&clockTimer_, &QTimer::timeout, [this] { catchUpClock(); });
    app_.addObserver(this);
    // Forms loaded before the bridge came: their windows, shown back to front.
    for (ui::Form* f : app_.forms())
        formCreated(*f);
    for (ui::Form* f : app_.zOrder())
        formShown(*f);
    scheduleClock();
}

Bridge::~Bridge()
{
    app_.removeObserver(this);
    clockTimer_.stop();
    adapters_.clear();
    auto windows = std::move(windows_);
    windows_.clear();
    for (auto& [form, w] : windows) {
        w->detach();
        delete w;
    }
}

FormWindow* Bridge::window(const ui::Form& form) const
{
    auto it = windows_.find(&form);
    return it == windows_.end() ? nullptr : it->second;
}

QWidget* Bridge::windowWidget(const ui::Form& form) const { return window(form); }

ControlAdapter* Bridge::adapter(const ui::Control& control) const
{
    auto it = adapters_.find(&control);
    return it == adapters_.end() ? nullptr : it->second;
}

QWidget* Bridge::widget(const ui::Control& control) const
{
    ControlAdapter* a = adapter(control);
    return a ? a->widget() : nullptr;
}

QWidget* Bridge::activeWindow() const
{
    // The front-most window that takes input: a dialog over a disabled window would be disabled too.
    const std::vector<ui::Form*> order = app_.zOrder();
    for (auto it = order.rbegin(); it != order.rend(); ++it)
        if (FormWindow* w = window(**it); w && w->isVisible() && (*it)->enabled())
            return w;
    return nullptr;
}

namespace {

// Whether the user can act on the form: it is enabled and has a menu or a control that can take
// the focus. The backdrop (a picture), the start-up and exit windows and a disabled window cannot.
bool takesInput(const ui::Form& f)
{
    if (!f.enabled())
        return false;
    for (const ui::MenuItem* m : f.menus())
        if (m->visible() && m->enabled())
            return true;
    for (const ui::Control* c : f.controls())
        if (f.canHoldFocus(*c))
            return true;
    return false;
}

// The off-screen platform (tests, screenshots) has no stacking and no window manager.
bool hasWindowManager()
{
    static const bool stacking = QGuiApplication::platformName() != QLatin1String("offscreen");
    return stacking;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// The windows against the window manager. Stacking follows the model: its front window is raised
// and activated when it changes (zOrderChanged). A window manager raises and activates the window
// the user clicks, or picks with Alt+Tab or from its window list; when that window takes no input,
// the windows the model keeps in front of it are raised again, so that neither the backdrop nor a
// disabled window ever buries the program's windows.

void Bridge::windowTaken(const FormWindow& w)
{
    if (!hasWindowManager() || programMinimised_ || !w.form())
        return;
    const ui::Form& f = *w.form();
    if (takesInput(f))
        return;
    const std::vector<ui::Form*> order = app_.zOrder();
    const auto it = std::find(order.begin(), order.end(), &f);
    if (it != order.end() && std::any_of(it + 1, order.end(), [](const ui::Form* g) { return takesInput(*g); }))
        restack();
}

void Bridge::restack()
{
    if (!hasWindowManager() || programMinimised_)
        return;
    QWidget* target = nullptr;
    for (ui::Form* f : app_.zOrder()) {
        FormWindow* w = window(*f);
        if (!w || !w->isVisible() || w->isMinimized())
            continue;
        w->raise();
        if (takesInput(*f))
            target = w;
    }
    // A message box or Qt's print dialog stands over the program's windows and keeps the input.
    if (QWidget* modal = QApplication::activeModalWidget(); modal && modal->isVisible()) {
        modal->raise();
        target = modal;
    }
    // Asked of the window manager even when Qt still takes the window for the active one: the
    // event being handled may come before the focus change the window manager made for it.
    if (target)
        if (QWindow* handle = target->windowHandle())
            handle->requestActivate();
}

void Bridge::forEachWindow(void (FormWindow::*act)())
{
    // Held by guarded pointers: restoring a form runs its Form_Resize, which may unload windows.
    std::vector<QPointer<FormWindow>> all;
    for (auto& [form, w] : windows_)
        all.emplace_back(w);
    for (const QPointer<FormWindow>& w : all)
        if (w)
            ((*w).*act)();
}

void Bridge::minimiseProgram()
{
    programMinimised_ = true;
    forEachWindow(&FormWindow::minimiseWithProgram);
}

void Bridge::restoreProgram()
{
    programMinimised_ = false;
    forEachWindow(&FormWindow::restoreWithProgram);
    restack();
}

void Bridge::registerAdapter(const ui::Control& c, ControlAdapter* a) { adapters_[&c] = a; }

void Bridge::guard(const std::function<void()>& fn) const
{
    try {
        fn();
    } catch (const std::exception& e) {
        if (onFault) {
            onFault(e.what());
            return;
        }
        // A fault of the program, not of the user's input: say so and keep the program alive.
        std::cerr << "zirta: " << e.what() << "\n";
        QMessageBox::critical(activeWindow(), QStringLiteral("ZIRTA"),
                              QStringLiteral("Erro interno do programa:\n") + QString::fromUtf8(e.what()));
    }
}

// ---------------------------------------------------------------------------------------------
// Forms

void Bridge::formCreated(ui::Form& form)
{
    if (windows_.count(&form))
        return;
    windows_[&form] = new FormWindow(*this, form);
}

void Bridge::formUnloaded(ui::Form& form)
{
    FormWindow* w = window(form);
    if (!w)
        return;
    windows_.erase(&form);
    for (auto it = adapters_.begin(); it != adapters_.end();)
        it = &it->first->form() == &form ? adapters_.erase(it) : std::next(it);
    w->detach();
    w->hide();
    // Its widgets may be the ones whose events are being handled now.
    w->deleteLater();
    if (app_.formCount() == 0)
        QTimer::singleShot(0, &clockTimer_, [this] { // dropped if the bridge goes first
            if (app_.formCount() == 0 && onLastFormUnloaded)
                onLastFormUnloaded();
        });
}

void Bridge::formShown(ui::Form& form)
{
    if (FormWindow* w = window(form))
        w->showForm();
}

void Bridge::formHidden(ui::Form& form)
{
    if (FormWindow* w = window(form))
        w->hideForm();
}

void Bridge::formChanged(ui::Form& form, std::string_view property)
{
    if (FormWindow* w = window(form))
        w->syncForm(property);
}

void Bridge::zOrderChanged(ui::Form& front)
{
    if (FormWindow* w = window(front); w && w->isVisible())
        w->bringToFront();
}

void Bridge::controlChanged(ui::Control& control, std::string_view property)
{
    if (FormWindow* w = window(control.form()))
        w->syncControl(control, property);
}

void Bridge::focusChanged(ui::Form& form, ui::Control*)
{
    if (FormWindow* w = window(form))
        w->applyFocus();
}

void Bridge::beeped() { QApplication::beep(); }

// ---------------------------------------------------------------------------------------------
// The virtual clock follows real time.

std::int64_t Bridge::realNow() const { return clockBase_ + elapsed_.elapsed(); }

void Bridge::timersChanged()
{
    if (!advancing_)
        scheduleClock();
}

void Bridge::catchUpClock()
{
    if (advancing_)
        return; // a timer's handler is still running (a message box of it is open)
    advancing_ = true;
    guard([this] { app_.clock().advanceTo(realNow()); });
    advancing_ = false;
    scheduleClock();
}

void Bridge::keyArrives()
{
    if (realTime_)
        catchUpClock();
}

void Bridge::setRealTimeClock(bool on)
{
    realTime_ = on;
    scheduleClock();
}

void Bridge::scheduleClock()
{
    if (!realTime_) {
        clockTimer_.stop();
        return;
    }
    const std::optional<std::int64_t> due = app_.clock().nextDue();
    if (!due) {
        clockTimer_.stop();
        return;
    }
    const std::int64_t now = std::max(realNow(), app_.clock().now());
    const std::int64_t delay = std::max<std::int64_t>(0, *due - now);
    clockTimer_.start(static_cast<int>(std::min<std::int64_t>(delay, 24LL * 3600 * 1000)));
}

} // namespace zirta::qt
