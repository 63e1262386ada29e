#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <span>
#include <string>
#include <tuple>
#include <vector>

#include "SweepShare.h"
#include "beams/core/ContinuousBeam.h"
#include "beams/core/ContinuousBeamFixtures.h"
#include "beams/windows/ContinuousBeamDrawings.h"
#include <sstream>
#include "beams/windows/Form34e.h"
#include "beams/windows/Form34.h"
#include "scenario/Runner.h"
#include "shared/BandSolverKit.h"
#include "toolkit/Application.h"
#include "toolkit/ClassicText.h"
#include "toolkit/DrawingLabels.h"

namespace zirta::beams {
namespace {

// E = 10^7 kN/m2 (Ecs 25000 MPa, phi 1.5); an inertia of 10^6 cm4 gives EI = 10^5 kNm2.
ContinuousBeamCalculation calcula(std::vector<std::array<double, 2>> spans, std::vector<std::array<double, 3>> supports,
                                  std::vector<std::array<double, 4>> seg, std::vector<std::array<double, 3>> nodal = {})
{
    ContinuousBeamSnapshot s = testing::continuousBeam(std::move(spans), std::move(supports));
    testing::setLoads(s, std::move(nodal), {}, std::move(seg));
    return testing::calculated(s);
}

std::vector<ui::DrawOp> of(const ui::Canvas& c, ui::DrawOp::Type t)
{
    std::vector<ui::DrawOp> out;
    for (const ui::DrawOp& op : c.ops())
        if (op.type == t)
            out.push_back(op);
    return out;
}

const ui::DrawOp* label(const ui::Canvas& c, const std::string& text)
{
    for (const ui::DrawOp& op : c.ops())
        if (op.type == ui::DrawOp::Type::Text && op.text == text)
            return &op;
    return nullptr;
}

struct Pictures {
    ui::Application app;
    ui::Canvas m{&app.textMetrics()};
    ui::Canvas v{&app.textMetrics()};
};

// The lines of a diagram in the order of its points: the axis (drawn last, there and back) first,
// then the diagram.
std::vector<ui::DrawOp> poligono(const ui::Canvas& c)
{
    std::vector<ui::DrawOp> linhas = of(c, ui::DrawOp::Type::Line);
    if (linhas.size() >= 2)
        std::rotate(linhas.begin(), linhas.end() - 2, linhas.end());
    return linhas;
}

// Simple span L = 10 m, q = 10 kN/m: M = q x (L - x) / 2 below the axis, V = q (L / 2 - x).
TEST(ContinuousBeamDiagrams, SimpleSpanFollowsTheClosedForms)
{
    const auto c = calcula({{10, 1e6}}, {{1, 1, 0}, {2, 1, 0}}, {{1, 0, 10, 10}});
    Pictures p;
    DesenhaDiagramas(p.m, p.v, c.model, c.results);
    const auto linhas = poligono(p.m);
    ASSERT_EQ(linhas.size(), static_cast<std::size_t>(c.model.NumeroPontos - 1));
    // The axis black from 586 to 5188 at y = 207.65 (Mmin = 0), drawn after the diagram (the line
    // drawn just before the first value is the axis back to its left end); the rest blue.
    const auto desenhadas = of(p.m, ui::DrawOp::Type::Line);
    EXPECT_EQ(desenhadas.back().color, ui::colors::black);
    EXPECT_DOUBLE_EQ(desenhadas.back().x2, 586);
    EXPECT_EQ(linhas[0].color, ui::colors::black);
    EXPECT_EQ(linhas[1].color, ui::colors::black);
    EXPECT_DOUBLE_EQ(linhas[0].y1, 207.65);
    EXPECT_DOUBLE_EQ(linhas[0].x2, 5188);
    const double Mmax = 10 * 100 / 8.0;
    for (std::size_t b = 2; b < linhas.size(); ++b) {
        EXPECT_EQ(linhas[b].color, ui::colors::blue);
        const double x = (linhas[b].x2 - 586) * 10 / 4602;
        EXPECT_NEAR(linhas[b].y2, 207.65 + 2220 * (10 * x * (10 - x) / 2) / Mmax, 1e-6);
    }
    // The peak at midspan, labelled just below.
    EXPECT_TRUE(std::any_of(linhas.begin(), linhas.end(), [](const ui::DrawOp& l) {
        return std::abs(l.x2 - 2887) < 1e-9 && std::abs(l.y2 - 2427.65) < 1e-9;
    }));
    const auto textos = of(p.m, ui::DrawOp::Type::Text);
    ASSERT_EQ(textos.size(), 1u);
    EXPECT_EQ(textos[0].text, " 125 ");
    EXPECT_NEAR(textos[0].x1, 2907, 1e-9);
    EXPECT_NEAR(textos[0].y1, 2428.65, 1e-9);

    // Shears from +50 at the top to -50 at the bottom, end labels above and below their points.
    const auto cortes = poligono(p.v);
    EXPECT_DOUBLE_EQ(cortes[2].y2, 207.65);
    EXPECT_DOUBLE_EQ(cortes[cortes.size() - 2].y2, 2427.65);
    for (std::size_t b = 3; b + 1 < cortes.size(); ++b) {
        const double x = (cortes[b].x2 - 586) * 10 / 4602;
        EXPECT_NEAR(cortes[b].y2, 1317.65 - 2220 * 10 * (5 - x) / 100, 1e-6);
    }
    const ui::DrawOp* va = label(p.v, " 50 ");
    const ui::DrawOp* vb = label(p.v, "-50 ");
    ASSERT_TRUE(va && vb);
    EXPECT_DOUBLE_EQ(va->x1, 586);
    EXPECT_NEAR(va->y1, 207.65 - 60, 1e-9);
    EXPECT_DOUBLE_EQ(vb->x1, 5188);
    EXPECT_NEAR(vb->y1, 2427.65 + 1, 1e-9);
}

// Two spans of 5 m under 10 kN/m: -q L^2 / 8 = -31.25 over the middle support, labelled 60 twips
// right of it and above the axis; each label reads as the result table shows its value, and the
// polygons reach the extremes of the tables.
TEST(ContinuousBeamDiagrams, LabelsReadAsTheTablesAndPolygonsReachTheirExtremes)
{
    const auto c = calcula({{5, 1e6}, {5, 1e6}}, {{1, 1, 0}, {2, 1, 0}, {3, 1, 0}}, {{1, 0, 5, 10}, {2, 0, 5, 10}});
    Pictures p;
    DesenhaDiagramas(p.m, p.v, c.model, c.results);
    const ui::DrawOp* apoio = label(p.m, "-31.25 ");
    ASSERT_NE(apoio, nullptr);
    EXPECT_DOUBLE_EQ(apoio->x1, 2947);
    const double y0 = poligono(p.m)[0].y1;
    EXPECT_LT(apoio->y1, y0);

    std::vector<std::string> esperados;
    double maiorM = -1e300, menorM = 1e300, maiorV = -1e300, menorV = 1e300;
    for (const ContinuousSpanResult& v : c.results.vaos) {
        const double ma = ui::val(ui::ArredondaResultado(v.Ma)), mb = ui::val(ui::ArredondaResultado(v.Mb));
        const double va = ui::val(ui::ArredondaResultado(v.Va)), vb = ui::val(ui::ArredondaResultado(v.Vb));
        const double mp = ui::val(ui::ArredondaResultado(v.MomentoPositivo));
        maiorM = std::max(maiorM, mp);
        menorM = std::min({menorM, ma, mb});
        maiorV = std::max({maiorV, va});
        menorV = std::min({menorV, vb});
        EXPECT_NE(label(p.m, ui::reportNumber(mp)), nullptr);
        EXPECT_NE(label(p.v, ui::reportNumber(va)), nullptr);
        EXPECT_NE(label(p.v, ui::reportNumber(vb)), nullptr);
    }
    auto extremos = [](const ui::Canvas& c) {
        double lo = 1e300, hi = -1e300;
        for (const ui::DrawOp& l : of(c, ui::DrawOp::Type::Line)) {
            lo = std::min({lo, l.y1, l.y2});
            hi = std::max({hi, l.y1, l.y2});
        }
        return std::array<double, 2>{lo, hi};
    };
    const double rM = maiorM - menorM, rV = maiorV - menorV;
    // Largest sagging moment at the bottom, the support moment at the top; shears the other way.
    EXPECT_NEAR(extremos(p.m)[1], 2427.65, 2220 * 0.005 / rM);
    EXPECT_NEAR(extremos(p.m)[0], 207.65, 2220 * 0.005 / rM);
    EXPECT_NEAR(extremos(p.v)[0], 207.65, 2220 * 0.005 / rV);
    EXPECT_NEAR(extremos(p.v)[1], 2427.65, 2220 * 0.005 / rV);
    // 9 q L^2 / 128 at 3 L / 8, between the points 1.85 m and 1.9 m of the span.
    EXPECT_NEAR(maiorM, 9 * 10 * 25 / 128.0, 0.01);
}

// Support moments are labelled below -0.1 kNm as the table rounds them; the right end of the last
// span is written 160 twips left of the beam's end.
TEST(ContinuousBeamDiagrams, SupportMomentLabelsAndTheirThreshold)
{
    struct Case {
        double mb;
        bool rotulado;
    };
    const std::vector<Case> cases = {{-0.1, false}, {-0.05, false}, {-0.104, false}, {-0.11, true}, {-20, true}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.mb);
        auto c = calcula({{5, 1e6}}, {{1, 1, 0}, {2, 1, 0}}, {{1, 0, 5, 10}});
        c.results.vaos[0].Mb = k.mb;
        Pictures p;
        DesenhaDiagramas(p.m, p.v, c.model, c.results);
        const ui::DrawOp* t = label(p.m, ui::reportNumber(ui::arredondaValor(k.mb, 100)));
        EXPECT_EQ(t != nullptr, k.rotulado);
        if (t) {
            EXPECT_DOUBLE_EQ(t->x1, 5188 - 160);
        }
    }
}

// Deflected shape of the simple span: 13 mm at midspan, labelled below the lowest point.
TEST(ContinuousBeamDeflectedShape, SimpleSpanLabelAndScale)
{
    const auto c = calcula({{10, 1e6}}, {{1, 1, 0}, {2, 1, 0}}, {{1, 0, 10, 10}});
    ui::Application app;
    ui::Canvas canvas(&app.textMetrics());
    const ContinuousDeflection d = DesenhaDeformada(canvas, c.model, c.results);
    ASSERT_EQ(d.FlechaDeformada.size(), 101u);
    const auto linhas = of(canvas, ui::DrawOp::Type::Line);
    ASSERT_EQ(linhas.size(), 101u);  // the axis and 100 pieces
    EXPECT_EQ(linhas[0].color, ui::colors::black);
    EXPECT_DOUBLE_EQ(linhas[0].x1, 721);
    EXPECT_DOUBLE_EQ(linhas[0].x2, 8893);
    const auto nos = of(canvas, ui::DrawOp::Type::Circle);
    ASSERT_EQ(nos.size(), 2u);
    for (const ui::DrawOp& no : nos) {
        EXPECT_EQ(no.fillColor, ui::colors::red);
        EXPECT_EQ(no.fillStyle, 0);
        EXPECT_DOUBLE_EQ(no.radius, 50);
        EXPECT_DOUBLE_EQ(no.y1, linhas[0].y1);
    }
    EXPECT_DOUBLE_EQ(nos[1].x1, 8893);
    const auto textos = of(canvas, ui::DrawOp::Type::Text);
    ASSERT_EQ(textos.size(), 1u);
    EXPECT_EQ(textos[0].text, " 13 ");
    EXPECT_DOUBLE_EQ(textos[0].x1, 4807);
    EXPECT_DOUBLE_EQ(textos[0].y1, 2130.5);
    EXPECT_EQ(canvas.fillStyle(), 1);
    EXPECT_EQ(canvas.fillColor(), ui::colors::black);
}

// A beam that does not bend (a clamped span whose load sits on a clamp): flat diagrams on their
// axes, no label. Later a 3-span beam and then a 2-span one: the drawing follows the last.
TEST(ContinuousBeamDeflectedShape, FlatBeamAndSpanCount)
{
    const auto flat = calcula({{4, 1e6}}, {{1, 2, 0}, {2, 2, 0}}, {}, {{1, 10, 0}});
    ui::Application app;
    ui::Canvas canvas(&app.textMetrics());
    DesenhaDeformada(canvas, flat.model, flat.results);
    EXPECT_DOUBLE_EQ(of(canvas, ui::DrawOp::Type::Line)[0].y1, 1387);
    EXPECT_TRUE(of(canvas, ui::DrawOp::Type::Text).empty());
    Pictures p;
    DesenhaDiagramas(p.m, p.v, flat.model, flat.results);
    EXPECT_DOUBLE_EQ(poligono(p.m)[0].y1, 1317.65);
    EXPECT_TRUE(of(p.m, ui::DrawOp::Type::Text).empty());
    EXPECT_TRUE(of(p.v, ui::DrawOp::Type::Text).empty());

    const auto three = calcula({{3, 1e6}, {3, 1e6}, {3, 1e6}}, {{1, 1, 0}, {2, 1, 0}, {3, 1, 0}, {4, 1, 0}},
                               {{1, 0, 3, 5}, {2, 0, 3, 5}, {3, 0, 3, 5}});
    DesenhaDeformada(canvas, three.model, three.results);
    EXPECT_EQ(of(canvas, ui::DrawOp::Type::Circle).size(), 4u);
    const auto two = calcula({{3, 1e6}, {3, 1e6}}, {{1, 1, 0}, {2, 1, 0}, {3, 1, 0}}, {{1, 0, 3, 5}});
    const ContinuousDeflection d = DesenhaDeformada(canvas, two.model, two.results);
    EXPECT_EQ(d.FlechaDeformada.size(), 202u);
    EXPECT_EQ(of(canvas, ui::DrawOp::Type::Line).size(), 202u);  // the axis and 201 pieces
    EXPECT_EQ(of(canvas, ui::DrawOp::Type::Circle).size(), 3u);
}

// Every label of the continuous-beam drawings lies whole inside its picture, on screen (the picture
// box less its 2-pixel borders) and on paper (the report's canvas of the box's size), for a
// realistic beam: 20 spans of 20 m under 150 kN/m (the right-end shear, "-1183.02", stood past the
// edge and lost its last digit) and under 1350 kN/m (moments and shears of the widest realistic text, "-53441.18" long);
// nodal forces and moments of that size at both ends of the beam, spans of 123.45 m.
TEST(ContinuousBeamDrawings, EveryLabelOfRealisticSizeLiesWholeInsideThePicture)
{
    ui::Application app;
    struct Superficie {
        const char* nome;
        double folga; // twips the borders take
    };
    const std::vector<Superficie> superficies = {{"tela", 60}, {"papel", 0}};
    auto canvas = [&app](double largura, double altura, double folga) {
        auto c = std::make_unique<ui::Canvas>(&app.textMetrics());
        c->setSurfaceSize(largura - folga, altura - folga);
        return c;
    };
    auto inteiro = [](const ui::Canvas& c) {
        EXPECT_TRUE(ui::textsPastEdge(c).empty()) << ::testing::PrintToString(ui::textsPastEdge(c));
        // Twenty supports of labels 290 twips apart: each clear of the others, none on one spot.
        EXPECT_TRUE(ui::overlappingTexts(c).empty()) << ::testing::PrintToString(ui::overlappingTexts(c));
    };
    // Under the sanitizers the first load alone: every order of the twenty spans is tried for each.
    const double cargasDistribuidas[] = {150.0, 1350.0};
    for (const double q : std::span(cargasDistribuidas).first(kSanitizedBuild ? 1 : 2)) {
        std::vector<std::array<double, 2>> vaos(20, {20, 1e7});
        std::vector<std::array<double, 3>> apoios;
        std::vector<std::array<double, 4>> cargas;
        for (int i = 1; i <= 21; ++i)
            apoios.push_back({static_cast<double>(i), 1, 0});
        for (int i = 1; i <= 20; ++i)
            cargas.push_back({static_cast<double>(i), 0, 20, q});
        const auto c = calcula(vaos, apoios, cargas);
        for (const Superficie& s : superficies) {
            SCOPED_TRACE(std::string(s.nome) + " q=" + std::to_string(q));
            auto m = canvas(kLarguraDiagrama, kAlturaDiagrama, s.folga);
            auto v = canvas(kLarguraDiagrama, kAlturaDiagrama, s.folga);
            DesenhaDiagramas(*m, *v, c.model, c.results);
            inteiro(*m);
            inteiro(*v);
            // Every value written, each support moment once (the end moment of one span is the start
            // moment of the next): 19 inner supports and 20 span moments; two end shears a span.
            EXPECT_EQ(m->printedLines().size(), 39u);
            EXPECT_EQ(v->printedLines().size(), 40u);
            auto f = canvas(kLarguraDeformada, kAlturaDeformada, s.folga);
            DesenhaDeformada(*f, c.model, c.results);
            inteiro(*f);
            if (q == 150) {
                // The right-end shear, minus the end reaction of a long run of equal spans (0.3943 q L,
                // three-moment equation), ends at the picture's edge, whole.
                const double vb = valoresExtremidade(c.results.vaos.back()).Vb;
                EXPECT_NEAR(vb, -0.3943 * 150 * 20, 0.5);
                const std::string texto = ui::reportNumber(vb);
                ASSERT_EQ(texto.size(), std::string("-1183.02 ").size()) << texto;
                const ui::DrawOp* fim = label(*v, texto);
                ASSERT_NE(fim, nullptr) << v->dumpPrintedLines();
                EXPECT_NEAR(fim->x1 + app.textMetrics().textWidth(v->font(), texto.substr(0, texto.size() - 1)),
                            v->surfaceWidth(), 1e-6);
            }
        }
    }

    ContinuousBeamSnapshot dados;
    dados.spans.assign(20, {20, 1e7});
    dados.spans.back() = {123.45, 1e7};
    for (int i = 1; i <= 21; ++i)
        dados.supports.push_back({static_cast<double>(i), i == 21 ? 2.0 : 1.0, 0});
    dados.nodalLoads = {{1, -53441.18, 53441.18}, {21, -53441.18, -53441.18}, {21, 53441.18, 53441.18}};
    dados.barLoads = {{20, 123.45, -53441.18, -53441.18}};
    dados.segments = {{1, 0, 20, -5344.18}, {20, 0, 123.45, -5344.18}};
    dados.vaos = 20;
    dados.apoios = 21;
    dados.nodais = 3;
    dados.barras = 1;
    dados.segmentos = 2;
    for (const Superficie& s : superficies) {
        SCOPED_TRACE(s.nome);
        for (FormaValor forma : {FormaValor::Numero, FormaValor::Texto}) {
            auto carga = canvas(kLarguraDesenhoCarregamento, kAlturaDesenhoCarregamento, s.folga);
            DesenhaCarregamento(*carga, dados, forma);
            EXPECT_FALSE(of(*carga, ui::DrawOp::Type::Text).empty());
            inteiro(*carga);
        }
        auto viga = canvas(kLarguraDesenhoViga, kAlturaDesenhoViga, s.folga);
        desenhaVigaApoios(*viga, dados);
        EXPECT_FALSE(of(*viga, ui::DrawOp::Type::Text).empty());
        inteiro(*viga);
    }
}

// The points the values of the moment and shear diagrams stand by, as the diagrams' closed forms
// place them (x = 586 + 4602 s / total, each band 2220 twips about y = 1317.65), each with its text:
// a support moment once at its support (twice where a moment applied at the node sets the two
// spans' end moments apart), a span's largest moment at its abscissa, each end shear at its end of
// the span.
struct PontoRotulado {
    std::string texto;
    double x, y;
};
std::pair<std::vector<PontoRotulado>, std::vector<PontoRotulado>> pontosRotulados(const ContinuousBeamModel& model,
                                                                                const ContinuousBeamResults& results)
{
    const struct {
        const ContinuousBeamModel& model;
        const ContinuousBeamResults& results;
    } c{model, results};
    const auto& M = c.results.MomentoDiagrama;
    const auto& V = c.results.CortanteDiagrama;
    const auto [mMin, mMax] = std::minmax_element(M.begin(), M.end());
    const auto [vMin, vMax] = std::minmax_element(V.begin(), V.end());
    const double rM = *mMax - *mMin, rV = *vMax - *vMin, total = c.model.ComprimentoTotal;
    auto X = [&](double s) { return 586 + 4602 * s / total; };
    auto yM = [&](double m) { return 1317.65 - 2220 * (*mMax + *mMin) / (2 * rM) + 2220 * m / rM; };
    auto yV = [&](double v) { return 1317.65 + 2220 * (*vMax + *vMin) / (2 * rV) - 2220 * v / rV; };
    std::vector<PontoRotulado> momentos, cortantes;
    // One value at one point: the end moments of two spans at the support between them, the largest
    // sagging moments of two spans met there, or the end shears at a node with no support, are one
    // value.
    auto acrescenta = [](std::vector<PontoRotulado>& pontos, const PontoRotulado& p) {
        if (std::none_of(pontos.begin(), pontos.end(),
                         [&p](const PontoRotulado& o) { return o.texto == p.texto && std::fabs(o.x - p.x) <= 1; }))
            pontos.push_back(p);
    };
    double si = 0;
    for (std::size_t i = 0; i < c.results.vaos.size(); ++i) {
        const double L = c.model.ComprimentoVao[i];
        const ValoresExtremidadeVao e = valoresExtremidade(c.results.vaos[i]);
        if (e.Ma < -0.1)
            acrescenta(momentos, {ui::reportNumber(e.Ma), X(si), yM(e.Ma)});
        if (e.Mb < -0.1)
            momentos.push_back({ui::reportNumber(e.Mb), X(si + L), yM(e.Mb)});
        const double m = ui::arredondaValor(c.results.vaos[i].MomentoPositivo, 100);
        if (m > 0)
            acrescenta(momentos, {ui::reportNumber(m), X(si + c.results.vaos[i].AbscissaMomentoMaximo), yM(m)});
        for (const auto& [x, v] : {std::pair{X(si), e.Va}, std::pair{X(si + L), e.Vb}})
            if (v != 0)
                acrescenta(cortantes, {ui::reportNumber(v), x, yV(v)});
        si += L;
    }
    return {momentos, cortantes};
}

// The labels of a diagram that a reader pairs with another point, or with none: each printed value
// that no leader ties to its point (a line from the point to within two pixels of the label), nor
// stands stacked against the label of another value of its spot (points nearer than two fifths of
// a line) that a leader ties (on the row above or below it, or on its row beside it, a patch's
// blanks apart), and whose box is no nearer its own point than another labelled point (points of
// its spot aside), as "-146.38 nearer the point of -154.61", or stands farther than a line from
// it, as "-146.38 264 twips from its point".
std::vector<std::string> rotulosLongeDosPontos(const ui::Canvas& c, const std::vector<PontoRotulado>& pontos)
{
    auto distancia = [](double x, double y, const ui::InkBox& b) {
        return std::hypot(std::max({b.left - x, 0.0, x - b.right}), std::max({b.top - y, 0.0, y - b.bottom}));
    };
    // Whether a leader from (x, y) ties the label of box `caixa`.
    auto amarradoDe = [&c, &distancia](double x, double y, const ui::DrawOp& op, const ui::InkBox& caixa) {
        for (const ui::DrawOp& l : c.ops())
            if (l.type == ui::DrawOp::Type::Line && l.color == op.color && std::hypot(l.x1 - x, l.y1 - y) < 1e-6 &&
                distancia(l.x2, l.y2, {caixa.left - 60, caixa.top, caixa.right + 60, caixa.bottom}) <= 30)
                return true;
        return false;
    };
    // Whether the label of box `caixa`, by the point (x, y), stands stacked against a label tied to
    // a point of its spot.
    auto empilhado = [&](double x, double y, const ui::InkBox& caixa) {
        const double linha = caixa.bottom - caixa.top;
        for (const ui::DrawOp& o : c.ops()) {
            const auto b = o.type == ui::DrawOp::Type::Text ? ui::inkBox(o, c.textMetrics()) : std::nullopt;
            if (!b || (b->left == caixa.left && b->top == caixa.top))
                continue;
            const bool acimaOuAbaixo = (std::fabs(b->bottom - caixa.top) < 1 || std::fabs(caixa.bottom - b->top) < 1) &&
                                       b->left < caixa.right && caixa.left < b->right;
            const double folga = 2 * ui::labelMargin(c.textMetrics(), o.font) + 1;
            const bool aoLado = std::fabs(b->top - caixa.top) < 1 &&
                                (std::fabs(b->left - caixa.right) <= folga || std::fabs(caixa.left - b->right) <= folga);
            if (!acimaOuAbaixo && !aoLado)
                continue;
            for (const PontoRotulado& p : pontos)
                if (p.texto == o.text && std::hypot(p.x - x, p.y - y) < ui::kPlainlyApart * linha && amarradoDe(p.x, p.y, o, *b))
                    return true;
        }
        return false;
    };
    std::vector<std::string> longe;
    for (const ui::DrawOp& op : c.ops()) {
        if (op.type != ui::DrawOp::Type::Text)
            continue;
        const auto caixa = ui::inkBox(op, c.textMetrics());
        if (!caixa)
            continue;
        // Its own point: of the points with its text, the one a leader ties it to, else the nearest
        // (two spans' equal shears: a value tied to the farther one is that one's).
        const PontoRotulado* proprio = nullptr;
        bool amarrado = false;
        for (const PontoRotulado& p : pontos) {
            if (p.texto != op.text || amarrado)
                continue;
            amarrado = amarradoDe(p.x, p.y, op, *caixa);
            if (amarrado || !proprio || distancia(p.x, p.y, *caixa) < distancia(proprio->x, proprio->y, *caixa))
                proprio = &p;
        }
        if (!proprio) {
            longe.push_back(op.text + " stands by no point");
            continue;
        }
        const double d = distancia(proprio->x, proprio->y, *caixa);
        if (amarrado || empilhado(proprio->x, proprio->y, *caixa))
            continue;
        if (d > caixa->bottom - caixa->top + 1e-6)
            longe.push_back(op.text + " " + std::to_string(std::lround(d)) + " twips from its point");
        for (const PontoRotulado& p : pontos)
            if (std::hypot(p.x - proprio->x, p.y - proprio->y) >= ui::kPlainlyApart * (caixa->bottom - caixa->top) &&
                distancia(p.x, p.y, *caixa) <= d) {
                longe.push_back(op.text + " nearer the point of " + p.texto);
                break;
            }
    }
    return longe;
}

// The 20 unequal spans of the examples (from 1 to 7.5 m, a uniform load a span, three concentrated
// loads), read through "Abrir" and calculated: every value of the moment and shear diagrams of
// "Diagramas de esforços" stands nearer its own point than any other labelled point, or is tied to
// it by a leader a reader sees, that crosses no line of the diagram and lies along none, hides no
// mark and meets no other value, and every value is written. Support 16's moment, "-146.38", moved
// up clear of the values before it, stood centred over support 17's peak, 7.5 twips above it, and
// the moments of supports 14 and 15, moved onto the rise of support 16, hid its peak but for its
// tip; 12 moments and 17 shears stood nearer another labelled point than their own. Seven shears
// were then tied by leaders no reader saw: "-142.76" and "-112.6" up their own jumps, "-56.17" a
// pixel beside a line all its way, " 138.08" in the narrow angle between two lines, "-117.92",
// "-118.52" and "-129.64" beside the line they left their point by for most of what showed of
// them (with those leaders forbidden and no other way tried, "-112.6" stood untied by the point of
// " 29.45").
TEST(ContinuousBeamDrawings, EachValueOfTheTwentySpanExampleStandsByItsOwnPoint)
{
    std::vector<std::string> falhas;
    std::size_t escritos = 0, esperados = 0;
    scenario::Runner runner;
    runner.steps().add("check", [&](scenario::Context& ctx, const scenario::Step&) {
        auto& f = ctx.app().form<Form34>();
        const auto [momentos, cortantes] = pontosRotulados(f.modelo, f.resultados);
        auto& e = ctx.app().form<Form34e>();
        for (const auto& [canvas, pontos] : {std::pair{&e.Picture1.canvas(), &momentos}, std::pair{&e.Picture2.canvas(), &cortantes}}) {
            escritos += canvas->printedLines().size();
            esperados += pontos->size();

            for (const std::string& l : rotulosLongeDosPontos(*canvas, *pontos))
                falhas.push_back(l);
            for (const auto& [t, what] : ui::marksUnderValues(*canvas))
                falhas.push_back(t + " over a " + what);
            for (const auto& [t, what] : ui::leadersAcrossLines(*canvas))
                falhas.push_back(t + " tied across a " + what);
            for (const auto& [a2, b2] : ui::overlappingTexts(*canvas))
                falhas.push_back(b2 + " over " + a2);
        }
        return ui::Status{};
    });
    std::ostringstream out;
    ASSERT_TRUE(runner.runText(R"(start
menu "Vigas" "Esforços"
file open ")" + std::string(ZIRTA_SOURCE_DIR) + R"(/tests/data/continuous_beam_20_spans.zrt"
toolbar Form34 "Abrir"
expect-no-msg
click Form34.Command3
expect-no-msg
click Form34d.Command2
click Form34.Command10
check
)",
                               "vinte.scn", out))
        << out.str();
    // 19 support moments, 14 span moments and 40 end shears, every one written (one end shear,
    // "-192.35", found no clear place within a third of the band before).
    EXPECT_EQ(esperados, 73u);
    EXPECT_EQ(escritos, esperados);
    EXPECT_EQ(falhas, std::vector<std::string>{});
}

