#pragma once
// Tie sections under tension-bending: the module windows of the design with asymmetric
// reinforcement (Form18: As and A's, ductility criterion and redistribution coefficient) and with
// symmetric reinforcement (Form19: the area of each face). Materials, partial coefficients, the
// section b, h, d, d' and the service forces Mk, Nk in; the areas out, rounded to two decimals.

#include "app/ModuleWindow.h"
#include "columns/core/TensionBending.h"
#include "toolkit/Toolkit.h"

namespace zirta::columns {

// The controls both tie windows share, in typing order: fck, fyk, Es, the three gammas, b, h, d,
// d', Mk, Nk, then "&CALCULAR". Each window lays them out itself.
class TieWindow : public app::ModuleWindow {
public:
    explicit TieWindow(ui::Application& app);

    ui::Label Label33{*this, "Label33"};  // title

    ui::Frame Frame1{*this, "Frame1"};  // "Materiais"
    ui::Frame Frame2{*this, "Frame2"};  // "Coeficientes parciais"
    ui::Frame Frame3{*this, "Frame3"};  // "Seção" (fixed sketch)
    ui::Frame Frame4{*this, "Frame4"};  // "Dimensões"
    ui::Frame Frame5{*this, "Frame5"};  // "Esforços solicitantes de serviço"

    ui::Label Label1{Frame1, "Label1"};
    ui::TextBox Text1{Frame1, "Text1"};  // fck, MPa
    ui::Label Label2{Frame1, "Label2"};
    ui::TextBox Text2{Frame1, "Text2"};  // fyk, MPa
    ui::Label Label3{Frame1, "Label3"};
    ui::TextBox Text3{Frame1, "Text3"};  // Es, GPa

    ui::Label Label4{Frame2, "Label4"};  // gamma
    ui::Label Label5{Frame2, "Label5"};  // c
    ui::Label Label6{Frame2, "Label6"};  // =
    ui::TextBox Text13{Frame2, "Text13"};  // gamma_c
    ui::Label Label7{Frame2, "Label7"};
    ui::Label Label8{Frame2, "Label8"};
    ui::Label Label9{Frame2, "Label9"};
    ui::TextBox Text14{Frame2, "Text14"};  // gamma_s
    ui::Label Label10{Frame2, "Label10"};
    ui::Label Label11{Frame2, "Label11"};
    ui::Label Label12{Frame2, "Label12"};
    ui::TextBox Text15{Frame2, "Text15"};  // gamma_f

    ui::Label Label13{Frame4, "Label13"};
    ui::TextBox Text4{Frame4, "Text4"};  // b, cm
    ui::Label Label14{Frame4, "Label14"};
    ui::TextBox Text5{Frame4, "Text5"};  // h, cm
    ui::Label Label15{Frame4, "Label15"};
    ui::TextBox Text6{Frame4, "Text6"};  // d, cm
    ui::Label Label16{Frame4, "Label16"};
    ui::TextBox Text7{Frame4, "Text7"};  // d', cm

    ui::Label Label17{Frame5, "Label17"};
    ui::TextBox Text8{Frame5, "Text8"};  // Mk, kNm
    ui::Label Label18{Frame5, "Label18"};
    ui::TextBox Text9{Frame5, "Text9"};  // Nk, kN (tension)

    ui::CommandButton Command6{*this, "Command6"};  // "&CALCULAR"

    // Sketch of the section: outline, the bars of both faces, the dimension lines and labels.
    ui::Shape Shape1{Frame3, "Shape1"};
    ui::Shape Shape2{Frame3, "Shape2"};
    ui::Shape Shape3{Frame3, "Shape3"};
    ui::Shape Shape4{Frame3, "Shape4"};
    ui::Shape Shape5{Frame3, "Shape5"};
    ui::Shape Shape6{Frame3, "Shape6"};
    ui::Shape Shape7{Frame3, "Shape7"};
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
    ui::Label Label19{Frame3, "Label19"};  // "h"
    ui::Label Label20{Frame3, "Label20"};  // "d"
    ui::Label Label21{Frame3, "Label21"};  // "d'"
    ui::Label Label22{Frame3, "Label22"};  // "b"
    ui::Label Label23{Frame3, "Label23"};  // "As" at the face nearer to the force
    ui::Label Label24{Frame3, "Label24"};  // "A's" or "As" at the other face

    void Form_Load() override;

    // The boxes as the calculation reads them (an empty box reads 0).
    TieInput leEntrada() const;

protected:
    // Lays out the shared controls; `sketchWidth` is the width of the "Seção" frame's drawing.
    void layoutMaterials(double width);
    void layoutSketch(double left, double top, const char* otherFace);
    void layoutDimensions(double left, double top, double width);
    void inputBox(ui::TextBox& box, double left, double top, double width, int maxLength, const char* text);
    void fieldLabel(ui::Label& label, double left, double top, double width, const char* caption);
    void resultBox(ui::TextBox& box, double left, double top, double width);
    // Shows the stops of a check list in order; true when one ends the run (its focus then set).
    bool showStops(const ColumnCheckList& checks);
    void showRefusal(const ColumnMessage& m);
    void enablePrint();
};

class Form18 : public TieWindow {
public:
    explicit Form18(ui::Application& app);

    ui::Frame Frame6{*this, "Frame6"};  // "Ductilidade"
    ui::Label Label25{Frame6, "Label25"};
    ui::ListBox List2{Frame6, "List2"};
    ui::Frame Frame7{*this, "Frame7"};  // "Coeficiente de redistribuição"
    ui::Label Label26{Frame7, "Label26"};
    ui::ListBox List3{Frame7, "List3"};

    ui::Frame Frame8{*this, "Frame8"};  // "RESPOSTA"
    ui::Label Label27{Frame8, "Label27"};
    ui::TextBox Text10{Frame8, "Text10"};  // As, cm2
    ui::Label Label28{Frame8, "Label28"};
    ui::TextBox Text11{Frame8, "Text11"};  // A's, cm2

    void Form_Load() override;
    AsymmetricTieInput leEntradaAssimetrica() const;
    void Command6_Click();
};

class Form19 : public TieWindow {
public:
    explicit Form19(ui::Application& app);

    ui::Frame Frame8{*this, "Frame8"};  // "RESPOSTA"
    ui::Label Label27{Frame8, "Label27"};  // "Armaduras por face:"
    ui::Label Label28{Frame8, "Label28"};
    ui::TextBox Text10{Frame8, "Text10"};  // As per face, cm2

    void Command6_Click();
};

} // namespace zirta::columns
