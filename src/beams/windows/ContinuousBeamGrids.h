#pragma once
// Grid helpers of the continuous-beam windows.

#include <string>

#include "toolkit/Toolkit.h"

namespace zirta::beams::gradesviga {

// Rows = data rows + 1, the given columns centred, the row numbers in column 0 when `numera`.
void dimensiona(ui::Grid& grade, int linhasDados, int colunas, bool numera);

// The current cell of a grid (row, col), then the focus on it.
void focaCelula(ui::Grid& grade, int linha, int coluna);

} // namespace zirta::beams::gradesviga
