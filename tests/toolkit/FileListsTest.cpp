// Drive, directory and file lists: roots, sorted listings, patterns, classic indices, the events
// the dialogs chain (drive -> directory -> files) and folders that cannot be listed.

#include "toolkit/FileLists.h"

#include "toolkit/Driver.h"
#include "toolkit/Toolkit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace zirta::ui {
namespace {

TEST(FilePatternTest, Masks)
{
    struct Case {
        const char* name;
        const char* pattern;
        bool match;
    };
    const std::vector<Case> cases = {
        {"viga.zrt", "*.zrt", true},     {"VIGA.ZRT", "*.zrt", true},  {"viga.zrt.bak", "*.zrt", false},
        {"viga.zr", "*.zrt", false},     {"zrt", "*.zrt", false},      {".zrt", "*.zrt", true},
        {"mapa.gif", "*.zrt", false},    {"mapa.gif", "*.bmp;*.gif", true}, {"mapa.bmp", "*.bmp; *.gif", true},
        {"a1.zrt", "a?.zrt", true},      {"a12.zrt", "a?.zrt", false}, {"ção.zrt", "?ão.zrt", true},
        {"semponto", "*.*", true},       {"qualquer", "", true},       {"x.y", "*", true},
        {"abcabd", "*abd", true},        {"abcab", "*abd", false},     {"Leia-me.TXT", "l*.txt", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(matchesFilePattern(c.name, c.pattern), c.match) << c.name << " ~ " << c.pattern;
}

TEST(FolderPathTest, NormalForm)
{
    EXPECT_EQ(normalFolderPath("/"), "/");
    EXPECT_EQ(normalFolderPath("/home/u/"), "/home/u");
    EXPECT_EQ(normalFolderPath("/home/./u/../v"), "/home/v");
    EXPECT_EQ(normalFolderPath("/.."), "/");
    EXPECT_EQ(normalFolderPath("rel"), normalFolderPath(fs::current_path().string()) + "/rel");
    const auto drives = reachableDrives();
    ASSERT_FALSE(drives.empty());
    EXPECT_EQ(drives.front(), "/");
}

// A dialog wired as the open dialog wires its lists.
class OpenForm : public Form {
public:
    explicit OpenForm(Application& app) : Form(app)
    {
        setCaption("Abrir");
        File1.setPattern("*.zrt");
        Drive1.Change = [this] {
            log.push_back("Drive1.Change " + Drive1.drive());
            Dir1.setPath(Drive1.folder());
        };
        Dir1.Change = [this] {
            log.push_back("Dir1.Change " + Dir1.path());
            File1.setPath(Dir1.path());
        };
        Dir1.Click = [this] { log.push_back("Dir1.Click " + std::to_string(Dir1.listIndex())); };
        File1.PathChange = [this] { log.push_back("File1.PathChange " + File1.path()); };
        File1.Click = [this] {
            log.push_back("File1.Click " + File1.fileName());
            Command1.setEnabled(File1.listIndex() >= 0);
            if (File1.listIndex() >= 0)
                Text1.setText(File1.fileName());
        };
    }
    DriveListBox Drive1{*this, "Drive1"};
    DirListBox Dir1{*this, "Dir1"};
    FileListBox File1{*this, "File1"};
    TextBox Text1{*this, "Text1"};
    CommandButton Command1{*this, "Command1"};
    std::vector<std::string> log;
};

class FileListsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A parameterised test's name ("OpenWhatADoubleClickOpens/case0") names one folder, not two:
        // the folder of its cases would stay behind.
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(name.begin(), name.end(), '/', '-');
        root = fs::temp_directory_path() / ("zirta-filelists-" + std::to_string(::getpid()) + "-" + name);
        fs::remove_all(root);
        fs::create_directories(root / "projetos" / "vigas");
        fs::create_directories(root / "Arquivo");
        fs::create_directories(root / ".oculta");
        for (const char* f : {"b.zrt", "A.ZRT", "ção.zrt", "notas.txt", ".escondido.zrt", "c.zrt"})
            std::ofstream(root / f) << "\"Form9\"\r\n";
        std::ofstream(root / "projetos" / "p1.zrt") << "x";
        fs::create_directory(root / "pasta.zrt"); // a folder is never a file of the list
        app.registerForm<OpenForm>("FormAbrir");
        app.show("FormAbrir");
        form = &app.form<OpenForm>();
        form->Drive1.setDrives({"/", root.string()});
    }
    void TearDown() override
    {
        std::error_code ec;
        fs::permissions(root / "fechada", fs::perms::owner_all, ec);
        fs::remove_all(root, ec);
    }

    fs::path root;
    Application app;
    Driver d{app};
    OpenForm* form = nullptr;
};

TEST_F(FileListsTest, DriveChoiceLeadsTheDirectoryAndTheFileLists)
{
    OpenForm& f = *form;
    EXPECT_EQ(f.Drive1.items(), (std::vector<std::string>{"/", root.string()}));
    ASSERT_TRUE(f.Drive1.userSelect(1));
    EXPECT_EQ(f.Drive1.drive(), root.string());
    EXPECT_EQ(f.log, (std::vector<std::string>{"Drive1.Change " + root.string(), "Dir1.Change " + root.string(),
                                               "File1.PathChange " + root.string()}));
    // Sorted without regard to letter case; hidden names and folders left out; the pattern applied.
    EXPECT_EQ(f.File1.items(), (std::vector<std::string>{"A.ZRT", "b.zrt", "c.zrt", "ção.zrt"}));
    EXPECT_EQ(f.File1.listIndex(), -1);
    EXPECT_EQ(f.File1.fileName(), "");
    EXPECT_EQ(f.Dir1.listCount(), 3);
    EXPECT_EQ(f.Dir1.list(0), root.string() + "/Arquivo");
    EXPECT_EQ(f.Dir1.list(1), root.string() + "/pasta.zrt");
    EXPECT_EQ(f.Dir1.list(2), root.string() + "/projetos");

    // Choosing the same drive again changes nothing.
    f.log.clear();
    ASSERT_TRUE(f.Drive1.userSelect(1));
    EXPECT_TRUE(f.log.empty());
    // A path inside a drive chooses the drive that holds it most closely.
    f.Drive1.setDrive("/usr");
    EXPECT_EQ(f.Drive1.drive(), "/");
    f.Drive1.setDrive((root / "projetos").string());
    EXPECT_EQ(f.Drive1.drive(), root.string());
}

TEST_F(FileListsTest, DirectoryIndicesAndOpeningFolders)
{
    OpenForm& f = *form;
    ASSERT_TRUE(f.Dir1.setPath((root / "projetos").string()));
    const int depth = f.Dir1.depth();
    EXPECT_EQ(f.Dir1.list(-1), (root / "projetos").string());
    EXPECT_EQ(f.Dir1.list(-2), root.string());
    EXPECT_EQ(f.Dir1.list(-(depth + 1)), "/");
    EXPECT_EQ(f.Dir1.list(-(depth + 2)), "");
    EXPECT_EQ(f.Dir1.list(0), (root / "projetos" / "vigas").string());
    EXPECT_EQ(f.Dir1.list(1), "");
    EXPECT_EQ(f.File1.items(), (std::vector<std::string>{"p1.zrt"}));

    const auto entries = f.Dir1.entries();
    ASSERT_EQ(entries.size(), static_cast<std::size_t>(depth + 2));
    EXPECT_EQ(entries.front().label, "/");
    EXPECT_EQ(entries.front().level, 0);
    EXPECT_EQ(entries[static_cast<std::size_t>(depth)].label, "projetos");
    EXPECT_TRUE(entries[static_cast<std::size_t>(depth)].open);
    EXPECT_EQ(entries.back().label, "vigas");
    EXPECT_EQ(entries.back().level, depth + 1);
    EXPECT_FALSE(entries.back().open);

    // A click selects (Click), a double click opens (Change, and the file list follows).
    f.log.clear();
    ASSERT_TRUE(f.Dir1.userSelect(-2));
    EXPECT_EQ(f.Dir1.listIndex(), -2);
    EXPECT_EQ(f.Dir1.path(), (root / "projetos").string());
    ASSERT_TRUE(f.Dir1.userOpen(-2));
    EXPECT_EQ(f.Dir1.path(), root.string());
    EXPECT_EQ(f.Dir1.listIndex(), -1);
    EXPECT_EQ(f.log, (std::vector<std::string>{"Dir1.Click -2", "Dir1.Change " + root.string(),
                                               "File1.PathChange " + root.string()}));
    EXPECT_EQ(f.File1.listCount(), 4);

    // Arrows move the selection; Up stops at the root.
    f.Dir1.setListIndex(-(f.Dir1.depth() + 1));
    ASSERT_TRUE(d.key("FormAbrir.Dir1", "Up"));
    EXPECT_EQ(f.Dir1.listIndex(), -(f.Dir1.depth() + 1));
    ASSERT_TRUE(d.key("FormAbrir.Dir1", "Down"));
    EXPECT_EQ(f.Dir1.listIndex(), -f.Dir1.depth());
    EXPECT_THROW(f.Dir1.setListIndex(3), std::out_of_range);
    EXPECT_FALSE(f.Dir1.userOpen(7));

    // Folders that are not there are refused and nothing changes.
    f.log.clear();
    EXPECT_FALSE(f.Dir1.setPath((root / "nao-existe").string()));
    EXPECT_FALSE(f.Dir1.setPath((root / "b.zrt").string()));
    EXPECT_FALSE(f.File1.setPath((root / "nao-existe").string()));
    EXPECT_EQ(f.Dir1.path(), root.string());
    EXPECT_TRUE(f.log.empty());
}

TEST_F(FileListsTest, FileClickGivesTheNameAndPatternsRefilter)
{
    OpenForm& f = *form;
    ASSERT_TRUE(f.Dir1.setPath(root.string()));
    ASSERT_TRUE(d.select("FormAbrir.File1", "ção.zrt"));
    EXPECT_EQ(f.File1.fileName(), "ção.zrt");
    EXPECT_EQ(*d.shown("FormAbrir.Text1"), "ção.zrt");
    EXPECT_TRUE(f.Command1.enabled());
    EXPECT_EQ(f.File1.path() + "/" + f.File1.fileName(), (root / "ção.zrt").string());

    // A new pattern lists again with nothing selected.
    f.File1.setPattern("*.txt");
    EXPECT_EQ(f.File1.items(), (std::vector<std::string>{"notas.txt"}));
    EXPECT_EQ(f.File1.fileName(), "");
    f.File1.setPattern("*.zrt;*.txt");
    EXPECT_EQ(f.File1.listCount(), 5);

    // A file that appears is listed after a refresh.
    std::ofstream(root / "novo.zrt") << "x";
    f.File1.setPattern("*.zrt");
    EXPECT_EQ(f.File1.listCount(), 5);
    std::ofstream(root / "outro.zrt") << "x";
    f.File1.refresh();
    EXPECT_EQ(f.File1.listCount(), 6);
}

TEST_F(FileListsTest, UnreadableFolderListsNothing)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "permissions do not bind the super-user";
    const fs::path closed = root / "fechada";
    fs::create_directory(closed);
    std::ofstream(closed / "x.zrt") << "x";
    fs::permissions(closed, fs::perms::none);
    OpenForm& f = *form;
    ASSERT_TRUE(f.Dir1.setPath(closed.string()));
    EXPECT_EQ(f.Dir1.listCount(), 0);
    EXPECT_EQ(f.File1.path(), closed.string());
    EXPECT_EQ(f.File1.listCount(), 0);
}

