// The rich-text reader and the viewer control: styled paragraphs from RTF, Windows-1252 and
// Unicode escapes, skipped destinations, files that are missing or plain text.

#include "toolkit/RichTextBox.h"

#include "toolkit/Toolkit.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zirta::ui {
namespace {

const std::filesystem::path dataDir = std::filesystem::path(ZIRTA_SOURCE_DIR) / "tests/toolkit/data";

TEST(RichTextTest, PlainTextOfEscapesBreaksAndSkippedGroups)
{
    struct Case {
        const char* rtf;
        const char* text;
    };
    const std::vector<Case> cases = {
        {R"({\rtf1\ansi Ol\'e1, cora\'e7\'e3o\par})", "Olá, coração"},
        {R"({\rtf1 a\par b\par\par c})", "a\nb\n\nc"},                    // last paragraph without \par
        {R"({\rtf1 um\line dois\tab tr\^es})", "um\ndois\ttres"},        // unknown symbol dropped
        {R"({\rtf1 \{chaves\}\\ barra})", "{chaves}\\ barra"},
        {R"({\rtf1\uc1 \u231?\u227?o \u8364\'80})", "ção €"},               // fallbacks dropped
        {R"({\rtf1\uc2 x\u-3913??y})", "x\xEF\x82\xB7y"},                     // negative: U+F0B7; two fallbacks
        {R"({\rtf1\uc1 \u-10179?\u-8704?})", "\xF0\x9F\x98\x80"},           // surrogate pair: U+1F600
        {R"({\rtf1 {\*\unknown ignorado}vis\'edvel{\*\bkmkstart m}})", "visível"},
        {R"({\rtf1{\info{\title T\'edtulo}}{\stylesheet{\s0 Normal;}}texto})", "texto"},
        {R"({\rtf1{\field{\*\fldinst HYPERLINK "x"}{\fldrslt liga\'e7\'e3o}}})", "ligação"},
        {R"({\rtf1 a{\pict\picw10 89504e47}b\bin3 {}}c})", "abc"},
        {R"({\rtf1 um\~dois\emdash tr\'eas \ldblquote q\rdblquote})", "um\xC2\xA0" "dois\xE2\x80\x94" "três \xE2\x80\x9Cq\xE2\x80\x9D"},
        {R"({\rtf1 a\
b})", "a\nb"},                                                                // backslash + line end
        {"{\\rtf1 linha\r\n quebrada}", "linha quebrada"},                      // file line ends are not text
        {R"({\rtf1 }}} sobra {)", " sobra "},                                   // unbalanced braces tolerated
        {R"({\rtf1 bytes \'e7)", "bytes ç"},                                    // cut short
        {"{\\rtf1 cru \xe9}", "cru é"},                                         // stray 8-bit byte: Windows-1252
    };
    for (const Case& c : cases)
        EXPECT_EQ(parseRichText(c.rtf).text(), c.text) << c.rtf;
}

TEST(RichTextTest, CharacterPropertiesFollowGroupsAndPlain)
{
    const RichDocument doc = parseRichText(
        R"({\rtf1{\fonttbl{\f0 Arial;}{\f1 Courier New;}}{\colortbl;\red0\green128\blue0;})"
        R"(\f0\fs20 n{\b negrito {\i ambos}}\ul sub\ulnone\cf1 verde\plain\f1 fixo\fs30\b0 x})");
    ASSERT_EQ(doc.paragraphs.size(), 1u);
    const auto& runs = doc.paragraphs[0].runs;
    ASSERT_EQ(runs.size(), 7u);
    struct Expect {
        const char* text;
        bool bold, italic, underline;
        double size;
        const char* font;
        std::optional<Color> color;
    };
    const std::vector<Expect> expected = {
        {"n", false, false, false, 10, "Arial", std::nullopt},
        {"negrito ", true, false, false, 10, "Arial", std::nullopt},
        {"ambos", true, true, false, 10, "Arial", std::nullopt},
        {"sub", false, false, true, 10, "Arial", std::nullopt},
        {"verde", false, false, false, 10, "Arial", rgb(0, 128, 0)},
        {"fixo", false, false, false, 12, "Courier New", std::nullopt}, // \plain: 12 pt, automatic colour
        {"x", false, false, false, 15, "Courier New", std::nullopt},
    };
    for (std::size_t k = 0; k < expected.size(); ++k) {
        const Expect& e = expected[k];
        EXPECT_EQ(runs[k].text, e.text);
        EXPECT_EQ(runs[k].bold, e.bold) << e.text;
        EXPECT_EQ(runs[k].italic, e.italic) << e.text;
        EXPECT_EQ(runs[k].underline, e.underline) << e.text;
        EXPECT_EQ(runs[k].fontSize, e.size) << e.text;
        EXPECT_EQ(runs[k].fontName, e.font) << e.text;
        EXPECT_EQ(runs[k].color, e.color) << e.text;
    }
}

TEST(RichTextTest, HelpPageFixture)
{
    const auto doc = readRichTextFile(dataDir / "ajuda_simples.rtf");
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->text(), "VERIFICAÇÃO DE SEÇÕES\n"
                           "A seção é verificada com camadas de barras:\nAs e d.\n"
                           "\tfck em MPa; Es em GPa.\n"
                           "Fim.");
    ASSERT_EQ(doc->paragraphs.size(), 4u);
    const RichParagraph& title = doc->paragraphs[0];
    EXPECT_EQ(title.alignment, ParagraphAlignment::Center);
    ASSERT_EQ(title.runs.size(), 1u);
    EXPECT_TRUE(title.runs[0].bold);
    EXPECT_EQ(title.runs[0].fontSize, 14);
    EXPECT_EQ(title.runs[0].fontName, "Times New Roman"); // the panose group is not part of the name

