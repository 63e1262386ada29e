// zirta-explore: a random user for the headless program, with the invariants checked after every
// action. A finding is printed with its replay (a scenario file) and the exit status is 1.
//
//     zirta-explore --seed 7 --actions 100000      explore
//     zirta-explore --replay finding.scn           run a scenario with the invariants checked
//     zirta-explore --qt --seed 7                  the same with the Qt front end attached
#include "explore/Explorer.h"
#include "explore/FrontEnd.h"
#include "scenario/TestForms.h"

#ifdef ZIRTA_WITH_GUI
#include "qtbridge/FrontEndCheck.h"
#endif

#include <atomic>
#include <charconv>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <time.h>
#include <unistd.h>

extern "C" void __sanitizer_set_death_callback(void (*callback)(void)) __attribute__((weak));

namespace {

constexpr const char* kUsage =
    "Usage: zirta-explore [--seed N] [--actions N] [--scenarios DIR] [--replay-actions N] [--out DIR] [--log FILE]\n"
    "                     [--hang-seconds S] [--qt]\n"
    "       zirta-explore [--qt] [--long-inputs] --replay FILE...\n"
    "Plays a random user on the headless program (seed N, N actions; defaults 1 and 10000) and checks\n"
    "after every action that nothing failed. A finding is printed with a scenario that replays it, written\n"
    "to DIR (default: the current folder) as zirta-explore-seed-N.scn, and the exit status is 1.\n"
    "Most episodes start by replaying a scenario file of DIR (default: the source tree's tests/scenarios)\n"
    "up to a random point; --scenarios \"\" starts every episode from the program's start.\n"
    "--log FILE writes every action. --replay runs scenario files with the same checks after every step.\n"
    "--qt attaches the Qt front end (off screen: no display needed): after every step its windows must\n"
    "show what the model holds, and a quarter of the keys and clicks (all of them in a replay) go in\n"
    "through Qt.\n"
    "--long-inputs (with --replay) types every number as long as its box keeps it, with the same value,\n"
    "passes over the expect steps, and after every \"Visualizar\" checks every page of the report and\n"
    "prints it.\n";

void writeAll(int fd, const std::string& s)
{
    const char* p = s.data();
    std::size_t left = s.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n <= 0)
            return;
        p += n;
        left -= static_cast<std::size_t>(n);
    }
}

// A crash, a sanitizer finding or a hang: the replay of what was running goes to stderr.
void printLiveReplay(const char* what)
{
    std::string text = std::string("\nzirta-explore: ") + what + "; the actions that led there:\n" +
                       zirta::explore::replayOfRunningAction();
    writeAll(2, text);
}

void onSanitizerDeath() { printLiveReplay("the sanitizer stopped the program"); }

void onSignal(int sig)
{
    printLiveReplay(sig == SIGSEGV ? "the program crashed (SIGSEGV)"
                    : sig == SIGABRT ? "the program aborted (SIGABRT)"
                    : sig == SIGFPE  ? "the program crashed (SIGFPE)"
                                     : "the program crashed");
    std::signal(sig, SIG_DFL);
    std::raise(sig);
}

#ifdef ZIRTA_WITH_GUI
// The Qt front end behind the explorer's interface.
class QtFrontEnd : public zirta::explore::FrontEnd {
public:
    QtFrontEnd(int& argc, char** argv) : qt_(argc, argv) {}
    void attach(zirta::ui::Application& app) override { qt_.attach(app); }
    void detach() override { qt_.detach(); }
    std::optional<zirta::ui::Status> send(zirta::ui::Driver& driver, const std::vector<std::string>& words) override
    {
        return qt_.send(driver, words);
    }
    std::optional<std::string> check() override { return qt_.differences(); }

private:
    zirta::qt::FrontEndCheck qt_;
};
#endif

bool number(const char* text, std::uint64_t& out)
{
    const std::string_view s(text);
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size() && !s.empty();
}

} // namespace

