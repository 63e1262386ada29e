/*
 * Sizes the stiffness data grids, clears and copies down their rows, and reduces stops and typed
 * counts to plain values. The row buttons keep no state: each click limits the count to the grid's
 * rows, then searches upwards for a row with a non-zero value. Data rows start at 1, so 0 can
 * stand for no row found.
 */
#include "frames/windows/FrameStiffnessWindowParts.h"

#include <cmath>

#include "app/GridEditing.h"
#include "app/ModuleWindow.h"
#include "shared/KeyFilters.h"
#include "toolkit/ClassicText.h"

namespace zirta::frames::stiffnesswindow {

using stiffness::StiffnessMessage;

bool showStops(ui::Form& form, const std::vector<StiffnessMessage>& stops)
{
    return app::showStops(form, stops) != nullptr;
}

int contagem(const std::string& text) { return ui::cInt(ui::val(text)).value_or(0); }

void preparaGrade(ui::Grid& grid, int n)
{
    app::layOutRows(grid, n, grid.cols());
    // With n = 0 there is no data row to make current.
    if (n >= 1) {
        grid.setRow(1);
        grid.setCol(1);
    }
}

void editaGrade(ui::Grid& grid)
{
    app::editCells(grid, {.filter = shared::FiltraDecimal, .cells = app::EditableCells::DataOnly});
}


namespace {

// At most the grid's data rows: a count typed after the grid was sized never reaches a missing row.
int linhas(const ui::Grid& grid, int n) { return std::min(n, grid.rows() - 1); }

// A cell counts by its number, so a row of typed zeros is passed over like a blank one.
bool temValor(const ui::Grid& grid, int r, int dataCols)
{
    for (int c = 1; c <= dataCols; ++c)
        if (ui::val(grid.textMatrix(r, c)) != 0.0)
            return true;
    return false;
}

}  // namespace

void limpaUltimaLinha(ui::Grid& grid, int n, int dataCols, bool fallbackRow1)
{
    n = linhas(grid, n);
    if (n < 1)
        return;
    int alvo = 0;
    for (int r = n; r >= 1 && alvo == 0; --r)
        if (temValor(grid, r, dataCols))
            alvo = r;
    if (alvo == 0 && fallbackRow1)
        alvo = 1;
    if (alvo == 0)
        return;
    // Blanks read as zero, so the next click finds the row above.
    for (int c = 1; c <= dataCols; ++c)
        grid.setTextMatrix(alvo, c, " ");
    if (grid.topRow() > 1)
        grid.setTopRow(grid.topRow() - 1);
}

void repeteLinhaRigidez(ui::Grid& grid, int n, int dataCols, bool fallbackRow1, bool plain)
{
    n = linhas(grid, n);
    if (n < 2)
        return;
    int fonte = 0;
    // Starting at n - 1 keeps the target row within n: with n = 5 and rows 1 to 3 filled, row 3
    // goes into row 4, and the next click fills row 5.
    for (int r = n - 1; r >= 1 && fonte == 0; --r)
        if (temValor(grid, r, dataCols))
            fonte = r;
    if (fonte == 0 && fallbackRow1)
        fonte = 1;
    if (fonte == 0)
        return;
    for (int c = 1; c <= dataCols; ++c)
        grid.setTextMatrix(fonte + 1, c,
                           app::textoRepetido(grid.textMatrix(fonte, c), plain ? ui::plainText : ui::signedNumber));
    if (grid.topRow() < n)
        grid.setTopRow(grid.topRow() + 1);
}

void cortaCelulas(ui::Grid& grid) { app::cutCells(grid, 1, kMaxCaracteresCelula); }

}  // namespace zirta::frames::stiffnesswindow
