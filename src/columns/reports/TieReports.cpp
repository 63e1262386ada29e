/*
 * Prints the reports of the two tie windows, with asymmetric and with symmetric reinforcement.
 * Both start with printTieData, which sets the titles, opens the report and prints the fourteen
 * lines they share; each routine then adds its own solution and closes. That order matters, since
 * the later lines are printed on the report opened there.
 */
#include "columns/reports/TieReports.h"

#include <cstdint>
#include <string>
#include <vector>

#include "columns/windows/TieWindows.h"
#include "report/DuctilityReportLine.h"
#include "report/FormImprimir.h"
#include "toolkit/ClassicText.h"

namespace zirta::columns {

namespace {

// Header and the data lines shared by both reports, each field's text as it stands.
void printTieData(report::FormImprimir& f, const TieWindow& w, const char* titulo)
{
    f.TituloExemplo = f.Text2.text();
    f.TituloModulo = titulo;
    // These counters serve only to open the report and end with this function. The lines here and
    // in the callers use the printLine that takes no counters.
    std::int16_t linha = 0;
    std::int16_t pagina = 0;
    f.IniciaRelatorio(linha, pagina);

    f.printLine({"Propriedades dos materiais:"});
    f.printLine({"Concreto: fck= ", w.Text1.text(), " MPa"});
    f.printLine({"Aço: fyk= ", w.Text2.text(), " MPa", ui::spc(5), "Es= ", w.Text3.text(), " GPa"});
    f.printLine({" "});
    f.printLine({"Coeficientes parciais de segurança:"});
    f.printLine({"Gamac= ", w.Text13.text(), ui::spc(5), "Gamas= ", w.Text14.text(), ui::spc(5), "Gamaf= ",
                 w.Text15.text()});
    f.printLine({" "});
    f.printLine({"Dimensões da seção transversal:"});
    f.printLine({"Largura b= ", w.Text4.text(), " cm", ui::tab(40), "Altura h= ", w.Text5.text(), " cm"});
    f.printLine({"Altura útil d= ", w.Text6.text(), " cm", ui::tab(40), "Distância d'= ", w.Text7.text(), " cm"});
    f.printLine({" "});
    f.printLine({"Momento fletor de serviço Mk= ", w.Text8.text(), " kNm"});
    f.printLine({"Esforço normal de serviço Nk= ", w.Text9.text(), " kN"});
    f.printLine({" "});
}

} // namespace

void ImprimeFlexoTracaoAssimetrica(report::FormImprimir& f)
{
    const auto& w = f.app().form<Form18>();
    printTieData(f, w, "Dimensionamento à Flexo-Tração com Armadura Assimétrica");

    // xlim/d formed again from the fields as they stand: CEB/NBR unrounded, the balanced limit to
    // three decimals (no number when gamma_s or Es now reads 0).
    const double beta = ui::valSelected(w.List3.items(), w.List3.listIndex());
    const std::string criterio = w.List2.text();
    // The arguments are the criterion, beta, fck, fyk, Es and gamma_s, in that order; gamma_c is
    // not passed. The areas printed below are still the window's own texts, so a field changed
    // since the calculation alters this limit but not them.
    const auto xlim = report::limiteDuctilidadeRelatorio(criterio, beta, ui::val(w.Text1.text()),
                                                         ui::val(w.Text2.text()), ui::val(w.Text3.text()),
                                                         ui::val(w.Text14.text()));
    f.printLine({"Coeficiente de redistribuição de momentos: Beta = ", report::numero(beta)});
    f.printLine(report::criterionLine(criterio, xlim));
    f.printLine({" "});
    f.printLine({"SOLUÇÃO:"});
    f.printLine({" "});
    f.printLine({"Armadura tracionada exclusivamente pelo momento: As= ", w.Text10.text(), " cm2"});
    f.printLine({"Armadura comprimida exclusivamente pelo momento: As'= ", w.Text11.text(), " cm2"});
    // The page is given as a fixed 1: the shared lines and the seven above make 21, with no page
    // rule in between. Lines added here would not break to a second page by themselves.
    f.endReport(1);
}

void ImprimeFlexoTracaoSimetrica(report::FormImprimir& f)
{
    const auto& w = f.app().form<Form19>();
    printTieData(f, w, "Dimensionamento à Flexo-Tração com Armadura Simétrica");
    // The symmetric window has no ductility criterion or beta, so the solution follows the shared
    // data directly.
    f.printLine({" "});
    f.printLine({"SOLUÇÃO:"});
    f.printLine({" "});
    // The area is that of one face; the section takes the same on the other.
    f.printLine({"Armadura por face: As= ", w.Text10.text(), " cm2"});
    f.endReport(1);
}

} // namespace zirta::columns
