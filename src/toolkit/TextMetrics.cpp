/*
 * Measures text by adding up integer advance widths from a fixed table and scaling the sum once to
 * twips. Characters are looked up by binary search, with a cache built on first use for text that
 * is pure ASCII; both routes give the same widths. The font's name matters only for the narrow
 * face, its weight picks the column, and its size scales the result. No screen or installed font
 * is consulted, so the results are repeatable.
 */
#include "toolkit/TextMetrics.h"

#include "toolkit/Encoding.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

namespace zirta::ui {

namespace {
// Advance widths in font units (2048 to the em) of Arial's metric-compatible face (Liberation
// Sans), regular and bold, for every character of Windows-1252.
struct Advance {
    char32_t c;
    short regular;
    short bold;
};
// Must stay in ascending order of code point, because advance() searches it by halving; an entry
// out of place could make it or its neighbours impossible to find.
constexpr Advance advances[] = {
    {0x0020, 569, 569}, {0x0021, 569, 682}, {0x0022, 727, 971}, {0x0023, 1139, 1139}, {0x0024, 1139, 1139}, {0x0025, 1821, 1821},
    {0x0026, 1366, 1479}, {0x0027, 391, 487}, {0x0028, 682, 682}, {0x0029, 682, 682}, {0x002A, 797, 797}, {0x002B, 1196, 1196},
    {0x002C, 569, 569}, {0x002D, 682, 682}, {0x002E, 569, 569}, {0x002F, 569, 569}, {0x0030, 1139, 1139}, {0x0031, 1139, 1139},
    {0x0032, 1139, 1139}, {0x0033, 1139, 1139}, {0x0034, 1139, 1139}, {0x0035, 1139, 1139}, {0x0036, 1139, 1139}, {0x0037, 1139, 1139},
    {0x0038, 1139, 1139}, {0x0039, 1139, 1139}, {0x003A, 569, 682}, {0x003B, 569, 682}, {0x003C, 1196, 1196}, {0x003D, 1196, 1196},
    {0x003E, 1196, 1196}, {0x003F, 1139, 1251}, {0x0040, 2079, 1997}, {0x0041, 1366, 1479}, {0x0042, 1366, 1479}, {0x0043, 1479, 1479},
    {0x0044, 1479, 1479}, {0x0045, 1366, 1366}, {0x0046, 1251, 1251}, {0x0047, 1593, 1593}, {0x0048, 1479, 1479}, {0x0049, 569, 569},
    {0x004A, 1024, 1139}, {0x004B, 1366, 1479}, {0x004C, 1139, 1251}, {0x004D, 1706, 1706}, {0x004E, 1479, 1479}, {0x004F, 1593, 1593},
    {0x0050, 1366, 1366}, {0x0051, 1593, 1593}, {0x0052, 1479, 1479}, {0x0053, 1366, 1366}, {0x0054, 1251, 1251}, {0x0055, 1479, 1479},
    {0x0056, 1366, 1366}, {0x0057, 1933, 1933}, {0x0058, 1366, 1366}, {0x0059, 1366, 1366}, {0x005A, 1251, 1251}, {0x005B, 569, 682},
    {0x005C, 569, 569}, {0x005D, 569, 682}, {0x005E, 961, 1196}, {0x005F, 1139, 1139}, {0x0060, 682, 682}, {0x0061, 1139, 1139},
    {0x0062, 1139, 1251}, {0x0063, 1024, 1139}, {0x0064, 1139, 1251}, {0x0065, 1139, 1139}, {0x0066, 569, 682}, {0x0067, 1139, 1251},
    {0x0068, 1139, 1251}, {0x0069, 455, 569}, {0x006A, 455, 569}, {0x006B, 1024, 1139}, {0x006C, 455, 569}, {0x006D, 1706, 1821},
    {0x006E, 1139, 1251}, {0x006F, 1139, 1251}, {0x0070, 1139, 1251}, {0x0071, 1139, 1251}, {0x0072, 682, 797}, {0x0073, 1024, 1139},
    {0x0074, 569, 682}, {0x0075, 1139, 1251}, {0x0076, 1024, 1139}, {0x0077, 1479, 1593}, {0x0078, 1024, 1139}, {0x0079, 1024, 1139},
    {0x007A, 1024, 1024}, {0x007B, 684, 797}, {0x007C, 532, 573}, {0x007D, 684, 797}, {0x007E, 1196, 1196}, {0x00A0, 569, 569},
    {0x00A1, 682, 682}, {0x00A2, 1139, 1139}, {0x00A3, 1139, 1139}, {0x00A4, 1139, 1139}, {0x00A5, 1139, 1139}, {0x00A6, 532, 573},
    {0x00A7, 1139, 1139}, {0x00A8, 682, 682}, {0x00A9, 1509, 1509}, {0x00AA, 758, 758}, {0x00AB, 1139, 1139}, {0x00AC, 1196, 1196},
    {0x00AD, 682, 682}, {0x00AE, 1509, 1509}, {0x00AF, 1131, 1131}, {0x00B0, 819, 819}, {0x00B1, 1124, 1124}, {0x00B2, 682, 682},
    {0x00B3, 682, 682}, {0x00B4, 682, 682}, {0x00B5, 1180, 1180}, {0x00B6, 1100, 1139}, {0x00B7, 569, 569}, {0x00B8, 682, 682},
    {0x00B9, 682, 682}, {0x00BA, 748, 748}, {0x00BB, 1139, 1139}, {0x00BC, 1708, 1708}, {0x00BD, 1708, 1708}, {0x00BE, 1708, 1708},
    {0x00BF, 1251, 1251}, {0x00C0, 1366, 1479}, {0x00C1, 1366, 1479}, {0x00C2, 1366, 1479}, {0x00C3, 1366, 1479}, {0x00C4, 1366, 1479},
    {0x00C5, 1366, 1479}, {0x00C6, 2048, 2048}, {0x00C7, 1479, 1479}, {0x00C8, 1366, 1366}, {0x00C9, 1366, 1366}, {0x00CA, 1366, 1366},
    {0x00CB, 1366, 1366}, {0x00CC, 569, 569}, {0x00CD, 569, 569}, {0x00CE, 569, 569}, {0x00CF, 569, 569}, {0x00D0, 1479, 1479},
    {0x00D1, 1479, 1479}, {0x00D2, 1593, 1593}, {0x00D3, 1593, 1593}, {0x00D4, 1593, 1593}, {0x00D5, 1593, 1593}, {0x00D6, 1593, 1593},
    {0x00D7, 1196, 1196}, {0x00D8, 1593, 1593}, {0x00D9, 1479, 1479}, {0x00DA, 1479, 1479}, {0x00DB, 1479, 1479}, {0x00DC, 1479, 1479},
    {0x00DD, 1366, 1366}, {0x00DE, 1366, 1366}, {0x00DF, 1251, 1251}, {0x00E0, 1139, 1139}, {0x00E1, 1139, 1139}, {0x00E2, 1139, 1139},
    {0x00E3, 1139, 1139}, {0x00E4, 1139, 1139}, {0x00E5, 1139, 1139}, {0x00E6, 1821, 1821}, {0x00E7, 1024, 1139}, {0x00E8, 1139, 1139},
    {0x00E9, 1139, 1139}, {0x00EA, 1139, 1139}, {0x00EB, 1139, 1139}, {0x00EC, 569, 569}, {0x00ED, 569, 569}, {0x00EE, 569, 569},
    {0x00EF, 569, 569}, {0x00F0, 1139, 1251}, {0x00F1, 1139, 1251}, {0x00F2, 1139, 1251}, {0x00F3, 1139, 1251}, {0x00F4, 1139, 1251},
    {0x00F5, 1139, 1251}, {0x00F6, 1139, 1251}, {0x00F7, 1124, 1124}, {0x00F8, 1251, 1251}, {0x00F9, 1139, 1251}, {0x00FA, 1139, 1251},
    {0x00FB, 1139, 1251}, {0x00FC, 1139, 1251}, {0x00FD, 1024, 1139}, {0x00FE, 1139, 1251}, {0x00FF, 1024, 1139}, {0x0152, 2048, 2048},
    {0x0153, 1933, 1933}, {0x0160, 1366, 1366}, {0x0161, 1024, 1139}, {0x0178, 1366, 1366}, {0x017D, 1251, 1251}, {0x017E, 1024, 1024},
    {0x0192, 1139, 1139}, {0x02C6, 682, 682}, {0x02DC, 682, 682}, {0x2013, 1139, 1139}, {0x2014, 2048, 2048}, {0x2018, 455, 569},
    {0x2019, 455, 569}, {0x201A, 455, 569}, {0x201C, 682, 1024}, {0x201D, 682, 1024}, {0x201E, 682, 1024}, {0x2020, 1139, 1139},
    {0x2021, 1139, 1139}, {0x2022, 717, 717}, {0x2026, 2048, 2048}, {0x2030, 2048, 2048}, {0x2039, 682, 682}, {0x203A, 682, 682},
    {0x20AC, 1139, 1139}, {0x2122, 2048, 2048}
};
} // namespace

int ArialMetrics::advance(char32_t c, bool bold)
{
    const auto* end = std::end(advances);
    // Finds the first entry not below c, which need not be c itself: 0x0100 lands on 0x0152, so
    // equality is checked next. Above 0x2122 the search returns the end, which must not be
    // dereferenced.
    const auto* it = std::lower_bound(std::begin(advances), end, c, [](const Advance& a, char32_t v) { return a.c < v; });
    if (it != end && it->c == c)
        return bold ? it->bold : it->regular;
    // Outside the code page (never typed, rarely printed): as wide as a digit.
    return 1139;
}

namespace {
// "Arial Narrow" has Arial's shapes at 82 % of their advance widths.
double narrowing(const Font& font)
{
    constexpr std::string_view narrow = "arial narrow";
    // The whole name must match, apart from letter case: "ARIAL NARROW" is narrowed, "Arial Narrow
    // Bold" is not. Equal lengths also keep the loop below inside both strings.
    if (font.name.size() != narrow.size())
        return 1.0;
    for (std::size_t i = 0; i < narrow.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(font.name[i])) != narrow[i])
            return 1.0;
    return 0.82;
}

// The advances of the ASCII characters, looked up at once: the label placer measures the figures
// of a drawing's values many thousand times while it tries their places.
struct AsciiAdvances {
    // Indexed directly by character code, so an index must be below 128.
    int regular[128], bold[128];
};

const AsciiAdvances& asciiAdvances()
{
    // Filled once, on the first call, and only read afterwards; initialisation of a local static
    // is thread-safe.
    static const AsciiAdvances table = [] {
        AsciiAdvances t{};
        for (char32_t c = 0; c < 128; ++c) {
            // Filling through advance() keeps the cache in step with the table. Codes with no
            // entry, such as the control characters, get its fallback of 1139.
            t.regular[c] = ArialMetrics::advance(c, false);
            t.bold[c] = ArialMetrics::advance(c, true);
        }
        return t;
    }();
    return table;
}
} // namespace

