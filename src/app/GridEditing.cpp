#include "app/GridEditing.h"

#include "app/FormParts.h"

#include <cmath>
#include <string>

#include "toolkit/ClassicText.h"

namespace zirta::app {

namespace {

bool editable(const ui::Grid& grid, EditableCells cells)
{
    if (grid.row() < grid.fixedRows())
        return false;  // a caption row
    return cells != EditableCells::DataOnly || grid.col() >= grid.fixedCols();
}

}  // namespace

void layOutRows(ui::Grid& grid, int n, int centredCols, bool numbered)
{
    grid.setRows(n + 1);
    for (int c = 0; c < centredCols; ++c)
        grid.setColAlignment(c, ui::GridAlignment::Center);
    if (numbered)
        for (int r = 1; r <= n; ++r)
            grid.setTextMatrix(r, 0, std::to_string(r));
}

void editCells(ui::Grid& grid, const CellEditing& how)
{
    // A key lands in a cell the user sees: where the user scrolled the current cell away (the
    // scroll bar, the wheel), the grid brings it back before the key reaches it.
    grid.KeyPress = [&grid, how](int& k) {
        grid.scrollToCurrent();
        filterKey(grid.app(), k, how.filter);
        if (k == 0)
            return;
        // A caption (the grid has no row below it, or code left the current cell there) or a
        // full cell takes no key: refused with a beep, as the filter refuses one.
        if (!editable(grid, how.cells) ||
            (how.maxChars > 0 && ui::charCount(grid.text()) >= static_cast<std::size_t>(how.maxChars))) {
            grid.app().beep();
            return;
        }
        grid.setText(grid.text() + static_cast<char>(k));
    };
    grid.KeyDown = [&grid, how](int code, int) {
        if (code != ui::keys::Delete)
            return;
        grid.scrollToCurrent();
        if (editable(grid, how.cells))
            grid.setText(how.deleted);
    };
}

void cutCell(ui::Grid& grid, int row, int col, int limit, std::optional<int> keep)
{
    const std::string& t = grid.textMatrix(row, col);
    if (ui::charCount(t) > static_cast<std::size_t>(limit))
        grid.setTextMatrix(row, col, ui::leftChars(t, keep.value_or(limit)));
}

void cutCells(ui::Grid& grid, int firstCol, int limit, std::optional<int> keep)
{
    for (int r = 1; r < grid.rows(); ++r)
        for (int c = firstCol; c < grid.cols(); ++c)
            cutCell(grid, r, c, limit, keep);
}

std::string textoRepetido(const std::string& celula, std::string (*escreve)(double), std::size_t caracteres)
{
    const double v = ui::val(celula);
    if (!std::isfinite(v))
        return celula;
    std::string copia = escreve(v);
    return ui::charCount(copia) > caracteres ? celula : copia;
}

} // namespace zirta::app
