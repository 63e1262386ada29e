/*
 * Runs the main window of the beam module: it checks the typed counts and materials, sizes the
 * grids of the data windows, runs the analysis and spreads the results over the result windows.
 * leDados gathers boxes and grids into one snapshot. Command3_Click turns it into a model,
 * analyses it and stages the cells and drawings before it replaces modelo, resultados and
 * dadosCalculo, which the later drawing calls read. The buttons open up step by step, starting
 * from Command8. Salvar and Abrir move the same boxes and grids to and from a file in one fixed
 * order, set by caixasDoArquivo and kGradesArquivoViga.
 */
#include "beams/windows/Form34.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <variant>
#include <vector>

#include "app/GridEditing.h"
#include "beams/windows/ContinuousBeamDrawings.h"
#include "beams/windows/ContinuousBeamGrids.h"
#include "beams/windows/Form34b.h"
#include "beams/windows/Form34c.h"
#include "beams/windows/Form34c2.h"
#include "beams/windows/Form34d.h"
#include "beams/windows/Form34e.h"
#include "beams/windows/Form34f.h"
#include "beams/windows/Form34g.h"
#include "beams/windows/Form7.h"
#include "files/FileDialogs.h"
#include "shared/BandSolverKit.h"
#include "shared/KeyFilters.h"
#include "toolkit/ClassicText.h"
#include "toolkit/DrawingLabels.h"

