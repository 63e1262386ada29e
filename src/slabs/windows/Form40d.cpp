#include "slabs/windows/Form40d.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "app/ResultStaging.h"
#include "files/FileDialogs.h"
#include "slabs/windows/Form40.h"
#include "toolkit/ClassicText.h"
#include "toolkit/DrawingLabels.h"

namespace zirta::slabs {

namespace {
struct Mapa {
    const char* legenda;
    const char* titulo;
};
Mapa dadosMapa(CampoMapa qual)
{
    switch (qual) {
    case CampoMapa::Mx: return {"Momentos Mx em kNm/m", "MOMENTOS FLETORES SEGUNDO A DIREÇÃO X"};
    case CampoMapa::My: return {"Momentos My em kNm/m", "MOMENTOS FLETORES SEGUNDO A DIREÇÃO Y"};
    case CampoMapa::Mxy: return {"Momentos Mxy em kNm/m", "MOMENTOS TORÇORES"};
    case CampoMapa::Flecha: break;
    }
    return {"Flechas em mm", "FLECHAS DA LAJE"};
}
ui::Color cor(const CorRgb& c) { return ui::rgb(c.r, c.g, c.b); }
int par(double x) { return static_cast<int>(std::nearbyint(x)); }  // ties to even
// The least gap between two buttons of the map window, twips (8 pixels).
constexpr double kFolgaBotoes = 120;
} // namespace

std::string legendaMapa(CampoMapa qual, double valor)
{
    const double v = qual == CampoMapa::Flecha ? ui::arredondaValor(10 * valor, 10) : ui::arredondaValor(valor, 100);
    // Absurd typed loads reach 1E+21 and more: written in full, never with an exponent.
    return ui::signedNumber(v) + " ";
}

Form40d::Form40d(ui::Application& app) : ui::Form(app)
{
    setCaption(" ZIRTA");
    setClientSize(11480, 10455);
    Picture1.move(240, 120, 11000, 9645);
    Picture1.setBackColor(ui::colors::white);
    Picture1.canvas().setAutoRedraw(true);
    struct B {
        ui::CommandButton& b;
        double left, width;
        const char* caption;
        const char* tip;
    } botoes[] = {
        {Command3, 240, 1215, "Momentos Mx", "Momentos fletores segundo a direção x"},
        {Command4, 1800, 1215, "Momentos My", "Momentos fletores segundo a direção y"},
        {Command5, 3360, 1215, "Momentos Mxy", "Momentos torçores"},
        {Command6, 4920, 1215, "Flechas", "Flechas da laje"},
        {Command1, 7560, 975, "Im&primir", "Imprimir desenho"},
        {Command15, 8880, 975, "&Salvar", "Salvar a imagem em arquivo"},
        {Command2, 10200, 975, "Fechar", "Fechar janela"},
    };
    for (auto& b : botoes) {
        b.b.move(b.left, 9840, b.width, 495);
        b.b.setCaption(b.caption);
        b.b.setToolTipText(b.tip);
    }
    Command1.setStyle(1);
    Command1.setPicture("imprimir");
    // "Imprimir" beside the printer does not fit the 975-twip button at the window's face: the
    // narrow face of the same family.
    Command1.setFontName("Arial Narrow");
    Command15.setStyle(1);
    Command15.setPicture("salvar");
    Command3.Click = [this] { desenha(CampoMapa::Mx); };
    Command4.Click = [this] { desenha(CampoMapa::My); };
    Command5.Click = [this] { desenha(CampoMapa::Mxy); };
    Command6.Click = [this] { desenha(CampoMapa::Flecha); };
    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { Command2_Click(); };
    Command15.Click = [this] { Command15_Click(); };
}

void Form40d::Form_Load() { centre(); }

void Form40d::abre()
{
    Picture1.canvas().cls();
    mapa_.reset();
    const ui::ScreenMetrics& tela = app().screen();
    setLeft(0);
    setTop(0);
    setWidth(tela.width);
    setHeight(tela.height);
    // The area never grows beyond its design size: at most 75 % of the width, 80 % of the height.
    const double wMax = par(0.75 * width());
    const double hMax = par(0.8 * height());
    if (Picture1.width() > wMax)
        Picture1.setWidth(wMax);
    if (Picture1.height() > hMax)
        Picture1.setHeight(hMax);
    Picture1.setLeft((tela.width - Picture1.width()) / 2);
    Picture1.setTop(0.03 * height());
    const double topo = par(Picture1.top() + Picture1.height() + 20);
    for (ui::CommandButton* b : {&Command3, &Command4, &Command5, &Command6, &Command1, &Command15, &Command2})
        b->setTop(topo);
    Command3.setLeft(Picture1.left());
    Command4.setLeft(Command3.left() + 1560);
    Command5.setLeft(Command4.left() + 1560);
    Command6.setLeft(Command5.left() + 1560);
    Command2.setLeft(Picture1.left() + Picture1.width() - 975);
    Command15.setLeft(Command2.left() - 1320);
    Command1.setLeft(Command15.left() - 1320);
    // Below an area 9510 twips wide (screens narrower than 12680 twips, 800 x 600 among them) the
    // right-hand group would cover "Flechas": the seven buttons then share the area's width with
    // equal gaps, the first still at the area's left edge and "Fechar" at its right edge.
    const std::array<ui::CommandButton*, 7> fila{&Command3, &Command4, &Command5, &Command6,
                                                 &Command1, &Command15, &Command2};
    if (Command1.left() < Command6.left() + Command6.width() + kFolgaBotoes) {
        double larguras = 0;
        for (const ui::CommandButton* b : fila)
            larguras += b->width();
        const double folga = (Picture1.width() - larguras) / (fila.size() - 1);
        double x = Picture1.left();
        for (ui::CommandButton* b : fila) {
            b->setLeft(std::round(x));
            x += b->width() + folga;
        }
    }
    show();
    // Its picture dialog, when open, stays in front of it: the map window waits for it, disabled.
    if (ui::Form* dialogo = app().find("FormSalvarPic"); dialogo && dialogo->visible())
        dialogo->show();
}

// Where the texts of a map go: the window keeps the positions of its design, the printed sheet
// puts them inside its margins. Twips from the top left corner of the surface.
struct Form40d::Textos {
    double xLegenda = 100, yLegenda = 600;
    double espacoLegenda = 150;  // below each legend line
    double pontosLegenda = 8;
    double xTitulo = 1000, yTitulo = 100;
    double pontosTitulo = 10;
};

namespace {

// The extent of the painted map: cells, outline and axes.
struct Caixa {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};
Caixa extensao(const MapaLajeLisa& m)
{
    Caixa k{m.origem.x, m.origem.y, m.origem.x, m.origem.y};
    auto inclui = [&k](const PontoTela& p) {
        k.x0 = std::min(k.x0, p.x);
        k.x1 = std::max(k.x1, p.x);
        k.y0 = std::min(k.y0, p.y);
        k.y1 = std::max(k.y1, p.y);
    };
    for (const PontoTela& p : m.contorno)
        inclui(p);
    for (const CelulaMapa& c : m.celulas) {
        inclui(c.a);
        inclui(c.b);
    }
    inclui(m.pontaX);
    inclui(m.pontaY);
    return k;
}

// p -> destino + (p - origem) * fator: a cell, or every point of the map (the same picture, larger).
void amplia(PontoTela& p, PontoTela origem, double fator, PontoTela destino)
{
    p.x = destino.x + (p.x - origem.x) * fator;
    p.y = destino.y + (p.y - origem.y) * fator;
}
void amplia(CelulaMapa& c, PontoTela origem, double fator, PontoTela destino)
{
    amplia(c.a, origem, fator, destino);
    amplia(c.b, origem, fator, destino);
}
void amplia(MapaLajeLisa& m, PontoTela origem, double fator, PontoTela destino)
{
    for (PontoTela& p : m.contorno)
        amplia(p, origem, fator, destino);
    for (CelulaMapa& c : m.celulas)
        amplia(c, origem, fator, destino);
    for (PontoTela* p : {&m.origem, &m.pontaX, &m.pontaY})
        amplia(*p, origem, fator, destino);
}

} // namespace

void Form40d::desenha(CampoMapa qual)
{
    Form40* principal = app().find<Form40>();
    ui::Canvas& c = Picture1.canvas();
    if (!principal || principal->Resultado.campo.numPontos <= 0) {
        c.cls();
        mapa_.reset();
        return;
    }
    // A legend value wider than the picture cannot be written whole anywhere on it, and one wider
    // than the legend's column beside the map would reach over the map's cells (the column holds
    // the widest realistic value, "-5344.18", with room to spare): either is refused, the map on
    // show kept. The map is built once, tried, drawn and kept for printing.
    MapaLajeLisa m = DesenhaMapa(principal->Resultado.campo, qual, Picture1.width(), Picture1.height());
    app::EscritaDeResultados escrita(*this);
    escrita.acao([&] { c.cls(); });
    escrita.desenho(Picture1, [&](ui::Canvas& t) { pinta(t, m, qual, Textos{}); },
                    app::EscritaDeResultados::Valores::ForaDoDesenho);
    escrita.acao([&] { mapa_ = MapaNaTela{qual, std::move(m)}; });
    escrita.grava(makeMessage(SlabMessageId::ResultTooLarge, ""));
}

void Form40d::pinta(ui::Canvas& c, const MapaLajeLisa& m, CampoMapa qual, const Textos& t)
{
    c.setDrawWidth(1);
    c.setDrawStyle(2);  // dashed
    for (std::size_t i = 0; i + 1 < m.contorno.size(); ++i)
        c.line(m.contorno[i].x, m.contorno[i].y, m.contorno[i + 1].x, m.contorno[i + 1].y, ui::rgb(0, 0, 255));
    c.setDrawStyle(0);
    c.setDrawWidth(2);
    c.setFillStyle(0);
    for (const CelulaMapa& cel : m.celulas) {
        c.setFillColor(cor(cel.cor));
        c.line(cel.a.x, cel.a.y, cel.b.x, cel.b.y, cor(cel.cor), ui::LineKind::FilledBox);
    }
    const Mapa dados = dadosMapa(qual);
    c.setForeColor(ui::colors::black);
    c.setFontSize(t.pontosLegenda);
    c.setCurrentX(t.xLegenda);
    c.setCurrentY(t.yLegenda);
    c.print({std::string(dados.legenda)});
    c.setFontBold(true);
    double y = c.currentY();
    for (int k = 0; k < 7; ++k) {
        y += t.espacoLegenda;
        c.setForeColor(cor(m.coresLegenda[static_cast<std::size_t>(k)]));
        ui::printLabel(c, t.xLegenda, y, {ui::num(legendaMapa(qual, m.legenda[static_cast<std::size_t>(k)]))});
        y = c.currentY();
    }
    c.setForeColor(ui::colors::black);
    c.setFontBold(false);
    c.setCurrentX(t.xTitulo);
    c.setCurrentY(t.yTitulo);
    c.setFontBold(true);
    c.setFontSize(t.pontosTitulo);
    c.print({std::string(dados.titulo)});
    c.setFontBold(false);
    c.setFontSize(t.pontosLegenda);
    c.line(m.origem.x, m.origem.y, m.pontaX.x, m.pontaX.y, ui::rgb(0, 0, 255));
    c.line(m.origem.x, m.origem.y, m.pontaY.x, m.pontaY.y, ui::rgb(0, 0, 255));
    c.setForeColor(ui::colors::black);
    c.setCurrentX(m.pontaX.x - 100);
    c.setCurrentY(m.pontaX.y + 100);
    c.print({"X"});
    c.setCurrentX(m.pontaY.x - 200);
    c.setCurrentY(m.pontaY.y + 100);
    c.print({"Y"});
}

void Form40d::Command1_Click()
{
    // One landscape sheet drawn for paper, not a copy of the screen. The sheet is laid out for the
    // paper the print dialog ends with (a user may choose Letter there): the document carries its
    // layout, which the printer runs again on the chosen paper's size.
    if (!mapa_)
        return;
    ui::Printer& p = app().printer();
    p.setOrientation(2);
    p.scaleReset();
    folha(p, mapa_->mapa, mapa_->qual);
    const ui::TextMetrics* medidas = &p.textMetrics();
    p.setLayOut([m = mapa_->mapa, qual = mapa_->qual, medidas](double largura, double altura) {
        ui::Canvas c(medidas);
        c.setSurfaceSize(largura, altura);
        c.setFontName("Arial");
        folha(c, m, qual);
        return c.image();
    });
    p.endDoc();
}

void Form40d::folha(ui::Canvas& p, MapaLajeLisa m, CampoMapa qual)
{
    // The title and the legend at the top left, the map below them as wide as the space between
    // the margins. Every mark stays kMargemFolha clear of the paper's edges, well inside the
    // unprintable border of a printer (usually 3 to 6 mm), so nothing is clipped.
    // The map's cells are edged with a pen two pixels wide: half of it lies outside their corners.
    const double pena = 2 * p.twipsPerPixel();
    const double largura = p.surfaceWidth() - 2 * (kMargemFolha + pena);
    const double altura = p.surfaceHeight() - 2 * kMargemFolha;

    Textos t;
    t.pontosTitulo = 12;
    t.pontosLegenda = 10;
    t.xTitulo = t.xLegenda = kMargemFolha;
    t.yTitulo = kMargemFolha;
    p.setFontBold(true);
    p.setFontSize(t.pontosTitulo);
    const double linhaTitulo = p.textHeight();
    p.setFontBold(false);
    p.setFontSize(t.pontosLegenda);
    const double linha = p.textHeight();
    t.espacoLegenda = 0.25 * linha;
    t.yLegenda = t.yTitulo + linhaTitulo + linha;
    // The caption and seven values, then one blank line before the map.
    const double topoMapa = t.yLegenda + 8 * linha + 7 * t.espacoLegenda + linha;

    // The map on show, whatever was calculated since: its geometry scales as a whole (the screen
    // positions are linear in the twips of the area, with one factor for x and y).
    // The cells stand upright on a grid turned by 45 degrees: between four of them a hole 0.41 of a
    // step wide is left, which the two-pixel edges close on the screen but not on a sheet twice as
    // large. Each cell grows by the square root of 2 about its centre, so neighbours meet.
    for (CelulaMapa& cel : m.celulas) {
        const PontoTela centro{0.5 * (cel.a.x + cel.b.x), 0.5 * (cel.a.y + cel.b.y)};
        amplia(cel, centro, std::sqrt(2.0), centro);
    }
    const Caixa k = extensao(m);
    const double livre = kMargemFolha + altura - pena - topoMapa;
    // Scaled to the width; a slab so long that the map would pass the bottom margin is scaled to
    // the height left instead. The labels of the axes stand inside the map's extent.
    const double fator = std::min(largura / (k.x1 - k.x0), livre / (k.y1 - k.y0));
    const double xMapa = kMargemFolha + pena + 0.5 * (largura - fator * (k.x1 - k.x0));
    const double yMapa = topoMapa + 0.5 * (livre - fator * (k.y1 - k.y0));
    amplia(m, {k.x0, k.y0}, fator, {xMapa, yMapa});
    pinta(p, m, qual, t);
}

void Form40d::Command2_Click()
{
    Picture1.canvas().cls();
    mapa_.reset();
    if (Form40* principal = app().find<Form40>()) {
        // The window the slab window waits for, disabled (the column data, the results), stays in
        // front of it.
        std::vector<ui::Form*> naFrente;
        if (!principal->enabled())
            for (ui::Form* f : app().zOrder())
                if (f != this && f != principal && f->enabled() && f->name() != "Form0b")
                    naFrente.push_back(f);
        principal->show();
        for (ui::Form* f : naFrente)
            f->show();
    }
    hide();
}

void Form40d::Command15_Click() { files::salvarDesenho(app()); }

} // namespace zirta::slabs
