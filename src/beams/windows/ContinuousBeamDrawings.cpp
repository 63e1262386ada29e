#include "beams/windows/ContinuousBeamDrawings.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <functional>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "beams/windows/BeamLoadSymbols.h"
#include "toolkit/ClassicText.h"
#include "toolkit/DrawingLabels.h"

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

// Every label of these drawings is printed whole inside the picture (ui::printLabel): one that
// would pass an edge, a long value near the end of the beam, ends at that edge.
void imprime(ui::Canvas& c, double x, double y, const std::string& texto)
{
    ui::printLabel(c, x, y, {ui::PrintItem(texto)});
}

// A value of a sketch kept clear of the values printed before it (two forces at one node, the
// lengths of spans too short for their figures), moved up and down by no more than `acima` and
// `abaixo` twips; one with no room left there is left out rather than written over another.
void imprimeValor(ui::LabelsApart& rotulos, double x, double y, double v, FormaValor forma, double acima,
                  double abaixo)
{
    if (forma == FormaValor::Numero)
        rotulos.print(x, y, {ui::num(ui::reportNumber(v))}, ui::LabelAxis::Vertical, -acima, abaixo);
    else
        rotulos.print(x, y, {ui::PrintItem(textoCurto(ui::plainText(v)))}, ui::LabelAxis::Vertical, -acima, abaixo);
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

    // Span lengths between the supports' feet (y = 1807) and the dimension line, clear of the
    // dimension line's dots drawn after them (a pen of 4 pixels: 30 twips either way).
    ui::LabelsApart rotulos(c);
    for (double xm : a.no) {
        rotulos.mark(X(xm), 2287, 30);
        rotulos.mark(X(xm), 1887, 7.5); // the upper end of its extension line
    }
    for (std::size_t i = 0; i < a.L.size(); ++i)
        imprimeValor(rotulos, X(a.no[i] + 0.4 * a.L[i]), 2087, ui::arredondaValor(a.L[i], 100), FormaValor::Texto,
                     2087 - 1807, 0);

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

    // Every line of the drawing first (the beam, the supports, every load's arrows and arcs, the
    // dimension line), then the values in the same order, each clear of every line and of the
    // values before it: a load drawn after a value would run under it (the arrowheads of an upward
    // load over the value of a shorter load beside it).
    struct Valor {
        double x, y, v, acima, abaixo;
        ui::Color cor;
    };
    std::vector<Valor> valores;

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

    // Uniform loads: blocks of height proportional to |p|, arrows at the start, middle and end; the
    // value above the block, moved up clear of the others.
    const std::size_t nu = linhas(s.segmentos, std::min<std::size_t>(s.segments.size(), kMaxContinuousSegments));
    if (nu > 0) {
        double pmax = 0;
        for (std::size_t r = 0; r < nu; ++r)
            if (std::abs(s.segments[r][3]) > pmax)
                pmax = std::abs(s.segments[r][3]);
        c.setForeColor(ui::colors::blue);
        for (std::size_t r = 0; r < nu; ++r) {
            const auto& g = s.segments[r];
            const double x1 = xsNo(g[0]) + g[1], xm = x1 + g[2] / 2, x2 = x1 + g[2];
            const double h = std::max(pmax > 0 ? 800 * std::abs(g[3]) / pmax : 0, 200.0);
            const double p = ui::arredondaValor(g[3], 10);
            if (p == 0)
                continue;
            for (double xv : {x1, xm, x2})
                setaVertical(c, X(xv), 2400, 2400 - h, p > 0, ui::colors::blue);
            c.line(X(x1), 2400 - h, X(x2), 2400 - h, ui::colors::blue);
            valores.push_back({X(x1) + 0.25 * (X(x2) - X(x1)), 2400 - h - 220, p, 400, 0, ui::colors::blue});
        }
    }

    // Concentrated forces and moments on the reference line y = 1200.
    auto forca = [&](double x, double valor) {
        const double f = ui::arredondaValor(valor, 10);
        if (f == 0)
            return;
        setaVertical(c, x, 1200, 500, f > 0, ui::colors::red);
        valores.push_back({x, 280, f, 280, 400, ui::colors::red});
    };
    auto momento = [&](double x, double valor) {
        const double mo = ui::arredondaValor(valor, 10);
        if (mo == 0)
            return;
        arcoMomento(c, x, 1000, 250, mo > 0, ui::colors::red);
        valores.push_back({mo > 0 ? x + 250 : x - 250, 1000, mo, 300, 300, ui::colors::red});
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
    for (std::size_t i = 0; i < a.L.size(); ++i)
        valores.push_back({X(a.no[i] + 0.4 * a.L[i]), 2800, ui::arredondaValor(a.L[i], 100), 2800 - 2520, 0,
                           ui::colors::black});

    ui::LabelsApart rotulos(c);
    for (const Valor& v : valores) {
        c.setForeColor(v.cor);
        imprimeValor(rotulos, v.x, v.y, v.v, forma, v.acima, v.abaixo);
    }
    c.setForeColor(ui::colors::black);
}

} // namespace zirta::beams

