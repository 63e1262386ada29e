#pragma once
// Design of the longitudinal reinforcement of a rectangular beam section under simple bending:
// materials, partial coefficients, section, service moment, ductility criterion, redistribution
// coefficient and exposure class in; tension steel As and compression steel A's out.

#include <string>
#include <string_view>

#include "app/FormParts.h"
#include "app/ModuleWindow.h"
#include "app/ResultStaging.h"
#include "beams/core/BendingModel.h"
#include "beams/core/Messages.h"
#include "beams/core/SectionDesign.h"
#include "beams/core/ServiceabilityChecks.h"
#include "shared/ProgramState.h"
#include "toolkit/ClassicText.h"
#include "toolkit/Toolkit.h"

namespace zirta::beams {

class Form7 : public app::ModuleWindow {
public:
    explicit Form7(ui::Application& app);

    ui::Label Label1{*this, "Label1"};  // title

    ui::Frame Frame1{*this, "Frame1"};  // "Materiais"
    ui::Label Label2{Frame1, "Label2"};
    ui::TextBox Text1{Frame1, "Text1"};  // fck, MPa
    ui::Label Label3{Frame1, "Label3"};
    ui::TextBox Text2{Frame1, "Text2"};  // fyk, MPa
    ui::Label Label4{Frame1, "Label4"};
    ui::TextBox Text9{Frame1, "Text9"};  // Es, GPa

    ui::Frame Frame2{*this, "Frame2"};  // "Coeficientes parciais"
    ui::Label Label5{Frame2, "Label5"};  // gamma
    ui::Label Label6{Frame2, "Label6"};  // index c
    ui::Label Label7{Frame2, "Label7"};  // "="
    ui::TextBox Text13{Frame2, "Text13"};  // gamma_c
    ui::Label Label8{Frame2, "Label8"};
    ui::Label Label9{Frame2, "Label9"};
    ui::Label Label10{Frame2, "Label10"};
    ui::TextBox Text14{Frame2, "Text14"};  // gamma_s
    ui::Label Label11{Frame2, "Label11"};
    ui::Label Label12{Frame2, "Label12"};
    ui::Label Label13{Frame2, "Label13"};
    ui::TextBox Text15{Frame2, "Text15"};  // gamma_f

    ui::Frame Frame3{*this, "Frame3"};  // "Dimensões da seção"
    ui::Label Label14{Frame3, "Label14"};
    ui::TextBox Text3{Frame3, "Text3"};  // b, cm
    ui::Label Label15{Frame3, "Label15"};
    ui::TextBox Text4{Frame3, "Text4"};  // h, cm
    ui::Label Label16{Frame3, "Label16"};
    ui::TextBox Text5{Frame3, "Text5"};  // d, cm
    ui::Label Label17{Frame3, "Label17"};
    ui::TextBox Text10{Frame3, "Text10"};  // d', cm

    ui::Frame Frame4{*this, "Frame4"};  // "Momento fletor de serviço"
    ui::Label Label18{Frame4, "Label18"};
    ui::TextBox Text6{Frame4, "Text6"};  // Mk, kNm (a negative moment puts the top face in tension)

    ui::Frame Frame5{*this, "Frame5"};  // "Ductilidade"
    ui::Label Label19{Frame5, "Label19"};
    ui::ListBox List2{Frame5, "List2"};

    ui::Frame Frame6{*this, "Frame6"};  // "Coeficiente de redistribuição"
    ui::Label Label20{Frame6, "Label20"};
    ui::ListBox List3{Frame6, "List3"};

    ui::Frame Frame7{*this, "Frame7"};  // "Durabilidade"
    ui::Label Label21{Frame7, "Label21"};
    ui::ListBox List6{Frame7, "List6"};

    ui::CommandButton Command1{*this, "Command1"};  // "&CALCULAR"
    ui::CommandButton Command3{*this, "Command3"};  // "Detalhamento"

    ui::Frame Frame8{*this, "Frame8"};  // "RESPOSTA"
    ui::Label Label22{Frame8, "Label22"};
    ui::TextBox Text7{Frame8, "Text7"};  // As, cm2
    ui::Label Label23{Frame8, "Label23"};
    ui::TextBox Text8{Frame8, "Text8"};  // A's, cm2

    // Fixed sketch of the section: outline, bar rows and the dimensions b, h, d, d'.
    ui::Frame Frame9{*this, "Frame9"};  // "Seção"
    ui::Shape Shape1{Frame9, "Shape1"};
    ui::Shape Shape2{Frame9, "Shape2"};
    ui::Shape Shape3{Frame9, "Shape3"};
    ui::Shape Shape4{Frame9, "Shape4"};
    ui::Shape Shape5{Frame9, "Shape5"};
    ui::Shape Shape6{Frame9, "Shape6"};
    ui::Line Line1{Frame9, "Line1"};
    ui::Line Line2{Frame9, "Line2"};
    ui::Line Line3{Frame9, "Line3"};
    ui::Line Line4{Frame9, "Line4"};
    ui::Line Line5{Frame9, "Line5"};
    ui::Line Line6{Frame9, "Line6"};
    ui::Line Line7{Frame9, "Line7"};
    ui::Line Line8{Frame9, "Line8"};
    ui::Line Line9{Frame9, "Line9"};
    ui::Line Line10{Frame9, "Line10"};
    ui::Line Line11{Frame9, "Line11"};
    ui::Line Line12{Frame9, "Line12"};
    ui::Line Line13{Frame9, "Line13"};
    ui::Line Line14{Frame9, "Line14"};
    ui::Line Line15{Frame9, "Line15"};
    ui::Line Line16{Frame9, "Line16"};
    ui::Label Label24{Frame9, "Label24"};  // "h"
    ui::Label Label25{Frame9, "Label25"};  // "d"
    ui::Label Label26{Frame9, "Label26"};  // "d'"
    ui::Label Label27{Frame9, "Label27"};  // "b"
    ui::Label Label28{Frame9, "Label28"};  // "As"
    ui::Label Label29{Frame9, "Label29"};  // "A's"

