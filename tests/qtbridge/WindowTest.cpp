// Windows as the model describes them, and the message boxes of the classic styles.

#include "QtTestSupport.h"

#include "qtbridge/Convert.h"
#include "qtbridge/FormWindow.h"
#include "qtbridge/Services.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

using namespace zirta;
using namespace zirta::qt::testing;

namespace {

class Backdrop : public ui::Form {
public:
    explicit Backdrop(ui::Application& app) : ui::Form(app)
    {
        setBorderStyle(ui::BorderStyle::None);
        setBackColor(0x00FF8080);
    }
    void Form_Load() override { setWindowState(ui::WindowState::Maximized); }
};

class Dialog : public ui::Form {
public:
    explicit Dialog(ui::Application& app) : ui::Form(app)
    {
        setCaption("  Imprimir");
        setBorderStyle(ui::BorderStyle::FixedDialog);
        setControlBox(false);
        setClientSize(6930, 3375);
        Label1.move(240, 240, 1500, 255);
        Label1.setFontName("Symbol");
        Label1.setCaption("g");
        Label1.setToolTipText("Coeficiente");
        Hidden.setVisible(false);
    }
    void Form_Load() override { centre(); }
    ui::Label Label1{*this, "Label1"};
    ui::TextBox Hidden{*this, "Hidden"};
};

class Untitled : public ui::Form {
public:
    explicit Untitled(ui::Application& app) : ui::Form(app)
    {
        setBorderStyle(ui::BorderStyle::FixedSingle);
        setControlBox(false);
        setClientSize(3000, 1500);
    }
};

// A dialog border with a control box: a close button, no minimise or maximise button.
class Boxed : public ui::Form {
public:
    explicit Boxed(ui::Application& app) : ui::Form(app)
    {
        setCaption("Dados");
        setBorderStyle(ui::BorderStyle::FixedDialog);
        setClientSize(3000, 1500);
    }
};

class Sizable : public ui::Form {
public:
    explicit Sizable(ui::Application& app) : ui::Form(app)
    {
        setCaption("Principal");
        setClientSize(6000, 4500);
    }
    void Form_Resize() override { ++resizes; }
    int resizes = 0;
};

struct Windows : ::testing::Test {
    Windows()
    {
        app.setScreen(qt::screenMetrics());
        app.registerForm<Backdrop>("Backdrop");
        app.registerForm<Dialog>("Dialog");
        app.registerForm<Untitled>("Untitled");
        app.registerForm<Sizable>("Sizable");
        app.registerForm<Boxed>("Boxed");
    }
    QApplication& qapp = qtApp();
    ui::Application app;
    qt::Bridge bridge{app};
};

TEST_F(Windows, GeometryFlagsAndColoursComeFromTheForm)
{
    auto& d = static_cast<Dialog&>(app.show("Dialog"));
    QWidget* w = bridge.windowWidget(d);
    ASSERT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("  Imprimir"));
    // The inside measures the designed client area; a fixed border cannot be resized.
    EXPECT_EQ(w->size(), QSize(462, 225));
    EXPECT_EQ(w->minimumSize(), w->maximumSize());
    EXPECT_EQ(w->pos(), QPoint(qt::px(d.left()), qt::px(d.top())));
    // No control box: no close button.
    EXPECT_FALSE(w->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(w->windowFlags() & Qt::WindowTitleHint);

    auto* label = dynamic_cast<QLabel*>(bridge.widget(d.Label1));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), QString::fromUtf8("γ"));
    EXPECT_EQ(label->toolTip(), QStringLiteral("Coeficiente"));
    EXPECT_EQ(label->geometry(), QRect(16, 16, 100, 17));
    EXPECT_FALSE(bridge.widget(d.Hidden)->isVisibleTo(w));

    // A change in the model is on screen at once.
    d.Label1.move(480, 240, 1500, 255);
    EXPECT_EQ(label->geometry().topLeft(), QPoint(32, 16));
    d.Hidden.setVisible(true);
    EXPECT_TRUE(bridge.widget(d.Hidden)->isVisible());
}

