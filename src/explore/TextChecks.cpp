#include "explore/TextChecks.h"

#include <algorithm>

#include "scenario/Text.h"
#include "toolkit/Application.h"
#include "toolkit/Chart.h"
#include "toolkit/DrawingLabels.h"
#include "toolkit/Form.h"
#include "toolkit/SequentialFile.h"
#include "toolkit/TextDecoding.h"

namespace zirta::explore {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
// A letter of a word: ASCII letters and the bytes of any UTF-8 sequence (accented letters).
bool isWordByte(char c) { return isAsciiLetter(c) || static_cast<unsigned char>(c) >= 0x80; }

std::string lower(std::string_view w)
{
    std::string out(w);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// The sign written just before position `at`, if any, widening the piece reported.
std::size_t withSign(std::string_view text, std::size_t at)
{
    return at > 0 && (text[at - 1] == '-' || text[at - 1] == '+') ? at - 1 : at;
}

// A legend of symbols, "Inf , Linf = inércia e altura do pilar inferior": the word from `from` to
// `to` stands before the legend's "=" and is followed by a comma, so it names a quantity (the lower
// column's inertia) rather than showing a value.
bool namesASymbol(std::string_view text, std::size_t from, std::size_t to)
{
    if (text.substr(0, from).find('=') != std::string_view::npos)
        return false;
    std::size_t k = to;
    while (k < text.size() && text[k] == ' ')
        ++k;
    return k < text.size() && text[k] == ',' && text.find('=', k) != std::string_view::npos;
}

} // namespace

std::optional<std::string> badNumber(std::string_view text)
{
    const std::size_t n = text.size();
    for (std::size_t i = 0; i < n; ++i) {
        const char c = text[i];

        // The classic spelling of infinities and undefined values: "1.#INF", "-1.#IND", "1.#QNAN".
        if (c == '#' && i >= 2 && text[i - 1] == '.' && isDigit(text[i - 2])) {
            std::size_t from = i - 2;
            while (from > 0 && isDigit(text[from - 1]))
                --from;
            std::size_t to = i + 1;
            while (to < n && isAsciiLetter(text[to]))
                ++to;
            from = withSign(text, from);
            return std::string(text.substr(from, to - from));
        }

        // NaN and infinities as whole words.
        if (isAsciiLetter(c) && (i == 0 || !isWordByte(text[i - 1]))) {
            std::size_t to = i;
            while (to < n && isAsciiLetter(text[to]))
                ++to;
            const bool glued = to < n && static_cast<unsigned char>(text[to]) >= 0x80;
            const std::string w = lower(text.substr(i, to - i));
            const bool abbreviation = w == "inf" && to < n && text[to] == '.';
            if (!glued && !abbreviation && !namesASymbol(text, i, to) && (w == "nan" || w == "inf" || w == "infinity"))
                return std::string(text.substr(withSign(text, i), to - withSign(text, i)));
            i = to - 1;
            continue;
        }

        // A number with an exponent: digits, maybe a point and digits, then e or E, maybe a sign,
        // then digits, and no letter glued on either side.
        if (isDigit(c) && (i == 0 || (!isWordByte(text[i - 1]) && !isDigit(text[i - 1]) && text[i - 1] != '.'))) {
            std::size_t k = i;
            while (k < n && isDigit(text[k]))
                ++k;
            if (k < n && (text[k] == '.' || text[k] == ',')) {
                ++k;
                while (k < n && isDigit(text[k]))
                    ++k;
            }
            if (k < n && (text[k] == 'e' || text[k] == 'E')) {
                std::size_t m = k + 1;
                if (m < n && (text[m] == '+' || text[m] == '-'))
                    ++m;
                const std::size_t digits = m;
                while (m < n && isDigit(text[m]))
                    ++m;
                if (m > digits && (m == n || !isWordByte(text[m])))
                    return std::string(text.substr(withSign(text, i), m - withSign(text, i)));
            }
            i = k == i ? i : k - 1;
        }
    }
    return std::nullopt;
}

std::vector<std::string> fileFieldTexts(std::string_view bytes)
{
    // The program's own reader, so that the texts are the ones a module gets; every field read
    // moves on by at least one character, so the loop ends at the file's end.
    ui::SequentialReader in;
    in.openText(ui::decodeTextBytes(bytes));
    std::vector<std::string> out;
    std::string field;
    while (in.input(field) == ui::FileStatus::Ok)
        if (!field.empty()) {
            out.push_back(field);
            // A number field's decimal comma is read as the point typing puts in its place.
            if (field.find(',') != std::string::npos) {
                std::replace(field.begin(), field.end(), ',', '.');
                out.push_back(field);
            }
        }
    return out;
}

std::optional<std::string> sameValueLonger(std::string_view text, std::size_t length, bool wholeToo)
{
    if (text.size() >= length)
        return std::nullopt;
    const std::size_t sign = !text.empty() && (text[0] == '-' || text[0] == '+') ? 1 : 0;
    const std::string_view body = text.substr(sign);
    const std::size_t point = body.find_first_of(".,");
    const std::string_view whole = body.substr(0, point);
    const std::string_view decimals = point == std::string_view::npos ? std::string_view{} : body.substr(point + 1);
    auto digits = [](std::string_view d) { return d.find_first_not_of("0123456789") == std::string_view::npos; };
    if (whole.size() + decimals.size() == 0 || !digits(whole) || !digits(decimals))
        return std::nullopt;
    const std::size_t more = length - text.size();
    if (point != std::string_view::npos)
        return std::string(text) + std::string(more, '0');
    if (!wholeToo)
        return std::nullopt;
    return std::string(text.substr(0, sign)) + std::string(more, '0') + std::string(body);
}

std::optional<std::string> badChartLabels(ui::Application& app)
{
    for (ui::Form* f : app.zOrder())
        for (ui::Control* c : f->controls()) {
            const auto* chart = dynamic_cast<const ui::Chart*>(c);
            if (!chart || !c->effectiveVisible())
                continue;
            const ui::ChartLayout l = chart->layout(app.textMetrics(), app.screen().twipsPerPixelY);
            const auto pairs = ui::overlappingTexts(l.texts, app.textMetrics());
            if (!pairs.empty())
                return c->path() + " writes " + scenario::inQuotes(pairs.front().second) + " over " +
                       scenario::inQuotes(pairs.front().first);
        }
    return std::nullopt;
}

} // namespace zirta::explore
