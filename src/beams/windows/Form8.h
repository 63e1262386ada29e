#pragma once
// Bar arrangement of a designed rectangular section: the steel areas handed over by the design
// window, the detailing choices (bar, stirrup and aggregate sizes, cover, vibrator room), the
// preliminary bar counts of both faces, and "Ver seção", which arranges the bars in layers and
// shows the section in the result window Form8b.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "app/ModuleWindow.h"
#include "app/ResultStaging.h"
#include "beams/core/BarArrangement.h"
#include "beams/core/Messages.h"
#include "toolkit/Toolkit.h"

namespace zirta::beams {

class Form8 : public ui::Form {
public:
    explicit Form8(ui::Application& app);

    ui::Frame Frame1{*this, "Frame1"};  // "Áreas calculadas (cm2)"
    ui::Label Label2{Frame1, "Label2"};
    ui::TextBox Text1{Frame1, "Text1"};  // As, cm2 (handed over by the design window)
    ui::Label Label3{Frame1, "Label3"};
    ui::TextBox Text2{Frame1, "Text2"};  // A's, cm2

    ui::Frame Frame2{*this, "Frame2"};  // "Dados para detalhamento da seção"
    ui::Label Label1{Frame2, "Label1"};
    ui::ListBox List1{Frame2, "List1"};  // tension bars, mm
    ui::Label Label4{Frame2, "Label4"};
    ui::ListBox List2{Frame2, "List2"};  // compression bars, mm
    ui::Label Label6{Frame2, "Label6"};
    ui::ListBox List3{Frame2, "List3"};  // stirrups, mm
    ui::Label Label7{Frame2, "Label7"};
    ui::ListBox List4{Frame2, "List4"};  // cover, cm
    ui::Label Label8{Frame2, "Label8"};
    ui::ListBox List5{Frame2, "List5"};  // maximum aggregate size, mm
    ui::Label Label9{Frame2, "Label9"};
    ui::ListBox List6{Frame2, "List6"};  // free room for the vibrator, cm

    ui::Frame Frame3{*this, "Frame3"};  // "Solução preliminar"
    ui::Label Label5{Frame3, "Label5"};  // "NA FACE INFERIOR:"
    ui::TextBox Text3{Frame3, "Text3"};  // bar count
    ui::TextBox Text4{Frame3, "Text4"};  // "barras de"
    ui::TextBox Text5{Frame3, "Text5"};  // bar diameter, mm
    ui::Label Label12{Frame3, "Label12"};
    ui::TextBox Text9{Frame3, "Text9"};  // steel area of these bars, cm2
    ui::Label Label11{Frame3, "Label11"};  // "NA FACE SUPERIOR:"
    ui::TextBox Text6{Frame3, "Text6"};
    ui::TextBox Text7{Frame3, "Text7"};
    ui::TextBox Text8{Frame3, "Text8"};
    ui::Label Label13{Frame3, "Label13"};
    ui::TextBox Text10{Frame3, "Text10"};

    ui::CommandButton Command2{*this, "Command2"};  // "&CALCULAR"
    ui::CommandButton Command3{*this, "Command3"};  // "Ver seção"
    ui::CommandButton Command1{*this, "Command1"};  // "&Voltar"
    ui::CommandButton Command6{*this, "Command6"};  // "Aj&uda"

    void Form_Load() override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command6_Click();
};

// Pieces shared by the two bar-arrangement windows (rectangular and T sections) and their result
// windows, which have the same controls under the same names.
namespace arranjo {

// The controls of a bar-arrangement window.
struct DetailingControls {
    ui::Form& form;
    ui::Frame& areas;
    ui::Label& labelAs;
    ui::TextBox& as;
    ui::Label& labelAsPrime;
    ui::TextBox& asPrime;
    ui::Frame& choices;
    ui::Label* listLabels[6];
    ui::ListBox* lists[6];  // List1 to List6
    ui::Frame& rows;
    ui::Label& labelBottom;
    ui::TextBox* bottom[3];  // count, "barras de", diameter
    ui::Label& labelBottomArea;
    ui::TextBox& bottomArea;
    ui::Label& labelTop;
    ui::TextBox* top[3];
    ui::Label& labelTopArea;
    ui::TextBox& topArea;
    ui::CommandButton& calcular;  // Command2
    ui::CommandButton& verSecao;  // Command3
    ui::CommandButton& voltar;    // Command1
    ui::CommandButton& ajuda;     // Command6
};
// Captions, items, tooltips, positions, tab order, default and cancel buttons.
void layoutDetailingWindow(const DetailingControls& w);

// The list choices as they stand; a list without a selection reads 0.
DetailingChoices readChoices(const ui::ListBox& phiT, const ui::ListBox& phiC, const ui::ListBox& phiSt,
                             const ui::ListBox& c, const ui::ListBox& dmax, const ui::ListBox& vib);

// "&CALCULAR" of an arrangement window: the rows of the preliminary solution blanked, the solution
// `calcula` gives written into them (bottom face: count, diameter, area, in `rows[0..2]`; top face in
// `rows[3..5]`), or its refusal shown; a text too wide for its box refuses the whole with the beams'
// "too large" message, the boxes left blank. True when written.
bool mostraSolucaoPreliminar(ui::Form& janela, const std::array<ui::TextBox*, 6>& rows,
                             const std::function<Outcome<SolucaoPreliminar>()>& calcula);

// The controls of a result window (Form8b, Form10c).
struct ResultControls {
    ui::Form& form;
    ui::PictureBox& picture;
    ui::Frame& frame;
    ui::TextBox* boxes[14];  // Text1 to Text14
    ui::CommandButton& voltar;    // Command1
    ui::CommandButton& imprimir;  // Command2
};
void layoutResultWindow(const ResultControls& w);

// "Ver seção" of an arrangement window, once its section is arranged or refused, for both sections.
// A refusal abandons the arrangement: the result window shown empty, the message, the arrangement
// window brought to the front and the result window closed, whose closing enables it again. An
// arranged section is staged into the result window: the drawing, the bars of the top face (the T
// section's compression bars) and of the bottom face, the corrected d and d'; a label or a result
// that does not stand whole refuses it as no solution. The arrangement's warning (centroid,
// re-check) is then shown over the result window, which stays with its drawing.
struct SecaoArranjada {
    const ArranjoFace& superior;  // Text2, Text4 of the result window
    const ArranjoFace& inferior;  // Text7, Text9
    const AlturasCorretas& alturas;  // Text12, Text14
    const std::optional<Message>& warning;
    std::function<void(ui::Canvas&)> desenha;  // on the cleared picture
};
void abandonaSecao(ui::Form& janela, const Message& refusal, const std::string& resultado);
void mostraSecao(ui::Form& janela, const std::string& resultado, const SecaoArranjada& secao);
// Enables a window when it is loaded (never loads it).
void enableIfLoaded(ui::Application& app, std::string_view name);

} // namespace arranjo

} // namespace zirta::beams
