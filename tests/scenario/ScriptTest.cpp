/*
 * Checks how scenario text becomes steps. splitWords is given single lines: a table of accepted
 * lines with their expected words, then refused lines with the message it leaves in its second
 * argument. parseScript is given whole texts and must return numbered steps, the line count and,
 * where a line cannot be read, the error that stopped it.
 */
#include "scenario/Script.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace zirta::scenario {
namespace {

using Words = std::vector<std::string>;

struct SplitCase {
    const char* line;
    Words words;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// SplitCase; a failing case is then named by its line.
void PrintTo(const SplitCase& c, std::ostream* os) { *os << c.line; }

class SplitWords : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitWords, GivesTheWordsOfALine)
{
    const SplitCase& c = GetParam();
    std::string why;
    const auto words = splitWords(c.line, &why);
    // ASSERT, because the next line dereferences the optional.
    ASSERT_TRUE(words.has_value()) << why;
    EXPECT_EQ(*words, c.words);
}

// The compiler removes one level of escapes first: "a\\tb" reaches splitWords as a backslash and a
// t, which it turns into a tab.
INSTANTIATE_TEST_SUITE_P(
    Cases, SplitWords,
    ::testing::Values(
        SplitCase{"expect Form7.Text6 \"12.5\"", {"expect", "Form7.Text6", "12.5"}},
        SplitCase{"  menu   \"Vigas\"\t\"Esforço cortante\"  ", {"menu", "Vigas", "Esforço cortante"}},
        SplitCase{"type W.C \"a \\\"b\\\" c\"", {"type", "W.C", "a \"b\" c"}},
        SplitCase{"type W.C \"C:\\\\ZIRTA\\\\x\"", {"type", "W.C", "C:\\ZIRTA\\x"}},
        SplitCase{"expect-print W.C \"a\\tb\"", {"expect-print", "W.C", "a\tb"}},
        // A backslash before any other character stays as it is.
        SplitCase{"type W.C \"a\\nb\\q\"", {"type", "W.C", "a\\nb\\q"}},
        SplitCase{"expect W.C \"\"", {"expect", "W.C", ""}},
        SplitCase{"expect W.C \"#1\"", {"expect", "W.C", "#1"}},
        // An unquoted word starting with "#" begins a comment; inside a word it is a character.
        SplitCase{"click W.C # the OK button", {"click", "W.C"}},
        SplitCase{"type W.C a#b", {"type", "W.C", "a#b"}},
        SplitCase{"type W.C a\"b", {"type", "W.C", "a\"b"}},
        SplitCase{"advance 1800", {"advance", "1800"}},
        SplitCase{"", {}}));

TEST(SplitWordsErrors, QuoteLeftOpenOrGluedToTextIsRefusedWithTheColumn)
{
    std::string why;
    EXPECT_FALSE(splitWords("type W.C \"abc", &why));
    // Columns count from 1: "type W.C " fills nine, so the quote stands at column 10.
    EXPECT_EQ(why, "the quote opened at column 10 is not closed");
    EXPECT_FALSE(splitWords("type W.C \"ab\\\"", &why)) << "an escaped quote does not close the word";
    EXPECT_FALSE(splitWords("type W.C \"ab\"cd", &why));
    EXPECT_EQ(why, "a blank must follow the closing quote at column 13");
}

TEST(ParseScript, KeepsLineNumbersAcrossCommentsBlankLinesAndCrLf)
{
    // The byte order mark has to be dropped before the first line is read, or the "#" would stand
    // inside a word and the line would become a step.
    const std::string text = "\xEF\xBB\xBF# a scenario\r\n"
                             "\r\n"
                             "start\r\n"
                             "   # indented comment\n"
                             "\t\n"
                             "  type Form7.Text1 \"25\"  \n"
                             "expect-msg \"Ação\"";
    const Script s = parseScript(text, "x.scn");
    ASSERT_FALSE(s.error);
    ASSERT_EQ(s.steps.size(), 3u);
    EXPECT_EQ(s.steps[0].line, 3);
    EXPECT_EQ(s.steps[0].words, Words{"start"});
    EXPECT_EQ(s.steps[1].line, 6);
    // The step's text loses its surrounding blanks but keeps its quotes; only the words are
    // unquoted.
    EXPECT_EQ(s.steps[1].text, "type Form7.Text1 \"25\"");
    EXPECT_EQ(s.steps[1].words, (Words{"type", "Form7.Text1", "25"}));
    EXPECT_EQ(s.steps[1].argc(), 2u);
    EXPECT_EQ(s.steps[1].arg(2), "25");
    // argc leaves out the step's name, and an argument past the last reads as empty.
    EXPECT_EQ(s.steps[1].arg(3), "");
    EXPECT_EQ(s.steps[2].line, 7);
    EXPECT_EQ(s.steps[2].words, (Words{"expect-msg", "Ação"}));
    EXPECT_EQ(s.steps[2].file, "x.scn");
    EXPECT_EQ(s.lineCount, 7);
}

TEST(ParseScript, StopsAtTheFirstLineThatCannotBeRead)
{
    const Script s = parseScript("start\nexpect W.C \"open\nexpect W.C \"also open\n", "y.scn");
    ASSERT_TRUE(s.error);
    EXPECT_EQ(s.error->line, 2);
    EXPECT_EQ(s.error->text, "expect W.C \"open");
    EXPECT_EQ(s.steps.size(), 1u);
}

TEST(ParseScript, AFileOfCommentsHasNoSteps)
{
    const Script s = parseScript("# only\n\n#comments\n", "z.scn");
    EXPECT_FALSE(s.error);
    EXPECT_TRUE(s.steps.empty());
    EXPECT_EQ(s.lineCount, 3);
}

} // namespace
} // namespace zirta::scenario
