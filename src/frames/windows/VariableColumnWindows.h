#pragma once
// Equivalent stiffness of a column of variable section: the module window Form31 (concrete, number of
// segments, load model, results) and the segment grid Form31b (height, area and inertia of each
// segment, segment 1 on the base).

#include "app/ModuleWindow.h"
#include "frames/core/FrameStiffness.h"
#include "toolkit/Toolkit.h"

namespace zirta::frames {

class Form31 : public app::ModuleWindow {
public:
    explicit Form31(ui::Application& app);

    ui::Label Label1{*this, "Label1"};  // title

    ui::Frame Frame1{*this, "Frame1"};  // "Concreto"
    ui::Label Label2{Frame1, "Label2"};
    ui::TextBox Text1{Frame1, "Text1"};  // fck, MPa
    ui::Label Label3{Frame1, "Label3"};
    ui::TextBox Text2{Frame1, "Text2"};  // Ecs, MPa

    ui::Frame Frame2{*this, "Frame2"};  // "Geometria do pilar"
    ui::Label Label4{Frame2, "Label4"};
    ui::TextBox Text3{Frame2, "Text3"};  // n
    // Sketch: three stacked segments on a fixed base.
    ui::Line Line1{Frame2, "Line1"};
    ui::Line Line2{Frame2, "Line2"};
    ui::Line Line3{Frame2, "Line3"};
    ui::Line Line4{Frame2, "Line4"};
    ui::Line Line5{Frame2, "Line5"};
    ui::Line Line6{Frame2, "Line6"};
    ui::Line Line7{Frame2, "Line7"};
    ui::Line Line8{Frame2, "Line8"};
    ui::Line Line9{Frame2, "Line9"};
    ui::Label Label8{Frame2, "Label8"};    // "1"
    ui::Label Label9{Frame2, "Label9"};    // "2"
    ui::Label Label10{Frame2, "Label10"};  // "n"
    ui::Label Label11{Frame2, "Label11"};  // "H1"
    ui::Label Label12{Frame2, "Label12"};  // "H2"
    ui::Label Label13{Frame2, "Label13"};  // "Hn"

    ui::Frame Frame3{*this, "Frame3"};  // "Tipo de carregamento"
    ui::OptionButton Option1{Frame3, "Option1"};
    ui::OptionButton Option2{Frame3, "Option2"};

    ui::CommandButton Command8{*this, "Command8"};  // "Entrar com dados"
    ui::CommandButton Command3{*this, "Command3"};  // "&CALCULAR"

    ui::Frame Frame4{*this, "Frame4"};  // "RESPOSTA"
    ui::Label Label5{Frame4, "Label5"};
    ui::TextBox Text11{Frame4, "Text11"};  // EIeq, kNm2
    ui::Label Label6{Frame4, "Label6"};
    ui::TextBox Text12{Frame4, "Text12"};  // Ieq, m4
    ui::Label Label7{Frame4, "Label7"};
    ui::TextBox Text4{Frame4, "Text4"};  // Aeq, m2

    void Form_Load() override;
    void Command8_Click();
    void Command3_Click();

    // The inputs of the calculation as the boxes and the segment grid stand.
    stiffness::DadosPilarVariavel entrada();
};

class Form31b : public ui::Form {
public:
    explicit Form31b(ui::Application& app);

    ui::Frame Frame1{*this, "Frame1"};  // "Dados dos segmentos do pilar"
    ui::Label Label2{Frame1, "Label2"};
    ui::Grid Grade1{Frame1, "Grade1"};
    ui::CommandButton Command1{Frame1, "Command1"};  // clear the last row
    ui::CommandButton Command5{Frame1, "Command5"};  // repeat the last row
    ui::CommandButton Command2{*this, "Command2"};   // "&OK"

    void Form_Load() override;
    void Command5_Click();
    void Command1_Click();
    void Command2_Click();

private:
    int segmentos();
};

}  // namespace zirta::frames
