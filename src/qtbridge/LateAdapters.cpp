// Adapters of the grid, the rich-text box, the chart and the drive and directory lists (the file
// list is a list box and has the list box's adapter).

#include "qtbridge/AdapterKinds.h"
#include "qtbridge/Bridge.h"
#include "qtbridge/FocusFrame.h"

#include "toolkit/Application.h"
#include "toolkit/Chart.h"
#include "toolkit/ClassicText.h"
#include "toolkit/FileLists.h"
#include "toolkit/Grid.h"
#include "toolkit/RichTextBox.h"

#include <QAbstractTableModel>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QWheelEvent>

#include <cmath>

namespace zirta::qt {

namespace {

// ---------------------------------------------------------------------------------------------
// Grid: a table model that reads the toolkit's grid. Every cell, fixed ones included, is a cell of
// the table; the table's own headers are hidden. The scrollable rows above TopRow are hidden rows,
// so the fixed rows stay in place as on the classic grid; a scroll bar beside the table moves
// TopRow.
class GridModel : public QAbstractTableModel {
public:
    explicit GridModel(QObject* parent) : QAbstractTableModel(parent) {}

    // The grid is borrowed, and null makes the table empty. This sends no signal, so a view
    // already attached needs a reset() after it, as in detach().
    void setGrid(const ui::Grid* g) { grid_ = g; }
    void reset()
    {
        // Nothing stands between the two calls because the grid has already changed; they make the
        // view read the counts and cells anew. A reset also drops the selection, which is why
        // apply() sets the current cell again after it.
        beginResetModel();
        endResetModel();
    }
    void cellsChanged()
    {
        // Reports the full range as changed but keeps sizes and selection, so it fits changes of
        // text and not of the number of rows. An empty table has no corner cells to name and is
        // skipped.
        if (rowCount() > 0 && columnCount() > 0)
            emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    }

    // A valid parent has no rows: the cells of a table have no children. Without a grid the count
    // is 0.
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
        // One of the two is enough. With one fixed row and one fixed column, cells (0, 3) and (3,
        // 0) are fixed and (1, 1) is not.
        const bool fixed = r < grid_->fixedRows() || c < grid_->fixedCols();
        switch (role) {
        // The font takes part in making the text, so a change of font has to make the view read
        // the cells again, not just paint them.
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

    // Fixed cells get the same flags as the others; it is mousePress that keeps a click from
    // choosing them.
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
        // The option is const, so a copy is changed. The selected state has to be read before it
        // is cleared, since it tells which cell is the current one, and cleared before the base
        // class paints, or the cell would be filled.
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
            // A pen two pixels wide covers one pixel on each side of its line. Moved in by one,
            // the frame fills the cell's edge without spilling into its neighbours.
            p->drawRect(QRectF(option.rect).adjusted(1, 1, -1, -1));
        } else {
            p->setPen(QPen(Qt::black, 1, Qt::DotLine));
            // With a one-pixel pen, drawRect puts the right and bottom lines one pixel beyond the
            // rectangle's width and height, hence -2. In a cell 20 pixels wide the frame lies at x
            // = 1 and x = 18, leaving one pixel free at both sides.
            p->drawRect(option.rect.adjusted(1, 1, -2, -2));
        }
        p->restore();
    }

private:
    QAbstractItemView* view_;
};

// Shows a toolkit grid as a plain box holding a table and a separate scroll bar. The grid keeps
// the top row and the current cell: clicks, the wheel and the scroll bar change the grid, and
// apply() carries its state back to the widgets.
class GridAdapter : public ControlAdapter {
public:
    using ControlAdapter::ControlAdapter;
    // The box is just a container; the keyboard focus belongs to the table, and
    // CurrentCellDelegate asks the table for it when it chooses the frame.
    QWidget* focusWidget() override { return table_; }

protected:
    // The cast relies on makeLateAdapter, which creates this adapter for the kind "Grid". It needs
    // a control, so code that can run after the control has gone tests control_ first.
    ui::Grid& grid() const { return static_cast<ui::Grid&>(*control_); }