namespace zirta::beams {

using namespace designwindow;

namespace {

// Salvar and Abrir both pass this key, so changing it changes which files the module takes as its
// own.
constexpr const char* kChaveArquivo = "Form34";
constexpr int kEstiloExclamacao = 48;
constexpr int kEstiloPergunta = 36;
// The answer that sends the user back to the box in question; with another answer Command8_Click
// goes on with the value as typed.
constexpr int kSim = 6;

int msg(ui::Application& app, const char* texto, int estilo = kEstiloExclamacao)
{
    return app.msgBox(texto, estilo, std::string("ZIRTA"));
}

// The beam's too-large message, with the focus left where it is.
shared::MessageBox resultadosGrandes()
{
    shared::MessageBox m;
    m.text = vigamsg::ResultadosGrandes;
    return m;
}

// A count, node or span number: the number typed rounded to the nearest integer, ties to even.
double inteiro(const ui::TextBox& box) { return inteiroLido(ui::val(box.text())); }

// Reads N columns from primeiraColuna on, for the rows below the header row 0. With N = 2 and
// primeiraColuna = 1 a row gives columns 1 and 2, and column 0, the row's number, is skipped. A
// column the grid lacks reads as 0, and a grid with its header alone gives an empty vector.
template <std::size_t N>
std::vector<std::array<double, N>> leGrade(const ui::Grid& g, int primeiraColuna)
{
    std::vector<std::array<double, N>> linhas;
    for (int r = 1; r < g.rows(); ++r) {
        std::array<double, N> v{};
        for (std::size_t c = 0; c < N; ++c) {
            const int coluna = primeiraColuna + static_cast<int>(c);
            v[c] = coluna < g.cols() ? ui::val(g.textMatrix(r, coluna)) : 0.0;
        }
        linhas.push_back(v);
    }
    return linhas;
}

// `left` places the box only: the label starts at 120 whatever its value, 30 units below the top
// of the box.
void caixa(ui::Label& rotulo, ui::TextBox& box, double top, double larguraRotulo, double left, int maxLength,
           const char* legenda, const char* texto)
{
    fieldLabel(rotulo, 120, top + 30, larguraRotulo, legenda);
    inputBox(box, left, top, 840, maxLength, texto);
}

void botao(ui::CommandButton& b, double left, double top, const char* legenda, const char* dica)
{
    b.move(left, top, 2400, 495);
    b.setCaption(legenda);
    b.setToolTipText(dica);
}

} // namespace

// Positions inside a frame count from the frame's own corner: the boxes of Frame2 stand at 1200
// although the frame itself starts at 3840. Texts and button states that depend on the
// application's data are set later, in Form_Load.
Form34::Form34(ui::Application& app) : app::ModuleWindow(app)
{
    setCaption(" ZIRTA");
    setClientSize(9840, 6600);
    setReportKey("Form34");
    setHelpDocument("C:/zirta/ajuda/Ajuda34.rtf");
    // The data and result windows come before Form34 itself, and the backdrop Form0b comes last.
    setUnloadOrder({"Form34b2", "Form34c2", "Form34d", "Form34e", "Form34g", "Form34b", "Form34f", "Form34c",
                    "FormAjuda", "FormAbrir", "FormSalvar", "Form34", "Form0b"});

    titleLabel(Label1, 9600, " ESFORÇOS EM VIGAS CONTÍNUAS");

    Frame1.move(120, 960, 3600, 1140);
    Frame1.setCaption("Dados iniciais");
    // The two starting counts agree with each other: 3 spans have 4 nodes, so 4 is also the
    // largest number of supports Command8_Click accepts for them.
    caixa(Label2, Text3, 300, 2280, 2520, 2, "Número de vãos =", "3");
    Text3.setToolTipText("Número total de vãos, incluindo-se os balanços existentes");
    caixa(Label3, Text4, 690, 2280, 2520, 2, "Número de apoios =", "4");
    Text4.setToolTipText("Número de apoios, incluindo-se os engastes existentes");

    Frame2.move(3840, 960, 2640, 1560);
    Frame2.setCaption("Concreto");
    caixa(Label4, Text1, 300, 1200, 1440, 2, "fck(MPa)=", "");
    caixa(Label5, Text2, 690, 1200, 1440, 5, "Ecs(MPa)=", "");
    caixa(Label6, Text8, 1080, 1200, 1440, 3, "φ =", "2.5");

    Frame3.move(120, 2220, 3600, 1500);
    Frame3.setCaption("Cargas concentradas");
    Label7.move(120, 300, 3360, 255);
    Label7.setCaption("Número de pontos de carga:");
    caixa(Label8, Text5, 660, 2280, 2520, 2, "Diretamente nos nós =", "");
    Text5.setToolTipText("Número de nós carregados com força ou momento ");
    caixa(Label9, Text6, 1050, 2280, 2520, 2, "Aplicadas nas barras =", "");
    Text6.setToolTipText("Número de cargas concentradas aplicadas diretamente nas barras");

    Frame4.move(120, 3840, 3600, 780);
    Frame4.setCaption("Cargas uniformes");
    caixa(Label10, Text7, 300, 2280, 2520, 2, "Número de segmentos = ", "");
    Text7.setToolTipText("Número total de segmentos de carga uniforme ao longo da viga ");

    botao(Command8, 120, 4800, "Dados da viga ", "Entrar com vãos, inércias e condições de apoio");
    botao(Command4, 120, 5400, "Cargas", "Entrar com o carregamento");
    botao(Command12, 2640, 4800, "Momentos iniciais", "Momentos nas extremidades das barras devidos a outras cargas");
    botao(Command3, 2640, 5400, "&CALCULAR", "Resolver a viga");
    setDefaultButton(&Command3);
    botao(Command10, 5160, 4800, "Diagramas de esforços", "Ver os diagramas de esforços solicitantes");
    botao(Command1, 5160, 5400, "Deformada", "Mostra a configuração deformada da viga");

    // The example: four spans (a cantilever on the right), three supports.
    Frame5.move(6600, 960, 3120, 3720);
    Frame5.setCaption("Exemplo");
    Frame5.setToolTipText("Consulte a Ajuda para obter informações completas sobre a entrada de dados");
    // The sketched beam runs from 240 to 2880 with its five nodes 660 apart: 240, 900, 1560, 2220
    // and 2880. Node 5 at 2880 gets no support lines, which makes the last span the cantilever.
    Line1.setPoints(240, 1320, 2880, 1320);
    Line2.setPoints(240, 1320, 120, 1500);  // support on node 1
    Line3.setPoints(240, 1320, 360, 1500);
    Line4.setPoints(900, 1320, 780, 1500);  // support on node 2
    Line5.setPoints(900, 1320, 1020, 1500);
    Line6.setPoints(2220, 1320, 2100, 1500);  // support on node 4
    Line7.setPoints(2220, 1320, 2340, 1500);
    Line8.setPoints(1560, 720, 1560, 1260);  // nodal force on node 3
    auto rotulo = [](ui::Label& l, double top, const char* legenda) {
        l.move(120, top, 2880, 255);
        l.setCaption(legenda);
    };
    rotulo(Label11, 300, "Número de vãos = 4");
    rotulo(Label12, 1800, "Número de apoios = 3");
    rotulo(Label13, 2100, "(Número de nós = 5 ;  Número de barras = 4)");
    rotulo(Label14, 2640, "Diretamente nos nós = 1");
    rotulo(Label15, 2940, "Aplicadas nas barras = 2");
    rotulo(Label16, 3240, "Número de segmentos = 5");
    Label13.setWordWrap(true);
    // Must follow rotulo, whose move sets the height to 255. The wrapped text then ends at 2100 +
    // 420 = 2520, clear of the next label at 2640.
    Label13.setHeight(420);

    Command8.Click = [this] { Command8_Click(); };
    Command4.Click = [this] { Command4_Click(); };
    Command12.Click = [this] { Command12_Click(); };
    Command3.Click = [this] { Command3_Click(); };
    Command10.Click = [this] { Command10_Click(); };
    Command1.Click = [this] { Command1_Click(); };
    for (ui::TextBox* box : {&Text1, &Text2, &Text8})
        box->KeyPress = [this](int& k) { filterKey(this->app(), k, shared::FiltraDecimal); };
    for (ui::TextBox* box : {&Text3, &Text4, &Text5, &Text6, &Text7})
        app::caixaDeContagem(*box);
    // Eight places: the module buttons with a gap that sets "Sair" apart from the others.
    Toolbar1.insertSeparator(Toolbar1.button("Sair").index());
    // The report draws its pictures from the last calculation: "Imprimir" loads no window.
    Toolbar1.ButtonClick = [this](ui::ToolbarButton& b) { Toolbar1_ButtonClick(b); };

    // Tab goes in reading order: the left column (counts, point loads, segments), the concrete beside
    // it, then the buttons row by row.
    setTabOrder({&Text3, &Text4, &Text5, &Text6, &Text7, &Text1, &Text2, &Text8, &Command8, &Command12,
                 &Command10, &Command4, &Command3, &Command1});
}

// Puts the module in its starting state: empty data grids, the materials of the application in the
// concrete boxes, and Command8 as the one button of the six left enabled.
void Form34::Form_Load()
{
    ModuleWindow::Form_Load();
    // The data windows are loaded hidden with their header rows only.
    app().form<Form34b>().Grade1.setRows(1);
    app().form<Form34b>().Grade2.setRows(1);
    app().form<Form34c>().Grade1.setRows(1);
    app().form<Form34c>().Grade2.setRows(1);
    app().form<Form34c>().Grade3.setRows(1);
    app().form<Form34f>().Grade1.setRows(1);
    const app::Materiais m = app::leMateriais(app());
    Text1.setText(ui::plainText(ui::val(m.fck)));
    Text2.setText(ui::plainText(m.EcsInicial));
    // These buttons need data that do not exist yet. The "&OK" of Form34b enables Command4 once
    // the spans have been on show, and Abrir enables Command4, Command12 and Command3 together,
    // since a file brings the beam and its loads at once.
    for (ui::CommandButton* b : {&Command4, &Command3, &Command10, &Command12, &Command1})
        b->setEnabled(false);
    Toolbar1.button("Salvar").setEnabled(false);
    Toolbar1.button("Imprimir").setEnabled(false);
}

// The focus is looked up by control name in this window. An empty name, or one this window does
// not have, leaves the focus where it was after the message.
void Form34::mostraRecusa(const ContinuousBeamRefusal& r)
{
    msg(app(), r.text.c_str());
    if (!r.focus.empty())
        if (ui::Control* c = control(r.focus))
            c->setFocus();
}

// Checks the boxes from top to bottom and stops at the first one refused, so the user sees one
// message at a time. Limits on fck, Ecs and the counts are hard; an unusual Ecs or creep
// coefficient only raises a question. Form34b opens when every check has passed.
void Form34::Command8_Click()
{
    app().hide("FormAjuda");
    const double fck = ui::val(Text1.text());
    if (fck < 20) {
        msg(app(), "A menor resistência admitida na NBR-6118 é igual a 20 MPa. Aumente o valor de fck.");
        return;
    }
    if (fck > 90) {
        msg(app(), "A maior resistência admitida na NBR-6118 é igual a 90 MPa. Os modelos de cálculo não se aplicam "
                   "ao concreto considerado.");
        Text1.setFocus();
        return;
    }
    const double ecs = ui::val(Text2.text());
    if (ecs <= 0) {
        msg(app(), "Forneça um valor positivo para Ecs.");
        Text2.setFocus();
        return;
    }
    // Secant modulus of the CEB/90 formula: a typed value beyond +-30 % of it is asked about.
    const double eref = 18275 * std::cbrt((fck + 8) / 10);
    // With fck = 20, eref is 18275 times the cube root of 2.8, about 25758, so an Ecs from about
    // 18031 to 33485 passes without a question.
    if (ecs < 0.7 * eref || ecs > 1.3 * eref) {
        if (msg(app(), "O módulo secante do concreto está fora dos limites razoáveis. VOCÊ QUER CORRIGIR O MÓDULO?",
                kEstiloPergunta) == kSim) {
            Text2.setFocus();
            return;
        }
    }
    if (ui::val(Text8.text()) > 5) {
        if (msg(app(), "O coeficiente de fluência é muito alto. VOCÊ QUER CORRIGIR O COEFICIENTE DE FLUÊNCIA?",
                kEstiloPergunta) == kSim) {
            Text8.setFocus();
            return;
        }
    }
    const double n = inteiro(Text3);
    if (n < 1) {
        msg(app(), "O número mínimo de vãos é igual a 1.");
        Text3.setFocus();
        return;
    }
    // The limit comes from the constant but the message spells out its number. If the constant
    // changes, this text and the same one in Command12_Click must change with it.
    if (n > kMaxContinuousSpans) {
        msg(app(), "Este programa está limitado a um máximo de 20 vãos.");
        Text3.setFocus();
        return;
    }
    const double m = inteiro(Text4);
    // A single support is let through because its type is not known at this point; Form34b refuses
    // a lone simple support when it draws the beam.
    if (m < 1) {
        msg(app(), "O número mínimo de apoios é igual a 1 engaste ou 2 apoios simples.");
        Text4.setFocus();
        return;
    }
    // A beam of n spans has n + 1 nodes and takes at most one support per node: 4 spans allow up
    // to 5 supports.
    if (m > n + 1) {
        msg(app(), "O número de apoios não pode ser maior que o número de nós.");
        Text4.setFocus();
        return;
    }
    // The backdrop comes up before this window hides, so that the screen is not left bare between
    // the two windows.
    app::mostraJanela(app(), "Form0b");
    hide();
    // The grids are laid out after the window shows, because preparaGrades ends by giving the
    // focus to the span grid. The cast relies on the name and the class belonging together.
    auto& dados = static_cast<Form34b&>(app().show("Form34b"));
    dados.preparaGrades(static_cast<int>(n), static_cast<int>(m));
}

// Sizes the three load grids of Form34c from the counts, and the initial-moment grid of Form34f
// from the number of spans. The upper limits keep the row counts within what the module handles;
// the texts of the loads are typed afterwards.
void Form34::Command4_Click()
{
    app().hide("FormAjuda");
    const double nn = inteiro(Text5), nb = inteiro(Text6), nu = inteiro(Text7);
    // A beam loaded by initial moments alone is refused here too, since those moments are not
    // looked at.
    if (nn == 0 && nb == 0 && nu == 0) {
        msg(app(), "Não há carga na viga. Forneça o carregamento.");
        Text5.setFocus();
        return;
    }
    const double n = inteiro(Text3);
    // Compared with the span box as it stands now, which may differ from the count the grids of
    // Form34b were laid out for.
    if (nn > n + 1) {
        msg(app(), "O número de cargas nodais não pode ser maior que o número de nós.");
        Text5.setFocus();
        return;
    }
    if (nb > kMaxContinuousBarLoads) {
        msg(app(), "Este programa é limitado ao máximo de 20 pontos de carga concentrada nas barras.");
        Text6.setFocus();
        return;
    }
    if (nu > kMaxContinuousSegments) {
        msg(app(), "Este programa é limitado ao máximo de 40 segmentos de carga uniforme.");
        Text7.setFocus();
        return;
    }
    app::mostraJanela(app(), "Form0b");
    hide();
    // The grids are laid out before the window shows, so that its first focus finds the first grid
    // that has rows for the keys (none at the nodes: the loads on the bars).
    auto& cargas = app().form<Form34c>();
    // The counts were checked above; n comes from a two-character box.
    const int linhasN = static_cast<int>(std::max(0.0, nn)), linhasB = static_cast<int>(std::max(0.0, nb)),
              linhasU = static_cast<int>(std::max(0.0, nu));
    // A negative count passes the checks above, which look at upper limits and at three zeros; the
    // max with 0 turns it into a grid with no data rows.
    app::layOutRows(cargas.Grade1, linhasN, 3, false);
    app::layOutRows(cargas.Grade2, linhasB, 4, false);
    app::layOutRows(cargas.Grade3, linhasU, 4, false);
    // One row more than the spans, for the header: 4 spans give 5 rows. leDados reads this grid
    // even if the moments window is never opened, so its rows have to follow the span count from
    // here on.
    app().form<Form34f>().Grade1.setRows(static_cast<int>(std::clamp(n, 0.0, 99.0)) + 1);
    for (ui::Grid* g : {&cargas.Grade1, &cargas.Grade2, &cargas.Grade3})
        if (g->rows() > 1) {
            g->setRow(1);
            g->setCol(0);
        }
    cargas.show();
}

// Repeats the span checks of Command8_Click because the box can be edited between the two buttons.
// The main window is disabled rather than hidden while the moments are typed.
void Form34::Command12_Click()
{
    app().hide("FormAjuda");
    const double n = inteiro(Text3);
    if (n < 1) {
        msg(app(), "O número mínimo de vãos é igual a 1.");
        Text3.setFocus();
        return;
    }
    if (n > kMaxContinuousSpans) {
        msg(app(), "Este programa está limitado a um máximo de 20 vãos.");
        Text3.setFocus();
        return;
    }
    setEnabled(false);
    auto& momentos = static_cast<Form34f&>(app().show("Form34f"));
    app::layOutRows(momentos.Grade1, static_cast<int>(n), 3, true);
    // Row 1 exists because n is at least 1 here. Column 0 holds the span's number, so typing
    // starts in column 1.
    momentos.Grade1.setRow(1);
    momentos.Grade1.setCol(1);
}

// Takes the counts as typed, without the rounding the button checks apply, and the grids by their
// own number of rows, so a count and the length of its list can differ. Form34b relies on this: it
// overwrites vaos and apoios with the list lengths before it draws.
ContinuousBeamSnapshot Form34::leDados()
{
    ContinuousBeamSnapshot s;
    s.fck = ui::val(Text1.text());
    s.ecs = ui::val(Text2.text());
    s.phi = ui::val(Text8.text());
    s.vaos = ui::val(Text3.text());
    s.apoios = ui::val(Text4.text());
    s.nodais = ui::val(Text5.text());
    s.barras = ui::val(Text6.text());
    s.segmentos = ui::val(Text7.text());
    const Form34b& b = app().form<Form34b>();
    s.spans = leGrade<2>(b.Grade1, 1);
    s.supports = leGrade<3>(b.Grade2, 1);
    const Form34c& c = app().form<Form34c>();
    // The three load grids have data in column 0 and are read from there. The span, support and
    // moment grids keep the row's number in that column and are read from column 1.
    s.nodalLoads = leGrade<3>(c.Grade1, 0);
    s.barLoads = leGrade<4>(c.Grade2, 0);
    s.segments = leGrade<4>(c.Grade3, 0);
    s.initialMoments = leGrade<2>(app().form<Form34f>().Grade1, 1);
    return s;
}

// Works on local objects throughout. The members are replaced after the results have been written,
// so a refusal by the data checks, the analysis or the writing leaves the previous model, results
// and snapshot together and in step.
void Form34::Command3_Click()
{
    const ContinuousBeamSnapshot dados = leDados();
    auto preenchido = preencheModelo(dados);
    if (auto* r = std::get_if<ContinuousBeamRefusal>(&preenchido)) {
        mostraRecusa(*r);
        return;
    }
    // The load drawing of the results is drawn from these data.
    if (const auto recusa = VerificaValoresDesenhados(dados, true)) {
        mostraRecusa(*recusa);
        return;
    }
    // Empties the model held in `preenchido`; from here on `novo` is the one to use.
    ContinuousBeamModel novo = std::move(std::get<ContinuousBeamModel>(preenchido));
    auto analise = analisa(novo, shared::bandSolverKit());
    if (auto* r = std::get_if<ContinuousBeamRefusal>(&analise)) {
        mostraRecusa(*r);
        return;
    }
    // Every result cell holds its text whole (the report prints these cells as they stand), and the
    // diagrams, the deflected shape (deflections are written nowhere else) and the loading are tried
    // before anything is shown: every label whole on its picture.
    const ContinuousBeamResults& r = std::get<ContinuousBeamResults>(analise);
    const int n = novo.NumeroVaos;
    app::EscritaDeResultados escrita(*this);
    Form34d& d = escrita.janela<Form34d>("Form34d");
    Form34e& e = escrita.janela<Form34e>("Form34e");
    Form34g& g = escrita.janela<Form34g>("Form34g");
    Form34c2& c2 = escrita.janela<Form34c2>("Form34c2");
    escrita.ensaio(e.Picture1, e.Picture2, [&](ui::Canvas& momentos, ui::Canvas& cortantes) {
        beams::DesenhaDiagramas(momentos, cortantes, novo, r);
    });
    escrita.ensaio(g.Picture1, [&](ui::Canvas& c) { beams::DesenhaDeformada(c, novo, r); });
    escrita.ensaio(c2.Picture1, [&](ui::Canvas& c) { beams::DesenhaCarregamento(c, dados, FormaValor::Numero); });
    escrita.acao([&] {
        app::mostraJanela(app(), "Form0b");
        hide();
        app().show(d);
    });
    escreveTabelasDiagramas(escrita, e, r, n);
    escreveResultados(escrita, d, r, n);
    // The staged functions hold novo, r and dados by reference, so novo and analise must stay
    // untouched until this call has returned. On false the members still belong to the calculation
    // before.
    if (!escrita.grava(resultadosGrandes()))
        return;
    // After these moves `novo` and `r` no longer hold the calculation. The code below, and the
    // three drawing methods it calls, read modelo, resultados and dadosCalculo instead.
    modelo = std::move(novo);
    resultados = std::move(std::get<ContinuousBeamResults>(analise));
    // Kept apart from the boxes, so that the loading drawn later is the one calculated even if the
    // user has typed other numbers since.
    dadosCalculo = dados;

    // A refusal at a clamped end comes with valid span forces and reactions, so they are kept and
    // shown. The design grid was not filled either: escreveResultados stops at the same test.
    if (resultados.falhaEngastada) {
        // The results of the continuous beam stay on show; the design values are missing.
        calculado = false;
        mostraRecusa(*resultados.falhaEngastada);
        return;
    }
    calculado = true;

    // The drawings go to their windows, loaded and left hidden.
    DesenhaDiagramas();
    DesenhaDeformada();
    DesenhaCarregamento();
    Toolbar1.button("Salvar").setEnabled(true);
    Toolbar1.button("Imprimir").setEnabled(true);
    app().show("Form34d");
}

// Takes the results as a parameter because it runs before they are stored in `resultados`. Each
// grid is laid out in a staged step ahead of its cells, so that the rows exist when the cells are
// written. Row i of a grid holds element i - 1 of its list.
void Form34::escreveResultados(app::EscritaDeResultados& escrita, Form34d& d, const ContinuousBeamResults& r, int n)
{
    using app::Grandeza;
    auto texto = [](double v) { return ui::ArredondaResultado(v); };

    escrita.acao([&d, n] {
        app::layOutRows(d.Grade2, n, 3, true);
        app::layOutRows(d.Grade3, n, 4, true);
    });
    for (int i = 1; i <= n; ++i) {
        const ContinuousSpanResult& v = r.vaos[static_cast<std::size_t>(i - 1)];
        escrita.celula(d.Grade2, i, 1, texto(v.Va), Grandeza::Esforco);
        escrita.celula(d.Grade2, i, 2, texto(v.Vb), Grandeza::Esforco);
        escrita.celula(d.Grade3, i, 1, texto(v.Ma), Grandeza::Esforco);
        escrita.celula(d.Grade3, i, 2, texto(v.Mb), Grandeza::Esforco);
        // A span whose largest positive moment is zero or below has none to report; it gets words
        // instead of a number, and the cell is staged as text.
        if (v.MomentoPositivo > 0)
            escrita.celula(d.Grade3, i, 3, texto(v.MomentoPositivo), Grandeza::Esforco);
        else
            escrita.celula(d.Grade3, i, 3, "Não há", Grandeza::Texto);
    }

    // The number of rows comes from the reactions themselves, not from the box with the number of
    // supports.
    const int m = static_cast<int>(r.reacoes.size());
    escrita.acao([&d, m] { app::layOutRows(d.Grade1, m, 3, false); });
    for (int s = 1; s <= m; ++s) {
        const ContinuousReactionRow& row = r.reacoes[static_cast<std::size_t>(s - 1)];
        escrita.celula(d.Grade1, s, 0, std::to_string(row.node), Grandeza::Contagem);
        escrita.celula(d.Grade1, s, 1, texto(row.force), Grandeza::Esforco);
        escrita.celula(d.Grade1, s, 2, texto(row.moment), Grandeza::Esforco);
    }

    if (r.falhaEngastada)
        return;
    const int linhas = static_cast<int>(r.dimensionamento.size());
    escrita.acao([&d, linhas] { app::layOutRows(d.Grade4, linhas, 5, false); });
    for (int k = 1; k <= linhas; ++k) {
        const ContinuousDesignRow& row = r.dimensionamento[static_cast<std::size_t>(k - 1)];
        // A design row joins a span part (columns 0 to 2) and a support part (columns 3 and 4).
        // Each field is optional, and an absent one is written as a blank.
        escrita.celula(d.Grade4, k, 0, row.span ? std::to_string(*row.span) : " ", Grandeza::Contagem);
        escrita.celula(d.Grade4, k, 1, row.shear ? texto(*row.shear) : " ", Grandeza::Esforco);
        escrita.celula(d.Grade4, k, 2, row.positive ? texto(*row.positive) : " ", Grandeza::Esforco);
        escrita.celula(d.Grade4, k, 3, row.support ? std::to_string(*row.support) : " ", Grandeza::Contagem);
        escrita.celula(d.Grade4, k, 4, row.negative ? texto(*row.negative) : " ", Grandeza::Esforco);
    }
}

// Shared by Command3_Click, which passes results not yet stored, and Command10_Click, which passes
// the stored ones; it must therefore keep to its parameters and not read the members.
void Form34::escreveTabelasDiagramas(app::EscritaDeResultados& escrita, Form34e& e, const ContinuousBeamResults& r,
                                     int vaos)
{
    // Bounds the loop by the results actually there: with an empty list n is 0 and the tables have
    // no data rows.
    const int n = std::min<int>(vaos, static_cast<int>(r.vaos.size()));
    escrita.acao([&e, n] {
        app::layOutRows(e.Grade1, n, 3, true);
        app::layOutRows(e.Grade2, n, 2, true);
    });
    for (int i = 1; i <= n; ++i) {
        const ContinuousSpanResult& v = r.vaos[static_cast<std::size_t>(i - 1)];
        // The two indexes below are not checked, so this function has to return at least two
        // texts, also for a span with fewer points of zero moment.
        const std::vector<std::string> pontos = textosPontosMomentoNulo(v);
        escrita.celula(e.Grade1, i, 1, pontos[0], app::Grandeza::Medida);
        escrita.celula(e.Grade1, i, 2, pontos[1], app::Grandeza::Medida);
        escrita.celula(e.Grade2, i, 1, textoPontoMomentoMaximo(v), app::Grandeza::Medida);
    }
}

void Form34::DesenhaDiagramas()
{
    Form34e& e = app().form<Form34e>();
    // The `beams::` is needed: inside the class the bare name finds the member function, which
    // hides the free one.
    beams::DesenhaDiagramas(e.Picture1.canvas(), e.Picture2.canvas(), modelo, resultados);
}

void Form34::DesenhaDeformada()
{
    // The one place where `deformada` is set. The trial drawing in Command3_Click drops the
    // returned shape, so a refused calculation does not disturb it.
    deformada = beams::DesenhaDeformada(app().form<Form34g>().Picture1.canvas(), modelo, resultados);
}

void Form34::DesenhaCarregamento()
{
    Form34c2& janela = app().form<Form34c2>();
    beams::DesenhaCarregamento(janela.Picture1.canvas(), dadosCalculo, FormaValor::Numero);
}

// Uses the stored model and results without calculating again, so edits made in the boxes since
// then do not show in the diagrams.
void Form34::Command10_Click()
{
    app().hide("FormAjuda");
    // A diagram window closed by its close box comes back empty: its tables are written again (they
    // stood whole at the calculation).
    app::EscritaDeResultados escrita(*this);
    Form34e& e = escrita.janela<Form34e>("Form34e");
    escrita.acao([&] {
        app::mostraJanela(app(), "Form0b");
        hide();
        app().show(e);
    });
    escreveTabelasDiagramas(escrita, e, resultados, modelo.NumeroVaos);
    escrita.desenho(e.Picture1, e.Picture2, [this](ui::Canvas& momentos, ui::Canvas& cortantes) {
        beams::DesenhaDiagramas(momentos, cortantes, modelo, resultados);
    });
    escrita.grava(resultadosGrandes());
}

// The shape is drawn again after each show, as a Form34g closed and loaded anew has an empty
// picture. There are no cells to write here, so nothing is staged.
void Form34::Command1_Click()
{
    app().hide("FormAjuda");
    app::mostraJanela(app(), "Form0b");
    hide();
    app().show("Form34g");
    DesenhaDeformada();
}

// ---------------------------------------------------------------------------------------------
// Module data file: Text1 to Text8, then for each data grid its number of data rows and, row by
// row, the texts of all its cells.

DadosArquivoViga leArquivoViga(files::ModuleDataReader& in, const CaixasArquivoViga& caixas)
{
    // Follows the order in which Salvar writes: the eight boxes, then the grids as
    // kGradesArquivoViga lists them. A change on one side must be made on the other.
    DadosArquivoViga dados;
    dados.caixas = in.caixas(caixas);
    for (const GradeArquivoViga& g : kGradesArquivoViga) {
        // The table has four lengths for every grid, but only the first `colunas` count. The span
        // grid, with 3 columns and {0, 10, 10, 0}, passes on 0, 10, 10 and drops the filler.
        std::vector<std::size_t> caracteres;
        for (int c = 0; c < g.colunas; ++c)
            caracteres.push_back(static_cast<std::size_t>(g.caracteres[static_cast<std::size_t>(c)]));
        dados.grades.push_back(in.grade(0, g.limite, caracteres));
    }
    return dados;
}

// This order is part of the file format: Salvar writes the texts by it, and Abrir reads and shows
// them by it. Moving a box in the list would put the values of existing files in the wrong boxes.
CaixasArquivoViga Form34::caixasDoArquivo() { return {&Text1, &Text2, &Text3, &Text4, &Text5, &Text6, &Text7, &Text8}; }

namespace {

// Loads the window if need be, so a grid can be reached before its window was ever shown. The
// pointer is not tested and the cast is unchecked: each window and grid name in the table must
// match a real grid.
ui::Grid& gradeDoArquivo(ui::Application& app, const GradeArquivoViga& g)
{
    ui::Form& f = app.load(g.janela);
    return static_cast<ui::Grid&>(*f.control(g.grade));
}

} // namespace

// Writes the boxes and grids as they stand at the moment of saving, not the snapshot of the last
// calculation.
void Form34::Salvar()
{
    // The window waits for the dialog.
    setEnabled(false);
    // Ignores the result it is given, so the window is enabled again however the dialog ended.
    auto volta = [this](const files::ResultadoDialogo&) { setEnabled(true); };
    files::salvarArquivo(app(), kChaveArquivo, [this](files::ModuleDataWriter& out) {
        out.registro(files::textosDe(caixasDoArquivo()));
        for (const GradeArquivoViga& g : kGradesArquivoViga) {
            const ui::Grid& grade = gradeDoArquivo(app(), g);
            // The header row is left out of the count: a grid of 4 rows writes 3, followed by 3
            // records. leArquivoViga reads that number to know how many rows to expect.
            out.registro({static_cast<double>(grade.rows() - 1)});
            for (int r = 1; r < grade.rows(); ++r) {
                std::vector<ui::WriteItem> celulas;
                for (int c = 0; c < g.colunas && c < grade.cols(); ++c)
                    celulas.emplace_back(grade.textMatrix(r, c));
                out.registro(celulas);
            }
        }
    }, volta);
}

// Works in two steps: the inner function reads the whole file into `dados`, and the function it
// returns fills the controls. When leArquivoViga throws on a damaged file, the second step is
// never made, and the boxes and grids keep their contents.
void Form34::Abrir()
{
    setEnabled(false);
    auto volta = [this](const files::ResultadoDialogo&) { setEnabled(true); };
    files::abrirArquivo(app(), kChaveArquivo, [this](files::ModuleDataReader& in) -> files::MostraRegistros {
        const CaixasArquivoViga caixas = caixasDoArquivo();
        DadosArquivoViga dados = leArquivoViga(in, caixas);
        // The returned function runs after this scope has ended, so it owns what it needs: a copy
        // of the box pointers and the data moved into it.
        return [this, caixas, dados = std::move(dados)] {
            // These windows show the beam drawing, loading and results of the data being replaced.
            for (const char* janela : {"Form34b2", "Form34c2", "Form34d", "Form34e", "Form34g"})
                app::fechaJanela(app(), janela);
            files::mostraTextos(caixas, dados.caixas);
            for (std::size_t k = 0; k < dados.grades.size(); ++k) {
                ui::Grid& grade = gradeDoArquivo(app(), kGradesArquivoViga[k]);
                const auto& celulas = dados.grades[k];
                // Rows are set before the texts, and from the file's own count. The texts then go
                // one row down, as record 0 belongs in row 1 under the header.
                app::layOutRows(grade, static_cast<int>(celulas.size()), grade.cols(), false);
                for (std::size_t r = 0; r < celulas.size(); ++r)
                    for (std::size_t c = 0; c < celulas[r].size(); ++c)
                        grade.setTextMatrix(static_cast<int>(r) + 1, static_cast<int>(c), celulas[r][c]);
            }
            // modelo and resultados still hold the earlier beam. The flag, and the disabled
            // diagram and deflected-shape buttons below, mark them as not belonging to the data
            // now on screen.
            calculado = false;
            // The beam and its loads are given: the calculation may run at once.
            for (ui::CommandButton* b : {&Command4, &Command12, &Command3})
                b->setEnabled(true);
            for (ui::CommandButton* b : {&Command10, &Command1})
                b->setEnabled(false);
            Toolbar1.button("Salvar").setEnabled(false);
            Toolbar1.button("Imprimir").setEnabled(false);
        };
    }, volta);
}

} // namespace zirta::beams
