/*
 * Builds the form that the bar-detailing windows have in common and supplies the steps their
 * calculations are put together from. The constructor places the shared controls and wires their
 * events; Form_Load then fills in the material values and lets the derived window select its
 * options. A click on the button passes to calcula() in the derived window, which has helpers here
 * to read the shared inputs, show the stops, stage the lengths and enable printing.
 */
#include "beams/windows/AnchorageWindow.h"

#include "beams/windows/Form7.h"
#include "shared/KeyFilters.h"
#include "toolkit/ClassicText.h"

namespace zirta::beams {

using namespace designwindow;

namespace {

// Width of the frame with the two lengths, and of the calculate button.
constexpr double kLarguraResultados = 4440;
constexpr double kLarguraBotao = 1575;

} // namespace

AnchorageWindow::AnchorageWindow(ui::Application& app, const char* title, double width, double height,
                                 double rightLeft)
    : app::ModuleWindow(app)
{
    setCaption(" ZIRTA");
    setClientSize(width, height);
    // The closing handler runs on every unloading, "Início" included, and shows the main window.
    setInicioShowsMainWindow(true);

    titleLabel(Label1, width - 240, title);

    Frame1.move(120, 960, 2760, 780);
    Frame1.setCaption("Concreto");
    fieldLabel(Label2, 120, 360, 1260, "fck(MPa)=");
    inputBox(Text1, 1500, 330, 1020, 2, "20");

    Frame2.move(120, 1860, 2760, 3480);
    Frame2.setCaption("Aço");
    fieldLabel(Label3, 120, 360, 1260, "fyk(MPa)=");
    inputBox(Text2, 1500, 330, 1020, 3, "500");
    fieldLabel(Label4, 120, 840, 1260, "Tipo:");
    List1.move(1500, 780, 1140, 690);
    // The item texts are data as well as captions: leEntradaComum passes the chosen one on as
    // tipoAco and reads the diameter from the text chosen in List2, so rewording an item changes
    // the input.
    for (std::string_view item : kTiposAco)
        List1.addItem(std::string(item));
    fieldLabel(Label5, 120, 1620, 1260, "Diâmetro (mm):");
    List2.move(1500, 1560, 1140, 1740);
    for (std::string_view item : kDiametrosBarra)
        List2.addItem(std::string(item));

    // Centres the button over the results frame, with (4440 - 1575) / 2 = 1432.5 left on each
    // side.
    Command1.move(rightLeft + (kLarguraResultados - kLarguraBotao) / 2, 3480, kLarguraBotao, 495);
    Command1.setCaption("&CALCULAR");
    setDefaultButton(&Command1);

    Frame3.move(rightLeft, 4140, kLarguraResultados, 1200);
    resultBox(Text6, 3240, 300);
    resultBox(Text7, 3240, 720);
    for (ui::TextBox* box : {&Text6, &Text7}) {
        box->setWidth(1080);
        box->setFontBold(true);
    }

    Command1.Click = [this] { Command1_Click(); };
    // The constructor's parameter hides the member function app(), so the lambda reaches it
    // through this.
    for (ui::TextBox* box : {&Text1, &Text2})
        box->KeyPress = [this](int& k) { filterKey(this->app(), k, shared::FiltraDecimal); };
}

void AnchorageWindow::caixaDecimal(ui::TextBox& box)
{
    box.KeyPress = [this](int& k) { filterKey(app(), k, shared::FiltraDecimal); };
}

void AnchorageWindow::ordemTabulacao(std::initializer_list<ui::Control*> controls)
{
    // The common inputs first (Text1, Text2, List1, List2), then the window's own in reading order,
    // "&CALCULAR" among them where it stands.
    int index = List2.tabIndex() + 1;
    // If List2 stood at index 7, the first control would get 8 and the next 9.
    for (ui::Control* c : controls)
        c->setTabIndex(index++);
}

void AnchorageWindow::Form_Load()
{
    ModuleWindow::Form_Load();
    // Material values of the start-up choices; the user may overwrite them.
    const app::Materiais m = app::leMateriais(app());
    // A start-up fck that reads as zero or less leaves the box as it was, and so does a missing
    // fyk.
    if (const double fck = ui::val(m.fck); fck > 0)
        Text1.setText(ui::plainText(fck));
    if (const auto fyk = m.fykDemais())
        Text2.setText(std::to_string(*fyk));
    // Called on loading because a virtual call in the constructor would not reach the derived
    // window's override.
    opcoesIniciais();
}

void AnchorageWindow::Command1_Click()
{
    // Blanked first, so that a calculation ended by a stop does not leave the lengths of earlier
    // inputs on show.
    Text6.setText(" ");
    Text7.setText(" ");
    calcula();
}

EntradaAncoragem AnchorageWindow::leEntradaComum()
{
    TipoAco = List1.text();
    EntradaAncoragem in;
    in.fck = ui::val(Text1.text());
    in.fyk = ui::val(Text2.text());
    in.tipoAco = TipoAco;
    in.diametro = ui::valSelected(List2.items(), List2.listIndex());
    return in;
}

bool AnchorageWindow::paradas(const CheckList& checks)
{
    return showStops(*this, checks);
}

void AnchorageWindow::mostraComprimento(app::EscritaDeResultados& escrita, ui::TextBox& box, double comprimento)
{
    escrita.caixa(box, ArredondaComprimento(comprimento), app::Grandeza::Comprimento);
}

void AnchorageWindow::habilitaImprimir()
{
    Toolbar1.button("Imprimir").setEnabled(true);
}

} // namespace zirta::beams
