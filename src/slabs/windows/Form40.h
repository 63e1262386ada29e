#pragma once
// Flat slab on rigid edge beams: the module window (concrete, thickness, spans, number of interior
// columns, loads), the column-data window Form40b and the reactions window Form40c. The analysis
// reads the columns from Form40b's grids, writes Form40c and keeps the 43 x 43 field of the last
// successful calculation for the colour maps.

#include <array>
#include <string>
#include <vector>

#include "app/ModuleWindow.h"
#include "slabs/core/FlatSlabAnalysis.h"
#include "slabs/core/FlatSlabChecks.h"
#include "toolkit/Toolkit.h"

namespace zirta::slabs {

class Form40 : public app::ModuleWindow {
public:
    explicit Form40(ui::Application& app);

    ui::Label Label1{*this, "Label1"};  // title

    ui::Frame Frame1{*this, "Frame1"};  // "Concreto"
    ui::Label Label2{Frame1, "Label2"};
    ui::TextBox Text1{Frame1, "Text1"};  // fck, MPa
    ui::Label Label3{Frame1, "Label3"};
    ui::TextBox Text2{Frame1, "Text2"};  // Ecs, MPa
    ui::Label Label4{Frame1, "Label4"};
    ui::Label Label5{Frame1, "Label5"};  // phi =
    ui::TextBox Text3{Frame1, "Text3"};  // creep coefficient

    ui::Frame Frame2{*this, "Frame2"};  // "Dados da laje"
    ui::Label Label6{Frame2, "Label6"};
    ui::TextBox Text4{Frame2, "Text4"};  // h, cm
    ui::Label Label7{Frame2, "Label7"};
    ui::Label Label8{Frame2, "Label8"};
    ui::TextBox Text5{Frame2, "Text5"};  // lx, m
    ui::Label Label9{Frame2, "Label9"};
    ui::Label Label10{Frame2, "Label10"};
    ui::TextBox Text6{Frame2, "Text6"};  // ly, m
    ui::Label Label11{Frame2, "Label11"};
    ui::Label Label12{Frame2, "Label12"};
    ui::TextBox Text7{Frame2, "Text7"};  // number of interior columns

    ui::Frame Frame3{*this, "Frame3"};  // "Cargas (kN/m2)"
    ui::Label Label13{Frame3, "Label13"};
    ui::TextBox Text8{Frame3, "Text8"};  // g, kN/m2
    ui::Label Label14{Frame3, "Label14"};
    ui::TextBox Text9{Frame3, "Text9"};  // q, kN/m2
    ui::Label Label15{Frame3, "Label15"};  // "(Incluir o peso próprio)"

    ui::PictureBox Picture1{*this, "Picture1"};  // plan sketch

    ui::CommandButton Command1{*this, "Command1"};   // "Dados dos pilares"
    ui::CommandButton Command3{*this, "Command3"};   // "&CALCULAR"
    ui::CommandButton Command5{*this, "Command5"};   // "Reações"
    ui::CommandButton Command2{*this, "Command2"};   // "Momentos e Flecha"
    ui::CommandButton Command13{*this, "Command13"}; // busy banner

    int NumeroPilares = 0;
    int LajeCalculada = 0;
    // The last successful calculation (reactions, edge resultants and the field of the maps).
    ResultadoLajeLisa Resultado;

    void Form_Load() override;
    void Command1_Click();
    void Command3_Click();
    void Command5_Click();
    void Command2_Click();

    // n as typed: the number in Text7 rounded to the nearest integer, ties to even.
    int numeroDigitado() const;

    // The boxes its data files hold, in the order they are written.
    std::array<ui::TextBox*, 9> caixasDoArquivo()
    {
        return {&Text1, &Text2, &Text3, &Text4, &Text5, &Text6, &Text7, &Text8, &Text9};
    }

protected:
    // Data file "Form40": Text1..Text9, the number of column rows n, then n records x, y, hx, hy.
    void Abrir() override;
    void Salvar() override;

private:
    void desenhaPlanta();
};

} // namespace zirta::slabs
