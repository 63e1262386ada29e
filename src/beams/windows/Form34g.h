#pragma once
// Continuous beams: the deflected-shape window.

#include "toolkit/Toolkit.h"

namespace zirta::beams {

class Form34g : public ui::Form {
public:
    explicit Form34g(ui::Application& app);

    ui::Label Label1{*this, "Label1"}; // "Deformada da viga. Flechas em mm"
    ui::PictureBox Picture1{*this, "Picture1"};
    ui::CommandButton Command2{*this, "Command2"}; // "&OK"

    void Form_Load() override;
    void Command2_Click();
};

} // namespace zirta::beams
