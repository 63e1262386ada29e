#include "beams/reports/ContinuousBeamReport.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "beams/core/ContinuousBeam.h"
#include "beams/windows/ContinuousBeamDrawings.h"
#include "beams/windows/Form34.h"
#include "beams/windows/Form34b.h"
#include "beams/windows/Form34d.h"
#include "beams/windows/Form34e.h"
#include "beams/windows/Form34f.h"
#include "report/FormImprimir.h"
#include "toolkit/ClassicText.h"

namespace zirta::beams {

namespace {

using Items = std::vector<ui::PrintItem>;

// A cell's text, read as the grid control gives it: the cell becomes the grid's current cell, so
// a grid is left on the last cell the report read. A row or column the grid does not have reads ""
// and leaves the current cell where it was.
std::string celula(ui::Grid& g, int r, int c)
{
    if (r < 0 || c < 0 || r >= g.rows() || c >= g.cols())
        return "";
    g.setRow(r);
    g.setCol(c);
    return g.text();
}

// A result table is read for its current cell only: its texts come from the last calculation (a
// table closed by its close box still prints). A table whose window is not open is not created.
void passaPelaCelula(ui::Grid* g, int r, int c)
{
    if (g)
        celula(*g, r, c);
}

// The whole number a text stands for (nearest, ties to even); 0 when it does not fit 16 bits.
int inteiroDoTexto(const std::string& t) { return ui::cInt(ui::val(t)).value_or(0); }

// A cell of a point table holds a point when it reads a number other than 0; " " holds none.
bool temPonto(const std::string& t) { return ui::val(t) != 0; }

// The texts of the result tables, as the windows show them after the calculation.
struct TextosResultados {
    std::vector<std::array<std::string, 2>> zeros; // per span: x1, x2
    std::vector<std::string> maximo;               // per span: x
    std::vector<std::string> cortante, positivo;   // per span: V, M(+)
    std::vector<std::string> negativo;             // per support row: M(-)
};

TextosResultados textosResultados(const Form34& w)
{
    TextosResultados t;
    if (!w.calculado)
        return t;
    for (const ContinuousSpanResult& v : w.resultados.vaos) {
        const auto z = textosPontosMomentoNulo(v);
        t.zeros.push_back({z[0], z[1]});
        t.maximo.push_back(textoPontoMomentoMaximo(v));
    }
    // The design table has max(spans, supports) rows; a row without a value holds " ".
    for (const ContinuousDesignRow& row : w.resultados.dimensionamento) {
        t.cortante.push_back(row.shear ? ui::ArredondaResultado(*row.shear) : " ");
        t.positivo.push_back(row.positive ? ui::ArredondaResultado(*row.positive) : " ");
        t.negativo.push_back(row.negative ? ui::ArredondaResultado(*row.negative) : " ");
    }
    return t;
}

// Entry i (1-based) of a list, "" beyond it.
std::string de(const std::vector<std::string>& v, int i)
{
    return i >= 1 && i <= static_cast<int>(v.size()) ? v[static_cast<std::size_t>(i - 1)] : std::string();
}

void continua(report::FormImprimir& f, std::int16_t pagina)
{
    if (f.onPage(pagina))
        f.printContinua();
}

// The end of a part that flows over its pages: "... Continua" at the foot of the page reached, its
// line counted, then a new page (the line counter to the end of the page reached, one page more).
// When the mark takes the last line of its page, counting it turns the page; the new page then
// follows the mark's own page, so no page is left with nothing but its opening blank line. When the
// part's own last line filled its page, counting that line opened a page that holds nothing yet: the
// mark goes to the foot of the full page and the next part takes the page just opened, so no page
// holds the mark alone.
void fimDeParte(report::FormImprimir& f, std::int16_t& linha, std::int16_t& pagina)
{
    if (pagina > 1 && linha == 38 * (pagina - 1) + 1) {
        continua(f, static_cast<std::int16_t>(pagina - 1));
        linha = static_cast<std::int16_t>(38 * (pagina - 1));
        return;
    }
    continua(f, pagina);
    const std::int16_t paginaDaMarca = pagina;
    f.countLine(linha, pagina);
    pagina = paginaDaMarca;
    linha = static_cast<std::int16_t>(38 * pagina);
    pagina = static_cast<std::int16_t>(pagina + 1);
}

// A picture of the given size (twips) to draw on before it is copied onto the page.
void dimensiona(ui::Canvas& c, double largura, double altura) { c.setSurfaceSize(largura, altura); }

} // namespace

void ImprimeVigasContinuas(report::FormImprimir& f)
{
    ui::Application& app = f.app();
    const Form34& w = app.form<Form34>();
    Form34b& dados = app.form<Form34b>();
    Form34f& iniciais = app.form<Form34f>();
    Form34d* tabelas = app.find<Form34d>();
    Form34e* diagramas = app.find<Form34e>();

    f.TituloExemplo = f.Text2.text();
    f.TituloModulo = "Esforços em Vigas Contínuas";
    std::int16_t linha = 0;
    std::int16_t pagina = 0;
    f.IniciaRelatorio(linha, pagina);
    auto quebra = [&] { report::FormImprimir::QuebraPagina(linha, pagina); };
    auto escreve = [&](const Items& items) { f.reportLine(linha, pagina, items); };

    const int n = inteiroDoTexto(w.Text3.text());
    const int na = inteiroDoTexto(w.Text4.text());

    // Data: fields and grids as they stand.
    escreve({"Propriedades do concreto:"});
    escreve({"Resistência característica fck= ", w.Text1.text(), " MPa"});
    escreve({"Módulo secante Ecs= ", w.Text2.text(), " MPa"});
    escreve({"Coeficiente de fluência= ", w.Text8.text()});
    escreve({" "});
    escreve({"Inércia das seções transversais:"});
    for (int i = 1; i <= n; ++i) {
        quebra();
        escreve({"Vão ", report::numero(i), ui::tab(25), "Inércia= ",
                  report::numero(ui::val(celula(dados.Grade1, i, 2))), " cm4"});
    }
    quebra();
    escreve({" "});

    bool engaste = false;
    for (int i = 1; i <= na; ++i)
        if (ui::val(celula(dados.Grade2, i, 3)) != 0)
            engaste = true;
    if (!engaste) {
        escreve({"Engastamento elástico nos pilares: Não considerado"});
    } else {
        escreve({"Engastamento elástico nos pilares:"});
        for (int i = 1; i <= na; ++i) {
            quebra();
            const int no = inteiroDoTexto(celula(dados.Grade2, i, 1));
            const double ig = ui::val(celula(dados.Grade2, i, 3));
            escreve({"Apoio ", report::numero(i), ui::tab(25), "Nó= ", report::numero(no), ui::tab(40),
                      "Inércia equivalente= ", report::numero(ig), " cm3"});
        }
        quebra();
    }
    escreve({" "});

    bool momentos = false;
    for (int i = 1; i <= n; ++i) {
        const double ma = ui::val(celula(iniciais.Grade1, i, 1));
        const double mb = ui::val(celula(iniciais.Grade1, i, 2));
        if (ma != 0 || mb != 0)
            momentos = true;
    }
    if (!momentos) {
        escreve({"Momentos iniciais devidos ao vento: Não considerado"});
    } else {
        escreve({"Momentos iniciais devidos ao vento:"});
        for (int i = 1; i <= n; ++i) {
            quebra();
            const double ma = ui::val(celula(iniciais.Grade1, i, 1));
            const double mb = ui::val(celula(iniciais.Grade1, i, 2));
            escreve({"Vão ", report::numero(i), ui::tab(25), "Ma= ", report::numero(ma), " kNm", ui::tab(50), "Mb= ",
                      report::numero(mb), " kNm"});
        }
        quebra();
    }
    fimDeParte(f, linha, pagina);

    // The loading of the last calculation, labelled as the calculation draws it.
    if (f.onPage(pagina)) {
        f.printLine({" "});
        for (const char* t : {"CARREGAMENTO VERTICAL:", " ",
                              "Unidades: Vãos (m); Carga distribuída (kN/m); Carga concentrada (kN); Momento (kNm)",
                              " "})
            f.printCaption({t});
        ui::Canvas carga(&f.app().textMetrics());
        dimensiona(carga, kLarguraDesenhoCarregamento, kAlturaDesenhoCarregamento);
        if (w.calculado)
            DesenhaCarregamento(carga, w.dadosCalculo, FormaValor::Numero);
        f.paintPicture(carga);
        f.printContinua();
    }
    linha = static_cast<std::int16_t>(linha + 38);
    pagina = static_cast<std::int16_t>(pagina + 1);

    if (f.onPage(pagina)) {
        ui::Canvas diagM(&f.app().textMetrics());
        dimensiona(diagM, kLarguraDiagrama, kAlturaDiagrama);
        ui::Canvas diagV(&f.app().textMetrics());
        dimensiona(diagV, kLarguraDiagrama, kAlturaDiagrama);
        if (w.calculado)
            DesenhaDiagramas(diagM, diagV, w.modelo, w.resultados);
        f.printLine({" "});
        f.printCaption({"DIAGRAMA DE MOMENTOS FLETORES (kNm):"});
        f.printCaption({" "});
        f.paintPicture(diagM);
        for (int k = 0; k < 16; ++k)
            f.printLine({" "});
        f.printCaption({"DIAGRAMA DE ESFORÇOS CORTANTES (kN):"});
        f.printCaption({" "});
        f.paintPicture(diagV);
        f.printContinua();
    }
    linha = static_cast<std::int16_t>(linha + 39);
    pagina = static_cast<std::int16_t>(pagina + 1);

    // Results of the last calculation, written as their tables show them.
    const TextosResultados r = textosResultados(w);
    escreve({" "});
    escreve({"RESULTADOS:"});
    ui::Grid* nulos = diagramas ? &diagramas->Grade1 : nullptr;
    ui::Grid* maximo = diagramas ? &diagramas->Grade2 : nullptr;
    ui::Grid* projeto = tabelas ? &tabelas->Grade4 : nullptr;
    bool zeros = false, maximos = false;
    for (int i = 1; i <= n; ++i) {
        passaPelaCelula(nulos, i, 1);
        passaPelaCelula(nulos, i, 2);
        passaPelaCelula(maximo, i, 1);
        if (i <= static_cast<int>(r.zeros.size())) {
            const auto& z = r.zeros[static_cast<std::size_t>(i - 1)];
            zeros = zeros || temPonto(z[0]) || temPonto(z[1]);
        }
        maximos = maximos || temPonto(de(r.maximo, i));
    }
    if (zeros) {
        escreve({" "});
        escreve({"Pontos de momento nulo:"});
        for (int i = 1; i <= n; ++i) {
            quebra();
            passaPelaCelula(nulos, i, 1);
            passaPelaCelula(nulos, i, 2);
            const bool existe = i <= static_cast<int>(r.zeros.size());
            escreve({"Vão= ", report::numero(i), ui::tab(25), "X1(m)= ",
                      existe ? r.zeros[static_cast<std::size_t>(i - 1)][0] : std::string(), ui::tab(40), "X2(m)= ",
                      existe ? r.zeros[static_cast<std::size_t>(i - 1)][1] : std::string()});
        }
        quebra();
    }
    if (maximos) {
        escreve({" "});
        escreve({"Pontos de momento máximo positivo:"});
        for (int i = 1; i <= n; ++i) {
            quebra();
            passaPelaCelula(maximo, i, 1);
            escreve({"Vão= ", report::numero(i), ui::tab(25), "X(m)= ", de(r.maximo, i)});
        }
        quebra();
    }
    escreve({" "});
    escreve({"ESFORÇOS PARA DIMENSIONAMENTO:"});
    escreve({" "});
    escreve({"a) ESFORÇOS CORTANTES MÁXIMOS NOS VÃOS:"});
    for (int i = 1; i <= n; ++i) {
        quebra();
        passaPelaCelula(projeto, i, 1);
        escreve({"Vão= ", report::numero(i), ui::tab(25), "V= ", de(r.cortante, i), " kN"});
    }
    quebra();
    escreve({" "});
    escreve({"b) MOMENTOS POSITIVOS NOS VÃOS:"});
    for (int i = 1; i <= n; ++i) {
        quebra();
        passaPelaCelula(projeto, i, 2);
        escreve({"Vão= ", report::numero(i), ui::tab(25), "M= ", de(r.positivo, i), " kNm"});
    }
    quebra();
    escreve({" "});
    escreve({"c) MOMENTOS NOS APOIOS:"});
    for (int i = 1; i <= na; ++i) {
        quebra();
        passaPelaCelula(projeto, i, 4);
        escreve({"Apoio= ", report::numero(i), ui::tab(25), "M= ", de(r.negativo, i), " kNm"});
    }
    quebra();
    fimDeParte(f, linha, pagina);

    if (f.onPage(pagina)) {
        f.printLine({" "});
        for (const char* t : {"DEFORMADA DA VIGA:", " ", "Flechas em mm", " "})
            f.printCaption({t});
        ui::Canvas flecha(&f.app().textMetrics());
        dimensiona(flecha, kLarguraDeformada, kAlturaDeformada);
        if (w.calculado)
            DesenhaDeformada(flecha, w.modelo, w.resultados);
        f.paintPicture(flecha);
    }
    f.endReport(pagina);
}

} // namespace zirta::beams
