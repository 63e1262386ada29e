/*
 * Owns the windows of the program, drives their life from registered factory to destruction, and
 * turns user input into control events. load builds a window, show makes it visible and settles
 * the focus, hide only takes it off show, and unload removes it. forms_ owns the loaded windows,
 * zOrder_ lists the visible ones from back to front, and deferred_ keeps unloaded ones alive until
 * the running event ends. Handlers may hide or unload the window they belong to, which is why
 * loaded_ and visible_ are tested again after they run.
 */
#include "toolkit/Application.h"

#include "toolkit/Controls.h"
#include "toolkit/Menu.h"
#include "toolkit/Toolbar.h"

#include <algorithm>
#include <stdexcept>

namespace zirta::ui {

namespace detail {
std::vector<Application*>& liveApplications();
}

Application::Application()
    : messageBoxes_(std::make_unique<ScriptedMessageBoxes>()),
      clock_(*this),
      metrics_(std::make_unique<ArialMetrics>()),
      metricsProxy_(metrics_.get()),
      printerBackend_(std::make_unique<KeepingPrinterBackend>()),
      printer_(&metricsProxy_),
      registry_(std::make_unique<Registry>()),
      launcher_(std::make_unique<ProgramLauncher>()),
      pictureSaver_(std::make_unique<PictureSaver>()),
      clipboard_(std::make_unique<Clipboard>())
{
    // The casts hold because the initialisers above have just made these very types. scripted_ and
    // keeping_ only borrow; the setters below renew them and leave them null when the new service
    // is of another kind.
    scripted_ = static_cast<ScriptedMessageBoxes*>(messageBoxes_.get());
    keeping_ = static_cast<KeepingPrinterBackend*>(printerBackend_.get());
    printer_.setBackend(printerBackend_.get());
    printer_.setTwipsPerPixel(screen_.twipsPerPixelX);
    detail::liveApplications().push_back(this);
}

Application::~Application()
{
    auto& apps = detail::liveApplications();
    apps.erase(std::remove(apps.begin(), apps.end(), this), apps.end());
    // Forms go first: their timers and controls still talk to the clock and the services.
    observers_.clear();
    deferred_.clear();
    zOrder_.clear();
    // Newest window first, without Form_QueryUnload or Form_Unload. loaded_ is cleared beforehand
    // so that code running during the destruction sees the window as gone.
    while (!forms_.empty()) {
        forms_.back()->loaded_ = false;
        forms_.pop_back();
    }
}

// ---------------------------------------------------------------------------------------------
// Registry of forms

void Application::registerForm(std::string name, Factory factory)
{
    factories_[std::move(name)] = std::move(factory);
}

bool Application::isRegistered(std::string_view name) const { return factories_.find(name) != factories_.end(); }

std::vector<std::string> Application::registeredNames() const
{
    std::vector<std::string> out;
    for (const auto& [name, f] : factories_)
        out.push_back(name);
    return out;
}

Form* Application::find(std::string_view name) const
{
    for (const auto& f : forms_)
        if (f->name() == name)
            return f.get();
    return nullptr;
}

std::vector<Form*> Application::forms() const
{
    std::vector<Form*> out;
    out.reserve(forms_.size());
    for (const auto& f : forms_)
        out.push_back(f.get());
    return out;
}

std::vector<Form*> Application::zOrder() const { return zOrder_; }

Form* Application::activeForm() const { return zOrder_.empty() ? nullptr : zOrder_.back(); }

// ---------------------------------------------------------------------------------------------
// Life cycle of forms

Form& Application::load(std::string_view name)
{
    // A loaded window is returned as it is, so Form_Load runs once per loading and not once per
    // call.
    if (Form* f = find(name))
        return *f;
    auto it = factories_.find(name);
    if (it == factories_.end())
        throw std::invalid_argument("no window registered under the name '" + std::string(name) + "'");

    DispatchScope scope;
    // Set only while the factory runs, and cleared on an exception too, so that a failed build
    // leaves no name behind for the next.
    constructingName_ = std::string(name);
    std::unique_ptr<Form> built;
    try {
        built = it->second(*this);
    } catch (...) {
        constructingName_.clear();
        throw;
    }
    constructingName_.clear();
    built->name_ = std::string(name);
    Form& f = *built;
    f.loaded_ = true;
    // In forms_ before Form_Load runs, so a handler that asks for this window by name gets it
    // instead of building a second one.
    forms_.push_back(std::move(built));
    f.announced_ = true;
    notify([&](Observer& o) { o.formCreated(f); });
    for (Control* c : f.controls())
        if (auto* t = dynamic_cast<Timer*>(c))
            t->restart();

    f.inLoad_ = true;
    f.Form_Load();
    f.inLoad_ = false;
    // f can still be read after such an unload because unload parks the window in deferred_ rather
    // than destroying it at once.
    if (!f.loaded_)
        throw std::logic_error("window '" + std::string(name) + "' unloaded itself while loading");
    notify([&](Observer& o) { o.formLoaded(f); });
    return f;
}

Form& Application::show(std::string_view name)
{
    DispatchScope scope;
    Form& f = load(name);
    show(f);
    return f;
}

void Application::show(Form& f)
{
    if (!f.loaded_)
        return;
    DispatchScope scope;
    const bool wasFront = activeForm() == &f;
    const bool showing = !f.visible_;
    const std::uint64_t focusMovesBefore = f.focusSetByCode_;
    if (showing) {
        f.visible_ = true;
        zOrder_.push_back(&f);
        notify([&](Observer& o) { o.formShown(f); });
    } else {
        bringToFront(f);
    }
    if (!f.everShown_) {
        f.everShown_ = true;
        f.Form_Resize();
        if (!f.loaded_ || !f.visible_)
            return;
    }
    if (!wasFront) {
        notify([&](Observer& o) { o.zOrderChanged(f); });
        f.Form_Activate();
        if (!f.loaded_ || !f.visible_)
            return;
    } else if (!showing) {
        // In front in the model, but on screen the user may have brought another window that takes
        // input over it (a module window clicked over its result window): a showing raises it there
        // too, or a calculation's results would update behind the window the user acts on.
        notify([&](Observer& o) { o.zOrderChanged(f); });
    }
    // Every showing puts the focus where typing goes, as the first one does, unless the window's own
    // handlers put it somewhere during the showing: what held the focus when the window was hidden (the
    // button that hid it, or the control the focus moved on to when that button was disabled) is no
    // place for the keys a user types at once. A window on show brought to the front keeps its focused
    // control while that can hold the focus and offers the keys something.
    Control* focus = f.activeControl();
    // If the count was 4 at entry and Form_Activate set the focus, it is 5 now and the handler's
    // choice stands, provided that control can still hold the focus and offers input.
    if (showing && f.focusSetByCode_ == focusMovesBefore)
        firstFocus(f);
    else if (!focus || !f.canHoldFocus(*focus) || !focus->offersInput())
        firstFocus(f);
    else
        focus->tookFocus();
}

void Application::bringToFront(Form& f)
{
    // A hidden window is not in zOrder_ and is left alone. The order changes silently: telling
    // observers is up to the caller.
    auto it = std::find(zOrder_.begin(), zOrder_.end(), &f);
    if (it == zOrder_.end() || it + 1 == zOrder_.end())
        return;
    zOrder_.erase(it);
    zOrder_.push_back(&f);
}

void Application::firstFocus(Form& f)
{
    Control* c = f.firstTabStop();
    // With no tab stop, c is null and is passed on as such. The test after it catches a focus that
    // ended up elsewhere, for instance through a handler, and leaves it there.
    f.setActiveControl(c);
    if (c && f.activeControl() == c) {
        f.focusByFirstRule_ = true;
        c->tookFocus(); // also when it held the focus already: a showing puts the keys in a data cell
    }
}

void Application::hide(std::string_view name)
{
    if (Form* f = find(name))
        hide(*f);
}

void Application::hide(Form& f)
{
    if (!f.visible_)
        return;
    f.visible_ = false;
    zOrder_.erase(std::remove(zOrder_.begin(), zOrder_.end(), &f), zOrder_.end());
    if (f.announced_)
        notify([&](Observer& o) { o.formHidden(f); });
    // The window now in front is announced, but its Form_Activate is not run here.
    if (Form* front = activeForm())
        notify([&](Observer& o) { o.zOrderChanged(*front); });
}

bool Application::unload(std::string_view name, int mode)
{
    Form* f = find(name);
    return f ? unload(*f, mode) : false;
}

bool Application::unload(Form& f, int mode)
{
    // unloading_ stops a handler that unloads its own window from starting a second round inside
    // the first.
    if (!f.loaded_ || f.unloading_)
        return false;
    DispatchScope scope;
    f.unloading_ = true;
    int cancel = 0;
    // Either handler can refuse by setting cancel to non-zero; a refusal by the first skips the
    // second, and the window stays loaded.
    f.Form_QueryUnload(cancel, mode);
    if (cancel == 0)
        f.Form_Unload(cancel);
    f.unloading_ = false;
    if (cancel != 0 || !f.loaded_)
        return false;

    hide(f);
    stopTimers(f);
    f.loaded_ = false;
    auto it = std::find_if(forms_.begin(), forms_.end(), [&](const auto& p) { return p.get() == &f; });
    // Ownership moves out before the erase, or f would be destroyed while observers and calling
    // handlers still use it.
    std::unique_ptr<Form> owned = std::move(*it);
    forms_.erase(it);
    notify([&](Observer& o) { o.formUnloaded(f); });
    // Destroyed when the outermost event ends (at the latest when this call returns).
    deferred_.push_back(std::move(owned));
    return true;
}

void Application::stopTimers(Form& f)
{
    for (Control* c : f.controls())
        if (auto* t = dynamic_cast<Timer*>(c))
            clock_.stop(*t);
}

void Application::flushDeferred()
{
    // Destroying a window may unload another and add to deferred_. Each batch is moved out first,
    // so the vector is not altered while it is being emptied, and the loop runs until nothing new
    // arrives.
    while (!deferred_.empty()) {
        auto doomed = std::move(deferred_);
        deferred_.clear();
        doomed.clear();
    }
}

// ---------------------------------------------------------------------------------------------
// Screen and services

void Application::setScreen(const ScreenMetrics& s)
{
    screen_ = s;
    printer_.setTwipsPerPixel(s.twipsPerPixelX);
}

int Application::msgBox(const std::string& text, int style, std::optional<std::string> title)
{
    DispatchScope scope;
    // A title given as an empty string is used as it is; title_ stands in only when none is given.
    return messageBoxes_->show(text, style, title ? *title : title_);
}

void Application::setMessageBoxes(std::unique_ptr<MessageBoxService> s)
{
    messageBoxes_ = std::move(s);
    scripted_ = dynamic_cast<ScriptedMessageBoxes*>(messageBoxes_.get());
}

void Application::beep()
{
    ++beeps_;
    notify([](Observer& o) { o.beeped(); });
}

void Application::setTextMetrics(std::unique_ptr<TextMetrics> m)
{
    metrics_ = std::move(m);
    // The printer holds the proxy and not the metrics, so it follows this change without being
    // told. Until this line runs, the proxy points at the object just replaced.
    metricsProxy_.setTarget(metrics_.get());
}

void Application::setPrinterBackend(std::unique_ptr<PrinterBackend> b)
{
    printerBackend_ = std::move(b);
    keeping_ = dynamic_cast<KeepingPrinterBackend*>(printerBackend_.get());
    printer_.setBackend(printerBackend_.get());
}

void Application::addObserver(Observer* o)
{
    // An observer added twice is still told once. The pointer is not owned, so an observer that
    // goes before the application must be removed first.
    if (std::find(observers_.begin(), observers_.end(), o) == observers_.end())
        observers_.push_back(o);
}

void Application::removeObserver(Observer* o)
{
    observers_.erase(std::remove(observers_.begin(), observers_.end(), o), observers_.end());
}

// ---------------------------------------------------------------------------------------------
// User input

Status Application::checkInput(Control& c) const
{
    std::string why;
    if (!c.acceptsInput(&why))
        return Status::fail(why);
    return Status::done();
}

Status Application::checkForm(Form& f) const
{
    if (!f.loaded())
        return Status::fail("window " + f.name() + " is not loaded");
    if (!f.visible())
        return Status::fail("window " + f.name() + " is hidden");
    if (!f.enabled())
        return Status::fail("window " + f.name() + " is disabled");
    return Status::done();
}

Status Application::userClick(Control& c)
{
    if (Status s = checkInput(c); !s)
        return s;
    DispatchScope scope;
    if (c.canFocus())
        c.setFocus();
    // A LostFocus handler of the control that had the focus may have changed the picture.
    if (!c.acceptsInput())
        return Status::done();
    c.userClick();
    return Status::done();
}

Status Application::userDblClick(Control& c)
{
    if (Status s = checkInput(c); !s)
        return s;
    DispatchScope scope;
    // Raises DblClick alone: no Click comes first, and the focus stays where it is.
    c.DblClick();
    return Status::done();
}

Status Application::userFocus(Control& c)
{
    if (Status s = checkInput(c); !s)
        return s;
    if (!c.canFocus())
        return Status::fail(c.path() + " cannot take the focus");
    DispatchScope scope;
    c.setFocus();
    return Status::done();
}

Status Application::userKeyPress(Control& c, int keyAscii)
{
    if (Status s = checkInput(c); !s)
        return s;
    DispatchScope scope;
    Form& f = c.form();
    // Enter presses c itself if it is a button, else the window's default button; with neither it
    // is typed into the control like other characters.
    if (keyAscii == chars::Enter) {
        if (auto* b = dynamic_cast<CommandButton*>(&c)) {
            b->Click(); // Enter on a focused button presses that button
            return Status::done();
        }
        if (CommandButton* d = f.defaultButton(); d && d->acceptsInput()) {
            d->Click();
            return Status::done();
        }
    }
    if (keyAscii == chars::Escape) {
        if (CommandButton* k = f.cancelButton(); k && k->acceptsInput()) {
            k->Click();
            return Status::done();
        }
    }
    if (keyAscii == chars::Tab) {
        // Tab is used up here even when there is no next control, so KeyPress handlers do not see
        // it.
        if (Control* next = f.nextInTabOrder(&c))
            next->setFocus();
        return Status::done();
    }
    notify([&](Observer& o) { o.keyTyping(c, keyAscii); });
    int key = keyAscii;
    // KeyPress may alter key: 0 swallows the character, another value is typed in its place.
    // Observers get the original keyAscii both before and after.
    c.KeyPress(key);
    if (key != 0 && c.form().loaded())
        c.nativeKeyPress(key);
    notify([&](Observer& o) { o.keyTyped(c, keyAscii); });
    return Status::done();
}

Status Application::userBackTab(Control& c)
{
    if (Status s = checkInput(c); !s)
        return s;
    DispatchScope scope;
    if (Control* previous = c.form().nextInTabOrder(&c, true))
        previous->setFocus();
    return Status::done();
}

Status Application::userKeyDown(Control& c, int keyCode, int shift)
{
    if (Status s = checkInput(c); !s)
        return s;
    DispatchScope scope;
    c.KeyDown(keyCode, shift);
    // The handler may have unloaded the window; c still exists until the event ends, but the
    // built-in reaction is skipped. KeyUp follows in either case.
    if (c.form().loaded())
        c.nativeKeyDown(keyCode, shift);
    c.KeyUp(keyCode, shift);
    return Status::done();
}

Status Application::userKey(Control& c, Key key)
{
    // Editing and movement keys go as key codes through KeyDown, the rest as characters through
    // KeyPress, where Enter, Escape and Tab have their window-wide meaning.
    switch (key) {
    case Key::Delete: return userKeyDown(c, keys::Delete);
    case Key::Left: return userKeyDown(c, keys::Left);
    case Key::Right: return userKeyDown(c, keys::Right);
    case Key::Up: return userKeyDown(c, keys::Up);
    case Key::Down: return userKeyDown(c, keys::Down);
    case Key::Home: return userKeyDown(c, keys::Home);
    case Key::End: return userKeyDown(c, keys::End);
    case Key::Backspace: return userKeyPress(c, chars::Backspace);
    case Key::Enter: return userKeyPress(c, chars::Enter);
    case Key::Escape: return userKeyPress(c, chars::Escape);
    case Key::Tab: return userKeyPress(c, chars::Tab);
    case Key::Space: return userKeyPress(c, chars::Space);
    }
    return Status::fail("unknown key");
}

Status Application::userSelect(ListBox& list, int index)
{
    if (Status s = checkInput(list); !s)
        return s;
    // Items count from 0, so a list of 3 takes 0 to 2, and -1 is refused.
    if (index < 0 || index >= list.listCount())
        return Status::fail(list.path() + " has no item " + std::to_string(index));
    DispatchScope scope;
    list.setFocus();
    if (!list.acceptsInput())
        return Status::done();
    list.userSelect(index);
    return Status::done();
}

Status Application::userToolbarClick(Toolbar& toolbar, ToolbarButton& button)
{
    if (Status s = checkInput(toolbar); !s)
        return s;
    DispatchScope scope;
    return toolbar.userButtonClick(button);
}

Status Application::userMenuClick(MenuItem& item)
{
    if (Status s = checkForm(item.form()); !s)
        return s;
    if (!item.effectiveVisible())
        return Status::fail("menu entry \"" + item.plainCaption() + "\" is hidden");
    if (!item.effectiveEnabled())
        return Status::fail("menu entry \"" + item.plainCaption() + "\" is disabled");
    DispatchScope scope;
    item.Click();
    return Status::done();
}

Status Application::userClose(Form& f)
{
    if (Status s = checkForm(f); !s)
        return s;
    if (f.borderStyle() == BorderStyle::None || !f.controlBox())
        return Status::fail("window " + f.name() + " has no close button");
    DispatchScope scope;
    // A handler may refuse the close. The status is still done, as the user's action was carried
    // out; looking the window up by name tells whether it went.
    unload(f, unloadMode::FormControlMenu);
    return Status::done();
}

} // namespace zirta::ui
