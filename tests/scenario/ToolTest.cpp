// Runs the zirta-scenario tool itself on files kept under tests/scenario/data.
#include "scenario/Runner.h"
#include "scenario/TestForms.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Result {
    std::string out;
    int status = -1;
};

fs::path tool()
{
    // The tests and the tool are built into the same bin directory.
    return fs::read_symlink("/proc/self/exe").parent_path() / "zirta-scenario";
}

Result runTool(const std::string& args)
{
    Result r;
    const std::string command = tool().string() + " " + args + " 2>&1";
    FILE* p = ::popen(command.c_str(), "r");
    if (!p)
        return r;
    char buf[4096];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0)
        r.out.append(buf, n);
    const int w = ::pclose(p);
    r.status = WIFEXITED(w) ? WEXITSTATUS(w) : -1;
    return r;
}

const std::string kData = std::string(ZIRTA_SOURCE_DIR) + "/tests/scenario/data/";

TEST(Tool, AFailedStepIsPrintedAsFileLineStepExpectedFoundAndGivesStatusOne)
{
    ASSERT_TRUE(fs::exists(tool())) << tool();
    const Result r = runTool(kData + "passing.scn " + kData + "failing.scn " + kData + "passing.scn");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, kData + "failing.scn:6: expect TesteEntrada.Text1 \"13\": expected \"13\" / found \"12\"\n"
                             "2 passed, 1 failed\n");
}

TEST(Tool, PassingFilesGiveStatusZero)
{
    const Result r = runTool(kData + "passing.scn " + kData + "passing.scn");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "2 passed, 0 failed\n");
}

TEST(Tool, NoFileIsAUsageError)
{
    const Result r = runTool("");
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.out.find("Usage: zirta-scenario FILE..."), std::string::npos);
}

// `--help` prints the table of steps: every step the tool's runner knows, each with its form on a line
// and its meaning on the next, from the runner's own table, so that a step added is a step listed.
TEST(Tool, HelpListsEveryStepTheRunnerKnowsWithItsFormAndMeaning)
{
    const Result r = runTool("--help");
    EXPECT_EQ(r.status, 0);
    zirta::scenario::RunnerOptions options;
    options.registerExtraWindows = zirta::scenario::registerTestForms;
    zirta::scenario::Runner runner(std::move(options));
    zirta::scenario::registerTestSteps(runner.steps()); // the tool's own steps, as its main adds them
    const std::vector<std::string> names = runner.steps().names();
    for (const std::string& name : names) {
        const zirta::scenario::StepHelp* help = runner.steps().help(name);
        ASSERT_NE(help, nullptr) << name;
        EXPECT_EQ(help->form.rfind(name + (help->form.size() > name.size() ? " " : ""), 0), 0u)
            << name << ": its form begins with its name: " << help->form;
        EXPECT_FALSE(help->meaning.empty()) << name;
        EXPECT_NE(r.out.find("\n  " + help->form + "\n      " + help->meaning + "\n"), std::string::npos)
            << name << " is not listed";
    }
}

} // namespace