TEST_F(FileListsTest, ListsStartInTheCurrentDirectory)
{
    const fs::path before = fs::current_path();
    fs::current_path(root / "projetos");
    app.unload("FormAbrir");
    OpenForm& f = app.form<OpenForm>();
    f.Drive1.setDrives({"/", root.string()});
    fs::current_path(before);
    EXPECT_EQ(f.Dir1.path(), (root / "projetos").string());
    EXPECT_EQ(f.File1.items(), (std::vector<std::string>{"p1.zrt"}));
    EXPECT_EQ(f.Drive1.drive(), root.string()); // the drive that holds the current directory
}

// The keys of the folder list reach what its clicks and double clicks reach: from "projetos", with
// the folder holding it above and "vigas" inside, each row's keys (pressed in the list) leave the
// folder named open. Enter and Space open the chosen entry, a folder above included; Backspace goes
// up; the arrows, Home and End move the choice.
struct FolderKeysCase {
    const char* what;
    std::vector<const char*> keys;
    const char* opened; // below the test's folder; "/" the root
};

class FolderKeys : public FileListsTest, public ::testing::WithParamInterface<FolderKeysCase> {};

TEST_P(FolderKeys, OpenWhatADoubleClickOpens)
{
    const FolderKeysCase& k = GetParam();
    OpenForm& f = *form;
    ASSERT_TRUE(f.Dir1.setPath((root / "projetos").string()));
    for (const char* key : k.keys)
        ASSERT_TRUE(d.key("FormAbrir.Dir1", key)) << key;
    const std::string want = std::string(k.opened) == "/" ? "/" : normalFolderPath((root / k.opened).string());
    EXPECT_EQ(f.Dir1.path(), want) << k.what;
    EXPECT_EQ(f.File1.path(), f.Dir1.path()) << "the file list follows";
}

