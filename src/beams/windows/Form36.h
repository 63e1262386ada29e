#pragma once
// Necessary anchorage length of longitudinal bars that end along the span of a beam, for a straight
// and for a hooked bar end, from the required and the provided steel areas and the bond zone.

#include "beams/windows/AnchorageWindow.h"

namespace zirta::beams {

class Form36 : public AnchorageWindow {
public:
    explicit Form36(ui::Application& app);

    ui::Frame Frame4{*this, "Frame4"};  // "Armaduras"
    ui::Label Label10{Frame4, "Label10"};
    ui::TextBox Text3{Frame4, "Text3"};  // As,cal, cm2
    ui::Label Label11{Frame4, "Label11"};
    ui::TextBox Text4{Frame4, "Text4"};  // Ase, cm2

    ui::Frame Frame5{*this, "Frame5"};  // "Localização das barras"
    ui::OptionButton Option1{Frame5, "Option1"};  // good bond
    ui::OptionButton Option2{Frame5, "Option2"};  // poor bond

protected:
    void opcoesIniciais() override;
    void calcula() override;
};

} // namespace zirta::beams
