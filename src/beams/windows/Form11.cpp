/*
 * Collects the data of a T section with given steel layers and shows its design resisting moment.
 * The constructor lays out the boxes and a fixed sketch, and loading fills in the material values.
 * The layer areas and depths live in the grid of Form11b: Command4 opens that window with the
 * layer count, and Command3 later combines its grid with the boxes of this one. The check itself
 * is done by the functions handed to the shared calculation helper.
 */
#include "beams/windows/Form11.h"

#include <string>
#include <utility>

#include "beams/windows/Form11b.h"
#include "beams/windows/Form7.h"
#include "beams/windows/Form9.h"
#include "shared/KeyFilters.h"
#include "toolkit/ClassicText.h"

namespace zirta::beams {

using namespace designwindow;

Form11::Form11(ui::Application& app) : app::ModuleWindow(app)
{
    setClientSize(10320, 5160);
    // The layer window goes first, then the help viewer.
    setUnloadOrder({"Form11b", "FormAjuda", "Form11", "Form0b"});
    setReportKey("Form11");
    setHelpDocument("C:/zirta/ajuda/Ajuda11.rtf");

    titleLabel(Label1, 10080, " VERIFICAÇÃO DE SEÇÕES T SOB FLEXÃO SIMPLES NORMAL");

    // Materials and partial safety coefficients.
    materialsFrame(Frame1, Label2, Text1, Label3, Text2, Label4, Text3);
    // Gamma_c and gamma_s only: the answer is a design moment, and no service moment is entered
    // that would need gamma_f.
    coefficientsFrame(Frame2, {Label5, Label6, Label7, Text13}, {Label8, Label9, Label10, Text14});

    // Section and number of layers.
    Frame3.move(3240, 960, 3600, 2460);
    Frame3.setCaption("Dimensões");
    fieldLabel(Label11, 120, 330, 1680, "bf(cm)=");
    inputBox(Text4, 1920, 300, 1095, 6, "60");
    fieldLabel(Label12, 120, 750, 1680, "hf(cm)=");
    inputBox(Text5, 1920, 720, 1095, 6, "9");
    fieldLabel(Label13, 120, 1170, 1680, "bw(cm)=");
    inputBox(Text6, 1920, 1140, 1095, 6, "12");
    Label14.move(240, 1620, 3240, 255);
    Label14.setCaption("Número de camadas de armadura:");
    fieldLabel(Label15, 120, 2010, 1680, "n=");
    // Starts empty, unlike the section boxes with their ready values, so the user has to state the
    // number of layers.
    inputBox(Text8, 1920, 1980, 1095, 3, "");

    Command4.move(3240, 3540, 3600, 495);
    Command4.setCaption("Entrar com dados das camadas");
    Command4.setToolTipText("Fornecer área e altura útil das camadas de aço");

    // Result.
    Frame4.move(120, 4140, 6720, 900);
    Frame4.setCaption("RESPOSTA");
    fieldLabel(Label16, 120, 390, 2880, "Momento de ruína de cálculo:");
    fieldLabel(Label17, 3000, 390, 540, "Md=");
    resultBox(Text9, 3600, 360);
    Label18.move(5460, 390, 600, 255);
    Label18.setCaption("kNm");

    Command3.move(7200, 4380, 2760, 540);
    Command3.setCaption("&CALCULAR");
    Command3.setToolTipText("Calcula o momento de ruína");
    setDefaultButton(&Command3);

    // Sketch of the T section.
    Frame5.move(6960, 960, 3240, 3240);
    Frame5.setCaption("Seção");
    sketchLine(Line1, 240, 600, 1740, 600);
    sketchLine(Line2, 1740, 600, 1740, 1020);
    sketchLine(Line3, 1740, 1020, 1230, 1020);
    sketchLine(Line4, 1230, 1020, 1230, 2760);
    sketchLine(Line5, 1230, 2760, 750, 2760);
    sketchLine(Line6, 750, 2760, 750, 1020);
    sketchLine(Line7, 750, 1020, 240, 1020);
    sketchLine(Line8, 240, 1020, 240, 600);
    // The heights 840, 2160 and 2520 of the bar rows come back in the depth dimensions and dashed
    // lines below, so a row has to be moved together with them. The bars at 870 and 1110 lie
    // evenly about the axis 990.
    sketchBar(Shape1, 870, 840);   // row n, in the flange
    sketchBar(Shape2, 1110, 840);
    sketchBar(Shape3, 870, 2160);  // row i
    sketchBar(Shape4, 1110, 2160);
    sketchBar(Shape5, 870, 2520);  // row 1, the deepest
    sketchBar(Shape6, 1110, 2520);
    sketchLine(Line9, 240, 360, 1740, 360);  // bf
    sketchLine(Line10, 240, 270, 240, 450);
    sketchLine(Line11, 1740, 270, 1740, 450);
    sketchLine(Line12, 120, 600, 120, 1020);  // hf
    sketchLine(Line13, 60, 600, 180, 600);
    sketchLine(Line14, 60, 1020, 180, 1020);
    sketchLine(Line15, 750, 2940, 1230, 2940);  // bw
    sketchLine(Line16, 750, 2850, 750, 3030);
    sketchLine(Line17, 1230, 2850, 1230, 3030);
    sketchLine(Line18, 2040, 600, 2040, 840);  // dn
    // The three depths start at the top face, y = 600, and each ends at its row: dn at 840, di at
    // 2160, d1 at 2520. They stand further right as they get longer, which keeps them from
    // overlapping.
    sketchLine(Line19, 1950, 600, 2130, 600);
    sketchLine(Line20, 1950, 840, 2130, 840);
    sketchLine(Line21, 2460, 600, 2460, 2160);  // di
    sketchLine(Line22, 2370, 600, 2550, 600);
    sketchLine(Line23, 2370, 2160, 2550, 2160);
    sketchLine(Line24, 2880, 600, 2880, 2520);  // d1
    sketchLine(Line25, 2790, 600, 2970, 600);
    sketchLine(Line26, 2790, 2520, 2970, 2520);
    sketchLine(Line27, 1740, 600, 2790, 600, true);   // extension of the top face
    sketchLine(Line28, 1185, 840, 1950, 840, true);   // row n
    // Row n lies inside the flange, so its dashed line starts beside the right bar, at 1185,
    // instead of at the web face, 1230, like the two rows below. Each dashed line ends where the
    // tick of its dimension begins: 1950, 2370 or 2790.
    sketchLine(Line29, 1230, 2160, 2370, 2160, true); // row i
    sketchLine(Line30, 1230, 2520, 2790, 2520, true); // row 1
    sketchLabel(Label19, 870, 120, 300, "bf");
    sketchLabel(Label20, 60, 1080, 300, "hf");
    sketchLabel(Label21, 1320, 2820, 360, "bw");
    sketchLabel(Label22, 2940, 1440, 270, "d1");
    sketchLabel(Label23, 2520, 1260, 270, "di");
    sketchLabel(Label24, 2100, 870, 270, "dn");

    // Handlers.
    Command3.Click = [this] { Command3_Click(); };
    Command4.Click = [this] { Command4_Click(); };
    // Text8 is left out because it holds a count and gets its own treatment below; Text9 only
    // shows the result.
    for (ui::TextBox* box : {&Text1, &Text2, &Text3, &Text4, &Text5, &Text6, &Text13, &Text14})
        box->KeyPress = [this](int& k) { filterKey(this->app(), k, shared::FiltraDecimal); };
    app::caixaDeContagem(Text8);
}

void Form11::Form_Load()
{
    ModuleWindow::Form_Load();
    // The constructor gives no values for fck, fyk and Es; they are filled here, while the section
    // boxes keep their initial figures.
    copyMaterials(app(), Text1, Text2, Text3);
    // The layer window is loaded hidden with its header row only.
    app().form<Form11b>().Grade1.setRows(1);
}

void Form11::Command4_Click()
{
    // What is typed there stays in the grid of Form11b, where Command3_Click picks it up; nothing
    // is copied back into this window.
    checkwindow::openLayers(*this, Text8, app().form<Form11b>());
}

void Form11::Command3_Click()
{
    // Cleared before anything is read, so that an earlier moment does not stay beside changed
    // inputs if no new one is written.
    Text9.setText(" ");
    TSectionCheckInput in;
    // Values go in as typed, in the units of the boxes (MPa for fck and fyk, GPa for Es, cm for
    // the section), with no conversion here.
    in.fck = ui::val(Text1.text());
    in.fyk = ui::val(Text2.text());
    in.es = ui::val(Text3.text());
    in.gammaC = ui::val(Text13.text());
    in.gammaS = ui::val(Text14.text());
    in.bf = ui::val(Text4.text());
    in.hf = ui::val(Text5.text());
    in.bw = ui::val(Text6.text());
    // The count is read through the layer helper rather than ui::val, from the same box that
    // Command4_Click passes on.
    in.n = checkwindow::layerCount(Text8);
    // The input has no layer data yet, so the grid goes along with it, followed by the input check
    // and the calculation for T sections. The input is moved from and must not be used after this
    // call.
    checkwindow::calcula(*this, Text9, app().form<Form11b>().Grade1, std::move(in),
                         checkTSectionInputs, verificaSecaoT);
}

} // namespace zirta::beams
