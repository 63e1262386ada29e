#pragma once
// Result window of a bar arrangement, one for both sections: the drawing of the section with its
// bars, the final bar counts of both faces (the T section's top face its compression bars, its
// bottom face the tension bars) and the corrected d and d'. "&Voltar" goes back to the arrangement
// window, enabled again; "Im&primir" asks for the report of the whole arrangement.

#include "toolkit/Toolkit.h"

#include <string>

namespace zirta::beams {

class ArrangementResultWindow : public ui::Form {
public:
    // `arrangement`: the arrangement window that shows this one ("Form8", "Form10b"), disabled while
    // this one is open; `reportKey`: the key of the arrangement's report.
    ArrangementResultWindow(ui::Application& app, std::string arrangement, std::string reportKey);

    ui::PictureBox Picture1{*this, "Picture1"};
    ui::Frame Frame1{*this, "Frame1"};  // "SOLUÇÃO FINAL"
    ui::TextBox Text1{Frame1, "Text1"};    // "Armadura superior:"
    ui::TextBox Text2{Frame1, "Text2"};    // top (compression) bars, total
    ui::TextBox Text3{Frame1, "Text3"};    // "barras de"
    ui::TextBox Text4{Frame1, "Text4"};    // their diameter, mm
    ui::TextBox Text5{Frame1, "Text5"};    // "mm"
    ui::TextBox Text6{Frame1, "Text6"};    // "Armadura inferior:"
    ui::TextBox Text7{Frame1, "Text7"};    // bottom (tension) bars, total
    ui::TextBox Text8{Frame1, "Text8"};    // "barras de"
    ui::TextBox Text9{Frame1, "Text9"};    // their diameter, mm
    ui::TextBox Text10{Frame1, "Text10"};  // "mm"
    ui::TextBox Text11{Frame1, "Text11"};  // "Altura útil correta (cm) ="
    ui::TextBox Text12{Frame1, "Text12"};  // corrected d, cm
    ui::TextBox Text13{Frame1, "Text13"};  // "Distância d' correta (cm) ="
    ui::TextBox Text14{Frame1, "Text14"};  // corrected d', cm
    ui::CommandButton Command1{*this, "Command1"};  // "&Voltar"
    ui::CommandButton Command2{*this, "Command2"};  // "Im&primir"

    void Form_Load() override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;

    void Command1_Click();
    void Command2_Click();

private:
    std::string arrangement_;
    std::string reportKey_;
};

} // namespace zirta::beams
