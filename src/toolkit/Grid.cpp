/*
 * Keeps a table of text cells with leading fixed rows and columns, one current cell and a scroll
 * position, and tells observers what changed. Shape setters resize the parallel vectors first,
 * then pull the current cell and the scroll position back into range, then announce the change.
 * Clicks, arrow keys, code and the arrival of the focus all reach the current cell through
 * moveCurrent, which scrolls before it announces. Scrolling works in whole rows and columns: the
 * first one shown is worked out from the sizes and the room left beside the fixed ones, so a
 * change of size, font or shape has to clamp it again.
 */
#include "toolkit/Grid.h"

#include "toolkit/Application.h"
#include "toolkit/Form.h"
#include "toolkit/TextBlanks.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace zirta::ui {

namespace {

// Width of a column that no format string or setting gave, in twips (64 pixels of 15 twips).
constexpr double defaultColumnWidth = 960;
// Room left around a caption when the format string sizes its column, in pixels.
constexpr double captionMarginPixels = 8;
// Room above and below a text line in a row, in pixels.
constexpr double rowMarginPixels = 4;

// Whether the whole text (blanks around it aside) is one decimal number: sign, digits with at
// most one point, an optional exponent. Such texts are drawn at the right in General alignment.
bool looksNumeric(std::string_view s)
{
    // A single pass with one index: the text is a number just when the index ends at n. "-1.5e3"
    // passes; "1.2.3" stops at its second point, "5 %" at the inner blank, and "." or "2e" fail
    // for want of digits.
    std::size_t i = 0, n = s.size();
    while (i < n && isSpaceOrTab(s[i]))
        ++i;
    while (n > i && isSpaceOrTab(s[n - 1]))
        --n;
    if (i < n && (s[i] == '+' || s[i] == '-'))
        ++i;
    bool digits = false, point = false;
    for (; i < n; ++i) {
        const char ch = s[i];
        if (ch >= '0' && ch <= '9')
            digits = true;
        else if (ch == '.' && !point)
            point = true;
        else
            break;
    }
    if (!digits)
        return false;
    if (i < n && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < n && (s[i] == '+' || s[i] == '-'))
            ++i;
        bool expDigits = false;
        while (i < n && s[i] >= '0' && s[i] <= '9') {
            ++i;
            expDigits = true;
        }
        if (!expDigits)
            return false;
    }
    return i == n;
}

// Rows or columns alike, each `size(i)` long, those from `fixed` on scrolling in a room `room`
// long. The first of them from which `last` is the last one that fits (`last` alone when even it
// does not).
template <class Size>
int firstShowing(int last, int fixed, double room, Size size)
{
    // Walks back from last while the next size still fits. With sizes of 300, room 1000, fixed 1
    // and last 5 it takes in 5, 4 and 3 (900) and returns 3, as a fourth would need 1200.
    int first = last;
    double used = size(last);
    while (first > fixed && used + size(first - 1) <= room) {
        --first;
        used += size(first);
    }
    return first;
}

// How many of them fit from `first` on, up to `count` in all (at least the first).
template <class Size>
int showingFrom(int first, int count, double room, Size size)
{
    // Here count is the index just past the last row or column, not a number still to show. The
    // first counts as shown even when it is larger than the room, so a caller can take first +
    // result as the first index out of sight.
    int shown = 1;
    double used = size(first);
    for (int i = first + 1; i < count && used + size(i) <= room; ++i) {
        used += size(i);
        ++shown;
    }
    return shown;
}

} // namespace

Grid::Grid(Container& parent, std::string name) : Control(parent, std::move(name))
{
    setForeColor(colors::windowText);
    setBackColor(colors::windowBackground);
    // The four vectors must keep the same numbers of rows and columns, since most accessors index
    // them after checking against rows() and cols_ alone. An empty optional in the last two means
    // the default size, looked up at each reading.
    cells_.assign(2, std::vector<std::string>(2));
    alignment_.assign(2, GridAlignment::General);
    colWidth_.assign(2, std::nullopt);
    rowHeight_.assign(2, std::nullopt);
}

