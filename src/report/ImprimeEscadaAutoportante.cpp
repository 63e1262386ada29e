/*
 * Writes the report from top to bottom through f: typed data are read by control name from the
 * module window, the forces come from the program state by way of the shared stair helpers, and
 * the second window is handed on for the deflection. The counters linha and pagina start at zero,
 * go through IniciaRelatorio and then into each line call, so the order of the calls is the order
 * on paper. endReport comes last, with the page number reached.
 */
#include "report/OutsideReports.h"

#include "report/FormImprimir.h"
#include "report/StairReportLines.h"
#include "report/WindowFields.h"

namespace zirta::report {

// Report of the internal forces of a self-supporting stair of two flights and a landing: the data
// of the module window, the forces at seven sections, the support reactions at both ends and the
// maximum deflection. A line of an option that is not selected is neither drawn nor counted.
void ImprimeEscadaAutoportante(FormImprimir& f)
{
    const WindowFields w(f.app(), "Form42");
    const WindowFields w2(f.app(), kSegundaJanelaEscadaAutoportante);

    f.TituloExemplo = f.Text2.text();
    f.TituloModulo = "Cálculo de esforços em escadas autoportantes de dois lances";
    std::int16_t linha = 0, pagina = 0;
    f.IniciaRelatorio(linha, pagina);

    // Captures linha and pagina by reference, so the lines it prints continue the same count as
    // the direct calls around it.
    auto secao = [&](const char* titulo, int j) {
        f.reportLine(linha, pagina, {" "});
        f.reportLine(linha, pagina, {titulo});
        imprimeEsforcosSecao(f, linha, pagina, j);
    };

    imprimeConcretoEscada(f, linha, pagina, w);
    f.reportLine(linha, pagina, {" "});
    f.reportLine(linha, pagina, {"Dados da escada:"});
    f.reportLine(linha, pagina, {"Projeção horizontal do lance inclinado a = ", w.text("Text4"), " m"});
    f.reportLine(linha, pagina, {"Largura do lance inclinado L = ", w.text("Text5"), " m"});
    f.reportLine(linha, pagina, {"Comprimento do patamar c = ", w.text("Text6"), " m"});
    f.reportLine(linha, pagina, {"Largura total do patamar b = ", w.text("Text7"), " m"});
    f.reportLine(linha, pagina, {"Altura de piso a piso H = ", w.text("Text8"), " m"});
    f.reportLine(linha, pagina, {" "});
    imprimeOpcoesEscada(f, linha, pagina, w);
    f.reportLine(linha, pagina, {" "});
    f.reportLine(linha, pagina, {"Espessura das lajes:"});
    f.reportLine(linha, pagina, {"No lance h = ", w.text("Text9"), " m", ui::tab(40), "No patamar h = ",
                                 w.text("Text10"), " m"});
    f.reportLine(linha, pagina, {" "});
    f.reportLine(linha, pagina, {"Cargas de serviço:"});
    f.reportLine(linha, pagina, {"Permanente no lance: g = ", w.text("Text11"), " kN/m2"});
    f.reportLine(linha, pagina, {"Permanente no patamar: g = ", w.text("Text12"), " kN/m2"});
    f.reportLine(linha, pagina, {"Acidental no lance: q = ", w.text("Text13"), " kN/m2"});
    f.reportLine(linha, pagina, {"Acidental no patamar: q = ", w.text("Text14"), " kN/m2"});
    f.reportLine(linha, pagina, {" "});
    f.reportLine(linha, pagina, {"RESULTADOS:"});
    f.reportLine(linha, pagina, {" "});
    f.reportLine(linha, pagina, {"Esforços na base:"});
    // Section 1 is printed without secao because a blank line already stands above its heading;
    // secao would add a second one.
    imprimeEsforcosSecao(f, linha, pagina, 1);
    secao("Esforços no topo:", 2);
    secao("Esforços no lance L1, onde My é máximo:", 3);
    secao("Esforços no lance L2, onde My é máximo:", 4);
    secao("Esforços na ligação do lance L1 com o patamar:", 5);
    secao("Esforços na ligação do lance L2 com o patamar:", 6);
    secao("Esforços no centro do patamar:", 7);
    // Sections 1 to 7 hold internal forces, so the reactions start at 8: the helper takes 8 for
    // the base and 8 + 1 = 9 for the top.
    imprimeReacoesEFlecha(f, linha, pagina, 8, w2);

    f.endReport(pagina);
}

} // namespace zirta::report
