// The scenario steps `file open PATH` / `file save PATH` answering the data-file dialogs of a
// small test module.
#include "FilesTestSupport.h"

#include "scenario/Runner.h"
#include "scenario/TestForms.h"

#include <gtest/gtest.h>

#include <sstream>

namespace zirta::files::testing {
namespace {

class FileStepsTest : public ::testing::Test {
protected:
    FileStepsTest()
    {
        scenario::RunnerOptions options;
        // Scenarios address the window by the name given here, TesteArquivos, while its data files
        // carry the form's key, FormTeste.
        options.registerExtraWindows = [](ui::Application& app) {
            app.registerForm<FormTeste>("TesteArquivos");
        };
        runner = std::make_unique<scenario::Runner>(std::move(options));
        scenario::registerTestSteps(runner->steps());
    }

    // Runs the scenario; returns "" when it passed, else what the runner reported.
    std::string run(const std::string& text)
    {
        std::ostringstream out;
        return runner->runText(text, "t.scn", out) ? std::string() : out.str();
    }

    // A path of the test's own folder, as a scenario word.
    std::string at(const std::string& name) const { return "\"" + (folder.path() / name).string() + "\""; }

    // Declared before the runner so that it is built first and destroyed last: the fresh folder is
    // already the current one when the runner is created, and is removed only after the runner is
    // gone.
    TempFolder folder;
    std::unique_ptr<scenario::Runner> runner;
};

TEST_F(FileStepsTest, SaveThenOpenInTheWorkingDirectory)
{
    // Covers both ways to answer a dialog: the save is queued before its click, the open is given
    // after it. Clearing both boxes in between means the final values can only come from the file.
    // The bare name viga.zrt lands in the test's folder because that is the current one.
    EXPECT_EQ(run(R"(show TesteArquivos
type TesteArquivos.Text1 "Viga V1"
type TesteArquivos.Text2 "12.5"
# the answer queued before the dialog opens
file save viga.zrt
click TesteArquivos.Command2
expect-visible FormSalvar no
clear TesteArquivos.Text1
clear TesteArquivos.Text2
click TesteArquivos.Command1
# the answer given while the dialog is open
expect-visible FormAbrir yes
file open viga.zrt
expect-visible FormAbrir no
expect TesteArquivos.Text1 "Viga V1"
expect TesteArquivos.Text2 "12.5"
expect-no-msg
)"),
              "");
}

TEST_F(FileStepsTest, FoldersAreChosenInTheFolderList)
{
    fs::create_directories(folder.path() / "a" / "b");
    fs::create_directories(folder.path() / "c");
    // Both folders get a file with the same name, so only the folder chosen tells them apart. Dir1
    // still shows a/b after the first save, and the second target lies in c, a sibling of a, not
    // below it. Opening a/b/vv.zrt at the end must bring back "deep", not the later "side".
    EXPECT_EQ(run("show TesteArquivos\n"
                  "type TesteArquivos.Text1 \"deep\"\n"
                  "file save " + at("a/b/vv.zrt") + "\n"
                  "click TesteArquivos.Command2\n"
                  "expect FormSalvar.Dir1 " + at("a/b") + "\n"
                  "clear TesteArquivos.Text1\n"
                  "type TesteArquivos.Text1 \"side\"\n"
                  "file save " + at("c/vv.zrt") + "\n"
                  "click TesteArquivos.Command2\n"
                  "file open " + at("a/b/vv.zrt") + "\n"
                  "click TesteArquivos.Command1\n"
                  "expect TesteArquivos.Text1 \"deep\"\n"),
              "");
    // Text2 was never filled, and the module writes it as a number, hence the 0 without quotes.
    EXPECT_EQ(readFile(folder.path() / "a" / "b" / "vv.zrt"), "\"FormTeste\"\r\n\"deep\",0\r\n");
    EXPECT_EQ(readFile(folder.path() / "c" / "vv.zrt"), "\"FormTeste\"\r\n\"side\",0\r\n");
}

TEST_F(FileStepsTest, ExistingFileIsChosenFromTheListAndNewNamesAreTyped)
{
    writeFile(folder.path() / "velho.zrt", "\"FormTeste\"\r\n\"x\",1\r\n");
    // For a.b.zrt the name typed is a.b; its inner point becomes '_' and the extension is added
    // after it, which gives a_b.zrt.
    EXPECT_EQ(run("show TesteArquivos\n"
                  "type TesteArquivos.Text1 \"novo\"\n"
                  "file save " + at("velho.zrt") + "\n"
                  "click TesteArquivos.Command2\n"
                  "expect FormSalvar.Text1 " + at("velho.zrt") + "\n"
                  "file save " + at("a.b.zrt") + "\n"
                  "click TesteArquivos.Command2\n"
                  "expect FormSalvar.Text1 " + at("a_b.zrt") + "\n"),
              "");
    EXPECT_EQ(readFile(folder.path() / "velho.zrt"), "\"FormTeste\"\r\n\"novo\",0\r\n");
    EXPECT_TRUE(fs::exists(folder.path() / "a_b.zrt"));
}

TEST_F(FileStepsTest, AnotherModulesFileShowsTheMessage)
{
    writeFile(folder.path() / "outro.zrt", "\"Form11\"\r\n");
    // The key in the file, Form11, differs from the module's FormTeste, so nothing is loaded and
    // Text1 keeps "meu".
    EXPECT_EQ(run("show TesteArquivos\n"
                  "type TesteArquivos.Text1 \"meu\"\n"
                  "click TesteArquivos.Command1\n"
                  "file open " + at("outro.zrt") + "\n"
                  "expect-msg \"O arquivo selecionado não corresponde ao módulo atual. Escolha outro arquivo.\"\n"
                  "expect FormAbrir.Text1 " + at("outro.zrt") + "\n"
                  "expect TesteArquivos.Text1 \"meu\"\n"),
              "");
}

TEST_F(FileStepsTest, FailuresSayWhatWentWrong)
{
    // Each report is matched by a fragment, so the wording around it may change. The length limit
    // applies to the name without its extension: nome-longo-demais has 17 characters, over the 15
    // allowed. For nao/existe the report names nao, the first folder missing on the way down.
    struct Case {
        std::string scenario;
        std::string reported;
    };
    const Case cases[] = {
        {"show TesteArquivos\nfile open nada.zrt\n",
         "(line 2): expected the FormAbrir dialog to be shown / found it never shown"},
        {"show TesteArquivos\nclick TesteArquivos.Command1\nfile open nada.zrt\n",
         "expected the file \"nada.zrt\" in the file list of FormAbrir"},
        {"show TesteArquivos\nclick TesteArquivos.Command2\nfile save nome-longo-demais.zrt\n",
         "expected a name of at most 15 characters to type / found \"nome-longo-demais\""},
        {"show TesteArquivos\nclick TesteArquivos.Command2\nfile save " + at("nao/existe/v.zrt") + "\n",
         "expected the folder \"nao\""},
        // one typed character in an empty box leaves "&Salvar" disabled, as for a user
        {"show TesteArquivos\nclick TesteArquivos.Command2\nfile save x.zrt\n", "disabled"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scenario);
        const std::string out = run(c.scenario);
        // A scenario that passes by mistake fails here too, since run() then returns "" and no
        // fragment is found in it.
        EXPECT_NE(out.find(c.reported), std::string::npos) << out;
    }
}

} // namespace
} // namespace zirta::files::testing
