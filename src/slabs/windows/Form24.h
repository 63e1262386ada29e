#pragma once
// Rectangular solid slab with one free edge (y = ly) under a uniform load: concrete, loads g and q,
// spans, thickness and one of four support cases in; the fitted coefficients of the case give the
// moments, reactions and deflections shown in Form24b (cases 1 to 3) or Form24c (case 4) in place of
// this window.

#include "app/ModuleWindow.h"
#include "slabs/core/FreeEdgeSlab.h"
#include "toolkit/Toolkit.h"

namespace zirta::slabs {

class Form24 : public app::ModuleWindow {
public:
    explicit Form24(ui::Application& app);

    ui::Label Label1{*this, "Label1"};  // banner

    ui::Frame Frame1{*this, "Frame1"};  // "Concreto"
    ui::Label Label2{Frame1, "Label2"};
    ui::TextBox Text1{Frame1, "Text1"};  // fck, MPa
    ui::Label Label3{Frame1, "Label3"};
    ui::TextBox Text2{Frame1, "Text2"};  // Ecs, MPa
    ui::Label Label4{Frame1, "Label4"};
    ui::Label Label5{Frame1, "Label5"};  // phi =
    ui::TextBox Text3{Frame1, "Text3"};  // creep coefficient

    ui::Frame Frame2{*this, "Frame2"};  // "Condições de contorno"
    ui::OptionButton Option1{Frame2, "Option1"};
    ui::PictureBox Picture1{Frame2, "Picture1"};
    ui::OptionButton Option2{Frame2, "Option2"};
    ui::PictureBox Picture2{Frame2, "Picture2"};
    ui::OptionButton Option3{Frame2, "Option3"};
    ui::PictureBox Picture3{Frame2, "Picture3"};
    ui::OptionButton Option4{Frame2, "Option4"};
    ui::PictureBox Picture4{Frame2, "Picture4"};

    ui::Frame Frame3{*this, "Frame3"};  // "Cargas (kN/m2)"
    ui::Label Label6{Frame3, "Label6"};
    ui::TextBox Text4{Frame3, "Text4"};  // g, kN/m2
    ui::Label Label7{Frame3, "Label7"};
    ui::TextBox Text5{Frame3, "Text5"};  // q, kN/m2
    ui::Label Label8{Frame3, "Label8"};  // "(Incluir o peso próprio)"

    ui::Frame Frame4{*this, "Frame4"};  // "Vãos (m)"
    ui::Label Label9{Frame4, "Label9"};
    ui::TextBox Text6{Frame4, "Text6"};  // lx, m
    ui::Label Label10{Frame4, "Label10"};
    ui::TextBox Text7{Frame4, "Text7"};  // ly, m

    ui::Frame Frame5{*this, "Frame5"};  // "Espessura da laje"
    ui::Label Label11{Frame5, "Label11"};
    ui::TextBox Text8{Frame5, "Text8"};  // h, cm

    ui::Line Line1{*this, "Line1"};
    ui::CommandButton Command1{*this, "Command1"};  // "&CALCULAR"

    FreeEdgeSlabData Dados;
    FreeEdgeSlabResults Resultados;

    void Form_Load() override;
    void Command1_Click();

    // The selected support case, 1 to 4.
    int casoSelecionado() const;
    RectangularSlabInput entrada() const;
};

} // namespace zirta::slabs
