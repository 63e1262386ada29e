// Adapter of the list box (and of the file list, a list box of file names): the widget mirrors the
// items, the selected item and the top item; a click on an item and the arrow keys go to the model,
// which selects. While the list holds the keys it draws the focus frame (qtbridge/FocusFrame.h).

#include "qtbridge/AdapterKinds.h"
#include "qtbridge/Bridge.h"
#include "qtbridge/FocusFrame.h"

#include "toolkit/Application.h"
#include "toolkit/Controls.h"

#include <QListWidget>
#include <QMouseEvent>

namespace zirta::qt {

namespace {

class ListAdapter : public ControlAdapter {
public:
    using ControlAdapter::ControlAdapter;

protected:
    ui::ListBox& list() const { return static_cast<ui::ListBox&>(*control_); }

    QWidget* create(QWidget* parent) override
    {
        view_ = new FocusFramed<QListWidget>(parent);
        view_->setSelectionMode(QAbstractItemView::SingleSelection);
        view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
        view_->setDragEnabled(false);
        view_->setUniformItemSizes(true);
        view_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        watch(view_);
        watch(view_->viewport());
        return view_;
    }

    void apply(std::string_view p) override
    {
        ControlAdapter::apply(p);
        const bool all = p.empty();
        if (all || p == ui::prop::Items || p == ui::prop::Font) {
            QStringList items;
            for (const std::string& s : list().items())
                items << shownText(s, list().font());
            bool same = view_->count() == items.size();
            for (int i = 0; same && i < items.size(); ++i)
                same = view_->item(i)->text() == items[i];
            if (!same) {
                view_->clear();
                view_->addItems(items);
            }
            // Rows as high as a line of the font, as on the classic list.
            const int rowHeight = QFontMetrics(view_->font()).height();
            for (int i = 0; i < view_->count(); ++i)
                view_->item(i)->setSizeHint(QSize(-1, rowHeight));
        }
        if (all || p == ui::prop::Items || p == ui::prop::ListIndex) {
            const int index = list().listIndex();
            if (index < 0) {
                view_->clearSelection();
                view_->setCurrentRow(-1);
            } else if (index < view_->count()) {
                view_->setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
            }
            const int top = list().topIndex();
            if (top >= 0 && top < view_->count())
                view_->scrollToItem(view_->item(top), QAbstractItemView::PositionAtTop);
            if (index >= 0 && index < view_->count())
                view_->scrollToItem(view_->item(index), QAbstractItemView::EnsureVisible);
        }
        if (all || p == ui::prop::Geometry || p == ui::prop::Font || p == ui::prop::Items)
            fitWholeRows();
    }

    // A classic list shows whole rows only: its height is cut down to the last row that fits, so no
    // item is shown half.
    void fitWholeRows()
    {
        const int row = view_->count() > 0 ? view_->sizeHintForRow(0) : QFontMetrics(view_->font()).height();
        const int frame = 2 * view_->frameWidth();
        const int inside = px(control_->height()) - frame;
        if (row > 0 && inside > row)
            view_->resize(view_->width(), frame + (inside / row) * row);
    }

    bool mousePress(QObject* watched, QMouseEvent* e) override
    {
        if (watched != view_->viewport())
            return false; // the scroll bar scrolls
        if (e->button() != Qt::LeftButton)
            return true;
        const int row = view_->indexAt(e->position().toPoint()).row();
        ui::ListBox& l = list();
        bridge().guard([&] {
            if (row >= 0)
                app().userSelect(l, row);
            else
                app().userFocus(l);
        });
        return true;
    }

    bool mouseRelease(QObject* watched, QMouseEvent*) override { return watched == view_->viewport(); }
    // Dragging over the items selects nothing: only the model selects.
    bool mouseMove(QObject* watched, QMouseEvent* e) override
    {
        return watched == view_->viewport() && e->buttons() != Qt::NoButton;
    }

    bool mouseDoubleClick(QObject* watched, QMouseEvent* e) override
    {
        if (watched != view_->viewport())
            return false;
        if (e->button() == Qt::LeftButton && view_->indexAt(e->position().toPoint()).row() >= 0) {
            ui::Control& c = *control_;
            bridge().guard([&] { app().userDblClick(c); });
        }
        return true;
    }

private:
    QListWidget* view_ = nullptr;
};

} // namespace

std::unique_ptr<ControlAdapter> makeListAdapter(Bridge& b, ui::Control& c) { return std::make_unique<ListAdapter>(b, c); }

} // namespace zirta::qt
