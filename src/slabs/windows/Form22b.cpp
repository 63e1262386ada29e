/*
 * Shows the results of one support case at a time, in a window built for a given list of cases.
 * Each case has a moments frame on the left and a reactions frame on the right, at the same two
 * places for all cases, with the deflections between them. Unless the frames are fixed, they start
 * hidden; escreveCaso reveals the pair of its case and fills the boxes, and leaving the window
 * hides them again before Form22 returns.
 */
#include "slabs/windows/Form22b.h"

#include "app/ModuleWindow.h"
#include "slabs/windows/SlabWindowParts.h"
#include "slabs/windows/UniformSlabWindowParts.h"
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
    // Three columns with a margin of 120 around each: the total width is two case frames + 2280 +
    // 4 * 120, that is, two case frames + 2760.
    const double xFlecha = kMargem + CaseFrame::kWidth + kMargem;
    const double xReacoes = xFlecha + kLarguraFlecha + kMargem;
    const double largura = xReacoes + CaseFrame::kWidth + kMargem;
    const double yLinha = kMargem + rectwindow::kAlturaFrameCaso + 120;
    setClientSize(largura, yLinha + 840);

    int label = 1, picture = 1;
    for (int caso : casos) {
        const rectwindow::CasoJanela& j = rectwindow::casoJanela(caso);
        for (bool momentos : {true, false})
            frames_.push_back(std::make_unique<CaseFrame>(
                *this, momentos ? j.frameMomentos : j.frameReacoes, momentos, momentos ? kMargem : xReacoes, kMargem,
                rectwindow::kAlturaFrameCaso,
                [caso, momentos](ui::Canvas& c, double w, double h) {
                    // The case and the kind of plan are captured by value, so the drawing does not
                    // depend on the loop variables.
                    rectwindow::desenhaPlanoResultados(c, w, h, caso, momentos);
                },
                momentos ? j.momentos : j.reacoes, label, picture));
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

    layoutResultButtons(*this, largura, yLinha);
    resultTabOrder(*this, frames_, {&Text5, &Text6});

    Command1.Click = [this] { Command1_Click(); };
    Command7.Click = [this] { Command7_Click(); };
}

ui::TextBox& FormResultadosLajeRetangular::campo(const std::string& name) const
{
    return resultField(*this, name);
}

void FormResultadosLajeRetangular::escondeCasos()
{
    if (framesFixos_)
        return;
    for (auto& f : frames_)
        f->frame.setVisible(false);
}

// Queues the values of one case in the caller's escrita, which the caller must then commit with
// grava. It hides no other case, so it relies on escondeCasos having run since the previous one
// was shown.
void FormResultadosLajeRetangular::escreveCaso(app::EscritaDeResultados& escrita, int caso,
                                               const RectangularSlabResults& r)
{
    const rectwindow::CasoJanela& j = rectwindow::casoJanela(caso);
    escrita.acao([this, &j] {
        for (auto& f : frames_)
            if (f->frame.name() == j.frameMomentos || f->frame.name() == j.frameReacoes)
                f->frame.setVisible(true);
    });
    // Each entry pairs a box name with the quantity to print in it, so the tables of the case
    // decide which boxes are written; boxes of other cases are not touched.
    for (const auto* campos : {&j.momentos, &j.reacoes})
        for (const rectwindow::Campo& c : *campos)
            escrita.caixa(campo(c.box), ui::ArredondaResultado(rectwindow::valor(r, c.q)), app::Grandeza::Laje);
    // The two deflection boxes belong to no case table and are written for each case.
    escrita.caixa(Text5, ui::ArredondaResultado(r.FlechaFinal), app::Grandeza::Laje);
    escrita.caixa(Text6, ui::ArredondaResultado(r.FlechaAdmissivel), app::Grandeza::Laje);
    focusFirstResult(escrita, *this);
}

void FormResultadosLajeRetangular::Form_Load()
{
    loadResultWindow(*this);
}

void FormResultadosLajeRetangular::Command1_Click()
{
    app::mostraJanela(app(), "Form0b");
    hide();
    escondeCasos();
    app::mostraJanela(app(), "Form22");
}

// Closing the window leads back to Form22 as the button does, but without hide(), and cancel is
// left as it came.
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
    printResultWindow(*this);
}

} // namespace zirta::slabs