TEST_F(Windows, ABorderlessMaximisedWindowCoversTheScreen)
{
    auto& b = app.show("Backdrop");
    QWidget* w = bridge.windowWidget(b);
    EXPECT_TRUE(w->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(w->isMaximized());
    EXPECT_EQ(w->size(), QGuiApplication::primaryScreen()->availableGeometry().size());
    auto* inside = static_cast<qt::FormWindow*>(w)->clientArea();
    EXPECT_EQ(inside->palette().color(QPalette::Window), QColor(0x80, 0x80, 0xFF));
}

// A window asks for the title-bar buttons its form has and for no other. One without a control box
// asks for a title bar alone (CustomizeWindowHint and WindowTitleHint, no button hint): Qt then
// writes a _MOTIF_WM_HINTS without the close function, which a window manager that honours it
// (not openbox, which keeps its buttons) follows. Without CustomizeWindowHint Qt would ask for every
// button.
TEST_F(Windows, TheTitleBarAsksForTheButtonsOfTheFormAndNoOther)
{
    const Qt::WindowFlags asked = Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                  Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint |
                                  Qt::WindowMaximizeButtonHint | Qt::FramelessWindowHint;
    const Qt::WindowFlags titleBar = Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    const Qt::WindowFlags closeBox = Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    const struct {
        const char* form;
        Qt::WindowFlags flags;
    } cases[] = {
        {"Dialog", titleBar},
        {"Boxed", titleBar | closeBox},
        {"Sizable", titleBar | closeBox | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint},
        {"Untitled", Qt::CustomizeWindowHint},
        {"Backdrop", Qt::FramelessWindowHint},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.form);
        QWidget* w = bridge.windowWidget(app.show(c.form));
        EXPECT_EQ(w->windowFlags() & asked, c.flags);
        app.unload(c.form);
    }
}

TEST_F(Windows, NoCaptionAndNoControlBoxMeanNoTitleBar)
{
    auto& u = app.show("Untitled");
    QWidget* w = bridge.windowWidget(u);
    EXPECT_FALSE(w->windowFlags() & Qt::WindowTitleHint);
    EXPECT_FALSE(w->windowFlags() & Qt::FramelessWindowHint);
}

TEST_F(Windows, HidingAndUnloadingFollowTheModel)
{
    auto& d = app.show("Dialog");
    QWidget* w = bridge.windowWidget(d);
    app.hide("Dialog");
    EXPECT_FALSE(w->isVisible());
    app.show("Dialog");
    EXPECT_TRUE(w->isVisible());
    app.unload("Dialog");
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(bridge.windowWidget(d), nullptr);
}

TEST_F(Windows, AUserWhoResizesOrMaximisesAWindowChangesTheForm)
{
    auto& s = static_cast<Sizable&>(app.show("Sizable"));
    QWidget* w = bridge.windowWidget(s);
    ASSERT_EQ(w->size(), QSize(400, 300));
    const int before = s.resizes;
    w->resize(500, 320);
    EXPECT_DOUBLE_EQ(s.clientWidth(), 500 * 15.0);
    EXPECT_DOUBLE_EQ(s.clientHeight(), 320 * 15.0);
    EXPECT_EQ(s.resizes, before + 1);

    w->showMaximized();
    EXPECT_EQ(s.windowState(), ui::WindowState::Maximized);
    EXPECT_EQ(s.resizes, before + 2);
    w->showNormal();
    EXPECT_EQ(s.windowState(), ui::WindowState::Normal);
    EXPECT_EQ(w->size(), QSize(500, 320));
}

