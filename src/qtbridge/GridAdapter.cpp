// Adapter of the grid: a table view over a model that reads the toolkit's grid, its current cell
// drawn by a delegate, a scroll bar beside it that moves the grid's top row and one below it that
// moves its left column.

#include "qtbridge/AdapterKinds.h"
#include "qtbridge/Bridge.h"

#include "toolkit/Application.h"
#include "toolkit/Grid.h"

#include <QAbstractTableModel>
#include <QGridLayout>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QWheelEvent>

#include <algorithm>

namespace zirta::qt {

namespace {

// Grid: a table model that reads the toolkit's grid. Every cell, fixed ones included, is a cell of
// the table; the table's own headers are hidden. The scrollable rows above TopRow are hidden rows,
// so the fixed rows stay in place as on the classic grid; a scroll bar beside the table moves
// TopRow. The scrollable columns left of LeftCol are hidden columns in the same way, moved by a
// scroll bar below the table where the grid's columns do not fit its width.
class GridModel : public QAbstractTableModel {
public:
    explicit GridModel(QObject* parent) : QAbstractTableModel(parent) {}

    void setGrid(const ui::Grid* g) { grid_ = g; }
    void reset()
    {
        beginResetModel();
        endResetModel();
    }
    void cellsChanged()
    {
        if (rowCount() > 0 && columnCount() > 0)
            emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    }

    int rowCount(const QModelIndex& parent = {}) const override { return grid_ && !parent.isValid() ? grid_->rows() : 0; }
    int columnCount(const QModelIndex& parent = {}) const override
    {
        return grid_ && !parent.isValid() ? grid_->cols() : 0;
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!grid_ || !index.isValid())
            return {};
        const int r = index.row(), c = index.column();
        const bool fixed = r < grid_->fixedRows() || c < grid_->fixedCols();
        switch (role) {
        case Qt::DisplayRole: return shownText(grid_->textMatrix(r, c), grid_->font());
        case Qt::TextAlignmentRole: {
            Qt::Alignment a = Qt::AlignVCenter;
            switch (grid_->cellAlignment(r, c)) {
            case ui::GridAlignment::Center: a |= Qt::AlignHCenter; break;
            case ui::GridAlignment::Right: a |= Qt::AlignRight; break;
            default: a |= Qt::AlignLeft; break;
            }
            return QVariant::fromValue(a);
        }
        case Qt::BackgroundRole:
            return fixed ? QVariant(QBrush(qcolor(ui::colors::buttonFace))) : QVariant(QBrush(qcolor(grid_->backColor())));
        case Qt::ForegroundRole: return QBrush(qcolor(fixed ? ui::colors::buttonText : grid_->foreColor()));
        default: return {};
        }
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
    }

private:
    const ui::Grid* grid_ = nullptr;
};

// The current cell of the classic grid is not filled: it carries a dotted frame. While the grid
// holds the keys the frame is a solid one in the highlight colour, two pixels wide, so that a user
// sees which of the window's grids takes what is typed.
class CurrentCellDelegate : public QStyledItemDelegate {
public:
    explicit CurrentCellDelegate(QAbstractItemView* view) : QStyledItemDelegate(view), view_(view) {}
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem o(option);
        const bool current = o.state & QStyle::State_Selected;
        o.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
        QStyledItemDelegate::paint(p, o, index);
        if (!current)
            return;
        p->save();
        if (view_->hasFocus()) {
            p->setPen(QPen(view_->palette().color(QPalette::Active, QPalette::Highlight), 2, Qt::SolidLine,
                           Qt::SquareCap, Qt::MiterJoin));
            p->drawRect(QRectF(option.rect).adjusted(1, 1, -1, -1));
        } else {
            p->setPen(QPen(Qt::black, 1, Qt::DotLine));
            p->drawRect(option.rect.adjusted(1, 1, -2, -2));
        }
        p->restore();
    }

private:
    QAbstractItemView* view_;
};

class GridAdapter : public ControlAdapter {
public:
    using ControlAdapter::ControlAdapter;
    QWidget* focusWidget() override { return table_; }

protected:
    ui::Grid& grid() const { return static_cast<ui::Grid&>(*control_); }

