#pragma once
// Result window of the T-section bar arrangement: the drawing of the section with its bars, the
// final bar counts (upper: compression, lower: tension) and the corrected d and d'. "Im&primir"
// asks for the report of the whole arrangement.

#include "toolkit/Toolkit.h"

namespace zirta::beams {

class Form10c : public ui::Form {
public:
    explicit Form10c(ui::Application& app);

    ui::PictureBox Picture1{*this, "Picture1"};
    ui::Frame Frame1{*this, "Frame1"};  // "SOLUÇÃO FINAL"
    ui::TextBox Text1{Frame1, "Text1"};    // "Armadura superior:"
    ui::TextBox Text2{Frame1, "Text2"};    // compression bars, total
    ui::TextBox Text3{Frame1, "Text3"};    // "barras de"
    ui::TextBox Text4{Frame1, "Text4"};    // their diameter, mm
    ui::TextBox Text5{Frame1, "Text5"};    // "mm"
    ui::TextBox Text6{Frame1, "Text6"};    // "Armadura inferior:"
    ui::TextBox Text7{Frame1, "Text7"};    // tension bars, total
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
};

} // namespace zirta::beams
