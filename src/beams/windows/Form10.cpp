#include "beams/windows/Form10.h"

#include <string>

#include "beams/core/BendingModel.h"
#include "beams/core/SectionDesign.h"
#include "beams/windows/Form7.h"
#include "shared/KeyFilters.h"
#include "shared/ProgramState.h"
#include "toolkit/ClassicText.h"

namespace zirta::beams {

using namespace designwindow;

Form10::Form10(ui::Application& app) : app::ModuleWindow(app)
{
    setCaption(" ZIRTA");
    setBorderStyle(ui::BorderStyle::FixedSingle);
    setMaxButton(false);
    setClientSize(10920, 7080);
    setUnloadOrder({"Form10c", "Form10b", "FormAjuda", "Form10", "Form0b"});
    setReportKey("Form10");
    setHelpDocument("C:/zirta/ajuda/Ajuda10.rtf");

    titleLabel(Label1, 10680, " DIMENSIONAMENTO À FLEXÃO SIMPLES NORMAL DE SEÇÕES T ");

    // Materials and partial safety coefficients.
    materialsFrame(Frame1, Label2, Text1, Label3, Text2, Label4, Text3);
    coefficientsFrame(Frame2, {Label5, Label6, Label7, Text13}, {Label8, Label9, Label10, Text14},
                      {Label11, Label12, Label13, Text15});

    // Section: bf, hf, bw in the upper row, h, d, d' in the lower one.
    Frame3.move(3240, 960, 4320, 1560);
    Frame3.setCaption("Dimensões");
    fieldLabel(Label14, 60, 450, 720, "bf(cm)=");
    inputBox(Text4, 840, 420, 600, 6, "60");
    fieldLabel(Label15, 1480, 450, 720, "hf(cm)=");
    inputBox(Text5, 2260, 420, 600, 6, "9");
    fieldLabel(Label16, 2900, 450, 720, "bw(cm)=");
    inputBox(Text6, 3680, 420, 600, 6, "12");
    fieldLabel(Label17, 60, 990, 720, "h(cm)=");
    inputBox(Text7, 840, 960, 600, 6, "40");
    fieldLabel(Label18, 1480, 990, 720, "d(cm)=");
    inputBox(Text8, 2260, 960, 600, 6, "36");
    fieldLabel(Label19, 2900, 990, 720, "d'(cm)=");
    inputBox(Text9, 3680, 960, 600, 6, "4");

    // Service moment.
    Frame4.move(3240, 2640, 4320, 1560);
    Frame4.setCaption("Momento fletor de serviço");
    fieldLabel(Label20, 360, 690, 1500, "Mk(kNm)=");
    inputBox(Text10, 1980, 660, 1095, 8, "");

    // Ductility criterion, redistribution, exposure class.
    designListFrames(Frame5, Label21, List2, Frame6, Label22, List3, Frame7, Label23, List6, 4440, 2520, 2880);

    // Buttons.
    Command3.move(6840, 5940, 1575, 495);
    Command3.setCaption("&CALCULAR");
    Command3.setToolTipText("Realizar o dimensionamento");
    setDefaultButton(&Command3);
    Command4.move(8880, 5940, 1575, 495);
    Command4.setCaption("Detalhamento");
    Command4.setToolTipText("Detalhar as armaduras da viga");

    // Results.
    Frame8.move(120, 5760, 6120, 1200);
    Frame8.setCaption("RESPOSTA");
    fieldLabel(Label24, 120, 330, 3600, "Armadura tracionada: As(cm2)=");
    resultBox(Text11, 3840, 300);
    fieldLabel(Label25, 120, 750, 3600, "Armadura comprimida: A's(cm2)=");
    resultBox(Text12, 3840, 720);

    // Sketch: the T outline (flange 240..1740 by 600..1020, web 750..1230 down to 2760), two bars
    // of A's under the top face, two of As above the bottom face, and the dimensions.
    Frame9.move(7680, 960, 3120, 3240);
    Frame9.setCaption("Seção");
    sketchLine(Line1, 240, 600, 1740, 600);
    sketchLine(Line2, 1740, 600, 1740, 1020);
    sketchLine(Line3, 1740, 1020, 1230, 1020);
    sketchLine(Line4, 1230, 1020, 1230, 2760);
    sketchLine(Line5, 1230, 2760, 750, 2760);
    sketchLine(Line6, 750, 2760, 750, 1020);
    sketchLine(Line7, 750, 1020, 240, 1020);
    sketchLine(Line8, 240, 1020, 240, 600);
    sketchBar(Shape1, 870, 840);
    sketchBar(Shape2, 1110, 840);
    sketchBar(Shape3, 870, 2520);
    sketchBar(Shape4, 1110, 2520);
    sketchLine(Line9, 240, 360, 1740, 360);  // bf
    sketchLine(Line10, 240, 270, 240, 450);
    sketchLine(Line11, 1740, 270, 1740, 450);
    sketchLine(Line12, 120, 600, 120, 1020);  // hf
    sketchLine(Line13, 60, 600, 180, 600);
    sketchLine(Line14, 60, 1020, 180, 1020);
    sketchLine(Line15, 2040, 600, 2040, 2760);  // h
    sketchLine(Line16, 1950, 600, 2130, 600);
    sketchLine(Line17, 1950, 2760, 2130, 2760);
    sketchLine(Line18, 2460, 600, 2460, 2520);  // d
    sketchLine(Line19, 2370, 600, 2550, 600);
    sketchLine(Line20, 2370, 2520, 2550, 2520);
    sketchLine(Line21, 2880, 600, 2880, 840);  // d'
    sketchLine(Line22, 2790, 600, 2970, 600);
    sketchLine(Line23, 2790, 840, 2970, 840);
    sketchLine(Line24, 750, 2940, 1230, 2940);  // bw
    sketchLine(Line25, 750, 2850, 750, 3030);
    sketchLine(Line26, 1230, 2850, 1230, 3030);
    sketchLine(Line27, 1740, 600, 2790, 600, true);   // extension of the top face
    sketchLine(Line28, 1185, 840, 2790, 840, true);   // row of A's
    sketchLine(Line29, 1230, 2520, 2370, 2520, true); // row of As
    sketchLine(Line30, 1230, 2760, 1950, 2760, true); // bottom face
    sketchLabel(Label26, 870, 120, 300, "bf");
    sketchLabel(Label27, 60, 1080, 300, "hf");
    sketchLabel(Label28, 2100, 1680, 240, "h");
    sketchLabel(Label29, 2520, 1560, 240, "d");
    sketchLabel(Label30, 2790, 900, 300, "d'");
    sketchLabel(Label31, 1320, 2820, 360, "bw");
    sketchLabel(Label32, 300, 2400, 420, "As");
    sketchLabel(Label33, 330, 720, 420, "A's");

    // Handlers. Every box takes digits and the point only: the flange must be in compression, so
    // the moment is never negative here.
    Command3.Click = [this] { Command3_Click(); };
    Command4.Click = [this] { Command4_Click(); };
    for (ui::TextBox* box : {&Text1, &Text2, &Text3, &Text13, &Text14, &Text15, &Text4, &Text5,
                             &Text6, &Text7, &Text8, &Text9, &Text10})
        box->KeyPress = [this](int& k) { filterKey(this->app(), k, shared::FiltraDecimal); };

    // Tab goes in reading order: the results before the buttons beside them.
    setTabOrder({&Text1, &Text2, &Text3, &Text13, &Text14, &Text15, &Text4, &Text5, &Text6, &Text7, &Text8,
                 &Text9, &Text10, &List2, &List3, &List6, &Text11, &Text12, &Command3, &Command4});
}

void Form10::Form_Load()
{
    ModuleWindow::Form_Load();
    // Material values of the start-up choices; the user may overwrite them.
    copyMaterials(app(), Text1, Text2, Text3);
    List2.setListIndex(0);
    List3.setListIndex(0);
    Command4.setEnabled(false);
}

void Form10::Command3_Click()
{
    Text11.setText(" ");
    Text12.setText(" ");
    calcula(*this, entrada(), checkTSectionDesignInputs, designTSection, Text11, Text12, Command4);
}

TSectionDesignInput Form10::entrada() const
{
    TSectionDesignInput in;
    in.fck = ui::val(Text1.text());
    in.fyk = ui::val(Text2.text());
    in.es = ui::val(Text3.text());
    in.gammaC = ui::val(Text13.text());
    in.gammaS = ui::val(Text14.text());
    in.gammaF = ui::val(Text15.text());
    in.bf = ui::val(Text4.text());
    in.hf = ui::val(Text5.text());
    in.bw = ui::val(Text6.text());
    in.h = ui::val(Text7.text());
    in.d = ui::val(Text8.text());
    in.dPrime = ui::val(Text9.text());
    in.mk = ui::val(Text10.text());
    in.criterio = List2.text();
    in.beta = ui::valSelected(List3.items(), List3.listIndex());
    in.classe = exposureClass(List6);
    return in;
}

void Form10::Command4_Click()
{
    // The bar arrangement takes this window's place, with the rounded results as shown.
    handResults(*this, "Form10b", Text11.text(), Text12.text());
}

} // namespace zirta::beams
