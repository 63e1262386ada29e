#pragma once
// Equivalent stiffness of a regular plane frame: the module window Form30 (concrete, counts p and v,
// load model, results), the column data window Form30b (storey heights; column sections per column
// line), the beam data window Form30c (bay spans; beam sections per level) and the drawing Form30d.

#include <array>
#include <string>
#include <vector>

#include "app/ModuleWindow.h"
#include "files/ModuleDataFile.h"
#include "frames/core/FrameStiffness.h"
#include "toolkit/Toolkit.h"

namespace zirta::frames {

// Where the frame drawing puts its parts, in twips of the picture (y downward). The larger dimension
// of the frame is drawn kDrawingSize long, the frame centred on (kDrawingCentreX, kDrawingCentreY).
struct DesenhoPortico {
    static constexpr double kDrawingSize = 5214;
    static constexpr double kDrawingCentreX = 3427;
    static constexpr double kDrawingCentreY = 2767;

    double D = 0;        // larger of the total width and total height, m
    double W = 0, Hd = 0;  // drawn width and height, twips
    double x0 = 0, y0 = 0; // drawn position of the base of column line 1
    double fontSize = 8;   // points, by the number of levels
    double charWidth = 850.0 / 9;  // twips, to centre the span labels
    struct Texto {
        double x, y;
        std::string texto;
        double folga = 0;  // twips it may move along its dimension line, clear of the labels before it
    };
    std::vector<Texto> vaos;     // span labels under the frame
    std::vector<Texto> andares;  // storey labels beside it

    double X(double x) const { return x0 + kDrawingSize * x / D; }
    double Y(double y) const { return y0 - kDrawingSize * y / D; }
};

// The layout of a frame of the given storey heights and bay spans (m); v sets the type size.
DesenhoPortico layoutDesenhoPortico(const std::vector<double>& alturas, const std::vector<double>& vaos);

// Label text of a dimension: the two-decimal display rounding, printed as a report number (" 5 ",
// " 5.12 ", " .75 ").
std::string textoCota(double value);

// The records of a frame data file after its key line: the four boxes as typed, the load option
// (1 concentrated, 0 uniform), then each grid (storeys, column lines, bays, beam levels) as its
// count of data rows and one record per row with the texts of its data cells. A count that is not a
// whole number from 0 to 99 (the count boxes take two digits) or a load option other than 1 or 0
// marks the file as damaged (files::ErroLeitura), as does a file that ends early.
struct DadosArquivoPortico {
    std::vector<std::string> caixas;  // Text1 to Text4
    bool concentrada = true;
    std::vector<std::vector<std::vector<std::string>>> grades;  // four grids, rows of data cells
};
// The boxes of a frame data file, in the order written: fck, Ecs, the counts p and v (Form30::Text1 to
// Text4, Form30::caixasDoArquivo). Each box's text is read by the box's own rules.
using CaixasArquivoPortico = std::array<ui::TextBox*, 4>;
DadosArquivoPortico leArquivoPortico(files::ModuleDataReader& in, const CaixasArquivoPortico& caixas);

class Form30 : public app::ModuleWindow {
public:
    explicit Form30(ui::Application& app);

    ui::Label Label1{*this, "Label1"};  // title

    ui::Frame Frame1{*this, "Frame1"};  // "Concreto"
    ui::Label Label2{Frame1, "Label2"};
    ui::TextBox Text1{Frame1, "Text1"};  // fck, MPa
    ui::Label Label3{Frame1, "Label3"};
    ui::TextBox Text2{Frame1, "Text2"};  // Ecs, MPa

    ui::Frame Frame2{*this, "Frame2"};  // "Dados iniciais"
    ui::Label Label4{Frame2, "Label4"};
    ui::TextBox Text3{Frame2, "Text3"};  // p
    ui::Label Label5{Frame2, "Label5"};
    ui::TextBox Text4{Frame2, "Text4"};  // v

    ui::Frame Frame3{*this, "Frame3"};  // "Tipo de carregamento"
    ui::OptionButton Option1{Frame3, "Option1"};
    ui::OptionButton Option2{Frame3, "Option2"};

