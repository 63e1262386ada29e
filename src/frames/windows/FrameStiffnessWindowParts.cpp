#include "frames/windows/FrameStiffnessWindowParts.h"

#include <cmath>

#include "shared/KeyFilters.h"
#include "toolkit/ClassicText.h"

namespace zirta::frames::stiffnesswindow {

using stiffness::StiffnessMessage;

void titleLabel(ui::Label& title, double width, const char* caption)
{
    title.move(120, 540, width, 300);
    title.setCaption(caption);
    title.setAlignment(ui::Alignment::Center);
    title.setFontName("Arial");
    title.setFontSize(10);
    title.setFontBold(true);
}

void fieldLabel(ui::Label& label, double left, double top, double width, const char* caption)
{
    label.move(left, top, width, 255);
    label.setCaption(caption);
    label.setAlignment(ui::Alignment::Right);
}

void inputBox(ui::TextBox& box, double left, double top, double width, int maxLength, const char* text)
{
    box.move(left, top, width, 315);
    box.setAlignment(ui::Alignment::Center);
    box.setMaxLength(maxLength);
    box.setText(text);
}

void resultBox(ui::TextBox& box, double left, double top, double width)
{
    box.move(left, top, width, 315);
    box.setAlignment(ui::Alignment::Center);
    box.setBackColor(ui::rgb(192, 255, 255));
}

void sketchLabel(ui::Label& label, double left, double top, double width, const char* caption)
{
    label.move(left, top, width, 255);
    label.setCaption(caption);
    label.setBackStyle(0);
}

int showMessage(ui::Form& form, const StiffnessMessage& m)
{
    return form.app().msgBox(m.text, m.style, std::string(stiffness::kStiffnessTitle));
}

bool showStops(ui::Form& form, const std::vector<StiffnessMessage>& stops)
{
    for (const StiffnessMessage& m : stops) {
        const int answer = showMessage(form, m);
        if (m.style == stiffness::kStiffnessQuestionStyle && answer == stiffness::kStiffnessAnswerNo)
            continue;
        if (!m.focus.empty())
            if (ui::Control* c = form.control(m.focus))
                c->setFocus();
        return true;
    }
    return false;
}

int contagem(const std::string& text) { return ui::cInt(ui::val(text)).value_or(0); }

void preparaGrade(ui::Grid& grid, int n)
{
    grid.setRows(n + 1);
    for (int c = 0; c < grid.cols(); ++c)
        grid.setColAlignment(c, ui::GridAlignment::Center);
    for (int i = 1; i <= n; ++i)
        grid.setTextMatrix(i, 0, std::to_string(i));
    if (n >= 1) {
        grid.setRow(1);
        grid.setCol(1);
    }
}

void teclaGrade(ui::Application& app, ui::Grid& grid, int& keyAscii)
{
    if (shared::FiltraDecimal(keyAscii))
        app.beep();
    if (keyAscii != 0 && grid.row() >= grid.fixedRows() && grid.col() >= grid.fixedCols())
        grid.setText(grid.text() + static_cast<char>(keyAscii));
}

void apagaCelula(ui::Grid& grid, int keyCode)
{
    if (keyCode == ui::keys::Delete && grid.row() >= grid.fixedRows() && grid.col() >= grid.fixedCols())
        grid.setText(" ");
}

std::string textoRepetido(double value)
{
    std::string t = ui::plainTextInFull(value < 0 ? -value : value);
    if (t.size() > 1 && t[0] == '0' && t[1] == '.')
        t.erase(0, 1);
    return (value < 0 ? "-" : " ") + t;
}

namespace {

// At most the grid's data rows: a count typed after the grid was sized never reaches a missing row.
int linhas(const ui::Grid& grid, int n) { return std::min(n, grid.rows() - 1); }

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
    for (int c = 1; c <= dataCols; ++c)
        grid.setTextMatrix(alvo, c, " ");
    if (grid.topRow() > 1)
        grid.setTopRow(grid.topRow() - 1);
}

void repeteUltimaLinha(ui::Grid& grid, int n, int dataCols, bool fallbackRow1, bool plain)
{
    n = linhas(grid, n);
    if (n < 2)
        return;
    int fonte = 0;
    for (int r = n - 1; r >= 1 && fonte == 0; --r)
        if (temValor(grid, r, dataCols))
            fonte = r;
    if (fonte == 0 && fallbackRow1)
        fonte = 1;
    if (fonte == 0)
        return;
    for (int c = 1; c <= dataCols; ++c) {
        const double v = ui::val(grid.textMatrix(fonte, c));
        // A typed value is copied as a number: a 25-digit one is written out in full, not with an exponent.
        // One whose exponent overflows ("5e999") has no number to write: its text is copied as typed.
        grid.setTextMatrix(fonte + 1, c,
                           !std::isfinite(v) ? grid.textMatrix(fonte, c) : plain ? ui::plainTextInFull(v) : textoRepetido(v));
    }
    if (grid.topRow() < n)
        grid.setTopRow(grid.topRow() + 1);
}

void cortaCelulas(ui::Grid& grid)
{
    for (int r = 1; r < grid.rows(); ++r)
        for (int c = 1; c < grid.cols(); ++c) {
            const std::string& t = grid.textMatrix(r, c);
            if (ui::charCount(t) > 10)
                grid.setTextMatrix(r, c, ui::leftChars(t, 10));
        }
}

}  // namespace zirta::frames::stiffnesswindow
