#pragma once
// Rectangular solid slab simply supported on its four edges under one load: a point load, a line
// load parallel to ly, or a uniform load on a smaller rectangle. Concrete, spans and thickness in,
// the load frame of the chosen type (the three frames lie on each other); the series routine of the
// load computes the centre moments and the final deflection shown in Form23b beside this window,
// which stays disabled meanwhile.

#include "app/ModuleWindow.h"
#include "slabs/core/SlabLoads.h"
#include "toolkit/Toolkit.h"

namespace zirta::slabs {

class Form23 : public app::ModuleWindow {
public:
    explicit Form23(ui::Application& app);

    ui::Label Label1{*this, "Label1"};  // banner

    ui::Frame Frame1{*this, "Frame1"};  // "Concreto"
    ui::Label Label2{Frame1, "Label2"};
    ui::TextBox Text1{Frame1, "Text1"};  // fck, MPa
    ui::Label Label3{Frame1, "Label3"};
    ui::TextBox Text2{Frame1, "Text2"};  // Ecs, MPa
    ui::Label Label4{Frame1, "Label4"};
    ui::Label Label5{Frame1, "Label5"};  // phi =
    ui::TextBox Text3{Frame1, "Text3"};  // creep coefficient

    ui::Frame Frame4{*this, "Frame4"};  // "Dados comuns"
    ui::Label Label6{Frame4, "Label6"};
    ui::TextBox Text4{Frame4, "Text4"};  // lx, m
    ui::Label Label7{Frame4, "Label7"};
    ui::TextBox Text5{Frame4, "Text5"};  // ly, m
    ui::Label Label8{Frame4, "Label8"};
    ui::TextBox Text6{Frame4, "Text6"};  // h, cm

    ui::Frame Frame5{*this, "Frame5"};  // "Tipo de carga"
    ui::OptionButton Option1{Frame5, "Option1"};  // "Concentrada"
    ui::OptionButton Option2{Frame5, "Option2"};  // "Linear"
    ui::OptionButton Option3{Frame5, "Option3"};  // "Em área reduzida"

    ui::Frame Frame2{*this, "Frame2"};  // "Carga concentrada"
    ui::PictureBox Picture1{Frame2, "Picture1"};
    ui::Label Label9{Frame2, "Label9"};
    ui::TextBox Text7{Frame2, "Text7"};  // ax, m
    ui::Label Label10{Frame2, "Label10"};
    ui::TextBox Text8{Frame2, "Text8"};  // ay, m
    ui::Label Label11{Frame2, "Label11"};
    ui::TextBox Text9{Frame2, "Text9"};  // P, kN

    ui::Frame Frame3{*this, "Frame3"};  // "Carga linear"
    ui::PictureBox Picture2{Frame3, "Picture2"};
    ui::Label Label12{Frame3, "Label12"};
    ui::TextBox Text10{Frame3, "Text10"};  // ax, m
    ui::Label Label13{Frame3, "Label13"};
    ui::TextBox Text11{Frame3, "Text11"};  // p, kN/m

    ui::Frame Frame8{*this, "Frame8"};  // "Em área reduzida"
    ui::PictureBox Picture3{Frame8, "Picture3"};
    ui::Label Label14{Frame8, "Label14"};
    ui::TextBox Text12{Frame8, "Text12"};  // ax of the centre, m
    ui::Label Label15{Frame8, "Label15"};
    ui::TextBox Text13{Frame8, "Text13"};  // ay of the centre, m
    ui::Label Label16{Frame8, "Label16"};
    ui::TextBox Text14{Frame8, "Text14"};  // Bx, m
    ui::Label Label17{Frame8, "Label17"};
    ui::TextBox Text15{Frame8, "Text15"};  // By, m
    ui::Label Label18{Frame8, "Label18"};
    ui::TextBox Text16{Frame8, "Text16"};  // p, kN/m2

    ui::Line Line1{*this, "Line1"};
    ui::CommandButton Command1{*this, "Command1"};  // "&CALCULAR"

    // The module state: spans, modulus, creep, thickness and Poisson as the last calculation took
    // them, and its results.
    SlabLoadsState Estado;

    void Form_Load() override;
    void Command1_Click();
    // An option click: its frame on show, the tab order through its fields.
    void mostraTipo(TipoCargaLaje tipo);

    TipoCargaLaje tipoSelecionado() const;
    SlabLoadsInput entrada() const;
};

} // namespace zirta::slabs
