#pragma once
// Results of the circular slab: the moment frame of the edge condition computed (the two frames lie on
// top of each other, both hidden until a calculation shows one) and the deflection. "&Voltar" and the
// close box give the control back to Form24d; "Im&primir" asks for the report (key "Form24e").

#include "toolkit/Toolkit.h"

namespace zirta::slabs {

class Form24e : public ui::Form {
public:
    explicit Form24e(ui::Application& app);

    // Simply supported edge.
    ui::Frame Frame1{*this, "Frame1"};  // "Momentos fletores (kNm/m)"
    ui::Label Label1{Frame1, "Label1"};
    ui::TextBox Text1{Frame1, "Text1"};  // Mr
    ui::Label Label2{Frame1, "Label2"};
    ui::TextBox Text2{Frame1, "Text2"};  // Mc
    ui::Label Label3{Frame1, "Label3"};  // "Armação com malha quadrada:"
    ui::Label Label4{Frame1, "Label4"};
    ui::TextBox Text3{Frame1, "Text3"};  // Mres
    ui::Shape Shape1{Frame1, "Shape1"};  // the slab
    ui::Line Line1{Frame1, "Line1"};     // radial direction
    ui::Line Line2{Frame1, "Line2"};     // circumferential direction
    ui::Label Label5{Frame1, "Label5"};  // "Mr"
    ui::Label Label6{Frame1, "Label6"};  // "Mc"

    // Clamped edge.
    ui::Frame Frame3{*this, "Frame3"};  // "Momentos fletores (kNm/m)"
    ui::Label Label7{Frame3, "Label7"};
    ui::TextBox Text6{Frame3, "Text6"};  // Mr
    ui::Label Label8{Frame3, "Label8"};
    ui::TextBox Text5{Frame3, "Text5"};  // Mc
    ui::Label Label9{Frame3, "Label9"};
    ui::TextBox Text7{Frame3, "Text7"};  // Mer
    ui::Label Label10{Frame3, "Label10"};  // "Armação inferior com malha quadrada:"
    ui::Label Label11{Frame3, "Label11"};
    ui::TextBox Text4{Frame3, "Text4"};  // Mres
    ui::Shape Shape2{Frame3, "Shape2"};  // the slab
    ui::Shape Shape3{Frame3, "Shape3"};  // the clamped edge
    ui::Line Line3{Frame3, "Line3"};
    ui::Line Line4{Frame3, "Line4"};
    ui::Line Line5{Frame3, "Line5"};     // radial direction at the edge
    ui::Label Label12{Frame3, "Label12"};  // "Mr"
    ui::Label Label13{Frame3, "Label13"};  // "Mc"
    ui::Label Label14{Frame3, "Label14"};  // "Mer"

    ui::Frame Frame5{*this, "Frame5"};  // "Flecha"
    ui::Label Label15{Frame5, "Label15"};  // "Valores em mm:"
    ui::Label Label16{Frame5, "Label16"};
    ui::TextBox Text8{Frame5, "Text8"};  // W, mm
    ui::Label Label17{Frame5, "Label17"};
    ui::TextBox Text9{Frame5, "Text9"};  // Wadm, mm

    ui::Line Line6{*this, "Line6"};  // separator
    ui::CommandButton Command1{*this, "Command1"};  // "&Voltar"
    ui::CommandButton Command7{*this, "Command7"};  // "Im&primir"

    void Form_Load() override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;

    void Command1_Click();
    void Command7_Click();

private:
    // Back to the data: Form24d enabled, this window and both moment frames hidden.
    void voltaAosDados();
};

} // namespace zirta::slabs
