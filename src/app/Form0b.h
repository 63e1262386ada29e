#pragma once
// The backdrop: a full-screen picture that every module window and the start-up dialog stand on.
// It has no title bar and takes no input.

#include "toolkit/Toolkit.h"

namespace zirta::app {

class Form0b : public ui::Form {
public:
    explicit Form0b(ui::Application& app);

    ui::Image Image1{*this, "Image1"};

    void Form_Load() override;
};

} // namespace zirta::app
