/*
 * Builds a form with two load grids and two moment boxes, turns their text into a LoadDrawingData
 * and passes it to the drawing window. Form39 supplies the span and the row counts: abreCargas
 * sizes the grids, and Command1_Click reads the counts again when it collects the rows. Cell texts
 * are cut before they are parsed, and two checks must pass before anything is drawn. Row 0 of each
 * grid is its heading, so data loops start at row 1. Command2_Click hides the form instead of
 * unloading it, so the typed loads stay.
 */
#include "beams/windows/Form39b.h"

#include <algorithm>
#include <string>

#include "app/FormParts.h"
#include "app/GridEditing.h"
#include "app/ModuleWindow.h"
#include "beams/windows/Form39.h"
#include "beams/windows/Form39b2.h"
#include "beams/windows/LoadingSymbols.h"
#include "shared/KeyFilters.h"
#include "toolkit/ClassicText.h"

namespace zirta::beams {

Form39b::Form39b(ui::Application& app) : ui::Form(app)
{
    setCaption(" ZIRTA");
    setBorderStyle(ui::BorderStyle::FixedSingle);
    // Left only through "&OK": no close, minimise or maximise button.
    setControlBox(false);
    setMinButton(false);
    setMaxButton(false);
    setClientSize(9360, 6300);

    Label1.move(120, 120, 9120, 255);
    Label1.setCaption("Utilize as setas do teclado para se deslocar dentro das grades");
    Label1.setAlignment(ui::Alignment::Center);

    Frame1.move(120, 480, 4500, 1320);
    Frame1.setCaption("Momentos nos apoios");
    Label2.move(120, 360, 1140, 255);
    Label2.setCaption("Xa (kNm)=");
    Label2.setAlignment(ui::Alignment::Right);
    Text1.move(1320, 330, 1020, 315);
    Text1.setAlignment(ui::Alignment::Center);
    Label3.move(120, 840, 1140, 255);
    Label3.setCaption("Xb (kNm)=");
    Label3.setAlignment(ui::Alignment::Right);
    Text2.move(1320, 810, 1020, 315);
    Text2.setAlignment(ui::Alignment::Center);
    Line1.setPoints(2700, 900, 4200, 900);
    Line1.setBorderWidth(2);
    // Each circle is centred on an end of Line1: 2520 + 180 = 2700 and 4020 + 180 = 4200, both at
    // height 720 + 180 = 900.
    Shape1.setShape(ui::Shape::Circle);
    Shape1.move(2520, 720, 360, 360);
    Shape2.setShape(ui::Shape::Circle);
    Shape2.move(4020, 720, 360, 360);
    Label4.move(2580, 420, 300, 255);
    Label4.setCaption("Xa");
    Label4.setBackStyle(0);
    Label5.move(4080, 420, 300, 255);
    Label5.setCaption("Xb");
    Label5.setBackStyle(0);

    Frame2.move(4740, 480, 4500, 1320);
    Frame2.setCaption("Convenção para o carregamento");
    Label6.move(180, 420, 4200, 255);
    Label6.setCaption("Forças positivas: dirigidas para baixo ");
    Label7.move(180, 840, 4200, 255);
    Label7.setCaption("Momentos positivos: sentido horário");

    // Column 0 holds data (a or b), hence no fixed column. A grid starts with its heading row
    // alone; data rows come with abreCargas.
    auto grid = [](ui::Grid& g, const char* format, const char* tip) {
        g.move(120, 300, 4260, 2580);
        g.setFormatString(format);
        g.setFixedCols(0);
        g.setFixedRows(1);
        g.setRows(1);
        for (int c = 0; c < 3; ++c) {
            g.setColWidth(c, 1380);
            g.setColAlignment(c, ui::GridAlignment::Center);
        }
        g.setToolTipText(tip);
    };
    Frame3.move(120, 1920, 4500, 3720);
    Frame3.setCaption("Cargas concentradas no vão");
    grid(Grade1, "  a (m) | Força (kN) | Momento (kNm)",
         "Entre com as cargas concentradas e momentos aplicados no vão");
    // Sketch: the beam, a force at the distance a from the left support.
    Line2.setPoints(600, 3480, 3600, 3480);
    Line2.setBorderWidth(2);
    // The distance a runs from the support at 600 to 1800, where Line4 comes down on the beam at
    // 3480.
    Line3.setPoints(600, 3300, 1800, 3300);
    Line4.setPoints(1800, 3000, 1800, 3480);
    Label8.move(1080, 3030, 240, 255);
    Label8.setCaption("a");
    Label8.setBackStyle(0);

    Frame4.move(4740, 1920, 4500, 3720);
    Frame4.setCaption("Cargas uniformes");
    grid(Grade2, "   b (m)   |   c (m)   |  p (kN/m)   ", "Entre com as cargas distribuídas no vão");
    // Sketch: the beam, a segment starting at b, of length c and load p.
    Line5.setPoints(600, 3480, 3600, 3480);
    Line5.setBorderWidth(2);
    Line6.setPoints(1500, 3180, 3000, 3180);
    Line7.setPoints(600, 3330, 1500, 3330);
    Line7.setBorderStyle(3);
    Label9.move(960, 3060, 240, 255);
    Label9.setCaption("b");
    Label9.setBackStyle(0);
    Label10.move(2160, 2910, 240, 255);
    Label10.setCaption("c");
    Label10.setBackStyle(0);
    Label11.move(3120, 3060, 240, 255);
    Label11.setCaption("p");
    Label11.setBackStyle(0);

    Command1.move(2400, 5760, 2520, 435);
    Command1.setCaption("Ver carregamento");
    Command1.setToolTipText("Ver o desenho da viga com as cargas");
    Command2.move(5160, 5760, 1800, 435);
    Command2.setCaption("&OK");
    Command2.setToolTipText("Volta para o cálculo");

    // this->app() is needed: a plain app() would name the constructor's parameter, which the
    // lambda does not capture.
    for (ui::TextBox* box : {&Text1, &Text2})
        box->KeyPress = [this](int& k) { app::filterKey(this->app(), k, shared::FiltraDecimalComSinal); };
    for (ui::Grid* g : {&Grade1, &Grade2})
        app::editCells(*g, {.filter = shared::FiltraDecimalComSinal});
    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { Command2_Click(); };
}

void Form39b::Form_Load()
{
    centre();
}

void Form39b::abreCargas(int nc, int nu)
{
    // Rows that remain keep their cells; added rows are empty; rows beyond the count go.
    app::layOutRows(Grade1, nc, 3, false);
    app::layOutRows(Grade2, nu, 3, false);
    // A count of 0 leaves just the heading, and then there is no row 1 to make current.
    if (Grade1.rows() > 1) {
        Grade1.setRow(1);
        Grade1.setCol(0);
    }
    if (Grade2.rows() > 1) {
        Grade2.setRow(1);
        Grade2.setCol(0);
    }
}

// Works through the current cell, so it moves the selection and leaves it on the last row, column
// 2. Column 0 is not cut. An 11-character "-1234.56789" becomes "-1234.5678", so the number read
// afterwards can differ from the one typed.
void Form39b::LimitaTextosGrades()
{
    for (ui::Grid* g : {&Grade1, &Grade2})
        for (int r = 1; r < g->rows(); ++r)
            for (int c = 1; c <= 2; ++c) {
                g->setRow(r);
                g->setCol(c);
                const std::string& t = g->text();
                if (ui::charCount(t) > static_cast<std::size_t>(kMaxCellChars))
                    g->setText(ui::leftChars(t, kMaxCellChars));
            }
}

// Cells go to c0, c1 and c2 in column order, so the meaning of c1 and c2 depends on the grid:
// force and moment from Grade1, length and load from Grade2. A count of 5 on a grid with 4 rows
// gives 3 entries; zero or a negative count gives none.
std::vector<ServiceLoadRow> Form39b::linhas(const ui::Grid& grid, int count)
{
    std::vector<ServiceLoadRow> rows;
    // A count raised after the grid was laid out names rows it does not have: only those that exist.
    const int last = std::min(count, grid.rows() - 1);
    for (int i = 1; i <= last; ++i)
        rows.push_back({ui::val(grid.textMatrix(i, 0)), ui::val(grid.textMatrix(i, 1)),
                        ui::val(grid.textMatrix(i, 2))});
    return rows;
}

// The name returned goes to resultadosGrandesServico, so it must match the control's name in the
// header. Positions and lengths are not tested because the drawing writes no label for them.
const char* Form39b::rotuloGrandeDemais(const LoadDrawingData& q)
{
    // The span label (two decimals) always fits: the span box takes five characters.
    auto cabe = [](double v) { return loading::rotuloCabe(loading::valorRotulo(v)); };
    for (const ServiceLoadRow& r : q.uniformes)
        if (!cabe(r.c2))
            return "Grade2";
    for (const ServiceLoadRow& r : q.concentradas)
        if (!cabe(r.c1) || !cabe(r.c2))
            return "Grade1";
    if (!cabe(q.Xa))
        return "Text1";
    if (!cabe(q.Xb))
        return "Text2";
    return nullptr;
}

void Form39b::Command1_Click()
{
    // The drawing window is loaded hidden, if it is not yet, and its picture cleared.
    Form39b2& desenho = app().form<Form39b2>();
    // Cleared ahead of the checks, so a refused loading leaves a blank picture, not the previous
    // loading.
    desenho.Picture1.canvas().cls();
    LimitaTextosGrades();

    Form39& w = app().form<Form39>();
    LoadDrawingData q;
    q.l = ui::val(w.Text8.text());
    // Text7 counts the concentrated loads and Text6 the uniform ones; a count that cInt cannot
    // convert is taken as 0, which reads no rows.
    q.concentradas = linhas(Grade1, ui::cInt(ui::val(w.Text7.text())).value_or(0));
    q.uniformes = linhas(Grade2, ui::cInt(ui::val(w.Text6.text())).value_or(0));
    q.Xa = ui::val(Text1.text());
    q.Xb = ui::val(Text2.text());
    if (const auto refusal = checkLoadDrawing(q)) {
        app::showRefusal(*this, *refusal);
        return;
    }
    if (const char* foco = rotuloGrandeDemais(q)) {
        app::showRefusal(*this, resultadosGrandesServico(foco));
        return;
    }
    desenho.show();
    desenhaCarregamentoServico(desenho.Picture1.canvas(), q);
}

void Form39b::Command2_Click()
{
    if (ui::Form* w = app().find("Form39"))
        w->setEnabled(true);
    hide();
    app::fechaJanela(app(), "Form39b2");
    // Cut here too, since the user may leave without ever pressing "Ver carregamento".
    LimitaTextosGrades();
}

} // namespace zirta::beams
