#include "beams/windows/Form6.h"

#include <cmath>
#include <string>
#include <utility>

#include "beams/core/ServiceabilityChecks.h"
#include "beams/core/Torsion.h"
#include "beams/windows/Form6b.h"
#include "beams/windows/Form7.h"
#include "shared/KeyFilters.h"
#include "toolkit/ClassicText.h"

namespace zirta::beams {

using namespace designwindow;

namespace {

// The stirrup diameters offered (mm); the user must pick one.
constexpr const char* kDiametrosEstribo[] = {"5.0", "6.0", "6.3", "7.0", "8.0", "9.5"};

} // namespace

Form6::Form6(ui::Application& app) : app::ModuleWindow(app)
{
    setCaption(" ZIRTA");
    setBorderStyle(ui::BorderStyle::FixedSingle);
    setMaxButton(false);
    setClientSize(10200, 7080);
    // "Novo", "Início" and closing unload the help viewer, the result window, this window and the
    // backdrop, in this order.
    setSubWindows({"Form6b"});
    setHelpDocument("C:/zirta/ajuda/Ajuda6.rtf");
    // The closing handler runs on every unloading, "Início" included, and shows the main window.
    setInicioShowsMainWindow(true);

    titleLabel(Label1, 9960, " DIMENSIONAMENTO À TORÇÃO COM FLEXÃO -  SEÇÕES RETANGULARES ");

    // Materials and partial safety coefficients; no length limit on the boxes.
    materialsFrame(Frame1, Label2, Text1, Label3, Text2, Label4, Text3);
    coefficientsFrame(Frame2, {Label5, Label6, Label7, Text4}, {Label8, Label9, Label10, Text5},
                      {Label11, Label12, Label13, Text6});
    for (ui::TextBox* box : {&Text1, &Text2, &Text3, &Text4, &Text5, &Text6})
        box->setMaxLength(0);

    // Section: b, h and d', and a fixed sketch with bars at both faces.
    Frame3.move(3240, 960, 3600, 3480);
    Frame3.setCaption("Dimensões da seção");
    fieldLabel(Label14, 120, 330, 1380, "b(cm)=");
    inputBox(Text7, 1620, 300, 1095, 0, "25");
    fieldLabel(Label15, 120, 750, 1380, "h(cm)=");
    inputBox(Text8, 1620, 720, 1095, 0, "40");
    fieldLabel(Label16, 120, 1170, 1380, "d'(cm)=");
    inputBox(Text9, 1620, 1140, 1095, 0, "4");
    Shape1.setShape(ui::Shape::Rectangle);
    Shape1.move(1200, 1680, 780, 1200);
    sketchBar(Shape2, 1380, 1860);
    sketchBar(Shape3, 1800, 1860);
    sketchBar(Shape4, 1380, 2700);
    sketchBar(Shape5, 1800, 2700);
    sketchLine(Line1, 2280, 1680, 2280, 2880);  // h
    sketchLine(Line2, 2190, 1680, 2370, 1680);
    sketchLine(Line3, 2190, 2880, 2370, 2880);
    sketchLine(Line4, 2700, 1680, 2700, 2700);  // d
    sketchLine(Line5, 2610, 1680, 2790, 1680);
    sketchLine(Line6, 2610, 2700, 2790, 2700);
    sketchLine(Line7, 3120, 1680, 3120, 1860);  // d' at the top
    sketchLine(Line8, 3030, 1680, 3210, 1680);
    sketchLine(Line9, 3030, 1860, 3210, 1860);
    sketchLine(Line10, 3120, 2700, 3120, 2880);  // d' at the bottom
    sketchLine(Line11, 3030, 2700, 3210, 2700);
    sketchLine(Line12, 3030, 2880, 3210, 2880);
    sketchLine(Line13, 1980, 1680, 3030, 1680, true);  // extension of the top face
    sketchLine(Line14, 1980, 1860, 3030, 1860, true);  // row of A's
    sketchLine(Line15, 1980, 2700, 3030, 2700, true);  // row of As
    sketchLine(Line16, 1980, 2880, 3030, 2880, true);  // bottom face
    sketchLine(Line17, 1200, 3120, 1980, 3120);        // b
    sketchLine(Line18, 1200, 3030, 1200, 3210);
    sketchLine(Line19, 1980, 3030, 1980, 3210);
    sketchLabel(Label17, 2340, 2160, 240, "h");
    sketchLabel(Label18, 1530, 3150, 240, "b");
    sketchLabel(Label19, 2760, 2100, 240, "d");
    sketchLabel(Label20, 3240, 1650, 300, "d'");
    sketchLabel(Label21, 3240, 2670, 300, "d'");
    sketchLabel(Label22, 720, 2580, 420, "As");
    sketchLabel(Label23, 720, 1740, 420, "A's");

    // Stirrup diameter, mm: nothing chosen when the window opens.
    Frame5.move(6960, 960, 3120, 3480);
    Frame5.setCaption("Diâmetro dos estribos");
    List1.move(720, 420, 1680, 1380);
    for (const char* item : kDiametrosEstribo)
        List1.addItem(item);
    List1.setToolTipText("Consulte a Ajuda para ver os diâmetros comerciais");

    // Service forces.
    Frame4.move(120, 4560, 4800, 1560);
    Frame4.setCaption("Esforços de serviço");
    fieldLabel(Label24, 120, 330, 2820, "Momento fletor: Mk (kNm)=");
    inputBox(Text10, 3060, 300, 1500, 0, "");
    fieldLabel(Label25, 120, 750, 2820, "Esforço cortante: Vk (kN)=");
    inputBox(Text11, 3060, 720, 1500, 0, "");
    fieldLabel(Label26, 120, 1170, 2820, "Momento torçor: Tk (kNm)=");
    inputBox(Text12, 3060, 1140, 1500, 0, "");

    // Ductility criterion and redistribution coefficient.
    Frame6.move(5040, 4560, 2460, 1560);
    Frame6.setCaption("Ductilidade");
    fieldLabel(Label27, 120, 390, 780, "xlim/d = ");
    List2.move(960, 330, 1380, 840);
    Frame7.move(7620, 4560, 2460, 1560);
    Frame7.setCaption("Coeficiente de redistribuição");
    fieldLabel(Label28, 120, 390, 780, "Beta=");
    List3.move(960, 330, 1380, 840);
    for (std::string_view item : {kCriterioCeb, kCriterioNbr, kCriterioBalanceada})
        List2.addItem(std::string(item));
    List2.setToolTipText("Critério de ductilidade. Consulte a Ajuda.");
    for (const char* item : {"1.00", "0.95", "0.90", "0.85", "0.80", "0.75"})
        List3.addItem(item);
    List3.setToolTipText("Coeficiente de redistribuição de momentos. Consulte a Ajuda.");

    Command1.move(4312, 6360, 1575, 495);
    Command1.setCaption("&CALCULAR");
    Command1.setToolTipText("Realizar o dimensionamento");
    // As every calculate button of the program, Enter presses it.
    setDefaultButton(&Command1);

    // Handlers: every input box takes decimal digits and the point only.
    Command1.Click = [this] { Command1_Click(); };
    for (ui::TextBox* box : {&Text1, &Text2, &Text3, &Text4, &Text5, &Text6, &Text7, &Text8, &Text9, &Text10,
                             &Text11, &Text12})
        box->KeyPress = [this](int& k) { filterKey(this->app(), k, shared::FiltraDecimal); };
    // The report is asked for from the result window: "Imprimir" of this toolbar does nothing.
    Toolbar1.ButtonClick = [this](ui::ToolbarButton& b) {
        if (b.key() != "Imprimir")
            Toolbar1_ButtonClick(b);
    };

    // Tab goes in reading order: the upper row (materials, coefficients, section, stirrups), then the lower one.
    setTabOrder({&Text1, &Text2, &Text3, &Text4, &Text5, &Text6, &Text7, &Text8, &Text9, &List1, &Text10,
                 &Text11, &Text12, &List2, &List3, &Command1});
}

void Form6::Form_Load()
{
    ModuleWindow::Form_Load();
    // Start-up choices: fck, the class of the other reinforcement as fyk and the steel modulus.
    copyMaterials(app(), Text1, Text2, Text3);
    List2.setListIndex(0);
    List3.setListIndex(0);
}

void Form6::Command1_Click()
{
    TorsionInput in;
    in.fck = ui::val(Text1.text());
    in.fyk = ui::val(Text2.text());
    in.es = ui::val(Text3.text());
    in.gammaC = ui::val(Text4.text());
    in.gammaS = ui::val(Text5.text());
    in.gammaF = ui::val(Text6.text());
    in.b = ui::val(Text7.text());
    in.h = ui::val(Text8.text());
    in.dPrime = ui::val(Text9.text());
    in.mk = ui::val(Text10.text());
    in.vk = ui::val(Text11.text());
    in.tk = ui::val(Text12.text());
    in.diameter = ui::valSelected(List1.items(), List1.listIndex());
    in.criterio = List2.text();
    in.beta = ui::valSelected(List3.items(), List3.listIndex());

    // A calculation that stops writes nothing: the result window keeps the last results.
    if (showStops(*this, checkTorsionInputs(in)))
        return;
    const auto result = DimensionaTorcao(in);
    if (!result) {
        showRefusal(*this, result.refusal());
        return;
    }

    // Areas too wide for their boxes (a moment of 57 digits gives areas of as many; the report prints
    // the boxes as they stand, past the page's edge) are refused, the last results kept. The spacing
    // in whole centimetres, rounded down; it is positive and at most 30 cm.
    const TorsionNumbers n = numerosTorcao(*result, in.diameter);
    using app::Grandeza;
    app::EscritaDeResultados escrita(*this);
    auto& r = escrita.janela<Form6b>("Form6b");
    const std::pair<ui::TextBox*, double> areas[] = {{&r.Text1, n.as},   {&r.Text2, n.asPrime}, {&r.Text3, n.asl},
                                                     {&r.Text7, n.aswV}, {&r.Text8, n.aswT},    {&r.Text4, n.as1},
                                                     {&r.Text5, n.as2},  {&r.Text6, n.as3}};
    for (const auto& [box, v] : areas)
        escrita.caixa(*box, ui::ArredondaResultado(v), Grandeza::Medida);
    escrita.caixa(r.Text9, ui::plainText(n.diameter), Grandeza::Diametro);
    escrita.caixa(r.Text10, std::to_string(static_cast<long long>(std::floor(n.spacing))), Grandeza::Contagem);
    escrita.caixa(r.Text11, std::to_string(n.legs), Grandeza::Contagem);
    if (!escrita.grava(resultadosGrandesServico()))
        return;

    hide();
    app::mostraJanela(app(), "Form0b");
    r.show();
}

} // namespace zirta::beams
