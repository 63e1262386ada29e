#pragma once
// The start-up material dialog: the five material choices every module starts from (concrete
// strength, formula of the concrete modulus, steel classes, standard of the steel modulus). Its
// "&OK" computes the concrete modulus and hands the choices to the main window's hidden lists.

#include "toolkit/Toolkit.h"

namespace zirta::app {

class FormAviso : public ui::Form {
public:
    explicit FormAviso(ui::Application& app);

    ui::Label Label1{*this, "Label1"};
    ui::Frame Frame1{*this, "Frame1"};
    ui::Label Label6{Frame1, "Label6"};
    ui::ListBox List1{Frame1, "List1"};
    ui::Label Label5{Frame1, "Label5"};
    ui::ListBox List4{Frame1, "List4"};
    ui::Frame Frame2{*this, "Frame2"};
    ui::Label Label3{Frame2, "Label3"};
    ui::ListBox List2{Frame2, "List2"};
    ui::Label Label4{Frame2, "Label4"};
    ui::ListBox List3{Frame2, "List3"};
    ui::Label Label8{Frame2, "Label8"};
    ui::ListBox List5{Frame2, "List5"};
    ui::CommandButton Command1{*this, "Command1"};
    ui::CommandButton Command2{*this, "Command2"};

    void Form_Load() override;

    // "&OK": EcsInicial from the chosen fck and formula, the choices into Form0's lists, then
    // the dialog, the backdrop and the tip window close and the main window shows.
    void ConfirmaMateriais();

private:
    void Command2_Click();
};

} // namespace zirta::app
