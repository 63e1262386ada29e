#pragma once
// Solid circular slab under a uniform load, simply supported or clamped along its edge: the concrete,
// the loads, the radius and the thickness in; the moments and the deflection go to the result window
// Form24e, opened beside this window while it stays disabled. The report is asked for from Form24e;
// the toolbar's "Imprimir" of this window never prints.

#include "app/ModuleWindow.h"
#include "slabs/core/CircularSlab.h"
#include "toolkit/Toolkit.h"

namespace zirta::slabs {

class Form24d : public app::ModuleWindow {
public:
    explicit Form24d(ui::Application& app);

    ui::Label Label1{*this, "Label1"};  // title

    ui::Frame Frame1{*this, "Frame1"};  // "Concreto"
    ui::Label Label2{Frame1, "Label2"};
    ui::TextBox Text1{Frame1, "Text1"};  // fck, MPa
    ui::Label Label3{Frame1, "Label3"};
    ui::TextBox Text2{Frame1, "Text2"};  // Ecs, MPa
    ui::Label Label4{Frame1, "Label4"};  // "coeficiente de fluência:"
    ui::Label Label5{Frame1, "Label5"};  // the Greek phi with "="
    ui::TextBox Text3{Frame1, "Text3"};  // creep coefficient

    ui::Frame Frame2{*this, "Frame2"};  // "Cargas (kN/m2)"
    ui::Label Label6{Frame2, "Label6"};
    ui::TextBox Text4{Frame2, "Text4"};  // g, kN/m2
    ui::Label Label7{Frame2, "Label7"};
    ui::TextBox Text5{Frame2, "Text5"};  // q, kN/m2
    ui::Label Label8{Frame2, "Label8"};  // "(Incluir o peso próprio)"

    ui::Frame Frame3{*this, "Frame3"};  // "Raio (m)"
    ui::Label Label9{Frame3, "Label9"};
    ui::TextBox Text6{Frame3, "Text6"};  // R, m

    ui::Frame Frame4{*this, "Frame4"};  // "Espessura da laje"
    ui::Label Label10{Frame4, "Label10"};
    ui::TextBox Text8{Frame4, "Text8"};  // h, cm

    ui::Frame Frame5{*this, "Frame5"};  // "Condições de contorno"
    ui::OptionButton Option1{Frame5, "Option1"};  // simply supported
    ui::OptionButton Option2{Frame5, "Option2"};  // clamped
    ui::Shape Shape1{Frame5, "Shape1"};           // the slab seen from above
    ui::Shape Shape2{Frame5, "Shape2"};           // its centre
    ui::Line Line1{Frame5, "Line1"};              // the radius
    ui::Label Label11{Frame5, "Label11"};         // "R"

    ui::CommandButton Command1{*this, "Command1"};  // "&CALCULAR"

    // The module state: inputs as the last calculation read them, results as the routines left them.
    LajeCircular Laje;

    void Form_Load() override;
    void Command1_Click();
};

} // namespace zirta::slabs
