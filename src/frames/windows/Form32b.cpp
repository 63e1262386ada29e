#include "frames/windows/Form32b.h"

#include "app/GridEditing.h"
#include "frames/windows/WindWindowParts.h"
#include "shared/KeyFilters.h"
#include "toolkit/ClassicText.h"

namespace zirta::frames {

using namespace ventowindow;

Form32b::Form32b(ui::Application& app) : ui::Form(app)
{
    setCaption(" ZIRTA");
    setControlBox(false);
    setMinButton(false);
    setMaxButton(false);
    setClientSize(9600, 6480);

    Frame1.move(120, 120, 9360, 3240);
    Frame1.setCaption("Dados dos painéis de contraventamento");
    Grade1.move(120, 300, 9120, 2820);
    Grade1.setFormatString("Painel| Rigidez: K (kN/m) | Centro: x (m) | Centro: y (m) | alfa(graus)");
    Grade1.setFixedCols(1);
    Grade1.setColWidth(0, 900);
    for (int c = 1; c < 5; ++c)
        Grade1.setColWidth(c, 2000);
    app::editCells(Grade1, {.filter = shared::FiltraDecimal});

    Label1.move(120, 3420, 9360, 255);
    Label1.setCaption("Utilize as setas do teclado para se deslocar dentro das grades");

    Frame2.move(120, 3780, 9360, 2040);
    Frame2.setCaption("Dados do piso para cálculo");
    campo(Label2, Text1, 120, 360, 3300, 900, "Altura do piso para cálculo: Z (m) = ", "");
    campo(Label3, Text2, 120, 780, 3300, 900, "hi (m) =", "");
    campo(Label4, Text3, 120, 1200, 3300, 900, "hs (m) =", "");
    Label2.setAlignment(ui::Alignment::Right);
    Label3.setAlignment(ui::Alignment::Right);
    Label4.setAlignment(ui::Alignment::Right);
    Label5.move(120, 1620, 4380, 255);
    Label5.setCaption("Altura de influência: L=(hs+hi)/2 ");

    // Elevation: the ground, the columns of two storeys, the floor under study (thick) with the
    // floors below and above, dimension lines for hs and hi (x = 8000), Z from the ground
    // (x = 8800) and the influence height L around the floor (x = 5150), and the wind arrow.
    Line1.setPoints(4900, 1860, 8900, 1860); // ground
    Line2.setPoints(5400, 1080, 8900, 1080); // floor under study, run out to the Z dimension
    Line2.setBorderWidth(2);
    Line3.setPoints(5400, 600, 8100, 600);   // floor above
    Line7.setPoints(5400, 1500, 8100, 1500); // floor below
    Line4.setPoints(5400, 360, 5400, 1860);  // columns
    Line6.setPoints(7800, 360, 7800, 1860);
    Line8.setPoints(8000, 600, 8000, 1500);  // hs over hi
    Line9.setPoints(8800, 1080, 8800, 1860); // Z
    Line10.setPoints(5150, 840, 5150, 1290); // L = (hs + hi) / 2, half of each storey
    Line11.setPoints(5050, 840, 5250, 840);
    Line12.setPoints(5050, 1290, 5250, 1290);
    seta(Line5, Line13, Line14, 4500, 450, 5350, 450); // wind
    rotulo(Label6, 5500, 870, "piso em estudo");
    rotulo(Label7, 8860, 1380, "Z");
    rotulo(Label8, 8060, 1200, "hi");
    rotulo(Label9, 8060, 750, "hs");
    rotulo(Label10, 4930, 975, "L");
    rotulo(Label11, 4500, 230, "Vento");

    Command2.move(3840, 5940, 1920, 435);
    Command2.setCaption("&OK");
    Command2.setToolTipText("Volta para o cálculo das forças nos painéis");

    for (ui::TextBox* box : {&Text1, &Text2, &Text3})
        box->KeyPress = [this](int& k) { filtra(this->app(), k, shared::FiltraDecimal); };
    Command2.Click = [this] { Command2_Click(); };
}

void Form32b::Form_Load() { centre(); }

void Form32b::Command2_Click()
{
    app().load("Form32").setEnabled(true);
    hide();
    // A cell longer than nine characters keeps its first ten.
    for (int r = 1; r < Grade1.rows(); ++r)
        for (int c = 1; c < Grade1.cols(); ++c) {
            const std::string& t = Grade1.textMatrix(r, c);
            if (ui::charCount(t) > 9)
                Grade1.setTextMatrix(r, c, ui::leftChars(t, kMaxCellChars));
        }
}

}  // namespace zirta::frames
