#pragma once
// Small windows that exist only in the zirta-scenario tool, for the scenario files that test the
// runner itself (tests/scenarios/toolkit). Their names start with "Teste"; the program never
// opens them. The step `show W` opens one of them (and only them).

#include "scenario/Steps.h"

namespace zirta::ui {
class Application;
}

namespace zirta::scenario {

// Registers TesteEntrada, TesteOutra and TesteGrade.
void registerTestForms(ui::Application& app);
// Adds the step `show W`, which loads and shows a test window whose name starts with "Teste".
void registerTestSteps(StepRegistry& steps);

} // namespace zirta::scenario
