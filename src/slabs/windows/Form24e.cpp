/*
 * Lays out the result window of the circular slab and gives control back to the data window when
 * the user is done. The calculation in Form24d writes the boxes and makes Frame1 or Frame3 visible
 * according to the edge condition, while Frame5 serves both conditions. The two moment frames
 * occupy the same place, so the way back must hide them before the next calculation shows one.
 * Form24d stays disabled while this window is in use, and asking for the report disables this
 * window in turn.
 */
#include "slabs/windows/Form24e.h"

#include "app/ModuleWindow.h"
#include "slabs/windows/SlabWindowParts.h"

namespace zirta::slabs {

using namespace slabwindow;

namespace {

constexpr const char* kCaptionMomentos = "Momentos fletores (kNm/m)";

} // namespace

Form24e::Form24e(ui::Application& app) : ui::Form(app)
{
    setCaption("ZIRTA");
    setBorderStyle(ui::BorderStyle::FixedSingle);
    setMaxButton(false);
    setMinButton(false);
    setClientSize(6960, 5880);

    // Simply supported: the centre moments and the resultant for a square mesh.
    Frame1.move(120, 120, 6720, 2880);
    Frame1.setCaption(kCaptionMomentos);
    Frame1.setVisible(false);
    fieldLabel(Label1, 120, 390, 2880, "Momento radial  Mr =");
    resultBox(Text1, 3120, 360, 1080);
    fieldLabel(Label2, 120, 810, 2880, "Momento circunferencial  Mc = ");
    resultBox(Text2, 3120, 780, 1080);
    sketchLabel(Label3, 240, 1440, 3600, "Armação com malha quadrada:");
    fieldLabel(Label4, 120, 1830, 2880, "Momento  fletor resultante = ");
    resultBox(Text3, 3120, 1800, 1080);
    Shape1.setShape(ui::Shape::Circle);
    Shape1.move(4560, 480, 1800, 1800);
    // The lines are placed from the circle's centre: 4560 + 1800/2 = 5460 across and 480 + 1800/2
    // = 1380 down. Moving the circle means moving them too.
    sketchLine(Line1, 5460, 1380, 6240, 1380);
    sketchLine(Line2, 5460, 1020, 5460, 1740);
    sketchLabel(Label5, 5760, 1110, 360, "Mr");
    sketchLabel(Label6, 5160, 720, 360, "Mc");

    // Clamped: the centre moments, the negative edge moment and the resultant for the bottom mesh.
    Frame3.move(120, 120, 6720, 2880);
    Frame3.setCaption(kCaptionMomentos);
    Frame3.setVisible(false);
    fieldLabel(Label7, 120, 390, 2880, "Momento radial  Mr =");
    // The box numbers do not follow the rows here: from top to bottom they are Text6, Text5, Text7
    // and Text4. Form24d writes the results by these names.
    resultBox(Text6, 3120, 360, 1080);
    fieldLabel(Label8, 120, 810, 2880, "Momento circunferencial  Mc = ");
    resultBox(Text5, 3120, 780, 1080);
    fieldLabel(Label9, 120, 1230, 2880, "Momento negativo Mer = ");
    resultBox(Text7, 3120, 1200, 1080);
    sketchLabel(Label10, 240, 1800, 3600, "Armação inferior com malha quadrada:");
    fieldLabel(Label11, 120, 2190, 2880, "Momento  fletor resultante = ");
    resultBox(Text4, 3120, 2160, 1080);
    // This circle lies 60 units outside Shape2 on every side (1920 wide against 1800) and shares
    // its centre at 5460, 1380, so the pair reads as a ring.
    Shape3.setShape(ui::Shape::Circle);
    Shape3.setBorderWidth(3);
    Shape3.move(4500, 420, 1920, 1920);
    Shape2.setShape(ui::Shape::Circle);
    Shape2.move(4560, 480, 1800, 1800);
    sketchLine(Line3, 5460, 1380, 6000, 1380);
    sketchLine(Line4, 5460, 1020, 5460, 1740);
    sketchLine(Line5, 6060, 1380, 6360, 1380);
    sketchLabel(Label12, 5640, 1110, 360, "Mr");
    sketchLabel(Label13, 5160, 720, 360, "Mc");
    sketchLabel(Label14, 5940, 1440, 480, "Mer");

    Frame5.move(120, 3120, 6720, 1680);
    Frame5.setCaption("Flecha");
    sketchLabel(Label15, 240, 330, 2400, "Valores em mm:");
    fieldLabel(Label16, 120, 750, 2880, "Calculada =");
    resultBox(Text8, 3120, 720, 1080);
    fieldLabel(Label17, 120, 1170, 2880, "Admissível =");
    resultBox(Text9, 3120, 1140, 1080);

    sketchLine(Line6, 120, 4920, 6840, 4920);
    Command1.move(1200, 5100, 1575, 555);
    Command1.setCaption("&Voltar");
    Command1.setToolTipText("Volta para o cálculo dos esforços na laje");
    setCancelButton(&Command1);
    Command7.move(4080, 5100, 1575, 555);
    Command7.setCaption("Im&primir");
    Command7.setStyle(1);
    Command7.setPicture("imprimir");
    Command7.setToolTipText("Imprimir relatório");

    for (ui::TextBox* box : {&Text1, &Text2, &Text3, &Text4, &Text5, &Text6, &Text7, &Text8, &Text9})
        box->setLocked(true);

    Command1.Click = [this] { Command1_Click(); };
    Command7.Click = [this] { Command7_Click(); };
}

void Form24e::Form_Load() { centre(); }

void Form24e::voltaAosDados()
{
    // The data window is enabled before this one hides, so the focus has an enabled window to
    // return to. If it is not found, there is nothing to enable.
    if (ui::Form* dados = app().find("Form24d"))
        dados->setEnabled(true);
    hide();
    // Both frames are hidden without asking which was shown. Otherwise a calculation with the
    // other edge condition would leave the two visible on top of each other.
    Frame1.setVisible(false);
    Frame3.setVisible(false);
}

// Leaving cancel untouched lets the unloading go on, whereas Command1 only hides the window.
void Form24e::Form_QueryUnload(int& cancel, int unloadMode)
{
    (void)cancel;
    // The close box gives the control back to the data window and lets this window go. When the module
    // unloads it ("Novo", "Início", closing, the exit window) the data window goes as well.
    if (unloadMode == ui::unloadMode::FormControlMenu)
        voltaAosDados();
}

void Form24e::Command1_Click() { voltaAosDados(); }

void Form24e::Command7_Click()
{
    // The report window's "&Cancelar" enables this window again.
    app::pedeRelatorio(app(), "Form24e");
    setEnabled(false);
}

} // namespace zirta::slabs
