/*
 * Turns the steel areas of a designed T section into bars, in two steps. Command2 combines the
 * tension area, compression area and list choices into a preliminary solution written to text
 * boxes; Command3 reads those boxes back, takes the section afresh from Form10, arranges the bars
 * and passes the result with a drawing callback to "Form10c". The text boxes carry the solution
 * between the steps, so Command2 has to succeed before Command3 has anything to work on.
 */
#include "beams/windows/Form10b.h"

#include "app/ModuleWindow.h"
#include "beams/core/BarArrangement.h"
#include "beams/windows/Form10.h"
#include "beams/windows/Form8.h"
#include "beams/windows/SectionDrawings.h"
#include "shared/ProgramState.h"
#include "toolkit/ClassicText.h"

namespace zirta::beams {

Form10b::Form10b(ui::Application& app) : ui::Form(app)
{
    setCaption(" ZIRTA ");
    // The braces match controls to roles by position alone: exchanging two of the same type, such
    // as Text1 and Text2, still compiles but lays out the wrong box.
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
    // There is no bar solution to arrange until Command2_Click has written one.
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
    // Order matters: the tension row first, then the compression row. Command3_Click later reads
    // Text3 and Text5 as tension count and diameter, Text6 and Text8 as the compression pair.
    const std::array<ui::TextBox*, 6> rows = {&Text3, &Text5, &Text9, &Text6, &Text8, &Text10};
    const bool written = arranjo::mostraSolucaoPreliminar(*this, rows, [this] {
        const Form10& design = app().form<Form10>();
        const shared::ProgramState& state = shared::programState();
        // Of the section only the web width is needed here. Class and beam cover come from the
        // program-wide state, separately from the choices in the lists.
        return CalculaSolucaoPreliminarSecaoT(ui::val(Text1.text()), ui::val(Text2.text()),
                                              ui::val(design.Text6.text()),
                                              arranjo::readChoices(List1, List2, List3, List4, List5, List6),
                                              state.ClasseAgressividade, state.CobrimentoViga);
    });
    // A run that writes nothing leaves the button as it was, so it can still be enabled from an
    // earlier success.
    if (written)
        Command3.setEnabled(true);
}

void Form10b::Command3_Click()
{
    // Both the text and the number of each diameter are tested before any input is gathered; a
    // returned message means refusal.
    if (const auto missing = checkPreliminarySolutionStands(Text5.text(), Text8.text(), ui::val(Text5.text()),
                                                            ui::val(Text8.text()))) {
        app::showRefusal(*this, *missing);
        return;
    }

    TArrangementInput in;
    // The design window's boxes and lists as they stand: the section and the values of the re-check.
    in.design = app().form<Form10>().entrada();
    // The counts and diameters of the last preliminary solution; the other choices as the lists
    // stand now.
    in.diametroTracionada = ui::val(Text5.text());
    // With 4 in Text3 and 16 in Text5, the arrangement gets four tension bars of diameter 16,
    // whatever List1 shows by now.
    in.barrasTracionada = ui::val(Text3.text());
    in.diametroComprimida = ui::val(Text8.text());
    in.barrasComprimida = ui::val(Text6.text());
    // Only stirrup, cover, aggregate and vibrator room are taken from this reading. A new bar
    // diameter picked in List1 or List2 has no effect until Command2 runs again.
    const DetailingChoices now = arranjo::readChoices(List1, List2, List3, List4, List5, List6);
    in.phiSt = now.phiSt;
    in.c = now.c;
    in.dmax = now.dmax;
    in.vib = now.vib;

    const auto arrangement = ArranjaSecaoT(in);
    // The result holds either an arrangement or a refusal, so it must be tested before it is
    // dereferenced below.
    if (!arrangement) {
        arranjo::abandonaSecao(*this, arrangement.refusal(), "Form10c");
        return;
    }
    const TArrangement& r = *arrangement;
    arranjo::mostraSecao(*this, "Form10c",
                         {r.layers.comprimida, r.layers.tracionada, r.alturas, r.warning, [&](ui::Canvas& picture) {
                              // The picture uses the same input that was arranged rather than
                              // reading Form10 again, so drawing and bars agree.
                              const TSectionDesignInput& s = in.design;
                              DesenhaSecaoT desenho(picture, s.bf, s.hf, s.bw, s.h);
                              desenho.barras(r.layers, in.vib);
                              // The tension layers come before the compression layers here, the
                              // reverse of the order in the result list above.
                              desenho.cotas(s.bf, s.hf, s.bw, s.h, r.layers.tracionada, r.layers.comprimida);
                          }});
}

} // namespace zirta::beams
