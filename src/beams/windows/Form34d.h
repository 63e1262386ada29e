#pragma once
// Continuous beams: the result window (reactions, end shears, end and largest moments, design
// values), shown by "&CALCULAR" in place of the main window.

#include "toolkit/Toolkit.h"

namespace zirta::beams {

class Form34d : public ui::Form {
public:
    explicit Form34d(ui::Application& app);

    ui::Frame Frame1{*this, "Frame1"}; // "Reações de apoio"
    ui::Grid Grade1{Frame1, "Grade1"};
    ui::Frame Frame2{*this, "Frame2"}; // "Esforços cortantes"
    ui::Grid Grade2{Frame2, "Grade2"};
    ui::Label Label1{Frame2, "Label1"}; // "Va : positivo para cima"
    ui::Label Label2{Frame2, "Label2"}; // "Vb: positivo para baixo"
    ui::Frame Frame3{*this, "Frame3"}; // "Momentos fletores"
    ui::Grid Grade3{Frame3, "Grade3"};
    ui::Frame Frame4{*this, "Frame4"}; // "Esforços para dimensionamento"
    ui::Grid Grade4{Frame4, "Grade4"};
    ui::CommandButton Command2{*this, "Command2"}; // "Volta para o cálculo da viga"

    void Form_Load() override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;
    void Command2_Click();
};

} // namespace zirta::beams
