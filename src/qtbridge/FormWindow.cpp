#include "qtbridge/FormWindow.h"

#include "qtbridge/Adapters.h"
#include "qtbridge/Bridge.h"
#include "qtbridge/Convert.h"
#include "qtbridge/Icons.h"

#include "toolkit/Application.h"
#include "toolkit/Form.h"
#include "toolkit/Menu.h"

#include <QAction>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QProxyStyle>
#include <QScreen>
#include <QStyleOptionMenuItem>
#include <QWindow>

#include <cstdlib>

namespace zirta::qt {

namespace {
bool sizable(ui::BorderStyle s) { return s == ui::BorderStyle::Sizable || s == ui::BorderStyle::SizableToolWindow; }

// The off-screen platform (tests, screenshots) has no window manager: no stacking, and a state is
// taken at once.
bool underWindowManager()
{
    static const bool wm = QGuiApplication::platformName() != QLatin1String("offscreen");
    return wm;
}
// The menu bar's look: while it holds the keys (after a lone Alt or F10) its current title is drawn
// highlighted, as when its menu is open; Fusion draws a title so only with its menu open, and the
// menu bar taking the arrows showed nothing.
class MenuBarStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    // A lone Alt gives the menu bar the keys on every desktop, as on the one the program was made for.
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        if (hint == SH_MenuBar_AltKeyNavigation)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        if (element == CE_MenuBarItem && item && widget && widget->hasFocus() && (item->state & State_Selected)) {
            QStyleOptionMenuItem lit(*item);
            lit.state |= State_Sunken;
            QProxyStyle::drawControl(element, &lit, painter, widget);
            return;
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }
};
} // namespace

FormWindow::FormWindow(Bridge& bridge, ui::Form& form) : QWidget(nullptr, Qt::Window), bridge_(bridge), form_(&form)
{
    setObjectName(qstr(form.name()));
    // The form's name tells the window apart to the window system (WM_WINDOW_ROLE on X11), as
    // session managers and the window-manager test read it.
    setWindowRole(qstr(form.name()));
    setWindowIcon(appIcon());
    settle_.setSingleShot(true);
    settle_.setInterval(1000); // ms
    connect(&settle_, &QTimer::timeout, this, [this] { settled(); });
    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("client"));
    client_->setAutoFillBackground(true);
    buildMenu();
    buildControls();
    syncForm({});
}

FormWindow::~FormWindow()
{
    // The widgets go first: while they are destroyed their event filters still reach live adapters.
    delete menuBar_;
    menuBar_ = nullptr;
    delete client_;
    client_ = nullptr;
    adapters_.clear();
}

void FormWindow::detach()
{
    form_ = nullptr;
    for (auto& a : adapters_)
        a->detach();
}

ControlAdapter* FormWindow::adapter(const ui::Control& c) const
{
    auto it = byControl_.find(&c);
    return it == byControl_.end() ? nullptr : it->second;
}

// ---------------------------------------------------------------------------------------------
// Building

void FormWindow::buildControls()
{
    for (ui::Control* c : form_->controls()) {
        std::unique_ptr<ControlAdapter> a = makeAdapter(bridge_, *c);
        if (!a)
            continue;
        QWidget* parent = client_;
        if (auto* holder = dynamic_cast<ui::Control*>(&c->container()))
            if (ControlAdapter* h = adapter(*holder); h && h->childParent())
                parent = h->childParent();
        a->build(parent);
        byControl_[c] = a.get();
        bridge_.registerAdapter(*c, a.get());
        adapters_.push_back(std::move(a));
    }
    // Labels, images, lines and shapes lie on the surface of their container, under the windowed
    // controls, the first created lowest.
    for (auto it = adapters_.rbegin(); it != adapters_.rend(); ++it)
        if ((*it)->lightweight() && (*it)->widget())
            (*it)->widget()->lower();
}

