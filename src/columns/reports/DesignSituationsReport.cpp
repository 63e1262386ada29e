/*
 * Prints the design situations of a column from two windows: the data boxes of Form35 and the
 * results held by Form35c, ending with one line per situation read from the result grid. One pair
 * of counters, linha and pagina, runs through the whole report, but three ways of printing move
 * it: inicio without a page rule, linhaRel through reportLine, and the grid loop with explicit
 * page breaks. Any new line must keep the pair in step in one of these ways. Nothing is
 * calculated, so the results shown are those the result window holds at the time of printing.
 */
#include "columns/reports/DesignSituationsReport.h"

#include <cstdint>

#include "columns/windows/DesignSituationsWindows.h"
#include "report/FormImprimir.h"
#include "toolkit/ClassicText.h"

namespace zirta::columns {

void ImprimeSituacoesPilares(report::FormImprimir& f)
{
    auto& w = f.app().form<Form35>();
    auto& r = f.app().form<Form35c>();
    f.TituloExemplo = f.Text2.text();
    f.TituloModulo = "Situações de Cálculo dos Pilares";
    std::int16_t linha = 0;
    std::int16_t pagina = 0;
    f.IniciaRelatorio(linha, pagina);

    // The first six lines always fall on page 1: no page break is looked for.
    auto inicio = [&](const std::vector<ui::PrintItem>& items) {
        // printLine leaves the counter where it is, so the line is counted by hand. A seventh line
        // added through this helper would still get no page rule.
        f.printLine(linha, pagina, items);
        ++linha;
    };
    auto linhaRel = [&](const std::vector<ui::PrintItem>& items) { f.reportLine(linha, pagina, items); };
    // Passes a text through its number and the report number format. An empty moment box therefore
    // prints as zero, while the boxes printed by their text stay blank.
    auto numero = [](const ui::TextBox& box) { return report::numero(ui::val(box.text())); };

    inicio({"Propriedades do concreto:"});
    inicio({"Resistência característica fck= ", w.Text1.text(), " MPa", ui::spc(5), "Módulo secante Ecs= ",
            w.Text2.text(), " MPa"});
    inicio({"Coeficiente de fluência= ", w.Text17.text()});
    inicio({" "});
    inicio({"Coeficientes parciais:  Gamac= ", w.Text3.text(), ui::spc(5), "Gamaf= ", w.Text4.text()});
    inicio({" "});

    linhaRel({"Dados da seção transversal:"});
    // The two options are tested one by one. A rectangle needs only its sides; the other shape
    // also prints the inertias and the area, which do not follow from hx and hy.
    if (w.Option1.value())
        linhaRel({"Seção retangular: hx= ", w.Text5.text(), " cm", ui::spc(5), "hy= ", w.Text6.text(), " cm"});
    if (w.Option2.value()) {
        linhaRel({"Seção não retangular: hx= ", w.Text5.text(), " cm", ui::spc(5), "hy= ", w.Text6.text(), " cm"});
        linhaRel({"Momentos de inércia: Ix= ", w.Text15.text(), " cm4", ui::spc(5), "Iy= ", w.Text16.text(),
                  " cm4"});
        linhaRel({"Área da seção transversal= ", w.Text7.text(), " cm2"});
    }
    linhaRel({" "});
    linhaRel({"Comprimentos de flambagem: Lex= ", w.Text8.text(), " m", ui::spc(5), "Ley= ", w.Text9.text(), " m"});
    linhaRel({" "});
    linhaRel({"Força normal de serviço: Fk= ", w.Text14.text(), " kN"});
    linhaRel({"Momentos iniciais na direção x: Max= ", numero(w.Text10), " kNm", ui::spc(5), "Mbx= ",
              numero(w.Text11), " kNm"});
    linhaRel({"Momentos iniciais na direção y: May= ", numero(w.Text12), " kNm", ui::spc(5), "Mby= ",
              numero(w.Text13), " kNm"});
    linhaRel({" "});
    linhaRel({" "});
    linhaRel({"RESULTADOS: "});
    linhaRel({" "});
    linhaRel({"Tipo de pilar: ", r.Text1.text()});
    linhaRel({" "});
    linhaRel({"Índices de esbeltez: Direção x= ", r.Text12.text(), ui::spc(5), "Direção y= ", r.Text13.text()});
    linhaRel({" "});
    // The y block further down repeats these four lines with boxes numbered five higher: eax comes
    // from Text2 and eay from Text7.
    linhaRel({"Excentricidades segundo a direção x:"});
    linhaRel({"Excentricidade acidental: eax= ", r.Text2.text(), " cm"});
    linhaRel({"Excentricidade de primeira ordem mínima: e1x,min= ", r.Text3.text(), " cm"});
    linhaRel({"Excentricidade de segunda ordem: e2x= ", r.Text5.text(), " cm"});
    linhaRel({"Excentricidade de fluência: ecx= ", r.Text6.text(), " cm"});
    linhaRel({" "});
    linhaRel({"Excentricidades segundo a direção y:"});
    linhaRel({"Excentricidade acidental: eay= ", r.Text7.text(), " cm"});
    linhaRel({"Excentricidade de primeira ordem mínima: e1y,min= ", r.Text8.text(), " cm"});
    linhaRel({"Excentricidade de segunda ordem: e2y= ", r.Text10.text(), " cm"});
    linhaRel({"Excentricidade de fluência: ecy= ", r.Text11.text(), " cm"});
    linhaRel({" "});
    linhaRel({" "});
    linhaRel({"EXCENTRICIDADES TOTAIS NAS SITUAÇÕES DE CÁLCULO:"});
    linhaRel({" "});

    // One line per situation: the page break is looked for before each line and after the last.
    ui::Grid& g = r.Grade1;
    // Row 0 is left out, so a grid of 5 rows gives situations 1 to 4 and a grid of one row gives
    // none.
    const int n = g.rows() - 1;
    for (int i = 1; i <= n; ++i) {
        report::FormImprimir::QuebraPagina(linha, pagina);
        // text() reads the current cell, so row and column must be set before each reading, and ex
        // is taken before the column moves on to ey. The loop leaves the grid's current cell at
        // the last row, column 2.
        g.setRow(i);
        g.setCol(1);
        const double ex = ui::val(g.text());
        g.setCol(2);
        const double ey = ui::val(g.text());
        f.printLine(linha, pagina, {"Situação de cálculo = ", report::numero(i), ui::tab(40), "ex = ",
                                    report::numero(ex), " cm", ui::tab(60), "ey = ", report::numero(ey), " cm"});
        ++linha;
    }
    // The loop ends with the counter raised past its last line, so the page must be tested once
    // more before the closing lines.
    report::FormImprimir::QuebraPagina(linha, pagina);
    linhaRel({" "});
    // The last line is not counted, as nothing follows it; endReport only needs the page reached.
    f.printLine(linha, pagina, {"Utilize o módulo apropriado para dimensionamento: flexo-compressão normal ou oblíqua."});

    f.endReport(pagina);
}

} // namespace zirta::columns
