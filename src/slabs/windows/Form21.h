#pragma once
// Need of shear reinforcement in a solid slab near a support: fck, the service shear force per metre,
// gamma_f, the effective depth, the longitudinal steel reaching the support and the share of the
// bottom steel that reaches it in; the design shear stress, the resistance without shear
// reinforcement and the verdict out.

#include <string>

#include "app/ModuleWindow.h"
#include "slabs/core/SlabShear.h"
#include "toolkit/Toolkit.h"

namespace zirta::slabs {

class Form21 : public app::ModuleWindow {
public:
    explicit Form21(ui::Application& app);

    ui::Label Label1{*this, "Label1"};  // title

    ui::Frame Frame1{*this, "Frame1"};  // "Concreto"
    ui::Label Label2{Frame1, "Label2"};
    ui::TextBox Text1{Frame1, "Text1"};  // fck, MPa

    ui::Frame Frame2{*this, "Frame2"};  // "Esforço cortante de serviço"
    ui::Label Label3{Frame2, "Label3"};
    ui::TextBox Text5{Frame2, "Text5"};  // Vk, kN/m

    ui::Frame Frame3{*this, "Frame3"};  // "Coeficiente parcial"
    ui::Label Label4{Frame3, "Label4"};
    ui::Label Label5{Frame3, "Label5"};
    ui::Label Label6{Frame3, "Label6"};
    ui::TextBox Text15{Frame3, "Text15"};  // gamma_f

    ui::Frame Frame4{*this, "Frame4"};  // "Armadura que chega ao apoio"
    ui::Label Label7{Frame4, "Label7"};
    ui::TextBox Text2{Frame4, "Text2"};  // d, cm
    ui::Label Label8{Frame4, "Label8"};
    ui::TextBox Text3{Frame4, "Text3"};  // As, cm2/m
    ui::Label Label9{Frame4, "Label9"};
    ui::ListBox List1{Frame4, "List1"};  // share of the bottom steel reaching the support

    // Fixed picture: the slab over its support with the bottom bars running into it.
    ui::Frame Frame6{*this, "Frame6"};
    ui::Shape Shape1{Frame6, "Shape1"};
    ui::Shape Shape2{Frame6, "Shape2"};
    ui::Line Line1{Frame6, "Line1"};
    ui::Line Line2{Frame6, "Line2"};
    ui::Label Label13{Frame6, "Label13"};
    ui::Label Label14{Frame6, "Label14"};

    ui::CommandButton Command1{*this, "Command1"};  // "&CALCULAR"

    ui::Frame Frame5{*this, "Frame5"};  // "RESPOSTA"
    ui::Label Label10{Frame5, "Label10"};
    ui::TextBox Text6{Frame5, "Text6"};  // tau_wd, MPa
    ui::Label Label11{Frame5, "Label11"};
    ui::TextBox Text7{Frame5, "Text7"};  // tau_wu1, MPa
    ui::TextBox Text4{Frame5, "Text4"};  // verdict

    // The text of List1 as the last calculation took it.
    std::string PorcentagemArmadura;

    void Form_Load() override;
    void Command1_Click();
};

} // namespace zirta::slabs
