/*
 * Builds the window that finds the design ruin moment of a rectangular section with its steel in
 * layers, and holds helpers for check windows of this kind. The user gives the number of layers,
 * fills in their areas and depths in the grid of Form9b, then calculates here. The helpers carry
 * the layer data from the count box to the grid, from the grid to the calculation, and from a
 * result back to arrays. In those arrays layer i stands at index i, and index 0 is unused.
 */
#include "beams/windows/Form9.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "beams/windows/Form7.h"
#include "beams/windows/Form9b.h"
#include "shared/KeyFilters.h"
#include "toolkit/ClassicText.h"

namespace zirta::beams {

namespace checkwindow {

// A text whose number cInt cannot turn into an int counts as 0 layers, so callers need only one
// range check for blank, zero and overflowing input.
int layerCount(const ui::TextBox& box)
{
    return ui::cInt(ui::val(box.text())).value_or(0);
}

// The count is checked before anything is disabled: a refusal leaves this window usable, with the
// focus on the box to correct. Otherwise the window is disabled first, so the count cannot change
// while its layers are being entered.
void openLayers(ui::Form& checkWindow, ui::TextBox& countBox, LayerWindow& layers)
{
    ui::Application& app = checkWindow.app();
    app.hide("FormAjuda");
    const int n = layerCount(countBox);
    if (const auto refusal = checkLayerCountForGrid(n, countBox.name().c_str())) {
        app::showMessage(checkWindow, *refusal);
        countBox.setFocus();
        return;
    }
    checkWindow.setEnabled(false);
    layers.abreCamadas(n);
}

// Fills the arrays from row 1 on and returns the same values as lists for the input checks. Column
// 1 holds the area and column 2 the depth.
LayerCells readLayers(const ui::Grid& grid, int n, std::array<double, kMaxCheckLayers + 1>& areas,
                      std::array<double, kMaxCheckLayers + 1>& depths)
{
    LayerCells cells;
    cells.gridRows = grid.rows();
    // The grid must have a header and exactly n rows: 3 layers need 4. If the count is changed to
    // 4 without opening the grid again, 4 rows do not match the 5 expected; the lists then come
    // back empty and the arrays untouched, with gridRows left for the caller to judge.
    if (n < 1 || n > kMaxCheckLayers || cells.gridRows != n + 1)
        return cells;
    for (int i = 1; i <= n; ++i) {
        const auto k = static_cast<std::size_t>(i);
        areas[k] = ui::val(grid.textMatrix(i, 1));
        depths[k] = ui::val(grid.textMatrix(i, 2));
        cells.areas.push_back(areas[k]);
        cells.depths.push_back(depths[k]);
    }
    return cells;
}

bool showStops(ui::Form& checkWindow, const CheckList& checks)
{
    return app::showStops(checkWindow, checks.stops, [&checkWindow](const Message& m) {
        // The layer data live in the other window: the check window comes to the front first.
        if (m.id == CheckId::LayerAreaNotPositive || m.id == CheckId::LayerDepthNotPositive)
            checkWindow.show();
    });
}

// Shifts the result's lists, which count from 0, to the arrays, which count from 1: three layers
// land in entries 1 to 3, and later entries keep what they held. The limit on n keeps i + 1 inside
// the arrays. Missing stresses become 0, but depths must be as long as areas.
void keepLayers(const SectionCheckResult& r, std::array<double, kMaxCheckLayers + 1>& areas,
                std::array<double, kMaxCheckLayers + 1>& depths,
                std::array<double, kMaxCheckLayers + 1>& stresses)
{
    const std::size_t n = std::min<std::size_t>(r.areas.size(), kMaxCheckLayers);
    for (std::size_t i = 0; i < n; ++i) {
        areas[i + 1] = r.areas[i];
        depths[i + 1] = r.depths[i];
        stresses[i + 1] = i < r.stresses.size() ? r.stresses[i] : 0.0;
    }
}

} // namespace checkwindow

using namespace designwindow;

Form9::Form9(ui::Application& app) : app::ModuleWindow(app)
{
    setCaption("ZIRTA");
    setClientSize(10080, 4920);
    setSubWindows({"Form9b"});
    setReportKey("Form9");
    setHelpDocument("C:/zirta/ajuda/Ajuda9.rtf");

    titleLabel(Label1, 9840, "VERIFICAÇÃO DE SEÇÕES RETANGULARES SOB FLEXÃO SIMPLES NORMAL");

    // Materials and partial safety coefficients.
    materialsFrame(Frame1, Label2, Text1, Label3, Text2, Label4, Text3, {"fck (MPa)=", "fyk (MPa)=", "Es (GPa)="});
    coefficientsFrame(Frame2, {Label5, Label6, Label7, Text13}, {Label8, Label9, Label10, Text14});

    // Width of the section.
    Frame3.move(3240, 960, 3000, 840);
    Frame3.setCaption("Largura da seção");
    fieldLabel(Label11, 120, 390, 1380, "b (cm)=");
    inputBox(Text4, 1620, 360, 1095, 6, "20");

    // Number of layers.
    Frame4.move(3240, 1920, 3000, 1140);
    Frame4.setCaption("Armadura");
    Label12.move(240, 300, 2640, 255);
    Label12.setCaption("Número de camadas:");
    fieldLabel(Label13, 120, 690, 1380, "n=");
    inputBox(Text6, 1620, 660, 1095, 3, "3");

    Command3.move(3240, 3240, 3000, 495);
    Command3.setCaption("Entrar com dados das camadas");
    Command3.setToolTipText("Fornecer área e altura útil das camadas de aço");

    // Result.
    Frame5.move(120, 3900, 6120, 900);
    Frame5.setCaption("RESPOSTA");
    fieldLabel(Label14, 120, 390, 2640, "Momento de ruína de cálculo:");
    fieldLabel(Label15, 2760, 390, 540, "Md=");
    resultBox(Text7, 3360, 360);
    Label16.move(5220, 390, 600, 255);
    Label16.setCaption("kNm");

    Command4.move(6840, 4080, 2640, 540);
    Command4.setCaption("&CALCULAR");
    Command4.setToolTipText("Calcular o momento fletor de ruína");
    setDefaultButton(&Command4);

    // Sketch: the rectangle, two bars in each of the rows n (top), i and 1 (deepest), the depths
    // measured from the top face at the right and the width below.
    Frame6.move(6360, 960, 3600, 2820);
    Frame6.setCaption("Seção");
    Shape1.setShape(ui::Shape::Rectangle);
    Shape1.move(600, 420, 1200, 1800);
    sketchBar(Shape2, 780, 600);
    sketchBar(Shape3, 1620, 600);
    sketchBar(Shape4, 780, 1680);
    sketchBar(Shape5, 1620, 1680);
    sketchBar(Shape6, 780, 2040);
    sketchBar(Shape7, 1620, 2040);
    // The sketch is fixed and does not follow the data. Each depth line starts at 420, the top of
    // the rectangle, and ends at the height of its bar row: 600, 1680 or 2040. Moving a row means
    // moving its bars, its depth line and its dashed extension together.
    sketchLine(Line1, 2040, 420, 2040, 600);  // dn
    sketchLine(Line2, 1950, 420, 2130, 420);
    sketchLine(Line3, 1950, 600, 2130, 600);
    sketchLine(Line4, 2520, 420, 2520, 1680);  // di
    sketchLine(Line5, 2430, 420, 2610, 420);
    sketchLine(Line6, 2430, 1680, 2610, 1680);
    sketchLine(Line7, 3000, 420, 3000, 2040);  // d1
    sketchLine(Line8, 2910, 420, 3090, 420);
    sketchLine(Line9, 2910, 2040, 3090, 2040);
    sketchLine(Line10, 1800, 420, 2910, 420, true);   // extension of the top face
    sketchLine(Line11, 1800, 600, 1950, 600, true);   // row n
    sketchLine(Line12, 1800, 1680, 2430, 1680, true); // row i
    sketchLine(Line13, 1800, 2040, 2910, 2040, true); // row 1
    sketchLine(Line14, 600, 2460, 1800, 2460);  // b
    sketchLine(Line15, 600, 2370, 600, 2550);
    sketchLine(Line16, 1800, 2370, 1800, 2550);
    sketchLabel(Label17, 1110, 2490, 240, "b");
    sketchLabel(Label18, 3060, 1110, 300, "d1");
    sketchLabel(Label19, 2580, 930, 300, "di");
    sketchLabel(Label20, 2100, 630, 300, "dn");

    // Handlers.
    Command3.Click = [this] { Command3_Click(); };
    Command4.Click = [this] { Command4_Click(); };
    // Written as this->app() because the constructor's parameter app hides the member function of
    // that name.
    for (ui::TextBox* box : {&Text1, &Text2, &Text3, &Text13, &Text14, &Text4})
        box->KeyPress = [this](int& k) { filterKey(this->app(), k, shared::FiltraDecimal); };
    app::caixaDeContagem(Text6);

    // Tab goes in reading order: row by row, the layer button before the moment below it.
    setTabOrder({&Text1, &Text2, &Text3, &Text13, &Text14, &Text4, &Text6, &Command3, &Text7, &Command4});
}

// With its header row alone the grid matches no count from 1 up, so readLayers finds no layers
// until they have been entered.
void Form9::Form_Load()
{
    ModuleWindow::Form_Load();
    // The layer window is loaded hidden with its header row only.
    app().form<Form9b>().Grade1.setRows(1);
    copyMaterials(app(), Text1, Text2, Text3);
}

void Form9::Command3_Click()
{
    checkwindow::openLayers(*this, Text6, app().form<Form9b>());
}

void Form9::Command4_Click()
{
    // Cleared first, so that an old moment does not stay beside inputs that are then refused.
    Text7.setText(" ");
    RectangularCheckInput in;
    in.fck = ui::val(Text1.text());
    in.fyk = ui::val(Text2.text());
    in.es = ui::val(Text3.text());
    in.gammaC = ui::val(Text13.text());
    in.gammaS = ui::val(Text14.text());
    in.b = ui::val(Text4.text());
    // Read the same way as when the layer window is opened, so both steps agree on n for the same
    // text.
    in.n = checkwindow::layerCount(Text6);
    // At this point the input holds only the materials, coefficients, width and count; the grid
    // goes along for the layers. The last two arguments are the checks and the calculation
    // specific to the rectangular section. The input is moved, so it must not be used after this
    // call.
    checkwindow::calcula(*this, Text7, app().form<Form9b>().Grade1, std::move(in),
                         checkRectangularSectionInputs, verificaSecaoRetangular);
}

} // namespace zirta::beams
