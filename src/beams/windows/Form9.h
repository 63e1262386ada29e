#pragma once
// Check of a rectangular section with given bar layers under simple bending: materials, partial
// coefficients, width b and up to 300 layers (area and effective depth, typed in the layer window
// Form9b) in; the design resisting moment Md about the deepest layer out.

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "app/ModuleWindow.h"
#include "app/ResultStaging.h"
#include "beams/core/Messages.h"
#include "beams/core/ServiceabilityChecks.h"
#include "beams/core/SectionCheck.h"
#include "toolkit/ClassicText.h"
#include "toolkit/Toolkit.h"

namespace zirta::beams {

class LayerWindow;

class Form9 : public app::ModuleWindow {
public:
    explicit Form9(ui::Application& app);

    ui::Label Label1{*this, "Label1"};  // title

    ui::Frame Frame1{*this, "Frame1"};  // "Materiais"
    ui::Label Label2{Frame1, "Label2"};
    ui::TextBox Text1{Frame1, "Text1"};  // fck, MPa
    ui::Label Label3{Frame1, "Label3"};
    ui::TextBox Text2{Frame1, "Text2"};  // fyk, MPa
    ui::Label Label4{Frame1, "Label4"};
    ui::TextBox Text3{Frame1, "Text3"};  // Es, GPa

    ui::Frame Frame2{*this, "Frame2"};  // "Coeficientes parciais"
    ui::Label Label5{Frame2, "Label5"};  // gamma
    ui::Label Label6{Frame2, "Label6"};  // index c
    ui::Label Label7{Frame2, "Label7"};  // "="
    ui::TextBox Text13{Frame2, "Text13"};  // gamma_c
    ui::Label Label8{Frame2, "Label8"};
    ui::Label Label9{Frame2, "Label9"};
    ui::Label Label10{Frame2, "Label10"};
    ui::TextBox Text14{Frame2, "Text14"};  // gamma_s

    ui::Frame Frame3{*this, "Frame3"};  // "Largura da seção"
    ui::Label Label11{Frame3, "Label11"};
    ui::TextBox Text4{Frame3, "Text4"};  // b, cm

    ui::Frame Frame4{*this, "Frame4"};  // "Armadura"
    ui::Label Label12{Frame4, "Label12"};  // "Número de camadas:"
    ui::Label Label13{Frame4, "Label13"};  // "n="
    ui::TextBox Text6{Frame4, "Text6"};  // number of layers

    ui::Frame Frame5{*this, "Frame5"};  // "RESPOSTA"
    ui::Label Label14{Frame5, "Label14"};
    ui::Label Label15{Frame5, "Label15"};
    ui::TextBox Text7{Frame5, "Text7"};  // Md, kNm
    ui::Label Label16{Frame5, "Label16"};

    ui::CommandButton Command3{*this, "Command3"};  // "Entrar com dados das camadas"
    ui::CommandButton Command4{*this, "Command4"};  // "&CALCULAR"

    // Fixed sketch: a b-wide rectangle with three rows of bars and their depths d1, di, dn.
    ui::Frame Frame6{*this, "Frame6"};  // "Seção"
    ui::Shape Shape1{Frame6, "Shape1"};
    ui::Shape Shape2{Frame6, "Shape2"};
    ui::Shape Shape3{Frame6, "Shape3"};
    ui::Shape Shape4{Frame6, "Shape4"};
    ui::Shape Shape5{Frame6, "Shape5"};
    ui::Shape Shape6{Frame6, "Shape6"};
    ui::Shape Shape7{Frame6, "Shape7"};
    ui::Line Line1{Frame6, "Line1"};
    ui::Line Line2{Frame6, "Line2"};
    ui::Line Line3{Frame6, "Line3"};
    ui::Line Line4{Frame6, "Line4"};
    ui::Line Line5{Frame6, "Line5"};
    ui::Line Line6{Frame6, "Line6"};
    ui::Line Line7{Frame6, "Line7"};
    ui::Line Line8{Frame6, "Line8"};
    ui::Line Line9{Frame6, "Line9"};
    ui::Line Line10{Frame6, "Line10"};
    ui::Line Line11{Frame6, "Line11"};
    ui::Line Line12{Frame6, "Line12"};
    ui::Line Line13{Frame6, "Line13"};
    ui::Line Line14{Frame6, "Line14"};
    ui::Line Line15{Frame6, "Line15"};
    ui::Line Line16{Frame6, "Line16"};
    ui::Label Label17{Frame6, "Label17"};  // "b"
    ui::Label Label18{Frame6, "Label18"};  // "d1"
    ui::Label Label19{Frame6, "Label19"};  // "di"
    ui::Label Label20{Frame6, "Label20"};  // "dn"

