#pragma once
// Conversions between the toolkit's values and Qt's: lengths in twips, classic colours, fonts,
// UTF-8 texts, and the keys of a Qt key event as the toolkit's KeyPress / KeyDown codes.

#include "toolkit/Types.h"

#include <QColor>
#include <QFont>
#include <QString>

#include <string>
#include <string_view>
#include <vector>

class QKeyEvent;
class QPaintDevice;

namespace zirta::qt {

// Twips per device-independent pixel on screen; Qt scales pixels for high-density screens.
constexpr double twipsPerPixel = 15.0;

// A length in twips as whole pixels (rounded to the nearest).
int px(double twips);
// A length in pixels as twips.
double twips(int pixels);

// A classic colour (0x00BBGGRR, or a system colour) as a Qt colour.
QColor qcolor(ui::Color c);

QString qstr(std::string_view utf8);
std::string utf8(const QString& s);

// The family drawn for a classic font name: "Arial" and "MS Sans Serif" with Liberation Sans
// (Arial's metrics), "Times New Roman" with Liberation Serif, "Courier New" with Liberation Mono;
// any other name as it is.
QString fontFamily(const std::string& name);
// Whether the font is the classic Symbol font, whose Latin letters stand for Greek ones.
bool isSymbolFont(const ui::Font& f);
// A text written in the Symbol font, as the Unicode characters it shows ("g" is gamma).
QString symbolToUnicode(const QString& s);
// The text a control shows in a given font (Symbol texts mapped to Unicode).
QString shownText(std::string_view utf8, const ui::Font& f);

// A Qt font of the classic font for a device of `dpiY` logical dots per inch on which one twip is
// `unitsPerTwip` device units: the size in points is taken in twips (20 to the point) and drawn at
// the device's units, so that on screen (15 twips per pixel) an 8.25 point font is 11 pixels high
// whatever resolution the screen reports, and on paper it keeps its true size.
QFont qfont(const ui::Font& f, double dpiY, double unitsPerTwip = 1.0 / twipsPerPixel);
QFont qfont(const ui::Font& f, const QPaintDevice& device);

// What a Qt key event means to the model.
struct KeyInput {
    enum class Kind {
        Press,   // a typed character: KeyPress with `code` (Windows-1252)
        Down,    // a key without a character: KeyDown with `code` (virtual key) and `shift`
        BackTab, // Shift+Tab: the focus goes back in tab order
    };
    Kind kind = Kind::Press;
    int code = 0;
    int shift = 0;
    friend bool operator==(const KeyInput&, const KeyInput&) = default;
};
// The model inputs of a key event; empty when the key means nothing to the model (a lone
// modifier, an Alt combination left to Qt's mnemonics, a character Windows-1252 lacks).
std::vector<KeyInput> translateKey(const QKeyEvent& e);
// The typed characters of a committed input-method text (dead keys, compose sequences).
std::vector<KeyInput> translateText(const QString& text);

} // namespace zirta::qt
