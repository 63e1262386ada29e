#pragma once
// A stand-in for a module window that this version does not hold yet: it tells the user so and
// otherwise behaves as a module window (its toolbar, and closing it returns to the main window).

#include "app/ModuleWindow.h"

namespace zirta::app {

class PlaceholderWindow : public ModuleWindow {
public:
    explicit PlaceholderWindow(ui::Application& app);

    ui::Label Label1{*this, "Label1"};

    static constexpr const char* kAviso = "Este módulo ainda não está disponível nesta versão do ZIRTA.";
};

// Registers the stand-in under every module window name of the main menu.
void registraSubstitutos(ui::Application& app);

} // namespace zirta::app
