#pragma once
// Loading a help document into a rich-text viewer by its fixed name.

#include <string>

namespace zirta::ui {
class RichTextBox;
}

namespace zirta::app {

// Loads the document ("C:/zirta/ajuda/Ajuda5.rtf", found in the data directory) into the viewer;
// a missing or unreadable one leaves a short notice naming it in its place
// ("O documento de ajuda "Ajuda17.rtf" não foi encontrado."). Returns whether the
// document itself was loaded.
bool carregaNoVisualizador(ui::RichTextBox& viewer, const std::string& documento);

} // namespace zirta::app
