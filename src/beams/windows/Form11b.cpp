/*
 * Sets up the shared layer window for Form11, with Command2 as default.
 */
#include "beams/windows/Form11b.h"

namespace zirta::beams {

Form11b::Form11b(ui::Application& app)
    : LayerWindow(app, "Form11", " ZIRTA", "Volta para o dimensionamento")
{
    setDefaultButton(&Command2);
}

} // namespace zirta::beams
