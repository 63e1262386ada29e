/*
 * Wires the result window to the layout shared by the arrangement windows and handles its two
 * buttons. The first clears the drawing and closes the window, the second asks for the report and
 * disables this window meanwhile. Closing enables Form8 again, whichever way it is done, because
 * Form8 was disabled when the result was shown.
 */
#include "beams/windows/Form8b.h"

#include "app/ModuleWindow.h"
#include "beams/windows/Form8.h"

namespace zirta::beams {

Form8b::Form8b(ui::Application& app) : ui::Form(app)
{
    arranjo::layoutResultWindow({*this, Picture1, Frame1,
                                 {&Text1, &Text2, &Text3, &Text4, &Text5, &Text6, &Text7, &Text8, &Text9,
                                  &Text10, &Text11, &Text12, &Text13, &Text14},
                                 Command1, Command2});
    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { Command2_Click(); };
}

void Form8b::Form_Load() { centre(); }

void Form8b::Form_QueryUnload(int& cancel, int unloadMode)
{
    (void)cancel;
    (void)unloadMode;
    // The arrangement window was disabled while this one was open.
    arranjo::enableIfLoaded(app(), "Form8");
}

void Form8b::Command1_Click()
{
    Picture1.canvas().cls();
    arranjo::enableIfLoaded(app(), "Form8");
    unload();
}

void Form8b::Command2_Click()
{
    // The report window's "&Cancelar" enables this window again.
    app::pedeRelatorio(app(), "Form8b");
    setEnabled(false);
}

} // namespace zirta::beams
