#pragma once
// Continuous beams: the diagram window (moment and shear diagrams, zero-moment points, abscissa of
// the largest moment). Its grids are filled by "&CALCULAR"; the diagrams are drawn on its pictures.

#include "toolkit/Toolkit.h"

namespace zirta::beams {

class Form34e : public ui::Form {
public:
    explicit Form34e(ui::Application& app);

    ui::Label Label1{*this, "Label1"}; // "Diagrama de momentos fletores (kNm)"
    ui::PictureBox Picture1{*this, "Picture1"};
    ui::Label Label2{*this, "Label2"}; // "Diagrama de esforços cortantes (kN)"
    ui::PictureBox Picture2{*this, "Picture2"};
    ui::Frame Frame1{*this, "Frame1"}; // "Pontos de momento nulo"
    ui::Grid Grade1{Frame1, "Grade1"};  // zero-moment points
    ui::Label Label3{Frame1, "Label3"};
    ui::Frame Frame2{*this, "Frame2"}; // "Pontos de momento máximo"
    ui::Grid Grade2{Frame2, "Grade2"};  // abscissa of the largest moment
    ui::Label Label4{Frame2, "Label4"};
    ui::CommandButton Command2{*this, "Command2"}; // "&OK"

    void Form_Load() override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;
    void Command2_Click();

private:
    void voltaAoCalculo();
};

} // namespace zirta::beams
