#include "files/FormSalvar.h"

#include "files/FileNameRules.h"

#include <utility>

namespace zirta::files {

FormSalvar::FormSalvar(ui::Application& app)
    : DialogoSalvar(app, {"Salvar", "Salvar em:", "*.zrt", "&Salvar"}, std::string(extensaoDados))
{
    Text3.move(1620, 3285, 2955, 315);
    Text3.setVisible(false);
}

void FormSalvar::pede(const std::string& chave, GravaRegistros grava, AoFechar aoFechar)
{
    comecaPedido(std::move(aoFechar));
    Text3.setText(chave);
    grava_ = std::move(grava);
    show();
}

bool FormSalvar::GravaChaveArquivo(const std::string& caminho)
{
    // The key line from Text3, then the module's records; the file on disk is replaced only when
    // all of it was written.
    return !gravaArquivoDados(caminho, Text3.text(), grava_);
}

bool FormSalvar::grava(const std::string& caminho)
{
    if (GravaChaveArquivo(caminho))
        return true;
    app().msgBox(msgNaoGravou, ui::mb::Exclamation, "ZIRTA");
    return false;
}

} // namespace zirta::files
