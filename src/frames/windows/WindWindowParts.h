#pragma once
// Small layout and input helpers shared by the three wind windows (Form32, Form32b, Form32c).

#include <string>

#include "app/FormParts.h"
#include "frames/core/WindMessages.h"
#include "toolkit/Toolkit.h"

namespace zirta::frames::ventowindow {

// A caption at (left, top) and its box to the right of it.
void campo(ui::Label& rotulo, ui::TextBox& box, double left, double top, double larguraRotulo,
           double larguraCaixa, const std::string& legenda, const std::string& texto);

// Runs a key filter on a box or grid key and sounds the beep the filter asks for (app/FormParts.h).
inline void filtra(ui::Application& app, int& keyAscii, bool (*filter)(int&)) { app::filterKey(app, keyAscii, filter); }

}  // namespace zirta::frames::ventowindow