// The points the values of the deflected shape stand by, as the drawing places them (x = 721 + 8172 s
// / total, the deflections filling 2 x 1387 twips): each span's largest deflection, one decimal.
std::vector<PontoRotulado> pontosDaDeformada(const ContinuousBeamModel& model, const ContinuousBeamResults& results)
{
    const ContinuousDeflection d = CalculaDeformada(model, results);
    const auto& S = d.AbscissaDeformada;
    const auto& D = d.FlechaDeformada;
    std::vector<PontoRotulado> pontos;
    if (D.empty())
        return pontos;
    const auto [menor, maior] = std::minmax_element(D.begin(), D.end());
    const double r = std::max(*maior - *menor, 1e-8), y0 = 1387 - 1387 * (*maior + *menor) / (2 * r);
    for (std::size_t base = 0; base + kContinuousPointsPerSpan <= D.size(); base += kContinuousPointsPerSpan) {
        std::size_t pico = base;
        for (std::size_t k = base + 1; k < base + kContinuousPointsPerSpan; ++k)
            if (std::abs(D[k]) > std::abs(D[pico]))
                pico = k;
        const PontoRotulado p{ui::reportNumber(ui::arredondaValor(D[pico], 10)), 721 + 8172 * S[pico] / model.ComprimentoTotal,
                              y0 + 1387 * D[pico] / r};
        // One value at one point: the largest deflections of two bars at the node between them.
        if (D[pico] != 0 && (pontos.empty() || pontos.back().texto != p.texto || std::fabs(pontos.back().x - p.x) > 1))
            pontos.push_back(p);
    }
    return pontos;
}

