// The open and save dialogs as a user meets them: what they show, how the name box takes a name,
// which file is written or read, and what is left untouched when the user gives up or the disk
// refuses.

#include "FilesTestSupport.h"

#include "files/FormAbrir.h"
#include "files/FormSalvar.h"
#include "files/FormSalvarPic.h"

#include <algorithm>
#include <tuple>

namespace zirta::files::testing {
namespace {

// Gives the names of whatever lies directly in the folder, files and sub-folders alike, without
// going deeper. Tests compare the result with an exact list, so a leftover or misplaced file fails
// them. The folder must exist, as the iterator throws otherwise.
std::vector<std::string> namesIn(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder))
        names.push_back(e.path().filename().string());
    // The directory iterator gives its entries in no set order, so they are sorted to make the
    // comparison with a fixed list hold.
    std::sort(names.begin(), names.end());
    return names;
}

// The first line of a data file belonging to the module whose key is FormTeste, quoted and ended
// by CR LF. Tests put it before their records both to write files and to compare saved ones byte
// for byte.
const std::string keyLine = "\"FormTeste\"\r\n";

// The steps the tests share. Dialogs are reached through the test module's own buttons, so each
// request carries the module's key and its answer lands in modulo().resultados, where
// lastOutcome() and the tests read it.
class AcceptanceDialogs : public DialogTest {
protected:
    FormSalvar& salvar() { return app.form<FormSalvar>(); }
    FormAbrir& abrir() { return app.form<FormAbrir>(); }

    // A failed ASSERT in this helper, as in the others, returns from the helper alone; the calling
    // test carries on with its next line, with the failure recorded.
    void showSave()
    {
        const ui::Status s = d.click("FormTeste.Command2");
        ASSERT_TRUE(s) << s.reason();
        ASSERT_TRUE(salvar().visible());
    }
    void showOpen()
    {
        const ui::Status s = d.click("FormTeste.Command1");
        ASSERT_TRUE(s) << s.reason();
        ASSERT_TRUE(abrir().visible());
    }
    // Shows "FormAbrir", "FormSalvar" or "FormSalvarPic" as the program does: the picture dialog over
    // the flat-slab map, which it disables while it is open.
    void showDialog(const std::string& dialog)
    {
        if (dialog == "FormAbrir") {
            showOpen();
        } else if (dialog == "FormSalvar") {
            showSave();
        } else {
            // Disabling the map is the caller's part, done before the dialog is asked for;
            // enabling it again is the dialog's, which the tests check after each way of closing
            // it.
            app.form<Form40d>().setEnabled(false);
            salvarDesenho(app);
        }
    }
    // The number is set as text, but it goes to the file without quotes: "dados" and "1.5" are
    // saved as the record "dados",1.5.
    void moduleData(const std::string& text, const std::string& number)
    {
        modulo().Text1.setText(text);
        modulo().Text2.setText(number);
    }
    // Saves the module's data under a typed name.
    void saveTyped(const std::string& typed)
    {
        // Relies on the dialog showing an empty name box, since typing adds to what is there. The
        // name needs two characters or more: the first key into an empty box leaves the button
        // disabled.
        showSave();
        ASSERT_TRUE(d.type("FormSalvar.Text1", typed));
        const ui::Status s = d.click("FormSalvar.Command1");
        ASSERT_TRUE(s) << s.reason();
    }
    Desfecho lastOutcome()
    {
        // With no answer recorded this fails the test and then returns Cancelado, so that back()
        // is not called on an empty vector. A test that expects Cancelado still fails in that
        // case, through this check.
        EXPECT_FALSE(modulo().resultados.empty());
        return modulo().resultados.empty() ? Desfecho::Cancelado : modulo().resultados.back().desfecho;
    }
};

// --- what the dialogs show when they load -----------------------------------------------------

TEST_F(AcceptanceDialogs, EachDialogLoadsWithItsTextsPatternAndActionDisabled)
{
    struct Case {
        const char* form;
        const char* caption;
        const char* label1;
        const char* pattern;
        const char* action;
    };
    const Case cases[] = {
        {"FormAbrir", "Abrir", "Examinar:", "*.zrt", "&Abrir"},
        {"FormSalvar", "Salvar", "Salvar em:", "*.zrt", "&Salvar"},
        {"FormSalvarPic", " Salvar desenho", "Salvar em:", "*.gif", "&Salvar"},
    };
    // The three dialogs are separate windows and stay open side by side here, so one loop can look
    // at them all.
    showOpen();
    showSave();
    app.form<Form40d>().setEnabled(false);
    salvarDesenho(app);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        // The three forms share DialogoArquivo, which holds the controls compared below. The cast
        // to a reference throws if a form is of another type, which ends the test instead of
        // reading a wrong object.
        auto& f = dynamic_cast<DialogoArquivo&>(*app.find(c.form));
        EXPECT_TRUE(f.visible());
        EXPECT_EQ(f.caption(), c.caption);
        EXPECT_EQ(f.Label1.caption(), c.label1);
        EXPECT_EQ(f.Label2.caption(), "Nome do arquivo:");
        EXPECT_EQ(f.Label3.caption(), "Arquivo do tipo:");
        EXPECT_EQ(f.Text2.text(), c.pattern);
        EXPECT_EQ(f.File1.pattern(), c.pattern);
        EXPECT_EQ(f.Command1.caption(), c.action);
        EXPECT_FALSE(f.Command1.enabled());
        EXPECT_EQ(f.Command2.caption(), "Cancelar");
        EXPECT_EQ(f.Command2.toolTipText(), "Voltar para a tela anterior");
        EXPECT_EQ(f.Text1.text(), "");
        // The lists start in the program's current folder.
        EXPECT_EQ(f.Dir1.path(), dir());
        EXPECT_EQ(f.File1.path(), dir());
        // Centred on the screen.
        EXPECT_DOUBLE_EQ(f.left(), (app.screen().width - f.width()) / 2);
        // The height is allowed to differ by up to one unit from the exact centre, while the left
        // edge above must match to floating-point precision.
        EXPECT_NEAR(f.top(), (app.screen().height - f.height()) / 2, 1);
        // Label and drive list at the top, folders left of files, name and type boxes below,
        // the action button above "Cancelar" at the lower right.
        EXPECT_LT(f.Drive1.top(), f.Dir1.top());
        EXPECT_LT(f.Dir1.left(), f.File1.left());
        // The name box has to start at or below the lower edge of the folder list, so the two do
        // not overlap.
        EXPECT_GE(f.Text1.top(), f.Dir1.top() + f.Dir1.height());
        EXPECT_LT(f.Text1.top(), f.Text2.top());
        EXPECT_LT(f.Command1.top(), f.Command2.top());
        EXPECT_GT(f.Command1.left(), f.Text1.left());
    }
    // Text3 carries the key of the module that asked, out of the user's sight. It is checked for
    // the two data-file dialogs only, as the picture dialog is asked for without a key.
    EXPECT_EQ(abrir().Text3.text(), "FormTeste");
    EXPECT_FALSE(abrir().Text3.visible());
    EXPECT_EQ(salvar().Text3.text(), "FormTeste");
    EXPECT_FALSE(salvar().Text3.visible());
    // NomeDigitado is 0 until a key is typed into the name box and 1 from then on. Choosing a
    // file, changing folder or drive, and showing the dialog again bring it back to 0.
    EXPECT_EQ(salvar().NomeDigitado, 0);
}