namespace zirta::beams {

namespace {

// A range below this is taken as no range at all (a flat diagram on its axis).
constexpr double kFaixaMinima = 1e-8;

// A diagram's value stands by the point it labels (a support's peak, a jump's corner, a span's
// largest moment, a hump's top): at its rule's place where nothing is in the way; else at the
// nearest clear place round that point (beside it, above or below it) where a reader pairs it with
// that point and no other labelled point; else up or down by at most a third of the band (2220
// twips, 20 equal spans need the third), tied to its point by a leader where it stands farther
// than a line from it or nearer another. One with no such place is left out.
constexpr double kAfastamento = 2220.0 / 3;
// The point of a diagram a value stands by reaches a pixel's pen either way.
constexpr double kAlcancePonto = 7.5;

// The values of one diagram, gathered before any is printed so that each point they stand by is
// known to every label.
struct Rotulo {
    double x, y, valor; // the rule's place and the value
    double px, py;      // the point it stands by
};

// How the values of a diagram are placed: each by its point (`pelosPontos`), in the order `ordem`
// (indices of the list, the first placed first), or apart along the vertical alone. Where no order
// is given: the list's order, or the values whose points lie deepest inside the diagram first
// (`deDentro`).
struct Colocacao;
struct Arranjo {
    bool pelosPontos = true;
    std::vector<std::size_t> ordem;
    bool deDentro = false;
    bool cruza = true; // a value whose point is shut in may be tied across the lines round it
    bool deLonge = false; // a value no leader reaches from near its point may be tied from afar
    bool soltosDeLonge = false; // and so may a value that would stand far from its point untied
    // and one no leader reaches even from afar may cross a slope at the joint of two of its pieces,
    // or stand stacked against the label of the other value of its spot
    bool juntas = false;
    // The values fanned out in rows clear of the diagram, each tied to its point (indices of the
    // list, placed before the others), and how many lines of room each row leaves between the
    // diagram and itself.
    std::vector<std::size_t> leque{};
    int folgaLeque = 1;
    bool lequeCorrida = false; // and with them the other values of their run
    int fileirasLeque = 1;     // the rows each side's fanned values are taken into in turn
    // A placing to beat: the values are printed only while this one may still come out better
    // (every count only grows as values are printed).
    const Colocacao* teto = nullptr;
};

// What one placing of a diagram's values came to: how many found no place and were left out, how
// many stand farther than a line from their points with no leader, how many are tied by a leader
// running on from a line, how many by a leader across the lines that shut their points in, how many
// leaders the check of leaders finds across a line where they need not cross, and the order to try
// next: those left out first, or where none was those standing far untied or tied
// across, else those running on, then the others in the order tried (a value placed early
// takes its place, and its leader its way, before its neighbours close round its point).
struct Colocacao {
    std::size_t deixados = 0, soltos = 0;
    std::size_t corridos = 0, cruzados = 0;
    std::size_t atravessados = 0;
    std::vector<std::size_t> proxima;
    // The values left out, far from their points untied or tied by a leader running on.
    std::vector<std::size_t> fora;
    // For each value left out, far from its point untied or tied by a leader running on, the order
    // tried with that value put just before the value printed before it whose label or leader
    // stands nearest its point: the one that took its room.
    std::vector<std::vector<std::size_t>> trocas;
    bool perfeita() const { return deixados == 0 && soltos == 0 && corridos == 0 && cruzados == 0; }
    // The values a reader pairs with no point: left out, or standing far from their points untied.
    std::size_t semPonto() const { return deixados + soltos; }
    // Every value printed comes first; then the fewer leaders across where they need not cross (a
    // leader tied across the lines round its point is drawn before the values round it: the drawing
    // finished, its point may have a way out after all); then the fewer values far from their points
    // untied; then the fewer leaders running on from a line; then the fewer leaders across the lines
    // that shut a point in.
    bool melhorQue(const Colocacao& o) const
    {
        if (deixados != o.deixados)
            return deixados < o.deixados;
        if (atravessados != o.atravessados)
            return atravessados < o.atravessados;
        if (soltos != o.soltos)
            return soltos < o.soltos;
        return corridos != o.corridos ? corridos < o.corridos : cruzados < o.cruzados;
    }
};

// The value printed last on `c`, by the point (px, py): its ink box and its leader, the line drawn
// just before it from the point, where there is one (twips, the display list's units).
struct Posto {
    std::size_t k = 0; // its index in the list of values
    ui::InkBox caixa;
    std::optional<ui::DrawOp> guia;
};

std::optional<Posto> ultimoPosto(const ui::Canvas& c, double px, double py)
{
    const std::vector<ui::DrawOp>& ops = c.ops();
    if (ops.empty() || ops.back().type != ui::DrawOp::Type::Text)
        return std::nullopt;
    const auto caixa = ui::inkBox(ops.back(), c.textMetrics());
    if (!caixa)
        return std::nullopt;
    Posto p{0, *caixa, std::nullopt};
    const double x = c.toTwipsX(px), y = c.toTwipsY(py);
    if (ops.size() >= 2) {
        const ui::DrawOp& l = ops[ops.size() - 2];
        if (l.type == ui::DrawOp::Type::Line && std::hypot(l.x1 - x, l.y1 - y) < 1e-6)
            p.guia = l;
    }
    return p;
}

// Whether the value printed last on `c`, by the point (px, py), stands farther than a line from it
// with no leader drawn to it.
bool soltoDoPonto(const ui::Canvas& c, double px, double py)
{
    const auto p = ultimoPosto(c, px, py);
    return p && !p->guia && ui::distanceToBox(c.toTwipsX(px), c.toTwipsY(py), p->caixa) > p->caixa.bottom - p->caixa.top;
}

// The values whose points lie deepest inside the diagram on the side their labels stand (below the
// topmost point for a value written above its point, above the lowest for one written below)
// first: in a crowd of short spans their labels have the least room, the outermost the most.
std::vector<std::size_t> deDentroParaFora(const std::vector<Rotulo>& lista)
{
    double topo = 0, fundo = 0;
    for (std::size_t k = 0; k < lista.size(); ++k) {
        topo = k == 0 ? lista[k].py : std::min(topo, lista[k].py);
        fundo = k == 0 ? lista[k].py : std::max(fundo, lista[k].py);
    }
    auto dentro = [&](const Rotulo& r) { return r.y < r.py ? r.py - topo : fundo - r.py; };
    std::vector<std::size_t> ordem(lista.size());
    for (std::size_t k = 0; k < ordem.size(); ++k)
        ordem[k] = k;
    std::stable_sort(ordem.begin(), ordem.end(),
                     [&](std::size_t a, std::size_t b) { return dentro(lista[a]) > dentro(lista[b]); });
    return ordem;
}

// Adds a value to a drawing's list, once where it reads the same at the same abscissa (within a
// twip): the end moments of two spans at the support between them, unless a moment applied at the
// node makes them differ; the largest sagging moment of two spans where it is the moment over the
// support between them (a lightly loaded short span beside heavily loaded ones); the end shears
// at a node with no support (the shear runs on through it); the largest deflection of two bars
// where it is at the node between them. One value at one point, written once.
void acrescenta(std::vector<Rotulo>& valores, const Rotulo& r)
{
    const std::string texto = ui::reportNumber(r.valor);
    for (const Rotulo& o : valores)
        if (std::fabs(o.px - r.px) <= 1 && ui::reportNumber(o.valor) == texto)
            return;
    valores.push_back(r);
}

// Prints the values of one diagram as `arranjo` says.
Colocacao imprimeRotulos(ui::Canvas& c, ui::LabelsApart& rotulos, const std::vector<Rotulo>& lista,
                         const Arranjo& arranjo)
{
    rotulos.setLeadersMayCross(arranjo.cruza);
    rotulos.setLeadersMayReachFar(arranjo.deLonge);
    rotulos.setFarUntiedMayReachFar(arranjo.soltosDeLonge);
    rotulos.setLeftOutMayJoin(arranjo.juntas);
    if (arranjo.pelosPontos)
        for (const Rotulo& r : lista)
            rotulos.valueMark(r.px, r.py, kAlcancePonto);
    std::vector<std::size_t> ordem = arranjo.ordem;
    if (ordem.size() != lista.size()) {
        ordem = deDentroParaFora(lista);
        if (!arranjo.deDentro)
            std::sort(ordem.begin(), ordem.end());
    }
    // The values fanned out: those the arrangement names, and with them, where it says so, the other
    // values of their run (`ui::runMates`), whose labels and leaders stand in the way of the fan's
    // leaders otherwise.
    std::vector<ui::FannedLabel> todos;
    for (const Rotulo& r : lista)
        todos.push_back({r.px, r.py, ui::num(ui::reportNumber(r.valor)).text, r.y < r.py});
    std::vector<std::size_t> emLeque = arranjo.leque;
    if (arranjo.lequeCorrida && arranjo.pelosPontos)
        emLeque = ui::runMates(c, todos, arranjo.leque);
    std::vector<ui::FannedLabel> rotulosLeque;
    for (const std::size_t k : emLeque)
        rotulosLeque.push_back(todos[k]);
    const std::vector<std::optional<std::pair<double, double>>> leque =
        arranjo.pelosPontos && !emLeque.empty()
            ? ui::fannedOutPlaces(c, rotulosLeque, arranjo.folgaLeque, 0, c.surfaceHeight(), arranjo.fileirasLeque)
            : std::vector<std::optional<std::pair<double, double>>>{};
    if (!leque.empty()) {
        std::vector<std::size_t> primeiro = emLeque;
        for (const std::size_t k : ordem)
            if (std::find(primeiro.begin(), primeiro.end(), k) == primeiro.end())
                primeiro.push_back(k);
        ordem = std::move(primeiro);
    }
    std::vector<std::size_t> deixados, soltos, corridos;
    std::size_t cruzados = 0;
    // What the values placed so far came to.
    auto contagem = [&] {
        Colocacao n;
        n.deixados = deixados.size();
        n.soltos = soltos.size() - cruzados;
        n.corridos = corridos.size();
        n.cruzados = cruzados;
        return n;
    };
    // The order to try next: those left out first; where none was, those far from their points
    // untied or tied across the lines round them; then those tied by a leader running on from a
    // line; then the others in this order.
    auto proxima = [&] {
        std::vector<std::size_t> p = !deixados.empty() ? deixados : !soltos.empty() ? soltos : corridos;
        for (const std::size_t k : ordem)
            if (std::find(p.begin(), p.end(), k) == p.end())
                p.push_back(k);
        return p;
    };
    std::vector<Posto> postos; // where each value printed stands, in the order printed
    for (const std::size_t k : ordem) {
        const Rotulo& r = lista[k];
        const ui::PrintItem texto = ui::num(ui::reportNumber(r.valor));
        bool posto = false;
        const auto noLeque = std::find(emLeque.begin(), emLeque.end(), k);
        if (!leque.empty() && noLeque != emLeque.end())
            if (const auto lugar = leque[static_cast<std::size_t>(noLeque - emLeque.begin())])
                posto = rotulos.printFanned(lugar->first, lugar->second, {texto}, r.y < r.py,
                                            ui::LabelMark{r.px, r.py, kAlcancePonto, false});
        if (!posto && !arranjo.pelosPontos) {
            posto = rotulos.print(r.x, r.y, {texto}, ui::LabelAxis::Vertical, -kAfastamento, kAfastamento);
        } else if (!posto) {
            // Its rule's place stands right of its point: it may also move left by its width and
            // 200 twips more, to end left of its point, or 200 twips further right.
            const double largura = c.textWidth(texto.text);
            posto = rotulos.print(r.x, r.y, {texto},
                                  ui::LabelRange{ui::LabelAxis::Vertical, -kAfastamento, kAfastamento, -(largura + 200),
                                                 200, ui::LabelMark{r.px, r.py, kAlcancePonto, false}});
        }
        if (posto)
            if (auto p = ultimoPosto(c, r.px, r.py)) {
                p->k = k;
                postos.push_back(std::move(*p));
            }
        if (!posto)
            deixados.push_back(k);
        else if (soltoDoPonto(c, r.px, r.py) && !rotulos.lastStacked())
            soltos.push_back(k);
        else if (rotulos.lastRanOn())
            corridos.push_back(k);
        else if (rotulos.lastCrossed()) {
            // Tied across the lines that shut its point in, where it would stand far from it
            // untied otherwise: put first with those that do.
            soltos.push_back(k);
            ++cruzados;
        }
        // A trial that can no longer beat the placing to beat ends here, the order to try next
        // taken from the values placed so far.
        if (arranjo.teto) {
            Colocacao ate = contagem();
            if (!ate.melhorQue(*arranjo.teto)) {
                ate.deixados = lista.size() + 1;
                ate.proxima = proxima();
                return ate;
            }
        }
    }
    Colocacao feita = contagem();
    feita.fora = deixados;
    feita.fora.insert(feita.fora.end(), soltos.begin(), soltos.end());
    feita.fora.insert(feita.fora.end(), corridos.begin(), corridos.end());
    // The leaders tied across, the drawing finished (`Colocacao::atravessados`), by the narrower
    // measure of a point shut in that the placer here uses too (`LabelsApart::setRoomClearOfLines`
    // off): ranked by the wider one, the orders took other ways, and of 360 beams of 8 to 20 spans,
    // half of them 0.5 to 1.5 m, two left four shears more out, on screen or paper, and none fewer.
    if (cruzados > 0)
        for (const auto& [texto, como] : ui::leadersAcrossLines(c, false))
            feita.atravessados += como.rfind("continues", 0) != 0;
    feita.proxima = proxima();
    // The value that took a value's room: of those printed before it, the one whose label or leader
    // stands nearest its point.
    auto distancia = [](double x, double y, const Posto& p) {
        double d = ui::distanceToBox(x, y, p.caixa);
        if (p.guia) {
            const double ax = p.guia->x1, ay = p.guia->y1, bx = p.guia->x2, by = p.guia->y2;
            const double l2 = (bx - ax) * (bx - ax) + (by - ay) * (by - ay);
            const double t = l2 > 0 ? std::clamp(((x - ax) * (bx - ax) + (y - ay) * (by - ay)) / l2, 0.0, 1.0) : 0;
            d = std::min(d, std::hypot(ax + t * (bx - ax) - x, ay + t * (by - ay) - y));
        }
        return d;
    };
    std::vector<std::size_t> aTrocar = deixados;
    aTrocar.insert(aTrocar.end(), soltos.begin(), soltos.end());
    aTrocar.insert(aTrocar.end(), corridos.begin(), corridos.end());
    std::vector<std::size_t> posicao(lista.size());
    for (std::size_t i = 0; i < ordem.size(); ++i)
        posicao[ordem[i]] = i;
    for (const std::size_t v : aTrocar) {
        const double x = c.toTwipsX(lista[v].px), y = c.toTwipsY(lista[v].py);
        const Posto* tapa = nullptr;
        double menor = 0;
        for (const Posto& p : postos) {
            if (posicao[p.k] >= posicao[v])
                break;
            const double d = distancia(x, y, p);
            if (!tapa || d < menor) {
                tapa = &p;
                menor = d;
            }
        }
        if (!tapa)
            continue;
        std::vector<std::size_t> troca = ordem;
        troca.erase(std::find(troca.begin(), troca.end(), v));
        troca.insert(std::find(troca.begin(), troca.end(), tapa->k), v);
        feita.trocas.push_back(std::move(troca));
    }
    return feita;
}

// The orders of placing tried: from the values deepest inside the diagram first, then from the
// list's order, each followed by the orders that put the values left out first; a crowd of short
// spans whose values close round one another's points finds its way in a few (the 20 spans of 5, 1,
// 7, 10, 7, 5, 3, 0.5, 0.5, 10, 3, 5, 1, 10, 10, 1.5, 1, 3, 1, 1.5 m under 25 kN/m). Once an order
// prints every value, thirteen more at most are tried for those standing far from their points
// untied or tied by a leader across the lines round them or running on from a line, each stopped
// once it can no longer beat the best (`Arranjo::teto`) and the next order taken from the values it
// placed: the example's shears need the third, a value placed early shutting in the point of the
// next one put first; the first 40 seeded beams of 2 to 20 spans of 0.5 to 10 m left 32 values far
// untied and 12 leaders running on with four more orders run whole, 22 and 8 so, and the 60 of the
// tests' generator 72 and 18, 47 and 16, for half as much time again.
struct Inicio {
    bool deDentro;
    int tentativas;
};
constexpr Inicio kInicios[] = {{true, 14}, {false, 4}};
constexpr int kOrdensComTodos = 14;
constexpr int kTrocas = 8;
constexpr int kJuntas = 8;
constexpr int kJuntasMais = 16;
constexpr int kLeques = 4; // the placings of values fanned out tried from each room
// The most values a placing may leave out, far untied or running on for them to be fanned out: more
// are a whole diagram's crowd (twenty equal spans), which no row holds; over 280 seeded beams the
// fans of more placed none better, and they doubled the time of the placings that tried them.
constexpr std::size_t kLequeMaximo = 8;

// The placings chosen for the drawings last drawn, each by what it was chosen for: the lines of the
// drawing and its values, in the order they were printed in its first trial. The calculation tries
// a drawing on a canvas like its window's before drawing it there, the report draws it again on its
// page, and the preview each time the page is shown: the order found for a drawing serves it on
// every canvas (the values stand at the same places in twips on screen and on paper, but for a few
// moved in at the edge), and the same drawing is placed once on each size of surface. Tried first
// on a surface of another size, it serves there where it places as well as it did, every value by
// its point; else the orders are tried there too: a value moved in at the paper's edge may take
// the place another needed (the placing of eighteen spans' shears chosen on screen left one out on
// paper), and a crowd the orders on screen left values out of may find room for them on the
// larger page (the largest beam's moments: three left out on screen, one on paper). Where those
// orders print no more values nor pair more with their points, the placing from the other surface
// is kept.
struct Escolhida {
    std::vector<ui::DrawOp> linhas;
    std::vector<std::string> valores;
    Arranjo arranjo;
    Colocacao feita;
    double largura = 0, altura = 0; // the surface it was chosen on, twips
};
constexpr std::size_t kEscolhidasGuardadas = 8;

// What a placing is chosen for, from the display list of a drawing's first trial: its lines up to
// its first value, and the texts of its values in order.
Escolhida paraQue(const std::vector<ui::DrawOp>& ops)
{
    Escolhida e;
    for (const ui::DrawOp& op : ops)
        if (op.type == ui::DrawOp::Type::Text)
            e.valores.push_back(op.text);
        else if (e.valores.empty())
            e.linhas.push_back(op);
    return e;
}

bool mesmasLinhas(const std::vector<ui::DrawOp>& a, const std::vector<ui::DrawOp>& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const ui::DrawOp& p, const ui::DrawOp& q) {
        return p.type == q.type && p.x1 == q.x1 && p.y1 == q.y1 && p.x2 == q.x2 && p.y2 == q.y2 && p.color == q.color &&
               p.width == q.width && p.style == q.style;
    });
}

