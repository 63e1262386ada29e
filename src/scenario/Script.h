#pragma once
// Reading scenario files: one step a line, words separated by blanks, double-quoted words with
// the escapes \" \\ and \t, comment lines starting with "#", blank lines ignored.

#include "scenario/Steps.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zirta::scenario {

// The words of one line. Blanks are spaces and tabs. A word starting with a double quote runs to
// the closing quote and must be followed by a blank or the end of the line; inside it \" is a
// quote, \\ a backslash and \t a tab (a backslash before any other character is kept as it is).
// Any other word runs to the next blank. An unquoted word starting with "#" begins a comment
// that runs to the end of the line. Returns nullopt, with the reason in `error`, for a quote
// left open or text glued to a closing quote.
std::optional<std::vector<std::string>> splitWords(std::string_view line, std::string* error = nullptr);

struct Script {
    std::vector<Step> steps;
    int lineCount = 0;
    // The first line that could not be read, with the reason (steps holds the lines before it).
    struct Error {
        int line = 0;
        std::string text;
        std::string reason;
    };
    std::optional<Error> error;
};

// Parses a whole file's text (LF or CRLF line ends; a leading UTF-8 byte-order mark is skipped).
Script parseScript(std::string_view text, const std::string& fileName);

} // namespace zirta::scenario
