#include "app/Form0b.h"

#include "app/Layout.h"

namespace zirta::app {

Form0b::Form0b(ui::Application& app) : ui::Form(app)
{
    setBorderStyle(ui::BorderStyle::None);
    setControlBox(false);
    setMinButton(false);
    setMaxButton(false);
    setBackColor(kCorFundo);
    move(0, 0, 12000, 9000);
    Image1.move(0, 0, 12000, 9001);
    Image1.setStretch(true);
    Image1.setPicture("fundo.png");
}

void Form0b::Form_Load()
{
    setWindowState(ui::WindowState::Maximized);
    const EscalaTela e = escalaTela(app().screen());
    // The picture is stretched over the 800 x 600 design screen scaled to this screen; it is
    // taller than the visible area, as the main window's is.
    escalaFundo(Image1, e);
}

} // namespace zirta::app
