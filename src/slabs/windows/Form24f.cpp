/*
 * Takes the polygonal slab from its vertices to a mesh, then to moments, deflection and side
 * reactions. Command4 opens Form24g for the vertices, Command7 checks them and generates Malha,
 * Command1 calculates on that mesh and Command10 draws the stored Resultados; enabling and
 * disabling the buttons keeps this order. Results are staged and stored together with the cells
 * that show them, so a refused calculation does not replace the earlier ones. Files carry only the
 * input, so opening one discards mesh and results and the work restarts at Command7.
 */
#include "slabs/windows/Form24f.h"

#include <algorithm>
#include <cmath>

#include "app/GridEditing.h"
#include "files/FileDialogs.h"
#include "shared/KeyFilters.h"
#include "slabs/windows/SlabWindowParts.h"
#include "toolkit/ClassicText.h"

namespace zirta::slabs {

using namespace slabwindow;

namespace {

constexpr const char* kChavePoligonal = "Form24f";
constexpr int kMaxCelula = 8;  // characters of a vertex coordinate in a data file (cut so on "&OK")

// The order is part of the logic: Command7_Click turns the list index plus one into a FinuraMalha,
// so "Grossa" at index 0 becomes 1. Files store the index as well, so reordering the rows would
// change what a saved file selects.
const char* const kFinuras[] = {"Grossa", "Média", "Fina", "Refinar mais"};

// The busy banner is shown while a run lasts and hidden on every way out.
class Banner {
public:
    // The banner lasts as long as this object's scope. The button is held by reference and must
    // outlive it.
    explicit Banner(ui::CommandButton& b) : b_(b)
    {
        b_.setCaption("Calculando...Aguarde.");
        b_.setVisible(true);
    }
    ~Banner() { b_.setVisible(false); }
    // A copy would hide the button at its own destruction, while the run was still going on.
    Banner(const Banner&) = delete;
    Banner& operator=(const Banner&) = delete;

private:
    ui::CommandButton& b_;
};

// Rounds to the nearest integer, halves to the even one under the default rounding mode: 4.5 gives
// 4 and 5.5 gives 6.
int arredondaInteiro(double v)
{
    // Values out of range are clamped before the cast, which is undefined for a double that does
    // not fit an int: 40000 gives 32767 and -40000 gives -32768. The negated comparison also
    // catches NaN, which comes out as 32767.
    if (!(std::fabs(v) < 32767))
        return v < 0 ? -32768 : 32767;
    return static_cast<int>(std::nearbyint(v));
}

// The cast gives null when the loaded window is not a Form24g, so callers test the pointer before
// using it.
Form24g* janelaVertices(ui::Application& app) { return dynamic_cast<Form24g*>(&app.load("Form24g")); }

} // namespace

Form24f::Form24f(ui::Application& app) : app::ModuleWindow(app)
{
    setCaption("ZIRTA");
    setBorderStyle(ui::BorderStyle::FixedSingle);
    setMaxButton(false);
    setClientSize(10200, 7560);
    setHelpDocument("C:/zirta/ajuda/Ajuda24f.rtf");
    setUnloadOrder({"Form24h", "FormAjuda", "FormAbrir", "FormSalvar", "Form24g", "Form24j", "Form24f", "Form0b"});

    titleLabel(Label1, 9960, "LAJES POLIGONAIS COM CARGA UNIFORME");

    Frame1.move(120, 960, 6600, 780);
    Frame1.setCaption("Concreto");
    fieldLabel(Label2, 60, 360, 900, "fck(MPa)=");
    inputBox(Text1, 1020, 330, 480, 2, "20");
    fieldLabel(Label3, 1560, 360, 1020, "Ecs (MPa)=");
    inputBox(Text2, 2640, 330, 780, 5, "25757");
    fieldLabel(Label4, 3480, 360, 1980, "coeficiente de fluência:");
    Label5.move(5460, 330, 420, 300);
    Label5.setCaption("φ =");
    Label5.setFontName("Arial");
    Label5.setFontSize(10);
    inputBox(Text3, 5880, 330, 600, 3, "2.5");

    Frame2.move(120, 1860, 4200, 2580);
    Frame2.setCaption("Dados da grelha");
    fieldLabel(Label6, 60, 360, 3000, "Número de vértices da poligonal =");
    inputBox(Text6, 3120, 330, 600, 3, "4");
    fieldLabel(Label7, 60, 780, 1500, "Malha da grelha :");
    List1.move(1680, 750, 1800, 1020);
    for (const char* f : kFinuras)
        List1.addItem(f);
    fieldLabel(Label8, 60, 2010, 3000, "Rigidez à torção relativa K/K1 =");
    inputBox(Text8, 3120, 1980, 600, 4, "");

    Frame3.move(4440, 1860, 2280, 1500);
    Frame3.setCaption("Cargas (kN/m2)");
    fieldLabel(Label9, 60, 360, 1080, "Permanente=");
    inputBox(Text4, 1200, 330, 900, 5, "");
    fieldLabel(Label10, 60, 780, 1080, "Acidental=");
    inputBox(Text5, 1200, 750, 900, 5, "");
    sketchLabel(Label11, 120, 1140, 2100, "(Incluir o peso próprio)");

    Frame6.move(4440, 3480, 2280, 780);
    Frame6.setCaption("Espessura da laje");
    fieldLabel(Label12, 60, 360, 1080, "h (cm)=");
    inputBox(Text7, 1200, 330, 900, 4, "10");

    const struct {
        ui::CommandButton* b;
        const char* caption;
        const char* tip;
        double top;
    } botoes[] = {
        {&Command4, "Entrar com as coordenadas", "Fornecer coordenadas dos vértices e condições de contorno", 1800},
        {&Command7, "Gerar malha ", "Gerar a malha da grelha", 2520},
        {&Command1, "&CALCULAR", "Calcular esforços, flecha e reações", 3240},
        {&Command10, "Diagramas", "Ver diagramas de momentos fletores", 3960},
    };
    for (const auto& b : botoes) {
        b.b->move(7020, b.top, 2880, 495);
        b.b->setCaption(b.caption);
        b.b->setToolTipText(b.tip);
    }
    setDefaultButton(&Command1);

    Frame4.move(120, 4560, 6600, 1680);
    Frame4.setCaption("Momentos fletores e flecha");
    Grade2.move(120, 300, 6360, 1260);
    Grade2.setCols(4);
    Grade2.setRows(4);
    Grade2.setFormatString("     Valor     | Mx(kNm/m) | My(kNm/m) | W(mm) ");
    Frame5.move(6840, 4560, 3240, 2880);
    Frame5.setCaption("Reações");
    Grade1.move(120, 300, 3000, 2460);
    Grade1.setCols(2);
    Grade1.setFormatString("Lado | Reação (kN/m) ");

    // Command13 gets no Click handler: it is the button that Banner shows as a notice over the
    // window.
    Command13.move(3300, 3000, 3600, 600);
    Command13.setVisible(false);

    // Tab: the concrete, the mesh data, the loads, the thickness, then the buttons in the order of
    // the work (the design's order, as the controls are declared; the result grids follow).
    setDesignTabOrder({&Text1, &Text2, &Text3, &Text6, &List1, &Text8, &Text4, &Text5, &Text7, &Command4, &Command7,
                       &Command1, &Command10});

    Command4.Click = [this] { Command4_Click(); };
    Command7.Click = [this] { Command7_Click(); };
    Command1.Click = [this] { Command1_Click(); };
    Command10.Click = [this] { Command10_Click(); };
    for (ui::TextBox* box : {&Text1, &Text2, &Text3, &Text4, &Text5, &Text7, &Text8})
        box->KeyPress = [this](int& k) { filterKey(this->app(), k, shared::FiltraDecimal); };
    // Text6 holds a count, so it is left out of the decimal filter above and set up separately.
    app::caixaDeContagem(Text6);
}

void Form24f::Form_Load()
{
    ModuleWindow::Form_Load();
    // The vertex window is loaded, hidden, with a one-row vertex grid.
    if (Form24g* g = janelaVertices(app())) {
        // With the heading row alone, the test for nv + 1 rows in Command7_Click fails until the
        // grids have been prepared for the vertices.
        g->Grade1.setRows(1);
        g->Grade2.setRows(1);
    }
    const app::Materiais m = app::leMateriais(app());
    // A strength or modulus that is not positive leaves the design values, 20 and 25757, in the
    // boxes.
    if (const double fck = ui::val(m.fck); fck > 0)
        Text1.setText(ui::plainText(fck));
    if (m.EcsInicial > 0)
        Text2.setText(ui::plainText(m.EcsInicial));
    // Nothing can be calculated before a mesh exists, nor drawn, saved or printed before a first
    // calculation. Command7_Click and escreveResultados enable these controls later.
    Command1.setEnabled(false);
    Command10.setEnabled(false);
    escondeResultados();
    Command13.setVisible(false);
    Toolbar1.button("Salvar").setEnabled(false);
    Toolbar1.button("Imprimir").setEnabled(false);
}

// The box is read afresh on each call, so a number changed after the grids were prepared shows up
// as a mismatch with their rows. The range is not checked here.
int Form24f::numeroVertices() const { return arredondaInteiro(ui::val(Text6.text())); }

// Only the frames are hidden. Resultados and the toolbar buttons keep their state, so a caller
// that discards results must see to those itself.
void Form24f::escondeResultados()
{
    Frame4.setVisible(false);
    Frame5.setVisible(false);
}

void Form24f::Command4_Click()
{
    app().hide("FormAjuda");
    // Switched off before the checks, so the diagrams stay unavailable after a refusal too, until
    // a calculation succeeds.
    Command10.setEnabled(false);
    const int nv = numeroVertices();
    if (auto m = verificaNumeroVertices(nv)) {
        showMessage(*this, *m);
        focusNamed(*this, m->focus);
        return;
    }
    Form24g* g = janelaVertices(app());
    if (!g)
        return;
    // The window is disabled only after the count and the vertex window have been checked; an
    // earlier return would otherwise leave it disabled with no other window open to enable it.
    setEnabled(false);
    g->show();
    g->preparaGrades(nv);
    escondeResultados();
    // The vertices may now change, so the mesh has to be generated again before calculating.
    Command1.setEnabled(false);
}

void Form24f::Command7_Click()
{
    app().hide("FormAjuda");
    Command10.setEnabled(false);
    const int indice = List1.listIndex();
    // The list gives -1 when no row is selected, which becomes Nenhuma; the rows from 0 upwards
    // map to the values from 1 upwards.
    const FinuraMalha finura = indice < 0 ? FinuraMalha::Nenhuma : static_cast<FinuraMalha>(indice + 1);
    const auto n = divisoesDaFinura(finura, DivisoesMalha);
    if (const Message* m = std::get_if<Message>(&n)) {
        showMessage(*this, *m);
        focusNamed(*this, m->focus);
        return;
    }
    DivisoesMalha = std::get<int>(n);
    const int nv = numeroVertices();
    if (auto m = verificaNumeroVertices(nv)) {
        showMessage(*this, *m);
        focusNamed(*this, m->focus);
        return;
    }
    Form24g* g = janelaVertices(app());
    // A grid prepared for nv vertices has nv + 1 rows, the heading included: 5 vertices need 6
    // rows. If the number was edited since, the user is sent back to Command4.
    if (!g || g->Grade1.rows() != nv + 1) {
        const Message m = makeMessage(SlabMessageId::PolygonalUpdateVertices, "Command4");
        showMessage(*this, m);
        focusNamed(*this, m.focus);
        return;
    }
    const std::vector<VerticePoligonal> v = g->vertices(nv);
    if (auto m = VerificaPoligonal(v)) {
        showMessage(*this, *m);
        focusNamed(*this, m->focus);
        return;
    }
    std::variant<MalhaPoligonal, RecusaMalha> gerada;
    {
        // The inner block ends the banner before a message or the drawing appears, while the
        // outcome declared outside it lives on.
        Banner banner(Command13);
        gerada = geraMalhaPoligonal(v, DivisoesMalha);
    }
    if (const RecusaMalha* r = std::get_if<RecusaMalha>(&gerada)) {
        // The mesh in use stays as it was; only the strip count and the states follow the refusal.
        DivisoesMalha = r->divisoesMalha;
        if (r->ocultaResultados)
            escondeResultados();
        if (r->desabilitaCalcular)
            Command1.setEnabled(false);
        showMessage(*this, r->mensagem);
        focusNamed(*this, r->mensagem.focus);
        return;
    }
    Malha = std::get<MalhaPoligonal>(std::move(gerada));
    // The count kept is that of the mesh obtained, not the one requested: with nx = 12 and ny = 8
    // it becomes 12. The next press of Command7 starts from it.
    DivisoesMalha = std::max(Malha->nx, Malha->ny);
    // The outline is drawn from the vertices stored in the mesh, with the side types from the
    // vertex window. If Form24h cannot be shown, the drawing is skipped but the mesh stays in use.
    if (ui::Form* h = app::mostraJanela(app(), "Form24h"))
        if (auto* desenho = dynamic_cast<Form24h*>(h))
            desenhaPoligonal(desenho->Picture1.canvas(), Malha->vertices, g->tiposLado(nv), &*Malha);
    escondeResultados();
    Command1.setEnabled(true);
}

void Form24f::Command1_Click()
{
    // Hidden before the checks, so that no refusal below leaves old figures beside changed data.
    escondeResultados();
    const int nv = numeroVertices();
    Form24g* g = janelaVertices(app());
    // The vertex number in the box, the rows of the grid and the vertices of the mesh must agree,
    // because d.tipoLado is read for nv sides while the geometry comes from Malha. The mesh is
    // tested for existence before its vertices are counted.
    if (!g || g->Grade1.rows() != nv + 1 || !Malha || static_cast<int>(Malha->vertices.size()) != nv) {
        const Message m = makeMessage(SlabMessageId::PolygonalUpdateVertices, "Command4");
        showMessage(*this, m);
        focusNamed(*this, m.focus);
        return;
    }
    DadosLajePoligonal d;
    d.fck = ui::val(Text1.text());
    d.ecs = ui::val(Text2.text());
    d.phi = ui::val(Text3.text());
    d.g = ui::val(Text4.text());
    d.q = ui::val(Text5.text());
    d.h = ui::val(Text7.text());
    d.rigidezTorcao = ui::val(Text8.text());
    d.tipoLado = g->tiposLado(nv);
    if (showStops(*this, verificaLajePoligonal(d)))
        return;
    std::variant<ResultadosLajePoligonal, Message> r;
    {
        Banner banner(Command13);
        r = calculaLajePoligonal(*Malha, d);
    }
    if (const Message* m = std::get_if<Message>(&r)) {
        showMessage(*this, *m);
        focusNamed(*this, m->focus);
        return;
    }
    // Results whose text cannot stand whole in their cells (the report prints the cells) are refused
    // as those beyond plain digits are; the earlier results are kept.
    const ResultadosLajePoligonal& novo = std::get<ResultadosLajePoligonal>(r);
    app::EscritaDeResultados escrita(*this);
    // This action moves the contents out of r, to which novo refers. escreveResultados must
    // therefore have read all it needs from novo before grava is called, and its own actions must
    // not capture the results by reference.
    escrita.acao([&] {
        Resultados = std::get<ResultadosLajePoligonal>(std::move(r));
        TipoLado = d.tipoLado;
    });
    escreveResultados(escrita, novo);
    escrita.grava(makeMessage(SlabMessageId::ResultTooLarge, "Text7"));
}

void Form24f::escreveResultados(app::EscritaDeResultados& escrita, const ResultadosLajePoligonal& r)
{
    using app::Grandeza;
    // Every cell of the moment grid is written: its captions measured as its values are; the
    // deflection, at the maximum alone, leaves the cells below it blank.
    const char* linhas[] = {"máximo", "mínimo", "no centro"};
    // Laying out the rows is staged ahead of the cells, so the grid has its three data rows when
    // they are written.
    escrita.acao([this] { app::layOutRows(Grade2, 3, 4, false); });
    const double mx[] = {r.mxMax, r.mxMin, r.mxCentro};
    const double my[] = {r.myMax, r.myMin, r.myCentro};
    // Row 0 is the heading, so grid row l takes element l - 1 of the arrays: row 1 shows the
    // maximum.
    for (int l = 1; l <= 3; ++l) {
        escrita.celula(Grade2, l, 0, linhas[l - 1], Grandeza::Texto);
        escrita.celula(Grade2, l, 1, ui::plainText(mx[l - 1]), Grandeza::Laje);
        escrita.celula(Grade2, l, 2, ui::plainText(my[l - 1]), Grandeza::Laje);
        if (l == 1)
            escrita.celula(Grade2, l, 3, ui::plainText(r.flecha), Grandeza::Laje);
        else
            escrita.celula(Grade2, l, 3, " ", Grandeza::Texto);
    }

    const int nv = static_cast<int>(r.vertices.size());
    escrita.acao([this, nv] { app::layOutRows(Grade1, nv, 2); });
    for (int s = 1; s <= nv; ++s) {
        const auto& rs = r.reacaoLado[static_cast<std::size_t>(s - 1)];
        // A side without a reaction value shows a blank, which keeps it distinct from a reaction
        // of zero.
        escrita.celula(Grade1, s, 1, rs ? ui::plainText(*rs) : std::string(" "), Grandeza::Laje);
    }
    // Staged last, so the frames and buttons become available only along with the complete set of
    // results.
    escrita.acao([this] {
        Frame4.setVisible(true);
        Frame5.setVisible(true);
        Command10.setEnabled(true);
        Toolbar1.button("Salvar").setEnabled(true);
        Toolbar1.button("Imprimir").setEnabled(true);
    });
}

void Form24f::Command10_Click()
{
    if (!Resultados)
        return;
    app().hide("FormAjuda");
    // The side types are those stored with the results, not the present content of the vertex
    // window. Without a mesh, zero strips are passed in both directions.
    if (auto* j = dynamic_cast<Form24j*>(app::mostraJanela(app(), "Form24j")))
        desenhaDiagramas(j->Picture1.canvas(), *Resultados, TipoLado, Malha ? Malha->nx : 0, Malha ? Malha->ny : 0);
}

void Form24f::Salvar()
{
    setEnabled(false);
    // The window is enabled again whatever the dialog's outcome, which is why the result is
    // ignored.
    auto volta = [this](const files::ResultadoDialogo&) { setEnabled(true); };
    files::salvarArquivo(app(), kChavePoligonal, [this](files::ModuleDataWriter& out) {
        std::vector<ui::WriteItem> campos = files::textosDe(caixasDoArquivo());
        // The first record holds the box texts followed by the list index, and Abrir reads them
        // back in this same order. A change on one side needs the same change on the other.
        campos.emplace_back(static_cast<double>(List1.listIndex()));
        out.registro(campos);
        Form24g* g = janelaVertices(app());
        // The count comes from the grid rather than from Text6, so it matches the rows written
        // below even if the box was edited afterwards. Without a vertex window it is 0.
        const int nv = g ? g->Grade1.rows() - 1 : 0;
        out.registro({static_cast<double>(nv)});
        // A vertex with no matching row in Grade2 gets an empty side type, which keeps each record
        // at three fields.
        for (int r = 1; r <= nv; ++r)
            out.registro({g->Grade1.textMatrix(r, 1), g->Grade1.textMatrix(r, 2),
                          r < g->Grade2.rows() ? g->Grade2.textMatrix(r, 1) : std::string()});
    }, volta);
}

void Form24f::Abrir()
{
    setEnabled(false);
    auto volta = [this](const files::ResultadoDialogo&) { setEnabled(true); };
    // Opening has two stages: this function reads the whole file without touching the window, and
    // the function it returns shows the data. A read that fails midway thus leaves the window as
    // it was. The second captures its data by value, because these locals are gone by the time it
    // runs.
    files::abrirArquivo(app(), kChavePoligonal, [this](files::ModuleDataReader& in) -> files::MostraRegistros {
        const auto caixas = caixasDoArquivo();
        const std::vector<std::string> textos = in.caixas(caixas);
        const int indice = in.indiceDaLista(List1);
        // The coordinates were cut to eight characters by the vertex window; a side type is typed
        // with no limit (only "0", "1" and "2" pass) and is read as any text. A polygon has three
        // vertices at least.
        constexpr std::size_t coordenada = kMaxCelula;
        const files::LinhasDeGrade linhas = in.grade(3, kPoligonalMaxVertices, {coordenada, coordenada, 0});
        const int nv = static_cast<int>(linhas.size());

        return [this, caixas, textos, indice, nv, linhas] {
            // These windows may still show the mesh and diagrams of the previous polygon.
            for (const char* janela : {"Form24h", "Form24j"})
                app::fechaJanela(app(), janela);
            files::mostraTextos(caixas, textos);
            List1.setListIndex(indice);
            if (Form24g* g = janelaVertices(app())) {
                // The grids must have their nv rows before the cells are filled; grid rows count
                // from 1 and linhas from 0.
                g->preparaGrades(nv);
                for (int r = 1; r <= nv; ++r) {
                    g->Grade1.setTextMatrix(r, 1, linhas[static_cast<std::size_t>(r - 1)][0]);
                    g->Grade1.setTextMatrix(r, 2, linhas[static_cast<std::size_t>(r - 1)][1]);
                    g->Grade2.setTextMatrix(r, 1, linhas[static_cast<std::size_t>(r - 1)][2]);
                }
            }
            // The mesh and results belong to the previous data and the file brings none, so the
            // mesh has to be generated before Command1 is enabled again.
            Malha.reset();
            Resultados.reset();
            DivisoesMalha = 0;
            Command1.setEnabled(false);
            Command10.setEnabled(false);
            Toolbar1.button("Imprimir").setEnabled(false);
            escondeResultados();
        };
    }, volta);
}

} // namespace zirta::slabs
