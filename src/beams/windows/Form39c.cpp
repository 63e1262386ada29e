/*
 * Lays out a window of result boxes and controls how it is left; no value is written to the boxes
 * here. The constructor places captions and boxes through two small helpers, so rows share one
 * geometry. Both ways out, the button and the close box, enable Form39 again and keep the form
 * loaded but hidden, which preserves the figures for the report.
 */
#include "beams/windows/Form39c.h"

#include "app/ModuleWindow.h"

namespace zirta::beams {

namespace {

void legenda(ui::Label& l, double left, double top, double width, const char* text,
             ui::Alignment a = ui::Alignment::Left)
{
    l.move(left, top, width, 255);
    l.setCaption(text);
    l.setAlignment(a);
}

void result(ui::TextBox& box, double left, double top)
{
    box.move(left, top, 1080, 315);
    box.setAlignment(ui::Alignment::Center);
    box.setBackColor(ui::rgb(192, 255, 255));
}

} // namespace

Form39c::Form39c(ui::Application& app) : ui::Form(app)
{
    setCaption(" ZIRTA");
    setBorderStyle(ui::BorderStyle::FixedSingle);
    setMaxButton(false);
    setClientSize(6960, 6600);

    Frame1.move(120, 120, 6720, 2880);
    Frame1.setCaption("Flecha no meio do vão ");
    legenda(Label1, 120, 360, 2880, "Método do Eurocode 2:");
    // Box numbers do not follow the screen order: Text8 is the first row and Text1 the second.
    result(Text8, 3120, 330);
    legenda(Label2, 4260, 360, 480, "mm");
    legenda(Label3, 120, 780, 2880, "Método bilinear do CEB:");
    result(Text1, 3120, 750);
    legenda(Label4, 4260, 780, 480, "mm");
    legenda(Label5, 120, 1200, 2880, "Fórmula prática do CEB/90:");
    result(Text2, 3120, 1170);
    legenda(Label6, 4260, 1200, 480, "mm");
    legenda(Label7, 120, 1620, 1200, "NBR-6118:");
    legenda(Label8, 1320, 1620, 600, "Wo =", ui::Alignment::Right);
    result(Text3, 1980, 1590);
    legenda(Label9, 3180, 1620, 780, "Wtot =", ui::Alignment::Right);
    // Wo and Wtot share this row and its single "mm": the box ends at 4020 + 1080 = 5100, 60 twips
    // before the unit.
    result(Text7, 4020, 1590);
    legenda(Label10, 5160, 1620, 480, "mm");
    Line1.setPoints(120, 2070, 6600, 2070);
    legenda(Label11, 120, 2340, 2880, "Flecha admissível:");
    result(Text4, 3120, 2310);
    legenda(Label12, 4260, 2340, 480, "mm");

    Frame2.move(120, 3120, 6720, 2760);
    Frame2.setCaption("Abertura máxima das fissuras");
    legenda(Label13, 120, 360, 2880, "Formulação do CEB/90:");
    result(Text5, 3120, 330);
    legenda(Label14, 4260, 360, 480, "mm");
    legenda(Label15, 120, 780, 2880, "Formulação da NBR/6118:");
    result(Text6, 3120, 750);
    legenda(Label16, 4260, 780, 480, "mm");
    Line2.setPoints(120, 1230, 6600, 1230);
    legenda(Label17, 120, 1380, 6480, "Valores limites conforme a classe de agressividade ambiental:");
    legenda(Label18, 480, 1740, 6000, "0,4 mm para Classe I");
    legenda(Label19, 480, 2040, 6000, "0,3 mm para Classe II e Classe III");
    legenda(Label20, 480, 2340, 6000, "0,2 mm para Classe IV");

    Command2.move(2580, 6000, 1800, 435);
    Command2.setCaption("&Voltar");
    Command2.setToolTipText("Volta para o cálculo ");
    setCancelButton(&Command2);
    Command2.Click = [this] { Command2_Click(); };
}

void Form39c::Form_Load()
{
    centre();
}

// Form39 is enabled whatever unloadMode is, before fechaEscondendo gets the chance to set cancel.
void Form39c::Form_QueryUnload(int& cancel, int unloadMode)
{
    // The module window was disabled while the results were on show.
    if (ui::Form* w = app().find("Form39"))
        w->setEnabled(true);
    // The close box hides the window as "&Voltar" does: the report of Form39 prints what it shows.
    app::fechaEscondendo(*this, cancel, unloadMode);
}

// Hiding is not unloading, so Form_QueryUnload cannot be relied on here and Form39 is enabled
// directly.
void Form39c::Command2_Click()
{
    if (ui::Form* w = app().find("Form39"))
        w->setEnabled(true);
    hide();
}

} // namespace zirta::beams
