/*
 * Formats text for messages, quoting and escaping it or cutting the spaces at its end.
 */
#include "scenario/Text.h"

namespace zirta::scenario {

std::string inQuotes(std::string_view text)
{
    std::string out = "\"";
    for (char c : text) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\t': out += "\\t"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        default: out.push_back(c);
        }
    }
    out.push_back('"');
    return out;
}

std::string withoutTrailingBlanks(std::string_view text)
{
    // Stops at a tab or line break; text made only of spaces becomes empty.
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return std::string(text);
}

} // namespace zirta::scenario