void FormWindow::buildMenu()
{
    const std::vector<ui::MenuItem*> top = form_->menus();
    if (top.empty())
        return;
    menuBar_ = new QMenuBar(this);
    menuBar_->setNativeMenuBar(false);
    auto* style = new MenuBarStyle();
    style->setParent(menuBar_);
    menuBar_->setStyle(style);
    for (ui::MenuItem* m : top)
        menuBar_->addAction(buildMenuItem(*m, menuBar_));
}

QAction* FormWindow::buildMenuItem(ui::MenuItem& item, QWidget* parentMenu)
{
    QAction* a = nullptr;
    ui::MenuItem* ip = &item;
    if (item.caption() == "-") {
        a = new QAction(parentMenu);
        a->setSeparator(true);
    } else if (!item.items().empty()) {
        auto* menu = new QMenu(parentMenu);
        for (ui::MenuItem* child : item.items())
            menu->addAction(buildMenuItem(*child, menu));
        // Opening a submenu is a click on its entry, as on the classic menu bar.
        connect(menu, &QMenu::aboutToShow, this, [this, ip] {
            if (form_)
                bridge_.guard([&] { bridge_.app().userMenuClick(*ip); });
        });
        a = menu->menuAction();
    } else {
        a = new QAction(parentMenu);
        connect(a, &QAction::triggered, this, [this, ip] {
            if (form_)
                bridge_.guard([&] { bridge_.app().userMenuClick(*ip); });
        });
    }
    menuActions_[&item] = a;
    applyMenuItem(item);
    return a;
}

