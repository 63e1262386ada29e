/*
 * Binds the main program's window classes to the names they are opened by, then has
 * registraSubstitutos cover the module windows. Opening a window by name elsewhere depends on this
 * having run first.
 */
#include "app/AppRegistration.h"

#include "app/Form0.h"
#include "app/Form0Help.h"
#include "app/Form0Metodo.h"
#include "app/Form0b.h"
#include "app/Form0entra.h"
#include "app/FormAbout.h"
#include "app/FormAjuda.h"
#include "app/FormAviso.h"
#include "app/FormSAIDA.h"
#include "app/FormTip.h"
#include "app/PlaceholderWindow.h"

#include "toolkit/Application.h"

namespace zirta::app {

void registerWindows(ui::Application& app)
{
    // The strings must match those passed to mostraJanela, find and fechaJanela:
    // Form0::abreModulo, for instance, asks for "Form0b".
    app.registerForm<Form0entra>("Form0entra");
    app.registerForm<Form0>("Form0");
    app.registerForm<Form0b>("Form0b");
    app.registerForm<FormSAIDA>("FormSAIDA");
    app.registerForm<FormAviso>("FormAviso");
    app.registerForm<FormTip>("FormTip");
    app.registerForm<FormAjuda>("FormAjuda");
    app.registerForm<Form0Help>("Form0Help");
    app.registerForm<Form0Metodo>("Form0Metodo");
    app.registerForm<FormAbout>("FormAbout");
    // Module windows that no area has built yet; the areas register theirs afterwards.
    registraSubstitutos(app);
}

} // namespace zirta::app
