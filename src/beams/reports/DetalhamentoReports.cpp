/*
 * Prints the two-page reports of the bar arrangements for rectangular and T sections. Each entry
 * point binds controls of three windows to small structs of references and hands them to one
 * shared routine, which sets the titles, starts the report and prints only the page that
 * PaginaAtual selects. Page one reuses the design data block of the bending reports and adds the
 * ductility limit, the steel areas and the detailing choices; page two gives the final bars and
 * the section drawing. Values are printed as their controls show them, except beta and xlim/d,
 * which are converted or worked out here.
 */
#include "beams/reports/DetalhamentoReports.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "beams/core/BendingModel.h"
#include "beams/reports/FlexaoReports.h"
#include "beams/windows/Form10.h"
#include "beams/windows/Form10b.h"
#include "beams/windows/Form10c.h"
#include "beams/windows/Form7.h"
#include "beams/windows/Form8.h"
#include "beams/windows/Form8b.h"
#include "report/FormImprimir.h"
#include "toolkit/ClassicText.h"

namespace zirta::beams {

namespace {

using Items = std::vector<ui::PrintItem>;

// What a report of an arrangement reads of its other two windows.
struct DetailingLists {
    const ui::ListBox& estribos;
    const ui::ListBox& cobrimento;
    const ui::ListBox& agregado;
    const ui::ListBox& vibrador;
};
// Filled by position from the last window of the arrangement. Six members share one type, so two
// swapped entries still compile and print under the wrong label; a change of order here must be
// repeated in both entry points.
struct FinalSolution {
    const ui::TextBox& d;        // Text12
    const ui::TextBox& dPrime;   // Text14
    const ui::TextBox& nTop;     // Text2
    const ui::TextBox& phiTop;   // Text4
    const ui::TextBox& nBottom;  // Text7
    const ui::TextBox& phiBottom;  // Text9
    const ui::PictureBox& picture;
};

// The ductility line: the criterion of the design window and its xlim/d; no line for a text
// that is none of the three criteria.
std::optional<Items> criterionLine(const DesignReportFields& w, double beta)
{
    // The criterion is recognised by comparing the list's text with the three constants, so the
    // two must match exactly. The limit takes beta already converted, while the four material
    // texts are converted in the call.
    const std::string criterio = w.criterio.text();
    const auto xlim = limiteDuctilidadeRelatorio(criterio, beta, ui::val(w.fck.text()), ui::val(w.fyk.text()),
                                                 ui::val(w.es.text()), ui::val(w.gammaS.text()));
    Items line;
    if (criterio == kCriterioCeb)
        line.push_back("Critério de ductilidade: CEB/90.  xlim/d = ");
    else if (criterio == kCriterioNbr)
        line.push_back("Critério de ductilidade: NBR-6118.  xlim/d = ");
    else if (criterio == kCriterioBalanceada)
        line.push_back("Critério de ductilidade: Condição balanceada. xlim / d = ");
    else
        return std::nullopt;
    // Without a limit the line is still printed, with its label and no number; only an unknown
    // criterion suppresses the whole line.
    if (xlim)
        line.push_back(report::numero(*xlim));
    if (criterio == kCriterioBalanceada)
        line.push_back("");
    return line;
}

// These lines go out without a line counter, so the page has to hold them all: with a known
// criterion, 23 for the rectangular section (13 of design data and 10 here) and 24 for the T
// section, which has one more dimension line.
void printFirstPage(report::FormImprimir& f, const DesignReportFields& w, const std::vector<Items>& dimensions,
                    const DetailingLists& lists)
{
    printDesignData(f, w, dimensions);
    // Beta is the number of the selected list entry, and the same value feeds criterionLine, so
    // the printed coefficient and limit belong together.
    const double beta = ui::valSelected(w.beta.items(), w.beta.listIndex());
    f.printLine({"Coeficiente de redistribuição de momentos: Beta = ", report::numero(beta)});
    if (const auto line = criterionLine(w, beta))
        f.printLine(*line);
    f.printLine({" "});
    f.printLine({"RESULTADOS DO DIMENSIONAMENTO:"});
    f.printLine({" "});
    f.printLine({"Armadura tracionada As= ", w.as.text(), " cm2", ui::spc(5), "Armadura comprimida As'= ",
                 w.asPrime.text(), " cm2"});
    f.printLine({" "});
    f.printLine({"Restrições para o detalhamento:"});
    f.printLine({"Diâmetro dos estribos = ", lists.estribos.text(), " mm", ui::tab(55),
                 "Cobrimento das armaduras = ", lists.cobrimento.text(), " cm"});
    f.printLine({"Diâmetro máximo dos agregados = ", lists.agregado.text(), " mm", ui::tab(55),
                 "Espaço livre para o vibrador = ", lists.vibrador.text(), " cm"});
    f.printContinua();
}

// Eight text lines, then the picture, which is taken from the result window's own canvas and not
// drawn again here.
void printSecondPage(report::FormImprimir& f, const FinalSolution& s)
{
    f.printLine({" "});
    f.printLine({"SOLUÇÃO FINAL:"});
    f.printLine({" "});
    f.printLine({"Altura útil correta = ", s.d.text(), " cm", ui::spc(5), "Distância d' correta = ", s.dPrime.text(),
                 " cm"});
    f.printLine({" "});
    f.printLine({"Armadura superior: ", s.nTop.text(), " barras de ", s.phiTop.text(), " mm"});
    f.printLine({"Armadura inferior: ", s.nBottom.text(), " barras de ", s.phiBottom.text(), " mm"});
    f.printLine({" "});
    f.paintPicture(s.picture.canvas());
}

// Both reports: two fixed pages whatever the data, the header on the first only.
void printArrangementReport(report::FormImprimir& f, const char* titulo, const DesignReportFields& w,
                            const std::vector<Items>& dimensions, const DetailingLists& lists,
                            const FinalSolution& s)
{
    // This Text2 belongs to the report window; the Text2 of the design windows is the fyk box.
    f.TituloExemplo = f.Text2.text();
    f.TituloModulo = titulo;
    // Both counters exist for IniciaRelatorio alone: the page is chosen through PaginaAtual, and
    // no later line is counted.
    std::int16_t linha = 0;
    std::int16_t pagina = 0;
    f.IniciaRelatorio(linha, pagina);
    if (f.PaginaAtual == 1)
        printFirstPage(f, w, dimensions, lists);
    else if (f.PaginaAtual == 2)
        printSecondPage(f, s);
    // Reached whichever page was printed, so the total is 2 in each case.
    f.endReport(2);
}

} // namespace

void ImprimeDetalhamentoFlexaoRetangular(report::FormImprimir& f)
{
    ui::Application& app = f.app();
    const Form7& w7 = app.form<Form7>();
    const Form8& w8 = app.form<Form8>();
    const Form8b& w8b = app.form<Form8b>();
    // The braces follow the member order of the three structs, and the references stay bound to
    // the windows' controls during the call.
    printArrangementReport(
        f, "Dimensionamento à Flexão Simples de Seções Retangulares",
        {w7.Text1, w7.Text2, w7.Text9, w7.Text13, w7.Text14, w7.Text15, w7.Text6, w7.List3, w7.List2, w7.Text7,
         w7.Text8},
        dimensionLines(w7),
        {w8.List3, w8.List4, w8.List5, w8.List6},
        {w8b.Text12, w8b.Text14, w8b.Text2, w8b.Text4, w8b.Text7, w8b.Text9, w8b.Picture1});
}

void ImprimeDetalhamentoFlexaoSecaoT(report::FormImprimir& f)
{
    ui::Application& app = f.app();
    const Form10& w10 = app.form<Form10>();
    const Form10b& w10b = app.form<Form10b>();
    const Form10c& w10c = app.form<Form10c>();
    // Box numbers differ from the rectangular case: Es is Text3 here and Text9 there, and the
    // steel areas are Text11 and Text12 instead of Text7 and Text8.
    printArrangementReport(
        f, "Dimensionamento à Flexão Simples de Seções T",
        {w10.Text1, w10.Text2, w10.Text3, w10.Text13, w10.Text14, w10.Text15, w10.Text10, w10.List3, w10.List2,
         w10.Text11, w10.Text12},
        dimensionLines(w10),
        {w10b.List3, w10b.List4, w10b.List5, w10b.List6},
        {w10c.Text12, w10c.Text14, w10c.Text2, w10c.Text4, w10c.Text7, w10c.Text9, w10c.Picture1});
}

} // namespace zirta::beams
