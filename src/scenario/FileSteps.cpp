#include "scenario/Steps.h"

namespace zirta::scenario {

// The open/save dialogs are not answered yet: `file` steps only queue their answers.
void registerFileSteps(StepRegistry& steps)
{
    (void)steps;
}

} // namespace zirta::scenario
