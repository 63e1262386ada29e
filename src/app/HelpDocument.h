#pragma once
// Loading a help document into a rich-text viewer by its fixed name.

#include <string>

namespace zirta::ui {
class RichTextBox;
}

namespace zirta::app {

// What a viewer shows in place of a document that is missing or cannot be read.
std::string avisoDocumentoAusente(const std::string& documento);

// Loads the document ("C:/zirta/ajuda/Ajuda5.rtf", found in the data directory) into the viewer;
// a missing or unreadable one leaves the short notice above in its place. Returns whether the
// document itself was loaded.
bool carregaNoVisualizador(ui::RichTextBox& viewer, const std::string& documento);

} // namespace zirta::app