// A window minimised by the window manager takes the whole program with it: a window left on
// screen would wait for it (a module window disabled by its result window), or only the backdrop
// would be left. Restoring any window brings every one back. Only a window with a minimise button
// of its own tells its form; a window manager that draws the button anyway (openbox does) does
// not change the others' state.
TEST_F(Windows, MinimisingAnyWindowMinimisesTheWholeProgramAndRestoringBringsItBack)
{
    for (const char* minimised : {"Dialog", "Sizable", "Backdrop"}) {
        SCOPED_TRACE(std::string(minimised) + " minimised and restored");
        auto& b = app.show("Backdrop");
        auto& s = static_cast<Sizable&>(app.show("Sizable"));
        auto& d = app.show("Dialog");
        d.setEnabled(true);
        s.setEnabled(false); // waits for the dialog in front of it
        QApplication::processEvents(); // the off-screen platform's answers to the showing
        QWidget* bw = bridge.windowWidget(b);
        QWidget* sw = bridge.windowWidget(s);
        QWidget* dw = bridge.windowWidget(d);
        ASSERT_FALSE(dw->windowFlags() & Qt::WindowMinimizeButtonHint);
        ASSERT_TRUE(sw->windowFlags() & Qt::WindowMinimizeButtonHint);

        QWidget* m = bridge.windowWidget(*app.find(minimised));
        m->setWindowState(m->windowState() | Qt::WindowMinimized);
        QApplication::processEvents();
        for (QWidget* w : {bw, sw, dw}) {
            EXPECT_TRUE(w->isMinimized()) << w->objectName().toStdString();
            EXPECT_TRUE(w->isVisible()) << w->objectName().toStdString();
        }
        EXPECT_TRUE(bridge.programMinimised());
        EXPECT_EQ(b.windowState(), ui::WindowState::Maximized);
        EXPECT_EQ(d.windowState(), ui::WindowState::Normal);
        EXPECT_EQ(s.windowState(), std::string(minimised) == "Sizable" ? ui::WindowState::Minimized
                                                                       : ui::WindowState::Normal);

        m->setWindowState(m->windowState() & ~Qt::WindowMinimized);
        QApplication::processEvents();
        for (QWidget* w : {bw, sw, dw})
            EXPECT_FALSE(w->isMinimized()) << w->objectName().toStdString();
        EXPECT_FALSE(bridge.programMinimised());
        EXPECT_TRUE(bw->isMaximized());
        EXPECT_EQ(b.windowState(), ui::WindowState::Maximized);
        EXPECT_EQ(s.windowState(), ui::WindowState::Normal);
        EXPECT_EQ(d.windowState(), ui::WindowState::Normal);
        EXPECT_FALSE(s.enabled());
        EXPECT_EQ(app.activeForm(), &d);
        app.unload("Dialog");
        app.unload("Sizable");
        app.unload("Backdrop");
    }
}

// A maximised window the user minimises comes back maximised, its form too; the windows minimised
// with it are asked for one state at a time (minimised alone, then their form's state), so that
// none loses the window manager's maximised state on the way.
TEST_F(Windows, AMaximisedWindowMinimisedByTheUserComesBackMaximised)
{
    auto& b = app.show("Backdrop");
    auto& s = app.show("Sizable");
    s.setWindowState(ui::WindowState::Maximized);
    QApplication::processEvents();
    QWidget* bw = bridge.windowWidget(b);
    QWidget* sw = bridge.windowWidget(s);
    ASSERT_TRUE(sw->windowFlags() & Qt::WindowMinimizeButtonHint);
    const auto shown = [](QWidget* w) { return w->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized); };

    sw->setWindowState(sw->windowState() | Qt::WindowMinimized);
    QApplication::processEvents();
    EXPECT_EQ(s.windowState(), ui::WindowState::Minimized);
    EXPECT_EQ(shown(bw), Qt::WindowMinimized);

    sw->setWindowState(sw->windowState() & ~Qt::WindowMinimized);
    QApplication::processEvents();
    EXPECT_FALSE(bridge.programMinimised());
    EXPECT_EQ(s.windowState(), ui::WindowState::Maximized);
    EXPECT_EQ(b.windowState(), ui::WindowState::Maximized);
    for (QWidget* w : {bw, sw})
        EXPECT_EQ(shown(w), Qt::WindowMaximized) << w->objectName().toStdString();
}

// --- message boxes ------------------------------------------------------------------------------

// Answers the next message box with `act` once it is on screen, and notes what it showed.
struct BoxSeen {
    QString title, text;
    QStringList buttons;
    QString defaultButton;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
};

void whenShown(BoxSeen& seen, std::function<void(qt::ClassicMessageBox&)> act)
{
    QTimer::singleShot(0, [&seen, act] {
        auto* box = dynamic_cast<qt::ClassicMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.icon = box->icon();
        for (QAbstractButton* b : box->buttons())
            seen.buttons << b->text();
        // Buttons in the order the user reads them.
        std::sort(seen.buttons.begin(), seen.buttons.end(), [box](const QString& a, const QString& b) {
            auto x = [box](const QString& t) {
                for (QAbstractButton* btn : box->buttons())
                    if (btn->text() == t)
                        return btn->mapTo(box, QPoint(0, 0)).x();
                return 0;
            };
            return x(a) < x(b);
        });
        if (box->defaultButton())
            seen.defaultButton = box->defaultButton()->text();
        act(*box);
    });
}

