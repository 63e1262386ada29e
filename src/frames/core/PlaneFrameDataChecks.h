#pragma once

// Checks of the plane-frame module window before it opens a data window: "Pilares" (materials and
// frame size), "Vigas" (frame size) and "Cargas" (frame size and the layout of the column and beam
// grids). Each returns the messages to show in order; the last one ends the click unless it is the
// modulus question answered No (the window then asks for the rest with `afterModulusQuestion`).

#include <initializer_list>
#include <optional>
#include <vector>

#include "frames/core/PlaneFrameMessages.h"

namespace zirta::frames {

// Reference secant modulus (MPa) the typed Ecs is compared with: the CEB/90 formula of the program,
// 18275 ((fck + 8) / 10)^(1/3).
double planeFrameReferenceModulus(double fck);

struct PlaneFrameColumnsCheck {
  // The stop of the click, if any. EcsOutOfRange is a question: Yes stops with the focus on Ecs,
  // No goes on with `sizeStop`.
  std::optional<PlaneFrameMessage> materialStop;
  std::optional<PlaneFrameMessage> sizeStop;  // the p and v checks (run after a No)
};

// "Pilares": fck, Ecs (MPa), p and v as read from the boxes (p and v rounded to integers).
PlaneFrameColumnsCheck checaPilares(double fck, double ecs, int p, int v);

// "Vigas": v is tested before p; the minimums are not tested.
std::optional<PlaneFrameMessage> checaVigas(int p, int v);

// "Cargas": the row counts of the column and beam grids, header row included.
std::optional<PlaneFrameMessage> checaCargas(int p, int v, int rowsStoreyHeights, int rowsColumnSections,
                                             int rowsBaySpans, int rowsBeamSections);

// "Ver desenho" (and the load drawing): the frame size, the layout of the column and beam grids, the
// node limit, then the storey heights (m, rows 1 to v) and the bay spans (m, rows 1 to p - 1), each
// stopping at its first value that is not positive. Missing values read as 0. Last, the values the
// drawing writes beside the frame (`valoresDesenhados`): a height, span or force beyond the range of
// numbers has no digits to write.
std::optional<PlaneFrameMessage> checaDesenho(int p, int v, int rowsStoreyHeights, int rowsColumnSections,
                                              int rowsBaySpans, int rowsBeamSections,
                                              const std::vector<double>& storeyHeights,
                                              const std::vector<double>& baySpans);

// The values a frame drawing writes (heights and spans as dimensions, horizontal forces beside their
// arrows), typed or read from a file: one that is not finite (a 310-digit text, "5e999", "1E+309" in a
// file), or a list whose total overflows (two storeys of 1E+308), is refused with the module's "too
// large" message, as the calculation refuses such data.
std::optional<PlaneFrameMessage> checaValoresDesenhados(std::initializer_list<const std::vector<double>*> valores);

// The same for the beam and column diagrams, which place each station (m) and value (kN, kNm) at the
// picture's size times its share of the total or the range: a value or total from
// shared::faixaDesenhavel on (a bay of 1E+308 read from a file) has no place and is refused too.
std::optional<PlaneFrameMessage> checaValoresDiagrama(std::initializer_list<const std::vector<double>*> valores);

}  // namespace zirta::frames
