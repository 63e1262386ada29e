#pragma once
// Wind on bracing panels: the wind data window. Basic speed and direction, terrain and building
// (S1, roughness category, building class, S3), the choice of drag coefficients and the
// eccentricities of the drag forces; "&OK" goes back to the module window and enables "&CALCULAR".

#include "toolkit/Toolkit.h"

namespace zirta::frames {

class Form32c : public ui::Form {
public:
    explicit Form32c(ui::Application& app);

    ui::Frame Frame1{*this, "Frame1"}; // "Direção e sentido do vento"
    ui::Label Label1{Frame1, "Label1"};
    ui::TextBox Text1{Frame1, "Text1"}; // Vo (m/s)
    ui::Label Label2{Frame1, "Label2"};
    ui::TextBox Text2{Frame1, "Text2"}; // theta (degrees)
    // Plan sketch: the building, its facades, the axes, the wind at theta and the eccentricities.
    ui::Line Line1{Frame1, "Line1"};
    ui::Line Line2{Frame1, "Line2"};
    ui::Line Line3{Frame1, "Line3"};
    ui::Line Line4{Frame1, "Line4"};
    ui::Line Line5{Frame1, "Line5"};
    ui::Line Line7{Frame1, "Line7"};
    ui::Line Line8{Frame1, "Line8"};
    ui::Line Line9{Frame1, "Line9"};
    ui::Line Line10{Frame1, "Line10"};
    ui::Line Line11{Frame1, "Line11"};
    ui::Line Line12{Frame1, "Line12"};
    ui::Line Line13{Frame1, "Line13"};
    ui::Line Line14{Frame1, "Line14"};
    ui::Line Line15{Frame1, "Line15"};
    ui::Line Line16{Frame1, "Line16"};
    ui::Line Line17{Frame1, "Line17"};
    ui::Line Line18{Frame1, "Line18"};
    ui::Line Line19{Frame1, "Line19"};
    ui::Label Label3{Frame1, "Label3"}; // "Edificação"
    ui::Label Label4{Frame1, "Label4"}; // "A"
    ui::Label Label5{Frame1, "Label5"}; // "B"
    ui::Label Label6{Frame1, "Label6"}; // "Vento"
    ui::Label Label16{Frame1, "Label16"}; // "x"
    ui::Label Label17{Frame1, "Label17"}; // "y"
    ui::Label Label18{Frame1, "Label18"}; // "θ"
    ui::Label Label19{Frame1, "Label19"}; // "ea"
    ui::Label Label20{Frame1, "Label20"}; // "eb"

    ui::Frame Frame2{*this, "Frame2"}; // "Dados do terreno e da edificação"
    ui::Label Label7{Frame2, "Label7"};
    ui::TextBox Text3{Frame2, "Text3"}; // S1
    ui::Label Label8{Frame2, "Label8"};
    ui::ListBox List1{Frame2, "List1"}; // category 1..5
    ui::Label Label9{Frame2, "Label9"};
    ui::ListBox List2{Frame2, "List2"}; // class A, B, C
    ui::Label Label10{Frame2, "Label10"};
    ui::TextBox Text4{Frame2, "Text4"}; // S3

    ui::Frame Frame3{*this, "Frame3"}; // "Coeficientes de arrasto"
    ui::Label Label11{Frame3, "Label11"}; // "Calcular:"
    ui::OptionButton Option1{Frame3, "Option1"};
    ui::OptionButton Option2{Frame3, "Option2"};
    ui::OptionButton Option3{Frame3, "Option3"};
    ui::Label Label12{Frame3, "Label12"}; // "Cax="
    ui::TextBox Text5{Frame3, "Text5"};
    ui::Label Label13{Frame3, "Label13"}; // "Cay="
    ui::TextBox Text6{Frame3, "Text6"};

    ui::Frame Frame4{*this, "Frame4"}; // "Excentricidades das forças de arrasto %"
    ui::Label Label14{Frame4, "Label14"};
    ui::ListBox List3{Frame4, "List3"}; // ea/A
    ui::Label Label15{Frame4, "Label15"};
    ui::ListBox List4{Frame4, "List4"}; // eb/B

    ui::CommandButton Command2{*this, "Command2"}; // "&OK"

    void Form_Load() override;
    void Command2_Click();
    // Shows or hides the typed coefficients with their captions.
    void mostraCoeficientes(bool visivel);
};

}  // namespace zirta::frames
