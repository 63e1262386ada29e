#include "columns/windows/DesignSituationsWindows.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <initializer_list>
#include <memory>
#include <numbers>
#include <optional>
#include <tuple>
#include <utility>

#include "app/FormParts.h"
#include "app/GridEditing.h"
#include "shared/KeyFilters.h"
#include "toolkit/ClassicText.h"
#include "toolkit/DrawingLabels.h"

namespace zirta::columns {

namespace {

constexpr double kBoxWidth = 1095;
constexpr double kBoxHeight = 285;

void inputBox(ui::TextBox& box, double left, double top, int maxLength, const char* text)
{
    box.move(left, top, kBoxWidth, kBoxHeight);
    box.setAlignment(ui::Alignment::Center);
    box.setMaxLength(maxLength);
    box.setText(text);
}

void caixaResultado(ui::TextBox& box, double left, double top, double width = kBoxWidth)
{
    box.move(left, top, width, kBoxHeight);
    box.setAlignment(ui::Alignment::Center);
    box.setLocked(true);
}

template <class T>
T& make(std::vector<std::unique_ptr<ui::Control>>& owned, ui::Container& parent, std::string name)
{
    auto c = std::make_unique<T>(parent, std::move(name));
    T& ref = *c;
    owned.push_back(std::move(c));
    return ref;
}

ui::Label& makeLabel(std::vector<std::unique_ptr<ui::Control>>& owned, ui::Container& parent, double left,
                     double top, double width, const std::string& caption, bool right)
{
    auto& l = make<ui::Label>(owned, parent, "Label" + std::to_string(100 + owned.size()));
    l.move(left, top, width, 255);
    l.setCaption(caption);
    l.setBackStyle(0);
    if (right)
        l.setAlignment(ui::Alignment::Right);
    return l;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Form35

ui::Label& Form35::label(ui::Container& parent, double left, double top, double width, const std::string& caption,
                         bool right)
{
    return makeLabel(owned_, parent, left, top, width, caption, right);
}

ui::Line& Form35::line(ui::Container& parent, double x1, double y1, double x2, double y2)
{
    auto& l = make<ui::Line>(owned_, parent, "Line" + std::to_string(100 + owned_.size()));
    l.setPoints(x1, y1, x2, y2);
    return l;
}

Form35::~Form35()
{
    // Newest first: the labels and lines go before the frames that hold them.
    while (!owned_.empty())
        owned_.pop_back();
}

Form35::Form35(ui::Application& a) : app::ModuleWindow(a)
{
    setCaption(" ZIRTA");
    setBorderStyle(ui::BorderStyle::FixedSingle);
    setMaxButton(false);
    setClientSize(10320, 7080);
    setReportKey("Form35");
    setHelpDocument("C:/zirta/ajuda/Ajuda35.rtf");
    // The diagram goes with the module too, after the result window.
    setUnloadOrder({"FormAjuda", "Form35b", "Form35c", "Form35d", "Form35", "Form0b"});

    Label1.move(120, 540, 10080, 300);
    Label1.setCaption(" SITUAÇÕES DE CÁLCULO DOS PILARES");
    Label1.setFontName("Arial");
    Label1.setFontSize(9);
    Label1.setFontBold(true);
    Label1.setBorderStyle(1);

    for (ui::Frame* f : {&Frame1, &Frame2, &Frame3, &Frame4, &Frame5})
        f->setFontBold(true);

    Frame1.move(120, 960, 3120, 1500);
    Frame1.setCaption("Concreto");
    label(Frame1, 120, 330, 1500, "fck(MPa)=");
    inputBox(Text1, 1800, 300, 2, "20");
    label(Frame1, 120, 690, 1500, "Ecs(MPa)=");
    inputBox(Text2, 1800, 660, 5, "25757");
    auto& phi = label(Frame1, 120, 1020, 1500, "φ =");
    phi.setFontName("Arial");
    phi.setFontSize(10);
    inputBox(Text17, 1800, 1020, 3, "2.5");

    Option1.move(240, 2540, 2880, 255);
    Option1.setCaption("Seção retangular");
    Option2.move(240, 2840, 2880, 255);
    Option2.setCaption("Outro tipo de seção");
    Option1.setValue(true);

    Frame2.move(120, 3240, 3120, 1140);
    Frame2.setCaption("Coeficientes parciais");
    auto gamma = [&](double top, const char* index, ui::TextBox& box) {
        auto& g = label(Frame2, 1200, top - 30, 210, "γ", false);
        g.setFontName("Arial");
        g.setFontSize(11);
        auto& i = label(Frame2, 1410, top + 90, 150, index, false);
        i.setFontName("Arial");
        i.setFontSize(7);
        label(Frame2, 1575, top, 150, "=", false);
        inputBox(box, 1800, top, 4, "1.4");
    };
    gamma(300, "c", Text3);
    gamma(660, "f", Text4);

    Frame3.move(3360, 960, 3480, 3420);
    Frame3.setCaption("Seção");
    Frame3.setToolTipText("Clique em \"Tipos de seção\" para ver outras formas de seção");
    label(Frame3, 120, 1710, 1500, "hx (cm)=");
    inputBox(Text5, 1740, 1680, 6, "20");
    label(Frame3, 120, 2040, 1500, "hy (cm)=");
    inputBox(Text6, 1740, 2010, 6, "20");
    Label29.move(120, 2370, 1500, 255);
    Label29.setCaption("Ix (cm4)=");
    Label29.setAlignment(ui::Alignment::Right);
    inputBox(Text15, 1740, 2340, 9, "");
    Label30.move(120, 2700, 1500, 255);
    Label30.setCaption("Iy (cm4)=");
    Label30.setAlignment(ui::Alignment::Right);
    inputBox(Text16, 1740, 2670, 9, "");
    Label13.move(120, 3030, 1500, 255);
    Label13.setCaption("Área (cm2)=");
    Label13.setAlignment(ui::Alignment::Right);
    inputBox(Text7, 1740, 3000, 8, "");

    Frame4.move(120, 4500, 3120, 1140);
    Frame4.setCaption("Comprimentos de flambagem");
    label(Frame4, 120, 330, 1500, "lex (m)=");
    inputBox(Text8, 1800, 300, 6, "4");
    label(Frame4, 120, 690, 1500, "ley (m)=");
    inputBox(Text9, 1800, 660, 6, "4");

    Frame5.move(6960, 960, 3240, 5880);
    Frame5.setCaption("Esforços de serviço");
    label(Frame5, 120, 300, 3000, "Momentos iniciais", false);
    // Labels right-aligned up to 2040, boxes from 2100 (the label of Fk is the longest).
    const std::pair<const char*, ui::TextBox*> esforcos[] = {{"Max (kNm)=", &Text10}, {"Mbx (kNm)=", &Text11},
                                                             {"May (kNm)=", &Text12}, {"Mby (kNm)=", &Text13},
                                                             {"Força normal:  Fk (kN)=", &Text14}};
    double topo = 3030;
    for (const auto& [legenda, caixa] : esforcos) {
        label(Frame5, 60, topo + 30, 1980, legenda);
        inputBox(*caixa, 2100, topo, 7, "");
        caixa->setWidth(1020);
        topo += 360;
    }
    auto& n1 = label(Frame5, 120, 4920, 3000, "Momentos segundo a direção x: em torno de y", false);
    n1.setWordWrap(true);
    n1.move(120, 4920, 3000, 390);
    auto& n2 = label(Frame5, 120, 5340, 3000, "Momentos segundo a direção y: em torno de x", false);
    n2.setWordWrap(true);
    n2.move(120, 5340, 3000, 390);

    Command8.move(3360, 4500, 3480, 495);
    Command8.setCaption("Tipos de seção");
    Command8.setToolTipText("Ver definições de hx e hy para outras formas de seção");
    Command3.move(3360, 5760, 3480, 600);
    Command3.setCaption("&CALCULAR");
    Command3.setToolTipText("Determina as situações de cálculo");
    Command3.setFontBold(true);
    setDefaultButton(&Command3);

    sketches();

    Option1.Click = [this] { Option1_Click(); };
    Option2.Click = [this] { Option2_Click(); };
    Command8.Click = [this] { Command8_Click(); };
    Command3.Click = [this] { DeterminaSituacoesCalculo(); };
    for (ui::TextBox* box : {&Text1, &Text2, &Text17, &Text3, &Text4, &Text5, &Text6, &Text15, &Text16, &Text7,
                             &Text8, &Text9, &Text14})
        box->KeyPress = [this](int& k) { app::filterKey(app(), k, shared::FiltraDecimal); };
    // The initial moments carry their sign.
    for (ui::TextBox* box : {&Text10, &Text11, &Text12, &Text13})
        box->KeyPress = [this](int& k) { app::filterKey(app(), k, shared::FiltraDecimalComSinal); };

    // Tab goes in reading order: the left column (concrete, the section type, coefficients, buckling
    // lengths), the middle one (section, its two buttons), then the forces on the right.
    setTabOrder({&Text1, &Text2, &Text17, &Option1, &Option2, &Text3, &Text4, &Text8, &Text9, &Text5, &Text6,
                 &Text15, &Text16, &Text7, &Command8, &Command3, &Text10, &Text11, &Text12, &Text13, &Text14});
}

void Form35::sketches()
{
    // The rectangular section on its axes: hx along x, hy along y.
    line(Frame3, 900, 900, 2400, 900);    // top
    line(Frame3, 900, 1500, 2400, 1500);  // bottom
    line(Frame3, 900, 900, 900, 1500);
    line(Frame3, 2400, 900, 2400, 1500);
    line(Frame3, 600, 1200, 2760, 1200);  // axis x
    line(Frame3, 1650, 360, 1650, 1620);  // axis y
    label(Frame3, 2790, 1080, 200, "x", false);
    label(Frame3, 1700, 300, 200, "y", false);
    line(Frame3, 900, 660, 2400, 660);    // dimension hx above
    label(Frame3, 1200, 420, 400, "hx", false);
    line(Frame3, 2640, 900, 2640, 1500);  // dimension hy at the right
    label(Frame3, 2790, 1350, 400, "hy", false);

    // The column in each direction with its two end moments.
    label(Frame5, 120, 600, 1440, "(Direção x)", false);
    label(Frame5, 1680, 600, 1440, "(Direção y)", false);
    for (double x : {720.0, 2280.0}) {
        line(Frame5, x - 90, 1080, x - 90, 2580);
        line(Frame5, x + 90, 1080, x + 90, 2580);
        line(Frame5, x - 90, 1080, x + 90, 1080);
        line(Frame5, x - 90, 2580, x + 90, 2580);
    }
    label(Frame5, 120, 1020, 420, "Max", false);
    label(Frame5, 120, 2460, 420, "Mbx", false);
    label(Frame5, 1680, 1020, 420, "May", false);
    label(Frame5, 1680, 2460, 420, "Mby", false);
}

void Form35::Form_Load()
{
    ModuleWindow::Form_Load();
    // The module's own secant modulus from the main window's choices (not the start-up value).
    const app::Materiais m = app::leMateriais(app());
    const double fck = ui::val(m.fck);
    if (fck > 0) {
        Text1.setText(m.fck);
        // The modulus goes in whole (15 significant digits): the box's length limit is for typing, and a
        // cut "25757.8" would feed the calculation a different Ecs than the one computed.
        if (const auto ecs = ecsSituacoes(fck, m.formulaEcs)) {
            Text2.setMaxLength(0);
            Text2.setText(ui::plainText(*ecs));
            Text2.setMaxLength(5);
        }
    }
    Option1_Click();
}

void Form35::Option1_Click()
{
    for (ui::Control* c : std::initializer_list<ui::Control*>{&Label29, &Label30, &Label13, &Text15, &Text16, &Text7})
        c->setVisible(false);
}

void Form35::Option2_Click()
{
    for (ui::Control* c : std::initializer_list<ui::Control*>{&Label29, &Label30, &Label13, &Text15, &Text16, &Text7})
        c->setVisible(true);
}

void Form35::Command8_Click()
{
    app().hide("FormAjuda");
    app::mostraJanela(app(), "Form35b");
}

SituacoesInput Form35::leDados() const
{
    SituacoesInput in;
    in.fck = ui::val(Text1.text());
    in.ecs = ui::val(Text2.text());
    in.phi = ui::val(Text17.text());
    in.gammaC = ui::val(Text3.text());
    in.gammaF = ui::val(Text4.text());
    in.hx = ui::val(Text5.text());
    in.hy = ui::val(Text6.text());
    in.outraSecao = Option2.value();
    in.ac = ui::val(Text7.text());
    in.ix = ui::val(Text15.text());
    in.iy = ui::val(Text16.text());
    in.lex = ui::val(Text8.text());
    in.ley = ui::val(Text9.text());
    in.max = ui::val(Text10.text());
    in.mbx = ui::val(Text11.text());
    in.may = ui::val(Text12.text());
    in.mby = ui::val(Text13.text());
    in.fk = ui::val(Text14.text());
    return in;
}

void Form35::DeterminaSituacoesCalculo()
{
    app().hide("FormAjuda");
    const SituacoesInput in = leDados();
    for (const ColumnMessage& m : checkSituacoesInputs(in).stops) {
        const int answer = app::showMessage(*this, m);
        if (isSituacoesWarning(m)) {
            app::focusNamed(*this, m.focus);
            continue;
        }
        if (m.goesOn(answer))
            continue;
        app::focusNamed(*this, m.focus);
        return;
    }

    const SituacoesRun run = columns::DeterminaSituacoesCalculo(in);
    Form35c& resultados = app().form<Form35c>();
    resultados.preparaGrade(run.tipo);
    if (run.refusal) {
        app::showRefusal(*this, *run.refusal);
        return;
    }
    // Results too wide for their boxes or cells (the report prints them as they stand, past the
    // page's edge) are refused like a run that fails, the results window not shown.
    app::EscritaDeResultados escrita(*this);
    escrita.acao([&] { app().show(resultados); });
    resultados.escreveResultados(escrita, run.result);
    if (!escrita.grava(makeColumnMessage(ColumnCheckId::ResultsTooLarge)))
        return;
    Toolbar1.button("Imprimir").setEnabled(true);
}

// ---------------------------------------------------------------------------------------------
// Form35b

Form35b::Form35b(ui::Application& a) : ui::Form(a)
{
    setCaption(" ZIRTA");
    setBorderStyle(ui::BorderStyle::FixedSingle);
    setMaxButton(false);
    setClientSize(9360, 4560);
    Picture1.move(120, 120, 9120, 3480);
    Picture1.setAutoRedraw(true);
    Picture1.setBackColor(ui::colors::white);
    Label1.move(120, 3720, 9120, 255);
    Label1.setCaption("Ix = momento de inércia segundo a direção x: em torno de y");
    Label2.move(120, 4080, 9120, 255);
    Label2.setCaption("Iy = momento de inércia segundo a direção y: em torno de x");

    ui::Canvas& c = Picture1.canvas();
    c.setFontBold(true);
    c.setCurrentX(2400);
    c.setCurrentY(120);
    c.print({"SEÇÕES COM DUPLA SIMETRIA"});
    c.setFontBold(false);
    // Four sections of 1200 twips overall, centred at y = 1800, each on its axes with hx and hy.
    const double cy = 1800;
    const double h = 600;  // half the overall size
    auto axes = [&](double cx) {
        c.line(cx - h - 300, cy, cx + h + 300, cy, ui::colors::blue);
        c.line(cx, cy + h + 300, cx, cy - h - 300, ui::colors::blue);
        c.setForeColor(ui::colors::blue);
        c.setCurrentX(cx + h + 320);
        c.setCurrentY(cy - 120);
        c.print({"x"});
        c.setCurrentX(cx + 60);
        c.setCurrentY(cy - h - 420);
        c.print({"y"});
        c.setForeColor(ui::colors::black);
        // hx under the section, hy at its right.
        c.line(cx - h, cy + h + 150, cx + h, cy + h + 150);
        c.setCurrentX(cx - 120);
        c.setCurrentY(cy + h + 180);
        c.print({"hx"});
        c.line(cx + h + 150, cy - h, cx + h + 150, cy + h);
        c.setCurrentX(cx + h + 180);
        c.setCurrentY(cy + 240);
        c.print({"hy"});
    };
    // Circle: hx = hy = D.
    double cx = 1200;
    c.circle(cx, cy, h);
    axes(cx);
    c.setCurrentX(cx - 900);
    c.setCurrentY(cy + h + 480);
    c.print({"hx = hy = D"});
    // Octagon.
    cx = 3400;
    const double k = h * std::tan(std::numbers::pi / 8);
    const double px[] = {-k, k, h, h, k, -k, -h, -h, -k};
    const double py[] = {-h, -h, -k, k, h, h, k, -k, -h};
    for (int i = 0; i < 8; ++i)
        c.line(cx + px[i], cy + py[i], cx + px[i + 1], cy + py[i + 1]);
    axes(cx);
    // I section: flanges 150 thick, web 150 wide.
    cx = 5600;
    const double t = 150;
    const double ix[] = {-h, h, h, t / 2, t / 2, h, h, -h, -h, -t / 2, -t / 2, -h, -h};
    const double iy[] = {-h, -h, -h + t, -h + t, h - t, h - t, h, h, h - t, h - t, -h + t, -h + t, -h};
    for (int i = 0; i < 12; ++i)
        c.line(cx + ix[i], cy + iy[i], cx + ix[i + 1], cy + iy[i + 1]);
    axes(cx);
    // Hollow square: walls 200 thick.
    cx = 7800;
    c.line(cx - h, cy - h, cx + h, cy + h, std::nullopt, ui::LineKind::Box);
    c.line(cx - h + 200, cy - h + 200, cx + h - 200, cy + h - 200, std::nullopt, ui::LineKind::Box);
    axes(cx);
}

// ---------------------------------------------------------------------------------------------
// Form35c

ui::Label& Form35c::label(ui::Container& parent, double left, double top, double width,
                          const std::string& caption, bool right)
{
    return makeLabel(owned_, parent, left, top, width, caption, right);
}

Form35c::~Form35c()
{
    while (!owned_.empty())
        owned_.pop_back();
}

Form35c::Form35c(ui::Application& a) : ui::Form(a)
{
    setCaption(" ZIRTA");
    setBorderStyle(ui::BorderStyle::FixedSingle);
    setMaxButton(false);
    setClientSize(7440, 6600);

    caixaResultado(Text1, 120, 120, 7200);
    Text1.setFontBold(true);

    Frame1.move(120, 540, 7200, 720);
    Frame1.setCaption("Esbeltez");
    auto lambda = [&](double left, const char* index, ui::TextBox& box) {
        auto& l = label(Frame1, left, 300, 210, "λ", false);
        l.setFontName("Arial");
        l.setFontSize(11);
        auto& i = label(Frame1, left + 210, 390, 150, index, false);
        i.setFontName("Arial");
        i.setFontSize(7);
        label(Frame1, left + 360, 300, 150, "=", false);
        caixaResultado(box, left + 600, 270);
    };
    lambda(600, "x", Text12);
    lambda(4200, "y", Text13);

    auto direcao = [&](ui::Frame& f, double left, const char* caption, const char* d,
                       std::array<ui::TextBox*, 4> boxes) {
        f.move(left, 1380, 3540, 1860);
        f.setCaption(caption);
        label(f, 120, 270, 3000, "Excentricidades (cm):", false);
        const std::string dd = d;
        const std::string names[] = {"ea" + dd + "=", "e1" + dd + ",min=", "e2" + dd + "=", "ec" + dd + "="};
        for (int i = 0; i < 4; ++i) {
            label(f, 120, 630 + i * 300, 1500, names[i]);
            caixaResultado(*boxes[static_cast<std::size_t>(i)], 1800, 600 + i * 300);
        }
    };
    direcao(Frame2, 120, "Direção x", "x", {&Text2, &Text3, &Text5, &Text6});
    direcao(Frame3, 3780, "Direção y", "y", {&Text7, &Text8, &Text10, &Text11});

    Frame4.move(120, 3360, 7200, 2580);
    Frame4.setCaption("Situações de cálculo");
    label(Frame4, 120, 270, 6000, "Excentricidades totais nas situações de cálculo", false);
    Grade1.move(120, 600, 4200, 1860);
    Grade1.setFormatString("Situação | ex (cm) | ey (cm) ");
    Grade1.setFixedCols(0);
    for (int c = 0; c < 3; ++c)
        Grade1.setColWidth(c, 1320);
    Command1.move(4560, 1200, 2400, 495);
    Command1.setCaption("Ver diagrama");
    Command1.setToolTipText("Ver as situações de cálculo em um diagrama (ey/hy,ex/hx)");
    Command1.Click = [this] { DesenhaDiagramaSituacoes(); };

    auto& nota = label(*this, 120, 6060, 7200,
                       "Utilize uma das opções do módulo \"Pilares / Flexo-compressão\" para realizar os "
                       "dimensionamentos",
                       false);
    nota.setWordWrap(true);
    nota.move(120, 6060, 7200, 450);
}

void Form35c::preparaGrade(int tipo)
{
    const int n = numeroSituacoes(tipo);
    app::layOutRows(Grade1, n, 3);
}

void Form35c::escreveResultados(app::EscritaDeResultados& escrita, const SituacoesResult& r)
{
    using app::Grandeza;
    escrita.caixa(Text1, std::string(textoTipoPilar(r.tipo)), Grandeza::Texto);
    const std::pair<ui::TextBox*, double> caixas[] = {
        {&Text12, r.x.lambda}, {&Text13, r.y.lambda}, {&Text2, r.x.ea},  {&Text3, r.x.e1min}, {&Text5, r.x.e2},
        {&Text6, r.x.ec},      {&Text7, r.y.ea},      {&Text8, r.y.e1min}, {&Text10, r.y.e2}, {&Text11, r.y.ec}};
    for (const auto& [caixa, v] : caixas)
        escrita.caixa(*caixa, ui::ArredondaResultado(v), Grandeza::Medida);
    const int n = std::min<int>(static_cast<int>(r.situacoes.size()), Grade1.rows() - 1);
    for (int i = 1; i <= n; ++i) {
        const auto& s = r.situacoes[static_cast<std::size_t>(i - 1)];
        escrita.celula(Grade1, i, 1, ui::ArredondaResultado(s[0]), Grandeza::Medida);
        escrita.celula(Grade1, i, 2, ui::ArredondaResultado(s[1]), Grandeza::Medida);
    }
}

void Form35c::DesenhaDiagramaSituacoes()
{
    Form35* modulo = app().find<Form35>();
    if (!modulo)
        return;
    // hx and hy as they stand now (an edit after the run counts).
    const double hx = ui::val(modulo->Text5.text());
    const double hy = ui::val(modulo->Text6.text());
    for (auto [h, id, campo] : {std::tuple{hx, ColumnCheckId::SituationHxNotPositive, "Text5"},
                                std::tuple{hy, ColumnCheckId::SituationHyNotPositive, "Text6"}}) {
        if (h > 0)
            continue;
        const ColumnMessage m = makeColumnMessage(id, campo);
        app::showMessage(*this, m);
        app::focusNamed(*modulo, campo);
        return;
    }
    const int n = std::clamp(Grade1.rows() - 1, 0, 6);
    std::vector<double> relX, relY, res;
    for (int i = 1; i <= n; ++i) {
        Grade1.setRow(i);
        Grade1.setCol(1);
        ExcentricidadeRelativaX[static_cast<std::size_t>(i)] = ui::val(Grade1.text()) / hx;
        Grade1.setCol(2);
        ExcentricidadeRelativaY[static_cast<std::size_t>(i)] = ui::val(Grade1.text()) / hy;
    }
    for (int i = 1; i <= n; ++i) {
        const auto k = static_cast<std::size_t>(i);
        ExcentricidadeResultante[k] = ui::arredondaValor(
            std::sqrt(ExcentricidadeRelativaY[k] * ExcentricidadeRelativaY[k] +
                      ExcentricidadeRelativaX[k] * ExcentricidadeRelativaX[k]),
            100);
        relX.push_back(ExcentricidadeRelativaX[k]);
        relY.push_back(ExcentricidadeRelativaY[k]);
        res.push_back(ExcentricidadeResultante[k]);
    }
    Form35d& diagrama = app().form<Form35d>();
    desenhaDiagramaSituacoes(diagrama.Picture1.canvas(), relX, relY, res);
    app().show(diagrama);
}

namespace {

// How the labels of points shut in (`desenhaNaOrdem`) are printed: with the rest (none is shut in);
// first, over the rays drawn dashed beneath their solid strokes (drawn after them), so that a
// leader may cross a ray, as a grid's line, and keeps clear of it as of any line; or first, before
// the rays and the axes (their ends and corner marks still), leaders across them.
enum class Presos { Nenhum, SobreRaios, AntesDasLinhas };

// The diagram with the labels printed in the order `ordem` (indices of the situations), those of
// `presos` first, before the lines `quando` says; returns the situations whose labels found no place.
// A label's leader runs on from a ray that reaches its point only where `correAdiante` lets it, the
// last resort where no other way prints every label.
std::vector<std::size_t> desenhaNaOrdem(ui::Canvas& c, const std::vector<double>& relX, const std::vector<double>& relY,
                                        const std::vector<double>& resultante, const std::vector<std::size_t>& ordem,
                                        const std::vector<std::size_t>& presos, Presos quando, bool correAdiante = false)
{
    const double H = c.surfaceHeight();
    const double W = c.surfaceWidth();
    c.cls();
    const double x0 = 800;
    const double y0 = H - 800;
    const double ytop = 400;
    const double xmax = W - 400;
    auto eixos = [&] {
        c.setDrawWidth(2);
        c.setDrawStyle(0);
        c.line(x0, y0, xmax, y0, ui::colors::blue);
        c.line(x0, y0, x0, ytop, ui::colors::blue);
    };
    if (quando != Presos::AntesDasLinhas)
        eixos();
    c.setFontBold(true);
    c.setForeColor(ui::colors::blue);
    c.setCurrentX(xmax - 200);
    c.setCurrentY(y0 + 50);
    c.print({"ex/hx"});
    c.setCurrentX(200);
    c.setCurrentY(400);
    c.print({"ey/hy"});
    c.setForeColor(ui::colors::red);
    c.setFontBold(false);

    // The largest relative eccentricity reaches L from the origin along its axis.
    double L = std::min(H, W) - 2400;
    const double Lmax = std::max(H, W) - 2400;
    const std::size_t n = std::min({relX.size(), relY.size(), resultante.size()});
    double ax = 0;
    double ay = 0;
    if (n > 0) {
        ax = std::abs(*std::max_element(relX.begin(), relX.begin() + static_cast<long>(n)));
        ay = std::abs(*std::max_element(relY.begin(), relY.begin() + static_cast<long>(n)));
    }
    const double s = std::max(ax, ay);
    if (ax > ay)
        L = ay > 0 ? std::min(Lmax, L * ax / ay) : Lmax;

    // The grid first, beneath the points and their rays: where its lines end on an axis or on its
    // far sides is a mark the labels keep clear of, as the points are.
    c.setDrawWidth(1);
    c.setDrawStyle(1);
    for (int k = 1; k <= 5; ++k) {
        const double x = x0 + k * (xmax - x0) / 5;
        c.line(x, y0, x, ytop, ui::colors::black);
    }
    for (int k = 1; k <= 5; ++k) {
        const double y = y0 - k * (y0 - ytop) / 5;
        c.line(x0, y, xmax, y, ui::colors::black);
    }
    c.setDrawWidth(2);
    c.setDrawStyle(0);
    c.setFillStyle(0);
    c.setFillColor(ui::colors::red);
    // Without a non-zero eccentricity there is nothing to scale: the axes and the grid alone.
    // Each label stands by its own point: at the place the diagram gives it (its top left corner 50
    // twips right of and below the point) where nothing is in the way, else at the nearest clear
    // place beside, above or below its point, within a line of it, that a reader pairs with that
    // point alone (plainly nearer to it than to any other point), else farther, tied to its point
    // by a leader. Situations of (nearly) the same eccentricities share a point: a label stands
    // within a line of it or is tied to it (a stack of labels round one point is read as that
    // point's as far as its first row; beyond it, past another point's label, as no one's). Every
    // point is a mark no label may cover (a circle of 35 twips, its pen of 2 pixels 15 twips wide
    // either side). The points first, then the rays, then the labels: a leader crosses no ray (a
    // leader across another situation's ray reads as a stroke of the diagram) but from a point the
    // rays, the points and the labels round it shut in, and then plainly across them (the placer's
    // resort, `ui::LabelsApart::setLeadersMayCross`), and the rays run on beneath the labels. Only
    // the labels of `presos`, points round which no place a leader reaches is clear even so (a spot
    // of several situations whose rays fan out together, its labels round it), are printed before
    // the lines in their way, their leaders across those lines, which the check of leaders reports
    // where a way out of the point is open: a label tied across a ray is read, one left out is not.
    ui::LabelsApart rotulos(c);
    rotulos.setLeadersMayRunOn(correAdiante);
    // The last resort also lets a label that no leader reaches from within ten lines of its point
    // take the nearest place of the picture one reaches, rather than be left out.
    rotulos.setLeadersMayReachFar(correAdiante);
    // A label moved as far as the picture allows, tied to its point by a leader there.
    const double longe = std::max(W, H);
    auto ponto = [&](std::size_t i) {
        return std::pair{x0 + L * relX[i] / s, y0 - L * relY[i] / s};
    };
    std::vector<std::size_t> semLugar;
    auto imprime = [&](std::size_t i) {
        const auto [xi, yi] = ponto(i);
        ui::LabelRange faixa{ui::LabelAxis::Vertical, -longe, longe, -longe, longe, ui::LabelMark{xi, yi, 35 + 15}};
        faixa.by->stacksOnSpot = false;
        if (!rotulos.print(xi + 50, yi + 50,
                           {ui::num(ui::reportNumber(static_cast<double>(i + 1))), "(R=",
                            ui::num(ui::reportNumber(resultante[i])), ")"},
                           faixa))
            semLugar.push_back(i);
    };
    // The rays with a solid pen, or a dashed one beneath the solid strokes drawn after.
    auto raios = [&](int estilo) {
        c.setDrawStyle(estilo);
        for (std::size_t i = 0; i < n; ++i)
            c.line(x0, y0, ponto(i).first, ponto(i).second, ui::colors::blue);
        c.setDrawStyle(0);
    };
    if (s > 0) {
        for (std::size_t i = 0; i < n; ++i) {
            rotulos.valueMark(ponto(i).first, ponto(i).second, 35 + 15);
            c.circle(ponto(i).first, ponto(i).second, 35, ui::colors::red);
        }
        if (quando == Presos::AntesDasLinhas)
            for (const auto& [x, y] : {std::pair{x0, y0}, std::pair{xmax, y0}, std::pair{x0, ytop}})
                rotulos.mark(x, y, 15);
        if (quando != Presos::Nenhum) {
            if (quando != Presos::AntesDasLinhas)
                raios(1);
            for (const std::size_t i : presos)
                imprime(i);
            if (quando == Presos::AntesDasLinhas)
                eixos();
        }
        raios(0);
        for (const std::size_t i : ordem)
            if (quando == Presos::Nenhum || std::find(presos.begin(), presos.end(), i) == presos.end())
                imprime(i);
    } else if (quando == Presos::AntesDasLinhas) {
        eixos();
    }

    c.setFillStyle(1);
    c.setDrawWidth(2);
    c.setDrawStyle(0);
    return semLugar;
}

} // namespace

void desenhaDiagramaSituacoes(ui::Canvas& c, const std::vector<double>& relX, const std::vector<double>& relY,
                              const std::vector<double>& resultante)
{
    // Labels are placed one after the other, each by its own point: in a crowd of points the first
    // ones may leave a later one no place of its own. The situations in their order first, then
    // in the reverse order, then the most crowded points first, then (eight orders at most) those
    // an order left without a place first: the first order that places every label is drawn.
    // Where none does, each label the best of them left without a place is tried at each place
    // between the others of that order; where that places none, those labels (points whose leaders
    // reach no clear place even across the lines round them: a spot of several situations whose
    // rays fan out together) are printed first, their leaders across the rays (or the axes) in
    // their way (`Presos`), rather than left out. Where that does not print them all either, the
    // leaders of those left without a place run on from a ray that reaches their point or reach
    // the nearest place of the picture one reaches, in the first order that so prints every label
    // (the best order where none does), rather than left out.
    const std::size_t n = std::min({relX.size(), relY.size(), resultante.size()});
    std::vector<std::size_t> ordem(n);
    for (std::size_t i = 0; i < n; ++i)
        ordem[i] = i;
    std::vector<std::vector<std::size_t>> ordens{ordem, {ordem.rbegin(), ordem.rend()}};
    double escala = 0;
    for (std::size_t i = 0; i < n; ++i)
        escala = std::max({escala, std::fabs(relX[i]), std::fabs(relY[i])});
    std::vector<std::size_t> vizinhos(n, 0);
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = 0; j < n; ++j)
            vizinhos[i] += std::hypot(relX[i] - relX[j], relY[i] - relY[j]) < 0.05 * escala ? 1 : 0;
    std::stable_sort(ordem.begin(), ordem.end(), [&](std::size_t a, std::size_t b) { return vizinhos[a] > vizinhos[b]; });
    ordens.push_back(ordem);
    std::size_t melhor = 0;
    std::vector<std::size_t> presos(n + 1);
    // The first order is drawn on the picture itself (it places every label in nearly every
    // diagram), the others on a trial canvas, then on the picture where they place them all.
    for (std::size_t k = 0; k < ordens.size() && k < 8; ++k) {
        const std::unique_ptr<ui::Canvas> ensaio = k == 0 ? nullptr : ui::trialCanvas(c);
        const std::vector<std::size_t> semLugar =
            desenhaNaOrdem(ensaio ? *ensaio : c, relX, relY, resultante, ordens[k], {}, Presos::Nenhum);
        if (semLugar.empty()) {
            if (ensaio)
                desenhaNaOrdem(c, relX, relY, resultante, ordens[k], {}, Presos::Nenhum);
            return;
        }
        if (semLugar.size() < presos.size()) {
            melhor = k;
            presos = semLugar;
        }
        std::vector<std::size_t> outra = semLugar;
        for (const std::size_t i : ordens[k])
            if (std::find(semLugar.begin(), semLugar.end(), i) == semLugar.end())
                outra.push_back(i);
        if (std::find(ordens.begin(), ordens.end(), outra) == ordens.end())
            ordens.push_back(outra);
    }
    // Printed first, such a label may leave another no place, and printed last find none itself:
    // each label the best order left without a place is tried between the others, at each place of
    // that order in turn, before it is printed ahead of the lines (where its leader crosses the rays
    // though, with the others placed after it, a way out of its point may be open).
    for (const std::size_t p : presos) {
        std::vector<std::size_t> resto;
        for (const std::size_t i : ordens[melhor])
            if (i != p)
                resto.push_back(i);
        for (std::size_t lugar = 1; lugar < resto.size(); ++lugar) {
            std::vector<std::size_t> entre = resto;
            entre.insert(entre.begin() + static_cast<std::ptrdiff_t>(lugar), p);
            if (desenhaNaOrdem(*ui::trialCanvas(c), relX, relY, resultante, entre, {}, Presos::Nenhum).empty()) {
                desenhaNaOrdem(c, relX, relY, resultante, entre, {}, Presos::Nenhum);
                return;
            }
        }
    }
    // A way that prints every label clear of the marks but ties one across a line or running on from
    // one where the check of leaders finds a way out of its point open: drawn only where no way
    // tried after it prints them all with no such leader. A label printed before the lines takes
    // its leader's way before the rays it crosses are drawn; printed with others first, or with its
    // leader allowed to reach farther, it may find one clear of them (a corner column of 37 x 31,
    // 3.4 / 5.2 m, -179, -97, 130, -76 kNm, 4823 kN: label 3 across a ray otherwise).
    struct Caminho {
        std::size_t ordem;
        std::vector<std::size_t> estes;
        Presos quando;
        bool correAdiante;
    };
    std::optional<Caminho> reserva;
    // The first way of the last resort below that prints every label in an order alone (none printed
    // first), one on a mark or not: drawn, as before, where no way clear of the marks prints them all.
    std::optional<Caminho> todos;
    // Whether the way tried on `ensaio`, which prints every label, is drawn now: none on a mark, and
    // the check of leaders passes it; else it is kept as the way to draw if none tried after it is.
    auto serve = [&](const ui::Canvas& ensaio, const Caminho& caminho) {
        if (!ui::marksUnderValues(ensaio).empty()) {
            if (!todos && caminho.correAdiante && caminho.estes.empty())
                todos = caminho;
            return false;
        }
        if (ui::leadersAcrossLines(ensaio).empty()) {
            desenhaNaOrdem(c, relX, relY, resultante, ordens[caminho.ordem], caminho.estes, caminho.quando,
                           caminho.correAdiante);
            return true;
        }
        if (!reserva)
            reserva = caminho;
        return false;
    };
    // Shut in: printed first over the rays, else before the rays and the axes; drawn where that
    // places them all and stands none on a mark or a stub of the lines drawn after it. Where
    // printing some first leaves others without a place, those are printed first as well, before
    // or after them (a dozen tries at most).
    for (const Presos quando : {Presos::SobreRaios, Presos::AntesDasLinhas}) {
        std::vector<std::vector<std::size_t>> tentativas{presos};
        for (std::size_t k = 0; k < tentativas.size() && k < 12; ++k) {
            const std::vector<std::size_t> estes = tentativas[k];
            auto ensaio = ui::trialCanvas(c);
            const std::vector<std::size_t> semLugar =
                desenhaNaOrdem(*ensaio, relX, relY, resultante, ordens[melhor], estes, quando);
            if (!ui::marksUnderValues(*ensaio).empty())
                continue;
            if (semLugar.empty()) {
                if (serve(*ensaio, {melhor, estes, quando, false}))
                    return;
                continue;
            }
            std::vector<std::size_t> mais;
            for (const std::size_t i : semLugar)
                if (std::find(estes.begin(), estes.end(), i) == estes.end())
                    mais.push_back(i);
            if (mais.empty())
                continue;
            std::vector<std::size_t> antes = mais, depois = estes;
            antes.insert(antes.end(), estes.begin(), estes.end());
            depois.insert(depois.end(), mais.begin(), mais.end());
            for (const auto& t : {antes, depois})
                if (std::find(tentativas.begin(), tentativas.end(), t) == tentativas.end())
                    tentativas.push_back(t);
        }
    }
    // Last, the leaders may run on from a ray or reach the nearest place of the picture one reaches;
    // where that still leaves a label out, each order tried above is tried so, its labels left out
    // printed first too, over the rays or before the lines: the first way that prints every label,
    // clear of the marks, that the check of leaders passes is drawn; else the first that prints
    // every label clear of the marks (`reserva`).
    auto doMelhorEnsaio = ui::trialCanvas(c);
    const std::vector<std::size_t> doMelhor =
        desenhaNaOrdem(*doMelhorEnsaio, relX, relY, resultante, ordens[melhor], {}, Presos::Nenhum, true);
    if (doMelhor.empty() && serve(*doMelhorEnsaio, {melhor, {}, Presos::Nenhum, true}))
        return;
    for (std::size_t k = 0; k < ordens.size() && k < 8; ++k) {
        auto ensaio = ui::trialCanvas(c);
        const std::vector<std::size_t> estes =
            k == melhor ? doMelhor : desenhaNaOrdem(*ensaio, relX, relY, resultante, ordens[k], {}, Presos::Nenhum, true);
        if (estes.empty()) {
            if (k != melhor && serve(*ensaio, {k, {}, Presos::Nenhum, true}))
                return;
            continue;
        }
        for (const Presos quando : {Presos::SobreRaios, Presos::AntesDasLinhas}) {
            auto comPresos = ui::trialCanvas(c);
            if (desenhaNaOrdem(*comPresos, relX, relY, resultante, ordens[k], estes, quando, true).empty() &&
                serve(*comPresos, {k, estes, quando, true}))
                return;
        }
    }
    if (!reserva)
        reserva = todos;
    if (reserva)
        desenhaNaOrdem(c, relX, relY, resultante, ordens[reserva->ordem], reserva->estes, reserva->quando,
                       reserva->correAdiante);
    else
        desenhaNaOrdem(c, relX, relY, resultante, ordens[melhor], {}, Presos::Nenhum, true);
}

// ---------------------------------------------------------------------------------------------
// Form35d

Form35d::Form35d(ui::Application& a) : ui::Form(a)
{
    setCaption(" ZIRTA");
    setBorderStyle(ui::BorderStyle::FixedSingle);
    setMaxButton(false);
    setClientSize(7740, 8340);
    Picture1.setBorderStyle(0);
    Picture1.move(120, 120, 7500, 7500);
    Picture1.setAutoRedraw(true);
    Picture1.setBackColor(ui::colors::white);
    Command1.move(3120, 7740, 1500, 420);
    Command1.setCaption("&OK");
    Command1.setToolTipText("Fechar a janela");
    Command1.Click = [this] { hide(); };
}

} // namespace zirta::columns
