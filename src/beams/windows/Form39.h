#pragma once
// Serviceability limit states of one simply supported reinforced-concrete span with a rectangular or
// T section: materials, creep coefficient and shrinkage strain, span and numbers of loads, the
// section, and the loading typed in the load window Form39b in; the midspan deflection by four
// methods, the admissible deflection and two crack widths out, in the results window Form39c.

#include <optional>

#include "app/ModuleWindow.h"
#include "beams/core/Serviceability.h"
#include "beams/core/ServiceabilityChecks.h"
#include "toolkit/Toolkit.h"

namespace zirta::beams {

class Form39 : public app::ModuleWindow {
public:
    explicit Form39(ui::Application& app);

    ui::Label Label1{*this, "Label1"};  // title

    ui::Frame Frame1{*this, "Frame1"};  // "Materiais"
    ui::Label Label2{Frame1, "Label2"};
    ui::TextBox Text1{Frame1, "Text1"};  // fck, MPa
    ui::Label Label3{Frame1, "Label3"};
    ui::TextBox Text2{Frame1, "Text2"};  // Ecs, MPa
    ui::Label Label4{Frame1, "Label4"};
    ui::TextBox Text5{Frame1, "Text5"};  // Es, GPa
    ui::Label Label5{Frame1, "Label5"};  // "Fluência: "
    ui::Label Label6{Frame1, "Label6"};  // phi and "="
    ui::TextBox Text3{Frame1, "Text3"};  // creep coefficient
    ui::Label Label7{Frame1, "Label7"};  // "Deformação imposta"
    ui::Label Label8{Frame1, "Label8"};  // epsilon
    ui::Label Label9{Frame1, "Label9"};  // index "cn" and "="
    ui::TextBox Text4{Frame1, "Text4"};  // shrinkage strain

    ui::Frame Frame2{*this, "Frame2"};  // "Tipos de cargas"
    ui::Label Label10{Frame2, "Label10"};
    ui::TextBox Text6{Frame2, "Text6"};  // number of uniform segments
    ui::Label Label11{Frame2, "Label11"};
    ui::TextBox Text7{Frame2, "Text7"};  // number of concentrated loads
    ui::Label Label12{Frame2, "Label12"};
    ui::TextBox Text8{Frame2, "Text8"};  // span, m
    // Sketch of the span with l, p, Q, Xa and Xb.
    ui::Line Line1{Frame2, "Line1"};
    ui::Line Line2{Frame2, "Line2"};
    ui::Line Line3{Frame2, "Line3"};
    ui::Line Line4{Frame2, "Line4"};
    ui::Line Line5{Frame2, "Line5"};
    ui::Line Line14{Frame2, "Line14"};
    ui::Line Line15{Frame2, "Line15"};
    ui::Label Label13{Frame2, "Label13"};  // "l"
    ui::Label Label14{Frame2, "Label14"};  // "p"
    ui::Label Label15{Frame2, "Label15"};  // "Q"
    ui::Label Label16{Frame2, "Label16"};  // "Xa"
    ui::Label Label17{Frame2, "Label17"};  // "Xb"

    ui::Frame Frame3{*this, "Frame3"};  // "Tipo de seção"
    ui::OptionButton Option1{Frame3, "Option1"};
    ui::OptionButton Option2{Frame3, "Option2"};

    ui::Frame Frame4{*this, "Frame4"};  // "Seção central", rectangular
    ui::Label Label18{Frame4, "Label18"};
    ui::TextBox Text9{Frame4, "Text9"};    // b
    ui::Label Label19{Frame4, "Label19"};
    ui::TextBox Text10{Frame4, "Text10"};  // h
    ui::Label Label20{Frame4, "Label20"};
    ui::TextBox Text11{Frame4, "Text11"};  // d'
    ui::Label Label21{Frame4, "Label21"};
    ui::TextBox Text14{Frame4, "Text14"};  // d''
    ui::Label Label22{Frame4, "Label22"};
    ui::TextBox Text13{Frame4, "Text13"};  // As
    ui::Label Label23{Frame4, "Label23"};
    ui::TextBox Text12{Frame4, "Text12"};  // A's
    ui::Label Label24{Frame4, "Label24"};
    ui::ListBox List1{Frame4, "List1"};    // bar diameter, mm
    ui::Shape Shape1{Frame4, "Shape1"};    // sketch of the section
    ui::Label Label25{Frame4, "Label25"};  // "b"
    ui::Label Label26{Frame4, "Label26"};  // "h"
    ui::Label Label27{Frame4, "Label27"};  // "d''  A's"
    ui::Label Label28{Frame4, "Label28"};  // "d'  As"

    ui::Frame Frame5{*this, "Frame5"};  // "Seção central", T
    ui::Label Label29{Frame5, "Label29"};
    ui::TextBox Text15{Frame5, "Text15"};  // bf
    ui::Label Label30{Frame5, "Label30"};
    ui::TextBox Text16{Frame5, "Text16"};  // hf
    ui::Label Label31{Frame5, "Label31"};
    ui::TextBox Text17{Frame5, "Text17"};  // bw
    ui::Label Label32{Frame5, "Label32"};
    ui::TextBox Text18{Frame5, "Text18"};  // h
    ui::Label Label33{Frame5, "Label33"};
    ui::TextBox Text19{Frame5, "Text19"};  // d'
    ui::Label Label34{Frame5, "Label34"};
    ui::TextBox Text20{Frame5, "Text20"};  // d''
    ui::Label Label35{Frame5, "Label35"};
    ui::TextBox Text21{Frame5, "Text21"};  // As
    ui::Label Label36{Frame5, "Label36"};
    ui::TextBox Text22{Frame5, "Text22"};  // A's
    ui::Label Label37{Frame5, "Label37"};
    ui::ListBox List2{Frame5, "List2"};    // bar diameter, mm
    ui::Line Line6{Frame5, "Line6"};       // sketch of the T
    ui::Line Line7{Frame5, "Line7"};
    ui::Line Line8{Frame5, "Line8"};
    ui::Line Line9{Frame5, "Line9"};
    ui::Line Line10{Frame5, "Line10"};
    ui::Line Line11{Frame5, "Line11"};
    ui::Line Line12{Frame5, "Line12"};
    ui::Line Line13{Frame5, "Line13"};
    ui::Label Label38{Frame5, "Label38"};  // "bf"
    ui::Label Label39{Frame5, "Label39"};  // "hf"
    ui::Label Label40{Frame5, "Label40"};  // "bw"
    ui::Label Label41{Frame5, "Label41"};  // "h"
    ui::Label Label42{Frame5, "Label42"};  // "d''  A's"
    ui::Label Label43{Frame5, "Label43"};  // "d'  As"

    ui::CommandButton Command8{*this, "Command8"};  // "Cargas"
    ui::CommandButton Command3{*this, "Command3"};  // "&CALCULAR"

    // The last successful calculation, its intermediate values included.
    std::optional<ServiceResult> Resultado;

    void Form_Load() override;

    void Option1_Click();
    void Option2_Click();
    void ordemTab(std::initializer_list<ui::Control*> secao);
    void Command3_Click();
    void Command8_Click();

    // The boxes and the load grids as the checks read them.
    ServiceData leDados();
};

} // namespace zirta::beams
