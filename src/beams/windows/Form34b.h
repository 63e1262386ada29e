#pragma once
// Continuous beams: the span and support data window. Lengths (m) and inertias (cm4) of the spans,
// node, type (1 simple support, 2 clamp) and Ig (cm3) of the supports; "Ver desenho" draws the beam
// on Form34b2, "&OK" goes back to the main window and makes its "Cargas" available.

#include "toolkit/Toolkit.h"

namespace zirta::beams {

class Form34b : public ui::Form {
public:
    explicit Form34b(ui::Application& app);

    ui::Frame Frame1{*this, "Frame1"}; // "Dados das barras"
    ui::Grid Grade1{Frame1, "Grade1"};
    ui::Frame Frame2{*this, "Frame2"}; // "Apoios"
    ui::Grid Grade2{Frame2, "Grade2"};

    // Legend of the support types.
    ui::Frame Frame3{*this, "Frame3"};
    ui::Label Label3{Frame3, "Label3"};  // "Tipo"
    ui::Label Label4{Frame3, "Label4"};  // "Apoio"
    ui::Label Label5{Frame3, "Label5"};  // "1"
    ui::Label Label6{Frame3, "Label6"};  // "Apoio simples"
    ui::Label Label7{Frame3, "Label7"};  // "2"
    ui::Label Label8{Frame3, "Label8"};  // "Engaste"
    ui::Line Line1{Frame3, "Line1"};
    ui::Line Line2{Frame3, "Line2"};
    ui::Line Line3{Frame3, "Line3"};
    ui::Line Line4{Frame3, "Line4"};

    ui::Frame Frame4{*this, "Frame4"}; // "Ligação com os pilares"
    ui::Label Label9{Frame4, "Label9"};
    ui::Label Label10{Frame4, "Label10"};
    ui::Label Label11{Frame4, "Label11"};
    ui::Label Label12{Frame4, "Label12"};

    ui::Label Label2{*this, "Label2"};
    ui::CommandButton Command1{*this, "Command1"}; // "Ver desenho"
    ui::CommandButton Command4{*this, "Command4"}; // "Limpar a última linha"
    ui::CommandButton Command5{*this, "Command5"}; // "Repetir a última linha"
    ui::CommandButton Command2{*this, "Command2"}; // "&OK"

    void Form_Load() override;

    void Command1_Click();
    void Command2_Click();
    void Command4_Click();
    void Command5_Click();

    // Sizes and numbers the grids for n spans and m supports (rows that remain keep their data).
    void preparaGrades(int n, int m);
    // Cuts over-long cells: 10 characters for lengths, inertias and Ig, 3 for nodes and types.
    void LimitaTextosGrades();
};

} // namespace zirta::beams
