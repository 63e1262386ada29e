#include "frames/windows/PlaneFrameDrawing.h"

#include <numeric>

#include "toolkit/ClassicText.h"
#include "toolkit/DrawingLabels.h"

namespace zirta::frames {

namespace {

// A figure whole inside the picture (one that would pass an edge ends at it) and clear of the
// figures before it: moved along its axis by no more than `folga` twips either way, left out when
// there is no room there (storeys drawn lower than a line: the full height of a tall frame at 5
// points, whose bands of ten storeys print every figure).
void escreve(ui::LabelsApart& figuras, double x, double y, const std::string& texto, ui::LabelAxis eixo, double folga)
{
    figuras.print(x, y, texto, eixo, -folga, folga);
}

// A mark of a dimension line: a zero-length line at pen width 4 shows as a dot.
void marca(ui::Canvas& canvas, double x, double y) { canvas.line(x, y, x, y, ui::colors::black); }

}  // namespace

LetraDesenho letraDesenho(int v)
{
    if (v <= 10)
        return {8, 850.0 / 9.0};
    if (v <= 20)
        return {7, 750.0 / 9.0};
    if (v <= 30)
        return {6, 650.0 / 9.0};
    return {5, 600.0 / 9.0};
}

double larguraFigura(double L, double c)
{
    if (L < 10)
        return 4 * c;
    if (L < 100)
        return 5 * c;
    if (L < 1000)
        return 6 * c;
    return 7 * c;
}

std::string figura(double x) { return ui::signedNumber(ui::arredondaValor(x, 100)); }

EscalaDesenho escalaDesenho(const std::vector<double>& alturas, const std::vector<double>& vaos, double cx)
{
    const double htot = std::accumulate(alturas.begin(), alturas.end(), 0.0);
    const double ltot = std::accumulate(vaos.begin(), vaos.end(), 0.0);
    // One scale for both directions, set by the larger side (a square frame by its height).
    const double D = ltot > htot ? ltot : htot;
    EscalaDesenho e;
    e.S = D > 0 ? kLadoDesenho / D : 0;
    e.w = ltot * e.S;
    e.h = htot * e.S;
    e.x0 = cx - e.w / 2;
    e.y0 = kCentroY + e.h / 2;
    return e;
}

EscalaDesenho desenhaPortico(ui::Canvas& canvas, const std::vector<double>& alturas,
                             const std::vector<double>& vaos, double cx, bool daBase, double c)
{
    const EscalaDesenho e = escalaDesenho(alturas, vaos, cx);
    const int p = static_cast<int>(vaos.size()) + 1;
    const int n = static_cast<int>(alturas.size());
    std::vector<double> xs{0.0}, ys{0.0};
    for (double L : vaos)
        xs.push_back(xs.back() + L);
    for (double H : alturas)
        ys.push_back(ys.back() + H);
    auto X = [&](int j) { return e.x0 + xs[static_cast<std::size_t>(j)] * e.S; };
    auto Y = [&](int i) { return e.y0 - ys[static_cast<std::size_t>(i)] * e.S; };

    // 1. Bars, storey by storey: the p columns, then the p - 1 beams of its upper level.
    canvas.setDrawWidth(2);
    for (int i = 1; i <= n; ++i) {
        for (int j = 0; j < p; ++j)
            canvas.line(X(j), Y(i - 1), X(j), Y(i), ui::colors::blue);
        for (int j = 0; j < p - 1; ++j)
            canvas.line(X(j), Y(i), X(j + 1), Y(i), ui::colors::blue);
    }
    // 2. Fixed supports.
    if (daBase) {
        for (int j = 0; j < p; ++j) {
            canvas.setDrawWidth(3);
            canvas.line(X(j) - 40, Y(0), X(j) + 40, Y(0), ui::colors::red);
            canvas.setDrawWidth(2);
        }
    }
    // 3. Spans, centred under their bays by the width estimate; a span's figure may move along the
    // dimension line by half its bay. The dimension lines' marks, drawn after the figures, are
    // kept clear of them (a pen of 4 pixels: 30 twips either side).
    ui::LabelsApart figuras(canvas);
    for (int j = 0; j < p; ++j)
        figuras.mark(X(j), e.y0 + 500, 30);
    for (int i = 0; i <= n; ++i)
        figuras.mark(e.x0 + e.w + 300, Y(i), 30);
    for (int j = 0; j < p - 1; ++j) {
        const double L = vaos[static_cast<std::size_t>(j)];
        escreve(figuras, e.x0 + (xs[static_cast<std::size_t>(j)] + L / 2) * e.S - larguraFigura(L, c) / 2,
                e.y0 + 300, figura(L), ui::LabelAxis::Horizontal, L * e.S / 2);
    }
    // 4. Horizontal dimension line with a mark at every column line.
    canvas.setDrawWidth(1);
    canvas.line(e.x0, e.y0 + 500, e.x0 + e.w, e.y0 + 500, ui::colors::black);
    canvas.setDrawWidth(4);
    for (int j = 0; j < p; ++j)
        marca(canvas, X(j), e.y0 + 500);
    // 5. Storey heights, centred on the middle of their storeys.
    canvas.setDrawWidth(2);
    const double meiaLinha = canvas.textHeight() / 2;
    for (int i = 1; i <= n; ++i) {
        const double H = alturas[static_cast<std::size_t>(i - 1)];
        escreve(figuras, e.x0 + e.w + 400, e.y0 - (ys[static_cast<std::size_t>(i - 1)] + H / 2) * e.S - meiaLinha, figura(H),
                ui::LabelAxis::Vertical, H * e.S / 2);
    }
    // 6. Vertical dimension line with a mark at the base and at every level.
    canvas.setDrawWidth(1);
    canvas.line(e.x0 + e.w + 300, e.y0, e.x0 + e.w + 300, e.y0 - e.h, ui::colors::black);
    canvas.setDrawWidth(4);
    for (int i = 0; i <= n; ++i)
        marca(canvas, e.x0 + e.w + 300, Y(i));
    // 7.
    canvas.setDrawWidth(2);
    return e;
}

}  // namespace zirta::frames
