#include "slabs/windows/Form40.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "files/FileDialogs.h"
#include "shared/KeyFilters.h"
#include "shared/ResultRange.h"
#include "slabs/windows/Form40b.h"
#include "slabs/windows/Form40d.h"
#include "slabs/windows/SlabWindowParts.h"
#include "toolkit/ClassicText.h"

namespace zirta::slabs {

using namespace slabwindow;

Form40::Form40(ui::Application& app) : app::ModuleWindow(app)
{
    setCaption("ZIRTA");
    setBorderStyle(ui::BorderStyle::FixedSingle);
    setMaxButton(false);
    setClientSize(10260, 6480);
    setHelpDocument("C:/zirta/ajuda/Ajuda40.rtf");
    // "Novo" and "Início" drop the column data; the close box keeps Form40b hidden with its grids.
    setUnloadOrder({"Form40d", "Form40c", "Form40b", "FormAjuda", "FormAbrir", "FormSalvar", "Form40", "Form0b"});
    setCloseBoxOrder({"FormAjuda", "Form40d", "Form40c", "Form0b", "Form40"});
    // The closing handler runs on every unloading, "Início" included, and shows the main window.
    setInicioShowsMainWindow(true);

    titleLabel(Label1, 10020, "CÁLCULO DE LAJES LISAS APOIADAS EM VIGAS DE BORDA RÍGIDAS");

    Frame1.move(120, 960, 6000, 1200);
    Frame1.setCaption("Concreto");
    fieldLabel(Label2, 60, 360, 1020, "fck(MPa)=");
    inputBox(Text1, 1140, 330, 600, 2, "20");
    fieldLabel(Label3, 2040, 360, 1080, "Ecs (MPa)=");
    inputBox(Text2, 3180, 330, 900, 5, "25757");
    fieldLabel(Label4, 60, 780, 2040, "coeficiente de fluência:");
    Label5.move(2160, 750, 420, 300);
    Label5.setCaption("φ=");
    Label5.setFontName("Arial");
    Label5.setFontSize(10);
    inputBox(Text3, 2640, 750, 600, 3, "2.5");

    Frame2.move(120, 2280, 6000, 2040);
    Frame2.setCaption("Dados da laje");
    fieldLabel(Label6, 60, 360, 2940, "Espessura h =");
    inputBox(Text4, 3060, 330, 720, 4, "16");
    sketchLabel(Label7, 3840, 360, 600, "cm");
    fieldLabel(Label8, 60, 780, 2940, "Vão lx =");
    inputBox(Text5, 3060, 750, 720, 4, "5");
    sketchLabel(Label9, 3840, 780, 600, "m");
    fieldLabel(Label10, 60, 1200, 2940, "Vão ly =");
    inputBox(Text6, 3060, 1170, 720, 4, "5");
    sketchLabel(Label11, 3840, 1200, 600, "m");
    fieldLabel(Label12, 60, 1620, 2940, "Número de pilares internos n =");
    inputBox(Text7, 3060, 1590, 720, 2, "");

    Frame3.move(120, 4440, 6000, 1200);
    Frame3.setCaption("Cargas (kN/m2)");
    fieldLabel(Label13, 60, 360, 1260, "Permanente=");
    inputBox(Text8, 1380, 330, 900, 5, "");
    fieldLabel(Label14, 2880, 360, 1260, "Acidental=");
    inputBox(Text9, 4200, 330, 900, 5, "");
    sketchLabel(Label15, 240, 780, 3000, "(Incluir o peso próprio)");

    Picture1.move(6360, 960, 3780, 3360);
    Picture1.setBorderStyle(0);

    Command1.move(6360, 4440, 1800, 495);
    Command1.setCaption("Dados dos pilares");
    Command1.setToolTipText("Fornecer posições e dimensões dos pilares");
    Command3.move(8340, 4440, 1800, 495);
    Command3.setCaption("&CALCULAR");
    Command3.setToolTipText("Calcular a laje");
    setDefaultButton(&Command3);
    Command5.move(6360, 5100, 1800, 495);
    Command5.setCaption("Reações");
    Command5.setToolTipText("Ver reações de apoio");
    Command2.move(8340, 5100, 1800, 495);
    Command2.setCaption("Momentos e Flecha");
    Command2.setToolTipText("Ver diagramas de momentos e flecha");
    Command13.move(3000, 5820, 4260, 495);
    Command13.setCaption("");
    Command13.setVisible(false);

    // Tab: the fields in the design's order, as the controls are declared (the slab's data before its
    // loads); the buttons follow reading order.
    setDesignTabOrder({&Text1, &Text2, &Text3, &Text4, &Text5, &Text6, &Text7, &Text8, &Text9});

    Command1.Click = [this] { Command1_Click(); };
    Command3.Click = [this] { Command3_Click(); };
    Command5.Click = [this] { Command5_Click(); };
    Command2.Click = [this] { Command2_Click(); };
    for (ui::TextBox* box : {&Text1, &Text2, &Text3, &Text4, &Text5, &Text6, &Text8, &Text9})
        box->KeyPress = [this](int& k) { filterKey(this->app(), k, shared::FiltraDecimal); };
    app::caixaDeContagem(Text7);
    desenhaPlanta();
}

void Form40::desenhaPlanta()
{
    // Plan of the slab: the edges on rigid beams, the origin at the corner x = 0, y = 0, x along lx,
    // y along ly, the edge resultants R1 to R4 and a column Pi of sides hx and hy centred at (xi, yi).
    ui::Canvas& c = Picture1.canvas();
    c.setAutoRedraw(true);
    c.cls();
    c.setFontName("Arial");
    c.setFontSize(8);
    const double x0 = 600, y0 = 420, x1 = 3180, y1 = 2700;
    c.setDrawWidth(3);
    c.line(x0, y0, x1, y1, ui::colors::black, ui::LineKind::Box);
    c.setDrawWidth(1);
    // Column Pi: its outline hx by hy, its centre (xi, yi) marked with a dot, and dashed lines from
    // the edges x = 0 and y = 0 to that centre carrying "xi" and "yi".
    const double px0 = x0 + 1100, py0 = y0 + 1000, px1 = x0 + 1400, py1 = y0 + 1250;
    const double pxc = (px0 + px1) / 2, pyc = (py0 + py1) / 2;
    c.line(px0, py0, px1, py1, ui::colors::black, ui::LineKind::Box);
    c.setDrawStyle(2);
    c.line(x0, pyc, pxc, pyc);
    c.line(pxc, pyc, pxc, y1);
    c.setDrawStyle(0);
    c.setFillStyle(0);
    c.setFillColor(ui::colors::black);
    c.circle(pxc, pyc, 30);
    c.setFillStyle(1);
    auto texto = [&c](double x, double y, const char* s) {
        c.setCurrentX(x);
        c.setCurrentY(y);
        c.print({std::string(s)});
    };
    texto(px0 - 260, py0 - 220, "Pi");
    texto(pxc - 80, py0 - 220, "hx");
    texto(px1 + 40, pyc - 90, "hy");
    texto((x0 + px0) / 2 - 60, pyc - 210, "xi");
    texto(pxc + 60, (py1 + y1) / 2 - 90, "yi");
    texto((x0 + x1) / 2 - 150, y0 - 300, "R1 (y=ly)");
    texto((x0 + x1) / 2 - 150, y1 + 60, "R2 (y=0)");
    texto(60, (y0 + y1) / 2 - 90, "R3");
    texto(x1 + 90, (y0 + y1) / 2 - 90, "R4");
    texto(x0 - 240, y1 + 60, "0");
    c.line(x0, y1 + 330, x1, y1 + 330, ui::colors::blue);
    texto(x1 + 60, y1 + 240, "x, lx");
    c.line(x0 - 300, y1, x0 - 300, y0, ui::colors::blue);
    texto(x0 - 420, y0 - 300, "y, ly");
}

void Form40::Form_Load()
{
    ModuleWindow::Form_Load();
    Toolbar1.button("Salvar").setEnabled(false);
    const app::Materiais m = app::leMateriais(app());
    if (const double fck = ui::val(m.fck); fck > 0)
        Text1.setText(ui::plainText(fck));
    // The box keeps the first five characters: the integer part of the modulus.
    if (m.EcsInicial > 0)
        Text2.setText(ui::plainText(m.EcsInicial));
    LajeCalculada = 0;
}

int Form40::numeroDigitado() const
{
    // Two digits at most: the rounding always fits.
    return ui::cInt(ui::val(Text7.text())).value_or(0);
}

void Form40::Command1_Click()
{
    NumeroPilares = numeroDigitado();
    const int n = NumeroPilares;
    if (n <= 0) {
        showMessage(*this, makeMessage(SlabMessageId::FlatNoColumns));
        return;
    }
    if (n > kLajeLisaMaxPilares) {
        showMessage(*this, makeMessage(SlabMessageId::FlatTooManyColumns));
        return;
    }
    if (ui::val(Text5.text()) <= 0) {
        showMessage(*this, makeMessage(SlabMessageId::LxNotPositive, "Text5"));
        focusNamed(*this, "Text5");
        return;
    }
    if (ui::val(Text6.text()) <= 0) {
        showMessage(*this, makeMessage(SlabMessageId::LyNotPositive, "Text6"));
        focusNamed(*this, "Text6");
        return;
    }
    auto& dados = app().form<Form40b>();
    dados.preparaGrades(n);
    dados.show();
    setEnabled(false);
}

void Form40::Command3_Click()
{
    EntradaLajeLisa in;
    in.fck = ui::val(Text1.text());
    in.ecs = ui::val(Text2.text());
    in.phi = ui::val(Text3.text());
    in.h = ui::val(Text4.text());
    in.lx = ui::val(Text5.text());
    in.ly = ui::val(Text6.text());
    in.g = ui::val(Text8.text());
    in.q = ui::val(Text9.text());
    in.n = numeroDigitado();
    NumeroPilares = in.n;
    // The column grids as "Dados dos pilares" last laid them out; a column window never opened has
    // none, as one loaded by any other way.
    if (in.n > 0) {
        if (Form40b* dados = app().find<Form40b>()) {
            in.linhasGrade = dados->Grade1.rows() - 1;
            if (in.linhasGrade == in.n)
                in.pilares = dados->pilares(in.n);
        }
    }
    if (showStops(*this, verificaLajeLisa(in)))
        return;

    Command13.setCaption("Calculando...Aguarde.");
    Command13.setVisible(true);
    DadosLajeLisa d{in.ecs, in.phi, in.h, in.lx, in.ly, in.g, in.q, in.n > 0 ? in.pilares : std::vector<PilarLajeLisa>{}};
    ResultadoLajeLisa r = analisaLajeLisa(d);
    Command13.setVisible(false);
    if (r.singular) {
        showMessage(*this, makeMessage(SlabMessageId::FlatSingular));
        return;
    }
    // Absurd typed data (a load of 1e300 read from a file) give results beyond the number range, which
    // no box, cell or map legend can show (the legend writes deflections in mm to one decimal, 100 x
    // the cm value): refused as in the rectangular slabs, the earlier results kept. Finite values of
    // any size are written in full.
    shared::FaixaResultados faixa;
    faixa.add({r.r1, r.r2, r.r3, r.r4}).add(r.reacoes);
    for (const std::vector<double>* campo : {&r.campo.flecha, &r.campo.mx, &r.campo.my, &r.campo.mxy})
        for (double v : *campo)
            faixa.add(100 * v);
    if (!faixa.mostravel()) {
        showMessage(*this, makeMessage(SlabMessageId::ResultTooLarge, "Text4"));
        focusNamed(*this, "Text4");
        return;
    }
    // Finite results too wide for their boxes and cells (the report prints them as they stand) are
    // refused the same way.
    app::EscritaDeResultados escrita(*this);
    auto& reacoes = escrita.janela<Form40c>("Form40c");
    reacoes.escreveResultado(escrita, r);
    if (!escrita.grava(makeMessage(SlabMessageId::ResultTooLarge, "Text4")))
        return;
    Resultado = std::move(r);
    if (in.n <= 0)
        NumeroPilares = 1;  // the dummy column of the slab without columns
    Toolbar1.button("Salvar").setEnabled(true);
    Toolbar1.button("Imprimir").setEnabled(true);
    LajeCalculada = 1;
}

void Form40::Command5_Click()
{
    if (LajeCalculada == 0) {
        showMessage(*this, makeMessage(SlabMessageId::FlatNotCalculated));
        return;
    }
    app().show("Form40c");
    setEnabled(false);
}

void Form40::Command2_Click()
{
    if (LajeCalculada == 0) {
        showMessage(*this, makeMessage(SlabMessageId::FlatNotCalculated));
        return;
    }
    app().form<Form40d>().abre();
}

namespace {
constexpr const char* kChaveLajeLisa = "Form40";
} // namespace

void Form40::Salvar()
{
    setEnabled(false);
    auto volta = [this](const files::ResultadoDialogo&) { setEnabled(true); };
    files::salvarArquivo(app(), kChaveLajeLisa, [this](files::ModuleDataWriter& out) {
        out.registro(files::textosDe(caixasDoArquivo()));
        // The column rows as "Dados dos pilares" last laid them out (none before it was opened),
        // whatever the number box says now: a count changed or blanked since then is caught by the
        // checks of "&CALCULAR" and of the column window, and the typed columns are not lost.
        Form40b* dados = app().find<Form40b>();
        const int n = dados ? std::min(dados->Grade1.rows(), dados->Grade2.rows()) - 1 : 0;
        out.registro({static_cast<double>(n)});
        for (int i = 1; i <= n; ++i)
            out.registro({dados->Grade1.textMatrix(i, 1), dados->Grade1.textMatrix(i, 2), dados->Grade2.textMatrix(i, 1),
                          dados->Grade2.textMatrix(i, 2)});
    }, volta);
}

void Form40::Abrir()
{
    setEnabled(false);
    auto volta = [this](const files::ResultadoDialogo&) { setEnabled(true); };
    files::abrirArquivo(app(), kChaveLajeLisa, [this](files::ModuleDataReader& in) -> files::MostraRegistros {
        const auto caixas = caixasDoArquivo();
        const std::vector<std::string> textos = in.caixas(caixas);
        // A cell is read as any text: five typed characters, or what the copy button wrote from a
        // value of any length read from a file before.
        const files::LinhasDeGrade linhas = in.grade(0, kLajeLisaMaxPilares, {0, 0, 0, 0});
        const int n = static_cast<int>(linhas.size());

        return [this, caixas, textos, n, linhas] {
            files::mostraTextos(caixas, textos);
            // A file without columns leaves an unopened column window unloaded, as a fresh module has it.
            if (n > 0 || app().find<Form40b>()) {
                auto& dados = app().form<Form40b>();
                dados.preparaGrades(n);
                for (int i = 1; i <= n; ++i) {
                    const auto& l = linhas[static_cast<std::size_t>(i - 1)];
                    dados.Grade1.setTextMatrix(i, 1, l[0]);
                    dados.Grade1.setTextMatrix(i, 2, l[1]);
                    dados.Grade2.setTextMatrix(i, 1, l[2]);
                    dados.Grade2.setTextMatrix(i, 2, l[3]);
                }
            }
            LajeCalculada = 0;
            Toolbar1.button("Imprimir").setEnabled(false);
        };
    }, volta);
}

} // namespace zirta::slabs
