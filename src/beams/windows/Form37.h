#pragma once
// Anchorage of the bottom bars of a beam at an end support: the bars anchor a tensile force equal to
// the design support reaction (Rsd = Vd); straight and hooked bar ends, good bond.

#include "beams/windows/AnchorageWindow.h"

namespace zirta::beams {

class Form37 : public AnchorageWindow {
public:
    explicit Form37(ui::Application& app);

    ui::Frame Frame4{*this, "Frame4"};  // "Armadura no apoio"
    ui::Label Label10{Frame4, "Label10"};
    ui::TextBox Text3{Frame4, "Text3"};  // Ase, cm2

    ui::Frame Frame5{*this, "Frame5"};  // "Esforço cortante de cálculo"
    ui::Label Label11{Frame5, "Label11"};
    ui::TextBox Text5{Frame5, "Text5"};  // Vd, kN

    // Fixed sketch: the end of the beam on its support, the bottom bars bent up at their end (Ase),
    // the reaction Vd under the support and the effective depth d.
    ui::Frame Frame6{*this, "Frame6"};  // "Apoio"
    ui::Shape Shape1{Frame6, "Shape1"};  // beam
    ui::Shape Shape2{Frame6, "Shape2"};  // support
    ui::Line Line1{Frame6, "Line1"};     // bars
    ui::Line Line2{Frame6, "Line2"};     // bent-up end
    ui::Line Line3{Frame6, "Line3"};     // reaction arrow
    ui::Line Line4{Frame6, "Line4"};
    ui::Line Line5{Frame6, "Line5"};
    ui::Line Line6{Frame6, "Line6"};     // dimension d
    ui::Line Line7{Frame6, "Line7"};
    ui::Line Line8{Frame6, "Line8"};
    ui::Line Line9{Frame6, "Line9"};     // extension of the bar level
    ui::Label Label12{Frame6, "Label12"};  // "Ase"
    ui::Label Label13{Frame6, "Label13"};  // "Vd"
    ui::Label Label14{Frame6, "Label14"};  // "d"

protected:
    void calcula() override;
};

} // namespace zirta::beams
