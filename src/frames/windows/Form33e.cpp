/*
 * Lays out the results window of a plane-frame calculation and fills its grids, boxes and lists.
 * The constructor fixes the layout and wires the three buttons; escreveResultados then stages cell
 * texts, box texts and grid resizes on the writer it is handed, in display order. The grids are
 * also the data source of Form33h, which reads the forces back by row and column number, so the
 * row order and column positions used here must match its formulas. Leaving through Command2 hides
 * the window and hands control back to Form33.
 */
#include "frames/windows/Form33e.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <utility>

#include "frames/windows/Form33.h"
#include "frames/windows/Form33h.h"
#include "app/ModuleWindow.h"
#include "frames/windows/PlaneFrameGrid.h"
#include "toolkit/ClassicText.h"

namespace zirta::frames {

namespace {

// The height fits one line of text; a caption that wraps needs a second move with a taller box, as
// Label12 and Label1 get.
void legenda(ui::Label& l, double left, double top, double width, const char* caption)
{
    l.move(left, top, width, 255);
    l.setCaption(caption);
}

// Width of a force or moment column: "-999999.99" with the cell's margins (the forces and moments
// of a real multi-storey frame stay below 10^6 kN and kNm: 900 twips of ink and margins, and a
// pixel or two more for the screen's face), unless its heading is wider.
constexpr double larguraEsforco = 960;

// The indices in `esforcos` count from 0 and name the force columns to widen. The format string
// goes first because the loop compares each width with the one the headings gave: a column at 700
// becomes 960, one at 1100 stays.
void grade(ui::Grid& g, const char* format, std::initializer_list<int> esforcos = {})
{
    g.setFormatString(format);
    g.setFixedRows(1);
    g.setFixedCols(0);
    for (int c : esforcos)
        g.setColWidth(c, std::max(g.colWidth(c), larguraEsforco));
}

void caixa(ui::TextBox& t, double left, double top, double width)
{
    t.move(left, top, width, 285);
    t.setAlignment(ui::Alignment::Center);
    t.setLocked(true);
}

void centraColunas(ui::Grid& g)
{
    for (int c = 0; c < g.cols(); ++c)
        g.setColAlignment(c, ui::GridAlignment::Center);
}

}  // namespace

Form33e::Form33e(ui::Application& app) : ui::Form(app)
{
    setCaption(" ZIRTA");
    setBorderStyle(ui::BorderStyle::FixedSingle);
    // With no control box the way out is Command2, whose handler also enables the module window
    // again.
    setControlBox(false);
    setMinButton(false);
    setMaxButton(false);
    setClientSize(11280, 6840);

    Frame2.move(120, 120, 4575, 3855);
    Frame2.setCaption("Esforços nas vigas");
    // The grids span their frames less 60 twips a side, so that the force columns fit beside the
    // scroll bar.
    grade(Grade1, "Viga |  Vão  | Ma (kNm) | Mb (kNm) | V (kN)    ", {2, 3, 4});
    Grade1.move(60, 300, 4455, 1455);
    legenda(Label3, 120, 1860, 4335, "Ma = momento fletor na extremidade da esquerda");
    legenda(Label9, 120, 2115, 4335, "Mb = momento fletor na extremidade da direita");
    legenda(Label4, 120, 2370, 4335, "V = esforço cortante");
    Frame6.move(120, 2760, 4095, 75);
    legenda(Label10, 120, 2880, 4335, "Viga para visualizar diagramas");
    List1.move(1320, 3120, 735, 450);
    Command1.move(2400, 3120, 1455, 495);
    Command1.setCaption("OK");
    Command1.setToolTipText("Ver diagramas de esforços solicitantes");

    Frame1.move(5040, 120, 6015, 3855);
    Frame1.setCaption("Esforços nos pilares");
    grade(Grade2, "Pilar | Andar |   N (kN)   | M,base (kNm) | M,topo (kNm) | V (kN)  ", {2, 3, 4, 5});
    Grade2.move(60, 300, 5895, 1455);
    legenda(Label5, 120, 1800, 5535, "N = esforço normal");
    legenda(Label6, 120, 2025, 5535, "M,base = momento fletor na base do pilar");
    legenda(Label7, 120, 2250, 5535, "M,topo = momento fletor no topo do pilar");
    legenda(Label8, 120, 2475, 5535, "V = esforço cortante");
    Frame7.move(120, 2760, 5295, 75);
    legenda(Label11, 120, 2880, 5535, "Pilar para visualizar diagramas");
    List2.move(1800, 3120, 735, 450);
    Command3.move(2880, 3120, 1455, 495);
    Command3.setCaption("OK");
    Command3.setToolTipText("Ver diagramas de esforços solicitantes");

    Frame3.move(120, 4313, 3135, 1455);
    Frame3.setCaption("Indeslocabilidade");
    legenda(Label2, 120, 360, 1900, "Coeficiente GamaZ = ");
    caixa(Text1, 2040, 330, 855);
    legenda(Label12, 120, 840, 1900, "Índice de estabilidade do ACI: Q=");
    // Two lines are needed here, so this second move replaces the 255-twip height set by legenda
    // with 435.
    Label12.setWordWrap(true);
    Label12.move(120, 780, 1900, 435);
    caixa(Text3, 2040, 810, 855);

    Frame5.move(3480, 4320, 3495, 1455);
    Frame5.setCaption("Deslocamentos horizontais");
    grade(Grade3, "Andar |  U (cm) ");
    Grade3.move(120, 300, 1695, 1035);
    legenda(Label1, 1920, 300, 1455, "Deslocamento médio (cm):");
    Label1.setWordWrap(true);
    Label1.move(1920, 300, 1455, 435);
    caixa(Text2, 2040, 840, 1095);

    Frame8.move(7200, 4320, 3855, 1455);
    Frame8.setCaption("Esforços nas fundações");
    grade(Grade4, " Pilar | N (kN) | V (kN) | M (kNm) ", {1, 2, 3});
    Grade4.move(60, 300, 3735, 1035);

    Frame4.move(0, 5880, 11280, 75);
    Command2.move(4913, 6113, 1455, 495);
    Command2.setCaption("&Voltar");
    Command2.setStyle(1);
    Command2.setPicture("voltar");
    Command2.setToolTipText("Volta para o cálculo do pórtico");
    setCancelButton(&Command2);

    Command1.Click = [this] { this->app().form<Form33h>().DesenhaDiagramasViga(); };
    // The number of levels is read from the module window at the click, and the view starts as the
    // full height, storeys 1 to v. The column line itself is not passed: Form33h takes it from
    // List2.
    Command3.Click = [this] {
        const int v = gridwindow::inteiroDoTexto(
            dynamic_cast<ui::TextBox*>(this->app().form<Form33>().control("Text4"))->text());
        // Taller frames get smaller figures: 8 points up to 10 levels, 7 for 15, 6 for 25, 5 above
        // 30. Floor ticks and storey numbers are asked for below 10 levels, which is just where
        // Form33h offers no ten-storey bands.
        const double pontos = v <= 10 ? 8 : v <= 20 ? 7 : v <= 30 ? 6 : 5;
        this->app().form<Form33h>().DesenhaDiagramasPilar(1, v, pontos, v < 10, true);
    };
    Command2.Click = [this] { Command2_Click(); };
}

void Form33e::Form_Load()
{
    // Centred once; later calculations show the window where it stands.
    centre();
}

void Form33e::escreveResultados(app::EscritaDeResultados& escrita, const PlaneFrameResults& r, int p, int v)
{
    using app::Grandeza;
    auto texto = [](double x) { return ui::ArredondaResultado(x); };
    auto linha = [&](ui::Grid& g, int row, std::initializer_list<std::pair<int, double>> esforcos) {
        for (const auto& [col, x] : esforcos)
            escrita.celula(g, row, col, texto(x), Grandeza::EsforcoPortico);
    };

    // One beam per bay and level: p = 4 and v = 3 give 9 beams and, with the heading, 10 rows. The
    // resize is staged ahead of the cells it makes room for, and its lambda copies the count, so
    // it does not depend on this call's locals.
    const int vigas = (p - 1) * v;
    escrita.acao([this, vigas] {
        Grade1.setRows(vigas + 1);
        centraColunas(Grade1);
    });
    int row = 1;
    // Form33h looks up bay j of level k at row (k - 1)(p - 1) + j, so the beams must arrive level
    // by level, bays in order. With p = 4, level 2 starts at row 4.
    for (const PlaneFrameBeamForces& b : r.beams) {
        // Beams beyond the rows reserved are dropped, so no cell is staged outside the grid.
        if (row > vigas)
            break;
        escrita.celula(Grade1, row, 0, std::to_string(b.level), Grandeza::Contagem);
        escrita.celula(Grade1, row, 1, std::to_string(b.bay), Grandeza::Contagem);
        linha(Grade1, row, {{2, b.ma}, {3, b.mb}, {4, b.v}});
        ++row;
    }

    const int pilares = p * v;
    escrita.acao([this, pilares] {
        Grade2.setRows(pilares + 1);
        centraColunas(Grade2);
    });
    row = 1;
    for (const PlaneFrameColumnForces& c : r.columns) {
        if (row > pilares)
            break;
        escrita.celula(Grade2, row, 0, std::to_string(c.line), Grandeza::Contagem);
        escrita.celula(Grade2, row, 1, std::to_string(c.storey), Grandeza::Contagem);
        // Form33h reads these four by position (2 = N, 3 = base moment, 4 = top moment, 5 = V) and
        // draws from the displayed, rounded text.
        linha(Grade2, row, {{2, c.n}, {3, c.mBase}, {4, c.mTopo}, {5, c.v}});
        ++row;
    }

    escrita.acao([this, v] {
        Grade3.setRows(v + 1);
        centraColunas(Grade3);
    });
    for (int i = 1; i <= v && i <= static_cast<int>(r.displacements.size()); ++i) {
        escrita.celula(Grade3, i, 0, std::to_string(i), Grandeza::Contagem);
        // Level i is at index i - 1, in metres: 0.0123 is shown as 1.23 cm. The mean below is
        // already in centimetres and takes no factor.
        const double u = r.displacements[static_cast<std::size_t>(i - 1)] * 100.0; // cm
        escrita.celula(Grade3, i, 1, ui::ArredondaResultado1000(u), Grandeza::Deslocamento);
    }
    escrita.caixa(Text2, ui::ArredondaResultado1000(r.meanDisplacementCm), Grandeza::Deslocamento);
    // Gamma-z and Q are optional; an absent one stages an empty text, so a figure from an earlier
    // calculation does not remain.
    escrita.caixa(Text1, r.gammaZ ? texto(*r.gammaZ) : std::string(), Grandeza::Medida);
    escrita.caixa(Text3, r.q ? texto(*r.q) : std::string(), Grandeza::Medida);

    escrita.acao([this, p] {
        Grade4.setRows(p + 1);
        centraColunas(Grade4);
    });
    for (int c = 1; c <= p && c <= static_cast<int>(r.foundations.size()); ++c) {
        const PlaneFrameFoundation& f = r.foundations[static_cast<std::size_t>(c - 1)];
        escrita.celula(Grade4, c, 0, std::to_string(c), Grandeza::Contagem);
        linha(Grade4, c, {{1, f.n}, {2, f.v}, {3, f.m}});
    }

    // The lists are rebuilt for the new p and v, and the first entry is selected so that both OK
    // buttons have a choice to draw: Form33h draws nothing when the number it reads is below 1.
    // The count checks keep an empty list from being given a selection.
    escrita.acao([this, p, v] {
        List1.clear();
        for (int i = 1; i <= v; ++i)
            List1.addItem(std::to_string(i));
        List2.clear();
        for (int c = 1; c <= p; ++c)
            List2.addItem(std::to_string(c));
        if (List1.listCount() > 0)
            List1.setListIndex(0);
        if (List2.listCount() > 0)
            List2.setListIndex(0);
    });
}

// The module window is enabled before this one hides, so that an enabled window is there to return
// to. This window is hidden, not unloaded, while Form33h, whose drawing belongs to these results,
// is unloaded.
void Form33e::Command2_Click()
{
    // The pointer is null when Form33 is not found; both uses are guarded, so the window still
    // closes.
    ui::Form* modulo = app().find("Form33");
    if (modulo)
        modulo->setEnabled(true);
    hide();
    app().unload("Form33h");
    if (modulo)
        if (auto* tb = dynamic_cast<ui::Toolbar*>(modulo->control("Toolbar1"))) {
            tb->button("Salvar").setEnabled(true);
            tb->button("Imprimir").setEnabled(true);
        }
}

}  // namespace zirta::frames
