#pragma once
// Runs scenario files, each in a fresh headless program:
//
//     scenario::Runner runner;
//     const int status = runner.runFiles({"tests/scenarios/beams/shear.scn"}, std::cout);
//
// A fresh program is a new ui::Application with the headless services and every window of the
// program registered, the program-wide variables back at their start values, a 12000 x 9000
// twips screen, the virtual clock at 0, the data directory from ZIRTA_DATA_DIR (else the source
// tree's data/), and a fresh temporary working directory that is removed afterwards. A file stops
// at its first failed step, printed as "FILE:LINE: step: what was expected / what was found".

#include "scenario/Steps.h"

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace zirta::scenario {

struct RunnerOptions {
    // Windows registered after the program's own (the runner's test windows).
    std::function<void(ui::Application&)> registerExtraWindows;
};

class Runner {
public:
    explicit Runner(RunnerOptions options = {});

    // The steps the runner knows (built-in steps and the file dialog steps); add more here.
    StepRegistry& steps() { return steps_; }

    // Runs one file; a failure is written to `out` as one line. Returns whether it passed.
    bool runFile(const std::string& file, std::ostream& out);
    // Runs the text of a scenario as if read from a file named `name`.
    bool runText(std::string_view text, const std::string& name, std::ostream& out);
    // Runs every file, then writes "N passed, M failed". Returns the exit status: 1 when a file
    // failed, else 0.
    int runFiles(const std::vector<std::string>& files, std::ostream& out);

    // The data directory of a fresh program: ZIRTA_DATA_DIR when set, else the source tree's data/.
    static std::filesystem::path dataDirectory();

private:
    RunnerOptions options_;
    StepRegistry steps_;
};

} // namespace zirta::scenario
