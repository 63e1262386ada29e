#include "beams/windows/Form34d.h"

#include "app/ModuleWindow.h"
#include "beams/windows/Form34.h"

#include <initializer_list>

namespace zirta::beams {

namespace {

void grade(ui::Grid& g, double left, double top, double width, double height, const char* cabecalho,
           std::initializer_list<double> larguras)
{
    g.move(left, top, width, height);
    g.setFormatString(cabecalho);
    g.setFixedCols(0);
    int c = 0;
    for (double l : larguras)
        g.setColWidth(c++, l);
}

} // namespace

Form34d::Form34d(ui::Application& app) : ui::Form(app)
{
    setCaption(" ZIRTA");
    setClientSize(10080, 7080);

    Frame1.move(120, 120, 3960, 3000);
    Frame1.setCaption("Reações de apoio");
    grade(Grade1, 120, 300, 3720, 2580, "Nó|Força (kN)|Momento (kNm)", {700, 1380, 1500});

    Frame2.move(4200, 120, 5760, 3000);
    Frame2.setCaption("Esforços cortantes");
    grade(Grade2, 120, 300, 3720, 2580, "Vão |   Va (kN)  |   Vb (kN)  ", {700, 1440, 1440});
    Label1.move(3960, 900, 1680, 495);
    Label1.setCaption("Va : positivo para cima");
    Label1.setWordWrap(true);
    Label2.move(3960, 1620, 1680, 495);
    Label2.setCaption("Vb: positivo para baixo");
    Label2.setWordWrap(true);

    Frame3.move(120, 3240, 4920, 3000);
    Frame3.setCaption("Momentos fletores");
    grade(Grade3, 120, 300, 4680, 2580, " Vão |  Ma (kNm)  | Mb (kNm)  |  Mmax(+) (kNm)", {660, 1200, 1200, 1500});

    Frame4.move(5160, 3240, 4800, 3000);
    Frame4.setCaption("Esforços para dimensionamento");
    grade(Grade4, 120, 300, 4560, 2580, "Vão|V (kN)|M(+) (kNm)|Apoio|M(-) (kNm)", {600, 900, 1140, 660, 1140});

    Command2.move(6960, 6360, 3000, 495);
    Command2.setCaption("Volta para o cálculo da viga");
    Command2.Click = [this] { Command2_Click(); };
}

void Form34d::Form_Load() { centre(); }

void Form34d::Form_QueryUnload(int& cancel, int unloadMode)
{
    (void)cancel;
    // Closed by the user: back to the main window, the diagrams now available.
    if (unloadMode != ui::unloadMode::FormControlMenu)
        return;
    if (auto* principal = app().find<Form34>()) {
        principal->show();
        principal->Command10.setEnabled(true);
    }
}

void Form34d::Command2_Click()
{
    app::mostraJanela(app(), "Form0b");
    hide();
    Form34& principal = app().form<Form34>();
    principal.show();
    principal.Command10.setEnabled(true);
    principal.Command1.setEnabled(true);
}

} // namespace zirta::beams
