// What a Qt key event means to the model, and the look conversions (colours, fonts, Symbol texts).

#include "QtTestSupport.h"

#include "qtbridge/Convert.h"

#include <QFontInfo>
#include <QImage>

#include <gtest/gtest.h>

using namespace zirta;
using namespace zirta::qt;
using Kind = KeyInput::Kind;

namespace {

// One key press and the inputs it must become. An empty `expected` means the press gives the model
// nothing, and `what` names the row when it fails.
struct KeyCase {
    const char* what;
    int key;
    Qt::KeyboardModifiers mods;
    QString text;
    std::vector<KeyInput> expected;
};

// A Press carries a character code and a Down a key code, so the kind alone tells a typed point
// from Delete: both are 46. In these rows the third number is 1 for Shift and 2 for Ctrl on a
// Down, while a Press leaves it at 0: Shift+Insert arrives as a plain 22, the same as Ctrl+V.
TEST(KeyTranslation, TypedCharactersAndKeysAsTheModelKnowsThem)
{
    qt::testing::qtApp();
    const std::vector<KeyCase> cases = {
        {"digit", Qt::Key_5, Qt::NoModifier, "5", {{Kind::Press, '5', 0}}},
        {"point typed (KeyAscii 46)", Qt::Key_Period, Qt::NoModifier, ".", {{Kind::Press, 46, 0}}},
        {"keypad comma", Qt::Key_Comma, Qt::KeypadModifier, ",", {{Kind::Press, 44, 0}}},
        {"Delete (KeyCode 46)", Qt::Key_Delete, Qt::NoModifier, "", {{Kind::Down, 46, 0}}},
        {"Backspace", Qt::Key_Backspace, Qt::NoModifier, "\b", {{Kind::Press, 8, 0}}},
        {"Enter", Qt::Key_Return, Qt::NoModifier, "\r", {{Kind::Press, 13, 0}}},
        {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier, "\r", {{Kind::Press, 13, 0}}},
        {"Escape", Qt::Key_Escape, Qt::NoModifier, "\x1b", {{Kind::Press, 27, 0}}},
        {"Tab", Qt::Key_Tab, Qt::NoModifier, "\t", {{Kind::Press, 9, 0}}},
        {"Shift+Tab", Qt::Key_Backtab, Qt::ShiftModifier, "", {{Kind::BackTab, 0, 1}}},
        {"Ctrl+C", Qt::Key_C, Qt::ControlModifier, "\x03", {{Kind::Press, 3, 0}}},
        {"Ctrl+V", Qt::Key_V, Qt::ControlModifier, "\x16", {{Kind::Press, 22, 0}}},
        {"Ctrl+X", Qt::Key_X, Qt::ControlModifier, "\x18", {{Kind::Press, 24, 0}}},
        {"Shift+Insert pastes", Qt::Key_Insert, Qt::ShiftModifier, "", {{Kind::Press, 22, 0}}},
        {"Ctrl+Insert copies", Qt::Key_Insert, Qt::ControlModifier, "", {{Kind::Press, 3, 0}}},
        {"Shift+Delete cuts", Qt::Key_Delete, Qt::ShiftModifier, "", {{Kind::Press, 24, 0}}},
        {"Left", Qt::Key_Left, Qt::NoModifier, "", {{Kind::Down, 37, 0}}},
        {"Shift+Right", Qt::Key_Right, Qt::ShiftModifier, "", {{Kind::Down, 39, 1}}},
        {"Ctrl+End", Qt::Key_End, Qt::ControlModifier, "", {{Kind::Down, 35, 2}}},
        {"Up", Qt::Key_Up, Qt::NoModifier, "", {{Kind::Down, 38, 0}}},
        {"F1", Qt::Key_F1, Qt::NoModifier, "", {{Kind::Down, 112, 0}}},
        {"c cedilla", Qt::Key_Ccedilla, Qt::NoModifier, QString::fromUtf8("ç"), {{Kind::Press, 231, 0}}},
        {"euro sign (Windows-1252 128)", Qt::Key_unknown, Qt::NoModifier, QString::fromUtf8("€"), {{Kind::Press, 128, 0}}},
        {"a character Windows-1252 lacks", Qt::Key_unknown, Qt::NoModifier, QString::fromUtf8("γ"), {}},
        {"Alt+C is a mnemonic", Qt::Key_C, Qt::AltModifier, "c", {}},
        {"a lone Shift", Qt::Key_Shift, Qt::ShiftModifier, "", {}},
    };
    for (const KeyCase& c : cases) {
        // The text matters as much as the key: the euro row has Key_unknown, so its 128 can only
        // come from the text.
        const QKeyEvent e(QEvent::KeyPress, c.key, c.mods, c.text);
        // Whole lists are compared, so an extra input fails as surely as a missing one.
        EXPECT_EQ(translateKey(e), c.expected) << c.what;
    }
}

TEST(KeyTranslation, ComposedTextIsTypedCharacterByCharacter)
{
    // The two characters take three bytes in UTF-8; one input is due for each character, not for
    // each byte.
    const std::vector<KeyInput> keys = translateText(QString::fromUtf8("ão"));
    // Stops here on a wrong count, since the next lines index the list.
    ASSERT_EQ(keys.size(), 2u);
    EXPECT_EQ(keys[0].code, 227);
    EXPECT_EQ(keys[1].code, 'o');
}

TEST(Look, ClassicColoursAndLengths)
{
    // Red is the lowest byte and blue the third, the reverse of the order QColor takes them in.
    EXPECT_EQ(qcolor(0x00FF8080), QColor(0x80, 0x80, 0xFF)); // &H00FF8080 is a pale blue
    EXPECT_EQ(qcolor(ui::colors::red), QColor(255, 0, 0));
    EXPECT_EQ(qcolor(ui::colors::buttonFace), QColor(240, 240, 240));
    // At 15 twips to the pixel, 12000 gives 800. The next two lines pin rounding to the nearest:
    // 7/15 goes down to 0 and 8/15 up to 1.
    EXPECT_EQ(px(12000), 800);
    EXPECT_EQ(px(7), 0);
    EXPECT_EQ(px(8), 1);
}

TEST(Look, SymbolTextsShowGreekLetters)
{
    ui::Font symbol;
    symbol.name = "Symbol";
    EXPECT_EQ(shownText("g", symbol), QString::fromUtf8("γ"));
    EXPECT_EQ(shownText("fyk", symbol), QString::fromUtf8("φψκ"));
    EXPECT_EQ(shownText("D s", symbol), QString::fromUtf8("Δ σ"));
    // These two bytes are the UTF-8 form of character 0xB3, which must be decoded first and then
    // looked up as one Symbol position.
    EXPECT_EQ(shownText("\xC2\xB3", symbol), QString::fromUtf8("≥"));
    ui::Font arial;
    arial.name = "Arial";
    // The same letter in another font stays as it is: the font's name decides.
    EXPECT_EQ(shownText("g", arial), QStringLiteral("g"));
}

TEST(Look, ClassicFontsAreDrawnWithLiberationSansAtTheirPixelSize)
{
    // Qt needs its application object before fonts are used.
    qt::testing::qtApp();
    ui::Font f; // MS Sans Serif 8.25
    EXPECT_EQ(fontFamily(f.name), QStringLiteral("Liberation Sans"));
    EXPECT_EQ(fontFamily("Arial"), QStringLiteral("Liberation Sans"));
    EXPECT_EQ(fontFamily("Courier New"), QStringLiteral("Liberation Mono"));
    // 8.25 points are 165 twips, 11 pixels, whatever resolution the device reports.
    for (double dpi : {72.0, 96.0, 120.0, 144.0}) {
        // The point size must change with the resolution to hold 11 pixels: 11 points at 72 dpi,
        // 8.25 at 96, 5.5 at 144.
        const QFont q = qfont(f, dpi);
        EXPECT_NEAR(q.pointSizeF() * dpi / 72.0, 11.0, 1e-9) << dpi;
    }
    // On paper (1200 dots per inch, 1200/1440 dots per twip) a font keeps its size in points.
    f.size = 12;
    // 12 points are 240 twips, so 200 dots at this scale, and 200 * 72 / 1200 is 12 again.
    EXPECT_NEAR(qfont(f, 1200, 1200.0 / 1440.0).pointSizeF(), 12.0, 1e-9);
    // QFontInfo tells the family Qt really found, so this also fails where the font is not
    // available.
    EXPECT_EQ(QFontInfo(qfont(f, 96)).family(), QStringLiteral("Liberation Sans"));
}

} // namespace