// --- typed names ------------------------------------------------------------------------------

TEST_F(AcceptanceDialogs, TypedNameIsSavedWithExtensionInTheListedFolderAndNeverLeavesIt)
{
    fs::create_directories(folder.path() / "sub");
    // A real folder "etc" gives the typed name "etc/p" somewhere to land if its slash were kept;
    // it must still be empty after every save.
    fs::create_directories(folder.path() / "sub" / "etc");
    struct Case {
        const char* typed;
        const char* saved;
    };
    // Each dot, slash, backslash, colon, star, question mark, angle bracket or bar typed becomes
    // one underscore, and then the extension is added. So "../x" turns three characters into
    // "___x.zrt", and "x.zrt" becomes "x_zrt.zrt" because its own dot is replaced too. Blanks and
    // accented letters stay.
    const Case cases[] = {
        {"dados", "dados.zrt"},   {"a.b", "a_b.zrt"},       {"../x", "___x.zrt"}, {"..", "__.zrt"},
        {"//", "__.zrt"},         {"etc/p", "etc_p.zrt"},   {"c:\\x", "c__x.zrt"}, {"a*?<>|", "a_____.zrt"},
        {"ação 2", "ação 2.zrt"}, {"x.zrt", "x_zrt.zrt"},
    };
    // Save inside a sub-folder, so that a name escaping it would show up in the folder above.
    showSave();
    // Looks the folder up by name instead of trusting its place in the list. The -1 for "not
    // found" must not reach userOpen(), which takes negative numbers for folders above the listed
    // ones; the ASSERT stops the test first.
    const int sub = [&] {
        for (int i = 0; i < salvar().Dir1.listCount(); ++i)
            if (fs::path(salvar().Dir1.list(i)).filename() == "sub")
                return i;
        return -1;
    }();
    ASSERT_GE(sub, 0);
    ASSERT_TRUE(salvar().Dir1.userOpen(sub));
    // Giving up here does not lose the folder: the dialog opens again where it was left, so each
    // save in the loop below starts in "sub".
    ASSERT_TRUE(d.click("FormSalvar.Command2"));
    const fs::path subPath = folder.path() / "sub";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Both ".." and "//" are saved as "__.zrt". Removing the file first makes sure that the
        // one found afterwards was written in this round; removing a file that is not there does
        // no harm.
        fs::remove(subPath / c.saved);
        moduleData(c.typed, "1.5");
        saveTyped(c.typed);
        const fs::path expected = subPath / c.saved;
        EXPECT_EQ(lastOutcome(), Desfecho::Escolhido);
        // After a save the box of the now hidden dialog holds the full path. It is emptied when
        // the dialog is shown again, which is why the next round can type a bare name.
        EXPECT_EQ(salvar().Text1.text(), expected.string());
        EXPECT_FALSE(salvar().visible());
        // Only the file name has its characters replaced. The module's text is written as typed,
        // so the file "c__x.zrt" holds "c:\x".
        EXPECT_EQ(readFile(expected), keyLine + "\"" + c.typed + "\",1.5\r\n");
        ASSERT_FALSE(modulo().resultados.empty());
        EXPECT_EQ(modulo().resultados.back().caminho, expected);
        // The folder above must still hold nothing but "sub", which would fail if "../x" had
        // climbed out.
        EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"sub"});
        EXPECT_EQ(namesIn(subPath / "etc"), std::vector<std::string>{});
    }
    EXPECT_EQ(nextMessage(), "");
}

TEST_F(AcceptanceDialogs, FirstKeyIntoAnEmptyBoxDoesNotEnableSaveTheSecondDoes)
{
    showSave();
    // What counts is what the box held before the key. It was empty before "a", so the button
    // stays disabled; it held "a" before "b", so the button is enabled.
    ASSERT_TRUE(d.type("FormSalvar.Text1", "a"));
    EXPECT_FALSE(salvar().Command1.enabled());
    EXPECT_EQ(salvar().NomeDigitado, 1);
    ASSERT_TRUE(d.type("FormSalvar.Text1", "b"));
    EXPECT_TRUE(salvar().Command1.enabled());
    // A box emptied with Delete is empty again.
    ASSERT_TRUE(d.clear("FormSalvar.Text1"));
    // The box is empty before this key, as it was before "a", but the button was already enabled
    // and such a key does not take that back.
    ASSERT_TRUE(d.type("FormSalvar.Text1", "c"));
    EXPECT_TRUE(salvar().Command1.enabled()) << "the button is never disabled by typing";
}

TEST_F(AcceptanceDialogs, AfterADriveChangeTheBoxHoldsABlankSoTheFirstKeyEnablesSave)
{
    const fs::path other = folder.path() / "outro disco";
    fs::create_directories(other);
    showSave();
    ASSERT_TRUE(d.type("FormSalvar.Text1", "abc"));
    // An ordinary folder is listed as the second drive, so the test needs no other disk. Entry 0
    // is the working folder and entry 1 the new one.
    salvar().Drive1.setDrives({dir(), other.string()});
    ASSERT_TRUE(salvar().Drive1.userSelect(1));
    EXPECT_EQ(salvar().Dir1.path(), other.string());
    EXPECT_EQ(salvar().File1.path(), other.string());
    EXPECT_EQ(salvar().Text1.text(), " ");
    EXPECT_FALSE(salvar().Command1.enabled());
    // The drive change also forgets that a name was being typed, as a folder change does, though
    // the box is left with a blank and not empty.
    EXPECT_EQ(salvar().NomeDigitado, 0);
    ASSERT_TRUE(d.type("FormSalvar.Text1", "x"));
    EXPECT_TRUE(salvar().Command1.enabled());
    ASSERT_TRUE(d.click("FormSalvar.Command1"));
    // The blank is part of the name: " " and "x" and the extension give " x.zrt", with the blank
    // in front.
    EXPECT_TRUE(fs::exists(other / " x.zrt"));
}

TEST_F(AcceptanceDialogs, FolderChangeEmptiesTheNameBoxAndDisablesSave)
{
    fs::create_directories(folder.path() / "pasta");
    writeFile(folder.path() / "pasta" / "p.zrt", keyLine);
    showSave();
    ASSERT_TRUE(d.type("FormSalvar.Text1", "abc"));
    // The count covers sub-folders alone, not the folders above, so the one folder made here must
    // be entry 0.
    ASSERT_EQ(salvar().Dir1.listCount(), 1);
    ASSERT_TRUE(salvar().Dir1.userOpen(0));
    EXPECT_EQ(salvar().Text1.text(), "");
    EXPECT_FALSE(salvar().Command1.enabled());
    EXPECT_EQ(salvar().NomeDigitado, 0);
    // The file list follows the folder list without another step, and it shows the new folder's
    // own file.
    EXPECT_EQ(salvar().File1.items(), std::vector<std::string>{"p.zrt"});
}

