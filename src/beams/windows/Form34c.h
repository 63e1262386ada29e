#pragma once
// Continuous beams: the loads window. Nodal forces and moments, concentrated loads on the spans and
// uniform-load segments, typed in three grids; "Ver carregamento" checks them against the beam and
// draws the loading on Form34c2; "&OK" goes back to the main window.

#include "toolkit/Toolkit.h"

namespace zirta::beams {

class Form34c : public ui::Form {
public:
    explicit Form34c(ui::Application& app);

    ui::Frame Frame1{*this, "Frame1"}; // "Cargas nodais"
    ui::Grid Grade1{Frame1, "Grade1"};
    ui::Frame Frame2{*this, "Frame2"}; // "Cargas nas barras"
    ui::PictureBox Picture1{Frame2, "Picture1"}; // the bar with F and M at the distance a
    ui::Grid Grade2{Frame2, "Grade2"};
    ui::Frame Frame3{*this, "Frame3"}; // "Cargas uniformes"
    ui::PictureBox Picture2{Frame3, "Picture2"}; // the span with p over c from the distance b
    ui::Grid Grade3{Frame3, "Grade3"};
    ui::Frame Frame4{*this, "Frame4"}; // "Convenção para o carregamento"
    ui::Label Label1{Frame4, "Label1"};
    ui::Label Label2{Frame4, "Label2"};
    ui::Label Label3{*this, "Label3"}; // the hint on the arrow keys
    ui::Line Line1{*this, "Line1"};    // above the buttons
    ui::CommandButton Command1{*this, "Command1"}; // "Ver carregamento"
    ui::CommandButton Command2{*this, "Command2"}; // "&OK"

    void Form_Load() override;

    void Command1_Click();
    void Command2_Click();

    // Cuts the force, moment, position and intensity cells to 10 characters (column 0 is kept).
    void LimitaTextosGrades();
};

} // namespace zirta::beams
