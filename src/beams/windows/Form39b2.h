#pragma once
// Drawing of the loading of the serviceability span: the simply supported beam at a fixed length,
// its uniform loads scaled by their value, its concentrated forces and moments, the end moments and
// the span, each load with its value rounded to one decimal.

#include "beams/core/ServiceabilityChecks.h"
#include "toolkit/Toolkit.h"

namespace zirta::beams {

// Draws the loading as "Ver carregamento" read and checked it (m, kN, kNm, kN/m) on a cleared
// picture of 7575 x 3375 twips.
void desenhaCarregamentoServico(ui::Canvas& c, const LoadDrawingData& cargas);

class Form39b2 : public ui::Form {
public:
    explicit Form39b2(ui::Application& app);

    ui::PictureBox Picture1{*this, "Picture1"};

    void Form_Load() override;
};

} // namespace zirta::beams
