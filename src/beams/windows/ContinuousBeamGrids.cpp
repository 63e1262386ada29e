/*
 * Moves a grid's current cell, leaving an index that is out of range unchanged, then focuses the
 * grid regardless.
 */
#include "beams/windows/ContinuousBeamGrids.h"

#include "toolkit/ClassicText.h"

namespace zirta::beams::gradesviga {

void focaCelula(ui::Grid& grade, int linha, int coluna)
{
    // Row 0 is refused, while column 0 is accepted below.
    if (linha >= 1 && linha < grade.rows())
        grade.setRow(linha);
    if (coluna >= 0 && coluna < grade.cols())
        grade.setCol(coluna);
    grade.setFocus();
}

} // namespace zirta::beams::gradesviga
