#include "app/AppRegistration.h"

#include "app/Form0b.h"
#include "app/FormAjuda.h"

#include "toolkit/Application.h"

namespace zirta::app {

void registerWindows(ui::Application& app)
{
    app.registerForm<Form0b>("Form0b");
    app.registerForm<FormAjuda>("FormAjuda");
}

} // namespace zirta::app
