/*
 * Prints the wind panel report from three windows: the building and the results come from the main
 * one, the panel and floor data from the second, the wind data from the third. Titles are set
 * first, then IniciaRelatorio starts the report and the two local counters travel through every
 * later call. Two loops, one for the panel data and one for the panel forces, share one row limit,
 * so both list the same panels. endReport closes the run.
 */
#include "frames/reports/WindPanelsReport.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "frames/windows/Form32.h"
#include "frames/windows/Form32b.h"
#include "frames/windows/Form32c.h"
#include "report/FormImprimir.h"
#include "toolkit/ClassicText.h"

namespace zirta::frames {

void ImprimeVentoPaineis(report::FormImprimir& f)
{
    auto& w = f.app().form<Form32>();
    auto& b = f.app().form<Form32b>();
    auto& c = f.app().form<Form32c>();
    f.TituloExemplo = f.Text2.text();
    f.TituloModulo = "Ação do vento nos painéis de contraventamento";
    // Both counters belong to this run and are handed to each print call, which makes the order of
    // the calls the order of the lines.
    std::int16_t linha = 0;
    std::int16_t pagina = 0;
    f.IniciaRelatorio(linha, pagina);

    // Panels as n stands now, but only the rows that both grids hold: n raised after the last
    // calculation does not reach past the panels that were calculated.
    const double typed = std::nearbyint(ui::val(w.Text1.text()));
    // Row 0 is the heading in both grids, hence the minus 1. The smaller grid sets the limit, so
    // neither loop reads past its rows.
    const int linhas = std::min(w.Grade1.rows() - 1, b.Grade1.rows() - 1);
    // The minimum is taken as a double before the cast, so a huge typed number never reaches the
    // integer conversion. Typed 6 with 4 panels in both grids gives 4; typed 2.5 rounds to 2,
    // since ties go to even; 0 or a negative number gives no panels.
    const int n = typed > 0 ? static_cast<int>(std::min<double>(typed, linhas)) : 0;
    // Only the column is tested here, giving empty text when it is absent; the row is already
    // bounded by n.
    auto celula = [](const ui::Grid& g, int r, int col) {
        return col < g.cols() ? g.textMatrix(r, col) : std::string();
    };

    f.reportLine(linha, pagina, {"Dimensões do edifício em planta:"});
    f.reportLine(linha, pagina, {"Segundo a direção x: A= ", w.Text2.text(), " m"});
    f.reportLine(linha, pagina, {"Segundo a direção y: B= ", w.Text3.text(), " m"});
    f.reportLine(linha, pagina, {" "});
    f.reportLine(linha, pagina, {"Altura do edifício: H= ", w.Text4.text(), " m"});
    f.reportLine(linha, pagina, {" "});
    f.reportLine(linha, pagina, {"Dados dos painéis de contraventamento:"});
    f.reportLine(linha, pagina, {" "});
    // Each panel takes two lines, and the cells are not printed in grid order: stiffness and
    // inclination (columns 1 and 4) come first, then the centre coordinates (columns 2 and 3).
    for (int i = 1; i <= n; ++i) {
        f.countLine(linha, pagina);
        f.printLine(linha, pagina, {"Painel= ", report::numero(i), ui::tab(25), "Rigidez K= ", celula(b.Grade1, i, 1),
                             " kN/m", ui::tab(55), "Inclinação = ", celula(b.Grade1, i, 4), " graus"});
        f.countLine(linha, pagina);
        f.printLine(linha, pagina, {ui::tab(25), "Centro x= ", celula(b.Grade1, i, 2), " m", ui::tab(55), "Centro y = ",
                             celula(b.Grade1, i, 3), " m"});
    }
    // Steps past the last panel line, which the loop printed without counting afterwards.
    f.countLine(linha, pagina);
    f.reportLine(linha, pagina, {" "});
    f.reportLine(linha, pagina, {"Dados do piso em estudo:"});
    f.reportLine(linha, pagina, {"Altura do piso: Z= ", b.Text1.text(), " m"});
    f.reportLine(linha, pagina, {"Altura do andar inferior: hi= ", b.Text2.text(), " m"});
    f.reportLine(linha, pagina, {"Altura do andar superior: hs= ", b.Text3.text(), " m"});
    f.reportLine(linha, pagina, {" "});
    f.reportLine(linha, pagina, {"Dados do vento:"});
    f.reportLine(linha, pagina, {"Velocidade básica: Vo= ", c.Text1.text(), " m/s"});
    f.reportLine(linha, pagina, {"Ângulo de incidência: teta= ", c.Text2.text(), " graus"});
    f.reportLine(linha, pagina, {"Fator topográfico: S1= ", c.Text3.text()});
    f.reportLine(linha, pagina, {"Rugosidade do terreno: Categoria ", c.List1.text()});
    f.reportLine(linha, pagina, {"Edificação: Classe ", c.List2.text()});
    f.reportLine(linha, pagina, {"Fator estatístico: S3= ", c.Text4.text()});
    f.reportLine(linha, pagina, {" "});
    f.reportLine(linha, pagina, {"Excentricidades das forças de arrasto:"});
    // The lists cross over here: the x direction uses List4, the eccentricity relative to B, and
    // the y direction uses List3, relative to A. Form32::leDados reads them with the same meaning.
    f.reportLine(linha, pagina, {"Segundo a direção x: eb/B= ", c.List4.text(), " %"});
    f.reportLine(linha, pagina, {"Segundo a direção y: ea/A= ", c.List3.text(), " %"});
    f.reportLine(linha, pagina, {" "});
    f.reportLine(linha, pagina, {" "});
    f.reportLine(linha, pagina, {"RESSULTADOS:"});
    f.reportLine(linha, pagina, {" "});
    // These boxes, like the drag force boxes below, are hidden in the main window; its calculation
    // fills them and the report reads them.
    f.reportLine(linha, pagina, {"Coeficientes de arrasto: Cax= ", w.Text6.text(), ui::spc(5), "Cay= ", w.Text7.text()});
    f.reportLine(linha, pagina, {" "});
    f.reportLine(linha, pagina, {"Forças de arrasto resultantes no nível do piso:"});
    f.reportLine(linha, pagina, {"Na direção x: Fx= ", w.Text8.text(), " kN", ui::spc(5), "Na direção y: Fy= ",
                                 w.Text9.text(), " kN"});
    f.reportLine(linha, pagina, {" "});
    f.reportLine(linha, pagina, {" "});
    f.reportLine(linha, pagina, {"Forças nos painéis de contraventamento:"});
    for (int i = 1; i <= n; ++i) {
        f.countLine(linha, pagina);
        f.printLine(linha, pagina, {"Painel= ", report::numero(i), ui::tab(30), "Força = ", celula(w.Grade1, i, 1), " kN"});
    }
    // No count follows the last panel force, so the report ends on the page of that line.
    f.endReport(pagina);
}

}  // namespace zirta::frames
