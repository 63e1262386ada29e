#pragma once
// Results window of the serviceability module: the midspan deflection by four methods, the
// admissible deflection and the largest crack width by two formulations, beside the limits of the
// crack width for the exposure classes. It computes nothing; "&Voltar" leads back to the module.

#include "toolkit/Toolkit.h"

namespace zirta::beams {

class Form39c : public ui::Form {
public:
    explicit Form39c(ui::Application& app);

    ui::Frame Frame1{*this, "Frame1"};  // "Flecha no meio do vão "
    ui::Label Label1{Frame1, "Label1"};
    ui::TextBox Text8{Frame1, "Text8"};  // Eurocode 2, mm
    ui::Label Label2{Frame1, "Label2"};
    ui::Label Label3{Frame1, "Label3"};
    ui::TextBox Text1{Frame1, "Text1"};  // bilinear method of the CEB, mm
    ui::Label Label4{Frame1, "Label4"};
    ui::Label Label5{Frame1, "Label5"};
    ui::TextBox Text2{Frame1, "Text2"};  // practical formula of the CEB/90, mm
    ui::Label Label6{Frame1, "Label6"};
    ui::Label Label7{Frame1, "Label7"};  // "NBR-6118:"
    ui::Label Label8{Frame1, "Label8"};  // "Wo ="
    ui::TextBox Text3{Frame1, "Text3"};  // Wo, mm
    ui::Label Label9{Frame1, "Label9"};  // "Wtot ="
    ui::TextBox Text7{Frame1, "Text7"};  // Wtot, mm
    ui::Label Label10{Frame1, "Label10"};
    ui::Line Line1{Frame1, "Line1"};
    ui::Label Label11{Frame1, "Label11"};
    ui::TextBox Text4{Frame1, "Text4"};  // admissible deflection, mm
    ui::Label Label12{Frame1, "Label12"};

    ui::Frame Frame2{*this, "Frame2"};  // "Abertura máxima das fissuras"
    ui::Label Label13{Frame2, "Label13"};
    ui::TextBox Text5{Frame2, "Text5"};  // CEB/90, mm
    ui::Label Label14{Frame2, "Label14"};
    ui::Label Label15{Frame2, "Label15"};
    ui::TextBox Text6{Frame2, "Text6"};  // NBR-6118, mm
    ui::Label Label16{Frame2, "Label16"};
    ui::Line Line2{Frame2, "Line2"};
    ui::Label Label17{Frame2, "Label17"};
    ui::Label Label18{Frame2, "Label18"};
    ui::Label Label19{Frame2, "Label19"};
    ui::Label Label20{Frame2, "Label20"};

    ui::CommandButton Command2{*this, "Command2"};  // "&Voltar"

    void Form_Load() override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;

    void Command2_Click();
};

} // namespace zirta::beams
