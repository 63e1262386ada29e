#include "app/HelpDocument.h"

#include "toolkit/RichTextBox.h"

namespace zirta::app {

namespace {

// What a viewer shows in place of a document that is missing or cannot be read.
std::string avisoDocumentoAusente(const std::string& documento)
{
    std::string nome = documento;
    const std::size_t barra = nome.find_last_of("/\\");
    if (barra != std::string::npos)
        nome = nome.substr(barra + 1);
    return "O documento de ajuda \"" + nome + "\" não foi encontrado.";
}

} // namespace

bool carregaNoVisualizador(ui::RichTextBox& viewer, const std::string& documento)
{
    if (viewer.loadFile(documento))
        return true;
    viewer.setText(avisoDocumentoAusente(documento));
    return false;
}

} // namespace zirta::app
