/*
 * Draws the strokes of the loading drawings and prepares the texts that go with them. The arrow
 * and arc functions only draw; the load and dimension functions build on them and append their
 * labels to a list. Once all symbols are drawn, the caller hands that list to escreveRotulos. Load
 * values are expected already rounded, since their sign sets the direction and their text becomes
 * the label.
 */
#include "beams/windows/BeamLoadSymbols.h"

#include <cmath>

#include "toolkit/ClassicText.h"
#include "toolkit/DrawingLabels.h"

namespace zirta::beams::simbolos {

void pontaSeta(ui::Canvas& c, double x, double yPonta, bool paraBaixo, ui::Color cor)
{
    // The arms run back from the tip against the direction of the arrow: with y downward, a
    // downward head at y = 500 has its arms ending at 420, 80 to each side.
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
        // With x = 1000, y = 600 and r = 250 the tip is at (1250, 600) and the strokes end at
        // (1170, 520) and (1330, 520).
        c.line(x + r, y, x + r - kBracoSeta, y - kBracoSeta, cor);
        c.line(x + r, y, x + r + kBracoSeta, y - kBracoSeta, cor);
    } else {
        c.line(x - r, y, x - r - kBracoSeta, y - kBracoSeta, cor);
        c.line(x - r, y, x - r + kBracoSeta, y - kBracoSeta, cor);
    }
}

} // namespace zirta::beams::simbolos

namespace zirta::beams::loading {

double valorRotulo(double v)
{
    return ui::arredondaValor(v, 10);
}

std::string textoRotulo(double rounded)
{
    constexpr int width = 10;
    std::string t = ui::leftChars(ui::plainText(rounded), width);
    while (static_cast<int>(ui::charCount(t)) < width)
        t += ' ';
    // A value of 12.5 gives four characters and six blanks.
    return t;
}

bool rotuloCabe(double rounded)
{
    if (!std::isfinite(rounded))
        return false;
    // The limit of 10 must stay equal to the width in textoRotulo, or cut numbers would pass as
    // whole.
    const std::string t = ui::plainText(rounded);
    return t.find('E') == std::string::npos && ui::charCount(t) <= 10;
}

// A label whole inside the picture (one that would pass an edge ends at it) and clear of those
// before it.
void rotulo(ui::LabelsApart& rotulos, double x, double y, const std::string& text, double acima, double abaixo)
{
    // Upward is negative y, hence the sign: 280 and 400 allow a shift from -280 to 400.
    rotulos.print(x, y, text, ui::LabelAxis::Vertical, -acima, abaixo);
}

void escreveRotulos(ui::Canvas& c, ui::LabelsApart& rotulos, const RotulosPendentes& pendentes)
{
    for (const RotuloPendente& r : pendentes) {
        // Set for each label because labels print in the canvas's current colour; the last one's
        // colour remains set afterwards.
        c.setForeColor(r.cor);
        if (r.fixo)
            rotulos.fixed(r.x, r.y, r.text);
        else
            rotulo(rotulos, r.x, r.y, r.text, r.acima, r.abaixo);
    }
}

void eixoViga(ui::Canvas& c, double x1, double x2, double y)
{
    c.setDrawWidth(2);
    c.line(x1, y, x2, y, kBeamColour);
    c.setDrawWidth(1);
}

void apoioSimples(ui::Canvas& c, double x, double y)
{
    const double b = kSupportHalfBase;
    c.line(x, y, x - b, y + b, kBeamColour);
    c.line(x, y, x + b, y + b, kBeamColour);
    c.line(x - b, y + b, x + b, y + b, kBeamColour);
}

double alturaUniforme(double p, double pmax)
{
    // Written as a negation so that a NaN maximum is caught along with zero, before the division.
    if (!(pmax > 0))
        return kShortestUniform;
    // With pmax = 20, a load of 10 gets 400, while a load of 2 would get 80 and is raised to 200.
    const double h = kLargestUniform * std::abs(p) / pmax;
    return h < kShortestUniform ? kShortestUniform : h;
}

void cargaUniforme(ui::Canvas& c, RotulosPendentes& rotulos, double x1, double x2, double y, double h, double value)
{
    const double xm = x1 + (x2 - x1) / 2;
    for (double x : {x1, xm, x2})
        simbolos::setaVertical(c, x, y, y - h, value > 0, kUniformColour);
    c.line(x1, y - h, x2, y - h, kUniformColour);
    // The label starts at a quarter of the loaded length, between the first two arrows, and may
    // move up only, since below it lies the line joining the tails.
    rotulos.push_back({x1 + 0.25 * (x2 - x1), y - h - kLabelRise, textoRotulo(value), kUniformColour, 400, 0});
}

void forcaConcentrada(ui::Canvas& c, RotulosPendentes& rotulos, double x, double yTop, double yBottom, double yLabel, double value)
{
    simbolos::setaVertical(c, x, yBottom, yTop, value > 0, kPointColour);
    rotulos.push_back({x, yLabel, textoRotulo(value), kPointColour, 280, 400});
}

void momentoAplicado(ui::Canvas& c, RotulosPendentes& rotulos, double x, double yc, double value)
{
    simbolos::arcoMomento(c, x, yc, kMomentRadius, value > 0, kPointColour);
    // This test must pick the same side as arcoMomento, so that the label starts at the arc's end
    // that carries the head.
    const double end = value > 0 ? x + kMomentRadius : x - kMomentRadius;
    rotulos.push_back({end, yc, textoRotulo(value), kPointColour, 300, 300});
}

void cotaVao(ui::Canvas& c, RotulosPendentes& rotulos, double x1, double x2, double y, double yExt, double xLabel, double yLabel,
             const std::string& text)
{
    c.line(x1, y, x2, y, kBeamColour);
    c.line(x1, yExt, x1, y + 50, kBeamColour);
    c.line(x2, yExt, x2, y + 50, kBeamColour);
    // Dots at the ends: lines of no length drawn wide.
    c.setDrawWidth(4);
    c.line(x1, y, x1, y, kBeamColour);
    c.line(x2, y, x2, y, kBeamColour);
    c.setDrawWidth(1);
    // The closing true marks the label as fixed, so the two zero allowances are not used.
    rotulos.push_back({xLabel, yLabel, text, kBeamColour, 0, 0, true});
}

} // namespace zirta::beams::loading
