/*
 * Builds the bending design window for rectangular sections and the layout and hand-over helpers
 * declared with it. The constructor places the controls at fixed twip positions, fills the lists
 * and wires the handlers; loading the window then puts the start-up materials and list choices
 * into them. Calculating clears the two result boxes, gathers the inputs through entrada and
 * passes them to the calcula template, which runs the checks and the design, writes the areas and
 * enables the detailing button. That button sends the two result texts on through handResults, so
 * what travels to the next window is the displayed text, not the unrounded areas.
 */
#include "beams/windows/Form7.h"

#include <string>

#include "beams/core/BendingModel.h"
#include "beams/core/SectionDesign.h"
#include "shared/KeyFilters.h"
#include "shared/ProgramState.h"
#include "toolkit/ClassicText.h"

namespace zirta::beams {

namespace designwindow {

namespace {

// Finds the box by its name at run time, so the caller needs no knowledge of the target window's
// class. A name that is missing, or that belongs to a control other than a text box, is skipped
// without a message.
void writeBox(ui::Form& form, std::string_view name, const std::string& text)
{
    if (ui::Control* c = form.control(name))
        if (auto* box = c->as<ui::TextBox>())
            box->setText(text);
}

} // namespace

// Items are added without clearing the lists first, so this must run once per window or the
// entries appear twice. Their order matters too: Form_Load selects index 0, which here means
// kCriterioCeb and a beta of 1.00.
void fillDesignLists(ui::ListBox& ductility, ui::ListBox& beta, ui::ListBox& exposure)
{
    for (std::string_view item : {kCriterioCeb, kCriterioNbr, kCriterioBalanceada})
        ductility.addItem(std::string(item));
    ductility.setToolTipText("Critério de ductilidade. Consulte a Ajuda.");
    for (const char* item : {"1.00", "0.95", "0.90", "0.85", "0.80", "0.75"})
        beta.addItem(item);
    beta.setToolTipText("Coeficiente de redistribuição de momentos. Consulte a Ajuda.");
    for (const char* item : {"1", "2", "3", "4"})
        exposure.addItem(item);
}

// Reads the class from the item's text, not from its position: index 2 holds "3" and gives 3. The
// fallback to 0 covers a conversion that yields no integer.
int exposureClass(const ui::ListBox& exposure)
{
    // The item's number rounded to an integer; "" (no selection) reads 0.
    return ui::cInt(ui::valSelected(exposure.items(), exposure.listIndex())).value_or(0);
}

// The registration test comes before anything is hidden, which is what keeps the design window in
// place when the target does not exist. The texts can be written only after mostraJanela has
// returned the window that holds the boxes.
void handResults(ui::Form& design, std::string_view target, const std::string& as,
                 const std::string& asPrime)
{
    ui::Application& app = design.app();
    if (!app.isRegistered(target))
        return;
    app.hide("FormAjuda");
    app::mostraJanela(app, "Form0b");
    design.hide();
    ui::Form* window = app::mostraJanela(app, target);
    if (!window)
        return;
    writeBox(*window, "Text1", as);
    writeBox(*window, "Text2", asPrime);
}

void materialsFrame(ui::Frame& frame, ui::Label& fckLabel, ui::TextBox& fck, ui::Label& fykLabel,
                    ui::TextBox& fyk, ui::Label& esLabel, ui::TextBox& es, const MaterialCaptions& captions)
{
    frame.move(120, 960, 3000, 1560);
    frame.setCaption("Materiais");
    fieldLabel(fckLabel, 120, 330, 1380, captions.fck);
    inputBox(fck, 1620, 300, 1095, 2, "20");
    fieldLabel(fykLabel, 120, 750, 1380, captions.fyk);
    inputBox(fyk, 1620, 720, 1095, 3, "500");
    fieldLabel(esLabel, 120, 1170, 1380, captions.es);
    inputBox(es, 1620, 1140, 1095, 3, "200");
}

namespace {

// The frame, tall enough for `rows` coefficient rows 420 twips apart.
void coefficientsHeader(ui::Frame& frame, int rows)
{
    // Each extra row adds its own pitch of 420: two rows give a height of 1140 and three give
    // 1560. With three rows the frame ends at 2640 + 1560 = 4200, leaving 120 twips before the
    // list frames at 4320; a fourth row would run into them.
    frame.move(120, 2640, 3000, 300 + 420 * rows);
    frame.setCaption("Coeficientes parciais");
}

void coefficientRow(const GammaRow& row, double top, std::string_view letter, const char* value)
{
    // The labels sit 30 twips below the top of the box, the same offset the other field rows use
    // (330 beside 300).
    gammaLabel(row.gamma, row.index, row.equals, 960, top + 30, letter);
    inputBox(row.box, 1620, top, 1095, 4, value);
}

} // namespace

void coefficientsFrame(ui::Frame& frame, const GammaRow& c, const GammaRow& s)
{
    coefficientsHeader(frame, 2);
    coefficientRow(c, 300, "c", "1.4");
    coefficientRow(s, 720, "s", "1.15");
}

void coefficientsFrame(ui::Frame& frame, const GammaRow& c, const GammaRow& s, const GammaRow& f)
{
    coefficientsHeader(frame, 3);
    coefficientRow(c, 300, "c", "1.4");
    coefficientRow(s, 720, "s", "1.15");
    coefficientRow(f, 1140, "f", "1.4");
}

// The first two frames are fixed, ending at 3120 and 6240, so the class frame starts at 6360 after
// the usual gap of 120. Form7 passes a width of 3720, which ends at 10080 and leaves 120 of its
// client width of 10200. The lists are filled here, so a window that calls this must not call
// fillDesignLists again.
void designListFrames(ui::Frame& ductilityFrame, ui::Label& ductilityLabel, ui::ListBox& ductility,
                      ui::Frame& betaFrame, ui::Label& betaLabel, ui::ListBox& beta, ui::Frame& classFrame,
                      ui::Label& classLabel, ui::ListBox& exposure, double classWidth,
                      double classLabelWidth, double classListLeft)
{
    ductilityFrame.move(120, 4320, 3000, 1320);
    ductilityFrame.setCaption("Ductilidade");
    fieldLabel(ductilityLabel, 120, 390, 900, "xlim/d = ");
    ductility.move(1140, 330, 1620, 840);
    betaFrame.move(3240, 4320, 3000, 1320);
    betaFrame.setCaption("Coeficiente de redistribuição");
    fieldLabel(betaLabel, 120, 390, 900, "Beta=");
    beta.move(1140, 330, 1620, 840);
    classFrame.move(6360, 4320, classWidth, 1320);
    classFrame.setCaption("Durabilidade");
    classLabel.move(120, 330, classLabelWidth, 510);
    classLabel.setCaption("Classe de agressividade ambiental");
    classLabel.setWordWrap(true);
    exposure.move(classListLeft, 330, 1080, 840);
    fillDesignLists(ductility, beta, exposure);
}

} // namespace designwindow

using namespace designwindow;

Form7::Form7(ui::Application& app) : app::ModuleWindow(app)
{
    setCaption(" ZIRTA");
    setBorderStyle(ui::BorderStyle::FixedSingle);
    setMaxButton(false);
    setClientSize(10200, 7080);
    setSubWindows({"Form8b", "Form8"});
    setReportKey("Form7");
    setHelpDocument("C:/zirta/ajuda/Ajuda7.rtf");

    titleLabel(Label1, 9960, " DIMENSIONAMENTO À FLEXÃO SIMPLES DE SEÇÕES RETANGULARES ");

    // Materials and partial safety coefficients.
    materialsFrame(Frame1, Label2, Text1, Label3, Text2, Label4, Text9);
    // The braces build temporary GammaRow values that hold references to this window's own
    // controls, so they need to last only for the call.
    coefficientsFrame(Frame2, {Label5, Label6, Label7, Text13}, {Label8, Label9, Label10, Text14},
                      {Label11, Label12, Label13, Text15});

    // Section.
    Frame3.move(3240, 960, 3000, 1980);
    Frame3.setCaption("Dimensões da seção");
    fieldLabel(Label14, 120, 330, 1380, "b(cm)=");
    inputBox(Text3, 1620, 300, 1095, 6, "20");
    fieldLabel(Label15, 120, 750, 1380, "h(cm)=");
    inputBox(Text4, 1620, 720, 1095, 6, "40");
    // The effective depth is an input of its own and is not derived from h. The defaults agree
    // with each other: 36 + 4 = 40.
    fieldLabel(Label16, 120, 1170, 1380, "d(cm)=");
    inputBox(Text5, 1620, 1140, 1095, 6, "36");
    fieldLabel(Label17, 120, 1590, 1380, "d'(cm)=");
    inputBox(Text10, 1620, 1560, 1095, 4, "4");

    // Service moment.
    Frame4.move(3240, 3060, 3000, 1140);
    Frame4.setCaption("Momento fletor de serviço");
    fieldLabel(Label18, 120, 480, 1380, "Mk(kNm)=");
    inputBox(Text6, 1620, 450, 1095, 8, "");

    // Ductility criterion, redistribution, exposure class.
    designListFrames(Frame5, Label19, List2, Frame6, Label20, List3, Frame7, Label21, List6, 3720, 2160, 2400);

    // Buttons.
    Command1.move(6600, 5940, 1575, 495);
    Command1.setCaption("&CALCULAR");
    Command1.setToolTipText("Realizar o dimensionamento");
    setDefaultButton(&Command1);
    Command3.move(8400, 5940, 1575, 495);
    Command3.setCaption("Detalhamento");
    Command3.setToolTipText("Detalhar as armaduras da viga");

    // Results.
    Frame8.move(120, 5760, 6120, 1200);
    Frame8.setCaption("RESPOSTA");
    fieldLabel(Label22, 120, 330, 3600, "Armadura tracionada: As(cm2) =");
    resultBox(Text7, 3840, 300);
    fieldLabel(Label23, 120, 750, 3600, "Armadura comprimida: A's(cm2) =");
    resultBox(Text8, 3840, 720);

    // Sketch: a b x h rectangle, two bars of A's near the top, three of As near the bottom, and
    // the dimensions h, d and d' measured from the top face, b below the section.
    Frame9.move(6360, 960, 3720, 3240);
    Frame9.setCaption("Seção");
    Shape1.setShape(ui::Shape::Rectangle);
    // The sketch does not follow the typed dimensions. Its other coordinates depend on this
    // outline: the bottom face is at 420 + 2280 = 2700 and the right face at 720 + 1200 = 1920, so
    // moving or resizing it means moving the dimension lines, extensions and bars as well.
    Shape1.move(720, 420, 1200, 2280);
    sketchBar(Shape2, 900, 660);
    sketchBar(Shape3, 1740, 660);
    sketchBar(Shape4, 900, 2460);
    sketchBar(Shape5, 1320, 2460);
    sketchBar(Shape6, 1740, 2460);
    sketchLine(Line1, 2280, 420, 2280, 2700);  // h
    sketchLine(Line2, 2190, 420, 2370, 420);
    sketchLine(Line3, 2190, 2700, 2370, 2700);
    sketchLine(Line4, 2760, 420, 2760, 2460);  // d
    sketchLine(Line5, 2670, 420, 2850, 420);
    sketchLine(Line6, 2670, 2460, 2850, 2460);
    sketchLine(Line7, 3240, 420, 3240, 660);   // d'
    sketchLine(Line8, 3150, 420, 3330, 420);
    sketchLine(Line9, 3150, 660, 3330, 660);
    sketchLine(Line10, 1920, 420, 3150, 420, true);  // extension of the top face
    sketchLine(Line11, 1920, 660, 3150, 660, true);  // row of A's
    sketchLine(Line12, 1920, 2460, 2670, 2460, true); // row of As
    sketchLine(Line13, 1920, 2700, 2190, 2700, true); // bottom face
    sketchLine(Line14, 720, 2880, 1920, 2880);  // b
    sketchLine(Line15, 720, 2790, 720, 2970);
    sketchLine(Line16, 1920, 2790, 1920, 2970);
    sketchLabel(Label24, 2340, 1440, 240, "h");
    sketchLabel(Label25, 2820, 1320, 240, "d");
    sketchLabel(Label26, 3300, 420, 300, "d'");
    sketchLabel(Label27, 1230, 2940, 240, "b");
    sketchLabel(Label28, 180, 2340, 480, "As");
    sketchLabel(Label29, 180, 540, 480, "A's");

    // Handlers.
    Command1.Click = [this] { Command1_Click(); };
    Command3.Click = [this] { Command3_Click(); };
    for (ui::TextBox* box : {&Text1, &Text2, &Text9, &Text13, &Text14, &Text15, &Text3, &Text4,
                             &Text5, &Text10})
        box->KeyPress = [this](int& k) { filterKey(this->app(), k, shared::FiltraDecimal); };
    // The moment alone gets the filter that admits a sign, because a negative Mk is a valid input
    // here.
    Text6.KeyPress = [this](int& k) { filterKey(this->app(), k, shared::FiltraDecimalComSinal); };

    // Tab goes in reading order: the results before the buttons beside them.
    setTabOrder({&Text1, &Text2, &Text9, &Text13, &Text14, &Text15, &Text3, &Text4, &Text5, &Text10, &Text6,
                 &List2, &List3, &List6, &Text7, &Text8, &Command1, &Command3});
}

void Form7::Form_Load()
{
    // The base class loads first; the material choices then replace the defaults set by the
    // constructor.
    ModuleWindow::Form_Load();
    // Material values of the start-up choices; the user may overwrite them.
    copyMaterials(app(), Text1, Text2, Text9);
    // The criterion and beta start on their first items, while the exposure list gets no selection
    // here; entrada reads class 0 for as long as none is made.
    List2.setListIndex(0);
    List3.setListIndex(0);
    // Detailing needs areas to hand over, so the button stays off until calcula has written both.
    Command3.setEnabled(false);
}

// The boxes are blanked first because calcula returns early on a stop, a refusal or an oversized
// result without writing them. Old areas would otherwise remain beside the new inputs.
void Form7::Command1_Click()
{
    Text7.setText(" ");
    Text8.setText(" ");
    calcula(*this, entrada(), checkRectangularDesignInputs, designRectangularSection, Text7, Text8, Command3);
}

// Values are passed on in the units of the captions, with no conversion: MPa for fck and fyk, GPa
// for Es, cm for the section and kNm for the moment. Nothing is validated here; that is left to
// the checks calcula runs.
RectangularDesignInput Form7::entrada() const
{
    RectangularDesignInput in;
    in.fck = ui::val(Text1.text());
    in.fyk = ui::val(Text2.text());
    in.es = ui::val(Text9.text());
    in.gammaC = ui::val(Text13.text());
    in.gammaS = ui::val(Text14.text());
    in.gammaF = ui::val(Text15.text());
    in.b = ui::val(Text3.text());
    in.h = ui::val(Text4.text());
    in.d = ui::val(Text5.text());
    in.dPrime = ui::val(Text10.text());
    in.mk = ui::val(Text6.text());
    // The criterion travels as the item's text, so the list must keep being filled from the same
    // kCriterio constants.
    in.criterio = List2.text();
    in.beta = ui::valSelected(List3.items(), List3.listIndex());
    in.classe = exposureClass(List6);
    return in;
}

// Argument order matters: As goes to the target's Text1 and A's to its Text2.
void Form7::Command3_Click()
{
    // The bar arrangement takes this window's place, with the rounded results as shown.
    handResults(*this, "Form8", Text7.text(), Text8.text());
}

} // namespace zirta::beams
