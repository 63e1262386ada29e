/*
 * Positions and fills the labels, boxes and arrows passed in by the caller, keeping no state
 * between calls.
 */
#include "frames/windows/WindWindowParts.h"

#include <cmath>

namespace zirta::frames::ventowindow {

void campo(ui::Label& rotulo, ui::TextBox& box, double left, double top, double larguraRotulo,
           double larguraCaixa, const std::string& legenda, const std::string& texto)
{
    // Centres the label on its box: 30 above, 255 of label and 30 below make up the box's 315.
    rotulo.move(left, top + 30, larguraRotulo, 255);
    rotulo.setCaption(legenda);
    box.move(left + larguraRotulo + 60, top, larguraCaixa, 315);
    box.setText(texto);
}

void rotulo(ui::Label& l, double left, double top, const std::string& texto)
{
    l.setBackStyle(0);
    l.setAutoSize(true);
    l.setCaption(texto);
    l.move(left, top);
}

void seta(ui::Line& haste, ui::Line& ponta1, ui::Line& ponta2, double x1, double y1, double x2, double y2)
{
    haste.setPoints(x1, y1, x2, y2);
    const double comprimento = std::hypot(x2 - x1, y2 - y1);
    // A zero-length shaft has no direction to divide out, so the two head strokes keep their
    // earlier points.
    if (comprimento <= 0)
        return;
    const double ux = (x1 - x2) / comprimento, uy = (y1 - y2) / comprimento; // from the tip back
    const double a = 25.0 * std::acos(-1.0) / 180.0, l = 150;
    const double c = std::cos(a), s = std::sin(a);
    // The backward unit vector turned by plus and minus 25 degrees: for (0, 0) to (1000, 0), the
    // strokes end near (864, -63) and (864, 63).
    ponta1.setPoints(x2, y2, x2 + l * (ux * c - uy * s), y2 + l * (ux * s + uy * c));
    ponta2.setPoints(x2, y2, x2 + l * (ux * c + uy * s), y2 + l * (-ux * s + uy * c));
}

}  // namespace zirta::frames::ventowindow
