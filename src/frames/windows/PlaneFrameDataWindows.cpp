/*
 * Builds the four data windows of the plane-frame module and joins their buttons to the grid
 * helpers shared with other windows. Constructors place the controls and bind the Click handlers;
 * the handlers then read p and v from Form33 at the moment of the click, so the windows keep no
 * copy of the counts. Loading a window cuts its grids to their headers, so rows have to be laid
 * out after the load. Each "&OK" goes through volta and then habilita, which opens the next step
 * in Form33: columns, beams, loads, masonry, calculation.
 */
#include "frames/windows/PlaneFrameDataWindows.h"

#include "app/FormParts.h"
#include "app/GridEditing.h"
#include "frames/core/PlaneFrameModel.h"
#include "frames/windows/PlaneFrameDrawingWindows.h"
#include "frames/windows/PlaneFrameGrid.h"
#include "shared/KeyFilters.h"
#include "toolkit/ClassicText.h"

namespace zirta::frames {

using gridwindow::botoesLinha;
using gridwindow::celulaInicial;
using gridwindow::cortaCelulasPortico;
using gridwindow::inteiroDoTexto;
using gridwindow::limpaLinhaPortico;
using gridwindow::preparaGradePortico;
using gridwindow::repeteLinhaPortico;
using gridwindow::Teclas;

namespace {

constexpr const char* kDicaSetas = "Utilize as setas do teclado para se deslocar dentro das grades";
// The frames are sized around this height. The tightest place is Form33c, where Grade3 ends at
// 1020 + 1455 = 2475 and Label5 starts at 2580, so an increase of more than 105 twips makes them
// overlap.
constexpr double kGridHeight = 1455;  // header and five data rows; longer grids scroll

void rotuloDados(ui::Label& l, double left, double top, double width, const char* caption, double height = 255)
{
    l.move(left, top, width, height);
    l.setCaption(caption);
    // A caption wider than its label continues on a second line, which needs the taller height of
    // 435 that some callers pass; the default 255 is meant for one line.
    l.setWordWrap(true);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
PlaneFrameDataWindow::PlaneFrameDataWindow(ui::Application& app) : ui::Form(app)
{
    setCaption(" ZIRTA");
    setBorderStyle(ui::BorderStyle::FixedSingle);
    // Left only through "&OK".
    setControlBox(false);
    setMinButton(false);
    setMaxButton(false);
}

// Grids are found by type among the window's controls, so a grid added to a derived window is cut
// back too without being listed here. An override has to call this one first and fill its rows
// afterwards.
void PlaneFrameDataWindow::Form_Load()
{
    centre();
    // Whatever loads the window (the module at its load, "Alvenaria", the report, a data file), its
    // grids begin with their caption row alone: only the module's buttons lay rows out, from p and v.
    for (ui::Control* c : controls())
        if (auto* g = dynamic_cast<ui::Grid*>(c))
            g->setRows(g->fixedRows());
}

// Form33 is enabled before this window disappears, so it can already take input at that moment.
// Hiding instead of unloading is what keeps the cells and options for the calculation.
void PlaneFrameDataWindow::volta()
{
    if (ui::Form* f = app().find("Form33"))
        f->setEnabled(true);
    hide();
}

// The name is looked up among the controls of Form33, not of this window, though both use names
// such as "Command4". An unknown name changes nothing and gives no message.
void PlaneFrameDataWindow::habilita(const char* button)
{
    if (ui::Form* f = app().find("Form33"))
        if (ui::Control* c = f->control(button))
            c->setEnabled(true);
}

int PlaneFrameDataWindow::pilares() const
{
    if (ui::Form* f = app().find("Form33"))
        if (auto* t = dynamic_cast<ui::TextBox*>(f->control("Text3")))
            return inteiroDoTexto(t->text());
    // Without the module window or its box the count is 0, which Form33c turns into -1 bays when
    // it subtracts one.
    return 0;
}

// One count serves storeys, beam levels and loaded levels alike, since each storey has one beam
// level at its top.
int PlaneFrameDataWindow::vigas() const
{
    if (ui::Form* f = app().find("Form33"))
        if (auto* t = dynamic_cast<ui::TextBox*>(f->control("Text4")))
            return inteiroDoTexto(t->text());
    return 0;
}

// Called from the derived constructors because the button is a member of the derived window and
// does not exist yet while the base constructor runs.
void PlaneFrameDataWindow::botaoOk(ui::CommandButton& ok, double left, double top)
{
    // The callers' left positions depend on this width: Form33b centres the button with (7560 -
    // 1455) / 2 = 3052, and Form33c and Form33d do the same with their own widths. Change them
    // together.
    ok.move(left, top, 1455, 495);
    ok.setCaption("&OK");
    ok.setToolTipText("Volta para o cálculo do pórtico");
    setDefaultButton(&ok);
}

// ---------------------------------------------------------------------------------------------
Form33b::Form33b(ui::Application& app) : PlaneFrameDataWindow(app)
{
    setClientSize(7560, 3960);
    Frame1.move(120, 120, 7320, 3060);
    Frame1.setCaption("Dados dos pilares");
    rotuloDados(Label1, 240, 300, 6840, kDicaSetas);
    rotuloDados(Label2, 240, 720, 2880, "Altura dos andares");
    preparaGradePortico(Grade1, "Andar|     H (m)     ", 1, Teclas::Decimal);
    Grade1.move(240, 1020, 2280, kGridHeight);
    // The clear button is passed first and the repeat button second, in every botoesLinha call
    // here. The Click handlers below have to follow that order, since the button numbers do not
    // show it.
    botoesLinha(Command3, Command1, 2640, 1020);
    rotuloDados(Label3, 3240, 720, 3840, "Área e inércia da seção transversal");
    preparaGradePortico(Grade2, "Pilar|  Área (cm2)  | Inércia (cm4)", 1, Teclas::Decimal);
    Grade2.move(3240, 1020, 3360, kGridHeight);
    botoesLinha(Command4, Command5, 6720, 1020);
    botaoOk(Command2, 3052, 3300);

    // The lists {1} and {1, 2} name the grid columns the buttons act on; column 0 holds the row
    // label and stays out of them.
    Command1.Click = [this] { repeteLinhaPortico(Grade1, vigas(), {1}); };
    Command3.Click = [this] { limpaLinhaPortico(Grade1, vigas(), {1}); };
    Command5.Click = [this] { repeteLinhaPortico(Grade2, pilares(), {1, 2}); };
    Command4.Click = [this] { limpaLinhaPortico(Grade2, pilares(), {1, 2}); };
    Command2.Click = [this] { Command2_Click(); };
}

void Form33b::Command2_Click()
{
    volta();
    habilita("Command4");  // "Vigas"
    // Cells are limited to 10 characters only on "&OK", so a longer text stays whole while the
    // window is open. This happens within the same handler, before the user can start the next
    // step.
    cortaCelulasPortico(Grade1, 10);
    cortaCelulasPortico(Grade2, 10);
}

// ---------------------------------------------------------------------------------------------
Form33c::Form33c(ui::Application& app) : PlaneFrameDataWindow(app)
{
    setClientSize(11040, 3960);
    Frame1.move(120, 120, 10800, 3060);
    Frame1.setCaption("Dados das vigas");
    rotuloDados(Label1, 240, 300, 6840, kDicaSetas);
    rotuloDados(Label2, 240, 720, 2400, "Distância entre pilares");
    preparaGradePortico(Grade1, "Vão|     L (m)     ", 1, Teclas::Decimal);
    Grade1.move(240, 1020, 2160, kGridHeight);
    botoesLinha(Command3, Command4, 2520, 1020);
    rotuloDados(Label3, 3120, 720, 3840, "Área e inércia da seção transversal");
    preparaGradePortico(Grade2, "Viga|  Área (cm2)  | Inércia (cm4)", 1, Teclas::Decimal);
    Grade2.move(3120, 1020, 3360, kGridHeight);
    botoesLinha(Command1, Command5, 6600, 1020);
    rotuloDados(Label4, 7200, 540, 3480, "Rotação adicional nas ligações com os pilares", 435);
    rotuloDados(Label5, 7200, 2580, 3480, "Percentual de redistribuição (entre 0 e 90): ", 435);
    preparaGradePortico(Grade3, " Viga |     %     ", 1, Teclas::Decimal);
    Grade3.setToolTipText("Percentual de redução da rigidez rotacional das vigas");
    Grade3.move(7200, 1020, 2520, kGridHeight);
    botoesLinha(Command7, Command6, 9840, 1020);
    botaoOk(Command2, 4792, 3300);

    // p column lines enclose p - 1 bays: with p = 4 the buttons of this grid work on 3 rows.
    Command4.Click = [this] { repeteLinhaPortico(Grade1, pilares() - 1, {1}); };
    Command3.Click = [this] { limpaLinhaPortico(Grade1, pilares() - 1, {1}); };
    Command5.Click = [this] { repeteLinhaPortico(Grade2, vigas(), {1, 2}); };
    Command1.Click = [this] { limpaLinhaPortico(Grade2, vigas(), {1, 2}); };
    // The false is written out only to reach the last argument, which holds repeated percentages
    // to the same 6 characters that "&OK" applies.
    Command6.Click = [this] { repeteLinhaPortico(Grade3, vigas(), {1}, false, kMaxPercentChars); };
    Command7.Click = [this] { limpaLinhaPortico(Grade3, vigas(), {1}); };
    Command2.Click = [this] { Command2_Click(); };
}

void Form33c::Command2_Click()
{
    volta();
    habilita("Command10");  // "Cargas"
    // In the step-by-step path the storey heights were closed in Form33b before the beam button
    // opened, so with the spans the drawing now has both dimensions of the frame.
    habilita("Command12");  // "Ver desenho"
    cortaCelulasPortico(Grade1, kMaxCellChars);
    cortaCelulasPortico(Grade2, kMaxCellChars);
    cortaCelulasPortico(Grade3, kMaxPercentChars);
}

// ---------------------------------------------------------------------------------------------
Form33d::Form33d(ui::Application& app) : PlaneFrameDataWindow(app)
{
    setClientSize(7440, 4680);
    Frame1.move(120, 120, 3480, 2160);
    Frame1.setCaption("Forças horizontais nos níveis das vigas");
    preparaGradePortico(Grade1, "Viga| Força (kN) ", 1, Teclas::DecimalComSinal);
    Grade1.move(240, 360, 2280, kGridHeight);
    botoesLinha(Command3, Command4, 2760, 360);
    Frame3.move(3840, 120, 3480, 2160);
    Frame3.setCaption("Carga vertical nos níveis das vigas");
    preparaGradePortico(Grade2, "Viga| Força (kN) ", 1, Teclas::DecimalComSinal);
    // Same position as Grade1, without overlap, because coordinates count from the containing
    // frame and this grid lies in Frame3.
    Grade2.move(240, 360, 2280, kGridHeight);
    botoesLinha(Command1, Command5, 2760, 360);
    rotuloDados(Label1, 240, 2400, 7080, "Todas as forças devem ser fornecidas com seus valores de cálculo");
    rotuloDados(Label2, 240, 2700, 7080, kDicaSetas);
    Frame2.move(120, 3060, 3480, 735);
    Frame2.setCaption("Não linearidade geométrica (P-delta)");
    // Option2 is "Não" and Option1 is "Sim" here, the reverse of Form33i; code that reads these
    // options has to keep the two windows apart.
    Option2.move(240, 330, 1200, 255);
    Option2.setCaption("Não");
    Option1.move(1680, 330, 1200, 255);
    Option1.setCaption("Sim");
    Option2.setValue(true);
    Command12.move(3840, 3180, 3480, 495);
    Command12.setCaption("Ver carregamento horizontal");
    Command12.setToolTipText("Ver o desenho do pórtico com as forças horizontais");
    botaoOk(Command2, 2992, 4020);

    // Both grids accept signed decimals, and their four row-button calls pass true to match. The
    // unsigned grids leave that argument out or pass false.
    Command4.Click = [this] { repeteLinhaPortico(Grade1, vigas(), {1}, true); };
    Command3.Click = [this] { limpaLinhaPortico(Grade1, vigas(), {1}, true); };
    Command5.Click = [this] { repeteLinhaPortico(Grade2, vigas(), {1}, true); };
    Command1.Click = [this] { limpaLinhaPortico(Grade2, vigas(), {1}, true); };
    Command12.Click = [this] {
        // The horizontal-load drawing; this window stays enabled.
        this->app().form<Form33g>().desenha();
    };
    Command2.Click = [this] { Command2_Click(); };
}

void Form33d::Command2_Click()
{
    volta();
    // The load drawing can still be open, because this window stays enabled while it shows.
    // Unloading it here keeps a picture of earlier forces from remaining after the loads are
    // closed.
    app().unload("Form33g");
    cortaCelulasPortico(Grade1, 10);
    cortaCelulasPortico(Grade2, 10);
    habilita("Command1");  // "Alvenaria"
}

// ---------------------------------------------------------------------------------------------
Form33i::Form33i(ui::Application& app) : PlaneFrameDataWindow(app)
{
    setClientSize(9600, 5400);
    Frame1.move(120, 120, 2880, 735);
    Frame1.setCaption("Considera alvenaria?");
    Option1.move(240, 330, 1080, 255);
    Option1.setCaption("Não");
    Option2.move(1560, 330, 1080, 255);
    Option2.setCaption("Sim");
    Option1.setValue(true);
    Frame2.move(120, 1020, 2880, 735);
    Frame2.setCaption("Painéis");
    Option4.move(240, 330, 1080, 255);
    Option4.setCaption("Todos");
    Option3.move(1440, 330, 1320, 255);
    Option3.setCaption("Selecionar");
    Option4.setValue(true);
    Frame3.move(120, 1920, 4080, 2760);
    Frame3.setCaption("Selecionar os painéis");
    Frame3.setToolTipText("Desconsiderar painéis com aberturas");
    rotuloDados(Label1, 240, 300, 3600, "Valor = 0 sem painel");
    rotuloDados(Label2, 240, 540, 3600, "Valor = 1 com painel");
    rotuloDados(Label3, 240, 780, 3600, "Painel com aberturas: Valor = 0");
    // Columns 0 and 1 identify the panel by level and bay, and only column 2 is typed, hence two
    // label columns instead of one.
    preparaGradePortico(Grade1, " Andar  |   Vão    |   Valor  ", 2, Teclas::Painel);
    Grade1.move(240, 1140, 3600, kGridHeight);
    Frame4.move(4320, 120, 5160, 2880);
    Frame4.setCaption("Propriedades da alvenaria");
    Frame4.setToolTipText("Consultar as normas sobre alvenaria estrutural");
    // Sets up one labelled property box. The key filter stored in the box outlives this lambda, so
    // it captures the window alone and none of the parameters.
    auto campo = [this](ui::Label& l, ui::TextBox& t, double top, const char* caption, const char* text) {
        rotuloDados(l, 120, top, 4080, caption, 435);
        l.setAlignment(ui::Alignment::Right);
        t.move(4260, top, 735, 285);
        // The five characters include the decimal separator, so "12.75" just fits.
        t.setMaxLength(5);
        t.setAlignment(ui::Alignment::Center);
        t.setText(text);
        t.KeyPress = [this](int& k) { app::filterKey(this->app(), k, shared::FiltraDecimal); };
    };
    campo(Label4, Text4, 360, "Espessura das paredes (cm) = ", "12");
    campo(Label5, Text1, 840, "Módulo de elasticidade Ea (MPa) =", "");
    campo(Label6, Text2, 1320, "Resistência característica à compressão simples fk (MPa) = ", "");
    rotuloDados(Label7, 120, 1920, 3360, "Resistência média da argamassa (MPa) =");
    List1.move(3600, 1860, 1395, 840);
    // The order gives the list indexes: the first item is index 0, the one Form_Load selects.
    for (std::string_view item : {kArgamassaFraca, kArgamassaMedia, kArgamassaForte})
        List1.addItem(std::string(item));
    botaoOk(Command2, 6232, 4560);

    Option1.Click = [this] { mostraQuadros(); };
    Option2.Click = [this] { mostraQuadros(); };
    Option3.Click = [this] { mostraQuadros(); };
    Option4.Click = [this] { mostraQuadros(); };
    Command2.Click = [this] { Command2_Click(); };
    // The default options were set before the handlers were bound, so no click has adjusted the
    // frames yet; this call does it.
    mostraQuadros();
}

void Form33i::Form_Load()
{
    PlaneFrameDataWindow::Form_Load();
    mostraQuadros();
    // A load puts the mortar choice back to the first item, so a stored choice has to be set after
    // it. Hiding and showing the window does not pass through here.
    List1.setListIndex(0);
}

void Form33i::mostraQuadros()
{
    const bool sim = Option2.value();
    Frame2.setVisible(sim);
    Frame4.setVisible(sim);
    Frame3.setVisible(sim && Option3.value());
}

void Form33i::dispoePaineis(int p, int v)
{
    // A product below 0 (p = 0) leaves the header alone; the sizes come from two-digit boxes.
    const long long paineis = std::max(0LL, static_cast<long long>(p - 1) * v);
    app::layOutRows(Grade1, static_cast<int>(paineis), 3, false);
    if (paineis > 0)
        for (int i = 1; i <= v; ++i)
            for (int j = 1; j <= p - 1; ++j) {
                // Panels run bay by bay within each level, after the header in row 0. With p = 4
                // and v = 3, level 2, bay 1 is row (2 - 1) * 3 + 1 = 4 and the last panel is row
                // 9. Labels are rewritten on each call because a row's panel depends on p: with p
                // = 5, row 4 is level 1, bay 4.
                const int k = (i - 1) * (p - 1) + j;
                Grade1.setTextMatrix(k, 0, std::to_string(i));
                Grade1.setTextMatrix(k, 1, std::to_string(j));
            }
    // Each showing starts in the first data cell, as every data window does: the cell typed last,
    // kept while the window was hidden, took the first keys.
    celulaInicial(Grade1);
}

void Form33i::Command2_Click()
{
    volta();
    habilita("Command3");  // "&CALCULAR"
}

}  // namespace zirta::frames
