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

}  // namespace zirta::frames::ventowindow
