#include "beams/windows/Form39b2.h"

#include <algorithm>

namespace zirta::beams {

Form39b2::Form39b2(ui::Application& app) : ui::Form(app)
{
    setCaption("ZIRTA");
    setBorderStyle(ui::BorderStyle::FixedSingle);
    setMaxButton(false);
    setClientSize(7815, 3615);
    Picture1.move(120, 120, 7575, 3375);
    Picture1.setBackColor(ui::colors::white);
    Picture1.setAutoRedraw(true);
}

void Form39b2::Form_Load()
{
    centre();
}

} // namespace zirta::beams

#include <cmath>

#include "beams/windows/LoadingSymbols.h"
#include "toolkit/ClassicText.h"

namespace zirta::beams {

namespace {

// Fixed layout of the drawing, twips.
constexpr double kCentre = 3787;    // horizontal centre of the span
constexpr double kLength = 5826;    // drawn length of every span
constexpr double kLeft = kCentre - 0.5 * kLength;
constexpr double kRight = kLeft + kLength;
constexpr double kAxis = 2400;      // beam axis
constexpr double kForceBottom = 1200;
constexpr double kForceTop = 500;
constexpr double kForceLabel = 280;
constexpr double kMomentCentre = 1000;
constexpr double kDimension = 3000;

} // namespace

void desenhaCarregamentoServico(ui::Canvas& c, const LoadDrawingData& q)
{
    const double L = q.l;
    auto X = [L](double s) { return kLeft + s * kLength / L; };

    // Every line first, then the labels, clear of each other (two forces a few centimetres apart) and
    // of every line.
    loading::RotulosPendentes rotulos;
    loading::eixoViga(c, kLeft, kRight, kAxis);
    loading::apoioSimples(c, X(0), kAxis);
    loading::apoioSimples(c, X(L), kAxis);

    // Uniform loads, scaled by the largest |p|.
    double pmax = 0;
    for (const ServiceLoadRow& r : q.uniformes)
        pmax = std::max(pmax, std::abs(r.c2));
    for (const ServiceLoadRow& r : q.uniformes) {
        const double t = loading::valorRotulo(r.c2);
        if (t == 0)
            continue;
        loading::cargaUniforme(c, rotulos, X(r.c0), X(r.c0 + r.c1), kAxis, loading::alturaUniforme(r.c2, pmax), t);
    }

    // Concentrated forces and applied moments, at a fixed size.
    for (const ServiceLoadRow& r : q.concentradas) {
        const double x = X(r.c0);
        if (const double f = loading::valorRotulo(r.c1); f != 0)
            loading::forcaConcentrada(c, rotulos, x, kForceTop, kForceBottom, kForceLabel, f);
        if (const double m = loading::valorRotulo(r.c2); m != 0)
            loading::momentoAplicado(c, rotulos, x, kMomentCentre, m);
    }

    // End moments at the supports.
    if (const double m = loading::valorRotulo(q.Xa); m != 0)
        loading::momentoAplicado(c, rotulos, X(0), kMomentCentre, m);
    if (const double m = loading::valorRotulo(q.Xb); m != 0)
        loading::momentoAplicado(c, rotulos, X(L), kMomentCentre, m);

    // The span, two decimals.
    loading::cotaVao(c, rotulos, kLeft, kRight, kDimension, 2600, kLeft + 0.4 * kLength, 2800,
                     loading::textoRotulo(ui::arredondaValor(L, 100)));
    ui::LabelsApart apartados(c);
    loading::escreveRotulos(c, apartados, rotulos);
}

} // namespace zirta::beams