    QWidget* create(QWidget* parent) override
    {
        auto* box = new QWidget(parent);
        auto* layout = new QHBoxLayout(box);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        table_ = new QTableView(box);
        model_ = new GridModel(table_);
        // The model gets its grid before the table gets the model, so the table reads the real
        // counts at once and no reset is needed.
        model_->setGrid(&grid());
        table_->setModel(model_);
        table_->horizontalHeader()->hide();
        table_->verticalHeader()->hide();
        table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
        table_->setSelectionMode(QAbstractItemView::SingleSelection);
        table_->setSelectionBehavior(QAbstractItemView::SelectItems);
        // The table's own bar stays off because rows scroll by being hidden; a second vertical
        // scroll would move the fixed rows away.
        table_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        table_->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
        table_->setWordWrap(false);
        table_->setCornerButtonEnabled(false);
        // Keeps Qt from moving the focus here on a click or the Tab key; a press asks the toolkit
        // for the focus in mousePress.
        table_->setFocusPolicy(Qt::NoFocus);
        // A view doesn't own its delegate; the table is passed as the parent so that it is deleted
        // with it.
        table_->setItemDelegate(new CurrentCellDelegate(table_));
        table_->setGridStyle(Qt::SolidLine);
        scroll_ = new QScrollBar(Qt::Vertical, box);
        scroll_->setFocusPolicy(Qt::NoFocus);
        layout->addWidget(table_, 1);
        layout->addWidget(scroll_);
        // Moving the scroll bar scrolls the grid: the model's TopRow.
        QObject::connect(scroll_, &QScrollBar::valueChanged, [this](int v) {
            // Changes made by apply() or applyTopRow() also arrive here and must not be written
            // back to the grid.
            if (isApplying() || scrolling_ || !control_)
                return;
            ui::Grid& g = grid();
            bridge().guard([&] { g.setTopRow(v); });
        });
        // Both are needed: Qt delivers keys and focus to the table itself, but mouse and wheel
        // events to its viewport.
        watch(table_);
        watch(table_->viewport());
        return box;
    }

    void apply(std::string_view p) override
    {
        ControlAdapter::apply(p);
        // An empty property name means that everything is to be brought up to date. The order
        // below matters: the reset comes first, then the sizes, the hidden rows, and last the
        // current cell, which needs the rest in place.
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
        if (all || p == ui::gridprop::Layout || p == ui::prop::Font || p == ui::gridprop::CurrentCell)
            applyCurrent();
    }