double ArialMetrics::textWidth(const Font& font, std::string_view utf8) const
{
    long units = 0;
    // An empty text passes this test and measures 0. A single non-ASCII byte sends the whole text
    // down the slower path, since its bytes must first be joined into characters.
    if (std::all_of(utf8.begin(), utf8.end(), [](char c) { return static_cast<unsigned char>(c) < 128; })) {
        // This local name hides the table of the same name; here it points to the cached column
        // for the font's weight.
        const int* advances = font.bold ? asciiAdvances().bold : asciiAdvances().regular;
        // Kept in whole font units, so no rounding builds up along a long text. Neighbouring
        // characters do not affect each other, as no kerning is applied.
        for (const char c : utf8)
            units += advances[static_cast<unsigned char>(c)];
    } else {
        for (char32_t c : utf8ToUtf32(utf8))
            units += advance(c, font.bold);
    }
    // A twip is a twentieth of a point, hence the 20. One regular digit at size 10 gives 1139 * 10
    // * 20 / 2048, about 111.2 twips, or about 91.2 in the narrow face.
    return narrowing(font) * units * font.size * 20.0 / unitsPerEm;
}

double ArialMetrics::lineHeight(const Font& font) const
{
    // Neither weight nor narrowing counts here, as the narrow face differs in width only. Size 10
    // gives 2288 * 10 * 20 / 2048 = 223.4375 twips.
    return (ascent + descent) * font.size * 20.0 / unitsPerEm;
}

double ArialMetrics::averageCharWidth(const Font& font) const
{
    // Scaled just as textWidth does, so print columns and measured text share one unit. At size 10
    // the regular face gives 904 * 10 * 20 / 2048, about 88.3 twips, and bold about 95.7.
    return narrowing(font) * (font.bold ? averageWidthBold : averageWidth) * font.size * 20.0 / unitsPerEm;
}

const TextMetrics& defaultTextMetrics()
{
    // Built on the first call and kept until the program ends, so callers may hold on to its
    // address. It has no state of its own, so sharing it between canvases cannot mix their
    // results.
    static const ArialMetrics metrics;
    return metrics;
}

} // namespace zirta::ui
