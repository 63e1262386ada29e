#pragma once
// The open dialog of module data files: the user picks a ".zrt" file; the dialog reads its key
// line and hands the records after it to the module that asked, when the key is that module's.

#include "files/DialogoArquivo.h"
#include "files/FileDialogs.h"

#include <string>

namespace zirta::files {

class FormAbrir : public DialogoArquivo {
public:
    explicit FormAbrir(ui::Application& app);

    // The key of the module that asks (hidden).
    ui::TextBox Text3{*this, "Text3"};

    // Prepares the dialog for a module's request and shows it.
    void pede(const std::string& chave, LeRegistros le, AoFechar aoFechar);

protected:
    void Drive1_Change() override;
    void Dir1_Change() override;
    void File1_Click() override;
    void Command1_Click() override;
    void esquecePedido() override { le_ = nullptr; }

private:
    // Opens the file, checks its key line against Text3 and lets the module read the records.
    Desfecho LeChaveArquivo(const std::string& caminho);
    void acaoConformeSelecao();

    LeRegistros le_;
};

} // namespace zirta::files