TEST_F(AcceptanceDialogs, SixteenthCharacterIsRefusedBackspaceTypesAnUnderscoreDeleteCorrects)
{
    showSave();
    // Seventeen letters are typed. The box takes the first fifteen, up to "o", and refuses "p" and
    // "q"; typing still counts as done, so the refusal shows only in the text.
    ASSERT_TRUE(d.type("FormSalvar.Text1", "abcdefghijklmnopq"));
    EXPECT_EQ(salvar().Text1.text(), "abcdefghijklmno");
    ASSERT_TRUE(d.clear("FormSalvar.Text1"));
    ASSERT_TRUE(d.type("FormSalvar.Text1", "ab"));
    ASSERT_TRUE(d.key("FormSalvar.Text1", "Backspace"));
    EXPECT_EQ(salvar().Text1.text(), "ab_");
    // Left moves the caret from the end to before the underscore, so that Delete, which removes
    // the character after the caret, takes it away and leaves "ab".
    ASSERT_TRUE(d.key("FormSalvar.Text1", "Left"));
    ASSERT_TRUE(d.key("FormSalvar.Text1", "Delete"));
    EXPECT_EQ(salvar().Text1.text(), "ab");
    ASSERT_TRUE(d.click("FormSalvar.Command1"));
    EXPECT_TRUE(fs::exists(folder.path() / "ab.zrt"));
    // The full path written after "&Salvar" is not cut to 15 characters.
    EXPECT_EQ(salvar().Text1.text(), inDir("ab.zrt"));
}

// --- choosing an existing file ------------------------------------------------------------------

TEST_F(AcceptanceDialogs, ChosenFileIsOverwrittenUnderItsOwnName)
{
    // The old file is longer than the new one and bears another module's key. The exact comparison
    // after the save thus shows that no tail of the old text remains and that the old key does not
    // hinder the overwriting.
    writeFile(folder.path() / "velho.zrt", "\"Outro\"\r\n\"lixo\",9\r\n\"mais\"\r\n");
    moduleData("novo", "2");
    showSave();
    ASSERT_TRUE(d.select("FormSalvar.File1", "velho.zrt"));
    EXPECT_EQ(salvar().Text1.text(), "velho.zrt");
    EXPECT_TRUE(salvar().Command1.enabled());
    EXPECT_EQ(salvar().NomeDigitado, 0);
    ASSERT_TRUE(d.click("FormSalvar.Command1"));
    EXPECT_EQ(readFile(folder.path() / "velho.zrt"), keyLine + "\"novo\",2\r\n");
    // A name chosen from the list already has its extension and gets no second one, so there is no
    // "velho.zrt.zrt" beside it.
    EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"velho.zrt"});
    EXPECT_EQ(salvar().Text1.text(), inDir("velho.zrt"));
    EXPECT_EQ(nextMessage(), "") << "an existing file is replaced without a question";
}

TEST_F(AcceptanceDialogs, TypingAfterChoosingEditsTheChosenNameAndAppendsTheExtension)
{
    writeFile(folder.path() / "dados.zrt", keyLine);
    showSave();
    ASSERT_TRUE(d.select("FormSalvar.File1", "dados.zrt"));
    // The key goes in at the end of the chosen name and ends the list's choice. From here the box
    // counts as a typed name: its text "dados.zrtx" gets the extension and is saved as
    // "dados.zrtx.zrt". The dot stays, as it came from the list and not from a key.
    ASSERT_TRUE(d.type("FormSalvar.Text1", "x"));
    EXPECT_EQ(salvar().Text1.text(), "dados.zrtx");
    EXPECT_EQ(salvar().File1.listIndex(), -1);
    EXPECT_TRUE(salvar().Command1.enabled());
    EXPECT_EQ(salvar().NomeDigitado, 1);
    ASSERT_TRUE(d.click("FormSalvar.Command1"));
    EXPECT_TRUE(fs::exists(folder.path() / "dados.zrtx.zrt"));
    EXPECT_EQ(readFile(folder.path() / "dados.zrt"), keyLine) << "the chosen file is left alone";
}

TEST_F(AcceptanceDialogs, ALongChosenNameIsNotCutByTheLimitOfTypedNames)
{
    // Twenty-four characters, nine more than the box takes from the keyboard.
    const std::string longName = "um nome bem comprido.zrt";
    writeFile(folder.path() / longName, keyLine);
    showSave();
    ASSERT_TRUE(d.select("FormSalvar.File1", longName));
    EXPECT_EQ(salvar().Text1.text(), longName);
    ASSERT_TRUE(d.click("FormSalvar.Command1"));
    EXPECT_EQ(salvar().Text1.text(), inDir(longName));
    EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{longName});

    // After a typed key the list choice goes; the box refuses keys beyond 15 characters but keeps
    // the chosen name whole.
    showSave();
    ASSERT_TRUE(d.type("FormSalvar.Text1", "ab"));
    ASSERT_TRUE(d.select("FormSalvar.File1", longName));
    // Choosing from the list after typing turns the dialog back to the list's name, so "ab" leaves
    // no file of its own, as the folder's contents show below.
    EXPECT_EQ(salvar().NomeDigitado, 0);
    ASSERT_TRUE(d.click("FormSalvar.Command1"));
    EXPECT_EQ(salvar().Text1.text(), inDir(longName)) << "the list's name is saved, not the box's";
    EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{longName});
}

TEST_F(AcceptanceDialogs, ALongNameChosenAfterACancelledTypingIsShownWhole)
{
    const std::string longName = "um nome bem comprido.zrt";
    writeFile(folder.path() / longName, keyLine);
    showSave();
    // The typing is cancelled, not saved, so this covers the other way a dialog can be left with
    // its typing state set: the limit for typed names must not carry over to the list's name in
    // the next showing.
    ASSERT_TRUE(d.type("FormSalvar.Text1", "ab"));
    ASSERT_TRUE(d.click("FormSalvar.Command2"));
    showSave();
    ASSERT_TRUE(d.select("FormSalvar.File1", longName));
    EXPECT_EQ(salvar().Text1.text(), longName);
}