// The texts of a drawing's values, and those of the points its values stand by, sorted.
std::vector<std::string> textos(const ui::Canvas& c)
{
    std::vector<std::string> t;
    for (const ui::DrawOp& op : c.ops())
        if (op.type == ui::DrawOp::Type::Text)
            t.push_back(op.text);
    std::sort(t.begin(), t.end());
    return t;
}
std::vector<std::string> textos(const std::vector<PontoRotulado>& pontos)
{
    std::vector<std::string> t;
    for (const PontoRotulado& p : pontos)
        t.push_back(p.texto);
    std::sort(t.begin(), t.end());
    return t;
}

// A continuous beam of the spans `vaos` (m), each under its own uniform load `q` (kN/m), on simple
// supports, or fixed at its left end, its right end or both, calculated.
ContinuousBeamCalculation vigaCalculada(const std::vector<double>& vaos, const std::vector<double>& q,
                                        bool engastadaAEsquerda, bool engastadaADireita)
{
    return testing::uniformlyLoaded(vaos, q, engastadaAEsquerda, engastadaADireita);
}

ContinuousBeamCalculation vigaCalculada(const std::vector<double>& vaos, const std::vector<double>& q,
                                        bool engastada = false)
{
    return vigaCalculada(vaos, q, engastada, engastada);
}