// Draws a diagram (`desenha` draws it whole, lines and values, on the canvas given, its values as
// the arrangement says) with its values placed as well as trials on canvases like `c` find: each by
// its own point, in the orders of `kInicios`; the first placing that prints every value by its
// point, tied where it stands away, is kept. Else the one that prints the most values, and of
// those the one with the fewest far from their points untied, the values apart along the vertical
// alone among them.
void imprimeMelhor(ui::Canvas& c, const std::function<Colocacao(ui::Canvas&, const Arranjo&)>& desenha)
{
    static std::vector<Escolhida> escolhidas;
    std::optional<Colocacao> melhor;
    Arranjo escolhido;
    Escolhida primeiro;
    bool cruzou = false; // a placing tried tied a value across the lines round its point
    // The placing chosen for this drawing on another surface, where it places here as well as it
    // did there but leaves a value out or away from its point: kept unless the orders tried here
    // pair more values with their points.
    std::optional<std::pair<Arranjo, Colocacao>> herdada;
    // Whether a placing chosen before serves here: the one chosen on a surface of this size; else
    // one chosen on another that places every value by its point here as well.
    auto serveAqui = [&] {
        auto doDesenho = [&](const Escolhida& e) {
            return e.valores == primeiro.valores && mesmasLinhas(e.linhas, primeiro.linhas);
        };
        for (const Escolhida& e : escolhidas)
            if (e.largura == primeiro.largura && e.altura == primeiro.altura && doDesenho(e) &&
                !e.feita.melhorQue(desenha(*ui::trialCanvas(c), e.arranjo))) {
                desenha(c, e.arranjo);
                return true;
            }
        for (const Escolhida& e : escolhidas)
            if (doDesenho(e)) {
                const Colocacao aqui = desenha(*ui::trialCanvas(c), e.arranjo);
                if (e.feita.melhorQue(aqui))
                    continue;
                if (aqui.perfeita()) {
                    desenha(c, e.arranjo);
                    return true;
                }
                if (!herdada)
                    herdada.emplace(e.arranjo, aqui);
            }
        return false;
    };
    // Where every order leaves a value out (the values of a run of short spans close round the
    // points inside it), the orders again with such a value tied from afar, across the picture
    // (`setLeadersMayReachFar`); tried only then, so that a drawing whose values all find a place
    // near their points keeps its placing. Twenty spans of 7 to 0.5 m under 57 kN/m: the best order
    // left three shears out, these leave one.
    // Last, where the best of those leaves a value far from its point untied, the orders again with
    // such a value tied from afar as well (`setFarUntiedMayReachFar`): 60 beams of 6 to 20 spans of
    // 0.5 to 10 m left 97 values far untied, these 84, and the twenty spans above print their last
    // shear.
    for (const int fase : {0, 1, 2}) {
        const bool deLonge = fase > 0;
        if (fase == 1 && melhor->deixados == 0)
            continue;
        if (fase == 2 && melhor->soltos == 0)
            break;
        for (const bool cruza : {true, false}) {
            // Where one did and none is perfect, the orders again with no value tied so: the values
            // tied across in one order take other places than they would, and the orders after it
            // differ; the better of the two is kept, so that no drawing reads worse for the leaders
            // across (fifteen spans of 0.5 to 10 m whose moments otherwise traded a leader running on
            // from a line for a second value far from its point untied).
            if (!cruza && (!cruzou || melhor->perfeita()))
                break;
            int comTodos = 0; // orders tried since one printed every value
            // The last orders start from the values deepest inside alone: those from the list's
            // order placed none of 180 measured beams better, and cost the largest beam's
            // "CALCULAR" 0.3 s of the 0.5 s the last orders add to its 1.6 s.
            for (const Inicio& inicio : std::span(kInicios).first(fase == 2 ? 1 : std::size(kInicios))) {
                Arranjo a{true, {}, inicio.deDentro, cruza, deLonge, fase == 2};
                for (int k = 0;
                     k < inicio.tentativas && !(melhor && melhor->perfeita()) && comTodos < kOrdensComTodos; ++k) {
                    const auto ensaio = ui::trialCanvas(c);
                    // Once an order has printed every value, the others stop where they fall behind.
                    a.teto = melhor && melhor->deixados == 0 ? &*melhor : nullptr;
                    const Colocacao feita = desenha(*ensaio, a);
                    a.teto = nullptr;
                    if (!melhor) {
                        primeiro = paraQue(ensaio->ops());
                        primeiro.largura = c.surfaceWidth();
                        primeiro.altura = c.surfaceHeight();
                        if (serveAqui())
                            return;
                    }
                    cruzou = cruzou || feita.cruzados > 0;
                    if (!melhor || feita.melhorQue(*melhor)) {
                        melhor = feita;
                        escolhido = a;
                    }
                    if (melhor->deixados == 0)
                        ++comTodos;
                    a.ordem = feita.proxima;
                }
            }
        }
    }
    // Where the best placing still leaves a value out (the two corners of a jump inside a run of
    // short spans, every way out of them closed by their neighbours' leaders and by the pieces of
    // the slopes round them), `kJuntas` orders more from it, such a value's leader crossing a slope
    // near the joint of two of its pieces, else the value stacked against the label of the other
    // value of its spot, tied by that one's leader (`Arranjo::juntas`); tried only then, so that
    // every drawing whose values all find a place keeps its placing. Sixteen spans of 1, 0.5, 0.5,
    // 1.5, 0.5, 0.5, 1, 3, 8, ... m under 51 kN/m print "-3.36" so.
    // `ordens` orders more from `a`, each taken from what the one before placed, a value left out
    // tied from afar or by the last resorts of `Arranjo::juntas`, the better placing kept: while the
    // best is not perfect, each trial run whole while the best leaves a value out (its next order
    // taken from every value placed); or, `soDeixados`, while the best leaves a value out, each
    // trial stopped once it leaves more out.
    auto maisOrdens = [&](Arranjo a, int ordens, bool soDeixados) {
        a.juntas = true;
        a.deLonge = true;
        for (int k = 0; k < ordens && (soDeixados ? melhor->deixados > 0 : !melhor->perfeita()); ++k) {
            a.teto = soDeixados || melhor->deixados == 0 ? &*melhor : nullptr;
            const Colocacao feita = desenha(*ui::trialCanvas(c), a);
            a.teto = nullptr;
            if (feita.melhorQue(*melhor)) {
                melhor = feita;
                escolhido = a;
            }
            a.ordem = feita.proxima;
        }
    };
    if (melhor->deixados > 0)
        maisOrdens(escolhido, kJuntas, false);
    // Last, where the best placing still has a value left out, far from its point untied or tied by
    // a leader running on, that value is put just before the one that took its room, one value at a
    // time, each better placing tried so again (`Colocacao::trocas`), `kTrocas` orders in all: the
    // orders above move such values to the front, where they take their neighbours' room in turn.
    if (!melhor->perfeita()) {
        int tentadas = 0;
        for (bool melhorou = true; melhorou && tentadas < kTrocas && !melhor->perfeita();) {
            melhorou = false;
            const std::vector<std::vector<std::size_t>> trocas = melhor->trocas;
            for (std::size_t t = 0; t < trocas.size() && tentadas < kTrocas; ++t) {
                ++tentadas;
                Arranjo a = escolhido;
                a.ordem = trocas[t];
                a.teto = &*melhor;
                const Colocacao feita = desenha(*ui::trialCanvas(c), a);
                a.teto = nullptr;
                if (feita.melhorQue(*melhor)) {
                    melhor = feita;
                    escolhido = a;
                    melhorou = true;
                    break;
                }
            }
        }
    }
    // Where a value is still left out even so, `kJuntasMais` orders more from the best placing, with
    // the last resorts of the orders above, each stopped once it leaves more out than the best (so a
    // drawing that prints every value by then keeps its placing): a value shut in by its neighbours'
    // labels and leaders finds its way in some order the ones above did not reach. Over 120 seeded
    // beams of 8 to 20 spans, half of them 0.5 to 1.5 m, on screen and on paper, 10 values left out
    // where 16 (seventeen spans of 1.5, 1, 3, 8, 1.5, 1.5, 0.5, 2, ... m print "-32.87" at the seventh
    // order); the drawings that printed every value keep their placings. The largest beam's moment
    // diagram runs them in vain, 0.7 s of its "CALCULAR".
    if (melhor->deixados > 0) {
        Arranjo a = escolhido;
        a.ordem = melhor->proxima;
        maisOrdens(a, kJuntasMais, true);
    }
    // Where the best placing still leaves a value out, far from its point untied or tied by a leader
    // running on (a run of short spans whose values close round one another's points), up to
    // `kLequeMaximo` of them, those values fanned out in rows clear of the diagram, each tied to its
    // point by a leader, placed before the others in the best placing's order (`ui::fannedOutPlaces`),
    // one, two and three lines of room from the diagram; then the same with the other values of their
    // run (`lequeCorrida`), whose labels and leaders close the fan's ways otherwise; then, a line of
    // room from the diagram, alone and with their run, taken in turn into two rows (`fileirasLeque`):
    // a crowd no row holds, each leader running down between the labels of the row inside; last,
    // with their run, in two rows two lines of room from the diagram, in three and in four rows a
    // line from it (alone too in three), and in two alone and three with their run two lines from
    // it (figures below). The values such a placing still leaves so join the rows, `kLeques`
    // placings at most from each room. A placing is kept where it is better by the counts above.
    // 160 seeded beams of 2 to 20 spans of 0.5 to 10 m, on screen then on paper: far untied 50
    // where 87, leaders running on 33 where 49 (53 and 35 in one row); 120 of 8 to 20 spans, half
    // of them 0.5 to 1.5 m: 211 where 276, 70 where 92 (74 in one row; values left out as before).
    // The largest beam's "CALCULAR" and page: a quarter more time (the two rows', a twentieth of
    // it). Where more are so, but
    // `kLequeMaximo` values at most are left out, those alone are fanned out so (a value printed
    // comes first): 480 beams of the second kind, values left out 22 where 25. The last rows
    // and rooms: the 160 beams, far untied 52 where 56 and running on 29 where 31 (the sixteen
    // spans of 1.5, 8, 6, 10, 10, 5, 2, 4, 0.5, 0.5, ... m: their moments' two far untied and one
    // running on, none in three rows); the 120, 202 where 205 and 55 where 69 (with the page's
    // rule below); a fifth more time for the drawings that try them (the largest beam's moments,
    // which no fan places better, among them).
    const std::size_t emFalta = melhor->fora.size() <= kLequeMaximo ? melhor->fora.size()
                                : melhor->deixados <= kLequeMaximo ? melhor->deixados
                                                                   : 0;
    if (!melhor->perfeita() && escolhido.pelosPontos && emFalta > 0) {
        const Arranjo base = escolhido;
        const std::vector<std::size_t> fora(melhor->fora.begin(),
                                            melhor->fora.begin() + static_cast<std::ptrdiff_t>(emFalta));
        for (const auto& [folga, corrida, fileiras] :
             {std::tuple{1, false, 1}, std::tuple{2, false, 1}, std::tuple{3, false, 1}, std::tuple{1, true, 1},
              std::tuple{2, true, 1}, std::tuple{3, true, 1}, std::tuple{1, false, 2}, std::tuple{1, true, 2},
              std::tuple{2, true, 2}, std::tuple{1, true, 3}, std::tuple{1, false, 3}, std::tuple{1, true, 4},
              std::tuple{2, false, 2}, std::tuple{2, true, 3}}) {
            Arranjo a = base;
            a.folgaLeque = folga;
            a.lequeCorrida = corrida;
            a.fileirasLeque = fileiras;
            a.leque = fora;
            for (int k = 0; k < kLeques && !melhor->perfeita(); ++k) {
                const Colocacao feita = desenha(*ui::trialCanvas(c), a);
                if (feita.melhorQue(*melhor)) {
                    melhor = feita;
                    escolhido = a;
                }
                bool juntou = false;
                for (const std::size_t v : feita.fora)
                    if (std::find(a.leque.begin(), a.leque.end(), v) == a.leque.end()) {
                        a.leque.push_back(v);
                        juntou = true;
                    }
                if (!juntou)
                    break;
            }
        }
    }
    // The values apart along the vertical alone only where a reader pairs more of them with their
    // points: a value that stands so far from its point untied is read as no point's, as one left out
    // is not read (the largest beam's moments, by their points with three left out, printed so 58 of
    // 60 values, 23 of them far from their points untied).
    if (!melhor->perfeita()) {
        const Colocacao vertical = desenha(*ui::trialCanvas(c), Arranjo{false, {}, false});
        if (vertical.semPonto() < melhor->semPonto() ||
            (vertical.semPonto() == melhor->semPonto() && vertical.melhorQue(*melhor))) {
            escolhido = Arranjo{false, {}, false};
            melhor = vertical;
        }
        // The placing chosen on another surface, where the orders here pair no more values with
        // their points, print no more and tie no fewer by leaders running on from a line: the values
        // stand at the same places on screen and on paper, but a leader that seems to continue a
        // line is not kept for that (fifteen spans of 6, 0.5, 5, 1.5, ... m: two such shears on
        // screen, none in the page's own placing).
        if (herdada &&
            std::pair{melhor->semPonto(), melhor->deixados} >=
                std::pair{herdada->second.semPonto(), herdada->second.deixados} &&
            melhor->corridos >= herdada->second.corridos) {
            escolhido = herdada->first;
            melhor = herdada->second;
        }
    }
    // Kept whether it placed every value by its point or not: a surface of another size tries it
    // first (sixteen spans of 1.5, 8, 6, 10, 10, ... m: the screen's placing ties every moment to its
    // point; the page's own orders left two far from their points untied).
    if (escolhidas.size() == kEscolhidasGuardadas)
        escolhidas.erase(escolhidas.begin());
    primeiro.arranjo = escolhido;
    primeiro.feita = *melhor;
    escolhidas.push_back(std::move(primeiro));
    desenha(c, escolhido);
}

