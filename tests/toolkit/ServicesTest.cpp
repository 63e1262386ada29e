// Platform services: data directory names, random numbers, decimal separator, registry, text
// metrics, encodings.
#include "toolkit/Encoding.h"
#include "toolkit/Toolkit.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace zirta::ui {
namespace {

// Checks the services that forms rely on but that need no window: path mapping, random numbers,
// locale, registry, text measuring, character conversion and colours. Two value-parameterized
// suites run one body per table row; the other tests build their objects locally, so fake values
// and seeds end with the test. The environment variable is the exception, being shared by the
// whole process, and is put back afterwards.
struct Mapped {
    const char* name;
    const char* expect; // relative to the data directory, or absolute/unchanged when not mapped
    bool mapped;
};

class DataNames : public ::testing::TestWithParam<Mapped> {};

TEST_P(DataNames, FixedFolderMapsIntoTheDataDirectory)
{
    DataDirectory dir;
    dir.setPath("/opt/zirta/share");
    const Mapped& m = GetParam();
    const auto p = dir.resolve(m.name);
    // The expected part of a mapped row must be relative, because joining an absolute path with /
    // would discard the left side.
    if (m.mapped)
        EXPECT_EQ(p, std::filesystem::path("/opt/zirta/share") / m.expect);
    else
        EXPECT_EQ(p, std::filesystem::path(m.expect));
}

// The folder prefix matches in any letter case and with either slash. What follows keeps its case
// and subfolders, with backslashes turned into slashes: "sub\x.txt" becomes "sub/x.txt".
INSTANTIATE_TEST_SUITE_P(Table, DataNames,
                         ::testing::Values(Mapped{"C:/zirta/ajuda/Ajuda5.rtf", "Ajuda5.rtf", true},
                                           Mapped{"C:\\ZIRTA\\AJUDA\\Tipofday.txt", "Tipofday.txt", true},
                                           Mapped{"c:/Zirta/Ajuda/Apresentação.rtf", "Apresentação.rtf", true},
                                           Mapped{"C:\\ZIRTA\\AJUDA\\sub\\x.txt", "sub/x.txt", true},
                                           Mapped{"C:/zirta/outra/x.txt", "C:/zirta/outra/x.txt", false},
                                           Mapped{"dados.zrt", "dados.zrt", false}));

TEST(DataDirectory, EnvironmentComesFirst)
{
    const char* old = std::getenv("ZIRTA_DATA_DIR");
    // Copied at once, since setenv may invalidate the pointer from getenv; afterwards the pointer
    // serves only to tell whether the variable was set.
    const std::string saved = old ? old : "";
    ::setenv("ZIRTA_DATA_DIR", "/tmp/zirta-data-test", 1);
    EXPECT_EQ(DataDirectory::locate(), std::filesystem::path("/tmp/zirta-data-test"));
    ::unsetenv("ZIRTA_DATA_DIR");
    EXPECT_FALSE(DataDirectory::locate().empty()); // the build tree's data directory
    if (old)
        ::setenv("ZIRTA_DATA_DIR", saved.c_str(), 1);
}

TEST(Random, SeededSequencesRepeatAndStayInRange)
{
    Random a, b;
    a.seed(42);
    b.seed(42);
    for (int i = 0; i < 1000; ++i) {
        const double x = a.next();
        EXPECT_EQ(x, b.next());
        EXPECT_GE(x, 0.0);
        EXPECT_LT(x, 1.0);
    }
    // With a fixed seed, randomize restarts the same sequence, so the first draw after each call
    // is equal.
    a.setFixedSeed(7);
    a.randomize();
    const double first = a.next();
    a.randomize();
    EXPECT_EQ(a.next(), first);
    // Queued values come out first, in the order given.
    a.queueValues({0.0, 0.999});
    EXPECT_EQ(a.next(), 0.0);
    EXPECT_EQ(a.next(), 0.999);
}

TEST(Random, ElevenTipsAreAllReachable)
{
    Random r;
    r.seed(1);
    std::vector<int> seen(12, 0);
    // A draw in [0, 1) gives 11 * x + 1 in [1, 12), truncated to 1 through 11: 0.0 gives 1 and
    // 0.999 gives 11. Slot 0 must therefore stay empty.
    for (int i = 0; i < 2000; ++i)
        ++seen[static_cast<std::size_t>(static_cast<int>(11 * r.next() + 1))];
    EXPECT_EQ(seen[0], 0);
    // An even spread puts about 182 of the 2000 draws in each slot, so 100 leaves room, and the
    // fixed seed keeps the counts repeatable.
    for (int k = 1; k <= 11; ++k)
        EXPECT_GT(seen[static_cast<std::size_t>(k)], 100) << k;
}

TEST(Locale, TheSeparatorBelongsToTheProcess)
{
    LocaleSettings l;
    EXPECT_EQ(l.decimalSeparator(), ".");
    EXPECT_TRUE(l.setDecimalSeparator(","));
    EXPECT_EQ(l.decimalSeparator(), ",");
    EXPECT_EQ(l.writes(), 1);
    // Turning readability off makes reads return no value and writes fail as well.
    l.setReadable(false);
    EXPECT_EQ(l.decimalSeparator(), std::nullopt);
    EXPECT_FALSE(l.setDecimalSeparator("."));
}

TEST(Registry, EmptyOnLinuxUnlessAFakeValueIsSet)
{
    Registry r;
    EXPECT_EQ(r.queryString("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO", "PATH"), std::nullopt);
    r.set("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO", "PATH", "C:\\msinfo32.exe");
    EXPECT_EQ(r.queryString("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO", "PATH"), "C:\\msinfo32.exe");
    ProgramLauncher launcher;
    EXPECT_FALSE(launcher.launch("C:\\msinfo32.exe"));
    // The refused launch is still recorded.
    EXPECT_EQ(launcher.requests().size(), 1u);
}

TEST(TextMetrics, ArialWidthsAtAGivenSize)
{
    ArialMetrics m;
    const Font arial8{"Arial", 8};
    // A digit is 1139/2048 em: at 8 pt (160 twips to the em) 88.984375 twips.
    EXPECT_DOUBLE_EQ(m.textWidth(arial8, "0"), 1139.0 * 160 / 2048);
    // Widths add up per character: two glyphs of 455 units give 71.09375 twips.
    EXPECT_DOUBLE_EQ(m.textWidth(arial8, "il"), 2 * 455.0 * 160 / 2048);
    EXPECT_DOUBLE_EQ(m.textWidth(arial8, "ç"), m.textWidth(arial8, "c"));
    EXPECT_DOUBLE_EQ(m.textWidth(arial8, "é"), m.textWidth(arial8, "e"));
    Font bold = arial8;
    bold.bold = true;
    EXPECT_GT(m.textWidth(bold, "b"), m.textWidth(arial8, "b"));
    EXPECT_DOUBLE_EQ(m.averageCharWidth(arial8), 904.0 * 160 / 2048);
    // 2288 units at 160 twips to the em make 178.75 twips.
    EXPECT_DOUBLE_EQ(m.lineHeight(arial8), 2288.0 * 160 / 2048);
    // Another face name measures the same (the renderer maps every face to the compatible one).
    EXPECT_DOUBLE_EQ(m.textWidth(Font{"MS Sans Serif", 8}, "abc"), m.textWidth(arial8, "abc"));
    EXPECT_DOUBLE_EQ(m.textWidth(arial8, ""), 0);
}

struct Code {
    char32_t unicode;
    // -1 marks a character that the code page lacks.
    int cp1252;
};

class Cp1252 : public ::testing::TestWithParam<Code> {};

TEST_P(Cp1252, BothWays)
{
    EXPECT_EQ(unicodeToCp1252(GetParam().unicode), GetParam().cp1252);
    // Without a code there is nothing to convert back, so such rows test one direction only.
    if (GetParam().cp1252 >= 0) {
        EXPECT_EQ(cp1252ToUnicode(GetParam().cp1252), GetParam().unicode);
        // Every character of the code page has a width of its own in the table.
        EXPECT_GT(ArialMetrics::advance(GetParam().unicode, false), 0);
    }
}

// For 'ç' and 'Ã' the code equals the Unicode number; '€', '—' and '“' sit between 0x80 and 0x9F,
// where the two differ.
INSTANTIATE_TEST_SUITE_P(Table, Cp1252,
                         ::testing::Values(Code{U'a', 97}, Code{U'.', 46}, Code{U'\b', 8}, Code{U'ç', 0xE7},
                                           Code{U'Ã', 0xC3}, Code{U'€', 0x80}, Code{U'—', 0x97},
                                           Code{U'“', 0x93}, Code{U'Ω', -1}, Code{U'中', -1}));

TEST(Encoding, Utf8RoundTripAndBrokenBytes)
{
    const std::string s = "Denominação: €5 中";
    EXPECT_EQ(utf32ToUtf8(utf8ToUtf32(s)), s);
    // Counts characters: the string takes 23 bytes in UTF-8.
    EXPECT_EQ(utf8Length(s), 17u);
    EXPECT_EQ(utf8ToUtf32("a\xC3"), std::u32string(U"a\uFFFD"));
    // The literal is split because 'b' is a hex digit and would otherwise join the escape.
    EXPECT_EQ(utf8ToUtf32("\xFF" "b"), std::u32string(U"\uFFFDb"));
}

TEST(Colors, ClassicLongs)
{
    // Red is the lowest byte and blue the third, so (255, 128, 128) becomes 0x8080FF.
    EXPECT_EQ(rgb(255, 128, 128), 0x8080FFu);
    EXPECT_EQ(redOf(0x00FF8080), 0x80);
    EXPECT_EQ(blueOf(0x00FF8080), 0xFF);
    EXPECT_TRUE(isSystemColor(colors::buttonFace));
    EXPECT_EQ(resolveColor(colors::windowBackground), colors::white);
    // A plain colour passes through unchanged.
    EXPECT_EQ(resolveColor(0x00C0FFFF), 0xC0FFFFu);
}

} // namespace
} // namespace zirta::ui
