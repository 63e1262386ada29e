/*
 * Lets a module's request wait in the dialog until the user picks a file, then reads that file and
 * answers. The request is the key in Text3 and the reader in le_; the button is enabled only while
 * the list has a selection. Command1_Click reads the file through LeChaveArquivo, which turns each
 * reading result into a message and an outcome.
 */
#include "files/FormAbrir.h"

#include <utility>

namespace zirta::files {

FormAbrir::FormAbrir(ui::Application& app)
    : DialogoArquivo(app, {"Abrir", "Examinar:", "*.zrt", "&Abrir"})
{
    Text3.move(1620, 3285, 2955, 315);
    Text3.setVisible(false);
    // The name box only shows the file chosen in the list, so a user starts in the list: a name
    // typed there chooses the file it begins (ui::TypedSearch), and Enter opens the chosen file.
    Text1.setLocked(true);
    setFirstFocus(File1);
}

void FormAbrir::pede(const std::string& chave, LeRegistros le, AoFechar aoFechar)
{
    // Goes first: it answers an older request as cancelled and clears le_ on the way, so a reader
    // stored earlier would be lost.
    comecaPedido(std::move(aoFechar));
    Text3.setText(chave);
    le_ = std::move(le);
    show();
}

// A new drive or folder can leave the list without a selection, so both handlers check it again
// here.
void FormAbrir::acaoConformeSelecao()
{
    Command1.setEnabled(File1.listIndex() >= 0);
}

void FormAbrir::Drive1_Change()
{
    Dir1.setPath(Drive1.folder());
    acaoConformeSelecao();
}

void FormAbrir::Dir1_Change()
{
    File1.setPath(Dir1.path());
    acaoConformeSelecao();
}

void FormAbrir::File1_Click()
{
    if (File1.listIndex() < 0) {
        Command1.setEnabled(false);
        return;
    }
    Command1.setEnabled(true);
    Text1.setText(File1.fileName());
}

Desfecho FormAbrir::LeChaveArquivo(const std::string& caminho)
{
    const LeituraArquivo lido = leArquivoDados(caminho, Text3.text(), le_);
    switch (lido.situacao) {
    case LeituraArquivo::Situacao::Lido:
        return Desfecho::Escolhido;
    case LeituraArquivo::Situacao::OutroModulo:
        app().msgBox(msgOutroModulo, ui::mb::Exclamation, "ZIRTA");
        return Desfecho::OutroModulo;
    case LeituraArquivo::Situacao::Vazio:
        app().msgBox(msgArquivoVazio, ui::mb::Exclamation, "ZIRTA");
        return Desfecho::Ilegivel;
    case LeituraArquivo::Situacao::NaoAbre:
        app().msgBox(msgArquivoNaoAbre, ui::mb::Exclamation, "ZIRTA");
        return Desfecho::Ilegivel;
    case LeituraArquivo::Situacao::Danificado:
        // Leaves the switch for the message after it, so a situation without a case of its own is
        // also reported as damaged.
        break;
    }
    app().msgBox(msgArquivoDanificado, ui::mb::Exclamation, "ZIRTA");
    return Desfecho::Ilegivel;
}

void FormAbrir::Command1_Click()
{
    const std::string caminho = caminhoNaLista(File1.fileName());
    Text1.setText(caminho);
    // Reading comes before responde, which drops le_. A file refused here still hides the dialog,
    // and the module must ask again.
    const Desfecho desfecho = LeChaveArquivo(caminho);
    hide();
    responde({desfecho, caminho});
}

} // namespace zirta::files
