#pragma once
// Continuous beams: the initial end moments of the spans (kNm, sagging positive), moments due to
// other loads that are added to the results of the calculation.

#include "toolkit/Toolkit.h"

namespace zirta::beams {

class Form34f : public ui::Form {
public:
    explicit Form34f(ui::Application& app);

    ui::Frame Frame1{*this, "Frame1"}; // "Momentos iniciais", the sketch and the note
    ui::Line Line1{Frame1, "Line1"};
    ui::Line Line2{Frame1, "Line2"};
    ui::Line Line3{Frame1, "Line3"};
    ui::Line Line4{Frame1, "Line4"};
    ui::Label Label1{Frame1, "Label1"}; // "Ma"
    ui::Label Label2{Frame1, "Label2"}; // "Mb"
    ui::Label Label5{Frame1, "Label5"}; // "+"
    ui::Label Label6{Frame1, "Label6"}; // "-"
    ui::Label Label3{Frame1, "Label3"}; // the note
    ui::Label Label4{*this, "Label4"};  // "Entre com o sinal algébrico"
    ui::Grid Grade1{*this, "Grade1"};
    ui::CommandButton Command2{*this, "Command2"};

    void Form_Load() override;
    void Command2_Click();
};

} // namespace zirta::beams
