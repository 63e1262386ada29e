#include "slabs/windows/Form24.h"

#include <string>

#include "shared/KeyFilters.h"
#include "slabs/windows/Form24b.h"
#include "slabs/windows/SlabLoadsWindowParts.h"
#include "slabs/windows/SlabWindowParts.h"
#include "slabs/windows/UniformSlabWindowParts.h"
#include "toolkit/ClassicText.h"

namespace zirta::slabs {

using namespace slabwindow;

Form24::Form24(ui::Application& app) : app::ModuleWindow(app)
{
    setCaption(" ZIRTA");
    setBorderStyle(ui::BorderStyle::FixedSingle);
    setMaxButton(false);
    setClientSize(10260, 5760);
    setHelpDocument("C:/zirta/ajuda/Ajuda24.rtf");
    setUnloadOrder({"Form24b", "Form24c", "FormAjuda", "Form24", "Form0b"});

    layoutUniformSlab(*this,
                      {.banner = "                LAJES RETANGULARES COM UM BORDO LIVRE                      CARGA UNIFORME",
                       .casesHeight = 3420, .spansTop = 3420, .ly = "4", .thicknessTop = 4680,
                       .lineBottom = 5640});
    ui::OptionButton* options[] = {&Option1, &Option2, &Option3, &Option4};
    ui::PictureBox* pictures[] = {&Picture1, &Picture2, &Picture3, &Picture4};
    for (int i = 0; i < kCasosBordoLivre; ++i) {
        const double x = 120 + (i % 2) * kCelulaLargura;
        const double y = 300 + (i / 2) * (kCelulaAltura + 60);
        options[i]->move(x, y + 540, 300, 255);
        pictures[i]->move(x + 360, y, kSketchLargura, kSketchAltura);
        pictures[i]->setBorderStyle(0);
        loadswindow::desenhaBordoLivre(pictures[i]->canvas(), kSketchLargura, kSketchAltura, i + 1, false, false);
    }
    Option1.setValue(true);

    Command1.move(7800, 3000, 2280, 615);
    Command1.setCaption("&CALCULAR");
    Command1.setToolTipText("Calcular esforços, reações e flecha");
    setDefaultButton(&Command1);

    // The fields Text1 to Text8 in their order, the support cases where they stand between the
    // concrete and the loads (reading order), then "&CALCULAR".
    setDesignTabOrder({&Text1, &Text2, &Text3, &Option1, &Option2, &Option3, &Option4, &Text4, &Text5, &Text6,
                       &Text7, &Text8, &Command1});

    Command1.Click = [this] { Command1_Click(); };
    for (ui::TextBox* box : {&Text1, &Text2, &Text3, &Text4, &Text5, &Text6, &Text7, &Text8})
        box->KeyPress = [this](int& k) { filterKey(this->app(), k, shared::FiltraDecimal); };
}

void Form24::Form_Load()
{
    ModuleWindow::Form_Load();
    const app::Materiais m = app::leMateriais(app());
    if (const double fck = ui::val(m.fck); fck > 0)
        Text1.setText(ui::plainText(fck));
    // The box keeps the first five characters: the integer part of the modulus.
    if (m.EcsInicial > 0)
        Text2.setText(ui::plainText(m.EcsInicial));
}

int Form24::casoSelecionado() const
{
    const ui::OptionButton* options[] = {&Option1, &Option2, &Option3, &Option4};
    for (int i = 0; i < kCasosBordoLivre; ++i)
        if (options[i]->value())
            return i + 1;
    return 1;
}

RectangularSlabInput Form24::entrada() const
{
    return readUniformSlab(*this);
}

void Form24::Command1_Click()
{
    const RectangularSlabInput in = entrada();
    if (showStops(*this, verificaLajeBordoLivre(in)))
        return;
    const int caso = casoSelecionado();
    const FreeEdgeSlabData d = dadosLajeBordoLivre(in);
    FreeEdgeSlabResults r = Resultados;
    const AjusteRelacao ajuste = calculaLajeBordoLivre(caso, d, r);
    if (const auto refusal = verificaResultadoBordoLivre(r)) {
        showMessage(*this, *refusal);
        focusNamed(*this, refusal->focus);
        return;
    }
    // Results below 1E+21 but too wide for their boxes (the report prints the boxes as they stand,
    // past the page's edge) are refused with the focus on h, the earlier results kept.
    app::EscritaDeResultados escrita(*this);
    auto& janela = escrita.janela<FormResultadosBordoLivre>(casoBordoLivreJanela(caso).janela);
    escrita.acao([&] {
        // The ratio message over the module window, before the result window.
        if (const auto aviso = mensagemAjusteRelacao(ajuste))
            showMessage(*this, *aviso);
        Dados = d;
        Resultados = r;
        hide();
        app::mostraJanela(app(), "Form0b");
        app().show(janela);
    });
    janela.escreveCaso(escrita, caso, r);
    escrita.grava(makeMessage(SlabMessageId::ResultTooLarge, "Text8"));
}

} // namespace zirta::slabs
