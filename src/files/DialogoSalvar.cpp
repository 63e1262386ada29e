/*
 * Keeps the name box, the file list and the action button of a save dialog in step until a name is
 * ready to write. Choosing a file, or changing drive or folder, puts NomeDigitado at 0; a key in
 * Text1 drops the list selection and puts it at 1. Command1_Click picks the name by that flag and
 * leaves the writing to grava.
 */
#include "files/DialogoSalvar.h"

#include "files/FileNameRules.h"

namespace zirta::files {

DialogoSalvar::DialogoSalvar(ui::Application& app, const Textos& textos, std::string extensao)
    : DialogoArquivo(app, textos), extensao_(std::move(extensao))
{
    Text1.KeyPress = [this](int& k) { Text1_KeyPress(k); };
}

void DialogoSalvar::Form_Load()
{
    DialogoArquivo::Form_Load();
    NomeDigitado = 0;
}

void DialogoSalvar::recomeca()
{
    DialogoArquivo::recomeca();
    Text1.setMaxLength(0); // the limit of typed names starts with the next key
    NomeDigitado = 0;
}

void DialogoSalvar::Drive1_Change()
{
    NomeDigitado = 0;
    Dir1.setPath(Drive1.folder());
    Command1.setEnabled(false);
    Text1.setText(" ");
}

void DialogoSalvar::Dir1_Change()
{
    NomeDigitado = 0;
    File1.setPath(Dir1.path());
    Command1.setEnabled(false);
    Text1.setText("");
}

void DialogoSalvar::File1_Click()
{
    if (limpandoSelecao_)
        return; // the name box clears the selection while the user types over the chosen name
    NomeDigitado = 0;
    Command1.setEnabled(false);
    Text1.setText(" ");
    if (File1.listIndex() >= 0) {
        Command1.setEnabled(true);
        Text1.setText(File1.fileName());
    }
}

void DialogoSalvar::Text1_KeyPress(int& keyAscii)
{
    // Taken before the key reaches the box: in an empty box the first key leaves the button as it
    // was and the second enables it.
    const bool tinhaTexto = !Text1.text().empty();
    Text1.setMaxLength(maxNomeDigitado);
    if (File1.listIndex() != -1) {
        // Without this flag File1_Click would answer the dropped selection by blanking the name
        // and disabling the button.
        limpandoSelecao_ = true;
        File1.setListIndex(-1);
        limpandoSelecao_ = false;
    }
    keyAscii = teclaNomeArquivo(keyAscii);
    if (tinhaTexto)
        Command1.setEnabled(true);
    NomeDigitado = 1;
}

void DialogoSalvar::Command1_Click()
{
    // The full path put in the box below can exceed the 15 characters of a typed name.
    Text1.setMaxLength(0);
    // Must read Text1 before the path replaces the typed name there.
    const std::string nome = nomeParaGravar(NomeDigitado == 1, Text1.text(), File1.fileName(), extensao_);
    const std::string caminho = caminhoNaLista(nome);
    Text1.setText(caminho);
    const bool gravado = grava(caminho);
    hide();
    responde({gravado ? Desfecho::Escolhido : Desfecho::NaoGravado, caminho});
}

} // namespace zirta::files
