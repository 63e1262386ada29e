/*
 * Keeps one rich-text viewer stretched over a resizable window and passes each requested document
 * to carregaNoVisualizador.
 */
#include "app/FormAjuda.h"

#include "app/HelpDocument.h"

namespace zirta::app {

FormAjuda::FormAjuda(ui::Application& app) : ui::Form(app)
{
    setCaption(" Ajuda");
    setBorderStyle(ui::BorderStyle::Sizable);
    setClientSize(7905, 7980);
    RichTextBox1.move(0, 0, clientWidth(), clientHeight());
}

void FormAjuda::Form_Resize()
{
    RichTextBox1.move(0, 0, clientWidth(), clientHeight());
}

void FormAjuda::carregaDocumento(const std::string& documento)
{
    // Kept even when the load fails, so documento() then names the document the notice is about.
    documento_ = documento;
    carregaNoVisualizador(RichTextBox1, documento);
}

} // namespace zirta::app
