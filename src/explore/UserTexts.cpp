#include "explore/UserTexts.h"

#include "explore/TextChecks.h"
#include "toolkit/ClassicText.h"
#include "toolkit/Toolkit.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <system_error>

namespace zirta::explore {

void UserTexts::add(const std::string& t)
{
    if (t.empty())
        return;
    if (texts_.size() > 4000)
        texts_.clear();
    texts_.insert(t);
    // A printed line drops its trailing blanks: "NaN 084 " typed is printed "... NaN 084".
    if (const auto last = t.find_last_not_of(' '); last != std::string::npos && last + 1 < t.size())
        texts_.insert(t.substr(0, last + 1));
}

bool UserTexts::typed(const std::string& piece, const std::string& text) const
{
    if (texts_.count(text) > 0)
        return true;
    const bool word = std::any_of(piece.begin(), piece.end(), [](char c) {
        return (c >= 'a' && c <= 'z' && c != 'e') || (c >= 'A' && c <= 'Z' && c != 'E') || c == '#';
    });
    if (word) {
        // A typed text echoed whole inside a longer line: the report's "Denominação: " followed
        // by the title the user typed into the report window.
        const auto endsWith = [&text](const std::string& t) {
            return text.size() >= t.size() && text.compare(text.size() - t.size(), t.size(), t) == 0;
        };
        for (const std::string& t : texts_)
            if (t.find(piece) != std::string::npos &&
                (t.size() > piece.size() ? text.find(t) != std::string::npos : endsWith(t)))
                return true;
        // A typed text cut to the length its cell or box keeps, more than the word alone:
        // "inf920345." left of "inf920345.131" typed after a file's "inf".
        if (text.size() > piece.size())
            if (auto it = texts_.upper_bound(text); it != texts_.end() && it->starts_with(text))
                return true;
        // A box or a grid cell that still shows what was typed into it (or what a file the
        // user wrote put there), printed as it stands inside a line (a report prints the
        // result boxes as they are: "As= inf cm2" after a user typed "inf" over the result;
        // a panel's stiffness "NaN" read from a file).
        auto shownTyped = [&](const std::string& shown) {
            return shown.find(piece) != std::string::npos && texts_.count(shown) > 0 &&
                   text.find(shown) != std::string::npos;
        };
        if (app_)
            for (ui::Form* f : app_->forms())
                for (ui::Control* c : f->controls()) {
                    if (auto* b = dynamic_cast<ui::TextBox*>(c); b && shownTyped(b->text()))
                        return true;
                    if (auto* g = dynamic_cast<ui::Grid*>(c))
                        for (int r = 0; r < g->rows(); ++r)
                            for (int k = 0; k < g->cols(); ++k)
                                if (shownTyped(g->textMatrix(r, k)))
                                    return true;
                }
        return false;
    }
    std::string bare = piece;
    if (!bare.empty() && (bare[0] == '-' || bare[0] == '+'))
        bare.erase(0, 1); // the sign may be the program's: "-1e5" shown for a typed "1e5"
    for (const std::string& t : texts_)
        if (t.find(bare) != std::string::npos)
            return true;
    // The value of a typed exponent number written again in the program's own form: "5.80792E-87"
    // drawn for a typed "580792e-92".
    double shown = 0;
    const auto [end, ec] = std::from_chars(bare.data(), bare.data() + bare.size(), shown);
    if (ec != std::errc() || shown == 0)
        return false;
    for (const std::string& t : texts_)
        if (t.find_first_of("eE") != std::string::npos) {
            const double v = std::fabs(ui::val(t));
            if (std::fabs(v - shown) <= 1e-9 * shown)
                return true;
        }
    return false;
}

std::vector<TextSpan> UserTexts::spans(const std::string& text) const
{
    std::vector<TextSpan> out;
    for (const std::string& t : texts_)
        if (t.size() >= kLongEcho)
            for (auto at = text.find(t); at != std::string::npos; at = text.find(t, at + 1))
                out.emplace_back(at, at + t.size());
    // A long typed number written again in the program's own digits: a report prints an end
    // moment typed as "1195596747014834875800196694548649339318399150645" with the digits of its
    // value, which differ from the typed ones past the seventeenth.
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t from = text.find_first_of("0123456789", i);
        if (from == std::string::npos)
            break;
        const std::size_t to = std::min(text.size(), text.find_first_not_of("0123456789.", from));
        i = to;
        if (to - from < kLongEcho)
            continue;
        const double shown = ui::val(text.substr(from, to - from));
        if (!std::isfinite(shown) || shown == 0)
            continue;
        for (const std::string& t : texts_)
            if (t.size() >= kLongEcho) {
                const double v = std::fabs(ui::val(t));
                if (std::isfinite(v) && std::fabs(v - shown) <= 1e-12 * shown) {
                    out.emplace_back(from, to);
                    break;
                }
            }
    }
    return out;
}

} // namespace zirta::explore
