#pragma once
// Layout and behaviour shared by the windows of the two equivalent-stiffness modules (plane frames and
// variable-section columns): boxes, labels, messages, and the editing buttons of their data grids.

#include <string>
#include <vector>

#include "app/FormParts.h"
#include "frames/core/FrameStiffness.h"
#include "toolkit/Toolkit.h"

namespace zirta::frames::stiffnesswindow {

// The look of boxes and labels shared by every module window (app/FormParts.h).
using app::fieldLabel;
using app::inputBox;
using app::resultBox;
using app::sketchLabel;
using app::titleLabel;
// Shows the stops in order by the program's one path (app::showStops); a question answered No goes on.
// Returns true when the handler ends (the focus put where the ending message says).
bool showStops(ui::Form& form, const std::vector<stiffness::StiffnessMessage>& stops);

// The count a box holds: its leading number rounded to the nearest integer (ties to even); 0 for a
// text without a number or beyond a 16-bit count.
int contagem(const std::string& text);

// Sizes a data grid to n data rows (cells of the remaining rows kept), centres its columns, numbers
// the rows and makes row 1, column 1 current.
void preparaGrade(ui::Grid& grid, int n);

// Cell editing of the frame grids: a typed key passes the decimal filter and is appended to the
// current data cell; Delete leaves one blank in it.
void editaGrade(ui::Grid& grid);

// "Limpar a última linha": the last of rows 1..n holding a non-zero value gets blanks in its data
// columns. `fallbackRow1`: with no such row, row 1 is blanked (column module); otherwise nothing
// changes. Then the grid scrolls up one row when its first visible row is not row 1.
void limpaUltimaLinha(ui::Grid& grid, int n, int dataCols, bool fallbackRow1);
// "Repetir a última linha": the last of rows 1..n-1 holding a non-zero value is copied into the row
// below it as the numbers read, with the sign's place (" .75", "-2.5"; `app::textoRepetido`).
// `fallbackRow1`: with no such row, row 1 is the source (column module); otherwise nothing is
// copied. `plain`: plain text ("2.5") in place of the sign's place. Then
// the grid scrolls down one row when its first visible row comes before row n.
void repeteLinhaRigidez(ui::Grid& grid, int n, int dataCols, bool fallbackRow1, bool plain);

// "&OK": every data cell longer than 10 characters keeps its first 10 (a data file's cell longer
// than that is damage).
inline constexpr int kMaxCaracteresCelula = 10;
void cortaCelulas(ui::Grid& grid);

}  // namespace zirta::frames::stiffnesswindow
