#pragma once
// What the three file dialogs have in common: a drive list, a folder list, a file list filtered
// by one fixed pattern, the name box, the type box, the action button and "Cancelar". Each dialog
// is a window of its own derived from this one.

#include "files/FileDialogs.h"
#include "toolkit/FileLists.h"
#include "toolkit/Toolkit.h"

#include <string>

namespace zirta::files {

class DialogoArquivo : public ui::Form {
public:
    ui::Label Label1{*this, "Label1"};
    ui::DriveListBox Drive1{*this, "Drive1"};
    ui::DirListBox Dir1{*this, "Dir1"};
    ui::FileListBox File1{*this, "File1"};
    ui::Label Label2{*this, "Label2"};
    ui::TextBox Text1{*this, "Text1"};
    ui::Label Label3{*this, "Label3"};
    ui::TextBox Text2{*this, "Text2"};
    ui::CommandButton Command1{*this, "Command1"};
    ui::CommandButton Command2{*this, "Command2"};

    void Form_Load() override;
    // Closing the dialog from its title bar answers the request as "Cancelar" does.
    void Form_QueryUnload(int& cancel, int unloadMode) override;

    // The full path of a file of the file list: its folder, a separator, the name.
    std::string caminhoNaLista(const std::string& nome) const;

protected:
    struct Textos {
        std::string janela;   // window caption
        std::string examinar; // caption of the label beside the drive list
        std::string padrao;   // pattern of the file list
        std::string acao;     // caption of the action button
    };
    DialogoArquivo(ui::Application& app, const Textos& textos);

    // Back to a state from which the dialog can be used at once: the lists read again, no file
    // selected, the name box empty, the action button disabled.
    virtual void recomeca();

    // Starts a request: one still waiting for its answer is given up as "Cancelar" (its window
    // is not left waiting), the dialog starts clean, and `aoFechar` will hear the outcome.
    void comecaPedido(AoFechar aoFechar);
    // Tells the requester what became of its request, once.
    void responde(const ResultadoDialogo& resultado);
    // Drops what the request gave the dialog (the module's reader or writer).
    virtual void esquecePedido() {}

    virtual void Drive1_Change() = 0;
    virtual void Dir1_Change() = 0;
    virtual void File1_Click() = 0;
    virtual void Command1_Click() = 0;
    // A double click on a file of the list, or Enter in the list: the action button pressed on the
    // chosen file. With no file chosen the key is refused with a beep, as the disabled button
    // refuses a click.
    void File1_DblClick();
    void File1_KeyPress(int& keyAscii);
    // "Cancelar": hides the dialog and answers the request as cancelled.
    virtual void Command2_Click();
    // The dialog is being closed: by the user from its title bar when `peloUsuario` (answered as
    // "Cancelar"), else by code, as a module closing its windows (the request is dropped).
    virtual void fechando(bool peloUsuario);

private:
    AoFechar aoFechar_;
};

} // namespace zirta::files