int main(int argc, char** argv)
{
    zirta::explore::Options options;
    options.actions = 10000;
    options.scenarios = ZIRTA_SOURCE_SCENARIO_DIR;
    // The scenario tool's own test windows and steps (`show`, `write-file`), so that any scenario
    // file runs, as a recorded use or as a replay.
    options.registerExtraWindows = zirta::scenario::registerTestForms;
    options.registerExtraSteps = zirta::scenario::registerTestSteps;
    std::string outDir = ".";
    std::uint64_t hangSeconds = 300;
    std::vector<std::string> replays;
    std::ofstream logFile;
    bool replayMode = false;
    bool withQt = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        std::uint64_t v = 0;
        auto value = [&](std::uint64_t& into) {
            if (i + 1 >= argc || !number(argv[i + 1], into)) {
                std::cerr << "zirta-explore: " << a << " needs a whole number\n" << kUsage;
                std::exit(2);
            }
            ++i;
        };
        if (a == "--help" || a == "-h") {
            std::cout << kUsage;
            return 0;
        } else if (a == "--seed") {
            value(options.seed);
        } else if (a == "--actions") {
            value(options.actions);
        } else if (a == "--replay-actions") {
            value(v);
            options.replayActions = static_cast<int>(std::min<std::uint64_t>(v, 100000));
        } else if (a == "--hang-seconds") {
            value(hangSeconds);
        } else if (a == "--log" && i + 1 < argc) {
            logFile.open(argv[++i], std::ios::binary);
            options.log = &logFile;
        } else if (a == "--scenarios" && i + 1 < argc) {
            options.scenarios = argv[++i];
        } else if (a == "--out" && i + 1 < argc) {
            outDir = argv[++i];
        } else if (a == "--qt") {
            withQt = true;
        } else if (a == "--long-inputs") {
            options.longInputs = true;
        } else if (a == "--replay") {
            replayMode = true;
        } else if (replayMode && !a.starts_with("--")) {
            replays.emplace_back(a);
        } else {
            std::cerr << "zirta-explore: unknown argument " << a << "\n" << kUsage;
            return 2;
        }
    }

    std::unique_ptr<zirta::explore::FrontEnd> frontEnd;
    if (withQt) {
#ifdef ZIRTA_WITH_GUI
        frontEnd = std::make_unique<QtFrontEnd>(argc, argv);
        options.frontEnd = frontEnd.get();
#else
        std::cerr << "zirta-explore: --qt needs the Qt front end (built with ZIRTA_GUI=OFF)\n";
        return 2;
#endif
    }

    if (__sanitizer_set_death_callback)
        __sanitizer_set_death_callback(onSanitizerDeath);
    else
        for (int sig : {SIGSEGV, SIGABRT, SIGFPE, SIGILL, SIGBUS})
            std::signal(sig, onSignal);

    // A step that runs for ever without events (an endless calculation) is stopped from outside:
    // when it has used S seconds of the processor (--hang-seconds) without the next step starting,
    // counted on the process's own clock, so that a machine loaded by other work, which slows every
    // step alike, never makes a slow step an endless one. A step that waits for ever without using
    // the processor (a read that never returns) is stopped after four times S of the wall clock.
    std::thread([hangSeconds] {
        const auto cpuSeconds = [] {
            timespec t{};
            ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
            return static_cast<double>(t.tv_sec) + t.tv_nsec * 1e-9;
        };
        std::uint64_t last = zirta::explore::stepsStarted();
        double cpuAtLast = cpuSeconds();
        std::uint64_t still = 0;
        for (;;) {
            std::this_thread::sleep_for(std::chrono::seconds(1));
            const std::uint64_t now = zirta::explore::stepsStarted();
            const double cpu = cpuSeconds();
            if (now != last) {
                last = now;
                cpuAtLast = cpu;
                still = 0;
                continue;
            }
            ++still;
            if (hangSeconds > 0 && (cpu - cpuAtLast >= static_cast<double>(hangSeconds) || still >= 4 * hangSeconds)) {
                printLiveReplay("an action did not finish (the program stopped answering)");
                ::_exit(3);
            }
        }
    }).detach();

    if (replayMode) {
        if (replays.empty()) {
            std::cerr << kUsage;
            return 2;
        }
        int failed = 0;
        for (const std::string& file : replays) {
            std::ifstream in(file, std::ios::binary);
            if (!in) {
                std::cout << file << ": cannot be read\n";
                ++failed;
                continue;
            }
            std::ostringstream text;
            text << in.rdbuf();
            if (zirta::explore::replay(text.str(), file, options, std::cout))
                ++failed;
            else
                std::cout << file << ": no finding\n";
        }
        return failed > 0 ? 1 : 0;
    }

    const zirta::explore::Result r = zirta::explore::run(options, &std::cerr);
    if (!r.finding) {
        std::cout << "zirta-explore: seed " << options.seed << ", " << r.actions << " actions, " << r.starts
                  << " program starts, " << r.recordedUses << " recorded uses: no finding" << std::endl;
        return 0;
    }
    const zirta::explore::Finding& f = *r.finding;
    const std::string base = outDir + "/zirta-explore-seed-" + std::to_string(options.seed);
    std::ofstream(base + ".scn", std::ios::binary) << f.replay;
    std::ofstream(base + "-full.scn", std::ios::binary) << f.fullTrace;
    std::cout << "zirta-explore: seed " << options.seed << ", action " << f.action << ": " << f.what << "\n"
              << (f.replays ? "The replay below shows it again in a fresh program"
                            : "The replay below does not show it again alone")
              << " (" << base << ".scn; every action since the start: " << base << "-full.scn;\n"
              << "check it with: zirta-explore --replay " << base << ".scn):\n"
              << f.replay << std::flush;
    return 1;
}
