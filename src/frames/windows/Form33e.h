#pragma once
// Results window of the plane-frame module: end forces of beams and columns, level displacements,
// foundation forces, gamma-z and the ACI stability index, written by the calculation of Form33. It
// offers the beam level and the column line whose diagrams Form33h draws, and "&Voltar".

#include "app/ResultStaging.h"
#include "frames/core/PlaneFrameAnalysis.h"
#include "toolkit/Toolkit.h"

namespace zirta::frames {

class Form33e : public ui::Form {
public:
    explicit Form33e(ui::Application& app);

    ui::Frame Frame2{*this, "Frame2"};  // "Esforços nas vigas"
    ui::Grid Grade1{Frame2, "Grade1"};
    ui::Label Label3{Frame2, "Label3"};
    ui::Label Label9{Frame2, "Label9"};
    ui::Label Label4{Frame2, "Label4"};
    ui::Frame Frame6{Frame2, "Frame6"};
    ui::Label Label10{Frame2, "Label10"};
    ui::ListBox List1{Frame2, "List1"};
    ui::CommandButton Command1{Frame2, "Command1"};

    ui::Frame Frame1{*this, "Frame1"};  // "Esforços nos pilares"
    ui::Grid Grade2{Frame1, "Grade2"};
    ui::Label Label5{Frame1, "Label5"};
    ui::Label Label6{Frame1, "Label6"};
    ui::Label Label7{Frame1, "Label7"};
    ui::Label Label8{Frame1, "Label8"};
    ui::Frame Frame7{Frame1, "Frame7"};
    ui::Label Label11{Frame1, "Label11"};
    ui::ListBox List2{Frame1, "List2"};
    ui::CommandButton Command3{Frame1, "Command3"};

    ui::Frame Frame3{*this, "Frame3"};  // "Indeslocabilidade"
    ui::Label Label2{Frame3, "Label2"};
    ui::TextBox Text1{Frame3, "Text1"};  // gamma-z
    ui::Label Label12{Frame3, "Label12"};
    ui::TextBox Text3{Frame3, "Text3"};  // Q

    ui::Frame Frame5{*this, "Frame5"};  // "Deslocamentos horizontais"
    ui::Grid Grade3{Frame5, "Grade3"};
    ui::Label Label1{Frame5, "Label1"};
    ui::TextBox Text2{Frame5, "Text2"};  // mean displacement, cm

    ui::Frame Frame8{*this, "Frame8"};  // "Esforços nas fundações"
    ui::Grid Grade4{Frame8, "Grade4"};

    ui::Frame Frame4{*this, "Frame4"};
    ui::CommandButton Command2{*this, "Command2"};  // "&Voltar"

    void Form_Load() override;

    // Stages the results of a calculation (p column lines, v levels) in the order of the display:
    // beams, columns, displacements, mean, gamma-z, Q, foundations, lists. Forces with two
    // decimals, displacements (cm) with three. The writing measures each where it stands: a load
    // of 1E+305 read from a file gives internal forces of 215 digits, which no cell holds.
    void escreveResultados(app::EscritaDeResultados& escrita, const PlaneFrameResults& r, int p, int v);

    void Command2_Click();
};

}  // namespace zirta::frames
