/*
 * Puts a ready-made section drawing on the window's picture. The constructor fixes the canvas
 * colours and pen once, and desenha then passes each figure's coordinates to the canvas unchanged,
 * so scaling must already be done.
 */
#include "columns/windows/SectionDrawingWindow.h"

namespace zirta::columns {

namespace {
constexpr int kFillSolid = 0;
constexpr int kFillTransparent = 1;
} // namespace

Form12c::Form12c(ui::Application& app) : ui::Form(app)
{
    setCaption(" ZIRTA ");
    setBorderStyle(ui::BorderStyle::FixedSingle);
    setClientSize(5685, 3810);
    // 4935 x 3015 twips: the section's longer side is drawn 2560 twips long about its middle.
    Picture1.move(360, 360, 4935, 3015);
    Picture1.setBorderStyle(0);
    Picture1.setAutoRedraw(true);
    ui::Canvas& c = Picture1.canvas();
    c.setBackColor(ui::colors::white);
    c.setDrawWidth(3);
    c.setForeColor(ui::colors::black);
    c.setFillColor(ui::colors::black);
    c.setFillStyle(kFillTransparent);
}

void Form12c::Form_Load() { centre(); }

void Form12c::desenha(const DesenhoSecao& d)
{
    ui::Canvas& c = Picture1.canvas();
    // A rectangle takes two opposite corners; any other tipo becomes a circle of radius r.
    auto figura = [&c](const FiguraSecao& f) {
        if (f.tipo == FiguraSecao::Tipo::Retangulo)
            c.line(f.x0, f.y0, f.x1, f.y1, std::nullopt, ui::LineKind::Box);
        else
            c.circle(f.x0, f.y0, f.r);
    };
    for (const FiguraSecao& f : d.contornos)
        figura(f);
    c.setFillStyle(kFillSolid);
    for (const FiguraSecao& f : d.barras)
        figura(f);
    // The next call draws its outlines without setting a fill first, so a solid fill left here
    // would black them out.
    c.setFillStyle(kFillTransparent);
}

} // namespace zirta::columns