    bool mousePress(QObject* watched, QMouseEvent* e) override
    {
        if (watched != table_->viewport())
            return false;
        ui::Grid& g = grid();
        // Mouse positions of the viewport are what indexAt expects; a point beyond the last cell
        // gives an invalid index.
        const QModelIndex at = table_->indexAt(e->position().toPoint());
        bridge().guard([&] {
            // A left click on a scrollable cell goes to the grid as a cell click. Another button,
            // a fixed cell or the empty area just asks for the focus.
            if (e->button() == Qt::LeftButton && at.isValid() && at.row() >= g.fixedRows() && at.column() >= g.fixedCols())
                g.userClickCell(at.row(), at.column());
            else
                app().userFocus(g);
        });
        // The event ends here, so the table doesn't select a cell by itself and get ahead of the
        // grid.
        return true;
    }
    bool mouseRelease(QObject* watched, QMouseEvent*) override { return watched == table_->viewport(); }
    // Moves with a button held are kept from the table, which would otherwise extend or change its
    // selection by dragging; plain moves pass.
    bool mouseMove(QObject* watched, QMouseEvent* e) override
    {
        return watched == table_->viewport() && e->buttons() != Qt::NoButton;
    }
    // The wheel scrolls the grid in the model (three rows a notch), so the fixed rows stay.
    bool wheel(QObject* watched, QWheelEvent* e) override
    {
        if (watched != table_->viewport())
            return false;
        // A notch is 120 units, but fine wheels and touchpads send less. Three events of 50 add up
        // to 150: the third makes one notch and leaves 30 for the next. The division rounds
        // towards zero, so scrolling down works in the same way.
        wheelRest_ += e->angleDelta().y();
        const int notches = wheelRest_ / 120;
        wheelRest_ -= notches * 120;
        if (notches != 0) {
            ui::Grid& g = grid();
            // A positive angle is a turn away from the user, which moves towards the first row,
            // hence the minus.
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
        // A height that comes to 0 pixels is raised to 1, so that here no row vanishes by its
        // size; hiding rows is left to applyTopRow.
        for (int r = 0; r < g.rows(); ++r)
            table_->setRowHeight(r, std::max(1, px(g.rowHeight(r))));
    }

    void applyTopRow()
    {
        const ui::Grid& g = grid();
        for (int r = 0; r < g.rows(); ++r) {
            // With one fixed row and a top row of 5, rows 1 to 4 are hidden, and row 5 follows
            // directly below row 0.
            const bool hidden = r >= g.fixedRows() && r < g.topRow();
            // Hiding or showing a row makes the table lay itself out, so rows already in the right
            // state are left alone.
            if (table_->isRowHidden(r) != hidden)
                table_->setRowHidden(r, hidden);
        }
        // The hidden rows do the scrolling; an offset left in the table itself would push the
        // fixed rows out of view.
        table_->verticalScrollBar()->setValue(0);
        const int lo = g.fixedRows();
        // Keeps the range valid when the last possible top row lies below the first scrollable
        // one.
        const int hi = std::max(lo, g.maxTopRow());
        // Setting the range can change the bar's value and send a signal. If the range shrinks
        // from 1-50 to 1-20 while the bar stands at 40, it jumps to 20, which would be taken for a
        // user's scroll without this flag. The range goes first because setValue limits its
        // argument to it.
        scrolling_ = true;
        scroll_->setRange(lo, hi);
        scroll_->setPageStep(std::max(1, g.visibleScrollableRows()));
        scroll_->setValue(g.topRow());
        scroll_->setVisible(hi > lo);
        scrolling_ = false;
    }

    void applyCurrent()
    {
        const ui::Grid& g = grid();
        const QModelIndex cur = model_->index(g.row(), g.col());
        // The selection is how the delegate learns which cell is current. A row or column outside
        // the table gives an invalid index, for which there is nothing to scroll to.
        table_->selectionModel()->setCurrentIndex(cur, QItemSelectionModel::ClearAndSelect);
        if (cur.isValid())
            table_->scrollTo(cur);
        // scrollTo is wanted for the columns, but it may also move the table vertically; that part
        // is undone here.
        table_->verticalScrollBar()->setValue(0);
    }

    QTableView* table_ = nullptr;
    GridModel* model_ = nullptr;
    QScrollBar* scroll_ = nullptr;
    // True while applyTopRow sets the scroll bar, so that the bar's handler ignores those changes.
    bool scrolling_ = false;
    // Wheel movement not yet used for a notch; between events it stays below 120 in either
    // direction.
    int wheelRest_ = 0;

public:
    // The table may still be painted after the form is gone: its model forgets the grid.
    void detach() override
    {
        ControlAdapter::detach();
        // The model is missing if create() has not run. The grid is taken away before the reset,
        // so that the view finds zero rows and asks for no more cells.
        if (model_) {
            model_->setGrid(nullptr);
            model_->reset();
        }
    }
};

// ---------------------------------------------------------------------------------------------
// Rich text: a read-only text view built from the document's parsed runs.
class RichTextAdapter : public ControlAdapter {
public:
    using ControlAdapter::ControlAdapter;

protected:
    ui::RichTextBox& box() const { return static_cast<ui::RichTextBox&>(*control_); }

    QWidget* create(QWidget* parent) override
    {
        view_ = new FocusFramed<QTextEdit>(parent); // the style marks a read-only view nowhere
        view_->setReadOnly(true);
        // The text is rebuilt by code at each change; an undo history of that would be of no use
        // and take memory.
        view_->setUndoRedoEnabled(false);
        view_->setContextMenuPolicy(Qt::NoContextMenu);
        // Text can be selected with the mouse, but keys are not handled by the view: scrolling by
        // key comes through the Scroll property in apply().
        view_->setTextInteractionFlags(Qt::TextSelectableByMouse);
        watch(view_);
        watch(view_->viewport());
        return view_;
    }

    void apply(std::string_view p) override
    {
        ControlAdapter::apply(p);
        // The text colour counts too, because runs without a colour of their own take the
        // control's. A rebuild returns to the top of the text, so this is limited to the
        // properties that need it.
        if (p.empty() || p == ui::prop::Text || p == ui::prop::Font || p == ui::prop::ForeColor)
            applyDocument();
        // A scroll is an event and not a state: an update of everything, with an empty name, must
        // not repeat the last one.
        if (p == ui::richtextprop::Scroll)
            scroll(box().lastScroll());
    }

