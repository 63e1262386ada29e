// A keyboard user's ways on the real widgets: each control with the focus looks plainly different
// from itself without it (every kind the windows use, lists and the file dialogs' drive, directory and
// file lists empty or not, and every Tab stop of every window as it opens; the default button too,
// whose frame is not the focus mark), a grid shows that it holds the keys, the help text scrolls by
// the reader's keys, a list pages, the menu bar takes the keys after F10 or a lone Alt with its first
// title lit, and the report preview keeps the keys.

#include "QtTestSupport.h"


#include "program/EveryWindow.h"
#include "program/TestProgram.h"
#include "report/FormImprimir.h"
#include "toolkit/FileLists.h"
#include "toolkit/PictureBox.h"
#include "toolkit/RichTextBox.h"

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <set>
#include <string>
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
    program::testing::FreshProgram app; // the program's windows beside the windows above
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

// One control of every kind that can hold the focus, in each state that changes how it looks (a list
// empty, with nothing selected, with a selection; a file list empty and not), and a box to hold the
// focus meanwhile. The file lists read a temporary folder: `showFolder` points them there.
class KindsForm : public ui::Form {
public:
    explicit KindsForm(ui::Application& app) : ui::Form(app)
    {
        setCaption("Tipos");
        setClientSize(9600, 7800);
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
        List2.move(6120, 1200, 1500, 1200);
        List3.move(7800, 1200, 1500, 1200);
        for (ui::ListBox* l : {&List1, &List3})
            for (const char* item : {"6.3", "8.0", "10", "12.5"})
                l->addItem(item);
        List1.setListIndex(1);
        Grade1.move(2280, 1200, 3000, 1200);
        Grade1.setFormatString("Nó|Força");
        Grade1.setRows(3);
        RichTextBox1.move(120, 2640, 5000, 2000);
        RichTextBox1.setText("Ajuda\nSegunda linha");
        Picture1.move(5400, 2640, 1500, 1200);
        Picture1.setBackColor(ui::colors::white);
        Drive1.move(120, 4800, 4680, 315);
        Dir1.move(120, 5280, 2895, 2055);
        File1.move(3105, 5280, 2895, 2055);
        File1.setPattern("*.zrt");
        File2.move(6120, 5280, 2895, 2055);
        File2.setPattern("*.gif");
    }
    // The drive list offers the root and the folder; the directory list opens the folder; the first
    // file list lists its data files with the first one selected, the second finds nothing to list.
    void showFolder(const std::string& folder)
    {
        Drive1.setDrives({"/", folder});
        Dir1.setPath(folder);
        File1.setPath(folder);
        File1.setListIndex(0);
        File2.setPath(folder);
    }
    ui::TextBox Text1{*this, "Text1"};
    ui::TextBox Text2{*this, "Text2"};
    ui::TextBox Text3{*this, "Text3"};
    ui::TextBox Text4{*this, "Text4"};
    ui::OptionButton Option1{*this, "Option1"};
    ui::CheckBox Check1{*this, "Check1"};
    ui::CommandButton Command1{*this, "Command1"};
    ui::ListBox List1{*this, "List1"};
    ui::ListBox List2{*this, "List2"};
    ui::ListBox List3{*this, "List3"};
    ui::Grid Grade1{*this, "Grade1"};
    ui::RichTextBox RichTextBox1{*this, "RichTextBox1"};
    ui::PictureBox Picture1{*this, "Picture1"};
    ui::DriveListBox Drive1{*this, "Drive1"};
    ui::DirListBox Dir1{*this, "Dir1"};
    ui::FileListBox File1{*this, "File1"};
    ui::FileListBox File2{*this, "File2"};
};

// The form of every kind, registered and shown in `app`; and in `folder` a folder "vigas" and the
// empty files named, for its drive, directory and file lists to show.
KindsForm& showKinds(ui::Application& app, const QTemporaryDir& folder, std::initializer_list<const char*> files)
{
    app.registerForm<KindsForm>("Tipos");
    auto& f = static_cast<KindsForm&>(app.show("Tipos"));
    QDir(folder.path()).mkdir(QStringLiteral("vigas"));
    for (const char* name : files)
        QFile(QDir(folder.path()).filePath(QString::fromLatin1(name))).open(QIODevice::WriteOnly);
    return f;
}

// How many pixels of a control's picture change plainly between two states: by at least a quarter
// of the full range in some colour channel (the style's own focus frame of a list, a blend of the
// highlight into the grey of the frame a pixel wide, stays below that).
int plainlyChanged(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return a.width() * a.height();
    const QImage x = a.convertToFormat(QImage::Format_RGB32), y = b.convertToFormat(QImage::Format_RGB32);
    int n = 0;
    for (int r = 0; r < x.height(); ++r)
        for (int c = 0; c < x.width(); ++c) {
            const QRgb p = x.pixel(c, r), q = y.pixel(c, r);
            const int d = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                    std::abs(qBlue(p) - qBlue(q))});
            n += d >= 64;
        }
    return n;
}

