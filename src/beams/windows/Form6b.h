#pragma once
// Result window of the torsion design: the bending and torsion longitudinal steel, its arrangement
// on the faces of the section, the stirrups of shear and of torsion and a stirrup proposal. Every box
// is written by the calculation of Form6 only; "Im&primir" asks for the two-page report.

#include "toolkit/Toolkit.h"

namespace zirta::beams {

class Form6b : public ui::Form {
public:
    explicit Form6b(ui::Application& app);

    ui::Frame Frame1{*this, "Frame1"};  // "Armadura longitudinal"
    ui::Label Label1{Frame1, "Label1"};  // "Para o momento fletor Md:"
    ui::Label Label2{Frame1, "Label2"};
    ui::TextBox Text1{Frame1, "Text1"};  // As, cm2
    ui::Label Label3{Frame1, "Label3"};
    ui::TextBox Text2{Frame1, "Text2"};  // A's, cm2
    ui::Line Line1{Frame1, "Line1"};     // the brace that groups As and A's
    ui::Line Line2{Frame1, "Line2"};
    ui::Line Line3{Frame1, "Line3"};
    ui::Line Line4{Frame1, "Line4"};
    ui::Label Label4{Frame1, "Label4"};  // "Para o momento torçor Td:"
    ui::Label Label5{Frame1, "Label5"};
    ui::TextBox Text3{Frame1, "Text3"};  // Asl, cm2

    ui::Frame Frame2{*this, "Frame2"};  // "Arranjo"
    ui::Label Label6{Frame2, "Label6"};
    ui::TextBox Text4{Frame2, "Text4"};  // As1, bottom face, cm2
    ui::Label Label7{Frame2, "Label7"};
    ui::TextBox Text5{Frame2, "Text5"};  // As2, top face, cm2
    ui::Label Label8{Frame2, "Label8"};
    ui::TextBox Text6{Frame2, "Text6"};  // As3, each side face, cm2
    // Fixed drawing of the section: outline, stirrup, corner bars and one bar at mid-height of each
    // side face.
    ui::Shape Shape1{Frame2, "Shape1"};
    ui::Shape Shape2{Frame2, "Shape2"};
    ui::Shape Shape3{Frame2, "Shape3"};
    ui::Shape Shape4{Frame2, "Shape4"};
    ui::Shape Shape5{Frame2, "Shape5"};
    ui::Shape Shape6{Frame2, "Shape6"};
    ui::Shape Shape7{Frame2, "Shape7"};
    ui::Shape Shape8{Frame2, "Shape8"};
    ui::Label Label9{Frame2, "Label9"};    // "As1"
    ui::Label Label10{Frame2, "Label10"};  // "As2"
    ui::Label Label11{Frame2, "Label11"};  // "As3", left
    ui::Label Label12{Frame2, "Label12"};  // "As3", right

    ui::Frame Frame3{*this, "Frame3"};  // "Estribos verticais"
    ui::Label Label13{Frame3, "Label13"};  // "Para o esforço cortante Vd:"
    ui::Label Label14{Frame3, "Label14"};
    ui::TextBox Text7{Frame3, "Text7"};  // Asw,V, all legs, cm2/m
    ui::Label Label15{Frame3, "Label15"};  // "Para o momento torçor Td:"
    ui::Label Label16{Frame3, "Label16"};
    ui::TextBox Text8{Frame3, "Text8"};  // Asw,T, one leg, cm2/m

    ui::Frame Frame4{*this, "Frame4"};  // "Sugestão para estribos"
    ui::Label Label17{Frame4, "Label17"};
    ui::TextBox Text9{Frame4, "Text9"};  // diameter, mm
    ui::Label Label18{Frame4, "Label18"};
    ui::TextBox Text10{Frame4, "Text10"};  // spacing, whole cm
    ui::Label Label19{Frame4, "Label19"};
    ui::TextBox Text11{Frame4, "Text11"};  // legs

    ui::CommandButton Command7{*this, "Command7"};  // "Im&primir"
    ui::CommandButton Command2{*this, "Command2"};  // "&Voltar"

    void Form_Load() override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;

    void Command2_Click();
    void Command7_Click();

private:
    // Back to the design window: backdrop, this window hidden (its boxes kept), Form6 shown.
    void voltaAoCalculo();
};

} // namespace zirta::beams