// The values of `desenho` tied by a leader running on from a line; a leader the check finds across
// or along a line fails the test where it is (`onde`).
std::vector<std::string> correndoDeUmaLinha(const ui::Canvas& desenho, const std::string& onde)
{
    std::vector<std::string> correm;
    for (const auto& [t, o] : ui::leadersAcrossLines(desenho))
        if (o.starts_with("continues"))
            correm.push_back(t);
        else
            ADD_FAILURE() << onde << ": " << t << " tied by a leader " << o;
    return correm;
}

// The moment and shear diagrams of `c` as the window shows them (the picture less its borders) and
// as the report prints them (the picture's size), each pair handed to `ve` with its surface's name.
void nasDuasSuperficies(ui::Application& app, const ContinuousBeamCalculation& c,
                        const std::function<void(const char*, const ui::Canvas&, const ui::Canvas&)>& ve)
{
    for (const auto& [superficie, folga] : {std::pair{"on screen", 60.0}, std::pair{"on paper", 0.0}}) {
        ui::Canvas m(&app.textMetrics()), v(&app.textMetrics());
        m.setSurfaceSize(kLarguraDiagrama - folga, kAlturaDiagrama - folga);
        v.setSurfaceSize(kLarguraDiagrama - folga, kAlturaDiagrama - folga);
        DesenhaDiagramas(m, v, c.model, c.results);
        ve(superficie, m, v);
    }
}

// How many beams the mixed-span sweep draws: all of them in the release build, a share under the
// sanitizers (each beam's diagrams are tried in several orders).
constexpr int kVigasMistas = kSanitizedBuild ? 4 : 16;

// Twenty spans of 7, 10, 0.5, 4, 5, 7, 1.5, 5, 1.5, 3, 10, 3, 5, 4, 5, 0.5, 0.5, 10, 5 and 3 m under
// 57 kN/m: in the shear diagram some points among the short spans are reached by no leader turned
// off the lines meeting there, as the orders that print the values fall. A value tied by a leader
// running on from a line counts against its order, so the orders go on to one that leaves a single
// such leader, on screen and on paper (two where they stopped at the first order with no value far
// from its point untied). Every order by the points leaves a value or more out there: the orders
// again with such a value tied from afar, across the picture, leave one out (" 39.73", its point on a
// 0.5 m span closed in by the lines ending there and its neighbours' leaders), where the best of the
// others left three (" 131.42", " 45.92", " 133.59"); the orders again with a value that would stand
// far from its point untied tied from afar as well print every shear, two of them tied by a leader
// running on from a line, eight far from their points untied; each of those put just before the
// value that took its room leaves six far untied and three running on, and more orders once one
// prints every value, each stopped where it falls behind, five and two. Sixteen spans of 1, 0.5, 0.5,
// 1.5, 0.5, 0.5, 1, 3, 8, 6, 8, 3, 10, 6, 10 and 5 m under 51 kN/m, fixed at the left: "-3.36", whose
// point every order shuts in, is tied from afar by a leader that crosses a slope where two of the
// pieces it is drawn in meet, and the placing that prints it has three leaders running on from a
// line; the placings that left "-3.36" out kept one such leader, where, not counted, they took one
// with two.
TEST(ContinuousBeamDrawings, ALeaderRunningOnFromALineCountsAgainstItsOrder)
{
    if (kSanitizedBuild)
        GTEST_SKIP() << "each beam's shears are tried in some forty orders and fans (the mixed spans' sweep "
                        "takes the placer through them under the sanitizers)";
    ui::Application app;
    struct Caso {
        std::vector<double> vaos;
        double q;
        bool engastadaAEsquerda;
        std::size_t correm, deixados;
    };
    const std::vector<Caso> casos{Caso{{7, 10, 0.5, 4, 5, 7, 1.5, 5, 1.5, 3, 10, 3, 5, 4, 5, 0.5, 0.5, 10, 5, 3}, 57, false, 3, 0},
                                  Caso{{1, 0.5, 0.5, 1.5, 0.5, 0.5, 1, 3, 8, 6, 8, 3, 10, 6, 10, 5}, 51, true, 3, 0}};
    for (const Caso& caso : casos) {
        const ContinuousBeamCalculation c = vigaCalculada(
            caso.vaos, std::vector<double>(caso.vaos.size(), caso.q), caso.engastadaAEsquerda, false);
        const auto [momentos, cortantes] = pontosRotulados(c.model, c.results);
        nasDuasSuperficies(app, c, [&](const char* superficie, const ui::Canvas&, const ui::Canvas& v) {
            const std::string onde = std::to_string(caso.vaos.size()) + " spans " + superficie;
            const std::vector<std::string> correm = correndoDeUmaLinha(v, onde);
            EXPECT_LE(correm.size(), caso.correm) << onde << ::testing::PrintToString(correm);
            EXPECT_EQ(textos(v).size() + caso.deixados, textos(cortantes).size()) << onde;
        });
    }
}

// Twenty spans of 1.5 to 10 m, each under its own load of 10 to 59 kN/m: in the moment diagram a
// few support moments among the short spans are reached by no leader from any place near their
// points, nor from any place within ten lines. Each stands untied at the nearest of those nearer its
// own point than any other, and the diagram keeps every value by its point; where they were left
// out instead, every placing by the points left one out, and the diagram fell back to its values
// apart along the vertical, 22 of them nearer another point than their own.
TEST(ContinuousBeamDrawings, AValueNoLeaderReachesStandsNearerItsOwnPointThanAnyOther)
{
    ui::Application app;
    const ContinuousBeamCalculation c =
        vigaCalculada({1.5, 3, 2, 8, 1.5, 10, 3, 3, 6, 5, 4, 5, 4, 5, 3, 4, 6, 1, 7, 4},
                      {48, 49, 49, 52, 40, 57, 45, 47, 55, 47, 36, 59, 18, 10, 53, 58, 27, 19, 28, 47});
    const auto [momentos, cortantes] = pontosRotulados(c.model, c.results);
    nasDuasSuperficies(app, c, [&momentos](const char* superficie, const ui::Canvas& m, const ui::Canvas&) {
        EXPECT_EQ(textos(m), textos(momentos)) << superficie;
        std::vector<std::string> mais;
        for (const std::string& l : rotulosLongeDosPontos(m, momentos))
            if (l.find("nearer the point of") != std::string::npos)
                mais.push_back(l);
        EXPECT_EQ(mais, std::vector<std::string>{}) << superficie;
    });
}

// Twenty spans of 2, 7, 1.5, 10, 5, 5, 5, 5, 5, 10, 3, 5, 0.5, 10, 2, 4, 1, 3, 3 and 0.5 m, fixed at
// the right, each under its own load of 10 to 57 kN/m: on screen no leader reaches the point of the
// shear " 27.49", the top of the small jump by the 0.5 m span, from anywhere, across a slope at the
// joint of its pieces either. Where every order left it out, it stands stacked against the label of
// the shear at the jump's foot, " 12.85", whose leader ties the pair. Every shear is printed, on
// screen and on paper, and each value away from its point is tied to it or stacked so.
TEST(ContinuousBeamDrawings, AValueNoLeaderReachesStandsStackedWithTheTiedValueOfItsSpot)
{
    if (kSanitizedBuild)
        GTEST_SKIP() << "the shears of twenty spans are tried in some fifty orders on each surface";
    ui::Application app;
    const ContinuousBeamCalculation c =
        vigaCalculada({2, 7, 1.5, 10, 5, 5, 5, 5, 5, 10, 3, 5, 0.5, 10, 2, 4, 1, 3, 3, 0.5},
                      {34, 45, 21, 10, 11, 43, 49, 19, 50, 12, 32, 22, 48, 41, 45, 17, 46, 25, 57, 42}, false, true);
    const auto [momentos, cortantes] = pontosRotulados(c.model, c.results);
    nasDuasSuperficies(app, c, [&cortantes](const char* superficie, const ui::Canvas&, const ui::Canvas& v) {
        EXPECT_EQ(textos(v), textos(cortantes)) << superficie;
        for (const std::string& l : rotulosLongeDosPontos(v, cortantes))
            EXPECT_EQ(l.find(" 27.49"), std::string::npos) << superficie << ": " << l;
    });
}

