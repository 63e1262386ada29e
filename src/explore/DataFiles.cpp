/*
 * Turns a saved data file into a damaged copy and carries bytes as hex text. damaged copies the
 * valid text, then edits it as lines or as the field spans that fieldSpans finds, and falls back
 * to a shorter prefix when there is nothing to edit. Its random choices come from the caller's
 * generator, so the order of draws is part of the result: adding or moving a draw changes what a
 * seed gives. hexBytes and bytesOfHex are inverses, and dataFileKey reads the opening key line.
 */
#include "explore/DataFiles.h"

#include <string_view>
#include <vector>

namespace zirta::explore {

namespace {

std::size_t below(std::mt19937_64& rng, std::size_t n) { return n == 0 ? 0 : static_cast<std::size_t>(rng() % n); }

// A lone quote as the last byte has a span of length 1; the length is then set to 0, as
// subtracting 2 would wrap around.
std::string inner(const std::string& s, const FieldSpan& f)
{
    return f.quoted ? s.substr(f.from + 1, f.to > f.from + 1 ? f.to - f.from - 2 : 0) : s.substr(f.from, f.to - f.from);
}

// Needs at least one digit, so "-." fails, and exponents are refused: "-12.5" passes, "1E+05" does
// not.
bool numeric(std::string_view t)
{
    bool digit = false;
    for (char c : t) {
        if (c >= '0' && c <= '9')
            digit = true;
        else if (c != '.' && c != '-' && c != '+' && c != ' ')
            return false;
    }
    return digit;
}

bool wholeCount(std::string_view t)
{
    // Four digits at most keep the later std::stol and the raise within a long: 9999 + 99999 =
    // 109998.
    if (t.empty() || t.size() > 4)
        return false;
    for (char c : t)
        if (c < '0' || c > '9')
            return false;
    return true;
}

// The lines with their ends (CR LF or LF) kept.
std::vector<std::string> lines(const std::string& s)
{
    std::vector<std::string> out;
    std::size_t from = 0;
    while (from < s.size()) {
        const std::size_t nl = s.find('\n', from);
        // A last line without an end is kept as it is, so joining the pieces gives back the input.
        const std::size_t to = nl == std::string::npos ? s.size() : nl + 1;
        out.push_back(s.substr(from, to - from));
        from = to;
    }
    return out;
}

// The prefix is never the whole text: 10 bytes are cut to between 1 and 9.
std::string cutShort(const std::string& s, std::mt19937_64& rng)
{
    return s.size() <= 1 ? std::string() : s.substr(0, 1 + below(rng, s.size() - 1));
}

// A field replaced by `text`, in quotes when the field was a quoted text.
std::string replaced(const std::string& s, const FieldSpan& f, const std::string& text)
{
    return s.substr(0, f.from) + (f.quoted ? "\"" + text + "\"" : text) + s.substr(f.to);
}

} // namespace

std::vector<FieldSpan> fieldSpans(const std::string& s)
{
    std::vector<FieldSpan> out;
    std::size_t i = 0;
    while (i < s.size()) {
        // Separators are skipped as a run, so an empty field between two commas gives no span.
        while (i < s.size() && (s[i] == '\r' || s[i] == '\n' || s[i] == ',' || s[i] == ' '))
            ++i;
        if (i >= s.size())
            break;
        FieldSpan f{i, i, s[i] == '"'};
        if (f.quoted) {
            // Commas and line ends inside quotes belong to the field; with no closing quote it
            // runs to the end of the text.
            const std::size_t close = s.find('"', i + 1);
            i = close == std::string::npos ? s.size() : close + 1;
        } else {
            while (i < s.size() && s[i] != ',' && s[i] != '\r' && s[i] != '\n')
                ++i;
        }
        f.to = i;
        out.push_back(f);
    }
    return out;
}

std::string dataFileKey(const std::string& content)
{
    if (content.size() < 4 || content[0] != '"')
        return {};
    const std::size_t close = content.find('"', 1);
    // When the quote closes the text, compare sees fewer than two characters and reports a
    // difference instead of throwing.
    if (close == std::string::npos || content.compare(close + 1, 2, "\r\n") != 0)
        return {};
    return content.substr(1, close - 1);
}

std::string damaged(const std::string& valid, const std::string& other, Damage how, std::mt19937_64& rng)
{
    std::string s = valid;
    switch (how) {
    case Damage::None: return s;
    case Damage::Empty: return {};
    case Damage::OtherModule: return other.empty() ? cutShort(s, rng) : other;
    case Damage::CutShort: return cutShort(s, rng);
    case Damage::FlipBytes: {
        if (s.empty())
            return s;
        static constexpr std::string_view kBytes = ",\"\r\n.-0123456789aE \x80\xff";
        for (std::size_t n = 1 + below(rng, 3); n > 0; --n) {
            char& c = s[below(rng, s.size())];
            // The XOR mask is 1 to 255, never 0, so that branch always changes the byte; the other
            // may draw the byte already there.
            c = below(rng, 2) == 0 ? static_cast<char>(c ^ static_cast<char>(1 + below(rng, 255)))
                                   : kBytes[below(rng, kBytes.size())];
        }
        return s;
    }
    case Damage::RemoveLine:
    case Damage::RepeatLine: {
        auto ls = lines(s);
        if (ls.size() < 2)
            return cutShort(s, rng);
        const std::size_t k = 1 + below(rng, ls.size() - 1); // the key line stays
        if (how == Damage::RemoveLine)
            ls.erase(ls.begin() + static_cast<std::ptrdiff_t>(k));
        else
            ls.insert(ls.begin() + static_cast<std::ptrdiff_t>(k), ls[k]);
        std::string out;
        for (const std::string& l : ls)
            out += l;
        return out;
    }
    case Damage::ReplaceNumber:
    case Damage::RaiseCount: {
        const auto fs = fieldSpans(s);
        std::vector<FieldSpan> candidates;
        for (std::size_t i = 1; i < fs.size(); ++i) { // not the key
            const std::string t = inner(s, fs[i]);
            if (how == Damage::ReplaceNumber ? numeric(t) : wholeCount(t))
                candidates.push_back(fs[i]);
        }
        if (candidates.empty())
            return cutShort(s, rng);
        const FieldSpan f = candidates[below(rng, candidates.size())];
        if (how == Damage::ReplaceNumber) {
            // In an unquoted field "1,5" becomes two fields and "" none, so the fields after it
            // shift.
            static const std::vector<std::string> kTexts{
                "1e308", "-1e308", "1.7976931348623157E+308", "99999999999999999999", "2147483648", "32768",
                "-32769", "-1", "-0.001", "0", "-", ".", "abc", "", "NaN", "inf", "1,5", "ção"};
            // Numbers beyond the range of numbers (read as infinities), the largest decade, the
            // smallest number above zero: what a hand-edited file may hold, and what no typed
            // value reaches where a cell is cut to its length. A third of the replaced numbers are one.
            static const std::vector<std::string> kBeyondRange{"1E+309", "-1E+309", "1E+308", "4.9E-324"};
            if (below(rng, 3) == 0)
                return replaced(s, f, kBeyondRange[below(rng, kBeyondRange.size())]);
            return replaced(s, f, kTexts[below(rng, kTexts.size())]);
        }
        const long n = std::stol(inner(s, f));
        static const std::vector<long> kRaise{1, 2, 5, 20, 100, 1000, 32767, 32768, 99999};
        return replaced(s, f, std::to_string(n + kRaise[below(rng, kRaise.size())]));
    }
    }
    // Reached only by a value outside the enum, as every case above returns.
    return s;
}

std::string hexBytes(const std::string& bytes)
{
    if (bytes.empty())
        return "-";
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    // Unsigned, so bytes from 0x80 up give table indexes 0 to 15: 0xE7 becomes "e7".
    for (unsigned char c : bytes) {
        out.push_back(kDigits[c >> 4]);
        out.push_back(kDigits[c & 15]);
    }
    return out;
}

std::string bytesOfHex(const std::string& hex)
{
    auto digit = [](char c) {
        return c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
    };
    std::string out;
    // The "-" written for no bytes is too short for a pair, so it decodes to nothing.
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        const int hi = digit(hex[i]);
        const int lo = digit(hex[i + 1]);
        if (hi < 0 || lo < 0)
            return {};
        out.push_back(static_cast<char>(hi * 16 + lo));
    }
    return out;
}

} // namespace zirta::explore
