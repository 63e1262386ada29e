// The dialogs on the file systems users really have: names that are not UTF-8, blanks and line
// ends in names, folders that vanish or cannot be read, paths longer than the system takes, files
// that are empty, cut short or not text at all. Nothing may crash, the right file is read or
// written, and the module is told.

#include "FilesTestSupport.h"

#include "files/FormAbrir.h"
#include "files/FormSalvar.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

namespace zirta::files::testing {
namespace {

// Works the open and save dialogs from the test module's own buttons (Command1 opens, Command2
// saves) on real files and folders, then checks what the module was told, what its boxes hold,
// which message came up and what is left on disk. The order matters in many tests: the odd thing
// is done to the disk after the dialog has listed it and before the button that uses it. Files the
// module accepts start with the key line below, followed by a text and a number.
const std::string testKeyLine = "\"FormTeste\"\r\n";

// Sorted because directory iteration has no fixed order. Comparing the whole list also shows a
// second file left beside the expected one.
std::vector<std::string> fileNamesIn(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

class AcceptanceOddPaths : public DialogTest {
protected:
    FormSalvar& salvar() { return app.form<FormSalvar>(); }
    FormAbrir& abrir() { return app.form<FormAbrir>(); }

    Desfecho lastOutcome()
    {
        // EXPECT and not ASSERT, which cannot be used in a function that returns a value. The test
        // therefore goes on, and the next line must not call back() on an empty list.
        EXPECT_FALSE(modulo().resultados.empty());
        return modulo().resultados.empty() ? Desfecho::Cancelado : modulo().resultados.back().desfecho;
    }
    // Opens the only file the open dialog lists.
    void openTheOnlyFile()
    {
        // A failed ASSERT here leaves only this helper, not the calling test, so callers still
        // check the outcome and the text themselves.
        ASSERT_TRUE(d.click("FormTeste.Command1"));
        ASSERT_EQ(abrir().File1.listCount(), 1);
        ASSERT_TRUE(d.select("FormAbrir.File1", abrir().File1.list(0)));
        ASSERT_TRUE(d.click("FormAbrir.Command1"));
    }
    // Keeps the folder itself and drops its contents, so that each case of a loop starts alone:
    // openTheOnlyFile needs exactly one listed file.
    void clearFolder()
    {
        for (const auto& e : fs::directory_iterator(folder.path()))
            fs::remove_all(e.path());
    }
    // Compares only the last part of each entry, so it does not depend on the list's order.
    // Callers must rule out -1 before userOpen, where negative numbers have a meaning of their own
    // (-2 goes to the parent folder below).
    int dirIndex(ui::DirListBox& dirs, const fs::path& name)
    {
        for (int i = 0; i < dirs.listCount(); ++i)
            if (fs::path(dirs.list(i)).filename() == name)
                return i;
        return -1;
    }
};

TEST_F(AcceptanceOddPaths, NamesThatAreNotUtf8AreReadAndWrittenAtTheirOwnBytes)
{
    // The byte E9 opens a three-byte sequence in UTF-8 and a point cannot continue it, so the name
    // is invalid there. The point also ends the hex escape; a hex digit in its place would be
    // taken into it.
    const std::string raw = "caf\xe9.zrt"; // Latin-1 é, as older systems wrote it
    writeFile(folder.path() / raw, testKeyLine + "\"lido\",4\r\n");
    openTheOnlyFile();
    EXPECT_EQ(lastOutcome(), Desfecho::Escolhido);
    EXPECT_EQ(modulo().Text1.text(), "lido");
    ASSERT_FALSE(modulo().resultados.empty());
    EXPECT_EQ(modulo().resultados.back().caminho, folder.path() / raw);

    modulo().Text1.setText("gravado");
    ASSERT_TRUE(d.click("FormTeste.Command2"));
    ASSERT_TRUE(d.select("FormSalvar.File1", salvar().File1.list(0)));
    ASSERT_TRUE(d.click("FormSalvar.Command1"));
    EXPECT_EQ(lastOutcome(), Desfecho::Escolhido);
    // One name, byte for byte: a save under a converted name would leave two files here.
    EXPECT_EQ(fileNamesIn(folder.path()), std::vector<std::string>{raw});
    EXPECT_EQ(readFile(folder.path() / raw), testKeyLine + "\"gravado\",4\r\n");
    EXPECT_EQ(nextMessage(), "");
}

TEST_F(AcceptanceOddPaths, FoldersThatAreNotUtf8CanBeOpenedAndSavedInto)
{
    const std::string raw = "pasta\xff";
    fs::create_directories(folder.path() / raw);
    writeFile(folder.path() / raw / "a.zrt", testKeyLine + "\"de dentro\",1\r\n");
    ASSERT_TRUE(d.click("FormTeste.Command1"));
    ASSERT_EQ(abrir().Dir1.listCount(), 1);
    ASSERT_TRUE(abrir().Dir1.userOpen(0));
    ASSERT_EQ(abrir().File1.items(), std::vector<std::string>{"a.zrt"});
    ASSERT_TRUE(d.select("FormAbrir.File1", "a.zrt"));
    ASSERT_TRUE(d.click("FormAbrir.Command1"));
    EXPECT_EQ(lastOutcome(), Desfecho::Escolhido);
    EXPECT_EQ(modulo().Text1.text(), "de dentro");

    ASSERT_TRUE(d.click("FormTeste.Command2"));
    // The save dialog starts in the outer folder again, not where the open dialog ended, so the
    // subfolder has to be opened anew.
    ASSERT_TRUE(salvar().Dir1.userOpen(0));
    // Typed without an extension; the file is expected as "b1.zrt".
    ASSERT_TRUE(d.type("FormSalvar.Text1", "b1"));
    ASSERT_TRUE(d.click("FormSalvar.Command1"));
    EXPECT_EQ(lastOutcome(), Desfecho::Escolhido);
    EXPECT_TRUE(fs::exists(folder.path() / raw / "b1.zrt"));
    EXPECT_EQ(fileNamesIn(folder.path()), std::vector<std::string>{raw});
}

TEST_F(AcceptanceOddPaths, NamesWithBlanksLineEndsAndDashesOpen)
{
    // A leading blank is lost to trimming, a line end splits a list kept as lines, and a percent
    // sign upsets a format string.
    for (const std::string name : {" branco.zrt", "linha\nnova.zrt", "-x.zrt", "tab\t.zrt", "100%.zrt"}) {
        SCOPED_TRACE(name);
        clearFolder();
        writeFile(folder.path() / name, testKeyLine + "\"ok\",1\r\n");
        // Blanked so that the "ok" of the pass before cannot satisfy the check.
        modulo().Text1.setText("");
        openTheOnlyFile();
        EXPECT_EQ(lastOutcome(), Desfecho::Escolhido);
        EXPECT_EQ(modulo().Text1.text(), "ok");
    }
}

TEST_F(AcceptanceOddPaths, AFileGoneOrEmptyOrCutShortOrBinaryIsRefusedAndTheModuleKeepsItsData)
{
    struct Case {
        const char* name;
        std::string contents; // "" with `remove`: removed after it was listed
        bool remove;
        std::string message;
    };
    // Blanks alone count as empty, but a leading line end makes the first line a wrong key even
    // with the right one after it. The binary case gives its length, 5, because a string built
    // from the literal alone would stop at the first zero byte and become a second empty file.
    const Case cases[] = {
        {"sumiu.zrt", testKeyLine, true, msgArquivoNaoAbre},
        {"vazio.zrt", "", false, msgArquivoVazio},
        {"brancos.zrt", "   ", false, msgArquivoVazio},
        {"linhavazia.zrt", "\r\n" + testKeyLine, false, msgOutroModulo},
        {"curto.zrt", testKeyLine + "\"so o texto\"\r\n", false, msgArquivoDanificado},
        {"binario.zrt", std::string("\x00\xff\xfe\x01\"", 5), false, msgOutroModulo},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clearFolder();
        writeFile(folder.path() / c.name, c.contents);
        // Values no file holds, so a partial load shows: "curto.zrt" has a text but no number, and
        // a reader filling boxes as it goes would leave "so o texto" here.
        modulo().Text1.setText("meu");
        modulo().Text2.setText("3");
        ASSERT_TRUE(d.click("FormTeste.Command1"));
        ASSERT_TRUE(d.select("FormAbrir.File1", c.name));
        if (c.remove)
            fs::remove(folder.path() / c.name);
        ASSERT_TRUE(d.click("FormAbrir.Command1"));
        EXPECT_FALSE(abrir().visible());
        EXPECT_EQ(abrir().Text1.text(), inDir(c.name));
        EXPECT_EQ(nextMessage(), c.message);
        // Only "not chosen" is checked, as the reason for the refusal is told apart by the
        // message.
        EXPECT_NE(lastOutcome(), Desfecho::Escolhido);
        EXPECT_EQ(modulo().Text1.text(), "meu");
        EXPECT_EQ(modulo().Text2.text(), "3");
    }
}

// Opening a pipe for reading normally blocks until someone opens it for writing, and nobody does
// here: a plain open would hang the test.
TEST_F(AcceptanceOddPaths, AListedFileReplacedByAPipeIsRefusedWithoutWaiting)
{
    writeFile(folder.path() / "cano.zrt", testKeyLine);
    ASSERT_TRUE(d.click("FormTeste.Command1"));
    ASSERT_TRUE(d.select("FormAbrir.File1", "cano.zrt"));
    fs::remove(folder.path() / "cano.zrt");
    ASSERT_EQ(::mkfifo((folder.path() / "cano.zrt").c_str(), 0644), 0);
    ASSERT_TRUE(d.click("FormAbrir.Command1"));
    EXPECT_EQ(lastOutcome(), Desfecho::Ilegivel);
    EXPECT_EQ(nextMessage(), msgArquivoNaoAbre);
}

TEST_F(AcceptanceOddPaths, AFolderThatVanishesOrCannotBeReadListsNothingAndNothingCrashes)
{
    // The inner folder gives the list an entry to open after its parent has been removed.
    fs::create_directories(folder.path() / "vai" / "dentro");
    fs::create_directories(folder.path() / "fechada");
    writeFile(folder.path() / "fechada" / "x.zrt", testKeyLine);
    ::chmod((folder.path() / "fechada").c_str(), 0);

    ASSERT_TRUE(d.click("FormTeste.Command2"));
    const int vai = dirIndex(salvar().Dir1, "vai");
    ASSERT_GE(vai, 0);
    ASSERT_TRUE(salvar().Dir1.userOpen(vai));
    fs::remove_all(folder.path() / "vai");
    // Into a folder that is gone: refused or empty, never a crash.
    (void)salvar().Dir1.userOpen(0);
    salvar().Dir1.refresh();
    salvar().File1.refresh();
    EXPECT_EQ(salvar().File1.listCount(), 0);
    // Going up must work even though the folder being left no longer exists.
    ASSERT_TRUE(salvar().Dir1.userOpen(-2));
    EXPECT_EQ(salvar().Dir1.path(), dir());

    const int fechada = dirIndex(salvar().Dir1, "fechada");
    ASSERT_GE(fechada, 0);
    (void)salvar().Dir1.userOpen(fechada);
    // Root reads folders whatever their permission bits, so "x.zrt" may be listed then.
    if (::geteuid() != 0) {
        EXPECT_EQ(salvar().File1.listCount(), 0);
    }
    ASSERT_TRUE(d.click("FormSalvar.Command2"));
    ::chmod((folder.path() / "fechada").c_str(), 0755);
    EXPECT_EQ(lastOutcome(), Desfecho::Cancelado);
}

TEST_F(AcceptanceOddPaths, APathLongerThanTheSystemTakesIsRefusedWithTheMessage)
{
    // Folders of 200 characters down to a path just short of the system's limit: the folder can be
    // listed, a file name inside it makes the path too long.
    fs::path deep = folder.path();
    const std::string part(200, 'p');
    // From a start of 30 characters, twenty parts of 201 with their slash give 4050, and the last
    // name takes 29 to reach 4080. No name passes 200 characters, within the usual limit of 255.
    while (deep.string().size() + part.size() + 1 < 4080)
        deep /= part;
    const std::string last(4080 - deep.string().size() - 1, 'q');
    deep /= last;
    ASSERT_EQ(deep.string().size(), 4080u);
    fs::create_directories(deep);

    // The dialogs start in the working folder, which spares the test a walk down the tree.
    fs::current_path(deep);
    ASSERT_TRUE(d.click("FormTeste.Command2"));
    EXPECT_EQ(salvar().Dir1.path(), deep.string());
    // Fifteen characters and a slash bring 4080 to 4096, already past the 4095 Linux takes, before
    // any extension.
    ASSERT_TRUE(d.type("FormSalvar.Text1", "abcdefghijklmno"));
    ASSERT_TRUE(d.click("FormSalvar.Command1"));
    EXPECT_EQ(lastOutcome(), Desfecho::NaoGravado);
    EXPECT_EQ(nextMessage(), msgNaoGravou);
    // A refused save must leave no partial file behind.
    EXPECT_TRUE(fs::is_empty(deep));

    ASSERT_TRUE(d.click("FormTeste.Command1"));
    EXPECT_EQ(abrir().File1.listCount(), 0);
    ASSERT_TRUE(d.click("FormAbrir.Command2"));
    fs::current_path(folder.path());
}

TEST_F(AcceptanceOddPaths, TheProgramStartedInAFolderBeyondTheLongestPathStillShowsTheDialogs)
{
    // A folder whose absolute path is longer than the system's limit (reached one step at a time).
    const std::string part(250, 'w');
    int depth = 0;
    for (; depth < 20; ++depth) {
        ASSERT_EQ(::mkdir(part.c_str(), 0755), 0);
        ASSERT_EQ(::chdir(part.c_str()), 0);
    }
    writeFile("fundo.zrt", testKeyLine + "\"no fundo\",2\r\n");

    ASSERT_TRUE(d.click("FormTeste.Command2"));
    EXPECT_TRUE(salvar().visible());
    ASSERT_TRUE(d.click("FormSalvar.Command2"));
    ASSERT_TRUE(d.click("FormTeste.Command1"));
    EXPECT_TRUE(abrir().visible());
    ASSERT_TRUE(d.click("FormAbrir.Command2"));

    // Leave and remove the tree one step at a time.
    ::unlink("fundo.zrt");
    // Up first, then remove: each folder is empty by then, since the file and the deeper folders
    // are already gone.
    for (; depth > 0; --depth) {
        ASSERT_EQ(::chdir(".."), 0);
        ASSERT_EQ(::rmdir(part.c_str()), 0);
    }
}

TEST_F(AcceptanceOddPaths, FolderLinksAreOpenedByNameAndALinkLoopDoesNotHang)
{
    fs::create_directories(folder.path() / "real");
    writeFile(folder.path() / "real" / "r.zrt", testKeyLine + "\"real\",1\r\n");
    fs::create_directory_symlink("real", folder.path() / "atalho");
    // The link points to its own folder, so "volta" is listed again after every opening and the
    // five rounds below stay among the same files.
    fs::create_directory_symlink(".", folder.path() / "real" / "volta");
    ASSERT_TRUE(d.click("FormTeste.Command1"));
    const int atalho = dirIndex(abrir().Dir1, "atalho");
    ASSERT_GE(atalho, 0);
    ASSERT_TRUE(abrir().Dir1.userOpen(atalho));
    for (int i = 0; i < 5; ++i) {
        const int volta = dirIndex(abrir().Dir1, "volta");
        ASSERT_GE(volta, 0);
        ASSERT_TRUE(abrir().Dir1.userOpen(volta));
    }
    ASSERT_TRUE(d.select("FormAbrir.File1", "r.zrt"));
    ASSERT_TRUE(d.click("FormAbrir.Command1"));
    EXPECT_EQ(lastOutcome(), Desfecho::Escolhido);
    EXPECT_EQ(modulo().Text1.text(), "real");
}

} // namespace
} // namespace zirta::files::testing
