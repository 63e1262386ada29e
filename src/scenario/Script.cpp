/*
 * Turns the text of a scenario into steps that carry their words, line number and trimmed text.
 * parseScript cuts the text into lines, skips blank and comment lines and hands the rest to
 * splitWords, which resolves quotes and escapes. The first line splitWords rejects ends the parse:
 * its reason goes into the script's error, and the steps read before it stay.
 */
#include "scenario/Script.h"

namespace zirta::scenario {

namespace {
bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view trimmed(std::string_view s)
{
    while (!s.empty() && isBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back()))
        s.remove_suffix(1);
    return s;
}
} // namespace

std::optional<std::vector<std::string>> splitWords(std::string_view line, std::string* error)
{
    auto fail = [&](std::string why) -> std::optional<std::vector<std::string>> {
        if (error)
            *error = std::move(why);
        return std::nullopt;
    };
    std::vector<std::string> words;
    std::size_t i = 0;
    const std::size_t n = line.size();
    while (true) {
        while (i < n && isBlank(line[i]))
            ++i;
        if (i >= n)
            break;
        if (line[i] == '#')
            break; // a comment to the end of the line
        std::string word;
        if (line[i] == '"') {
            // Columns in both messages are 1-based and count within the line passed in, which
            // parseScript has already trimmed.
            const std::size_t open = i++;
            bool closed = false;
            while (i < n) {
                const char c = line[i];
                if (c == '"') {
                    closed = true;
                    ++i;
                    break;
                }
                // A backslash before any other character falls through as itself, so "a\qb" keeps
                // all four characters, while "a\tb" gives three.
                if (c == '\\' && i + 1 < n) {
                    const char e = line[i + 1];
                    if (e == '"' || e == '\\') {
                        word.push_back(e);
                        i += 2;
                        continue;
                    }
                    if (e == 't') {
                        word.push_back('\t');
                        i += 2;
                        continue;
                    }
                }
                word.push_back(c);
                ++i;
            }
            if (!closed)
                return fail("the quote opened at column " + std::to_string(open + 1) + " is not closed");
            // i is now one past the closing quote, which equals that quote's 1-based column: for
            // "ab"c it is 4.
            if (i < n && !isBlank(line[i]))
                return fail("a blank must follow the closing quote at column " + std::to_string(i));
        } else {
            while (i < n && !isBlank(line[i]))
                word.push_back(line[i++]);
        }
        // A quoted "" is pushed too, as an empty word.
        words.push_back(std::move(word));
    }
    return words;
}

Script parseScript(std::string_view text, const std::string& fileName)
{
    Script script;
    if (text.substr(0, 3) == "\xEF\xBB\xBF")
        text.remove_prefix(3);
    int lineNo = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        // Without a final newline this steps past the size, with one it lands on it; either way
        // the loop ends, so "a\nb" and "a\nb\n" both count two lines.
        pos = end + 1;
        ++lineNo;
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        const std::string_view body = trimmed(line);
        if (body.empty() || body.front() == '#')
            continue;
        std::string why;
        auto words = splitWords(body, &why);
        if (!words) {
            script.error = Script::Error{lineNo, std::string(body), why};
            break;
        }
        if (words->empty())
            continue;
        Step step;
        step.file = fileName;
        step.line = lineNo;
        step.text = std::string(body);
        step.words = std::move(*words);
        script.steps.push_back(std::move(step));
    }
    // After an error this is the number of the failing line.
    script.lineCount = lineNo;
    return script;
}

} // namespace zirta::scenario
