/*
 * Plays scenario steps as Qt key and mouse events on the widgets of a front end, then compares
 * what the widgets show with the model. attach() builds a Bridge over a ui::Application; send()
 * picks a sender by the step's verb, which finds the control and delivers the events to its
 * widget. An empty result from send() means that no Qt event was sent. A mismatch met on the way
 * is kept in Impl::finding while the step still counts as done; differences() hands out that
 * finding first, and without one compares windows, controls and focus.
 */
#include "qtbridge/FrontEndCheck.h"

#include "qtbridge/Adapters.h"
#include "qtbridge/Bridge.h"
#include "qtbridge/Convert.h"
#include "qtbridge/FormWindow.h"

#include "toolkit/Application.h"
#include "toolkit/Controls.h"
#include "toolkit/Driver.h"
#include "toolkit/Encoding.h"
#include "toolkit/Form.h"
#include "toolkit/Grid.h"
#include "toolkit/PictureBox.h"
#include "toolkit/Toolbar.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>

#include <clocale>
#include <cstdlib>

namespace zirta::qt {

namespace {

// Appended: a text inserted at the front of another stops GCC 12's Release build (-Wrestrict).
std::string quoted(const QString& s) { return std::string("\"").append(utf8(s)).append("\""); }
std::string quoted(const std::string& s) { return "\"" + s + "\""; }

// The name of a widget in a finding: its control's path, or its class.
std::string widgetName(const QWidget* w)
{
    if (!w)
        return "no widget";
    // The search climbs from the widget to the first ancestor with an object name, while the class
    // stays that of the widget itself: an unnamed viewport inside a list is reported under the
    // list's name with the viewport's class.
    QString name = w->objectName();
    for (const QWidget* p = w; name.isEmpty() && p; p = p->parentWidget())
        name = p->objectName();
    return utf8(name) + " (" + w->metaObject()->className() + ")";
}

// The Qt key of a key the scenario language names, the text it types and what the model takes
// from it through Application::userKey.
struct NamedKey {
    ui::Key key;
    Qt::Key qt;
    // The text the Qt event carries, as a real key press would; empty for keys that type nothing.
    const char* text;
};
// A key that ui::keyFromName accepts needs a row here and a case in modelInput, since sendKey
// looks it up in both.
constexpr NamedKey kNamedKeys[] = {
    {ui::Key::Delete, Qt::Key_Delete, ""},  {ui::Key::Backspace, Qt::Key_Backspace, "\b"},
    {ui::Key::Enter, Qt::Key_Return, "\r"}, {ui::Key::Escape, Qt::Key_Escape, "\x1b"},
    {ui::Key::Tab, Qt::Key_Tab, "\t"},      {ui::Key::Left, Qt::Key_Left, ""},
    {ui::Key::Right, Qt::Key_Right, ""},    {ui::Key::Up, Qt::Key_Up, ""},
    {ui::Key::Down, Qt::Key_Down, ""},      {ui::Key::Home, Qt::Key_Home, ""},
    {ui::Key::End, Qt::Key_End, ""},        {ui::Key::Space, Qt::Key_Space, " "},
};

// What the model receives for a named key (Application::userKey).
KeyInput modelInput(ui::Key k)
{
    // Delete, the arrows, Home and End arrive as key codes (Down); the keys that type a character,
    // Enter and Tab among them, arrive as that character (Press). The last member holds the
    // modifiers, none for these keys.
    switch (k) {
    case ui::Key::Delete: return {KeyInput::Kind::Down, ui::keys::Delete, 0};
    case ui::Key::Left: return {KeyInput::Kind::Down, ui::keys::Left, 0};
    case ui::Key::Right: return {KeyInput::Kind::Down, ui::keys::Right, 0};
    case ui::Key::Up: return {KeyInput::Kind::Down, ui::keys::Up, 0};
    case ui::Key::Down: return {KeyInput::Kind::Down, ui::keys::Down, 0};
    case ui::Key::Home: return {KeyInput::Kind::Down, ui::keys::Home, 0};
    case ui::Key::End: return {KeyInput::Kind::Down, ui::keys::End, 0};
    case ui::Key::Backspace: return {KeyInput::Kind::Press, ui::chars::Backspace, 0};
    case ui::Key::Enter: return {KeyInput::Kind::Press, ui::chars::Enter, 0};
    case ui::Key::Escape: return {KeyInput::Kind::Press, ui::chars::Escape, 0};
    case ui::Key::Tab: return {KeyInput::Kind::Press, ui::chars::Tab, 0};
    case ui::Key::Space: return {KeyInput::Kind::Press, ui::chars::Space, 0};
    }
    // Reached by a value outside the cases above; the default input then stands for it in
    // sendKey's comparison.
    return {};
}

// The keys of the scenario tool's `press` step (ui::Driver::press) as Qt sends them, and what the
// model receives of each.
struct ExtraKey {
    // Compared letter by letter with the step's word, so "Ctrl+Home" matches and "ctrl+home" does
    // not.
    const char* name;
    Qt::Key qt;
    Qt::KeyboardModifiers modifiers;
    KeyInput model;
};
// Qt turns Shift+Tab into a key of its own, Key_Backtab, with Shift still set; the model takes it
// as the kind BackTab with no key code.
const ExtraKey kExtraKeys[] = {
    {"PageUp", Qt::Key_PageUp, Qt::NoModifier, {KeyInput::Kind::Down, ui::keys::PageUp, 0}},
    {"PageDown", Qt::Key_PageDown, Qt::NoModifier, {KeyInput::Kind::Down, ui::keys::PageDown, 0}},
    {"Ctrl+Home", Qt::Key_Home, Qt::ControlModifier, {KeyInput::Kind::Down, ui::keys::Home, ui::keys::CtrlMask}},
    {"Ctrl+End", Qt::Key_End, Qt::ControlModifier, {KeyInput::Kind::Down, ui::keys::End, ui::keys::CtrlMask}},
    {"Shift+Tab", Qt::Key_Backtab, Qt::ShiftModifier, {KeyInput::Kind::BackTab, 0, ui::keys::ShiftMask}},
};

// The off-screen platform says on every window shown that it keeps no size hints: not news.
QtMessageHandler previousHandler = nullptr;
void quietHandler(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    // Matched on a part of the text, so the message is dropped whatever Qt writes around it.
    if (text.contains(QLatin1String("does not support propagateSizeHints")))
        return;
    // Other messages keep going where they went before the constructor put this handler in;
    // without an earlier handler they end here.
    if (previousHandler)
        previousHandler(type, context, text);
}

// A left click at `at`: press and release (the press may unload the window and its widgets).
void clickAt(QWidget* widget, QPointF at)
{
    // The QPointer turns null when the press destroys the widget, which is what the test before
    // the release relies on.
    const QPointer<QWidget> w = widget;
    // Worked out before the press, so that the release reports the same point on screen even when
    // a handler has moved the window in between.
    const QPointF global = w->mapToGlobal(at);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &press);
    if (!w)
        return;
    // Qt gives in the fifth argument the buttons still held after the event: the left one for the
    // press, none for the release.
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &release);
}

} // namespace