void FormWindow::applyMenuItem(const ui::MenuItem& item)
{
    auto it = menuActions_.find(&item);
    if (it == menuActions_.end())
        return;
    QAction* a = it->second;
    a->setVisible(item.visible());
    if (a->isSeparator())
        return;
    QString text = qstr(item.caption());
    if (!item.shortcut().empty())
        text += QLatin1Char('\t') + qstr(item.shortcut()); // shown, not bound
    a->setText(text);
    a->setEnabled(item.enabled());
    a->setCheckable(item.checked());
    a->setChecked(item.checked());
    if (menuBar_ && !item.parentItem()) {
        bool any = false;
        for (ui::MenuItem* m : form_->menus())
            any = any || m->visible();
        if (menuBar_->isHidden() == any) {
            menuBar_->setVisible(any);
            layoutInside();
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Model -> window

void FormWindow::syncForm(std::string_view p)
{
    if (!form_)
        return;
    const bool all = p.empty();
    ++applying_;
    if (all || p == ui::prop::Caption) {
        // An empty caption stays empty (Qt would put the program's name there).
        const QString caption = qstr(form_->caption());
        setWindowTitle(caption.isEmpty() ? QStringLiteral(" ") : caption);
    }
    if (all || p == ui::prop::Style || p == ui::prop::Caption)
        applyFlags();
    if (p == ui::prop::Style) // default and cancel buttons are set on the form
        for (auto& a : adapters_)
            a->sync(ui::prop::Style);
    if (all || p == ui::prop::Geometry || p == ui::prop::WindowState || p == ui::prop::Style)
        applyGeometry();
    if (all || p == ui::prop::Enabled) {
        setEnabled(form_->enabled());
        // Qt takes the focus from a window's widgets while it is disabled and gives it back to
        // none: the focus returns to the active control, so that keys go where the model says.
        if (form_->enabled())
            applyFocus();
    }
    if (all || p == ui::prop::BackColor)
        applyBackground();
    --applying_;
}

void FormWindow::syncControl(ui::Control& c, std::string_view p)
{
    if (auto* m = dynamic_cast<ui::MenuItem*>(&c)) {
        applyMenuItem(*m);
        return;
    }
    if (ControlAdapter* a = adapter(c))
        a->sync(p);
}

void FormWindow::applyFlags()
{
    const ui::Form& f = *form_;
    using BS = ui::BorderStyle;
    Qt::WindowFlags flags = Qt::Window;
    if (f.borderStyle() == BS::None) {
        flags |= Qt::FramelessWindowHint;
    } else {
        flags |= Qt::CustomizeWindowHint;
        // No caption and no control box: no title bar at all.
        const bool titleBar = !(f.caption().empty() && !f.controlBox());
        if (titleBar)
            flags |= Qt::WindowTitleHint;
        if (titleBar && f.controlBox()) {
            flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
            const bool dialog = f.borderStyle() == BS::FixedDialog || f.borderStyle() == BS::FixedToolWindow ||
                                f.borderStyle() == BS::SizableToolWindow;
            if (!dialog && f.minButton())
                flags |= Qt::WindowMinimizeButtonHint;
            if (!dialog && f.maxButton())
                flags |= Qt::WindowMaximizeButtonHint;
        }
    }
    if (flags == windowFlags())
        return;
    const bool shown = isVisible();
    setWindowFlags(flags);
    if (shown)
        showForm();
}

int FormWindow::menuHeight() const { return menuBar_ && !menuBar_->isHidden() ? menuBar_->sizeHint().height() : 0; }

// The window's own state, without the active flag that Qt adds to it.
Qt::WindowStates FormWindow::shownState() const
{
    return windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen);
}

// A state asked of the window manager. For a window restored with the program, what the window
// system reports until it shows that state are the echoes of its minimising and restoring (it is
// reported normal, then maximised again): they are not the user's. A state that still differs once
// the window manager has had time to answer is the user's (or the window manager's refusal).
void FormWindow::askState(Qt::WindowStates state)
{
    asked_ = state;
    awaiting_ = echoesExpected_ && underWindowManager();
    if (awaiting_)
        settle_.start();
    setWindowState(state);
}

void FormWindow::settled()
{
    awaiting_ = false;
    if (form_ && isVisible() && shownState() != asked_)
        userChangedState();
}

void FormWindow::applyGeometry()
{
    const ui::Form& f = *form_;
    ++applying_;
    // While the program is minimised its windows stay so: its restore shows the form's state.
    const bool keepMinimised = bridge_.programMinimised() && isMinimized();
    switch (f.windowState()) {
    case ui::WindowState::Maximized:
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        // Asked as the only state: Qt drops the window manager's maximised state when it leaves a
        // state that holds both maximised and minimised, and would not ask for it again.
        if (isVisible() && !keepMinimised && shownState() != Qt::WindowMaximized)
            askState(Qt::WindowMaximized);
        break;
    case ui::WindowState::Minimized:
        if (isVisible() && !isMinimized())
            showMinimized();
        break;
    case ui::WindowState::Normal: {
        if (isVisible() && !keepMinimised && shownState() != Qt::WindowNoState)
            askState(Qt::WindowNoState);
        const int w = px(f.clientWidth());
        const int h = px(f.clientHeight()) + menuHeight();
        if (sizable(f.borderStyle())) {
            setMinimumSize(0, 0);
            setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
            resize(w, h);
        } else {
            setFixedSize(w, h);
        }
        placeOuter(QPoint(px(f.left()), px(f.top())));
        break;
    }
    }
    --applying_;
}

// Left/Top place the window's outer edge, its frame, wherever it stands. Before the window manager
// has framed a window shown on screen (its first show, and a move in the same breath, as the help
// viewer's: shown, then placed at the top right), Qt knows no frame: a move would put the inside
// at Left/Top and the title bar above it, half off the top of the screen. The frame's position is
// then asked of the window system itself, which the window manager honours when it frames the
// window; once framed, a move places the frame.
void FormWindow::placeOuter(QPoint at)
{
    QWindow* handle = windowHandle();
    const bool unframed = underWindowManager() && isVisible() && handle && frameGeometry() == geometry() &&
                          !(windowFlags() & Qt::FramelessWindowHint);
    if (unframed)
        handle->setFramePosition(at);
    else
        move(at);
}

void FormWindow::applyBackground()
{
    QPalette pal = client_->palette();
    const QColor back = qcolor(form_->backColor());
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        pal.setColor(group, QPalette::Window, back);
    client_->setPalette(pal);
}

void FormWindow::showForm()
{
    if (!form_)
        return;
    ++applying_;
    switch (form_->windowState()) {
    case ui::WindowState::Maximized:
        // Without a window manager nobody maximises: the window then takes the screen itself.
        if (!isVisible())
            if (QScreen* s = screen())
                setGeometry(s->availableGeometry());
        showMaximized();
        break;
    case ui::WindowState::Minimized: showMinimized(); break;
    case ui::WindowState::Normal:
        applyGeometry();
        show();
        break;
    }
    --applying_;
    // (Qt builds the window's handle anew when its flags change.)
    if (QWindow* handle = windowHandle())
        handle->installEventFilter(this);
    applyFocus();
    if (bridge_.app().activeForm() == form_)
        bringToFront();
}

void FormWindow::bringToFront()
{
    if (underWindowManager())
        raise();
    activateWindow();
}

void FormWindow::hideForm() { hide(); }

void FormWindow::applyFocus()
{
    if (!form_)
        return;
    ui::Control* c = form_->activeControl();
    const bool arrived = c != focusShown_;
    focusShown_ = c;
    if (c)
        if (ControlAdapter* a = adapter(*c))
            if (QWidget* w = a->focusWidget()) {
                if (arrived)
                    a->focusArrived();
                w->setFocus(Qt::OtherFocusReason);
                return;
            }
    if (QWidget* w = focusWidget())
        w->clearFocus();
}

void FormWindow::layoutInside()
{
    const int mh = menuHeight();
    if (menuBar_)
        menuBar_->setGeometry(0, 0, width(), mh);
    client_->setGeometry(0, mh, width(), std::max(0, height() - mh));
    for (auto& a : adapters_)
        a->containerResized();
}

// The menu bar's own way in from the keyboard is a lone Alt (its press, then its release with no key
// between); F10 goes the same way, so that both highlight the first title and give the menu bar the
// arrows, Enter and Esc.
bool FormWindow::menuKey()
{
    if (!menuBar_ || menuBar_->isHidden() || !isEnabled())
        return false;
    // A key event of the Alt key itself reports the Alt modifier flipped (Qt gives the state before
    // the press): built with none, the press reads as Alt alone, as the menu bar waits for it.
    QKeyEvent press(QEvent::ShortcutOverride, Qt::Key_Alt, Qt::NoModifier);
    QCoreApplication::sendEvent(this, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Alt, Qt::AltModifier);
    QCoreApplication::sendEvent(this, &release);
    return true;
}

void FormWindow::keyPressEvent(QKeyEvent* e)
{
    // A window with no control holding the keys (the main window) gets them itself; F10 comes here
    // from the controls too, whose adapters hand it to their window first.
    if (e->key() == Qt::Key_F10 && e->modifiers() == Qt::NoModifier && menuKey())
        return;
    QWidget::keyPressEvent(e);
}

// ---------------------------------------------------------------------------------------------
// Window -> model

void FormWindow::closeEvent(QCloseEvent* e)
{
    // The model decides: its title-bar close runs QueryUnload and unloads (or not).
    e->ignore();
    if (form_) {
        ui::Form& f = *form_;
        bridge_.guard([&] { bridge_.app().userClose(f); });
    }
}

void FormWindow::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    layoutInside();
    forwardUserSize();
}

// A user who resizes a sizable window changes the form's size (and so runs Form_Resize).
void FormWindow::forwardUserSize()
{
    if (applying_ || !form_ || !isVisible() || isMaximized() || isMinimized())
        return;
    ui::Form& f = *form_;
    if (f.windowState() != ui::WindowState::Normal || !sizable(f.borderStyle()))
        return;
    const int cw = client_->width();
    const int ch = client_->height();
    if (std::abs(cw - px(f.clientWidth())) <= 1 && std::abs(ch - px(f.clientHeight())) <= 1)
        return;
    const double w = twips(cw) + (f.width() - f.clientWidth());
    const double h = twips(ch) + (f.height() - f.clientHeight());
    ++applying_;
    bridge_.guard([&] { f.move(f.left(), f.top(), w, h); });
    --applying_;
}

void FormWindow::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    if (form_ && e->type() == QEvent::WindowStateChange && !applying_ && isVisible()) {
        if (!awaiting_) {
            userChangedState();
        } else if (shownState() == asked_) {
            awaiting_ = false;
            settle_.stop();
        }
    }
}

