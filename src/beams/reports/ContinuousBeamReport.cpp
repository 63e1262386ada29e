#include "beams/reports/ContinuousBeamReport.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "beams/core/ContinuousBeam.h"
#include "beams/windows/ContinuousBeamDrawings.h"
#include "beams/windows/Form34.h"
#include "beams/windows/Form34b.h"
#include "beams/windows/Form34f.h"
#include "report/FormImprimir.h"
#include "toolkit/ClassicText.h"

namespace zirta::beams {

namespace {

using Items = std::vector<ui::PrintItem>;

// Where "... Continua" stands at the foot of a page.
constexpr double kContinuaX = 6500;
constexpr double kContinuaY = 7800;

// A cell's text; a row or column the grid does not have reads "".
std::string celula(const ui::Grid& g, int r, int c)
{
    if (r < 0 || c < 0 || r >= g.rows() || c >= g.cols())
        return "";
    return g.textMatrix(r, c);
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
        f.printAt(kContinuaX, kContinuaY, "... Continua");
}

// A new page after a part that flows: the line counter to the end of the page reached.
void novaPagina(std::int16_t& linha, std::int16_t& pagina)
{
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
    const Form34b& dados = app.form<Form34b>();
    const Form34f& iniciais = app.form<Form34f>();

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
        engaste = engaste || ui::val(celula(dados.Grade2, i, 3)) != 0;
    if (!engaste) {
        escreve({"Engastamento elástico nos pilares: Não considerado"});
    } else {
        escreve({"Engastamento elástico nos pilares:"});
        for (int i = 1; i <= na; ++i) {
            quebra();
            escreve({"Apoio ", report::numero(i), ui::tab(25), "Nó= ",
                      report::numero(inteiroDoTexto(celula(dados.Grade2, i, 1))), ui::tab(40),
                      "Inércia equivalente= ", report::numero(ui::val(celula(dados.Grade2, i, 3))), " cm3"});
        }
        quebra();
    }
    escreve({" "});

    bool momentos = false;
    for (int i = 1; i <= n; ++i)
        momentos = momentos || ui::val(celula(iniciais.Grade1, i, 1)) != 0 ||
                   ui::val(celula(iniciais.Grade1, i, 2)) != 0;
    if (!momentos) {
        escreve({"Momentos iniciais devidos ao vento: Não considerado"});
    } else {
        escreve({"Momentos iniciais devidos ao vento:"});
        for (int i = 1; i <= n; ++i) {
            quebra();
            escreve({"Vão ", report::numero(i), ui::tab(25), "Ma= ",
                      report::numero(ui::val(celula(iniciais.Grade1, i, 1))), " kNm", ui::tab(50), "Mb= ",
                      report::numero(ui::val(celula(iniciais.Grade1, i, 2))), " kNm"});
        }
        quebra();
    }
    continua(f, pagina);
    f.countLine(linha, pagina);
    novaPagina(linha, pagina);

    // The loading of the last calculation, labelled as the calculation draws it.
    if (f.onPage(pagina)) {
        for (const char* t : {" ", "CARREGAMENTO VERTICAL:", " ",
                              "Unidades: Vãos (m); Carga distribuída (kN/m); Carga concentrada (kN); Momento (kNm)",
                              " "})
            f.printLine({t});
        ui::Canvas carga(&f.app().textMetrics());
        dimensiona(carga, kLarguraDesenhoCarregamento, kAlturaDesenhoCarregamento);
        if (w.calculado)
            DesenhaCarregamento(carga, w.dadosCalculo, FormaValor::Numero);
        f.paintPicture(carga);
        f.printAt(kContinuaX, kContinuaY, "... Continua");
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
        f.printLine({"DIAGRAMA DE MOMENTOS FLETORES (kNm):"});
        f.printLine({" "});
        f.paintPicture(diagM);
        for (int k = 0; k < 16; ++k)
            f.printLine({" "});
        f.printLine({"DIAGRAMA DE ESFORÇOS CORTANTES (kN):"});
        f.printLine({" "});
        f.paintPicture(diagV);
        f.printAt(kContinuaX, kContinuaY, "... Continua");
    }
    linha = static_cast<std::int16_t>(linha + 39);
    pagina = static_cast<std::int16_t>(pagina + 1);

    // Results of the last calculation, written as their tables show them.
    const TextosResultados r = textosResultados(w);
    escreve({" "});
    escreve({"RESULTADOS:"});
    bool zeros = false, maximos = false;
    for (int i = 1; i <= n; ++i) {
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
        escreve({"Vão= ", report::numero(i), ui::tab(25), "V= ", de(r.cortante, i), " kN"});
    }
    quebra();
    escreve({" "});
    escreve({"b) MOMENTOS POSITIVOS NOS VÃOS:"});
    for (int i = 1; i <= n; ++i) {
        quebra();
        escreve({"Vão= ", report::numero(i), ui::tab(25), "M= ", de(r.positivo, i), " kNm"});
    }
    quebra();
    escreve({" "});
    escreve({"c) MOMENTOS NOS APOIOS:"});
    for (int i = 1; i <= na; ++i) {
        quebra();
        escreve({"Apoio= ", report::numero(i), ui::tab(25), "M= ", de(r.negativo, i), " kNm"});
    }
    quebra();
    continua(f, pagina);
    f.countLine(linha, pagina);
    novaPagina(linha, pagina);

    if (f.onPage(pagina)) {
        for (const char* t : {" ", "DEFORMADA DA VIGA:", " ", "Flechas em mm", " "})
            f.printLine({t});
        ui::Canvas flecha(&f.app().textMetrics());
        dimensiona(flecha, kLarguraDeformada, kAlturaDeformada);
        if (w.calculado)
            DesenhaDeformada(flecha, w.modelo, w.resultados);
        f.paintPicture(flecha);
    }
    f.endReport(pagina);
}

} // namespace zirta::beams
