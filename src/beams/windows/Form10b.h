#pragma once
// Bar arrangement of a designed T section: the steel areas handed over by the design window, the
// detailing choices, the preliminary bar counts (tension bars at the bottom of the web, compression
// bars at the top), and "Ver seção", which arranges the bars and shows the section in Form10c.

#include "toolkit/Toolkit.h"

namespace zirta::beams {

class Form10b : public ui::Form {
public:
    explicit Form10b(ui::Application& app);

    ui::Frame Frame1{*this, "Frame1"};  // "Dados para detalhamento da seção"
    ui::Label Label1{Frame1, "Label1"};
    ui::ListBox List1{Frame1, "List1"};  // tension bars, mm
    ui::Label Label4{Frame1, "Label4"};
    ui::ListBox List2{Frame1, "List2"};  // compression bars, mm
    ui::Label Label6{Frame1, "Label6"};
    ui::ListBox List3{Frame1, "List3"};  // stirrups, mm
    ui::Label Label7{Frame1, "Label7"};
    ui::ListBox List4{Frame1, "List4"};  // cover, cm
    ui::Label Label8{Frame1, "Label8"};
    ui::ListBox List5{Frame1, "List5"};  // maximum aggregate size, mm
    ui::Label Label9{Frame1, "Label9"};
    ui::ListBox List6{Frame1, "List6"};  // free room for the vibrator, cm

    ui::Frame Frame2{*this, "Frame2"};  // "Áreas calculadas (cm2)"
    ui::Label Label2{Frame2, "Label2"};
    ui::TextBox Text1{Frame2, "Text1"};  // As, cm2 (handed over by the design window)
    ui::Label Label3{Frame2, "Label3"};
    ui::TextBox Text2{Frame2, "Text2"};  // A's, cm2

    ui::Frame Frame3{*this, "Frame3"};  // "Solução preliminar"
    ui::Label Label5{Frame3, "Label5"};  // "NA FACE INFERIOR:" (tension bars)
    ui::TextBox Text3{Frame3, "Text3"};
    ui::TextBox Text4{Frame3, "Text4"};  // "barras de"
    ui::TextBox Text5{Frame3, "Text5"};
    ui::Label Label12{Frame3, "Label12"};
    ui::TextBox Text9{Frame3, "Text9"};
    ui::Label Label11{Frame3, "Label11"};  // "NA FACE SUPERIOR:" (compression bars)
    ui::TextBox Text6{Frame3, "Text6"};
    ui::TextBox Text7{Frame3, "Text7"};
    ui::TextBox Text8{Frame3, "Text8"};
    ui::Label Label13{Frame3, "Label13"};
    ui::TextBox Text10{Frame3, "Text10"};

    ui::CommandButton Command2{*this, "Command2"};  // "&CALCULAR"
    ui::CommandButton Command3{*this, "Command3"};  // "Ver seção"
    ui::CommandButton Command1{*this, "Command1"};  // "&Voltar"
    ui::CommandButton Command6{*this, "Command6"};  // "Aj&uda"

    void Form_Load() override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command6_Click();
};

} // namespace zirta::beams
