#include "beams/windows/Form34f.h"

#include "beams/windows/ContinuousBeamGrids.h"
#include "beams/windows/Form34.h"
#include "shared/KeyFilters.h"

namespace zirta::beams {

Form34f::Form34f(ui::Application& app) : ui::Form(app)
{
    setCaption(" ZIRTA");
    setClientSize(4680, 4320);
    Grade1.move(120, 120, 4440, 3120);
    Grade1.setFormatString("Vão|Ma (kNm)|Mb (kNm)");
    Grade1.setColWidth(0, 960);
    Grade1.setColWidth(1, 1620);
    Grade1.setColWidth(2, 1620);
    gradesviga::ligaEdicao(Grade1, shared::FiltraDecimalComSinal);
    Command2.move(2880, 3360, 1680, 495);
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
}

} // namespace zirta::beams
