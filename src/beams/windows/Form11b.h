#pragma once
// Layer data window of the T-section check: the layer grid of the rectangular check's window, with
// its own caption, and "&OK" as the default button.

#include "beams/windows/Form9b.h"

namespace zirta::beams {

class Form11b : public LayerWindow {
public:
    explicit Form11b(ui::Application& app);
};

} // namespace zirta::beams