TEST_F(AcceptanceDialogs, ANameAsLongAsTheSystemTakesIsOverwrittenInPlace)
{
    // Common file systems take at most 255 bytes for one name. A save that went by way of a helper
    // file named after this one with something added would be refused, so this name shows that
    // saving does not depend on such room.
    const std::string longest = std::string(251, 'n') + ".zrt"; // 255 bytes
    writeFile(folder.path() / longest, keyLine + "\"velho\",1\r\n");
    moduleData("novo", "2");
    showSave();
    ASSERT_TRUE(d.select("FormSalvar.File1", longest));
    ASSERT_TRUE(d.click("FormSalvar.Command1"));
    EXPECT_EQ(lastOutcome(), Desfecho::Escolhido);
    EXPECT_EQ(nextMessage(), "");
    EXPECT_EQ(readFile(folder.path() / longest), keyLine + "\"novo\",2\r\n");
    EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{longest});
}

TEST_F(AcceptanceDialogs, AnOverwrittenFileKeepsItsPermissions)
{
    writeFile(folder.path() / "privado.zrt", keyLine);
    // Reading and writing for the owner alone. A file newly created in place of the old one would
    // get the default permissions, so these survive only if the save keeps or carries them over.
    fs::permissions(folder.path() / "privado.zrt", fs::perms::owner_read | fs::perms::owner_write);
    showSave();
    ASSERT_TRUE(d.select("FormSalvar.File1", "privado.zrt"));
    ASSERT_TRUE(d.click("FormSalvar.Command1"));
    EXPECT_EQ(lastOutcome(), Desfecho::Escolhido);
    EXPECT_EQ(fs::status(folder.path() / "privado.zrt").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(AcceptanceDialogs, ASecondRequestWhileADialogIsOpenGivesTheFirstUpAsCancelled)
{
    std::vector<Desfecho> primeiro;
    // The first request has its own callback and is left unanswered. The module's request then
    // takes over the same dialog, and the first asker must be told Cancelado at once, before the
    // user does anything.
    abrirArquivo(app, "Primeiro", nullptr, [&](const ResultadoDialogo& r) { primeiro.push_back(r.desfecho); });
    showOpen();
    EXPECT_EQ(primeiro, std::vector<Desfecho>{Desfecho::Cancelado});
    EXPECT_EQ(abrir().Text3.text(), "FormTeste");
    ASSERT_TRUE(d.click("FormAbrir.Command2"));
    // Still one answer: closing the dialog answers the second request only, so no asker is called
    // back twice.
    EXPECT_EQ(primeiro.size(), 1u);
    EXPECT_EQ(lastOutcome(), Desfecho::Cancelado);

    // The same for the save dialog. The vector already holds the open dialog's answer, so the
    // count goes to two.
    salvarArquivo(app, "Primeiro", nullptr, [&](const ResultadoDialogo& r) { primeiro.push_back(r.desfecho); });
    showSave();
    ASSERT_EQ(primeiro.size(), 2u);
    EXPECT_EQ(primeiro.back(), Desfecho::Cancelado);
    EXPECT_EQ(salvar().Text3.text(), "FormTeste");
}

// --- opening ------------------------------------------------------------------------------------

TEST_F(AcceptanceDialogs, OpenReadsTheModulesDataAndLeavesTheFullPath)
{
    // In a quoted field a comma is plain text and a doubled quote stands for one, so the record
    // reads as the text viga, "V1" and the number 12.5.
    writeFile(folder.path() / "v1.zrt", keyLine + "\"viga, \"\"V1\"\"\",12.5\r\n");
    showOpen();
    ASSERT_TRUE(d.select("FormAbrir.File1", "v1.zrt"));
    EXPECT_EQ(abrir().Text1.text(), "v1.zrt");
    EXPECT_TRUE(abrir().Command1.enabled());
    ASSERT_TRUE(d.click("FormAbrir.Command1"));
    EXPECT_FALSE(abrir().visible());
    EXPECT_EQ(abrir().Text1.text(), inDir("v1.zrt"));
    EXPECT_EQ(modulo().Text1.text(), "viga, \"V1\"");
    EXPECT_EQ(modulo().Text2.text(), "12.5");
    EXPECT_EQ(lastOutcome(), Desfecho::Escolhido);
    ASSERT_FALSE(modulo().resultados.empty());
    EXPECT_EQ(modulo().resultados.back().caminho, folder.path() / "v1.zrt");
    EXPECT_EQ(nextMessage(), "");
}

TEST_F(AcceptanceDialogs, KeyLineIsReadAsTheFirstFieldAndComparedExactly)
{
    struct Case {
        const char* name;
        std::string contents;
        bool matches;
    };
    // Blanks and tabs before the key are skipped, its quotes may be missing, and a comma or a bare
    // LF ends it as well as CR LF. Letter case counts, and so does a blank inside the quotes. An
    // empty first line is read as an empty key, so the right key on the second line does not help.
    const Case cases[] = {
        {"igual.zrt", keyLine + "\"t\",1\r\n", true},
        {"brancos.zrt", "  \t\"FormTeste\"\r\n\"t\",1\r\n", true},
        {"semaspas.zrt", "FormTeste,\"t\",1\r\n", true},
        {"lf.zrt", "\"FormTeste\"\n\"t\",1\n", true},
        {"caixa.zrt", "\"formteste\"\r\n\"t\",1\r\n", false},
        {"espaco.zrt", "\"FormTeste \"\r\n\"t\",1\r\n", false},
        {"outro.zrt", "\"Form9\"\r\n\"t\",1\r\n", false},
        {"linhavazia.zrt", "\r\n\"FormTeste\"\r\n\"t\",1\r\n", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(folder.path() / c.name, c.contents);
        // Set afresh for each file, so that after a refused one "meu" and "3" prove that nothing
        // was read into the module.
        moduleData("meu", "3");
        showOpen();
        ASSERT_TRUE(d.select("FormAbrir.File1", c.name));
        ASSERT_TRUE(d.click("FormAbrir.Command1"));
        EXPECT_FALSE(abrir().visible());
        // The dialog closes and reports the chosen path in both outcomes; only the outcome and the
        // module's data tell a matching file from one of another module.
        EXPECT_EQ(abrir().Text1.text(), inDir(c.name));
        ASSERT_FALSE(modulo().resultados.empty());
        EXPECT_EQ(modulo().resultados.back().caminho, folder.path() / c.name);
        if (c.matches) {
            EXPECT_EQ(lastOutcome(), Desfecho::Escolhido);
            EXPECT_EQ(modulo().Text1.text(), "t");
            EXPECT_EQ(nextMessage(), "");
        } else {
            EXPECT_EQ(lastOutcome(), Desfecho::OutroModulo);
            EXPECT_EQ(modulo().Text1.text(), "meu");
            EXPECT_EQ(modulo().Text2.text(), "3");
            const ui::MessageBoxRecord* m = d.nextUncheckedMessage();
            ASSERT_NE(m, nullptr);
            EXPECT_EQ(m->text, "O arquivo selecionado não corresponde ao módulo atual. Escolha outro arquivo.");
            EXPECT_EQ(m->style, ui::mb::Exclamation + ui::mb::OkOnly);
            EXPECT_EQ(m->title, "ZIRTA");
            // A message that is read but not marked still counts as unchecked, and the check at
            // the end of the round would fail on it.
            d.markMessageChecked();
        }
        EXPECT_EQ(d.uncheckedMessages(), 0);
    }
}

TEST_F(AcceptanceDialogs, OpenFollowsTheSelectionThroughFolderAndDriveChanges)
{
    fs::create_directories(folder.path() / "pasta");
    writeFile(folder.path() / "a.zrt", keyLine);
    writeFile(folder.path() / "b.txt", keyLine);
    showOpen();
    EXPECT_EQ(abrir().File1.items(), std::vector<std::string>{"a.zrt"});
    ASSERT_TRUE(d.select("FormAbrir.File1", "a.zrt"));
    EXPECT_TRUE(abrir().Command1.enabled());
    // Opening a folder drops the chosen file, and the button is disabled with it, as there is
    // nothing left to open.
    ASSERT_TRUE(abrir().Dir1.userOpen(0));
    EXPECT_EQ(abrir().File1.path(), inDir("pasta"));
    EXPECT_FALSE(abrir().Command1.enabled());
    // Entry -2 leads to the folder above the open one, back to where "a.zrt" lies. The button
    // stays disabled until a file is chosen again.
    ASSERT_TRUE(abrir().Dir1.userOpen(-2));
    EXPECT_FALSE(abrir().Command1.enabled());
    ASSERT_TRUE(d.select("FormAbrir.File1", "a.zrt"));
    abrir().Drive1.setDrives({dir(), inDir("pasta")});
    ASSERT_TRUE(abrir().Drive1.userSelect(1));
    EXPECT_EQ(abrir().Dir1.path(), inDir("pasta"));
    EXPECT_FALSE(abrir().Command1.enabled());
}

// A keyboard user goes where a mouse user goes, in both data-file dialogs: into a folder and up
// again by the folder list's keys (the file list and the action button follow as on a double click),
// to another drive and back to the working folder by the drive list's.
TEST_F(AcceptanceDialogs, KeysOpenFoldersAndLeadBackToTheWorkingFolder)
{
    fs::create_directories(folder.path() / "pasta");
    writeFile(folder.path() / "pasta" / "b.zrt", keyLine);
    for (const char* dialog : {"FormAbrir", "FormSalvar"}) {
        SCOPED_TRACE(dialog);
        if (std::string(dialog) == "FormAbrir")
            showOpen();
        else
            showSave();
        auto& f = static_cast<DialogoArquivo&>(*app.find(dialog));
        const std::string dir1 = std::string(dialog) + ".Dir1";
        const std::string drive1 = std::string(dialog) + ".Drive1";
        // End goes to the last entry of the folder list, which is "pasta", the only sub-folder;
        // Enter then opens it.
        ASSERT_TRUE(d.key(dir1, "End"));
        ASSERT_TRUE(d.key(dir1, "Enter"));
        EXPECT_EQ(f.File1.path(), inDir("pasta"));
        EXPECT_EQ(f.File1.items(), std::vector<std::string>{"b.zrt"});
        EXPECT_FALSE(f.Command1.enabled());
        ASSERT_TRUE(d.key(dir1, "Backspace"));
        EXPECT_EQ(f.File1.path(), dir());
        // Every absolute path lies under "/", so the first drive is the one that holds the working
        // folder. Down goes to the second drive, and Up must return to the working folder and not
        // to the root itself.
        f.Drive1.setDrives({"/", inDir("pasta")});
        ASSERT_TRUE(d.key(drive1, "Down"));
        EXPECT_EQ(f.Dir1.path(), inDir("pasta"));
        ASSERT_TRUE(d.key(drive1, "Up"));
        EXPECT_EQ(f.Dir1.path(), dir()) << "the drive holding the working folder opens in it";
        EXPECT_EQ(f.File1.path(), dir());
        ASSERT_TRUE(d.click(std::string(dialog) + ".Command2"));
    }
}

// A keyboard user who chose a file by its letter takes it with Enter, in each dialog, as a double
// click takes it: the dialog's button pressed on that file (the save dialogs save over it). Enter
// with no file chosen is refused with a beep and the dialog waits; Enter in the folder list opens
// the chosen folder, also with a file chosen in the file list.
TEST_F(AcceptanceDialogs, EnterOrADoubleClickInTheFileListPressesTheButtonOnTheChosenFile)
{
    fs::create_directories(folder.path() / "pasta");
    auto& mapa = app.form<Form40d>();
    mapa.Picture1.canvas().line(0, 0, 1000, 1000, ui::colors::black);
    for (const char* dialog : {"FormAbrir", "FormSalvar", "FormSalvarPic"}) {
        for (const bool enter : {true, false}) {
            SCOPED_TRACE(std::string(dialog) + (enter ? ", Enter" : ", double click"));
            const std::string nome = dialog == std::string("FormSalvarPic") ? "b.gif" : "b.zrt";
            // A second file, "a.zrt" or "a.gif", comes before the chosen one in the list. If the
            // button acted on the first file instead, its text "primeiro" or its path would show.
            // Both are written anew each round because the save dialog overwrites the chosen one.
            writeFile(folder.path() / ("a" + nome.substr(1)), keyLine + "\"primeiro\",1\r\n");
            writeFile(folder.path() / nome, keyLine + "\"segundo\",2\r\n");
            moduleData("na tela", "5");
            showDialog(dialog);
            auto& f = static_cast<DialogoArquivo&>(*app.find(dialog));
            const std::string file1 = std::string(dialog) + ".File1";
            // Answers and saved pictures pile up over the rounds, so each round compares with the
            // counts it started from.
            const std::size_t respostas = modulo().resultados.size();
            const std::size_t desenhos = app.pictureSaver().saved().size();

            const int beeps = app.beepCount();
            ASSERT_TRUE(d.key(file1, "Enter"));
            EXPECT_EQ(app.beepCount(), beeps + 1) << "nothing chosen";
            EXPECT_TRUE(f.visible());
            ASSERT_TRUE(d.type(file1, "b"));
            ASSERT_TRUE(d.key(std::string(dialog) + ".Dir1", "End"));
            ASSERT_TRUE(d.key(std::string(dialog) + ".Dir1", "Enter"));
            EXPECT_EQ(f.File1.path(), inDir("pasta"));
            EXPECT_TRUE(f.visible());
            // Back to the working folder. Up to here neither Enter in the folder list nor the
            // moves between folders may have answered the module or saved a picture, although a
            // file had been chosen.
            ASSERT_TRUE(d.key(std::string(dialog) + ".Dir1", "Backspace"));
            EXPECT_EQ(modulo().resultados.size(), respostas);
            EXPECT_EQ(app.pictureSaver().saved().size(), desenhos);

            // The folder changes above dropped the choice, so the file is chosen again before it
            // is taken.
            ASSERT_TRUE(d.type(file1, "b"));
            ASSERT_EQ(f.File1.fileName(), nome);
            ASSERT_TRUE(enter ? d.key(file1, "Enter") : d.dblClick(file1));
            EXPECT_FALSE(f.visible());
            // Still the one beep from Enter with nothing chosen: taking a file makes none.
            EXPECT_EQ(app.beepCount(), beeps + 1);
            if (dialog == std::string("FormSalvarPic")) {
                ASSERT_EQ(app.pictureSaver().saved().size(), desenhos + 1);
                EXPECT_EQ(app.pictureSaver().saved().back(), folder.path() / nome);
                EXPECT_TRUE(mapa.enabled());
                // The picture dialog adds nothing to the module's answers, so the checks below are
                // for the data-file dialogs only.
                continue;
            }
            EXPECT_EQ(lastOutcome(), Desfecho::Escolhido);
            ASSERT_FALSE(modulo().resultados.empty());
            EXPECT_EQ(modulo().resultados.back().caminho, folder.path() / nome);
            if (dialog == std::string("FormAbrir")) {
                EXPECT_EQ(modulo().Text1.text(), "segundo");
                EXPECT_EQ(modulo().Text2.text(), "2");
            } else {
                EXPECT_EQ(readFile(folder.path() / nome), keyLine + "\"na tela\",5\r\n");
            }
            EXPECT_EQ(nextMessage(), "");
        }
    }
}

// A name typed into the file list of each dialog chooses the file it begins, as desktop file lists
// do: characters typed one after another choose the first file whose name begins with all of them,
// a pause starts the search afresh (the next file that begins with the one character, round the
// end), and a character that leaves no file beeps and leaves the choice. Only the first letter
// acted before, without a beep for the others: "viga2" chose viga1 and Enter opened it.
TEST_F(AcceptanceDialogs, CharactersTypedIntoTheFileListChooseTheFileTheyBegin)
{
    struct Typed {
        int pause;         // ms let pass before the characters
        const char* keys;  // typed one after another
    };
    struct Case {
        const char* what;
        std::vector<Typed> typed;
        const char* chosen; // the name before the extension; "" none
        int beeps;
    };
    // The list runs laje, viga 3, viga1, viga10, viga2, vão. "vvv" steps through viga 3 and viga1
    // to viga10, as no name begins with "vv". "vigxa2" beeps at "x", drops it and goes on to
    // viga2. After "vi" and a full second, "g", "a" and "2" each start a new search, fit no file
    // and beep, so viga 3 stays chosen with three beeps.
    const std::vector<Case> cases = {
        {"names that share a start", {{0, "viga2"}}, "viga2", 0},
        {"a shorter name before a longer one", {{0, "viga1"}}, "viga1", 0},
        {"the longer one", {{0, "viga10"}}, "viga10", 0},
        {"a name typed whole", {{0, "viga2.EXT"}}, "viga2", 0},
        {"a name with a blank typed whole", {{0, "viga 3.EXT"}}, "viga 3", 0},
        {"letter case and accents aside", {{0, "VA"}}, "vão", 0},
        {"a letter no file begins with", {{0, "x"}}, "", 1},
        {"a letter that leaves no file", {{0, "vigx"}}, "viga 3", 1},
        {"the letters after it go on", {{0, "vigxa2"}}, "viga2", 1},
        {"one letter again after a pause", {{0, "v"}, {1000, "v"}}, "viga1", 0},
        {"one letter again and again at once", {{0, "vvv"}}, "viga10", 0},
        {"a pause starts afresh", {{0, "viga2"}, {1000, "l"}}, "laje", 0},
        {"a letter that fits nothing after a pause clears the search", {{0, "viga2"}, {1000, "xv"}}, "vão", 1},
        {"a pause within a name", {{0, "vi"}, {1000, "ga2"}}, "viga 3", 3},
        {"no pause: less than a second between", {{0, "vi"}, {999, "ga2"}}, "viga2", 0},
    };
    for (const char* dialog : {"FormAbrir", "FormSalvar", "FormSalvarPic"}) {
        const std::string ext = dialog == std::string("FormSalvarPic") ? ".gif" : ".zrt";
        // Written before the dialog is shown, so that its list holds them. Each file's record
        // carries its own name, by which the open dialog's result is recognised below.
        for (const char* name : {"laje", "viga 3", "viga1", "viga10", "viga2", "vão"})
            writeFile(folder.path() / (name + ext), keyLine + "\"" + name + "\",1\r\n");
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(dialog) + ": " + c.what);
            showDialog(dialog);
            auto& f = static_cast<DialogoArquivo&>(*app.find(dialog));
            ASSERT_TRUE(f.visible());
            const std::string file1 = std::string(dialog) + ".File1";
            const int beeps = app.beepCount();
            for (const Typed& t : c.typed) {
                // The program's clock is moved on without any waiting. A pause of 1000 ms starts a
                // new search, while 999 ms still continues the old one.
                app.clock().advance(t.pause);
                std::string keys = t.keys;
                // One table serves all the dialogs: "viga2.EXT" is typed as "viga2.gif" in the
                // picture dialog and as "viga2.zrt" in the others.
                if (const auto at = keys.find(".EXT"); at != std::string::npos)
                    keys.replace(at, 4, ext);
                ASSERT_TRUE(d.type(file1, keys));
            }
            // An empty entry in the table means no file at all, so no extension is added to it.
            const std::string chosen = *c.chosen ? c.chosen + ext : "";
            EXPECT_EQ(f.File1.fileName(), chosen);
            EXPECT_EQ(app.beepCount(), beeps + c.beeps);
            if (*c.chosen) {
                EXPECT_EQ(f.Text1.text(), chosen) << "the file click's name";
            }
            // Enter is tried in the open dialog only. In the save dialogs it would write over the
            // chosen file or save a picture, so these are cancelled.
            if (dialog == std::string("FormAbrir") && *c.chosen) {
                ASSERT_TRUE(d.key(file1, "Enter"));
                EXPECT_FALSE(f.visible());
                EXPECT_EQ(modulo().Text1.text(), c.chosen) << "Enter opens the file chosen";
            } else {
                ASSERT_TRUE(d.click(std::string(dialog) + ".Command2"));
            }
            // Lets the search run out, so that the first characters of the next case are not added
            // to the last ones of this case.
            app.clock().advance(1000);
        }
    }
    EXPECT_EQ(nextMessage(), "");
}

// Every box and list of the three dialogs that takes the focus (each Tab stop but the buttons) either
// changes something or beeps at a key typed there: a list chooses, opens or beeps, the save dialogs'
// name box writes, and the boxes a dialog only shows (the open dialog's name box, showing the file
// chosen in the list, and the type box showing the pattern) are locked and refuse every key with a
// beep, Enter too, as the dialogs have no default button. A key typed into one of them vanished
// without a sound before, though each is a white, framed Tab stop ("viga2" and Enter after the file
// list of "Abrir").
TEST_F(AcceptanceDialogs, EveryBoxAndListThatTakesTheFocusChangesSomethingOrBeepsAtAKey)
{
    fs::create_directories(folder.path() / "pasta");
    app.form<Form40d>().Picture1.canvas().line(0, 0, 1000, 1000, ui::colors::black);
    struct Key {
        const char* name;
        int code;
    };
    const Key keys[] = {{"v", 'v'},     {"q", 'q'},         {"2", '2'},         {"*", '*'},
                        {"blank", ' '}, {"Enter", ui::chars::Enter}, {"Backspace", ui::chars::Backspace}};
    struct Box {
        const char* name;
        bool locked; // in the open dialog; the type box is locked in all three
    };
    for (const char* dialog : {"FormAbrir", "FormSalvar", "FormSalvarPic"}) {
        // Inside this loop the name means the flag and hides the fixture's abrir(); the open
        // dialog is reached through f.
        const bool abrir = dialog == std::string("FormAbrir");
        const std::string ext = dialog == std::string("FormSalvarPic") ? ".gif" : ".zrt";
        for (const char* name : {"viga1", "viga2"})
            writeFile(folder.path() / (name + ext), keyLine + "\"" + name + "\",1\r\n");
        showDialog(dialog);
        auto& f = static_cast<DialogoArquivo&>(*app.find(dialog));
        // Gathers the Tab stops that are not buttons, as the form itself reports them. Comparing
        // them with the fixed list keeps the table of boxes below complete: a box or list added to
        // a dialog fails here until it is listed too.
        std::vector<std::string> stops;
        for (ui::Control* c : f.tabOrder())
            if (f.isTabStop(*c) && !dynamic_cast<ui::CommandButton*>(c))
                stops.push_back(c->name());
        EXPECT_EQ(stops, (std::vector<std::string>{"Drive1", "Dir1", "File1", "Text1", "Text2"})) << dialog;
        ASSERT_TRUE(d.click(std::string(dialog) + ".Command2"));
        const Box boxes[] = {{"Drive1", false}, {"Dir1", false}, {"File1", false}, {"Text1", abrir}, {"Text2", true}};
        for (const Box& box : boxes) {
            for (const Key& key : keys) {
                SCOPED_TRACE(std::string(dialog) + "." + box.name + ": " + key.name);
                // Each key meets a freshly shown dialog, so that what one key chose, typed or
                // closed does not decide what the next one does.
                showDialog(dialog);
                ASSERT_TRUE(f.visible());
                ASSERT_TRUE(f.Dir1.setPath(dir())); // a key before may have opened another folder
                // A full second ends any search left in the file list, so this key is taken as the
                // first character of a new one.
                app.clock().advance(1000);
                ui::Control& c = *f.control(box.name);
                ASSERT_TRUE(app.userFocus(c));
                // What the dialog shows, and what it did for the module.
                const auto state = [&] {
                    return std::tuple(f.Drive1.listIndex(), f.Dir1.path(), f.Dir1.listIndex(), f.File1.path(),
                                      f.File1.listIndex(), f.Text1.text(), f.Text2.text(), f.visible(),
                                      f.activeControl(), f.Command1.enabled(), modulo().resultados.size(),
                                      app.pictureSaver().saved().size());
                };
                const auto before = state();
                const int beeps = app.beepCount();
                ASSERT_TRUE(app.userKeyPress(c, key.code));
                const bool beeped = app.beepCount() > beeps;
                // Either is enough, and both together are allowed; only a key that does neither
                // fails. A locked box is held to more: it must beep and change nothing.
                EXPECT_TRUE(state() != before || beeped) << "the key changed nothing and did not beep";
                EXPECT_LE(app.beepCount(), beeps + 1) << "one beep a key at most";
                if (box.locked) {
                    EXPECT_TRUE(beeped) << "a locked box refuses the key";
                    EXPECT_TRUE(state() == before) << "and shows what it showed";
                }
                // A key that closed the dialog leaves nothing to cancel.
                if (f.visible()) {
                    ASSERT_TRUE(d.click(std::string(dialog) + ".Command2"));
                }
            }
        }
    }
    EXPECT_EQ(nextMessage(), "");
}

// --- giving up, starting again, failing --------------------------------------------------------

TEST_F(AcceptanceDialogs, CancelLeavesTheModulesDataAndFilesUntouched)
{
    // The file and the screen hold different data, so a read or a write that slipped through on
    // "Cancelar" would show in one or the other.
    writeFile(folder.path() / "d.zrt", keyLine + "\"do arquivo\",8\r\n");
    moduleData("na tela", "5");
    showOpen();
    ASSERT_TRUE(d.select("FormAbrir.File1", "d.zrt"));
    ASSERT_TRUE(d.click("FormAbrir.Command2"));
    EXPECT_FALSE(abrir().visible());
    EXPECT_EQ(abrir().Text1.text(), "d.zrt") << "the box keeps what it showed";
    EXPECT_EQ(modulo().Text1.text(), "na tela");
    EXPECT_EQ(modulo().Text2.text(), "5");
    EXPECT_EQ(lastOutcome(), Desfecho::Cancelado);

    showSave();
    ASSERT_TRUE(d.select("FormSalvar.File1", "d.zrt"));
    ASSERT_TRUE(d.click("FormSalvar.Command2"));
    // Both ways of naming a file are given up in turn, first a name chosen from the list and then
    // a typed one. Neither may overwrite "d.zrt" or create "novo.zrt".
    showSave();
    ASSERT_TRUE(d.type("FormSalvar.Text1", "novo"));
    ASSERT_TRUE(d.click("FormSalvar.Command2"));
    EXPECT_FALSE(salvar().visible());
    EXPECT_EQ(lastOutcome(), Desfecho::Cancelado);
    EXPECT_EQ(readFile(folder.path() / "d.zrt"), keyLine + "\"do arquivo\",8\r\n");
    EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"d.zrt"});

    // The title-bar close is a "Cancelar" too.
    showOpen();
    ASSERT_TRUE(d.close("FormAbrir"));
    EXPECT_EQ(lastOutcome(), Desfecho::Cancelado);
    // One answer for each dialog shown: the open dialog, the save dialog twice, and the open
    // dialog closed from its title bar.
    EXPECT_EQ(modulo().resultados.size(), 4u);
    EXPECT_EQ(nextMessage(), "");
}

