/*
 * Takes the centres and cross-section sides of the columns in two grids, and shows the reactions
 * of a calculation in a second window. The column count and the spans are not kept here: handlers
 * read them from the main slab window's boxes when they run, so they follow what is typed there.
 * preparaGrades lays the grids out for a count, the row buttons work on the sides, and OK passes
 * the rows through pilares to the checks. escreveResultado queues the reactions in a writer
 * supplied by its caller. Both windows re-enable the main window before they hide.
 */
#include "slabs/windows/Form40b.h"

#include <algorithm>

#include "app/GridEditing.h"
#include "shared/KeyFilters.h"
#include "slabs/core/FlatSlabChecks.h"
#include "slabs/windows/Form40.h"
#include "slabs/windows/SlabWindowParts.h"
#include "toolkit/ClassicText.h"

namespace zirta::slabs {

using namespace slabwindow;

namespace {
constexpr int kCaracteresCelula = 5;

Form40* janelaPrincipal(ui::Application& app) { return app.find<Form40>(); }

// Gives 0 when the main window is not found. The count is the raw typed one, so callers must bound
// it before using it as a row index.
int numeroDePilares(ui::Application& app)
{
    Form40* f = janelaPrincipal(app);
    return f ? f->numeroDigitado() : 0;
}

void habilitaPrincipal(ui::Application& app)
{
    if (Form40* f = janelaPrincipal(app))
        f->setEnabled(true);
}

// A row is blank when both data cells read as zero, so a typed 0 counts as blank, while a row with
// just one side filled in does not.
bool linhaVazia(const ui::Grid& g, int r)
{
    return ui::val(g.textMatrix(r, 1)) == 0 && ui::val(g.textMatrix(r, 2)) == 0;
}
} // namespace

Form40b::Form40b(ui::Application& app) : ui::Form(app)
{
    setCaption(" ZIRTA");
    setBorderStyle(ui::BorderStyle::FixedSingle);
    // With no control box to close it from the title bar, the window is left through its buttons,
    // whose handlers re-enable the main window.
    setControlBox(false);
    setClientSize(5160, 6600);

    Frame1.move(120, 120, 4920, 5640);
    Frame1.setCaption("Dados dos pilares");
    Label1.move(120, 300, 4680, 255);
    Label1.setCaption("Coordenadas do centro dos pilares (metros)");
    Grade1.move(360, 600, 4200, 2160);
    Grade1.setFormatString(" Pilar |  Xi (m)  |  Yi (m)  ");
    Label2.move(120, 2880, 4680, 255);
    Label2.setCaption("Dimensões da seções transversais (centímetros)");
    Grade2.move(360, 3180, 4200, 1680);
    Grade2.setFormatString("Pilar|  hx (cm)  |  hy (cm)  ");
    for (ui::Grid* g : {&Grade1, &Grade2}) {
        g->setCols(3);
        g->setFixedRows(1);
        g->setFixedCols(1);
        g->setColWidth(0, 900);
        g->setColWidth(1, 1500);
        g->setColWidth(2, 1500);
    }
    // The row buttons: clear left of repeat, pictures of a grid with a red minus and a green plus.
    Command2.move(1800, 4980, 615, 495);
    Command2.setStyle(1);
    Command2.setPicture("limpar");
    Command2.setToolTipText("Limpar a última linha");
    Command5.move(2520, 4980, 615, 495);
    Command5.setStyle(1);
    Command5.setPicture("repetir");
    Command5.setToolTipText("Repetir a última linha");
    Command1.move(1020, 5940, 1335, 495);
    Command1.setCaption("&OK");
    Command1.setToolTipText("Fechar a janela");
    Command3.move(2700, 5940, 1335, 495);
    Command3.setCaption("Cancelar");
    Command3.setToolTipText("Interromper a entrada de dados");

    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { Command2_Click(); };
    Command3.Click = [this] { Command3_Click(); };
    Command5.Click = [this] { Command5_Click(); };
    // Delete empties a cell; a cell takes at most kCaracteresCelula characters.
    for (ui::Grid* g : {&Grade1, &Grade2})
        app::editCells(*g, {.filter = shared::FiltraDecimal, .deleted = "",
                            .maxChars = kCaracteresCelula});
}

void Form40b::Form_Load()
{
    centre();
    // Whatever loads the window (the column button, the report, a data file), its grids hold no
    // column until "Dados dos pilares" lays them out for the count typed: a window loaded by the
    // report alone is saved with no column and opens back so.
    preparaGrades(0);
}

void Form40b::preparaGrades(int n)
{
    // Each showing starts in the first data cell of each grid, with the first row in sight, as in
    // every data window: the cell typed last, kept while the window was hidden, took the first keys.
    for (ui::Grid* g : {&Grade1, &Grade2}) {
        app::layOutRows(*g, n, 3);
        // With n = 0 there is no data row, so row 1 must not be made current.
        if (n >= 1) {
            g->setRow(1);
            g->setCol(1);
            g->setTopRow(1);
        }
    }
}

// Row i of both grids describes the same column and becomes element i - 1, its fields filled in
// the order x, y, hx, hy.
std::vector<PilarLajeLisa> Form40b::pilares(int n) const
{
    std::vector<PilarLajeLisa> v;
    for (int i = 1; i <= n; ++i)
        v.push_back({ui::val(Grade1.textMatrix(i, 1)), ui::val(Grade1.textMatrix(i, 2)),
                     ui::val(Grade2.textMatrix(i, 1)), ui::val(Grade2.textMatrix(i, 2))});
    return v;
}

void Form40b::Command1_Click()
{
    Form40* f = janelaPrincipal(app());
    // A negative count becomes 0 and one above the limit becomes the limit, which bounds the loop
    // in pilares.
    const int n = std::clamp(numeroDePilares(app()), 0, kLajeLisaMaxPilares);
    const double lx = f ? ui::val(f->Text5.text()) : 0;
    const double ly = f ? ui::val(f->Text6.text()) : 0;
    // When a check stops the input, the window stays open with the main window's state unchanged,
    // so the data can be corrected.
    if (showStops(*this, verificaPilaresLajeLisa(lx, ly, pilares(n))))
        return;
    habilitaPrincipal(app());
    hide();
}

// Closes without running the checks and leaves the grids as they were typed.
void Form40b::Command3_Click()
{
    habilitaPrincipal(app());
    hide();
}

// Searches upwards for the last filled row of sides and blanks it; the centres in Grade1 are not
// touched. With n = 4 and row 4 blank, the first click clears row 3 and the next one row 2.
void Form40b::Command2_Click()
{
    // The count may have changed since the grid was laid out. With 6 typed and 5 rows present,
    // header included, the search starts at row 4.
    const int n = std::min(numeroDePilares(app()), Grade2.rows() - 1);
    for (int r = n; r >= 1; --r) {
        if (linhaVazia(Grade2, r))
            continue;
        Grade2.setTextMatrix(r, 1, " ");
        Grade2.setTextMatrix(r, 2, " ");
        if (Grade2.topRow() > 1)
            Grade2.setTopRow(Grade2.topRow() - 1);
        return;
    }
}

// Copies the last filled row of sides to the row below. With n = 5 and rows 1 and 2 filled, row 2
// goes to row 3, and the next click takes row 3 to row 4.
void Form40b::Command5_Click()
{
    const int n = std::min(numeroDePilares(app()), Grade2.rows() - 1);
    if (n <= 1)
        return;
    // Starting at n - 1 keeps the target r + 1 within the n rows; when rows n - 1 and n are both
    // filled, row n is overwritten.
    for (int r = n - 1; r >= 1; --r) {
        if (linhaVazia(Grade2, r))
            continue;
        Grade2.setTextMatrix(r + 1, 1, app::textoRepetido(Grade2.textMatrix(r, 1)));
        Grade2.setTextMatrix(r + 1, 2, app::textoRepetido(Grade2.textMatrix(r, 2)));
        if (Grade2.topRow() < n)
            Grade2.setTopRow(Grade2.topRow() + 1);
        return;
    }
}

Form40c::Form40c(ui::Application& app) : ui::Form(app)
{
    setCaption(" ZIRTA");
    setBorderStyle(ui::BorderStyle::FixedSingle);
    setControlBox(false);
    setClientSize(8520, 4680);

    Frame1.move(120, 120, 3000, 3720);
    Frame1.setCaption("Reações dos pilares");
    Grade1.move(180, 360, 2640, 3180);
    Grade1.setFormatString(" Pilar | Reação (kN) ");
    Grade1.setCols(2);
    Grade1.setRows(2);
    Grade1.setColWidth(0, 900);
    Grade1.setColWidth(1, 1400);

    Frame2.move(3240, 120, 5160, 3720);
    Frame2.setCaption("Resultantes das reações nas bordas (kN)");
    // Corners of a fixed sketch, 2400 by 1560 twips, that does not follow the real spans. The top
    // side stands for the edge y = ly.
    const double x0 = 1380, y0 = 1080, x1 = 3780, y1 = 2640;
    Line1.setPoints(x0, y0, x1, y0);
    Line2.setPoints(x1, y0, x1, y1);
    Line3.setPoints(x1, y1, x0, y1);
    Line4.setPoints(x0, y1, x0, y0);
    for (ui::Line* l : {&Line1, &Line2, &Line3, &Line4})
        l->setBorderWidth(2);
    fieldLabel(Label1, 1500, 660, 600, "R1 =");
    resultBox(Text1, 2160, 630, 1080);
    fieldLabel(Label2, 1500, 2820, 600, "R2 =");
    resultBox(Text2, 2160, 2790, 1080);
    fieldLabel(Label3, 60, 1560, 480, "R3 =");
    resultBox(Text3, 120, 1860, 1080);
    fieldLabel(Label4, 3900, 1560, 480, "R4 =");
    resultBox(Text4, 3900, 1860, 1080);
    for (ui::TextBox* t : {&Text1, &Text2, &Text3, &Text4})
        t->setLocked(true);

    Command1.move(3600, 4020, 1335, 495);
    Command1.setCaption("&OK");
    Command1.setToolTipText("Fechar a janela");
    Command1.Click = [this] { Command1_Click(); };

    // Tab goes in reading order: the column reactions, then the edges as they stand round the slab
    // (R1 at the top, R3 and R4 at the sides, R2 at the bottom).
    setTabOrder({&Grade1, &Text1, &Text3, &Text4, &Text2, &Command1});
}

void Form40c::Form_Load() { centre(); }

void Form40c::Command1_Click()
{
    habilitaPrincipal(app());
    hide();
}

void Form40c::escreveResultado(app::EscritaDeResultados& escrita, const ResultadoLajeLisa& r)
{
    using app::Grandeza;
    const int n = static_cast<int>(r.reacoes.size());
    if (n > 0) {
        // Queued ahead of the cells because rows 1 to n must exist before they are written. n is
        // captured by value, so the action does not depend on this call's locals.
        escrita.acao([this, n] {
            Grade1.setRows(n + 1);
            Grade1.setColAlignment(0, ui::GridAlignment::Center);
            Grade1.setColAlignment(1, ui::GridAlignment::Center);
        });
        for (int i = 1; i <= n; ++i) {
            escrita.celula(Grade1, i, 0, std::to_string(i), Grandeza::Contagem);
            escrita.celula(Grade1, i, 1, ui::ArredondaResultado(r.reacoes[static_cast<std::size_t>(i - 1)]),
                           Grandeza::Esforco);
        }
    }
    // Without columns the grid is not rewritten, so its frame is hidden and earlier reactions do
    // not stay in view.
    escrita.acao([this, n] { Frame1.setVisible(n > 0); });
    escrita.caixa(Text1, ui::ArredondaResultado(r.r1), Grandeza::Laje);
    escrita.caixa(Text2, ui::ArredondaResultado(r.r2), Grandeza::Laje);
    escrita.caixa(Text3, ui::ArredondaResultado(r.r3), Grandeza::Laje);
    escrita.caixa(Text4, ui::ArredondaResultado(r.r4), Grandeza::Laje);
}

} // namespace zirta::slabs
