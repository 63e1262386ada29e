#include "slabs/windows/Form24d.h"

#include <charconv>
#include <cmath>
#include <string>

#include "shared/KeyFilters.h"
#include "slabs/windows/Form24e.h"
#include "slabs/windows/SlabWindowParts.h"
#include "toolkit/ClassicText.h"

namespace zirta::slabs {

using namespace slabwindow;

namespace {

// A result box shows its value with the display rounding as plain decimal text. Absurd but admitted
// data (a radius of 9999 m on a slab 0.01 cm thick, with the minimum-thickness and modulus questions
// answered to go on) give deflections beyond 1E+21 mm: those are written out in full.
std::string textoResultado(double x) { return ui::ArredondaResultado(x); }

} // namespace

Form24d::Form24d(ui::Application& app) : app::ModuleWindow(app)
{
    setCaption(" ZIRTA");
    setBorderStyle(ui::BorderStyle::FixedSingle);
    setMaxButton(false);
    setClientSize(8280, 6480);
    setReportKey("Form24e");
    setHelpDocument("C:/zirta/ajuda/Ajuda24d.rtf");
    setUnloadOrder({"Form24e", "FormAjuda", "Form24d", "Form0b"});

    titleLabel(Label1, 8040, "LAJES CIRCULARES - CARGA UNIFORME");

    Frame1.move(120, 960, 3960, 1620);
    Frame1.setCaption("Concreto");
    fieldLabel(Label2, 120, 330, 2100, "fck(MPa)=");
    inputBox(Text1, 2340, 300, 1095, 2, "");
    fieldLabel(Label3, 120, 750, 2100, "Ecs (MPa)=");
    inputBox(Text2, 2340, 720, 1095, 5, "");
    fieldLabel(Label4, 120, 1170, 1680, "coeficiente de fluência:");
    // The Greek phi of the creep coefficient.
    sketchLabel(Label5, 1890, 1170, 360, "φ=");
    inputBox(Text3, 2340, 1140, 1095, 3, "2.5");

    Frame2.move(120, 2700, 3960, 1620);
    Frame2.setCaption("Cargas (kN/m2)");
    fieldLabel(Label6, 120, 330, 2100, "Permanente=");
    inputBox(Text4, 2340, 300, 1095, 5, "");
    fieldLabel(Label7, 120, 750, 2100, "Acidental=");
    inputBox(Text5, 2340, 720, 1095, 5, "");
    sketchLabel(Label8, 840, 1200, 2400, "(Incluir o peso próprio)");

    Frame3.move(4200, 960, 3960, 780);
    Frame3.setCaption("Raio (m)");
    fieldLabel(Label9, 120, 330, 2100, "R =");
    inputBox(Text6, 2340, 300, 1095, 4, "");

    Frame4.move(4200, 1800, 3960, 780);
    Frame4.setCaption("Espessura da laje");
    fieldLabel(Label10, 120, 330, 2100, "h (cm)=");
    inputBox(Text8, 2340, 300, 1095, 4, "");

    Frame5.move(4200, 2700, 3960, 2760);
    Frame5.setCaption("Condições de contorno");
    Option1.move(180, 360, 2280, 255);
    Option1.setCaption("Simplesmente apoiada");
    Option2.move(180, 720, 2280, 255);
    Option2.setCaption("Engastada");
    // The slab seen from above with its radius.
    Shape1.setShape(ui::Shape::Circle);
    Shape1.move(1320, 1080, 1560, 1560);
    sketchBar(Shape2, 2100, 1860);
    sketchLine(Line1, 2100, 1860, 2880, 1860);
    sketchLabel(Label11, 2400, 1590, 240, "R");

    Command1.move(1200, 4680, 1815, 495);
    Command1.setCaption("&CALCULAR");
    Command1.setToolTipText("Calcular esforços e flecha");
    setDefaultButton(&Command1);

    Command1.Click = [this] { Command1_Click(); };
    for (ui::TextBox* box : {&Text1, &Text2, &Text3, &Text4, &Text5, &Text6, &Text8})
        box->KeyPress = [this](int& k) { filterKey(this->app(), k, shared::FiltraDecimal); };

    // Tab goes in reading order: concrete, radius and thickness in the upper row, then the loads with
    // "&CALCULAR" below them, then the support condition on the right.
    setTabOrder({&Text1, &Text2, &Text3, &Text6, &Text8, &Text4, &Text5, &Command1, &Option1, &Option2});
}

void Form24d::Form_Load()
{
    ModuleWindow::Form_Load();
    const app::Materiais m = app::leMateriais(app());
    Text1.setText(ui::plainText(ui::val(m.fck)));
    // The five-character box keeps the integer part of the modulus.
    Text2.setText(ui::plainText(m.EcsInicial));
    Option1.setValue(true);
}

void Form24d::Command1_Click()
{
    app().hide("FormAjuda");

    CircularSlabInput in;
    in.fck = ui::val(Text1.text());
    in.ecs = ui::val(Text2.text());
    in.fi = ui::val(Text3.text());
    in.g = ui::val(Text4.text());
    in.q = ui::val(Text5.text());
    in.R = ui::val(Text6.text());
    in.h = ui::val(Text8.text());
    if (showStops(*this, verificaLajeCircular(in)))
        return;

    // Results written in full whose text cannot stand whole in their boxes (the report prints the
    // boxes as they stand, past the page's edge) are refused before the module's state or the result
    // window changes: the slab is computed once, on a copy of the module's state kept when the
    // results are written.
    LajeCircular nova = Laje;
    aplicaEntradas(nova, in);
    app::EscritaDeResultados escrita(*this);
    auto& r = escrita.janela<Form24e>("Form24e");
    auto caixa = [&](ui::TextBox& t, double v) { escrita.caixa(t, textoResultado(v), app::Grandeza::Laje); };
    escrita.acao([&] { Laje = nova; });
    if (Option1.value()) {
        CalculaLajeCircularApoiada(nova);
        escrita.acao([&] {
            setEnabled(false);
            r.show();
            r.Frame1.setVisible(true);
        });
        caixa(r.Text1, nova.Mr);
        caixa(r.Text2, nova.Mc);
        caixa(r.Text3, nova.Mres);
        caixa(r.Text8, nova.W);
        caixa(r.Text9, nova.Wadm);
    }
    if (Option2.value()) {
        CalculaLajeCircularEngastada(nova);
        escrita.acao([&] {
            setEnabled(false);
            r.show();
            r.Frame3.setVisible(true);
        });
        caixa(r.Text6, nova.Mr);
        caixa(r.Text5, nova.Mc);
        caixa(r.Text4, nova.Mres);
        caixa(r.Text7, nova.Mer);
        caixa(r.Text8, nova.W);
        caixa(r.Text9, nova.Wadm);
    }
    focusFirstResult(escrita, r);
    escrita.grava(makeMessage(SlabMessageId::ResultTooLarge, "Text8"));
}

} // namespace zirta::slabs
