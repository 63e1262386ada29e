/*
 * Turns lengths, colours, fonts and texts of the model into Qt's, and Qt's key events into the
 * inputs the model takes. The functions keep no state, so the order of calls does not matter. Text
 * for display goes through shownText, which decodes UTF-8 and then maps Symbol letters if the font
 * asks for it. Keys go through translateKey, which settles editing and navigation keys by key code
 * and leaves ordinary typing to translateText.
 */
#include "qtbridge/Convert.h"

#include "toolkit/Encoding.h"

#include <QKeyEvent>
#include <QPaintDevice>

#include <cmath>

namespace zirta::qt {

// Halves round away from zero: 22.5 twips are 1.5 pixels and give 2, and -22.5 twips give -2.
int px(double tw) { return static_cast<int>(std::lround(tw / twipsPerPixel)); }

double twips(int pixels) { return pixels * twipsPerPixel; }

QColor qcolor(ui::Color c)
{
    const ui::Color rgb = ui::resolveColor(c);
    return QColor(ui::redOf(rgb), ui::greenOf(rgb), ui::blueOf(rgb));
}

// The length is passed along because a string_view need not end in a zero byte.
QString qstr(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

std::string utf8(const QString& s)
{
    const QByteArray b = s.toUtf8();
    return std::string(b.constData(), static_cast<std::size_t>(b.size()));
}

namespace {
// Changes ASCII letters only, whatever the locale, so the bytes of multi-byte UTF-8 characters
// pass through intact.
std::string lower(std::string s)
{
    for (char& c : s)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return s;
}
} // namespace

QString fontFamily(const std::string& name)
{
    const std::string n = lower(name);
    if (n == "arial" || n == "ms sans serif" || n == "microsoft sans serif" || n == "tahoma" || n == "verdana" ||
        n == "symbol" || n.empty())
        return QStringLiteral("Liberation Sans");
    if (n == "arial narrow")
        return QStringLiteral("Liberation Sans Narrow");
    if (n == "times new roman" || n == "ms serif")
        return QStringLiteral("Liberation Serif");
    if (n == "courier new" || n == "courier")
        return QStringLiteral("Liberation Mono");
    // Passes on the name as it was spelled; the lower-case copy serves the comparisons only.
    return qstr(name);
}

bool isSymbolFont(const ui::Font& f) { return lower(f.name) == "symbol"; }

namespace {
// The Greek letters of the Symbol font's Latin positions: "a" alpha, "b" beta, "c" chi, ...
constexpr char16_t greekLower[26] = {
    u'α', u'β', u'χ', u'δ', u'ε', u'φ', u'γ', u'η', u'ι', u'ϕ', u'κ', u'λ', u'μ',
    u'ν', u'ο', u'π', u'θ', u'ρ', u'σ', u'τ', u'υ', u'ϖ', u'ω', u'ξ', u'ψ', u'ζ',
};
constexpr char16_t greekUpper[26] = {
    u'Α', u'Β', u'Χ', u'Δ', u'Ε', u'Φ', u'Γ', u'Η', u'Ι', u'ϑ', u'Κ', u'Λ', u'Μ',
    u'Ν', u'Ο', u'Π', u'Θ', u'Ρ', u'Σ', u'Τ', u'Υ', u'ς', u'Ω', u'Ξ', u'Ψ', u'Ζ',
};
// A few signs of the Symbol font's upper half, by their Latin-1 position.
char16_t symbolSign(char16_t c)
{
    switch (c) {
    case 0xA3: return u'≤';
    case 0xA5: return u'∞';
    case 0xB0: return u'°';
    case 0xB1: return u'±';
    case 0xB3: return u'≥';
    case 0xB4: return u'×';
    case 0xB6: return u'∂';
    case 0xB7: return u'•';
    case 0xB8: return u'÷';
    case 0xB9: return u'≠';
    case 0xBB: return u'≈';
    case 0xD6: return u'√';
    case 0xE5: return u'∑';
    case 0xF2: return u'∫';
    default: return c;
    }
}
} // namespace

// Maps one UTF-16 unit to one unit, so the length stays the same. "g" has index 6 in greekLower
// and becomes gamma; a character in neither table nor symbolSign stays as it is.
QString symbolToUnicode(const QString& s)
{
    QString out;
    out.reserve(s.size());
    for (QChar ch : s) {
        const char16_t c = ch.unicode();
        if (c >= u'a' && c <= u'z')
            out.append(QChar(greekLower[c - u'a']));
        else if (c >= u'A' && c <= u'Z')
            out.append(QChar(greekUpper[c - u'A']));
        else
            out.append(QChar(symbolSign(c)));
    }
    return out;
}

QString shownText(std::string_view s, const ui::Font& f)
{
    QString q = qstr(s);
    return isSymbolFont(f) ? symbolToUnicode(q) : q;
}

QFont qfont(const ui::Font& f, double dpiY, double unitsPerTwip)
{
    QFont q(fontFamily(f.name));
    // Points -> twips (20 to the point) -> device units -> points of the device.
    const double units = f.size * 20.0 * unitsPerTwip;
    // An 8.25 point font is 165 twips, or 11 units at 15 twips per pixel. At 96 dpi that makes
    // 8.25 points, at 120 dpi 6.6 points, and both come out 11 pixels high. The floor of 0.5 keeps
    // a zero size from reaching Qt, which refuses point sizes of zero or less; a resolution of
    // zero or less counts as 96.
    q.setPointSizeF(std::max(0.5, units * 72.0 / (dpiY > 0 ? dpiY : 96.0)));
    q.setBold(f.bold);
    q.setItalic(f.italic);
    q.setUnderline(f.underline);
    q.setStrikeOut(f.strikethrough);
    q.setHintingPreference(QFont::PreferNoHinting);
    return q;
}

QFont qfont(const ui::Font& f, const QPaintDevice& device) { return qfont(f, device.logicalDpiY()); }

namespace {
// Gathers Shift, Ctrl and Alt into the model's bits; other modifiers, such as the keypad flag, are
// dropped.
int shiftMask(Qt::KeyboardModifiers m)
{
    int s = 0;
    if (m & Qt::ShiftModifier)
        s |= ui::keys::ShiftMask;
    if (m & Qt::ControlModifier)
        s |= ui::keys::CtrlMask;
    if (m & Qt::AltModifier)
        s |= ui::keys::AltMask;
    return s;
}

KeyInput press(int code) { return {KeyInput::Kind::Press, code, 0}; }
} // namespace

// Goes by whole code points, so a surrogate pair counts as one character. Codes below 32 and 127
// are left out: control characters reach the model only through the explicit cases of
// translateKey.
std::vector<KeyInput> translateText(const QString& text)
{
    std::vector<KeyInput> out;
    for (char32_t c : text.toStdU32String()) {
        const int code = ui::unicodeToCp1252(c);
        if (code >= 32 && code != 127)
            out.push_back(press(code));
    }
    return out;
}

// The order of the tests matters: the Insert and Delete combinations must come before the switch,
// which would report them as plain keys. With both Ctrl and Shift held neither Insert test holds,
// and the key goes out as Down with both bits set.
std::vector<KeyInput> translateKey(const QKeyEvent& e)
{
    const Qt::KeyboardModifiers mods = e.modifiers();
    const bool ctrl = mods & Qt::ControlModifier;
    const bool shift = mods & Qt::ShiftModifier;
    const bool alt = mods & Qt::AltModifier;
    const int key = e.key();
    const int mask = shiftMask(mods);
    auto down = [&](int vk) { return std::vector<KeyInput>{{KeyInput::Kind::Down, vk, mask}}; };

    // The editing combinations of a Windows edit box reach the model as their control characters.
    if (key == Qt::Key_Insert && shift && !ctrl)
        return {press(ui::chars::CtrlV)};
    if (key == Qt::Key_Insert && ctrl && !shift)
        return {press(ui::chars::CtrlC)};
    if (key == Qt::Key_Delete && shift && !ctrl)
        return {press(ui::chars::CtrlX)};

    // These keys are settled before the Alt test below, so Alt+Left still reaches the model, as
    // Down with the Alt bit in its mask.
    switch (key) {
    case Qt::Key_Backspace: return {press(ui::chars::Backspace)};
    case Qt::Key_Return:
    case Qt::Key_Enter: return {press(ui::chars::Enter)};
    case Qt::Key_Escape: return {press(ui::chars::Escape)};
    case Qt::Key_Tab: return shift ? std::vector<KeyInput>{{KeyInput::Kind::BackTab, 0, mask}}
                                   : std::vector<KeyInput>{press(ui::chars::Tab)};
    case Qt::Key_Backtab: return {{KeyInput::Kind::BackTab, 0, mask}};
    case Qt::Key_Delete: return down(ui::keys::Delete);
    case Qt::Key_Left: return down(ui::keys::Left);
    case Qt::Key_Right: return down(ui::keys::Right);
    case Qt::Key_Up: return down(ui::keys::Up);
    case Qt::Key_Down: return down(ui::keys::Down);
    case Qt::Key_Home: return down(ui::keys::Home);
    case Qt::Key_End: return down(ui::keys::End);
    case Qt::Key_PageUp: return down(ui::keys::PageUp);
    case Qt::Key_PageDown: return down(ui::keys::PageDown);
    case Qt::Key_Insert: return down(ui::keys::Insert);
    default: break;
    }
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12)
        return down(ui::keys::F1 + (key - Qt::Key_F1));
    // Alt combinations belong to the menus and mnemonics.
    if (alt)
        return {};
    if (ctrl) {
        // Ctrl+A to Ctrl+Z become the control characters 1 to 26, so Ctrl+C gives 3, with or
        // without Shift. Ctrl with another character gives nothing.
        if (key >= Qt::Key_A && key <= Qt::Key_Z)
            return {press(key - Qt::Key_A + 1)};
        return {};
    }
    // The event's text, unlike its key code, already reflects the keyboard layout and Shift. A
    // lone modifier has no text and so yields an empty list.
    return translateText(e.text());
}

} // namespace zirta::qt
