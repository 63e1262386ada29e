#pragma once
// Load window of the serviceability module: concentrated forces and moments in the span, uniform
// load segments and the two end moments, typed key by key into two grids and two boxes. The window
// has no close box; "&OK" returns to the module window and "Ver carregamento" checks the loading and
// draws it.

#include <vector>

#include "beams/core/ServiceabilityChecks.h"
#include "toolkit/Toolkit.h"

namespace zirta::beams {

class Form39b : public ui::Form {
public:
    explicit Form39b(ui::Application& app);

    ui::Label Label1{*this, "Label1"};  // arrow keys hint

    ui::Frame Frame1{*this, "Frame1"};  // "Momentos nos apoios"
    ui::Label Label2{Frame1, "Label2"};
    ui::TextBox Text1{Frame1, "Text1"};  // Xa, kNm
    ui::Label Label3{Frame1, "Label3"};
    ui::TextBox Text2{Frame1, "Text2"};  // Xb, kNm
    ui::Line Line1{Frame1, "Line1"};     // sketch: the beam and its end moments
    ui::Shape Shape1{Frame1, "Shape1"};
    ui::Shape Shape2{Frame1, "Shape2"};
    ui::Label Label4{Frame1, "Label4"};  // "Xa"
    ui::Label Label5{Frame1, "Label5"};  // "Xb"

    ui::Frame Frame2{*this, "Frame2"};  // "Convenção para o carregamento"
    ui::Label Label6{Frame2, "Label6"};
    ui::Label Label7{Frame2, "Label7"};

    ui::Frame Frame3{*this, "Frame3"};  // "Cargas concentradas no vão"
    ui::Grid Grade1{Frame3, "Grade1"};
    ui::Line Line2{Frame3, "Line2"};     // sketch: the distance a
    ui::Line Line3{Frame3, "Line3"};
    ui::Line Line4{Frame3, "Line4"};
    ui::Label Label8{Frame3, "Label8"};  // "a"

    ui::Frame Frame4{*this, "Frame4"};  // "Cargas uniformes"
    ui::Grid Grade2{Frame4, "Grade2"};
    ui::Line Line5{Frame4, "Line5"};     // sketch: b, c and p
    ui::Line Line6{Frame4, "Line6"};
    ui::Line Line7{Frame4, "Line7"};
    ui::Label Label9{Frame4, "Label9"};    // "b"
    ui::Label Label10{Frame4, "Label10"};  // "c"
    ui::Label Label11{Frame4, "Label11"};  // "p"

    ui::CommandButton Command1{*this, "Command1"};  // "Ver carregamento"
    ui::CommandButton Command2{*this, "Command2"};  // "&OK"

    // Longest text a force, moment, length or load cell keeps when the grids are cut.
    static constexpr int kMaxCellChars = 10;

    void Form_Load() override;

    // "Cargas" of the module window: the grids laid out for nc and nu rows.
    void abreCargas(int nc, int nu);
    // Cuts the cell texts of columns 1 and 2 of both grids to 10 characters.
    void LimitaTextosGrades();
    // The data rows of a grid, up to `count` rows, read as numbers.
    static std::vector<ServiceLoadRow> linhas(const ui::Grid& grid, int count);

    // The first control holding a load whose drawing label cannot show its value (loads in the order
    // they are drawn, then Xa and Xb); nullptr when every label fits.
    static const char* rotuloGrandeDemais(const LoadDrawingData& q);
    void Command1_Click();
    void Command2_Click();
};

} // namespace zirta::beams
