#include "slabs/windows/Form22b.h"

#include "app/ModuleWindow.h"
#include "slabs/windows/SlabWindowParts.h"
#include "toolkit/ClassicText.h"

namespace zirta::slabs {

using namespace slabwindow;

namespace {
constexpr double kMargem = 120;
constexpr double kLarguraFlecha = 2280;
} // namespace

FormResultadosLajeRetangular::FormResultadosLajeRetangular(ui::Application& app, std::vector<int> casos,
                                                           bool framesFixos)
    : ui::Form(app), framesFixos_(framesFixos)
{
    setCaption(" ZIRTA");
    setBorderStyle(ui::BorderStyle::FixedSingle);
    setMaxButton(false);
    const double xFlecha = kMargem + rectwindow::kLarguraFrameCaso + kMargem;
    const double xReacoes = xFlecha + kLarguraFlecha + kMargem;
    const double largura = xReacoes + rectwindow::kLarguraFrameCaso + kMargem;
    const double yLinha = kMargem + rectwindow::kAlturaFrameCaso + 120;
    setClientSize(largura, yLinha + 840);

    int label = 1, picture = 1;
    for (int caso : casos) {
        const rectwindow::CasoJanela& j = rectwindow::casoJanela(caso);
        frames_.push_back(std::make_unique<rectwindow::FrameCaso>(*this, j.frameMomentos, caso, true, kMargem,
                                                                  kMargem, label, picture));
        frames_.push_back(std::make_unique<rectwindow::FrameCaso>(*this, j.frameReacoes, caso, false, xReacoes,
                                                                  kMargem, label, picture));
    }
    if (!framesFixos_)
        escondeCasos();

    Frame3.move(xFlecha, kMargem, kLarguraFlecha, 1560);
    Frame3.setCaption("Flecha");
    sketchLabel(LabelFlecha, 120, 300, 2000, "Valores em mm:");
    fieldLabel(LabelCalculada, 60, 690, 1080, "Calculada =");
    resultBox(Text5, 1200, 660, 960);
    Text5.setLocked(true);
    fieldLabel(LabelAdmissivel, 60, 1110, 1080, "Admissível =");
    resultBox(Text6, 1200, 1080, 960);
    Text6.setLocked(true);

    sketchLine(Line1, kMargem, yLinha, largura - kMargem, yLinha);
    Command1.move(largura / 2 - 1800, yLinha + 180, 1560, 495);
    Command1.setCaption("&Voltar");
    Command1.setToolTipText("Volta para o cálculo dos esforços na laje");
    Command7.move(largura / 2 + 240, yLinha + 180, 1560, 495);
    Command7.setCaption("Im&primir");
    Command7.setStyle(1);
    Command7.setPicture("imprimir");
    Command7.setToolTipText("Imprimir relatório");

    Command1.Click = [this] { Command1_Click(); };
    Command7.Click = [this] { Command7_Click(); };
}

ui::TextBox& FormResultadosLajeRetangular::campo(const std::string& name) const
{
    return *control(name)->as<ui::TextBox>();
}

void FormResultadosLajeRetangular::escondeCasos()
{
    if (framesFixos_)
        return;
    for (auto& f : frames_)
        f->frame.setVisible(false);
}

void FormResultadosLajeRetangular::mostraCaso(int caso, const RectangularSlabResults& r)
{
    const rectwindow::CasoJanela& j = rectwindow::casoJanela(caso);
    for (auto& f : frames_)
        if (f->frame.name() == j.frameMomentos || f->frame.name() == j.frameReacoes)
            f->frame.setVisible(true);
    for (const auto* campos : {&j.momentos, &j.reacoes})
        for (const rectwindow::Campo& c : *campos)
            campo(c.box).setText(ui::ArredondaResultado(rectwindow::valor(r, c.q)));
    Text5.setText(ui::ArredondaResultado(r.FlechaFinal));
    Text6.setText(ui::ArredondaResultado(r.FlechaAdmissivel));
}

void FormResultadosLajeRetangular::Form_Load()
{
    app::mostraJanela(app(), "Form0b");
    app().hide("FormAjuda");
    centre();
}

void FormResultadosLajeRetangular::Command1_Click()
{
    app::mostraJanela(app(), "Form0b");
    hide();
    escondeCasos();
    app::mostraJanela(app(), "Form22");
}

void FormResultadosLajeRetangular::Form_QueryUnload(int& cancel, int unloadMode)
{
    (void)cancel;
    (void)unloadMode;
    app::mostraJanela(app(), "Form0b");
    escondeCasos();
    app::mostraJanela(app(), "Form22");
}

void FormResultadosLajeRetangular::Command7_Click()
{
    app::pedeRelatorio(app(), name());
    setEnabled(false);
}

} // namespace zirta::slabs
