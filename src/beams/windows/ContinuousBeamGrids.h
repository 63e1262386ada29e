#pragma once
// Grid helpers of the continuous-beam windows.

#include <string>

#include "toolkit/Toolkit.h"

namespace zirta::beams::gradesviga {

// Cell editing without an in-cell editor: a key that passes `filter` is appended to the current
// cell, a refused key beeps; Delete leaves one blank in the cell, to be typed again.
void ligaEdicao(ui::Grid& grade, bool (*filter)(int&));

// A cell of more than `limite` characters keeps its first `limite`.
void corta(ui::Grid& grade, int linha, int coluna, int limite);

// Rows = data rows + 1, the given columns centred, the row numbers in column 0 when `numera`.
void dimensiona(ui::Grid& grade, int linhasDados, int colunas, bool numera);

// The current cell of a grid (row, col), then the focus on it.
void focaCelula(ui::Grid& grade, int linha, int coluna);

} // namespace zirta::beams::gradesviga
