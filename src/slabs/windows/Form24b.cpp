#include "slabs/windows/Form24b.h"

#include "app/ModuleWindow.h"
#include "slabs/windows/SlabLoadsWindowParts.h"
#include "slabs/windows/SlabWindowParts.h"
#include "toolkit/ClassicText.h"

namespace zirta::slabs {

using namespace slabwindow;

namespace {

using G = GrandezaBordoLivre;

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

constexpr double kMargem = 120;
constexpr double kLarguraFrame = 3600;
constexpr double kAlturaFrame = 4500;
constexpr double kLarguraFlecha = 2640;

} // namespace

const CasoBordoLivreJanela& casoBordoLivreJanela(int caso)
{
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
    return 0;
}

// A moments or reactions frame of a case: caption, plan with the names, unit note, labelled boxes.
struct FormResultadosBordoLivre::FrameCaso {
    FrameCaso(ui::Form& form, const std::string& nome, int caso, bool momentos, double left, int& label,
              int& picture)
        : frame(form, nome), picture_(frame, "Picture" + std::to_string(picture++)),
          nota_(frame, "Label" + std::to_string(label++))
    {
        frame.move(left, kMargem, kLarguraFrame, kAlturaFrame);
        frame.setCaption(momentos ? "Momentos fletores" : "Reações de apoio");
        picture_.move(120, 300, kLarguraFrame - 240, 1440);
        picture_.setBorderStyle(0);
        loadswindow::desenhaBordoLivre(picture_.canvas(), kLarguraFrame - 240, 1440, caso, true, momentos);
        sketchLabel(nota_, 240, 1800, 2400, momentos ? "Valores em kNm/m:" : "Valores em kN/m:");
        const CasoBordoLivreJanela& j = casoBordoLivreJanela(caso);
        double y = 2100;
        for (const CampoBordoLivre& c : momentos ? j.momentos : j.reacoes) {
            labels_.push_back(std::make_unique<ui::Label>(frame, "Label" + std::to_string(label++)));
            fieldLabel(*labels_.back(), 240, y + 30, 900, c.caption);
            boxes_.push_back(std::make_unique<ui::TextBox>(frame, c.box));
            resultBox(*boxes_.back(), 1260, y, 1320);
            boxes_.back()->setLocked(true);
            y += 360;
        }
    }
    ui::Frame frame;

private:
    ui::PictureBox picture_;
    ui::Label nota_;
    std::vector<std::unique_ptr<ui::Label>> labels_;
    std::vector<std::unique_ptr<ui::TextBox>> boxes_;
};

FormResultadosBordoLivre::FormResultadosBordoLivre(ui::Application& app, std::vector<int> casos) : ui::Form(app)
{
    setCaption(" ZIRTA");
    setBorderStyle(ui::BorderStyle::FixedSingle);
    setMaxButton(false);
    const double xFlecha = kMargem + kLarguraFrame + kMargem;
    const double xReacoes = xFlecha + kLarguraFlecha + kMargem;
    const double largura = xReacoes + kLarguraFrame + kMargem;
    const double yLinha = kMargem + kAlturaFrame + 120;
    setClientSize(largura, yLinha + 840);

    int label = 1, picture = 1;
    for (int caso : casos) {
        const CasoBordoLivreJanela& j = casoBordoLivreJanela(caso);
        frames_.push_back(std::make_unique<FrameCaso>(*this, j.frameMomentos, caso, true, kMargem, label, picture));
        frames_.push_back(std::make_unique<FrameCaso>(*this, j.frameReacoes, caso, false, xReacoes, label, picture));
    }
    escondeCasos();

    Frame3.move(xFlecha, kMargem, kLarguraFlecha, 1980);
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

FormResultadosBordoLivre::~FormResultadosBordoLivre() = default;

ui::TextBox& FormResultadosBordoLivre::campo(const std::string& name) const
{
    return *control(name)->as<ui::TextBox>();
}

void FormResultadosBordoLivre::escondeCasos()
{
    for (auto& f : frames_)
        f->frame.setVisible(false);
}

void FormResultadosBordoLivre::mostraCaso(int caso, const FreeEdgeSlabResults& r)
{
    const CasoBordoLivreJanela& j = casoBordoLivreJanela(caso);
    // Only the pair of this case on show: never the frames of an earlier case on top of them.
    for (auto& f : frames_)
        f->frame.setVisible(f->frame.name() == j.frameMomentos || f->frame.name() == j.frameReacoes);
    for (const auto* campos : {&j.momentos, &j.reacoes})
        for (const CampoBordoLivre& c : *campos)
            campo(c.box).setText(ui::ArredondaResultado(valorBordoLivre(r, c.q)));
    Text5.setText(ui::ArredondaResultado(r.Wtot));
    Text19.setText(ui::ArredondaResultado(r.Wtoto));
    Text6.setText(ui::ArredondaResultado(r.Wadm));
}

void FormResultadosBordoLivre::Form_Load()
{
    app::mostraJanela(app(), "Form0b");
    app().hide("FormAjuda");
    centre();
}

void FormResultadosBordoLivre::Command1_Click()
{
    app::mostraJanela(app(), "Form0b");
    hide();
    app::mostraJanela(app(), "Form24");
    escondeCasos();
}

void FormResultadosBordoLivre::Form_QueryUnload(int& cancel, int unloadMode)
{
    (void)cancel;
    (void)unloadMode;
    app::mostraJanela(app(), "Form0b");
    escondeCasos();
    app::mostraJanela(app(), "Form24");
}

void FormResultadosBordoLivre::Command7_Click()
{
    app::pedeRelatorio(app(), name());
    setEnabled(false);
}

} // namespace zirta::slabs
