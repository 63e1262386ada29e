/*
 * Shows the moments, reactions and deflections of a slab with one free edge, driven by a table
 * that says for each support case which window, frames and boxes it uses. The constructor builds a
 * moments frame and a reactions frame for each case it is given, all hidden and stacked in two
 * places. escreveCaso then picks the table row of the computed case, makes that pair visible and
 * stages the rounded values. Leaving the window hides the frames again and brings back Form24.
 */
#include "slabs/windows/Form24b.h"

#include "app/ModuleWindow.h"
#include "slabs/windows/SlabLoadsWindowParts.h"
#include "slabs/windows/SlabWindowParts.h"
#include "slabs/windows/UniformSlabWindowParts.h"
#include "toolkit/ClassicText.h"

namespace zirta::slabs {

using namespace slabwindow;

namespace {

using G = GrandezaBordoLivre;

// Indexed by support case minus one. Boxes are found by name across the whole window, so a name
// must not repeat among the cases that share one: cases 1 to 3 use different numbers for that
// reason. Frame3, Text5, Text6 and Text19 are taken by the deflection frame and must not appear
// here.
const CasoBordoLivreJanela kCasos[kCasosBordoLivre] = {
    {"Form24b", "Frame1", "Frame2",
     {{G::Mx, "Text1", "Mx ="}, {G::My, "Text2", "My ="}, {G::Mxo, "Text16", "Mxo ="}},
     {{G::Rx, "Text3", "Rx = "}, {G::Ry, "Text4", "Ry = "}}},
    {"Form24b", "Frame4", "Frame5",
     {{G::Mx, "Text8", "Mx ="}, {G::My, "Text11", "My ="}, {G::Mxo, "Text7", "Mxo ="}, {G::Mye, "Text20", "Mye ="}},
     {{G::Rx, "Text10", "Rx = "}, {G::Ry, "Text9", "Ry = "}}},
    {"Form24b", "Frame6", "Frame7",
     {{G::Mx, "Text14", "Mx ="}, {G::My, "Text15", "My ="}, {G::Mxo, "Text12", "Mxo = "}, {G::Mxe, "Text13", "Mxe ="},
      {G::Mxeo, "Text21", "Mxeo ="}},
     {{G::Rx, "Text17", "Rx = "}, {G::Ry, "Text18", "Ry = "}}},
    {"Form24c", "Frame1", "Frame2",
     {{G::Mx, "Text14", "Mx ="}, {G::My, "Text15", "My ="}, {G::Mxo, "Text2", "Mxo ="}, {G::Mxe, "Text13", "Mxe ="},
      {G::Mxeo, "Text3", "Mxeo = "}, {G::Mye, "Text1", "Mye ="}},
     {{G::Rx, "Text17", "Rx = "}, {G::Ry, "Text18", "Ry = "}}},
};

constexpr double kMargemBordo = 120;
constexpr double kAlturaFrame = 4500;
constexpr double kLarguraFlechaBordo = 2640;

} // namespace

const CasoBordoLivreJanela& casoBordoLivreJanela(int caso)
{
    // A case outside 1 to 4 falls back to case 1: 0 and 5 both give index 0, while 4 gives index
    // 3. The reference points into the static table and stays valid.
    return kCasos[(caso < 1 || caso > kCasosBordoLivre ? 1 : caso) - 1];
}

double valorBordoLivre(const FreeEdgeSlabResults& r, GrandezaBordoLivre q)
{
    switch (q) {
    case G::Mx: return r.Mx;
    case G::My: return r.My;
    case G::Mxo: return r.Mxo;
    case G::Mxe: return r.Mxe;
    case G::Mxeo: return r.Mxeo;
    case G::Mye: return r.Mye;
    case G::Rx: return r.Rx;
    case G::Ry: return r.Ry;
    case G::Wtot: return r.Wtot;
    case G::Wtoto: return r.Wtoto;
    }
    // Reached only by a value that is none of the enumerators listed above.
    return 0;
}

FormResultadosBordoLivre::FormResultadosBordoLivre(ui::Application& app, std::vector<int> casos) : ui::Form(app)
{
    setCaption(" ZIRTA");
    setBorderStyle(ui::BorderStyle::FixedSingle);
    setMaxButton(false);
    const double xFlecha = kMargemBordo + CaseFrame::kWidth + kMargemBordo;
    const double xReacoes = xFlecha + kLarguraFlechaBordo + kMargemBordo;
    const double largura = xReacoes + CaseFrame::kWidth + kMargemBordo;
    // Rule under the frames: 120 + 4500 + 120 = 4740, which makes the window 4740 + 840 = 5580
    // high.
    const double yLinha = kMargemBordo + kAlturaFrame + 120;
    setClientSize(largura, yLinha + 840);

    int label = 1, picture = 1;
    for (int caso : casos) {
        const CasoBordoLivreJanela& j = casoBordoLivreJanela(caso);
        // Moments go to the left column and reactions to the right one, with the deflections
        // between them; three cases give six frames. The drawing callback copies caso and
        // momentos, so it does not depend on the loop variables.
        for (bool momentos : {true, false})
            frames_.push_back(std::make_unique<CaseFrame>(
                *this, momentos ? j.frameMomentos : j.frameReacoes, momentos, momentos ? kMargemBordo : xReacoes, kMargemBordo,
                kAlturaFrame,
                [caso, momentos](ui::Canvas& c, double w, double h) {
                    loadswindow::desenhaBordoLivre(c, w, h, caso, true, momentos);
                },
                momentos ? j.momentos : j.reacoes, label, picture));
    }
    escondeCasos();

    Frame3.move(xFlecha, kMargemBordo, kLarguraFlechaBordo, 1980);
    Frame3.setCaption("Flecha");
    sketchLabel(LabelFlecha, 120, 300, 2400, "Valores em mm:");
    fieldLabel(LabelCentro, 60, 690, 1380, "No centro =");
    resultBox(Text5, 1500, 660, 1020);
    Text5.setLocked(true);
    fieldLabel(LabelBordo, 60, 1110, 1380, "No bordo livre =");
    resultBox(Text19, 1500, 1080, 1020);
    Text19.setLocked(true);
    fieldLabel(LabelAdmissivel, 60, 1530, 1380, "Admissível =");
    resultBox(Text6, 1500, 1500, 1020);
    Text6.setLocked(true);

    layoutResultButtons(*this, largura, yLinha);
    resultTabOrder(*this, frames_, {&Text5, &Text19, &Text6});

    Command1.Click = [this] { Command1_Click(); };
    Command7.Click = [this] { Command7_Click(); };
}

// Destroying frames_ needs the complete CaseFrame type, which is available here.
FormResultadosBordoLivre::~FormResultadosBordoLivre() = default;

ui::TextBox& FormResultadosBordoLivre::campo(const std::string& name) const
{
    return resultField(*this, name);
}

void FormResultadosBordoLivre::escondeCasos()
{
    for (auto& f : frames_)
        f->frame.setVisible(false);
}

void FormResultadosBordoLivre::escreveCaso(app::EscritaDeResultados& escrita, int caso, const FreeEdgeSlabResults& r)
{
    // Binds to the static table, so the action below can hold j by reference without risk of it
    // going out of scope.
    const CasoBordoLivreJanela& j = casoBordoLivreJanela(caso);
    // Only the pair of this case on show: never the frames of an earlier case on top of them.
    escrita.acao([this, &j] {
        for (auto& f : frames_)
            f->frame.setVisible(f->frame.name() == j.frameMomentos || f->frame.name() == j.frameReacoes);
    });
    for (const auto* campos : {&j.momentos, &j.reacoes})
        for (const CampoBordoLivre& c : *campos)
            escrita.caixa(campo(c.box), ui::ArredondaResultado(valorBordoLivre(r, c.q)), app::Grandeza::Laje);
    // The deflection boxes are common to all cases, so they are written outside the table: Wtot at
    // the centre, Wtoto at the free edge.
    escrita.caixa(Text5, ui::ArredondaResultado(r.Wtot), app::Grandeza::Laje);
    escrita.caixa(Text19, ui::ArredondaResultado(r.Wtoto), app::Grandeza::Laje);
    escrita.caixa(Text6, ui::ArredondaResultado(r.Wadm), app::Grandeza::Laje);
    focusFirstResult(escrita, *this);
}

void FormResultadosBordoLivre::Form_Load()
{
    loadResultWindow(*this);
}

void FormResultadosBordoLivre::Command1_Click()
{
    // Undoes the switch made by Form24, which hid itself before showing this window.
    app::mostraJanela(app(), "Form0b");
    hide();
    app::mostraJanela(app(), "Form24");
    escondeCasos();
}

void FormResultadosBordoLivre::Form_QueryUnload(int& cancel, int unloadMode)
{
    (void)cancel;
    (void)unloadMode;
    // Same return to Form24 as "&Voltar", but without hide(), since the window is already being
    // unloaded.
    app::mostraJanela(app(), "Form0b");
    escondeCasos();
    app::mostraJanela(app(), "Form24");
}

void FormResultadosBordoLivre::Command7_Click()
{
    printResultWindow(*this);
}

} // namespace zirta::slabs