    // Layers of the last calculation, indices 1 to n: sorted deepest first (cm2, cm, kN/cm2).
    std::array<double, kMaxCheckLayers + 1> AreaCamada{};
    std::array<double, kMaxCheckLayers + 1> AlturaUtilCamada{};
    std::array<double, kMaxCheckLayers + 1> TensaoCamada{};

    void Form_Load() override;

    void Command3_Click();
    void Command4_Click();
};

// Helpers shared by the two section-check windows (rectangular and T sections).
namespace checkwindow {

// The layer count typed in a box: its number rounded to the nearest integer, ties to even (0 when
// it cannot be rounded to a 16-bit integer).
int layerCount(const ui::TextBox& box);

// "Entrar com dados das camadas": checks the count, then disables the check window and shows its
// layer window laid out for n layers.
void openLayers(ui::Form& checkWindow, ui::TextBox& countBox, LayerWindow& layers);

// The layer grid as the calculation reads it: its row count and, when it has exactly n + 1 rows,
// the numbers of the cells of rows 1 to n (area, depth), also written into the 1-based working
// arrays; otherwise no cell is read.
struct LayerCells {
    int gridRows = 1;
    std::vector<double> areas;
    std::vector<double> depths;
};
LayerCells readLayers(const ui::Grid& grid, int n, std::array<double, kMaxCheckLayers + 1>& areas,
                      std::array<double, kMaxCheckLayers + 1>& depths);

// Shows the stops of "&CALCULAR" in order ("ZIRTA" boxes), bringing the check window to the front
// before a layer message; returns true when one of them ends the calculation (its focus then set).
bool showStops(ui::Form& checkWindow, const CheckList& checks);

// Writes the sorted layers and their stresses of a result into the 1-based working arrays.
void keepLayers(const SectionCheckResult& r, std::array<double, kMaxCheckLayers + 1>& areas,
                std::array<double, kMaxCheckLayers + 1>& depths,
                std::array<double, kMaxCheckLayers + 1>& stresses);

// "&CALCULAR" once the boxes are read into `in`: the layers of the grid, the checks in order and,
// when none ends the calculation, the check itself. The result goes into `result` and enables the
// toolbar's "Imprimir"; `w` keeps the layers in its working arrays.
template <class Window, class In>
void calcula(Window& w, ui::TextBox& result, const ui::Grid& grid, In in,
             CheckList (*checks)(const In&), Outcome<SectionCheckResult> (*verifica)(const In&))
{
    LayerCells cells = readLayers(grid, in.n, w.AreaCamada, w.AlturaUtilCamada);
    in.gridRows = cells.gridRows;
    in.areas = std::move(cells.areas);
    in.depths = std::move(cells.depths);
    if (showStops(w, checks(in)))
        return;
    const auto r = verifica(in);
    if (!r) {
        app::showMessage(w, r.refusal());
        return;
    }
    // A moment of failure too wide for its box (the report prints the box as it stands, past the
    // page's edge) is refused like one beyond the range, before the layers are kept.
    app::EscritaDeResultados escrita(w);
    escrita.acao([&] { keepLayers(*r, w.AreaCamada, w.AlturaUtilCamada, w.TensaoCamada); });
    escrita.caixa(result, ui::ArredondaResultado(r->md), app::Grandeza::Esforco);
    if (!escrita.grava(resultadosGrandesServico()))
        return;
    w.Toolbar1.button("Imprimir").setEnabled(true);
}

} // namespace checkwindow

} // namespace zirta::beams
