/*
 * Builds the main window and routes its menu to the rest of the program. The constructor sets
 * captions and fonts, fills the hidden material lists and attaches the click handlers, while
 * Form_Load places the titles once the screen size matters. Module entries are paired by position
 * with a table of window names, and a click shows the backdrop, then the module, and hides this
 * window. Help entries open a document page, the about box or the help index, and the index keeps
 * this window disabled until it closes.
 */
#include "app/Form0.h"

#include "app/DecimalSeparator.h"
#include "app/Form0Metodo.h"
#include "app/Layout.h"
#include "app/MaterialLists.h"
#include "app/ModuleWindow.h"

#include <cmath>
#include <utility>

namespace zirta::app {

namespace {

// Screen positions are whole twips; a half goes to the even neighbour, as the classic runtime
// converts a single-precision value to a position.
double twipsInteiros(double v) { return std::nearbyint(v); }

} // namespace

// The position of a name decides which menu entry opens it, because the constructor pairs this
// list with its own array of entries by index. A name added, removed or moved here needs the same
// change there.
const std::vector<std::string>& Form0::janelasDosModulos()
{
    // Built once, on the first call, so the returned reference stays valid for the rest of the
    // run.
    static const std::vector<std::string> nomes{
        "Form20", "Form21", "Form22", "Form23", "Form24", "Form24d", "Form24f", "Form40",
        "Form7",  "Form10", "Form9",  "Form11", "Form5",  "Form6",   "Form36",  "Form37",
        "Form38", "Form39", "Form34", "Form35", "Form12", "Form12d", "Form14",  "Form14c",
        "Form13", "Form13e", "Form15", "Form25", "Form16", "Form30", "Form31",  "Form32",
        "Form33", "Form18", "Form19"};
    return nomes;
}

Form0::Form0(ui::Application& app) : ui::Form(app)
{
    setCaption("   ZIRTA - 2014");
    setBackColor(kCorFundo);
    // Sizes are in twips on the 800 x 600 design screen: at 15 twips to the pixel that gives 12000
    // x 9000. Form_Load adapts the picture and titles to the real screen.
    move(0, 0, 12000, 9000);

    Image1.move(0, 0, 12000, 11420);
    Image1.setStretch(true);
    Image1.setPicture("principal.png");

    ui::Font grande;
    grande.name = "Arial";
    grande.size = 72;
    grande.bold = true;
    Label1.setFont(grande);
    Label1.setForeColor(ui::colors::red);
    Label1.setBackStyle(0);
    Label1.setAutoSize(true);
    Label1.setCaption("ZIRTA");

    // A copy of the title font, so Arial and bold carry over and only the size changes.
    ui::Font ano = grande;
    ano.size = 20.25;
    Label4.setFont(ano);
    Label4.setForeColor(ui::colors::white);
    Label4.setBackStyle(0);
    Label4.setAutoSize(true);
    Label4.setCaption("2014");

    ui::Font sub;
    sub.name = "MS Sans Serif";
    sub.size = 13.5;
    sub.bold = true;
    Label5.setFont(sub);
    Label5.setForeColor(ui::colors::white);
    Label5.setBackStyle(0);
    Label5.setAutoSize(true);
    Label5.setCaption("Dimensionamento de estruturas de concreto armado");

    // Hidden and out of the tab order, the lists serve purely as storage that other windows can
    // read.
    for (ui::ListBox* l : {&List1, &List2, &List3, &List4, &List5}) {
        l->setVisible(false);
        l->setTabStop(false);
    }
    // The argument order fixes which list receives which material choice, so it has to follow the
    // order described in the header.
    preencheListasDeMateriais(List1, List2, List3, List4, List5);

    const std::pair<ui::MenuItem*, const char*> legendas[] = {
        {&Laje, "    Lajes maciças"},
        {&Command1, "    Flexão simples"},
        {&Command2, "    Cisalhamento"},
        {&laje2, "    Lajes retangulares"},
        {&Laje3, "Apoiadas no contorno"},
        {&Command3, "Carga uniforme"},
        {&Command4, "Cargas diversas"},
        {&Command5, "Com um bordo livre"},
        {&Command8, "    Lajes circulares"},
        {&Command6, "    Lajes poligonais"},
        {&Lisa, "    Lajes lisas"},
        {&Command40, "Com vigas de borda"},
        {&viga, "Vigas"},
        {&viga2, "Estado limite último"},
        {&viga3, "Flexão simples"},
        {&Command10, "Dimensionamento: Seção retangular"},
        {&Command11, "Dimensionamento: Seção T"},
        {&Command12, "Verificação: Seção retangular"},
        {&Command13, "Verificação: Seção T"},
        {&Command14, "Esforço cortante"},
        {&Command15, "Torção"},
        {&viga4, "Ancoragem"},
        {&Command81, "No vão"},
        {&Command82, "No apoio"},
        {&Command83, "Emendas"},
        {&Command16, "Estados limites de utilização"},
        {&Command19, "Esforços"},
        {&pilar, "Pilares"},
        {&Command20, "Situações de cálculo"},
        {&pilar2, "Flexo-compressão"},
        {&pilar3, "Normal"},
        {&Command21, "Dimensionamento: Seção retangular maciça"},
        {&Command22, "Dimensionamento: Seção retangular vazada"},
        {&Command23, "Dimensionamento: Seção circular maciça"},
        {&Command24, "Dimensionamento: Seção circular vazada"},
        {&Command25, "Verificação: Seção retangular maciça"},
        {&Command26, "Verificação: Seção retangular vazada"},
        {&Command27, "Verificação: Seção circular maciça"},
        {&Command28, "Verificação: Seção circular vazada"},
        {&pilar4, "Oblíqua"},
        {&Command29, "Seções simétricas"},
        {&Command30, "Seções arbitrárias"},
        {&Command31, "Rigidez equivalente de pórticos"},
        {&Command32, "Pilar equivalente"},
        {&Command33, "Força no contraventamento"},
        {&Command34, "Esforços devidos ao vento"},
        {&tirante, "Tirantes"},
        {&Command50, "Armaduras assimétricas"},
        {&Command51, "Armaduras simétricas"},
        {&Escadas, "Escadas"},
        {&Command52, "Helicoidais"},
        {&Command53, "Autoportantes"},
        {&ajuda, "Ajuda"},
        {&Command73, "Apresentação"},
        {&Command70, "Aj&uda do ZIRTA"},
        {&Command71, "Metodologia de projeto"},
        {&Command75, "Unidades"},
        {&Command72, "Contato"},
        {&Command74, "Alerta"},
        {&Command76, "Sobre o ZIRTA"},
    };
    for (const auto& [item, legenda] : legendas)
        item->setCaption(legenda);

    // Module entries, in menu order (the same order as janelasDosModulos()).
    ui::MenuItem* const modulos[] = {&Command1,  &Command2,  &Command3,  &Command4,  &Command5,  &Command8,
                                     &Command6,  &Command40, &Command10, &Command11, &Command12, &Command13,
                                     &Command14, &Command15, &Command81, &Command82, &Command83, &Command16,
                                     &Command19, &Command20, &Command21, &Command22, &Command23, &Command24,
                                     &Command25, &Command26, &Command27, &Command28, &Command29, &Command31,
                                     &Command32, &Command33, &Command34, &Command50, &Command51};
    // Entry i opens name i: Command8 is at index 5 and so opens "Form24d", and Command29 at index
    // 28 opens "Form16". Both sequences hold 35 items. The loop runs over the entries and does not
    // check the length of the names, so a shorter name list would be read past its end.
    const auto& janelas = janelasDosModulos();
    for (std::size_t i = 0; i < std::size(modulos); ++i) {
        // The handler captures its own copy of the name, since this local is gone long before the
        // user clicks.
        const std::string janela = janelas[i];
        modulos[i]->Click = [this, janela] { abreModulo(janela); };
    }
    // "Seções arbitrárias", "Helicoidais" and "Autoportantes" belong to modules that this program
    // does not hold: their entries do nothing.

    Command73.Click = [this] { abrePagina("C:/zirta/ajuda/Apresentação.rtf"); };
    // Goes through a method, unlike the page entries, because the main window must also be
    // disabled.
    Command70.Click = [this] { Command70_Click(); };
    Command71.Click = [this] { abrePagina("C:/zirta/ajuda/Metodo.rtf"); };
    Command75.Click = [this] { abrePagina("C:/zirta/ajuda/Unidades.rtf"); };
    Command72.Click = [this] { abrePagina("C:/zirta/ajuda/Contato.rtf"); };
    Command74.Click = [this] { abrePagina("C:/zirta/ajuda/Alerta.rtf"); };
    // Inside the constructor a plain app would mean the parameter, which the lambda does not
    // capture; this->app() reaches the member function instead.
    Command76.Click = [this] { mostraJanela(this->app(), "FormAbout"); };
}

void Form0::Form_Load()
{
    setWindowState(ui::WindowState::Maximized);
    // Form0entra clears the kept separator when it loads and opens this window only later, from
    // its timer. In the opposite order the value kept here would be lost.
    ForcaSeparadorDecimal(app());

    const ui::ScreenMetrics& s = app().screen();
    const EscalaTela e = escalaTela(s);
    escalaFundo(Image1, e);

    // The title centred across the screen a little above the middle, the year under its right
    // end, the subtitle centred below the year.
    const double W = s.width;
    const double H = s.height;
    // The widths and heights used here come from the auto-sized labels, so their fonts and
    // captions must already be set. The factor 0.6 lifts the title above the centre: with a screen
    // height of 9000 and a label height of 1600 the top is 0.6 * 7400 / 2 = 2220, where exact
    // centring would give 3700.
    Label1.move(twipsInteiros((W - Label1.width()) / 2), twipsInteiros(0.6 * (H - Label1.height()) / 2));
    // Aligns the right edges of year and title, with a gap of half the year's height between them.
    Label4.move(twipsInteiros(Label1.left() + Label1.width() - Label4.width()),
                twipsInteiros(Label1.top() + Label1.height() + 0.5 * Label4.height()));
    // One height clears the year itself and the other half is the gap, so this depends on Label4
    // having been placed first.
    Label5.move(twipsInteiros((W - Label5.width()) / 2), twipsInteiros(Label4.top() + 1.5 * Label4.height()));
}

// Closes the method page and the about box whenever the main window changes size; the help index
// and its viewer are not touched.
void Form0::Form_Resize()
{
    fechaJanela(app(), "Form0Metodo");
    fechaJanela(app(), "FormAbout");
}

// Leaves cancel as it was received, so this handler does not itself veto the close; it just brings
// up the exit window.
void Form0::Form_QueryUnload(int& cancel, int unloadMode)
{
    (void)cancel;
    (void)unloadMode;
    MostraSaida();
}

void Form0::MostraSaida()
{
    mostraJanela(app(), "FormSAIDA");
}

void Form0::abreModulo(std::string_view janela)
{
    // The backdrop comes before the module so that the module is shown after it and stands on top.
    mostraJanela(app(), "Form0b");
    mostraJanela(app(), janela);
    // Hidden, not unloaded, so the material lists it owns remain available to the module.
    hide();
}

void Form0::abrePagina(const std::string& documento)
{
    ui::Form* f = mostraJanela(app(), "Form0Metodo");
    // The cast gives null both for a null pointer and for a form of another class; in either case
    // no document is loaded.
    if (auto* pagina = dynamic_cast<Form0Metodo*>(f))
        pagina->carregaDocumento(documento);
}

void Form0::Command70_Click()
{
    // Form0Help enables this window again in its Form_QueryUnload. Any other way of closing the
    // index must do the same, or the main menu stays unusable.
    setEnabled(false);
    mostraJanela(app(), "Form0Help");
}

} // namespace zirta::app
