#include "beams/windows/Form5.h"

#include <cmath>
#include <string>

#include "beams/core/ServiceabilityChecks.h"
#include "beams/core/Shear.h"
#include "beams/windows/Form7.h"
#include "shared/KeyFilters.h"
#include "toolkit/ClassicText.h"

namespace zirta::beams {

using namespace designwindow;

namespace {

// The stirrup diameters offered (mm); the user must pick one.
constexpr const char* kDiametros[] = {"5.0", "6.0", "6.3", "7.0", "8.0", "9.5"};

} // namespace

Form5::Form5(ui::Application& app) : app::ModuleWindow(app)
{
    setCaption(" ZIRTA ");
    setBorderStyle(ui::BorderStyle::FixedSingle);
    setMaxButton(false);
    setClientSize(10200, 6360);
    setReportKey("Form5");
    setHelpDocument("C:/zirta/ajuda/Ajuda5.rtf");
    // The closing handler runs on every unloading, "Início" included, and shows the main window.
    setInicioShowsMainWindow(true);

    titleLabel(Label1, 9960, " DIMENSIONAMENTO AO ESFORÇO CORTANTE");

    // Materials: concrete and stirrup steel.
    Frame1.move(120, 960, 3000, 1140);
    Frame1.setCaption("Materiais");
    fieldLabel(Label2, 120, 330, 1380, "fck(MPa)=");
    inputBox(Text1, 1620, 300, 1095, 0, "20");
    fieldLabel(Label3, 120, 750, 1380, "fyk(MPa)=");
    inputBox(Text2, 1620, 720, 1095, 0, "600");

    // Partial safety coefficients, under the materials.
    coefficientsFrame(Frame2, {Label4, Label5, Label6, Text13}, {Label7, Label8, Label9, Text14},
                      {Label10, Label11, Label12, Text15});
    Frame2.move(120, 2220, 3000, 1560);
    for (ui::TextBox* box : {&Text13, &Text14, &Text15})
        box->setMaxLength(0);

    // Section: web width and effective depth, and a fixed sketch of a stirruped section.
    Frame3.move(3240, 960, 3600, 3000);
    Frame3.setCaption("Seção");
    fieldLabel(Label13, 120, 330, 1380, "bw(cm)=");
    inputBox(Text3, 1620, 300, 1095, 0, "20");
    fieldLabel(Label14, 120, 750, 1380, "d(cm)=");
    inputBox(Text4, 1620, 720, 1095, 0, "36");
    Shape1.setShape(ui::Shape::Rectangle);
    Shape1.move(960, 1200, 900, 1200);
    Shape2.setShape(ui::Shape::RoundedRectangle);
    Shape2.move(1050, 1290, 720, 1020);
    sketchBar(Shape3, 1170, 1410);
    sketchBar(Shape4, 1650, 1410);
    sketchBar(Shape5, 1170, 2190);
    sketchBar(Shape6, 1650, 2190);
    sketchLine(Line1, 2280, 1200, 2280, 2190);  // d, from the top face to the tension bars
    sketchLine(Line2, 2190, 1200, 2370, 1200);
    sketchLine(Line3, 2190, 2190, 2370, 2190);
    sketchLine(Line4, 1860, 1200, 2190, 1200, true);
    sketchLine(Line5, 1740, 2190, 2190, 2190, true);
    sketchLine(Line6, 960, 2580, 1860, 2580);  // bw, under the section
    sketchLine(Line7, 960, 2490, 960, 2670);
    sketchLine(Line8, 1860, 2490, 1860, 2670);
    sketchLabel(Label15, 1260, 2610, 360, "bw");
    sketchLabel(Label16, 2370, 1560, 240, "d");

    // Stirrup diameter, mm: nothing chosen when the window opens.
    Frame5.move(6960, 960, 3120, 3000);
    Frame5.setCaption("Diâmetro dos estribos");
    List1.move(720, 420, 1680, 1380);
    for (const char* item : kDiametros)
        List1.addItem(item);
    List1.setToolTipText("Consulte a Ajuda para ver os diâmetros comerciais");

    // Service shear force.
    Frame4.move(120, 4080, 3000, 900);
    Frame4.setCaption("Esforço cortante de serviço");
    fieldLabel(Label17, 120, 420, 1380, "Vk(kN)=");
    inputBox(Text5, 1620, 390, 1095, 0, "");

    Command1.move(840, 5280, 1575, 495);
    Command1.setCaption("&CALCULAR");
    Command1.setToolTipText("Realizar o dimensionamento");
    // As every calculate button of the program, Enter presses it.
    setDefaultButton(&Command1);

    // Results.
    Frame6.move(3240, 4080, 6840, 2040);
    Frame6.setCaption("RESPOSTA");
    fieldLabel(Label18, 120, 330, 3600, "Armadura: Asw(cm2/m)=");
    resultBox(Text6, 3840, 300);
    fieldLabel(Label19, 120, 750, 3600, "Diâmetro dos estribos (mm)=");
    resultBox(Text7, 3840, 720);
    fieldLabel(Label20, 120, 1170, 3600, "Espaçamento (cm)=");
    resultBox(Text8, 3840, 1140);
    fieldLabel(Label21, 120, 1590, 3600, "Ramos=");
    resultBox(Text9, 3840, 1560);

    // Handlers: every input box takes decimal digits and the point only.
    Command1.Click = [this] { Command1_Click(); };
    for (ui::TextBox* box : {&Text1, &Text2, &Text3, &Text4, &Text5, &Text13, &Text14, &Text15})
        box->KeyPress = [this](int& k) { filterKey(this->app(), k, shared::FiltraDecimal); };

    // Tab goes in reading order: the section's boxes, then the stirrup list beside them.
    setTabOrder({&Text1, &Text2, &Text13, &Text14, &Text15, &Text3, &Text4, &List1, &Text5, &Command1, &Text6,
                 &Text7, &Text8, &Text9});
}

void Form5::Form_Load()
{
    ModuleWindow::Form_Load();
    // Start-up choices: fck, and the steel class of the stirrups as fyk; the user may overwrite them.
    const app::Materiais m = app::leMateriais(app());
    if (const double fck = ui::val(m.fck); fck > 0)
        Text1.setText(ui::plainText(fck));
    if (const auto fyk = m.fykEstribos())
        Text2.setText(std::to_string(*fyk));
}

void Form5::Command1_Click()
{
    for (ui::TextBox* box : {&Text6, &Text7, &Text8, &Text9})
        box->setText(" ");

    ShearInput in;
    in.fck = ui::val(Text1.text());
    in.fyk = ui::val(Text2.text());
    in.bw = ui::val(Text3.text());
    in.d = ui::val(Text4.text());
    in.vk = ui::val(Text5.text());
    in.gammaC = ui::val(Text13.text());
    in.gammaS = ui::val(Text14.text());
    in.gammaF = ui::val(Text15.text());
    in.diameter = ui::valSelected(List1.items(), List1.listIndex());

    if (showStops(*this, checkShearInputs(in)))
        return;
    const auto design =
        DimensionaCortante(in.fck, in.fyk, in.bw, in.d, in.vk, in.gammaC, in.gammaS, in.gammaF);
    if (!design) {
        showRefusal(*this, design.refusal());
        return;
    }
    const double smax = EspacamentoMaximoEstribos(design->tauWd, design->tauWu, in.d);
    const auto stirrups = ArranjaEstribos(design->asw, in.diameter, smax);
    if (!stirrups) {
        showRefusal(*this, stirrups.refusal());
        return;
    }

    // The spacing is shown in whole centimetres, rounded down (12.01 shows 12). A result too wide for
    // its box (the report prints the boxes as they stand, past the page's edge) is refused like one
    // beyond the range; the boxes stay blank.
    using app::Grandeza;
    app::EscritaDeResultados escrita(*this);
    escrita.caixa(Text6, ui::ArredondaResultado(design->asw), Grandeza::Medida);
    escrita.caixa(Text7, ui::plainText(in.diameter), Grandeza::Diametro);
    escrita.caixa(Text8, std::to_string(static_cast<long long>(std::floor(stirrups->s))), Grandeza::Contagem);
    escrita.caixa(Text9, std::to_string(stirrups->legs), Grandeza::Contagem);
    if (!escrita.grava(resultadosGrandesServico()))
        return;
    Toolbar1.button("Imprimir").setEnabled(true);
}

} // namespace zirta::beams
