/*
 * Writes the image of the map window's picture box to the chosen file and gives the map window
 * back to the user. That window is disabled while the dialog is open, so saving, cancelling and
 * closing each pass through habilitaMapa before the request is answered.
 */
#include "files/FormSalvarPic.h"

#include "files/FileNameRules.h"

#include <utility>

namespace zirta::files {

namespace {
constexpr const char* kMapa = "Form40d";
}

FormSalvarPic::FormSalvarPic(ui::Application& app)
    : DialogoSalvar(app, {" Salvar desenho", "Salvar em:", "*.gif", "&Salvar"}, std::string(extensaoDesenho))
{
}

void FormSalvarPic::pede(AoFechar aoFechar)
{
    comecaPedido(std::move(aoFechar));
    show();
}

void FormSalvarPic::habilitaMapa()
{
    if (ui::Form* mapa = app().find(kMapa))
        mapa->setEnabled(true);
}

bool FormSalvarPic::grava(const std::string& caminho)
{
    // Stays false when the window, the control or its picture box type is not found, so those
    // cases get the same message as a failed write.
    bool gravado = false;
    if (ui::Form* mapa = app().find(kMapa)) {
        if (ui::Control* c = mapa->control("Picture1")) {
            if (auto* picture = c->as<ui::PictureBox>())
                gravado = app().pictureSaver().save(*picture->canvas().image(), caminho);
        }
    }
    habilitaMapa();
    // The caller keeps its own copy of the path for the answer, so the box can be emptied.
    Text1.setText("");
    if (!gravado)
        app().msgBox(msgDesenhoNaoGravou, ui::mb::Exclamation, "ZIRTA");
    return gravado;
}

void FormSalvarPic::Command2_Click()
{
    habilitaMapa();
    DialogoArquivo::Command2_Click();
}

void FormSalvarPic::fechando(bool peloUsuario)
{
    // The colour-map window never stays disabled behind a dialog that is gone.
    habilitaMapa();
    DialogoArquivo::fechando(peloUsuario);
}

} // namespace zirta::files