// Seventeen spans of 1.5, 1, 3, 8, 1.5, 1.5, 0.5, 2, 1, 0.5, 0.5, 0.5, 1.5, 4, 5, 5 and 8 m, each under
// its own load of 10 to 60 kN/m: the shear "-32.87" at the foot of the jump over the support after
// the 0.5 m span, 3 pixels from the next jump, is shut in by its neighbours' labels and leaders in
// every order that starts from the values deepest inside, from the list's order, from the values
// left out and from those moved before the value that took their room. The orders again from the
// best of those, as long as a value is still left out, print it, on screen and on paper, and every
// other shear with it.
TEST(ContinuousBeamDrawings, AValueEveryOtherOrderLeftOutIsPrintedByTheOrdersFromTheBest)
{
    if (kSanitizedBuild)
        GTEST_SKIP() << "the shears of seventeen spans are tried in some sixty orders on each surface";
    ui::Application app;
    const ContinuousBeamCalculation c =
        vigaCalculada({1.5, 1, 3, 8, 1.5, 1.5, 0.5, 2, 1, 0.5, 0.5, 0.5, 1.5, 4, 5, 5, 8},
                      {10, 53, 60, 26, 26, 41, 48, 12, 19, 13, 36, 23, 49, 15, 54, 20, 42}, false, false);
    const auto [momentos, cortantes] = pontosRotulados(c.model, c.results);
    nasDuasSuperficies(app, c, [&cortantes](const char* superficie, const ui::Canvas&, const ui::Canvas& v) {
        EXPECT_EQ(textos(v), textos(cortantes)) << superficie;
        for (const std::string& l : rotulosLongeDosPontos(v, cortantes))
            EXPECT_EQ(l.find("-32.87"), std::string::npos) << superficie << ": " << l;
        EXPECT_EQ(ui::marksUnderValues(v), (std::vector<std::pair<std::string, std::string>>{})) << superficie;
    });
}

// The benchmark's largest beam: twenty spans of 3 to 6 m on supports of every kind, each under two
// load segments and a concentrated load, a moment applied at every node (59 moments to write).
ContinuousBeamCalculation maiorViga()
{
    std::vector<std::array<double, 2>> vaos;
    std::vector<std::array<double, 3>> apoios, nodais;
    std::vector<std::array<double, 4>> barras, segmentos;
    for (int i = 1; i <= 20; ++i) {
        const double L = 3 + (i % 4);
        vaos.push_back({L, 250000.0 + 1000 * i});
        barras.push_back({static_cast<double>(i), L / 3, 15.0 + i, 2.0});
        segmentos.push_back({static_cast<double>(i), 0, L / 2, 12.0});
        segmentos.push_back({static_cast<double>(i), L / 2, L / 2, 8.0});
    }
    for (int j = 1; j <= 21; ++j) {
        apoios.push_back({static_cast<double>(j), j % 2 ? 1.0 : 2.0, 5000.0 * (j % 3)});
        nodais.push_back({static_cast<double>(j), 5.0, j % 2 ? 1.0 : -1.0});
    }
    ContinuousBeamSnapshot s = testing::continuousBeam(vaos, apoios);
    s.phi = 2.5;
    s.initialMoments.assign(20, {-3.0, 4.0});
    testing::setLoads(s, nodais, barras, segmentos);
    return testing::calculated(s);
}

// The largest beam of the benchmark: twenty spans of 3 to 6 m on supports alternately simple and
// fixed, some of them elastic, each span under two load segments and a concentrated load, a force
// and a moment at every node and initial end moments: 59 values in its moment diagram, crowded
// round supports where the applied moments set the two end moments apart. On screen the orders by
// the points leave three out; the values apart along the vertical alone leave two out and stand 23
// far from their points untied, read as no point's. The diagram keeps its values by their points,
// where a reader pairs more of them with their points.
TEST(ContinuousBeamDrawings, TheValuesApartAlongTheVerticalOnlyWhereMoreAreReadByTheirPoints)
{
    if (kSanitizedBuild)
        GTEST_SKIP() << "the moments of twenty spans are tried in some sixty orders";
    ui::Application app;
    const ContinuousBeamCalculation c = maiorViga();
    const auto [momentos, cortantes] = pontosRotulados(c.model, c.results);
    ui::Canvas m(&app.textMetrics()), v(&app.textMetrics());
    m.setSurfaceSize(kLarguraDiagrama - 60, kAlturaDiagrama - 60);
    v.setSurfaceSize(kLarguraDiagrama - 60, kAlturaDiagrama - 60);
    DesenhaDiagramas(m, v, c.model, c.results);
    const std::size_t impressos = textos(m).size(), semPonto = rotulosLongeDosPontos(m, momentos).size();
    EXPECT_LE(momentos.size() - impressos + semPonto, 4u)
        << impressos << " of " << momentos.size() << ::testing::PrintToString(rotulosLongeDosPontos(m, momentos));
}

// Ten spans of 4, 7, 2, 2, 8, 2, 8, 5, 1 and 10 m, fixed at both ends, each under its own load of 11
// to 60 kN/m: the three-moment equations give the support between the two 2 m spans +23.01 kNm, the
// largest sagging moment of both. One value at one point, it is written once, by its point, on
// screen and on paper; written for each span, the second " 23.01" stood under the first, 192 twips
// from the point, untied.
TEST(ContinuousBeamDrawings, ASaggingMomentTwoSpansShareAtTheirSupportIsWrittenOnce)
{
    ui::Application app;
    const ContinuousBeamCalculation c =
        vigaCalculada({4, 7, 2, 2, 8, 2, 8, 5, 1, 10}, {44, 11, 16, 30, 21, 60, 12, 24, 18, 54}, true);
    const auto [momentos, cortantes] = pontosRotulados(c.model, c.results);
    nasDuasSuperficies(app, c, [&momentos](const char* superficie, const ui::Canvas& m, const ui::Canvas&) {
        const std::vector<std::string> t = textos(m);
        EXPECT_EQ(std::count(t.begin(), t.end(), ui::reportNumber(23.01)), 1) << superficie;
        EXPECT_EQ(t, textos(momentos)) << superficie;
        EXPECT_EQ(rotulosLongeDosPontos(m, momentos), std::vector<std::string>{}) << superficie;
    });
}

// A simple span of 10 m under 10 kN/m drawn as two bars, the node between them with no support.
// Bars of 4 and 6 m: V = 50 - 10 x, 10 kN at the node, the end of one bar and the start of the
// other, one value at one point, written once; M = 5 x (10 - x), the first bar's largest 120 kNm
// at the node, the second's 125 kNm at midspan. Bars of 5 and 5 m: the largest deflection of both
// is at the node (5 q L^4 / 384 EI = 13 mm, EI = 10^5 kNm2), written once.
TEST(ContinuousBeamDiagrams, AValueTwoBarsShareAtANodeWithNoSupportIsWrittenOnce)
{
    const auto c = calcula({{4, 1e6}, {6, 1e6}}, {{1, 1, 0}, {3, 1, 0}}, {{1, 0, 4, 10}, {2, 0, 6, 10}});
    Pictures p;
    nasDuasSuperficies(p.app, c, [](const char* superficie, const ui::Canvas& m, const ui::Canvas& v) {
        EXPECT_EQ(textos(v), (std::vector<std::string>{ui::reportNumber(10), ui::reportNumber(50), ui::reportNumber(-50)}))
            << superficie;
        EXPECT_EQ(textos(m), (std::vector<std::string>{ui::reportNumber(120), ui::reportNumber(125)})) << superficie;
        for (const ui::Canvas* d : {&m, &v}) {
            EXPECT_TRUE(ui::marksUnderValues(*d).empty()) << superficie << ::testing::PrintToString(ui::marksUnderValues(*d));
            EXPECT_TRUE(ui::leadersAcrossLines(*d).empty()) << superficie;
        }
    });

    const auto metades = calcula({{5, 1e6}, {5, 1e6}}, {{1, 1, 0}, {3, 1, 0}}, {{1, 0, 5, 10}, {2, 0, 5, 10}});
    ui::Canvas f(&p.app.textMetrics());
    f.setSurfaceSize(kLarguraDeformada, kAlturaDeformada);
    DesenhaDeformada(f, metades.model, metades.results);
    EXPECT_EQ(textos(f), textos(pontosDaDeformada(metades.model, metades.results)));
    EXPECT_EQ(textos(f).size(), 1u);
}

// Eleven spans of 10, 2, 5, 8, 10, 6, 1.5, 1, 2, 1 and 1 m, fixed at both ends, each under its own
// load of 20 to 57 kN/m: the last five spans' moments crowd by the axis. In the placings tried, some
// values are tied across the lines that shut their points in; a placing is judged on them as on
// those far from their points untied, and the orders go on from them: counted as well placed,
// the moment diagram took a placing that left " 7.63" 348 twips below its point, untied, where
// another order ties every value by its point.
TEST(ContinuousBeamDrawings, AValueTiedAcrossTheLinesRoundItsPointCountsAgainstItsOrder)
{
    ui::Application app;
    const ContinuousBeamCalculation c =
        vigaCalculada({10, 2, 5, 8, 10, 6, 1.5, 1, 2, 1, 1}, {57, 20, 48, 51, 55, 39, 37, 30, 33, 51, 52}, true);
    const auto [momentos, cortantes] = pontosRotulados(c.model, c.results);
    nasDuasSuperficies(app, c, [&momentos](const char* superficie, const ui::Canvas& m, const ui::Canvas&) {
        EXPECT_EQ(textos(m), textos(momentos)) << superficie;
        EXPECT_EQ(rotulosLongeDosPontos(m, momentos), std::vector<std::string>{}) << superficie;
        EXPECT_TRUE(ui::leadersAcrossLines(m).empty()) << superficie << ::testing::PrintToString(ui::leadersAcrossLines(m));
    });
}

