// Adapters of the lists: the list box (and the file list, a list box of file names), the drive list
// and the directory list. While a list holds the keys it draws the focus frame (qtbridge/FocusFrame.h).
//
// The list box: the widget mirrors the items, the selected item and the top item; a click on an item
// and the arrow keys go to the model, which selects.

#include "qtbridge/AdapterKinds.h"
#include "qtbridge/Bridge.h"
#include "qtbridge/FocusFrame.h"

#include "toolkit/Application.h"
#include "toolkit/Controls.h"
#include "toolkit/FileLists.h"

#include <QComboBox>
#include <QListWidget>
#include <QMouseEvent>

namespace zirta::qt {

namespace {

// A list drawn by a list widget whose items only the model selects: a click, a drag or a release on
// the items is the adapter's (the scroll bar scrolls by itself).
class RowListAdapter : public ControlAdapter {
public:
    using ControlAdapter::ControlAdapter;

protected:
    // The list widget, one item at a time and none edited in place, watched with its viewport.
    QListWidget* createView(QWidget* parent, Qt::ScrollBarPolicy horizontal)
    {
        view_ = new FocusFramed<QListWidget>(parent);
        view_->setSelectionMode(QAbstractItemView::SingleSelection);
        view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
        view_->setHorizontalScrollBarPolicy(horizontal);
        watch(view_);
        watch(view_->viewport());
        return view_;
    }

    bool onItems(QObject* watched) const { return watched == view_->viewport(); }
    int rowAt(QMouseEvent* e) const { return view_->indexAt(e->position().toPoint()).row(); }

    bool mouseRelease(QObject* watched, QMouseEvent*) override { return onItems(watched); }
    // Dragging over the items selects nothing: only the model selects.
    bool mouseMove(QObject* watched, QMouseEvent* e) override
    {
        return onItems(watched) && e->buttons() != Qt::NoButton;
    }

    QListWidget* view_ = nullptr;
};

class ListAdapter : public RowListAdapter {
public:
    using RowListAdapter::RowListAdapter;

protected:
    ui::ListBox& list() const { return static_cast<ui::ListBox&>(*control_); }

    QWidget* create(QWidget* parent) override
    {
        createView(parent, Qt::ScrollBarAlwaysOff);
        view_->setDragEnabled(false);
        view_->setUniformItemSizes(true);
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
        if (!onItems(watched))
            return false; // the scroll bar scrolls
        if (e->button() != Qt::LeftButton)
            return true;
        const int row = rowAt(e);
        ui::ListBox& l = list();
        bridge().guard([&] {
            if (row >= 0)
                app().userSelect(l, row);
            else
                app().userFocus(l);
        });
        return true;
    }

    bool mouseDoubleClick(QObject* watched, QMouseEvent* e) override
    {
        if (!onItems(watched))
            return false;
        if (e->button() == Qt::LeftButton && rowAt(e) >= 0) {
            ui::Control& c = *control_;
            bridge().guard([&] { app().userDblClick(c); });
        }
        return true;
    }
};

class DriveAdapter : public ControlAdapter {
public:
    using ControlAdapter::ControlAdapter;

protected:
    ui::DriveListBox& drives() const { return static_cast<ui::DriveListBox&>(*control_); }

    QWidget* create(QWidget* parent) override
    {
        combo_ = new FocusFramed<QComboBox>(parent);
        combo_->setEditable(false);
        watch(combo_);
        QObject::connect(combo_, &QComboBox::activated, [this](int index) {
            if (!control_)
                return;
            ui::DriveListBox& d = drives();
            bridge().guard([&] { d.userSelect(index); });
            if (control_)
                sync(ui::prop::ListIndex);
        });
        return combo_;
    }

    void apply(std::string_view p) override
    {
        ControlAdapter::apply(p);
        const ui::DriveListBox& d = drives();
        QStringList items;
        for (const std::string& s : d.items())
            items << qstr(s);
        QStringList shown;
        for (int i = 0; i < combo_->count(); ++i)
            shown << combo_->itemText(i);
        if (shown != items) {
            combo_->clear();
            combo_->addItems(items);
        }
        combo_->setCurrentIndex(d.listIndex());
    }

    bool mousePress(QObject*, QMouseEvent*) override
    {
        ui::Control& c = *control_;
        bridge().guard([&] { app().userFocus(c); });
        return !control_; // the drop-down opens
    }

private:
    QComboBox* combo_ = nullptr;
};

// Directory list: the folders down to the open one, then the folders inside it; the focus frame while
// it holds the keys.
class DirAdapter : public RowListAdapter {
public:
    using RowListAdapter::RowListAdapter;

protected:
    ui::DirListBox& dirs() const { return static_cast<ui::DirListBox&>(*control_); }

    QWidget* create(QWidget* parent) override { return createView(parent, Qt::ScrollBarAsNeeded); }

    void apply(std::string_view p) override
    {
        ControlAdapter::apply(p);
        const ui::DirListBox& d = dirs();
        entries_ = d.entries();
        view_->clear();
        int current = -1;
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            const auto& e = entries_[i];
            const QString mark = e.open ? QStringLiteral("\u25BE ") : QStringLiteral("\u25B8 ");
            view_->addItem(QString(e.level * 2, QLatin1Char(' ')) + mark + qstr(e.label));
            if (e.index == d.listIndex())
                current = static_cast<int>(i);
        }
        if (current >= 0)
            view_->setCurrentRow(current, QItemSelectionModel::ClearAndSelect);
    }

    bool mousePress(QObject* watched, QMouseEvent* e) override
    {
        if (!onItems(watched))
            return false;
        const int row = rowAt(e);
        ui::DirListBox& d = dirs();
        bridge().guard([&] {
            if (e->button() == Qt::LeftButton && row >= 0 && row < static_cast<int>(entries_.size()))
                d.userSelect(entries_[static_cast<std::size_t>(row)].index);
            else
                app().userFocus(d);
        });
        return true;
    }
    bool mouseDoubleClick(QObject* watched, QMouseEvent* e) override
    {
        if (!onItems(watched))
            return false;
        const int row = rowAt(e);
        if (e->button() == Qt::LeftButton && row >= 0 && row < static_cast<int>(entries_.size())) {
            ui::DirListBox& d = dirs();
            const int index = entries_[static_cast<std::size_t>(row)].index;
            bridge().guard([&] { d.userOpen(index); });
        }
        return true;
    }

private:
    std::vector<ui::DirListBox::Entry> entries_;
};

} // namespace

std::unique_ptr<ControlAdapter> makeListAdapter(Bridge& b, ui::Control& c) { return std::make_unique<ListAdapter>(b, c); }
std::unique_ptr<ControlAdapter> makeDriveAdapter(Bridge& b, ui::Control& c) { return std::make_unique<DriveAdapter>(b, c); }
std::unique_ptr<ControlAdapter> makeDirAdapter(Bridge& b, ui::Control& c) { return std::make_unique<DirAdapter>(b, c); }

} // namespace zirta::qt
