#pragma once
// Result window of the rectangular bar arrangement (`Form8`), with the report "Form8b".

#include "beams/windows/ArrangementResultWindow.h"

namespace zirta::beams {

class Form8b : public ArrangementResultWindow {
public:
    explicit Form8b(ui::Application& app) : ArrangementResultWindow(app, "Form8", "Form8b") {}
};

} // namespace zirta::beams
