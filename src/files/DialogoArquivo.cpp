#include "files/DialogoArquivo.h"

#include "files/FileNameRules.h"

#include <utility>

namespace zirta::files {

DialogoArquivo::DialogoArquivo(ui::Application& app, const Textos& textos) : ui::Form(app)
{
    setCaption(textos.janela);
    setBorderStyle(ui::BorderStyle::FixedDialog);
    setMinButton(false);
    setMaxButton(false);
    setClientSize(6120, 3900);

    Label1.move(120, 165, 1095, 255);
    Label1.setCaption(textos.examinar);
    Drive1.move(1320, 120, 4680, 315);
    Dir1.move(120, 600, 2895, 2055);
    File1.move(3105, 600, 2895, 2055);
    File1.setPattern(textos.padrao);
    Label2.move(120, 2850, 1455, 255);
    Label2.setCaption("Nome do arquivo:");
    Text1.move(1620, 2805, 2955, 315);
    Label3.move(120, 3330, 1455, 255);
    Label3.setCaption("Arquivo do tipo:");
    Text2.move(1620, 3285, 2955, 315);
    Text2.setLocked(true); // the one pattern of the file list, shown
    Command1.move(4740, 2790, 1260, 375);
    Command1.setCaption(textos.acao);
    Command2.move(4740, 3270, 1260, 375);
    Command2.setCaption("Cancelar");
    Command2.setToolTipText("Voltar para a tela anterior");
    // Tab goes in reading order: the drive, the folders, the files, then row by row the name with
    // its button beside it and the type with "Cancelar".
    setTabOrder({&Drive1, &Dir1, &File1, &Text1, &Command1, &Text2, &Command2});

    Drive1.Change = [this] { Drive1_Change(); };
    Dir1.Change = [this] { Dir1_Change(); };
    File1.Click = [this] { File1_Click(); };
    File1.DblClick = [this] { File1_DblClick(); };
    File1.KeyPress = [this](int& k) { File1_KeyPress(k); };
    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { Command2_Click(); };
}

void DialogoArquivo::Form_Load()
{
    centre();
    Text2.setText(File1.pattern());
    Command1.setEnabled(false);
    // The lists start in the program's current folder: they are built there, with the dialog.
}

// A user who chose a file by its name typed or the arrows opens it (or saves over it) with Enter,
// as a double click does, without the mouse or a Tab to the button. The dialogs keep no default
// button for this: one would take Enter from the folder list, which opens the chosen folder with
// it, and from the save dialogs' name box, which types it as "_".
void DialogoArquivo::File1_DblClick()
{
    if (File1.listIndex() < 0 || !Command1.enabled()) {
        app().beep();
        return;
    }
    Command1_Click();
}

void DialogoArquivo::File1_KeyPress(int& keyAscii)
{
    if (keyAscii != ui::chars::Enter)
        return;
    keyAscii = 0;
    File1_DblClick();
}

void DialogoArquivo::Form_QueryUnload(int& cancel, int unloadMode)
{
    (void)cancel;
    fechando(unloadMode == ui::unloadMode::FormControlMenu);
}

std::string DialogoArquivo::caminhoNaLista(const std::string& nome) const
{
    return caminhoCompleto(File1.path(), nome);
}

void DialogoArquivo::recomeca()
{
    Dir1.refresh();
    File1.refresh();
    if (File1.listIndex() != -1)
        File1.setListIndex(-1);
    Text1.setText("");
    Command1.setEnabled(false);
}

void DialogoArquivo::comecaPedido(AoFechar aoFechar)
{
    responde({Desfecho::Cancelado, {}});
    aoFechar_ = std::move(aoFechar);
    recomeca();
}

void DialogoArquivo::responde(const ResultadoDialogo& resultado)
{
    esquecePedido();
    AoFechar aoFechar = std::exchange(aoFechar_, nullptr);
    if (aoFechar)
        aoFechar(resultado);
}

void DialogoArquivo::Command2_Click()
{
    hide();
    responde({Desfecho::Cancelado, {}});
}

void DialogoArquivo::fechando(bool peloUsuario)
{
    // A module closing its windows has no more use for the answer.
    if (peloUsuario)
        responde({Desfecho::Cancelado, {}});
}

} // namespace zirta::files
