#include "report/StairReportLines.h"

#include "report/FormImprimir.h"

#include "shared/ProgramState.h"

namespace zirta::report {

namespace {

struct Componente {
    const char* rotulo;
    const char* unidade;
};

constexpr Componente kEsforcos[6] = {
    {"Esforço normal N = ", " kN"},   {"Esforço cortante Vy = ", " kN"}, {"Esforço cortante Vz = ", " kN"},
    {"Momento torçor T = ", " kNm"}, {"Momento fletor My = ", " kNm"},  {"Momento fletor Mz = ", " kNm"},
};

constexpr Componente kReacoes[6] = {
    {"Força Rx = ", " kN"},      {"Força Ry = ", " kN"},      {"Força Rz = ", " kN"},
    {"Momento Mxe = ", " kNm"}, {"Momento Mye = ", " kNm"}, {"Momento Mze = ", " kNm"},
};

void imprimeComponentes(FormImprimir& f, std::int16_t& linha, std::int16_t& pagina, int secao,
                        const Componente (&componentes)[6])
{
    const shared::TabelaEscada& r = shared::programState().ResultadosEscada;
    for (int i = 1; i <= 6; ++i) {
        const Componente& c = componentes[i - 1];
        f.reportLine(linha, pagina, {c.rotulo, numero(r(i, secao)), c.unidade});
    }
}

} // namespace

void imprimeEsforcosSecao(FormImprimir& f, std::int16_t& linha, std::int16_t& pagina, int secao)
{
    imprimeComponentes(f, linha, pagina, secao, kEsforcos);
}

void imprimeReacoesSecao(FormImprimir& f, std::int16_t& linha, std::int16_t& pagina, int secao)
{
    imprimeComponentes(f, linha, pagina, secao, kReacoes);
}

} // namespace zirta::report
