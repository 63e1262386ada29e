/*
 * Prints the blocks that both stair reports use, passing the caller's linha and pagina along by
 * reference so that the count carries on from one block to the next. Forces and reactions come
 * from one table, ResultadosEscada, indexed by component and section; the section number and the
 * label table chosen decide what a line says. No result is computed here, so the table must be
 * filled before these routines run.
 */
#include "report/StairReportLines.h"

#include "report/FormImprimir.h"
#include "report/WindowFields.h"

#include "shared/ProgramState.h"

namespace zirta::report {

namespace {

struct Componente {
    const char* rotulo;
    const char* unidade;
};

// Array order must follow the component order of ResultadosEscada: entry 0 labels component 1,
// entry 4 labels component 5. A swap here would put a label on another force's value.
constexpr Componente kEsforcos[6] = {
    {"Esforço normal N = ", " kN"},   {"Esforço cortante Vy = ", " kN"}, {"Esforço cortante Vz = ", " kN"},
    {"Momento torçor T = ", " kNm"}, {"Momento fletor My = ", " kNm"},  {"Momento fletor Mz = ", " kNm"},
};

// Labels for the sections that hold reactions, in the same component order: Rx is component 1, Mze
// component 6.
constexpr Componente kReacoes[6] = {
    {"Força Rx = ", " kN"},      {"Força Ry = ", " kN"},      {"Força Rz = ", " kN"},
    {"Momento Mxe = ", " kNm"}, {"Momento Mye = ", " kNm"}, {"Momento Mze = ", " kNm"},
};

// The six components of ResultadosEscada for one section, each between its label and its unit.
void imprimeComponentes(FormImprimir& f, std::int16_t& linha, std::int16_t& pagina, int secao,
                        const Componente (&componentes)[6])
{
    const shared::TabelaEscada& r = shared::programState().ResultadosEscada;
    // Components count from 1 in the table and labels from 0, hence i - 1.
    for (int i = 1; i <= 6; ++i) {
        const Componente& c = componentes[i - 1];
        f.reportLine(linha, pagina, {c.rotulo, numero(r(i, secao)), c.unidade});
    }
}

} // namespace

void imprimeConcretoEscada(FormImprimir& f, std::int16_t& linha, std::int16_t& pagina, const WindowFields& w)
{
    f.reportLine(linha, pagina, {"Propriedades do concreto:"});
    f.reportLine(linha, pagina, {"Resistência característica à compressão: fck= ", w.text("Text1"), " MPa"});
    f.reportLine(linha, pagina, {"Módulo secante: Ecs= ", w.text("Text2"), " MPa"});
    f.reportLine(linha, pagina, {"Coeficiente de fluência: fi= ", w.text("Text3")});
}

void imprimeOpcoesEscada(FormImprimir& f, std::int16_t& linha, std::int16_t& pagina, const WindowFields& w)
{
    // Tests each option on its own, so a pair with neither selected prints nothing, while the
    // blank line between the pairs is still printed.
    auto linhaSe = [&](const char* opcao, const char* texto) {
        if (w.option(opcao))
            f.reportLine(linha, pagina, {texto});
    };
    linhaSe("Option1", "Sentido de subida: horário");
    linhaSe("Option2", "Sentido de subida: anti-horário");
    f.reportLine(linha, pagina, {" "});
    linhaSe("Option3", "Extremidades engastadas");
    linhaSe("Option4", "Extremidades apoiadas");
}

void imprimeEsforcosSecao(FormImprimir& f, std::int16_t& linha, std::int16_t& pagina, int secao)
{
    imprimeComponentes(f, linha, pagina, secao, kEsforcos);
}

void imprimeReacoesEFlecha(FormImprimir& f, std::int16_t& linha, std::int16_t& pagina, int secaoBase,
                           const WindowFields& segundaJanela)
{
    f.reportLine(linha, pagina, {" "});
    f.reportLine(linha, pagina, {"Reações na base:"});
    imprimeComponentes(f, linha, pagina, secaoBase, kReacoes);
    f.reportLine(linha, pagina, {" "});
    f.reportLine(linha, pagina, {"Reações no topo:"});
    imprimeComponentes(f, linha, pagina, secaoBase + 1, kReacoes);
    f.reportLine(linha, pagina, {" "});
    f.reportLine(linha, pagina, {"Flecha máxima = ", segundaJanela.text("Text13"), " cm"});
}

} // namespace zirta::report
