/*
 * Lays out the two windows of a bar arrangement and moves the data between them. The free
 * functions in arranjo take controls by reference, so they hold no state of their own; the class
 * only wires its controls to them. "&CALCULAR" turns the areas and list choices into a preliminary
 * solution in six text boxes, and "Ver seção" reads the counts and diameters back from those boxes
 * to arrange and draw the section. The box texts are thus the only link between the two steps, and
 * the first must have succeeded once before the second button is enabled.
 */
#include "beams/windows/Form8.h"

#include "app/ModuleWindow.h"
#include "app/ResultStaging.h"
#include "beams/windows/Form7.h"
#include "beams/core/ServiceabilityChecks.h"
#include "beams/windows/ArrangementResultWindow.h"
#include "beams/windows/SectionDrawings.h"
#include "shared/ProgramState.h"
#include "toolkit/ClassicText.h"
#include "toolkit/DrawingLabels.h"

#include <vector>

namespace zirta::beams {

namespace arranjo {

namespace {

constexpr const char* kDiameterTooltip = "Consulte a Ajuda para ver os diâmetros comerciais";

// Stages one row of the preliminary solution: count, diameter (plain decimal text of the item's
// value) and area (display rounding).
void writeRow(app::EscritaDeResultados& escrita, ui::TextBox& count, ui::TextBox& diameter, ui::TextBox& area,
              const BarRow& row)
{
    // The count and diameter are written in plain digits because Command3_Click parses these boxes
    // again with ui::val. The area is rounded, which loses nothing further on: that step does not
    // read it back.
    escrita.caixa(count, ui::plainText(static_cast<double>(row.barras)), app::Grandeza::Contagem);
    escrita.caixa(diameter, ui::plainText(row.diametro), app::Grandeza::Diametro);
    escrita.caixa(area, ui::ArredondaResultado(row.area), app::Grandeza::Medida);
}

// The item texts are both what the user sees and the source of the values, since listValue parses
// the chosen one. A new item must therefore be a plain number with a decimal point, in the unit of
// its list.
struct ListSpec {
    const char* label;
    std::vector<const char*> items;
};

// The six lists in order: tension bars, compression bars, stirrups (mm), cover (cm), aggregate
// (mm), vibrator room (cm).
const ListSpec kLists[6] = {
    {"Diâmetro da armadura tracionada:", {"6.3", "8.0", "10", "12.5", "16", "20", "25"}},
    {"Diâmetro da armadura comprimida:", {"5.0", "6.3", "8.0", "10", "12.5", "16", "20"}},
    {"Diâmetro dos estribos:", {"5.0", "6.0", "6.3", "7.0", "8.0", "9.5"}},
    {"Cobrimento das armaduras (cm):", {"2.5", "3", "4", "5"}},
    {"Diâmetro máximo do agregado (mm):", {"12.5", "19", "25", "38"}},
    {"Espaço para o vibrador (cm):", {"3", "4", "5", "6", "7", "8"}},
};

// Parses the text of the selected item, so a chosen "12.5" gives 12.5 and "8.0" gives 8.
double listValue(const ui::ListBox& list) { return ui::valSelected(list.items(), list.listIndex()); }

// A box that shows a fixed caption ("barras de", "mm", ...): no border, not editable, skipped by Tab.
void fixedText(ui::TextBox& box, const char* text)
{
    box.setText(text);
    box.setBorderStyle(0);
    box.setLocked(true);
    box.setTabStop(false);
    box.setBackColor(ui::colors::buttonFace);
}

// The common look of a box in a row: 315 high and centred. The labels and caption boxes beside it
// are 255 high and sit 30 lower, half the difference of 60, so their middles line up.
void rowBox(ui::TextBox& box, double left, double top, double width)
{
    box.move(left, top, width, 315);
    box.setAlignment(ui::Alignment::Center);
}

} // namespace

// Places the controls, with positions inside a frame counted from that frame. The detailing lists
// are filled here by addItem, which appends, so this has to run once per window, as the
// constructor does.
void layoutDetailingWindow(const DetailingControls& w)
{
    w.form.setBorderStyle(ui::BorderStyle::FixedSingle);
    w.form.setMaxButton(false);
    w.form.setClientSize(9240, 5580);

    // Areas handed over by the design window.
    w.areas.move(240, 180, 4200, 1080);
    w.areas.setCaption("Áreas calculadas (cm2)");
    w.labelAs.move(120, 330, 2100, 255);
    w.labelAs.setCaption("Armadura tracionada:");
    w.labelAs.setAlignment(ui::Alignment::Right);
    rowBox(w.as, 2340, 300, 1500);
    w.labelAsPrime.move(120, 690, 2100, 255);
    w.labelAsPrime.setCaption("Armadura comprimida:");
    w.labelAsPrime.setAlignment(ui::Alignment::Right);
    rowBox(w.asPrime, 2340, 660, 1500);

    // Buttons right of the areas.
    w.calcular.move(4800, 240, 2040, 435);
    w.calcular.setCaption("&CALCULAR");
    w.calcular.setToolTipText("Determina o número de barras");
    w.verSecao.move(6960, 240, 2040, 435);
    w.verSecao.setCaption("Ver seção");
    w.verSecao.setToolTipText("Ver desenho da seção com as armaduras");
    w.voltar.move(4800, 780, 2040, 435);
    w.voltar.setCaption("&Voltar");
    w.voltar.setToolTipText("Resolver outro exemplo ou alterar dados");
    w.ajuda.move(6960, 780, 2040, 435);
    w.ajuda.setCaption("Aj&uda");
    w.ajuda.setToolTipText("Exibe a ajuda para esta janela");
    // Enter now acts as "&CALCULAR" and Esc as "&Voltar" while no other button has the focus.
    w.form.setDefaultButton(&w.calcular);
    w.form.setCancelButton(&w.voltar);

    // The detailing choices, two columns of three lists; no item chosen at first.
    w.choices.move(240, 1440, 8760, 2520);
    w.choices.setCaption("Dados para detalhamento da seção");
    // Lists 0 to 2 go in the left column and 3 to 5 in the right, with i % 3 as the row: i = 4
    // gives left 4440 and top 360 + 720 = 1080, so its list starts at 7560. The entries of kLists
    // must keep the order of w.lists and w.listLabels, as only the index pairs them.
    for (int i = 0; i < 6; ++i) {
        const double left = i < 3 ? 120 : 4440;
        const double top = 360 + (i % 3) * 720;
        ui::Label& label = *w.listLabels[i];
        label.move(left, top + 120, 3000, 255);
        label.setCaption(kLists[i].label);
        label.setAlignment(ui::Alignment::Right);
        ui::ListBox& list = *w.lists[i];
        list.move(left + 3120, top, 1020, 540);
        for (const char* item : kLists[i].items)
            list.addItem(item);
        // The left column holds the three diameter lists, for the bars of both faces and the
        // stirrups; the tooltip on commercial diameters does not apply to cover, aggregate or
        // vibrator room.
        if (i < 3)
            list.setToolTipText(kDiameterTooltip);
    }

    // The preliminary solution, one row per face.
    w.rows.move(240, 4080, 8760, 1260);
    w.rows.setCaption("Solução preliminar");
    // Gathers what differs between the two faces, so that one loop body lays out both rows. The
    // references are to the window's own controls; boxes points to three of them: count, fixed
    // caption, diameter.
    struct Row {
        ui::Label& label;
        const char* caption;
        ui::TextBox* const* boxes;
        ui::Label& areaLabel;
        ui::TextBox& area;
        double top;
    };
    for (const Row& r : {Row{w.labelBottom, "NA FACE INFERIOR:", w.bottom, w.labelBottomArea, w.bottomArea, 360},
                         Row{w.labelTop, "NA FACE SUPERIOR:", w.top, w.labelTopArea, w.topArea, 780}}) {
        r.label.move(120, r.top + 30, 1920, 255);
        r.label.setCaption(r.caption);
        rowBox(*r.boxes[0], 2100, r.top, 720);
        r.boxes[1]->move(2880, r.top + 30, 1020, 255);
        fixedText(*r.boxes[1], "barras de");
        r.boxes[1]->setAlignment(ui::Alignment::Center);
        rowBox(*r.boxes[2], 3960, r.top, 840);
        r.areaLabel.move(5040, r.top + 30, 1080, 255);
        r.areaLabel.setCaption("As (cm2)=");
        r.areaLabel.setAlignment(ui::Alignment::Right);
        rowBox(r.area, 6180, r.top, 1200);
    }

    // Tab goes in reading order: the areas, the buttons beside them row by row, the lists row by row
    // (left, right), then the boxes of the preliminary solution.
    int index = 0;
    // The list type is spelled out because pointers to different control classes would not deduce
    // to a common one. The twelve controls get the indexes 0 to 11, with each left list followed
    // by its right neighbour: lists[0], lists[3], lists[1] and so on.
    for (ui::Control* c : std::initializer_list<ui::Control*>{&w.as, &w.asPrime, &w.calcular, &w.verSecao, &w.voltar,
                                                              &w.ajuda, w.lists[0], w.lists[3], w.lists[1], w.lists[4],
                                                              w.lists[2], w.lists[5]})
        c->setTabIndex(index++);
}

// All six parameters have the same type, so the compiler cannot catch two lists passed in the
// wrong order. The values keep the units of the lists: mm for bars, stirrups and aggregate, cm for
// cover and vibrator room.
DetailingChoices readChoices(const ui::ListBox& phiT, const ui::ListBox& phiC, const ui::ListBox& phiSt,
                             const ui::ListBox& c, const ui::ListBox& dmax, const ui::ListBox& vib)
{
    DetailingChoices ch;
    ch.phiT = listValue(phiT);
    ch.phiC = listValue(phiC);
    ch.phiSt = listValue(phiSt);
    ch.c = listValue(c);
    ch.dmax = listValue(dmax);
    ch.vib = listValue(vib);
    return ch;
}


// Of the fourteen boxes, eight hold fixed captions and six hold results: 2 and 4 for the top face,
// 7 and 9 for the bottom face, 12 for d and 14 for d'. mostraSecao writes to those six by their
// control names, so the numbering here has to agree with it.
void layoutResultWindow(const ResultControls& w)
{
    w.form.setCaption(" ZIRTA");
    w.form.setBorderStyle(ui::BorderStyle::FixedSingle);
    w.form.setMaxButton(false);
    w.form.setClientSize(6135, 5130);

    // The drawing area: white, and its whole inside is the image the report copies.
    w.picture.move(120, 120, kLarguraDesenho, kAlturaDesenho);
    w.picture.setBorderStyle(0);
    w.picture.setBackColor(ui::colors::white);
    w.picture.setForeColor(ui::colors::black);
    w.picture.canvas().setFillColor(ui::colors::black);
    w.picture.setFont(ui::Font{"Arial", 8});
    w.picture.canvas().setDrawWidth(2);
    w.picture.canvas().setFillStyle(1);

    w.frame.move(120, 3255, 4215, 1755);
    w.frame.setCaption("SOLUÇÃO FINAL");
    // Takes the number in the control's name, which counts from 1, while the array counts from 0:
    // box(12) is w.boxes[11], that is Text12.
    auto box = [&](int n) -> ui::TextBox& { return *w.boxes[n - 1]; };
    auto fixed = [&](int n, const char* text, double left, double top, double width) {
        box(n).move(left, top, width, 255);
        fixedText(box(n), text);
    };
    auto value = [&](int n, double left, double top, double width) {
        box(n).move(left, top, width, 255);
        box(n).setBorderStyle(0);
        box(n).setAlignment(ui::Alignment::Center);
        box(n).setBackColor(ui::colors::buttonFace);
    };
    // The boxes of a row touch each other so that it reads as one sentence: 120 + 1560 = 1680,
    // then 2160, 3000 and 3600. Changing one width means moving all the boxes to its right.
    fixed(1, "Armadura superior:", 120, 300, 1560);
    value(2, 1680, 300, 480);
    fixed(3, "barras de", 2160, 300, 840);
    value(4, 3000, 300, 600);
    fixed(5, "mm", 3600, 300, 420);
    fixed(6, "Armadura inferior:", 120, 630, 1560);
    value(7, 1680, 630, 480);
    fixed(8, "barras de", 2160, 630, 840);
    value(9, 3000, 630, 600);
    fixed(10, "mm", 3600, 630, 420);
    fixed(11, "Altura útil correta (cm) =", 120, 1020, 2520);
    value(12, 2640, 1020, 900);
    fixed(13, "Distância d' correta (cm) =", 120, 1350, 2520);
    value(14, 2640, 1350, 900);

    w.voltar.move(4560, 3480, 1455, 495);
    w.voltar.setCaption("&Voltar");
    w.voltar.setToolTipText("Volta para o cálculo ");
    w.imprimir.move(4560, 4140, 1455, 495);
    w.imprimir.setCaption("Im&primir");
    w.imprimir.setToolTipText("Imprimir relatório completo");
    w.form.setCancelButton(&w.voltar);
    // Tab goes in reading order: the final solution, then "&Voltar" and "Im&primir" beside it.
    int index = 0;
    // The caption boxes take an index too, but Tab passes over them because fixedText cleared
    // their tab stop. The boxes use 0 to 13, which leaves 14 and 15 for the buttons.
    for (ui::TextBox* b : w.boxes)
        b->setTabIndex(index++);
    w.voltar.setTabIndex(index++);
    w.imprimir.setTabIndex(index++);
}

bool mostraSolucaoPreliminar(ui::Form& janela, const std::array<ui::TextBox*, 6>& rows,
                             const std::function<Outcome<SolucaoPreliminar>()>& calcula)
{
    // Blanked before the calculation, so that a refusal does not leave the previous solution on
    // show as if it belonged to the new choices.
    for (ui::TextBox* box : rows)
        box->setText(" ");
    const auto solution = calcula();
    if (!solution) {
        app::showRefusal(janela, solution.refusal());
        return false;
    }
    // A count or area too wide for its box (an area typed in full digits over the design's) is refused
    // like the beam's other results, the boxes left blank.
    app::EscritaDeResultados escrita(janela);
    // Both rows go through the same escrita and are judged together by grava: one text too wide in
    // either row refuses the whole solution, not just its own box.
    writeRow(escrita, *rows[0], *rows[1], *rows[2], solution->inferior);
    writeRow(escrita, *rows[3], *rows[4], *rows[5], solution->superior);
    return escrita.grava(resultadosGrandesServico());
}

// The steps depend on their order. The result window is opened and its picture cleared before the
// message, so no earlier section stands behind it, and the arrangement window is shown again
// before the result window closes.
void abandonaSecao(ui::Form& janela, const Message& refusal, const std::string& resultado)
{
    ui::Application& app = janela.app();
    app.hide("FormAjuda");
    janela.setEnabled(false);
    // The cast is not checked at run time: resultado must name a window derived from
    // ArrangementResultWindow, or the access to Picture1 is undefined.
    auto& result = static_cast<ArrangementResultWindow&>(app.show(resultado));
    result.Picture1.canvas().cls();
    app::showRefusal(janela, refusal);
    app.show(janela);
    app::fechaJanela(app, resultado);
}

void mostraSecao(ui::Form& janela, const std::string& resultado, const SecaoArranjada& secao)
{
    // A section whose labels "n D phi" or results cannot stand whole (a diameter typed as 580792e-92
    // is 96 characters in plain digits, wider than the picture) is no solution either.
    using app::Grandeza;
    // The lambdas below capture local variables and parameters by reference. This holds because
    // escrita is itself local, and grava is called before the function returns.
    ui::Application& app = janela.app();
    app::EscritaDeResultados escrita(janela);
    auto& result = escrita.janela<ArrangementResultWindow>(resultado);
    escrita.acao([&] {
        app.hide("FormAjuda");
        janela.setEnabled(false);
        app.show(result);
    });
    // The picture is cleared first because the window may still hold an earlier drawing, and
    // desenha only adds to what is there.
    escrita.desenho(result.Picture1, [&](ui::Canvas& picture) {
        picture.cls();
        secao.desenha(picture);
    });
    escrita.caixa(result.Text2, ui::plainText(static_cast<double>(secao.superior.total)), Grandeza::Contagem);
    escrita.caixa(result.Text4, ui::plainText(secao.superior.diametro), Grandeza::Diametro);
    escrita.caixa(result.Text7, ui::plainText(static_cast<double>(secao.inferior.total)), Grandeza::Contagem);
    escrita.caixa(result.Text9, ui::plainText(secao.inferior.diametro), Grandeza::Diametro);
    escrita.caixa(result.Text12, ui::ArredondaResultado(secao.alturas.d), Grandeza::Medida);
    escrita.caixa(result.Text14, ui::ArredondaResultado(secao.alturas.dPrime), Grandeza::Medida);
    // A refused section ends here, so its warning is not shown for results that were never
    // written.
    if (!escrita.grava(makeMessage(CheckId::NoPreliminarySolution, "Command2")))
        return;
    // The message belongs to the result window, because the arrangement window is disabled at this
    // point.
    if (secao.warning)
        app::showRefusal(result, *secao.warning);
}

void enableIfLoaded(ui::Application& app, std::string_view name)
{
    // find gives a null pointer for a window that is not loaded, and the call then does nothing.
    if (ui::Form* f = app.find(name))
        f->setEnabled(true);
}

} // namespace arranjo

// ---------------------------------------------------------------------------------------------

Form8::Form8(ui::Application& app) : ui::Form(app)
{
    setCaption(" ZIRTA");
    // The controls are matched to DetailingControls by position alone, so the order must follow
    // the struct. The bottom row is Text3, Text4, Text5 with its area in Text9, the top row Text6,
    // Text7, Text8 with Text10. The buttons come by role, not by number: calculate, view section,
    // return, help.
    arranjo::layoutDetailingWindow({*this, Frame1, Label2, Text1, Label3, Text2, Frame2,
                                    {&Label1, &Label4, &Label6, &Label7, &Label8, &Label9},
                                    {&List1, &List2, &List3, &List4, &List5, &List6}, Frame3, Label5,
                                    {&Text3, &Text4, &Text5}, Label12, Text9, Label11, {&Text6, &Text7, &Text8},
                                    Label13, Text10, Command2, Command3, Command1, Command6});

    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { Command2_Click(); };
    Command3.Click = [this] { Command3_Click(); };
    Command6.Click = [this] { Command6_Click(); };
}

void Form8::Form_Load()
{
    app::mostraJanela(app(), "Form0b");
    centre();
    // There is no solution to draw yet; Command2_Click enables the button once it has written one.
    Command3.setEnabled(false);
}

void Form8::Form_QueryUnload(int& cancel, int unloadMode)
{
    (void)cancel;
    (void)unloadMode;
    // Back to the design window, which shows its data and results again; the result window goes
    // with this one.
    app::mostraJanela(app(), "Form0b");
    app::mostraJanela(app(), "Form7");
    app::fechaJanela(app(), "Form8b");
}

// The return to the design window is done in Form_QueryUnload, so this button and the window's own
// close box take the same path.
void Form8::Command1_Click() { unload(); }

void Form8::Command6_Click() { app::mostraAjuda(app(), "C:/zirta/ajuda/Ajuda7.rtf"); }

void Form8::Command2_Click()
{
    // Count, diameter and area of the bottom face, then of the top face, the order
    // mostraSolucaoPreliminar expects. Text4 and Text7 are left out because they hold the fixed
    // "barras de".
    const std::array<ui::TextBox*, 6> rows = {&Text3, &Text5, &Text9, &Text6, &Text8, &Text10};
    const bool written = arranjo::mostraSolucaoPreliminar(*this, rows, [this] {
        // Everything is read at the moment of the click, so edits made to the areas or to the
        // design window's boxes since this window opened are taken into account.
        const Form7& design = app().form<Form7>();
        const shared::ProgramState& state = shared::programState();
        return CalculaSolucaoPreliminar(ui::val(Text1.text()), ui::val(Text2.text()), ui::val(design.Text3.text()),
                                        ui::val(design.Text6.text()),
                                        arranjo::readChoices(List1, List2, List3, List4, List5, List6),
                                        state.ClasseAgressividade, state.CobrimentoViga);
    });
    // The button is switched on but not off again: after a later refusal it stays enabled over
    // blanked boxes. That is why Command3_Click checks the boxes before using them.
    if (written)
        Command3.setEnabled(true);
}

void Form8::Command3_Click()
{
    // The result is an optional refusal: when it is empty, both diameters stand and the
    // arrangement goes on.
    if (const auto missing = checkPreliminarySolutionStands(Text5.text(), Text8.text(), ui::val(Text5.text()),
                                                            ui::val(Text8.text()))) {
        app::showRefusal(*this, *missing);
        return;
    }

    RectangularArrangementInput in;
    // The design window's boxes and lists as they stand: the section, the moment and the values of
    // the re-check.
    in.design = app().form<Form7>().entrada();
    // The counts and diameters of the last preliminary solution; the other choices as the lists
    // stand now.
    in.diametroInferior = ui::val(Text5.text());
    in.barrasInferior = ui::val(Text3.text());
    in.diametroSuperior = ui::val(Text8.text());
    in.barrasSuperior = ui::val(Text6.text());
    // phiT and phiC are not taken from here. If 16 is chosen after a solution with 12.5, the
    // section is still drawn with 12.5 until "&CALCULAR" runs again, while a new stirrup, cover,
    // aggregate or vibrator choice counts at once.
    const DetailingChoices now = arranjo::readChoices(List1, List2, List3, List4, List5, List6);
    in.phiSt = now.phiSt;
    in.c = now.c;
    in.dmax = now.dmax;
    in.vib = now.vib;

    const auto arrangement = ArranjaSecaoRetangular(in);
    if (!arrangement) {
        arranjo::abandonaSecao(*this, arrangement.refusal(), "Form8b");
        return;
    }
    // SecaoArranjada keeps references into this result, so arrangement has to outlive the call to
    // mostraSecao, which it does as a local variable.
    const RectangularArrangement& r = *arrangement;
    // Mind the order: the struct takes the top face first, whereas barras and cotas take the
    // bottom face first. Both have the same type, so a swap would compile and draw the section
    // upside down.
    arranjo::mostraSecao(*this, "Form8b", {r.superior, r.inferior, r.alturas, r.warning, [&](ui::Canvas& picture) {
                             DesenhaSecaoRetangular desenho(picture, in.design.b, in.design.h);
                             desenho.barras(r.inferior, r.superior);
                             desenho.cotas(in.design.b, in.design.h, r.inferior, r.superior);
                         }});
}

} // namespace zirta::beams