INSTANTIATE_TEST_SUITE_P(
    Table, FolderKeys,
    ::testing::Values(FolderKeysCase{"Down, Enter: the folder inside", {"Down", "Enter"}, "projetos/vigas"},
                      FolderKeysCase{"Space opens as Enter", {"Down", "Space"}, "projetos/vigas"},
                      FolderKeysCase{"Up, Enter: the folder above", {"Up", "Enter"}, "."},
                      FolderKeysCase{"Backspace goes up", {"Backspace"}, "."},
                      FolderKeysCase{"Backspace twice", {"Backspace", "Backspace"}, ".."},
                      FolderKeysCase{"Home, Enter: the root", {"Home", "Enter"}, "/"},
                      FolderKeysCase{"End, Enter: the last folder", {"Home", "End", "Enter"}, "projetos/vigas"},
                      FolderKeysCase{"Left and Right as Up and Down", {"Left", "Left", "Right", "Enter"}, "."},
                      FolderKeysCase{"Enter on the open folder", {"Enter"}, "projetos"},
                      FolderKeysCase{"at the root Backspace stays", {"Home", "Enter", "Backspace"}, "/"},
                      FolderKeysCase{"at the root Up and Enter stay", {"Home", "Enter", "Up", "Enter"}, "/"}),
    [](const ::testing::TestParamInfo<FolderKeysCase>& i) { return "case" + std::to_string(i.index); });

