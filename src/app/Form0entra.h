#pragma once
// The start-up window: the program's name over a picture while the program starts. Its timer
// opens the main window and the start-up material dialog and closes the start-up window.

#include "toolkit/Toolkit.h"

namespace zirta::app {

class Form0entra : public ui::Form {
public:
    explicit Form0entra(ui::Application& app);

    ui::Image Image1{*this, "Image1"};
    ui::Frame Frame1{*this, "Frame1"};
    ui::Frame Frame2{*this, "Frame2"};
    ui::PictureBox Picture1{*this, "Picture1"};
    ui::Label Label2{*this, "Label2"};
    ui::Label Label5{*this, "Label5"};
    ui::Label Label6{*this, "Label6"};
    ui::Timer Timer1{*this, "Timer1"};

    void Form_Load() override;

private:
    void Timer1_Timer();
};

} // namespace zirta::app
