#include "beams/reports/ContinuousBeamReport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Form8TestSupport.h"
#include "SweepShare.h"
#include "beams/windows/ContinuousBeamDrawings.h"
#include "beams/windows/Form34.h"
#include "beams/windows/Form34b.h"
#include "beams/windows/Form34c.h"
#include "beams/windows/Form34c2.h"
#include "beams/windows/Form34d.h"
#include "beams/windows/Form34e.h"
#include "beams/windows/Form34f.h"
#include "beams/windows/Form34g.h"
#include "report/FormImprimir.h"
#include "toolkit/ClassicText.h"
#include "toolkit/DrawingLabels.h"

namespace zirta::beams {
namespace {

using testing::ArrangementProgram;

// The counts of spans the sweeps over beams of 1 to 20 spans calculate and print: every one in the
// release build; under the sanitizers, many times slower, 1, 5, 9, 13, 17 and 20 (the placing of the
// crowded diagrams' values costs most of each).
std::vector<int> vaosDasVarreduras()
{
    std::vector<int> n;
    for (int k = 1; k <= 20; k += kSanitizedBuild ? 4 : 1)
        n.push_back(k);
    if (n.back() != 20)
        n.push_back(20);
    return n;
}

struct Viga {
    std::vector<std::array<std::string, 2>> vaos;     // length, inertia
    std::vector<std::array<std::string, 3>> apoios;   // node, type, Ig
    std::vector<std::array<std::string, 4>> uniformes; // span, b, c, p
};

Viga vaosIguais(int n, const std::string& ig = "")
{
    Viga v;
    for (int i = 1; i <= n; ++i) {
        v.vaos.push_back({"5", "5000"});
        v.uniformes.push_back({std::to_string(i), "0", "5", "10"});
    }
    for (int i = 1; i <= n + 1; ++i)
        v.apoios.push_back({std::to_string(i), "1", ig});
    return v;
}

struct ContinuousBeamReport : ArrangementProgram {
    void SetUp() override { app.show("Form34"); }

    // Fills the windows as typing would and calculates; the result tables are left by "&OK".
    void calcula(const Viga& v)
    {
        Form34& f = app.form<Form34>();
        f.Text1.setText("25");
        f.Text2.setText("25000");
        f.Text8.setText("1.5");
        f.Text3.setText(std::to_string(v.vaos.size()));
        f.Text4.setText(std::to_string(v.apoios.size()));
        f.Text5.setText("0");
        f.Text6.setText("0");
        f.Text7.setText(std::to_string(v.uniformes.size()));
        click("Form34.Command8");
        Form34b& b = app.form<Form34b>();
        for (std::size_t r = 0; r < v.vaos.size(); ++r)
            for (int c = 0; c < 2; ++c)
                b.Grade1.setTextMatrix(static_cast<int>(r) + 1, c + 1, v.vaos[r][static_cast<std::size_t>(c)]);
        for (std::size_t r = 0; r < v.apoios.size(); ++r)
            for (int c = 0; c < 3; ++c)
                b.Grade2.setTextMatrix(static_cast<int>(r) + 1, c + 1, v.apoios[r][static_cast<std::size_t>(c)]);
        click("Form34b.Command2");
        click("Form34.Command4");
        Form34c& l = app.form<Form34c>();
        for (std::size_t r = 0; r < v.uniformes.size(); ++r)
            for (int c = 0; c < 4; ++c)
                l.Grade3.setTextMatrix(static_cast<int>(r) + 1, c, v.uniformes[r][static_cast<std::size_t>(c)]);
        click("Form34c.Command2");
        click("Form34.Command3");
        EXPECT_EQ(nextMessage(), "");
    }

