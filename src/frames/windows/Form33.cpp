#include "frames/windows/Form33.h"

#include <algorithm>
#include <memory>
#include <string>

#include "app/FormParts.h"
#include "app/ResultStaging.h"
#include "files/FileDialogs.h"
#include "files/ModuleDataFile.h"
#include "frames/core/PlaneFrameAnalysis.h"
#include "frames/core/PlaneFrameDataChecks.h"
#include "frames/windows/Form33e.h"
#include "frames/windows/PlaneFrameDrawingWindows.h"
#include "frames/windows/PlaneFrameDataWindows.h"
#include "frames/windows/PlaneFrameGrid.h"
#include "shared/BandSolverKit.h"
#include "shared/KeyFilters.h"
#include "toolkit/ClassicText.h"

namespace zirta::frames {

using gridwindow::celulaInicial;
using gridwindow::dispoeGrade;
using gridwindow::inteiroDoTexto;
using gridwindow::valorCelula;

namespace {

void campoPortico(ui::Label& l, ui::TextBox& t, double top, const char* caption, int maxLength)
{
    l.move(120, top + 30, 2160, 255);
    l.setCaption(caption);
    l.setAlignment(ui::Alignment::Right);
    t.move(2400, top, 855, 285);
    t.setAlignment(ui::Alignment::Center);
    t.setMaxLength(maxLength);
}

void botaoPortico(ui::CommandButton& b, double top, const char* caption, const char* tip)
{
    b.move(7920, top, 2160, 495);
    b.setCaption(caption);
    b.setToolTipText(tip);
}

// The values of a grid's column, rows 1 to the last.
std::vector<double> coluna(const ui::Grid& g, int c)
{
    std::vector<double> out;
    for (int r = 1; r < g.rows(); ++r)
        out.push_back(valorCelula(g, r, c));
    return out;
}

// The texts of the value columns of every data row, for the data file. The row counts a file may
// hold are the most the buttons can lay out: the level grids follow v (at most 100 by the checks of
// "Pilares", "Vigas" and "Cargas"), the panel grid (p - 1)·v with no check at all, so up to 98 · 99
// from two two-digit boxes. Only a count beyond these is a damaged file.
constexpr int kMaxLevelRows = kMaxPlaneFrameLevels;
constexpr int kMaxTypedCount = 99;  // two characters in the p and v boxes
constexpr int kMaxPanelRows = (kMaxTypedCount - 1) * kMaxTypedCount;

void gravaGrade(files::ModuleDataWriter& out, const ui::Grid& g, int primeira)
{
    out.registro({static_cast<double>(g.rows() - 1)});
    for (int r = 1; r < g.rows(); ++r) {
        std::vector<ui::WriteItem> linha;
        for (int c = primeira; c < g.cols(); ++c)
            linha.emplace_back(g.textMatrix(r, c));
        out.registro(linha);
    }
}

// `lida`: per data row, the texts of columns `primeira` to the last.
void escreveGrade(ui::Grid& g, const files::LinhasDeGrade& lida, int primeira, bool numera)
{
    g.setRows(static_cast<int>(lida.size()) + 1);
    for (int c = 0; c < g.cols(); ++c)
        g.setColAlignment(c, ui::GridAlignment::Center);
    for (std::size_t r = 0; r < lida.size(); ++r) {
        const int row = static_cast<int>(r) + 1;
        if (numera)
            g.setTextMatrix(row, 0, std::to_string(row));
        for (std::size_t c = 0; c < lida[r].size(); ++c)
            g.setTextMatrix(row, primeira + static_cast<int>(c), lida[r][c]);
    }
    celulaInicial(g);
}

}  // namespace

Form33::Form33(ui::Application& app) : app::ModuleWindow(app)
{
    setCaption(" ZIRTA");
    setBorderStyle(ui::BorderStyle::FixedSingle);
    setMaxButton(false);
    setMinButton(false);
    setClientSize(10200, 6960);
    setReportKey("Form33");
    setHelpDocument("C:/zirta/ajuda/Ajuda33.rtf");
    setUnloadOrder({"FormAjuda", "FormAbrir", "FormSalvar", "Form33f", "Form33g", "Form33h", "Form33e", "Form33d",
                    "Form33c", "Form33b", "Form33", "Form0b", "Form33i"});

    Label1.move(120, 540, 9960, 300);
    Label1.setCaption(" ESFORÇOS EM PÓRTICOS PLANOS DEVIDOS AO VENTO");
    Label1.setFontBold(true);
    Label1.setBorderStyle(1);

    Frame1.move(120, 960, 3480, 1080);
    Frame1.setCaption("Dados iniciais");
    campoPortico(Label2, Text3, 300, "Número de pilares:  p=", 2);
    Text3.setText("3");
    campoPortico(Label3, Text4, 660, "Número de vigas: v=", 2);
    Text4.setText("8");

    Frame2.move(120, 2160, 3480, 1080);
    Frame2.setCaption("Concreto");
    campoPortico(Label4, Text1, 300, "fck(MPa)=", 2);
    campoPortico(Label5, Text2, 660, "Ecs(MPa)=", 5);
    // Written in full: the limits bind typing only, the start-up fck and the unrounded Ecs stand whole.
    Text1.setWrittenInFull(true);
    Text2.setWrittenInFull(true);

    Frame3.move(120, 3360, 3480, 1440);
    Frame3.setCaption("Carga vertical de cálculo");
    Label6.move(120, 300, 3240, 495);
    Label6.setWordWrap(true);
    Label6.setCaption("Resultante das forças verticais de cálculo atribuídas a este pórtico: ");
    campoPortico(Label7, Text7, 960, "Ptot,d (kN)=", 7);
    // Written in full: the sum of the typed vertical loads, longer than the 7 characters typed.
    Text7.setWrittenInFull(true);

    Frame4.move(3720, 960, 4080, 5760);
    Frame4.setCaption("Geometria do pórtico");
    esboco();

    botaoPortico(Command8, 1080, "Pilares", "Entrar com dados dos pilares");
    botaoPortico(Command4, 1800, "Vigas", "Entrar com dados das vigas");
    botaoPortico(Command10, 2520, "Cargas", "Entrar com as forças do vento");
    botaoPortico(Command1, 3240, "Alvenaria", "Entrar com os painéis de alvenaria de preenchimento do pórtico");
    botaoPortico(Command12, 3960, "Ver desenho", "Ver o desenho do pórtico");
    botaoPortico(Command3, 4920, "&CALCULAR", "Resolver o pórtico");
    setDefaultButton(&Command3);

    for (ui::TextBox* t : {&Text1, &Text2, &Text7})
        t->KeyPress = [this](int& k) { app::filterKey(this->app(), k, shared::FiltraDecimal); };
    for (ui::TextBox* t : {&Text3, &Text4})
        app::caixaDeContagem(*t);
    Command8.Click = [this] { Command8_Click(); };
    Command4.Click = [this] { Command4_Click(); };
    Command10.Click = [this] { Command10_Click(); };
    Command1.Click = [this] { Command1_Click(); };
    Command12.Click = [this] { Command12_Click(); };
    Command3.Click = [this] { Command3_Click(); };
}

Form33::~Form33()
{
    while (!sketch_.empty())
        sketch_.pop_back();
}

void Form33::esboco()
{
    // A three-bay, three-level frame: F at the levels, H at the right, L under the bays, the column
    // lines numbered under the base and the levels beside the forces.
    auto linha = [this](double x1, double y1, double x2, double y2) {
        auto l = std::make_unique<ui::Line>(Frame4, "Line" + std::to_string(sketch_.size() + 1));
        l->setPoints(x1, y1, x2, y2);
        sketch_.push_back(std::move(l));
    };
    auto texto = [this](double x, double y, const std::string& caption) {
        auto l = std::make_unique<ui::Label>(Frame4, "Label" + std::to_string(100 + sketch_.size()));
        l->move(x, y, 480, 255);
        l->setCaption(caption);
        l->setBackStyle(0);
        sketch_.push_back(std::move(l));
    };
    const double x0 = 840, dx = 800, yBase = 4560, dy = 1080;
    const double xs[] = {x0, x0 + dx, x0 + 2 * dx, x0 + 3 * dx};
    const double ys[] = {yBase, yBase - dy, yBase - 2 * dy, yBase - 3 * dy};
    for (double x : xs)
        linha(x, ys[3], x, yBase);
    for (int i = 1; i <= 3; ++i)
        linha(xs[0], ys[i], xs[3], ys[i]);
    linha(xs[0] - 240, yBase, xs[3] + 240, yBase);  // ground
    const char* forcas[] = {"F1", "F2", "Fv"};
    const char* alturas[] = {"H1", "H2", "Hv"};
    const char* niveis[] = {"1", "2", "v"};
    for (int i = 1; i <= 3; ++i) {
        linha(xs[0] - 600, ys[i], xs[0], ys[i]);  // force arrow
        linha(xs[0] - 120, ys[i] - 60, xs[0], ys[i]);
        linha(xs[0] - 120, ys[i] + 60, xs[0], ys[i]);
        texto(xs[0] - 600, ys[i] - 300, forcas[i - 1]);
        texto(xs[0] - 240, ys[i] - 300, niveis[i - 1]);
        texto(xs[3] + 240, (ys[i] + ys[i - 1]) / 2 - 120, alturas[i - 1]);
    }
    const char* vaos[] = {"L1", "L2", "Lp"};
    const char* pilares[] = {"1", "2", "3", "p"};
    for (int j = 0; j < 3; ++j)
        texto((xs[j] + xs[j + 1]) / 2 - 120, yBase + 360, vaos[j]);
    for (int j = 0; j < 4; ++j)
        texto(xs[j] - 60, yBase + 60, pilares[j]);
}

void Form33::Form_Load()
{
    ModuleWindow::Form_Load();
    // The data windows exist, hidden, from the start; their grids begin with the header alone (as
    // each lays itself out at its load, Form33i too when it is made later).
    app().load("Form33b");
    app().load("Form33c");
    app().load("Form33d");

    const app::Materiais m = app::leMateriais(app());
    Text1.setText(ui::plainText(ui::val(m.fck)));
    Text2.setText(ui::plainText(m.EcsInicial));

    for (ui::CommandButton* bt : {&Command4, &Command10, &Command3, &Command12, &Command1})
        bt->setEnabled(false);
    Toolbar1.button("Salvar").setEnabled(false);
    Toolbar1.button("Imprimir").setEnabled(false);
}

void Form33::Command8_Click()
{
    app().hide("FormAjuda");
    const int p = inteiroDoTexto(Text3.text());
    const int v = inteiroDoTexto(Text4.text());
    const PlaneFrameColumnsCheck chk = checaPilares(ui::val(Text1.text()), ui::val(Text2.text()), p, v);
    if (chk.materialStop) {
        const PlaneFrameMessage& m = *chk.materialStop;
        const int answer = app::showMessage(*this, m);
        // The modulus question answered No goes on with p and v.
        if (m.id != PlaneFrameCheck::EcsOutOfRange || answer == ui::mb::Yes) {
            app::focusNamed(*this, m.focus);
            return;
        }
    }
    if (chk.sizeStop) {
        app::showRefusal(*this, *chk.sizeStop);
        return;
    }
    setEnabled(false);
    auto& w = app().form<Form33b>();
    app().show(w);
    dispoeGrade(w.Grade1, v);
    dispoeGrade(w.Grade2, p);
    celulaInicial(w.Grade1);
    celulaInicial(w.Grade2);
}

void Form33::Command4_Click()
{
    app().hide("FormAjuda");
    const int p = inteiroDoTexto(Text3.text());
    const int v = inteiroDoTexto(Text4.text());
    if (const auto m = checaVigas(p, v)) {
        app::showRefusal(*this, *m);
        return;
    }
    setEnabled(false);
    auto& w = app().form<Form33c>();
    app().show(w);
    dispoeGrade(w.Grade1, p - 1);
    dispoeGrade(w.Grade2, v);
    dispoeGrade(w.Grade3, v);
    celulaInicial(w.Grade1);
    celulaInicial(w.Grade2);
    celulaInicial(w.Grade3);
}

void Form33::Command10_Click()
{
    app().hide("FormAjuda");
    const int v = inteiroDoTexto(Text4.text());
    const int p = inteiroDoTexto(Text3.text());
    auto& b = app().form<Form33b>();
    auto& c = app().form<Form33c>();
    if (const auto m = checaCargas(p, v, b.Grade1.rows(), b.Grade2.rows(), c.Grade1.rows(), c.Grade2.rows())) {
        app::showRefusal(*this, *m);
        return;
    }
    setEnabled(false);
    auto& w = app().form<Form33d>();
    app().show(w);
    dispoeGrade(w.Grade1, v);
    dispoeGrade(w.Grade2, v);
    celulaInicial(w.Grade1);
    celulaInicial(w.Grade2);
}

void Form33::Command1_Click()
{
    app().hide("FormAjuda");
    setEnabled(false);
    const int p = inteiroDoTexto(Text3.text());
    const int v = inteiroDoTexto(Text4.text());
    auto& w = app().form<Form33i>();
    w.dispoePaineis(p, v);
    w.mostraQuadros();
    app().show(w);
}

void Form33::Command12_Click()
{
    app().form<Form33f>().desenha();
}

PlaneFrameInput Form33::leEntrada()
{
    PlaneFrameInput in;
    in.ecs = ui::val(Text2.text());
    in.p = ui::val(Text3.text());
    in.v = ui::val(Text4.text());
    auto& b = app().form<Form33b>();
    auto& c = app().form<Form33c>();
    auto& d = app().form<Form33d>();
    auto& m = app().form<Form33i>();
    in.rowsStoreyHeights = b.Grade1.rows();
    in.rowsColumnSections = b.Grade2.rows();
    in.rowsBaySpans = c.Grade1.rows();
    in.rowsBeamSections = c.Grade2.rows();
    in.rowsRotationReduction = c.Grade3.rows();
    in.rowsHorizontalForces = d.Grade1.rows();
    in.rowsPanels = m.Grade1.rows();
    in.storeyHeights = coluna(b.Grade1, 1);
    in.columnAreas = coluna(b.Grade2, 1);
    in.columnInertias = coluna(b.Grade2, 2);
    in.baySpans = coluna(c.Grade1, 1);
    in.beamAreas = coluna(c.Grade2, 1);
    in.beamInertias = coluna(c.Grade2, 2);
    in.rotationReductions = coluna(c.Grade3, 1);
    in.horizontalForces = coluna(d.Grade1, 1);
    // The vertical loads of the levels that the frame has (the sum is Ptot,d).
    const int v = inteiroDoTexto(Text4.text());
    for (int r = 1; r <= v && r < d.Grade2.rows(); ++r)
        in.verticalLoads.push_back(valorCelula(d.Grade2, r, 1));
    in.pDelta = d.Option1.value();
    in.masonry = m.Option2.value();
    in.allPanels = m.Option4.value();
    in.masonryModulus = ui::val(m.Text1.text());
    in.masonryStrength = ui::val(m.Text2.text());
    in.wallThickness = ui::val(m.Text4.text());
    for (int r = 1; r < m.Grade1.rows(); ++r)
        in.panels.push_back({valorCelula(m.Grade1, r, 0), valorCelula(m.Grade1, r, 1), valorCelula(m.Grade1, r, 2)});
    in.mortar = m.List1.text();
    return in;
}

void Form33::Command3_Click()
{
    app().hide("FormAjuda");
    const PlaneFrameInput in = leEntrada();
    const PlaneFrameOutcome out = calculaPortico(in, shared::bandSolverKit());
    for (const PlaneFrameMessage& m : out.messages)
        app::showMessage(*this, m);
    if (!out.ok()) {
        if (const PlaneFrameMessage* stop = out.stop())
            app::focusNamed(*this, stop->focus);
        return;
    }
    const PlaneFrameModel& model = *out.model;
    // Results whose text cannot stand whole where they are written are refused as the core refuses
    // results that are not finite; the results window stays as it was.
    app::EscritaDeResultados escrita(*this);
    auto& e = escrita.janela<Form33e>("Form33e");
    escrita.acao([this, &e] {
        setEnabled(false);
        app().show(e);
    });
    e.escreveResultados(escrita, *out.results, model.p, model.v);
    escrita.caixa(Text7, app::textoPorExtenso(out.results->totalVerticalLoad), app::Grandeza::CargaTotal);
    if (!escrita.grava(makePlaneFrameMessage(PlaneFrameCheck::ResultTooLarge)))
        return;
    // Summing the loads leaves the load grid's current cell on the last level.
    auto& d = app().form<Form33d>();
    if (model.v < d.Grade2.rows()) {
        d.Grade2.setRow(model.v);
        d.Grade2.setCol(1);
    }
}

void Form33::Abrir()
{
    files::abrirArquivo(app(), "Form33", [this](files::ModuleDataReader& in) -> files::MostraRegistros {
        // Everything is read and checked before any window changes. p and v come back as they were
        // typed, blank or out of range included: the checks of the data buttons and of "&CALCULAR"
        // stop them as they stop a typed count, and the rest of the frame is not lost.
        // fck, Ecs, p and v (digits only), Ptot,d.
        const auto caixas = caixasDoArquivo();
        const std::vector<std::string> campos = in.caixas(caixas);
        // The grids' value columns (the level and line numbers are not written); a cell keeps what its
        // window's "&OK" leaves.
        constexpr std::size_t celula = Form33c::kMaxCellChars;
        constexpr std::size_t percentual = Form33c::kMaxPercentChars;
        const auto alturas = in.grade(0, kMaxLevelRows, {celula});
        const auto secoesPilares = in.grade(0, kMaxPlaneFrameColumnLines, {celula, celula});
        const auto vaos = in.grade(0, kMaxPlaneFrameColumnLines - 1, {celula});
        const auto secoesVigas = in.grade(0, kMaxLevelRows, {celula, celula});
        const auto rotacoes = in.grade(0, kMaxLevelRows, {percentual});
        const auto forcas = in.grade(0, kMaxLevelRows, {celula});
        const auto cargas = in.grade(0, kMaxLevelRows, {celula});
        const auto paineis = in.grade(0, kMaxPanelRows, {0, 0, 0}); // not cut at "&OK"
        const bool pDelta = in.opcao();
        const bool alvenaria = in.opcao();
        const bool selecionar = in.opcao();
        // The masonry window is loaded to read its boxes, and unloaded again when the file is refused.
        // Named by its type, and found as that type: a window registered under another name or type is
        // a fault of the program (std::logic_error), not a window to read into.
        auto ensaio = std::make_shared<app::JanelaEmEnsaio>(app(), app().nameOf<Form33i>());
        Form33i* alv = &app().form<Form33i>();
        const std::string espessura = in.caixa(alv->Text4);
        const std::string ea = in.caixa(alv->Text1);
        const std::string fk = in.caixa(alv->Text2);
        const int argamassa = in.itemDaLista(alv->List1); // written as the item's own text ("3,5 a 7,0")

        return [=, this] {
            ensaio->mantem();
            Form33i& m = *alv;
            files::mostraTextos(caixas, campos);
            auto& b = app().form<Form33b>();
            auto& c = app().form<Form33c>();
            auto& d = app().form<Form33d>();
            escreveGrade(b.Grade1, alturas, 1, true);
            escreveGrade(b.Grade2, secoesPilares, 1, true);
            escreveGrade(c.Grade1, vaos, 1, true);
            escreveGrade(c.Grade2, secoesVigas, 1, true);
            escreveGrade(c.Grade3, rotacoes, 1, true);
            escreveGrade(d.Grade1, forcas, 1, true);
            escreveGrade(d.Grade2, cargas, 1, true);
            escreveGrade(m.Grade1, paineis, 0, false);
            (pDelta ? d.Option1 : d.Option2).setValue(true);
            (alvenaria ? m.Option2 : m.Option1).setValue(true);
            (selecionar ? m.Option3 : m.Option4).setValue(true);
            m.Text4.setText(espessura);
            m.Text1.setText(ea);
            m.Text2.setText(fk);
            // None chosen (a file saved before the masonry window was first loaded): the list as that
            // window loads it, its first item.
            m.List1.setListIndex(argamassa >= 0 ? argamassa : 0);
            m.mostraQuadros();
            // The data windows are all filled: every button of the chain is open.
            for (ui::CommandButton* bt : {&Command4, &Command10, &Command1, &Command12, &Command3})
                bt->setEnabled(true);
        };
    });
}

void Form33::Salvar()
{
    files::salvarArquivo(app(), "Form33", [this](files::ModuleDataWriter& out) {
        out.registro(files::textosDe(caixasDoArquivo()));
        auto& b = app().form<Form33b>();
        auto& c = app().form<Form33c>();
        auto& d = app().form<Form33d>();
        auto& m = app().form<Form33i>();
        gravaGrade(out, b.Grade1, 1);
        gravaGrade(out, b.Grade2, 1);
        gravaGrade(out, c.Grade1, 1);
        gravaGrade(out, c.Grade2, 1);
        gravaGrade(out, c.Grade3, 1);
        gravaGrade(out, d.Grade1, 1);
        gravaGrade(out, d.Grade2, 1);
        gravaGrade(out, m.Grade1, 0);
        out.registro({d.Option1.value() ? 1.0 : 0.0, m.Option2.value() ? 1.0 : 0.0, m.Option3.value() ? 1.0 : 0.0});
        out.registro({m.Text4.text(), m.Text1.text(), m.Text2.text(), m.List1.text()});
    });
}

}  // namespace zirta::frames
