// Sequential files: the Write # record text, Input # fields, Line Input #, Print #, round trips
// through real files, end of file and the failures returned as values.

#include "toolkit/SequentialFile.h"

#include "toolkit/TextDecoding.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace zirta::ui {
namespace {

// Exercises the sequential-file reader and writer both on text in memory and on real files in a
// scratch directory. Tables pair inputs with expected text or fields, so a change of format shows
// up as a failing row. The file tests write through a SequentialWriter, close it, then either
// compare the raw bytes or read the fields back with a SequentialReader. Outcomes come back as
// FileStatus values and the data through a reference argument, so the status is checked before the
// value.
std::string fileBytes(const fs::path& p)
{
    // A file that cannot be opened also gives an empty string, because nothing is inserted into
    // the stream.
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

class SequentialFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id and the test name keep runs side by side out of each other's files.
        dir = fs::temp_directory_path() /
              ("zirta-seq-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an earlier run with the same process id may have left; a missing path is no
        // error here.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
};

TEST(WriteRecordTest, FieldsAsTheClassicWriteWritesThem)
{
    struct Case {
        std::vector<WriteItem> items;
        std::string text;
    };
    // Text is quoted and an inner quote doubled, while numbers stand bare with a decimal point,
    // and negative zero loses its sign. The record carries no line end, so an empty list gives an
    // empty string.
    const std::vector<Case> cases = {
        {{"Form9"}, "\"Form9\""},
        {{"a,b", "c"}, "\"a,b\",\"c\""},
        {{12.5, -0.45, 3, 0}, "12.5,-0.45,3,0"},
        {{"", " ", "  dois  "}, "\"\",\" \",\"  dois  \""},
        {{"diga \"sim\""}, "\"diga \"\"sim\"\"\""},
        {{"Área útil ação"}, "\"Área útil ação\""},
        {{1e-20, 123456789012345.0, -0.0}, "1E-20,123456789012345,0"},
        {{}, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(writeRecord(c.items), c.text);
}

TEST(InputTest, FieldsAsTheClassicInputReadsThem)
{
    struct Case {
        std::string file;
        std::vector<std::string> fields; // then the next read is past the end
    };
    // A line end closes a field just as a comma does, so "a," before a line end yields "a" and
    // then an empty field. A line end after the last field adds no further one, and blanks alone
    // up to the end of the file are not a field.
    const std::vector<Case> cases = {
        {"\"Form9\"\r\n", {"Form9"}},
        {"  \"ZIRTA\" ,x\r\n", {"ZIRTA", "x"}},                       // blanks around a quoted field
        {"\"a,b\",c d ,  e\r\n", {"a,b", "c d", "e"}},               // unquoted: trailing blanks dropped
        {"\"abc\"def,g\n", {"abc", "g"}},                            // text after the closing quote passed over
        {"\"diz \"\"oi\"\"\",fim", {"diz \"oi\"", "fim"}},            // doubled quote is one quote
        {"\"linha 1\r\nlinha 2\"\r\n", {"linha 1\r\nlinha 2"}},       // line ends inside quotes belong to the text
        {"a,,b\r\n", {"a", "", "b"}},                                // empty field
        {"a,\r\nb\r\n", {"a", "", "b"}},                             // a comma before the line end
        {"a\rb\nc", {"a", "b", "c"}},                                // CR or LF alone end a line
        {"\"sem fim", {"sem fim"}},                                  // unterminated quote: the rest
        {"\"x\"\r\n\r\n\"y\"\r\n", {"x", "", "y"}},                  // an empty line is an empty field
        {"", {}},
        {"   ", {}},
    };
    for (const Case& c : cases) {
        SequentialReader in;
        in.openText(c.file);
        for (const std::string& expected : c.fields) {
            // The placeholder tells a stored empty field from a variable the read never touched.
            std::string field = "?";
            ASSERT_EQ(in.input(field), FileStatus::Ok) << c.file;
            EXPECT_EQ(field, expected) << c.file;
        }
        // A read past the end must leave the caller's variable as it was.
        std::string after = "kept";
        EXPECT_EQ(in.input(after), FileStatus::PastEnd) << c.file;
        EXPECT_EQ(after, "kept");
    }
}

TEST(InputTest, NumbersEndOfFileAndLines)
{
    SequentialReader in;
    // A numeric read takes the leading number of a field, quoted or not: " 7.25" gives 7.25, "2 x"
    // gives 2, and "abc" gives 0 with status Ok. The sixth read also consumes the line end, so the
    // next lineInput starts at "linha livre".
    in.openText("3,12.5,\" 7.25\",abc,-1E+3, 2 x\r\nlinha livre, com vírgula\r\n\r\núltima");
    double n = -1;
    std::vector<double> numbers;
    for (int k = 0; k < 6; ++k) {
        ASSERT_EQ(in.input(n), FileStatus::Ok);
        numbers.push_back(n);
    }
    EXPECT_EQ(numbers, (std::vector<double>{3, 12.5, 7.25, 0, -1000, 2}));
    EXPECT_FALSE(in.eof());
    std::string line;
    ASSERT_EQ(in.lineInput(line), FileStatus::Ok);
    EXPECT_EQ(line, "linha livre, com vírgula");
    ASSERT_EQ(in.lineInput(line), FileStatus::Ok);
    EXPECT_EQ(line, "");
    ASSERT_EQ(in.lineInput(line), FileStatus::Ok);
    // The last line needs no line end to be returned.
    EXPECT_EQ(line, "última");
    EXPECT_TRUE(in.eof());
    EXPECT_EQ(in.lineInput(line), FileStatus::PastEnd);
    EXPECT_EQ(in.input(n), FileStatus::PastEnd);
    // Still the 2 read from "2 x", since the failed read stored nothing.
    EXPECT_EQ(n, 2);

    in.close();
    // A closed reader reports end of file, yet its reads answer NotOpen and not PastEnd.
    EXPECT_TRUE(in.eof());
    EXPECT_EQ(in.input(line), FileStatus::NotOpen);
    EXPECT_EQ(in.lineInput(line), FileStatus::NotOpen);
}

TEST_F(SequentialFileTest, RoundTripThroughAFile)
{
    const fs::path p = dir / "viga.zrt";
    // Commas, quotes, line ends and outer blanks would each split or trim a field if quoting
    // failed.
    const std::vector<std::string> texts = {
        "Form9", "", " ", "  com brancos  ", "a,b,c", "diga \"sim\" e \"não\"", "\"", "ação coração Área",
        "€ e ½", "vírgula, aspas \" e fim,", "várias\r\nlinhas"};
    // Compared exactly after reading, so the written digits must identify the same double, as for
    // 0.1.
    const std::vector<double> numbers = {0, 12.5, -0.45, 3, 1e-20, 123456789012345.0, -2.5e21, 0.1};
    {
        SequentialWriter out;
        ASSERT_EQ(out.open(p), FileStatus::Ok);
        ASSERT_EQ(out.write({"Form9"}), FileStatus::Ok); // the key line
        // The 1 after each text acts as a marker: if a text ends too early or too late, the next
        // numeric read no longer finds it.
        for (const std::string& t : texts)
            ASSERT_EQ(out.write({t, 1}), FileStatus::Ok);
        std::vector<WriteItem> row(numbers.begin(), numbers.end());
        ASSERT_EQ(out.write(row), FileStatus::Ok);
        ASSERT_EQ(out.close(), FileStatus::Ok);
    }
    // Nine bytes: two quotes, five letters, CR and LF.
    EXPECT_EQ(fileBytes(p).substr(0, 9), "\"Form9\"\r\n");
    EXPECT_TRUE(isValidUtf8(fileBytes(p)));

    SequentialReader in;
    ASSERT_EQ(in.open(p), FileStatus::Ok);
    std::string key;
    ASSERT_EQ(in.input(key), FileStatus::Ok);
    EXPECT_EQ(key, "Form9");
    for (const std::string& t : texts) {
        std::string field;
        double one = 0;
        ASSERT_EQ(in.input(field), FileStatus::Ok);
        EXPECT_EQ(field, t);
        ASSERT_EQ(in.input(one), FileStatus::Ok) << t;
        EXPECT_EQ(one, 1) << t;
    }
    for (double x : numbers) {
        double read = -99;
        ASSERT_EQ(in.input(read), FileStatus::Ok);
        EXPECT_EQ(read, x);
    }
    EXPECT_TRUE(in.eof());
}

TEST_F(SequentialFileTest, PrintAndAppend)
{
    const fs::path p = dir / "lista.txt";
    SequentialWriter out;
    ASSERT_EQ(out.open(p), FileStatus::Ok);
    // "b=", " 20 " and "cm" fill columns 1 to 8, so tab(12) adds three blanks and "h=" starts in
    // column 12.
    ASSERT_EQ(out.print({"b=", num(" 20 "), "cm", tab(12), "h=", spc(2), "50"}), FileStatus::Ok);
    ASSERT_EQ(out.print({"longo demais", tab(5), "x"}), FileStatus::Ok); // past column 5: next line
    // Leaves the line open, so the next print carries on right after the trailing blank.
    ASSERT_EQ(out.print({"sem fim "}, /*continues=*/true), FileStatus::Ok);
    ASSERT_EQ(out.print({"continua"}), FileStatus::Ok);
    ASSERT_EQ(out.print({}), FileStatus::Ok);
    // "ação" is four characters but six bytes: counted in characters, tab(6) adds one blank, while
    // a byte count would already be past column 6 and break the line.
    ASSERT_EQ(out.print({"ação", tab(6), "|"}), FileStatus::Ok); // columns count characters
    ASSERT_EQ(out.close(), FileStatus::Ok);
    EXPECT_EQ(fileBytes(p), "b= 20 cm   h=  50\r\n"
                            "longo demais\r\n    x\r\n"
                            "sem fim continua\r\n"
                            "\r\n"
                            "ação |\r\n");

    // The same writer can be opened again once closed.
    ASSERT_EQ(out.open(p, SequentialWriter::Mode::Append), FileStatus::Ok);
    ASSERT_EQ(out.write({"mais", 1}), FileStatus::Ok);
    ASSERT_EQ(out.close(), FileStatus::Ok);
    EXPECT_EQ(fileBytes(p).substr(fileBytes(p).size() - 10), "\"mais\",1\r\n");

    ASSERT_EQ(out.open(p), FileStatus::Ok); // Output empties the file
    ASSERT_EQ(out.close(), FileStatus::Ok);
    EXPECT_EQ(fileBytes(p), "");
    EXPECT_EQ(out.close(), FileStatus::NotOpen);
    EXPECT_EQ(out.write({"x"}), FileStatus::NotOpen);
}

TEST_F(SequentialFileTest, FailuresAreReturned)
{
    SequentialReader in;
    EXPECT_EQ(in.open(dir / "nao-existe.zrt"), FileStatus::NotFound);
    EXPECT_FALSE(in.isOpen());
    // A directory exists, so the answer differs from the one for a missing name.
    EXPECT_EQ(in.open(dir), FileStatus::Unreadable);
    SequentialWriter out;
    // The missing parent folder is not created on the way.
    EXPECT_EQ(out.open(dir / "sem-pasta" / "x.zrt"), FileStatus::CannotWrite);
    EXPECT_EQ(out.open(dir), FileStatus::CannotWrite);
    EXPECT_FALSE(out.isOpen());
    EXPECT_EQ(describe(FileStatus::PastEnd), "read past the end of the file");

    // An empty file: the first field is past the end.
    std::ofstream(dir / "vazio.zrt").close();
    ASSERT_EQ(in.open(dir / "vazio.zrt"), FileStatus::Ok);
    EXPECT_TRUE(in.eof());
    std::string key;
    EXPECT_EQ(in.input(key), FileStatus::PastEnd);
}

TEST_F(SequentialFileTest, OlderFilesInWindows1252)
{
    const fs::path tips = dir / "Tipofday.txt";
    // The temporary stream is destroyed at the end of the statement, which flushes and closes the
    // file before the reader opens it. Neither high byte is valid UTF-8 where it stands, so the
    // text must be taken as Windows-1252.
    std::ofstream(tips, std::ios::binary) << "\"Use a v\xedrgula, se quiser.\"\r\n\"Dica \xe7\"\r\n";
    SequentialReader in;
    ASSERT_EQ(in.open(tips), FileStatus::Ok);
    std::string a, b;
    ASSERT_EQ(in.input(a), FileStatus::Ok);
    ASSERT_EQ(in.input(b), FileStatus::Ok);
    EXPECT_EQ(a, "Use a vírgula, se quiser.");
    EXPECT_EQ(b, "Dica ç");
    EXPECT_TRUE(in.eof());

    // A UTF-8 byte-order mark is not part of the first field.
    std::ofstream(tips, std::ios::binary) << "\xEF\xBB\xBF\"Form9\"\r\n";
    // The reader is still open on the earlier content; opening again starts over with the new
    // file.
    ASSERT_EQ(in.open(tips), FileStatus::Ok);
    ASSERT_EQ(in.input(a), FileStatus::Ok);
    EXPECT_EQ(a, "Form9");
}

TEST(TextDecodingTest, Utf8Validity)
{
    struct Case {
        const char* bytes;
        bool valid;
    };
    // Well-placed lead and continuation bytes are not enough: overlong forms, surrogates and
    // values beyond U+10FFFF must be refused too.
    const std::vector<Case> cases = {
        {"", true},           {"ascii", true},       {"a\xC3\xA7\xC3\xA3o", true}, {"\xE2\x82\xAC", true},
        {"\xF0\x9F\x98\x80", true}, {"\xE7", false},  {"\xC3", false},              {"\xC0\xAF", false},
        {"\xE0\x80\xAF", false},    {"\xED\xA0\x80", false}, {"\xF4\x90\x80\x80", false}, {"\x80", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(isValidUtf8(c.bytes), c.valid) << c.bytes;
    EXPECT_EQ(decodeTextBytes("\xe7\xe3o \x80"), "ção €");
}

} // namespace
} // namespace zirta::ui
