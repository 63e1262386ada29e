/*
 * Prints the serviceability report of a reinforced concrete beam: materials, section, span, loads,
 * end moments, then deflections and crack widths. Inputs and results are read from three windows
 * and no result is calculated here. Text flows through one Pages object, whose counters decide on
 * which page each line falls. The head of the report is short and runs without page breaks; from
 * the loads on, the length depends on the data and breaks are requested line by line. The page
 * reached at the end is passed on as the total.
 */
#include "beams/reports/ServiceabilityReport.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "beams/windows/Form39.h"
#include "beams/windows/Form39b.h"
#include "beams/windows/Form39c.h"
#include "report/FormImprimir.h"
#include "toolkit/ClassicText.h"

namespace zirta::beams {

namespace {

using Items = std::vector<ui::PrintItem>;

// The line counter and page counter of one run, and the page rule of this report: from the loads on,
// each line first asks for a page break; every line is printed only on its own page and counted
// after it is printed (or skipped).
struct Pages {
    report::FormImprimir& f;
    std::int16_t linha = 0;
    std::int16_t pagina = 0;
    // Stays false through the head of the report, then is set once and not cleared.
    bool paged = false;

    // The break is requested before printing, because it may change the page the line belongs to.
    // The count advances even for a line that is not printed; otherwise the lines after it would
    // land on the wrong page.
    void line(const Items& items)
    {
        if (paged)
            report::FormImprimir::QuebraPagina(linha, pagina);
        f.printLine(linha, pagina, items);
        linha = static_cast<std::int16_t>(linha + 1);
    }
};

} // namespace

void ImprimeEstadosUtilizacao(report::FormImprimir& f)
{
    Form39& w = f.app().form<Form39>();
    Form39b& cargas = f.app().form<Form39b>();
    Form39c& res = f.app().form<Form39c>();

    f.TituloExemplo = f.Text2.text();
    f.TituloModulo = "Estados Limites de Utilização em Vigas de Concreto Armado";
    Pages p{f};
    f.IniciaRelatorio(p.linha, p.pagina);

    p.line({"Propriedades dos materiais:"});
    p.line({"Concreto:"});
    p.line({"Resistência característica fck= ", w.Text1.text(), " MPa", ui::tab(60), "Módulo secante Ecs= ",
            w.Text2.text(), " MPa"});
    p.line({"Coeficiente de fluência= ", w.Text3.text(), ui::tab(60), "Deformação imposta= ", w.Text4.text()});
    p.line({"Aço: Módulo de elasticidade Es= ", w.Text5.text(), " GPa"});
    p.line({" "});
    // The option chosen decides which boxes are read, since each section type has its own set,
    // including the bar diameter list. The rectangular block takes five lines and the T block six.
    if (w.Option1.value()) {
        p.line({"Dimensões da seção retangular:"});
        p.line({"Largura b= ", w.Text9.text(), " cm", ui::tab(50), "Altura h= ", w.Text10.text(), " cm"});
        p.line({"Distância d'= ", w.Text11.text(), " cm", ui::tab(50), "Distância d''= ", w.Text14.text(), " cm"});
        p.line({"Armadura tracionada As= ", w.Text13.text(), " cm2", ui::tab(50), "Armadura comprimida As'= ",
                w.Text12.text(), " cm2"});
        p.line({"Diâmetro das barras tracionadas= ", w.List1.text(), " mm"});
    }
    if (w.Option2.value()) {
        p.line({"Dimensões da seção T:"});
        p.line({"Largura da mesa bf= ", w.Text15.text(), " cm", ui::tab(50), "Espessura da mesa hf= ",
                w.Text16.text(), " cm"});
        p.line({"Largura da nervura bw= ", w.Text17.text(), " cm", ui::tab(50), "Altura total h= ", w.Text18.text(),
                " cm"});
        p.line({"Distância d'= ", w.Text19.text(), " cm", ui::tab(50), "Distância d''= ", w.Text20.text(), " cm"});
        p.line({"Armadura tracionada As= ", w.Text21.text(), " cm2", ui::tab(50), "Armadura comprimida As'= ",
                w.Text22.text(), " cm2"});
        p.line({"Diâmetro das barras tracionadas= ", w.List2.text(), " mm"});
    }
    p.line({" "});
    p.line({"Vão da viga= ", w.Text8.text(), " m"});
    p.line({" "});
    p.line({"Dados do carregamento:"});
    // Set before the blank line, so that line already asks for a break. Up to here 15 lines were
    // counted for a rectangular section, or 16 for a T section, beyond what IniciaRelatorio left
    // in the counter.
    p.paged = true;
    p.line({" "});

    // A count edited after the last calculation may name rows the grid does not have: the lists stop
    // at the grid's last row.
    const int nu = ui::cInt(ui::val(w.Text6.text())).value_or(0);
    // A count that does not convert becomes 0, and a count of 0 or less leaves out the whole
    // block: title, column heads and closing blank.
    const int nc = ui::cInt(ui::val(w.Text7.text())).value_or(0);
    if (nu > 0) {
        p.line({"Cargas uniformemente distribuídas"});
        p.line({"Início", ui::tab(30), "Comprimento", ui::tab(50), "Valor"});
        // Distributed loads are in Grade2 and concentrated ones in Grade1. Both arrive as the same
        // row type, so the meaning of c0, c1 and c2 comes from the block: start, length and value
        // here.
        for (const ServiceLoadRow& r : Form39b::linhas(cargas.Grade2, nu))
            p.line({report::numero(r.c0), " m", ui::tab(30), report::numero(r.c1), " m", ui::tab(50),
                    report::numero(r.c2), " kN/m"});
        p.line({" "});
    }
    if (nc > 0) {
        p.line({"Cargas concentradas no vão"});
        p.line({"Posição", ui::tab(30), "Força", ui::tab(50), "Momento"});
        // Here the three columns are position, force and moment.
        for (const ServiceLoadRow& r : Form39b::linhas(cargas.Grade1, nc))
            p.line({report::numero(r.c0), " m", ui::tab(30), report::numero(r.c1), " kN", ui::tab(50),
                    report::numero(r.c2), " kNm"});
        p.line({" "});
    }
    const double xa = ui::val(cargas.Text1.text());
    const double xb = ui::val(cargas.Text2.text());
    // One moment other than 0 is enough to print both: with XA 0 and XB 12 the line shows the two
    // values. An infinite value also passes this test, which is why the number format needs the
    // check below.
    if (xa != 0 || xb != 0) {
        // The end-moment boxes take any length and may be edited after the calculation, like every
        // box whose text the report prints: a value beyond the range of numbers is printed as typed.
        auto momento = [](double x, const ui::TextBox& box) {
            return std::isfinite(x) ? report::numero(x) : ui::PrintItem(box.text());
        };
        p.line({"Momentos nas extremidades do vão"});
        p.line({"Esquerda: XA= ", momento(xa, cargas.Text1), " kNm", ui::spc(5), "Direita: XB= ", momento(xb, cargas.Text2),
                "kNm"});
    }
    p.line({" "});
    p.line({"RESULTADOS DA ANÁLISE:"});
    p.line({" "});
    p.line({"Flecha no meio do vão:"});
    p.line({"Método do Eurocode 2:", ui::tab(50), "Wtot= ", res.Text8.text(), " mm"});
    // The two CEB deflections are printed for the rectangular section only; a T section goes
    // straight from Eurocode 2 to NBR-6118.
    if (w.Option1.value()) {
        p.line({"Método bilinear do CEB:", ui::tab(50), "Wtot= ", res.Text1.text(), " mm"});
        p.line({"Fórmula prática do CEB/90:", ui::tab(50), "Wtot= ", res.Text2.text(), " mm"});
    }
    p.line({"NBR-6118:   Wo= ", res.Text3.text(), " mm", ui::tab(50), "Wtot= ", res.Text7.text(), " mm"});
    p.line({"Flecha admissível:", ui::tab(50), "Wadm= ", res.Text4.text(), " mm"});
    p.line({" "});
    p.line({"Abertura máxima das fissuras:"});
    p.line({"Formulação do CEB/90:", ui::tab(50), "wk= ", res.Text5.text(), " mm"});
    p.line({"Formulação da NBR-6118:", ui::tab(50), "wk= ", res.Text6.text(), " mm"});

    // Skipped lines advance the counters too, so this is the page of the report's last line, not
    // that of the last line printed.
    f.endReport(p.pagina);
}

} // namespace zirta::beams
