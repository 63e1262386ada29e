#pragma once
// Design of the longitudinal reinforcement of a T beam section (flange in compression) under
// simple bending: the twin of the rectangular design window, with flange width bf and thickness hf,
// web width bw, and a compressed zone that may reach into the web.

#include "app/ModuleWindow.h"
#include "beams/core/SectionDesign.h"
#include "toolkit/Toolkit.h"

namespace zirta::beams {

class Form10 : public app::ModuleWindow {
public:
    explicit Form10(ui::Application& app);

    ui::Label Label1{*this, "Label1"};  // title

    ui::Frame Frame1{*this, "Frame1"};  // "Materiais"
    ui::Label Label2{Frame1, "Label2"};
    ui::TextBox Text1{Frame1, "Text1"};  // fck, MPa
    ui::Label Label3{Frame1, "Label3"};
    ui::TextBox Text2{Frame1, "Text2"};  // fyk, MPa
    ui::Label Label4{Frame1, "Label4"};
    ui::TextBox Text3{Frame1, "Text3"};  // Es, GPa

    ui::Frame Frame2{*this, "Frame2"};  // "Coeficientes parciais"
    ui::Label Label5{Frame2, "Label5"};  // gamma
    ui::Label Label6{Frame2, "Label6"};  // index c
    ui::Label Label7{Frame2, "Label7"};  // "="
    ui::TextBox Text13{Frame2, "Text13"};  // gamma_c
    ui::Label Label8{Frame2, "Label8"};
    ui::Label Label9{Frame2, "Label9"};
    ui::Label Label10{Frame2, "Label10"};
    ui::TextBox Text14{Frame2, "Text14"};  // gamma_s
    ui::Label Label11{Frame2, "Label11"};
    ui::Label Label12{Frame2, "Label12"};
    ui::Label Label13{Frame2, "Label13"};
    ui::TextBox Text15{Frame2, "Text15"};  // gamma_f

    ui::Frame Frame3{*this, "Frame3"};  // "Dimensões": bf, hf, bw above; h, d, d' below
    ui::Label Label14{Frame3, "Label14"};
    ui::TextBox Text4{Frame3, "Text4"};  // bf, cm
    ui::Label Label15{Frame3, "Label15"};
    ui::TextBox Text5{Frame3, "Text5"};  // hf, cm
    ui::Label Label16{Frame3, "Label16"};
    ui::TextBox Text6{Frame3, "Text6"};  // bw, cm
    ui::Label Label17{Frame3, "Label17"};
    ui::TextBox Text7{Frame3, "Text7"};  // h, cm
    ui::Label Label18{Frame3, "Label18"};
    ui::TextBox Text8{Frame3, "Text8"};  // d, cm
    ui::Label Label19{Frame3, "Label19"};
    ui::TextBox Text9{Frame3, "Text9"};  // d', cm

    ui::Frame Frame4{*this, "Frame4"};  // "Momento fletor de serviço"
    ui::Label Label20{Frame4, "Label20"};
    ui::TextBox Text10{Frame4, "Text10"};  // Mk, kNm (positive: flange in compression)

    ui::Frame Frame5{*this, "Frame5"};  // "Ductilidade"
    ui::Label Label21{Frame5, "Label21"};
    ui::ListBox List2{Frame5, "List2"};

    ui::Frame Frame6{*this, "Frame6"};  // "Coeficiente de redistribuição"
    ui::Label Label22{Frame6, "Label22"};
    ui::ListBox List3{Frame6, "List3"};

    ui::Frame Frame7{*this, "Frame7"};  // "Durabilidade"
    ui::Label Label23{Frame7, "Label23"};
    ui::ListBox List6{Frame7, "List6"};

    ui::CommandButton Command3{*this, "Command3"};  // "&CALCULAR"
    ui::CommandButton Command4{*this, "Command4"};  // "Detalhamento"

    ui::Frame Frame8{*this, "Frame8"};  // "RESPOSTA"
    ui::Label Label24{Frame8, "Label24"};
    ui::TextBox Text11{Frame8, "Text11"};  // As, cm2
    ui::Label Label25{Frame8, "Label25"};
    ui::TextBox Text12{Frame8, "Text12"};  // A's, cm2

    // Fixed sketch of the T section: flange and web, bar rows and the dimensions.
    ui::Frame Frame9{*this, "Frame9"};  // "Seção"
    ui::Shape Shape1{Frame9, "Shape1"};  // bars of A's
    ui::Shape Shape2{Frame9, "Shape2"};
    ui::Shape Shape3{Frame9, "Shape3"};  // bars of As
    ui::Shape Shape4{Frame9, "Shape4"};
    ui::Line Line1{Frame9, "Line1"};
    ui::Line Line2{Frame9, "Line2"};
    ui::Line Line3{Frame9, "Line3"};
    ui::Line Line4{Frame9, "Line4"};
    ui::Line Line5{Frame9, "Line5"};
    ui::Line Line6{Frame9, "Line6"};
    ui::Line Line7{Frame9, "Line7"};
    ui::Line Line8{Frame9, "Line8"};
    ui::Line Line9{Frame9, "Line9"};
    ui::Line Line10{Frame9, "Line10"};
    ui::Line Line11{Frame9, "Line11"};
    ui::Line Line12{Frame9, "Line12"};
    ui::Line Line13{Frame9, "Line13"};
    ui::Line Line14{Frame9, "Line14"};
    ui::Line Line15{Frame9, "Line15"};
    ui::Line Line16{Frame9, "Line16"};
    ui::Line Line17{Frame9, "Line17"};
    ui::Line Line18{Frame9, "Line18"};
    ui::Line Line19{Frame9, "Line19"};
    ui::Line Line20{Frame9, "Line20"};
    ui::Line Line21{Frame9, "Line21"};
    ui::Line Line22{Frame9, "Line22"};
    ui::Line Line23{Frame9, "Line23"};
    ui::Line Line24{Frame9, "Line24"};
    ui::Line Line25{Frame9, "Line25"};
    ui::Line Line26{Frame9, "Line26"};
    ui::Line Line27{Frame9, "Line27"};
    ui::Line Line28{Frame9, "Line28"};
    ui::Line Line29{Frame9, "Line29"};
    ui::Line Line30{Frame9, "Line30"};
    ui::Label Label26{Frame9, "Label26"};  // "bf"
    ui::Label Label27{Frame9, "Label27"};  // "hf"
    ui::Label Label28{Frame9, "Label28"};  // "h"
    ui::Label Label29{Frame9, "Label29"};  // "d"
    ui::Label Label30{Frame9, "Label30"};  // "d'"
    ui::Label Label31{Frame9, "Label31"};  // "bw"
    ui::Label Label32{Frame9, "Label32"};  // "As"
    ui::Label Label33{Frame9, "Label33"};  // "A's"

    void Form_Load() override;

    // The boxes and lists as they stand, read as "&CALCULAR" reads them; the bar arrangement's
    // re-check reads them so too.
    TSectionDesignInput entrada() const;

    void Command3_Click();
    void Command4_Click();
};

} // namespace zirta::beams
