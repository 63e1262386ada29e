/*
 * Builds two calculation reports from the texts held by the windows and ties each routine to its
 * key. A routine looks up its windows by name, creates a Pagina, which sets the titles and starts
 * the report, then sends the lines from top to bottom and closes with fim. Printing a line and
 * raising the counter are separate calls, and their order sets the spacing of the page. Windows
 * that are not found give empty texts and no table rows, so the report still runs to its end.
 */
#include "frames/reports/FrameStiffnessReports.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "frames/windows/FrameStiffnessWindows.h"
#include "frames/windows/VariableColumnWindows.h"
#include "report/FormImprimir.h"
#include "toolkit/ClassicText.h"

namespace zirta::frames {

namespace {

using Items = std::vector<ui::PrintItem>;

// One run of a paged report: lines are drawn only on the page on show; `conta` raises the line
// counter and lets the page rule run. The caller places every `conta` itself.
class Pagina {
public:
    // The titles are set before IniciaRelatorio, which starts the report with both counters. The
    // form must outlive this object, since only a reference to it is kept.
    Pagina(report::FormImprimir& f, const char* titulo) : f_(f)
    {
        f_.TituloExemplo = f_.Text2.text();
        f_.TituloModulo = titulo;
        f_.IniciaRelatorio(linha_, pagina_);
    }
    void linha(const Items& items) { f_.printLine(linha_, pagina_, items); }
    void conta() { f_.countLine(linha_, pagina_); }
    // A line followed by the counter.
    void linhaConta(const Items& items)
    {
        linha(items);
        conta();
    }
    void fim() { f_.endReport(pagina_); }

private:
    report::FormImprimir& f_;
    std::int16_t linha_ = 0;
    std::int16_t pagina_ = 0;
};

// When cInt yields no value the count becomes 0, which leads to a table without rows.
int contagem(const std::string& text) { return ui::cInt(ui::val(text)).value_or(0); }

// Rows printed for a count: only those the grid holds (a count raised after the grid was sized
// prints the rows present).
int linhasPresentes(const ui::Grid* g, int n) { return g ? std::clamp(n, 0, g->rows() - 1) : 0; }

// A null grid reads as empty text, so callers need no test of their own.
std::string celula(ui::Grid* g, int r, int c) { return g ? g->cellText(r, c) : std::string(); }

const char* frasedaCarga(bool concentrada)
{
    return concentrada ? "A rigidez equivalente é baseada no modelo de carga concentrada."
                       : "A rigidez equivalente é baseada no modelo de carga uniforme.";
}

}  // namespace

void ImprimeRigidezPortico(report::FormImprimir& f)
{
    // A lookup that finds nothing, or a window of another type, leaves a null pointer; every later
    // use of w, b and c tests for that.
    auto* w = dynamic_cast<Form30*>(f.app().find("Form30"));
    auto* b = dynamic_cast<FrameDataWindow*>(f.app().find("Form30b"));
    auto* c = dynamic_cast<FrameDataWindow*>(f.app().find("Form30c"));
    // Takes a pointer to a member, so that the null test on the window is written once for all its
    // boxes.
    auto t = [w](ui::TextBox Form30::*box) { return w ? (w->*box).text() : std::string(); };

    Pagina l(f, "Determinação da Rigidez Equivalente de Pórticos Planos");
    l.linhaConta({"Propriedades do concreto:"});
    l.linhaConta({"Resistência característica fck= ", t(&Form30::Text1), " MPa"});
    l.linhaConta({"Módulo secante Ecs= ", t(&Form30::Text2), " MPa"});
    l.linhaConta({" "});
    const int p = contagem(t(&Form30::Text3));
    const int v = contagem(t(&Form30::Text4));
    l.linhaConta({"Dados do Pórtico:"});
    l.linhaConta({" "});
    l.linhaConta({"Número de prumadas de pilares= ", report::numero(p)});
    l.linhaConta({"Número de níveis de vigas= ", report::numero(v)});
    l.linhaConta({" "});
    l.linhaConta({"A) Altura dos andares:"});

    ui::Grid* andares = b ? &b->Grade1 : nullptr;
    ui::Grid* pilares = b ? &b->Grade2 : nullptr;
    ui::Grid* vaos = c ? &c->Grade1 : nullptr;
    ui::Grid* vigas = c ? &c->Grade2 : nullptr;

    // Row 0 holds the headings, so data start at row 1. With v = 5 and a grid of 4 rows the loop
    // stops at 3; with v = 2 it stops at 2.
    for (int i = 1; i <= linhasPresentes(andares, v); ++i) {
        // The heading above was already counted, so this step leaves one empty line before the
        // first row. The rows themselves follow without gaps, because linha does not count.
        l.conta();
        l.linha({"Andar= ", report::numero(i), ui::tab(30), "Altura (m)= ", celula(andares, i, 1)});
    }
    // Moves past the last row, which was printed but not counted. It also runs when the table is
    // empty.
    l.conta();
    l.linhaConta({" "});
    l.linhaConta({"B) Seções dos pilares:"});
    for (int j = 1; j <= linhasPresentes(pilares, p); ++j) {
        l.conta();
        const std::string area = celula(pilares, j, 1);
        const std::string inercia = celula(pilares, j, 2);
        l.linha({"Pilar= ", report::numero(j), ui::tab(30), "Área (cm2)= ", area, ui::tab(60), "Inércia (cm4)= ",
                 inercia});
    }
    l.conta();
    l.linhaConta({" "});
    l.linhaConta({"C) Distância entre pilares:"});
    // There is one span fewer than columns: p = 4 gives 3 rows. With p = 0 the argument is -1,
    // which the clamp raises to 0.
    for (int j = 1; j <= linhasPresentes(vaos, p - 1); ++j) {
        l.conta();
        l.linha({"Vão= ", report::numero(j), ui::tab(30), "Comprimento (m)= ", celula(vaos, j, 1)});
    }
    l.conta();
    l.linhaConta({" "});
    l.linhaConta({"D) Seções das vigas:"});
    for (int k = 1; k <= linhasPresentes(vigas, v); ++k) {
        l.conta();
        const std::string area = celula(vigas, k, 1);
        const std::string inercia = celula(vigas, k, 2);
        l.linha({"Viga= ", report::numero(k), ui::tab(30), "Área (cm2)= ", area, ui::tab(60), "Inércia (cm4)= ",
                 inercia});
    }
    l.conta();
    l.linhaConta({" "});
    l.linhaConta({" "});
    // If the window is absent the condition is false and the uniform load sentence is printed.
    l.linhaConta({frasedaCarga(w && w->Option1.value())});
    l.linhaConta({" "});
    l.linhaConta({" "});
    l.linhaConta({"RESPOSTA:"});
    l.linhaConta({" "});
    l.linhaConta({"Rigidez equivalente EIeq= ", t(&Form30::Text11), " kNm2"});
    // The last line is printed without counting, so the page rule does not run again after the
    // final text.
    l.linha({"Inércia equivalente Ieq= ", t(&Form30::Text12), " m4"});
    l.fim();
}

void ImprimeRigidezPilarVariavel(report::FormImprimir& f)
{
    auto* w = dynamic_cast<Form31*>(f.app().find("Form31"));
    auto* b = dynamic_cast<Form31b*>(f.app().find("Form31b"));
    auto t = [w](ui::TextBox Form31::*box) { return w ? (w->*box).text() : std::string(); };
    ui::Grid* grade = b ? &b->Grade1 : nullptr;

    Pagina l(f, "Rigidez Equivalente de Pilares de Seção Variável");
    l.linhaConta({"Propriedades do concreto:"});
    l.linhaConta({"Resistência característica fck= ", t(&Form31::Text1), " MPa"});
    l.linhaConta({"Módulo secante Ecs= ", t(&Form31::Text2), " MPa"});
    l.linhaConta({" "});
    l.linhaConta({"Dados do Pilar:"});
    l.linhaConta({" "});
    const int n = contagem(t(&Form31::Text3));
    l.linhaConta({"Número de segmentos= ", report::numero(n)});
    l.linhaConta({" "});
    // Same spacing scheme as in the frame report: count first, then print, with one closing count
    // after the loop.
    for (int i = 1; i <= linhasPresentes(grade, n); ++i) {
        l.conta();
        const std::string h = celula(grade, i, 1);
        const std::string a = celula(grade, i, 2);
        const std::string in = celula(grade, i, 3);
        l.linha({"Segmento= ", report::numero(i), ui::tab(25), "Altura (m)= ", h, ui::tab(50), "Área (cm2)= ", a,
                 ui::tab(75), "Inércia (cm4)= ", in});
    }
    l.conta();
    l.linhaConta({" "});
    l.linhaConta({frasedaCarga(w && w->Option1.value())});
    l.linhaConta({" "});
    l.linhaConta({" "});
    l.linhaConta({"RESPOSTA:"});
    l.linhaConta({" "});
    l.linhaConta({"Rigidez equivalente EIeq= ", t(&Form31::Text11), " kNm2"});
    l.linhaConta({"Inércia equivalente Ieq= ", t(&Form31::Text12), " m4"});
    // Left uncounted because it is the last line before fim.
    l.linha({"Área equivalente Aeq= ", t(&Form31::Text4), " m2"});
    l.fim();
}

void registerFrameStiffnessReports()
{
    // The keys equal the names under which the two routines look up their main windows.
    report::registerReport("Form30", &ImprimeRigidezPortico);
    report::registerReport("Form31", &ImprimeRigidezPilarVariavel);
}

}  // namespace zirta::frames
