#pragma once
// Continuous beams: the main window. The data are given step by step (materials and counts here,
// spans and supports in Form34b, loads in Form34c, initial end moments in Form34f); "&CALCULAR" fills
// the model, analyses it by the stiffness method and shows the result window Form34d.
//
// The model and the results of the last complete calculation stay in `modelo` and `resultados`
// (see beams/core/ContinuousBeam.h) for the diagram, deflected-shape and report routines.

#include <array>
#include <string>
#include <vector>

#include "app/ModuleWindow.h"
#include "app/ResultStaging.h"
#include "beams/core/ContinuousBeam.h"
#include "toolkit/Toolkit.h"

namespace zirta::files {
class ModuleDataReader;
}

namespace zirta::beams {

// The data grids of a module data file, in the order they are written, with their columns and the
// largest number of data rows the module gives each one. "Cargas" checks the nodal loads only
// against the nodes of the span count as it stands and lays out the initial-moment rows from that
// count unchecked, and the count boxes take two digits: those two grids reach 99 rows.
inline constexpr int kMaxLinhasDigitadas = 99;
// `caracteres` holds, per column, the characters a cell keeps at its window's "&OK" (0: column 0,
// the row's number, stays whole): a longer text in a file is damage, since "&OK" would change it.
struct GradeArquivoViga {
    const char* janela;
    const char* grade;
    int colunas;
    int limite;
    std::array<int, 4> caracteres;
};
inline constexpr GradeArquivoViga kGradesArquivoViga[] = {
    {"Form34b", "Grade1", 3, kMaxContinuousSpans, {0, 10, 10, 0}},
    {"Form34b", "Grade2", 4, kMaxContinuousSpans + 1, {0, 3, 3, 10}},
    {"Form34c", "Grade1", 3, kMaxLinhasDigitadas, {0, 10, 10, 0}},
    {"Form34c", "Grade2", 4, kMaxContinuousBarLoads, {0, 10, 10, 10}},
    {"Form34c", "Grade3", 4, kMaxContinuousSegments, {0, 10, 10, 10}},
    {"Form34f", "Grade1", 3, kMaxLinhasDigitadas, {0, 10, 10, 0}},
};

// The boxes of a module data file, in the order they are written: fck, Ecs, the counts of spans,
// supports, loaded nodes, loads on the spans and segments, phi (Form34::caixasDoArquivo).
using CaixasArquivoViga = std::array<ui::TextBox*, 8>;

// The records of a module data file after its key line: the texts of the boxes, each read by the
// box's own rules, and the cells of each grid. A row count outside 0 to the grid's limit, a text its
// box or cell cannot hold, or a file that ends early, throws files::ErroLeitura (a damaged file).
struct DadosArquivoViga {
    std::vector<std::string> caixas; // as CaixasArquivoViga
    std::vector<std::vector<std::vector<std::string>>> grades;
};
DadosArquivoViga leArquivoViga(files::ModuleDataReader& in, const CaixasArquivoViga& caixas);

class Form34 : public app::ModuleWindow {
public:
    explicit Form34(ui::Application& app);

    ui::Label Label1{*this, "Label1"}; // " ESFORÇOS EM VIGAS CONTÍNUAS"

    ui::Frame Frame1{*this, "Frame1"}; // "Dados iniciais"
    ui::Label Label2{Frame1, "Label2"};
    ui::TextBox Text3{Frame1, "Text3"}; // number of spans
    ui::Label Label3{Frame1, "Label3"};
    ui::TextBox Text4{Frame1, "Text4"}; // number of supports

    ui::Frame Frame2{*this, "Frame2"}; // "Concreto"
    ui::Label Label4{Frame2, "Label4"};
    ui::TextBox Text1{Frame2, "Text1"}; // fck, MPa
    ui::Label Label5{Frame2, "Label5"};
    ui::TextBox Text2{Frame2, "Text2"}; // Ecs, MPa
    ui::Label Label6{Frame2, "Label6"};
    ui::TextBox Text8{Frame2, "Text8"}; // creep coefficient phi

