// Vertex window, outline/mesh drawing window and moment-diagram window of the polygonal slab.
#include <algorithm>
#include <cmath>

#include "app/GridEditing.h"
#include "app/ModuleWindow.h"
#include "shared/KeyFilters.h"
#include "slabs/windows/Form24f.h"
#include "slabs/windows/SlabWindowParts.h"
#include "toolkit/ClassicText.h"
#include "toolkit/DrawingLabels.h"

namespace zirta::slabs {

using namespace slabwindow;

namespace {

constexpr ui::Color kVerde = ui::rgb(0, 255, 0);

// Side style by support code: simple support solid 2 px, clamped solid 4 px, free edge dashed 1 px.
void estiloLado(ui::Canvas& c, double tipo)
{
    if (tipo == 0) {
        c.setDrawStyle(0);
        c.setDrawWidth(2);
    } else if (tipo == 1) {
        c.setDrawStyle(0);
        c.setDrawWidth(4);
    } else {
        c.setDrawWidth(1);
        c.setDrawStyle(1);
    }
}

struct Escala {
    double xmin = 0, ymax = 0, f = 1, x0 = 0, y0 = 0;
    double X(double x) const { return (x - xmin) * f + x0; }
    double Y(double y) const { return (ymax - y) * f + y0; }
};

Escala escala(const std::vector<VerticePoligonal>& v, double larguraMaxima, double alturaMaxima, double cx, double cy,
              bool porAltura)
{
    double xmin = v[0].x, xmax = v[0].x, ymin = v[0].y, ymax = v[0].y;
    for (const VerticePoligonal& p : v) {
        xmin = std::min(xmin, p.x);
        xmax = std::max(xmax, p.x);
        ymin = std::min(ymin, p.y);
        ymax = std::max(ymax, p.y);
    }
    const double lx = xmax - xmin, ly = ymax - ymin, lmax = std::max(lx, ly);
    double w;
    if (porAltura)  // outline drawing: the box fits larguraMaxima x alturaMaxima
        w = lx <= ly ? alturaMaxima : std::min(larguraMaxima, alturaMaxima * lx / ly);
    else            // diagrams: the longer side drawn at a fixed length
        w = lx > ly ? larguraMaxima : alturaMaxima;
    Escala e;
    e.xmin = xmin;
    e.ymax = ymax;
    e.f = lmax > 0 ? w / lmax : 1;
    e.x0 = cx - 0.5 * lx * e.f;
    e.y0 = cy - 0.5 * ly * e.f;
    return e;
}

// The number a legend shows: hundredths, the display rounding beyond 327.67.
std::string valorLegenda(double v) { return ui::reportNumber(arredondaExibicaoPoligonal(v)); }

} // namespace

void desenhaPoligonal(ui::Canvas& c, const std::vector<VerticePoligonal>& v, const std::vector<double>& tipos,
                      const MalhaPoligonal* malha)
{
    c.cls();
    if (v.size() < 3)
        return;
    const Escala e = escala(v, 4200, 2560, 2947, 1507, true);
    const std::size_t nv = v.size();
    for (std::size_t s = 0; s < nv; ++s) {
        const VerticePoligonal& a = v[s];
        const VerticePoligonal& b = v[(s + 1) % nv];
        estiloLado(c, s < tipos.size() ? tipos[s] : 0);
        c.line(e.X(a.x), e.Y(a.y), e.X(b.x), e.Y(b.y), ui::colors::black);
    }
    c.setDrawStyle(0);
    c.setDrawWidth(2);
    if (!malha) {
        // Side numbers at the sides' mid-points, printed once the whole outline is drawn so that
        // every corner is known: short sides (or sides of a slab drawn small beside a long one)
        // bring theirs together and near the corners; each number moves up or down clear of the
        // corners and of the numbers before it, by at most 600 twips (three lines), and one with no
        // room left there is left out rather than written over another or over a corner.
        ui::LabelsApart numeros(c);
        c.setForeColor(ui::colors::blue);
        for (std::size_t s = 0; s < nv; ++s) {
            const VerticePoligonal& a = v[s];
            const VerticePoligonal& b = v[(s + 1) % nv];
            numeros.print((e.X(a.x) + e.X(b.x)) / 2, (e.Y(a.y) + e.Y(b.y)) / 2, std::to_string(s + 1),
                          ui::LabelAxis::Vertical, -600, 600);
        }
        c.setForeColor(ui::colors::black);
        return;
    }
    for (const BarraGrelha& b : malha->barras)
        c.line(e.X(malha->xNo[static_cast<std::size_t>(b.inicial - 1)]), e.Y(malha->yNo[static_cast<std::size_t>(b.inicial - 1)]),
               e.X(malha->xNo[static_cast<std::size_t>(b.final - 1)]), e.Y(malha->yNo[static_cast<std::size_t>(b.final - 1)]), ui::colors::blue);
    const double raio = 0.05 * std::min(malha->dx, malha->dy) * e.f;
    c.setFillColor(ui::colors::black);
    c.setFillStyle(0);
    for (int k = 0; k < malha->numeroNos(); ++k)
        c.circle(e.X(malha->xNo[static_cast<std::size_t>(k)]), e.Y(malha->yNo[static_cast<std::size_t>(k)]), raio,
                 malha->indicadorContorno[static_cast<std::size_t>(k)] ? kVerde : ui::colors::red);
    c.setFillStyle(1);
}

void desenhaDiagramas(ui::Canvas& c, const ResultadosLajePoligonal& r, const std::vector<double>& tipos, int nx, int ny)
{
    c.cls();
    const std::vector<VerticePoligonal>& v = r.vertices;
    if (v.size() < 3 || r.barras.empty())
        return;
    const Escala e = escala(v, 4200, 4760, 4400, 2800, false);
    const std::size_t nv = v.size();
    for (std::size_t s = 0; s < nv; ++s) {
        estiloLado(c, s < tipos.size() ? tipos[s] : 0);
        c.line(e.X(v[s].x), e.Y(v[s].y), e.X(v[(s + 1) % nv].x), e.Y(v[(s + 1) % nv].y), ui::colors::black);
    }
    c.setDrawStyle(0);
    c.setDrawWidth(2);
    double mref = 0;
    for (const auto& f : r.esforcosMedios)
        mref = std::max({mref, std::fabs(f[2]), std::fabs(f[5])});
    const double a = mref > 0 ? 0.9 * std::min(r.passoX, r.passoY) * e.f / mref : 0;
    auto no = [&](int n, bool x) { return x ? r.xNo[static_cast<std::size_t>(n - 1)] : r.yNo[static_cast<std::size_t>(n - 1)]; };
    // The legend's column stands at 7000 twips, or right of the diagram where a coarse mesh draws
    // its moments further right (a bar's moment reaches 0.9 of a mesh step beyond it), so that no
    // legend line stands over a corner of the diagram.
    double direita = 0;
    auto escreve = [&](double y, const std::string& texto, ui::Color cor) {
        c.setForeColor(cor);
        ui::printLabel(c, std::max(7000.0, direita + 2 * ui::labelMargin(c.textMetrics(), c.font())), y,
                       {ui::PrintItem(texto)});
    };
    double mxMin = 0, myMin = 0;
    for (std::size_t j = 0; j < r.barras.size(); ++j) {
        const BarraGrelha& b = r.barras[j];
        const bool barraX = std::fabs(no(b.inicial, false) - no(b.final, false)) < kPoligonalTolerancia;
        double& mn = barraX ? mxMin : myMin;
        mn = std::min({mn, r.esforcosMedios[j][2], r.esforcosMedios[j][5]});
    }
    for (std::size_t j = 0; j < r.barras.size(); ++j) {
        const BarraGrelha& b = r.barras[j];
        const bool barraX = std::fabs(no(b.inicial, false) - no(b.final, false)) < kPoligonalTolerancia;
        const double xa = e.X(no(b.inicial, true)), ya = e.Y(no(b.inicial, false));
        const double xe = e.X(no(b.final, true)), ye = e.Y(no(b.final, false));
        const double m1 = r.esforcosMedios[j][2] * a, m2 = r.esforcosMedios[j][5] * a;
        c.line(xa, ya, xe, ye, kVerde);
        // Sagging drawn below an x bar and to the right of a y bar.
        const ui::Color cor = barraX ? ui::colors::red : ui::colors::blue;
        const double pxa = barraX ? xa : xa + m1, pya = barraX ? ya + m1 : ya;
        const double pxe = barraX ? xe : xe + m2, pye = barraX ? ye + m2 : ye;
        c.line(xa, ya, pxa, pya, cor);
        c.line(xe, ye, pxe, pye, cor);
        c.line(pxa, pya, pxe, pye, cor);
        direita = std::max({direita, xa, xe, pxa, pxe});
    }
    (void)nx;
    (void)ny;
    // Legend: the extremes exist only for a direction that has a bar with a positive moment.
    escreve(100, "Momentos", ui::colors::black);
    escreve(500, "(kNm/m):", ui::colors::black);
    if (r.barraMomentoMaximoX)
        escreve(900, "Mx,max=" + valorLegenda(r.momentoMaximoBarra[static_cast<std::size_t>(*r.barraMomentoMaximoX - 1)] / r.passoY), ui::colors::red);
    if (mxMin < 0)
        escreve(1300, "Mx,min=" + valorLegenda(mxMin / r.passoY), ui::colors::red);
    if (r.barraMomentoMaximoY)
        escreve(1700, "My,max=" + valorLegenda(r.momentoMaximoBarra[static_cast<std::size_t>(*r.barraMomentoMaximoY - 1)] / r.passoX), ui::colors::blue);
    if (myMin < 0)
        escreve(2100, "My,min=" + valorLegenda(myMin / r.passoX), ui::colors::blue);
    escreve(2500, "Mx,centro=" + valorLegenda(r.mxCentro), ui::colors::red);
    escreve(2900, "My,centro=" + valorLegenda(r.myCentro), ui::colors::blue);
    c.setForeColor(ui::colors::black);
}

// ---------------------------------------------------------------------------------------------
Form24g::Form24g(ui::Application& app) : ui::Form(app)
{
    setCaption("ZIRTA");
    setBorderStyle(ui::BorderStyle::FixedSingle);
    setControlBox(false);
    setClientSize(7800, 5400);

    Frame1.move(120, 120, 4200, 4320);
    Frame1.setCaption("Coordenadas dos vértices da laje (metros)");
    Grade1.move(120, 300, 3960, 3900);
    Grade1.setCols(3);
    Grade1.setFormatString("Vértice|     X (m)    |     Y (m)    ");
    Frame2.move(4440, 120, 3240, 4320);
    Frame2.setCaption("Condições de contorno");
    Grade2.move(120, 300, 1380, 3900);
    Grade2.setCols(2);
    Grade2.setFormatString("Lado | Tipo");
    sketchLabel(Label1, 1620, 300, 1500, "Tipo");
    sketchLabel(Label2, 1620, 660, 300, "0");
    sketchLabel(Label3, 1920, 660, 1260, "Apoio simples");
    sketchLabel(Label4, 1620, 960, 300, "1");
    sketchLabel(Label5, 1920, 960, 1260, "Engaste ");
    sketchLabel(Label6, 1620, 1260, 300, "2");
    sketchLabel(Label7, 1920, 1260, 1260, "Bordo livre");
    sketchLabel(Label8, 120, 4500, 7560, "Utilize as setas do teclado para se deslocar dentro das grades");
    Command5.move(1800, 4800, 1800, 495);
    Command5.setCaption("Ver poligonal");
    Command5.setToolTipText("Ver o desenho da laje");
    Command2.move(4200, 4800, 1800, 495);
    Command2.setCaption("&OK");
    Command2.setToolTipText("Volta para o cálculo");

    app::editCells(Grade1, {.filter = shared::FiltraDecimalComSinal});
    // A side type is 0, 1 or 2: any other key is refused with a beep.
    app::editCells(Grade2, {.filter = [](int& k) {
                                if (k == '0' || k == '1' || k == '2')
                                    return false;
                                k = 0;
                                return true;
                            }});
    Command2.Click = [this] { Command2_Click(); };
    Command5.Click = [this] { Command5_Click(); };
}

void Form24g::Form_Load() { centre(); }

void Form24g::Form_QueryUnload(int& cancel, int unloadMode)
{
    (void)cancel;
    (void)unloadMode;
    // Leaving by any way gives the module window back.
    if (ui::Form* f = app().find("Form24f"))
        f->setEnabled(true);
}

void Form24g::preparaGrades(int nv)
{
    for (ui::Grid* g : {&Grade1, &Grade2}) {
        app::layOutRows(*g, nv, g->cols());
        g->setRow(1);
        g->setCol(1);
    }
}

std::vector<VerticePoligonal> Form24g::vertices(int nv) const
{
    std::vector<VerticePoligonal> v;
    for (int i = 1; i <= nv && i < Grade1.rows(); ++i)
        v.push_back({ui::val(Grade1.textMatrix(i, 1)), ui::val(Grade1.textMatrix(i, 2))});
    return v;
}

std::vector<double> Form24g::tiposLado(int nv) const
{
    std::vector<double> t;
    for (int i = 1; i <= nv; ++i)
        t.push_back(i < Grade2.rows() ? ui::val(Grade2.textMatrix(i, 1)) : 0.0);
    return t;
}

void Form24g::cortaCoordenadas()
{
    app::cutCells(Grade1, 1, 7, 8);
}

namespace {
int verticesDoModulo(ui::Application& app)
{
    auto* f = dynamic_cast<Form24f*>(app.find("Form24f"));
    return f ? f->numeroVertices() : 0;
}
} // namespace

void Form24g::Command2_Click()
{
    const int nv = std::min(verticesDoModulo(app()), Grade2.rows() - 1);
    for (double t : tiposLado(nv))
        if (t > 3) {
            showMessage(*this, makeMessage(SlabMessageId::PolygonalBadSideType, ""));
            return;
        }
    if (ui::Form* f = app().find("Form24f"))
        f->setEnabled(true);
    hide();
    app::fechaJanela(app(), "Form24h");
    cortaCoordenadas();
}

void Form24g::Command5_Click()
{
    cortaCoordenadas();
    const int nv = std::min(verticesDoModulo(app()), Grade1.rows() - 1);
    if (nv < 3)
        return;
    const std::vector<VerticePoligonal> v = vertices(nv);
    const std::vector<double> tipos = tiposLado(nv);
    for (double t : tipos)
        if (t > 3) {
            showMessage(*this, makeMessage(SlabMessageId::PolygonalBadSideType, ""));
            return;
        }
    if (auto m = VerificaSentidoPoligonal(v)) {
        showMessage(*this, *m);
        return;
    }
    // An outline whose labels cannot stand whole on the picture is refused, the window not shown.
    app::EscritaDeResultados escrita(*this);
    auto& h = escrita.janela<Form24h>("Form24h");
    escrita.acao([&] { app().show(h); });
    escrita.desenho(h.Picture1, [&](ui::Canvas& c) { desenhaPoligonal(c, v, tipos, nullptr); });
    escrita.grava(makeMessage(SlabMessageId::ResultTooLarge, ""));
}

// ---------------------------------------------------------------------------------------------
Form24h::Form24h(ui::Application& app) : ui::Form(app)
{
    setCaption("ZIRTA");
    setBorderStyle(ui::BorderStyle::FixedSingle);
    setMaxButton(false);
    setClientSize(6135, 3495);
    Picture1.move(120, 120, 5895, 3255);
    Picture1.setBackColor(ui::rgb(255, 255, 255));
}

void Form24h::Form_Load() { centre(); }

Form24j::Form24j(ui::Application& app) : ui::Form(app)
{
    setCaption("ZIRTA");
    setBorderStyle(ui::BorderStyle::FixedSingle);
    setMaxButton(false);
    setClientSize(9040, 5840);
    Picture1.move(120, 120, 8800, 5600);
    Picture1.setBackColor(ui::rgb(255, 255, 255));
}

void Form24j::Form_Load() { centre(); }

} // namespace zirta::slabs
