#include "beams/windows/Form34f.h"

#include "app/GridEditing.h"
#include "beams/windows/ContinuousBeamGrids.h"
#include "beams/windows/Form34.h"
#include "shared/KeyFilters.h"

namespace zirta::beams {

Form34f::Form34f(ui::Application& app) : ui::Form(app)
{
    setCaption(" ZIRTA");
    setClientSize(7650, 4395);
    setControlBox(false);
    setMinButton(false);
    setMaxButton(false);

    // The sketch: a bar between two end lines, the moment line from Ma (below, "+") to Mb (above, "-").
    Frame1.move(120, 120, 3600, 3480);
    Frame1.setCaption("Momentos iniciais");
    Line1.setPoints(360, 900, 3240, 900);
    Line2.setPoints(360, 420, 360, 1380);
    Line3.setPoints(3240, 420, 3240, 1380);
    Line4.setPoints(360, 1260, 3240, 540);
    Label1.move(120, 1200, 480, 255);
    Label1.setCaption("Ma");
    Label2.move(3300, 480, 240, 255);
    Label2.setCaption("Mb");
    Label5.move(600, 1020, 240, 255);
    Label5.setCaption("+");
    Label6.move(2880, 600, 240, 255);
    Label6.setCaption("-");
    Label3.move(120, 1620, 3360, 1740);
    Label3.setWordWrap(true);
    Label3.setCaption("Ma e Mb são os momentos fletores nas extremidades das barras devidos a outros tipos de cargas "
                      "como, por exemplo, o vento.");

    Label4.move(3960, 120, 3570, 255);
    Label4.setCaption("Entre com o sinal algébrico");
    Grade1.move(3960, 420, 3570, 3180);
    Grade1.setFormatString("Vão| Ma (kNm) | Mb (kNm) ");
    // Column 0 holds the span numbers: fixed, the arrow keys never make it current.
    Grade1.setFixedCols(1);
    Grade1.setColWidth(0, 750);
    Grade1.setColWidth(1, 1320);
    Grade1.setColWidth(2, 1320);
    app::editCells(Grade1, {.filter = shared::FiltraDecimalComSinal});

    Command2.move(3000, 3780, 1650, 495);
    Command2.setCaption("&OK");
    Command2.setToolTipText("Volta para o cálculo da viga");
    Command2.Click = [this] { Command2_Click(); };
}

void Form34f::Form_Load() { centre(); }

void Form34f::Command2_Click()
{
    if (auto* principal = app().find<Form34>())
        principal->setEnabled(true);
    hide();
    // Values of more than 10 characters keep their first 10; column 0 stays whole.
    app::cutCells(Grade1, 1, 10);
}

} // namespace zirta::beams
