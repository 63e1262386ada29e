/*
 * Sizes the reinforcement of polygonal column sections under oblique bending with axial force,
 * through the data window Form16 and its coordinate window Form16b. Form16 checks the two counts,
 * disables itself and opens Form16b, whose button enables it again. The coordinates live in the
 * two grids of Form16b, which calculation, drawing, saving and opening all reach through
 * coordenadas(), so that window must stay loaded, hidden or not, for them to last. A calculation
 * stages its results and messages and lets them out together; a complete one enables saving and
 * printing.
 */
#include "columns/windows/ObliqueBendingWindows.h"

#include <cmath>
#include <string>

#include "columns/windows/SectionDrawingWindow.h"
#include "app/FormParts.h"
#include "app/ResultStaging.h"
#include "app/GridEditing.h"
#include "files/FileDialogs.h"
#include "files/ModuleDataFile.h"
#include "shared/KeyFilters.h"
#include "toolkit/ClassicText.h"

namespace zirta::columns {

namespace {

constexpr const char* kChaveArquivo = "Form16";
// Largest row count of a coordinate grid in a data file: 299 data rows and the heading.
constexpr int kMaxLinhasArquivo = 300;

// The look of boxes and labels shared by every module window.
using app::gammaLabel;
using app::inputBox;
using app::resultBox;

void fieldLabel(ui::Label& label, double left, double top, double width, const char* caption)
{
    label.move(left, top, width, 255);
    label.setCaption(caption);
    label.setBackStyle(0);
}

// The format text has three parts split by bars, one for each of the columns 0 to 2 given a width
// here: the number, X and Y.
void gridLayout(ui::Grid& g, const char* format)
{
    g.setFormatString(format);
    g.setFixedCols(1);
    g.setColWidth(0, 900);
    g.setColWidth(1, 1200);
    g.setColWidth(2, 1200);
}

} // namespace

// ---------------------------------------------------------------------------------------------
Form16b::Form16b(ui::Application& app) : ui::Form(app)
{
    setCaption(" ZIRTA");
    setBorderStyle(ui::BorderStyle::FixedSingle);
    // Left only through "&OK".
    setControlBox(false);
    setMinButton(false);
    setMaxButton(false);
    setClientSize(8400, 5400);

    Frame1.move(240, 240, 7920, 3960);
    Frame1.setCaption("Coordenadas da seção");
    fieldLabel(Label3, 240, 360, 3600, "Coordenadas dos vértices da seção");
    Grade1.move(240, 720, 3600, 3000);
    gridLayout(Grade1, "Vértice|   X (cm)  |   Y (cm)  ");
    fieldLabel(Label4, 4080, 360, 3600, "Coordenadas das barras de aço");
    Grade2.move(4080, 720, 3600, 3000);
    gridLayout(Grade2, "Barra|   X (cm)  |   Y (cm)  ");
    fieldLabel(Label2, 240, 4320, 7920, "Utilize as setas do teclado para se deslocar dentro das grades");
    Label2.setAlignment(ui::Alignment::Center);
    Command2.move(3480, 4740, 1455, 495);
    Command2.setCaption("&OK");
    Command2.setToolTipText("Volta para o dimensionamento");
    // No default button: Enter in a grid is a key the decimal filter refuses (a beep), not a way out
    // of the window half-way through the coordinates.
    Grade1.setTabIndex(0);

    for (ui::Grid* g : {&Grade1, &Grade2})
        app::editCells(*g, {.filter = shared::FiltraDecimalComSinal});
    Command2.Click = [this] { Command2_Click(); };
}

void Form16b::Form_Load()
{
    app().hide("FormAjuda");
    centre();
}

void Form16b::numera(ui::Grid& g, int n) { app::layOutRows(g, n, 3); }

// Both counts must be at least 1, because row 1 of each grid is made current; Command3_Click lets
// through no fewer than 3 vertices and 1 bar.
void Form16b::abreCoordenadas(int nv, int nb)
{
    show();
    numera(Grade1, nv);
    numera(Grade2, nb);
    for (ui::Grid* g : {&Grade1, &Grade2}) {
        g->setRow(1);
        g->setCol(1);
    }
    Grade1.setFocus();
}

// Gives Form16 back and hides this window without unloading it, so the grids keep the coordinates
// for the calculation. The cut spares the number column and works on X and Y: a ten-character
// "12.3456789" becomes "12.34567", while a text of nine characters stays whole.
void Form16b::Command2_Click()
{
    if (ui::Form* owner = app().find("Form16"))
        owner->setEnabled(true);
    hide();
    // A coordinate keeps at most nine characters; a longer text is cut to eight.
    for (ui::Grid* g : {&Grade1, &Grade2})
        app::cutCells(*g, 1, kMaxCellChars, kCutCellChars);
}

// ---------------------------------------------------------------------------------------------
Form16::Form16(ui::Application& a) : app::ModuleWindow(a)
{
    setCaption(" ZIRTA ");
    setBorderStyle(ui::BorderStyle::FixedSingle);
    setMaxButton(false);
    setClientSize(10800, 6120);
    setReportKey("Form16");
    setHelpDocument("C:/zirta/ajuda/Ajuda16.rtf");
    setUnloadOrder({"Form16b", "Form12c", "FormAjuda", "FormAbrir", "FormSalvar", "Form16", "Form0b"});

    Label34.move(120, 540, 10560, 300);
    Label34.setCaption(
        " DIMENSIONAMENTO À FLEXO-COMPRESSÃO OBLÍQUA DE SEÇÕES POLIGONAIS COM DOIS EIXOS DE SIMETRIA");
    Label34.setFontName("Arial");
    Label34.setFontSize(8);
    Label34.setFontBold(true);
    Label34.setBorderStyle(1);

    for (ui::Frame* f : {&Frame1, &Frame2, &Frame3, &Frame4, &Frame5})
        f->setFontBold(true);

    Frame1.move(120, 960, 4200, 780);
    Frame1.setCaption("Materiais");
    // Three label-and-box pairs in one row of the 4200-twip frame: each label a row's margin in
    // from what stands left of it, each box three pixels clear of its label's text.
    fieldLabel(Label1, 120, 390, 840, "fck (MPa)=");
    // The label ends at 120 + 840 = 960 and three pixels of 15 twips put the box at 1005. The box
    // ends at 1335, and the next label starts 105 twips on, at 1440. The third box ends at 4125,
    // still inside the frame.
    inputBox(Text1, 1005, 360, 330, 2, "20");
    fieldLabel(Label2, 1440, 390, 840, "fyk (MPa)=");
    inputBox(Text2, 2325, 360, 420, 3, "500");
    fieldLabel(Label3, 2850, 390, 810, "Es (GPa)=");
    inputBox(Text3, 3705, 360, 420, 3, "200");

    Frame2.move(4440, 960, 3480, 780);
    Frame2.setCaption("Coeficientes parciais");
    gammaLabel(Label4, Label5, Label6, 180, 390, "c");
    inputBox(Text13, 720, 360, 480, 4, "1.4");
    gammaLabel(Label7, Label8, Label9, 1320, 390, "s");
    inputBox(Text14, 1860, 360, 480, 4, "1.15");
    gammaLabel(Label10, Label11, Label12, 2460, 390, "f");
    inputBox(Text15, 3000, 360, 420, 4, "1.4");

    Frame3.move(120, 1860, 7800, 780);
    Frame3.setCaption("Dados da seção");
    fieldLabel(Label13, 120, 390, 2520, "Número de vértices da seção=");
    inputBox(Text4, 2640, 360, 600, 3, "4");
    fieldLabel(Label14, 3840, 390, 2280, "Número de barras de aço=");
    inputBox(Text5, 6120, 360, 600, 3, "6");

    Frame4.move(120, 2760, 7800, 780);
    Frame4.setCaption("Esforços solicitantes de serviço");
    fieldLabel(Label15, 120, 390, 840, "Nk (kN)=");
    inputBox(Text6, 960, 360, 1200, 8, "");
    fieldLabel(Label16, 2460, 390, 1020, "Mxk (kNm)=");
    inputBox(Text7, 3480, 360, 1200, 8, "");
    fieldLabel(Label17, 5040, 390, 1020, "Myk (kNm)=");
    inputBox(Text8, 6060, 360, 1200, 8, "");

    Frame5.move(120, 3660, 7800, 2160);
    Frame5.setCaption("RESPOSTA");
    fieldLabel(Label18, 240, 390, 2160, "Área de aço calculada =");
    resultBox(Text9, 2400, 360, 1200);
    fieldLabel(Label19, 3720, 390, 480, "cm2");
    fieldLabel(Label20, 240, 810, 2160, "Armadura mínima=");
    resultBox(Text10, 2400, 780, 1200);
    fieldLabel(Label21, 3720, 810, 480, "cm2");
    fieldLabel(Label22, 240, 1230, 2160, "SOLUÇÃO:");
    resultBox(Text11, 2400, 1200, 600);
    fieldLabel(Label23, 3120, 1230, 960, "barras de ");
    resultBox(Text12, 4080, 1200, 720);
    fieldLabel(Label24, 4920, 1230, 480, "mm");
    fieldLabel(Label25, 240, 1650, 2160, "Armadura existente =");
    resultBox(Text19, 2400, 1620, 1200);
    fieldLabel(Label26, 3720, 1650, 480, "cm2");

    Line1.setPoints(7980, 960, 7980, 5820);
    Command3.move(8100, 1200, 2580, 735);
    Command3.setCaption("Entrar com as coordenadas");
    Command3.setToolTipText("Fornecer coordenadas dos vértices e das barras da armadura");
    Command5.move(8100, 2400, 2580, 735);
    Command5.setCaption("Ver seção");
    Command5.setStyle(1);
    Command5.setPicture("secao");
    Command5.setToolTipText("Ver um desenho da seção com as armaduras");
    Command4.move(8100, 3600, 2580, 735);
    Command4.setCaption("&CALCULAR");
    Command4.setToolTipText("Realizar o dimensionamento");
    setDefaultButton(&Command4);
    // Serves as the progress display: it stays hidden, and out of the tab order, until
    // Command4_Click gives it a caption and shows it during a run.
    Command11.move(8100, 4800, 2580, 495);
    Command11.setVisible(false);

    // Reading order: fck, fyk, Es, the gammas, the counts, the forces, the results below them, then
    // the three buttons of the column on the right.
    setTabOrder({&Text1, &Text2, &Text3, &Text13, &Text14, &Text15, &Text4, &Text5, &Text6, &Text7, &Text8,
                 &Text9, &Text10, &Text11, &Text12, &Text19, &Command3, &Command5, &Command4});

    // Digits only in the counts; digits and the point elsewhere (a comma becomes a point).
    for (ui::TextBox* b : {&Text4, &Text5})
        app::caixaDeContagem(*b);
    for (ui::TextBox* b : {&Text1, &Text2, &Text3, &Text6, &Text7, &Text8, &Text13, &Text14, &Text15})
        b->KeyPress = [this](int& k) { app::filterKey(app(), k, shared::FiltraDecimal); };
    Command3.Click = [this] { Command3_Click(); };
    Command4.Click = [this] { Command4_Click(); };
    Command5.Click = [this] { Command5_Click(); };
}

// Loads the window if need be but does not show it. The cast to a reference throws std::bad_cast
// if the form under this name is of another type.
Form16b& Form16::coordenadas() { return dynamic_cast<Form16b&>(app().load("Form16b")); }

void Form16::Form_Load()
{
    ModuleWindow::Form_Load();
    // The coordinate window is loaded hidden with the heading rows only.
    Form16b& c = coordenadas();
    // One row means no coordinates yet: the loops of leEntrada start at row 1 and then add
    // nothing.
    c.Grade1.setRows(1);
    c.Grade2.setRows(1);
    app::copyMaterials(app(), Text1, Text2, Text3);
    // Both stay off until Command4_Click ends a complete run.
    Toolbar1.button("Salvar").setEnabled(false);
    Toolbar1.button("Imprimir").setEnabled(false);
}

// Takes one snapshot of boxes and grids for the checks, the calculation and the drawing. The typed
// counts and the grid row counts travel separately, since a count can be edited after the grid was
// laid out. Row counts include the heading: 4 vertices give vertexGridRows = 5 and four entries in
// xv and yv.
ObliqueInput Form16::leEntrada()
{
    ObliqueInput in;
    in.fck = ui::val(Text1.text());
    in.fyk = ui::val(Text2.text());
    in.es = ui::val(Text3.text());
    in.nv = ui::val(Text4.text());
    in.nb = ui::val(Text5.text());
    in.nk = ui::val(Text6.text());
    in.mxk = ui::val(Text7.text());
    in.myk = ui::val(Text8.text());
    in.gammaC = ui::val(Text13.text());
    in.gammaS = ui::val(Text14.text());
    in.gammaF = ui::val(Text15.text());
    Form16b& c = coordenadas();
    in.vertexGridRows = c.Grade1.rows();
    in.barGridRows = c.Grade2.rows();
    for (int r = 1; r < c.Grade1.rows(); ++r) {
        in.xv.push_back(ui::val(c.Grade1.textMatrix(r, 1)));
        in.yv.push_back(ui::val(c.Grade1.textMatrix(r, 2)));
    }
    for (int r = 1; r < c.Grade2.rows(); ++r) {
        in.xb.push_back(ui::val(c.Grade2.textMatrix(r, 1)));
        in.yb.push_back(ui::val(c.Grade2.textMatrix(r, 2)));
    }
    return in;
}

// True means that a stop was found and the caller must return.
bool Form16::showStops(const std::vector<ColumnMessage>& stops)
{
    return app::showStops(*this, stops) != nullptr;
}

// The tests form one chain, so at most one stop is raised, vertices before bars: 2 vertices and 0
// bars report only the vertices.
void Form16::Command3_Click()
{
    app().hide("FormAjuda");
    const int nv = contagemObliqua(ui::val(Text4.text()));
    const int nb = contagemObliqua(ui::val(Text5.text()));
    ColumnSteps s;
    if (nv < 3)
        s.stop(ColumnCheckId::ObliqueVerticesBelow3, "Text4");
    else if (nv > kObliqueMaxVertices)
        s.stop(ColumnCheckId::ObliqueVerticesAbove299, "Text4");
    else if (nb <= 0)
        s.stop(ColumnCheckId::ObliqueBarsNotPositive, "Text5");
    else if (nb > kObliqueMaxBars)
        s.stop(ColumnCheckId::ObliqueBarsAbove299, "Text5");
    if (showStops(s.list.stops))
        return;
    // Disabled while the grids are open, so the counts they were laid out for cannot be edited
    // meanwhile; Form16b::Command2_Click enables the window again.
    setEnabled(false);
    coordenadas().abreCoordenadas(nv, nb);
}

void Form16::Command4_Click()
{
    // Blanked before the checks, so a run that is stopped leaves no earlier results beside the new
    // data.
    for (ui::TextBox* b : {&Text9, &Text10, &Text11, &Text12, &Text19})
        b->setText(" ");
    const ObliqueInput in = leEntrada();
    const ColumnCheckList checks = checkObliqueBending(in);
    // The reading of the coordinates leaves each grid on its last row, column 2.
    const bool leu = !checks.blocked() || checks.stops.back().id == ColumnCheckId::NkNegative ||
                     checks.stops.back().id == ColumnCheckId::ObliqueMxkNegative ||
                     checks.stops.back().id == ColumnCheckId::ObliqueMykNegative ||
                     checks.stops.back().id == ColumnCheckId::GammaBelow1;
    // True when nothing blocks the run, or when the last stop is one of the four on forces and
    // gammas. A grid of 5 rows ends on row 4; one with only its heading has no data row to select
    // and is left alone.
    if (leu) {
        Form16b& c = coordenadas();
        for (ui::Grid* g : {&c.Grade1, &c.Grade2})
            if (g->rows() > 1) {
                g->setRow(g->rows() - 1);
                g->setCol(2);
            }
    }
    if (showStops(checks.stops))
        return;
    const ObliqueResult r = dimensionaFlexaoObliqua(in);
    // Finite results too wide for their boxes (the report prints the boxes) are refused as areas that
    // are not numbers are, before any result or message of the run.
    using app::Grandeza;
    // From here to grava, boxes and actions are only queued, in the order in which they must
    // appear. Writing to a box directly in between would show it ahead of the messages, and even
    // in a run that is refused.
    app::EscritaDeResultados escrita(*this);
    // Shared by the message loop and the final results, so the same boxes may be staged more than
    // once. asMostrada is written as it stands, while asMin is rounded here.
    auto areas = [&] {
        escrita.caixa(Text9, ui::plainText(r.asMostrada), Grandeza::Medida);
        escrita.caixa(Text10, ui::ArredondaResultado(r.asMin), Grandeza::Medida);
    };
    auto barras = [&] {
        escrita.caixa(Text11, std::to_string(r.bars), Grandeza::Contagem);
        escrita.caixa(Text12, ui::plainText(r.diameter), Grandeza::Diametro);
    };
    escrita.acao([this] { Command11.setCaption("Calculando... Aguarde."); });
    // Each box over the window as the run has it then: the progress caption up from the accepted
    // section to the end of the area search, the results written before the box.
    for (std::size_t i = 0; i < r.messages.size(); ++i) {
        // telas runs parallel to messages: entry i says what the window shows under message i, so
        // it needs an entry for each message. With aguarde and areas set, the caption appears,
        // then the two areas, then the message.
        escrita.acao([this, aguarde = r.telas[i].aguarde] { Command11.setVisible(aguarde); });
        if (r.telas[i].areas)
            areas();
        if (r.telas[i].barras)
            barras();
        // The message is copied into the action, which runs later, when grava plays the queue.
        escrita.acao([this, m = r.messages[i]] { app::showRefusal(*this, m); });
    }
    // The last message may have left the caption up, so it is taken down before the final results.
    escrita.acao([this] { Command11.setVisible(false); });
    if (r.showAs)
        areas();
    if (r.showBars)
        barras();
    if (r.showAsEf)
        escrita.caixa(Text19, ui::ArredondaResultado(r.asEf), Grandeza::Medida);
    // A refused run returns here and so does not reach the lines that enable saving and printing.
    if (!escrita.grava(makeColumnMessage(ColumnCheckId::ResultsTooLarge)))
        return;
    if (r.complete) {
        Toolbar1.button("Salvar").setEnabled(true);
        Toolbar1.button("Imprimir").setEnabled(true);
    }
}

// Draws from the current fields and grids, so no calculation is needed first. The old picture is
// cleared before the checks, and the window is shown only after they pass: a stop leaves an empty
// canvas, not a drawing of other data.
void Form16::Command5_Click()
{
    if (!app().isRegistered("Form12c"))
        return;
    // Clearing the picture loads the drawing window hidden when it is not loaded.
    auto& desenho = dynamic_cast<Form12c&>(app().load("Form12c"));
    ui::Canvas& c = desenho.Picture1.canvas();
    c.cls();
    app().hide("FormAjuda");
    const DesenhoObliquo d = desenhaSecaoObliqua(leEntrada());
    if (showStops(d.stops))
        return;
    app().show(desenho);
    for (const LinhaDesenho& l : d.contorno)
        c.line(l.x0, l.y0, l.x1, l.y1);
    c.setFillStyle(0);
    for (const FiguraSecao& f : d.barras)
        c.circle(f.x0, f.y0, f.r);
    // Puts the fill style back after the bars, so that later shapes on this canvas do not inherit
    // theirs.
    c.setFillStyle(1);
}

// Writes one record of box texts, then for each grid its row count and a record of X and Y per
// row. With 4 vertices and 6 bars the counts are 5 and 7, heading included, and the file has 1 + 5
// + 7 = 13 records. The window stays disabled until the dialog reports its result to volta.
void Form16::Salvar()
{
    setEnabled(false);
    auto volta = [this](const files::ResultadoDialogo&) { setEnabled(true); };
    files::salvarArquivo(app(), kChaveArquivo, [this](files::ModuleDataWriter& out) {
        out.registro(files::textosDe(caixasDoArquivo()));
        Form16b& c = coordenadas();
        for (const ui::Grid* g : {&c.Grade1, &c.Grade2}) {
            out.registro({static_cast<double>(g->rows())});
            for (int r = 1; r < g->rows(); ++r)
                out.registro({g->textMatrix(r, 1), g->textMatrix(r, 2)});
        }
    }, volta);
}

// Works in two steps: the reader collects texts and grids in local values, and the function it
// returns puts them in the window, so reading alone changes no box or cell. Reading must follow
// the record order of Salvar.
void Form16::Abrir()
{
    setEnabled(false);
    auto volta = [this](const files::ResultadoDialogo&) { setEnabled(true); };
    files::abrirArquivo(app(), kChaveArquivo, [this](files::ModuleDataReader& in) -> files::MostraRegistros {
        const auto caixas = caixasDoArquivo();
        const std::vector<std::string> textos = in.caixas(caixas);
        // The count is the grid's rows with its heading row; a coordinate keeps at most kMaxCellChars
        // characters at "&OK".
        constexpr std::size_t coordenada = Form16b::kMaxCellChars;
        std::vector<files::LinhasDeGrade> grades;
        for (int k = 0; k < 2; ++k)
            grades.push_back(
                in.grade(0, kMaxLinhasArquivo - 1, {coordenada, coordenada}, files::LinhasContadas::ComTitulo));

        // Captures copies, because the reader's local values are gone by the time this function
        // runs.
        return [this, caixas, textos, grades] {
            files::mostraTextos(caixas, textos);
            Form16b& c = coordenadas();
            ui::Grid* alvo[] = {&c.Grade1, &c.Grade2};
            for (std::size_t k = 0; k < 2; ++k) {
                // The size counts data rows only and numera adds the heading; hence the r + 1
                // below, which puts entry 0 in row 1.
                Form16b::numera(*alvo[k], static_cast<int>(grades[k].size()));
                for (std::size_t r = 0; r < grades[k].size(); ++r) {
                    alvo[k]->setTextMatrix(static_cast<int>(r) + 1, 1, grades[k][r][0]);
                    alvo[k]->setTextMatrix(static_cast<int>(r) + 1, 2, grades[k][r][1]);
                }
            }
            // Comes after the texts are shown, so no result of an earlier run stays beside the
            // opened data.
            for (ui::TextBox* b : {&Text9, &Text10, &Text11, &Text12, &Text19})
                b->setText(" ");
        };
    }, volta);
}

} // namespace zirta::columns