// The working state behind FrontEndCheck. Members are destroyed in reverse order, so the bridge
// goes before the QApplication declared above it; keep that order, as widgets must not outlive the
// application object.
struct FrontEndCheck::Impl {
    // Stays null when the process already had a Qt application, which is then left alone.
    std::unique_ptr<QApplication> qapp;
    std::unique_ptr<Bridge> bridge;
    // Not owned; set and cleared together with the bridge, so code that has tested the bridge may
    // follow this pointer.
    ui::Application* app = nullptr;
    std::optional<std::string> finding; // found while sending input, or a fault caught by the bridge

    // Brings Qt up to date with the model before widgets are measured or compared. Posted events
    // go first, then the event queue, then the deferred deletions: outside a running event loop
    // processEvents() leaves objects given to deleteLater() alive, and they would pile up between
    // steps.
    void processEvents()
    {
        // detach() calls this with the bridge already gone and app null, and noPainting() follows
        // both.
        if (bridge)
            noPainting();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The comparison reads the widgets, not their pixels: windows are not painted, which would
    // take most of the time of a step.
    void noPainting()
    {
        // Repeated before every round of events because a step may have loaded further forms
        // since; windows already switched off are skipped.
        for (ui::Form* f : app->forms())
            if (FormWindow* w = bridge->window(*f); w && w->updatesEnabled())
                w->setUpdatesEnabled(false);
    }

    void found(std::string what)
    {
        // The first finding is kept: later ones are often consequences of it.
        if (!finding)
            finding = std::move(what);
    }

    // Null while detached as well as for a control without an adapter.
    ControlAdapter* adapterOf(const ui::Control& c) const { return bridge ? bridge->adapter(c) : nullptr; }

    // The control named by the step's path when the model would take input there.
    ui::Control* target(ui::Driver& driver, const std::string& path) const
    {
        // A control returned from here has an adapter with a widget, so the senders use
        // adapterOf(*c)->widget() at once. After events have run that no longer holds by itself,
        // and they look the control up again by its path.
        ui::Control* c = driver.control(path);
        return c && c->acceptsInput() && adapterOf(*c) && adapterOf(*c)->widget() ? c : nullptr;
    }

    // The focus moved to the control as a click gives it (by the model, as the step does), then
    // the widget that takes the keys: the Qt focus widget, which must be the control's. When the
    // control has not kept the focus (a LostFocus handler changed the picture) the step gives it
    // its keys all the same: `onModel` is set and the caller sends them on the model.
    std::optional<QWidget*> keyTarget(ui::Driver& driver, const std::string& path, ui::Control*& c, bool always,
                                      const std::string& what, ui::Status& status, bool& onModel)
    {
        // Three ways out. A widget: send the keys there. Nothing with onModel set: the caller
        // sends the keys on the model. Nothing with onModel false: the caller returns `status`,
        // which is the failure of driver.focus(), or still done when the control has gone or a
        // finding was recorded. `c` is replaced by the control now at the path.
        onModel = false;
        // Single keys go to a control that already has the focus without focusing it again; typing
        // and clearing pass `always`, so driver.focus() runs each time.
        if (always || !c->hasFocus()) {
            status = driver.focus(path);
            if (!status)
                return std::nullopt;
        }
        processEvents();
        // The focus change and the events behind it can run handlers that unload the form, so the
        // old pointer is not used again.
        c = driver.control(path);
        if (!c)
            return std::nullopt;
        // Tested before the Qt focus: once the model itself has moved the focus away, a Qt focus
        // elsewhere is right and must not become a finding.
        if (!c->hasFocus() || !c->acceptsInput()) {
            onModel = true;
            return std::nullopt;
        }
        ControlAdapter* a = adapterOf(*c);
        QWidget* expected = a ? a->focusWidget() : nullptr;
        // In the model's front window the keys go to the Qt focus widget; a window behind it (the
        // step acts there as a user who clicked into it) keeps its own focus child for them.
        QWidget* focus = QApplication::focusWidget();
        if (app->activeForm() != &c->form())
            if (FormWindow* w = bridge->window(c->form()))
                focus = w->focusWidget();
        // Sending the keys on regardless would put them into another control, so the step stops
        // here. Its status stays done, and the loss comes out through differences().
        if (!expected || focus != expected) {
            found(what + " into " + c->path() + " is lost: the Qt focus is on " + widgetName(focus) +
                  ", the model's on " + c->path());
            return std::nullopt;
        }
        return focus;
    }

    std::optional<ui::Status> sendKey(ui::Driver& driver, const std::string& path, const std::string& name)
    {
        // Filled in by keyFromName, and read after that call has succeeded.
        ui::Key k;
        ui::Control* c = target(driver, path);
        if (!c || !ui::keyFromName(name, k))
            return std::nullopt;
        ui::Status status = ui::Status::done();
        bool onModel = false;
        const auto to = keyTarget(driver, path, c, false, "the key " + name, status, onModel);
        // The model gets the key directly, without a Qt event, since its focus has left the
        // control.
        if (onModel)
            return app->userKey(*c, k);
        if (!to)
            return status;
        const NamedKey* nk = nullptr;
        for (const NamedKey& n : kNamedKeys)
            if (n.key == k)
                nk = &n;
        // This one event object is first translated as a check and then sent, so what was checked
        // is what the widget receives.
        QKeyEvent press(QEvent::KeyPress, nk->qt, Qt::NoModifier, QString::fromLatin1(nk->text));
        const std::vector<KeyInput> inputs = translateKey(press);
        // The translation must give exactly one input. Enter, sent as Key_Return with "\r", has to
        // come out as a single Press of ui::chars::Enter without modifiers; no input, a second one
        // or another kind is a finding, and the event is then not sent.
        if (inputs != std::vector<KeyInput>{modelInput(k)}) {
            found("the key " + name + " from Qt does not reach the model as the key " + name);
            return ui::Status::done();
        }
        // The press can close the form and delete the widget; the release is sent if it is still
        // there.
        QPointer<QWidget> w = *to;
        QCoreApplication::sendEvent(w, &press);
        if (w) {
            QKeyEvent release(QEvent::KeyRelease, nk->qt, Qt::NoModifier, QString::fromLatin1(nk->text));
            QCoreApplication::sendEvent(w, &release);
        }
        return ui::Status::done();
    }

    std::optional<ui::Status> sendExtraKey(ui::Driver& driver, const std::string& path, const std::string& name)
    {
        // Stays null for a name that the table lacks, and the step then returns empty before the
        // focus is touched.
        const ExtraKey* k = nullptr;
        for (const ExtraKey& x : kExtraKeys)
            if (name == x.name)
                k = &x;
        ui::Control* c = target(driver, path);
        if (!c || !k)
            return std::nullopt;
        ui::Status status = ui::Status::done();
        bool onModel = false;
        const auto to = keyTarget(driver, path, c, false, "the key " + name, status, onModel);
        // These keys have no ui::Key of their own in the table, so the fallback is the driver's
        // own press step rather than Application::userKey.
        if (onModel)
            return driver.press(path, name);
        if (!to)
            return status;
        // Built without text, as these keys type nothing. For Ctrl+Home the event is Key_Home with
        // the Control modifier, and it must translate to ui::keys::Home with CtrlMask.
        QKeyEvent press(QEvent::KeyPress, k->qt, k->modifiers);
        if (translateKey(press) != std::vector<KeyInput>{k->model}) {
            found("the key " + name + " from Qt does not reach the model as the key " + name);
            return ui::Status::done();
        }
        QPointer<QWidget> w = *to;
        QCoreApplication::sendEvent(w, &press);
        if (w) {
            QKeyEvent release(QEvent::KeyRelease, k->qt, k->modifiers);
            QCoreApplication::sendEvent(w, &release);
        }
        return ui::Status::done();
    }

    std::optional<ui::Status> sendText(ui::Driver& driver, const std::string& path, const std::string& text)
    {
        ui::Control* c = target(driver, path);
        if (!c)
            return std::nullopt;
        const std::u32string chars = ui::utf8ToUtf32(text);
        // The whole text is tested before the focus moves or a character is sent, so a text with
        // one character outside code page 1252 leaves the control as it was instead of half typed.
        for (char32_t ch : chars)
            if (ui::unicodeToCp1252(ch) < 0)
                return std::nullopt; // refused by the step as it is
        ui::Status status = ui::Status::done();
        bool onModel = false;
        const auto to = keyTarget(driver, path, c, true, "typing " + quoted(text), status, onModel);
        if (onModel) {
            for (char32_t ch : chars) {
                // A key handler may unload the control in the middle of the text; the rest is then
                // dropped and the step still succeeds.
                if (!(c = driver.control(path)))
                    break;
                if (ui::Status s = app->userKeyPress(*c, ui::unicodeToCp1252(ch)); !s)
                    return s;
            }
            return ui::Status::done();
        }
        if (!to)
            return status;
        QPointer<QWidget> w = *to;
        for (char32_t ch : chars) {
            // Both sides are tested anew for every character: the handler of the one before may
            // have removed the control from the model or destroyed its widget.
            c = driver.control(path);
            if (!c || !w)
                break;
            std::string why;
            // The control may also have been disabled or hidden by an earlier character. The step
            // then fails with the model's reason, and the characters already typed stay.
            if (!c->acceptsInput(&why))
                return ui::Status::fail(why);
            const QString t = QString::fromUcs4(&ch, 1);
            // The character travels in the event's text and the key code is left unknown, as the
            // layout's key for it does not matter here; the space alone gets its real key.
            QKeyEvent press(QEvent::KeyPress, ch == U' ' ? Qt::Key_Space : Qt::Key_unknown, Qt::NoModifier, t);
            // The model works in code page 1252, so an "é" (U+00E9) must arrive as one Press of
            // 233 with no modifiers.
            if (translateKey(press) != std::vector<KeyInput>{{KeyInput::Kind::Press, ui::unicodeToCp1252(ch), 0}}) {
                found("the character " + quoted(t) + " typed in Qt does not reach the model as typed");
                return ui::Status::done();
            }
            QCoreApplication::sendEvent(w, &press);
            if (w) {
                QKeyEvent release(QEvent::KeyRelease, press.key(), Qt::NoModifier, t);
                QCoreApplication::sendEvent(w, &release);
            }
        }
        return ui::Status::done();
    }

    std::optional<ui::Status> sendClear(ui::Driver& driver, const std::string& path)
    {
        ui::Control* c = target(driver, path);
        // Clearing is for text boxes; another kind of control returns empty before the focus is
        // moved.
        if (!c || !dynamic_cast<ui::TextBox*>(c))
            return std::nullopt;
        ui::Status status = ui::Status::done();
        bool onModel = false;
        const auto to = keyTarget(driver, path, c, true, "clearing", status, onModel);
        if (onModel) {
            // The same two moves as through Qt, made on the model: select from 0 over the full
            // length, then Delete.
            auto* tb = static_cast<ui::TextBox*>(c);
            tb->setSelStart(0);
            tb->setSelLength(tb->length());
            return app->userKeyDown(*c, ui::keys::Delete, 0);
        }
        if (!to)
            return status;
        // The whole text selected in the widget, which tells the model.
        if (auto* line = qobject_cast<QLineEdit*>(*to))
            line->selectAll();
        else if (auto* plain = qobject_cast<QPlainTextEdit*>(*to))
            plain->selectAll();
        // Looked up again because the selection is reported to the model, where the control may
        // have gone; there is then nothing left to clear.
        auto* box = dynamic_cast<ui::TextBox*>(driver.control(path));
        if (!box)
            return ui::Status::done();
        // Checked before Delete is sent, because a partial selection would leave text behind and
        // hide the cause. For the text "abc" the model must show a selection of 3 characters from
        // 0.
        if (box->selStart() != 0 || box->selLength() != box->length()) {
            found("the whole text of " + path + " selected in Qt is, in the model, " + std::to_string(box->selLength()) +
                  " characters from " + std::to_string(box->selStart()) + " of " + std::to_string(box->length()));
            return ui::Status::done();
        }
        // sendKey does not focus a control that still has the focus, so the selection just made is
        // still there when Delete arrives.
        return sendKey(driver, path, "Delete");
    }

    std::optional<ui::Status> sendClick(ui::Driver& driver, const std::string& path, bool optionOnly)
    {
        ui::Control* c = target(driver, path);
        if (!c)
            return std::nullopt;
        // The `option` step shares this code but accepts option buttons alone; `click` takes them
        // too.
        if (optionOnly && !dynamic_cast<ui::OptionButton*>(c))
            return std::nullopt;
        // Buttons report a click through Qt's clicked signal, which can be checked; labels and
        // pictures have no such signal and are clicked without that check.
        const bool button = dynamic_cast<ui::CommandButton*>(c) || dynamic_cast<ui::CheckBox*>(c) ||
                            dynamic_cast<ui::OptionButton*>(c);
        const bool picture = dynamic_cast<ui::Label*>(c) || dynamic_cast<ui::PictureBox*>(c) ||
                             dynamic_cast<ui::Image*>(c);
        if (!button && !picture)
            return std::nullopt; // boxes, lists and grids take a click where it lands: not a step's click
        // Pending moves, resizes and enabling are carried out first, so that the click meets the
        // widget as the user would see it. The control is then looked up again, as those events
        // may have removed it.
        processEvents();
        c = driver.control(path);
        if (!c || !c->acceptsInput())
            return std::nullopt;
        QPointer<QWidget> w = adapterOf(*c)->widget();
        // The model has just said that it takes input here, so a hidden or disabled widget is a
        // difference between the two, not a reason to refuse the step.
        if (!w->isVisible() || !w->isEnabled()) {
            found("the click on " + path + " is lost: Qt shows it " + (w->isVisible() ? "disabled" : "hidden") +
                  ", the model takes input there");
            return ui::Status::done();
        }
        if (auto* b = qobject_cast<QAbstractButton*>(w.data())) {
            bool clicked = false;
            // The lambda writes to a local variable, so the connection must be cut before the
            // function returns. When the button has been destroyed, its connections went with it.
            const auto connection = QObject::connect(b, &QAbstractButton::clicked, [&clicked] { clicked = true; });
            // A check box or an option button is hit on its mark, at its left.
            const QPointF at = qobject_cast<QPushButton*>(b) ? QPointF(b->rect().center())
                                                             : QPointF(std::min(6, b->width() - 1), b->height() / 2.0);
            // For a check box 100 pixels wide and 20 high the point is (6, 10); at a width of 4
            // the x is held at 3, the last pixel inside.
            clickAt(b, at);
            if (w)
                QObject::disconnect(connection);
            // A button that its own click has destroyed is not reported: its form went away
            // because of the click.
            if (!clicked && w)
                found("the click on " + path + " through Qt did not press it");
            return ui::Status::done();
        }
        clickAt(w, QPointF(w->rect().center()));
        return ui::Status::done();
    }

    std::optional<ui::Status> sendSelect(ui::Driver& driver, const std::string& path, const std::string& item)
    {
        ui::Control* c = target(driver, path);
        // A null control from target() gives a null cast, so this one test covers both a missing
        // control and one that is no list box.
        auto* list = dynamic_cast<ui::ListBox*>(c);
        if (!list)
            return std::nullopt;
        const int index = list->findItem(item);
        auto* view = qobject_cast<QListWidget*>(adapterOf(*c)->widget());
        if (index < 0 || !view)
            return std::nullopt;
        processEvents();
        // The index comes from the model's list. With index 4 and 4 rows in Qt (0 to 3) there is
        // no row to click, and the two lists have come apart.
        if (index >= view->count()) {
            found(path + " has " + std::to_string(list->listCount()) + " items in the model, " +
                  std::to_string(view->count()) + " in Qt");
            return ui::Status::done();
        }
        // The rectangle is in viewport coordinates, and the viewport is also the widget that takes
        // an item view's mouse events. The centre must lie inside it, or the click would land on
        // nothing or on another widget.
        const QRect r = view->visualItemRect(view->item(index));
        if (r.isEmpty() || !view->viewport()->rect().contains(r.center()))
            return std::nullopt; // out of sight: a user scrolls first
        clickAt(view->viewport(), QPointF(r.center()));
        return ui::Status::done();
    }

    std::optional<ui::Status> sendCell(ui::Driver& driver, const std::vector<std::string>& words)
    {
        // send() has checked that there are four words: the verb, the path, the row and the
        // column.
        ui::Control* c = target(driver, words[1]);
        auto* grid = dynamic_cast<ui::Grid*>(c);
        if (!grid)
            return std::nullopt;
        int row = -1, col = -1;
        try {
            // std::stoi throws both for a word without a number and for one too large for an int;
            // either way no click is sent. Characters after the number are ignored, so "3x" reads
            // as 3.
            row = std::stoi(words[2]);
            col = std::stoi(words[3]);
        } catch (const std::exception&) {
            return std::nullopt;
        }
        // Fixed rows and columns are excluded along with cells outside the grid: with 1 fixed row
        // and 5 rows, rows 1 to 4 pass.
        if (row < grid->fixedRows() || col < grid->fixedCols() || row >= grid->rows() || col >= grid->cols())
            return std::nullopt;
        // The adapter's focus widget, not its widget(), is asked for the table, as the comparison
        // of grids does too.
        auto* table = qobject_cast<QTableView*>(adapterOf(*c)->focusWidget());
        if (!table)
            return std::nullopt;
        processEvents();
        const QModelIndex index = table->model()->index(row, col);
        // A hidden row has no place on screen to click.
        if (!index.isValid() || table->isRowHidden(row))
            return std::nullopt;
        const QRect r = table->visualRect(index);
        if (r.isEmpty() || !table->viewport()->rect().contains(r.center()))
            return std::nullopt;
        clickAt(table->viewport(), QPointF(r.center()));
        return ui::Status::done();
    }

    // The step's toolbar button (the window's first toolbar, as the step takes it) and its action.
    std::optional<ui::Status> sendToolbar(ui::Driver& driver, const std::string& window, const std::string& key)
    {
        ui::Form* f = driver.form(window);
        if (!f)
            return std::nullopt;
        ui::Toolbar* tb = nullptr;
        // The cast's result is assigned in the condition, so the loop stops at the first toolbar;
        // with none on the form, tb ends null from the last cast.
        for (ui::Control* c : f->controls())
            if ((tb = dynamic_cast<ui::Toolbar*>(c)))
                break;
        ui::ToolbarButton* b = tb ? tb->findButton(key) : nullptr;
        if (!b || !tb->acceptsInput() || !b->enabled() || !b->visible() || b->isSeparator())
            return std::nullopt; // the model refuses or ignores it
        processEvents();
        // Taken after the events have run, which may have rebuilt the toolbar's actions.
        QAction* action = toolbarAction(*tb, *b);
        auto* bar = adapterOf(*tb) ? qobject_cast<QToolBar*>(adapterOf(*tb)->widget()) : nullptr;
        QPointer<QWidget> tool = bar && action ? bar->widgetForAction(action) : nullptr;
        if (!tool || !tool->isVisible())
            return std::nullopt; // in the toolbar's overflow menu: a user opens it first
        if (!tool->isEnabled()) {
            found("the click on the button " + key + " of " + tb->path() +
                  " is lost: Qt shows it disabled, the model takes it");
            return ui::Status::done();
        }
        bool triggered = false;
        // The handler may rebuild the toolbar and destroy the action. The connection is then gone
        // already, and the missing signal is not held against the click.
        QPointer<QAction> watched = action;
        const auto connection = QObject::connect(action, &QAction::triggered, [&triggered] { triggered = true; });
        clickAt(tool, QPointF(tool->rect().center()));
        if (watched)
            QObject::disconnect(connection);
        if (!triggered && watched && tool)
            found("the click on the button " + key + " of " + tb->path() + " through Qt did not press it");
        return ui::Status::done();
    }

    QAction* toolbarAction(const ui::Toolbar& tb, const ui::ToolbarButton& b) const
    {
        // Actions and buttons are paired by position: the third button belongs to the third
        // action, so the adapter must add one action for every button, separators included. The
        // shorter list bounds the search, and null means that the button has no action at its
        // place.
        auto* bar = adapterOf(tb) ? qobject_cast<QToolBar*>(adapterOf(tb)->widget()) : nullptr;
        if (!bar)
            return nullptr;
        const QList<QAction*> actions = bar->actions();
        const std::vector<ui::ToolbarButton*> buttons = tb.buttons();
        for (std::size_t i = 0; i < buttons.size() && i < static_cast<std::size_t>(actions.size()); ++i)
            if (buttons[i] == &b)
                return actions[static_cast<qsizetype>(i)];
        return nullptr;
    }

    // --- the comparison --------------------------------------------------------------------
    std::optional<std::string> compare()
    {
        ui::Application& a = *app;
        // The first difference ends the comparison. Windows and their contents come before the
        // active window and the focus, so a window that is missing or hidden is reported as that,
        // not as a focus in the wrong place.
        for (ui::Form* f : a.forms())
            if (auto d = compareWindow(*f))
                return d;
        if (auto d = compareActive())
            return d;
        return std::nullopt;
    }

    std::optional<std::string> compareWindow(ui::Form& f)
    {
        FormWindow* w = bridge->window(f);
        if (!w)
            return "window " + f.name() + " is loaded but has no Qt window";
        if (w->isVisible() != f.visible())
            return "window " + f.name() + " is " + (f.visible() ? "shown" : "hidden") + " in the model, " +
                   (w->isVisible() ? "shown" : "hidden") + " in Qt";
        // Hidden on both sides: the contents of a window nobody sees are not compared.
        if (!f.visible())
            return std::nullopt;
        if (w->isEnabled() != f.enabled())
            return "window " + f.name() + " is " + (f.enabled() ? "enabled" : "disabled") + " in the model, " +
                   (w->isEnabled() ? "enabled" : "disabled") + " in Qt";
        const QString caption = qstr(f.caption());
        // An empty caption is shown as a blank: Qt would put the program's name there.
        if (w->windowTitle() != caption && !(caption.isEmpty() && w->windowTitle().trimmed().isEmpty()))
            return "window " + f.name() + " has the title " + quoted(f.caption()) + " in the model, " +
                   quoted(w->windowTitle()) + " in Qt";
        // Controls without an adapter or a widget have nothing in Qt to compare and are passed
        // over.
        for (ui::Control* c : f.controls())
            if (ControlAdapter* ad = adapterOf(*c); ad && ad->widget())
                if (auto d = compareControl(*c, *ad))
                    return d;
        return std::nullopt;
    }

    std::optional<std::string> compareControl(ui::Control& c, ControlAdapter& ad)
    {
        QWidget* w = ad.widget();
        // The effective state counts the containers too, as isVisible() does in Qt: a control
        // inside a hidden frame is hidden on both sides even when its own property says visible.
        const bool shown = c.effectiveVisible();
        if (w->isVisible() != shown)
            return c.path() + " is " + (shown ? "shown" : "hidden") + " in the model, " +
                   (w->isVisible() ? "shown" : "hidden") + " in Qt";
        if (!shown)
            return std::nullopt;
        if (w->isEnabled() != c.effectiveEnabled())
            return c.path() + " is " + (c.effectiveEnabled() ? "enabled" : "disabled") + " in the model, " +
                   (w->isEnabled() ? "enabled" : "disabled") + " in Qt";
        // `what` goes in after "in the model", so it starts with a space: a list entry reads as:
        // shows "a" in the model as item 2, "b" in Qt.
        auto differs = [&](const std::string& what, const QString& model, const QString& qt) {
            return c.path() + " shows " + quoted(model) + " in the model" + what + ", " + quoted(qt) + " in Qt";
        };
        if (auto* box = dynamic_cast<ui::TextBox*>(&c)) {
            QString expected = shownText(box->text(), box->font());
            if (auto* line = qobject_cast<QLineEdit*>(w)) {
                if (line->text() != expected)
                    return differs("", expected, line->text());
            } else if (auto* plain = qobject_cast<QPlainTextEdit*>(w)) {
                // QPlainTextEdit gives its lines back with "\n" alone, so the model's "a\r\nb" is
                // compared as "a\nb".
                expected.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
                if (plain->toPlainText() != expected)
                    return differs("", expected, plain->toPlainText());
            }
        } else if (auto* label = dynamic_cast<ui::Label*>(&c)) {
            const QString expected = shownText(label->displayCaption(), label->font());
            if (auto* l = qobject_cast<QLabel*>(w); l && l->text() != expected)
                return differs("", expected, l->text());
        } else if (auto* list = dynamic_cast<ui::ListBox*>(&c)) {
            auto* view = qobject_cast<QListWidget*>(w);
            if (!view)
                return std::nullopt;
            const auto& items = list->items();
            // The counts are settled first, so that the loop below can use one index for both
            // lists.
            if (view->count() != static_cast<int>(items.size()))
                return c.path() + " has " + std::to_string(items.size()) + " items in the model, " +
                       std::to_string(view->count()) + " in Qt";
            for (int i = 0; i < view->count(); ++i) {
                const QString expected = shownText(items[static_cast<std::size_t>(i)], list->font());
                if (view->item(i)->text() != expected)
                    return differs(" as item " + std::to_string(i), expected, view->item(i)->text());
            }
            // The selection, not the current row: a list view that takes the focus makes its first
            // row current (its focus frame), selecting nothing, as the classic list does.
            const QList<QListWidgetItem*> selected = view->selectedItems();
            // No selection gives -1 and a single one its row. Several give -2, which stands for no
            // row, and the message then names their number instead.
            const int shown = selected.isEmpty() ? -1 : selected.size() == 1 ? view->row(selected.front()) : -2;
            if (shown != list->listIndex())
                return c.path() + " has item " + std::to_string(list->listIndex()) + " selected in the model, " +
                       (shown == -2 ? std::to_string(selected.size()) + " items" : std::to_string(shown)) + " in Qt";
        } else if (auto* grid = dynamic_cast<ui::Grid*>(&c)) {
            auto* table = qobject_cast<QTableView*>(ad.focusWidget());
            if (!table || !table->model())
                return std::nullopt;
            const QAbstractItemModel& m = *table->model();
            // The sizes must agree before the cells are read, as the loops run over the model's
            // rows and columns.
            if (m.rowCount() != grid->rows() || m.columnCount() != grid->cols())
                return c.path() + " has " + std::to_string(grid->rows()) + " x " + std::to_string(grid->cols()) +
                       " cells in the model, " + std::to_string(m.rowCount()) + " x " +
                       std::to_string(m.columnCount()) + " in Qt";
            for (int r = 0; r < grid->rows(); ++r)
                for (int k = 0; k < grid->cols(); ++k) {
                    const QString expected = shownText(grid->textMatrix(r, k), grid->font());
                    // Read from the table's item model rather than from the screen, so cells
                    // scrolled out of sight are compared as well.
                    const QString got = m.index(r, k).data(Qt::DisplayRole).toString();
                    if (got != expected)
                        return differs(" in cell " + std::to_string(r) + " " + std::to_string(k), expected, got);
                }
            // Without a current cell Qt gives an invalid index, whose row and column are both -1.
            const QModelIndex current = table->currentIndex();
            if (current.row() != grid->row() || current.column() != grid->col())
                return c.path() + " has the current cell " + std::to_string(grid->row()) + " " +
                       std::to_string(grid->col()) + " in the model, " + std::to_string(current.row()) + " " +
                       std::to_string(current.column()) + " in Qt";
            // The scroll: the row shown just below the fixed rows is the model's top row, and the
            // first scrollable column shown its left column.
            if (grid->rows() > grid->fixedRows()) {
                // With two fixed rows of 20 pixels the height is 40, and the row found at y = 40
                // must be the model's top row. A hidden fixed row takes no height and is counted
                // as 0.
                int fixedHeight = 0;
                for (int r = 0; r < grid->fixedRows(); ++r)
                    fixedHeight += table->isRowHidden(r) ? 0 : table->rowHeight(r);
                const int top = table->rowAt(fixedHeight);
                if (top != grid->topRow())
                    return c.path() + " shows the top row " + std::to_string(grid->topRow()) + " in the model, " +
                           std::to_string(top) + " in Qt";
            }
            if (grid->cols() > grid->fixedCols()) {
                // The sideways scroll is read from hidden columns: with 1 fixed column and columns
                // 1 and 2 hidden, the first one shown is 3, which must be leftCol(). An adapter
                // that scrolled the view without hiding columns would fail here.
                int left = grid->fixedCols();
                while (left < grid->cols() && table->isColumnHidden(left))
                    ++left;
                if (left != grid->leftCol())
                    return c.path() + " shows the left column " + std::to_string(grid->leftCol()) +
                           " in the model, " + std::to_string(left) + " in Qt";
            }
        } else if (auto* option = dynamic_cast<ui::OptionButton*>(&c)) {
            if (auto* b = qobject_cast<QAbstractButton*>(w); b && b->isChecked() != option->value())
                return c.path() + " is " + (option->value() ? "" : "not ") + "chosen in the model, " +
                       (b->isChecked() ? "" : "not ") + "in Qt";
        } else if (auto* tb = dynamic_cast<ui::Toolbar*>(&c)) {
            auto* bar = qobject_cast<QToolBar*>(w);
            if (!bar)
                return std::nullopt;
            const std::vector<ui::ToolbarButton*> buttons = tb->buttons();
            // Equal counts are also what makes toolbarAction() find an action for each button
            // below, where its result is used without a test.
            if (bar->actions().size() != static_cast<qsizetype>(buttons.size()))
                return c.path() + " has " + std::to_string(buttons.size()) + " buttons in the model, " +
                       std::to_string(bar->actions().size()) + " in Qt";
            for (ui::ToolbarButton* b : buttons) {
                const QAction* a = toolbarAction(*tb, *b);
                // A separator's enabled state is left out, as it cannot be pressed; its visibility
                // still counts.
                if (a->isVisible() != b->visible() || (!b->isSeparator() && a->isEnabled() != b->enabled()))
                    return "the button " + b->key() + " of " + c.path() + " is " + (b->visible() ? "shown" : "hidden") +
                           " and " + (b->enabled() ? "enabled" : "disabled") + " in the model, " +
                           (a->isVisible() ? "shown" : "hidden") + " and " + (a->isEnabled() ? "enabled" : "disabled") +
                           " in Qt";
                // Buttons that do not stay down have no checked state in Qt, so their value is not
                // compared.
                if (a->isCheckable() && a->isChecked() != b->value())
                    return "the button " + b->key() + " of " + c.path() + " is " + (b->value() ? "" : "not ") +
                           "down in the model, " + (a->isChecked() ? "" : "not ") + "in Qt";
            }
        } else if (auto* check = dynamic_cast<ui::CheckBox*>(&c)) {
            const int v = check->value();
            // The model's 0, 1, 2 are unchecked, checked and greyed, while Qt numbers them 0, 2,
            // 1. The message prints both raw numbers, so a model value of 1 agrees with the Qt
            // state 2.
            const Qt::CheckState expected = v == 2 ? Qt::PartiallyChecked : v == 1 ? Qt::Checked : Qt::Unchecked;
            if (auto* b = qobject_cast<QCheckBox*>(w); b && b->checkState() != expected)
                return c.path() + " has the value " + std::to_string(v) + " in the model, the state " +
                       std::to_string(static_cast<int>(b->checkState())) + " in Qt";
        }
        return std::nullopt;
    }

    std::optional<std::string> compareActive()
    {
        ui::Form* front = app->activeForm();
        if (!front)
            return std::nullopt;
        QWidget* expectedWindow = bridge->window(*front);
        QWidget* active = QApplication::activeWindow();
        // A disabled front form, as behind a message box, is not expected to be Qt's active
        // window.
        if (front->enabled() && active != expectedWindow)
            return "window " + front->name() + " is active in the model, " + widgetName(active) + " in Qt";
        // The focus is compared in an enabled, active window alone, as Qt takes the focus away
        // from the widgets of a disabled one.
        if (!front->enabled() || active != expectedWindow)
            return std::nullopt;
        ui::Control* c = front->activeControl();
        ControlAdapter* ad = c ? adapterOf(*c) : nullptr;
        QWidget* expected = ad ? ad->focusWidget() : nullptr;
        QWidget* focus = QApplication::focusWidget();
        if (expected && focus != expected)
            return "the Qt focus is on " + widgetName(focus) + ", the model's on " + c->path();
        // The model has no control with the focus, or one without a widget for it. No widget of
        // this window may then hold the keys; a focus in another window is not reported here.
        if (!expected && focus && focus->window() == expectedWindow)
            return "the Qt focus is on " + widgetName(focus) + ", the model's on " +
                   (c ? c->path() + ", which has no widget" : "no control of " + front->name());
        return std::nullopt;
    }
};

// The platform is set before the QApplication is built, because Qt chooses it there; the last
// argument 0 keeps a value already in the environment. argc is taken by reference since
// QApplication holds on to it: argc and argv must live as long as this object.
FrontEndCheck::FrontEndCheck(int& argc, char** argv) : d_(std::make_unique<Impl>())
{
    // No display is needed: the windows are drawn off screen.
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // Installed once: a second check of the process would otherwise pass each message on to itself.
    if (QtMessageHandler before = qInstallMessageHandler(quietHandler); before != quietHandler)
        previousHandler = before;
    // The process's Qt application where one runs already (a test program's), else its own.
    if (!QApplication::instance())
        d_->qapp = std::make_unique<QApplication>(argc, argv);
    // As the program itself sets Qt up (src/main.cpp).
    QApplication::setStyle(QStringLiteral("Fusion"));
    // Steps close and open windows between events, and the last one closing must not ask Qt to
    // quit.
    QApplication::setQuitOnLastWindowClosed(false);
    QLocale::setDefault(QLocale::c());
    // Set after the QApplication exists, because on Unix its construction takes the locale from
    // the environment; a decimal comma from there would change how C functions read and write
    // numbers.
    std::setlocale(LC_NUMERIC, "C");
}

FrontEndCheck::~FrontEndCheck()
{
    // The bridge goes and the pending deletions run while a Qt application still exists; the
    // application this object owns comes last.
    detach();
    d_->qapp.reset();
}

void FrontEndCheck::attach(ui::Application& app)
{
    // The application of an earlier attach() is let go first, so there is one bridge at a time.
    // The new one is kept by pointer and must live until detach().
    detach();
    d_->app = &app;
    // A finding left over from the earlier application must not be reported against this one.
    d_->finding.reset();
    d_->bridge = std::make_unique<Bridge>(app);
    d_->bridge->setRealTimeClock(false);
    // The handler holds this object's address; detach(), which the destructor also calls, destroys
    // the bridge with it before the object goes.
    d_->bridge->onFault = [this](const std::string& what) {
        d_->found("an exception escaped an event: " + what);
    };
}

void FrontEndCheck::detach()
{
    // The bridge is destroyed while the application it was built on is still known. The events run
    // afterwards carry out deletions put off by deleteLater().
    d_->bridge.reset();
    d_->app = nullptr;
    d_->processEvents();
}

std::optional<ui::Status> FrontEndCheck::send(ui::Driver& driver, const std::vector<std::string>& w)
{
    if (!d_->bridge || w.empty())
        return std::nullopt;
    // Each verb is accepted with its exact number of words; one word too many or too few falls
    // through to the empty result, as does an unknown verb.
    const std::string& verb = w[0];
    if (verb == "key" && w.size() == 3)
        return d_->sendKey(driver, w[1], w[2]);
    if (verb == "press" && w.size() == 3)
        return d_->sendExtraKey(driver, w[1], w[2]);
    if (verb == "type" && w.size() == 3)
        return d_->sendText(driver, w[1], w[2]);
    if (verb == "clear" && w.size() == 2)
        return d_->sendClear(driver, w[1]);
    if ((verb == "click" || verb == "option") && w.size() == 2)
        return d_->sendClick(driver, w[1], verb == "option");
    if (verb == "select" && w.size() == 3)
        return d_->sendSelect(driver, w[1], w[2]);
    if (verb == "cell" && w.size() == 4)
        return d_->sendCell(driver, w);
    if (verb == "toolbar" && w.size() == 3)
        return d_->sendToolbar(driver, w[1], w[2]);
    return std::nullopt;
}

std::optional<std::string> FrontEndCheck::differences()
{
    if (!d_->bridge)
        return std::nullopt;
    // Events are run before the finding is read, since a handler that throws during them records
    // its fault there.
    d_->processEvents();
    // Handed out and cleared in one step, so that it is reported once and the next call can
    // compare again.
    if (d_->finding)
        return std::exchange(d_->finding, std::nullopt);
    // With no form loaded there is no window to compare.
    if (d_->app->formCount() == 0)
        return std::nullopt;
    return d_->compare();
}

} // namespace zirta::qt