// Page Up and Page Down move the choice a list's height less one row, and stop at the ends.
TEST_F(FileListsTest, PageKeysMoveTheFolderChoiceByAPage)
{
    OpenForm& f = *form;
    f.Dir1.move(0, 0, 2000, 2055);
    ASSERT_TRUE(f.Dir1.setPath((root / "projetos" / "vigas").string()));
    const int first = -(f.Dir1.depth() + 1);
    ASSERT_TRUE(d.press("FormAbrir.Dir1", "PageUp"));
    const int page = -1 - f.Dir1.listIndex();
    EXPECT_GT(page, 1);
    EXPECT_EQ(f.Dir1.listIndex(), std::max(first, -1 - page));
    ASSERT_TRUE(d.press("FormAbrir.Dir1", "PageDown"));
    EXPECT_EQ(f.Dir1.listIndex(), -1);
}

// A drive opens in its current folder: the working folder on the drive that holds it, the root on any
// other; so the drive list's keys lead away from the working folder and back to it.
TEST_F(FileListsTest, TheDriveListLeadsBackToTheWorkingFolder)
{
    const fs::path before = fs::current_path();
    fs::current_path(root / "projetos");
    OpenForm& f = *form;
    f.Drive1.setDrives({root.string(), (root / "Arquivo").string()});
    EXPECT_EQ(f.Drive1.folder(0), (root / "projetos").string());
    EXPECT_EQ(f.Drive1.folder(1), (root / "Arquivo").string());
    ASSERT_TRUE(d.key("FormAbrir.Drive1", "Down"));
    EXPECT_EQ(f.Dir1.path(), (root / "Arquivo").string());
    ASSERT_TRUE(d.key("FormAbrir.Drive1", "Home"));
    EXPECT_EQ(f.Dir1.path(), (root / "projetos").string());
    ASSERT_TRUE(d.key("FormAbrir.Drive1", "End"));
    ASSERT_TRUE(d.key("FormAbrir.Drive1", "Up"));
    EXPECT_EQ(f.Dir1.path(), (root / "projetos").string());
    fs::current_path(before);
}

