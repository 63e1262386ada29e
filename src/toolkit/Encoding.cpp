/*
 * Converts text between UTF-8 bytes, UTF-32 code points and Windows-1252 codes. No state is kept
 * between calls, and input that does not fit gets a substitute value: U+FFFD when decoding UTF-8,
 * -1 when the code page has no such character. Strings are encoded one code point at a time
 * through codePointToUtf8. Both code page directions share one table for 0x80..0x9F, the range
 * where the codes differ from Unicode.
 */
#include "toolkit/Encoding.h"

#include <array>

namespace zirta::ui {

std::u32string utf8ToUtf32(std::string_view s)
{
    std::u32string out;
    // Each code point takes at least one byte, so the byte count is enough room for the result.
    out.reserve(s.size());
    std::size_t i = 0;
    while (i < s.size()) {
        auto b = static_cast<unsigned char>(s[i]);
        char32_t c;
        int extra;
        if (b < 0x80) {
            c = b;
            extra = 0;
        } else if ((b & 0xE0) == 0xC0) {
            c = b & 0x1F;
            extra = 1;
        } else if ((b & 0xF0) == 0xE0) {
            c = b & 0x0F;
            extra = 2;
        } else if ((b & 0xF8) == 0xF0) {
            c = b & 0x07;
            extra = 3;
        } else {
            // A continuation byte without a lead, or a byte from 0xF8 up, cannot start a sequence.
            // It gives one U+FFFD and decoding resumes at the next byte.
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            if (i + k >= s.size()) {
                ok = false;
                break;
            }
            auto cb = static_cast<unsigned char>(s[i + k]);
            if ((cb & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            // Each continuation byte adds six bits: 0xC3 0xA9 starts with 3, then (3 << 6) | 0x29
            // gives 0xE9.
            c = (c << 6) | (cb & 0x3F);
        }
        if (!ok) {
            // Only the lead byte is skipped, so the byte that broke the sequence is decoded in its
            // own right: 0xC3 0x41 gives U+FFFD and then "A".
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        out.push_back(c);
        i += extra + 1;
    }
    return out;
}

std::string codePointToUtf8(char32_t c)
{
    std::string out;
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        // For example, U+20AC becomes 0xE2 0x82 0xAC.
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
    return out;
}

std::string utf32ToUtf8(std::u32string_view s)
{
    std::string out;
    out.reserve(s.size());
    for (char32_t c : s)
        out += codePointToUtf8(c);
    return out;
}

std::size_t utf8Length(std::string_view s)
{
    std::size_t n = 0;
    // Counts the bytes that are not continuation bytes, without checking that the sequences are
    // complete.
    for (char ch : s)
        if ((static_cast<unsigned char>(ch) & 0xC0) != 0x80)
            ++n;
    return n;
}

namespace {
// Windows-1252 codes 0x80..0x9F; 0 where the code page leaves the code undefined.
constexpr std::array<char32_t, 32> high1252{
    0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0,
    0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178,
};
} // namespace

char32_t cp1252ToUnicode(int code)
{
    if (code >= 0x80 && code <= 0x9F) {
        char32_t c = high1252[static_cast<std::size_t>(code - 0x80)];
        // A zero entry marks an undefined code, which is passed through: 0x81 gives U+0081.
        return c ? c : static_cast<char32_t>(code);
    }
    return static_cast<char32_t>(code & 0xFF);
}

int unicodeToCp1252(char32_t c)
{
    // In these two ranges code and character are equal. Character 0 is answered here too, so it
    // cannot match the zero entries of the table below.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<int>(c);
    for (std::size_t i = 0; i < high1252.size(); ++i)
        if (high1252[i] == c)
            return static_cast<int>(0x80 + i);
    return -1;
}

} // namespace zirta::ui
