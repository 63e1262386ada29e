#include "beams/windows/Form6b.h"

#include "app/ModuleWindow.h"
#include "beams/windows/Form7.h"

namespace zirta::beams {

using namespace designwindow;

Form6b::Form6b(ui::Application& app) : ui::Form(app)
{
    setCaption(" ZIRTA");
    setBorderStyle(ui::BorderStyle::FixedSingle);
    setMaxButton(false);
    setMinButton(false);
    setClientSize(8520, 5640);

    // Longitudinal steel: the bending pair As, A's grouped by a brace, and Asl of torsion.
    Frame1.move(120, 120, 4080, 2520);
    Frame1.setCaption("Armadura longitudinal");
    Label1.move(120, 300, 3000, 255);
    Label1.setCaption("Para o momento fletor Md:");
    sketchLine(Line1, 360, 660, 360, 1500);
    sketchLine(Line2, 360, 660, 480, 660);
    sketchLine(Line3, 360, 1500, 480, 1500);
    sketchLine(Line4, 240, 1080, 360, 1080);
    fieldLabel(Label2, 480, 690, 1500, "As (cm2)=");
    resultBox(Text1, 2100, 660);
    fieldLabel(Label3, 480, 1110, 1500, "As' (cm2)=");
    resultBox(Text2, 2100, 1080);
    Label4.move(120, 1620, 3000, 255);
    Label4.setCaption("Para o momento torçor Td:");
    fieldLabel(Label5, 480, 2010, 1500, "Asl (cm2)=");
    resultBox(Text3, 2100, 1980);

    // Arrangement: the section with its corner and side bars, and the steel of each face.
    Frame2.move(4320, 120, 4080, 3660);
    Frame2.setCaption("Arranjo");
    Shape1.setShape(ui::Shape::Rectangle);
    Shape1.move(1440, 480, 1200, 1440);
    Shape2.setShape(ui::Shape::RoundedRectangle);
    Shape2.move(1530, 570, 1020, 1260);
    sketchBar(Shape3, 1620, 660);
    sketchBar(Shape4, 2460, 660);
    sketchBar(Shape5, 1620, 1740);
    sketchBar(Shape6, 2460, 1740);
    sketchBar(Shape7, 1620, 1200);
    sketchBar(Shape8, 2460, 1200);
    sketchLabel(Label9, 1860, 1980, 480, "As1");
    sketchLabel(Label10, 1860, 240, 480, "As2");
    sketchLabel(Label11, 900, 1080, 480, "As3");
    sketchLabel(Label12, 2760, 1080, 480, "As3");
    fieldLabel(Label6, 120, 2400, 1800, "As1 (cm2)=");
    resultBox(Text4, 2040, 2370);
    fieldLabel(Label7, 120, 2820, 1800, "As2 (cm2)=");
    resultBox(Text5, 2040, 2790);
    fieldLabel(Label8, 120, 3240, 1800, "As3 (cm2)=");
    resultBox(Text6, 2040, 3210);

    // Vertical stirrups: shear (all legs) and torsion (one leg).
    Frame3.move(120, 2760, 4080, 1800);
    Frame3.setCaption("Estribos verticais");
    Label13.move(120, 300, 3000, 255);
    Label13.setCaption("Para o esforço cortante Vd:");
    fieldLabel(Label14, 120, 630, 1860, "Asw,V (cm2/m)=");
    resultBox(Text7, 2100, 600);
    Label15.move(120, 1050, 3000, 255);
    Label15.setCaption("Para o momento torçor Td:");
    fieldLabel(Label16, 120, 1380, 1860, "Asw,T (cm2/m)=");
    resultBox(Text8, 2100, 1350);

    // Stirrup proposal for the whole stirrup area.
    Frame4.move(4320, 3900, 4080, 1560);
    Frame4.setCaption("Sugestão para estribos");
    fieldLabel(Label17, 120, 330, 1800, "Diâmetro (mm)=");
    resultBox(Text9, 2040, 300);
    fieldLabel(Label18, 120, 750, 1800, "Espaçamento (cm)=");
    resultBox(Text10, 2040, 720);
    fieldLabel(Label19, 120, 1170, 1800, "Ramos=");
    resultBox(Text11, 2040, 1140);

    Command7.move(360, 4800, 1575, 555);
    Command7.setCaption("Im&primir");
    Command7.setStyle(1);
    Command7.setPicture("imprimir");
    Command7.setToolTipText("Imprimir relatório");
    Command2.move(2280, 4800, 1575, 555);
    Command2.setCaption("&Voltar");
    Command2.setToolTipText("Volta para o cálculo");
    setCancelButton(&Command2);

    Command2.Click = [this] { Command2_Click(); };
    Command7.Click = [this] { Command7_Click(); };

    // Tab goes in reading order: the left column (longitudinal bars, stirrups, the two buttons), then
    // the right one (arrangement, stirrups suggested).
    setTabOrder({&Text1, &Text2, &Text3, &Text7, &Text8, &Command7, &Command2, &Text4, &Text5, &Text6, &Text9,
                 &Text10, &Text11});
}

void Form6b::Form_Load()
{
    app::mostraJanela(app(), "Form0b");
    app().hide("FormAjuda");
    centre();
}

void Form6b::voltaAoCalculo()
{
    app::mostraJanela(app(), "Form0b");
    hide();
    app::mostraJanela(app(), "Form6");
}

void Form6b::Form_QueryUnload(int& cancel, int unloadMode)
{
    (void)cancel;
    // The close box goes back to the calculation and lets this window (and its results) go. When the
    // module itself unloads it ("Novo", "Início", closing, the exit window) there is nowhere to go
    // back to.
    if (unloadMode == ui::unloadMode::FormControlMenu)
        voltaAoCalculo();
}

void Form6b::Command2_Click() { voltaAoCalculo(); }

void Form6b::Command7_Click()
{
    // The report window's "&Cancelar" enables this window again.
    app::pedeRelatorio(app(), "Form6b");
    setEnabled(false);
}

} // namespace zirta::beams