TEST_F(AcceptanceDialogs, ADialogShownAgainStartsCleanInTheSameFolder)
{
    fs::create_directories(folder.path() / "pasta");
    showSave();
    ASSERT_TRUE(salvar().Dir1.userOpen(0));
    ASSERT_TRUE(d.type("FormSalvar.Text1", "primeiro"));
    ASSERT_TRUE(d.click("FormSalvar.Command1"));
    ASSERT_TRUE(fs::exists(folder.path() / "pasta" / "primeiro.zrt"));

    // Shown again after a save: "&Salvar" at once is not possible, the new file is listed.
    modulo().chave = "OutraChave";
    showSave();
    EXPECT_EQ(salvar().Dir1.path(), inDir("pasta"));
    EXPECT_EQ(salvar().Text1.text(), "");
    EXPECT_EQ(salvar().NomeDigitado, 0);
    EXPECT_FALSE(salvar().Command1.enabled());
    EXPECT_EQ(salvar().File1.listIndex(), -1);
    EXPECT_EQ(salvar().File1.items(), std::vector<std::string>{"primeiro.zrt"});
    EXPECT_EQ(salvar().Text3.text(), "OutraChave");
    ASSERT_TRUE(d.type("FormSalvar.Text1", "x"));
    EXPECT_FALSE(salvar().Command1.enabled()) << "one key into the clean box";
    ASSERT_TRUE(d.click("FormSalvar.Command2"));

    showOpen();
    // The two data-file dialogs do not share a folder. The save dialog is in "pasta" by now, but
    // the open dialog still starts in the working folder and has to be led there itself.
    ASSERT_TRUE(abrir().Dir1.userOpen(0));
    ASSERT_TRUE(d.select("FormAbrir.File1", "primeiro.zrt"));
    ASSERT_TRUE(d.click("FormAbrir.Command2"));
    showOpen();
    EXPECT_EQ(abrir().Text1.text(), "");
    EXPECT_EQ(abrir().File1.listIndex(), -1);
    EXPECT_FALSE(abrir().Command1.enabled());
    EXPECT_EQ(abrir().Text3.text(), "OutraChave");
}

