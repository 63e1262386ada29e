#pragma once
// Continuous beams: the result window (reactions, end shears, end and largest moments, design
// values), shown by "&CALCULAR" in place of the main window.

#include "toolkit/Toolkit.h"

namespace zirta::beams {

class Form34d : public ui::Form {
public:
    explicit Form34d(ui::Application& app);

    ui::Frame Frame5{*this, "Frame5"}; // "Convenção"
    ui::Line Line1{Frame5, "Line1"};   // the span of the sketch
    ui::Line Line2{Frame5, "Line2"};
    ui::Line Line3{Frame5, "Line3"};
    ui::Label Label3{Frame5, "Label3"}; // "Vão"
    ui::Label Label4{Frame5, "Label4"}; // "a"
    ui::Label Label5{Frame5, "Label5"}; // "b"
    ui::Label Label6{Frame5, "Label6"}; // "Esforços cortantes nas extremidades:"
    ui::Label Label7{Frame5, "Label7"}; // "Va : positivo para cima"
    ui::Label Label8{Frame5, "Label8"}; // "Vb: positivo para baixo"
    ui::Label Label9{Frame5, "Label9"}; // "Momentos fletores nas extremidades:"
    ui::Label Label10{Frame5, "Label10"}; // "Ma , Mb"
    ui::Label Label11{Frame5, "Label11"}; // "(O momento é positivo quando traciona a face inferior)"
    ui::Label Label12{Frame5, "Label12"}; // "Reações:"
    ui::Label Label13{Frame5, "Label13"}; // "força positiva é dirigida para cima; ..."
    ui::Frame Frame1{*this, "Frame1"}; // "Reações"
    ui::Grid Grade1{Frame1, "Grade1"};
    ui::Frame Frame2{*this, "Frame2"}; // "Esforços cortantes"
    ui::Grid Grade2{Frame2, "Grade2"};
    ui::Frame Frame3{*this, "Frame3"}; // "Momentos fletores"
    ui::Grid Grade3{Frame3, "Grade3"};
    ui::Frame Frame4{*this, "Frame4"}; // "Esforços para dimensionamento"
    ui::Grid Grade4{Frame4, "Grade4"};
    ui::CommandButton Command2{*this, "Command2"}; // "&OK"

    void Form_Load() override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;
    void Command2_Click();

private:
    // Backdrop, this window hidden, the main window back.
    void voltaAoCalculo();
};

} // namespace zirta::beams
