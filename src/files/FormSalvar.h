#pragma once
// The save dialog of module data files: the user picks a ".zrt" file or types a name; the dialog
// writes the key line of the module that asked and the module's records after it.

#include "files/DialogoSalvar.h"
#include "files/FileDialogs.h"

#include <string>

namespace zirta::files {

class FormSalvar : public DialogoSalvar {
public:
    explicit FormSalvar(ui::Application& app);

    // The key of the module that asks (hidden).
    ui::TextBox Text3{*this, "Text3"};

    // Prepares the dialog for a module's request and shows it.
    void pede(const std::string& chave, GravaRegistros grava, AoFechar aoFechar);

protected:
    bool grava(const std::string& caminho) override;
    void esquecePedido() override { grava_ = nullptr; }

private:
    // Writes the new file: the key line of the module that asks, then the module's records.
    bool GravaChaveArquivo(const std::string& caminho);

    GravaRegistros grava_;
};

} // namespace zirta::files