TEST_F(AcceptanceDialogs, AFailedSaveKeepsTheOldFileAndLeavesNothingBehind)
{
    const std::string old = keyLine + "\"antigo\",1\r\n";
    writeFile(folder.path() / "d.zrt", old);
    showSave();
    // This request replaces the one made by showSave(), which is answered as cancelled. Its writer
    // puts out one record and then throws, as a disk filling up midway would. The answer goes to
    // the module's list, so lastOutcome() sees it as the latest.
    salvarArquivo(
        app, "FormTeste",
        [](ModuleDataWriter& out) {
            out.registro({"meio"});
            throw ErroGravacao("disco cheio");
        },
        [this](const ResultadoDialogo& r) { modulo().resultados.push_back(r); });
    ASSERT_TRUE(d.select("FormSalvar.File1", "d.zrt"));
    ASSERT_TRUE(d.click("FormSalvar.Command1"));
    EXPECT_FALSE(salvar().visible());
    EXPECT_EQ(lastOutcome(), Desfecho::NaoGravado);
    // The half-written record must not have reached the old file, and the folder may hold no
    // partial or helper file beside it.
    EXPECT_EQ(readFile(folder.path() / "d.zrt"), old);
    EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"d.zrt"});
    const ui::MessageBoxRecord* m = d.nextUncheckedMessage();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->text, msgNaoGravou);
    EXPECT_EQ(m->title, "ZIRTA");
    d.markMessageChecked();
}

