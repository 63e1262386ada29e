/*
 * Resets the shared program state, then registers the program's windows on a new application.
 */
#include "program/FreshProgram.h"

#include "program/Program.h"
#include "shared/ProgramState.h"

namespace zirta::program {

FreshProgram::FreshProgram(const std::optional<ui::ScreenMetrics>& screen)
{
    shared::programState().reset();
    if (screen)
        setScreen(*screen);
    registerProgram(*this);
}

std::vector<std::string> everyWindow()
{
    // A throwaway application supplies the names, so the list follows registerProgram by itself.
    ui::Application probe;
    registerProgram(probe);
    return probe.registeredNames();
}

} // namespace zirta::program
