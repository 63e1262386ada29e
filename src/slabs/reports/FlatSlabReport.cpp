/*
 * Writes the flat slab report line by line from the texts of three windows: the data from Form40,
 * the column positions and sections from Form40b, the reactions from Form40c. The lines go through
 * one lambda that holds the page break and the line count, so the column lists may run over a page
 * end. The number of columns typed in Form40 is cut to what the grids hold before a row is read.
 * The final value of the page counter goes to endReport.
 */
#include "slabs/reports/FlatSlabReport.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "report/FormImprimir.h"
#include "slabs/windows/Form40.h"
#include "slabs/windows/Form40b.h"
#include "toolkit/ClassicText.h"

namespace zirta::slabs {

void ImprimeLajesLisas(report::FormImprimir& f)
{
    auto& w = f.app().form<Form40>();
    f.TituloExemplo = f.Text2.text();
    f.TituloModulo = "Cálculo de lajes lisas apoiadas em vigas de borda rígidas";
    std::int16_t linha = 0, pagina = 0;
    f.IniciaRelatorio(linha, pagina);
    bool primeira = true;
    // Every line after the first breaks the page on its own counter; the page of the last line is
    // the page count (a report that fills its last page exactly gets no empty page after it).
    auto linhaRel = [&](const std::vector<ui::PrintItem>& items) {
        // The break test comes before the print and the increment after it: linha then stands for
        // the line about to be written, and a page is broken just when there is another line to
        // put on the next one.
        if (!primeira)
            report::FormImprimir::QuebraPagina(linha, pagina);
        primeira = false;
        f.printLine(linha, pagina, items);
        ++linha;
    };
    const std::vector<ui::PrintItem> branca{" "};

    linhaRel({"Propriedades do concreto:"});
    linhaRel({"Resistência característica à compressão: fck= ", w.Text1.text(), " MPa"});
    linhaRel({"Módulo secante: Ecs= ", w.Text2.text(), " MPa"});
    linhaRel({"Coeficiente de fluência: fi= ", w.Text3.text()});
    linhaRel(branca);
    linhaRel({"Dados da laje:"});
    linhaRel({"Espessura: h= ", w.Text4.text(), " cm"});
    linhaRel({"Vãos: lx= ", w.Text5.text(), " m", ui::tab(30), "ly= ", w.Text6.text(), " m"});
    linhaRel({"Número de pilares internos: n= ", w.Text7.text()});
    linhaRel(branca);
    linhaRel({"Cargas de serviço:"});
    linhaRel({"Permanente: g= ", w.Text8.text(), " kN/m2", ui::tab(40), "Acidental: q= ", w.Text9.text(), " kN/m2"});
    linhaRel(branca);
    linhaRel({"Coordenadas dos centros dos pilares:"});
    const int n = w.numeroDigitado();
    if (n > 0) {
        auto& dados = f.app().form<Form40b>();
        // Row 0 of the grids is not a column, hence rows() - 1 below. With n = 5 and grids of 6, 6
        // and 4 rows, m = min(5, 5, 5, 3) = 3. A grid without rows would give -1, which the max
        // turns into 0, and the headings then stand with no rows under them.
        auto& reacoes = f.app().form<Form40c>();
        // Only the rows that all three grids hold: the count may have been edited since.
        const int m = std::max(0, std::min({n, dados.Grade1.rows() - 1, dados.Grade2.rows() - 1,
                                            reacoes.Grade1.rows() - 1}));
        for (int i = 1; i <= m; ++i)
            linhaRel({"Pilar= ", report::numero(i), ui::tab(20), "X (m)= ", dados.Grade1.cellText(i, 1),
                      ui::tab(40), "Y (m)= ", dados.Grade1.cellText(i, 2)});
        linhaRel(branca);
        linhaRel({"Dimensões das seções dos pilares:"});
        for (int i = 1; i <= m; ++i)
            linhaRel({"Pilar= ", report::numero(i), ui::tab(20), "hx (cm)= ", dados.Grade2.cellText(i, 1),
                      ui::tab(40), "hy (cm)= ", dados.Grade2.cellText(i, 2)});
        linhaRel(branca);
        linhaRel({"RESULTADOS PARCIAIS:"});
        linhaRel(branca);
        for (int i = 1; i <= m; ++i)
            linhaRel({"Pilar= ", report::numero(i), ui::tab(20), "Carga= ", reacoes.Grade1.cellText(i, 1), " kN"});
    } else {
        // Without columns the coordinates heading is followed by blank lines and the section list
        // is left out, but the partial results heading still prints.
        linhaRel(branca);
        linhaRel({"RESULTADOS PARCIAIS:"});
        linhaRel(branca);
    }
    auto& reacoes = f.app().form<Form40c>();
    linhaRel(branca);
    linhaRel({"Reações totais nos lados apoiados:"});
    linhaRel({"Em y=ly:", ui::tab(25), "R1= ", reacoes.Text1.text(), " kN"});
    linhaRel({"Em y=0:", ui::tab(25), "R2= ", reacoes.Text2.text(), " kN"});
    linhaRel({"Em x=0:", ui::tab(25), "R3= ", reacoes.Text3.text(), " kN"});
    linhaRel({"Em x=lx:", ui::tab(25), "R4= ", reacoes.Text4.text(), " kN"});
    linhaRel(branca);
    linhaRel({"Momentos fletores, torçores e flechas: imprimir ou salvar gráficos"});
    f.endReport(pagina);
}

} // namespace zirta::slabs
