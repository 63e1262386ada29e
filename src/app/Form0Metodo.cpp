/*
 * Shows one help document in a resizable window whose text box fills the client area.
 */
#include "app/Form0Metodo.h"

#include "app/HelpDocument.h"

namespace zirta::app {

Form0Metodo::Form0Metodo(ui::Application& app) : ui::Form(app)
{
    setCaption(" ZIRTA");
    setBorderStyle(ui::BorderStyle::Sizable);
    setClientSize(6090, 7260);
    RichTextBox1.move(0, 0, clientWidth(), clientHeight());
}

void Form0Metodo::Form_Load()
{
    // Uses the outer width, borders included: on a 12000 wide screen a 6200 wide window starts at
    // 5800.
    move(app().screen().width - width(), 0);
}

void Form0Metodo::Form_Resize()
{
    RichTextBox1.move(0, 0, clientWidth(), clientHeight());
}

void Form0Metodo::carregaDocumento(const std::string& documento)
{
    documento_ = documento;
    carregaNoVisualizador(RichTextBox1, documento);
}

} // namespace zirta::app
