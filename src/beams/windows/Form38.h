#pragma once
// Length of lap splices of longitudinal bars in tension or compression, for straight bar ends and,
// in tension, hooked bar ends; in tension the length grows with the share of bars spliced in one
// section.

#include <string>

#include "beams/windows/AnchorageWindow.h"

namespace zirta::beams {

class Form38 : public AnchorageWindow {
public:
    explicit Form38(ui::Application& app);

    ui::Frame Frame4{*this, "Frame4"};  // "Solicitação"
    ui::OptionButton Option3{Frame4, "Option3"};  // tension
    ui::OptionButton Option4{Frame4, "Option4"};  // compression

    ui::Frame Frame5{*this, "Frame5"};  // "Emendas na mesma seção"
    ui::Label Label12{Frame5, "Label12"};
    ui::ListBox List3{Frame5, "List3"};  // share of bars spliced in one section

    ui::Frame Frame6{*this, "Frame6"};  // "Localização das barras"
    ui::OptionButton Option1{Frame6, "Option1"};  // good bond
    ui::OptionButton Option2{Frame6, "Option2"};  // poor bond

    ui::Frame Frame7{*this, "Frame7"};  // "Armaduras"
    ui::Label Label10{Frame7, "Label10"};
    ui::TextBox Text3{Frame7, "Text3"};  // As,cal, cm2
    ui::Label Label11{Frame7, "Label11"};
    ui::TextBox Text4{Frame7, "Text4"};  // Ase, cm2

    // Text of the share chosen in List3, set by a calculation in tension before it is used.
    std::string PorcentagemEmendas;

protected:
    void opcoesIniciais() override;
    void calcula() override;
};

} // namespace zirta::beams