    QWidget* create(QWidget* parent) override
    {
        auto* box = new QWidget(parent);
        auto* layout = new QGridLayout(box);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        table_ = new QTableView(box);
        model_ = new GridModel(table_);
        model_->setGrid(&grid());
        table_->setModel(model_);
        table_->horizontalHeader()->hide();
        table_->verticalHeader()->hide();
        table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
        table_->setSelectionMode(QAbstractItemView::SingleSelection);
        table_->setSelectionBehavior(QAbstractItemView::SelectItems);
        table_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        table_->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
        table_->setWordWrap(false);
        table_->setCornerButtonEnabled(false);
        table_->setFocusPolicy(Qt::NoFocus);
        table_->setItemDelegate(new CurrentCellDelegate(table_));
        table_->setGridStyle(Qt::SolidLine);
        scroll_ = new QScrollBar(Qt::Vertical, box);
        scroll_->setFocusPolicy(Qt::NoFocus);
        hscroll_ = new QScrollBar(Qt::Horizontal, box);
        hscroll_->setFocusPolicy(Qt::NoFocus);
        hscroll_->setVisible(false);
        layout->addWidget(table_, 0, 0);
        layout->addWidget(scroll_, 0, 1);
        layout->addWidget(hscroll_, 1, 0);
        layout->setRowStretch(0, 1);
        layout->setColumnStretch(0, 1);
        // Moving a scroll bar scrolls the grid: the model's TopRow, LeftCol.
        QObject::connect(scroll_, &QScrollBar::valueChanged, [this](int v) {
            if (isApplying() || scrolling_ || !control_)
                return;
            ui::Grid& g = grid();
            bridge().guard([&] { g.setTopRow(v); });
        });
        QObject::connect(hscroll_, &QScrollBar::valueChanged, [this](int v) {
            if (isApplying() || scrolling_ || !control_)
                return;
            ui::Grid& g = grid();
            bridge().guard([&] { g.setLeftCol(v); });
        });
        watch(table_);
        watch(table_->viewport());
        return box;
    }

    void apply(std::string_view p) override
    {
        ControlAdapter::apply(p);
        const bool all = p.empty();
        // The table of a box: the box's palette and font carry over.
        if (all || p == ui::prop::Font)
            applyFont(table_);
        if (all || p == ui::gridprop::Layout || p == ui::prop::Font) {
            model_->reset();
            applyLayout();
        } else if (p == ui::gridprop::Cells) {
            model_->cellsChanged();
        }
        if (all || p == ui::gridprop::Layout || p == ui::prop::Font || p == ui::prop::Geometry ||
            p == ui::gridprop::TopRow)
            applyTopRow();
        if (all || p == ui::gridprop::Layout || p == ui::prop::Font || p == ui::prop::Geometry ||
            p == ui::gridprop::LeftCol)
            applyLeftCol();
        if (all || p == ui::gridprop::Layout || p == ui::prop::Font || p == ui::gridprop::CurrentCell)
            applyCurrent();
    }

    bool mousePress(QObject* watched, QMouseEvent* e) override
    {
        if (watched != table_->viewport())
            return false;
        ui::Grid& g = grid();
        const QModelIndex at = table_->indexAt(e->position().toPoint());
        bridge().guard([&] {
            if (e->button() == Qt::LeftButton && at.isValid() && at.row() >= g.fixedRows() && at.column() >= g.fixedCols())
                g.userClickCell(at.row(), at.column());
            else
                app().userFocus(g);
        });
        return true;
    }
    bool mouseRelease(QObject* watched, QMouseEvent*) override { return watched == table_->viewport(); }
    bool mouseMove(QObject* watched, QMouseEvent* e) override
    {
        return watched == table_->viewport() && e->buttons() != Qt::NoButton;
    }
    // The wheel scrolls the grid in the model (three rows a notch), so the fixed rows stay.
    bool wheel(QObject* watched, QWheelEvent* e) override
    {
        if (watched != table_->viewport())
            return false;
        wheelRest_ += e->angleDelta().y();
        const int notches = wheelRest_ / 120;
        wheelRest_ -= notches * 120;
        if (notches != 0) {
            ui::Grid& g = grid();
            bridge().guard([&] { g.setTopRow(g.topRow() - 3 * notches); });
        }
        return true;
    }

