/*
 * Passes each request to the dialog window of its kind, moving the callbacks into it so that they
 * outlive this call.
 */
#include "files/FileDialogs.h"

#include "files/FormAbrir.h"
#include "files/FormSalvar.h"
#include "files/FormSalvarPic.h"
#include "toolkit/Application.h"

#include <utility>

namespace zirta::files {

void abrirArquivo(ui::Application& app, const std::string& chave, LeRegistros le, AoFechar aoFechar)
{
    app.form<FormAbrir>().pede(chave, std::move(le), std::move(aoFechar));
}

void salvarArquivo(ui::Application& app, const std::string& chave, GravaRegistros grava, AoFechar aoFechar)
{
    app.form<FormSalvar>().pede(chave, std::move(grava), std::move(aoFechar));
}

void salvarDesenho(ui::Application& app, AoFechar aoFechar)
{
    // Disabled before the dialog shows; with no such window the dialog is still shown.
    if (ui::Form* mapa = app.find("Form40d"))
        mapa->setEnabled(false);
    app.form<FormSalvarPic>().pede(std::move(aoFechar));
}

} // namespace zirta::files
