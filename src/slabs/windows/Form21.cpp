/*
 * Checks whether a solid slab needs shear reinforcement near its support. A press of the button
 * blanks the result boxes, gathers the inputs into a SlabShearInput and hands them to
 * verificaCisalhamentoLaje. Stops reported by the check are shown and end the calculation;
 * otherwise both stresses and the verdict go through a single EscritaDeResultados, and printing is
 * enabled once that has accepted them. Apart from what the boxes show, the window keeps just the
 * text of the chosen steel share from one calculation to the next.
 */
#include "slabs/windows/Form21.h"

#include "shared/KeyFilters.h"
#include "slabs/windows/SlabWindowParts.h"
#include "toolkit/ClassicText.h"

namespace zirta::slabs {

using namespace slabwindow;

Form21::Form21(ui::Application& app) : app::ModuleWindow(app)
{
    setCaption(" ZIRTA ");
    setBorderStyle(ui::BorderStyle::FixedSingle);
    setMaxButton(false);
    setClientSize(9480, 6840);
    setReportKey("Form21");
    setHelpDocument("C:/zirta/ajuda/Ajuda21.rtf");

    titleLabel(Label1, 9240, " VERIFICAÇÃO DA NECESSIDADE DE ESTRIBOS NAS LAJES MACIÇAS ");

    Frame1.move(120, 960, 3000, 780);
    Frame1.setCaption("Concreto");
    fieldLabel(Label2, 120, 360, 1380, "fck(MPa)=");
    inputBox(Text1, 1620, 330, 1095, 2, "20");

    Frame2.move(120, 1860, 3000, 780);
    Frame2.setCaption("Esforço cortante de serviço");
    fieldLabel(Label3, 120, 360, 1380, "Vk(kN/m)=");
    inputBox(Text5, 1620, 330, 1095, 5, "");

    Frame3.move(120, 2760, 3000, 780);
    Frame3.setCaption("Coeficiente parcial");
    gammaLabel(Label4, Label5, Label6, 960, 360, "f");
    inputBox(Text15, 1620, 330, 1095, 4, "1.4");

    Frame4.move(3240, 960, 6120, 2580);
    Frame4.setCaption("Armadura que chega ao apoio");
    fieldLabel(Label7, 120, 360, 1380, "d(cm)=");
    inputBox(Text2, 1620, 330, 1095, 4, "6");
    fieldLabel(Label8, 120, 780, 1380, "As (cm2/m)=");
    inputBox(Text3, 1620, 750, 1095, 5, "");
    sketchLabel(Label9, 240, 1260, 5700, "Porcentagem da armadura inferior que chega ao apoio:");
    List1.move(1620, 1620, 2400, 540);
    // The selected text itself, not an index, reaches the check as parcela, so the wording of
    // these items is part of the input and not just a caption.
    List1.addItem(std::string(kMenorQue50));
    List1.addItem(std::string(kMaiorOuIgual50));

    // Sketch: slab end on its support, the bottom bars anchored past the face.
    Frame6.move(120, 3660, 5040, 1500);
    Shape1.setShape(ui::Shape::Rectangle);
    Shape1.move(240, 300, 4560, 420);  // slab
    Shape2.setShape(ui::Shape::Rectangle);
    Shape2.move(240, 720, 720, 600);   // support
    // The bars at 630 lie 90 above the slab's bottom face (300 + 420 = 720). They start at 360,
    // inside the support, whose inner face is at 240 + 720 = 960, so they are drawn running 600
    // past it.
    sketchLine(Line1, 360, 630, 4680, 630);  // bottom bars
    sketchLine(Line2, 4440, 300, 4440, 630);  // effective depth d
    sketchLabel(Label13, 4200, 360, 200, "d");
    sketchLabel(Label14, 2280, 390, 600, "As");

    Frame5.move(5280, 3660, 4080, 2280);
    Frame5.setCaption("RESPOSTA");
    fieldLabel(Label10, 120, 390, 1500, "Twd(MPa)=");
    resultBox(Text6, 1740, 360, 1200);
    fieldLabel(Label11, 120, 810, 1500, "Twu1(MPa)=");
    resultBox(Text7, 1740, 780, 1200);
    resultBox(Text4, 120, 1380, 3840);

    Command1.move(1680, 5400, 1815, 495);
    Command1.setCaption("&CALCULAR");
    Command1.setToolTipText("Calcular tensões de cisalhamento ");
    setDefaultButton(&Command1);

    Command1.Click = [this] { Command1_Click(); };
    for (ui::TextBox* box : {&Text1, &Text2, &Text3, &Text5, &Text15})
        box->KeyPress = [this](int& k) { filterKey(this->app(), k, shared::FiltraDecimal); };
}

void Form21::Form_Load()
{
    ModuleWindow::Form_Load();
    // The start-up fck replaces the "20" set in the constructor only when it reads as a positive
    // number.
    if (const double fck = ui::val(app::leMateriais(app()).fck); fck > 0)
        Text1.setText(ui::plainText(fck));
}

void Form21::Command1_Click()
{
    // Blanked before anything is checked, so that a refused calculation does not leave earlier
    // figures beside the new inputs.
    Text6.setText(" ");
    Text7.setText(" ");
    Text4.setText(" ");

    SlabShearInput in;
    in.fck = ui::val(Text1.text());
    in.vk = ui::val(Text5.text());
    in.gammaF = ui::val(Text15.text());
    in.d = ui::val(Text2.text());
    in.as = ui::val(Text3.text());
    in.parcela = List1.text();
    // An incomplete check must carry at least one stop, since the condition below reads
    // stops.back() whenever completed is false. A stop for the missing share still stores the
    // list's text; a different last stop leaves PorcentagemArmadura as it was.
    const SlabShearCheck r = verificaCisalhamentoLaje(in);
    // The list's text is taken once the checks before it have passed.
    if (r.completed || r.checks.stops.back().id == SlabMessageId::NoShareReachingSupport)
        PorcentagemArmadura = in.parcela;
    if (showStops(*this, r.checks))
        return;

    // Stresses too wide for their boxes (the report prints the boxes as they stand, past the page's
    // edge) are refused with the slabs' too-large message, the boxes left blank.
    app::EscritaDeResultados escrita(*this);
    escrita.caixa(Text6, ui::ArredondaResultado(r.tauWd), app::Grandeza::Medida);
    escrita.caixa(Text7, ui::ArredondaResultado(r.tauWu1), app::Grandeza::Medida);
    escrita.caixa(Text4, std::string(r.veredicto()), app::Grandeza::Texto);
    if (!escrita.grava(makeMessage(SlabMessageId::ResultTooLarge, "Text2")))
        return;
    Toolbar1.button("Imprimir").setEnabled(true);
}

} // namespace zirta::slabs