// Lines joining point b to point b + 1 of a diagram: the first two (the beam axis, there and back)
// black, the rest blue. The axis is drawn last, so that the line drawn just before the first value
// is the axis back to the beam's left end, where no value stands, and not the diagram's closing line
// at its right end: a value placed just beneath or beside that line's end, drawn after it, would
// read as tied to it by a leader.
void poligono(ui::Canvas& c, const std::vector<double>& x, const std::vector<double>& y)
{
    const std::size_t n = std::min(x.size(), y.size());
    for (std::size_t b = 2; b + 1 < n; ++b)
        c.line(x[b], y[b], x[b + 1], y[b + 1], ui::colors::blue);
    for (std::size_t b = 0; b < 2 && b + 1 < n; ++b)
        c.line(x[b], y[b], x[b + 1], y[b + 1], ui::colors::black);
}

double lido(double v) { return ui::val(ui::ArredondaResultado(v)); }

} // namespace

std::vector<std::string> textosPontosMomentoNulo(const ContinuousSpanResult& v)
{
    std::vector<std::string> t{" ", " "};
    for (std::size_t k = 0; k < 2 && k < v.zeros.size(); ++k)
        t[k] = ui::ArredondaResultado(v.zeros[k]);
    return t;
}

std::string textoPontoMomentoMaximo(const ContinuousSpanResult& v)
{
    return v.MomentoPositivo > 0 ? ui::ArredondaResultado(v.AbscissaMomentoMaximo) : std::string(" ");
}