    bool mouseDoubleClick(QObject* watched, QMouseEvent* e) override
    {
        if (watched != table_->viewport())
            return false;
        if (e->button() == Qt::LeftButton) {
            ui::Control& c = *control_;
            bridge().guard([&] { app().userDblClick(c); });
        }
        return true;
    }

private:
    void applyLayout()
    {
        const ui::Grid& g = grid();
        for (int c = 0; c < g.cols(); ++c)
            table_->setColumnWidth(c, px(g.colWidth(c)));
        for (int r = 0; r < g.rows(); ++r)
            table_->setRowHeight(r, std::max(1, px(g.rowHeight(r))));
    }

    void applyTopRow()
    {
        const ui::Grid& g = grid();
        for (int r = 0; r < g.rows(); ++r) {
            const bool hidden = r >= g.fixedRows() && r < g.topRow();
            if (table_->isRowHidden(r) != hidden)
                table_->setRowHidden(r, hidden);
        }
        table_->verticalScrollBar()->setValue(0);
        const int lo = g.fixedRows();
        const int hi = std::max(lo, g.maxTopRow());
        scrolling_ = true;
        scroll_->setRange(lo, hi);
        scroll_->setPageStep(std::max(1, g.visibleScrollableRows()));
        scroll_->setValue(g.topRow());
        scroll_->setVisible(hi > lo);
        scrolling_ = false;
    }

    void applyLeftCol()
    {
        const ui::Grid& g = grid();
        for (int c = 0; c < g.cols(); ++c) {
            const bool hidden = c >= g.fixedCols() && c < g.leftCol();
            if (table_->isColumnHidden(c) != hidden)
                table_->setColumnHidden(c, hidden);
        }
        const int lo = g.fixedCols();
        const int hi = std::max(lo, g.maxLeftCol());
        scrolling_ = true;
        hscroll_->setRange(lo, hi);
        hscroll_->setPageStep(std::max(1, g.visibleScrollableCols()));
        hscroll_->setValue(g.leftCol());
        hscroll_->setVisible(hi > lo);
        scrolling_ = false;
        // The table's own bar takes up what the model's columns leave over in pixels (the scroll bar
        // beside the table narrows it) only while the model scrolls no column.
        table_->setHorizontalScrollBarPolicy(hi > lo ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
        if (hi > lo)
            table_->horizontalScrollBar()->setValue(0);
    }

    void applyCurrent()
    {
        const ui::Grid& g = grid();
        const QModelIndex cur = model_->index(g.row(), g.col());
        table_->selectionModel()->setCurrentIndex(cur, QItemSelectionModel::ClearAndSelect);
        // The model has scrolled the cell into sight; the table only takes up the pixels left over.
        if (cur.isValid() && !table_->isRowHidden(cur.row()) && !table_->isColumnHidden(cur.column()))
            table_->scrollTo(cur);
        table_->verticalScrollBar()->setValue(0);
        if (grid().maxLeftCol() > grid().fixedCols())
            table_->horizontalScrollBar()->setValue(0);
    }

    QTableView* table_ = nullptr;
    GridModel* model_ = nullptr;
    QScrollBar* scroll_ = nullptr;
    QScrollBar* hscroll_ = nullptr;
    bool scrolling_ = false;
    int wheelRest_ = 0;

public:
    // The table may still be painted after the form is gone: its model forgets the grid.
    void detach() override
    {
        ControlAdapter::detach();
        if (model_) {
            model_->setGrid(nullptr);
            model_->reset();
        }
    }
};

} // namespace

std::unique_ptr<ControlAdapter> makeGridAdapter(Bridge& b, ui::Control& c) { return std::make_unique<GridAdapter>(b, c); }

} // namespace zirta::qt
