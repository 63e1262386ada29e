// A keyboard user's ways on the real widgets: each control with the focus looks different from
// itself without it (the default button too, whose frame is not the focus mark), a grid shows that it
// holds the keys, the help text scrolls by the reader's keys, a list pages, the menu bar takes the
// keys after F10 or a lone Alt with its first title lit, and the report preview keeps the keys.

#include "QtTestSupport.h"


#include "program/Program.h"
#include "report/FormImprimir.h"
#include "shared/ProgramState.h"
#include "toolkit/RichTextBox.h"

#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <vector>

using namespace zirta;
using namespace zirta::qt::testing;

namespace {

// Two buttons, two grids, a list of topics and a box.
class KeysForm : public ui::Form {
public:
    explicit KeysForm(ui::Application& app) : ui::Form(app)
    {
        setCaption("Teclas");
        setBorderStyle(ui::BorderStyle::FixedSingle);
        setClientSize(9000, 5400);
        Text1.move(120, 120, 1200, 285);
        Command1.move(1500, 120, 1455, 495);
        Command1.setCaption("&CALCULAR");
        Command2.move(3120, 120, 1455, 495);
        Command2.setCaption("&CALCULAR");
        for (ui::Grid* g : {&Grade1, &Grade2}) {
            g->setFormatString("Vão|L (m)|I (cm4)");
            g->setRows(4);
        }
        Grade1.move(120, 840, 4200, 1800);
        Grade2.move(4500, 840, 4200, 1800);
        List1.move(120, 2880, 4200, 1500);
        for (int i = 1; i <= 36; ++i)
            List1.addItem("Tópico " + std::to_string(i));
        List1.setListIndex(0);
    }
    ui::TextBox Text1{*this, "Text1"};
    ui::CommandButton Command1{*this, "Command1"};
    ui::CommandButton Command2{*this, "Command2"};
    ui::Grid Grade1{*this, "Grade1"};
    ui::Grid Grade2{*this, "Grade2"};
    ui::ListBox List1{*this, "List1"};
};

// A window with a menu bar and a box that holds the keys.
class MenuBoxForm : public MenuForm {
public:
    explicit MenuBoxForm(ui::Application& app) : MenuForm(app) { Text1.move(120, 720, 1200, 285); }
    ui::TextBox Text1{*this, "Text1"};
};

struct KeyboardWays : ::testing::Test {
    KeyboardWays()
    {
        app.registerForm<KeysForm>("Teclas");
        app.registerForm<MenuForm>("Menu");
    }
    QImage picture(QWidget* w)
    {
        QCoreApplication::processEvents();
        return w->grab().toImage();
    }
    QApplication& qapp = qtApp(); // before any widget
    ui::Application app;
    qt::Bridge bridge{app};
};

// The same button in the four states of being the default button or not and holding the focus or
// not: four different pictures, so the focus mark is neither the default frame nor missing on it.
TEST_F(KeyboardWays, AFocusedButtonHasAMarkOfItsOwn)
{
    auto& f = static_cast<KeysForm&>(app.show("Teclas"));
    QWidget* button = bridge.widget(f.Command2);
    ASSERT_NE(button, nullptr);
    std::vector<QImage> states;
    for (bool isDefault : {false, true})
        for (bool focused : {false, true}) {
            f.setDefaultButton(isDefault ? &f.Command2 : &f.Command1);
            ASSERT_TRUE(focused ? f.Command2.setFocus() : f.Text1.setFocus());
            const QImage shot = picture(button);
            ASSERT_EQ(QApplication::focusWidget() == button, focused);
            for (const QImage& before : states)
                EXPECT_NE(shot, before) << "default " << isDefault << ", focused " << focused;
            states.push_back(shot);
        }
}

// One control of every kind that takes a Tab stop, and a box to hold the focus meanwhile.
class KindsForm : public ui::Form {
public:
    explicit KindsForm(ui::Application& app) : ui::Form(app)
    {
        setCaption("Tipos");
        setClientSize(9000, 6000);
        Text1.move(120, 120, 1200, 285);
        Text2.move(1500, 120, 1200, 285);
        Text2.setText("4.25");
        Text3.move(2880, 120, 1200, 285);
        Text3.setText("12.57");
        Text3.setLocked(true);
        Text4.move(4260, 120, 1200, 285);
        Text4.setText("3.25");
        Text4.setLocked(true);
        Text4.setBorderStyle(0);
        Option1.move(120, 600, 2000, 255);
        Option1.setCaption("Tração");
        Option1.setValue(true);
        Check1.move(2280, 600, 2000, 255);
        Check1.setCaption("Fissurada");
        Command1.move(4440, 600, 1455, 495);
        Command1.setCaption("Voltar");
        List1.move(120, 1200, 2000, 1200);
        for (const char* item : {"6.3", "8.0", "10", "12.5"})
            List1.addItem(item);
        List1.setListIndex(1);
        Grade1.move(2280, 1200, 3000, 1200);
        Grade1.setFormatString("Nó|Força");
        Grade1.setRows(3);
        RichTextBox1.move(120, 2640, 5000, 2000);
        RichTextBox1.setText("Ajuda\nSegunda linha");
    }
    ui::TextBox Text1{*this, "Text1"};
    ui::TextBox Text2{*this, "Text2"};
    ui::TextBox Text3{*this, "Text3"};
    ui::TextBox Text4{*this, "Text4"};
    ui::OptionButton Option1{*this, "Option1"};
    ui::CheckBox Check1{*this, "Check1"};
    ui::CommandButton Command1{*this, "Command1"};
    ui::ListBox List1{*this, "List1"};
    ui::Grid Grade1{*this, "Grade1"};
    ui::RichTextBox RichTextBox1{*this, "RichTextBox1"};
};

// Every kind of control that takes a Tab stop looks different while it holds the focus: a box (with
// its frame, locked, and locked without a frame, where neither frame nor caret shows it), an option,
// a check box, a button, a list, a grid, a help text.
TEST_F(KeyboardWays, EveryTabStopShowsThatItHasTheFocus)
{
    app.registerForm<KindsForm>("Tipos");
    auto& f = static_cast<KindsForm&>(app.show("Tipos"));
    for (ui::Control* c : f.tabOrder()) {
        if (c == &f.Text1 || !f.isTabStop(*c))
            continue;
        SCOPED_TRACE(c->name());
        QWidget* w = bridge.widget(*c);
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(f.Text1.setFocus());
        const QImage without = picture(w);
        ASSERT_TRUE(c->setFocus());
        const QImage with = picture(w);
        EXPECT_NE(with, without);
    }
}

// Tab from one grid to the other changes both: the grid that holds the keys shows it.
TEST_F(KeyboardWays, TheGridThatHoldsTheKeysShowsIt)
{
    auto& f = static_cast<KeysForm&>(app.show("Teclas"));
    QWidget* first = bridge.widget(f.Grade1);
    QWidget* second = bridge.widget(f.Grade2);
    ASSERT_TRUE(f.Grade1.setFocus());
    const QImage firstFocused = picture(first), secondUnfocused = picture(second);
    sendKey(QApplication::focusWidget(), Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
    ASSERT_TRUE(f.Grade2.hasFocus());
    EXPECT_NE(picture(first), firstFocused);
    EXPECT_NE(picture(second), secondUnfocused);
    // Back with Shift+Tab: the pictures are those of the start again.
    sendKey(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_TRUE(f.Grade1.hasFocus());
    EXPECT_EQ(picture(first), firstFocused);
    EXPECT_EQ(picture(second), secondUnfocused);
}

// Page Down and Page Up on the list move the selection a page less one item; the list shows the item
// the model selected.
TEST_F(KeyboardWays, PageDownMovesTheListSelection)
{
    auto& f = static_cast<KeysForm&>(app.show("Teclas"));
    ASSERT_TRUE(f.List1.setFocus());
    auto* list = dynamic_cast<QListWidget*>(bridge.widget(f.List1));
    ASSERT_NE(list, nullptr);
    const int page = f.List1.visibleItems() - 1;
    ASSERT_GT(page, 1);
    sendKey(list, Qt::Key_PageDown);
    EXPECT_EQ(f.List1.listIndex(), page);
    sendKey(list, Qt::Key_PageDown);
    EXPECT_EQ(f.List1.listIndex(), 2 * page);
    QCoreApplication::processEvents();
    EXPECT_EQ(list->currentRow(), 2 * page);
    EXPECT_TRUE(list->viewport()->rect().intersects(list->visualItemRect(list->item(2 * page))));
    sendKey(list, Qt::Key_PageUp);
    EXPECT_EQ(f.List1.listIndex(), page);
    typeText(list, QStringLiteral("t"));
    EXPECT_EQ(f.List1.listIndex(), page + 1);
}

// The help viewer's text read with the keys: the wind topic scrolls by Page Down and Ctrl+End and
// comes back by Home; a text of many pages goes a page at a time by Page Down and Page Up, a line by
// Down and Up, to its ends by Home and End.
TEST_F(KeyboardWays, TheHelpTextScrollsByTheReadersKeys)
{
    program::registerProgram(app);
    shared::programState().reset();
    ui::Form& viewer = app.show("FormAjuda");
    auto* box = dynamic_cast<ui::RichTextBox*>(viewer.control("RichTextBox1"));
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(box->loadFile("C:/zirta/ajuda/Ajuda33.rtf"));
    ASSERT_EQ(viewer.activeControl(), box);
    auto* text = dynamic_cast<QTextEdit*>(bridge.widget(*box));
    ASSERT_NE(text, nullptr);
    QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), text);
    QScrollBar* bar = text->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0) << "the topic is longer than the viewer";
    EXPECT_EQ(bar->value(), 0);
    sendKey(text, Qt::Key_PageDown);
    EXPECT_GT(bar->value(), 0);
    sendKey(text, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(bar->value(), bar->maximum());
    sendKey(text, Qt::Key_Home);
    EXPECT_EQ(bar->value(), 0);

    std::string many;
    for (int i = 1; i <= 400; ++i)
        many += "Linha " + std::to_string(i) + " do texto de ajuda\n";
    box->setText(many);
    QCoreApplication::processEvents();
    ASSERT_GT(bar->maximum(), 3 * bar->pageStep());
    const int page = bar->pageStep(), line = bar->singleStep();
    sendKey(text, Qt::Key_PageDown);
    EXPECT_EQ(bar->value(), page);
    sendKey(text, Qt::Key_PageDown);
    EXPECT_EQ(bar->value(), 2 * page);
    sendKey(text, Qt::Key_Down);
    EXPECT_EQ(bar->value(), 2 * page + line);
    sendKey(text, Qt::Key_Up);
    sendKey(text, Qt::Key_PageUp);
    EXPECT_EQ(bar->value(), page);
    sendKey(text, Qt::Key_End);
    EXPECT_EQ(bar->value(), bar->maximum());
    sendKey(text, Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(bar->value(), 0);
}

// F10 and a lone Alt (its press, then its release) give the menu bar the keys with its first title
// lit; Escape gives them back.
TEST_F(KeyboardWays, F10AndALoneAltLightTheFirstMenuTitle)
{
    auto& f = static_cast<MenuForm&>(app.show("Menu"));
    QWidget* window = bridge.windowWidget(f);
    window->activateWindow();
    QCoreApplication::processEvents();
    auto* bar = window->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    const QImage unlit = picture(bar);
    ASSERT_EQ(bar->activeAction(), nullptr);

    // The window has no control that takes the focus: F10 reaches the window itself.
    sendKey(window, Qt::Key_F10);
    EXPECT_TRUE(bar->hasFocus());
    ASSERT_NE(bar->activeAction(), nullptr);
    EXPECT_EQ(bar->activeAction(), bar->actions().front());
    EXPECT_NE(picture(bar), unlit);
    EXPECT_EQ(f.log, ""); // no menu opened, nothing picked
    sendKey(bar, Qt::Key_Escape);
    EXPECT_EQ(picture(bar), unlit);

    // A lone Alt as the window system delivers it: its press (after the shortcut check, which the
    // menu bar watches), then its release. The Alt key's own events carry the Alt state before them.
    QKeyEvent altOverride(QEvent::ShortcutOverride, Qt::Key_Alt, Qt::NoModifier);
    QApplication::sendEvent(window, &altOverride);
    QKeyEvent altPress(QEvent::KeyPress, Qt::Key_Alt, Qt::NoModifier);
    QApplication::sendEvent(window, &altPress);
    QKeyEvent altRelease(QEvent::KeyRelease, Qt::Key_Alt, Qt::AltModifier);
    QApplication::sendEvent(window, &altRelease);
    EXPECT_EQ(bar->activeAction(), bar->actions().front());
    EXPECT_NE(picture(bar), unlit);
}

// F10 from a box of a window with a menu bar goes to the menu bar, not to the box; in a window
// without one it reaches the box as its KeyDown.
TEST_F(KeyboardWays, F10FromABoxGoesToTheMenuBarWhereThereIsOne)
{
    app.registerForm<MenuBoxForm>("MenuCaixa");
    auto& f = static_cast<MenuBoxForm&>(app.show("MenuCaixa"));
    bridge.windowWidget(f)->activateWindow();
    int downs = 0;
    f.Text1.KeyDown = [&](int, int) { ++downs; };
    ASSERT_TRUE(f.Text1.hasFocus());
    QCoreApplication::processEvents();
    auto* bar = bridge.windowWidget(f)->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    sendKey(bridge.widget(f.Text1), Qt::Key_F10);
    EXPECT_EQ(downs, 0);
    EXPECT_TRUE(bar->hasFocus());
    EXPECT_EQ(bar->activeAction(), bar->actions().front());
    sendKey(bar, Qt::Key_Escape);

    auto& k = static_cast<KeysForm&>(app.show("Teclas"));
    int keyDowns = 0;
    k.Text1.KeyDown = [&](int code, int) { keyDowns += code == ui::keys::F1 + 9; };
    ASSERT_TRUE(k.Text1.setFocus());
    QCoreApplication::processEvents();
    sendKey(bridge.widget(k.Text1), Qt::Key_F10);
    EXPECT_EQ(keyDowns, 1);
}

// The report preview keeps the keys: after "Visualizar" (Enter in the title box) the Qt focus is on
// the preview's "Imprimir"; Enter there gives the setup back with the focus on "Im&primir".
TEST_F(KeyboardWays, TheReportPreviewKeepsTheKeys)
{
    program::registerProgram(app);
    shared::programState().reset();
    auto& r = static_cast<report::FormImprimir&>(app.show("FormImprimir"));
    ASSERT_TRUE(r.Text2.hasFocus());
    QCoreApplication::processEvents();
    sendKey(bridge.widget(r.Text2), Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    ASSERT_TRUE(r.Picture1.visible());
    ASSERT_TRUE(r.Command6.hasFocus());
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), bridge.widget(r.Command6));
    sendKey(QApplication::focusWidget(), Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
    EXPECT_EQ(QApplication::focusWidget(), bridge.widget(r.Command6));
    sendKey(QApplication::focusWidget(), Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    EXPECT_FALSE(r.Picture1.visible());
    EXPECT_TRUE(r.Command2.hasFocus());
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), bridge.widget(r.Command2));
}

} // namespace
