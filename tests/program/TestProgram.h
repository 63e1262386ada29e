#pragma once
// The one set-up of the tests that open the program's windows: the program started afresh
// (program::FreshProgram: the program-wide variables at their start values, every window and report
// registered) that sets those variables back to their start values again when it ends, after its
// windows are gone. A test after it in the same process (under the sanitizers a test program runs its
// tests in a few processes, one per shard) so meets nothing a window of this one left behind, also
// when this one stopped on a failed assertion.
//
//     program::testing::FreshProgram app;                      // headless
//     program::testing::FreshProgram app(qt::screenMetrics()); // laid out for the Qt front end's screen
//     app.show("Form12");

#include "program/FreshProgram.h"
#include "shared/ProgramState.h"

#include <optional>

namespace zirta::program::testing {

namespace detail {
// Sets the program-wide variables back as it ends. A base declared before the program, so that it
// ends after the program's windows have.
class StateClearedAtEnd {
public:
    StateClearedAtEnd() = default;
    StateClearedAtEnd(const StateClearedAtEnd&) = delete;
    StateClearedAtEnd& operator=(const StateClearedAtEnd&) = delete;
    ~StateClearedAtEnd() { shared::programState().reset(); }
};
} // namespace detail

class FreshProgram : private detail::StateClearedAtEnd, public program::FreshProgram {
public:
    explicit FreshProgram(const std::optional<ui::ScreenMetrics>& screen = std::nullopt)
        : program::FreshProgram(screen)
    {
    }
};

} // namespace zirta::program::testing
