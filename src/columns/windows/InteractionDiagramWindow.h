#pragma once
// The interaction diagram window: one XY chart of the design resisting moment (kNm) against the design
// axial force (kN) of a checked column section. Its titles never change; the check window that shows
// it sets the axis ranges and the 100 points (MostraDiagramaInteracao).

#include "columns/core/InteractionDiagram.h"
#include "toolkit/Toolkit.h"

namespace zirta::columns {

class Form13c : public ui::Form {
public:
    explicit Form13c(ui::Application& app);

    ui::Chart MSChart1{*this, "MSChart1"};

    // Hides the help viewer and centres the window.
    void Form_Load() override;
};

// Shows Form13c (loading and centring it when it is not loaded), then sets its axes, 5 % of the span
// beyond the extremes, linear and independent, and its data, the 100 rows in order.
void MostraDiagramaInteracao(ui::Application& app, const DiagramaInteracao& d);

} // namespace zirta::columns