// The search by typed characters, as the three lists of a file dialog make it: each row types its
// keys (a "|" lets the pause pass) into the names with nothing chosen, or after `chosen`.
TEST(TypedSearchTest, CharactersOneAfterAnotherChooseTheFirstNameTheyBegin)
{
    const std::vector<std::string> names{"laje.zrt", "viga 3.zrt", "viga1.zrt", "viga10.zrt", "viga2.zrt", "vão.zrt"};
    struct Case {
        const char* keys;   // "|": a pause of TypedSearch::kPause before the next key
        int chosen;         // chosen before the keys
        int expected;       // chosen after them (-1 none)
        int refused;        // keys that found nothing (a blank after a pause is no search key)
    };
    const std::vector<Case> cases = {
        {"viga2", -1, 4, 0},    {"viga1", -1, 2, 0},   {"viga10", -1, 3, 0},  {"viga2.zrt", -1, 4, 0},
        {"viga 3.zrt", -1, 1, 0}, {"VIGA2", -1, 4, 0}, {"va", -1, 5, 0},      {"VÃ", -1, 5, 0},
        {"x", -1, -1, 1},       {"x", 2, 2, 1},        {"vigx", -1, 1, 1},    {"vigxa2", -1, 4, 1},
        {"v", -1, 1, 0},        {"v", 1, 2, 0},        {"v", 5, 1, 0},        {"v|v", -1, 2, 0},
        {"vv", -1, 2, 0},       {"vvv", -1, 3, 0},     {"viga2|l", -1, 0, 0}, {"vi|ga2", -1, 1, 3},
        {"l|v", 3, 1, 0},       {"viga2", 1, 4, 0},    {"viga1", 4, 2, 0},    {" v", -1, 1, 0},
        // A character that fits nothing after a pause leaves no search standing: the "v" at once
        // after it starts afresh (the next name with "v"), not "viga2v".
        {"viga2|xv", -1, 5, 1}, {"viga2|xxv", -1, 5, 2},
    };
    for (const Case& c : cases) {
        TypedSearch search;
        std::int64_t now = 5000;
        int chosen = c.chosen;
        int refused = 0;
        for (const char* k = c.keys; *k; ++k) {
            if (*k == '|') {
                now += TypedSearch::kPause;
                continue;
            }
            // The keys as Windows-1252 codes: the UTF-8 lead byte of "Ã" is its code there.
            const int key = static_cast<unsigned char>(*k);
            if (key == 0xC3)
                ++k;
            if (!search.searches(key, now))
                continue;
            const std::optional<int> asked = search.find(names, chosen, key, now);
            const std::optional<int> found = search.type(names, chosen, key, now);
            EXPECT_EQ(asked, found) << c.keys << ": what it is asked is what it does";
            if (found)
                chosen = *found;
            else
                ++refused;
            now += 10;
        }
        EXPECT_EQ(chosen, c.expected) << c.keys << " from " << c.chosen;
        EXPECT_EQ(refused, c.refused) << c.keys << " from " << c.chosen;
    }
}

// The folder and drive lists search their entries as the file list does: a folder's own name typed
// chooses it, a character that leaves no folder beeps, and Enter opens the folder chosen.
TEST_F(FileListsTest, FolderAndDriveListsTakeTypedNamesAsTheFileListDoes)
{
    OpenForm& f = *form;
    ASSERT_TRUE(f.Dir1.setPath(root.string()));
    ASSERT_TRUE(d.type("FormAbrir.Dir1", "pr"));
    EXPECT_EQ(f.Dir1.list(f.Dir1.listIndex()), (root / "projetos").string());
    ASSERT_TRUE(d.type("FormAbrir.Dir1", "x"));
    EXPECT_EQ(app.beepCount(), 1);
    EXPECT_EQ(f.Dir1.list(f.Dir1.listIndex()), (root / "projetos").string());
    ASSERT_TRUE(d.key("FormAbrir.Dir1", "Enter"));
    EXPECT_EQ(f.Dir1.path(), (root / "projetos").string());
    EXPECT_EQ(f.File1.items(), (std::vector<std::string>{"p1.zrt"}));
    // The folder list was read again: the search starts afresh, without a pause; "/" is the root.
    ASSERT_TRUE(d.type("FormAbrir.Dir1", "/"));
    EXPECT_EQ(f.Dir1.listIndex(), -(f.Dir1.depth() + 1));
    app.clock().advance(TypedSearch::kPause);
    ASSERT_TRUE(d.type("FormAbrir.Dir1", "vigas"));
    EXPECT_EQ(f.Dir1.listIndex(), 0);
    EXPECT_EQ(app.beepCount(), 1);

    // The drives, as they show: "/" and the test's folder.
    const std::string folderName = root.string();
    app.clock().advance(TypedSearch::kPause);
    ASSERT_TRUE(d.type("FormAbrir.Drive1", folderName.substr(0, 3)));
    EXPECT_EQ(f.Drive1.drive(), folderName);
    EXPECT_EQ(f.Dir1.path(), folderName) << "a drive chosen by keys opens as one chosen by the arrows";
    app.clock().advance(TypedSearch::kPause);
    ASSERT_TRUE(d.type("FormAbrir.Drive1", "q"));
    EXPECT_EQ(app.beepCount(), 2);
    EXPECT_EQ(f.Drive1.drive(), folderName);
}

// A file list in a folder without a file refuses every character with a beep.
TEST_F(FileListsTest, AnEmptyFileListBeepsAtACharacter)
{
    OpenForm& f = *form;
    ASSERT_TRUE(f.Dir1.setPath((root / "Arquivo").string()));
    ASSERT_EQ(f.File1.listCount(), 0);
    ASSERT_TRUE(d.type("FormAbrir.File1", "a"));
    EXPECT_EQ(app.beepCount(), 1);
    EXPECT_EQ(f.File1.listIndex(), -1);
}

} // namespace
} // namespace zirta::ui
