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
    ui::Grid Grade1{*this, "Grade1"}; // zero-moment points
    ui::Grid Grade2{*this, "Grade2"}; // abscissa of the largest moment
    ui::CommandButton Command2{*this, "Command2"}; // "Volta para o cálculo da viga"

    void Form_Load() override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;
    void Command2_Click();

private:
    void voltaAoCalculo();
};

} // namespace zirta::beams