TEST_F(AcceptanceDialogs, SavingOverAFolderOrIntoARemovedFolderFailsWithTheMessage)
{
    // With the extension added, the typed name "pasta" is the name of this folder. It has a folder
    // inside because an empty one could be removed or replaced more easily; the save has to fail
    // and leave both in place.
    fs::create_directories(folder.path() / "pasta.zrt" / "dentro");
    showSave();
    ASSERT_TRUE(d.type("FormSalvar.Text1", "pasta"));
    ASSERT_TRUE(d.click("FormSalvar.Command1"));
    EXPECT_EQ(lastOutcome(), Desfecho::NaoGravado);
    EXPECT_EQ(nextMessage(), msgNaoGravou);
    EXPECT_TRUE(fs::is_directory(folder.path() / "pasta.zrt" / "dentro"));

    fs::create_directories(folder.path() / "some");
    showSave();
    // The folder made since the dialog was last shown is listed.
    for (int i = 0; i < salvar().Dir1.listCount(); ++i) {
        // Found by name, as "pasta.zrt" is listed as well. Once "some" is open the list shows its
        // sub-folders, of which there are none, so the loop ends.
        if (fs::path(salvar().Dir1.list(i)).filename() == "some") {
            ASSERT_TRUE(salvar().Dir1.userOpen(i));
        }
    }
    ASSERT_EQ(salvar().Dir1.path(), inDir("some"));
    // The folder vanishes while the dialog is still showing it. The save must then fail with the
    // message and must not create the folder again.
    fs::remove(folder.path() / "some");
    ASSERT_TRUE(d.type("FormSalvar.Text1", "nada"));
    ASSERT_TRUE(d.click("FormSalvar.Command1"));
    EXPECT_EQ(lastOutcome(), Desfecho::NaoGravado);
    EXPECT_EQ(nextMessage(), msgNaoGravou);
    EXPECT_FALSE(fs::exists(folder.path() / "some"));
}

