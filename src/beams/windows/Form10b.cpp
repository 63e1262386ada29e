#include "beams/windows/Form10b.h"

#include "app/ModuleWindow.h"
#include "app/ResultStaging.h"
#include "beams/core/BarArrangement.h"
#include "beams/core/ServiceabilityChecks.h"
#include "beams/windows/Form10.h"
#include "beams/windows/Form10c.h"
#include "beams/windows/Form8.h"
#include "beams/windows/SectionDrawings.h"
#include "shared/ProgramState.h"
#include "toolkit/ClassicText.h"

namespace zirta::beams {

Form10b::Form10b(ui::Application& app) : ui::Form(app)
{
    setCaption(" ZIRTA ");
    arranjo::layoutDetailingWindow({*this, Frame2, Label2, Text1, Label3, Text2, Frame1,
                                    {&Label1, &Label4, &Label6, &Label7, &Label8, &Label9},
                                    {&List1, &List2, &List3, &List4, &List5, &List6}, Frame3, Label5,
                                    {&Text3, &Text4, &Text5}, Label12, Text9, Label11, {&Text6, &Text7, &Text8},
                                    Label13, Text10, Command2, Command3, Command1, Command6});

    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { Command2_Click(); };
    Command3.Click = [this] { Command3_Click(); };
    Command6.Click = [this] { Command6_Click(); };
}

void Form10b::Form_Load()
{
    app::mostraJanela(app(), "Form0b");
    app().hide("FormAjuda");
    centre();
    Command3.setEnabled(false);
}

void Form10b::Form_QueryUnload(int& cancel, int unloadMode)
{
    (void)cancel;
    (void)unloadMode;
    // Back to the design window; the result window goes with this one.
    app::mostraJanela(app(), "Form0b");
    app::mostraJanela(app(), "Form10");
    app::fechaJanela(app(), "Form10c");
}

void Form10b::Command1_Click() { unload(); }

void Form10b::Command6_Click() { app::mostraAjuda(app(), "C:/zirta/ajuda/Ajuda10.rtf"); }

void Form10b::Command2_Click()
{
    for (ui::TextBox* box : {&Text3, &Text5, &Text6, &Text8, &Text9, &Text10})
        box->setText(" ");

    const Form10& design = app().form<Form10>();
    const double as = ui::val(Text1.text());
    const double asPrime = ui::val(Text2.text());
    const double bw = ui::val(design.Text6.text());
    const DetailingChoices choices = arranjo::readChoices(List1, List2, List3, List4, List5, List6);
    const shared::ProgramState& state = shared::programState();

    const auto solution =
        CalculaSolucaoPreliminarSecaoT(as, asPrime, bw, choices, state.ClasseAgressividade, state.CobrimentoViga);
    if (!solution) {
        app::showRefusal(*this, solution.refusal());
        return;
    }
    // A count or area too wide for its box (an area typed in full digits over the design's) is refused
    // like the beam's other results, the boxes left blank.
    app::EscritaDeResultados escrita(*this);
    arranjo::writeRow(escrita, Text3, Text5, Text9, solution->inferior);
    arranjo::writeRow(escrita, Text6, Text8, Text10, solution->superior);
    if (!escrita.grava(resultadosGrandesServico()))
        return;
    Command3.setEnabled(true);
}

void Form10b::Command3_Click()
{
    if (const auto missing = checkPreliminarySolutionStands(Text5.text(), Text8.text(), ui::val(Text5.text()),
                                                            ui::val(Text8.text()))) {
        app::showRefusal(*this, *missing);
        return;
    }

    const Form10& design = app().form<Form10>();
    TArrangementInput in;
    in.bf = ui::val(design.Text4.text());
    in.hf = ui::val(design.Text5.text());
    in.bw = ui::val(design.Text6.text());
    in.h = ui::val(design.Text7.text());
    // The counts and diameters of the last preliminary solution; the other choices as the lists
    // stand now.
    in.mk = ui::val(design.Text10.text());
    in.diametroTracionada = ui::val(Text5.text());
    in.barrasTracionada = ui::val(Text3.text());
    in.diametroComprimida = ui::val(Text8.text());
    in.barrasComprimida = ui::val(Text6.text());
    const DetailingChoices now = arranjo::readChoices(List1, List2, List3, List4, List5, List6);
    in.phiSt = now.phiSt;
    in.c = now.c;
    in.dmax = now.dmax;
    in.vib = now.vib;
    in.fck = ui::val(design.Text1.text());
    in.fyk = ui::val(design.Text2.text());
    in.es = ui::val(design.Text3.text());

    const auto arrangement = ArranjaSecaoT(in);
    if (!arrangement) {
        app().hide("FormAjuda");
        setEnabled(false);
        auto& result = static_cast<Form10c&>(app().show("Form10c"));
        result.Picture1.canvas().cls();
        arranjo::abandona(*this, arrangement.refusal(), "Form10c");
        return;
    }

    // A section whose labels "n D phi" or results cannot stand whole (a diameter typed as 580792e-92
    // is 96 characters in plain digits, wider than the picture) is no solution either.
    const TArrangement& r = *arrangement;
    const ArranjoFace& tension = r.layers.tracionada;
    const ArranjoFace& compression = r.layers.comprimida;
    using app::Grandeza;
    app::EscritaDeResultados escrita(*this);
    auto& result = escrita.janela<Form10c>("Form10c");
    escrita.acao([&] {
        app().hide("FormAjuda");
        setEnabled(false);
        app().show(result);
    });
    escrita.desenho(result.Picture1, [&](ui::Canvas& picture) {
        picture.cls();
        DesenhaSecaoT desenho(picture, in.bf, in.hf, in.bw, in.h);
        desenho.barras(r.layers, in.vib);
        desenho.cotas(in.bf, in.hf, in.bw, in.h, tension, compression);
    });
    escrita.caixa(result.Text2, ui::plainText(static_cast<double>(compression.total)), Grandeza::Contagem);
    escrita.caixa(result.Text4, ui::plainText(compression.diametro), Grandeza::Diametro);
    escrita.caixa(result.Text7, ui::plainText(static_cast<double>(tension.total)), Grandeza::Contagem);
    escrita.caixa(result.Text9, ui::plainText(tension.diametro), Grandeza::Diametro);
    escrita.caixa(result.Text12, ui::ArredondaResultado(r.alturas.d), Grandeza::Medida);
    escrita.caixa(result.Text14, ui::ArredondaResultado(r.alturas.dPrime), Grandeza::Medida);
    if (!escrita.grava(makeMessage(CheckId::NoPreliminarySolution, "Command2")))
        return;

    // The centroid and re-check messages are warnings: the result window stays with its drawing.
    if (r.warning)
        app::showRefusal(result, *r.warning);
}

} // namespace zirta::beams
