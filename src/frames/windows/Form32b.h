#pragma once
// Wind on bracing panels: the panel data window. Stiffness, centre and angle of each panel in a grid,
// and the heights of the floor under study; "&OK" goes back to the module window.

#include "toolkit/Toolkit.h"

namespace zirta::frames {

class Form32b : public ui::Form {
public:
    explicit Form32b(ui::Application& app);
    // Characters a panel cell keeps at "&OK" (a longer text is cut to them).
    static constexpr int kMaxCellChars = 10;

    ui::Frame Frame1{*this, "Frame1"}; // "Dados dos painéis de contraventamento"
    ui::Grid Grade1{Frame1, "Grade1"};
    ui::Label Label1{*this, "Label1"}; // the arrow-keys hint
    ui::Frame Frame2{*this, "Frame2"}; // "Dados do piso para cálculo"
    ui::Label Label2{Frame2, "Label2"};
    ui::TextBox Text1{Frame2, "Text1"}; // Z (m)
    ui::Label Label3{Frame2, "Label3"};
    ui::TextBox Text2{Frame2, "Text2"}; // hi (m)
    ui::Label Label4{Frame2, "Label4"};
    ui::TextBox Text3{Frame2, "Text3"}; // hs (m)
    ui::Label Label5{Frame2, "Label5"}; // "Altura de influência: L=(hs+hi)/2 "
    // Elevation sketch: the floor under study, the storeys below and above, the wind.
    ui::Line Line1{Frame2, "Line1"};
    ui::Line Line2{Frame2, "Line2"};
    ui::Line Line3{Frame2, "Line3"};
    ui::Line Line4{Frame2, "Line4"};
    ui::Line Line5{Frame2, "Line5"};
    ui::Line Line6{Frame2, "Line6"};
    ui::Line Line7{Frame2, "Line7"};
    ui::Line Line8{Frame2, "Line8"};
    ui::Line Line9{Frame2, "Line9"};
    ui::Line Line10{Frame2, "Line10"};
    ui::Line Line11{Frame2, "Line11"};
    ui::Line Line12{Frame2, "Line12"};
    ui::Line Line13{Frame2, "Line13"};
    ui::Line Line14{Frame2, "Line14"};
    ui::Label Label6{Frame2, "Label6"}; // "piso em estudo"
    ui::Label Label7{Frame2, "Label7"}; // "Z"
    ui::Label Label8{Frame2, "Label8"}; // "hi"
    ui::Label Label9{Frame2, "Label9"}; // "hs"
    ui::Label Label10{Frame2, "Label10"}; // "L"
    ui::Label Label11{Frame2, "Label11"}; // "Vento"
    ui::CommandButton Command2{*this, "Command2"}; // "&OK"

    void Form_Load() override;
    void Command2_Click();
};

}  // namespace zirta::frames