ValoresExtremidadeVao valoresExtremidade(const ContinuousSpanResult& v)
{
    return {lido(v.Ma), lido(v.Mb), lido(v.Va), lido(v.Vb)};
}

namespace {

// The scales of the two diagrams: each fills y = 207.65 to 2427.65 twips, the beam from x = 586 to
// 5188; sagging moments below the axis, positive shears above it.
struct Escalas {
    std::size_t pontos = 0;
    double total = 0, y0M = 0, rM = 0, y0V = 0, rV = 0;
    double X(double s) const { return 586 + 4602 * s / total; }
    double yM(double m) const { return y0M + 2220 * m / rM; }
    double yV(double v) const { return y0V - 2220 * v / rV; }
};

Escalas escalas(const ContinuousBeamModel& modelo, const ContinuousBeamResults& resultados)
{
    const std::vector<double>& S = resultados.AbscissaDiagrama;
    const std::vector<double>& M = resultados.MomentoDiagrama;
    const std::vector<double>& V = resultados.CortanteDiagrama;
    Escalas e;
    e.pontos = std::min({S.size(), M.size(), V.size()});
    if (e.pontos == 0 || !(modelo.ComprimentoTotal > 0)) {
        e.pontos = 0;
        return e;
    }
    double mMin = M[0], mMax = M[0], vMin = V[0], vMax = V[0];
    for (std::size_t b = 1; b < e.pontos; ++b) {
        mMin = std::min(mMin, M[b]);
        mMax = std::max(mMax, M[b]);
        vMin = std::min(vMin, V[b]);
        vMax = std::max(vMax, V[b]);
    }
    e.rM = std::max(std::abs(mMax - mMin), kFaixaMinima);
    e.rV = std::max(std::abs(vMax - vMin), kFaixaMinima);
    e.total = modelo.ComprimentoTotal;
    e.y0M = 1317.65 - 2220 * (mMax + mMin) / (2 * e.rM);
    e.y0V = 1317.65 + 2220 * (vMax + vMin) / (2 * e.rV);
    return e;
}

// Clears `c` and draws on it the diagram of `valores` (the moment or the shear at each of the
// diagram's points) at the height `y` of the scales; false where there is nothing to draw.
bool desenhaDiagrama(ui::Canvas& c, const ContinuousBeamResults& resultados, const Escalas& e,
                     const std::vector<double>& valores, double (Escalas::*y)(double) const)
{
    c.cls();
    if (e.pontos == 0)
        return false;
    std::vector<double> px(e.pontos), py(e.pontos);
    for (std::size_t b = 0; b < e.pontos; ++b) {
        px[b] = e.X(resultados.AbscissaDiagrama[b]);
        py[b] = (e.*y)(valores[b]);
    }
    poligono(c, px, py);
    return true;
}

// The bending-moment diagram and its values as `arranjo` places them.
Colocacao desenhaMomentos(ui::Canvas& momentos, const ContinuousBeamModel& modelo,
                          const ContinuousBeamResults& resultados, const Escalas& e, const Arranjo& arranjo)
{
    if (!desenhaDiagrama(momentos, resultados, e, resultados.MomentoDiagrama, &Escalas::yM))
        return {};

    // Support moments: hogging ends beyond 0.1 kNm; the right end of the last span is written to the
    // left of the node (and, longer than the room left there, moved in to end at the picture's edge).
    // At an inner support the moment at the end of one span is the moment at the start of the next:
    // one value, written once (an end moment differing from it, under a moment applied at the node,
    // is written too, clear of it).
    const int n = std::min<int>(modelo.NumeroVaos, static_cast<int>(resultados.vaos.size()));
    std::vector<Rotulo> valores;
    double si = 0;
    for (int i = 0; i < n; ++i) {
        const double L = modelo.ComprimentoVao[static_cast<std::size_t>(i)];
        const ValoresExtremidadeVao v = valoresExtremidade(resultados.vaos[static_cast<std::size_t>(i)]);
        if (v.Ma < -0.1)
            acrescenta(valores, {e.X(si) + 60, e.yM(v.Ma) - 60, v.Ma, e.X(si), e.yM(v.Ma)});
        if (v.Mb < -0.1)
            valores.push_back({i == n - 1 ? e.X(si + L) - 160 : e.X(si + L) + 60, e.yM(v.Mb) - 60, v.Mb, e.X(si + L),
                               e.yM(v.Mb)});
        si += L;
    }
    si = 0;
    for (int i = 0; i < n; ++i) {
        const ContinuousSpanResult& v = resultados.vaos[static_cast<std::size_t>(i)];
        const double m = ui::arredondaValor(v.MomentoPositivo, 100);
        if (m > 0)
            acrescenta(valores, {e.X(si + v.AbscissaMomentoMaximo) + 20, e.yM(m) + 1, m, e.X(si + v.AbscissaMomentoMaximo),
                                 e.yM(m)});
        si += modelo.ComprimentoVao[static_cast<std::size_t>(i)];
    }
    ui::LabelsApart rotulos(momentos);
    return imprimeRotulos(momentos, rotulos, valores, arranjo);
}

// The shear diagram and its values (the end shears other than 0) as `arranjo` places them.
Colocacao desenhaCortantes(ui::Canvas& cortantes, const ContinuousBeamModel& modelo,
                           const ContinuousBeamResults& resultados, const Escalas& e, const Arranjo& arranjo)
{
    if (!desenhaDiagrama(cortantes, resultados, e, resultados.CortanteDiagrama, &Escalas::yV))
        return {};
    const int n = std::min<int>(modelo.NumeroVaos, static_cast<int>(resultados.vaos.size()));
    std::vector<Rotulo> valores;
    double si = 0;
    for (int i = 0; i < n; ++i) {
        const double L = modelo.ComprimentoVao[static_cast<std::size_t>(i)];
        const ValoresExtremidadeVao v = valoresExtremidade(resultados.vaos[static_cast<std::size_t>(i)]);
        for (const auto& [x, q] : {std::pair{e.X(si), v.Va}, std::pair{e.X(si + L), v.Vb}}) {
            if (q < 0)
                acrescenta(valores, {x, e.yV(q) + 1, q, x, e.yV(q)});
            else if (q > 0)
                acrescenta(valores, {x, e.yV(q) - 60, q, x, e.yV(q)});
        }
        si += L;
    }
    ui::LabelsApart rotulos(cortantes);
    return imprimeRotulos(cortantes, rotulos, valores, arranjo);
}

} // namespace

