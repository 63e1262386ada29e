#pragma once
// Continuous beams: the initial end moments of the spans (kNm, sagging positive), moments due to
// other loads that are added to the results of the calculation.

#include "toolkit/Toolkit.h"

namespace zirta::beams {

class Form34f : public ui::Form {
public:
    explicit Form34f(ui::Application& app);

    ui::Grid Grade1{*this, "Grade1"};
    ui::CommandButton Command2{*this, "Command2"};

    void Form_Load() override;
    void Command2_Click();
};

} // namespace zirta::beams
