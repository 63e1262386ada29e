#include "slabs/windows/Form20.h"

#include <string>

#include "shared/DesignRules.h"
#include "shared/KeyFilters.h"
#include "shared/ProgramState.h"
#include "slabs/windows/SlabWindowParts.h"
#include "toolkit/ClassicText.h"

namespace zirta::slabs {

using namespace slabwindow;

std::string textoDiametro(double phi) { return ui::plainText(phi); }

std::string textoEspacamento(double s) { return ui::leftChars(ui::plainText(s), 3); }

Form20::Form20(ui::Application& app) : app::ModuleWindow(app)
{
    setCaption(" ZIRTA ");
    setBorderStyle(ui::BorderStyle::FixedSingle);
    setMaxButton(false);
    setClientSize(10200, 7320);
    setReportKey("Form20");
    setHelpDocument("C:/zirta/ajuda/Ajuda20.rtf");

    titleLabel(Label1, 9960, " DIMENSIONAMENTO DE LAJES MACIÇAS");

    // Materials.
    Frame1.move(120, 960, 3000, 1560);
    Frame1.setCaption("Materiais");
    fieldLabel(Label2, 120, 330, 1380, "fck(MPa)=");
    inputBox(Text1, 1620, 300, 1095, 2, "20");
    fieldLabel(Label3, 120, 750, 1380, "fyk(MPa)=");
    inputBox(Text2, 1620, 720, 1095, 3, "600");
    fieldLabel(Label4, 120, 1170, 1380, "Es(GPa)=");
    inputBox(Text3, 1620, 1140, 1095, 3, "200");

    // Partial safety coefficients.
    Frame2.move(120, 2640, 3000, 1560);
    Frame2.setCaption("Coeficientes parciais");
    gammaLabel(Label5, Label6, Label7, 960, 330, "c");
    inputBox(Text13, 1620, 300, 1095, 4, "1.4");
    gammaLabel(Label8, Label9, Label10, 960, 750, "s");
    inputBox(Text14, 1620, 720, 1095, 4, "1.15");
    gammaLabel(Label11, Label12, Label13, 960, 1170, "f");
    inputBox(Text15, 1620, 1140, 1095, 4, "1.4");

    // Section: thickness, mean effective depth, bar diameter, and a sketch of the strip.
    Frame3.move(3240, 960, 6840, 3240);
    Frame3.setCaption("Seção");
    fieldLabel(Label14, 120, 330, 1140, "h(cm)=");
    inputBox(Text4, 1380, 300, 1080, 4, "9");
    fieldLabel(Label15, 120, 750, 1140, "d(cm)=");
    inputBox(Text5, 1380, 720, 1080, 4, "");
    sketchLabel(Label16, 240, 1140, 2700, "d = altura útil média ");
    sketchLabel(Label17, 240, 1560, 2700, "Diâmetro das barras:");
    List1.move(1380, 1860, 1080, 1215);
    for (const char* item : {"5.0", "6.0", "6.3", "7.0", "8.0", "9.5", "10.0", "12.5"})
        List1.addItem(item);
    List1.setToolTipText("Consulte a Ajuda para ver os diâmetros comerciais");
    Shape1.setShape(ui::Shape::Rectangle);
    Shape1.move(3360, 840, 2520, 720);
    sketchBar(Shape2, 3600, 1380);
    sketchBar(Shape3, 4080, 1380);
    sketchBar(Shape4, 4560, 1380);
    sketchBar(Shape5, 5040, 1380);
    sketchBar(Shape6, 5520, 1380);
    sketchLine(Line1, 6180, 840, 6180, 1560);   // h
    sketchLine(Line2, 6090, 840, 6270, 840);
    sketchLine(Line3, 6090, 1560, 6270, 1560);
    sketchLine(Line4, 6540, 840, 6540, 1380);   // d
    sketchLine(Line5, 6450, 840, 6630, 840);
    sketchLine(Line6, 6450, 1380, 6630, 1380);
    sketchLine(Line7, 5880, 840, 6450, 840, true);    // top face
    sketchLine(Line8, 5640, 1380, 6450, 1380, true);  // bar row
    sketchLine(Line9, 3360, 1860, 5880, 1860);  // b
    sketchLine(Line10, 3360, 1770, 3360, 1950);
    sketchLine(Line11, 5880, 1770, 5880, 1950);
    sketchLabel(Label18, 6240, 1080, 240, "h");
    sketchLabel(Label19, 6600, 1000, 200, "d");
    sketchLabel(Label20, 4320, 1920, 720, "b=1 m");
    // Under the slab's bottom face (1560), clear of it, above the width dimension.
    sketchLabel(Label21, 3480, 1590, 1200, "As (cm2/m)");

    // Service moment.
    Frame4.move(120, 4320, 2760, 1320);
    Frame4.setCaption("Momento fletor de serviço");
    fieldLabel(Label22, 60, 570, 1320, "Mk(kNm/m)=");
    inputBox(Text6, 1500, 540, 1095, 6, "4");

    // Ductility criterion, redistribution, exposure class.
    Frame5.move(3000, 4320, 2280, 1320);
    Frame5.setCaption("Ductilidade");
    fieldLabel(Label23, 60, 390, 900, "xlim/d = ");
    List2.move(1020, 330, 1140, 840);
    for (std::string_view item : {shared::kCriterioCeb, shared::kCriterioNbr, shared::kCriterioBalanceada})
        List2.addItem(std::string(item));
    List2.setToolTipText("Critério de ductilidade. Consulte a Ajuda.");
    Frame6.move(5400, 4320, 2520, 1320);
    Frame6.setCaption("Coeficiente de redistribuição");
    fieldLabel(Label24, 120, 390, 900, "Beta=");
    List3.move(1140, 330, 1080, 840);
    for (const char* item : {"1.00", "0.95", "0.90", "0.85", "0.80", "0.75"})
        List3.addItem(item);
    List3.setToolTipText("Coeficiente de redistribuição de momentos. Consulte a Ajuda.");
    Frame7.move(8040, 4320, 2040, 1320);
    Frame7.setCaption("Durabilidade");
    Label25.move(120, 330, 1200, 720);
    Label25.setCaption("Classe de agressividade ambiental");
    Label25.setWordWrap(true);
    List6.move(1380, 330, 600, 840);
    for (const char* item : {"1", "2", "3", "4"})
        List6.addItem(item);

    // Results.
    Frame8.move(120, 5760, 7680, 1320);
    Frame8.setCaption("RESPOSTA");
    sketchLabel(Label26, 240, 330, 2400, "Armadura calculada:");
    fieldLabel(Label27, 120, 810, 1140, "As(cm2/m)=");
    resultBox(Text7, 1320, 780, 1080);
    fieldLabel(Label28, 2520, 810, 1080, "Diâmetro=");
    resultBox(Text8, 3660, 780, 720, 4);
    fieldLabel(Label29, 4500, 810, 1800, "Espaçamento (cm)=");
    resultBox(Text9, 6360, 780, 720, 3);

    Command1.move(8160, 6120, 1815, 495);
    Command1.setCaption("&CALCULAR");
    Command1.setToolTipText("Realizar o dimensionamento");
    setDefaultButton(&Command1);

    Command1.Click = [this] { Command1_Click(); };
    for (ui::TextBox* box : {&Text1, &Text2, &Text3, &Text4, &Text5, &Text6, &Text13, &Text14, &Text15})
        box->KeyPress = [this](int& k) { filterKey(this->app(), k, shared::FiltraDecimal); };

    // Tab goes in reading order: the results before the button beside them.
    setTabOrder({&Text1, &Text2, &Text3, &Text13, &Text14, &Text15, &Text4, &Text5, &List1, &Text6, &List2,
                 &List3, &List6, &Text7, &Text8, &Text9, &Command1});
}

void Form20::Form_Load()
{
    ModuleWindow::Form_Load();
    // The start-up choices: fck, the steel of slab bars (fyk) and the standard of the steel modulus.
    const app::Materiais m = app::leMateriais(app());
    if (const double fck = ui::val(m.fck); fck > 0)
        Text1.setText(ui::plainText(fck));
    if (const auto fyk = m.fykEstribos())
        Text2.setText(std::to_string(*fyk));
    if (const auto es = m.Es())
        Text3.setText(std::to_string(*es));
    List2.setListIndex(0);
    List3.setListIndex(0);
}

SolidSlabInput Form20::entrada() const
{
    SolidSlabInput in;
    in.fck = ui::val(Text1.text());
    in.fyk = ui::val(Text2.text());
    in.es = ui::val(Text3.text());
    in.h = ui::val(Text4.text());
    in.d = ui::val(Text5.text());
    in.mk = ui::val(Text6.text());
    in.phi = ui::valSelected(List1.items(), List1.listIndex());
    in.gammaC = ui::val(Text13.text());
    in.gammaS = ui::val(Text14.text());
    in.gammaF = ui::val(Text15.text());
    in.criterio = List2.text();
    in.beta = ui::valSelected(List3.items(), List3.listIndex());
    // The class number of the item; no selection reads 0.
    in.classe = ui::cInt(ui::valSelected(List6.items(), List6.listIndex())).value_or(0);
    return in;
}

void Form20::Command1_Click()
{
    Text7.setText(" ");
    Text8.setText(" ");
    Text9.setText(" ");

    const SolidSlabInput in = entrada();
    const SolidSlabDesign r = dimensionaLajeMacica(in);
    // The class and its covers are written as soon as the class is read, whatever follows.
    if (r.checks.classReached)
        shared::escreveClasseAgressividade(r.checks.classe, shared::programState());
    // An area too wide for its box (the report prints the box as it stands, past the page's edge) is
    // refused with the slabs' too-large message, the boxes left blank.
    const Message grandes = makeMessage(SlabMessageId::ResultTooLarge, "Text4");
    auto area = [&](app::EscritaDeResultados& escrita) {
        escrita.caixa(Text7, ui::ArredondaResultado(r.as), app::Grandeza::Medida);
    };
    // A spacing below 7 cm is refused with the area already shown, when it stands whole.
    const auto before = [&](const Message& m) {
        if (m.id != SlabMessageId::SpacingBelow7)
            return;
        app::EscritaDeResultados escrita(*this);
        area(escrita);
        escrita.gravaSeCouber();
    };
    if (showStops(*this, r.checks, before))
        return;

    app::EscritaDeResultados escrita(*this);
    area(escrita);
    escrita.caixa(Text8, textoDiametro(in.phi), app::Grandeza::Diametro);
    if (!escrita.grava(grandes))
        return;
    double shown = r.s;
    if (r.askPositiveMoment
        && showMessage(*this, makeMessage(SlabMessageId::PositiveMoment)) == kAnswerYes)
        shown = r.sMax;  // main reinforcement of a positive moment: at most 2h and 20 cm
    // The spacing, asked about after the area and diameter are on show, keeps its three characters
    // whatever its size: it always stands whole.
    app::EscritaDeResultados espacamento(*this);
    espacamento.caixa(Text9, textoEspacamento(shown), app::Grandeza::Contagem);
    espacamento.grava(grandes);
    Toolbar1.button("Imprimir").setEnabled(true);
}

} // namespace zirta::slabs
