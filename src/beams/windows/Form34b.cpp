#include "beams/windows/Form34b.h"

#include <string>

#include "app/GridEditing.h"
#include "app/ModuleWindow.h"
#include "beams/core/ContinuousBeam.h"
#include "beams/windows/ContinuousBeamDrawings.h"
#include "beams/windows/ContinuousBeamGrids.h"
#include "beams/windows/Form34.h"
#include "beams/windows/Form34b2.h"
#include "shared/KeyFilters.h"
#include "toolkit/ClassicText.h"

namespace zirta::beams {

namespace {

int exclamacao(ui::Application& app, const char* texto) { return app.msgBox(texto, 48, std::string("ZIRTA")); }

void legendaSimples(ui::Label& l, double left, double top, double width, const char* texto)
{
    l.move(left, top, width, 255);
    l.setCaption(texto);
}

} // namespace

Form34b::Form34b(ui::Application& app) : ui::Form(app)
{
    setCaption(" ZIRTA");
    setClientSize(9360, 5520);
    // The main window is hidden while the grids are on show: "&OK" is the only way back to it, so a
    // close box would unload the spans typed and leave only the backdrop on screen.
    setControlBox(false);
    setMinButton(false);
    setMaxButton(false);

    Frame1.move(120, 120, 4440, 3600);
    Frame1.setCaption("Dados das barras");
    Grade1.move(120, 300, 4200, 3180);
    Grade1.setFormatString("Vão| Comprimento (m) |   Inércia (cm4)  ");
    Grade1.setFixedCols(1);
    Grade1.setColWidth(0, 720);
    Grade1.setColWidth(1, 1620);
    Grade1.setColWidth(2, 1620);
    Grade1.setToolTipText("Entre com o comprimento e a inércia de cada vão");

    Frame2.move(4680, 120, 4560, 2520);
    Frame2.setCaption("Apoios");
    Grade2.move(120, 300, 4320, 2100);
    Grade2.setFormatString("Apoio | Número do nó | Tipo |   Ig (cm3)      ");
    Grade2.setFixedCols(1);
    Grade2.setColWidth(0, 720);
    Grade2.setColWidth(1, 1320);
    Grade2.setColWidth(2, 720);
    Grade2.setColWidth(3, 1440);

    // The legend's last row (690 + 255) with a pixel of room above the frame's etched bottom edge.
    Frame3.move(4680, 2760, 2160, 1020);
    legendaSimples(Label3, 120, 120, 600, "Tipo");
    legendaSimples(Label4, 960, 120, 1080, "Apoio");
    legendaSimples(Label5, 120, 420, 600, "1");
    legendaSimples(Label6, 960, 420, 1140, "Apoio simples");
    legendaSimples(Label7, 120, 690, 600, "2");
    legendaSimples(Label8, 960, 690, 1140, "Engaste");
    Line1.setPoints(600, 420, 480, 600);  // triangle of a simple support
    Line2.setPoints(600, 420, 720, 600);
    Line3.setPoints(480, 600, 720, 600);
    Line4.setPoints(600, 660, 600, 900);  // bar of a clamp
    Line4.setBorderWidth(3);

    Frame4.move(6960, 2760, 2280, 1920);
    Frame4.setCaption("Ligação com os pilares");
    Frame4.setToolTipText("Esses dados são opcionais. Para maiores informações, consulte a ajuda. ");
    legendaSimples(Label9, 120, 270, 2040, "Ig = inércia equivalente dos pilares");
    legendaSimples(Label10, 120, 750, 2040, "Ig = 6(Isup/Lsup+Iinf/Linf)");
    legendaSimples(Label11, 120, 1050, 2040, "Isup , Lsup = inércia e altura do pilar superior");
    legendaSimples(Label12, 120, 1470, 2040, "Inf , Linf = inércia e altura do pilar inferior");
    for (ui::Label* l : {&Label9, &Label11, &Label12}) {
        l->setWordWrap(true);
        l->setHeight(420);
    }

    Label2.move(120, 3780, 4440, 420);
    Label2.setWordWrap(true);
    Label2.setCaption("Utilize as setas do teclado para se deslocar dentro das grades");
    Command4.move(120, 4320, 2160, 435);
    Command4.setCaption("Limpar a última linha");
    Command5.move(2400, 4320, 2160, 435);
    Command5.setCaption("Repetir a última linha");
    Command1.move(4680, 4860, 2160, 495);
    Command1.setCaption("Ver desenho");
    Command1.setToolTipText("Ver o desenho da viga com os apoios");
    Command2.move(7080, 4860, 2160, 495);
    Command2.setCaption("&OK");
    Command2.setToolTipText("Volta para o cálculo da viga");

    app::editCells(Grade1, {.filter = shared::FiltraDecimal});
    // Node, type and Ig are whole numbers.
    app::editCells(Grade2, {.filter = shared::FiltraInteiro});
    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { Command2_Click(); };
    Command4.Click = [this] { Command4_Click(); };
    Command5.Click = [this] { Command5_Click(); };

    // Tab goes in reading order: the span grid with its line buttons under it, the support grid, then
    // the two buttons at the bottom right.
    setTabOrder({&Grade1, &Command4, &Command5, &Grade2, &Command1, &Command2});
}

void Form34b::Form_Load() { centre(); }

void Form34b::preparaGrades(int n, int m)
{
    app::layOutRows(Grade1, n, 3, true);
    app::layOutRows(Grade2, m, 4, true);
    for (ui::Grid* g : {&Grade1, &Grade2}) {
        if (g->rows() > 1) {
            g->setRow(1);
            g->setCol(1);
        }
    }
    Grade1.setFocus();
}

void Form34b::LimitaTextosGrades()
{
    app::cutCells(Grade1, 1, 10);
    for (int r = 1; r < Grade2.rows(); ++r) {
        app::cutCell(Grade2, r, 1, 3);
        app::cutCell(Grade2, r, 2, 3);
        app::cutCell(Grade2, r, Grade2.cols() - 1, 10);
    }
}

namespace {

// The number of spans of the main window, within the rows the spans grid has.
int vaosDaJanela(ui::Application& app, const ui::Grid& grade)
{
    const double n = inteiroLido(ui::val(app.form<Form34>().Text3.text()));
    if (!(n > 0))
        return 0;
    return static_cast<int>(std::min(n, static_cast<double>(grade.rows() - 1)));
}

bool preenchida(const ui::Grid& g, int r) { return ui::val(g.textMatrix(r, 1)) != 0 || ui::val(g.textMatrix(r, 2)) != 0; }

} // namespace

void Form34b::Command4_Click()
{
    const int n = vaosDaJanela(app(), Grade1);
    for (int r = n; r >= 1; --r) {
        if (!preenchida(Grade1, r))
            continue;
        Grade1.setTextMatrix(r, 1, " ");
        Grade1.setTextMatrix(r, 2, " ");
        // The grid scrolls back by a row as the rows empty; the row cleared, made current after
        // it, stays in sight.
        if (Grade1.topRow() >= 2)
            Grade1.setTopRow(Grade1.topRow() - 1);
        Grade1.setRow(r);
        Grade1.setCol(2);
        return;
    }
}

namespace {
// A repeated span or Ig: a blank, then the number as typed in plain digits (appended: GCC 12 at -O3
// warns of an overlapping copy, -Wrestrict, in a text inserted at the front of another).
std::string textoDoVao(double v) { return std::string(" ").append(ui::plainText(v)); }
}  // namespace

void Form34b::Command5_Click()
{
    const int n = vaosDaJanela(app(), Grade1);
    for (int r = n - 1; r >= 1; --r) {
        if (!preenchida(Grade1, r))
            continue;
        for (int c : {1, 2})
            Grade1.setTextMatrix(r + 1, c, app::textoRepetido(Grade1.textMatrix(r, c), textoDoVao));
        // The grid scrolls on by a row as the rows fill; the copy made current after it stays in
        // sight.
        if (Grade1.topRow() < n && Grade1.topRow() < Grade1.maxTopRow())
            Grade1.setTopRow(Grade1.topRow() + 1);
        Grade1.setRow(r + 1);
        Grade1.setCol(2);
        return;
    }
}

void Form34b::Command1_Click()
{
    LimitaTextosGrades();
    Form34& principal = app().form<Form34>();
    ContinuousBeamSnapshot s = principal.leDados();
    const int n = static_cast<int>(s.spans.size());
    const int m = static_cast<int>(s.supports.size());
    // The grids were sized from the counts by "Dados da viga"; their own rows are read.
    for (int i = 1; i <= n; ++i) {
        if (s.spans[static_cast<std::size_t>(i - 1)][0] == 0) {
            exclamacao(app(), "Forneça o comprimento de todos os vãos.");
            gradesviga::focaCelula(Grade1, i, 1);
            return;
        }
    }
    for (int j = 1; j <= m; ++j) {
        const auto& apoio = s.supports[static_cast<std::size_t>(j - 1)];
        const double k = inteiroLido(apoio[0]), t = inteiroLido(apoio[1]);
        if (k < 1 || k > n + 1) {
            exclamacao(app(), "Número de nó de apoio inválido.");
            gradesviga::focaCelula(Grade2, j, 2);
            return;
        }
        if (t != 1 && t != 2) {
            exclamacao(app(), "Tipo de apoio inválido.");
            gradesviga::focaCelula(Grade2, j, 2);
            return;
        }
    }
    if (m == 1 && inteiroLido(s.supports[0][1]) == 1) {
        exclamacao(app(), "A viga é hipostática.");
        gradesviga::focaCelula(Grade2, 1, 2);
        return;
    }
    if (const auto recusa = VerificaValoresDesenhados(s, false)) {
        exclamacao(app(), recusa->text.c_str());
        return;
    }
    auto& desenho = static_cast<Form34b2&>(app().show("Form34b2"));
    desenho.Picture1.canvas().cls();
    s.vaos = n;
    s.apoios = m;
    desenhaVigaApoios(desenho.Picture1.canvas(), s);
}

void Form34b::Command2_Click()
{
    app::mostraJanela(app(), "Form0b");
    hide();
    Form34& principal = app().form<Form34>();
    principal.show();
    principal.Command4.setEnabled(true);
    LimitaTextosGrades();
}

} // namespace zirta::beams
