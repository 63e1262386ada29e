#include "beams/windows/ContinuousBeamDrawings.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "beams/windows/BeamLoadSymbols.h"
#include "toolkit/ClassicText.h"

namespace zirta::beams {

namespace {

// The whole number a count or a node cell stands for, limited to the rows that exist.
std::size_t linhas(double contagem, std::size_t existentes)
{
    const double n = inteiroLido(contagem);
    if (!(n > 0))
        return 0;
    return std::min(existentes, static_cast<std::size_t>(std::min(n, 1e6)));
}

// The span lengths of the first n rows and the abscissa of each node from the left end (m).
struct Abscissas {
    std::vector<double> L;
    std::vector<double> no; // entry j - 1: node j
    double total = 0;
    double deNo(double j) const
    {
        if (!(j >= 1) || j > static_cast<double>(no.size()))
            return 0;
        return no[static_cast<std::size_t>(j) - 1];
    }
};

Abscissas abscissas(const ContinuousBeamSnapshot& s)
{
    Abscissas a;
    const std::size_t n = linhas(s.vaos, std::min<std::size_t>(s.spans.size(), kMaxContinuousSpans));
    a.no.push_back(0);
    for (std::size_t i = 0; i < n; ++i) {
        a.L.push_back(s.spans[i][0]);
        a.total += s.spans[i][0];
        a.no.push_back(a.total);
    }
    return a;
}

// Text of a value at most 10 characters long.
std::string textoCurto(const std::string& t) { return ui::leftChars(t, 10); }

void imprime(ui::Canvas& c, double x, double y, const std::string& texto)
{
    c.setCurrentX(x);
    c.setCurrentY(y);
    c.print({ui::PrintItem(texto)});
}

void imprimeValor(ui::Canvas& c, double x, double y, double v, FormaValor forma)
{
    c.setCurrentX(x);
    c.setCurrentY(y);
    if (forma == FormaValor::Numero)
        c.print({ui::num(ui::reportNumber(v))});
    else
        c.print({ui::PrintItem(textoCurto(ui::plainText(v)))});
}

} // namespace

void desenhaVigaApoios(ui::Canvas& c, const ContinuousBeamSnapshot& s)
{
    const Abscissas a = abscissas(s);
    if (!(a.total > 0))
        return;
    auto X = [&a](double m) { return 514 + 5826 * m / a.total; };
    c.setDrawWidth(2);
    c.line(514, 1687, 6340, 1687);

    const std::size_t m = linhas(s.apoios, s.supports.size());
    for (std::size_t k = 0; k < m; ++k) {
        const double xs = X(a.deNo(inteiroLido(s.supports[k][0])));
        const double tipo = inteiroLido(s.supports[k][1]);
        if (tipo == 1) {
            c.line(xs, 1687, xs - 120, 1807, ui::colors::red);
            c.line(xs, 1687, xs + 120, 1807, ui::colors::red);
            c.line(xs - 120, 1807, xs + 120, 1807, ui::colors::red);
        } else if (tipo == 2) {
            c.setDrawWidth(5);
            c.line(xs, 1567, xs, 1807, ui::colors::red);
            c.setDrawWidth(2);
        }
    }

    for (std::size_t i = 0; i < a.L.size(); ++i)
        imprime(c, X(a.no[i] + 0.4 * a.L[i]), 2087, textoCurto(ui::plainText(ui::arredondaValor(a.L[i], 100))));

    c.setDrawWidth(1);
    c.line(514, 2287, 6340, 2287);
    for (double xm : a.no)
        c.line(X(xm), 1887, X(xm), 2337);
    c.setDrawWidth(4);
    for (double xm : a.no)
        c.line(X(xm), 2287, X(xm), 2287);
    c.setDrawWidth(2);
}

void DesenhaCarregamento(ui::Canvas& c, const ContinuousBeamSnapshot& s, FormaValor forma)
{
    using simbolos::arcoMomento;
    using simbolos::setaVertical;
    c.cls();
    c.setDrawWidth(2);
    const Abscissas a = abscissas(s);
    if (!(a.total > 0))
        return;
    auto X = [&a](double m) { return 874 + 5826 * m / a.total; };
    auto xsNo = [&a](double j) { return a.deNo(inteiroLido(j)); };

    c.line(874, 2400, 6700, 2400, ui::colors::black);
    c.setDrawWidth(1);

    const std::size_t m = linhas(s.apoios, s.supports.size());
    for (std::size_t k = 0; k < m; ++k) {
        const double x = X(xsNo(s.supports[k][0]));
        if (inteiroLido(s.supports[k][1]) == 1) {
            c.line(x, 2400, x - 120, 2520, ui::colors::black);
            c.line(x, 2400, x + 120, 2520, ui::colors::black);
            c.line(x - 120, 2520, x + 120, 2520, ui::colors::black);
        } else {
            c.setDrawWidth(5);
            c.line(x, 2280, x, 2520, ui::colors::black);
            c.setDrawWidth(1);
        }
    }

    // Uniform loads: blocks of height proportional to |p|, arrows at the start, middle and end.
    const std::size_t nu = linhas(s.segmentos, std::min<std::size_t>(s.segments.size(), kMaxContinuousSegments));
    if (nu > 0) {
        double pmax = 0;
        for (std::size_t r = 0; r < nu; ++r)
            if (std::abs(s.segments[r][3]) > pmax)
                pmax = std::abs(s.segments[r][3]);
        c.setForeColor(ui::colors::blue);
        for (std::size_t r = 0; r < nu; ++r) {
            const auto& g = s.segments[r];
            const double x1 = xsNo(g[0]) + g[1];
            const double xm = x1 + g[2] / 2;
            const double x2 = x1 + g[2];
            double h = pmax > 0 ? 800 * std::abs(g[3]) / pmax : 0;
            if (h < 200)
                h = 200;
            const double p = ui::arredondaValor(g[3], 10);
            if (p == 0)
                continue;
            for (double xv : {x1, xm, x2})
                setaVertical(c, X(xv), 2400, 2400 - h, p > 0, ui::colors::blue);
            c.line(X(x1), 2400 - h, X(x2), 2400 - h, ui::colors::blue);
            imprimeValor(c, X(x1) + 0.25 * (X(x2) - X(x1)), 2400 - h - 220, p, forma);
        }
    }

    // Concentrated forces and moments on the reference line y = 1200.
    auto forca = [&](double x, double valor) {
        const double f = ui::arredondaValor(valor, 10);
        if (f == 0)
            return;
        setaVertical(c, x, 1200, 500, f > 0, ui::colors::red);
        imprimeValor(c, x, 280, f, forma);
    };
    auto momento = [&](double x, double valor) {
        const double mo = ui::arredondaValor(valor, 10);
        if (mo == 0)
            return;
        arcoMomento(c, x, 1000, 250, mo > 0, ui::colors::red);
        imprimeValor(c, mo > 0 ? x + 250 : x - 250, 1000, mo, forma);
    };
    const std::size_t nn = linhas(s.nodais, s.nodalLoads.size());
    if (nn > 0) {
        c.setForeColor(ui::colors::red);
        for (std::size_t r = 0; r < nn; ++r) {
            const double x = X(xsNo(s.nodalLoads[r][0]));
            forca(x, s.nodalLoads[r][1]);
            momento(x, s.nodalLoads[r][2]);
        }
    }
    const std::size_t nb = linhas(s.barras, s.barLoads.size());
    if (nb > 0) {
        c.setForeColor(ui::colors::red);
        for (std::size_t r = 0; r < nb; ++r) {
            const double x = X(xsNo(s.barLoads[r][0]) + s.barLoads[r][1]);
            forca(x, s.barLoads[r][2]);
            momento(x, s.barLoads[r][3]);
        }
    }

    // Dimension line with an extension line at every node, node dots, span lengths.
    c.line(874, 3000, 6700, 3000, ui::colors::black);
    for (std::size_t i = 0; i < a.L.size(); ++i) {
        c.line(X(a.no[i]), 2600, X(a.no[i]), 3050, ui::colors::black);
        c.line(X(a.no[i + 1]), 2600, X(a.no[i + 1]), 3050, ui::colors::black);
    }
    c.setDrawWidth(4);
    for (double xm : a.no)
        c.line(X(xm), 3000, X(xm), 3000, ui::colors::black);
    c.setDrawWidth(1);
    c.setForeColor(ui::colors::black);
    for (std::size_t i = 0; i < a.L.size(); ++i)
        imprimeValor(c, X(a.no[i] + 0.4 * a.L[i]), 2800, ui::arredondaValor(a.L[i], 100), forma);
    c.setForeColor(ui::colors::black);
}

} // namespace zirta::beams
