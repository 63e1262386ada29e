/*
 * Builds the loads window, with three grids for typing, and passes the beam on to be checked and
 * drawn. The constructor fixes the layout, the key filter and the button handlers. "Ver
 * carregamento" shortens the cells, takes one snapshot of the data through Form34, and draws it on
 * Form34c2 only if the check finds nothing to refuse. "&OK" hides this window and returns to
 * Form34 with two more of its buttons enabled.
 */
#include "beams/windows/Form34c.h"

#include <string>

#include "app/GridEditing.h"
#include "app/ModuleWindow.h"
#include "beams/core/ContinuousBeam.h"
#include "beams/windows/ContinuousBeamDrawings.h"
#include "beams/windows/ContinuousBeamGrids.h"
#include "beams/windows/Form34.h"
#include "beams/windows/Form34c2.h"
#include "shared/KeyFilters.h"

namespace zirta::beams {

Form34c::Form34c(ui::Application& app) : ui::Form(app)
{
    setCaption(" ZIRTA");
    setClientSize(8685, 6735);
    // The grids are the only way to give loads: "&OK" is the way back.
    setControlBox(false);
    setMinButton(false);
    setMaxButton(false);

    Label3.move(120, 60, 8445, 255);
    Label3.setCaption("Utilize as setas do teclado para se deslocar dentro das grades");

    Frame1.move(120, 360, 4200, 1920);
    Frame1.setCaption("Cargas nodais");
    Grade1.move(120, 270, 3960, 1530);
    Grade1.setFormatString("Nó | Força (kN) | Momento (kNm) ");
    Grade1.setToolTipText("Entre com as forças e momentos aplicados diretamente nos nós (extremidades das barras)");

    Frame4.move(4440, 360, 4125, 1920);
    Frame4.setCaption("Convenção para o carregamento");
    Label1.move(120, 600, 3885, 255);
    Label1.setCaption("Forças positivas: dirigidas para baixo ");
    Label2.move(120, 1020, 3885, 255);
    Label2.setCaption("Momentos positivos: sentido horário");

    // Each grid of loads on the spans has above it the sketch of what its columns mean.
    Frame2.move(120, 2400, 4200, 3420);
    Frame2.setCaption("Cargas nas barras");
    Picture1.move(180, 240, kLarguraEsboco, kAlturaEsboco);
    Grade2.move(120, 1620, 3960, 1680);
    Grade2.setFormatString("Vão |  a (m)  |  Força (kN) | Momento (kNm)");
    Grade2.setToolTipText("Entre com as cargas concentradas e momentos aplicados nas barras");

    Frame3.move(4440, 2400, 4125, 3420);
    Frame3.setCaption("Cargas uniformes");
    Picture2.move(142, 240, kLarguraEsboco, kAlturaEsboco);
    Grade3.move(120, 1620, 3885, 1680);
    // These settings come before the two sketches are drawn below, since this class draws them
    // only once, here. Without a tab stop, Tab passes over the pictures, which take no input.
    for (ui::PictureBox* p : {&Picture1, &Picture2}) {
        p->setBorderStyle(0);
        p->setAutoRedraw(true);
        p->setTabStop(false);
        p->setBackColor(ui::colors::buttonFace);
    }
    EsbocoCargaNaBarra(Picture1.canvas());
    EsbocoCargaUniforme(Picture2.canvas());
    Grade3.setFormatString(" Vão |   b (m)   |   c (m)   |  p (kN/m)   ");
    Grade3.setToolTipText("Entre com as cargas distribuídas nas barras");

    for (ui::Grid* g : {&Grade1, &Grade2, &Grade3}) {
        g->setFixedCols(0);
        // The four columns of the bar loads share the grid's 3840 twips so that "Momento (kNm)" is
        // drawn whole with the cell's margins (1190 twips of text at the grid's face).
        const double larguras3[] = {660, 1560, 1560}, larguras4[] = {600, 840, 1040, 1360};
        // The column count comes from the format strings, so they must be set before this loop.
        // Grade1 has three columns, 660 + 1560 + 1560 = 3780 twips; Grade2 and Grade3 have four,
        // 600 + 840 + 1040 + 1360 = 3840.
        for (int c = 0; c < g->cols(); ++c)
            g->setColWidth(c, g->cols() == 3 ? larguras3[c] : larguras4[c]);
        // The filter accepts a sign because loads may act against the positive directions stated
        // in Frame4.
        app::editCells(*g, {.filter = shared::FiltraDecimalComSinal});
    }

    Line1.setPoints(120, 5940, 8565, 5940);
    Command1.move(2280, 6120, 1920, 495);
    Command1.setCaption("Ver carregamento");
    Command1.setToolTipText("Ver o desenho da viga com as cargas");
    Command2.move(4485, 6120, 1920, 495);
    Command2.setCaption("&OK");
    Command2.setToolTipText("Volta para o cálculo da viga");

    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { Command2_Click(); };
}

void Form34c::Form_Load()
{
    app::mostraJanela(app(), "Form0b");
    app().hide("FormAjuda");
    centre();
}

void Form34c::LimitaTextosGrades()
{
    // Starts at column 1 and keeps 10 characters: "12345.678901" becomes "12345.6789".
    for (ui::Grid* g : {&Grade1, &Grade2, &Grade3})
        app::cutCells(*g, 1, 10);
}

void Form34c::Command1_Click()
{
    // The cut comes before the snapshot, so what is checked and drawn matches the text left in the
    // cells.
    LimitaTextosGrades();
    Form34& principal = app().form<Form34>();
    const ContinuousBeamSnapshot s = principal.leDados();
    // A refusal carries the message, the name of the control at fault and, for a grid, the cell.
    // The same snapshot goes to the drawing, so nothing can change between check and sketch.
    if (const auto recusa = VerificaCarregamento(s)) {
        app().msgBox(recusa->text, 48, std::string("ZIRTA"));
        // A name that matches no control here gives a null pointer; then only the message is
        // shown.
        if (ui::Control* c = control(recusa->focus)) {
            if (auto* g = dynamic_cast<ui::Grid*>(c))
                gradesviga::focaCelula(*g, recusa->row, recusa->col);
            else
                c->setFocus();
        }
        // Leaves before Form34c2 is shown, so a refused loading opens no drawing window.
        return;
    }
    // The cast is unchecked: the name given to show must stay that of the Form34c2 class.
    auto& desenho = static_cast<Form34c2&>(app().show("Form34c2"));
    DesenhaCarregamento(desenho.Picture1.canvas(), s, FormaValor::Texto);
}

void Form34c::Command2_Click()
{
    app::mostraJanela(app(), "Form0b");
    hide();
    Form34& principal = app().form<Form34>();
    principal.show();
    principal.Command3.setEnabled(true);
    principal.Command12.setEnabled(true);
    // Values of more than 10 characters keep their first 10; the numbers in column 0 stay whole.
    LimitaTextosGrades();
}

} // namespace zirta::beams
