#pragma once
// The help viewer: one module's help document, shown at the top right of the screen by whoever
// asks for it (the module toolbars' "Ajuda", the help index). It has no behaviour of its own.

#include "toolkit/RichTextBox.h"
#include "toolkit/Toolkit.h"

#include <string>

namespace zirta::app {

class FormAjuda : public ui::Form {
public:
    explicit FormAjuda(ui::Application& app);

    ui::RichTextBox RichTextBox1{*this, "RichTextBox1"};

    // The viewer fills the window.
    void Form_Resize() override;

    // Loads the document named by its fixed path ("C:/zirta/ajuda/Ajuda5.rtf"), mapped into the
    // data directory. A document that cannot be read shows a short notice naming it.
    void carregaDocumento(const std::string& documento);
    // The fixed path of the document last loaded ("" before the first).
    const std::string& documento() const { return documento_; }

private:
    std::string documento_;
};

} // namespace zirta::app
