#include "frames/windows/Form33h.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "app/ModuleWindow.h"
#include "frames/core/PlaneFrameDataChecks.h"
#include "frames/windows/Form33e.h"
#include "frames/windows/PlaneFrameDataWindows.h"
#include "frames/windows/PlaneFrameGrid.h"
#include "toolkit/ClassicText.h"
#include "toolkit/DrawingLabels.h"

namespace zirta::frames {

using gridwindow::inteiroDoTexto;
using gridwindow::valorCelula;

namespace {

// Beam panels: the level spans x = 946.5 to 6627.5; bands of 1800 twips.
constexpr double kXViga = 946.5, kLarguraViga = 5681;
constexpr double kBanda = 1800, kCentroMomento = 1615, kCentroCortante = 4592.3;
// The shears' title, and the top of their part of the picture: the moments' lies above it.
constexpr double kTopoCortantes = 3015;
// Column panels: heights from y = 5360.3 (bottom) to 160.3 (top).
constexpr double kBaseY = 5360.3, kAlturaPilar = 5200;

// Titles and values are printed through ui::LabelsApart: whole inside the picture (one that would
// pass an edge ends at it) and clear of each other.

// A beam diagram's value that meets one printed before it (the two end moments of the bays at one
// column, two shears of narrow bays) moves up or down by at most a quarter of the band (placed by
// its point; placed apart along the vertical alone, away from the axis, along its own side of it):
// it stays beside the point it labels.
constexpr double kAfastamentoViga = kBanda / 4;
// The orders of a level's values tried after the first, where a value finds no place in it or is
// tied by a leader running on from a line.
constexpr int kOrdensViga = 8;
// The most values a column line's full height with band views may leave to its bands and still try
// the other orders of its values.
constexpr int kDeixadosSemOrdens = 20;

std::string numero(double x) { return ui::signedNumber(x); }

int inteiroDe(ui::Application& app, const char* form, const char* box)
{
    if (ui::Form* f = app.find(form))
        if (auto* t = dynamic_cast<ui::TextBox*>(f->control(box)))
            return inteiroDoTexto(t->text());
    return 0;
}

[[maybe_unused]] double tamanhoLetra(int v)
{
    if (v <= 10)
        return 8;
    if (v <= 20)
        return 7;
    if (v <= 30)
        return 6;
    return 5;
}

}  // namespace

FaixaDiagrama faixaDiagrama(const std::vector<EstacaoDiagrama>& estacoes)
{
    FaixaDiagrama f;
    for (const EstacaoDiagrama& e : estacoes) {
        f.min = std::min(f.min, e.valor);
        f.max = std::max(f.max, e.valor);
    }
    f.R = std::max(f.max - f.min, 0.00001);
    return f;
}

namespace {

// The values a diagram places (m along the bar, kN or kNm across it), read back from the grids:
// checked before the picture is drawn.
std::vector<double> valoresDe(const std::vector<EstacaoDiagrama>& estacoes)
{
    std::vector<double> v;
    for (const EstacaoDiagrama& e : estacoes) {
        v.push_back(e.pos);
        v.push_back(e.valor);
    }
    return v;
}

}  // namespace

Form33h::Form33h(ui::Application& app) : ui::Form(app)
{
    setCaption(" ZIRTA");
    setBorderStyle(ui::BorderStyle::FixedSingle);
    setMinButton(false);
    setMaxButton(false);
    setClientSize(7845, 6825);
    Picture1.move(120, 0, 7575, 6135);
    Picture1.canvas().setBackColor(ui::rgb(255, 255, 255));
    Picture1.canvas().setForeColor(ui::rgb(0, 0, 0));
    List1.move(4200, 6240, 735, 450);
    List1.setVisible(false);
    Command1.move(3000, 6240, 615, 495);
    Command1.setCaption("");
    Command1.setStyle(1);
    Command1.setPicture("andar");
    Command1.setToolTipText("Mostrar a partir do andar");
    Command1.setVisible(false);
    Command1.Click = [this] { Command1_Click(); };
    // Tab in reading order below the drawing: the button, then the list of storeys right of it.
    setTabOrder({&Command1, &List1});
}

void Form33h::Form_Load() { centre(); }

void Form33h::Form_Unload(int& cancel)
{
    (void)cancel;
    Command1.setVisible(false);
    List1.setVisible(false);
}

void Form33h::DesenhaDiagramasViga()
{
    show();
    ui::Canvas& cv = Picture1.canvas();
    cv.cls();
    auto& e = app().form<Form33e>();
    auto& c = app().form<Form33c>();
    const int k = inteiroDoTexto(e.List1.text());
    const int p = inteiroDe(app(), "Form33", "Text3");
    if (p < 2 || k < 1)
        return;
    std::vector<double> L, a;
    double soma = 0;
    for (int j = 1; j <= p - 1; ++j) {
        L.push_back(valorCelula(c.Grade1, j, 1));
        soma += L.back();
        a.push_back(soma);
    }
    const double Lt = soma > 0 ? soma : 1;
    std::vector<EstacaoDiagrama> M{{0, 0}}, V{{0, 0}};
    std::vector<double> vj;
    for (int j = 1; j <= p - 1; ++j) {
        const int r = (k - 1) * (p - 1) + j;
        const double x0 = j == 1 ? 0 : a[static_cast<std::size_t>(j - 2)];
        const double x1 = a[static_cast<std::size_t>(j - 1)];
        const double ma = valorCelula(e.Grade1, r, 2), mb = valorCelula(e.Grade1, r, 3);
        const double v = valorCelula(e.Grade1, r, 4);
        M.push_back({x0, ma});
        M.push_back({x1, mb});
        V.push_back({x0, v});
        V.push_back({x1, v});
        vj.push_back(v);
    }
    M.push_back({Lt, 0});
    V.push_back({Lt, 0});
    const std::vector<double> mv = valoresDe(M), vv = valoresDe(V);
    if (const auto stop = checaValoresDiagrama({&L, &mv, &vv})) {
        hide();
        app::showMessage(*this, *stop);
        return;
    }
    const FaixaDiagrama fm = faixaDiagrama(M), fv = faixaDiagrama(V);
    auto X = [&](double pos) { return kXViga + kLarguraViga * pos / Lt; };
    const double y0M = kCentroMomento - kBanda * (fm.max + fm.min) / (2 * fm.R);
    auto YM = [&](double m) { return y0M + kBanda * m / fm.R; };
    const double y0V = kCentroCortante + kBanda * (fv.max + fv.min) / (2 * fv.R);
    auto YV = [&](double v) { return y0V - kBanda * v / fv.R; };

    // A value stands by the point of the diagram it labels (a column's end moment, a bay's largest
    // moment, a bay's shear): where something is in the way of its rule's place, at the nearest
    // clear place round that point where a reader pairs it with that point alone, else up or down
    // by at most a quarter of the band, left of its point by its width and 200 twips or right of it
    // by 200 twips, tied to its point by a leader where it stands farther than a line from it; in a
    // row too crowded for leaders (bays narrower than a value), untied where no leader finds its
    // way, nearer its own point than any other. A level whose values cannot all stand so prints
    // them apart along the vertical alone, away from the axis.
    struct Valor {
        double x, y, menos, mais; // the rule's place and the vertical moves allowed
        std::string texto;
        double px, py; // the point it labels
    };
    std::vector<Valor> momentos, cortantes;
    for (const EstacaoDiagrama& s : M) {
        if (s.valor < -0.1)
            momentos.push_back({X(s.pos) + 60, YM(s.valor) - 60, -kAfastamentoViga, 0, numero(s.valor), X(s.pos), YM(s.valor)});
        else if (s.valor > 0)
            momentos.push_back({X(s.pos) + 20, YM(s.valor) + 1, 0, kAfastamentoViga, numero(s.valor), X(s.pos), YM(s.valor)});
    }
    for (std::size_t j = 0; j < vj.size(); ++j) {
        const double x = X(a[j] - L.front() / 2);
        if (vj[j] < 0)
            cortantes.push_back({x, YV(vj[j]) + 60, 0, kAfastamentoViga, numero(vj[j]), x, YV(vj[j])});
        else if (vj[j] > 0)
            cortantes.push_back({x, YV(vj[j]) - 200, -kAfastamentoViga, 0, numero(vj[j]), x, YV(vj[j])});
    }
    // The values in the order they are printed (moments, then shears; `ordem` lists the moments'
    // then the shears' indices, counted as one list), and what a placing came to: the values left
    // out, those tied by a leader running on from a line, those far from their points untied, and
    // how many leaders cross the lines round their points.
    struct Feita {
        std::vector<std::size_t> deixados, corridos, soltos;
        int cruzados = 0;
        bool perfeita() const { return deixados.empty() && corridos.empty(); }
        // Every value printed first; then the fewer tied by a leader running on from a line; then the
        // fewer leaders across the lines round a point.
        bool melhorQue(const Feita& o) const
        {
            if (deixados.size() != o.deixados.size())
                return deixados.size() < o.deixados.size();
            return corridos.size() != o.corridos.size() ? corridos.size() < o.corridos.size() : cruzados < o.cruzados;
        }
        // The same, where as many are left out and running on: the fewer far from their points
        // untied (a placing that trades one such value for another is no better).
        bool pareiaMais(const Feita& o) const
        {
            if (deixados.size() != o.deixados.size() || corridos.size() != o.corridos.size())
                return melhorQue(o);
            return soltos.size() < o.soltos.size();
        }
    };
    // The last resorts of a placing: a value no place near its point takes tied from afar across the
    // picture (else stacked against the tied value of its spot), and one that would stand far from
    // its point untied as well.
    struct Recurso {
        bool deLonge = false, soltosDeLonge = false;
        // The values fanned out clear of their diagram, each tied to its point, placed first
        // (`ui::fannedOutPlaces`), the lines of room between the diagram and their rows, and the
        // rows each side's fanned values are taken into in turn.
        std::vector<std::size_t> leque{};
        int folgaLeque = 1;
        int fileirasLeque = 1;
    };
    std::vector<std::size_t> ordem(momentos.size() + cortantes.size());
    for (std::size_t k = 0; k < ordem.size(); ++k)
        ordem[k] = k;
    auto desenha = [&](ui::Canvas& alvo, bool pelosPontos, const std::vector<std::size_t>& em, Recurso recurso = {}) {
        ui::LabelsApart rotulos(alvo);
        rotulos.setRoomClearOfLines(true);
        rotulos.setLeadersMayReachFar(recurso.deLonge);
        rotulos.setLeftOutMayJoin(recurso.deLonge);
        rotulos.setFarUntiedMayReachFar(recurso.soltosDeLonge);
        Feita feita;
        auto imprime = [&](const std::vector<Valor>& valores, std::size_t de) {
            if (pelosPontos)
                for (const Valor& v : valores)
                    rotulos.valueMark(v.px, v.py, 7.5);
            // The values of this diagram fanned out, over its own band (the moments' above the
            // shears' title), placed first.
            std::vector<std::size_t> emLeque, emOrdem;
            std::vector<ui::FannedLabel> leque;
            for (const std::size_t k : recurso.leque)
                if (pelosPontos && k >= de && k < de + valores.size()) {
                    const Valor& v = valores[k - de];
                    emLeque.push_back(k);
                    leque.push_back({v.px, v.py, v.texto, v.y < v.py});
                }
            const auto lugares =
                ui::fannedOutPlaces(alvo, leque, recurso.folgaLeque, de == 0 ? 0 : kTopoCortantes,
                                    de == 0 ? kTopoCortantes : alvo.surfaceHeight(), recurso.fileirasLeque);
            emOrdem = emLeque;
            for (const std::size_t k : em)
                if (std::find(emLeque.begin(), emLeque.end(), k) == emLeque.end())
                    emOrdem.push_back(k);
            for (const std::size_t k : emOrdem) {
                if (k < de || k >= de + valores.size())
                    continue;
                const Valor& v = valores[k - de];
                const ui::LabelMark ponto{v.px, v.py, 7.5, false};
                const ui::LabelRange faixa =
                    pelosPontos ? ui::LabelRange{ui::LabelAxis::Vertical, -kAfastamentoViga, kAfastamentoViga,
                                                 -(alvo.textWidth(v.texto) + 200), 200, ponto}
                                : ui::LabelRange{ui::LabelAxis::Vertical, v.menos, v.mais, 0, 0, {}};
                const auto noLeque = std::find(emLeque.begin(), emLeque.end(), k);
                const auto lugar = noLeque != emLeque.end() ? lugares[static_cast<std::size_t>(noLeque - emLeque.begin())]
                                                            : std::nullopt;
                if (!(lugar && rotulos.printFanned(lugar->first, lugar->second, {ui::PrintItem(v.texto)}, v.y < v.py,
                                                   ponto)) &&
                    !rotulos.print(v.x, v.y, v.texto, faixa))
                    feita.deixados.push_back(k);
                else if (pelosPontos && rotulos.lastRanOn())
                    feita.corridos.push_back(k);
                else if (pelosPontos && rotulos.lastCrossed())
                    ++feita.cruzados;
                else if (pelosPontos && rotulos.lastFarUntied())
                    feita.soltos.push_back(k);
            }
        };
        // Both titles first: a moment moved down clear of its neighbours keeps clear of the shears'
        // title too, which, printed after it, stood over it (bays of half a metre in runs).
        rotulos.fixed(75, 75, "Momentos fletores (kNm)");
        rotulos.fixed(75, kTopoCortantes, "Esforços cortantes(kN)");
        // Moments: positive (bottom face in tension) below the axis.
        alvo.line(kXViga, y0M, kXViga + kLarguraViga, y0M, ui::colors::black);
        for (std::size_t i = 0; i + 1 < M.size(); ++i)
            alvo.line(X(M[i].pos), YM(M[i].valor), X(M[i + 1].pos), YM(M[i + 1].valor), ui::colors::blue);
        imprime(momentos, 0);
        // Shears: positive above the axis; one value per bay.
        alvo.line(kXViga, y0V, kXViga + kLarguraViga, y0V, ui::colors::black);
        for (std::size_t i = 0; i + 1 < V.size(); ++i)
            alvo.line(X(V[i].pos), YV(V[i].valor), X(V[i + 1].pos), YV(V[i + 1].valor), ui::colors::blue);
        imprime(cortantes, momentos.size());
        return feita;
    };
    // Where a value finds no place in the values' order, or is tied by a leader running on from a
    // line (a run of bays of a metre or less, whose values close round the points inside it), the
    // orders that put such values first, up to `kOrdensViga`: a value placed early takes its place
    // before its neighbours close round its point. The placing that leaves the fewest out is kept,
    // of as many the one with the fewest leaders running on, then across the lines round a point.
    Feita melhor = desenha(*ui::trialCanvas(cv), true, ordem);
    std::vector<std::size_t> escolhida = ordem, tentada = ordem;
    Recurso usado;
    auto proxima = [&](const Feita& f, std::vector<std::size_t>& em, bool soltosPrimeiro) {
        std::vector<std::size_t> p = f.corridos;
        if (!f.deixados.empty())
            p = f.deixados;
        else if (soltosPrimeiro && !f.soltos.empty())
            p = f.soltos;
        for (const std::size_t i : em)
            if (std::find(p.begin(), p.end(), i) == p.end())
                p.push_back(i);
        em = std::move(p);
    };
    Feita ultima = melhor;
    for (int k = 0; k < kOrdensViga && !melhor.perfeita(); ++k) {
        proxima(ultima, tentada, false);
        ultima = desenha(*ui::trialCanvas(cv), true, tentada);
        if (ultima.melhorQue(melhor)) {
            melhor = ultima;
            escolhida = tentada;
        }
    }
    // Where the best placing still leaves a value out or far from its point untied (runs of bays of
    // a metre or less, three in four of the bays), the orders again from it with the last resorts,
    // such values first; a placing is kept where it leaves fewer out, else as many out and as many
    // running on and fewer far untied. Sixteen seeded sets of such frames left one value out and
    // six moments far untied where a leader finds its way (" 13.84", " 11.25", "-6.89", ...), 143
    // moments far untied in all; with these orders none of the seven, and 9 far untied.
    if (!melhor.deixados.empty() || !melhor.soltos.empty()) {
        const Recurso recurso{!melhor.deixados.empty(), true};
        tentada = escolhida;
        for (int k = 0; k < kOrdensViga && !(melhor.perfeita() && melhor.soltos.empty()); ++k) {
            ultima = desenha(*ui::trialCanvas(cv), true, tentada, recurso);
            if (ultima.pareiaMais(melhor)) {
                melhor = ultima;
                escolhida = tentada;
                usado = recurso;
            }
            proxima(ultima, tentada, true);
        }
    }
    // Where a value is still left out, tied by a leader running on or far from its point untied,
    // such values fanned out in rows clear of their diagram, each tied to its point, before the
    // others, one, two and three lines of room from it, then a line from it taken in turn into four
    // rows, each leader running down between the labels of the rows inside (a level of sixteen
    // lines on bays three in four of 0.5 or 1 m: "-.81" stood far from its point untied in rows of
    // one); the values such a placing still leaves so join the rows, four placings at most from
    // each room, and a placing is kept as above.
    if (!melhor.perfeita() || !melhor.soltos.empty()) {
        std::vector<std::size_t> fora = melhor.deixados;
        fora.insert(fora.end(), melhor.corridos.begin(), melhor.corridos.end());
        fora.insert(fora.end(), melhor.soltos.begin(), melhor.soltos.end());
        const Recurso base = usado;
        for (const auto& [folga, fileiras] : {std::pair{1, 1}, std::pair{2, 1}, std::pair{3, 1}, std::pair{1, 4}}) {
            Recurso recurso = base;
            recurso.leque = fora;
            recurso.folgaLeque = folga;
            recurso.fileirasLeque = fileiras;
            for (int k = 0; k < 4 && !(melhor.perfeita() && melhor.soltos.empty()); ++k) {
                ultima = desenha(*ui::trialCanvas(cv), true, escolhida, recurso);
                if (ultima.pareiaMais(melhor)) {
                    melhor = ultima;
                    usado = recurso;
                }
                bool juntou = false;
                for (const auto* lista : {&ultima.deixados, &ultima.corridos, &ultima.soltos})
                    for (const std::size_t v : *lista)
                        if (std::find(recurso.leque.begin(), recurso.leque.end(), v) == recurso.leque.end()) {
                            recurso.leque.push_back(v);
                            juntou = true;
                        }
                if (!juntou)
                    break;
            }
        }
    }
    if (melhor.deixados.size() <= desenha(*ui::trialCanvas(cv), false, ordem).deixados.size())
        desenha(cv, true, escolhida, usado);
    else
        desenha(cv, false, ordem);
}

void Form33h::DesenhaDiagramasPilar(int primeiro, int ultimo, double pontos, bool marcas, bool alturaToda)
{
    ui::Canvas& cv = Picture1.canvas();
    if (alturaToda)
        show();
    cv.cls();
    const int v = inteiroDe(app(), "Form33", "Text4");
    const int p = inteiroDe(app(), "Form33", "Text3");
    if (alturaToda) {
        const int q = static_cast<int>(ui::intFloor(v / 10.0 + 1));
        if (q > 1) {
            Command1.setVisible(true);
            List1.setVisible(true);
            List1.clear();
            for (int i = 1; i <= q; ++i)
                List1.addItem(i == 1 ? "1" : std::to_string((i - 1) * 10));
            List1.setListIndex(0);
        }
    }
    cv.setFontSize(pontos);
    auto& e = app().form<Form33e>();
    auto& b = app().form<Form33b>();
    const int c = inteiroDoTexto(e.List2.text());
    if (c < 1 || p < 1 || primeiro < 1 || ultimo < primeiro)
        return;
    std::vector<double> h, z;
    double soma = 0;
    std::vector<EstacaoDiagrama> M{{0, 0}}, V{{0, 0}}, N{{0, 0}};
    std::vector<double> vs, ns;
    for (int i = primeiro; i <= ultimo; ++i) {
        h.push_back(valorCelula(b.Grade1, i, 1));
        const double z0 = soma;
        soma += h.back();
        z.push_back(soma);
        const int r = (c - 1) * v + i;
        const double n = valorCelula(e.Grade2, r, 2), mb = valorCelula(e.Grade2, r, 3);
        const double mt = valorCelula(e.Grade2, r, 4), vv = valorCelula(e.Grade2, r, 5);
        M.push_back({z0, mb});
        M.push_back({soma, mt});
        V.push_back({z0, vv});
        V.push_back({soma, vv});
        N.push_back({z0, n});
        N.push_back({soma, n});
        vs.push_back(vv);
        ns.push_back(n);
    }
    const double Ht = soma > 0 ? soma : 1;
    M.push_back({Ht, 0});
    V.push_back({Ht, 0});
    N.push_back({Ht, 0});
    const std::vector<double> mv = valoresDe(M), vv = valoresDe(V), nv = valoresDe(N);
    if (const auto stop = checaValoresDiagrama({&h, &mv, &vv, &nv})) {
        hide();
        app::showMessage(*this, *stop);
        return;
    }
    const double linha = cv.textMetrics().lineHeight(cv.font());
    // A full height with band views (a line of ten storeys or more) leaves to the bands what it
    // can print neither by its own storey nor by its own point.
    const bool deixaAsFaixas = alturaToda && ui::intFloor(v / 10.0 + 1) > 1;
    // The height each storey is drawn (twips). A storey drawn lower than a line or two (0.2 to 1 m
    // among storeys of 3 m) has no room by its own storey for its two end moments, and a run of
    // them crowds the points of its values closer than a line, where no leader finds its way out
    // between the diagram's strokes: values were left out or stood untied. In a view that prints
    // every value (a band of ten storeys, or the full height that is the only view of its line),
    // each storey is drawn two lines and a half of its values high at least: a line for each end
    // moment, one over the other, and half a line that keeps them clear of the diagram's corners at
    // its floors. The other storeys share the rest of the height in proportion to their heights;
    // the full height of a line with band views, which leaves such values to the bands, stays to
    // scale.
    std::vector<double> desenhada(h.size());
    for (std::size_t m = 0; m < h.size(); ++m)
        desenhada[m] = kAlturaPilar * h[m] / Ht;
    const double minima = 2.5 * linha;
    bool esticada = false;
    if (!deixaAsFaixas && minima * static_cast<double>(h.size()) < kAlturaPilar) {
        // The storeys held at the least height, found again until none of the others falls
        // below it (each time the others share less).
        std::vector<bool> curto(h.size(), false);
        for (bool mudou = true; mudou;) {
            mudou = false;
            double resto = kAlturaPilar, alturas = 0;
            for (std::size_t m = 0; m < h.size(); ++m) {
                if (curto[m])
                    resto -= minima;
                else
                    alturas += h[m];
            }
            for (std::size_t m = 0; m < h.size(); ++m) {
                desenhada[m] = curto[m] ? minima : resto * h[m] / alturas;
                if (!curto[m] && desenhada[m] < minima)
                    curto[m] = mudou = esticada = true;
            }
        }
    }
    // The height drawn at `zz` m up the storeys: to scale, or storey by storey where some are
    // drawn at the least height.
    auto Y = [&](double zz) {
        if (!esticada)
            return kBaseY - kAlturaPilar * zz / Ht;
        double y = kBaseY, z0 = 0;
        std::size_t m = 0;
        for (; m + 1 < h.size() && zz > z0 + h[m]; ++m) {
            y -= desenhada[m];
            z0 += h[m];
        }
        return y - desenhada[m] * (zz - z0) / h[m];
    };
    constexpr auto vertical = ui::LabelAxis::Vertical;
    // Half a storey's drawn height: how far a storey's value may move along its own member.
    auto meioAndar = [&](std::size_t m) { return desenhada[m] / 2; };
    // A storey's value is centred on the middle of its storey: its figures stand around it, not
    // below it on the storey's floor.
    const double meiaLinha = cv.textHeight() / 2;

    // Moments: the smallest at x = 382.5, the largest 1760 twips to its right; shears and axial
    // forces: the smallest at x = 3282.5 (5807.5), the largest 1010 twips to its right.
    const FaixaDiagrama fm = faixaDiagrama(M);
    const double x0M = 382.5 - 1760 * fm.min / fm.R;
    auto XM = [&](double m) { return x0M + 1760 * m / fm.R; };
    auto escala = [](const std::vector<EstacaoDiagrama>& est, double esquerda) {
        const FaixaDiagrama f = faixaDiagrama(est);
        const double x0 = esquerda - 1010 * f.min / f.R;
        return [x0, f](double val) { return x0 + 1010 * val / f.R; };
    };
    const auto XV = escala(V, 3282.5), XN = escala(N, 5807.5);

    // A full height with band views leaves out the moments within a fifth of the smaller extreme
    // of the line, and every value with no clear place by its own storey or its own point: the
    // bands of ten storeys, where it sends the reader for them, print every value of their storeys,
    // every end moment that is not zero included; so does a full height that is the only view of
    // its line.
    const double menor = deixaAsFaixas ? std::min(std::fabs(fm.min), std::fabs(fm.max)) : 0;

    // The values in the order they are printed: each with its rule's place, how far it may move
    // along its member or storey, the point it labels and its panel (0 moments, 1 shears, 2 axial
    // forces).
    struct Valor {
        double x, y;
        std::string texto;
        double menos, mais;
        double px, py;
        int painel;
    };
    std::vector<Valor> valores;
    std::vector<std::pair<double, double>> pontosSemValor; // the points of end moments not printed here
    // At a floor the top of the storey below and the base of the storey above share a height: the
    // one printed second moves clear along its own member (a base value upwards, a top value
    // downwards), by at most half the storey. A moment stands by its floor, on the side of the
    // axis its sign gives, not by its point: the row says which end it is.
    for (std::size_t i = 0; i < M.size(); ++i) {
        const EstacaoDiagrama& s = M[i];
        // M holds the foot {0, 0}, then each storey's base and top, then the closing {Ht, 0}: the
        // closing point is neither a storey's base nor its top.
        const bool interior = i > 0 && i + 1 < M.size();
        const bool base = interior && i % 2 == 1, topo = interior && i % 2 == 0;
        const double folga = base || topo ? meioAndar((i - 1) / 2) : 0;
        // Its middle stands `centro` (half a line less 60 twips) below its floor and must stay on
        // its own member, or at most half a line past its floor. A top moment moves down by up to
        // half its storey: in a storey drawn lower than twice `centro` (0.2 to 0.5 m among 40 m to
        // scale) it passed the storey's foot into the storey below and read as that storey's, and
        // in one lower than `centro` its rule's place lay there already.
        const double centro = linha / 2 - 60, andar = base || topo ? desenhada[(i - 1) / 2] : 0;
        // The rule's place itself (tried first) moved onto the member where it lies off it, then
        // the room along it.
        double desde = 0, menos = 0, mais = 0;
        if (topo) {
            const double limite = andar - centro; // its middle at the storey's foot
            desde = std::min(0.0, limite);
            mais = std::min(folga, limite) - desde;
        } else if (base) {
            const double limite = -andar - centro; // its middle at the storey's top
            desde = std::max(0.0, limite);
            menos = std::max(-folga, limite) - desde;
        }
        if ((s.valor < -0.2 * menor && s.valor < 0) || (s.valor > 0.2 * menor && s.valor > 0))
            valores.push_back({s.valor < 0 ? x0M - 700 : x0M + 200, Y(s.pos) - 60 + desde, numero(s.valor), menos, mais,
                               XM(s.valor), Y(s.pos), 0});
        else if (interior && s.valor != 0)
            pontosSemValor.emplace_back(XM(s.valor), Y(s.pos));
    }
    // Shears and axial forces: one value per storey, at the middle of its own storey (unequal
    // storeys too: a value at the top of its storey less half another storey's height stood in
    // the storey below a short one). A storey's value meeting its neighbour's (storeys lower than a
    // line) moves by at most half its storey either way.
    for (int painel : {1, 2}) {
        const std::vector<double>& est = painel == 1 ? vs : ns;
        for (std::size_t m = 0; m < est.size(); ++m) {
            const double x = painel == 1 ? XV(est[m]) : XN(est[m]), meio = Y(z[m] - h[m] / 2);
            if (est[m] != 0)
                valores.push_back({x + (est[m] < 0 ? 60 : 0), meio - meiaLinha, numero(est[m]), -meioAndar(m),
                                   meioAndar(m), x, meio, painel});
        }
    }

    // In a view that prints every value, a value with no clear place by its own storey stands by
    // the point it labels (a member's end on the moment diagram, the middle of the storey's
    // stretch on the others), plainly nearer it than any other labelled point, or farther within
    // its panel (by at most six lines up or down), tied to its point by a leader, else at the
    // nearest place a leader reaches within ten lines of it; where none is reached (values crowded
    // with the diagram's own strokes), untied at the nearest clear place nearer its own point than
    // any other, else tied by a leader running on from a line (the placer's last resort), else it is
    // left out. The points are named before the values: none covers one.
    // Such values are placed at once, in the order of the values (before the values of the storeys
    // above take the room round their points); or after all the others, from the top storey down
    // (before they take the room of another storey's own values); or before them all (those with no
    // room when they come after); whichever first places every value, else whichever leaves fewest
    // out. The full height with band views tries the same orders for the values it places by their
    // points, on their own side of the axis, where it leaves `kDeixadosSemOrdens` values or fewer
    // to its bands: placed in the values' order alone, the first ones took the room round the points
    // of those below them, and its values went to the bands where the view had room for them (the
    // 40-storey example's full heights, 61 values more in 8 of the examples' 31; 105 more in 62 of
    // 219 seeded full heights).
    enum class Ordem { NaOrdem, Depois, Antes };
    // Draws the view on `alvo`, the values marked `antes` by their points before all the others;
    // marks in `semLugar` the values with no clear place by their own storey and returns how many
    // values it left out. A trial stops once it has left out `basta`: it can no longer do better than
    // an order tried before it.
    auto desenha = [&](ui::Canvas& alvo, Ordem ordem, const std::vector<bool>& antes, std::vector<bool>& semLugar,
                       int basta) {
        // Panel separators. No value cuts one: each panel's values stand inside it, moved inwards as
        // at the picture's edge (the separators' pen is 2 pixels, 15 twips either side of its line).
        alvo.setDrawWidth(2);
        alvo.line(2525, 0, 2525, 6135, ui::colors::red);
        alvo.line(5050, 0, 5050, 6135, ui::colors::red);
        alvo.setDrawWidth(1);
        auto painelDe = [&alvo](double x0) {
            return std::pair{x0 > 0 ? x0 + 15 : 0.0, x0 < 5050 ? x0 + 2525 - 15 : alvo.surfaceWidth()};
        };

        // Floor ticks and storey numbers in each panel, kept before the values so that these stay
        // clear of them. A storey number moves up or down by at most half its storey, clear of the
        // ticks at its floors, and is left out where its storey has no room for it (a storey drawn
        // lower than a line between two tall ones): written at its place, it stood over the ticks'
        // ends.
        ui::LabelsApart rotulos(alvo);
        // Every line is kept a pixel of the screen clear of a value's minus band either way (the
        // placer's own reach): the screen sets a line up to half a pixel off its place, and paints
        // small figures (5 to 7 points, the full height of a tall line) a pixel taller than their
        // height. Kept clear by
        // the band alone, a floor's jump line showed on the second of the five rows of " 743.2" and
        // " 842.14" (the 60-storey examples) and a diagram's step along the third of the eight rows
        // of " 45" (a band), each read as their minus, and a line's end one pixel beyond the two
        // blanks before a figure showed within them. A value with no such place by its storey stands
        // by its point or is tied to it (in the full height, else it is left to its band). The full
        // height with band views, whose figures are smallest, keeps them two pixels clear: at one,
        // the leaders of 15 values it writes by their points came in to their patches on the
        // screen's rows of their minus (the 60-storey examples), and a diagram's step ended on the
        // foot of " 66.58" (a seeded frame) and of six other values of 48 seeded frames.
        if (deixaAsFaixas)
            rotulos.setMinusBandReach(2 * alvo.twipsPerPixel());
        if (marcas) {
            for (double x0 : {0.0, 2525.0, 5050.0}) {
                alvo.line(x0 + 100, Y(0), x0, Y(0));
                for (double zz : z)
                    alvo.line(x0 + 100, Y(zz), x0, Y(zz));
            }
            alvo.setForeColor(ui::colors::red);
            for (double x0 : {0.0, 2525.0, 5050.0}) {
                const auto [esquerda, direita] = painelDe(x0);
                rotulos.setRoom(esquerda, direita);
                for (std::size_t m = 0; m < h.size(); ++m)
                    rotulos.print(x0 + 10, Y(z[m] - h[m] / 2) - meiaLinha, numero(primeiro + static_cast<int>(m)),
                                  vertical, -meioAndar(m), meioAndar(m));
            }
            alvo.setForeColor(ui::colors::black);
        }

        // The moments stand right of the storey numbers' column of their panel, clear of the
        // numbers.
        double numeros = 0;
        if (marcas)
            for (std::size_t m = 0; m < h.size(); ++m)
                numeros = std::max(numeros, 10 + alvo.textWidth(numero(primeiro + static_cast<int>(m))));
        const std::pair<double, double> salas[] = {{painelDe(0).first + numeros, painelDe(0).second}, painelDe(2525),
                                                   painelDe(5050)};
        // Each panel's title, axis and diagram, every line before the values.
        const char* titulos[] = {"Momentos fletores (kNm)", "Esforços cortantes(kN)", "Esforços normais(kN)"};
        const double titulosX[] = {150, 3000, 5525};
        const std::vector<EstacaoDiagrama>* diagramas[] = {&M, &V, &N};
        for (int painel = 0; painel < 3; ++painel) {
            rotulos.setRoom(painelDe(2525.0 * painel).first, painelDe(2525.0 * painel).second);
            rotulos.fixed(titulosX[painel], 5660.3, titulos[painel]);
            auto X = [&](double val) { return painel == 0 ? XM(val) : painel == 1 ? XV(val) : XN(val); };
            alvo.line(X(0), kBaseY, X(0), kBaseY - kAlturaPilar, ui::colors::black);
            const std::vector<EstacaoDiagrama>& est = *diagramas[painel];
            for (std::size_t i = 0; i + 1 < est.size(); ++i)
                alvo.line(X(est[i].valor), Y(est[i].pos), X(est[i + 1].valor), Y(est[i + 1].pos), ui::colors::blue);
        }

        for (const Valor& q : valores)
            rotulos.valueMark(q.px, q.py, 0);
        // The end moments a full height with band views leaves out (within a fifth of the smaller
        // extreme) label their points all the same in the bands: a value by its own point stands
        // plainly nearer it than these too.
        for (const auto& [px, py] : pontosSemValor)
            rotulos.valueMark(px, py, 0);
        int deixados = 0;
        auto peloPonto = [&](const Valor& q) {
            if (deixaAsFaixas) {
                // By its own point, on its own side of its panel's axis (a positive value right of
                // it, as its diagram), tied to it where a reader would not pair it with it
                // otherwise; one no leader reaches but by running on from a line is left to its
                // band.
                const double eixo = q.painel == 0 ? XM(0) : q.painel == 1 ? XV(0) : XN(0);
                const bool negativo = q.texto.front() == '-';
                const double esquerda = negativo ? salas[q.painel].first : std::max(salas[q.painel].first, eixo);
                const double direita = negativo ? std::min(salas[q.painel].second, eixo) : salas[q.painel].second;
                rotulos.setRoom(esquerda, direita);
                rotulos.setLeadersMayRunOn(false);
                if (!rotulos.print(q.x, q.y, q.texto,
                                   ui::LabelRange{vertical, -6 * linha, 6 * linha, esquerda - q.x, direita - q.x,
                                                  ui::LabelMark{q.px, q.py, 7.5, true}}))
                    ++deixados;
                rotulos.setLeadersMayRunOn(true);
                return;
            }
            rotulos.setRoom(salas[q.painel].first, salas[q.painel].second);
            const bool impresso = rotulos.print(
                q.x, q.y, q.texto,
                ui::LabelRange{vertical, -6 * linha, 6 * linha, salas[q.painel].first - q.x, salas[q.painel].second - q.x,
                               ui::LabelMark{q.px, q.py, 7.5, false}});
            deixados += impresso ? 0 : 1;
        };
        for (std::size_t k = 0; k < valores.size(); ++k)
            if (antes[k]) {
                peloPonto(valores[k]);
                if (deixados >= basta)
                    return deixados;
            }
        for (std::size_t k = 0; k < valores.size(); ++k) {
            if (antes[k])
                continue;
            const Valor& q = valores[k];
            rotulos.setRoom(salas[q.painel].first, salas[q.painel].second);
            if (rotulos.print(q.x, q.y, q.texto, vertical, q.menos, q.mais))
                continue;
            // The full height's value with no room along its member or storey stands up to a line
            // to its side, by its own storey still, before it is placed by its point.
            if (deixaAsFaixas &&
                rotulos.print(q.x, q.y, q.texto, ui::LabelRange{vertical, q.menos, q.mais, -linha, linha, std::nullopt}))
                continue;
            semLugar[k] = true;
            if (ordem == Ordem::NaOrdem || ordem == Ordem::Antes)
                peloPonto(q);
            if (deixados >= basta)
                return deixados;
        }
        if (ordem == Ordem::Depois)
            for (std::size_t k = valores.size(); k-- > 0;)
                if (semLugar[k]) {
                    peloPonto(valores[k]);
                    if (deixados >= basta)
                        return deixados;
                }
        return deixados;
    };
    const std::vector<bool> nenhum(valores.size(), false);
    std::vector<bool> semLugar = nenhum;
    constexpr int todas = std::numeric_limits<int>::max();
    int menos = desenha(cv, Ordem::NaOrdem, nenhum, semLugar, todas);
    // A full height with band views that leaves more than `kDeixadosSemOrdens` values to its bands
    // keeps the values' order: each order tried costs a drawing of the view, most of it spent on the
    // values written by their points, and the tall lines of the 60-storey examples (30 to 70 left to
    // their bands) took three times as long to show for one to eleven values more.
    if (menos == 0 || (deixaAsFaixas && menos > kDeixadosSemOrdens))
        return;
    // Another order, tried on a canvas of trial, where the values' order leaves some out.
    Ordem melhor = Ordem::NaOrdem;
    std::vector<bool> depois = nenhum; // with no room by their storeys when they come after
    for (const Ordem ordem : {Ordem::Depois, Ordem::Antes}) {
        std::vector<bool> sem = nenhum;
        const int d = desenha(*ui::trialCanvas(cv), ordem, ordem == Ordem::Antes ? depois : nenhum, sem, menos);
        if (ordem == Ordem::Depois)
            depois = sem;
        if (d < menos) {
            menos = d;
            melhor = ordem;
        }
        if (menos == 0)
            break;
    }
    if (melhor == Ordem::NaOrdem)
        return;
    cv.cls();
    semLugar = nenhum;
    desenha(cv, melhor, melhor == Ordem::Antes ? depois : nenhum, semLugar, todas);
}

void Form33h::Command1_Click()
{
    const int v = inteiroDe(app(), "Form33", "Text4");
    const int s = std::max(1, inteiroDoTexto(List1.text()));
    DesenhaDiagramasPilar(s, std::min(s + 9, v), 8, true, false);
}

}  // namespace zirta::frames
