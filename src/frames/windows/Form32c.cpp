/*
 * Builds the window where the wind data of the bracing panel module are typed, and hands control
 * back to Form32 at "&OK". The constructor lays out the boxes, lists and a fixed plan sketch, then
 * attaches the handlers; Form_Load sets the starting eccentricities and hides the typed
 * coefficients. The three options show or hide those coefficients through mostraCoeficientes. No
 * value is checked or calculated here: the entries stay in the controls after the window is
 * hidden.
 */
#include "frames/windows/Form32c.h"

#include "frames/windows/WindWindowParts.h"
#include "shared/KeyFilters.h"

namespace zirta::frames {

using namespace ventowindow;

Form32c::Form32c(ui::Application& app) : ui::Form(app)
{
    setCaption(" ZIRTA");
    setControlBox(false);
    setMinButton(false);
    setMaxButton(false);
    setClientSize(9600, 6600);

    Frame1.move(120, 120, 9360, 2160);
    Frame1.setCaption("Direção e sentido do vento");
    campo(Label1, Text1, 120, 420, 3120, 900, "Velocidade básica : Vo (m/s) =", " ");
    campo(Label2, Text2, 120, 900, 3120, 900, "Ângulo de incidência:  θ (graus) =", "");
    // Plan: the building with the facade A along x and B along y, the axes x and y through its
    // centre (6800, 1200), the wind arriving from the lower left at the angle theta to x, and the
    // lines of action of the drag forces displaced by ea along A and by eb along B.
    Line1.setPoints(5800, 700, 7800, 700);   // facade A (along x)
    Line2.setPoints(7800, 700, 7800, 1700);  // facade B (along y)
    Line3.setPoints(5800, 1700, 7800, 1700);
    Line4.setPoints(5800, 700, 5800, 1700);
    seta(Line7, Line8, Line9, 5600, 1200, 8300, 1200);    // x axis
    // Vertical coordinates grow downwards, so the y axis runs from 1950 up to 420.
    seta(Line10, Line11, Line12, 6800, 1950, 6800, 420); // y axis
    // The sketch is fixed and does not follow Text2: a rise of 600 over a run of 1000 draws theta
    // at about 31 degrees.
    seta(Line5, Line13, Line14, 4700, 2000, 5700, 1400); // wind at theta
    Line15.setPoints(4700, 2000, 5450, 2000);            // theta measured from x
    Line15.setBorderStyle(2);
    // Drawn for legibility, not to scale: 500 on a facade of 2000 is 25 %, beyond the 15 % that
    // List3 offers.
    Line16.setPoints(6800, 560, 7300, 560);              // ea
    Line17.setPoints(7300, 480, 7300, 1700);             // line of action displaced by ea
    Line17.setBorderStyle(2);
    Line18.setPoints(5650, 1200, 5650, 950);             // eb
    Line19.setPoints(5570, 950, 7800, 950);              // line of action displaced by eb
    Line19.setBorderStyle(2);
    rotulo(Label3, 5880, 1390, "Edificação");
    rotulo(Label4, 7450, 1730, "A");
    rotulo(Label5, 7870, 1330, "B");
    rotulo(Label6, 4450, 1450, "Vento");
    rotulo(Label16, 8340, 1110, "x");
    rotulo(Label17, 6620, 330, "y");
    rotulo(Label18, 5230, 1800, "θ");
    rotulo(Label19, 6960, 340, "ea");
    rotulo(Label20, 5390, 990, "eb");

    Frame2.move(120, 2400, 4560, 2640);
    Frame2.setCaption("Dados do terreno e da edificação");
    campo(Label7, Text3, 120, 360, 2880, 900, "Fator topográfico S1 = ", "");
    Label8.move(120, 840, 2880, 255);
    Label8.setCaption("Rugosidade do terreno:  Categoria = ");
    List1.move(3060, 780, 900, 600);
    // A wind data file keeps the selected index, not the text, so reordering the items of any of
    // the four lists would change the meaning of saved files. Index 0 is category 1.
    for (const char* item : {"1", "2", "3", "4", "5"})
        List1.addItem(item);
    Label9.move(120, 1500, 2880, 255);
    Label9.setCaption("Classe da edificação = ");
    List2.move(3060, 1440, 900, 480);
    for (const char* item : {"A", "B", "C"})
        List2.addItem(item);
    campo(Label10, Text4, 120, 2100, 2880, 900, "Fator estatístico S3 = ", "");

    Frame3.move(4800, 2400, 4680, 2640);
    Frame3.setCaption("Coeficientes de arrasto");
    Label11.move(120, 360, 1200, 255);
    Label11.setCaption("Calcular:");
    Option1.move(240, 700, 2400, 255);
    Option1.setCaption("Baixa turbulência");
    Option2.move(240, 1060, 2400, 255);
    Option2.setCaption("Alta turbulência");
    Option3.move(240, 1420, 2400, 255);
    Option3.setCaption("Fornecer os valores");
    campo(Label12, Text5, 240, 1900, 600, 900, "Cax=", "");
    campo(Label13, Text6, 2400, 1900, 600, 900, "Cay=", "");
    // Set while no Click handler is attached yet, so the coefficient boxes stay visible until
    // Form_Load hides them.
    Option1.setValue(true);

    Frame4.move(120, 5160, 6960, 1320);
    Frame4.setCaption("Excentricidades das forças de arrasto %");
    Label14.move(120, 420, 720, 255);
    Label14.setCaption("ea/A=");
    List3.move(900, 360, 1200, 840);
    Label15.move(2640, 420, 720, 255);
    Label15.setCaption("eb/B=");
    List4.move(3420, 360, 1200, 840);
    for (ui::ListBox* l : {&List3, &List4})
        for (const char* item : {"-15.0", "-10.0", "-7.5", "0", "+7.5", "+10.0", "+15.0"})
            l->addItem(item);

    Command2.move(7440, 5640, 1920, 435);
    Command2.setCaption("&OK");
    Command2.setToolTipText("Volta para o cálculo das forças nos painéis");

    for (ui::TextBox* box : {&Text1, &Text2, &Text3, &Text4, &Text5, &Text6})
        box->KeyPress = [this](int& k) { filtra(this->app(), k, shared::FiltraDecimal); };
    Option1.Click = [this] { mostraCoeficientes(false); };
    Option2.Click = [this] { mostraCoeficientes(false); };
    Option3.Click = [this] { mostraCoeficientes(true); };
    Command2.Click = [this] { Command2_Click(); };
}

void Form32c::Form_Load()
{
    centre();
    // Found by its exact text, index 3 of the seven items; a changed caption such as "0.0" would
    // no longer match.
    List3.setListIndex(List3.findItem("0"));
    List4.setListIndex(List4.findItem("0"));
    // Agrees with Option1, chosen in the constructor; a different starting option must change both
    // places.
    mostraCoeficientes(false);
}

void Form32c::mostraCoeficientes(bool visivel)
{
    // The list type is spelled out because labels and text boxes share only a base class, which a
    // braced list cannot deduce. Hiding leaves the typed texts in place.
    for (ui::Control* c : std::initializer_list<ui::Control*>{&Label12, &Label13, &Text5, &Text6})
        c->setVisible(visivel);
}

void Form32c::Command2_Click()
{
    ui::Form& principal = app().load("Form32");
    principal.setEnabled(true);
    hide();
    // Looked up by name because the base form type has no Command3 member; if the name is not
    // found, the button is left as it was.
    if (ui::Control* c = principal.control("Command3"))
        c->setEnabled(true);
}

}  // namespace zirta::frames
