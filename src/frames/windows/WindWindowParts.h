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

// A label of a sketch: transparent, so the lines under it stay whole, and sized to its caption, so
// it neither wraps nor reaches past its frame. (left, top) is the top left corner of the text.
void rotulo(ui::Label& l, double left, double top, const std::string& texto);

// An arrow drawn with three lines: the shaft from (x1, y1) to the tip (x2, y2) and the two strokes
// of the head, 150 twips long at 25 degrees to the shaft.
void seta(ui::Line& haste, ui::Line& ponta1, ui::Line& ponta2, double x1, double y1, double x2, double y2);

// Runs a key filter on a box or grid key and sounds the beep the filter asks for (app/FormParts.h).
inline void filtra(ui::Application& app, int& keyAscii, bool (*filter)(int&)) { app::filterKey(app, keyAscii, filter); }

}  // namespace zirta::frames::ventowindow