// Fifteen spans of 10, 7, 1, 10, 5, 0.5, 0.5, 1, 6, 0.5, 1.5, 4, 10, 7 and 0.5 m, each under its own
// load of 14 to 58 kN/m: among the short spans a moment's point is shut in, and the orders that tie
// its value across the lines round it go on other ways than they would. The moments are placed as
// well as with no value tied so: one value far from its point untied and one leader running on from
// a line, the best found either way; taking the orders with leaders across alone, the diagram left
// two values far from their points untied. The shears, a fourth order tried once every value is
// printed, stand each by its point or tied to it by a leader that turns off the lines there (with
// three, " 207.37" stood 225 twips from its point untied and " 87.39" was tied by a leader running
// on from a line).
TEST(ContinuousBeamDrawings, LeadersAcrossTheLinesRoundAPointLeaveNoDiagramWorsePlaced)
{
    ui::Application app;
    const ContinuousBeamCalculation c =
        vigaCalculada({10, 7, 1, 10, 5, 0.5, 0.5, 1, 6, 0.5, 1.5, 4, 10, 7, 0.5},
                      {58, 35, 42, 34, 45, 23, 36, 23, 41, 14, 50, 21, 35, 30, 18});
    const auto [momentos, cortantes] = pontosRotulados(c.model, c.results);
    nasDuasSuperficies(app, c, [&](const char* superficie, const ui::Canvas& m, const ui::Canvas& v) {
        EXPECT_EQ(textos(m), textos(momentos)) << superficie;
        EXPECT_LE(rotulosLongeDosPontos(m, momentos).size(), 1u)
            << superficie << ::testing::PrintToString(rotulosLongeDosPontos(m, momentos));
        EXPECT_EQ(textos(v), textos(cortantes)) << superficie;
        EXPECT_EQ(rotulosLongeDosPontos(v, cortantes), std::vector<std::string>{}) << superficie;
        EXPECT_TRUE(ui::leadersAcrossLines(v).empty()) << superficie << ::testing::PrintToString(ui::leadersAcrossLines(v));
    });
}

// Twelve spans of 6, 2, 2, 0.5, 1.5, 1, 1.5, 1.5, 2, 4, 6 and 8 m, each under its own load of 13 to 58
// kN/m: among the short spans the ways out of some moments' points lead only against their
// neighbours' values, where no label finds room, and no place nearer its point than any other is
// clear; such a value is tied across the lines round its point (the placer's resort for a point shut
// in) rather than standing far from it untied, as three did.
TEST(ContinuousBeamDrawings, AValueWhoseWaysOutEndAgainstItsNeighboursIsTiedAcrossTheLines)
{
    ui::Application app;
    const ContinuousBeamCalculation c = vigaCalculada({6, 2, 2, 0.5, 1.5, 1, 1.5, 1.5, 2, 4, 6, 8},
                                                      {14, 57, 48, 33, 58, 38, 48, 44, 37, 29, 13, 28});
    const auto [momentos, cortantes] = pontosRotulados(c.model, c.results);
    nasDuasSuperficies(app, c, [&momentos](const char* superficie, const ui::Canvas& m, const ui::Canvas&) {
        EXPECT_EQ(textos(m), textos(momentos)) << superficie;
        EXPECT_EQ(rotulosLongeDosPontos(m, momentos), std::vector<std::string>{}) << superficie;
        EXPECT_TRUE(ui::leadersAcrossLines(m).empty()) << superficie << ::testing::PrintToString(ui::leadersAcrossLines(m));
    });
}

// Twenty spans of 1.5, 1, 5, 1.5, 7, 5, 5, 5, 0.5, 3, 0.5, 1.5, 0.5, 1.5, 0.5, 7, 1.5, 10, 7 and 7 m,
// each under its own load of 10 to 45 kN/m: among the short spans no leader reaches "-88.99" from any
// place within ten lines of its point, and every order left it 261 twips from it untied (three
// moments tied by leaders running on from a line); the last orders, tried where a value stands far
// untied, find one where every moment stands by its point or tied to it, one leader running on.
TEST(ContinuousBeamDrawings, AValueThatWouldStandFarUntiedIsTiedFromAfar)
{
    if (kSanitizedBuild)
        GTEST_SKIP() << "the same orders as the twenty spans of ALeaderRunningOnFromALineCountsAgainstItsOrder";
    ui::Application app;
    const ContinuousBeamCalculation c =
        vigaCalculada({1.5, 1, 5, 1.5, 7, 5, 5, 5, 0.5, 3, 0.5, 1.5, 0.5, 1.5, 0.5, 7, 1.5, 10, 7, 7},
                      {10, 30, 10, 20, 45, 45, 40, 40, 40, 30, 15, 45, 20, 45, 15, 30, 25, 15, 25, 40});
    const auto [momentos, cortantes] = pontosRotulados(c.model, c.results);
    nasDuasSuperficies(app, c, [&momentos](const char* superficie, const ui::Canvas& m, const ui::Canvas&) {
        EXPECT_EQ(textos(m), textos(momentos)) << superficie;
        EXPECT_EQ(rotulosLongeDosPontos(m, momentos), std::vector<std::string>{}) << superficie;
        EXPECT_LE(correndoDeUmaLinha(m, superficie).size(), 1u) << superficie;
    });
}

// Nineteen spans of 1, 1, 1.5, 1, 10, 5, 5, 10, 0.5, 7, 3, 3, 10, 2, 4, 7, 4, 8 and 8 m, fixed at the
// left, each under its own load of 14 to 59 kN/m: in the shear diagram the orders that put the
// values far from their points first left five of them far untied (" 127.81" 265 twips from its
// point, "-126.32" 510), each where a neighbour placed before it had taken its room, and their
// neighbours' room in turn once put first. Put just before the value whose label or leader stands
// nearest its point, one at a time, they leave one, on screen and on paper.
TEST(ContinuousBeamDrawings, AValueFarUntiedIsPlacedBeforeTheOneThatTookItsRoom)
{
    if (kSanitizedBuild)
        GTEST_SKIP() << "the twenty spans of ALeaderRunningOnFromALineCountsAgainstItsOrder are moved the same way";
    ui::Application app;
    const ContinuousBeamCalculation c =
        vigaCalculada({1, 1, 1.5, 1, 10, 5, 5, 10, 0.5, 7, 3, 3, 10, 2, 4, 7, 4, 8, 8},
                      {18, 16, 30, 14, 58, 30, 36, 24, 37, 47, 27, 20, 25, 59, 46, 35, 39, 37, 46}, true, false);
    const auto [momentos, cortantes] = pontosRotulados(c.model, c.results);
    nasDuasSuperficies(app, c, [&cortantes](const char* superficie, const ui::Canvas&, const ui::Canvas& v) {
        EXPECT_EQ(textos(v), textos(cortantes)) << superficie;
        EXPECT_LE(rotulosLongeDosPontos(v, cortantes).size(), 1u)
            << superficie << ::testing::PrintToString(rotulosLongeDosPontos(v, cortantes));
        EXPECT_TRUE(correndoDeUmaLinha(v, superficie).empty()) << superficie;
    });
}

// Eighteen spans of 1, 0.5, 7, 3, 1.5, 1.5, 3, 10, 7, 10, 3, 1.5, 1.5, 1, 1, 1.5, 1 and 0.5 m, and
// twenty of 1.5, 1, 5, 1.5, 7, 5, 5, 5, 0.5, 3, 0.5, 1.5, 0.5, 1.5, 0.5, 7, 1.5, 10, 7 and 7 m, each
// span under its own load: with four orders more once one printed every value, each run whole, the
// first's shears stood one far from its point untied and one tied by a leader running on from a line
// (three far untied on paper), and the second's left "-8.77" out; with thirteen more, each stopped
// where it falls behind and the next taken from what it placed, the first's shears stand each by its
// point or tied to it, and the second's are all printed, none far untied.
TEST(ContinuousBeamDrawings, TheOrdersAfterOneThatPrintsEveryValueStopWhereTheyFallBehind)
{
    if (kSanitizedBuild)
        GTEST_SKIP() << "the orders of the twenty spans of ALeaderRunningOnFromALineCountsAgainstItsOrder stop the same way";
    ui::Application app;
    for (const auto& [vaos, q, semCorrer] :
         {std::tuple<std::vector<double>, std::vector<double>, bool>{
              {1, 0.5, 7, 3, 1.5, 1.5, 3, 10, 7, 10, 3, 1.5, 1.5, 1, 1, 1.5, 1, 0.5},
              {15, 45, 15, 35, 15, 50, 25, 10, 25, 50, 30, 45, 45, 15, 40, 15, 15, 40}, true},
          std::tuple<std::vector<double>, std::vector<double>, bool>{
              {1.5, 1, 5, 1.5, 7, 5, 5, 5, 0.5, 3, 0.5, 1.5, 0.5, 1.5, 0.5, 7, 1.5, 10, 7, 7},
              {10, 30, 10, 20, 45, 45, 40, 40, 40, 30, 15, 45, 20, 45, 15, 30, 25, 15, 25, 40}, false}}) {
        const ContinuousBeamCalculation c = vigaCalculada(vaos, q);
        const auto [momentos, cortantes] = pontosRotulados(c.model, c.results);
        nasDuasSuperficies(app, c, [&](const char* superficie, const ui::Canvas&, const ui::Canvas& v) {
            EXPECT_EQ(textos(v), textos(cortantes)) << superficie;
            EXPECT_TRUE(rotulosLongeDosPontos(v, cortantes).empty())
                << superficie << ::testing::PrintToString(rotulosLongeDosPontos(v, cortantes));
            const std::vector<std::string> correm = correndoDeUmaLinha(v, superficie);
            if (semCorrer) {
                EXPECT_TRUE(correm.empty()) << superficie << ::testing::PrintToString(correm);
            }
        });
    }
}

