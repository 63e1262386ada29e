/*
 * Builds the layer-entry window and hands control between it and its check window. Opening it
 * shows the form, fits the grid to n layers and puts the focus on the first cell to type; "&OK"
 * enables the owner again, hides the form and shortens long cells. The typed texts stay in the
 * grid, where the calculation reads them.
 */
#include "beams/windows/Form9b.h"

#include <utility>

#include "app/GridEditing.h"
#include "shared/KeyFilters.h"

namespace zirta::beams {

LayerWindow::LayerWindow(ui::Application& app, std::string owner, const char* caption,
                         const char* okToolTip)
    : ui::Form(app), owner_(std::move(owner))
{
    setCaption(caption);
    setBorderStyle(ui::BorderStyle::FixedSingle);
    // Left only through "&OK": no close, minimise or maximise button.
    setControlBox(false);
    setMinButton(false);
    setMaxButton(false);
    setClientSize(5520, 4680);

    Frame1.move(120, 120, 5280, 3660);
    Frame1.setCaption("Dados das camadas de armadura");
    Grade1.move(120, 300, 5040, 3240);
    Grade1.setFormatString("Camada| Área (cm2) |Altura útil d (cm)");
    // The three widths add up to 4680, leaving 360 of the grid's 5040.
    Grade1.setColWidth(0, 960);
    Grade1.setColWidth(1, 1620);
    Grade1.setColWidth(2, 2100);
    Grade1.setTabIndex(0);

    Label1.move(120, 3900, 3480, 495);
    Label1.setCaption("Utilize as setas do teclado para se deslocar dentro da grade");
    Label1.setWordWrap(true);
    Command2.move(3960, 3900, 1440, 495);
    Command2.setCaption("&OK");
    Command2.setToolTipText(okToolTip);

    app::editCells(Grade1, {.filter = shared::FiltraDecimal});
    Command2.Click = [this] { Command2_Click(); };
}

void LayerWindow::Form_Load()
{
    centre();
}

void LayerWindow::abreCamadas(int n)
{
    show();
    app::layOutRows(Grade1, n, 3);
    // Row 0 holds the headings and column 0 the layer numbers, so typing starts at (1, 1).
    Grade1.setRow(1);
    Grade1.setCol(1);
    Grade1.setFocus();
}

void LayerWindow::Command2_Click()
{
    // The owner is looked up by name at each click; if none is found, the window still closes.
    if (ui::Form* owner = app().find(owner_))
        owner->setEnabled(true);
    hide();
    // Long cells are cut; their values are checked by the calculation, not here.
    app::cutCells(Grade1, 1, kMaxCellChars);
}

// "Form9" must match the name the check window is found under, or "&OK" would leave it disabled.
Form9b::Form9b(ui::Application& app)
    : LayerWindow(app, "Form9", " ZIRTA ", "Retorna ao dimensionamento")
{
}

} // namespace zirta::beams
