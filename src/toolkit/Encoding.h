#pragma once
// UTF-8 <-> code points, and Windows-1252 (the code page of typed characters) <-> Unicode.

#include <string>
#include <string_view>

namespace zirta::ui {

// Decodes UTF-8; invalid bytes become U+FFFD.
std::u32string utf8ToUtf32(std::string_view s);
std::string utf32ToUtf8(std::u32string_view s);
std::string codePointToUtf8(char32_t c);
// Number of characters (code points) of a UTF-8 text.
std::size_t utf8Length(std::string_view s);

// The Unicode character of a Windows-1252 code (0..255); undefined codes map to themselves.
char32_t cp1252ToUnicode(int code);
// The Windows-1252 code of a character, or -1 when the code page has none.
int unicodeToCp1252(char32_t c);

} // namespace zirta::ui