    // The scroll a key asked for, by the lines and pages of the text as laid out here.
    void scroll(ui::RichTextScroll how)
    {
        // The actions use the bar's own line and page steps and stop at its ends, so no position
        // is worked out here.
        QScrollBar* bar = view_->verticalScrollBar();
        switch (how) {
        case ui::RichTextScroll::LineUp: bar->triggerAction(QAbstractSlider::SliderSingleStepSub); break;
        case ui::RichTextScroll::LineDown: bar->triggerAction(QAbstractSlider::SliderSingleStepAdd); break;
        case ui::RichTextScroll::PageUp: bar->triggerAction(QAbstractSlider::SliderPageStepSub); break;
        case ui::RichTextScroll::PageDown: bar->triggerAction(QAbstractSlider::SliderPageStepAdd); break;
        case ui::RichTextScroll::Top: bar->triggerAction(QAbstractSlider::SliderToMinimum); break;
        case ui::RichTextScroll::Bottom: bar->triggerAction(QAbstractSlider::SliderToMaximum); break;
        }
    }

    bool mousePress(QObject*, QMouseEvent* e) override
    {
        ui::Control& c = *control_;
        bridge().guard([&] { app().userFocus(c); });
        // A left press is passed on so that the view can start a selection. Taking the focus may
        // have run code that removed the control, in which case the press ends here.
        return e->button() != Qt::LeftButton || !control_;
    }

private:
    void applyDocument()
    {
        const ui::RichTextBox& b = box();
        QTextDocument* doc = view_->document();
        doc->clear();
        // Rich-text documents set a tab every half inch unless they say otherwise.
        QTextOption option = doc->defaultTextOption();
        // There are 1440 twips to an inch, so 720 is half an inch; at 15 twips a pixel that would
        // be 48 pixels.
        option.setTabStopDistance(720 / twipsPerPixel);
        doc->setDefaultTextOption(option);
        // Used where no run sets a font, as in a paragraph without text, whose line height comes
        // from it.
        doc->setDefaultFont(qfont(b.font(), view_->logicalDpiY()));
        QTextCursor cur(doc);
        bool first = true;
        for (const ui::RichParagraph& para : b.document().paragraphs) {
            QTextBlockFormat bf;
            switch (para.alignment) {
            case ui::ParagraphAlignment::Center: bf.setAlignment(Qt::AlignHCenter); break;
            case ui::ParagraphAlignment::Right: bf.setAlignment(Qt::AlignRight); break;
            case ui::ParagraphAlignment::Justify: bf.setAlignment(Qt::AlignJustify); break;
            default: bf.setAlignment(Qt::AlignLeft); break;
            }
            bf.setLeftMargin(para.leftIndent / twipsPerPixel);
            // Counted from the left margin and negative for a hanging line. With a left indent of
            // 720 and a first line of -360, the text starts at 360 and its first tab leads to 720,
            // in line with the rows below.
            bf.setTextIndent(para.firstLineIndent / twipsPerPixel);
            // A hanging first line (a bullet and a tab) reaches the left indent at its first tab.
            if (para.firstLineIndent < 0)
                bf.setTabPositions({QTextOption::Tab(para.leftIndent / twipsPerPixel, QTextOption::LeftTab)});
            // A cleared document already holds one empty block. The first paragraph takes it over;
            // inserting a block for it too would leave a blank line at the top.
            if (first)
                cur.setBlockFormat(bf);
            else
                cur.insertBlock(bf);
            first = false;
            for (const ui::RichRun& run : para.runs) {
                ui::Font f;
                // Only the name falls back to the control's font; size and style are taken from
                // the run as they are.
                f.name = run.fontName.empty() ? b.font().name : run.fontName;
                f.size = run.fontSize;
                f.bold = run.bold;
                f.italic = run.italic;
                f.underline = run.underline;
                QTextCharFormat cf;
                cf.setFont(qfont(f, view_->logicalDpiY()));
                cf.setForeground(qcolor(run.color.value_or(b.foreColor())));
                QString text = shownText(run.text, f);
                // insertText starts a new block at a line feed, which would apply the first-line
                // indent again. The line separator breaks the line within the same paragraph.
                text.replace(QLatin1Char('\n'), QChar::LineSeparator);
                cur.insertText(text, cf);
            }
        }
        // Filling the document can leave the view's cursor at the end; this shows the text from
        // its beginning.
        view_->moveCursor(QTextCursor::Start);
    }

