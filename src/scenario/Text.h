#pragma once
// Texts in the runner's messages, written as a scenario file would quote them.

#include <string>
#include <string_view>

namespace zirta::scenario {

// "text" with \" \\ \t escaped as in scenario files (line breaks shown as \r and \n).
std::string inQuotes(std::string_view text);
// The text without its trailing spaces.
std::string withoutTrailingBlanks(std::string_view text);

} // namespace zirta::scenario
