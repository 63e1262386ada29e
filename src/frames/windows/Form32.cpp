/*
 * Runs the main window of the module that distributes wind forces among bracing panels. The user
 * gives the building here, then opens Form32b for the panels and floor and Form32c for the wind;
 * leDados gathers all three into one input, the calculation runs, and the results are staged and
 * written together. Salvar and Abrir store and restore the same data through one shared list of
 * boxes, so their record order must agree. Buttons and the results frame follow the state: results
 * show only after a successful run, and are hidden again when a run starts or a file is shown.
 */
#include "frames/windows/Form32.h"

#include <cmath>

#include "app/GridEditing.h"
#include "app/ResultStaging.h"
#include "files/FileDialogs.h"
#include "files/ModuleDataFile.h"
#include "frames/windows/Form32b.h"
#include "frames/windows/Form32c.h"
#include "frames/windows/WindWindowParts.h"
#include "shared/KeyFilters.h"
#include "toolkit/ClassicText.h"

namespace zirta::frames {

using namespace ventowindow;

namespace {

// Used by both Salvar and Abrir, so that the two work under the same module key.
constexpr const char* kChaveVento = "Form32";

// Gives the three buttons of the left column one common size; only position and texts differ.
void botao(ui::CommandButton& b, double left, double top, const char* legenda, const char* dica)
{
    b.move(left, top, 2880, 495);
    b.setCaption(legenda);
    b.setToolTipText(dica);
}

// The number of panels as typed: the nearest integer, ties to even.
double numeroPaineis(const ui::TextBox& box) { return std::nearbyint(ui::val(box.text())); }

} // namespace

// Lays out the controls first and connects the events at the end. Nothing here touches the two
// data windows; their starting state is set in Form_Load.
Form32::Form32(ui::Application& app) : app::ModuleWindow(app)
{
    setCaption(" ZIRTA ");
    setClientSize(10200, 7200);
    setReportKey("Form32");
    setHelpDocument("C:/zirta/ajuda/Ajuda32.rtf");
    setSubWindows({"Form32b", "Form32c"});
    // The data windows come before this one in the list, and Form0b comes last.
    setUnloadOrder({"FormAjuda", "FormAbrir", "FormSalvar", "Form32b", "Form32c", "Form32", "Form0b"});

    Label1.move(120, app::kAlturaToolbar + 120, 9960, 300);
    Label1.setFontBold(true);
    Label1.setAlignment(ui::Alignment::Center);
    Label1.setCaption(" DISTRIBUIÇÃO DAS FORÇAS DO VENTO PARA OS PAINÉIS DE CONTRAVENTAMENTO");

    const double topo = app::kAlturaToolbar + 540;
    Frame1.move(120, topo, 4200, 2280);
    Frame1.setCaption("Dados gerais");
    // Places a label 30 units lower than the top given, so a label and a box of one row can share
    // the same top value. Inside this constructor the name hides ventowindow::rotulo.
    auto rotulo = [](ui::Label& l, double left, double top, double largura, const char* texto) {
        l.move(left, top + 30, largura, 255);
        l.setCaption(texto);
    };
    auto caixa = [](ui::TextBox& t, double top, const char* texto) {
        t.move(3000, top, 1000, 315);
        t.setText(texto);
    };
    rotulo(Label2, 120, 360, 2000, "Número de painéis:");
    rotulo(Label3, 2160, 360, 800, "n =");
    // The starting text is 4 panels; facade B and the height start empty and read as 0 until the
    // user types them.
    caixa(Text1, 360, "4");
    rotulo(Label4, 120, 840, 2000, "Fachadas:");
    rotulo(Label5, 2160, 840, 800, "A (m) =");
    caixa(Text2, 840, "10");
    rotulo(Label6, 2160, 1260, 800, "B (m) =");
    caixa(Text3, 1260, "");
    rotulo(Label7, 120, 1740, 2000, "Altura do edifício");
    rotulo(Label8, 2160, 1740, 800, "H (m) =");
    caixa(Text4, 1740, "");

    botao(Command8, 120, topo + 2400, "Dados do contraventamento", "Fornecer dados dos painéis de contraventamento");
    botao(Command4, 120, topo + 3000, "Dados do vento", "Fornecer parâmetros para cálculo do vento");
    botao(Command3, 120, topo + 3600, "&CALCULAR", "Resolver o sistema");
    setDefaultButton(&Command3);

    Frame5.move(4440, topo + 2400, 5640, 3180);
    Frame5.setCaption("FORÇA NOS PAINÉIS");
    Label9.move(120, 390, 1800, 255);
    Label9.setCaption("No nível  Z (m) =");
    Text5.move(1980, 360, 1000, 315);
    // Locked because it only repeats the floor level typed in Form32b; the calculation writes it
    // along with the forces.
    Text5.setLocked(true);
    // Written in full: the level as the user typed it, whatever its length.
    Text5.setWrittenInFull(true);
    Grade1.move(120, 840, 5400, 2220);
    Grade1.setFormatString("Painel|   Força (kN)   ");
    Grade1.setFixedCols(1);
    Grade1.setColWidth(0, 1200);
    Grade1.setColWidth(1, 2400);

    // Hidden stores for the two drag coefficients and the two drag forces. They are never shown
    // here, but the printed report reads its values from them, so they must stay even though they
    // look unused on screen.
    for (ui::TextBox* t : {&Text6, &Text7, &Text8, &Text9}) {
        t->move(0, 0, 900, 315);
        t->setVisible(false);
    }

    // The plan: x along facade A, y along facade B from the corner, panels 1, 2, 3 ... n and a
    // panel i at the angle alpha to x.
    Frame6.move(4440, topo, 5640, 2280);
    Frame6.setCaption("Geometria do sistema");
    // Vertical coordinates grow downwards, so the x axis lies at 1920, the bottom of the plan, and
    // the y axis rises from there to 300.
    Line1.setPoints(600, 1920, 4800, 1920);  // x axis, facade A
    Line2.setPoints(600, 1920, 600, 300);    // y axis, facade B
    Line3.setPoints(4500, 1920, 4500, 420);
    Line4.setPoints(600, 420, 4500, 420);
    Line5.setPoints(900, 1700, 1800, 1700);  // panel 1
    Line6.setPoints(4200, 1500, 4200, 700);  // panel 2
    Line7.setPoints(1200, 700, 2100, 700);   // panel 3
    // Runs 700 units to the right and 600 up, about 41 degrees from the dashed line that starts at
    // the same point.
    Line8.setPoints(2700, 1500, 3400, 900);  // panel i, inclined
    Line9.setPoints(2700, 1500, 3400, 1500); // the x direction at panel i, alpha measured from it
    Line9.setBorderStyle(2);
    // Each label clear of the line it names: "1" above panel 1, "i" to the upper left of panel i.
    ventowindow::rotulo(Label10, 4900, 1800, "x");
    ventowindow::rotulo(Label11, 300, 300, "y");
    ventowindow::rotulo(Label12, 2500, 1950, "A");
    ventowindow::rotulo(Label13, 300, 1100, "B");
    ventowindow::rotulo(Label14, 1300, 1460, "1");
    ventowindow::rotulo(Label15, 3900, 1000, "2");
    ventowindow::rotulo(Label16, 1600, 450, "3");
    ventowindow::rotulo(Label17, 3000, 600, "n");
    ventowindow::rotulo(Label18, 2780, 1080, "i");
    ventowindow::rotulo(Label19, 3120, 1290, "α");

    Command8.Click = [this] { Command8_Click(); };
    Command4.Click = [this] { Command4_Click(); };
    Command3.Click = [this] { CalculaForcasPaineis(); };
    // The panel count gets its own set-up for whole numbers, while the other three boxes use the
    // decimal filter. That filter receives the key by reference, so it can change or cancel it.
    app::caixaDeContagem(Text1);
    for (ui::TextBox* box : {&Text2, &Text3, &Text4})
        box->KeyPress = [this](int& k) { filtra(this->app(), k, shared::FiltraDecimal); };
}

// Puts the module in its starting state after the base class has loaded: no panels, no results,
// and calculating, saving and printing disabled.
void Form32::Form_Load()
{
    ModuleWindow::Form_Load();
    // Both data windows are loaded hidden: the panel grid with its heading row only, one blank in the
    // basic speed.
    app().form<Form32b>().Grade1.setRows(1);
    app().form<Form32c>().Text1.setText(" ");
    // Calculation stays off until there is data to work on; Abrir turns it on once a file has been
    // shown.
    Command3.setEnabled(false);
    Toolbar1.button("Salvar").setEnabled(false);
    Toolbar1.button("Imprimir").setEnabled(false);
    Frame5.setVisible(false);
}

// Checks the number of panels, then opens the panel window with a grid of that size.
void Form32::Command8_Click()
{
    app().hide("FormAjuda");
    const double n = numeroPaineis(Text1);
    // The test works on the rounded value: 0.5 rounds to 0 and is refused, 1.5 rounds to 2 and
    // passes. It comes before the window is disabled, so after a refusal the user can correct the
    // box at once.
    if (n < 1 || n > kMaxWindPanels) {
        app::showMessage(*this, makeWindMessage(n < 1 ? WindCheck::PanelCountBelowOne : WindCheck::PanelCountAbove50));
        Text1.setFocus();
        return;
    }
    const int linhas = static_cast<int>(n);
    // This window is disabled while the data window is in use, and this method does not enable it
    // again.
    setEnabled(false);
    auto& dados = static_cast<Form32b&>(app().show("Form32b"));
    ui::Grid& g = dados.Grade1;
    // The grid is laid out anew at each opening, so a changed panel count takes effect here and
    // not while it is being typed. The cursor then goes to the first data cell.
    app::layOutRows(g, linhas, g.cols());
    g.setRow(1);
    g.setCol(1);
}

void Form32::Command4_Click()
{
    app().hide("FormAjuda");
    setEnabled(false);
    app().show("Form32c");
}

// Collects the input without checking it; refusals come back from the calculation as stops. The
// panel count goes in as typed, unrounded, and apart from the rows, which follow the grid. The two
// can differ when the count was changed after the grid was laid out.
WindPanelsInput Form32::leDados()
{
    WindPanelsInput in;
    in.n = ui::val(Text1.text());
    in.A = ui::val(Text2.text());
    in.B = ui::val(Text3.text());
    in.H = ui::val(Text4.text());
    const Form32b& b = app().form<Form32b>();
    // Row 0 is the heading. A grid with only that row yields no panels, and a column the grid
    // lacks counts as 0.
    for (int r = 1; r < b.Grade1.rows(); ++r) {
        auto cell = [&](int c) { return c < b.Grade1.cols() ? ui::val(b.Grade1.textMatrix(r, c)) : 0.0; };
        in.rows.push_back({cell(1), cell(2), cell(3), cell(4)});
    }
    in.Z = ui::val(b.Text1.text());
    in.hi = ui::val(b.Text2.text());
    in.hs = ui::val(b.Text3.text());
    const Form32c& c = app().form<Form32c>();
    in.Vo = ui::val(c.Text1.text());
    in.theta = ui::val(c.Text2.text());
    in.S1 = ui::val(c.Text3.text());
    in.S3 = ui::val(c.Text4.text());
    in.category = static_cast<int>(ui::valSelected(c.List1.items(), c.List1.listIndex()));
    in.buildingClass = c.List2.text();
    // Typed coefficients are tested first, then high turbulence; low turbulence is what remains
    // when neither option is set.
    in.source = c.Option3.value()   ? DragCoefficientSource::Typed
                : c.Option2.value() ? DragCoefficientSource::HighTurbulence
                                    : DragCoefficientSource::LowTurbulence;
    in.typedCax = ui::val(c.Text5.text());
    in.typedCay = ui::val(c.Text6.text());
    in.eaPercent = ui::val(c.List3.text());
    in.ebPercent = ui::val(c.List4.text());
    return in;
}

void Form32::CalculaForcasPaineis()
{
    // Hidden before anything else, so a run that stops early does not leave earlier forces on
    // view.
    Frame5.setVisible(false);
    const WindPanelsRun run = frames::CalculaForcasPaineis(leDados());
    // Leaves as soon as a stop has been shown. The test on the result that follows guards the
    // dereference, since a run may carry no result.
    if (app::showStops(*this, run.stops))
        return;
    if (!run.result)
        return;
    const WindPanelsResult& r = *run.result;
    // The coefficients, drag forces and panel forces are written together, so the report never shows
    // the coefficients of one run beside the forces of another; results whose text cannot stand
    // whole (a floor level of 1E+308 gives forces of 66 digits) are refused as the run refuses
    // results that are not finite. The level is the user's own text, echoed as typed.
    using app::Grandeza;
    app::EscritaDeResultados escrita(*this);
    escrita.caixa(Text6, ui::ArredondaResultado(r.Cax), Grandeza::Medida);
    escrita.caixa(Text7, ui::ArredondaResultado(r.Cay), Grandeza::Medida);
    escrita.caixa(Text8, ui::ArredondaResultado(r.Fx), Grandeza::Esforco);
    escrita.caixa(Text9, ui::ArredondaResultado(r.Fy), Grandeza::Esforco);
    // The resizing is queued ahead of the cells because their rows must exist when they are
    // written. With n = 4 the grid gets 5 rows, one of them the heading.
    escrita.acao([this, n = r.n] {
        Grade1.setRows(n + 1);
        Grade1.setColAlignment(0, ui::GridAlignment::Center);
        Grade1.setColAlignment(1, ui::GridAlignment::Center);
    });
    // Panels count from 1 and the force vector from 0, so row 1 takes element 0.
    for (int i = 1; i <= r.n; ++i) {
        escrita.celula(Grade1, i, 0, std::to_string(i), Grandeza::Contagem);
        escrita.celula(Grade1, i, 1, ui::ArredondaResultado(r.panelForces[static_cast<std::size_t>(i - 1)]),
                       Grandeza::Esforco);
    }
    escrita.caixa(Text5, app().form<Form32b>().Text1.text(), Grandeza::Eco);
    // On refusal the method leaves before saving, printing and the results frame are turned on.
    if (!escrita.grava(makeWindMessage(WindCheck::ResultTooLarge)))
        return;
    Toolbar1.button("Salvar").setEnabled(true);
    Toolbar1.button("Imprimir").setEnabled(true);
    Frame5.setVisible(true);
}

// ---------------------------------------------------------------------------------------------
// Module data file: Text1 to Text4; the number of panel rows, then K, x, y, alpha of each row; Z, hi,
// hs; the six wind boxes; the selected index of List1 to List4; the coefficient option.

DadosArquivoVento leArquivoVento(files::ModuleDataReader& in, const CaixasArquivoVento& caixas)
{
    // Reads the records strictly in the order Salvar writes them; moving one line here requires
    // the same move there. Everything goes into a plain structure, so no control changes while the
    // file is still being read.
    DadosArquivoVento d;
    d.caixas = in.caixas(caixas.modulo);
    constexpr std::size_t celula = Form32b::kMaxCellChars;
    // Accepts from 0 to kMaxWindPanels rows of four cells, each limited to the length that the
    // grid of Form32b allows.
    d.paineis = in.grade(0, kMaxWindPanels, {celula, celula, celula, celula});
    d.piso = in.caixas(caixas.piso);
    d.vento = in.caixas(caixas.vento);
    for (std::size_t k = 0; k < caixas.listas.size(); ++k)
        d.listas[k] = in.indiceDaLista(*caixas.listas[k]);
    d.opcao = in.opcaoDoGrupo(3);
    return d;
}

// The one list of boxes and lists that make up a data file. The order inside each group is the
// order in the record, so a reordering changes the file format for saving and opening alike.
CaixasArquivoVento Form32::caixasDoArquivo()
{
    Form32b& b = app().form<Form32b>();
    Form32c& c = app().form<Form32c>();
    return {{&Text1, &Text2, &Text3, &Text4},
            {&b.Text1, &b.Text2, &b.Text3},
            {&c.Text1, &c.Text2, &c.Text3, &c.Text4, &c.Text5, &c.Text6},
            {&c.List1, &c.List2, &c.List3, &c.List4}};
}

void Form32::Salvar()
{
    // The window is disabled while the file dialog is in use; the callback enables it again
    // whatever result it receives.
    setEnabled(false);
    auto volta = [this](const files::ResultadoDialogo&) { setEnabled(true); };
    files::salvarArquivo(app(), kChaveVento, [this](files::ModuleDataWriter& out) {
        const CaixasArquivoVento caixas = caixasDoArquivo();
        out.registro(files::textosDe(caixas.modulo));
        const Form32b& b = app().form<Form32b>();
        // The row count goes before the rows so that the reader knows how many follow. It is taken
        // from the grid and not from the typed panel count.
        out.registro({static_cast<double>(b.Grade1.rows() - 1)});
        for (int r = 1; r < b.Grade1.rows(); ++r) {
            // Each row is written with exactly four cells, with empty text for a column the grid
            // lacks, which keeps the record length fixed.
            std::vector<ui::WriteItem> celulas;
            for (int c = 1; c <= 4; ++c)
                celulas.emplace_back(c < b.Grade1.cols() ? b.Grade1.textMatrix(r, c) : std::string());
            out.registro(celulas);
        }
        out.registro(files::textosDe(caixas.piso));
        out.registro(files::textosDe(caixas.vento));
        const Form32c& c = app().form<Form32c>();
        out.registro({static_cast<double>(c.List1.listIndex()), static_cast<double>(c.List2.listIndex()),
                      static_cast<double>(c.List3.listIndex()), static_cast<double>(c.List4.listIndex())});
        // The option is stored as 1, 2 or 3, with 1 standing for neither of the other two; Abrir
        // maps the numbers back.
        out.registro({static_cast<double>(c.Option3.value() ? 3 : c.Option2.value() ? 2 : 1)});
    }, volta);
}

// Opens a file in two steps: the first function reads all records, and the action it returns fills
// the windows.
void Form32::Abrir()
{
    setEnabled(false);
    auto volta = [this](const files::ResultadoDialogo&) { setEnabled(true); };
    files::abrirArquivo(app(), kChaveVento, [this](files::ModuleDataReader& in) -> files::MostraRegistros {
        const CaixasArquivoVento caixas = caixasDoArquivo();
        DadosArquivoVento d = leArquivoVento(in, caixas);
        // The action owns copies of the pointer lists and the data, because the locals of the
        // reading function are gone by the time it runs.
        return [this, caixas, d = std::move(d)] {
            files::mostraTextos(caixas.modulo, d.caixas);
            Form32b& b = app().form<Form32b>();
            const int linhas = static_cast<int>(d.paineis.size());
            // The rows must be laid out before the cells are filled. The data vector counts from
            // 0, so grid cell (1, 1) takes element [0][0].
            app::layOutRows(b.Grade1, linhas, b.Grade1.cols());
            for (int r = 1; r <= linhas; ++r) {
                for (int c = 1; c <= 4; ++c)
                    b.Grade1.setTextMatrix(r, c, d.paineis[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(c - 1)]);
            }
            files::mostraTextos(caixas.piso, d.piso);
            files::mostraTextos(caixas.vento, d.vento);
            Form32c& c = app().form<Form32c>();
            // Same order as the lists in caixasDoArquivo, since the stored indices are matched by
            // position.
            ui::ListBox* listas[] = {&c.List1, &c.List2, &c.List3, &c.List4};
            for (std::size_t k = 0; k < 4; ++k)
                listas[k]->setListIndex(d.listas[k]);
            (d.opcao == 3 ? c.Option3 : d.opcao == 2 ? c.Option2 : c.Option1).setValue(true);
            // Called after the option is set, and with true only for typed coefficients, so the
            // wind window agrees with the restored choice.
            c.mostraCoeficientes(d.opcao == 3);
            // Any results on view belong to the earlier data, so they are hidden, and the
            // calculation is enabled for the data just loaded.
            Frame5.setVisible(false);
            Command3.setEnabled(true);
        };
    }, volta);
}

}  // namespace zirta::frames
