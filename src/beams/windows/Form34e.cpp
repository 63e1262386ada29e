#include "beams/windows/Form34e.h"

#include "app/ModuleWindow.h"
#include "beams/windows/Form34.h"

namespace zirta::beams {

Form34e::Form34e(ui::Application& app) : ui::Form(app)
{
    setCaption(" ZIRTA");
    setClientSize(9600, 6840);
    Label1.move(120, 120, 5775, 255);
    Label1.setCaption("Diagrama de momentos fletores (kNm)");
    Picture1.move(120, 420, 5775, 2775);
    Picture1.setAutoRedraw(true);
    Label2.move(120, 3360, 5775, 255);
    Label2.setCaption("Diagrama de esforços cortantes (kN)");
    Picture2.move(120, 3660, 5775, 2775);
    Picture2.setAutoRedraw(true);
    Picture1.setBackColor(ui::colors::white);
    Picture2.setBackColor(ui::colors::white);
    Grade1.move(6120, 420, 3360, 2775);
    Grade1.setFormatString("Vão|x1 (m)|x2 (m)");
    Grade1.setFixedCols(0);
    Grade2.move(6120, 3660, 3360, 2055);
    Grade2.setFormatString("Vão|x (m)");
    Grade2.setFixedCols(0);
    for (int c = 0; c < 3; ++c)
        Grade1.setColWidth(c, 1080);
    for (int c = 0; c < 2; ++c)
        Grade2.setColWidth(c, 1620);
    Command2.move(6120, 5940, 3360, 495);
    Command2.setCaption("Volta para o cálculo da viga");
    Command2.Click = [this] { Command2_Click(); };
}

void Form34e::Form_Load()
{
    app::mostraJanela(app(), "Form0b");
    app().hide("FormAjuda");
    centre();
}

void Form34e::voltaAoCalculo()
{
    app::mostraJanela(app(), "Form0b");
    hide();
    Form34& principal = app().form<Form34>();
    principal.show();
    principal.Toolbar1.button("Salvar").setEnabled(true);
    principal.Toolbar1.button("Imprimir").setEnabled(true);
}

void Form34e::Form_QueryUnload(int& cancel, int unloadMode)
{
    (void)cancel;
    if (unloadMode == ui::unloadMode::FormControlMenu && app().find<Form34>())
        voltaAoCalculo();
}

void Form34e::Command2_Click() { voltaAoCalculo(); }

} // namespace zirta::beams
