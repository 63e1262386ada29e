#pragma once
// Internal-force diagrams of the analysed frame: moments and shears along one beam level, moments,
// shears and axial forces up one column line (all storeys, or a band of at most ten from a chosen
// storey). The values are the result grids of Form33e read back; spans and heights come from the data
// windows. Members carry no load between their ends, so every diagram is a chain of straight segments.

#include <vector>

#include "toolkit/Toolkit.h"

namespace zirta::frames {

// One station of a diagram: position along the member chain (m) and value.
struct EstacaoDiagrama {
    double pos = 0;
    double valor = 0;
};

// Smallest and largest value of the stations and their range (at least 0.00001, so that a diagram of
// zeros lies flat on its axis).
struct FaixaDiagrama {
    double min = 0, max = 0, R = 0;
};
FaixaDiagrama faixaDiagrama(const std::vector<EstacaoDiagrama>& estacoes);

class Form33h : public ui::Form {
public:
    explicit Form33h(ui::Application& app);
    ui::PictureBox Picture1{*this, "Picture1"};
    ui::ListBox List1{*this, "List1"};              // first storey of a band
    ui::CommandButton Command1{*this, "Command1"};  // "Mostrar a partir do andar"

    void Form_Load() override;
    void Form_Unload(int& cancel) override;

    // Beam level chosen in Form33e.List1.
    void DesenhaDiagramasViga();
    // Column line chosen in Form33e.List2, storeys `primeiro` to `ultimo`; the full height (called from
    // the results window) also fills the storey list.
    void DesenhaDiagramasPilar(int primeiro, int ultimo, double pontos, bool marcas, bool alturaToda);
    void Command1_Click();
};

}  // namespace zirta::frames
