/*
 * Builds the data-entry window for a rectangular slab under a point, line or patch load and runs
 * its calculation. The constructor lays out the fields and puts three load frames on the same
 * spot; mostraTipo shows the one for the chosen load and rebuilds the tab order around it. On
 * "&CALCULAR", entrada turns the boxes into numbers, a check of the data may stop the run, and a
 * second check looks at the computed state. What passes goes to Form23b through one staged write,
 * which also replaces Estado and disables this window.
 */
#include "slabs/windows/Form23.h"

#include "shared/KeyFilters.h"
#include "slabs/windows/Form23b.h"
#include "slabs/windows/SlabLoadsWindowParts.h"
#include "slabs/windows/SlabWindowParts.h"
#include "toolkit/ClassicText.h"

namespace zirta::slabs {

using namespace slabwindow;

namespace {
// The three load frames lie on each other at this place.
constexpr double kFrameCargaX = 4560, kFrameCargaY = 1860, kFrameCargaL = 3600, kFrameCargaA = 4560;
// Sized to fit above the fields: placed at 120, 300, the picture ends at 3480 of the frame's 3600
// width and at 2460 in height, just over the first field row at 2580.
constexpr double kDesenhoL = 3360, kDesenhoA = 2160;
} // namespace

Form23::Form23(ui::Application& app) : app::ModuleWindow(app)
{
    setCaption(" ZIRTA");
    setBorderStyle(ui::BorderStyle::FixedSingle);
    setMaxButton(false);
    setClientSize(10980, 6600);
    setHelpDocument("C:/zirta/ajuda/Ajuda23.rtf");
    setUnloadOrder({"Form23b", "FormAjuda", "Form23", "Form0b"});

    titleLabel(Label1, 10740,
               "           LAJES RETANGULARES SIMPLESMENTE APOIADAS NOS      QUATRO LADOS  -  CARGAS DIVERSAS");

    Frame1.move(120, 960, 7200, 780);
    Frame1.setCaption("Concreto");
    fieldLabel(Label2, 60, 360, 900, "fck(MPa)=");
    inputBox(Text1, 1020, 330, 480, 2, "20");
    fieldLabel(Label3, 1560, 360, 1020, "Ecs (MPa)=");
    inputBox(Text2, 2640, 330, 780, 5, "25757");
    fieldLabel(Label4, 3480, 360, 1980, "coeficiente de fluência:");
    Label5.move(5500, 330, 420, 300);
    Label5.setCaption("φ =");
    Label5.setFontName("Arial");
    Label5.setFontSize(10);
    inputBox(Text3, 5940, 330, 600, 3, "2.5");

    Frame4.move(120, 1860, 4320, 1620);
    Frame4.setCaption("Dados comuns");
    fieldLabel(Label6, 60, 360, 2700, "lx (m) =");
    inputBox(Text4, 2880, 330, 900, 4, "4");
    fieldLabel(Label7, 60, 780, 2700, "ly (m) =");
    inputBox(Text5, 2880, 750, 900, 4, "5");
    fieldLabel(Label8, 60, 1200, 2700, "Espessura da laje (cm)=");
    inputBox(Text6, 2880, 1170, 900, 4, "");

    Frame5.move(120, 3600, 4320, 1560);
    Frame5.setCaption("Tipo de carga");
    Option1.move(240, 360, 3000, 300);
    Option1.setCaption("Concentrada");
    Option2.move(240, 720, 3000, 300);
    Option2.setCaption("Linear");
    Option3.move(240, 1080, 3000, 300);
    Option3.setCaption("Em área reduzida");

    struct Carga {
        ui::Frame* frame;
        const char* caption;
        ui::PictureBox* picture;
        TipoCargaLaje tipo;
    };
    // All three frames get the same position, so mostraTipo has to hide two of them; the table
    // keeps each frame paired with its own picture and load type.
    for (const Carga& c : {Carga{&Frame2, "Carga concentrada", &Picture1, TipoCargaLaje::Concentrada},
                           Carga{&Frame3, "Carga linear", &Picture2, TipoCargaLaje::Linear},
                           Carga{&Frame8, "Em área reduzida", &Picture3, TipoCargaLaje::AreaReduzida}}) {
        c.frame->move(kFrameCargaX, kFrameCargaY, kFrameCargaL, kFrameCargaA);
        c.frame->setCaption(c.caption);
        c.picture->move(120, 300, kDesenhoL, kDesenhoA);
        c.picture->setBorderStyle(0);
        loadswindow::desenhaCarga(c.picture->canvas(), kDesenhoL, kDesenhoA, c.tipo);
    }
    // Row n of a load frame has its box at y0 + n * dy and its label 30 lower, to line up the
    // text. The patch load has the most rows: its fifth box sits at 2580 + 4 * 360 = 4020, inside
    // the frame height of 4560.
    const double y0 = 2580, dy = 360;
    fieldLabel(Label9, 60, y0 + 30, 1800, "ax (m) =");
    inputBox(Text7, 1980, y0, 900, 4, "");
    fieldLabel(Label10, 60, y0 + dy + 30, 1800, "ay (m) =");
    inputBox(Text8, 1980, y0 + dy, 900, 4, "");
    fieldLabel(Label11, 60, y0 + 2 * dy + 30, 1800, " P (kN) =");
    inputBox(Text9, 1980, y0 + 2 * dy, 900, 6, "");
    fieldLabel(Label12, 60, y0 + 30, 1800, "ax (m) =");
    inputBox(Text10, 1980, y0, 900, 6, "");
    fieldLabel(Label13, 60, y0 + dy + 30, 1800, "p (kN/m) =");
    inputBox(Text11, 1980, y0 + dy, 900, 6, "");
    fieldLabel(Label14, 60, y0 + 30, 1800, "ax (m) =");
    inputBox(Text12, 1980, y0, 900, 6, "");
    fieldLabel(Label15, 60, y0 + dy + 30, 1800, "ay (m) = ");
    inputBox(Text13, 1980, y0 + dy, 900, 6, "");
    fieldLabel(Label16, 60, y0 + 2 * dy + 30, 1800, "Bx (m) =");
    inputBox(Text14, 1980, y0 + 2 * dy, 900, 6, "");
    fieldLabel(Label17, 60, y0 + 3 * dy + 30, 1800, "By (m) = ");
    inputBox(Text15, 1980, y0 + 3 * dy, 900, 6, "");
    fieldLabel(Label18, 60, y0 + 4 * dy + 30, 1800, "p (kN/m2) =");
    inputBox(Text16, 1980, y0 + 4 * dy, 900, 6, "");

    sketchLine(Line1, 8340, 960, 8340, 6480);
    Command1.move(8520, 3000, 2280, 615);
    Command1.setCaption("&CALCULAR");
    Command1.setToolTipText("Calcular esforços, reações e flecha");
    setDefaultButton(&Command1);

    // mostraTipo is called directly because the Click handlers are not attached yet; the selected
    // option and the visible frame have to agree from the start.
    Option1.setValue(true);
    mostraTipo(TipoCargaLaje::Concentrada);
    Option1.Click = [this] { mostraTipo(TipoCargaLaje::Concentrada); };
    Option2.Click = [this] { mostraTipo(TipoCargaLaje::Linear); };
    Option3.Click = [this] { mostraTipo(TipoCargaLaje::AreaReduzida); };
    Command1.Click = [this] { Command1_Click(); };
    for (ui::TextBox* box : {&Text1, &Text2, &Text3, &Text4, &Text5, &Text6, &Text7, &Text8, &Text9, &Text10,
                             &Text11, &Text12, &Text13, &Text14, &Text15, &Text16})
        box->KeyPress = [this](int& k) { filterKey(this->app(), k, shared::FiltraDecimal); };
}

void Form23::Form_Load()
{
    ModuleWindow::Form_Load();
    const app::Materiais m = app::leMateriais(app());
    // The stored fck is text and the modulus a number; each replaces the constructor's 20 or 25757
    // only when positive, so a zero leaves that default in place.
    if (const double fck = ui::val(m.fck); fck > 0)
        Text1.setText(ui::plainText(fck));
    // The box keeps the first five characters: the integer part of the modulus.
    if (m.EcsInicial > 0)
        Text2.setText(ui::plainText(m.EcsInicial));
}

void Form23::mostraTipo(TipoCargaLaje tipo)
{
    Frame2.setVisible(tipo == TipoCargaLaje::Concentrada);
    Frame3.setVisible(tipo == TipoCargaLaje::Linear);
    Frame8.setVisible(tipo == TipoCargaLaje::AreaReduzida);
    // Tab: the common data, the fields of the load on show, the calculate button; the fields of the
    // hidden frames (they cannot take the focus while hidden), then the load options.
    std::vector<ui::Control*> ordem{&Text1, &Text2, &Text3, &Text4, &Text5, &Text6};
    const std::vector<ui::Control*> ponto = {&Text7, &Text8, &Text9};
    const std::vector<ui::Control*> linha = {&Text10, &Text11};
    const std::vector<ui::Control*> area = {&Text12, &Text13, &Text14, &Text15, &Text16};
    // Has to stay a reference to one of the three lists: the loop below tells the shown group from
    // the hidden ones by address. With a copy no address would match, and the shown fields would
    // enter the order twice.
    const std::vector<ui::Control*>& visivel = tipo == TipoCargaLaje::Concentrada ? ponto
                                               : tipo == TipoCargaLaje::Linear    ? linha
                                                                                  : area;
    ordem.insert(ordem.end(), visivel.begin(), visivel.end());
    ordem.push_back(&Command1);
    for (const auto* grupo : {&ponto, &linha, &area})
        if (grupo != &visivel)
            ordem.insert(ordem.end(), grupo->begin(), grupo->end());
    ordem.insert(ordem.end(), {&Option1, &Option2, &Option3});
    // For a line load the order holds 6 common boxes, 2 line fields, the button, the 3 + 5 hidden
    // fields and 3 options: 20 controls, the same total for each type.
    setDesignTabOrder(ordem);
}

TipoCargaLaje Form23::tipoSelecionado() const
{
    if (Option2.value())
        return TipoCargaLaje::Linear;
    if (Option3.value())
        return TipoCargaLaje::AreaReduzida;
    return TipoCargaLaje::Concentrada;
}

// Reads the boxes of all three load types, hidden ones included, and records the chosen type in
// tipo. Values keep the units of the labels, with h in cm and spans in m; ranges are not tested
// here but by the check that Command1_Click runs next.
SlabLoadsInput Form23::entrada() const
{
    SlabLoadsInput in;
    in.fck = ui::val(Text1.text());
    in.ecs = ui::val(Text2.text());
    in.phi = ui::val(Text3.text());
    in.lx = ui::val(Text4.text());
    in.ly = ui::val(Text5.text());
    in.h = ui::val(Text6.text());
    in.tipo = tipoSelecionado();
    in.pontoAx = ui::val(Text7.text());
    in.pontoAy = ui::val(Text8.text());
    in.pontoP = ui::val(Text9.text());
    in.linhaAx = ui::val(Text10.text());
    in.linhaP = ui::val(Text11.text());
    in.areaAx = ui::val(Text12.text());
    in.areaAy = ui::val(Text13.text());
    in.areaBx = ui::val(Text14.text());
    in.areaBy = ui::val(Text15.text());
    in.areaP = ui::val(Text16.text());
    return in;
}

void Form23::Command1_Click()
{
    app().hide("FormAjuda");
    const SlabLoadsInput in = entrada();
    if (showStops(*this, verificaLajeCargasDiversas(in)))
        return;
    // Worked out in a local so that a refusal below leaves Estado with the values of the last
    // accepted run.
    const SlabLoadsState s = calculaLajeCargasDiversas(in);
    if (const auto refusal = verificaResultadoCargasDiversas(s)) {
        showMessage(*this, *refusal);
        focusNamed(*this, refusal->focus);
        return;
    }
    // Results below 1E+21 but too wide for their boxes (the report prints the boxes as they stand,
    // past the page's edge) are refused, the earlier results kept.
    app::EscritaDeResultados escrita(*this);
    auto& janela = escrita.janela<Form23b>("Form23b");
    // The lambda holds s and janela by reference, so it must run before this method returns.
    escrita.acao([&] {
        Estado = s;
        // Keeps the data from being edited beside results they would no longer match; Form23b
        // enables this window again on "&Voltar" and on closing.
        setEnabled(false);
        app().show(janela);
    });
    janela.escreveResultados(escrita, s);
    escrita.grava(makeMessage(SlabMessageId::ResultTooLarge, "Text6"));
}

} // namespace zirta::slabs
