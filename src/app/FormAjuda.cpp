#include "app/FormAjuda.h"

namespace zirta::app {

FormAjuda::FormAjuda(ui::Application& app) : ui::Form(app)
{
    setCaption(" Ajuda");
    setBorderStyle(ui::BorderStyle::Sizable);
    setClientSize(7905, 7980);
}

void FormAjuda::carregaDocumento(const std::string& documento)
{
    documento_ = documento;
}

} // namespace zirta::app
