#pragma once
// The design situations of a column: the module window Form35 (concrete, partial coefficients,
// section, buckling lengths, service forces; "&CALCULAR"), the picture of other doubly symmetric
// sections Form35b, the result window Form35c (type, slenderness, eccentricities, the grid of design
// situations) and the diagram Form35d of the situations as points (ex/hx, ey/hy).

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "app/ModuleWindow.h"
#include "app/ResultStaging.h"
#include "columns/core/DesignSituations.h"
#include "toolkit/Toolkit.h"

namespace zirta::columns {

class Form35 : public app::ModuleWindow {
public:
    explicit Form35(ui::Application& app);
    ~Form35() override;

    ui::Label Label1{*this, "Label1"};  // title

    ui::Frame Frame1{*this, "Frame1"};  // "Concreto"
    ui::TextBox Text1{Frame1, "Text1"};    // fck, MPa
    ui::TextBox Text2{Frame1, "Text2"};    // Ecs, MPa
    ui::TextBox Text17{Frame1, "Text17"};  // creep coefficient

    ui::OptionButton Option1{*this, "Option1"};  // "Seção retangular"
    ui::OptionButton Option2{*this, "Option2"};  // "Outro tipo de seção"

    ui::Frame Frame2{*this, "Frame2"};  // "Coeficientes parciais"
    ui::TextBox Text3{Frame2, "Text3"};  // γc
    ui::TextBox Text4{Frame2, "Text4"};  // γf

    ui::Frame Frame3{*this, "Frame3"};  // "Seção"
    ui::TextBox Text5{Frame3, "Text5"};    // hx, cm
    ui::TextBox Text6{Frame3, "Text6"};    // hy, cm
    ui::Label Label29{Frame3, "Label29"};  // "Ix (cm4)="
    ui::TextBox Text15{Frame3, "Text15"};  // Ix, cm4
    ui::Label Label30{Frame3, "Label30"};  // "Iy (cm4)="
    ui::TextBox Text16{Frame3, "Text16"};  // Iy, cm4
    ui::Label Label13{Frame3, "Label13"};  // "Área (cm2)="
    ui::TextBox Text7{Frame3, "Text7"};    // Ac, cm2

    ui::Frame Frame4{*this, "Frame4"};  // "Comprimentos de flambagem"
    ui::TextBox Text8{Frame4, "Text8"};  // lex, m
    ui::TextBox Text9{Frame4, "Text9"};  // ley, m

    ui::Frame Frame5{*this, "Frame5"};  // "Esforços de serviço"
    ui::TextBox Text10{Frame5, "Text10"};  // Max, kNm
    ui::TextBox Text11{Frame5, "Text11"};  // Mbx, kNm
    ui::TextBox Text12{Frame5, "Text12"};  // May, kNm
    ui::TextBox Text13{Frame5, "Text13"};  // Mby, kNm
    ui::TextBox Text14{Frame5, "Text14"};  // Fk, kN

    ui::CommandButton Command8{*this, "Command8"};  // "Tipos de seção"
    ui::CommandButton Command3{*this, "Command3"};  // "&CALCULAR"

    void Form_Load() override;

    // The fields as the calculation reads them.
    SituacoesInput leDados() const;

    void Option1_Click();
    void Option2_Click();
    void Command8_Click();
    // "&CALCULAR".
    void DeterminaSituacoesCalculo();

private:
    ui::Label& label(ui::Container& parent, double left, double top, double width, const std::string& caption,
                     bool right = true);
    ui::Line& line(ui::Container& parent, double x1, double y1, double x2, double y2);
    void sketches();

    std::vector<std::unique_ptr<ui::Control>> owned_;  // labels and sketch lines, made after the frames
};

// Other doubly symmetric sections and how hx and hy are measured on them.
class Form35b : public ui::Form {
public:
    explicit Form35b(ui::Application& app);
    ui::PictureBox Picture1{*this, "Picture1"};
    ui::Label Label1{*this, "Label1"};  // Ix
    ui::Label Label2{*this, "Label2"};  // Iy
    void Form_Load() override { centre(); }
};

class Form35c : public ui::Form {
public:
    explicit Form35c(ui::Application& app);
    ~Form35c() override;

    ui::TextBox Text1{*this, "Text1"};  // column type
    ui::Frame Frame1{*this, "Frame1"};  // "Esbeltez"
    ui::TextBox Text12{Frame1, "Text12"};  // λx
    ui::TextBox Text13{Frame1, "Text13"};  // λy
    ui::Frame Frame2{*this, "Frame2"};  // "Direção x"
    ui::TextBox Text2{Frame2, "Text2"};  // eax, cm
    ui::TextBox Text3{Frame2, "Text3"};  // e1x,min
    ui::TextBox Text5{Frame2, "Text5"};  // e2x
    ui::TextBox Text6{Frame2, "Text6"};  // ecx
    ui::Frame Frame3{*this, "Frame3"};  // "Direção y"
    ui::TextBox Text7{Frame3, "Text7"};    // eay, cm
    ui::TextBox Text8{Frame3, "Text8"};    // e1y,min
    ui::TextBox Text10{Frame3, "Text10"};  // e2y
    ui::TextBox Text11{Frame3, "Text11"};  // ecy
    ui::Frame Frame4{*this, "Frame4"};  // "Situações de cálculo"
    ui::Grid Grade1{Frame4, "Grade1"};
    ui::CommandButton Command1{Frame4, "Command1"};  // "Ver diagrama"

    // Relative eccentricities of the last diagram, indices 1 to 6.
    std::array<double, 7> ExcentricidadeRelativaX{};
    std::array<double, 7> ExcentricidadeRelativaY{};
    std::array<double, 7> ExcentricidadeResultante{};

    void Form_Load() override { centre(); }
    // The close box hides the window: the report of Form35 prints what it shows.
    void Form_QueryUnload(int& cancel, int unloadMode) override { app::fechaEscondendo(*this, cancel, unloadMode); }

    // Rows and numbers of the grid for a column type (before the slenderness limit is checked).
    void preparaGrade(int tipo);
    // Stages the results of a run, every number with the display rounding.
    void escreveResultados(app::EscritaDeResultados& escrita, const SituacoesResult& r);
    // "Ver diagrama".
    void DesenhaDiagramaSituacoes();

private:
    ui::Label& label(ui::Container& parent, double left, double top, double width, const std::string& caption,
                     bool right = true);
    std::vector<std::unique_ptr<ui::Control>> owned_;
};

class Form35d : public ui::Form {
public:
    explicit Form35d(ui::Application& app);
    ui::PictureBox Picture1{*this, "Picture1"};
    ui::CommandButton Command1{*this, "Command1"};  // "&OK"
    void Form_Load() override { centre(); }
};

// Draws the diagram of the design situations on a canvas of H × W twips: relative eccentricities
// (ex/hx, ey/hy) of situations 1..n, their resultants R (display-rounded). Axes, labels, points with
// their numbers and R, rays from the origin and a dashed 5 × 5 grid.
void desenhaDiagramaSituacoes(ui::Canvas& c, const std::vector<double>& relX, const std::vector<double>& relY,
                              const std::vector<double>& resultante);

} // namespace zirta::columns
