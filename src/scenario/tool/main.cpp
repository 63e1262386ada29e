// zirta-scenario FILE...: runs scenario files, each in a fresh headless program, and prints the
// first failed step of each failing file and a last line "N passed, M failed". `--help` prints the
// table of every step the runner knows, from the runner's own steps.
#include "scenario/Runner.h"
#include "scenario/TestForms.h"

#include <cstring>
#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    zirta::scenario::RunnerOptions options;
    options.registerExtraWindows = zirta::scenario::registerTestForms;
    zirta::scenario::Runner runner(std::move(options));
    zirta::scenario::registerTestSteps(runner.steps());

    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::cout << "Usage: zirta-scenario FILE...\n"
                         "Runs each scenario file in a fresh headless program; exits with 1 when a file failed.\n"
                         "\n"
                         "Steps, one a line (W a window, W.C a control, \"...\" a quoted word; # starts a comment):\n";
            runner.steps().writeTable(std::cout);
            return 0;
        }
        files.emplace_back(argv[i]);
    }
    if (files.empty()) {
        std::cerr << "Usage: zirta-scenario FILE...\n";
        return 2;
    }
    return runner.runFiles(files, std::cout);
}
