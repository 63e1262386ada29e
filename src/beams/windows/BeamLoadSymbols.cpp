#include "beams/windows/BeamLoadSymbols.h"

namespace zirta::beams::simbolos {

void pontaSeta(ui::Canvas& c, double x, double yPonta, bool paraBaixo, ui::Color cor)
{
    const double volta = paraBaixo ? -kBracoSeta : kBracoSeta;
    c.line(x, yPonta, x - kBracoSeta, yPonta + volta, cor);
    c.line(x, yPonta, x + kBracoSeta, yPonta + volta, cor);
}

void setaVertical(ui::Canvas& c, double x, double yBaixo, double yCima, bool paraBaixo, ui::Color cor)
{
    c.line(x, yBaixo, x, yCima, cor);
    pontaSeta(c, x, paraBaixo ? yBaixo : yCima, paraBaixo, cor);
}

void arcoMomento(ui::Canvas& c, double x, double y, double r, bool horario, ui::Color cor)
{
    c.circle(x, y, r, cor, 0.0, 3.14159);
    // The head lies on the arc's end and points down along the circle.
    if (horario) {
        c.line(x + r, y, x + r - kBracoSeta, y - kBracoSeta, cor);
        c.line(x + r, y, x + r + kBracoSeta, y - kBracoSeta, cor);
    } else {
        c.line(x - r, y, x - r - kBracoSeta, y - kBracoSeta, cor);
        c.line(x - r, y, x - r + kBracoSeta, y - kBracoSeta, cor);
    }
}

} // namespace zirta::beams::simbolos
