#pragma once
// Check of a T section with given bar layers under simple bending: materials, partial coefficients,
// flange width bf, flange thickness hf, web width bw and up to 300 layers (area and effective
// depth, typed in the layer window Form11b) in; the design resisting moment Md about the deepest
// layer out.

#include <array>

#include "app/ModuleWindow.h"
#include "beams/core/SectionCheck.h"
#include "toolkit/Toolkit.h"

namespace zirta::beams {

class Form11 : public app::ModuleWindow {
public:
    explicit Form11(ui::Application& app);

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

    ui::Frame Frame3{*this, "Frame3"};  // "Dimensões"
    ui::Label Label11{Frame3, "Label11"};
    ui::TextBox Text4{Frame3, "Text4"};  // bf, cm
    ui::Label Label12{Frame3, "Label12"};
    ui::TextBox Text5{Frame3, "Text5"};  // hf, cm
    ui::Label Label13{Frame3, "Label13"};
    ui::TextBox Text6{Frame3, "Text6"};  // bw, cm
    ui::Label Label14{Frame3, "Label14"};  // "Número de camadas de armadura:"
    ui::Label Label15{Frame3, "Label15"};  // "n="
    ui::TextBox Text8{Frame3, "Text8"};  // number of layers

    ui::CommandButton Command4{*this, "Command4"};  // "Entrar com dados das camadas"

    ui::Frame Frame4{*this, "Frame4"};  // "RESPOSTA"
    ui::Label Label16{Frame4, "Label16"};
    ui::Label Label17{Frame4, "Label17"};
    ui::TextBox Text9{Frame4, "Text9"};  // Md, kNm
    ui::Label Label18{Frame4, "Label18"};

    ui::CommandButton Command3{*this, "Command3"};  // "&CALCULAR"

    // Fixed sketch: the T outline with rows of bars in the flange (n), in the web (i) and at the
    // bottom (1, the deepest), the dimensions bf, hf, bw and the depths d1, di, dn.
    ui::Frame Frame5{*this, "Frame5"};  // "Seção"
    ui::Shape Shape1{Frame5, "Shape1"};
    ui::Shape Shape2{Frame5, "Shape2"};
    ui::Shape Shape3{Frame5, "Shape3"};
    ui::Shape Shape4{Frame5, "Shape4"};
    ui::Shape Shape5{Frame5, "Shape5"};
    ui::Shape Shape6{Frame5, "Shape6"};
    ui::Line Line1{Frame5, "Line1"};
    ui::Line Line2{Frame5, "Line2"};
    ui::Line Line3{Frame5, "Line3"};
    ui::Line Line4{Frame5, "Line4"};
    ui::Line Line5{Frame5, "Line5"};
    ui::Line Line6{Frame5, "Line6"};
    ui::Line Line7{Frame5, "Line7"};
    ui::Line Line8{Frame5, "Line8"};
    ui::Line Line9{Frame5, "Line9"};
    ui::Line Line10{Frame5, "Line10"};
    ui::Line Line11{Frame5, "Line11"};
    ui::Line Line12{Frame5, "Line12"};
    ui::Line Line13{Frame5, "Line13"};
    ui::Line Line14{Frame5, "Line14"};
    ui::Line Line15{Frame5, "Line15"};
    ui::Line Line16{Frame5, "Line16"};
    ui::Line Line17{Frame5, "Line17"};
    ui::Line Line18{Frame5, "Line18"};
    ui::Line Line19{Frame5, "Line19"};
    ui::Line Line20{Frame5, "Line20"};
    ui::Line Line21{Frame5, "Line21"};
    ui::Line Line22{Frame5, "Line22"};
    ui::Line Line23{Frame5, "Line23"};
    ui::Line Line24{Frame5, "Line24"};
    ui::Line Line25{Frame5, "Line25"};
    ui::Line Line26{Frame5, "Line26"};
    ui::Line Line27{Frame5, "Line27"};
    ui::Line Line28{Frame5, "Line28"};
    ui::Line Line29{Frame5, "Line29"};
    ui::Line Line30{Frame5, "Line30"};
    ui::Label Label19{Frame5, "Label19"};  // "bf"
    ui::Label Label20{Frame5, "Label20"};  // "hf"
    ui::Label Label21{Frame5, "Label21"};  // "bw"
    ui::Label Label22{Frame5, "Label22"};  // "d1"
    ui::Label Label23{Frame5, "Label23"};  // "di"
    ui::Label Label24{Frame5, "Label24"};  // "dn"

    // Layers of the last calculation, indices 1 to n: sorted deepest first (cm2, cm, kN/cm2).
    std::array<double, kMaxCheckLayers + 1> AreaCamada{};
    std::array<double, kMaxCheckLayers + 1> AlturaUtilCamada{};
    std::array<double, kMaxCheckLayers + 1> TensaoCamada{};

    void Form_Load() override;

    void Command3_Click();
    void Command4_Click();
};

} // namespace zirta::beams