void DesenhaDiagramas(ui::Canvas& momentos, ui::Canvas& cortantes, const ContinuousBeamModel& modelo,
                      const ContinuousBeamResults& resultados)
{
    // Each diagram's values by their own points, in the order that places them all so; a diagram too
    // crowded for that (twenty short spans) in the order that prints the most.
    const Escalas e = escalas(modelo, resultados);
    imprimeMelhor(momentos, [&](ui::Canvas& c, const Arranjo& a) { return desenhaMomentos(c, modelo, resultados, e, a); });
    imprimeMelhor(cortantes, [&](ui::Canvas& c, const Arranjo& a) { return desenhaCortantes(c, modelo, resultados, e, a); });
}

namespace {

// The deflected shape and its values as `arranjo` places them.
Colocacao desenhaDeformada(ui::Canvas& c, const ContinuousBeamModel& modelo, const ContinuousDeflection& d,
                           const Arranjo& arranjo)
{
    c.cls();
    const std::vector<double>& S = d.AbscissaDeformada;
    const std::vector<double>& D = d.FlechaDeformada;
    if (D.empty() || !(modelo.ComprimentoTotal > 0))
        return {};
    const auto [menor, maior] = std::minmax_element(D.begin(), D.end());
    const double dMin = *menor, dMax = *maior;
    const double r = std::max(std::abs(dMax - dMin), kFaixaMinima);
    const double total = modelo.ComprimentoTotal;
    auto X = [total](double s) { return 721 + 8172 * s / total; };
    const double y0 = 1387 - 1387 * (dMax + dMin) / (2 * r);
    auto Y = [y0, r](double v) { return y0 + 1387 * v / r; };

    c.line(721, y0, 8893, y0, ui::colors::black);

    c.setFillStyle(0);
    c.setFillColor(ui::colors::red);
    c.circle(X(0), y0, 50, ui::colors::red);
    double s = 0;
    const int n = static_cast<int>(D.size()) / kContinuousPointsPerSpan;
    for (int i = 0; i < n; ++i) {
        s += modelo.ComprimentoVao[static_cast<std::size_t>(i)];
        c.circle(X(s), y0, 50, ui::colors::red);
    }
    c.setFillStyle(1);
    c.setFillColor(ui::colors::black);

    for (std::size_t k = 0; k + 1 < D.size(); ++k)
        c.line(X(S[k]), Y(D[k]), X(S[k + 1]), Y(D[k + 1]), ui::colors::blue);

    ui::LabelsApart flechas(c);
    std::vector<Rotulo> valores;
    for (int i = 0; i < n; ++i) {
        const std::size_t base = static_cast<std::size_t>(i) * kContinuousPointsPerSpan;
        std::size_t pico = base;
        for (std::size_t k = base + 1; k < base + kContinuousPointsPerSpan; ++k)
            if (std::abs(D[k]) > std::abs(D[pico]))
                pico = k;
        if (D[pico] != 0)
            acrescenta(valores, {X(S[pico]), Y(D[pico]) + 50, ui::arredondaValor(D[pico], 10), X(S[pico]), Y(D[pico])});
    }
    return imprimeRotulos(c, flechas, valores, arranjo);
}

} // namespace

