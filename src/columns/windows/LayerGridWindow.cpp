/*
 * Builds the window in which the number of bars of each layer is typed, in one of two layouts,
 * with or without the total steel area. The constructor places the controls and ties the key
 * filters and the button to their handlers. abreCamadas shows the window with a row per layer; the
 * button then enables the window named by owner_, hides this one and trims the cells. The classes
 * at the end only choose owner, layout, caption and label width.
 */
#include "columns/windows/LayerGridWindow.h"

#include <utility>

#include "app/FormParts.h"
#include "app/GridEditing.h"
#include "shared/KeyFilters.h"

namespace zirta::columns {

LayerGridWindow::LayerGridWindow(ui::Application& app, std::string owner, bool withArea,
                                 const char* caption, double label3Width)
    : ui::Form(app), owner_(std::move(owner))
{
    setCaption(caption);
    setBorderStyle(ui::BorderStyle::FixedSingle);
    // Left only through "&OK": no close, minimise or maximise button.
    setControlBox(false);
    setMinButton(false);
    setMaxButton(false);

    Frame1.setCaption("Dados das camadas de armadura");
    Label2.setCaption("Utilize as setas do teclado para se deslocar dentro da grade");
    Label2.setWordWrap(true);
    Grade1.setFormatString("Camada|Número de barras");
    Grade1.setFixedCols(1);
    Grade1.setColWidth(0, 900);
    Grade1.setColWidth(1, 1560);
    Command2.setCaption("&OK");
    Command2.setToolTipText("Volta para o dimensionamento");
    setDefaultButton(&Command2);

    // Both layouts keep the same controls: without the area, its two labels and box are only
    // hidden. label3Width counts in the first branch alone, so the callers that pass false give 0.
    if (withArea) {
        setClientSize(5730, 5040);
        Frame1.move(480, 240, 4695, 3615);
        Label2.move(960, 720, 2535, 495);
        Grade1.move(960, 1320, 2520, 1095);
        Label3.move(480, 2880, label3Width, 495);
        Label3.setCaption("Área total de aço na seção=");
        Text1.move(2640, 2880, 855, 285);
        Text1.setMaxLength(5);
        Text1.setAlignment(ui::Alignment::Center);
        Label4.move(3600, 2880, 615, 495);
        Label4.setCaption("cm2");
        Command2.move(2160, 4200, 1455, 495);
    } else {
        setClientSize(5580, 4590);
        Frame1.move(480, 360, 4575, 3135);
        Label2.move(1080, 480, 2535, 495);
        Grade1.move(1080, 1200, 2520, 1095);
        for (ui::Control* c : {static_cast<ui::Control*>(&Label3), static_cast<ui::Control*>(&Text1),
                               static_cast<ui::Control*>(&Label4)})
            c->setVisible(false);
        Command2.move(2040, 3840, 1455, 495);
    }
    Grade1.setTabIndex(0);

    app::editCells(Grade1, {.filter = shared::FiltraInteiro});
    Text1.KeyPress = [this](int& k) { Text1_KeyPress(k); };
    Command2.Click = [this] { Command2_Click(); };
}

void LayerGridWindow::Form_Load()
{
    app().hide("FormAjuda");
    centre();
}

void LayerGridWindow::abreCamadas(int n)
{
    show();
    app::layOutRows(Grade1, n, 2);
    // Needs a layer row under the heading, so n must be at least 1: with n = 3 the rows are 0 to 3
    // and row 1 is the first layer.
    Grade1.setRow(1);
    Grade1.setCol(1);
    Grade1.setFocus();
}

void LayerGridWindow::Text1_KeyPress(int& keyAscii)
{
    app::filterKey(app(), keyAscii, shared::FiltraDecimal);
}

void LayerGridWindow::Command2_Click()
{
    // The owner is looked up by name at this moment; if it is not found, this window is still
    // hidden.
    if (ui::Form* owner = app().find(owner_))
        owner->setEnabled(true);
    hide();
    // A bar count has at most three digits; longer cells are cut, their values checked later.
    for (int r = 1; r < Grade1.rows(); ++r)
        app::cutCell(Grade1, r, 1, kMaxCellChars);
}

Form12b::Form12b(ui::Application& app) : LayerGridWindow(app, "Form12", false, " ZIRTA", 0) {}
Form12e::Form12e(ui::Application& app) : LayerGridWindow(app, "Form12d", false, " ZIRTA", 0) {}
Form13b::Form13b(ui::Application& app) : LayerGridWindow(app, "Form13", true, " ZIRTA", 2055) {}
Form13f::Form13f(ui::Application& app) : LayerGridWindow(app, "Form13e", true, " ZIRTA ", 2655) {}

} // namespace zirta::columns
