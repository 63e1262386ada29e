#include "app/HelpDocument.h"

#include "toolkit/Application.h"

#include <fstream>
#include <system_error>

namespace zirta::app {

std::optional<std::filesystem::path> arquivoDoDocumento(ui::Application& app, const std::string& documento)
{
    const std::filesystem::path caminho = app.dataDirectory().resolve(documento);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(caminho, ec))
        return std::nullopt;
    std::ifstream teste(caminho, std::ios::binary);
    if (!teste)
        return std::nullopt;
    return caminho;
}

std::string avisoDocumentoAusente(const std::string& documento)
{
    std::string nome = documento;
    const std::size_t barra = nome.find_last_of("/\\");
    if (barra != std::string::npos)
        nome = nome.substr(barra + 1);
    return "O documento de ajuda \"" + nome + "\" não foi encontrado.";
}

} // namespace zirta::app