ContinuousDeflection DesenhaDeformada(ui::Canvas& c, const ContinuousBeamModel& modelo,
                                      const ContinuousBeamResults& resultados)
{
    ContinuousDeflection d = CalculaDeformada(modelo, resultados);
    imprimeMelhor(c, [&](ui::Canvas& t, const Arranjo& a) { return desenhaDeformada(t, modelo, d, a); });
    return d;
}

// ------------------------------------------------------------------------------------------------
// Sketches of the load grids. The bar lies at y = 600 from x = 480 to 3360; the labels of the nodes
// stand under its ends, the dimension line at y = 1200 with its ticks and its letters above it.

namespace {

constexpr double kEsbocoNoI = 480, kEsbocoNoJ = 3360, kEsbocoBarra = 600, kEsbocoCota = 1200;

// A letter or word centred at x, its top at y.
void rotulo(ui::Canvas& c, double x, double y, const std::string& texto)
{
    imprime(c, x - c.textWidth(texto) / 2, y, texto);
}

// The bar with an end line at each node and the node names under its ends.
void barraEsboco(ui::Canvas& c)
{
    c.setDrawWidth(2);
    c.line(kEsbocoNoI, kEsbocoBarra, kEsbocoNoJ, kEsbocoBarra, ui::colors::black);
    c.setDrawWidth(1);
    for (double x : {kEsbocoNoI, kEsbocoNoJ})
        c.line(x, kEsbocoBarra - 100, x, kEsbocoBarra + 100, ui::colors::black);
    c.setForeColor(ui::colors::black);
    rotulo(c, kEsbocoNoI, kEsbocoBarra + 120, "Nó i");
    rotulo(c, kEsbocoNoJ, kEsbocoBarra + 120, "Nó i+1");
}

// The dimension line through the abscissas given, a tick at each, the letters between them.
void cotaEsboco(ui::Canvas& c, const std::vector<double>& xs, const std::vector<std::string>& letras)
{
    c.setDrawWidth(1);
    c.line(xs.front(), kEsbocoCota, xs.back(), kEsbocoCota, ui::colors::black);
    for (double x : xs)
        c.line(x, kEsbocoCota - 70, x, kEsbocoCota + 70, ui::colors::black);
    c.setForeColor(ui::colors::black);
    for (std::size_t k = 0; k + 1 < xs.size() && k < letras.size(); ++k)
        rotulo(c, (xs[k] + xs[k + 1]) / 2, kEsbocoCota - 240, letras[k]);
}

} // namespace

