#include "slabs/windows/Form40d.h"

#include <cmath>
#include <vector>

#include "files/FileDialogs.h"
#include "slabs/windows/Form40.h"
#include "toolkit/ClassicText.h"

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
    show();
    // Its picture dialog, when open, stays in front of it: the map window waits for it, disabled.
    if (ui::Form* dialogo = app().find("FormSalvarPic"); dialogo && dialogo->visible())
        dialogo->show();
}

void Form40d::desenha(CampoMapa qual)
{
    Form40* principal = app().find<Form40>();
    ui::Canvas& c = Picture1.canvas();
    c.cls();
    if (!principal || principal->Resultado.campo.numPontos <= 0)
        return;
    const MapaLajeLisa m = DesenhaMapa(principal->Resultado.campo, qual, Picture1.width(), Picture1.height());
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
    c.setFontSize(8);
    c.setCurrentX(100);
    c.setCurrentY(600);
    c.print({std::string(dados.legenda)});
    c.setFontBold(true);
    double y = c.currentY();
    for (int k = 0; k < 7; ++k) {
        y += 150;
        c.setCurrentX(100);
        c.setCurrentY(y);
        c.setForeColor(cor(m.coresLegenda[static_cast<std::size_t>(k)]));
        c.print({ui::num(legendaMapa(qual, m.legenda[static_cast<std::size_t>(k)]))});
        y = c.currentY();
    }
    c.setForeColor(ui::colors::black);
    c.setFontBold(false);
    c.setCurrentX(1000);
    c.setCurrentY(100);
    c.setFontBold(true);
    c.setFontSize(10);
    c.print({std::string(dados.titulo)});
    c.setFontBold(false);
    c.setFontSize(8);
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
    // One landscape page with the drawing at its top left.
    ui::Printer& p = app().printer();
    p.setOrientation(2);
    p.scaleReset();
    p.paintPicture(Picture1.canvas(), 0, 0);
    p.endDoc();
}

void Form40d::Command2_Click()
{
    Picture1.canvas().cls();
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
