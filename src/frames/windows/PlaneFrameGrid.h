#pragma once
// The data grids of the plane-frame windows: one fixed header row, fixed label columns, keys appended
// to the current cell through a filter, Delete leaving a single blank, and the two row buttons
// "Repetir a última linha" and "Limpar a última linha".

#include <string>
#include <vector>

#include "toolkit/Toolkit.h"

namespace zirta::frames::gridwindow {

// Which keys a grid takes.
enum class Teclas {
    Decimal,        // digits and the point; a comma becomes a point
    DecimalComSinal,// the same and the minus sign (forces and loads may point either way)
    Painel,         // the digits 0 and 1 only (panel taken or left out)
};

// The look and behaviour of one data grid: format string, fixed columns, key filter, Delete.
void preparaGradePortico(ui::Grid& grid, const char* format, int fixedCols, Teclas teclas);

// Lays a grid out for n data rows: n + 1 rows (the cells of the rows kept stay, new rows are empty, a
// negative n leaves the header alone), every column centred, the row numbers in column 0.
void dispoeGrade(ui::Grid& grid, int n);
// Row 1, column 1 becomes the current cell when the grid has a data row.
void celulaInicial(ui::Grid& grid);

// The value of a cell: the leading number of its text, 0 when it holds none.
double valorCelula(const ui::Grid& grid, int r, int c);

// "Repetir a última linha": the last filled row among rows 1 to n - 1 (a row is filled when a value
// column is not 0) is copied into the row below it, each value as its sign-blank number text; the
// first visible row then moves down by one while it is above n. n is taken no further than the rows
// the grid has. With `moveCurrent` the current cell goes to the first column of `cols`, in the row
// copied into, made current after the scroll so that it is in sight; with no filled row to copy, to
// row 1 (when n is above 1). `caracteres` is what a cell of the grid keeps at its window's "&OK"
// (`app::textoRepetido`).
void repeteLinhaPortico(ui::Grid& grid, int n, const std::vector<int>& cols, bool moveCurrent = false,
                        int caracteres = 10);
// "Limpar a última linha": the last filled row among rows 1 to n gets a single blank in its value
// columns; the first visible row then moves up by one while it is below row 1. With `moveCurrent` the
// current cell goes to the first column of `cols`, in the row cleared, made current after the scroll
// so that it is in sight; with no filled row, to row 1 (when n is 1 or more).
void limpaLinhaPortico(ui::Grid& grid, int n, const std::vector<int>& cols, bool moveCurrent = false);

// "&OK": every cell of the value columns longer than `limit` characters keeps its first `limit`.
void cortaCelulasPortico(ui::Grid& grid, int limit);

// A row button of a data grid: no caption, its picture (a grid with a red minus or a green plus)
// and its tool tip.
enum class BotaoLinha { Limpar, Repetir };
void botaoLinha(ui::CommandButton& b, BotaoLinha qual);
// The two row buttons of a grid, 495 twips square, one above the other at (left, top): "Limpar a
// última linha" first and "Repetir a última linha" below it, as clear comes before repeat (left of
// it, or above it) wherever the program offers the two.
void botoesLinha(ui::CommandButton& limpa, ui::CommandButton& repete, double left, double top);

// The leading number of a box, taken to the nearest integer (ties to even); 0 beyond the int range.
int inteiroDoTexto(const std::string& text);

}  // namespace zirta::frames::gridwindow