    // Every page of the preview as its printed lines ("y|text"); `desenhos` gets each page's drawing.
    std::vector<std::string> paginas(std::vector<std::string>* desenhos = nullptr)
    {
        EXPECT_TRUE(d.toolbar("Form34", "Imprimir"));
        EXPECT_TRUE(d.type("FormImprimir.Text2", "V1"));
        click("FormImprimir.Command1");
        report::FormImprimir& f = app.form<report::FormImprimir>();
        std::vector<std::string> out;
        for (;;) {
            out.push_back(f.Picture1.canvas().dumpPrintedLines());
            if (desenhos)
                desenhos->push_back(f.Picture1.canvas().dump());
            if (f.PaginaAtual >= f.NumeroPaginas || !f.Command5.enabled())
                break;
            click("FormImprimir.Command5");
        }
        click("FormImprimir.Command6");
        click("FormImprimir.Command3");
        return out;
    }

    // The sheets of the report as "Im&primir" prints it.
    std::vector<std::shared_ptr<const ui::CanvasImage>> folhas()
    {
        EXPECT_TRUE(d.toolbar("Form34", "Imprimir"));
        const std::size_t antes = app.keptPrints()->documents().size();
        click("FormImprimir.Command2");
        click("FormImprimir.Command3");
        const auto& docs = app.keptPrints()->documents();
        EXPECT_EQ(docs.size(), antes + 1);
        return docs.size() > antes ? docs.back().pages : std::vector<std::shared_ptr<const ui::CanvasImage>>{};
    }
};

// The headings and units lines of the four drawings.
const char* const kLegendas[] = {
    "CARREGAMENTO VERTICAL:",
    "Unidades: Vãos (m); Carga distribuída (kN/m); Carga concentrada (kN); Momento (kNm)",
    "DIAGRAMA DE MOMENTOS FLETORES (kNm):",
    "DIAGRAMA DE ESFORÇOS CORTANTES (kN):",
    "DEFORMADA DA VIGA:",
    "Flechas em mm",
};

// The heading and units lines printed with no drawing after them on their sheet, as "sheet: text".
std::vector<std::string> legendasSemDesenho(const std::vector<std::shared_ptr<const ui::CanvasImage>>& folhas)
{
    std::vector<std::string> soltas;
    for (std::size_t k = 0; k < folhas.size(); ++k) {
        std::vector<std::string> pendentes;
        for (const ui::DrawOp& op : folhas[k]->ops) {
            if (op.type == ui::DrawOp::Type::Picture)
                pendentes.clear();
            else if (op.type == ui::DrawOp::Type::Text &&
                     std::find(std::begin(kLegendas), std::end(kLegendas), op.text) != std::end(kLegendas))
                pendentes.push_back(op.text);
        }
        for (const std::string& t : pendentes)
            soltas.push_back(std::to_string(k + 1) + ": " + t);
    }
    return soltas;
}

// The sheet (from 0) on which a text is printed, and the op; the sheet count when it is not.
std::pair<std::size_t, const ui::DrawOp*> ondeImpresso(const std::vector<std::shared_ptr<const ui::CanvasImage>>& folhas,
                                                       const std::string& texto)
{
    for (std::size_t k = 0; k < folhas.size(); ++k)
        for (const ui::DrawOp& op : folhas[k]->ops)
            if (op.type == ui::DrawOp::Type::Text && op.text == texto)
                return {k, &op};
    return {folhas.size(), nullptr};
}

bool tem(const std::string& pagina, const std::string& texto) { return pagina.find(texto) != std::string::npos; }
int vezes(const std::vector<std::string>& paginas, const std::string& texto)
{
    int n = 0;
    for (const std::string& p : paginas)
        for (std::size_t at = p.find(texto); at != std::string::npos; at = p.find(texto, at + 1))
            ++n;
    return n;
}

TEST_F(ContinuousBeamReport, FivePagesOfDataLoadsDiagramsResultsAndDeflections)
{
    calcula(vaosIguais(2));
    click("Form34d.Command2");
    std::vector<std::string> desenhos;
    const auto p = paginas(&desenhos);
    ASSERT_EQ(p.size(), 5u);
    EXPECT_TRUE(app.form<Form34>().enabled());
    EXPECT_TRUE(tem(p[0], "Módulo: Esforços em Vigas Contínuas"));
    EXPECT_TRUE(tem(p[0], "Resistência característica fck= 25 MPa"));
    EXPECT_TRUE(tem(p[0], "Vão  1 \tInércia=  5000  cm4"));
    EXPECT_TRUE(tem(p[0], "Engastamento elástico nos pilares: Não considerado"));
    EXPECT_TRUE(tem(p[0], "Momentos iniciais devidos ao vento: Não considerado"));
    EXPECT_TRUE(tem(p[1], "CARREGAMENTO VERTICAL:"));
    EXPECT_TRUE(tem(p[2], "DIAGRAMA DE ESFORÇOS CORTANTES (kN):"));
    EXPECT_TRUE(tem(desenhos[2], "-31.25 "));  // the support moment of the diagram
    EXPECT_TRUE(tem(p[3], "RESULTADOS:"));
    EXPECT_TRUE(tem(p[3], "c) MOMENTOS NOS APOIOS:"));
    EXPECT_TRUE(tem(p[3], "Apoio=  2 \tM= -31.25 kNm"));
    EXPECT_TRUE(tem(p[4], "Flechas em mm"));
    EXPECT_EQ(vezes(p, "... Continua"), 4);
    // One zero point in each span: nothing after "X2(m)= ".
    EXPECT_TRUE(tem(p[3], "|Vão=  1 \tX1(m)= 3.75\tX2(m)=\n"));
    EXPECT_TRUE(tem(p[3], "Vão=  2 \tX(m)= 3.15"));
}

// An initial moment at the inner support (Mb of span 1, -20 kNm), EI 1e4 kNm2: the deflected shape of
// the report closes at the support, and span 1's label is the largest deflection of the simple span
// under q and the end moment -31.25 - 20 kNm, w = q x (L^3 - 2 L x^2 + x^3) / (24 EI) + M x (L^2 - x^2)
// / (6 EI L): -1.325 mm at x = 4.1 m (the curve that missed the support was labelled 8.3 at its end).
TEST_F(ContinuousBeamReport, DeflectionWithAnInitialMomentClosesAtTheSupport)
{
    Viga v = vaosIguais(2);
    for (auto& vao : v.vaos)
        vao[1] = "100000";
    calcula(v);
    click("Form34d.Command2");
    click("Form34.Command12");
    app.form<Form34f>().Grade1.setTextMatrix(1, 2, "-20");
    click("Form34f.Command2");
    click("Form34.Command3");
    EXPECT_EQ(nextMessage(), "");
    click("Form34d.Command2");
    std::vector<std::string> desenhos;
    const auto p = paginas(&desenhos);
    ASSERT_EQ(p.size(), 5u);
    EXPECT_TRUE(tem(p[4], "DEFORMADA DA VIGA:"));
    EXPECT_TRUE(tem(desenhos[4], "\"-1.3 \""));
    EXPECT_FALSE(tem(desenhos[4], "\" 8.3 \""));
}

TEST_F(ContinuousBeamReport, OneSimpleSpanListsNoZeroPoint)
{
    calcula(vaosIguais(1));
    click("Form34d.Command2");
    const auto p = paginas();
    ASSERT_EQ(p.size(), 5u);
    EXPECT_FALSE(tem(p[3], "Pontos de momento nulo:"));
    EXPECT_TRUE(tem(p[3], "Pontos de momento máximo positivo:"));
    EXPECT_TRUE(tem(p[3], "Vão=  1 \tX(m)= 2.5"));
}

TEST_F(ContinuousBeamReport, DataOverTwoPagesAndElasticSupports)
{
    // 20 spans and 21 supports with Ig: the data part flows onto a second page, "... Continua" at its
    // foot only; an empty Ig reads 0. In the release build only: under the sanitizers the empty
    // pages' sweep prints the same beam of twenty spans with Ig (its diagrams tried in many orders).
    if (kSanitizedBuild)
        GTEST_SKIP() << "NoBeamGivesAnEmptyPage prints twenty spans with Ig under the sanitizers";
    Viga v = vaosIguais(20, "1000");
    v.apoios[3][2] = "";
    calcula(v);
    click("Form34d.Command2");
    const auto p = paginas();
    // Data on pages 1 and 2, loads on 3, diagrams on 4, results on 5 to 8, deflections on 9.
    ASSERT_EQ(p.size(), 9u);
    EXPECT_FALSE(tem(p[0], "... Continua"));
    EXPECT_TRUE(tem(p[1], "... Continua"));
    EXPECT_TRUE(tem(p[2], "CARREGAMENTO VERTICAL:"));
    EXPECT_TRUE(tem(p[4], "RESULTADOS:"));
    EXPECT_TRUE(tem(p[7], "... Continua"));
    EXPECT_TRUE(tem(p[8], "DEFORMADA DA VIGA:"));
    EXPECT_EQ(vezes(p, "... Continua"), 4);
    EXPECT_EQ(vezes(p, "Engastamento elástico nos pilares:\n"), 1);
    EXPECT_EQ(vezes(p, "Não considerado"), 1);  // the initial moments only
    EXPECT_EQ(vezes(p, "Inércia equivalente=  1000  cm3"), 20);
    EXPECT_EQ(vezes(p, "Apoio  4 \tNó=  4 \tInércia equivalente=  0  cm3"), 1);
}

// A page whose printed lines are all blank but for the mark "... Continua": nothing but the opening
// blank line of a page, or the mark of a part that ended on the page before.
bool vazia(const std::string& pagina)
{
    std::size_t inicio = 0;
    while (inicio < pagina.size()) {
        const std::size_t fim = pagina.find('\n', inicio);
        const std::string linha = pagina.substr(inicio, fim - inicio);
        const std::size_t barra = linha.find('|');
        const std::size_t texto = linha.find_first_not_of(" \t", barra == std::string::npos ? 0 : barra + 1);
        if (texto != std::string::npos && linha.compare(texto, std::string::npos, "... Continua") != 0)
            return false;
        inicio = fim == std::string::npos ? pagina.size() : fim + 1;
    }
    return true;
}

// "... Continua" on the last line of a page: the next part starts on the page after it, with no
// empty page between. Ten spans on eleven supports with Ig on two: 31 data lines, the mark on the
// page's last line. Twelve spans on thirteen supports: 75 result lines, 38 on one page and 37 on the
// next, the mark on that page's last line.
TEST_F(ContinuousBeamReport, AMarkOnTheLastLineOfAPageLeavesNoEmptyPage)
{
    struct Case {
        const char* what;
        int vaos;
        bool ig;
        std::size_t paginas;
        std::size_t carregamento, resultados, deformada; // page indexes (from 0)
    };
    const Case cases[] = {
        {"data part", 10, true, 6, 1, 3, 5},
        {"results part", 12, false, 6, 1, 3, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Viga v = vaosIguais(c.vaos);
        if (c.ig) {
            v.apoios[0][2] = "1000";
            v.apoios[5][2] = "2000";
        }
        calcula(v);
        click("Form34d.Command2");
        const auto p = paginas();
        ASSERT_EQ(p.size(), c.paginas);
        for (std::size_t k = 0; k < p.size(); ++k)
            EXPECT_FALSE(vazia(p[k])) << "page " << k + 1;
        EXPECT_TRUE(tem(p[c.carregamento - 1], "... Continua"));
        EXPECT_TRUE(tem(p[c.carregamento], "CARREGAMENTO VERTICAL:"));
        EXPECT_TRUE(tem(p[c.carregamento + 1], "DIAGRAMA DE MOMENTOS FLETORES (kNm):"));
        EXPECT_TRUE(tem(p[c.resultados], "RESULTADOS:"));
        EXPECT_TRUE(tem(p[c.deformada - 1], "c) MOMENTOS NOS APOIOS:"));
        EXPECT_TRUE(tem(p[c.deformada - 1], "... Continua"));
        EXPECT_TRUE(tem(p[c.deformada], "DEFORMADA DA VIGA:"));
        EXPECT_EQ(vezes(p, "... Continua"), 4);
    }
}

// A data part whose last line fills its page: 7 spans on 8 supports, Ig on every support and an
// initial moment on every span give 39 data lines. The mark stands at the foot of that full page and
// the loading follows on the next one: no page holds "... Continua" alone.
TEST_F(ContinuousBeamReport, ADataPartThatFillsItsPageLeavesNoPageWithTheMarkAlone)
{
    calcula(vaosIguais(7, "1000"));
    click("Form34d.Command2");
    Form34f& m = app.form<Form34f>();
    for (int i = 1; i <= 7; ++i)
        m.Grade1.setTextMatrix(i, 1, "2");
    const auto p = paginas();
    ASSERT_GE(p.size(), 2u);
    for (std::size_t k = 0; k < p.size(); ++k)
        EXPECT_FALSE(vazia(p[k])) << "page " << k + 1;
    EXPECT_TRUE(tem(p[0], "Vão  7 \tMa=  2  kNm"));
    EXPECT_TRUE(tem(p[0], "... Continua"));
    EXPECT_TRUE(tem(p[1], "CARREGAMENTO VERTICAL:"));
    EXPECT_EQ(vezes(p, "... Continua"), 4);
}

// Every beam of 1 to 20 spans on one more support, with and without elastic supports: no page of
// the report is empty, and the four marks stand one on each part's last page. Under the sanitizers
// the shortest, a middle one and the longest: the diagrams' values of equal spans are tried in many
// orders and fans on screen and on the page.
TEST_F(ContinuousBeamReport, NoBeamGivesAnEmptyPage)
{
    for (const int n : kSanitizedBuild ? std::vector<int>{1, 9, 20} : vaosDasVarreduras())
        for (bool ig : {false, true}) {
            SCOPED_TRACE(std::to_string(n) + (ig ? " spans, Ig" : " spans"));
            calcula(vaosIguais(n, ig ? "1000" : ""));
            click("Form34d.Command2");
            const auto p = paginas();
            for (std::size_t k = 0; k < p.size(); ++k)
                EXPECT_FALSE(vazia(p[k])) << "page " << k + 1;
            EXPECT_EQ(vezes(p, "... Continua"), 4);
            EXPECT_TRUE(tem(p.back(), "DEFORMADA DA VIGA:"));
        }
}

// Each grid the report reads is left on the last cell read, as the grid control reads a cell by
// making it current: the data grids on their last row, the open result tables too.
TEST_F(ContinuousBeamReport, TheGridsAreLeftOnTheLastCellRead)
{
    struct Esperado {
        const char* grade;
        int linha, coluna;
    };
    // Two spans on three supports; no Ig and no initial moment, so the lists are only checked.
    calcula(vaosIguais(2));
    click("Form34d.Command2");
    Form34b& b = app.form<Form34b>();
    Form34f& m = app.form<Form34f>();
    Form34d& t = app.form<Form34d>();
    Form34e& e = app.form<Form34e>();
    const std::pair<const char*, ui::Grid*> grades[] = {
        {"Form34b.Grade1", &b.Grade1}, {"Form34b.Grade2", &b.Grade2}, {"Form34f.Grade1", &m.Grade1},
        {"Form34e.Grade1", &e.Grade1}, {"Form34e.Grade2", &e.Grade2}, {"Form34d.Grade4", &t.Grade4},
    };
    for (const auto& [nome, g] : grades) {
        g->setRow(1);
        g->setCol(g->fixedCols() < g->cols() ? g->fixedCols() : 0);
    }
    const Esperado esperados[] = {
        {"Form34b.Grade1", 2, 2}, // inertias of the spans
        {"Form34b.Grade2", 3, 3}, // Ig of the supports
        {"Form34f.Grade1", 2, 2}, // Ma, Mb of the spans
        {"Form34e.Grade1", 2, 2}, // zero-moment points
        {"Form34e.Grade2", 2, 1}, // largest-moment points
        {"Form34d.Grade4", 3, 4}, // design forces: V, M(+) of the spans, M(-) of the supports
    };
    paginas();
    for (std::size_t k = 0; k < std::size(esperados); ++k) {
        SCOPED_TRACE(esperados[k].grade);
        EXPECT_EQ(grades[k].second->row(), esperados[k].linha);
        EXPECT_EQ(grades[k].second->col(), esperados[k].coluna);
    }
    // The cells keep their texts; the grids of the windows closed since are not created again.
    EXPECT_EQ(b.Grade1.text(), "5000");
    click("Form34.Command10");
    ASSERT_TRUE(d.close("Form34e"));
    t.Grade4.setRow(1);
    t.Grade4.setCol(0);
    paginas();
    EXPECT_EQ(app.find("Form34e"), nullptr);
    EXPECT_EQ(t.Grade4.row(), 3);
    EXPECT_EQ(t.Grade4.col(), 4);
}

TEST_F(ContinuousBeamReport, ClosedResultWindowsAndLaterLoadDrawingsChangeNothing)
{
    calcula(vaosIguais(2));
    ASSERT_TRUE(d.close("Form34d"));
    std::vector<std::string> desenhosAntes, desenhosDepois;
    const auto antes = paginas(&desenhosAntes);
    // The result windows closed by their close boxes, the loads drawn again after an edit.
    click("Form34.Command10");
    ASSERT_TRUE(d.close("Form34e"));
    click("Form34.Command4");
    app.form<Form34c>().Grade3.setTextMatrix(1, 3, "99");
    click("Form34c.Command1");
    ASSERT_TRUE(d.close("Form34c2"));
    click("Form34c.Command2");
    EXPECT_EQ(app.find("Form34e"), nullptr);
    EXPECT_EQ(app.find("Form34c2"), nullptr);
    const auto depois = paginas(&desenhosDepois);
    EXPECT_EQ(antes, depois);
    EXPECT_EQ(desenhosAntes, desenhosDepois);
    EXPECT_EQ(app.find("Form34e"), nullptr);
    EXPECT_EQ(app.find("Form34c2"), nullptr);
    EXPECT_EQ(app.find("Form34d"), nullptr);
}

// The result tables closed by their close box: "Deformada" stays disabled, "Diagramas" draws its
// labels from the results and fills its tables again.
TEST_F(ContinuousBeamReport, DiagramsAfterTheResultTablesWereClosed)
{
    calcula(vaosIguais(2));
    ASSERT_TRUE(d.close("Form34d"));
    Form34& f = app.form<Form34>();
    EXPECT_FALSE(f.Command1.enabled());
    ASSERT_TRUE(f.Command10.enabled());
    click("Form34.Command10");
    EXPECT_EQ(app.find("Form34d"), nullptr);
    const Form34e& e = app.form<Form34e>();
    EXPECT_TRUE(e.visible());
    EXPECT_TRUE(e.Picture1.canvas().hasPrintedLine("-31.25"));
    EXPECT_EQ(e.Grade2.textMatrix(1, 1), "1.85");
    ASSERT_TRUE(d.close("Form34e"));
    click("Form34.Command10");
    EXPECT_EQ(app.form<Form34e>().Grade2.textMatrix(2, 1), "3.15");
    EXPECT_TRUE(app.form<Form34>().Toolbar1.button("Imprimir").enabled());
}

// The texts the diagrams of the last calculation write, sorted: each support moment once (no
// moment is applied at a node here), each span's largest moment (once where two spans' largest is
// the sagging moment over the support between them), each end shear other than 0.
std::pair<std::vector<std::string>, std::vector<std::string>> valoresDosDiagramas(const Form34& f)
{
    std::vector<std::string> momentos, cortantes;
    std::string noApoio; // the largest moment of the span before, where it stands at its right end
    for (std::size_t i = 0; i < f.resultados.vaos.size(); ++i) {
        const ValoresExtremidadeVao e = valoresExtremidade(f.resultados.vaos[i]);
        if (i == 0 && e.Ma < -0.1)
            momentos.push_back(ui::reportNumber(e.Ma));
        if (e.Mb < -0.1)
            momentos.push_back(ui::reportNumber(e.Mb));
        const ContinuousSpanResult& vao = f.resultados.vaos[i];
        const double m = ui::arredondaValor(vao.MomentoPositivo, 100);
        if (m > 0 && !(std::fabs(vao.AbscissaMomentoMaximo) < 1e-6 && ui::reportNumber(m) == noApoio))
            momentos.push_back(ui::reportNumber(m));
        noApoio = m > 0 && std::fabs(vao.AbscissaMomentoMaximo - f.modelo.ComprimentoVao[i]) < 1e-6 ? ui::reportNumber(m) : "";
        for (const double v : {e.Va, e.Vb})
            if (v != 0)
                cortantes.push_back(ui::reportNumber(v));
    }
    std::sort(momentos.begin(), momentos.end());
    std::sort(cortantes.begin(), cortantes.end());
    return {momentos, cortantes};
}

// The texts of a drawing, sorted, and what a reader finds wrong in it: a value over a mark or with
// a minus it has not, a leader across or along a line, two values on one spot.
struct Lido {
    std::vector<std::string> textos, faltas;
};
Lido lido(const std::vector<ui::DrawOp>& ops, const ui::TextMetrics& m)
{
    Lido l;
    for (const ui::DrawOp& op : ops)
        if (op.type == ui::DrawOp::Type::Text)
            l.textos.push_back(op.text);
    std::sort(l.textos.begin(), l.textos.end());
    for (const auto& [t, o] : ui::marksUnderValues(ops, m))
        l.faltas.push_back(t + " over a " + o);
    for (const auto& [t, o] : ui::leadersAcrossLines(ops, m))
        l.faltas.push_back(t + " tied across a " + o);
    for (const auto& [a, b] : ui::overlappingTexts(ops, m))
        l.faltas.push_back(b + " over " + a);
    return l;
}

// Twenty spans of 5, 1, 7, 10, 7, 5, 3, 0.5, 0.5, 10, 3, 5, 1, 10, 10, 1.5, 1, 3, 1 and 1.5 m, each under
// 25 kN/m, on simple supports: "Diagramas de esforços" (the pictures of Form34e) and the printed sheet
// of the diagrams write every moment and every end shear, each as its result table shows it, over no
// mark, tied by no leader across a line. Placed in the list's order alone, the values of the short
// spans closed round the points of their neighbours: the shear diagram left out " 131.4",
// "-33.76", " 20.72" and "-16.78" on screen and three of them on paper.
TEST_F(ContinuousBeamReport, TwentyMixedSpansWriteEveryShearOnScreenAndOnPaper)
{
    Viga v;
    const double vaos[] = {5, 1, 7, 10, 7, 5, 3, 0.5, 0.5, 10, 3, 5, 1, 10, 10, 1.5, 1, 3, 1, 1.5};
    for (std::size_t i = 0; i < std::size(vaos); ++i) {
        const std::string L = ui::plainText(vaos[i]);
        v.vaos.push_back({L, "5000"});
        v.uniformes.push_back({std::to_string(i + 1), "0", L, "25"});
    }
    for (std::size_t j = 1; j <= std::size(vaos) + 1; ++j)
        v.apoios.push_back({std::to_string(j), "1", ""});
    calcula(v);
    const auto [momentos, cortantes] = valoresDosDiagramas(app.form<Form34>());
    ASSERT_EQ(cortantes.size(), 40u);
    for (const char* t : {" 131.4 ", "-33.76 ", " 20.72 ", "-16.78 "})
        EXPECT_EQ(std::count(cortantes.begin(), cortantes.end(), t), 1) << t;

    const ui::TextMetrics& m = app.textMetrics();
    const Form34e& e = app.form<Form34e>();
    const Lido telaM = lido(e.Picture1.canvas().ops(), m), telaV = lido(e.Picture2.canvas().ops(), m);
    EXPECT_EQ(telaM.textos, momentos);
    EXPECT_EQ(telaV.textos, cortantes);
    EXPECT_EQ(telaM.faltas, std::vector<std::string>{});
    EXPECT_EQ(telaV.faltas, std::vector<std::string>{});

    click("Form34d.Command2");
    const auto sheets = folhas();
    // The two pictures after their headings on the sheet of the diagrams.
    std::vector<const ui::CanvasImage*> desenhos;
    bool titulo = false;
    for (const auto& sheet : sheets)
        for (const ui::DrawOp& op : sheet->ops) {
            if (op.type == ui::DrawOp::Type::Text && op.text == "DIAGRAMA DE MOMENTOS FLETORES (kNm):")
                titulo = true;
            else if (titulo && op.type == ui::DrawOp::Type::Picture && desenhos.size() < 2)
                desenhos.push_back(op.picture.get());
        }
    ASSERT_EQ(desenhos.size(), 2u);
    const Lido papelM = lido(desenhos[0]->ops, m), papelV = lido(desenhos[1]->ops, m);
    EXPECT_EQ(papelM.textos, momentos);
    EXPECT_EQ(papelV.textos, cortantes);
    EXPECT_EQ(papelM.faltas, std::vector<std::string>{});
    EXPECT_EQ(papelV.faltas, std::vector<std::string>{});
}

// On paper a drawing that does not fit on the rest of a sheet takes its heading and units lines
// onto the next sheet with it. The worked two spans: the shear diagram's heading stood at the foot
// of sheet 1, its drawing on sheet 2. Seven spans with elastic supports and initial moments: the
// data fill 32 lines of sheet 1 and the loading's heading and units were left under them.
TEST_F(ContinuousBeamReport, OnPaperADrawingKeepsItsHeadingOnItsSheet)
{
    struct Case {
        const char* what;
        int vaos;
        bool ig, momentos;
        const char* titulo;      // the heading that went onto the next sheet
        const char* unidades;    // its units line, or ""
        std::size_t folhas;
    };
    const Case cases[] = {
        {"two spans", 2, false, false, "DIAGRAMA DE ESFORÇOS CORTANTES (kN):", "", 2},
        {"seven spans", 7, true, true, "CARREGAMENTO VERTICAL:", kLegendas[1], 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        calcula(vaosIguais(c.vaos, c.ig ? "1000" : ""));
        click("Form34d.Command2");
        if (c.momentos) {
            for (int i = 1; i <= c.vaos; ++i)
                app.form<Form34f>().Grade1.setTextMatrix(i, 1, "2");
        }
        const auto sheets = folhas();
        ASSERT_EQ(sheets.size(), c.folhas);
        EXPECT_EQ(legendasSemDesenho(sheets), std::vector<std::string>{});
        // The heading opens sheet 2 (below its page number), its drawing under it.
        const auto [folha, titulo] = ondeImpresso(sheets, c.titulo);
        ASSERT_EQ(folha, 1u);
        const ui::DrawOp* desenho = nullptr;
        for (const ui::DrawOp& op : sheets[1]->ops)
            if (!desenho && op.type == ui::DrawOp::Type::Picture)
                desenho = &op;
        ASSERT_NE(desenho, nullptr);
        EXPECT_NEAR(titulo->y1, 2 * 1440 / 2.54, 1e-6);
        EXPECT_GT(desenho->y1, titulo->y1);
        if (*c.unidades) {
            const auto [f, unidades] = ondeImpresso(sheets, c.unidades);
            EXPECT_EQ(f, 1u);
            ASSERT_NE(unidades, nullptr);
            EXPECT_GT(unidades->y1, titulo->y1);
            EXPECT_LT(unidades->y1, desenho->y1);
        }
    }
}

// No beam of 1 to 20 spans, with or without elastic supports, prints a drawing's heading or units
// line on a sheet without its drawing. In the release build only: under the sanitizers the empty
// pages' sweep prints the same beams.
TEST_F(ContinuousBeamReport, OnPaperNoHeadingIsLeftWithoutItsDrawing)
{
    if (kSanitizedBuild)
        GTEST_SKIP() << "NoBeamGivesAnEmptyPage prints the same beams under the sanitizers";
    for (const int n : vaosDasVarreduras())
        for (bool ig : {false, true}) {
            SCOPED_TRACE(std::to_string(n) + (ig ? " spans, Ig" : " spans"));
            calcula(vaosIguais(n, ig ? "1000" : ""));
            click("Form34d.Command2");
            const auto sheets = folhas();
            EXPECT_EQ(legendasSemDesenho(sheets), std::vector<std::string>{});
            for (const char* t : kLegendas)
                EXPECT_LT(ondeImpresso(sheets, t).first, sheets.size()) << t;
        }
}

} // namespace
} // namespace zirta::beams
