#include "frames/windows/PlaneFrameDrawingWindows.h"

#include <algorithm>
#include <string>

#include "app/ModuleWindow.h"
#include "app/ResultStaging.h"
#include "frames/core/PlaneFrameDataChecks.h"
#include "frames/windows/PlaneFrameDataWindows.h"
#include "frames/windows/PlaneFrameDrawing.h"
#include "frames/windows/PlaneFrameGrid.h"
#include "toolkit/ClassicText.h"
#include "toolkit/DrawingLabels.h"

namespace zirta::frames {

using gridwindow::inteiroDoTexto;
using gridwindow::valorCelula;

namespace {

void prepara(ui::Form& f, double w, double h)
{
    f.setCaption(" ZIRTA");
    f.setBorderStyle(ui::BorderStyle::FixedSingle);
    f.setMinButton(false);
    f.setMaxButton(false);
    f.setClientSize(w, h);
}

std::string textoDe(ui::Application& app, const char* form, const char* box)
{
    if (ui::Form* f = app.find(form))
        if (auto* t = dynamic_cast<ui::TextBox*>(f->control(box)))
            return t->text();
    return {};
}

void mostra(ui::Form& janela, const PlaneFrameMessage& m, ui::Form* alvo, const std::string& foco)
{
    app::showMessage(janela, m);
    if (alvo)
        app::focusNamed(*alvo, foco);
}

}  // namespace

std::optional<PlaneFrameMessage> leDadosDesenho(ui::Application& app, DadosDesenho& dados)
{
    dados.p = inteiroDoTexto(textoDe(app, "Form33", "Text3"));
    dados.v = inteiroDoTexto(textoDe(app, "Form33", "Text4"));
    auto& b = app.form<Form33b>();
    auto& c = app.form<Form33c>();
    dados.alturas.clear();
    dados.vaos.clear();
    for (int i = 1; i <= dados.v && i < b.Grade1.rows(); ++i)
        dados.alturas.push_back(valorCelula(b.Grade1, i, 1));
    for (int j = 1; j <= dados.p - 1 && j < c.Grade1.rows(); ++j)
        dados.vaos.push_back(valorCelula(c.Grade1, j, 1));
    return checaDesenho(dados.p, dados.v, b.Grade1.rows(), b.Grade2.rows(), c.Grade1.rows(), c.Grade2.rows(),
                        dados.alturas, dados.vaos);
}

// ---------------------------------------------------------------------------------------------
Form33f::Form33f(ui::Application& app) : ui::Form(app)
{
    prepara(*this, 7425, 6225);
    Picture1.move(165, 45, 7095, 6135);
    Picture1.canvas().setBackColor(ui::rgb(255, 255, 255));
    Picture1.canvas().setForeColor(ui::rgb(0, 0, 0));
    Picture1.canvas().setDrawWidth(2);
}

void Form33f::Form_Load() { centre(); }

void Form33f::Form_Unload(int& cancel)
{
    (void)cancel;
    if (ui::Form* f = app().find("Form33"))
        f->setEnabled(true);
}

void Form33f::desenha()
{
    ui::Canvas& canvas = Picture1.canvas();
    canvas.cls();
    app().hide("FormAjuda");
    DadosDesenho dados;
    dados.v = inteiroDoTexto(textoDe(app(), "Form33", "Text4"));
    const LetraDesenho letra = letraDesenho(dados.v);
    canvas.setFontSize(letra.pontos);
    if (const auto stop = leDadosDesenho(app(), dados)) {
        mostra(*this, *stop, app().find("Form33"), stop->focus);
        return;
    }
    // A figure wider than the picture (a storey of 1E+308 read from a file: 309 digits) cannot be
    // written whole anywhere on it: refused on the data window, this one not shown.
    ui::Form* modulo = app().find("Form33");
    app::EscritaDeResultados escrita(modulo ? *modulo : *this);
    escrita.acao([&] {
        if (modulo)
            modulo->setEnabled(false);
        show();
        canvas.cls();
    });
    escrita.desenho(Picture1, [&](ui::Canvas& c) {
        desenhaPortico(c, dados.alturas, dados.vaos, kCentroXGeometria, true, letra.c);
    });
    escrita.grava(makePlaneFrameMessage(PlaneFrameCheck::ResultTooLarge));
}

// ---------------------------------------------------------------------------------------------
Form33g::Form33g(ui::Application& app) : ui::Form(app)
{
    prepara(*this, 7845, 6825);
    Picture1.move(120, 0, 7575, 6135);
    Picture1.canvas().setBackColor(ui::rgb(255, 255, 255));
    Picture1.canvas().setForeColor(ui::rgb(0, 0, 0));
    Picture1.canvas().setDrawWidth(2);
    Command1.move(3000, 6240, 615, 495);
    Command1.setCaption("");
    Command1.setStyle(1);
    Command1.setPicture("andar");
    Command1.setToolTipText("Mostrar a partir do andar");
    Command1.setVisible(false);
    List1.move(4200, 6240, 735, 450);
    List1.setVisible(false);
    Command1.Click = [this] { Command1_Click(); };
}

void Form33g::Form_Load() { centre(); }

void Form33g::Form_Unload(int& cancel)
{
    (void)cancel;
    Command1.setVisible(false);
    List1.setVisible(false);
}

void Form33g::desenha()
{
    const int v = inteiroDoTexto(textoDe(app(), "Form33", "Text4"));
    // Storey list for frames of ten levels or more: "1", then every tenth storey.
    const int k = static_cast<int>(ui::intFloor(v / 10.0 + 1));
    if (k >= 2) {
        Command1.setVisible(true);
        List1.setVisible(true);
        List1.clear();
        List1.addItem("1");
        for (int i = 2; i <= k; ++i)
            List1.addItem(std::to_string((i - 1) * 10));
        List1.setListIndex(0);
    }
    const LetraDesenho letra = letraDesenho(v);
    Picture1.canvas().setFontSize(letra.pontos);
    DadosDesenho dados;
    if (const auto stop = leDadosDesenho(app(), dados)) {
        // The load window stays open: its "&OK" leads back to the data to revise.
        mostra(*this, *stop, app().find("Form33d"), stop->focus.empty() ? "" : "Command2");
        return;
    }
    auto& d = app().form<Form33d>();
    std::vector<double> forcas;
    for (int i = 1; i <= dados.v; ++i)
        forcas.push_back(valorCelula(d.Grade1, i, 1));
    if (const auto stop = checaValoresDesenhados({&forcas})) {
        app::showMessage(*this, *stop);
        return;
    }
    // Refused with this window not shown.
    app::EscritaDeResultados escrita(*this);
    escrita.acao([this] { show(); });
    escrita.desenho(Picture1, [&](ui::Canvas& c) { desenhaAndares(c, dados.alturas, dados.vaos, forcas, 1, letra.c); });
    escrita.grava(makePlaneFrameMessage(PlaneFrameCheck::ResultTooLarge));
}

void Form33g::Command1_Click()
{
    const int v = inteiroDoTexto(textoDe(app(), "Form33", "Text4"));
    const int p = inteiroDoTexto(textoDe(app(), "Form33", "Text3"));
    const int s = std::max(1, inteiroDoTexto(List1.text()));
    const int e = std::min(s + 9, v);
    if (e < s)
        return;
    auto& b = app().form<Form33b>();
    auto& c = app().form<Form33c>();
    auto& d = app().form<Form33d>();
    std::vector<double> alturas, vaos, forcas;
    for (int i = s; i <= e; ++i) {
        alturas.push_back(valorCelula(b.Grade1, i, 1));
        forcas.push_back(valorCelula(d.Grade1, i, 1));
    }
    for (int j = 1; j <= p - 1; ++j)
        vaos.push_back(valorCelula(c.Grade1, j, 1));
    // The grids may have been edited since the full drawing accepted them.
    if (const auto stop = checaValoresDesenhados({&alturas, &vaos, &forcas})) {
        app::showMessage(*this, *stop);
        return;
    }
    // The slice is always drawn with the largest figures; refused, the drawing on show is kept, in
    // its own figures.
    app::EscritaDeResultados escrita(*this);
    escrita.desenho(Picture1, [&](ui::Canvas& c) {
        c.setFontSize(8);
        desenhaAndares(c, alturas, vaos, forcas, s, 850.0 / 9.0);
    });
    escrita.grava(makePlaneFrameMessage(PlaneFrameCheck::ResultTooLarge));
}

void Form33g::desenhaAndares(ui::Canvas& canvas, const std::vector<double>& alturas, const std::vector<double>& vaos,
                             const std::vector<double>& forcas, int primeiro, double c)
{
    canvas.cls();
    if (vaos.empty() || alturas.empty())
        return;
    const EscalaDesenho e = desenhaPortico(canvas, alturas, vaos, kCentroXCargas, primeiro == 1, c);
    const double S = e.S;
    // Every arrow first, then the storey numbers and the forces, each clear of every arrow and of
    // the values before it: an arrow drawn after a force would run under it (the force of a tall
    // storey moved up towards the arrow of a short storey above it).
    // Arrows 300 twips left of the frame, head on the side the force points to; a force's value
    // under its arrow, starting at its tail (at the head's back for a force pointing left).
    canvas.setDrawWidth(1);
    const double Xa = e.x0 - 1000;
    const double Xb = Xa + 700;
    std::vector<double> inicio, nivel;
    double Y = e.y0;
    for (std::size_t i = 0; i < alturas.size(); ++i) {
        Y -= alturas[i] * S;
        const double F = i < forcas.size() ? forcas[i] : 0.0;
        canvas.line(Xa, Y, Xb, Y, ui::colors::red);
        double tx = Xa;
        if (F >= 0) {
            canvas.line(Xb, Y, Xb - 80, Y - 80, ui::colors::red);
            canvas.line(Xb, Y, Xb - 80, Y + 80, ui::colors::red);
        } else {
            canvas.line(Xa, Y, Xa + 80, Y - 80, ui::colors::red);
            canvas.line(Xa, Y, Xa + 80, Y + 80, ui::colors::red);
            tx = Xa + 80;
        }
        inicio.push_back(tx);
        nivel.push_back(Y);
    }
    canvas.setDrawWidth(2);
    // Storey numbers in red, in the first bay; these and the forces kept clear of the figures
    // before them, each moved by at most half its storey and left out when there is no room there
    // (the full height of a tall frame; its bands of ten storeys print every one).
    ui::LabelsApart rotulos(canvas);
    canvas.setForeColor(ui::colors::red);
    const double L1 = vaos.front();
    const double X = e.x0 + (L1 / 2) * S - larguraFigura(L1, c) / 2;
    // Centred on the middle of its storey, between the beams below and above it.
    const double meiaLinha = canvas.textHeight() / 2;
    double ys = 0;
    for (std::size_t i = 0; i < alturas.size(); ++i) {
        const double meio = alturas[i] * S / 2;
        rotulos.print(X, e.y0 - (ys + alturas[i] / 2) * S - meiaLinha, ui::signedNumber(primeiro + static_cast<int>(i)),
                      ui::LabelAxis::Vertical, -meio, meio);
        ys += alturas[i];
    }
    canvas.setForeColor(ui::colors::black);
    for (std::size_t i = 0; i < alturas.size(); ++i) {
        const double F = i < forcas.size() ? forcas[i] : 0.0;
        const double meio = alturas[i] * S / 2;
        rotulos.print(inicio[i], nivel[i] + 50, figura(F), ui::LabelAxis::Vertical, -meio, meio);
    }
}

}  // namespace zirta::frames