void EsbocoCargaNaBarra(ui::Canvas& c)
{
    c.cls();
    constexpr double xa = 1800, raio = 240;
    barraEsboco(c);
    c.setDrawWidth(1);
    simbolos::setaVertical(c, xa, kEsbocoBarra, 120, true, ui::colors::red);
    simbolos::arcoMomento(c, xa, kEsbocoBarra, raio, true, ui::colors::red);
    c.setForeColor(ui::colors::red);
    rotulo(c, xa - 180, 60, "F");
    rotulo(c, xa + raio + 160, kEsbocoBarra - raio - 60, "M");
    cotaEsboco(c, {kEsbocoNoI, xa}, {"a"});
}

void EsbocoCargaUniforme(ui::Canvas& c)
{
    c.cls();
    constexpr double xb = 1200, xc = 2880, topo = 240;
    barraEsboco(c);
    c.setForeColor(ui::colors::black);
    rotulo(c, (kEsbocoNoI + kEsbocoNoJ) / 2, kEsbocoBarra + 120, "Vão");
    c.setDrawWidth(1);
    for (int k = 0; k <= 4; ++k)
        simbolos::setaVertical(c, xb + k * (xc - xb) / 4, kEsbocoBarra, topo, true, ui::colors::blue);
    c.line(xb, topo, xc, topo, ui::colors::blue);
    c.setForeColor(ui::colors::blue);
    rotulo(c, (xb + xc) / 2, 0, "p");
    cotaEsboco(c, {kEsbocoNoI, xb, xc}, {"b", "c"});
}

} // namespace zirta::beams
