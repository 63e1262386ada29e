/*
 * Ties the three file dialog classes to the names under which the application knows them as
 * windows.
 */
#include "files/FilesRegistration.h"

#include "files/FormAbrir.h"
#include "files/FormSalvar.h"
#include "files/FormSalvarPic.h"
#include "toolkit/Application.h"

namespace zirta::files {

void registerWindows(ui::Application& app)
{
    app.registerForm<FormAbrir>("FormAbrir");
    app.registerForm<FormSalvar>("FormSalvar");
    app.registerForm<FormSalvarPic>("FormSalvarPic");
}

} // namespace zirta::files
