#pragma once
// Result window of the slab under a point, line or patch load: the centre moments Mx, My and the
// computed and admissible deflections. Form23 stays visible and disabled while it is on show.

#include "app/ResultStaging.h"
#include "slabs/core/SlabLoads.h"
#include "toolkit/Toolkit.h"

namespace zirta::slabs {

class Form23b : public ui::Form {
public:
    explicit Form23b(ui::Application& app);

    ui::Frame Frame1{*this, "Frame1"};  // "Momentos fletores"
    ui::PictureBox Picture1{Frame1, "Picture1"};
    ui::Label Label1{Frame1, "Label1"};
    ui::Label Label2{Frame1, "Label2"};
    ui::TextBox Text1{Frame1, "Text1"};  // Mx, kNm/m
    ui::Label Label3{Frame1, "Label3"};
    ui::TextBox Text2{Frame1, "Text2"};  // My, kNm/m
    ui::Frame Frame2{*this, "Frame2"};   // "Flecha"
    ui::Label Label4{Frame2, "Label4"};
    ui::Label Label5{Frame2, "Label5"};
    ui::TextBox Text3{Frame2, "Text3"};  // W, mm
    ui::Label Label6{Frame2, "Label6"};
    ui::TextBox Text4{Frame2, "Text4"};  // Wadm, mm
    ui::Line Line1{*this, "Line1"};
    ui::CommandButton Command1{*this, "Command1"};  // "&Voltar"
    ui::CommandButton Command7{*this, "Command7"};  // "Im&primir"

    // Stages the four results with the display rounding.
    void escreveResultados(app::EscritaDeResultados& escrita, const SlabLoadsState& s);

    void Form_Load() override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;
    void Command1_Click();
    void Command7_Click();
};

} // namespace zirta::slabs
