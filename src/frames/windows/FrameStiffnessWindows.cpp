#include "frames/windows/FrameStiffnessWindows.h"

#include "shared/ResultRange.h"

#include <algorithm>

#include "app/ResultStaging.h"
#include "files/FileDialogs.h"
#include "frames/windows/FrameStiffnessWindowParts.h"
#include "frames/windows/PlaneFrameGrid.h"
#include "shared/BandSolverKit.h"
#include "shared/KeyFilters.h"
#include "toolkit/ClassicText.h"
#include "toolkit/DrawingLabels.h"

namespace zirta::frames {

using namespace stiffnesswindow;
using stiffness::StiffnessCheck;
using stiffness::makeStiffnessMessage;

namespace {

constexpr const char* kChaveRigidez = "Form30";
// The count boxes take two digits: no grid of a saved frame has more than 99 data rows.
constexpr int kMaxLinhasArquivo = 99;

FrameDataWindow* janelaDados(ui::Application& app, const char* name)
{
    if (!app.isRegistered(name))
        return nullptr;
    return dynamic_cast<FrameDataWindow*>(&app.load(name));
}

std::vector<double> valoresColuna(const ui::Grid& g, int c)
{
    std::vector<double> out;
    for (int r = 1; r < g.rows(); ++r)
        out.push_back(ui::val(g.textMatrix(r, c)));
    return out;
}

}  // namespace

// ---- Drawing layout ---------------------------------------------------------------------------

std::string textoCota(double value) { return ui::reportNumber(ui::arredondaValor(value, 100)); }

DesenhoPortico layoutDesenhoPortico(const std::vector<double>& alturas, const std::vector<double>& vaos)
{
    DesenhoPortico d;
    const int v = static_cast<int>(alturas.size());
    if (v <= 10) {
        d.fontSize = 8, d.charWidth = 850.0 / 9;
    } else if (v <= 20) {
        d.fontSize = 7, d.charWidth = 750.0 / 9;
    } else if (v <= 30) {
        d.fontSize = 6, d.charWidth = 650.0 / 9;
    } else {
        d.fontSize = 5, d.charWidth = 600.0 / 9;
    }
    double ltot = 0, htot = 0;
    for (double l : vaos)
        ltot += l;
    for (double h : alturas)
        htot += h;
    d.D = ltot > htot ? ltot : htot;
    if (!(d.D > 0))
        d.D = 1;  // nothing to draw; keeps the scale finite
    const double S = DesenhoPortico::kDrawingSize;
    d.W = S * ltot / d.D;
    d.Hd = S * htot / d.D;
    d.x0 = DesenhoPortico::kDrawingCentreX - d.W / 2;
    d.y0 = DesenhoPortico::kDrawingCentreY + d.Hd / 2;
    double xj = 0;
    for (double L : vaos) {
        const double w = d.charWidth * (L < 10 ? 4 : L < 100 ? 5 : L < 1000 ? 6 : 7);
        d.vaos.push_back({d.x0 + S * (xj + L / 2) / d.D - w / 2, d.y0 + 300, textoCota(L), S * L / d.D / 2});
        xj += L;
    }
    double zi = 0;
    for (double h : alturas) {
        d.andares.push_back({d.x0 + d.W + 400, d.y0 - S * (zi + h / 2) / d.D, textoCota(h), S * h / d.D / 2});
        zi += h;
    }
    return d;
}

DadosArquivoPortico leArquivoPortico(files::ModuleDataReader& in, const CaixasArquivoPortico& caixas)
{
    DadosArquivoPortico d;
    d.caixas = in.caixas(caixas);
    d.concentrada = in.opcao();
    // A cell keeps 10 characters at its window's "&OK": a longer text is damage.
    constexpr std::size_t celula = stiffnesswindow::kMaxCaracteresCelula;
    const std::vector<std::size_t> umaColuna = {celula}, duasColunas = {celula, celula};
    for (const auto* caracteres : {&umaColuna, &duasColunas, &umaColuna, &duasColunas})
        d.grades.push_back(in.grade(0, kMaxLinhasArquivo, *caracteres));
    return d;
}

// ---- Form30 -----------------------------------------------------------------------------------

Form30::Form30(ui::Application& app) : app::ModuleWindow(app)
{
    setCaption(" ZIRTA");
    setBorderStyle(ui::BorderStyle::FixedSingle);
    setMaxButton(false);
    setClientSize(9960, 6600);
    setReportKey("Form30");
    setHelpDocument("C:/zirta/ajuda/Ajuda30.rtf");
    setSubWindows({"FormAbrir", "FormSalvar", "Form30b", "Form30c", "Form30d"});

    titleLabel(Label1, 9720, " DETERMINAÇÃO DA RIGIDEZ EQUIVALENTE DE PÓRTICOS PLANOS");

    Frame1.move(120, 1020, 3000, 1200);
    Frame1.setCaption("Concreto");
    fieldLabel(Label2, 120, 330, 1380, "fck(MPa)=");
    inputBox(Text1, 1620, 300, 1095, 2, "20");
    fieldLabel(Label3, 120, 750, 1380, "Ecs(MPa)=");
    inputBox(Text2, 1620, 720, 1095, 5, "25757");

    Frame2.move(120, 2340, 3000, 1200);
    Frame2.setCaption("Dados iniciais");
    fieldLabel(Label4, 60, 330, 2160, "Número de pilares:  p=");
    inputBox(Text3, 2280, 300, 555, 2, "3");
    fieldLabel(Label5, 60, 750, 2160, "Número de vigas: v=");
    inputBox(Text4, 2280, 720, 555, 2, "8");

    Frame3.move(120, 3660, 3000, 1200);
    Frame3.setCaption("Tipo de carregamento");
    Option1.move(240, 360, 2520, 315);
    Option1.setCaption("Carga concentrada");
    Option1.setValue(true);
    Option2.move(240, 720, 2520, 315);
    Option2.setCaption("Carga uniforme");

    // A two-bay, three-level sketch with the names of the counts and dimensions.
    Frame4.move(3240, 1020, 4200, 3840);
    Frame4.setCaption("Geometria do pórtico");
    Line1.setPoints(600, 3120, 600, 720);
    Line2.setPoints(1800, 3120, 1800, 720);
    Line3.setPoints(3000, 3120, 3000, 720);
    Line4.setPoints(600, 2320, 3000, 2320);
    Line5.setPoints(600, 1520, 3000, 1520);
    Line6.setPoints(600, 720, 3000, 720);
    Line7.setPoints(360, 3120, 3240, 3120);
    Line8.setPoints(3480, 3120, 3480, 720);
    Line8.setBorderStyle(3);
    sketchLabel(Label8, 540, 3240, 240, "1");
    sketchLabel(Label9, 1740, 3240, 240, "2");
    sketchLabel(Label10, 2940, 3240, 240, "p");
    sketchLabel(Label11, 3060, 2160, 240, "1");
    sketchLabel(Label12, 3060, 1360, 240, "2");
    sketchLabel(Label13, 3060, 560, 240, "v");
    sketchLabel(Label14, 3600, 2620, 480, "H1");
    sketchLabel(Label15, 3600, 1020, 480, "Hv");
    sketchLabel(Label16, 1080, 3480, 480, "L1");
    sketchLabel(Label17, 2280, 3480, 480, "Lp");

    Command8.move(7680, 1200, 2055, 495);
    Command8.setCaption("Pilares");
    Command8.setToolTipText("Entrar com dados dos pilares");
    Command4.move(7680, 1920, 2055, 495);
    Command4.setCaption("Vigas");
    Command4.setToolTipText("Entrar com dados das vigas");
    Command10.move(7680, 2640, 2055, 495);
    Command10.setCaption("Ver desenho");
    Command10.setToolTipText("Ver o desenho do pórtico");
    Command3.move(7680, 3360, 2055, 495);
    Command3.setCaption("&CALCULAR");
    Command3.setToolTipText("Resolver o pórtico");
    setDefaultButton(&Command3);

    Frame5.move(120, 5040, 9720, 1380);
    Frame5.setCaption("RESPOSTA");
    fieldLabel(Label6, 120, 330, 2760, "Rigidez equivalente (kNm2)=");
    resultBox(Text11, 3000, 300, 2400);
    fieldLabel(Label7, 120, 750, 2760, "Inércia equivalente (m4)=");
    resultBox(Text12, 3000, 720, 2400);
    // Written in full: the unrounded modulus of the start-up choices (typing keeps the box's 5
    // characters) and EIeq and Ieq in their 15 significant digits.
    for (ui::TextBox* t : {&Text2, &Text11, &Text12})
        t->setWrittenInFull(true);

    Command8.Click = [this] { Command8_Click(); };
    Command4.Click = [this] { Command4_Click(); };
    Command10.Click = [this] { Command10_Click(); };
    Command3.Click = [this] { Command3_Click(); };
    Text1.KeyPress = [this](int& k) { app::filterKey(this->app(), k, shared::FiltraDecimal); };
    Text2.KeyPress = [this](int& k) { app::filterKey(this->app(), k, shared::FiltraDecimal); };
    app::caixaDeContagem(Text3);
    app::caixaDeContagem(Text4);
}

void Form30::Form_Load()
{
    ModuleWindow::Form_Load();
    // Both data windows are loaded hidden, each grid with its heading row only.
    for (const char* name : {"Form30b", "Form30c"})
        if (FrameDataWindow* w = janelaDados(app(), name)) {
            w->Grade1.setRows(1);
            w->Grade2.setRows(1);
        }
    const app::Materiais m = app::leMateriais(app());
    Text1.setText(ui::plainText(ui::val(m.fck)));
    // The modulus of the start-up choices goes in with all its digits, so that EIeq and Ieq use the
    // modulus computed and not a cut "25757".
    Text2.setText(ui::plainText(m.EcsInicial));
    Command4.setEnabled(false);
    Command3.setEnabled(false);
    Command10.setEnabled(false);
    Toolbar1.button("Salvar").setEnabled(false);
    Toolbar1.button("Imprimir").setEnabled(false);
}

void Form30::Command8_Click()
{
    app().hide("FormAjuda");
    const double fck = ui::val(Text1.text());
    const double ecs = ui::val(Text2.text());
    const int p = contagem(Text3.text());
    const int v = contagem(Text4.text());
    if (showStops(*this, stiffness::verificaDadosPortico(fck, ecs, p, v)))
        return;
    FrameDataWindow* w = janelaDados(app(), "Form30b");
    if (!w)
        return;
    setEnabled(false);
    app().show(*w);
    preparaGrade(w->Grade1, v);
    preparaGrade(w->Grade2, p);
    w->Grade1.setFocus();
}

void Form30::Command4_Click()
{
    app().hide("FormAjuda");
    const int p = contagem(Text3.text());
    const int v = contagem(Text4.text());
    // Counts edited below the limits after the column data were entered are refused with the messages
    // of "Pilares": a grid without data rows would be of no use.
    if (const auto stop = stiffness::verificaVigasPortico(p, v)) {
        showStops(*this, {*stop});
        return;
    }
    FrameDataWindow* w = janelaDados(app(), "Form30c");
    if (!w)
        return;
    setEnabled(false);
    app().show(*w);
    preparaGrade(w->Grade1, p - 1);
    preparaGrade(w->Grade2, v);
    w->Grade1.setFocus();
}

stiffness::DadosPortico Form30::entrada()
{
    stiffness::DadosPortico d;
    d.ecs = ui::val(Text2.text());
    d.p = contagem(Text3.text());
    d.v = contagem(Text4.text());
    d.carga = Option1.value() ? stiffness::ModeloCarga::Concentrada : stiffness::ModeloCarga::Uniforme;
    if (FrameDataWindow* b = janelaDados(app(), "Form30b")) {
        d.alturas = valoresColuna(b->Grade1, 1);
        d.areaPilar = valoresColuna(b->Grade2, 1);
        d.inerciaPilar = valoresColuna(b->Grade2, 2);
    }
    if (FrameDataWindow* c = janelaDados(app(), "Form30c")) {
        d.vaos = valoresColuna(c->Grade1, 1);
        d.areaViga = valoresColuna(c->Grade2, 1);
        d.inerciaViga = valoresColuna(c->Grade2, 2);
    }
    return d;
}

namespace {

// Whether the frame drawing can place its storeys and bays: every height and span, and both totals,
// below the size a drawing places (the dimension labels write them in full).
bool desenhavel(const std::vector<double>& alturas, const std::vector<double>& vaos)
{
    shared::FaixaResultados faixa = shared::faixaDesenhavel();
    faixa.add(alturas).add(vaos);
    double h = 0, l = 0;
    for (double x : alturas)
        h += x;
    for (double x : vaos)
        l += x;
    return faixa.add({h, l}).mostravel();
}

} // namespace

void Form30::Command10_Click()
{
    auto* desenho = app().isRegistered("Form30d") ? dynamic_cast<Form30d*>(&app().load("Form30d")) : nullptr;
    if (!desenho)
        return;
    ui::Canvas& c = desenho->Picture1.canvas();
    c.cls();
    app().hide("FormAjuda");

    const stiffness::DadosPortico d = entrada();
    const int p = d.p;
    const int v = d.v;
    // The limits of the tables, then the data windows against the counts, the node count, and the
    // dimensions the drawing needs (sections are not drawn).
    std::optional<stiffness::StiffnessMessage> stop;
    if (v > stiffness::kMaxVigas)
        stop = makeStiffnessMessage(StiffnessCheck::TooManyBeamLevels);
    else if (p > stiffness::kMaxPilares)
        stop = makeStiffnessMessage(StiffnessCheck::TooManyColumnLines);
    else if (static_cast<int>(d.alturas.size()) != v || static_cast<int>(d.areaPilar.size()) != p)
        stop = makeStiffnessMessage(StiffnessCheck::ColumnDataOutdated);
    else if (static_cast<int>(d.vaos.size()) + 1 != p || static_cast<int>(d.areaViga.size()) != v)
        stop = makeStiffnessMessage(StiffnessCheck::BeamDataOutdated);
    else if (p < 2)
        stop = makeStiffnessMessage(StiffnessCheck::TooFewColumnLines);
    else if (v < 1)
        stop = makeStiffnessMessage(StiffnessCheck::TooFewBeamLevels);
    else if (p * (v + 1) > stiffness::kMaxNosPortico)
        stop = makeStiffnessMessage(StiffnessCheck::TooManyNodes);
    else if (std::any_of(d.alturas.begin(), d.alturas.end(), [](double h) { return !(h > 0); }))
        stop = makeStiffnessMessage(StiffnessCheck::StoreyHeightZero);
    else if (std::any_of(d.vaos.begin(), d.vaos.end(), [](double l) { return !(l > 0); }))
        stop = makeStiffnessMessage(StiffnessCheck::SpanZero);
    else if (!desenhavel(d.alturas, d.vaos))
        // A height or span read from a file beyond the range of numbers, or totals that overflow.
        stop = makeStiffnessMessage(StiffnessCheck::ResultTooLarge);
    if (stop) {
        showStops(*this, {*stop});
        return;
    }

    auto desenha = [&](ui::Canvas& c) {
        c.cls();
        const DesenhoPortico L = layoutDesenhoPortico(d.alturas, d.vaos);
        c.setFontSize(L.fontSize);
        std::vector<double> xs(1, 0.0), ys(1, 0.0);
        for (double l : d.vaos)
            xs.push_back(xs.back() + l);
        for (double h : d.alturas)
            ys.push_back(ys.back() + h);
        // Bars: the columns of each storey, then the beams at its top.
        c.setDrawWidth(2);
        for (int i = 0; i < v; ++i) {
            for (int j = 0; j < p; ++j)
                c.line(L.X(xs[j]), L.Y(ys[i]), L.X(xs[j]), L.Y(ys[i + 1]), ui::colors::blue);
            for (int j = 0; j + 1 < p; ++j)
                c.line(L.X(xs[j]), L.Y(ys[i + 1]), L.X(xs[j + 1]), L.Y(ys[i + 1]), ui::colors::blue);
        }
        // Fixed supports.
        for (int j = 0; j < p; ++j) {
            c.setDrawWidth(3);
            c.line(L.X(xs[j]) - 40, L.Y(0), L.X(xs[j]) + 40, L.Y(0), ui::colors::red);
            c.setDrawWidth(2);
        }
        c.setForeColor(ui::colors::black);
        // Horizontal dimension line with a dot at every column line, vertical one with a dot at every
        // level: drawn before the figures, whose places keep clear of the dots.
        c.setDrawWidth(1);
        c.line(L.x0, L.y0 + 500, L.x0 + L.W, L.y0 + 500, ui::colors::black);
        c.setDrawWidth(4);
        for (int j = 0; j < p; ++j)
            c.line(L.X(xs[j]), L.y0 + 500, L.X(xs[j]), L.y0 + 500, ui::colors::black);
        c.setDrawWidth(1);
        c.line(L.x0 + L.W + 300, L.y0, L.x0 + L.W + 300, L.y0 - L.Hd, ui::colors::black);
        c.setDrawWidth(4);
        for (int i = 0; i <= v; ++i)
            c.line(L.x0 + L.W + 300, L.Y(ys[i]), L.x0 + L.W + 300, L.Y(ys[i]), ui::colors::black);
        c.setDrawWidth(2);
        // A span's figure moves along the dimension line, a storey's up or down, by at most half its
        // bay or storey, clear of the dots and of the figures before it; one with no room there is
        // left out (the storeys of a tall frame drawn lower than a line).
        // A span's figure stands on the dimension line with its row ending above the dots (a pen of 4
        // pixels reaches 30 twips either way), so that the figure of a bay drawn narrower than itself
        // (5 m beside 123.45 m) still has a place over its bay.
        ui::LabelsApart cotas(c);
        const double acimaDosPontos = L.y0 + 500 - 30 - c.textHeight();
        for (const DesenhoPortico::Texto& t : L.vaos)
            cotas.print(t.x, std::min(t.y, acimaDosPontos), t.texto, ui::LabelAxis::Horizontal, -t.folga, t.folga);
        for (const DesenhoPortico::Texto& t : L.andares)
            cotas.print(t.x, t.y, t.texto, ui::LabelAxis::Vertical, -t.folga, t.folga);
    };
    // A dimension wider than the picture (a storey of 1E+300 read from a file) cannot be written
    // whole anywhere on it: refused, the drawing window not shown.
    app::EscritaDeResultados escrita(*this);
    escrita.acao([&] { app().show(*desenho); });
    escrita.desenho(desenho->Picture1, desenha);
    escrita.grava(makeStiffnessMessage(StiffnessCheck::ResultTooLarge));
}

void Form30::Command3_Click()
{
    Text11.setText(" ");
    Text12.setText(" ");
    const stiffness::CalculoPortico r = stiffness::CalculaRigidezPortico(shared::bandSolverKit(), entrada());
    if (r.recusa) {
        showStops(*this, {*r.recusa});
        return;
    }
    // EIeq and Ieq are written in full: beyond what a report line holds they are refused as too large.
    app::EscritaDeResultados escrita(*this);
    escrita.caixa(Text11, app::textoPorExtenso(r.resultado.EIeq), app::Grandeza::Rigidez);
    escrita.caixa(Text12, app::textoPorExtenso(r.resultado.Ieq), app::Grandeza::Inercia);
    if (!escrita.grava(makeStiffnessMessage(StiffnessCheck::ResultTooLarge)))
        return;
    Toolbar1.button("Salvar").setEnabled(true);
    Toolbar1.button("Imprimir").setEnabled(true);
}

// Data file: the four boxes as typed and the load option (1 concentrated, 0 uniform); then each grid
// (storeys, column lines, bays, beam levels) as its count of data rows followed by one record per row
// with the texts of its data cells.
void Form30::Salvar()
{
    setEnabled(false);
    auto volta = [this](const files::ResultadoDialogo&) { setEnabled(true); };
    files::salvarArquivo(app(), kChaveRigidez, [this](files::ModuleDataWriter& out) {
        std::vector<ui::WriteItem> campos = files::textosDe(caixasDoArquivo());
        campos.emplace_back(Option1.value() ? 1.0 : 0.0);
        out.registro(campos);
        for (const char* name : {"Form30b", "Form30c"}) {
            FrameDataWindow* w = janelaDados(app(), name);
            for (ui::Grid* g : {&w->Grade1, &w->Grade2}) {
                out.registro({static_cast<double>(g->rows() - 1)});
                for (int r = 1; r < g->rows(); ++r) {
                    std::vector<ui::WriteItem> celulas;
                    for (int c = 1; c < g->cols(); ++c)
                        celulas.emplace_back(g->textMatrix(r, c));
                    out.registro(celulas);
                }
            }
        }
    }, volta);
}

void Form30::Abrir()
{
    setEnabled(false);
    auto volta = [this](const files::ResultadoDialogo&) { setEnabled(true); };
    files::abrirArquivo(app(), kChaveRigidez, [this](files::ModuleDataReader& in) -> files::MostraRegistros {
        const CaixasArquivoPortico caixas = caixasDoArquivo();
        DadosArquivoPortico dados = leArquivoPortico(in, caixas);
        return [this, caixas, dados = std::move(dados)] {
            app::fechaJanela(app(), "Form30d");
            // Ecs comes back as it was saved, whole when it was the start-up modulus.
            files::mostraTextos(caixas, dados.caixas);
            if (dados.concentrada)
                Option1.setValue(true);
            else
                Option2.setValue(true);
            int g = 0;
            for (const char* name : {"Form30b", "Form30c"}) {
                FrameDataWindow* w = janelaDados(app(), name);
                for (ui::Grid* grade : {&w->Grade1, &w->Grade2}) {
                    const auto& linhas = dados.grades[static_cast<std::size_t>(g++)];
                    preparaGrade(*grade, static_cast<int>(linhas.size()));
                    for (std::size_t r = 0; r < linhas.size(); ++r)
                        for (std::size_t c = 0; c < linhas[r].size(); ++c)
                            grade->setTextMatrix(static_cast<int>(r) + 1, static_cast<int>(c) + 1, linhas[r][c]);
                }
            }
            Text11.setText(" ");
            Text12.setText(" ");
            for (ui::CommandButton* b : {&Command4, &Command3, &Command10})
                b->setEnabled(true);
        };
    }, volta);
}

// ---- Data windows -----------------------------------------------------------------------------

FrameDataWindow::FrameDataWindow(ui::Application& app, bool pilares) : ui::Form(app), pilares_(pilares)
{
    setCaption(" ZIRTA");
    setBorderStyle(ui::BorderStyle::FixedSingle);
    // Left only through "&OK".
    setControlBox(false);
    setMinButton(false);
    setMaxButton(false);
    setClientSize(7200, 5250);

    Frame1.move(240, 180, 6720, 4080);
    Frame1.setCaption(pilares ? "Dados dos pilares" : "Dados das vigas");
    Label1.move(240, 300, 6240, 255);
    Label1.setCaption("Utilize as setas do teclado para se deslocar dentro das grades");
    Label1.setAlignment(ui::Alignment::Center);
    Label2.move(240, 660, 2400, 255);
    Label2.setCaption(pilares ? "Altura dos andares" : "Distância entre pilares");
    Label2.setAlignment(ui::Alignment::Center);
    Label3.move(2880, 660, 3600, 255);
    Label3.setCaption("Área e inércia da seção transversal");
    Label3.setAlignment(ui::Alignment::Center);
    Grade1.move(240, 960, 2400, 2400);
    Grade1.setFormatString(pilares ? "Andar|     H (m)     " : "Vão|     L (m)     ");
    Grade1.setFixedCols(1);
    Grade2.move(2880, 960, 3600, 2400);
    Grade2.setFormatString(pilares ? "Pilar|  Área (cm2)  | Inércia (cm4)" : "Viga|  Área (cm2)  | Inércia (cm4)");
    Grade2.setFixedCols(1);

    // Clear (left) and repeat (right) under each grid; the button names differ between the windows.
    ui::CommandButton& limpa1 = pilares ? Command3 : Command4;
    ui::CommandButton& repete1 = pilares ? Command4 : Command3;
    ui::CommandButton& limpa2 = pilares ? Command1 : Command5;
    ui::CommandButton& repete2 = pilares ? Command5 : Command1;
    limpa1.move(840, 3480, 495, 495);
    repete1.move(1500, 3480, 495, 495);
    limpa2.move(4020, 3480, 495, 495);
    repete2.move(4680, 3480, 495, 495);
    for (ui::CommandButton* b : {&limpa1, &limpa2})
        gridwindow::botaoLinha(*b, gridwindow::BotaoLinha::Limpar);
    for (ui::CommandButton* b : {&repete1, &repete2})
        gridwindow::botaoLinha(*b, gridwindow::BotaoLinha::Repetir);
    limpa1.Click = [this] { limpaUltimaLinha(Grade1, linhasGrade1(), 1, false); };
    repete1.Click = [this] { repeteLinhaRigidez(Grade1, linhasGrade1(), 1, false, false); };
    limpa2.Click = [this] { limpaUltimaLinha(Grade2, linhasGrade2(), 2, false); };
    repete2.Click = [this] { repeteLinhaRigidez(Grade2, linhasGrade2(), 2, false, false); };

    Command2.move(2880, 4500, 1455, 495);
    Command2.setCaption("&OK");
    Command2.setToolTipText("Volta para o cálculo da rigidez");
    // No default button: Enter in a grid is refused by the decimal filter (a beep) and must not hide
    // the window, nor enable the module's next buttons, half-way through the data.
    // Tab goes in reading order: the two grids, the row of line buttons under them, "&OK".
    setTabOrder({&Grade1, &Grade2, &limpa1, &repete1, &limpa2, &repete2, &Command2});

    for (ui::Grid* g : {&Grade1, &Grade2})
        editaGrade(*g);
    Command2.Click = [this] { Command2_Click(); };
}

void FrameDataWindow::Form_Load() { centre(); }

int FrameDataWindow::linhasGrade1()
{
    auto* w = dynamic_cast<Form30*>(app().find("Form30"));
    if (!w)
        return Grade1.rows() - 1;
    return pilares_ ? contagem(w->Text4.text()) : contagem(w->Text3.text()) - 1;
}

int FrameDataWindow::linhasGrade2()
{
    auto* w = dynamic_cast<Form30*>(app().find("Form30"));
    if (!w)
        return Grade2.rows() - 1;
    return pilares_ ? contagem(w->Text3.text()) : contagem(w->Text4.text());
}

void FrameDataWindow::Command2_Click()
{
    auto* w = dynamic_cast<Form30*>(app().find("Form30"));
    if (w)
        w->setEnabled(true);
    hide();
    if (w) {
        if (pilares_) {
            w->Command4.setEnabled(true);
        } else {
            w->Command3.setEnabled(true);
            w->Command10.setEnabled(true);
        }
    }
    cortaCelulas(Grade1);
    cortaCelulas(Grade2);
}

// ---- Drawing window ---------------------------------------------------------------------------

Form30d::Form30d(ui::Application& app) : ui::Form(app)
{
    setCaption(" ZIRTA");
    setBorderStyle(ui::BorderStyle::FixedSingle);
    setMinButton(false);
    setMaxButton(false);
    setClientSize(7560, 6435);
    Picture1.move(233, 150, 7095, 6135);
    Picture1.setBackColor(ui::colors::white);
    Picture1.setAutoRedraw(true);
}

void Form30d::Form_Load() { centre(); }

}  // namespace zirta::frames
