#include "toolkit/TextMetrics.h"

#include "toolkit/Encoding.h"

#include <array>

namespace zirta::ui {

namespace {
// Advance widths (font units, 2048 to the em) of the printable ASCII characters 32..126.
constexpr std::array<short, 95> regularAscii{
    569, 569, 727, 1139, 1139, 1821, 1366, 391, 682, 682, 797, 1196, 569, 682, 569, 569,   // ' '../
    1139, 1139, 1139, 1139, 1139, 1139, 1139, 1139, 1139, 1139,                         // 0..9
    569, 569, 1196, 1196, 1196, 1139, 2079,                                             // :..@
    1366, 1366, 1479, 1479, 1366, 1251, 1593, 1479, 569, 1024, 1366, 1139, 1706, 1479, 1593, 1366,
    1593, 1479, 1366, 1251, 1479, 1366, 1933, 1366, 1366, 1251,                         // A..Z
    569, 569, 569, 961, 1139, 682,                                                      // [..`
    1139, 1139, 1024, 1139, 1139, 569, 1139, 1139, 455, 455, 1024, 455, 1706, 1139, 1139, 1139,
    1139, 682, 1024, 569, 1139, 1024, 1479, 1024, 1024, 1024,                           // a..z
    684, 532, 684, 1196,                                                                // {..~
};
constexpr std::array<short, 95> boldAscii{
    569, 682, 971, 1139, 1139, 1821, 1479, 487, 682, 682, 797, 1196, 569, 682, 569, 569,
    1139, 1139, 1139, 1139, 1139, 1139, 1139, 1139, 1139, 1139,
    682, 682, 1196, 1196, 1196, 1251, 1997,
    1479, 1479, 1479, 1479, 1366, 1251, 1593, 1479, 569, 1139, 1479, 1251, 1706, 1479, 1593, 1366,
    1593, 1479, 1366, 1251, 1479, 1366, 1933, 1366, 1366, 1251,
    682, 569, 682, 1196, 1139, 682,
    1139, 1251, 1139, 1251, 1139, 682, 1251, 1251, 569, 569, 1139, 569, 1821, 1251, 1251, 1251,
    1251, 797, 1139, 682, 1251, 1139, 1593, 1139, 1139, 1024,
    797, 573, 797, 1196,
};

// Accented letters measure as their base letter.
char32_t baseLetter(char32_t c)
{
    if (c >= 0xC0 && c <= 0xC5) return U'A';
    if (c == 0xC7) return U'C';
    if (c >= 0xC8 && c <= 0xCB) return U'E';
    if (c >= 0xCC && c <= 0xCF) return U'I';
    if (c == 0xD1) return U'N';
    if (c >= 0xD2 && c <= 0xD6) return U'O';
    if (c >= 0xD9 && c <= 0xDC) return U'U';
    if (c == 0xDD) return U'Y';
    if (c >= 0xE0 && c <= 0xE5) return U'a';
    if (c == 0xE7) return U'c';
    if (c >= 0xE8 && c <= 0xEB) return U'e';
    if (c >= 0xEC && c <= 0xEF) return U'i';
    if (c == 0xF1) return U'n';
    if (c >= 0xF2 && c <= 0xF6) return U'o';
    if (c >= 0xF9 && c <= 0xFC) return U'u';
    if (c == 0xFD || c == 0xFF) return U'y';
    return c;
}
} // namespace

int ArialMetrics::advance(char32_t c, bool bold)
{
    c = baseLetter(c);
    if (c >= 32 && c <= 126)
        return (bold ? boldAscii : regularAscii)[static_cast<std::size_t>(c - 32)];
    if (c == 0xA0)
        return 569;
    return bold ? 1251 : 1139;
}

double ArialMetrics::textWidth(const Font& font, std::string_view utf8) const
{
    long units = 0;
    for (char32_t c : utf8ToUtf32(utf8))
        units += advance(c, font.bold);
    return units * font.size * 20.0 / unitsPerEm;
}

double ArialMetrics::lineHeight(const Font& font) const
{
    return (ascent + descent) * font.size * 20.0 / unitsPerEm;
}

double ArialMetrics::averageCharWidth(const Font& font) const
{
    return (font.bold ? averageWidthBold : averageWidth) * font.size * 20.0 / unitsPerEm;
}

const TextMetrics& defaultTextMetrics()
{
    static const ArialMetrics metrics;
    return metrics;
}

} // namespace zirta::ui