    ui::Frame Frame4{*this, "Frame4"};  // "Geometria do pórtico": a fixed sketch
    ui::Line Line1{Frame4, "Line1"};
    ui::Line Line2{Frame4, "Line2"};
    ui::Line Line3{Frame4, "Line3"};
    ui::Line Line4{Frame4, "Line4"};
    ui::Line Line5{Frame4, "Line5"};
    ui::Line Line6{Frame4, "Line6"};
    ui::Line Line7{Frame4, "Line7"};
    ui::Line Line8{Frame4, "Line8"};
    ui::Label Label8{Frame4, "Label8"};    // "1"
    ui::Label Label9{Frame4, "Label9"};    // "2"
    ui::Label Label10{Frame4, "Label10"};  // "p"
    ui::Label Label11{Frame4, "Label11"};  // "1"
    ui::Label Label12{Frame4, "Label12"};  // "2"
    ui::Label Label13{Frame4, "Label13"};  // "v"
    ui::Label Label14{Frame4, "Label14"};  // "H1"
    ui::Label Label15{Frame4, "Label15"};  // "Hv"
    ui::Label Label16{Frame4, "Label16"};  // "L1"
    ui::Label Label17{Frame4, "Label17"};  // "Lp"

    ui::CommandButton Command8{*this, "Command8"};    // "Pilares"
    ui::CommandButton Command4{*this, "Command4"};    // "Vigas"
    ui::CommandButton Command10{*this, "Command10"};  // "Ver desenho"
    ui::CommandButton Command3{*this, "Command3"};    // "&CALCULAR"

    ui::Frame Frame5{*this, "Frame5"};  // "RESPOSTA"
    ui::Label Label6{Frame5, "Label6"};
    ui::TextBox Text11{Frame5, "Text11"};  // EIeq, kNm2
    ui::Label Label7{Frame5, "Label7"};
    ui::TextBox Text12{Frame5, "Text12"};  // Ieq, m4

    void Form_Load() override;
    void Command8_Click();
    void Command4_Click();
    void Command10_Click();
    void Command3_Click();

    // The inputs of the calculation as the boxes and the data grids stand.
    stiffness::DadosPortico entrada();

    // The boxes its data files hold, in the order they are written.
    CaixasArquivoPortico caixasDoArquivo() { return {&Text1, &Text2, &Text3, &Text4}; }

protected:
    void Abrir() override;
    void Salvar() override;
};

// The two data windows: two grids each, with "clear" and "repeat" buttons under each grid.
class FrameDataWindow : public ui::Form {
public:
    FrameDataWindow(ui::Application& app, bool pilares);

    ui::Frame Frame1{*this, "Frame1"};
    ui::Label Label1{Frame1, "Label1"};  // keyboard hint
    ui::Label Label2{Frame1, "Label2"};  // caption of Grade1
    ui::Label Label3{Frame1, "Label3"};  // caption of Grade2
    ui::Grid Grade1{Frame1, "Grade1"};
    ui::Grid Grade2{Frame1, "Grade2"};
    ui::CommandButton Command3{Frame1, "Command3"};
    ui::CommandButton Command4{Frame1, "Command4"};
    ui::CommandButton Command1{Frame1, "Command1"};
    ui::CommandButton Command5{Frame1, "Command5"};
    ui::CommandButton Command2{*this, "Command2"};  // "&OK"

    void Form_Load() override;
    void Command2_Click();

    // The data rows of each grid as the module window's counts give them.
    int linhasGrade1();
    int linhasGrade2();

private:
    bool pilares_;
};

class Form30b : public FrameDataWindow {
public:
    explicit Form30b(ui::Application& app) : FrameDataWindow(app, true) {}
};

class Form30c : public FrameDataWindow {
public:
    explicit Form30c(ui::Application& app) : FrameDataWindow(app, false) {}
};

class Form30d : public ui::Form {
public:
    explicit Form30d(ui::Application& app);
    ui::PictureBox Picture1{*this, "Picture1"};
    void Form_Load() override;
};

}  // namespace zirta::frames
