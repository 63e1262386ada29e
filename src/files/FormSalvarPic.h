#pragma once
// The picture dialog: saves the drawing of the colour-map window (Form40d.Picture1) as a bitmap
// file under a name ending in ".gif".

#include "files/DialogoSalvar.h"
#include "files/FileDialogs.h"

#include <string>

namespace zirta::files {

class FormSalvarPic : public DialogoSalvar {
public:
    explicit FormSalvarPic(ui::Application& app);

    // Prepares the dialog for a request and shows it.
    void pede(AoFechar aoFechar);

protected:
    void Command2_Click() override;
    void fechando(bool peloUsuario) override;
    bool grava(const std::string& caminho) override;

private:
    void habilitaMapa();
};

} // namespace zirta::files
