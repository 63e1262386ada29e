/*
 * Shows a list of help topics and opens the document of the chosen one in the help viewer. A
 * single table supplies both the list and the lookup: Form_Load copies its topic texts into the
 * list, and Command2_Click finds the document again by comparing texts. Closing the index, by
 * button or title bar, passes through Form_QueryUnload, which undoes the disabling done by Form0
 * and closes the viewer.
 */
#include "app/Form0Help.h"

#include "app/FormAjuda.h"
#include "app/ModuleWindow.h"

namespace zirta::app {

// Topic texts act as keys as well as captions, so they must stay distinct: two equal texts would
// both match and the later document would be loaded last.
const std::vector<std::pair<std::string, std::string>>& Form0Help::topicos()
{
    // The order follows the module names in Form0::janelasDosModulos, with one extra topic,
    // "Seções arbitrárias", whose menu entry opens no window. That makes 36 topics against 35
    // modules.
    static const std::vector<std::pair<std::string, std::string>> t{
        {"Laje maciça - Flexão simples", "Ajuda20.rtf"},
        {"Laje maciça - Cisalhamento", "Ajuda21.rtf"},
        {"Laje maciça - Esforços - laje retangular, carga uniforme", "Ajuda22.rtf"},
        {"Laje maciça - Esforços - laje retangular, cargas diversas", "Ajuda23.rtf"},
        {"Laje maciça - Esforços - laje retangular, bordo livre", "Ajuda24.rtf"},
        {"Laje maciça - Esforços - laje circular", "Ajuda24d.rtf"},
        {"Laje maciça - Esforços - laje poligonal", "Ajuda24f.rtf"},
        {"Laje maciça - Lajes lisas - com vigas de borda", "Ajuda40.rtf"},
        {"Vigas - Flexão simples - Dimensionamento, seção retangular", "Ajuda7.rtf"},
        {"Vigas - Flexão simples - Dimensionamento, seção T", "Ajuda10.rtf"},
        {"Vigas - Flexão simples - Verificação, seção retangular", "Ajuda9.rtf"},
        {"Vigas - Flexão simples - Verificação, seção T", "Ajuda11.rtf"},
        {"Vigas - Esforço cortante", "Ajuda5.rtf"},
        {"Vigas - Torção", "Ajuda6.rtf"},
        {"Vigas - Ancoragem - No vão", "Ajuda36.rtf"},
        {"Vigas - Ancoragem - No apoio", "Ajuda37.rtf"},
        {"Vigas - Emendas", "Ajuda38.rtf"},
        {"Vigas - Estados limites de utilização", "Ajuda39.rtf"},
        {"Vigas - Esforços", "Ajuda34.rtf"},
        {"Pilares - Situações de cálculo", "Ajuda35.rtf"},
        {"Pilares - F. C. Normal - Dimensionamento, seção retangular maciça", "Ajuda12.rtf"},
        {"Pilares - F. C. Normal - Dimensionamento, seção retangular vazada", "Ajuda12d.rtf"},
        {"Pilares - F. C. Normal - Dimensionamento, seção circular maciça", "Ajuda14.rtf"},
        {"Pilares - F. C. Normal - Dimensionamento, seção circular vazada", "Ajuda14c.rtf"},
        {"Pilares - F. C. Normal - Verificação, seção retangular maciça", "Ajuda13.rtf"},
        {"Pilares - F. C. Normal - Verificação, seção retangular vazada", "Ajuda13e.rtf"},
        {"Pilares - F. C. Normal - Verificação, seção circular maciça", "Ajuda15.rtf"},
        {"Pilares - F. C. Normal - Verificação, seção circular vazada", "Ajuda25.rtf"},
        {"Pilares - F. C. Oblíqua - Seções simétricas", "Ajuda16.rtf"},
        {"Pilares - F. C. Oblíqua - Seções arbitrárias", "Ajuda17.rtf"},
        {"Pilares - Rigidez equivalente de pórticos", "Ajuda30.rtf"},
        {"Pilares - Pilar equivalente", "Ajuda31.rtf"},
        {"Pilares - Força no contraventamento", "Ajuda32.rtf"},
        {"Pilares - Esforços devidos ao vento", "Ajuda33.rtf"},
        {"Tirantes - Armaduras assimétricas", "Ajuda18.rtf"},
        {"Tirantes - Armaduras simétricas", "Ajuda19.rtf"},
    };
    return t;
}

Form0Help::Form0Help(ui::Application& app) : ui::Form(app)
{
    setCaption(" ZIRTA");
    setBorderStyle(ui::BorderStyle::FixedSingle);
    setMinButton(false);
    setMaxButton(false);
    setClientSize(7740, 5505);

    Label1.move(240, 180, 7260, 285);
    Label1.setFontBold(true);
    Label1.setCaption("Selecione um módulo e clique em \"Exibir\"");
    Frame1.move(240, 600, 7260, 4080);
    // The list is a child of Frame1, and its position is measured inside it: 120 + 7020 leaves the
    // same 120 margin on the right of the 7260 wide frame.
    List1.move(120, 240, 7020, 3690);
    List1.setBackColor(ui::colors::white);
    Command2.move(4440, 4860, 1455, 435);
    Command2.setCaption("&Exibir");
    // The right edge, 6045 + 1455 = 7500, lines up with that of the frame, 240 + 7260.
    Command3.move(6045, 4860, 1455, 435);
    Command3.setCaption("&Cancelar");
    setDefaultButton(&Command2);

    Command2.Click = [this] { Command2_Click(); };
    // Only unloads; enabling the main window is left to Form_QueryUnload, so that the title bar's
    // close button has the same effect.
    Command3.Click = [this] { unload(); };
}

void Form0Help::Form_Load()
{
    centre();
    for (const auto& [topico, documento] : topicos())
        List1.addItem(topico);
    // Must follow the filling of the list. Starting on the first topic means "&Exibir" has a
    // choice to work with from the outset.
    List1.setListIndex(0);
}

void Form0Help::Command2_Click()
{
    // The viewer is obtained before the topic is looked up, and without one there is nothing to
    // load into.
    FormAjuda* ajuda = mostraVisualizadorAjuda(app());
    if (!ajuda)
        return;
    // Every topic is compared with the chosen one; each that equals it loads its document.
    const std::string escolhido = List1.text();
    // The table holds bare file names, so the folder is added here: the first topic gives
    // "C:/zirta/ajuda/Ajuda20.rtf".
    for (const auto& [topico, documento] : topicos())
        if (topico == escolhido)
            ajuda->carregaDocumento("C:/zirta/ajuda/" + documento);
}

// "&Cancelar" and the title bar's close button: the main window is enabled again and the help
// viewer closes with the index.
void Form0Help::Form_QueryUnload(int& cancel, int unloadMode)
{
    (void)cancel;
    (void)unloadMode;
    // The main window may not be found, in which case only the viewer is closed.
    if (ui::Form* form0 = app().find("Form0"))
        form0->setEnabled(true);
    fechaJanela(app(), "FormAjuda");
}

} // namespace zirta::app
