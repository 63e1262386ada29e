// User input on real widgets reaches the model, which decides; the widgets show what it holds.

#include "QtTestSupport.h"

#include "qtbridge/Adapters.h"
#include "qtbridge/FormWindow.h"

#include "qtbridge/Convert.h"
#include "qtbridge/Services.h"

#include <QAction>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

using namespace zirta;
using namespace zirta::qt::testing;

namespace {

struct Fixture : ::testing::Test {
    Fixture()
    {
        app.registerForm<EntryForm>("Entry");
        app.registerForm<GuardedForm>("Guarded");
        app.registerForm<MenuForm>("MenuForm");
        app.setClipboard(std::make_unique<qt::QtClipboard>());
    }
    template <class W>
    W* widgetOf(const ui::Control& c)
    {
        return dynamic_cast<W*>(bridge.widget(c));
    }
    QApplication& qapp = qtApp(); // before any widget
    ui::Application app;
    qt::Bridge bridge{app};
};

using Typing = Fixture;

TEST_F(Typing, FilteredKeysReachTheModelAndTheBoxShowsItsText)
{
    auto& f = static_cast<EntryForm&>(app.show("Entry"));
    auto* edit = widgetOf<QLineEdit>(f.Text1);
    ASSERT_NE(edit, nullptr);
    // The comma becomes a point, the letter is dropped with a beep, the rest passes.
    typeText(edit, QStringLiteral("2,5a1"));
    EXPECT_EQ(f.Text1.text(), "2.51");
    EXPECT_EQ(edit->text(), QStringLiteral("2.51"));
    EXPECT_EQ(edit->cursorPosition(), 4);
    EXPECT_EQ(app.beepCount(), 1);

    // Backspace is a typed key too: the filter drops it.
    sendKey(edit, Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b"));
    EXPECT_EQ(f.Text1.text(), "2.51");
    EXPECT_EQ(app.beepCount(), 2);

    // Delete and the arrows are KeyDown keys: they edit natively in the model.
    sendKey(edit, Qt::Key_Left);
    sendKey(edit, Qt::Key_Delete);
    EXPECT_EQ(f.Text1.text(), "2.5");
    EXPECT_EQ(edit->text(), QStringLiteral("2.5"));
    EXPECT_EQ(edit->cursorPosition(), 3);
}

TEST_F(Typing, MaxLengthOfTheModelHoldsOnScreen)
{
    auto& f = static_cast<EntryForm&>(app.show("Entry"));
    auto* edit = widgetOf<QLineEdit>(f.Text1);
    typeText(edit, QStringLiteral("12345678"));
    EXPECT_EQ(f.Text1.text(), "123456");
    EXPECT_EQ(edit->text(), QStringLiteral("123456"));
}

TEST_F(Typing, PasteGoesThroughTheKeyFilter)
{
    auto& f = static_cast<EntryForm&>(app.show("Entry"));
    QGuiApplication::clipboard()->setText(QStringLiteral("12"));
    auto* filtered = widgetOf<QLineEdit>(f.Text1);
    sendKey(filtered, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
    sendKey(filtered, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(f.Text1.text(), "");
    EXPECT_EQ(app.beepCount(), 2);

    // A box without a filter takes the clipboard, by either key.
    auto* plain = widgetOf<QLineEdit>(f.Text2);
    sendKey(plain, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
    sendKey(plain, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(f.Text2.text(), "1212");
    EXPECT_EQ(plain->text(), QStringLiteral("1212"));
}

TEST_F(Typing, EnterPressesTheDefaultButtonAndTabMovesTheModelFocus)
{
    auto& f = static_cast<EntryForm&>(app.show("Entry"));
    auto* edit = widgetOf<QLineEdit>(f.Text1);
    sendKey(edit, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    EXPECT_EQ(f.clicks, 1);
    EXPECT_EQ(f.Text1.text(), "");

    ASSERT_TRUE(f.Text1.hasFocus());
    sendKey(edit, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
    EXPECT_TRUE(f.Text2.hasFocus());
    EXPECT_EQ(bridge.windowWidget(f)->focusWidget(), bridge.widget(f.Text2));
    sendKey(bridge.widget(f.Text2), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(f.Text1.hasFocus());
    EXPECT_EQ(bridge.windowWidget(f)->focusWidget(), bridge.widget(f.Text1));
}

TEST_F(Typing, FocusSetByTheWindowIsMirrored)
{
    auto& f = static_cast<EntryForm&>(app.show("Entry"));
    EXPECT_EQ(bridge.windowWidget(f)->focusWidget(), bridge.widget(f.Text1));
    f.Command1.setFocus();
    EXPECT_EQ(bridge.windowWidget(f)->focusWidget(), bridge.widget(f.Command1));
    // A control that is disabled loses the focus in the model, and on screen.
    f.Command1.setEnabled(false);
    EXPECT_FALSE(f.Command1.hasFocus());
    EXPECT_NE(bridge.windowWidget(f)->focusWidget(), bridge.widget(f.Command1));
    ASSERT_NE(f.activeControl(), nullptr);
    EXPECT_EQ(bridge.windowWidget(f)->focusWidget(), bridge.window(f)->adapter(*f.activeControl())->focusWidget());
}

// A window disabled while another stands over it (a result or report window) loses the Qt focus
// of its widgets; given back, it takes keys again in its active control, as the model says.
TEST_F(Typing, AWindowEnabledAgainTakesKeysInItsActiveControl)
{
    auto& f = static_cast<EntryForm&>(app.show("Entry"));
    f.Text2.setFocus();
    QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), bridge.widget(f.Text2));
    for (bool unloadOver : {false, true}) {
        SCOPED_TRACE(unloadOver ? "the window over it unloaded" : "the window over it hidden");
        auto& over = static_cast<GuardedForm&>(app.show("Guarded"));
        f.setEnabled(false);
        QCoreApplication::processEvents();
        f.setEnabled(true);
        if (unloadOver) {
            over.keep = false;
            over.unload();
        } else {
            over.hide();
        }
        QCoreApplication::processEvents();
        EXPECT_EQ(bridge.windowWidget(f)->focusWidget(), bridge.widget(f.Text2));
        EXPECT_EQ(QApplication::focusWidget(), bridge.widget(f.Text2));
        f.Text2.setText("");
        if (QWidget* w = QApplication::focusWidget())
            typeText(w, QStringLiteral("5"));
        EXPECT_EQ(f.Text2.text(), "5");
    }
}

// A box that takes the focus with its caret at the start of its text shows the caret at the end,
// clear of the first character (in a centred box it read as part of the digit); a caret the user
// put elsewhere stays where it is when the focus comes back.
TEST_F(Typing, FocusArrivingInABoxPutsTheCaretAfterItsText)
{
    auto& f = static_cast<EntryForm&>(app.show("Entry"));
    f.Text2.setAlignment(ui::Alignment::Center);
    f.Text2.setText("20");
    ASSERT_EQ(f.Text2.selStart(), 0);
    auto* edit = widgetOf<QLineEdit>(f.Text2);
    f.Text2.setFocus();
    EXPECT_EQ(f.Text2.selStart(), 2);
    EXPECT_EQ(edit->cursorPosition(), 2);
    typeText(edit, QStringLiteral("5"));
    EXPECT_EQ(f.Text2.text(), "205");

    f.Text2.setSelStart(1);
    f.Text1.setFocus();
    f.Text2.setFocus();
    EXPECT_EQ(f.Text2.selStart(), 1);
    EXPECT_EQ(edit->cursorPosition(), 1);
}

// A list of concrete strengths, as the material lists show them.
class StrengthsForm : public ui::Form {
public:
    explicit StrengthsForm(ui::Application& app) : ui::Form(app)
    {
        setCaption("Resistências");
        setClientSize(3000, 2400);
        List1.move(120, 120, 1500, 1800);
        for (const char* fck : {"20", "25", "30", "35", "40", "45", "50", "55", "60", "70", "80", "90"})
            List1.addItem(fck);
        List1.setListIndex(0);
    }
    ui::ListBox List1{*this, "List1"};
};

// A list searches the characters typed into it within a second of each other together; the bridge
// lets the program's clock catch up with real time before each key, so a user's real pause between
// two keys starts the search afresh: "2", a pause, "5" chooses 50, where "25" at once chooses 25.
// The one real wait of the tests: without a timer due, nothing else moves the clock between keys, and
// nothing here depends on keys coming soon enough one after the other.
TEST_F(Typing, ARealPauseBetweenTwoKeysStartsTheListsSearchAfresh)
{
    app.registerForm<StrengthsForm>("Resistencias");
    auto& f = static_cast<StrengthsForm&>(app.show("Resistencias"));
    QWidget* list = bridge.widget(f.List1);
    ASSERT_NE(list, nullptr);
    typeText(list, QStringLiteral("2"));
    EXPECT_EQ(f.List1.text(), "25");
    std::this_thread::sleep_for(std::chrono::milliseconds(1100));
    typeText(list, QStringLiteral("5"));
    EXPECT_EQ(f.List1.text(), "50") << "the pause started the search afresh";
    EXPECT_EQ(app.beepCount(), 0);
}

using Clicking = Fixture;

TEST_F(Clicking, AClickOnADisabledButtonDoesNothing)
{
    auto& f = static_cast<EntryForm&>(app.show("Entry"));
    auto* button = widgetOf<QPushButton>(f.Command1);
    ASSERT_NE(button, nullptr);
    f.Command1.setEnabled(false);
    EXPECT_FALSE(button->isEnabled());
    click(button);
    EXPECT_EQ(f.clicks, 0);

    f.Command1.setEnabled(true);
    f.setEnabled(false); // a disabled window takes no input either
    EXPECT_FALSE(bridge.windowWidget(f)->isEnabled());
    click(button);
    EXPECT_EQ(f.clicks, 0);

    f.setEnabled(true);
    click(button);
    EXPECT_EQ(f.clicks, 1);
    EXPECT_TRUE(f.Command1.hasFocus());
}

TEST_F(Clicking, AClickInABoxGivesItTheFocusAndTheCaret)
{
    auto& f = static_cast<EntryForm&>(app.show("Entry"));
    f.Text2.setText("123");
    auto* edit = widgetOf<QLineEdit>(f.Text2);
    clickAt(edit, QPoint(edit->width() - 3, edit->height() / 2));
    EXPECT_TRUE(f.Text2.hasFocus());
    EXPECT_EQ(f.Text2.selStart(), 3);
    typeText(edit, QStringLiteral("4"));
    EXPECT_EQ(f.Text2.text(), "1234");
}

TEST_F(Clicking, ClosingTheWindowAsksTheModel)
{
    auto& f = static_cast<GuardedForm&>(app.show("Guarded"));
    QWidget* w = bridge.windowWidget(f);
    ASSERT_TRUE(w->isVisible());
    w->close();
    EXPECT_EQ(f.queries, 1);
    EXPECT_EQ(f.lastMode, ui::unloadMode::FormControlMenu);
    EXPECT_TRUE(app.isLoaded("Guarded"));
    EXPECT_TRUE(w->isVisible());

    f.keep = false;
    w->close();
    EXPECT_FALSE(app.isLoaded("Guarded"));
    EXPECT_FALSE(w->isVisible());
}

TEST_F(Clicking, AWindowThatUnloadsItselfInItsOwnClickEndsTheProgram)
{
    bool ended = false;
    bridge.onLastFormUnloaded = [&] { ended = true; };
    auto& f = static_cast<GuardedForm&>(app.show("Guarded"));
    f.keep = false;
    auto* button = dynamic_cast<QPushButton*>(bridge.widget(f.Command1));
    ASSERT_NE(button, nullptr);
    click(button);
    EXPECT_FALSE(app.isLoaded("Guarded"));
    EXPECT_EQ(bridge.windowWidget(f), nullptr);
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(ended);
}

TEST_F(Clicking, MenuPicksAndToolbarButtonsGoToTheModel)
{
    auto& f = static_cast<MenuForm&>(app.show("MenuForm"));
    auto* window = bridge.windowWidget(f);
    auto* bar = window->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->actions().size(), 1);
    QMenu* menu = bar->actions().front()->menu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->actions().at(0)->text(), QStringLiteral("Abrir"));
    EXPECT_FALSE(menu->actions().at(1)->isEnabled());
    emit menu->aboutToShow();
    menu->actions().at(0)->trigger();
    EXPECT_EQ(f.log, "Arquivo;Abrir;");
    f.Fechar.setEnabled(true);
    EXPECT_TRUE(menu->actions().at(1)->isEnabled());

    auto* toolbar = window->findChild<QToolBar*>();
    ASSERT_NE(toolbar, nullptr);
    ASSERT_EQ(toolbar->actions().size(), 2);
    QAction* novo = toolbar->actions().at(0);
    QAction* imprimir = toolbar->actions().at(1);
    EXPECT_EQ(novo->toolTip(), QStringLiteral("Iniciar novo módulo"));
    EXPECT_FALSE(novo->icon().isNull());
    EXPECT_FALSE(imprimir->isEnabled());
    novo->trigger();
    EXPECT_EQ(f.log, "Arquivo;Abrir;Novo;");
    f.Toolbar1.button("Imprimir").setEnabled(true);
    EXPECT_TRUE(imprimir->isEnabled());
    imprimir->trigger();
    EXPECT_EQ(f.log, "Arquivo;Abrir;Novo;Imprimir;");
}

TEST_F(Clicking, ASeparatorStandsWhereTheModelPutsIt)
{
    auto& f = static_cast<MenuForm&>(app.show("MenuForm"));
    auto* toolbar = bridge.windowWidget(f)->findChild<QToolBar*>();
    ASSERT_NE(toolbar, nullptr);
    // The row the tool bar shows: tooltips of the buttons, "|" for a separator.
    auto row = [toolbar] {
        QStringList out;
        for (QAction* a : toolbar->actions())
            out << (a->isSeparator() ? QStringLiteral("|") : a->toolTip());
        return out.join(QLatin1Char(' '));
    };
    f.Toolbar1.insertSeparator(2);
    EXPECT_EQ(row(), QStringLiteral("Iniciar novo módulo | Imprimir relatório"));
    f.Toolbar1.insertButton(1, "Abrir", "Ler dados de arquivo", "abrir");
    f.Toolbar1.insertSeparator(1);
    EXPECT_EQ(row(), QStringLiteral("| Ler dados de arquivo Iniciar novo módulo | Imprimir relatório"));

    // Each action still presses its own model button, with the model's state.
    f.Toolbar1.button("Imprimir").setEnabled(true);
    QAction* imprimir = toolbar->actions().at(4);
    EXPECT_TRUE(imprimir->isEnabled());
    EXPECT_FALSE(imprimir->icon().isNull());
    toolbar->actions().at(1)->trigger();
    imprimir->trigger();
    EXPECT_EQ(f.log, "Abrir;Imprimir;");
    // The separator takes room in the bar, between the buttons beside it.
    QApplication::processEvents();
    QWidget* antes = toolbar->widgetForAction(toolbar->actions().at(2));
    QWidget* depois = toolbar->widgetForAction(imprimir);
    ASSERT_NE(antes, nullptr);
    ASSERT_NE(depois, nullptr);
    EXPECT_GT(depois->geometry().left(), antes->geometry().right() + 1);
}

using GridView = Fixture;

TEST_F(GridView, TheTableShowsTheCellsAndKeysGoToTheModel)
{
    auto& f = static_cast<EntryForm&>(app.show("Entry"));
    f.Grade1.setTextMatrix(1, 0, "1");
    f.Grade1.setTextMatrix(1, 1, "2.5");
    f.Grade1.setTextMatrix(2, 0, "2");
    auto* table = bridge.widget(f.Grade1)->findChild<QTableView*>();
    ASSERT_NE(table, nullptr);
    QAbstractItemModel* m = table->model();
    ASSERT_EQ(m->rowCount(), 4);
    ASSERT_EQ(m->columnCount(), 3);
    EXPECT_EQ(m->data(m->index(0, 1)).toString(), QStringLiteral("Área (cm2)"));
    EXPECT_EQ(m->data(m->index(1, 0)).toString(), QStringLiteral("1"));
    EXPECT_EQ(m->data(m->index(1, 1)).toString(), QStringLiteral("2.5"));
    EXPECT_EQ(table->columnWidth(1), qt::px(f.Grade1.colWidth(1)));

    // A click on a cell makes it current; typed keys go through the window's filter.
    const QRect cell = table->visualRect(m->index(2, 2));
    clickAt(table->viewport(), cell.center());
    EXPECT_EQ(f.Grade1.row(), 2);
    EXPECT_EQ(f.Grade1.col(), 2);
    EXPECT_EQ(table->currentIndex(), m->index(2, 2));
    typeText(table, QStringLiteral("3,5x"));
    EXPECT_EQ(f.Grade1.textMatrix(2, 2), "3.5");
    EXPECT_EQ(m->data(m->index(2, 2)).toString(), QStringLiteral("3.5"));
    EXPECT_EQ(app.beepCount(), 1);

    // The arrows move the current cell in the model.
    sendKey(table, Qt::Key_Up);
    EXPECT_EQ(f.Grade1.row(), 1);
    EXPECT_EQ(table->currentIndex(), m->index(1, 2));

    // A fixed cell cannot become current.
    clickAt(table->viewport(), table->visualRect(m->index(0, 1)).center());
    EXPECT_EQ(f.Grade1.row(), 1);
}

TEST_F(GridView, RowsAboveTopRowAreHiddenBelowTheFixedRow)
{
    auto& f = static_cast<EntryForm&>(app.show("Entry"));
    f.Grade1.setRows(40);
    for (int r = 1; r < 40; ++r)
        f.Grade1.setTextMatrix(r, 0, std::to_string(r));
    f.Grade1.setTopRow(10);
    ASSERT_EQ(f.Grade1.topRow(), 10);
    auto* table = bridge.widget(f.Grade1)->findChild<QTableView*>();
    EXPECT_FALSE(table->isRowHidden(0));
    EXPECT_TRUE(table->isRowHidden(1));
    EXPECT_TRUE(table->isRowHidden(9));
    EXPECT_FALSE(table->isRowHidden(10));
    EXPECT_EQ(table->rowAt(table->rowViewportPosition(0) + 1), 0);
    EXPECT_EQ(table->rowAt(table->rowViewportPosition(10) + 1), 10);

    // The wheel scrolls in the model: three rows a notch, the header row staying on top.
    const QPointF at(table->viewport()->rect().center());
    QWheelEvent down(at, table->viewport()->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                     Qt::NoScrollPhase, false);
    QApplication::sendEvent(table->viewport(), &down);
    EXPECT_EQ(f.Grade1.topRow(), 13);
    EXPECT_TRUE(table->isRowHidden(12));
    EXPECT_FALSE(table->isRowHidden(0));
}

// The columns left of LeftCol are hidden right of the fixed column, as the rows above TopRow, and a
// scroll bar below the table moves LeftCol; a cell made current comes into sight on screen as in
// the model.
TEST_F(GridView, ColumnsLeftOfLeftColAreHiddenAndTheCurrentCellComesIntoSight)
{
    auto& f = static_cast<EntryForm&>(app.show("Entry"));
    f.Grade1.setRows(40);
    f.Grade1.setWidth(f.Grade1.colWidth(0) + f.Grade1.colWidth(2) + 2 * qt::twipsPerPixel);
    ASSERT_EQ(f.Grade1.visibleScrollableCols(), 1);
    auto* table = bridge.widget(f.Grade1)->findChild<QTableView*>();
    f.Grade1.setRow(30);
    f.Grade1.setCol(2);
    EXPECT_EQ(f.Grade1.leftCol(), 2);
    EXPECT_FALSE(table->isColumnHidden(0));
    EXPECT_TRUE(table->isColumnHidden(1));
    EXPECT_FALSE(table->isColumnHidden(2));
    EXPECT_EQ(table->rowAt(table->rowViewportPosition(0) + table->rowHeight(0)), f.Grade1.topRow());
    EXPECT_TRUE(table->viewport()->rect().intersects(table->visualRect(table->model()->index(30, 2))));

    QScrollBar* columns = nullptr;
    for (QScrollBar* bar : bridge.widget(f.Grade1)->findChildren<QScrollBar*>())
        if (bar->orientation() == Qt::Horizontal && bar->parentWidget() == bridge.widget(f.Grade1))
            columns = bar;
    ASSERT_NE(columns, nullptr);
    EXPECT_FALSE(columns->isHidden());
    columns->setValue(1);
    EXPECT_EQ(f.Grade1.leftCol(), 1);
    EXPECT_FALSE(table->isColumnHidden(1));
}

} // namespace
