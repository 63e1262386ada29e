/*
 * Tests the runner of scenario files, which runs a text step by step against a simulated program
 * and reports the first failure as file, line, step and reason. Fixture wraps a runner that knows
 * the test windows and collects its output; run() gives true and an empty output when the text
 * passes. Many tests are tables of a scenario text and the exact output it must give. Others add
 * their own steps or hooks to look at the context from inside a run, and the last one runs files
 * from disk and checks the totals.
 */
#include "scenario/Runner.h"

#include "scenario/TestForms.h"
#include "shared/ProgramState.h"
#include "toolkit/Toolkit.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <unistd.h>

namespace zirta::scenario {
namespace {

namespace fs = std::filesystem;

// A runner with the test windows and `show`, plus steps that let a test look inside.
struct Fixture {
    // The options are built in a lambda called on the spot, because the runner takes them in its
    // constructor and the extra windows must be set by then.
    Fixture()
        : runner([] {
              RunnerOptions o;
              o.registerExtraWindows = registerTestForms;
              return o;
          }())
    {
        registerTestSteps(runner.steps());
        // The step keeps a pointer to this fixture, so a Fixture must stay where it was built. Its
        // notes show which steps were reached.
        runner.steps().add("note", [this](Context& ctx, const Step& step) {
            notes.push_back(step.arg(1));
            return ui::Status::done();
        });
    }
    bool run(const std::string& text, const std::string& name = "t.scn")
    {
        // Cleared first, so that the output compared after a call belongs to that run alone, even
        // when one fixture runs several texts.
        out.str("");
        return runner.runText(text, name, out);
    }
    Runner runner;
    std::ostringstream out;
    std::vector<std::string> notes;
};

TEST(Runner, StopsAtTheFirstFailedStepAndPrintsFileLineStepAndWhatDiffered)
{
    Fixture f;
    EXPECT_FALSE(f.run("# a test\nshow TesteEntrada\nnote one\n\nexpect TesteEntrada.Label3 \"7\"\nnote two\n",
                       "dir/x.scn"));
    EXPECT_EQ(f.out.str(), "dir/x.scn:5: expect TesteEntrada.Label3 \"7\": expected \"7\" / found \"0\"\n");
    EXPECT_EQ(f.notes, std::vector<std::string>{"one"});
}

TEST(Runner, RefusalsAndUnknownNamesAreReportedWithTheirReason)
{
    struct Case {
        const char* text;
        const char* line;
    };
    // The output repeats the step as written and then gives the reason. A window that is not
    // registered ("there is no window named") is told apart from one that is registered but not
    // loaded. Wrong word counts are reported even when the window is not loaded, as in the "type"
    // case without a "show". Columns count from 1: the quote in expect W.C "open stands at column
    // 12. A tab in a printed line is shown as a backslash and a t, so that it can be seen in the
    // message.
    const Case cases[] = {
        {"show TesteEntrada\nclick TesteEntrada.Command4\n",
         "t.scn:2: click TesteEntrada.Command4: TesteEntrada.Command4 is disabled\n"},
        {"show TesteEntrada\ntype TesteEntrada.Text3 \"1\"\n",
         "t.scn:2: type TesteEntrada.Text3 \"1\": TesteEntrada.Text3 is hidden\n"},
        {"click Form99.Command1\n", "t.scn:1: click Form99.Command1: there is no window named Form99\n"},
        {"expect-loaded Form99 no\n", "t.scn:1: expect-loaded Form99 no: there is no window named Form99\n"},
        {"expect TesteOutra.Text1 \"\"\n", "t.scn:1: expect TesteOutra.Text1 \"\": window TesteOutra is not loaded\n"},
        {"show TesteEntrada\nclick TesteEntrada.Command9\n",
         "t.scn:2: click TesteEntrada.Command9: window TesteEntrada has no control Command9\n"},
        {"frobnicate now\n", "t.scn:1: frobnicate now: there is no step \"frobnicate\"\n"},
        {"show TesteEntrada\nclick TesteEntrada.Command3\n",
         "t.scn:2: click TesteEntrada.Command3: message box \"Confirma?\" asked a question and no answer was queued\n"},
        {"show TesteEntrada\nexpect-msg \"x\"\n",
         "t.scn:2: expect-msg \"x\": expected a message box \"x\" / found no unchecked message box\n"},
        {"show TesteEntrada\nexpect-enabled TesteEntrada.Command4 yes\n",
         "t.scn:2: expect-enabled TesteEntrada.Command4 yes: expected TesteEntrada.Command4 enabled yes / found no\n"},
        {"advance soon\n", "t.scn:1: advance soon: expected a whole number of milliseconds, 0 or more / found \"soon\"\n"},
        {"type TesteEntrada.Text1\n",
         "t.scn:1: type TesteEntrada.Text1: expected type W.C \"text\" / found 1 word after \"type\"\n"},
        {"show TesteGrade\ncell TesteGrade.Grade1 0 1\n",
         "t.scn:2: cell TesteGrade.Grade1 0 1: cell (0, 1) of TesteGrade.Grade1 is fixed\n"},
        {"show TesteGrade\ncell TesteGrade.Label1 1 1\n",
         "t.scn:2: cell TesteGrade.Label1 1 1: TesteGrade.Label1 is not a grid\n"},
        {"show TesteGrade\nexpect-cell TesteGrade.Grade1 4 0 \"\"\n",
         "t.scn:2: expect-cell TesteGrade.Grade1 4 0 \"\": expected a cell (4, 0) / found TesteGrade.Grade1 has 4 "
         "rows and 3 columns\n"},
        {"show TesteGrade\nexpect-cell TesteGrade.Grade1 2 2 \"45\"\n",
         "t.scn:2: expect-cell TesteGrade.Grade1 2 2 \"45\": expected \"45\" / found \"45.5\"\n"},
        {"show TesteGrade\nexpect TesteGrade \"Grid\"\n",
         "t.scn:2: expect TesteGrade \"Grid\": expected the caption \"Grid\" / found \"Grade\"\n"},
        {"show TesteEntrada\nexpect-focus TesteEntrada.Text2\n",
         "t.scn:2: expect-focus TesteEntrada.Text2: expected the focus on TesteEntrada.Text2 / found the focus on "
         "TesteEntrada.Text1\n"},
        {"show TesteEntrada\ntype TesteEntrada.Text1 \"5\"\nclick TesteEntrada.Command6\n"
         "expect-print TesteEntrada.Picture1 \"Largura b= 5 cm Altura\"\n",
         "t.scn:4: expect-print TesteEntrada.Picture1 \"Largura b= 5 cm Altura\": expected a printed line "
         "\"Largura b= 5 cm Altura\" / found 2 printed lines, the closest \"Largura b= 5 cm\\tAltura h=  50 cm\"\n"},
        {"show TesteEntrada\ntype TesteEntrada.Text1 \"x\"\nexpect-beeps 0\n",
         "t.scn:3: expect-beeps 0: expected 0 beeps / found 1\n"},
        {"show TesteEntrada\nclick TesteEntrada.Command5\nclick TesteOutra.Command1\n"
         "expect-visible TesteOutra.Text1 yes\n",
         "t.scn:4: expect-visible TesteOutra.Text1 yes: expected TesteOutra.Text1 visible yes / found no\n"},
        {"expect-loaded TesteOutra yes\n",
         "t.scn:1: expect-loaded TesteOutra yes: expected TesteOutra loaded yes / found no\n"},
        {"show Form0\n", "t.scn:1: show Form0: show opens only the runner's test windows (named Teste...), not Form0\n"},
        {"expect W.C \"open\n", "t.scn:1: expect W.C \"open: the quote opened at column 12 is not closed\n"},
    };
    for (const Case& c : cases) {
        // A new fixture for each case keeps windows and steps of one case out of the next.
        Fixture f;
        EXPECT_FALSE(f.run(c.text)) << c.text;
        EXPECT_EQ(f.out.str(), c.line);
    }
}

TEST(Runner, EveryShownMessageBoxMustBeCheckedByTheEndOfTheFile)
{
    Fixture f;
    EXPECT_FALSE(f.run("show TesteEntrada\ntype TesteEntrada.Text1 \"3\"\nclick TesteEntrada.Command1\n"
                       "click TesteEntrada.Command1\n# end\n"));
    EXPECT_EQ(f.out.str(), "t.scn:5: end of file: expected every message box checked with expect-msg / found "
                           "\"Valor: 3\" unchecked (and 1 more)\n");

    // The same runner is used again: the boxes left unchecked by the failed text must not count
    // against this one, and Text1 is empty again, hence "Valor: " without a number.
    EXPECT_TRUE(f.run("show TesteEntrada\nclick TesteEntrada.Command1\nexpect-msg \"Valor: \"\n"));
    EXPECT_EQ(f.out.str(), "");
}

// Without a title the box must carry the program's name; with one, exactly that title.
TEST(Runner, MessageBoxTitleIsTheProgramsNameOrTheOneGiven)
{
    struct Case {
        const char* text;
        const char* failure; // nullptr: the file passes
    };
    // Where expect-no-msg follows a check, it shows that the check took the box off the unchecked
    // ones. With two boxes open to checking, expect-msg takes the older one, which leaves "b" for
    // the end of the file.
    const Case cases[] = {
        {"box \"a\" ZIRTA\nexpect-msg \"a\"\nexpect-no-msg\n", nullptr},
        {"box \"a\" Outro\nexpect-msg \"a\"\n",
         "t.scn:2: expect-msg \"a\": expected the title \"ZIRTA\" on the message box \"a\" / found \"Outro\"\n"},
        {"box \"a\" \"VE VIRUZU\"\nexpect-msg \"a\" \"VE VIRUZU\"\nexpect-no-msg\n", nullptr},
        {"box \"a\" ZIRTA\nexpect-msg \"a\" \"ZIRTA\"\n", nullptr},
        {"box \"a\" ZIRTA\nexpect-msg \"a\" \"VE VIRUZU\"\n",
         "t.scn:2: expect-msg \"a\" \"VE VIRUZU\": expected the title \"VE VIRUZU\" on the message box \"a\" / found "
         "\"ZIRTA\"\n"},
        // Exactly that title: no part of it, no blanks around it.
        {"box \"a\" \"VE VIRUZU\"\nexpect-msg \"a\" \"VE\"\n",
         "t.scn:2: expect-msg \"a\" \"VE\": expected the title \"VE\" on the message box \"a\" / found \"VE VIRUZU\"\n"},
        {"box \"a\" Outro\nexpect-msg \"a\" \"Outro \"\n",
         "t.scn:2: expect-msg \"a\" \"Outro \": expected the title \"Outro \" on the message box \"a\" / found "
         "\"Outro\"\n"},
        // The text is compared first.
        {"box \"a\" Outro\nexpect-msg \"b\" \"Outro\"\n",
         "t.scn:2: expect-msg \"b\" \"Outro\": expected a message box \"b\" / found \"a\"\n"},
        // A box checked with its title counts as checked at the end of the file.
        {"box \"a\" Outro\nbox \"b\" ZIRTA\nexpect-msg \"a\" \"Outro\"\n",
         "t.scn:3: end of file: expected every message box checked with expect-msg / found \"b\" unchecked\n"},
        {"expect-msg\n",
         "t.scn:1: expect-msg: expected expect-msg \"text\" or expect-msg \"text\" \"title\" / found 0 words after "
         "\"expect-msg\"\n"},
        {"box \"a\" Outro\nexpect-msg \"a\" \"Outro\" \"x\"\n",
         "t.scn:2: expect-msg \"a\" \"Outro\" \"x\": expected expect-msg \"text\" or expect-msg \"text\" \"title\" / "
         "found 3 words after \"expect-msg\"\n"},
    };
    for (const Case& c : cases) {
        Fixture f;
        // This step shows a box with a free text and title. It is an OkOnly box, so no answer has
        // to be queued for it as for a question.
        f.runner.steps().add("box", [](Context& ctx, const Step& step) {
            ctx.app().msgBox(step.arg(1), ui::mb::OkOnly, step.arg(2));
            return ui::Status::done();
        });
        // A null failure means the text must pass and print nothing; otherwise the output must
        // match to the last character.
        EXPECT_EQ(f.run(c.text), c.failure == nullptr) << c.text;
        EXPECT_EQ(f.out.str(), c.failure ? c.failure : "") << c.text;
    }
}

// expect-at-msg checks the window at the moment a box is shown, before it is answered: the test
// window writes its label only after its box "Valor: ..." is answered.
TEST(Runner, ChecksAtAMessageBoxSeeTheWindowAsTheBoxFoundIt)
{
    struct Case {
        const char* text;
        const char* failure; // nullptr: the file passes
    };
    const Case cases[] = {
        {"show TesteEntrada\ntype TesteEntrada.Text1 \"3\"\nexpect-at-msg TesteEntrada.Label1 \"\"\n"
         "click TesteEntrada.Command1\nexpect-msg \"Valor: 3\"\nexpect TesteEntrada.Label1 \"3\"\n",
         nullptr},
        {"show TesteEntrada\ntype TesteEntrada.Text1 \"3\"\nexpect-at-msg TesteEntrada.Label1 \"3\"\n"
         "click TesteEntrada.Command1\nexpect-msg \"Valor: 3\"\n",
         "t.scn:4: click TesteEntrada.Command1: expect-at-msg of line 3, at the message box \"Valor: 3\": expected "
         "\"3\" / found \"\"\n"},
        // Several checks wait for one box; a step written in full is run as it stands.
        {"show TesteEntrada\nexpect-at-msg TesteEntrada.Label1 \"\"\nexpect-at-msg expect-enabled TesteEntrada.Command4 "
         "no\nexpect-at-msg expect-visible TesteEntrada.Text3 yes\nclick TesteEntrada.Command1\nexpect-msg \"Valor: \"\n",
         "t.scn:5: click TesteEntrada.Command1: expect-at-msg of line 4, at the message box \"Valor: \": expected "
         "TesteEntrada.Text3 visible yes / found no\n"},
        // With a box's text the check waits for that box; other boxes pass it by.
        {"show TesteEntrada\nexpect-at-msg \"Valor: 34\" TesteEntrada.Label1 \"3\"\ntype TesteEntrada.Text1 \"3\"\n"
         "click TesteEntrada.Command1\ntype TesteEntrada.Text1 \"4\"\nclick TesteEntrada.Command1\n"
         "expect-msg \"Valor: 3\"\nexpect-msg \"Valor: 34\"\n",
         nullptr},
        // A question: the check comes before the answer is taken.
        {"show TesteEntrada\nanswer yes\nexpect-at-msg TesteEntrada.Label1 \"\"\nclick TesteEntrada.Command3\n"
         "expect-msg \"Confirma?\"\nexpect TesteEntrada.Label1 \"sim\"\n",
         nullptr},
        {"show TesteEntrada\nexpect-at-msg TesteOutra.Text1 \"\"\nclick TesteEntrada.Command1\nexpect-msg \"Valor: \"\n",
         "t.scn:3: click TesteEntrada.Command1: expect-at-msg of line 2, at the message box \"Valor: \": window "
         "TesteOutra is not loaded\n"},
        // A check whose box never comes fails the file.
        {"show TesteEntrada\nexpect-at-msg TesteEntrada.Label1 \"\"\nclick TesteEntrada.Command2\n",
         "t.scn:3: end of file: expected a message box for expect-at-msg of line 2 / found none shown after it\n"},
        {"show TesteEntrada\nexpect-at-msg \"Valor: 9\" TesteEntrada.Label1 \"\"\nclick TesteEntrada.Command1\n"
         "expect-msg \"Valor: \"\n",
         "t.scn:4: end of file: expected the message box \"Valor: 9\" for expect-at-msg of line 2 / found none shown "
         "after it\n"},
        {"expect-at-msg TesteEntrada.Label1\n",
         "t.scn:1: expect-at-msg TesteEntrada.Label1: expected expect-at-msg [\"box text\"] W.C \"text\" or "
         "expect-at-msg [\"box text\"] STEP ... / found 1 word after \"expect-at-msg\"\n"},
        {"expect-at-msg \"Valor: \" expect-visible TesteEntrada.Text3\n",
         "t.scn:1: expect-at-msg \"Valor: \" expect-visible TesteEntrada.Text3: expected expect-at-msg [\"box text\"] "
         "W.C \"text\" or expect-at-msg [\"box text\"] STEP ... / found 3 words after \"expect-at-msg\"\n"},
    };
    for (const Case& c : cases) {
        Fixture f;
        // A check still waiting at the end also makes the run fail, so a passing case proves that
        // its boxes really came.
        EXPECT_EQ(f.run(c.text), c.failure == nullptr) << c.text;
        EXPECT_EQ(f.out.str(), c.failure ? c.failure : "") << c.text;
    }
}

TEST(Runner, EachFileStartsAFreshProgramInAFreshWorkingDirectory)
{
    Fixture f;
    std::vector<fs::path> dirs;
    std::vector<std::int64_t> clocks;
    std::vector<double> ecs;
    // Runs as the first step of both files, so it sees the program before anything else has
    // touched it.
    f.runner.steps().add("look", [&](Context& ctx, const Step&) {
        dirs.push_back(fs::current_path());
        EXPECT_EQ(fs::current_path(), ctx.workDir());
        // Empty in the second run too, although the first run wrote left.zrt into its working
        // directory.
        EXPECT_TRUE(fs::is_empty(ctx.workDir()));
        clocks.push_back(ctx.app().clock().now());
        ecs.push_back(shared::programState().EcsInicial);
        EXPECT_EQ(ctx.app().screen().width, 12000);
        EXPECT_EQ(ctx.app().screen().height, 9000);
        // No window is loaded at the start; registering the test windows does not open them.
        EXPECT_EQ(ctx.app().formCount(), 0);
        // What this file leaves behind must not reach the next one.
        shared::programState().EcsInicial = 25757.88;
        // The relative path lands in the working directory of this file, since the runner has made
        // it the current one.
        std::ofstream("left.zrt") << "x";
        return ui::Status::done();
    });
    const fs::path before = fs::current_path();
    // The first text also loads a window and moves the clock on by 700 ms, so the second "look"
    // would notice either of them if it carried over.
    EXPECT_TRUE(f.run("look\nshow TesteEntrada\nadvance 700\n"));
    EXPECT_TRUE(f.run("look\n"));
    ASSERT_EQ(dirs.size(), 2u);
    EXPECT_NE(dirs[0], dirs[1]);
    // Both directories are gone once their runs are over, and the process is back in the directory
    // it started from.
    EXPECT_FALSE(fs::exists(dirs[0]));
    EXPECT_FALSE(fs::exists(dirs[1]));
    EXPECT_EQ(fs::current_path(), before);
    EXPECT_EQ(clocks, (std::vector<std::int64_t>{0, 0}));
    EXPECT_EQ(ecs, (std::vector<double>{0.0, 0.0}));
}

TEST(Runner, FileStepsQueueAnswersForTheHooksOfEachFile)
{
    Fixture f;
    std::vector<std::string> seen;
    int setups = 0;
    // Setup functions belong to the runner and are called once per file, while the hooks they add
    // belong to the context of that file and must be added anew.
    f.runner.steps().addSetup([&](Context& ctx) {
        ++setups;
        // An after-step hook runs once the step has done its work, so the number of answers
        // already includes what that step queued or took.
        ctx.addAfterStep([&](Context& c, const Step& step) {
            // A hook sees every step that passed, and the answers queued so far.
            seen.push_back(std::to_string(step.line) + ":" + std::to_string(c.fileAnswers().size()));
            return ui::Status::done();
        });
        // Fails a file in which no step ran, which makes the end hook visible in the output.
        ctx.addAtEnd([&](Context&) {
            if (seen.empty())
                return ui::Status::fail("no step was seen");
            return ui::Status::done();
        });
    });
    std::vector<FileAnswer> answers;
    fs::path workDir;
    f.runner.steps().add("take", [&](Context& ctx, const Step&) {
        // Copied out because the context, and the directory itself, do not outlast the run.
        workDir = ctx.workDir();
        // Takes the oldest answer. The queue must not be empty here, so in the text below a "file"
        // step comes before each "take".
        answers.push_back(ctx.fileAnswers().front());
        ctx.fileAnswers().pop_front();
        return ui::Status::done();
    });

    EXPECT_TRUE(f.run("file open sub/viga.zrt\ntake\nfile save \"/abs/a b.zrt\"\n\ntake\n"));
    EXPECT_EQ(setups, 1);
    EXPECT_EQ(seen, (std::vector<std::string>{"1:1", "2:0", "3:1", "5:0"}));
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0].kind, FileAnswer::Kind::Open);
    // A relative path is resolved against the working directory of the file, while an absolute one
    // is kept; quotes allow a blank in it.
    EXPECT_EQ(answers[0].path, workDir / "sub" / "viga.zrt");
    EXPECT_EQ(answers[0].line, 1);
    EXPECT_EQ(answers[1].kind, FileAnswer::Kind::Save);
    EXPECT_EQ(answers[1].path, fs::path("/abs/a b.zrt"));
    EXPECT_EQ(answers[1].line, 3);

