#pragma once
// What a window may never show: a number that is not a number (NaN, an infinity, the classic
// "1.#INF" / "1.#IND" forms) or a number written with an exponent ("1E+20", "2.5e-07"). Windows
// and reports write plain decimal numbers; an exponent on screen means a value ran away or a
// formatting path forgot the plain form.

#include <optional>
#include <string>
#include <string_view>

namespace zirta::explore {

// The first piece of `text` that shows such a number (e.g. "NaN", "-inf", "1.#INF", "1E+20"), or
// nullopt. Words are not numbers: "Inferior", "inf." (an abbreviation) and "nano" pass; an "e"
// between a digit and a word ("3 e 4", "5e armadura") is no exponent.
std::optional<std::string> badNumber(std::string_view text);

} // namespace zirta::explore
