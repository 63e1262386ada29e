#pragma once
// The picture windows of the plane-frame module: the frame geometry (Form33f, from "Ver desenho" of
// Form33) and the frame with its horizontal forces (Form33g, from the load window), with the choice of a
// slice of at most ten storeys for tall frames.

#include <optional>
#include <vector>

#include "frames/core/PlaneFrameMessages.h"
#include "toolkit/Toolkit.h"

namespace zirta::frames {

// The storey heights and bay spans of the data windows, checked as the drawings need them.
struct DadosDesenho {
    int p = 0, v = 0;
    std::vector<double> alturas;  // m, storey 1 first
    std::vector<double> vaos;     // m, bay 1 first
};
// Reads p, v and the grids; the stop, if any, of the drawing's checks.
std::optional<PlaneFrameMessage> leDadosDesenho(ui::Application& app, DadosDesenho& dados);

class Form33f : public ui::Form {
public:
    explicit Form33f(ui::Application& app);
    ui::PictureBox Picture1{*this, "Picture1"};

    void Form_Load() override;
    void Form_Unload(int& cancel) override;
    // "Ver desenho" of the module window: checks, then draws every storey.
    void desenha();
};

class Form33g : public ui::Form {
public:
    explicit Form33g(ui::Application& app);
    ui::PictureBox Picture1{*this, "Picture1"};
    ui::CommandButton Command1{*this, "Command1"};  // "Mostrar a partir do andar"
    ui::ListBox List1{*this, "List1"};              // first storey of the slice

    void Form_Load() override;
    void Form_Unload(int& cancel) override;
    // "Ver carregamento horizontal" of the load window: the whole frame with its forces.
    void desenha();
    // The slice of at most ten storeys from the storey chosen in the list.
    void Command1_Click();

private:
    // Draws storeys `primeiro` to `primeiro` + heights - 1 with their forces.
    void desenhaAndares(ui::Canvas& canvas, const std::vector<double>& alturas, const std::vector<double>& vaos,
                        const std::vector<double>& forcas, int primeiro, double c);
};

}  // namespace zirta::frames