// Eighteen spans of 10, 0.5, 1, 1, 1.5, 1.5, 7, 0.5, 7, 0.5, 1, 1.5, 7, 7, 1, 1.5, 5 and 1 m, and
// eighteen of 1.5, 0.5, 1.5, 1.5, 3, 3, 0.5, 3, 1, 3, 1.5, 3, 10, 1, 0.5, 1, 1 and 5 m, each span under
// its own load: the placing found for the shears on screen, drawn again on paper, left a shear out
// there (a value moved in at the paper's edge took the place of another), and the orders tried on
// paper found one whose leader tied from afar across the axis, its point having a way out once the
// diagram was finished, the check of leaders rejects. On paper as on screen every shear is printed
// and no leader crosses a line.
TEST(ContinuousBeamDrawings, APlacingServesAnotherCanvasWhereItPlacesAsWell)
{
    if (kSanitizedBuild)
        GTEST_SKIP() << "the placing kept on screen is tried on paper in ALeaderRunningOnFromALineCountsAgainstItsOrder";
    ui::Application app;
    for (const auto& [vaos, q] :
         {std::pair<std::vector<double>, std::vector<double>>{
              {10, 0.5, 1, 1, 1.5, 1.5, 7, 0.5, 7, 0.5, 1, 1.5, 7, 7, 1, 1.5, 5, 1},
              {50, 25, 45, 10, 15, 50, 25, 45, 15, 30, 45, 15, 25, 20, 45, 20, 15, 30}},
          std::pair<std::vector<double>, std::vector<double>>{
              {1.5, 0.5, 1.5, 1.5, 3, 3, 0.5, 3, 1, 3, 1.5, 3, 10, 1, 0.5, 1, 1, 5},
              {30, 15, 40, 30, 10, 20, 15, 35, 15, 15, 40, 35, 50, 35, 20, 30, 20, 15}}}) {
        const ContinuousBeamCalculation c = vigaCalculada(vaos, q);
        const auto [momentos, cortantes] = pontosRotulados(c.model, c.results);
        nasDuasSuperficies(app, c, [&cortantes](const char* superficie, const ui::Canvas&, const ui::Canvas& v) {
            EXPECT_EQ(textos(v), textos(cortantes)) << superficie;
            correndoDeUmaLinha(v, superficie);
        });
    }
}

// The largest beam's moments, drawn in the window and then on the report's page: the placing found
// on screen leaves three of the 59 values out there and on paper, where the orders tried on the
// page print all but one ("-36.83"). The page takes those orders' placing: a crowd left short of
// room on screen is not left short of it on paper too.
TEST(ContinuousBeamDrawings, APlacingFromAnotherCanvasGivesWayToOneThatPrintsMore)
{
    if (kSanitizedBuild)
        GTEST_SKIP() << "the moments of twenty spans are tried in some sixty orders on each surface";
    ui::Application app;
    const ContinuousBeamCalculation c = maiorViga();
    const auto [momentos, cortantes] = pontosRotulados(c.model, c.results);
    std::map<std::string, std::size_t> deixados;
    nasDuasSuperficies(app, c, [&](const char* superficie, const ui::Canvas& m, const ui::Canvas&) {
        deixados[superficie] = momentos.size() - textos(m).size();
    });
    EXPECT_LE(deixados["on paper"], 1u);
    EXPECT_LE(deixados["on paper"], deixados["on screen"]);
}

// Sixteen spans of 0.5, 10, 1, 3, 7, 1, 7, 6, 0.5, 4, 1, 1, 4, 0.5, 7 and 1 m on simple supports:
// the placing of the shears found on screen ties two values by leaders running on from a line,
// every value by its point. On paper it places as well as there; the orders tried there find
// another with one such leader and none far from its point untied. The page takes that one: a
// placing from another surface is kept only where the orders there pair no more values with their
// points, print no more and tie no fewer by leaders that run on.
TEST(ContinuousBeamDrawings, APlacingFromAnotherCanvasGivesWayToOneWithFewerLeadersRunningOn)
{
    if (kSanitizedBuild)
        GTEST_SKIP() << "the shears of sixteen spans are tried in many orders on each surface";
    ui::Application app;
    const ContinuousBeamCalculation c =
        vigaCalculada({0.5, 10, 1, 3, 7, 1, 7, 6, 0.5, 4, 1, 1, 4, 0.5, 7, 1},
                      {22, 58, 52, 38, 20, 30, 11, 32, 31, 30, 18, 27, 49, 19, 59, 56});
    const auto [momentos, cortantes] = pontosRotulados(c.model, c.results);
    std::map<std::string, std::pair<std::size_t, std::size_t>> contagem; // far untied, running on
    nasDuasSuperficies(app, c, [&, &cortantes = cortantes](const char* superficie, const ui::Canvas&, const ui::Canvas& v) {
        EXPECT_EQ(textos(v), textos(cortantes)) << superficie;
        contagem[superficie] = {rotulosLongeDosPontos(v, cortantes).size(), correndoDeUmaLinha(v, superficie).size()};
    });
    EXPECT_GT(contagem["on screen"].second, 0u); // the case the rule is for
    EXPECT_LT(contagem["on paper"].second, contagem["on screen"].second);
    EXPECT_LE(contagem["on paper"].first, contagem["on screen"].first);
}

// Sixteen spans of 1.5, 8, 6, 10, 10, 5, 2, 4, 0.5, 0.5, 1.5, 3, 4, 1.5, 1 and 4 m, fixed at the
// right: the hogging moments over the run of short spans fanned out in one or two rows left two
// far from their points untied and one tied by a leader running on from a line, on screen and on
// paper. In three rows, each leader running down between the labels of the rows inside, every
// moment stands by its point or is tied to it. On paper the page's own orders leave two far
// untied: the page keeps the screen's placing, every moment where it stands on screen or moved
// with the rows, which keep their room from the picture's edge (60 twips each way larger on paper).
TEST(ContinuousBeamDrawings, ACrowdTwoRowsDoNotHoldIsFannedOutInMoreAndKeptOnPaper)
{
    if (kSanitizedBuild)
        GTEST_SKIP() << "the moments of sixteen spans are tried in many orders and fans on each surface";
    ui::Application app;
    const ContinuousBeamCalculation c =
        vigaCalculada({1.5, 8, 6, 10, 10, 5, 2, 4, 0.5, 0.5, 1.5, 3, 4, 1.5, 1, 4},
                      {26, 48, 26, 51, 34, 46, 45, 19, 56, 47, 45, 58, 10, 42, 35, 29}, false, true);
    const auto [momentos, cortantes] = pontosRotulados(c.model, c.results);
    std::map<std::string, std::vector<std::tuple<std::string, double, double>>> onde;
    nasDuasSuperficies(app, c, [&, &momentos = momentos](const char* superficie, const ui::Canvas& m, const ui::Canvas&) {
        EXPECT_EQ(textos(m), textos(momentos)) << superficie;
        EXPECT_EQ(rotulosLongeDosPontos(m, momentos), std::vector<std::string>{}) << superficie;
        EXPECT_TRUE(correndoDeUmaLinha(m, superficie).empty()) << superficie;
        for (const ui::DrawOp& op : of(m, ui::DrawOp::Type::Text))
            onde[superficie].emplace_back(op.text, op.x1, op.y1);
    });
    const auto& tela = onde["on screen"];
    const auto& papel = onde["on paper"];
    ASSERT_EQ(papel.size(), tela.size());
    for (std::size_t k = 0; k < papel.size(); ++k) {
        const auto& [texto, x, y] = papel[k];
        EXPECT_EQ(texto, std::get<0>(tela[k]));
        EXPECT_LE(std::hypot(x - std::get<1>(tela[k]), y - std::get<2>(tela[k])), std::hypot(60, 60) + 1) << texto;
    }
}

// Eleven spans of 1.5, 10, 4, 3, 6, 2, 1.5, 6, 10, 10 and 1.5 m, fixed at both ends, each under its
// own load of 20 to 59 kN/m: between the hogging moments over the short spans no order found a place
// for " 25.25" within a line of its point or a leader's way to one, and it stood 235 twips from it
// untied, on screen and on paper. Fanned out in a row below the diagram and placed before the
// others, it is tied to its point, and every moment stands by its point or tied to it.
TEST(ContinuousBeamDrawings, AValueNoOrderPlacesByItsPointIsFannedOutClearOfTheDiagram)
{
    ui::Application app;
    const ContinuousBeamCalculation c = vigaCalculada({1.5, 10, 4, 3, 6, 2, 1.5, 6, 10, 10, 1.5},
                                                      {54, 49, 48, 40, 57, 59, 59, 20, 25, 47, 22}, true, true);
    const auto [momentos, cortantes] = pontosRotulados(c.model, c.results);
    nasDuasSuperficies(app, c, [&momentos](const char* superficie, const ui::Canvas& m, const ui::Canvas&) {
        EXPECT_EQ(textos(m), textos(momentos)) << superficie;
        EXPECT_EQ(rotulosLongeDosPontos(m, momentos), std::vector<std::string>{}) << superficie;
        EXPECT_TRUE(correndoDeUmaLinha(m, superficie).empty()) << superficie;
    });
}

// Seventeen spans of 1.5, 1, 2, 3, 10, 6, 3, 7, 6, 1, 3, 1.5, 0.5, 8, 1.5, 7 and 2 m, fixed at both
// ends, each under its own load of 10 to 59 kN/m: over the 1, 3, 1.5 and 0.5 m spans one shear was
// tied by a leader running on from the diagram's line, on screen and on paper, in every order and
// in every single row of a fan. Taken in turn into two rows, every shear stands by its point or is
// tied to it by a leader off every line.
TEST(ContinuousBeamDrawings, ACrowdNoRowHoldsIsFannedOutInTwoRows)
{
    ui::Application app;
    const ContinuousBeamCalculation c =
        vigaCalculada({1.5, 1, 2, 3, 10, 6, 3, 7, 6, 1, 3, 1.5, 0.5, 8, 1.5, 7, 2},
                      {21, 41, 44, 53, 59, 21, 56, 16, 26, 22, 29, 27, 11, 55, 56, 10, 24}, true, true);
    const auto [momentos, cortantes] = pontosRotulados(c.model, c.results);
    nasDuasSuperficies(app, c, [&cortantes](const char* superficie, const ui::Canvas&, const ui::Canvas& v) {
        EXPECT_EQ(textos(v), textos(cortantes)) << superficie;
        EXPECT_EQ(rotulosLongeDosPontos(v, cortantes), std::vector<std::string>{}) << superficie;
        EXPECT_TRUE(correndoDeUmaLinha(v, superficie).empty()) << superficie;
    });
}

