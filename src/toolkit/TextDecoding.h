#pragma once
// Turning the bytes of a text file into UTF-8: files this program writes are UTF-8; older files
// (tips, help pages, data files written elsewhere) may be Windows-1252.

#include <string>
#include <string_view>

namespace zirta::ui {

// Whether the bytes are well-formed UTF-8 (no overlong forms, no surrogates, at most U+10FFFF).
bool isValidUtf8(std::string_view bytes);

// The text of a file's bytes: a leading UTF-8 byte-order mark is dropped; valid UTF-8 is kept as
// it is; anything else is read as Windows-1252.
std::string decodeTextBytes(std::string_view bytes);

} // namespace zirta::ui
