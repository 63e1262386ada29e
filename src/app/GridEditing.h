#pragma once
// Cell editing of the data grids, written once. The grid has no in-cell editor: a typed key that
// passes the window's key filter is appended to the current cell, Delete leaves the window's blank in
// it, and "&OK" cuts the cells that grew longer than the window keeps. Each window says only its
// filter, what Delete writes, how long a cell may grow and which cells take keys. A key the filter
// refuses beeps wherever the current cell is, and so does a key it lets through into a cell that
// takes none (a caption, a full cell): no typed key is lost unheard. A key or Delete first scrolls
// the current cell back into sight where the user scrolled it away.

#include <optional>
#include <string>

#include "toolkit/ClassicText.h"
#include "toolkit/Toolkit.h"

namespace zirta::app {

// Lays a grid out for n data rows below its caption row: n + 1 rows (the texts of the rows that remain
// stay, new rows are empty, rows beyond go), columns 0 to centredCols - 1 centred, and the row numbers
// 1 to n in column 0 when `numbered`.
void layOutRows(ui::Grid& grid, int n, int centredCols, bool numbered = true);

// Which current cells take typed keys and Delete. A caption (fixed) row is never one of them: it is
// not data, and a key or Delete there would change the grid's heading (the current cell rests on it
// while the grid has no row below its captions, or after a report read it).
enum class EditableCells {
    BelowCaptions,  // any current cell below the caption rows, a fixed label column too
    DataOnly,       // only a cell outside the fixed rows and columns
};

struct CellEditing {
    bool (*filter)(int&) = nullptr;  // a key filter: true asks for a beep, a refused key comes back 0
    const char* deleted = " ";       // what Delete leaves in the cell
    int maxChars = 0;                // above 0: a key is appended only to a cell holding fewer characters
    EditableCells cells = EditableCells::BelowCaptions;
};

// Wires the grid's KeyPress and KeyDown for editing as `how` says.
void editCells(ui::Grid& grid, const CellEditing& how);

// A cell of more than `limit` characters keeps its first `keep` characters (`limit` when not given).
void cutCell(ui::Grid& grid, int row, int col, int limit, std::optional<int> keep = {});
// The same for every cell of the rows below the caption row, from column `firstCol` to the last.
void cutCells(ui::Grid& grid, int firstCol, int limit, std::optional<int> keep = {});

// What "Repetir a última linha" writes for a cell into the next row: the cell's number in the form
// `escreve` gives, or the cell's own text when its number is beyond the range of numbers (a typed
// "5e999", a 310-digit value): such a number has no digits to write, and the check that guards the
// value refuses it at the calculation as it refuses the cell copied. The cell's own text is copied
// too when the number, so written, is longer than the characters the cell keeps at its window's
// "&OK" (10 in most data cells, 6 in the plane frame's percentages): "1.797E+308" read from a file,
// written in 310 digits, was cut there to " 179700000", and a typed "123.45" copied as " 123.45" to
// " 123.4", each without a message; the cell held that text, and its copy keeps the same number.
std::string textoRepetido(const std::string& celula, std::string (*escreve)(double) = ui::signedNumber,
                          std::size_t caracteres = 10);

} // namespace zirta::app
