/*
 * Prints the data and results of the plane frame calculation by copying cells and boxes from six
 * windows. The routine sets the titles, creates a Linhas object, which starts the report, and then
 * calls that object once per line until fim ends the report. The column count p and the beam level
 * count v, read from the main window, drive every table. Results are not computed again: running
 * row counters walk the result grids in the order beam by span or column by floor, so those grids
 * must be filled in that same order.
 */
#include "frames/reports/PlaneFrameReport.h"

#include <cstdint>
#include <string>
#include <vector>

#include "frames/windows/Form33.h"
#include "frames/windows/Form33e.h"
#include "frames/windows/PlaneFrameDataWindows.h"
#include "frames/windows/PlaneFrameGrid.h"
#include "report/FormImprimir.h"
#include "toolkit/ClassicText.h"

namespace zirta::frames {

namespace {

// Walks the report line by line: the first line takes the counts the header left (line 7, page 1),
// every later one first counts itself, so that the last line never opens a page of its own.
class Linhas {
public:
    // Both counters get their initial zeros before the constructor body runs, so IniciaRelatorio
    // starts from 0 and 0.
    explicit Linhas(report::FormImprimir& f) : f_(f) { f_.IniciaRelatorio(linha_, pagina_); }
    void operator()(const std::vector<ui::PrintItem>& items)
    {
        // Counting before each line but the first means that three lines cause two counts, and
        // nothing is counted after the last one.
        if (!primeira_)
            f_.countLine(linha_, pagina_);
        primeira_ = false;
        f_.printLine(linha_, pagina_, items);
    }
    // Goes through the call operator, so a blank line is counted like the others.
    void branco() { (*this)({" "}); }
    void fim() { f_.endReport(pagina_); }

private:
    report::FormImprimir& f_;
    std::int16_t linha_ = 0;
    std::int16_t pagina_ = 0;
    bool primeira_ = true;
};

// A cell as it stands; a row or column that the grid no longer has (p or v changed since the
// calculation) reads as an empty text.
std::string celula(const ui::Grid& g, int r, int c) { return g.textMatrix(r, c); }

// Short form for the tables below; integers such as p or a loop index convert to double on the way
// in.
ui::PrintItem n(double x) { return report::numero(x); }

}  // namespace

void ImprimePorticoVento(report::FormImprimir& f)
{
    ui::Application& app = f.app();
    auto& m = app.form<Form33>();
    auto& b = app.form<Form33b>();
    auto& c = app.form<Form33c>();
    auto& d = app.form<Form33d>();
    auto& a = app.form<Form33i>();
    auto& e = app.form<Form33e>();

    // The titles must be in place before the Linhas object is created, since its constructor
    // starts the report.
    f.TituloExemplo = f.Text2.text();
    f.TituloModulo = "Esforços em Pórticos Planos Devidos ao Vento";
    Linhas linha(f);

    linha({"Propriedades do concreto:"});
    linha({"Resistência característica fck= ", m.Text1.text(), " MPa"});
    linha({"Módulo secante Ecs= ", m.Text2.text(), " MPa"});
    linha.branco();
    // The sizes come from two-digit boxes; a negative count prints no rows.
    const int p = gridwindow::inteiroDoTexto(m.Text3.text());
    // These are the counts as the boxes read now, and every loop below relies on them, the result
    // tables included.
    const int v = gridwindow::inteiroDoTexto(m.Text4.text());
    linha({"Dados do Pórtico:"});
    linha.branco();
    linha({"Número de prumadas de pilares= ", n(p)});
    linha({"Número de níveis de vigas= ", n(v)});
    linha.branco();

    linha({"A) Altura dos andares:"});
    for (int i = 1; i <= v; ++i)
        linha({"Andar= ", n(i), ui::tab(30), "Altura (m)= ", celula(b.Grade1, i, 1)});
    linha.branco();
    linha({"B) Seções dos pilares:"});
    for (int j = 1; j <= p; ++j)
        linha({"Pilar= ", n(j), ui::tab(30), "Área (cm2)= ", celula(b.Grade2, j, 1), ui::tab(60),
               "Inércia (cm4)= ", celula(b.Grade2, j, 2)});
    linha.branco();
    linha({"C) Distância entre pilares:"});
    // Spans lie between neighbouring columns, so p = 4 gives 3 lines, and p = 1 or less gives
    // none.
    for (int j = 1; j <= p - 1; ++j)
        linha({"Vão= ", n(j), ui::tab(30), "Comprimento (m)= ", celula(c.Grade1, j, 1)});
    linha.branco();
    linha({"D) Seções das vigas:"});
    for (int i = 1; i <= v; ++i)
        linha({"Viga= ", n(i), ui::tab(30), "Área (cm2)= ", celula(c.Grade2, i, 1), ui::tab(60),
               "Inércia (cm4)= ", celula(c.Grade2, i, 2)});
    linha.branco();
    linha({"E) Rotação adicional nas ligações:"});
    // The releases are added up to choose between a single sentence and a table. Empty cells add
    // 0, and with no beam levels the sum stays 0, so the sentence about rigid connections is
    // printed.
    double soma = 0;
    for (int i = 1; i <= v; ++i)
        soma += ui::val(celula(c.Grade3, i, 1));
    if (soma == 0)
        linha({"Desprezada. Logo, consideram-se ligações rígidas com os pilares."});
    else
        for (int i = 1; i <= v; ++i)
            linha({"Viga= ", n(i), ui::tab(30), "Rotação adicional= ", celula(c.Grade3, i, 1), " %"});
    linha.branco();
    linha({"F) Forças horizontais nos níveis das vigas:"});
    for (int i = 1; i <= v; ++i)
        linha({"Viga= ", n(i), ui::tab(30), "Força (kN)= ", celula(d.Grade1, i, 1)});
    linha.branco();
    linha.branco();
    linha({"G) Cargas verticais nos níveis das vigas:"});
    for (int i = 1; i <= v; ++i)
        linha({"Viga= ", n(i), ui::tab(30), "Carga (kN)= ", celula(d.Grade2, i, 1)});
    linha.branco();
    linha.branco();

    // The choice only selects the sentence to print; the result tables below are read in the same
    // way for both kinds of analysis.
    if (d.Option1.value())
        linha({"Análise não linear geométrica - Método P-delta "});
    else
        linha({"Análise linear geométrica - Teoria de primeira ordem "});
    linha.branco();
    // The masonry properties are printed only when infill is taken into account; otherwise one
    // sentence replaces the whole block.
    if (a.Option2.value()) {
        linha({"Considera o pórtico com preenchimento de alvenaria "});
        if (a.Option4.value())
            linha({"Considera todos os vãos preenchidos por alvenaria "});
        else
            linha({"Apenas os vãos previamente selecionados foram preenchidos por alvenaria "});
        linha({"Propriedades das alvenarias: "});
        // These values pass through val and numero, so they appear as formatted numbers and not as
        // the typed text.
        const double t = ui::val(a.Text4.text());
        const double ea = ui::val(a.Text1.text());
        const double fk = ui::val(a.Text2.text());
        const int argamassa = a.List1.listIndex();
        linha({"Espessura = ", n(t), " cm"});
        linha({"Módulo de elasticidade = ", n(ea), " MPa"});
        linha({"Resistência característica à compressão = ", n(fk), " MPa"});
        // Index 0 and index 1 have sentences of their own; every other index takes the last one.
        if (argamassa == 0)
            linha({"Resistência da argamassa entre 1,5 MPa e 3,4 MPa"});
        else if (argamassa == 1)
            linha({"Resistência da argamassa entre 3,5 MPa e 7,0 MPa"});
        else
            linha({"Resistência da argamassa acima de 7,0 MPa"});
    } else {
        linha({"Não considera a contribuição das alvenarias "});
    }

    linha.branco();
    linha({"RESULTADOS:"});
    linha.branco();
    linha({"1) Esforços nas vigas:"});
    linha.branco();
    // Runs through the beam grid without restarting at each beam, so row r equals (i - 1)(p - 1) +
    // j. With p = 4, beam 2 and span 1 read row 4.
    int r = 0;
    for (int i = 1; i <= v; ++i) {
        linha({"Viga= ", n(i), ui::tab(20), "Vão", ui::tab(30), "Momento Ma (kNm)", ui::tab(60),
               "Momento Mb (kNm)", ui::tab(85), "Cortante (kN)"});
        for (int j = 1; j <= p - 1; ++j) {
            ++r;
            linha({ui::tab(21), n(j), ui::tab(31), celula(e.Grade1, r, 2), ui::tab(61), celula(e.Grade1, r, 3),
                   ui::tab(86), celula(e.Grade1, r, 4)});
        }
        linha.branco();
    }
    linha.branco();
    linha({"2) Momentos fletores nos pilares (kNm):"});
    linha.branco();
    // Restarted because the columns have their own grid, with v rows for each column: r = (k - 1)v
    // + i. With v = 3, column 2 and floor 1 read row 4.
    r = 0;
    for (int k = 1; k <= p; ++k) {
        linha({"Pilar= ", n(k), ui::tab(20), "Andar", ui::tab(30), "Na base", ui::tab(60), "No topo"});
        for (int i = 1; i <= v; ++i) {
            ++r;
            linha({ui::tab(21), n(i), ui::tab(31), celula(e.Grade2, r, 3), ui::tab(61), celula(e.Grade2, r, 4)});
        }
        linha.branco();
    }
    linha.branco();
    linha({"3) Esforços normais e cortantes nos pilares (kN):"});
    linha.branco();
    // Second pass over the same grid and rows as the moments table, now taking cells 2 and 5 for
    // the normal and shear forces instead of 3 and 4. A change in the row order of that grid
    // affects both tables.
    r = 0;
    for (int k = 1; k <= p; ++k) {
        linha({"Pilar= ", n(k), ui::tab(20), "Andar", ui::tab(30), "Normal", ui::tab(60), "Cortante"});
        for (int i = 1; i <= v; ++i) {
            ++r;
            linha({ui::tab(21), n(i), ui::tab(31), celula(e.Grade2, r, 2), ui::tab(61), celula(e.Grade2, r, 5)});
        }
        linha.branco();
    }
    linha.branco();
    linha({"4) Deslocamentos horizontais (cm):"});
    linha.branco();
    for (int i = 1; i <= v; ++i)
        linha({"Andar= ", n(i), ui::tab(30), "U= ", celula(e.Grade3, i, 1)});
    linha.branco();
    linha({"Deslocamentos médio= ", e.Text2.text(), " cm"});
    linha.branco();
    linha({"5) Parâmetros de indeslocabilidade horizontal:"});
    linha.branco();
    // The total vertical force comes from the main window, while the two stability values come
    // from the results window.
    linha({"Força vertical total atribuída ao pórtico= ", m.Text7.text(), " kN"});
    linha({"Coeficiente Gamaz= ", e.Text1.text()});
    linha({"Índice de estabilidade do ACI: Q,max= ", e.Text3.text()});
    linha.branco();
    linha({"6) Esforços nas fundações:"});
    linha.branco();
    linha({"Pilar ", ui::tab(20), "N (kN)", ui::tab(35), "V (kN)", ui::tab(50), "M (kNm)"});
    // One row per column. The cells are turned into numbers and formatted again, unlike the tables
    // above, which print the cell text as it stands; an empty cell therefore prints as the number
    // zero.
    for (int k = 1; k <= p; ++k)
        linha({n(k), ui::tab(20), n(ui::val(celula(e.Grade4, k, 1))), ui::tab(35), n(ui::val(celula(e.Grade4, k, 2))),
               ui::tab(50), n(ui::val(celula(e.Grade4, k, 3)))});
    // Ends the report on the page reached by the last line.
    linha.fim();
}

}  // namespace zirta::frames
