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

    // Elevation: ground, floor under study and the floors below and above, with the wind arrow.
    Line1.setPoints(5400, 1800, 8400, 1800);  // ground
    Line2.setPoints(5400, 1080, 8400, 1080);  // floor under study
    Line3.setPoints(5400, 600, 8400, 600);    // floor above
    Line4.setPoints(6000, 360, 6000, 1800);   // a column line
    Line5.setPoints(4800, 840, 5400, 840);    // wind
    auto nota = [](ui::Label& l, double left, double top, const char* texto) {
        l.move(left, top, 1500, 255);
        l.setCaption(texto);
    };
    nota(Label6, 7000, 840, "piso em estudo");
    nota(Label7, 8500, 1300, "Z");
    nota(Label8, 6100, 1400, "hi");
    nota(Label9, 6100, 760, "hs");
    nota(Label10, 5500, 1000, "L");
    nota(Label11, 4800, 560, "Vento");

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
                Grade1.setTextMatrix(r, c, ui::leftChars(t, 10));
        }
}

}  // namespace zirta::frames
