#pragma once
// Column data of the flat slab (centres in m, sides in cm) and the reactions window.

#include "app/ResultStaging.h"
#include "slabs/core/FlatSlabAnalysis.h"
#include "toolkit/Toolkit.h"

namespace zirta::slabs {

class Form40b : public ui::Form {
public:
    explicit Form40b(ui::Application& app);

    ui::Frame Frame1{*this, "Frame1"};  // "Dados dos pilares"
    ui::Label Label1{Frame1, "Label1"};
    ui::Grid Grade1{Frame1, "Grade1"};  // centres, m
    ui::Label Label2{Frame1, "Label2"};
    ui::Grid Grade2{Frame1, "Grade2"};  // sides, cm
    ui::CommandButton Command2{Frame1, "Command2"};  // clear the last row
    ui::CommandButton Command5{Frame1, "Command5"};  // repeat the last row
    ui::CommandButton Command1{*this, "Command1"};   // "&OK"
    ui::CommandButton Command3{*this, "Command3"};   // "Cancelar"

    void Form_Load() override;
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command5_Click();

    // Rows 1..n of both grids read as numbers (a row the grids do not hold reads as zeros).
    std::vector<PilarLajeLisa> pilares(int n) const;
    // Prepares n + 1 rows and the column numbers, the first data cell of each grid current.
    void preparaGrades(int n);
};

class Form40c : public ui::Form {
public:
    explicit Form40c(ui::Application& app);

    ui::Frame Frame1{*this, "Frame1"};  // "Reações dos pilares"
    ui::Grid Grade1{Frame1, "Grade1"};
    ui::Frame Frame2{*this, "Frame2"};  // "Resultantes das reações nas bordas (kN)"
    ui::Line Line1{Frame2, "Line1"};
    ui::Line Line2{Frame2, "Line2"};
    ui::Line Line3{Frame2, "Line3"};
    ui::Line Line4{Frame2, "Line4"};
    ui::Label Label1{Frame2, "Label1"};
    ui::TextBox Text1{Frame2, "Text1"};  // R1, edge y = ly
    ui::Label Label2{Frame2, "Label2"};
    ui::TextBox Text2{Frame2, "Text2"};  // R2, edge y = 0
    ui::Label Label3{Frame2, "Label3"};
    ui::TextBox Text3{Frame2, "Text3"};  // R3, edge x = 0
    ui::Label Label4{Frame2, "Label4"};
    ui::TextBox Text4{Frame2, "Text4"};  // R4, edge x = lx
    ui::CommandButton Command1{*this, "Command1"};  // "&OK"

    void Form_Load() override;
    void Command1_Click();
    // Stages the edge reactions (kN/m) and the column reactions (kN) of a calculation.
    void escreveResultado(app::EscritaDeResultados& escrita, const ResultadoLajeLisa& r);
};

} // namespace zirta::slabs
