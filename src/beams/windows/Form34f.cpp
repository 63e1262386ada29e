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

    // The sketch: a bar between two end lines and the moment line, drawn whole, from Ma (below the
    // bar, sagging, "+") to Mb (above it, hogging, "-"). The names stand beside the ends of the
    // moment line, outside the end lines; each sign inside its triangle between the bar and the
    // moment line. The labels are transparent and clear of every stroke, so nothing is hidden.
    Frame1.move(120, 120, 3600, 3480);
    Frame1.setCaption("Momentos iniciais");
    Line1.setPoints(480, 900, 3120, 900);
    Line2.setPoints(480, 300, 480, 1500);
    Line3.setPoints(3120, 300, 3120, 1500);
    Line4.setPoints(480, 1380, 3120, 420);
    Label1.move(60, 1260, 360, 255);
    Label1.setAlignment(ui::Alignment::Right);
    Label1.setCaption("Ma");
    Label2.move(3180, 300, 360, 255);
    Label2.setCaption("Mb");
    Label5.move(600, 930, 180, 255);
    Label5.setCaption("+");
    Label6.move(2760, 600, 180, 255);
    Label6.setAlignment(ui::Alignment::Right);
    Label6.setCaption("-");
    for (ui::Label* l : {&Label1, &Label2, &Label5, &Label6})
        l->setBackStyle(0);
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
