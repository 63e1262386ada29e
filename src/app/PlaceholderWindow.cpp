/*
 * Shows a fixed notice under the toolbar of an otherwise ordinary module window, and registers
 * that window under each name Form0::janelasDosModulos() gives.
 */
#include "app/PlaceholderWindow.h"

#include "app/Form0.h"

#include <memory>

namespace zirta::app {

PlaceholderWindow::PlaceholderWindow(ui::Application& app) : ModuleWindow(app)
{
    setClientSize(6600, 1800);
    // Equal side margins: 360 + 5880 + 360 = 6600.
    Label1.move(360, kAlturaToolbar + 480, 5880, 600);
    Label1.setWordWrap(true);
    Label1.setAlignment(ui::Alignment::Center);
    Label1.setCaption(kAviso);
}

void registraSubstitutos(ui::Application& app)
{
    for (const std::string& nome : Form0::janelasDosModulos())
        app.registerForm(nome, [](ui::Application& a) { return std::make_unique<PlaceholderWindow>(a); });
}

} // namespace zirta::app
