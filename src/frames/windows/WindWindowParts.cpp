#include "frames/windows/WindWindowParts.h"

namespace zirta::frames::ventowindow {

void campo(ui::Label& rotulo, ui::TextBox& box, double left, double top, double larguraRotulo,
           double larguraCaixa, const std::string& legenda, const std::string& texto)
{
    rotulo.move(left, top + 30, larguraRotulo, 255);
    rotulo.setCaption(legenda);
    box.move(left + larguraRotulo + 60, top, larguraCaixa, 315);
    box.setText(texto);
}

void ligaEdicaoGrade(ui::Grid& grade, bool (*filter)(int&))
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

}  // namespace zirta::frames::ventowindow
