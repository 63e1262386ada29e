// Adapters of the controls a user presses: command buttons, option buttons and check boxes.

#include "qtbridge/AdapterKinds.h"
#include "qtbridge/Bridge.h"
#include "qtbridge/FocusFrame.h"
#include "qtbridge/Icons.h"

#include "toolkit/Application.h"
#include "toolkit/Controls.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>

#include <algorithm>

namespace zirta::qt {

namespace {

// A button, option or check box that shows its focus mark while it holds the focus. The style draws
// the mark only after a focus change that Qt made itself from the keyboard (its own Tab); here the
// model moves the focus (Tab, the arrows between options, a window's code), so Qt never sees one
// and a focused option showed nothing. As on the classic desktop, the control with the focus
// always shows its mark.
template <class Button>
class FocusMarked : public Button {
public:
    using Button::Button;

protected:
    void initStyleOption(QStyleOptionButton* option) const override
    {
        Button::initStyleOption(option);
        if (option->state & QStyle::State_HasFocus)
            option->state |= QStyle::State_KeyboardFocusChange;
    }
};

// A command button marks the focus with a dotted frame just inside its edge, as the classic desktop
// does. The style draws the focus of a button as it draws the default button's frame, so the
// default button ("&CALCULAR", "Visualizar") looked the same with the focus and without it, and a
// Tab onto it seemed to lose the focus.
class CommandWidget : public FocusMarked<QPushButton> {
public:
    using FocusMarked<QPushButton>::FocusMarked;

protected:
    void paintEvent(QPaintEvent* e) override
    {
        FocusMarked<QPushButton>::paintEvent(e);
        if (!hasFocus())
            return;
        constexpr int inset = 4; // pixels inside the edge, clear of the default button's frame
        paintDottedFocusFrame(
            *this, palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText), inset);
    }
};

// A click (mouse, or the Alt mnemonic of the caption) goes to the model as the user's click.
template <class Button>
void forwardClicks(ControlAdapter& a, Bridge& bridge, Button* button, std::function<void()> after = {})
{
    QObject::connect(button, &QAbstractButton::clicked, [&a, &bridge, after] {
        if (ui::Control* c = a.control()) {
            bridge.guard([&] { bridge.app().userClick(*c); });
            if (after && a.control())
                after();
        }
    });
}

class ButtonAdapter : public ControlAdapter {
public:
    using ControlAdapter::ControlAdapter;

protected:
    ui::CommandButton& button() const { return static_cast<ui::CommandButton&>(*control_); }

    QWidget* create(QWidget* parent) override
    {
        button_ = new CommandWidget(parent);
        button_->setAutoDefault(false);
        watch(button_);
        forwardClicks(*this, bridge(), button_);
        return button_;
    }

    void apply(std::string_view p) override
    {
        ControlAdapter::apply(p);
        const bool all = p.empty();
        if (all || p == ui::prop::Caption || p == ui::prop::Font)
            button_->setText(isSymbolFont(button().font()) ? symbolToUnicode(qstr(button().caption()))
                                                           : qstr(button().caption()));
        if (all || p == ui::prop::Style || p == ui::prop::Picture || p == ui::prop::Caption) {
            // The default button of the window (Enter) is drawn with its heavier frame.
            button_->setDefault(button().isDefault());
            QIcon icon;
            if (button().style() == 1 && !button().picture().empty()) {
                const auto dir = app().dataDirectory().path();
                const QPixmap pm = loadPicture(app().dataDirectory().resolve(button().picture()).string(), dir);
                icon = pm.isNull() ? namedIcon(button().picture(), dir) : QIcon(pm);
            }
            button_->setIcon(icon);
            if (!icon.isNull()) {
                // Alone, the picture fills the button but for a 4-pixel frame; beside a caption it
                // keeps to the height of a line of text, so that the caption still fits.
                const int inner = std::min(button_->height(), button_->width()) - 8;
                const int side = button().caption().empty() ? std::max(12, inner)
                                                            : std::clamp(button_->height() - 16, 12, 20);
                button_->setIconSize(QSize(side, side));
            }
        }
    }

private:
    QPushButton* button_ = nullptr;
};

class OptionAdapter : public ControlAdapter {
public:
    using ControlAdapter::ControlAdapter;

protected:
    ui::OptionButton& option() const { return static_cast<ui::OptionButton&>(*control_); }

    QWidget* create(QWidget* parent) override
    {
        radio_ = new FocusMarked<QRadioButton>(parent);
        // The model keeps the options of a container exclusive.
        radio_->setAutoExclusive(false);
        watch(radio_);
        forwardClicks(*this, bridge(), radio_, [this] { sync(ui::prop::Value); });
        return radio_;
    }

    void apply(std::string_view p) override
    {
        ControlAdapter::apply(p);
        const bool all = p.empty();
        if (all || p == ui::prop::Caption || p == ui::prop::Font)
            radio_->setText(shownText(option().caption(), option().font()));
        if (all || p == ui::prop::Value)
            radio_->setChecked(option().value());
        if (all || p == ui::prop::Style)
            radio_->setLayoutDirection(option().alignment() == ui::Alignment::Right ? Qt::RightToLeft
                                                                                    : Qt::LeftToRight);
    }

private:
    QRadioButton* radio_ = nullptr;
};

class CheckAdapter : public ControlAdapter {
public:
    using ControlAdapter::ControlAdapter;

protected:
    ui::CheckBox& check() const { return static_cast<ui::CheckBox&>(*control_); }

    QWidget* create(QWidget* parent) override
    {
        box_ = new FocusMarked<QCheckBox>(parent);
        watch(box_);
        forwardClicks(*this, bridge(), box_, [this] { sync(ui::prop::Value); });
        return box_;
    }

    void apply(std::string_view p) override
    {
        ControlAdapter::apply(p);
        const bool all = p.empty();
        if (all || p == ui::prop::Caption || p == ui::prop::Font)
            box_->setText(shownText(check().caption(), check().font()));
        if (all || p == ui::prop::Value) {
            const int v = check().value();
            box_->setTristate(v == 2);
            box_->setCheckState(v == 2 ? Qt::PartiallyChecked : v == 1 ? Qt::Checked : Qt::Unchecked);
        }
    }

private:
    QCheckBox* box_ = nullptr;
};

} // namespace

std::unique_ptr<ControlAdapter> makeButtonAdapter(Bridge& b, ui::Control& c) { return std::make_unique<ButtonAdapter>(b, c); }
std::unique_ptr<ControlAdapter> makeOptionAdapter(Bridge& b, ui::Control& c) { return std::make_unique<OptionAdapter>(b, c); }
std::unique_ptr<ControlAdapter> makeCheckAdapter(Bridge& b, ui::Control& c) { return std::make_unique<CheckAdapter>(b, c); }

} // namespace zirta::qt