// Events of the window itself reach it before any of its widgets: mouse presses also while it is
// disabled (a window blocked by a message box gets none), and its exposure on screen.
bool FormWindow::eventFilter(QObject* watched, QEvent* e)
{
    if (form_ && watched == windowHandle()) {
        if (e->type() == QEvent::MouseButtonPress)
            bridge_.windowTaken(*this);
        else if (e->type() == QEvent::FocusIn)
            // Activated by the window manager: Alt+Tab, its window list, a pager, a click.
            bridge_.windowTaken(*this);
        else if (e->type() == QEvent::Expose) {
            // Back on screen (not merely uncovered: a window that stayed on screen while another
            // went away is exposed again too).
            const bool shown = windowHandle()->isExposed();
            const bool back = shown && !exposed_;
            exposed_ = shown;
            if (back && bridge_.programMinimised())
                bridge_.restoreProgram();
        }
    }
    return QWidget::eventFilter(watched, e);
}

// The user (through the window manager) maximised, minimised or restored the window.
void FormWindow::userChangedState()
{
    // While the program is minimised, what the window system reports of the windows minimised
    // with it may be the echoes of their minimising; they bring the program back when one of them
    // is on screen again (at its exposure). The window the user minimised brings it back when it
    // is restored.
    if (bridge_.programMinimised()) {
        if (!isMinimized() && !withProgram_)
            bridge_.restoreProgram();
        return;
    }
    ui::Form& f = *form_;
    if (isMinimized()) {
        // Some window managers (openbox among them) draw a minimise button on every titled
        // window, whatever the window asks. A window without a minimise button of its own is
        // minimised only with the program: its form keeps its state.
        if ((windowFlags() & Qt::WindowMinimizeButtonHint) && f.windowState() != ui::WindowState::Minimized) {
            stateBeforeMinimise_ = f.windowState();
            ++applying_;
            bridge_.guard([&] { f.setWindowState(ui::WindowState::Minimized); });
            --applying_;
        }
        // One window minimised alone would leave the ones beside it on screen: a module window
        // disabled by the result window that went away, or only the backdrop. The whole program
        // is minimised, and restored, together.
        bridge_.minimiseProgram();
        return;
    }
    // Only a window with a maximise button is maximised and restored by the user; the others keep
    // the state the program gave them (a window manager that refuses to maximise a window without
    // the button, the backdrop, reports it as not maximised).
    if (!(windowFlags() & Qt::WindowMaximizeButtonHint))
        return;
    const ui::WindowState state = isMaximized() ? ui::WindowState::Maximized : ui::WindowState::Normal;
    if (state != f.windowState()) {
        ++applying_;
        bridge_.guard([&] { f.setWindowState(state); });
        --applying_;
    }
}

void FormWindow::minimiseWithProgram()
{
    if (!form_ || !isVisible() || isMinimized())
        return;
    withProgram_ = true;
    ++applying_;
    // Minimised alone, not minimised and maximised: see applyGeometry. The restore asks for the
    // form's state again.
    setWindowState(Qt::WindowMinimized);
    --applying_;
}

void FormWindow::restoreWithProgram()
{
    const bool wentWithProgram = withProgram_;
    withProgram_ = false;
    if (!form_ || !isVisible())
        return;
    // The window the user minimised: its form gets back the state it had before.
    if (form_->windowState() == ui::WindowState::Minimized) {
        ui::Form& f = *form_;
        ++applying_;
        bridge_.guard([&] { f.setWindowState(stateBeforeMinimise_); });
        --applying_;
    }
    // Every window in its form's state and place, whatever the window manager brought back (a
    // maximised window restored by it may come back at its normal size).
    if (form_) {
        echoesExpected_ = wentWithProgram;
        applyGeometry();
        echoesExpected_ = false;
    }
}

} // namespace zirta::qt
