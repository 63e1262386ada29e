#pragma once
// A grid of text cells (the classic flexible grid): rows and columns counted from 0, the first
// FixedRows rows and FixedCols columns fixed (headers the user cannot make current), one current
// cell that the grid's Text reads and writes, column alignment and widths, and the first visible
// scrollable row and column (TopRow, LeftCol). Whatever makes a cell current (code, the keys, a
// click, the grid taking the focus) scrolls it into sight, so that a key typed lands in a cell the
// user sees.
//
// The grid does not edit its cells by itself: a typed key reaches the window's KeyPress handler,
// which decides what to append; Delete reaches KeyDown. The arrow keys move the current cell
// within the non-fixed cells after KeyDown has run. A user's click on a cell makes it current and
// fires Click.
//
//     Grade1.setFormatString("Camada| Área (cm2) |Altura útil d (cm)");  // captions, 3 columns
//     Grade1.setRows(n + 1);                  // rows that remain keep their texts
//     Grade1.setColAlignment(1, ui::GridAlignment::Center);
//     Grade1.setTextMatrix(i, 0, "1");        // does not move the current cell
//     Grade1.setRow(1); Grade1.setCol(1);     // the current cell
//     Grade1.setText(Grade1.text() + "5");

#include "toolkit/Control.h"
#include "toolkit/Types.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zirta::ui {

// Alignment of a column's texts. General shows a text that reads as a number at the right and any
// other text at the left.
enum class GridAlignment { General, Left, Center, Right };

// Properties a grid reports to observers, besides the common ones.
namespace gridprop {
constexpr std::string_view Cells = "Cells";           // the text of one or more cells
constexpr std::string_view Layout = "Layout";         // rows, columns, fixed counts, widths, heights, alignment
constexpr std::string_view CurrentCell = "CurrentCell";
constexpr std::string_view TopRow = "TopRow";
constexpr std::string_view LeftCol = "LeftCol";
} // namespace gridprop

class Grid : public Control {
public:
    Grid(Container& parent, std::string name);
    std::string_view kind() const override { return "Grid"; }
    bool canFocus() const override { return true; }
    // A grid of captions only (no row or column outside the fixed ones) has no cell for a key.
    bool offersInput() const override { return rows() > fixedRows() && cols() > fixedCols(); }
    bool takesTyping() const override { return offersInput() && static_cast<bool>(KeyPress); }
    void tookFocus() override;

    // --- shape ---------------------------------------------------------------------------------
    // Parts separated by "|" give the captions of row 0, column by column, and the column count.
    // A part may begin with "<", "^" or ">" (left, centre, right alignment of its column; the mark is
    // not part of the caption). Each column takes the width of its caption, blanks included.
    void setFormatString(std::string_view format);
    const std::string& formatString() const { return format_; }

    int rows() const { return static_cast<int>(cells_.size()); }
    int cols() const { return cols_; }
    // Rows that remain keep their texts, new rows are empty, rows beyond the count are dropped. The
    // count never goes below FixedRows (the header rows stay). The current cell and TopRow move
    // back inside the grid when their rows were dropped, the current cell so moved into sight.
    void setRows(int n);
    void setCols(int n);
    int fixedRows() const { return fixedRows_; }
    int fixedCols() const { return fixedCols_; }
    // At most the row (column) count.
    void setFixedRows(int n);
    void setFixedCols(int n);

    // --- current cell --------------------------------------------------------------------------
    int row() const { return row_; }
    int col() const { return col_; }
    // Any row (column) of the grid, fixed ones included; outside the grid throws std::out_of_range.
    // The cell so made current is scrolled into sight (also when it was current already); a fixed
    // row or column is always in sight.
    void setRow(int r);
    void setCol(int c);
    // The text of the current cell.
    const std::string& text() const;
    void setText(std::string v);

    // --- cells by position (the current cell does not move) -------------------------------------
    // "" for a cell outside the grid.
    const std::string& textMatrix(int r, int c) const;
    // Outside the grid throws std::out_of_range.
    void setTextMatrix(int r, int c, std::string v);
    // The reading a report does: makes (r, c) the current cell (in sight, as setRow does) and
    // returns its text, so that the current cell stays there. A cell outside the grid reads "" and
    // the current cell stays put.
    std::string cellText(int r, int c);

    // --- look ----------------------------------------------------------------------------------
    GridAlignment colAlignment(int c) const;
    void setColAlignment(int c, GridAlignment a);
    // The alignment a cell is drawn with: General resolved by the cell's text.
    GridAlignment cellAlignment(int r, int c) const;
    // Column width in twips: set, or from the format string, or the default.
    double colWidth(int c) const;
    void setColWidth(int c, double twips);
    // Row height in twips: set, or the default for the grid's font (one text line and a margin,
    // rounded to whole pixels).
    double rowHeight(int r) const;
    void setRowHeight(int r, double twips);
    double defaultRowHeight() const;

    // --- scrolling -----------------------------------------------------------------------------
    // The first visible scrollable row. Kept between FixedRows and the last row from which the
    // remaining rows fill the grid's height; values outside are brought back to that range.
    int topRow() const { return topRow_; }
    void setTopRow(int r);
    // The largest TopRow the grid's height allows.
    int maxTopRow() const;
    // Rows from TopRow that fit below the fixed rows (at least 1 while there are scrollable rows).
    int visibleScrollableRows() const;
    // The first visible scrollable column, as TopRow for the rows: kept between FixedCols and the
    // last column from which the remaining columns fill the grid's width right of the fixed ones.
    int leftCol() const { return leftCol_; }
    void setLeftCol(int c);
    int maxLeftCol() const;
    // Columns from LeftCol that fit right of the fixed columns (at least 1 while there are any).
    int visibleScrollableCols() const;
    // Scrolls the current cell into sight, as making it current does: a key about to land in it
    // after the user scrolled it away.
    void scrollToCurrent() { scrollIntoSight(row_, col_); }

    // --- user input ----------------------------------------------------------------------------
    // A user's click on a cell: the grid takes the focus, the cell becomes current (a fixed cell
    // or a cell outside the grid is refused), then Click fires.
    Status userClickCell(int r, int c);
    // Arrows, Home and End move the current cell within the non-fixed cells, keeping it in sight.
    void nativeKeyDown(int keyCode, int shift) override;

    std::string shownText() const override { return text(); }

protected:
    void baseChanged(std::string_view property) override;

private:
    void checkCell(int r, int c, const char* what) const;
    void moveCurrent(int r, int c);
    void clampTopRow();
    void clampLeftCol();
    // The least scroll that shows the cell (r, c) whole (only its first part when it is larger than
    // the room); a fixed row or column needs none.
    void scrollIntoSight(int r, int c);
    double availableScrollHeight() const;
    double availableScrollWidth() const;

    std::vector<std::vector<std::string>> cells_;
    int cols_ = 2;
    int fixedRows_ = 1;
    int fixedCols_ = 1;
    int row_ = 1;
    int col_ = 1;
    int topRow_ = 1;
    int leftCol_ = 1;
    std::string format_;
    std::vector<GridAlignment> alignment_;
    std::vector<std::optional<double>> colWidth_;
    std::vector<std::optional<double>> rowHeight_;
};

} // namespace zirta::ui