    QTextEdit* view_ = nullptr;
};

// ---------------------------------------------------------------------------------------------
// Chart: title, linear axes with their labelled ticks and titles, and the line of the series.
class ChartAdapter : public ControlAdapter {
public:
    using ControlAdapter::ControlAdapter;

protected:
    ui::Chart& chart() const { return static_cast<ui::Chart&>(*control_); }

    class ChartWidget : public QWidget {
    public:
        ChartWidget(QWidget* parent, ChartAdapter& a) : QWidget(parent), adapter_(a) {}

    protected:
        void paintEvent(QPaintEvent*) override
        {
            // The widget can still be asked to paint after its control is gone; it then shows just
            // its background.
            if (!adapter_.control())
                return;
            QPainter p(this);
            adapter_.paint(p, rect());
        }

    private:
        ChartAdapter& adapter_;
    };

    QWidget* create(QWidget* parent) override
    {
        auto* w = new ChartWidget(parent, *this);
        w->setAutoFillBackground(true);
        watch(w);
        return w;
    }

    void apply(std::string_view p) override
    {
        ControlAdapter::apply(p);
        // Nothing about the chart is stored here, so any change is answered by painting everything
        // from the control's present state.
        widget()->update();
    }

public:
    // Works from the outside in: the titles and tick labels each cut their strip off the plot
    // rectangle, and what is left sets the scale for the grid, the axes and the series. A new
    // element at the edge must take its space before X and Y are defined.
    void paint(QPainter& p, const QRect& area)
    {
        const ui::Chart& ch = chart();
        p.setRenderHint(QPainter::Antialiasing, true);
        QFont font = widget()->font();
        const QFontMetrics fm(font);
        const int line = fm.height();

        auto range = [&](ui::ChartAxisId id) { return ch.shownRange(id); };
        auto xr = range(ui::ChartAxisId::X);
        auto yr = range(ui::ChartAxisId::Y);
        std::vector<double> xt = ch.ticks(ui::ChartAxisId::X);
        std::vector<double> yt = ch.ticks(ui::ChartAxisId::Y);
        if (ch.uniformAxis()) {
            // Both axes on one scale: the range that holds both.
            const double lo = std::min(xr.first, yr.first), hi = std::max(xr.second, yr.second);
            xr = yr = {lo, hi};
            const double step = ui::niceStep(hi - lo);
            xt.clear();
            // Starts at the first multiple of the step inside the range: from -3 to 7 with a step
            // of 2 the ticks are -2, 0, 2, 4 and 6. The small tolerance keeps a last tick that
            // rounding has pushed just past the end, and a value that is zero but for rounding
            // becomes exactly 0. The count stops at 101.
            for (double v = std::ceil(lo / step) * step; v <= hi + step * 1e-9 && xt.size() < 101; v += step)
                xt.push_back(std::fabs(v) < step * 1e-9 ? 0.0 : v);
            yt = xt;
        }
        auto label = [](double v) { return QString::fromStdString(ui::plainText(v)); };

        // Title at the top, axis titles below and at the left, each in its own font.
        QRect plot = area.adjusted(8, 6, -12, -6);
        p.setPen(qcolor(ch.foreColor()));
        const double dpi = widget()->logicalDpiY();
        if (!ch.title().empty()) {
            p.setFont(qfont(ch.titleFont(), dpi));
            const int h = QFontMetrics(p.font()).height();
            p.drawText(QRect(plot.left(), plot.top(), plot.width(), h + 4), Qt::AlignCenter, qstr(ch.title()));
            // The title's box is 4 pixels higher than its font and 4 more are left below: a font
            // height of 16 moves the plot down by 24.
            plot.setTop(plot.top() + h + 8);
        }
        const ui::ChartAxis& xAxis = ch.axis(ui::ChartAxisId::X);
        const ui::ChartAxis& yAxis = ch.axis(ui::ChartAxisId::Y);
        if (!xAxis.title.empty()) {
            p.setFont(qfont(xAxis.titleFont, dpi));
            const int h = QFontMetrics(p.font()).height();
            p.drawText(QRect(plot.left(), plot.bottom() - h, plot.width(), h), Qt::AlignCenter, qstr(xAxis.title));
            plot.setBottom(plot.bottom() - h - 4);
        }
        if (!yAxis.title.empty()) {
            p.setFont(qfont(yAxis.titleFont, dpi));
            const int h = QFontMetrics(p.font()).height();
            p.save();
            // After the turn, x runs up the screen and y runs to the right. The rectangle from -h
            // to 0 thus covers the strip from the plot's left edge to h pixels inside, with the
            // text centred on the plot's height.
            p.translate(plot.left() + h, plot.center().y());
            p.rotate(-90);
            p.drawText(QRect(-plot.height() / 2, -h, plot.height(), h), Qt::AlignCenter, qstr(yAxis.title));
            p.restore();
            plot.setLeft(plot.left() + h + 4);
        }
        // Tick labels in the control's font.
        p.setFont(font);
        // The widest y label decides the left margin, so it has to be measured before the plot's
        // final width is known.
        int labelWidth = 0;
        for (double v : yt)
            labelWidth = std::max(labelWidth, fm.horizontalAdvance(label(v)));
        plot.setLeft(plot.left() + labelWidth + 6);
        plot.setBottom(plot.bottom() - line - 4);
        // Too little room is left for a plot. Titles painted so far stay, but no axes or series
        // are drawn.
        if (plot.width() < 10 || plot.height() < 10)
            return;

        // X and Y turn chart values into pixels. Y counts from the bottom because pixels grow
        // downwards: with the bottom at 210, a height of 200 and a range of 0 to 100, the value 25
        // lies at 160.
        auto X = [&](double x) { return plot.left() + (x - xr.first) / (xr.second - xr.first) * plot.width(); };
        auto Y = [&](double y) { return plot.bottom() - (y - yr.first) / (yr.second - yr.first) * plot.height(); };

        // Grid lines and labels.
        p.setPen(QPen(QColor(200, 200, 200), 1));
        for (double v : xt)
            p.drawLine(QPointF(X(v), plot.top()), QPointF(X(v), plot.bottom()));
        for (double v : yt)
            p.drawLine(QPointF(plot.left(), Y(v)), QPointF(plot.right(), Y(v)));
        p.setPen(qcolor(ch.foreColor()));
        p.drawRect(plot);
        // An x label is centred under its tick, moved in to end at the chart's edge when the last
        // tick's text is wider than the margin beside the plot (a normal force of "60000" kN).
        for (double v : xt) {
            const double w = fm.horizontalAdvance(label(v));
            // For a chart 300 pixels wide and a label of 40 at x = 287, centring would start at
            // 267 and end at 307; the limit moves the start to 260. A label wider than the chart
            // starts at its left edge.
            const double left = std::max<double>(area.left(), std::min<double>(X(v) - w / 2, area.right() + 1 - w));
            p.drawText(QRectF(left, plot.bottom() + 2, w, line), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, label(v));
        }
        // The y labels are right-aligned and end 4 pixels before the plot, centred on their grid
        // line.
        for (double v : yt)
            p.drawText(QRectF(plot.left() - labelWidth - 6, Y(v) - line / 2.0, labelWidth + 2, line),
                       Qt::AlignRight | Qt::AlignVCenter, label(v));
        // Axes through zero when it lies inside.
        if (xr.first < 0 && xr.second > 0)
            p.drawLine(QPointF(X(0), plot.top()), QPointF(X(0), plot.bottom()));
        // Zero exactly at an end of the range needs no line of its own, as the frame already runs
        // there.
        if (yr.first < 0 && yr.second > 0)
            p.drawLine(QPointF(plot.left(), Y(0)), QPointF(plot.right(), Y(0)));

        // The series.
        QPainterPath path;
        bool started = false;
        for (const ui::ChartPoint& pt : ch.data()) {
            // A point that is not a finite number breaks the line. Of five points with the third
            // invalid, 1-2 and 4-5 are joined and nothing bridges the gap.
            if (!std::isfinite(pt.x) || !std::isfinite(pt.y)) {
                started = false;
                continue;
            }
            const QPointF q(X(pt.x), Y(pt.y));
            if (started)
                path.lineTo(q);
            else
                path.moveTo(q);
            started = true;
        }
        // Set after the labels are painted, which it would cut off. It holds back parts of the
        // series outside the shown range, with one pixel to spare for a line along the frame.
        p.setClipRect(plot.adjusted(-1, -1, 1, 1));
        p.setPen(QPen(QColor(0, 0, 160), 2));
        p.drawPath(path);
    }
};

// ---------------------------------------------------------------------------------------------
// Drive list: a drop-down of the reachable roots, with the focus frame while it holds the keys.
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
        // activated comes from a choice by the user and not from setCurrentIndex, so apply() can
        // set the index without being called back. Making the choice may remove the control, hence
        // the second test after it.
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
        // The list is refilled just when its texts differ; clearing it each time would also lose
        // the current entry and disturb an open drop-down.
        if (shown != items) {
            combo_->clear();
            combo_->addItems(items);
        }
        // Set after any refill, because clearing and adding items changes the combo's own index.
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
class DirAdapter : public ControlAdapter {
public:
    using ControlAdapter::ControlAdapter;

protected:
    ui::DirListBox& dirs() const { return static_cast<ui::DirListBox&>(*control_); }

