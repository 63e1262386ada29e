/*
 * Builds and runs one window for a column section, laid out from the field table row that
 * `fields()` returns for its kind. The constructor creates the controls and files the boxes and
 * buttons by name, and the handlers later find them by those names. Each handler reads the fields
 * again through `leEntrada`, passes the numbers and the shared `estado_` to the core functions,
 * shows the stops and then writes the results or opens a drawing. The layer grid is a separate
 * window whose rows count as input once they match the number of layers typed here. Printing is
 * enabled after a complete calculation or after a diagram is obtained.
 */
#include "columns/windows/ColumnSectionWindow.h"

#include <algorithm>
#include <cmath>

#include "app/FormParts.h"
#include "app/ResultStaging.h"
#include "columns/windows/InteractionDiagramWindow.h"
#include "columns/windows/LayerGridWindow.h"
#include "columns/windows/SectionDrawingWindow.h"
#include "shared/KeyFilters.h"
#include "toolkit/ClassicText.h"

namespace zirta::columns {

namespace {

// Splits the shapes into two families. For the rectangle and the box, `n` counts layers and the
// bars come from the layer grid; for the circle and the annulus, `n` is labelled as the number of
// bars.
bool rectangular(ColumnShape s) { return s == ColumnShape::Rectangle || s == ColumnShape::Box; }

const char* titulo(ColumnWindow w)
{
    switch (w) {
    case ColumnWindow::Form12:
        return " DIMENSIONAMENTO À FLEXO-COMPRESSÃO NORMAL DE SEÇÕES RETANGULARES MACIÇAS";
    case ColumnWindow::Form12d:
        return " DIMENSIONAMENTO À FLEXO-COMPRESSÃO NORMAL DE SEÇÕES RETANGULARES VAZADAS";
    case ColumnWindow::Form14:
        return " DIMENSIONAMENTO À FLEXO-COMPRESSÃO NORMAL DE SEÇÕES CIRCULARES MACIÇAS";
    case ColumnWindow::Form14c:
        return " DIMENSIONAMENTO À FLEXO-COMPRESSÃO NORMAL DE SEÇÕES CIRCULARES VAZADAS";
    case ColumnWindow::Form13:
        return " VERIFICAÇÃO DE SEÇÕES RETANGULARES MACIÇAS SUBMETIDAS À FLEXO-COMPRESSÃO NORMAL";
    case ColumnWindow::Form13e:
        return " VERIFICAÇÃO DE SEÇÕES RETANGULARES VAZADAS SUBMETIDAS À FLEXO-COMPRESSÃO NORMAL";
    case ColumnWindow::Form15:
        return " VERIFICAÇÃO DE SEÇÕES CIRCULARES MACIÇAS SUBMETIDAS À FLEXO-COMPRESSÃO NORMAL";
    case ColumnWindow::Form25:
        return " VERIFICAÇÃO DE SEÇÕES CIRCULARES VAZADAS SUBMETIDAS À FLEXO-COMPRESSÃO NORMAL";
    }
    // Reached for a value not listed above; the title label is then left empty.
    return "";
}

// Windows closed with the module, before the module itself and the backdrop.
std::vector<std::string> fechadasCom(ColumnWindow w)
{
    switch (w) {
    case ColumnWindow::Form12:
        return {"Form12b", "Form12c", "FormAjuda"};
    case ColumnWindow::Form12d:
        return {"Form12e", "Form12c", "FormAjuda"};
    case ColumnWindow::Form14:
    case ColumnWindow::Form14c:
        return {"Form12c", "FormAjuda"};
    case ColumnWindow::Form13:
        return {"Form13b", "Form13c", "Form12c", "FormAjuda"};
    case ColumnWindow::Form13e:
        return {"Form13f", "Form13c", "Form12c", "FormAjuda"};
    case ColumnWindow::Form15:
    case ColumnWindow::Form25:
        return {"Form12c", "Form13c", "FormAjuda"};
    }
    return {};
}

// Checks at or after the reading of the layer grid: the grid's current cell has moved.
bool leuGrade(ColumnCheckId id)
{
    using enum ColumnCheckId;
    // The list has to follow the order in which the checks are made. A new check that runs after
    // the grid is read must be added here, or `moveGridCursor` leaves the current cell where it
    // was when that check stops the run.
    switch (id) {
    case LayerBarsBelow2:
    case TotalBarsAboveLimit:
    case NkNegative:
    case MkNegative:
    case NdNegative:
    case AsNegative:
    case GammaBelow1:
    case AsNegativeLayers:
    case NeutralAxisNotFound:
    case DimensionBelow14:
    case DimensionBelow19Gammaf:
    case DimensionBelow19Nd:
        return true;
    default:
        return false;
    }
}

// Text that `cInt` cannot convert counts as 0, so it falls under the "below 2" refusals instead of
// needing an error path of its own.
int contagem(const std::string& text) { return ui::cInt(ui::val(text)).value_or(0); }

// The sketch and the frame height are tied together: 2880 and 2730 below are the tops that
// `sketch` gives the labels "b" and "h". Moving either label means changing its constant too, or
// the frame "Seção" may cut it off.
constexpr double kRow = 360;  // spacing of the field rows in a frame, twips
// The foot of the section sketches in their frame (twips): the label "b" under the rectangle and
// the label "h" under the circle, each 255 high.
constexpr double kPeEsbocoRetangulo = 2880 + 255;
constexpr double kPeEsbocoCirculo = 2730 + 255;

} // namespace

// Makes a control and keeps its ownership in `owned_`. The reference returned stays valid when the
// vector grows, since only the `unique_ptr` moves and not the control, which is why `boxes_` and
// `buttons_` can hold plain pointers.
template <class T>
T& ColumnSectionWindow::add(ui::Container& parent, std::string name)
{
    auto c = std::make_unique<T>(parent, std::move(name));
    T& ref = *c;
    owned_.push_back(std::move(c));
    return ref;
}

// Labels are numbered by one counter for the whole window, sketch included, so their names depend
// on the order of creation. Inserting a label renames the ones made after it.
ui::Label& ColumnSectionWindow::label(ui::Container& parent, double left, double top, double width,
                                      const std::string& caption, bool right)
{
    auto& l = add<ui::Label>(parent, "Label" + std::to_string(++labels_));
    l.move(left, top, width, 255);
    l.setCaption(caption);
    l.setBackStyle(0);
    if (right)
        l.setAlignment(ui::Alignment::Right);
    return l;
}

// Also files the box in `boxes_`, which is what makes the field visible to `leEntrada` and the
// result writers. The starting text is set directly, so the key filter has no part in it.
ui::TextBox& ColumnSectionWindow::input(ui::Container& parent, const char* name, double left, double top,
                                        int maxLength, const char* text, bool integer)
{
    auto& box = add<ui::TextBox>(parent, name);
    box.move(left, top, 1095, 285);
    box.setAlignment(ui::Alignment::Center);
    box.setMaxLength(maxLength);
    box.setText(text);
    boxes_[name] = &box;
    // Digits only in the counts, which say so (a count box); digits and the point elsewhere (a comma
    // becomes a point).
    if (integer)
        app::caixaDeContagem(box);
    else
        box.KeyPress = [this](int& k) { app::filterKey(app(), k, shared::FiltraDecimal); };
    return box;
}

// The symbol is put together from three labels because the index needs its own font size and
// height: for `top` = 300 the "γ" stands at 270 and its index at 390. The value box keeps the
// column at 1860 used by the other fields.
void ColumnSectionWindow::gamma(ui::Container& parent, double top, const char* letter, const char* name,
                                const char* text)
{
    auto& g = label(parent, 1200, top - 30, 210, "γ", false);
    g.setFontName("Arial");
    g.setFontSize(11);
    auto& i = label(parent, 1410, top + 90, 150, letter, false);
    i.setFontName("Arial");
    i.setFontSize(7);
    label(parent, 1575, top, 150, "=", false);
    input(parent, name, 1860, top, 4, text);
}

// The order of the statements matters here: the height of the dimensions frame fixes where the
// forces frame starts, that fixes the bottom of the section frame, and the results and the window
// height follow from it. Nothing below the dimensions has a fixed position.
ColumnSectionWindow::ColumnSectionWindow(ui::Application& a, ColumnWindow kind)
    : app::ModuleWindow(a), kind_(kind)
{
    const ColumnFields& f = fields();
    const std::string nome = f.name;
    const bool caixa = f.shape == ColumnShape::Box;
    const bool anel = f.shape == ColumnShape::Annulus;
    const bool ret = rectangular(f.shape);
    const bool blankAfter = kind == ColumnWindow::Form12 || kind == ColumnWindow::Form12d ||
                            kind == ColumnWindow::Form13 || kind == ColumnWindow::Form14;
    setCaption(blankAfter ? " ZIRTA " : " ZIRTA");
    setBorderStyle(ui::BorderStyle::FixedSingle);
    setMaxButton(false);
    setClientSize(10200, 7680);
    setReportKey(nome);
    // `substr(4)` drops the first four characters, so "Form12d" gives "Ajuda12d.rtf". A name
    // shorter than four characters would make it throw.
    setHelpDocument("C:/zirta/ajuda/Ajuda" + nome.substr(4) + ".rtf");
    std::vector<std::string> ordem = fechadasCom(kind);
    ordem.push_back(nome);
    ordem.push_back("Form0b");
    setUnloadOrder(std::move(ordem));
    // The closing step runs for "Novo", "Início" and the close box alike and ends by showing the main
    // window; with "Início" the start-up dialog then opens over it.
    setInicioShowsMainWindow(true);

    auto& title = label(*this, 120, 540, 9960, titulo(kind), false);
    title.setBackStyle(1);
    title.setFontName("Arial");
    title.setFontSize(9);
    title.setFontBold(true);
    title.setBorderStyle(1);

    // Frames first, so that the fields created below follow the tab order of the window.
    auto& materiais = add<ui::Frame>(*this, "Frame1");
    auto& coeficientes = add<ui::Frame>(*this, "Frame2");
    auto& secao = add<ui::Frame>(*this, "Frame3");
    auto& dimensoes = add<ui::Frame>(*this, "Frame4");
    auto& esforcos = add<ui::Frame>(*this, "Frame5");
    auto& resposta = add<ui::Frame>(*this, "Frame6");
    for (ui::Frame* fr : {&materiais, &coeficientes, &secao, &dimensoes, &esforcos, &resposta})
        fr->setFontBold(true);

    materiais.move(120, 960, 3480, 1500);
    materiais.setCaption("Materiais");
    label(materiais, 120, 330, 1620, "fck (MPa)=");
    input(materiais, "Text1", 1860, 300, 2, "20");
    label(materiais, 120, 690, 1620, "fyk (MPa)=");
    input(materiais, "Text2", 1860, 660, 3, "500");
    label(materiais, 120, 1050, 1620, "Es (GPa)=");
    input(materiais, "Text3", 1860, 1020, 3, "200");

    coeficientes.move(3720, 960, 3480, 1500);
    coeficientes.setCaption("Coeficientes parciais");
    gamma(coeficientes, 300, "c", f.gammaC, "1.4");
    gamma(coeficientes, 660, "s", f.gammaS, "1.15");
    if (f.design)
        gamma(coeficientes, 1020, "f", f.gammaF, "1.4");

    // Dimensions, in the order b, h, ho, bw, hf, d', n, As.
    dimensoes.setCaption("Dimensões");
    double top = 300;
    // Adds one labelled field and moves `top` down a row. The calls therefore set both the place
    // on screen and the order of creation, and the final `top` gives the height of the frame.
    auto row = [&](const char* name, const char* caption, int maxLength, const char* text, bool integer = false) {
        label(dimensoes, 120, top + 30, 1620, caption);
        input(dimensoes, name, 1860, top, maxLength, text, integer);
        top += kRow;
    };
    const bool design = f.design;
    if (ret)
        row(f.b, "b (cm)=", 6, caixa ? "60" : "20");
    row(f.h, "h (cm)=", 6, ret && !caixa ? "40" : "60");
    if (anel)
        row(f.ho, "ho(cm)=", 6, "20");
    if (caixa) {
        row(f.bw, "bw (cm)=", 6, "20");
        row(f.hf, "hf (cm)=", 6, "20");
    }
    // In these three windows d' starts at 4; in the others the box starts empty and has to be
    // filled in.
    const bool dComQuatro = kind == ColumnWindow::Form12 || kind == ColumnWindow::Form12d ||
                            kind == ColumnWindow::Form25;
    row(f.dPrime, "d' (cm)=", 6, dComQuatro ? "4" : "");
    // Rectangular sections take two rows here, a heading and the box for the layer count. Round
    // ones need one row, as the longer label stands beside its box.
    if (ret) {
        label(dimensoes, 120, top + 30, 2400, "Número de camadas:", false);
        top += kRow;
        label(dimensoes, 120, top + 30, 1620, "n=");
        input(dimensoes, f.n, 1860, top, 3, "", true);
        top += kRow;
    } else {
        // The box runs from 2280 to 2280 + 675 = 2955, the same right edge as the boxes above,
        // 1860 + 1095.
        label(dimensoes, 60, top + 30, 2160,
              kind == ColumnWindow::Form25 ? "Número de barras:   n=" : "Número de barras: n=");
        // Three digits after the longer label: the box ends where the boxes above it end, clear
        // of the frame's right edge.
        input(dimensoes, f.n, 2280, top, 3, "", true).setWidth(675);
        top += kRow;
    }
    // Only the round check windows have a field for the steel area. In the rectangular check
    // windows `leEntrada` takes it from the total held by the layer grid window.
    if (!design && !ret) {
        label(dimensoes, 120, top + 30, 3240, "Área total de aço na seção (cm2):", false);
        top += kRow;
        input(dimensoes, f.as, 1860, top, 5, "");
        top += kRow;
    }
    dimensoes.move(3720, 2580, 3480, top + 60);

    // For the solid rectangle in design, five rows bring `top` to 300 + 5 × 360 = 2100, so the
    // dimensions frame is 2160 high and the forces start at 2580 + 2160 + 120 = 4860.
    const double forcesTop = 2580 + top + 60 + 120;
    esforcos.setCaption(design ? "Esforços solicitantes de serviço" : "Esforço normal de cálculo");
    if (design) {
        label(esforcos, 120, 330, 1620, "Nk (kN)=");
        input(esforcos, f.nk, 1860, 300, 8, "");
        label(esforcos, 120, 690, 1620, "Mk (kNm)=");
        input(esforcos, f.mk, 1860, 660, 8, "");
        esforcos.move(3720, forcesTop, 3480, 1080);
    } else {
        label(esforcos, 120, 330, 1620, "Nd (kN)=");
        input(esforcos, f.nd, 1860, 300, 8, "");
        esforcos.move(3720, forcesTop, 3480, 720);
    }
    // The frame "Seção" reaches down to the forces frame, and at least to the foot of its sketch
    // (the dimension "b" under a rectangle, "h" under a circle) with a row's gap above its border;
    // the forces frame then grows to end with it.
    const double esboco = rectangular(fields().shape) ? kPeEsbocoRetangulo : kPeEsbocoCirculo;
    // The taller of the right-hand column and the sketch decides. In Form12 the forces end at 4860
    // + 1080 = 5940, giving 3360 against 3135 + 120 = 3255 for the sketch. In Form14 the column
    // gives 2640 against 2985 + 120 = 3105, so the sketch wins and the forces frame grows from
    // 1080 to 1545.
    const double altura = std::max(forcesTop + (design ? 1080 : 720) - 2580, esboco + 120);
    const double bottom = 2580 + altura;
    esforcos.setHeight(bottom - forcesTop);
    secao.move(120, 2580, 3480, bottom - 2580);
    secao.setCaption("Seção");
    sketch(secao);

    // Buttons, top to bottom, beyond a thin vertical rule.
    auto& rule = add<ui::Line>(*this, "Line1");
    rule.setPoints(7350, 960, 7350, 7560);
    double btop = 1200;
    // Returns the button so that its click handler can be attached in the same statement. Buttons
    // left out for a kind leave no gap, as `btop` advances only when one is made.
    auto botao = [&](const char* name, const char* caption, const char* tip) -> ui::CommandButton& {
        auto& b = add<ui::CommandButton>(*this, name);
        b.move(7560, btop, 2520, 495);
        b.setCaption(caption);
        b.setToolTipText(tip);
        buttons_[name] = &b;
        btop += 735;
        return b;
    };
    if (ret)
        botao("Command3", "Entrar com dados das camadas", "Fornecer o número de barras de cada camada de aço")
            .Click = [this] { Command3_Click(); };
    botao("Command5", "Ver seção", "Ver um desenho da seção com as armaduras").Click = [this] {
        Command5_Click();
    };
    auto& calc = botao(f.calculate, "&CALCULAR",
                       design ? "Realizar o dimensionamento" : "Calcular o momento fletor de ruína");
    calc.Click = [this] { Calcular(); };
    // Enter triggers the calculation. The button's name comes from the field table, unlike the
    // fixed names of its neighbours.
    setDefaultButton(&calc);
    if (!design)
        botao("Command6", "Ver diagrama de interação", "Ver a forma do diagrama de interação").Click = [this] {
            Diagrama_Click();
        };

    // Results: light cyan, bold, locked (a key typed there is refused with a beep).
    resposta.setCaption("RESPOSTA");
    const double rtop = bottom + 120;
    // Result boxes go into the same map as the input fields, so the writers and the reports reach
    // them by name. A window has either the design set or the single moment box, and looking up
    // one of the other set gives `nullptr`.
    auto result = [&](const char* name, double left, double t, double width) {
        auto& box = add<ui::TextBox>(resposta, name);
        box.move(left, t, width, 285);
        box.setAlignment(ui::Alignment::Center);
        box.setBackColor(ui::rgb(192, 255, 255));
        box.setFontBold(true);
        box.setLocked(true);
        box.setTabStop(false);
        boxes_[name] = &box;
    };
    if (design) {
        label(resposta, 120, 330, 2160, "Área de aço calculada =");
        result(f.asCalc, 2400, 300, 1095);
        label(resposta, 3555, 330, 480, "cm2", false);
        label(resposta, 3960, 330, 1620, "Armadura mínima=");
        result(f.asMin, 5640, 300, 900);
        label(resposta, 6600, 330, 420, "cm2", false);
        label(resposta, 120, 690, 1020, "SOLUÇÃO:", false);
        result(f.bars, 1140, 660, 600);
        label(resposta, 1800, 690, 900, "barras de ", false);
        result(f.diameter, 2700, 660, 600);
        label(resposta, 3360, 690, 420, "mm", false);
        label(resposta, 3780, 690, 1800, "Armadura existente =");
        result(f.asEf, 5640, 660, 900);
        label(resposta, 6600, 690, 420, "cm2", false);
        resposta.move(120, rtop, 7110, 1080);
    } else {
        label(resposta, 120, 330, 3240, "Momento fletor de ruína de cálculo:", false);
        label(resposta, 3360, 330, 600, "Md=");
        result(f.md, 4020, 300, 1440);
        label(resposta, 5520, 330, 600, "kNm", false);
        resposta.move(120, rtop, 7110, 720);
    }
    // Replaces the provisional height set at the start. Form12 ends at 6060 + 1080 + 120 = 7260,
    // well below its three buttons, so there the results decide.
    setClientSize(10200, std::max(rtop + (design ? 1080 : 720) + 120, btop + 120));
}

// The explicit loop is needed because the standard does not fix the order in which a vector
// destroys its elements, and a frame must outlive the controls placed in it.
ColumnSectionWindow::~ColumnSectionWindow()
{
    while (!owned_.empty())
        owned_.pop_back();
}

void ColumnSectionWindow::sketch(ui::Frame& frame)
{
    const ColumnShape shape = fields().shape;
    // The pointer argument is never read; it only tells the lambda which type to make. Shapes and
    // lines share one counter, and since an outline is drawn first in both branches, number 1 goes
    // to a shape and "Line1" stays the name of the window's vertical rule.
    auto item = [&]<class T>(T*) -> T& {
        return add<T>(frame, std::string(std::is_same_v<T, ui::Shape> ? "Shape" : "Line") +
                                 std::to_string(++sketchItems_));
    };
    // Takes the centre of the bar, while `move` wants the top left corner: hence the 60 twips
    // taken off for a bar 120 wide.
    auto bar = [&](double x, double y) {
        auto& s = item(static_cast<ui::Shape*>(nullptr));
        s.setShape(ui::Shape::Circle);
        s.setFillStyle(0);
        s.setFillColor(ui::colors::black);
        s.move(x - 60, y - 60, 120, 120);
    };
    auto outline = [&](int kindOfShape, double l, double t, double w, double h) {
        auto& s = item(static_cast<ui::Shape*>(nullptr));
        s.setShape(kindOfShape);
        s.move(l, t, w, h);
    };
    auto line = [&](double x1, double y1, double x2, double y2) {
        auto& l = item(static_cast<ui::Line*>(nullptr));
        l.setPoints(x1, y1, x2, y2);
    };
    auto text = [&](double l, double t, double w, const char* caption) {
        label(frame, l, t, w, caption, false);
    };
    if (rectangular(shape)) {
        // Outline 1200 x 2160 at (780, 480); bars in the rows n (top), i and 1 (bottom).
        outline(ui::Shape::Rectangle, 780, 480, 1200, 2160);
        if (shape == ColumnShape::Box) {
            // Walls 300 twips thick: "hf" in the top and the bottom wall between the bars, "bw" in
            // each side wall above the middle row.
            outline(ui::Shape::Rectangle, 1080, 900, 600, 1320);
            text(1230, 640, 300, "hf");
            text(1230, 2280, 300, "hf");
            text(795, 1080, 270, "bw");
            text(1695, 1080, 270, "bw");
        }
        // The bars lie 180 twips inside the outline: 480 + 180 = 660 at the top, 2640 - 180 = 2460
        // at the bottom, 780 + 180 = 960 and 1980 - 180 = 1800 at the sides. Changing the outline
        // means changing these as well.
        for (double y : {660.0, 1560.0, 2460.0}) {
            bar(960, y);
            bar(1800, y);
        }
        text(2040, 540, 1080, "camada n");
        text(2040, 1440, 1080, "camada i");
        text(2040, 2340, 1080, "camada 1");
        line(780, 2820, 1980, 2820);  // b
        text(1320, 2880, 240, "b");
        line(540, 480, 540, 2640);  // h
        text(300, 1440, 240, "h");
        line(1980, 480, 2100, 480);
        text(2160, 300, 300, "d'");
        text(2160, 2580, 300, "d'");
    } else {
        // Outline of diameter 2160 centred at (1380, 1440), its top a row below the frame's
        // caption; eight bars on the circle of bars.
        outline(ui::Shape::Circle, 300, 360, 2160, 2160);
        if (shape == ColumnShape::Annulus) {
            outline(ui::Shape::Circle, 840, 900, 1080, 1080);
            line(840, 1440, 1920, 1440);
            text(1200, 1200, 360, "ho");
        }
        // Starts at the top and goes clockwise, since y grows downwards: k = 0 gives (1380, 570)
        // and k = 2 gives (2250, 1440). The bar at 570 is where the d' line drawn from the outline
        // at 360 ends.
        for (int k = 0; k < 8; ++k) {
            const double a = k * 3.141592653589793 / 4;
            bar(1380 + 870 * std::sin(a), 1440 - 870 * std::cos(a));
        }
        line(300, 2700, 2460, 2700);  // h
        text(1260, 2730, 240, "h");
        // d' from the outline to the top bar and from the bottom bar to the outline.
        line(1380, 360, 1380, 570);
        text(1440, 360, 300, "d'");
        line(1380, 2310, 1380, 2520);
        text(1440, 2280, 300, "d'");
    }
}

// The name may be empty, as the field table leaves out what a kind does not have; no box is filed
// under it, so the result is `nullptr` and callers can treat the field as absent.
ui::TextBox* ColumnSectionWindow::box(std::string_view name) const
{
    const auto it = boxes_.find(name);
    return it == boxes_.end() ? nullptr : it->second;
}

ui::CommandButton* ColumnSectionWindow::button(std::string_view name) const
{
    const auto it = buttons_.find(name);
    return it == buttons_.end() ? nullptr : it->second;
}

// Gives `nullptr` when the kind names no layer window, when that window is not registered, or when
// it is of another type. Asking for it goes through `load`, so even the const `leEntrada` may
// cause the grid window to be loaded.
LayerGridWindow* ColumnSectionWindow::layerWindow() const
{
    const char* name = fields().layerWindow;
    if (!*name || !app().isRegistered(name))
        return nullptr;
    return dynamic_cast<LayerGridWindow*>(&app().load(name));
}

// Values chosen in the main window replace the starting ones set by the constructor. Whatever is
// missing there, or an fck that is not positive, leaves the constructor's 20, 500 or 200 in place.
void ColumnSectionWindow::Form_Load()
{
    ModuleWindow::Form_Load();
    // The layer grid window is loaded hidden with its heading row only.
    if (LayerGridWindow* grid = layerWindow())
        grid->Grade1.setRows(1);
    const app::Materiais m = app::leMateriais(app());
    if (const double fck = ui::val(m.fck); fck > 0)
        box("Text1")->setText(ui::plainText(fck));
    if (const auto fyk = m.fykDemais())
        box("Text2")->setText(std::to_string(*fyk));
    if (const auto es = m.Es())
        box("Text3")->setText(std::to_string(*es));
    // The diagram button stays off until `Calcular` completes a check.
    if (!fields().design)
        button("Command6")->setEnabled(false);
    box("Text1")->setFocus();
}

// Takes a fresh reading of the window and changes none of its fields. Fields the kind lacks come
// out as 0, so the core functions receive one structure for all eight windows.
CompressionBendingInput ColumnSectionWindow::leEntrada() const
{
    const ColumnFields& f = fields();
    auto num = [this](const char* name) {
        const ui::TextBox* b = box(name);
        return b ? ui::val(b->text()) : 0.0;
    };
    CompressionBendingInput in;
    in.fck = num("Text1");
    in.fyk = num("Text2");
    in.es = num("Text3");
    in.gammaC = num(f.gammaC);
    in.gammaS = num(f.gammaS);
    in.gammaF = num(f.gammaF);
    in.b = num(f.b);
    in.h = num(f.h);
    in.bw = num(f.bw);
    in.hf = num(f.hf);
    in.ho = num(f.ho);
    in.dPrime = num(f.dPrime);
    // Read without a null test because the constructor makes this box in every kind. It holds
    // layers or bars depending on the shape.
    in.n = contagem(box(f.n)->text());
    in.nk = num(f.nk);
    in.mk = num(f.mk);
    in.nd = num(f.nd);
    in.as = num(f.as);
    if (const LayerGridWindow* grid = layerWindow()) {
        in.gridRows = grid->Grade1.rows();
        // The bars are taken only when the grid has its heading row plus one row per layer: 4
        // layers need 5 rows. After the count is edited without reopening the grid, the sizes
        // differ and `layerBars` stays empty, so it holds either no entry or exactly `n`.
        if (in.n >= 2 && in.n <= kMaxLayers && in.gridRows == in.n + 1)
            for (int i = 1; i <= in.n; ++i)
                in.layerBars.push_back(contagem(grid->Grade1.textMatrix(i, 1)));
        // Overrides the value read from the field above whenever a layer window exists for a
        // check.
        if (!f.design)
            in.as = ui::val(grid->Text1.text());
    }
    return in;
}

// Leaves the grid's current cell where a row-by-row reading would have ended. It does nothing when
// no bars were read or when the run stopped at a check made before the grid.
void ColumnSectionWindow::moveGridCursor(const ColumnCheckList& checks, const CompressionBendingInput& in)
{
    LayerGridWindow* grid = layerWindow();
    if (!grid || in.layerBars.empty())
        return;
    const bool passed = !checks.blocked() || leuGrade(checks.stops.back().id);
    if (!passed)
        return;
    // The layers are read row by row in column 1; the reading stops at the first layer refused.
    int last = in.n;
    // With bars 3, 1, 2 the second layer is refused and the cursor stops on row 2. Row 0 holds the
    // headings, so layer i is in row i but at index i - 1 of `layerBars`, which has `n` entries
    // here.
    if (checks.blocked() && checks.stops.back().id == ColumnCheckId::LayerBarsBelow2)
        for (int i = 1; i <= in.n; ++i)
            if (in.layerBars[static_cast<std::size_t>(i - 1)] < 2) {
                last = i;
                break;
            }
    grid->Grade1.setCol(1);
    grid->Grade1.setRow(last);
}

// True means that a stop ended the action, and every caller then returns without calculating or
// drawing.
bool ColumnSectionWindow::showStops(const ColumnCheckList& checks)
{
    return app::showStops(*this, checks) != nullptr;
}

void ColumnSectionWindow::showMessages(const std::vector<ColumnMessage>& messages)
{
    for (const ColumnMessage& m : messages)
        app::showRefusal(*this, m);
}

// A name without a box is skipped, so `Calcular` can pass the result names of both kinds.
void ColumnSectionWindow::write(const char* name, const std::string& text)
{
    if (ui::TextBox* b = box(name))
        b->setText(text);
}

// The old results are blanked before anything is read, so a run that stops leaves no figures from
// an earlier one. Check and calculation then work on the same `in` and the same `estado_`, in that
// order.
void ColumnSectionWindow::Calcular()
{
    const ColumnFields& f = fields();
    for (const char* name : {f.asCalc, f.asMin, f.bars, f.diameter, f.asEf, f.md})
        if (*name)
            write(name, " ");
    const CompressionBendingInput in = leEntrada();
    const ColumnCheckList checks = checkCompressionBending(kind_, in, estado_);
    moveGridCursor(checks, in);
    if (showStops(checks))
        return;
    // Results too wide for their boxes (the report prints the boxes as they stand, past the page's
    // edge) are refused before any message of the run, the boxes left blank.
    using app::Grandeza;
    app::EscritaDeResultados escrita(*this);
    // Queues a text instead of writing it. Writes and messages are played in the order queued once
    // `grava` has accepted all the widths, so a box must be queued ahead of the message it should
    // be visible behind.
    auto escreve = [&](const char* name, std::string text, Grandeza grandeza) {
        if (ui::TextBox* b = box(name))
            escrita.caixa(*b, std::move(text), grandeza);
    };
    if (f.design) {
        const DesignResult r = dimensionaPilar(kind_, in, estado_);
        auto areas = [&] {
            escreve(f.asCalc, ui::plainText(r.asMostrada), Grandeza::Medida);
            escreve(f.asMin, ui::ArredondaResultado(r.asMin), Grandeza::Medida);
        };
        auto barras = [&] {
            escreve(f.bars, std::to_string(r.bars), Grandeza::Contagem);
            escreve(f.diameter, ui::plainText(r.diameter), Grandeza::Diametro);
        };
        // Each box over the results written before it.
        for (std::size_t i = 0; i < r.messages.size(); ++i) {
            if (r.telas[i].areas)
                areas();
            if (r.telas[i].barras)
                barras();
            escrita.acao([this, m = r.messages[i]] { app::showRefusal(*this, m); });
        }
        // The final state is queued after the last message, whether or not the same boxes were
        // filled for one of them.
        if (r.showAreas)
            areas();
        if (r.showBars)
            barras();
        if (r.showAsEf)
            escreve(f.asEf, ui::ArredondaResultado(r.asEf), Grandeza::Medida);
        if (!escrita.grava(makeColumnMessage(ColumnCheckId::ResultsTooLarge)))
            return;
        // A run may show partial results and still not be complete; printing is then not enabled
        // here.
        if (r.complete)
            Toolbar1.button("Imprimir").setEnabled(true);
    } else {
        const CheckResult r = verificaPilar(kind_, in, estado_);
        // The message is captured by value, so the queued action keeps its own copy.
        for (const ColumnMessage& m : r.messages)
            escrita.acao([this, m] { app::showRefusal(*this, m); });
        if (r.complete) {
            escreve(f.md, ui::ArredondaResultado(r.md), Grandeza::Esforco);
            // Enabling the diagram is queued like a result, so it takes its turn after the moment
            // has been written.
            escrita.acao([this] { button("Command6")->setEnabled(true); });
        }
        escrita.grava(makeColumnMessage(ColumnCheckId::ResultsTooLarge));
    }
}

// Checks the count alone, not the other fields, because the grid needs nothing else to be laid
// out.
void ColumnSectionWindow::Command3_Click()
{
    app().hide("FormAjuda");
    ui::TextBox& count = *box(fields().n);
    const int n = contagem(count.text());
    ColumnSteps s;
    if (n < 2)
        s.stop(ColumnCheckId::LayersBelow2, count.name());
    else if (n > kMaxLayers)
        s.stop(ColumnCheckId::LayersAbove300, count.name());
    if (showStops(s.list))
        return;
    // The window is looked up before this one is disabled; in the opposite order a missing grid
    // would leave the module disabled with nothing open.
    LayerGridWindow* grid = layerWindow();
    if (!grid)
        return;
    setEnabled(false);
    grid->abreCamadas(n);
}

// The picture is cleared before the checks, so a refused drawing leaves it blank instead of
// showing an earlier section. The reference cast throws if the window registered under this name
// has another type.
void ColumnSectionWindow::Command5_Click()
{
    if (!app().isRegistered("Form12c"))
        return;
    // Clearing the picture loads the drawing window hidden (and centred) when it is not loaded.
    auto& desenho = dynamic_cast<Form12c&>(app().load("Form12c"));
    desenho.Picture1.canvas().cls();
    app().hide("FormAjuda");
    const DesenhoSecao d = desenhaSecao(kind_, leEntrada(), estado_);
    if (showStops(ColumnCheckList{d.stops}))
        return;
    app().show(desenho);
    desenho.desenha(d);
}

// Works from the fields as they stand now, not from the last `Calcular`, and runs its own checks
// through `d.stops`.
void ColumnSectionWindow::Diagrama_Click()
{
    app().hide("FormAjuda");
    const CompressionBendingInput in = leEntrada();
    DiagramaInteracao d = CalculaDiagramaInteracao(kind_, in, estado_);
    const ColumnCheckList checks{d.stops};
    moveGridCursor(checks, in);
    // A refusal, the axial force beyond the limit or a point whose neutral axis was not found: the
    // message, and the chart and "Imprimir" stay as they were.
    if (showStops(checks))
        return;
    // Kept in the window because `diagrama()` hands it out later. From here on `d` has been moved
    // from, so the chart must be drawn from `diagrama_`.
    diagrama_ = std::move(d);
    if (app().isRegistered("Form13c"))
        MostraDiagramaInteracao(app(), diagrama_);
    Toolbar1.button("Imprimir").setEnabled(true);
}

} // namespace zirta::columns
