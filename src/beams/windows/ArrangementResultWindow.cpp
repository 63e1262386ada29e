/*
 * Lays out the result window and passes the enabled state between it and its neighbours. The
 * arrangement window and the report are known only by the keys stored at construction, so the same
 * code serves either section.
 */
#include "beams/windows/ArrangementResultWindow.h"

#include "app/ModuleWindow.h"
#include "beams/windows/Form8.h"

#include <utility>

namespace zirta::beams {

ArrangementResultWindow::ArrangementResultWindow(ui::Application& app, std::string arrangement, std::string reportKey)
    : ui::Form(app), arrangement_(std::move(arrangement)), reportKey_(std::move(reportKey))
{
    // The boxes travel as a plain list, so their order is what tells them apart.
    arranjo::layoutResultWindow({*this, Picture1, Frame1,
                                 {&Text1, &Text2, &Text3, &Text4, &Text5, &Text6, &Text7, &Text8, &Text9,
                                  &Text10, &Text11, &Text12, &Text13, &Text14},
                                 Command1, Command2});
    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { Command2_Click(); };
}

void ArrangementResultWindow::Form_Load() { centre(); }

// Covers closings that do not come from "&Voltar"; cancel stays untouched, so this handler never
// holds the window open.
void ArrangementResultWindow::Form_QueryUnload(int& cancel, int unloadMode)
{
    (void)cancel;
    (void)unloadMode;
    // The arrangement window was disabled while this one was open.
    arranjo::enableIfLoaded(app(), arrangement_);
}

void ArrangementResultWindow::Command1_Click()
{
    Picture1.canvas().cls();
    arranjo::enableIfLoaded(app(), arrangement_);
    unload();
}

void ArrangementResultWindow::Command2_Click()
{
    // The report window's "&Cancelar" enables this window again.
    app::pedeRelatorio(app(), reportKey_);
    setEnabled(false);
}

} // namespace zirta::beams
