#pragma once
// Result window of the T-section bar arrangement (`Form10b`), with the report "Form10c".

#include "beams/windows/ArrangementResultWindow.h"

namespace zirta::beams {

class Form10c : public ArrangementResultWindow {
public:
    explicit Form10c(ui::Application& app) : ArrangementResultWindow(app, "Form10b", "Form10c") {}
};

} // namespace zirta::beams