void pressKey(QWidget& w, int key)
{
    QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(&w, &e);
}

TEST_F(Windows, AQuestionWithTheSecondButtonAsDefault)
{
    qt::QtMessageBoxes boxes;
    BoxSeen seen;
    whenShown(seen, [](qt::ClassicMessageBox& b) {
        pressKey(b, Qt::Key_Escape); // Yes/No has no Escape answer: nothing happens
        ASSERT_TRUE(b.isVisible());
        pressKey(b, Qt::Key_Return);
    });
    const int r = boxes.show("Deseja sair do programa?", ui::mb::YesNo + ui::mb::Question + ui::mb::DefaultButton2,
                             "ZIRTA");
    EXPECT_EQ(r, ui::mb::No);
    EXPECT_EQ(seen.title, QStringLiteral("ZIRTA"));
    EXPECT_EQ(seen.text, QStringLiteral("Deseja sair do programa?"));
    EXPECT_EQ(seen.icon, QMessageBox::Question);
    EXPECT_EQ(seen.buttons, QStringList({QStringLiteral("Sim"), QString::fromUtf8("Não")}));
    EXPECT_EQ(seen.defaultButton, QString::fromUtf8("Não"));
}

TEST_F(Windows, OkCancelAnswersCancelToEscape)
{
    qt::QtMessageBoxes boxes;
    BoxSeen seen;
    whenShown(seen, [](qt::ClassicMessageBox& b) { pressKey(b, Qt::Key_Escape); });
    EXPECT_EQ(boxes.show("Clique em CANCELAR para continuar.", ui::mb::OkCancel + ui::mb::Exclamation, "ZIRTA"),
              ui::mb::Cancel);
    EXPECT_EQ(seen.buttons, QStringList({QStringLiteral("OK"), QStringLiteral("Cancelar")}));
    EXPECT_EQ(seen.defaultButton, QStringLiteral("OK"));
    EXPECT_EQ(seen.icon, QMessageBox::Warning);
}

TEST_F(Windows, TheYesButtonAnswersYes)
{
    qt::QtMessageBoxes boxes;
    BoxSeen seen;
    whenShown(seen, [](qt::ClassicMessageBox& b) { b.buttonOf(ui::mb::Yes)->click(); });
    EXPECT_EQ(boxes.show("VOCÊ QUER ALTERAR O VALOR DE fyk?", ui::mb::YesNo + ui::mb::Question, "ZIRTA"), ui::mb::Yes);
    EXPECT_EQ(seen.defaultButton, QStringLiteral("Sim"));
}

TEST_F(Windows, ABoxOfTheModelStandsOverItsWindow)
{
    app.setMessageBoxes(std::make_unique<qt::QtMessageBoxes>([this] { return bridge.activeWindow(); }));
    auto& d = app.show("Dialog");
    BoxSeen seen;
    QWidget* parent = nullptr;
    whenShown(seen, [&parent](qt::ClassicMessageBox& b) {
        parent = b.parentWidget();
        pressKey(b, Qt::Key_Return);
    });
    EXPECT_EQ(app.msgBox("O coeficiente parcial de segurança não pode ser menor que 1.", ui::mb::Exclamation, "ZIRTA"),
              ui::mb::Ok);
    EXPECT_EQ(parent, bridge.windowWidget(d));
    EXPECT_EQ(seen.buttons, QStringList({QStringLiteral("OK")}));

    // Over a disabled window a box would be disabled with it: it stands over the next window, or
    // on its own.
    auto& u = app.show("Untitled");
    u.setEnabled(false);
    whenShown(seen, [&parent](qt::ClassicMessageBox& b) {
        parent = b.parentWidget();
        EXPECT_TRUE(b.isEnabled());
        pressKey(b, Qt::Key_Return);
    });
    EXPECT_EQ(app.msgBox("Texto", ui::mb::OkOnly, "ZIRTA"), ui::mb::Ok);
    EXPECT_EQ(parent, bridge.windowWidget(d));
}

} // namespace
