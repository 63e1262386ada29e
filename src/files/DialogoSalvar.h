#pragma once
// The common behaviour of the two save dialogs (module data files and pictures): the name box
// that takes a typed name of at most 15 characters, `NomeDigitado`, and "&Salvar" building the
// full path of the file to write.

#include "files/DialogoArquivo.h"

#include <string>

namespace zirta::files {

class DialogoSalvar : public DialogoArquivo {
public:
    // 1 when the text of Text1 was typed by the user, 0 when it came from the file list or was
    // reset.
    int NomeDigitado = 0;

    void Form_Load() override;

protected:
    DialogoSalvar(ui::Application& app, const Textos& textos, std::string extensao);

    void recomeca() override;

    void Drive1_Change() override;
    void Dir1_Change() override;
    void File1_Click() override;
    void Text1_KeyPress(int& keyAscii);
    void Command1_Click() override;

    // Writes the chosen file; `caminho` is the full path, already shown in Text1. Returns whether
    // the file was written (when not, the dialog has told the user).
    virtual bool grava(const std::string& caminho) = 0;

private:
    std::string extensao_;
    bool limpandoSelecao_ = false;
};

} // namespace zirta::files
