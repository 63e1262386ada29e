/*
 * Lays out the moment and shear diagrams beside two grids of abscissas, and handles the way back
 * to the main window. Both the button and a close by the user go through voltaAoCalculo, which
 * hides this window, shows Form34 and enables saving and printing there. The diagrams and grid
 * rows are filled by other code.
 */
#include "beams/windows/Form34e.h"

#include "app/ModuleWindow.h"
#include "beams/windows/ContinuousBeamDrawings.h"
#include "beams/windows/Form34.h"

namespace zirta::beams {

Form34e::Form34e(ui::Application& app) : ui::Form(app)
{
    setCaption(" ZIRTA");
    setClientSize(10185, 7050);
    setMinButton(false);
    setMaxButton(false);
    Label1.move(360, 0, 5775, 240);
    Label1.setCaption("Diagrama de momentos fletores (kNm)");
    // Both pictures share their left edge and size, so the shear diagram stands squarely under the
    // moment diagram.
    Picture1.move(360, 240, kLarguraDiagrama, kAlturaDiagrama);
    Label2.move(360, 3120, 5775, 240);
    Label2.setCaption("Diagrama de esforços cortantes (kN)");
    Picture2.move(360, 3360, kLarguraDiagrama, kAlturaDiagrama);
    for (ui::PictureBox* p : {&Picture1, &Picture2}) {
        p->setBorderStyle(0);
        p->setAutoRedraw(true);
        p->setBackColor(ui::colors::white);
    }

    Frame1.move(6300, 120, 3765, 2895);
    Frame1.setCaption("Pontos de momento nulo");
    Grade1.move(120, 300, 3525, 1920);
    Grade1.setFormatString("Vão | x1 (m) | x2 (m) ");
    Grade1.setFixedCols(1);
    // The columns fit beside the scroll bar, which shows for a beam with more spans than rows in view.
    for (int c = 0; c < 3; ++c)
        Grade1.setColWidth(c, c == 0 ? 900 : 1150);
    Label3.move(120, 2280, 3525, 495);
    Label3.setWordWrap(true);
    Label3.setCaption("x1 e x2 = distâncias dos pontos de momento nulo até o início de cada vão");

    Frame2.move(6300, 3240, 3765, 2895);
    Frame2.setCaption("Pontos de momento máximo");
    Grade2.move(120, 300, 3525, 1920);
    Grade2.setFormatString("Vão |   x (m) ");
    Grade2.setFixedCols(0);
    // 1200 + 2000 = 3200 twips, the same total as the three columns of Grade1 (900 + 1150 + 1150),
    // within a grid of 3525.
    Grade2.setColWidth(0, 1200);
    Grade2.setColWidth(1, 2000);
    Label4.move(120, 2280, 3525, 495);
    Label4.setWordWrap(true);
    Label4.setCaption("x = distância do ponto de momento máximo até o início de cada vão");

    Command2.move(4312, 6390, 1560, 495);
    Command2.setCaption("&OK");
    Command2.setToolTipText("Volta para o cálculo da viga");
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
    // The toolbar buttons are found by these texts, which must match the ones Form34 gives them.
    principal.Toolbar1.button("Salvar").setEnabled(true);
    principal.Toolbar1.button("Imprimir").setEnabled(true);
}

// Leaves cancel as it came, so this handler never stops the window from closing.
void Form34e::Form_QueryUnload(int& cancel, int unloadMode)
{
    (void)cancel;
    // Only a close from the window's own control menu leads back. When Form34 is not found nothing
    // is done, because voltaAoCalculo needs that window to show.
    if (unloadMode == ui::unloadMode::FormControlMenu && app().find<Form34>())
        voltaAoCalculo();
}

void Form34e::Command2_Click() { voltaAoCalculo(); }

} // namespace zirta::beams
