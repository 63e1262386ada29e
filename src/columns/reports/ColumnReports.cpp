/*
 * Prints the calculation report of a column section, design or check, through one shared routine
 * that serves eight windows. Each public routine only passes a window and a title to imprime,
 * which takes the shape and the box names from columnFields, looks the window up in the running
 * application and copies its texts line by line. Linhas keeps the line and page counters between
 * those lines, so every line goes through it and fim closes the report with the page reached. No
 * result is worked out again: a field edited after the calculation is printed as edited.
 */
#include "columns/reports/ColumnReports.h"

#include <cstdint>
#include <string>
#include <vector>

#include "columns/windows/ColumnSectionWindow.h"
#include "columns/windows/LayerGridWindow.h"
#include "report/FormImprimir.h"
#include "toolkit/ClassicText.h"

namespace zirta::columns {

namespace {

using Items = std::vector<ui::PrintItem>;

// The lines of one run: the first is produced at once, every later one after the line counter went
// up and the page rule ran; a line is drawn only on the page on show.
class Linhas {
public:
    // The titles are set before IniciaRelatorio, so they are in place when the report starts. The
    // form is held by reference and must outlive this object, which lives only within one call of
    // imprime.
    Linhas(report::FormImprimir& f, const char* titulo) : f_(f)
    {
        f_.TituloExemplo = f_.Text2.text();
        f_.TituloModulo = titulo;
        f_.IniciaRelatorio(linha_, pagina_);
    }
    void linha(const Items& items)
    {
        // Counting ahead of a line and not behind it keeps the page rule from running after the
        // last one: a report of 20 lines counts 19 times, so a last line that just fills a page
        // opens no further page.
        if (!primeira_)
            f_.countLine(linha_, pagina_);
        primeira_ = false;
        f_.printLine(linha_, pagina_, items);
    }
    // The blank line carries one space and takes its place in the count like a line with text.
    void branco() { linha({" "}); }
    void fim() { f_.endReport(pagina_); }

private:
    report::FormImprimir& f_;
    std::int16_t linha_ = 0;
    std::int16_t pagina_ = 0;
    bool primeira_ = true;
};

// A whole number as the counts are read: the number the text starts with, halves to even; 0 for a
// text without one or beyond a 16-bit count.
int contagem(const std::string& text) { return ui::cInt(ui::val(text)).value_or(0); }

// The title is a bare pointer: the callers pass string literals, which outlive the run.
struct Relatorio {
    ColumnWindow janela;
    const char* titulo;
};

// The design (Nk, Mk, results) or check (As, Nd, Md) report of one window.
void imprime(report::FormImprimir& f, const Relatorio& r)
{
    // Null when the window found is not a column section window. The run goes on all the same: t
    // then returns empty texts and the labels are printed without values.
    auto* w = dynamic_cast<ColumnSectionWindow*>(f.app().find(columnFields(r.janela).name));
    const ColumnFields& c = columnFields(r.janela);
    // Reads a box by its name in the field table. An empty name, or one for which box returns
    // null, gives an empty text. The name itself must not be null, since its first character is
    // read.
    auto t = [w](const char* name) -> std::string {
        if (!w || !*name)
            return "";
        const ui::TextBox* b = w->box(name);
        return b ? b->text() : std::string();
    };
    const bool projeto = c.design;
    const auto shape = c.shape;
    // An empty layerWindow name means the window has no layer grid. Both later uses test this
    // pointer: without a grid the layers read 0 bars and the steel area comes from the window's
    // own box.
    LayerGridWindow* grade =
        *c.layerWindow ? dynamic_cast<LayerGridWindow*>(f.app().find(c.layerWindow)) : nullptr;

    Linhas l(f, r.titulo);
    l.linha({"Propriedades dos materiais:"});
    l.linha({"Concreto: fck= ", t("Text1"), " MPa"});
    l.linha({"Aço: fyk= ", t("Text2"), " MPa", ui::spc(5), "Es= ", t("Text3"), " GPa"});
    l.branco();
    l.linha({"Coeficientes parciais de segurança:"});
    // Gamaf is printed for a design only, which starts from service forces; a check lists its
    // forces as design values already.
    if (projeto)
        l.linha({"Gamac= ", t(c.gammaC), ui::spc(5), "Gamas= ", t(c.gammaS), ui::spc(5), "Gamaf= ", t(c.gammaF)});
    else
        l.linha({"Gamac= ", t(c.gammaC), ui::spc(5), "Gamas= ", t(c.gammaS)});
    l.branco();
    l.linha({"Dimensões da seção transversal:"});
    switch (shape) {
    case ColumnShape::Rectangle:
    case ColumnShape::Box:
        l.linha({"Largura b= ", t(c.b), " cm", ui::spc(5), "Altura h= ", t(c.h), " cm", ui::spc(5), "d'= ",
                 t(c.dPrime), " cm"});
        // The box shares the line of the rectangle and adds its web width and flange thickness.
        if (shape == ColumnShape::Box)
            l.linha({"Largura das nervuras bw= ", t(c.bw), " cm", ui::spc(5), "Espessura das mesas hf= ", t(c.hf),
                     " cm"});
        break;
    case ColumnShape::Circle:
        l.linha({"Diâmetro h= ", t(c.h), " cm", ui::spc(5), "d'= ", t(c.dPrime), " cm"});
        break;
    case ColumnShape::Annulus:
        l.linha({"Diâmetro externo h= ", t(c.h), " cm", ui::spc(5), "Diâmetro interno ho= ", t(c.ho), " cm",
                 ui::spc(5), "d'= ", t(c.dPrime), " cm"});
        break;
    }
    l.branco();
    if (shape == ColumnShape::Rectangle || shape == ColumnShape::Box) {
        const std::string n = t(c.n);
        l.linha({"Número de camadas de armadura= ", n});
        // The line above shows the count as typed, while the loop runs on its number: "3" lists
        // rows 1 to 3 of the grid, and an empty text or 0 lists no layer.
        const int camadas = contagem(n);
        for (int i = 1; i <= camadas; ++i) {
            // Read on every run, before the page rule of its line. A row the grid lacks (the count
            // raised after the calculation) reads 0 bars.
            const int barras = grade ? contagem(grade->Grade1.cellText(i, 1)) : 0;
            l.linha({"Camada= ", report::numero(i), ui::tab(30), "Número de barras= ", report::numero(barras)});
        }
    } else {
        l.linha({"Número de barras de aço= ", t(c.n)});
    }
    l.branco();
    if (projeto) {
        l.linha({"Esforços solicitantes de serviço:"});
        l.linha({"Esforço normal Nk= ", t(c.nk), " kN", ui::spc(5), "Momento fletor Mk= ", t(c.mk), " kNm"});
        l.branco();
        l.linha({"RESULTADOS:"});
        l.branco();
        l.linha({"Área de aço calculada: As= ", t(c.asCalc), " cm2"});
        l.branco();
        l.linha({"Armadura mínima= ", t(c.asMin), " cm2"});
        l.branco();
        l.linha({"SOLUÇÃO:", ui::spc(5), t(c.bars), " barras de ", t(c.diameter), " mm"});
    } else {
        // Where a layer grid window was found, its Text1 gives the total area, even if it is
        // empty; the window's own box serves only without a grid.
        const std::string as = grade ? grade->Text1.text() : t(c.as);
        l.linha({"Área total de aço: As= ", as, " cm2"});
        // The annulus prints the axial force right below the steel area.
        if (shape != ColumnShape::Annulus)
            l.branco();
        l.linha({"Esforço normal de cálculo: Nd= ", t(c.nd), " kN"});
        l.branco();
        l.branco();
        l.linha({"RESULTADO:"});
        l.branco();
        l.linha({"Momento fletor de ruína de cálculo: Md= ", t(c.md), " kNm"});
    }
    l.fim();
}

} // namespace

// The window alone picks the layout, since columnFields tells its shape and whether it is a
// design. This routine and the seven below differ only in the window and the title, and the title
// must be kept in step by hand.
void ImprimeFlexoCompressaoRetangularMacica(report::FormImprimir& f)
{
    imprime(f, {ColumnWindow::Form12, "Flexo-Compressão Normal: Seção retangular maciça"});
}
void ImprimeFlexoCompressaoRetangularVazada(report::FormImprimir& f)
{
    imprime(f, {ColumnWindow::Form12d, "Flexo-Compressão Normal: Seção retangular vazada"});
}
void ImprimeFlexoCompressaoCircularMacica(report::FormImprimir& f)
{
    imprime(f, {ColumnWindow::Form14, "Flexo-Compressão Normal: Seção circular maciça"});
}
void ImprimeFlexoCompressaoCircularVazada(report::FormImprimir& f)
{
    imprime(f, {ColumnWindow::Form14c, "Flexo-Compressão Normal: Seção circular vazada"});
}
void ImprimeVerificacaoFlexoCompressaoRetangularMacica(report::FormImprimir& f)
{
    imprime(f, {ColumnWindow::Form13, "Flexo-Compressão Normal: Verificação de Seção retangular maciça"});
}
void ImprimeVerificacaoFlexoCompressaoRetangularVazada(report::FormImprimir& f)
{
    imprime(f, {ColumnWindow::Form13e, "Flexo-Compressão Normal: Verificação de Seção retangular vazada"});
}
void ImprimeVerificacaoFlexoCompressaoCircularMacica(report::FormImprimir& f)
{
    imprime(f, {ColumnWindow::Form15, "Flexo-Compressão Normal: Verificação de Seção circular maciça"});
}
void ImprimeVerificacaoFlexoCompressaoCircularVazada(report::FormImprimir& f)
{
    imprime(f, {ColumnWindow::Form25, "Flexo-Compressão Normal: Verificação de Seção circular vazada"});
}

// Each key repeats the name of the ColumnWindow value that its routine passes to imprime. A
// mismatched pair would still compile and would print another window's data under that key.
void registerColumnReports()
{
    report::registerReport("Form12", &ImprimeFlexoCompressaoRetangularMacica);
    report::registerReport("Form12d", &ImprimeFlexoCompressaoRetangularVazada);
    report::registerReport("Form14", &ImprimeFlexoCompressaoCircularMacica);
    report::registerReport("Form14c", &ImprimeFlexoCompressaoCircularVazada);
    report::registerReport("Form13", &ImprimeVerificacaoFlexoCompressaoRetangularMacica);
    report::registerReport("Form13e", &ImprimeVerificacaoFlexoCompressaoRetangularVazada);
    report::registerReport("Form15", &ImprimeVerificacaoFlexoCompressaoCircularMacica);
    report::registerReport("Form25", &ImprimeVerificacaoFlexoCompressaoCircularVazada);
}

} // namespace zirta::columns
