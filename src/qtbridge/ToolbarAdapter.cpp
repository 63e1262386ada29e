// Adapter of the toolbar: one tool button per model button, with its icon, tool tip and state; a
// press goes to the model as the user's button click.

#include "qtbridge/AdapterKinds.h"
#include "qtbridge/Bridge.h"
#include "qtbridge/Icons.h"

#include "toolkit/Application.h"
#include "toolkit/Toolbar.h"

#include <QAction>
#include <QToolBar>
#include <QToolButton>

namespace zirta::qt {

namespace {

// Mirrors the model's buttons as actions of a QToolBar. entries_ runs parallel to the model's
// button list, index by index, and remembers the key and style each action was built for. A change
// that leaves those alone updates the actions in place; any other change rebuilds them all.
class ToolbarAdapter : public ControlAdapter {
public:
    using ControlAdapter::ControlAdapter;

protected:
    ui::Toolbar& toolbar() const { return static_cast<ui::Toolbar&>(*control_); }

    QWidget* create(QWidget* parent) override
    {
        bar_ = new QToolBar(parent);
        bar_->setMovable(false);
        bar_->setFloatable(false);
        bar_->setIconSize(QSize(24, 24));
        bar_->setToolButtonStyle(Qt::ToolButtonIconOnly);
        // With NoContextMenu Qt would pass the request on to the parent widget; this policy stops
        // it at the bar.
        bar_->setContextMenuPolicy(Qt::PreventContextMenu);
        return bar_;
    }

    void apply(std::string_view p) override
    {
        ControlAdapter::apply(p);
        if (p.empty() || p == ui::prop::Buttons || p == ui::prop::Enabled)
            applyButtons();
    }

    // A toolbar stands along the top of its window: it spans the window's width.
    void applyGeometry() override
    {
        const ui::Control& c = *control_;
        int width = px(c.width());
        // Only a bar at the left edge is stretched, and never made narrower than the model says:
        // 600 pixels in a parent of 800 become 800, while a bar starting at pixel 8 keeps its 600.
        if (QWidget* parent = widget()->parentWidget(); parent && px(c.left()) == 0)
            width = std::max(width, parent->width());
        widget()->setGeometry(px(c.left()), px(c.top()), width, px(c.height()));
    }

public:
    // The width depends on the parent, which can change while the model's geometry does not, so it
    // has to be worked out again here.
    void containerResized() override { sync(ui::prop::Geometry); }

private:
    struct Entry {
        std::string key;
        int style;
        // Owned by the bar, not by the entry; rebuild has to dispose of it.
        QAction* action;
    };

    void applyButtons()
    {
        const std::vector<ui::ToolbarButton*> buttons = toolbar().buttons();
        // Same shape means equal count, keys and styles in the same order. The count is compared
        // first, which keeps the index into entries_ within range. After a rebuild the two lists
        // match again, as the last loop requires.
        bool sameShape = buttons.size() == entries_.size();
        for (std::size_t i = 0; sameShape && i < buttons.size(); ++i)
            sameShape = buttons[i]->key() == entries_[i].key && buttons[i]->style() == entries_[i].style;
        if (!sameShape)
            rebuild(buttons);
        for (std::size_t i = 0; i < buttons.size(); ++i)
            applyButton(*buttons[i], entries_[i].action);
    }

    void rebuild(const std::vector<ui::ToolbarButton*>& buttons)
    {
        for (Entry& e : entries_) {
            bar_->removeAction(e.action);
            e.action->deleteLater(); // it may be the one being triggered
        }
        entries_.clear();
        for (ui::ToolbarButton* b : buttons) {
            QAction* a = nullptr;
            if (b->isSeparator()) {
                a = bar_->addSeparator();
            } else {
                a = new QAction(bar_);
                // The handler keeps the key rather than the button pointer, and looks the button
                // up at each press, because the model's buttons may have been replaced since. A
                // key that is no longer found sends no click.
                const std::string key = b->key();
                QObject::connect(a, &QAction::triggered, [this, key] {
                    if (!control_)
                        return;
                    ui::Toolbar& tb = toolbar();
                    if (ui::ToolbarButton* pressed = tb.findButton(key))
                        bridge().guard([&] { app().userToolbarClick(tb, *pressed); });
                    // Tested again because the click runs application code that may have cleared
                    // control_.
                    if (control_)
                        sync(ui::prop::Buttons); // a check button shows the model's state again
                });
                bar_->addAction(a);
                if (QWidget* w = bar_->widgetForAction(a))
                    w->setFocusPolicy(Qt::NoFocus);
            }
            entries_.push_back({b->key(), b->style(), a});
        }
    }

    void applyButton(const ui::ToolbarButton& b, QAction* a)
    {
        // Visibility is the one state a separator takes from the model.
        a->setVisible(b.visible());
        if (b.isSeparator())
            return;
        // The key stands in for a missing image name and for a missing caption. A button "save"
        // with neither asks for the icon "save" and, if there is none, shows the text "save".
        const QIcon icon = namedIcon(b.image().empty() ? b.key() : b.image(), app().dataDirectory().path());
        const QString text = qstr(b.caption().empty() ? b.key() : b.caption());
        a->setIcon(icon);
        a->setText(text);
        a->setToolTip(qstr(b.toolTipText()));
        a->setEnabled(b.enabled());
        a->setCheckable(b.style() == ui::ToolbarButton::Check || b.style() == ui::ToolbarButton::ButtonGroup);
        // setChecked emits toggled but not triggered, so writing the model's value here does not
        // come back as a user click.
        a->setChecked(b.value());
        // Set per button, overriding the bar's icon-only style: without an icon the text must show
        // or the button would be blank, and an icon gets text under it only if the model has a
        // real caption, not the key standing in for one.
        if (auto* tool = qobject_cast<QToolButton*>(bar_->widgetForAction(a))) {
            if (icon.isNull())
                tool->setToolButtonStyle(Qt::ToolButtonTextOnly);
            else if (!b.caption().empty())
                tool->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
            else
                tool->setToolButtonStyle(Qt::ToolButtonIconOnly);
        }
    }

    QToolBar* bar_ = nullptr;
    std::vector<Entry> entries_;
};

} // namespace

std::unique_ptr<ControlAdapter> makeToolbarAdapter(Bridge& b, ui::Control& c)
{
    return std::make_unique<ToolbarAdapter>(b, c);
}

} // namespace zirta::qt
