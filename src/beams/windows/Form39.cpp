/*
 * Collects the data of a simply supported span, checks it, computes deflections and crack widths
 * and hands them to a results window. The constructor builds two overlapping section frames, and
 * the section options choose which one shows. Form_Load resets the load grids of Form39b and
 * copies the module's materials into the boxes; Command8_Click opens those grids for typing.
 * leDados gathers boxes and grids into one ServiceData, which Command3_Click checks before
 * converting and calculating. Resultado and the boxes of Form39c are updated together, once the
 * values are known to fit.
 */
#include "beams/windows/Form39.h"

#include <string>

#include "beams/windows/Form39b.h"
#include "beams/windows/Form39c.h"
#include "beams/windows/Form7.h"
#include "shared/KeyFilters.h"
#include "shared/ResultRange.h"
#include "toolkit/ClassicText.h"

namespace zirta::beams {

using namespace designwindow;

namespace {

// Rows of the section frames, twips.
constexpr double kRowTop = 300;
constexpr double kRowStep = 390;

// Places one caption and its box on row i, counted from 0. For i = 2 the box top is 300 + 390 * 2
// = 1080 and the caption sits 30 lower, at 1110, to line up with the text in the box.
void row(ui::Label& label, ui::TextBox& box, int i, const char* caption)
{
    const double top = kRowTop + kRowStep * i;
    fieldLabel(label, 120, top + 30, 1080, caption);
    inputBox(box, 1260, top, 900, 5, "");
}

// Puts the caption at top and the list 300 below it. leDados turns the text of the selected item
// into a number, so the items have to stay plain numbers in millimetres.
void diameterList(ui::Label& label, ui::ListBox& list, double top, std::initializer_list<const char*> items)
{
    label.move(120, top, 3600, 255);
    label.setCaption("Diâmetro da armadura tracionada As (mm):");
    list.move(1260, top + 300, 900, 1140);
    for (const char* item : items)
        list.addItem(item);
}

} // namespace

Form39::Form39(ui::Application& app) : app::ModuleWindow(app)
{
    setCaption(" ZIRTA");
    setBorderStyle(ui::BorderStyle::FixedSingle);
    setMaxButton(false);
    setClientSize(10200, 7740);
    setUnloadOrder({"Form39b2", "FormAjuda", "Form39c", "Form39b", "Form39", "Form0b"});
    setReportKey("Form39");
    setHelpDocument("C:/zirta/ajuda/Ajuda39.rtf");

    titleLabel(Label1, 9960, " ESTADOS LIMITES DE UTILIZAÇÃO EM VIGAS DE CONCRETO ARMADO");

    // Materials, creep and shrinkage.
    Frame1.move(120, 960, 3720, 2400);
    Frame1.setCaption("Materiais");
    fieldLabel(Label2, 120, 330, 2100, "fck(MPa) =");
    // fck and Ecs start blank because Form_Load fills them from the module's materials.
    inputBox(Text1, 2340, 300, 1140, 2, "");
    fieldLabel(Label3, 120, 750, 2100, "Ecs(MPa)=");
    inputBox(Text2, 2340, 720, 1140, 5, "");
    fieldLabel(Label4, 120, 1170, 2100, "Es(GPa)=");
    inputBox(Text5, 2340, 1140, 1140, 3, "200");
    Label5.move(120, 1590, 1500, 255);
    Label5.setCaption("Fluência: ");
    Label6.move(1800, 1560, 480, 315);
    Label6.setCaption("φ =");
    Label6.setFontName("Arial");
    Label6.setFontSize(10);
    inputBox(Text3, 2340, 1560, 1140, 3, "2.5");
    Label7.move(120, 2010, 1620, 255);
    Label7.setCaption("Deformação imposta");
    Label8.move(1740, 1980, 210, 315);
    Label8.setCaption("ε");
    Label8.setFontName("Arial");
    Label8.setFontSize(10);
    Label9.move(1950, 2070, 360, 255);
    Label9.setCaption("cn =");
    Label9.setFontSize(7);
    // The default takes up all seven characters the box admits.
    inputBox(Text4, 2340, 1980, 1140, 7, "0.00050");

    // Loads and span, with a sketch of the span.
    Frame2.move(120, 3480, 3720, 3540);
    Frame2.setCaption("Tipos de cargas");
    fieldLabel(Label10, 120, 330, 2640, "Número de cargas uniformes =");
    inputBox(Text6, 2820, 300, 720, 2, "1");
    fieldLabel(Label11, 120, 750, 2640, "Número de cargas concentradas =");
    inputBox(Text7, 2820, 720, 720, 2, "");
    fieldLabel(Label12, 120, 1170, 2640, "Vão l (m)=");
    inputBox(Text8, 2820, 1140, 720, 5, "4");
    sketchLine(Line1, 480, 2760, 3240, 2760);   // the beam
    sketchLine(Line2, 480, 2400, 3240, 2400);   // the uniform load p over the span
    sketchLine(Line14, 480, 2400, 480, 2760, true);
    sketchLine(Line15, 3240, 2400, 3240, 2760, true);
    sketchLine(Line3, 2280, 1680, 2280, 2400);  // the force Q
    sketchLine(Line4, 480, 3120, 3240, 3120);   // the span l
    sketchLine(Line5, 1860, 2400, 1860, 2760, true);
    sketchLabel(Label13, 1800, 3150, 240, "l");
    sketchLabel(Label14, 1140, 2130, 240, "p");
    sketchLabel(Label15, 2400, 1680, 240, "Q");
    sketchLabel(Label16, 120, 2640, 360, "Xa");
    sketchLabel(Label17, 3300, 2640, 360, "Xb");

    // Section type.
    Frame3.move(3960, 960, 3000, 1080);
    Frame3.setCaption("Tipo de seção");
    Option1.move(240, 300, 2640, 300);
    Option1.setCaption("Seção retangular");
    Option2.move(240, 660, 2640, 300);
    Option2.setCaption("Seção T");
    // The Click handlers are bound further down, so this only marks the option; the direct call to
    // Option1_Click near the end sets the matching frame and tab order.
    Option1.setValue(true);

    // Rectangular section.
    Frame4.move(3960, 2160, 6120, 4860);
    Frame4.setCaption("Seção central");
    row(Label18, Text9, 0, "b (cm)=");
    row(Label19, Text10, 1, "h (cm)=");
    row(Label20, Text11, 2, "d' (cm)=");
    row(Label21, Text14, 3, "d'' (cm)=");
    row(Label22, Text13, 4, "As (cm2)=");
    row(Label23, Text12, 5, "A's (cm2)=");
    // The six rows above use indices 0 to 5, so the factor 6 lands on the first free row: 300 +
    // 390 * 6 + 120 = 2760 for the caption and 3060 for the list. Another row means raising the
    // factor.
    diameterList(Label24, List1, kRowTop + kRowStep * 6 + 120,
                 {"6.3", "8.0", "10", "12.5", "16", "20", "22", "25", "32"});
    Shape1.setShape(ui::Shape::Rectangle);
    Shape1.move(3600, 600, 1200, 2400);
    sketchLabel(Label25, 4080, 300, 300, "b");
    sketchLabel(Label26, 4920, 1680, 300, "h");
    sketchLabel(Label27, 3720, 720, 1020, "d''  A's");
    sketchLabel(Label28, 3720, 2640, 1020, "d'  As");

    // T section.
    Frame5.move(3960, 2160, 6120, 4860);
    Frame5.setCaption("Seção central");
    row(Label29, Text15, 0, "bf (cm)=");
    row(Label30, Text16, 1, "hf (cm)=");
    row(Label31, Text17, 2, "bw (cm)=");
    row(Label32, Text18, 3, "h (cm)=");
    row(Label33, Text19, 4, "d' (cm)=");
    row(Label34, Text20, 5, "d'' (cm)=");
    row(Label35, Text21, 6, "As (cm2)=");
    row(Label36, Text22, 7, "A's (cm2)=");
    diameterList(Label37, List2, kRowTop + kRowStep * 8 + 120,
                 {"6.3", "8.0", "10", "12.5", "16", "20", "25", "32"});
    // The T: flange 2400 wide and 480 deep, web 720 wide, 2400 deep in all.
    sketchLine(Line6, 3000, 600, 5400, 600);
    sketchLine(Line7, 3000, 600, 3000, 1080);
    sketchLine(Line8, 5400, 600, 5400, 1080);
    sketchLine(Line9, 3000, 1080, 3840, 1080);
    sketchLine(Line10, 4560, 1080, 5400, 1080);
    // The web is centred under the flange: 3000 + (2400 - 720) / 2 = 3840 for its left side and
    // 3840 + 720 = 4560 for its right. The flange undersides end at the same two positions, so
    // these lines have to move together.
    sketchLine(Line11, 3840, 1080, 3840, 3000);
    sketchLine(Line12, 4560, 1080, 4560, 3000);
    sketchLine(Line13, 3840, 3000, 4560, 3000);
    sketchLabel(Label38, 4080, 300, 360, "bf");
    sketchLabel(Label39, 5520, 720, 360, "hf");
    sketchLabel(Label40, 4020, 3060, 360, "bw");
    sketchLabel(Label41, 4680, 1920, 300, "h");
    sketchLabel(Label42, 3900, 1140, 1020, "d''  A's");
    sketchLabel(Label43, 3240, 2640, 600, "d'  As");
    // Both section frames occupy the same rectangle, so only one of them may be visible at a time.
    Frame5.setVisible(false);

    Command8.move(360, 7140, 1800, 495);
    Command8.setCaption("Cargas");
    Command8.setToolTipText("Entrar com o carregamento");
    Command3.move(6240, 7140, 2400, 495);
    Command3.setCaption("&CALCULAR");
    Command3.setToolTipText("Calcular a flecha e a abertura das fissuras");
    setDefaultButton(&Command3);

    Option1_Click();

    // Handlers.
    Option1.Click = [this] { Option1_Click(); };
    Option2.Click = [this] { Option2_Click(); };
    Command3.Click = [this] { Command3_Click(); };
    Command8.Click = [this] { Command8_Click(); };
    // Boxes holding measured values share the decimal key filter. The two load counts, Text6 and
    // Text7, are left out because they get the counting filter below.
    for (ui::TextBox* box : {&Text1, &Text2, &Text5, &Text3, &Text4, &Text8, &Text9, &Text10, &Text11, &Text14,
                             &Text13, &Text12, &Text15, &Text16, &Text17, &Text18, &Text19, &Text20, &Text21,
                             &Text22})
        box->KeyPress = [this](int& k) { filterKey(this->app(), k, shared::FiltraDecimal); };
    for (ui::TextBox* box : {&Text6, &Text7})
        app::caixaDeContagem(*box);
}

void Form39::Form_Load()
{
    ModuleWindow::Form_Load();
    // The load window is loaded hidden with the header rows only.
    Form39b& cargas = app().form<Form39b>();
    // Loads typed earlier are dropped here. leDados passes these row counts on next to the typed
    // numbers of loads, so the checks receive both.
    cargas.Grade1.setRows(1);
    cargas.Grade2.setRows(1);
    const app::Materiais m = app::leMateriais(app());
    Text1.setText(ui::plainText(ui::val(m.fck)));
    // The box keeps the first five characters of the modulus (MPa), as many as it admits.
    Text2.setText(ui::plainText(m.EcsInicial));
    // Without a steel modulus from the module, the box keeps the 200 set by the constructor.
    if (const auto es = m.Es())
        Text5.setText(std::to_string(*es));
    Frame5.setVisible(false);
    Frame4.setVisible(true);
    ordemTab({&Text9, &Text10, &Text11, &Text14, &Text13, &Text12, &List1});
}

// Swaps the frames and rebuilds the tab order so that Tab skips the hidden section. The boxes of
// the hidden frame keep their contents, so switching back and forth loses nothing.
void Form39::Option1_Click()
{
    Frame5.setVisible(false);
    Frame4.setVisible(true);
    ordemTab({&Text9, &Text10, &Text11, &Text14, &Text13, &Text12, &List1});
}

void Form39::Option2_Click()
{
    Frame4.setVisible(false);
    Frame5.setVisible(true);
    ordemTab({&Text15, &Text16, &Text17, &Text18, &Text19, &Text20, &Text21, &Text22, &List2});
}

// Tab: materials and loads (tab positions 0 to 7), the fields of the section on show and its list,
// "Cargas", "&CALCULAR"; the section options after them.
void Form39::ordemTab(std::initializer_list<ui::Control*> secao)
{
    // With the rectangular section, its seven controls take positions 8 to 14, "Cargas" 15,
    // "&CALCULAR" 16 and the options 17 and 18. The T section has nine controls, which pushes
    // those last four to 17 through 20.
    std::vector<ui::Control*> ordem{&Text1, &Text2, &Text5, &Text3, &Text4, &Text6, &Text7, &Text8};
    ordem.insert(ordem.end(), secao);
    ordem.insert(ordem.end(), {&Command8, &Command3, &Option1, &Option2});
    setDesignTabOrder(ordem);
}

// Reads both sections whichever is on show and leaves the choice to d.tee. Nothing is validated
// here; the caller runs the checks on the returned data.
ServiceData Form39::leDados()
{
    ServiceData d;
    Form39b& cargas = app().form<Form39b>();
    // A count that cInt cannot deliver becomes 0 instead of stopping the reading.
    auto count = [](const ui::TextBox& box) { return ui::cInt(ui::val(box.text())).value_or(0); };
    auto v = [](const ui::TextBox& box) { return ui::val(box.text()); };
    d.nc = count(Text7);
    d.nu = count(Text6);
    d.rowsGrade1 = cargas.Grade1.rows();
    d.rowsGrade2 = cargas.Grade2.rows();
    d.fck = v(Text1);
    d.Ecs = v(Text2);
    d.Es = v(Text5);
    d.phi = v(Text3);
    d.epsCs = v(Text4);
    d.l = v(Text8);
    d.tee = !Option1.value();
    // The values are matched by position, not by name. The two zeros stand where the T section
    // below has hf and bw, so h, d', d'', As, A's and the diameter fall in the same places in
    // both. The box numbers do not follow that order: Text14 is d'', Text13 As and Text12 A's.
    d.rect = {v(Text9), 0, 0, v(Text10), v(Text11), v(Text14), v(Text13), v(Text12),
              ui::valSelected(List1.items(), List1.listIndex())};
    d.teeSection = {v(Text15), v(Text16), v(Text17), v(Text18), v(Text19), v(Text20), v(Text21), v(Text22),
                    ui::valSelected(List2.items(), List2.listIndex())};
    // Concentrated loads live in Grade1 and uniform ones in Grade2. The counts are passed along,
    // so d.nc and d.nu must be set before these two lines.
    d.concentradas = Form39b::linhas(cargas.Grade1, d.nc);
    d.uniformes = Form39b::linhas(cargas.Grade2, d.nu);
    // These are the boxes of the load window, not the fck and Ecs boxes of the same names here.
    d.Xa = ui::val(cargas.Text1.text());
    d.Xb = ui::val(cargas.Text2.text());
    return d;
}

void Form39::Command8_Click()
{
    app().hide("FormAjuda");
    const int nc = ui::cInt(ui::val(Text7.text())).value_or(0);
    const int nu = ui::cInt(ui::val(Text6.text())).value_or(0);
    // The counts are checked before anything opens, so a refusal leaves this window enabled for
    // correcting them.
    if (const auto refusal = checkLoadCounts(nc, nu)) {
        app::showRefusal(*this, *refusal);
        return;
    }
    Form39b& cargas = app().form<Form39b>();
    cargas.show();
    // Disabling this window keeps the counts from being edited while the grids opened for them are
    // in use. Nothing in this class enables it again.
    setEnabled(false);
    cargas.abreCargas(nc, nu);
}

// Each stage may end the run, and Resultado is not touched before the writing stage, so a refused
// calculation leaves the previous result in place.
void Form39::Command3_Click()
{
    app().hide("FormAjuda");
    const ServiceData dados = leDados();
    if (showStops(*this, checkServiceInputs(dados)))
        return;
    // The whole calculation runs before the window changes: a section whose neutral axis cannot be
    // found stops here, with the module window as it was.
    auto r = calculaEstadosUtilizacao(converteDadosServico(dados));
    if (!r) {
        app::showMessage(*this, r.refusal());
        return;
    }
    // The boxes write finite values in full; an end moment near the number range (a typed Xb of 300
    // digits) overflows the moments and leaves deflections that are not numbers.
    shared::FaixaResultados faixa;
    // wBilinear and wCeb90 are treated as possibly absent and go in one by one; the other six are
    // added as a list.
    faixa.add(r->wBilinear).add(r->wCeb90);
    faixa.add({r->wo, r->wtot, r->wEurocode, r->fissuras.wCeb, r->fissuras.wNbr, r->wadm});
    if (!faixa.mostravel()) {
        app::showMessage(*this, resultadosGrandesServico());
        return;
    }
    // An absent deflection gives an empty text, so its box is blanked and cannot keep a number
    // from an earlier run.
    auto mm = [](const std::optional<double>& w) { return w ? ui::ArredondaResultado(*w) : std::string(); };
    // Finite deflections too wide for their boxes (the report prints the boxes) are refused the same
    // way, before the results window shows.
    using app::Grandeza;
    app::EscritaDeResultados escrita(*this);
    Form39c& c = escrita.janela<Form39c>("Form39c");
    // These steps are held back until grava accepts the texts. The lambda refers to r and c by
    // reference, so it must run before this method returns. Keeping the Resultado assignment
    // inside it means the stored result matches the boxes on show.
    escrita.acao([&] {
        Resultado = *r;
        setEnabled(false);
        c.show();
    });
    escrita.caixa(c.Text1, mm(r->wBilinear), Grandeza::Laje);
    escrita.caixa(c.Text2, mm(r->wCeb90), Grandeza::Laje);
    escrita.caixa(c.Text3, ui::ArredondaResultado(r->wo), Grandeza::Laje);
    escrita.caixa(c.Text7, ui::ArredondaResultado(r->wtot), Grandeza::Laje);
    escrita.caixa(c.Text8, ui::ArredondaResultado(r->wEurocode), Grandeza::Laje);
    // The box numbers of Form39c do not follow the order of writing: crack widths go to Text5 and
    // Text6, and the admissible deflection to Text4.
    escrita.caixa(c.Text5, ui::ArredondaResultado(r->fissuras.wCeb), Grandeza::Laje);
    escrita.caixa(c.Text6, ui::ArredondaResultado(r->fissuras.wNbr), Grandeza::Laje);
    escrita.caixa(c.Text4, ui::ArredondaResultado(r->wadm), Grandeza::Laje);
    if (!escrita.grava(resultadosGrandesServico()))
        return;
    // Reached only after the boxes have been written, since they are what the report prints.
    Toolbar1.button("Imprimir").setEnabled(true);
}

} // namespace zirta::beams