    void Form_Load() override;

    // The boxes and lists as they stand, read as "&CALCULAR" reads them; the bar arrangement's
    // re-check reads them so too.
    RectangularDesignInput entrada() const;

    void Command1_Click();
    void Command3_Click();
};

// Helpers shared by the bending windows (design and check, rectangular and T sections).
namespace designwindow {

// Items and captions of the ductility, redistribution and exposure-class lists.
void fillDesignLists(ui::ListBox& ductility, ui::ListBox& beta, ui::ListBox& exposure);
// The class number of the exposure list: its item rounded to an integer, 0 with no selection.
int exposureClass(const ui::ListBox& exposure);
// The stops of a calculate button and the refusals of a design, shown by the program's one path.
using app::showRefusal;
using app::showStops;
// The look of boxes, labels and sketches shared by every module window (app/FormParts.h).
using app::fieldLabel;
using app::filterKey;
using app::gammaLabel;
using app::inputBox;
using app::resultBox;
using app::sketchBar;
using app::sketchLabel;
using app::sketchLine;
using app::titleLabel;
// Copies the start-up material choices into the fck, fyk and Es boxes of a design window (each box
// keeps its form default when its choice gives no value); shared by every module window.
using app::copyMaterials;
// "Detalhamento": the bar-arrangement window `target` takes the place of `design` (help viewer
// hidden, backdrop shown) and receives the two result texts as shown in its boxes Text1 and Text2.
// Without that window in the program the design window stays where it is.
void handResults(ui::Form& design, std::string_view target, const std::string& as,
                 const std::string& asPrime);
// Captions of the three material boxes.
struct MaterialCaptions {
    const char* fck = "fck(MPa)=";
    const char* fyk = "fyk(MPa)=";
    const char* es = "Es(GPa)=";
};
// "Materiais" at the top left: fck (MPa), fyk (MPa) and Es (GPa) with their form defaults.
void materialsFrame(ui::Frame& frame, ui::Label& fckLabel, ui::TextBox& fck, ui::Label& fykLabel,
                    ui::TextBox& fyk, ui::Label& esLabel, ui::TextBox& es,
                    const MaterialCaptions& captions = {});
// One partial coefficient: its gamma, index and "=" labels and its box.
struct GammaRow {
    ui::Label& gamma;
    ui::Label& index;
    ui::Label& equals;
    ui::TextBox& box;
};
// "Coeficientes parciais" under the materials: gamma_c and gamma_s (the check windows) ...
void coefficientsFrame(ui::Frame& frame, const GammaRow& c, const GammaRow& s);
// ... and gamma_f below them (the design windows).
void coefficientsFrame(ui::Frame& frame, const GammaRow& c, const GammaRow& s, const GammaRow& f);
// The "Ductilidade", "Coeficiente de redistribuição" and "Durabilidade" frames of a design window
// side by side, their lists filled; the class frame's width, its caption's width and the left of
// its list vary with the window.
void designListFrames(ui::Frame& ductilityFrame, ui::Label& ductilityLabel, ui::ListBox& ductility,
                      ui::Frame& betaFrame, ui::Label& betaLabel, ui::ListBox& beta, ui::Frame& classFrame,
                      ui::Label& classLabel, ui::ListBox& exposure, double classWidth,
                      double classLabelWidth, double classListLeft);
// The two result boxes: centred text on pale cyan, 1800 twips wide.
inline void resultBox(ui::TextBox& box, double left, double top) { app::resultBox(box, left, top, 1800); }


// "&CALCULAR" once the boxes are read into `in`: the checks in order (the class variables are
// written as soon as the class list is read, before the later checks) and, when none ends the
// calculation, the design itself. The rounded areas go into `as` and `asPrime` and enable
// `detalhamento` and the toolbar's "Imprimir".
template <class In, class Result>
void calcula(app::ModuleWindow& w, const In& in, CheckList (*checks)(const In&),
             Outcome<Result> (*design)(const In&), ui::TextBox& as, ui::TextBox& asPrime,
             ui::CommandButton& detalhamento)
{
    const CheckList stops = checks(in);
    if (stops.classReached)
        escreveClasseAgressividade(stops.classe, shared::programState());
    if (showStops(w, stops))
        return;
    const auto result = design(in);
    if (!result) {
        showRefusal(w, result.refusal());
        return;
    }
    // Areas too wide for their boxes (an absurd moment gives areas of as many digits; the report
    // prints the boxes as they stand, past the page's edge) are refused like results beyond the range.
    app::EscritaDeResultados escrita(w);
    escrita.caixa(as, ui::ArredondaResultado(result->steel.as), app::Grandeza::Medida);
    escrita.caixa(asPrime, ui::ArredondaResultado(result->steel.asPrime), app::Grandeza::Medida);
    if (!escrita.grava(resultadosGrandesServico()))
        return;
    detalhamento.setEnabled(true);
    w.Toolbar1.button("Imprimir").setEnabled(true);
}

} // namespace designwindow

} // namespace zirta::beams
