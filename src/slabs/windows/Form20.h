#pragma once
// Bending design of a solid slab, strip 1 m wide: materials, partial coefficients, thickness and mean
// effective depth, service moment per metre, bar diameter, ductility criterion, redistribution
// coefficient and exposure class in; steel area per metre, diameter and spacing out.

#include "app/ModuleWindow.h"
#include "slabs/core/SolidSlabDesign.h"
#include "toolkit/Toolkit.h"

namespace zirta::slabs {

class Form20 : public app::ModuleWindow {
public:
    explicit Form20(ui::Application& app);

    ui::Label Label1{*this, "Label1"};  // title

    ui::Frame Frame1{*this, "Frame1"};  // "Materiais"
    ui::Label Label2{Frame1, "Label2"};
    ui::TextBox Text1{Frame1, "Text1"};  // fck, MPa
    ui::Label Label3{Frame1, "Label3"};
    ui::TextBox Text2{Frame1, "Text2"};  // fyk, MPa
    ui::Label Label4{Frame1, "Label4"};
    ui::TextBox Text3{Frame1, "Text3"};  // Es, GPa

    ui::Frame Frame2{*this, "Frame2"};  // "Coeficientes parciais"
    ui::Label Label5{Frame2, "Label5"};
    ui::Label Label6{Frame2, "Label6"};
    ui::Label Label7{Frame2, "Label7"};
    ui::TextBox Text13{Frame2, "Text13"};  // gamma_c
    ui::Label Label8{Frame2, "Label8"};
    ui::Label Label9{Frame2, "Label9"};
    ui::Label Label10{Frame2, "Label10"};
    ui::TextBox Text14{Frame2, "Text14"};  // gamma_s
    ui::Label Label11{Frame2, "Label11"};
    ui::Label Label12{Frame2, "Label12"};
    ui::Label Label13{Frame2, "Label13"};
    ui::TextBox Text15{Frame2, "Text15"};  // gamma_f

    ui::Frame Frame3{*this, "Frame3"};  // "Seção"
    ui::Label Label14{Frame3, "Label14"};
    ui::TextBox Text4{Frame3, "Text4"};  // h, cm
    ui::Label Label15{Frame3, "Label15"};
    ui::TextBox Text5{Frame3, "Text5"};  // d, cm
    ui::Label Label16{Frame3, "Label16"};  // "d = altura útil média "
    ui::Label Label17{Frame3, "Label17"};  // "Diâmetro das barras:"
    ui::ListBox List1{Frame3, "List1"};    // bar diameter, mm
    // Sketch of the strip: outline, bars, h, d and b=1 m.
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
    ui::Line Line9{Frame3, "Line9"};
    ui::Line Line10{Frame3, "Line10"};
    ui::Line Line11{Frame3, "Line11"};
    ui::Label Label18{Frame3, "Label18"};  // "h"
    ui::Label Label19{Frame3, "Label19"};  // "d"
    ui::Label Label20{Frame3, "Label20"};  // "b=1 m"
    ui::Label Label21{Frame3, "Label21"};  // "As (cm2/m)"

    ui::Frame Frame4{*this, "Frame4"};  // "Momento fletor de serviço"
    ui::Label Label22{Frame4, "Label22"};
    ui::TextBox Text6{Frame4, "Text6"};  // Mk, kNm/m

    ui::Frame Frame5{*this, "Frame5"};  // "Ductilidade"
    ui::Label Label23{Frame5, "Label23"};
    ui::ListBox List2{Frame5, "List2"};

    ui::Frame Frame6{*this, "Frame6"};  // "Coeficiente de redistribuição"
    ui::Label Label24{Frame6, "Label24"};
    ui::ListBox List3{Frame6, "List3"};

    ui::Frame Frame7{*this, "Frame7"};  // "Durabilidade"
    ui::Label Label25{Frame7, "Label25"};
    ui::ListBox List6{Frame7, "List6"};

    ui::CommandButton Command1{*this, "Command1"};  // "&CALCULAR"

    ui::Frame Frame8{*this, "Frame8"};  // "RESPOSTA"
    ui::Label Label26{Frame8, "Label26"};  // "Armadura calculada:"
    ui::Label Label27{Frame8, "Label27"};
    ui::TextBox Text7{Frame8, "Text7"};  // As, cm2/m
    ui::Label Label28{Frame8, "Label28"};
    ui::TextBox Text8{Frame8, "Text8"};  // diameter, mm
    ui::Label Label29{Frame8, "Label29"};
    ui::TextBox Text9{Frame8, "Text9"};  // spacing, cm

    void Form_Load() override;
    void Command1_Click();

    // The boxes and lists read into the inputs of the design.
    SolidSlabInput entrada() const;
};

// Texts of the result boxes: the diameter as the text of its number ("10", "6.3"), and a spacing as
// the text of its number cut to the three characters of its box ("19.", "8.7", "20").
std::string textoDiametro(double phi);
std::string textoEspacamento(double s);

} // namespace zirta::slabs
