/*
 * Drives the open, save and picture dialogs through simulated clicks and keys, then checks the
 * files on disk, the module's boxes, the messages raised and the reported outcome. In the save and
 * open tests, Command2 on FormTeste shows FormSalvar and Command1 shows FormAbrir; inside a dialog
 * Command1 confirms and Command2 cancels. Outcomes reach the module as entries in
 * modulo().resultados, while the picture tests call salvarDesenho and collect them through a
 * callback. The module's boxes must be set before the save is confirmed, because their content
 * becomes the record.
 */
#include "FilesTestSupport.h"

#include "files/FormAbrir.h"
#include "files/FormSalvar.h"
#include "files/FormSalvarPic.h"

#include <sys/resource.h>

#include <csignal>

namespace zirta::files::testing {
namespace {

// First line of a saved file: the module's form name in quotes, ended by CRLF. Opening compares it
// with the asking module, so the quotes, the letter case and the line ending all matter to the
// byte comparisons below.
constexpr const char* kChaveLinha = "\"FormTeste\"\r\n";

// The dialogs as they load: AcceptanceDialogs.EachDialogLoadsWithItsTextsPatternAndActionDisabled.

// ---------------------------------------------------------------------------------------------
// Saving.

TEST_F(DialogTest, TypedNameIsSavedWithExtensionInTheListedFolder)
{
    modulo().Text1.setText("Viga V1");
    modulo().Text2.setText("12.5");
    ASSERT_TRUE(d.click("FormTeste.Command2"));
    ASSERT_TRUE(d.type("FormSalvar.Text1", "viga1"));
    ASSERT_TRUE(d.click("FormSalvar.Command1"));

    // Text1 is written as a quoted string and Text2 as a bare number, separated by a comma.
    EXPECT_EQ(readFile(inDir("viga1.zrt")), std::string(kChaveLinha) + "\"Viga V1\",12.5\r\n");
    // After a save the hidden dialog's name box holds the full path, not the typed name.
    EXPECT_EQ(*d.shown("FormSalvar.Text1"), inDir("viga1.zrt"));
    EXPECT_FALSE(app.find("FormSalvar")->visible());
    ASSERT_EQ(modulo().resultados.size(), 1u);
    EXPECT_EQ(modulo().resultados[0].desfecho, Desfecho::Escolhido);
    EXPECT_EQ(modulo().resultados[0].caminho, fs::path(inDir("viga1.zrt")));
    EXPECT_EQ(d.uncheckedMessages(), 0);
}

TEST_F(DialogTest, TypedPointBecomesUnderscore)
{
    ASSERT_TRUE(d.click("FormTeste.Command2"));
    ASSERT_TRUE(d.type("FormSalvar.Text1", "a.b"));
    // The point is already replaced in the box, before anything is saved, so the user sees the
    // name that will be used.
    EXPECT_EQ(*d.shown("FormSalvar.Text1"), "a_b");
    ASSERT_TRUE(d.click("FormSalvar.Command1"));
    EXPECT_TRUE(fs::exists(inDir("a_b.zrt")));
    EXPECT_FALSE(fs::exists(inDir("a.b.zrt")));
}

TEST_F(DialogTest, NameBoxKeysAreReplacedAndBackspaceTypesUnderscore)
{
    ASSERT_TRUE(d.click("FormTeste.Command2"));
    // Nine of these twelve characters cannot stand in a file name, and each becomes an underscore.
    // Seven of them follow the z; Backspace adds an eighth instead of deleting, which gives
    // thirteen characters in the box.
    ASSERT_TRUE(d.type("FormSalvar.Text1", "x/y\\z:*?\"<>|"));
    ASSERT_TRUE(d.key("FormSalvar.Text1", "Backspace"));
    EXPECT_EQ(*d.shown("FormSalvar.Text1"), "x_y_z________");
}

TEST_F(DialogTest, FirstKeyIntoEmptyBoxDoesNotEnableSave)
{
    ASSERT_TRUE(d.click("FormTeste.Command2"));
    ASSERT_TRUE(d.type("FormSalvar.Text1", "v"));
    // One key into an empty box leaves the button off and the second turns it on. Tests that type
    // a name and then save therefore need at least two characters.
    EXPECT_FALSE(app.form<FormSalvar>().Command1.enabled());
    EXPECT_FALSE(d.click("FormSalvar.Command1"));
    ASSERT_TRUE(d.type("FormSalvar.Text1", "2"));
    EXPECT_TRUE(app.form<FormSalvar>().Command1.enabled());
    EXPECT_EQ(app.form<FormSalvar>().NomeDigitado, 1);
}

TEST_F(DialogTest, AfterDriveChangeTheBlankLetsTheFirstKeyEnableSave)
{
    ASSERT_TRUE(d.click("FormTeste.Command2"));
    FormSalvar& f = app.form<FormSalvar>();
    // Guards the next line: with an empty list, listCount() - 1 would be -1.
    ASSERT_GE(f.Drive1.listCount(), 1);
    // Going to the last entry and back to the first makes the second step a real change whenever
    // there are two or more drives.
    f.Drive1.setListIndex(f.Drive1.listCount() - 1);
    f.Drive1.setListIndex(0);
    // A drive change leaves a single blank in the box, not an empty text. That blank is why one
    // key is enough below, unlike in the previous test.
    EXPECT_EQ(f.Text1.text(), " ");
    EXPECT_FALSE(f.Command1.enabled());
    EXPECT_EQ(f.NomeDigitado, 0);
    ASSERT_TRUE(d.type("FormSalvar.Text1", "v"));
    EXPECT_TRUE(f.Command1.enabled());
}

TEST_F(DialogTest, SixteenthCharacterIsRefused)
{
    ASSERT_TRUE(d.click("FormTeste.Command2"));
    // Sixteen letters, a to p. The box keeps the first fifteen and drops the p; the extension is
    // added on saving and does not count towards the limit.
    ASSERT_TRUE(d.type("FormSalvar.Text1", "abcdefghijklmnop"));
    EXPECT_EQ(*d.shown("FormSalvar.Text1"), "abcdefghijklmno");
    ASSERT_TRUE(d.click("FormSalvar.Command1"));
    EXPECT_TRUE(fs::exists(inDir("abcdefghijklmno.zrt")));
}

TEST_F(DialogTest, ExistingFileChosenFromTheListIsOverwrittenUnderItsOwnName)
{
    writeFile(inDir("velho.zrt"), "\"FormTeste\"\r\n\"antigo\",1\r\n");
    modulo().Text1.setText("novo");
    modulo().Text2.setText("2");
    ASSERT_TRUE(d.click("FormTeste.Command2"));
    ASSERT_TRUE(d.select("FormSalvar.File1", "velho.zrt"));
    // A name picked from the list brings its extension along and enables the button without any
    // typing.
    EXPECT_EQ(*d.shown("FormSalvar.Text1"), "velho.zrt");
    EXPECT_TRUE(app.form<FormSalvar>().Command1.enabled());
    ASSERT_TRUE(d.click("FormSalvar.Command1"));
    EXPECT_EQ(readFile(inDir("velho.zrt")), std::string(kChaveLinha) + "\"novo\",2\r\n");
    EXPECT_FALSE(fs::exists(inDir("velho.zrt.zrt")));
    // A single entry in the folder shows that overwriting left no temporary or second file behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 1);
}

TEST_F(DialogTest, TypingAfterChoosingEditsTheChosenNameAndAppendsTheExtension)
{
    writeFile(inDir("velho.zrt"), kChaveLinha);
    ASSERT_TRUE(d.click("FormTeste.Command2"));
    ASSERT_TRUE(d.select("FormSalvar.File1", "velho.zrt"));
    ASSERT_TRUE(d.type("FormSalvar.Text1", "x"));
    // The key goes to the end of the chosen name. The point already there stays, since only typed
    // points are replaced.
    EXPECT_EQ(*d.shown("FormSalvar.Text1"), "velho.zrtx");
    // Typing drops the list selection, so the text counts as a typed name again and gets the
    // extension: velho.zrtx becomes velho.zrtx.zrt, and velho.zrt is not touched.
    EXPECT_EQ(app.form<FormSalvar>().File1.listIndex(), -1);
    ASSERT_TRUE(d.click("FormSalvar.Command1"));
    EXPECT_TRUE(fs::exists(inDir("velho.zrtx.zrt")));
    EXPECT_EQ(readFile(inDir("velho.zrt")), kChaveLinha);
}

TEST_F(DialogTest, CancelWritesNothingAndTellsTheModule)
{
    ASSERT_TRUE(d.click("FormTeste.Command2"));
    ASSERT_TRUE(d.type("FormSalvar.Text1", "nada"));
    ASSERT_TRUE(d.click("FormSalvar.Command2"));
    EXPECT_FALSE(app.find("FormSalvar")->visible());
    EXPECT_TRUE(fs::is_empty(folder.path()));
    ASSERT_EQ(modulo().resultados.size(), 1u);
    EXPECT_EQ(modulo().resultados[0].desfecho, Desfecho::Cancelado);
}

TEST_F(DialogTest, SaveShownAgainStartsFromAUsableState)
{
    ASSERT_TRUE(d.click("FormTeste.Command2"));
    ASSERT_TRUE(d.type("FormSalvar.Text1", "primeiro"));
    ASSERT_TRUE(d.click("FormSalvar.Command1"));
    // Shown again: the name box no longer holds the previous full path.
    ASSERT_TRUE(d.click("FormTeste.Command2"));
    FormSalvar& f = app.form<FormSalvar>();
    // The first save left the full path here. Had it stayed, the next name would have been typed
    // onto the end of it.
    EXPECT_EQ(f.Text1.text(), "");
    EXPECT_EQ(f.NomeDigitado, 0);
    EXPECT_FALSE(f.Command1.enabled());
    // The file just saved is in the list.
    EXPECT_GE(f.File1.findItem("primeiro.zrt"), 0);
    ASSERT_TRUE(d.type("FormSalvar.Text1", "segundo"));
    ASSERT_TRUE(d.click("FormSalvar.Command1"));
    EXPECT_TRUE(fs::exists(inDir("segundo.zrt")));
    EXPECT_EQ(f.Text1.text(), inDir("segundo.zrt"));
}

TEST_F(DialogTest, FailedSaveLeavesTheOldFileIntact)
{
    const std::string antigo = std::string(kChaveLinha) + "\"antigo\",1\r\n";
    writeFile(inDir("velho.zrt"), antigo);
    modulo().Text1.setText(std::string(4096, 'x')); // more than the file system will take below
    ASSERT_TRUE(d.click("FormTeste.Command2"));
    ASSERT_TRUE(d.select("FormSalvar.File1", "velho.zrt"));

    // A full disk: files cannot grow beyond 1 KiB while "&Salvar" writes.
    std::signal(SIGXFSZ, SIG_IGN);
    // With SIGXFSZ ignored, a write past the limit fails with an error instead of ending the test
    // process.
    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    rlimit small = old;
    // Only the soft limit is lowered. An unprivileged process could not raise a lowered hard limit
    // again.
    small.rlim_cur = 1024;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    // The status is kept and asserted only after the limit is restored: a failing ASSERT returns
    // from the test at once and would leave the 1 KiB limit on every later test in the process.
    const ui::Status clicked = d.click("FormSalvar.Command1");
    setrlimit(RLIMIT_FSIZE, &old);
    ASSERT_TRUE(clicked) << clicked.reason();

    EXPECT_EQ(nextMessage(), msgNaoGravou);
    EXPECT_EQ(readFile(inDir("velho.zrt")), antigo);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 1); // no leftovers
    ASSERT_EQ(modulo().resultados.size(), 1u);
    EXPECT_EQ(modulo().resultados[0].desfecho, Desfecho::NaoGravado);
}

TEST_F(DialogTest, SaveOverAFolderIsRefusedWithAMessage)
{
    // The folder occupies exactly the name that "pasta" gets once the extension is added.
    fs::create_directory(inDir("pasta.zrt"));
    ASSERT_TRUE(d.click("FormTeste.Command2"));
    ASSERT_TRUE(d.type("FormSalvar.Text1", "pasta"));
    ASSERT_TRUE(d.click("FormSalvar.Command1"));
    EXPECT_EQ(nextMessage(), msgNaoGravou);
    EXPECT_TRUE(fs::is_directory(inDir("pasta.zrt")));
    EXPECT_EQ(modulo().resultados.at(0).desfecho, Desfecho::NaoGravado);
}

// ---------------------------------------------------------------------------------------------
// Opening.

TEST_F(DialogTest, OpenReadsTheModulesRecords)
{
    // Doubled quotes stand for one quote, so the first field is Viga, "T". Its comma lies inside
    // the quotes; if it split the record, -3.25 would not arrive in Text2.
    writeFile(inDir("v1.zrt"), std::string(kChaveLinha) + "\"Viga, \"\"T\"\"\",-3.25\r\n");
    ASSERT_TRUE(d.click("FormTeste.Command1"));
    ASSERT_TRUE(d.select("FormAbrir.File1", "v1.zrt"));
    EXPECT_EQ(*d.shown("FormAbrir.Text1"), "v1.zrt");
    ASSERT_TRUE(d.click("FormAbrir.Command1"));
    EXPECT_EQ(modulo().Text2.text(), "-3.25");
    EXPECT_EQ(*d.shown("FormAbrir.Text1"), inDir("v1.zrt"));
    EXPECT_FALSE(app.find("FormAbrir")->visible());
    ASSERT_EQ(modulo().resultados.size(), 1u);
    EXPECT_EQ(modulo().resultados[0].desfecho, Desfecho::Escolhido);
    EXPECT_EQ(d.uncheckedMessages(), 0);
}

TEST_F(DialogTest, AnotherModulesFileIsRefusedWithTheMessageAndLeftUnread)
{
    writeFile(inDir("outro.zrt"), "\"Form11\"\r\n\"alheio\",9\r\n");
    modulo().Text1.setText("meu");
    ASSERT_TRUE(d.click("FormTeste.Command1"));
    ASSERT_TRUE(d.select("FormAbrir.File1", "outro.zrt"));
    ASSERT_TRUE(d.click("FormAbrir.Command1"));
    // Takes the whole record, because the style and title are checked here as well as the text.
    const ui::MessageBoxRecord* m = d.nextUncheckedMessage();
    ASSERT_TRUE(m);
    EXPECT_EQ(m->text, "O arquivo selecionado não corresponde ao módulo atual. Escolha outro arquivo.");
    EXPECT_EQ(m->style, ui::mb::Exclamation);
    EXPECT_EQ(m->title, "ZIRTA");
    // Reading the record does not settle it, so the test marks it as checked itself.
    d.markMessageChecked();
    EXPECT_EQ(modulo().Text1.text(), "meu");
    EXPECT_EQ(*d.shown("FormAbrir.Text1"), inDir("outro.zrt")); // the path is still left
    EXPECT_FALSE(app.find("FormAbrir")->visible());
    ASSERT_EQ(modulo().resultados.size(), 1u);
    EXPECT_EQ(modulo().resultados[0].desfecho, Desfecho::OutroModulo);
}

TEST_F(DialogTest, KeyComparisonIsExact)
{
    // Differs from the expected key only in letter case, which is enough for a refusal.
    writeFile(inDir("caixa.zrt"), "\"formteste\"\r\n\"x\",1\r\n");
    ASSERT_TRUE(d.click("FormTeste.Command1"));
    ASSERT_TRUE(d.select("FormAbrir.File1", "caixa.zrt"));
    ASSERT_TRUE(d.click("FormAbrir.Command1"));
    EXPECT_EQ(nextMessage(), msgOutroModulo);
    EXPECT_EQ(modulo().resultados.at(0).desfecho, Desfecho::OutroModulo);
}

TEST_F(DialogTest, EmptyFileIsRefusedWithAMessage)
{
    writeFile(inDir("vazio.zrt"), "");
    modulo().Text1.setText("meu");
    ASSERT_TRUE(d.click("FormTeste.Command1"));
    ASSERT_TRUE(d.select("FormAbrir.File1", "vazio.zrt"));
    ASSERT_TRUE(d.click("FormAbrir.Command1"));
    // An empty file has its own message and counts as unreadable, not as belonging to another
    // module.
    EXPECT_EQ(nextMessage(), msgArquivoVazio);
    EXPECT_EQ(modulo().Text1.text(), "meu");
    EXPECT_EQ(modulo().resultados.at(0).desfecho, Desfecho::Ilegivel);
}

TEST_F(DialogTest, TruncatedFileIsRefusedAndTheModuleKeepsItsBoxes)
{
    // The key matches, but the record has one field where the module expects two.
    writeFile(inDir("curto.zrt"), std::string(kChaveLinha) + "\"so o texto\"\r\n");
    modulo().Text1.setText("meu");
    ASSERT_TRUE(d.click("FormTeste.Command1"));
    ASSERT_TRUE(d.select("FormAbrir.File1", "curto.zrt"));
    ASSERT_TRUE(d.click("FormAbrir.Command1"));
    EXPECT_EQ(nextMessage(), msgArquivoDanificado);
    // The first field could be read, yet the box keeps its old text: nothing may reach the module
    // until the whole record has been read.
    EXPECT_EQ(modulo().Text1.text(), "meu");
    EXPECT_EQ(modulo().resultados.at(0).desfecho, Desfecho::Ilegivel);
}

TEST_F(DialogTest, FileRemovedAfterItWasListedIsRefusedWithAMessage)
{
    writeFile(inDir("some.zrt"), kChaveLinha);
    ASSERT_TRUE(d.click("FormTeste.Command1"));
    ASSERT_TRUE(d.select("FormAbrir.File1", "some.zrt"));
    // The list still shows the name and the button stays enabled, so the loss only comes to light
    // when the file is opened.
    fs::remove(inDir("some.zrt"));
    ASSERT_TRUE(d.click("FormAbrir.Command1"));
    EXPECT_EQ(nextMessage(), msgArquivoNaoAbre);
    EXPECT_EQ(modulo().resultados.at(0).desfecho, Desfecho::Ilegivel);
}

TEST_F(DialogTest, OpenCancelReadsNothing)
{
    writeFile(inDir("v1.zrt"), std::string(kChaveLinha) + "\"lido\",1\r\n");
    ASSERT_TRUE(d.click("FormTeste.Command1"));
    ASSERT_TRUE(d.select("FormAbrir.File1", "v1.zrt"));
    ASSERT_TRUE(d.click("FormAbrir.Command2"));
    EXPECT_EQ(modulo().Text1.text(), "");
    EXPECT_EQ(modulo().resultados.at(0).desfecho, Desfecho::Cancelado);
}

TEST_F(DialogTest, OpenActionFollowsTheFileSelection)
{
    writeFile(inDir("v1.zrt"), kChaveLinha);
    fs::create_directory(inDir("sub"));
    ASSERT_TRUE(d.click("FormTeste.Command1"));
    FormAbrir& f = app.form<FormAbrir>();
    EXPECT_FALSE(f.Command1.enabled());
    ASSERT_TRUE(d.select("FormAbrir.File1", "v1.zrt"));
    EXPECT_TRUE(f.Command1.enabled());
    // The new folder passes from Dir1 to File1, which loses its selection, and the button goes off
    // with it.
    f.Dir1.setPath(inDir("sub"));
    EXPECT_EQ(f.File1.path(), inDir("sub"));
    EXPECT_FALSE(f.Command1.enabled());
}

TEST_F(DialogTest, SavedRecordsComeBackThroughOpen)
{
    // Each text strains the quoting in its own way: empty, a comma, embedded quotes, outer blanks,
    // accented letters and a decimal comma.
    const std::string textos[] = {"", "a,b", "diga \"olá\"", "  brancos  ", "Ação, ênfase; ç ã ü", "1,5"};
    int n = 0;
    for (const std::string& t : textos) {
        SCOPED_TRACE(t);
        // Names run from r1 to r6: a fresh file each round, and two keys, which is what an empty
        // box needs to enable saving.
        const std::string name = "r" + std::to_string(++n);
        modulo().Text1.setText(t);
        modulo().Text2.setText("0.45");
        ASSERT_TRUE(d.click("FormTeste.Command2"));
        ASSERT_TRUE(d.type("FormSalvar.Text1", name));
        ASSERT_TRUE(d.click("FormSalvar.Command1"));
        // Both boxes are overwritten so that a match below can only come from the file.
        modulo().Text1.setText("?");
        modulo().Text2.setText("?");
        ASSERT_TRUE(d.click("FormTeste.Command1"));
        ASSERT_TRUE(d.select("FormAbrir.File1", name + ".zrt"));
        ASSERT_TRUE(d.click("FormAbrir.Command1"));
        EXPECT_EQ(modulo().Text1.text(), t);
        EXPECT_EQ(modulo().Text2.text(), "0.45");
    }
    EXPECT_EQ(d.uncheckedMessages(), 0);
}

TEST_F(DialogTest, ClosingTheModuleWithItsDialogsDropsThePendingRequest)
{
    ASSERT_TRUE(d.click("FormTeste.Command2"));
    ASSERT_TRUE(d.type("FormSalvar.Text1", "ab"));
    // The dialog goes first, with a name typed and its request unanswered, then the module that
    // would have received the answer. The checks afterwards avoid modulo(), whose form is gone by
    // then.
    app.unload("FormSalvar");
    app.unload("FormTeste");
    EXPECT_FALSE(app.isLoaded("FormSalvar"));
    EXPECT_TRUE(fs::is_empty(folder.path()));
}

TEST_F(DialogTest, ClosingADialogFromItsTitleBarIsACancel)
{
    ASSERT_TRUE(d.click("FormTeste.Command2"));
    ASSERT_TRUE(d.close("FormSalvar"));
    ASSERT_TRUE(d.click("FormTeste.Command1"));
    ASSERT_TRUE(d.close("FormAbrir"));
    // Each closed dialog reports exactly once, in the order they were closed.
    ASSERT_EQ(modulo().resultados.size(), 2u);
    EXPECT_EQ(modulo().resultados[0].desfecho, Desfecho::Cancelado);
    EXPECT_EQ(modulo().resultados[1].desfecho, Desfecho::Cancelado);
    // Shown again after closing: a fresh dialog.
    ASSERT_TRUE(d.click("FormTeste.Command2"));
    EXPECT_TRUE(app.find("FormSalvar")->visible());
}

TEST_F(DialogTest, OpenShownAgainListsFilesSavedMeanwhile)
{
    ASSERT_TRUE(d.click("FormTeste.Command1"));
    EXPECT_EQ(app.form<FormAbrir>().File1.listCount(), 0);
    ASSERT_TRUE(d.click("FormAbrir.Command2"));
    // Written while the dialog is hidden, so it can only appear if showing the dialog reads the
    // folder again.
    writeFile(inDir("depois.zrt"), kChaveLinha);
    ASSERT_TRUE(d.click("FormTeste.Command1"));
    FormAbrir& f = app.form<FormAbrir>();
    EXPECT_EQ(f.File1.findItem("depois.zrt"), 0);
    EXPECT_EQ(f.File1.listIndex(), -1);
    EXPECT_FALSE(f.Command1.enabled());
    EXPECT_EQ(f.Text3.text(), "FormTeste");
}

// ---------------------------------------------------------------------------------------------
// The picture dialog.

TEST_F(DialogTest, PictureIsSavedAsGifNameAndTheMapIsEnabledAgain)
{
    Form40d& mapa = app.form<Form40d>();
    app.show(mapa);
    mapa.Picture1.canvas().line(0, 0, 1000, 1000);
    std::vector<ResultadoDialogo> resultados;
    // The callback holds the vector by reference, so the vector has to outlive the dialog's
    // answer.
    salvarDesenho(app, [&](const ResultadoDialogo& r) { resultados.push_back(r); });
    // The map is disabled while the picture dialog is waiting; every way out of the dialog has to
    // enable it again.
    EXPECT_FALSE(mapa.enabled());
    ASSERT_TRUE(d.type("FormSalvarPic.Text1", "mapa.1"));
    ASSERT_TRUE(d.click("FormSalvarPic.Command1"));
    ASSERT_EQ(app.pictureSaver().saved().size(), 1u);
    // The typed point becomes an underscore here too, and .gif is added: mapa.1 gives mapa_1.gif.
    EXPECT_EQ(app.pictureSaver().saved()[0], fs::path(inDir("mapa_1.gif")));
    EXPECT_TRUE(mapa.enabled());
    // Unlike FormSalvar, this dialog empties its name box after saving.
    EXPECT_EQ(*d.shown("FormSalvarPic.Text1"), "");
    EXPECT_FALSE(app.find("FormSalvarPic")->visible());
    ASSERT_EQ(resultados.size(), 1u);
    EXPECT_EQ(resultados[0].desfecho, Desfecho::Escolhido);

    // Shown again and answered at once: nothing to save under a bare ".gif".
    salvarDesenho(app);
    // The callback may be left out, as in the call above. The state of the name just saved must
    // not carry over, or the button would already be enabled with an empty box.
    EXPECT_FALSE(app.form<FormSalvarPic>().Command1.enabled());
    EXPECT_EQ(app.form<FormSalvarPic>().NomeDigitado, 0);
    ASSERT_TRUE(d.click("FormSalvarPic.Command2"));
    EXPECT_TRUE(mapa.enabled());
    EXPECT_EQ(app.pictureSaver().saved().size(), 1u);
}

TEST_F(DialogTest, ClosingThePictureDialogEnablesTheMapAgain)
{
    Form40d& mapa = app.form<Form40d>();
    app.show(mapa);
    std::vector<ResultadoDialogo> resultados;
    salvarDesenho(app, [&](const ResultadoDialogo& r) { resultados.push_back(r); });
    ASSERT_FALSE(mapa.enabled());
    ASSERT_TRUE(d.close("FormSalvarPic"));
    EXPECT_TRUE(mapa.enabled());
    ASSERT_EQ(resultados.size(), 1u);
    EXPECT_EQ(resultados[0].desfecho, Desfecho::Cancelado);
}

// Reports failure for every picture without touching the image or the path, so the dialog's error
// branch can run without a real write error.
class FailingSaver : public ui::PictureSaver {
public:
    bool save(const ui::CanvasImage&, const fs::path&) override { return false; }
};

TEST_F(DialogTest, PictureThatCannotBeWrittenIsReported)
{
    // Has to be in place before the dialog is confirmed. The application takes ownership of it.
    app.setPictureSaver(std::make_unique<FailingSaver>());
    app.show("Form40d");
    std::vector<ResultadoDialogo> resultados;
    salvarDesenho(app, [&](const ResultadoDialogo& r) { resultados.push_back(r); });
    ASSERT_TRUE(d.type("FormSalvarPic.Text1", "mapa"));
    ASSERT_TRUE(d.click("FormSalvarPic.Command1"));
    EXPECT_EQ(nextMessage(), msgDesenhoNaoGravou);
    // The map must come back after a failed save as well, or the user could no longer work with
    // it.
    EXPECT_TRUE(app.find("Form40d")->enabled());
    EXPECT_EQ(resultados.at(0).desfecho, Desfecho::NaoGravado);
}

} // namespace
} // namespace zirta::files::testing
