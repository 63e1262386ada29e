/*
 * Prints the data and results of three anchorage and splice windows as text reports. Each public
 * function fetches its window from the application that owns the print form, has the shared helper
 * start the report and write the material lines, then adds its own lines and closes with
 * endReport. Nothing is calculated or checked here: the texts are copied from the boxes as they
 * stand, so results must already be in the window when printing starts. The order of the printLine
 * calls is the order of the report.
 */
#include "beams/reports/AnchorageReports.h"

#include <cstdint>

#include "beams/windows/Form36.h"
#include "beams/windows/Form37.h"
#include "beams/windows/Form38.h"
#include "report/FormImprimir.h"

namespace zirta::beams {

namespace {

// Title, header and the material and bar lines shared by the three reports.
void cabecalho(report::FormImprimir& f, const char* titulo, const AnchorageWindow& w)
{
    // The example title comes from the print form's own Text2; the Text2 of `w`, used further
    // down, holds fyk. Both titles are set before IniciaRelatorio, which starts the report.
    f.TituloExemplo = f.Text2.text();
    f.TituloModulo = titulo;
    std::int16_t linha = 0;
    std::int16_t pagina = 0;
    f.IniciaRelatorio(linha, pagina);

    f.printLine({"Resistências dos materiais:"});
    f.printLine({"Concreto: fck= ", w.Text1.text(), " MPa"});
    f.printLine({"Aço: fyk= ", w.Text2.text(), " MPa"});
    f.printLine({" "});
    f.printLine({"Conformação superficial: Aço ", w.List1.text()});
    f.printLine({"Diâmetro das barras= ", w.List2.text(), " mm"});
    f.printLine({" "});
}

const char* zonaAderencia(const ui::OptionButton& boa)
{
    // Only Option1 is consulted, so whenever it is off the report states poor bond, even if no
    // option is selected.
    return boa.value() ? "Armadura em zona de boa aderência" : "Armadura em zona de má aderência";
}

} // namespace

void ImprimeAncoragemVao(report::FormImprimir& f)
{
    auto& w = f.app().form<Form36>();
    cabecalho(f, "Ancoragem ao Longo do Vão de uma Viga", w);
    f.printLine({"Área da armadura calculada: As,cal= ", w.Text3.text(), " cm2"});
    f.printLine({"Área da armadura existente: Ase= ", w.Text4.text(), " cm2"});
    f.printLine({" "});
    f.printLine({zonaAderencia(w.Option1)});
    f.printLine({" "});
    f.printLine({" "});
    f.printLine({"SOLUÇÃO:"});
    f.printLine({" "});
    f.printLine({"Comprimento de ancoragem reta: lb,nec= ", w.Text6.text(), " cm"});
    f.printLine({" "});
    f.printLine({"Comprimento de ancoragem com gancho: lb,nec= ", w.Text7.text(), " cm"});
    f.endReport(1);
}

void ImprimeAncoragemApoio(report::FormImprimir& f)
{
    auto& w = f.app().form<Form37>();
    cabecalho(f, "Ancoragem em Apoios de Extremidade", w);
    f.printLine({"Área da armadura existente no apoio: Ase= ", w.Text3.text(), " cm2"});
    f.printLine({" "});
    f.printLine({"Esforço cortante de cálculo no apoio: Vd= ", w.Text5.text(), " kN"});
    f.printLine({" "});
    f.printLine({" "});
    f.printLine({"SOLUÇÃO:"});
    f.printLine({" "});
    f.printLine({"Comprimento de ancoragem reta: lb,nec= ", w.Text6.text(), " cm"});
    f.printLine({" "});
    f.printLine({"Comprimento de ancoragem com gancho: lb,nec= ", w.Text7.text(), " cm"});
    f.endReport(1);
}

void ImprimeEmendas(report::FormImprimir& f)
{
    auto& w = f.app().form<Form38>();
    cabecalho(f, "Emendas das Barras das Armaduras", w);
    // Option3 on means tension; anything else prints as compression, without the percentage of
    // bars spliced in one section.
    if (w.Option3.value()) {
        f.printLine({"Tipo de solicitação: Tração"});
        f.printLine({" "});
        f.printLine({"Porcentagem de barras emendadas na mesma seção: ", w.List3.text()});
    } else {
        f.printLine({"Tipo de solicitação: Compressão"});
    }
    f.printLine({" "});
    f.printLine({zonaAderencia(w.Option1)});
    f.printLine({" "});
    f.printLine({"Área da armadura calculada: As,cal= ", w.Text3.text(), " cm2"});
    f.printLine({"Área da armadura existente: Ase= ", w.Text4.text(), " cm2"});
    f.printLine({" "});
    f.printLine({" "});
    f.printLine({"SOLUÇÃO:"});
    f.printLine({" "});
    f.printLine({"Comprimento de emenda com extremidade reta: lo= ", w.Text6.text(), " cm"});
    // The same option decides again here: a compression splice lists only the straight length, and
    // Text7 is not read.
    if (w.Option3.value()) {
        f.printLine({" "});
        f.printLine({"Comprimento de emenda com extremidade em gancho: lo= ", w.Text7.text(), " cm"});
    }
    f.endReport(1);
}

} // namespace zirta::beams
