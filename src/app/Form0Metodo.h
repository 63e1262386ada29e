#pragma once
// The method pages: one of the general help documents (presentation, design method, units,
// contact, warning), flush with the top right corner of the screen.

#include "toolkit/RichTextBox.h"
#include "toolkit/Toolkit.h"

#include <string>

namespace zirta::app {

class Form0Metodo : public ui::Form {
public:
    explicit Form0Metodo(ui::Application& app);

    ui::RichTextBox RichTextBox1{*this, "RichTextBox1"};

    void Form_Load() override;
    void Form_Resize() override;

    // Loads the document named by its fixed path; a missing one shows a notice naming it.
    void carregaDocumento(const std::string& documento);
    const std::string& documento() const { return documento_; }

private:
    std::string documento_;
};

} // namespace zirta::app