// ---------------------------------------------------------------------------------------------
// Shape

void Grid::setFormatString(std::string_view format)
{
    format_ = std::string(format);
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        // Each bar ends a part, so "a||b" gives three parts with an empty middle one, and a
        // trailing bar adds an empty last part.
        const std::size_t bar = format.find('|', start);
        parts.emplace_back(format.substr(start, bar == std::string_view::npos ? std::string_view::npos : bar - start));
        if (bar == std::string_view::npos)
            break;
        start = bar + 1;
    }
    setCols(static_cast<int>(parts.size()));
    const double pixel = app().screen().twipsPerPixelX;
    for (int c = 0; c < cols_; ++c) {
        std::string caption = parts[static_cast<std::size_t>(c)];
        // The marker is taken off the caption before it is measured and stored. A caption without
        // one leaves the column's alignment as it was.
        if (!caption.empty() && (caption[0] == '<' || caption[0] == '^' || caption[0] == '>')) {
            alignment_[static_cast<std::size_t>(c)] = caption[0] == '<'   ? GridAlignment::Left
                                                      : caption[0] == '^' ? GridAlignment::Center
                                                                          : GridAlignment::Right;
            caption.erase(0, 1);
        }
        const double text = app().textMetrics().textWidth(font(), caption);
        // Rounded up to whole pixels so the caption is not cut: 400 twips of text at 15 twips a
        // pixel is 26.67 pixels, plus 8 makes 34.67, so 35 pixels or 525 twips.
        colWidth_[static_cast<std::size_t>(c)] = std::ceil(text / pixel + captionMarginPixels) * pixel;
        cells_[0][static_cast<std::size_t>(c)] = std::move(caption);
    }
    // The widths above were written straight into the vector, past setColWidth, so the scroll
    // position is put right here, once for all the columns.
    clampLeftCol();
    changed(gridprop::Layout);
    changed(gridprop::Cells);
}

void Grid::setRows(int n)
{
    // At least one row remains, and never fewer than the fixed ones. Code that uses row 0 without
    // asking relies on this, and so does row_ = n - 1 below.
    n = std::max({n, fixedRows_, 1});
    if (n == rows())
        return;
    cells_.resize(static_cast<std::size_t>(n), std::vector<std::string>(static_cast<std::size_t>(cols_)));
    rowHeight_.resize(static_cast<std::size_t>(n));
    // The current row is corrected before clampTopRow, which may already notify: an observer that
    // calls text() then must not index a row that is gone.
    const bool moved = row_ >= n;
    if (moved)
        row_ = n - 1;
    clampTopRow();
    changed(gridprop::Layout);
    changed(gridprop::Cells);
    if (moved) {
        scrollIntoSight(row_, col_);
        changed(gridprop::CurrentCell);
    }
    mayTakeTypingNow();
}

void Grid::setCols(int n)
{
    n = std::max({n, fixedCols_, 1});
    if (n == cols_)
        return;
    // Same order as in setRows: every row and both column vectors get the new length and col_ is
    // brought inside before the first notification goes out.
    cols_ = n;
    for (auto& r : cells_)
        r.resize(static_cast<std::size_t>(n));
    alignment_.resize(static_cast<std::size_t>(n), GridAlignment::General);
    colWidth_.resize(static_cast<std::size_t>(n));
    const bool moved = col_ >= n;
    if (moved)
        col_ = n - 1;
    clampLeftCol();
    changed(gridprop::Layout);
    changed(gridprop::Cells);
    if (moved) {
        scrollIntoSight(row_, col_);
        changed(gridprop::CurrentCell);
    }
    mayTakeTypingNow();
}

void Grid::setFixedRows(int n)
{
    // All rows may be fixed, which leaves nothing to scroll and puts topRow_ at rows(). The
    // current cell is not moved here even if it now lies in a fixed row; tookFocus and
    // nativeKeyDown take it out of there.
    n = std::clamp(n, 0, rows());
    if (n == fixedRows_)
        return;
    fixedRows_ = n;
    clampTopRow();
    changed(gridprop::Layout);
    mayTakeTypingNow();
}

