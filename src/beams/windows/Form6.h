#pragma once
// Design of a rectangular beam section for a bending moment, a shear force and a torsional moment
// acting together: materials, partial coefficients, b, h, d', the service forces Mk, Vk, Tk, the
// stirrup diameter, the ductility criterion and the redistribution coefficient in. The results go to
// the result window Form6b, which takes this window's place and asks for the report; "Imprimir" of
// this window's toolbar stays disabled.

#include "app/ModuleWindow.h"
#include "toolkit/Toolkit.h"

namespace zirta::beams {

class Form6 : public app::ModuleWindow {
public:
    explicit Form6(ui::Application& app);

    ui::Label Label1{*this, "Label1"};  // title

    ui::Frame Frame1{*this, "Frame1"};  // "Materiais"
    ui::Label Label2{Frame1, "Label2"};
    ui::TextBox Text1{Frame1, "Text1"};  // fck, MPa
    ui::Label Label3{Frame1, "Label3"};
    ui::TextBox Text2{Frame1, "Text2"};  // fyk of all the steel, MPa
    ui::Label Label4{Frame1, "Label4"};
    ui::TextBox Text3{Frame1, "Text3"};  // Es, GPa

    ui::Frame Frame2{*this, "Frame2"};  // "Coeficientes parciais"
    ui::Label Label5{Frame2, "Label5"};  // gamma
    ui::Label Label6{Frame2, "Label6"};  // index c
    ui::Label Label7{Frame2, "Label7"};  // "="
    ui::TextBox Text4{Frame2, "Text4"};  // gamma_c
    ui::Label Label8{Frame2, "Label8"};
    ui::Label Label9{Frame2, "Label9"};
    ui::Label Label10{Frame2, "Label10"};
    ui::TextBox Text5{Frame2, "Text5"};  // gamma_s
    ui::Label Label11{Frame2, "Label11"};
    ui::Label Label12{Frame2, "Label12"};
    ui::Label Label13{Frame2, "Label13"};
    ui::TextBox Text6{Frame2, "Text6"};  // gamma_f

    ui::Frame Frame3{*this, "Frame3"};  // "Dimensões da seção"
    ui::Label Label14{Frame3, "Label14"};
    ui::TextBox Text7{Frame3, "Text7"};  // b, cm
    ui::Label Label15{Frame3, "Label15"};
    ui::TextBox Text8{Frame3, "Text8"};  // h, cm
    ui::Label Label16{Frame3, "Label16"};
    ui::TextBox Text9{Frame3, "Text9"};  // d', cm (the same at top and bottom)
    // Fixed sketch of the section: outline, two bars at each face, the dimensions h, d, d', b.
    ui::Shape Shape1{Frame3, "Shape1"};
    ui::Shape Shape2{Frame3, "Shape2"};
    ui::Shape Shape3{Frame3, "Shape3"};
    ui::Shape Shape4{Frame3, "Shape4"};
    ui::Shape Shape5{Frame3, "Shape5"};
    ui::Line Line1{Frame3, "Line1"};
    ui::Line Line2{Frame3, "Line2"};
    ui::Line Line3{Frame3, "Line3"};
    ui::Line Line4{Frame3, "Line4"};
    ui::Line Line5{Frame3, "Line5"};
    ui::Line Line6{Frame3, "Line6"};
    ui::Line Line7{Frame3, "Line7"};
    ui::Line Line8{Frame3, "Line8"};
    ui::Line Line9{Frame3, "Line9"};
    ui::Line Line10{Frame3, "Line10"};
    ui::Line Line11{Frame3, "Line11"};
    ui::Line Line12{Frame3, "Line12"};
    ui::Line Line13{Frame3, "Line13"};
    ui::Line Line14{Frame3, "Line14"};
    ui::Line Line15{Frame3, "Line15"};
    ui::Line Line16{Frame3, "Line16"};
    ui::Line Line17{Frame3, "Line17"};
    ui::Line Line18{Frame3, "Line18"};
    ui::Line Line19{Frame3, "Line19"};
    ui::Label Label17{Frame3, "Label17"};  // "h"
    ui::Label Label18{Frame3, "Label18"};  // "b"
    ui::Label Label19{Frame3, "Label19"};  // "d"
    ui::Label Label20{Frame3, "Label20"};  // "d'" at the top
    ui::Label Label21{Frame3, "Label21"};  // "d'" at the bottom
    ui::Label Label22{Frame3, "Label22"};  // "As"
    ui::Label Label23{Frame3, "Label23"};  // "A's"

    ui::Frame Frame4{*this, "Frame4"};  // "Esforços de serviço"
    ui::Label Label24{Frame4, "Label24"};
    ui::TextBox Text10{Frame4, "Text10"};  // Mk, kNm
    ui::Label Label25{Frame4, "Label25"};
    ui::TextBox Text11{Frame4, "Text11"};  // Vk, kN
    ui::Label Label26{Frame4, "Label26"};
    ui::TextBox Text12{Frame4, "Text12"};  // Tk, kNm

    ui::Frame Frame5{*this, "Frame5"};  // "Diâmetro dos estribos"
    ui::ListBox List1{Frame5, "List1"};  // mm

    ui::Frame Frame6{*this, "Frame6"};  // "Ductilidade"
    ui::Label Label27{Frame6, "Label27"};
    ui::ListBox List2{Frame6, "List2"};

    ui::Frame Frame7{*this, "Frame7"};  // "Coeficiente de redistribuição"
    ui::Label Label28{Frame7, "Label28"};
    ui::ListBox List3{Frame7, "List3"};

    ui::CommandButton Command1{*this, "Command1"};  // "&CALCULAR"

    void Form_Load() override;

    void Command1_Click();
};

} // namespace zirta::beams
