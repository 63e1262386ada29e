#pragma once
// Small windows that exist only in the zirta-scenario tool, for the scenario files that test the
// runner itself (tests/scenarios/toolkit) and the file dialogs (tests/scenarios/files). Their names
// start with "Teste"; the program never opens them. The step `show W` opens one of them (and only
// them).

#include "scenario/Steps.h"

namespace zirta::ui {
class Application;
}

namespace zirta::scenario {

// Registers TesteEntrada, TesteOutra, TesteGrade and TesteArquivos (a module with data files).
void registerTestForms(ui::Application& app);
// Adds the step `show W`, which loads and shows a test window whose name starts with "Teste", and
// `write-file NAME HEX`, which writes those bytes into a file of the working folder (the random
// user's damaged data files), and `press W.C KEY`, a key beyond the named keys of the scenario
// language (Page Up and Down, Ctrl+Home and Ctrl+End, Shift+Tab: ui::Driver::press).
void registerTestSteps(StepRegistry& steps);

} // namespace zirta::scenario
