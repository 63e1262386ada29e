#pragma once
// Grid helpers of the continuous-beam windows.

#include <string>

#include "toolkit/Toolkit.h"

namespace zirta::beams::gradesviga {

// The current cell of a grid (row, col), then the focus on it.
void focaCelula(ui::Grid& grade, int linha, int coluna);

} // namespace zirta::beams::gradesviga