void Grid::setFixedCols(int n)
{
    n = std::clamp(n, 0, cols_);
    if (n == fixedCols_)
        return;
    fixedCols_ = n;
    clampLeftCol();
    changed(gridprop::Layout);
    mayTakeTypingNow();
}

// ---------------------------------------------------------------------------------------------
// Current cell and cells

void Grid::checkCell(int r, int c, const char* what) const
{
    // The strict half of the bounds rule: setters throw through here, naming the grid and the
    // property, while the getters that take an index answer out-of-range ones with an empty or
    // default value.
    if (r < 0 || r >= rows())
        throw std::out_of_range(path() + "." + what + ": row " + std::to_string(r) + " outside 0.." +
                                std::to_string(rows() - 1));
    if (c < 0 || c >= cols_)
        throw std::out_of_range(path() + "." + what + ": column " + std::to_string(c) + " outside 0.." +
                                std::to_string(cols_ - 1));
}

void Grid::setRow(int r)
{
    // Fixed rows are accepted: code may put the current cell on a caption, though a user's click
    // cannot.
    checkCell(r, col_, "Row");
    moveCurrent(r, col_);
}

void Grid::setCol(int c)
{
    checkCell(row_, c, "Col");
    moveCurrent(row_, c);
}

// Form::setActiveControl calls this before the LostFocus and GotFocus handlers, so both find the
// current cell already moved. With one fixed row and column, a current cell of (0, 0) becomes (1,
// 1).
void Grid::tookFocus()
{
    // Where the keys go now, off a caption and in sight: a Tab into a grid scrolled away from its
    // current cell, or a showing of its window, puts that cell on screen before a key lands in it.
    if (offersInput() && (row_ < fixedRows() || col_ < fixedCols()))
        moveCurrent(std::max(row_, fixedRows()), std::max(col_, fixedCols()));
    else
        scrollIntoSight(row_, col_);
}

void Grid::moveCurrent(int r, int c)
{
    // Scrolled first, so that an observer of the current cell finds it where it is drawn.
    scrollIntoSight(r, c);
    // Asking for the cell that is already current still brings it into sight, but announces
    // nothing.
    if (r == row_ && c == col_)
        return;
    row_ = r;
    col_ = c;
    changed(gridprop::CurrentCell);
}

const std::string& Grid::text() const
{
    return cells_[static_cast<std::size_t>(row_)][static_cast<std::size_t>(col_)];
}

void Grid::setText(std::string v) { setTextMatrix(row_, col_, std::move(v)); }

