#pragma once
// Shear design of a beam with vertical stirrups: materials, web width bw, effective depth d, service
// shear force Vk, partial coefficients and a stirrup diameter in; the stirrup area per metre Asw, the
// diameter, the spacing and the number of legs out.

#include "app/ModuleWindow.h"
#include "toolkit/Toolkit.h"

namespace zirta::beams {

class Form5 : public app::ModuleWindow {
public:
    explicit Form5(ui::Application& app);

    ui::Label Label1{*this, "Label1"};  // title

    ui::Frame Frame1{*this, "Frame1"};  // "Materiais"
    ui::Label Label2{Frame1, "Label2"};
    ui::TextBox Text1{Frame1, "Text1"};  // fck, MPa
    ui::Label Label3{Frame1, "Label3"};
    ui::TextBox Text2{Frame1, "Text2"};  // fyk of the stirrups, MPa

    ui::Frame Frame2{*this, "Frame2"};  // "Coeficientes parciais"
    ui::Label Label4{Frame2, "Label4"};  // gamma
    ui::Label Label5{Frame2, "Label5"};  // index c
    ui::Label Label6{Frame2, "Label6"};  // "="
    ui::TextBox Text13{Frame2, "Text13"};  // gamma_c
    ui::Label Label7{Frame2, "Label7"};
    ui::Label Label8{Frame2, "Label8"};
    ui::Label Label9{Frame2, "Label9"};
    ui::TextBox Text14{Frame2, "Text14"};  // gamma_s
    ui::Label Label10{Frame2, "Label10"};
    ui::Label Label11{Frame2, "Label11"};
    ui::Label Label12{Frame2, "Label12"};
    ui::TextBox Text15{Frame2, "Text15"};  // gamma_f

    ui::Frame Frame3{*this, "Frame3"};  // "Seção"
    ui::Label Label13{Frame3, "Label13"};
    ui::TextBox Text3{Frame3, "Text3"};  // bw, cm
    ui::Label Label14{Frame3, "Label14"};
    ui::TextBox Text4{Frame3, "Text4"};  // d, cm
    // Fixed sketch of the section: outline, stirrup, corner bars, the dimensions bw and d.
    ui::Shape Shape1{Frame3, "Shape1"};
    ui::Shape Shape2{Frame3, "Shape2"};
    ui::Shape Shape3{Frame3, "Shape3"};
    ui::Shape Shape4{Frame3, "Shape4"};
    ui::Shape Shape5{Frame3, "Shape5"};
    ui::Shape Shape6{Frame3, "Shape6"};
    ui::Line Line1{Frame3, "Line1"};
    ui::Line Line2{Frame3, "Line2"};
    ui::Line Line3{Frame3, "Line3"};
    ui::Line Line4{Frame3, "Line4"};
    ui::Line Line5{Frame3, "Line5"};
    ui::Line Line6{Frame3, "Line6"};
    ui::Line Line7{Frame3, "Line7"};
    ui::Line Line8{Frame3, "Line8"};
    ui::Label Label15{Frame3, "Label15"};  // "bw"
    ui::Label Label16{Frame3, "Label16"};  // "d"

    ui::Frame Frame4{*this, "Frame4"};  // "Esforço cortante de serviço"
    ui::Label Label17{Frame4, "Label17"};
    ui::TextBox Text5{Frame4, "Text5"};  // Vk, kN

    ui::Frame Frame5{*this, "Frame5"};  // "Diâmetro dos estribos"
    ui::ListBox List1{Frame5, "List1"};  // mm

    ui::CommandButton Command1{*this, "Command1"};  // "&CALCULAR"

    ui::Frame Frame6{*this, "Frame6"};  // "RESPOSTA"
    ui::Label Label18{Frame6, "Label18"};
    ui::TextBox Text6{Frame6, "Text6"};  // Asw, cm2/m
    ui::Label Label19{Frame6, "Label19"};
    ui::TextBox Text7{Frame6, "Text7"};  // diameter, mm
    ui::Label Label20{Frame6, "Label20"};
    ui::TextBox Text8{Frame6, "Text8"};  // spacing, whole cm
    ui::Label Label21{Frame6, "Label21"};
    ui::TextBox Text9{Frame6, "Text9"};  // legs

    void Form_Load() override;

    void Command1_Click();
};

} // namespace zirta::beams