    QWidget* create(QWidget* parent) override
    {
        view_ = new FocusFramed<QListWidget>(parent);
        view_->setSelectionMode(QAbstractItemView::SingleSelection);
        view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
        view_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        watch(view_);
        watch(view_->viewport());
        return view_;
    }

    void apply(std::string_view p) override
    {
        ControlAdapter::apply(p);
        const ui::DirListBox& d = dirs();
        // A copy is kept so that a click finds the entry shown in that row, in the same order as
        // the view's rows.
        entries_ = d.entries();
        view_->clear();
        int current = -1;
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            const auto& e = entries_[i];
            const QString mark = e.open ? QStringLiteral("\u25BE ") : QStringLiteral("\u25B8 ");
            // Two blanks a level: a folder at level 3 is indented by six before its mark.
            view_->addItem(QString(e.level * 2, QLatin1Char(' ')) + mark + qstr(e.label));
            // An entry's index is the control's own number and need not be its row, so the row to
            // mark is searched for. If no entry matches, the freshly filled view stays without a
            // selection.
            if (e.index == d.listIndex())
                current = static_cast<int>(i);
        }
        if (current >= 0)
            view_->setCurrentRow(current, QItemSelectionModel::ClearAndSelect);
    }

    bool mousePress(QObject* watched, QMouseEvent* e) override
    {
        if (watched != view_->viewport())
            return false;
        const int row = view_->indexAt(e->position().toPoint()).row();
        ui::DirListBox& d = dirs();
        bridge().guard([&] {
            // A point below the last folder gives row -1. That, or another button, asks just for
            // the focus.
            if (e->button() == Qt::LeftButton && row >= 0 && row < static_cast<int>(entries_.size()))
                d.userSelect(entries_[static_cast<std::size_t>(row)].index);
            else
                app().userFocus(d);
        });
        return true;
    }
    // Press, drag and release are all kept from the view, so its marked row follows the control
    // and not the mouse.
    bool mouseRelease(QObject* watched, QMouseEvent*) override { return watched == view_->viewport(); }
    bool mouseMove(QObject* watched, QMouseEvent* e) override
    {
        return watched == view_->viewport() && e->buttons() != Qt::NoButton;
    }
    bool mouseDoubleClick(QObject* watched, QMouseEvent* e) override
    {
        if (watched != view_->viewport())
            return false;
        const int row = view_->indexAt(e->position().toPoint()).row();
        if (e->button() == Qt::LeftButton && row >= 0 && row < static_cast<int>(entries_.size())) {
            ui::DirListBox& d = dirs();
            // Taken out before the call, since opening a folder can refill entries_ through
            // apply() and the row would then mean another folder.
            const int index = entries_[static_cast<std::size_t>(row)].index;
            bridge().guard([&] { d.userOpen(index); });
        }
        return true;
    }

private:
    QListWidget* view_ = nullptr;
    // One entry for each row of view_, renewed by every apply().
    std::vector<ui::DirListBox::Entry> entries_;
};

} // namespace

// The kind decides the class, and each adapter casts its control to the matching toolkit type, so
// a kind must be paired with the right adapter here. A kind not listed gives null, which leaves
// the choice to the caller.
std::unique_ptr<ControlAdapter> makeLateAdapter(Bridge& b, ui::Control& c)
{
    const std::string_view kind = c.kind();
    if (kind == "Grid")
        return std::make_unique<GridAdapter>(b, c);
    if (kind == "RichTextBox")
        return std::make_unique<RichTextAdapter>(b, c);
    if (kind == "Chart")
        return std::make_unique<ChartAdapter>(b, c);
    if (kind == "DriveListBox")
        return std::make_unique<DriveAdapter>(b, c);
    if (kind == "DirListBox")
        return std::make_unique<DirAdapter>(b, c);
    if (kind == "FileListBox")
        return makeListAdapter(b, c);
    return nullptr;
}

} // namespace zirta::qt
