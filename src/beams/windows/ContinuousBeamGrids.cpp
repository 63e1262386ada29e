#include "beams/windows/ContinuousBeamGrids.h"

#include "toolkit/ClassicText.h"

namespace zirta::beams::gradesviga {

void ligaEdicao(ui::Grid& grade, bool (*filter)(int&))
{
    grade.KeyPress = [&grade, filter](int& k) {
        if (filter(k))
            grade.form().app().beep();
        if (k != 0)
            grade.setText(grade.text() + static_cast<char>(k));
    };
    grade.KeyDown = [&grade](int code, int) {
        if (code == ui::keys::Delete)
            grade.setText(" ");
    };
}

void corta(ui::Grid& grade, int linha, int coluna, int limite)
{
    const std::string& t = grade.textMatrix(linha, coluna);
    if (ui::charCount(t) > static_cast<std::size_t>(limite))
        grade.setTextMatrix(linha, coluna, ui::leftChars(t, limite));
}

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
