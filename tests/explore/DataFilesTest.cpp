// Damaged data files of the random user: each kind of damage changes what it says and keeps the
// rest, and the key of a data file is read only from a whole key line.
#include "explore/DataFiles.h"
#include "explore/RecordedUses.h"
#include "explore/TextChecks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <numeric>

namespace zirta::explore {
namespace {

const std::string kFile = "\"Form34\"\r\n\"1\",\"2\"\r\n\" 12\",\"50000\"\r\n3,\"-7.5\"\r\n";
const std::string kOther = "\"Form32\"\r\n\"4\"\r\n";

std::size_t lineCount(const std::string& s) { return static_cast<std::size_t>(std::count(s.begin(), s.end(), '\n')); }

TEST(ExplorerDataFiles, EachDamageChangesWhatItSays)
{
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        std::mt19937_64 rng(seed);
        EXPECT_EQ(damaged(kFile, kOther, Damage::None, rng), kFile);
        EXPECT_EQ(damaged(kFile, kOther, Damage::Empty, rng), "");
        EXPECT_EQ(damaged(kFile, kOther, Damage::OtherModule, rng), kOther);

        const std::string cut = damaged(kFile, kOther, Damage::CutShort, rng);
        EXPECT_FALSE(cut.empty());
        EXPECT_LT(cut.size(), kFile.size());
        EXPECT_EQ(kFile.rfind(cut, 0), 0u) << cut;

        const std::string flipped = damaged(kFile, kOther, Damage::FlipBytes, rng);
        EXPECT_EQ(flipped.size(), kFile.size());
        const auto changed = std::inner_product(flipped.begin(), flipped.end(), kFile.begin(), 0, std::plus<>(),
                                                [](char a, char b) { return a != b ? 1 : 0; });
        EXPECT_LE(changed, 3) << flipped;

        // Records left out or repeated: never the key line.
        const std::string removed = damaged(kFile, kOther, Damage::RemoveLine, rng);
        EXPECT_EQ(lineCount(removed), lineCount(kFile) - 1);
        EXPECT_EQ(dataFileKey(removed), "Form34");
        const std::string repeated = damaged(kFile, kOther, Damage::RepeatLine, rng);
        EXPECT_EQ(lineCount(repeated), lineCount(kFile) + 1);
        EXPECT_EQ(dataFileKey(repeated), "Form34");

        // One field replaced, the key and the line ends kept.
        for (Damage d : {Damage::ReplaceNumber, Damage::RaiseCount}) {
            const std::string s = damaged(kFile, kOther, d, rng);
            EXPECT_NE(s, kFile);
            EXPECT_EQ(lineCount(s), lineCount(kFile));
            EXPECT_EQ(dataFileKey(s), "Form34");
        }
    }
    // Raised counts are whole numbers larger than before.
    std::mt19937_64 rng(3);
    const std::string small = "\"Form33\"\r\n4\r\n";
    const std::string raised = damaged(small, "", Damage::RaiseCount, rng);
    EXPECT_GT(std::stol(raised.substr(10)), 4) << raised;
    // Nothing to change: the file is cut short instead.
    const std::string keyOnly = "\"Form40\"\r\n";
    for (Damage d : {Damage::ReplaceNumber, Damage::RaiseCount, Damage::RemoveLine}) {
        const std::string s = damaged(keyOnly, "", d, rng);
        EXPECT_LT(s.size(), keyOnly.size());
    }
}

// A replaced number is now and then beyond the range of numbers, the largest decade or the
// smallest number above zero, in any number field: what only a file brings to the windows.
TEST(ExplorerDataFiles, ReplacedNumbersReachBeyondTheRange)
{
    std::map<std::string, int> seen;
    for (std::uint64_t seed = 1; seed <= 400; ++seed) {
        std::mt19937_64 rng(seed);
        for (const std::string& t : fileFieldTexts(damaged(kFile, kOther, Damage::ReplaceNumber, rng)))
            ++seen[t];
    }
    for (const char* t : {"1E+309", "-1E+309", "1E+308", "4.9E-324"})
        EXPECT_GT(seen[t], 10) << t;
}

TEST(ExplorerDataFiles, KeysAndBytes)
{
    const struct {
        const char* content;
        const char* key;
    } cases[] = {
        {"\"Form34\"\r\n1\r\n", "Form34"},
        {"\"Form24f\"\r\n", "Form24f"},
        {"\"Form34\"\n", ""},  // a line end that is not CR LF
        {"Form34\r\n", ""},     // not in quotes
        {"\"Form34", ""},       // cut short
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(dataFileKey(c.content), c.key) << c.content;

    EXPECT_EQ(hexBytes(""), "-");
    EXPECT_EQ(hexBytes("\"A\"\r\n"), "2241220d0a");
    EXPECT_EQ(hexBytes("\xff\x80"), "ff80");
}

TEST(ExplorerDataFiles, DifferencesOfWindowTexts)
{
    const WindowTexts a{{"Form34.Text3", "1"}, {"Form34b.Grade1[1,1]", " 12"}};
    EXPECT_FALSE(firstDifference(a, a));
    WindowTexts b = a;
    b["Form34.Text3"] = "2";
    EXPECT_EQ(firstDifference(a, b).value_or(""), "Form34.Text3 changed from \"1\" to \"2\"");
    b = a;
    b.erase("Form34b.Grade1[1,1]");
    EXPECT_EQ(firstDifference(a, b).value_or(""), "Form34b.Grade1[1,1] (\" 12\") went away");
    b = a;
    b["Form34c"] = "Cargas";
    EXPECT_EQ(firstDifference(a, b).value_or(""), "Form34c appeared (\"Cargas\")");
}

// ---------------------------------------------------------------------------------------------
TEST(ExplorerRecordedUses, StepsWithoutChecksInNameOrder)
{
    const auto folder = std::filesystem::temp_directory_path() / "zirta-explore-recorded-uses-test";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder / "b");
    std::ofstream(folder / "b" / "one.scn") << "# a comment\nstart\nmenu \"Vigas\" \"Esforços\"\n"
                                               "expect Form34.Text3 \"\"\ntype Form34.Text3 \"1 2\"\nexpect-no-msg\n";
    std::ofstream(folder / "a.scn") << "start dialog\n";
    std::ofstream(folder / "c.scn") << "expect-no-msg\n";          // nothing but checks
    std::ofstream(folder / "d.scn") << "start\ntype \"open quote\n"; // cannot be read
    std::ofstream(folder / "notes.txt") << "start\n";
    // Cut before the first step a user cannot take (a test window of the scenario tool), and
    // before the answer queued for a dialog that the cut leaves unopened.
    std::ofstream(folder / "e.scn") << "start\nwrite-file x.zrt 2231220d0a\nclick Form34.Command3\n"
                                       "file open x.zrt\nshow TesteArquivos\ntype TesteArquivos.Text1 \"1\"\n"
                                       "close TesteArquivos\nclick Form34.Command3\n";
    std::ofstream(folder / "f.scn") << "start\nclick TesteEntrada.Command1\nclick Form34.Command3\n";
    std::ofstream(folder / "g.scn") << "show TesteEntrada\nstart\n"; // the program is never started
    const auto uses = readRecordedUses(folder);
    std::filesystem::remove_all(folder);
    ASSERT_EQ(uses.size(), 4u);
    EXPECT_EQ(uses[0].name, "a.scn");
    EXPECT_EQ(uses[0].steps, std::vector<std::string>{"start dialog"});
    EXPECT_EQ(uses[1].name, "b/one.scn");
    EXPECT_EQ(uses[1].steps,
              (std::vector<std::string>{"start", "menu \"Vigas\" \"Esforços\"", "type Form34.Text3 \"1 2\""}));
    EXPECT_EQ(uses[2].name, "e.scn");
    EXPECT_EQ(uses[2].steps,
              (std::vector<std::string>{"start", "write-file x.zrt 2231220d0a", "click Form34.Command3"}));
    EXPECT_EQ(uses[3].name, "f.scn");
    EXPECT_EQ(uses[3].steps, std::vector<std::string>{"start"});
}

TEST(ExplorerRecordedUses, MutationsChangeOnlyTheTypedText)
{
    std::size_t changed = 0;
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        std::mt19937_64 rng(seed);
        const std::string m = mutateStep("type Form5.Text3 \"12.5\"", rng);
        ASSERT_EQ(m.rfind("type Form5.Text3 ", 0), 0u) << m;
        changed += m != "type Form5.Text3 \"12.5\"" && m != "type Form5.Text3 12.5";
        EXPECT_EQ(mutateStep("click Form5.Command1", rng), "click Form5.Command1");
        EXPECT_EQ(mutateStep("menu \"Vigas\" \"Esforços\"", rng), "menu \"Vigas\" \"Esforços\"");
        // A word with blanks stays one word.
        EXPECT_NE(mutateTyped("Viga V1", rng), "Viga V1");
    }
    EXPECT_EQ(changed, 200u);
}

} // namespace
} // namespace zirta::explore