const std::string& Grid::textMatrix(int r, int c) const
{
    // Static because a reference is returned and must outlive the call. A reference to a real cell
    // lasts only until the cells are resized.
    static const std::string empty;
    if (r < 0 || r >= rows() || c < 0 || c >= cols_)
        return empty;
    return cells_[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
}

void Grid::setTextMatrix(int r, int c, std::string v)
{
    checkCell(r, c, "TextMatrix");
    std::string& cell = cells_[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
    if (cell == v)
        return;
    cell = std::move(v);
    changed(gridprop::Cells);
}

std::string Grid::cellText(int r, int c)
{
    if (r < 0 || r >= rows() || c < 0 || c >= cols_)
        return {};
    // Unlike textMatrix, this reading makes the cell current, with the scrolling and notification
    // that brings. An index outside the grid returns empty text and moves nothing.
    moveCurrent(r, c);
    return text();
}

// ---------------------------------------------------------------------------------------------
// Look

GridAlignment Grid::colAlignment(int c) const
{
    if (c < 0 || c >= cols_)
        return GridAlignment::General;
    return alignment_[static_cast<std::size_t>(c)];
}

void Grid::setColAlignment(int c, GridAlignment a)
{
    // Row 0 always exists, so only the column is really being tested.
    checkCell(0, c, "ColAlignment");
    if (alignment_[static_cast<std::size_t>(c)] == a)
        return;
    alignment_[static_cast<std::size_t>(c)] = a;
    changed(gridprop::Layout);
}

GridAlignment Grid::cellAlignment(int r, int c) const
{
    const GridAlignment a = colAlignment(c);
    if (a != GridAlignment::General)
        return a;
    // General is settled cell by cell, so one column can show "12.5" at the right and "n/a" or an
    // empty cell at the left.
    return looksNumeric(textMatrix(r, c)) ? GridAlignment::Right : GridAlignment::Left;
}

double Grid::colWidth(int c) const
{
    if (c < 0 || c >= cols_)
        return 0;
    return colWidth_[static_cast<std::size_t>(c)].value_or(defaultColumnWidth);
}

void Grid::setColWidth(int c, double twips)
{
    checkCell(0, c, "ColWidth");
    // Negative widths become 0. A column of no width still counts as a column when scrolling, but
    // uses up no room.
    colWidth_[static_cast<std::size_t>(c)] = std::max(0.0, twips);
    clampLeftCol();
    changed(gridprop::Layout);
}

double Grid::defaultRowHeight() const
{
    const double pixel = app().screen().twipsPerPixelY;
    const double line = app().textMetrics().lineHeight(font());
    // Rounded to the nearest whole pixel: a line of 195 twips at 15 twips a pixel is 13 pixels,
    // plus 4 makes 17, so 255 twips.
    return std::round(line / pixel + rowMarginPixels) * pixel;
}

double Grid::rowHeight(int r) const
{
    if (r < 0 || r >= rows())
        return 0;
    if (const auto& h = rowHeight_[static_cast<std::size_t>(r)])
        return *h;
    return defaultRowHeight();
}

void Grid::setRowHeight(int r, double twips)
{
    checkCell(r, 0, "RowHeight");
    rowHeight_[static_cast<std::size_t>(r)] = std::max(0.0, twips);
    clampTopRow();
    changed(gridprop::Layout);
}

// ---------------------------------------------------------------------------------------------
// Scrolling

double Grid::availableScrollHeight() const
{
    // A height of 1500 with 15-twip pixels and one fixed row of 255 leaves 1215. The result can be
    // negative when the fixed rows fill the grid; the helpers then still count one row as showing.
    double h = height() - 2 * app().screen().twipsPerPixelY; // the border
    for (int r = 0; r < fixedRows_; ++r)
        h -= rowHeight(r);
    return h;
}

int Grid::maxTopRow() const
{
    if (rows() <= fixedRows_)
        return fixedRows_;
    // The furthest scroll is where the last row just fits. With 20 rows of 255, one of them fixed,
    // and room for 1215, rows 16 to 19 take 1020, so the answer is 16.
    return firstShowing(rows() - 1, fixedRows_, availableScrollHeight(), [this](int r) { return rowHeight(r); });
}

int Grid::visibleScrollableRows() const
{
    // Without this test showingFrom would report one row even when there is none below the fixed
    // ones.
    if (rows() <= fixedRows_)
        return 0;
    return showingFrom(topRow_, rows(), availableScrollHeight(), [this](int r) { return rowHeight(r); });
}

void Grid::clampTopRow() { setTopRow(topRow_); }

void Grid::setTopRow(int r)
{
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp
    // requires. With a furthest top row of 16 and one fixed row, 30 becomes 16 and 0 becomes 1.
    const int t = std::clamp(r, fixedRows_, std::max(fixedRows_, maxTopRow()));
    if (t == topRow_)
        return;
    topRow_ = t;
    changed(gridprop::TopRow);
}

double Grid::availableScrollWidth() const
{
    double w = width() - 2 * app().screen().twipsPerPixelX; // the border
    for (int c = 0; c < fixedCols_; ++c)
        w -= colWidth(c);
    return w;
}

int Grid::maxLeftCol() const
{
    if (cols_ <= fixedCols_)
        return fixedCols_;
    return firstShowing(cols_ - 1, fixedCols_, availableScrollWidth(), [this](int c) { return colWidth(c); });
}

int Grid::visibleScrollableCols() const
{
    if (cols_ <= fixedCols_)
        return 0;
    return showingFrom(leftCol_, cols_, availableScrollWidth(), [this](int c) { return colWidth(c); });
}

void Grid::clampLeftCol() { setLeftCol(leftCol_); }

void Grid::setLeftCol(int c)
{
    const int l = std::clamp(c, fixedCols_, std::max(fixedCols_, maxLeftCol()));
    if (l == leftCol_)
        return;
    leftCol_ = l;
    changed(gridprop::LeftCol);
}

void Grid::scrollIntoSight(int r, int c)
{
    // Rows and columns are handled separately, and a fixed index leaves its own direction alone.
    // The grid scrolls no further than needed: with rows 1 to 4 showing four at a time, asking for
    // row 6 makes row 3 the top one.
    if (r >= fixedRows_ && r < rows()) {
        if (r < topRow_)
            setTopRow(r);
        else if (r >= topRow_ + visibleScrollableRows()) // the top row that shows r last
            setTopRow(firstShowing(r, fixedRows_, availableScrollHeight(), [this](int i) { return rowHeight(i); }));
    }
    if (c >= fixedCols_ && c < cols_) {
        if (c < leftCol_)
            setLeftCol(c);
        else if (c >= leftCol_ + visibleScrollableCols()) // the left column that shows c last
            setLeftCol(firstShowing(c, fixedCols_, availableScrollWidth(), [this](int i) { return colWidth(i); }));
    }
}

void Grid::baseChanged(std::string_view property)
{
    // A new size changes the room, and a new font changes the height of rows that have none set,
    // so either can leave the scroll position past its limit.
    if (property == prop::Geometry || property == prop::Font) {
        clampTopRow();
        clampLeftCol();
    }
}

// ---------------------------------------------------------------------------------------------
// User input

Status Grid::userClickCell(int r, int c)
{
    // All the refusals come before setFocus, so a click that fails leaves the focus and the
    // current cell where they were.
    std::string why;
    if (!acceptsInput(&why))
        return Status::fail(why);
    if (r < 0 || r >= rows() || c < 0 || c >= cols_)
        return Status::fail(path() + " has no cell (" + std::to_string(r) + ", " + std::to_string(c) + ")");
    if (r < fixedRows_ || c < fixedCols_)
        return Status::fail("cell (" + std::to_string(r) + ", " + std::to_string(c) + ") of " + path() +
                            " is fixed");
    DispatchScope scope;
    setFocus();
    // A LostFocus handler of the control that had the focus may have changed the picture.
    if (!acceptsInput() || r >= rows() || c >= cols_)
        return Status::done();
    // The cell becomes current before Click runs, so the handler reads the clicked cell through
    // text().
    moveCurrent(r, c);
    Click();
    return Status::done();
}

void Grid::nativeKeyDown(int keyCode, int shift)
{
    if (rows() <= fixedRows_ || cols_ <= fixedCols_)
        return; // nothing a user can move to
    // Starting off the captions means that a key for one direction also brings the other one out
    // of the fixed part. From (0, 0) with one fixed row and column, Right leads to (1, 1).
    int r = std::max(row_, fixedRows_);
    int c = std::max(col_, fixedCols_);
    const bool ctrl = (shift & keys::CtrlMask) != 0;
    switch (keyCode) {
    // Moves stop at the edges and do not wrap. The max with the fixed count matters when several
    // rows are fixed: Down from row 0 with two fixed rows lands on row 2.
    case keys::Up: r = std::max(fixedRows_, row_ - 1); break;
    case keys::Down: r = std::min(rows() - 1, std::max(fixedRows_, row_ + 1)); break;
    case keys::Left: c = std::max(fixedCols_, col_ - 1); break;
    case keys::Right: c = std::min(cols_ - 1, std::max(fixedCols_, col_ + 1)); break;
    case keys::Home:
        c = fixedCols_;
        if (ctrl)
            r = fixedRows_;
        break;
    case keys::End:
        c = cols_ - 1;
        if (ctrl)
            r = rows() - 1;
        break;
    default: return;
    }
    // A key that cannot move any further still gets here, so it scrolls the current cell back into
    // sight; other keys have returned above and scroll nothing.
    moveCurrent(r, c);
}

} // namespace zirta::ui
