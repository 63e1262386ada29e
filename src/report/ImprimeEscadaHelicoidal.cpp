#include "report/OutsideReports.h"

#include "report/FormImprimir.h"
#include "report/StairReportLines.h"
#include "report/WindowFields.h"

namespace zirta::report {

// Report of the internal forces of a helical beam, ramp or stair: the data of the module window,
// the forces at the base, the top and the centre, the support reactions at both ends and the
// maximum deflection. A line of an option that is not selected is neither drawn nor counted.
void ImprimeEscadaHelicoidal(FormImprimir& f)
{
    const WindowFields w(f.app(), "Form41");
    const WindowFields w2(f.app(), kSegundaJanelaEscadaHelicoidal);

    f.TituloExemplo = f.Text2.text();
    f.TituloModulo = "Cálculo de esforços em vigas, rampas e escadas helicoidais";
    std::int16_t linha = 0, pagina = 0;
    f.IniciaRelatorio(linha, pagina);

    imprimeConcretoEscada(f, linha, pagina, w);
    f.reportLine(linha, pagina, {" "});
    f.reportLine(linha, pagina, {"Dados da escada:"});
    f.reportLine(linha, pagina, {"Abertura total 2a = ", w.text("Text4"), " graus"});
    f.reportLine(linha, pagina, {"Raio médio R = ", w.text("Text5"), " m"});
    f.reportLine(linha, pagina, {"Altura de piso a piso H = ", w.text("Text6"), " m"});
    f.reportLine(linha, pagina, {" "});
    imprimeOpcoesEscada(f, linha, pagina, w);
    f.reportLine(linha, pagina, {" "});
    f.reportLine(linha, pagina, {"Seção transversal:"});
    f.reportLine(linha, pagina, {"Largura b = ", w.text("Text9"), " m", ui::tab(40), "Espessura h = ",
                                 w.text("Text10"), " m"});
    f.reportLine(linha, pagina, {" "});
    f.reportLine(linha, pagina, {"Cargas de serviço:"});
    f.reportLine(linha, pagina, {"Permanente: g = ", w.text("Text7"), " kN/m2", ui::tab(40), "Acidental: q = ",
                                 w.text("Text8"), " kN/m2"});
    f.reportLine(linha, pagina, {" "});
    f.reportLine(linha, pagina, {"RESULTADOS:"});
    f.reportLine(linha, pagina, {" "});
    f.reportLine(linha, pagina, {"Esforços na base:"});
    imprimeEsforcosSecao(f, linha, pagina, 1);
    f.reportLine(linha, pagina, {" "});
    f.reportLine(linha, pagina, {"Esforços no topo:"});
    imprimeEsforcosSecao(f, linha, pagina, 2);
    f.reportLine(linha, pagina, {" "});
    f.reportLine(linha, pagina, {"Esforços no centro:"});
    imprimeEsforcosSecao(f, linha, pagina, 3);
    imprimeReacoesEFlecha(f, linha, pagina, 4, w2);

    f.endReport(pagina);
}

} // namespace zirta::report
