#pragma once
// Screen scaling of the frame windows, laid out for an 800 x 600 design screen.

#include "toolkit/Toolkit.h"

namespace zirta::app {

// Background of the main window, the backdrop and the exit window (pale blue, &H00FF8080).
inline constexpr ui::Color kCorFundo = 0x00FF8080;

// rx = screen width in pixels / 800, ry = screen height in pixels / 600, in single precision.
struct EscalaTela {
    float rx = 1;
    float ry = 1;
};

inline EscalaTela escalaTela(const ui::ScreenMetrics& s)
{
    EscalaTela e;
    e.rx = static_cast<float>(s.widthPixels()) / 800.0f;
    e.ry = static_cast<float>(s.heightPixels()) / 600.0f;
    return e;
}

// The background picture of the main window and the backdrop: the 12000 x 11420 twips design
// rectangle scaled by rx and ry, the products taken in single precision (1024 x 768 pixels give
// exactly 15360 by 14617.6 twips in single precision).
inline void escalaFundo(ui::Image& imagem, const EscalaTela& e)
{
    imagem.move(0, 0, e.rx * 12000.0f, e.ry * 11420.0f);
}

} // namespace zirta::app
