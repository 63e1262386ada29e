#pragma once
// Oblique compression-bending of polygonal sections with two axes of symmetry: the module window
// Form16 (materials, partial coefficients, the numbers of vertices and bars, the service forces Nk,
// Mxk, Myk; the total steel area and the bars out) and the coordinate window Form16b (one grid of
// vertices and one of bars, in cm). The grids are the only store of the section: the design, the
// drawing in Form12c, the report and the data file read them where they stand.

#include <array>

#include "app/ModuleWindow.h"
#include "columns/core/ObliqueBending.h"
#include "toolkit/Toolkit.h"

namespace zirta::columns {

class Form16b : public ui::Form {
public:
    explicit Form16b(ui::Application& app);

    ui::Frame Frame1{*this, "Frame1"};  // "Coordenadas da seção"
    ui::Label Label3{Frame1, "Label3"};
    ui::Grid Grade1{Frame1, "Grade1"};  // vertices: number, X (cm), Y (cm)
    ui::Label Label4{Frame1, "Label4"};
    ui::Grid Grade2{Frame1, "Grade2"};  // bars: number, X (cm), Y (cm)
    ui::Label Label2{*this, "Label2"};
    ui::CommandButton Command2{*this, "Command2"};  // "&OK"

    void Form_Load() override;

    // Shows the window for nv vertices and nb bars: rows kept where they remain, numbers in column
    // 0, columns centred, row 1 column 1 current.
    void abreCoordenadas(int nv, int nb);
    // Sizes a grid to n data rows and numbers them (also after a data file is read).
    static void numera(ui::Grid& g, int n);

    // Longest text a cell keeps when the window is left, and the length it is cut to.
    static constexpr int kMaxCellChars = 9;
    static constexpr int kCutCellChars = 8;

    void Command2_Click();
};

class Form16 : public app::ModuleWindow {
public:
    explicit Form16(ui::Application& app);

    ui::Label Label34{*this, "Label34"};  // title
    ui::Frame Frame1{*this, "Frame1"};    // "Materiais"
    ui::Frame Frame2{*this, "Frame2"};    // "Coeficientes parciais"
    ui::Frame Frame3{*this, "Frame3"};    // "Dados da seção"
    ui::Frame Frame4{*this, "Frame4"};    // "Esforços solicitantes de serviço"
    ui::Frame Frame5{*this, "Frame5"};    // "RESPOSTA"

    ui::Label Label1{Frame1, "Label1"};
    ui::TextBox Text1{Frame1, "Text1"};  // fck, MPa
    ui::Label Label2{Frame1, "Label2"};
    ui::TextBox Text2{Frame1, "Text2"};  // fyk, MPa
    ui::Label Label3{Frame1, "Label3"};
    ui::TextBox Text3{Frame1, "Text3"};  // Es, GPa

    ui::Label Label4{Frame2, "Label4"};
    ui::Label Label5{Frame2, "Label5"};
    ui::Label Label6{Frame2, "Label6"};
    ui::TextBox Text13{Frame2, "Text13"};  // gamma_c
    ui::Label Label7{Frame2, "Label7"};
    ui::Label Label8{Frame2, "Label8"};
    ui::Label Label9{Frame2, "Label9"};
    ui::TextBox Text14{Frame2, "Text14"};  // gamma_s
    ui::Label Label10{Frame2, "Label10"};
    ui::Label Label11{Frame2, "Label11"};
    ui::Label Label12{Frame2, "Label12"};
    ui::TextBox Text15{Frame2, "Text15"};  // gamma_f

    ui::Label Label13{Frame3, "Label13"};
    ui::TextBox Text4{Frame3, "Text4"};  // number of vertices
    ui::Label Label14{Frame3, "Label14"};
    ui::TextBox Text5{Frame3, "Text5"};  // number of bars

    ui::Label Label15{Frame4, "Label15"};
    ui::TextBox Text6{Frame4, "Text6"};  // Nk, kN
    ui::Label Label16{Frame4, "Label16"};
    ui::TextBox Text7{Frame4, "Text7"};  // Mxk, kNm
    ui::Label Label17{Frame4, "Label17"};
    ui::TextBox Text8{Frame4, "Text8"};  // Myk, kNm

    ui::Label Label18{Frame5, "Label18"};
    ui::TextBox Text9{Frame5, "Text9"};  // As, cm2
    ui::Label Label19{Frame5, "Label19"};
    ui::Label Label20{Frame5, "Label20"};
    ui::TextBox Text10{Frame5, "Text10"};  // As,min, cm2
    ui::Label Label21{Frame5, "Label21"};
    ui::Label Label22{Frame5, "Label22"};
    ui::TextBox Text11{Frame5, "Text11"};  // number of bars
    ui::Label Label23{Frame5, "Label23"};
    ui::TextBox Text12{Frame5, "Text12"};  // diameter, mm
    ui::Label Label24{Frame5, "Label24"};
    ui::Label Label25{Frame5, "Label25"};
    ui::TextBox Text19{Frame5, "Text19"};  // existing steel, cm2
    ui::Label Label26{Frame5, "Label26"};

    ui::Line Line1{*this, "Line1"};
    ui::CommandButton Command3{*this, "Command3"};   // "Entrar com as coordenadas"
    ui::CommandButton Command5{*this, "Command5"};   // "Ver seção"
    ui::CommandButton Command4{*this, "Command4"};   // "&CALCULAR"
    ui::CommandButton Command11{*this, "Command11"}; // progress, hidden

    void Form_Load() override;

    // The boxes and grids as the calculation reads them.
    ObliqueInput leEntrada();

    void Command3_Click();
    void Command4_Click();
    void Command5_Click();

    // The boxes its data files hold, in the order they are written: fck, fyk, Es, the three gammas, the
    // counts of vertices and of bars, the forces.
    std::array<ui::TextBox*, 11> caixasDoArquivo()
    {
        return {&Text1, &Text2, &Text3, &Text13, &Text14, &Text15, &Text4, &Text5, &Text6, &Text7, &Text8};
    }

protected:
    void Abrir() override;
    void Salvar() override;

private:
    Form16b& coordenadas();
    // Shows the stops in order; true when one ends the run (its focus then set).
    bool showStops(const std::vector<ColumnMessage>& stops);
};

} // namespace zirta::columns