    ui::Frame Frame3{*this, "Frame3"}; // "Cargas concentradas"
    ui::Label Label7{Frame3, "Label7"}; // "Número de pontos de carga:"
    ui::Label Label8{Frame3, "Label8"};
    ui::TextBox Text5{Frame3, "Text5"}; // loaded nodes
    ui::Label Label9{Frame3, "Label9"};
    ui::TextBox Text6{Frame3, "Text6"}; // concentrated loads on the spans

    ui::Frame Frame4{*this, "Frame4"}; // "Cargas uniformes"
    ui::Label Label10{Frame4, "Label10"};
    ui::TextBox Text7{Frame4, "Text7"}; // uniform-load segments

    ui::CommandButton Command8{*this, "Command8"};   // "Dados da viga "
    ui::CommandButton Command4{*this, "Command4"};   // "Cargas"
    ui::CommandButton Command12{*this, "Command12"}; // "Momentos iniciais"
    ui::CommandButton Command3{*this, "Command3"};   // "&CALCULAR"
    ui::CommandButton Command10{*this, "Command10"}; // "Diagramas de esforços"
    ui::CommandButton Command1{*this, "Command1"};   // "Deformada"

    // "Exemplo": a fixed sketch of a four-span beam with the counts it stands for.
    ui::Frame Frame5{*this, "Frame5"};
    ui::Line Line1{Frame5, "Line1"};
    ui::Line Line2{Frame5, "Line2"};
    ui::Line Line3{Frame5, "Line3"};
    ui::Line Line4{Frame5, "Line4"};
    ui::Line Line5{Frame5, "Line5"};
    ui::Line Line6{Frame5, "Line6"};
    ui::Line Line7{Frame5, "Line7"};
    ui::Line Line8{Frame5, "Line8"};
    ui::Label Label11{Frame5, "Label11"};
    ui::Label Label12{Frame5, "Label12"};
    ui::Label Label13{Frame5, "Label13"};
    ui::Label Label14{Frame5, "Label14"};
    ui::Label Label15{Frame5, "Label15"};
    ui::Label Label16{Frame5, "Label16"};

    // The model and results of the last complete calculation, the numbers it read (the report draws
    // its loading from them) and the deflected shape last drawn.
    ContinuousBeamModel modelo;
    ContinuousBeamResults resultados;
    ContinuousBeamSnapshot dadosCalculo;
    ContinuousDeflection deformada;
    bool calculado = false;

    void Form_Load() override;

    void Command8_Click();
    void Command4_Click();
    void Command12_Click();
    void Command3_Click();
    void Command10_Click();
    void Command1_Click();

    // The numbers of the boxes and data grids as they stand now.
    ContinuousBeamSnapshot leDados();

    // Drawings of the last calculation on their windows (loaded, not shown): the moment and shear
    // diagrams on Form34e, the deflected shape on Form34g.
    void DesenhaDiagramas();
    void DesenhaDeformada();
    // Draws the loading on Form34c2 (loaded, not shown) for the report.
    void DesenhaCarregamento();

    // The boxes its data files hold, in the order they are written.
    CaixasArquivoViga caixasDoArquivo();

protected:
    void Abrir() override;
    void Salvar() override;

private:
    // Shows a refusal and moves the focus to the control it names.
    void mostraRecusa(const ContinuousBeamRefusal& r);
    // Stages the results of a calculation (`n` spans) in the cells of the result window `d`: shear
    // forces and moments of the spans, reactions and, unless a clamped end failed, design values.
    void escreveResultados(app::EscritaDeResultados& escrita, class Form34d& d, const ContinuousBeamResults& r, int n);
    // Stages the tables of zero and largest-moment points of the diagram window `e`.
    void escreveTabelasDiagramas(app::EscritaDeResultados& escrita, class Form34e& e, const ContinuousBeamResults& r,
                                 int n);
};

} // namespace zirta::beams
