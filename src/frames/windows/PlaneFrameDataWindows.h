#pragma once
// The data windows of the plane-frame module window Form33: column data (Form33b), beam data
// (Form33c), level forces and loads (Form33d) and masonry infill (Form33i). Each is left only through
// its "&OK", which hides it (its cells survive), gives the module window back and enables the module's
// next button. The windows check no value: the calculation reads and checks the cells.

#include "toolkit/Toolkit.h"

namespace zirta::frames {

// What the data windows share: caption " ZIRTA", no title-bar buttons, centred at load, "&OK" default.
class PlaneFrameDataWindow : public ui::Form {
public:
    explicit PlaneFrameDataWindow(ui::Application& app);
    void Form_Load() override;

protected:
    // "&OK" shared part: the module window enabled, this window hidden.
    void volta();
    // Enables a button of the module window.
    void habilita(const char* button);
    // The module window's p or v (its Text3 or Text4) as the row buttons read them.
    int pilares() const;
    int vigas() const;
    void botaoOk(ui::CommandButton& ok, double left, double top);
};

// Column data: storey heights and the section of each column line.
class Form33b : public PlaneFrameDataWindow {
public:
    explicit Form33b(ui::Application& app);

    ui::Frame Frame1{*this, "Frame1"};  // "Dados dos pilares"
    ui::Label Label1{Frame1, "Label1"};  // keys hint
    ui::Label Label2{Frame1, "Label2"};  // "Altura dos andares"
    ui::Grid Grade1{Frame1, "Grade1"};   // H (m) per storey
    ui::CommandButton Command3{Frame1, "Command3"};  // clear Grade1
    ui::CommandButton Command1{Frame1, "Command1"};  // repeat Grade1
    ui::Label Label3{Frame1, "Label3"};  // "Área e inércia da seção transversal"
    ui::Grid Grade2{Frame1, "Grade2"};   // area (cm2), inertia (cm4) per column line
    ui::CommandButton Command4{Frame1, "Command4"};  // clear Grade2
    ui::CommandButton Command5{Frame1, "Command5"};  // repeat Grade2
    ui::CommandButton Command2{*this, "Command2"};   // "&OK"

    void Command2_Click();
};

// Beam data: bay spans, the section of the beams of each level and the release of their end rotations.
class Form33c : public PlaneFrameDataWindow {
public:
    explicit Form33c(ui::Application& app);

    ui::Frame Frame1{*this, "Frame1"};  // "Dados das vigas"
    ui::Label Label1{Frame1, "Label1"};
    ui::Label Label2{Frame1, "Label2"};  // "Distância entre pilares"
    ui::Grid Grade1{Frame1, "Grade1"};   // L (m) per bay
    ui::CommandButton Command3{Frame1, "Command3"};  // clear Grade1
    ui::CommandButton Command4{Frame1, "Command4"};  // repeat Grade1
    ui::Label Label3{Frame1, "Label3"};  // "Área e inércia da seção transversal"
    ui::Grid Grade2{Frame1, "Grade2"};
    ui::CommandButton Command1{Frame1, "Command1"};  // clear Grade2
    ui::CommandButton Command5{Frame1, "Command5"};  // repeat Grade2
    ui::Label Label4{Frame1, "Label4"};  // "Rotação adicional nas ligações com os pilares"
    ui::Label Label5{Frame1, "Label5"};  // "Percentual de redistribuição (entre 0 e 90): "
    ui::Grid Grade3{Frame1, "Grade3"};   // percent per level
    ui::CommandButton Command7{Frame1, "Command7"};  // clear Grade3
    ui::CommandButton Command6{Frame1, "Command6"};  // repeat Grade3
    ui::CommandButton Command2{*this, "Command2"};   // "&OK"

    // Longest text of a cell once "&OK" is pressed: 10, 6 for the percentages.
    static constexpr int kMaxCellChars = 10;
    static constexpr int kMaxPercentChars = 6;

    void Command2_Click();
};

// Level forces and loads, and the choice of the P-delta iteration.
class Form33d : public PlaneFrameDataWindow {
public:
    explicit Form33d(ui::Application& app);

    ui::Frame Frame1{*this, "Frame1"};  // "Forças horizontais nos níveis das vigas"
    ui::Grid Grade1{Frame1, "Grade1"};   // kN per level
    ui::CommandButton Command3{Frame1, "Command3"};  // clear Grade1
    ui::CommandButton Command4{Frame1, "Command4"};  // repeat Grade1
    ui::Frame Frame3{*this, "Frame3"};  // "Carga vertical nos níveis das vigas"
    ui::Grid Grade2{Frame3, "Grade2"};
    ui::CommandButton Command1{Frame3, "Command1"};  // clear Grade2
    ui::CommandButton Command5{Frame3, "Command5"};  // repeat Grade2
    ui::Frame Frame2{*this, "Frame2"};  // "Não linearidade geométrica (P-delta)"
    ui::OptionButton Option2{Frame2, "Option2"};  // "Não"
    ui::OptionButton Option1{Frame2, "Option1"};  // "Sim"
    ui::Label Label1{*this, "Label1"};
    ui::Label Label2{*this, "Label2"};
    ui::CommandButton Command12{*this, "Command12"};  // "Ver carregamento horizontal"
    ui::CommandButton Command2{*this, "Command2"};    // "&OK"

    void Command2_Click();
};

// Masonry infill: on or off, which panels, the wall and mortar properties.
class Form33i : public PlaneFrameDataWindow {
public:
    explicit Form33i(ui::Application& app);

    ui::Frame Frame1{*this, "Frame1"};  // "Considera alvenaria?"
    ui::OptionButton Option1{Frame1, "Option1"};  // "Não"
    ui::OptionButton Option2{Frame1, "Option2"};  // "Sim"
    ui::Frame Frame2{*this, "Frame2"};  // "Painéis"
    ui::OptionButton Option4{Frame2, "Option4"};  // "Todos"
    ui::OptionButton Option3{Frame2, "Option3"};  // "Selecionar"
    ui::Frame Frame3{*this, "Frame3"};  // "Selecionar os painéis"
    ui::Label Label1{Frame3, "Label1"};
    ui::Label Label2{Frame3, "Label2"};
    ui::Label Label3{Frame3, "Label3"};
    ui::Grid Grade1{Frame3, "Grade1"};  // level, bay, 0/1
    ui::Frame Frame4{*this, "Frame4"};  // "Propriedades da alvenaria"
    ui::Label Label4{Frame4, "Label4"};
    ui::TextBox Text4{Frame4, "Text4"};  // t, cm
    ui::Label Label5{Frame4, "Label5"};
    ui::TextBox Text1{Frame4, "Text1"};  // Ea, MPa
    ui::Label Label6{Frame4, "Label6"};
    ui::TextBox Text2{Frame4, "Text2"};  // fk, MPa
    ui::Label Label7{Frame4, "Label7"};
    ui::ListBox List1{Frame4, "List1"};  // mortar class
    ui::CommandButton Command2{*this, "Command2"};  // "&OK"

    void Form_Load() override;
    // The frames shown for the options chosen.
    void mostraQuadros();
    // Lays the panel grid out for p column lines and v levels (rows kept keep their values), its
    // first data cell current.
    void dispoePaineis(int p, int v);
    void Command2_Click();
};

}  // namespace zirta::frames
