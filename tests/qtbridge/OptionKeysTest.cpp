// Option buttons from the keyboard on real widgets: the control with the focus shows its focus mark,
// Space and the arrows reach the model, and the widgets show the option it chose.

#include "QtTestSupport.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

using namespace zirta;
using namespace zirta::qt::testing;

namespace {

// Two options of a support condition in a frame, a check box and a calculate button.
class SupportForm : public ui::Form {
public:
    explicit SupportForm(ui::Application& app) : ui::Form(app)
    {
        setCaption("Apoio");
        setBorderStyle(ui::BorderStyle::FixedSingle);
        setClientSize(4800, 3000);
        Text1.move(120, 120, 1200, 285);
        Frame1.move(120, 600, 3000, 1200);
        Frame1.setCaption("Condições de contorno");
        Option1.move(120, 300, 2600, 255);
        Option1.setCaption("Simplesmente apoiada");
        Option2.move(120, 660, 2600, 255);
        Option2.setCaption("Engastada");
        Check1.move(120, 1920, 2600, 255);
        Check1.setCaption("Fissurada");
        Command1.move(3240, 2280, 1455, 495);
        Command1.setCaption("&CALCULAR");
        Option1.setValue(true);
        Option1.Click = [this] { clicks += "1"; };
        Option2.Click = [this] { clicks += "2"; };
    }
    ui::TextBox Text1{*this, "Text1"};
    ui::Frame Frame1{*this, "Frame1"};
    ui::OptionButton Option1{Frame1, "Option1"};
    ui::OptionButton Option2{Frame1, "Option2"};
    ui::CheckBox Check1{*this, "Check1"};
    ui::CommandButton Command1{*this, "Command1"};
    std::string clicks;
};

struct OptionKeys : ::testing::Test {
    OptionKeys() { app.registerForm<SupportForm>("Apoio"); }
    QApplication& qapp = qtApp(); // before any widget
    ui::Application app;
    qt::Bridge bridge{app};
};

// Each control that a user reaches with Tab looks different while it holds the focus: the focus
// mark. (Fusion drew none when the focus came from the model rather than from Qt's own Tab.)
TEST_F(OptionKeys, TheControlWithTheFocusShowsItsMark)
{
    auto& f = static_cast<SupportForm&>(app.show("Apoio"));
    QCoreApplication::processEvents();
    for (ui::Control* c : std::initializer_list<ui::Control*>{&f.Option1, &f.Option2, &f.Check1, &f.Command1}) {
        SCOPED_TRACE(c->name());
        QWidget* w = bridge.widget(*c);
        ASSERT_NE(w, nullptr);
        f.Text1.setFocus();
        QCoreApplication::processEvents();
        const QImage without = w->grab().toImage();
        ASSERT_TRUE(c->setFocus());
        QCoreApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), w);
        const QImage with = w->grab().toImage();
        EXPECT_NE(with, without);
    }
}

TEST_F(OptionKeys, SpaceAndTheArrowsChooseOnScreenAsInTheModel)
{
    auto& f = static_cast<SupportForm&>(app.show("Apoio"));
    QCoreApplication::processEvents();
    auto* first = dynamic_cast<QRadioButton*>(bridge.widget(f.Option1));
    auto* second = dynamic_cast<QRadioButton*>(bridge.widget(f.Option2));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);

    // Tab from the box enters the group at its choice, the first option; the next Tab leaves it for
    // the check box, Shift+Tab comes back to the choice. Down reaches the second option and chooses it
    // with its Click; Space there clicks it again.
    sendKey(bridge.widget(f.Text1), Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
    EXPECT_TRUE(f.Option1.hasFocus());
    sendKey(first, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
    EXPECT_TRUE(f.Check1.hasFocus());
    sendKey(bridge.widget(f.Check1), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(f.Option1.hasFocus());
    sendKey(first, Qt::Key_Down);
    ASSERT_TRUE(f.Option2.hasFocus());
    EXPECT_EQ(QApplication::focusWidget(), second);
    EXPECT_EQ(f.clicks, "2");
    sendKey(second, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    EXPECT_TRUE(f.Option2.value());
    EXPECT_FALSE(f.Option1.value());
    EXPECT_TRUE(second->isChecked());
    EXPECT_FALSE(first->isChecked());
    EXPECT_EQ(f.clicks, "22");

    // Up goes back to the first option, focused and chosen; Down round the end to the second.
    sendKey(second, Qt::Key_Up);
    EXPECT_TRUE(f.Option1.hasFocus());
    EXPECT_EQ(QApplication::focusWidget(), first);
    EXPECT_TRUE(first->isChecked());
    EXPECT_FALSE(second->isChecked());
    sendKey(first, Qt::Key_Left);
    EXPECT_TRUE(f.Option2.value());
    EXPECT_EQ(QApplication::focusWidget(), second);
    sendKey(second, Qt::Key_Right);
    sendKey(first, Qt::Key_Down);
    EXPECT_TRUE(f.Option2.value());
    EXPECT_TRUE(second->isChecked());
    EXPECT_EQ(f.clicks, "221212");
}

} // namespace
