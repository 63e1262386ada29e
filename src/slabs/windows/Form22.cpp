/*
 * Takes the data of a rectangular slab supported on four sides under uniform load and calculates
 * it by plate theory or by the grid method, with or without redistribution. The three buttons all
 * lead to calcula, which reads the boxes, shows the stops of the input checks, finds the support
 * case and works on a copy of the results. Resultados is replaced, and the result window of the
 * case opened, only when the values have been accepted. Dados, by contrast, is rewritten at each
 * calculation, even a refused one.
 */
#include "slabs/windows/Form22.h"

#include <string>

#include "shared/KeyFilters.h"
#include "slabs/windows/Form22b.h"
#include "slabs/windows/RectangularSlabWindowParts.h"
#include "slabs/windows/SlabWindowParts.h"
#include "slabs/windows/UniformSlabWindowParts.h"
#include "toolkit/ClassicText.h"

namespace zirta::slabs {

using namespace slabwindow;

Form22::Form22(ui::Application& app) : app::ModuleWindow(app)
{
    setCaption(" ZIRTA ");
    setBorderStyle(ui::BorderStyle::FixedSingle);
    setMaxButton(false);
    setClientSize(10260, 6960);
    setHelpDocument("C:/zirta/ajuda/Ajuda22.rtf");
    setSubWindows({"Form22b", "Form22c", "Form22d"});

    layoutUniformSlab(*this,
                      {.banner = "      LAJES RETANGULARES APOIADAS NOS QUATRO LADOS            CARGA UNIFORME",
                       .casesHeight = 4980, .spansTop = 3480, .ly = "5", .thicknessTop = 4800,
                       .lineBottom = 6840});
    ui::OptionButton* options[] = {&Option1, &Option2, &Option3, &Option4, &Option5, &Option6};
    ui::PictureBox* pictures[] = {&Picture1, &Picture2, &Picture3, &Picture4, &Picture5, &Picture6};
    // The cells fill two columns row by row: i = 3 gives column 3 % 2 = 1 and row 3 / 2 = 1, the
    // second picture of the second row, drawn as case 4. Both arrays hold six entries, so
    // kCasosApoio must not exceed 6.
    for (int i = 0; i < kCasosApoio; ++i) {
        const double x = 120 + (i % 2) * kCelulaLargura;
        const double y = 300 + (i / 2) * (kCelulaAltura + 60);
        options[i]->move(x, y + 540, 300, 255);
        pictures[i]->move(x + 360, y, kSketchLargura, kSketchAltura);
        pictures[i]->setBorderStyle(0);
        rectwindow::desenhaCasoApoio(pictures[i]->canvas(), kSketchLargura, kSketchAltura, i + 1);
    }
    Option1.setValue(true);

    Command1.move(7680, 1860, 2400, 615);
    Command1.setCaption("Teoria de Placas");
    Command1.setToolTipText("Calcular a laje pela Teoria de Placas");
    Command2.move(7680, 2760, 2400, 615);
    Command2.setCaption("Teoria das Grelhas");
    Command2.setToolTipText("Calcular a laje pela Teoria das Grelhas tradicional");
    Command3.move(7680, 3660, 2400, 615);
    Command3.setCaption("Grelhas com redistribuição");
    Command3.setToolTipText("Calcular a laje pela Teoria das Grelhas considerando redistribuição de momentos");

    Command1.Click = [this] { calcula(MetodoLaje::TeoriaPlacas); };
    Command2.Click = [this] { calcula(MetodoLaje::Grelhas); };
    Command3.Click = [this] { calcula(MetodoLaje::GrelhasRedistribuicao); };
    for (ui::TextBox* box : {&Text1, &Text2, &Text3, &Text4, &Text5, &Text6, &Text7, &Text8})
        box->KeyPress = [this](int& k) { filterKey(this->app(), k, shared::FiltraDecimal); };
}

void Form22::Form_Load()
{
    ModuleWindow::Form_Load();
    const app::Materiais m = app::leMateriais(app());
    if (const double fck = ui::val(m.fck); fck > 0)
        Text1.setText(ui::plainText(fck));
    // The box keeps the first five characters: the integer part of the modulus.
    if (m.EcsInicial > 0)
        Text2.setText(ui::plainText(m.EcsInicial));
}

// The case is counted from 1, as the drawings and the calculation take it; 0 means that no option
// is set.
int Form22::casoSelecionado() const
{
    const ui::OptionButton* options[] = {&Option1, &Option2, &Option3, &Option4, &Option5, &Option6};
    for (int i = 0; i < kCasosApoio; ++i)
        if (options[i]->value())
            return i + 1;
    return 0;
}

RectangularSlabInput Form22::entrada() const
{
    return readUniformSlab(*this);
}

void Form22::calcula(MetodoLaje metodo)
{
    const RectangularSlabInput in = entrada();
    const CheckList checks = verificaLajeRetangular(in);
    Dados = dadosLajeRetangular(in);
    if (showStops(*this, checks))
        return;

    const int caso = casoSelecionado();
    // Without a case the calculation ends with no message, and Resultados stays untouched.
    if (caso == 0)
        return;
    // The copy starts from the last accepted results, so a quantity that the calculation does not
    // write keeps its earlier value, and a refusal below leaves Resultados alone.
    RectangularSlabResults r = Resultados;
    calculaLajeRetangular(metodo, caso, Dados, r);
    if (const auto refusal = verificaResultadoLajeRetangular(caso, r)) {
        showMessage(*this, *refusal);
        focusNamed(*this, refusal->focus);
        return;
    }
    // Results below 1E+21 but too wide for their boxes (the report prints the boxes as they stand,
    // past the page's edge) are refused with the focus on h, the earlier results kept.
    const rectwindow::CasoJanela& j = rectwindow::casoJanela(caso);
    app::EscritaDeResultados escrita(*this);
    auto& janela = escrita.janela<FormResultadosLajeRetangular>(j.janela);
    // The window change waits for grava to accept the values, so a refusal leaves this window in
    // place. The action holds r and janela by reference and therefore has to run before calcula
    // returns.
    escrita.acao([&] {
        Resultados = r;
        hide();
        app::mostraJanela(app(), "Form0b");
        app().show(janela);
    });
    janela.escreveCaso(escrita, caso, r);
    escrita.grava(makeMessage(SlabMessageId::ResultTooLarge, "Text8"));
}

} // namespace zirta::slabs
