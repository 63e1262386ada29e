/*
 * Looks the window up once, in the constructor, and keeps a plain pointer to it, so the object
 * must not be used after the window is gone; text and option both reach their control through
 * control.
 */
#include "report/WindowFields.h"

namespace zirta::report {

WindowFields::WindowFields(ui::Application& app, std::string_view window) : form_(app.find(window)) {}

std::string WindowFields::text(std::string_view control) const
{
    ui::Control* c = this->control(control);
    if (!c)
        return {};
    if (auto* box = c->as<ui::TextBox>())
        return box->text();
    return c->shownText();
}

bool WindowFields::option(std::string_view control) const
{
    ui::Control* c = this->control(control);
    auto* opt = c ? c->as<ui::OptionButton>() : nullptr;
    return opt && opt->value();
}

ui::Control* WindowFields::control(std::string_view control) const
{
    return form_ ? form_->control(control) : nullptr;
}

} // namespace zirta::report
