/*
 * Turns raw file bytes into UTF-8 text by first testing whether they already are UTF-8. The test
 * covers the whole input, so a single malformed sequence makes every byte be read as Windows-1252.
 */
#include "toolkit/TextDecoding.h"

#include "toolkit/Encoding.h"

namespace zirta::ui {

bool isValidUtf8(std::string_view s)
{
    std::size_t i = 0;
    while (i < s.size()) {
        const auto b = static_cast<unsigned char>(s[i]);
        if (b < 0x80) {
            ++i;
            continue;
        }
        int extra;
        char32_t c;
        // C0 and C1 are left out because they could only start overlong forms; stray continuation
        // bytes and F5 upwards are refused below.
        if (b >= 0xC2 && b <= 0xDF) {
            extra = 1;
            c = b & 0x1F;
        } else if (b >= 0xE0 && b <= 0xEF) {
            extra = 2;
            c = b & 0x0F;
        } else if (b >= 0xF0 && b <= 0xF4) {
            extra = 3;
            c = b & 0x07;
        } else {
            return false;
        }
        if (i + static_cast<std::size_t>(extra) >= s.size())
            return false; // the sequence runs past the end
        for (int k = 1; k <= extra; ++k) {
            const auto cb = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
            if ((cb & 0xC0) != 0x80)
                return false;
            c = (c << 6) | (cb & 0x3F);
        }
        // Rejects values that fit a shorter form, such as E0 80 80 (value 0 in three bytes), as
        // well as surrogates.
        if ((extra == 2 && c < 0x800) || (extra == 3 && (c < 0x10000 || c > 0x10FFFF)) ||
            (c >= 0xD800 && c <= 0xDFFF))
            return false;
        i += static_cast<std::size_t>(extra) + 1;
    }
    return true;
}

std::string decodeTextBytes(std::string_view bytes)
{
    // Dropped before the test, so the mark goes even when the rest is Windows-1252.
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF")
        bytes.remove_prefix(3);
    if (isValidUtf8(bytes))
        return std::string(bytes);
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 4);
    for (char ch : bytes)
        out += codePointToUtf8(cp1252ToUnicode(static_cast<unsigned char>(ch)));
    return out;
}

} // namespace zirta::ui
