#include "beams/windows/ContinuousBeamGrids.h"

#include "toolkit/ClassicText.h"

namespace zirta::beams::gradesviga {

void dimensiona(ui::Grid& grade, int linhasDados, int colunas, bool numera)
{
    grade.setRows(linhasDados + 1);
    for (int c = 0; c < colunas; ++c)
        grade.setColAlignment(c, ui::GridAlignment::Center);
    if (numera)
        for (int r = 1; r <= linhasDados; ++r)
            grade.setTextMatrix(r, 0, std::to_string(r));
}

void focaCelula(ui::Grid& grade, int linha, int coluna)
{
    if (linha >= 1 && linha < grade.rows())
        grade.setRow(linha);
    if (coluna >= 0 && coluna < grade.cols())
        grade.setCol(coluna);
    grade.setFocus();
}

} // namespace zirta::beams::gradesviga