// Twenty spans of 1, 3, 1.5, 0.5, 1, 0.5, 0.5, 1, 1.5, 1, 1.5, 0.5, 0.5, 1.5, 5, 0.5, 1, 1, 10 and
// 1 m, fixed at both ends, each under its own load of 11 to 58 kN/m, on paper: the shears of the
// run of short spans close round one another's points, and the best order leaves values out among
// more than a fan holds far untied and running on. The values left out, fanned out alone, take
// their places: one shear left out where three (" 25.37", " 12.54", " .59").
TEST(ContinuousBeamDrawings, TheValuesLeftOutAreFannedOutAloneAmongACrowdNoFanHolds)
{
    if (kSanitizedBuild)
        GTEST_SKIP() << "twenty spans placed in every order and fan, as the twenty of "
                        "ALeaderRunningOnFromALineCountsAgainstItsOrder";
    ui::Application app;
    const ContinuousBeamCalculation c =
        vigaCalculada({1, 3, 1.5, 0.5, 1, 0.5, 0.5, 1, 1.5, 1, 1.5, 0.5, 0.5, 1.5, 5, 0.5, 1, 1, 10, 1},
                      {51, 46, 34, 30, 49, 20, 48, 58, 21, 49, 31, 40, 25, 11, 54, 49, 13, 11, 30, 35}, true, true);
    const auto [momentos, cortantes] = pontosRotulados(c.model, c.results);
    ui::Canvas m(&app.textMetrics()), v(&app.textMetrics());
    m.setSurfaceSize(kLarguraDiagrama, kAlturaDiagrama);
    v.setSurfaceSize(kLarguraDiagrama, kAlturaDiagrama);
    DesenhaDiagramas(m, v, c.model, c.results);
    std::vector<std::string> faltam;
    std::ranges::set_difference(textos(cortantes), textos(v), std::back_inserter(faltam));
    EXPECT_LE(faltam.size(), 1u) << ::testing::PrintToString(faltam);
}

// Nineteen spans of 8, 3, 4, 4, 1, 5, 1, 2, 4, 6, 3, 4, 8, 3, 2, 5, 8, 1.5 and 10 m, fixed at the
// left, each under its own load of 14 to 60 kN/m: the hogging moments over the run of 1 to 6 m spans
// on the left stood stacked above one another, five moments far from their points untied ("-72.66"
// 522 twips, "-78.61", " 47.26", ...), and so did they fanned out at the rows' places alone. Each
// moved along its row to the nearest place a leader reaches, none stands so on paper, two on screen.
// Its shears stood four so; fanned out alone, two ("-54.62", "-105.14"); with the other values of
// their run, whose labels and leaders closed the fan's ways, one.
TEST(ContinuousBeamDrawings, AFannedOutValueTakesTheNearestPlaceOfItsRowALeaderReaches)
{
    if (kSanitizedBuild)
        GTEST_SKIP() << "nineteen spans placed in every order, as the twenty of ALeaderRunningOnFromALineCountsAgainstItsOrder";
    ui::Application app;
    const ContinuousBeamCalculation c =
        vigaCalculada({8, 3, 4, 4, 1, 5, 1, 2, 4, 6, 3, 4, 8, 3, 2, 5, 8, 1.5, 10},
                      {20, 49, 38, 55, 55, 41, 19, 33, 26, 14, 30, 31, 57, 34, 36, 55, 35, 36, 60}, true, false);
    const auto [momentos, cortantes] = pontosRotulados(c.model, c.results);
    nasDuasSuperficies(app, c, [&](const char* superficie, const ui::Canvas& m, const ui::Canvas& v) {
        EXPECT_EQ(textos(m), textos(momentos)) << superficie;
        EXPECT_LE(rotulosLongeDosPontos(m, momentos).size(), std::string(superficie) == "on paper" ? 0u : 2u)
            << superficie << ::testing::PrintToString(rotulosLongeDosPontos(m, momentos));
        EXPECT_EQ(textos(v), textos(cortantes)) << superficie;
        EXPECT_LE(rotulosLongeDosPontos(v, cortantes).size(), 1u)
            << superficie << ::testing::PrintToString(rotulosLongeDosPontos(v, cortantes));
    });
}

// Two seeded sets of beams of 3 to 10 spans of 0.5 to 10 m in any mix (0.5, 1, 1.5, 3, 5, 7 or 10
// m each), each span under its own uniform load of 10 to 50 kN/m, on simple supports, drawn as the
// windows show them (the picture less its borders) and as the report prints them (the picture's
// size): the moment and shear diagrams and the deflected shape write every value, each by its own
// point or tied to it, none farther than a line from it untied nor nearer another labelled point,
// over no mark of the drawing and with no line showing a minus before it, tied by no leader across
// or along a line; the loading and the beam's sketch hide no mark either. With the values placed in
// the list's order alone, the first set's diagrams left "-8.81" out, on screen and on paper alike,
// and seven values stood farther than a line from their points untied, five of them nearer another
// labelled point (a shear diagram written apart along the vertical); in the second, " 2.98" and
// " 19.84" stood 273 and 253 twips from theirs, and " 2.98" still 192 twips where the orders tried
// sought every value printed alone.
TEST(ContinuousBeamDrawings, MixedSpansWriteEveryValueByItsPoint)
{
    ui::Application app;
    const double comprimentos[] = {0.5, 1, 1.5, 3, 5, 7, 10};
    std::vector<std::string> falhas;
    auto le = [&falhas](const std::string& onde, const ui::Canvas& c) {
        for (const auto& [t, o] : ui::marksUnderValues(c))
            falhas.push_back(onde + ": " + t + " over a " + o);
        for (const auto& [t, o] : ui::leadersAcrossLines(c))
            falhas.push_back(onde + ": " + t + " tied across a " + o);
        for (const auto& [a, b] : ui::overlappingTexts(c))
            falhas.push_back(onde + ": " + b + " over " + a);
        for (const std::string& t : ui::textsPastEdge(c))
            falhas.push_back(onde + ": " + t + " past the edge");
    };
    for (const unsigned semente : {1u, 3u}) {
        std::mt19937 rng(semente);
        for (int k = 0; k < kVigasMistas; ++k) {
            const std::string nomeViga = "beam " + std::to_string(semente) + "." + std::to_string(k);
            const int n = 3 + static_cast<int>(rng() % 8);
            std::vector<std::array<double, 2>> vaos;
            std::vector<std::array<double, 3>> apoios;
            std::vector<std::array<double, 4>> cargas;
            for (int i = 1; i <= n; ++i) {
                vaos.push_back({comprimentos[rng() % 7], 360000});
                cargas.push_back({static_cast<double>(i), 0, vaos.back()[0], 10 + 5 * static_cast<double>(rng() % 9)});
            }
            for (int j = 1; j <= n + 1; ++j)
                apoios.push_back({static_cast<double>(j), 1, 0});
            ContinuousBeamSnapshot s = testing::continuousBeam(vaos, apoios);
            testing::setLoads(s, {}, {}, cargas);
            const ContinuousBeamCalculation c = testing::calculated(s);
            const auto [momentos, cortantes] = pontosRotulados(c.model, c.results);
            const std::vector<PontoRotulado> flechas = pontosDaDeformada(c.model, c.results);
            for (const auto& [superficie, folga] : {std::pair{"tela", 60.0}, std::pair{"papel", 0.0}}) {
                const std::string viga = nomeViga + " " + superficie;
                auto canvas = [&app](double largura, double altura, double borda) {
                    auto t = std::make_unique<ui::Canvas>(&app.textMetrics());
                    t->setSurfaceSize(largura - borda, altura - borda);
                    return t;
                };
                auto m = canvas(kLarguraDiagrama, kAlturaDiagrama, folga), v = canvas(kLarguraDiagrama, kAlturaDiagrama, folga);
                auto f = canvas(kLarguraDeformada, kAlturaDeformada, folga);
                DesenhaDiagramas(*m, *v, c.model, c.results);
                DesenhaDeformada(*f, c.model, c.results);
                for (const auto& [nome, desenho, pontos] : {std::tuple{"moments", m.get(), &momentos},
                                                            std::tuple{"shears", v.get(), &cortantes},
                                                            std::tuple{"deflections", f.get(), &flechas}}) {
                    const std::string onde = viga + " " + nome;
                    const std::vector<std::string> esperados = textos(*pontos);
                    if (textos(*desenho) != esperados)
                        falhas.push_back(onde + ": wrote " + ::testing::PrintToString(textos(*desenho)) + " of " +
                                         ::testing::PrintToString(esperados));
                    for (const std::string& l : rotulosLongeDosPontos(*desenho, *pontos))
                        falhas.push_back(onde + ": " + l);
                    le(onde, *desenho);
                }
            }
            for (FormaValor forma : {FormaValor::Numero, FormaValor::Texto}) {
                ui::Canvas carga(&app.textMetrics());
                carga.setSurfaceSize(kLarguraDesenhoCarregamento, kAlturaDesenhoCarregamento);
                DesenhaCarregamento(carga, s, forma);
                le(nomeViga + " loading", carga);
            }
            ui::Canvas esboco(&app.textMetrics());
            esboco.setSurfaceSize(kLarguraDesenhoViga, kAlturaDesenhoViga);
            desenhaVigaApoios(esboco, s);
            le(nomeViga + " sketch", esboco);
        }
    }
    EXPECT_EQ(falhas, std::vector<std::string>{});
}

} // namespace
} // namespace zirta::beams