// Every kind of control that can hold the focus shows plainly that it holds it: a box (with its
// frame, locked, and locked without a frame, where neither frame nor caret shows it), an option, a
// check box, a button, a list (with a selection, empty, with nothing selected), a grid, a help text, a
// picture box (a click gives it the focus), the drive, directory and file lists (a file list empty
// too). Plainly: at least as many pixels change as make a dotted line along the control's longer side.
TEST_F(KeyboardWays, EveryControlShowsPlainlyThatItHasTheFocus)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    auto& f = showKinds(app, folder, {"laje.zrt", "viga.zrt"});
    f.showFolder(folder.path().toStdString());
    ASSERT_EQ(f.File1.listCount(), 2);
    ASSERT_EQ(f.File2.listCount(), 0);
    ASSERT_EQ(f.List2.listCount(), 0);
    ASSERT_EQ(f.List3.listIndex(), -1);
    for (ui::Control* c : f.controls()) {
        if (c == &f.Text1 || !c->canFocus())
            continue;
        SCOPED_TRACE(c->name());
        QWidget* w = bridge.widget(*c);
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(f.Text1.setFocus());
        const QImage without = picture(w);
        ASSERT_TRUE(c->setFocus());
        const QImage with = picture(w);
        EXPECT_GE(plainlyChanged(with, without), std::max(w->width(), w->height()) / 2);
        // The mark goes with the focus: the control looks as before once the focus has left.
        ASSERT_TRUE(f.Text1.setFocus());
        EXPECT_EQ(picture(w), without);
    }
}

// The kinds above are every kind of control that can hold the focus in the program's windows: a
// kind a window starts to use is drawn with and without the focus there first.
TEST_F(KeyboardWays, TheKindsShownWithTheFocusAreEveryKindThatTakesIt)
{
    app.registerForm<KindsForm>("Tipos");
    std::set<std::string> tested;
    for (const ui::Control* c : app.load("Tipos").controls())
        if (c->canFocus())
            tested.insert(std::string(c->kind()));
    std::set<std::string> used;
    for (const std::string& name : program::testing::everyWindow()) {
        program::testing::FreshProgram each;
        for (const ui::Control* c : each.load(name).controls())
            if (c->canFocus())
                used.insert(std::string(c->kind()));
    }
    EXPECT_TRUE(used.count("DriveListBox") && used.count("FileListBox")) << "the file dialogs are windows";
    for (const std::string& kind : used)
        EXPECT_TRUE(tested.count(kind)) << kind << " is used by a window and not drawn with the focus";
}

// The same in every window of the program as it opens: each of its Tab stops, drawn while another of
// them holds the focus and then while it holds the focus itself, changes plainly.
TEST(KeyboardWaysOfTheProgram, EveryTabStopOfEveryWindowShowsPlainlyThatItHasTheFocus)
{
    qtApp();
    int windows = 0, stops = 0;
    for (const std::string& name : program::testing::everyWindow()) {
        program::testing::FreshProgram app;
        qt::Bridge bridge(app);
        ui::Form& f = app.show(name);
        if (!f.visible())
            continue; // a window that closes itself at once (the exit window's end)
        ++windows;
        std::vector<ui::Control*> tabStops;
        for (ui::Control* c : f.tabOrder())
            if (f.isTabStop(*c) && c->acceptsInput())
                tabStops.push_back(c);
        if (tabStops.size() < 2)
            continue;
        for (std::size_t i = 0; i < tabStops.size(); ++i) {
            ui::Control* c = tabStops[i];
            ui::Control* other = tabStops[(i + 1) % tabStops.size()];
            SCOPED_TRACE(c->path());
            QWidget* w = bridge.widget(*c);
            ASSERT_NE(w, nullptr);
            if (!other->setFocus() || !f.visible() || !c->acceptsInput())
                continue;
            QCoreApplication::processEvents();
            const QImage without = w->grab().toImage();
            if (!c->setFocus() || !c->hasFocus())
                continue;
            QCoreApplication::processEvents();
            const QImage with = w->grab().toImage();
            ++stops;
            EXPECT_GE(plainlyChanged(with, without), std::max(w->width(), w->height()) / 2);
        }
    }
    EXPECT_GT(windows, 100);
    EXPECT_GT(stops, 500);
}

// The folder list takes the keys on the real widget as the model does: End and Enter open the folder
// inside, Backspace goes up, Home and Enter open the root; the list shows each folder opened, its
// chosen entry the open folder.
TEST_F(KeyboardWays, TheFolderListOpensFoldersByKeys)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    auto& f = showKinds(app, folder, {"laje.zrt"});
    const std::string path = ui::normalFolderPath(folder.path().toStdString());
    f.showFolder(path);
    ASSERT_TRUE(f.Dir1.setFocus());
    auto* view = qobject_cast<QListWidget*>(bridge.widget(f.Dir1));
    ASSERT_NE(view, nullptr);
    auto current = [&] { return view->currentItem() ? view->currentItem()->text().trimmed() : QString(); };
    struct Step {
        int key;
        QString text;
        std::string opened;
        QString shown; // the chosen entry's label, after its mark
    };
    const std::vector<Step> steps = {{Qt::Key_End, {}, path, QStringLiteral("vigas")},
                                     {Qt::Key_Return, QStringLiteral("\r"), path + "/vigas", QStringLiteral("vigas")},
                                     {Qt::Key_Backspace, QStringLiteral("\b"), path, folder.path().section('/', -1)},
                                     {Qt::Key_Home, {}, path, QStringLiteral("/")},
                                     {Qt::Key_Return, QStringLiteral("\r"), "/", QStringLiteral("/")}};
    for (const Step& st : steps) {
        SCOPED_TRACE(st.key);
        sendKey(view, st.key, Qt::NoModifier, st.text);
        QCoreApplication::processEvents();
        EXPECT_EQ(f.Dir1.path(), st.opened);
        EXPECT_TRUE(current().endsWith(st.shown)) << current().toStdString();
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
