#pragma once
// Continuous beams: the picture window of the beam sketch drawn by "Ver desenho" of Form34b.

#include "toolkit/Toolkit.h"

namespace zirta::beams {

class Form34b2 : public ui::Form {
public:
    explicit Form34b2(ui::Application& app);

    ui::Label Label1{*this, "Label1"}; // "Unidades: "
    ui::Label Label2{*this, "Label2"};
    ui::PictureBox Picture1{*this, "Picture1"};

    void Form_Load() override;
};

} // namespace zirta::beams