    seen.clear();
    EXPECT_FALSE(f.run("# nothing\n\n"));
    EXPECT_EQ(setups, 2);
    EXPECT_EQ(f.out.str(), "t.scn:2: end of file: no step was seen\n");

    // A failed step ends the file: the output holds its line alone, without the message of the end
    // hook.
    EXPECT_FALSE(f.run("file read x.zrt\n"));
    EXPECT_EQ(f.out.str(), "t.scn:1: file read x.zrt: expected file open PATH or file save PATH / found 2 words "
                           "after \"file\"\n");
}

TEST(Runner, AFailingHookFailsTheStepItFollows)
{
    Fixture f;
    f.runner.steps().addSetup([](Context& ctx) {
        ctx.addAfterStep([](Context& c, const Step& step) {
            if (c.app().isLoaded("TesteOutra"))
                return ui::Status::fail("a dialog was left open");
            return ui::Status::done();
        });
    });
    EXPECT_FALSE(f.run("show TesteEntrada\nclick TesteEntrada.Command5\nnote after\n"));
    EXPECT_EQ(f.out.str(), "t.scn:2: click TesteEntrada.Command5: a dialog was left open\n");
    EXPECT_TRUE(f.notes.empty());
}

TEST(Runner, AnExceptionOfTheProgramFailsTheStep)
{
    Fixture f;
    // The return type is written out because the body only throws, and without it the lambda would
    // be taken to return void. The runner must catch the exception and put its text behind "the
    // program failed:".
    f.runner.steps().add("boom", [](Context&, const Step&) -> ui::Status { throw std::out_of_range("index 21"); });
    EXPECT_FALSE(f.run("boom\n"));
    EXPECT_EQ(f.out.str(), "t.scn:1: boom: the program failed: index 21\n");
}

