#include "beams/reports/ContinuousBeamReport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "Form8TestSupport.h"
#include "beams/windows/Form34.h"
#include "beams/windows/Form34b.h"
#include "beams/windows/Form34c.h"
#include "beams/windows/Form34c2.h"
#include "beams/windows/Form34d.h"
#include "beams/windows/Form34e.h"
#include "beams/windows/Form34f.h"
#include "beams/windows/Form34g.h"
#include "report/FormImprimir.h"

namespace zirta::beams {
namespace {

using testing::ArrangementProgram;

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
};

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
    // foot only; an empty Ig reads 0.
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

} // namespace
} // namespace zirta::beams
