#pragma once
// Finding a help document in the data directory by its fixed name.

#include <filesystem>
#include <optional>
#include <string>

namespace zirta::ui {
class Application;
}

namespace zirta::app {

// The file of a fixed document name ("C:/zirta/ajuda/Ajuda5.rtf"), when it exists and can be read.
std::optional<std::filesystem::path> arquivoDoDocumento(ui::Application& app, const std::string& documento);

// What a viewer shows in place of a document that is missing or cannot be read.
std::string avisoDocumentoAusente(const std::string& documento);

} // namespace zirta::app
