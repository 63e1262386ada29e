#include "app/DecimalSeparator.h"

#include "toolkit/Application.h"

namespace zirta::app {

std::string& SeparadorDecimalOriginal()
{
    static std::string separador;
    return separador;
}

void ForcaSeparadorDecimal(ui::Application& app)
{
    const std::optional<std::string> atual = app.locale().decimalSeparator();
    if (!atual)
        return;
    SeparadorDecimalOriginal() = *atual;
    if (*atual != ".")
        app.locale().setDecimalSeparator(".");
}

void RestauraSeparadorDecimal(ui::Application& app)
{
    const std::optional<std::string> atual = app.locale().decimalSeparator();
    // Nothing was kept at start (the separator could not be read then): nothing to put back.
    if (!atual || SeparadorDecimalOriginal().empty())
        return;
    if (*atual != SeparadorDecimalOriginal())
        app.locale().setDecimalSeparator(SeparadorDecimalOriginal());
}

} // namespace zirta::app