TEST(Runner, CountsFilesAndGivesStatusOneWhenAnyFailed)
{
    Fixture f;
    // The process id keeps test processes running at the same time from sharing a folder.
    const fs::path dir = fs::temp_directory_path() / ("zirta-runner-test-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    // The temporary stream is closed at the end of the statement, so the file is complete on disk
    // before the runner reads it.
    std::ofstream(dir / "good.scn") << "show TesteEntrada\nexpect TesteEntrada.Label3 \"0\"\n";
    std::ofstream(dir / "bad.scn") << "show TesteEntrada\n\nexpect TesteEntrada.Label3 \"1\"\n";
    std::ostringstream out;
    // A folder with the ending of a scenario file must be reported as a folder, not read as an
    // empty file that passes.
    fs::create_directories(dir / "folder.scn");
    // A failure does not stop the list: the files after it still run, and good.scn, named twice,
    // counts twice, which gives 2 passed and 3 failed.
    const int status = f.runner.runFiles({(dir / "good.scn").string(), (dir / "bad.scn").string(),
                                          (dir / "none.scn").string(), (dir / "folder.scn").string(),
                                          (dir / "good.scn").string()},
                                         out);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(out.str(), (dir / "bad.scn").string() + ":3: expect TesteEntrada.Label3 \"1\": expected \"1\" / found \"0\"\n" +
                             (dir / "none.scn").string() +
                             ":0: read: expected a readable scenario file / found it cannot be opened\n" +
                             (dir / "folder.scn").string() +
                             ":0: read: expected a readable scenario file / found a folder\n"
                             "2 passed, 3 failed\n");
    std::ostringstream ok;
    // The same runner starts its totals again for a new list, and the status is 0 when no file
    // failed.
    EXPECT_EQ(f.runner.runFiles({(dir / "good.scn").string()}, ok), 0);
    EXPECT_EQ(ok.str(), "1 passed, 0 failed\n");
    fs::remove_all(dir);
}

} // namespace
} // namespace zirta::scenario
