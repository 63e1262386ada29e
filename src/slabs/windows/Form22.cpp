#include "slabs/windows/Form22.h"

#include "shared/KeyFilters.h"
#include "slabs/windows/Form22b.h"
#include "slabs/windows/RectangularSlabWindowParts.h"
#include "slabs/windows/SlabWindowParts.h"
#include "toolkit/ClassicText.h"

namespace zirta::slabs {

using namespace slabwindow;

namespace {
// A support-case cell of the option frame: option at the left, sketch beside it.
constexpr double kCelulaLargura = 2040;
constexpr double kCelulaAltura = 1500;
constexpr double kSketchLargura = 1560;
constexpr double kSketchAltura = 1320;
} // namespace

Form22::Form22(ui::Application& app) : app::ModuleWindow(app)
{
    setCaption(" ZIRTA ");
    setBorderStyle(ui::BorderStyle::FixedSingle);
    setMaxButton(false);
    setClientSize(10260, 6960);
    setHelpDocument("C:/zirta/ajuda/Ajuda22.rtf");
    setSubWindows({"Form22b", "Form22c", "Form22d"});

    titleLabel(Label1, 10020,
               "      LAJES RETANGULARES APOIADAS NOS QUATRO LADOS            CARGA UNIFORME");

    Frame1.move(120, 960, 7200, 780);
    Frame1.setCaption("Concreto");
    fieldLabel(Label2, 60, 360, 900, "fck(MPa)=");
    inputBox(Text1, 1020, 330, 480, 2, "20");
    fieldLabel(Label3, 1560, 360, 1020, "Ecs (MPa)=");
    inputBox(Text2, 2640, 330, 780, 5, "25757");
    fieldLabel(Label4, 3480, 360, 1980, "coeficiente de fluência:");
    Label5.move(5500, 330, 420, 300);
    Label5.setCaption("φ =");
    Label5.setFontName("Arial");
    Label5.setFontSize(10);
    inputBox(Text3, 5940, 330, 600, 3, "2.5");

    Frame2.move(120, 1860, 4320, 4980);
    Frame2.setCaption("Condições de contorno");
    ui::OptionButton* options[] = {&Option1, &Option2, &Option3, &Option4, &Option5, &Option6};
    ui::PictureBox* pictures[] = {&Picture1, &Picture2, &Picture3, &Picture4, &Picture5, &Picture6};
    for (int i = 0; i < kCasosApoio; ++i) {
        const double x = 120 + (i % 2) * kCelulaLargura;
        const double y = 300 + (i / 2) * (kCelulaAltura + 60);
        options[i]->move(x, y + 540, 300, 255);
        pictures[i]->move(x + 360, y, kSketchLargura, kSketchAltura);
        pictures[i]->setBorderStyle(0);
        rectwindow::desenhaCasoApoio(pictures[i]->canvas(), kSketchLargura, kSketchAltura, i + 1);
    }
    Option1.setValue(true);

    Frame3.move(4560, 1860, 2760, 1500);
    Frame3.setCaption("Cargas (kN/m2)");
    fieldLabel(Label6, 60, 360, 1260, "Permanente=");
    inputBox(Text4, 1380, 330, 900, 5, "");
    fieldLabel(Label7, 60, 780, 1260, "Acidental=");
    inputBox(Text5, 1380, 750, 900, 5, "");
    sketchLabel(Label8, 240, 1140, 2400, "(Incluir o peso próprio)");

    Frame4.move(4560, 3480, 2760, 1200);
    Frame4.setCaption("Vãos (m)");
    fieldLabel(Label9, 60, 360, 1260, "lx=");
    inputBox(Text6, 1380, 330, 900, 4, "4");
    fieldLabel(Label10, 60, 780, 1260, "ly=");
    inputBox(Text7, 1380, 750, 900, 4, "5");

    Frame5.move(4560, 4800, 2760, 780);
    Frame5.setCaption("Espessura da laje");
    fieldLabel(Label11, 60, 360, 1260, "h (cm)=");
    inputBox(Text8, 1380, 330, 900, 4, "");

    sketchLine(Line1, 7500, 960, 7500, 6840);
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
    RectangularSlabInput in;
    in.fck = ui::val(Text1.text());
    in.ecs = ui::val(Text2.text());
    in.phi = ui::val(Text3.text());
    in.g = ui::val(Text4.text());
    in.q = ui::val(Text5.text());
    in.lx = ui::val(Text6.text());
    in.ly = ui::val(Text7.text());
    in.h = ui::val(Text8.text());
    return in;
}

void Form22::calcula(MetodoLaje metodo)
{
    const RectangularSlabInput in = entrada();
    const CheckList checks = verificaLajeRetangular(in);
    Dados = dadosLajeRetangular(in);
    if (showStops(*this, checks))
        return;

    const int caso = casoSelecionado();
    if (caso == 0)
        return;
    RectangularSlabResults r = Resultados;
    calculaLajeRetangular(metodo, caso, Dados, r);
    if (const auto refusal = verificaResultadoLajeRetangular(caso, r)) {
        showMessage(*this, *refusal);
        focusNamed(*this, refusal->focus);
        return;
    }
    Resultados = r;

    hide();
    app::mostraJanela(app(), "Form0b");
    const rectwindow::CasoJanela& j = rectwindow::casoJanela(caso);
    auto* janela = dynamic_cast<FormResultadosLajeRetangular*>(app::mostraJanela(app(), j.janela));
    if (janela)
        janela->mostraCaso(caso, Resultados);
}

} // namespace zirta::slabs
