#pragma once
// Wind on bracing panels: the module window. Number of panels and building dimensions here, the
// panels and floor heights in Form32b, the wind data in Form32c; "&CALCULAR" computes the drag forces
// on the floor (NBR-6123) and the force each panel takes through the rigid floor.

#include <array>
#include <string>
#include <vector>

#include "app/ModuleWindow.h"
#include "frames/core/WindPanels.h"
#include "toolkit/Toolkit.h"

namespace zirta::files {
class ModuleDataReader;
}

namespace zirta::frames {

// The records of a wind data file after its key line, everything as typed: the four boxes of the
// module window, the panel cells (K, x, y, alpha) row by row, the three floor boxes, the six wind
// boxes, the selected index of the four lists (-1 for none) and the chosen coefficient option (1 to 3).
// More than 50 panel rows, a list index outside its items, an option other than 1 to 3 or a file that
// ends early throws files::ErroLeitura (a damaged file).
struct DadosArquivoVento {
    std::vector<std::string> caixas; // as CaixasArquivoVento::modulo
    std::vector<std::vector<std::string>> paineis; // K, x, y, alpha of each row (files::LinhasDeGrade)
    std::vector<std::string> piso;
    std::vector<std::string> vento;
    std::array<int, 4> listas{-1, -1, -1, -1};
    int opcao = 1;
};
// The boxes of a wind data file, in the order they are written (Form32::caixasDoArquivo).
struct CaixasArquivoVento {
    std::array<ui::TextBox*, 4> modulo; // Form32.Text1 (the panel count) to Text4
    std::array<ui::TextBox*, 3> piso;   // Form32b.Text1 to Text3: Z, hi, hs
    std::array<ui::TextBox*, 6> vento;  // Form32c.Text1 to Text6
    std::array<const ui::ListBox*, 4> listas; // Form32c.List1 to List4, whose items bound the indices read
};
// Reads the records, each box's text by the box's own rules, each list index and the option by the
// reader's choice steps.
DadosArquivoVento leArquivoVento(files::ModuleDataReader& in, const CaixasArquivoVento& caixas);

class Form32 : public app::ModuleWindow {
public:
    explicit Form32(ui::Application& app);

    ui::Label Label1{*this, "Label1"}; // the module title

    ui::Frame Frame1{*this, "Frame1"}; // "Dados gerais"
    ui::Label Label2{Frame1, "Label2"}; // "Número de painéis:"
    ui::Label Label3{Frame1, "Label3"}; // "n ="
    ui::TextBox Text1{Frame1, "Text1"};
    ui::Label Label4{Frame1, "Label4"}; // "Fachadas:"
    ui::Label Label5{Frame1, "Label5"}; // "A (m) ="
    ui::TextBox Text2{Frame1, "Text2"};
    ui::Label Label6{Frame1, "Label6"}; // "B (m) ="
    ui::TextBox Text3{Frame1, "Text3"};
    ui::Label Label7{Frame1, "Label7"}; // "Altura do edifício"
    ui::Label Label8{Frame1, "Label8"}; // "H (m) ="
    ui::TextBox Text4{Frame1, "Text4"};

    ui::CommandButton Command8{*this, "Command8"}; // "Dados do contraventamento"
    ui::CommandButton Command4{*this, "Command4"}; // "Dados do vento"
    ui::CommandButton Command3{*this, "Command3"}; // "&CALCULAR"

    ui::Frame Frame5{*this, "Frame5"}; // "FORÇA NOS PAINÉIS"
    ui::Label Label9{Frame5, "Label9"}; // "No nível  Z (m) ="
    ui::TextBox Text5{Frame5, "Text5"};
    ui::Grid Grade1{Frame5, "Grade1"};

    // Hidden results for the report: Cax, Cay, Fx (kN), Fy (kN).
    ui::TextBox Text6{*this, "Text6"};
    ui::TextBox Text7{*this, "Text7"};
    ui::TextBox Text8{*this, "Text8"};
    ui::TextBox Text9{*this, "Text9"};

    // "Geometria do sistema": the plan with its axes, facades and numbered panels.
    ui::Frame Frame6{*this, "Frame6"};
    ui::Line Line1{Frame6, "Line1"};
    ui::Line Line2{Frame6, "Line2"};
    ui::Line Line3{Frame6, "Line3"};
    ui::Line Line4{Frame6, "Line4"};
    ui::Line Line5{Frame6, "Line5"};
    ui::Line Line6{Frame6, "Line6"};
    ui::Line Line7{Frame6, "Line7"};
    ui::Line Line8{Frame6, "Line8"};
    ui::Line Line9{Frame6, "Line9"};
    ui::Label Label10{Frame6, "Label10"}; // "x"
    ui::Label Label11{Frame6, "Label11"}; // "y"
    ui::Label Label12{Frame6, "Label12"}; // "A"
    ui::Label Label13{Frame6, "Label13"}; // "B"
    ui::Label Label14{Frame6, "Label14"}; // "1"
    ui::Label Label15{Frame6, "Label15"}; // "2"
    ui::Label Label16{Frame6, "Label16"}; // "3"
    ui::Label Label17{Frame6, "Label17"}; // "n"
    ui::Label Label18{Frame6, "Label18"}; // "i"
    ui::Label Label19{Frame6, "Label19"}; // "α"

    void Form_Load() override;

    void Command8_Click();
    void Command4_Click();
    // The calculation: checks, drag forces and panel forces.
    void CalculaForcasPaineis();
    // The numbers of the three windows as they stand now.
    WindPanelsInput leDados();

    // The boxes its data files hold, its data windows' included (loaded with it).
    CaixasArquivoVento caixasDoArquivo();

protected:
    void Abrir() override;
    void Salvar() override;
};

}  // namespace zirta::frames
