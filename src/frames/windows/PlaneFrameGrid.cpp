#include "frames/windows/PlaneFrameGrid.h"

#include <algorithm>
#include <cmath>

#include "app/GridEditing.h"
#include "shared/KeyFilters.h"
#include "toolkit/ClassicText.h"

namespace zirta::frames::gridwindow {

namespace {

bool filtraPainel(int& k)
{
    if (k == '0' || k == '1')
        return false;
    k = 0;
    return true;
}

bool (*filtro(Teclas t))(int&)
{
    switch (t) {
    case Teclas::Decimal:
        return shared::FiltraDecimal;
    case Teclas::DecimalComSinal:
        return shared::FiltraDecimalComSinal;
    case Teclas::Painel:
        return filtraPainel;
    }
    return shared::FiltraDecimal;
}

bool preenchida(const ui::Grid& grid, int r, const std::vector<int>& cols)
{
    return std::any_of(cols.begin(), cols.end(), [&](int c) { return valorCelula(grid, r, c) != 0.0; });
}

}  // namespace

void preparaGradePortico(ui::Grid& grid, const char* format, int fixedCols, Teclas teclas)
{
    grid.setFormatString(format);
    grid.setFixedRows(1);
    grid.setFixedCols(fixedCols);
    app::editCells(grid, {.filter = filtro(teclas), .cells = app::EditableCells::DataOnly});
}

void dispoeGrade(ui::Grid& grid, int n) { app::layOutRows(grid, std::max(n, 0), grid.cols()); }

void celulaInicial(ui::Grid& grid)
{
    if (grid.rows() > 1 && grid.cols() > grid.fixedCols()) {
        grid.setRow(1);
        grid.setCol(grid.fixedCols());
    }
}

double valorCelula(const ui::Grid& grid, int r, int c) { return ui::val(grid.textMatrix(r, c)); }

void repeteLinhaPortico(ui::Grid& grid, int n, const std::vector<int>& cols, bool moveCurrent, int caracteres)
{
    // Only the rows the grid has: p or v may have changed since the grid was laid out.
    n = std::min(n, grid.rows() - 1);
    if (moveCurrent && grid.rows() > 1 && !cols.empty())
        grid.setCol(cols.front());
    int r = n - 1;
    while (r >= 1 && !preenchida(grid, r, cols))
        --r;
    if (r < 1) {
        // The search went up to the first row, where the current cell rests.
        if (moveCurrent && n > 1)
            grid.setRow(1);
        return;
    }
    for (int c : cols)
        grid.setTextMatrix(r + 1, c, app::textoRepetido(grid.textMatrix(r, c), ui::signedNumber,
                                                        static_cast<std::size_t>(caracteres)));
    // The grid scrolls on by a row as the rows fill; the copy made current after it stays in sight.
    if (grid.topRow() < n)
        grid.setTopRow(grid.topRow() + 1);
    if (moveCurrent)
        grid.setRow(r + 1);
}

void limpaLinhaPortico(ui::Grid& grid, int n, const std::vector<int>& cols, bool moveCurrent)
{
    n = std::min(n, grid.rows() - 1);
    if (moveCurrent && grid.rows() > 1 && !cols.empty())
        grid.setCol(cols.front());
    int r = n;
    while (r >= 1 && !preenchida(grid, r, cols))
        --r;
    if (r < 1) {
        if (moveCurrent && n >= 1)
            grid.setRow(1);
        return;
    }
    for (int c : cols)
        grid.setTextMatrix(r, c, " ");
    // The grid scrolls back by a row as the rows empty; the row cleared, made current after it,
    // stays in sight.
    if (grid.topRow() > 1)
        grid.setTopRow(grid.topRow() - 1);
    if (moveCurrent)
        grid.setRow(r);
}

void cortaCelulasPortico(ui::Grid& grid, int limit) { app::cutCells(grid, grid.fixedCols(), limit); }

void botaoLinha(ui::CommandButton& b, BotaoLinha qual)
{
    const bool limpa = qual == BotaoLinha::Limpar;
    b.setCaption("");
    b.setStyle(1);
    b.setPicture(limpa ? "limpar" : "repetir");
    b.setToolTipText(limpa ? "Limpar a última linha" : "Repetir a última linha");
}

void botoesLinha(ui::CommandButton& limpa, ui::CommandButton& repete, double left, double top)
{
    limpa.move(left, top, 495, 495);
    botaoLinha(limpa, BotaoLinha::Limpar);
    repete.move(left, top + 555, 495, 495);
    botaoLinha(repete, BotaoLinha::Repetir);
}

int inteiroDoTexto(const std::string& text)
{
    const double x = std::nearbyint(ui::val(text));
    if (!(x > -1e9 && x < 1e9))
        return 0;
    return static_cast<int>(x);
}

}  // namespace zirta::frames::gridwindow
