#pragma once
// Support of the Qt front-end tests: the one QApplication, small windows written on the toolkit,
// and raw input sent to widgets as a user's keyboard and mouse would send it.

#include "qtbridge/Bridge.h"
#include "shared/KeyFilters.h"
#include "toolkit/Toolkit.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

#include <memory>
#include <string>

namespace zirta::qt::testing {

inline QApplication& qtApp()
{
    static int argc = 1;
    static char name[] = "test_qtbridge";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        // The tests draw off screen; they need no display.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        auto* a = new QApplication(argc, argv);
        QApplication::setStyle(QStringLiteral("Fusion"));
        return a;
    }();
    return *app;
}

// A data-entry window: a box filtered by the decimal key filter, a plain box, a button, a picture
// box and a grid whose cells take keys through the same filter.
class EntryForm : public ui::Form {
public:
    explicit EntryForm(ui::Application& app) : ui::Form(app)
    {
        setCaption("Entrada");
        setBorderStyle(ui::BorderStyle::FixedSingle);
        setClientSize(7200, 4500);
        Text1.move(120, 120, 1200, 285);
        Text1.setMaxLength(6);
        Text2.move(120, 480, 1200, 285);
        Command1.move(1500, 120, 1215, 375);
        Command1.setCaption("&CALCULAR");
        Picture1.move(120, 900, 1500, 1200);
        Picture1.setBorderStyle(0);
        Picture1.setBackColor(ui::colors::white);
        Grade1.move(1800, 900, 4500, 1800);
        Grade1.setFormatString("Camada|Área (cm2)|Altura útil d (cm)");
        Grade1.setRows(4);
        setDefaultButton(&Command1);

        Text1.KeyPress = [this](int& k) {
            if (shared::FiltraDecimal(k))
                this->app().beep();
        };
        Command1.Click = [this] { ++clicks; };
        Grade1.KeyPress = [this](int& k) {
            if (shared::FiltraDecimal(k))
                this->app().beep();
            if (k != 0)
                Grade1.setText(Grade1.text() + static_cast<char>(k));
        };
    }

    ui::TextBox Text1{*this, "Text1"};
    ui::TextBox Text2{*this, "Text2"};
    ui::CommandButton Command1{*this, "Command1"};
    ui::PictureBox Picture1{*this, "Picture1"};
    ui::Grid Grade1{*this, "Grade1"};
    int clicks = 0;
};

// A window that keeps itself open when closed from the title bar while `keep` is set.
class GuardedForm : public ui::Form {
public:
    explicit GuardedForm(ui::Application& app) : ui::Form(app)
    {
        setCaption("Guarda");
        setClientSize(3000, 2000);
        Command1.move(120, 120, 1215, 375);
        Command1.setCaption("Fechar");
        Command1.Click = [this] { unload(); };
    }
    void Form_QueryUnload(int& cancel, int mode) override
    {
        lastMode = mode;
        ++queries;
        if (keep)
            cancel = 1;
    }
    ui::CommandButton Command1{*this, "Command1"};
    bool keep = true;
    int queries = 0;
    int lastMode = -1;
};

// A window with a menu bar and a toolbar.
class MenuForm : public ui::Form {
public:
    explicit MenuForm(ui::Application& app) : ui::Form(app)
    {
        setCaption("Menu");
        setClientSize(6000, 3000);
        Arquivo.setCaption("&Arquivo");
        Abrir.setCaption("Abrir");
        Fechar.setCaption("Fechar");
        Fechar.setEnabled(false);
        Toolbar1.move(0, 0, 6000, 500);
        Toolbar1.addButton("Novo", "Iniciar novo módulo", "novo");
        Toolbar1.addButton("Imprimir", "Imprimir relatório", "imprimir");
        Toolbar1.button("Imprimir").setEnabled(false);
        Arquivo.Click = [this] { log += "Arquivo;"; };
        Abrir.Click = [this] { log += "Abrir;"; };
        Fechar.Click = [this] { log += "Fechar;"; };
        Toolbar1.ButtonClick = [this](ui::ToolbarButton& b) { log += b.key() + ";"; };
    }
    ui::MenuItem Arquivo{*this, "Arquivo"};
    ui::MenuItem Abrir{Arquivo, "Abrir"};
    ui::MenuItem Fechar{Arquivo, "Fechar"};
    ui::Toolbar Toolbar1{*this, "Toolbar1"};
    std::string log;
};

// --- raw input ------------------------------------------------------------------------------

inline void sendKey(QWidget* w, int key, Qt::KeyboardModifiers mods = Qt::NoModifier, const QString& text = {})
{
    QKeyEvent press(QEvent::KeyPress, key, mods, text);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, mods, text);
    QApplication::sendEvent(w, &release);
}

// Types the characters one key each, as a keyboard with a Portuguese layout would.
inline void typeText(QWidget* w, const QString& text)
{
    for (QChar c : text) {
        const int key = c.isLetter() ? QChar(c.toUpper()).unicode() : c.unicode();
        sendKey(w, key, Qt::NoModifier, QString(c));
    }
}

inline void clickAt(QWidget* w, QPoint pos, Qt::MouseButton button = Qt::LeftButton)
{
    const QPointF local(pos);
    const QPointF global(w->mapToGlobal(pos));
    QMouseEvent press(QEvent::MouseButtonPress, local, global, button, button, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, button, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &release);
}

inline void click(QWidget* w) { clickAt(w, w->rect().center()); }

} // namespace zirta::qt::testing