    const RichParagraph& body = doc->paragraphs[1];
    EXPECT_EQ(body.alignment, ParagraphAlignment::Left);
    EXPECT_EQ(body.leftIndent, 360);
    EXPECT_EQ(body.firstLineIndent, -360);
    ASSERT_EQ(body.runs.size(), 3u);
    EXPECT_EQ(body.runs[1].text, "camadas");
    EXPECT_TRUE(body.runs[1].italic);
    EXPECT_FALSE(body.runs[0].bold);
    EXPECT_EQ(body.runs[0].fontName, "Arial");

    const RichParagraph& units = doc->paragraphs[2];
    EXPECT_EQ(units.leftIndent, 0); // \pard resets the indents
    std::vector<std::pair<std::string, std::optional<Color>>> coloured;
    for (const RichRun& r : units.runs)
        if (r.color)
            coloured.emplace_back(r.text, r.color);
    EXPECT_EQ(coloured, (std::vector<std::pair<std::string, std::optional<Color>>>{
                            {"MPa", rgb(255, 0, 0)}, {"Es", rgb(0, 0, 128)}}));
    EXPECT_EQ(units.runs[1].text, "fck");
    EXPECT_TRUE(units.runs[1].underline);
}

TEST(RichTextTest, PlainTextFilesAndMissingFiles)
{
    const auto doc = readRichTextFile(dataDir / "texto_cp1252.txt");
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->text(), "Dica de teste\nSegunda linha com acentuação");
    EXPECT_FALSE(readRichTextFile(dataDir / "nao_existe.rtf"));
    EXPECT_FALSE(readRichTextFile(dataDir)); // a folder is not a document

    EXPECT_EQ(plainTextDocument("a\r\nb\rc\n\nd\n").text(), "a\nb\nc\n\nd");
    EXPECT_EQ(plainTextDocument("").paragraphs.size(), 0u);
    EXPECT_EQ(plainTextDocument("\xEF\xBB\xBFUTF-8 já").text(), "UTF-8 já");
}

class ViewerForm : public Form {
public:
    explicit ViewerForm(Application& app) : Form(app)
    {
        setCaption(" Ajuda");
        RichTextBox1.Change = [this] { ++changes; };
    }
    RichTextBox RichTextBox1{*this, "RichTextBox1"};
    int changes = 0;
};