// --- the picture dialog -------------------------------------------------------------------------

TEST_F(AcceptanceDialogs, PictureDialogSavesUnderGifAndEnablesTheMapWindowOnBothButtons)
{
    auto& mapa = app.form<Form40d>();
    mapa.Picture1.canvas().line(0, 0, 1000, 1000, ui::colors::black);
    mapa.setEnabled(false);
    salvarDesenho(app);
    auto& pic = app.form<FormSalvarPic>();
    ASSERT_TRUE(pic.visible());
    // The dot typed here becomes an underscore as in the data-file dialogs, and the picture's own
    // extension is added: "mapa.1" is saved as "mapa_1.gif".
    ASSERT_TRUE(d.type("FormSalvarPic.Text1", "mapa.1"));
    ASSERT_TRUE(d.click("FormSalvarPic.Command1"));
    ASSERT_EQ(app.pictureSaver().saved().size(), 1u);
    EXPECT_EQ(app.pictureSaver().saved()[0], folder.path() / "mapa_1.gif");
    EXPECT_TRUE(mapa.enabled());
    // Unlike the data-file dialogs, which leave the full path in the name box after a save, this
    // one leaves it empty.
    EXPECT_EQ(pic.Text1.text(), "");
    EXPECT_FALSE(pic.visible());

    mapa.setEnabled(false);
    salvarDesenho(app);
    EXPECT_FALSE(pic.Command1.enabled()) << "shown again, nothing to save at once";
    ASSERT_TRUE(d.click("FormSalvarPic.Command2"));
    EXPECT_TRUE(mapa.enabled());
    EXPECT_FALSE(pic.visible());

    mapa.setEnabled(false);
    salvarDesenho(app);
    // Closing from the title bar has to enable the map as the buttons do, or its window would stay
    // dead to the user.
    ASSERT_TRUE(d.close("FormSalvarPic"));
    EXPECT_TRUE(mapa.enabled());
    // Still the one picture from the first round: neither "Cancelar" nor the title bar saved
    // another.
    EXPECT_EQ(app.pictureSaver().saved().size(), 1u);
}

} // namespace
} // namespace zirta::files::testing
