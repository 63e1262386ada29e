#pragma once
// Result windows of the rectangular slab on four edges: final deflection, moments and reactions of
// the case computed, each case with a moments frame and a reactions frame (the frames of the cases
// of one window lie over each other and only the pair of the case shown is visible). Form22b holds
// cases 1 to 3, Form22c cases 4 and 5, Form22d case 6.

#include <memory>
#include <string>
#include <vector>

#include "app/ResultStaging.h"
#include "slabs/core/RectangularSlab.h"
#include "slabs/windows/RectangularSlabWindowParts.h"
#include "slabs/windows/UniformSlabWindowParts.h"
#include "toolkit/Toolkit.h"

namespace zirta::slabs {

class FormResultadosLajeRetangular : public ui::Form {
public:
    // `casos`: the support cases of the window; their frames are hidden until a case is shown
    // unless `framesFixos` (a single case whose frames always show).
    FormResultadosLajeRetangular(ui::Application& app, std::vector<int> casos, bool framesFixos);

    ui::Frame Frame3{*this, "Frame3"};  // "Flecha"
    ui::Label LabelFlecha{Frame3, "LabelFlecha"};
    ui::Label LabelCalculada{Frame3, "LabelCalculada"};
    ui::TextBox Text5{Frame3, "Text5"};  // Wtot, mm
    ui::Label LabelAdmissivel{Frame3, "LabelAdmissivel"};
    ui::TextBox Text6{Frame3, "Text6"};  // Wadm, mm
    ui::Line Line1{*this, "Line1"};
    ui::CommandButton Command1{*this, "Command1"};  // "&Voltar"
    ui::CommandButton Command7{*this, "Command7"};  // "Im&primir"

    // Stages the frames of the case made visible and its results with the display rounding.
    void escreveCaso(app::EscritaDeResultados& escrita, int caso, const RectangularSlabResults& r);
    // Hides the frames of every case ("&Voltar" and closing).
    void escondeCasos();
    // A result box by name ("Text8").
    ui::TextBox& campo(const std::string& name) const;

    void Form_Load() override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;
    void Command1_Click();
    void Command7_Click();

private:
    bool framesFixos_;
    std::vector<std::unique_ptr<slabwindow::CaseFrame>> frames_;
};

class Form22b : public FormResultadosLajeRetangular {
public:
    explicit Form22b(ui::Application& app) : FormResultadosLajeRetangular(app, {1, 2, 3}, false) {}
};

class Form22c : public FormResultadosLajeRetangular {
public:
    explicit Form22c(ui::Application& app) : FormResultadosLajeRetangular(app, {4, 5}, false) {}
};

class Form22d : public FormResultadosLajeRetangular {
public:
    explicit Form22d(ui::Application& app) : FormResultadosLajeRetangular(app, {6}, true) {}
};

} // namespace zirta::slabs
