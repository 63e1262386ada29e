/*
 * Builds the two windows that size the steel of a section under tension and bending, one giving a
 * separate area for each face and one a single area per face. The shared base owns the input
 * controls, their layout helpers and the reading of the boxes into a TieInput; each derived
 * constructor calls those helpers, adds its own frames and binds the button. A click blanks the
 * results, reads the boxes, runs the checks, designs and stages the areas, and printing is enabled
 * as the last step. These classes keep no numbers of their own, so each run starts from what the
 * controls show.
 */
#include "columns/windows/TieWindows.h"

#include <string>
#include <variant>

#include "app/FormParts.h"
#include "app/ResultStaging.h"
#include "shared/KeyFilters.h"
#include "toolkit/ClassicText.h"

namespace zirta::columns {

namespace {

// The look of labels shared by every module window: a partial coefficient as the beam windows draw
// it (a gamma in a symbol-like font, its index in small type, "="), sketch labels and lines.
using app::gammaLabel;
using app::sketchBar;
using app::sketchLabel;
using app::sketchLine;

} // namespace

// Sets what does not depend on the variant. Positions come later from the derived constructors,
// and so does the Click handler of Command6, because each variant has its own result boxes to
// fill. The key filter is attached to the twelve input boxes; the result boxes belong to the
// derived classes and are not in the list.
TieWindow::TieWindow(ui::Application& app) : app::ModuleWindow(app)
{
    setCaption(" ZIRTA");
    setBorderStyle(ui::BorderStyle::FixedSingle);
    setMaxButton(false);

    Label33.setAlignment(ui::Alignment::Center);
    Label33.setFontName("Arial");
    Label33.setFontSize(10);
    Label33.setFontBold(true);

    Command6.setCaption("&CALCULAR");
    Command6.setToolTipText("Realizar o dimensionamento");
    setDefaultButton(&Command6);

    // Digits and the point only in every box (a comma becomes a point); no minus sign anywhere.
    for (ui::TextBox* box : {&Text1, &Text2, &Text3, &Text13, &Text14, &Text15, &Text4, &Text5, &Text6, &Text7,
                             &Text8, &Text9})
        box->KeyPress = [this](int& k) { app::filterKey(this->app(), k, shared::FiltraDecimal); };
}

// Positions are relative to the frame that holds the box. The text given here is the starting
// value, and an empty string, as used for Mk and Nk, leaves the user to fill it in.
void TieWindow::inputBox(ui::TextBox& box, double left, double top, double width, int maxLength,
                         const char* text)
{
    box.move(left, top, width, 315);
    box.setAlignment(ui::Alignment::Center);
    box.setMaxLength(maxLength);
    box.setText(text);
}

// Right alignment keeps the "=" of stacked captions in one column beside their boxes. Callers
// place a label 30 below the top of its box, for instance 390 against 360.
void TieWindow::fieldLabel(ui::Label& label, double left, double top, double width, const char* caption)
{
    label.move(left, top, width, 255);
    label.setCaption(caption);
    label.setAlignment(ui::Alignment::Right);
}

void TieWindow::resultBox(ui::TextBox& box, double left, double top, double width)
{
    box.move(left, top, width, 315);
    box.setAlignment(ui::Alignment::Center);
    box.setBackColor(ui::rgb(192, 255, 255));
}

// Only the title uses the width; the two frames are fixed. They run from 120 to 5040 and from 5160
// to 10080, so the 9960 both windows pass makes the title end level with the second frame, 120
// short of the client width of 10200.
void TieWindow::layoutMaterials(double width)
{
    Label33.move(120, 540, width, 300);

    Frame1.move(120, 960, 4920, 780);
    Frame1.setCaption("Materiais");
    fieldLabel(Label1, 60, 390, 960, "fck(MPa)=");
    inputBox(Text1, 1050, 360, 540, 2, "20");
    fieldLabel(Label2, 1620, 390, 960, "fyk(MPa)=");
    inputBox(Text2, 2610, 360, 600, 3, "500");
    fieldLabel(Label3, 3240, 390, 960, "Es(GPa)=");
    inputBox(Text3, 4230, 360, 600, 3, "200");

    Frame2.move(5160, 960, 4920, 780);
    Frame2.setCaption("Coeficientes parciais");
    gammaLabel(Label4, Label5, Label6, 300, 390, "c");
    inputBox(Text13, 840, 360, 660, 4, "1.4");
    gammaLabel(Label7, Label8, Label9, 1860, 390, "s");
    inputBox(Text14, 2400, 360, 660, 4, "1.15");
    gammaLabel(Label10, Label11, Label12, 3420, 390, "f");
    inputBox(Text15, 3960, 360, 660, 4, "1.4");
}

// The figure is fixed and does not follow the typed dimensions. The outline runs from 420 to 2700,
// so h is drawn 2280 long, d 2040 (down to 2460) and d' 240 (down to 660). The bar rows use the
// same 660 and 2460, so a change to one of these must be made in the bars, the ticks and the
// extension lines together.
void TieWindow::layoutSketch(double left, double top, const char* otherFace)
{
    // A b x h rectangle with three bars at each face; h, d and d' measured from the face the
    // moment compresses, b below the section.
    Frame3.move(left, top, 3240, 3300);
    Frame3.setCaption("Seção");
    Shape1.setShape(ui::Shape::Rectangle);
    Shape1.move(600, 420, 1200, 2280);
    sketchBar(Shape2, 780, 660);
    sketchBar(Shape3, 1200, 660);
    sketchBar(Shape4, 1620, 660);
    sketchBar(Shape5, 780, 2460);
    sketchBar(Shape6, 1200, 2460);
    sketchBar(Shape7, 1620, 2460);
    sketchLine(Line1, 2100, 420, 2100, 2700);  // h
    sketchLine(Line2, 2010, 420, 2190, 420);
    sketchLine(Line3, 2010, 2700, 2190, 2700);
    sketchLine(Line4, 2520, 420, 2520, 2460);  // d
    sketchLine(Line5, 2430, 2460, 2610, 2460);
    sketchLine(Line6, 2880, 420, 2880, 660);   // d'
    sketchLine(Line7, 2790, 660, 2970, 660);
    // This line runs on to 2970 because h, d and d' all start from the top face; the other
    // extensions stop at the tick of their own dimension.
    sketchLine(Line8, 1800, 420, 2970, 420, true);   // extension of the top face
    sketchLine(Line9, 1800, 660, 2790, 660, true);   // row at d'
    sketchLine(Line10, 1800, 2460, 2430, 2460, true);  // row at d
    sketchLine(Line11, 1800, 2700, 2010, 2700, true);  // bottom face
    sketchLine(Line12, 600, 2880, 1800, 2880);  // b
    sketchLine(Line13, 600, 2790, 600, 2970);
    sketchLine(Line14, 1800, 2790, 1800, 2970);
    sketchLine(Line15, 2430, 420, 2610, 420);
    sketchLabel(Label19, 2160, 1440, 240, "h");
    sketchLabel(Label20, 2580, 1320, 240, "d");
    sketchLabel(Label21, 2940, 840, 270, "d'");
    sketchLabel(Label22, 1110, 2940, 240, "b");
    sketchLabel(Label23, 60, 2340, 480, "As");
    // otherFace names the upper row, the one at d': "A's" when the faces differ, "As" when both
    // get the same area.
    sketchLabel(Label24, 60, 540, 480, otherFace);
}

// The starting values agree with one another: d = 36 is h = 40 less 4, the same distance from the
// face as d' = 4. Each box is typed separately, so changing h does not update d here.
void TieWindow::layoutDimensions(double left, double top, double width)
{
    Frame4.move(left, top, width, 1140);
    Frame4.setCaption("Dimensões");
    fieldLabel(Label13, 60, 390, 780, "b(cm)=");
    inputBox(Text4, 900, 360, 780, 6, "20");
    fieldLabel(Label14, 1680, 390, 780, "h(cm)=");
    inputBox(Text5, 2520, 360, 600, 6, "40");
    fieldLabel(Label15, 60, 750, 780, "d(cm)=");
    inputBox(Text6, 900, 720, 780, 6, "36");
    fieldLabel(Label16, 1680, 750, 780, "d'(cm)=");
    inputBox(Text7, 2520, 720, 600, 4, "4");
}

// Runs after the constructors, so the start-up materials are applied over the 20, 500 and 200 put
// in by layoutMaterials. Form19 uses this version as it stands; Form18 extends it.
void TieWindow::Form_Load()
{
    ModuleWindow::Form_Load();
    // The start-up material choices; the user may overwrite them.
    app::copyMaterials(app(), Text1, Text2, Text3);
}

// Numbers go in with the units of the captions, without conversion: Es stays in GPa and lengths in
// cm. Nothing is judged here, so callers must run checkTieInputs before designing.
TieInput TieWindow::leEntrada() const
{
    TieInput in;
    in.fck = ui::val(Text1.text());
    in.fyk = ui::val(Text2.text());
    in.es = ui::val(Text3.text());
    in.gammaC = ui::val(Text13.text());
    in.gammaS = ui::val(Text14.text());
    in.gammaF = ui::val(Text15.text());
    in.b = ui::val(Text4.text());
    in.h = ui::val(Text5.text());
    in.d = ui::val(Text6.text());
    in.dPrime = ui::val(Text7.text());
    in.mk = ui::val(Text8.text());
    in.nk = ui::val(Text9.text());
    return in;
}

// The shared helper returns a pointer, and a non-null one means that the run must end.
bool TieWindow::showStops(const ColumnCheckList& checks)
{
    return app::showStops(*this, checks) != nullptr;
}

void TieWindow::showRefusal(const ColumnMessage& m)
{
    app::showRefusal(*this, m);
}

// Called only after grava has accepted the areas, so a run that ends at a stop, a refusal or a
// too-wide result does not reach it.
void TieWindow::enablePrint()
{
    Toolbar1.button("Imprimir").setEnabled(true);
}

// ---- Asymmetric reinforcement --------------------------------------------------------------------

Form18::Form18(ui::Application& app) : TieWindow(app)
{
    setClientSize(10200, 6360);
    setReportKey("Form18");
    setHelpDocument("C:/zirta/ajuda/Ajuda18.rtf");
    Label33.setCaption(" DIMENSIONAMENTO À FLEXO-TRAÇÃO COM ARMADURAS ASSIMÉTRICAS ");
    layoutMaterials(9960);
    // The two faces get different areas here, so the upper row carries its own name.
    layoutSketch(120, 1860, "A's");
    layoutDimensions(3480, 1860, 3240);

    Frame5.move(6840, 1860, 3240, 1140);
    Frame5.setCaption("Esforços solicitantes de serviço");
    fieldLabel(Label17, 60, 390, 1200, "Mk(kNm)=");
    inputBox(Text8, 1320, 360, 1320, 8, "");
    fieldLabel(Label18, 60, 750, 1200, "Nk(kN)=");
    inputBox(Text9, 1320, 720, 1320, 8, "");

    Frame6.move(3480, 3120, 3240, 1260);
    Frame6.setCaption("Ductilidade");
    fieldLabel(Label25, 60, 390, 900, "xlim/d = ");
    List2.move(1080, 330, 1620, 840);
    // The text of the chosen item is itself what leEntradaAssimetrica passes on as criterio. The
    // items therefore come from the shared constants; a caption spelt by hand here could differ
    // from the value used elsewhere.
    for (std::string_view item : {shared::kCriterioCeb, shared::kCriterioNbr, shared::kCriterioBalanceada})
        List2.addItem(std::string(item));
    List2.setToolTipText("Critério de ductilidade. Consulte a Ajuda.");

    Frame7.move(6840, 3120, 3240, 1260);
    Frame7.setCaption("Coeficiente de redistribuição");
    fieldLabel(Label26, 60, 390, 900, "Beta=");
    List3.move(1080, 330, 1620, 840);
    // These captions are also the data: the selected one is turned into the number beta, so "0.85"
    // gives 0.85. Keep each a plain decimal with a point, and keep 1.00 first, since Form_Load
    // selects index 0.
    for (const char* item : {"1.00", "0.95", "0.90", "0.85", "0.80", "0.75"})
        List3.addItem(item);
    List3.setToolTipText("Coeficiente de redistribuição de momentos. Consulte a Ajuda.");

    Frame8.move(120, 5280, 7920, 840);
    Frame8.setCaption("RESPOSTA");
    fieldLabel(Label27, 60, 390, 1200, "As (cm2)=");
    resultBox(Text10, 1320, 360, 1800);
    fieldLabel(Label28, 3420, 390, 1320, " A's (cm2)=");
    resultBox(Text11, 4800, 360, 1800);

    // Ends at 10080, level with the right edge of the frames above.
    Command6.move(8280, 5460, 1800, 495);
    Command6.Click = [this] { Command6_Click(); };

    // Tab goes in reading order: the lists beside the forces before the results and the button.
    setTabOrder({&Text1, &Text2, &Text3, &Text13, &Text14, &Text15, &Text4, &Text5, &Text6, &Text7, &Text8,
                 &Text9, &List2, &List3, &Text10, &Text11, &Command6});
}

// Selects the first item of each list, so a run with the lists untouched uses kCriterioCeb and a
// beta of 1.00.
void Form18::Form_Load()
{
    TieWindow::Form_Load();
    List2.setListIndex(0);
    List3.setListIndex(0);
}

AsymmetricTieInput Form18::leEntradaAssimetrica() const
{
    AsymmetricTieInput in;
    // Assigning through the base reference fills just the shared fields, which keeps the reading
    // of the common boxes in one place; criterio and beta are added after it.
    static_cast<TieInput&>(in) = leEntrada();
    in.criterio = List2.text();
    in.beta = ui::valSelected(List3.items(), List3.listIndex());
    return in;
}

// Each early return leaves the result boxes blank, because they are cleared before anything can
// fail. Otherwise the areas of an earlier run would stand beside inputs they do not belong to.
void Form18::Command6_Click()
{
    Text10.setText(" ");
    Text11.setText(" ");
    const AsymmetricTieInput in = leEntradaAssimetrica();
    if (showStops(checkTieInputs(in)))
        return;
    const auto result = designAsymmetricTie(in);
    // The design returns either a message or a result. The refusal has to be handled first, since
    // std::get below throws if the variant holds the message.
    if (const auto* refusal = std::get_if<ColumnMessage>(&result)) {
        showRefusal(*refusal);
        return;
    }
    const AsymmetricTieResult& r = std::get<AsymmetricTieResult>(result);
    // Areas too wide for their boxes (the report prints the boxes as they stand, past the page's
    // edge) are refused with the columns' too-large message, the boxes left blank.
    app::EscritaDeResultados escrita(*this);
    escrita.caixa(Text10, ui::plainText(r.asMostrada), app::Grandeza::Medida);
    escrita.caixa(Text11, ui::plainText(r.asLinhaMostrada), app::Grandeza::Medida);
    // Both areas are staged before this single call, so one that is too wide keeps the other from
    // being shown alone.
    if (!escrita.grava(makeColumnMessage(ColumnCheckId::ResultsTooLarge)))
        return;
    enablePrint();
}

// ---- Symmetric reinforcement ---------------------------------------------------------------------

Form19::Form19(ui::Application& app) : TieWindow(app)
{
    setClientSize(10200, 6360);
    setReportKey("Form19");
    setHelpDocument("C:/zirta/ajuda/Ajuda19.rtf");
    Label33.setCaption("DIMENSIONAMENTO À FLEXO-TRAÇÃO COM ARMADURAS SIMÉTRICAS");
    layoutMaterials(9960);
    // Both rows are labelled "As" because the design gives one area that applies to each face.
    layoutSketch(120, 1860, "As");
    layoutDimensions(3480, 1860, 3240);

    // Two label-and-box pairs in one row: the frame a row's margin wider than the pairs, each box
    // four pixels clear of its label's text.
    Frame5.move(3480, 3120, 3480, 840);
    Frame5.setCaption("Esforços solicitantes de serviço");
    // The row adds up as follows: label 120 to 960, box 1020 to 1740, label 1860 to 2580, box 2640
    // to 3360, then 120 of margin to the frame's 3480.
    fieldLabel(Label17, 120, 390, 840, "Mk(kNm)=");
    inputBox(Text8, 1020, 360, 720, 8, "");
    fieldLabel(Label18, 1860, 390, 720, "Nk(kN)=");
    inputBox(Text9, 2640, 360, 720, 8, "");

    Command6.move(7320, 2880, 2400, 615);

    Frame8.move(120, 5280, 9960, 840);
    Frame8.setCaption("RESPOSTA");
    fieldLabel(Label27, 60, 390, 2400, "Armaduras por face:");
    fieldLabel(Label28, 2520, 390, 1200, "As (cm2)=");
    resultBox(Text10, 3840, 360, 1800);

    Command6.Click = [this] { Command6_Click(); };
}

// Follows the same order as the asymmetric window, but the shared TieInput is enough: no ductility
// criterion or beta enters this design.
void Form19::Command6_Click()
{
    Text10.setText(" ");
    const TieInput in = leEntrada();
    if (showStops(checkTieInputs(in)))
        return;
    const auto result = designSymmetricTie(in);
    if (const auto* refusal = std::get_if<ColumnMessage>(&result)) {
        // "Não é possível encontrar a linha neutra.": no focus, the result stays blank.
        showRefusal(*refusal);
        return;
    }
    app::EscritaDeResultados escrita(*this);
    // The value shown is the area of one face, not the total of both. Reading the variant directly
    // is valid here because the message case has already returned.
    escrita.caixa(Text10, ui::plainText(std::get<SymmetricTieResult>(result).asMostrada), app::Grandeza::Medida);
    if (!escrita.grava(makeColumnMessage(ColumnCheckId::ResultsTooLarge)))
        return;
    enablePrint();
}

} // namespace zirta::columns
