#pragma once
// Polygonal slab under a uniform load by grid analogy: the module window (concrete, loads, thickness,
// number of vertices, mesh fineness, relative torsional stiffness; mesh, calculate and diagram
// buttons; moment/deflection and reaction grids), the vertex window Form24g, the drawing window
// Form24h (outline and mesh) and the diagram window Form24j.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "app/ModuleWindow.h"
#include "app/ResultStaging.h"
#include "slabs/core/PolygonalSlab.h"
#include "toolkit/Toolkit.h"

namespace zirta::slabs {

class Form24f : public app::ModuleWindow {
public:
    explicit Form24f(ui::Application& app);

    ui::Label Label1{*this, "Label1"};  // title

    ui::Frame Frame1{*this, "Frame1"};  // "Concreto"
    ui::Label Label2{Frame1, "Label2"};
    ui::TextBox Text1{Frame1, "Text1"};  // fck, MPa
    ui::Label Label3{Frame1, "Label3"};
    ui::TextBox Text2{Frame1, "Text2"};  // Ecs, MPa
    ui::Label Label4{Frame1, "Label4"};
    ui::Label Label5{Frame1, "Label5"};  // phi =
    ui::TextBox Text3{Frame1, "Text3"};  // creep coefficient

    ui::Frame Frame2{*this, "Frame2"};  // "Dados da grelha"
    ui::Label Label6{Frame2, "Label6"};
    ui::TextBox Text6{Frame2, "Text6"};  // number of vertices
    ui::Label Label7{Frame2, "Label7"};
    ui::ListBox List1{Frame2, "List1"};  // mesh fineness
    ui::Label Label8{Frame2, "Label8"};
    ui::TextBox Text8{Frame2, "Text8"};  // J/J1

    ui::Frame Frame3{*this, "Frame3"};  // "Cargas (kN/m2)"
    ui::Label Label9{Frame3, "Label9"};
    ui::TextBox Text4{Frame3, "Text4"};  // g, kN/m2
    ui::Label Label10{Frame3, "Label10"};
    ui::TextBox Text5{Frame3, "Text5"};  // q, kN/m2
    ui::Label Label11{Frame3, "Label11"};

    ui::Frame Frame6{*this, "Frame6"};  // "Espessura da laje"
    ui::Label Label12{Frame6, "Label12"};
    ui::TextBox Text7{Frame6, "Text7"};  // h, cm

    ui::CommandButton Command4{*this, "Command4"};   // "Entrar com as coordenadas"
    ui::CommandButton Command7{*this, "Command7"};   // "Gerar malha "
    ui::CommandButton Command1{*this, "Command1"};   // "&CALCULAR"
    ui::CommandButton Command10{*this, "Command10"}; // "Diagramas"

    ui::Frame Frame4{*this, "Frame4"};  // "Momentos fletores e flecha"
    ui::Grid Grade2{Frame4, "Grade2"};
    ui::Frame Frame5{*this, "Frame5"};  // "Reações"
    ui::Grid Grade1{Frame5, "Grade1"};

    ui::CommandButton Command13{*this, "Command13"};  // busy banner

    // The mesh in use (replaced only by a successful run) and the results of the last calculation.
    std::optional<MalhaPoligonal> Malha;
    std::optional<ResultadosLajePoligonal> Resultados;
    std::vector<double> TipoLado;  // side types of the last calculation
    int DivisoesMalha = 0;

    void Form_Load() override;
    void Command4_Click();
    void Command7_Click();
    void Command1_Click();
    void Command10_Click();

    // Number of vertices in Text6, rounded.
    int numeroVertices() const;

    // The boxes its data files hold, in the order they are written.
    std::array<ui::TextBox*, 8> caixasDoArquivo() { return {&Text1, &Text2, &Text3, &Text4, &Text5, &Text6, &Text7, &Text8}; }

protected:
    void Abrir() override;
    void Salvar() override;

private:
    void escondeResultados();
    // Stages the moments, deflection and side reactions of a calculation, and the frames and buttons
    // that show them.
    void escreveResultados(app::EscritaDeResultados& escrita, const ResultadosLajePoligonal& r);
};

class Form24g : public ui::Form {
public:
    explicit Form24g(ui::Application& app);

    ui::Frame Frame1{*this, "Frame1"};  // "Coordenadas dos vértices da laje (metros)"
    ui::Grid Grade1{Frame1, "Grade1"};
    ui::Frame Frame2{*this, "Frame2"};  // "Condições de contorno"
    ui::Grid Grade2{Frame2, "Grade2"};
    ui::Label Label1{Frame2, "Label1"};  // legend heading "Tipo"
    ui::Label Label2{Frame2, "Label2"};
    ui::Label Label3{Frame2, "Label3"};
    ui::Label Label4{Frame2, "Label4"};
    ui::Label Label5{Frame2, "Label5"};
    ui::Label Label6{Frame2, "Label6"};
    ui::Label Label7{Frame2, "Label7"};
    ui::Label Label8{*this, "Label8"};  // arrow-key note
    ui::CommandButton Command5{*this, "Command5"};  // "Ver poligonal"
    ui::CommandButton Command2{*this, "Command2"};  // "&OK"

    void Form_Load() override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;
    // Prepares both grids for nv vertices (rows kept, dropped or added; numbers in column 0).
    void preparaGrades(int nv);
    void Command2_Click();
    void Command5_Click();

    // Vertices and side types of rows 1..nv as the cells read.
    std::vector<VerticePoligonal> vertices(int nv) const;
    std::vector<double> tiposLado(int nv) const;
    // Cells of Grade1 longer than 7 characters cut to 8.
    void cortaCoordenadas();
};

class Form24h : public ui::Form {
public:
    explicit Form24h(ui::Application& app);
    ui::PictureBox Picture1{*this, "Picture1"};
    void Form_Load() override;
};

class Form24j : public ui::Form {
public:
    explicit Form24j(ui::Application& app);
    ui::PictureBox Picture1{*this, "Picture1"};
    void Form_Load() override;
};

// Drawings of the outline (with the mesh when given) in the 5895 x 3255 twips picture, and of the
// moment diagrams in the 8800 x 5600 twips picture.
void desenhaPoligonal(ui::Canvas& c, const std::vector<VerticePoligonal>& v, const std::vector<double>& tipos,
                      const MalhaPoligonal* malha);
void desenhaDiagramas(ui::Canvas& c, const ResultadosLajePoligonal& r, const std::vector<double>& tipos, int nx,
                      int ny);

} // namespace zirta::slabs
