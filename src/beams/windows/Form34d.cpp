#include "beams/windows/Form34d.h"

#include "app/ModuleWindow.h"
#include "beams/windows/Form34.h"

#include <initializer_list>

namespace zirta::beams {

namespace {

void grade(ui::Grid& g, double left, double top, double width, double height, const char* cabecalho,
           std::initializer_list<double> larguras, int fixas)
{
    g.move(left, top, width, height);
    g.setFormatString(cabecalho);
    g.setFixedCols(fixas);
    int c = 0;
    for (double l : larguras)
        g.setColWidth(c++, l);
}

void rotulo(ui::Label& l, double left, double top, double width, const char* texto)
{
    l.move(left, top, width, 255);
    l.setCaption(texto);
}

} // namespace

Form34d::Form34d(ui::Application& app) : ui::Form(app)
{
    setCaption(" ZIRTA");
    setClientSize(10185, 6765);
    setMinButton(false);
    setMaxButton(false);

    // The sign conventions across the top, with a sketch of one span from end a to end b.
    Frame5.move(120, 60, 9945, 1620);
    Frame5.setCaption("Convenção");
    Line1.setPoints(240, 780, 1800, 780);
    Line2.setPoints(240, 660, 240, 900);
    Line3.setPoints(1800, 660, 1800, 900);
    rotulo(Label3, 840, 480, 480, "Vão");
    rotulo(Label4, 180, 960, 240, "a");
    rotulo(Label5, 1740, 960, 240, "b");
    rotulo(Label6, 2160, 300, 3360, "Esforços cortantes nas extremidades:");
    rotulo(Label7, 2400, 570, 3120, "Va : positivo para cima");
    rotulo(Label8, 2400, 840, 3120, "Vb: positivo para baixo");
    rotulo(Label9, 5160, 300, 4680, "Momentos fletores nas extremidades:");
    rotulo(Label10, 5400, 570, 4440, "Ma , Mb");
    rotulo(Label11, 5400, 840, 4440, "(O momento é positivo quando traciona a face inferior)");
    rotulo(Label12, 2160, 1170, 960, "Reações:");
    rotulo(Label13, 3120, 1170, 6720,
           "força positiva é dirigida para cima;  momento positivo gira no sentido anti-horário");

    // The columns of each grid fit beside its scroll bar, which shows for a beam with more spans
    // or supports than rows in view.
    Frame1.move(120, 1740, 4080, 2220);
    Frame1.setCaption("Reações");
    grade(Grade1, 120, 270, 3840, 1830, "Nó | Força (kN) | Momento (kNm) ", {700, 1440, 1440}, 1);

    Frame3.move(4320, 1740, 5745, 2220);
    Frame3.setCaption("Momentos fletores");
    grade(Grade3, 120, 270, 5505, 1830, " Vão |  Ma (kNm)  | Mb (kNm)  |  Mmax(+) (kNm)", {700, 1400, 1400, 1700}, 0);

    Frame2.move(120, 4020, 4080, 2040);
    Frame2.setCaption("Esforços cortantes");
    grade(Grade2, 120, 270, 3840, 1650, "Vão |   Va (kN)  |   Vb (kN)  ", {700, 1440, 1440}, 0);

    Frame4.move(4320, 4020, 5745, 2040);
    Frame4.setCaption("Esforços para dimensionamento");
    grade(Grade4, 120, 270, 5505, 1650, " Vão |  V (kN)  | M(+) (kNm)  | Apoio |  M(-) (kNm) ",
          {700, 1100, 1300, 800, 1300}, 0);

    Command2.move(4312, 6150, 1560, 495);
    Command2.setCaption("&OK");
    Command2.setToolTipText("Volta para o cálculo da viga");
    Command2.Click = [this] { Command2_Click(); };

    // Tab goes in reading order: the grids row by row (reactions, moments; shears, design values).
    setTabOrder({&Grade1, &Grade3, &Grade2, &Grade4, &Command2});
}

void Form34d::Form_Load()
{
    app::mostraJanela(app(), "Form0b");
    app().hide("FormAjuda");
    centre();
}

void Form34d::voltaAoCalculo()
{
    app::mostraJanela(app(), "Form0b");
    hide();
    if (auto* principal = app().find<Form34>())
        principal->show();
}

void Form34d::Form_QueryUnload(int& cancel, int unloadMode)
{
    (void)cancel;
    // Closed by the user: back to the main window with the diagrams available; "Deformada" keeps
    // its state. The tables go with the window.
    if (unloadMode != ui::unloadMode::FormControlMenu)
        return;
    if (auto* principal = app().find<Form34>()) {
        voltaAoCalculo();
        principal->Command10.setEnabled(true);
    }
}

void Form34d::Command2_Click()
{
    voltaAoCalculo();
    Form34& principal = app().form<Form34>();
    principal.Command10.setEnabled(true);
    principal.Command1.setEnabled(true);
}

} // namespace zirta::beams