TEST(RichTextBoxTest, LoadsHelpFolderNamesFromTheDataDirectory)
{
    Application app;
    app.dataDirectory().setPath(dataDir);
    app.registerForm<ViewerForm>("FormAjuda");
    ViewerForm& f = app.form<ViewerForm>();

    ASSERT_TRUE(f.RichTextBox1.loadFile("C:/zirta/ajuda/ajuda_simples.rtf"));
    EXPECT_EQ(f.RichTextBox1.fileName(), "C:/zirta/ajuda/ajuda_simples.rtf");
    EXPECT_EQ(f.RichTextBox1.document().paragraphs.size(), 4u);
    EXPECT_EQ(f.changes, 1);
    // Loading the same document again shows the same text: no Change.
    ASSERT_TRUE(f.RichTextBox1.loadFile("C:/zirta/ajuda/ajuda_simples.rtf"));
    EXPECT_EQ(f.changes, 1);

    // A missing document: false, and the viewer no longer shows the old one.
    EXPECT_FALSE(f.RichTextBox1.loadFile("C:/zirta/ajuda/Ajuda17.rtf"));
    EXPECT_EQ(f.RichTextBox1.text(), "");
    EXPECT_EQ(f.RichTextBox1.fileName(), "");
    EXPECT_EQ(f.changes, 2);

    f.RichTextBox1.setText("Primeira\nSegunda");
    EXPECT_EQ(f.RichTextBox1.document().paragraphs.size(), 2u);
    EXPECT_EQ(f.RichTextBox1.shownText(), "Primeira\nSegunda");
    EXPECT_EQ(f.changes, 3);
}

// The keys of a reader scroll the text; the model says which way, the renderer how far (it knows
// the lines and the page as laid out). Each scroll is told to the observers once.
struct ScrollCase {
    const char* name;
    int keyCode;
    int shift;
    std::optional<RichTextScroll> expected; // nullopt: the key scrolls nothing
};

class ScrollRecorder : public Observer {
public:
    void controlChanged(Control&, std::string_view property) override
    {
        if (property == richtextprop::Scroll)
            ++told;
    }
    int told = 0;
};

class ReaderKeys : public ::testing::TestWithParam<ScrollCase> {};

TEST_P(ReaderKeys, ScrollTheText)
{
    const ScrollCase& t = GetParam();
    Application app;
    app.dataDirectory().setPath(dataDir);
    app.registerForm<ViewerForm>("FormAjuda");
    auto& f = static_cast<ViewerForm&>(app.show("FormAjuda"));
    ASSERT_TRUE(f.RichTextBox1.loadFile("C:/zirta/ajuda/ajuda_simples.rtf"));
    ASSERT_EQ(f.activeControl(), &f.RichTextBox1);
    ScrollRecorder rec;
    app.addObserver(&rec);
    ASSERT_TRUE(app.userKeyDown(f.RichTextBox1, t.keyCode, t.shift));
    app.removeObserver(&rec);
    if (!t.expected) {
        EXPECT_EQ(rec.told, 0);
        EXPECT_EQ(f.RichTextBox1.scrollCount(), 0);
        return;
    }
    EXPECT_EQ(rec.told, 1);
    EXPECT_EQ(f.RichTextBox1.scrollCount(), 1);
    EXPECT_EQ(f.RichTextBox1.lastScroll(), *t.expected);
    EXPECT_EQ(f.RichTextBox1.text().empty(), false); // the text stays what it was
}

INSTANTIATE_TEST_SUITE_P(
    Table, ReaderKeys,
    ::testing::Values(ScrollCase{"Down", keys::Down, 0, RichTextScroll::LineDown},
                      ScrollCase{"Up", keys::Up, 0, RichTextScroll::LineUp},
                      ScrollCase{"PageDown", keys::PageDown, 0, RichTextScroll::PageDown},
                      ScrollCase{"PageUp", keys::PageUp, 0, RichTextScroll::PageUp},
                      ScrollCase{"Home", keys::Home, 0, RichTextScroll::Top},
                      ScrollCase{"CtrlHome", keys::Home, keys::CtrlMask, RichTextScroll::Top},
                      ScrollCase{"End", keys::End, 0, RichTextScroll::Bottom},
                      ScrollCase{"CtrlEnd", keys::End, keys::CtrlMask, RichTextScroll::Bottom},
                      ScrollCase{"ShiftPageDown", keys::PageDown, keys::ShiftMask, RichTextScroll::PageDown},
                      ScrollCase{"AltDown", keys::Down, keys::AltMask, std::nullopt},
                      ScrollCase{"Left", keys::Left, 0, std::nullopt},
                      ScrollCase{"Delete", keys::Delete, 0, std::nullopt}),
    [](const ::testing::TestParamInfo<ScrollCase>& i) { return std::string(i.param.name); });

} // namespace
} // namespace zirta::ui
