/*
 * Shows the centre moments and deflections of a slab already calculated, next to a small sketch of
 * the moment directions. It does no structural calculation: Form23 passes its state to
 * escreveResultados, which rounds and stages the four values. Form23 is disabled while the results
 * are up, so both ways out, the button and closing the window, have to enable it again.
 */
#include "slabs/windows/Form23b.h"

#include "app/ModuleWindow.h"
#include "slabs/windows/SlabWindowParts.h"
#include "toolkit/ClassicText.h"

namespace zirta::slabs {

using namespace slabwindow;

namespace {

void desenhaMomentos(ui::Canvas& c, double w, double h)
{
    c.setAutoRedraw(true);
    c.cls();
    c.setFontName("Arial");
    c.setFontSize(8);
    // With the 3360 by 1440 picture the slab outline runs from 300, 120 to 2760, 1080; the wider
    // margins at the right and below hold the ly and lx labels.
    const double x0 = 300, y0 = 120, x1 = w - 600, y1 = h - 360;
    c.line(x0, y0, x1, y1, std::nullopt, ui::LineKind::Box);
    auto texto = [&c](double x, double y, const char* s, ui::Color cor) {
        c.setForeColor(cor);
        c.setCurrentX(x);
        c.setCurrentY(y);
        c.print({std::string(s)});
    };
    texto((x0 + x1) / 2 - 60, y1 + 90, "lx", ui::colors::black);
    texto(x1 + 150, (y0 + y1) / 2 - 90, "ly", ui::colors::black);
    texto((x0 + x1) / 2 - 450, (y0 + y1) / 2 - 90, "Mx", ui::rgb(0, 0, 255));
    texto((x0 + x1) / 2 + 150, (y0 + y1) / 2 - 90, "My", ui::rgb(255, 0, 0));
    c.setForeColor(ui::colors::black);
}

} // namespace

Form23b::Form23b(ui::Application& app) : ui::Form(app)
{
    setCaption(" ZIRTA");
    setBorderStyle(ui::BorderStyle::FixedSingle);
    setMaxButton(false);
    setClientSize(6480, 4260);

    Frame1.move(120, 120, 3600, 3180);
    Frame1.setCaption("Momentos fletores");
    Picture1.move(120, 300, 3360, 1440);
    Picture1.setBorderStyle(0);
    desenhaMomentos(Picture1.canvas(), 3360, 1440);
    sketchLabel(Label1, 120, 1800, 3360, "Momentos no centro da laje (em kNm/m):");
    fieldLabel(Label2, 240, 2190, 900, "Mx = ");
    resultBox(Text1, 1260, 2160, 1320);
    Text1.setLocked(true);
    fieldLabel(Label3, 240, 2610, 900, "My =");
    resultBox(Text2, 1260, 2580, 1320);
    Text2.setLocked(true);

    Frame2.move(3840, 120, 2520, 1560);
    Frame2.setCaption("Flecha");
    sketchLabel(Label4, 120, 300, 2280, "Valores em mm:");
    fieldLabel(Label5, 60, 690, 1080, "Calculada =");
    resultBox(Text3, 1200, 660, 1200);
    Text3.setLocked(true);
    fieldLabel(Label6, 60, 1110, 1080, "Admissível =");
    resultBox(Text4, 1200, 1080, 1200);
    Text4.setLocked(true);

    sketchLine(Line1, 120, 3420, 6360, 3420);
    Command1.move(1320, 3600, 1560, 495);
    Command1.setCaption("&Voltar");
    Command1.setToolTipText("Volta para o cálculo dos esforços na laje");
    setCancelButton(&Command1);
    Command7.move(3600, 3600, 1560, 495);
    Command7.setCaption("Im&primir");
    Command7.setStyle(1);
    Command7.setPicture("imprimir");
    Command7.setToolTipText("Imprimir relatório");

    Command1.Click = [this] { Command1_Click(); };
    Command7.Click = [this] { Command7_Click(); };
}

void Form23b::escreveResultados(app::EscritaDeResultados& escrita, const SlabLoadsState& s)
{
    escrita.caixa(Text1, ui::ArredondaResultado(s.Mx), app::Grandeza::Laje);
    escrita.caixa(Text2, ui::ArredondaResultado(s.My), app::Grandeza::Laje);
    escrita.caixa(Text3, ui::ArredondaResultado(s.W), app::Grandeza::Laje);
    escrita.caixa(Text4, ui::ArredondaResultado(s.Wadm), app::Grandeza::Laje);
}

void Form23b::Form_Load()
{
    centre();
}

void Form23b::Command1_Click()
{
    // Form23 is enabled before this window hides, so that it is able to take the focus again. The
    // lookup by name can come back empty, hence the test.
    if (ui::Form* f = app().find("Form23"))
        f->setEnabled(true);
    hide();
}

void Form23b::Form_QueryUnload(int& cancel, int unloadMode)
{
    (void)cancel;
    (void)unloadMode;
    // Closing the window does not go through Command1_Click, so without this Form23 would stay
    // disabled. cancel is left untouched, so the close is not held back here.
    if (ui::Form* f = app().find("Form23"))
        f->setEnabled(true);
}

void Form23b::Command7_Click()
{
    // The report is asked for by window name, and the window is then disabled so that its buttons
    // cannot be used while it stays so.
    app::pedeRelatorio(app(), "Form23b");
    setEnabled(false);
}

} // namespace zirta::slabs
